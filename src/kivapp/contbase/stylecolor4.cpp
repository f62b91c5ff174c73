/*
 * Builds a predefined report style that colours amount columns, groups and final totals
 * separately. The constructor registers five colours, ids 1 to 5, and one border style, id 200.
 * AddStyles writes the base sheet and then the rules that combine them, with colour 1 shared by
 * the text and the heavier lines.
 */
#include "stylecolor4.h"

#include "paramstyle.h"
#include "styletext.h"

#include <QCoreApplication>

StyleColor4::StyleColor4()
{
    NuovoParametro(1, StyleText::REPORT_COLOR_TEXT_BORDER, ParamStyle::Color, QStringLiteral("#000066"));
    NuovoParametro(2, StyleText::COLUMN_AMOUNT_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#FFFFCC"));
    NuovoParametro(3, StyleText::ACCOUNTS_COLOR_BORDER_BOTTOM, ParamStyle::Color, QStringLiteral("#DDDDDD"));
    NuovoParametro(4, StyleText::GROUPS_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#E0EFF6"));
    NuovoParametro(5, StyleText::TOTALS_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#E3DDC3"));
    NuovoParametro(200, StyleText::ACCOUNTS_BORDER_BOTTOM, ParamStyle::BorderStyle, QStringLiteral("1px solid"));
}

QString StyleColor4::GetName() const
{
    return QCoreApplication::translate("StyleColor4", "Berlin (Coloured columns)");
}

void StyleColor4::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    StyleBuilder::AddStyles(sheet);
    // The amount background is given to both the columns and the cells, since CSS paints a cell's
    // background over that of its column. For the same reason the white of "thead td" covers the
    // column colour in the headings. An ordinary cell's line is "{200} {3}", by default "1px solid
    // #DDDDDD"; the accountnr and description headings drop the double line set just before.
    static const std::vector<Regola> kRegole = {
        {"thead td", {{"background-color", "white"}, {"border-bottom", "double {1}"}, {"font-weight", "bold"}, {"padding-left", "0.2em"}, {"padding-right", "0.2em"}, {"padding-top", "0.2em"}, {"padding-bottom", "0.2em"}}},
        {"thead td.accountnr", {{"border-bottom", "solid 0px"}}},
        {"thead td.description", {{"border-bottom", "solid 0px"}}},
        {"col.actual-amount", {{"background-color", "{2}"}}},
        {"col.actual-perc", {{"background-color", "{2}"}}},
        {"col.budget-amount", {{"background-color", "{2}"}}},
        {"col.budget-perc", {{"background-color", "{2}"}}},
        {"td", {{"color", "{1}"}, {"padding-left", "0.2em"}, {"padding-right", "0.2em"}, {"border-bottom", "{200} {3}"}}},
        {"td.amount", {{"background-color", "{2}"}}},
        {"col.actual", {{"background-color", "{2}"}}},
        {"col.percentage", {{"background-color", "{2}"}}},
        {"tr.account td.amount", {{"background-color", "{2}"}}},
        {"tr.group.profit td.amount", {{"background-color", "{2}"}}},
        {"tr.group.level1 td", {{"background-color", "{5}"}, {"border-bottom", "double {1}"}, {"color", "{1}"}, {"font-style", "italic"}, {"font-weight", "bold"}, {"padding-bottom", "0.2em"}, {"padding-top", "0.2em"}}},
        {"tr.group.has-childs td", {{"background-color", "{4}"}, {"border-bottom", "1px solid {1}"}, {"color", "{1}"}, {"font-style", "italic"}, {"font-weight", "bold"}, {"padding-bottom", "0.2em"}, {"padding-top", "0.2em"}}},
    };
    AggiungiRegole(sheet, kRegole);
}
