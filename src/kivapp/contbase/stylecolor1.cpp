/*
 * Builds a predefined report style from two border styles and two colours. The constructor
 * registers them under the ids that the rule table quotes in braces, so an id changed in one place
 * must be changed in the other. AddStyles adds the table after the base sheet.
 */
#include "stylecolor1.h"

#include "paramstyle.h"
#include "styletext.h"

#include <QCoreApplication>

StyleColor1::StyleColor1()
{
    NuovoParametro(200, StyleText::ACCOUNTS_GROUPS_BORDER_BOTTOM, ParamStyle::BorderStyle, QStringLiteral("1px solid"));
    NuovoParametro(201, StyleText::TOTALS_BORDER_BOTTOM, ParamStyle::BorderStyle, QStringLiteral("2px solid"));
    NuovoParametro(1, StyleText::HEADER_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#E0EFF6"));
    NuovoParametro(2, StyleText::REPORT_COLOR_BORDER_BOTTOM, ParamStyle::Color, QStringLiteral("#DDDDDD"));
}

QString StyleColor1::GetName() const
{
    return QCoreApplication::translate("StyleColor1", "New York (Highlighted headers)");
}

void StyleColor1::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    StyleBuilder::AddStyles(sheet);
    // In CSS "thead td" outweighs the later plain "td", so headings keep their transparent line.
    // Other cells get "{200} {2}", by default "1px solid #DDDDDD", which level 1 groups widen to
    // 2px.
    static const std::vector<Regola> kRegole = {
        {".header1", {{"font-size", "11pt"}}},
        {".header2", {{"font-size", "11pt"}}},
        {".header3", {{"font-size", "11pt"}}},
        {".header4", {{"font-size", "11pt"}}},
        {"thead td", {{"background-color", "{1}"}, {"border-bottom", "solid 1px transparent"}, {"font-weight", "bold"}, {"padding-bottom", "0.2em"}, {"padding-left", "0.5em"}, {"padding-right", "0.5em"}, {"padding-top", "0.2em"}}},
        {"td", {{"border-bottom", "{200} {2}"}}},
        {"tr.account td", {{"padding-left", "0.5em"}}},
        {"tr.group td", {{"padding-left", "0.5em"}}},
        {"tr.group.has-childs td", {{"font-weight", "bold"}, {"padding-left", "0em"}}},
        {"tr.group.level1 td", {{"border-bottom", "{201} {2}"}, {"font-weight", "bold"}}},
    };
    AggiungiRegole(sheet, kRegole);
}
