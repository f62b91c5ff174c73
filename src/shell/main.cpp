#include "cprogrversion.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(GetOrganizationName());
    QCoreApplication::setOrganizationDomain(GetOrganizationDomain());
    QCoreApplication::setApplicationName(GetProductName());
    QCoreApplication::setApplicationVersion(GetProgramVersionShort());
    return 0;
}
