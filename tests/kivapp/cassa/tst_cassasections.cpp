// The cash book's report sections prepared before the enhanced report with groups, and its
// completion of a transaction from an earlier description.

#include "cassafixture.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "strueseguimacro.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "userdialogs.h"

#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// False covers two cases, since both conditions are joined: the view has no Section column, or it
// has one with Visible off. The tests use it before and after the command, to show that the
// command itself turned the column on.
bool SectionShownInView1(KDTabDati *table)
{
    StruVista view;
    table->GetStruttura().GetView(1, view);
    TipoDefCampo definition;
    return view.GetDefCampo(Base::Section, definition) && definition.Visible;
}

// Replaces all rows of the table, including the ones a new file starts with. The row numbers in
// the tests therefore count from the first element of the given list, and GetRowCount() equals its
// length until the command inserts something.
void SetRows(KDTabDati *table, const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

} // namespace

class TestCassaSections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // Qt Test calls this before each test function and, in the data-driven ones, before each data
    // row, so no document or global state carries over from one case to the next.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // An empty registration under the same key replaces the cash-book logic, so that the
        // registration made in init does not outlast the test.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // Accounts 1000, 1020, then the cost centre .P1: the title "ESTATE" (bold, 10 points)
    // and an empty row at the top, a row with only Section "*" right above .P1.
    void incomeExpenseAccounts()
    {
        // Group 110 is the income & expense kind; the plain cash book, group 130, gets a different
        // treatment in answers().
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = file.Table(kiv::tab::Accounts);
        // No row has a Section value. That is the condition for the question:
        // existingSectionsLeftAlone shows that one filled Section is enough to skip it.
        SetRows(accounts, {Row({{CashAccounts::Account, "1000"}, {CashAccounts::Description, "Cash"}}),
                           Row({{CashAccounts::Account, "1020"}, {CashAccounts::Description, "Bank"}}),
                           Row({{CashAccounts::Account, ".P1"},
                                {CashAccounts::Description, "Project"}})});
        {
            // Section hidden in view 1, as a user may have left it: the command shows it.
            StruTabella hidden = accounts->GetStruttura();
            QVERIFY(hidden.SetColumnVisibleInView(1, Base::Section, false));
            accounts->SetStruttura(hidden);
            QVERIFY(!SectionShownInView1(accounts));
        }
        // Taken after Section was hidden, so the comparison at the end of the test expects the
        // undo to hide the column again as well as to remove the rows.
        const StruTabella before = accounts->GetStruttura();
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Yes, QStringLiteral("No sections in accounting plan"));
        // An in-out flag: true on entry allows the question, and the call sets it to false once it
        // has asked. Passing the same variable on to the next table thus avoids a second question.
        bool ask = true;
        QVERIFY(logic->PrepareReportSections(accounts, ask));
        QVERIFY(!ask);
        // Three accounts, plus title and empty row at the top, plus the marker row above .P1: 3 +
        // 2 + 1 = 6.
        QCOMPARE(accounts->GetRowCount(), 6);
        const TipoRiga title = accounts->GetRighe().At(0);
        QCOMPARE(title.GetCampo(Base::Section), QStringLiteral("*"));
        QCOMPARE(title.GetCampo(CashAccounts::Description), QStringLiteral("ESTATE"));
        // The size is given in tenths of a point: 100 stands for the 10 points of the title, and
        // the first flag is bold.
        QCOMPARE(title.GetStile(), StileRiga::MakeCode(100, true, false));
        QVERIFY(accounts->GetRighe().At(1).IsEmpty());
        QCOMPARE(Cell(accounts, 2, CashAccounts::Account), QStringLiteral("1000"));
        QCOMPARE(Cell(accounts, 3, CashAccounts::Account), QStringLiteral("1020"));
        // Exactly one filled field, and the next check shows that it is Section: the marker row
        // carries no account and no description.
        QCOMPARE(accounts->GetRighe().At(4).CampiValori().count(), 1);
        QCOMPARE(Cell(accounts, 4, Base::Section), QStringLiteral("*"));
        QCOMPARE(Cell(accounts, 5, CashAccounts::Account), QStringLiteral(".P1"));
        QVERIFY(SectionShownInView1(accounts));

        // One undo step gives the rows and the views back.
        QVERIFY(file.document->GetStoriaUndo().Undo());
        QCOMPARE(accounts->GetRowCount(), 3);
        QCOMPARE(Cell(accounts, 0, CashAccounts::Account), QStringLiteral("1000"));
        // Compares the whole structure, so a view left changed by the undo would fail here even if
        // the rows were right.
        QVERIFY(accounts->GetStruttura() == before);
    }

    // A description-only title above the first category, in any case, is marked; nothing is
    // inserted. The question was asked already: not again.
    void existingTitleMarked()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *categories = file.Table(kiv::tab::Categories);
        SetRows(categories,
                {Row({{CashAccounts::Description, "Operating Result"}}),
                 Row({{Categories::Category, "3000"}, {CashAccounts::Description, "Sales"}}),
                 Row({{Categories::Category, "4000"}, {CashAccounts::Description, "Rent"}})});
        // No answer is scripted, because with ask already false the command has to go ahead
        // without a question.
        ScriptedDialogs dialogs;
        bool ask = false;
        QVERIFY(logic->PrepareReportSections(categories, ask));
        // Still three rows: the existing title took the mark in its own Section field, where
        // incomeExpenseAccounts, which has no such title, gets new rows.
        QCOMPARE(categories->GetRowCount(), 3);
        QCOMPARE(Cell(categories, 0, Base::Section), QStringLiteral("*"));
        QCOMPARE(Cell(categories, 1, Base::Section), QString());
        QCOMPARE(Cell(categories, 2, Base::Section), QString());
    }

    // The plain cash book's Accounts: "*" in row 0 only. No declines; Cancel goes on.
    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("yes") << int(kiv::UserDialogs::Yes) << true;
        QTest::newRow("no") << int(kiv::UserDialogs::No) << false;
        QTest::newRow("cancel goes on like yes") << int(kiv::UserDialogs::Cancel) << true;
    }

    // Runs once per scripted answer. Only No gives false and has to leave the rows exactly as they
    // were; Yes and Cancel lead to the same marked table.
    void answers()
    {
        QFETCH(int, answer);
        QFETCH(bool, result);
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = file.Table(kiv::tab::Accounts);
        SetRows(accounts, {Row({{CashAccounts::Account, "1000"}, {CashAccounts::Description, "Cash"}}),
                           Row({{CashAccounts::Account, "1020"}})});
        const ListaRighe before = accounts->GetRighe();
        // Filling the table is itself a change, so the flag is cleared here. Otherwise the
        // IsModified() check at the end would hold without the command having done anything.
        file.document->SetModified(false);
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(answer);
        bool ask = true;
        QCOMPARE(logic->PrepareReportSections(accounts, ask), result);
        if (!result) {
            QVERIFY(accounts->GetRighe() == before);
            return;
        }
        // The plain cash book gets no title or marker rows: the mark goes into the first existing
        // row, and the count stays at 2.
        QCOMPARE(accounts->GetRowCount(), 2);
        QCOMPARE(Cell(accounts, 0, Base::Section), QStringLiteral("*"));
        QCOMPARE(Cell(accounts, 1, Base::Section), QString());
        QVERIFY(file.document->IsModified());
    }

    // A table that has a Section value is ready: true, nothing asked or changed.
    void existingSectionsLeftAlone()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        KDTabDati *accounts = file.Table(kiv::tab::Accounts);
        SetRows(accounts, {Row({{CashAccounts::Account, "1000"}, {Base::Section, "01"}})});
        const ListaRighe before = accounts->GetRighe();
        ScriptedDialogs dialogs;
        bool ask = true;
        QVERIFY(logic->PrepareReportSections(accounts, ask));
        // Still true, because nothing was asked: the next table prepared with this flag may still
        // put the question.
        QVERIFY(ask);
        QVERIFY(accounts->GetRighe() == before);
    }

    // The address columns: never in a plain cash book, even without them; an income &
    // expense book may take them until it has them.
    void addressColumnsQuery()
    {
        NewDocument plain(Params(130, 100));
        QVERIFY(plain.Logic());
        QVERIFY(!plain.Logic()->GetDatiBaseConta().ConIndirizziInTabConti);
        QVERIFY(!plain.Logic()->KindQuery());
        NewDocument incomeExpense(Params(110, 100));
        QVERIFY(incomeExpense.Logic()->KindQuery());
        // The last argument asks for the address columns, so this book already has them and the
        // query turns false.
        NewDocument withAddresses(Params(110, 100, false, true));
        QVERIFY(!withAddresses.Logic()->KindQuery());
    }

    // Income or expense already typed in the row stays; the account, category and
    // description come from the earlier transaction.
    void descriptionKeepsTypedAmounts_data()
    {
        QTest::addColumn<int>("typedColumn");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expenses");
        // Column 0 stands for no typed column; the test then appends an empty row instead of
        // typing into one.
        QTest::newRow("nothing typed") << 0 << "" << "80.00";
        QTest::newRow("income typed") << int(CashTransactions::Income) << "5.00" << "";
        QTest::newRow("expense typed") << int(CashTransactions::Expenses) << "" << "5.00";
    }

    void descriptionKeepsTypedAmounts()
    {
        QFETCH(int, typedColumn);
        QFETCH(QString, income);
        QFETCH(QString, expenses);
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        KDTabDati *moves = file.Table(kiv::tab::Transactions);
        QVERIFY(Put(moves, 0, Row({{CashTransactions::Description, "Office rent"},
                                   {CashTransactions::Account, "1000"},
                                   {CashTransactions::Category, "4000"},
                                   {CashTransactions::Expenses, "80.00"}})));
        // Either way row 1 exists before the request below names it: typing the amount into row 1
        // creates it, and the other branch appends it.
        if (typedColumn != 0)
            QVERIFY(Type(moves, 1, typedColumn, QStringLiteral("5.00")));
        else
            moves->AppendEmptyRow();
        StruEseguiMacro request;
        request.kind = 1;
        request.tableId = kiv::tab::Transactions;
        request.row = 1;
        request.columnId = CashTransactions::Description;
        // The start of "Office rent" in other capitals: the earlier description is found by its
        // beginning, without regard to case.
        request.inputText = QStringLiteral("OFF");
        QVERIFY(logic->CheckCellEdit(request));
        QCOMPARE(Cell(moves, 1, CashTransactions::Description), QStringLiteral("Office rent"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Account), QStringLiteral("1000"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Category), QStringLiteral("4000"));
        // With 5.00 typed as income, Expenses stays empty instead of taking the earlier 80.00.
        // Otherwise the row would hold an income and an expense at once. With nothing typed, the
        // 80.00 is copied.
        QCOMPARE(Cell(moves, 1, CashTransactions::Income), income);
        QCOMPARE(Cell(moves, 1, CashTransactions::Expenses), expenses);
    }
};

// Unlike QTEST_GUILESS_MAIN, this macro can create a GUI application object, depending on the Qt
// modules linked.
QTEST_MAIN(TestCassaSections)

#include "tst_cassasections.moc"
