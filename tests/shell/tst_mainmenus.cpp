// The main window's actions and menus: the menu bar with and without a document, the File
// menu's entries and their enabling, undo captions, the actions disabled during a long
// operation, renaming on a language change and the two add-row keys.
#include "kiv70.h"

#include "appglobals.h"
#include "apptext.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "shelltestdocument.h"
#include "tabdatiview.h"
#include "waittool.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace {

// Marks every text of the main window's context, so that a test sees which texts were set
// again after the language changed.
class MarkingTranslator : public QTranslator
{
public:
    // A null string means "no translation", so Qt falls back to the source text for other
    // contexts. In the context "kiv70" the text "&File" becomes "X:&File".
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "kiv70") != 0)
            return QString();
        return QLatin1String("X:") + QString::fromUtf8(sourceText);
    }
    // No translation file is loaded, so the base class would report an empty translator.
    // installTranslator() refuses such a one with false and announces no language change.
    bool isEmpty() const override { return false; }
};

// The entries of a menu as shown: action texts, submenu titles, separators as "-".
QStringList Entries(QMenu *menu)
{
    // Slots that fill or adjust a menu on opening run here, as if the user had opened it. Reading
    // the actions without this signal could give an outdated list.
    emit menu->aboutToShow();
    QStringList entries;
    for (QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}

// Takes every action the bar holds, in order and with ampersands, without asking whether it is
// visible. A menu that is merely hidden would therefore still be listed.
QStringList BarTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *action : bar->actions())
        titles.append(action->text());
    return titles;
}

} // namespace

class TestMainMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noDocument();
    void noDocument_data();
    void startPageEnablesClose();
    void documentMenus();
    void undoCaption();
    void longOperationDisablesIdleActions();
    void languageChangeRenamesActions();
    void addRowKeys_data();
    void addRowKeys();
    void mainWindowFocusKeys();

private:
    std::unique_ptr<kiv70> NewWindow();
    // Returns the window that is current after opening, or null if the test file could not be
    // written. Callers check the pointer before they use it.
    KivDataWindow *OpenDocument(kiv70 &window);

    // One directory for all tests of the class, so the document written by the first test that
    // needs it is used again by the later ones.
    QTemporaryDir m_dir;
};

void TestMainMenus::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // Each test closes its main window at the end, which must not make the application quit before
    // the remaining tests have run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMainMenus::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    // The settings file has the same path in every test, so the defaults are set again each time.
    // A value changed by one test, such as RecentUsedFileList, does not reach the next.
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
    // The window classes are cleared before registering, so that each test starts with exactly the
    // one registered here. Both registrations must be done before a document is opened.
    KDWindowMangager::ClearWindowClasses();
    ContaBaseWindow::Register();
}

void TestMainMenus::cleanup()
{
    KDWindowMangager::ClearWindowClasses();
    DeleteAppGlobals();
}

std::unique_ptr<kiv70> TestMainMenus::NewWindow()
{
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->show();
    return window;
}

KivDataWindow *TestMainMenus::OpenDocument(kiv70 &window)
{
    const QString file = m_dir.filePath(QStringLiteral("menus.ac2"));
    // The file is written only once. The tests clear the modified flag before closing instead of
    // saving, so the file keeps its first content for whichever test comes next.
    if (!QFile::exists(file) && !shelltest::WriteDoubleEntryFile(file))
        return nullptr;
    window.open(file);
    KivDataWindow *current = window.GetWindowManager()->currentKivWindow();
    return current;
}

void TestMainMenus::noDocument_data()
{
    QTest::addColumn<bool>("recentList");
    QTest::addColumn<QStringList>("fileMenu");
    // The two rows differ in a single entry, "Recent files". The separators and the favourites
    // stay in both.
    QTest::newRow("recent list on")
        << true
        << QStringList{"&New...",      "&Open...", "&Close", "Close a&ll",        "-",
                       "&Save",        "Save &as...", "Sa&ve all", "-",          "Recent files",
                       "Favori&te files", "-",     "E&xit"};
    QTest::newRow("recent list off")
        << false
        << QStringList{"&New...", "&Open...",    "&Close",    "Close a&ll",      "-",
                       "&Save",   "Save &as...", "Sa&ve all", "-", "Favori&te files", "-",
                       "E&xit"};
}

void TestMainMenus::noDocument()
{
    QFETCH(bool, recentList);
    QFETCH(QStringList, fileMenu);
    // Set before the window is created, so that the menu is built with the value under test.
    ToolMgr::GetImpostazioni()->RecentUsedFileList = recentList;
    const auto window = NewWindow();
    QCOMPARE(BarTitles(window->menuBar()),
             (QStringList{"&File", "&Tools", "JavaScripts", "&Window", "&Help"}));
    QStringList entries = Entries(window->GetFileMenu());
    // Separators that collapse on screen are no entries the user sees.
    entries.removeDuplicates();
    // The expected list is reduced in the same way. Only the first "-" survives, so the 13 entries
    // of the first row become 11 and the 12 of the second become 10; the places of the later
    // separators are not compared.
    fileMenu.removeDuplicates();
    QCOMPARE(entries, fileMenu);
    // With no document open there is nothing to save or close, so these five must be off, while
    // New and Open stay usable.
    for (QAction *action : {window->GetSaveAction(), window->GetSaveAsAction(),
                            window->GetSaveAllAction(), window->GetCloseAction(),
                            window->GetCloseAllAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window->GetNewAction()->isEnabled());
    QVERIFY(window->GetOpenAction()->isEnabled());
    // On macOS Qt moves an action with this role into the application menu, whatever its caption
    // is.
    QCOMPARE(window->GetExitAction()->menuRole(), QAction::QuitRole);
    QCOMPARE(window->GetNewAction()->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(window->GetSaveAction()->shortcut(), QKeySequence(QKeySequence::Save));
    // The Tools menu holds only the program options without a document.
    QCOMPARE(Entries(window->GetToolsMenu()), QStringList{"&Program options..."});
    QVERIFY(window->close());
}

void TestMainMenus::startPageEnablesClose()
{
    const auto window = NewWindow();
    window->showStartPageWindow();
    // The start page counts as something to close although it is no document, so both close
    // commands are on while "Save all" stays off.
    QVERIFY(window->GetCloseAction()->isEnabled());
    QVERIFY(window->GetCloseAllAction()->isEnabled());
    QVERIFY(!window->GetSaveAllAction()->isEnabled());
    window->GetCloseAction()->trigger();
    // The page may go away only after control returns to the event loop, so its absence is polled.
    // The close commands are checked after that, when nothing is left to close.
    QTRY_VERIFY(!window->GetStartPage());
    QVERIFY(!window->GetCloseAction()->isEnabled());
    QVERIFY(!window->GetCloseAllAction()->isEnabled());
    QVERIFY(window->close());
}

void TestMainMenus::documentMenus()
{
    const auto window = NewWindow();
    KivDataWindow *document = OpenDocument(*window);
    QVERIFY(document);
    // An open document adds five titles to the five of the empty window: Edit, Data, Format and
    // the two account menus, each at a fixed place.
    QCOMPARE(BarTitles(window->menuBar()),
             (QStringList{"&File", "&Edit", "&Data", "F&ormat", "&Tools", "Account&1",
                          "Account&2", "JavaScripts", "&Window", "&Help"}));
    const QStringList file = Entries(window->GetFileMenu());
    // For the File menu only three document entries are looked up; the Tools menu below is
    // compared as a whole, separators included.
    QVERIFY(file.contains("&File and accounting properties..."));
    QVERIFY(file.contains("Print previe&w..."));
    QVERIFY(file.contains("Send file via &Email..."));
    QCOMPARE(Entries(window->GetToolsMenu()),
             (QStringList{"File &info", "-", "Add ne&w functionalities...",
                          "&Create file copy...", "C&onvert to new file...", "-",
                          "Merge &file...", "-", "&Program options..."}));
    // Unmodified: nothing to save, but a save under another name is offered.
    QVERIFY(!document->GetCartella()->IsModified());
    QVERIFY(!window->GetSaveAction()->isEnabled());
    QVERIFY(window->GetSaveAsAction()->isEnabled());
    QVERIFY(window->GetSaveAllAction()->isEnabled());
    document->GetCartella()->SetModified(true);
    // The action follows the document's state with a possible delay, so the test waits for it
    // instead of reading it once.
    QTRY_VERIFY(window->GetSaveAction()->isEnabled());
    // The window's own entry stands in the Window menu.
    QVERIFY(window->GetWindowMenu()->actions().contains(document->GetWindowAction()));
    // A document still marked as modified could raise a question about saving, which nobody would
    // answer here.
    document->GetCartella()->SetModified(false);
    QVERIFY(window->close());
    // The main window object still exists after close(), so its bar can be read: the document's
    // menus must be gone again.
    QCOMPARE(BarTitles(window->menuBar()),
             (QStringList{"&File", "&Tools", "JavaScripts", "&Window", "&Help"}));
}

void TestMainMenus::undoCaption()
{
    const auto window = NewWindow();
    KivDataWindow *document = OpenDocument(*window);
    QVERIFY(document);
    // The caption is checked twice, against the program's text table and against the literal, so a
    // changed table entry shows up as well.
    QCOMPARE(window->GetUndoAction()->text(), AppText(AppText::UNDO_NIENTE).GetText());
    QCOMPARE(window->GetUndoAction()->text(), QStringLiteral("No undo"));
    QVERIFY(!window->GetUndoAction()->isEnabled());
    QCOMPARE(window->GetRedoAction()->text(), QStringLiteral("No redo"));
    // Adding a row gives the document its first step to undo.
    window->GetAddRowAction()->trigger();
    QString caption;
    // The document fills in the caption by reference. It is the reference value that the menu
    // action has to take over.
    QVERIFY(document->UndoEnabled(caption));
    QVERIFY(!caption.isEmpty());
    QTRY_COMPARE(window->GetUndoAction()->text(), caption);
    QVERIFY(window->GetUndoAction()->isEnabled());
    // Undone, the step moves to redo.
    window->GetUndoAction()->trigger();
    QTRY_COMPARE(window->GetUndoAction()->text(), QStringLiteral("No undo"));
    QVERIFY(window->GetRedoAction()->isEnabled());
    // Only a difference from the empty caption is required, since the wording of the redo step is
    // not fixed by this test.
    QVERIFY(window->GetRedoAction()->text() != QStringLiteral("No redo"));
    document->GetCartella()->SetModified(false);
    QVERIFY(window->close());
}

void TestMainMenus::longOperationDisablesIdleActions()
{
    const auto window = NewWindow();
    KivDataWindow *document = OpenDocument(*window);
    QVERIFY(document);
    // The list is taken once, before the operation starts, so the same actions are followed
    // through all three phases: on, off and on again.
    const QList<QAction *> idle = window->GetIdleDocumentActions();
    // Guards the loops below, which would pass without checking anything if the list were empty.
    QVERIFY(idle.size() > 20);
    for (QAction *action : idle)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window->GetSaveAsAction()->isEnabled());
    QVERIFY(window->GetBoldAction()->isEnabled());
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    // From here until End() the program counts as busy. No event loop is run in between, so the
    // actions must change state within the calls themselves.
    tool->Start(QStringLiteral("long work"), 0);
    for (QAction *action : idle)
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!window->GetSaveAsAction()->isEnabled());
    QVERIFY(!window->GetSaveAllAction()->isEnabled());
    QVERIFY(!window->GetBoldAction()->isEnabled());
    // Commands that need no document stay.
    QVERIFY(window->GetNewAction()->isEnabled());
    QVERIFY(window->GetOpenAction()->isEnabled());
    tool->End();
    // Every action has to come back, which shows that the end of the operation restores what its
    // start took away.
    for (QAction *action : idle)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window->GetSaveAsAction()->isEnabled());
    QVERIFY(window->close());
}

void TestMainMenus::languageChangeRenamesActions()
{
    const auto window = NewWindow();
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The language change reaches the windows as a posted event, so the new texts are there only
    // after the events have been processed.
    QCoreApplication::processEvents();
    // "JavaScripts" is expected without the mark, unlike the other four titles.
    QCOMPARE(BarTitles(window->menuBar()),
             (QStringList{"X:&File", "X:&Tools", "JavaScripts", "X:&Window", "X:&Help"}));
    QCOMPARE(window->GetNewAction()->text(), QStringLiteral("X:&New..."));
    QCOMPARE(window->GetStartPageAction()->text(), QStringLiteral("X:&Start page"));
    QCOMPARE(window->GetExitAction()->text(), QStringLiteral("X:E&xit"));
    for (QMenu *menu : {window->GetWindowMenu(), window->GetHelpMenu(), window->GetToolsMenu()}) {
        for (QAction *action : menu->actions()) {
            // Separators carry no caption that could be marked, so they are left out.
            if (!action->isSeparator())
                QVERIFY2(action->text().startsWith(QLatin1String("X:")),
                         qPrintable(action->text()));
        }
    }
    // Removing the translator announces a language change too, and the original captions must
    // return. This also takes the local object out of the application before it is destroyed.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCoreApplication::processEvents();
    QCOMPARE(window->GetNewAction()->text(), QStringLiteral("&New..."));
    QVERIFY(window->close());
}

void TestMainMenus::addRowKeys_data()
{
    QTest::addColumn<int>("key");
    // Qt has separate key codes for the Enter key of the number pad and the Return key of the main
    // block, so each needs its own row.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter);
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return);
}

void TestMainMenus::addRowKeys()
{
    QFETCH(int, key);
    const auto window = NewWindow();
    KivDataWindow *document = OpenDocument(*window);
    QVERIFY(document);
    TabDatiView *view = document->currentTabDatiView();
    QVERIFY(view);
    KDTabDati *table = document->currentDataUnit();
    QVERIFY(table);
    const int before = table->GetRowCount();
    KivTableView *tableView = view->tableView();
    window->activateWindow();
    // The key is pressed in the table, where the user types, so a cell view that swallowed the key
    // would be noticed.
    tableView->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(tableView, Qt::Key(key), Qt::ControlModifier);
    // Exactly one row more: if the shortcut and the view both handled the same key press, the
    // count would be two higher.
    QCOMPARE(table->GetRowCount(), before + 1);
    document->GetCartella()->SetModified(false);
    QVERIFY(window->close());
}

// "Close" and "Previous window" answer their keys while the main window itself has the focus.
void TestMainMenus::mainWindowFocusKeys()
{
    const auto window = NewWindow();
    window->showStartPageWindow();
    QVERIFY(window->GetStartPage());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Puts the focus on the main window itself, not on a child. The keys must work from there too,
    // which is the point of this test.
    window->setFocus();
    QVERIFY(window->hasFocus());
    // The shortcut is read from the action, so the test presses whatever key the platform assigns
    // to closing.
    QTest::keySequence(window.get(), window->GetCloseAction()->shortcut());
    QTRY_VERIFY(!window->GetStartPage());

    KivDataWindow *first = OpenDocument(*window);
    QVERIFY(first);
    window->newWindows();
    KDWindowMangager *manager = window->GetWindowManager();
    KivDataWindow *second = manager->currentKivWindow();
    // The new window must have become the current one; otherwise the step back to the first window
    // below would prove nothing.
    QVERIFY(second && second != first);
    window->setFocus();
    QVERIFY(window->hasFocus());
    QTest::keySequence(window.get(), QKeySequence(QKeySequence::PreviousChild));
    QTRY_COMPARE(manager->currentKivWindow(), first);
    first->GetCartella()->SetModified(false);
    QVERIFY(window->close());
}

QTEST_MAIN(TestMainMenus)
#include "tst_mainmenus.moc"
