#include "appglobals.h"

#include "gruppiapplicazioni.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "righecopiate.h"
#include "waittool.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#include <memory>

namespace {

// The singletons, in the order they are created. The settings and the message manager are
// also published through the accessors of the lower libraries, which do not own them.
struct Globals
{
    // A process that returns from main with documents still open ends here, after main's
    // own objects: the same order as DeleteAppGlobals, documents before the services they
    // report to while they close.
    ~Globals() { Release(); }
    void Release();

    std::unique_ptr<ImpostazioniBase> settings;
    std::unique_ptr<KivCartMgr> documents;
    std::unique_ptr<MsgMgr> messages;
    std::unique_ptr<StruFindReplace> findReplace;
    std::unique_ptr<WaitTool> waitTool;
    std::unique_ptr<RigheCopiate> rows;
};

Globals &G()
{
    // Function statics are destroyed in the reverse order of their construction. The stores
    // a closing document still reaches (the published message manager, the list of live
    // documents) are made before the globals, so they are still there when ~Globals closes
    // the documents left open.
    static const bool storesFirst = [] {
        static_cast<void>(kiv::GetDocumentMsgMgr());
        static_cast<void>(kiv::GetDocumentRegistryInfo());
        return true;
    }();
    Q_UNUSED(storesFirst);
    static Globals globals;
    return globals;
}

void Globals::Release()
{
    // Documents first: closing them still reaches the settings (recent files) and the
    // message manager (their messages are cleared).
    documents.reset();
    SetImpostazioniBase(nullptr);
    settings.reset();
    kiv::SetDocumentMsgMgr(nullptr);
    messages.reset();
    findReplace.reset();
    waitTool.reset();
    rows.reset();
}

QString &RememberedPrinter()
{
    static QString name;
    return name;
}

QPointer<QObject> &WindowManager()
{
    static QPointer<QObject> manager;
    return manager;
}

} // namespace

bool CreateAppGlobals()
{
    Globals &g = G();
    if (!g.settings) {
        g.settings = std::make_unique<ImpostazioniBase>();
        SetImpostazioniBase(g.settings.get());
    }
    if (!g.documents)
        g.documents = std::make_unique<KivCartMgr>();
    if (!g.messages) {
        g.messages = std::make_unique<MsgMgr>();
        kiv::SetDocumentMsgMgr(g.messages.get());
    }
    if (!g.findReplace)
        g.findReplace = std::make_unique<StruFindReplace>();
    if (!g.waitTool) {
        g.waitTool = std::make_unique<WaitTool>();
        // The service draws nothing: the busy cursor of a running operation is the
        // application's, where there is one to show it (a tool without windows has none).
        const auto showsCursors = [] {
            return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
        };
        g.waitTool->SetCursorFunctions(
            [showsCursors] {
                if (showsCursors())
                    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            },
            [showsCursors] {
                if (showsCursors())
                    QGuiApplication::restoreOverrideCursor();
            });
    }
    if (!g.rows)
        g.rows = std::make_unique<RigheCopiate>();
    RememberedPrinter().clear();
    // Window titles of unnamed documents name their kind from the catalogue.
    kiv::SetFileTypeDescription([](const IdApplicazione &kind, LangModuleInfo *language) {
        return GruppiApplicazioni::DescrizioneApplicazione(kind, language);
    });
    g.settings->Leggi();
    QObject::connect(g.settings.get(), &ImpostazioniBase::ImpostazioniChanged, g.documents.get(),
                     &KivCartMgr::UpdateImpostazioniBaseChange);
    return true;
}

void DeleteAppGlobals()
{
    G().Release();
}

StruFindReplace GetGlobalFindReplace()
{
    const Globals &g = G();
    return g.findReplace ? *g.findReplace : StruFindReplace();
}

StruFindReplace *SetGlobalFindReplace(const StruFindReplace &p)
{
    Globals &g = G();
    if (g.findReplace)
        *g.findReplace = p;
    else
        g.findReplace = std::make_unique<StruFindReplace>(p);
    return g.findReplace.get();
}

RigheCopiate *GetClipboardRighe()
{
    return G().rows.get();
}

void RegisterWindowManager(QObject *windowManager)
{
    WindowManager() = windowManager;
    if (windowManager && G().settings) {
        QObject::connect(G().settings.get(), SIGNAL(ImpostazioniChanged()), windowManager,
                         SLOT(RifareVisualizzazione()));
    }
}

QObject *GetRegisteredWindowManager()
{
    return WindowManager().data();
}

QString GetRememberedPrinterName()
{
    return RememberedPrinter();
}

namespace kiv {

void RememberPrinterName(const PrinterTarget &printer)
{
    if (!printer.IsValid())
        return;
    const QString name = printer.GetPrinterName();
    if (!name.isEmpty())
        RememberedPrinter() = name;
}

void ApplyDefaultPrinter(PrinterTarget &printer, const QStringList &availablePrinters)
{
    const QString remembered = RememberedPrinter();
    if (!remembered.isEmpty()) {
        for (const QString &name : availablePrinters) {
            if (name == remembered)
                printer.SetPrinterName(remembered);
        }
    }
    if (!printer.IsValid()) {
        for (const QString &name : availablePrinters) {
            printer.SetPrinterName(name);
            if (printer.IsValid())
                break;
        }
    }
    if (!printer.IsValid() || printer.LogicalDpiX() == 0 || printer.LogicalDpiY() == 0)
        printer.SetPdfOutput();
}

} // namespace kiv

ImpostazioniBase *ToolMgr::GetImpostazioni()
{
    return G().settings.get();
}

KivCartMgr *ToolMgr::GetCartMgr()
{
    return G().documents.get();
}

MsgMgr *ToolMgr::GetMsgMgr()
{
    return G().messages.get();
}
