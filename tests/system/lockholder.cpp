// Second process for the document lock tests.
//   probe <file>  prints 1 when the file counts as locked, else 0
//   hold <file>   locks the file, probes it itself, prints "held <probe>", waits for stdin to close
//   wait          prints "waiting" and waits for stdin to close
#include "tipofile.h"

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

void WaitForStdinToClose()
{
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "wait") == 0) {
        std::printf("waiting\n");
        std::fflush(stdout);
        WaitForStdinToClose();
        return 0;
    }
    if (argc != 3)
        return 2;
    const QString name = QFile::decodeName(argv[2]);
    if (std::strcmp(argv[1], "probe") == 0) {
        std::printf("%d\n", TipoFile::IsFileBloccato(name) ? 1 : 0);
        return 0;
    }
    if (std::strcmp(argv[1], "hold") == 0) {
        TipoFile file(name);
        if (!file.Blocca()) {
            std::printf("not held\n");
            return 1;
        }
        std::printf("held %d\n", TipoFile::IsFileBloccato(name) ? 1 : 0);
        std::fflush(stdout);
        WaitForStdinToClose();
        return 0;
    }
    return 2;
}
