/*
 * Turns a stream of typed records with levels into a document by recursive descent. A caller runs
 * LeggiInformazioni first, which leaves the first record of the contents current, and then
 * LeggiContenuti, which starts from that record. From there a known section opener leads to a
 * method that hands LeggiSezione a lambda, and the lambda fills an object the caller passed in.
 * The shared state is the current record in m_file: a section reader starts on its opener and, on
 * success, leaves the first record it did not consume. A false from a nested method travels up and
 * ends the reading.
 */
#include "lettoreversione2.h"

#include "appmsg.h"
#include "datibasecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofileparsecver2.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <memory>
#include <utility>

namespace {

// Any non-zero number counts as set, so 1 and -1 both give true.
bool Flag(const ContCampo &campi, int colonna)
{
    return campi.GetInt(colonna) != 0;
}

} // namespace

LettoreVersione2::LettoreVersione2(TipoFileParsecVer2 &file) : m_file(file) {}

bool LettoreVersione2::Avanza()
{
    return m_file.LeggiRecord();
}

// The count is the file position, in the same unit as the file size LeggiContenuti gives the
// progress operation as its total. Without a wait tool nothing is reported.
void LettoreVersione2::SegnaPosizione()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->SetActualCount(static_cast<long>(m_file.GetPosizione()));
}

// One branch at most applies, so a mapped pair is not mapped again: 105/100 becomes 100/130 and
// 200/200 becomes 410/100. Group 400 takes number 100 whatever its old number was, and a pair that
// no branch names passes unchanged.
IdApplicazione LettoreVersione2::TipoDaVecchio(int gruppo, int numero)
{
    int nuovoGruppo = gruppo;
    int nuovoNumero = numero;
    if (gruppo == 100 && numero == 100) {
        nuovoNumero = 110;
    } else if (gruppo == 105 && numero == 100) {
        nuovoGruppo = 100;
        nuovoNumero = 130;
    } else if (gruppo == 110 && numero == 100) {
        nuovoNumero = 110;
    } else if ((gruppo == 100 || gruppo == 105) && numero == 120) {
        nuovoGruppo = 100;
        nuovoNumero = 500;
    } else if (gruppo == 400) {
        nuovoNumero = 100;
    } else if (gruppo == 200 && numero == 200) {
        nuovoGruppo = 410;
        nuovoNumero = 100;
    }
    return IdApplicazione(nuovoGruppo, nuovoNumero, 100);
}

// Styles run in threes of plain, bold and italic, with one size for each three: 7 gives size 140
// and bold, 5 gives 120 and italic. Styles 0 to 2 keep size 0. A number outside 0 to 11 gives the
// same code as style 0.
int LettoreVersione2::StileDaVecchio(int stile)
{
    int dimensione = 0;
    if (stile >= 3 && stile <= 5)
        dimensione = 120;
    else if (stile >= 6 && stile <= 8)
        dimensione = 140;
    else if (stile >= 9 && stile <= 11)
        dimensione = 80;
    const bool grassetto = stile == 1 || stile == 4 || stile == 7 || stile == 10;
    const bool corsivo = stile == 2 || stile == 5 || stile == 8 || stile == 11;
    return StileRiga::MakeCode(dimensione, grassetto, corsivo);
}

// On success the stream stands one record past the file information. Reading another one before
// LeggiContenuti would lose a record and could change the level it takes as that of the contents.
bool LettoreVersione2::LeggiInformazioni(int &gruppo, int &numero)
{
    gruppo = 0;
    numero = 0;
    if (!Avanza() || m_file.tipo != REC_INFORMAZIONI || m_file.livello != 0)
        return false;
    if (!Avanza())
        return false;
    if (m_file.tipo == 1 && m_file.livello == 0) {
        gruppo = m_file.campi.GetInt(1);
        numero = m_file.campi.GetInt(2);
    }
    // The record read stays current: the contents start with it.
    return true;
}

// Walks the section whose opener is current and passes the records at the section's own level to
// gestore. The answer tells whether the stream has already moved: Avanzato means a nested reader
// left the next record current, so reading again would skip it, while Ignorato and Letto make the
// loop read on.
bool LettoreVersione2::LeggiSezione(const std::function<Esito(int)> &gestore, bool *chiusa)
{
    if (chiusa)
        *chiusa = false;
    const int livelloApertura = m_file.livello;
    if (!Avanza())
        return false;
    const int livello = m_file.livello;
    // An empty section: the record just read belongs to an outer one, so it stays current and
    // gestore is not called.
    if (livello <= livelloApertura)
        return true;
    // With an opener at level 2 and a first record at level 3, records at level 4 left by an
    // ignored opener are read past without a call. The next record at level 2 ends the loop and
    // stays current for the caller.
    while (m_file.livello >= livello) {
        Esito esito = Esito::Ignorato;
        if (m_file.livello == livello)
            esito = gestore(m_file.tipo);
        switch (esito) {
        case Esito::Errore:
            return false;
        case Esito::Fine:
            if (chiusa)
                *chiusa = true;
            return true;
        case Esito::Avanzato:
            break;
        case Esito::Ignorato:
        case Esito::Letto:
            // A section ends only on a record that follows it, so a failed read here fails the
            // section even if its own records were complete.
            if (!Avanza())
                return false;
            break;
        }
    }
    return true;
}

bool LettoreVersione2::LeggiContenuti(KivCartella &cartella, ContCampo &recordDocumento)
{
    // Reset first, so a document without a record 1 does not hand back what the caller's variable
    // held before.
    recordDocumento = ContCampo();
    WaitToolOperation progresso(AppMsg(AppMsg::CONVERSIONEDATI).GetText(),
                                static_cast<long>(TipoFile::DimensioneFile(m_file.GetNomeFile())));
    // The record after the file information is current (LeggiInformazioni).
    const int livello = m_file.livello;
    for (;;) {
        // Only the closing record ends the contents: a level dropping below theirs (a negative
        // level read from damaged bytes) would open a book cut short without a word.
        if (m_file.livello < livello)
            return false;
        if (m_file.livello == livello) {
            // The closing record is the file's last: whatever follows it was not written by
            // the program that wrote the book, and a book read without it is not the book.
            if (m_file.tipo == REC_FINE && m_file.campi.GetInt(1) == REC_FINE)
                return m_file.GetPosizione() == TipoFile::DimensioneFile(m_file.GetNomeFile());
            if (m_file.tipo == REC_CARTELLA) {
                if (!LeggiCartella(cartella, recordDocumento))
                    return false;
                // LeggiCartella has already left the next record current. Going on to Avanza would
                // skip it, and it may be the closing record.
                continue;
            }
        }
        if (!Avanza())
            return false;
    }
}

bool LettoreVersione2::LeggiCartella(KivCartella &cartella, ContCampo &recordDocumento)
{
    return LeggiSezione([this, &cartella, &recordDocumento](int tipo) {
        if (tipo == 1) {
            // A copy, since the fields in m_file change with the next record.
            recordDocumento = m_file.campi;
            return Esito::Letto;
        }
        if (tipo == REC_DATIBASE)
            return LeggiDatiBase(cartella) ? Esito::Avanzato : Esito::Errore;
        return Esito::Ignorato;
    });
}

// The base data is fetched, changed and set back for each record that touches it, so values from
// earlier records are carried along.
bool LettoreVersione2::LeggiDatiBase(KivCartella &cartella)
{
    return LeggiSezione([this, &cartella](int tipo) {
        switch (tipo) {
        case 4: {
            DatiBaseCartella dati = cartella.GetDatiBase();
            // Stored hashed at once: the clear text lives no longer than this record.
            dati.SetPassword(m_file.campi[1]);
            cartella.SetDatiBase(dati, nullptr);
            // A false from the password check fails the whole read at this point, before the
            // records that follow are read into the document.
            return cartella.CheckPassword(QString()) ? Esito::Letto : Esito::Errore;
        }
        case 5: {
            DatiBaseCartella dati = cartella.GetDatiBase();
            dati.decimaliImporto = m_file.campi.GetInt(1);
            cartella.SetDatiBase(dati, nullptr);
            return Esito::Letto;
        }
        case REC_BASE: {
            const bool ok = LeggiSezione([this, &cartella](int record) {
                if (record != 11)
                    return Esito::Ignorato;
                DatiBaseCartella dati = cartella.GetDatiBase();
                dati.intestazione1 = m_file.campi[1];
                dati.intestazione2 = m_file.campi[2];
                cartella.SetDatiBase(dati, nullptr);
                return Esito::Letto;
            });
            return ok ? Esito::Avanzato : Esito::Errore;
        }
        case REC_TABELLA: {
            // The unique_ptr frees the table when its read fails or its id is already taken;
            // release gives it up only once the document is to keep it.
            auto tabella = std::make_unique<KDTabDati>(&cartella, 0);
            if (!LeggiTabella(*tabella))
                return Esito::Errore;
            // A second table of one id would be unreachable; it is dropped.
            if (cartella.GetDataUnit(tabella->GetId()))
                return Esito::Avanzato;
            // A main table id that is already set stays, so later tables do not replace the first
            // one.
            if (cartella.GetMainTableId() == 0)
                cartella.SetMainTableId(tabella->GetId());
            cartella.AddDataUnit(tabella.release());
            return Esito::Avanzato;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

bool LettoreVersione2::LeggiTabella(KDTabDati &tabella)
{
    const bool ok = LeggiSezione([this, &tabella](int tipo) {
        if (tipo == 1) {
            tabella.SetId(m_file.campi.GetInt(1));
            return Esito::Letto;
        }
        if (tipo == REC_CONTENUTO)
            return LeggiContenuto(tabella) ? Esito::Avanzato : Esito::Errore;
        return Esito::Ignorato;
    });
    if (!ok)
        return false;
    // The members the current data-unit record keeps in its keys 12 and 24.
    tabella.SetDerived(true);
    // The id comes from record 1 and the key indexes need the rows, so both steps wait until the
    // section has been read.
    tabella.SetDisplayGroup(tabella.GetId());
    tabella.RebuildKeyIndexes(true);
    return true;
}

// Row lists are told apart by their order alone: the first holds the memorized rows, the second
// the rows. A third or later list is still read, to bring the stream past it, and then dropped. A
// table with no list at all is accepted, as liste is then 0.
bool LettoreVersione2::LeggiContenuto(KDTabDati &tabella)
{
    int liste = 0;
    const bool ok = LeggiSezione([this, &tabella, &liste](int tipo) {
        SegnaPosizione();
        if (tipo == REC_LISTARIGHE) {
            ListaRighe lista;
            if (!LeggiListaRighe(lista))
                return Esito::Errore;
            if (liste == 0)
                tabella.SetRigheMemorizzate(lista);
            else if (liste == 1)
                tabella.SetRighe(lista);
            ++liste;
            return Esito::Avanzato;
        }
        if (tipo == REC_VISTE) {
            StruTabella struttura;
            if (!LeggiViste(struttura))
                return Esito::Errore;
            tabella.SetStruttura(struttura);
            return Esito::Avanzato;
        }
        return Esito::Ignorato;
    });
    // A table with its memorized rows but without its rows is damaged.
    return ok && liste != 1;
}

bool LettoreVersione2::LeggiListaRighe(ListaRighe &lista)
{
    lista = ListaRighe();
    return LeggiSezione([this, &lista](int tipo) {
        if (tipo != REC_RIGA)
            return Esito::Ignorato;
        TipoRiga riga;
        if (!LeggiRiga(riga))
            return Esito::Errore;
        // Tested before the row is appended, so progress is reported when the list holds 0, 10, 20
        // rows and so on, not for every row.
        if (lista.GetCount() % 10 == 0)
            SegnaPosizione();
        lista.AppendRiga(riga, true);
        return Esito::Avanzato;
    });
}

bool LettoreVersione2::LeggiRiga(TipoRiga &riga)
{
    // A row is its record 1 and its values (record 2); without its values it would open as a
    // row emptied of its amounts.
    bool valori = false;
    const bool ok = LeggiSezione([this, &riga, &valori](int tipo) {
        // A reference to the current record's fields; both branches finish with it before the next
        // read changes them.
        const ContCampo &campi = m_file.campi;
        if (tipo == 1) {
            riga.SetIntero2(campi.GetInt(1));
            riga.SetIntero3(campi.GetInt(2));
            const int protezione = campi.GetInt(3);
            // An old protection of 2 becomes 0; other values pass unchanged.
            riga.SetProtezione(protezione == 2 ? 0 : protezione);
            riga.SetFlag(campi.GetInt(4) != 0 ? 1 : 0);
            riga.SetStile(StileDaVecchio(campi.GetInt(5)));
            return Esito::Letto;
        }
        if (tipo == 2) {
            // exchange returns the old value, so the first record 2 passes and a second one fails
            // the row instead of overwriting its amounts.
            if (std::exchange(valori, true))
                return Esito::Errore;
            riga.SetCampiValori(campi);
            return Esito::Letto;
        }
        return Esito::Ignorato;
    });
    return ok && valori;
}

bool LettoreVersione2::LeggiViste(StruTabella &struttura)
{
    struttura = StruTabella();
    bool prima = true;
    const bool ok = LeggiSezione([this, &struttura, &prima](int tipo) {
        if (tipo != REC_VISTA)
            return Esito::Ignorato;
        StruVista vista;
        if (!LeggiVista(vista))
            return Esito::Errore;
        struttura.StoreView(vista);
        // LeggiVista has already converted the number, so a first view stored as 2 in the file is
        // selected as 12.
        if (prima)
            struttura.SetCurrentView(vista.Number);
        prima = false;
        return Esito::Avanzato;
    });
    // The first view read is the current one, and with it the column list.
    if (ok && struttura.GetViewCount() > 0) {
        const StruVista primaVista = struttura.ViewAt(0);
        struttura.StoreView(primaVista);
        struttura.SetCurrentView(primaVista.Number);
    }
    return ok;
}

bool LettoreVersione2::LeggiVista(StruVista &vista)
{
    return LeggiSezione([this, &vista](int tipo) {
        if (tipo == 1) {
            vista.Name = m_file.campi[1];
            const int numero = m_file.campi.GetInt(2);
            // Numbers 2 to 29 move up by ten: 2 becomes 12 and 29 becomes 39, while 1 and 30 stay
            // as they are.
            vista.Number = numero >= 2 && numero <= 29 ? numero + 10 : numero;
            return Esito::Letto;
        }
        if (tipo == REC_CAMPO) {
            TipoDefCampo campo;
            if (!LeggiCampo(campo))
                return Esito::Errore;
            // Tested on the converted number. A column whose number is below 1 is left out, and of
            // two columns with the same number the first read stays. The column's section is
            // consumed either way, hence Avanzato.
            if (campo.Number >= 1 && !vista.HasColumn(campo.Number))
                vista.InsertColumn(campo, -1);
            return Esito::Avanzato;
        }
        return Esito::Ignorato;
    });
}

// The column's own record and its type section fill separate members, so they may come in either
// order. If one is missing, its members keep the values campo came with.
bool LettoreVersione2::LeggiCampo(TipoDefCampo &campo)
{
    return LeggiSezione([this, &campo](int tipo) {
        const ContCampo &campi = m_file.campi;
        if (tipo == 1) {
            campo.Name = campi[1];
            campo.Header1 = campi[2];
            campo.Description = campi[3];
            campo.Format = campi[4];
            campo.Alignment = campi.GetInt(5);
            campo.System = Flag(campi, 6);
            campo.SystemProtected = Flag(campi, 7);
            campo.WidthPx = campi.GetInt(8);
            campo.Width = campi.GetInt(9);
            // For example, 127 stays 127, 128 becomes 512 and 255 becomes 639. LeggiVista compares
            // columns by this converted number.
            const int numero = campi.GetInt(10);
            // The column codes of the byte form: 128 and above are 384 higher.
            campo.Number = numero >= 128 ? numero + 384 : numero;
            campo.Protected = Flag(campi, 11);
            campo.Visible = Flag(campi, 12);
            campo.WrapText = Flag(campi, 13);
            return Esito::Letto;
        }
        if (tipo == REC_TIPOCAMPO)
            return LeggiTipoCampo(campo.DatoCampo) ? Esito::Avanzato : Esito::Errore;
        return Esito::Ignorato;
    });
}

// The two limits are taken as the record holds them, without GetInt, whatever the data type.
// Should record 1 come twice, the later one overwrites the earlier.
bool LettoreVersione2::LeggiTipoCampo(TipoDatoCampo &tipo)
{
    return LeggiSezione([this, &tipo](int record) {
        if (record != 1)
            return Esito::Ignorato;
        const ContCampo &campi = m_file.campi;
        tipo.MinValue = campi[1];
        tipo.MaxValue = campi[2];
        tipo.Datatype = campi.GetInt(3);
        tipo.MaxLength = campi.GetInt(4);
        tipo.MinLength = campi.GetInt(5);
        tipo.SetDecimals(campi.GetInt(6));
        tipo.AllCaps = Flag(campi, 7);
        return Esito::Letto;
    });
}
