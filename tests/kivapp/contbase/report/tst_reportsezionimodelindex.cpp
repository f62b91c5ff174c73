// The sections tree of the balance sheet by groups as its dialog's tree view sees it: the
// builder's sections without row stand aside for their rows, the check boxes hide sections,
// the options column, the greyed rows, and the model's consistency under Qt's own tester
// while every option is changed.
#include "applocaleinfo.h"
#include "cleanchart.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "reportsezionimodelindex.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QColor>
#include <QDomDocument>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace cleanchart;

namespace {

struct Tree
{
    journaltest::JournalFile file;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> options;
    std::unique_ptr<ReportSezioniDoppiaGruppi> report;
    std::unique_ptr<ReportSezioniModelIndex> model;

    explicit Tree(const QList<TipoRiga> &chart)
    {
        Fill(file.Logic(), chart, Moves());
        options = std::make_unique<ReportBilancioPerGruppi_Parametri>(file.Logic(), 15000);
        report = std::make_unique<ReportSezioniDoppiaGruppi>(file.Logic(), options.get(), 15000);
        report->Crea();
        ReportItemBase *root = report->GetRoot();
        model = std::make_unique<ReportSezioniModelIndex>(root->GetParametri(), root, nullptr);
    }
    // The index of the chart row's item, found by walking the model.
    QModelIndex Of(int row, const QModelIndex &parent = QModelIndex()) const
    {
        for (int i = 0; i < model->rowCount(parent); ++i) {
            const QModelIndex index = model->index(i, 0, parent);
            if (model->GetItemDaIndice(index)->GetRiga() == row)
                return index;
            const QModelIndex below = Of(row, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
    QString Text(int row, int column = 0) const
    {
        const QModelIndex index = Of(row);
        return model->data(index.sibling(index.row(), column)).toString();
    }
};

// The rows of every index under parent, depth first: "row:text" with nesting by "/".
QStringList Shape(const ReportSezioniModelIndex &model, const QModelIndex &parent = QModelIndex(),
                  const QString &prefix = QString())
{
    QStringList lines;
    for (int i = 0; i < model.rowCount(parent); ++i) {
        const QModelIndex index = model.index(i, 0, parent);
        const QString line = prefix + QString::number(model.GetItemDaIndice(index)->GetRiga());
        lines << line;
        lines += Shape(model, index, line + QLatin1Char('/'));
    }
    return lines;
}

void WalkNodes(const Report::BaseNode *node,
               const std::function<void(const Report::BaseNode *)> &visit)
{
    visit(node);
    for (const Report::BaseNode *child : node->GetChildren())
        WalkNodes(child, visit);
}

void WalkAll(ReportSezioniModelIndex &model, const QModelIndex &parent,
             const std::function<void(const QModelIndex &)> &visit)
{
    for (int i = 0; i < model.rowCount(parent); ++i) {
        const QModelIndex index = model.index(i, 0, parent);
        visit(index);
        WalkAll(model, index, visit);
    }
}

using Rows = QList<TipoRiga>;

// The clean chart with rows added at its end and Section texts replaced.
Rows Changed(const Rows &added, const QMap<int, QString> &sections = {})
{
    Rows chart = Chart();
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        chart[it.key()].SetCampo(Acc::Section, it.value());
    return chart + added;
}

// N0 in N1 in ... in N(count-1), with one account in N0.
Rows Nested(int count)
{
    Rows chart = Chart();
    chart << AccountRow("1090", "1", "N0");
    for (int i = 0; i < count; ++i)
        chart << GroupRow(QStringLiteral("N%1").arg(i),
                          i + 1 < count ? QStringLiteral("N%1").arg(i + 1) : QString());
    return chart;
}

} // namespace

Q_DECLARE_METATYPE(Rows)

class TestReportSezioniModelIndex : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    // The clean chart: two headings, each with its two sections and their rows.
    void cleanChartShape()
    {
        Tree tree(Chart());
        QCOMPARE(Shape(*tree.model),
                 (QStringList{"0", "0/1", "0/1/2", "0/1/3", "0/1/4", "0/5", "0/5/6", "0/5/7",
                              "0/5/8", "9", "9/10", "9/10/11", "9/10/12", "9/13", "9/13/14",
                              "9/13/15", "9/13/16", "9/13/17"}));
        QCOMPARE(tree.model->columnCount(), 2);
        // Type text, then id and description.
        QCOMPARE(tree.Text(0), QStringLiteral("* Balance sheet"));
        QCOMPARE(tree.Text(1), QStringLiteral("1 Assets"));
        QCOMPARE(tree.Text(2), QStringLiteral("1000 Account 1000"));
        QCOMPARE(tree.Text(8), QStringLiteral("BAL Group BAL"));
        // The difference group is left out of the print by the report itself.
        QCOMPARE(tree.Text(17, 1), QStringLiteral("[exclude row]"));
    }

    // Rows between a heading and its first section go into a section without row, which
    // does not show: the rows stand under the heading, the later section after them.
    void rowsWithoutSection()
    {
        QList<TipoRiga> chart = Chart();
        chart.removeAt(1); // "1": 1000, 1010 and A follow the heading directly
        Tree tree(chart);
        const QStringList shape = Shape(*tree.model);
        QCOMPARE(shape.mid(0, 6), (QStringList{"0", "0/1", "0/2", "0/3", "0/4", "0/4/5"}));
        const QModelIndex liabilities = tree.Of(4);
        QCOMPARE(liabilities.row(), 3);
        QCOMPARE(tree.model->parent(liabilities), tree.Of(0));
        QCOMPARE(tree.model->parent(tree.Of(1)), tree.Of(0));
        QAbstractItemModelTester tester(tree.model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // A second build replaces every item of the tree: after Ricarica the model shows the same
    // shape over the new items only, and a view sees one reset.
    void rebuiltTreeReloads()
    {
        Tree tree(Chart());
        const QStringList before = Shape(*tree.model);
        QSignalSpy reset(tree.model.get(), &QAbstractItemModel::modelReset);
        tree.report->GetSerie()->calcolato = false;
        QVERIFY(tree.report->Crea());
        tree.model->Ricarica();
        QCOMPARE(reset.size(), 1);
        QSet<const IReportItem *> live;
        const std::function<void(const IReportItem *)> collect = [&](const IReportItem *item) {
            live.insert(item);
            for (int i = 0; i < item->GetNumeroItems(); ++i)
                collect(item->GetItem(i));
        };
        collect(tree.report->GetRoot());
        int seen = 0;
        WalkAll(*tree.model, QModelIndex(), [&](const QModelIndex &index) {
            QVERIFY(live.contains(tree.model->GetItemDaIndice(index)));
            ++seen;
        });
        QCOMPARE(seen, before.size());
        QCOMPARE(Shape(*tree.model), before);
        QAbstractItemModelTester tester(tree.model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Unchecking a section hides it by its own flags and greys its rows; checking it again
    // takes the flag away, or writes the opposite one where the base hides the section.
    void checkBoxHidesSection()
    {
        Tree tree(Chart());
        const QModelIndex assets = tree.Of(1);
        QCOMPARE(tree.model->data(assets, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(tree.model->flags(assets) & Qt::ItemIsUserCheckable);
        QSignalSpy changed(tree.model.get(), &QAbstractItemModel::dataChanged);
        QVERIFY(tree.model->setData(assets, Qt::Unchecked, Qt::CheckStateRole));
        ParametriReport *own = tree.model->GetItemDaIndice(assets)->GetParametri();
        QVERIFY(own->GetFlags().GetBooleanFlag("XS"));
        QCOMPARE(tree.model->data(assets, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        const QModelIndex account = tree.Of(2);
        QCOMPARE(tree.model->data(account, Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::lightGray));
        QCOMPARE(tree.model->data(tree.Of(6), Qt::ForegroundRole), QVariant());
        // The section itself, then its three rows.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), assets);
        QCOMPARE(changed.at(1).at(0).toModelIndex(), tree.model->index(0, 0, assets));
        QCOMPARE(changed.at(1).at(1).toModelIndex(), tree.model->index(2, 0, assets));

        QVERIFY(tree.model->setData(assets, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!own->GetFlags().GetBooleanFlag("XS"));
        QVERIFY(!own->GetFlags().GetBooleanFlag("ZS"));
        QCOMPARE(tree.model->data(account, Qt::ForegroundRole), QVariant());

        own->GetParametriBase()->SetEscludiSezione(TriStateBool(true));
        QCOMPARE(tree.model->data(assets, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(tree.model->setData(assets, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(own->GetFlags().GetBooleanFlag("ZS"));
        QCOMPARE(tree.model->data(assets, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Column 1 accepts and does nothing; other roles are refused.
        QVERIFY(tree.model->setData(assets.sibling(assets.row(), 1), Qt::Unchecked,
                                    Qt::CheckStateRole));
        QCOMPARE(tree.model->data(assets, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!tree.model->setData(assets, QStringLiteral("x"), Qt::EditRole));
    }

    void optionsText_data()
    {
        QTest::addColumn<bool>("hideRow");
        QTest::addColumn<bool>("hideChildren");
        QTest::addColumn<bool>("newPage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << false << false << false << "";
        QTest::newRow("children") << false << true << false << "[exclude childs]";
        QTest::newRow("row wins") << true << true << false << "[exclude row]";
        QTest::newRow("row, new page") << true << false << true << "[exclude row] [new page]";
        QTest::newRow("new page") << false << false << true << "[new page]";
    }
    void optionsText()
    {
        QFETCH(bool, hideRow);
        QFETCH(bool, hideChildren);
        QFETCH(bool, newPage);
        QFETCH(QString, expected);
        Tree tree(Chart());
        const QModelIndex group = tree.Of(4);
        tree.model->SetRigaInclusa(group, !hideRow);
        tree.model->SetNascondiFigli(group, hideChildren);
        tree.model->SetNuovaPagina(group, newPage);
        QCOMPARE(tree.Text(4, 1), expected);
        QCOMPARE(tree.model->GetNascondiFigli(group), hideChildren);
        QCOMPARE(tree.model->GetNuovaPagina(group), newPage);
    }

    // Headings, sections and groups bold; only headings and sections have a check box.
    void fontsAndCheckBoxes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("heading") << 0 << true << true;
        QTest::newRow("section") << 5 << true << true;
        QTest::newRow("group") << 7 << true << false;
        QTest::newRow("account") << 6 << false << false;
    }
    void fontsAndCheckBoxes()
    {
        QFETCH(int, row);
        QFETCH(bool, bold);
        QFETCH(bool, checkable);
        Tree tree(Chart());
        const QModelIndex index = tree.Of(row);
        const QVariant font = tree.model->data(index, Qt::FontRole);
        QCOMPARE(font.isValid(), bold);
        if (bold)
            QCOMPARE(font.value<QFont>().weight(), 75);
        QCOMPARE(bool(tree.model->flags(index) & Qt::ItemIsUserCheckable), checkable);
        QCOMPARE(tree.model->data(index, Qt::CheckStateRole).isValid(), checkable);
        QCOMPARE(tree.model->data(index.sibling(index.row(), 1), Qt::CheckStateRole), QVariant());
    }

    void ownOperations()
    {
        Tree tree(Chart());
        const QModelIndex group = tree.Of(4);
        tree.model->SetLivelloEscluso(group, 2);
        QCOMPARE(tree.model->GetLivelloEscluso(group), 2);
        tree.model->SetLivelloEscluso(group, 0);
        QCOMPARE(tree.model->GetLivelloEscluso(group), 0);
        QVERIFY(!tree.model->GetTestoFlags(group).contains(QLatin1String("XG")));

        tree.model->SetGruppoPercentuale(group, QStringLiteral("BAL"));
        QCOMPARE(tree.model->GetGruppoPercentuale(group), QStringLiteral("BAL"));
        tree.model->SetGruppoPercentuale(group, QString());
        QCOMPARE(tree.model->GetGruppoPercentuale(group), QString());

        // A, L, E and I total into a profit group: level 1 from the report itself.
        QVERIFY(tree.model->GetGruppoTotale(group));
        QVERIFY(!tree.model->GetGruppoTotale(tree.Of(2)));
        tree.model->SetGruppoTotale(tree.Of(2), true);
        QVERIFY(tree.model->GetGruppoTotale(tree.Of(2)));

        tree.model->SetComeConto(group, true);
        QVERIFY(tree.model->GetComeConto(group));
        tree.model->SetDescrizione(group, QStringLiteral("Current assets"));
        QCOMPARE(tree.model->GetDescrizione(group), QStringLiteral("Current assets"));

        // New flags replace the own ones, base included.
        tree.model->SetTestoFlags(tree.Of(17), QStringLiteral("PB"));
        QVERIFY(tree.model->GetNuovaPagina(tree.Of(17)));
        QCOMPARE(tree.Text(17, 1), QStringLiteral("[new page]"));

        // Invalid indexes answer nothing and change nothing.
        QCOMPARE(tree.model->GetItemDaIndice(QModelIndex()), nullptr);
        QVERIFY(!tree.model->IsVisibile(QModelIndex()));
        tree.model->SetNuovaPagina(QModelIndex(), true);
        QCOMPARE(tree.model->flags(QModelIndex()), Qt::NoItemFlags);
        QCOMPARE(tree.model->index(99, 0), QModelIndex());
        QCOMPARE(tree.model->index(0, 2), QModelIndex());
    }

    // A change of the root's parameters refreshes every line.
    void rootChangeRefreshesAll()
    {
        Tree tree(Chart());
        QSignalSpy changed(tree.model.get(), &QAbstractItemModel::dataChanged);
        tree.report->GetRoot()->GetParametri()->SetEscludiVuote(TriStateBool(true));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toModelIndex(), tree.model->index(0, 0));
        QCOMPARE(changed.last().at(1).toModelIndex(), tree.model->index(1, 1));
    }

    // Qt's tester finds nothing while every setter is called on every line.
    void testerWhileEverySetterRuns()
    {
        Tree tree(Chart());
        QAbstractItemModelTester tester(tree.model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        ReportSezioniModelIndex &model = *tree.model;
        WalkAll(model, QModelIndex(), [&model](const QModelIndex &index) {
            model.setData(index, Qt::Unchecked, Qt::CheckStateRole);
            model.SetRigaInclusa(index, false);
            model.SetDescrizione(index, QStringLiteral("x"));
            model.SetNascondiFigli(index, true);
            model.SetNascondiSezione(index, true);
            model.SetNuovaPagina(index, true);
            model.SetGruppoPercentuale(index, QStringLiteral("BAL"));
            model.SetLivelloEscluso(index, 1);
            model.SetGruppoTotale(index, true);
            model.SetComeConto(index, true);
            model.SetTestoFlags(index, QStringLiteral("XL"));
            model.SetLivelloEscluso(index, 0);
            model.setData(index, Qt::Checked, Qt::CheckStateRole);
        });
        QCOMPARE(Shape(model).size(), 18);
    }

    // Faulty charts and options: the report says what is wrong or prints plainly, never
    // crashes, and the model over whatever tree came out stays consistent.
    void badCharts_data()
    {
        QTest::addColumn<Rows>("chart");
        QTest::addColumn<QString>("reportFlags");
        QTest::addColumn<QString>("customRows");
        QTest::addColumn<bool>("errors");
        QTest::addColumn<QString>("message"); // one finding that must be listed, "key@row id"
        QTest::newRow("group in itself")
            << Changed({GroupRow("X", "X")}) << QString() << QString() << true << QString();
        QTest::newRow("loop of three")
            << Changed({GroupRow("X", "Y"), GroupRow("Y", "Z"), GroupRow("Z", "X")}) << QString()
            << QString() << true << QString();
        // A again, appended as row 18 (ContaMsg 38).
        QTest::newRow("group twice") << Changed({GroupRow("A", "BAL")}) << QString() << QString()
                                     << true << QStringLiteral("errGruppoDoppio@18 A");
        QTest::newRow("Gr naming no row") << Changed({AccountRow("1020", "1", "NOWHERE")})
                                          << QString() << QString() << true << QString();
        QTest::newRow("account of colons") << Changed({AccountRow(":", "1", "A")}) << QString()
                                           << QString() << false << QString();
        QTest::newRow("sections 5, '1 ', x")
            << Changed({}, {{1, "5"}, {5, "1 "}, {10, "x"}}) << QString() << QString() << false
            << QString();
        QTest::newRow("empty chart") << Rows() << QString() << QString() << true << QString();
        QTest::newRow("garbage report flags")
            << Chart() << QStringLiteral(";;XG=abc;%;DES;G;=;XS=1=2;PB") << QString() << false
            << QString();
        // Options stored for rows that are not there (a vanished account, a row of another
        // table): no row of the report table gets a value in the options column.
        QTest::newRow("no options column values")
            << Chart() << QString()
            << QStringLiteral("<customRiga><opzioni>XL</opzioni><parametro1>9999</parametro1>"
                              "<parametro2/><sezione/><descrizione/></customRiga>"
                              "<customRiga><tabId>99999</tabId><opzioni>XL</opzioni>"
                              "<parametro1>3000</parametro1><parametro2/><sezione/>"
                              "<descrizione/></customRiga>")
            << false << QString();
        QTest::newRow("100,000 nested groups")
            << Nested(100000) << QString() << QString() << false << QString();
    }
    void badCharts()
    {
        QFETCH(Rows, chart);
        QFETCH(QString, reportFlags);
        QFETCH(QString, customRows);
        QFETCH(bool, errors);
        QFETCH(QString, message);
        journaltest::JournalFile file;
        if (chart.size() < 1000) {
            Fill(file.Logic(), chart, Moves());
        } else {
            // The book's own full recheck grows with the square of the groups' depth (minutes
            // at this one); the report computes its totals itself, so the chart goes in as it
            // is.
            ListaRighe list;
            list.SetTipo(ListaRighe::TIPO_RIGHE);
            for (const TipoRiga &row : chart)
                list.AppendRiga(row, true);
            file.Logic()->GetTabConti()->SetRighe(list);
            file.Logic()->RebuildAccountIndexes(true);
            file.Logic()->GetTabMovimenti()->SetRighe(ListaRighe());
        }
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        options.SetTestoFlagsReport(reportFlags);
        if (!customRows.isEmpty()) {
            QDomDocument xml;
            QVERIFY(xml.setContent(QStringLiteral("<customRigaList>") + customRows +
                                   QStringLiteral("</customRigaList>")));
            options.customRigaList = xml;
        }
        ReportSezioniDoppiaGruppi report(file.Logic(), &options, 15000);
        QVERIFY(report.Crea());
        if (errors) {
            QVERIFY(report.Errori());
            QVERIFY(!report.GetErrori().isEmpty());
        }
        if (!message.isEmpty()) {
            QStringList found;
            for (const MsgMgrMessage &m : report.GetErrori()) {
                QCOMPARE(m.table, static_cast<KivDataUnit *>(file.Logic()->GetTabConti()));
                found << QStringLiteral("%1@%2 %3")
                             .arg(m.msgId.section(QStringLiteral("::"), -1))
                             .arg(m.row)
                             .arg(m.extraText);
            }
            QVERIFY2(found.contains(message), qPrintable(found.join('\n')));
        }
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(report.CreaStampa(&doc, &sheet));
        if (!customRows.isEmpty()) {
            // Nothing was applied: the clean chart's report, 3000 printed, no finding.
            QVERIFY(!report.Errori());
            bool printed = false;
            WalkNodes(&doc, [&printed](const Report::BaseNode *node) {
                printed = printed || node->GetAttribute(QStringLiteral("data-test-section")) ==
                                         QLatin1String("CONTO_3000");
            });
            QVERIFY(printed);
        }
        ReportItemBase *root = report.GetRoot();
        ReportSezioniModelIndex model(root->GetParametri(), root, nullptr);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        int lines = 0;
        WalkAll(model, QModelIndex(), [&model, &lines](const QModelIndex &index) {
            ++lines;
            QVERIFY(model.GetItemDaIndice(index));
            model.data(index.sibling(index.row(), 1));
        });
        QVERIFY(lines > 0 || chart.isEmpty());
    }

    // The dialog's tree view: two columns with their headings.
    void treeView()
    {
        Tree tree(Chart());
        QTreeView view;
        view.setModel(tree.model.get());
        view.expandAll();
        view.show();
        QCOMPARE(view.model()->columnCount(), 2);
        QCOMPARE(view.header()->count(), 2);
        QCOMPARE(tree.model->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Description"));
        QCOMPARE(tree.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Options"));
        QCOMPARE(tree.model->headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
        QVERIFY(view.visualRect(tree.Of(17)).isValid());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestReportSezioniModelIndex>(argc, argv);
}

#include "tst_reportsezionimodelindex.moc"
