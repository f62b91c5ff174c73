/*
 * Writes tables as the worksheets of one SpreadsheetML workbook. A sheet starts with eleven
 * information rows and five information columns that describe the table, so the data begin at row
 * 12, column 6; several methods rely on these positions. InizioDocumento writes the head,
 * ScriviTabella a sheet per table and FineDocumento the closing tag. The head takes the named
 * ranges that m_nomi holds at that moment, and ScriviTabella is what adds them, so the names of a
 * table reach the output only if the head is written after it. Sheet names also accumulate on the
 * object, to keep them distinct.
 */
#include "convtoexcel.h"

#include "appmsg.h"
#include "contcampo.h"
#include "cdate.h"
#include "cprogrversion.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "stileriga.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <cstdio>
#include <limits>

namespace {

// The first three are property numbers of a table, read for column 1 of information rows 7 to 9;
// the last is a property number of a column.
enum : int
{
    TabPeriod = 1,
    TabPeriodBegin = 4,
    TabPeriodEnd = 5,
    // A column's own hidden flag in the workbook.
    PropHiddenExcel = 200,
};

constexpr int InfoColumns = 5;
// Has to stay one more than InfoColumns, and equal to the ColumnDataBegin value that the document
// properties announce.
constexpr int FirstDataColumn = 6;
// The first row after the eleven information rows. The loop in ScriviRigheInfo, the RowDataBegin
// property and the frozen pane in ScriviOpzioniFoglio hold the same layout as plain numbers and
// must change along with it.
constexpr int FirstDataRow = 12;
constexpr int LastSheetRow = 65536;
// The limit for a sheet name, including a suffix that makes it distinct.
constexpr int MaxSheetName = 31;

// Headings of sheet columns 2 to 5, in the order in which ScriviRigheDati fills its info array.
// The macro just marks the texts for translation; Label does the lookup.
const char *const ColumnLabels[] = {
    QT_TRANSLATE_NOOP("ConvToExcel", "Row"), QT_TRANSLATE_NOOP("ConvToExcel", "Error"),
    QT_TRANSLATE_NOOP("ConvToExcel", "Unique"), QT_TRANSLATE_NOOP("ConvToExcel", "Base Row")};
// Labels of sheet rows 2 to 10; entry n - 2 belongs to row n, so the order must follow the cases
// in ScriviRigheInfo.
const char *const RowLabels[] = {
    QT_TRANSLATE_NOOP("ConvToExcel", "Description"), QT_TRANSLATE_NOOP("ConvToExcel", "Header1"),
    QT_TRANSLATE_NOOP("ConvToExcel", "Header2"),     QT_TRANSLATE_NOOP("ConvToExcel", "FieldName"),
    QT_TRANSLATE_NOOP("ConvToExcel", "FieldNameXml"),
    QT_TRANSLATE_NOOP("ConvToExcel", "PeriodNumber"),
    QT_TRANSLATE_NOOP("ConvToExcel", "PeriodBegin"), QT_TRANSLATE_NOOP("ConvToExcel", "PeriodEnd"),
    QT_TRANSLATE_NOOP("ConvToExcel", "PeriodFrequency")};

// The English form wins over a given module, and without a module the application's translator is
// used. Names built from the English form stay the same whatever language the program runs in.
QString Label(const char *source, const LangModuleInfo *module, bool english)
{
    if (english)
        return QString::fromLatin1(source);
    if (module)
        return module->Translate("ConvToExcel", source);
    return QCoreApplication::translate("ConvToExcel", source);
}

QString Progress()
{
    return QCoreApplication::translate("ConvToExcel", "Preparing data: please wait");
}

// " name=\"value\"", the value escaped; nothing for an empty value unless sempre.
void Attributo(QString &text, QLatin1String name, const QString &value, bool sempre)
{
    if (!sempre && value.isEmpty())
        return;
    text += QLatin1Char(' ');
    text += name;
    text += QLatin1String("=\"");
    text += ConvertTabellaTo::TestoXml(value);
    text += QLatin1Char('"');
}

// The explicit index lets callers leave out empty cells without shifting the following ones. The
// value is escaped here and must arrive as plain text; type and style go out as they are. An empty
// style writes no attribute.
void Cella(QString &text, int index, const QString &value, QLatin1String type,
           QLatin1String style = QLatin1String())
{
    text += QLatin1String("<Cell ss:Index=\"");
    text += QString::number(index);
    text += QLatin1Char('"');
    if (style.size() > 0) {
        text += QLatin1String(" ss:StyleID=\"");
        text += style;
        text += QLatin1Char('"');
    }
    text += QLatin1String("><Data ss:Type=\"");
    text += type;
    text += QLatin1String("\">");
    text += ConvertTabellaTo::TestoXml(value);
    text += QLatin1String("</Data>\n</Cell>\n");
}

// Times are DateTime too, because the format has no type for a time alone; ScriviRigheDati
// therefore puts a date in front of them.
QLatin1String TipoExcel(int datatype)
{
    switch (datatype) {
    case TipoDatoCampo::Number:
    case TipoDatoCampo::Amount:
        return QLatin1String("Number");
    case TipoDatoCampo::Date:
    case TipoDatoCampo::Time:
        return QLatin1String("DateTime");
    case TipoDatoCampo::TrueFalse:
        return QLatin1String("Boolean");
    default:
        return QLatin1String("String");
    }
}

// Tenths of a millimetre to the format's points, 0.3 each: an integer width gives at most
// one decimal, so the product is exact and needs no rounding.
QString Larghezza(int width)
{
    // Width 25 gives 750 hundredths, split into 7 and 50 and written "7.50". The 64-bit product
    // cannot overflow. The sign is written apart because the whole part may be zero: -3 gives -90
    // and must become "-0.90".
    const qint64 hundredths = qint64(width) * 30;
    const qint64 whole = qAbs(hundredths) / 100;
    const qint64 part = qAbs(hundredths) % 100;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(part, 2, 10, QLatin1Char('0'));
}

// An absolute reference in row and column numbers with the sheet in quotes: sheet "Conti", row 12,
// column 6 gives 'Conti'!R12C6.
QString Riferimento(const QString &sheet, int row, int column)
{
    return QLatin1Char('\'') + sheet + QLatin1String("'!R") + QString::number(row) +
           QLatin1Char('C') + QString::number(column);
}

} // namespace

ConvToExcel::ConvToExcel(const ConvertTo_Parametri &options) : ConvToXml(options) {}

ConvToExcel::~ConvToExcel() = default;

// The three replacements have to run before ToIdentifier sees the text. They give each pair of
// characters a mark of its own: "A_.B" becomes "A_CC1_B" and "A_,B" becomes "A_CC2_B", so two such
// names stay different.
QString ConvToExcel::NomeValido(const QString &text) const
{
    QString name = text;
    name.replace(QLatin1String("_."), QLatin1String("_CC1_"));
    name.replace(QLatin1String("_,"), QLatin1String("_CC2_"));
    name.replace(QLatin1String("_;"), QLatin1String("_CC3_"));
    return CStringW::ToIdentifier(name, false);
}

// "20240315" becomes "2024-03-15T00:00:00.000". Years before 1900 and values that give no date
// return an empty string, which the callers take as a sign to leave the cell out.
QString ConvToExcel::DataOraExcel(const QString &date)
{
    if (date.isEmpty())
        return QString();
    // The stored form of a real day, put apart directly: the bulk of a large export.
    if (date.size() == 8) {
        int digits[8];
        bool plain = true;
        // The loop ends at the first character that is not a digit. The rest of the array is then
        // unset, so it may be read only while plain is true.
        for (int i = 0; i < 8 && plain; ++i) {
            const ushort c = date.at(i).unicode();
            plain = c >= '0' && c <= '9';
            digits[i] = c - '0';
        }
        if (plain) {
            const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
            const int month = digits[4] * 10 + digits[5];
            const int day = digits[6] * 10 + digits[7];
            // Eight digits that are no real day, such as "20240230", are not rejected here but go
            // on to the general conversion below.
            if (QDate::isValid(year, month, day)) {
                if (year < 1900)
                    return QString();
                const QStringView view(date);
                return view.left(4) + QLatin1Char('-') + view.mid(4, 2) + QLatin1Char('-') +
                       view.mid(6, 2) + QLatin1String("T00:00:00.000");
            }
        }
    }
    // Reached by values of another length, with other characters or with an impossible day. The
    // same lower limit of 1900 applies.
    if (CDate::GetAnno(date) < 1900)
        return QString();
    CStringW xml(date);
    (void)xml.ConvToXmlDate();
    // Without this test a failed conversion would return the bare time part.
    if (xml.isEmpty())
        return QString();
    return xml + QLatin1String("T00:00:00.000");
}

QString ConvToExcel::TipoDatoExcel(const TipoDefCampo &column)
{
    return TipoExcel(column.DatoCampo.Datatype);
}

// n is the sheet column. Column 1 holds facts about the table and has no label; numbers outside 2
// to 5 give an empty string.
QString ConvToExcel::EtichettaColonnaInfo(int n, const LangModuleInfo *module, bool english)
{
    if (n < 2 || n > 5)
        return QString();
    return Label(ColumnLabels[n - 2], module, english);
}

// n is the sheet row. Rows 1 and 11 have no label, so numbers outside 2 to 10 give an empty
// string.
QString ConvToExcel::EtichettaRigaInfo(int n, const LangModuleInfo *module, bool english)
{
    if (n < 2 || n > 10)
        return QString();
    return Label(RowLabels[n - 2], module, english);
}

// Properties, styles and names come ahead of the first worksheet, in this order. The names written
// are those collected so far, so the call order decides what the workbook defines.
bool ConvToExcel::InizioDocumento(QTextStream &out, KivCartella * /*document*/)
{
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<?mso-application progid=\"Excel.Sheet\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" \n"
           "xmlns:o=\"urn:schemas-microsoft-com:office:office\" \n"
           "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" \n"
           "xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\" \n"
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" \n"
           "xmlns:html=\"http://WWW.W3.ORG/TR/REC-html40\">\n";
    if (m_opzioni.conProprieta)
        ScriviProprietaDocumento(out);
    if (m_opzioni.includiStyleList)
        ScriviStili(out);
    ScriviNomi(out);
    return true;
}

void ConvToExcel::ScriviProprietaDocumento(QTextStream &out) const
{
    out << "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n"
           "<Author></Author>\n"
           "<Created></Created>\n"
           "<Company></Company>\n"
           "<Version></Version>\n"
           "</DocumentProperties>\n"
           "<CustomDocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n"
           "<ProgramVersion dt:dt=\"string\">"
        << TestoXml(GetProgramVersionString()) << "</ProgramVersion>\n";
    // Tells a reader of the workbook where each piece of information stands. The values repeat the
    // case numbers of ScriviRigheInfo and the first data row and column: RowFieldName is 5 because
    // case 5 writes the field name. The names become XML tags without escaping, so they must be
    // valid element names.
    static const struct
    {
        const char *name;
        int value;
    } properties[] = {
        {"RowFieldName", 5},     {"RowFieldNameXml", 6},    {"RowFieldHeader1", 3},
        {"RowFieldHeader2", 4},  {"RowFieldDescription", 2}, {"RowPeriodId", 7},
        {"RowPeriodBegin", 8},   {"RowPeriodEnd", 9},       {"RowPeriodFrequence", 10},
        {"RowFieldDataType", 11}, {"RowDataBegin", 12},     {"ColumnDataBegin", 6},
        {"ColumnTableInfo", 1},
    };
    for (const auto &property : properties) {
        out << '<' << property.name << " dt:dt=\"float\">" << property.value << "</"
            << property.name << '>';
        // ColumnDataBegin gets no line end, which puts ColumnTableInfo on the same line.
        if (qstrcmp(property.name, "ColumnDataBegin") != 0)
            out << '\n';
    }
    out << "<UseNameXml dt:dt=\"boolean\">" << (m_opzioni.usaNomiXML ? "1" : "0")
        << "</UseNameXml>\n"
           "</CustomDocumentProperties>\n";
}

void ConvToExcel::ScriviStili(QTextStream &out) const
{
    out << "<Styles>\n";
    // The two low bits of kind are the two flags of the code, so 0 to 3 cover neither, one, the
    // other and both. ScriviRigheDati names a row's style through the same StyleName; a size
    // missing from this list would leave such rows pointing to an undefined style.
    for (const int size : {0, 80, 100, 120, 140}) {
        for (const int kind : {0, 1, 2, 3}) {
            const int code = StileRiga::MakeCode(size, (kind & 1) != 0, (kind & 2) != 0);
            const QString id = StileRiga::StyleName(code);
            // A code without a style name needs no entry, and an empty ID would be of no use to a
            // row.
            if (id.isEmpty())
                continue;
            // Each forced attribute brings its own leading blank, after the one of the tag.
            out << "<Style  ss:ID=\"" << id << "\"><Font  ss:Size=\""
                << StileRiga::PointSize(code) << '"';
            if (StileRiga::IsBold(code))
                out << " ss:Bold=\"1\"";
            if (StileRiga::IsItalic(code))
                out << " ss:Italic=\"1\"";
            out << " />" << "</Style>\n";
        }
    }
    // Shared by sHeader and sHeaderDate. It closes the Style element itself, so the text before it
    // must leave that element open.
    const char *const headerParts =
        "<Alignment ss:Vertical=\"Bottom\" ss:WrapText=\"1\" />\n"
        "<Borders>"
        "<Border ss:Position=\"Bottom\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\" "
        "ss:Color=\"#FFFFFF\" />"
        "<Border ss:Position=\"Left\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\" "
        "ss:Color=\"#FFFFFF\" />"
        "<Border ss:Position=\"Right\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\" "
        "ss:Color=\"#FFFFFF\" />"
        "</Borders>\n"
        "<Font ss:Size=\"10\" ss:Italic=\"1\" />"
        "<Interior ss:Color=\"#CCCCCC\" ss:Pattern=\"Solid\" />"
        "</Style>\n";
    // ScriviColonne and ScriviRigheInfo use sAmount, sDate, sHeader and sHeaderDate as literal
    // names; renaming one here means renaming it there.
    out << "<Style ss:ID=\"Default\" ss:Name=\"Normal\">"
           "<Alignment ss:Vertical=\"Bottom\" />"
           "<Borders /> <Interior /> <NumberFormat />"
           "<Protection /><Font ss:Size=\"10\" />"
           "</Style>\n"
           "<Style ss:ID=\"sAmount\"><NumberFormat ss:Format=\"Standard\" /></Style>\n"
           "<Style ss:ID=\"sDate\"><NumberFormat ss:Format=\"Short Date\" /></Style>\n"
           "<Style ss:ID=\"sNumber\"><NumberFormat ss:Format=\"0.00000\" /></Style>\n"
           "<Style ss:ID=\"sHeader\">"
        << headerParts
        << "<Style ss:ID=\"sHeaderDate\"><NumberFormat ss:Format=\"Short Date\" />"
        << headerParts << "</Styles>\n";
}

// Writes at most MaxNomi of the collected names as one Names element. With both name options off
// there is no such element at all.
void ConvToExcel::ScriviNomi(QTextStream &out) const
{
    if (!m_opzioni.creaNomiCelle && !m_opzioni.creaNomiTabelle)
        return;
    WaitToolOperation progress(Progress(), m_nomi.size());
    WaitTool *tool = WaitTool::Instance();
    ApriElemento(out, QStringLiteral("Names"));
    // The test counts the collected entries, before repeated names are dropped. Without a message
    // manager the limit still holds, just without a notice.
    if (m_nomi.size() >= MaxNomi) {
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
            manager->SetMsgDisplay(true);
            manager->AddMsg(AppMsg(AppMsg::CONVTOEXCEL_RAGGIUNTOLIMITENAMEDRANGE));
        }
    }
    QSet<QString> written;
    written.reserve(qMin(m_nomi.size(), MaxNomi));
    QString text;
    const int count = qMin(m_nomi.size(), MaxNomi);
    for (int i = 0; i < count; ++i) {
        // A cancelled export is discarded by the driver; the element is closed all the same
        // so that nothing half-formed is ever produced.
        if (tool && !tool->Step())
            break;
        const QPair<QString, QString> &name = m_nomi.at(i);
        // A workbook can define a name once, so the first range collected under it is kept and
        // later ones are skipped. Skipped entries still count towards the limit of the loop.
        if (written.contains(name.first))
            continue;
        written.insert(name.first);
        text += QLatin1String("<NamedRange ");
        Attributo(text, QLatin1String("ss:Name"), name.first, true);
        Attributo(text, QLatin1String("ss:RefersTo"), name.second, true);
        text += QLatin1String("/>\n");
    }
    out << text;
    ChiudiElemento(out, QStringLiteral("Names"));
}

// The root element ends without a line end; nothing may follow it.
bool ConvToExcel::FineDocumento(QTextStream &out)
{
    out << "</Workbook>";
    return true;
}

// Besides choosing the name it reserves it in m_fogli, so it must be called once per written
// sheet: a second call for the same table returns a name with a suffix.
QString ConvToExcel::NomeFoglio(const KDTabDati &table)
{
    QString name = NomeTabella(table, m_opzioni.usaNomiXML);
    if (name.isEmpty())
        name = NomeValido(table.GetDefaultName());
    // The cut comes before the comparison, because two long names that differ only after the 31st
    // character would be equal in the workbook.
    name = name.left(MaxSheetName);
    // Spreadsheet programs compare sheet names without regard to case.
    if (m_fogli.contains(name.toLower())) {
        // A second "Conti" becomes "Conti_2". The suffix counts towards the limit: a name of 31
        // characters keeps its first 29 before "_2" and its first 28 before "_10". The set is
        // finite, so a free number is found.
        for (int number = 2;; ++number) {
            const QString suffix = QLatin1Char('_') + QString::number(number);
            const QString candidate = name.left(MaxSheetName - suffix.size()) + suffix;
            if (!m_fogli.contains(candidate.toLower())) {
                name = candidate;
                break;
            }
        }
    }
    m_fogli.insert(name.toLower());
    return name;
}

// Used for the first information row and for the cell names alike, so the name a user reads in the
// sheet is the one that the ranges contain.
QString ConvToExcel::NomeColonna(const TipoDefCampo &column) const
{
    return NomeValido(m_opzioni.usaNomiXML ? column.XmlName : column.Name);
}

void ConvToExcel::AggiungiNomeCella(const QString &sheet, int row, int column,
                                    const QString &name)
{
    // Only the first names are ever written; one more tells that the limit was reached.
    if (m_nomi.size() > MaxNomi)
        return;
    m_nomi.append({name, Riferimento(sheet, row, column)});
}

// No limit is tested here: CreaNomi adds one area per table, and ScriviNomi stops at MaxNomi in
// any case.
void ConvToExcel::AggiungiNomeArea(const QString &sheet, int firstRow, int firstColumn,
                                   int lastRow, int lastColumn, const QString &name)
{
    m_nomi.append({name, Riferimento(sheet, firstRow, firstColumn) + QLatin1String(":R") +
                             QString::number(lastRow) + QLatin1Char('C') +
                             QString::number(lastColumn)});
}

// Collects the names of one sheet: the whole table, the information cells of each column and the
// data cells. The positions are worked out again here, not taken from the written sheet, so they
// must follow the same formulas as ScriviRigheInfo and ScriviRigheDati.
void ConvToExcel::CreaNomi(const KDTabDati &table, const StruVista &columns,
                           const QString &sheet)
{
    if (m_opzioni.creaNomiTabelle) {
        // One row below the last data row, within the sheet.
        const int lastRow =
            qMin(qMin(table.GetRowCount(), MaxRigheDati) + FirstDataRow, LastSheetRow);
        // The area starts at row 1, column 2. With 3 rows and 2 columns the data fill rows 12 to
        // 14 and columns 6 and 7, and the area ends at row 15, column 8, one beyond in both
        // directions.
        AggiungiNomeArea(sheet, 1, 2, lastRow, columns.GetCount() + FirstDataColumn,
                         NomeValido(QLatin1String("DB_") + sheet));
    }
    if (!m_opzioni.creaNomiCelle || m_opzioni.senzaListe)
        return;
    QStringList columnNames;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const QString name = NomeColonna(columns.At(i));
        columnNames.append(name);
        // A column "Saldo" gives "_Saldo_Header1" for row 3. With usaNomiXML the label is the
        // fixed English one; otherwise it follows the language of the application.
        const QString prefix = QLatin1Char('_') + name + QLatin1Char('_');
        for (int n = 2; n <= 10; ++n) {
            AggiungiNomeCella(sheet, n, i + FirstDataColumn,
                              NomeValido(prefix + EtichettaRigaInfo(n, nullptr,
                                                                    m_opzioni.usaNomiXML)));
        }
    }
    const ListaRighe &rows = table.GetRighe();
    // The limit counts from the first exported row, as in ScriviRigheDati, so names are not made
    // for rows that the sheet leaves out.
    const int last = qMin(m_opzioni.ultimaRiga, m_opzioni.primaRiga + MaxRigheDati - 1);
    WaitToolOperation progress(Progress(), rows.GetCount());
    WaitTool *tool = WaitTool::Instance();
    for (int r = qMax(m_opzioni.primaRiga, 0); r <= last; ++r) {
        if (!rows.IsValidIndex(r))
            break;
        if (tool && !tool->Step())
            break;
        // From here on AggiungiNomeCella would drop each name, so walking the remaining rows would
        // be wasted time.
        if (m_nomi.size() > MaxNomi)
            break;
        // Field 1 is read after ScriviTabella has called AssignRowXmlIds. A row without a name
        // gets no cell names.
        const QString rowName = NomeValido(rows.At(r).GetCampo(1));
        if (rowName.isEmpty())
            continue;
        // The first exported row lands on sheet row 12: with primaRiga 5, row 7 is named at sheet
        // row 14. ScriviRigheDati numbers its rows by the same formula.
        for (int i = 0; i < columnNames.size(); ++i) {
            AggiungiNomeCella(sheet, r - m_opzioni.primaRiga + FirstDataRow,
                              i + FirstDataColumn,
                              rowName + QLatin1Char('_') + columnNames.at(i));
        }
    }
}

// Writes the widths, default styles and hidden flags of the columns. With fewer than two columns
// it writes nothing, not even the hidden information columns.
void ConvToExcel::ScriviColonne(QTextStream &out, const StruVista &columns) const
{
    if (columns.GetCount() < 2)
        return;
    for (int i = 1; i <= InfoColumns; ++i)
        out << "<Column ss:Index=\"" << i << "\" ss:Hidden=\"1\"/>";
    QString text;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &column = columns.At(i);
        text += QLatin1String("<Column");
        Attributo(text, QLatin1String("ss:Index"), QString::number(i + FirstDataColumn), true);
        // The column's own property decides, but columns numbered 1 and 2 are hidden whatever it
        // says. An empty property leaves the attribute out.
        QString hidden = column.GetProperty(PropHiddenExcel);
        if (column.Number == 1 || column.Number == 2)
            hidden = QStringLiteral("1");
        Attributo(text, QLatin1String("ss:Hidden"), hidden, false);
        switch (column.DatoCampo.Datatype) {
        case TipoDatoCampo::Number:
        case TipoDatoCampo::Amount:
            text += QLatin1String(" ss:StyleID=\"sAmount\"");
            break;
        case TipoDatoCampo::Date:
        case TipoDatoCampo::Time:
            text += QLatin1String(" ss:StyleID=\"sDate\"");
            break;
        default:
            break;
        }
        Attributo(text, QLatin1String("ss:Width"), Larghezza(column.Width), true);
        text += QLatin1String("/>\n");
    }
    out << text;
}

// Writes rows 1 to 11. Column 1 holds facts about the table, columns 2 to 5 hold labels in rows 1,
// 5 and 6, and from column 6 on each exported column describes itself. Rows that are not for the
// eye are written hidden, because the document properties refer to them by number.
void ConvToExcel::ScriviRigheInfo(QTextStream &out, const KDTabDati &table,
                                  const StruVista &columns) const
{
    // One column with a period, a period begin or a period end is enough to show rows 7 to 9.
    bool periods = false;
    for (int i = 0; i < columns.GetCount() && !periods; ++i) {
        const TipoDefCampo &column = columns.At(i);
        periods = !column.GetProperty(TipoDefCampo::PropPeriod).isEmpty() ||
                  !column.GetProperty(TipoDefCampo::PropPeriodBegin).isEmpty() ||
                  !column.GetProperty(TipoDefCampo::PropPeriodEnd).isEmpty();
    }
    const QLatin1String string("String");
    QString text;
    for (int n = 1; n <= 11; ++n) {
        const bool shown = n == 1 || n == 3 || n == 4 || n == 6 ||
                           (periods && (n == 7 || n == 8 || n == 9));
        text += QLatin1String("<Row ss:Index=\"") + QString::number(n) + QLatin1Char('"');
        if (!shown)
            text += QLatin1String(" ss:Hidden=\"1\"");
        text += QLatin1String(" ss:StyleID=\"sHeader\" ss:AutoFitHeight=\"0\">\n");
        const auto labels = [&text, &string](const LangModuleInfo *module, bool english) {
            for (int c = 2; c <= 5; ++c)
                Cella(text, c, EtichettaColonnaInfo(c, module, english), string);
        };
        switch (n) {
        case 1:
            Cella(text, 1, QStringLiteral("TableInfo"), string);
            labels(nullptr, false);
            break;
        case 3:
            // The number of the last used column: 4 exported columns occupy 6 to 9, and 4 + 5 is
            // 9.
            Cella(text, 1, QString::number(columns.GetCount() + InfoColumns),
                  QLatin1String("Number"));
            break;
        case 4:
            // The number of the last data row when the whole table is exported: 3 rows occupy 12
            // to 14, and 3 + 12 - 1 is 14.
            Cella(text, 1,
                  QString::number(qMin(table.GetRowCount(), MaxRigheDati) + FirstDataRow - 1),
                  QLatin1String("Number"));
            break;
        case 5:
            Cella(text, 1, NomeTabella(table, false), string);
            labels(nullptr, false);
            break;
        case 6:
            Cella(text, 1, NomeTabella(table, true), string);
            labels(nullptr, true);
            break;
        case 7:
            // A Number cell needs a number, so a table without a period gets no cell here. Rows 8
            // and 9 do the same for a missing date.
            if (!table.GetProperty(TabPeriod).isEmpty())
                Cella(text, 1, table.GetProperty(TabPeriod), QLatin1String("Number"));
            break;
        case 8:
        case 9: {
            const QString date =
                DataOraExcel(table.GetProperty(n == 8 ? TabPeriodBegin : TabPeriodEnd));
            if (!date.isEmpty())
                Cella(text, 1, date, QLatin1String("DateTime"), QLatin1String("sHeaderDate"));
            break;
        }
        default:
            break;
        }
        for (int i = 0; i < columns.GetCount(); ++i) {
            const TipoDefCampo &column = columns.At(i);
            const int c = i + FirstDataColumn;
            QString value;
            QLatin1String type = string;
            QLatin1String style;
            switch (n) {
            case 1:
                value = NomeColonna(column);
                break;
            case 2:
                value = column.Description;
                break;
            case 3:
                value = column.Header1;
                break;
            case 4:
                value = column.Header2;
                break;
            case 5:
                value = NomeValido(column.Name);
                break;
            case 6:
                value = NomeValido(column.XmlName);
                break;
            case 7:
                value = column.GetProperty(TipoDefCampo::PropPeriod);
                break;
            case 8:
            case 9:
                value = DataOraExcel(column.GetProperty(
                    n == 8 ? TipoDefCampo::PropPeriodBegin : TipoDefCampo::PropPeriodEnd));
                type = QLatin1String("DateTime");
                style = QLatin1String("sHeaderDate");
                break;
            case 10:
                value = column.GetProperty(TipoDefCampo::PropPeriodFreq);
                break;
            // Row 11, the one case left: the data type under the name that the data cells of this
            // column use.
            default:
                value = TipoDatoExcel(column);
                break;
            }
            // Empty values produce no cell, which also keeps DateTime cells without a date out of
            // rows 8 and 9.
            if (!value.isEmpty())
                Cella(text, c, value, type, style);
        }
        text += QLatin1String("</Row>\n");
    }
    out << text;
}

// Writes the rows from primaRiga to ultimaRiga, as far as the table and the sheet allow, and
// reports how many did not fit. The work is arranged for large tables: cell openings are built
// once, fields are placed through an index, and the text is appended straight to the stream's
// string where there is one.
void ConvToExcel::ScriviRigheDati(QTextStream &out, const KDTabDati &table,
                                  const StruVista &columns)
{
    const ListaRighe &rows = table.GetRighe();
    const int first = m_opzioni.primaRiga;
    const int wanted = qMin(m_opzioni.ultimaRiga, rows.GetCount() - 1);
    const int last = qMin(wanted, first + MaxRigheDati - 1);
    if (wanted > last) {
        // The sheet ends at row 65536: the user learns what the workbook lacks.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
            manager->SetMsgDisplay(true);
            AppMsg message(AppMsg::CONVTOEXCEL_RIGHEOLTRELIMITE);
            message.AddArg(table.GetDisplayName()).AddArgInt(wanted - last);
            manager->AddMsg(message);
        }
    }

    // Each column's cell start is made once; the rows only add the values.
    struct Colonna
    {
        int number = 0;
        int datatype = 0;
        QString open;
        const TipoDatoCampo *dato = nullptr;
    };
    QVector<Colonna> cells;
    cells.reserve(columns.GetCount());
    int highest = 0;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &column = columns.At(i);
        QString open = QLatin1String("<Cell ss:Index=\"") + QString::number(i + FirstDataColumn) +
                       QLatin1String("\"><Data ss:Type=\"") +
                       TipoExcel(column.DatoCampo.Datatype) + QLatin1String("\">");
        cells.append({column.Number, column.DatoCampo.Datatype, open, &column.DatoCampo});
        highest = qMax(highest, column.Number);
    }
    // Maps a field's column number to its place among the exported columns, -1 meaning not
    // exported. If a number occurs twice, the first column keeps it. Since highest starts at 0 the
    // vector has at least one entry.
    QVector<int> positionOf(highest + 1, -1);
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i).number >= 0 && positionOf.at(cells.at(i).number) < 0)
            positionOf[cells.at(i).number] = i;
    }
    // Points to the values inside the current row instead of copying them, so the row must stay
    // unchanged until its cells are written.
    QVector<const QString *> values(cells.size());
    const QString close = QStringLiteral("</Data>\n</Cell>\n");
    const QString rowOpen = QStringLiteral("<Row ss:Index=\"");
    const QString rowStyle = QStringLiteral("\" ss:StyleID=\"");
    const QString rowEnd = QStringLiteral("\">\n");
    const QString rowClose = QStringLiteral("</Row>\n");
    QString numberOpen[4];
    for (int c = 0; c < 4; ++c)
        numberOpen[c] = QStringLiteral("<Cell ss:Index=\"%1\"><Data ss:Type=\"Number\">").arg(c + 2);
    // Room for a 32-bit integer: "-2147483648" takes 11 characters and the terminating zero.
    char digits[16];
    // The result points into digits and is overwritten by the next call, so it has to be appended
    // at once.
    const auto number = [&digits](int value) {
        return QLatin1String(digits, std::snprintf(digits, sizeof digits, "%d", value));
    };

    WaitToolOperation progress(Progress(), rows.GetCount());
    WaitTool *tool = WaitTool::Instance();
    QString own;
    // If the stream writes to a string, the rows are appended to that string directly. The flush
    // comes first: text still buffered in the stream would otherwise end up after the rows. With
    // another target the rows gather in own and go out after the loop.
    QString *target = out.string();
    if (target)
        out.flush();
    QString &text = target ? *target : own;
    const int startSize = text.size();
    constexpr int sample = 1000;
    for (int r = qMax(first, 0); r <= last; ++r) {
        if (!rows.IsValidIndex(r))
            break;
        if (tool && !tool->Step())
            break;
        // Done between two rows, and just for the stream's own string, so a slice handed over does
        // not split a row.
        if (target)
            (void)ConsegnaSeLungo(text);
        // Room for the rest, judged from the first rows, so the text grows once (a text
        // handed over in slices keeps its room instead).
        if (!IsConsegnaParziale() && r == first + sample && last > r) {
            // If the first 1000 rows added 250000 characters, perRow is 251; with 9000 rows to go
            // this reserves 251 * 9000 plus a tenth, 2484900 characters more than the present
            // size.
            const qint64 perRow = (text.size() - startSize) / sample + 1;
            const qint64 wanted = text.size() + perRow * (last - r + 1) * 11 / 10;
            // Above half the range of int no room is reserved, and the text grows step by step as
            // usual.
            if (wanted < std::numeric_limits<int>::max() / 2)
                text.reserve(int(wanted));
        }
        const TipoRiga &row = rows.At(r);
        text += rowOpen;
        text += number(r - first + FirstDataRow);
        text += rowStyle;
        text += StileRiga::StyleName(row.GetStile());
        text += rowEnd;
        // The order matches ColumnLabels: row, error, unique and base row. Row indexes count from
        // 0 and are shown from 1, so an origin of -1 appears as 0.
        const int info[4] = {r + 1, row.GetStato(), row.GetNumero(), row.GetRigaOrigine() + 1};
        for (int c = 0; c < 4; ++c) {
            text += numberOpen[c];
            text += number(info[c]);
            text += close;
        }
        // Without this reset a field missing from this row would show the value of an earlier row.
        values.fill(nullptr);
        for (const ContCampoVoce &field : row.CampiValori()) {
            // The range test protects the lookup: a row can carry fields with numbers beyond those
            // of the exported columns.
            if (field.colonna >= 0 && field.colonna <= highest) {
                const int position = positionOf.at(field.colonna);
                if (position >= 0)
                    values[position] = &field.valore;
            }
        }
        for (int i = 0; i < cells.size(); ++i) {
            // Missing and empty values write no cell; the index in the next cell's opening keeps
            // it in its column.
            if (!values.at(i) || values.at(i)->isEmpty())
                continue;
            const Colonna &cell = cells.at(i);
            // The opening is appended only once the conversion has succeeded, so a date that
            // cannot be shown leaves no half-written cell.
            if (cell.datatype == TipoDatoCampo::Date) {
                const QString value = DataOraExcel(*values.at(i));
                if (value.isEmpty())
                    continue;
                text += cell.open;
                text += value;
            } else if (cell.datatype == TipoDatoCampo::Time) {
                const QString value = cell.dato->ToXmlValue(*values.at(i));
                if (value.isEmpty())
                    continue;
                text += cell.open;
                // DateTime asks for a date as well. This one is day zero of the spreadsheet's
                // calendar, so the cell's value is just the time of day.
                text += QLatin1String("1899-12-31T");
                text += value;
            } else {
                text += cell.open;
                // Numbers, amounts, booleans and texts go out in their stored form, escaped but
                // not converted.
                text += TestoXml(*values.at(i));
            }
            text += close;
        }
        text += rowClose;
    }
    if (!target)
        out << own;
    progress.End();
}

// Freezes the eleven information rows above the data, so the split values have to follow
// FirstDataRow. The Allow entries list what a user may still do on a protected sheet.
void ConvToExcel::ScriviOpzioniFoglio(QTextStream &out)
{
    out << "<WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">"
           "<Selected/>\n"
           "<FreezePanes/>\n"
           "<FrozenNoSplit/>\n"
           "<SplitHorizontal>11</SplitHorizontal>\n"
           "<TopRowBottomPane>11</TopRowBottomPane>\n"
           "<ActivePane>2</ActivePane>\n"
           "<Panes>\n"
           "<Pane>\n"
           "<Number>3</Number>\n"
           "<ActiveCol>2</ActiveCol>\n"
           "</Pane>\n"
           "<Pane>\n"
           "<Number>2</Number>\n"
           "<ActiveRow>12</ActiveRow>\n"
           "<ActiveCol>2</ActiveCol>\n"
           "</Pane>\n"
           "</Panes>\n"
           "<ProtectObjects>True</ProtectObjects>\n"
           "<ProtectScenarios>True</ProtectScenarios>\n"
           "<AllowFormatCells/>\n"
           "<AllowSizeCols/>\n"
           "<AllowSizeRows/>\n"
           "<AllowFilter/>\n"
           "<AllowUsePivotTables/>\n"
           "</WorksheetOptions>\n";
}

// Writes one complete worksheet. A missing table writes nothing and still counts as success. A
// cancel only ends the loops inside the called methods, so the elements opened here are closed in
// that case too.
bool ConvToExcel::ScriviTabella(QTextStream &out, KDTabDati *table, int viewId)
{
    if (!table)
        return true;
    // Comes first, because CreaNomi and ScriviRigheDati both read the range of rows from the
    // options.
    ImpostaRighe(*table);
    const QString sheet = NomeFoglio(*table);
    const StruVista columns = ColonneDaEsportare(table, viewId);
    // The rows' names exist only for the cell names, and only while this sheet is written.
    const bool rowNames = m_opzioni.creaNomiCelle && !m_opzioni.senzaListe;
    // Has to happen after the sheet name is known and before CreaNomi, which reads the row names.
    // The same condition guards the clearing at the end, so the table does not keep them.
    if (rowNames)
        table->AssignRowXmlIds(sheet);
    CreaNomi(*table, columns, sheet);

    out << "<Worksheet ";
    if (m_opzioni.proteggiTabelle)
        out << " ss:Protected=\"1\"";
    out << " ss:Name=\"" << TestoXml(sheet) << "\">\n";
    out << "<Table>\n\n";
    // Widths and hidden columns belong to the field list option; the information rows and the data
    // are written without it as well.
    if (m_opzioni.includiFieldList)
        ScriviColonne(out, columns);
    ScriviRigheInfo(out, *table, columns);
    ScriviRigheDati(out, *table, columns);
    out << "</Table>\n\n";
    ScriviOpzioniFoglio(out);
    out << "</Worksheet>\n\n";
    if (rowNames)
        table->ClearRowXmlIds();
    return true;
}
