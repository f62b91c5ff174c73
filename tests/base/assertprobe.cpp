// Second process of tst_kivassert: reads the text of column 1010 of row <index> of a list of two
// rows through ListaRighe::At and prints it, so that the test can watch an index past the end
// from the outside (an assertion ends this process).
#include "listarighe.h"
#include "tiporiga.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool ok = false;
    const int index = arguments.value(1).toInt(&ok);
    if (!ok)
        return 2;
    ListaRighe rows;
    for (const char *text : {"first", "second"}) {
        TipoRiga row;
        row.SetCampo(1010, QString::fromLatin1(text));
        rows.AppendRiga(row, true);
    }
    std::printf("[%s]\n", qPrintable(rows.At(index).GetCampo(1010)));
    return 0;
}
