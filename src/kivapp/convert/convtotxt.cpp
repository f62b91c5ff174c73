#include "convtotxt.h"

#include "contcampo.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "listacontcampo.h"
#include "strutabella.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QTextStream>

#include <climits>

namespace {

StruVista ColumnsToWrite(const KDTabDati &table, const ConvToTxt_Parametri &params)
{
    StruVista view = params.colonne;
    if (view.GetCount() == 0) {
        const StruTabella &structure = table.GetStruttura();
        structure.GetView(structure.GetCurrentView(), view);
        if (view.GetCount() == 0)
            view = structure.GetColonne();
    }
    StruVista columns;
    for (int i = 0; i < view.GetCount(); ++i) {
        const TipoDefCampo &column = view.At(i);
        if (!params.soloColonneVisibili || column.Visible)
            columns.InsertColumn(column);
    }
    return columns;
}

} // namespace

void ConvToTxt(const KDTabDati &table, const ConvToTxt_Parametri &params, int formato,
               QTextStream &out)
{
    const StruVista all = ColumnsToWrite(table, params);
    int firstColumn = 0;
    int lastColumn = all.GetCount() - 1;
    int firstRow = 0;
    int lastRow = table.GetRowCount() - 1;
    if (params.conArea) {
        firstColumn = qMax(firstColumn, params.primaColonna);
        lastColumn = qMin(lastColumn, params.ultimaColonna);
        firstRow = qMax(firstRow, params.primaRiga);
        lastRow = qMin(lastRow, params.ultimaRiga);
    }

    ListaContCampo lines;
    if (params.titoliColonne) {
        ContCampo header;
        for (int i = firstColumn; i <= lastColumn; ++i)
            header.SetString(i - firstColumn + 1, all.At(i).XmlName);
        lines.Append(header);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        ContCampo line;
        for (int i = firstColumn; i <= lastColumn; ++i) {
            const TipoDefCampo &column = all.At(i);
            QString stored;
            table.GetCampo(row, column.Number, stored);
            line.SetString(i - firstColumn + 1, formato == 1
                                                    ? column.DatoCampo.ToXmlValue(stored)
                                                    : column.DatoCampo.EditText(stored));
        }
        lines.Append(line);
    }
    QString text;
    lines.ToText(text, DefStrutDatiExport::SeparatoreDaFormato(formato), true);
    if (!params.esportaComeDati)
        out << table.GetXmlName() << "\r\n";
    out << text;
}
