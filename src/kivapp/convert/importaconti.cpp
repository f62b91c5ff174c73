/*
 * Merges accounts, groups or categories into a table of the receiving document. The text and the
 * file import differ in how they fill the inherited righe; both then call UnisciRighe, which may
 * ask for the options, looks each source row up by its group or account text, and inserts or
 * updates it. The order there matters: the undo snapshot comes before the first change, the
 * row-entered calls after the last insertion, and the undo step is handed over at the end.
 */
#include "importaconti.h"

#include "apptext.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contatext.h"
#include "contbase.h"
#include "defstrutdatiexport.h"
#include "doppiamsg.h"
#include "gruppoundo.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "tiporiga.h"
#include "appglobals.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "waittoolsuspend.h"

#include <QVector>

#include <memory>

namespace {

using namespace kiv::col;

QString ChiaveParametri(const QString &nomeFile)
{
    return QStringLiteral("FILENAME_") + nomeFile;
}

// Judged by the first character alone: ".P1" is a cost centre, "1000" is not, and an empty account
// is not either.
bool CentroDiCosto(const QString &account)
{
    return account.startsWith(QLatin1Char('.')) || account.startsWith(QLatin1Char(',')) ||
           account.startsWith(QLatin1Char(';'));
}

// The first row holding text in the column (a key index would answer the last one).
int PrimaRiga(const KDTabDati &table, int ncd, const QString &text)
{
    // A linear scan that stops at the first match; -1 tells the merge that the row is missing and
    // may be inserted.
    QString cell;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        if (table.GetCampo(row, ncd, cell) && cell == text)
            return row;
    }
    return -1;
}

} // namespace

ImportaConti::ImportaConti(ContBase *documento_, const QString &nomeFile_, bool daAppunti_)
    : ImportaConta(documento_, nomeFile_, daAppunti_)
{
    if (documento)
        (void)parametri.LeggiDaDocumento(documento->GetDocument(), ImportaConti_Parametri::Sezione,
                                         ChiaveParametri(nomeFile));
    // Set after the load, because the file name is not among the stored values.
    parametri.nomeFile = nomeFile;
}

ImportaConti::ImportaConti(ContBase *documento_, const ImportaConti_Parametri &parametri_)
    : ImportaConta(documento_, parametri_.nomeFile, false), parametri(parametri_),
      mostraDialogo(false)
{
}

bool ImportaConti::ImportaTxtColHeader(KDTabDati *table)
{
    if (!documento || !table)
        return false;
    if (!LeggiRigheConIntestazione(table))
        return false;
    return UnisciRighe(table);
}

bool ImportaConti::ImportaDaFile(KDTabDati *table)
{
    if (!documento || !table)
        return false;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *sorgente = manager ? manager->Apri(nomeFile, QString(), false) : nullptr;
    if (!sorgente)
        return false;
    // From here on the opened source holds a reference, so each way out has to release it.
    auto *source = qobject_cast<ContBase *>(sorgente->GetAction());
    if (!source || !source->GetTabConti()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_DOPPIA), nomeFile,
                                 documento->GetDocument());
        manager->Release(sorgente, true);
        return false;
    }
    KDTabDati *from = source->GetTabConti();
    if (categorie && source->GetTabCategorie())
        from = source->GetTabCategorie();
    // The rows are copied into righe first, so the merge no longer needs the source once it is
    // released.
    PrendiRigheTabella(from, table);
    manager->Release(sorgente, true);
    return UnisciRighe(table);
}

bool ImportaConti::DialogoParametri()
{
    if (!documento)
        return false;
    // Editing a copy leaves parametri as they were when the dialog is cancelled. Without installed
    // dialogs the options are accepted unchanged and still saved.
    ImportaConti_Parametri copia = parametri;
    if (kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs()) {
        const WaitToolSuspend pause;
        if (!dialogs->EditImportaConti(*documento, copia, categorie))
            return false;
    }
    parametri = copia;
    KivCartella *cartella = documento->GetDocument();
    (void)parametri.SalvaInDocumento(cartella, ImportaConti_Parametri::Sezione,
                                     ChiaveParametri(nomeFile));
    if (KDTabDati *keys = cartella ? cartella->GetSystemTable() : nullptr)
        keys->NotifyViewResetTable();
    return true;
}

bool ImportaConti::UnisciRighe(KDTabDati *table)
{
    if (!documento || !table)
        return false;
    if (mostraDialogo && !DialogoParametri())
        return false;
    KivCartella *cartella = documento->GetDocument();
    // Held by the unique_ptr until something has changed; a merge without changes, or one that is
    // not recorded, drops the step.
    auto step = std::make_unique<GruppoUndo>(ContaText(ContaText::UNDO_IMPORTACONTI));
    // Undo puts the former rows back and lets the book leave every current row and enter every
    // restored one, as after any change of a row: its sums and balances then follow the table.
    if (cartella) {
        // The base data are written out first, as every snapshot of a table does.
        cartella->ScriviDatiBase();
        if (cartella->GetStoriaUndo().IsRecording())
            step->AddOperation(OperazioneUndo::TABELLA_RIGHE, table)
                ->SetSavedRows(table->GetRighe());
    }
    const bool multiValuta = documento->GetDatiBaseConta().MultiValuta;
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(),
                               righe.GetCount());
    // The table row after which the next missing row goes; -1 until a blank line or a known row
    // has set it.
    int pos = -1;
    bool changed = false;
    QVector<int> inserted;
    for (int i = 0; i < righe.GetCount(); ++i) {
        if (WaitTool *tool = WaitTool::Instance()) {
            // Stopping here ends the loop only: rows merged so far stay, get their row-entered
            // call and go into the undo step.
            if (!tool->Step())
                break;
        }
        const TipoRiga &row = righe.At(i);
        const QString account = row.GetCampo(Accounts::Account);
        QString description = row.GetCampo(Accounts::Description);
        QString opening = row.GetCampo(Accounts::Opening);
        QString openingCurrency = row.GetCampo(Accounts::OpeningCurrency);
        const QString group = row.GetCampo(Accounts::Group);
        if (account.isEmpty() && group.isEmpty()) {
            pos = i;
            continue;
        }
        // A row with a group text is looked up by group, even when it also carries an account.
        const int found = group.isEmpty() ? PrimaRiga(*table, Accounts::Account, account)
                                          : PrimaRiga(*table, Accounts::Group, group);
        // Done before the cost centre test, so a skipped cost centre still anchors the rows that
        // follow it.
        if (found >= 0)
            pos = found;
        if (CentroDiCosto(account) && !parametri.opCentriCosto)
            continue;
        if (found < 0) {
            if (!parametri.opAggNuovi)
                continue;
            // With account 1000 found at table row 4, a missing 1005 goes to row 5, and a missing
            // 1010 after it to row 6.
            int at = pos < 0 ? i : pos + 1;
            // An empty line of a chart longer than the table points past its end: the row
            // is appended rather than lost.
            if (at > table->GetRowCount())
                at = table->GetRowCount();
            if (!table->InsertRighe(at, row, true))
                continue;
            // An insertion pushes down the rows below it: with 5 and 6 noted, a new row at 3 turns
            // them into 6 and 7 before 3 is added.
            for (int &index : inserted) {
                if (index >= at)
                    ++index;
            }
            inserted.append(at);
            pos = at;
            changed = true;
            continue;
        }
        if (parametri.opSostDescrizione) {
            (void)table->SetCampo(found, Accounts::Description, description);
            changed = true;
        }
        if (!categorie && parametri.opSostSaldoAper) {
            // With several currencies the opening is replaced in the account's currency column,
            // otherwise in the basic one; the other column is left alone.
            if (multiValuta)
                (void)table->SetCampo(found, Accounts::OpeningCurrency, openingCurrency);
            else
                (void)table->SetCampo(found, Accounts::Opening, opening);
            changed = true;
        }
    }
    // Called after the loop, when the noted indexes have their final values and no later insertion
    // can move the rows.
    for (int index : inserted)
        (void)documento->CallRowEntered(table->GetId(), index, -1);
    table->NotifyViewResetTable();
    if (changed && cartella && cartella->GetStoriaUndo().IsRecording())
        (void)cartella->GetStoriaUndo().AddGroup(step.release());
    progress.End();
    return true;
}
