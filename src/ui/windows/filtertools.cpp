/*
 * Runs a filter and routes its outcome by task. RunFilter picks one of three paths, and each
 * begins by copying the window's document, table, cell and selection into a FilterContext that the
 * filter reads and writes its outData to. The import path may first load an input file or open an
 * input document, then writes outData to a temporary UTF-8 file that the row importer or the
 * installed ResultImporter reads back. Two scope guards release the input document and delete the
 * temporary file, so early returns need no cleanup of their own. The installed importer is the one
 * piece of state that outlasts a run.
 */
#include "filtertools.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "areaselezione.h"
#include "boundedinput.h"
#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "columnids.h"
#include "contbase.h"
#include "defstrutdatiexport.h"
#include "filetypefilter.h"
#include "ifilter.h"
#include "importacambi.h"
#include "importacodiva.h"
#include "importaconti.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "systemmsg.h"
#include "tabdatiview.h"
#include "tipofile.h"
#include "tipodefcampo.h"
#include "userdialogs.h"

#include <QFile>
#include <QSaveFile>

namespace {

// Holds the one importer that ApplyFilterResult calls and SetResultImporter replaces. Being a
// local static, it is built on first use, so it is ready even when another static initialiser asks
// for it. The reference lets the caller exchange the stored function itself.
FilterTools::ResultImporter &InstalledImporter()
{
    static FilterTools::ResultImporter importer = &FilterTools::ImportResult;
    return importer;
}

// Reports a file problem with the file's name through the message manager. Without a manager the
// message is dropped, and the caller's return value is the remaining sign of failure.
void PostFileMessage(const MsgBase &message, const QString &fileName)
{
    if (MsgMgr *manager = ToolMgr::GetMsgMgr()) {
        manager->SetMsgDisplay(true);
        manager->AddMsgText(message, fileName);
    }
}

// The text comes from the filter itself, so this belongs straight after a failed Esegui, before
// the same filter runs again and its message can change.
void ShowRunError(IFilter *filter)
{
    (void)kiv::GetUserDialogs().Ask(filter->GetErrorMsg(), kiv::UserDialogs::Ok,
                                    kiv::UserDialogs::Ok, QString(), kiv::UserDialogs::Critical);
}

// Start folder for the file dialogs; empty when the filter runs without a document.
QString DocumentFolder(const FilterContext &context)
{
    return context.document ? context.document->GetDirectory() : QString();
}

// Removes the file on every way out of the scope.
class TemporaryFileGuard
{
public:
    explicit TemporaryFileGuard(QString name) : m_name(std::move(name)) {}
    ~TemporaryFileGuard()
    {
        // An empty name means that no temporary file could be named, so there is nothing to
        // delete.
        if (!m_name.isEmpty())
            TipoFile::CancellaFile(m_name);
    }
    TemporaryFileGuard(const TemporaryFileGuard &) = delete;
    TemporaryFileGuard &operator=(const TemporaryFileGuard &) = delete;

private:
    QString m_name;
};

// Gives the input document back on every way out of the scope: a book opened for the run only
// is closed and, as every closed book, kept in the recent files.
class InputDocumentGuard
{
public:
    // Accepts null, which is the case for filters that read no document; the destructor then does
    // nothing. Copying is disabled because two guards would release the same document twice.
    explicit InputDocumentGuard(KivCartella *document) : m_document(document) {}
    ~InputDocumentGuard()
    {
        if (m_document) {
            if (KivCartMgr *manager = ToolMgr::GetCartMgr())
                manager->Release(m_document, true);
        }
    }
    InputDocumentGuard(const InputDocumentGuard &) = delete;
    InputDocumentGuard &operator=(const InputDocumentGuard &) = delete;

private:
    KivCartella *m_document;
};

} // namespace

void FilterTools::RunFilter(IFilter *filter, KivDataWindow *window)
{
    if (!filter)
        return;
    const int task = filter->GetTask();
    // The range test relies on the import tasks having consecutive numbers from rows to VAT codes.
    // A new import task must lie inside this range, or it would be run as a plain command and its
    // result would not be imported.
    if (task >= IFilter::TASK_IMPORT_ROWS && task <= IFilter::TASK_IMPORT_VAT_CODES)
        ApplyFilterResult(filter, window);
    else if (task == IFilter::TASK_EXPORT_FILE)
        RunExportFilter(filter, window);
    else
        RunCommandFilter(filter, window);
}

void FilterTools::SetCursorFromWindow(FilterContext &context, KivDataWindow *window)
{
    // The document is set before the table is looked for, so a filter still gets it when the
    // current tab is not a table view.
    context.document = window ? window->GetCartella() : nullptr;
    TabDatiView *view = window ? window->currentTabDatiView() : nullptr;
    KDTabDati *table = view ? view->GetUnit() : nullptr;
    if (!table) {
        // A default AreaSelezione supplies the values that stand for no selection, so they stay
        // the same as those the views use.
        const AreaSelezione empty;
        context.tableName.clear();
        context.rowNr = -1;
        context.columnName.clear();
        context.selectionTop = empty.top;
        context.selectionBottom = empty.bottom;
        return;
    }
    context.tableName = table->GetXmlName();
    const QPair<int, int> position = view->currentPosition();
    context.rowNr = position.first;
    const TipoDefCampo column = view->currentColumnDef();
    context.columnName = column.XmlName;
    const AreaSelezione area = view->selectionArea();
    context.selectionTop = area.top;
    context.selectionBottom = area.bottom;
}

bool FilterTools::RunCommandFilter(IFilter *filter, KivDataWindow *window)
{
    FilterContext context(nullptr, QString(), -1, QString());
    SetCursorFromWindow(context, window);
    if (filter->Esegui(context))
        return true;
    ShowRunError(filter);
    return false;
}

bool FilterTools::RunExportFilter(IFilter *filter, KivDataWindow *window)
{
    FilterContext context(nullptr, QString(), -1, QString());
    SetCursorFromWindow(context, window);
    if (!filter->Esegui(context)) {
        ShowRunError(filter);
        return false;
    }
    // A result that begins with this mark is the filter's own request to stop. It is not an error,
    // so no message appears and no file dialog opens.
    if (context.outData.startsWith(QLatin1String("@Cancel")))
        return false;

    QString name = filter->GetExportFileName();
    // The proposed name falls back on the filter's description. With the name "Report" and the
    // type "csv", "Report.csv" goes to NomeFileValido.
    if (name.isEmpty())
        name = filter->GetDescrizione();
    const QString type = filter->GetExportFileType();
    name = TipoFile::NomeFileValido(name + QLatin1Char('.') + type);
    const QString fileFilter = FileTypeFilterString(FileTypeFilter(type), false);
    bool display = false;
    // The dialog receives the proposed name and leaves the chosen path in the same variable, which
    // is the path written below. Dismissing it is a normal end of the run and gives true.
    if (!kiv::GetUserDialogs().ChooseSaveAndDisplay(name, fileFilter, DocumentFolder(context),
                                                    display))
        return true;

    // Replaced whole or not at all: a failed write leaves the old file as it was.
    const QByteArray bytes = filter->Codifica(context.outData);
    QSaveFile file(name);
    bool written = file.open(QIODevice::WriteOnly);
    // A short write counts as a failure too. Cancelling before the QSaveFile goes out of scope
    // discards what was written so far.
    if (written && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        written = false;
    }
    if (written)
        written = file.commit();
    if (!written) {
        PostFileMessage(AppMsg(AppMsg::ERR_FILENONSCRIVE), name);
        return false;
    }
    if (display)
        (void)kiv::OpenLocalFile(name);
    return true;
}

bool FilterTools::ApplyFilterResult(IFilter *filter, KivDataWindow *window)
{
    FilterContext context(nullptr, QString(), -1, QString());
    SetCursorFromWindow(context, window);

    KivCartella *input = nullptr;
    if (filter->GetInputDataSource() == IFilter::INPUT_SOURCE_OPEN_FILE_DIALOG) {
        const QString fileName = kiv::GetUserDialogs().ChooseOpenFile(
            AppText(AppText::CAPTION_APRI_FILE).GetText(), DocumentFolder(context),
            filter->GetInputFileFilter());
        // No file chosen ends the run quietly, before the filter has been executed.
        if (fileName.isEmpty())
            return true;
        // This format needs an opened document, handed over in inDocument. The other formats are
        // read as bytes, up to MaxInputBytes, and reach the filter as decoded text in inData.
        if (filter->GetInputFormat() == IFilter::INPUT_FORMAT_AC2) {
            KivCartMgr *manager = ToolMgr::GetCartMgr();
            input = manager ? manager->Apri(fileName, QString(), false) : nullptr;
            context.inDocument = input;
        } else {
            QByteArray bytes;
            const kiv::InputCheck read =
                kiv::ReadBoundedFile(fileName, IFilter::MaxInputBytes, bytes);
            if (!read.IsOk()) {
                PostFileMessage(read.GetOutcome() == kiv::InputCheck::Missing
                                    ? SystemMsg(SystemMsg::ERR_FILENONTROVATO)
                                    : kiv::NotReadMessage(read),
                                fileName);
                return false;
            }
            context.inData = filter->Decodifica(&bytes);
        }
    }
    bool ran = false;
    {
        // The inner block gives the input document back as soon as the filter has run, before an
        // error dialog or the import begins. Code after the block must not use context.inDocument.
        const InputDocumentGuard inputGuard(input);
        ran = filter->Esegui(context);
    }
    if (!ran) {
        ShowRunError(filter);
        return false;
    }

    const QString temporary = TipoFile::NomeFileTemporaneo(QString());
    // Declared outside the block that writes the file, so it outlives both the writing and the
    // import that reads the file.
    const TemporaryFileGuard temporaryGuard(temporary);
    if (temporary.isEmpty()) {
        PostFileMessage(AppMsg(AppMsg::ERR_FILENONSCRIVE), TipoFile::DirTemporanea());
        return false;
    }
    {
        const QByteArray bytes = context.outData.toUtf8();
        // The QFile closes at the end of this block, before an importer opens the same path. On a
        // failed write it also closes before the guard deletes the file, which matters on systems
        // that refuse to delete an open file.
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size() || !file.flush()) {
            PostFileMessage(AppMsg(AppMsg::ERR_FILENONSCRIVE), temporary);
            return false;
        }
    }

    KivCartella *document = context.document;
    const int task = filter->GetTask();
    if (task == IFilter::TASK_IMPORT_ROWS) {
        // The table is looked up again by the XML name stored before the filter ran, so a table
        // removed meanwhile gives null instead of a dangling pointer.
        KivDataUnit *unit =
            document ? document->FindDataUnitByXmlName(context.tableName, true) : nullptr;
        const QString tableName = unit ? unit->GetDisplayName() : context.tableName;
        const int answer = kiv::GetUserDialogs().Ask(
            tr("Import rows in table %1?").arg(tableName),
            kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel,
            kiv::UserDialogs::Yes);
        auto *table = qobject_cast<KDTabDati *>(unit);
        // Going on needs the answer Yes and an unprotected table. A non-null table also proves
        // that document is not null, which the lines below rely on.
        if (answer != kiv::UserDialogs::Yes || !table || table->IsProtected())
            return true;
        DefStrutDatiExport options;
        options.csFileName = temporary;
        // The first line of the filter's output is taken as column titles, not as data.
        options.conTitoliColonne = true;
        CmdExecute_param params(document, table);
        CCmdExecute executor;
        executor.ImportaRighe(params, options);
        document->UpdateTotals();
        return true;
    }
    // The remaining import tasks need accounting logic. A document of another kind, or none, ends
    // here with nothing imported.
    auto *cont = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
    if (!cont)
        return true;
    const ResultImporter &importer = InstalledImporter();
    if (importer)
        importer(*cont, task,
                 filter->GetOutputFormat() == IFilter::OUTPUT_FORMAT_TRANSACTION_SIMPLE, temporary);
    return true;
}

// Passing an empty function switches these imports off, since ApplyFilterResult tests the importer
// before calling it. The returned function can be installed again to restore the earlier state.
FilterTools::ResultImporter FilterTools::SetResultImporter(ResultImporter importer)
{
    ResultImporter previous = std::move(InstalledImporter());
    InstalledImporter() = std::move(importer);
    return previous;
}

// Precondition: cont belongs to a document, because most cases ask that document for their target
// table. When the table is missing, the import is refused before an importer is created.
bool FilterTools::ImportResult(ContBase &cont, int task, bool simple, const QString &fileName)
{
    KivCartella *document = cont.GetDocument();
    switch (task) {
    case IFilter::TASK_IMPORT_ACCOUNTS:
    case IFilter::TASK_IMPORT_CATEGORIES: {
        const bool categories = task == IFilter::TASK_IMPORT_CATEGORIES;
        KDTabDati *table = categories ? cont.GetTabCategorie() : cont.GetTabConti();
        if (!table)
            return false;
        ImportaConti importer(&cont, fileName, false);
        // The temporary file was written with toUtf8, so every importer here must be told to read
        // UTF-8; otherwise accented letters would come out wrong.
        importer.utf8 = true;
        importer.categorie = categories;
        return importer.ImportaTxtColHeader(table);
    }
    // Simple transactions and full ones share the importer class but use different entry points.
    // The simple one has UTF-8 set on the importer as well as on its parameters.
    case IFilter::TASK_IMPORT_TRANSACTIONS: {
        if (!document->GetDataUnit(kiv::tab::Transactions))
            return false;
        ImportaMov importer(&cont, fileName, false);
        if (simple) {
            importer.utf8 = true;
            importer.parametri.utf8 = true;
            return importer.ImportaMovimentiSemplici();
        }
        importer.parametri.utf8 = true;
        return importer.ImportaMovimenti(true);
    }
    case IFilter::TASK_IMPORT_EXCHANGE_RATES: {
        if (!document->GetDataUnit(kiv::tab::ExchangeRates))
            return false;
        ImportaCambi importer(&cont, fileName, false);
        importer.utf8 = true;
        return importer.ImportaTxtColHeader();
    }
    case IFilter::TASK_IMPORT_VAT_CODES: {
        if (!document->GetDataUnit(kiv::tab::VatCodes))
            return false;
        ImportaCodIva importer(&cont, fileName, false);
        importer.utf8 = true;
        return importer.ImportaTxtColHeader();
    }
    default:
        return false;
    }
}
