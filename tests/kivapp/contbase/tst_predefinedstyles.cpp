// The six predefined report styles (names, parameters, their rules after the base sheet,
// parameter values in their rules), the row-formatting style of a document table, and the
// texts of the style parameters.
#include "kivtest.h"

#include "kdtabdati.h"
#include "listarighe.h"
#include "paramstyle.h"
#include "recordingsheet.h"
#include "styleclassic1.h"
#include "stylecolor1.h"
#include "stylecolor2.h"
#include "stylecolor3.h"
#include "stylecolor4.h"
#include "styledefault.h"
#include "styletable.h"
#include "styletext.h"
#include "tiporiga.h"

#include <functional>
#include <memory>

using kivtest::CompareRules;
using kivtest::RecordingSheet;
using Report::CssStyle;

using StyleFactory = std::function<IStyleBuilder *()>;
// Qt Test keeps column values in a QVariant, so the function type has to be registered before
// addColumn<StyleFactory>() and QFETCH can use it.
Q_DECLARE_METATYPE(StyleFactory)

namespace {

struct ParamRow
{
    int id;
    const char *label;
    int type;
    const char *value;
};

// The rules each style writes after the base sheet, at its default parameters.
const char *const kDefaultCss =
    "phead { border-bottom: 0px } pfoot { border-top: 0px }"
    "thead td { font-weight: bold; padding-bottom: 1em; padding-top: 0.5em }"
    "td.amount { text-align: right }"
    "tr.group td { font-weight: bold; padding-bottom: 0.3em; padding-top: 0.3em }"
    "tr.group.first td { padding-top: 0em }"
    "tr.group td.percentage { text-decoration: none }"
    "tr.group.level1 td { font-weight: bold; padding-bottom: 1.0em; padding-top: 1.0em; text-decoration: underline }"
    "tr.group.level1 td.percentage { text-decoration: none }"
    ".profit td { font-weight: bold; padding-bottom: 1.0em; padding-top: 1.0em; text-decoration: underline }"
    ".profit td.percentage { text-decoration: none }";
// The values are the default parameters of StyleColor1: parameter 200 "1px solid" and parameter 2
// "#DDDDDD" give the td border, parameter 201 "2px solid" with the same colour gives the level1
// border. The level1 rule names no padding-left, so by the CSS cascade a row that is both
// has-childs and level1 keeps the 0em of the rule before it.
const char *const kColor1Css =
    ".header1 { font-size: 11pt } .header2 { font-size: 11pt } .header3 { font-size: 11pt }"
    ".header4 { font-size: 11pt }"
    "thead td { background-color: #E0EFF6; border-bottom: solid 1px transparent; font-weight: bold;"
    " padding-bottom: 0.2em; padding-left: 0.5em; padding-right: 0.5em; padding-top: 0.2em }"
    "td { border-bottom: 1px solid #DDDDDD }"
    "tr.account td { padding-left: 0.5em } tr.group td { padding-left: 0.5em }"
    "tr.group.has-childs td { font-weight: bold; padding-left: 0em }"
    "tr.group.level1 td { border-bottom: 2px solid #DDDDDD; font-weight: bold }";
// Two colours run through the whole sheet: #0066CC for text and borders, #E0EFF6 for backgrounds,
// which are the defaults of parameters 1 and 2. The thead-firstrow rule repeats the header colour
// but takes the border away, so a header of several rows is underlined once and not under its
// first row.
const char *const kColor2Css =
    ".header1 { font-size: 11pt } .header2 { font-size: 11pt } .header3 { font-size: 11pt }"
    ".header4 { font-size: 11pt } phead { border-bottom: 0px } pfoot { border-top: 0px }"
    "thead td { border-bottom: 1px solid #0066CC; color: #0066CC; font-weight: bold }"
    "thead td.thead-firstrow { border-bottom: 0px; color: #0066CC; font-weight: bold }"
    "td { border-bottom: 1px dotted silver }"
    "tr.account td { padding-left: 0.5em } tr.group td { padding-left: 0.5em }"
    "tr.group.has-childs td { background-color: #E0EFF6; border-bottom: solid 1px #0066CC;"
    " color: #0066CC; font-weight: bold; padding-bottom: 0.2em; padding-left: 0em; padding-top: 0.2em }"
    "tr.group.level1 td { background-color: #E0EFF6; border-bottom: 1px solid #0066CC; color: #0066CC;"
    " font-weight: bold; padding-bottom: 0.2em; padding-top: 0.2em }";
// The underline for level1 descriptions is taken back by the two rules after it, for account rows
// and for group rows. Among these rules it therefore stays only on level1 rows that are neither.
// The group totals get a double line below and a single one above, where deeper groups with
// children have a single line on both sides.
const char *const kClassic1Css =
    "thead td { font-weight: bold; margin-bottom: 1em; padding-top: 0.5em }"
    "tr.group.has-childs td { font-weight: bold }"
    "tr.group.has-childs td.amount { border-bottom: 1px solid black; border-top: 1px solid black }"
    "tr.level1 td.description { text-decoration: underline }"
    "tr.account.level1 td.description { text-decoration: none }"
    "tr.group.level1 td.description { text-decoration: none }"
    "tr.group.level1 td.amount { border-bottom: double black; border-top: 1px solid black }";
// Indentation starts at level 3 and grows by 1em a level: level n gets n - 2 em, so level 3 has
// 1em and level 9 has 7em. In the header rule and the level1 amount rules the order of properties
// matters: the border shorthand sets all four sides, so border-bottom has to come after border to
// keep its own 2pt line.
const char *const kColor3Css =
    "table { border: solid black 1pt; margin-bottom: 2em }"
    "thead td { font-weight: bold; border: solid black 1pt; border-bottom: solid black 2pt;"
    " background-color: #D5DDF3 }"
    "col.balance { background-color: #CCCCCC }"
    "td { border: dotted black 0.25pt; padding: 0.2em }"
    "div.foreign { font-style: italic } tr.group { font-weight: bold }"
    "tr.group td { border: dotted black 0.25pt }"
    "tr.level3 td.description { padding-left: 1em } tr.level4 td.description { padding-left: 2em }"
    "tr.level5 td.description { padding-left: 3em } tr.level6 td.description { padding-left: 4em }"
    "tr.level7 td.description { padding-left: 5em } tr.level8 td.description { padding-left: 6em }"
    "tr.level9 td.description { padding-left: 7em }"
    "tr.group.level1 td { border: dotted black 0.25pt }"
    "tr.group.level1 td.balance { border-top: solid black 1pt; border-bottom: double black 1pt }"
    "tr.group.level1 td.previous { border-top: solid black 1pt; border-bottom: double black 1pt }"
    "tr.group.level1 td.budget { border-top: solid black 1pt; border-bottom: double black 1pt }";
// Here the has-childs rule comes after the level1 rule, the other way round from StyleColor1 and
// StyleColor2. Both selectors have the same specificity, so by the CSS cascade a row carrying both
// classes takes the has-childs background #E0EFF6 and the 1px line instead of #E3DDC3 and the
// double line. Swapping the two rules would change how such rows look.
const char *const kColor4Css =
    "thead td { background-color: white; border-bottom: double #000066; font-weight: bold;"
    " padding-left: 0.2em; padding-right: 0.2em; padding-top: 0.2em; padding-bottom: 0.2em }"
    "thead td.accountnr { border-bottom: solid 0px } thead td.description { border-bottom: solid 0px }"
    "col.actual-amount { background-color: #FFFFCC } col.actual-perc { background-color: #FFFFCC }"
    "col.budget-amount { background-color: #FFFFCC } col.budget-perc { background-color: #FFFFCC }"
    "td { color: #000066; padding-left: 0.2em; padding-right: 0.2em; border-bottom: 1px solid #DDDDDD }"
    "td.amount { background-color: #FFFFCC } col.actual { background-color: #FFFFCC }"
    "col.percentage { background-color: #FFFFCC } tr.account td.amount { background-color: #FFFFCC }"
    "tr.group.profit td.amount { background-color: #FFFFCC }"
    "tr.group.level1 td { background-color: #E3DDC3; border-bottom: double #000066; color: #000066;"
    " font-style: italic; font-weight: bold; padding-bottom: 0.2em; padding-top: 0.2em }"
    "tr.group.has-childs td { background-color: #E0EFF6; border-bottom: 1px solid #000066;"
    " color: #000066; font-style: italic; font-weight: bold; padding-bottom: 0.2em; padding-top: 0.2em }";

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which Qt Test then runs once
// per row. Each run builds its own style and its own recording sheet, so a parameter changed in
// one test can't leak into another.
class TestPredefinedStyles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test function and its data.
    void initTestCase() { KIV_TEST_INIT(); }

    void styles_data()
    {
        // The column carries a factory and not a finished style, because the row values are copied
        // into the test data while a builder is made fresh, used and deleted inside one run.
        QTest::addColumn<StyleFactory>("make");
        QTest::addColumn<QString>("name");
        // The CSS constants are plain char pointers; the Qt Test stream operator turns them into
        // the QString that this column needs.
        QTest::addColumn<QString>("css");
        // The count covers the whole sheet, base rules included. The base sheet has 43 rules, so
        // StyleDefault with 11 of its own comes to 54 and StyleColor3 with 18 comes to 61. A rule
        // added to the base sheet raises all six numbers by one, and also the start index 43 used
        // in parameterValuesReachTheRules().
        QTest::addColumn<int>("ruleCount");
        QTest::newRow("0 StyleDefault") << StyleFactory([] { return new StyleDefault; })
                                        << "Shangai (Black & White)" << kDefaultCss << 54;
        QTest::newRow("1 StyleColor1") << StyleFactory([] { return new StyleColor1; })
                                       << "New York (Highlighted headers)" << kColor1Css << 53;
        QTest::newRow("2 StyleColor2") << StyleFactory([] { return new StyleColor2; })
                                       << "Corvessa (Highlighted groups)" << kColor2Css << 56;
        QTest::newRow("3 StyleClassic1") << StyleFactory([] { return new StyleClassic1; })
                                         << "London (Double underlined totals)" << kClassic1Css << 50;
        QTest::newRow("4 StyleColor3") << StyleFactory([] { return new StyleColor3; })
                                       << "Paris (Box & Grid)" << kColor3Css << 61;
        QTest::newRow("5 StyleColor4") << StyleFactory([] { return new StyleColor4; })
                                       << "Berlin (Coloured columns)" << kColor4Css << 58;
    }
    // The whole base sheet first, then the style's own rules, selector by selector and
    // property by property.
    void styles()
    {
        QFETCH(StyleFactory, make);
        QFETCH(QString, name);
        QFETCH(QString, css);
        QFETCH(int, ruleCount);
        // The factory returns a bare new object, so the unique_ptr takes it over at once; a
        // failing QCOMPARE returns from the function early and would otherwise leak it.
        std::unique_ptr<IStyleBuilder> style(make());
        QCOMPARE(style->GetName(), name);
        RecordingSheet sheet;
        style->AddStyles(&sheet);
        // Comparing the count first gives a short message when a rule is missing or extra, before
        // the texts are compared in detail.
        QCOMPARE(sheet.added.size(), ruleCount);
        // CompareRules() returns a description of the difference, and an empty string stands for
        // equal sheets. That text becomes the failure message of the next line.
        const QString difference = CompareRules(sheet, 0, kivtest::BaseSheetCss() + css);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void parameters_data()
    {
        // The ids, labels and defaults are parallel lists: entry i of each describes the same
        // parameter, so they must have the same length. Only the parameters a style adds itself
        // are listed; the four shared ones are added in parameters().
        QTest::addColumn<StyleFactory>("make");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("defaults");
        // StyleDefault adds nothing of its own, so its map must hold just the shared ids 50, 100,
        // 500 and 700.
        QTest::newRow("StyleDefault") << StyleFactory([] { return new StyleDefault; })
                                      << QList<int>{} << QStringList{} << QStringList{};
        QTest::newRow("StyleClassic1")
            << StyleFactory([] { return new StyleClassic1; }) << QList<int>{200, 201, 300, 301}
            << QStringList{"Groups: Bottom border: Style", "Final totals: Bottom border: Style",
                           "Groups: Top border: Style", "Final totals: Top border: Style"}
            << QStringList{"1px solid", "double", "1px solid", "1px solid"};
        QTest::newRow("StyleColor1")
            << StyleFactory([] { return new StyleColor1; }) << QList<int>{1, 2, 200, 201}
            << QStringList{"Table: Header: Background: Color", "Report: Bottom border: Color",
                           "Accounts and groups: Bottom border: Style",
                           "Final totals: Bottom border: Style"}
            << QStringList{"#E0EFF6", "#DDDDDD", "1px solid", "2px solid"};
        QTest::newRow("StyleColor2")
            << StyleFactory([] { return new StyleColor2; }) << QList<int>{1, 2}
            << QStringList{"Groups and totals: Text and border: Color",
                           "Groups and totals: Background: Color"}
            << QStringList{"#0066CC", "#E0EFF6"};
        QTest::newRow("StyleColor3")
            << StyleFactory([] { return new StyleColor3; }) << QList<int>{1, 2}
            << QStringList{"Table: Header: Background: Color", "Balance column: Background: Color"}
            << QStringList{"#D5DDF3", "#CCCCCC"};
        QTest::newRow("StyleColor4")
            << StyleFactory([] { return new StyleColor4; }) << QList<int>{1, 2, 3, 4, 5, 200}
            << QStringList{"Report: Text and border: Color", "Amount Columns: Background: Color",
                           "Accounts: Bottom border: Color", "Groups: Background: Color",
                           "Final totals: Background: Color", "Accounts: Bottom border: Style"}
            << QStringList{"#000066", "#FFFFCC", "#DDDDDD", "#E0EFF6", "#E3DDC3", "1px solid"};
    }
    void parameters()
    {
        QFETCH(StyleFactory, make);
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, defaults);
        std::unique_ptr<IStyleBuilder> style(make());
        const QMap<int, ParamStyle *> map = style->GetParameters();
        // All six styles carry the parameters 50, 100, 500 and 700 besides their own. Only their
        // presence is checked here, not their texts or values.
        QList<int> expectedIds = ids + QList<int>{50, 100, 500, 700};
        // QMap::keys() comes in ascending order, so the joined list has to be sorted too.
        // StyleColor1 gives 1, 2, 200, 201, 50, 100, 500, 700 before the sort and 1, 2, 50, 100,
        // 200, 201, 500, 700 after it.
        std::sort(expectedIds.begin(), expectedIds.end());
        QCOMPARE(map.keys(), expectedIds);
        // The key comparison above returns on failure, so each id looked up here is known to be in
        // the map. Without it, value() would give a null pointer for a missing id and the next
        // line would dereference it.
        for (int i = 0; i < ids.size(); ++i) {
            const ParamStyle *p = map.value(ids.at(i));
            QCOMPARE(p->name, labels.at(i));
            QCOMPARE(p->value, defaults.at(i));
            QCOMPARE(p->defaultValue, defaults.at(i));
            // The expected type follows from the default text: "#E0EFF6" starts with '#' and asks
            // for type 5, "1px solid" does not and asks for type 2. A colour default written as a
            // name would be taken for type 2.
            QCOMPARE(p->type, defaults.at(i).startsWith('#') ? 5 : 2);
        }
    }

    void parameterValuesReachTheRules()
    {
        StyleColor1 color1;
        // Values have to be set before AddStyles(), which writes the rules from the values the
        // style holds at that moment.
        QVERIFY(color1.SetParameterValue(200, QStringLiteral("dotted")));
        RecordingSheet sheet;
        color1.AddStyles(&sheet);
        // Index 43 is the first rule after the base sheet: 53 rules in all less the 10 in
        // kColor1Css. The search starts there so that it finds the td rule of the style itself.
        const CssStyle *td = sheet.added.at(sheet.IndexOf(QStringLiteral("td"), 43));
        QCOMPARE(td->GetProperty(CssStyle::PropBorderBottomStyle), QStringLiteral("dotted"));
        // The border is put together from two parameters. Replacing the style text of parameter
        // 200 must leave the colour from parameter 2 as it was.
        QCOMPARE(td->GetProperty(CssStyle::PropBorderBottomColor), QStringLiteral("#DDDDDD"));

        // Whatever its parameters say, the first header row has no bottom border.
        StyleColor2 color2;
        // Both colours are changed to values that differ from the defaults and from each other, so
        // a rule that mixed up text and background colour would show.
        color2.SetParameterValue(1, QStringLiteral("#123456"));
        color2.SetParameterValue(2, QStringLiteral("#654321"));
        RecordingSheet sheet2;
        color2.AddStyles(&sheet2);
        const CssStyle *first = sheet2.Rule(QStringLiteral("thead td.thead-firstrow"));
        // The new colour reaches the text of the first header row, while its border width stays
        // 0px.
        QCOMPARE(first->GetProperty(CssStyle::PropBorderBottomWidth), QStringLiteral("0px"));
        QCOMPARE(first->GetProperty(CssStyle::PropColor), QStringLiteral("#123456"));
        QCOMPARE(sheet2.Rule(QStringLiteral("tr.group.level1 td"))->GetProperty(CssStyle::PropBackgroundColor),
                 QStringLiteral("#654321"));

        StyleClassic1 classic;
        RecordingSheet sheet3;
        classic.AddStyles(&sheet3);
        // Default texts are split into single properties here. "double" with black gives a bottom
        // style and a colour but no width, so no bottom width is checked; "1px solid" with black
        // gives the top border its width, style and colour.
        const CssStyle *totals = sheet3.Rule(QStringLiteral("tr.group.level1 td.amount"));
        QCOMPARE(totals->GetProperty(CssStyle::PropBorderBottomStyle), QStringLiteral("double"));
        QCOMPARE(totals->GetProperty(CssStyle::PropBorderBottomColor), QStringLiteral("black"));
        QCOMPARE(totals->GetProperty(CssStyle::PropBorderTopStyle), QStringLiteral("solid"));
        QCOMPARE(totals->GetProperty(CssStyle::PropBorderTopWidth), QStringLiteral("1px"));
        QCOMPARE(totals->GetProperty(CssStyle::PropBorderTopColor), QStringLiteral("black"));
    }

    // A parameter value that is no colour or border text goes into the rule unchanged.
    void oddParameterValues()
    {
        StyleColor4 style;
        style.SetParameterValue(5, QStringLiteral("not-a-colour"));
        // Parameter 700 is the one that takes inline CSS. Its text looks like a numbered
        // placeholder on purpose, since parameter 1 of this style holds the colour "#000066",
        // which a replacement would bring in.
        style.SetParameterValue(700, QStringLiteral("{1}"));
        RecordingSheet sheet;
        style.AddStyles(&sheet);
        QCOMPARE(sheet.Rule(QStringLiteral("tr.group.level1 td"))->GetProperty(CssStyle::PropBackgroundColor),
                 QStringLiteral("not-a-colour"));
        // The inline text is CSS, never a template of parameter values: "{1}" is one block
        // with an empty selector, and nothing in it became the value of parameter 1.
        QCOMPARE(sheet.added.size(), 59);
        // The sheet has one rule more than the usual 58. Index 40 lies below 43, so the extra
        // block is looked up among the base rules and not behind the rules of the style.
        QVERIFY(sheet.added.at(40)->GetProperty(CssStyle::PropColor).isNull());
    }

    void styleTable()
    {
        KDTabDati table(nullptr, 100);
        ListaRighe rows;
        // The list holds a row without a style, a repeated code and both flags together. Code 0
        // must give no rule, and 1144 must give one rule although two rows use it. The expected
        // rules follow the first use of each code in the table, not its numeric order, or 140
        // would come first.
        for (int code : {0, 1144, 1144, 2148, 80 | 0x400 | 0x800, 140}) {
            TipoRiga row;
            row.SetStile(code);
            rows.AppendRiga(row, true);
        }
        table.SetRighe(rows);
        StyleTable style(table);
        RecordingSheet sheet;
        style.AddStyles(&sheet);
        // 1144 = 0x400 + 120: bold at 120 %; 2148 = 0x800 + 100: italic at 100 %;
        // 3152 = 0x400 + 0x800 + 80; 140 alone.
        const QString difference = CompareRules(
            sheet, 0,
            QStringLiteral(".rs1144 { font-size: 120%; font-weight: bold }"
                           ".rs2148 { font-size: 100%; font-style: italic }"
                           ".rs3152 { font-size: 80%; font-weight: bold; font-style: italic }"
                           ".rs140 { font-size: 140% }"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(style.GetName(), QStringLiteral("No style"));

        // A table without rows gives no rules at all, which also shows that StyleTable doesn't
        // write the base sheet that the six report styles begin with.
        KDTabDati empty(nullptr, 100);
        StyleTable none(empty);
        RecordingSheet sheet2;
        none.AddStyles(&sheet2);
        QCOMPARE(sheet2.added.size(), 0);
    }

    // The rows pin a sample of codes to their keys, among them the first code, 0, and the last,
    // 37. A new entry that moved the later codes up by one would make the rows behind it fail.
    void styleText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "StyleText::ORIENTATION_AUTO" << "Auto";
        QTest::newRow("3") << 3 << "StyleText::BORDERSTYLE_SOLID_1PX" << "solid 1px";
        QTest::newRow("8") << 8 << "StyleText::BORDERSTYLE_DOUBLE_STRONG" << "double-strong";
        QTest::newRow("13") << 13 << "StyleText::FONTFAMILY_SSERIF" << "arial, helvetica, sans-serif";
        QTest::newRow("22") << 22 << "StyleText::GROUPS_TOTALS_COLOR_TEXT_BORDER"
                            << "Groups and totals: Text and border: Color";
        QTest::newRow("29") << 29 << "StyleText::REPORT_HEADER_ALIGNMENT" << "Report: Header: Alignment";
        QTest::newRow("37") << 37 << "StyleText::SEGMENT_HEADER_ALTTEXT" << "Alternate Text";
    }
    void styleText()
    {
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const StyleText entry(code);
        QCOMPARE(entry.GetMsgId(), key);
        QCOMPARE(entry.GetText(), text);
    }

    void styleTextOutside()
    {
        // 38 is the first number past the last entry and -1 lies before the first. Both must give
        // an entry that can still be asked for its text: the context is set, the two pointers are
        // null and GetText() is empty.
        for (int code : {38, -1}) {
            const StyleText entry(code);
            QCOMPARE(QString::fromLatin1(entry.context), QStringLiteral("StyleText"));
            QVERIFY(!entry.sourceText);
            QVERIFY(!entry.msgId);
            QVERIFY(entry.GetText().isEmpty());
        }
    }
};

// The macro supplies a main() with a QCoreApplication, so the tests need no display. The moc file
// has to be included below it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPredefinedStyles)

#include "tst_predefinedstyles.moc"
