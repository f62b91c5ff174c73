/*
 * Writes a report's style sheet from the builder's parameters, a page format and fixed tables of
 * selectors and declarations. The constructor registers the parameters; AddPageStyle turns the
 * page format into margin rules, and AddStyles passes its tables to AggiungiRegole, where Componi
 * puts parameter values in place of numbers in braces. The order in which AddStyles adds its parts
 * matters, since in a style sheet a later rule wins over an earlier one of equal weight: general
 * rules, the user's inline text, the optional removal of backgrounds, closing rules.
 */
#include "stylebuilder.h"

#include "boundedinput.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "formatopagina.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "paramstyle.h"
#include "styletext.h"

#include <QCoreApplication>

namespace {


// A length of the page rules: single precision, at most six significant digits, "mm" and a
// blank.
QString Millimetri(float value)
{
    // Gives "12.5mm " for 12.5 and "10mm " for 10, with a decimal point in any locale. The blank
    // at the end lets several lengths be joined into one value.
    return QString::number(double(value), 'g', 6) + QStringLiteral("mm ");
}

} // namespace

StyleBuilder::StyleBuilder()
{
    // The ids registered here are the numbers that the rule tables write in braces, so an id
    // cannot change without the tables.
    NuovoParametro(ReportFont, StyleText::REPORT_FONT, ParamStyle::FontFamily,
                   QStringLiteral("arial, helvetica, sans-serif"));
    NuovoParametro(HeaderAlignment, StyleText::REPORT_HEADER_ALIGNMENT, ParamStyle::Alignment,
                   QStringLiteral("left"));
    NuovoParametro(Options, StyleText::OPTIONS, ParamStyle::FreeText, QString());
    NuovoParametro(InlineStyle, StyleText::INLINE_STYLE, ParamStyle::FreeText, QString());
}

void StyleBuilder::NuovoParametro(int id, int testo, int tipo, const QString &predefinito)
{
    // Only the label comes from the text catalogue. The default goes in as written, because font
    // and alignment end up as values inside the rules.
    AggiungiParametro(id, new ParamStyle(StyleText(testo).GetText(), predefinito, tipo, predefinito));
}

QString StyleBuilder::GetName() const
{
    // Translated at each call, so the name follows the current language. Context and source text
    // together are the lookup key; changing either loses the translation.
    return QCoreApplication::translate("StyleBuilder", "No style");
}

void StyleBuilder::AddPageStyle(Report::CssStyleSheet *sheet, const FormatoPagina &format) const
{
    if (!sheet)
        return;
    auto *page = new Report::CssStyle(QStringLiteral("@page"));
    // The four lengths stand in the order of the CSS margin property: top, right, bottom, left.
    // Margins 1 to 4 of 20, 10, 15 and 8 with 4 extra on the left give "20mm 8mm 10mm 19mm ".
    page->SetProperty(Report::CssStyle::PropMargin,
                      Millimetri(format.GetMargin1()) + Millimetri(format.GetMargin4()) +
                          Millimetri(format.GetMargin2()) +
                          Millimetri(format.GetMargin3() + format.GetExtraLeft()));
    sheet->AddStyle(page);
    auto *header = new Report::CssStyle(QStringLiteral("phead"));
    // The distance goes on the side that faces the page text: below the heading here, above the
    // footer further down. AddStyles has a phead rule too, but it sets the border, so the two do
    // not compete.
    header->SetProperty(Report::CssStyle::PropMarginBottom, Millimetri(format.GetHeader()));
    sheet->AddStyle(header);
    auto *footer = new Report::CssStyle(QStringLiteral("pfoot"));
    footer->SetProperty(Report::CssStyle::PropMarginTop, Millimetri(format.GetFooter()));
    sheet->AddStyle(footer);
}

QString StyleBuilder::Componi(const char *valore) const
{
    const QString text = QString::fromLatin1(valore);
    QString result;
    int from = 0;
    while (from < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), from);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        // Without a complete pair of braces the rest is taken as it stands, so plain values such
        // as "10pt" pass unchanged and an unclosed brace stays in the text.
        if (close < 0) {
            result += text.mid(from);
            break;
        }
        result += text.mid(from, open - from);
        // For "{100}" the braces are at 0 and 4, and the three characters between them give
        // parameter 100. Text that is no number gives 0 and asks for parameter 0.
        result += GetParameterValue(text.mid(open + 1, close - open - 1).toInt());
        // Going on behind the brace means that an inserted value is not searched for braces
        // itself.
        from = close + 1;
    }
    return result;
}

void StyleBuilder::AggiungiRegole(Report::CssStyleSheet *sheet,
                                  const std::vector<Regola> &regole) const
{
    if (!sheet)
        return;
    for (const Regola &regola : regole) {
        auto *rule = new Report::CssStyle(QString::fromLatin1(regola.selettore));
        // Values are composed at each call and not stored in the tables, so a changed parameter
        // shows in the next sheet.
        for (const Dichiarazione &d : regola.dichiarazioni)
            rule->SetProperty(Report::CssStyle::PropertyId(QString::fromLatin1(d.proprieta)),
                              Componi(d.valore));
        sheet->AddStyle(rule);
    }
}

// The tables are built once, at the first call, and shared by all builders; they may therefore
// hold placeholders but no parameter values. Some entries depend on each other: the footer boxes
// of 33%, 34% and 33% fill exactly one line, and "div.title .header1" with 18pt prevails over
// ".header1" with 16pt on title pages because its selector is more specific.
void StyleBuilder::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    // {100} is the report font, {50} the heading alignment.
    static const std::vector<Regola> kPrima = {
        {"body", {{"font-family", "{100}"}, {"font-size", "10pt"}}},
        {".watermark",
         {{"font-size", "16"},
          {"font-weight", "bold"},
          {"color", "#DDDDDD"},
          {"text-align", "center"},
          {"display", "inline"}}},
        {"div.cover-page", {{"page-classes", "cover-page"}}},
        {"@page.cover-page phead", {{"display", "none"}}},
        {"@page.cover-page pfoot", {{"display", "none"}}},
        {"phead", {{"border-bottom", "1pt solid black"}}},
        {"pfoot .leftbox", {{"width", "33%"}, {"text-align", "left"}, {"display", "inline"}}},
        {"pfoot .printdate", {{"width", "34%"}, {"text-align", "center"}, {"display", "inline"}}},
        {"pfoot .pagenr", {{"width", "33%"}, {"text-align", "right"}, {"display", "inline"}}},
        {"@page div.title", {{"margin-top", "20em"}}},
        {"div.title .header1", {{"font-size", "18pt"}, {"font-weight", "bold"}}},
        {"div.title .header2", {{"font-size", "16pt"}, {"font-weight", "bold"}}},
        {"div.title .header3", {{"font-size", "14pt"}, {"font-weight", "normal"}}},
        {"div.title .header4", {{"font-size", "14pt"}, {"font-weight", "normal"}}},
        {".header1", {{"font-size", "16pt"}, {"font-weight", "bold"}, {"text-align", "{50}"}}},
        {".header2", {{"font-size", "14pt"}, {"font-weight", "bold"}, {"text-align", "{50}"}}},
        {".header3", {{"font-size", "12pt"}, {"font-weight", "normal"}, {"text-align", "{50}"}}},
        {".header4", {{"font-size", "12pt"}, {"font-weight", "normal"}, {"text-align", "{50}"}}},
        {".sec-header", {{"page-break-after", "avoid"}}},
        {"div .sectionAddSpaces", {{"margin-top", "5em"}}},
        {"div.section-title", {{"margin-top", "5em"}, {"margin-left", "2em"}}},
        {"div.section-title p", {{"margin-top", "0.6em"}}},
        {"div.section-note", {{"margin-top", "2em"}}},
        {"div.section-note .header", {{"margin-bottom", "0.5em"}}},
        {"div.section-note p", {{"margin-top", "0.5em"}}},
        {"p.empty", {{"margin-bottom", "1em"}}},
        {"table", {{"margin-top", "2em"}, {"width", "100%"}}},
        {"table.sectionBalance", {{"layout-sym", "layout-sym-bil"}}},
        {"table.sectionProfitLoss", {{"layout-sym", "layout-sym-ce"}}},
        {".theader1", {{"font-size", "16pt"}, {"font-weight", "bold"}}},
        {".theader2", {{"font-size", "16pt"}, {"font-weight", "bold"}}},
        {".theader3", {{"font-size", "16pt"}, {"font-weight", "bold"}}},
        {"thead td", {{"text-align", "right"}, {"vertical-align", "top"}}},
        {"thead td.description", {{"text-align", "left"}}},
        {"td", {{"padding-right", "0.5em"}, {"padding-bottom", "0.1em"}}},
        {"td.accountnr", {{"vertical-align", "baseline"}}},
        // An amount or a zero mark ("-.-") cut over two lines reads as two numbers: they
        // keep to one line and the text columns wrap instead.
        {"td.amount",
         {{"padding-left", "0.5em"},
          {"text-align", "right"},
          {"vertical-align", "baseline-lower"},
          {"line-break-inside", "avoid"}}},
        {"div.foreign", {{"text-align", "right"}}},
        {"td.percentage",
         {{"padding-left", "0.5em"},
          {"text-align", "right"},
          {"vertical-align", "baseline-lower"},
          {"line-break-inside", "avoid"}}},
        {"td.red", {{"color", "red"}}},
    };
    // A table of its own, because it is added only when the options ask for it. The star reaches
    // every element, so backgrounds set by the inline text are meant as well.
    static const std::vector<Regola> kSenzaSfondo = {
        {"* !important", {{"background-color", "transparent"}}},
    };
    // Added behind the inline text, so that at equal weight these page break and column rules
    // prevail over it.
    static const std::vector<Regola> kDopo = {
        {".page-break", {{"page-break-before", "always"}}},
        {"thead td.period", {{"line-break-inside", "avoid"}}},
        {"col.description", {{"flexible-width", "always"}}},
    };

    // The general rules have to come before the inline text, or the text could not override them
    // at equal weight.
    AggiungiRegole(sheet, kPrima);
    const QString inlineText = GetParameterValue(InlineStyle);
    // The text comes with the report's options, stored in the document: one too long for a
    // style sheet is left out, and the report says so instead of showing a style it lost.
    if (!inlineText.isEmpty() && !sheet->ParseText(inlineText)) {
        // The message gives the length limit and the parameter's label, so that the user can tell
        // which setting was dropped. The remaining rules are added in either case, with or without
        // a message manager.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
            manager->AddMsgText(kiv::NotReadMessage(kiv::InputCheck(
                                    kiv::InputCheck::TooLong,
                                    Report::CssStyleSheet::MaxTextLength)),
                                StyleText(StyleText::INLINE_STYLE).GetText());
        }
    }
    // A plain search in the text: the switch may stand anywhere among other options, but it must
    // be in lower case, and a longer word that begins with it matches too.
    if (GetParameterValue(Options).contains(QLatin1String("-nobackground")))
        AggiungiRegole(sheet, kSenzaSfondo);
    AggiungiRegole(sheet, kDopo);
}
