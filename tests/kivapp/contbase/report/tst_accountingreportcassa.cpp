// The cash-book accounting report: only the plain report type runs, and both report tables,
// accounts and categories, keep only the rows the options ask for.
#include "accountingreportvarianti.h"
#include "cassafixture.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// Lists the rows left in a report table, in table order: the account id, or the group id for rows
// without an account. The tests use it for the categories table as well, whose rows are read
// through the same columns.
QStringList Remaining(const KDTabDati *table)
{
    QStringList ids;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        const QString id = row.GetCampo(Accounts::Account);
        ids << (id.isEmpty() ? row.GetCampo(Accounts::Group) : id);
    }
    return ids;
}

} // namespace

// As the logic is registered and the globals are made anew around each test, the two tests share
// no document and no messages.
class TestAccountingReportCassa : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // Registered before any test opens a document, since the tests need the logic of a cash
        // book behind it.
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // The empty entry replaces the logic registered in init, so the next test begins without
        // it.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void bothTablesSelected();
    void categoryRowPercentages();
};

void TestAccountingReportCassa::bothTablesSelected()
{
    // Cash account opening 1000.00; an income of 100.00 on 3000 (in CI); 4000 (in CE) has
    // nothing, so it goes, while its group stays by the pre-marking.
    NewDocument file(Params(130, 100));
    ContCassa *logic = file.Logic();
    // A document that did not get the cash-book logic ends the test here, before the pointer is
    // used.
    QVERIFY(logic);
    // Subdivision 0 is used below, so these dates bound the single series; the transaction of 5
    // January lies inside them.
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    QVERIFY(Type(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Opening,
                 QStringLiteral("1000.00")));
    KDTabDati *categories = logic->GetTabCategorie();
    ListaRighe rows;
    // The order of these rows is the order expected at the end, where each category comes before
    // its group.
    for (const TipoRiga &row : {Row({{Categories::Category, "3000"},
                                     {Categories::Description, "Sales"},
                                     {Categories::Gr, "CI"}}),
                                Row({{Categories::Group, "CI"}, {Categories::Description, "Income"}}),
                                Row({{Categories::Category, "4000"},
                                     {Categories::Description, "Rent"},
                                     {Categories::Gr, "CE"}}),
                                Row({{Categories::Group, "CE"}, {Categories::Description, "Costs"}})})
        rows.AppendRiga(row, true);
    categories->SetRighe(rows);
    QVERIFY(Put(logic->GetTabMovimenti(), 0,
                Row({{Transactions::Date, "20240105"},
                     {CashTransactions::Category, "3000"},
                     {CashTransactions::Income, "100.00"}})));

    ProspettoParam parameters;
    parameters.ncdGRConti = Accounts::Gr;
    parameters.paramContiPeriodo.tipoSuddivisione = 0;
    // Type 1 must be refused before anything is built, so neither the report nor the document may
    // have a table afterwards.
    parameters.tipoProspetto = 1;
    AccountingReportCassa refused(logic, parameters);
    QVERIFY(!refused.Esegui());
    QVERIFY(!refused.GetTabellaConti());
    QVERIFY(!file.document->GetTabDati(kiv::tab::AccountsReport));

    // The same parameters with type 0 must run, which shows that the type alone caused the
    // refusal.
    parameters.tipoProspetto = 0;
    AccountingReportCassa report(logic, parameters);
    QVERIFY(report.Esegui());
    QVERIFY(report.GetTabellaConti());
    QVERIFY(report.GetTabellaCategorie());
    // The id of the cash account is read from the table, so the test does not depend on which id
    // the new document gives it.
    const QString cash = Cell(logic->GetTabConti(), logic->FindCashAccountRow(), Accounts::Account);
    QVERIFY(Remaining(report.GetTabellaConti()).contains(cash));
    // Compared as a whole list, so both a row kept by mistake and a changed order fail. 4000 is
    // gone, while its group CE is still there.
    QCOMPARE(Remaining(report.GetTabellaCategorie()), (QStringList{"3000", "CI", "CE"}));
}

void TestAccountingReportCassa::categoryRowPercentages()
{
    // Incomes of 100.00 on 3000 and 300.00 on 3010, both in CI (no sections: one section).
    NewDocument file(Params(130, 100));
    ContCassa *logic = file.Logic();
    QVERIFY(logic);
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    ListaRighe rows;
    for (const TipoRiga &row : {Row({{Categories::Category, "3000"},
                                     {Categories::Description, "Sales"},
                                     {Categories::Gr, "CI"}}),
                                Row({{Categories::Category, "3010"},
                                     {Categories::Description, "Fees"},
                                     {Categories::Gr, "CI"}}),
                                Row({{Categories::Group, "CI"}, {Categories::Description, "Income"}})})
        rows.AppendRiga(row, true);
    logic->GetTabCategorie()->SetRighe(rows);
    // Both incomes are on the cash account and differ in category, so the shares come from the
    // categories and not from the account.
    QVERIFY(Put(logic->GetTabMovimenti(), 0,
                Row({{Transactions::Date, "20240105"},
                     {CashTransactions::Category, "3000"},
                     {CashTransactions::Income, "100.00"}})));
    QVERIFY(Put(logic->GetTabMovimenti(), 1,
                Row({{Transactions::Date, "20240106"},
                     {CashTransactions::Category, "3010"},
                     {CashTransactions::Income, "300.00"}})));

    ProspettoParam parameters;
    parameters.ncdGRConti = Accounts::Gr;
    parameters.paramContiPeriodo.tipoSuddivisione = 0;
    AccountingReportCassa report(logic, parameters);
    QVERIFY(report.Esegui());
    const KDTabDati *table = report.GetTabellaCategorie();
    QVERIFY(table);
    // Besides checking that nothing was dropped, this fixes the order of the rows that the loop
    // below reads by index.
    QCOMPARE(Remaining(table), (QStringList{"3000", "3010", "CI"}));
    // Balance (+3) and movement (+4) shares, +6 and +7: CI = -100 - 300 = -400;
    // 3000 -100 / -400 = 25 %, 3010 -300 / -400 = 75 %, CI its own base.
    const int balance = AccountsReport::FirstSeries + 6;
    // No category here has an opening amount, so balance and movement are equal and one list of
    // expected values serves both columns.
    const int movement = AccountsReport::FirstSeries + 7;
    // One value per row, in the order 3000, 3010, CI. Incomes are negative, but so is their base,
    // so the shares come out positive and the two categories add up to 100.
    const char *const expected[3] = {"25.00", "75.00", "100.00"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(table->GetRighe().At(i).GetCampo(balance), QString::fromLatin1(expected[i]));
        QCOMPARE(table->GetRighe().At(i).GetCampo(movement), QString::fromLatin1(expected[i]));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestAccountingReportCassa>(argc, argv);
}

#include "tst_accountingreportcassa.moc"
