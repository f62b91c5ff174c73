/*
 * Builds a predefined report style that frames group and total amounts with lines. The constructor
 * registers four border styles as parameters; AddStyles lets the base class write its sheet, then
 * adds a fixed table of rules in which each number in braces is replaced by the value of the
 * parameter with that id.
 */
#include "styleclassic1.h"

#include "paramstyle.h"
#include "styletext.h"

#include <QCoreApplication>

StyleClassic1::StyleClassic1()
{
    NuovoParametro(300, StyleText::GROUPS_BORDER_TOP, ParamStyle::BorderStyle, QStringLiteral("1px solid"));
    NuovoParametro(200, StyleText::GROUPS_BORDER_BOTTOM, ParamStyle::BorderStyle, QStringLiteral("1px solid"));
    NuovoParametro(301, StyleText::TOTALS_BORDER_TOP, ParamStyle::BorderStyle, QStringLiteral("1px solid"));
    NuovoParametro(201, StyleText::TOTALS_BORDER_BOTTOM, ParamStyle::BorderStyle, QStringLiteral("double"));
}

QString StyleClassic1::GetName() const
{
    return QCoreApplication::translate("StyleClassic1", "London (Double underlined totals)");
}

void StyleClassic1::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    StyleBuilder::AddStyles(sheet);
    // With the defaults "{200} black" becomes "1px solid black" and "{201} black" becomes "double
    // black": the parameters carry width and line style, the colour stays fixed.
    static const std::vector<Regola> kRegole = {
        {"thead td", {{"font-weight", "bold"}, {"margin-bottom", "1em"}, {"padding-top", "0.5em"}}},
        {"tr.group.has-childs td", {{"font-weight", "bold"}}},
        {"tr.group.has-childs td.amount", {{"border-bottom", "{200} black"}, {"border-top", "{300} black"}}},
        {"tr.level1 td.description", {{"text-decoration", "underline"}}},
        {"tr.account.level1 td.description", {{"text-decoration", "none"}}},
        {"tr.group.level1 td.description", {{"text-decoration", "none"}}},
        {"tr.group.level1 td.amount", {{"border-bottom", "{201} black"}, {"border-top", "{301} black"}}},
    };
    AggiungiRegole(sheet, kRegole);
}
