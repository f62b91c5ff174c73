// A shared test program of two tests, as kiv_add_tests generates it, for tst_kivtestrunner to
// drive from the outside: tst_first prints the application name Qt sees and its arguments,
// tst_second fails with 3.
#include "kivtestrunner.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int FirstMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(QCoreApplication::applicationName()));
    std::printf("%s\n", qPrintable(QCoreApplication::arguments().mid(1).join(QLatin1Char(' '))));
    return 0;
}

int SecondMain(int, char **)
{
    return 3;
}

} // namespace

int main(int argc, char **argv)
{
    return kivtest::RunTestProgram(argc, argv,
                                   {{"tst_first", &FirstMain}, {"tst_second", &SecondMain}});
}
