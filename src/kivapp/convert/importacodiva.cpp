#include "importacodiva.h"

#include "columnids.h"
#include "contadatibase.h"
#include "contatext.h"
#include "contamsg.h"
#include "contbase.h"
#include "defstrutdatiexport.h"
#include "gruppoundo.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "appglobals.h"
#include "listacontcampo.h"
#include "storiaundo.h"
#include "tiporiga.h"
#include "waittoolsuspend.h"

#include <QVector>

namespace {

using namespace kiv::col;

QString ChiaveParametri(const QString &nomeFile)
{
    return QStringLiteral("FILENAME_") + nomeFile;
}

} // namespace

ImportaCodIva::ImportaCodIva(ContBase *documento_, const QString &nomeFile_, bool daAppunti_)
    : ImportaConta(documento_, nomeFile_, daAppunti_)
{
    if (documento)
        (void)parametri.LeggiDaDocumento(documento->GetDocument(),
                                         ImportaCodIva_Parametri::Sezione,
                                         ChiaveParametri(nomeFile));
    parametri.nomeFile = nomeFile;
}

bool ImportaCodIva::ImportaTxtColHeader(bool mostraDialogo)
{
    KDTabDati *table = documento ? documento->GetTabCodiciIva() : nullptr;
    if (!table)
        return false;
    if (!LeggiRigheConIntestazione(table))
        return false;
    return UnisciRighe(mostraDialogo);
}

bool ImportaCodIva::ImportaDaFile(bool mostraDialogo)
{
    KDTabDati *table = documento ? documento->GetTabCodiciIva() : nullptr;
    if (!table)
        return false;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *sorgente = manager ? manager->Apri(nomeFile, QString(), false) : nullptr;
    if (!sorgente)
        return false;
    auto *source = qobject_cast<ContBase *>(sorgente->GetAction());
    if (!source || !source->GetTabCodiciIva()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(ContaMsg(ContaMsg::NON_CODIVA), nomeFile,
                                 documento->GetDocument());
        manager->Release(sorgente, true);
        return false;
    }
    righe = source->GetTabCodiciIva()->GetRighe();
    manager->Release(sorgente, true);
    return UnisciRighe(mostraDialogo);
}

bool ImportaCodIva::DialogoParametri()
{
    if (!documento)
        return false;
    ImportaCodIva_Parametri copia = parametri;
    if (kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs()) {
        const WaitToolSuspend pause;
        if (!dialogs->EditImportaCodIva(*documento, copia))
            return false;
    }
    parametri = copia;
    KivCartella *cartella = documento->GetDocument();
    (void)parametri.SalvaInDocumento(cartella, ImportaCodIva_Parametri::Sezione,
                                     ChiaveParametri(nomeFile));
    if (KDTabDati *keys = cartella ? cartella->GetSystemTable() : nullptr)
        keys->NotifyViewResetTable();
    return true;
}

bool ImportaCodIva::UnisciRighe(bool mostraDialogo)
{
    KDTabDati *table = documento ? documento->GetTabCodiciIva() : nullptr;
    if (!table)
        return false;
    if (mostraDialogo && !DialogoParametri())
        return false;
    KivCartella *cartella = documento->GetDocument();
    auto step = std::make_unique<GruppoUndo>(ContaText(ContaText::UNDO_IMPORTACODIVA));
    // Undo puts the former rows back and lets the book check each of them again, as after any
    // change of a row: the list of messages then speaks of the rows that stand there.
    if (cartella) {
        // The base data are written out first, as every snapshot of a table does.
        cartella->ScriviDatiBase();
        if (cartella->GetStoriaUndo().IsRecording())
            step->AddOperation(OperazioneUndo::TABELLA_RIGHE, table)
                ->SetSavedRows(table->GetRighe());
    }
    bool changed = false;
    // Adding new codes is an import run whether or not a code was missing: the user asked for
    // it, so the table is marked, rechecked and the run can be undone as one step.
    if (parametri.opAggNuovi) {
        (void)AggiungiNuovi();
        changed = true;
    }
    if (parametri.opRimpiazzaRighe) {
        table->SetRighe(righe);
        changed = true;
    }
    if (!changed)
        return false;
    table->SetModified(true);
    documento->DatiBaseConta().DeveRicalcolareTutto = true;
    table->NotifyViewResetTable();
    if (cartella && cartella->GetStoriaUndo().IsRecording())
        (void)cartella->GetStoriaUndo().AddGroup(step.release());
    return true;
}

bool ImportaCodIva::AggiungiNuovi()
{
    KDTabDati *table = documento ? documento->GetTabCodiciIva() : nullptr;
    if (!table)
        return true;
    int pos = -1;
    QVector<int> inserted;
    for (int i = 0; i < righe.GetCount(); ++i) {
        const TipoRiga &row = righe.At(i);
        const QString code = row.GetCampo(VatCodes::VatCode);
        const QString description = row.GetCampo(VatCodes::Description);
        const QString group = row.GetCampo(VatCodes::Group);
        const QString gr = row.GetCampo(VatCodes::Gr);
        if (code.isEmpty() && description.isEmpty() && group.isEmpty() && gr.isEmpty()) {
            pos = i;
            continue;
        }
        int found = -1;
        bool exists = false;
        if (!group.isEmpty())
            exists = table->FindRiga(VatCodes::Group, group, found);
        else if (!code.isEmpty())
            exists = table->FindRiga(VatCodes::VatCode, code, found);
        else if (!description.isEmpty())
            exists = table->FindRiga(VatCodes::Description, description, found);
        if (exists) {
            pos = found;
            continue;
        }
        int at = pos < 0 ? i : pos + 1;
        // Past the end (empty lines of a source longer than the table) the code is appended
        // rather than lost.
        if (at > table->GetRowCount())
            at = table->GetRowCount();
        if (!table->InsertRighe(at, row, true))
            continue;
        // Rows inserted before remembered ones move down with the insertion.
        for (int &index : inserted) {
            if (index >= at)
                ++index;
        }
        inserted.append(at);
        pos = at;
    }
    for (int index : inserted)
        (void)documento->CallRowEntered(kiv::tab::VatCodes, index, -1);
    if (!inserted.isEmpty())
        documento->UpdateTotals(false);
    return true;
}
