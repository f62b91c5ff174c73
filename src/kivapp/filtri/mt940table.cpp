/*
 * Reads an MT940 text through an importer built without a document and hands back rows of seven
 * trimmed columns.
 */
#include "scriptdataconvertionfunctions.h"

#include "importamov.h"
#include "listacontcampo.h"

namespace ScriptObjects {

bool LeggiMt940(const QString &data, ListaContCampo &rows)
{
    rows = ListaContCampo();
    // No document: the statement's own columns, nothing posted anywhere.
    ImportaMov importer(nullptr, QString(), false);
    ListaContCampo statement;
    if (!importer.LeggiRigheMt940(data, statement, true))
        return false;
    // Row 0 is left out, so four rows read give three; with only row 0 the answer is true and the
    // table empty.
    for (int i = 1; i < statement.GetCount(); ++i) {
        const ContCampo &read = statement.At(i);
        ContCampo row;
        for (int column = 1; column <= 7; ++column)
            row.SetString(column, read[column].trimmed());
        rows.Append(row);
    }
    return true;
}

} // namespace ScriptObjects
