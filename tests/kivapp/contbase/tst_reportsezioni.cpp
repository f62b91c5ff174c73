// The sections tree of the enhanced reports: building it from chart-shaped rows, deciding
// which items print, their levels, percentage bases and signs, the output it writes through
// its data provider, and the option texts it reads and writes back.

#include "kivtest.h"

#include "columnids.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "reportdatibase.h"
#include "reportitembase.h"
#include "reportsezioni.h"
#include "sectionnode.h"
#include "tiporiga.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

namespace Col = kiv::col::Accounts;
using Report::BaseNode;

constexpr int FlagsColumn = 15000;
constexpr int BaseColumn = 15001;
constexpr int MarkColumn = 15003;

// A provider with amounts as the series providers have them: a balance (1025) gives the row
// amounts, a debit (1026) movements.
class Dati : public ReportDatiBase
{
public:
    bool HasImporti(int row) const override { return !GetTestoCella(row, Col::Balance).isEmpty(); }
    bool HasMovimenti(int row) const override { return !GetTestoCella(row, Col::Debit).isEmpty(); }
};

// One row: section text, group, Gr, account, description, balance, then any further cells.
struct Riga
{
    Riga(QString section = {}, QString group = {}, QString gr = {}, QString account = {},
         QString text = {}, QString balance = {}, QVector<QPair<int, QString>> cells = {})
        : section(std::move(section)), group(std::move(group)), gr(std::move(gr)),
          account(std::move(account)), text(std::move(text)), balance(std::move(balance)),
          more(std::move(cells))
    {
    }
    QString section;
    QString group;
    QString gr;
    QString account;
    QString text;
    QString balance;
    QVector<QPair<int, QString>> more;
};

void Riempi(KDTabDati &table, const QVector<Riga> &specs)
{
    ListaRighe rows;
    for (const Riga &spec : specs) {
        TipoRiga row;
        const QVector<QPair<int, QString>> cells = {{Col::Section, spec.section},
                                                    {Col::Group, spec.group},
                                                    {Col::Gr, spec.gr},
                                                    {Col::Account, spec.account},
                                                    {Col::Description, spec.text},
                                                    {Col::Balance, spec.balance}};
        for (const auto &cell : cells + spec.more) {
            if (!cell.second.isEmpty())
                row.SetCampo(cell.first, cell.second);
        }
        rows.AppendRiga(row, true);
    }
    table.SetRighe(rows);
}

// The chart of the acceptance: rows 0 empty, 1 "*" A, 2 "**" B, 3 account 1000 (Gr 10, an
// amount), 4 account 1010 (Gr 10, nothing), 5 group 10 (Gr 1E, an amount), 6 "*" C, 7
// account 3000 (an amount).
QVector<Riga> Piano()
{
    return {
        {},
        {"*", "", "", "", "A", ""},
        {"**", "", "", "", "B", ""},
        {"", "", "10", "1000", "Cash", "100.00"},
        {"", "", "10", "1010", "Bank", ""},
        {"", "10", "1E", "", "Liquidity", "100.00"},
        {"*", "", "", "", "C", ""},
        {"", "", "", "3000", "Sales", "5.00"},
    };
}

// A built tree over a table with a provider, and the output of CreaReport.
struct Albero
{
    KDTabDati table{nullptr, kiv::tab::AccountsReport};
    Dati dati;
    ReportItemBase root;
    ReportSezioni builder{Col::Section, FlagsColumn};
    Report::SectionNode out;

    explicit Albero(const QVector<Riga> &rows)
    {
        Riempi(table, rows);
        dati.SetTabella(&table);
        root.SetDati(&dati);
    }
    void Flags(int row, const QString &flags)
    {
        table.RigheInPlace().SetCampo(row, FlagsColumn, flags);
    }
    bool Build() { return builder.CreaItems(&table, &root); }
    void Print() { QVERIFY(builder.CreaReport(&out, &root)); }
    IReportItem *Item(int row) const { return root.TrovaItem(row); }
};

// Every node under node, depth first.
void Tutti(const BaseNode *node, QList<const BaseNode *> &list)
{
    for (const BaseNode *child : node->GetChildren()) {
        list.append(child);
        Tutti(child, list);
    }
}

// The node whose test section is the value; null.
const BaseNode *Nodo(const BaseNode *root, const QString &section)
{
    QList<const BaseNode *> all;
    Tutti(root, all);
    for (const BaseNode *node : all) {
        if (node->GetAttribute(QStringLiteral("data-test-section")) == section)
            return node;
    }
    return nullptr;
}

QStringList RigheStampate(const BaseNode *root)
{
    QList<const BaseNode *> all;
    Tutti(root, all);
    QStringList sections;
    for (const BaseNode *node : all) {
        const QString section = node->GetAttribute(QStringLiteral("data-test-section"));
        if (section.startsWith(QLatin1String("CONTO_")) ||
            section.startsWith(QLatin1String("GRUPPO_")) ||
            section.startsWith(QLatin1String("RIGA")))
            sections.append(section);
    }
    return sections;
}

} // namespace

class TestReportSezioni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void buildsTheTree()
    {
        Albero tree(Piano());
        QVERIFY(tree.Build());
        // The leading empty row makes no item: the root holds A and C.
        QCOMPARE(tree.root.GetNumeroItems(), 2);
        IReportItem *a = tree.root.GetItem(0);
        IReportItem *c = tree.root.GetItem(1);
        QCOMPARE(a->GetRiga(), 1);
        QCOMPARE(c->GetRiga(), 6);
        QCOMPARE(a->GetTipoItem(), 1);
        QCOMPARE(tree.Item(0), nullptr);
        // Every main heading but the first starts on a new page, through its base.
        QVERIFY(!a->GetParametri()->GetNuovaPagina().value);
        QVERIFY(c->GetParametri()->GetBase());
        QVERIFY(c->GetParametri()->GetBase()->GetNuovaPagina().value);
        QVERIFY(c->GetParametri()->GetTestoFlags().isEmpty());
        // B under A; 1000, 1010 and group 10 in a default section under B.
        QCOMPARE(a->GetNumeroItems(), 1);
        IReportItem *b = a->GetItem(0);
        QCOMPARE(b->GetRiga(), 2);
        QCOMPARE(b->GetParent(), a);
        QCOMPARE(b->GetNumeroItems(), 1);
        IReportItem *section = b->GetItem(0);
        QCOMPARE(section->GetTipoItem(), 2);
        QCOMPARE(section->GetRiga(), -1);
        QCOMPARE(section->GetNumeroItems(), 3);
        QCOMPARE(section->GetItem(0)->GetRiga(), 3);
        QCOMPARE(section->GetItem(2)->GetRiga(), 5);
        QCOMPARE(section->GetItem(2)->GetTipoItem(), 3);
        QCOMPARE(section->GetItem(0)->GetTipoItem(), 4);
        QCOMPARE(section->GetItem(0)->GetDescrizioneCompleta(), QStringLiteral("1000 Cash"));
        QCOMPARE(section->GetItem(2)->GetDescrizioneCompleta(), QStringLiteral("10 Liquidity"));
        QCOMPARE(c->GetItem(0)->GetTipoItem(), 2);
        QCOMPARE(c->GetItem(0)->GetItem(0)->GetRiga(), 7);

        QList<IReportItem *> headings;
        ReportSezioni::RaccogliItems(&tree.root, 4, headings);
        QCOMPARE(headings, (QList<IReportItem *>{a, c}));
        QVERIFY(!tree.builder.CreaItems(nullptr, &tree.root));
        QVERIFY(!tree.builder.CreaItems(&tree.table, nullptr));
    }

    // Rows before the first heading go into a default section under the root; a heading that
    // follows them goes under the root too, never under that section, whose output would print
    // it as one of its rows and lose what the heading holds.
    void headingAfterLeadingRowsStaysAHeading()
    {
        Albero tree({{"", "", "", "1000", "Cash", "1"},
                     {"**", "", "", "", "B", ""},
                     {"", "", "", "2000", "Loan", "1"}});
        QVERIFY(tree.Build());
        QCOMPARE(tree.root.GetNumeroItems(), 2);
        IReportItem *leading = tree.root.GetItem(0);
        QCOMPARE(leading->GetTipoItem(), 2);
        QCOMPARE(leading->GetRiga(), -1);
        QCOMPARE(leading->GetNumeroItems(), 1);
        IReportItem *b = tree.Item(1);
        QVERIFY(b);
        QCOMPARE(b->GetTipoItem(), 1);
        QCOMPARE(b->GetParent(), static_cast<IReportItem *>(&tree.root));
        QCOMPARE(tree.Item(2)->GetParent()->GetParent(), b);
        tree.Print();
        QCOMPARE(RigheStampate(&tree.out), (QStringList{"CONTO_1000", "CONTO_2000"}));
    }

    void hiddenAndNotesRows()
    {
        // 0 "*" A, 1 "#X", 2 1000, 3 1010, 4 "**" B, 5 "#" N, 6 2000, 7 2010, 8 "#X", 9 "*" D,
        // 10 3000.
        Albero tree({{"*", "", "", "", "A", ""},
                     {"#X", "", "", "", "hidden", ""},
                     {"", "", "", "1000", "x", "1"},
                     {"", "", "", "1010", "y", "1"},
                     {"**", "", "", "", "B", ""},
                     {"#", "", "", "", "N", ""},
                     {"", "", "", "2000", "z", "1"},
                     {"", "", "", "2010", "w", "1"},
                     {"#X", "", "", "", "", ""},
                     {"*", "", "", "", "D", ""},
                     {"", "", "", "3000", "v", "1"}});
        QVERIFY(tree.Build());
        // The rows after "#X" make nothing until the next typed row.
        QCOMPARE(tree.Item(1), nullptr);
        QCOMPARE(tree.Item(2), nullptr);
        QCOMPARE(tree.Item(3), nullptr);
        IReportItem *a = tree.root.GetItem(0);
        QCOMPARE(a->GetNumeroItems(), 1);
        IReportItem *b = a->GetItem(0);
        QCOMPARE(b->GetRiga(), 4);
        // "#" after "**": a section under that heading holding the rows after it.
        IReportItem *notes = b->GetItem(0);
        QCOMPARE(notes->GetRiga(), 5);
        QCOMPARE(notes->GetTipoItem(), 2);
        QCOMPARE(notes->GetNumeroItems(), 2);
        QCOMPARE(notes->GetItem(1)->GetRiga(), 7);
        QCOMPARE(tree.root.GetNumeroItems(), 2);
        QCOMPARE(tree.root.GetItem(1)->GetItem(0)->GetItem(0)->GetRiga(), 10);
    }

    void headingsOptionsInTheOutput()
    {
        {
            Albero tree(Piano());
            QVERIFY(tree.Build());
            tree.Print();
            QCOMPARE(tree.out.GetChildren().size(), 2);
            const BaseNode *a = tree.out.GetChildren().at(0);
            const BaseNode *c = tree.out.GetChildren().at(1);
            QCOMPARE(a->GetAttribute(QStringLiteral("data-test-section")), QStringLiteral("0"));
            QCOMPARE(c->GetAttribute(QStringLiteral("data-test-section")), QStringLiteral("1"));
            QVERIFY(c->GetClasses().contains(QStringLiteral("page-break")));
            QVERIFY(!c->GetClasses().contains(QStringLiteral("sectionAddSpaces")));
            QVERIFY(!a->GetClasses().contains(QStringLiteral("page-break")));
            // A: title line and B, so two items (the title line is not counted).
            QCOMPARE(a->GetAttribute(QStringLiteral("data-test-value-NR_ITEMS")),
                     QStringLiteral("1"));
            QCOMPARE(a->GetChildren().first()->GetText(), QStringLiteral("A"));
        }
        {
            // C's own PN overrides the base's new page: then it gets the spaces.
            Albero tree(Piano());
            tree.Flags(6, QStringLiteral("PN"));
            QVERIFY(tree.Build());
            tree.Print();
            const BaseNode *c = tree.out.GetChildren().at(1);
            QVERIFY(c->GetClasses().contains(QStringLiteral("sectionAddSpaces")));
            QVERIFY(!c->GetClasses().contains(QStringLiteral("page-break")));
            QVERIFY(!tree.out.GetChildren().at(0)->GetClasses().contains(
                QStringLiteral("sectionAddSpaces")));
        }
        {
            // XS on A: A and all under it are left out; C is numbered 0.
            Albero tree(Piano());
            tree.Flags(1, QStringLiteral("XS"));
            QVERIFY(tree.Build());
            tree.Print();
            QCOMPARE(tree.out.GetChildren().size(), 1);
            QCOMPARE(
                tree.out.GetChildren().at(0)->GetAttribute(QStringLiteral("data-test-section")),
                QStringLiteral("0"));
            QCOMPARE(RigheStampate(&tree.out), QStringList{"CONTO_3000"});
        }
        {
            // XL on A: only A's title line goes.
            Albero tree(Piano());
            tree.Flags(1, QStringLiteral("XL"));
            QVERIFY(tree.Build());
            tree.Print();
            const BaseNode *a = tree.out.GetChildren().at(0);
            QCOMPARE(a->GetChildren().size(), 1);
            QCOMPARE(a->GetChildren().first()->GetChildren().first()->GetText(),
                     QStringLiteral("B"));
            QCOMPARE(RigheStampate(&tree.out),
                     (QStringList{"CONTO_1000", "GRUPPO_10", "CONTO_3000"}));
        }
    }

    void rowsOfASection()
    {
        // 1010 has no amount and no movement: left out. The section prints 1000 and group 10.
        Albero tree(Piano());
        QVERIFY(tree.Build());
        tree.Print();
        QCOMPARE(RigheStampate(&tree.out), (QStringList{"CONTO_1000", "GRUPPO_10", "CONTO_3000"}));
        const BaseNode *cash = Nodo(&tree.out, QStringLiteral("CONTO_1000"));
        const BaseNode *group = Nodo(&tree.out, QStringLiteral("GRUPPO_10"));
        // 1000 in top group 10: level 2, starts the run of group "10"; group 10 itself level
        // 1, its members (1000; 1010 counts though hidden) above it, and its group text is the
        // one of the run: no "first".
        QCOMPARE(cash->GetClasses(), (QStringList{"account", "level2", "first"}));
        QCOMPARE(group->GetClasses(), (QStringList{"group", "has-childs", "level1"}));
        const BaseNode *section = cash->GetParent();
        QCOMPARE(section->GetAttribute(QStringLiteral("data-test-value-NR_ITEMS")),
                 QStringLiteral("2"));
    }

    void accountsLeftOut_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QVector<QPair<int, QString>>>("cells");
        QTest::addColumn<bool>("printed");
        using Cells = QVector<QPair<int, QString>>;
        // Row 4 is account 1010 without amount, under B (row 2) and A (row 1).
        QTest::newRow("no amount") << 4 << QString() << Cells{} << false;
        // The section's rules look from the section up, not at the row's own flags.
        QTest::newRow("ZB0 on the row itself") << 4 << QStringLiteral("ZB0") << Cells{} << false;
        QTest::newRow("ZB0 on B") << 2 << QStringLiteral("ZB0") << Cells{} << true;
        QTest::newRow("ZB0 on A") << 1 << QStringLiteral("ZB0") << Cells{} << true;
        QTest::newRow("ZM0 without movement") << 2 << QStringLiteral("ZM0") << Cells{} << false;
        QTest::newRow("ZM0 with movement")
            << 2 << QStringLiteral("ZM0") << Cells{{Col::Debit, "3.00"}} << true;
        QTest::newRow("movement without ZM0")
            << 2 << QString() << Cells{{Col::Debit, "3.00"}} << false;
        QTest::newRow("G1") << 4 << QStringLiteral("G1") << Cells{} << true;
        QTest::newRow("XA on B beats ZB0") << 2 << QStringLiteral("XA;ZB0") << Cells{} << false;
        QTest::newRow("G1 beats XA")
            << 2 << QStringLiteral("XA") << Cells{{FlagsColumn, "G1"}} << true;
        // ZB0 on the section would print 1010, but its group hides it.
        QTest::newRow("group hides members")
            << 5 << QStringLiteral("XC") << Cells{{Col::Debit, "1"}} << false;
        QTest::newRow("group as account")
            << 5 << QStringLiteral("GA") << Cells{{Col::Debit, "1"}} << false;
        QTest::newRow("ZM0 on A, movement")
            << 1 << QStringLiteral("ZM0") << Cells{{Col::Debit, "1"}} << true;
    }
    void accountsLeftOut()
    {
        QFETCH(int, row);
        QFETCH(QString, flags);
        using Cells = QVector<QPair<int, QString>>;
        QFETCH(Cells, cells);
        QFETCH(bool, printed);
        QVector<Riga> rows = Piano();
        rows[4].more = cells;
        Albero tree(rows);
        tree.Flags(row, flags);
        // With ZM0 on B the movement of 1010 would print it; only its group can stop it.
        if (row == 5)
            tree.Flags(2, QStringLiteral("ZM0"));
        QVERIFY(tree.Build());
        tree.Print();
        QCOMPARE(RigheStampate(&tree.out).contains(QStringLiteral("CONTO_1010")), printed);
        QCOMPARE(tree.Item(4)->IsVisibile(), printed);
    }

    void levelsAndRuns()
    {
        // 0 "*" A; 1 1000 Gr 11; 2 1100 Gr 11; 3 group 11 Gr 10; 4 2000 Gr 10; 5 group 10;
        // 6 text line; 7 2500 Gr 10.
        Albero tree({{"*", "", "", "", "A", ""},
                     {"", "", "11", "1000", "a", "1"},
                     {"", "", "11", "1100", "b", "1"},
                     {"", "11", "10", "", "g11", "2"},
                     {"", "", "10", "2000", "c", "1"},
                     {"", "10", "", "", "g10", "3"},
                     {"", "", "", "", "Text", ""},
                     {"", "", "10", "2500", "d", "1"}});
        QVERIFY(tree.Build());
        auto *section = static_cast<ReportItemSezione *>(tree.root.GetItem(0)->GetItem(0));
        // Group 10 is the top group: 1, group 11 in it 2, its accounts 3, 2000 2.
        QCOMPARE(section->GetLivello(tree.Item(5)), 1);
        QCOMPARE(section->GetLivello(tree.Item(3)), 2);
        QCOMPARE(section->GetLivello(tree.Item(1)), 3);
        QCOMPARE(section->GetLivello(tree.Item(4)), 2);
        QCOMPARE(section->GetLivello(tree.Item(6)), 1);
        // G4 on group 11 carries down: its accounts 5.
        tree.Item(3)->GetParametri()->SetLivello(TriStateInt(4));
        QCOMPARE(section->GetLivello(tree.Item(2)), 5);
        tree.Item(3)->GetParametri()->SetLivello(TriStateInt());
        QVERIFY(section->ContieneGruppo(QStringLiteral("11")));
        QVERIFY(!section->ContieneGruppo(QStringLiteral("12")));

        tree.Print();
        const auto classes = [&](const char *id) {
            return Nodo(&tree.out, QLatin1String(id))->GetClasses();
        };
        QCOMPARE(classes("CONTO_1000"), (QStringList{"account", "level3", "first"}));
        QCOMPARE(classes("CONTO_1100"), (QStringList{"account", "level3"}));
        // Group 11's text "11" equals the run's: no "first".
        QCOMPARE(classes("GRUPPO_11"), (QStringList{"group", "has-childs", "level2"}));
        QCOMPARE(classes("CONTO_2000"), (QStringList{"account", "level2", "first"}));
        QCOMPARE(classes("GRUPPO_10"), (QStringList{"group", "has-childs", "level1"}));
        // A text line is one level up, at least 1, and its empty text starts a run.
        QCOMPARE(classes("RIGA6"), (QStringList{"level1", "first"}));
        QCOMPARE(classes("CONTO_2500"), (QStringList{"account", "level2", "first"}));
        // Level hiding by XG, only for a section standing on a row.
        section->GetParametri()->SetLivelloEscluso(TriStateInt(3));
        QVERIFY(!section->EscludiPerLivello(tree.Item(1)));
    }

    void membersAfterTheTotal()
    {
        // Group 10 first, its members after it.
        Albero tree({{"*", "", "", "", "A", ""},
                     {"", "10", "", "", "g10", "3"},
                     {"", "", "10", "1000", "a", "1"},
                     {"", "", "10", "1010", "b", "1"}});
        QVERIFY(tree.Build());
        tree.Print();
        QCOMPARE(Nodo(&tree.out, QStringLiteral("GRUPPO_10"))->GetClasses(),
                 (QStringList{"group", "has-childs", "childs-after-total", "level1", "first"}));
        // A group hiding its members has no "has-childs".
        Albero hiding({{"*", "", "", "", "A", ""},
                       {"", "10", "", "", "g10", "3", {{FlagsColumn, "XC"}}},
                       {"", "", "10", "1000", "a", "1"}});
        QVERIFY(hiding.Build());
        hiding.Print();
        QCOMPARE(RigheStampate(&hiding.out), QStringList{"GRUPPO_10"});
        QCOMPARE(Nodo(&hiding.out, QStringLiteral("GRUPPO_10"))->GetClasses(),
                 (QStringList{"group", "level1", "first"}));
    }

    void percentageBasesAndSigns()
    {
        // 0 "*"; 1 1000 Gr 11; 2 group 11 Gr 10; 3 group 10; 4 2000 (no group); 5 text.
        Albero tree({{"*", "", "", "", "A", ""},
                     {"", "", "11", "1000", "a", "1"},
                     {"", "11", "10", "", "g11", "1"},
                     {"", "10", "", "", "g10", "1"},
                     {"", "", "", "2000", "b", "1"},
                     {"", "", "", "", "Text", ""}});
        QVERIFY(tree.Build());
        auto *section = static_cast<ReportItemSezione *>(tree.root.GetItem(0)->GetItem(0));
        // Up the chain to the top group, whose own row is the base.
        QCOMPARE(section->GetRigaPercentuale(tree.Item(1)), 3);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(2)), 3);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(3)), 3);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(4)), -1);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(5)), -1);
        // G1 on group 11: its members take its row, and so does it.
        tree.Item(2)->GetParametri()->SetLivello(TriStateInt(1));
        QCOMPARE(section->GetRigaPercentuale(tree.Item(1)), 2);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(2)), 2);
        tree.Item(2)->GetParametri()->SetLivello(TriStateInt());
        // "%" on the section names the base of every row, when the group is in it.
        section->GetParametri()->SetGruppoPercentuale(TriStateQString(QStringLiteral("11")));
        QCOMPARE(section->GetRigaPercentuale(tree.Item(4)), 2);
        section->GetParametri()->SetGruppoPercentuale(TriStateQString(QStringLiteral("99")));
        QCOMPARE(section->GetRigaPercentuale(tree.Item(4)), -1);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(1)), 3);

        // Signs: the row's own choice, else the section's.
        tree.Item(1)->GetParametri()->SetFlagLInvert(TriStateBool(true));
        section->GetParametri()->SetFlagSInvert(true);
        tree.Item(3)->GetParametri()->SetFlagLInvert(TriStateBool(false));
        QVERIFY(section->InvertiSegno(tree.Item(1)));
        QVERIFY(section->InvertiSegno(tree.Item(4)));
        QVERIFY(!section->InvertiSegno(tree.Item(3)));

        constexpr int PercentColumn = kiv::col::AccountsReport::ReferenceRow;
        constexpr int SignColumn = 15004;
        section->GetParametri()->SetGruppoPercentuale(TriStateQString());
        tree.root.ScriviRighePercentuale(&tree.table, PercentColumn);
        tree.root.ScriviInversioneSegno(&tree.table, SignColumn);
        const ListaRighe &rows = tree.table.GetRighe();
        QCOMPARE(rows.At(1).GetCampo(PercentColumn), QStringLiteral("3"));
        QCOMPARE(rows.At(3).GetCampo(PercentColumn), QStringLiteral("3"));
        QVERIFY(rows.At(4).GetCampo(PercentColumn).isEmpty());
        QCOMPARE(rows.At(1).GetCampo(SignColumn), QStringLiteral("-1"));
        QCOMPARE(rows.At(4).GetCampo(SignColumn), QStringLiteral("-1"));
        QVERIFY(rows.At(3).GetCampo(SignColumn).isEmpty());
        // The text line is neither account nor group: no sign mark.
        QVERIFY(rows.At(5).GetCampo(SignColumn).isEmpty());
    }

    void includedMarks()
    {
        // B hidden: A (row 1), C (6) and 3000 (7) are marked, B's rows are not.
        Albero tree(Piano());
        tree.Flags(2, QStringLiteral("XS"));
        QVERIFY(tree.Build());
        tree.root.ScriviInclusi(&tree.table, MarkColumn);
        QStringList marks;
        for (int i = 0; i < tree.table.GetRowCount(); ++i)
            marks.append(tree.table.GetRighe().At(i).GetCampo(MarkColumn));
        QCOMPARE(marks, (QStringList{"", "1", "", "", "", "", "1", "1"}));

        // An item standing on row 0 gets its mark.
        Albero first({{"*", "", "", "", "A", ""}, {"", "", "", "1000", "a", "1"}});
        QVERIFY(first.Build());
        first.root.ScriviInclusi(&first.table, MarkColumn);
        QCOMPARE(first.table.GetRighe().At(0).GetCampo(MarkColumn), QStringLiteral("1"));
        QCOMPARE(first.table.GetRighe().At(1).GetCampo(MarkColumn), QStringLiteral("1"));
    }

    void parametersReadAndWritten()
    {
        Albero tree(Piano());
        tree.Flags(3, QStringLiteral("LINVERT"));
        tree.table.RigheInPlace().SetCampo(3, BaseColumn, QStringLiteral("G2"));
        QVERIFY(tree.Build());
        // Base column 0: no base anywhere, also where the builder had put the new page.
        tree.root.LeggiParametri(&tree.table, FlagsColumn, 0);
        QCOMPARE(tree.Item(6)->GetParametri()->GetBase(), nullptr);
        QCOMPARE(tree.Item(3)->GetParametri()->GetBase(), nullptr);
        QCOMPARE(tree.Item(3)->GetParametri()->GetTestoFlags(), QStringLiteral("LINVERT"));
        // With the base column the base comes back.
        tree.root.LeggiParametri(&tree.table, FlagsColumn, BaseColumn);
        QCOMPARE(tree.Item(3)->GetParametri()->GetLivello().value, 2);

        // Written and read back; the description option through the item.
        Albero other(Piano());
        QVERIFY(other.Build());
        other.Item(7)->SetDescrizione(QStringLiteral("Revenue"));
        QCOMPARE(other.Item(7)->GetDescrizione(), QStringLiteral("Revenue"));
        other.root.ScriviParametri(&other.table, FlagsColumn, BaseColumn);
        QCOMPARE(other.table.GetRighe().At(6).GetCampo(BaseColumn), QStringLiteral("PB"));
        QCOMPARE(other.table.GetRighe().At(7).GetCampo(FlagsColumn), QStringLiteral("DES=Revenue"));
        other.root.LeggiParametri(&other.table, FlagsColumn, BaseColumn);
        QVERIFY(other.Item(6)->GetParametri()->GetNuovaPagina().value);
        QCOMPARE(other.Item(7)->GetDescrizione(), QStringLiteral("Revenue"));
        other.Item(7)->SetDescrizione(QString());
        QCOMPARE(other.Item(7)->GetDescrizione(), QStringLiteral("Sales"));
    }

    void oddChartRows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::newRow("blank before *") << QStringLiteral(" *") << 2;
        QTest::newRow("four stars") << QStringLiteral("****") << 2;
        QTest::newRow("#XX") << QStringLiteral("#XX") << 2;
        QTest::newRow("##") << QStringLiteral("##") << 2;
        QTest::newRow("double-entry 04") << QStringLiteral("04") << 2;
        QTest::newRow("***") << QStringLiteral("***") << 1;
    }
    void oddChartRows()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        // "**" B, then the odd row, then an account with garbage flags and a Gr naming a
        // group that does not exist.
        Albero tree({{"*", "", "", "", "A", ""},
                     {"**", "", "", "", "B", ""},
                     {type, "", "", "", "odd", ""},
                     {"", "", "77", "1000", "a", "1", {{FlagsColumn, ";;=;G;XG=x;%=;DES"}}}});
        QVERIFY(tree.Build());
        IReportItem *odd = tree.Item(2);
        QVERIFY(odd);
        QCOMPARE(odd->GetTipoItem(), kind);
        // A section goes under the nearest heading, a third-level heading under B.
        QCOMPARE(odd->GetParent(), tree.Item(1));
        tree.Print();
        QVERIFY(!tree.out.GetChildren().isEmpty());
    }

    void loopingGroups()
    {
        // A in B and B in A, and a group in itself: every walk ends.
        Albero tree({{"*", "", "", "", "H", ""},
                     {"", "", "A", "1000", "a", "1"},
                     {"", "A", "B", "", "ga", "1"},
                     {"", "B", "A", "", "gb", "1"},
                     {"", "S", "S", "", "self", "1", {{FlagsColumn, "ZB0"}}},
                     {"", "", "S", "1100", "b", "1"}});
        QVERIFY(tree.Build());
        auto *section = static_cast<ReportItemSezione *>(tree.root.GetItem(0)->GetItem(0));
        // From 1000: A, B, and A again ends it: B is the top.
        QCOMPARE(section->GetLivello(tree.Item(1)), 3);
        QCOMPARE(section->GetLivello(tree.Item(4)), 1);
        QCOMPARE(section->GetLivello(tree.Item(5)), 2);
        QCOMPARE(section->GetRigaPercentuale(tree.Item(1)), 3);
        QVERIFY(!section->IsFiglioEscluso(tree.Item(1)));
        tree.Item(3)->GetParametri()->SetEscludiFigli(TriStateBool(true));
        QVERIFY(section->IsFiglioEscluso(tree.Item(1)));
        tree.Print();
        QCOMPARE(RigheStampate(&tree.out), (QStringList{"GRUPPO_B", "GRUPPO_S", "CONTO_1100"}));
        tree.root.ScriviRighePercentuale(&tree.table, kiv::col::AccountsReport::ReferenceRow);
        tree.root.ScriviInclusi(&tree.table, MarkColumn);
    }

    void deepChain_data()
    {
        QTest::addColumn<bool>("topFirst");
        QTest::newRow("members first") << false;
        QTest::newRow("top first") << true;
    }
    void deepChain()
    {
        // 100,000 groups, each in the next; an account in the deepest. Rows: 0 heading, then
        // the account, then the groups from the deepest up (or from the top down).
        QFETCH(bool, topFirst);
        constexpr int Depth = 100000;
        QVector<Riga> rows;
        rows.append({"*", "", "", "", "Deep", ""});
        rows.append({"", "", "G1", "1000", "a", "1"});
        for (int k = 1; k <= Depth; ++k) {
            const int n = topFirst ? Depth + 1 - k : k;
            rows.append({"", QStringLiteral("G%1").arg(n),
                         n < Depth ? QStringLiteral("G%1").arg(n + 1) : QString(), "",
                         QStringLiteral("g%1").arg(n), "1"});
        }
        Albero tree(rows);
        QVERIFY(tree.Build());
        auto *section = static_cast<ReportItemSezione *>(tree.root.GetItem(0)->GetItem(0));
        QCOMPARE(section->GetNumeroItems(), Depth + 1);
        // The account is one below the deepest group, which is Depth deep.
        QCOMPARE(section->GetLivello(tree.Item(1)), Depth + 1);
        const int topRow = topFirst ? 2 : Depth + 1;
        QCOMPARE(section->GetRigaPercentuale(tree.Item(1)), topRow);
        tree.Item(topRow)->GetParametri()->SetEscludiFigli(TriStateBool(true));
        QVERIFY(section->IsFiglioEscluso(tree.Item(1)));
        tree.Item(topRow)->GetParametri()->SetEscludiFigli(TriStateBool());
        tree.Print();
        const BaseNode *account = Nodo(&tree.out, QStringLiteral("CONTO_1000"));
        QVERIFY(account);
        QVERIFY(account->GetClasses().contains(QStringLiteral("level%1").arg(Depth + 1)));
        QCOMPARE(section->GetLivello(tree.Item(topRow)), 1);
        QCOMPARE(Nodo(&tree.out, QStringLiteral("GRUPPO_G1"))->GetClasses().value(2),
                 QStringLiteral("level%1").arg(Depth));
        tree.root.ScriviRighePercentuale(&tree.table, kiv::col::AccountsReport::ReferenceRow);
        QCOMPARE(tree.table.GetRighe().At(1).GetCampo(kiv::col::AccountsReport::ReferenceRow),
                 QString::number(topRow));
    }
};

QTEST_GUILESS_MAIN(TestReportSezioni)
#include "tst_reportsezioni.moc"
