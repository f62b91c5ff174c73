// The main window's file and window commands: the open dialog, opening an open file again,
// drag and drop, the favourites, saving all, the start page, the recent-files submenu and the
// new-file command with its dialogs and template catalogue.
#include "kiv70.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "dlgfileslist.h"
#include "dlgkivcartellaimpostazionibase.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtest.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "pr2app.h"
#include "scripteddialogs.h"
#include "shelltestdocument.h"
#include "winstartpage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// New-file dialogs that record the catalogue they were shown and answer as scripted.
class RecordingNewFileDialogs final : public KivCartMgr::NewFileDialogs
{
public:
    // Counts the call before it decides, so a refused choice is counted too and a test can tell
    // "asked and cancelled" from "not asked".
    bool ChooseNewFile(const ListaContCampo &templates, QString &templateFile,
                       IdApplicazione &kind, QLocale &locale) override
    {
        ++chooseCount;
        // Kept past the call, so that a test can look at the catalogue after the new-file command
        // has returned.
        seen = templates;
        if (!acceptChoice)
            return false;
        // An accepted choice names no template file and gives a fixed kind and the C locale, so
        // the outcome does not depend on the machine's language. On refusal the three output
        // arguments stay as the caller passed them.
        templateFile.clear();
        kind = IdApplicazione(100, 100, 100);
        locale = QLocale::c();
        return true;
    }
    // Writes two decimals into the parameters whether or not it then accepts; the caller learns of
    // a cancel from the return value alone.
    bool EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals) override
    {
        Q_UNUSED(hideDecimals)
        params.decimaliImporti = 2;
        return acceptParams;
    }

    // Both answers start as refusals. A test that wants a document must set both, while setting
    // this one alone plays a cancel in the second dialog.
    bool acceptChoice = false;
    bool acceptParams = false;
    int chooseCount = 0;
    ListaContCampo seen;
};

// Follows the order in which the windows were created, so the result also shows the order of
// opening. The start page does not appear here, as saveAllSkipsStartPage relies on. The pointers
// are borrowed and must not be used once the documents are closed.
QList<KivCartella *> DocumentsByWindow(kiv70 &window)
{
    QList<KivCartella *> documents;
    for (KivDataWindow *w : window.GetWindowManager()->allKivWindows(QMdiArea::CreationOrder))
        documents.append(w->GetCartella());
    return documents;
}

// Drops the folder, which differs from run to run because it is temporary, so that tests can
// compare with plain literals. Two files of the same name in different folders would look alike
// here.
QStringList FileNamesByWindow(kiv70 &window)
{
    QStringList names;
    for (KivCartella *document : DocumentsByWindow(window))
        names.append(QFileInfo(document->GetFileName()).fileName());
    return names;
}

// The caller owns the result and must keep it alive as long as the events built on it, since a
// drag or drop event just points to its data. The paths need not exist: dropDirectoryOpensNothing
// passes a missing one on purpose.
QMimeData *UrlsOf(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

} // namespace

// Drives a real main window through its actions, menus and events, with scripted answers in place
// of dialogs. The tests share no files or settings: init builds a new folder and new application
// globals for each, and cleanup takes the globals down again.
class TestMainFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openByDialog();
    void openAgainActivatesWindow();
    void dropOpensFilesInOrder();
    void dropDirectoryOpensNothing();
    void favoritesKeepOneEntry();
    void favoritesDialogList();
    void favoritesAddSeveralFiles();
    void saveAllSkipsStartPage();
    void recentFilesMenu();
    void startPageCreatedAnew();
    void newFileCancelled();
    void newFileCreatesDocument();
    void newFileReadsProgramTemplates();

private:
    std::unique_ptr<kiv70> NewWindow();
    QString WriteFile(const QString &name);

    // Replaced by init for each test, which removes the previous folder with its files. Cleanup
    // leaves it alone, so the folder is still there while the globals are being deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainFileCommands::initTestCase()
{
    KIV_TEST_INIT();
    // The tests close their main window at the end. With Qt's default, closing the last one would
    // ask the application to quit, although later tests still need to process events.
    QApplication::setQuitOnLastWindowClosed(false);
}

// The order matters: the globals must exist before ToolMgr is asked for anything, and the folder
// before the settings file is placed in it.
void TestMainFileCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The path lies in the folder just made, so favourites, recent files and the last folder used
    // start afresh in each test.
    settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    // Set after the defaults, so that loading them cannot undo it.
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
}

void TestMainFileCommands::cleanup()
{
    // The hook is set through a free function and would otherwise outlast the test that installed
    // it. Clearing it here also covers a test that left early on a failed check.
    SetFavoriteFilesDialogHook({});
    // After newFileReadsProgramTemplates this is a second call: that test deletes the globals
    // itself and its own program object is already gone by now.
    DeleteAppGlobals();
}

// The caller owns the window and holds it in a local variable, so it is destroyed before cleanup
// deletes the globals it works with. The window is initialised before it is shown.
std::unique_ptr<kiv70> TestMainFileCommands::NewWindow()
{
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->show();
    return window;
}

// Returns the full path, or an empty string when writing failed. The name may include a subfolder,
// as in "sub/two.ac2", for which the calling test makes the folder first. Writing relies on init
// having registered the double-entry type.
QString TestMainFileCommands::WriteFile(const QString &name)
{
    const QString path = m_dir->filePath(name);
    return shelltest::WriteDoubleEntryFile(path) ? path : QString();
}

void TestMainFileCommands::openByDialog()
{
    const QString file = WriteFile(QStringLiteral("chosen.ac2"));
    QVERIFY(!file.isEmpty());
    // A recognisable value that no step here would produce, so the checks below can tell a folder
    // left alone from one that was updated.
    ToolMgr::GetImpostazioni()->OpenFileLastDirectory = QStringLiteral("/nowhere/");
    const auto window = NewWindow();
    {
        // Each part has its own script in its own block, so the answers and recorded questions of
        // the cancelled run do not mix with those of the accepted one.
        ScriptedDialogs dialogs;
        dialogs.ExpectOpenFile(QString()); // cancelled
        window->GetOpenAction()->trigger();
        QCOMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 0);
        QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
        // The dialog starts in the last folder used.
        QCOMPARE(dialogs.Questions().first().detail, QStringLiteral("/nowhere/"));
        // Cancelling must leave the remembered folder as it was.
        QCOMPARE(ToolMgr::GetImpostazioni()->OpenFileLastDirectory, QStringLiteral("/nowhere/"));
    }
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectOpenFile(file);
        window->GetOpenAction()->trigger();
        QCOMPARE(FileNamesByWindow(*window), QStringList{"chosen.ac2"});
        // Compared in canonical form because the temporary path may contain symbolic links and the
        // stored folder may end in a slash; either would make equal folders differ as text.
        QCOMPARE(QDir(ToolMgr::GetImpostazioni()->OpenFileLastDirectory).canonicalPath(),
                 QDir(m_dir->path()).canonicalPath());
    }
    // QWidget::close returns false when the window refuses to close, so this also checks that
    // nothing holds it open.
    QVERIFY(window->close());
}

void TestMainFileCommands::openAgainActivatesWindow()
{
    const QString first = WriteFile(QStringLiteral("first.ac2"));
    const QString second = WriteFile(QStringLiteral("second.ac2"));
    const auto window = NewWindow();
    window->open(first);
    window->open(second);
    QCOMPARE(FileNamesByWindow(*window), (QStringList{"first.ac2", "second.ac2"}));
    // Establishes that the second file is current, so that finding the first one current further
    // down must come from opening it again.
    QCOMPARE(QFileInfo(window->GetWindowManager()->currentKivWindow()->GetCartella()->GetFileName())
                 .fileName(),
             QStringLiteral("second.ac2"));
    window->open(first);
    QCOMPARE(FileNamesByWindow(*window), (QStringList{"first.ac2", "second.ac2"}));
    // Counted apart from the windows: a second copy of the document loaded without a window would
    // not show in the list of names.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 2);
    QCOMPARE(QFileInfo(window->GetWindowManager()->currentKivWindow()->GetCartella()->GetFileName())
                 .fileName(),
             QStringLiteral("first.ac2"));
    QVERIFY(window->close());
}

void TestMainFileCommands::dropOpensFilesInOrder()
{
    // Names chosen against the alphabet, so that any sorting shows.
    const QStringList files{WriteFile(QStringLiteral("c.ac2")), WriteFile(QStringLiteral("a.ac2")),
                            WriteFile(QStringLiteral("b.ac2"))};
    const auto window = NewWindow();
    std::unique_ptr<QMimeData> data(UrlsOf(files));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    // The enter event has to come first, because Qt delivers a drop to the widget that accepted
    // the drag. sendEvent returns after handling, so events and data on the stack are still valid
    // while they are used.
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(FileNamesByWindow(*window), (QStringList{"c.ac2", "a.ac2", "b.ac2"}));
    QVERIFY(window->close());
}

void TestMainFileCommands::dropDirectoryOpensNothing()
{
    const auto window = NewWindow();
    // A drag over the window that carries a file makes the window the drop target, as the
    // pointer moving in does; the drop itself then carries only a folder and a missing name.
    const QString file = WriteFile(QStringLiteral("carried.ac2"));
    std::unique_ptr<QMimeData> carried(UrlsOf({file}));
    QDragEnterEvent carriedEnter(QPoint(10, 10), Qt::CopyAction, carried.get(), Qt::LeftButton,
                                 Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &carriedEnter);
    QVERIFY(carriedEnter.isAccepted());
    // The folder carries the document extension, so a test of the name alone would take it for a
    // file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.ac2")));
    std::unique_ptr<QMimeData> data(
        UrlsOf({m_dir->filePath(QStringLiteral("folder.ac2")),
                m_dir->filePath(QStringLiteral("missing.ac2"))}));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    // Cleared beforehand, so that the check below reads the window's answer and not the state the
    // event was created with.
    enter.ignore();
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(!enter.isAccepted());
    ScriptedDialogs dialogs; // nothing may be asked
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Cleared for the same reason, but here the expected answer is the opposite: the window takes
    // the drop even though it opens nothing from it.
    drop.ignore();
    QCoreApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    QVERIFY(window->close());
}

void TestMainFileCommands::favoritesKeepOneEntry()
{
    const QString file = WriteFile(QStringLiteral("fav.ac2"));
    const QString other = WriteFile(QStringLiteral("other.ac2"));
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    const auto window = NewWindow();
    window->open(file);
    // Taken from the document rather than from the path written above, because the document's own
    // spelling is what the action puts in the list.
    const QString name = window->GetWindowManager()->currentKivWindow()->GetCartella()->GetFileName();
    // Emitted by hand in place of opening the menu; the state of the add action is read after this
    // update.
    emit window->GetFavoriteFilesMenu()->aboutToShow();
    QVERIFY(window->GetAddToFavoritesAction()->isEnabled());
    window->GetAddToFavoritesAction()->trigger();
    // List 2 holds the favourites, as list 0 holds the recent files in recentFilesMenu. With
    // another file added in between, the second trigger must give two entries with the open file
    // first, not three.
    settings->AddFileToList(2, other);
    window->GetAddToFavoritesAction()->trigger();
    QStringList list = settings->GetFileList(2);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first(), name);
    // The same file written in other letters counts as the same entry.
    settings->SetFileList(2, {name.toUpper(), other});
    window->GetAddToFavoritesAction()->trigger();
    list = settings->GetFileList(2);
    QCOMPARE(list.size(), 2);
    // Letter case is left open: either the old upper-case spelling or the document's own may
    // remain.
    QCOMPARE(list.first().toLower(), name.toLower());
    QCOMPARE(list.at(1), QDir::fromNativeSeparators(other));
    // The menu lists them in order and opens the one chosen.
    emit window->GetFavoriteFilesMenu()->aboutToShow();
    const QList<QAction *> entries = window->GetFavoriteFilesMenu()->actions();
    QVERIFY(entries.size() >= 2);
    // The favourites stand at the head of the menu, so position 1 in the menu is position 1 in the
    // list, here the file that is not open yet.
    QCOMPARE(entries.at(1)->text(), list.at(1));
    entries.at(1)->trigger();
    QCOMPARE(FileNamesByWindow(*window), (QStringList{"fav.ac2", "other.ac2"}));
    QVERIFY(window->close());
}

void TestMainFileCommands::favoritesDialogList()
{
    const QString file = WriteFile(QStringLiteral("kept.ac2"));
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The first entry names a file that does not exist and is there to be removed by the hook; the
    // second is real, so that it can be opened later.
    settings->SetFileList(2, {QStringLiteral("/x/gone.ac2"), file});
    const auto window = NewWindow();
    // Cancelled, yet the edited list is kept.
    SetFavoriteFilesDialogHook([](QWidget *, QStringList &files, QString &selected) {
        files.removeFirst();
        selected.clear();
        return false;
    });
    window->manageFavoritesFiles();
    // The hook turned two entries into one and then returned false. The shorter list must be
    // stored all the same, and nothing may be opened.
    QCOMPARE(settings->GetFileList(2), QStringList{QDir::fromNativeSeparators(file)});
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    // Accepted with a file selected: it opens.
    SetFavoriteFilesDialogHook([](QWidget *, QStringList &files, QString &selected) {
        // Relies on the entry left by the first half; with an empty list, first() would not be
        // allowed.
        selected = files.first();
        return true;
    });
    window->manageFavoritesFiles();
    QCOMPARE(FileNamesByWindow(*window), QStringList{"kept.ac2"});
    QVERIFY(window->close());
}

void TestMainFileCommands::favoritesAddSeveralFiles()
{
    const QString first = WriteFile(QStringLiteral("one.ac2"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    const QString second = WriteFile(QStringLiteral("sub/two.ac2"));
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // Starts from an empty list, so that the comparison below can name its whole contents.
    settings->ClearFileList(2);
    const auto window = NewWindow();
    {
        // Both files chosen in one go: each is put first in turn, the last one chosen on top,
        // and the folder offered next time is that of the last one.
        ScriptedDialogs dialogs;
        dialogs.ExpectOpenFiles({first, second});
        window->addFileToFavorites();
    }
    // Adding one.ac2 gives [one]; adding two.ac2 in front gives [two, one], the reverse of the
    // order chosen.
    QCOMPARE(settings->GetFileList(2), (QStringList{second, first}));
    QCOMPARE(QDir(settings->OpenFileLastDirectory).canonicalPath(),
             QDir(m_dir->filePath(QStringLiteral("sub"))).canonicalPath());
    // Adding to the favourites must not open the files.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    QVERIFY(window->close());
}

void TestMainFileCommands::saveAllSkipsStartPage()
{
    const QString first = WriteFile(QStringLiteral("one.ac2"));
    const QString second = WriteFile(QStringLiteral("two.ac2"));
    const auto window = NewWindow();
    // The start page is opened among the documents as a window that has nothing to save, and save
    // all has to pass over it.
    window->showStartPageWindow();
    window->open(first);
    window->open(second);
    const QList<KivCartella *> documents = DocumentsByWindow(*window);
    QCOMPARE(documents.size(), 2);
    for (KivCartella *document : documents)
        document->SetModified(true);
    // Polled, because the action may be enabled some time after the documents were marked, once
    // pending events have run.
    QTRY_VERIFY(window->GetSaveAllAction()->isEnabled());
    ScriptedDialogs dialogs; // nothing may be asked
    window->GetSaveAllAction()->trigger();
    for (KivCartella *document : documents)
        QVERIFY(!document->IsModified());
    // Save all must leave the page in place, and with both documents clean the plain save action
    // must be off as well.
    QVERIFY(window->GetStartPage());
    QVERIFY(!window->GetSaveAction()->isEnabled());
    QVERIFY(window->close());
}

void TestMainFileCommands::recentFilesMenu()
{
    const QString file = WriteFile(QStringLiteral("recent.ac2"));
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // Filled before the window exists; the submenu is read after aboutToShow, which brings its
    // entries up to date.
    settings->SetFileList(0, {file});
    const auto window = NewWindow();
    emit window->GetRecentFilesMenu()->aboutToShow();
    QStringList texts;
    // Separators have no text to compare, so they are written as "-". One recent file then gives
    // three items: the file, the separator and the clear command.
    for (QAction *action : window->GetRecentFilesMenu()->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts, (QStringList{QDir::fromNativeSeparators(file), "-",
                                 "&Clear list recent files"}));
    // The actions are fetched from the menu again for each trigger instead of being kept, as
    // opening a file may change the entries. The file comes first and the clear command last.
    window->GetRecentFilesMenu()->actions().first()->trigger();
    QCOMPARE(FileNamesByWindow(*window), QStringList{"recent.ac2"});
    window->GetRecentFilesMenu()->actions().last()->trigger();
    QVERIFY(settings->GetFileList(0).isEmpty());
    // Switched off, the File menu has no such submenu.
    settings->RecentUsedFileList = false;
    // The File menu decides on its submenus when it is about to show, so the changed setting needs
    // this signal to take effect.
    emit window->GetFileMenu()->aboutToShow();
    QVERIFY(!window->GetFileMenu()->actions().contains(
        window->GetRecentFilesMenu()->menuAction()));
    // The favourites must still be there, which shows that the recent files alone were left out
    // and not the submenus as a whole.
    QVERIFY(window->GetFileMenu()->actions().contains(
        window->GetFavoriteFilesMenu()->menuAction()));
    QVERIFY(window->close());
}

void TestMainFileCommands::startPageCreatedAnew()
{
    const QString file = WriteFile(QStringLiteral("fromstart.ac2"));
    const auto window = NewWindow();
    // Passing true asks for a maximised page. The page brought up by the action further down must
    // be a normal window, so the two ways of opening are told apart.
    window->showStartPageWindow(true);
    // A QPointer turns null when the window is destroyed, which lets the test wait for the real
    // deletion and not just for the window to be hidden.
    QPointer<QMdiSubWindow> first = window->GetStartPage();
    QVERIFY(first);
    QVERIFY(first->isMaximized());
    auto *page = qobject_cast<WinStartPage *>(first->widget());
    QVERIFY(page);
    // The page's window entry is in the tool bar's windows menu and the window group; the
    // Window menu has the page once, as its own "Start page" command, which brings it up.
    QAction *entry = page->GetStartPageAction();
    QVERIFY(!window->GetWindowMenu()->actions().contains(entry));
    QVERIFY(entry->actionGroup());
    bool inWindowsMenu = false;
    // The widgets an action has been added to show where it appears; one QMenu among them is
    // enough, as the Window menu was ruled out above.
    for (QWidget *widget : entry->associatedWidgets())
        inWindowsMenu = inWindowsMenu || qobject_cast<QMenu *>(widget);
    QVERIFY(inWindowsMenu);
    QVERIFY(first->close());
    // Closing deletes the window later, through the event loop, so this has to poll. The page
    // object goes with it, which is why page is fetched again from the second window.
    QTRY_VERIFY(!first);
    QVERIFY(!window->GetStartPage());
    window->GetStartPageAction()->trigger();
    QMdiSubWindow *second = window->GetStartPage();
    QVERIFY(second);
    QVERIFY(!second->isMaximized());
    QCOMPARE(window->GetMdiArea()->activeSubWindow(), second);
    QCOMPARE(second->palette().color(QPalette::Window), QColor(Qt::white));
    // The page's requests reach the main window.
    page = qobject_cast<WinStartPage *>(second->widget());
    QVERIFY(page);
    // Emitting the signal from here stands in for a click on the page and tests the connection to
    // the main window.
    emit page->openExistingFile(file);
    QCOMPARE(FileNamesByWindow(*window), QStringList{"fromstart.ac2"});
    QVERIFY(window->close());
}

void TestMainFileCommands::newFileCancelled()
{
    RecordingNewFileDialogs dialogs;
    // The manager gets a pointer to a local object. It is declared before the window, so it
    // outlives it, and it is taken out again at the end of the test.
    ToolMgr::GetCartMgr()->SetNewFileDialogs(&dialogs);
    const auto window = NewWindow();
    window->GetNewAction()->trigger();
    QCOMPARE(dialogs.chooseCount, 1);
    // The outline dialog cancelled after the kind was chosen also creates nothing.
    dialogs.acceptChoice = true;
    // Now the first dialog accepts while acceptParams is still false, so the command stops one
    // step later than before. The count of 2 shows that the choice was asked again.
    window->GetNewAction()->trigger();
    QCOMPARE(dialogs.chooseCount, 2);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    QCOMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 0);
    QVERIFY(window->close());
    ToolMgr::GetCartMgr()->SetNewFileDialogs(nullptr);
}

void TestMainFileCommands::newFileCreatesDocument()
{
    RecordingNewFileDialogs dialogs;
    dialogs.acceptChoice = true;
    dialogs.acceptParams = true;
    ToolMgr::GetCartMgr()->SetNewFileDialogs(&dialogs);
    const auto window = NewWindow();
    // The new document's properties dialog opens at once, on the new document; cancelled.
    KivCartella *edited = nullptr;
    // The runner writes to a local variable by reference, so it must not stay installed beyond
    // this test. SetRunner hands back the former one, which is restored straight after the
    // command.
    const auto previous = DlgKivCartellaImpostazioniBase::SetRunner(
        [&edited](DatiBaseCartella &, KivCartella *cartella, QWidget *) {
            edited = cartella;
            return false;
        });
    window->GetNewAction()->trigger();
    DlgKivCartellaImpostazioniBase::SetRunner(previous);
    // Still null if the properties dialog was not run at all.
    QVERIFY(edited);
    QCOMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 1);
    const auto documents = ToolMgr::GetCartMgr()->GetDocuments();
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents.first(), edited);
    // The window holds the only reference: creation's went back.
    QCOMPARE(documents.first()->GetRefCount(), 1);
    // Marked unmodified so that closing has no changes to ask about.
    documents.first()->SetModified(false);
    QVERIFY(window->close());
    ToolMgr::GetCartMgr()->SetNewFileDialogs(nullptr);
}

void TestMainFileCommands::newFileReadsProgramTemplates()
{
    // The program object installs the new-file dialogs and the templates folder beside the
    // program; this test stands in that folder with a catalogue of one template.
    DeleteAppGlobals();
    // Asked before the program object exists. The path ends with a separator, since file names are
    // appended to it directly below.
    const QString folder = Pr2App::GetDirectory(Pr2App::DirExamples);
    // The folder is deleted with all its contents at the end, so the test refuses to run on one
    // that was already there.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QDir().mkpath(folder));
    // Removes the folder in its destructor, so that it also goes when a failed check returns
    // early. Declared before the program object, it is destroyed after it, and the folder lasts as
    // long as the program.
    struct RemoveFolder
    {
        QString path;
        ~RemoveFolder() { QDir(path).removeRecursively(); }
    } remove{folder};
    {
        // The block closes the file, and so writes it out, before the program object is created
        // and the catalogue is read.
        QFile cfg(folder + QStringLiteral("test.cfg"));
        QVERIFY(cfg.open(QIODevice::WriteOnly | QIODevice::Text));
        cfg.write("; templates of the test\n"
                  "100,100,,Sample double entry,sample.ac2,CH\n");
    }
    Pr2App application;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(manager);
    QVERIFY(manager->GetNewFileDialogs());
    QCOMPARE(manager->GetExamplesDirectory(), folder);
    // What init set up went with the deleted globals, so the settings file and the document type
    // are set again on the new ones.
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    RegisterContDoppia();
    RecordingNewFileDialogs dialogs;
    // The program's own dialogs are kept to be put back before the recording ones, which are
    // local, go out of scope.
    KivCartMgr::NewFileDialogs *installed = manager->SetNewFileDialogs(&dialogs);
    {
        const auto window = NewWindow();
        window->newFile();
        QCOMPARE(dialogs.chooseCount, 1);
        // Two lines were written to the catalogue but one row arrives: the line starting with a
        // semicolon does not count as a template.
        QCOMPARE(dialogs.seen.GetCount(), 1);
        // Fields sit one place further on than in the catalogue line: counted from 0, the title is
        // item 3 there and field 4 here, and the file name moves from 4 to 5.
        QCOMPARE(dialogs.seen.At(0)[4], QStringLiteral("Sample double entry"));
        // The catalogue gives a bare file name; the row must hold it with the templates folder in
        // front.
        QCOMPARE(dialogs.seen.At(0)[5], folder + QStringLiteral("sample.ac2"));
        QVERIFY(window->close());
    }
    manager->SetNewFileDialogs(installed);
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMainFileCommands)
#include "tst_mainfilecommands.moc"
