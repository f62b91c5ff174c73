#pragma once

// A small writer of document files in the formats of the program's old versions, for the
// tests of their conversion: files of format 0/300 (8-byte heads, byte-form payloads after the
// 100-byte header), 400 (the current record form after the header) and the headerless
// version-2 files (6-byte heads, byte-form payloads). The documents are described record by
// record, as the tests write them by hand.

#include "contcampo.h"
#include "intestazionefile.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"
#include "tipofileparsec.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace vecchi {

using Campi = std::initializer_list<std::pair<int, QString>>;

inline ContCampo Mappa(Campi campi)
{
    ContCampo mappa;
    for (const auto &campo : campi)
        mappa.SetString(campo.first, campo.second);
    return mappa;
}

// One record of a description: type, nesting level, fields.
struct Record
{
    int tipo = 0;
    int livello = 0;
    ContCampo campi;
    // A payload as it stands in the file, taking the place of the fields' byte form.
    QByteArray grezzo;
    bool usaGrezzo = false;
};

// The byte form of a container (column markers 1, column codes, Latin-1 text): columns 0 to
// 127 and 512 to 638 only, the ones the form can name.
inline QByteArray FormaByte(const ContCampo &campi)
{
    QByteArray bytes;
    for (int c = campi.GetNextColonna(0); c != 0; c = campi.GetNextColonna(c)) {
        int codice = -1;
        if (c >= 0 && c <= 127)
            codice = c + 1;
        else if (c >= 512 && c <= 638)
            codice = c - 383;
        if (codice < 0)
            continue;
        bytes.append(char(1));
        bytes.append(char(codice));
        bytes.append(campi[c].toLatin1());
    }
    return bytes;
}

inline void Int16(QByteArray &out, int valore)
{
    out.append(char(valore & 0xFF));
    out.append(char((valore >> 8) & 0xFF));
}

class Descrizione
{
public:
    Descrizione &Add(int tipo, int livello, Campi campi = {})
    {
        m_record.append({tipo, livello, Mappa(campi), {}, false});
        return *this;
    }
    Descrizione &AddMappa(int tipo, int livello, const ContCampo &campi)
    {
        m_record.append({tipo, livello, campi, {}, false});
        return *this;
    }
    Descrizione &AddGrezzo(int tipo, int livello, const QByteArray &payload)
    {
        m_record.append({tipo, livello, {}, payload, true});
        return *this;
    }
    // A section opener as the old writers made it.
    Descrizione &Apri(int tipo, int livello)
    {
        return Add(tipo, livello, {{9999, QString::number(tipo)}});
    }
    const QVector<Record> &Records() const { return m_record; }

private:
    QVector<Record> m_record;
};

// The byte-form records with heads of int16 fields (3 for version 2, 4 for format 300);
// payloads after a record 900 are stored inverted until a 901.
inline QByteArray RecordVecchi(const Descrizione &descrizione, int campiTestata)
{
    QByteArray out;
    bool inverti = false;
    for (const Record &record : descrizione.Records()) {
        QByteArray payload = record.usaGrezzo ? record.grezzo : FormaByte(record.campi);
        if (record.tipo == 900 || record.tipo == 901) {
            // The switch's own payload is stored as it is.
        } else if (inverti) {
            for (char &c : payload)
                c = char(~quint8(c));
        }
        Int16(out, record.tipo);
        Int16(out, record.livello);
        Int16(out, payload.size());
        if (campiTestata == 4)
            Int16(out, 0);
        out.append(payload);
        if (record.tipo == 900)
            inverti = true;
        else if (record.tipo == 901)
            inverti = false;
    }
    return out;
}

inline QByteArray Intestazione(int gruppo, int numero, int versione, int sottoversione,
                               const QString &percorsoTemporaneo)
{
    IntestazioneFile testata;
    testata.gruppo = gruppo;
    testata.applicazione = numero;
    testata.versioneApplicazione = 100;
    testata.versioneFormato = versione;
    testata.sottoversioneFormato = sottoversione;
    TipoFileParsec file(percorsoTemporaneo);
    if (!file.Apri(4, false) || !IntestazioneFile::ScriviIntestazione(file, testata))
        return QByteArray();
    file.Chiudi();
    QFile letto(percorsoTemporaneo);
    if (!letto.open(QIODevice::ReadOnly))
        return QByteArray();
    return letto.readAll().left(IntestazioneFile::Dimensione);
}

inline bool ScriviBytes(const QString &percorso, const QByteArray &bytes)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A file of format 0 or 300.
inline QByteArray File300(int gruppo, int numero, const Descrizione &descrizione,
                          const QString &temporaneo, int versione = 300, int sottoversione = 0)
{
    return Intestazione(gruppo, numero, versione, sottoversione, temporaneo) +
           RecordVecchi(descrizione, 4);
}

// A file of format 400: the current record form.
inline QByteArray File400(int gruppo, int numero, const Descrizione &descrizione,
                          const QString &temporaneo)
{
    IntestazioneFile testata;
    testata.gruppo = gruppo;
    testata.applicazione = numero;
    testata.versioneApplicazione = 100;
    testata.versioneFormato = 400;
    {
        TipoFileParsec file(temporaneo);
        if (!file.Apri(4, false) || !IntestazioneFile::ScriviIntestazione(file, testata))
            return QByteArray();
        for (const Record &record : descrizione.Records()) {
            file.livelloScrittura = record.livello;
            if (!file.ScriviRecord(record.campi, record.tipo))
                return QByteArray();
        }
        file.Chiudi();
    }
    QFile letto(temporaneo);
    if (!letto.open(QIODevice::ReadOnly))
        return QByteArray();
    return letto.readAll();
}

// A version-2 file: no header.
inline QByteArray FileVersione2(const Descrizione &descrizione)
{
    return RecordVecchi(descrizione, 3);
}

// The outline dialog of a conversion, scripted: accepts (or refuses) and records what it was
// shown.
class DialogoConversione final : public KivCartMgr::NewFileDialogs
{
public:
    bool ChooseNewFile(const ListaContCampo &, QString &, IdApplicazione &, QLocale &) override
    {
        return false;
    }
    bool EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals) override
    {
        ++chiamate;
        nascondeDecimali = hideDecimals;
        mostrati = params;
        return accetta;
    }

    bool accetta = true;
    int chiamate = 0;
    bool nascondeDecimali = false;
    ParametriNuovoFile mostrati;
};

} // namespace vecchi
