// Block flow and text lines on the fake device (font size 10 unless a rule says otherwise:
// 5 points per character, lines 10 high, ascent 8). Geometry is worked out by hand.
#include "kivtest.h"

#include "blockview.h"
#include "cssviewfont.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "fieldnode.h"
#include "layoutcontext.h"
#include "paragraphnode.h"
#include "sectionnode.h"
#include "textnode.h"
#include "textview.h"
#include "virtualnode.h"
#include "virtualnodeview.h"

#include <memory>

using namespace Report;

namespace {

// The document root as a view: "body" gives font size 10 and position absolute.
struct Page
{
    // The sheet is parsed before the root view is made, so the view finds its rules from the
    // start. The view keeps to this page's own document and sheet.
    explicit Page(const QString &css)
    {
        sheet.ParseText(css);
        root = std::make_unique<BlockView>(&document, &sheet, nullptr);
    }

    // Lays the root's first child block out in the given size, as a flow would.
    AbstractView *LayOut(BaseNode *node, const QSizeF &available, int flags = 0)
    {
        // The view is put under the root and stays there; the tests delete only the remainder that
        // Layout returns. That remainder is null when nothing is left to place.
        view = root->CreateChildView(node, root.get());
        root->AddChildView(view);
        int out = 0;
        return view->Layout(&device, &context, available, out, flags);
    }

    // Counts over the whole life of the page: the context is shared by all layouts run with it, so
    // a second layout adds to the messages of the first.
    int Messages(int code) const
    {
        int n = 0;
        for (const LayoutMessage &m : context.GetMessages())
            n += m.code == code ? 1 : 0;
        return n;
    }

    CssStyleSheet sheet;
    DocumentNode document;
    // Declared after the sheet and the document it points to, so that it is destroyed before them.
    std::unique_ptr<BlockView> root;
    // Records every drawing call until its list is cleared; a test that looks at one painting
    // clears the calls just before it.
    FakeDevice device;
    LayoutContext context;
    // The view made by the latest LayOut, null before the first one. Each call replaces it.
    AbstractView *view = nullptr;
};

// Builds one section of class "outer" holding the given number of empty sections. The class of its
// own lets a rule address the container without touching the blocks, and a rule for the blocks
// leaves the container alone.
SectionNode *Blocks(DocumentNode &document, int count, const QString &classes = QString())
{
    auto *outer = new SectionNode(QStringLiteral("outer"));
    document.AddChild(outer);
    for (int i = 0; i < count; ++i)
        outer->AddChild(new SectionNode(classes));
    return outer;
}

} // namespace

class BlockViewTest : public QObject
{
    Q_OBJECT

private slots:
    // The 300 points on offer are more than the rule asks for, so the width can only come from the
    // rule. A point is 1/72 inch, so a millimetre is 72 / 25.4 points; hence the tolerance.
    void widthInMillimetres()
    {
        Page page(QStringLiteral("div.w { width: 50mm }"));
        auto *div = new SectionNode(QStringLiteral("w"));
        page.document.AddChild(div);
        page.LayOut(div, QSizeF(300, 500));
        QVERIFY(qAbs(page.view->GetSize().width() - 141.732) < 0.01);  // 50 × 2.8346457
    }

    void inlineViewsWrapWithHangingIndent()
    {
        // three spans of 20 characters = 100 points each in 250: two fit, the third wraps
        Page page(QStringLiteral("div { hanging-ident: 15 }"));
        auto *div = new SectionNode;
        page.document.AddChild(div);
        for (int i = 0; i < 3; ++i)
            div->AddText(QString(20, QLatin1Char('a' + i)));
        QCOMPARE(page.LayOut(div, QSizeF(250, 500)), nullptr);
        // The children are the spans, not the lines: three children stand in two lines.
        const QList<AbstractView *> &lines = page.view->GetChildren();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0]->GetPosition(), QPointF(0, 0));
        QCOMPARE(lines[1]->GetPosition(), QPointF(100, 0));
        // The indent applies to the lines after the first, so the wrapped span starts at x = 15,
        // one line height further down.
        QCOMPARE(lines[2]->GetPosition(), QPointF(15, 10));
        // The block keeps the full 250 on offer, although its widest line is only 200; its height
        // is two lines of 10.
        QCOMPARE(page.view->GetSize(), QSizeF(250, 20));
    }

    void fitTolerance_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<double>("secondY");
        // two spans of 100: 200 in 199.6 is 0.4 too wide and fits; in 199.4 it wraps
        QTest::newRow("0.4 too wide") << "199.6" << 0.0;
        QTest::newRow("0.6 too wide") << "199.4" << 10.0;
    }

    // The width comes from the rule, below the 300 on offer. The second span's y tells the
    // outcome: 0 is the first line, 10 the second.
    void fitTolerance()
    {
        QFETCH(QString, width);
        QFETCH(double, secondY);
        Page page(QStringLiteral("div { width: %1 }").arg(width));
        auto *div = new SectionNode;
        page.document.AddChild(div);
        div->AddText(QString(20, QLatin1Char('a')));
        div->AddText(QString(20, QLatin1Char('b')));
        page.LayOut(div, QSizeF(300, 500));
        QCOMPARE(page.view->GetChildren().at(1)->GetPosition().y(), secondY);
    }

    void rightAlignedLinesEndAtTheRightEdge()
    {
        // lines of 100 (20 characters) and 180 (36 characters) in 300: x = 200 and 120
        Page page(QStringLiteral("div { text-align: right }"));
        auto *div = new SectionNode;
        page.document.AddChild(div);
        div->AddText(QString(20, QLatin1Char('a')));
        div->AddLineBreak();
        div->AddText(QString(36, QLatin1Char('b')));
        page.LayOut(div, QSizeF(300, 500));
        const QList<AbstractView *> &children = page.view->GetChildren();
        // The line break is a child too, at index 1, so the second text is at index 2.
        QCOMPARE(children.size(), 3);
        // Checks the edge rather than the start: 200 + 100 = 300.
        QCOMPARE(children[0]->GetPosition().x() + children[0]->GetSize().width(), 300.0);
        QCOMPARE(children[2]->GetPosition().x(), 120.0);
        QCOMPARE(children[2]->GetPosition().y(), 10.0);
    }

    void remainderContinuesOnTheNextPage()
    {
        // ten blocks 100 high in 500: five placed, the continuation places the other five
        Page page(QStringLiteral("div.h { height: 100 }"));
        SectionNode *outer = Blocks(page.document, 10, QStringLiteral("h"));
        AbstractView *rest = page.LayOut(outer, QSizeF(300, 500));
        QVERIFY(rest);
        QCOMPARE(page.view->GetChildren().size(), 5);
        QCOMPARE(page.view->GetSize().height(), 500.0);
        // The continuation carries this pseudo-class, so that a rule can style it differently from
        // the first part.
        QVERIFY(rest->GetPseudoClasses().contains(QStringLiteral("following-view")));
        int out = 0;
        // The remainder is laid out directly, with the same device and context, as the next page
        // would do it. The null result says that the second page takes all that was left.
        QCOMPARE(rest->Layout(&page.device, &page.context, QSizeF(300, 500), out, 0), nullptr);
        QCOMPARE(rest->GetChildren().size(), 5);
        // The fifth block of the new page starts at 4 × 100, so the positions count from the top
        // again.
        QCOMPARE(rest->GetChildren().last()->GetPosition().y(), 400.0);
        // The remainder was never put under the root, so the test must delete it itself.
        delete rest;
    }

    // The second of four blocks asks for a break after it. Normally two are placed; with
    // NoPageBreaks the layout goes on past the break and places all four.
    void pageBreakAfter_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("placed");
        QTest::newRow("breaks") << 0 << 2;
        QTest::newRow("measuring pass") << int(BlockView::NoPageBreaks) << 4;
    }

    void pageBreakAfter()
    {
        QFETCH(int, flags);
        QFETCH(int, placed);
        Page page(QStringLiteral("div.h { height: 10 } div.cut { page-break-after: always }"));
        SectionNode *outer = Blocks(page.document, 4, QStringLiteral("h"));
        // The class is added beside "h", so this block keeps its height of 10. Four blocks need
        // only 40 of the 500 points, so nothing but the break can end the page early.
        outer->GetChildren().at(1)->AddClass(QStringLiteral("cut"));
        AbstractView *rest = page.LayOut(outer, QSizeF(300, 500), flags);
        QCOMPARE(page.view->GetChildren().size(), placed);
        // A remainder exists exactly when the break was obeyed; in the other row it is null, which
        // delete accepts.
        QCOMPARE(rest != nullptr, placed == 2);
        delete rest;
    }

    void overflowShrink_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("messages");
        // 10 × 100 = 1000 in 500: scale 0.5, and in 500 / 0.5 = 1000 everything fits
        QTest::newRow("twice the height") << 10 << 0.5f << 0;
        // 15 × 100 = 1500: 1/3 is held at 0.5; 1000 holds ten of fifteen
        QTest::newRow("thrice, limited") << 15 << 0.5f << 1;
    }

    // The scale is the height on offer divided by the height needed, but not below
    // "overflow-shrink-max".
    void overflowShrink()
    {
        QFETCH(int, blocks);
        QFETCH(float, scale);
        QFETCH(int, messages);
        Page page(QStringLiteral("div.h { height: 100 }"
                                 " div.outer { overflow: shrink; overflow-shrink-max: 0.5;"
                                 " height: 500 }"));
        SectionNode *outer = Blocks(page.document, blocks, QStringLiteral("h"));
        // There is no remainder even when blocks were left out: a shrunk block never continues on
        // another page, and the loss shows only in the message.
        QCOMPARE(page.LayOut(outer, QSizeF(300, 500)), nullptr);
        QCOMPARE(page.view->GetScale(), scale);
        // Five blocks are dropped in the second row, yet there is one message for the block as a
        // whole, not one for each.
        QCOMPARE(page.Messages(LayoutMessage::ContentDropped), messages);
    }

    // 450 points hold four whole blocks of 100; the fifth would end at 500. The other six are
    // dropped for good, so the result is null and a single message tells of it.
    void overflowHiddenDropsTheRest()
    {
        Page page(QStringLiteral("div.h { height: 100 } div.outer { overflow: hidden }"));
        SectionNode *outer = Blocks(page.document, 10, QStringLiteral("h"));
        QCOMPARE(page.LayOut(outer, QSizeF(300, 450)), nullptr);
        QCOMPARE(page.view->GetChildren().size(), 4);
        QCOMPARE(page.Messages(LayoutMessage::ContentDropped), 1);
    }

    void hiddenAndPositionedChildren()
    {
        Page page(QStringLiteral("div.none { display: none }"
                                 " div.abs { position: absolute; left: 10; top: 20; width: 30;"
                                 " height: 40 }"));
        SectionNode *outer = Blocks(page.document, 2, QStringLiteral("abs"));
        outer->AddChild(new SectionNode(QStringLiteral("none")));
        // The root is never laid out in these tests, so it gets its size by hand before the
        // layout: the positioned children are placed within it.
        page.root->SetSize(QSizeF(300, 500));
        page.LayOut(outer, QSizeF(300, 500));
        // The cast relies on a "div" getting a BlockView, which viewFactory checks.
        BlockView *block = static_cast<BlockView *>(page.view);
        QCOMPARE(block->GetChildren().size(), 2);  // "display: none" makes no view
        // Positioned children take no room in the flow, so the extent stays empty although two
        // views of 30 × 40 exist.
        QCOMPARE(block->GetContentExtent(), QSizeF(0, 0));
        // the root (position absolute) gives (0, 0, 300, 500); left 10, top 20, 30 × 40
        QCOMPARE(block->GetChildren().at(0)->GetPosition(), QPointF(10, 20));
        QCOMPARE(block->GetChildren().at(0)->GetSize(), QSizeF(30, 40));
    }

    void discardedTrialsTakeTheirMessagesBack()
    {
        // The second block (its 20-point wide text cut by hidden overflow: one code-2
        // message) is tried in the 5 points left under a 45-point block, does not fit and
        // goes to the remainder: the message of the thrown-away trial goes with it.
        Page page(QStringLiteral("div.top { height: 45 } div.narrow { width: 20 }"
                                 " span.cut { overflow: hidden }"));
        auto *outer = new SectionNode;
        page.document.AddChild(outer);
        outer->AddChild(new SectionNode(QStringLiteral("top")));
        auto *narrow = new SectionNode(QStringLiteral("narrow"));
        outer->AddChild(narrow);
        // Eight characters are 40 points in a block 20 wide, so placing this text cuts it and
        // leaves one TextCut message.
        narrow->AddText(QStringLiteral("abcdefgh"), QStringLiteral("cut"));
        // 50 - 45 leaves 5 points and a line needs 10, so the second block goes to the remainder.
        AbstractView *rest = page.LayOut(outer, QSizeF(300, 50));
        QVERIFY(rest);
        QCOMPARE(page.view->GetChildren().size(), 1);
        QCOMPARE(page.Messages(LayoutMessage::TextCut), 0);
        int out = 0;
        // On the new page the block has all 50 points and is placed. The context is the same one,
        // so the count of 1 also shows that the trial before left nothing in it.
        rest->Layout(&page.device, &page.context, QSizeF(300, 50), out, 0);
        QCOMPARE(page.Messages(LayoutMessage::TextCut), 1);  // cut when it is placed
        delete rest;
    }

    void textLines()
    {
        // "alpha beta gamma" in 40 points (8 characters): "alpha", "beta", "gamma"
        Page page{QString()};
        ParagraphNode *paragraph = page.document.AddParagraph(QStringLiteral("alpha beta gamma"));
        // "alpha beta" would be 10 characters, or 50 points, so no two words share a line.
        page.LayOut(paragraph, QSizeF(40, 500));
        QStringList lines;
        for (AbstractView *view : page.view->GetChildren()) {
            auto *text = static_cast<TextView *>(view);
            // GetText returns the whole text for every view; start and count pick the part that
            // the view shows. The blank at a wrap belongs to neither part.
            lines << text->GetText().mid(text->GetStart(), text->GetCount());
        }
        QCOMPARE(lines, QStringList({"alpha", "beta", "gamma"}));

        // A first word wider than the line overflows on its own; a path breaks before "/".
        Page wide{QString()};
        ParagraphNode *path = wide.document.AddParagraph(QStringLiteral("/home/user/reports"));
        // 30 points hold 6 characters. "/home/" would just fit, so "/home" shows that the break
        // comes before the slash. "/reports" needs 40 points and has no place to break, so it
        // overflows.
        wide.LayOut(path, QSizeF(30, 500));
        lines.clear();
        for (AbstractView *view : wide.view->GetChildren()) {
            auto *text = static_cast<TextView *>(view);
            lines << text->GetText().mid(text->GetStart(), text->GetCount());
        }
        QCOMPARE(lines, QStringList({"/home", "/user", "/reports"}));

        // Trailing blanks make no continuation.
        Page blanks{QString()};
        ParagraphNode *tail = blanks.document.AddParagraph(QStringLiteral("abc      "));
        // 20 points hold 4 characters, and only blanks are left after the first line; they are
        // dropped instead of making a second view.
        blanks.LayOut(tail, QSizeF(20, 500));
        QCOMPARE(blanks.view->GetChildren().size(), 1);
    }

    // The distance of the second line is cut to whole points, 4.5 to 4 and 3.5 to 3, while a
    // line's width keeps its fraction.
    void decorations_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QList<QLineF>>("lines");
        QTest::addColumn<QList<float>>("widths");
        // "ab" at size 20: view 2 × 10 = 20 wide and 20 high, ascent 16:
        // y = 16 + 0.2 × 20 = 20, t = max(1, 0.4) = 1
        QTest::newRow("underline") << "p { font-size: 20; text-decoration: underline }"
                                   << QList<QLineF>({{0, 20, 20, 20}}) << QList<float>({1});
        // size 100: 100 wide; y = 80 + 20 = 100, t = 2; second line d = int(2.25 × 2) = 4,
        // width 1.75 × 2 = 3.5
        QTest::newRow("double-strong")
            << "p { font-size: 100; text-decoration: double-strong-underline }"
            << QList<QLineF>({{0, 100, 100, 100}, {0, 104, 100, 104}}) << QList<float>({2, 3.5});
        // size 100: d = int(1.75 × 2) = 3, both width 2
        QTest::newRow("double") << "p { font-size: 100; text-decoration: double-underline }"
                                << QList<QLineF>({{0, 100, 100, 100}, {0, 103, 100, 103}})
                                << QList<float>({2, 2});
    }

    void decorations()
    {
        QFETCH(QString, css);
        QFETCH(QList<QLineF>, lines);
        QFETCH(QList<float>, widths);
        Page page(css);
        ParagraphNode *paragraph = page.document.AddParagraph(QStringLiteral("ab"));
        page.LayOut(paragraph, QSizeF(1000, 1000));
        // Drops whatever was recorded so far, so that only the painting below is looked at.
        page.device.calls.clear();
        // Paints the text view alone, not the paragraph around it: the decoration is drawn by the
        // text.
        page.view->GetChildren().first()->Paint(&page.device);
        QList<QLineF> drawn;
        QList<float> drawnWidths;
        for (const DeviceCall &call : page.device.calls) {
            if (call.op == QLatin1String("DrawLine")) {
                drawn << QLineF(call.from, call.to);
                drawnWidths << call.width;
            }
        }
        QCOMPARE(drawn, lines);
        QCOMPARE(drawnWidths, widths);
    }

    // A box draws the border sides whose style draws a line, each in its own style and
    // colour, in the order left, top, right, bottom; none with the "no borders" box flag.
    // Styles: solid 0, dashed 1, dotted 2.
    void borderSidesDrawn_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<bool>("noBorders");
        QTest::addColumn<QStringList>("sides"); // "side style colour"
        QTest::newRow("left only") << ".b { border-left: 1pt solid red }" << false
                                   << QStringList{"left 0 #ff0000"};
        QTest::newRow("top dashed, bottom dotted")
            << ".b { border-top: 1pt dashed blue; border-bottom: 2pt dotted green }" << false
            << QStringList{"top 1 #0000ff", "bottom 2 #008000"};
        // Both sides have a width and a colour, so it is the style alone that keeps them from
        // being drawn.
        QTest::newRow("hidden and none") << ".b { border-left: 1pt hidden red;"
                                            " border-right: 1pt none red }"
                                         << false << QStringList{};
        QTest::newRow("all four")
            << ".b { border-left: 1pt solid red; border-top: 1pt solid lime;"
               " border-right: 1pt solid blue; border-bottom: 1pt solid black }"
            << false
            << QStringList{"left 0 #ff0000", "top 0 #00ff00", "right 0 #0000ff",
                           "bottom 0 #000000"};
        // The flag on the box wins over the rule, which would otherwise draw all four sides.
        QTest::newRow("no borders flag") << ".b { border: 1pt solid red }" << true
                                         << QStringList{};
        // The rule is for another class, so a box without any border rule draws no lines.
        QTest::newRow("no rule") << ".c { border: 1pt solid red }" << false << QStringList{};
    }
    void borderSidesDrawn()
    {
        QFETCH(QString, css);
        QFETCH(bool, noBorders);
        QFETCH(QStringList, sides);
        Page page(css);
        // Two boxes of one style: the second takes its sides from what the first worked out
        // for the style, and must draw the same sides.
        for (int boxNr = 0; boxNr < 2; ++boxNr) {
            auto *box = new SectionNode(QStringLiteral("b"));
            box->AddChild(new TextNode(QStringLiteral("ab")));
            page.document.AddChild(box);
            page.LayOut(box, QSizeF(200, 200));
            // PaintBox and the box flags belong to BoxView, so the test first makes sure that the
            // block is one.
            auto *view = dynamic_cast<BoxView *>(page.view);
            QVERIFY(view);
            if (noBorders)
                view->SetBoxFlags(view->GetBoxFlags() | BoxView::NoBorders);
            // Painted twice: the second time from what the first kept.
            for (int round = 0; round < 2; ++round) {
                // The device keeps adding to its calls, so without this the second round would see
                // the lines of the first as well.
                page.device.calls.clear();
                view->PaintBox(&page.device);
                const QRectF r = view->GetBorderRect();
                QStringList drawn;
                for (const DeviceCall &call : page.device.calls) {
                    if (call.op != QLatin1String("DrawLine"))
                        continue;
                    QString side;
                    // The recorded line does not say which side it is. Equal x values mean a
                    // vertical line, and its place relative to the centre of the border rectangle
                    // tells left from right; horizontal lines are told apart by y in the same way.
                    if (call.from.x() == call.to.x())
                        side = call.from.x() < r.center().x() ? QStringLiteral("left")
                                                              : QStringLiteral("right");
                    else
                        side = call.from.y() < r.center().y() ? QStringLiteral("top")
                                                              : QStringLiteral("bottom");
                    drawn << QStringLiteral("%1 %2 %3").arg(side).arg(call.style).arg(
                                 call.color.name());
                }
                // The lists are compared with their order, so the sides must also be drawn in the
                // order left, top, right, bottom.
                QCOMPARE(drawn, sides);
            }
        }
    }

    // With "left" the dots replace the start and the end of the text stays: 5 characters less 3
    // dots leave the last two.
    void ellipsis_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("painted");
        // 25 points hold 5 characters: the line shows "fghij", painted "...ij"
        QTest::newRow("five") << 25.0 << "...ij";
        // Two characters of room are fewer than the three dots, and the dots are still painted
        // whole.
        QTest::newRow("two") << 10.0 << "...";
    }

    void ellipsis()
    {
        QFETCH(double, width);
        QFETCH(QString, painted);
        Page page(QStringLiteral("span { overflow: hidden; text-ellipsis: left }"));
        // One word of ten characters, 50 points, so there is no place to wrap and the line must be
        // cut.
        ParagraphNode *paragraph = page.document.AddParagraph(QStringLiteral("abcdefghij"));
        page.LayOut(paragraph, QSizeF(width, 100));
        page.device.calls.clear();
        page.view->Paint(&page.device);
        QString text;
        for (const DeviceCall &call : page.device.calls) {
            if (call.op == QLatin1String("DrawText"))
                text = call.text;
        }
        QCOMPARE(text, painted);
    }

    void viewFactory_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("kind");
        QTest::newRow("div") << "div" << "block";
        QTest::newRow("body") << "body" << "block";
        // A tag the factory does not know gets a block.
        QTest::newRow("other") << "section" << "block";
        QTest::newRow("span") << "span" << "text";
        QTest::newRow("field") << "field" << "text";
        QTest::newRow("img") << "img" << "image";
    }

    void viewFactory()
    {
        QFETCH(QString, tag);
        QFETCH(QString, kind);
        // The braces are needed: with round brackets this line would declare a function instead of
        // a page.
        Page page{QString()};
        VirtualNode node(tag);
        // This view is not added to the root, so the pointer owns it; it is declared after the
        // node and is destroyed before it.
        std::unique_ptr<AbstractView> view(page.root->CreateChildView(&node, page.root.get()));
        QCOMPARE(view->GetTag(), tag);
        // Text is asked for first, then block; a view that is neither counts as the image.
        const QString made = dynamic_cast<TextView *>(view.get())    ? QStringLiteral("text")
                             : dynamic_cast<BlockView *>(view.get()) ? QStringLiteral("block")
                                                                     : QStringLiteral("image");
        QCOMPARE(made, kind);
    }

    void fontFamilies_data()
    {
        QTest::addColumn<QString>("families");
        QTest::addColumn<QString>("used");
        // the fake device cannot make a family named "invalid"
        QTest::newRow("first known") << "invalid,Courier,Arial" << "Courier";
        // The list is split at the commas only: the blank stays part of the name, and the device
        // is asked for " Arial".
        QTest::newRow("as written") << "invalid, Arial" << " Arial";
        // When no family in the list can be made, the device's default font is used.
        QTest::newRow("none known") << "invalid" << "Helvetica";  // the default font
    }

    void fontFamilies()
    {
        QFETCH(QString, families);
        QFETCH(QString, used);
        Page page(QStringLiteral("p { font-family: %1; font-weight: bold }").arg(families));
        ParagraphNode *paragraph = page.document.AddParagraph(QStringLiteral("x"));
        page.LayOut(paragraph, QSizeF(100, 100));
        // The rule is for the paragraph, but the font is asked for its text view, so family and
        // weight have to be inherited. The size of 10 comes down from the root.
        CssViewFont font(&page.device, page.view->GetChildren().first());
        QCOMPARE(font.GetFamily(), used);
        QVERIFY(font.IsBold());
        QCOMPARE(font.GetSize(), 10.0f);
    }

    // Fonts of texts whose styles follow one another, as a table's cells do: each gets the
    // first family of its own list that the device makes, and its own weight and slant,
    // whatever the text before asked for.
    void fontsOfStylesInTurn()
    {
        // The styles differ from their neighbours in the list, the weight or the slant, so a value
        // carried over from the text before would show in the next one.
        Page page(QStringLiteral(
            "p.a { font-family: Arial, Courier; font-weight: bold }"
            "p.b { font-family: Courier,Arial; font-style: italic }"
            "p.c { font-family: invalid, Arial; font-weight: normal; font-style: oblique }"
            "p.d { font-family: Arial, Courier; font-style: italic; font-weight: bolder }"
            "p.e { font-family: invalid,invalid; font-weight: bold; font-style: normal }"));
        struct Expected
        {
            const char *cls;
            const char *family;
            bool bold;
            bool italic;
        };
        // "bolder" holds "bold"; "oblique" is not "italic"; without a known family the
        // fake device's default font, Helvetica.
        const std::vector<Expected> expected = {{"a", "Arial", true, false},
                                                {"b", "Courier", false, true},
                                                {"c", " Arial", false, false},
                                                {"d", "Arial", true, true},
                                                {"e", "Helvetica", true, false},
                                                {"a", "Arial", true, false},
                                                {"c", " Arial", false, false},
                                                {"b", "Courier", false, true}};
        auto *outer = new SectionNode;
        page.document.AddChild(outer);
        for (const Expected &e : expected) {
            // The class is the only difference between the paragraphs; the text is the same in all
            // of them.
            outer->AddChild(new ParagraphNode(QStringLiteral("x"), QString::fromLatin1(e.cls)));
        }
        page.LayOut(outer, QSizeF(300, 300));
        const QList<AbstractView *> paragraphs = page.view->GetChildren();
        // Eight lines of 10 points fit in 300, so there is one view for each entry, at the same
        // index.
        QCOMPARE(paragraphs.size(), int(expected.size()));
        // The second round starts with "a" right after the "b" that ended the first, and with
        // every style already asked for once.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < paragraphs.size(); ++i) {
                const Expected &e = expected[size_t(i)];
                CssViewFont font(&page.device, paragraphs[i]);
                QCOMPARE(font.GetFamily(), QString::fromLatin1(e.family));
                QCOMPARE(font.IsBold(), e.bold);
                QCOMPARE(font.IsItalic(), e.italic);
            }
        }
    }

    // Both texts start at the top left corner, so the one drawn later covers the other; the
    // positioned block comes after the text in the document and must be painted after it.
    void laterPositionedChildPaintsOverTheFlow()
    {
        Page page(QStringLiteral("div.abs { position: absolute; top: 0; left: 0 }"));
        auto *outer = new SectionNode;
        page.document.AddChild(outer);
        outer->AddText(QStringLiteral("flow"));
        auto *over = new SectionNode(QStringLiteral("abs"));
        outer->AddChild(over);
        over->AddText(QStringLiteral("over"));
        // Set before the layout, because the root's size is what the positioned block is placed
        // in.
        page.root->SetSize(QSizeF(300, 300));
        page.LayOut(outer, QSizeF(300, 300));
        page.device.calls.clear();
        page.view->Paint(&page.device);
        QStringList texts;
        for (const DeviceCall &call : page.device.calls) {
            if (call.op == QLatin1String("DrawText"))
                texts << call.text;
        }
        QCOMPARE(texts, QStringList({"flow", "over"}));
    }

    // The number of pages is known only when all pages are laid out. The layout therefore measures
    // the name in braces, and the value is looked up when the field is painted.
    void totalPagesField()
    {
        Page page{QString()};
        auto *paragraph = new ParagraphNode;
        page.document.AddChild(paragraph);
        paragraph->AddChild(new FieldNode(QStringLiteral("total-pages")));
        page.LayOut(paragraph, QSizeF(300, 100));
        // "{total-pages}" is 13 characters: 65 points
        QCOMPARE(page.view->GetChildren().first()->GetSize().width(), 65.0);
        // Set after the layout, and no second layout follows: the painting alone must pick up the
        // new value.
        page.root->SetRootField(QStringLiteral("total-pages"), QStringLiteral("7"));
        page.device.calls.clear();
        page.view->Paint(&page.device);
        QString text;
        for (const DeviceCall &call : page.device.calls) {
            if (call.op == QLatin1String("DrawText"))
                text = call.text;
        }
        QCOMPARE(text, QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(BlockViewTest)
#include "tst_blockview.moc"
