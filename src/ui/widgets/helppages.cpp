/*
 * Finds the help page for a topic and shows it. OpenTopic asks TopicFile, which looks the topic up
 * through PageOfTopic and turns the page name into an existing file through PageFile; an empty
 * string passes a failure on, and the index page takes over where a topic leads nowhere. The
 * folder is worked out and the map read again at each lookup, so changed settings or map lines
 * count at once. The state kept between calls is the folder from SetFolder and the installed page
 * shower.
 */
#include "helppages.h"

#include "appglobals.h"
#include "appicons.h"
#include "dlghelpviewer.h"
#include "impostazionibase.h"
#include "langmoduleinfo.h"
#include "languagedll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

#include <utility>

namespace {

QString g_folder;

// A function-local static is built on first use, so a shower can be installed whatever the order
// in which other static objects are initialised.
kiv::HelpPages::PageShower &InstalledPageShower()
{
    static kiv::HelpPages::PageShower shower;
    return shower;
}

bool ShowPageFile(const QString &file)
{
    if (file.isEmpty())
        return false;
    if (const kiv::HelpPages::PageShower &shower = InstalledPageShower())
        return shower(file);
    return DlgHelpViewer::ShowPageOver(file) != nullptr;
}

QString WithSlash(const QString &path)
{
    // An empty path stays empty, because callers test for it; with a slash added it would become
    // the root folder.
    if (path.isEmpty())
        return path;
    const QString clean = QDir::cleanPath(path);
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

// A page name is a file of the language folder: anything that reaches out of it (a path, a
// drive, "..") is no page, whoever edited the map.
bool IsPlainPageName(const QString &page)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plain.match(page).hasMatch() && !page.contains(QLatin1String(".."));
}

} // namespace

namespace kiv {

void HelpPages::SetFolder(const QString &folder)
{
    g_folder = WithSlash(folder);
}

QString HelpPages::Folder()
{
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    const QString configured = settings ? settings->WebSiteAddress.trimmed() : QString();
    // A web address is no folder, so the one from SetFolder serves instead. A local folder may be
    // written as a path or as a file URL, which is turned into a path.
    if (!configured.isEmpty() && !IsWebSiteAddress(configured)) {
        const QUrl url(configured);
        return WithSlash(url.isLocalFile() ? url.toLocalFile() : configured);
    }
    return g_folder;
}

QVector<HelpPages::Entry> HelpPages::Entries()
{
    QVector<Entry> entries;
    const QString folder = Folder();
    if (folder.isEmpty())
        return entries;
    QFile file(folder + QLatin1String(MapFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    while (!stream.atEnd()) {
        QString line = stream.readLine();
        const int comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0)
            line.truncate(comment);
        const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        // Also drops blank lines and those with only a comment; a page name with a blank in it
        // makes three parts and loses its line.
        if (parts.size() != 2)
            continue;
        entries.append({parts[0].toLower(), parts[1]});
    }
    return entries;
}

QString HelpPages::PageOfTopic(const QString &topic)
{
    const QString wanted = topic.trimmed().toLower();
    if (wanted.isEmpty())
        return QString();
    QString page;
    int prefixLength = -1;
    for (const Entry &entry : Entries()) {
        if (entry.first == wanted)
            return entry.second;
        if (!entry.first.endsWith(QLatin1Char('*')))
            continue;
        const QString prefix = entry.first.left(entry.first.size() - 1);
        // For "kind::table" the line "kind::*" (6 characters) beats "kind*" (4) in either order;
        // of equal prefixes the first stays. Starting at -1 lets a bare "*", whose prefix has
        // length 0, match as a last resort.
        if (wanted.startsWith(prefix) && prefix.size() > prefixLength) {
            prefixLength = prefix.size();
            page = entry.second;
        }
    }
    return page;
}

QString HelpPages::PageFile(const QString &page, const QString &language)
{
    const QString folder = Folder();
    if (folder.isEmpty() || !IsPlainPageName(page))
        return QString();
    const QString code = language.left(2).toLower();
    for (const QString &candidate : {code, QStringLiteral("en")}) {
        if (candidate.isEmpty())
            continue;
        const QString path = folder + candidate + QLatin1Char('/') + page;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString HelpPages::ProgramLanguage()
{
    if (const LanguageDll *languages = LanguageDll::ExistingInstance()) {
        if (const LangModuleInfo *module = languages->CurrentModule()) {
            const QString code = module->LocaleName().left(2).toLower();
            // The "C" locale names no language and falls through to "en".
            if (!code.isEmpty() && code != QLatin1String("c"))
                return code;
        }
    }
    return QStringLiteral("en");
}

QString HelpPages::TopicFile(const QString &topic)
{
    const QString language = ProgramLanguage();
    const QString page = PageOfTopic(topic);
    const QString file = page.isEmpty() ? QString() : PageFile(page, language);
    return file.isEmpty() ? PageFile(QLatin1String(IndexPage), language) : file;
}

bool HelpPages::OpenTopic(const QString &topic)
{
    return ShowPageFile(TopicFile(topic));
}

bool HelpPages::OpenIndex()
{
    return ShowPageFile(PageFile(QLatin1String(IndexPage), ProgramLanguage()));
}

HelpPages::PageShower HelpPages::SetPageShower(PageShower shower)
{
    // The old shower is handed back so that the caller can reinstall it later.
    return std::exchange(InstalledPageShower(), std::move(shower));
}

} // namespace kiv
