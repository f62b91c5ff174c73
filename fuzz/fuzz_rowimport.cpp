// The row import reads texts that other programs wrote (bank exports, spreadsheets): any bytes,
// in each of the text forms, must import or be refused without a crash, and the table must stay
// readable afterwards. The first byte picks the form (tab, comma or list separator), whether
// the text is taken as UTF-8 (0x10), whether the folder the file stands in is named instead of
// the file (0x20), and whether the size limit is lowered to kLimiteProva bytes (0x40), so that
// the refusals of a folder and of a file too large are met as well; the rest is the file.
#include "appglobals.h"
#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "kivtestkind.h"
#include "msgmgr.h"
#include "righetestoreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The program's limit is 512 MB; a file over this one is a few bytes long.
constexpr qint64 kLimiteProva = 64;

struct Program
{
    Program()
    {
        QStandardPaths::setTestModeEnabled(true);
        static int argc = 1;
        static char name[] = "fuzz_rowimport";
        static char *argv[] = {name, nullptr};
        application = new QCoreApplication(argc, argv);
        if (!CreateAppGlobals())
            std::abort();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RigheTestoReader::Installa();
        if (!folder.isValid())
            std::abort();
        path = folder.filePath(QStringLiteral("rows.txt"));
    }

    QCoreApplication *application = nullptr;
    QTemporaryDir folder;
    QString path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Program program;
    if (size == 0)
        return 0;
    const uint8_t form = data[0];
    {
        QFile file(program.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    ToolMgr::GetMsgMgr()->ClearList(true);
    KivTestDocument doc;
    if (!doc.created)
        std::abort();
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    DefStrutDatiExport options;
    options.csFileName = (form & 0x20) != 0 ? program.folder.path() : program.path;
    options.formato = 1 + form % 3;
    options.unicode = (form & 0x10) != 0;
    {
        const DefStrutDatiExport::LimiteByteFile limit(
            (form & 0x40) != 0 ? kLimiteProva : DefStrutDatiExport::MaxByteFile());
        executor.ImportaRighe(p, options);
    }
    for (int row = 0; row < doc.mov->GetRowCount(); ++row) {
        for (int id : {KivTestKind::COL_DOC, KivTestKind::COL_AMOUNT, KivTestKind::COL_DATE,
                       KivTestKind::COL_NOTES}) {
            QString text;
            doc.mov->GetCampo(row, id, text);
        }
    }
    return 0;
}
