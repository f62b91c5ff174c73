// "Open folder" on a desktop bus of its own (a private dbus-daemon): the desktop's file manager
// is asked to show the document's file selected, by its URL; without a file manager on the bus,
// or when it refuses, the folder opens as before.
#include "kivtest.h"

#include "localfileopener.h"
#include "sendfilebymail.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

const QString Service = QStringLiteral("org.freedesktop.FileManager1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/FileManager1");

// A file manager on the bus: notes the items it was asked to show, or refuses them.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QStringList startupIds;
    bool refuse = false;

public slots:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        if (refuse) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show"));
            return;
        }
        shown << uris;
        startupIds << startupId;
    }
};

} // namespace

class TestShowInFileManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fileManagerShowsTheFile();
    void refusedRequestOpensTheFolder();
    void withoutFileManagerTheFolderOpens();

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<FakeFileManager> m_manager;
    QStringList m_opened;
    kiv::LocalFileOpener m_previousOpener;
};

void TestShowInFileManager::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is needed (package dbus-daemon)");
    m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    QVERIFY(m_daemon.waitForStarted());
    QTRY_VERIFY(m_daemon.canReadLine());
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    // The program's own bus connection is made on first use, from this address.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestShowInFileManager::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("file manager"));
    m_daemon.kill();
    m_daemon.waitForFinished();
}

void TestShowInFileManager::init()
{
    m_opened.clear();
    m_previousOpener = kiv::SetLocalFileOpener([this](const QString &path) {
        m_opened << path;
        return true;
    });
    m_manager = std::make_unique<FakeFileManager>();
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("file manager"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerObject(ObjectPath, m_manager.get(), QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(Service));
}

void TestShowInFileManager::cleanup()
{
    QDBusConnection bus(QStringLiteral("file manager"));
    bus.unregisterService(Service);
    bus.unregisterObject(ObjectPath);
    m_manager.reset();
    kiv::SetLocalFileOpener(m_previousOpener);
}

void TestShowInFileManager::fileManagerShowsTheFile()
{
    const QString file = m_dir.filePath(QStringLiteral("a b/2024 books.ac2"));
    ShowFileInExplorer(file);
    // The item as a file URL, its blanks escaped; no start-up id of ours.
    QTRY_COMPARE(m_manager->shown,
                 QStringList{QLatin1String("file://") + m_dir.path() +
                             QLatin1String("/a%20b/2024%20books.ac2")});
    QCOMPARE(m_manager->startupIds, QStringList{QString()});
    QTest::qWait(100);
    QCOMPARE(m_opened, QStringList());
}

void TestShowInFileManager::refusedRequestOpensTheFolder()
{
    m_manager->refuse = true;
    ShowFileInExplorer(m_dir.filePath(QStringLiteral("refused/x.ac2")));
    QTRY_COMPARE(m_opened, QStringList{m_dir.filePath(QStringLiteral("refused"))});
    QCOMPARE(m_manager->shown, QStringList());
}

void TestShowInFileManager::withoutFileManagerTheFolderOpens()
{
    QVERIFY(QDBusConnection(QStringLiteral("file manager")).unregisterService(Service));
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
    ShowFileInExplorer(m_dir.filePath(QStringLiteral("none/x.ac2")));
    // At once: nothing on the bus could take the request.
    QCOMPARE(m_opened, QStringList{m_dir.filePath(QStringLiteral("none"))});
    QCOMPARE(m_manager->shown, QStringList());
}

QTEST_MAIN(TestShowInFileManager)
#include "tst_showinfilemanager.moc"
