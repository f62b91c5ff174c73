// The program clock: the fixed clock of the tests, the cheap epoch stamp and the time-zone
// pin taken at start-up.

#include "kivtest.h"

#include "kivclock.h"

#include <QDateTime>
#include <QTest>

#include <ctime>

// Checks that a scoped fixed clock drives the millisecond epoch stamp, and that pinning the zone
// keeps a TZ already set but writes ":/etc/localtime" when there is none. Both pin tests change
// the environment of the whole process, so they save TZ first, put the saved value back and call
// tzset to make the C library reread it.
class TestKivClock : public QObject
{
    Q_OBJECT
private slots:
    void epochStampFollowsTheClock()
    {
        const QDateTime moment(QDate(2026, 3, 31), QTime(23, 59, 30), Qt::UTC);
        kiv::ScopedFixedClock fixed(moment);
        QCOMPARE(kiv::CurrentMSecsSinceEpoch(), moment.toMSecsSinceEpoch());
    }

    void pinKeepsAGivenZone()
    {
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", "Europe/Zurich");
        kiv::PinLocalTimeZone();
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Zurich"));
        qputenv("TZ", before);
        tzset();
    }

    void pinNamesTheSystemZoneFile()
    {
        const QByteArray before = qgetenv("TZ");
        qunsetenv("TZ");
        kiv::PinLocalTimeZone();
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        qputenv("TZ", before);
        tzset();
    }
};

QTEST_GUILESS_MAIN(TestKivClock)

#include "tst_kivclock.moc"
