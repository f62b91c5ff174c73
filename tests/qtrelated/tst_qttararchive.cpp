// The tar reader: the fixture archives of the test-data folder, and archives built here byte
// by byte for the layouts and the damaged files those fixtures do not show.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "qttararchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <zlib.h>

#include <cstring>
#include <memory>

// Plain and gzip-compressed fixtures in "unittest/tarfiles/".
class TestQtTarArchive : public QObject
{
    Q_OBJECT

private slots:
    // Runs once and sets the folder that the other tests read.
    void initTestCase();
    void testOpen();
    void testEntryCount();
    void testGetEntryList();
    void testReadEntry();

private:
    // Ends with a slash, so file names are simply appended.
    QString m_folder;
};

namespace {

// Entry texts are read by their byte-order mark, Latin-1 without one.
QTextCodec *DecoderOf(const QByteArray &data)
{
    // The codecs belong to Qt, so the caller must not delete the one returned.
    return QTextCodec::codecForUtfText(data, QTextCodec::codecForName("ISO-8859-1"));
}

} // namespace

void TestQtTarArchive::initTestCase()
{
    m_folder = TestSuite::Instance()->GetTestDataPath() + QStringLiteral("unittest/tarfiles/");
}

void TestQtTarArchive::testOpen()
{
    // Names with accents in the file and in the folder, some with a doubled slash, check that the
    // path reaches the file system unharmed.
    const QStringList archives = {
        QStringLiteral("TarFile1.tar"),
        QStringLiteral("TarFile2-l'èüé.tar"),
        QStringLiteral("Folder-l'éöüè//TarFile2-l'èüé.tar"),
        QStringLiteral("Folder üöä//TarFile üöä.tar"),
    };
    for (const QString &name : archives) {
        const QString path = m_folder + name;
        QtTarArchive tarFile(path);
        QVERIFY2(tarFile.Open(), path.toUtf8().constData());
    }

    // The empty name leaves the bare folder as path, which is no file to read. The other two are a
    // file that does not exist and one that is not an archive.
    const QStringList refused = {
        QString(),
        QStringLiteral("file inesistente"),
        QStringLiteral("InvalidArchive.txt"),
    };
    for (const QString &name : refused) {
        const QString path = m_folder + name;
        QtTarArchive tarFile(path);
        QVERIFY2(!tarFile.Open(), path.toUtf8().constData());
    }
}

// The result of Open is set aside on purpose: a failed open leaves no entries, so it shows as a
// wrong count.
void TestQtTarArchive::testEntryCount()
{
    QtTarArchive tarFile(m_folder + QStringLiteral("TarFile1.tar"));
    static_cast<void>(tarFile.Open());
    QCOMPARE(tarFile.EntryCount(), 1);

    QtTarArchive tarFile2(m_folder + QStringLiteral("TarFile3.tar"));
    static_cast<void>(tarFile2.Open());
    QCOMPARE(tarFile2.EntryCount(), 4);

    QtTarArchive tarFile3(m_folder + QStringLiteral("TgzFile1.tgz"));
    static_cast<void>(tarFile3.Open());
    QCOMPARE(tarFile3.EntryCount(), 10);
}

void TestQtTarArchive::testGetEntryList()
{
    QtTarArchive tarFile(m_folder + QStringLiteral("TarFile1.tar"));
    static_cast<void>(tarFile.Open());
    QStringList entryList = tarFile.EntryNames();
    QCOMPARE((int)entryList.size(), 1);
    QCOMPARE(entryList.front(), QStringLiteral("Esempio.txt"));

    QtTarArchive tarFile2(m_folder + QStringLiteral("TarFile3.tar"));
    static_cast<void>(tarFile2.Open());
    entryList = tarFile2.EntryNames();
    QCOMPARE((int)entryList.size(), 4);
    // For several entries the test asks for each name and leaves the order open; acceptedLayouts
    // compares whole lists.
    QVERIFY(entryList.contains(QStringLiteral("Esempio.txt"), Qt::CaseSensitive));
    QVERIFY(entryList.contains(QStringLiteral("Esempio-èüé.txt"), Qt::CaseSensitive));
    QVERIFY(entryList.contains(QStringLiteral("Un'altro esempio.txt"), Qt::CaseSensitive));
    QVERIFY(
        entryList.contains(QStringLiteral("Folder/Esempio in cartella.txt"), Qt::CaseSensitive));
}

void TestQtTarArchive::testReadEntry()
{
    // The same buffer serves all reads, so each one must replace what the one before it left.
    QByteArray data;
    QTextCodec *decoder = nullptr;
    QtTarArchive tarFile(m_folder + QStringLiteral("TarFile1.tar"));
    static_cast<void>(tarFile.Open());
    QtTarArchive tarFile2(m_folder + QStringLiteral("TarFile3.tar"));
    static_cast<void>(tarFile2.Open());

    QVERIFY(tarFile.ReadEntry(QStringLiteral("Esempio.txt"), data));
    // The decoder is chosen again after each read, because each entry may be written in another
    // encoding.
    decoder = DecoderOf(data);
    QCOMPARE(decoder->toUnicode(data), QStringLiteral("Ma che bella l'estate!"));

    QVERIFY(tarFile2.ReadEntry(QStringLiteral("Esempio-èüé.txt"), data));
    decoder = DecoderOf(data);
    QCOMPARE(decoder->toUnicode(data),
             QStringLiteral("Questo esempio contiene caratteri accentati èüé."));

    QVERIFY(tarFile2.ReadEntry(QStringLiteral("Folder/Esempio in cartella.txt"), data));
    decoder = DecoderOf(data);
    QCOMPARE(decoder->toUnicode(data), QStringLiteral("Questo esempio si trova in una cartella."));

    // The entry is stored with a slash; a name typed with the Windows separator must find it too.
    QVERIFY(tarFile2.ReadEntry(QStringLiteral("Folder\\Esempio in cartella.txt"), data));
    decoder = DecoderOf(data);
    QCOMPARE(decoder->toUnicode(data), QStringLiteral("Questo esempio si trova in una cartella."));

    // An empty name and an unknown one fail without spoiling the open archive. What happens to the
    // buffer is checked in readFailuresTellWhy.
    QVERIFY(!tarFile.ReadEntry(QString(), data));
    QVERIFY(!tarFile.ReadEntry(QStringLiteral("entry inesistente"), data));
}

namespace {

// The unit of a tar file: a header takes one block, and data is filled up to whole blocks.
constexpr int Block = 512;

// Builds tar archives header by header, the way the format lays them out, so a test can
// place exactly the fault it is about.
class TarBuilder
{
public:
    // A header with the given raw name bytes, size text and type; the size text goes into
    // the size field as it stands, so a test can put a broken one there.
    TarBuilder &Header(const QByteArray &name, const QByteArray &sizeField, char type,
                       const QByteArray &prefix = QByteArray())
    {
        // Starting from zeros ends short texts with a zero byte and leaves the fields not set
        // below empty.
        QByteArray h(Block, '\0');
        // The name field holds 100 bytes. A name of that length fills it without a closing zero,
        // and anything longer is cut off.
        std::memcpy(h.data(), name.constData(), size_t(qMin(name.size(), 100)));
        // Seven octal digits and the literal's own closing zero make up the 8 bytes of the field.
        // The next two fields, owner and group, work the same way.
        std::memcpy(h.data() + 100, "0000644", 8);
        std::memcpy(h.data() + 108, "0001750", 8);
        std::memcpy(h.data() + 116, "0001750", 8);
        // The field holds 12 bytes. The 11 digits from SizeField leave the last one zero, while a
        // test may fill all 12 with its own bytes.
        std::memcpy(h.data() + 124, sizeField.constData(), size_t(qMin(sizeField.size(), 12)));
        std::memcpy(h.data() + 136, "14537000000", 12);
        h[156] = type;
        // The literal is split because a zero escape followed by "00" would be read as one octal
        // escape. Together they give 6 bytes of magic and 2 of version.
        std::memcpy(h.data() + 257,
                    "ustar\0"
                    "00",
                    8);
        // The prefix field takes up to 155 bytes and holds the leading folders of a long path.
        std::memcpy(h.data() + 345, prefix.constData(), size_t(qMin(prefix.size(), 155)));
        // The checksum is defined over the header with its own field filled with blanks, so this
        // step comes after all other fields are written and before the sum.
        std::memset(h.data() + 148, ' ', 8);
        unsigned sum = 0;
        // The bytes are added as unsigned values. Where char is signed, a letter such as 0x85 in a
        // name would otherwise count as -123 instead of 133.
        for (char c : qAsConst(h))
            sum += static_cast<unsigned char>(c);
        // Six octal digits are enough: 512 bytes of 255 add up to 130560, which is 377000 in
        // octal.
        const QByteArray checksum = QByteArray::number(sum, 8).rightJustified(6, '0');
        std::memcpy(h.data() + 148, checksum.constData(), 6);
        // The field ends with a zero byte and the blank left over from the filling at offset 155.
        h[154] = '\0';
        m_bytes += h;
        return *this;
    }

    // Eleven octal digits with leading zeros: a size of 18 becomes "00000000022".
    static QByteArray SizeField(qint64 size)
    {
        return QByteArray::number(size, 8).rightJustified(11, '0');
    }

    // Data padded to whole blocks.
    TarBuilder &Data(const QByteArray &data)
    {
        m_bytes += data;
        // 18 bytes get 494 zeros. The outer modulo matters for whole blocks: 512 bytes give (512 -
        // 0) % 512 = 0, where a plain difference would add an empty block that reads as the end of
        // the archive.
        m_bytes += QByteArray((Block - data.size() % Block) % Block, '\0');
        return *this;
    }

    // The size in the header is taken from the data, so header and content agree. To make them
    // disagree, a test calls Header and Data itself.
    TarBuilder &File(const QByteArray &name, const QByteArray &data, char type = '0')
    {
        return Header(name, SizeField(data.size()), type).Data(data);
    }

    TarBuilder &End()
    {
        // Two blocks of zeros close an archive. They are not added automatically, so that a test
        // can leave them out.
        m_bytes += QByteArray(2 * Block, '\0');
        return *this;
    }

    QByteArray Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Compresses in a single call and returns an empty array if any step fails, so a test never works
// on half a stream.
QByteArray Gzip(const QByteArray &data)
{
    // compressBound reckons with the short zlib wrapper; the extra 64 bytes leave room for the
    // larger gzip header and trailer.
    QByteArray out(int(compressBound(uLong(data.size()))) + 64, '\0');
    z_stream zs{};
    // windowBits 15 + 16: a gzip wrapper rather than a bare zlib stream.
    if (deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // zlib takes a pointer to non-const input, but deflate does not write through it.
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    // With Z_FINISH and enough room the whole input is done at once, and Z_STREAM_END says so. Any
    // other status means that the output is incomplete.
    const int status = deflate(&zs, Z_FINISH);
    // The size has to be taken before the stream is closed, and deflateEnd must run whatever the
    // status was, to free zlib's memory.
    out.resize(int(zs.total_out));
    deflateEnd(&zs);
    return status == Z_STREAM_END ? out : QByteArray();
}

} // namespace

// Layouts and damage the fixture archives do not show.
class TestTarArchiveLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no archive from an earlier row is left in the
    // folder.
    void init();
    void refusedArchives_data();
    void refusedArchives();
    void acceptedLayouts_data();
    void acceptedLayouts();
    void readFailuresTellWhy();
    void readsInAnyOrderFromCompressedArchive();
    void archiveCutAfterOpenGivesNoPartialData();
    void readAfterCloseFails();

private:
    // Writes an archive into the temporary folder and returns its path, or an empty string if not
    // all of it could be written.
    QString Write(const QByteArray &bytes, const QString &name = QStringLiteral("a.tar"));

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTarArchiveLayouts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestTarArchiveLayouts::Write(const QByteArray &bytes, const QString &name)
{
    // The file object is closed when the function returns, so the bytes are on disk before the
    // caller opens the archive.
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestTarArchiveLayouts::refusedArchives_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray text("Una riga di testo.");
    const QString blockSize = QStringLiteral("invalid block size");

    // Both members are complete; what is missing is the end mark, and without it the archive
    // counts as cut off.
    QTest::newRow("members without the closing zero blocks")
        << TarBuilder().File("uno.txt", text).File("due.txt", text).Bytes() << blockSize;
    QTest::newRow("empty file") << QByteArray() << blockSize;
    // 300 bytes are less than the 512 of the first header.
    QTest::newRow("ends inside a header block")
        << TarBuilder().File("uno.txt", text).End().Bytes().left(300) << blockSize;
    // About 1 GB announced, three blocks there: the reader must run out of blocks while
    // passing over the data instead of reserving the announced size.
    QTest::newRow("member larger than the archive")
        << TarBuilder().Header("grande.txt", "07777777777", '0').Data(text).End().Bytes()
        << blockSize;
    // The same archive through gzip: here the reader cannot compare the announced size with the
    // length of the file, and has to run out of data in the stream.
    QTest::newRow("member larger than the archive, compressed")
        << Gzip(TarBuilder().Header("grande.txt", "07777777777", '0').Data(text).End().Bytes())
        << blockSize;
    // Eleven octal sevens are 8589934591 bytes, just under 8 GB and more than a signed 32-bit
    // number can hold.
    QTest::newRow("size beyond what one member may hold")
        << TarBuilder().Header("enorme.txt", "77777777777", '0').Data(text).End().Bytes()
        << blockSize;
    // The size cannot be read, so the next header cannot be found either.
    QTest::newRow("letter in the size field")
        << TarBuilder().Header("rotto.txt", "000000000x2", '0').Data(text).End().Bytes()
        << blockSize;
    // A set high bit in the first byte marks a binary number instead of octal digits, here 0x16 =
    // 22. The length of 12 is given explicitly because the array would otherwise end at the first
    // zero byte.
    QTest::newRow("size in base-256 form")
        << TarBuilder()
               .Header("rotto.txt", QByteArray("\x80\0\0\0\0\0\0\0\0\0\0\x16", 12), '0')
               .Data(text)
               .End()
               .Bytes()
        << blockSize;
    // 5000 bytes would take 10 blocks, and one is there. Skipped data must be checked against the
    // end just like the data of a member.
    QTest::newRow("data of an extended header runs past the end")
        << TarBuilder()
               .Header("PaxHeader/x", TarBuilder::SizeField(5000), 'x')
               .Data("30 a=b\n")
               .Bytes()
        << blockSize;
    // A long name must hold at least one character, so this fails with its own message although
    // the blocks are all in place.
    QTest::newRow("long name of size 0")
        << TarBuilder()
               .Header("././@LongLink", TarBuilder::SizeField(0), 'L')
               .File("corto.txt", text)
               .End()
               .Bytes()
        << QStringLiteral("invalid long name block");
    // The 1048576 bytes of the name are really there, so the refusal comes from the length and not
    // from missing blocks.
    QTest::newRow("long name larger than any path")
        << TarBuilder()
               .Header("././@LongLink", TarBuilder::SizeField(1 << 20), 'L')
               .Data(QByteArray(1 << 20, 'a'))
               .File("corto.txt", text)
               .End()
               .Bytes()
        << QStringLiteral("invalid long name block");
}

void TestTarArchiveLayouts::refusedArchives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    // Each row is written as "a.tar", compressed ones included.
    QtTarArchive archive(Write(bytes));
    QVERIFY(!archive.Open());
    // The message is compared in full, which tells a refusal for the intended reason from one that
    // comes by accident.
    QCOMPARE(archive.LastError(), error);
    // Nothing read before the fault is offered as a member.
    QCOMPARE(archive.EntryCount(), 0);
    QCOMPARE(archive.EntryNames(), QStringList());
}

void TestTarArchiveLayouts::acceptedLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("content");

    // An empty member has a header and no data block, so the next header follows at once. A reader
    // that skipped one block regardless would lose the second member.
    const QByteArray after("Il membro dopo quello vuoto.");
    QTest::newRow("empty member, then another")
        << TarBuilder().File("vuoto.txt", QByteArray()).File("dopo.txt", after).End().Bytes()
        << QStringList{"dopo.txt", "vuoto.txt"} << "dopo.txt" << after;
    // Reading an empty member succeeds and gives no bytes, which differs from a member that is not
    // found.
    QTest::newRow("empty member reads as empty")
        << TarBuilder().File("vuoto.txt", QByteArray()).File("dopo.txt", after).End().Bytes()
        << QStringList{"dopo.txt", "vuoto.txt"} << "vuoto.txt" << QByteArray();

    // Exactly one block, and one byte more: the last block is taken in part.
    const QByteArray oneBlock(Block, 'x');
    // 513 bytes take two blocks, and the 511 zeros that fill the second must not end up in the
    // content.
    const QByteArray blockAndOne = QByteArray(Block, 'y') + 'z';
    QTest::newRow("member of exactly one block")
        << TarBuilder().File("a.bin", oneBlock).File("b.bin", blockAndOne).End().Bytes()
        << QStringList{"a.bin", "b.bin"} << "a.bin" << oneBlock;
    QTest::newRow("member one byte over a block")
        << TarBuilder().File("a.bin", oneBlock).File("b.bin", blockAndOne).End().Bytes()
        << QStringList{"a.bin", "b.bin"} << "b.bin" << blockAndOne;

    // Old tar writers put blanks and a zero byte around the digits.
    QTest::newRow("size field with blanks")
        << TarBuilder().Header("spazi.txt", "    14 ", '0').Data("dodici byte!").End().Bytes()
        << QStringList{"spazi.txt"} << "spazi.txt" << QByteArray("dodici byte!");

    // Tar allows a member to be appended again under its old name. The list shows the name once,
    // and reading gives the content stored last.
    const QByteArray first("prima"), second("seconda");
    QTest::newRow("later member of the same name wins")
        << TarBuilder().File("doppio.txt", first).File("doppio.txt", second).End().Bytes()
        << QStringList{"doppio.txt"} << "doppio.txt" << second;

    // GNU tar names a member of a long path through a pseudo member 'L' holding the name; the
    // member's own header carries only the first 100 bytes of it.
    const QByteArray longName = "cartella/" + QByteArray(140, 'n') + ".txt";
    const QByteArray longData("Nome lungo.");
    // The announced size of 154 counts the closing zero byte, which must not become part of the
    // name. The member after it checks that the long name applies to one header alone.
    QTest::newRow("GNU long name longer than one header field")
        << TarBuilder()
               .Header("././@LongLink", TarBuilder::SizeField(longName.size() + 1), 'L')
               .Data(longName + '\0')
               .File(longName.left(100), longData)
               .File("altro.txt", "altro")
               .End()
               .Bytes()
        << QStringList{"altro.txt", QString::fromLatin1(longName)} << QString::fromLatin1(longName)
        << longData;
    // The long name replaces the header's own name even when it would have fitted: "troncato" must
    // not be listed.
    const QByteArray shortLong("breve.txt");
    QTest::newRow("GNU long name within one block")
        << TarBuilder()
               .Header("././@LongLink", TarBuilder::SizeField(shortLong.size() + 1), 'L')
               .Data(shortLong + '\0')
               .File("troncato", "dati")
               .End()
               .Bytes()
        << QStringList{"breve.txt"} << "breve.txt" << QByteArray("dati");

    // POSIX ustar keeps the leading folders of a long path in the prefix field: two members
    // of one base name in two folders stay two members.
    QTest::newRow("ustar prefix joins the folders")
        << TarBuilder()
               .Header("conto.txt", TarBuilder::SizeField(3), '0', "anno/2023")
               .Data("uno")
               .Header("conto.txt", TarBuilder::SizeField(3), '0', "anno/2024")
               .Data("due")
               .End()
               .Bytes()
        << QStringList{"anno/2023/conto.txt", "anno/2024/conto.txt"} << "anno/2024/conto.txt"
        << QByteArray("due");

    // Extended headers are not interpreted, but their data must not be taken for headers.
    const QByteArray pax("30 mtime=1700000000.123456789\n");
    QTest::newRow("pax header data passed over")
        << TarBuilder()
               .Header("PaxHeaders/dati.txt", TarBuilder::SizeField(pax.size()), 'x')
               .Data(pax)
               .File("dati.txt", "contenuto")
               .End()
               .Bytes()
        << QStringList{"dati.txt"} << "dati.txt" << QByteArray("contenuto");
    // Type '5' is a directory and '2' a symbolic link. Neither has data, and neither counts as a
    // member. The remaining file is asked for with a backslash and found under its slash.
    QTest::newRow("directory and link not listed")
        << TarBuilder()
               .File("cartella/", QByteArray(), '5')
               .File("collegamento", QByteArray(), '2')
               .File("cartella/file.txt", "file")
               .End()
               .Bytes()
        << QStringList{"cartella/file.txt"} << "cartella\\file.txt" << QByteArray("file");

    // Archives written on Windows may store the folder separator as it is typed there: the
    // member is listed under that name and must be readable by it.
    QTest::newRow("member stored with a backslash")
        << TarBuilder().File("cartella\\estratto.xml", "estratto").End().Bytes()
        << QStringList{"cartella\\estratto.xml"} << "cartella\\estratto.xml"
        << QByteArray("estratto");

    // A byte-order mark at the start of a name says how the name is written.
    QTest::newRow("name with UTF-8 mark") << TarBuilder()
                                                 .File("\xef\xbb\xbf"
                                                       "Citt\xc3\xa0.txt",
                                                       "utf8")
                                                 .End()
                                                 .Bytes()
                                          << QStringList{QStringLiteral("Città.txt")}
                                          << QStringLiteral("Città.txt") << QByteArray("utf8");
    // Without a mark the bytes are read as code page 850, where 0x85 is an accented a and 0x9c the
    // pound sign.
    QTest::newRow("name in code page 850")
        << TarBuilder().File("Citt\x85 \x9c.txt", "cp850").End().Bytes()
        << QStringList{QStringLiteral("Città £.txt")} << QStringLiteral("Città £.txt")
        << QByteArray("cp850");
    // The file is still called "a.tar", so the compression has to be recognised from the content
    // and not from the extension.
    QTest::newRow("compressed archive")
        << Gzip(TarBuilder().File("z.txt", "compresso").End().Bytes()) << QStringList{"z.txt"}
        << "z.txt" << QByteArray("compresso");
}

void TestTarArchiveLayouts::acceptedLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QString, entry);
    QFETCH(QByteArray, content);

    QtTarArchive archive(Write(bytes));
    QVERIFY2(archive.Open(), qPrintable(archive.LastError()));
    // The whole list is compared, order included. The expected names are in alphabetical order,
    // whatever the order in the archive.
    QCOMPARE(archive.EntryNames(), names);
    QCOMPARE(archive.EntryCount(), names.size());
    // Old content in the buffer shows whether a read replaces it. For the empty member, that is
    // the only way to notice a read that did nothing.
    QByteArray data("left over from before");
    QVERIFY2(archive.ReadEntry(entry, data), qPrintable(archive.LastError()));
    QCOMPARE(data, content);
}

void TestTarArchiveLayouts::readFailuresTellWhy()
{
    QtTarArchive archive(Write(TarBuilder().File("a/b.txt", "b").End().Bytes()));
    QVERIFY(archive.Open());
    // After a failed read the buffer must be empty, so a caller who ignores the result does not go
    // on with old data.
    QByteArray data("stale");

    QVERIFY(!archive.ReadEntry(QString(), data));
    QCOMPARE(archive.LastError(), QStringLiteral("invalid or empty file name"));
    QCOMPARE(data, QByteArray());

    // The buffer was emptied by the call before and has to be filled again for this check to mean
    // anything.
    data = "stale";
    // The name is reported as it was looked up, with the separator changed.
    QVERIFY(!archive.ReadEntry(QStringLiteral("a\\c.txt"), data));
    QCOMPARE(archive.LastError(), QStringLiteral("entry 'a/c.txt' not found in archive"));
    QCOMPARE(data, QByteArray());

    // The file was never written, so the message must name the path that could not be opened.
    QtTarArchive missing(m_dir->filePath(QStringLiteral("assente.tar")));
    QVERIFY(!missing.Open());
    QCOMPARE(missing.LastError(),
             QStringLiteral("failed to open file '%1'").arg(m_dir->filePath("assente.tar")));

    // A damaged compressed stream fails with zlib's own reason, not with a guess of ours.
    QByteArray gz = Gzip(TarBuilder().File("z.txt", QByteArray(4000, 'q')).End().Bytes());
    // The loop below leaves out 12 bytes in front and 8 at the end. With more than 30 bytes, at
    // least some in between are really changed.
    QVERIFY(gz.size() > 30);
    // The gzip header of 10 bytes and the trailer of 8 stay as they are, so the file is still
    // recognised as compressed and the damage lies in the packed data.
    for (int i = 12; i < gz.size() - 8; ++i)
        gz[i] = char(gz[i] ^ 0x5a);
    QtTarArchive damaged(Write(gz, QStringLiteral("rotto.tgz")));
    QVERIFY(!damaged.Open());
    // The wording belongs to zlib, so the test asks for some reason and not for a particular text.
    QVERIFY2(!damaged.LastError().isEmpty(), "a failed open names its reason");
    QCOMPARE(damaged.EntryCount(), 0);
}

void TestTarArchiveLayouts::readsInAnyOrderFromCompressedArchive()
{
    TarBuilder builder;
    // Member i holds i x 300 copies of its own letter, from 300 b's to 3600 m's, so content from a
    // wrong place shows at once in length or letter.
    for (int i = 1; i <= 12; ++i)
        builder.File("m" + QByteArray::number(i) + ".txt", QByteArray(i * 300, char('a' + i)));
    QtTarArchive archive(Write(Gzip(builder.End().Bytes()), QStringLiteral("molti.tgz")));
    QVERIFY(archive.Open());
    QCOMPARE(archive.EntryCount(), 12);

    QByteArray data;
    // A compressed stream can be read forwards only. Going from 12 back to 1 and asking for both
    // again checks that the reader returns to an earlier place correctly.
    for (int i : {12, 1, 7, 12, 1}) {
        QVERIFY2(archive.ReadEntry("m" + QString::number(i) + ".txt", data),
                 qPrintable(archive.LastError()));
        QCOMPARE(data, QByteArray(i * 300, char('a' + i)));
    }
}

void TestTarArchiveLayouts::archiveCutAfterOpenGivesNoPartialData()
{
    // 3000 bytes take 6 blocks, so the cut below falls inside this member's data.
    const QByteArray first(3000, 'p');
    const QString path =
        Write(TarBuilder().File("primo.bin", first).File("secondo.bin", "s").End().Bytes());
    QtTarArchive archive(path);
    QVERIFY(archive.Open());
    // Two blocks remain: the header and the first 512 bytes of data. The entry list was built by
    // Open and still names the member, so the loss is noticed at the read.
    QVERIFY(QFile::resize(path, 2 * Block));

    QByteArray data("stale");
    QVERIFY(!archive.ReadEntry(QStringLiteral("primo.bin"), data));
    QCOMPARE(archive.LastError(), QStringLiteral("invalid block size"));
    // The 512 bytes that could still be read must not be handed out as if they were the member.
    QCOMPARE(data, QByteArray());
}

void TestTarArchiveLayouts::readAfterCloseFails()
{
    QtTarArchive archive(Write(TarBuilder().File("a.txt", "a").End().Bytes()));
    QVERIFY(archive.Open());
    // After closing, the entry must not be served from what Open had gathered.
    archive.Close();
    QByteArray data;
    QVERIFY(!archive.ReadEntry(QStringLiteral("a.txt"), data));
    QCOMPARE(data, QByteArray());
    QVERIFY(!archive.LastError().isEmpty());

    // Opening again rebuilds everything.
    QVERIFY(archive.Open());
    QVERIFY(archive.ReadEntry(QStringLiteral("a.txt"), data));
    QCOMPARE(data, QByteArray("a"));
}

// Two test classes share one program, which QtTest's ready-made main does not provide for. The
// application object is created first and lives until both classes have run; their result becomes
// the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestQtTarArchive, TestTarArchiveLayouts>(argc, argv);
}

#include "tst_qttararchive.moc"
