// The style sheet: selectors and specificity, the cascade over built-in and added rules,
// inheritance and font-size scaling, the cache, text parsing, and random text that must
// never crash the parsers.
#include "kivtest.h"

#include "blockview.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "linebreaknode.h"
#include "paragraphnode.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"
#include "textview.h"
#include "virtualnode.h"

#include <QRandomGenerator>

#include <algorithm>
#include <iterator>

using namespace Report;

namespace {

// Returns the computed text of one property, after cascade, inheritance and font scaling.
// FindProperty, by contrast, gives the winning rule's own text. The pointer from GetStyle is used
// unchecked, so the sheet must give a style for every node passed here.
QString Prop(CssStyleSheet &sheet, const BaseNode *node, int id)
{
    return sheet.GetStyle(node)->GetProperty(id);
}

} // namespace

// Each slot builds its own sheet and its own nodes, so rules, scale and cached styles of one test
// cannot reach the next. A slot whose name ends in _data fills the rows for the slot of the same
// name without that ending, which then runs once per row.
class CssStyleSheetTest : public QObject
{
    Q_OBJECT

private slots:
    // No text is parsed here, so each value comes from the built-in rules alone. The cases pair a
    // node that sets a property with one that does not, such as a width of 100% on the document
    // against auto on the paragraph.
    void builtInRules()
    {
        CssStyleSheet sheet;
        DocumentNode document;
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("text"));
        // The text given to AddParagraph becomes a child node of the paragraph, and that child is
        // what a "span" selector meets.
        const BaseNode *span = paragraph->GetChildren().first();
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropFontSize), QStringLiteral("10"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropFontFamily),
                 QStringLiteral("arial,helvetica"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropColor), QStringLiteral("black"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropDisplay), QStringLiteral("block"));
        QCOMPARE(Prop(sheet, span, CssStyle::PropDisplay), QStringLiteral("inline"));
        // Checks the parsed value as well as the text, since GetProperty and GetDisplay are
        // separate ways into the same style.
        QVERIFY(sheet.GetStyle(span)->GetDisplay().IsInline());
        QCOMPARE(Prop(sheet, &document, CssStyle::PropWidth), QStringLiteral("100%"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropWidth), QStringLiteral("auto"));
        QCOMPARE(Prop(sheet, &document, CssStyle::PropPosition), QStringLiteral("absolute"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropPosition), QStringLiteral("static"));
        QCOMPARE(Prop(sheet, document.GetHeader(), CssStyle::PropWidth), QStringLiteral("100%"));
        // The header has no parent: its inherited properties stay the text "inherit",
        // except the font size, which is read as a size of 0.
        QCOMPARE(Prop(sheet, document.GetHeader(), CssStyle::PropColor),
                 QStringLiteral("inherit"));
        QCOMPARE(Prop(sheet, document.GetHeader(), CssStyle::PropFontSize), QStringLiteral("0"));

        // A page break is a section node and a line break a node of its own. Each answers "always"
        // for its own property, so a layout can find breaks by style without knowing the node
        // type.
        SectionNode *pageBreak = document.AddPageBreak();
        QCOMPARE(Prop(sheet, pageBreak, CssStyle::PropPageBreakBefore), QStringLiteral("always"));
        QCOMPARE(Prop(sheet, document.AddLineBreak(), CssStyle::PropLineBreakBefore),
                 QStringLiteral("always"));
    }

    void tableCellPadding()
    {
        // "2px 0.em 1px 0.2em": top 2 pt, right 0, bottom 1 pt, left 0.2 of the font
        CssStyleSheet sheet;
        TableNode table;
        auto *row = new TableRowNode;
        table.AddChild(row);
        TableCellNode *cell = row->AddCell(QStringLiteral("x"));
        const CssStyle *style = sheet.GetStyle(cell);
        // GetProperty keeps the unit and spelling of the rule, "2px" and even "0.em", while the
        // typed getters below give numbers.
        QCOMPARE(style->GetProperty(CssStyle::PropPaddingTop), QStringLiteral("2px"));
        QCOMPARE(style->GetProperty(CssStyle::PropPaddingRight), QStringLiteral("0.em"));
        QCOMPARE(style->GetPaddingTop().Value(), 2.0f);
        QCOMPARE(style->GetPaddingBottom().Value(), 1.0f);
        // The left padding stays a factor of the font size: the style holds 0.2, not 0.2 × 10 = 2
        // points. Whoever lays out the cell has to resolve it against the font.
        QVERIFY(style->GetPaddingLeft().RelativeToFont());
        QCOMPARE(style->GetPaddingLeft().Value(), 0.2f);
        QCOMPARE(style->GetPaddingRight().Value(), 0.0f);
    }

    // The scale enters once, where the size of 10 is set for the document. Sizes in em multiply
    // the parent's computed size, which already contains it. Applying it at each level would give
    // 15 × 2 × 1.5 = 45 for the inner div instead of 30.
    void scale()
    {
        CssStyleSheet sheet;
        sheet.SetScale(1.5f);
        // The rule has to be in place before the first GetStyle, because a computed style is
        // cached and rules parsed later do not change it.
        sheet.ParseText(QStringLiteral("div.big { font-size: 2em }"));
        DocumentNode document;
        auto *big = new SectionNode(QStringLiteral("big"));
        document.AddChild(big);
        QCOMPARE(Prop(sheet, &document, CssStyle::PropFontSize), QStringLiteral("15"));  // 1.5 × 10
        QCOMPARE(Prop(sheet, big, CssStyle::PropFontSize), QStringLiteral("30"));  // 15 × 2
        QCOMPARE(sheet.GetStyle(big)->GetFontSize().Value(), 30.0f);
    }

    // A scale is taken when it lies above 0.1 and below 10. Outside that range a fresh sheet stays
    // at 1: 9.99 is kept, while 10 itself, 0 and negative numbers are refused.
    void setScaleLimits_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("kept");
        QTest::newRow("10") << 10.0f << 1.0f;
        QTest::newRow("0") << 0.0f << 1.0f;
        QTest::newRow("negative") << -2.0f << 1.0f;
        QTest::newRow("9.99") << 9.99f << 9.99f;
        QTest::newRow("0.1 as float") << 0.1f << 0.1f;  // the float 0.1 is above the double
        QTest::newRow("0.5") << 0.5f << 0.5f;
    }

    void setScaleLimits()
    {
        QFETCH(float, scale);
        QFETCH(float, kept);
        CssStyleSheet sheet;
        sheet.SetScale(scale);
        QCOMPARE(sheet.GetScale(), kept);
    }

    // Each row is one style text applied to the same small tree, with the colour the paragraph
    // must end up with. An id weighs 100, a tag 10 and a class 1, so "div.a.b p" comes to 10 + 1 +
    // 1 + 10 = 22 and loses to "#p1" with 100.
    void cascade_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("color");  // of <p class="x" id="p1"> in <div class="a b">
        // the paragraph inherits the div's colour: the id rule (100) wins over div.a.b (12)
        QTest::newRow("id beats two classes") << "#d1 { color: red } div.a.b { color: blue }"
                                              << "red";
        // No added rule names the paragraph here. Its colour is inherited, so the blue set on the
        // div comes through.
        QTest::newRow("two classes") << "div.a.b { color: blue }" << "blue";
        // Both rules weigh 10, and among equals the one that came later wins.
        QTest::newRow("later p wins") << "p { color: red } p { color: blue }" << "blue";
        // The rule order is reversed on purpose: "p.x" weighs 11 and wins although the plain "p"
        // with 10 follows it.
        QTest::newRow("class beats tag") << "p.x { color: red } p { color: blue }" << "red";
        QTest::newRow("id beats classes above") << "#p1 { color: red } div.a.b p { color: blue }"
                                                << "red";
        // The word !important belongs to the selector here, not to a declaration. Standing alone
        // it names no tag, class or id, so it matches the paragraph too, and its 10000 outweighs
        // the 101 of "#p1.x" that comes later.
        QTest::newRow("important") << "p { color: red } !important { color: green }"
                                      " #p1.x { color: blue }" << "green";
        // An added "*" weighs -90 like the built-in one, so only its later place makes it win over
        // the built-in "inherit".
        QTest::newRow("added star beats built-in") << "* { color: red }" << "red";
        // The tree has one div only, since the document itself has the tag body. The rule still
        // applies because one node may satisfy several words of a selector in a row.
        QTest::newRow("div div") << "div div p { color: red }" << "red";
        // Comments are not removed from the text. This one stays part of the selector, so the rule
        // does not reach the paragraph and the built-in black remains.
        QTest::newRow("comment") << "/* note */ p { color: red }" << "black";
        // A comma does not split a selector into a group, so neither the p nor the div gets the
        // red.
        QTest::newRow("group") << "p, div { color: red }" << "black";
        QTest::newRow("inherit from parent") << "div { color: olive } p { color: inherit }"
                                             << "olive";
        // Pseudo-classes are matched against the classes of views, as viewsFollowChangedAncestors
        // shows. A plain node has none, so such a rule passes it by.
        QTest::newRow("pseudo-class never on nodes") << "p:first { color: red }" << "black";
        QTest::newRow("tag is case-sensitive") << "P { color: red }" << "black";
    }

    void cascade()
    {
        QFETCH(QString, css);
        QFETCH(QString, color);
        CssStyleSheet sheet;
        // Parsed before any style is asked for, so the cache cannot hold an answer from before the
        // rules.
        sheet.ParseText(css);
        DocumentNode document;
        // The one text "a b" gives the section two classes, which "div.a.b" needs together.
        auto *div = new SectionNode(QStringLiteral("a b"));
        div->SetId(QStringLiteral("d1"));
        document.AddChild(div);
        // The second argument is the class of the paragraph, matched by "p.x".
        ParagraphNode *paragraph = div->AddParagraph(QStringLiteral("t"), QStringLiteral("x"));
        paragraph->SetId(QStringLiteral("p1"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropColor), color);
    }

    // The number is a sum over all words: 100 for an id, 10 for a tag, 1 for a class or
    // pseudo-class and 10000 for !important. A star counts as a tag less 100, hence 10 - 100 =
    // -90. "div p:x" gives 10 + 10 + 1 = 21.
    void specificity_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("specificity");
        // The text is rebuilt from the parsed parts and not kept from the input: each word is
        // followed by one blank, so the double blank in "div  p:x" comes back as a single one.
        QTest::addColumn<QString>("text");
        QTest::newRow("star") << "*" << -90 << "* ";
        QTest::newRow("id") << "#a" << 100 << "#a ";
        QTest::newRow("div.a.b") << "div.a.b" << 12 << "div.a.b ";
        QTest::newRow("two words") << "div  p:x" << 21 << "div p:x ";
        QTest::newRow("important") << "p !important" << 10010 << "p !important ";
        // A dot with nothing after it still counts as a class, 10 + 1 = 11, and is written back.
        QTest::newRow("empty class") << "p." << 11 << "p. ";
        // An element holds one id. The second replaces the first, so the sum is 100 + 10 = 110 and
        // not 210, and "#a" is gone from the text.
        QTest::newRow("two ids") << "p#a#b" << 110 << "p#b ";
        QTest::newRow("empty") << "" << 0 << "";
    }

    void specificity()
    {
        QFETCH(QString, selector);
        QFETCH(int, specificity);
        QFETCH(QString, text);
        const CssSelector parsed(selector);
        QCOMPARE(parsed.Specificity(), specificity);
        QCOMPARE(parsed.ToText(), text);
    }

    // Builds selectors by calls instead of text. Each new element becomes the subject, the one the
    // node itself has to meet, and the elements before it must be met at or above that node.
    void selectorBuiltByCode()
    {
        CssSelector selector;
        selector.AddClass(QStringLiteral("amount"));  // creates an empty subject
        QCOMPARE(selector.Specificity(), 1);
        selector.AddElement(QStringLiteral("td"));  // now the subject, .amount above it
        QCOMPARE(selector.ToText(), QStringLiteral(".amount td "));
        // An element without conditions adds nothing to the specificity and prints as an empty
        // word, which explains the two blanks before !important in the text below.
        selector.AddAnyElement();
        selector.SetImportant();
        QCOMPARE(selector.ToText(), QStringLiteral(".amount td  !important "));
        // 10000 for important, 10 for td, 1 for the class and 0 for the element without
        // conditions.
        QCOMPARE(selector.Specificity(), 10011);

        DocumentNode document;
        auto *div = new SectionNode(QStringLiteral("amount"));
        document.AddChild(div);
        TextNode *text = div->AddText(QStringLiteral("x"));
        QVERIFY(!selector.Matches(text));  // needs a td at or above the text
        // Reads as "anything at or below an element of class amount". The text matches through its
        // parent div. The div matches too, because it may meet both elements itself. The document
        // lies above the class and does not match.
        CssSelector anyBelow;
        anyBelow.AddClass(QStringLiteral("amount"));
        anyBelow.AddAnyElement();
        QVERIFY(anyBelow.Matches(text));
        QVERIFY(anyBelow.Matches(div));
        QVERIFY(!anyBelow.Matches(&document));
        // Clear drops the important mark along with the elements, otherwise the specificity below
        // would be 10000 and not 0.
        selector.Clear();
        QVERIFY(selector.Matches(&document));  // no elements: every node
        QCOMPARE(selector.Specificity(), 0);
    }

    // The sheet computes a style once for each cache key and hands out the same object afterwards.
    // The key is made of the tag, classes and id of the node and of those above it, so nodes with
    // equal paths share one style.
    void cacheKeepsComputedStyles()
    {
        CssStyleSheet sheet;
        DocumentNode document;
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("t"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropColor), QStringLiteral("black"));
        // ParseText leaves the cache alone, so the paragraph asked before stays black. A caller
        // that wants new rules to reach nodes already styled has to reset the sheet first.
        sheet.ParseText(QStringLiteral("p { color: red }"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropColor), QStringLiteral("black"));
        // An equal node elsewhere shares the cache entry.
        ParagraphNode *twin = document.AddParagraph(QStringLiteral("u"));
        // Compares pointers: the twin gets the very same object, not an equal copy.
        QCOMPARE(sheet.GetStyle(twin), sheet.GetStyle(paragraph));
        QCOMPARE(CssStyleSheet::CacheKey(paragraph), QStringLiteral("p body"));
        twin->AddClass(QStringLiteral("a b"));
        twin->SetId(QStringLiteral("i"));
        // The key starts with the node and goes up to the document, one blank between levels. In
        // each level a class ends with a dot and the id with "#", with the tag last: "a." "b."
        // "i#" "p".
        QCOMPARE(CssStyleSheet::CacheKey(twin), QStringLiteral("a.b.i#p body"));

        sheet.ResetToDefault();  // drops the added rule and the cache
        // Only added rules are counted. The built-in ones are there again after the reset but do
        // not show in this number.
        QCOMPARE(sheet.GetRuleCount(), 0);
        sheet.ParseText(QStringLiteral("p { color: red }"));
        QCOMPARE(Prop(sheet, paragraph, CssStyle::PropColor), QStringLiteral("red"));
    }

    // A view keeps its style with its parent's, so that a new view below a known parent writes
    // its own level of the key alone; what changes an ancestor must still reach the views
    // asked after it, as the key of every level would. Colours by the rules below:
    // "p span" 20, "div.moved span" and "div:following-view span" 21 each (10 + 1 + 10).
    void viewsFollowChangedAncestors_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("color");
        // Without a change only "p span" matches: the div has neither the class "moved" nor a view
        // class.
        QTest::newRow("nothing changed") << QString() << QStringLiteral("green");
        QTest::newRow("pseudo-class on the grandparent") << QStringLiteral("class")
                                                         << QStringLiteral("blue");
        QTest::newRow("parent moved below another div") << QStringLiteral("move")
                                                        << QStringLiteral("red");
        QTest::newRow("sheet reset, one rule for span") << QStringLiteral("reset")
                                                         << QStringLiteral("navy");
    }

    void viewsFollowChangedAncestors()
    {
        QFETCH(QString, change);
        QFETCH(QString, color);
        DocumentNode document;
        auto *div = new SectionNode;
        document.AddChild(div);
        auto *moved = new SectionNode;
        moved->AddClass(QStringLiteral("moved"));
        document.AddChild(moved);
        ParagraphNode *paragraph = div->AddParagraph(QStringLiteral("text"));
        BaseNode *span = paragraph->GetChildren().first();

        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("p span { color: green } div.moved span { color: red } "
                                       "div:following-view span { color: blue }"));
        // Each view is given its parent view, so they are made from the top down. As locals they
        // go away in reverse order, children before parents and all of them before the sheet and
        // the document they point to.
        BlockView body(&document, &sheet, nullptr);
        BlockView divView(div, &sheet, &body);
        BlockView movedView(moved, &sheet, &body);
        BlockView paragraphView(paragraph, &sheet, &divView);
        TextView spanView(span, &sheet, &paragraphView);
        // This first question makes the view and the sheet store an answer. Without it the checks
        // below would only see styles computed afresh and would not notice an outdated one.
        QCOMPARE(sheet.GetStyle(&spanView)->GetProperty(CssStyle::PropColor),
                 QStringLiteral("green"));

        if (change == QLatin1String("class")) {
            // A class added to a view, not to its node, is what "div:following-view" matches. It
            // sits two levels above the span view, whose own stored style must not hide it.
            divView.AddClass(QStringLiteral("following-view"));
        } else if (change == QLatin1String("move")) {
            // Only the view moves. The paragraph node stays below the first div, so the red shows
            // that views are matched along their view parents and not along the node tree.
            paragraphView.SetParent(&movedView);
        } else if (change == QLatin1String("reset")) {
            // The reset drops the three rules and the computed styles, so the span view has to ask
            // again and not go on using the style it had before.
            sheet.ResetToDefault();
            sheet.ParseText(QStringLiteral("span { color: navy }"));
        }
        QCOMPARE(sheet.GetStyle(&spanView)->GetProperty(CssStyle::PropColor), color);
        // A text view of its own, made now, gets the same.
        TextView fresh(span, &sheet, &paragraphView);
        QCOMPARE(fresh.GetStyle()->GetProperty(CssStyle::PropColor), color);
    }

    // Views below one parent are told apart by their own classes, id and tag, whichever comes
    // first: "span.x" 11 beats "span" 10; "p#only" 110 beats "p" 10.
    void siblingViewsKeepTheirOwnStyles()
    {
        DocumentNode document;
        auto *first = new ParagraphNode;
        document.AddChild(first);
        auto *only = new ParagraphNode;
        only->SetId(QStringLiteral("only"));
        document.AddChild(only);
        // The first and third text are alike in tag, classes and id, and the one between them
        // differs by its class. A style remembered from the previous sibling would therefore show
        // at once as a wrong colour.
        first->AddChild(new TextNode(QStringLiteral("a")));
        first->AddChild(new TextNode(QStringLiteral("b"), QStringLiteral("x")));
        first->AddChild(new TextNode(QStringLiteral("c")));
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("span { color: green } span.x { color: olive } "
                                       "p { color: navy } p#only { color: red }"));
        BlockView body(&document, &sheet, nullptr);
        const QStringList expected{QStringLiteral("navy"), QStringLiteral("red")};
        // The first round meets a sheet without stored styles for these views. The second makes
        // new views against the filled cache and must give the same colours.
        for (int round = 0; round < 2; ++round) {
            BlockView firstView(first, &sheet, &body);
            BlockView onlyView(only, &sheet, &body);
            QCOMPARE(firstView.GetStyle()->GetProperty(CssStyle::PropColor), expected.at(0));
            QCOMPARE(onlyView.GetStyle()->GetProperty(CssStyle::PropColor), expected.at(1));
            const QStringList colors{QStringLiteral("green"), QStringLiteral("olive"),
                                     QStringLiteral("green")};
            for (int i = 0; i < 3; ++i) {
                TextView text(first->GetChildren().at(i), &sheet, &firstView);
                // No rule names this view class, so the third text stays green even though it
                // carries a class of its own.
                if (i == 2)
                    text.AddClass(QStringLiteral("following-view"));
                QCOMPARE(text.GetStyle()->GetProperty(CssStyle::PropColor), colors.at(i));
            }
        }
    }

    void resetKeepsScale()
    {
        CssStyleSheet sheet;
        // Unlike the added rules, the scale survives the reset: 2 × 10 = 20.
        sheet.SetScale(2);
        sheet.ResetToDefault();
        DocumentNode document;
        QCOMPARE(Prop(sheet, &document, CssStyle::PropFontSize), QStringLiteral("20"));
    }

    void parseTextCountsClosingBraces()
    {
        CssStyleSheet sheet;
        // A rule ends at each "}", whatever stands before it. The first closes the rule for p, the
        // second closes " no brace here ", and the rest has no closing brace and adds nothing.
        sheet.ParseText(QStringLiteral("p { color: red } no brace here } trailing { x"));
        QCOMPARE(sheet.GetRuleCount(), 2);
        sheet.ParseText(QString());
        // Three closing braces make three more rules, 2 + 3 = 5. The null text before added none.
        sheet.ParseText(QStringLiteral("{}}}"));
        QCOMPARE(sheet.GetRuleCount(), 5);
    }

    // Style text comes with documents and scripts: a text of more than a mebibyte of
    // characters adds no rule at all and says so; one of exactly that size is read.
    void parseTextRefusesOversizedText()
    {
        CssStyleSheet sheet;
        QVERIFY(sheet.ParseText(QStringLiteral("p { color: red }")));
        QCOMPARE(sheet.GetRuleCount(), 1);
        // 1,048,576 characters: 1,048,573 blanks and "p{}".
        const QString largest = QString(1024 * 1024 - 3, QLatin1Char(' ')) + QStringLiteral("p{}");
        // One blank too many, placed behind the complete rule. If the text were merely cut at the
        // limit, "p{}" would still be read and the count would be 2.
        QVERIFY(!sheet.ParseText(largest + QLatin1Char(' ')));
        QCOMPARE(sheet.GetRuleCount(), 1);
        QVERIFY(sheet.ParseText(largest));
        QCOMPARE(sheet.GetRuleCount(), 2);
    }

    // Rules parsed from texts and rules added one by one end up in ascending specificity,
    // equal specificities in the order they came, however the two ways are mixed. Every
    // selector below matches the paragraph, so FindStyles lists every added rule; each rule
    // carries its number as font family. Seeded random sequences against a stable sort of
    // the numbers by the specificities worked out by hand.
    void ruleOrderOfParsedAndAddedRules()
    {
        // A selector with its specificity worked out by hand, so that the expected order does not
        // rest on the code under test.
        struct Kind
        {
            const char *selector;
            int specificity;
        };
        const Kind kinds[] = {
            {"p", 10},             // tag 10
            {"*", -90},            // tag 10 - 100
            {"#n", 100},           // id 100
            {"p.a", 11},           // tag 10 + class 1
            {".a.b", 2},           // two classes
            {"p#n.a", 111},        // id 100 + tag 10 + class 1
            {"* !important", 9910}, // 10000 - 90
            {"p !important", 10010},
            {"p p", 20},           // two tags, both met by the paragraph itself
        };
        DocumentNode document;
        // The classes a and b and the id n make every selector in the table above match this
        // paragraph. A kind that did not match would be missing from FindStyles and break the
        // comparison.
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("t"), QStringLiteral("a b"));
        paragraph->SetId(QStringLiteral("n"));
        // A fixed seed gives the same sequences in every run, so a failing round can be repeated.
        QRandomGenerator random(20261215);
        for (int round = 0; round < 40; ++round) {
            CssStyleSheet sheet;
            QVector<QPair<int, int>> expected; // specificity, number
            int number = 0;
            for (int step = 0; step < 30; ++step) {
                if (random.bounded(2) == 0) {
                    QString text;
                    // Between 0 and 5 rules in one text. An empty text must be accepted as well.
                    const int rules = int(random.bounded(6));
                    for (int r = 0; r < rules; ++r) {
                        const Kind &kind = kinds[random.bounded(int(std::size(kinds)))];
                        text += QStringLiteral("%1 { font-family: r%2 } ")
                                    .arg(QLatin1String(kind.selector))
                                    .arg(number);
                        // The number goes into the rule first and is raised here, so rule and
                        // expected entry carry the same one.
                        expected.append({kind.specificity, number++});
                    }
                    QVERIFY(sheet.ParseText(text));
                } else {
                    const Kind &kind = kinds[random.bounded(int(std::size(kinds)))];
                    // The single rule finds its place by its selector when it is added. The
                    // property is set afterwards on the rule that the sheet keeps.
                    sheet.AddStyle(QString::fromLatin1(kind.selector))
                        ->SetProperty(CssStyle::PropFontFamily, QStringLiteral("r%1").arg(number));
                    expected.append({kind.specificity, number++});
                }
            }
            // The sort has to be stable, since rules of equal specificity must stay in the order
            // they came. Adding p as r0, * as r1 and p as r2 must give r1, r0, r2.
            std::stable_sort(expected.begin(), expected.end(),
                             [](const QPair<int, int> &a, const QPair<int, int> &b) {
                                 return a.first < b.first;
                             });
            QStringList want;
            for (const auto &entry : expected)
                want << QStringLiteral("r%1").arg(entry.second);
            QStringList got;
            // FindStyles lists the built-in rules too. Their families, "inherit" and
            // "arial,helvetica", do not begin with r, so the test below leaves them out.
            for (const CssStyle *rule : sheet.FindStyles(paragraph)) {
                const QString family = rule->GetProperty(CssStyle::PropFontFamily);
                if (family.startsWith(QLatin1Char('r')))
                    got << family;
            }
            QCOMPARE(sheet.GetRuleCount(), number);
            QVERIFY2(got == want, qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void addAndRemoveStyles()
    {
        CssStyleSheet sheet;
        // The sheet owns the rule, and the returned pointer serves to fill in its properties.
        CssStyle *rule = sheet.AddStyle(QStringLiteral("p"));
        rule->SetProperty(CssStyle::PropColor, QStringLiteral("red"));
        // The cast names the overload that takes a rule. A null pointer adds nothing.
        sheet.AddStyle(static_cast<CssStyle *>(nullptr));
        sheet.AddStyle(rule);  // already owned: not twice
        QCOMPARE(sheet.GetRuleCount(), 1);
        DocumentNode document;
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("t"));
        // FindProperty looks through the rules directly and does not compute a style, so it
        // follows the rules as they are added and removed.
        QCOMPARE(sheet.FindProperty(paragraph, CssStyle::PropColor), QStringLiteral("red"));
        QCOMPARE(sheet.FindProperty(paragraph, CssStyle::PropFontFamily),
                 QStringLiteral("inherit"));  // the "*" rule's text, not the computed one
        // A property that no matching rule sets gives a null text, which differs from a rule that
        // says "inherit".
        QVERIFY(sheet.FindProperty(paragraph, CssStyle::PropOrphans).isNull());
        sheet.RemoveStyle(rule);
        QCOMPARE(sheet.GetRuleCount(), 0);
        QCOMPARE(sheet.FindProperty(paragraph, CssStyle::PropColor), QStringLiteral("inherit"));
        // RemoveStyle ends the sheet's ownership, so the rule must be deleted here. Deleting it
        // before the removal would leave the sheet with a dangling pointer.
        delete rule;  // given back to the caller
    }

    void formatMarginText()
    {
        // The values come out in the order given, with at most six significant digits and no
        // trailing zeros: 1/3 becomes 0.333333 and 10 stays 10.
        QCOMPARE(CssStyleSheet::FormatMarginText(10, 12.5, 0, 1.0 / 3),
                 QStringLiteral("10mm 12.5mm 0mm 0.333333mm"));
    }

    // Seeded random texts of CSS-like characters through every parser: nothing may crash,
    // and each parse leaves a usable sheet.
    void randomTextNeverCrashes()
    {
        const QString alphabet = QStringLiteral("{}:;.#*! ,\t\n/-%abcdeimpx0123456789");
        // About one pick in four is a whole word, so that the texts also get past the property
        // names and into the value parsers, which single characters would seldom reach.
        const QStringList words = {"p", "div", "color", "font", "border", "margin", "red",
                                   "inherit", "!important", "1mm", "em", "size", "A4"};
        QRandomGenerator random(20261214);
        DocumentNode document;
        auto *div = new SectionNode(QStringLiteral("a"));
        document.AddChild(div);
        ParagraphNode *paragraph = div->AddParagraph(QStringLiteral("t"), QStringLiteral("x"));
        for (int round = 0; round < 3000; ++round) {
            QString text;
            const int length = int(random.bounded(60));
            for (int i = 0; i < length; ++i) {
                if (random.bounded(4) == 0)
                    text += words.at(int(random.bounded(words.size())));
                else
                    text += alphabet.at(int(random.bounded(alphabet.size())));
            }
            CssStyleSheet sheet;
            sheet.ParseText(text);
            // The result is not looked at: computing the style has to survive whatever rules the
            // text left behind.
            sheet.GetStyle(paragraph);
            CssStyle style;
            // The same text goes in as a list of declarations, as a single declaration and as a
            // selector, though it is hardly ever a proper form of any of them.
            style.ParseDeclarations(text);
            style.ParseDeclaration(text);
            CssSelector selector(text);
            selector.Matches(paragraph);
            // Every "}" adds one rule, however broken the text. At most 59 picks of at most 10
            // characters keep the text far below the size at which ParseText refuses it.
            QVERIFY2(sheet.GetRuleCount() == text.count(QLatin1Char('}')),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(text)));
        }
    }
};

// Runs without a GUI application, as nodes, views and sheet are used here without a window. The
// moc file is included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(CssStyleSheetTest)
#include "tst_cssstylesheet.moc"
