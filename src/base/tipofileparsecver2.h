#pragma once

#include "contcampo.h"
#include "tipofile.h"

#include <QtGlobal>

// The record stream of the program's oldest document files ("version 2"), which have no
// header: one record after the other, each a 6-byte head (type, nesting level and payload
// length in bytes, int16 each, little-endian) followed by its payload, the byte form of a
// ContCampo taken up to its first stored zero byte. A record of type 900 switches the bitwise
// inversion of all later payloads on, 901 off; a switch's own payload is read and dropped.
//
// The file is outside input: a head cut short by the end of the file (the end itself too)
// fails the read, and a payload longer than the bytes that remain fails it before anything is
// read. A failed read leaves the current record empty.
//
// One stream per conversion, opened read-only; GUI thread.
class TipoFileParsecVer2 : public TipoFile
{
public:
    static constexpr int DimensioneTestata = 6;
    static constexpr int TipoInversioneOn = 900;
    static constexpr int TipoInversioneOff = 901;

    explicit TipoFileParsecVer2(const QString &nomeFile = QString());
    ~TipoFileParsecVer2() override;

    bool Chiudi() override;
    // Reports as TipoFile does, then empties the current record.
    void SegnalaErrore() override;
    [[nodiscard]] bool Apri(int modo, bool testo) override;

    // The next record that is not a switch into tipo, livello, lunghezza and campi.
    [[nodiscard]] bool LeggiRecord();

    [[nodiscard]] bool IsInversione() const { return m_inversione; }

    int tipo = 0;
    int livello = 0;
    int lunghezza = 0;
    ContCampo campi;

private:
    void SvuotaRecord();

    bool m_inversione = false;
    qint64 m_dimensioneFile = -1;
};
