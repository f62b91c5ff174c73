#include "righetestoreader.h"

#include "appglobals.h"
#include "appmsg.h"
#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "contbase.h"
#include "importamov.h"
#include "contcampo.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"

#include <QFileInfo>

namespace {

RigheTestoReader &Instance()
{
    static RigheTestoReader reader;
    return reader;
}

// Whether the header took any text field into a column.
bool MappaConColonne(const ContCampo &mapping)
{
    for (int field = 1; field <= mapping.GetMaxColonna(); ++field) {
        if (mapping.GetInt(field) > 0)
            return true;
    }
    return false;
}

} // namespace

namespace {

// A bank statement into the Transactions of an accounting: read and checked whole, posted
// without a dialog with the options stored for the file. False when the file is no
// statement (the text import takes it then).
bool ImportaEstratto(CmdExecute_param &params)
{
    KDTabDati *table = params.GetTabDati();
    KivCartella *document = table ? table->GetDocument() : nullptr;
    auto *accounting = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
    if (!accounting || table != accounting->GetTabMovimenti() || params.cmd_p1.isEmpty())
        return false;
    const QString file = document->AggiungiPathCartella(params.cmd_p1);
    const kiv::FormatoEstratto kind = kiv::FormatoEstrattoPerNome(file);
    if (kind == kiv::FormatoEstratto::Nessuno)
        return false;
    const qulonglong lastMessage = CmdExecute_param::LastMessageId();
    bool imported = false;
    {
        ImportaMov importer(accounting, file, false);
        if (!params.cmd_p3.isEmpty())
            importer.parametri.destAccount = params.cmd_p3;
        importer.parametri.AzzeraDatiEstratto();
        const bool read = kind == kiv::FormatoEstratto::Camt ? importer.LeggiIso20022(true)
                                                              : importer.LeggiFileMt940(true);
        imported = read && importer.ImportaRigheEstratto(false);
    }
    if (!imported)
        params.SetErrore(CmdExecute_param::ErrFileRefused, file,
                         CmdExecute_param::MessageTextSince(lastMessage));
    return true;
}

} // namespace

void RigheTestoReader::ImportaComando(CCmdExecute &executor, CmdExecute_param &params)
{
    if (ImportaEstratto(params))
        return;
    DefStrutDatiExport options;
    // A caller inside the program fills the fields, the command line the map: the fields win.
    ParametriDlgCC::ParametriComando command = params.options;
    command.insert(QStringLiteral("cmd_p1"), params.cmd_p1);
    if (!params.cmd_op.isEmpty())
        command.insert(QStringLiteral("cmd_op"), params.cmd_op);
    options.LeggiDaParametriComando(command);
    executor.ImportaRighe(params, options);
}

kiv::RowTextReader::Lettura RigheTestoReader::LeggiRighe(KDTabDati *table,
                                                        DefStrutDatiExport &options,
                                                        ListaRighe &rows, bool &rowHook,
                                                        QString &fileName, int &refused)
{
    rows.Clear();
    rowHook = false;
    refused = 0;
    if (!table)
        return Lettura::NonLetta;
    if (const KivCartella *document = table->GetDocument()) {
        if (!options.csFileName.isEmpty())
            options.csFileName = document->AggiungiPathCartella(options.csFileName);
    }
    fileName = options.csFileName;
    options.separatore = DefStrutDatiExport::SeparatoreDaFormato(options.formato);

    ListaContCampo records;
    if (!DefStrutDatiExport::LeggiRighe(options, records)) {
        // A file that is there and was not read was refused (a folder, a file too large), not
        // missed: its message says why.
        const bool there =
            !options.daClipboard && !fileName.isEmpty() && QFileInfo::exists(fileName);
        return there ? Lettura::Rifiutata : Lettura::NonLetta;
    }
    if (options.conTitoliColonne) {
        MappaIntestazioni(table, records, options.mappaColonne);
        // A header that names none of the table's columns (a text of another table, or one
        // split by another separator) would only add rows without values.
        if (!MappaConColonne(options.mappaColonne)) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsgText(AppMsg(AppMsg::ERR_FILENONVALIDO), fileName,
                                     table->GetDocument());
            return Lettura::Rifiutata;
        }
    }
    ConvertiInRighe(records, options.mappaColonne, rows);
    // Format 0 reads values as they are written; no dialog or command offers it. Records are
    // lines of the text, the header line first when there is one.
    OrigineRighe origine;
    origine.file = options.daClipboard ? QString() : fileName;
    origine.primaLinea = options.conTitoliColonne ? 2 : 1;
    refused = ConvertiValoriRighe(table, options.formato, rows, origine);
    rowHook = options.autocompleta;
    return Lettura::Letta;
}

void RigheTestoReader::Installa()
{
    kiv::SetRowTextReader(&Instance());
}

void RigheTestoReader::Disinstalla()
{
    if (kiv::GetRowTextReader() == &Instance())
        kiv::SetRowTextReader(nullptr);
}
