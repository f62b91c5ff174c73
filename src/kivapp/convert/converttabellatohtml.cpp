/*
 * Turns tables into one XHTML 1.0 Strict page: each table becomes a div holding a table element,
 * and the page around them carries titles, styles and an index. Writing a table or starting a
 * section also records an index entry, and the head prints that index, so the head has to be
 * produced after the tables it lists. Identifiers handed out so far are remembered for the whole
 * page, which keeps link targets unique across tables and across the parts of a split table. Row
 * and column ranges live in the converter's own options and are set again for each table unless a
 * selection is in force. Cells go through a per-column template, so only the value is worked out
 * for each row.
 */
#include "converttabellatohtml.h"

#include "apptext.h"
#include "contcampo.h"
#include "convxmltesto_p.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "systemmsg.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <limits>

namespace {

// The first two are property numbers asked of a table when its identifier is built; the last is
// the column number a row is asked for when looking for section headers.
enum : int
{
    TabPeriod = 1,
    TabUnit = 10,
    RowKindColumn = 3,
};

// Element text: markup characters escaped, characters XML cannot carry replaced.
QString Testo(const QString &text)
{
    // For text between tags only: quotes are not promised to be escaped here, so a value inside
    // quotes goes through Attr instead.
    return CStringW::XmlEscapeText(kiv::convxml::SoloCaratteriXml(text));
}

// Attribute value: quotes escaped as well.
QString Attr(const QString &text)
{
    return ConvertTabellaTo::TestoXml(text);
}

// The position in this list is the heading's number, so the order must stay as it is.
QStringList TestiIntestazione(const ConvertTo_Parametri &options)
{
    return {options.csIntestazione1, options.csIntestazione2, options.csIntestazione3};
}

// The class number follows the position and not the count of headings written: with the second
// heading empty, the other two still come out as heading1 and heading3.
void ScriviSpanIntestazioni(QTextStream &out, const ConvertTo_Parametri &options)
{
    const QStringList texts = TestiIntestazione(options);
    for (int i = 0; i < texts.size(); ++i) {
        if (!texts.at(i).isEmpty())
            out << "<span class=\"heading" << i + 1 << "\">" << Testo(texts.at(i))
                << "</span>\n";
    }
}

// The table's XML name, then its unit and its period.
QString IdentificatoreTabella(const KDTabDati &table)
{
    // Unit and period keep apart tables that share an XML name. A table Accounts with unit X and
    // period 2024 is joined as Accounts_X_2024 before the conversion to an identifier.
    QString id = table.GetXmlName();
    const QString unit = table.GetProperty(TabUnit);
    if (!unit.isEmpty())
        id += QLatin1Char('_') + unit;
    const QString period = table.GetProperty(TabPeriod);
    if (!period.isEmpty())
        id += QLatin1Char('_') + period;
    id = CStringW::ToIdentifier(id, false);
    // An identifier of the page starts with a letter or an underscore.
    if (id.isEmpty() || !(id.at(0).isLetter() || id.at(0) == QLatin1Char('_')))
        id.prepend(QLatin1Char('_'));
    // Never empty, since an empty identifier has become a single underscore. The index relies on
    // this, because there an empty identifier marks a section title.
    return id;
}

// The lines include the style element itself, so the text goes into the head unescaped. The class
// names are the ones the methods below write into the page; a name changed on one side only loses
// its formatting.
const char *const StyleSheetLines[] = {
    "<style type=\"text/css\">",
    "@media screen, print{",
    "/* General Structure */",
    "body {",
    "font-size: small;",
    "font-family: arial, verdana, sans-serif;",
    "margin: 0 auto;",
    "padding: 1em;",
    "}",
    "h2, h3, h4, h5, h6 {",
    "border-bottom: 1px solid #ccc;",
    "margin: 1em 0 0.2em 0;",
    "}",
    ".top {",
    "margin: 10px 0 20px 0; /*top right bottom left*/",
    "}",
    ".heading1, .heading2, .heading3 {",
    "display:block;",
    "}",
    "thead {",
    "display:table-header-Group;",
    "}",
    "/* General Table Formatting */",
    "table {",
    "width: 100%;",
    "}",
    ".STable_caption {",
    "padding: 5px;",
    "text-align: left;",
    "font-size: 120%;",
    "font-weight: bold;",
    "}",
    ".STable {",
    "border: 2px solid black;",
    "border-collapse: collapse;",
    "color: black;",
    "}",
    ".SDefault",
    "{",
    "font-size: 10pt;",
    "vertical-align: top;",
    "}",
    ".SHeading",
    "{",
    "background:#808080;",
    "color:white;",
    "font-weight: bold;",
    "text-align: center;",
    "vertical-align: top;",
    "}",
    ".SBold",
    "{",
    "font-weight: bold;",
    "}",
    ".SItalic",
    "{",
    "font-style: italic;",
    "}",
    ".SNoWrap",
    "{",
    "overflow: hidden;",
    "}",
    ".Style80",
    "{",
    "font-size: 80%;",
    "}",
    ".Style100",
    "{",
    "font-size: 100%;",
    "}",
    ".Style120",
    "{",
    "font-size: 120%;",
    "}",
    ".Style140",
    "{",
    "font-size: 140%;",
    "}",
    ".SALeft",
    "{text-align: left;}",
    ".SARight",
    "{text-align: right;}",
    ".SACenter",
    "{text-align: center;}",
    ".SMinus",
    "{color: red;}",
    "}",
    "@media print{",
    "body {",
    "font-size: 10pt;",
    "font-family: serif, sans-serif, arial, verdana;",
    "}",
    ".top",
    "{display: none;}",
    ".t1_header",
    "{margin-top: 5%;}",
    "}",
    "</style>",
};

} // namespace

// The reserved names are entered as they stand, so a table whose identifier would be footer gets
// footer_2.
ConvertTabellaToHtml::ConvertTabellaToHtml(const ConvertTo_Parametri &options)
    : ConvertTabellaTo(options)
{
    // The page's own identifiers: no table takes them.
    for (const char *id : {"header", "gototop", "mainContent", "footer"})
        m_ids.insert(QString::fromLatin1(id));
}

ConvertTabellaToHtml::~ConvertTabellaToHtml() = default;

QString ConvertTabellaToHtml::FoglioStileInterno()
{
    QString text;
    for (const char *line : StyleSheetLines) {
        text += QLatin1String(line);
        text += QLatin1Char('\n');
    }
    return text;
}

// Gives the class list for a style code, used for rows and for columns alike. Size 120 with bold
// gives "Style120 SBold"; a size not listed gives only SDefault, with a leading space that is
// harmless in a class attribute.
QString ConvertTabellaToHtml::ClassiStile(int code)
{
    QString classes;
    switch (StileRiga::SizeCode(code)) {
    case 80:
        // In the internal sheet the size rules stand after SDefault, so their font size wins over
        // its 10pt while its vertical alignment still applies.
        classes = QStringLiteral("Style80 SDefault");
        break;
    case 100:
        classes = QStringLiteral("Style100 SDefault");
        break;
    case 120:
        classes = QStringLiteral("Style120");
        break;
    case 140:
        classes = QStringLiteral("Style140");
        break;
    default:
        classes = QStringLiteral(" SDefault");
        break;
    }
    if (StileRiga::IsBold(code))
        classes += QLatin1String(" SBold");
    if (StileRiga::IsItalic(code))
        classes += QLatin1String(" SItalic");
    return classes;
}

// The text is inserted as it is, so the caller escapes it first; the target is escaped here.
// Identifier gototop without an address links to #gototop on the same page, an address with an
// identifier links into another page, and with neither the plain text comes back.
QString ConvertTabellaToHtml::Collegamento(const QString &text, const QString &identifier,
                                           const QString &address)
{
    QString target = address.trimmed();
    const QString id = identifier.trimmed();
    if (!id.isEmpty())
        target += QLatin1Char('#') + id;
    if (target.isEmpty())
        return text;
    return QLatin1String("<a href=\"") + Attr(target) + QLatin1String("\">") + text +
           QLatin1String("</a>");
}

// A table uses two identifiers, its own on the div and one with Table_ in front on the table
// element, so both must be free and both are taken. After Accounts, a second Accounts becomes
// Accounts_2, and a table really called Table_Accounts becomes Table_Accounts_2.
QString ConvertTabellaToHtml::IdUnico(const QString &identifier)
{
    QString id = identifier;
    for (int number = 2;
         m_ids.contains(id) || m_ids.contains(QLatin1String("Table_") + id); ++number)
        id = identifier + QLatin1Char('_') + QString::number(number);
    m_ids.insert(id);
    m_ids.insert(QLatin1String("Table_") + id);
    return id;
}

// With esportaComeDati the page header and the index are left out, but the mainContent div is
// opened in either case because FineDocumento closes it unconditionally.
bool ConvertTabellaToHtml::InizioDocumento(QTextStream &out, KivCartella *document)
{
    ScriviTestata(out, document);
    if (!m_opzioni.esportaComeDati)
        ScriviIntestazionePagina(out);
    out << "<div id=\"mainContent\">\n";
    if (!m_opzioni.esportaComeDati)
        ScriviIndice(out, document);
    return true;
}

void ConvertTabellaToHtml::ScriviTestata(QTextStream &out, KivCartella * /*document*/) const
{
    out << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";
    // Stays empty when there is no language library or no current module, and the html element
    // then has no lang attribute.
    QString code;
    if (const LanguageDll *languages = LanguageDll::Instance()) {
        if (const LangModuleInfo *module = languages->CurrentModule())
            code = module->GetLanguageCode3().toLower().left(2);
    }
    out << "<html";
    if (!code.isEmpty())
        out << " lang=\"" << Attr(code) << '"';
    out << ">\n<head>\n";
    if (m_opzioni.conCharsetUtf8)
        out << "<meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\"/>\n";
    else
        out << "<meta content=\"text/html; \" http-equiv=\"content-type\"/>\n";
    // The title of the options wins; otherwise the first two headings are used, with the dash only
    // between two that are both filled: A and B give "A - B", B alone gives "B". Escaping comes
    // after the joining, so each character is escaped once.
    QString title;
    if (!m_opzioni.csTitolo.isEmpty()) {
        title = Testo(m_opzioni.csTitolo);
    } else {
        title = m_opzioni.csIntestazione1;
        if (!m_opzioni.csIntestazione1.isEmpty() && !m_opzioni.csIntestazione2.isEmpty())
            title += QLatin1String(" - ");
        title = Testo(title + m_opzioni.csIntestazione2);
    }
    out << "<title>" << title << "</title>\n";
    if (!m_opzioni.esportaComeDati && m_opzioni.useStyleSheet) {
        if (m_opzioni.useInternalStyleSheet)
            out << FoglioStileInterno();
        else
            ScriviFoglioStileEsterno(out);
    }
    out << "</head>\n<body>\n";
}

// Either links to the sheet or copies it into the page. A sheet that cannot be taken leads to a
// message and a page without it; the export goes on.
void ConvertTabellaToHtml::ScriviFoglioStileEsterno(QTextStream &out) const
{
    const QString &name = m_opzioni.csFileNameStyleSheet;
    if (name.isEmpty())
        return;
    if (!m_opzioni.embedStyleSheet) {
        const QString reference = RiferimentoFoglioStile(name);
        // The reference arrives already in double quotes. They are cut off before escaping, since
        // Attr would escape them too, and the attribute's own quotes are written here.
        out << "<link rel=\"stylesheet\" type=\"text/css\" href=\""
            << Attr(reference.mid(1, reference.size() - 2)) << "\"/>\n";
        return;
    }
    // The name comes with the options a document stores, so a document received from someone
    // else chooses it: only a style sheet file of a sheet's size is copied into the page, so
    // that no other file on this computer ends up in a page that is then passed on.
    const QFileInfo info(name);
    // 1,048,576 bytes; a file of exactly this size is still accepted.
    constexpr qint64 LargestSheet = 1024 * 1024;
    QFile file(name);
    // The file is opened only after kind, size and suffix have passed, because the conditions are
    // tested from left to right.
    if (!info.isFile() || info.size() > LargestSheet ||
        info.suffix().compare(QLatin1String("css"), Qt::CaseInsensitive) != 0 ||
        !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
            manager->SetMsgDisplay(true);
            manager->AddMsgText(SystemMsg(SystemMsg::ERR_FILENONTROVATO), name);
        }
        return;
    }
    // The sheet goes into a style element of its own as character data that no reader takes
    // for markup: whatever the file holds, the page stays valid.
    QString sheet = kiv::convxml::SoloCaratteriXml(QString::fromUtf8(file.readAll()));
    // This sequence would end the CDATA section written below, and the rest of the sheet would
    // then be read as markup.
    sheet.replace(QLatin1String("]]>"), QLatin1String("]] >"));
    // Read as HTML, as browsers read a page saved as .html, "</" would end the style element;
    // "<\/" means the same to a style sheet.
    sheet.replace(QLatin1String("</"), QLatin1String("<\\/"));
    sheet.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The CDATA marks stand inside style sheet comments: an XML reader obeys them, while a style
    // sheet reader skips them.
    out << "<style type=\"text/css\">\n/*<![CDATA[*/\n";
    const QStringList lines = sheet.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Splitting a text that ends with a line feed gives an empty last item, which would add a
        // blank line: "a", line feed, "b", line feed splits into a, b and an empty item.
        if (i == lines.size() - 1 && lines.at(i).isEmpty())
            break;
        out << lines.at(i) << '\n';
    }
    out << "/*]]>*/\n</style>\n";
}

void ConvertTabellaToHtml::ScriviIntestazionePagina(QTextStream &out) const
{
    out << "<div id=\"header\">\n<a id=\"gototop\"></a>\n<h1>\n";
    ScriviSpanIntestazioni(out, m_opzioni);
    out << "</h1>\n</div>\n";
}

// Prints the entries in the order in which tables and sections were started.
void ConvertTabellaToHtml::ScriviIndice(QTextStream &out, KivCartella *document) const
{
    if (!m_opzioni.conIndice)
        return;
    const QString heading =
        AppText(AppText::EXPORT_HTML_INDEX).GetText(document ? document->GetLanguageInfo()
                                                             : nullptr);
    out << "<h2>" << Testo(heading) << "</h2>";
    // A list opens with its first entry: a subheading without tables after it leaves no
    // empty list, which the DTD refuses.
    bool open = false;
    // An entry with an identifier is a table, one without is a section title. Table A, section S,
    // table B gives a list with A, the closing of that list, the subheading S, and a second list
    // with B that is closed after the loop.
    for (const QPair<QString, QString> &entry : m_indice) {
        if (!entry.second.isEmpty()) {
            if (!open)
                out << "<ul>";
            open = true;
            out << "<li>" << Collegamento(Testo(entry.first), entry.second, QString())
                << "</li>\n";
        } else {
            if (open)
                out << "</ul>";
            open = false;
            out << "<h2>" << Testo(entry.first) << "</h2>\n";
        }
    }
    if (open)
        out << "</ul>";
    out << '\n';
}

// Opens the div and the table element and stops before the body, which the caller opens and
// closes. It runs again for each part of a split table, so caption and column titles are repeated
// there. The identifier must already come from IdUnico.
void ConvertTabellaToHtml::ScriviInizioTabella(QTextStream &out, const KDTabDati &table,
                                               const QVector<const TipoDefCampo *> &columns,
                                               const QString &id)
{
    if (!m_opzioni.esportaComeDati && m_opzioni.conIndice)
        out << "<div class=\"top\">" << Collegamento(QStringLiteral("^"), QStringLiteral("gototop"),
                                                     QString())
            << "</div>";
    out << "<div id=\"" << Attr(id) << "\">\n\n\n";
    const QStringList headers = TestiIntestazione(m_opzioni);
    // Sets the flag in the converter's own options, which is why this method is not const. Nothing
    // here clears it, so later tables get a caption as well, even if the headings have been
    // emptied in between.
    if (!m_opzioni.esportaComeDati &&
        std::any_of(headers.cbegin(), headers.cend(), [](const QString &t) { return !t.isEmpty(); }))
        m_opzioni.tabellaHtmlScritta = true;
    if (m_opzioni.tabellaHtmlScritta && !m_opzioni.esportaComeDati) {
        out << "<p class=\"STable_caption\">\n";
        ScriviSpanIntestazioni(out, m_opzioni);
        if (!table.GetDisplayName().isEmpty())
            out << "<span class=\"h_tableheader\">" << Testo(table.GetDisplayName())
                << "</span>\n";
        out << "</p>\n";
    }
    // The headings that are filled and the table name, separated by spaces: A, empty and C with
    // table Accounts give "A C Accounts".
    QString summary = m_opzioni.csIntestazione1;
    for (const QString &more : {m_opzioni.csIntestazione2, m_opzioni.csIntestazione3}) {
        if (more.isEmpty())
            continue;
        if (!summary.isEmpty())
            summary += QLatin1Char(' ');
        summary += more;
    }
    summary += QLatin1Char(' ') + table.GetDisplayName();
    out << "<table id=\"Table_" << Attr(id) << "\" summary=\"" << Attr(summary)
        << "\" class=\"STable\"";
    if (m_opzioni.conTableBorder)
        out << " border=\"1\"";
    out << ">\n";
    ScriviColgroup(out, columns);
    if (m_opzioni.conTitoliColonne)
        ScriviTitoliColonne(out, columns);
}

// The shares are whole percentages, rounded down: three columns of equal width get 33 each. They
// are measured against all the columns handed in, so a narrower column range adds up to less than
// 100.
void ConvertTabellaToHtml::ScriviColgroup(QTextStream &out,
                                          const QVector<const TipoDefCampo *> &columns) const
{
    // Counted in 64 bits, as is the multiplication by 100 below, so that large widths do not
    // overflow. A sum of zero gives every column 0% instead of a division by zero.
    qint64 sum = 0;
    for (const TipoDefCampo *column : columns)
        sum += column->Width;
    out << "<colgroup>\n";
    // The range is inclusive and counts positions in this list, not column numbers of the table.
    // The titles and the cells use the same bounds, so the three stay aligned.
    for (int i = qMax(m_opzioni.primaColonna, 0);
         i <= m_opzioni.ultimaColonna && i < columns.size(); ++i) {
        const TipoDefCampo &column = *columns.at(i);
        const qint64 share = sum > 0 ? qint64(column.Width) * 100 / sum : 0;
        out << "<col class=\"" << Attr(column.XmlName);
        if (!column.WrapText)
            out << " SNoWrap";
        out << "\" width=\"" << share << "%\"/>\n";
    }
    out << "</colgroup>\n";
}

void ConvertTabellaToHtml::ScriviTitoliColonne(QTextStream &out,
                                               const QVector<const TipoDefCampo *> &columns) const
{
    out << "<thead>\n<tr class=\"SHeading\">";
    for (int i = qMax(m_opzioni.primaColonna, 0);
         i <= m_opzioni.ultimaColonna && i < columns.size(); ++i) {
        const TipoDefCampo &column = *columns.at(i);
        out << "<th scope=\"col\" class=\"" << Attr(column.XmlName) << "\">"
            << Testo(column.Header1) << Testo(column.GetProperty(TipoDefCampo::PropPeriod));
        if (!column.Header2.isEmpty())
            out << "<br/>" << Testo(column.Header2);
        out << "</th>\n";
    }
    out << "</tr>\n</thead>\n";
}

// Works out once per column whatever is the same in all its rows. The result keeps a pointer to
// the column, so the column must outlive it.
ConvertTabellaToHtml::CellaHtml ConvertTabellaToHtml::PreparaCella(const TipoDefCampo &column)
{
    CellaHtml cell;
    cell.column = &column;
    // An empty value gets a cell with a non-breaking space and no inner div, so type, style and
    // alignment classes do not appear on it.
    cell.empty = QLatin1String("<td class=\"") + Attr(column.XmlName) +
                 QLatin1String("\">&nbsp;</td>\n");
    const int type = column.DatoCampo.Datatype;
    QLatin1String typeClass;
    switch (type) {
    case TipoDatoCampo::Text:
        typeClass = QLatin1String("STText");
        cell.noWrap = !column.WrapText;
        break;
    case TipoDatoCampo::Number:
        typeClass = QLatin1String("STNumeric");
        break;
    case TipoDatoCampo::Amount:
        typeClass = QLatin1String("STAmount");
        break;
    case TipoDatoCampo::Date:
        typeClass = QLatin1String("STDate");
        break;
    case TipoDatoCampo::Time:
        typeClass = QLatin1String("STTime");
        break;
    case TipoDatoCampo::TrueFalse:
        typeClass = QLatin1String("STBool");
        break;
    default:
        break;
    }
    cell.numeric = type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount;
    QLatin1String alignment;
    switch (column.Alignment) {
    case 0:
        alignment = QLatin1String("SALeft");
        break;
    case 1:
        alignment = QLatin1String("SARight");
        break;
    case 2:
        alignment = QLatin1String("SACenter");
        break;
    default:
        break;
    }
    // The class attribute is left open on purpose: ScriviCellaHtml may add classes that depend on
    // the value and then closes it. A text column Description with no style and alignment 0 yields
    // the classes Description, STText and SALeft.
    cell.open = QLatin1String("<td> <div class=\"") + Attr(column.XmlName) +
                QLatin1String("  ") + (column.Style > 0 ? ClassiStile(column.Style) : QString()) +
                QLatin1Char(' ') + typeClass + QLatin1Char(' ') + alignment;
    return cell;
}

void ConvertTabellaToHtml::ScriviCellaHtml(QString &text, const TipoRiga &row,
                                           const CellaHtml &cell,
                                           const LangModuleInfo *language) const
{
    const TipoDefCampo &column = *cell.column;
    // The value is looked up by the column's own number, since its position in the view may
    // differ. Emptiness is judged on the stored value, not on the text shown.
    const QString value = row.GetCampo(column.Number);
    if (value.isEmpty()) {
        text += cell.empty;
        return;
    }
    const QString shown = column.DatoCampo.DisplayText(value, column.Format, language);
    text += cell.open;
    // The sign is looked for in the formatted text, so a format that shows negative amounts
    // without a leading minus gets no SMinus.
    if (cell.numeric && shown.startsWith(QLatin1Char('-')))
        text += QLatin1String(" SMinus");
    if (cell.noWrap)
        text += QLatin1String(" SNoWrap");
    text += QLatin1String("\">");
    text += Testo(shown);
    text += QLatin1String("</div></td>\n");
}

// Writes one table and its index entry. A null table counts as success and leaves no trace. The
// result stays true when the rows end early, and the table is then still closed properly.
bool ConvertTabellaToHtml::ScriviTabella(QTextStream &out, KDTabDati *table, int viewId)
{
    if (!table)
        return true;
    // The column list and the cell templates point into this view, so it must stay alive and
    // unchanged until the last row is written.
    StruVista view;
    table->GetStruttura().GetView(viewId, view);
    QVector<const TipoDefCampo *> columns;
    // A column selection also leaves hidden columns out, so the stored column range counts
    // positions among the visible ones.
    const bool onlyVisible = m_opzioni.soloColonneVisibili || m_opzioni.selezioneColonne;
    for (int i = 0; i < view.GetCount(); ++i) {
        if (!onlyVisible || view.At(i).Visible)
            columns.append(&view.At(i));
    }
    if (!m_opzioni.soloSelezione) {
        m_opzioni.primaRiga = 0;
        // An empty table gives -1, so the row loop does not run and the placeholder row below is
        // written.
        m_opzioni.ultimaRiga = table->GetRowCount() - 1;
    }
    // The caller's column range holds only when both kinds of selection are on; in the other cases
    // all listed columns are written.
    if (!m_opzioni.soloSelezione || !m_opzioni.selezioneColonne) {
        m_opzioni.primaColonna = 0;
        m_opzioni.ultimaColonna = columns.size() - 1;
    }
    // The same identifier goes into the index and onto the div, which makes the index link work.
    // Only the first part of a split table is listed.
    const QString id = IdUnico(IdentificatoreTabella(*table));
    m_indice.append({table->GetDisplayName(), id});
    ScriviInizioTabella(out, *table, columns, id);
    out << "<tbody>\n";

    const LangModuleInfo *language =
        table->GetDocument() ? table->GetDocument()->GetLanguageInfo() : nullptr;
    const ListaRighe &rows = table->GetRighe();
    WaitToolOperation progress(
        QCoreApplication::translate("ConvertTabellaToHtml", "Preparing data: please wait"),
        m_opzioni.ultimaRiga - m_opzioni.primaRiga);
    WaitTool *tool = WaitTool::Instance();
    QString own;
    // When the stream writes into a string, rows are appended to that string directly, bypassing
    // the stream. The flush puts what the stream may still hold in place first, or the table's
    // opening could end up after its rows.
    QString *target = out.string();
    if (target)
        out.flush();
    QString &text = target ? *target : own;
    // Needed only for a stream over a device, where rows gather in a string of their own;
    // otherwise the text is already in its place.
    const auto flush = [&]() {
        if (!target) {
            out << own;
            own.clear();
        }
    };
    QVector<CellaHtml> cells;
    for (const TipoDefCampo *column : qAsConst(columns))
        cells.append(PreparaCella(*column));
    const int startSize = text.size();
    constexpr int sample = 1000;
    int rowsInPart = 0;
    int part = 1;
    bool sectionSeen = false;
    const int firstColumn = qMax(m_opzioni.primaColonna, 0);
    const int lastColumn = qMin(m_opzioni.ultimaColonna, int(columns.size()) - 1);
    for (int r = qMax(m_opzioni.primaRiga, 0); r <= m_opzioni.ultimaRiga; ++r) {
        // A stored selection can reach past the end of the table; the rows then simply end here.
        if (!rows.IsValidIndex(r))
            break;
        if (tool && !tool->Step())
            break;
        // Done between rows, so a slice ends with a complete row. The reference stays good because
        // the same string is used again, and nothing here depends on the result.
        if (target)
            (void)ConsegnaSeLungo(text);
        // Room for the rest, judged from the first rows, so the text grows once (a text
        // handed over in slices keeps its room instead).
        if (!IsConsegnaParziale() && target && r == m_opzioni.primaRiga + sample &&
            m_opzioni.ultimaRiga > r) {
            // If 1000 rows took 200,000 characters, a row counts as 201. With 50,000 rows, 49,000
            // are still to come, which makes 9,849,000 characters, and a tenth more as reserve
            // gives 10,833,900 on top of the present size.
            const qint64 perRow = (text.size() - startSize) / sample + 1;
            const qint64 wanted =
                text.size() + perRow * (qMin(m_opzioni.ultimaRiga, rows.GetCount()) - r + 1) *
                                  11 / 10;
            // Beyond about a thousand million characters nothing is reserved and the string grows
            // as needed; this also keeps the conversion to int within range.
            if (wanted < std::numeric_limits<int>::max() / 2)
                text.reserve(int(wanted));
        }
        const TipoRiga &row = rows.At(r);
        if (m_opzioni.conSaltoPagina) {
            const bool section = row.GetCampo(RowKindColumn) == QLatin1String("SECTION_HEADER");
            // The first section header opens no new part, even after plain rows; each later one
            // does, as does a row with the lowest flag bit set. Headers at rows 0, 5 and 9 split
            // before 5 and 9.
            const bool split = (section && sectionSeen) || (row.GetFlag() & 1) != 0;
            sectionSeen = sectionSeen || section;
            // A part without rows would be a table the DTD refuses: no split before the first.
            if (split && rowsInPart > 0) {
                text += QLatin1String("</tbody>\n</table>\n</div>\n<hr/>");
                // The closing text must reach the stream before the next part's opening is written
                // through it, and that opening must be flushed into the string before rows are
                // appended again.
                flush();
                ++part;
                // The parts of Accounts are called Accounts_2, Accounts_3 and so on; if another
                // table already holds Accounts_2, the part becomes Accounts_2_2.
                ScriviInizioTabella(out, *table, columns,
                                    IdUnico(id + QLatin1Char('_') + QString::number(part)));
                out << "<tbody>\n";
                if (target)
                    out.flush();
                // The current row goes into the new part straight away, so no part after a split
                // is ever empty; only a table without any written row needs the placeholder.
                rowsInPart = 0;
            }
        }
        text += QLatin1String("<tr class=\"");
        text += ClassiStile(row.GetStile());
        text += QLatin1String("\">\n");
        for (int c = firstColumn; c <= lastColumn; ++c)
            ScriviCellaHtml(text, row, cells.at(c), language);
        text += QLatin1String("</tr>\n");
        ++rowsInPart;
    }
    // A table body holds at least one row.
    if (rowsInPart == 0)
        text += QLatin1String("<tr class=\" SDefault\"><td>&nbsp;</td></tr>\n");
    text += QLatin1String("</tbody>\n</table>\n</div>\n");
    flush();
    progress.End();
    return true;
}

// The title is kept only for the index and nothing is written at this point; the empty identifier
// is what makes ScriviIndice treat it as a subheading.
bool ConvertTabellaToHtml::InizioSezione(const QString &title)
{
    m_indice.append({title, QString()});
    return true;
}

// Closes the mainContent div, body and html that InizioDocumento left open, so the two belong
// together.
bool ConvertTabellaToHtml::FineDocumento(QTextStream &out)
{
    out << "<!-- end mainContent -->\n</div>\n<div id=\"footer\">\n</div>\n</body></html>";
    return true;
}
