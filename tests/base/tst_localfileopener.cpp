// The desktop's opener where there is no screen (the offscreen platform of a command run
// without a display, and of these tests): nothing is started, Qt's desktop services answer at
// once, and a file that was not shown is said so before the call returns, so that a command's
// log still holds it. An address the opener would read as one of its options is refused.
#include "localfileopener.h"

#include "appglobals.h"
#include "fakeopener.h"
#include "kivtest.h"
#include "msgmgr.h"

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

} // namespace

class TestLocalFileOpener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init();
    void cleanup();

    void withoutScreenNothingIsStarted();
    void argumentThatReadsAsAnOption();
    void installedOpenerRefusing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLocalFileOpener::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
}

void TestLocalFileOpener::cleanup()
{
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
    DeleteAppGlobals();
    m_dir.reset();
}

void TestLocalFileOpener::withoutScreenNothingIsStarted()
{
    const FakeOpener opener(m_dir->path(), 0);
    QVERIFY(opener.IsReady());
    const QString file = m_dir->filePath(QStringLiteral("report.pdf"));
    QStringList failed;
    QVERIFY(!kiv::OpenLocalFile(file, [&failed](const QString &target) { failed << target; }));
    QCOMPARE(failed, QStringList{file});
    QVERIFY(!kiv::ShowWrittenFile(file));
    QVERIFY(!kiv::OpenUrl(QStringLiteral("https://books.example.org/")));
    QCOMPARE(Messages(),
             (QStringList{file + QStringLiteral("|The file is written, but no program to show "
                                                "it was found. Open it from its folder."),
                          QStringLiteral("https://books.example.org/|No program to open it was "
                                         "found.")}));
    // The notice of the file the user asked to see is switched on for it.
    QVERIFY(ToolMgr::GetMsgMgr()->IsMsgDisplay());
    QVERIFY(FakeOpener::AllEnded());
    QCOMPARE(opener.Arguments(), QStringList());
}

// Read by the opener as its option "--help", not as an address: refused and said so, without
// starting anything.
void TestLocalFileOpener::argumentThatReadsAsAnOption()
{
    const FakeOpener opener(m_dir->path(), 0);
    QVERIFY(!kiv::OpenUrl(QStringLiteral("--help")));
    QCOMPARE(Messages(), QStringList{QStringLiteral("--help|No program to open it was found.")});
    QCOMPARE(opener.Arguments(), QStringList());
}

// An opener installed in the desktop's place answering no is a failure like the desktop's.
void TestLocalFileOpener::installedOpenerRefusing()
{
    QStringList asked;
    kiv::SetLocalFileOpener([&asked](const QString &path) {
        asked << path;
        return false;
    });
    kiv::SetUrlOpener([&asked](const QString &url) {
        asked << url;
        return false;
    });
    const QString folder = m_dir->path();
    QVERIFY(!kiv::OpenLocalFile(folder));
    QVERIFY(!kiv::OpenUrl(QStringLiteral("mailto:help@example.org")));
    QCOMPARE(asked, (QStringList{folder, QStringLiteral("mailto:help@example.org")}));
    QCOMPARE(Messages(), (QStringList{folder + QStringLiteral("|No program to open it was found."),
                                      QStringLiteral("mailto:help@example.org|No program to open "
                                                     "it was found.")}));
}

QTEST_MAIN(TestLocalFileOpener)
#include "tst_localfileopener.moc"
