// Child process of the save-kill test: generates a book and saves it, and is killed by the
// test at a random moment of the save.
//   saveas <target> <seed> <rows>            saves the book as target
//   autocopy <document> <copy> <seed> <rows> the book, bound to document and modified long
//                                            enough ago, gets its automatic copy from the
//                                            document manager's timer, over its previous copy
// Prints "saving" just before the save starts, then "saved <microseconds>" or "failed".
// Also the other writer of the writing-lock test:
//   hold <target> <seed> <rows>              saves the book as target and keeps it open for
//                                            writing (prints "held"); each line "save" read
//                                            saves it again, the property 44 set to "save <n>"
//                                            (prints "saved" or "failed"); ends when its
//                                            input closes
#include "appglobals.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "librogenerato.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kProprieta = 44;

// The book becomes an open document of the manager, modified two minutes ago with copies
// due every minute, and the manager's timer runs once.
bool CopiaAutomatica(KivCartella *documento, const QString &nome, const QString &copia,
                     qint64 &durata)
{
    if (!CreateAppGlobals())
        return false;
    ImpostazioniBase *impostazioni = GetImpostazioniBase();
    impostazioni->SaveAutomatically = true;
    impostazioni->SaveInterval = 1;
    const QDateTime inizio = QDateTime::currentDateTime().addSecs(3600);
    kiv::ScopedFixedClock orologio(inizio);
    bool ok = documento->GetFile().SetNomeFile(nome);
    documento->SetAutoCopyName(copia);
    documento->SetModified(true);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ok = ok && manager->Aggiungi(documento);
    kiv::ScopedFixedClock dopo(inizio.addSecs(2 * 60));
    std::printf("saving\n");
    std::fflush(stdout);
    QElapsedTimer tempo;
    tempo.start();
    (void)manager->SalvaAutomatico();
    durata = tempo.nsecsElapsed() / 1000;
    // The timer reports nothing; a failed copy posts its message.
    ok =
        ok && ToolMgr::GetMsgMgr()->GetMessageCount() == 0 && documento->GetAutoCopyName() == copia;
    // Closing the document deletes its automatic copy; the copy outlives this process as it
    // outlives a program that is still running.
    documento->SetAutoCopyName(QString());
    DeleteAppGlobals();
    return ok;
}

// The book held for writing by this process while its input is open, saved on each "save".
int Tieni(const QString &nome, quint32 seme, int righe)
{
    auto libro = librogenerato::Genera(seme, righe);
    libro->GetProperties().SetString(kProprieta, QStringLiteral("save 0"));
    if (!FileCartella::SaveAs(*libro, nome, false, false) ||
        !libro->GetFile().IsBloccatoScrittura()) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    char riga[64];
    for (int volta = 1; std::fgets(riga, sizeof riga, stdin) != nullptr; ++volta) {
        if (std::strcmp(riga, "save\n") != 0)
            return 2;
        libro->GetProperties().SetString(kProprieta, QStringLiteral("save %1").arg(volta));
        libro->SetModified(true);
        const bool salvato = FileCartella::Save(*libro) && libro->GetFile().IsBloccatoScrittura();
        std::printf(salvato ? "saved\n" : "failed\n");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "hold") == 0) {
        return Tieni(QFile::decodeName(argv[2]), QByteArray(argv[3]).toUInt(),
                     QByteArray(argv[4]).toInt());
    }
    const bool autocopy = argc == 6 && std::strcmp(argv[1], "autocopy") == 0;
    if (!autocopy && !(argc == 5 && std::strcmp(argv[1], "saveas") == 0))
        return 2;
    const int primo = autocopy ? 4 : 3;
    const quint32 seme = static_cast<quint32>(QByteArray(argv[primo]).toUInt());
    const int righe = QByteArray(argv[primo + 1]).toInt();
    auto libro = librogenerato::Genera(seme, righe);
    bool ok = false;
    qint64 durata = 0;
    if (autocopy) {
        // The manager owns the document from here on.
        ok = CopiaAutomatica(libro.release(), QFile::decodeName(argv[2]),
                             QFile::decodeName(argv[3]), durata);
    } else {
        std::printf("saving\n");
        std::fflush(stdout);
        QElapsedTimer tempo;
        tempo.start();
        ok = FileCartella::SaveAs(*libro, QFile::decodeName(argv[2]), false, false);
        durata = tempo.nsecsElapsed() / 1000;
    }
    if (!ok) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("saved %lld\n", static_cast<long long>(durata));
    return 0;
}
