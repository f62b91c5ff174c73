#include "importaconta.h"

#include "appglobals.h"
#include "boundedinput.h"
#include "contbase.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "systemmsg.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Ids above this are columns the user added; their ids differ between files, their names
// do not.
constexpr int kUltimoIdPredefinito = 4095;

KivCartella *Cartella(ContBase *documento)
{
    return documento ? documento->GetDocument() : nullptr;
}

} // namespace

ImportaConta::ImportaConta(ContBase *documento_, const QString &nomeFile_, bool daAppunti_)
    : documento(documento_), nomeFile(nomeFile_), daAppunti(daAppunti_)
{
    if (KivCartella *cartella = Cartella(documento))
        cartella->IncRefCount();
}

ImportaConta::~ImportaConta()
{
    KivCartella *cartella = Cartella(documento);
    if (!cartella)
        return;
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(cartella, true);
    else
        cartella->DecRefCount();
}

bool ImportaConta::LeggiRigheConIntestazione(KDTabDati *tabella)
{
    ListaContCampo text;
    if (!LeggiTesto(text))
        return false;
    ContCampo mapping;
    MappaIntestazioni(tabella, text, mapping);
    const int first = righe.GetCount();
    ConvertiInRighe(text, mapping, righe);
    // The header is line 1 of the text; a row left out is named by its line.
    (void)ConvertiValoriRighe(tabella, 1, righe, Origine(2), first);
    return true;
}

OrigineRighe ImportaConta::Origine(int primaLinea) const
{
    OrigineRighe origine;
    origine.file = daAppunti ? QString() : nomeFile;
    origine.primaLinea = primaLinea;
    return origine;
}

bool ImportaConta::LeggiTesto(ListaContCampo &righeTesto)
{
    righeTesto.Clear();
    QString text;
    if (daAppunti) {
        // Without a GUI application (a headless run) there is no clipboard to read.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
            return false;
        text = QGuiApplication::clipboard()->text();
    } else if (const std::optional<SystemMsg> refusal =
                   kiv::RefusedUnread(nomeFile, kiv::MaxWholeFileBytes)) {
        // Refused before a byte is read, as opening a document refuses it, and said as what
        // it is: a folder, no regular file, or larger than the limit.
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            messages->AddMsgText(*refusal, nomeFile, Cartella(documento));
        }
        return false;
    } else if (!TipoFile::LeggiFileTesto(nomeFile, text, utf8)) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            // The name tells the user which of the files he chose could not be read.
            messages->AddMsgText(SystemMsg(SystemMsg::ERR_FILENONTROVATO), nomeFile,
                                 Cartella(documento));
        }
        return false;
    }
    righeTesto.FromText(text, RilevaSeparatore(text), true);
    return true;
}

void ImportaConta::PrendiRigheTabella(KDTabDati *sorgente, KDTabDati *destinazione)
{
    if (!sorgente || !destinazione)
        return;
    const ListaRighe &rows = sorgente->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row;
        CopiaRigaPerNomeColonna(sorgente, rows.At(i), destinazione, row, false);
        righe.AppendRiga(row, false);
    }
}

void CopiaRigaPerNomeColonna(KDTabDati *sorgente, const TipoRiga &rigaSorgente,
                             KDTabDati *destinazione, TipoRiga &rigaDestinazione,
                             bool soloColonneUtente)
{
    if (!sorgente || !destinazione)
        return;
    const StruVista &sourceColumns = sorgente->GetStruttura().GetColonne();
    const StruVista &columns = destinazione->GetStruttura().GetColonne();
    for (int c = 0; c < columns.GetCount(); ++c) {
        const TipoDefCampo &definition = columns.At(c);
        if (definition.SystemProtected)
            continue;
        int sourceId = 0;
        if (definition.Number > kUltimoIdPredefinito) {
            if (definition.XmlName.isEmpty() ||
                !sourceColumns.FindColumnByXmlName(definition.XmlName, sourceId, true))
                sourceId = 0;
        } else if (!soloColonneUtente) {
            sourceId = definition.Number;
        }
        if (sourceId <= 0)
            continue;
        QString text = rigaSorgente.GetCampo(sourceId);
        if (text.isEmpty())
            continue;
        if (destinazione->CheckCampoUtente(-1, definition.Number, text))
            rigaDestinazione.SetCampo(definition.Number, text);
    }
}
