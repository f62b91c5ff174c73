// The double-entry message and text catalogues: exact entries, the end of each table, keys,
// the markers the callers fill, and the forms of the column and view texts.
#include "kivtest.h"

#include "doppiamsg.h"
#include "doppiatext.h"
#include "msgbase.h"

#include <QRegularExpression>
#include <QSet>

#include <climits>

namespace {

// Lets a data row name its catalogue as text and still reach the right class. The entry comes back
// as a plain MsgBase, so the tests work with what the two catalogues have in common.
MsgBase MakeEntry(const QString &catalogue, int code, int n = -1)
{
    if (catalogue == QLatin1String("DoppiaMsg"))
        return DoppiaMsg(code, n);
    if (catalogue == QLatin1String("DoppiaText"))
        return DoppiaText(code, n);
    // A misspelled name in a data row stops the whole run, since an empty entry could pass for an
    // unknown code. The return that follows is never reached; it only gives the function a value
    // on this path.
    qFatal("unknown catalogue %s", qPrintable(catalogue));
    return MsgBase();
}

// A null pointer becomes a null QString, which compares equal to an empty one. Tests that must
// tell a missing text from an empty text check the pointer itself.
QString Text(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// Both ends are included: Range(60, 63) holds four codes. With first greater than last the list is
// empty.
QList<int> Range(int first, int last)
{
    QList<int> codes;
    for (int code = first; code <= last; ++code)
        codes << code;
    return codes;
}

// Names the entry in failure messages, for example "DoppiaMsg 23". In the loops over many codes
// this is what tells which one failed.
QString Where(const QString &catalogue, int code)
{
    return catalogue + QLatin1Char(' ') + QString::number(code);
}

} // namespace

class TestDoppiaCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void knownEntries_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("source");
        // Converts the plain literals, so that the rows below can be written without naming
        // QString. The column types must match the addColumn calls above and the QFETCH lines of
        // the test.
        auto row = [](const char *name, const char *catalogue, int code, const char *key,
                      const char *source) {
            QTest::newRow(name) << QString::fromLatin1(catalogue) << code
                                << QString::fromLatin1(key) << QString::fromLatin1(source);
        };
        row("msg first, three R in the key", "DoppiaMsg", 0, "RICALCOLOINTERRROTTO",
            "Recalculation suspended");
        row("msg quoted group", "DoppiaMsg", 4, "DIFFERENZA_GRUPPO_00",
            "The total for group '00' is different than the one in the Totals table");
        row("msg ampersand", "DoppiaMsg", 12, "NON_SEMPLICE",
            "This file is not an income & expense accounting");
        row("msg blank before break", "DoppiaMsg", 23, "CAMBI_CISONOSBILANCI",
            "Warning: there are imbalances. \nContinue anyway?");
        row("msg long sentence", "DoppiaMsg", 26, "APERTURA_WRNDIFFCAMBI_ARROT",
            "There is a difference in the opening balances due to rounding. You have to "
            "balance the opening balances manually.");
        row("msg shares text with 23", "DoppiaMsg", 27, "CHIUSURA_CISONOSBILANCI",
            "Warning: there are imbalances. \nContinue anyway?");
        row("msg question on two lines", "DoppiaMsg", 28, "MANCANO_SEZIONI_AGGIUNGI",
            "No sections in accounting plan. \nDo you want to have it automatically added?");
        row("msg last document-wide", "DoppiaMsg", 32, "REP_ERR_DIFFUTILETOT",
            "Profit doesn't match the Totals table");
        row("msg first row check", "DoppiaMsg", 33, "errDivisaContoNonTrovata",
            "Currency symbol does not exist.");
        row("msg longest key", "DoppiaMsg", 45, "wrnIvaBaseImponibileConImportoNonInDivisaBase",
            "Warning: VAT/Sales tax with net amount not in basic currency");
        row("msg list in text", "DoppiaMsg", 53, "wrnReportBClasse1234SenzaGr",
            "Warning: BClass 1,2,3 or 4 without a Gr");
        row("msg last, err key with Warning text", "DoppiaMsg", 61,
            "errRipartizioneContoAvereNonTrovata", "Warning: Credit account segment not found");

        row("text first", "DoppiaText", 0, "CD_CONTI_IMP_DARE",
            "Debit;Debit;Total debit transactions");
        row("text two parts", "DoppiaText", 4, "CD_CONTI_IMP_DARE_DIVISA2", "DebitCurrency2;Debit");
        // The blank before the second semicolon belongs to the header. The comparison is exact, so
        // trimming it in the catalogue would fail here.
        row("text blank ends header", "DoppiaText", 8, "CD_MOV_CD",
            "AccountDebit;Debit A/C ;Debit account");
        row("text blank ends header credit", "DoppiaText", 9, "CD_MOV_CA",
            "AccountCredit;Credit A/C ;Credit account");
        row("text long description", "DoppiaText", 27, "CD_MOV_EXTRA_IMPORTO_CA_DIVISA",
            "AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on "
            "credit account");
        row("text totals table", "DoppiaText", 33, "TOT_NOMETAB", "Totals;Totals");
        row("text group description", "DoppiaText", 37, "TOT_TEID1DES", "Total Assets");
        row("text double blank", "DoppiaText", 47, "TOT_TEIDUT2DES",
            "Loss(+)  Profit(-) from Profit & Loss Statement");
        row("text debit-credit", "DoppiaText", 49, "TOT_TEID10DES",
            "DEBIT-CREDIT difference (should be = 0)");
        row("text section view", "DoppiaText", 59, "REP_SEC_VISTA_RICAVI", "Similar to Revenues");
        row("text key hint", "DoppiaText", 60, "TXT_F6_CAMBIOAUT",
            "%1 key = calculate exchange rate and amount in basic currency");
        row("text last", "DoppiaText", 69, "TXT_CONTOECONOMICO", "Income statement");
    }
    void knownEntries()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, source);
        const MsgBase entry = MakeEntry(catalogue, code);
        QCOMPARE(Text(entry.context), catalogue);
        // Checked through the pointer, because the text comparison further down would not name the
        // code that has no entry.
        QVERIFY2(entry.sourceText, qPrintable(Where(catalogue, code)));
        QCOMPARE(Text(entry.msgId), key);
        QCOMPARE(entry.GetSourceText(), source);
        // No translation is installed here, so the shown text is the source text itself.
        QCOMPARE(entry.GetText(), source);
        QVERIFY(!entry.comment);
        // MakeEntry was called without a number, so its default of -1 has to arrive unchanged.
        QCOMPARE(entry.n, -1);
        QVERIFY(entry.args.isEmpty());
        QCOMPARE(entry.GetMsgId(), catalogue + QLatin1String("::") + key);
    }

    // The codes just past the end are 62 and 70, since the tables end at 61 and 69. The values
    // below zero and the extremes of int would expose a lookup that uses the code as an index
    // without checking both ends.
    void unknownCodes_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::newRow("DoppiaMsg 62") << "DoppiaMsg" << 62;
        QTest::newRow("DoppiaMsg -1") << "DoppiaMsg" << -1;
        QTest::newRow("DoppiaMsg INT_MAX") << "DoppiaMsg" << INT_MAX;
        QTest::newRow("DoppiaText 70") << "DoppiaText" << 70;
        QTest::newRow("DoppiaText -1") << "DoppiaText" << -1;
        QTest::newRow("DoppiaText INT_MIN") << "DoppiaText" << INT_MIN;
    }
    void unknownCodes()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        // The number and the argument are given on purpose: the entry has to keep the number, yet
        // neither of them may make it look as if it had a text.
        MsgBase entry = MakeEntry(catalogue, code, 2);
        entry.AddArg(QStringLiteral("x"));
        QCOMPARE(Text(entry.context), catalogue);
        QCOMPARE(entry.n, 2);
        QVERIFY(!entry.sourceText);
        QVERIFY(!entry.msgId);
        QVERIFY(!entry.comment);
        QCOMPARE(entry.GetText(), QString());
        // The entry counts as empty although its context, number and argument are set, so
        // emptiness does not mean that no field was filled.
        QVERIFY(entry.IsEmpty());
        QCOMPARE(entry.GetMsgId(), QString());
    }

    // Walks every code: both tables are without gaps, so a dropped or doubled row shows.
    // The row checks' messages carry keys of their own form ("err"/"wrn" and a description);
    // every other key is an upper-case identifier.
    void wholeCatalogues_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<int>>("rowCheckCodes");
        QTest::newRow("DoppiaMsg") << "DoppiaMsg" << Range(0, 61) << Range(33, 61);
        QTest::newRow("DoppiaText") << "DoppiaText" << Range(0, 69) << QList<int>();
    }
    // A data row starts the function anew with an empty key set, so keys must be unique within
    // their own catalogue; the same key in both would not be noticed.
    void wholeCatalogues()
    {
        QFETCH(QString, catalogue);
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, rowCheckCodes);
        // Both patterns are anchored at the two ends, so the whole key has to fit. A key such as
        // errDivisaContoNonTrovata fails the first for its lower-case letters, and
        // RICALCOLOINTERRROTTO fails the second for lack of the prefix.
        const QRegularExpression upperKey(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
        const QRegularExpression rowCheckKey(QStringLiteral("^(err|wrn)[A-Z][A-Za-z0-9]*$"));
        QSet<QString> keys;
        QList<int> found;
        // Runs far past both ends of either table. An entry added after the last known code is
        // found as well, which a loop over the expected codes would miss.
        for (int code = -50; code < 2000; ++code) {
            const MsgBase entry = MakeEntry(catalogue, code);
            const QString where = Where(catalogue, code);
            // Text and key must be present together or missing together, so the test for a missing
            // key just below is enough to skip a code.
            QCOMPARE(entry.sourceText != nullptr, entry.msgId != nullptr);
            QVERIFY2(!entry.comment, qPrintable(where));
            if (!entry.msgId)
                continue;
            found << code;
            const QString key = Text(entry.msgId);
            // The list is empty for DoppiaText, so its keys are all held to the upper-case form.
            const QRegularExpression &form = rowCheckCodes.contains(code) ? rowCheckKey : upperKey;
            QVERIFY2(form.match(key).hasMatch(), qPrintable(where + QLatin1Char(' ') + key));
            QVERIFY2(!keys.contains(key), qPrintable(where + QLatin1String(" repeats ") + key));
            keys.insert(key);
            QVERIFY2(!entry.GetSourceText().isEmpty(), qPrintable(where));
            QVERIFY2(!entry.IsEmpty(), qPrintable(where));
            QCOMPARE(entry.GetMsgId(), catalogue + QLatin1String("::") + key);
        }
        // The codes were collected in rising order, so one comparison of the lists catches a gap
        // and an unexpected entry alike. New entries need the ranges in the data function to be
        // extended.
        QCOMPARE(found, codes);
    }

    // Only the four key hints take an argument (the key's name); a marker anywhere else
    // would be shown to the user as it stands.
    void markers_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QList<int>>("withMarker");
        QTest::newRow("DoppiaMsg") << "DoppiaMsg" << QList<int>();
        QTest::newRow("DoppiaText") << "DoppiaText" << Range(60, 63);
    }
    void markers()
    {
        QFETCH(QString, catalogue);
        QFETCH(QList<int>, withMarker);
        // Matches a place marker of QString::arg, either %1 or the localized form %L1. A percent
        // sign without a digit after it is ordinary text.
        const QRegularExpression marker(QStringLiteral("%L?\\d"));
        QList<int> found;
        // Codes beyond the end of a table give an empty source text, which has no marker, so the
        // loop may run past both tables.
        for (int code = 0; code < 200; ++code) {
            const QString text = MakeEntry(catalogue, code).GetSourceText();
            if (!text.contains(marker))
                continue;
            found << code;
            // A hint must begin with its marker and have no other. With the argument "F6" the text
            // "%1 key = " then reads "F6 key = ", and no marker is left unfilled.
            QVERIFY2(text.startsWith(QLatin1String("%1 key = ")) && text.count(marker) == 1,
                     qPrintable(Where(catalogue, code) + QLatin1String(": ") + text));
        }
        QCOMPARE(found, withMarker);
    }

    // The first check fills the marker in a chained call on a temporary entry. The second makes
    // sure that a number given to the constructor is kept.
    void keyHintWithKeyName()
    {
        QCOMPARE(DoppiaText(DoppiaText::TXT_F6_SWAPCONTI).AddArg(QStringLiteral("F6")).GetText(),
                 QStringLiteral("F6 key = swap debit and credit accounts"));
        QCOMPARE(DoppiaText(DoppiaText::TXT_F6_CALCCAMBIO, 4).n, 4);
    }

    // Entries that show the same text stay apart wherever messages are kept by id.
    void sameTextDifferentIds_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("text");
        QTest::newRow("imbalances")
            << "DoppiaMsg" << 23 << 27 << "Warning: there are imbalances. \nContinue anyway?";
        QTest::newRow("debit currency2") << "DoppiaText" << 4 << 21 << "DebitCurrency2;Debit";
        QTest::newRow("credit currency2") << "DoppiaText" << 5 << 22 << "CreditCurrency2;Credit";
        QTest::newRow("balance") << "DoppiaText" << 32 << 35 << "Balance;Balance";
    }
    void sameTextDifferentIds()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, text);
        const MsgBase a = MakeEntry(catalogue, first);
        const MsgBase b = MakeEntry(catalogue, second);
        QCOMPARE(a.GetText(), text);
        QCOMPARE(b.GetText(), text);
        // The id is built from the key, so 23 and 27 remain two messages although the user reads
        // the same words. The comparison operator has to tell them apart too and may not go by the
        // shown text.
        QVERIFY(a.GetMsgId() != b.GetMsgId());
        QVERIFY(a != b);
    }

    // Column, table and view texts are split by the column definitions into an XML name
    // without blanks, a header and an optional description; the group descriptions of the
    // Totals table, report sections and other texts are plain.
    void nameTexts()
    {
        QList<int> found;
        for (int code = 0; code <= 69; ++code) {
            const QString text = DoppiaText(code).GetSourceText();
            const QString where = Where(QStringLiteral("DoppiaText"), code);
            const QStringList parts = text.split(QLatin1Char(';'));
            // A text without a semicolon gives one part and is plain. "Balance;Balance" gives two
            // parts, and "AccountDebit;Debit A/C ;Debit account" gives three.
            if (parts.size() == 1)
                continue;
            found << code;
            QVERIFY2(parts.size() <= 3, qPrintable(where));
            // The first part is the XML name, so a blank is refused here, while the header in the
            // second part may contain one.
            QVERIFY2(!parts[0].isEmpty() && !parts[0].contains(QLatin1Char(' ')),
                     qPrintable(where));
            QVERIFY2(!parts[1].isEmpty(), qPrintable(where));
        }
        // The texts with parts are exactly the codes 0 to 36. A semicolon in a plain text from 37
        // on would make it count as a name text and fail here, as would a column text that lost
        // its semicolon.
        QCOMPARE(found, Range(0, 36));
    }

    // The data rows above use bare numbers while other code uses the enumerators. Fixing the first
    // and last of both lists, with some in between, shows an enumerator inserted or removed along
    // the way, because the later values would shift.
    void enumeratorsAreTheCodes()
    {
        QCOMPARE(int(DoppiaMsg::RICALCOLOINTERRROTTO), 0);
        QCOMPARE(int(DoppiaMsg::CHIUSURA_CISONOSBILANCI), 27);
        QCOMPARE(int(DoppiaMsg::errDivisaContoNonTrovata), 33);
        QCOMPARE(int(DoppiaMsg::errRipartizioneContoAvereNonTrovata), 61);
        QCOMPARE(int(DoppiaText::CD_CONTI_IMP_DARE), 0);
        QCOMPARE(int(DoppiaText::TOT_NOMETAB), 33);
        QCOMPARE(int(DoppiaText::TXT_F6_CAMBIOAUT), 60);
        QCOMPARE(int(DoppiaText::TXT_CONTOECONOMICO), 69);
    }
};

// The catalogues need no windows, so the test runs with a QCoreApplication and works without a
// display.
QTEST_GUILESS_MAIN(TestDoppiaCatalogues)

#include "tst_doppiacatalogues.moc"
