// The windows of the double entry, the cash book and the report layout: the window class each
// kind opens in, the opening balances taken from a previous year's file (refusals, and the
// opened file always given back), the exchange-difference date, the conversion lists, the
// accounting report's compositions and table, the missing-dates stop, the help topics and
// the new year of both accountings, whose books must stay whole.
#include "kivtest.h"

#include "cardfixture.h"

#include "kivtestkind.h"
#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "accountingreportengine.h"
#include "applocaleinfo.h"
#include "cambibasewindow.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "reportexportertool.h"
#include "tabreportcreator.h"
#include "cassabasewindow.h"
#include "cd_riportasaldi_parametri.h"
#include "classelistapreferiti.h"
#include "contabasedialogs.h"
#include "datibasecartella.h"
#include "contabaseeditors.h"
#include "contbase.h"
#include "contexthelp.h"
#include "contprosp1.h"
#include "dlgdoppiabaseprospetto.h"
#include "dlgdoppiariportasaldi.h"
#include "dlgsingleentryjournal.h"
#include "journalbase.h"
#include "singleentryjournal_param.h"
#include "dlginputboxlista.h"
#include "doppiabasewindow.h"
#include "ipreferiti.h"
#include "kdwindowmangager.h"
#include "kivclock.h"
#include "kivrubrica.h"
#include "prospbasewindow.h"
#include "prospettoeditors.h"
#include "prospettoparam.h"
#include "rubrbasewindow.h"
#include "storicocambi.h"
#include "tabdatiview.h"
#include "userdialogs.h"
#include "kivtableview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace kiv::col;
using namespace yeartest;

namespace {

// The three numbers are the parts of the dotted form used in the data tables: DoubleKind is
// "100.100.100" there and MultiKind "100.120.100". A row's text becomes an id again through
// IdApplicazione::FromString, so the constants and the texts have to stay in step.
const IdApplicazione DoubleKind(100, 100, 100);
const IdApplicazione MultiKind(100, 120, 100);
const IdApplicazione IncomeExpenseKind(110, 100, 100);
const IdApplicazione LayoutKind(100, 500, 100);

// Every row's non-empty cells, for "nothing changed" checks.
QStringList RowTexts(const KDTabDati *table)
{
    // A null table gives an empty list, the same as a table without rows, so a caller comparing
    // two snapshots should know that its table exists. An empty row still adds one empty text,
    // which keeps added and removed blank rows visible in the comparison.
    QStringList texts;
    for (int i = 0; table && i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        QStringList cells;
        // Covers field ids 1 to 1599. The amount columns of the accounting report, with ids from
        // 15050 and 16000 on, lie outside, so this snapshot suits the book's own tables and would
        // miss a change in a report series.
        for (int id = 1; id < 1600; ++id) {
            // The id is written before the value, so an amount that moves to another column
            // changes the text even when the row still holds the same values.
            const QString value = row.GetCampo(id);
            if (!value.isEmpty())
                cells << QString::number(id) + QLatin1Char('=') + value;
        }
        texts << cells.join(QLatin1Char(' '));
    }
    return texts;
}

// A cash book (income & expense) of 2023 with 1000 Cash opening 1000.00, 1010 Bank,
// categories 3000 and 4000 and two transactions: +800.00 on 1000/3000, -300.00 on 1010/4000.
// Balances by hand: 1000: 1000 + 800 = 1800.00; 1010: -300.00; 3000: 800.00; 4000: -300.00.
ContCassa *FillCashBook(ContCassa *logic)
{
    // Null goes through as null: callers pass the result of As<ContCassa>() directly and test the
    // returned pointer once, which covers a document of the wrong kind as well.
    if (!logic)
        return nullptr;
    // The period belongs to the data the displays need: missingDatesStopTheDisplays empties
    // DataInizio again and expects the reports to be refused.
    logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20231231");
    Fill(logic->GetTabConti(),
         {Row({{CashAccounts::Account, "1000"}, {CashAccounts::Opening, "1000.00"}}),
          Row({{CashAccounts::Account, "1010"}})});
    Fill(logic->GetTabCategorie(),
         {Row({{Categories::Category, "3000"}}), Row({{Categories::Category, "4000"}})});
    Fill(logic->GetTabMovimenti(), {Row({{Transactions::Date, "20230110"},
                                         {CashTransactions::Account, "1000"},
                                         {CashTransactions::Category, "3000"},
                                         {CashTransactions::Income, "800.00"}}),
                                    Row({{Transactions::Date, "20230120"},
                                         {CashTransactions::Account, "1010"},
                                         {CashTransactions::Category, "4000"},
                                         {CashTransactions::Expenses, "300.00"}})});
    // One recheck after all three tables are filled, so that it meets the transactions together
    // with the accounts and categories they name. The balances worked out above are read after it.
    logic->RecheckAll();
    return logic;
}

// The (key, text) entries of the list dialog, and its selected key.
struct ListSeen
{
    // Plain copies, taken while the dialog is open. The comparisons run after the dialog has been
    // closed, when its widgets can no longer be asked.
    QStringList keys;
    QString selected;
    QSize size;
};

// Meant to be called from inside a ModalDialogs handler. The list view is looked up by its object
// name; if that name changes, the keys stay empty and the caller's comparison fails instead of the
// test crashing.
ListSeen ReadList(DlgInputBoxLista *dialog)
{
    ListSeen seen;
    auto *view = dialog->findChild<QListView *>(QStringLiteral("valuesListView"));
    // The shown text of the first column is taken as the key, so the test also fixes the order in
    // which the user sees the entries.
    for (int i = 0; view && i < view->model()->rowCount(); ++i)
        seen.keys << view->model()->index(i, 0).data().toString();
    seen.selected = dialog->GetChiaveSelezionata();
    seen.size = dialog->size();
    return seen;
}

// The five amounts of a series of one account row: opening, debit, credit, balance, movement.
QStringList SeriesAmounts(const KDTabDati *table, const QString &account, int base)
{
    // Takes the first row with the wanted account and reads five neighbouring ids: base 16010
    // gives 16010 to 16014. Without such a row the list is empty, which differs from any expected
    // list of five, and value(3) on it is an empty text rather than an access out of range.
    for (int i = 0; table && i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        if (row.GetCampo(Accounts::Account) != account)
            continue;
        QStringList out;
        for (int offset = 0; offset < 5; ++offset)
            out << row.GetCampo(base + offset);
        return out;
    }
    return {};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, a slot with a _data partner once
// per data row, with init and cleanup around each run. The document manager, message list, window
// classes and installed dialogs are shared by the whole process, so a test that changes one of
// them has to put it back. A new test needs a declaration here, and its _data slot the same name
// plus the suffix.
class TestKindWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void eachKindOpensInItsOwnWindow();
    void commandsRunOrStayDisabled();
    void previousYearFileRefused_data();
    void previousYearFileRefused();
    void previousYearOpeningsTaken();
    void cashOpeningsTaken();
    void exchangeDifferenceDate_data();
    void exchangeDifferenceDate();
    void exchangeAccountInAnotherCurrency();
    void exchangeQuestionOpensItsHelp();
    void conversionList_data();
    void conversionList();
    void conversionRoundingWarning();
    void renamedCompositionReplacesTheOld_data();
    void renamedCompositionReplacesTheOld();
    void cashReportShowsTheTableOfTheParameters_data();
    void cashReportShowsTheTableOfTheParameters();
    void engineReportOfAReopenedBook();
    void cashEngineReportShowsEachTable();
    void missingDatesStopTheDisplays_data();
    void missingDatesStopTheDisplays();
    void singleEntryJournalShowsItsTable();
    void helpTopics_data();
    void helpTopics();
    void cashNewYearKeepsTheBooks_data();
    void cashNewYearKeepsTheBooks();
    void doubleNewYearKeepsTheBooks_data();
    void doubleNewYearKeepsTheBooks();
    void doubleNewYearAllocatesThroughTheDialog();
    void carryForwardDialogProposesTheResult_data();
    void carryForwardDialogProposesTheResult();

private:
    // Owned by the fixture: created in init, deleted in cleanup, and usable only between the two.
    // Tests queue the expected questions on it before they start a command.
    ScriptedDialogs *m_dialogs = nullptr;
    // What was installed before init, put back by cleanup so that the program does not keep a
    // pointer to the deleted script.
    kiv::UserDialogs *m_previousDialogs = nullptr;
    // One directory for the whole run, deleted with the test object. The tests share it, so file
    // names must differ: "cash-2024.ac2" with its hyphen does not collide with "cash2024.ac2",
    // which the seed 2024 produces.
    QTemporaryDir m_dir;
};

// The globals come first, then the locale data, then the five kinds of document. A failing check
// here makes Qt Test leave out the test functions and go straight to cleanupTestCase.
void TestKindWindows::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    // Each kind a test creates by its id has to be registered before. The exchange rates and
    // addresses are needed by the window test alone, the report layout by that one and by the help
    // topics.
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    RegisterKivRubrica();
    RegisterContProsp1();
    QVERIFY(m_dir.isValid());
}

// Takes down in the opposite order of initTestCase, the globals last. The window classes are
// cleared once more because a failed check leaves its test at once and skips the clearing at its
// end.
void TestKindWindows::cleanupTestCase()
{
    KDWindowMangager::ClearWindowClasses();
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestKindWindows::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    // The message list is shared by the process. Without clearing it, a message from an earlier
    // data row could satisfy a check such as HasMessage in the next one.
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    // From here on the questions of the program go to the script, and the set returned is kept for
    // cleanup.
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestKindWindows::cleanup()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    // The functions installed by the tests capture local variables by reference. Once the test has
    // returned those variables are gone, so an empty function has to replace each one before
    // another test can reach it.
    SetAccountingReportRun({});
    SetCarryForwardDialog({});
    SetContaBaseOptionsDialog({});
    // The previous dialogs go back in before the script is deleted; the other way round the
    // program would hold a dangling pointer.
    kiv::SetUserDialogs(m_previousDialogs);
    // The errors are copied out first and checked last. QVERIFY2 returns from the function when it
    // fails, so a check placed earlier would leave the script undeleted and m_dialogs pointing at
    // it.
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// One document of each kind is opened through the window manager, and the class name from Qt's
// meta-object is compared. A cast would not do: it would accept a window class derived from the
// expected one, or a base pointer to the wrong window.
void TestKindWindows::eachKindOpensInItsOwnWindow()
{
    // Registered as the program does: the kinds' classes before the accounting window.
    KDWindowMangager::ClearWindowClasses();
    RubrBaseWindow::Register();
    CambiBaseWindow::Register();
    DoppiaBaseWindow::Register();
    CassaBaseWindow::Register();
    ProspBaseWindow::Register();
    ContaBaseWindow::Register();
    QMdiArea area;
    KDWindowMangager manager(&area);

    Holder doubleEntry(MultiKind);
    Holder cashBook(IdApplicazione(130, 100, 100));
    Holder layout(LayoutKind);
    Holder addresses(IdApplicazione(400, 120, 100));
    Holder rates(IdApplicazione(100, 200, 100));
    // A document of a kind with no registered window class, to show that the manager then falls
    // back to the plain KivDataWindow. The document is made before its action because the action
    // takes it as an argument, and its data units are created before the manager is given the
    // document.
    auto *other = new KivCartella();
    other->SetAction(std::make_unique<KivTestKind>(other));
    QVERIFY(other->GetAction()->CreateDataUnits());
    other->IncRefCount();
    QVERIFY(ToolMgr::GetCartMgr()->Aggiungi(other));
    Holder otherHolder(other);

    // A missing document or window becomes an empty name, so the comparison fails with the
    // expected class in its output instead of following a null pointer.
    const auto className = [&manager](KivCartella *document) {
        KivDataWindow *window = document ? manager.createNewKivWindow(document) : nullptr;
        return window ? QString::fromLatin1(window->metaObject()->className()) : QString();
    };
    QCOMPARE(className(doubleEntry.document), QStringLiteral("DoppiaBaseWindow"));
    QCOMPARE(className(cashBook.document), QStringLiteral("CassaBaseWindow"));
    QCOMPARE(className(layout.document), QStringLiteral("ProspBaseWindow"));
    QCOMPARE(className(addresses.document), QStringLiteral("RubrBaseWindow"));
    QCOMPARE(className(rates.document), QStringLiteral("CambiBaseWindow"));
    QCOMPARE(className(other), QStringLiteral("KivDataWindow"));
    // Locals are destroyed in reverse order, so the holders declared after the manager go before
    // it. The windows have their own hold on the documents and are therefore closed here, while
    // the documents are still held.
    manager.closeAllSubWindows();
    KDWindowMangager::ClearWindowClasses();
}

// A command is in one of two states: enabled and absent from PendingActions, or disabled and
// listed there. Both halves are checked, since an enabled command that is still listed as pending,
// or a disabled one that is not, would be a contradiction.
void TestKindWindows::commandsRunOrStayDisabled()
{
    Holder doubleEntry(MultiKind);
    Holder cashBook(IncomeExpenseKind);
    DoppiaBaseWindow doppia(doubleEntry.document);
    CassaBaseWindow cassa(cashBook.document);
    for (QAction *action : {doppia.GetNuovoAnnoAction(), doppia.GetSaldiAperturaAction(),
                            doppia.GetDifferenzeCambioAction(), cassa.GetNuovoAnnoAction(),
                            cassa.GetSaldiAperturaAction()}) {
        // The action's text is the failure message, because inside the loop the line number alone
        // would not tell which command failed.
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(!doppia.PendingActions().contains(action) &&
                !cassa.PendingActions().contains(action));
    }
    // Without an installed report engine nothing builds the reports, and a cash book has no
    // exchange differences.
    for (ContaBaseWindow *window :
         {static_cast<ContaBaseWindow *>(&doppia), static_cast<ContaBaseWindow *>(&cassa)}) {
        // Holds because no report run is installed at this point: cleanup passes an empty one
        // after each test. With the engine installed before the window is built, as in
        // engineReportOfAReopenedBook, the same action is enabled and not pending.
        for (QAction *action : {window->GetResocontoAction()}) {
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
            QVERIFY(window->PendingActions().contains(action));
        }
    }
    // The enhanced reports of both kinds have their own creators.
    for (QAction *action : {doppia.GetBilancioAction(), doppia.GetBilancioGruppiAction(),
                            cassa.GetBilancioAction(), cassa.GetBilancioGruppiAction()}) {
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(!doppia.PendingActions().contains(action));
        QVERIFY(!cassa.PendingActions().contains(action));
    }
    QVERIFY(!cassa.GetDifferenzeCambioAction()->isEnabled());
    // The texts are compared with their ampersands, which set the keyboard mnemonic: E for the
    // enhanced statement and n for the one with groups.
    QCOMPARE(doppia.GetBilancioAction()->text(), QStringLiteral("&Enhanced balance sheet..."));
    QCOMPARE(cassa.GetBilancioAction()->text(), QStringLiteral("&Enhanced statement..."));
    QCOMPARE(cassa.GetBilancioGruppiAction()->text(),
             QStringLiteral("E&nhanced statement with groups..."));
}

// Five ways to choose a wrong file. "self" makes the test pick the book's own path; any other text
// is the kind of a second file to be written first. The message column holds the id looked for in
// the message list, the notice column a piece of the text the user sees.
void TestKindWindows::previousYearFileRefused_data()
{
    QTest::addColumn<bool>("cashBook");
    QTest::addColumn<QString>("previousKind"); // "self" or a kind
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("noticePart");
    QTest::newRow("double entry, itself") << false << "self"
                                          << "RIPRENDIPREC_UGUALECORRENTE"
                                          << "Last year's file cannot be the current one";
    QTest::newRow("single currency, multi-currency file")
        << false << "100.120.100"
        << "RIPRENDISALDICONMULTI"
        << "Accounting file not of multi-currency type";
    QTest::newRow("double entry, cash-book file") << false << "110.100.100"
                                                  << "NON_DOPPIA"
                                                  << "not a double-entry accounting";
    QTest::newRow("cash book, itself") << true << "self"
                                       << "RIPRENDIPREC_UGUALECORRENTE"
                                       << "Last year's file cannot be the current one";
    QTest::newRow("cash book, double-entry file")
        << true << "100.100.100"
        << "ERR_KIVAPPDIVERSE"
        << "Applications incompatible: impossible to proceed with merge.";
}

// A refused file must leave no trace. The accounts, the stored name of the previous year's file,
// the holds on the book and the number of open documents are recorded first and compared after the
// command.
void TestKindWindows::previousYearFileRefused()
{
    QFETCH(bool, cashBook);
    QFETCH(QString, previousKind);
    QFETCH(QString, message);
    QFETCH(QString, noticePart);
    Holder book(cashBook ? IncomeExpenseKind : DoubleKind);
    if (cashBook)
        QVERIFY(FillCashBook(book.As<ContCassa>()));
    else
        QVERIFY(FillDoubleEntry(book.As<ContDoppia>()));
    // The book is saved in every case, not just for "self": that row chooses this very path, and
    // the command has to recognise it as the current file.
    const QString bookPath = m_dir.filePath(QStringLiteral("refused-book.ac2"));
    QVERIFY(Save(book.document, bookPath));
    QString previousPath = bookPath;
    if (previousKind != QLatin1String("self")) {
        // The holder lives in this block alone, so the test has let go of the second document
        // before the open documents are counted and the command opens the file from disk.
        Holder previous(IdApplicazione::FromString(previousKind));
        // As gives null for a document of another kind, which here decides how the file is filled.
        if (auto *doppia = previous.As<ContDoppia>())
            QVERIFY(FillDoubleEntry(doppia));
        else
            QVERIFY(FillCashBook(previous.As<ContCassa>()));
        previousPath = m_dir.filePath(QStringLiteral("refused-previous.ac2"));
        QVERIFY(Save(previous.document, previousPath));
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Counted before the window exists and before the command runs, so a document left open by the
    // refusal would raise the later count by one.
    const int documents = manager->GetDocuments().size();
    const int holds = book.document->GetRefCount();
    auto *cont = book.As<ContBase>();
    const QStringList accounts = RowTexts(cont->GetTabConti());
    const QString previousName = cont->GetDatiBaseConta().NomeFileAnnoPrecedente;
    bool carryAsked = false;
    // Sets the flag and accepts in one expression. The refusal has to come before this dialog, so
    // the flag must still be false at the end; accepting makes sure that a wrong call would go on
    // and change the accounts too.
    SetCarryForwardDialog([&](CD_RiportaSaldi_Parametri &, const QString &, ContDoppia &,
                              QWidget *) { return carryAsked = true; });

    std::unique_ptr<ContaBaseWindow> window;
    if (cashBook)
        window = std::make_unique<CassaBaseWindow>(book.document);
    else
        window = std::make_unique<DoppiaBaseWindow>(book.document);
    // The window adds exactly one hold of its own. The later comparison therefore uses this count
    // and not the one taken before the window was built.
    const int windowHolds = book.document->GetRefCount();
    QCOMPARE(windowHolds, holds + 1);
    // Both answers are queued before the trigger, since the command asks its questions while
    // trigger is still running. They stand in the order they come: the file first, then the notice
    // of refusal.
    m_dialogs->ExpectOpenFile(previousPath, QStringLiteral("File from previous year"));
    m_dialogs->ExpectNotice(false, noticePart);
    window->GetSaldiAperturaAction()->trigger();

    // For a file that is no double entry the notice may be the only sign of the refusal, so an
    // empty message list is accepted in that row. A list holding some other message still fails,
    // and the messages are printed.
    QVERIFY2(HasMessage(book.document, message) ||
                 (message == QLatin1String("NON_DOPPIA") && Messages(book.document).isEmpty()),
             qPrintable(Messages(book.document).join(QLatin1Char('\n'))));
    QVERIFY(!carryAsked);
    QCOMPARE(RowTexts(cont->GetTabConti()), accounts);
    QCOMPARE(cont->GetDatiBaseConta().NomeFileAnnoPrecedente, previousName);
    // The opened file is given back: the same holds, no document left open.
    QCOMPARE(book.document->GetRefCount(), windowHolds);
    QCOMPARE(manager->GetDocuments().size(), documents);
}

// The file of 2023 supplies the closing balances, the allocation dialog is answered by a function,
// and the openings of a second book with the same accounts are read back. The last part undoes the
// command and expects the earlier openings.
void TestKindWindows::previousYearOpeningsTaken()
{
    Holder previous(DoubleKind);
    QVERIFY(FillDoubleEntry(previous.As<ContDoppia>()));
    const QString previousPath = m_dir.filePath(QStringLiteral("taken-2023.ac2"));
    QVERIFY(Save(previous.document, previousPath));
    Holder book(DoubleKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    QVERIFY(Save(book.document, m_dir.filePath(QStringLiteral("taken-2024.ac2"))));
    // Counted with both of the test's documents open, so the file the command opens and gives back
    // must not change the number.
    const int documents = ToolMgr::GetCartMgr()->GetDocuments().size();
    DoppiaBaseWindow window(book.document);
    QVERIFY(cont->GetDatiBaseConta().NomeFileAnnoPrecedente.isEmpty());
    const QString openingBefore =
        IdCell(cont->GetTabConti(), QStringLiteral("1000"), Accounts::Opening);
    // Guards the test itself: if 1000 already opened at 1500.00, the later comparison would pass
    // even with a command that did nothing.
    QVERIFY(openingBefore != QStringLiteral("1500.00"));

    QString resultSeen;
    // The result is allocated whole and with its sign to 2800. That is what makes the new openings
    // balance: 1500.00 for 1000 and 150.00 for 1010 stand against -1150.00 - 500.00 = -1650.00 for
    // 2800.
    SetCarryForwardDialog(
        [&](CD_RiportaSaldi_Parametri &params, const QString &result, ContDoppia &, QWidget *) {
            resultSeen = result;
            params.allocate = true;
            params.accountToAllocate1 = QStringLiteral("2800");
            params.amountToAllocate1 = result;
            return true;
        });
    m_dialogs->ExpectOpenFile(previousPath);
    window.AggiornaSaldiApertura();
    // The 2023 result is a profit of 500.00, carried with the other sign.
    QCOMPARE(resultSeen, QStringLiteral("-500.00"));
    QCOMPARE(cont->GetDatiBaseConta().NomeFileAnnoPrecedente, QStringLiteral("taken-2023.ac2"));
    // Balance-sheet accounts open with the closing balances of 2023: 1000 closed at 1500.00.
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1000"), Accounts::Opening),
             QStringLiteral("1500.00"));
    QVERIFY(!cont->Verifica_CiSonoSbilanci_Apertura());
    // The accepted parameters are stored in the book under the name RIPRENDISALDI. The new-year
    // command keeps its own under RIPORTASALDI, so the two do not overwrite each other.
    CD_RiportaSaldi_Parametri stored;
    QVERIFY(stored.LeggiDaDocumento(book.document, QStringLiteral("CONTA"),
                                    QStringLiteral("RIPRENDISALDI")));
    QCOMPARE(stored.totalAmountToAllocate, QStringLiteral("-500.00"));
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), documents);

    // One undo takes the whole command back: the openings and the previous year's file name.
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QCOMPARE(cont->GetDatiBaseConta().NomeFileAnnoPrecedente, QString());
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1000"), Accounts::Opening),
             openingBefore);
}

void TestKindWindows::cashOpeningsTaken()
{
    Holder previous(IncomeExpenseKind);
    QVERIFY(FillCashBook(previous.As<ContCassa>()));
    const QString previousPath = m_dir.filePath(QStringLiteral("cash-2023.ac2"));
    QVERIFY(Save(previous.document, previousPath));
    Holder book(IncomeExpenseKind);
    auto *cont = book.As<ContCassa>();
    QVERIFY(cont);
    cont->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    cont->DatiBaseConta().DataFine = QStringLiteral("20241231");
    // The opening of 5.00 is there to be replaced: the command must write 1800.00 over it rather
    // than add to it or leave it, and the undo has to bring back 5.00 for 1000 and an empty cell
    // for 1010.
    Fill(cont->GetTabConti(),
         {Row({{CashAccounts::Account, "1000"}, {CashAccounts::Opening, "5.00"}}),
          Row({{CashAccounts::Account, "1010"}})});
    Fill(cont->GetTabCategorie(),
         {Row({{Categories::Category, "3000"}}), Row({{Categories::Category, "4000"}})});
    cont->RecheckAll();
    QVERIFY(Save(book.document, m_dir.filePath(QStringLiteral("cash-2024.ac2"))));
    const int documents = ToolMgr::GetCartMgr()->GetDocuments().size();
    CassaBaseWindow window(book.document);
    // Taken after the window is built, because the window has a hold of its own.
    const int holds = book.document->GetRefCount();

    // Only the file is asked for.
    m_dialogs->ExpectOpenFile(previousPath, QStringLiteral("File from previous year"));
    window.GetSaldiAperturaAction()->trigger();
    // One question in all, the file. A cash book has no result to allocate, so no second question
    // may follow.
    QCOMPARE(m_dialogs->Questions().size(), 1);
    QCOMPARE(cont->GetDatiBaseConta().NomeFileAnnoPrecedente, QStringLiteral("cash-2023.ac2"));
    // 2023 closed 1000 at 1000 + 800 = 1800.00 and 1010 at -300.00; the categories at 800.00
    // and -300.00 become prior-year values only.
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1000"), CashAccounts::Opening),
             QStringLiteral("1800.00"));
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1000"), CashAccounts::Balance),
             QStringLiteral("1800.00"));
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1010"), CashAccounts::Opening),
             QStringLiteral("-300.00"));
    QCOMPARE(IdCell(cont->GetTabCategorie(), QStringLiteral("3000"), CashAccounts::Prior),
             QStringLiteral("800.00"));
    QCOMPARE(IdCell(cont->GetTabCategorie(), QStringLiteral("3000"), CashAccounts::Opening),
             QString());
    QCOMPARE(book.document->GetRefCount(), holds);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), documents);

    // One undo takes the whole command back: both tables and the previous year's file name.
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QCOMPARE(cont->GetDatiBaseConta().NomeFileAnnoPrecedente, QString());
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1000"), CashAccounts::Opening),
             QStringLiteral("5.00"));
    QCOMPARE(IdCell(cont->GetTabConti(), QStringLiteral("1010"), CashAccounts::Opening),
             QString());
    QCOMPARE(IdCell(cont->GetTabCategorie(), QStringLiteral("3000"), CashAccounts::Prior),
             QString());
}

// The proposal is the earlier of the closing date and today: 31.12.2023 lies before 15.03.2024 and
// is taken, 31.12.2024 lies after it and gives way to today. Without a closing date today is
// proposed.
void TestKindWindows::exchangeDifferenceDate_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QDate>("proposed");
    // Today is 2024-03-15.
    QTest::newRow("closing date in the past") << "20231231" << QDate(2023, 12, 31);
    QTest::newRow("closing date in the future") << "20241231" << QDate(2024, 3, 15);
    QTest::newRow("no closing date") << "" << QDate(2024, 3, 15);
}

void TestKindWindows::exchangeDifferenceDate()
{
    QFETCH(QString, closing);
    QFETCH(QDate, proposed);
    // Fixes today for the test, so that "past" and "future" in the rows do not depend on the day
    // it is run. It stands before the book is made, so everything after it sees the same date.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    Holder book(MultiKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    // The EUR account was booked at 1.5; at 1.6 its 100 EUR are worth 10.00 more.
    QString rate = QStringLiteral("1.6");
    // Row 0 has to be the EUR rate in the table that FillDoubleEntry makes. A rate added before it
    // there would make this line change another currency.
    QVERIFY(cont->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
    cont->DatiBaseConta().DataFine = closing;
    cont->RecheckAll();
    QVERIFY(cont->HasExchangeDifferences());
    // With n rows before the command, the first row it adds has index n, so this count serves
    // below both as the index of the new row and as the expected cursor position.
    const int rows = cont->GetTabMovimenti()->GetRowCount();
    DoppiaBaseWindow window(book.document);

    QDate seen;
    QString label;
    ModalDialogs answers;
    // Registered before the trigger, which returns only after the dialog has closed. The date and
    // the label are copied out here and compared afterwards, because a failing QCOMPARE in a
    // lambda would leave the lambda and not the test.
    answers.Run<QDialog>([&](QDialog *dialog) {
        seen = dialog->findChild<QDateEdit *>()->date();
        label = dialog->findChild<QLabel *>(QStringLiteral("textLabel"))->text();
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    window.GetDifferenzeCambioAction()->trigger();
    QCOMPARE(seen, proposed);
    QCOMPARE(label, QStringLiteral("Date of the transactions for the exchange rate differences"));
    // One row for the EUR account, dated as accepted, shown from its first row.
    QCOMPARE(cont->GetTabMovimenti()->GetRowCount(), rows + 1);
    QCOMPARE(Cell(cont->GetTabMovimenti(), rows, Transactions::Date),
             proposed.toString(QStringLiteral("yyyyMMdd")));
    // 100 EUR booked at 150.00 are worth 160.00: a gain of 10.00, Bank EUR to exchange profit.
    QCOMPARE(Cell(cont->GetTabMovimenti(), rows, Transactions::AccountDebit), QStringLiteral("1010"));
    QCOMPARE(Cell(cont->GetTabMovimenti(), rows, Transactions::AccountCredit), QStringLiteral("4990"));
    QCOMPARE(Cell(cont->GetTabMovimenti(), rows, Transactions::Amount), QStringLiteral("10.00"));
    // The entry of 10.00 raises the booked value from 150.00 to 160.00, which is 100 EUR at 1.6,
    // so a second run would find nothing left to record.
    QVERIFY(!cont->HasExchangeDifferences());
    QVERIFY(window.currentDataUnit());
    // After recording, the window shows the transactions with the cursor on the new row, so the
    // user sees what was added.
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::Transactions));
    QCOMPARE(window.currentTabDatiView()->tableView()->currentIndex().row(), rows);
}

// The gain would have to be credited to 4990, which is switched to EUR here. The command must then
// refuse: a notice, a message pointing at the account, and no new transaction.
void TestKindWindows::exchangeAccountInAnotherCurrency()
{
    Holder book(MultiKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    QString rate = QStringLiteral("1.6");
    QVERIFY(cont->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
    const int profitRow = FindId(cont->GetTabConti(), QStringLiteral("4990"));
    QString euro = QStringLiteral("EUR");
    QVERIFY(cont->GetTabConti()->SetCampo(profitRow, Accounts::Currency, euro));
    cont->RecheckAll();
    // Cleared after the recheck, so the search below meets the messages of the command and not
    // those the recheck may have left.
    ToolMgr::GetMsgMgr()->ClearList();
    const int rows = cont->GetTabMovimenti()->GetRowCount();
    DoppiaBaseWindow window(book.document);
    m_dialogs->ExpectNotice(false, QStringLiteral("account not in basic currency"));
    window.CreaMovimentiDifferenzeCambio();

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // Without this flag the loop would pass when no message matches, since the comparisons inside
    // it would not run.
    bool found = false;
    for (const qulonglong id : messages->GetMessageIds(book.document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        // The id is stored with a prefix before "::", so only its end is compared.
        if (!message.msgId.endsWith(QLatin1String("::CTDIFFCNONDIVBASE")))
            continue;
        found = true;
        // Table, row and column together name the cell the message refers to, here the account
        // 4990 in the accounts table. The cast gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(message.table, static_cast<KivDataUnit *>(cont->GetTabConti()));
        QCOMPARE(message.row, profitRow);
        QCOMPARE(message.column, 1050);
        QCOMPARE(message.text,
                 QStringLiteral("Exchange rate differences account not in basic currency"));
    }
    QVERIFY(found);
    QCOMPARE(cont->GetTabMovimenti()->GetRowCount(), rows);
}

// Help on the question about the missing exchange accounts opens that message's page and asks
// again; Cancel then stops the command with nothing recorded.
void TestKindWindows::exchangeQuestionOpensItsHelp()
{
    // Remembers the help topics asked for instead of opening a browser.
    struct RecordingPortal final : kiv::HelpPortal
    {
        // Returns true as if the page had been opened, so the command carries on and asks its
        // question again.
        bool OpenHelpTopic(const QString &topic, const QString &) override
        {
            topics << topic;
            return true;
        }
        bool OpenPage(int) override { return true; }
        QStringList topics;
    } portal;
    // The recorder is a local object, so the installed pointer is good only until the function
    // ends. The earlier portal is kept to be put back.
    kiv::HelpPortal *previous = kiv::SetHelpPortal(&portal);
    Holder book(MultiKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    QString rate = QStringLiteral("1.6");
    QVERIFY(cont->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
    // Clearing the loss account alone is enough for the question. The rate change yields a gain,
    // which would be booked to the profit account, yet the command insists on both accounts.
    cont->DatiBaseConta().ContoPerditeDiCambio.clear();
    cont->RecheckAll();
    const int rows = cont->GetTabMovimenti()->GetRowCount();
    DoppiaBaseWindow window(book.document);
    // The script answers the same question twice, Help and then Cancel. If Help ended the command,
    // the second answer would be left over and the count of two questions below would not be met.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Help, QStringLiteral("are missing"))
        .ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("are missing"));
    window.GetDifferenzeCambioAction()->trigger();
    // Put back before the comparisons, because a failing QCOMPARE returns at once and the recorder
    // disappears with the function.
    kiv::SetHelpPortal(previous);
    QCOMPARE(portal.topics, QStringList{QStringLiteral("DoppiaMsg::CAMBI_MANCANOCONTIUTILI")});
    QCOMPARE(m_dialogs->Questions().size(), 2);
    QCOMPARE(cont->GetTabMovimenti()->GetRowCount(), rows);
}

void TestKindWindows::conversionList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("selected");
    // The order counts, since the lists are compared entry by entry. A double-entry book is
    // offered these six kinds, and a cash book of the 130 group its own two first and then the
    // same six, eight in all.
    const QStringList doubleKeys = {"110.100.100", "110.110.100", "100.100.100",
                                    "100.110.100", "100.120.100", "100.130.100"};
    QTest::newRow("double entry") << "100.120.100" << doubleKeys << "100.120.100";
    QTest::newRow("cash book") << "130.110.100"
                               << (QStringList{"130.100.100", "130.110.100"} + doubleKeys)
                               << "130.110.100";
}

// The list dialog is read and then cancelled. Cancelling has to give a null result and leave the
// number of open documents unchanged, and the entry selected at the start must be the book's
// present kind.
void TestKindWindows::conversionList()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);
    QFETCH(QString, selected);
    Holder book(IdApplicazione::FromString(kind));
    QVERIFY(book.document);
    std::unique_ptr<KivDataWindow> window;
    if (book.As<ContDoppia>())
        window = std::make_unique<DoppiaBaseWindow>(book.document);
    else
        window = std::make_unique<CassaBaseWindow>(book.document);
    ListSeen seen;
    QString title;
    ModalDialogs answers;
    // The handler runs while ConvertiFile is waiting for the dialog. It copies everything and
    // rejects; the comparisons follow once the call has returned.
    answers.Run<DlgInputBoxLista>([&](DlgInputBoxLista *dialog) {
        seen = ReadList(dialog);
        title = dialog->windowTitle();
        dialog->reject();
    });
    const int documents = ToolMgr::GetCartMgr()->GetDocuments().size();
    QCOMPARE(window->ConvertiFile(), nullptr);
    QCOMPARE(seen.keys, keys);
    QCOMPARE(seen.selected, selected);
    QCOMPARE(seen.size, QSize(420, 320));
    QCOMPARE(title, QStringLiteral("Create new file (copy data)"));
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), documents);
}

void TestKindWindows::conversionRoundingWarning()
{
    // Openings 0.50 + 0.50 - 1.00 balance with two decimals; without decimals (half even)
    // they become 0 + 0 - 1 and no longer do.
    Holder book(DoubleKind);
    auto *cont = book.As<ContDoppia>();
    QVERIFY(cont);
    cont->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    cont->DatiBaseConta().DataFine = QStringLiteral("20231231");
    Fill(cont->GetTabConti(),
         {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::Opening, "0.50"}}),
          Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"}, {Accounts::Opening, "0.50"}}),
          Row({{Accounts::Account, "2800"},
               {Accounts::BClass, "2"},
               {Accounts::Opening, "-1.00"}})});
    cont->RecheckAll();
    // The starting point must balance with two decimals, otherwise the notice expected later could
    // have another cause than the rounding.
    QVERIFY(!cont->Verifica_CiSonoSbilanci_Apertura());
    DoppiaBaseWindow window(book.document);

    // Takes the place of the program's new-file dialogs. Zero decimals are accepted as if typed
    // in; the kind is chosen in the conversion list, so the chooser refuses, and the test would
    // get no document if the conversion went through it.
    struct NoDecimals final : KivCartMgr::NewFileDialogs
    {
        bool ChooseNewFile(const ListaContCampo &, QString &, IdApplicazione &, QLocale &) override
        {
            return false;
        }
        bool EditNewFileParams(ParametriNuovoFile &params, bool) override
        {
            params.decimaliImporti = 0;
            return true;
        }
    } noDecimals;
    // A pointer to a local object is installed in the document manager. It is replaced by the
    // earlier one right after the conversion and before any check that could leave the function.
    KivCartMgr::NewFileDialogs *previousDialogs =
        ToolMgr::GetCartMgr()->SetNewFileDialogs(&noDecimals);
    ModalDialogs answers;
    answers.Run<DlgInputBoxLista>([](DlgInputBoxLista *dialog) {
        // The kind is chosen by its key, not by its position in the list, so reordering the list
        // does not affect this test.
        dialog->SelezionaChiave(QStringLiteral("100.110.100"));
        dialog->accept();
    });
    m_dialogs->ExpectNotice(false,
                            QStringLiteral("difference in the opening balances due to rounding"));
    Holder created(window.ConvertiFile());
    ToolMgr::GetCartMgr()->SetNewFileDialogs(previousDialogs);
    QVERIFY(created.document);
    // The new document must be of the chosen kind and stay in the book's directory.
    QCOMPARE(created.document->GetIdApplicazione().ToString(), QStringLiteral("100.110.100"));
    QCOMPARE(created.document->GetDirectory(), book.document->GetDirectory());
}

// Renaming a composition of the user moves it, so the old name disappears. Renaming the default
// one makes a copy, because the default has to remain available.
void TestKindWindows::renamedCompositionReplacesTheOld_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("oldKept");
    QTest::newRow("a named composition") << "Quarters" << false;
    QTest::newRow("the default one") << ClasseListaPreferiti::NomeDefault << true;
}

void TestKindWindows::renamedCompositionReplacesTheOld()
{
    QFETCH(QString, oldName);
    QFETCH(bool, oldKept);
    Holder book(DoubleKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    {
        // The block ends this store before the window opens, and the checks at the end ask the
        // accounting for a new one. What they read has therefore been through the accounting and
        // is not left over in this object.
        IPreferiti store = cont->GetPreferiti(QStringLiteral("AccountingReport"));
        ProspettoParam param;
        // The setting followed through the whole test: it must show in the dialog's check box,
        // arrive in the run, and be stored under the new name.
        param.opzioneSoloTotali = true;
        QVERIFY(store.SalvaPreferito(oldName, param));
        QVERIFY(store.Salva(false));
    }
    DoppiaBaseWindow window(book.document);
    // The report's own dialog, on the composition, renamed on its composition page.
    ModalDialogs answers;
    // Set inside the handler and verified afterwards. If the check box is not found the flag stays
    // false, so a renamed widget fails the test as well.
    bool loadedShown = false;
    answers.Run<DlgDoppiabaseProspetto>([&](DlgDoppiabaseProspetto *dialog) {
        auto *totals = dialog->findChild<QCheckBox *>(QStringLiteral("SoloTotCheckBox"));
        loadedShown = totals && totals->isChecked();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("Months"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    int runs = 0;
    bool keptOptions = false;
    SetAccountingReportRun([&](ContBase &, const ProspettoParam &param, int tableId) {
        ++runs;
        // The run gets the renamed composition with what the old one held.
        keptOptions = param.opzioneSoloTotali && tableId == kiv::tab::Accounts;
        return static_cast<KDTabDati *>(nullptr);
    });
    // Shown with its settings first; the run yields no table, which only beeps.
    QVERIFY(!window.PreferitiVisualizza(QStringLiteral("AccountingReport"), oldName, 3));
    // Nothing remaining means that the dialog did come up. The last argument 3 asks for it before
    // the display; the tests that pass 2 get the display at once.
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(loadedShown);
    QCOMPARE(runs, 1);
    QVERIFY(keptOptions);
    QCOMPARE(m_dialogs->BeepCount(), 1);
    IPreferiti store = cont->GetPreferiti(QStringLiteral("AccountingReport"));
    // The old name may survive only in the row of the default composition; the renamed one is
    // there in both rows and becomes the last selected.
    QCOMPARE(store.EsistePreferito(oldName), oldKept);
    QVERIFY(store.EsistePreferito(QStringLiteral("Months")));
    QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("Months"));
    ProspettoParam renamed;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Months"), renamed));
    QVERIFY(renamed.opzioneSoloTotali);
}

// The composition's tabIdVisibile picks the table: 100 for the accounts, 101 for the categories.
// 103 is a table with no cash report, so nothing may be shown.
void TestKindWindows::cashReportShowsTheTableOfTheParameters_data()
{
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("shown"); // 0: nothing, a beep
    QTest::newRow("accounts") << 100 << 100;
    QTest::newRow("categories") << 101 << 101;
    QTest::newRow("another value") << 103 << 0;
}

void TestKindWindows::cashReportShowsTheTableOfTheParameters()
{
    QFETCH(int, visible);
    QFETCH(int, shown);
    Holder book(IncomeExpenseKind);
    auto *cont = FillCashBook(book.As<ContCassa>());
    QVERIFY(cont);
    {
        IPreferiti store = cont->GetPreferiti(QStringLiteral("AccountingReport"));
        ProspettoParam param;
        param.tabIdVisibile = visible;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Mine"), param));
        QVERIFY(store.Salva(false));
    }
    // The run stands for the report engine: a work table per table id.
    QList<int> asked;
    // Notes each table id asked for and returns a derived table with the rows of the book's own:
    // id 1000 for the accounts, 1001 for the categories. The result goes into different tables so
    // that the check can tell which one is shown.
    SetAccountingReportRun([&](ContBase &accounting, const ProspettoParam &, int tableId) {
        asked << tableId;
        KDTabDati *table =
            accounting.GetDocument()->GetDerivedTable(tableId == 100 ? 1000 : 1001, tableId);
        if (table)
            table->SetRighe(accounting.GetTabellaConti(tableId)->GetRighe());
        return table;
    });
    CassaBaseWindow window(book.document);
    const bool ok =
        window.PreferitiVisualizza(QStringLiteral("AccountingReport"), QStringLiteral("Mine"), 2);
    QCOMPARE(ok, shown != 0);
    // For the value without a report the list has to be empty: the window must refuse before it
    // calls the run, not after it has received a table.
    QCOMPARE(asked, shown ? QList<int>{shown} : QList<int>());
    QCOMPARE(m_dialogs->BeepCount(), shown ? 0 : 1);
    if (shown) {
        KDTabDati *table = window.currentDataUnit();
        QVERIFY(table);
        QCOMPARE(table->GetId(), shown == 100 ? 1000 : 1001);
        QCOMPARE(table->GetPreferitiId(), QStringLiteral("AccountingReport"));
        QVERIFY(table->GetRowCount() > 0);
        // The function above sets no protection on the rows it copies, so this has to come from
        // the display: a report is not to be typed into.
        QCOMPARE(int(table->GetRighe().At(0).GetProtezione()), int(TipoRiga::PROT_PROTETTA));
    }
}

// Takes the report through its whole course: a composition saved in a file, the file opened again,
// the real engine, the shown table and its PDF, which outside programs then check. The amounts
// come from the small book of FillDoubleEntry and can be worked out by hand.
void TestKindWindows::engineReportOfAReopenedBook()
{
    // Amounts are shown and printed in the Swiss German form, whatever the test locale.
    QVERIFY(GetAppLocaleInfo());
    // The locale data are shared by the process, so a full copy is kept. The guard writes it back
    // on every way out, including a failed check in the middle of this long test.
    const AppLocaleInfo testLocale = *GetAppLocaleInfo();
    const auto restore = qScopeGuard([testLocale] { *GetAppLocaleInfo() = testLocale; });
    GetAppLocaleInfo()->Leggi(QLocale(QLocale::German, QLocale::Switzerland));
    QString path = m_dir.filePath(QStringLiteral("engine-report.ac2"));
    {
        // The written book is let go at the end of the block. What is opened after it comes from
        // the file, which proves that the composition is saved and read with the book.
        Holder written(DoubleKind);
        auto *cont = FillDoubleEntry(written.As<ContDoppia>());
        QVERIFY(cont);
        IPreferiti store = cont->GetPreferiti(QStringLiteral("AccountingReport"));
        ProspettoParam param;
        // Three months per period divide the year into 12 / 3 = 4 series, well below the limit of
        // 12, and the total column adds a fifth. The series lie ten ids apart, hence 16000, 16010
        // and so on to 16040 for the year.
        param.paramContiPeriodo.tipoSuddivisione = 1;
        param.paramContiPeriodo.contiPeriodiNrMesi = 3;
        param.paramContiPeriodo.maxNrPeriodi = 12;
        param.paramContiPeriodo.colonnaTotalePeriodi = true;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Quarters"), param));
        QVERIFY(store.Salva(false));
        QVERIFY(Save(written.document, path));
    }
    Holder book(ToolMgr::GetCartMgr()->Apri(path, QString(), false));
    QVERIFY(book.document);
    QVERIFY(book.As<ContDoppia>());
    // Installed before the window is built, as the window's report command is checked right after
    // it and has to be enabled.
    SetAccountingReportRun(AccountingReportEngine());
    DoppiaBaseWindow window(book.document);
    QVERIFY(window.GetResocontoAction()->isEnabled());
    QVERIFY(!window.PendingActions().contains(window.GetResocontoAction()));

    QVERIFY(window.PreferitiVisualizza(QStringLiteral("AccountingReport"),
                                       QStringLiteral("Quarters"), 2));
    QCOMPARE(m_dialogs->BeepCount(), 0);
    KDTabDati *table = window.currentDataUnit();
    QVERIFY(table);
    QCOMPARE(table->GetId(), int(kiv::tab::AccountsReport));
    QCOMPARE(table->GetPreferitiId(), QStringLiteral("AccountingReport"));
    // Every row is checked, since the engine may add rows of its own, such as totals, beside those
    // of the accounts.
    for (int i = 0; i < table->GetRowCount(); ++i)
        QCOMPARE(int(table->GetRighe().At(i).GetProtezione()), int(TipoRiga::PROT_PROTETTA));
    // Series 16000 (Q1) ... 16030 (Q4), 16040 the year. 1000 Cash: opening 1000.00,
    // 01-10 debit 800.00, 01-20 credit 300.00: Q1 balance 1000 + 800 - 300 = 1500.00,
    // movement 800 - 300 = 500.00; Q2 to Q4 carry 1500.00 on.
    QCOMPARE(SeriesAmounts(table, QStringLiteral("1000"), 16000),
             (QStringList{"1000.00", "800.00", "300.00", "1500.00", "500.00"}));
    QCOMPARE(SeriesAmounts(table, QStringLiteral("1000"), 16010),
             (QStringList{"1500.00", "", "", "1500.00", ""}));
    QCOMPARE(SeriesAmounts(table, QStringLiteral("1000"), 16040),
             (QStringList{"1000.00", "800.00", "300.00", "1500.00", "500.00"}));
    // 4000 Sales: credit 800.00, balance and movement -800.00; 2800 Equity keeps its opening.
    QCOMPARE(SeriesAmounts(table, QStringLiteral("4000"), 16000),
             (QStringList{"", "", "800.00", "-800.00", "-800.00"}));
    QCOMPARE(SeriesAmounts(table, QStringLiteral("2800"), 16040),
             (QStringList{"-1150.00", "", "", "-1150.00", ""}));
    // The shown report also checks its year, in views named after it: the journal's own
    // balance of 1000 (base column 15050, value 3) is 1000 + 800 - 300 = 1500.00.
    QStringList views;
    for (int i = 0; i < table->GetStruttura().GetViewCount(); ++i)
        views << table->GetStruttura().ViewAt(i).Name;
    QVERIFY2(views.contains(QStringLiteral("JC Balances 2023")) &&
                 views.contains(QStringLiteral("Balance Difference Check 2023")),
             qPrintable(views.join(QLatin1Char('|'))));
    QCOMPARE(SeriesAmounts(table, QStringLiteral("1000"), 15050).value(3),
             QStringLiteral("1500.00"));

    // The shown table printed to PDF as its view lays it out, checked from outside.
    TabDatiView *view = window.currentTabDatiView();
    QVERIFY(view);
    // The creator gets the print range of the view, so the PDF follows what the window shows. It
    // fills the document and the style sheet, which must both outlive the exporter that is given
    // their addresses. The page is 842 by 595 points, A4 landscape, without margins.
    TabReportCreator creator(table, view->printRange());
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(842, 595), QMarginsF()));
    const QString pdf = m_dir.filePath(QStringLiteral("engine-report.pdf"));
    Report::ReportExporterTool exporter(&document, &sheet);
    QVERIFY2(exporter.ExportPdf(pdf), qPrintable(exporter.GetLastError()));
    // Runs a program to its end without a time limit and returns its exit code with its output,
    // error output included, for use as a failure message. A program that does not start, or that
    // crashes, gives -1, so it cannot be taken for exit code 0.
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool done = process.waitForFinished(-1);
        return qMakePair(done && process.exitStatus() == QProcess::NormalExit
                             ? process.exitCode()
                             : -1,
                         QString::fromUtf8(process.readAll()));
    };
    // Missing tools make the test fail instead of being skipped, so the PDF checks cannot drop out
    // unnoticed on a machine without them.
    for (const char *tool : {"qpdf", "pdfinfo", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL("qpdf and poppler-utils are not installed: scripts/install-deps.sh installs them");
    }
    const auto check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QVERIFY2(check.first == 0, qPrintable(check.second));
    // Four quarters and the year of five amounts each, beside the accounts, are too many
    // columns for a landscape page at 6 pt: they go on in column groups, each with the
    // accounts and their descriptions. The book's few accounts take a few lines per group, so
    // every group follows the one before it on the one page.
    const auto info = run(QStringLiteral("pdfinfo"), {pdf});
    // The last argument "-" makes pdftotext write to its standard output, where the lambda
    // collects it.
    const auto text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(info.second.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             qPrintable(info.second + text.second));
    // Each column group repeats the accounts with their descriptions, so counting "Cash", the
    // description of 1000, gives the number of groups. At least two are needed to show that the
    // columns were split.
    const int groups = text.second.count(QStringLiteral("Cash"));
    QVERIFY2(groups >= 2, qPrintable(text.second));
    // Every key has to appear once per group. Counting "1000" works because the amounts are
    // grouped: the opening is printed as 1'000.00 and does not contain the four digits in a row.
    for (const char *key : {"1000", "4000", "Sales"})
        QVERIFY2(text.second.count(QLatin1String(key)) == groups,
                 qPrintable(QLatin1String(key) + QLatin1Char('\n') + text.second));
    // A line of s-point type is at least s high in the embedded fonts: no word below 6 pt.
    const auto boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                         QStringLiteral("-")});
    // Takes the upper and lower edge and the text of each word and passes over its right edge.
    // Static, so the pattern is compiled once.
    static const QRegularExpression word(
        QStringLiteral("yMin=\"([^\"]*)\" xMax=\"[^\"]*\" yMax=\"([^\"]*)\">([^<]*)<"));
    for (auto it = word.globalMatch(boxes.second); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(m.captured(2).toDouble() - m.captured(1).toDouble() >= 6.0,
                 qPrintable(m.captured(3)));
    }
    // Thousands grouped with the apostrophe, a decimal point: 1000's opening 1000.00 and
    // balance 1000 + 800 - 300 = 1500.00; 2800's opening and balance -1150.00; 4000's balance
    // -800.00. The first quarter ends on 31.03.23 in the short date form.
    for (const char *figure : {"1'000.00", "1'500.00", "-1'150.00", "-800.00", "31.03.23"})
        QVERIFY2(text.second.contains(QString::fromUtf8(figure)),
                 qPrintable(QString::fromUtf8(figure) + QLatin1Char('\n') + text.second));
    // The same balance with a comma would mean that some part of the printing still followed
    // another locale than the one set above.
    QVERIFY2(!text.second.contains(QStringLiteral("1,500.00")), qPrintable(text.second));

    // A series that cannot be formed (periods of no months) shows nothing and only beeps.
    {
        IPreferiti store = book.As<ContBase>()->GetPreferiti(QStringLiteral("AccountingReport"));
        ProspettoParam param;
        param.paramContiPeriodo.tipoSuddivisione = 0;
        param.paramContiPeriodo.contiPeriodiNrMesi = 0;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Broken"), param));
        QVERIFY(store.Salva(false));
    }
    // Counted before the attempt, so a tab opened for a report that could not be formed would be
    // noticed.
    const int tabs = window.GetTabWidget()->count();
    QVERIFY(!window.PreferitiVisualizza(QStringLiteral("AccountingReport"),
                                        QStringLiteral("Broken"), 2));
    QCOMPARE(m_dialogs->BeepCount(), 1);
    QCOMPARE(window.GetTabWidget()->count(), tabs);
}

// Two compositions of one cash book, alike except for tabIdVisibile, are shown one after the other
// in the same window with the real engine. The first must lead to the accounts report, the second
// to the categories report.
void TestKindWindows::cashEngineReportShowsEachTable()
{
    Holder book(IncomeExpenseKind);
    auto *cont = FillCashBook(book.As<ContCassa>());
    QVERIFY(cont);
    {
        IPreferiti store = cont->GetPreferiti(QStringLiteral("AccountingReport"));
        ProspettoParam accounts;
        accounts.tabIdVisibile = 100;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Accounts"), accounts));
        ProspettoParam categories;
        categories.tabIdVisibile = 101;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Categories"), categories));
        QVERIFY(store.Salva(false));
    }
    SetAccountingReportRun(AccountingReportEngine());
    CassaBaseWindow window(book.document);
    QVERIFY(window.GetResocontoAction()->isEnabled());
    QVERIFY(window.PreferitiVisualizza(QStringLiteral("AccountingReport"),
                                       QStringLiteral("Accounts"), 2));
    KDTabDati *table = window.currentDataUnit();
    QVERIFY(table);
    QCOMPARE(table->GetId(), int(kiv::tab::AccountsReport));
    // The whole year in one series: 1000 opening 1000.00, income 800.00 on the debit side,
    // balance 1000 + 800 = 1800.00, movement 800.00.
    QCOMPARE(SeriesAmounts(table, QStringLiteral("1000"), 16000),
             (QStringList{"1000.00", "800.00", "", "1800.00", "800.00"}));

    QVERIFY(window.PreferitiVisualizza(QStringLiteral("AccountingReport"),
                                       QStringLiteral("Categories"), 2));
    // Asked for again, because the second display switches the window to another table and the
    // earlier pointer still means the accounts report.
    table = window.currentDataUnit();
    QVERIFY(table);
    QCOMPARE(table->GetId(), int(kiv::tab::CategoriesReport));
    // The categories' rows, 3000 with the 800.00 of the year.
    QVERIFY(SeriesAmounts(table, QStringLiteral("3000"), 16000).join(QString())
                .contains(QStringLiteral("800.00")));
    QCOMPARE(m_dialogs->BeepCount(), 0);
}

// Three displays for each of the two accountings. The enhanced report with groups has a different
// id in the double entry and in the cash book, so the ids cannot be shared between the rows.
void TestKindWindows::missingDatesStopTheDisplays_data()
{
    QTest::addColumn<bool>("cashBook");
    QTest::addColumn<QString>("id");
    QTest::newRow("double, accounting report") << false << "AccountingReport";
    QTest::newRow("double, enhanced") << false << "ReportEnhancedSemplice";
    QTest::newRow("double, enhanced with groups") << false << "ReportEnhancedGruppiJC";
    QTest::newRow("cash, accounting report") << true << "AccountingReport";
    QTest::newRow("cash, enhanced") << true << "ReportEnhancedSemplice";
    QTest::newRow("cash, enhanced with groups") << true << "ReportEnhancedSempliceGruppiJC";
}

void TestKindWindows::missingDatesStopTheDisplays()
{
    QFETCH(bool, cashBook);
    QFETCH(QString, id);
    Holder book(cashBook ? IncomeExpenseKind : DoubleKind);
    // The two branches return pointers to different classes, which have no common type for the
    // conditional operator. Casting one to the base lets the other convert to it.
    ContBase *cont = cashBook ? static_cast<ContBase *>(FillCashBook(book.As<ContCassa>()))
                              : FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    // One missing date is enough to stop the display. It is cleared after filling, so that
    // everything else in the book is in order and the date is the only reason to refuse.
    cont->DatiBaseConta().DataInizio.clear();
    int runs = 0;
    // A run is installed so that a missing engine cannot be what stops the display. It must not be
    // called at all: the dates are checked before any report is calculated.
    SetAccountingReportRun([&](ContBase &, const ProspettoParam &, int) {
        ++runs;
        return static_cast<KDTabDati *>(nullptr);
    });
    std::unique_ptr<KivDataWindow> window;
    if (cashBook)
        window = std::make_unique<CassaBaseWindow>(book.document);
    else
        window = std::make_unique<DoppiaBaseWindow>(book.document);
    const int tabs = window->GetTabWidget()->count();
    m_dialogs->ExpectNotice(
        false, QStringLiteral("Opening date and/or closing date not valid or missing"));
    QVERIFY(!window->PreferitiVisualizza(id, ClasseListaPreferiti::NomeDefault, 2));
    QCOMPARE(runs, 0);
    QCOMPARE(window->GetTabWidget()->count(), tabs);
}

// The single-entry journal is a report of the double entry's first menu, its compositions
// submenu right after the journal by period; a composition chosen builds table 160 for its
// parameters and shows it. It used to be in no menu, and choosing it showed nothing.
void TestKindWindows::singleEntryJournalShowsItsTable()
{
    Holder book(DoubleKind);
    ContDoppia *logic = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(logic);
    DoppiaBaseWindow window(book.document);
    // The editor is returned by raw pointer and the caller owns it, hence the unique_ptr. The
    // dynamic cast then checks that each report id gets the editor of its own parameters.
    std::unique_ptr<IParametriEditor> editor(
        window.PreferitiGetEditor(QStringLiteral("SingleEntryJournal")));
    QVERIFY(dynamic_cast<SingleEntryJournalEditor *>(editor.get()));
    std::unique_ptr<IParametriEditor> report(
        window.PreferitiGetEditor(QStringLiteral("AccountingReport")));
    QVERIFY(dynamic_cast<DoppiaBaseProspettoEditor *>(report.get()));

    const QList<QAction *> entries = window.GetMenuConta1()->actions();
    int journal = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->text() == QLatin1String("&Journal by period..."))
            journal = i;
    }
    // Makes sure that the journal was found and that an entry follows it, so the access to journal
    // + 1 stays inside the list.
    QVERIFY(journal >= 0 && journal + 1 < entries.size());
    QAction *single = entries.at(journal + 1);
    QCOMPARE(single->text(), QStringLiteral("Si&ngle entry journal..."));
    QVERIFY(single->isEnabled());
    QVERIFY(single->menu());
    // The submenu carries the id of the compositions as its object name, the same text that
    // PreferitiGetEditor and PreferitiVisualizza take.
    QCOMPARE(single->menu()->objectName(), QStringLiteral("SingleEntryJournal"));
    QVERIFY(window.AccountingActions().contains(single));

    // The account rows with their running balance (zero stays empty): the sale of 800.00
    // from 1000 to 4000, then the rent of 300.00 from 3000 to 1000.
    const auto accountRows = [](const KDTabDati *table) {
        QStringList rows;
        for (int i = 0; i < table->GetRowCount(); ++i) {
            const TipoRiga &row = table->GetRighe().At(i);
            if (row.GetCampoInt(JournalBase::JCAccountType) == 1)
                rows << row.GetCampo(JournalBase::JCAccountID) + QLatin1Char(' ') +
                            row.GetCampo(JournalBase::JCBalance);
        }
        return rows;
    };
    // No composition named "Any" has been saved. The display works all the same, and the rows
    // below show that the openings are left out unless a composition asks for them.
    QVERIFY(window.PreferitiVisualizza(QStringLiteral("SingleEntryJournal"), QStringLiteral("Any"),
                                       2));
    KDTabDati *table = book.document->GetTabDati(160);
    QVERIFY(table);
    QCOMPARE(window.currentDataUnit(), static_cast<KivDataUnit *>(table));
    QCOMPARE(table->GetDisplayName(), QStringLiteral("Single entry journal"));
    QCOMPARE(accountRows(table), (QStringList{"1000 800.00", "4000 ", "3000 300.00", "1000 "}));

    // With its dialog first, openings on: the composition keeps the option under its name and
    // the openings (1000: 1000.00, 1010: 150.00, 2800: -1150.00) come first.
    ModalDialogs modal;
    // Registered before the display that opens the dialog. Only the openings box is changed, so
    // the stored composition differs from an untouched one by this option.
    modal.Run<DlgSingleEntryJournal>([](DlgSingleEntryJournal *dialog) {
        auto *openings = dialog->findChild<QCheckBox *>(QStringLiteral("includiAperturaCheckBox"));
        QVERIFY(openings);
        openings->setChecked(true);
        dialog->accept();
    });
    QVERIFY(window.PreferitiVisualizza(QStringLiteral("SingleEntryJournal"),
                                       QStringLiteral("Openings"), 3));
    QCOMPARE(modal.Remaining(), 0);
    SingleEntryJournal_Param stored;
    QVERIFY(logic->GetPreferiti(QStringLiteral("SingleEntryJournal"))
                .GetParametriPreferito(QStringLiteral("Openings"), stored));
    QVERIFY(stored.includiApertura);
    // The pointer is the same as after the first display: the journal is built again in its table
    // 160 and the old rows are replaced, so no second journal appears.
    QCOMPARE(book.document->GetTabDati(160), table);
    // With openings the balance starts at 1000.00, rises to 1000 + 150 = 1150.00 and falls to 1150
    // - 1150 = 0, shown empty. The four rows of the transactions then follow with the same
    // balances as before.
    QCOMPARE(accountRows(table),
             (QStringList{"1000 1000.00", "1010 1150.00", "2800 ", "1000 800.00", "4000 ",
                          "3000 300.00", "1000 "}));
    QCOMPARE(table->GetRighe().At(0).GetCampo(Transactions::Description),
             QStringLiteral("Opening amount"));
}

// The part before "::" depends on the kind of accounting, the part after it on the table.
// Multi-currency has a prefix of its own, apart from the other double-entry kinds.
void TestKindWindows::helpTopics_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("multi-currency transactions") << "100.120.100" << 103 << "multicurrency::";
    QTest::newRow("double-entry accounts") << "100.110.100" << 100 << "doubleentry::";
    QTest::newRow("cash-book categories") << "110.100.100" << 101 << "incomeexpense::";
    QTest::newRow("report layout") << "100.500.100" << 100 << "externalreport::";
}

void TestKindWindows::helpTopics()
{
    QFETCH(QString, kind);
    QFETCH(int, table);
    QFETCH(QString, prefix);
    Holder book(IdApplicazione::FromString(kind));
    QVERIFY(book.document);
    // A report layout is neither a double entry nor a cash book, so it is what remains for the
    // last branch.
    std::unique_ptr<KivDataWindow> window;
    if (book.As<ContDoppia>())
        window = std::make_unique<DoppiaBaseWindow>(book.document);
    else if (book.As<ContCassa>())
        window = std::make_unique<CassaBaseWindow>(book.document);
    else
        window = std::make_unique<ProspBaseWindow>(book.document);
    QVERIFY(window->ShowKivDataUnit(table, -1, 0));
    const QString xmlName = window->currentDataUnit()->GetXmlName();
    QVERIFY(!xmlName.isEmpty());
    // Has to exist before OpenHelp is called, because it collects the topics asked for during the
    // call. The XML name was checked to be non-empty above, as a bare prefix would otherwise match
    // itself.
    HelpTopics help;
    QVERIFY(window->OpenHelp());
    QCOMPARE(help.topics, QStringList{prefix + xmlName});
}

void TestKindWindows::cashNewYearKeepsTheBooks_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a row and also its name, so a failure shows which seed to run again. The
    // double-entry test uses the same rows.
    for (quint32 seed : {3u, 17u, 2024u, 90210u})
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

// Builds a cash book from random amounts, lets the command make the next year and compares the two
// books. As the amounts are not known beforehand, the expected openings are read from the old
// book's closing balances.
void TestKindWindows::cashNewYearKeepsTheBooks()
{
    QFETCH(quint32, seed);
    // The same seed gives the same book on each run. Since every call takes the next number,
    // adding or moving a call to bounded changes the books of all seeds.
    QRandomGenerator random(seed);
    Holder book(IncomeExpenseKind);
    auto *cont = book.As<ContCassa>();
    QVERIFY(cont);
    cont->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    cont->DatiBaseConta().DataFine = QStringLiteral("20231231");
    const QStringList accountIds = {"1000", "1010", "1020"};
    const QStringList categoryIds = {"3000", "3100", "4000"};
    ListaRighe accounts;
    for (const QString &id : accountIds) {
        TipoRiga row;
        row.SetCampo(CashAccounts::Account, id);
        // About half of the accounts get no opening, so empty cells are carried forward as well as
        // amounts. The amounts run from 0.01 to 999.99, as the upper limit of bounded is not
        // included.
        if (random.bounded(2))
            row.SetCampo(CashAccounts::Opening,
                         QString::number(random.bounded(1, 100000) / 100.0, 'f', 2));
        accounts.AppendRiga(row, true);
    }
    cont->GetTabConti()->SetRighe(accounts);
    ListaRighe categories;
    for (const QString &id : categoryIds)
        categories.AppendRiga(Row({{Categories::Category, qPrintable(id)}}), true);
    cont->GetTabCategorie()->SetRighe(categories);
    ListaRighe moves;
    const int count = random.bounded(5, 40);
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        // Days 10 to 28 always have two digits and exist in June, so the text is a valid date such
        // as 20230610 without padding.
        row.SetCampo(Transactions::Date, QStringLiteral("202306%1").arg(random.bounded(10, 29)));
        row.SetCampo(CashTransactions::Account, accountIds.at(random.bounded(3)));
        row.SetCampo(CashTransactions::Category, categoryIds.at(random.bounded(3)));
        // A transaction has either an income or an expense, never both, between 0.01 and 1999.99.
        // Closing balances can therefore be negative, which the new openings must carry with their
        // sign.
        row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                     QString::number(random.bounded(1, 200000) / 100.0, 'f', 2));
        moves.AppendRiga(row, true);
    }
    cont->GetTabMovimenti()->SetRighe(moves);
    cont->RecheckAll();
    const QString path = m_dir.filePath(QStringLiteral("cash%1.ac2").arg(seed));
    // Saved before the command, because the new year records the path of this file as the previous
    // year's and that path is compared below.
    QVERIFY(Save(book.document, path));
    const QStringList transactionsBefore = RowTexts(cont->GetTabMovimenti());

    QMdiArea area;
    KDWindowMangager manager(&area);
    // The command opens a window for the new document through the registered manager. The manager
    // is a local object, so its registration has to be withdrawn before the function ends.
    RegisterWindowManager(&manager);
    KDWindowMangager::ClearWindowClasses();
    CassaBaseWindow::Register();
    CassaBaseWindow window(book.document);
    // The new accounting's basic settings come up once, on the new document.
    ContaDatiBase *settingsSeen = nullptr;
    struct Settings final : ContaBaseDialogs
    {
        // A local struct cannot use the variables of the function around it, so it is given the
        // address of the pointer it has to set.
        ContaDatiBase **seen;
        bool EditBasicSettings(ContBase &, DatiBaseCartella &, ContaDatiBase &data,
                               QWidget *) override
        {
            *seen = &data;
            // Answers as if the settings had been cancelled. The new accounting must exist all the
            // same, which the checks below rely on.
            return false;
        }
    } settings;
    settings.seen = &settingsSeen;
    ContaBaseDialogs *previousDialogs = SetContaBaseDialogs(&settings);
    window.GetNuovoAnnoAction()->trigger();
    SetContaBaseDialogs(previousDialogs);
    QVERIFY(settingsSeen);

    KivCartella *created = nullptr;
    // The triggered action returns nothing, so the new book is found as the open cash book that is
    // not the old one. This works as long as no other cash book is left open by an earlier test.
    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments()) {
        if (document != book.document && qobject_cast<ContCassa *>(document->GetAction()))
            created = document;
    }
    QVERIFY(created);
    QVERIFY(manager.windowOfDocument(created));
    auto *next = qobject_cast<ContCassa *>(created->GetAction());
    // One empty transaction row; the old books keep theirs.
    QCOMPARE(next->GetTabMovimenti()->GetRowCount(), 1);
    // A list with one empty text means one row without any cell, which is different from an empty
    // list, meaning no rows.
    QCOMPARE(RowTexts(next->GetTabMovimenti()), QStringList{QString()});
    QCOMPARE(RowTexts(cont->GetTabMovimenti()), transactionsBefore);
    // The full path is expected here, whereas taking over the openings from a chosen file in the
    // same directory stores the bare file name.
    QCOMPARE(next->GetDatiBaseConta().NomeFileAnnoPrecedente, QFileInfo(path).absoluteFilePath());
    QCOMPARE(created->GetDirectory(), book.document->GetDirectory());
    // Every account opens with its old closing balance and, with no transactions yet, closes
    // there too; categories start from nothing.
    for (const QString &id : accountIds) {
        const QString closing = IdCell(cont->GetTabConti(), id, CashAccounts::Balance);
        QCOMPARE(IdCell(next->GetTabConti(), id, CashAccounts::Opening), closing);
        QCOMPARE(IdCell(next->GetTabConti(), id, CashAccounts::Balance), closing);
    }
    for (const QString &id : categoryIds)
        QCOMPARE(IdCell(next->GetTabCategorie(), id, CashAccounts::Balance), QString());
    // A full recheck of the new books changes nothing.
    const QStringList newAccounts = RowTexts(next->GetTabConti());
    // The command has already calculated the new balances. If a recheck changed a cell, the book
    // would have been handed over with figures that do not follow from its own rows.
    next->RecheckAll();
    QCOMPARE(RowTexts(next->GetTabConti()), newAccounts);
    // Marked as unchanged so that closing its window gives no reason to ask about saving.
    created->SetModified(false);
    // The windows are closed while the manager is still registered and the book still held; the
    // registration goes after them.
    manager.closeAllSubWindows();
    RegisterWindowManager(nullptr);
    KDWindowMangager::ClearWindowClasses();
}

void TestKindWindows::doubleNewYearAllocatesThroughTheDialog()
{
    Holder book(DoubleKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    QMdiArea area;
    KDWindowMangager manager(&area);
    RegisterWindowManager(&manager);
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    DoppiaBaseWindow window(book.document);
    // With no function installed the command opens its real dialog, which is answered further
    // down. The other new-year test replaces the dialog and so does not touch its fields.
    SetCarryForwardDialog({});
    struct Settings final : ContaBaseDialogs
    {
        bool EditBasicSettings(ContBase &, DatiBaseCartella &, ContaDatiBase &,
                               QWidget *) override
        {
            return false;
        }
    } settings;
    ContaBaseDialogs *previousDialogs = SetContaBaseDialogs(&settings);
    ModalDialogs answers;
    answers.Run<DlgDoppiaRiportaSaldi>([](DlgDoppiaRiportaSaldi *dialog) {
        auto *account = dialog->findChild<QComboBox *>(QStringLiteral("accountToAllocate1Combobox"));
        // The entries show account and description together. The text has to match exactly,
        // because findText returns -1 otherwise and the box would be left without a selection. The
        // amount is not typed: the dialog proposes -500.00 by itself.
        account->setCurrentIndex(account->findText(QStringLiteral("2800 Equity")));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    KivCartella *created = window.CreaNuovoAnno();
    SetContaBaseDialogs(previousDialogs);
    QVERIFY(created);
    auto *next = qobject_cast<ContDoppia *>(created->GetAction());
    QVERIFY(next);
    // Profit 800.00 sales - 300.00 rent = 500.00, allocated to equity that closed at -1150.00.
    QCOMPARE(IdCell(next->GetTabConti(), QStringLiteral("2800"), Accounts::Opening),
             QStringLiteral("-1650.00"));
    QVERIFY(!next->Verifica_CiSonoSbilanci_Apertura());
    CD_RiportaSaldi_Parametri stored;
    // Read from the old book, not from the new one: the parameters stay with the year whose result
    // was allocated.
    QVERIFY(stored.LeggiDaDocumento(book.document, QStringLiteral("CONTA"),
                                    QStringLiteral("RIPORTASALDI")));
    QCOMPARE(stored.accountToAllocate1, QStringLiteral("2800"));
    QCOMPARE(stored.amountToAllocate1, QStringLiteral("-500.00"));
    QCOMPARE(stored.totalAmountToAllocate, QStringLiteral("-500.00"));
    created->SetModified(false);
    manager.closeAllSubWindows();
    RegisterWindowManager(nullptr);
    KDWindowMangager::ClearWindowClasses();
}

void TestKindWindows::doubleNewYearKeepsTheBooks_data()
{
    cashNewYearKeepsTheBooks_data();
}

void TestKindWindows::doubleNewYearKeepsTheBooks()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Holder book(DoubleKind);
    auto *cont = FillDoubleEntry(book.As<ContDoppia>());
    QVERIFY(cont);
    // More transactions between the chart's accounts, all balanced by construction.
    const QStringList ids = {"1000", "1010", "2000", "3000", "4000"};
    // Starts from the transactions of the chart and appends to them, so the known sale and rent
    // remain part of each random book.
    ListaRighe moves = cont->GetTabMovimenti()->GetRighe();
    const int count = random.bounded(3, 30);
    for (int i = 0; i < count; ++i) {
        const int debit = random.bounded(ids.size());
        // The credit account lies one to four places after the debit account, going round the list
        // of five, so the two are never the same. With debit 3 and a drawn 2 it is (3 + 1 + 2) % 5
        // = 1.
        const int credit = (debit + 1 + random.bounded(ids.size() - 1)) % ids.size();
        moves.AppendRiga(
            Row({{Transactions::Date, "20230301"},
                 {Transactions::AccountDebit, qPrintable(ids.at(debit))},
                 {Transactions::AccountCredit, qPrintable(ids.at(credit))},
                 {Transactions::Amount,
                  qPrintable(QString::number(random.bounded(1, 90000) / 100.0, 'f', 2))}}),
            true);
    }
    cont->GetTabMovimenti()->SetRighe(moves);
    cont->RecheckAll();
    // The random book has to be in order before the command, or an imbalance found in the new year
    // could come from the old one.
    QVERIFY(!cont->HasImbalances());
    QVERIFY(Save(book.document, m_dir.filePath(QStringLiteral("double%1.ac2").arg(seed))));

    QMdiArea area;
    KDWindowMangager manager(&area);
    RegisterWindowManager(&manager);
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    DoppiaBaseWindow window(book.document);
    QString result;
    SetCarryForwardDialog(
        [&](CD_RiportaSaldi_Parametri &params, const QString &shown, ContDoppia &, QWidget *) {
            result = shown;
            params.allocate = true;
            params.accountToAllocate1 = QStringLiteral("2800");
            params.amountToAllocate1 = shown;
            return true;
        });
    struct Settings final : ContaBaseDialogs
    {
        bool EditBasicSettings(ContBase &, DatiBaseCartella &, ContaDatiBase &,
                               QWidget *) override
        {
            return false;
        }
    } settings;
    ContaBaseDialogs *previousDialogs = SetContaBaseDialogs(&settings);
    KivCartella *created = window.CreaNuovoAnno();
    SetContaBaseDialogs(previousDialogs);
    QVERIFY(created);
    QVERIFY(manager.windowOfDocument(created));
    auto *next = qobject_cast<ContDoppia *>(created->GetAction());
    QVERIFY(next);
    // The dialog gets the result with the opposite sign, built here on the text itself: "500.00"
    // becomes "-500.00" and "-20.00" becomes "20.00". A random book may close with a profit or a
    // loss, so both directions are needed.
    QCOMPARE(result, cont->GetBalanceSheetResult().startsWith(QLatin1Char('-'))
                         ? cont->GetBalanceSheetResult().mid(1)
                         : QLatin1Char('-') + cont->GetBalanceSheetResult());
    CD_RiportaSaldi_Parametri stored;
    QVERIFY(stored.LeggiDaDocumento(book.document, QStringLiteral("CONTA"),
                                    QStringLiteral("RIPORTASALDI")));
    QCOMPARE(stored.totalAmountToAllocate, result);
    // The balance-sheet accounts other than the one taking the result open where they
    // closed; the new document's openings balance.
    for (const QString &id :
         {QStringLiteral("1000"), QStringLiteral("1010"), QStringLiteral("2000")}) {
        QCOMPARE(IdCell(next->GetTabConti(), id, Accounts::Opening).toDouble(),
                 IdCell(cont->GetTabConti(), id, Accounts::Balance).toDouble());
    }
    // Balance holds only if the whole result went to 2800: the balance-sheet accounts alone are
    // out by exactly that amount.
    QVERIFY(!next->Verifica_CiSonoSbilanci_Apertura());
    QVERIFY(!next->HasImbalances());
    created->SetModified(false);
    manager.closeAllSubWindows();
    RegisterWindowManager(nullptr);
    KDWindowMangager::ClearWindowClasses();
}

// Supplies main with the application object the windows need. It only has to see the class
// declaration, so the slots defined after this line run like the others.
QTEST_MAIN(TestKindWindows)

// The carry-forward dialog proposes the year's result as the first allocation amount the
// first time and while the user left the proposal as it was; an amount the user changed
// stays. Accepting without touching a field keeps what is shown.
void TestKindWindows::carryForwardDialogProposesTheResult_data()
{
    // The first amount is compared with the total of the last time. 100.00 against 100.00 means
    // that the proposal was not touched, so the new result -123.45 replaces it; 50.00 against
    // 100.00 was chosen by the user and stays.
    QTest::addColumn<QString>("amount1");
    QTest::addColumn<QString>("lastTotal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first allocation") << QString() << QString() << QStringLiteral("-123.45");
    QTest::newRow("proposal left as it was")
        << QStringLiteral("100.00") << QStringLiteral("100.00") << QStringLiteral("-123.45");
    QTest::newRow("amount the user chose")
        << QStringLiteral("50.00") << QStringLiteral("100.00") << QStringLiteral("50.00");
}

// The dialog is built and accepted without being shown, so no modal loop has to be answered. What
// it returns is what its fields held right after it was set up from the parameters.
void TestKindWindows::carryForwardDialogProposesTheResult()
{
    QFETCH(QString, amount1);
    QFETCH(QString, lastTotal);
    QFETCH(QString, expected);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    CD_RiportaSaldi_Parametri params;
    params.accountToAllocate1 = QStringLiteral("2000");
    params.amountToAllocate1 = amount1;
    // The second amount is there to show that the proposal touches the first one alone: 7.50 must
    // come back as given, and the third amount, not set, must stay empty.
    params.amountToAllocate2 = QStringLiteral("7.50");
    params.totalAmountToAllocate = lastTotal;
    DlgDoppiaRiportaSaldi dialog(params, QStringLiteral("-123.45"), book.logic);
    dialog.accept();
    // A reference into the dialog, good as long as the dialog exists, and read after accept so
    // that the values taken from the fields are seen.
    const CD_RiportaSaldi_Parametri &read = dialog.GetParametri();
    QCOMPARE(read.accountToAllocate1, QStringLiteral("2000"));
    QCOMPARE(read.amountToAllocate1, expected);
    QCOMPARE(read.amountToAllocate2, QStringLiteral("7.50"));
    QVERIFY(read.amountToAllocate3.isEmpty());
}

#include "tst_kindwindows.moc"
