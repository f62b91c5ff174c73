// Bank statements are files from outside: any bytes given to the ISO 20022 (camt) or the MT940
// reader must be read or refused without a crash, as a filter reads them, and a file told for
// a statement must go into a new cash book or be refused as the open of a statement file does
// it: checked whole first, so that a damaged statement and one without entries are refused
// with their own messages. KIV_FUZZ_MT940 picks the MT940 reader, else the camt one.
#include "appglobals.h"
#include "contcassa.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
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

struct Program
{
    Program()
    {
        QStandardPaths::setTestModeEnabled(true);
        static int argc = 1;
        static char name[] = "fuzz_statement";
        static char *argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
        if (!CreateAppGlobals())
            std::abort();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
        if (!folder.isValid())
            std::abort();
        path = folder.filePath(QStringLiteral("statement.txt"));
    }

    QCoreApplication *application = nullptr;
    QTemporaryDir folder;
    QString path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Program program;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    {
        QFile file(program.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    ToolMgr::GetMsgMgr()->ClearList(true);
    ImportaMov reader(nullptr, program.path, false);
    ListaContCampo rows;
#ifdef KIV_FUZZ_MT940
    (void)reader.LeggiRigheMt940(QString::fromLatin1(bytes), rows, true);
#else
    (void)reader.LeggiRigheIso20022(rows, true);
#endif
    // A file the open does not tell for a statement is no book to make.
    if (kiv::RiconosciEstratto(program.path) == kiv::FormatoEstratto::Nessuno)
        return 0;
    ToolMgr::GetMsgMgr()->ClearList(true);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ParametriNuovoFile params(IdApplicazione(110, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *book = manager->CreaKivCartella(params, false);
    if (!book)
        std::abort();
    (void)ImportaEstrattoInCassa(book, program.path);
    manager->Release(book, false);
    return 0;
}
