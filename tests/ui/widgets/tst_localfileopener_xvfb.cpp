// On a screen the desktop's opener runs as a process of its own, and its exit status decides
// whether the user hears that a file, a folder or an address was not shown: QDesktopServices
// says yes as soon as the opener started, so a desktop without a program for the file used to
// leave the user with nothing. A fake "xdg-open" first on the PATH stands for the desktop.
#include "localfileopener.h"

#include "appglobals.h"
#include "fakeopener.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "scripteddialogs.h"

#include <QTemporaryDir>

namespace {

// "extra text|text" of each message, oldest first.
QStringList Messages()
{
    QStringList texts;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        texts << message.extraText + QLatin1Char('|') + message.text;
    }
    return texts;
}

const QString NotOpened = QStringLiteral("No program to open it was found.");

} // namespace

class TestLocalFileOpenerXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitStatusDecides_data();
    void exitStatusDecides();
    void failureGoesToTheCallersHandler();
    void withoutOpenerProgram();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLocalFileOpenerXvfb::initTestCase()
{
    KIV_TEST_INIT();
}

void TestLocalFileOpenerXvfb::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
}

void TestLocalFileOpenerXvfb::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(FakeOpener::AllEnded(), 30000);
    DeleteAppGlobals();
    m_dir.reset();
}

void TestLocalFileOpenerXvfb::exitStatusDecides_data()
{
    QTest::addColumn<QString>("request"); // written, file, folder or mail
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // empty: none
    const QString written = QStringLiteral(
        "The file is written, but no program to show it was found. Open it from its folder.");
    QTest::newRow("Create PDF, display: no program for it (3)") << "written" << 3 << written;
    QTest::newRow("Create PDF, display: the program failed (4)") << "written" << 4 << written;
    QTest::newRow("Create PDF, display: shown (0)") << "written" << 0 << "";
    QTest::newRow("link to a file, no program (3)") << "file" << 3 << NotOpened;
    QTest::newRow("open folder, no file manager (3)") << "folder" << 3 << NotOpened;
    QTest::newRow("open folder, shown (0)") << "folder" << 0 << "";
    QTest::newRow("feedback mail, no mail program (3)") << "mail" << 3 << NotOpened;
    QTest::newRow("feedback mail, handed over (0)") << "mail" << 0 << "";
}

void TestLocalFileOpenerXvfb::exitStatusDecides()
{
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QString, message);
    const FakeOpener opener(m_dir->path(), status);
    QVERIFY(opener.IsReady());
    ScriptedDialogs dialogs;
    // The file the user asked to see at once opens its notice even with notices off.
    if (!message.isEmpty() && request == QLatin1String("written"))
        dialogs.ExpectNotice(false, message);

    const QString file = m_dir->filePath(QStringLiteral("report 2024.pdf"));
    const QString mail = QStringLiteral("mailto:help@example.org?subject=Kivano%20feedback");
    QString target = file;
    bool answer = false;
    if (request == QLatin1String("written")) {
        answer = kiv::ShowWrittenFile(file);
    } else if (request == QLatin1String("file")) {
        answer = kiv::OpenLocalFile(file);
    } else if (request == QLatin1String("folder")) {
        target = m_dir->path();
        answer = kiv::OpenLocalFile(target);
    } else {
        target = mail;
        answer = kiv::OpenUrl(mail);
    }
    // The opener runs: nothing is known yet, and nothing waited for it.
    QVERIFY(answer);
    QTRY_VERIFY_WITH_TIMEOUT(FakeOpener::AllEnded(), 30000);
    QCOMPARE(opener.Arguments(), QStringList{target});
    QCOMPARE(Messages(),
             message.isEmpty() ? QStringList() : QStringList{target + QLatin1Char('|') + message});
    QCOMPARE(dialogs.RemainingAnswers(), 0);
}

void TestLocalFileOpenerXvfb::failureGoesToTheCallersHandler()
{
    const FakeOpener opener(m_dir->path(), 3);
    QVERIFY(opener.IsReady());
    QStringList failed;
    const QString file = m_dir->filePath(QStringLiteral("a.pdf"));
    QVERIFY(kiv::OpenLocalFile(file, [&failed](const QString &path) { failed << path; }));
    QTRY_VERIFY_WITH_TIMEOUT(FakeOpener::AllEnded(), 30000);
    // Told once, and only to the caller.
    QCOMPARE(failed, QStringList{file});
    QCOMPARE(Messages(), QStringList());
}

// Without the opener program Qt's desktop services answer at once; with no program of theirs
// on the PATH either, the file is reported as not shown before the call returns.
void TestLocalFileOpenerXvfb::withoutOpenerProgram()
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_dir->filePath(QStringLiteral("empty"))));
    const QString file = m_dir->filePath(QStringLiteral("b.pdf"));
    QStringList failed;
    const bool opened =
        kiv::OpenLocalFile(file, [&failed](const QString &target) { failed << target; });
    qputenv("PATH", path);
    QVERIFY(!opened);
    QCOMPARE(failed, QStringList{file});
    QCOMPARE(Messages(), QStringList());
}

QTEST_MAIN(TestLocalFileOpenerXvfb)
#include "tst_localfileopener_xvfb.moc"
