// The Swiss VAT return commands of the accounting window.
#include "contabasewindow.h"

#include "classelistapreferiti.h"
#include "contbase.h"
#include "dlgprintpreview2.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "reportpluginadapter.h"
#include "resocontoivach2011.h"

bool ContaBaseWindow::RiassuntoIvaCHVisualizza()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    // Both are needed: the document supplies the locale, the rounding and the directory, so
    // without either one nothing is opened.
    if (!cont || !document)
        return false;
    ResocontoIvaCh2011 plugin;
    plugin.CaricaTesti(document->GetDatiBase().GetCurrentLocale().name());
    plugin.arrotondamento =
        CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
    IPreferiti store(document, plugin.GetId(), plugin.GetDescrizione());
    // The plugin, the store and the adapter are handed on by address, so they are declared ahead
    // of the preview. The preview's own block ends it before the store is saved.
    ReportPluginAdapter adapter(document, &plugin);
    QString name = ClasseListaPreferiti::NomeDefault;
    // Cancelling the options leaves here, before anything is shown or saved. After this point the
    // result is true, however the preview ends.
    if (!adapter.ModificaPreferito(&store, name, this))
        return false;
    {
        DlgPrintPreview2 preview(&adapter, &store, this,
                                 Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        preview.SetReportTitle(adapter.GetTitoloReport());
        preview.SetDirectory(document->GetDirectory());
        (void)preview.Exec();
    }
    // The accepted period stays the default for the next return.
    (void)store.Salva(false);
    return true;
}
