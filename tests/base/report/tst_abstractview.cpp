// The view base: fields looked up through the parents, content lists moved or copied
// between elements, the cached computed style and what makes it stale, break values,
// collected word lists, scaled sizes and the anchors a view registers on the device.
#include "kivtest.h"

#include "abstractview.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "paragraphnode.h"
#include "sectionnode.h"

using namespace Report;

namespace {

// A plain view with children: the layout and painting of the real classes are beside
// the point here.
class ProbeView final : public AbstractView
{
public:
    using AbstractView::AbstractView;
    // Deletes whatever is still in m_children, so a view may stand in the list of one parent only;
    // an entry left behind in a second list would delete it twice.
    ~ProbeView() override { qDeleteAll(m_children); }

    void Paint(IBaseDevice *) override {}
    // The null result means that nothing is left over for a following view.
    AbstractView *Layout(IBaseDevice *, LayoutContext *, const QSizeF &, int &, int) override
    {
        return nullptr;
    }
    double GetFirstBaseline(IBaseDevice *) override { return 0; }
    double GetLastBaseline(IBaseDevice *) override { return 0; }
    // SetParent runs before the append, so that a view with another parent is first taken out of
    // that parent's list, as reparentingRemovesFromTheOldParent checks. The children stay in the
    // order they were added.
    void AddChildView(AbstractView *view) override
    {
        view->SetParent(this);
        m_children.append(view);
    }
    const QList<AbstractView *> &GetChildren() const override { return m_children; }
    // Takes the view out of the list without deleting it: from then on it belongs to whoever
    // removed it. Returns false if the view was not a child.
    bool RemoveChildView(AbstractView *view) override { return m_children.removeOne(view); }

    // Makes a child with this view's own style sheet, so that one sheet given to the root serves
    // the whole tree. The caller must not delete the result; it goes with this view.
    ProbeView *Child(BaseNode *node)
    {
        auto *view = new ProbeView(node, GetStyleSheet(), nullptr);
        AddChildView(view);
        return view;
    }

private:
    QList<AbstractView *> m_children;
};

} // namespace

// Every test builds its own document and views, so none depends on what another left behind.
class AbstractViewTest : public QObject
{
    Q_OBJECT

private slots:
    // The lookup climbs from the leaf, and the nearest view that has the field wins: "3" comes
    // from the root, then "4" once the middle view has a value of its own.
    void fields()
    {
        DocumentNode document;
        auto *div = new SectionNode;
        document.AddChild(div);
        ParagraphNode *paragraph = div->AddParagraph(QStringLiteral("x"));
        ProbeView root(&document, nullptr, nullptr);
        ProbeView *middle = root.Child(div);
        ProbeView *leaf = middle->Child(paragraph);
        root.SetField(QStringLiteral("page-nr"), QStringLiteral("3"));
        QCOMPARE(leaf->GetField(QStringLiteral("page-nr")), QStringLiteral("3"));
        // A field that no view on the way up holds comes back as its own name in braces.
        QCOMPARE(leaf->GetField(QStringLiteral("total-pages")), QStringLiteral("{total-pages}"));
        middle->SetField(QStringLiteral("page-nr"), QStringLiteral("4"));
        QCOMPARE(leaf->GetField(QStringLiteral("page-nr")), QStringLiteral("4"));
        // The middle view's value hides the root's from the views below; it does not overwrite it.
        QCOMPARE(root.GetField(QStringLiteral("page-nr")), QStringLiteral("3"));

        // Clears any mark the SetField above left on the middle view, so that IsChanged below
        // tells only what SetRootField did.
        middle->ClearChanged();
        leaf->SetRootField(QStringLiteral("total-pages"), QStringLiteral("9"));
        QCOMPARE(root.GetField(QStringLiteral("total-pages")), QStringLiteral("9"));
        QVERIFY(root.IsChanged());
        QVERIFY(!middle->IsChanged());  // stored on the root only
        QVERIFY(!leaf->IsChanged());
    }

    // A list goes from div.a to div.b through a name. "move-to" takes it away from the first
    // element, "copy-to" leaves it there as well, and "content" names the list to show.
    void contentLists_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<bool>("firstShowsOwn");
        QTest::addColumn<bool>("laterShowsFirst");
        QTest::newRow("move-to") << "div.a { move-to: header } div.b { content: header }"
                                 << false << true;
        QTest::newRow("copy-to") << "div.a { copy-to: header } div.b { content: header }"
                                 << true << true;
        // Without a name the list is still taken from the first element, but nobody can ask for
        // it, so neither element shows it.
        QTest::newRow("move-to nothing") << "div.a { move-to } div.b { content: header }"
                                         << false << false;
        // "clear-content" takes several names; "header" is cleared although the unknown "x" stands
        // before it.
        QTest::newRow("cleared") << "div.a { copy-to: header; clear-content: x header }"
                                    " div.b { content: header }"
                                 << true << false;
        QTest::newRow("nobody registered") << "div.b { content: footer }" << true << false;
    }

    void contentLists()
    {
        QFETCH(QString, css);
        QFETCH(bool, firstShowsOwn);
        QFETCH(bool, laterShowsFirst);
        CssStyleSheet sheet;
        sheet.ParseText(css);
        DocumentNode document;
        auto *first = new SectionNode(QStringLiteral("a"));
        document.AddChild(first);
        first->AddParagraph(QStringLiteral("moved"));
        auto *later = new SectionNode(QStringLiteral("b"));
        document.AddChild(later);
        later->AddParagraph(QStringLiteral("own"));

        // The views point to the document and the sheet, so the root is declared after both and is
        // destroyed before them.
        ProbeView root(&document, &sheet, nullptr);
        ProbeView *firstView = root.Child(first);
        // The order matters: the first view registers its list and passes it up to the root, and
        // only then does its sibling ask. The two views have nothing but the root in common.
        firstView->RegisterContent(false);
        // Compares addresses, not contents: a view that shows its own nodes returns the element's
        // very list, and one whose list was moved away returns null.
        QCOMPARE(firstView->GetContentNodes() == &first->GetChildren(), firstShowsOwn);
        if (!firstShowsOwn)
            QCOMPARE(firstView->GetContentNodes(), nullptr);
        firstView->PassContentListsUp();  // what the block does after its layout

        ProbeView *laterView = root.Child(later);
        const AbstractView::NodeList *shown = laterView->GetContentNodes();
        if (laterShowsFirst)
            QCOMPARE(shown, &first->GetChildren());
        else if (css.contains(QLatin1String("content")))
            QCOMPARE(shown, nullptr);  // a "content" nobody registered shows nothing
    }

    // The paragraph stands directly in the document, so "div p" does not match and the first
    // colour is red, not green.
    void styleIsCachedUntilMadeStale()
    {
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("p { color: red } p:first-view { color: blue }"
                                       " div p { color: green } p.gone { display: none }"));
        DocumentNode document;
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("x"));
        ProbeView root(&document, &sheet, nullptr);
        ProbeView *view = root.Child(paragraph);
        QCOMPARE(view->GetStyle()->GetProperty(CssStyle::PropColor), QStringLiteral("red"));
        // The class goes to the view, not to the node, and is matched as a pseudo-class. The style
        // was already worked out as red, so blue shows that AddClass made the cached one stale.
        view->AddClass(QStringLiteral("first-view"));
        QCOMPARE(view->GetPseudoClasses(), QStringList({"first-view"}));
        QCOMPARE(view->GetStyle()->GetProperty(CssStyle::PropColor), QStringLiteral("blue"));
        QVERIFY(view->IsDisplayed());

        // A view without a style sheet has no style and shows.
        ProbeView bare(paragraph, nullptr, nullptr);
        QCOMPARE(bare.GetStyle(), nullptr);
        QVERIFY(bare.IsDisplayed());
        // With no style to read, a break value is auto.
        QVERIFY(bare.GetPageBreakAfter().IsAuto());

        paragraph->AddClass(QStringLiteral("gone"));
        // A new view is made because the class was added to the node this time; the new view has
        // no style cached yet and works it out with "gone" in place.
        ProbeView *hidden = root.Child(paragraph);
        QVERIFY(!hidden->IsDisplayed());
    }

    // If the first parent kept its entry, both parents would delete the child at the end of the
    // test.
    void reparentingRemovesFromTheOldParent()
    {
        DocumentNode document;
        ProbeView first(&document, nullptr, nullptr);
        ProbeView second(&document, nullptr, nullptr);
        ProbeView *child = first.Child(&document);
        second.AddChildView(child);
        QVERIFY(first.GetChildren().isEmpty());
        QCOMPARE(child->GetParent(), &second);
        QCOMPARE(child->GetContainer(), &second);
    }

    void breaksAndWordLists()
    {
        CssStyleSheet sheet;
        // The two blanks between "landscape" and "wide" are part of the test: they must not give
        // an empty word.
        sheet.ParseText(QStringLiteral("p { page-break-after: always; column-break-before: avoid;"
                                       " page-classes: landscape  wide; counter-reset: page }"));
        DocumentNode document;
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("x"));
        ProbeView root(&document, &sheet, nullptr);
        ProbeView *view = root.Child(paragraph);
        QVERIFY(view->GetPageBreakAfter().IsAlways());
        QVERIFY(view->GetColumnBreakBefore().IsAvoid());
        // Break properties that the rule does not mention are auto, even though the view has a
        // style.
        QVERIFY(view->GetPageBreakBefore().IsAuto());
        QVERIFY(view->GetLineBreakAfter().IsAuto());
        QStringList words{QStringLiteral("first")};
        // Each call appends to the list it is given, so "first" stays in front and the words of
        // the second property follow those of the first.
        view->CollectStringList(CssStyle::PropPageClasses, words);
        view->CollectStringList(CssStyle::PropCounterReset, words);
        QCOMPARE(words, QStringList({"first", "landscape", "wide", "page"}));
    }

    void geometry()
    {
        DocumentNode document;
        ProbeView view(&document, nullptr, nullptr);
        // Without a style there is no width to report, and -1 says so; 0 would be a real width.
        QCOMPARE(view.GetMinimumWidth(), -1.0f);
        QCOMPARE(view.GetPreferredWidth(), -1.0f);
        view.SetSize(QSizeF(100, 40));
        view.SetScale(0.5f);
        // GetSize gives the scaled size, 100 × 0.5 by 40 × 0.5, while GetContentSize keeps what
        // SetSize was given.
        QCOMPARE(view.GetSize(), QSizeF(50, 20));
        QCOMPARE(view.GetContentSize(), QSizeF(100, 40));
        view.SetPosition(QPointF(10, 20));
        view.MoveBy(5, -5);
        // The position is not scaled: 10 + 5 and 20 - 5 give (15, 15) at scale 0.5 too.
        QCOMPARE(view.GetPosition(), QPointF(15, 15));
    }

    void anchors()
    {
        // (x, y) = (10, 20), size 30 × 40 unscaled
        DocumentNode document;
        ParagraphNode *paragraph = document.AddParagraph(QStringLiteral("x"));
        paragraph->SetBookmark(QStringLiteral("total"));
        paragraph->SetOutlineLevel(2);
        paragraph->SetLink(QStringLiteral("other"));
        paragraph->SetUrlLink(QStringLiteral("https://example.org"));
        ProbeView view(paragraph, nullptr, nullptr);
        view.SetPosition(QPointF(10, 20));
        view.SetSize(QSizeF(30, 40));
        view.SetScale(0.5f);
        FakeDevice device;
        view.PaintAnchors(&device);
        // Checked before the calls are indexed: a failing QCOMPARE leaves the test, so the lines
        // below cannot reach past the end.
        QCOMPARE(device.calls.size(), 4);
        QCOMPARE(device.calls[0].op, QStringLiteral("AddBookmark"));
        QCOMPARE(device.calls[0].text, QStringLiteral("total"));
        QCOMPARE(device.calls[0].from, QPointF(10, 20));
        QCOMPARE(device.calls[1].op, QStringLiteral("AddUrlLink"));
        // The rectangle has the unscaled size, 30 × 40 and not 15 × 20, although the scale is 0.5.
        QCOMPARE(device.calls[1].rect, QRectF(10, 20, 30, 40));
        QCOMPARE(device.calls[2].op, QStringLiteral("AddLink"));
        QCOMPARE(device.calls[2].text, QStringLiteral("other"));
        QCOMPARE(device.calls[3].op, QStringLiteral("AddBookmark"));
        // The paragraph is registered a second time under its unique id, at the same point as its
        // named bookmark.
        QCOMPARE(device.calls[3].text, paragraph->GetUniqueId());
        QCOMPARE(device.calls[3].from, QPointF(10, 20));
    }
};

QTEST_GUILESS_MAIN(AbstractViewTest)
#include "tst_abstractview.moc"
