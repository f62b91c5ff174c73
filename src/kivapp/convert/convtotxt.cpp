#include "convtotxt.h"

#include "contcampo.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "listacontcampo.h"
#include "strutabella.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QTextStream>

namespace {

StruVista ColonneSenza(const StruVista &columns, bool hidden, bool excluded, int first, int last)
{
    StruVista kept;
    kept.Number = columns.Number;
    for (int i = qMax(first, 0); i <= last && i < columns.GetCount(); ++i) {
        const TipoDefCampo &column = columns.At(i);
        if ((hidden && !column.Visible) || (excluded && column.ExcludeFromPrint))
            continue;
        kept.InsertColumn(column);
    }
    return kept;
}

} // namespace

ConvToTxt::ConvToTxt(const ConvertTo_Parametri &options, int formato)
    : ConvertTabellaTo(options), m_formato(formato)
{
}

ConvToTxt::~ConvToTxt() = default;

StruVista ConvToTxt::Colonne(const KDTabDati &table, int viewId)
{
    StruVista view = m_colonne;
    if (view.GetCount() == 0)
        table.GetStruttura().GetView(viewId, view);
    const int count = view.GetCount();
    if (m_opzioni.soloSelezione && m_opzioni.selezioneColonne) {
        // The view gives a block's positions among its shown columns; the columns excluded
        // from print are dropped only inside the block, so the positions keep naming the
        // selected columns.
        const StruVista shown = ColonneSenza(view, true, false, 0, count - 1);
        return ColonneSenza(shown, false, true, m_opzioni.primaColonna, m_opzioni.ultimaColonna);
    }
    if (m_opzioni.soloColonneVisibili || m_opzioni.selezioneColonne)
        return ColonneSenza(view, true, true, 0, count - 1);
    return view;
}

bool ConvToTxt::ScriviTabella(QTextStream &out, KDTabDati *table, int viewId)
{
    if (!table)
        return false;
    const StruVista columns = Colonne(*table, viewId);
    // The block's columns were cut out above: every position of the list is written.
    if (!m_opzioni.soloSelezione) {
        m_opzioni.primaRiga = 0;
        m_opzioni.ultimaRiga = table->GetRowCount() - 1;
    }
    m_opzioni.primaColonna = 0;
    m_opzioni.ultimaColonna = columns.GetCount() - 1;

    ListaContCampo lines;
    if (m_opzioni.conTitoliColonne) {
        ContCampo header;
        for (int i = 0; i < columns.GetCount(); ++i)
            header.SetString(i + 1, columns.At(i).XmlName);
        lines.Append(header);
    }
    const ListaRighe &rows = table->GetRighe();
    for (int index = qMax(m_opzioni.primaRiga, 0);
         index <= m_opzioni.ultimaRiga && rows.IsValidIndex(index); ++index) {
        const TipoRiga &row = rows.At(index);
        ContCampo line;
        for (int i = 0; i < columns.GetCount(); ++i) {
            const TipoDefCampo &column = columns.At(i);
            const QString stored = row.GetCampo(column.Number);
            line.SetString(i + 1, m_formato == 1 ? column.DatoCampo.ToXmlValue(stored)
                                                 : column.DatoCampo.EditText(stored));
        }
        lines.Append(line);
    }
    QString text;
    lines.ToText(text, DefStrutDatiExport::SeparatoreDaFormato(m_formato), true);
    if (!m_opzioni.esportaComeDati)
        out << table->GetXmlName() << '\n';
    out << text << '\n';
    return true;
}
