#include "applocaleinfo.h"
#include "contdoppia.h"
#include "cprogrversion.h"
#include "crashdumpfilter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SetCrashDumpName(GetProgramShortName());
    // A crashed instance starts us again only to ask whether its dump is kept.
    if (IsCrashDumpQuestion(argc, argv)) {
        QApplication app(argc, argv);
        return RunCrashDumpQuestion(QCoreApplication::arguments());
    }
    InstallExceptionFilterOnRequest(argc, argv);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(GetOrganizationName());
    QCoreApplication::setOrganizationDomain(GetOrganizationDomain());
    QCoreApplication::setApplicationName(GetProductName());
    QCoreApplication::setApplicationVersion(GetProgramVersionShort());

    // The locale record lives exactly as long as main: the text conversions fall back
    // to their own defaults outside it.
    CreateAppLocaleInfo();
    // Document kinds whose logic this program carries; a kind without it cannot be opened.
    RegisterContDoppia();
    const int result = 0;
    DeleteAppLocaleInfo();
    return result;
}
