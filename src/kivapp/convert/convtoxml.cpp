/*
 * Writes tables as XML text under one AC2 root element. InizioDocumento opens the root, each
 * ScriviTabella appends a complete Table element, and FineDocumento closes the root, so the calls
 * must come in that order. Within a table, ColonneDaEsportare chooses the columns once, and both
 * the field list and the rows are written from that choice. ScriviRighe does the bulk of the work
 * and appends straight to the stream's string where there is one. The options in m_opzioni decide
 * which descriptive parts appear and which rows are written.
 */
#include "convtoxml.h"

#include "contcampo.h"
#include "cprogrversion.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QVector>

#include <cstdio>
#include <limits>

namespace {

// Table properties the form writes.
enum : int
{
    // The period and the unit are used twice: as attributes of the Table element and as suffixes
    // in NomeTabella.
    TabPeriod = 1,
    TabPeriodBegin = 4,
    TabPeriodEnd = 5,
    TabPeriodFreq = 6,
    TabPeriodText = 8,
    TabUnit = 10,
};

// The row kind sits in field 3.
constexpr int RowKindColumn = 3;

// Empty stays empty, so a missing date does not turn into a converted one. Otherwise the result is
// whatever ConvToXmlDate leaves in the string.
QString XmlDate(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    CStringW date(stored);
    (void)date.ConvToXmlDate();
    return std::move(date);
}

// Off is empty text and not "0". The callers pass it with a false last argument, the one that
// makes ScriviAttributo drop an empty value.
QString XmlFlag(bool on)
{
    return on ? QStringLiteral("1") : QString();
}

// The sequence is the column's place in this list, counted from 1, while Number is the key under
// which the rows store their values; the two need not agree. The table's field list asks for types
// and headings, a view's list for headings only.
void ScriviColonna(QTextStream &out, const TipoDefCampo &column, int sequence, bool conTipi,
                   bool conIntestazioni)
{
    out << "<Field";
    ConvToXml::ScriviAttributo(out, QStringLiteral("ID"), column.XmlName, true);
    ConvToXml::ScriviAttributo(out, QStringLiteral("Period"),
                               column.GetProperty(TipoDefCampo::PropPeriod), false);
    out << ">\n";
    ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("Sequence"), sequence, true);
    ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("Number"), column.Number, true);
    ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Name"), column.Name, true);
    if (conTipi) {
        const TipoDatoCampo &type = column.DatoCampo;
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Datatype"),
                                         TipoDefCampo::XmlTypeName(type.Datatype), true);
        ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("MaxLength"), type.MaxLength,
                                            false);
        ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("MinLength"), type.MinLength,
                                            false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("MaxValue"), type.MaxValue, false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("MinValue"), type.MinValue, false);
        ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("Decimals"), type.Decimals(),
                                            false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("System"), XmlFlag(column.System),
                                         false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("SystemProtected"),
                                         XmlFlag(column.SystemProtected), false);
        // Set by any one of the three protections, so a column protected by the system carries
        // both this element and SystemProtected.
        ConvertTabellaTo::ScriviElemento(
            out, QStringLiteral("Protected"),
            XmlFlag(column.Protected || column.AppProtected || column.SystemProtected), false);
    }
    if (conIntestazioni) {
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Header1"), column.Header1, true);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Header2"), column.Header2, false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Description"), column.Description,
                                         true);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Format"), column.Format, false);
        ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("Width"), column.Width, false);
        ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("WidthPx"), column.WidthPx,
                                            false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Style"),
                                         StileRiga::StyleName(column.Style), false);
        ConvertTabellaTo::ScriviElementoInt(out, QStringLiteral("Alignment"), column.Alignment,
                                            false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("Visible"), XmlFlag(column.Visible),
                                         false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("ExcludeFromPrint"),
                                         XmlFlag(column.ExcludeFromPrint), false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("WrapText"), XmlFlag(column.WrapText),
                                         false);
        ConvertTabellaTo::ScriviElemento(
            out, QStringLiteral("PeriodBegin"),
            XmlDate(column.GetProperty(TipoDefCampo::PropPeriodBegin)), false);
        ConvertTabellaTo::ScriviElemento(
            out, QStringLiteral("PeriodEnd"),
            XmlDate(column.GetProperty(TipoDefCampo::PropPeriodEnd)), false);
        ConvertTabellaTo::ScriviElemento(out, QStringLiteral("PeriodFreq"),
                                         column.GetProperty(TipoDefCampo::PropPeriodFreq), false);
    }
    out << "</Field>\n";
}

// What each exported column needs per row, worked out once per table.
struct ColonnaRiga
{
    // The column number that a row's fields refer to, not a position in the list.
    int number = 0;
    int datatype = 0;
    QString tag;
    // The complete opening tag with its escaped Period attribute; it is the same for every row, so
    // the row loop only appends it.
    QString open;
    QString close;
};

} // namespace

ConvToXml::ConvToXml(const ConvertTo_Parametri &options) : ConvertTabellaTo(options) {}

ConvToXml::~ConvToXml() = default;

// The name is taken as it is here. Derived formats with naming rules of their own override this,
// and NomeTabella applies it as its last step.
QString ConvToXml::NomeValido(const QString &text) const
{
    return text;
}

bool ConvToXml::InizioDocumento(QTextStream &out, KivCartella *document)
{
    // The declaration names no encoding, so the text has to reach the file as UTF-8, or with a
    // byte order mark, for XML readers to decode it.
    out << "<?xml version=\"1.0\"?>\n";
    if (!m_opzioni.csFileNameStyleSheet.isEmpty()) {
        // The quotes around the reference stay; what stands between them is escaped.
        const QString reference = RiferimentoFoglioStile(m_opzioni.csFileNameStyleSheet);
        // The reference comes with its quotes: for the 12 characters of "report.xsl" in quotes,
        // mid(1, 10) takes the 10 between them.
        out << "<?xml-stylesheet type=\"text/xsl\" href=\""
            << TestoXml(reference.mid(1, reference.size() - 2)) << "\"?>\n";
    }
    out << "<AC2 version=\"1.0\">\n";
    // A pure data export has the root and the tables only, without properties or styles.
    if (m_opzioni.esportaComeDati)
        return true;
    if (m_opzioni.conProprieta) {
        out << "<DocumentProperties>";
        ScriviElemento(out, QStringLiteral("Version"), GetProgramVersionString(), true);
        // Without a document the element is still written, with an empty value.
        ScriviElemento(out, QStringLiteral("VersionCreated"),
                       document ? document->GetVersionCreated() : QString(), true);
        out << "\n</DocumentProperties>\n";
    }
    if (m_opzioni.includiStyleList) {
        out << "<Styles>\n";
        // Five sizes by four kinds give 20 styles. Bit 0 of the kind is bold and bit 1 italic, so
        // kind 3 is both.
        for (const int size : {0, 80, 100, 120, 140}) {
            for (const int kind : {0, 1, 2, 3}) {
                const bool bold = (kind & 1) != 0;
                const bool italic = (kind & 2) != 0;
                const int code = StileRiga::MakeCode(size, bold, italic);
                QString id = StileRiga::StyleName(code);
                // ScriviRighe writes no Style element for a code without a name, so a row lacking
                // one corresponds to this Default entry.
                if (id.isEmpty())
                    id = QStringLiteral("Default");
                out << "<Style ";
                ScriviAttributo(out, QStringLiteral("ID"), id, true);
                out << ">\n";
                ScriviElementoInt(out, QStringLiteral("Size"), StileRiga::PointSize(code), true);
                ScriviElemento(out, QStringLiteral("Bold"), XmlFlag(bold), false);
                ScriviElemento(out, QStringLiteral("Italic"), XmlFlag(italic), false);
                out << "</Style>\n";
            }
        }
        out << "</Styles>\n";
    }
    return true;
}

bool ConvToXml::FineDocumento(QTextStream &out)
{
    out << "</AC2>";
    return true;
}

// The cases are tested from the narrowest to the widest: a selected block of columns, then the
// visible columns, then the whole structure. The first two follow the order of the requested view,
// the last that of the structure. No table gives an empty list.
StruVista ConvToXml::ColonneDaEsportare(const KDTabDati *table, int viewId) const
{
    StruVista columns;
    if (!table)
        return columns;
    const StruTabella &structure = table->GetStruttura();
    if (m_opzioni.soloSelezione && m_opzioni.selezioneColonne) {
        // A block of cells: its columns are positions among those the view shows.
        StruVista view;
        structure.GetView(viewId, view);
        int position = 0;
        for (int i = 0; i < view.GetCount(); ++i) {
            if (!view.At(i).Visible)
                continue;
            // Hidden columns do not advance the position. With the columns A, B (hidden), C and D
            // the positions are A 0, C 1 and D 2, so a block from 1 to 2 exports C and D.
            if (position >= m_opzioni.primaColonna && position <= m_opzioni.ultimaColonna)
                columns.InsertColumn(view.At(i));
            ++position;
        }
        return columns;
    }
    if (m_opzioni.soloColonneVisibili) {
        StruVista view;
        structure.GetView(viewId, view);
        for (int i = 0; i < view.GetCount(); ++i) {
            if (view.At(i).Visible)
                columns.InsertColumn(view.At(i));
        }
        return columns;
    }
    // The full export ignores viewId: it takes all columns of the structure, hidden ones too, with
    // the headings, format and width of view 0.
    StruVista current;
    structure.GetView(0, current);
    const StruVista &all = structure.GetColonne();
    for (int i = 0; i < all.GetCount(); ++i) {
        // A copy, so that the view's headings do not change the table's structure.
        TipoDefCampo column = all.At(i);
        int index = -1;
        // A column that view 0 does not contain keeps its own headings, format and width.
        if (current.FindColumn(column.Number, index)) {
            const TipoDefCampo &shown = current.At(index);
            column.Header1 = shown.Header1;
            column.Header2 = shown.Header2;
            column.Format = shown.Format;
            column.Width = shown.Width;
        }
        columns.InsertColumn(column);
    }
    return columns;
}

// The suffixes come in a fixed order and empty ones leave no underscore: "Balance" with period
// "2024" and unit "EUR" gives "Balance_2024_EUR". NomeValido runs on the finished name, so a
// format's naming rules cover the suffixes as well.
QString ConvToXml::NomeTabella(const KDTabDati &table, bool usaNomeXml) const
{
    QString name = usaNomeXml ? table.GetXmlName() : table.GetName();
    const QString period = table.GetProperty(TabPeriod);
    if (!period.isEmpty())
        name += QLatin1Char('_') + period;
    const QString unit = table.GetProperty(TabUnit);
    if (!unit.isEmpty())
        name += QLatin1Char('_') + unit;
    return NomeValido(name);
}

// The leading blank lets calls follow each other inside an open tag. Only the value is escaped;
// the name is written as given and must already be a valid XML name. An empty value is left out
// unless sempre is set.
void ConvToXml::ScriviAttributo(QTextStream &out, const QString &name, const QString &value,
                                bool sempre)
{
    if (name.isEmpty() || (!sempre && value.isEmpty()))
        return;
    out << ' ' << name << "=\"" << TestoXml(value) << '"';
}

bool ConvToXml::ScriviListaCampi(QTextStream &out, const StruVista &columns, bool conTipi,
                                 bool conIntestazioni)
{
    // Fewer than two columns write nothing at all, not even an empty FieldList, and the result
    // tells the caller so.
    if (columns.GetCount() < 2)
        return false;
    out << "<FieldList>\n";
    for (int i = 0; i < columns.GetCount(); ++i)
        ScriviColonna(out, columns.At(i), i + 1, conTipi, conIntestazioni);
    out << "</FieldList>\n";
    return true;
}

bool ConvToXml::ScriviTabella(QTextStream &out, KDTabDati *table, int viewId)
{
    if (!table)
        return true;
    // Has to come before ScriviRighe, which reads its row range from m_opzioni.primaRiga and
    // m_opzioni.ultimaRiga.
    ImpostaRighe(*table);
    // Row names serve the spreadsheet writers only; this form does not carry them, so the
    // table's rows are left as they are.
    out << "<Table";
    ScriviAttributo(out, QStringLiteral("ID"), table->GetXmlName(), true);
    ScriviAttributo(out, QStringLiteral("Unit"), table->GetProperty(TabUnit), false);
    ScriviAttributo(out, QStringLiteral("Period"), table->GetProperty(TabPeriod), false);
    out << ">\n";
    const StruVista columns = ColonneDaEsportare(table, viewId);
    if (!m_opzioni.esportaComeDati) {
        ScriviElemento(out, QStringLiteral("Name"), table->GetName(), true);
        ScriviElementoInt(out, QStringLiteral("IDNumber"), table->GetId(), true);
        ScriviElemento(out, QStringLiteral("Header"), table->GetDisplayName(), false);
        ScriviElemento(out, QStringLiteral("Description"), table->GetDescription(), false);
        ScriviElemento(out, QStringLiteral("PeriodBegin"),
                       XmlDate(table->GetProperty(TabPeriodBegin)), false);
        ScriviElemento(out, QStringLiteral("PeriodEnd"), XmlDate(table->GetProperty(TabPeriodEnd)),
                       false);
        ScriviElemento(out, QStringLiteral("PeriodTxt"), table->GetProperty(TabPeriodText),
                       false);
        ScriviElemento(out, QStringLiteral("PeriodFreq"), table->GetProperty(TabPeriodFreq),
                       false);
        // senzaListe overrides both list options.
        if (!m_opzioni.senzaListe) {
            if (m_opzioni.includiFieldList)
                (void)ScriviListaCampi(out, columns, true, true);
            if (m_opzioni.includiViewList)
                ScriviListaViste(out, *table);
        }
    }
    ScriviRighe(out, *table, columns);
    out << "</Table>\n";
    return true;
}

void ConvToXml::ScriviListaViste(QTextStream &out, const KDTabDati &table) const
{
    const StruTabella &structure = table.GetStruttura();
    out << "<ViewList>\n";
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        const StruVista &view = structure.ViewAt(i);
        // View 0 is not listed, and it ends the list: views stored behind it are not written
        // either.
        if (view.Number == 0)
            break;
        out << "<View";
        ScriviAttributo(out, QStringLiteral("ID"), view.XmlName, true);
        out << '>';
        ScriviElementoInt(out, QStringLiteral("Sequence"), i + 1, true);
        ScriviElemento(out, QStringLiteral("Name"), view.Name, true);
        ScriviElementoInt(out, QStringLiteral("Number"), view.Number, true);
        // Here an off flag is written as 0, unlike the flags of a column, which become empty text.
        ScriviElementoInt(out, QStringLiteral("Visible"), view.Visible ? 1 : 0, true);
        ScriviElementoInt(out, QStringLiteral("System"), view.System ? 1 : 0, true);
        out << '\n';
        (void)ScriviListaCampi(out, view, false, true);
        out << "</View>\n";
    }
    out << "</ViewList>\n";
}

// Works in two stages: the tags and a map from column number to position are prepared once, then
// each row's fields are sorted into that map and written in column order.
void ConvToXml::ScriviRighe(QTextStream &out, const KDTabDati &table,
                            const StruVista &columns)
{
    QVector<ColonnaRiga> cells;
    cells.reserve(columns.GetCount());
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &column = columns.At(i);
        ColonnaRiga cell;
        cell.number = column.Number;
        cell.datatype = column.DatoCampo.Datatype;
        cell.tag = column.XmlName;
        // An element needs a name, so such a column is left out of the rows. The list of cells can
        // therefore be shorter than the columns, and the positions below count cells.
        if (cell.tag.isEmpty())
            continue;
        // A user may name a column with a digit first ("2024"); no XML name starts so, and one
        // such tag makes the whole file unreadable.
        const QChar first = cell.tag.at(0);
        // "2024" becomes "_2024". Only the row tags change; the ID in the field list keeps the
        // column's XmlName.
        if (!first.isLetter() && first != QLatin1Char('_'))
            cell.tag.prepend(QLatin1Char('_'));
        QString open;
        // A stream over a string lets ScriviAttributo do the escaping here too.
        QTextStream opening(&open);
        opening << '<' << cell.tag;
        ScriviAttributo(opening, QStringLiteral("Period"),
                        column.GetProperty(TipoDefCampo::PropPeriod), false);
        opening << '>';
        opening.flush();
        cell.open = open;
        cell.close = QLatin1String("</") + cell.tag + QLatin1String(">\n");
        cells.append(cell);
    }

    out << "<RowList>\n";
    const ListaRighe &rows = table.GetRighe();
    WaitToolOperation progress(
        QCoreApplication::translate("ConvToXml", "Preparing data: please wait"),
        rows.GetCount());
    WaitTool *tool = WaitTool::Instance();
    // The rows are the bulk of a large export: they are built by plain appends straight into
    // the stream's text when it writes to one, and each row's values are found in one walk
    // over its fields rather than one lookup per column.
    QString own;
    // Null when the stream writes to a device; the rows are then collected in the local text and
    // written after the loop.
    QString *target = out.string();
    if (target)
        out.flush();
    QString &text = target ? *target : own;
    // Starting at 0 gives the map at least one entry, even without cells.
    int highest = 0;
    for (const ColonnaRiga &cell : qAsConst(cells))
        highest = qMax(highest, cell.number);
    // Indexed by column number, with -1 for columns not exported. Cells numbered 5, 2 and 9 give
    // ten entries, where entry 5 holds 0, entry 2 holds 1 and entry 9 holds 2.
    QVector<int> positionOf(highest + 1, -1);
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i).number >= 0)
            positionOf[cells.at(i).number] = i;
    }
    // Pointers into the fields of the current row, which avoid copying the texts; they hold only
    // while that row is being written.
    QVector<const QString *> values(cells.size());
    // Appends the value without escaping, so it is meant for texts that need none, such as style
    // names.
    const auto element = [&text](QLatin1String open, const QString &value,
                                 QLatin1String close) {
        text += open;
        text += value;
        text += close;
    };
    // Numbers without a text of their own for each.
    char digits[16];
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
    // snprintf returns the length without the terminator, which is the length QLatin1String needs.
    const auto number = [&text, &digits](QLatin1String open, int value, QLatin1String close) {
        text += open;
        text += QLatin1String(digits, std::snprintf(digits, sizeof digits, "%d", value));
        text += close;
    };
    // These clipped bounds serve the room estimate only; the loop runs on the range in m_opzioni
    // and stops at the first invalid index.
    const int first = qMax(m_opzioni.primaRiga, 0);
    const int last = qMin(m_opzioni.ultimaRiga, rows.GetCount() - 1);
    const int startSize = text.size();
    constexpr int sample = 1000;
    for (int index = m_opzioni.primaRiga; index <= m_opzioni.ultimaRiga; ++index) {
        if (!rows.IsValidIndex(index))
            break;
        // A cancel ends the rows only. The code below still closes RowList and the caller closes
        // Table, so the XML stays well formed with the rows written so far.
        if (tool && !tool->Step())
            break;
        // Done between rows, so no Row element is under construction when text is handed over.
        if (target)
            (void)ConsegnaSeLungo(text);
        // Room for the rest, judged from the first rows, so the text grows once (a text
        // handed over in slices keeps its room instead).
        if (!IsConsegnaParziale() && index == first + sample && last > index) {
            // If 1000 rows took 300000 characters, perRow is 301. With 9000 rows left that is
            // 2709000, a tenth more makes 2979900, and the present size is added. The 64-bit type
            // keeps the product from overflowing an int.
            const qint64 perRow = (text.size() - startSize) / sample + 1;
            const qint64 wanted = text.size() + perRow * (last - index + 1) * 11 / 10;
            // Above half the int range nothing is reserved, and the text grows as it is appended
            // to.
            if (wanted < std::numeric_limits<int>::max() / 2)
                text.reserve(int(wanted));
        }
        const TipoRiga &row = rows.At(index);
        // The ID is the row's place in the whole table, counted from 1: a selection starting at
        // index 4 begins with ID 5.
        number(QLatin1String("<Row ID=\""), index + 1, QLatin1String("\">\n"));
        if (row.GetNumero() != 0)
            number(QLatin1String("<Unique>"), row.GetNumero(), QLatin1String("</Unique>\n"));
        // Neither none (-1) nor 0 writes the element: readers of the form take a present
        // BaseRow for a base row from 1 on.
        if (row.GetRigaOrigine() > 0)
            number(QLatin1String("<BaseRow>"), row.GetRigaOrigine(), QLatin1String("</BaseRow>\n"));
        // The page break is bit 0 of the row's flag byte.
        if ((row.GetFlag() & 1) != 0)
            text += QLatin1String("<NewPage>1</NewPage>\n");
        if (row.GetStato() != 0)
            number(QLatin1String("<Error>"), row.GetStato(), QLatin1String("</Error>\n"));
        const QString style = StileRiga::StyleName(row.GetStile());
        if (!style.isEmpty())
            element(QLatin1String("<Style>"), style, QLatin1String("</Style>\n"));
        // Without this, a field missing from this row would show the value of an earlier row.
        values.fill(nullptr);
        bool sectionHeader = false;
        for (const ContCampoVoce &field : row.CampiValori()) {
            // Read from the row itself, so a section header is recognised even when column 3 is
            // not exported.
            if (field.colonna == RowKindColumn)
                sectionHeader = field.valore == QLatin1String("SECTION_HEADER");
            // The row holds fields of columns that are not exported too; the range check keeps
            // their numbers inside the map.
            if (field.colonna >= 0 && field.colonna <= highest) {
                const int position = positionOf.at(field.colonna);
                if (position >= 0)
                    values[position] = &field.valore;
            }
        }
        // Written after the walk, since the kind may stand anywhere among the fields, but ahead of
        // the values.
        if (sectionHeader)
            text += QLatin1String("<SectionHeader>1</SectionHeader>\n");
        // Going by cells gives the elements the order of the columns, whatever order the row
        // stores its fields in.
        for (int i = 0; i < cells.size(); ++i) {
            if (!values.at(i) || values.at(i)->isEmpty())
                continue;
            const ColonnaRiga &cell = cells.at(i);
            const QString &stored = *values.at(i);
            // The shortcut for dates in the simple form: they are appended without a temporary
            // string and without escaping. Other dates take the general conversion below.
            if (cell.datatype == TipoDatoCampo::Date && IsDataSemplice(stored)) {
                text += cell.open;
                AggiungiDataXml(text, stored);
                text += cell.close;
                continue;
            }
            QString value = stored;
            if (cell.datatype == TipoDatoCampo::Date) {
                CStringW date(value);
                (void)date.ConvToXmlDate();
                value = std::move(date);
            } else if (cell.datatype == TipoDatoCampo::Time) {
                CStringW time(value);
                (void)time.ConvToXmlTime();
                value = std::move(time);
            }
            // A conversion can leave nothing; the element is then omitted, as for an empty stored
            // value.
            if (value.isEmpty())
                continue;
            text += cell.open;
            text += TestoXml(value);
            text += cell.close;
        }
        text += QLatin1String("</Row>\n");
    }
    if (!target)
        out << own;
    out << "</RowList>\n";
    // Reached after a cancel as well, so the operation is ended in both cases.
    progress.End();
}
