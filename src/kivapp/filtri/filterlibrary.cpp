#include "filterlibrary.h"

#include "appglobals.h"
#include "appmsg.h"
#include "boundedinput.h"
#include "contcampo.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "scriptfilter.h"
#include "tipofile.h"
#include "xmlserialiser.h"

#include <QCollator>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// The enabled-filter list of the program settings.
constexpr int kEnabledList = 3;

FilterFolders &InstalledFolders()
{
    static FilterFolders folders;
    return folders;
}

QString UserFilterFolder()
{
    return kiv::GetFilterFolder(FilterLibrary::UserFolder);
}

bool MakeUserFolder()
{
    const QString folder = UserFilterFolder();
    return !folder.isEmpty() && QDir().mkpath(folder);
}

// A script list comes with documents from others: a document type with an internal subset
// could declare entities that expand without end, so such a text is not read at all.
bool HasDeclarations(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.tokenType() == QXmlStreamReader::DTD) {
            return reader.text().contains(QLatin1Char('['))
                   || !reader.entityDeclarations().isEmpty()
                   || !reader.notationDeclarations().isEmpty();
        }
        if (reader.tokenType() == QXmlStreamReader::StartElement)
            return false;
    }
    return false;
}

// The text as a script string literal: only printable ASCII stays as it is, so no quote, line
// break or line separator of a stored path can end the literal.
QString ScriptStringLiteral(const QString &text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"' || u == '\\' || u < 0x20 || u > 0x7e)
            literal += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    literal += QLatin1Char('"');
    return literal;
}

// Stands for a stored script whose file is missing, so that the entry stays visible and its run
// reports the file. The stored description is only ever shown: it is no line of the script,
// where a line break or a header line in it would become code or change what the filter is.
class MissingScriptFilter : public ScriptFilter
{
public:
    MissingScriptFilter(const QString &scriptText, const QString &description)
        : ScriptFilter(scriptText, QString()), m_description(description)
    {
        // Shown on one line, as a description read from a script's header is.
        for (QChar &c : m_description) {
            const ushort u = c.unicode();
            if (u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029 || u == 0x85 || u == 0x0b
                || u == 0x0c)
                c = QLatin1Char(' ');
        }
    }
    QString GetDescrizione() override { return m_description; }

private:
    QString m_description;
};

} // namespace

AddOnsUpdaterBase::~AddOnsUpdaterBase() = default;

namespace kiv {
FilterFolders SetFilterFolders(FilterFolders folders)
{
    FilterFolders previous = std::move(InstalledFolders());
    InstalledFolders() = std::move(folders);
    return previous;
}

bool IsAddOnsUpdaterAvailable()
{
    const FilterFolders &folders = InstalledFolders();
    if (!folders.createUpdater)
        return false;
    return !folders.updaterAvailable || folders.updaterAvailable();
}

QString GetFilterFolder(int index)
{
    const FilterFolders &folders = InstalledFolders();
    if (!folders.directory)
        return QString();
    QString folder = folders.directory(index);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace kiv

FilterLibrary::~FilterLibrary()
{
    Clear();
}

void FilterLibrary::Clear()
{
    qDeleteAll(m_filters);
    m_filters.clear();
}

ScriptFilter *FilterLibrary::FindById(const QString &id) const
{
    for (ScriptFilter *filter : m_filters) {
        if (filter->GetId() == id)
            return filter;
    }
    return nullptr;
}

QList<ScriptFilter *> FilterLibrary::GetFilters(int task) const
{
    if (task == 0)
        return m_filters;
    QList<ScriptFilter *> filters;
    for (ScriptFilter *filter : m_filters) {
        if (filter->GetTask() == task)
            filters.append(filter);
    }
    return filters;
}

QString FilterLibrary::FilterFileName(const QString &id)
{
    QString name = id;
    name.remove(QLatin1Char('\\'));
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1String(".."));
    return name + QLatin1String(".js");
}

bool FilterLibrary::InstallFilter(const QString &id, const QByteArray &bytes)
{
    const QString name = FilterFileName(id);
    // An id of nothing but separators and dots would give a hidden ".js" that no list shows.
    if (name == QLatin1String(".js") || name.contains(QChar(0)))
        return false;
    if (!MakeUserFolder())
        return false;
    const QString path = UserFilterFolder() + name;
    // Ids that differ only in separators or dots share a file name: a filter of another id
    // stays where it is rather than being replaced without a word.
    if (QFile::exists(path)) {
        const QString present = ScriptFilter(path).GetId();
        if (!present.isEmpty() && present != id)
            return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool FilterLibrary::UninstallFilter(const QString &id)
{
    if (id.isEmpty())
        return false;
    const QString folder = UserFilterFolder();
    if (folder.isEmpty())
        return false;
    for (const QString &path : ListScriptFiles(folder)) {
        if (!QFile::exists(path))
            continue;
        ScriptFilter filter(path);
        if (filter.GetId() != id)
            continue;
        // A filter whose file stays is still installed: it stays enabled as it was.
        if (!QFile::remove(path))
            return false;
        SetFilterEnabled(id, false);
        return true;
    }
    return false;
}

void FilterLibrary::SetFilterEnabled(const QString &id, bool on)
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings || id.isEmpty())
        return;
    if (on)
        settings->AddFileToList(kEnabledList, id);
    else
        settings->RemoveFileFromList(kEnabledList, id);
}

bool FilterLibrary::IsFilterEnabled(const QString &id)
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    return settings && !id.isEmpty() && settings->GetFileList(kEnabledList).contains(id);
}

AddOnsUpdaterBase *FilterLibrary::CreateAddOnsUpdater()
{
    MakeUserFolder();
    const FilterFolders &folders = InstalledFolders();
    AddOnsUpdaterBase *updater =
        kiv::IsAddOnsUpdaterAvailable() ? folders.createUpdater() : nullptr;
    if (updater)
        updater->setDirectory(QDir(UserFilterFolder()));
    return updater;
}

bool FilterLibrary::CompareByDescription(ScriptFilter *a, ScriptFilter *b)
{
    if (!a)
        return b != nullptr;
    if (!b)
        return false;
    const QCollator collator;
    return collator.compare(a->GetDescrizione(), b->GetDescrizione()) < 0;
}

QStringList FilterLibrary::ListScriptFiles(const QString &folder)
{
    QStringList paths;
    if (folder.isEmpty())
        return paths;
    ContCampo list;
    TipoFile::TrovaFile(folder, QStringLiteral("*.js"), list, true);
    const int count = list.GetMaxColonna();
    for (int i = 1; i <= count; ++i) {
        const QString path = list[i];
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

SystemFilterLibrary::SystemFilterLibrary()
{
    Load();
}

void SystemFilterLibrary::Load()
{
    Clear();
    // The ids listed so far: FindById would read every filter's header again for each file.
    QSet<QString> ids;
    for (int index : {ProgramFolder, SharedFolder, UserFolder}) {
        const QString folder = kiv::GetFilterFolder(index);
        for (const QString &path : ListScriptFiles(folder)) {
            if (!QFile::exists(path))
                continue;
            auto *filter = new ScriptFilter(path);
            const QString id = filter->GetId();
            if ((index == ProgramFolder && id.isEmpty()) || ids.contains(id)) {
                delete filter;
            } else {
                ids.insert(id);
                Append(filter);
            }
        }
    }
}

CartFilterLibrary::CartFilterLibrary(KivCartella *document) : m_document(document)
{
    Load();
}

QString CartFilterLibrary::PlaceholderScript(const QString &path)
{
    AppMsg message(AppMsg::ERR_CMDFILENONTROVATO);
    message.AddArg(path);
    return QStringLiteral("// @task = app.command\n")
           + QStringLiteral("// @inputdatasource = none\n")
           + QStringLiteral("function exec( string) {return ")
           + ScriptStringLiteral(QStringLiteral("@Error:") + message.GetText())
           + QStringLiteral(";}\n");
}

void CartFilterLibrary::Load()
{
    Clear();
    m_enabled.clear();
    if (!m_document)
        return;
    QString stored;
    m_document->GetSystemKey(stored, QStringLiteral("CARTELLA"), QStringLiteral("SCRIPTS"),
                             QString());
    if (stored.isEmpty())
        return;
    const QString text = QString::fromUtf8(stored.toLatin1());
    if (HasDeclarations(text))
        return;
    // A list of a few paths: beyond this, or nested deeper than the readers' bound, the DOM
    // would exhaust memory or recurse past the stack.
    constexpr qint64 maxCharacters = 16 * 1024 * 1024;
    const kiv::InputCheck check = kiv::CheckXml(text, maxCharacters);
    if (!check.IsOk()) {
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        if (messages && check.GetOutcome() != kiv::InputCheck::NotWellFormed)
            messages->AddMsgText(kiv::NotReadMessage(check), QStringLiteral("CARTELLA SCRIPTS"));
        return;
    }
    QDomDocument xml(QStringLiteral("scripts"));
    if (!xml.setContent(text))
        return;
    const QDomElement root = xml.documentElement();
    if (root.tagName() != QLatin1String("scripts"))
        return;
    for (QDomElement script = root.firstChildElement(QStringLiteral("script")); !script.isNull();
         script = script.nextSiblingElement(QStringLiteral("script"))) {
        QString relative;
        QString description;
        bool enabled = false;
        XmlSerialiser::XmlToString(script, QStringLiteral("path"), relative);
        XmlSerialiser::XmlToString(script, QStringLiteral("description"), description);
        XmlSerialiser::XmlToBool(script, QStringLiteral("enabled"), enabled);
        const QString path = m_document->AggiungiPathCartella(relative);
        ScriptFilter *filter = nullptr;
        if (QFileInfo(path).isFile()) {
            filter = new ScriptFilter(path);
        } else {
            filter = new MissingScriptFilter(PlaceholderScript(path), description);
            filter->SetFilePath(path);
        }
        Append(filter);
        m_enabled.insert(filter, enabled);
    }
}

void CartFilterLibrary::Save()
{
    if (!m_document)
        return;
    QDomDocument xml(QStringLiteral("scripts"));
    QDomElement root = xml.createElement(QStringLiteral("scripts"));
    xml.appendChild(root);
    for (ScriptFilter *filter : GetAll()) {
        QDomElement script = xml.createElement(QStringLiteral("script"));
        root.appendChild(script);
        XmlSerialiser::StringToXml(QStringLiteral("description"), filter->GetDescrizione(), script);
        XmlSerialiser::StringToXml(QStringLiteral("path"),
                                   m_document->RimuoviPathCartella(filter->GetFilePath()), script);
        XmlSerialiser::BoolToXml(QStringLiteral("enabled"), m_enabled.value(filter, false), script);
    }
    const QByteArray bytes = XmlSerialiser::WriteDoc(xml);
    m_document->SetSystemKey(QString::fromLatin1(bytes), QStringLiteral("CARTELLA"),
                             QStringLiteral("SCRIPTS"), QString());
    m_document->SetModified(true);
}

void CartFilterLibrary::Reload()
{
    Clear();
    Load();
}

ScriptFilter *CartFilterLibrary::FindByPath(const QString &path) const
{
    for (ScriptFilter *filter : GetAll()) {
        if (filter->GetFilePath() == path)
            return filter;
    }
    return nullptr;
}

ScriptFilter *CartFilterLibrary::AddFilter(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto *filter = new ScriptFilter(path);
    Append(filter);
    m_enabled.insert(filter, true);
    return filter;
}

bool CartFilterLibrary::RemoveFilter(const QString &path)
{
    ScriptFilter *filter = FindByPath(path);
    if (!filter)
        return false;
    Take(filter);
    m_enabled.remove(filter);
    delete filter;
    return true;
}

void CartFilterLibrary::SetEnabled(const QString &path, bool on)
{
    if (ScriptFilter *filter = FindByPath(path))
        m_enabled.insert(filter, on);
}

bool CartFilterLibrary::IsEnabled(const QString &path) const
{
    ScriptFilter *filter = FindByPath(path);
    return filter && m_enabled.value(filter, false);
}
