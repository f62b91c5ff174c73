#include "ccmdexecute.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "cmdexecutehooks.h"
#include "cstringw.h"
#include "documentexporter.h"
#include "engineids.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "languagedll.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parseflagletter.h"
#include "strufileinfo.h"
#include "strutabella.h"
#include "struvista.h"
#include "systemmsg.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QChar Tab = QLatin1Char('\t');

// The column a command names: by XML name (exact) or by its name in the document's language
// (case ignored); -1 when the table has none.
int FindColumn(const KDTabDati &table, const QString &name, bool useXmlNames)
{
    int id = -1;
    const StruVista &columns = table.GetStruttura().GetColonne();
    const bool found = useXmlNames ? columns.FindColumnByXmlName(name, id, true)
                                   : columns.FindColumnByName(name, id, false);
    return found ? id : -1;
}

// A format name the export does not know: the error says which ones it knows, so that a
// script's author need not look them up.
void RefuseExportFormat(CmdExecute_param &p, const QString &format)
{
    p.SetErrore(2, format);
    p.errorText += QLatin1String(". ") +
                   QCoreApplication::translate("CCmdExecute", "Valid formats: %1")
                       .arg(kiv::NomiFormatiExport().join(QLatin1String(", ")));
}

QString ColumnName(const TipoDefCampo &column, bool useXmlNames)
{
    return useXmlNames ? column.XmlName : column.Name;
}

// The stored text of a cell as a script reads it: the exchange form of its type, or with the
// letter A of cmd_op the form the document's language shows.
QString ReplyValue(const KDTabDati &table, const TipoDefCampo &column, int row, bool display)
{
    QString stored;
    table.GetCampo(row - 1, column.Number, stored);
    if (!display)
        return column.DatoCampo.ToXmlValue(stored);
    const int type = column.DatoCampo.Datatype;
    if (!stored.isEmpty() && (type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount)) {
        // A script reads the number as a person would write it: no trailing decimal zeros.
        CStringW number(stored);
        number.ImportoTogliDecimaliZero(0);
        number.SetDecimalPoint();
        return std::move(number);
    }
    const KivCartella *document = table.GetDocument();
    return column.DatoCampo.EditText(stored, document ? document->GetLanguageInfo() : nullptr);
}

// A run started for a command that changes the book waits this long for another writer (a
// window, another run) to let go of it before it gives up.
constexpr int kAttesaScritturaMs = 5000;

bool ChangesTheBook(const QString &cmd)
{
    return cmd == QLatin1String("import") || cmd == QLatin1String("deletelines") ||
           cmd == QLatin1String("file_save");
}

// The first message posted after lastId whose id is one of ids: its full text (place, extra
// text and text) or only its text; empty when there is none.
QString RefusalSince(qulonglong lastId, const QStringList &ids, bool fullText)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return QString();
    for (qulonglong id : messages->GetMessageIds()) {
        if (id <= lastId)
            continue;
        const MsgMgrMessage message = messages->GetMessage(id);
        if (ids.contains(message.msgId))
            return fullText ? message.GetFullText(false, false) : message.text;
    }
    return QString();
}

// The entries of the command's log: its error, then each message's text as the log writes it.
QStringList LogEntries(const CmdExecute_param &p)
{
    QStringList entries;
    if (!p.errorText.isEmpty())
        entries << p.errorText;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        for (qulonglong id : messages->GetMessageIds())
            entries << messages->GetMessage(id).GetFullText(false, false);
    }
    return entries;
}

bool HasLetterA(const CmdExecute_param &p)
{
    bool display = false;
    kiv::ParseFlagLetter(p.cmd_op, QLatin1Char('A'), display);
    return display;
}

} // namespace

CCmdExecute::CCmdExecute() = default;

CCmdExecute::~CCmdExecute() = default;

void CCmdExecute::EseguiComando(CmdExecute_param &p)
{
    m_documents.clear();
    if (p.cmd == QLatin1String("get_lasterror")) {
        p.reply = QString::number(m_last.errorCode) + QLatin1Char('\t') + m_last.errorText +
                  QLatin1Char('\t') + m_last.text + QLatin1Char('\t');
        p.handled = true;
        return;
    }
    if (p.cmd == QLatin1String("set_language"))
        LanguageDll::Instance()->SetProgramLanguage(p.cmd_p1);

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const bool collect = p.commandLineMode && messages;
    bool logModeBefore = false;
    if (collect) {
        logModeBefore = messages->IsLogMode();
        messages->ClearList(nullptr, true);
        messages->SetLogMode(true);
    }

    if (!p.cmd_file.isEmpty())
        DocumentStep(p);

    // The document's kind sees every command that names its document before it runs.
    if (p.document) {
        if (KivAction *action = p.document->GetAction())
            action->HandleCommand(p);
    }

    if (p.document && !p.cmd_table.isEmpty()) {
        p.table = p.useXmlNames ? p.document->FindDataUnitByXmlName(p.cmd_table, true)
                                : p.document->FindDataUnitByName(p.cmd_table, false);
        if (!p.table) {
            p.handled = true;
            p.SetErrore(6, p.cmd_table);
        }
    }

    if (p.document && !p.handled)
        RunDocumentCommands(p);

    if (p.commandLineMode)
        p.logEntries = LogEntries(p);
    if (!p.log_file.isEmpty())
        WriteLog(p);

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (p.document) {
        const bool fileClose = p.cmd == QLatin1String("file_close");
        if (fileClose || (p.openIfNeeded && p.exitAfter)) {
            // A released document may be gone: it must never reach the main window.
            m_documents.removeAll(p.document);
            if (p.processEndsAfter && !fileClose && p.document->GetRefCount() == 1)
                p.document->LeaveRowsToProcessEnd();
            if (manager)
                manager->Release(p.document, false);
            p.document = nullptr;
            p.table = nullptr;
            if (fileClose)
                p.handled = true;
        }
    }

    if (collect)
        messages->SetLogMode(logModeBefore);
    m_last = p;
}

void CCmdExecute::DocumentStep(CmdExecute_param &p)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager) {
        p.SetErrore(5, p.cmd_file);
        return;
    }
    const bool fileOpen = p.cmd == QLatin1String("file_open");
    if (KivCartella *found = manager->FindByFileName(p.cmd_file, false)) {
        p.document = found;
        if (p.cmd_p1 != QLatin1String("noshow"))
            m_documents.append(found);
        return;
    }
    if (!fileOpen) {
        if (KivCartella *found = manager->FindByFileName(p.cmd_file, true)) {
            p.document = found;
            return;
        }
    }
    if (fileOpen || p.openIfNeeded) {
        const qulonglong lastMessage = CmdExecute_param::LastMessageId();
        const bool writer = p.commandLineMode && ChangesTheBook(p.cmd);
        const int wait = manager->SetAttesaScrittura(writer ? kAttesaScritturaMs : 0);
        p.document = manager->Apri(p.cmd_file, p.cmd_pw, !p.commandLineMode);
        manager->SetAttesaScrittura(wait);
        if (fileOpen)
            p.handled = true;
        if (!p.document) {
            // A file that is there but cannot be opened was not "not found": the message that
            // refused it (a damaged statement, a locked file) tells the caller why.
            if (QFileInfo::exists(p.cmd_file))
                p.SetErrore(CmdExecute_param::ErrFileRefused, p.cmd_file,
                            CmdExecute_param::MessageTextSince(lastMessage));
            else
                p.SetErrore(5, p.cmd_file);
            return;
        }
        // The book stayed with another writer: changing this copy would lose one of the two
        // saves, so nothing is done and the run says why.
        if (writer && p.document->IsReadOnly()) {
            manager->Release(p.document, false);
            p.document = nullptr;
            p.SetErrore(CmdExecute_param::ErrFileLocked, p.cmd_file);
            return;
        }
        if (!p.exitAfter) {
            m_documents.append(p.document);
        }
        return;
    }
    p.SetErrore(5, p.cmd_file);
}

void CCmdExecute::RunDocumentCommands(CmdExecute_param &p)
{
    KivCartella *document = p.document;
    if (p.cmd == QLatin1String("calc_simple")) {
        p.handled = true;
        if (KivAction *action = document->GetAction())
            action->Recalculate();
    } else if (p.cmd == QLatin1String("calc_all")) {
        p.handled = true;
        if (KivAction *action = document->GetAction())
            action->RecheckAll();
    } else if (p.cmd == QLatin1String("file_show")) {
        p.handled = true;
        if (!m_documents.contains(document))
            m_documents.append(document);
    } else if (p.cmd == QLatin1String("file_save")) {
        p.handled = true;
        if (!FileCartella::SaveAs(*document, document->GetFileName(), true, true))
            p.SetErrore(CmdExecute_param::ErrWriteFailed, document->GetFileName());
    } else if (p.cmd == QLatin1String("file_saveas")) {
        p.handled = true;
        if (p.cmd_p1.isEmpty())
            p.SetErrore(4, p.cmd_p1);
        else if (!FileCartella::SaveAs(*document, p.cmd_p1, true, true))
            p.SetErrore(CmdExecute_param::ErrWriteFailed, p.cmd_p1);
    } else if (p.cmd == QLatin1String("fileinfo")) {
        p.handled = true;
        StruFileInfo info(document);
        bool option = info.GetFlag1();
        kiv::ParseFlagLetter(p.cmd_op, QLatin1Char('A'), option);
        info.SetFlag1(option);
        document->BuildFileInfo(info);
    }
    if (p.handled)
        return;

    if (p.cmd == QLatin1String("get_cell") || p.cmd == QLatin1String("get_line") ||
        p.cmd == QLatin1String("get_tableinfo")) {
        // The reading commands answer only for a table of rows. Without any table there is
        // no answer, and the script learns so instead of reading an empty reply as a value.
        if (KDTabDati *table = p.GetTabDati()) {
            p.handled = true;
            ReadingCommand(p, table);
        } else if (!p.table) {
            p.handled = true;
            p.SetErrore(6, p.cmd_table);
        }
        return;
    }
    if (p.cmd == QLatin1String("import")) {
        p.handled = true;
        ImportCommand(p);
    } else if (p.cmd == QLatin1String("deletelines")) {
        p.handled = true;
        DeleteLinesCommand(p);
    } else if (p.cmd == QLatin1String("export")) {
        p.handled = true;
        if (p.table)
            ExportTable(p);
        else
            ExportDocument(p);
    }
}

void CCmdExecute::ReadingCommand(CmdExecute_param &p, KDTabDati *table)
{
    const StruVista &columns = table->GetStruttura().GetColonne();
    if (p.cmd == QLatin1String("get_tableinfo")) {
        p.reply = QLatin1String("LineCount") + Tab + QString::number(table->GetRowCount()) + CrLf +
                  QLatin1String("FieldCount") + Tab + QString::number(columns.GetCount()) + CrLf +
                  QLatin1String("TableNameXml") + Tab + table->GetXmlName() + CrLf +
                  QLatin1String("TableName") + Tab + table->GetName() + CrLf +
                  QLatin1String("TableHeader") + Tab + table->GetDisplayName() + CrLf;
        return;
    }
    const int row = p.TrovaRiga();
    if (row < 0)
        return;
    const bool display = HasLetterA(p);
    if (p.cmd == QLatin1String("get_cell")) {
        const int id = FindColumn(*table, p.cmd_column, p.useXmlNames);
        if (id < 0) {
            p.SetErrore(7, p.cmd_column);
            return;
        }
        const TipoDefCampo column = columns.GetDefCampoById(id);
        p.reply = row == 0 ? column.Header1 : ReplyValue(*table, column, row, display);
        return;
    }
    // get_line: every column of the table, not only those of a view.
    QString reply = QLatin1String("LineNum") + Tab + QString::number(row) + CrLf;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &column = columns.At(i);
        reply += ColumnName(column, p.useXmlNames) + Tab +
                 (row == 0 ? column.Header1 : ReplyValue(*table, column, row, display)) + CrLf;
    }
    p.reply = reply;
}

KDTabDati *CCmdExecute::ChangeableTable(CmdExecute_param &p)
{
    if (!p.table) {
        p.SetErrore(6, p.cmd_table);
        return nullptr;
    }
    KDTabDati *table = p.GetTabDati();
    // Rows of a protected table, of a table that is not saved with the document or of the
    // file information cannot be added or deleted by a script.
    const bool refused = !table || table->IsProtected() ||
                         table->GetId() == KivDataUnit::ID_SYSTEMTABLE ||
                         table->GetId() == kiv::tab::FileInfo ||
                         (p.cmd == QLatin1String("import") && !table->IsPersistent());
    if (refused) {
        p.SetErrore(CmdExecute_param::ErrTableProtected, p.table->GetName());
        return nullptr;
    }
    return table;
}

void CCmdExecute::ImportCommand(CmdExecute_param &p)
{
    if (!ChangeableTable(p))
        return;
    kiv::RowTextReader *reader = kiv::GetRowTextReader();
    if (!reader) {
        p.SetErrore(CmdExecute_param::ErrNotAvailable, p.cmd);
        return;
    }
    reader->ImportaComando(*this, p);
    SaveIfRunOnce(p);
}

void CCmdExecute::DeleteLinesCommand(CmdExecute_param &p)
{
    KDTabDati *table = ChangeableTable(p);
    if (!table)
        return;
    const int first = p.cmd_p1.trimmed().toInt() - 1;
    const int count = p.cmd_p2.trimmed().toInt();
    const int rowCount = table->GetRowCount();
    if (first >= 0 && first < rowCount) {
        const int last = qMin(count > 0 ? first + count - 1 : first, rowCount - 1);
        if (table->HasRigheProtette(first, last)) {
            // The document reports the refusal too; the error makes it reach the exit code.
            p.document->DeleteRows(table, first, count, p.withUndo);
            p.SetErrore(CmdExecute_param::ErrRowsProtected);
            return;
        }
        p.document->DeleteRows(table, first, count, p.withUndo);
    }
    SaveIfRunOnce(p);
}

void CCmdExecute::SaveIfRunOnce(CmdExecute_param &p)
{
    // Rows left out of an import do not undo the ones that went in: those are saved.
    const bool partial = p.errorCode == CmdExecute_param::ErrRowsRefused;
    if (!p.openIfNeeded || !p.exitAfter || (p.errorCode != 0 && !partial))
        return;
    const QString fileName = p.document->GetFileName();
    if (!FileCartella::SaveAs(*p.document, fileName, true, true))
        p.SetErrore(CmdExecute_param::ErrWriteFailed, fileName);
}

void CCmdExecute::ExportDocument(CmdExecute_param &p)
{
    KivAction *action = p.document->GetAction();
    kiv::DocumentExporterFactory *factory = kiv::GetDocumentExporterFactory();
    if (!action || !factory) {
        p.SetErrore(CmdExecute_param::ErrNotAvailable, p.cmd);
        return;
    }
    const QString format = factory->GetNomeFormato(p);
    if (kiv::TipoFormatoDaNome(format) == 0) {
        RefuseExportFormat(p, format);
        return;
    }
    // An export that refused its arguments has recorded why.
    if (!action->ExportWithParams(p) && p.errorCode == 0)
        p.SetErrore(CmdExecute_param::ErrWriteFailed, p.cmd_p1);
}

void CCmdExecute::ExportTable(CmdExecute_param &p)
{
    const int format = kiv::TipoFormatoDaNome(p.cmd_p2);
    KDTabDati *table = p.GetTabDati();
    if (!table) {
        p.SetErrore(CmdExecute_param::ErrNotAvailable, p.cmd);
        return;
    }
    if (format == 0) {
        RefuseExportFormat(p, p.cmd_p2);
        return;
    }
    kiv::TableExporterFactory *factory = kiv::GetTableExporterFactory();
    std::unique_ptr<kiv::DocumentExporter> exporter =
        factory ? factory->CreaExporterTabella(table, format) : nullptr;
    if (!exporter) {
        p.SetErrore(CmdExecute_param::ErrNotAvailable, p.cmd);
        return;
    }
    exporter->LeggiParametriComando(p);
    // Through a temporary file: an export that fails leaves the old file as it was.
    if (!kiv::WriteDocumentExport(*exporter))
        p.SetErrore(CmdExecute_param::ErrWriteFailed, exporter->GetNomeFile());
}

void CCmdExecute::ImportaRighe(CmdExecute_param &p, DefStrutDatiExport &options)
{
    KDTabDati *table = p.GetTabDati();
    KivCartella *document = p.document ? p.document : (table ? table->GetDocument() : nullptr);
    if (!table || !document)
        return;
    kiv::RowTextReader *reader = kiv::GetRowTextReader();
    if (!reader) {
        p.SetErrore(CmdExecute_param::ErrNotAvailable, QStringLiteral("import"));
        return;
    }
    bool ok = false;
    int position = p.cmd_p2.trimmed().toInt(&ok) - 1;
    if (!ok || position < 0 || position > table->GetRowCount())
        position = table->GetRowCount();

    ListaRighe rows;
    bool rowHook = false;
    QString fileName;
    int refused = 0;
    const qulonglong lastMessage = CmdExecute_param::LastMessageId();
    switch (reader->LeggiRighe(table, options, rows, rowHook, fileName, refused)) {
    case kiv::RowTextReader::Lettura::Letta:
        break;
    case kiv::RowTextReader::Lettura::NonLetta:
        p.SetErrore(5, fileName);
        return;
    case kiv::RowTextReader::Lettura::Rifiutata:
        // A file refused before it was read is said as its message says it (a folder, too
        // large); a text of another table stays "Invalid file format".
        p.SetErrore(CmdExecute_param::ErrFileRefused, fileName,
                    RefusalSince(lastMessage,
                                 {SystemMsg(SystemMsg::ERR_CARTELLA).GetMsgId(),
                                  SystemMsg(SystemMsg::ERR_NONFILEREGOLARE).GetMsgId(),
                                  SystemMsg(SystemMsg::ERR_FILETROPPOGRANDE).GetMsgId()},
                                 true));
        return;
    }
    // The rows that could be read go in; the ones left out are named in the messages, and the
    // error makes a command's exit code say that the file was not imported whole, with the
    // reason of the first row left out (no number, or a sign the column does not take).
    if (refused > 0)
        p.SetErrore(CmdExecute_param::ErrRowsRefused, fileName,
                    RefusalSince(lastMessage,
                                 {AppMsg(AppMsg::ERR_VALNUMERICO).GetMsgId(),
                                  AppMsg(AppMsg::ERR_SENZANEGATIVI).GetMsgId()},
                                 false));
    if (rows.GetCount() == 0)
        return;
    // The document completes the rows before they go in: each row enters the table, its
    // postings and the undo step once, already complete, and a row the document would not let
    // be replaced cannot stay half completed.
    if (rowHook) {
        if (KivAction *action = document->GetAction())
            action->NotifyRowsChanged(table->GetId(), rows);
    }
    document->InsertRows(table, position, rows, p.withUndo, AppText(AppText::UNDO_RIGHEIMPORTA));
}

void CCmdExecute::WriteLog(const CmdExecute_param &p)
{
    QString log;
    if (!p.errorText.isEmpty())
        log = p.errorText + CrLf;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        log += messages->GetMessagesText();
    QFile file(p.log_file);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(log.toUtf8());
}
