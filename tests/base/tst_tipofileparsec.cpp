// Document file header and record stream. Golden bytes are written by hand from the file
// layout: little-endian integers, 10-byte record heads (type, level, flag, length in 16-bit
// units, reserved), payloads as packed column-value units stored complemented.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "applocaleinfo.h"
#include "contcampo.h"
#include "cstringw.h"
#include "intestazionefile.h"
#include "tipofileparsec.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <climits>
#include <random>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals are
// free to mark field borders. A mistyped digit would be dropped just as quietly and shift the
// bytes after it.
QByteArray Hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Truncate lets a test reuse a name without leaving the tail of a longer earlier file. The result
// is true when every byte was accepted, so a short write counts as failure.
bool ScriviFile(const QString &nome, const QByteArray &bytes)
{
    QFile file(nome);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so callers notice the
// difference through the size or bytes they expect.
QByteArray LeggiFile(const QString &nome)
{
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

ContCampo Campi(std::initializer_list<std::pair<int, QString>> valori)
{
    // Values go in through SetString one by one, so the container's own rules apply here too: a
    // column such as 40000 can be listed, and the record written from it comes out empty.
    ContCampo campi;
    for (const auto &valore : valori)
        campi.SetString(valore.first, valore.second);
    return campi;
}

// The header 100.110.100, format 500.0, platform 2, language 31, everything else zero:
// checksum 17 + 100 + 110 + 100 + 500 + 0 + 2 + 31 = 860 = 0x35C.
IntestazioneFile EsempioIntestazione()
{
    IntestazioneFile header;
    header.gruppo = 100;
    header.applicazione = 110;
    header.versioneApplicazione = 100;
    header.versioneFormato = 500;
    header.sottoversioneFormato = 0;
    header.piattaforma = 2;
    header.lingua = 31;
    return header;
}

const char *const kEsempioIntestazioneHex =
    "64000000 6E000000 64000000 F4010000 00000000 02000000 1F000000";

QByteArray EsempioIntestazioneBytes()
{
    // Seven integers fill offsets 0 to 27, the reserved block 28 to 67, the two reserved integers
    // 68 to 75, the checksum 76 to 79 and the padding 80 to 99, 100 bytes in all. Tests that patch
    // single bytes rely on these offsets.
    return Hex(kEsempioIntestazioneHex) + QByteArray(40, '\0') + Hex("00000000 00000000") +
           Hex("5C030000") + QByteArray(20, '\0');
}

// One record as the file holds it: the head, then the units of the payload.
QByteArray Record(qint16 tipo, quint8 livello, quint8 flag, qint32 lunghezza, qint16 riservato,
                  const QVector<quint16> &unita = {})
{
    // The length is a parameter of its own and is not derived from the units, so a test can
    // announce more or fewer units than it supplies. The type, the length and the reserved value
    // are taken as given too.
    QByteArray bytes;
    const auto short16 = [&bytes](quint16 v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    short16(quint16(tipo));
    bytes.append(char(livello));
    bytes.append(char(flag));
    // The length goes out as two 16-bit halves, low half first. The cast to quint32 keeps the bit
    // pattern of negative values: -5 is 0xFFFFFFFB, written as FFFB and then FFFF.
    short16(quint16(quint32(lunghezza) & 0xFFFF));
    short16(quint16(quint32(lunghezza) >> 16));
    short16(quint16(riservato));
    for (const quint16 u : unita)
        short16(u);
    return bytes;
}

// An old-form head: four little-endian int16.
QByteArray RecordVecchio(qint16 tipo, qint16 livello, qint16 lunghezza, qint16 riservato)
{
    // Unlike the 10-byte form, level and length are both full signed 16-bit fields here and there
    // is no flag byte. The payload is not part of the result; callers append it as bytes.
    QByteArray bytes;
    for (const qint16 v : {tipo, livello, lunghezza, riservato}) {
        bytes.append(char(quint16(v) & 0xFF));
        bytes.append(char(quint16(v) >> 8));
    }
    return bytes;
}

// What a reader must find in the small file below, record by record.
struct Atteso
{
    int tipo;
    int livello;
    ContCampo campi;
};

// A small document-shaped file: header, the document section with nested sections, a record
// with several columns (one of them beyond Latin-1), an empty record and the closing record.
QVector<Atteso> ScriviFilePiccolo(const QString &nome, QVector<qint64> *fineRecord = nullptr)
{
    // The levels and columns are what a reader must return, not just what is handed to the writer.
    // For 1102 and 1103 the container is not passed on: ApriSezione itself produces column 9999
    // with the type as text.
    const QVector<Atteso> attesi = {
        {1102, 0, Campi({{9999, QStringLiteral("1102")}})},
        {1, 1, Campi({{1, QStringLiteral("103")}, {2, QStringLiteral("1")}})},
        {1103, 1, Campi({{9999, QStringLiteral("1103")}})},
        {1, 2,
         Campi({{10, QStringLiteral("Caf\u00e9 \u20ac")},
                {20, QStringLiteral("2")},
                {4096, QStringLiteral("x")}})},
        {1115, 1, ContCampo()},
        {1, 2, ContCampo()},
        {9999, 1, ContCampo()},
    };
    TipoFileParsec file(nome);
    if (!file.Apri(4, false))
        return {};
    // The header has to be a modifiable object, because ScriviIntestazione stores the computed
    // checksum in it.
    IntestazioneFile header = EsempioIntestazione();
    if (!IntestazioneFile::ScriviIntestazione(file, header))
        return {};
    for (const Atteso &atteso : attesi) {
        // The stream does not work out nesting by itself here; the level is set before each record
        // and goes into that record's head.
        file.livelloScrittura = atteso.livello;
        bool ok = false;
        // Types 1100 to 1199 are written as section openings, which carry a payload. 1115 is the
        // exception and is written as a bare head, as are the other records whose container is
        // empty.
        if (atteso.tipo >= 1100 && atteso.tipo < 1200 && atteso.tipo != 1115)
            ok = file.ApriSezione(atteso.tipo);
        else if (atteso.campi.count() == 0)
            ok = file.ScriviRecordVuoto(atteso.tipo);
        else
            ok = file.ScriviRecord(atteso.campi, atteso.tipo);
        if (!ok)
            return {};
        // The position after a record is the offset where the next one starts, so the list rises
        // and its last value is the file size. The end of the header, offset 100, is not in it.
        if (fineRecord)
            fineRecord->append(file.GetPosizione());
    }
    // Closing can fail as well, so the expected records are returned after it has succeeded.
    // Failures at each step give an empty list, which callers test with isEmpty().
    if (!file.Chiudi())
        return {};
    return attesi;
}

QString Descrivi(const TipoFileParsec &file)
{
    QString text;
    // Given a string pointer, QDebug writes into that string instead of the log, which makes the
    // stream operators usable in a failure message.
    QDebug(&text) << file.record << file.campi;
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------

class TestIntestazioneFile : public QObject
{
    Q_OBJECT

private slots:
    // The kind read from a header ignores whatever kind version the file carries.
    void kindOfFileHasVersion100()
    {
        IntestazioneFile header;
        header.gruppo = 100;
        header.applicazione = 130;
        // 7 differs from the expected 100, so the test would notice a kind that copied its version
        // from the header.
        header.versioneApplicazione = 7;
        const IdApplicazione kind = header.GetTipoApplicazione();
        QCOMPARE(kind.GetGroup(), 100);
        QCOMPARE(kind.GetNumber(), 130);
        QCOMPARE(kind.GetVersion(), 100);
    }

    void newHeader();
    void checksum_data();
    void checksum();
    void writtenBytes();
    void readBack();
    void readRefuses_data();
    void readRefuses();
    void cutHeader();
    void closedStream();

private:
    QTemporaryDir m_dir;
};

void TestIntestazioneFile::newHeader()
{
    const IntestazioneFile header;
    QCOMPARE(header.gruppo, 0);
    QCOMPARE(header.applicazione, 0);
    QCOMPARE(header.versioneApplicazione, 0);
    QCOMPARE(header.versioneFormato, 500);
    QCOMPARE(header.sottoversioneFormato, 0);
    // Platform and language depend on the machine running the test, so they are compared with the
    // functions that report them and not with fixed numbers.
    QCOMPARE(header.piattaforma, GetPlatformId());
    QCOMPARE(header.lingua, static_cast<qint32>(GetSystemLanguage()));
    QCOMPARE(header.riservato1, 0);
    QCOMPARE(header.riservato2, 0);
    // A new header has no valid checksum yet. It is filled in when the header is written.
    QCOMPARE(header.checksum, 0);
    for (const quint8 byte : header.bloccoRiservato)
        QCOMPARE(byte, quint8(0));
}

void TestIntestazioneFile::checksum_data()
{
    QTest::addColumn<IntestazioneFile>("header");
    QTest::addColumn<qint32>("expected");

    const IntestazioneFile esempio = EsempioIntestazione();
    QTest::newRow("100.110.100 500.0 platform 2 language 31: 17+100+110+100+500+2+31")
        << esempio << 860;

    // Bytes of the reserved block enter the sum as signed values: 0xFF counts -1, giving 859.
    // Summing them unsigned would give 860 + 255 = 1115.
    IntestazioneFile h = esempio;
    h.bloccoRiservato[0] = 0xFF;
    QTest::newRow("reserved byte 0xFF counts -1") << h << 859;
    h = esempio;
    h.bloccoRiservato[39] = 0x80;
    h.bloccoRiservato[5] = 0x7F;
    QTest::newRow("0x80 counts -128, 0x7F +127") << h << 859;
    // These two integers are added like the named fields: 860 + 1000 - 2000 = -140, so a negative
    // checksum is a legal result.
    h = esempio;
    h.riservato1 = 1000;
    h.riservato2 = -2000;
    QTest::newRow("reserved ints at 68 and 72 counted") << h << 860 + 1000 - 2000;
    // Leaving the stored value out of the sum is what lets a reader recompute it on a header that
    // already holds its checksum and compare the two.
    h = esempio;
    h.checksum = 12345;
    QTest::newRow("stored checksum not counted") << h << 860;

    // A fresh header already carries platform, language and format version 500. They are cleared
    // so that the sum consists of 17 and the group alone and does not vary with the machine.
    IntestazioneFile grande;
    grande.piattaforma = 0;
    grande.lingua = 0;
    grande.versioneFormato = 0;
    grande.gruppo = INT_MAX;
    // 17 + 2147483647 = 2147483664 = 2^31 + 16, which wraps to -2^31 + 16.
    QTest::newRow("wraps in 32 bits") << grande << qint32(-2147483647 - 1 + 16);
}

void TestIntestazioneFile::checksum()
{
    QFETCH(IntestazioneFile, header);
    QFETCH(qint32, expected);
    QCOMPARE(header.Checksum(), expected);
}

void TestIntestazioneFile::writtenBytes()
{
    QVERIFY(m_dir.isValid());
    const QString nome = m_dir.filePath(QStringLiteral("header.ac2"));
    TipoFileParsec file(nome);
    // Mode 4 opens for writing and creates the file if it is absent. Mode 0, used by the reading
    // tests, fails when there is no such file.
    QVERIFY(file.Apri(4, false));
    IntestazioneFile header = EsempioIntestazione();
    // A wrong checksum is planted on purpose: after writing, both the object and the file must
    // hold 860, which shows that the writer computes the value and does not trust the field.
    header.checksum = -1;
    QVERIFY(IntestazioneFile::ScriviIntestazione(file, header));
    QCOMPARE(header.checksum, 860);
    // The position includes the 20 padding bytes, so the first record starts at 100 and not at 80,
    // where the checksum ends.
    QCOMPARE(file.GetPosizione(), qint64(100));
    QVERIFY(file.Chiudi());
    QCOMPARE(LeggiFile(nome).toHex(' '), EsempioIntestazioneBytes().toHex(' '));
}

void TestIntestazioneFile::readBack()
{
    const QString nome = m_dir.filePath(QStringLiteral("readback.ac2"));
    IntestazioneFile scritta = EsempioIntestazione();
    // 0xC0 is -64 as a signed byte, which together with the 7 below makes the expected checksum
    // 860 - 64 + 7 = 803.
    scritta.bloccoRiservato[3] = 0xC0;
    scritta.riservato2 = 7;
    {
        TipoFileParsec file(nome);
        QVERIFY(file.Apri(4, false));
        QVERIFY(IntestazioneFile::ScriviIntestazione(file, scritta));
        QVERIFY(file.Chiudi());
    }
    // The padding after offset 80 is never read: garbage there changes nothing.
    QByteArray bytes = LeggiFile(nome);
    QCOMPARE(bytes.size(), 100);
    bytes.replace(80, 20, QByteArray(20, '\xAB'));
    // Two bytes follow the header so that its end and the end of the file differ. Position 100
    // after reading then shows that the reader stopped at the border and did not run on to the
    // end.
    QVERIFY(ScriviFile(nome, bytes + Hex("0102")));

    TipoFileParsec file(nome);
    QVERIFY(file.Apri(0, false));
    IntestazioneFile letta;
    QVERIFY(IntestazioneFile::LeggiIntestazione(file, letta));
    QCOMPARE(letta, scritta);
    QCOMPARE(letta.checksum, 860 - 64 + 7);
    QCOMPARE(file.GetPosizione(), qint64(100));
}

void TestIntestazioneFile::readRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray buono = EsempioIntestazioneBytes();
    // The byte at 76 is the lowest of the stored checksum: 0x5D makes it 861, while the fields
    // still add up to 860.
    QByteArray b = buono;
    b[76] = char(0x5D);
    QTest::newRow("checksum one too high") << b;
    // Offset 30 lies in the reserved block, so the computed sum rises to 861 while the stored one
    // stays 860. Damage in bytes without a meaning of their own is detected too.
    b = buono;
    b[30] = char(0x01);
    QTest::newRow("reserved block changed, checksum not") << b;
    // Offset 12 is the low byte of the format version: F4 becomes F5, 500 becomes 501, and the sum
    // no longer agrees.
    b = buono;
    b[12] = char(0xF5);
    QTest::newRow("format version changed, checksum not") << b;
    // The explicit size of 14 covers the 13 characters and the literal's closing zero. That is far
    // below the 80 bytes a header needs.
    QTest::newRow("version-2 file: no header") << QByteArray("\x01\x02\x03\x04 old file", 14);
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("all zero: checksum 0 is not 17") << QByteArray(100, '\0');
}

void TestIntestazioneFile::readRefuses()
{
    QFETCH(QByteArray, bytes);
    const QString nome = m_dir.filePath(QStringLiteral("refused.ac2"));
    QVERIFY(ScriviFile(nome, bytes));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(0, false));
    IntestazioneFile letta;
    QVERIFY(!IntestazioneFile::LeggiIntestazione(file, letta));
}

void TestIntestazioneFile::cutHeader()
{
    // Bytes 0 to 79 carry the values; a file cut anywhere before 80 has no header, even where
    // the missing bytes are zeros (the checksum's upper bytes, the reserved values).
    const QByteArray buono = EsempioIntestazioneBytes();
    const QString nome = m_dir.filePath(QStringLiteral("cut.ac2"));
    // The loop includes the full size, so the uncut file is checked as well. From 80 to 100 the
    // header must be accepted although part or all of the padding is absent.
    for (int taglio = 0; taglio <= buono.size(); ++taglio) {
        QVERIFY(ScriviFile(nome, buono.left(taglio)));
        TipoFileParsec file(nome);
        QVERIFY(file.Apri(0, false));
        IntestazioneFile letta;
        // A cut at 78 keeps 5C 03 of the checksum and loses two zero bytes. A reader that filled
        // the gap with zeros would arrive at 860 and accept the header, so short reads must be
        // refused as such.
        const bool ok = IntestazioneFile::LeggiIntestazione(file, letta);
        QVERIFY2(ok == (taglio >= 80), qPrintable(QStringLiteral("cut at %1").arg(taglio)));
    }
}

void TestIntestazioneFile::closedStream()
{
    // Apri is not called on this stream, so both directions must report failure through their
    // result.
    TipoFileParsec file(m_dir.filePath(QStringLiteral("never-opened.ac2")));
    IntestazioneFile header = EsempioIntestazione();
    QVERIFY(!IntestazioneFile::ScriviIntestazione(file, header));
    QVERIFY(!IntestazioneFile::LeggiIntestazione(file, header));
}

// ---------------------------------------------------------------------------------------------

class TestTipoFileParsecScrittura : public QObject
{
    Q_OBJECT

private slots:
    void documentSectionBytes();
    void emptyContainer();
    void levelLowByte();
    void payloadUnits();
    void invertiUnita();
    void closedStream();
    void openResetsLevel();
    void encodedRecordsAreTheWrittenBytes_data();
    void encodedRecordsAreTheWrittenBytes();
    void integerRecordsAreTheWrittenBytes_data();
    void integerRecordsAreTheWrittenBytes();

private:
    QTemporaryDir m_dir;
};

void TestTipoFileParsecScrittura::documentSectionBytes()
{
    const QString nome = m_dir.filePath(QStringLiteral("section.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    QVERIFY(file.ApriSezione(1102));
    // 9999, 4, 0, "1102" complemented: D8F0 FFFB FFFF FFCE FFCE FFCF FFCD.
    QCOMPARE(file.GetTestataScritta(), (TipoFileParsec::Testata{1102, 0, 1, 7, 0}));
    file.livelloScrittura = 1;
    // The section takes 10 + 14 = 24 bytes. The closing record adds a bare 10-byte head with flag
    // 0, because there is no payload to complement.
    QVERIFY(file.ScriviRecordVuoto(9999));
    QVERIFY(file.Chiudi());
    const QByteArray atteso =
        Hex("4E04 00 01 07000000 0000 F0D8 FBFF FFFF CEFF CEFF CFFF CDFF 0F27 01 00 00000000 0000");
    QCOMPARE(LeggiFile(nome).toHex(' '), atteso.toHex(' '));
}

void TestTipoFileParsecScrittura::emptyContainer()
{
    const QString nome = m_dir.filePath(QStringLiteral("empty.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    file.livelloScrittura = 3;
    QVERIFY(file.ScriviRecord(ContCampo(), 5));
    // An entry outside the column range leaves no trace in the file: the record gets flag 0 and
    // length 0, exactly like the empty container before it.
    QVERIFY(file.ScriviRecord(Campi({{40000, QStringLiteral("out of range")}}), 6));
    QVERIFY(file.Chiudi());
    QCOMPARE(LeggiFile(nome).toHex(' '),
             Hex("0500 03 00 00000000 0000 0600 03 00 00000000 0000").toHex(' '));
}

void TestTipoFileParsecScrittura::levelLowByte()
{
    const QString nome = m_dir.filePath(QStringLiteral("level.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    // The level has one byte in the head: 258 is 0x0102, and 02 remains. The type keeps its 16
    // bits, so -2 is stored as FE FF.
    file.livelloScrittura = 258;
    QVERIFY(file.ScriviRecordVuoto(-2));
    QVERIFY(file.Chiudi());
    QCOMPARE(LeggiFile(nome).toHex(' '), Hex("FEFF 02 00 00000000 0000").toHex(' '));
}

void TestTipoFileParsecScrittura::payloadUnits()
{
    // One entry only, so the order of entries plays no part: column 300 = 0x012C, length 2,
    // "\u20acA": units 012C 0002 0000 20AC 0041, stored complemented.
    const QString nome = m_dir.filePath(QStringLiteral("units.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    file.livelloScrittura = 2;
    // Each unit is complemented first and then stored low byte first: 0x012C becomes 0xFED3 and
    // appears in the file as D3 FE.
    QVERIFY(file.ScriviRecord(Campi({{300, QStringLiteral("\u20acA")}}), 1103));
    QVERIFY(file.Chiudi());
    QCOMPARE(LeggiFile(nome).toHex(' '),
             Hex("4F04 02 01 05000000 0000 D3FE FDFF FFFF 53DF BEFF").toHex(' '));
}

void TestTipoFileParsecScrittura::invertiUnita()
{
    // The buffer must have room for one unit more than the count, since InvertiUnita puts a zero
    // behind the inverted units. The 0x1234 in that place shows that it is overwritten.
    quint16 unita[4] = {0x0031, 0xFFFF, 0x0000, 0x1234};
    TipoFileParsec::InvertiUnita(unita, 3);
    QCOMPARE(unita[0], quint16(0xFFCE));
    QCOMPARE(unita[1], quint16(0x0000));
    QCOMPARE(unita[2], quint16(0xFFFF));
    QCOMPARE(unita[3], quint16(0)); // the zero unit after them
    // Even a count of 0 writes the closing zero, so the smallest permitted buffer holds one unit.
    quint16 sola[1] = {0x4321};
    TipoFileParsec::InvertiUnita(sola, 0);
    QCOMPARE(sola[0], quint16(0));
}

void TestTipoFileParsecScrittura::closedStream()
{
    TipoFileParsec file(m_dir.filePath(QStringLiteral("closed.ac2")));
    QVERIFY(!file.ApriSezione(1102));
    QVERIFY(!file.ScriviRecordVuoto(9999));
    QVERIFY(!file.ScriviRecord(Campi({{1, QStringLiteral("a")}}), 1));
}

void TestTipoFileParsecScrittura::openResetsLevel()
{
    const QString nome = m_dir.filePath(QStringLiteral("reopen.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    // The level belongs to one opening of the stream. If it survived closing, the first record of
    // the next file would be written at level 4 instead of 0.
    file.livelloScrittura = 4;
    QVERIFY(file.Chiudi());
    QVERIFY(file.Apri(4, false));
    QCOMPARE(file.livelloScrittura, 0);
    QVERIFY(file.ScriviRecordVuoto(1));
    QCOMPARE(file.GetTestataScritta().livello, quint8(0));
}

// Records put into bytes away from the stream are the bytes the stream writes for them.
void TestTipoFileParsecScrittura::encodedRecordsAreTheWrittenBytes_data()
{
    QTest::addColumn<ContCampo>("campi");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("livello");
    QTest::newRow("empty") << ContCampo() << 5 << 3;
    QTest::newRow("negative type, level above a byte") << ContCampo() << -2 << 258;
    QTest::newRow("one value") << Campi({{300, QStringLiteral("\u20acA")}}) << 1103 << 2;
    QTest::newRow("several values, non-Latin") << Campi({{1, QStringLiteral("20241231")},
                                                        {2, QStringLiteral("\u4e2d\u00e9 x")},
                                                        {32700, QStringLiteral("-12.50")}})
                                               << 2 << 1;
    // 70,000 units: the length needs its high unit (70000 = 0x00011170).
    QTest::newRow("value longer than 65,535 units")
        << Campi({{7, QString(70000, QLatin1Char('y'))}, {9, QStringLiteral("z")}}) << 3 << 4;
}

void TestTipoFileParsecScrittura::encodedRecordsAreTheWrittenBytes()
{
    QFETCH(ContCampo, campi);
    QFETCH(int, tipo);
    QFETCH(int, livello);
    const QString nome = m_dir.filePath(QStringLiteral("encoded.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    // The level is set on the stream for the written records, while the encoding functions below
    // receive it as an argument. Both calls that follow use the same level.
    file.livelloScrittura = livello;
    // In the longest case the payload has 3 + 70000 + 3 + 1 = 70007 units, or 0x11177, so the
    // record's own length needs its high half as well, not just the length of the entry.
    QVERIFY(file.ScriviRecord(campi, tipo));
    QVERIFY(file.ApriSezione(tipo));
    QVERIFY(file.Chiudi());
    // The text already in the array must survive, because the encoding functions append. This is
    // what allows several records to be collected in one array, as the two calls below do.
    QByteArray codificati("prefix kept");
    TipoFileParsec::CodificaRecord(codificati, campi, tipo, livello);
    TipoFileParsec::CodificaApertura(codificati, tipo, livello);
    const QByteArray scritti = QByteArray("prefix kept").append(LeggiFile(nome));
    QCOMPARE(codificati.toHex(' '), scritti.toHex(' '));
}

// A record of numbers put into bytes without a container: the bytes the stream writes for
// the container those numbers were set into, zeros left out as SetInt leaves them out.
void TestTipoFileParsecScrittura::integerRecordsAreTheWrittenBytes_data()
{
    QTest::addColumn<QVector<int>>("valori");
    // An empty array cannot be mistaken for a real expectation, since even a record without
    // payload has a 10-byte head.
    QTest::addColumn<QByteArray>("atteso"); // empty: compared with the stream only
    // Column 1 = "5": units ~1 ~1 ~0 ~0x35 = FFFE FFFE FFFF FFCA; 3 + 1 = 4 units.
    QTest::newRow("one small number") << QVector<int>{5, 0, 0, 0, 0, 0, 0, 0}
                                      << Hex("0100 03 01 04000000 0000 FEFF FEFF FFFF CAFF");
    // Column 8 = "-7": ~8 ~2 ~0 ~0x2D ~0x37 = FFF7 FFFD FFFF FFD2 FFC8; 3 + 2 = 5 units.
    QTest::newRow("one negative number")
        << QVector<int>{0, 0, 0, 0, 0, 0, 0, -7}
        << Hex("0100 03 01 05000000 0000 F7FF FDFF FFFF D2FF C8FF");
    QTest::newRow("all zero: no payload")
        << QVector<int>(8, 0) << Hex("0100 03 00 00000000 0000");
    // INT_MIN is the awkward case, as its positive counterpart does not fit into an int: code that
    // negated the number before producing digits would overflow.
    QTest::newRow("limits of int")
        << QVector<int>{INT_MIN, INT_MAX, -1, 1, 127, 128, -128, 1000000000} << QByteArray();
    QTest::newRow("every column") << QVector<int>{1, 22, 333, 4444, 55555, 666666, 7, 88}
                                  << QByteArray();
    // The seed is fixed so that the rows repeat from run to run. The standard defines the engine's
    // numbers but not those of the distributions, so another library may yield other values; the
    // check still holds, because both sides are computed from the same row.
    std::mt19937 caso(20261216u);
    std::uniform_int_distribution<int> forma(0, 4);
    std::uniform_int_distribution<int> piccolo(-200, 200);
    std::uniform_int_distribution<int> grande(INT_MIN, INT_MAX);
    for (int r = 0; r < 60; ++r) {
        QVector<int> valori(8);
        for (int &v : valori) {
            // Shapes 0 and 1 give a zero, 2 a number from -200 to 200, and 3 and 4 any int. About
            // two fifths of the columns are therefore zero, which exercises the skipping of
            // columns between filled ones.
            const int f = forma(caso);
            v = f <= 1 ? 0 : f == 2 ? piccolo(caso) : grande(caso);
        }
        QTest::newRow(qPrintable(QStringLiteral("seeded %1").arg(r))) << valori << QByteArray();
    }
}

void TestTipoFileParsecScrittura::integerRecordsAreTheWrittenBytes()
{
    QFETCH(QVector<int>, valori);
    QFETCH(QByteArray, atteso);
    // Index 0 of the array stands for column 1, so the container is filled with c + 1.
    // CodificaRecordInteri must number the columns in the same way for the bytes to agree.
    ContCampo campi;
    for (int c = 0; c < valori.size(); ++c)
        campi.SetInt(c + 1, valori.at(c));
    const QString nome = m_dir.filePath(QStringLiteral("integers.ac2"));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(4, false));
    file.livelloScrittura = 3;
    QVERIFY(file.ScriviRecord(campi, 1));
    QVERIFY(file.Chiudi());
    QByteArray codificati("prefix kept");
    TipoFileParsec::CodificaRecordInteri(codificati, valori.constData(), valori.size(), 1, 3);
    QCOMPARE(codificati.toHex(' '),
             QByteArray("prefix kept").append(LeggiFile(nome)).toHex(' '));
    // The prefix "prefix kept" is 11 bytes long, so mid(11) leaves the record alone. Rows with an
    // expectation are thereby checked against hand-written bytes too, which would catch an error
    // shared by both writing paths.
    if (!atteso.isEmpty())
        QCOMPARE(codificati.mid(11).toHex(' '), atteso.toHex(' '));
}

// ---------------------------------------------------------------------------------------------

class TestTipoFileParsecLettura : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void endOfFile();
    void payloadFlag_data();
    void payloadFlag();
    void noPayload_data();
    void noPayload();
    void unreadable_data();
    void unreadable();
    void columnsOutOfRangeSkipped();
    void sizeForgottenOnClose();
    void earlierOpenErrorForgotten();
    void oldForm();
    void oldFormRefuses_data();
    void oldFormRefuses();
    void cutAtEveryPosition();
    void fuzzMutations();

private:
    QString Scrivi(const QByteArray &bytes);

    QTemporaryDir m_dir;
    // Counts the files written by Scrivi, so that each call gets a name of its own within the
    // shared directory.
    int m_contatore = 0;
};

QString TestTipoFileParsecLettura::Scrivi(const QByteArray &bytes)
{
    // The counter is raised before use, so the names start at f1.ac2 and a later row cannot
    // overwrite an earlier row's file.
    const QString nome = m_dir.filePath(QStringLiteral("f%1.ac2").arg(++m_contatore));
    if (!ScriviFile(nome, bytes))
        return QString();
    return nome;
}

void TestTipoFileParsecLettura::roundTrip()
{
    const QString nome = m_dir.filePath(QStringLiteral("small.ac2"));
    const QVector<Atteso> attesi = ScriviFilePiccolo(nome);
    QVERIFY(!attesi.isEmpty());

    TipoFileParsec file(nome);
    QVERIFY(file.Apri(0, false));
    IntestazioneFile header;
    QVERIFY(IntestazioneFile::LeggiIntestazione(file, header));
    // The format version decides which record form LeggiRecord expects, so it must be set after
    // the header and before the first record. 500 selects the 10-byte heads; the old-form tests
    // use 300 and 0.
    file.SetVersioneFormato(header.versioneFormato);
    for (int i = 0; i < attesi.size(); ++i) {
        QVERIFY2(file.LeggiRecord(), qPrintable(QStringLiteral("record %1").arg(i)));
        QCOMPARE(int(file.record.tipo), attesi[i].tipo);
        QCOMPARE(int(file.record.livello), attesi[i].livello);
        QCOMPARE(file.campi, attesi[i].campi);
        // A payload read complemented leaves flag 0; an empty record has 0 anyway.
        QCOMPARE(file.record.flag, quint8(0));
        QCOMPARE(file.record.riservato, qint16(0));
    }
}

void TestTipoFileParsecLettura::endOfFile()
{
    const QString nome = m_dir.filePath(QStringLiteral("eof.ac2"));
    QVERIFY(!ScriviFilePiccolo(nome).isEmpty());
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(0, false));
    // The closing record has no payload and is a bare 10-byte head, so ten bytes before the end is
    // exactly where it begins.
    QVERIFY(file.Posiziona(LeggiFile(nome).size() - 10));
    QVERIFY(file.LeggiRecord());
    QCOMPARE(int(file.record.tipo), 9999);
    // Past the last record: an all-zero head, again and again, and no error.
    for (int volta = 0; volta < 2; ++volta) {
        // The result is true here although nothing was read. A caller has to recognise the end by
        // the all-zero head; false is kept for unreadable data.
        QVERIFY(file.LeggiRecord());
        QCOMPARE(file.record, TipoFileParsec::Testata());
        QCOMPARE(file.campi, ContCampo());
        QCOMPARE(file.errore, 0);
    }
}

void TestTipoFileParsecLettura::payloadFlag_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint8>("flag");

    // {1: "A"}: units 0001 0001 0000 0041.
    const QVector<quint16> piano = {0x0001, 0x0001, 0x0000, 0x0041};
    const QVector<quint16> invertito = {0xFFFE, 0xFFFE, 0xFFFF, 0xFFBE};
    QTest::newRow("flag 1: complemented") << Record(7, 1, 1, 4, 0, invertito) << quint8(0);
    QTest::newRow("flag 0: as stored") << Record(7, 1, 0, 4, 0, piano) << quint8(0);
    QTest::newRow("flag 2: as stored, not complemented")
        << Record(7, 1, 2, 4, 0, piano) << quint8(2);
}

void TestTipoFileParsecLettura::payloadFlag()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint8, flag);
    // No format version is set here, and the stream reads 10-byte heads: that form applies until
    // SetVersioneFormato says otherwise.
    TipoFileParsec file(Scrivi(bytes));
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    // Reading clears flag 1 because the units in memory are no longer complemented. Flag 2 caused
    // no conversion and stays as it was, so just the value 1 is treated as the mark.
    QCOMPARE(file.record, (TipoFileParsec::Testata{7, 1, flag, 4, 0}));
    QCOMPARE(file.campi, Campi({{1, QStringLiteral("A")}}));
}

void TestTipoFileParsecLettura::noPayload_data()
{
    QTest::addColumn<qint32>("lunghezza");
    QTest::newRow("length 0") << 0;
    QTest::newRow("length -5") << -5;
    QTest::newRow("length most negative") << qint32(INT_MIN);
}

void TestTipoFileParsecLettura::noPayload()
{
    QFETCH(qint32, lunghezza);
    // The next head follows the first directly.
    const QByteArray bytes =
        Record(3, 0, 1, lunghezza, 0) + Record(4, 1, 1, 3, 0, {0xFFFD, 0xFFFF, 0xFFFF});
    TipoFileParsec file(Scrivi(bytes));
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    // Flag 1 stays set here, unlike in a record with a payload: with no units to read, nothing was
    // converted. The length is also returned as stored, even when negative.
    QCOMPARE(file.record, (TipoFileParsec::Testata{3, 0, 1, lunghezza, 0}));
    QCOMPARE(file.campi, ContCampo());
    QVERIFY(file.LeggiRecord());
    QCOMPARE(int(file.record.tipo), 4);
    // Column 2 with an empty value: nothing stored.
    QCOMPARE(file.campi, ContCampo());
    // The two heads and the three units make 10 + 10 + 6 = 26 bytes. Ending there shows that a
    // negative length moved the position neither backwards nor forwards.
    QCOMPARE(file.GetPosizione(), qint64(bytes.size()));
}

void TestTipoFileParsecLettura::unreadable_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // A good record comes first in each row, so that the stream holds a type and a value when the
    // bad one is met. Otherwise a failed read that forgot to clear them would go unnoticed.
    const QByteArray primo = Record(1102, 0, 1, 4, 0, {0xFFFE, 0xFFFE, 0xFFFF, 0xFFBE});
    QTest::newRow("reserved field not 0") << primo + Record(5, 1, 0, 0, 1);
    QTest::newRow("reserved field not 0, with payload")
        << primo + Record(5, 1, 0, 4, -1, {0x0001, 0x0001, 0x0000, 0x0041});
    // 100 units announced, 4 present: nothing of the payload may be decoded.
    QTest::newRow("length past the end of the file")
        << primo + Record(5, 1, 0, 100, 0, {0x0001, 0x0001, 0x0000, 0x0041});
    // Five units need 10 bytes and 8 are present. This is the tightest case of the length check,
    // where an error of one unit would show.
    QTest::newRow("length one unit past the end")
        << primo + Record(5, 1, 0, 5, 0, {0x0001, 0x0001, 0x0000, 0x0041});
    // Twice this length is 4294967294 bytes, which does not fit into a signed 32-bit integer. A
    // size check computed in that width could wrap and let the record through.
    QTest::newRow("length of 2^31 - 1 units") << primo + Record(5, 1, 1, INT_MAX, 0, {1, 2});
    // Column 1, 5 units stated, 1 present.
    QTest::newRow("entry longer than the payload")
        << primo + Record(5, 1, 0, 4, 0, {0x0001, 0x0005, 0x0000, 0x0041});
    // The high unit makes the length 0x00010000, that is 65536 units, with one present. Code that
    // looked at the low unit alone would see an empty value and go on at the wrong place.
    QTest::newRow("entry length in the high unit")
        << primo + Record(5, 1, 0, 4, 0, {0x0001, 0x0000, 0x0001, 0x0041});
    // The fifth unit could start another entry, but an entry's head takes three. The remainder
    // makes the whole record unreadable; the complete first entry is not kept either.
    QTest::newRow("entry head cut inside the payload")
        << primo + Record(5, 1, 0, 5, 0, {0x0001, 0x0001, 0x0000, 0x0041, 0x0002});
    QTest::newRow("head cut by the end of the file") << primo + Record(5, 1, 0, 0, 0).left(7);
    QTest::newRow("head cut after its type") << primo + Hex("0500");
    // A single byte is enough to tell a damaged end from a regular one: the end of the file is
    // accepted when no byte of a further head exists.
    QTest::newRow("one byte after the last record") << primo + Hex("05");
}

void TestTipoFileParsecLettura::unreadable()
{
    QFETCH(QByteArray, bytes);
    TipoFileParsec file(Scrivi(bytes));
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    QCOMPARE(int(file.record.tipo), 1102);
    QCOMPARE(file.campi, Campi({{1, QStringLiteral("A")}}));
    QVERIFY(!file.LeggiRecord());
    // The failed read leaves no current record behind, and no part of its payload.
    QCOMPARE(file.record, TipoFileParsec::Testata());
    QCOMPARE(file.campi, ContCampo());
}

void TestTipoFileParsecLettura::columnsOutOfRangeSkipped()
{
    // Column 0 "x", column 40000 "y", column 5 "z": only column 5 is kept, and no error.
    const QVector<quint16> unita = {0x0000, 0x0001, 0x0000, 'x',    0x9C40, 0x0001,
                                    0x0000, 'y',    0x0005, 0x0001, 0x0000, 'z'};
    // The skipped entries still have to be stepped over by their stated length. If the reader did
    // not pass the units of 'x' and 'y', it would take them for the column of the next entry and
    // miss column 5.
    TipoFileParsec file(Scrivi(Record(8, 2, 0, unita.size(), 0, unita)));
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    QCOMPARE(file.campi, Campi({{5, QStringLiteral("z")}}));
}

void TestTipoFileParsecLettura::sizeForgottenOnClose()
{
    // The file's size is taken once per open: after closing, a file that has grown must be
    // read with its new size, not refused with the old one.
    const QString nome = m_dir.filePath(QStringLiteral("grows.ac2"));
    const QByteArray primo = Record(1, 0, 0, 4, 0, {0x0001, 0x0001, 0x0000, 0x0041});
    QVERIFY(ScriviFile(nome, primo));
    TipoFileParsec file(nome);
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    QVERIFY(file.Chiudi());

    // The file grows from 18 to 36 bytes while the same stream object is closed. Measured against
    // the old size, the second record would seem to lie past the end.
    QVERIFY(ScriviFile(nome, primo + Record(2, 0, 0, 4, 0, {0x0002, 0x0001, 0x0000, 0x0042})));
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    QVERIFY(file.LeggiRecord());
    QCOMPARE(int(file.record.tipo), 2);
    QCOMPARE(file.campi, Campi({{2, QStringLiteral("B")}}));
}

void TestTipoFileParsecLettura::earlierOpenErrorForgotten()
{
    // Regression: a failed open leaves its error code in the stream; a later successful open
    // of the same stream must not inherit it, or every record of that open (and every save of
    // the document) would fail for good.
    const QString nome = m_dir.filePath(QStringLiteral("later.ac2"));
    TipoFileParsec file(nome);
    // This open has to fail to set up the case, which is why the file must not have been created
    // by anything earlier in the directory.
    QVERIFY(!file.Apri(0, false)); // no such file yet
    QVERIFY(file.errore != 0);
    QVERIFY(file.Apri(4, false));
    QCOMPARE(file.errore, 0);
    IntestazioneFile header = EsempioIntestazione();
    QVERIFY(IntestazioneFile::ScriviIntestazione(file, header));
    QVERIFY(file.ApriSezione(1102));
    QVERIFY(file.Chiudi());
    // The size confirms that the writes took effect: 100 bytes of header, then a 10-byte head and
    // 14 bytes of payload for the section.
    QCOMPARE(LeggiFile(nome).size(), 100 + 24);
}

void TestTipoFileParsecLettura::oldForm()
{
    // Byte form: 01 starts an entry, the next byte is the column + 1 (column 2: 03).
    QByteArray bytes;
    // The level field 0x0200 is read as level 0, so only its low byte counts here. The length 4
    // counts bytes, not 16-bit units as in the newer form.
    bytes += RecordVecchio(1102, 0x0200, 4, 0) + Hex("0103 4142"); // level 0, {2: "AB"}
    // Type 900 switches the inversion on for the payloads that follow and 901 switches it off.
    // LeggiRecord consumes both without returning them, and the 0x55 announces 85 bytes that are
    // not there and must not be skipped.
    bytes += RecordVecchio(900, 0, 0x55, 0);                       // length ignored
    bytes += RecordVecchio(5, 1, 3, 0) + Hex("FEFC BC");           // ~(01 03 'C')
    bytes += RecordVecchio(901, 0, -1, 0);
    // All five bytes belong to the record, but the value ends at the zero, so 45 is passed over
    // undecoded. The next head is still found directly behind it.
    bytes += RecordVecchio(6, 1, 5, 0) + Hex("0103 44 00 45"); // stops at the zero
    bytes += RecordVecchio(7, 2, -3, 0);
    bytes += RecordVecchio(900, 0, 0, 0) + RecordVecchio(8, 1, 2, 0) + Hex("FEFC");
    TipoFileParsec file(Scrivi(bytes));
    QVERIFY(file.Apri(0, false));
    file.SetVersioneFormato(300);
    // Inversion is off until the first marker has been read; setting the format version does not
    // turn it on.
    QVERIFY(!file.IsInversioneVecchia());

    QVERIFY(file.LeggiRecord());
    QCOMPARE(file.record, (TipoFileParsec::Testata{1102, 0, 0, 4, 0}));
    QCOMPARE(file.campi, Campi({{2, QStringLiteral("AB")}}));

    QVERIFY(file.LeggiRecord());
    // The marker in front of record 5 was handled within the same call that returned the record,
    // so the switch is already visible here.
    QVERIFY(file.IsInversioneVecchia());
    QCOMPARE(file.record, (TipoFileParsec::Testata{5, 1, 0, 3, 0}));
    QCOMPARE(file.campi, Campi({{2, QStringLiteral("C")}}));

    QVERIFY(file.LeggiRecord());
    QVERIFY(!file.IsInversioneVecchia());
    QCOMPARE(int(file.record.tipo), 6);
    QCOMPARE(file.campi, Campi({{2, QStringLiteral("D")}}));

    QVERIFY(file.LeggiRecord());
    QCOMPARE(file.record, (TipoFileParsec::Testata{7, 2, 0, -3, 0}));
    QCOMPARE(file.campi, ContCampo());

    QVERIFY(file.LeggiRecord());
    QCOMPARE(int(file.record.tipo), 8);
    QCOMPARE(file.campi, ContCampo()); // 01 03 with no value
    QVERIFY(file.IsInversioneVecchia());

    QVERIFY(file.LeggiRecord());
    // The end of the file looks the same in the old form: a successful read with an all-zero head.
    // The position then shows that the whole file was consumed.
    QCOMPARE(file.record, TipoFileParsec::Testata());
    QCOMPARE(file.GetPosizione(), qint64(bytes.size()));
}

void TestTipoFileParsecLettura::oldFormRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("reserved not 0") << RecordVecchio(5, 1, 0, 2);
    // An old head has 8 bytes. The five left hold type and level whole but break off inside the
    // length, so the record must be refused.
    QTest::newRow("head cut short") << RecordVecchio(5, 1, 0, 0).left(5);
}

void TestTipoFileParsecLettura::oldFormRefuses()
{
    QFETCH(QByteArray, bytes);
    TipoFileParsec file(Scrivi(bytes));
    QVERIFY(file.Apri(0, false));
    file.SetVersioneFormato(0);
    QVERIFY(!file.LeggiRecord());
    QCOMPARE(file.record, TipoFileParsec::Testata());
}

void TestTipoFileParsecLettura::cutAtEveryPosition()
{
    const QString nome = m_dir.filePath(QStringLiteral("whole.ac2"));
    QVector<qint64> fine;
    const QVector<Atteso> attesi = ScriviFilePiccolo(nome, &fine);
    QVERIFY(!attesi.isEmpty());
    const QByteArray intero = LeggiFile(nome);
    // One end position for each expected record is required, because the loop below uses the same
    // index for both lists.
    QCOMPARE(fine.size(), attesi.size());
    QCOMPARE(fine.last(), qint64(intero.size()));

    const QString tagliato = m_dir.filePath(QStringLiteral("cut.ac2"));
    for (int taglio = 0; taglio <= intero.size(); ++taglio) {
        const QString dove = QStringLiteral("cut at %1 of %2").arg(taglio).arg(intero.size());
        QVERIFY(ScriviFile(tagliato, intero.left(taglio)));
        TipoFileParsec file(tagliato);
        QVERIFY(file.Apri(0, false));
        IntestazioneFile header;
        const bool headerOk = IntestazioneFile::LeggiIntestazione(file, header);
        QVERIFY2(headerOk == (taglio >= 80), qPrintable(dove));
        if (!headerOk)
            continue;
        file.SetVersioneFormato(header.versioneFormato);

        // Every record that lies whole before the cut reads as written.
        int interi = 0;
        // The end positions rise, so counting from the front suffices. The first record ends at
        // 124: a cut at 124 leaves one whole record, a cut at 123 none.
        while (interi < fine.size() && fine[interi] <= taglio)
            ++interi;
        for (int i = 0; i < interi; ++i) {
            QVERIFY2(file.LeggiRecord(), qPrintable(dove));
            QCOMPARE(int(file.record.tipo), attesi[i].tipo);
            QCOMPARE(file.campi, attesi[i].campi);
        }
        // Then: the end of the file where the cut falls between records, else a refusal.
        const bool traRecord = taglio <= 100 || fine.contains(taglio);
        QVERIFY2(file.LeggiRecord() == traRecord,
                 qPrintable(dove + QLatin1Char(' ') + Descrivi(file)));
        // Both outcomes leave the same state, an all-zero head and no columns, so the result of
        // LeggiRecord is what tells them apart.
        QCOMPARE(file.record, TipoFileParsec::Testata());
        QCOMPARE(file.campi, ContCampo());
    }
}

void TestTipoFileParsecLettura::fuzzMutations()
{
    const QString nome = m_dir.filePath(QStringLiteral("fuzz-source.ac2"));
    QVERIFY(!ScriviFilePiccolo(nome).isEmpty());
    const QByteArray originale = LeggiFile(nome);

    bool ok = false;
    // The variable is used if it holds a number. When it is unset or unreadable, ok is false and
    // the fixed seed applies, so ordinary runs are repeatable.
    quint32 seme = qEnvironmentVariableIntValue("KIV_FUZZ_SEED", &ok);
    if (!ok)
        seme = 20261213;
    // Printed first, so that even a crash leaves the seed in the log.
    qInfo("fuzz seed %u (set KIV_FUZZ_SEED to repeat)", seme);
    QRandomGenerator caso(seme);

    const QString mutato = m_dir.filePath(QStringLiteral("fuzz.ac2"));
    for (int giro = 0; giro < 400; ++giro) {
        QByteArray bytes = originale;
        const int mutazioni = 1 + int(caso.bounded(8));
        for (int m = 0; m < mutazioni; ++m) {
            // The position is drawn from the current size, since earlier changes may have
            // shortened or lengthened the array. It is below the size, so the indexed writes stay
            // inside.
            const int dove = int(caso.bounded(bytes.size()));
            // One case each truncates, inserts or writes 0xFF; the remaining three of six
            // overwrite with a random byte, so about half of the changes keep the size.
            switch (caso.bounded(6)) {
            case 0:
                bytes.truncate(dove);
                break;
            case 1:
                bytes.insert(dove, char(caso.bounded(256)));
                break;
            case 2:
                bytes[dove] = char(0xFF); // lengths become huge or negative
                break;
            default:
                bytes[dove] = char(caso.bounded(256));
                break;
            }
            // Truncating at position 0 would leave nothing, and the next round would then draw a
            // position from an empty range. One byte is put back to keep the array indexable.
            if (bytes.isEmpty())
                bytes = originale.left(1);
        }
        QVERIFY(ScriviFile(mutato, bytes));

        const QString contesto = QStringLiteral("seed %1, round %2").arg(seme).arg(giro);
        // The same damaged bytes are read in both record forms, whatever version their header
        // states, so each round exercises the old reader as well.
        for (const int versione : {500, 300}) {
            TipoFileParsec file(mutato);
            QVERIFY2(file.Apri(0, false), qPrintable(contesto));
            IntestazioneFile header;
            // A refused header is no reason to stop: the records behind it are read anyway.
            if (!IntestazioneFile::LeggiIntestazione(file, header))
                QVERIFY2(file.Posiziona(100), qPrintable(contesto));
            file.SetVersioneFormato(versione);
            // Each record that is read takes at least one head: the reading must end within
            // as many reads as the file has heads.
            const int massimo = bytes.size() / TipoFileParsec::DimensioneTestataVecchia + 2;
            int letti = 0;
            // The loop ends at the bound, at a refused record or at an all-zero head, which may be
            // the end of the file or a product of the changes. Reaching the bound is the failure:
            // the reader would no longer be advancing.
            while (letti <= massimo && file.LeggiRecord() &&
                   file.record != TipoFileParsec::Testata())
                ++letti;
            QVERIFY2(letti <= massimo, qPrintable(contesto));
            // The position may be 100 in a shorter file, because it was set there after a refused
            // header. Otherwise it must not pass the end.
            QVERIFY2(file.GetPosizione() <= qMax(bytes.size(), 100), qPrintable(contesto));
            // An entry takes at least two bytes even in the old form, the 01 and the column. More
            // columns than half the file's bytes would mean that values came from outside the
            // payload.
            QVERIFY2(file.campi.count() <= bytes.size() / 2, qPrintable(contesto));
        }
    }
}

// ---------------------------------------------------------------------------------------------

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The test classes run because they are named here; a new class must be added to the list. The
    // combined result becomes the exit code of the program.
    return kivtest::RunTestClasses<TestIntestazioneFile, TestTipoFileParsecScrittura,
                                   TestTipoFileParsecLettura>(argc, argv);
}

#include "tst_tipofileparsec.moc"
