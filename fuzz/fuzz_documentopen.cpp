// Document files come from disks, mail and old backups: any bytes, whatever format their
// header claims (the current one, 3.00, 4.00, or none for a version-2 file), must open or be
// refused without a crash, and a document that opens must close again. One program for every
// format: the open picks the reader by the header, so each corpus starts it on its own format.
#include "appglobals.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "conversionefilevecchi.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A conversion asks for the new file's parameters: the run takes them as proposed.
class TakeProposedParameters final : public KivCartMgr::NewFileDialogs
{
public:
    bool ChooseNewFile(const ListaContCampo &, QString &, IdApplicazione &, QLocale &) override
    {
        return false;
    }
    bool EditNewFileParams(ParametriNuovoFile &, bool) override { return true; }
};

struct Program
{
    Program()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        static int argc = 1;
        static char name[] = "fuzz_documentopen";
        static char *argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
        if (!CreateAppGlobals())
            std::abort();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
        RegisterKivRubrica();
        RegisterContProsp1();
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        ConversioneFileVecchi::Installa(*manager);
        manager->SetNewFileDialogs(&dialogs);
        if (!folder.isValid())
            std::abort();
        path = folder.filePath(QStringLiteral("input.ac2"));
    }

    QCoreApplication *application = nullptr;
    TakeProposedParameters dialogs;
    QTemporaryDir folder;
    QString path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Program program;
    {
        QFile file(program.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ToolMgr::GetMsgMgr()->ClearList(true);
    KivCartella *document =
        manager->ApriFile(program.path, QString(), false, false, false, false, false);
    if (document) {
        manager->Chiudi(document, false);
    }
    // A refused open must not leave a half-read document behind.
    if (!manager->GetDocuments().isEmpty())
        std::abort();
    return 0;
}
