// The style builder: its four parameters, the page rules, the base style sheet with its two
// optional rules, the small rules a report adds for its own options, the zoom, and inline CSS
// that the user typed, however broken.
#include "kivtest.h"

#include "formatopagina.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "paramstyle.h"
#include "recordingsheet.h"
#include "stylebuilder.h"

using kivtest::CompareRules;
using kivtest::RecordingSheet;
using Report::CssStyle;

// Checks which CSS rules a style builder produces and in what order. A typical test sets
// parameters by number on a fresh builder, lets it write into a RecordingSheet, and reads the
// sheet's added list, where a rule's index is its place in the cascade. Whole sheets are compared
// with expected CSS text, and single rules by selector or position. Parameters must be set before
// AddStyles, since the rules are made from the values held at that call. The base sheet has 43
// rules, and the positions 39 (td.red) and 40 (.page-break) mark the gap where inline CSS and the
// background option go.
class TestStyleBuilder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot of this name once, before the first test. A slot ending in _data fills
    // the table for the slot of the same name without that ending, which then runs once per row.
    void initTestCase() { KIV_TEST_INIT(); }

    void parameters()
    {
        StyleBuilder builder;
        // The map holds plain pointers that still belong to the builder, so they are not deleted
        // here and must not be used after it is gone. QMap keeps its keys sorted, which is why the
        // expected list can be written in ascending order.
        const QMap<int, ParamStyle *> parameters = builder.GetParameters();
        QCOMPARE(parameters.keys(), (QList<int>{50, 100, 500, 700}));
        QCOMPARE(*parameters.value(100), ParamStyle(QStringLiteral("Report: Font name"),
                                                    QStringLiteral("arial, helvetica, sans-serif"),
                                                    6, QStringLiteral("arial, helvetica, sans-serif")));
        QCOMPARE(*parameters.value(50),
                 ParamStyle(QStringLiteral("Report: Header: Alignment"), QStringLiteral("left"), 7,
                            QStringLiteral("left")));
        QCOMPARE(*parameters.value(500), ParamStyle(QStringLiteral("Options"), QString(), 4, QString()));
        QCOMPARE(*parameters.value(700),
                 ParamStyle(QStringLiteral("Inline style"), QString(), 4, QString()));
        QCOMPARE(builder.GetName(), QStringLiteral("No style"));
        // The map hands out the builder's own objects.
        parameters.value(50)->value = QStringLiteral("center");
        QCOMPARE(builder.GetParameterValue(50), QStringLiteral("center"));
        QVERIFY(builder.SetParameterValue(700, QStringLiteral("x")));
        QCOMPARE(builder.GetParameterValue(700), QStringLiteral("x"));
        // An unknown number is refused and reads back as an empty string. The key list is checked
        // once more at the end because neither the failed write nor the read may leave an entry
        // 999 behind.
        QVERIFY(!builder.SetParameterValue(999, QStringLiteral("y")));
        QCOMPARE(builder.GetParameterValue(999), QString());
        QCOMPARE(builder.GetParameters().keys(), (QList<int>{50, 100, 500, 700}));
    }

    void baseSheetAtDefaults()
    {
        StyleBuilder builder;
        RecordingSheet sheet;
        builder.AddStyles(&sheet);
        QCOMPARE(sheet.added.size(), 43);
        // CompareRules returns an empty string on a match and otherwise a text describing the
        // difference, which QVERIFY2 prints. The size is checked before it, so that indexing into
        // the list below stays in range.
        const QString difference = CompareRules(sheet, 0, kivtest::BaseSheetCss());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(sheet.added.at(0)->GetProperty(CssStyle::PropFontFamily),
                 QStringLiteral("arial, helvetica, sans-serif"));
        QCOMPARE(sheet.added.at(0)->GetProperty(CssStyle::PropFontSize), QStringLiteral("10pt"));
        // Rules 14 to 17 are the four that take parameter 50, whose default is "left". Inserting a
        // base rule ahead of them shifts these numbers as well as 39 and 40 in the tests below.
        for (int rule = 14; rule < 18; ++rule)
            QCOMPARE(sheet.added.at(rule)->GetProperty(CssStyle::PropTextAlign), QStringLiteral("left"));
        QCOMPARE(sheet.IndexOf(QStringLiteral("* !important")), -1);
        QCOMPARE(sheet.GetRuleCount(), 43);
    }

    void parametersReachTheirRules()
    {
        StyleBuilder builder;
        QVERIFY(builder.SetParameterValue(100, QStringLiteral("times, serif")));
        QVERIFY(builder.SetParameterValue(50, QStringLiteral("center")));
        RecordingSheet sheet;
        builder.AddStyles(&sheet);
        QCOMPARE(sheet.Rule("body")->GetProperty(CssStyle::PropFontFamily), QStringLiteral("times, serif"));
        // One parameter feeds four rules, so all four are looked up by selector. The title page
        // heading must give a null string, meaning the property was not set at all.
        for (const char *header : {".header1", ".header2", ".header3", ".header4"})
            QCOMPARE(sheet.Rule(QLatin1String(header))->GetProperty(CssStyle::PropTextAlign),
                     QStringLiteral("center"));
        // The headings of the title page keep no alignment of their own.
        QVERIFY(sheet.Rule("div.title .header1")->GetProperty(CssStyle::PropTextAlign).isNull());
    }

    // The option is found as a plain, case-sensitive piece of text, not as a separate word:
    // "a-nobackgroundz" turns it on, while "-noBackground" does not.
    void noBackgroundOption_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("added");
        QTest::newRow("word and option") << "x -nobackground" << true;
        QTest::newRow("inside a word") << "a-nobackgroundz" << true;
        QTest::newRow("capital B") << "-noBackground" << false;
        QTest::newRow("capital N") << "-Nobackground" << false;
        QTest::newRow("empty") << "" << false;
    }
    void noBackgroundOption()
    {
        QFETCH(QString, options);
        QFETCH(bool, added);
        StyleBuilder builder;
        builder.SetParameterValue(500, options);
        RecordingSheet sheet;
        builder.AddStyles(&sheet);
        QCOMPARE(sheet.added.size(), added ? 44 : 43);
        if (added) {
            const QString difference = CompareRules(
                sheet, 0,
                kivtest::BaseSheetCss(QStringLiteral("* !important { background-color: transparent }")));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            // The extra rule sits at index 40, right after td.red, and pushes .page-break to 41.
            // Its selector must be flagged as important, which comparing the selector text alone
            // would not show.
            QVERIFY(sheet.added.at(40)->GetSelector().IsImportant());
        }
    }

    void inlineStyle()
    {
        StyleBuilder builder;
        // The last block has no closing brace, so it must vanish without harming the two before
        // it.
        builder.SetParameterValue(700, QStringLiteral("td.own { color: green } .x { margin-top: 1em } "
                                                      "td.lost { color: blue"));
        builder.SetParameterValue(500, QStringLiteral("-nobackground"));
        RecordingSheet sheet;
        builder.AddStyles(&sheet);
        // Two blocks after "td.red", then the option rule, then ".page-break".
        const int red = sheet.IndexOf(QStringLiteral("td.red"));
        QCOMPARE(red, 39);
        // The expected selector also goes through CssStyle, so both sides have the same written
        // form and the test does not depend on how selectors are turned back into text.
        QCOMPARE(sheet.added.at(40)->GetSelectorText(), CssStyle("td.own").GetSelectorText());
        QCOMPARE(sheet.added.at(40)->GetProperty(CssStyle::PropColor), QStringLiteral("green"));
        QCOMPARE(sheet.added.at(41)->GetSelectorText(), CssStyle(".x").GetSelectorText());
        QVERIFY(sheet.added.at(42)->GetSelector().IsImportant());
        QCOMPARE(sheet.IndexOf(QStringLiteral(".page-break")), 43);
        QCOMPARE(sheet.IndexOf(QStringLiteral("td.lost")), -1);
        // 43 base rules + 2 closed inline blocks + 1 option rule = 46. The .page-break rule moves
        // from 40 to 43, and the two base rules behind it become 44 and 45.
        QCOMPARE(sheet.added.size(), 46);
    }

    // Garbage typed as inline style: the base rules stay, the parser makes what it makes.
    void garbageInlineStyle_data()
    {
        QTest::addColumn<QString>("css");
        QTest::newRow("}{") << "}{";
        QTest::newRow("@import") << "@import url(x);";
        QTest::newRow("@import block") << "@import url(http://example.org/x.css) { color: red }";
        // Open quotes do not hide the braces after them: both closing braces count, so this row
        // expects 43 + 2 = 45 rules.
        QTest::newRow("unbalanced quotes") << "td { font-family: \"arial; } p { color: 'x }";
        QString big;
        for (int i = 0; i < 3000; ++i)
            big += QStringLiteral("td.c%1 { color: red; width: 1%; }").arg(i);
        // The 3000 blocks make 103,890 characters, and cutting to 102,400 removes 1,490: 42 whole
        // blocks of 35 characters and 20 characters of one more. That leaves 2957 closed blocks
        // and an open stump, "td.c2957 { colo", so 3000 rules are expected in total.
        big.truncate(100 * 1024);
        QTest::newRow("100 KB") << big;
    }
    void garbageInlineStyle()
    {
        QFETCH(QString, css);
        StyleBuilder builder;
        builder.SetParameterValue(700, css);
        RecordingSheet sheet;
        builder.AddStyles(&sheet);
        // One rule per closing brace, between the base rules.
        const int blocks = css.count(QLatin1Char('}'));
        // Even a stray brace, as in "}{", yields a rule, giving 44, while the import without a
        // block yields none. The two index checks that follow make sure the extra rules all land
        // between td.red and .page-break.
        QCOMPARE(sheet.added.size(), 43 + blocks);
        QCOMPARE(sheet.IndexOf(QStringLiteral("td.red")), 39);
        QCOMPARE(sheet.IndexOf(QStringLiteral(".page-break")), 40 + blocks);
        QCOMPARE(sheet.Rule("body")->GetProperty(CssStyle::PropFontSize), QStringLiteral("10pt"));
    }

    // An inline style longer than a style sheet may be (1,048,576 characters) comes with a
    // document: the report keeps its own rules without it and the message list says why.
    void oversizedInlineStyle_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("messages");
        // "p{}" padded with blanks in front: one rule when read, none when not.
        QTest::newRow("largest") << 1024 * 1024 << 43 + 1 << 0;
        QTest::newRow("one character more") << 1024 * 1024 + 1 << 43 << 1;
    }
    void oversizedInlineStyle()
    {
        QFETCH(int, length);
        QFETCH(int, rules);
        QFETCH(int, messages);
        // A local message list stands in for the document's list, so the count below holds only
        // what this build reports.
        MsgMgr list{[] { return qint64(0); }};
        MsgMgr *previous = kiv::GetDocumentMsgMgr();
        kiv::SetDocumentMsgMgr(&list);
        StyleBuilder builder;
        // The "p{}" takes three characters, so the blanks bring the text to exactly the given
        // length.
        builder.SetParameterValue(700, QString(length - 3, QLatin1Char(' ')) + QStringLiteral("p{}"));
        RecordingSheet sheet;
        builder.AddStyles(&sheet);
        // The old list is put back before any check, because a failing QCOMPARE returns from the
        // function at once and would leave the document pointing to a destroyed local list.
        kiv::SetDocumentMsgMgr(previous);
        QCOMPARE(sheet.added.size(), rules);
        QCOMPARE(sheet.IndexOf(QStringLiteral("td.red")), 39);
        QCOMPARE(list.GetMessageCount(), messages);
        if (messages > 0) {
            // constFirst needs a non-empty list; the count check above and this branch guarantee
            // one.
            const MsgMgrMessage message = list.GetMessage(list.GetMessageIds().constFirst());
            QCOMPARE(message.text, QStringLiteral("Not read: Longer than 1048576 characters"));
            QCOMPARE(message.extraText, QStringLiteral("Inline style"));
        }
    }

    void pageRules()
    {
        FormatoPagina format{ContCampo()};
        format.SetMargin1(10);
        format.SetMargin4(10);
        format.SetMargin2(15);
        format.SetMargin3(20);
        // This value is in tenths of a millimetre while the margins are in whole ones, so 50 adds
        // 5 to the left margin of 20 and gives the 25mm expected below.
        format.SetInt(FormatoPagina::KeyExtraLeft, 50); // 5 mm, in tenths
        format.SetHeader(12.5f);
        format.SetFooter(8);
        StyleBuilder builder;
        RecordingSheet sheet;
        builder.AddPageStyle(&sheet, format);
        // 10 top, 10 right, 15 bottom, 20 + 5 left; each "mm" and a blank.
        QCOMPARE(sheet.added.size(), 3);
        const auto expected = kivtest::ParseRules(QStringLiteral("@page { margin: 10mm 10mm 15mm 25mm }"));
        const QString difference = kivtest::CompareRule(*sheet.added.at(0), *expected.at(0));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(sheet.added.at(0)->GetProperty(CssStyle::PropMarginLeft), QStringLiteral("25mm"));
        QCOMPARE(sheet.added.at(1)->GetSelectorText(), CssStyle("phead").GetSelectorText());
        // The whole list of property ids is compared, so the header rule may set its bottom margin
        // and nothing else; the footer rule likewise has only a top margin.
        QCOMPARE(sheet.added.at(1)->GetPropertyIds(), QList<int>{CssStyle::PropMarginBottom});
        // The stored text keeps the blank after the unit, unlike the left margin above, which
        // reads "25mm" without one.
        QCOMPARE(sheet.added.at(1)->GetProperty(CssStyle::PropMarginBottom), QStringLiteral("12.5mm "));
        // The engine reads it in points: 12.5 mm × 72 / 25.4 = 35.433 pt.
        QCOMPARE(sheet.added.at(1)->GetMarginBottom().Value(), 12.5f * 72.0f / 25.4f);
        QCOMPARE(sheet.added.at(2)->GetSelectorText(), CssStyle("pfoot").GetSelectorText());
        QCOMPARE(sheet.added.at(2)->GetPropertyIds(), QList<int>{CssStyle::PropMarginTop});
        QCOMPARE(sheet.added.at(2)->GetProperty(CssStyle::PropMarginTop), QStringLiteral("8mm "));
    }

    void utilityRules()
    {
        StyleBuilder builder;
        RecordingSheet sheet;
        builder.HideEmpty(&sheet);
        builder.HidePageHeader(&sheet);
        builder.HidePageFooter(&sheet);
        builder.HideColumn(&sheet, QStringLiteral("percentage"));
        // An empty column name must add nothing: the expected text has a single col rule, for
        // "percentage".
        builder.HideColumn(&sheet, QString());
        builder.HideTableHeaders(&sheet);
        builder.SetLandscape(&sheet);
        // Portrait does not replace the landscape rule but is added after it, so both page rules
        // are expected, in call order.
        builder.SetPortrait(&sheet);
        const QString difference = CompareRules(
            sheet, 0,
            QStringLiteral(".empty { display: none } phead { display: none } pfoot { display: none }"
                           "col.percentage { display: none } .theader1 { display: none }"
                           ".theader2 { display: none } .theader3 { display: none }"
                           "@page { size: landscape } @page { size: portrait }"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void zoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<float>("scale");
        // The scale is the percentage divided by 100. A value that is refused leaves the new sheet
        // at 1.0, as 0, 1000 and -50 do.
        QTest::newRow("150") << 150 << 1.5f;
        QTest::newRow("1") << 1 << 1.0f;     // 0.01: the sheet keeps its scale
        QTest::newRow("5") << 5 << 1.0f;     // 0.05 likewise
        QTest::newRow("20") << 20 << 0.2f;
        QTest::newRow("999") << 999 << 9.99f;
        QTest::newRow("0") << 0 << 1.0f;
        QTest::newRow("1000") << 1000 << 1.0f;
        QTest::newRow("-50") << -50 << 1.0f;
    }
    void zoom()
    {
        QFETCH(int, percent);
        QFETCH(float, scale);
        StyleBuilder builder;
        RecordingSheet sheet;
        builder.SetZoom(&sheet, percent);
        QCOMPARE(sheet.GetScale(), scale);
        // Zoom changes the sheet's scale only and must not add a rule.
        QCOMPARE(sheet.added.size(), 0);
    }

    // There is nothing to compare here: the test passes if each call returns. The column name and
    // the 100 percent are valid values, so the null sheet is the only thing out of order in those
    // calls.
    void nullSheetIsIgnored()
    {
        StyleBuilder builder;
        builder.AddStyles(nullptr);
        builder.AddPageStyle(nullptr, FormatoPagina());
        builder.HideColumn(nullptr, QStringLiteral("x"));
        builder.SetZoom(nullptr, 100);
    }
};

// Supplies a main function with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestStyleBuilder)

#include "tst_stylebuilder.moc"
