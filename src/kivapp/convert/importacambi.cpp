/*
 * Brings exchange rates read from text or from another file into the rates table of an accounting.
 * Both entry points first fill the list of read rows and then pass control to UnisciRighe, which
 * asks for the options, saves the former rows for undo and runs the replacing and the adding pass
 * as chosen. The two passes share the read rows and the chosen date, and report whether they
 * changed the table. When neither did, no undo step is recorded and the table is not marked as
 * modified.
 */
#include "importacambi.h"

#include "appglobals.h"
#include "apptext.h"
#include "cambimsg.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contatext.h"
#include "contbase.h"
#include "cstringw.h"
#include "defstrutdatiexport.h"
#include "doppiamsg.h"
#include "gruppoundo.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "storicocambi.h"
#include "storiaundo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "waittoolsuspend.h"

#include <memory>
#include <optional>

namespace {

using namespace kiv::col;

// The file name is part of the key, so two source files keep separate options: "rates.txt" is
// stored under "FILENAME_rates.txt".
QString ChiaveParametri(const QString &nomeFile)
{
    return QStringLiteral("FILENAME_") + nomeFile;
}

// The table's rows with an empty reference currency read as the base currency, which is
// what such a row stands for.
ListaRighe ConDivisaBase(const ListaRighe &rows, const QString &base)
{
    ListaRighe list = rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        TipoRiga row = list.At(i);
        if (row.GetCampo(ExchangeRates::CurrencyReference).isEmpty()) {
            row.SetCampo(ExchangeRates::CurrencyReference, base);
            // The row in hand is a local value; without this call the list would keep the empty
            // reference.
            list.SetRiga(i, row);
        }
    }
    return list;
}

// A multiplier as every rate conversion reads it: empty or zero quotes one unit; nothing when
// the text is no number, which then agrees with no other.
std::optional<CDecimal> Moltiplicatore(const QString &text)
{
    CDecimal value = CStringW(text).ConvToDecimal();
    if (value.IsSpecial())
        return std::nullopt;
    if (value.IsZero())
        value.Uno();
    return value;
}

// Text that is no number makes the result false, even when both sides hold the same text. "0"
// agrees with "1", as zero is read as one unit; "100" does not agree with "1".
bool StessoMoltiplicatore(const QString &a, const QString &b)
{
    const std::optional<CDecimal> first = Moltiplicatore(a);
    const std::optional<CDecimal> second = Moltiplicatore(b);
    return first && second && *first == *second;
}

} // namespace

ImportaCambi::ImportaCambi(ContBase *documento_, const QString &nomeFile_, bool daAppunti_)
    : ImportaConta(documento_, nomeFile_, daAppunti_)
{
    if (documento)
        (void)parametri.LeggiDaDocumento(documento->GetDocument(), ImportaCambi_Parametri::Sezione,
                                         ChiaveParametri(nomeFile));
    // Set after the stored options are read, so the name passed in holds whatever that reading
    // left.
    parametri.nomeFile = nomeFile;
}

bool ImportaCambi::ImportaTxtColHeader(bool mostraDialogo)
{
    KDTabDati *table = documento ? documento->GetTabCambi() : nullptr;
    if (!table)
        return false;
    if (!LeggiRigheConIntestazione(table))
        return false;
    return UnisciRighe(mostraDialogo);
}

bool ImportaCambi::ImportaDaFile(bool mostraDialogo)
{
    KDTabDati *table = documento ? documento->GetTabCambi() : nullptr;
    if (!table)
        return false;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *sorgente = manager ? manager->Apri(nomeFile, QString(), false) : nullptr;
    if (!sorgente)
        return false;
    // Stays null when the opened file is neither a rate history nor a double-entry accounting,
    // which leads to the message below.
    KDTabDati *rates = nullptr;
    if (auto *history = qobject_cast<StoricoCambi *>(sorgente->GetAction()))
        rates = history->GetTabCambi();
    else if (auto *source = qobject_cast<ContBase *>(sorgente->GetAction());
             source && source->IsContDoppia())
        rates = source->GetTabCambi();
    if (!rates) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_TABCAMBI), nomeFile,
                                 documento->GetDocument());
        manager->Release(sorgente, true);
        return false;
    }
    // The rows are taken before the release, because the table belongs to the file being given
    // back. Each path after a successful opening releases it once.
    righe = rates->GetRighe();
    manager->Release(sorgente, true);
    return UnisciRighe(mostraDialogo);
}

bool ImportaCambi::DialogoParametri()
{
    if (!documento)
        return false;
    ListaContCampo dates;
    (void)StoricoCambi::Cambio_ListaSerie(righe, dates);
    ImportaCambi_Parametri copia = parametri;
    // The first date of the list is the one offered.
    ContCampo first;
    // With no date in the list, dataCambi keeps the value it had. The preset also counts when no
    // dialog provider is installed, since the copy is then accepted as it stands.
    if (dates.GetAt(0, first))
        copia.dataCambi = first.Valore(1);
    if (kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs()) {
        // Lives until the end of this block, so the wait display is held back just while the
        // dialog is open.
        const WaitToolSuspend pause;
        if (!dialogs->EditImportaCambi(*documento, copia, dates))
            return false;
    }
    parametri = copia;
    KivCartella *cartella = documento->GetDocument();
    (void)parametri.SalvaInDocumento(cartella, ImportaCambi_Parametri::Sezione,
                                     ChiaveParametri(nomeFile));
    // The options were just written to the document's key store, so views open on that table must
    // reload.
    if (KDTabDati *keys = cartella ? cartella->GetSystemTable() : nullptr)
        keys->NotifyViewResetTable();
    return true;
}

bool ImportaCambi::UnisciRighe(bool mostraDialogo)
{
    KDTabDati *table = documento ? documento->GetTabCambi() : nullptr;
    if (!table)
        return false;
    // Without the dialog nobody presets the date: dataCambi is what the caller set, or empty,
    // which selects the undated rates.
    if (mostraDialogo && !DialogoParametri())
        return false;
    KivCartella *cartella = documento->GetDocument();
    auto step = std::make_unique<GruppoUndo>(ContaText(ContaText::UNDO_AGGIORNACAMBI));
    // Undo puts the former rows back and lets the book check each of them again, as after any
    // change of a row: the list of messages then speaks of the rows that stand there.
    if (cartella) {
        // The base data are written out first, as every snapshot of a table does.
        cartella->ScriviDatiBase();
        // The rows must be saved before the two passes run, or undo would bring back rows already
        // changed.
        if (cartella->GetStoriaUndo().IsRecording())
            step->AddOperation(OperazioneUndo::TABELLA_RIGHE, table)
                ->SetSavedRows(table->GetRighe());
    }
    bool changed = false;
    if (parametri.opSostCambi)
        changed = SostituisciCambi();
    // The call stands before "|| changed" on purpose: the other way round, a successful
    // replacement would skip the adding. Running it second also keeps the appended rows out of the
    // replacing pass.
    if (parametri.opAddRighe)
        changed = AggiungiRighe() || changed;
    if (!changed)
        return false;
    table->SetModified(true);
    table->NotifyViewResetTable();
    // release() hands the step over to the history. On the earlier returns, or when nothing is
    // being recorded, the unique pointer frees it.
    if (cartella && cartella->GetStoriaUndo().IsRecording())
        (void)cartella->GetStoriaUndo().AddGroup(step.release());
    return true;
}

bool ImportaCambi::SostituisciCambi()
{
    KDTabDati *table = documento ? documento->GetTabCambi() : nullptr;
    if (!table)
        return false;
    const QString base = documento->GetDatiBaseConta().DivisaBase;
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(),
                               table->GetRowCount());
    WaitTool *steps = WaitTool::Instance();
    bool changed = false;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        // Counted before the checks that skip a row, so the progress reaches its total of one step
        // per table row.
        if (steps)
            (void)steps->Step();
        TipoRiga row;
        if (!table->GetRiga(i, row))
            continue;
        QString reference = row.GetCampo(ExchangeRates::CurrencyReference);
        if (reference.isEmpty())
            reference = base;
        const QString currency = row.GetCampo(ExchangeRates::Currency);
        // Dated rows are past rates and stay untouched; a row without a currency has no pair to
        // look up. Neither gives a message.
        if (currency.isEmpty() || !row.GetCampo(ExchangeRates::Date).isEmpty())
            continue;
        TipoRiga found;
        // The multiplier has to agree because the rate alone is copied: a rate quoted for 100
        // units, put in a row that counts 1 unit, would be wrong by a factor of 100.
        if (StoricoCambi::Cambio_TrovaRigaDivise(righe, parametri.dataCambi, reference, currency,
                                                 found) &&
            StessoMoltiplicatore(found.GetCampo(ExchangeRates::Multiplier),
                                 row.GetCampo(ExchangeRates::Multiplier))) {
            row.SetCampo(ExchangeRates::Rate, found.GetCampo(ExchangeRates::Rate));
            row.SetCampo(ExchangeRates::RateMin, found.GetCampo(ExchangeRates::RateMin));
            row.SetCampo(ExchangeRates::RateMax, found.GetCampo(ExchangeRates::RateMax));
            (void)table->SetRiga(i, row);
            changed = true;
            continue;
        }
        // Reached when the pair is missing at the chosen date and also when it was found with
        // another multiplier.
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgTextRowType1(CambiMsg(CambiMsg::DIVISANONTROVINSTORICO), currency,
                                         table, i, -1);
    }
    return changed;
}

bool ImportaCambi::AggiungiRighe()
{
    KDTabDati *table = documento ? documento->GetTabCambi() : nullptr;
    if (!table)
        return false;
    const QString base = documento->GetDatiBaseConta().DivisaBase;
    // Undated rows only: the pair test looks for current rates.
    ListaRighe current = ConDivisaBase(table->GetRighe(), base);
    bool changed = false;
    for (int i = 0; i < righe.GetCount(); ++i) {
        TipoRiga row = righe.At(i);
        const QString reference = row.GetCampo(ExchangeRates::CurrencyReference);
        const QString currency = row.GetCampo(ExchangeRates::Currency);
        // The date must match as text: with "20240331" chosen, a row dated "20240330" or an
        // undated one is passed over, while an empty choice takes the undated rows.
        if (reference.isEmpty() || currency.isEmpty() ||
            row.GetCampo(ExchangeRates::Date) != parametri.dataCambi)
            continue;
        TipoRiga found;
        // The empty date restricts the search to current rates, so a pair that the table holds
        // with dates alone still counts as missing.
        if (StoricoCambi::Cambio_TrovaRigaDivise(current, QString(), reference, currency, found))
            continue;
        // Cleared before the insertion, so the row enters the table as a current rate.
        row.SetCampo(ExchangeRates::Date, QString());
        if (!table->InsertRighe(table->GetRowCount(), row, true))
            continue;
        // Keeps the search list in step with the table: a second source row with the same pair is
        // then found and not appended again.
        current.AppendRiga(row, false);
        changed = true;
    }
    return changed;
}
