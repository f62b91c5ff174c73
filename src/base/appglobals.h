#pragma once

#include "strufindreplace.h"

#include <QString>
#include <QStringList>

class ImpostazioniBase;
class KivCartMgr;
class MsgMgr;
class QObject;
class QPrinter;
class RigheCopiate;

// The objects that exist once per process and are reached from everywhere: the program
// settings, the manager of the open documents, the message manager, the last find-and-replace
// parameters, the progress and cancel service and the store of copied rows, plus the
// remembered printer and the registered window manager.
//
// The application object calls CreateAppGlobals once from its constructor, after it has set
// the organisation and application names and the version (the settings groups depend on
// them), and DeleteAppGlobals from its destructor. The globals own the singletons; every
// accessor answers null before creation and after deletion. GUI thread only, no locks.
//
// The message manager is also installed as the one that documents and tables report to, and
// the document manager answers the message manager's questions about open documents.

// Creates the missing singletons in their order, clears the remembered printer, reads the
// settings store and connects the settings' change signal to the document manager (again on
// a second call). Always true.
bool CreateAppGlobals();
// Deletes the document manager first, then the settings, the message manager, the
// find-and-replace parameters, the progress service and the rows store.
void DeleteAppGlobals();

// A copy of the stored parameters, or a default one when none is stored.
[[nodiscard]] StruFindReplace GetGlobalFindReplace();
// Assigns p to the stored parameters, storing a new copy when none is stored.
StruFindReplace *SetGlobalFindReplace(const StruFindReplace &p);

[[nodiscard]] RigheCopiate *GetClipboardRighe();

// The main window's window manager, not owned. Its slot RifareVisualizzazione() is connected
// to the settings' change signal, so the windows redraw after a change of the settings.
// Taken as a QObject: the window manager's class lives in the widget layer.
void RegisterWindowManager(QObject *windowManager);
[[nodiscard]] QObject *GetRegisteredWindowManager();

// The printer name the next print job starts on; empty at start.
[[nodiscard]] QString GetRememberedPrinterName();
// Print side (PrintSupport), defined with the widget code: remembers the chosen printer's
// name when it is valid and named; chooses the remembered printer, else the first usable one,
// else PDF output.
void RememberPrinterName(QPrinter *printer);
void ApplyDefaultPrinter(QPrinter *printer);

// The printer choice without the print library, over what a printer and the platform's list
// offer, so that the rules can be checked without printers.
namespace kiv {
class PrinterTarget
{
public:
    virtual ~PrinterTarget() = default;
    [[nodiscard]] virtual bool IsValid() const = 0;
    [[nodiscard]] virtual QString GetPrinterName() const = 0;
    virtual void SetPrinterName(const QString &name) = 0;
    // Dots per inch across and down.
    [[nodiscard]] virtual int LogicalDpiX() const = 0;
    [[nodiscard]] virtual int LogicalDpiY() const = 0;
    virtual void SetPdfOutput() = 0;
};
void RememberPrinterName(const PrinterTarget &printer);
void ApplyDefaultPrinter(PrinterTarget &printer, const QStringList &availablePrinters);
} // namespace kiv

// Accessors of the singletons by their owner.
class ToolMgr
{
public:
    [[nodiscard]] static ImpostazioniBase *GetImpostazioni();
    [[nodiscard]] static KivCartMgr *GetCartMgr();
    [[nodiscard]] static MsgMgr *GetMsgMgr();
};
