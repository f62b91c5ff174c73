// Taking over the movements of a plain cash book into a double-entry accounting: one
// transaction per movement or one per period and category, the account a category names,
// document numbers, cost-centre signs, the wrong kind of file, one undo step and a cancelled
// dialog that changes nothing.
#include "kivtest.h"

#include "appglobals.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contbase.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "riprendicassa.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "waittool.h"
#include "contcassa.h"
#include "contdoppia.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <QTest>

using namespace kiv::col;

namespace {

// Answers the take-over options dialog from values fixed by the test. The object installs itself
// on construction and puts the earlier handler back on destruction, so it has to be alive while
// Esegui() runs, and two of them must be destroyed in the reverse order of their creation.
class ScriptedTakeOver final : public kiv::ImportOptionsDialogs
{
public:
    ScriptedTakeOver(int months, bool perAccount, const QString &startDoc = QString(),
                     bool accept = true)
        : months(months), perAccount(perAccount), startDoc(startDoc), accept(accept)
    {
        // SetImportOptionsDialogs hands back the handler that was active before; it is kept so
        // that the destructor can reinstall it.
        previous = kiv::SetImportOptionsDialogs(this);
    }
    ~ScriptedTakeOver() override { kiv::SetImportOptionsDialogs(previous); }
    // The import of movements is not under test here: should it ask for its options, it gets the
    // answer of a cancelled dialog.
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return false; }
    // Works in two directions: it records what the caller proposed, then overwrites the choices
    // with the scripted ones. The choices are written even when accept is false, so a caller that
    // used them after a refusal would be noticed by the cancel test.
    bool EditRiprendiCassa(ContBase &, CD_RiprendiCassa_Parametri &params) override
    {
        ++calls;
        // The copy must come before the assignments below: the tests read the proposed document
        // number and the date range of the file from it.
        seen = params;
        params.destAccount = destAccount;
        params.groupMonths = months;
        params.oneTransactionPerAccount = perAccount;
        params.startDoc = startDoc;
        params.startDate = startDate;
        params.endDate = endDate;
        return accept;
    }
    // Length of a grouping period in months: 0 posts each movement by itself, 1 sums per calendar
    // month.
    int months;
    bool perAccount;
    // Matches the account 1020 that init() puts into the target; a test that wants another
    // destination assigns this member before running the take-over.
    QString destAccount = QStringLiteral("1020");
    QString startDoc;
    // Both limits start empty, which takes over the whole file; otherwise they are written as
    // yyyymmdd.
    QString startDate;
    QString endDate;
    bool accept;
    // Counts how often the dialog was asked for, so that a test can also prove it was never
    // reached.
    int calls = 0;
    CD_RiprendiCassa_Parametri seen;
    kiv::ImportOptionsDialogs *previous = nullptr;
};

// The tests use group 100 for double-entry books, 130 for cash books and 110 for a kind the
// take-over must refuse. Two decimals are set because the expected amounts are compared as text,
// such as 50.00. Whoever calls this releases the document through the cart manager.
KivCartella *NewDocument(int group, int number)
{
    ParametriNuovoFile params(IdApplicazione(group, number, 100));
    params.decimaliImporti = 2;
    return ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
}

// Gives null both for a null document and for one whose action is not a ContBase, so a single
// check by the caller covers a failed creation too.
ContBase *Logic(KivCartella *document)
{
    return document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
}

// Replaces the whole content of the table: each inner vector is one row of column id and text
// pairs, and columns not named stay unset. An empty argument just empties the table. The edited
// list takes effect only with the final SetRighe.
void SetRows(KDTabDati *table, const QVector<QVector<QPair<int, QString>>> &rows)
{
    ListaRighe list = table->GetRighe();
    list.RemoveAll();
    for (const auto &cells : rows) {
        TipoRiga row;
        for (const auto &cell : cells)
            row.SetCampo(cell.first, cell.second);
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
}

// A plain cash book with categories 4000 Sales, 4100 Services (standing for 4000), 6000 Rent
// and 3100 (standing for 3200), and the given movements "date category income expenses [cc]".
// A column of the user's own, with its XML name, after Description.
void AddUserColumn(KDTabDati *table, int id, const char *name)
{
    // The id numbers the column within this table only. Two tables may give the same id to
    // different names, which the test on user columns relies on.
    TipoDefCampo definition;
    definition.Number = id;
    definition.SetName(QString::fromLatin1(name), true);
    // The structure is fetched, extended and set back as a whole; inserting the column into the
    // local object alone would not reach the table.
    StruTabella structure = table->GetStruttura();
    structure.InsertColumnAfterAll(definition, Transactions::Description);
    table->SetStruttura(structure);
}

// Builds a cash book, saves it under the given path and closes it, returning the normalised file
// name or an empty string on failure. A movement needs at least four parts separated by single
// spaces, with "-" for an empty amount: "20240306 6000 - 30.00 P1" is an expense of 30.00 with
// cost centre P1.
QString SaveCashBook(const QString &path, const QStringList &movements,
                     const std::function<void(ContBase *)> &prepare = {})
{
    KivCartella *cash = NewDocument(130, 100);
    ContBase *logic = Logic(cash);
    if (!logic || !logic->GetTabCategorie())
        return QString();
    // The order of these rows matters: grouped transactions are expected in the order of the
    // categories, so 4000 has to stand before 4100. Category2 holds the account a category stands
    // for; 4000 and 6000 leave it out and are used as accounts themselves.
    SetRows(logic->GetTabCategorie(), {{{Categories::Category, "4000"}, {Accounts::Description, "Sales"}},
                                       {{Categories::Category, "4100"},
                                        {Accounts::Description, "Services"},
                                        {Categories::Category2, "4000"}},
                                       {{Categories::Category, "6000"}, {Accounts::Description, "Rent"}},
                                       {{Categories::Category, "3100"},
                                        {Accounts::Description, "Old"},
                                        {Categories::Category2, "3200"}}});
    QVector<QVector<QPair<int, QString>>> rows;
    for (const QString &text : movements) {
        const QStringList parts = text.split(QLatin1Char(' '));
        QVector<QPair<int, QString>> cells = {{Transactions::Date, parts.at(0)},
                                             {CashTransactions::Category, parts.at(1)},
                                             {Transactions::Description, QStringLiteral("m")}};
        // For "-" the cell is not set at all, so the column stays empty instead of holding a zero.
        if (parts.at(2) != QLatin1String("-"))
            cells.append({CashTransactions::Income, parts.at(2)});
        if (parts.at(3) != QLatin1String("-"))
            cells.append({CashTransactions::Expenses, parts.at(3)});
        if (parts.size() > 4)
            cells.append({Transactions::Cc1, parts.at(4)});
        rows.append(cells);
    }
    SetRows(logic->GetTabMovimenti(), rows);
    // Runs after the movements are in the table and before the file is written: the callback can
    // fill cells of existing rows, and what it changes is part of the saved book.
    if (prepare)
        prepare(logic);
    const QString name = TipoFile::NormalizzaPath(path);
    const bool saved = FileCartella::SaveAs(*cash, name, false, false);
    // The book is closed again before the path is returned, so the take-over starts from the file
    // on disk and not from a document this helper left open.
    ToolMgr::GetCartMgr()->Release(cash, false);
    return saved ? name : QString();
}

} // namespace

// Each test function, and each of its data rows, runs between its own init() and cleanup(). It
// therefore finds a new double-entry book with five accounts and no transactions, and nothing
// posted by one case can reach the next.
class TestRiprendiCassa : public QObject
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
        // Display starts switched off, which lets the test on messages prove that the take-over
        // itself switches it on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
        m_target = NewDocument(100, 100);
        m_logic = Logic(m_target);
        QVERIFY(m_logic);
        // 3100 is left out because it exists only as a category and must arrive as 3200. 4100 is
        // present although its category stands for 4000: a posting on 4100 would show that the
        // category's own account had been ignored.
        SetRows(m_logic->GetTabConti(), {{{Accounts::Account, "1020"}},
                                         {{Accounts::Account, "3200"}},
                                         {{Accounts::Account, "4000"}},
                                         {{Accounts::Account, "4100"}},
                                         {{Accounts::Account, "6000"}}});
        // Starts from an empty table, so the expected lists hold nothing but rows taken over, and
        // a single undo must lead back to an empty list.
        SetRows(m_logic->GetTabMovimenti(), {});
        m_logic->RecheckAll();
    }
    void cleanup()
    {
        // The document goes first, since its release still passes through the cart manager that
        // the application globals provide.
        ToolMgr::GetCartMgr()->Release(m_target, false);
        m_target = nullptr;
        DeleteAppGlobals();
        // Replaces the registered double-entry logic with an empty one; the next init() registers
        // it anew.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void takeOver_data();
    void takeOver();
    void categoryWithSegment_data();
    void categoryWithSegment();
    void cancelChangesNothing();
    void notAPlainCashBook();
    void destinationMustBeAnAccount();
    void destinationTakesTheNetOfEveryGrouping();
    void intoAnotherCashBook();
    void movementsWithoutAmountKept();
    void dateLimits_data();
    void dateLimits();
    void multiCurrencyBook();
    void cashBookMessagesAndProgress();
    void stepsPerMovement_data();
    void stepsPerMovement();
    void userColumnsTakenOverByName();

private:
    // "date|doc|debit|credit|amount|description|cc1" per transaction.
    QStringList Transactions() const
    {
        // Joins the cells exactly as the table returns them. Empty ones still keep their place
        // between the bars, so "20240305||1020|4000|50.00|m|" is a transaction without document
        // number and cost centre.
        QStringList list;
        KDTabDati *table = m_logic->GetTabMovimenti();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QStringList cells;
            // Inside a method called Transactions the name before "::" still finds the column ids,
            // because the lookup of such a name ignores functions.
            for (int id : {Transactions::Date, Transactions::Doc, Transactions::AccountDebit,
                           Transactions::AccountCredit, Transactions::Amount,
                           Transactions::Description, Transactions::Cc1}) {
                QString text;
                table->GetCampo(row, id, text);
                cells << text;
            }
            list << cells.join(QLatin1Char('|'));
        }
        return list;
    }

    // Shared by all the tests: most write the same cash.ac2 in it, each replacing the file of the
    // test before.
    QTemporaryDir m_dir;
    KivCartella *m_target = nullptr;
    // Belongs to m_target and is not released by itself; it may be used only between init() and
    // cleanup().
    ContBase *m_logic = nullptr;
};

// The "expected" column uses the format of Transactions(). An empty "startDoc" leaves the document
// numbers empty.
void TestRiprendiCassa::takeOver_data()
{
    QTest::addColumn<QStringList>("movements");
    QTest::addColumn<int>("months");
    QTest::addColumn<bool>("perAccount");
    QTest::addColumn<QString>("startDoc");
    QTest::addColumn<QStringList>("expected");
    // Income debits the destination and credits the category's account, expenses the other way
    // round: 50.00 received on 4000 gives 1020 to 4000, 30.00 spent on 6000 gives 6000 to 1020.
    // The third movement shows 3100 replaced by 3200.
    QTest::newRow("one per movement")
        << QStringList({"20240305 4000 50.00 -", "20240306 6000 - 30.00",
                        "20240307 3100 20.00 -"})
        << 0 << true << QString()
        << QStringList({"20240305||1020|4000|50.00|m|", "20240306||6000|1020|30.00|m|",
                        "20240307||1020|3200|20.00|m|"});
    // 100 + 50 - 30 = 120 in March; April apart.
    QTest::newRow("monthly")
        << QStringList({"20240301 4000 100.00 -", "20240315 4000 50.00 -",
                        "20240320 4000 - 30.00", "20240402 4000 10.00 -"})
        << 1 << true << QString()
        << QStringList({"20240331||1020|4000|120.00|Total imported: 4000 Sales|",
                        "20240430||1020|4000|10.00|Total imported: 4000 Sales|"});
    // 4100 names 4000: summed with it when not one per account (100 + 20 = 120).
    QTest::newRow("monthly, categories of one account summed")
        << QStringList({"20240301 4000 100.00 -", "20240302 4100 20.00 -"}) << 1 << false
        << QString() << QStringList({"20240331||1020|4000|120.00|Total imported:|"});
    // The same movements as in the row above, now kept apart. Both are still posted to 4000; only
    // the description tells which category the 100.00 and the 20.00 came from.
    QTest::newRow("monthly, one per account")
        << QStringList({"20240301 4000 100.00 -", "20240302 4100 20.00 -"}) << 1 << true
        << QString()
        << QStringList({"20240331||1020|4000|100.00|Total imported: 4000 Sales|",
                        "20240331||1020|4000|20.00|Total imported: 4100 Services|"});
    // The number given is written on every transaction and not counted on: both rows carry 7.
    QTest::newRow("initial number")
        << QStringList({"20240305 4000 50.00 -", "20240306 6000 - 30.00"}) << 0 << true
        << QStringLiteral("7")
        << QStringList({"20240305|7|1020|4000|50.00|m|", "20240306|7|6000|1020|30.00|m|"});
    // The cash book keeps the cost-centre sign with the amount: an expense's P1 turns -P1.
    QTest::newRow("cost-centre signs")
        << QStringList({"20240305 4000 50.00 - P1", "20240306 6000 - 30.00 P1"}) << 0 << true
        << QString()
        << QStringList({"20240305||1020|4000|50.00|m|P1", "20240306||6000|1020|30.00|m|-P1"});
}

// Checks a full run from the proposals shown in the dialog to the rows posted, and then that one
// undo takes all of them away.
void TestRiprendiCassa::takeOver()
{
    QFETCH(QStringList, movements);
    QFETCH(int, months);
    QFETCH(bool, perAccount);
    QFETCH(QString, startDoc);
    QFETCH(QStringList, expected);
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")), movements);
    QVERIFY(!path.isEmpty());
    StoriaUndo &history = m_target->GetStoriaUndo();
    const int undoBefore = history.GetUndoCount();
    // Taken before the run, to see afterwards that the cash book opened for reading has been
    // closed again.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    ScriptedTakeOver dialog(months, perAccount, startDoc);
    {
        // The inner block destroys the RiprendiCassa object before the checks, so they see the
        // state left after its destructor, while the dialog is still alive to be questioned.
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    QCOMPARE(dialog.calls, 1);
    // The target has no transactions yet, so the first number proposed is 1.
    QCOMPARE(dialog.seen.nextDoc, QStringLiteral("1"));
    // The first eight characters of a movement are its date. First and last serve as minimum and
    // maximum only because the data rows list their movements in date order.
    QCOMPARE(dialog.seen.fileDateMin, movements.first().left(8));
    QCOMPARE(dialog.seen.fileDateMax, movements.last().left(8));
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    QCOMPARE(Transactions(), expected);
    // One step more, however many transactions were posted.
    QCOMPARE(history.GetUndoCount(), undoBefore + 1);
    QVERIFY(history.Undo());
    QCOMPARE(Transactions(), QStringList());
}

// A category written with a segment is the category of its first part, in the books' own
// separator: 4100 names 4000 and 3100 names 3200, and the segment goes with the account.
void TestRiprendiCassa::categoryWithSegment_data()
{
    QTest::addColumn<bool>("colon");
    QTest::addColumn<QStringList>("movements");
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("expected");
    // 4100:S1 becomes 4000:S1, and the expense on 3100:S1 debits 3200:S1: the part before the
    // separator is translated, the rest is carried along unchanged.
    QTest::newRow("one per movement")
        << true << QStringList({"20240305 4100:S1 50.00 -", "20240306 3100:S1 - 30.00"}) << 0
        << QStringList({"20240305||1020|4000:S1|50.00|m|", "20240306||3200:S1|1020|30.00|m|"});
    // 4000 is the first row of the categories, 4100 the second: 4000's group comes first.
    QTest::newRow("monthly, one per account")
        << true << QStringList({"20240301 4100:S1 20.00 -", "20240302 4000 100.00 -"}) << 1
        << QStringList({"20240331||1020|4000|100.00|Total imported: 4000 Sales|",
                        "20240331||1020|4000:S1|20.00|Total imported: 4100 Services|"});
    // With minus as separator the account is written back with a minus as well, 4000-S1, while the
    // total's text names the plain category 4100. With one movement in March the date becomes the
    // end of the month.
    QTest::newRow("minus as separator")
        << false << QStringList({"20240305 4100-S1 50.00 -"}) << 1
        << QStringList({"20240331||1020|4000-S1|50.00|Total imported: 4100 Services|"});
    // A bracketed text is shown but names no category: it is taken over as it is.
    QTest::newRow("bracketed")
        << true << QStringList({"20240305 [4100] 50.00 -"}) << 0
        << QStringList({"20240305||1020|[4100]|50.00|m|"});
}

void TestRiprendiCassa::categoryWithSegment()
{
    QFETCH(bool, colon);
    QFETCH(QStringList, movements);
    QFETCH(int, months);
    QFETCH(QStringList, expected);
    // Source and target get the same separator. The source's has to be set through the callback,
    // before the book is saved, because the take-over reads it from the file.
    m_logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = !colon;
    const QString path =
        SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")), movements, [colon](ContBase *cash) {
            cash->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = !colon;
        });
    QVERIFY(!path.isEmpty());
    ScriptedTakeOver dialog(months, true);
    {
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    QCOMPARE(Transactions(), expected);
}

// Covers two runs that end without posting: the user refuses the dialog, or accepts it and nothing
// is left to post. Both must return false and add no undo step.
void TestRiprendiCassa::cancelChangesNothing()
{
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240305 4000 50.00 -", "20240306 4000 - 50.00"});
    QVERIFY(!path.isEmpty());
    const int undoBefore = m_target->GetStoriaUndo().GetUndoCount();
    {
        // Each dialog lives in its own block, so the first is uninstalled before the second takes
        // its place.
        ScriptedTakeOver dialog(0, true, QString(), false);
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(!takeOver.Esegui());
    }
    // Income equal to expenses in the month gives no transaction at all.
    {
        // Grouped by month the two movements give 50.00 - 50.00 = 0 on 4000, and a zero total
        // yields no row.
        ScriptedTakeOver dialog(1, true);
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(!takeOver.Esegui());
    }
    QCOMPARE(Transactions(), QStringList());
    QCOMPARE(m_target->GetStoriaUndo().GetUndoCount(), undoBefore);
}

void TestRiprendiCassa::notAPlainCashBook()
{
    // The path is normalised here because the message is expected to carry exactly this form of
    // it.
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("ie.ac2")));
    {
        KivCartella *ie = NewDocument(110, 100);
        QVERIFY(ie);
        QVERIFY(FileCartella::SaveAs(*ie, path, false, false));
        ToolMgr::GetCartMgr()->Release(ie, false);
    }
    ScriptedTakeOver dialog(0, true);
    RiprendiCassa takeOver(m_logic, path);
    QVERIFY(!takeOver.Esegui());
    // The kind of book is checked before the options are asked for, so the user is not troubled
    // with a dialog that leads nowhere.
    QCOMPARE(dialog.calls, 0);
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        // Only the end of the message id is compared, so the test does not depend on what stands
        // before it. Collecting all matches also proves that the message appears just once.
        if (message.msgId.endsWith(QLatin1String("::NON_LIBROCASSA")))
            extras << message.extraText;
    }
    QCOMPARE(extras, QStringList({path}));
}

// Without a destination account of the book (none chosen, or one the book does not hold)
// every transaction would be one-sided: nothing is posted and the take-over fails, saying so.
void TestRiprendiCassa::destinationMustBeAnAccount()
{
    // The movements leave 50.00 - 20.00 = 30.00 for the month; the failure can then only come from
    // the destination, not from a total of zero.
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240305 4000 50.00 -", "20240306 4000 - 20.00"});
    QVERIFY(!path.isEmpty());
    const int undoBefore = m_target->GetStoriaUndo().GetUndoCount();
    for (const QString &account : {QString(), QStringLiteral("9999")}) {
        // Without clearing, the message of the first account would still be in the list and
        // satisfy the check for the second.
        ToolMgr::GetMsgMgr()->ClearList(false);
        ScriptedTakeOver dialog(1, true);
        dialog.destAccount = account;
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(!takeOver.Esegui());
        QCOMPARE(Transactions(), QStringList());
        QCOMPARE(m_target->GetStoriaUndo().GetUndoCount(), undoBefore);
        QStringList keys;
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        for (qulonglong id : messages->GetMessageIds())
            keys << messages->GetMessage(id).msgId;
        QVERIFY2(keys.join(QLatin1Char(' ')).contains(QLatin1String("CONTONONTR")),
                 qPrintable(keys.join(QLatin1Char(' '))));
    }
}

// Whatever the grouping, the destination account receives the cash book's income minus its
// expenses, every transaction is one positive amount between the destination and another
// account, and undo gives back the empty table.
void TestRiprendiCassa::destinationTakesTheNetOfEveryGrouping()
{
    // A fixed seed gives the same movements at each run, so a failure can be repeated.
    QRandomGenerator random(20240314);
    const QStringList categories = {"4000", "4100", "6000", "3100"};
    QStringList movements;
    CDecimal net;
    for (int i = 0; i < 200; ++i) {
        // Month and day are padded to two digits, for example 20240307. Days stop at 28, which
        // exists in every month.
        const QString date = QStringLiteral("2024%1%2")
                                 .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                                 .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
        // Ranges from 1.00 to 1000.99: no movement is without amount, as such a row would break
        // the checks for a positive amount and for the destination on one side.
        const QString amount = QString::number(1 + random.bounded(100000) / 100.0, 'f', 2);
        const bool income = random.bounded(2) == 0;
        movements << date + QLatin1Char(' ') + categories.at(random.bounded(4)) +
                         (income ? QStringLiteral(" %1 -") : QStringLiteral(" - %1")).arg(amount);
        // Keeps the expected result independently of the take-over: income is added, expenses are
        // subtracted.
        net += income ? CDecimal(amount) : CDecimal(QStringLiteral("0")) - CDecimal(amount);
    }
    // The date leads each text as yyyymmdd, so sorting the texts puts the movements in date order.
    std::sort(movements.begin(), movements.end());
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")), movements);
    QVERIFY(!path.isEmpty());
    KDTabDati *table = m_logic->GetTabMovimenti();
    // Every period length is tried with and without a transaction per account. The total received
    // must be the same each time, since grouping only changes how it is split up.
    for (int months : {0, 1, 3, 6, 12}) {
        for (bool perAccount : {true, false}) {
            ScriptedTakeOver dialog(months, perAccount);
            {
                RiprendiCassa takeOver(m_logic, path);
                QVERIFY(takeOver.Esegui());
            }
            CDecimal received;
            for (int row = 0; row < table->GetRowCount(); ++row) {
                QString debit, credit, amount;
                table->GetCampo(row, Transactions::AccountDebit, debit);
                table->GetCampo(row, Transactions::AccountCredit, credit);
                table->GetCampo(row, Transactions::Amount, amount);
                // A period in which expenses exceed income must swap debit and credit and not post
                // a negative amount.
                QVERIFY2(CDecimal(amount) > CDecimal(QStringLiteral("0")), qPrintable(amount));
                // True when the destination stands on exactly one side; it fails both when it is
                // missing and when it is on both sides.
                QVERIFY((debit == QLatin1String("1020")) != (credit == QLatin1String("1020")));
                // A debit of 1020 is money received, a credit money spent, so the sum can be
                // compared with income minus expenses.
                received += debit == QLatin1String("1020")
                                ? CDecimal(amount)
                                : CDecimal(QStringLiteral("0")) - CDecimal(amount);
            }
            QCOMPARE(received.ToQString(), net.ToQString());
            // Empties the table for the next combination, whose sum would otherwise include these
            // rows.
            QVERIFY(m_target->GetStoriaUndo().Undo());
            QCOMPARE(table->GetRowCount(), 0);
        }
    }
}

// In a cash book the destination goes into the account column and the category into its own, and
// the amount stays in the income or expenses column instead of choosing debit or credit.
void TestRiprendiCassa::intoAnotherCashBook()
{
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240305 3100 50.00 -", "20240306 6000 - 30.00 P1"});
    QVERIFY(!path.isEmpty());
    KivCartella *target = NewDocument(130, 100);
    ContBase *logic = Logic(target);
    QVERIFY(logic);
    // The destination is an account of the book that receives the movements.
    QVERIFY(logic->GetTabConti());
    SetRows(logic->GetTabConti(), {{{Accounts::Account, "1020"}}});
    SetRows(logic->GetTabMovimenti(), {});
    {
        ScriptedTakeOver dialog(0, true);
        RiprendiCassa takeOver(logic, path);
        QVERIFY(takeOver.Esegui());
    }
    QStringList rows;
    KDTabDati *table = logic->GetTabMovimenti();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : {Transactions::Date, CashTransactions::Account, CashTransactions::Category,
                       CashTransactions::Income, CashTransactions::Expenses, Transactions::Cc1}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    // Released before the comparison: a failing QCOMPARE leaves the function at once and would
    // leave the document open. The rows are already copied as text.
    ToolMgr::GetCartMgr()->Release(target, false);
    // 3100 stands for 3200; both books keep the cost-centre sign with the amount, so P1
    // stays as it is.
    QCOMPARE(rows, QStringList({"20240305|1020|3200|50.00||", "20240306|1020|6000||30.00|P1"}));
}

// A movement without amount is no posting but still a row of the user's: it is taken over
// with its date and text into either kind of book, never dropped without a word.
void TestRiprendiCassa::movementsWithoutAmountKept()
{
    // The middle movement has neither income nor expenses. With grouping off it must become a row
    // of its own between the other two.
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240305 4000 50.00 -", "20240306 4000 - -",
                                       "20240307 6000 - 30.00"});
    QVERIFY(!path.isEmpty());
    {
        ScriptedTakeOver dialog(0, true);
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    // In double entry the row without amount keeps only date and description; it names no account
    // on either side.
    QCOMPARE(Transactions(), QStringList({"20240305||1020|4000|50.00|m|", "20240306|||||m|",
                                          "20240307||6000|1020|30.00|m|"}));

    // The same file again, into a cash book. There the row without amount keeps account and
    // category too, as the expected rows below show.
    KivCartella *target = NewDocument(130, 100);
    ContBase *logic = Logic(target);
    QVERIFY(logic && logic->GetTabConti());
    SetRows(logic->GetTabConti(), {{{Accounts::Account, "1020"}}});
    SetRows(logic->GetTabMovimenti(), {});
    {
        ScriptedTakeOver dialog(0, true);
        RiprendiCassa takeOver(logic, path);
        QVERIFY(takeOver.Esegui());
    }
    QStringList rows;
    KDTabDati *table = logic->GetTabMovimenti();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : {Transactions::Date, CashTransactions::Account, CashTransactions::Category,
                       CashTransactions::Income, CashTransactions::Expenses,
                       Transactions::Description}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    ToolMgr::GetCartMgr()->Release(target, false);
    QCOMPARE(rows, QStringList({"20240305|1020|4000|50.00||m", "20240306|1020|4000|||m",
                                "20240307|1020|6000||30.00|m"}));
}

// The cash book's earlier messages are cleared before its rows are read, messages are shown,
// and the run reports three steps of progress to the end.
void TestRiprendiCassa::cashBookMessagesAndProgress()
{
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240305 4000 50.00 -"});
    QVERIFY(!path.isEmpty());
    // The book is opened beforehand so that a message can be attached to it; the take-over then
    // has to deal with a file that is already open.
    KivCartella *cash = ToolMgr::GetCartMgr()->Apri(path, QString(), false);
    QVERIFY(cash);
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messages->ClearList(true);
    messages->AddMessageText(QStringLiteral("earlier"), cash);
    // A message of the target, which must survive: only those of the cash book may be cleared.
    messages->AddMessageText(QStringLiteral("other"), m_target);
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    // Every reading of the clock is past the publication interval: each step is published.
    tool->SetClock([&now] { return now += 1000; });
    QVector<int> maxCounts;
    QVector<int> progress;
    // Notes the total of the innermost entry at each start signal. The expected list with a single
    // 3 also proves that the signal comes once for the whole run, not again for inner loops.
    QObject::connect(tool, &WaitTool::started, [&] {
        maxCounts << (tool->GetEntries().isEmpty() ? 0 : tool->GetEntries().constLast().maxCount);
    });
    QObject::connect(tool, &WaitTool::stateChanged,
                     [&](const QString &, int value) { progress << value; });
    {
        ScriptedTakeOver dialog(0, true);
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    // The connected functions and the clock refer to local variables of this test, while the tool
    // lives on after it, so both are taken away before the function ends.
    tool->disconnect();
    tool->SetClock({});
    // Counted while the cash book is still open, because the messages are looked up by document.
    const int ofCash = messages->GetMessageIds(cash).size();
    QStringList left;
    for (qulonglong id : messages->GetMessageIds(m_target))
        left << messages->GetMessage(id).text;
    ToolMgr::GetCartMgr()->Release(cash, false);
    QCOMPARE(ofCash, 0);
    QVERIFY(left.contains(QStringLiteral("other")));
    // init() had switched the display off, so the run must have switched it on.
    QVERIFY(messages->IsMsgDisplay());
    QCOMPARE(maxCounts, QVector<int>({3}));
    // Steps of a third each: 333, 666 and 1000 per mille, in this order.
    QVERIFY2(progress.contains(333) && progress.contains(666) &&
                 progress.indexOf(333) < progress.indexOf(666),
             qPrintable(QString::number(progress.size())));
}

// Within the three coarse steps, taking the movements steps once per movement and the
// conversion once per row it converts. Entries: coarse step reached, inner count / total.
void TestRiprendiCassa::stepsPerMovement_data()
{
    QTest::addColumn<QStringList>("movements");
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("steps");
    // Three movements posted one by one need three inner steps for reading and three for
    // converting. An entry such as "1:2/3" means one coarse step done and the second of three rows
    // reached.
    QTest::newRow("one per movement")
        << QStringList({"20240305 4000 50.00 -", "20240306 6000 - 30.00",
                        "20240307 4000 20.00 -"})
        << 0 << QStringList({"0:1/3", "0:2/3", "0:3/3", "1:1/3", "1:2/3", "1:3/3"});
    // Four movements, two months: two rows to convert.
    QTest::newRow("monthly")
        << QStringList({"20240301 4000 100.00 -", "20240315 4000 50.00 -",
                        "20240320 4000 - 30.00", "20240402 4000 10.00 -"})
        << 1 << QStringList({"0:1/4", "0:2/4", "0:3/4", "0:4/4", "1:1/2", "1:2/2"});
}

void TestRiprendiCassa::stepsPerMovement()
{
    QFETCH(QStringList, movements);
    QFETCH(int, months);
    QFETCH(QStringList, steps);
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")), movements);
    QVERIFY(!path.isEmpty());
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    tool->SetClock([&now] { return now += 1000; });
    QStringList seen;
    // The connection is kept so that only this one is removed afterwards, leaving other listeners
    // of the tool alone.
    const QMetaObject::Connection published =
        QObject::connect(tool, &WaitTool::stateChanged, [&] {
            const QVector<WaitToolEntry> entries = tool->GetEntries();
            // Lets through only states with an inner loop running inside the outer count of three,
            // during the first two coarse steps, and with at least one inner step done. The
            // opening 0 of each loop and the last coarse step are left out.
            if (entries.size() != 2 || entries.at(0).maxCount != 3 ||
                entries.at(0).actualCount > 1 || entries.at(1).actualCount < 1)
                return;
            const QString step = QStringLiteral("%1:%2/%3")
                                     .arg(entries.at(0).actualCount)
                                     .arg(entries.at(1).actualCount)
                                     .arg(entries.at(1).maxCount);
            // The same count may be published more than once; only a change is recorded.
            if (seen.isEmpty() || seen.constLast() != step)
                seen << step;
        });
    {
        ScriptedTakeOver dialog(months, true);
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    QObject::disconnect(published);
    tool->SetClock({});
    QCOMPARE(seen, steps);
}

// Both limits are inclusive; an empty one does not restrict.
void TestRiprendiCassa::dateLimits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("dates");
    // The file has movements on 29 February, 1 March, 31 March and 1 April. The first and last
    // fall one day outside this range, and the two kept lie exactly on its limits.
    QTest::newRow("March") << "20240301" << "20240331"
                           << QStringList({"20240301", "20240331"});
    QTest::newRow("from March") << "20240301" << ""
                                << QStringList({"20240301", "20240331", "20240401"});
    QTest::newRow("up to March") << "" << "20240331"
                                 << QStringList({"20240229", "20240301", "20240331"});
    QTest::newRow("one day") << "20240401" << "20240401" << QStringList({"20240401"});
}

void TestRiprendiCassa::dateLimits()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, dates);
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240229 4000 1.00 -", "20240301 4000 2.00 -",
                                       "20240331 6000 - 3.00", "20240401 4000 4.00 -"});
    QVERIFY(!path.isEmpty());
    ScriptedTakeOver dialog(0, true);
    // The limits are set on the installed dialog, which passes them on only when the take-over
    // asks for its options.
    dialog.startDate = start;
    dialog.endDate = end;
    {
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    // The range proposed is that of the whole file, independent of the limits chosen afterwards.
    QCOMPARE(dialog.seen.fileDateMin, QStringLiteral("20240229"));
    QCOMPARE(dialog.seen.fileDateMax, QStringLiteral("20240401"));
    QStringList taken;
    // Only the first cell of each row, the date, is needed to tell which movements were taken.
    for (const QString &row : Transactions())
        taken << row.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(taken, dates);
}

// In a book of several currencies the amount goes into the destination account's currency
// column: income 50 on 4000 into the dollar account 1030, and expenses 30 on 6000 into the
// franc account 1020.
void TestRiprendiCassa::multiCurrencyBook()
{
    const QString path = SaveCashBook(m_dir.filePath(QStringLiteral("cash.ac2")),
                                      {"20240305 4000 50.00 -", "20240306 6000 - 30.00"});
    QVERIFY(!path.isEmpty());
    // Number 120 instead of 100 gives the double-entry book with several currencies; the check on
    // MultiValuta below confirms it. Amounts in foreign currency get two decimals of their own, as
    // they are compared as text too.
    ParametriNuovoFile params(IdApplicazione(100, 120, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    KivCartella *target = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    ContBase *logic = Logic(target);
    QVERIFY(logic && logic->GetDatiBaseConta().MultiValuta);
    logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
    SetRows(logic->GetTabConti(), {{{Accounts::Account, "1020"}, {Accounts::Currency, "CHF"}},
                                   {{Accounts::Account, "1030"}, {Accounts::Currency, "USD"}},
                                   {{Accounts::Account, "4000"}, {Accounts::Currency, "CHF"}},
                                   {{Accounts::Account, "6000"}, {Accounts::Currency, "CHF"}}});
    SetRows(logic->GetTabMovimenti(), {});
    QStringList rows;
    // Both runs go into the same book with no undo between them. The second adds its rows after
    // those of the first, so the expected list starts again from the earlier date.
    for (const char *destination : {"1030", "1020"}) {
        ScriptedTakeOver dialog(0, true);
        dialog.destAccount = QLatin1String(destination);
        RiprendiCassa takeOver(logic, path);
        QVERIFY(takeOver.Esegui());
    }
    KDTabDati *table = logic->GetTabMovimenti();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : {Transactions::Date, Transactions::AccountDebit, Transactions::AccountCredit,
                       Transactions::ExchangeCurrency, Transactions::AmountCurrency}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    ToolMgr::GetCartMgr()->Release(target, false);
    // The currency is that of the destination on whichever side it stands: 6000 is in CHF, yet its
    // expense paid from 1030 is written in USD.
    QCOMPARE(rows, QStringList({"20240305|1030|4000|USD|50.00", "20240306|6000|1030|USD|30.00",
                                "20240305|1020|4000|CHF|50.00", "20240306|6000|1020|CHF|30.00"}));
}

// Generates main(). A test function may still be defined after it, as the functions to run are
// taken from the slots declared in the class.
QTEST_MAIN(TestRiprendiCassa)
// The user's own columns go to the columns of the same name in the target, whatever their
// numbers there: Alpha and Beta are numbered the other way round in the target.
void TestRiprendiCassa::userColumnsTakenOverByName()
{
    const QString path = SaveCashBook(
        m_dir.filePath(QStringLiteral("cash.ac2")), {"20240305 4000 50.00 -"}, [](ContBase *cash) {
            // The movements are already in the table when this runs, so row 0 exists and can
            // receive the two values.
            KDTabDati *moves = cash->GetTabMovimenti();
            AddUserColumn(moves, 5001, "Alpha");
            AddUserColumn(moves, 5002, "Beta");
            QString alpha = QStringLiteral("A-val");
            QString beta = QStringLiteral("B-val");
            (void)moves->SetCampo(0, 5001, alpha);
            (void)moves->SetCampo(0, 5002, beta);
        });
    QVERIFY(!path.isEmpty());
    // With the numbers exchanged, a copy by column number would put A-val under Beta; only
    // matching by name gives the result checked below.
    AddUserColumn(m_logic->GetTabMovimenti(), 5001, "Beta");
    AddUserColumn(m_logic->GetTabMovimenti(), 5002, "Alpha");
    {
        ScriptedTakeOver dialog(0, true);
        RiprendiCassa takeOver(m_logic, path);
        QVERIFY(takeOver.Esegui());
    }
    KDTabDati *table = m_logic->GetTabMovimenti();
    QCOMPARE(table->GetRowCount(), 1);
    QString alpha, beta;
    // Alpha is read from 5002, its number in the target, although the source stored it under 5001.
    table->GetCampo(0, 5002, alpha);
    table->GetCampo(0, 5001, beta);
    QCOMPARE(alpha, QStringLiteral("A-val"));
    QCOMPARE(beta, QStringLiteral("B-val"));
}

#include "tst_riprendicassa.moc"
