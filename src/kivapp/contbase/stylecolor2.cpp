/*
 * Builds a predefined report style around two colours: parameter 1 for text and lines, parameter 2
 * for backgrounds. AddStyles writes the base sheet first, then rules that quote those two ids, so
 * one changed parameter recolours headings, groups and totals together.
 */
#include "stylecolor2.h"

#include "paramstyle.h"
#include "styletext.h"

#include <QCoreApplication>

StyleColor2::StyleColor2()
{
    NuovoParametro(1, StyleText::GROUPS_TOTALS_COLOR_TEXT_BORDER, ParamStyle::Color, QStringLiteral("#0066CC"));
    NuovoParametro(2, StyleText::GROUPS_TOTALS_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#E0EFF6"));
}

QString StyleColor2::GetName() const
{
    return QCoreApplication::translate("StyleColor2", "Corvessa (Highlighted groups)");
}

void StyleColor2::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    StyleBuilder::AddStyles(sheet);
    // The last two rules weigh the same in CSS, so for a row with both classes the later one wins.
    // They differ only in padding-left, which the level 1 rule doesn't set: such a row with
    // children still loses its 0.5em indent.
    static const std::vector<Regola> kRegole = {
        {".header1", {{"font-size", "11pt"}}},
        {".header2", {{"font-size", "11pt"}}},
        {".header3", {{"font-size", "11pt"}}},
        {".header4", {{"font-size", "11pt"}}},
        {"phead", {{"border-bottom", "0px"}}},
        {"pfoot", {{"border-top", "0px"}}},
        {"thead td", {{"border-bottom", "1px solid {1}"}, {"color", "{1}"}, {"font-weight", "bold"}}},
        {"thead td.thead-firstrow", {{"border-bottom", "0px"}, {"color", "{1}"}, {"font-weight", "bold"}}},
        {"td", {{"border-bottom", "1px dotted silver"}}},
        {"tr.account td", {{"padding-left", "0.5em"}}},
        {"tr.group td", {{"padding-left", "0.5em"}}},
        {"tr.group.has-childs td", {{"background-color", "{2}"}, {"border-bottom", "solid 1px {1}"}, {"color", "{1}"}, {"font-weight", "bold"}, {"padding-bottom", "0.2em"}, {"padding-left", "0em"}, {"padding-top", "0.2em"}}},
        {"tr.group.level1 td", {{"background-color", "{2}"}, {"border-bottom", "1px solid {1}"}, {"color", "{1}"}, {"font-weight", "bold"}, {"padding-bottom", "0.2em"}, {"padding-top", "0.2em"}}},
    };
    AggiungiRegole(sheet, kRegole);
}
