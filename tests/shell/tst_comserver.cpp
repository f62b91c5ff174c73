// The drop target of the automation object: the file-open events it posts for the dropped
// names.
#include "comserver.h"

#include "kivtest.h"

#include <QApplication>
#include <QFileOpenEvent>

namespace {

// Records the files of the file-open events that reach the application object, and eats them.
class FileOpenRecorder : public QObject
{
public:
    QStringList files;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::FileOpen) {
            files.append(static_cast<QFileOpenEvent *>(event)->file());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestComServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void dropPostsEventsInOrder_data();
    void dropPostsEventsInOrder();
};

void TestComServer::dropPostsEventsInOrder_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("opened");
    const QString one(1, QLatin1Char('a'));
    const QString longest = QLatin1Char('/') + QString(258, QLatin1Char('b'));
    const QString tooLong = QLatin1Char('/') + QString(259, QLatin1Char('c'));
    QCOMPARE(longest.size(), 259);
    QCOMPARE(tooLong.size(), 260);
    QTest::newRow("lengths 1, 259, 260") << QStringList{one, longest, tooLong}
                                         << QStringList{one, longest};
    QTest::newRow("too long first, order kept")
        << QStringList{tooLong, longest, one} << QStringList{longest, one};
    QTest::newRow("empty name skipped") << QStringList{QString(), one} << QStringList{one};
    QTest::newRow("empty list") << QStringList() << QStringList();
}

void TestComServer::dropPostsEventsInOrder()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, opened);
    FileOpenRecorder recorder;
    qApp->installEventFilter(&recorder);
    QVERIFY(ComServer::DropFiles(dropped));
    // Nothing opens inside the call: the events wait for the event loop.
    QVERIFY(recorder.files.isEmpty());
    QCoreApplication::sendPostedEvents();
    qApp->removeEventFilter(&recorder);
    QCOMPARE(recorder.files, opened);
}

QTEST_MAIN(TestComServer)
#include "tst_comserver.moc"
