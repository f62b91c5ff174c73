// The journal rows of a cash book: one row per side a transaction posts to, each with the
// amount registered there and the other side as contra account; the opening of the cash
// account; a seeded run where the rows of each id add up to its balance.
#include "cassafixture.h"

#include "gruppiapplicazioni.h"
#include "cdecimal.h"
#include "journalbase.h"
#include "journaltransactions.h"
#include "kivtest.h"
#include "msgmgr.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;
using J = JournalBase;

namespace {

QStringList Lines(const JournalBase &journal)
{
    QStringList out;
    for (int i = 0; i < journal.GetRighe().GetCount(); ++i) {
        const TipoRiga &row = journal.GetRighe().At(i);
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(row.GetCampo(J::JCOperationType), row.GetCampo(J::JCAccountID),
                        row.GetCampo(J::JCAmount), row.GetCampo(J::JCContraAccount));
    }
    return out;
}

} // namespace

class TestCassaJournal : public QObject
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

    // Plain cash book, opening 1000.00, an income of 100.00 on 3000: the opening row of the
    // cash account (operation 1), then AAAA +100.00 against 3000 and 3000 +100.00 (what the
    // category registers) against AAAA.
    void plainCashBookRows()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        Type(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Opening,
             QStringLiteral("1000.00"));
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        Put(logic->GetTabMovimenti(), 0, Row({{Transactions::Date, "20260105"},
                                              {CashTransactions::Category, "3000"},
                                              {CashTransactions::Income, "100.00"}}));
        JournalTransactions journal(logic);
        journal.Param().addOpeningAmounts = true;
        journal.Param().addTransactions = true;
        journal.CreateJournal(logic);
        // An opening row has no contra account; a normal operation (0) is stored empty.
        QCOMPARE(Lines(journal), QStringList({QStringLiteral("1 AAAA 1000.00 "),
                                              QStringLiteral(" AAAA 100.00 3000"),
                                              QStringLiteral(" 3000 100.00 AAAA")}));
    }

    // The VAT row takes its contra account as a double-entry VAT row does, the account side
    // standing for the debit account and the category side for the credit account: a VAT
    // amount below zero is set against the account, one above zero against the category, and
    // a row with neither side keeps its calculated contra account.
    void vatRowContraAccount_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("amountColumn");
        QTest::addColumn<QString>("code");

        QTest::newRow("income, due VAT") << "1000" << "3000" << int(CashTransactions::Income)
                                         << "S8";
        QTest::newRow("expense, recoverable VAT")
            << "1000" << "4000" << int(CashTransactions::Expenses) << "P8";
        QTest::newRow("expense, due VAT") << "1000" << "4000" << int(CashTransactions::Expenses)
                                          << "S8";
        QTest::newRow("income, recoverable VAT")
            << "1000" << "3000" << int(CashTransactions::Income) << "P8";
    }
    void vatRowContraAccount()
    {
        QFETCH(QString, account);
        QFETCH(QString, category);
        QFETCH(int, amountColumn);
        QFETCH(QString, code);

        NewDocument file(Params(110, 110));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        Put(logic->GetTabConti(), 0, Row({{CashAccounts::Account, "1000"}}));
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        Put(logic->GetTabCategorie(), 1, Row({{Categories::Category, "4000"}}));
        Put(logic->GetTabCategorie(), 2, Row({{Categories::Category, "2200"}}));
        Put(logic->GetTabCodiciIva(), 0, Row({{VatCodes::VatCode, "S8"}, {VatCodes::IsDue, "1"},
                                              {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "2200"}}));
        Put(logic->GetTabCodiciIva(), 1, Row({{VatCodes::VatCode, "P8"}, {VatCodes::VatRate, "8"},
                                              {VatCodes::VatAccount, "2200"}}));
        TipoRiga row = Row({{Transactions::Date, "20260105"}});
        row.SetCampo(CashTransactions::Account, account);
        row.SetCampo(CashTransactions::Category, category);
        row.SetCampo(Transactions::VatCode, code);
        row.SetCampo(amountColumn, QStringLiteral("108.00"));
        QVERIFY(Put(logic->GetTabMovimenti(), 0, row));

        JournalTransactions journal(logic);
        journal.Param().addTransactions = true;
        journal.CreateJournal(logic);
        int vatRows = 0;
        for (int i = 0; i < journal.GetRighe().GetCount(); ++i) {
            const TipoRiga &line = journal.GetRighe().At(i);
            if (line.GetCampo(J::JCAccountID) != QLatin1String("2200"))
                continue;
            ++vatRows;
            // 8% of 100.00 net in 108.00 gross.
            const QString vat = line.GetCampo(J::JCAmount);
            QCOMPARE(vat.startsWith(QLatin1Char('-')) ? vat.mid(1) : vat, QStringLiteral("8.00"));
            const QString expected = vat.startsWith(QLatin1Char('-')) ? account : category;
            QCOMPARE(line.GetCampo(J::JCContraAccount), expected);
        }
        QCOMPARE(vatRows, 1);
    }

    // Seeded: the journal rows of each id add up to the balance the postings keep (opening
    // included), VAT and transfers between accounts too.
    void rowsAddUpToBalances()
    {
        NewDocument file(Params(110, 110));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        Put(logic->GetTabConti(), 0, Row({{CashAccounts::Account, "1000"}, {CashAccounts::Opening, "50.00"}}));
        Put(logic->GetTabConti(), 1, Row({{CashAccounts::Account, "1020"}}));
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        Put(logic->GetTabCategorie(), 1, Row({{Categories::Category, "4000"}}));
        Put(logic->GetTabCategorie(), 2, Row({{Categories::Category, "2200"}}));
        Put(logic->GetTabCodiciIva(), 0, Row({{VatCodes::VatCode, "S8"}, {VatCodes::IsDue, "1"},
                                              {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "2200"}}));
        Put(logic->GetTabCodiciIva(), 1, Row({{VatCodes::VatCode, "P8"}, {VatCodes::VatRate, "8"},
                                              {VatCodes::VatAccount, "2200"}}));
        QRandomGenerator random(20261214u);
        const char *const accounts[] = {"1000", "1020"};
        const char *const categories[] = {"3000", "4000", "1020", "1000"};
        const char *const codes[] = {"", "S8", "P8"};
        KDTabDati *moves = logic->GetTabMovimenti();
        for (int i = 0; i < 60; ++i) {
            TipoRiga row = Row({{Transactions::Date, "20260105"}});
            const QString account = QLatin1String(accounts[random.bounded(2)]);
            QString category = QLatin1String(categories[random.bounded(4)]);
            if (category == account)
                category = QStringLiteral("3000");
            row.SetCampo(CashTransactions::Account, account);
            row.SetCampo(CashTransactions::Category, category);
            row.SetCampo(Transactions::VatCode, QLatin1String(codes[random.bounded(3)]));
            row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                         QString::number(random.bounded(1, 100000) / 100.0, 'f', 2));
            QVERIFY(Put(moves, i, row));
        }
        JournalTransactions journal(logic);
        journal.Param().addOpeningAmounts = true;
        journal.Param().addTransactions = true;
        journal.CreateJournal(logic);
        QHash<QString, CDecimal> sums;
        for (int i = 0; i < journal.GetRighe().GetCount(); ++i) {
            const TipoRiga &row = journal.GetRighe().At(i);
            sums[row.GetCampo(J::JCAccountID)] += CDecimal(row.GetCampo(J::JCAmount));
        }
        for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabCategorie()}) {
            for (int i = 0; i < table->GetRowCount(); ++i) {
                const QString id = Cell(table, i, CashAccounts::Account);
                if (id.isEmpty())
                    continue;
                const CDecimal balance(Cell(table, i, CashAccounts::Balance).isEmpty()
                                           ? QStringLiteral("0")
                                           : Cell(table, i, CashAccounts::Balance));
                QVERIFY2(sums.value(id) == balance,
                         qPrintable(QStringLiteral("%1: %2 vs %3")
                                        .arg(id, sums.value(id).ToQString(),
                                             balance.ToQString())));
            }
        }
        QVERIFY(!Cell(logic->GetTabCategorie(), 2, CashAccounts::Balance).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCassaJournal)

#include "tst_cassajournal.moc"
