// The accounting items a cash book adds to the file information: their ids in the order
// the XML form keeps them, the hand-computed counts, dates and difference of a small cash
// book with VAT and a second currency, the recheck question, and hashes that follow an
// amount and stay when nothing changes.
#include "cassafixture.h"

#include "carrotonda.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "strufileinfo.h"

#include <QCryptographicHash>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

struct Item
{
    QString id;
    QString value;
};

// The rows that carry an item (separators have no id), as id and exchange value.
QVector<Item> Items(const StruFileInfo &info)
{
    QVector<Item> out;
    const ListaRighe &rows = info.GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        const QString id = row.GetCampo(StruFileInfo::COL_ID_XML);
        if (!id.isEmpty())
            out.append({id, row.GetCampo(StruFileInfo::COL_VALUE_XML)});
    }
    return out;
}

QStringList Ids(const QVector<Item> &items)
{
    QStringList out;
    for (const Item &item : items)
        out << item.id;
    return out;
}

// The value of the n-th item with the id (0 = the first).
QString ValueOf(const QVector<Item> &items, const QString &id, int n = 0)
{
    for (const Item &item : items) {
        if (item.id == id && n-- == 0)
            return item.value;
    }
    return QStringLiteral("<missing>");
}

// The standard statistics of one table; the hashes only where columns are hashed.
QStringList TableStats(bool hashed)
{
    QStringList out = {"TableName", "TableNameXml", "TableHeader", "CountRows"};
    if (hashed)
        out << "HashComplete";
    out << QStringList{"CountRowsError", "CountRowsWarning", "CountRowsProtected",
                       "CountRowsLocked"};
    return out;
}

// MD5 of the UTF-16 code units, low byte first, as lower-case hexadecimal digits.
QString Md5(const QString &text)
{
    const QByteArray bytes(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QVector<Item> Collect(ContCassa *logic, bool askRecheck = false)
{
    StruFileInfo info(logic->GetDocument());
    info.SetFlag1(askRecheck);
    logic->AddFileInfoRows(info);
    return Items(info);
}

} // namespace

class TestCassaFileInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // A plain cash book with VAT and a second currency.
    //   cash account: opening 500.00
    //   categories: 3000 (in group 3), group 3, 4000, 2200 (due VAT), 1170 (recoverable VAT)
    //   2026-01-05 +108.00 on 3000 with S8, 2026-02-10 -54.00 on 4000 with P8, 2026-03-01
    //   +10.00 without a category (10.00 on the cash account and on no category).
    void cashBookItems()
    {
        NewDocument file(Params(130, 150));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        BuildBook(logic);
        const QVector<Item> items = Collect(logic);

        QStringList expected = {"AccountingDataBase", "Recalculate", "BasicCurrency",
                                "OpeningDate", "ClosureDate", "ObligatoryDate",
                                "CostCenterSign", "FileNamePreviousYear", "VatAccount",
                                "VatRounding", "Cc1VatAmount", "Cc2VatAmount", "Cc3VatAmount",
                                "Company", "Name", "Address1", "Address2", "Zip", "City",
                                "State", "Country", "Web", "Email", "Phone", "Fax",
                                "FiscalNumber", "VatNumber", "Currency2",
                                "DecimalAmountsCurrency", "DecimalAmountsCurrency2",
                                "Currency2Multiplier", "Currency2ExchangeRate",
                                "ExchangeRateValidFromBasicCurrency", "TransactionsDifference"};
        expected << TableStats(false)
                 << QStringList{"CountGroups", "CountAccounts", "CountAccountsBalance",
                                "HashAccountsBalance", "CountAccountsOpening",
                                "HashAccountsOpening"}
                 << TableStats(false)
                 << QStringList{"CountGroups", "CountAccounts", "CountAccountsBalance",
                                "HashAccountsBalance"}
                 << TableStats(true)
                 << QStringList{"DateEarliestTransaction", "DateLatestTransaction",
                                "TransactionLockUsed"}
                 << TableStats(true) << QStringList{"LockTransactions", "TransactionLockUsed"};
        QCOMPARE(Ids(items), expected);

        QCOMPARE(ValueOf(items, "Recalculate"), QStringLiteral("No"));
        QCOMPARE(ValueOf(items, "BasicCurrency"), QStringLiteral("CHF"));
        QCOMPARE(ValueOf(items, "OpeningDate"), QStringLiteral("2026-01-01"));
        QCOMPARE(ValueOf(items, "ClosureDate"), QStringLiteral("2026-12-31"));
        QCOMPARE(ValueOf(items, "Company"), QStringLiteral("Kivano Test AG"));
        QCOMPARE(ValueOf(items, "Currency2"), QStringLiteral("EUR"));
        QCOMPARE(ValueOf(items, "DecimalAmountsCurrency"), QStringLiteral("4"));
        QCOMPARE(ValueOf(items, "DecimalAmountsCurrency2"), QStringLiteral("2"));
        QCOMPARE(ValueOf(items, "Currency2Multiplier"), QStringLiteral("1"));
        QCOMPARE(ValueOf(items, "Currency2ExchangeRate"), QStringLiteral("1.25"));
        // Only the row without a category is on one side: 10.00.
        QCOMPARE(ValueOf(items, "TransactionsDifference"), QStringLiteral("10.00"));

        // Accounts: the empty row, the cash account, the empty row; one account with an
        // opening and a balance (500 + 108 - 54 + 10 = 564.00).
        QCOMPARE(ValueOf(items, "CountRows", 0), QStringLiteral("3"));
        QCOMPARE(ValueOf(items, "CountGroups", 0), QStringLiteral("0"));
        QCOMPARE(ValueOf(items, "CountAccounts", 0), QStringLiteral("1"));
        QCOMPARE(ValueOf(items, "CountAccountsBalance", 0), QStringLiteral("1"));
        QCOMPARE(ValueOf(items, "CountAccountsOpening"), QStringLiteral("1"));
        KDTabDati *accounts = logic->GetTabConti();
        const int cash = logic->FindCashAccountRow();
        QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("564.00"));
        // The cash book's key repeats the base class where the double entry has the currency.
        const QString bClass = Cell(accounts, cash, CashAccounts::BClass);
        const QString key = Cell(accounts, cash, CashAccounts::Account) + bClass + bClass;
        QCOMPARE(ValueOf(items, "HashAccountsOpening"), Md5(key + "500.00"));
        QCOMPARE(ValueOf(items, "HashAccountsBalance", 0), Md5(key + "564.00"));

        // Categories: five rows, one group, four categories; all four carry an amount
        // (the net income and expense and the two VAT amounts).
        QCOMPARE(ValueOf(items, "CountRows", 1), QStringLiteral("5"));
        QCOMPARE(ValueOf(items, "CountGroups", 1), QStringLiteral("1"));
        QCOMPARE(ValueOf(items, "CountAccounts", 1), QStringLiteral("4"));
        QCOMPARE(ValueOf(items, "CountAccountsBalance", 1), QStringLiteral("4"));
        QCOMPARE(ValueOf(items, "HashAccountsBalance", 1).size(), 32);

        // Transactions: three rows, the first and the last date; no lock.
        QCOMPARE(ValueOf(items, "TableNameXml", 2), QStringLiteral("Transactions"));
        QCOMPARE(ValueOf(items, "CountRows", 2), QStringLiteral("3"));
        QCOMPARE(ValueOf(items, "DateEarliestTransaction"), QStringLiteral("2026-01-05"));
        QCOMPARE(ValueOf(items, "DateLatestTransaction"), QStringLiteral("2026-03-01"));
        QCOMPARE(ValueOf(items, "TransactionLockUsed", 0), QStringLiteral("No"));
        QCOMPARE(ValueOf(items, "TableNameXml", 3), QStringLiteral("VatCodes"));
        QCOMPARE(ValueOf(items, "CountRows", 3), QStringLiteral("2"));
        QCOMPARE(ValueOf(items, "TransactionLockUsed", 1), QStringLiteral("No"));
    }

    // The same list twice gives the same hashes; an amount changed from 54.00 to 55.00
    // changes the Transactions hash and both balance hashes, never the opening or the VAT
    // codes hash.
    void hashesFollowTheAmounts()
    {
        NewDocument file(Params(130, 150));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        BuildBook(logic);
        const QVector<Item> before = Collect(logic);
        const QVector<Item> again = Collect(logic);
        QCOMPARE(Ids(again), Ids(before));
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(again.at(i).value, before.at(i).value);

        QVERIFY(Type(logic->GetTabMovimenti(), 1, CashTransactions::Expenses,
                     QStringLiteral("55.00")));
        logic->Recalculate();
        const QVector<Item> after = Collect(logic);
        QCOMPARE(Ids(after), Ids(before));
        QVERIFY(ValueOf(after, "HashComplete", 0) != ValueOf(before, "HashComplete", 0));
        QCOMPARE(ValueOf(after, "HashComplete", 1), ValueOf(before, "HashComplete", 1));
        QVERIFY(ValueOf(after, "HashAccountsBalance", 0) !=
                ValueOf(before, "HashAccountsBalance", 0));
        QVERIFY(ValueOf(after, "HashAccountsBalance", 1) !=
                ValueOf(before, "HashAccountsBalance", 1));
        QCOMPARE(ValueOf(after, "HashAccountsOpening"), ValueOf(before, "HashAccountsOpening"));
    }

    // The recheck question: Cancel adds nothing, Yes rechecks and says so.
    void recheckQuestion()
    {
        NewDocument file(Params(130, 150));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        BuildBook(logic);
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("Recalculate entire"));
            QVERIFY(Collect(logic, true).isEmpty());
        }
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Yes, QStringLiteral("Recalculate entire"));
            QCOMPARE(ValueOf(Collect(logic, true), "Recalculate"), QStringLiteral("Yes"));
        }
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::No);
            QCOMPARE(ValueOf(Collect(logic, true), "Recalculate"), QStringLiteral("No"));
        }
    }

private:
    static void BuildBook(ContCassa *logic)
    {
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DivisaBase = QStringLiteral("CHF");
        data.Divisa2 = QStringLiteral("EUR");
        data.Divisa2_Molt = QStringLiteral("1");
        data.Divisa2_Cambio = QStringLiteral("1.25");
        data.DataInizio = QStringLiteral("20260101");
        data.DataFine = QStringLiteral("20261231");
        data.csAddressCompany = QStringLiteral("Kivano Test AG");
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *categories = logic->GetTabCategorie();
        KDTabDati *codes = logic->GetTabCodiciIva();
        KDTabDati *moves = logic->GetTabMovimenti();
        Type(accounts, logic->FindCashAccountRow(), CashAccounts::Opening,
             QStringLiteral("500.00"));
        Put(categories, 0, Row({{Categories::Category, "3000"}, {Categories::Gr, "3"}}));
        Put(categories, 1, Row({{Categories::Group, "3"}}));
        Put(categories, 2, Row({{Categories::Category, "4000"}}));
        Put(categories, 3, Row({{Categories::Category, "2200"}}));
        Put(categories, 4, Row({{Categories::Category, "1170"}}));
        Put(codes, 0, Row({{VatCodes::VatCode, "S8"}, {VatCodes::IsDue, "1"},
                           {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "2200"}}));
        Put(codes, 1, Row({{VatCodes::VatCode, "P8"}, {VatCodes::VatRate, "8"},
                           {VatCodes::VatAccount, "1170"}}));
        Put(moves, 0, Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, "3000"},
                           {CashTransactions::Income, "108.00"}, {Transactions::VatCode, "S8"}}));
        Put(moves, 1, Row({{Transactions::Date, "20260210"}, {CashTransactions::Category, "4000"},
                           {CashTransactions::Expenses, "54.00"}, {Transactions::VatCode, "P8"}}));
        Put(moves, 2, Row({{Transactions::Date, "20260301"}, {CashTransactions::Income, "10.00"}}));
        logic->RecheckAll();
        // Set after the postings: the list shows them, the postings do not use them.
        data.DecimaliImportiDivisa = CArrotonda(4, CArrotonda::ARROT_HALF_UP);
        data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    }
};

QTEST_GUILESS_MAIN(TestCassaFileInfo)
#include "tst_cassafileinfo.moc"
