// The export of a table's rows to files and the import of rows from a text or the
// clipboard.
#include "tabdatiview.h"

#include "appglobals.h"
#include "appmsg.h"
#include "archiviato.h"
#include "areaselezione.h"
#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "contcampo.h"
#include "convtotxt.h"
#include "defstrutdatiexport.h"
#include "dlgconverttoexcelbase.h"
#include "dlgconverttohtmlbase.h"
#include "dlgconverttopdfbase.h"
#include "dlgconverttoxmlbase.h"
#include "dlgdatitab.h"
#include "documentexporter.h"
#include "esportatoriarchivia.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listacontcampo.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "savedbookguard.h"
#include "userdialogs.h"
#include "vistastampa.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

#include <climits>
#include <memory>

namespace {

QString OptionsSection(const KDTabDati *table)
{
    return QStringLiteral("TABELLA_") + QString::number(table->GetId());
}

// A file that could not be written, reported for no document: it lies outside it.
void ReportNotWritten(const QString &fileName)
{
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    if (!manager)
        return;
    manager->SetMsgDisplay(true);
    manager->AddMsgText(AppMsg(AppMsg::ERR_FILENONSCRIVE), fileName);
}

// Asked before an existing file is replaced; Cancel is the default.
bool MayReplace(const QString &typedName, const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return true;
    const QString question = typedName + QLatin1String("\n\r  ") +
                             AppMsg(AppMsg::ERR_FILEGIAESISTERISCRIVI).GetText();
    return kiv::GetUserDialogs().Ask(question, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel,
                                     kiv::UserDialogs::Cancel) == kiv::UserDialogs::Ok;
}

TabDatiView::TxtExportDialog &TxtExportDialogHook()
{
    static TabDatiView::TxtExportDialog dialog = [](DefStrutDatiExport &options,
                                                    TabDatiView *view) {
        DlgDatiTabExport dialog(options, view->GetUnit()->GetDocument()->GetDirectory(), view);
        return dialog.exec() == QDialog::Accepted;
    };
    return dialog;
}

TabDatiView::TxtImportDialog &TxtImportDialogHook()
{
    static TabDatiView::TxtImportDialog dialog = [](DefStrutDatiExport &options,
                                                    TabDatiView *view) {
        DlgDatiTabImport dialog(options, view->GetUnit()->GetDocument()->GetDirectory(), view);
        return dialog.exec() == QDialog::Accepted;
    };
    return dialog;
}

// The option dialog of the row export's format over the copy of the table's export options;
// what the dialog sets goes back into the plain options the view works with.
bool DialogoEsportaRighe(TabDatiView::RigheExportOpzioni &options, TabDatiView *view)
{
    ConvertTo_Parametri *params = options.parametri;
    KDTabDati *table = view->GetUnit();
    if (!params || !table)
        return false;
    params->csFileName = options.nomeFile;
    params->shellExecute = options.apriDopoExport;
    params->soloSelezione = options.conArea;
    KivCartella *document = table->GetDocument();
    std::unique_ptr<DlgTabBase> dialog;
    switch (options.formato) {
    case 1: {
        auto html = std::make_unique<DlgConvertToHtmlBase>(document, params, view);
        html->SetMostraIncludi(false);
        dialog = std::move(html);
        break;
    }
    case 2: {
        auto xml = std::make_unique<DlgConvertToXmlBase>(document, params, view);
        xml->SetMostraIncludi(false);
        dialog = std::move(xml);
        break;
    }
    case 3: {
        auto excel = std::make_unique<DlgConvertToExcelBase>(document, params, view);
        excel->SetMostraIncludi(false);
        dialog = std::move(excel);
        break;
    }
    case 5: {
        ListaContCampo sizes;
        for (const QString &size : {QStringLiteral("A4"), QStringLiteral("letter")}) {
            ContCampo entry;
            entry.SetString(1, size);
            entry.SetString(3, size);
            sizes.Append(entry);
        }
        dialog = std::make_unique<DlgConvertToPdfBase>(document, params, sizes, view);
        break;
    }
    default:
        return false;
    }
    if (dialog->exec() != QDialog::Accepted)
        return false;
    params->lastPage = dialog->GetCurrentTab();
    options.nomeFile = params->csFileName;
    options.apriDopoExport = params->shellExecute;
    // Unticking "Export selection only" exports the whole table.
    options.conArea = options.conArea && params->soloSelezione;
    return true;
}

TabDatiView::ConvertOptionsDialog &ConvertOptionsDialogHook()
{
    static TabDatiView::ConvertOptionsDialog dialog = DialogoEsportaRighe;
    return dialog;
}

} // namespace

TabDatiView::TxtExportDialog TabDatiView::SetTxtExportDialog(TxtExportDialog dialog)
{
    TxtExportDialog previous = std::move(TxtExportDialogHook());
    TxtExportDialogHook() = std::move(dialog);
    return previous;
}

TabDatiView::TxtImportDialog TabDatiView::SetTxtImportDialog(TxtImportDialog dialog)
{
    TxtImportDialog previous = std::move(TxtImportDialogHook());
    TxtImportDialogHook() = std::move(dialog);
    return previous;
}

TabDatiView::ConvertOptionsDialog TabDatiView::SetConvertOptionsDialog(ConvertOptionsDialog dialog)
{
    ConvertOptionsDialog previous = std::move(ConvertOptionsDialogHook());
    ConvertOptionsDialogHook() = std::move(dialog);
    return previous;
}

void TabDatiView::RigheEsportaTxt()
{
    if (!HasTable())
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    if (!document)
        return;
    SavedBookGuard saved(document);
    DefStrutDatiExport options;
    options.LeggiDaDocumento(document, OptionsSection(table), QStringLiteral("DatiExport"));
    options.csFileName = QFileInfo(document->GetTitle(true)).completeBaseName() +
                         QLatin1Char('.') + table->GetDisplayName() + QLatin1String(".txt");

    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        if (MsgMgr *manager = ToolMgr::GetMsgMgr())
            manager->AddMsg(AppMsg(AppMsg::ERR_SELEZIONENONCONTIGUA));
        return;
    }
    options.soloSelezione = !(area.selezione.isEmpty() || area.IsCellaSingola());

    const DefStrutDatiExport offered = options;
    const TxtExportDialog dialog = TxtExportDialogHook();
    if (!dialog || !dialog(options, this))
        return;
    // Options taken as they were offered are the export's last run, kept for the next one
    // without asking to save a book the export only read; a choice of the user's is a change.
    if (options.SalvaInDocumento(document, OptionsSection(table), QStringLiteral("DatiExport"))) {
        if (options == offered)
            saved.TakeSystemKeys();
        else
            table->SetModified(true);
    }
    if (options.formato == 0)
        return;

    const QString fileName = document->AggiungiPathCartella(options.csFileName);
    if (!MayReplace(options.csFileName, fileName))
        return;

    // Code 6's defaults; the text is data for another program, without the table's name.
    ConvertTo_Parametri params(6);
    params.esportaComeDati = true;
    params.conTitoliColonne = options.conTitoliColonne;
    params.soloColonneVisibili = options.soloColonneVisibili;
    if (options.soloSelezione) {
        const VistaStampa range = selectionRange();
        params.soloSelezione = true;
        params.primaRiga = range.PrimaRiga;
        params.ultimaRiga = range.UltimaRiga;
        // A block counts its columns among the shown ones; whole rows take every column.
        params.selezioneColonne = !area.RigheIntere();
        params.primaColonna = range.PrimaColonna;
        params.ultimaColonna = range.UltimaColonna;
    }
    ConvToTxt writer(params, options.formato);
    // A block counts its positions among the columns the view shows: the writer gets that
    // very list.
    writer.SetColonne(params.selezioneColonne ? selectionRange().Colonne : currentViewColumns());

    // Written beside the target and put in its place at the end: a failure leaves an existing
    // file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportNotWritten(fileName);
        return;
    }
    QTextStream out(&file);
    out.setCodec(options.unicode ? QTextCodec::codecForName("UTF-8")
                                 : QTextCodec::codecForLocale());
    out.setGenerateByteOrderMark(false);
    (void)writer.ScriviTabella(out, table, 0);
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        ReportNotWritten(fileName);
        return;
    }
    if (options.apriDopoExport)
        (void)kiv::ShowWrittenFile(fileName);
}

void TabDatiView::RigheEsportaExcel()
{
    RigheEsportaArchivio(3);
}

void TabDatiView::RigheEsportaHtml()
{
    RigheEsportaArchivio(1);
}

void TabDatiView::RigheEsportaXml()
{
    RigheEsportaArchivio(2);
}

void TabDatiView::RigheEsportaPdf()
{
    RigheEsportaArchivio(5);
}

void TabDatiView::RigheEsportaArchivio(int formato)
{
    if (!HasTable() || !ArchiviaTo::FormatoDisponibile(formato))
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    if (!document)
        return;
    SavedBookGuard saved(document);
    auto driver = std::make_unique<ArchiviaToSingolaTabella>(table, formato);
    ConvertTo_Parametri &params = *driver->Opzioni();
    driver->CaricaPreferito();
    // The dialog edits a copy, taken back only when accepted. A table's rows are exported
    // without rechecking the accounting.
    ConvertTo_Parametri copy = params;
    copy.ricalcolaTutto = false;
    if (formato == 5) {
        copy.csIntestazione1 = document->GetDatiBase().intestazione1;
        copy.csIntestazione2 = document->GetDatiBase().intestazione2;
        copy.csIntestazione3.clear();
    }
    RigheExportOpzioni options;
    options.formato = formato;
    options.nomeFile = copy.csFileName;
    options.apriDopoExport = copy.shellExecute;
    options.parametri = &copy;
    const ConvertTo_Parametri offered = copy;
    if (!RigheEsportaPrepara(options))
        return;
    const auto taken = [&options](ConvertTo_Parametri chosen, const QString &fileName, bool show) {
        chosen.csFileName = fileName;
        chosen.shellExecute = show;
        chosen.soloSelezione = options.conArea;
        if (options.conArea) {
            chosen.primaRiga = options.primaRiga;
            chosen.ultimaRiga = options.ultimaRiga;
            chosen.primaColonna = options.primaColonna;
            chosen.ultimaColonna = options.ultimaColonna;
        }
        // A block of cells limits the columns too; whole rows take every column.
        chosen.selezioneColonne =
            options.conArea && (options.primaColonna != 0 || options.ultimaColonna != INT_MAX);
        return chosen;
    };
    params = taken(copy, options.nomeFile, options.apriDopoExport);
    // Kept as the table's last options: a change of the book only where the user changed
    // what the dialog offered.
    const ConvertTo_Parametri proposed = taken(offered, offered.csFileName, offered.shellExecute);
    (void)driver->SalvaPreferito(true, &proposed);
    // Through a temporary file: a failed or cancelled export leaves an existing file as it
    // was.
    const std::unique_ptr<kiv::DocumentExporter> exporter =
        EsportatoriArchivia::Esportatore(std::move(driver));
    (void)kiv::WriteDocumentExport(*exporter);
}

bool TabDatiView::RigheEsportaPrepara(RigheExportOpzioni &options)
{
    if (!HasTable() || !unit->GetDocument())
        return false;
    RigheExportOpzioni copy = options;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        if (MsgMgr *manager = ToolMgr::GetMsgMgr())
            manager->AddMsg(AppMsg(AppMsg::ERR_SELEZIONENONCONTIGUA));
        return false;
    }
    const VistaStampa range = selectionRange();
    copy.conArea = !range.TuttaTabella;
    if (copy.conArea) {
        copy.primaRiga = range.PrimaRiga;
        copy.ultimaRiga = range.UltimaRiga;
        copy.primaColonna = area.RigheIntere() ? 0 : range.PrimaColonna;
        copy.ultimaColonna = area.RigheIntere() ? INT_MAX : range.UltimaColonna;
    }
    const ConvertOptionsDialog dialog = ConvertOptionsDialogHook();
    if (!dialog || !dialog(copy, this))
        return false;
    options = copy;
    return MayReplace(options.nomeFile, unit->GetDocument()->AggiungiPathCartella(options.nomeFile));
}

void TabDatiView::RigheImporta()
{
    if (!HasTable())
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    if (!document)
        return;
    DefStrutDatiExport options;
    options.LeggiDaDocumento(document, OptionsSection(table), QStringLiteral("DatiImport"));
    const TxtImportDialog dialog = TxtImportDialogHook();
    if (!dialog || !dialog(options, this))
        return;
    if (options.formato == 0)
        return;
    if (options.SalvaInDocumento(document, OptionsSection(table), QStringLiteral("DatiImport")))
        table->SetModified(true);

    if (!options.conTitoliColonne) {
        // Without names in the text the fields go to the columns in the order the view shows
        // them.
        options.mappaColonne = ContCampo();
        const StruVista shown = selectionRange().Colonne;
        for (int i = 0; i < shown.GetCount(); ++i) {
            const int id = shown.At(i).Number;
            if (id >= 1)
                options.mappaColonne.SetInt(i + 1, id);
        }
    }
    CmdExecute_param params(document, table);
    CCmdExecute executor;
    executor.ImportaRighe(params, options);
    document->UpdateTotals();
}
