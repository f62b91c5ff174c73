/*
 * Builds the content XML of an OpenDocument spreadsheet, one sheet per table, with eleven
 * information rows above the data and five information columns to its left. All XML goes through
 * one writer into a memory buffer, and the output stream receives text only when the document is
 * finished. The first table, or the end of the document if there was none, triggers the head: the
 * styles, then the body and spreadsheet elements, which stay open. Sheets are appended inside
 * those open elements, so the closing step must come last. Cells and columns find their styles by
 * names that the head and the sheets compose in the same way.
 */
#include "convtoods.h"

#include "contcampo.h"
#include "convxmltesto_p.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Property numbers passed to the table's GetProperty for information rows 7, 8 and 9: the period,
// its begin and its end.
enum : int
{
    TabPeriod = 1,
    TabPeriodBegin = 4,
    TabPeriodEnd = 5,
};

// Namespace URIs that ScriviTestata binds to prefixes. XML readers compare the URI and not the
// prefix, so each text must stay exactly as it is.
const char *const NsOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char *const NsText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const char *const NsStyle = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const char *const NsFo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
const char *const NsTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const char *const NsDraw = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
const char *const NsXlink = "http://www.w3.org/1999/xlink";
const char *const NsSvg = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
const char *const NsNumber = "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0";

// The labels of the information columns, in the two contexts the sheet looks them up in.
const char *const ColumnLabels[] = {
    QT_TRANSLATE_NOOP("ConvToExcel", "Row"), QT_TRANSLATE_NOOP("ConvToExcel", "Error"),
    QT_TRANSLATE_NOOP("ConvToExcel", "Unique"), QT_TRANSLATE_NOOP("ConvToExcel", "Base Row")};
// Same texts as above under another translation context: row 6 looks them up here, while rows 1
// and 5 use the other array. The context given to translate must equal the one in the macro, or
// the label stays untranslated.
const char *const OdsColumnLabels[] = {
    QT_TRANSLATE_NOOP("ConvToOds", "Row"), QT_TRANSLATE_NOOP("ConvToOds", "Error"),
    QT_TRANSLATE_NOOP("ConvToOds", "Unique"), QT_TRANSLATE_NOOP("ConvToOds", "Base Row")};

// Applied to values before they reach the writer. The writer escapes markup such as < and &, but
// control characters that XML 1.0 forbids need separate handling.
QString Clean(const QString &text)
{
    return kiv::convxml::SoloCaratteriXml(text);
}

// Converts in place and ignores the call's own result: what the string holds afterwards is
// returned. An empty date stays empty, which lets callers choose an empty cell.
QString XmlDate(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    CStringW date(stored);
    (void)date.ConvToXmlDate();
    return std::move(date);
}

// Turns zero into an empty text, so that ScriviCella leaves the cell empty instead of showing 0.
QString NonZero(int value)
{
    return value != 0 ? QString::number(value) : QString();
}

} // namespace

// The buffer has to be open before the writer uses it, and both live as long as the converter
// because the XML grows over several calls.
ConvToOds::ConvToOds(const ConvertTo_Parametri &options) : ConvToXml(options)
{
    m_buffer.open(QIODevice::ReadWrite);
    m_writer.setDevice(&m_buffer);
    m_writer.setAutoFormatting(true);
    m_writer.setAutoFormattingIndent(2);
}

ConvToOds::~ConvToOds() = default;

QString ConvToOds::NomeValido(const QString &text) const
{
    return CStringW::ToIdentifier(text, false);
}

// The result serves twice: as the value type of the data cells, where it selects the value
// attribute in ScriviCella, and as the text of information row 11. Datatypes not listed count as
// text.
QString ConvToOds::TipoValoreOds(int datatype)
{
    switch (datatype) {
    case TipoDatoCampo::Number:
    case TipoDatoCampo::Amount:
        return QStringLiteral("float");
    case TipoDatoCampo::Date:
        return QStringLiteral("date");
    case TipoDatoCampo::Time:
        return QStringLiteral("time");
    case TipoDatoCampo::TrueFalse:
        return QStringLiteral("boolean");
    default:
        return QStringLiteral("string");
    }
}

// Gives the form that the value attribute of the matching TipoValoreOds type expects. Numbers,
// amounts and texts pass through unchanged.
QString ConvToOds::ValoreOds(const QString &stored, int datatype)
{
    switch (datatype) {
    case TipoDatoCampo::Date:
        return XmlDate(stored);
    case TipoDatoCampo::Time: {
        // An ISO 8601 duration; its fraction of a second takes a full stop.
        QStringView hours, minutes, seconds, millis;
        // A time that cannot be split gives an empty value, so its cell keeps only the style.
        // Parts 08, 30, 15 and 250 give "PT08H30M15.250S".
        if (!kiv::convxml::PartiOra(stored, hours, minutes, seconds, millis))
            return QString();
        return QLatin1String("PT") + hours + QLatin1Char('H') + minutes + QLatin1Char('M') +
               seconds + QLatin1Char('.') + millis + QLatin1Char('S');
    }
    case TipoDatoCampo::TrueFalse:
        // Any stored text counts as true, even "0"; only an empty field is false. The result is
        // never empty, so a boolean data cell always carries a value.
        return stored.isEmpty() ? QStringLiteral("false") : QStringLiteral("true");
    default:
        return stored;
    }
}

void ConvToOds::ScriviAttributoOds(const QString &name, const QString &value)
{
    m_writer.writeAttribute(name, Clean(value));
}

// Writes one cell in one of three forms: void when value and style are both empty, style alone
// when only the value is empty, otherwise type, value and visible text. The type is ignored for an
// empty value. Cells carry no position, so callers must also call this for blanks, or the rest of
// the row would shift left.
void ConvToOds::ScriviCella(const QString &value, const QString &type, const QString &style)
{
    m_writer.writeStartElement(QStringLiteral("table:table-cell"));
    if (value.isEmpty() && style.isEmpty()) {
        m_writer.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("void"));
        m_writer.writeEndElement();
        return;
    }
    if (!style.isEmpty())
        ScriviAttributoOds(QStringLiteral("table:style-name"), style);
    if (!value.isEmpty()) {
        // Attributes must all be written before the text:p element, since the writer accepts them
        // only directly after the start element. A string type has no value attribute: its content
        // is the paragraph alone.
        m_writer.writeAttribute(QStringLiteral("office:value-type"), type);
        if (type == QLatin1String("float"))
            ScriviAttributoOds(QStringLiteral("office:value"), value);
        else if (type == QLatin1String("date"))
            ScriviAttributoOds(QStringLiteral("office:date-value"), value);
        else if (type == QLatin1String("time"))
            ScriviAttributoOds(QStringLiteral("office:time-value"), value);
        else if (type == QLatin1String("boolean"))
            ScriviAttributoOds(QStringLiteral("office:boolean-value"), value);
        m_writer.writeTextElement(QStringLiteral("text:p"), Clean(value));
    }
    m_writer.writeEndElement();
}

// Opens three elements and leaves them open for the sheets; FineDocumento closes them. With a null
// document only the common styles are written.
void ConvToOds::ScriviTestata(KivCartella *document)
{
    m_writer.writeStartDocument(QStringLiteral("1.0"));
    // Element names are written later as plain prefixed strings, which the writer does not check,
    // so every prefix used in this class needs an entry here.
    const QPair<const char *, const char *> namespaces[] = {
        {NsOffice, "office"}, {NsText, "text"},   {NsStyle, "style"},
        {NsFo, "fo"},         {NsTable, "table"}, {NsDraw, "draw"},
        {NsXlink, "xlink"},   {NsSvg, "svg"},     {NsNumber, "number"},
    };
    m_writer.writeStartElement(QStringLiteral("office:document-content"));
    for (const auto &ns : namespaces)
        m_writer.writeAttribute(QLatin1String("xmlns:") + QLatin1String(ns.second),
                                QLatin1String(ns.first));
    m_writer.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    // The styles have to be complete before the body opens, as the format places them ahead of it.
    ScriviStili(document);
    m_writer.writeStartElement(QStringLiteral("office:body"));
    m_writer.writeStartElement(QStringLiteral("office:spreadsheet"));
    m_testataScritta = true;
}

// Writes the fixed styles first, then two per exported column: a cell style named table_column and
// a column style with "TS_" in front. Each start needs its own end, because an end closes
// whichever element was opened last; one too few would nest the body inside the styles.
void ConvToOds::ScriviStili(KivCartella *document)
{
    QXmlStreamWriter &w = m_writer;
    const auto start = [&w](const char *name) { w.writeStartElement(QLatin1String(name)); };
    const auto attr = [&w](const char *name, const QString &value) {
        w.writeAttribute(QLatin1String(name), Clean(value));
    };
    const auto end = [&w] { w.writeEndElement(); };

    start("office:automatic-styles");
    start("style:style");
    attr("style:name", "Default1");
    attr("style:family", "table-cell");
    start("style:table-cell-properties");
    attr("style:text-align-source", "fix");
    attr("style:repeat-content", "false");
    end();
    start("style:paragraph-properties");
    attr("fo:margin-left", "0cm");
    end();
    end();

    start("style:style");
    attr("style:name", "stileColonna1");
    attr("style:family", "table-column");
    start("style:table-column-properties");
    attr("fo:break-before", "auto");
    attr("style:column-width", "1cm");
    end();
    end();

    start("style:style");
    attr("style:name", "stileTabella1");
    attr("style:family", "table");
    attr("style:master-page-name", "Default1");
    start("style:table-properties");
    attr("table:display", "true");
    attr("style:writing-mode", "lr-tb");
    end();
    end();

    start("number:number-style");
    attr("style:name", "data-style-importo");
    start("number:number");
    attr("number:min-integer-digits", "1");
    attr("number:grouping", "true");
    end();
    end();

    start("number:number-style");
    attr("style:name", "data-style-numero");
    start("number:number");
    attr("number:decimal-places", "0");
    attr("number:min-integer-digits", "1");
    attr("number:grouping", "false");
    end();
    end();

    start("number:boolean-style");
    attr("style:name", "data-style-boolean");
    start("number:boolean");
    end();
    end();

    start("number:date-style");
    attr("style:name", "data-style-data");
    attr("number:automatic-order", "true");
    for (const char *part : {"number:day", "number:month", "number:year"}) {
        start(part);
        attr("number:style", "long");
        end();
    }
    end();

    start("number:time-style");
    attr("style:name", "data-style-ora");
    attr("number:automatic-order", "true");
    start("number:hours");
    attr("number:style", "long");
    end();
    w.writeTextElement(QStringLiteral("number:text"), QStringLiteral(":"));
    start("number:minutes");
    attr("number:style", "long");
    end();
    w.writeTextElement(QStringLiteral("number:text"), QStringLiteral(":"));
    start("number:seconds");
    attr("number:style", "long");
    end();
    end();

    // Every table of the document, so that any sheet written later finds its styles.
    for (KivDataUnit *unit = document ? document->NextDataUnit(nullptr) : nullptr; unit;
         unit = document->NextDataUnit(unit)) {
        if (!unit->IsTabDati())
            continue;
        const KDTabDati *table = static_cast<const KDTabDati *>(unit);
        const StruVista columns = ColonneDaEsportare(table, 0);
        for (int i = 0; i < columns.GetCount(); ++i) {
            const TipoDefCampo &column = columns.At(i);
            const QString name = table->GetXmlName() + QLatin1Char('_') + column.XmlName;
            start("style:style");
            attr("style:name", name);
            attr("style:family", "table-cell");
            attr("style:parent-style-name", "Default1");
            // The names chosen here must match the data styles defined above. A text column gets
            // none and inherits only from Default1.
            switch (column.DatoCampo.Datatype) {
            case TipoDatoCampo::Number:
                attr("style:data-style-name", "data-style-numero");
                break;
            case TipoDatoCampo::Amount:
                attr("style:data-style-name", "data-style-importo");
                break;
            case TipoDatoCampo::Date:
                attr("style:data-style-name", "data-style-data");
                break;
            case TipoDatoCampo::Time:
                attr("style:data-style-name", "data-style-ora");
                break;
            case TipoDatoCampo::TrueFalse:
                attr("style:data-style-name", "data-style-boolean");
                break;
            default:
                break;
            }
            start("style:paragraph-properties");
            // Another alignment value leaves the paragraph properties without attributes, so the
            // style sets no alignment of its own.
            switch (column.Alignment) {
            case 0:
                attr("fo:text-align", "left");
                break;
            case 1:
                attr("fo:text-align", "right");
                break;
            case 2:
                attr("fo:text-align", "center");
                break;
            default:
                break;
            }
            end();
            end();

            start("style:style");
            attr("style:name", QLatin1String("TS_") + name);
            attr("style:family", "table-column");
            start("style:table-column-properties");
            attr("fo:break-before", "auto");
            // The width is divided by 100 to give centimetres: 250 becomes "2.5cm".
            // QString::number uses a full stop whatever the locale, as the format needs.
            attr("style:column-width", QString::number(column.Width / 100.0, 'g', 6) +
                                           QLatin1String("cm"));
            end();
            end();
        }
    }
    end();
}

// Appends one sheet to the buffer: column definitions if wanted, the information rows, then the
// data rows. The stream is not touched here. A null table returns before the head is written, and
// a cancelled run still closes its sheet and returns true.
bool ConvToOds::ScriviTabella(QTextStream & /*out*/, KDTabDati *table, int viewId)
{
    if (!table)
        return true;
    // Only the first table gets here, and its document supplies the styles for the sheets that
    // follow.
    if (!m_testataScritta)
        ScriviTestata(table->GetDocument());
    ImpostaRighe(*table);
    const QString sheet = NomeTabella(*table, m_opzioni.usaNomiXML);
    const StruVista columns = ColonneDaEsportare(table, viewId);
    const int count = columns.GetCount();

    m_writer.writeStartElement(QStringLiteral("table:table"));
    ScriviAttributoOds(QStringLiteral("table:name"), sheet);
    if (m_opzioni.proteggiTabelle)
        m_writer.writeAttribute(QStringLiteral("table:protected"), QStringLiteral("true"));
    m_writer.writeAttribute(QStringLiteral("table:style-name"), QStringLiteral("stileTabella1"));
    // Five narrow columns for the information part, then one per exported column: three exported
    // columns give eight definitions. Tables with fewer than two exported columns get none.
    if (m_opzioni.includiFieldList && count >= 2) {
        const auto column = [this](const QString &style) {
            m_writer.writeStartElement(QStringLiteral("table:table-column"));
            ScriviAttributoOds(QStringLiteral("table:style-name"), style);
            m_writer.writeAttribute(QStringLiteral("table:default-cell-style-name"),
                                    QStringLiteral("Default1"));
            m_writer.writeEndElement();
        };
        for (int i = 0; i < 5; ++i)
            column(QStringLiteral("stileColonna1"));
        for (int i = 0; i < count; ++i)
            column(QLatin1String("TS_") + table->GetXmlName() + QLatin1Char('_') +
                   columns.At(i).XmlName);
    }

    const QString string = QStringLiteral("string");
    const QString flt = QStringLiteral("float");
    const QString date = QStringLiteral("date");
    const QString headerDate = QStringLiteral("sHeaderDate");
    // Taking the array by reference to exactly four entries makes the compiler reject a list of
    // another length, which would break the count of five leading cells.
    const auto labels = [&](const char *context, const char *const(&texts)[4]) {
        for (const char *label : texts)
            ScriviCella(QCoreApplication::translate(context, label), string, QString());
    };
    // Every information row has five leading cells and then one per exported column. The first
    // switch writes some leading cells and records how many in "leading"; the loop after it fills
    // up to five with void cells. A case that writes cells without updating the count would push
    // the column cells out of line.
    for (int n = 1; n <= 11; ++n) {
        m_writer.writeStartElement(QStringLiteral("table:table-row"));
        int leading = 0;
        switch (n) {
        case 1:
            ScriviCella(QStringLiteral("TableInfo"), string, QString());
            labels("ConvToExcel", ColumnLabels);
            leading = 5;
            break;
        case 3:
            // Width and height of the sheet with the information part included: 3 columns give 8,
            // and 20 table rows give 31 in the next row.
            ScriviCella(QString::number(count + 5), flt, QString());
            leading = 1;
            break;
        case 4:
            ScriviCella(QString::number(table->GetRowCount() + 11), flt, QString());
            leading = 1;
            break;
        case 5:
            ScriviCella(NomeTabella(*table, false), string, QString());
            labels("ConvToExcel", ColumnLabels);
            leading = 5;
            break;
        case 6:
            ScriviCella(NomeTabella(*table, true), string, QString());
            labels("ConvToOds", OdsColumnLabels);
            leading = 5;
            break;
        case 7:
            if (!table->GetProperty(TabPeriod).isEmpty()) {
                ScriviCella(table->GetProperty(TabPeriod), flt, QString());
                leading = 1;
            }
            break;
        case 8:
        case 9: {
            const QString value =
                XmlDate(table->GetProperty(n == 8 ? TabPeriodBegin : TabPeriodEnd));
            if (!value.isEmpty()) {
                ScriviCella(value, date, headerDate);
                leading = 1;
            }
            break;
        }
        default:
            break;
        }
        for (; leading < 5; ++leading)
            ScriviCella(QString(), QString(), QString());
        for (int i = 0; i < count; ++i) {
            const TipoDefCampo &column = columns.At(i);
            switch (n) {
            case 1:
                // Row 1 follows the option for the name form, while rows 5 and 6 give the plain
                // and the XML name whatever the option says.
                ScriviCella(NomeValido(m_opzioni.usaNomiXML ? column.XmlName : column.Name),
                            string, QString());
                break;
            case 2:
                ScriviCella(column.Description, string, QString());
                break;
            case 3:
                ScriviCella(column.Header1, string, QString());
                break;
            case 4:
                ScriviCella(column.Header2, string, QString());
                break;
            case 5:
                ScriviCella(NomeValido(column.Name), string, QString());
                break;
            case 6:
                ScriviCella(NomeValido(column.XmlName), string, QString());
                break;
            case 7:
                ScriviCella(column.GetProperty(TipoDefCampo::PropPeriod), string, QString());
                break;
            case 8:
            case 9: {
                const QString value = XmlDate(column.GetProperty(
                    n == 8 ? TipoDefCampo::PropPeriodBegin : TipoDefCampo::PropPeriodEnd));
                // The style is dropped along with an empty date, because a style would turn the
                // void cell into a styled one.
                ScriviCella(value, date, value.isEmpty() ? QString() : headerDate);
                break;
            }
            case 10:
                ScriviCella(column.GetProperty(TipoDefCampo::PropPeriodFreq), string, QString());
                break;
            default:
                ScriviCella(TipoValoreOds(column.DatoCampo.Datatype), string, QString());
                break;
            }
        }
        m_writer.writeEndElement();
    }

    QVector<QString> styles;
    QVector<QString> types;
    for (int i = 0; i < count; ++i) {
        // Must be composed exactly as in ScriviStili, or the cells would refer to styles that do
        // not exist. Names and types are prepared once, as they are the same for every row.
        styles.append(table->GetXmlName() + QLatin1Char('_') + columns.At(i).XmlName);
        types.append(TipoValoreOds(columns.At(i).DatoCampo.Datatype));
    }
    const ListaRighe &rows = table->GetRighe();
    WaitToolOperation progress(
        QCoreApplication::translate("ConvToExcel", "Preparing data: please wait"),
        rows.GetCount());
    WaitTool *tool = WaitTool::Instance();
    // ultimaRiga is included in the range. A negative start becomes 0, and the first invalid index
    // ends the loop, so a last row beyond the end of the table does no harm.
    for (int r = qMax(m_opzioni.primaRiga, 0); r <= m_opzioni.ultimaRiga; ++r) {
        if (!rows.IsValidIndex(r))
            break;
        // A false Step means the user cancelled. The rows already written stay, and leaving by
        // break still reaches the closing of the sheet.
        if (tool && !tool->Step())
            break;
        const TipoRiga &row = rows.At(r);
        m_writer.writeStartElement(QStringLiteral("table:table-row"));
        ScriviCella(QString(), QString(), QString());
        // Numbers the row by its place in the table, counted from 1, not by its place in the
        // export: a range starting at index 10 begins with 11.
        ScriviCella(QString::number(r + 1), flt, QString());
        ScriviCella(NonZero(row.GetStato()), flt, QString());
        ScriviCella(NonZero(row.GetNumero()), flt, QString());
        // The shift by one makes -1 an empty cell and shows origin row 0 as 1.
        ScriviCella(NonZero(row.GetRigaOrigine() + 1), flt, QString());
        for (int i = 0; i < count; ++i) {
            const TipoDefCampo &column = columns.At(i);
            // The field is fetched by the column's own number, whereas types and styles go by
            // position in the view; the two can differ when a view leaves out or reorders columns.
            ScriviCella(ValoreOds(row.GetCampo(column.Number), column.DatoCampo.Datatype),
                        types.at(i), styles.at(i));
        }
        m_writer.writeEndElement();
    }
    progress.End();
    m_writer.writeEndElement();
    return true;
}

// Nothing is written yet: the head waits for the first table, whose document it takes.
bool ConvToOds::InizioDocumento(QTextStream & /*out*/, KivCartella * /*document*/)
{
    return true;
}

// Closes what ScriviTestata opened and hands over the whole text. It must run after the last
// table, since anything appended later would fall outside the root element.
bool ConvToOds::FineDocumento(QTextStream &out)
{
    // Without any table the head is still written, so the content is well formed.
    if (!m_testataScritta)
        ScriviTestata(nullptr);
    m_writer.writeEndElement(); // office:spreadsheet
    m_writer.writeEndElement(); // office:body
    m_writer.writeEndElement(); // office:document-content
    m_writer.writeEndDocument();
    // The buffer holds the writer's UTF-8 bytes; decoding them first lets the stream apply its own
    // encoding without garbling accented letters.
    out << QString::fromUtf8(m_buffer.data());
    return true;
}
