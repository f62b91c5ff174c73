// Under a real X server: the program's main window with its File menu open, a double-entry
// document opened through the file dialog and shown in a dark palette, and a cash book named
// on the command line shown in its own window with that window's menus in the bar. The
// pictures go to KIV_SCREENSHOT_DIR when it is set.
#include "pr2app.h"

#include "appglobals.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtest.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "shelltestdocument.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

// Tells a drawn picture from an empty one by comparing every third pixel, across and down, with
// the top left one. One different sample is enough; a null image or a single colour counts as
// empty.
bool HasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

QStringList BarTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *action : bar->actions())
        titles.append(action->text());
    return titles;
}

// Runs the program object's run step with check called once its event loop runs.
int RunWith(Pr2App &application, const std::function<void(kiv70 *)> &check)
{
    // Quitting is tied to the signal by the connection below instead of Qt's own setting. That
    // connection is cut after the run, so a second run in the same process does not add to it.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    std::function<void()> inspect;
    // The function captures itself by reference in order to post itself again. This works because
    // the variable lives until Run() has returned.
    inspect = [&inspect, check]() {
        // Start-up code may process events before the main loop runs, and the timer can fire then.
        // At level 0 the check is put off to the next round; at level 1 or more a loop is running
        // and the check can start.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, inspect);
            return;
        }
        kiv70 *window = GetMainWindow();
        // A failed QVERIFY inside the check leaves only the check. The window is still closed
        // afterwards, so the loop ends and the test does not hang.
        check(window);
        if (window && window->isVisible())
            window->close();
    };
    QTimer::singleShot(0, qApp, inspect);
    // A limit of two minutes: if the window never closes, the loop ends with 99, and the callers'
    // comparison with 0 fails.
    QTimer::singleShot(120000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    return result;
}

} // namespace

class TestMainWindowXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fileMenuAndDarkPalette();
    void cashBookFromCommandLine();

private:
    void Screenshot(QWidget *window, const QString &name);

    QTemporaryDir m_dir;
    // The palette as it was at the start. One test changes it for the whole application, and
    // cleanup() sets it back even when that test fails halfway.
    QPalette m_palette;
};

void TestMainWindowXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    m_palette = QApplication::palette();
    // The program looks for its translations beside itself.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
        // Checks the result and not the copying: a file left from an earlier run makes the copy
        // fail, yet serves just as well.
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }
}

void TestMainWindowXvfb::cleanup()
{
    QApplication::setPalette(m_palette);
    KDWindowMangager::ClearWindowClasses();
}

void TestMainWindowXvfb::Screenshot(QWidget *window, const QString &name)
{
    QImage shot;
    // The comma expression takes a new picture at each attempt and then tests it, until something
    // has been drawn. Window 0 stands for the whole screen, so an open popup menu is in the
    // picture as well.
    QTRY_VERIFY2((shot = window->screen()->grabWindow(0).toImage(), HasContent(shot)),
                 "the screen holds nothing");
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    // Without the variable nothing is written, but the check that the screen shows something has
    // already been made.
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shot.save(QDir(folder).filePath(name), "PNG"));
    }
}

void TestMainWindowXvfb::fileMenuAndDarkPalette()
{
    // Declared before the application object and so destroyed after it: questions asked while the
    // program shuts down still meet the scripted dialogs.
    ScriptedDialogs dialogs;
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings1.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    ContaBaseWindow::Register();
    const QString file = m_dir.filePath(QStringLiteral("double.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork")});
    // The answer for the file dialog is laid down before the run, because the dialog appears in
    // the middle of the check, when "Open" is triggered.
    dialogs.ExpectOpenFile(file);

    // Set as the last step of the check. A failed macro inside the lambda returns early, so a flag
    // still false shows that the check did not get to its end.
    bool inspected = false;
    const int result = RunWith(application, [&](kiv70 *window) {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(BarTitles(window->menuBar()),
                 (QStringList{"&File", "&Tools", "JavaScripts", "&Window", "&Help"}));
        QMenu *file = window->GetFileMenu();
        // popup() returns at once, unlike exec(), so the test can go on and take the picture while
        // the menu is open. The position is the lower left corner of the bar in screen
        // coordinates.
        file->popup(window->mapToGlobal(window->menuBar()->geometry().bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QVERIFY(file->actions().contains(window->GetOpenAction()));
        Screenshot(window, QStringLiteral("main-window-file-menu.png"));
        file->hide();

        window->GetOpenAction()->trigger();
        // Read directly after the trigger without waiting: the file must be open and its window
        // current when the command returns.
        KivDataWindow *document = window->GetWindowManager()->currentKivWindow();
        QVERIFY(document);
        QCOMPARE(QFileInfo(document->GetCartella()->GetFileName()).fileName(),
                 QStringLiteral("double.ac2"));
        QVERIFY(BarTitles(window->menuBar()).contains(QStringLiteral("Account&1")));

        // Starts from the current palette and replaces six roles, so the others keep their values.
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Window, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Button, QColor(45, 45, 45));
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
        // darker(200) halves the brightness: #DCE6FA, which is 220, 230, 250, becomes about 110,
        // 115, 125. name() writes the colour in lower case, and the search is case-sensitive, so
        // the style sheet must do the same.
        QVERIFY(window->styleSheet().contains(QColor("#DCE6FA").darker(200).name()));
        QVERIFY(document->GetTabWidget()->styleSheet().contains(
            QColor("#DCE6FA").darker(200).name()));
        // Gives the windows time to repaint in the new colours. The content check alone would also
        // accept a picture with the old ones.
        QTest::qWait(200);
        Screenshot(window, QStringLiteral("main-window-dark.png"));
        inspected = true;
    });
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
}

void TestMainWindowXvfb::cashBookFromCommandLine()
{
    ScriptedDialogs dialogs;
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings2.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    // The cash book type is registered before the document is created below, and the same
    // registration serves the program when it opens the file.
    RegisterContCassa();
    KDWindowMangager::ClearWindowClasses();
    ContaBaseWindow::Register();
    const QString file = m_dir.filePath(QStringLiteral("cash.ac2"));
    {
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        QVERIFY(document);
        // Confirms that the three numbers given to IdApplicazione really select the cash book, so
        // a wrong identifier is noticed here and not only during the run.
        QVERIFY(qobject_cast<ContCassa *>(document->GetAction()));
        const bool saved = FileCartella::SaveAs(*document, file, false, false);
        // The document is released before the result of saving is checked, so a failed save does
        // not leave it behind. The run then has to load the book from the file.
        ToolMgr::GetCartMgr()->Release(document, false);
        QVERIFY(saved);
    }
    // The file name follows the option as a separate argument, as it would on a real command line.
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});
    bool inspected = false;
    const int result = RunWith(application, [&](kiv70 *window) {
        QVERIFY(window);
        // Nothing is opened in this check: the document must already be there when the event loop
        // starts.
        KivDataWindow *document = window->GetWindowManager()->currentKivWindow();
        QVERIFY(qobject_cast<ContaBaseWindow *>(document));
        QCOMPARE(QFileInfo(document->GetCartella()->GetFileName()).fileName(),
                 QStringLiteral("cash.ac2"));
        const QStringList titles = BarTitles(window->menuBar());
        // Only the two ends of the bar and the account menus are fixed here, so menus added
        // between them do not break the test.
        QCOMPARE(titles.first(), QStringLiteral("&File"));
        QVERIFY(titles.contains(QStringLiteral("Account&1")));
        QVERIFY(titles.contains(QStringLiteral("Account&2")));
        QCOMPARE(titles.last(), QStringLiteral("&Help"));
        inspected = true;
    });
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestMainWindowXvfb)
#include "tst_mainwindow_xvfb.moc"
