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
#include <QVector>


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

    // The records of the text: the header, then one per row, field n the value of column
    // position n in the text form of the format. Every line has as many fields as the widest
    // record, and a field holding the separator or a double quote is quoted, as
    // ListaContCampo::ToText writes them (through the same ContCampo::ToDelimitedText). A
    // large table is walked twice instead of being held as one container per row: once for
    // the widest record, once for the lines.
    const int n = columns.GetCount();
    const ListaRighe &rows = table->GetRighe();
    const int first = qMax(m_opzioni.primaRiga, 0);
    int last = first - 1;
    while (last + 1 <= m_opzioni.ultimaRiga && rows.IsValidIndex(last + 1))
        ++last;

    int highest = 0;
    for (int i = 0; i < n; ++i)
        highest = qMax(highest, columns.At(i).Number);
    QVector<int> positionOf(highest + 1, -1);
    for (int i = n - 1; i >= 0; --i) {
        if (columns.At(i).Number >= 0)
            positionOf[columns.At(i).Number] = i;
    }
    QVector<const QString *> stored(n);
    const auto readRow = [&](const TipoRiga &row) {
        stored.fill(nullptr);
        for (const ContCampoVoce &field : row.CampiValori()) {
            if (field.colonna >= 0 && field.colonna <= highest && !field.valore.isEmpty()) {
                const int position = positionOf.at(field.colonna);
                if (position >= 0)
                    stored[position] = &field.valore;
            }
        }
        // A column listed twice shows the same value twice.
        for (int i = 0; i < n; ++i) {
            const int number = columns.At(i).Number;
            if (!stored.at(i) && number >= 0 && positionOf.at(number) != i)
                stored[i] = stored.at(positionOf.at(number));
        }
    };
    const auto convert = [&](int i) {
        const TipoDatoCampo &type = columns.At(i).DatoCampo;
        return m_formato == 1 ? type.ToXmlValue(*stored.at(i)) : type.EditText(*stored.at(i));
    };

    int width = 0;
    if (m_opzioni.conTitoliColonne) {
        for (int i = 0; i < n; ++i) {
            if (!columns.At(i).XmlName.isEmpty())
                width = i + 1;
        }
    }
    for (int index = first; index <= last; ++index) {
        readRow(rows.At(index));
        for (int i = n - 1; i >= width; --i) {
            if (stored.at(i) && !convert(i).isEmpty()) {
                width = i + 1;
                break;
            }
        }
    }

    const QChar separator = DefStrutDatiExport::SeparatoreDaFormato(m_formato);
    QString lineText;
    QString text;
    const auto addLine = [&](const ContCampo &line) {
        line.ToDelimitedText(lineText, separator, true, width);
        text += lineText;
        text += QLatin1String("\r\n");
    };
    // The lines go out in pieces of this many characters: the stream converts and writes
    // each while it is fresh, instead of copying and converting the whole table at the end.
    constexpr int piece = 1 << 16;
    text.reserve(piece + piece / 4);
    if (!m_opzioni.esportaComeDati)
        out << table->GetXmlName() << '\n';
    if (m_opzioni.conTitoliColonne) {
        ContCampo header;
        for (int i = 0; i < n; ++i)
            header.SetString(i + 1, columns.At(i).XmlName);
        addLine(header);
    }
    // The rows are the bulk of a large table: each line is appended field by field straight
    // into the text. It stays the line ContCampo::ToDelimitedText writes: width fields (no
    // value of any row reaches past the widest record), the few values holding the separator
    // or a double quote quoted by that same function, dates of the XML form put apart
    // directly as the conversion writes them.
    const bool plainDates = m_formato == 1 && separator != QLatin1Char('-');
    ContCampo single;
    for (int index = first; index <= last; ++index) {
        readRow(rows.At(index));
        for (int i = 0; i < width; ++i) {
            if (i > 0)
                text += separator;
            const QString *value = stored.at(i);
            if (!value)
                continue;
            if (plainDates && columns.At(i).DatoCampo.Datatype == TipoDatoCampo::Date &&
                ConvertTabellaTo::IsDataSemplice(*value)) {
                ConvertTabellaTo::AggiungiDataXml(text, *value);
                continue;
            }
            const QString field = convert(i);
            if (!field.contains(separator) && !field.contains(QLatin1Char('"'))) {
                text += field;
                continue;
            }
            single.SetString(1, field);
            single.ToDelimitedText(lineText, separator, true, 1);
            text += lineText;
        }
        text += QLatin1String("\r\n");
        if (text.size() >= piece) {
            out << text;
            text.resize(0);
        }
    }
    out << text << '\n';
    return true;
}
