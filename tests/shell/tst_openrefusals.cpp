// A program started for a command on a file that is no document it could read: a device that
// never ends, a pipe that never delivers, a file far larger than any book. It must end at
// once with an error instead of reading (or waiting) for ever.
#include "cmdexecute_param.h"
#include "pr2app.h"

#include "kivtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

QString ReadLog(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestOpenRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }

    void endsAtOnceWithAnError_data();
    void endsAtOnceWithAnError();

private:
    QTemporaryDir m_dir;
};

void TestOpenRefusals::endsAtOnceWithAnError_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("endless device")
        << QStringLiteral("/dev/zero") << QStringLiteral("Invalid file format");
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.ac2"));
    if (!QFile::exists(fifo))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("pipe without writer") << fifo << QStringLiteral("Invalid file format");
    // One byte over the bound of 512 MiB, written sparse: nothing of it is read.
    const QString huge = m_dir.filePath(QStringLiteral("huge.ac2"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize((qint64(512) << 20) + 1));
    }
    // Its size and the limit, rounded up to a tenth of a MB: 512 MiB and one byte is 512.1 MB.
    QTest::newRow("larger than any book")
        << huge << QStringLiteral("File too large: 512.1 MB, the limit is 512.0 MB");
}

// The command of the report: the file is refused before a byte is read, the exit code is the
// failed open's, and the log says why.
void TestOpenRefusals::endsAtOnceWithAnError()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const QString log = m_dir.filePath(QStringLiteral("refused.log"));
    QFile::remove(log);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(KIVANO_EXE),
                  {QStringLiteral("-cmd=get_tableinfo"), QLatin1String("-cmd_file=") + file,
                   QLatin1String("-log_file=") + log, QStringLiteral("-cmd_exit=1")});
    // Far more than the moment it takes; a program that reads on is stopped here.
    const bool ended = program.waitForFinished(20000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "still reading after 20 s");
    qInfo("ended after %lld ms", static_cast<long long>(clock.elapsed()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), int(CmdExecute_param::ErrFileRefused));
    const QString text = ReadLog(log);
    QVERIFY2(text.startsWith(QLatin1String("016: ")), qPrintable(text));
    QVERIFY2(text.contains(message + QLatin1Char(' ') + file) ||
                 text.contains(QLatin1Char('"') + file + QLatin1String("\" ") + message),
             qPrintable(text));
}

QTEST_MAIN(TestOpenRefusals)

#include "tst_openrefusals.moc"
