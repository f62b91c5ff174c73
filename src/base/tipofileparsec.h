#pragma once

#include "contcampo.h"
#include "tipofile.h"

#include <QtGlobal>

class QByteArray;
class QDebug;

// The record stream of document files: after the 100-byte header (IntestazioneFile) a file is
// a sequence of records, each a head followed by a payload that carries one ContCampo.
//
// Current head (format 310 and later, always used for writing), 10 bytes: type int16,
// level 8 bits, flag 8 bits (1: payload units stored complemented), length int32 in 16-bit
// units, reserved int16 (must be 0). The payload is the packed form of the ContCampo without
// its closing zero unit. Old head (formats below 310, read only), 8 bytes: four int16 values
// (type, level in the low byte, length in bytes, reserved); the payload is the byte form of
// version-2 files, and the types 900 and 901 switch byte complementing of later payloads on
// and off.
//
// Sections are not marked by the stream: a section is its opener at level L followed by its
// content at level L + 1. The contents writer raises and lowers `livelloScrittura` around a
// section's content; readers follow the levels of the records they read.
//
// Reading trusts nothing in the file: every payload length is checked against the bytes the
// file holds before anything is read or buffered, and a damaged record fails the read with
// the current record emptied. The end of the file is no error: it reads as an all-zero head.
//
// Owned by its document (or a stack frame for one load or save), not copyable, GUI thread.
class TipoFileParsec : public TipoFile
{
public:
    // Takes the undecoded payloads of chosen records, for a reader that decodes them later
    // (elsewhere). The units are valid only during the call.
    class RaccoltaCampi
    {
    public:
        virtual ~RaccoltaCampi() = default;
        virtual void Prendi(int tipo, const quint16 *unita, int n) = 0;
        // The reader used the record last taken (one it skips is dropped at the next).
        virtual void Usato() = 0;
    };
    // The head of a record as it stands in the file.
    struct Testata
    {
        qint16 tipo = 0;
        quint8 livello = 0;
        quint8 flag = 0;
        qint32 lunghezza = 0;
        qint16 riservato = 0;

        bool operator==(const Testata &other) const
        {
            return tipo == other.tipo && livello == other.livello && flag == other.flag &&
                   lunghezza == other.lunghezza && riservato == other.riservato;
        }
        bool operator!=(const Testata &other) const { return !(*this == other); }
    };

    static constexpr int DimensioneTestata = 10;
    static constexpr int DimensioneTestataVecchia = 8;
    // Formats below this one have the old 8-byte heads.
    static constexpr int VersioneTestataCorrente = 310;
    static constexpr int ColonnaApertura = 9999;
    static constexpr int TipoInversioneOn = 900;
    static constexpr int TipoInversioneOff = 901;

    explicit TipoFileParsec(const QString &nomeFile = QString());
    ~TipoFileParsec() override;

    // Forgets the file size taken for the payload checks, then closes.
    bool Chiudi() override;
    // Records the failure as TipoFile does, then empties the current record.
    void SegnalaErrore() override;
    // Sets the write level to 0 and opens. A successful open also clears `errore`: an error
    // left by an earlier failed open or write would otherwise fail every record of this one.
    [[nodiscard]] bool Apri(int modo, bool testo) override;

    // Reads the next record into `record` and `campi`. False on a read error, a head cut short
    // by the end of the file, a non-zero reserved field, a payload longer than the rest of the
    // file or one that does not decode; the current record is then empty. At the end of the
    // file: true with an all-zero head.
    [[nodiscard]] bool LeggiRecord();
    // From now on the current-format records at `livello` whose type is in `tipi` (bit 1 << tipo,
    // types 1 to 31) with a payload go to `raccolta` after the same checks, and `campi` stays
    // empty; null stops it.
    void SetRaccoltaCampi(RaccoltaCampi *raccolta, int livello, quint32 tipi);
    // Whether the current record's payload went to the collector.
    [[nodiscard]] bool IsCampiRaccolti() const { return m_campiRaccolti; }
    // One record of type tipo at the write level whose payload is campi packed; an empty
    // container gives a record with flag 0, length 0 and no payload.
    [[nodiscard]] bool ScriviRecord(const ContCampo &campi, int tipo);
    [[nodiscard]] bool ScriviRecordVuoto(int tipo);
    // The opener of a section: a record of type tipo holding only column 9999 = tipo.
    [[nodiscard]] bool ApriSezione(int tipo);
    // Appends to `out` the very bytes ScriviRecord (ApriSezione) writes for the record at
    // level `livello`, so that records can be put together away from the stream (on any
    // thread: it only reads campi) and written in one piece with ScriviBlocco.
    static void CodificaRecord(QByteArray &out, const ContCampo &campi, int tipo, int livello);
    // The bytes CodificaRecord gives for the container whose columns 1 to `colonne` (at most
    // 16) were set with SetInt to valori[0 .. colonne - 1]: a zero leaves its column out.
    static void CodificaRecordInteri(QByteArray &out, const int *valori, int colonne, int tipo,
                                     int livello);
    static void CodificaApertura(QByteArray &out, int tipo, int livello);

    // Complements each of the n units and stores a zero unit after them: units needs room for
    // n + 1 elements.
    static void InvertiUnita(quint16 *unita, qint64 n);

    // The format version of the file being read; the loader takes it from the header.
    int GetVersioneFormato() const { return m_versioneFormato; }
    void SetVersioneFormato(int versione) { m_versioneFormato = versione; }
    // Whether old-form payloads are read complemented (switched by records 900 and 901).
    bool IsInversioneVecchia() const { return m_inversioneVecchia; }
    // The head of the last record written.
    const Testata &GetTestataScritta() const { return m_testataScrittura; }

    // The current record: the last one read, emptied by a failed read. A payload read
    // complemented leaves flag 0 here.
    Testata record;
    ContCampo campi;
    // Level of the records written next; 0 after every open. Its low 8 bits go to the file.
    int livelloScrittura = 0;

private:
    void SvuotaRecord();
    [[nodiscard]] bool LeggiTestataCorrente(Testata &testata);
    [[nodiscard]] bool LeggiTestataVecchia(Testata &testata);
    // False, reported, when the head read from inizio ended neither at its end nor at once.
    [[nodiscard]] bool TestataIntera(qint64 inizio, int dimensione);
    [[nodiscard]] bool LeggiPayloadCorrente(Testata &testata);
    [[nodiscard]] bool LeggiPayloadVecchio(Testata &testata);
    [[nodiscard]] bool ScriviTestata(const Testata &testata);
    // The file's size in bytes, taken from the file system at the first payload after an open.
    qint64 DimensioneFileAperto();

    Testata m_testataScrittura;
    ContCampo m_campiScrittura;
    int m_versioneFormato = 500;
    bool m_inversioneVecchia = false;
    qint64 m_dimensioneFile = -1;
    RaccoltaCampi *m_raccolta = nullptr;
    int m_livelloRaccolta = -1;
    quint32 m_tipiRaccolti = 0;
    bool m_campiRaccolti = false;
};

QDebug operator<<(QDebug debug, const TipoFileParsec::Testata &testata);
