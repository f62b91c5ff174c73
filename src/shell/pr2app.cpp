#include "pr2app.h"

#include "appglobals.h"
#include "appmsg.h"
#include "ccmdexecute.h"
#include "contexthelp.h"
#include "dlgivach.h"
#include "dlgnuovofile.h"
#include "helppages.h"
#include "cprogrversion.h"
#include "impostazionibase.h"
#include "kiv70.h"
#include "kivanoportal.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "languagedll.h"
#include "msgmgr.h"
#include "unattendedrun.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

Pr2App *g_application = nullptr;
kiv70 *g_mainWindow = nullptr;

// One "/" at the end, whatever the path brought with it.
QString WithSlash(const QString &path)
{
    QString clean = QDir::cleanPath(path);
    while (clean.endsWith(QLatin1Char('/')) && clean.size() > 1)
        clean.chop(1);
    if (clean.endsWith(QLatin1Char('/')))
        return clean;
    return clean + QLatin1Char('/');
}

QString ProgramDirectory()
{
    return WithSlash(QCoreApplication::applicationDirPath());
}

// The program's own read-only folders (templates, help, languages, filters, plug-ins) lie
// beside the program in the build tree and in a tree copied as a whole; an installation by
// the system's rules puts the program into "bin/" and them into "share/kivano/" beside it.
QString DataDirectory(const QString &programDirectory, const QString &name)
{
    const QString beside = programDirectory + name;
    if (QFileInfo(beside).isDir())
        return WithSlash(beside);
    const QString shared = programDirectory + QLatin1String("../share/kivano/") + name;
    if (QFileInfo(shared).isDir())
        return WithSlash(shared);
    return WithSlash(beside);
}

QString Created(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

QString UserDataDirectory()
{
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                     QLatin1Char('/') + GetProgramVersionShort());
}

// The folder of the system-wide settings file of this organisation and application, then the
// organisation, application and version, each unless the path already names it.
QString SharedSettingsDirectory()
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QSettings systemWide(QSettings::IniFormat, QSettings::SystemScope, organisation, application);
    QString path = QFileInfo(systemWide.fileName()).absolutePath();
    if (!path.contains(organisation, Qt::CaseSensitive))
        path += QLatin1Char('/') + organisation;
    if (!path.endsWith(application, Qt::CaseSensitive))
        path += QLatin1Char('/') + application;
    path += QLatin1Char('/') + QCoreApplication::applicationVersion();
    return WithSlash(path);
}

// Each entry on a line of its own: a message of several lines has them joined by a blank.
void WriteToStandardError(const QStringList &entries)
{
    for (QString line : entries) {
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    }
    std::fflush(stderr);
}

} // namespace

Pr2App *GetPr2App()
{
    return g_application;
}

kiv70 *GetMainWindow()
{
    return g_mainWindow;
}

Pr2App::Pr2App()
{
    QCoreApplication::setOrganizationName(GetOrganizationName());
    QCoreApplication::setOrganizationDomain(GetOrganizationDomain());
    QCoreApplication::setApplicationName(GetProductName());
    QCoreApplication::setApplicationVersion(GetProgramVersionShort());

    // The automatic copies measure their interval from the program's start.
    (void)kiv::GetMinutesSinceStart();
    CreateAppGlobals();
    if (KivCartMgr *manager = ToolMgr::GetCartMgr()) {
        static NewFileDialogsWidgets newFileDialogs;
        manager->SetNewFileDialogs(&newFileDialogs);
        manager->SetExamplesDirectoryProvider([] { return GetDirectory(DirExamples); });
    }
    // The Swiss VAT returns ask for their parameters in the widget layer's dialogs.
    static IvaChDialoghiWidgets ivaChDialogs;
    (void)SetResocontoIvaChDialoghi(&ivaChDialogs);
    // The portal keeps its answers in the user's portal folder; it sits below this layer and
    // cannot ask for the folder itself.
    KivanoPortal::SetProgramCacheDirectory(GetDirectory(DirPortal));
    // Help pages open in the browser: the maker's site's when one is configured, else the
    // pages shipped with the program.
    kiv::HelpPages::SetFolder(GetDirectory(DirDoc) + QLatin1String("help"));
    kiv::SetHelpPortal(KivanoPortal::instance());
    // The help button of a message opens its topic like every other help request.
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->SetHelpFunction([](const QString &topic) { OpenHelpTopic(topic); });
    g_application = this;
    // No instance marker: nothing waits on one or asks whether another instance runs, and a
    // second instance is as welcome as the first.
    LoadLanguages();
}

Pr2App::~Pr2App()
{
    if (kiv::GetHelpPortal() == KivanoPortal::instance())
        kiv::SetHelpPortal(nullptr);
    DeleteAppGlobals();
    LanguageDll::DestroyInstance();
    g_mainWindow = nullptr;
    if (g_application == this)
        g_application = nullptr;
}

void Pr2App::LoadLanguages()
{
    LanguageDll *languages = LanguageDll::Instance();
    const QString folder = GetDirectory(DirLang);
    if (QFileInfo(folder).isDir())
        languages->LoadCompleteModules(folder);
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    languages->SetProgramLanguage(settings ? settings->LangProgram.name() : QLocale().name());
}

bool Pr2App::SetArguments(int &argc, char **argv)
{
    Q_UNUSED(argv)
    if (argc > 1) {
        QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty())
            arguments.removeFirst();
        m_params.SetCommandLine(arguments);
    }
    return true;
}

int Pr2App::Run()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // "nonetwork" holds for this run only. The main window writes the settings when it goes,
    // so the user's own choices are put back first, or one offline start would switch the
    // update check and the news off for good.
    const bool noNetwork = m_params.options.contains(QStringLiteral("nonetwork")) && settings;
    const bool checkForUpdate = settings && settings->CheckForProgramUpdate;
    const bool downloadNews = settings && settings->DownloadNews;
    if (noNetwork) {
        settings->CheckForProgramUpdate = false;
        settings->DownloadNews = false;
    }
    // Nothing leaves the program by itself in such a run, also when the user opens the start
    // page; only the update check the user chooses from the menu asks the site.
    const bool networkAllowed = InternetPortal::IsNetworkAllowed();
    if (m_params.options.contains(QStringLiteral("nonetwork")))
        InternetPortal::SetNetworkAllowed(false);

    QVector<KivCartella *> documentsToShow;
    if (m_params.HasCommand()) {
        m_params.openIfNeeded = true;
        m_params.processEndsAfter = m_params.exitAfter;
        CCmdExecute executor;
        {
            // A run started to end after its command has nobody to answer its questions:
            // they take their defaults and stand in the command's log.
            std::optional<kiv::UnattendedRun> unattended;
            if (m_params.exitAfter)
                unattended.emplace();
            executor.EseguiComando(m_params);
        }
        // Whoever started the program for a command reads what went wrong on the standard
        // error, in the words of the log; the answer stays alone on the standard output.
        WriteToStandardError(m_params.logEntries);
        if (m_params.exitAfter) {
            // A script that started the program for one command reads the answer from the
            // standard output, as it is: its own line ends, UTF-8.
            if (!m_params.reply.isEmpty()) {
                const QByteArray reply = m_params.reply.toUtf8();
                std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout);
                std::fflush(stdout);
            }
            InternetPortal::SetNetworkAllowed(networkAllowed);
            return m_params.errorCode;
        }
        documentsToShow = executor.GetListaDocumenti();
        // The command's own reference of a document it found but does not ask to show.
        if (m_params.document && !documentsToShow.contains(m_params.document)) {
            if (KivCartMgr *manager = ToolMgr::GetCartMgr())
                manager->Release(m_params.document, false);
            m_params.document = nullptr;
        }
    }

    auto *window = new kiv70();
    g_mainWindow = window;
    window->initMainWindow();
    window->show();

    if (settings && settings->DownloadNews && m_params.files.isEmpty())
        window->showStartPageWindow(true);

    const QString languageFolder = GetDirectory(DirLang);
    if (!QFileInfo(languageFolder).isDir()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            messages->AddMsgText(AppMsg(AppMsg::ERR_PATHLANGDLLNONTROVATO), languageFolder);
        }
    }

    for (const QString &file : std::as_const(m_params.files))
        window->open(file);
    // Each shown window holds its own reference; the command's goes back.
    for (KivCartella *document : std::as_const(documentsToShow)) {
        window->showKivCartella(document);
        if (KivCartMgr *manager = ToolMgr::GetCartMgr())
            manager->Release(document, false);
    }
    m_params.document = nullptr;

    ScheduleQuit(window);
    const int result = QApplication::exec();
    g_mainWindow = nullptr;
    InternetPortal::SetNetworkAllowed(networkAllowed);
    if (noNetwork) {
        settings->CheckForProgramUpdate = checkForUpdate;
        settings->DownloadNews = downloadNews;
    }
    delete window;
    return result;
}

void Pr2App::ScheduleQuit(kiv70 *window)
{
    bool ok = false;
    const int milliseconds = m_params.options.value(QStringLiteral("test_quit_after")).toInt(&ok);
    if (!ok || milliseconds < 0)
        return;
    QTimer::singleShot(milliseconds, window, [window]() { window->close(); });
}

QString Pr2App::GetDirectory(int index)
{
    return GetDirectoryOf(ProgramDirectory(), index);
}

QString Pr2App::GetDirectoryOf(const QString &programDirectory, int index)
{
    const QString program = WithSlash(programDirectory);
    const auto plugins = [&program](const char *kind) {
        return WithSlash(DataDirectory(program, QStringLiteral("Plugins")) + QLatin1String(kind));
    };
    switch (index) {
    case DirProgram:
        return program;
    case DirExamples:
        return DataDirectory(program, QStringLiteral("Examples"));
    case DirDoc:
        return DataDirectory(program, QStringLiteral("Doc"));
    case DirPlugins:
        return DataDirectory(program, QStringLiteral("Plugins"));
    case DirPluginsImport:
        return plugins("Import");
    case DirPluginsExport:
        return plugins("Export");
    case DirPluginsReport:
        return plugins("Report");
    case DirFilters:
        return DataDirectory(program, QStringLiteral("Filters"));
    case DirSharedFilters:
        return WithSlash(SharedSettingsDirectory() + QLatin1String("Filters"));
    case DirUserFilters:
        return WithSlash(GetDirectory(DirUserData) + QLatin1String("Filters"));
    case DirLang:
        return DataDirectory(program, QStringLiteral("Lang"));
    case DirPortal:
        return Created(WithSlash(GetDirectory(DirUserData2) + QLatin1String("Portal")));
    case DirUserData:
    case DirUserData2:
        return Created(UserDataDirectory());
    case DirSharedSettings:
    case DirSharedSettings2:
        return SharedSettingsDirectory();
    case DirTemp:
        return WithSlash(QDir::tempPath());
    case DirApplications:
        return WithSlash(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    default:
        return QString();
    }
}

bool Pr2App::IsLanguageAvailable(const QString &code)
{
    Q_UNUSED(code)
    return true;
}
