// The data provider of the sections tree over a chart-shaped table: row kinds, texts,
// percentages, and the classes and test attributes of the nodes it makes.

#include "kivtest.h"

#include "columnids.h"
#include "ireportitem.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "paragraphnode.h"
#include "parametrireport.h"
#include "reportdatibase.h"
#include "reportitembase.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablerownode.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

namespace {

namespace Accounts = kiv::col::Accounts;
using Report::BaseNode;

// An item standing on one row with its own parameters and a fixed text.
class Item : public ReportItemBase
{
public:
    // Each item gets a parameter object of its own, built from the two texts, so newPageClass()
    // can change it through GetParametri() without touching other items. The row is not checked
    // here, which lets a test place an item outside the table.
    Item(int row, const QString &flags = QString(), const QString &type = QString(),
         const QString &text = QString())
        : ReportItemBase(nullptr, row, new ParametriReport(flags, type), nullptr), m_text(text)
    {
    }
    // The fixed text differs from what the table holds, such as "shown" against "Cash" in row 1,
    // so a test can tell that a node took its text from the item.
    QString GetDescrizione() const override { return m_text; }

private:
    QString m_text;
};

struct Cell
{
    int column;
    const char *text;
};

// Rows: 0 group 10 with account 1000; 1 account 1000; 2 empty; 3 "Notes" only; 4 account
// 2000 in style 3; 5 amount 50; 6 amount 200; 7 amount 30; 8 amount 2; 9 amount 0.
void Fill(KDTabDati &table)
{
    // The position in this list is the row number the tests use, so new rows belong at the end.
    // Cells that are not listed are never set, which makes the third entry an empty row.
    const QVector<QVector<Cell>> specs = {
        {{Accounts::Group, "10"}, {Accounts::Account, "1000"}, {Accounts::Description, "Assets"}},
        {{Accounts::Account, "1000"}, {Accounts::Description, "Cash"}, {Accounts::Gr, "10"},
         {Accounts::Balance, "12.00"}},
        {},
        {{Accounts::Description, "Notes"}},
        {{Accounts::Account, "2000"}},
        {{Accounts::Balance, "50"}},
        {{Accounts::Balance, "200"}},
        {{Accounts::Balance, "30"}},
        {{Accounts::Balance, "2"}},
        {{Accounts::Balance, "0"}, {1050, "x"}},
    };
    ListaRighe rows;
    for (const QVector<Cell> &spec : specs) {
        TipoRiga row;
        for (const Cell &cell : spec)
            row.SetCampo(cell.column, QLatin1String(cell.text));
        rows.AppendRiga(row, true);
    }
    // This is a copy of the row, so the style has no effect on the list until SetRiga() puts the
    // copy back.
    TipoRiga styled = rows.At(4);
    styled.SetStile(3);
    rows.SetRiga(4, styled);
    table.SetRighe(rows);
}

} // namespace

// Tests that need a table build and fill their own. The table is declared before the data provider
// that gets its address, so it is destroyed after it.
class TestReportDatiBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void rowKinds()
    {
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        Fill(table);
        ReportDatiBase data;
        // Without a table: empty texts, empty rows, the defaults of the amount questions.
        QVERIFY(data.IsRigaVuota(0));
        QVERIFY(!data.IsConto(1) && !data.IsGruppo(0));
        QVERIFY(data.GetConto(1).isEmpty());
        QVERIFY(!data.HasImporti(1) && data.HasColonneSaldo() && data.HasMovimenti(1));
        // Without a table no node is made, and the null parent and item don't matter.
        QCOMPARE(data.CreaNodoRiga(nullptr, nullptr, false, -1), nullptr);

        data.SetTabella(&table);
        // Group and account on one row: a group row.
        QVERIFY(data.IsGruppo(0));
        QVERIFY(!data.IsConto(0));
        QVERIFY(data.IsConto(1));
        QCOMPARE(data.GetConto(1), QStringLiteral("1000"));
        QCOMPARE(data.GetDescrizione(1), QStringLiteral("Cash"));
        // The group an account belongs to stands in the column Gr, not in Group. That is why row 1
        // can name group 10 and still be an account row.
        QCOMPARE(data.GetGruppoDiAppartenenza(1), QStringLiteral("10"));
        // The text was stored under Accounts::Balance and is read back here through the getter
        // with the number in its name.
        QCOMPARE(data.GetColonna1025(1), QStringLiteral("12.00"));
        QCOMPARE(data.GetColonna1050(9), QStringLiteral("x"));
        QVERIFY(data.IsRigaVuota(2));
        // A description alone is enough to make a row count as not empty, though it is neither an
        // account nor a group.
        QVERIFY(!data.IsRigaVuota(3));
        QVERIFY(!data.IsConto(3) && !data.IsGruppo(3));
        // Row numbers past the end and below zero both give an empty text, so callers may ask
        // without checking the range first.
        QVERIFY(data.GetTestoCella(99, Accounts::Account).isEmpty());
        QVERIFY(data.GetTestoCella(-1, Accounts::Account).isEmpty());
        QVERIFY(data.GetTestoImportoZero().isEmpty());
    }

    void percentages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("expected");
        // The result has one decimal and no percent sign; the sign is added later by
        // CreaCellaPercentuale().
        QTest::newRow("50 of 200") << 5 << 6 << QStringLiteral("25.0");  // 50 / 200 x 100
        QTest::newRow("30 of 2") << 7 << 8 << QStringLiteral("****");    // 1500 >= 1000
        // A base of 0, a base without a value, a missing value and a row number of -1 on either
        // side all give an empty text. An empty amount over 200 is thus not shown as "0.0".
        QTest::newRow("over zero") << 5 << 9 << QString();
        QTest::newRow("over empty") << 5 << 2 << QString();
        QTest::newRow("empty value") << 2 << 6 << QString();
        QTest::newRow("no row") << -1 << 6 << QString();
        QTest::newRow("no base") << 5 << -1 << QString();
    }
    void percentages()
    {
        QFETCH(int, row);
        QFETCH(int, base);
        QFETCH(QString, expected);
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        Fill(table);
        ReportDatiBase data;
        data.SetTabella(&table);
        QCOMPARE(data.GetPercentuale(row, base, Accounts::Balance), expected);
    }

    void rowClasses_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QString>("section");
        // Row 0 has both a group and an account number. The group wins in the class and in the
        // section name, which is GRUPPO_10 and not CONTO_1000.
        QTest::newRow("group row") << 0 << QString() << QStringList{"group"}
                                   << QStringLiteral("GRUPPO_10");
        QTest::newRow("account row") << 1 << QString() << QStringList{"account"}
                                     << QStringLiteral("CONTO_1000");
        QTest::newRow("empty row") << 2 << QString() << QStringList{"empty"} << QString();
        // A row with only text has no number to be named after, so its section name is built from
        // the row index, 3.
        QTest::newRow("text line") << 3 << QString() << QStringList{} << QStringLiteral("RIGA3");
        // The row style adds a second class after the kind of row, "rs" followed by the code.
        // StyleTable writes its selectors in the same form, such as .rs1144, so the two must stay
        // in step.
        QTest::newRow("styled account") << 4 << QString() << QStringList{"account", "rs3"}
                                        << QStringLiteral("CONTO_2000");
    }
    void rowClasses()
    {
        QFETCH(int, row);
        QFETCH(QString, flags);
        QFETCH(QStringList, classes);
        QFETCH(QString, section);
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        Fill(table);
        ReportDatiBase data;
        data.SetTabella(&table);
        Report::SectionNode parent;
        const Item item(row, flags, QString(), QStringLiteral("shown"));
        // The node is attached to the parent given here, so the test doesn't delete it.
        BaseNode *node = data.CreaNodoRiga(&parent, &item, false, -1);
        QVERIFY(node);
        QCOMPARE(node->GetTag(), QStringLiteral("p"));
        QCOMPARE(node->GetParent(), &parent);
        QCOMPARE(node->GetText(), QStringLiteral("shown"));
        QCOMPARE(node->GetClasses(), classes);
        QCOMPARE(node->GetAttribute(QStringLiteral("data-test-section")), section);
        // An item off the table makes no node.
        const Item off(50);
        // Row 50 lies outside the ten rows of the table. The child count on the next line stays at
        // 1, so the refused call added nothing to the parent.
        QCOMPARE(data.CreaNodoRiga(&parent, &off, false, -1), nullptr);
        QCOMPARE(parent.GetChildren().size(), 1);
    }

    void newPageClass()
    {
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        Fill(table);
        ReportDatiBase data;
        data.SetTabella(&table);
        Item item(1);
        item.GetParametri()->SetNuovaPagina(TriStateBool(true));
        // No parent is given here, so the test has to delete the node itself.
        std::unique_ptr<BaseNode> node(data.CreaNodoRiga(nullptr, &item, false, -1));
        // The extra parentheses keep the macro from splitting the braced list at its comma. The
        // page break class comes after the class for the kind of row.
        QCOMPARE(node->GetClasses(), (QStringList{"account", "page-break"}));
    }

    void sections_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QStringList>("titleClasses");
        // For headings the level counts from 0 and the class from 1: one asterisk goes with level
        // 0 and theader1, three with level 2 and theader3. The plain section "1" has level -1 and
        // a title without a class.
        QTest::newRow("heading *") << QStringLiteral("*") << QString() << 0 << true
                                   << QStringList{"theader1"};
        QTest::newRow("heading ***") << QStringLiteral("***") << QString() << 2 << true
                                     << QStringList{"theader3"};
        QTest::newRow("section") << QStringLiteral("1") << QString() << -1 << true
                                 << QStringList{};
        // With the flags "XL" the section is still made but has no title node.
        QTest::newRow("heading hidden") << QStringLiteral("**") << QStringLiteral("XL") << 1
                                        << false << QStringList{};
    }
    void sections()
    {
        QFETCH(QString, type);
        QFETCH(QString, flags);
        QFETCH(int, level);
        QFETCH(bool, titled);
        QFETCH(QStringList, titleClasses);
        KDTabDati table(nullptr, kiv::tab::AccountsReport);
        Fill(table);
        ReportDatiBase data;
        data.SetTabella(&table);
        // The class is set before the section is made and belongs on the div alone; the title is
        // checked for its own classes further down.
        data.SetClasseSezione(QStringLiteral("balance"));
        Report::SectionNode parent;
        const Item item(3, flags, type, QStringLiteral("Heading"));
        BaseNode *section = data.CreaNodoSezione(&parent, &item, level);
        QCOMPARE(section->GetParent(), &parent);
        QCOMPARE(section->GetTag(), QStringLiteral("div"));
        QCOMPARE(section->GetClasses(), QStringList{"balance"});
        // A section carries its type text in the attribute where a row node carries a name such as
        // CONTO_1000.
        QCOMPARE(section->GetAttribute(QStringLiteral("data-test-section")), type);
        QCOMPARE(section->GetChildren().isEmpty(), !titled);
        // An untitled section has no children, and first() must not be called on an empty list.
        if (!titled)
            return;
        const BaseNode *title = section->GetChildren().first();
        QCOMPARE(title->GetTag(), QStringLiteral("p"));
        QCOMPARE(title->GetText(), QStringLiteral("Heading"));
        QCOMPARE(title->GetAttribute(QStringLiteral("data-test-node")), QStringLiteral("title"));
        QCOMPARE(title->GetClasses(), titleClasses);
        // The data index is checked for headings only, as the plain section is made with level -1.
        if (level >= 0)
            QCOMPARE(title->GetDataIndex(), level);
    }

    void cells()
    {
        // The provider has no table here: the cell functions work from the text they are given.
        ReportDatiBase data;
        Report::TableRowNode row;
        Report::TableCellNode *negative = data.CreaCellaImporto(&row, QStringLiteral("-5.00"));
        QCOMPARE(negative->GetClasses(), (QStringList{"amount", "negative"}));
        // Only the sign and the last two digits are checked, so the test doesn't depend on which
        // decimal point is shown between them.
        QVERIFY(negative->GetText().startsWith(QLatin1Char('-')));
        QVERIFY(negative->GetText().endsWith(QLatin1String("00")));
        // An empty amount gets the class "zero" but no text, so the cell stays blank instead of
        // showing a 0.
        Report::TableCellNode *zero = data.CreaCellaImporto(&row, QString());
        QCOMPARE(zero->GetClasses(), (QStringList{"amount", "zero"}));
        QVERIFY(zero->GetText().isEmpty());
        Report::TableCellNode *percent = data.CreaCellaPercentuale(&row, QStringLiteral("25.0"));
        QCOMPARE(percent->GetClasses(), QStringList{"percentage"});
        QVERIFY(percent->GetText().endsWith(QLatin1Char('%')));
        QCOMPARE(percent->GetText().size(), 5); // "25", the decimal point, "0", "%"
        Report::TableCellNode *emptyPercent = data.CreaCellaPercentuale(&row, QString());
        QCOMPARE(emptyPercent->GetClasses(), (QStringList{"percentage", "zero"}));
        // Two amount cells and two percentage cells were attached to the row, the empty ones
        // included, so a missing value doesn't shift the columns after it.
        QCOMPARE(row.GetChildren().size(), 4);
        QCOMPARE(negative->GetColSpan(), 1);
    }
};

QTEST_GUILESS_MAIN(TestReportDatiBase)
#include "tst_reportdatibase.moc"
