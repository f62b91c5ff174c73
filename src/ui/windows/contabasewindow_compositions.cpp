// The accounting window's compositions (the editors and the dispatch of a chosen composition),
// the export of the whole document through an export composition, and the import into the
// accounting.
#include "contabasewindow.h"

#include "appglobals.h"
#include "appmsg.h"
#include "boundedinput.h"
#include "classelistapreferiti.h"
#include "columnids.h"
#include "contabaseeditors.h"
#include "contbase.h"
#include "dlgimportafile.h"
#include "documentexporter.h"
#include "filetypefilter.h"
#include "filterlibrary.h"
#include "ifilter.h"
#include "importacambi.h"
#include "importacodiva.h"
#include "importaconti.h"
#include "importamov.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "qttararchive.h"
#include "riprendicassa.h"
#include "savedbookguard.h"
#include "scriptfilter.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QMainWindow>
#include <QTemporaryFile>

#include <memory>

namespace {

// "Import to accounting": the format id as the import kind, what is imported as the subtype.
bool RunImportDialog(ContBase &cont, ContaBaseWindow::ImportaFileScelta &scelta, QWidget *parent)
{
    DlgImportaFile dialog(cont, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    scelta.tipo = dialog.GetIdFormato();
    scelta.sottoTipo = dialog.GetTipo();
    scelta.nomeFile = dialog.GetNomeFile();
    scelta.idFiltro = dialog.GetIdScript();
    scelta.utf8 = dialog.IsUtf8();
    scelta.daAppunti = dialog.IsUseClipboard();
    return true;
}

ContaBaseWindow::ImportDialog &ImportDialogHook()
{
    static ContaBaseWindow::ImportDialog hook = &RunImportDialog;
    return hook;
}

ContaBaseWindow::Importer &ImporterHook()
{
    static ContaBaseWindow::Importer hook = &ContaBaseWindow::ImportaTransazioni;
    return hook;
}

// A copy of the installed filter of the id, so that it outlives the library read for it. Only
// a filter the user enabled runs: one switched off is as if it were not installed.
std::unique_ptr<IFilter> FindSystemFilter(ContBase &, const QString &id)
{
    if (id.isEmpty() || !FilterLibrary::IsFilterEnabled(id))
        return nullptr;
    SystemFilterLibrary library;
    ScriptFilter *filter = library.FindById(id);
    if (!filter)
        return nullptr;
    return std::make_unique<ScriptFilter>(filter->GetFilePath());
}

ContaBaseWindow::FilterFinder &FilterFinderHook()
{
    static ContaBaseWindow::FilterFinder hook = &FindSystemFilter;
    return hook;
}

// The compositions id of an export format; empty for a format the document has no export of.
QString ExportId(int formato)
{
    switch (formato) {
    case 1:
        return QStringLiteral("ArchiviaHtml");
    case 2:
        return QStringLiteral("ArchiviaXml");
    case 3:
        return QStringLiteral("ArchiviaExcel");
    case 5:
        return QStringLiteral("ArchiviaPdf");
    default:
        return QString();
    }
}

// A private copy of imported bytes (owner-only, in the per-user temporary folder), kept open
// while the import reads it by name and removed when it goes, however the command ends: a bank
// statement never stays on disk.
std::unique_ptr<QTemporaryFile> CopiaTemporanea(const QByteArray &data, const QString &extension)
{
    const QString folder = TipoFile::DirTemporanea();
    if (folder.isEmpty())
        return nullptr;
    auto file = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(QStringLiteral("kivtempXXXXXX.") + extension));
    if (!file->open() || file->write(data) != data.size() || !file->flush())
        return nullptr;
    return file;
}

// The first member of the archive whose name ends in ".<extension>", read into data; false
// when the archive cannot be read or holds none. An archive that cannot be read is reported
// with its path, as every archive the program reads.
bool LeggiDaArchivio(const QString &archive, const QString &extension, QByteArray &data)
{
    QtTarArchive tar(archive);
    if (!tar.Open()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(AppMsg(AppMsg::ERR_FILENONVALIDO), archive);
        return false;
    }
    const QString suffix = QLatin1Char('.') + extension;
    for (const QString &name : tar.EntryNames()) {
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return tar.ReadEntry(name, data);
    }
    return false;
}

// The table an import kind fills; 0 for a kind this document does not take.
int TabellaImportazione(const ContBase &cont, int tipo, int sottoTipo)
{
    switch (tipo) {
    case 100:
        return cont.IsContDoppia() ? kiv::tab::Transactions : 0;
    case 102:
        return cont.IsContDoppia() || cont.IsEntrateUscite() ? kiv::tab::Transactions : 0;
    case 101:
    case 104:
    case 112:
    case 113:
        return kiv::tab::Transactions;
    case 310:
        return kiv::tab::VatCodes;
    case 200:
        return sottoTipo == 3 ? kiv::tab::Categories : kiv::tab::Accounts;
    case 300:
        return kiv::tab::ExchangeRates;
    case 50:
        switch (sottoTipo) {
        case 2:
            return kiv::tab::Accounts;
        case 3:
            return kiv::tab::Categories;
        case 4:
            return kiv::tab::Transactions;
        case 5:
            return kiv::tab::ExchangeRates;
        case 6:
            return kiv::tab::VatCodes;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

} // namespace

ContaBaseWindow::ImportDialog ContaBaseWindow::SetImportDialog(ImportDialog dialog)
{
    ImportDialog previous = std::move(ImportDialogHook());
    ImportDialogHook() = std::move(dialog);
    return previous;
}

ContaBaseWindow::Importer ContaBaseWindow::SetImporter(Importer importer)
{
    Importer previous = std::move(ImporterHook());
    ImporterHook() = std::move(importer);
    return previous;
}

ContaBaseWindow::FilterFinder ContaBaseWindow::SetFilterFinder(FilterFinder finder)
{
    FilterFinder previous = std::move(FilterFinderHook());
    FilterFinderHook() = std::move(finder);
    return previous;
}

bool ContaBaseWindow::ImportaTransazioni(ContBase &cont, const ImportaFileRichiesta &richiesta)
{
    if (richiesta.tipo == 50 && richiesta.sottoTipo == 6) {
        ImportaCodIva codes(&cont, richiesta.nomeFile, richiesta.daAppunti && !richiesta.daFiltro);
        codes.utf8 = richiesta.daFiltro || richiesta.utf8;
        return codes.ImportaTxtColHeader(true);
    }
    if ((richiesta.tipo == 50 && richiesta.sottoTipo == 5) || richiesta.tipo == 300) {
        ImportaCambi rates(&cont, richiesta.nomeFile,
                           richiesta.tipo == 50 && richiesta.daAppunti && !richiesta.daFiltro);
        rates.utf8 = richiesta.daFiltro || richiesta.utf8;
        if (richiesta.tipo == 300)
            return rates.ImportaDaFile(true);
        return rates.ImportaTxtColHeader(true);
    }
    if (richiesta.tipo == 101) {
        RiprendiCassa takeOver(&cont, richiesta.nomeFile);
        return takeOver.Esegui();
    }
    if (richiesta.tipo == 310) {
        ImportaCodIva codes(&cont, richiesta.nomeFile, false);
        return codes.ImportaDaFile(true);
    }
    const bool conti = richiesta.tipo == 50 && (richiesta.sottoTipo == 2 || richiesta.sottoTipo == 3);
    if (conti || richiesta.tipo == 200) {
        ImportaConti accounts(&cont, richiesta.nomeFile, richiesta.daAppunti && !richiesta.daFiltro);
        accounts.utf8 = richiesta.daFiltro || richiesta.utf8;
        accounts.categorie = richiesta.sottoTipo == 3;
        KDTabDati *table = accounts.categorie ? cont.GetTabCategorie() : cont.GetTabConti();
        if (conti)
            return accounts.ImportaTxtColHeader(table);
        return accounts.ImportaDaFile(table);
    }
    const bool testo = richiesta.tipo == 50 && richiesta.sottoTipo == 4;
    if (!testo && richiesta.tipo != 104 && richiesta.tipo != 100 && richiesta.tipo != 102 &&
        richiesta.tipo != 112 && richiesta.tipo != 113)
        return false;
    ImportaMov importer(&cont, richiesta.nomeFile, richiesta.daAppunti && !richiesta.daFiltro);
    // A filter writes its result in UTF-8, whatever the option chosen for the input file.
    importer.parametri.utf8 = richiesta.daFiltro || richiesta.utf8;
    if (testo)
        return importer.ImportaMovimenti(true);
    switch (richiesta.tipo) {
    case 104:
        return importer.ImportaMovimentiSemplici();
    case 112:
        return importer.ImportaMt940(true);
    case 113:
        return importer.ImportaIso20022(true);
    case 100:
        return cont.IsContDoppia() && importer.ImportaDaDoppia(true);
    case 102:
        if (cont.IsContDoppia())
            return importer.ConvertiDaEntrateUscite(true);
        return cont.IsEntrateUscite() && importer.ImportaDaEntrateUscite(true);
    default:
        return false;
    }
}

bool ContaBaseWindow::ImportAvailable()
{
    return ImportDialogHook() && ImporterHook();
}

IParametriEditor *ContaBaseWindow::PreferitiGetEditor(QString id)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return nullptr;
    KivCartella *document = GetCartella();
    if (id == QLatin1String("RiassuntoIva"))
        return new ContaBaseRiassuntoIvaEditor(cont);
    if (id == QLatin1String("ArchiviaExcel"))
        return new CovertToExcelEditor(cont, document);
    if (id == QLatin1String("ArchiviaHtml"))
        return new CovertToHtmlEditor(cont, document);
    if (id == QLatin1String("ArchiviaPdf"))
        return new CovertToPdfEditor(cont, document);
    if (id == QLatin1String("ArchiviaXml"))
        return new CovertToXmlEditor(cont, document);
    return KivDataWindow::PreferitiGetEditor(id);
}

bool ContaBaseWindow::PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag)
{
    if (id == QLatin1String("RiassuntoIva"))
        return RiassuntoIvaVisualizza(std::move(nome), flag);
    // The account card has one current parameter set: the name chooses nothing.
    if (id == QLatin1String("SchedaConto"))
        return SchedaContoVisualizza(flag);
    return KivDataWindow::PreferitiVisualizza(std::move(id), std::move(nome), flag);
}

bool ContaBaseWindow::EsportaFileExcel(QString nomePreferito, VisualizzaFlags flag)
{
    return EsportaFileFormato(std::move(nomePreferito), 3, flag);
}

bool ContaBaseWindow::EsportaFileHtml(QString nomePreferito, VisualizzaFlags flag)
{
    return EsportaFileFormato(std::move(nomePreferito), 1, flag);
}

bool ContaBaseWindow::EsportaFileXml(QString nomePreferito, VisualizzaFlags flag)
{
    return EsportaFileFormato(std::move(nomePreferito), 2, flag);
}

void ContaBaseWindow::EsportaFilePdf()
{
    (void)EsportaFileFormato(ClasseListaPreferiti::NomeDefault, 5, 1);
}

bool ContaBaseWindow::EsportaFilePdf(QString nomePreferito, VisualizzaFlags flag)
{
    return EsportaFileFormato(std::move(nomePreferito), 5, flag);
}

bool ContaBaseWindow::EsportaFileFormato(QString nomePreferito, int formato, VisualizzaFlags flag)
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    kiv::DocumentExporterFactory *factory = kiv::GetDocumentExporterFactory();
    const QString id = ExportId(formato);
    if (!cont || !document || !factory || id.isEmpty())
        return false;
    // The export reads the book: a saved one stays so unless the user changes its options.
    SavedBookGuard saved(document);
    std::unique_ptr<kiv::DocumentExporter> exporter = factory->CreaExporter(document, formato);
    ParametriDlgXML *parameters = exporter ? exporter->GetParametri() : nullptr;
    if (!parameters)
        return false;
    exporter->ImpostaNomeFileDefault();
    QString nome = nomePreferito.isEmpty() ? ClasseListaPreferiti::NomeDefault : nomePreferito;
    IPreferiti store = cont->GetPreferiti(id);
    (void)store.GetParametriPreferito(nome, *parameters);
    if (flag & 1) {
        (void)store.SalvaPreferito(nome, *parameters);
        std::unique_ptr<IParametriEditor> editor(PreferitiGetEditor(id));
        if (!editor || !editor->ModificaPreferito(&store, nome, this))
            return false;
        (void)store.GetParametriPreferito(nome, *parameters);
    }
    (void)store.SetUltimoSelezionato(nome);
    (void)store.Salva(true);

    const QString fileName = exporter->GetNomeFile();
    if (QFileInfo::exists(fileName)) {
        const QString question =
            AppMsg(AppMsg::ERR_FILEGIAESISTERISCRIVI).GetText() + QLatin1Char('\n') + fileName;
        if (kiv::GetUserDialogs().Ask(question, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel,
                                      kiv::UserDialogs::Ok) != kiv::UserDialogs::Ok)
            return false;
    }
    // Written beside the target and put in its place only once complete: a failed export
    // leaves the old file as it was.
    const bool written = kiv::WriteDocumentExport(*exporter, document);
    // Without its dialog the export chose the file by itself, and unless it is shown the user
    // would not know where it went.
    if (written && !(flag & 1) && !exporter->IsApriDopoExport()) {
        if (auto *main = qobject_cast<QMainWindow *>(window()))
            main->statusBar()->showMessage(
                tr("Exported to %1").arg(QDir::toNativeSeparators(fileName)), 15000);
    }
    return written;
}

void ContaBaseWindow::ImportaFile()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    const ImportDialog &dialog = ImportDialogHook();
    const Importer &importer = ImporterHook();
    if (!cont || !document || !dialog || !importer)
        return;
    ImportaFileScelta scelta;
    if (!dialog(*cont, scelta, this))
        return;
    ImportaFileRichiesta richiesta;
    richiesta.tipo = scelta.tipo;
    richiesta.sottoTipo = scelta.sottoTipo;
    richiesta.utf8 = scelta.utf8;
    richiesta.daAppunti = scelta.daAppunti;
    richiesta.nomeFile =
        scelta.nomeFile.isEmpty() ? QString() : document->AggiungiPathCartella(scelta.nomeFile);
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->SetMsgDisplay(true);

    // The copies the import reads instead of the chosen file; they go with this scope.
    std::unique_ptr<QTemporaryFile> filterResult;
    std::unique_ptr<QTemporaryFile> statement;

    if (richiesta.tipo == 51) {
        const FilterFinder &finder = FilterFinderHook();
        std::unique_ptr<IFilter> filter = finder ? finder(*cont, scelta.idFiltro) : nullptr;
        if (!filter)
            return;
        // A filter that reads a file has nothing to work on without one.
        if (filter->GetInputDataSource() != IFilter::INPUT_SOURCE_NONE &&
            richiesta.nomeFile.isEmpty())
            return;
        FilterContext context(document, QString(), -1, QString());
        // A filter that reads an accounting file gets it as a document, held while it runs.
        KivCartella *input = nullptr;
        if (filter->GetInputFormat() == IFilter::INPUT_FORMAT_AC2) {
            if (!richiesta.nomeFile.isEmpty()) {
                KivCartMgr *manager = ToolMgr::GetCartMgr();
                input = manager ? manager->Apri(richiesta.nomeFile, QString(), false) : nullptr;
                if (!input)
                    return;
            }
            context.inDocument = input;
        } else if (!richiesta.nomeFile.isEmpty()) {
            QByteArray bytes;
            const kiv::InputCheck read =
                kiv::ReadBoundedFile(richiesta.nomeFile, IFilter::MaxInputBytes, bytes);
            if (!read.IsOk()) {
                if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                    messages->AddMsgText(read.GetOutcome() == kiv::InputCheck::Missing
                                             ? SystemMsg(SystemMsg::ERR_FILENONTROVATO)
                                             : kiv::NotReadMessage(read),
                                         richiesta.nomeFile, document);
                return;
            }
            context.inData = filter->Decodifica(&bytes);
        }
        const bool ran = filter->Esegui(context);
        if (input)
            ToolMgr::GetCartMgr()->Release(input, false);
        if (!ran) {
            (void)kiv::GetUserDialogs().Ask(filter->GetErrorMsg(), kiv::UserDialogs::Ok,
                                            kiv::UserDialogs::Ok, QString(),
                                            kiv::UserDialogs::Critical);
            return;
        }
        filterResult = CopiaTemporanea(context.outData.toUtf8(), QStringLiteral("txt"));
        if (!filterResult)
            return;
        richiesta.nomeFile = filterResult->fileName();
        richiesta.daFiltro = true;
        // Simple transactions, or the text table the dialog chose.
        richiesta.tipo =
            filter->GetOutputFormat() == IFilter::OUTPUT_FORMAT_TRANSACTION_SIMPLE ? 104 : 50;
    }

    if (richiesta.tipo == 113 && MatchFileTypeFilter(richiesta.nomeFile, 14)) {
        const QString extension = FileTypeFilter(17).GetFirstExtension();
        QByteArray data;
        if (!LeggiDaArchivio(richiesta.nomeFile, extension, data))
            return;
        statement = CopiaTemporanea(data, extension);
        if (!statement)
            return;
        richiesta.nomeFile = statement->fileName();
    }

    const int tableId = TabellaImportazione(*cont, richiesta.tipo, richiesta.sottoTipo);
    if (tableId == 0)
        return;
    KDTabDati *table = document->GetTabDati(tableId);
    const int previousRows = table ? table->GetRowCount() : 0;
    (void)importer(*cont, richiesta);
    cont->UpdateTotals(true);
    if (document->GetTabDati(tableId))
        ShowKivDataUnit(tableId, previousRows, 0);
}
