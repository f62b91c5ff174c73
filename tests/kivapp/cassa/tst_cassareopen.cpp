// Opening a cash book rechecks it: a file saved with manual recalculation after an edit holds
// stale group totals, running balances and second-currency amounts, and the opened document
// shows them recomputed (and counts as changed); a file whose values were current opens
// unchanged and not modified.
#include "cassafixture.h"

#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "tipofile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// Plain cash book, opening 2000.00; the category 6000 "Rent" in the group R. Two rents,
// 1000.00 and 150.00, with the totals recalculated: 6000 and R at -1150.00, running balances
// 1000.00 and 850.00. Then, with manual recalculation, the second rent becomes 140.00: the
// category follows at once (-1140.00), while the group R, the running balance and the
// account's second-currency balance stay as they were.
void StaleRentBook(ContCassa *logic)
{
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.Divisa2 = QStringLiteral("EUR");
    data.Divisa2_Molt = QStringLiteral("1");
    data.Divisa2_Cambio = QStringLiteral("1.25");
    data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *categories = logic->GetTabCategorie();
    KDTabDati *moves = logic->GetTabMovimenti();
    Type(accounts, logic->FindCashAccountRow(), CashAccounts::Opening, QStringLiteral("2000.00"));
    Put(categories, 0, Row({{Categories::Category, "6000"}, {Categories::Description, "Rent"},
                            {Categories::Gr, "R"}}));
    Put(categories, 1, Row({{Categories::Group, "R"}, {Categories::Description, "Rent total"}}));
    Put(moves, 0, Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, "6000"},
                       {CashTransactions::Expenses, "1000.00"}}));
    Put(moves, 1, Row({{Transactions::Date, "20260205"}, {CashTransactions::Category, "6000"},
                       {CashTransactions::Expenses, "150.00"}}));
    logic->Recalculate();
    data.RicalcoloManuale = true;
    Type(moves, 1, CashTransactions::Expenses, QStringLiteral("140.00"));
    logic->UpdateTotals(true);
}

struct Figures
{
    QString category;
    QString group;
    QString running;
    QString running2;
    QString cash2;
};

Figures Read(ContCassa *logic)
{
    KDTabDati *categories = logic->GetTabCategorie();
    KDTabDati *moves = logic->GetTabMovimenti();
    return {Cell(categories, 0, CashAccounts::Balance), Cell(categories, 1, CashAccounts::Balance),
            Cell(moves, 1, CashTransactions::Balance),
            Cell(moves, 1, CashTransactions::BalanceCurrency2),
            Cell(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::BalanceCurrency2)};
}

} // namespace

class TestCassaReopen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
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

    void staleFileRecomputedOnOpening()
    {
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("rent.ac2")));
        {
            NewDocument file(Params(130, 140));
            ContCassa *logic = file.Logic();
            QVERIFY(logic);
            StaleRentBook(logic);
            // What the file keeps: the group, the running balance 2000 - 1150 = 850.00 and its
            // 680.00 euros (850 / 1.25) are the old ones.
            const Figures stale = Read(logic);
            QCOMPARE(stale.category, QStringLiteral("-1140.00"));
            QCOMPARE(stale.group, QStringLiteral("-1150.00"));
            QCOMPARE(stale.running, QStringLiteral("850.00"));
            QCOMPARE(stale.running2, QStringLiteral("680.00"));
            QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        // Rechecked: R at -1140.00, the running balance 2000 - 1140 = 860.00, in euros
        // 860 / 1.25 = 688.00, the cash account the same.
        const Figures fresh = Read(logic);
        QCOMPARE(fresh.category, QStringLiteral("-1140.00"));
        QCOMPARE(fresh.group, QStringLiteral("-1140.00"));
        QCOMPARE(fresh.running, QStringLiteral("860.00"));
        QCOMPARE(fresh.running2, QStringLiteral("688.00"));
        QCOMPARE(fresh.cash2, QStringLiteral("688.00"));
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTotali);
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTutto);
        // The values differ from the file's: saving them is the user's to decide.
        QVERIFY(opened->IsModified());
        // The manual recalculation stays the user's choice.
        QVERIFY(logic->GetDatiBaseConta().RicalcoloManuale);

        // Saved again and opened again, nothing changes and nothing is modified.
        QVERIFY(FileCartella::SaveAs(*opened, path, false, false));
        manager->Release(opened, false);
        opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        QCOMPARE(Read(logic).group, QStringLiteral("-1140.00"));
        QCOMPARE(Read(logic).running, QStringLiteral("860.00"));
        QVERIFY(!opened->IsModified());
        manager->Release(opened, false);
    }

    // A file saved with current values, of each kind, opens as it was: not modified, the
    // same balances.
    void currentFileOpensUnmodified_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::newRow("cash book") << 130 << 100;
        QTest::newRow("cash book, second currency") << 130 << 140;
        QTest::newRow("income & expense, VAT") << 110 << 110;
    }
    void currentFileOpensUnmodified()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        const QString path = TipoFile::NormalizzaPath(
            m_dir.filePath(QStringLiteral("current%1_%2.ac2").arg(group).arg(number)));
        QString balance;
        {
            NewDocument file(Params(group, number));
            ContCassa *logic = file.Logic();
            QVERIFY(logic);
            KDTabDati *accounts = logic->GetTabConti();
            int cash = logic->FindCashAccountRow();
            if (logic->IsEntrateUscite()) {
                Put(accounts, 0, Row({{CashAccounts::Account, "1000"}}));
                cash = 0;
            }
            Type(accounts, cash, CashAccounts::Opening, QStringLiteral("500.00"));
            Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"},
                                                  {Categories::Gr, "G"}}));
            Put(logic->GetTabCategorie(), 1, Row({{Categories::Group, "G"}}));
            TipoRiga row = Row({{Transactions::Date, "20260105"},
                                {CashTransactions::Category, "3000"},
                                {CashTransactions::Income, "75.00"}});
            if (logic->IsEntrateUscite())
                row.SetCampo(CashTransactions::Account, QStringLiteral("1000"));
            Put(logic->GetTabMovimenti(), 0, row);
            logic->RecheckAll();
            // 500.00 + 75.00.
            balance = Cell(accounts, cash, CashAccounts::Balance);
            QCOMPARE(balance, QStringLiteral("575.00"));
            QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        const int cash = logic->IsEntrateUscite() ? 0 : logic->FindCashAccountRow();
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Balance), balance);
        QCOMPARE(Cell(logic->GetTabCategorie(), 1, CashAccounts::Balance), QStringLiteral("75.00"));
        QVERIFY(!opened->IsModified());
        manager->Release(opened, false);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCassaReopen)

#include "tst_cassareopen.moc"
