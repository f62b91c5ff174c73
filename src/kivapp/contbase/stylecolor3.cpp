/*
 * Builds a predefined report style that draws a line around each cell. Two background colours are
 * parameters, while the lines are fixed black in the rules. AddStyles adds its table after the
 * base sheet, going from general selectors to narrower ones, which refine them.
 */
#include "stylecolor3.h"

#include "paramstyle.h"
#include "styletext.h"

#include <QCoreApplication>

StyleColor3::StyleColor3()
{
    NuovoParametro(1, StyleText::HEADER_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#D5DDF3"));
    NuovoParametro(2, StyleText::COLUMN_BALANCE_COLOR_BACKGROUND, ParamStyle::Color, QStringLiteral("#CCCCCC"));
}

QString StyleColor3::GetName() const
{
    return QCoreApplication::translate("StyleColor3", "Paris (Box & Grid)");
}

void StyleColor3::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    StyleBuilder::AddStyles(sheet);
    // In "thead td" border-bottom follows the border shorthand, which would otherwise reset it to
    // 1pt. The indent of descriptions is the level minus 2, in em: level 3 gives 1em and level 9
    // gives 7em, while levels 1 and 2 keep the 0.2em padding of "td".
    static const std::vector<Regola> kRegole = {
        {"table", {{"border", "solid black 1pt"}, {"margin-bottom", "2em"}}},
        {"thead td", {{"font-weight", "bold"}, {"border", "solid black 1pt"}, {"border-bottom", "solid black 2pt"}, {"background-color", "{1}"}}},
        {"col.balance", {{"background-color", "{2}"}}},
        {"td", {{"border", "dotted black 0.25pt"}, {"padding", "0.2em"}}},
        {"div.foreign", {{"font-style", "italic"}}},
        {"tr.group", {{"font-weight", "bold"}}},
        {"tr.group td", {{"border", "dotted black 0.25pt"}}},
        {"tr.level3 td.description", {{"padding-left", "1em"}}},
        {"tr.level4 td.description", {{"padding-left", "2em"}}},
        {"tr.level5 td.description", {{"padding-left", "3em"}}},
        {"tr.level6 td.description", {{"padding-left", "4em"}}},
        {"tr.level7 td.description", {{"padding-left", "5em"}}},
        {"tr.level8 td.description", {{"padding-left", "6em"}}},
        {"tr.level9 td.description", {{"padding-left", "7em"}}},
        {"tr.group.level1 td", {{"border", "dotted black 0.25pt"}}},
        {"tr.group.level1 td.balance", {{"border-top", "solid black 1pt"}, {"border-bottom", "double black 1pt"}}},
        {"tr.group.level1 td.previous", {{"border-top", "solid black 1pt"}, {"border-bottom", "double black 1pt"}}},
        {"tr.group.level1 td.budget", {{"border-top", "solid black 1pt"}, {"border-bottom", "double black 1pt"}}},
    };
    AggiungiRegole(sheet, kRegole);
}
