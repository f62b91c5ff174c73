/*
 * Lets a test check which style rules a report adds to its sheet, and in what order.
 * RecordingSheet stands in for the real sheet: it notes each non-null rule as it arrives, hands it
 * on to the base class, and afterwards answers lookups by selector or position. CompareRules takes
 * the rules noted from a given index on, has ParseRules turn the expected CSS text into rules, and
 * passes them pair by pair to CompareRule. The comparison goes by position, so a rule added in the
 * wrong place counts as a difference. The result is a text for the test to show, empty when all
 * agrees.
 */
#pragma once

// A report style sheet that remembers the order in which rules were added (the sheet itself
// keeps them by specificity), and a comparison of added rules with CSS text written out from
// the rule tables, both read by the engine's own parser.
#include "cssstyle.h"
#include "cssstylesheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kivtest {

// The list holds the same pointers as the base sheet, not copies, so entries and results of Rule()
// must not be used after the sheet is gone.
class RecordingSheet : public Report::CssStyleSheet
{
public:
    using Report::CssStyleSheet::AddStyle;
    // The using line keeps the other AddStyle overloads of the base callable, which this override
    // would otherwise hide.
    void AddStyle(Report::CssStyle *style) override
    {
        // A null style is left out of the list because the lookups below dereference every entry;
        // the base still receives the call.
        if (style)
            added.append(style);
        Report::CssStyleSheet::AddStyle(style);
    }
    // A selector added twice appears twice, in the order of the calls.
    QStringList Selectors() const
    {
        QStringList list;
        for (const Report::CssStyle *style : added)
            list << style->GetSelectorText();
        return list;
    }
    // Gives the first position at or after from, or -1. With rules td, p, td, searching td from 1
    // gives 2, which is how a test reaches a repeated selector.
    int IndexOf(const QString &selector, int from = 0) const
    {
        // The wanted selector goes through a CssStyle too, so both sides are compared in the form
        // GetSelectorText gives and not as typed.
        const Report::CssStyle probe(selector);
        for (int i = from; i < added.size(); ++i)
            if (added.at(i)->GetSelectorText() == probe.GetSelectorText())
                return i;
        return -1;
    }
    // Finds the first rule with that selector, or null; for a later duplicate use IndexOf with a
    // start index.
    const Report::CssStyle *Rule(const QString &selector) const
    {
        const int i = IndexOf(selector);
        return i < 0 ? nullptr : added.at(i);
    }

    QList<Report::CssStyle *> added; // owned by the sheet
};

// "selector { property: value; ... }" blocks, each parsed alone.
inline std::vector<std::unique_ptr<Report::CssStyle>> ParseRules(const QString &css)
{
    std::vector<std::unique_ptr<Report::CssStyle>> rules;
    // Every closing brace ends a block, so the text must not hold nested blocks or a brace inside
    // a value.
    for (const QString &block : css.split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        // Blank text after the last brace would otherwise become an extra rule and upset the
        // count.
        if (block.trimmed().isEmpty())
            continue;
        auto rule = std::make_unique<Report::CssStyle>();
        // The split removed the closing brace, so it is put back before parsing.
        rule->ParseRule(block + QLatin1Char('}'));
        rules.push_back(std::move(rule));
    }
    return rules;
}

// Empty when equal; else where the first difference lies.
inline QString CompareRule(const Report::CssStyle &actual, const Report::CssStyle &expected)
{
    if (actual.GetSelectorText() != expected.GetSelectorText())
        return QStringLiteral("selector \"%1\", expected \"%2\"")
            .arg(actual.GetSelectorText(), expected.GetSelectorText());
    // The property lists must agree before the values are looked at, so that a missing or an extra
    // property is reported by name.
    if (actual.GetPropertyIds() != expected.GetPropertyIds()) {
        QStringList a, e;
        for (int id : actual.GetPropertyIds())
            a << Report::CssStyle::PropertyName(id);
        for (int id : expected.GetPropertyIds())
            e << Report::CssStyle::PropertyName(id);
        return QStringLiteral("%1: properties %2, expected %3")
            .arg(actual.GetSelectorText(), a.join(','), e.join(','));
    }
    // Both rules have the same ids from here on, so walking the expected ones covers the actual
    // ones too.
    for (int id : expected.GetPropertyIds())
        if (actual.GetProperty(id) != expected.GetProperty(id))
            return QStringLiteral("%1: %2 \"%3\", expected \"%4\"")
                .arg(actual.GetSelectorText(), Report::CssStyle::PropertyName(id),
                     actual.GetProperty(id), expected.GetProperty(id));
    return QString();
}

// The rules added from index from on, against the CSS text, rule by rule.
inline QString CompareRules(const RecordingSheet &sheet, int from, const QString &css)
{
    const auto expected = ParseRules(css);
    // Checked before the loop, so from + i stays inside the list. A from beyond the end gives a
    // negative count, which never matches: 3 rules from 5 gives -2.
    if (sheet.added.size() - from != int(expected.size()))
        return QStringLiteral("%1 rules, expected %2").arg(sheet.added.size() - from).arg(expected.size());
    for (int i = 0; i < int(expected.size()); ++i) {
        const QString difference = CompareRule(*sheet.added.at(from + i), *expected.at(i));
        // The number counts from 1 over the whole sheet: the first rule compared with from = 4 is
        // reported as rule 5.
        if (!difference.isEmpty())
            return QStringLiteral("rule %1: ").arg(from + i + 1) + difference;
    }
    return QString();
}

// The base style sheet at the default parameters, without the optional rules 41 and 42.
inline QString BaseSheetCss(const QString &rules41and42 = QString())
{
    // Forty rules come before the inserted text and three after it. The place matters because
    // CompareRules goes by position: without the argument .page-break is rule 41, with two rules
    // passed in it is rule 43.
    return QStringLiteral(
               "body { font-family: arial, helvetica, sans-serif; font-size: 10pt }"
               ".watermark { font-size: 16; font-weight: bold; color: #DDDDDD; text-align: center; display: inline }"
               "div.cover-page { page-classes: cover-page }"
               "@page.cover-page phead { display: none }"
               "@page.cover-page pfoot { display: none }"
               "phead { border-bottom: 1pt solid black }"
               "pfoot .leftbox { width: 33%; text-align: left; display: inline }"
               "pfoot .printdate { width: 34%; text-align: center; display: inline }"
               "pfoot .pagenr { width: 33%; text-align: right; display: inline }"
               "@page div.title { margin-top: 20em }"
               "div.title .header1 { font-size: 18pt; font-weight: bold }"
               "div.title .header2 { font-size: 16pt; font-weight: bold }"
               "div.title .header3 { font-size: 14pt; font-weight: normal }"
               "div.title .header4 { font-size: 14pt; font-weight: normal }"
               ".header1 { font-size: 16pt; font-weight: bold; text-align: left }"
               ".header2 { font-size: 14pt; font-weight: bold; text-align: left }"
               ".header3 { font-size: 12pt; font-weight: normal; text-align: left }"
               ".header4 { font-size: 12pt; font-weight: normal; text-align: left }"
               ".sec-header { page-break-after: avoid }"
               "div .sectionAddSpaces { margin-top: 5em }"
               "div.section-title { margin-top: 5em; margin-left: 2em }"
               "div.section-title p { margin-top: 0.6em }"
               "div.section-note { margin-top: 2em }"
               "div.section-note .header { margin-bottom: 0.5em }"
               "div.section-note p { margin-top: 0.5em }"
               "p.empty { margin-bottom: 1em }"
               "table { margin-top: 2em; width: 100% }"
               "table.sectionBalance { layout-sym: layout-sym-bil }"
               "table.sectionProfitLoss { layout-sym: layout-sym-ce }"
               ".theader1 { font-size: 16pt; font-weight: bold }"
               ".theader2 { font-size: 16pt; font-weight: bold }"
               ".theader3 { font-size: 16pt; font-weight: bold }"
               "thead td { text-align: right; vertical-align: top }"
               "thead td.description { text-align: left }"
               "td { padding-right: 0.5em; padding-bottom: 0.1em }"
               "td.accountnr { vertical-align: baseline }"
               "td.amount { padding-left: 0.5em; text-align: right; vertical-align: baseline-lower; line-break-inside: avoid }"
               "div.foreign { text-align: right }"
               "td.percentage { padding-left: 0.5em; text-align: right; vertical-align: baseline-lower; line-break-inside: avoid }"
               "td.red { color: red }")
           + rules41and42 +
           QStringLiteral(".page-break { page-break-before: always }"
                          "thead td.period { line-break-inside: avoid }"
                          "col.description { flexible-width: always }");
}

} // namespace kivtest
