#include "applocaleinfo.h"
#include "cprogrversion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(GetOrganizationName());
    QCoreApplication::setOrganizationDomain(GetOrganizationDomain());
    QCoreApplication::setApplicationName(GetProductName());
    QCoreApplication::setApplicationVersion(GetProgramVersionShort());

    // The locale record lives exactly as long as main: the text conversions fall back
    // to their own defaults outside it.
    CreateAppLocaleInfo();
    const int result = 0;
    DeleteAppLocaleInfo();
    return result;
}
