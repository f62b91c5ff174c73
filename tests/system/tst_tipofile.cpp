// The file stream and its helpers beyond the path self-checks: the byte layout of typed reads
// and writes, errors and the end of a file, text files with byte-order marks, backups,
// temporary names, and the document lock seen from a second process.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contcampo.h"
#include "fileatomico.h"
#include "guastiprogrammati.h"
#include "rilasciofile.h"
#include "tipofile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <initializer_list>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives the marker "<missing>" instead of an empty array, so a
// comparison with empty content fails when the file is not there at all. modes() relies on this
// after emptying its file.
QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Creates the file or cuts it to zero length first, so no older bytes stay behind the new ones. A
// literal passed here is converted up to its first zero byte; content with zeros inside needs a
// QByteArray built with an explicit size. The QFile is closed on return, so callers can open the
// name at once.
bool WriteAll(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// Exposes the payload reader of derived record streams and counts the reports that reach the
// derived error handler, as the record streams rely on both.
class StreamUnita final : public TipoFile
{
public:
    using TipoFile::TipoFile;
    using TipoFile::BufferUnita;
    using TipoFile::LeggiUnita;

    // Counts before passing the call on, so the base handling still runs as it would without this
    // class. A read that meets the end of the data is counted too, although `errore` then stays 0.
    void SegnalaErrore() override
    {
        ++reports;
        TipoFile::SegnalaErrore();
    }

    // Grows over the whole life of the stream and is never set back. Tests that provoke several
    // refusals therefore compare running totals: 1 after the first, 2 after the second.
    int reports = 0;
};

// Caps the address space of this process a little above what it uses now, so a buffer sized
// from a length field instead of from the file's contents cannot be allocated unnoticed.
class LimiteMemoria
{
public:
    // The limit is taken from the present size plus `margine`. With 50000 pages of 4096 bytes and
    // a margin of 256 << 20, the cap is 204800000 + 268435456 = 473235456 bytes. If any step
    // fails, m_valido ends up false and the process keeps the limits it had.
    explicit LimiteMemoria(qint64 margine)
    {
        m_valido = ::getrlimit(RLIMIT_AS, &m_vecchio) == 0;
        // The first number in statm is the total program size in pages, the same quantity
        // RLIMIT_AS restricts. On a system without this /proc file `pagine` stays 0 and the object
        // reports itself as not valid.
        QFile statm(QStringLiteral("/proc/self/statm"));
        qint64 pagine = 0;
        if (m_valido && statm.open(QIODevice::ReadOnly))
            pagine = statm.readAll().split(' ').value(0).toLongLong();
        m_valido = m_valido && pagine > 0;
        if (!m_valido)
            return;
        // Starting from a copy keeps the hard limit as it is. Only the soft limit is lowered
        // below, and a process may raise its soft limit again up to the hard one, which is what
        // the destructor needs.
        struct rlimit nuovo = m_vecchio;
        const rlim_t tetto = static_cast<rlim_t>(pagine * ::sysconf(_SC_PAGESIZE) + margine);
        // Only ever lowers the limit: a soft limit already tighter than the computed cap stays in
        // force.
        if (nuovo.rlim_cur == RLIM_INFINITY || nuovo.rlim_cur > tetto)
            nuovo.rlim_cur = tetto;
        m_valido = ::setrlimit(RLIMIT_AS, &nuovo) == 0;
    }
    // Runs on every way out of the scope, also when a failing QVERIFY returns from the test early,
    // so later tests do not inherit the cap. Nothing is restored unless the constructor really
    // changed the limit, since m_vecchio may not have been filled.
    ~LimiteMemoria()
    {
        if (m_valido)
            ::setrlimit(RLIMIT_AS, &m_vecchio);
    }
    // A copy would restore the old limit when it is destroyed, while the first object's scope
    // still counts on the cap.
    LimiteMemoria(const LimiteMemoria &) = delete;
    LimiteMemoria &operator=(const LimiteMemoria &) = delete;

    // Must be checked before the guarded calls: without the cap a huge allocation could succeed,
    // and the test would pass without having shown anything.
    bool IsValido() const { return m_valido; }

private:
    // Filled by getrlimit in the constructor; it holds meaningful values only if that call
    // succeeded, which m_valido covers.
    struct rlimit m_vecchio;
    bool m_valido = false;
};

// The packed entry 9999 = "1102" with every unit complemented, as a section opener stores it.
const char kSezione1102Invertita[] = "F0D8FBFFFFFFCEFFCEFFCFFFCDFF";

// Builds a container from column and UTF-8 text pairs, both for what a container holds before a
// call and for what is expected after it. For example, {{7, "ab"}, {1, "x"}} sets column 7 and
// then column 1; the pairs need not be in column order.
ContCampo Campi(std::initializer_list<std::pair<int, const char *>> valori)
{
    ContCampo campi;
    for (const auto &valore : valori)
        campi.SetString(valore.first, QString::fromUtf8(valore.second));
    return campi;
}

} // namespace

// Checks the helpers that work on names alone. No file is created here, so paths such as /home/u
// or C:/Temp need not exist, and drive forms and backslashes can be checked on any system.
class TestTipoFilePaths : public QObject
{
    Q_OBJECT
private slots:
    // The joined name is expected with forward slashes and exactly one separator between folder
    // and name, however many the folder ends with. The literals are streamed as char pointers,
    // which QTest stores as QString to match the declared columns.
    void aggiungiPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute folder with separator")
            << "temp.ac2" << "/tmp/" << "/tmp/temp.ac2";
        QTest::newRow("backslashes in both") << "sub\\temp.ac2" << "\\tmp\\" << "/tmp/sub/temp.ac2";
        // A name that is already absolute wins over the folder, which is ignored.
        QTest::newRow("absolute name stays") << "/home/u/a.ac2" << "/tmp" << "/home/u/a.ac2";
        // The root folder consists of nothing but its separator: it must neither be stripped away
        // nor doubled to "//a.ac2".
        QTest::newRow("root folder") << "a.ac2" << "/" << "/a.ac2";
        QTest::newRow("doubled trailing separators") << "a.ac2" << "/tmp//" << "/tmp/a.ac2";
    }

    void aggiungiPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, dir);
        QFETCH(QString, expected);
        QCOMPARE(TipoFile::AggiungiPath(name, dir), expected);
    }

    // roundTrip is true only in rows where joining the result to the folder gives back the very
    // same spelling. It is false for names outside the folder, for a name in another letter case,
    // and for "/home/u/sub/", whose trailing separator is lost on the way.
    void rimuoviPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("roundTrip");
        // "/home/u2" begins with the characters of "/home/u", but a folder matches only up to a
        // separator. A bare prefix comparison would cut this name in the middle of "u2".
        QTest::newRow("sibling folder sharing a prefix")
            << "/home/u2/x.ac2" << "/home/u" << "/home/u2/x.ac2" << false;
        QTest::newRow("sibling folder, drive form")
            << "C:/Temp2/temp.ac2" << "C:/Temp" << "C:/Temp2/temp.ac2" << false;
        // Letter case is ignored when the folder is compared, so "c:/temp" counts as "C:/Temp".
        // Joining would bring back the folder's spelling rather than the name's, hence no round
        // trip.
        QTest::newRow("name in lower case") << "c:/temp/temp.ac2" << "C:/Temp" << "temp.ac2" << false;
        // Ignoring case must not loosen the separator rule: /HOME/u2 is still a sibling of
        // /home/u, and the name comes back unchanged with its own capitals.
        QTest::newRow("other case outside keeps its root")
            << "/HOME/u2/x.ac2" << "/home/u" << "/HOME/u2/x.ac2" << false;
        QTest::newRow("outside keeps its root") << "/data/x.ac2" << "/home/u" << "/data/x.ac2"
                                                << false;
        QTest::newRow("folder with separator") << "/home/u/x.ac2" << "/home/u/" << "x.ac2" << true;
        QTest::newRow("subfolder") << "/home/u/sub/x.ac2" << "/home/u" << "sub/x.ac2" << true;
        QTest::newRow("trailing separator of the rest") << "/home/u/sub/" << "/home/u" << "sub"
                                                        << false;
        // Nothing remains of a name that equals the folder, so the result is empty rather than the
        // full path.
        QTest::newRow("the folder itself") << "/home/u" << "/home/u" << "" << false;
        // With "/" as the folder its only character is already the separator; skipping one more
        // would eat the "h" of "home".
        QTest::newRow("inside the root") << "/home/x.ac2" << "/" << "home/x.ac2" << true;
        QTest::newRow("relative name outside") << "x.ac2" << "/home/u" << "x.ac2" << false;
    }

    void rimuoviPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, dir);
        QFETCH(QString, expected);
        QFETCH(bool, roundTrip);
        const QString relative = TipoFile::RimuoviPath(name, dir);
        QCOMPARE(relative, expected);
        // A stored relative name must lead back to the same file.
        if (roundTrip)
            QCOMPARE(TipoFile::AggiungiPath(relative, dir), name);
    }

    // The flag removes only what follows the last dot of the file name. A dot in a folder name
    // does not count, so "/tmp/dir.x/noext" gives "noext" either way.
    void estraiNomeFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withoutExtension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("backslashes") << "C:\\Temp\\a.b.ac2" << false << "a.b.ac2";
        QTest::newRow("only the last extension goes") << "C:\\Temp\\a.b.ac2" << true << "a.b";
        QTest::newRow("dot in the folder only") << "/tmp/dir.x/noext" << true << "noext";
    }

    void estraiNomeFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, withoutExtension);
        QFETCH(QString, expected);
        QCOMPARE(TipoFile::EstraiNomeFile(name, withoutExtension), expected);
    }

    // EstraiEstensione and EstraiNomeFile split at different dots. For "a.tar.gz" the extension is
    // "tar.gz", while removing the extension from "a.b.ac2" leaves "a.b". With two or more dots,
    // the two results therefore do not add up to the file name.
    void estensioni()
    {
        // The extension starts at the first dot of the file name, never in the folder.
        QCOMPARE(TipoFile::EstraiEstensione(QStringLiteral("/tmp/a.tar.gz")),
                 QStringLiteral("tar.gz"));
        QCOMPARE(TipoFile::EstraiEstensione(QStringLiteral("/tmp.d/file")), QString());
        QCOMPARE(TipoFile::EstraiEstensione(QString()), QString());

        // CambiaEstensione changes its argument in place and appends an extension where there was
        // none. The dot in "dir.d" must not be taken for the start of one, which would turn the
        // folder into the file name.
        QString name = QStringLiteral("/tmp/dir.d/file");
        QVERIFY(TipoFile::CambiaEstensione(name, QStringLiteral("ac2")));
        QCOMPARE(name, QStringLiteral("/tmp/dir.d/file.ac2"));
        // A replaced extension also leaves the name in its normal form: the backslashes come back
        // as forward slashes.
        name = QStringLiteral("C:\\x\\file.txt");
        QVERIFY(TipoFile::CambiaEstensione(name, QStringLiteral("ac2")));
        QCOMPARE(name, QStringLiteral("C:/x/file.ac2"));
        // An empty name is refused and stays empty; otherwise the result would be a file called
        // just ".ac2".
        name.clear();
        QVERIFY(!TipoFile::CambiaEstensione(name, QStringLiteral("ac2")));
        QCOMPARE(name, QString());
    }

    void estraiPathRoot()
    {
        // The path part keeps its closing separator, so for a file in the root it is "/" and not
        // empty. A leading "./" stands for the working folder and gives an empty path.
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("/temp.ac2")), QStringLiteral("/"));
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("./temp.ac2")), QString());
        QCOMPARE(TipoFile::NormalizzaPath(QStringLiteral("a\\b/c")), QStringLiteral("a/b/c"));
    }

    // Each forbidden character is replaced by exactly one other, so the length stays at 21
    // characters. The slash becomes a hyphen, the double quote a single quote, and the backslash
    // and the remaining signs each become a space; the dot stays.
    void nomeFileValido()
    {
        QCOMPARE(TipoFile::NomeFileValido(QStringLiteral("a/b\"c\\d:e*f?g<h>i|j.k")),
                 QStringLiteral("a-b'c d e f g h i j.k"));
    }

    void abbreviaPath_data()
    {
        // The home folder is asked for at run time because the expected texts depend on who runs
        // the test.
        const QString home = QDir::homePath();
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("maxLen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home folder dropped") << QString(home + "/docs/a.ac2") << 0 << "docs/a.ac2";
        // Only a home folder at the start of the path is dropped. The expected text is the whole
        // path however long the home folder is, so a limit of 0 must not shorten it.
        QTest::newRow("home folder further in stays")
            << QString("/mnt" + home + "/x.ac2") << 0 << QString("/mnt" + home + "/x.ac2");
        QTest::newRow("short enough") << "/srv/a.ac2" << 20 << "/srv/a.ac2";
        // Head "/sr"; the rest loses whole folders until it has at most 20 - 6 characters.
        QTest::newRow("folders dropped") << "/srv/accounting/2024/clients/north/ledger.ac2" << 20
                                         << "/sr...ledger.ac2";
        // A limit of 5 gives the same result as 20, which leaves 20 - 6 = 14 characters for the
        // rest. "north/ledger.ac2" has 16 and is too long, so "north" goes as well. "ledger.ac2"
        // has 10 and stays, making 3 + 3 + 10 = 16 in all.
        QTest::newRow("small limit counts as 20")
            << "/srv/accounting/2024/clients/north/ledger.ac2" << 5 << "/sr...ledger.ac2";
        QTest::newRow("backslashes") << "\\srv\\accounting\\2024\\clients\\north\\ledger.ac2" << 20
                                     << "/sr...ledger.ac2";
        // Without separators the rest loses one character at a time down to 14.
        QTest::newRow("no separators") << "abcdefghijklmnopqrstuvwxyz" << 20
                                       << "abc...mnopqrstuvwxyz";
    }

    void abbreviaPath()
    {
        QFETCH(QString, path);
        QFETCH(int, maxLen);
        QFETCH(QString, expected);
        QCOMPARE(TipoFile::AbbreviaPath(path, maxLen), expected);
    }
};

// Works on real files in a temporary folder. The raw bytes are written or read back with the QFile
// helpers above and not with TipoFile, so a mistake made the same way in its reader and its writer
// cannot hide. The mode numbers used with Apri are 0 for reading, 2 for appending, 3 for reading
// and writing, and 4 for an emptied file.
class TestTipoFileStream : public QObject
{
    Q_OBJECT
private slots:
    void writesLittleEndianByteByByte()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("out.bin"));
        TipoFile file(name);
        QVERIFY(file.Apri(4, false));
        const quint8 byte = 0xAB;
        const quint16 units[] = {0x0031, 0xFFCE};
        // -2 as a 16-bit value is 0xFFFE, so its low byte FE comes first in the file and FF
        // second.
        QVERIFY(file.ScriviShort(-2));
        QVERIFY(file.ScriviLong(qint32(0x01020304)));
        QVERIFY(file.ScriviLong(quint32(0xFFFFFFFEu)));
        QVERIFY(file.ScriviByte(&byte));
        // A null pointer for a single byte, and null blocks of length 0 further down, count as
        // success and write nothing. The position checked at the end shows that no filler byte was
        // added.
        QVERIFY(file.ScriviByte(nullptr));
        QVERIFY(file.ScriviUnita(units, 2));
        QVERIFY(file.ScriviUnita(nullptr, 0));
        QVERIFY(file.ScriviBlocco("xy", 2));
        QVERIFY(file.ScriviBlocco(nullptr, 0));
        // Without UTF-8 the text goes out as Latin-1: the e-acute is the single byte E9, and the
        // euro sign, which Latin-1 does not have, becomes "?" (3F). The same e-acute written as
        // UTF-8 takes the two bytes C3 A9.
        QVERIFY(file.ScriviTesto(QStringLiteral("\u00e9\u20ac"), false));
        QVERIFY(file.ScriviTesto(QStringLiteral("\u00e9"), true));
        QVERIFY(file.ScriviTesto(QString(), true));
        // The sum of the pieces: 2 for the short, 4 + 4 for the longs, 1 for the byte, 4 for two
        // units, 2 for the block, 2 for the Latin-1 text and 2 for the UTF-8 text. The null and
        // empty writes add 0.
        QCOMPARE(file.GetPosizione(), qint64(21));
        QVERIFY(file.Chiudi());
        QCOMPARE(file.errore, 0);

        // FFFE | 04030201 | FEFFFFFF | AB | 3100 CEFF | "xy" | Latin-1 e-acute, "?" | UTF-8
        const QByteArray expected = QByteArray::fromHex("FEFF" "04030201" "FEFFFFFF" "AB"
                                                        "3100CEFF" "7879" "E93F" "C3A9");
        // Compared as hex text so that a failure prints readable bytes.
        QCOMPARE(ReadAll(name).toHex(), expected.toHex());
    }

    void readsLittleEndian()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("in.bin"));
        QVERIFY(WriteAll(name, QByteArray::fromHex("FEFF" "04030201" "FEFFFFFF" "AB")));
        TipoFile file(name);
        QVERIFY(file.Apri(0, false));
        qint16 s = 0;
        qint32 l = 0;
        quint32 u = 0;
        quint8 b = 0;
        QVERIFY(file.LeggiShort(s));
        QCOMPARE(s, qint16(-2));
        QVERIFY(file.LeggiLong(l));
        QCOMPARE(l, qint32(0x01020304));
        QVERIFY(file.LeggiLong(u));
        QCOMPARE(u, quint32(0xFFFFFFFEu));
        QVERIFY(file.LeggiByte(b));
        QCOMPARE(b, quint8(0xAB));
        // 2 + 4 + 4 + 1 bytes have been read. Going back to offset 1 then lands on the high byte
        // of the first short, which shows that positions count bytes and not values.
        QCOMPARE(file.GetPosizione(), qint64(11));
        QVERIFY(file.Posiziona(1));
        QVERIFY(file.LeggiByte(&b));
        QCOMPARE(b, quint8(0xFF));
    }

    // Running out of data is told by the return value alone: the read gives false and `errore`
    // stays 0. Callers can so tell a finished file from a broken one.
    void endOfFileIsNoError()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("one.bin"));
        QVERIFY(WriteAll(name, QByteArray("\x7F", 1)));
        TipoFile file(name);
        QVERIFY(file.Apri(0, false));
        quint8 b = 0;
        QVERIFY(file.LeggiByte(b));
        QCOMPARE(b, quint8(0x7F));

        // 0x55 makes it visible whether a failed read touches its target. At the end of the file
        // the overload taking a reference sets the byte to 0, while the one taking a pointer
        // leaves it alone.
        b = 0x55;
        QVERIFY(!file.LeggiByte(b));
        QCOMPARE(b, quint8(0));
        QCOMPARE(file.errore, 0);
        b = 0x55;
        QVERIFY(!file.LeggiByte(&b));
        QCOMPARE(b, quint8(0x55));
        QCOMPARE(file.errore, 0);
        // Start values other than zero and empty prove that the failed reads clear their targets,
        // so a caller that ignores the result does not go on with the previous value.
        qint32 l = 7;
        QVERIFY(!file.LeggiLong(l));
        QCOMPARE(l, 0);
        QByteArray array("old");
        QVERIFY(!file.LeggiByteArray(array, 4));
        QCOMPARE(array, QByteArray());

        // The stream stays usable after the failed reads.
        QVERIFY(file.Posiziona(0));
        QVERIFY(file.LeggiByte(b));
        QCOMPARE(b, quint8(0x7F));
        QCOMPARE(file.errore, 0);
    }

    void valueCutShortByTheEnd()
    {
        // Only one byte of the short is there: it becomes the low byte, the missing one 0.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("cut.bin"));
        QVERIFY(WriteAll(name, QByteArray("\x34", 1)));
        TipoFile file(name);
        QVERIFY(file.Apri(0, false));
        // Starting from -1 sets every bit, so a high byte that was merely left alone would show as
        // 0xFF34. The expected 0x0034 requires the missing byte to be written as 0. The read still
        // counts as a success because at least one byte was there.
        qint16 s = -1;
        QVERIFY(file.LeggiShort(s));
        QCOMPARE(s, qint16(0x34));
    }

    void noFileOpen()
    {
        TipoFile file(QStringLiteral("/nonexistent/never.bin"));
        quint8 b = 0x55;
        // With no file open the pointer overload does set the byte to 0, unlike at the end of a
        // file, and records no error.
        QVERIFY(!file.LeggiByte(&b));
        QCOMPARE(b, quint8(0));
        QCOMPARE(file.errore, 0);

        qint16 s = 9;
        // The typed reads behave differently from the single byte: they record EBADF. The error
        // stays until AzzeraErrore clears it, and it is cleared here so that the next check sees
        // only what the write records.
        QVERIFY(!file.LeggiShort(s));
        QCOMPARE(s, qint16(0));
        QCOMPARE(file.errore, EBADF);
        QVERIFY(file.AzzeraErrore());
        QCOMPARE(file.errore, 0);
        QVERIFY(!file.ScriviLong(qint32(1)));
        QVERIFY2(file.errore != 0, "a write without a file must record an error");
        // -1 cannot be mistaken for a position, as offset 0 is a valid one. Closing a stream that
        // was never opened still succeeds.
        QCOMPARE(file.GetPosizione(), qint64(-1));
        QVERIFY(!file.Posiziona(0));
        QVERIFY(file.Chiudi());
    }

    void apriFailures()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("a.bin"));
        QVERIFY(WriteAll(name, "abc"));

        TipoFile file(name);
        // Mode numbers outside the known ones are refused with EINVAL before the stream counts as
        // open, although the file itself exists and could be read.
        QVERIFY(!file.Apri(7, false));
        QVERIFY(!file.IsAperto());
        QCOMPARE(file.errore, EINVAL);
        QVERIFY(!file.Apri(-1, true));
        QVERIFY(!file.IsAperto());

        // Braces are needed: with parentheses the line would declare a function taking a function
        // that returns a QString, not an object.
        TipoFile unnamed{QString()};
        // An arbitrary value put there beforehand shows that opening a stream without a name fails
        // without touching `errore`.
        unnamed.errore = 42;
        QVERIFY(!unnamed.Apri(0, false));
        QCOMPARE(unnamed.errore, 42);

        TipoFile missing(dir.filePath(QStringLiteral("missing.bin")));
        QVERIFY(!missing.Apri(0, false));
        QCOMPARE(missing.errore, ENOENT);

        // On Linux the system call itself lets a folder be opened for reading, so the refusal
        // needs a check beyond it. The test asks only for some error, not for a particular code.
        TipoFile folder(dir.path());
        QVERIFY(!folder.Apri(0, false));
        QVERIFY(!folder.IsAperto());
        QVERIFY2(folder.errore != 0, "a folder is not a file");
    }

    // The system refuses the open as it does a file without read permission (root is never
    // refused, so the refusal comes from the injected failure).
    void apriAccessDenied()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("secret.bin"));
        QVERIFY(WriteAll(name, "abc"));
        GuastiProgrammati guasti;
        // Restricts the injected failures to files of this name, so other file operations in the
        // process go on as usual.
        guasti.SoloPer(QStringLiteral("secret.bin"));
        // The arguments are the step, the occurrence at which it starts to fail, the error code,
        // and whether it goes on failing after that.
        guasti.Fallisci(kiv::PassoFile::AperturaLettura, 1, EACCES, true);
        TipoFile file(name);
        QVERIFY(!file.Apri(0, false));
        QVERIFY(!file.IsAperto());
        QCOMPARE(file.errore, EACCES);
        // One inflicted failure proves two things: the refusal came from the injection and not
        // from something else, and Apri did not try the open a second time.
        QCOMPARE(guasti.Inflitti(), 1);
    }

    // Injected failures are stream errors: `errore` is set (where an end of file leaves 0),
    // the stream stays open for the next operation, and a refused write leaves no bytes.
    void injectedFailuresAreStreamErrors()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("f.bin"));
        TipoFile file(name);
        QVERIFY(file.Apri(4, false));
        GuastiProgrammati guasti;
        // Counting starts when the failures are set up, after the open. The second of the three
        // writes is refused and so is the first of the two synchronisations; without the last
        // argument each fails once and the next attempt goes through.
        guasti.Fallisci(kiv::PassoFile::Scrittura, 2, ENOSPC);
        guasti.Fallisci(kiv::PassoFile::Sincronizzazione, 1, EIO);
        QVERIFY(file.ScriviLong(qint32(1)));
        QVERIFY(!file.ScriviLong(qint32(2)));
        QVERIFY(file.errore != 0);
        QVERIFY(file.IsAperto());
        // An error stays recorded until it is cleared, so it is reset after each expected failure.
        // The next check of `errore` then speaks only of the operation before it.
        QVERIFY(file.AzzeraErrore());
        QVERIFY(file.ScriviLong(qint32(3)));
        QVERIFY(!file.Sincronizza());
        QVERIFY(file.errore != 0);
        QVERIFY(file.AzzeraErrore());
        QVERIFY(file.Sincronizza());
        QVERIFY(file.Chiudi());
        // 1 and 3 as little-endian longs; the refused 2 is not there.
        QCOMPARE(ReadAll(name), QByteArray::fromHex("0100000003000000"));

        // A read error at offset 6: the first long reads, the second gets two of its bytes
        // and fails (an error is not an end of file), and so does every read after it.
        guasti.Azzera();
        // The file holds 8 bytes, so offset 6 lies inside the second long. This tells a read error
        // in the middle of a value from a value cut short by the end of the file, which would
        // succeed.
        guasti.LetturaGuastaDa(6, EIO);
        QVERIFY(file.Apri(0, false));
        qint32 value = 0;
        QVERIFY(file.LeggiLong(value));
        QCOMPARE(value, 1);
        QVERIFY(!file.LeggiLong(value));
        QVERIFY(file.errore != 0);
        QVERIFY(!file.LeggiLong(value));
        QVERIFY(file.Chiudi());
        QString text;
        // Six bytes could be read before the error, yet the text must come back empty: half a text
        // reported as whole would be worse than none.
        QVERIFY(!TipoFile::LeggiFileTesto(name, text, false));
        QCOMPARE(text, QString());

        // The end of the file is still no error.
        guasti.Azzera();
        QVERIFY(file.Apri(0, false));
        QVERIFY(file.AzzeraErrore());
        // Two bytes are left at offset 6, both zero. The long is completed with zeros and read
        // successfully, the same position where the injected error made it fail above. Only the
        // read after it, with nothing left at all, returns false.
        QVERIFY(file.Posiziona(6));
        QVERIFY(file.LeggiLong(value));
        QCOMPARE(value, 0);
        QCOMPARE(file.errore, 0);
        QVERIFY(!file.LeggiLong(value));
        QCOMPARE(file.errore, 0);
    }

    void modes()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("m.txt"));
        QVERIFY(WriteAll(name, "abcdef"));
        TipoFile file(name);

        // Writing starts at offset 0 and replaces only as many bytes as are written, so "XY" over
        // "abcdef" leaves "XYcdef".
        QVERIFY(file.Apri(3, false)); // read and write, keeps the content
        QVERIFY(file.ScriviTesto(QStringLiteral("XY"), true));
        QVERIFY(file.Chiudi());
        QCOMPARE(ReadAll(name), QByteArray("XYcdef"));

        QVERIFY(file.Apri(2, true)); // append
        QVERIFY(file.ScriviTesto(QStringLiteral("gh"), true));
        QVERIFY(file.Chiudi());
        QCOMPARE(ReadAll(name), QByteArray("XYcdefgh"));

        QVERIFY(file.Apri(4, false)); // emptied
        // The name cannot be changed while the file is open; after closing, the same call works
        // and stores the name with forward slashes.
        QVERIFY(!file.SetNomeFile(QStringLiteral("other")));
        QVERIFY(file.Chiudi());
        // Opening in mode 4 empties the file by itself, without a write. An empty result also
        // means that the file still exists, since ReadAll would otherwise return its marker.
        QCOMPARE(ReadAll(name), QByteArray());

        QVERIFY(file.SetNomeFile(QStringLiteral("C:\\dir\\x.ac2")));
        QCOMPARE(file.GetNomeFile(), QStringLiteral("C:/dir/x.ac2"));
    }

    void leggiByteArray()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("b.bin"));
        // The size is given explicitly because the literal contains a zero byte, at which a plain
        // conversion would stop.
        QVERIFY(WriteAll(name, QByteArray("ab\0cdFGH", 8)));
        TipoFile file(name);
        QVERIFY(file.Apri(0, false));
        QByteArray array;
        QVERIFY(file.LeggiByteArray(array, 0));
        QCOMPARE(array, QByteArray());
        // Five bytes are consumed ("ab", the zero, "cd") but the array ends at the first zero, so
        // it holds "ab". The next read starts at "FGH", which shows that the position moved by
        // five and not by two.
        QVERIFY(file.LeggiByteArray(array, 5));
        QCOMPARE(array, QByteArray("ab"));
        // Three bytes remain: the reused buffer still holds older bytes behind them, which must
        // not be taken for file content.
        QVERIFY(file.LeggiByteArray(array, 6));
        QCOMPARE(array, QByteArray("FGH"));
        char block[4] = {0, 0, 0, 0};
        QVERIFY(file.Posiziona(0));
        // A null target with a length is refused and moves nothing: the block read two lines
        // further down still begins at offset 0. A length of 0 is accepted.
        QVERIFY(!file.LeggiBlocco(nullptr, 4));
        QVERIFY(file.LeggiBlocco(block, 0));
        QVERIFY(file.LeggiBlocco(block, 4));
        // Unlike LeggiByteArray, a block read is raw, so the zero byte in the middle is kept as
        // content.
        QCOMPARE(QByteArray(block, 4), QByteArray("ab\0c", 4));
    }

    void leggiUnitaForRecordStreams()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("u.bin"));
        QVERIFY(WriteAll(name, QByteArray::fromHex("3100CEFF7F")));
        StreamUnita file(name);
        QVERIFY(file.Apri(0, false));
        // Five bytes are enough for three units, because the last one needs only its first byte to
        // exist. oddLengthsOfUnits() shows the other side: with four bytes a request for three
        // units is refused.
        QVERIFY(file.LeggiUnita(3));
        const quint16 *units = file.BufferUnita(0);
        QCOMPARE(units[0], quint16(0x0031));
        QCOMPARE(units[1], quint16(0xFFCE));
        QCOMPARE(units[2], quint16(0x007F)); // cut short by the end: the high byte is 0
        QCOMPARE(units[3], quint16(0));
        QCOMPARE(file.reports, 0);
        // At the end the report reaches the derived handler.
        QVERIFY(!file.LeggiUnita(1));
        QCOMPARE(file.reports, 1);
        QCOMPARE(file.errore, 0);
    }
};

// Checks how the encoding is chosen: a byte-order mark decides before the utf8 flag does, and the
// flag only picks between UTF-8 and Latin-1 when there is no mark. Texts stored in single bytes
// end at the first zero byte, while UTF-16 texts keep zero units.
class TestTipoFileText : public QObject
{
    Q_OBJECT
private slots:
    void leggiFileTesto_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-16 LE") << QByteArray::fromHex("FFFEE900") << false << "\u00e9";
        // The same bytes as in the row before with the flag turned round: the mark wins, so the
        // result must not change.
        QTest::newRow("UTF-16 LE, utf8 flag") << QByteArray::fromHex("FFFEE900") << true
                                              << "\u00e9";
        QTest::newRow("UTF-16 BE") << QByteArray::fromHex("FEFF00E90041") << false << "\u00e9A";
        // A single byte left over at the end is completed with zero. In little-endian order it is
        // the low byte, so 42 becomes U+0042, a plain "B".
        QTest::newRow("UTF-16 LE odd byte") << QByteArray::fromHex("FFFE410042") << false << "AB";
        // In big-endian order the left-over byte is the high one, so the same 42 becomes U+4200
        // and not "B".
        QTest::newRow("UTF-16 BE odd byte")
            << QByteArray::fromHex("FEFF004142") << false << QString(QString("A") + QChar(0x4200));
        // The expected text is put together from parts because a literal with a zero inside would
        // end there.
        QTest::newRow("UTF-16 keeps zero units")
            << QByteArray::fromHex("FFFE410000004200") << false
            << QString(QString("A") + QChar(0) + QString("B"));
        // The flag is false, yet the mark makes this UTF-8: C3 A9 is one e-acute. The "x" (78)
        // behind the zero byte is dropped.
        QTest::newRow("UTF-8 mark, cut at zero") << QByteArray::fromHex("EFBBBFC3A90078") << false
                                                 << "\u00e9";
        QTest::newRow("no mark, UTF-8") << QByteArray::fromHex("C3A9") << true << "\u00e9";
        // The bytes C3 A9 again, now without a mark and without the flag: Latin-1 makes two
        // characters of them where UTF-8 makes one.
        QTest::newRow("no mark, Latin-1") << QByteArray::fromHex("C3A9") << false
                                          << "\u00c3\u00a9";
        QTest::newRow("Latin-1 cut at zero") << QByteArray::fromHex("E90041") << false << "\u00e9";
        // FF could begin a UTF-16 mark, but one byte is too short for any mark, so it is read as
        // an ordinary Latin-1 character.
        QTest::newRow("single byte") << QByteArray::fromHex("FF") << false << "\u00ff";
        QTest::newRow("empty file") << QByteArray() << true << "";
    }

    void leggiFileTesto()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("t.txt"));
        QVERIFY(WriteAll(name, bytes));
        // The text holds something beforehand, so the empty-file row proves that the old content
        // is replaced and not merely left alone.
        QString text = QStringLiteral("old");
        QVERIFY(TipoFile::LeggiFileTesto(name, text, utf8));
        QCOMPARE(text, expected);
    }

    void leggiMissingFile()
    {
        QString text = QStringLiteral("old");
        QVERIFY(!TipoFile::LeggiFileTesto(QStringLiteral("/nonexistent/t.txt"), text, true));
        QCOMPARE(text, QString());
    }

    // Opening this file works and only the reading fails, so the case goes past the check for a
    // missing file. Without a look at the stream's error it would pass for an empty text file.
    void readErrorIsNoSuccess()
    {
        // Reading this process's memory file from offset 0 fails with an I/O error at once.
        QString text = QStringLiteral("old");
        QVERIFY(!TipoFile::LeggiFileTesto(QStringLiteral("/proc/self/mem"), text, true));
        QCOMPARE(text, QString());
    }

    void scriviFileTesto()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("w.txt"));
        // Longer than what follows, so any bytes left from the old content would show up in the
        // comparison.
        QVERIFY(WriteAll(name, "a much longer old content"));
        QVERIFY(TipoFile::ScriviFileTesto(name, QStringLiteral("\u00e9\u20ac"), true));
        QCOMPARE(ReadAll(name).toHex(), QByteArray("c3a9e282ac"));
        QVERIFY(TipoFile::ScriviFileTesto(name, QStringLiteral("\u00e9\u20ac"), false));
        QCOMPARE(ReadAll(name).toHex(), QByteArray("e93f"));

        QString text;
        QVERIFY(TipoFile::ScriviFileTesto(name, QStringLiteral("Konto \u00e4\u00df"), true));
        QVERIFY(TipoFile::LeggiFileTesto(name, text, true));
        QCOMPARE(text, QStringLiteral("Konto \u00e4\u00df"));

        // Folders that do not exist are not created on the way; the write fails instead.
        QVERIFY(!TipoFile::ScriviFileTesto(dir.filePath(QStringLiteral("no/such/dir.txt")),
                                           QStringLiteral("x"), true));
    }
};

// Covers the static helpers for whole files. Files given back by the worker are counted for the
// whole process and arrive with a delay. Tests on them therefore wait for pending closes, note the
// counter, act, wait again and compare only the difference.
class TestTipoFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    void fileFacts()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("sub/f.bin"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(WriteAll(name, "12345"));

        QVERIFY(!TipoFile::Esiste(QString()));
        // A folder counts as existing too, so a true answer does not mean that the name can be
        // opened as a file.
        QVERIFY(TipoFile::Esiste(dir.path()));
        QVERIFY(TipoFile::Esiste(QString(name).replace('/', '\\')));
        QVERIFY(TipoFile(name).Esiste());
        QCOMPARE(TipoFile::DimensioneFile(name), qint64(5));
        // A missing file reports size 0, just like an empty one; telling them apart takes Esiste.
        QCOMPARE(TipoFile::DimensioneFile(name + "x"), qint64(0));

        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set as local time and must come back in the same local digits, as year,
        // month, day, hour, minute and second. A result in UTC would differ wherever the zone has
        // an offset. Qt can set the time only on an open file.
        const QDateTime moment(QDate(2024, 1, 31), QTime(15, 20, 36), Qt::LocalTime);
        QVERIFY(file.setFileTime(moment, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(TipoFile::DataModifica(name), QStringLiteral("20240131152036"));
        QCOMPARE(TipoFile::DataModifica(name + "x"), QString());
    }

    void cancellaFile()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("gone.bin"));
        // Deleting what is not there counts as success: what the caller wants, no such file,
        // already holds. A folder, by contrast, is refused at the end.
        QVERIFY(TipoFile::CancellaFile(name));
        QVERIFY(WriteAll(name, "x"));
        QVERIFY(TipoFile::CancellaFile(name));
        QVERIFY(!QFile::exists(name));
        QVERIFY(!TipoFile::CancellaFile(dir.path()));
    }

    void creaBackup()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        // With no document there is nothing to back up, which is a success and must not leave an
        // empty .bak behind.
        QVERIFY(TipoFile::CreaBackup(name));
        QVERIFY(!QFile::exists(name + ".bak"));

        QVERIFY(WriteAll(name, "v1"));
        QVERIFY(TipoFile::CreaBackup(name));
        QCOMPARE(ReadAll(name + ".bak"), QByteArray("v1"));
        QVERIFY(WriteAll(name, "v2"));
        QVERIFY(TipoFile::CreaBackup(name));
        QCOMPARE(ReadAll(name + ".bak"), QByteArray("v2"));
    }

    // The limit applies to the whole path including ".bak": 252 + 4 = 256 still fits, 253 + 4 =
    // 257 does not.
    void backupOfLongNames_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("cut");
        QTest::newRow("252: 256 with .bak, kept") << 252 << false;
        QTest::newRow("253: 257 with .bak, cut") << 253 << true;
        QTest::newRow("260: cut") << 260 << true;
    }

    void backupOfLongNames()
    {
        QFETCH(int, length);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Only the total length matters, so the file name fills whatever the temporary folder
        // leaves. With a folder part of 20 characters, length 252 gives a name of 232. The check
        // after it keeps that name below what file systems accept for one component and long
        // enough for the parts it is built from.
        const int nameLength = length - folder.length();
        QVERIFY2(nameLength > 10 && nameLength < 250, qPrintable(folder));
        const QString name = folder + QString(nameLength - 4, QLatin1Char('n')) + ".ac2";
        QCOMPARE(name.length(), length);
        QVERIFY(WriteAll(name, "content"));

        QVERIFY(TipoFile::CreaBackup(name));
        // A cut name keeps the first 250 characters of the path and gets "~.bak", 250 + 5 = 255
        // characters. The original extension is lost in the cut.
        const QString backup = cut ? QString(name.left(250) + "~.bak") : QString(name + ".bak");
        QVERIFY2(QFile::exists(backup), qPrintable(backup));
        QCOMPARE(ReadAll(backup), QByteArray("content"));
        if (cut)
            QCOMPARE(backup.length(), 255);
    }

    void noBackupOfLockedFile()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("held.ac2"));
        QVERIFY(WriteAll(name, "v1"));
        TipoFile holder(name);
        // The lock is taken through another object in the same process, so the refusal does not
        // depend on a second program being involved.
        QVERIFY(holder.Blocca());
        QVERIFY(!TipoFile::CreaBackup(name));
        QVERIFY(!QFile::exists(name + ".bak"));
        QVERIFY(holder.Sblocca());
        QVERIFY(TipoFile::CreaBackup(name));
    }

    // The old backup loses its name in the call, but its blocks (tens of MB for a large book)
    // are given back by the worker that closes it, not by the saving thread. A file that
    // another name still keeps, or a link, frees nothing and is not held.
    void oldBackupGivenBackOnTheWorker_data()
    {
        // `closed` is how many files the worker must have given back, and `entries` is the
        // complete folder content afterwards, so a temporary name left behind fails the row.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("closed");
        QTest::addColumn<QStringList>("entries");
        const QStringList two{"doc.ac2", "doc.ac2.bak"};
        QTest::newRow("no backup yet") << "none" << 0 << two;
        QTest::newRow("a backup of one name") << "one name" << 1 << two;
        QTest::newRow("a backup with a second name")
            << "second name" << 0 << QStringList{"doc.ac2", "doc.ac2.bak", "other"};
        QTest::newRow("a backup that is a symbolic link")
            << "link" << 0 << QStringList{"doc.ac2", "doc.ac2.bak", "target"};
    }

    void oldBackupGivenBackOnTheWorker()
    {
        QFETCH(QString, before);
        QFETCH(int, closed);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        const QString backup = name + QStringLiteral(".bak");
        // The document says "new" and every earlier file "old", so the contents alone show which
        // file ended up under which name.
        QVERIFY(WriteAll(name, "new"));
        if (before == QLatin1String("one name") || before == QLatin1String("second name"))
            QVERIFY(WriteAll(backup, "old"));
        if (before == QLatin1String("second name"))
            QVERIFY(::link(QFile::encodeName(backup).constData(),
                           QFile::encodeName(dir.filePath(QStringLiteral("other"))).constData())
                    == 0);
        if (before == QLatin1String("link")) {
            QVERIFY(WriteAll(dir.filePath(QStringLiteral("target")), "old"));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("target")), backup));
        }
        // Closes still pending from earlier tests would otherwise be counted into this one.
        kiv::AttendiChiusure();
        const int start = kiv::ChiusureSulLavoratore();

        QVERIFY(TipoFile::CopiaBackup(name));
        kiv::AttendiChiusure();
        QCOMPARE(kiv::ChiusureSulLavoratore() - start, closed);
        QCOMPARE(ReadAll(backup), QByteArray("new"));
        // The link itself must be replaced by the backup, not followed. Following it would
        // overwrite the file it points to, which is why "target" is read again below.
        QVERIFY(!QFileInfo(backup).isSymLink());
        // Hidden and system entries are listed too, or a left-over temporary name beginning with a
        // dot would go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot,
                                            QDir::Name),
                 entries);
        for (const QString &kept : {QStringLiteral("other"), QStringLiteral("target")}) {
            if (entries.contains(kept))
                QCOMPARE(ReadAll(dir.filePath(kept)), QByteArray("old"));
        }
    }

    // The file a save replaces: without a backup its last name goes with the save, and its
    // blocks are given back on the worker; with a backup it keeps that name and stays as is.
    void replacedFileGivenBackOnTheWorker_data()
    {
        QTest::addColumn<bool>("withBackup");
        QTest::addColumn<int>("closed");
        QTest::newRow("without a backup") << false << 1;
        QTest::newRow("with a backup") << true << 0;
    }

    void replacedFileGivenBackOnTheWorker()
    {
        QFETCH(bool, withBackup);
        QFETCH(int, closed);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "v1"));
        // The backup is a second name of the same file, so the save below takes away only one of
        // two names. The old content stays on disk under .bak and there is nothing to give back,
        // hence 0.
        if (withBackup)
            QVERIFY(TipoFile::CopiaBackup(name));
        kiv::AttendiChiusure();
        const int start = kiv::ChiusureSulLavoratore();

        // The order matters: Prepara comes first, then the new content goes into the temporary
        // file, and Conferma puts that file in the place of the old one. The document is never
        // written in place.
        FileAtomico out(name);
        QVERIFY(out.Prepara());
        QVERIFY(WriteAll(out.NomeTemporaneo(), "v2"));
        QVERIFY(out.Conferma());
        kiv::AttendiChiusure();
        QCOMPARE(kiv::ChiusureSulLavoratore() - start, closed);
        QCOMPARE(ReadAll(name), QByteArray("v2"));
        QStringList entries{"doc.ac2"};
        if (withBackup) {
            entries << "doc.ac2.bak";
            QCOMPARE(ReadAll(name + ".bak"), QByteArray("v1"));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot,
                                            QDir::Name),
                 entries);
    }

    // The backup is a second name made beside the old backup and renamed over it: a failure
    // at either step leaves a backup (the old one, or a copy where no second name can be made)
    // and no other name behind.
    void backupUnderFaults_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("always");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<bool>("sameFile");
        // The steps travel through the test table as plain integers and are cast back to
        // kiv::PassoFile where they are used.
        const int link = int(kiv::PassoFile::Collegamento);
        const int rename = int(kiv::PassoFile::Conferma);
        QTest::newRow("no second names on this file system: a copy")
            << link << EPERM << true << true << QByteArray("v2") << false;
        // EEXIST is inflicted only once, so a retry under another name succeeds and the backup is
        // still a second name of the document, not a copy.
        QTest::newRow("the name beside taken once: another one")
            << link << EEXIST << false << true << QByteArray("v2") << true;
        QTest::newRow("the rename over the old backup fails: the old one stays")
            << rename << EIO << true << false << QByteArray("v1") << false;
    }

    void backupUnderFaults()
    {
        QFETCH(int, step);
        QFETCH(int, code);
        QFETCH(bool, always);
        QFETCH(bool, made);
        QFETCH(QByteArray, backup);
        QFETCH(bool, sameFile);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "v1"));
        QVERIFY(TipoFile::CopiaBackup(name));
        // Written as a save writes it: a new file renamed over the name.
        QVERIFY(WriteAll(name + ".new", "v2"));
        // QFile::rename does not replace an existing file, so the old one is moved away and
        // removed first. Writing "v2" directly into the document would not do: document and backup
        // are one file at this point, and the backup would change along with it.
        QVERIFY(QFile::rename(name, name + ".gone"));
        QVERIFY(QFile::remove(name + ".gone"));
        QVERIFY(QFile::rename(name + ".new", name));

        // Set up only after the preparations, which use the same steps on the same file names and
        // would otherwise fail themselves.
        GuastiProgrammati faults;
        faults.SoloPer(QStringLiteral("doc.ac2"));
        faults.Fallisci(static_cast<kiv::PassoFile>(step), 1, code, always);
        QCOMPARE(TipoFile::CopiaBackup(name), made);
        // Checked as "more than none" because a step that goes on failing may be tried several
        // times. Zero would mean that the row never met its failure.
        QCOMPARE(faults.Inflitti() > 0, true);
        kiv::AttendiChiusure();
        QCOMPARE(ReadAll(name), QByteArray("v2"));
        QCOMPARE(ReadAll(name + ".bak"), backup);
        struct stat file, copy;
        QVERIFY(::stat(QFile::encodeName(name).constData(), &file) == 0);
        QVERIFY(::stat(QFile::encodeName(name + ".bak").constData(), &copy) == 0);
        // Equal inode numbers mean that both names lead to one file. A copy has its own inode, and
        // so does the old backup that stays after a failed rename.
        QCOMPARE(file.st_ino == copy.st_ino, sameFile);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot,
                                            QDir::Name),
                 (QStringList{"doc.ac2", "doc.ac2.bak"}));
    }

    void temporaryNames()
    {
        const QString privateDir = TipoFile::DirTemporanea();
        QVERIFY(!privateDir.isEmpty());
        // Names handed out in the shared temporary folder could be seen by other users of the
        // machine; the folder must be one of its own with no rights for group or others.
        QVERIFY2(QDir(privateDir) != QDir(QDir::tempPath()), qPrintable(privateDir));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(int(QFileInfo(privateDir).permissions() & others), 0);

        const QString first = TipoFile::NomeFileTemporaneo(QString());
        const QString second = TipoFile::NomeFileTemporaneo(QString());
        QVERIFY(!first.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(privateDir).absoluteFilePath());
        QVERIFY(QFileInfo(first).fileName().startsWith(QLatin1String("kivtemp")));
        // The name is held by an empty file only its owner can read until the caller uses it.
        QVERIFY(QFile::exists(first));
        QCOMPARE(QFileInfo(first).size(), qint64(0));
        QCOMPARE(int(QFileInfo(first).permissions() & others), 0);
        // The name already exists as an empty file, so the caller writes over it and must also
        // delete it. A name that was asked for but never used would stay in the folder, hence both
        // deletions.
        QVERIFY(TipoFile::ScriviFileTesto(first, QStringLiteral("x"), true));
        QVERIFY(TipoFile::CancellaFile(first));
        QVERIFY(TipoFile::CancellaFile(second));

        QTemporaryDir dir;
        const QString named = TipoFile::NomeFileTemporaneo(dir.path(), QStringLiteral("exp"));
        QCOMPARE(TipoFile::EstraiPath(named), dir.path() + "/");
        QVERIFY(TipoFile::EstraiNomeFile(named).startsWith(QLatin1String("exp")));
        // A folder that does not exist gives an empty name rather than falling back to the private
        // folder, which is used only when no folder is given.
        QCOMPARE(TipoFile::NomeFileTemporaneo(dir.filePath(QStringLiteral("missing"))), QString());
    }
};

// Checks a lock from three sides: through another object in this process, through a helper
// program, and after the holder has gone. The helper takes "probe", "hold" or "wait" and answers
// with one line. The tests wait for that line, so they know its state without any sleeping.
class TestTipoFileLock : public QObject
{
    Q_OBJECT
private:
    // Starts the helper and waits for its first line.
    static QString StartHelper(QProcess &process, const QStringList &arguments)
    {
        // KIV_LOCKHOLDER is the helper's path, supplied by the build. The texts in angle brackets
        // match no expected answer, so a helper that fails to start shows up in the comparison
        // with its reason.
        process.start(QStringLiteral(KIV_LOCKHOLDER), arguments);
        if (!process.waitForStarted(10000))
            return QStringLiteral("<not started>");
        // Output can arrive in pieces, so the loop waits for a complete line. The ten seconds
        // apply to each wait, not to the loop as a whole.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return QStringLiteral("<no answer>");
        }
        return QString::fromLatin1(process.readLine()).trimmed();
    }

    // Returns "1" when the other process finds the file locked and "0" when it does not. The
    // helper ends by itself after answering, so its input need not be closed.
    static QString ProbeFromOtherProcess(const QString &name)
    {
        QProcess process;
        const QString answer = StartHelper(process, {QStringLiteral("probe"), name});
        process.waitForFinished(-1);
        return answer;
    }

    // Closing its standard input is the signal for the helper to end. Waiting for that lets it
    // release the lock in the regular way; it is killed only if the wait fails.
    static void StopHelper(QProcess &process)
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(-1))
            process.kill();
    }

private slots:
    void nothingToLock()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.ac2"));
        // A name without a file counts as not locked, while locking such a name fails: Blocca must
        // not create the file.
        QVERIFY(!TipoFile::IsFileBloccato(QString()));
        QVERIFY(!TipoFile::IsFileBloccato(missing));
        TipoFile file(missing);
        QVERIFY(!file.Blocca());

        const QString name = dir.filePath(QStringLiteral("open.ac2"));
        QVERIFY(WriteAll(name, "x"));
        TipoFile open(name);
        QVERIFY(open.Apri(0, false));
        // A stream that is already open cannot also take the lock, and the refused attempt must
        // leave no lock behind. The other order is allowed, see apriReleasesTheLock().
        QVERIFY(!open.Blocca());
        QVERIFY(!TipoFile::IsFileBloccato(name));
    }

    void lockHeldHereSurvivesOwnProbe()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "x"));
        {
            TipoFile holder(name);
            QVERIFY(holder.Blocca());
            // The probe opens and closes a descriptor of its own: the holder's lock must stay.
            QVERIFY(TipoFile::IsFileBloccato(name));
            // Asked twice on purpose. With classic POSIX record locks, closing any descriptor of
            // the file drops the locks of the whole process, so the first probe could still answer
            // correctly and destroy the lock while doing so.
            QVERIFY(TipoFile::IsFileBloccato(name));
            // The second process shows that the lock exists in the system and is not merely
            // remembered inside this one.
            QCOMPARE(ProbeFromOtherProcess(name), QStringLiteral("1"));
            QVERIFY(holder.Sblocca());
            QVERIFY(!TipoFile::IsFileBloccato(name));
            QCOMPARE(ProbeFromOtherProcess(name), QStringLiteral("0"));

            QVERIFY(holder.Blocca());
            QVERIFY(TipoFile::IsFileBloccato(name));
        }
        // Destruction releases it.
        QVERIFY(!TipoFile::IsFileBloccato(name));
    }

    void lockHeldByOtherProcess()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "x"));
        QProcess holder;
        // The helper probes its own file right after locking and reports what it saw.
        const QString answer = StartHelper(holder, {QStringLiteral("hold"), name});
        QVERIFY2(answer.startsWith(QLatin1String("held")), qPrintable(answer));
        // Checked before the helper's own answer so that a lock lost through its probe is named as
        // such, instead of appearing only as an unexpected text.
        QVERIFY2(TipoFile::IsFileBloccato(name), "the holder's own probe released its lock");
        QCOMPARE(answer, QStringLiteral("held 1"));
        QVERIFY(!TipoFile::CreaBackup(name));
        StopHelper(holder);
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY(!TipoFile::IsFileBloccato(name));
    }

    void crashedHolderLeavesNoLock()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "x"));
        QProcess holder;
        QCOMPARE(StartHelper(holder, {QStringLiteral("hold"), name}), QStringLiteral("held 1"));
        // kill() gives the helper no chance to run any cleanup, so the lock has to vanish together
        // with the process. The wait below is needed because the system releases it only once the
        // process has really ended.
        holder.kill();
        QVERIFY(holder.waitForFinished(-1));
        QVERIFY(!TipoFile::IsFileBloccato(name));
    }

    void releasedLockIsNotKeptByChildProcesses()
    {
        // A child started while the document was locked must not keep the lock alive after
        // the document releases it.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "x"));
        TipoFile holder(name);
        QVERIFY(holder.Blocca());
        QVERIFY(TipoFile::IsFileBloccato(name));
        QProcess child;
        // The child must be started while the lock is held, because only then could it inherit the
        // descriptor. Its "waiting" line confirms that it is running when the lock is released,
        // and it is stopped only after the probe.
        QCOMPARE(StartHelper(child, {QStringLiteral("wait")}), QStringLiteral("waiting"));
        QVERIFY(holder.Sblocca());
        QVERIFY(!TipoFile::IsFileBloccato(name));
        StopHelper(child);
    }

    void apriReleasesTheLock()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("doc.ac2"));
        QVERIFY(WriteAll(name, "x"));
        TipoFile file(name);
        QVERIFY(file.Blocca());
        // Opening the stream gives up the lock held by the same object, so a caller that needs the
        // document to stay locked cannot rely on this object after Apri.
        QVERIFY(file.Apri(0, false));
        QVERIFY(!TipoFile::IsFileBloccato(name));
    }

    // A file that cannot be opened for writing (read-only for this user) counts as locked,
    // and no backup is made of it. Root may write every file, so the refusal is injected.
    void readOnlyFileCountsAsLocked()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("ro.ac2"));
        QVERIFY(WriteAll(name, "x"));
        // The free file is probed first, so the change after the injection can only come from the
        // refused open for writing.
        QVERIFY(!TipoFile::IsFileBloccato(name));
        GuastiProgrammati guasti;
        guasti.SoloPer(QStringLiteral("ro.ac2"));
        guasti.Fallisci(kiv::PassoFile::AperturaScrittura, 1, EACCES, true);
        QVERIFY(TipoFile::IsFileBloccato(name));
        QVERIFY(!TipoFile::CreaBackup(name));
        QVERIFY(!QFile::exists(name + QStringLiteral(".bak")));
        // Reading it is still allowed.
        TipoFile file(name);
        QVERIFY(file.Apri(0, false));
    }
};

// A record is a run of 16-bit units, low byte first. Each entry has one unit for the column, two
// for the text length, low part first, and then the text. "1102" thus takes 1 + 2 + 4 = 7 units,
// or 14 bytes. With `inverti` every unit is complemented. The lengths passed in count units, the
// positions checked count bytes.
class TestTipoFileCampi : public QObject
{
    Q_OBJECT
private slots:
    void leggiCampi_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<bool>("inverti");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<ContCampo>("expected");
        QTest::addColumn<qint64>("position");

        const QByteArray sezione = QByteArray::fromHex(kSezione1102Invertita);
        const ContCampo c1102 = Campi({{9999, "1102"}});
        QTest::newRow("inverted section opener") << sezione << qint64(7) << true << true << c1102
                                                 << qint64(14);
        QTest::newRow("plain units") << QByteArray::fromHex("0F27040000003100310030003200")
                                     << qint64(7) << false << true << c1102 << qint64(14);
        // Read without inverting, the length 4 appears as its complement 0xFFFFFFFB, far more than
        // the payload holds. The record is refused only after its seven units have been read, so
        // the position is 14 and not 0.
        QTest::newRow("plain read of inverted units gives garbage, not a value")
            << sezione << qint64(7) << false << false << ContCampo() << qint64(14);
        // Entries of 3 + 2 and 3 + 1 units make 9, or 18 bytes. The bytes behind them belong to
        // whatever follows and must not be read.
        QTest::newRow("two entries, more bytes behind")
            << QByteArray::fromHex("070002000000610062000100010000007800FFFF") << qint64(9) << false
            << true << Campi({{7, "ab"}, {1, "x"}}) << qint64(18);
        // 40000 is stored as 40 9C. A column that cannot be kept is passed over together with its
        // text, so the entry for column 5 behind it is still found. The last zero byte is added
        // separately to complete the twelfth unit.
        QTest::newRow("columns 0 and 40000 skipped")
            << QByteArray::fromHex("0000010000004100409C01000000420005000100000043")
                   + QByteArray(1, '\0')
            << qint64(12) << false << true << Campi({{5, "C"}}) << qint64(24);
        // The entry claims five units of text with only one left in the payload. Following the
        // claim would read past the record.
        QTest::newRow("entry longer than the payload")
            << QByteArray::fromHex("0700050000006100") << qint64(4) << false << false
            << ContCampo() << qint64(8);
        // The first entry is complete, yet the container must come back empty: a damaged record
        // gives nothing at all rather than its readable part.
        QTest::newRow("entry cut after its column")
            << QByteArray::fromHex("070002000000610062000100") << qint64(6) << false << false
            << ContCampo() << qint64(12);
        // Length 0 succeeds without moving the position and still empties the container.
        QTest::newRow("zero length reads nothing") << sezione << qint64(0) << true << true
                                                   << ContCampo() << qint64(0);
        // Lengths beyond the bytes left are refused before anything is read.
        QTest::newRow("one unit beyond the end") << sezione << qint64(8) << true << false
                                                 << ContCampo() << qint64(0);
        // 13 bytes would be enough for LeggiUnita, which completes a half unit with zero. A record
        // is held to the stricter rule and must be there in full.
        QTest::newRow("last unit cut in half") << sezione.left(13) << qint64(7) << true << false
                                               << ContCampo() << qint64(0);
        // Twice this number of bytes is 2147483616, just below 2^31, so the multiplication does
        // not overflow and only a comparison with the size of the file catches it.
        QTest::newRow("length of a damaged head") << sezione << qint64(0x3FFFFFF0) << true
                                                  << false << ContCampo() << qint64(0);
        QTest::newRow("negative length") << sezione << qint64(-5) << true << false << ContCampo()
                                         << qint64(0);
        QTest::newRow("empty file") << QByteArray() << qint64(1) << true << false << ContCampo()
                                    << qint64(0);
    }

    void leggiCampi()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, n);
        QFETCH(bool, inverti);
        QFETCH(bool, ok);
        QFETCH(ContCampo, expected);
        QFETCH(qint64, position);

        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("r.bin"));
        QVERIFY(WriteAll(name, bytes));
        StreamUnita file(name);
        QVERIFY(file.Apri(0, false));
        // Whatever the container held before is replaced, on failure too.
        ContCampo campi = Campi({{3, "old"}, {9999, "old"}});
        // The ordinal is not part of the record, so it must survive both a successful and a
        // refused read.
        campi.ordinale = 12;
        QCOMPARE(file.LeggiCampi(campi, n, inverti), ok);
        QCOMPARE(campi, expected);
        QCOMPARE(campi.ordinale, 12);
        QCOMPARE(file.GetPosizione(), position);
        // A refused record is reported exactly once, while `errore` stays 0: damaged content is
        // not a failure of the stream.
        QCOMPARE(file.reports, ok ? 0 : 1);
        QCOMPARE(file.errore, 0);
    }

    void refusedRecordLeavesTheStreamUsable()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("r.bin"));
        const QByteArray sezione = QByteArray::fromHex(kSezione1102Invertita);
        // Three records of 14, 8 and 14 bytes, 36 in all. After the first one 22 bytes are left,
        // which is where the 11 units below come from.
        QVERIFY(WriteAll(name, sezione + QByteArray::fromHex("FEFFFEFFFFFFBEFF") + sezione));
        StreamUnita file(name);
        QVERIFY(file.Apri(0, false));
        ContCampo campi;
        QVERIFY(file.LeggiCampi(campi, 7, true));
        QCOMPARE(campi, Campi({{9999, "1102"}}));
        // 15 units stated, 11 left.
        QVERIFY(!file.LeggiCampi(campi, 15, true));
        // The refused length has consumed nothing, so a correct length can still read the short
        // record at offset 14.
        QCOMPARE(file.GetPosizione(), qint64(14));
        QVERIFY(file.LeggiCampi(campi, 4, true));
        QCOMPARE(campi, Campi({{1, "A"}}));
        // A large payload, then a small one from the same grown buffer.
        QVERIFY(file.LeggiCampi(campi, 7, true));
        QCOMPARE(campi, Campi({{9999, "1102"}}));
        // Going back reads four units right after seven. The buffer may still hold the tail of the
        // longer record, which must not turn into another entry.
        QVERIFY(file.Posiziona(14));
        QVERIFY(file.LeggiCampi(campi, 4, true));
        QCOMPARE(campi, Campi({{1, "A"}}));
        QCOMPARE(file.reports, 1);
        // At the end a stated length is refused like any read past the end.
        QVERIFY(file.Posiziona(36));
        QVERIFY(!file.LeggiCampi(campi, 1, true));
        QCOMPARE(campi, ContCampo());
        QCOMPARE(file.errore, 0);
        QCOMPARE(file.reports, 2);
    }

    void noFileOpen()
    {
        StreamUnita file(QStringLiteral("never-opened.bin"));
        ContCampo campi = Campi({{1, "x"}});
        QVERIFY(!file.LeggiCampi(campi, 3, false));
        QCOMPARE(campi, ContCampo());
        QCOMPARE(file.reports, 1);
        // Length 0 needs no data, so it succeeds even without an open file.
        QVERIFY(file.LeggiCampi(campi, 0, false));
    }

    void oddLengthsOfUnits()
    {
        // A last odd byte still forms the last unit; a file ending before a unit begins does not.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("u.bin"));
        QVERIFY(WriteAll(name, QByteArray::fromHex("31003200")));
        StreamUnita file(name);
        QVERIFY(file.Apri(0, false));
        // Four bytes hold two units and no part of a third, so nothing is read and the position
        // stays at 0.
        QVERIFY(!file.LeggiUnita(3));
        QCOMPARE(file.GetPosizione(), qint64(0));
        QCOMPARE(file.reports, 1);
        QVERIFY(file.LeggiUnita(2));
        QCOMPARE(file.BufferUnita(0)[1], quint16(0x0032));
        // The unit behind the requested ones is 0, so the buffer can be read as zero-terminated
        // text.
        QCOMPARE(file.BufferUnita(0)[2], quint16(0));
        QVERIFY(!file.LeggiUnita(-1));
        QCOMPARE(file.reports, 2);
    }

    // Lengths read from a damaged file must not size buffers: only the bytes the file holds do.
    void hugeLengthsAllocateNothing()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("small.bin"));
        QVERIFY(WriteAll(name, QByteArray::fromHex(kSezione1102Invertita)));
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Held open for writing so that opening the reading end does not wait for a writer.
        const int scrittore = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(scrittore >= 0);
        const QByteArray sezione = QByteArray::fromHex(kSezione1102Invertita);
        // The bytes fit into the pipe's own buffer, so the write returns although nobody is
        // reading yet.
        QCOMPARE(::write(scrittore, sezione.constData(), 14), ssize_t(14));
        StreamUnita pipe(fifo);
        // The reading end must be open before the writing end is closed, or the system would
        // discard the buffered bytes. With the writer gone, the pipe ends after its 14 bytes
        // instead of making the reader wait for more.
        QVERIFY(pipe.Apri(0, false));
        ::close(scrittore);

        StreamUnita file(name);
        QVERIFY(file.Apri(0, false));
        QByteArray array;
        ContCampo campi;
        {
            // The margin is 268435456 bytes. A thousand million units would need 2000000000 and
            // the array 1500000000, so a buffer sized from any of these lengths cannot be
            // allocated under the cap.
            LimiteMemoria limite(256 << 20);
            QVERIFY2(limite.IsValido(), "address space limit not set");
            QVERIFY(!file.LeggiUnita(1000000000));
            QVERIFY(!file.LeggiCampi(campi, 1000000000, true));
            // Asking for more bytes than there are is no refusal here: the array gets the 14 that
            // exist. It adds no report, so the total for this stream stays at the two refused
            // reads before it.
            QVERIFY(file.LeggiByteArray(array, 1500000000));
            QCOMPARE(array.size(), 14);
            // A pipe tells no size: what it holds is all that may be buffered.
            QVERIFY(!pipe.LeggiCampi(campi, 1000000000, true));
        }
        QCOMPARE(file.reports, 2);
        QCOMPARE(pipe.reports, 1);
        QCOMPARE(campi, ContCampo());
    }

    void pipeDeliversWholeRecords()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const int scrittore = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(scrittore >= 0);
        // Two bytes follow the record, so reading too far ahead for the record would lose them for
        // the next read.
        const QByteArray bytes = QByteArray::fromHex(kSezione1102Invertita) + "ab";
        QCOMPARE(::write(scrittore, bytes.constData(), bytes.size()), ssize_t(bytes.size()));
        StreamUnita pipe(fifo);
        QVERIFY(pipe.Apri(0, false));
        ::close(scrittore);
        ContCampo campi;
        QVERIFY(pipe.LeggiCampi(campi, 7, true));
        QCOMPARE(campi, Campi({{9999, "1102"}}));
        QByteArray array;
        QVERIFY(pipe.LeggiByteArray(array, 100));
        QCOMPARE(array, QByteArray("ab"));
        // The pipe is empty and its writer closed. This is an ordinary end of data: one report and
        // no error.
        QVERIFY(!pipe.LeggiByteArray(array, 1));
        QCOMPARE(pipe.reports, 1);
        QCOMPARE(pipe.errore, 0);
    }

    void textFileBeyondAStringIsRefused()
    {
        // One byte per character in Latin-1: 2^30 characters take 2^31 bytes, more than a
        // QString can hold. The file is sparse, so it costs no disk space.
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("huge.txt"));
        {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("abc") == 3);
            // The file grows to 1073741824 bytes, and everything behind "abc" reads as zeros. A
            // Latin-1 text would be cut at the first zero, but the refusal must come from the
            // size, before the content is brought into memory.
            QVERIFY(file.resize(qint64(1) << 30));
        }
        QString text = QStringLiteral("before");
        LimiteMemoria limite(256 << 20);
        QVERIFY2(limite.IsValido(), "address space limit not set");
        QVERIFY(!TipoFile::LeggiFileTesto(name, text, false));
        QCOMPARE(text, QString());
    }
};

// Searches one folder tree that initTestCase() builds and the other tests only read, so their
// order does not matter. Found names are appended to a ContCampo behind its highest used column,
// which the tests check by starting with columns already filled.
class TestTipoFileTrova : public QObject
{
    Q_OBJECT
private:
    // A member, not a local, so the tree exists for as long as the test object and is removed with
    // it.
    QTemporaryDir m_dir;
    QString m_root;

    QString Path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }

    // Starts at `from` to leave out what the container held before the search. Each column up to
    // the highest adds one element, so a gap between results would show up in the comparison.
    static QStringList Elenco(const ContCampo &list, int from)
    {
        QStringList result;
        for (int colonna = from; colonna <= list.GetMaxColonna(); ++colonna)
            result << list[colonna];
        return result;
    }

private slots:
    // QTest runs this once before the first test and its data function, so folders_data() can
    // already use m_root.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.filePath(QStringLiteral("root"));
        const QStringList dirs = {QStringLiteral("root/sub2"), QStringLiteral("root/Sub1/deeper"),
                                  QStringLiteral("root/.hidden")};
        for (const QString &d : dirs)
            QVERIFY(QDir(m_dir.path()).mkpath(d));
        const QStringList files = {
            QStringLiteral("B.cfg"),       QStringLiteral("a.cfg"),
            QStringLiteral("c.CFG"),       QStringLiteral("notes.txt"),
            QStringLiteral(".secret.cfg"), QStringLiteral("sub2/z.cfg"),
            QStringLiteral("Sub1/y.cfg"),  QStringLiteral("Sub1/deeper/x.cfg"),
            QStringLiteral(".hidden/h.cfg")};
        for (const QString &f : files)
            QVERIFY(WriteAll(Path(f), "x"));
        // A way back up, a pipe and a link to nothing: none of them is a file to list.
        QVERIFY(QFile::link(m_root, Path(QStringLiteral("loop"))));
        // The pipe's name matches the filter, and so does that of the dead link below; only the
        // kind of entry can keep them out of the results.
        QVERIFY(::mkfifo(QFile::encodeName(Path(QStringLiteral("pipe.cfg"))).constData(), 0600)
                == 0);
        QVERIFY(QFile::link(Path(QStringLiteral("missing.cfg")), Path(QStringLiteral("dead.cfg"))));
    }

    void filesOfOneFolder()
    {
        // Column 2 is free, but the results must begin at 4, behind the highest column in use.
        // They come sorted without regard to letter case, "a" before "B", and "c.CFG" matches
        // "*.cfg". With the two old entries that makes 5.
        ContCampo list = Campi({{1, "keep"}, {3, "three"}});
        QVERIFY(TipoFile::TrovaFile(m_root, QStringLiteral("*.cfg"), list, false));
        QCOMPARE(list[1], QStringLiteral("keep"));
        QCOMPARE(list[3], QStringLiteral("three"));
        QCOMPARE(Elenco(list, 4), QStringList({Path("a.cfg"), Path("B.cfg"), Path("c.CFG")}));
        QCOMPARE(list.count(), 5);
    }

    void filesOfSubfolders()
    {
        ContCampo list;
        QVERIFY(TipoFile::TrovaFile(m_root, QStringLiteral("*.cfg"), list, true));
        // Each folder lists its own files before those of its subfolders, so y.cfg comes before
        // deeper/x.cfg. The hidden folder is not entered, and neither is "loop", which leads back
        // to the root and would make the walk go round in circles.
        const QStringList expected = {Path("a.cfg"), Path("B.cfg"), Path("c.CFG"),
                                      Path("Sub1/y.cfg"), Path("Sub1/deeper/x.cfg"),
                                      Path("sub2/z.cfg")};
        QCOMPARE(Elenco(list, 1), expected);
        QCOMPARE(list.count(), expected.size());

        // The same walk from a name written with backslashes and a trailing separator.
        ContCampo backslash;
        QString nome = m_root + QLatin1String("/");
        nome.replace(QLatin1Char('/'), QLatin1Char('\\'));
        QVERIFY(TipoFile::TrovaFile(nome, QStringLiteral("*.cfg"), backslash, true));
        QCOMPARE(Elenco(backslash, 1), expected);
    }

    void emptyFilterTakesEverything()
    {
        ContCampo list;
        QVERIFY(TipoFile::TrovaFile(Path("sub2"), QString(), list, false));
        QCOMPARE(Elenco(list, 1), QStringList({Path("sub2/z.cfg")}));
    }

    void relativeFolderGivesAbsolutePaths()
    {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_root));
        // The working folder as the system reports it, links resolved.
        const QString base = QDir::currentPath();
        ContCampo list;
        // The result is kept and checked only after the working folder has been set back. A
        // QVERIFY here would return at once on failure and leave the later tests in the wrong
        // folder.
        const bool ok = TipoFile::TrovaFile(QStringLiteral("Sub1"), QStringLiteral("*"), list,
                                            true);
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(ok);
        QCOMPARE(Elenco(list, 1), QStringList({base + "/Sub1/y.cfg", base + "/Sub1/deeper/x.cfg"}));
    }

    void folders_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // The link "loop" is listed as a folder here although the file search does not walk into
        // it. The hidden folder is left out in both.
        QTest::newRow("all") << QStringLiteral("*")
                             << QStringList({Path("loop"), Path("Sub1"), Path("sub2")});
        QTest::newRow("letter case ignored") << QStringLiteral("SUB*")
                                             << QStringList({Path("Sub1"), Path("sub2")});
        QTest::newRow("no match") << QStringLiteral("*.cfg") << QStringList();
    }

    void folders()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        ContCampo list = Campi({{2, "two"}});
        QVERIFY(TipoFile::TrovaCartelle(m_root, filter, list));
        QCOMPARE(Elenco(list, 3), expected);
        QCOMPARE(list.count(), expected.size() + 1);
    }

    // A folder that is missing, unnamed or really a file is a search without results, not a
    // failure: the calls return true and the list stays as it was.
    void nothingToFind()
    {
        ContCampo list = Campi({{4, "four"}});
        QVERIFY(TipoFile::TrovaFile(Path("missing"), QStringLiteral("*"), list, true));
        QVERIFY(TipoFile::TrovaFile(QString(), QStringLiteral("*"), list, true));
        QVERIFY(TipoFile::TrovaCartelle(Path("missing"), QStringLiteral("*"), list));
        QVERIFY(TipoFile::TrovaCartelle(Path("a.cfg"), QStringLiteral("*"), list));
        QCOMPARE(list, Campi({{4, "four"}}));
    }

    // The last usable column is 32700. Starting behind 32698 leaves room for two of the six
    // matching files; the rest are dropped, and the call still returns true, so the result does
    // not tell the caller that the list is incomplete.
    void fullListStopsAtTheLastColumn()
    {
        ContCampo list = Campi({{32698, "x"}});
        QVERIFY(TipoFile::TrovaFile(m_root, QStringLiteral("*.cfg"), list, true));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list[32699], Path("a.cfg"));
        QCOMPARE(list[32700], Path("B.cfg"));

        ContCampo full = Campi({{32700, "x"}});
        QVERIFY(TipoFile::TrovaCartelle(m_root, QStringLiteral("*"), full));
        QCOMPARE(full, Campi({{32700, "x"}}));
    }
};

// One application object serves all the test classes, created before any of them runs because
// QProcess and the other Qt parts used here expect it. The value returned by the runner becomes
// the exit code of the program.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestTipoFilePaths, TestTipoFileStream, TestTipoFileText,
                                   TestTipoFileHelpers, TestTipoFileLock, TestTipoFileCampi,
                                   TestTipoFileTrova>(argc, argv);
}

#include "tst_tipofile.moc"
