#include "tipofileparsec.h"

#include <QByteArray>
#include <QDebug>
#include <QVector>

#include <cstring>

TipoFileParsec::TipoFileParsec(const QString &nomeFile) : TipoFile(nomeFile) {}

TipoFileParsec::~TipoFileParsec() = default;

bool TipoFileParsec::Chiudi()
{
    m_dimensioneFile = -1;
    return TipoFile::Chiudi();
}

void TipoFileParsec::SegnalaErrore()
{
    TipoFile::SegnalaErrore();
    SvuotaRecord();
}

bool TipoFileParsec::Apri(int modo, bool testo)
{
    livelloScrittura = 0;
    m_dimensioneFile = -1;
    if (!TipoFile::Apri(modo, testo))
        return false;
    AzzeraErrore();
    return true;
}

void TipoFileParsec::SvuotaRecord()
{
    record = Testata();
    campi = ContCampo();
    m_campiRaccolti = false;
}

qint64 TipoFileParsec::DimensioneFileAperto()
{
    if (m_dimensioneFile < 0)
        m_dimensioneFile = DimensioneFile(GetNomeFile());
    return m_dimensioneFile;
}

void TipoFileParsec::SetRaccoltaCampi(RaccoltaCampi *raccolta, int livello, quint32 tipi)
{
    m_raccolta = raccolta;
    m_livelloRaccolta = livello;
    m_tipiRaccolti = tipi;
}

bool TipoFileParsec::LeggiRecord()
{
    campi = ContCampo();
    m_campiRaccolti = false;
    Testata testata;
    const bool corrente = m_versioneFormato >= VersioneTestataCorrente;
    if (corrente) {
        if (!LeggiTestataCorrente(testata))
            return false;
    } else {
        // The switches are handled in a loop: a file made of nothing but switches must not
        // nest one call per record.
        for (;;) {
            if (!LeggiTestataVecchia(testata))
                return false;
            if (testata.tipo == TipoInversioneOn)
                m_inversioneVecchia = true;
            else if (testata.tipo == TipoInversioneOff)
                m_inversioneVecchia = false;
            else
                break;
        }
    }

    if (testata.riservato != 0) {
        SegnalaErrore();
        return false;
    }
    if (testata.lunghezza > 0) {
        const bool letto = corrente ? LeggiPayloadCorrente(testata) : LeggiPayloadVecchio(testata);
        if (!letto)
            return false;
    }
    // Set only now: a typed read that meets the end of the file reports it, and reporting
    // empties the current record.
    record = testata;
    return true;
}

bool TipoFileParsec::LeggiTestataCorrente(Testata &testata)
{
    // At the end of the file each read fails without an error and leaves 0, so the end reads
    // as an all-zero head; only a real read error stops here.
    const qint64 inizio = GetPosizione();
    LeggiShort(testata.tipo);
    LeggiByte(testata.livello);
    LeggiByte(testata.flag);
    LeggiLong(testata.lunghezza);
    LeggiShort(testata.riservato);
    if (errore != 0) {
        // The failing read has reported it already; reporting again would clear the code.
        SvuotaRecord();
        return false;
    }
    return TestataIntera(inizio, DimensioneTestata);
}

bool TipoFileParsec::TestataIntera(qint64 inizio, int dimensione)
{
    // A head that the end of the file cuts short would pass for a record of some other type
    // or length made of its first bytes.
    const qint64 fine = GetPosizione();
    if (inizio >= 0 && fine != inizio && fine != inizio + dimensione) {
        SegnalaErrore();
        return false;
    }
    return true;
}

bool TipoFileParsec::LeggiTestataVecchia(Testata &testata)
{
    const qint64 inizio = GetPosizione();
    qint16 valori[4] = {0, 0, 0, 0};
    for (qint16 &valore : valori)
        LeggiShort(valore);
    if (errore != 0) {
        SvuotaRecord();
        return false;
    }
    if (!TestataIntera(inizio, DimensioneTestataVecchia))
        return false;
    testata.tipo = valori[0];
    testata.livello = static_cast<quint8>(static_cast<quint16>(valori[1]) & 0xFF);
    testata.flag = 0;
    testata.lunghezza = valori[2];
    testata.riservato = valori[3];
    return true;
}

bool TipoFileParsec::LeggiPayloadCorrente(Testata &testata)
{
    const qint64 posizione = GetPosizione();
    const qint64 dimensione = DimensioneFileAperto();
    const qint64 byte = 2 * static_cast<qint64>(testata.lunghezza);
    // Nothing is read or buffered for a length the file cannot hold.
    if (posizione < 0 || dimensione <= 0 || posizione + byte > dimensione) {
        SegnalaErrore();
        return false;
    }
    const bool inverti = testata.flag == 1;
    if (inverti)
        testata.flag = 0;
    if (m_raccolta && testata.livello == m_livelloRaccolta && testata.tipo > 0 &&
        testata.tipo < 32 && (m_tipiRaccolti & (1u << testata.tipo)) != 0) {
        // The same checks as a decoding read, so a damaged payload fails here all the same.
        const quint16 *unita = LeggiUnitaCampi(testata.lunghezza, inverti);
        if (unita == nullptr) {
            SvuotaRecord();
            return false;
        }
        if (!ContCampo::IsPackedArrayValid(unita, testata.lunghezza)) {
            SegnalaErrore();
            SvuotaRecord();
            return false;
        }
        m_raccolta->Prendi(testata.tipo, unita, testata.lunghezza);
        m_campiRaccolti = true;
        return true;
    }
    // Reads into the unit buffer, complements and decodes; a failure has been reported and has
    // emptied the current record.
    if (!LeggiCampi(campi, testata.lunghezza, inverti)) {
        SvuotaRecord();
        return false;
    }
    return true;
}

bool TipoFileParsec::LeggiPayloadVecchio(Testata &testata)
{
    QByteArray bytes;
    if (!LeggiByteArray(bytes, testata.lunghezza)) {
        if (errore != 0) {
            SvuotaRecord();
            return false;
        }
        // The file ended before the payload: the record stands without fields.
        return true;
    }
    // Cut at the first zero byte as stored, before complementing: a complemented value may
    // well hold 0xFF bytes, never stored zeros.
    if (m_inversioneVecchia) {
        for (char &c : bytes)
            c = static_cast<char>(~static_cast<quint8>(c));
    }
    campi.FromByteArray(bytes);
    return true;
}

bool TipoFileParsec::ScriviTestata(const Testata &testata)
{
    m_testataScrittura = testata;
    bool ok = ScriviShort(testata.tipo);
    ok = ok && ScriviByte(&testata.livello);
    ok = ok && ScriviByte(&testata.flag);
    ok = ok && ScriviLong(testata.lunghezza);
    ok = ok && ScriviShort(testata.riservato);
    // A failed write has reported itself; an error left from an earlier write of this open
    // fails the record too, so a save goes no further than its first failure.
    return ok && errore == 0;
}

bool TipoFileParsec::ScriviRecord(const ContCampo &campiRecord, int tipo)
{
    Q_ASSERT(tipo >= -32768 && tipo <= 32767);
    int n = 0;
    QVector<quint16> unita = campiRecord.ToPackedArray(n);
    Testata testata;
    testata.tipo = static_cast<qint16>(tipo);
    testata.livello = static_cast<quint8>(livelloScrittura & 0xFF);
    testata.lunghezza = n;
    if (n > 0) {
        testata.flag = 1;
        // ToPackedArray leaves its closing zero unit after the n units: room for InvertiUnita.
        InvertiUnita(unita.data(), n);
    }
    if (!ScriviTestata(testata))
        return false;
    return ScriviUnita(unita.constData(), n);
}

bool TipoFileParsec::ScriviRecordVuoto(int tipo)
{
    Q_ASSERT(tipo >= -32768 && tipo <= 32767);
    Testata testata;
    testata.tipo = static_cast<qint16>(tipo);
    testata.livello = static_cast<quint8>(livelloScrittura & 0xFF);
    return ScriviTestata(testata);
}

bool TipoFileParsec::ApriSezione(int tipo)
{
    m_campiScrittura = ContCampo();
    m_campiScrittura.SetString(ColonnaApertura, QString::number(tipo));
    return ScriviRecord(m_campiScrittura, tipo);
}

namespace {

inline quint8 *UnitaCodificata(quint8 *p, quint32 u)
{
    p[0] = static_cast<quint8>(u & 0xFF);
    p[1] = static_cast<quint8>((u >> 8) & 0xFF);
    return p + 2;
}

// Makes room in `out` for a record of n payload units and writes its head; the first byte of
// the payload.
quint8 *TestataCodificata(QByteArray &out, qint64 n, int tipo, int livello)
{
    Q_ASSERT(tipo >= -32768 && tipo <= 32767);
    const int inizio = out.size();
    out.resize(inizio + TipoFileParsec::DimensioneTestata + int(2 * n));
    auto *p = reinterpret_cast<quint8 *>(out.data() + inizio);
    p = UnitaCodificata(p, static_cast<quint16>(tipo));
    *p++ = static_cast<quint8>(livello & 0xFF);
    *p++ = n > 0 ? 1 : 0;
    const auto lunghezza = static_cast<quint32>(n);
    p = UnitaCodificata(p, lunghezza & 0xFFFFu);
    p = UnitaCodificata(p, lunghezza >> 16);
    return UnitaCodificata(p, 0);
}

// The units of a text complemented, low byte first. Nothing written is read (restrict): the
// compiler may then do many units per instruction, which the text of a large book needs.
template <typename Unita>
void TestoCodificato(quint8 *__restrict p, const Unita *__restrict testo, quint32 size)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    for (quint32 i = 0; i < size; ++i) {
        const auto u = static_cast<quint16>(~static_cast<quint16>(testo[i]));
        std::memcpy(p + 2 * i, &u, 2);
    }
#else
    for (quint32 i = 0; i < size; ++i) {
        const auto u = static_cast<quint16>(~static_cast<quint16>(testo[i]));
        p[2 * i] = static_cast<quint8>(u & 0xFF);
        p[2 * i + 1] = static_cast<quint8>(u >> 8);
    }
#endif
}

// One packed value as ScriviRecord writes it: column, length and text, each unit complemented,
// low byte first.
template <typename Unita>
quint8 *VoceCodificata(quint8 *p, int colonna, const Unita *testo, quint32 size)
{
    p = UnitaCodificata(p, static_cast<quint16>(~static_cast<quint16>(colonna)));
    p = UnitaCodificata(p, static_cast<quint16>(~(size & 0xFFFFu)));
    p = UnitaCodificata(p, static_cast<quint16>(~(size >> 16)));
    TestoCodificato(p, testo, size);
    return p + 2 * size;
}

} // namespace

void TipoFileParsec::CodificaRecord(QByteArray &out, const ContCampo &campiRecord, int tipo,
                                    int livello)
{
    qint64 n = 0;
    for (const ContCampoVoce &voce : campiRecord)
        n += 3 + voce.valore.size();
    quint8 *p = TestataCodificata(out, n, tipo, livello);
    // As ScriviRecord: the packed units complemented, low byte first.
    for (const ContCampoVoce &voce : campiRecord) {
        // constData, not utf16: it never writes the string, which other threads may read too.
        p = VoceCodificata(p, voce.colonna,
                           reinterpret_cast<const ushort *>(voce.valore.constData()),
                           static_cast<quint32>(voce.valore.size()));
    }
}

void TipoFileParsec::CodificaRecordInteri(QByteArray &out, const int *valori, int colonne,
                                          int tipo, int livello)
{
    // The decimal texts of the values, as QString::number writes them.
    char testi[16][12];
    int lunghezze[16];
    Q_ASSERT(colonne >= 0 && colonne <= 16);
    qint64 n = 0;
    for (int c = 0; c < colonne; ++c) {
        const int valore = valori[c];
        char cifre[12];
        int k = 0;
        auto resto = valore < 0 ? 0u - static_cast<quint32>(valore) : static_cast<quint32>(valore);
        do {
            cifre[k++] = static_cast<char>('0' + resto % 10);
            resto /= 10;
        } while (resto != 0);
        int l = 0;
        if (valore < 0)
            testi[c][l++] = '-';
        while (k > 0)
            testi[c][l++] = cifre[--k];
        lunghezze[c] = valore == 0 ? 0 : l;
        if (valore != 0)
            n += 3 + l;
    }
    quint8 *p = TestataCodificata(out, n, tipo, livello);
    for (int c = 0; c < colonne; ++c) {
        if (lunghezze[c] > 0)
            p = VoceCodificata(p, c + 1, reinterpret_cast<const uchar *>(testi[c]),
                               static_cast<quint32>(lunghezze[c]));
    }
}

void TipoFileParsec::CodificaApertura(QByteArray &out, int tipo, int livello)
{
    ContCampo campiApertura;
    campiApertura.SetString(ColonnaApertura, QString::number(tipo));
    CodificaRecord(out, campiApertura, tipo, livello);
}

void TipoFileParsec::InvertiUnita(quint16 *unita, qint64 n)
{
    if (unita == nullptr || n < 0)
        return;
    for (qint64 i = 0; i < n; ++i)
        unita[i] = static_cast<quint16>(~unita[i]);
    unita[n] = 0;
}

QDebug operator<<(QDebug debug, const TipoFileParsec::Testata &testata)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Testata(type " << testata.tipo << ", level " << int(testata.livello)
                    << ", flag " << int(testata.flag) << ", length " << testata.lunghezza;
    if (testata.riservato != 0)
        debug << ", reserved " << testata.riservato;
    debug << ')';
    return debug;
}
