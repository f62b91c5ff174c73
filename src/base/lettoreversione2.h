#pragma once

#include "contcampo.h"
#include "idapplicazione.h"

#include <functional>

class KDTabDati;
class KivCartella;
class ListaRighe;
class StruTabella;
class StruVista;
class TipoDatoCampo;
class TipoDefCampo;
class TipoFileParsecVer2;
class TipoRiga;

// Reads a version-2 document file (TipoFileParsecVer2) into a temporary document of the kind
// the file names: its document record, password, decimals, header lines and tables with their
// rows and views. What the kinds make of it is the converter's (the layer above, installed as
// the document manager's old-file reader).
//
// A section is its opener followed by records one level deeper; it ends where a record of a
// lower level follows. Reading follows the levels without recursion into sections it does not
// know, so a damaged file cannot nest the reader deeply; any failing read fails the whole, and
// so does a file without its closing 9999 record.
//
// One object per conversion over an open stream and the temporary document; owns neither.
class LettoreVersione2 final
{
public:
    static constexpr int REC_INFORMAZIONI = 1114;
    static constexpr int REC_CARTELLA = 1113;
    static constexpr int REC_DATIBASE = 1115;
    static constexpr int REC_BASE = 1111;
    static constexpr int REC_TABELLA = 1108;
    static constexpr int REC_CONTENUTO = 1107;
    static constexpr int REC_LISTARIGHE = 1102;
    static constexpr int REC_RIGA = 1103;
    static constexpr int REC_VISTE = 1106;
    static constexpr int REC_VISTA = 1104;
    static constexpr int REC_CAMPO = 1105;
    static constexpr int REC_TIPOCAMPO = 1110;
    static constexpr int REC_FINE = 9999;

    explicit LettoreVersione2(TipoFileParsecVer2 &file);

    // The file information at the start of the file: false when the first record is not 1114
    // at level 0 (not a version-2 file). Group and number come from the following record 1 at
    // level 0, else stay 0.
    [[nodiscard]] bool LeggiInformazioni(int &gruppo, int &numero);
    // The current kind of an old group and number (version 100).
    [[nodiscard]] static IdApplicazione TipoDaVecchio(int gruppo, int numero);
    // The contents into the temporary document; the document record into recordDocumento.
    // Asks for the document's password when it has one.
    [[nodiscard]] bool LeggiContenuti(KivCartella &cartella, ContCampo &recordDocumento);

    // The row style code of an old style 0 to 11.
    [[nodiscard]] static int StileDaVecchio(int stile);

private:
    enum class Esito
    {
        Ignorato,
        Letto,
        Avanzato,
        Fine,
        Errore
    };

    [[nodiscard]] bool Avanza();
    [[nodiscard]] bool LeggiSezione(const std::function<Esito(int)> &gestore, bool *chiusa = nullptr);
    [[nodiscard]] bool LeggiCartella(KivCartella &cartella, ContCampo &recordDocumento);
    [[nodiscard]] bool LeggiDatiBase(KivCartella &cartella);
    [[nodiscard]] bool LeggiTabella(KDTabDati &tabella);
    [[nodiscard]] bool LeggiContenuto(KDTabDati &tabella);
    [[nodiscard]] bool LeggiListaRighe(ListaRighe &lista);
    [[nodiscard]] bool LeggiRiga(TipoRiga &riga);
    [[nodiscard]] bool LeggiViste(StruTabella &struttura);
    [[nodiscard]] bool LeggiVista(StruVista &vista);
    [[nodiscard]] bool LeggiCampo(TipoDefCampo &campo);
    [[nodiscard]] bool LeggiTipoCampo(TipoDatoCampo &tipo);
    void SegnaPosizione();

    TipoFileParsecVer2 &m_file;
};
