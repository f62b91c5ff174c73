// The cash-book message and text catalogues, entry by entry from one table: code, key and
// English text exactly (misspellings included), the end of each catalogue, and the column
// texts split into their parts.
#include "kivtest.h"

#include "cassamsg.h"
#include "cassatext.h"
#include "msgbase.h"
#include "nomicampo.h"

#include <QTest>

namespace {

// One expected catalogue entry. It is a plain aggregate, so kEntries can list its rows in braces
// in the order of these fields; reordering them would silently swap key and text, as both are
// strings.
struct Entry
{
    // Serves twice: it selects the catalogue in MakeEntry and is the expected context and id
    // prefix of the entry.
    const char *catalogue;
    int code;
    const char *key;
    // For CassaText this is the whole unsplit text, with semicolons between the column's XML name,
    // its header and, in some entries, a longer description.
    const char *text;
};

// Every entry of both catalogues, as translators know them.
const Entry kEntries[] = {
    {"CassaMsg", 0, "REP_MESS_ERR_DIFFUTILE",
     "Estate increase from accounts and profit from categories don't corrispond. Continue?"},
    {"CassaMsg", 1, "REP_MESS_WARNING_CONTOSENZAGR", "Warning: Account without GR"},
    {"CassaMsg", 2, "REP_MESS_WARNING_CATEGORIASENZAGR", "Warning: Category without GR"},
    {"CassaMsg", 3, "REP_MESS_WARNING_GRUPPOSENZAGR", "Warning: Group without GR"},
    {"CassaMsg", 4, "DIFFREGISTRSUCONTO", "Difference between accounts and categories"},
    {"CassaMsg", 5, "errSaldoOperazioneCassaNonZero", "Transaction balance not at zero"},
    {"CassaMsg", 6, "errContoNonTrovato", "Account not found"},
    {"CassaMsg", 7, "errRipartizioneContoNonTrovata", "Account Segment not found"},
    {"CassaMsg", 8, "errCategoriaNonTrovata", "Category not found"},
    {"CassaMsg", 9, "errRipartizioneCategoriaNonTrovata", "Category Segment not found"},
    {"CassaText", 0, "CONTI_CONTOCASSA", "AAAA;Account"},
    {"CassaText", 1, "CD_CONTI_CAT", "Category;Category"},
    {"CassaText", 2, "CD_CONTI_ID_CONTO_DOPPIA", "Category2;Category2"},
    {"CassaText", 3, "CD_CONTI_IMP_ENTRATE", "Income;Income"},
    {"CassaText", 4, "CD_CONTI_IMP_USCITE", "Expenses;Expenses"},
    {"CassaText", 5, "CD_CONTI_IMP_PERIODO_ENTRATE", "PeriodIncome;Income Per.;Period Income"},
    {"CassaText", 6, "CD_CONTI_IMP_PERIODO_USCITE",
     "PeriodExpenses;Expenses Per.;Period Expenses"},
    {"CassaText", 7, "CD_CONTI_IMP_ENTRATE_DIVISA2", "IncomeCurrency2;Income"},
    {"CassaText", 8, "CD_CONTI_IMP_USCITE_DIVISA2", "ExpensesCurrency2;Expenses"},
    {"CassaText", 9, "CD_MOV_CAT", "Category;Category"},
    {"CassaText", 10, "CD_MOV_CAT_DES", "CategoryDes;Category Des.;Category Description"},
    {"CassaText", 11, "CD_MOV_CONTO", "Account;Account"},
    {"CassaText", 12, "CD_MOV_CONTO_DES", "AccountDes;Account Des.;Account Description"},
    {"CassaText", 13, "CD_MOV_IMP_ENTRATE", "Income;Income"},
    {"CassaText", 14, "CD_MOV_IMP_USCITE", "Expenses;Expenses"},
    {"CassaText", 15, "CD_MOV_IMP_SALDO", "Balance;Balance"},
    {"CassaText", 16, "CD_MOV_IMP_CONTO_DIVISA2", "AmountCurrency2;Amount"},
    {"CassaText", 17, "CD_MOV_IMP_SALDO_DIVISA2", "BalanceCurrency2;Balance"},
    {"CassaText", 18, "CD_MOV_EXTRA_IMPORTO_CONTO",
     "AccountAmount;Account Amt.;Amount registered on the account"},
    {"CassaText", 19, "CD_MOV_EXTRA_IMPORTO_CAT",
     "CategoryAmount;Category Amt;Amount registred on the category"},
};

// Gives entries of both catalogues the common type MsgBase, so one test body can check either. The
// code is passed on unchecked, which lets outsideTheTables ask for 10 or -1.
MsgBase MakeEntry(const QString &catalogue, int code)
{
    if (catalogue == QLatin1String("CassaMsg"))
        return CassaMsg(code);
    // Any name other than "CassaMsg" ends up here. A misspelt name in kEntries would then fail in
    // entries(), where the context is compared with the name.
    return CassaText(code);
}

// Turns a null pointer into a null QString. QString compares null and empty as equal, so an entry
// without a key matches QString() whichever of the two it holds.
QString Text(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

} // namespace

class TestCassaCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // Makes one data row per entry, so a wrong text fails under its own name, such as "CassaText
    // 10", and the remaining entries are still checked.
    void entries_data()
    {
        // The columns must exist before the first row is added, and the values streamed below must
        // follow their order and types.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        for (const Entry &e : kEntries) {
            QTest::addRow("%s %d", e.catalogue, e.code)
                << QString::fromLatin1(e.catalogue) << e.code << QString::fromLatin1(e.key)
                << QString::fromLatin1(e.text);
        }
    }
    void entries()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const MsgBase entry = MakeEntry(catalogue, code);
        QCOMPARE(Text(entry.context), catalogue);
        QCOMPARE(Text(entry.msgId), key);
        QCOMPARE(entry.GetSourceText(), text);
        // No translation is installed, so the shown text is the source text.
        QCOMPARE(entry.GetText(), text);
        QCOMPARE(entry.n, -1);
        // The full id joins context and key: code 6 of CassaMsg gives
        // "CassaMsg::errContoNonTrovato".
        QCOMPARE(entry.GetMsgId(), catalogue + QLatin1String("::") + key);
    }

    // The first code past each table and codes outside it give empty entries.
    void outsideTheTables_data()
    {
        // The tables end at codes 9 and 19, so 10 and 20 are the first codes past them. When a
        // catalogue grows, its row here has to move up along with the new line in kEntries.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<int>("code");
        QTest::newRow("msg 10") << QStringLiteral("CassaMsg") << 10;
        QTest::newRow("msg -1") << QStringLiteral("CassaMsg") << -1;
        QTest::newRow("text 20") << QStringLiteral("CassaText") << 20;
        QTest::newRow("text -1") << QStringLiteral("CassaText") << -1;
    }
    // Checks only the text and the key; the context of such an entry is left open.
    void outsideTheTables()
    {
        QFETCH(QString, catalogue);
        QFETCH(int, code);
        const MsgBase entry = MakeEntry(catalogue, code);
        QCOMPARE(entry.GetText(), QString());
        QCOMPARE(Text(entry.msgId), QString());
    }

    void columnTexts()
    {
        // Two parts: the header is also the description.
        const NomiCampo category = NomiCampo::FromCatalogue(CassaText(CassaText::CD_MOV_CAT), nullptr);
        QCOMPARE(category.XmlName, QStringLiteral("Category"));
        QCOMPARE(category.Header, QStringLiteral("Category"));
        // Three parts: "CategoryDes;Category Des.;Category Description" is split at the semicolons
        // into XML name, header and description, in that order.
        const NomiCampo des = NomiCampo::FromCatalogue(CassaText(CassaText::CD_MOV_CAT_DES), nullptr);
        QCOMPARE(des.XmlName, QStringLiteral("CategoryDes"));
        QCOMPARE(des.Header, QStringLiteral("Category Des."));
        QCOMPARE(des.Description, QStringLiteral("Category Description"));
        // Same text, different keys.
        QCOMPARE(CassaText(CassaText::CD_MOV_CAT).GetText(),
                 CassaText(CassaText::CD_CONTI_CAT).GetText());
        // The id is built from the key and not from the text, so two columns that both read
        // "Category;Category" remain distinct messages.
        QVERIFY(CassaText(CassaText::CD_MOV_CAT).GetMsgId() !=
                CassaText(CassaText::CD_CONTI_CAT).GetMsgId());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCassaCatalogues)
#include "tst_cassacatalogues.moc"
