/*
 * Builds a predefined report style with fixed rules: it registers no parameters of its own, and
 * its table has no placeholders. AddStyles writes the base sheet first and then these rules over
 * it.
 */
#include "styledefault.h"

#include <QCoreApplication>

StyleDefault::StyleDefault() = default;

QString StyleDefault::GetName() const
{
    return QCoreApplication::translate("StyleDefault", "Shangai (Black & White)");
}

void StyleDefault::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    StyleBuilder::AddStyles(sheet);
    // The underline is set on the cells and not on the row, which is why "text-decoration: none"
    // can remove it from the percentage cells. An underline drawn by the row couldn't be undone
    // there.
    static const std::vector<Regola> kRegole = {
        {"phead", {{"border-bottom", "0px"}}},
        {"pfoot", {{"border-top", "0px"}}},
        {"thead td", {{"font-weight", "bold"}, {"padding-bottom", "1em"}, {"padding-top", "0.5em"}}},
        {"td.amount", {{"text-align", "right"}}},
        {"tr.group td", {{"font-weight", "bold"}, {"padding-bottom", "0.3em"}, {"padding-top", "0.3em"}}},
        {"tr.group.first td", {{"padding-top", "0em"}}},
        {"tr.group td.percentage", {{"text-decoration", "none"}}},
        {"tr.group.level1 td", {{"font-weight", "bold"}, {"padding-bottom", "1.0em"}, {"padding-top", "1.0em"}, {"text-decoration", "underline"}}},
        {"tr.group.level1 td.percentage", {{"text-decoration", "none"}}},
        {".profit td", {{"font-weight", "bold"}, {"padding-bottom", "1.0em"}, {"padding-top", "1.0em"}, {"text-decoration", "underline"}}},
        {".profit td.percentage", {{"text-decoration", "none"}}},
    };
    AggiungiRegole(sheet, kRegole);
}
