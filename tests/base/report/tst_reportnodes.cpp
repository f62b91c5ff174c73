// The report document tree: serial ids, classes, moving and owning nodes, the table's
// sections and column count, data-index fallback, URL links and the visitor walks.
#include "kivtest.h"

#include "documentnode.h"
#include "fieldnode.h"
#include "linebreaknode.h"
#include "nodecounter.h"
#include "paragraphnode.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"
#include "virtualnode.h"

#include <memory>

using namespace Report;

namespace {

// Writes the walk as "enter:tag", "leave:tag", "visit:tag", "text:<text>".
class RecordingVisitor final : public IDocVisitor
{
public:
    // The null default for skipTag matches none of the tags these tests walk, so such a visitor
    // enters every node it is offered.
    explicit RecordingVisitor(bool frames, const QString &skipTag = QString())
        : m_frames(frames), m_skipTag(skipTag) {}
    bool VisitFrames() override { return m_frames; }
    void Visit(BaseNode *node) override { log << QStringLiteral("visit:") + node->GetTag(); }
    // The entry is logged before the answer is given, so a refused node still shows its "enter:"
    // line. Returning false keeps the walk out of the node's children but not from calling
    // VisitLeave.
    bool VisitEnter(BaseNode *node) override
    {
        log << QStringLiteral("enter:") + node->GetTag();
        return node->GetTag() != m_skipTag;
    }
    void VisitLeave(BaseNode *node) override { log << QStringLiteral("leave:") + node->GetTag(); }
    void VisitText(BaseNode *node) override { log << QStringLiteral("text:") + node->GetText(); }

    // Lines pile up over successive walks; a test that reuses a visitor has to clear the log
    // before comparing again.
    QStringList log;

private:
    bool m_frames;
    QString m_skipTag;
};

// Counts destructions, to prove what a tree destroys.
class CountedNode final : public SectionNode
{
public:
    // The counter is borrowed and written to in the destructor, so it has to outlive the tree that
    // owns the node.
    explicit CountedNode(int *destroyed) : m_destroyed(destroyed) {}
    ~CountedNode() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

} // namespace

// Each test builds its own tree: the root lives on the stack, and the nodes below it come from new
// because their parent deletes them. The serial counter is shared by the whole process, which is
// why the order of the slots matters for the first test.
class ReportNodesTest : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first test: it builds the first nodes of the process.
    void serialNumbersCountEveryNode()
    {
        DocumentNode document;  // a00000, its header a00001 and footer a00002
        QCOMPARE(document.GetUniqueId(), QStringLiteral("a00000"));
        QCOMPARE(document.GetHeader()->GetUniqueId(), QStringLiteral("a00001"));
        QCOMPARE(document.GetFooter()->GetUniqueId(), QStringLiteral("a00002"));
        auto *table = new TableNode;  // a00003, sections built caption, thead, tbody, tfoot
        document.AddChild(table);
        QCOMPARE(table->GetUniqueId(), QStringLiteral("a00003"));
        QCOMPARE(table->GetCaption()->GetUniqueId(), QStringLiteral("a00004"));
        QCOMPARE(table->GetHeader()->GetUniqueId(), QStringLiteral("a00005"));
        QCOMPARE(table->GetBody()->GetUniqueId(), QStringLiteral("a00006"));
        QCOMPARE(table->GetFooter()->GetUniqueId(), QStringLiteral("a00007"));
        QCOMPARE(document.AddParagraph(QStringLiteral("x"))->GetUniqueId(),
                 QStringLiteral("a00008"));
        // the paragraph's text node took a00009
        const ParagraphNode *paragraph = static_cast<ParagraphNode *>(document.GetChildren().last());
        QCOMPARE(paragraph->GetChildren().first()->GetUniqueId(), QStringLiteral("a00009"));
        // Ten nodes took the digits 0 to 9, and the eleventh is a0000a rather than a00010: the
        // serial is written in hexadecimal. A temporary node uses up a number like any other.
        QCOMPARE(SectionNode().GetUniqueId(), QStringLiteral("a0000a"));
    }

    void addClassDropsEmptyPartsAndKeepsDuplicates()
    {
        SectionNode node;
        // Splitting at single spaces gives "", "a", "", "b", "", "a"; the empty parts go, and the
        // second "a" stays in its place.
        node.AddClass(QStringLiteral(" a  b  a"));
        node.AddClass(QString());
        node.AddClass(QStringLiteral(""));
        QCOMPARE(node.GetClasses(), QStringList({"a", "b", "a"}));
        // The constructor's class argument is split by the same rule as AddClass.
        QCOMPARE(SectionNode(QStringLiteral("x  y")).GetClassList(), QStringList({"x", "y"}));
    }

    void sharedClassListsStayApart()
    {
        // Nodes given one list share it until one of them takes a class of its own.
        const QStringList shared{QStringLiteral("a"), QStringLiteral("b")};
        SectionNode first, second;
        first.SetClassList(shared);
        second.SetClassList(shared);
        // QStringList shares its data until a write, so this append has to detach the list of the
        // first node. Otherwise "c" would turn up in the second node and in the caller's list as
        // well.
        first.AddClass(QStringLiteral("c"));
        second.AddClass(QStringLiteral(" d "));
        QCOMPARE(first.GetClassList(), QStringList({"a", "b", "c"}));
        QCOMPARE(second.GetClassList(), QStringList({"a", "b", "d"}));
        QCOMPARE(shared, QStringList({"a", "b"}));
        QVERIFY(first.GetPseudoClasses().isEmpty());
    }

    void addChildMovesANodeAndRefusesCycles()
    {
        SectionNode first, second;
        auto *child = first.AddText(QStringLiteral("t"));
        QCOMPARE(child->GetParent(), &first);
        // The move has to take the child out of the first parent's list too. Both parents are on
        // the stack, and a child listed in both would be deleted twice when they go out of scope.
        second.AddChild(child);
        QVERIFY(first.GetChildren().isEmpty());
        QCOMPARE(second.GetChildren(), QList<BaseNode *>({child}));
        QCOMPARE(child->GetParent(), &second);
        // A null child is ignored, so no walk over the children meets a null pointer here.
        second.AddChild(nullptr);
        QCOMPARE(second.GetChildren().size(), 1);

        // A node adopting one of its ancestors would never be destroyed.
        auto *inner = new SectionNode;
        second.AddChild(inner);
        // The second node already holds the inner one, so this would close a loop. The refusal
        // leaves both ends as they were: no new parent above and no new child below.
        inner->AddChild(&second);
        QCOMPARE(second.GetParent(), nullptr);
        QCOMPARE(inner->GetChildren().size(), 0);
        // A node given to itself is the shortest possible loop and is refused in the same way.
        inner->AddChild(inner);
        QCOMPARE(inner->GetChildren().size(), 0);
    }

    void destroyedChildLeavesItsParent()
    {
        SectionNode parent;
        auto *a = parent.AddText(QStringLiteral("a"));
        parent.AddText(QStringLiteral("b"));
        // The destructor has to unhook the node from its parent; a pointer left in the list would
        // be read by GetText below and deleted again with the parent.
        delete a;
        QCOMPARE(parent.GetChildren().size(), 1);
        QCOMPARE(parent.GetText(), QStringLiteral("b"));
    }

    void tableRowsGoToTheBody()
    {
        TableNode table;
        QCOMPARE(table.GetCaption()->GetParent(), &table);
        auto *row = new TableRowNode;
        // AddChild on a table passes the row on to the tbody, so the row's parent is the section
        // and not the table.
        table.AddChild(row);
        QCOMPARE(row->GetParent(), table.GetBody());
        QCOMPARE(row->GetParent()->GetTag(), QStringLiteral("tbody"));
        // GetChildren of a table answers with the rows of the body. The four sections are not
        // listed, which is why the header row added below leaves the size at 1.
        QCOMPARE(table.GetChildren(), QList<BaseNode *>({row}));
        auto *head = new TableRowNode;
        table.AddHeaderRow(head);
        QCOMPARE(head->GetParent(), table.GetHeader());
        QCOMPARE(table.GetChildren().size(), 1);
    }

    void paragraphForms()
    {
        // The form with text alone makes a text node even for an empty text, while the form with a
        // class makes one only when there is text to show.
        QCOMPARE(ParagraphNode(QStringLiteral("")).GetChildren().size(), 1);
        QCOMPARE(ParagraphNode(QStringLiteral(""), QStringLiteral("c")).GetChildren().size(), 0);
        QCOMPARE(ParagraphNode(QStringLiteral("x"), QStringLiteral("c")).GetChildren().size(), 1);

        // An empty text node is invisible to visitors; the paragraph around it is not.
        ParagraphNode empty(QStringLiteral(""));
        RecordingVisitor visitor(true);
        empty.GetChildren().first()->Accept(&visitor);
        QVERIFY(visitor.log.isEmpty());
        empty.Accept(&visitor);
        QCOMPARE(visitor.log, QStringList({"enter:p", "leave:p"}));
    }

    void textOfAParagraphRunsChildrenTogether()
    {
        ParagraphNode paragraph;
        paragraph.AddText(QStringLiteral("Page "));
        paragraph.AddChild(new FieldNode(QStringLiteral("page-nr")));
        // The texts are joined with no separator, and a field contributes its name, not a page
        // number: "Page " + "page-nr".
        QCOMPARE(paragraph.GetText(), QStringLiteral("Page page-nr"));
    }

    void columnCount()
    {
        TableNode table;
        table.AddColumn();
        table.AddColumn(QStringLiteral("amount"));
        // With no rows yet, the count comes from the column nodes alone.
        QCOMPARE(table.GetColumnCount(), quint16(2));
        auto *row = new TableRowNode;
        table.AddChild(row);
        row->AddCell(QStringLiteral("a"), QString(), 2);
        row->AddCell(QStringLiteral("b"), QString(), 0);
        row->AddCell(QStringLiteral("c"));
        // 2 + (0 counts as 1) + 1 = 4 beats 2 column nodes
        QCOMPARE(table.GetColumnCount(), quint16(4));
        // A number given to the constructor is the column span, not a text.
        QCOMPARE(TableCellNode(3).GetColSpan(), 3);
        QCOMPARE(table.GetColumn(1)->GetClassList(), QStringList({"amount"}));
        QCOMPARE(table.GetColumn(1)->GetParent(), &table);
        // Columns are indexed from 0, so with two of them index 2 is past the end and gives null.
        QCOMPARE(table.GetColumn(2), nullptr);
    }

    void cellSetTextReplacesContent()
    {
        TableCellNode cell(QStringLiteral("old"), QStringLiteral("c"), 1);
        cell.AddText(QStringLiteral(" more"));
        // Both earlier text nodes, "old" and " more", are taken out, and the node returned is the
        // only child left.
        TextNode *text = cell.SetText(QStringLiteral("new"));
        QCOMPARE(cell.GetChildren(), QList<BaseNode *>({text}));
        QCOMPARE(cell.GetText(), QStringLiteral("new"));
    }

    void dataIndexFallsBackToAncestors()
    {
        SectionNode root;
        auto *middle = new SectionNode;
        root.AddChild(middle);
        auto *leaf = middle->AddText(QStringLiteral("x"));
        // -1 means that neither the node nor an ancestor up to the root has an index. The nearest
        // one set wins: 7 from the root, then 3 from the middle node.
        QCOMPARE(leaf->GetDataIndex(), -1);
        root.SetDataIndex(7);
        QCOMPARE(leaf->GetDataIndex(), 7);
        middle->SetDataIndex(3);
        QCOMPARE(leaf->GetDataIndex(), 3);
        // 0 is a real index, not a sign for "unset", so the search stops at the leaf and doesn't
        // go on to the 3 above it.
        leaf->SetDataIndex(0);
        QCOMPARE(leaf->GetDataIndex(), 0);
    }

    void reservedAttributes()
    {
        SectionNode node;
        // An attribute that was never set reads as a null string; isNull is checked because
        // isEmpty would also accept one set to an empty value.
        QVERIFY(node.GetId().isNull());
        QVERIFY(node.GetBookmark().isNull());
        QVERIFY(node.GetLink().isNull());
        QVERIFY(node.GetUrlLink().isNull());
        node.SetId(QStringLiteral("total"));
        node.SetBookmark(QStringLiteral("bm"));
        node.SetLink(QStringLiteral("target"));
        node.SetTestSection(QStringLiteral("s"));
        node.SetTestNode(QStringLiteral("n"));
        // The key is appended to a fixed prefix, so "k" is stored under "data-test-value-k".
        node.SetTestValue(QStringLiteral("k"), QStringLiteral("v"));
        node.SetAttribute(QStringLiteral("empty"), QString());
        QCOMPARE(node.GetId(), QStringLiteral("total"));
        QCOMPARE(node.GetBookmark(), QStringLiteral("bm"));
        QCOMPARE(node.GetLink(), QStringLiteral("target"));
        QCOMPARE(node.GetAttribute(QStringLiteral("data-test-value-k")), QStringLiteral("v"));
        // a value set empty is present, unlike an absent one
        QVERIFY(!node.GetAttribute(QStringLiteral("empty")).isNull());
        QVERIFY(node.GetAttribute(QStringLiteral("absent")).isNull());
        // The names come back sorted, not in the order they were set; "_" sorts before the
        // lower-case letters, which puts the reserved names first.
        QCOMPARE(node.GetAttributeNames(),
                 QStringList({"__bookmark", "__id", "__link", "data-test-node",
                              "data-test-section", "data-test-value-k", "empty"}));
    }

    void urlLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("web") << "https://example.org/a?b=1" << "https://example.org/a?b=1";
        QTest::newRow("file url") << "file:///tmp/a.pdf" << "file:///tmp/a.pdf";
        QTest::newRow("linux path") << "/home/u/a.pdf" << "file:///home/u/a.pdf";
        QTest::newRow("drive path") << "C:/r/a.pdf" << "file:///C:/r/a.pdf";
        // Backslashes are kept as they are; only the prefix is added.
        QTest::newRow("drive backslash") << "C:\\r\\a.pdf" << "file:///C:\\r\\a.pdf";
        // A text with neither a scheme, a leading slash nor a drive letter is stored unchanged.
        QTest::newRow("relative") << "r/a.pdf" << "r/a.pdf";
        QTest::newRow("empty") << "" << "";
    }

    void urlLinks()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        SectionNode node;
        node.SetUrlLink(text);
        QCOMPARE(node.GetUrlLink(), stored);
    }

    void builders()
    {
        SectionNode node;
        SectionNode *pageBreak = node.AddPageBreak(QStringLiteral("x"));
        // The page break's own class comes first, and the caller's classes follow it.
        QCOMPARE(pageBreak->GetClassList(), QStringList({"pagebreakbefore", "x"}));
        QCOMPARE(node.AddLineBreak()->GetTag(), QStringLiteral("br"));
        QCOMPARE(node.AddText(QStringLiteral("t"), QStringLiteral("c"))->GetClassList(),
                 QStringList({"c"}));
        QCOMPARE(node.GetChildren().size(), 3);
    }

    void documentWalkWithAndWithoutFrames()
    {
        DocumentNode document(QStringLiteral("Title"));
        document.AddToHeader(new TextNode(QStringLiteral("head")));
        document.AddToFooter(new TextNode(QStringLiteral("foot")));
        // A null node adds nothing to the header: the walk below finds only the "head" text there.
        document.AddToHeader(nullptr);
        document.AddParagraph(QStringLiteral("body"));
        auto *watermark = new SectionNode(QStringLiteral("watermark"));
        watermark->AddText(QStringLiteral("DRAFT"));
        document.SetWatermark(watermark);

        RecordingVisitor withFrames(true);
        document.Accept(&withFrames);
        // Header and footer enclose the body's children whatever the order of the calls that
        // filled them. The watermark, though set, does not appear in the walk.
        QCOMPARE(withFrames.log,
                 QStringList({"enter:body", "enter:phead", "enter:span", "text:head",
                              "leave:span", "leave:phead", "enter:p", "enter:span", "text:body",
                              "leave:span", "leave:p", "enter:pfoot", "enter:span", "text:foot",
                              "leave:span", "leave:pfoot", "leave:body"}));

        RecordingVisitor noFrames(false);
        document.Accept(&noFrames);
        QCOMPARE(noFrames.log, QStringList({"enter:body", "enter:p", "enter:span", "text:body",
                                            "leave:span", "leave:p", "leave:body"}));

        // entering counts 1 and a text 1 more: body 1 + phead 1 + "head" 2 + p 1 + "body" 2
        // + pfoot 1 + "foot" 2 = 10; the watermark's section and text are never counted
        NodeCounter counter;
        document.Accept(&counter);
        QCOMPARE(counter.GetCount(), 10);

        // Skipping a node still leaves it.
        RecordingVisitor skipping(false, QStringLiteral("p"));
        document.Accept(&skipping);
        QCOMPARE(skipping.log, QStringList({"enter:body", "enter:p", "leave:p", "leave:body"}));
    }

    void tableWalk()
    {
        TableNode table;
        // A column is reported by a single "visit:" line, as it goes through Visit and not through
        // the enter and leave pair.
        table.AddColumn();
        auto *row = new TableRowNode;
        table.AddChild(row);
        row->AddCell(QStringLiteral("x"));
        auto *head = new TableRowNode;
        table.AddHeaderRow(head);
        RecordingVisitor visitor(true);
        table.Accept(&visitor);
        // empty caption and tfoot are skipped; thead before tbody
        QCOMPARE(visitor.log, QStringList({"enter:table", "visit:col", "enter:thead", "enter:tr",
                                           "leave:tr", "leave:thead", "enter:tbody", "enter:tr",
                                           "enter:td", "enter:span", "text:x", "leave:span",
                                           "leave:td", "leave:tr", "leave:tbody",
                                           "leave:table"}));
        table.SetCaption(new TextNode(QStringLiteral("cap")));
        // Without this the first five lines would still be those of the walk before the caption
        // was set.
        visitor.log.clear();
        table.Accept(&visitor);
        // Once filled, the caption is walked ahead of the column, which came directly after
        // "enter:table" before.
        QCOMPARE(visitor.log.mid(0, 5), QStringList({"enter:table", "enter:caption",
                                                     "enter:span", "text:cap", "leave:span"}));
    }

    void ownershipOfReplacedNodes()
    {
        // Declared outside the block, so that it can still be read after the document and
        // everything it owns are gone.
        int destroyed = 0;
        {
            DocumentNode document;
            document.SetWatermark(new CountedNode(&destroyed));
            document.SetWatermark(new CountedNode(&destroyed));
            QCOMPARE(destroyed, 1);
            // Setting the node already held must not delete it first, or the document would keep a
            // pointer to a destroyed watermark.
            document.SetWatermark(document.GetWatermark());  // the same one stays
            QCOMPARE(destroyed, 1);

            auto *table = new TableNode;
            document.AddChild(table);
            table->SetCaption(new CountedNode(&destroyed));
            table->SetCaption(new CountedNode(&destroyed));
            table->SetCaption(new CountedNode(&destroyed));
            // One replaced watermark and two replaced captions make 3; the current watermark and
            // caption content are still alive.
            QCOMPARE(destroyed, 3);
            // SetCaption replaces what the caption node holds, so three calls leave one child and
            // not three.
            QCOMPARE(table->GetCaption()->GetChildren().size(), 1);
            auto *column = new TableColumnNode;
            table->AddColumnNode(column);
            delete column;  // a column deleted on its own leaves the column list
            QCOMPARE(table->GetColumns().size(), 0);
        }
        // The end of the block destroys the last watermark and, through the table, the last
        // caption content: 3 + 2 = 5.
        QCOMPARE(destroyed, 5);
    }
};

QTEST_GUILESS_MAIN(ReportNodesTest)
#include "tst_reportnodes.moc"
