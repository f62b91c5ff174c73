// Checks, information lines and cell commands of the cash book: the messages of a duplicate
// id and their removal, a category not found, the recheck mark in the information lines, the
// Budget table without lines, the invert-sign command and its hint, the completion lists of
// Section, Account and Category, and the probable group index of column 1200.
#include "cassafixture.h"

#include "cassamsg.h"
#include "contamsg.h"
#include "contatext.h"
#include "gruppiapplicazioni.h"
#include "infomessages.h"
#include "kivpairmodel.h"
#include "kivtest.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "strueseguimacro.h"
#include "strutabella.h"
#include "struvista.h"

#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// The messages of the message manager on a row of the table, as "msgId extra column".
QStringList RowMessages(KivCartella *document, KDTabDati *table, int row)
{
    QStringList out;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.table == table && message.row == row)
            out << QStringLiteral("%1 %2 %3")
                       .arg(message.msgId, message.extraText)
                       .arg(message.column);
    }
    return out;
}

QStringList Lines(const InfoMessages &info)
{
    QStringList out;
    for (const InfoMessageEntry &entry : info.GetEntries())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(entry.kind)
                   .arg(entry.value, entry.link, entry.amount1);
    return out;
}

QStringList Keys(const KivPairModel &model)
{
    QStringList keys;
    for (int i = 0; i < model.rowCount(); ++i)
        keys << model.kivGetKey(i);
    return keys;
}

// A stand-in view: the request only needs to name one.
TabDatiView *SomeView()
{
    return reinterpret_cast<TabDatiView *>(quintptr(1));
}

} // namespace

class TestCassaChecks : public QObject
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

    // An account typed with the id of a category: both rows in state 2, ContaMsg 37 with the
    // id on column 1011 of the new row; corrected, the row's messages go.
    void duplicateIdMessages()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *categories = logic->GetTabCategorie();
        QVERIFY(Type(categories, 0, Categories::Category, QStringLiteral("3000")));
        QVERIFY(Type(accounts, 0, CashAccounts::Account, QStringLiteral("3000")));
        QCOMPARE(accounts->GetStatoRiga(0), 2);
        QCOMPARE(RowMessages(file.document, accounts, 0),
                 QStringList{QStringLiteral("%1 3000 %2")
                                 .arg(ContaMsg(ContaMsg::errContoDoppio).GetMsgId())
                                 .arg(int(CashAccounts::Account))});
        logic->Recalculate();
        QCOMPARE(categories->GetStatoRiga(0), 2);

        QVERIFY(Type(accounts, 0, CashAccounts::Account, QStringLiteral("1000")));
        QCOMPARE(accounts->GetStatoRiga(0), 0);
        QCOMPARE(RowMessages(file.document, accounts, 0), QStringList());
    }

    // A category that does not exist: CassaMsg 8 with the id, state 2, and the red line.
    void categoryNotFound()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *moves = logic->GetTabMovimenti();
        QVERIFY(Put(moves, 0, Row({{Transactions::Date, "20260105"},
                                   {CashTransactions::Category, "9999"},
                                   {CashTransactions::Income, "10.00"}})));
        QCOMPARE(moves->GetStatoRiga(0), 2);
        const QString msgId = CassaMsg(CassaMsg::errCategoriaNonTrovata).GetMsgId();
        QCOMPARE(RowMessages(file.document, moves, 0), QStringList{msgId + QStringLiteral(" 9999 0")});
        InfoMessages info;
        QVERIFY(logic->CollectRowInfo(info, kiv::tab::Transactions, 0, CashTransactions::Category));
        QVERIFY2(Lines(info).contains(QStringLiteral("2|9999|%1|").arg(msgId)),
                 qPrintable(Lines(info).join(QLatin1Char('\n'))));
        QCOMPARE(CassaMsg(CassaMsg::errCategoriaNonTrovata).GetText(),
                 QStringLiteral("Category not found"));

        // The cash account takes the 10.00, no category does: the books show the difference.
        KDTabDati *accounts = logic->GetTabConti();
        const int cash = logic->FindCashAccountRow();
        QCOMPARE(Cell(accounts, cash, CashAccounts::Income), QStringLiteral("10.00"));
        for (int i = 0; i < logic->GetTabCategorie()->GetRowCount(); ++i)
            QCOMPARE(Cell(logic->GetTabCategorie(), i, CashAccounts::Income), QString());
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaMovimenti, QStringLiteral("10.00"));
        const QString differenceId = CassaMsg(CassaMsg::DIFFREGISTRSUCONTO).GetMsgId();
        bool shown = false;
        for (const InfoMessageEntry &entry : info.GetEntries())
            shown = shown || (entry.link == differenceId && entry.kind == InfoMessageEntry::Error);
        QVERIFY2(shown, qPrintable(Lines(info).join(QLatin1Char('\n'))));
    }

    // A Budget row is checked like a transaction and takes the state, but its messages are
    // not posted: the message list would tie them to the Transactions row of the same number.
    void budgetRowStateWithoutMessages()
    {
        NewDocument file(Params(130, 100, true));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *budget = logic->GetTabBudget();
        QVERIFY(budget);
        QVERIFY(Put(budget, 0, Row({{Transactions::Date, "20260105"},
                                    {CashTransactions::Category, "9999"},
                                    {CashTransactions::Income, "10.00"}})));
        QCOMPARE(budget->GetStatoRiga(0), 2);
        QCOMPARE(RowMessages(file.document, logic->GetTabMovimenti(), 0), QStringList());
        QCOMPARE(RowMessages(file.document, budget, 0), QStringList());
        // Nothing is posted: the budget does not move the balances.
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaMovimenti, QString());
    }

    // While the whole accounting must be rechecked every account row's lines start with
    // ContaMsg 5; the Budget table has no lines.
    void informationLines()
    {
        NewDocument file(Params(110, 100, true));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        QVERIFY(Type(logic->GetTabConti(), 0, CashAccounts::Account, QStringLiteral("1000")));
        logic->DatiBaseConta().DeveRicalcolareTutto = true;
        InfoMessages info;
        QVERIFY(logic->CollectRowInfo(info, kiv::tab::Accounts, 0, CashAccounts::Account));
        QVERIFY(!info.GetEntries().isEmpty());
        QCOMPARE(info.GetEntries().first().link,
                 ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).GetMsgId());
        logic->RecheckAll();
        InfoMessages after;
        logic->CollectRowInfo(after, kiv::tab::Accounts, 0, CashAccounts::Account);
        for (const InfoMessageEntry &entry : after.GetEntries())
            QVERIFY(entry.link != ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).GetMsgId());

        InfoMessages budget;
        QVERIFY(logic->GetTabBudget());
        QVERIFY(!logic->CollectRowInfo(budget, kiv::tab::Budget, 0, CashTransactions::Income));
        QVERIFY(budget.GetEntries().isEmpty());
    }

    // The state lines name the key of the command that puts the book right inside their
    // text (the recheck's for a recheck, the recalculation's for stale totals); their amount column stays empty. The key used to land in the amount column,
    // where it showed as "Sh,ift,+F9" while the text kept a bare "%1".
    void stateLinesNameTheKey_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("tableId");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString recheck = QStringLiteral(
            "Due to some changes it's necessary to recheck the accounting (Shift+F9)");
        QTest::newRow("account, whole recheck")
            << "recheck" << int(kiv::tab::Accounts) << int(InfoMessageEntry::Error) << recheck;
        QTest::newRow("transaction, whole recheck")
            << "recheck" << int(kiv::tab::Transactions) << int(InfoMessageEntry::Error)
            << recheck;
        QTest::newRow("account, rows in error")
            << "errors" << int(kiv::tab::Accounts) << int(InfoMessageEntry::Error)
            << "Errors within the rows: recheck the accounting (Shift+F9)";
        QTest::newRow("account, totals not updated")
            << "totals" << int(kiv::tab::Accounts) << int(InfoMessageEntry::Link)
            << "Totals not updated: Recalculate F9"; // the recalculation's key, not the recheck's
    }
    void stateLinesNameTheKey()
    {
        QFETCH(QString, state);
        QFETCH(int, tableId);
        QFETCH(int, kind);
        QFETCH(QString, text);
        ContBase::SetShortcutTextProvider(
            [](int key) { return key == 1 ? QStringLiteral("Shift+F9") : QStringLiteral("F9"); });
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        QVERIFY(Type(accounts, 0, CashAccounts::Account, QStringLiteral("1000")));
        QVERIFY(Put(logic->GetTabMovimenti(), 0, Row({{Transactions::Date, "20260105"},
                                                      {CashTransactions::Income, "10.00"}})));
        logic->RecheckAll();
        if (state == QLatin1String("recheck")) {
            logic->DatiBaseConta().DeveRicalcolareTutto = true;
        } else if (state == QLatin1String("errors")) {
            // The same id twice puts the second row into the error state.
            QVERIFY(Type(accounts, 1, CashAccounts::Account, QStringLiteral("1000")));
            QVERIFY(accounts->HasRigheStato2());
            logic->DatiBaseConta().DeveRicalcolareTutto = false;
        } else {
            // Only a grouped chart has totals to bring up to date.
            QVERIFY(Put(logic->GetTabCategorie(), 0,
                        Row({{Categories::Category, "3000"}, {CashAccounts::Gr, "3"}})));
            QVERIFY(Put(logic->GetTabCategorie(), 1, Row({{CashAccounts::Group, "3"}})));
            logic->DatiBaseConta().DeveRicalcolareTutto = false;
            logic->DatiBaseConta().DeveRicalcolareTotali = true;
        }
        InfoMessages info;
        logic->CollectRowInfo(info, tableId, 0, 0);
        ContBase::SetShortcutTextProvider({});
        QVERIFY(!info.GetEntries().isEmpty());
        const InfoMessageEntry first = info.GetEntries().first();
        QCOMPARE(first.kind, kind);
        QCOMPARE(first.description, text);
        QCOMPARE(first.amount1, QString());
    }

    // A transaction row's lines: one per posting target with its description, the amount
    // the row registers there and its balance (3000: +100.00; cash AAAA: +100.00).
    void postingTargetLines()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        QVERIFY(Put(logic->GetTabCategorie(), 0,
                    Row({{Categories::Category, "3000"}, {Categories::Description, "Sales"}})));
        QVERIFY(Put(logic->GetTabMovimenti(), 0, Row({{Transactions::Date, "20260105"},
                                                      {CashTransactions::Category, "3000"},
                                                      {CashTransactions::Income, "100.00"}})));
        InfoMessages info;
        logic->CollectRowInfo(info, kiv::tab::Transactions, 0, CashTransactions::Income);
        QStringList lines;
        for (const InfoMessageEntry &entry : info.GetEntries())
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(entry.value, entry.description, entry.amount1, entry.amount2);
        QCOMPARE(lines, QStringList({QStringLiteral("AAAA Account 100.00 100.00"),
                                     QStringLiteral("3000 Sales 100.00 100.00")}));
    }

    // The invert-sign command: Income 30.00 and Expenses 10.00 is +20.00, inverted -20.00,
    // an expense of 20.00 with both columns shown; on Budget too, whose hint stays the
    // accounting core's.
    void invertSign_data()
    {
        QTest::addColumn<int>("tableId");
        QTest::newRow("Transactions") << int(kiv::tab::Transactions);
        QTest::newRow("Budget") << int(kiv::tab::Budget);
    }
    void invertSign()
    {
        QFETCH(int, tableId);
        NewDocument file(Params(110, 100, true));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *table = file.Table(tableId);
        QVERIFY(table);
        QVERIFY(Put(table, 0, Row({{CashTransactions::Income, "30.00"},
                                   {CashTransactions::Expenses, "10.00"}})));
        StruEseguiMacro request;
        request.kind = 1;
        request.tableId = tableId;
        request.row = 0;
        request.columnId = CashTransactions::Income;
        // Without a view the command is not the cell command of a view.
        QVERIFY(!logic->CheckCellEdit(request));
        request.view = SomeView();
        QVERIFY(logic->CheckCellEdit(request));
        QCOMPARE(Cell(table, 0, CashTransactions::Income), QString());
        QCOMPARE(Cell(table, 0, CashTransactions::Expenses), QStringLiteral("20.00"));
        QVERIFY(logic->CheckCellEdit(request));
        QCOMPARE(Cell(table, 0, CashTransactions::Income), QStringLiteral("20.00"));
        QCOMPARE(Cell(table, 0, CashTransactions::Expenses), QString());
        // One undo step each.
        QVERIFY(file.document->GetStoriaUndo().Undo());
        QCOMPARE(Cell(table, 0, CashTransactions::Expenses), QStringLiteral("20.00"));

        QString hint;
        logic->GetRowText(hint, tableId, 0, CashTransactions::Income);
        QString base;
        logic->ContBase::GetRowText(base, tableId, 0, CashTransactions::Income);
        if (tableId == kiv::tab::Budget)
            QCOMPARE(hint, base);
        else
            QCOMPARE(hint, ContaText(ContaText::TXT_INVERIIMPORTO)
                               .GetText()
                               .arg(ContBase::GetShortcutText(4)));
    }

    // The Section list offers the four section codes of a report structure, those beginning
    // with what was typed (the view upper-cases it); without a filter all four.
    void sectionList_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QStringList>("codes");
        const QStringList all{"*", "**", "#", "#X"};
        QTest::newRow("nothing typed") << int(kiv::tab::Accounts) << "" << true << all;
        QTest::newRow("notes") << int(kiv::tab::Accounts) << "#" << true << QStringList{"#", "#X"};
        QTest::newRow("headings") << int(kiv::tab::Categories) << "*" << true
                                  << QStringList{"*", "**"};
        QTest::newRow("hidden") << int(kiv::tab::Categories) << "#X" << true << QStringList{"#X"};
        QTest::newRow("no such code") << int(kiv::tab::Accounts) << "1" << true << QStringList();
        QTest::newRow("unfiltered") << int(kiv::tab::Categories) << "#" << false << all;
    }

    void sectionList()
    {
        QFETCH(int, table);
        QFETCH(QString, typed);
        QFETCH(bool, filter);
        QFETCH(QStringList, codes);
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KivPairModel model;
        logic->HandleCellHook(table, 0, Base::Section, typed, typed.size(), filter, &model);
        QCOMPARE(Keys(model), codes);
        const QStringList descriptions{"Heading", "Heading 2", "Notes", "Hidden"};
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString code = model.kivGetKey(row);
            const QString text = descriptions.at(QStringList{"*", "**", "#", "#X"}.indexOf(code));
            QCOMPARE(model.kivGetValue(row), code + QLatin1Char('\t') + text);
        }
    }

    // The completion list of Category offers the categories and the accounts; that of
    // Account only the accounts.
    void accountAndCategoryLists()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        QVERIFY(Type(logic->GetTabConti(), 0, CashAccounts::Account, QStringLiteral("1000")));
        QVERIFY(Type(logic->GetTabCategorie(), 0, Categories::Category, QStringLiteral("3000")));
        QVERIFY(logic->IsSpecialColumn(kiv::tab::Transactions, 0, CashTransactions::Category));
        QVERIFY(logic->HasParts(kiv::tab::Transactions, CashTransactions::Account));
        KivPairModel category;
        logic->HandleCellHook(kiv::tab::Transactions, 0, CashTransactions::Category, QString(), 0,
                              true, &category);
        QVERIFY(Keys(category).contains(QStringLiteral("1000")));
        QVERIFY(Keys(category).contains(QStringLiteral("3000")));
        KivPairModel account;
        logic->HandleCellHook(kiv::tab::Transactions, 0, CashTransactions::Account, QString(), 0,
                              true, &account);
        QVERIFY(Keys(account).contains(QStringLiteral("1000")));
        QVERIFY(!Keys(account).contains(QStringLiteral("3000")));
    }

    // The transaction lock on a cash book: LockAmount runs with the income and against the
    // expenses, 100.00, 100.00 - 30.00 = 70.00, 70.00 + 5.00 = 75.00; the chain verifies and
    // the balances stay as they were.
    void lockOnACashBook()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        KDTabDati *moves = logic->GetTabMovimenti();
        Put(moves, 0, Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, "3000"},
                           {CashTransactions::Income, "100.00"}}));
        Put(moves, 1, Row({{Transactions::Date, "20260106"}, {CashTransactions::Category, "3000"},
                           {CashTransactions::Expenses, "30.00"}}));
        Put(moves, 2, Row({{Transactions::Date, "20260107"}, {CashTransactions::Category, "3000"},
                           {CashTransactions::Income, "5.00"}}));
        const int cash = logic->FindCashAccountRow();
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Balance), QStringLiteral("75.00"));
        QVERIFY(logic->SetLock(QStringLiteral("20260131"), QString()));
        QStringList amounts;
        for (int i = 0; i < 3; ++i)
            amounts << Cell(moves, i, Transactions::LockAmount);
        QCOMPARE(amounts, QStringList({"100.00", "70.00", "75.00"}));
        LockStatus status;
        QVERIFY(logic->VerifyLock(status));
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Balance), QStringLiteral("75.00"));
        logic->RecheckAll();
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Balance), QStringLiteral("75.00"));
        QVERIFY(logic->VerifyLock(status));
    }

    // After a merge: the other plain cash book's cash account (id, description, opening)
    // comes over and the balances are rechecked: 250.00 opening + 10.00 income.
    void afterMerge()
    {
        NewDocument target(Params(130, 100));
        NewDocument source(Params(130, 100));
        QVERIFY(target.Logic() && source.Logic());
        ContCassa *logic = target.Logic();
        KDTabDati *theirs = source.Logic()->GetTabConti();
        const int theirCash = source.Logic()->FindCashAccountRow();
        QVERIFY(Type(theirs, theirCash, CashAccounts::Account, QStringLiteral("CASH")));
        QVERIFY(Type(theirs, theirCash, CashAccounts::Description, QStringLiteral("Till")));
        QVERIFY(Type(theirs, theirCash, CashAccounts::Opening, QStringLiteral("250.00")));
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        Put(logic->GetTabMovimenti(), 0, Row({{Transactions::Date, "20260105"},
                                              {CashTransactions::Category, "3000"},
                                              {CashTransactions::Income, "10.00"}}));
        QVERIFY(logic->TakeDataFrom(source.document));
        const int cash = logic->FindCashAccountRow();
        QCOMPARE(logic->CashAccountId(), QStringLiteral("CASH"));
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Description), QStringLiteral("Till"));
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Balance), QStringLiteral("260.00"));
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Income), QStringLiteral("10.00"));
    }

    // The enhanced-report compositions by name; any other name as the accounting core has it.
    void enhancedReportCompositions()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        QCOMPARE(logic->GetPreferiti(QStringLiteral("ReportEnhancedSemplice")).GetTitolo(),
                 QStringLiteral("Enhanced Report"));
        QCOMPARE(logic->GetPreferiti(QStringLiteral("ReportEnhancedSempliceGruppiJC")).GetTitolo(),
                 QStringLiteral("Enhanced Report with groups"));
        QCOMPARE(logic->GetPreferiti(QStringLiteral("ArchiviaPdf")).GetTitolo(),
                 logic->ContBase::GetPreferiti(QStringLiteral("ArchiviaPdf")).GetTitolo());
    }

    // Column 1200: rows without an account take the 1-based number of the last row above
    // that has one; rows with an account and empty rows are not written.
    void probableGroupIndex()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *moves = logic->GetTabMovimenti();
        Put(moves, 0, Row({{CashTransactions::Category, "3000"}, {CashTransactions::Income, "1.00"}}));
        Put(moves, 1, Row({{CashTransactions::Account, "1000"}, {CashTransactions::Income, "1.00"}}));
        Put(moves, 2, Row({{CashTransactions::Category, "3000"}, {CashTransactions::Income, "1.00"}}));
        Put(moves, 3, Row({}));
        Put(moves, 4, Row({{CashTransactions::Category, "4000"}, {CashTransactions::Expenses, "1.00"}}));
        logic->UpdateTransactionsCalculatedColumns();
        QStringList index;
        for (int i = 0; i < 5; ++i)
            index << Cell(moves, i, Transactions::ProbableIndexGroup);
        QCOMPARE(index, QStringList({"", "", "2", "", "2"}));
    }
};

QTEST_GUILESS_MAIN(TestCassaChecks)

#include "tst_cassachecks.moc"
