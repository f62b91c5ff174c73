// Bounded reading of outside input: a file is read whole only when it is a regular file within
// its bound (a device or a FIFO is refused at once, without waiting for it), and XML passes
// only when it is well-formed and nested no deeper than its bound; each refusal names why.
#include "kivtest.h"

#include "boundedinput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

using kiv::InputCheck;

// QtTest carries column values in a QVariant, so addColumn and QFETCH need both types registered.
// The macro has to stand at global scope, outside the unnamed namespace and ahead of the first
// use.
Q_DECLARE_METATYPE(InputCheck::Outcome)
Q_DECLARE_METATYPE(InputCheck)

namespace {

QByteArray Nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

} // namespace

class TestBoundedInput : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each data row as well, and a failure here skips the row, so a
    // temporary folder that could not be made is not mistaken for a wrong outcome.
    void init() { QVERIFY(m_dir.isValid()); }

    void readFile_data()
    {
        // readFile() turns the words ten, empty, missing, folder and fifo into paths of m_dir; any
        // other kind is taken as the path as it stands.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<InputCheck::Outcome>("outcome");
        QTest::addColumn<QByteArray>("read");
        // "0123456789" is 10 bytes.
        QTest::newRow("within") << "ten" << qint64(11) << InputCheck::Ok << QByteArray("0123456789");
        // The bound is inclusive: 10 bytes pass a limit of 10. At a limit of 9 the file is refused
        // and the buffer comes back empty, not filled with the first 9 bytes.
        QTest::newRow("exactly the bound") << "ten" << qint64(10) << InputCheck::Ok
                                           << QByteArray("0123456789");
        QTest::newRow("one byte over") << "ten" << qint64(9) << InputCheck::TooLarge << QByteArray();
        QTest::newRow("empty file") << "empty" << qint64(0) << InputCheck::Ok << QByteArray();
        QTest::newRow("missing") << "missing" << qint64(10) << InputCheck::Missing << QByteArray();
        QTest::newRow("no name") << "" << qint64(10) << InputCheck::Missing << QByteArray();
        // A folder is reported as Missing, while the device and the FIFO below get NotRegularFile.
        QTest::newRow("folder") << "folder" << qint64(10) << InputCheck::Missing << QByteArray();
        QTest::newRow("endless device") << "/dev/zero" << qint64(1 << 20)
                                        << InputCheck::NotRegularFile << QByteArray();
        QTest::newRow("fifo without writer") << "fifo" << qint64(1 << 20)
                                             << InputCheck::NotRegularFile << QByteArray();
        // The program's resources are read through Qt: the test resource holds "resource\n".
        QTest::newRow("resource") << ":/boundedinput/resource.txt" << qint64(9)
                                  << InputCheck::Ok << QByteArray("resource\n");
        QTest::newRow("resource over the bound") << ":/boundedinput/resource.txt" << qint64(8)
                                                 << InputCheck::TooLarge << QByteArray();
        QTest::newRow("missing resource") << ":/boundedinput/none.txt" << qint64(9)
                                          << InputCheck::Missing << QByteArray();
    }
    void readFile()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, limit);
        QFETCH(InputCheck::Outcome, outcome);
        QFETCH(QByteArray, read);
        QString path = kind;
        if (kind == QLatin1String("ten") || kind == QLatin1String("empty")) {
            path = m_dir.filePath(kind);
            // The QFile lives in this block, so its destructor flushes and closes it before
            // ReadBoundedFile opens the path. In a wider scope the 10 bytes could still sit in
            // Qt's buffer and the file would look empty.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("ten"))
                file.write("0123456789");
        } else if (kind == QLatin1String("missing")) {
            path = m_dir.filePath(kind);
        } else if (kind == QLatin1String("folder")) {
            path = m_dir.path();
        } else if (kind == QLatin1String("fifo")) {
            path = m_dir.filePath(kind);
            // Read and write rights for the owner keep permissions out of the result. Nothing
            // opens the other end, so a plain blocking open for reading would wait here.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // The old content must be gone in each case: replaced, not appended to, after a successful
        // read, and cleared after a refusal.
        QByteArray bytes("left over");
        QElapsedTimer timer;
        timer.start();
        const InputCheck check = kiv::ReadBoundedFile(path, limit, bytes);
        // Not a time target: a read that waits for a writer or reads an endless device never
        // comes back at all.
        QVERIFY(timer.elapsed() < 60000);
        QCOMPARE(check.GetOutcome(), outcome);
        QCOMPARE(check.IsOk(), outcome == InputCheck::Ok);
        QCOMPARE(bytes, read);
        if (outcome == InputCheck::TooLarge)
            QCOMPARE(check.GetLimit(), limit);
    }

    void checkXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // The deep rows use 1 << 20 = 1,048,576. Even 100,000 levels take 100,000 x 7 = 700,000
        // bytes, so the depth decides their outcome and not the size.
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<InputCheck::Outcome>("outcome");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("column");
        QTest::newRow("plain") << QByteArray("<rss><channel/></rss>") << qint64(100)
                               << InputCheck::Ok << qint64(0) << qint64(0);
        QTest::newRow("256 levels") << Nested(256) << qint64(1 << 20) << InputCheck::Ok
                                    << qint64(0) << qint64(0);
        // Refused at the 257th "<a>", read up to its end: 257 x 3 = 771 characters of line 1.
        QTest::newRow("257 levels") << Nested(257) << qint64(1 << 20) << InputCheck::TooDeep
                                    << qint64(1) << qint64(771);
        // Stopped at the same place however deep it goes on.
        QTest::newRow("100,000 levels") << Nested(100000) << qint64(1 << 20)
                                        << InputCheck::TooDeep << qint64(1) << qint64(771);
        // Line 2 "<b></c>": the reader stops after "</c>", 7 characters into the line.
        QTest::newRow("mismatched tag") << QByteArray("<a>\n<b></c></a>") << qint64(100)
                                        << InputCheck::NotWellFormed << qint64(2) << qint64(7);
        // Both elements are still open when the text ends, so the position is the end of the
        // input, after 6 characters.
        QTest::newRow("cut short") << QByteArray("<a><b>") << qint64(100)
                                   << InputCheck::NotWellFormed << qint64(1) << qint64(6);
        // 21 bytes against a bound of 20.
        QTest::newRow("one byte over") << QByteArray("<rss><channel/></rss>") << qint64(20)
                                       << InputCheck::TooLarge << qint64(0) << qint64(0);
    }
    void checkXml()
    {
        QFETCH(QByteArray, xml);
        QFETCH(qint64, limit);
        QFETCH(InputCheck::Outcome, outcome);
        QFETCH(qint64, line);
        QFETCH(qint64, column);
        const InputCheck check = kiv::CheckXml(xml, limit);
        QCOMPARE(check.GetOutcome(), outcome);
        QCOMPARE(check.GetLine(), line);
        QCOMPARE(check.GetColumn(), column);
        // The same text as characters: the same outcome, the size counted in characters.
        const InputCheck text = kiv::CheckXml(QString::fromUtf8(xml), limit);
        // One limit serves both overloads because the rows are plain ASCII, where bytes and
        // characters count the same. Only the name of the size refusal differs.
        QCOMPARE(text.GetOutcome(),
                 outcome == InputCheck::TooLarge ? InputCheck::TooLong : outcome);
        QCOMPARE(text.GetLine(), line);
        QCOMPARE(text.GetColumn(), column);
    }

    // A character beyond Latin-1 is two or three bytes but one character.
    void textLimitCountsCharacters()
    {
        const QString text = QStringLiteral("<a>\u20ac\u20ac</a>"); // 9 characters, 13 bytes
        // A count in bytes would refuse this text, since 13 is over 9. The euro sign takes three
        // bytes in UTF-8: 3 + 2 x 3 + 4 = 13.
        QCOMPARE(kiv::CheckXml(text, 9).GetOutcome(), InputCheck::Ok);
        QCOMPARE(kiv::CheckXml(text.toUtf8(), 12).GetOutcome(), InputCheck::TooLarge);
        QCOMPARE(kiv::CheckXml(text.toUtf8(), 13).GetOutcome(), InputCheck::Ok);
    }

    void reasons_data()
    {
        // The constructor takes the outcome, then the limit, the line and the column. The same
        // limit is worded as bytes for TooLarge, characters for TooLong and levels for TooDeep.
        QTest::addColumn<InputCheck>("check");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ok") << InputCheck() << QString();
        QTest::newRow("missing") << InputCheck(InputCheck::Missing) << "File not found";
        QTest::newRow("not a file") << InputCheck(InputCheck::NotRegularFile)
                                    << "Not a regular file";
        QTest::newRow("too large") << InputCheck(InputCheck::TooLarge, 4096)
                                   << "Larger than 4096 bytes";
        QTest::newRow("too long") << InputCheck(InputCheck::TooLong, 1048576)
                                  << "Longer than 1048576 characters";
        QTest::newRow("too deep") << InputCheck(InputCheck::TooDeep, 256, 1, 771)
                                  << "Elements nested deeper than 256 levels (line 1, column 771)";
        QTest::newRow("not well-formed") << InputCheck(InputCheck::NotWellFormed, 0, 2, 7)
                                         << "Not well-formed XML (line 2, column 7)";
        QTest::newRow("read error") << InputCheck(InputCheck::ReadFailed) << "Reading error";
    }
    void reasons()
    {
        QFETCH(InputCheck, check);
        QFETCH(QString, reason);
        QCOMPARE(check.GetReason(), reason);
        // An Ok check has an empty reason, so there is no refusal for the message builders to
        // word.
        if (!reason.isEmpty()) {
            // The id is the same for each refusal; the reason travels in the text alone, and
            // NotReadText adds the path after it.
            const SystemMsg message = kiv::NotReadMessage(check);
            QCOMPARE(message.GetText(), QStringLiteral("Not read: ") + reason);
            QCOMPARE(message.GetMsgId(), QStringLiteral("SystemMsg::ERR_NONLETTO"));
            QCOMPARE(kiv::NotReadText(check, QStringLiteral("/a/b.js")),
                     QStringLiteral("Not read: ") + reason + QStringLiteral(": /a/b.js"));
        }
    }

private:
    // The rows share this folder, so no row may create a file called "missing". The folder and its
    // files are removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestBoundedInput)
#include "tst_boundedinput.moc"
