// One style rule: declarations, the shorthands and their quirks, typed members, the
// visitor walk and the border side record (priority, width, drawing on the fake device).
#include "kivtest.h"

#include "cssborderside.h"
#include "cssstyle.h"
#include "fakedevice.h"
#include "icssvisitor.h"

using namespace Report;

namespace {

// The property texts of a style as "name=text" in id order (what the visitor sees).
class TextVisitor final : public ICssVisitor
{
public:
    // The texts are collected in the order the style reports them, and Properties and the expected
    // lists rely on that order.
    void VisitProperty(const QString &name, const QString &text) override
    {
        // Plus binds tighter than the stream operator, so name, equals sign and text are joined
        // first and land in the list as one entry.
        lines << name + QLatin1Char('=') + text;
    }
    // Entering and leaving the style leave a brace each, so a walk over a single style always
    // yields at least two entries, which Properties cuts off again.
    void VisitStyleEnter(ICssStyle *) override { lines << QStringLiteral("{"); }
    void VisitSheetEnter(ICssStyleSheet *) override {}
    void VisitStyleLeave(ICssStyle *) override { lines << QStringLiteral("}"); }
    void VisitSheetLeave(ICssStyleSheet *) override {}
    int GetStyleSet() override { return AllStyles; }

    // Entries pile up over the life of the visitor, so a second walk with the same one would
    // append to the first. Properties makes a new visitor for each call.
    QStringList lines;
};

// Walks one style and returns only its property entries. The list starts and ends with a brace: {,
// color=red, } has size 3, so mid(1, 1) leaves color=red. A style without properties gives size 2
// and mid(1, 0), an empty list.
QStringList Properties(CssStyle &style)
{
    TextVisitor visitor;
    style.Accept(&visitor);
    return visitor.lines.mid(1, visitor.lines.size() - 2);
}

} // namespace

// Each slot builds its own styles, sides and device, so the tests share no state and can run alone
// or in any order.
class CssStyleTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a declaration text with the complete list expected from it. The list is in id
    // order, not source order, and is compared whole, so a surplus property fails a row just as a
    // missing one does.
    void declarations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("properties");
        // Names are matched with their case: the capital makes this an unknown property, which is
        // dropped.
        QTest::newRow("capital name") << "Color:red" << QStringList();
        QTest::newRow("plain") << "color:red" << QStringList({"color=red"});
        QTest::newRow("blanks") << "  color :  red " << QStringList({"color=red"});
        // Only the first colon separates name from value; later ones belong to the value.
        QTest::newRow("colon in value") << "content: a:b" << QStringList({"content=a:b"});
        // Without a colon the whole text is the name, and the property is still set, with an empty
        // value.
        QTest::newRow("no colon") << "content" << QStringList({"content="});
        // A run of blanks or tabs inside a value shrinks to one blank.
        QTest::newRow("inner blanks") << "font-family: Times   New\tRoman"
                                      << QStringList({"font-family=Times New Roman"});
        // The empty declaration between the two semicolons is skipped. In the result display comes
        // before width because its id is lower.
        QTest::newRow("several") << "color:red;;width:5mm; display : none"
                                 << QStringList({"color=red", "display=none", "width=5mm"});
        QTest::newRow("unknown") << "colour:red; :red" << QStringList();
        QTest::newRow("last wins") << "color:red;color:blue" << QStringList({"color=blue"});
        QTest::newRow("clear-content") << "clear-content: a b"
                                       << QStringList({"clear-content=a b"});
        QTest::newRow("margin 1") << "margin:1mm"
                                  << QStringList({"margin-top=1mm", "margin-bottom=1mm",
                                                  "margin-left=1mm", "margin-right=1mm"});
        // Two values: the first goes to top and bottom, the second to left and right.
        QTest::newRow("margin 2") << "margin: 1mm 2mm"
                                  << QStringList({"margin-top=1mm", "margin-bottom=1mm",
                                                  "margin-left=2mm", "margin-right=2mm"});
        // Three values: top, then left and right together, then bottom.
        QTest::newRow("margin 3") << "margin: 1 2 3"
                                  << QStringList({"margin-top=1", "margin-bottom=3",
                                                  "margin-left=2", "margin-right=2"});
        // Four values run clockwise from the top: top 1, right 2, bottom 3, left 4. The expected
        // list looks shuffled because ids go top, bottom, left, right.
        QTest::newRow("padding 4") << "padding: 1 2 3 4"
                                   << QStringList({"padding-top=1", "padding-bottom=3",
                                                   "padding-left=4", "padding-right=2"});
        // A fifth value voids the whole shorthand; the first four are not used.
        QTest::newRow("margin 5") << "margin: 1 2 3 4 5" << QStringList();
        // The words of a border may come in any order, as each is recognised by its form. The
        // trailing none does not replace the dotted found before it.
        QTest::newRow("border side")
            << "border-top: red 2pt dotted none"
            << QStringList({"border-top-style=dotted", "border-top-color=red",
                            "border-top-width=2pt"});
        // On its own, none sets nothing at all, not even a border style.
        QTest::newRow("border none") << "border: none" << QStringList();
        QTest::newRow("font") << "font: bold 12pt arial"
                              << QStringList({"font-family=arial", "font-size=12pt",
                                              "font-weight=bold"});
        // The last word is always taken as the family, even when it is also a keyword: bold sets
        // both family and weight, and arial is lost.
        QTest::newRow("font family last") << "font: arial bold"
                                          << QStringList({"font-family=bold",
                                                          "font-weight=bold"});
        // Since only the last word becomes the family, a name of several words is cut to Roman.
        // The longhand font-family keeps such a name whole.
        QTest::newRow("font three words") << "font: 10pt Times New Roman"
                                          << QStringList({"font-family=Roman",
                                                          "font-size=10pt"});
        // As last word normal becomes the family; as keyword it sets style and weight too,
        // replacing the italic before it.
        QTest::newRow("font italic normal")
            << "font: italic normal"
            << QStringList({"font-family=normal", "font-style=normal", "font-weight=normal"});
    }

    void declarations()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, properties);
        CssStyle style;
        style.ParseDeclarations(text);
        QCOMPARE(Properties(style), properties);
    }

    // One shorthand gives twelve properties, three for each of four sides, grouped by side as
    // style, color, width.
    void borderShorthandSetsAllSides()
    {
        CssStyle style;
        style.ParseDeclaration(QStringLiteral("border: 1pt solid red"));
        QCOMPARE(Properties(style),
                 QStringList({"border-top-style=solid", "border-top-color=red",
                              "border-top-width=1pt", "border-bottom-style=solid",
                              "border-bottom-color=red", "border-bottom-width=1pt",
                              "border-left-style=solid", "border-left-color=red",
                              "border-left-width=1pt", "border-right-style=solid",
                              "border-right-color=red", "border-right-width=1pt"}));
        QCOMPARE(style.GetBorderRightWidth().Value(), 1.0f);
        QVERIFY(style.GetBorderTopWidth().Absolute());
    }

    void typedMembers()
    {
        CssStyle style;
        // A length that was never set reads as not valid, while an unset display reads as block.
        QVERIFY(!style.GetMarginLeft().Valid());
        QVERIFY(style.GetDisplay().IsBlock());
        style.ParseDeclarations(QStringLiteral("margin: 1mm 2mm; display: none; width: 50%;"
                                               "padding-left: 1em; position: absolute;"
                                               "font-size: large; height: auto"));
        // 2 × 2.8346457 = 5.669
        QVERIFY(qAbs(style.GetMarginLeft().Value() - 5.669f) < 0.001f);
        QVERIFY(qAbs(style.GetMarginTop().Value() - 2.835f) < 0.001f);
        QVERIFY(style.GetDisplay().IsNone());
        // A percentage is kept as a fraction, so 50% reads as 0.5.
        QCOMPARE(style.GetWidth().Value(), 0.5f);
        QVERIFY(style.GetPaddingLeft().RelativeToFont());
        QVERIFY(style.GetPosition().IsAbsolute());
        QCOMPARE(style.GetFontSize().Value(), 13.0f);
        QVERIFY(style.GetHeight().Auto());
        // A property set after the typed members were read must show in the next read. The bare
        // number is taken without conversion, unlike 1mm, which became 2.835.
        style.SetProperty(CssStyle::PropMarginLeft, QStringLiteral("3"));
        QCOMPARE(style.GetMarginLeft().Value(), 3.0f);
    }

    void getProperty()
    {
        CssStyle style;
        // A shorthand is split into its longhands and keeps no text of its own, so asking for it
        // afterwards gives null.
        style.SetProperty(CssStyle::PropMargin, QStringLiteral("1mm"));
        style.SetProperty(CssStyle::PropFont, QStringLiteral("arial"));
        QVERIFY(style.GetProperty(CssStyle::PropMargin).isNull());
        QVERIFY(style.GetProperty(CssStyle::PropFont).isNull());
        QCOMPARE(style.GetProperty(CssStyle::PropMarginTop), QStringLiteral("1mm"));
        // Ids outside the table, below or above, give a null text instead of failing.
        QVERIFY(style.GetProperty(-1).isNull());
        QVERIFY(style.GetProperty(72).isNull());
        // Setting an id past the end is ignored: the list below holds only font-family (2) and the
        // four margin sides (7 to 10).
        style.SetProperty(72, QStringLiteral("x"));
        QCOMPARE(style.GetPropertyIds(), QList<int>({2, 7, 8, 9, 10}));
        style.SetPropertyByName(QStringLiteral("font-family"), QStringLiteral("Times New Roman"));
        QCOMPARE(style.GetProperty(CssStyle::PropFontFamily), QStringLiteral("Times New Roman"));
    }

    void propertyTable()
    {
        // Ends and a few landmarks of the table, plus its shorthands.
        QCOMPARE(CssStyle::PropertyName(1), QStringLiteral("font"));
        QCOMPARE(CssStyle::PropertyName(16), QStringLiteral("hanging-ident"));
        QCOMPARE(CssStyle::PropertyName(43), QStringLiteral("float"));
        QCOMPARE(CssStyle::PropertyName(63), QStringLiteral("clear-content"));
        QCOMPARE(CssStyle::PropertyName(71), QStringLiteral("orphans"));
        QVERIFY(CssStyle::PropertyName(0).isNull());
        // Starts at 1 because id 0 has no name and is the answer for an unknown one. The round
        // trip also fails if two ids share a name.
        for (int id = 1; id < CssStyle::PropertyCount; ++id)
            QCOMPARE(CssStyle::PropertyId(CssStyle::PropertyName(id)), id);
        QCOMPARE(CssStyle::PropertyId(QStringLiteral("Color")), 0);
        QList<int> shorthands;
        for (int id = 0; id < CssStyle::PropertyCount; ++id) {
            if (CssStyle::IsShorthand(id))
                shorthands << id;
        }
        // These ids are plain numbers, as are those in getProperty, so both must be adapted when
        // the table is renumbered.
        QCOMPARE(shorthands, QList<int>({1, 6, 11, 23, 24, 28, 32, 36}));
    }

    void ruleText()
    {
        CssStyle style;
        style.ParseRule(QStringLiteral("  div   p.x  { color: red; width: 1mm }"));
        // Leading blanks go and inner runs shrink to one blank, but the one before the brace
        // stays, hence the blank at the end.
        QCOMPARE(style.GetSelectorText(), QStringLiteral("div p.x "));
        QCOMPARE(Properties(style), QStringList({"color=red", "width=1mm"}));
        // Without an opening brace neither selector nor declarations are taken, though the text
        // holds a valid color.
        CssStyle noBrace;
        noBrace.ParseRule(QStringLiteral("p color: red }"));
        QCOMPARE(noBrace.GetSelectorText(), QString());
        QVERIFY(noBrace.GetPropertyIds().isEmpty());
    }

    // Priority is width times 1000 plus a rank from dotted 1 to double-strong 5: dotted at 0.5
    // gives 500 + 1 = 501. The two exceptions ignore width: none is 0 even at 5, hidden 1000000
    // even at 0. The effective width is the room taken: three times the width for double, four
    // times for double-strong. The unknown groove has rank 0 and takes no room, yet its width
    // still counts in the priority.
    void borderSides_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("priority");
        QTest::addColumn<float>("effective");
        QTest::newRow("none") << "none" << 5.0f << 0 << 0.0f;
        QTest::newRow("hidden") << "hidden" << 0.0f << 1000000 << 0.0f;
        QTest::newRow("dotted") << "dotted" << 0.5f << 501 << 0.5f;
        QTest::newRow("dashed") << "dashed" << 0.5f << 502 << 0.5f;
        QTest::newRow("solid") << "solid" << 0.25f << 253 << 0.25f;
        QTest::newRow("double") << "double" << 1.0f << 1004 << 3.0f;
        QTest::newRow("double-strong") << "double-strong" << 1.0f << 1005 << 4.0f;
        QTest::newRow("groove") << "groove" << 1.0f << 1000 << 0.0f;
    }

    void borderSides()
    {
        QFETCH(QString, style);
        QFETCH(float, width);
        QFETCH(int, priority);
        QFETCH(float, effective);
        CssBorderSide side;
        side.style = style;
        side.width = width;
        side.color = Qt::black;
        QCOMPARE(side.Priority(), priority);
        QCOMPARE(side.EffectiveWidth(), effective);
    }

    void strongerSideWins()
    {
        CssBorderSide hidden;
        hidden.style = QStringLiteral("hidden");
        CssBorderSide thick;
        thick.style = QStringLiteral("double-strong");
        thick.width = 50;
        // Even 50 wide, double-strong reaches only 50 × 1000 + 5 = 50005, far below the 1000000 of
        // hidden.
        QCOMPARE(hidden.Compare(thick), 1);
        thick.TakeStronger(hidden);
        QCOMPARE(thick.style, QStringLiteral("hidden"));

        // Both sides have priority 1003, as colour does not count. On a tie a side keeps its own
        // values, so the one asked first wins.
        CssBorderSide first, second;
        first.style = second.style = QStringLiteral("solid");
        first.width = second.width = 1;
        first.color = Qt::red;
        second.color = Qt::blue;
        QCOMPARE(first.Compare(second), 0);
        first.TakeStronger(second);
        QCOMPARE(first.color, QColor(Qt::red));
    }

    void borderSideFromStyle()
    {
        CssStyle style;
        style.ParseDeclarations(QStringLiteral("border-left: 2pt dashed #00ff00;"
                                               "border-top-style: hidden; border-top-width: 3pt;"
                                               "border-right: solid 1pt"));
        CssBorderSide left;
        left.FromStyle(&style, CssBorderSide::Left);
        QCOMPARE(left.style, QStringLiteral("dashed"));
        QCOMPARE(left.width, 2.0f);
        QCOMPARE(left.color, QColor(0, 255, 0));
        QVERIFY(left.IsVisible());
        // A hidden side gets width 0 although the style declares 3pt.
        CssBorderSide top;
        top.FromStyle(&style, CssBorderSide::Top);
        QCOMPARE(top.style, QStringLiteral("hidden"));
        QCOMPARE(top.width, 0.0f);
        CssBorderSide right;  // no colour: transparent black, not visible
        right.FromStyle(&style, CssBorderSide::Right);
        QCOMPARE(right.width, 1.0f);
        QVERIFY(!right.IsVisible());
        // Nothing was declared for the bottom, so the side keeps a null style and the lowest
        // priority.
        CssBorderSide bottom;
        bottom.FromStyle(&style, CssBorderSide::Bottom);
        QVERIFY(bottom.style.isNull());
        QCOMPARE(bottom.Priority(), 0);
    }

    void borderSideDrawing()
    {
        // A horizontal line from (10, 20) to (110, 20): sx = +1, sy = 0, so a shift by d
        // moves both ends down by d.
        FakeDevice device;
        CssBorderSide side;
        side.style = QStringLiteral("double");
        side.width = 1;
        side.color = Qt::black;
        // The last argument is the mode, which decides how far the line is shifted sideways from
        // the given points.
        side.Draw(&device, QPointF(10, 20), QPointF(110, 20), 1);
        // mode 1: shift by w/2 = 0.5 → y 20.5; then by 2w = 2 → y 22.5
        QCOMPARE(device.calls.size(), 2);
        QCOMPARE(device.calls[0].from, QPointF(10, 20.5));
        QCOMPARE(device.calls[0].to, QPointF(110, 20.5));
        QCOMPARE(device.calls[1].from, QPointF(10, 22.5));
        // Each line has the full width 1. Taken as centred on 20.5 and 22.5 they cover 20 to 21
        // and 22 to 23, which with the gap makes the effective width of 3.
        QCOMPARE(device.calls[1].width, 1.0f);

        // A vertical line down from (5, 0) to (5, 40): sx = 0, sy = -1: a shift by d
        // moves x by -d. Mode 0 shifts by -e = -2 → x 7; dashed is line style 1.
        device.calls.clear();
        side.style = QStringLiteral("dashed");
        side.width = 2;
        side.Draw(&device, QPointF(5, 0), QPointF(5, 40), 0);
        QCOMPARE(device.calls.size(), 1);
        QCOMPARE(device.calls[0].from, QPointF(7, 0));
        QCOMPARE(device.calls[0].style, 1);
        QCOMPARE(device.calls[0].width, 2.0f);

        // double-strong, mode 2: shift by -e/2 = -(4×1)/2 = -2 → y 18; line of width 2;
        // shift by 2.5 → y 20.5; line of width 1.
        device.calls.clear();
        side.style = QStringLiteral("double-strong");
        side.width = 1;
        side.Draw(&device, QPointF(0, 20), QPointF(50, 20), 2);
        QCOMPARE(device.calls.size(), 2);
        QCOMPARE(device.calls[0].from, QPointF(0, 18));
        QCOMPARE(device.calls[0].width, 2.0f);
        QCOMPARE(device.calls[1].from, QPointF(0, 20.5));
        // Centred again, the lines cover 17 to 19 and 20 to 21: with the gap 4 in all, the
        // effective width of double-strong.
        QCOMPARE(device.calls[1].width, 1.0f);

        // The device adds each call to its list, so it is emptied first. The colour is still black
        // here, so it is the style alone that keeps these three from drawing.
        device.calls.clear();
        for (const char *style : {"hidden", "none", "groove"}) {
            side.style = QString::fromLatin1(style);
            side.Draw(&device, QPointF(0, 0), QPointF(1, 0), 1);
        }
        // Now the style would draw, but a colour with alpha 0 suppresses the line.
        side.style = QStringLiteral("solid");
        side.color = QColor(0, 0, 0, 0);
        side.Draw(&device, QPointF(0, 0), QPointF(1, 0), 1);
        QVERIFY(device.calls.isEmpty());
    }
};

// Starts only a core application without a GUI, which is enough for styles, colours and the fake
// device. A test added here that needs fonts or pixmaps would require QTEST_MAIN.
QTEST_GUILESS_MAIN(CssStyleTest)
#include "tst_cssstyle.moc"
