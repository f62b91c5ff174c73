/*
 * Builds, compares and prints the value that says which part of a table to print; members a
 * constructor does not name keep the defaults set in the header.
 */
#include "vistastampa.h"

#include <QDebug>

VistaStampa::VistaStampa(const StruVista &columns) : Colonne(columns), TuttaTabella(true) {}

VistaStampa::VistaStampa(const StruVista &columns, int firstRow, int lastRow)
    : Colonne(columns), PrimaRiga(firstRow), UltimaRiga(lastRow)
{
}

VistaStampa::VistaStampa(const StruVista &columns, int firstRow, int lastRow, int firstColumn,
                         int lastColumn)
    : Colonne(columns), PrimaRiga(firstRow), UltimaRiga(lastRow), PrimaColonna(firstColumn),
      UltimaColonna(lastColumn)
{
}

bool VistaStampa::operator==(const VistaStampa &other) const
{
    // The flag counts too: rows 0 to INT_MAX given by hand leave it false, so they differ from the
    // whole-table form.
    return Colonne == other.Colonne && PrimaRiga == other.PrimaRiga &&
           UltimaRiga == other.UltimaRiga && PrimaColonna == other.PrimaColonna &&
           UltimaColonna == other.UltimaColonna && TuttaTabella == other.TuttaTabella;
}

QDebug operator<<(QDebug debug, const VistaStampa &part)
{
    // Puts the caller's spacing settings back on return; nospace() below would otherwise stay in
    // force for them.
    QDebugStateSaver saver(debug);
    debug.nospace() << "VistaStampa(rows " << part.PrimaRiga << ".." << part.UltimaRiga
                    << ", columns " << part.PrimaColonna << ".." << part.UltimaColonna
                    << (part.TuttaTabella ? ", whole table" : "") << ", " << part.Colonne.GetCount()
                    << " columns)";
    return debug;
}
