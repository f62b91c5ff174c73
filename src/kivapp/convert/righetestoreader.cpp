#include "righetestoreader.h"

#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listacontcampo.h"
#include "listarighe.h"

namespace {

RigheTestoReader &Instance()
{
    static RigheTestoReader reader;
    return reader;
}

} // namespace

void RigheTestoReader::ImportaComando(CCmdExecute &executor, CmdExecute_param &params)
{
    DefStrutDatiExport options;
    // A caller inside the program fills the fields, the command line the map: the fields win.
    ParametriDlgCC::ParametriComando command = params.options;
    command.insert(QStringLiteral("cmd_p1"), params.cmd_p1);
    if (!params.cmd_op.isEmpty())
        command.insert(QStringLiteral("cmd_op"), params.cmd_op);
    options.LeggiDaParametriComando(command);
    executor.ImportaRighe(params, options);
}

bool RigheTestoReader::LeggiRighe(KDTabDati *table, DefStrutDatiExport &options, ListaRighe &rows,
                                  bool &rowHook, QString &fileName, int &refused)
{
    rows.Clear();
    rowHook = false;
    refused = 0;
    if (!table)
        return false;
    if (const KivCartella *document = table->GetDocument()) {
        if (!options.csFileName.isEmpty())
            options.csFileName = document->AggiungiPathCartella(options.csFileName);
    }
    fileName = options.csFileName;
    options.separatore = DefStrutDatiExport::SeparatoreDaFormato(options.formato);

    ListaContCampo records;
    if (!DefStrutDatiExport::LeggiRighe(options, records))
        return false;
    if (options.conTitoliColonne)
        MappaIntestazioni(table, records, options.mappaColonne);
    ConvertiInRighe(records, options.mappaColonne, rows);
    // Format 0 reads values as they are written; no dialog or command offers it. Records are
    // lines of the text, the header line first when there is one.
    OrigineRighe origine;
    origine.file = options.daClipboard ? QString() : fileName;
    origine.primaLinea = options.conTitoliColonne ? 2 : 1;
    refused = ConvertiValoriRighe(table, options.formato, rows, origine);
    rowHook = options.autocompleta;
    return true;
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
