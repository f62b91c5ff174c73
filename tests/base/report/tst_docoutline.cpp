// The document outline: entries nested by the nodes' outline levels in document order,
// deep copies, levels counted from the root's children, and no entries for the page frames.
#include "kivtest.h"

#include "docoutline.h"
#include "documentnode.h"
#include "sectionnode.h"
#include "textnode.h"

using namespace Report;

namespace {

// "title(child, child)" for every entry below the root, to compare whole trees at once.
QString Shape(const IBaseOutline &entry)
{
    // The entry passed in gives only its children, never its own title, so the root stays out of
    // the string and an outline without entries yields an empty one.
    QStringList parts;
    for (const IBaseOutline *child : entry.GetChildren()) {
        QString part = child->GetTitle();
        // Parentheses appear only around existing children, so a leaf is its bare title and the
        // recursion ends there.
        if (!child->GetChildren().isEmpty())
            part += QLatin1Char('(') + Shape(*child) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Two tests let an OutlineBuilder visit a document and compare the outline it collects; the third
// builds outlines by hand to check copying.
class DocOutlineTest : public QObject
{
    Q_OBJECT

private slots:
    void nestingByLevel_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QString>("shape");
        QTest::newRow("1 2 2 1 3") << QList<int>{1, 2, 2, 1, 3} << "n1(n2, n3), n4(n5)";
        // With no level 1 before it, n1 goes directly below the root; n2 is then its sibling, and
        // n3 nests in n2.
        QTest::newRow("2 before any 1 is a root") << QList<int>{2, 1, 2} << "n1, n2(n3)";
        // The skipped node still uses up its number: the entry inside n1 is n3, not n2.
        QTest::newRow("level 0 gets no entry") << QList<int>{1, 0, 2} << "n1(n3)";
        // A level 3 right after a level 1 nests one step, and a later 2 is its sibling.
        QTest::newRow("gap in levels") << QList<int>{1, 3, 2, 3} << "n1(n2, n3(n4))";
    }
    void nestingByLevel()
    {
        QFETCH(QList<int>, levels);
        QFETCH(QString, shape);
        DocumentNode document;
        // All sections are siblings in the document, so any nesting in the outline comes from the
        // levels alone. Titles count from 1 to match positions in the row's list.
        for (int i = 0; i < levels.size(); ++i) {
            auto *section = new SectionNode();
            section->AddText(QStringLiteral("n%1").arg(i + 1));
            section->SetOutlineLevel(levels[i]);
            document.AddChild(section);
        }
        OutlineBuilder builder;
        document.Accept(&builder);
        QCOMPARE(Shape(*builder.GetOutline()), shape);
    }

    void entriesNameTheirNodes()
    {
        DocumentNode document;
        auto *section = new SectionNode();
        section->AddText(QStringLiteral("Assets "));
        section->AddText(QStringLiteral("and liabilities"));
        section->SetOutlineLevel(1);
        document.AddChild(section);
        // This text is the section's third, so it also ends the section's title, joined without a
        // space, besides getting an entry of its own.
        TextNode *text = section->AddText(QStringLiteral("Cash"));
        text->SetOutlineLevel(2);
        // Frames never get entries.
        auto *header = new SectionNode();
        header->AddText(QStringLiteral("Header"));
        header->SetOutlineLevel(1);
        document.AddToHeader(header);
        auto *footer = new TextNode(QStringLiteral("Footer"));
        footer->SetOutlineLevel(1);
        document.AddToFooter(footer);

        OutlineBuilder builder;
        document.Accept(&builder);
        const DocOutline *root = builder.GetOutline();
        QCOMPARE(root->GetLevel(), 0);
        QCOMPARE(root->GetChildren().size(), 1);
        const IBaseOutline *top = root->GetChildren().first();
        QCOMPARE(top->GetTitle(), QStringLiteral("Assets and liabilitiesCash"));
        QCOMPARE(top->GetBookmark(), section->GetUniqueId());
        QCOMPARE(top->GetLevel(), 1);
        QCOMPARE(top->GetParent(), root);
        // On an empty list value(0) gives a null pointer, so the check below fails cleanly where
        // an index would be out of range.
        const IBaseOutline *cash = top->GetChildren().value(0);
        QVERIFY(cash);
        QCOMPARE(cash->GetTitle(), QStringLiteral("Cash"));
        QCOMPARE(cash->GetBookmark(), text->GetUniqueId());
        QCOMPARE(cash->GetLevel(), 2);
    }

    void copies()
    {
        DocOutline source;
        IBaseOutline *a = source.AddChild(QStringLiteral("a"), QStringLiteral("1"));
        // AddChild returns the new entry, so the chained call puts c below b, not beside it.
        a->AddChild(QStringLiteral("b"), QStringLiteral("2"))
            ->AddChild(QStringLiteral("c"), QStringLiteral("3"));
        DocOutline target;
        IBaseOutline *group = target.AddChild(QStringLiteral("g"), QStringLiteral("_none"));
        group->CopyChildren(source.GetChildren());
        QCOMPARE(Shape(target), QStringLiteral("g(a(b(c)))"));
        const IBaseOutline *c =
            group->GetChildren()[0]->GetChildren()[0]->GetChildren()[0];
        QCOMPARE(c->GetBookmark(), QStringLiteral("3"));
        // The level follows the new place: g is 1, a 2, b 3 and c 4, while c sits at depth 3 in
        // the source.
        QCOMPARE(c->GetLevel(), 4);
        // The copies are independent of the source.
        QVERIFY(c != a->GetChildren()[0]->GetChildren()[0]);

        // AddCopy takes the entry itself along with its descendants. The null call must add
        // nothing, so just one further a follows g.
        target.AddCopy(a);
        target.AddCopy(nullptr);
        QCOMPARE(Shape(target), QStringLiteral("g(a(b(c))), a"));
    }
};

QTEST_GUILESS_MAIN(DocOutlineTest)
#include "tst_docoutline.moc"
