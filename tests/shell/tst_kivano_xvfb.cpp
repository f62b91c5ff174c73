// The whole program on a real display: started with a double-entry document on its command
// line it shows its main window with the document, draws something, and ends cleanly when the
// window is closed; the same for the real executable started as a separate process.
#include "pr2app.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtest.h"
#include "shelltestdocument.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <QTimer>
#include <functional>

namespace {

// True when the picture holds more than one colour.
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

} // namespace

class TestKivanoXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startsShowsDocumentAndQuits();
    void programRunsWithFileArgument();

private:
    QTemporaryDir m_dir;
};

void TestKivanoXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestKivanoXvfb::cleanup()
{
    QDir(QCoreApplication::applicationDirPath() + QLatin1String("/Lang")).removeRecursively();
}

void TestKivanoXvfb::startsShowsDocumentAndQuits()
{
    // The program's translations beside the test, as the build puts them beside the program.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QDir(lang).removeRecursively();
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(staged.filePath(file), lang + QLatin1Char('/') + file));

    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();
    const QString file = m_dir.filePath(QStringLiteral("books.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});

    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    bool inspected = false;
    // Opening the file lets pending events through; the check waits for the event loop.
    std::function<void()> inspect;
    inspect = [&]() {
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, inspect);
            return;
        }
        kiv70 *window = GetMainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows.first()->isVisible());
        // The windows may still lay themselves out on a busy machine: wait until both
        // pictures hold something rather than grabbing once after one pass of events.
        QImage shot;
        QTRY_VERIFY2_WITH_TIMEOUT((shot = window->grab().toImage(), HasContent(shot)),
                                  "the main window drew nothing", 30000);
        QCOMPARE(shot.size(), window->size() * window->devicePixelRatioF());
        QTRY_VERIFY_WITH_TIMEOUT(HasContent(windows.first()->grab().toImage()), 30000);
        inspected = true;
        window->close();
    };
    QTimer::singleShot(0, qApp, inspect);
    // A window that does not close must not hang the test run.
    QTimer::singleShot(60000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    QCOMPARE(GetMainWindow(), nullptr);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

void TestKivanoXvfb::programRunsWithFileArgument()
{
    const QString file = m_dir.filePath(QStringLiteral("program.ac2"));
    {
        Pr2App writer;
        RegisterContDoppia();
        QVERIFY(shelltest::WriteDoubleEntryFile(file));
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program keeps its settings in a home of its own, not in the test's.
    const QString home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/data"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KIVANO_EXE),
                  {QStringLiteral("-nonetwork"), QStringLiteral("-test_quit_after=2000"), file});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    const bool finished = program.waitForFinished(-1);
    if (!finished)
        program.kill();
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(finished, qPrintable(error));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(error));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(!error.contains(QLatin1String("Language directory not found")), qPrintable(error));
}

QTEST_MAIN(TestKivanoXvfb)
#include "tst_kivano_xvfb.moc"
