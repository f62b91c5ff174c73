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

inline ContCampo Riga(Campi campi)
{
    return Mappa(campi);
}

struct Tabella
{
    int id = 0;
    QString nome;
    QVector<ContCampo> righe;
    QVector<QPair<int, QString>> colonne; // old column number, name
    int stileRiga = 0;
    bool conListe = true;
    int liste = 2;
};

// A table section of the old formats at level 1. In "3.00" the lists count by position (the
// memorized rows first); in "4.00" they carry their kind.
inline void AggiungiTabella(Descrizione &d, const Tabella &t, bool formato400)
{
    d.Apri(1111, 1);
    d.Apri(1110, 2);
    d.Add(1, 3, {{1, QString::number(t.id)}, {2, t.nome}, {10, "1"}, {11, "1"}});
    d.Add(1, 2, {{1, "0"}});
    for (int lista = 0; t.conListe && lista < t.liste; ++lista) {
        const bool memorizzate = lista == 0;
        d.Apri(1102, 2);
        if (formato400)
            d.Add(1, 3, {{1, "0"}, {2, "0"}, {3, memorizzate ? "2" : "1"}});
        else
            d.Add(1, 3, {{1, "0"}});
        if (memorizzate)
            continue;
        for (const ContCampo &riga : t.righe) {
            d.Apri(1103, 3);
            d.Add(1, 4, {{3, "2"}, {5, QString::number(t.stileRiga)}});
            d.AddMappa(2, 4, riga);
        }
    }
    d.Apri(1106, 2);
    d.Add(1, 3, {{1, "2"}});
    d.Apri(1104, 3);
    d.Add(1, 4, {{1, "Base"}, {2, "2"}});
    for (const auto &colonna : t.colonne) {
        d.Apri(1105, 4);
        d.Add(1, 5, {{1, colonna.second}, {10, QString::number(colonna.first)}, {12, "1"}});
    }
    d.Apri(1104, 3);
    d.Add(1, 4, {{1, "Other"}, {2, "30"}, {3, "1"}});
}

// A "3.00" or "4.00" double entry: transactions, accounts, exchange rates and system keys.
inline Descrizione DoppiaVecchia(bool formato400, const QString &password = QString(),
                          bool conMovimenti = true)
{
    Descrizione d;
    d.Apri(1102, 0);
    d.Add(1, 1, {{1, "103"}});
    d.Apri(1103, 1);
    d.Add(1, 2,
          {{10, "Alpha Ltd"},
           {11, "Books 2024"},
           {20, "2"},
           {21, password},
           {40, "11"},
           {41, "22"},
           {42, "833"},
           {43, "644"},
           {44, "1"}});
    d.Add(10, 2, {{10, "20240101"}, {11, "20241231"}, {30, "CHF"}, {32, "6900"}, {33, "6950"}});
    d.Add(12, 2, {{1, "margins"}});
    d.Add(13, 2, {{1, "texts"}});
    d.Add(14, 2, {{1, "variables"}});
    if (conMovimenti) {
        Tabella movimenti{103, "Transactions",
                          {Riga({{10, "2024010512"}, {11, "D1"}, {12, "Rent"}, {55, "x"},
                                 {100, "kept"}, {600, "user"}})},
                          {{10, "Date"}, {11, "Doc"}, {12, "Description"}, {130, "Extra"}},
                          7};
        // A "4.00" file may already hold columns of today's numbers: 1100 there keeps the old
        // 1025 from being renumbered onto it.
        if (formato400)
            movimenti.colonne << qMakePair(1025, QStringLiteral("Cc3Des"))
                              << qMakePair(1100, QStringLiteral("VatAmount"));
        AggiungiTabella(d, movimenti, formato400);
    }
    Tabella conti{100, "Accounts", {Riga({{11, "1000"}, {12, "Cash"}, {55, "EUR"}})},
                  {{11, "Account"}, {12, "Description"}}};
    AggiungiTabella(d, conti, formato400);
    Tabella cambi{105,
                  "ExchangeRates",
                  {Riga({{10, "EUR"}, {13, "1.25"}, {19, "old"}}), Riga({{10, "USD"}, {13, "0"}})},
                  {{10, "Currency"}, {13, "Rate"}}};
    AggiungiTabella(d, cambi, formato400);
    // The tables the double entry needs besides, empty.
    for (int id : {110, 111, 120, 150})
        AggiungiTabella(d, Tabella{id, "Table", {}, {{12, "Description"}}}, formato400);
    Tabella sistema{50, "System", {}, {{10, "Section"}, {11, "Key"}, {12, "SubKey"}, {20, "Value"}}};
    if (formato400) {
        sistema.righe = {
            Riga({{10, "CARTELLA"}, {11, "DATIBASECARTELLA"}, {12, "Intestazione1"}, {20, "Beta SA"}}),
            Riga({{10, "CARTELLA"}, {11, "DATIBASECARTELLA"}, {12, "DecimaliImporto"}, {20, "2"}}),
            Riga({{10, "CARTELLA"}, {11, "DATIBASECARTELLA"}, {12, "PW"}, {20, password}}),
            Riga({{10, "CONTADATIBASE"}, {11, "DIVISA"}, {12, "DivisaBase"}, {20, "CHF"}}),
            Riga({{10, "CONTADATIBASE"}, {11, "DIVISA"}, {12, "Divisa2"}, {20, "EUR"}}),
            Riga({{10, "CONTADATIBASE"}, {11, "DIVISA"}, {12, "DecimaliImportiDivisa2"}, {20, "2"}}),
            Riga({{10, "CONTADATIBASE"}, {11, "DIVISA"}, {12, "Divisa2_Molt"}, {20, "1"}}),
            Riga({{10, "CONTADATIBASE"}, {11, "DIVISA"}, {12, "Divisa2_Cambio"}, {20, "0.95"}}),
            Riga({{10, "MAINWINDOW"}, {11, "PLACEMENT"}, {12, "PosLeft"}, {20, "7"}}),
            Riga({{10, "OLDSECTION"}, {11, "OLDKEY"}, {12, "Old"}, {20, "dropped"}})};
    } else {
        sistema.righe = {Riga({{10, "OLDSECTION"}, {11, "OLDKEY"}, {12, "Old"}, {20, "kept"}})};
    }
    AggiungiTabella(d, sistema, formato400);
    d.Add(9999, 1);
    return d;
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
