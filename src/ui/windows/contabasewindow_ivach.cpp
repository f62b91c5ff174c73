// The Swiss VAT return commands of the accounting window.
#include "contabasewindow.h"

#include "appglobals.h"
#include "classelistapreferiti.h"
#include "columnids.h"
#include "contbase.h"
#include "dlgprintpreview2.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgbase.h"
#include "msgmgr.h"
#include "reportpluginadapter.h"
#include "resocontoivach2011.h"
#include "resocontoivachasaldo2011.h"

namespace {

// The plug-in's texts in the document's language and its rounding of amounts.
void PreparaResoconto(ResocontoIvaChBase &plugin, KivCartella *document)
{
    plugin.CaricaTesti(document->GetDatiBase().GetCurrentLocale().name());
    plugin.arrotondamento =
        CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// The parameter dialog of the plug-in over its default composition, then the preview of the
// return; false when the dialog was cancelled.
bool MostraResoconto(ContaBaseWindow *window, KivCartella *document, IReportPlugin &plugin)
{
    IPreferiti store(document, plugin.GetId(), plugin.GetDescrizione());
    ReportPluginAdapter adapter(document, &plugin);
    QString name = ClasseListaPreferiti::NomeDefault;
    if (!adapter.ModificaPreferito(&store, name, window))
        return false;
    {
        DlgPrintPreview2 preview(&adapter, &store, window,
                                 Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        preview.SetReportTitle(adapter.GetTitoloReport());
        preview.SetDirectory(document->GetDirectory());
        (void)preview.Exec();
    }
    // The accepted parameters stay the default for the next return.
    (void)store.Salva(false);
    return true;
}

} // namespace

bool ContaBaseWindow::RiassuntoIvaCHVisualizza()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return false;
    ResocontoIvaCh2011 plugin;
    PreparaResoconto(plugin, document);
    return MostraResoconto(this, document, plugin);
}

bool ContaBaseWindow::RiassuntoIvaCHASaldoVisualizza()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return false;
    ResocontoIvaChASaldo2011 plugin;
    PreparaResoconto(plugin, document);
    // A wrong set-up of the VAT codes is shown at its cell, and no report opens.
    KDTabDati *vatCodes = document->GetTabDati(kiv::tab::VatCodes);
    MsgBase message;
    int row = -1;
    int column = 0;
    const bool valid = plugin.VerificaCodiciIva(vatCodes, message, row, column);
    if (!message.IsEmpty()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgRowType2(message, vatCodes, row, column);
    }
    if (!valid)
        return false;
    return MostraResoconto(this, document, plugin);
}
