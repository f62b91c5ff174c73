/*
 * Puts an open document, a progress bar and the program itself in reach of scripts run by a
 * QScriptEngine. Application::openDocument turns a file name into a KivCartella, keeps it in
 * m_opened and hands it out wrapped in a Document; that object then gives table names, Table
 * objects, cell texts, file info and the script's own stored settings. Lookups that fail answer
 * undefined, an empty text or an empty Table instead of raising an error. The wrappers are
 * children of the engine, and Application's destructor deletes the Document ones before it
 * releases the files they read.
 */
#include "scriptobjects.h"

#include "appglobals.h"
#include "apptext.h"
#include "contbase.h"
#include "cprogrversion.h"
#include "filetypefilter.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "scriptdoccontabase.h"
#include "strufileinfo.h"
#include "struvista.h"
#include "tiporiga.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "waittoolsuspend.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScriptEngine>
#include <QStandardPaths>

namespace ScriptObjects {

namespace {
const QString kSettingsSection = QStringLiteral("PREFERITI");
const QString kSettingsKey = QStringLiteral("SCRIPT");
} // namespace

// ---- Document -----------------------------------------------------------------------------

Document::Document(KivCartella *document, const QString &scriptId, QScriptEngine *engine)
    : QObject(engine), m_engine(engine), m_document(document), m_scriptId(scriptId),
      m_cursor(new CursorPosition(this))
{
    // The cursor is a child of this object, so QtOwnership keeps the script's garbage collector
    // from deleting it while m_cursor still points to it.
    m_cursorValue = engine->newQObject(m_cursor, QScriptEngine::QtOwnership);
}

Document::~Document() = default;

QString Document::locale() const
{
    if (!m_document)
        return QString();
    const LangModuleInfo *language = m_document->GetLanguageInfo();
    return language ? language->LocaleName() : QString();
}

QStringList Document::tableNames() const
{
    QStringList names;
    if (!m_document)
        return names;
    for (KivDataUnit *unit = m_document->NextDataUnit(nullptr); unit;
         unit = m_document->NextDataUnit(unit)) {
        // The system keys are the document's own bookkeeping, never a table a user sees.
        if (unit->GetId() == KivDataUnit::ID_SYSTEMTABLE ||
            unit->GetXmlName() == QLatin1String("Syskey"))
            continue;
        // The document's own tables keep their rows in its file; the ones the program makes
        // to show a result (journal, account card, VAT summary, reports) do not. Rows a script
        // extracted into the extract table are the script's own to read again.
        const bool extract =
            unit->GetId() == KivDataUnit::ID_EXTRACT && unit->GetExtractSourceId() > 0;
        if (!unit->IsPersistentRows() && !extract)
            continue;
        names.append(unit->GetXmlName());
    }
    return names;
}

void Document::SetCursor(const QString &tableName, int rowNr, const QString &columnName)
{
    m_cursor->SetCursor(tableName, rowNr, columnName);
}

// Call it after SetCursor, which sets the selection back to its own row: SetCursor at row 7 and
// then SetSelection(3, 9) leaves the cursor on 7 with 3 to 9 selected, while the reverse order
// leaves 7 to 7.
void Document::SetSelection(int top, int bottom)
{
    m_cursor->SetSelection(top, bottom);
}

void Document::addMessage(const QString &msg)
{
    if (MsgMgr *manager = ToolMgr::GetMsgMgr())
        manager->AddMessageText(msg, m_document);
}

void Document::clearMessages()
{
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    if (!manager)
        return;
    if (m_document)
        manager->ClearList(m_document, false);
    else
        manager->ClearList(false);
}

QScriptValue Document::info(const QString &section, const QString &id)
{
    if (!m_document)
        return m_engine->undefinedValue();
    // Built on the first call and reused after that, so later answers show the document as it was
    // then.
    if (!m_info) {
        m_info = std::make_unique<StruFileInfo>(m_document);
        m_info->SetFlag1(false);
        m_info->SetFlag2(false);
        m_info->SetFlag3(false);
        m_document->BuildFileInfo(*m_info);
    }
    const ListaRighe &rows = m_info->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.GetCampo(StruFileInfo::COL_SECTION_XML) == section &&
            row.GetCampo(StruFileInfo::COL_ID_XML) == id)
            return QScriptValue(row.GetCampo(StruFileInfo::COL_VALUE_XML));
    }
    return m_engine->undefinedValue();
}

// Gives a Table object even for an unknown name: one without data, with an empty name and no rows,
// so a script can call its methods without testing for undefined.
QScriptValue Document::table(const QString &tableName)
{
    KDTabDati *found = nullptr;
    if (m_document) {
        for (KivDataUnit *unit = m_document->NextDataUnit(nullptr); unit;
             unit = m_document->NextDataUnit(unit)) {
            if (unit->GetXmlName() == tableName && unit->IsTabDati()) {
                found = static_cast<KDTabDati *>(unit);
                break;
            }
        }
    }
    Table *object = found ? new Table(found, m_engine) : new Table(m_engine);
    return m_engine->newQObject(object, QScriptEngine::ScriptOwnership);
}

QScriptValue Document::value(const QString &tableName, const QScriptValue &rowValue,
                             const QString &colName)
{
    int rowNr = -1;
    if (!m_document || !ReadRowNumber(rowValue, rowNr))
        return m_engine->undefinedValue();
    KivDataUnit *unit = m_document->FindDataUnitByXmlName(tableName, true);
    if (!unit || !unit->IsTabDati())
        return m_engine->undefinedValue();
    auto *table = static_cast<KDTabDati *>(unit);
    // Id 0 means no column, so a search that ends with it counts as failed. The row range is left
    // to GetCellText, and an empty cell in an existing row comes back as an empty text, not as
    // undefined.
    int column = 0;
    QString text;
    if (colName.isEmpty() ||
        !table->GetStruttura().GetColonne().FindColumnByName(colName, column, true) ||
        column == 0 || !GetCellText(table, rowNr, column, text))
        return m_engine->undefinedValue();
    return QScriptValue(text);
}

QString Document::scriptReadSettings()
{
    QString text;
    if (!m_document || m_scriptId.isEmpty())
        return text;
    m_document->GetSystemKey(text, kSettingsSection, kSettingsKey, m_scriptId);
    return text;
}

void Document::scriptSaveSettings(const QString &settings)
{
    if (!m_document || m_scriptId.isEmpty())
        return;
    QString stored;
    // An unchanged text is not written, so it does not mark the document as modified. The presence
    // test matters for a first save of an empty text: it equals the empty stored text, yet the key
    // still has to be created.
    const bool present = m_document->GetSystemKey(stored, kSettingsSection, kSettingsKey, m_scriptId);
    if (present && stored == settings)
        return;
    m_document->EnsureSystemTable();
    // Stored as any other setting of the document, so that saving it keeps the text.
    if (m_document->SetSystemKey(settings, kSettingsSection, kSettingsKey, m_scriptId))
        m_document->SetModified(true);
}

// ---- ProgressBar --------------------------------------------------------------------------

ProgressBar::ProgressBar(QScriptEngine *engine) : QObject(engine) {}

// Ends what a script left open, for example when it stopped before finish(): the pause first, then
// the operations from the innermost outwards.
ProgressBar::~ProgressBar()
{
    m_pause.reset();
    while (!m_operations.empty()) {
        m_operations.back()->End();
        m_operations.pop_back();
    }
}

// Operations nest, with the last one started at the back. A maximum below 1 is raised to 1, so
// start(0) counts one step.
void ProgressBar::start(int stepsMax)
{
    m_operations.push_back(std::make_unique<WaitToolOperation>(QString(), qMax(1, stepsMax)));
}

bool ProgressBar::step(int steps)
{
    if (m_operations.empty())
        return true;
    WaitTool *tool = WaitTool::Instance();
    return tool ? tool->Step(long(steps)) : true;
}

bool ProgressBar::step()
{
    return step(1);
}

void ProgressBar::finish()
{
    if (m_operations.empty())
        return;
    m_operations.back()->End();
    m_operations.pop_back();
    // A finished inner operation counts as one step of the outer one: after start(10), start(50)
    // and finish(), the outer bar has moved by 1 of 10, and the script must not step it again for
    // the same work.
    if (!m_operations.empty()) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Step(1L);
    }
}

void ProgressBar::pause()
{
    // Pauses are not counted: a second pause() changes nothing, and one resume() ends it by
    // destroying the suspend object.
    if (!m_pause)
        m_pause = std::make_unique<WaitToolSuspend>();
}

void ProgressBar::resume()
{
    m_pause.reset();
}

// ---- Application --------------------------------------------------------------------------

Application::Application(const QString &scriptId, const QString &baseFolder, QScriptEngine *engine)
    : QObject(engine), m_engine(engine), m_scriptId(scriptId), m_baseFolder(baseFolder)
{
    m_progressBarValue = engine->newQObject(new ProgressBar(engine), QScriptEngine::QtOwnership);
}

Application::~Application()
{
    // The engine's own objects go first: a document object must never outlive the document
    // it reads, and the documents opened here may close now.
    if (QObject *engine = parent()) {
        // The list is a copy, so deleting children does not disturb the loop, and the search by
        // type also finds the DocContaBase objects made by CreateDocument.
        const QList<Document *> documents =
            engine->findChildren<Document *>(QString(), Qt::FindDirectChildrenOnly);
        for (Document *document : documents)
            delete document;
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Each gives back the reference the script took: a book the user has open stays open, one
    // only the script opened is closed and, as every closed book, kept in the recent files.
    for (KivCartella *document : qAsConst(m_opened)) {
        if (manager)
            manager->Release(document, true);
    }
}

QString Application::version() const
{
    return GetProgramVersionString();
}

QString Application::locale() const
{
    LanguageDll *languages = LanguageDll::Instance();
    const LangModuleInfo *module = languages ? languages->CurrentModule() : nullptr;
    return module ? module->LocaleName() : QLocale().name();
}

Document *Application::CreateDocument(KivCartella *document)
{
    if (document && qobject_cast<ContBase *>(document->GetAction()))
        return new DocContaBase(document, m_scriptId, m_engine);
    return new Document(document, m_scriptId, m_engine);
}

void Application::addMessage(const QString &msg)
{
    if (MsgMgr *manager = ToolMgr::GetMsgMgr())
        manager->AddMessageText(msg, nullptr);
}

void Application::clearMessages()
{
    if (MsgMgr *manager = ToolMgr::GetMsgMgr())
        manager->ClearList(false);
}

QScriptValue Application::openDocument(const QString &fileName, const QString &pw,
                                       const QString &title)
{
    QString name = fileName;
    // An empty name or one with wildcards asks the user; *.abc becomes the dialog filter *.abc
    // (*.abc).
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        const QString filter =
            name.isEmpty() ? FileTypeFilterString(FileTypeFilter(1), true)
                           : name + QStringLiteral(" (") + name + QLatin1Char(')');
        const QString caption = title.isEmpty() ? AppText(AppText::CAPTION_APRI_FILE).GetText() : title;
        const QString folder =
            m_baseFolder.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                : m_baseFolder;
        // Lives to the end of this block, so the wait display is suspended just while the dialog
        // is open.
        WaitToolSuspend pause;
        name = kiv::GetUserDialogs().ChooseOpenFile(caption, folder, filter);
        if (name.isEmpty())
            return m_engine->undefinedValue();
    }
    // The key is the name as passed or chosen, not the full path. A repeated call with it takes
    // the document from here, without the manager or the password, but still wraps it in a new
    // Document.
    KivCartella *document = m_opened.value(name, nullptr);
    if (!document) {
        QString path = name;
        // Relative names count from the base folder: with /data/books, a/b.abc becomes
        // /data/books/a/b.abc. Without a base folder the call fails rather than use the process's
        // current folder.
        if (QFileInfo(path).isRelative()) {
            if (m_baseFolder.isEmpty())
                return m_engine->undefinedValue();
            path = QDir(m_baseFolder).filePath(path);
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        if (!manager)
            return m_engine->undefinedValue();
        // A document already open is taken as it is; the password is used only when Apri has to
        // open the file.
        document = manager->FindByFileName(path, false);
        if (!document)
            document = manager->Apri(path, pw, false);
        if (!document)
            return m_engine->undefinedValue();
        m_opened.insert(name, document);
    }
    // The script engine may collect the wrapper once the script no longer uses it, while the
    // document stays in m_opened until Application is destroyed.
    return m_engine->newQObject(CreateDocument(document), QScriptEngine::ScriptOwnership);
}

QScriptValue Application::openDocument(const QString &fileName, const QString &pw)
{
    return openDocument(fileName, pw, QString());
}

QScriptValue Application::openDocument(const QString &fileName)
{
    return openDocument(fileName, QString(), QString());
}

} // namespace ScriptObjects
