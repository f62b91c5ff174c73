// Readers of the document files of the old formats 0 and 300 ("3.00") and 400 ("4.00"), and
// the conversion steps that need only the engine. Old files are outside input like any other:
// the record stream checks every length against the file, and a document section that ends
// before its closing record fails the read, as for current files.
#include "filecartella.h"

#include "datibasecartella.h"
#include "datideftabstampa.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofileparsec.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QSet>

#include <memory>

namespace {

// Record types 1 to 3 mean something different in each section: in a row, 2 carries the main cells
// and 3 the secondary ones, while in the print settings 2 carries the margins and 3 the flags.
constexpr int kRecord1 = 1;
constexpr int kRecord2 = 2;
constexpr int kRecord3 = 3;
// Ids by which the conversion steps at the end look up two tables; a document without the table
// skips the steps that need it.
constexpr int kTabellaSistema = 50;
constexpr int kTabellaMovimenti = 103;

// Old records hold a flag as a number, and any non-zero value, negative ones included, counts as
// set.
bool Flag(const ContCampo &campi, int colonna)
{
    return campi.GetInt(colonna) != 0;
}

// Moves the progress display to the stream's position. Without a WaitTool instance it does
// nothing, so the readers also work with no progress shown.
void SegnaPosizioneFile(TipoFileParsec *file)
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->SetActualCount(static_cast<long>(file->GetPosizione()));
}

} // namespace

// The numbers are collected in one pass from the column list, the stored views, the two key
// columns and the cells of both row lists. The set is a snapshot: renaming columns afterwards does
// not update it.
QSet<int> FileCartella::ColonneUsate(const KDTabDati &tabella)
{
    QSet<int> usate;
    const auto daVista = [&usate](const StruVista &vista) {
        for (int i = 0; i < vista.GetCount(); ++i)
            usate.insert(vista.At(i).Number);
    };
    const StruTabella &struttura = tabella.GetStruttura();
    daVista(struttura.GetColonne());
    for (int v = 0; v < struttura.GetViewCount(); ++v)
        daVista(struttura.ViewAt(v));
    // The key columns go in unchecked. A number below 10 has no effect on the renumbering, whose
    // lowest range starts at 10.
    usate.insert(tabella.GetKeyColumn());
    usate.insert(tabella.GetKeyColumn2());
    const auto daRighe = [&usate](const ListaRighe &righe) {
        for (int r = 0; r < righe.GetCount(); ++r) {
            const TipoRiga &riga = righe.At(r);
            for (const ContCampo *campi : {&riga.CampiValori(), &riga.CampiSecondari()}) {
                // The walk starts from 0, and 0 also marks its end, so it follows the columns a
                // row really has instead of trying each possible number.
                for (int c = campi->GetNextColonna(0); c != 0; c = campi->GetNextColonna(c))
                    usate.insert(c);
            }
        }
    };
    daRighe(tabella.GetRighe());
    daRighe(tabella.GetRigheMemorizzate());
    return usate;
}

// The slot is the type less 10, so type 19 is slot 9. Outside 10 to 19 the result is one shared
// empty record, which lets callers read keys without testing the type first. The reference to a
// real slot lasts only as long as this object.
const ContCampo &FileCartella::GetCampiVecchi(int tipo) const
{
    static const ContCampo vuoto;
    if (tipo < 10 || tipo >= 10 + NumeroCampiVecchi)
        return vuoto;
    return m_campiVecchi[static_cast<size_t>(tipo - 10)];
}

// Old styles come in groups of three, one group per size, in the order plain, bold, italic. Style
// 7 gives group 2 and variant 1, so size 140 in bold; style 11 gives size 80 in italic. A number
// outside 0 to 11 becomes size 0, neither bold nor italic.
int FileCartella::StileDaVecchio(int stileVecchio)
{
    int dimensione = 0;
    bool grassetto = false;
    bool corsivo = false;
    if (stileVecchio >= 0 && stileVecchio <= 11) {
        static const int dimensioni[4] = {0, 120, 140, 80};
        const int gruppo = stileVecchio / 3;
        const int variante = stileVecchio % 3;
        dimensione = dimensioni[gruppo];
        grassetto = variante == 1;
        corsivo = variante == 2;
    }
    return StileRiga::MakeCode(dimensione, grassetto, corsivo);
}

// Both ends are included: 2 becomes 12 and 29 becomes 39, while 1 and 30 stay. It must be applied
// once per stored number, since a second pass would turn 12 into 22.
int FileCartella::NumeroVistaDaVecchio(int numero)
{
    return numero >= 2 && numero <= 29 ? numero + 10 : numero;
}

// ---- Document and settings -------------------------------------------------------------------

bool FileCartella::LeggiCartella300()
{
    return LeggiCartellaVecchia(true);
}

bool FileCartella::LeggiCartella400()
{
    return LeggiCartellaVecchia(false);
}

// Shared document reader of both old formats; the flag picks the settings and table readers.
// Success needs both a loop without error and a closing record, so chiusa starts false and a
// document that just stops is refused.
bool FileCartella::LeggiCartellaVecchia(bool formato300)
{
    if (!m_cartella || !m_file)
        return false;
    bool chiusa = false;
    const bool ok = LeggiSezioneVecchia(
        SEZ_CARTELLA,
        [this, formato300](int tipo) {
            switch (tipo) {
            case kRecord1:
                m_cartella->SetMainTableId(m_file->campi.GetInt(1));
                return Esito::Letto;
            case SEZ_IMPOSTAZIONI: {
                const bool letto = formato300 ? LeggiImpostazioni300() : LeggiImpostazioni400();
                return letto ? Esito::Avanzato : Esito::Errore;
            }
            case SEZ_TABELLA: {
                // The table starts with id 0 because its real id arrives in a nested section, so
                // the test for a duplicate id can come only after the whole table is read. Until
                // AddDataUnit takes it, the unique_ptr frees it on each early return.
                auto tabella = std::make_unique<KDTabDati>(m_cartella, 0);
                const bool letto =
                    formato300 ? LeggiTabella300(*tabella) : LeggiTabella400(*tabella);
                if (!letto)
                    return Esito::Errore;
                // Two tables with one id would leave one of them unreachable.
                if (m_cartella->GetDataUnit(tabella->GetId()))
                    return Esito::Avanzato;
                // From here the document holds the table, so the pointer must be released and not
                // freed here.
                m_cartella->AddDataUnit(tabella.release());
                return Esito::Avanzato;
            }
            case SEZ_LOGICA:
                // The old formats have no document row lists: a 1102 here is skipped whole.
            case SEZ_LISTARIGHE:
                return SaltaSezione() ? Esito::Avanzato : Esito::Errore;
            // Among the readers in these formats this is the one that answers Fine; the nested
            // ones treat a closing record like any record they do not know.
            case REC_FINE:
                return Esito::Fine;
            default:
                return Esito::Ignorato;
            }
        },
        &chiusa);
    return ok && chiusa;
}

// Works on a copy of the document's base data, so fields the old format lacks keep their present
// values. The password is checked as soon as record 1 is met, and a refusal stops the load before
// any later record is used.
bool FileCartella::LeggiImpostazioni300()
{
    DatiBaseCartella dati = m_cartella->GetDatiBase();
    bool letto = false;
    bool passwordFallita = false;
    const bool ok = LeggiSezioneVecchia(
        SEZ_IMPOSTAZIONI, [this, &dati, &letto, &passwordFallita](int tipo) {
            const ContCampo &campi = m_file->campi;
            if (tipo >= 10 && tipo < 10 + NumeroCampiVecchi) {
                // The record is copied because campi is the stream's current record and the next
                // read replaces it.
                m_campiVecchi[static_cast<size_t>(tipo - 10)] = campi;
                return Esito::Letto;
            }
            if (tipo != kRecord1)
                return Esito::Ignorato;
            dati.intestazione1 = campi[10];
            dati.intestazione2 = campi[11];
            // Key 21 is the password text; it is never kept in clear.
            dati.SetPassword(campi[21]);
            // The base data goes into the document before the check because CheckPassword is asked
            // of the document, not of this local copy.
            m_cartella->SetDatiBase(dati, nullptr);
            if (!m_cartella->CheckPassword(QString())) {
                passwordFallita = true;
                return Esito::Errore;
            }
            // Tells the open that the password question is already settled, so the user is not
            // asked twice.
            m_passwordVerificata = true;
            dati.decimaliImporto = campi.GetInt(20);
            // The main window's placement becomes a system key of its own.
            static const char *const chiavi[5] = {"PosLeft", "PosTop", "PosRight", "PosBottom",
                                                  "IsMaximized"};
            // Keys 40 to 44 pair with the five names in order, so key 42 is PosRight. An empty
            // value creates no row. The rows gather in m_righe, not in the document, and the
            // converter fetches them with GetRigheChiaviVecchie.
            for (int i = 0; i < 5; ++i) {
                const QString valore = campi[40 + i];
                if (!valore.isEmpty())
                    m_righe.SetSystemKey(valore, QStringLiteral("MAINWINDOW"),
                                         QStringLiteral("PLACEMENT"), QLatin1String(chiavi[i]));
            }
            letto = true;
            return Esito::Letto;
        });
    // This second store is needed for decimaliImporto, which was set after the first one made for
    // the password check.
    if (ok && letto)
        m_cartella->SetDatiBase(dati, nullptr);
    return ok && !passwordFallita;
}

// Unlike the 300 reader, this one takes the default style from key 25 and does not check the
// password, so m_passwordVerificata stays as it was and the open still has to ask.
bool FileCartella::LeggiImpostazioni400()
{
    DatiBaseCartella dati = m_cartella->GetDatiBase();
    bool letto = false;
    const bool ok = LeggiSezioneVecchia(SEZ_IMPOSTAZIONI, [this, &dati, &letto](int tipo) {
        const ContCampo &campi = m_file->campi;
        if (tipo >= 10 && tipo < 10 + NumeroCampiVecchi) {
            m_campiVecchi[static_cast<size_t>(tipo - 10)] = campi;
            return Esito::Letto;
        }
        if (tipo != kRecord1)
            return Esito::Ignorato;
        dati.intestazione1 = campi[10];
        dati.intestazione2 = campi[11];
        dati.decimaliImporto = campi.GetInt(20);
        dati.SetPassword(campi[21]);
        dati.stileDefault = campi.GetInt(25);
        letto = true;
        return Esito::Letto;
    });
    // The document's base data changes only when the section was read without error and had a
    // record 1; otherwise the copy is dropped.
    if (ok && letto)
        m_cartella->SetDatiBase(dati, nullptr);
    return ok;
}

// ---- Tables ----------------------------------------------------------------------------------

bool FileCartella::LeggiTabella300(KDTabDati &tabella)
{
    return LeggiTabellaVecchia(tabella, true);
}

bool FileCartella::LeggiTabella400(KDTabDati &tabella)
{
    return LeggiTabellaVecchia(tabella, false);
}

// Shared table reader. The formats differ mainly in how a row list is recognised: by its place in
// the file in format 300, by the type it carries in format 400.
bool FileCartella::LeggiTabellaVecchia(KDTabDati &tabella, bool formato300)
{
    // Counts the row lists met so far; it matters only for format 300.
    int liste = 0;
    const bool ok = LeggiSezioneVecchia(SEZ_TABELLA, [this, &tabella, &liste, formato300](int tipo) {
        switch (tipo) {
        case kRecord1:
            tabella.SetKeyColumn2(m_file->campi.GetInt(1));
            tabella.SetProtected(Flag(m_file->campi, 2));
            return Esito::Letto;
        case SEZ_LISTARIGHE: {
            ListaRighe lista;
            if (!LeggiListaRigheVecchia(lista, formato300))
                return Esito::Errore;
            if (formato300) {
                // By position: the memorized rows, then the rows; further lists are dropped.
                if (liste == 0)
                    tabella.SetRigheMemorizzate(lista);
                else if (liste == 1)
                    tabella.SetRighe(lista);
                // Counted even when the list was dropped, so a third or fourth list can never be
                // taken for one of the first two.
                ++liste;
            } else if (lista.GetTipo() == ListaRighe::TIPO_RIGHE) {
                // The type comes from key 3 of the list's own first record. A list of neither
                // known type is read to its end and left out.
                tabella.SetRighe(lista);
            } else if (lista.GetTipo() == ListaRighe::TIPO_RIGHEMEMORIZZATE) {
                tabella.SetRigheMemorizzate(lista);
            }
            return Esito::Avanzato;
        }
        case SEZ_STRUTTURA: {
            StruTabella struttura;
            if (!LeggiStrutturaVecchia(struttura, formato300))
                return Esito::Errore;
            tabella.SetStruttura(struttura);
            return Esito::Avanzato;
        }
        case SEZ_DATAUNIT:
            return LeggiDataUnitVecchia(tabella, formato300) ? Esito::Avanzato : Esito::Errore;
        default:
            return Esito::Ignorato;
        }
    });
    // Done once after the loop, because the indexes depend on the rows and key columns, which come
    // from different records of the section.
    if (ok)
        tabella.RebuildKeyIndexes(true);
    return ok;
}

bool FileCartella::LeggiDataUnit300(KDTabDati &tabella)
{
    return LeggiDataUnitVecchia(tabella, true);
}

bool FileCartella::LeggiDataUnit400(KDTabDati &tabella)
{
    return LeggiDataUnitVecchia(tabella, false);
}

// Fills in the identity and behaviour of a table that already exists, from a single record. Format
// 300 has no XML name, so that property is left alone.
bool FileCartella::LeggiDataUnitVecchia(KDTabDati &tabella, bool formato300)
{
    SegnaPosizione();
    return LeggiSezioneVecchia(SEZ_DATAUNIT, [this, &tabella, formato300](int tipo) {
        if (tipo != kRecord1)
            return Esito::Ignorato;
        const ContCampo &campi = m_file->campi;
        tabella.SetId(campi.GetInt(1));
        tabella.SetIdName(campi[2]);
        if (!formato300)
            tabella.SetXmlName(campi[3]);
        tabella.SetPersistentRows(Flag(campi, 10));
        tabella.SetPersistent(Flag(campi, 11));
        tabella.SetDerived(Flag(campi, 10));
        tabella.SetFirstInteger(campi.GetInt(21));
        tabella.SetExtractSourceId(campi.GetInt(22));
        tabella.SetMemorizedSourceId(campi.GetInt(23));
        tabella.SetDisplayGroup(campi.GetInt(24));
        return Esito::Letto;
    });
}

bool FileCartella::LeggiListaRighe300(ListaRighe &lista)
{
    return LeggiListaRigheVecchia(lista, true);
}

bool FileCartella::LeggiListaRighe400(ListaRighe &lista)
{
    return LeggiListaRigheVecchia(lista, false);
}

// The list is emptied first, so a caller never finds rows of an earlier read in it, even when the
// current record opens no row list and nothing is read.
bool FileCartella::LeggiListaRigheVecchia(ListaRighe &lista, bool formato300)
{
    lista = ListaRighe();
    if (m_file->record.tipo == SEZ_LISTARIGHE)
        SegnaPosizione();
    return LeggiSezioneVecchia(SEZ_LISTARIGHE, [this, &lista, formato300](int tipo) {
        if (tipo == kRecord1) {
            // Format 300 stores neither counter nor type here, which is why its table reader has
            // to go by position.
            if (!formato300) {
                lista.SetContatore(m_file->campi.GetInt(2));
                lista.SetTipo(m_file->campi.GetInt(3));
            }
            return Esito::Letto;
        }
        if (tipo == SEZ_RIGA) {
            // Progress moves once per ten rows, before rows 1, 11, 21 and so on, so that large
            // lists do not spend their time on the display.
            if (lista.GetCount() % 10 == 0)
                SegnaPosizioneFile(m_file);
            TipoRiga riga;
            if (!LeggiRigaVecchia(riga, formato300))
                return Esito::Errore;
            lista.AppendRiga(riga, true);
            return Esito::Avanzato;
        }
        return Esito::Ignorato;
    });
}

bool FileCartella::LeggiRiga300(TipoRiga &riga)
{
    return LeggiRigaVecchia(riga, true);
}

bool FileCartella::LeggiRiga400(TipoRiga &riga)
{
    return LeggiRigaVecchia(riga, false);
}

// A row is spread over three records: its attributes, its main cells and its secondary cells.
// Cells keep their old column numbers here; RinumeraColonne changes them later for the whole table
// at once, so that rows, views and key columns move together.
bool FileCartella::LeggiRigaVecchia(TipoRiga &riga, bool formato300)
{
    return LeggiSezioneVecchia(SEZ_RIGA, [this, &riga, formato300](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1: {
            if (!formato300)
                riga.SetIntero1(campi.GetInt(8));
            riga.SetNumero(campi.GetInt(6));
            riga.SetIntero2(campi.GetInt(1));
            riga.SetIntero3(campi.GetInt(2));
            // The old "locked" protection has no meaning today.
            const int protezione = campi.GetInt(3);
            riga.SetProtezione(protezione == 2 ? 0 : protezione);
            riga.SetStato(campi.GetInt(7));
            // The cast keeps the low 8 bits, so a stored 257 would become 1.
            riga.SetFlag(static_cast<quint8>(campi.GetInt(4)));
            const int stile = campi.GetInt(5);
            // Format 300 holds a style number from 0 to 11 that must be translated, for example 4
            // to size 120 in bold; the number in format 400 is taken as it is.
            riga.SetStile(formato300 ? StileDaVecchio(stile) : stile);
            return Esito::Letto;
        }
        case kRecord2:
            riga.SetCampiValori(campi);
            return Esito::Letto;
        case kRecord3:
            riga.SetCampiSecondari(campi);
            return Esito::Letto;
        default:
            return Esito::Ignorato;
        }
    });
}

bool FileCartella::LeggiStruttura300(StruTabella &struttura)
{
    return LeggiStrutturaVecchia(struttura, true);
}

bool FileCartella::LeggiStruttura400(StruTabella &struttura)
{
    return LeggiStrutturaVecchia(struttura, false);
}

// Starts from a fresh structure with empty properties, so nothing the caller had in it, and no
// property set by construction, mixes with what the file holds.
bool FileCartella::LeggiStrutturaVecchia(StruTabella &struttura, bool formato300)
{
    struttura = StruTabella();
    struttura.Properties = ContCampo();
    // Kept aside until the loop ends, because the view it names may not have been stored yet when
    // the number is read.
    int vistaCorrente = 0;
    const bool ok =
        LeggiSezioneVecchia(SEZ_STRUTTURA, [this, &struttura, &vistaCorrente, formato300](int tipo) {
            switch (tipo) {
            case kRecord1:
                // The current view is named by its number, which moved like the views.
                vistaCorrente = NumeroVistaDaVecchio(m_file->campi.GetInt(1));
                if (!formato300)
                    struttura.SetHeaderLines(m_file->campi.GetInt(2));
                return Esito::Letto;
            case SEZ_VISTA: {
                StruVista vista;
                if (!LeggiVistaVecchia(vista, formato300))
                    return Esito::Errore;
                struttura.StoreView(vista);
                return Esito::Avanzato;
            }
            default:
                return Esito::Ignorato;
            }
        });
    // The column list is the current view, whichever view the file stored last.
    if (struttura.SetCurrentView(vistaCorrente)) {
        // The view is copied out and stored again now that it is the current one, which brings its
        // columns into the column list. When no view has that number, this step is skipped. After
        // a failed read the result hardly matters, since the table reader then drops the
        // structure.
        StruVista corrente;
        struttura.GetView(vistaCorrente, corrente);
        struttura.StoreView(corrente);
    }
    return ok;
}

bool FileCartella::LeggiVista300(StruVista &vista)
{
    return LeggiVistaVecchia(vista, true);
}

bool FileCartella::LeggiVista400(StruVista &vista)
{
    return LeggiVistaVecchia(vista, false);
}

bool FileCartella::LeggiVistaVecchia(StruVista &vista, bool formato300)
{
    return LeggiSezioneVecchia(SEZ_VISTA, [this, &vista, formato300](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1:
            vista.Name = campi[1];
            // Shifted by the same rule as the current view's number in the structure; if the two
            // rules differed, the current view would not be found.
            vista.Number = NumeroVistaDaVecchio(campi.GetInt(2));
            // The old format stored a hidden mark where the visible flag is now.
            if (!formato300)
                vista.Visible = !Flag(campi, 3);
            return Esito::Letto;
        case SEZ_STAMPA:
            // The print section has the same form in both formats, so the 300 reader serves for
            // 400 too.
            return LeggiStampa300(vista.DatiStampa) ? Esito::Avanzato : Esito::Errore;
        case SEZ_CAMPO: {
            TipoDefCampo campo;
            if (!LeggiCampoVecchio(campo, formato300))
                return Esito::Errore;
            // A column number below 1 or one the view already has is dropped, so the first
            // definition of a column wins. Its section has been read in full, so the stream is in
            // the right place either way.
            if (campo.Number >= 1 && !vista.HasColumn(campo.Number))
                vista.InsertColumn(campo, -1);
            return Esito::Avanzato;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

bool FileCartella::LeggiCampo300(TipoDefCampo &campo)
{
    return LeggiCampoVecchio(campo, true);
}

bool FileCartella::LeggiCampo400(TipoDefCampo &campo)
{
    return LeggiCampoVecchio(campo, false);
}

// Reads one column definition, with its data type as a nested section. Header2 sits at key 15, far
// from Header1 at key 2, and the XML name at key 16 exists only in format 400.
bool FileCartella::LeggiCampoVecchio(TipoDefCampo &campo, bool formato300)
{
    return LeggiSezioneVecchia(SEZ_CAMPO, [this, &campo, formato300](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1: {
            campo.Name = campi[1];
            campo.Header1 = campi[2];
            campo.Description = campi[3];
            campo.Format = campi[4];
            campo.Alignment = campi.GetInt(5);
            campo.System = Flag(campi, 6);
            campo.SystemProtected = Flag(campi, 7);
            campo.WidthPx = campi.GetInt(8);
            campo.Width = campi.GetInt(9);
            // In format 300, 127 stays 127 but 128 becomes 512 and 639 becomes 1023. The shifted
            // numbers thus fall in the range that RinumeraColonne later raises by 3584, so a
            // stored 128 ends as column 4096.
            int numero = campi.GetInt(10);
            // The byte form of these files numbers the high columns 384 lower.
            if (formato300 && numero > 127)
                numero += 384;
            campo.Number = numero;
            campo.Protected = Flag(campi, 11);
            campo.Visible = Flag(campi, 12);
            campo.WrapText = Flag(campi, 13);
            campo.Style = campi.GetInt(14);
            campo.Header2 = campi[15];
            if (!formato300)
                campo.XmlName = campi[16];
            return Esito::Letto;
        }
        case SEZ_TIPOCAMPO:
            // The data type has not changed its form, so the reader of the current format is used.
            return LeggiTipoCampo(campo.DatoCampo) ? Esito::Avanzato : Esito::Errore;
        default:
            return Esito::Ignorato;
        }
    });
}

// Used for both old formats. Keys 5 and 6 are not in the order of the fields: 5 is nValore4 and 6
// is the zoom.
bool FileCartella::LeggiStampa300(DatiDefTabStampa &stampa)
{
    return LeggiSezioneVecchia(SEZ_STAMPA, [this, &stampa](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1:
            stampa.nValore1 = campi.GetInt(1);
            stampa.nValore2 = campi.GetInt(2);
            stampa.nValore3 = campi.GetInt(3);
            stampa.stampaOrizzontale = Flag(campi, 4);
            stampa.nZoom = campi.GetInt(6);
            stampa.nValore4 = campi.GetInt(5);
            return Esito::Letto;
        case kRecord2:
            stampa.nMargineSinistro = campi.GetInt(1);
            stampa.nMargineDestro = campi.GetInt(2);
            stampa.nMargineSuperiore = campi.GetInt(3);
            stampa.nMargineInferiore = campi.GetInt(4);
            return Esito::Letto;
        // Each enumerator serves both as the key in the old record and as the index into flags, so
        // changing the order of the enumeration would change how old files are read.
        case kRecord3:
            // The flags from the file header to the grid; the later ones keep their defaults.
            for (int flag = DatiDefTabStampa::intestazioniFile; flag <= DatiDefTabStampa::griglia;
                 ++flag)
                stampa.flags[static_cast<size_t>(flag)] = Flag(campi, flag);
            return Esito::Letto;
        case 10:
        case 11:
        case 12: {
            // Each of these records carries two texts: type 10 fills entries 0 and 1, type 11
            // entries 2 and 3, type 12 entries 4 and 5.
            const size_t primo = static_cast<size_t>((tipo - 10) * 2);
            stampa.testi[primo] = campi[1];
            stampa.testi[primo + 1] = campi[2];
            return Esito::Letto;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

// ---- Conversion steps of the engine ----------------------------------------------------------

void FileCartella::RinumeraColonne(KivCartella &cartella)
{
    for (int i = 0; i < cartella.GetDataUnitCount(); ++i) {
        // Units that are not data tables have no columns to rename; the test on the kind is also
        // what makes the cast below valid.
        KivDataUnit *unit = cartella.DataUnitAt(i);
        if (!unit || !unit->IsTabDati())
            continue;
        auto *tabella = static_cast<KDTabDati *>(unit);
        // Each renaming walks every row: only the numbers the table uses are renamed.
        const QSet<int> usate = ColonneUsate(*tabella);
        // The set keeps the old numbers while the table changes. This works because the three
        // ranges do not overlap, so each old number is tested once.
        const auto rinomina = [tabella, &usate](int primo, int ultimo, int scarto) {
            for (int c = primo; c <= ultimo; ++c) {
                if (usate.contains(c))
                    tabella->ChangeColumnId(c, c + scarto);
            }
        };
        // The high range first: its new numbers are free, and an old 1010 must have left
        // before an old 10 takes its number.
        rinomina(512, 1023, 3584);
        // These two ranges land on 1010 to 1049 and 1350 to 1399, clear of each other and of the
        // numbers still to be renamed.
        rinomina(10, 49, 1000);
        rinomina(50, 99, 1300);
    }

    // The system table has been through the general renumbering by now, so its columns are looked
    // for under their new numbers.
    KDTabDati *sistema = cartella.GetTabDati(kTabellaSistema);
    if (!sistema)
        return;
    static const int colonneSistema[5] = {1010, 1011, 1012, 1013, 1020};
    // A second move for the system table: old column 10 became 1010 above and becomes 32010 here,
    // and 20 ends as 32020.
    for (int c : colonneSistema)
        sistema->ChangeColumnId(c, c + 31000);
    // The structure is changed as a local copy and takes effect only with SetStruttura below. The
    // column list is stored as a view after its columns are defined, so that the view and the list
    // agree.
    StruTabella struttura = sistema->GetStruttura();
    KivCartella::DefineSystemKeyColumns(struttura, cartella.GetLanguageInfo());
    struttura.StoreView(struttura.GetColonne());
    // Takes out the view in second place, found by position because its number is not known here;
    // a structure with a single view keeps it.
    if (struttura.GetViewCount() > 1)
        struttura.RemoveView(struttura.ViewAt(1).Number);
    sistema->SetStruttura(struttura);
    sistema->SetPersistentRows(true);
    sistema->SetDisplayGroup(900);
}

// Works on the new column numbers: 1350 is where RinumeraColonne puts old column 50, so an old
// marker goes from 50 to 1350 and then to 1351.
void FileCartella::SpostaMarcaDichiva(KivCartella &cartella)
{
    if (cartella.GetProperties()[2000] != QLatin1String("DICHIVA"))
        return;
    KDTabDati *movimenti = cartella.GetTabDati(kTabellaMovimenti);
    if (!movimenti)
        return;
    // Returns a changed copy of the list. Rows and cell sets are copied out, edited and put back
    // one by one, since the source list is read-only here.
    const auto sposta = [](const ListaRighe &origine) {
        ListaRighe lista = origine;
        for (int i = 0; i < lista.GetCount(); ++i) {
            TipoRiga riga = lista.At(i);
            ContCampo valori = riga.CampiValori();
            valori.SpostaColonna(1350, 1351);
            riga.SetCampiValori(valori);
            ContCampo secondari = riga.CampiSecondari();
            secondari.SpostaColonna(1350, 1351);
            riga.SetCampiSecondari(secondari);
            lista.SetRiga(i, riga);
        }
        return lista;
    };
    // Both lists are replaced whole, so the marker is in the same column in the rows and in the
    // memorized rows.
    movimenti->SetRighe(sposta(movimenti->GetRighe()));
    movimenti->SetRigheMemorizzate(sposta(movimenti->GetRigheMemorizzate()));
}
