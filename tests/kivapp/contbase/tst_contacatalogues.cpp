// The accounting core's message and text catalogues: exact entries, gaps, keys, the markers
// the callers fill, and the forms of the name texts that the column definitions split.
#include "kivtest.h"

#include "contamsg.h"
#include "contatext.h"
#include "msgbase.h"

#include <QRegularExpression>
#include <QSet>

#include <climits>

namespace {

// Lets the data rows choose a catalogue by name, so one test body serves both. The result is a
// plain MsgBase by value, which is enough because the checks read members of the base type. An n
// of -1 stands for no plural number.
MsgBase MakeEntry(const QString &catalogue, int code, int n = -1)
{
    if (catalogue == QLatin1String("ContaMsg"))
        return ContaMsg(code, n);
    if (catalogue == QLatin1String("ContaText"))
        return ContaText(code, n);
    // A misspelled catalogue name in a data row ends the run at once instead of passing as an
    // entry without text. The return after it is not reached.
    qFatal("unknown catalogue %s", qPrintable(catalogue));
    return MsgBase();
}

// Accepts the null pointers that an entry of an unknown code carries and turns them into a null
// string, which compares equal to an empty one.
QString Text(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// Both ends are included and the result is ascending, so it can be compared directly with codes
// collected in a loop. Range(0, 85, {27}) gives 85 codes: 86 numbers less the one left out.
QList<int> Range(int first, int last, const QList<int> &except = {})
{
    QList<int> codes;
    for (int code = first; code <= last; ++code) {
        if (!except.contains(code))
            codes << code;
    }
    return codes;
}

// Names the entry in a failure message, for example "ContaMsg 27", since inside a loop the data
// row tells only the catalogue.
QString Where(const QString &catalogue, int code)
{
    return catalogue + QLatin1Char(' ') + QString::number(code);
}

} // namespace

class TestContaCatalogues : public QObject
{
    Q_OBJECT
private slots:
    // Picks the entries where a slip is most likely: the first and last of each catalogue, the
    // neighbours of the gap, texts with markers, double or leading blanks, and unusual spellings.
    // The complete walk is left to wholeCatalogues.
    void knownEntries_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("source");
        // Keeps the rows short and converts the literals, which therefore have to stay within
        // Latin-1.
        auto row = [](const char *name, const char *catalogue, int code, const char *key,
                      const char *source) {
            QTest::newRow(name) << QString::fromLatin1(catalogue) << code
                                << QString::fromLatin1(key) << QString::fromLatin1(source);
        };
        row("msg first", "ContaMsg", 0, "CODIVANONTROVATO", "VAT/Sales tax code not found");
        row("msg marker", "ContaMsg", 3, "TOTALINONAGG_RICALC",
            "Totals not updated: Recalculate %1");
        // The two blanks before the dash are part of the text and are compared as they stand;
        // argumentsFillTheText checks that they survive the filling too.
        row("msg two markers, double blank", "ContaMsg", 18, "POSSIBILEDIFF",
            "Possible difference (from row: %1  - to row: %2)");
        row("msg before gap", "ContaMsg", 26, "SMARTFILL_FILEANNOPREC_NONTROV",
            "Smart Fill: previous year file not available or not valid");
        row("msg after gap", "ContaMsg", 28, "IVAASALDO_ALIQUOTEDIVERSE",
            "Flat tax rate: vat codes that belong to the same group number have different "
            "rates defined");
        // The percent sign here is followed by a blank and not by a digit, so it is no marker.
        row("msg quotes and percent", "ContaMsg", 30, "IVAASALDO_PERCENTUALEALLORDONONVALIDA",
            "Flat tax rate: 'VAT% on Gross' must be 'Yes'");
        row("msg last document-wide", "ContaMsg", 33, "ISO20022_NOTCAMT053",
            "This ISO 20022 file doesn't contain a bank customer statement "
            "(camt.052/053/054)");
        row("msg first row check", "ContaMsg", 34, "errCodiceIvaNonTrovato",
            "VAT/Sales tax code not found");
        row("msg warning", "ContaMsg", 36, "wrnPercCCNonUsata",
            "Credit card percentage not used (the Amount type column of the VAT/Sales tax "
            "code is not with VAT/Sales tax)");
        row("msg err key with Warning text", "ContaMsg", 65, "errRipartizioneContoIvaNonTrovata",
            "Warning: VAT Account segment not found");
        // Spellings such as "then" here and those in the rows below belong to the catalogue text.
        // The comparison is exact, so a change of wording has to be made in the catalogue and here
        // together.
        row("msg typo then", "ContaMsg", 68, "wrnContoIvaUsatoAncheNellaReg",
            "Warning: VAT/Sales tax account is used more then once");
        row("msg conversion among row checks", "ContaMsg", 77, "CONVERSIONE_SALDODIVERSO",
            "Conversion: the account balance is different");
        row("msg last", "ContaMsg", 79, "wrnRegistrazioneSenzaDataNonInclusaInStampa",
            "Warning: Transactions without date will not be included in the balances of the "
            "Balance Sheet and the Profit & Loss Statement");

        row("text first", "ContaText", 0, "CONTI_NOMETAB", "Accounts;Accounts");
        row("text recurring", "ContaText", 3, "MOVRICORRENTI_NOMETAB",
            "RecurringTransactions;Recurring transactions");
        // Name texts hold two or three parts separated by semicolons; this one has all three,
        // whereas the two rows before it have two.
        row("text three parts", "ContaText", 20, "CD_CONTI_ID_GRUPPO", "Group;Group;Group name");
        row("text typo percentagee", "ContaText", 47, "CD_CONTI_IMP_PERIODO_FINEMOV_DIFF_PERC",
            "DifferenceTotalPerc;Total Diff.%;Total period differenc percentagee");
        row("text typo Calclulated", "ContaText", 63, "CD_CONTI_IMP_SALDO_CALCOLATO_DIVISA2",
            "BalanceCalculatedCurrency2;Calclulated balance");
        row("text longest key", "ContaText", 71,
            "CD_CONTI_JOURNALCALC_CONTROLLOSALDI_DIFF_ANNOSEGUENTE_CURRENCY",
            "NextYearDifferenceCurrency;Next Year Diff. Curr.;Next Year Difference Currency");
        row("text typo PatialVat", "ContaText", 74, "MOV_NOMEVISTA_IVAPARZ",
            "PatialVat;Partial VAT;Partial VAT/Sales tax");
        row("text amount type", "ContaText", 95, "CD_MOV_IVA_IMPORTOBASEIS",
            "VatAmountType;VatType;Transaction amount is: 0=with VAT/Sales tax, 1=without "
            "VAT/Sales tax, 2=VAT/Sales tax amount");
        row("text journal first", "ContaText", 140, "CD_MOV_JOURNALCALC_DATA",
            "JCTransactionDate;JC Date;JournalTransaction Date");
        row("text journal last", "ContaText", 200, "CD_MOV_JOURNALVAT_AMOUNT_TAXABLE_SIGN_POSTED",
            "JCVatTaxableSignPosted;Vat Taxable Sign Posted;Vat Taxable Sign Posted");
        row("text caption", "ContaText", 209, "CAPTION_GIORNALE", "Journal");
        // The blank after the second semicolon stays, because the entry returns its text
        // untrimmed.
        row("text leading blank 223", "ContaText", 223, "CD_IVACOD_DOVUTA",
            "IsDue;Due VAT; Due VAT/Sales tax");
        row("text leading blank 227", "ContaText", 227, "CD_IVACOD_PERC_ALLORDO",
            "VatRateOnGross;VAT% on Gross; VAT/Sales tax percentage on gross amount");
        row("text apostrophe", "ContaText", 232, "CD_IVACOD_NOWARNING", "NoWarning;Don't warn");
        row("text currency", "ContaText", 249, "EURO_SIGLA", "EUR");
        row("text key typo SUDDIVSIONE", "ContaText", 258, "TXT_SUDDIVSIONE_PER", "Columns");
        row("text key hint", "ContaText", 270, "TXT_F6_COLDATA", "%1 Key = increase date by a day");
        row("text quoted markers", "ContaText", 277, "TXT_CONTISPIEGAGRUPPO",
            "This is the '%1' group that will be added to the '%2' group");
        row("text first document type", "ContaText", 282, "DOCTYPE_TXT_01",
            "01;Opening transaction");
        row("text last document type", "ContaText", 299, "DOCTYPE_TXT_29",
            "29;Other operation supplier");
        row("text double blank 300", "ContaText", 300, "TXT_IVACOD_SPIEGA_IMPORTOBASEIS",
            "Transaction amount is 0 (or null)=with VAT/Sales tax,  1=without VAT/Sales tax, "
            "2=VAT/Sales tax amount");
        row("text key typo MOFIFICA", "ContaText", 329, "UNDO_MOFIFICAPROSPETTI",
            "Edit report data");
        row("text question", "ContaText", 335, "STAT_RICALCOLA", "Recalculate entire accounting?");
        row("text leading blank 362", "ContaText", 362, "STAT_BASE_ROUNGINGVAT",
            "VatRounding;VAT rounding; VAT/Sales tax rounding");
        row("text leading blank 381", "ContaText", 381, "STAT_BASE_ADDR_VATNUMBER",
            "VatNumber;VAT Number; VAT/Sales tax number");
        row("text title without parts", "ContaText", 389, "STAT_MOV_TITOLO", "Transactions");
        row("text file kind", "ContaText", 394, "CDIMPORTA_MOV_CDAC2",
            "Double-entry accounting transactions (*.%1)");
        row("text last", "ContaText", 414, "SINGLEENTRYJOURNAL_RIGAAPERTURA", "Opening amount");
    }
    // Compares each member of the entry and also the values derived from it, so that a wrong key,
    // a wrong text and a wrong id are reported separately.
    void knownEntries()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, source);
        const MsgBase entry = MakeEntry(catalogue, code);
        QCOMPARE(Text(entry.context), catalogue);
        // The raw pointer is checked first, so a code that lost its row is reported with catalogue
        // and number instead of as a mere difference in text.
        QVERIFY2(entry.sourceText, qPrintable(Where(catalogue, code)));
        QCOMPARE(Text(entry.msgId), key);
        QCOMPARE(entry.GetSourceText(), source);
        // No translation is installed here, so the shown text is the source text itself.
        QCOMPARE(entry.GetText(), source);
        QVERIFY(!entry.comment);
        // MakeEntry was called without a number, so the -1 of its default has to arrive unchanged,
        // and no arguments may be present yet.
        QCOMPARE(entry.n, -1);
        QVERIFY(entry.args.isEmpty());
        QCOMPARE(entry.GetMsgId(), catalogue + QLatin1String("::") + key);
    }

    // Takes the gap inside the range, the first code after each end, negative codes and the
    // extremes of int, where a lookup by index would otherwise leave its table.
    void unknownCodes_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::newRow("ContaMsg gap 27") << "ContaMsg" << 27;
        QTest::newRow("ContaMsg 86") << "ContaMsg" << 86;
        QTest::newRow("ContaMsg -1") << "ContaMsg" << -1;
        QTest::newRow("ContaMsg INT_MAX") << "ContaMsg" << INT_MAX;
        QTest::newRow("ContaMsg INT_MIN") << "ContaMsg" << INT_MIN;
        QTest::newRow("ContaText 415") << "ContaText" << 415;
        QTest::newRow("ContaText -1") << "ContaText" << -1;
        QTest::newRow("ContaText 1000") << "ContaText" << 1000;
    }
    void unknownCodes()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        // A number and an argument are given on purpose: an unknown code must still yield an empty
        // text and an empty id, although the entry keeps its context and the number it was given.
        MsgBase entry = MakeEntry(catalogue, code, 3);
        entry.AddArg(QStringLiteral("x"));
        QCOMPARE(Text(entry.context), catalogue);
        QCOMPARE(entry.n, 3);
        QVERIFY(!entry.sourceText);
        QVERIFY(!entry.msgId);
        QVERIFY(!entry.comment);
        QCOMPARE(entry.GetText(), QString());
        // The entry counts as empty even though an argument was added, so emptiness depends on the
        // text and not on the arguments.
        QVERIFY(entry.IsEmpty());
        QCOMPARE(entry.GetMsgId(), QString());
    }

    // Walks every code. The counts and gaps are taken by hand from the tables, so a dropped,
    // doubled or shifted row shows. The row checks' messages carry keys of their own form
    // ("err"/"wrn" and a description); every other key is an upper-case identifier.
    void wholeCatalogues_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QList<int>>("rowCheckCodes");
        // Code 27 is the gap in the catalogue. Code 77 exists but has an upper-case key in the
        // midst of the row checks, so it is left out of the second list only.
        QTest::newRow("ContaMsg") << "ContaMsg" << Range(0, 85, {27}) << Range(34, 79, {77});
        QTest::newRow("ContaText") << "ContaText" << Range(0, 414) << QList<int>();
    }
    void wholeCatalogues()
    {
        QFETCH(QString, catalogue);
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, rowCheckCodes);
        // Both patterns are anchored at the two ends, so a stray blank or a lower-case letter in a
        // key fails. An upper-case key may hold digits and underscores after its first letter.
        const QRegularExpression upperKey(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
        const QRegularExpression rowCheckKey(QStringLiteral("^(err|wrn)[A-Z][A-Za-z0-9]*$"));
        QSet<QString> keys;
        QList<int> found;
        // Runs well past both ends of either catalogue, so an entry outside the expected codes is
        // collected as well and upsets the final comparison.
        for (int code = -50; code < 2000; ++code) {
            const MsgBase entry = MakeEntry(catalogue, code);
            const QString where = Where(catalogue, code);
            // Text and key must be both present or both missing; this is checked before the skip
            // so that a half-filled entry is not passed over as unknown.
            QCOMPARE(entry.sourceText != nullptr, entry.msgId != nullptr);
            QVERIFY2(!entry.comment, qPrintable(where));
            if (!entry.msgId)
                continue;
            found << code;
            const QString key = Text(entry.msgId);
            const QRegularExpression &form = rowCheckCodes.contains(code) ? rowCheckKey : upperKey;
            QVERIFY2(form.match(key).hasMatch(), qPrintable(where + QLatin1Char(' ') + key));
            // Keys must be unique within a catalogue because the message id is built from them.
            // The set is local, and the function runs anew for each data row, so the two
            // catalogues are not compared with each other.
            QVERIFY2(!keys.contains(key), qPrintable(where + QLatin1String(" repeats ") + key));
            keys.insert(key);
            QVERIFY2(!entry.GetSourceText().isEmpty(), qPrintable(where));
            QVERIFY2(!entry.IsEmpty(), qPrintable(where));
            QCOMPARE(entry.GetMsgId(), catalogue + QLatin1String("::") + key);
        }
        // The codes were collected in ascending order, so a single comparison catches missing,
        // additional and shifted entries.
        QCOMPARE(found, codes);
    }

    // The callers append exactly the arguments the texts ask for, so a marker lost or added
    // in a text leaves a "%1" on screen or drops a value.
    void markers_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QList<int>>("oneMarker");
        QTest::addColumn<QList<int>>("twoMarkers");
        QTest::newRow("ContaMsg") << "ContaMsg" << QList<int>{3, 5, 6, 7, 17, 20} << QList<int>{18};
        // The second column lists the codes whose highest marker is "%1", here 270 to 276 and
        // seven single ones. The lists have to be ascending, because markers collects the codes in
        // that order.
        QTest::newRow("ContaText")
            << "ContaText" << (Range(270, 276) << 304 << 394 << 395 << 396 << 403 << 404 << 411)
            << QList<int>{277, 278};
    }
    void markers()
    {
        QFETCH(QString, catalogue);
        QFETCH(QList<int>, oneMarker);
        QFETCH(QList<int>, twoMarkers);
        // Matches "%1" as well as the localised form "%L1". At least one digit is needed, so a
        // percent sign in a text such as "'VAT% on Gross'" is not counted.
        const QRegularExpression marker(QStringLiteral("%L?(\\d+)"));
        QList<int> foundOne;
        QList<int> foundTwo;
        for (int code = 0; code < 1000; ++code) {
            // Codes without an entry give an empty text, which has no marker, so the gap and the
            // numbers past the end need no special treatment.
            const QString text = MakeEntry(catalogue, code).GetSourceText();
            int highest = 0;
            // Takes the highest marker number and not the number of matches: "from row: %1  - to
            // row: %2" gives 2, and a "%1" used twice would still ask for one argument.
            for (auto it = marker.globalMatch(text); it.hasNext();)
                highest = qMax(highest, it.next().captured(1).toInt());
            // No text may ask for more than two arguments; a "%3" would otherwise fall into
            // neither list and go unnoticed.
            QVERIFY2(highest <= 2, qPrintable(Where(catalogue, code) + QLatin1String(": ") + text));
            if (highest == 1)
                foundOne << code;
            else if (highest == 2)
                foundTwo << code;
        }
        QCOMPARE(foundOne, oneMarker);
        QCOMPARE(foundTwo, twoMarkers);
    }

    void argumentsFillTheText_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        // The enumerators are cast because the column was declared as int, and QtTest checks the
        // type of each streamed value against its column.
        QTest::newRow("recalculate key")
            << "ContaMsg" << int(ContaMsg::TOTALINONAGG_RICALC) << QStringList{"F9"}
            << "Totals not updated: Recalculate F9";
        QTest::newRow("row range keeps double blank")
            << "ContaMsg" << int(ContaMsg::POSSIBILEDIFF) << QStringList{"12", "345"}
            << "Possible difference (from row: 12  - to row: 345)";
        // The two values differ in kind, so a swapped order would show at once: the first argument
        // fills "%1" and the second "%2".
        QTest::newRow("group and account in order")
            << "ContaText" << int(ContaText::TXT_CONTISPIEGACONTO)
            << QStringList{"1020", "AssetsGroup"}
            << "This is the '1020' account that will be added to the 'AssetsGroup' group";
        QTest::newRow("file extension") << "ContaText" << int(ContaText::CDIMPORTA_CONTI_CDAC2)
                                        << QStringList{"ac2"} << "Accounting file (*.ac2)";
        QTest::newRow("segment level")
            << "ContaText" << int(ContaText::LIVELLO_SEGMENTO) << QStringList{"3"} << "Segment 3";
    }
    void argumentsFillTheText()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        MsgBase entry = MakeEntry(catalogue, code);
        // Arguments are matched to the markers by the order in which they are added, so the
        // sequence of the calls matters.
        for (const QString &arg : args)
            entry.AddArg(arg);
        QCOMPARE(entry.GetText(), expected);
        // Producing the text does not use up the arguments; the entry still holds them afterwards,
        // so the text can be asked for again.
        QCOMPARE(entry.args, args);
    }

    // The number is stored as given even for texts that have no plural form, and it is -1 when the
    // caller leaves it out.
    void pluralNumberIsKept()
    {
        QCOMPARE(ContaMsg(ContaMsg::CONTONONTR, 5).n, 5);
        QCOMPARE(ContaText(ContaText::CAPTION_GIORNALE, 2).n, 2);
        QCOMPARE(ContaText(ContaText::CAPTION_GIORNALE).n, -1);
    }

    // Entries that show the same text must stay apart wherever messages are kept by id.
    void sameTextDifferentIds_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("text");
        // Codes 0 and 34 are the pair that matters most here: one belongs to the document-wide
        // messages and the other to the row checks, yet the user reads the same sentence.
        QTest::newRow("VAT code not found")
            << "ContaMsg" << 0 << 34 << "VAT/Sales tax code not found";
        QTest::newRow("budget") << "ContaText" << 2 << 5 << "Budget;Budget";
        QTest::newRow("totals") << "ContaText" << 13 << 76 << "Totals;Totals";
        QTest::newRow("currency2") << "ContaText" << 11 << 80 << "Currency2;Currency2";
        QTest::newRow("void") << "ContaText" << 261 << 262 << "Void";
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
        // The id is made of catalogue and key, so it differs although the texts are equal. The
        // inequality of the entries follows the same rule and not the shown text.
        QVERIFY(a.GetMsgId() != b.GetMsgId());
        QVERIFY(a != b);
    }

    // Spells out the two ids of the shared text in full, where sameTextDifferentIds only requires
    // that they differ.
    void missingVatCodeMessageId()
    {
        QCOMPARE(ContaMsg(ContaMsg::errCodiceIvaNonTrovato).GetMsgId(),
                 QStringLiteral("ContaMsg::errCodiceIvaNonTrovato"));
        QCOMPARE(ContaMsg(ContaMsg::CODIVANONTROVATO).GetMsgId(),
                 QStringLiteral("ContaMsg::CODIVANONTROVATO"));
    }

    // Name texts are split by the column definitions: an XML name without blanks, a header
    // and at most a description. Tables, views and columns and the information captions
    // must all have that form; document types carry a two-digit code as their first part.
    void nameTexts()
    {
        // Lists the codes whose text has parts. The ranges left out hold plain texts, such as 209
        // "Journal" and 389 "Transactions", the latter standing alone between 388 and 390.
        const QList<int> named = Range(0, 208) + Range(212, 248) + Range(282, 299) +
                                 Range(336, 388) + QList<int>{390, 391};
        const QRegularExpression twoDigits(QStringLiteral("^\\d\\d$"));
        QList<int> found;
        for (int code = 0; code <= 414; ++code) {
            const QString text = ContaText(code).GetSourceText();
            const QString where = Where(QStringLiteral("ContaText"), code);
            const QStringList parts = text.split(QLatin1Char(';'));
            // Without a semicolon the split gives one part, so the entry is no name text. Past
            // this point parts[0] and parts[1] both exist; the third is optional.
            if (parts.size() == 1)
                continue;
            found << code;
            QVERIFY2(parts.size() <= 3, qPrintable(where));
            // The first part serves as an XML name, where a blank is not allowed. In
            // "Group;Group;Group name" the blank stands in the description and does no harm.
            QVERIFY2(!parts[0].isEmpty() && !parts[0].contains(QLatin1Char(' ')),
                     qPrintable(where));
            QVERIFY2(!parts[1].isEmpty(), qPrintable(where));
            // The names of the journal columns share the prefix "JC", as in "JCTransactionDate".
            // The check is tied to their range of codes, so a journal column added elsewhere needs
            // this range extended.
            if (code >= 140 && code <= 200)
                QVERIFY2(parts[0].startsWith(QLatin1String("JC")), qPrintable(where));
            if (code >= 282 && code <= 299) {
                QVERIFY2(twoDigits.match(parts[0]).hasMatch(), qPrintable(where));
                // Ties the number in the text to the number in the key: "01;Opening transaction"
                // must belong to DOCTYPE_TXT_01. It can't be worked out from the code, because the
                // 18 codes from 282 to 299 run from "01" to "29" with numbers left out.
                QCOMPARE(ContaText(code).GetMsgId(),
                         QLatin1String("ContaText::DOCTYPE_TXT_") + parts[0]);
            }
        }
        // Also catches the opposite slip: a plain text that gained a semicolon would be collected
        // here and is missing from the expected list.
        QCOMPARE(found, named);
    }

    // The other tests mostly use bare numbers, so this one ties the enumerators to them. An
    // enumerator inserted in the middle would shift those after it; the jump from 26 to 28 shows
    // that the gap exists in the enumeration too.
    void enumeratorsAreTheCodes()
    {
        QCOMPARE(int(ContaMsg::CODIVANONTROVATO), 0);
        QCOMPARE(int(ContaMsg::SMARTFILL_FILEANNOPREC_NONTROV), 26);
        QCOMPARE(int(ContaMsg::IVAASALDO_ALIQUOTEDIVERSE), 28);
        QCOMPARE(int(ContaMsg::errCodiceIvaNonTrovato), 34);
        QCOMPARE(int(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa), 79);
        QCOMPARE(int(ContaText::CONTI_NOMETAB), 0);
        QCOMPARE(int(ContaText::MOV_NOMETAB), 72);
        QCOMPARE(int(ContaText::IVACOD_NOMETAB), 218);
        QCOMPARE(int(ContaText::CAMBI_NOMETAB), 234);
        QCOMPARE(int(ContaText::SINGLEENTRYJOURNAL_RIGAAPERTURA), 414);
    }
};

// This main makes the file a test program of its own, separate from the one for the report
// columns.
QTEST_GUILESS_MAIN(TestContaCatalogues)

#include "tst_contacatalogues.moc"
