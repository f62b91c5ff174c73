// Child process of the save-kill test: generates a book and saves it, and is killed by the
// test at a random moment of the save.
//   saveas <target> <seed> <rows>            saves the book as target
//   autocopy <document> <copy> <seed> <rows> writes the automatic copy of the book, bound to
//                                            document, over its previous copy
// Prints "saving" just before the save starts, then "saved <microseconds>" or "failed".
#include "filecartella.h"
#include "kivcartella.h"
#include "librogenerato.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool autocopy = argc == 6 && std::strcmp(argv[1], "autocopy") == 0;
    if (!autocopy && !(argc == 5 && std::strcmp(argv[1], "saveas") == 0))
        return 2;
    const int primo = autocopy ? 4 : 3;
    const quint32 seme = static_cast<quint32>(QByteArray(argv[primo]).toUInt());
    const int righe = QByteArray(argv[primo + 1]).toInt();
    auto libro = librogenerato::Genera(seme, righe);
    bool ok = false;
    QElapsedTimer tempo;
    std::printf("saving\n");
    std::fflush(stdout);
    tempo.start();
    if (autocopy) {
        ok = libro->GetFile().SetNomeFile(QFile::decodeName(argv[2]));
        libro->SetAutoCopyName(QFile::decodeName(argv[3]));
        ok = ok && FileCartella::SaveAutoCopy(*libro);
    } else {
        ok = FileCartella::SaveAs(*libro, QFile::decodeName(argv[2]), false, false);
    }
    if (!ok) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("saved %lld\n", static_cast<long long>(tempo.nsecsElapsed() / 1000));
    // Closing the document deletes its automatic copy; the copy outlives this process as it
    // outlives a program that is still running.
    libro->SetAutoCopyName(QString());
    return 0;
}
