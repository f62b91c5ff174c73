// The JavaScripts menu in the whole program on a real display: with the small book open, the
// user runs a script file through "Execute JavaScript..."; the script opens the book itself,
// answers three balances, and the file the user names holds exactly that text. The book is
// given back when the script ends, and the menu remembers the script.
#include "pr2app.h"

#include "../kivapp/doppiaba/journalfixture.h"

#include "appglobals.h"
#include "filecartella.h"
#include "filterlibrary.h"
#include "impostazionibase.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "menufiltri.h"
#include "scripteddialogs.h"
#include "scriptobjectfactory.h"
#include "scriptui.h"
#include "userdialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

using namespace journaltest;

// A file that cannot be opened gives a text of its own, so a failed comparison tells a missing
// file from an empty one.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Tells a drawn image from a blank one: true as soon as a sampled pixel differs from the top left
// one. Every second pixel in both directions is read, so a 4 by 4 image is judged by (0,0), (2,0),
// (0,2) and (2,2).
bool HasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestScriptsMenuXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void executeJavaScript();
};

// Prepares the book, the script and the scripted answers, then lets application.Run() take over.
// The steps lambda works inside that event loop and leaves its findings in local variables, which
// are checked after Run() has returned.
void TestScriptsMenuXvfb::executeJavaScript()
{
    // The program's translations beside the test, as the build puts them beside the program;
    // another program test may stage the same files at the same time: files in place stay.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target);
        // QFile::copy does not overwrite and returns false when the target exists, so its result
        // is ignored and only the presence of the file counts.
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedDialogs dialogs;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(dir.filePath("settings.ini"));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();
    ScriptObjects::UiObjectFactory factory;
    ScriptObjectFactory *previousFactory = kiv::SetScriptObjectFactory(&factory);

    // The small book: openings 1000 500.00 and 1020 1000.00; five transactions.
    //   1000: 500 + 200 - 50 - 30 + 30 - 100 = 550.00
    //   1020: 1000 + 100 = 1100.00
    //   1090: 30 - 30 = 0, shown as nothing
    const QString book = dir.filePath("small.ac2");
    {
        // The block ends the life of this JournalFile before the program opens the saved book.
        JournalFile file{Params()};
        file.Logic()->DatiBaseConta().DataInizio = "20140101";
        file.Logic()->DatiBaseConta().DataFine = "20141231";
        const int opening = kiv::col::Accounts::Opening;
        file.SetAccounts({Account("1000", "Cash", {{opening, "500.00"}}),
                          Account("1020", "Bank", {{opening, "1000.00"}}),
                          Account("1090", "Transfers", {}), Account("3000", "Sales", {}),
                          Account("4000", "Costs", {})});
        // The account named first gains the amount and the second loses it: the second transaction
        // adds 50.00 to 4000 and takes it from 1000.
        file.SetTransactions({Transaction("20140110", "1000", "3000", "200.00"),
                              Transaction("20140215", "4000", "1000", "50.00"),
                              Transaction("20140301", "1090", "1000", "30.00"),
                              Transaction("20140302", "1000", "1090", "30.00"),
                              Transaction("20140420", "1020", "1000", "100.00")});
        QVERIFY(FileCartella::SaveAs(*file.document, book, false, false));
    }
    const QString script = dir.filePath("balances.js");
    {
        // Leaving the block closes the file, which puts the whole script on disk before the
        // program reads it.
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // exec returns one line per account: id, tab, balance, newline. The empty balance of 1090
        // leaves nothing between its tab and the newline.
        file.write("// @id = test.balances\n// @description = Balances\n// @task = export.file\n"
                   "// @exportfilename = balances\n// @exportfiletype = txt\n"
                   "// @inputdatasource = none\n// @timeout = 30000\n"
                   "function exec(inData) {\n"
                   "  var book = Kivano.application.openDocument(" + QString("'%1'").arg(book).toUtf8() + ");\n"
                   "  var text = '';\n"
                   "  ['1000', '1020', '1090'].forEach(function(id) {\n"
                   "    text += id + '\\t' + book.currentBalance(id).balance + '\\n'; });\n"
                   "  return text;\n}\n");
    }
    const QString output = dir.filePath("out.txt");
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), book});

    QApplication::setQuitOnLastWindowClosed(false);
    // With the automatic quit off, this connection ends the event loop once the main window has
    // closed, and quit() gives the exit code 0 expected below.
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    // The starting values are chosen to fail the checks: if steps never gets to the menu,
    // inspected stays false, openBefore is -1 and the two modified flags differ.
    bool inspected = false;
    int openBefore = -1;
    int openAfter = -1;
    bool modifiedBefore = false;
    bool modifiedAfter = true;
    QStringList entries;
    // Declared apart from its assignment so that the lambda can capture it by reference and post
    // itself again.
    std::function<void()> steps;
    steps = [&]() {
        // Events may be processed during start-up, before the main loop runs. At level 0 the shot
        // came too early and is queued again.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, steps);
            return;
        }
        kiv70 *window = GetMainWindow();
        MenuFiltriCartella *menu = window ? window->GetScriptsMenu() : nullptr;
        if (menu) {
            // Best effort: the grab below is what must succeed, and it waits on its own.
            if (!QTest::qWaitForWindowExposed(window))
                qWarning("main window not exposed yet");
            // popup() returns at once, unlike exec(), so the steps below can look at the open
            // menu.
            menu->popup(window->mapToGlobal(QPoint(40, 40)));
            if (!QTest::qWaitForWindowExposed(menu))
                qWarning("scripts menu not exposed yet");
            for (QAction *action : menu->actions())
                entries << action->text();
            QImage shot;
            // Grabs again until something is drawn, for up to 10 seconds, and keeps the last image
            // in shot. On failure the macro leaves steps with the window still open, and the 120
            // second timer ends the run.
            QTRY_VERIFY_WITH_TIMEOUT(HasContent(shot = menu->grab().toImage()), 10000);
            const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
            if (!folder.isEmpty() && QDir().mkpath(folder))
                shot.save(QDir(folder).filePath("javascripts-menu.png"), "PNG");
            menu->hide();

            openBefore = ToolMgr::GetCartMgr()->GetDocuments().size();
            // Stays null unless exactly one book is open, so the modified flags are read only from
            // a book that is certainly the one from the command line.
            KivCartella *opened = openBefore == 1 ? ToolMgr::GetCartMgr()->GetDocuments().first()
                                                  : nullptr;
            modifiedBefore = opened && opened->IsModified();
            // Both answers must be in place before the trigger, because the command asks for them
            // while it runs: first the script to execute, then the file for its result, with
            // display turned off.
            dialogs.ExpectOpenFile(script, "Select script");
            dialogs.ExpectSaveAndDisplay([&](QString &fileName, bool &display) {
                fileName = output;
                display = false;
                return true;
            });
            for (QAction *action : menu->actions()) {
                if (action->text() == "Execute JavaScript...")
                    action->trigger();
            }
            // Read straight after the trigger: the count shows whether the script's own opening of
            // the book left a second document behind.
            openAfter = ToolMgr::GetCartMgr()->GetDocuments().size();
            modifiedAfter = opened && opened->IsModified();
            inspected = true;
            // Whatever opening the book changed is not kept.
            if (modifiedAfter)
                dialogs.ExpectAsk(kiv::UserDialogs::Discard, "has been modified");
        }
        // Closing comes last, after a Discard answer has been prepared for a modified book, since
        // it sets off the end of the run.
        if (window)
            window->close();
    };
    QTimer::singleShot(0, qApp, steps);
    // Keeps a run that hangs from lasting forever; the code 99 then fails the check for 0.
    QTimer::singleShot(120000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    // The previous factory and dialogs go back before the first check, because a failing check
    // returns from the function at once and would leave pointers to dead local objects.
    kiv::SetScriptObjectFactory(previousFactory);
    kiv::SetUserDialogs(previousDialogs);

    QVERIFY(inspected);
    QCOMPARE(result, 0);
    // Collected before the script ran, so the menu holds only the command and no remembered script
    // yet.
    QCOMPARE(entries, QStringList({"Execute JavaScript..."}));
    QCOMPARE(openBefore, 1);
    QCOMPARE(openAfter, openBefore);
    // Reading balances changes nothing of the book.
    QCOMPARE(modifiedAfter, modifiedBefore);
    QCOMPARE(ReadFile(output), QByteArray("1000\t550.00\n1020\t1100.00\n1090\t\n"));
    QCOMPARE(ToolMgr::GetImpostazioni()->ScriptExecutedLast, script);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestScriptsMenuXvfb)
#include "tst_scriptsmenu_xvfb.moc"
