#include "accountingreportengine.h"
#include "addonsupdater.h"
#include "appicons.h"
#include "applocaleinfo.h"
#include "appsystem.h"
#include "cambibasewindow.h"
#include "cassabasewindow.h"
#include "cmdexecute_param.h"
#include "comserver.h"
#include "contabasewindow.h"
#include "dlgimportamov.h"
#include "importamov.h"
#include "comserveroptions.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "conversionefilevecchi.h"
#include "cprogrversion.h"
#include "crashdumpfilter.h"
#include "doppiabasestampa2jccreator.h"
#include "doppiabasewindow.h"
#include "esportatoriarchivia.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivanoportal.h"
#include "kivdatawindow.h"
#include "kivclock.h"
#include "kivrubrica.h"
#include "kivtablemodel.h"
#include "pr2app.h"
#include "prospbasewindow.h"
#include "rubrbasewindow.h"
#include "filterlibrary.h"
#include "scriptobjectfactorydefault.h"
#include "scriptobjects.h"
#include "scriptui.h"
#include "reportsemplicecreator.h"
#include "righetestoreader.h"
#include "shortcutkeys.h"
#include "storicocambi.h"
#include "widgetuserdialogs.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    SetCrashDumpName(GetProgramShortName());
    // A crashed instance starts us again only to ask whether its dump is kept.
    if (IsCrashDumpQuestion(argc, argv)) {
        QApplication app(argc, argv);
        kiv::WidgetUserDialogs dialogs;
        kiv::SetUserDialogs(&dialogs);
        const int result = RunCrashDumpQuestion(QCoreApplication::arguments());
        kiv::SetUserDialogs(nullptr);
        return result;
    }

    // The automation options come first, as the automation entry would see them. There is no
    // class registry here, so the registration options end the process at once.
    const ComServerOptions com = ComServerOptions::Parse(argc, argv);
    if (com.EndsProcess()) {
        std::fprintf(stderr, "%s\n", qPrintable(com.UnavailableText()));
        return ComServerOptions::UnavailableExitCode;
    }

    InstallExceptionFilterOnRequest(argc, argv);

    // A run for one command that ends the process shows no window: started by a scheduler
    // without any display, it must not fail for the lack of one.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (CmdExecute_param::EndsAfterCommand(arguments) &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    int result = 0;
    {
        QApplication app(argc, argv);
        kiv::WidgetUserDialogs dialogs;
        kiv::SetUserDialogs(&dialogs);
        // The locale record lives exactly as long as main: the text conversions fall back
        // to their own defaults outside it.
        CreateAppLocaleInfo();
        {
            Pr2App application;
            // Document kinds whose logic this program carries; a kind without it cannot be
            // opened.
            RegisterContDoppia();
            RegisterContCassa();
            // A bank statement file opens as a new cash book.
            InstallaImportatoreEstratti();
            RegisterStoricoCambi();
            RegisterKivRubrica();
            RegisterContProsp1();
            RegisterAppSystem();
            // Each kind opens in its own window; the kinds' classes come before the accounting
            // window, which takes any accounting logic.
            RubrBaseWindow::Register();
            CambiBaseWindow::Register();
            DoppiaBaseWindow::Register();
            CassaBaseWindow::Register();
            ProspBaseWindow::Register();
            ContaBaseWindow::Register();
            // The logic layers name keys and icons through the shell's own tables.
            ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
            KivTableModel::SetIconLoader(
                [](const QString &name) { return LoadAppIcon(name.toLatin1().constData()); });
            // The accounting windows' report command runs the report engine.
            InstallAccountingReportEngine();
            // The archive writes a double entry's balance sheets by groups.
            InstallBilancioGruppiArchivio();
            // Files of the program's old versions open converted.
            ConversioneFileVecchi::Installa();
            // The "import" command and the tables' row import read their texts through it.
            RigheTestoReader::Installa();
            // The "export" command and the documents' export write through the export driver.
            EsportatoriArchivia::Installa();
            // The archive prints a cash book's enhanced statement through its creator.
            kiv::InstallEnhancedStatementArchive();
            // The importers ask their options through the dialogs of the widget layer.
            InstallImportOptionsDialogs();
            // Scripts see the application and its documents; rows a script extracts are
            // shown in the window of their document.
            ScriptObjects::UiObjectFactory scriptObjects;
            kiv::SetScriptObjectFactory(&scriptObjects);
            // The script filters live in the program's, the shared and the user's folders; the
            // user's are brought up to date from the maker's portal.
            FilterFolders filterFolders;
            filterFolders.directory = [](int index) { return Pr2App::GetDirectory(index); };
            filterFolders.createUpdater = []() -> AddOnsUpdaterBase * {
                return new AddOnsUpdater(KivanoPortal::addOnsListUrl());
            };
            // Without a site the update button stays off: there is nothing to ask.
            filterFolders.updaterAvailable = [] { return KivanoPortal::HasSite(); };
            kiv::SetFilterFolders(filterFolders);
            ScriptObjects::SetShowExtractHook([](KivCartella *document, KDTabDati *extract) {
                kiv70 *window = GetMainWindow();
                KDWindowMangager *manager = window ? window->GetWindowManager() : nullptr;
                if (KivDataWindow *shown = manager ? manager->windowOfDocument(document) : nullptr)
                    shown->ShowKivDataUnit(extract, -1, 0);
            });
            // Closing the main window asks every document first; the program ends only when
            // the window really went, through lastWindowClosed below.
            QApplication::setQuitOnLastWindowClosed(false);
            // A process started for automation ignores its command line.
            if (!com.IsServer())
                application.SetArguments(argc, argv);
            {
                ComServer server;
                QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app,
                                 &QCoreApplication::quit);
                result = application.Run();
            }
            ScriptObjects::SetShowExtractHook(nullptr);
            kiv::SetFilterFolders(FilterFolders());
            kiv::SetScriptObjectFactory(nullptr);
        }
        DeleteAppLocaleInfo();
        kiv::SetUserDialogs(nullptr);
    }
    return result;
}
