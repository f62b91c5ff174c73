// The series of the reports by groups: their computation into the report tables, the cells
// and headings their data providers write, and a whole report by quarters written as XHTML.

#include "appglobals.h"
#include "applocaleinfo.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contamsg.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportdatiserie.h"
#include "reportexportertool.h"
#include "reportitembase.h"
#include "reportsezioni.h"
#include "sectionnode.h"
#include "strutabella.h"
#include "struvista.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tipodefcampo.h"
#include "virtualnode.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace journaltest;
namespace Acc = kiv::col::Accounts;
using Report::BaseNode;
using Report::TableCellNode;
using Report::TableRowNode;

namespace {

// Starts from the fixture's default parameters and changes just the decimals of the amounts, so a
// test that fails with 3 decimals cannot owe it to another setting.
ParametriNuovoFile ParamsWithDecimals(int decimals)
{
    ParametriNuovoFile params = Params();
    params.decimaliImporti = decimals;
    return params;
}

// Builds a row from pairs of column number and text, so that the tables below read as data. A
// column left out of the list is not set at all; tests that expect an empty cell, such as the
// group without a percentage, rely on that.
TipoRiga Riga(std::initializer_list<std::pair<int, QString>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, cell.second);
    return row;
}

QStringList Classes(const BaseNode *node)
{
    return node ? node->GetClasses() : QStringList{QStringLiteral("<none>")};
}

// The chart of the end-to-end book: three headings, each with a group of accounts; 1090 and
// 2900 never move, 1020 only through an undated-free transaction.
void FillBook(ContDoppia *logic)
{
    // Accounts point to their group through Gr: 1000 has Gr 10, and the row with Group 10 carries
    // the total and points on to BS. The openings of 500.00 and -500.00 cancel out. Each "*" row
    // opens a heading that runs to the next one, which is how the whole report gets three headings
    // with one section under each. Changing the number of accounts in a group changes the row
    // counts checked in wholeReportAsXhtml.
    const QList<TipoRiga> accounts = {
        Riga({{Acc::Section, "*"}, {Acc::Description, "Assets"}}),
        Riga({{Acc::Account, "1000"},
              {Acc::Description, "Cash"},
              {Acc::BClass, "1"},
              {Acc::Gr, "10"},
              {Acc::Opening, "500.00"}}),
        Riga({{Acc::Account, "1020"},
              {Acc::Description, "Bank"},
              {Acc::BClass, "1"},
              {Acc::Gr, "10"}}),
        Riga({{Acc::Account, "1090"},
              {Acc::Description, "Unused"},
              {Acc::BClass, "1"},
              {Acc::Gr, "10"}}),
        Riga({{Acc::Group, "10"}, {Acc::Description, "Liquidity"}, {Acc::Gr, "BS"}}),
        Riga({{Acc::Section, "*"}, {Acc::Description, "Liabilities"}}),
        Riga({{Acc::Account, "2000"},
              {Acc::Description, "Equity"},
              {Acc::BClass, "2"},
              {Acc::Gr, "20"},
              {Acc::Opening, "-500.00"}}),
        Riga({{Acc::Account, "2100"},
              {Acc::Description, "Loan"},
              {Acc::BClass, "2"},
              {Acc::Gr, "20"}}),
        Riga({{Acc::Account, "2900"},
              {Acc::Description, "Unused too"},
              {Acc::BClass, "2"},
              {Acc::Gr, "20"}}),
        Riga({{Acc::Group, "20"}, {Acc::Description, "Equity and loans"}, {Acc::Gr, "BS"}}),
        Riga({{Acc::Section, "*"}, {Acc::Description, "Result"}}),
        Riga({{Acc::Account, "3000"},
              {Acc::Description, "Rent"},
              {Acc::BClass, "3"},
              {Acc::Gr, "30"}}),
        Riga({{Acc::Account, "4000"},
              {Acc::Description, "Sales"},
              {Acc::BClass, "4"},
              {Acc::Gr, "30"}}),
        Riga({{Acc::Group, "30"}, {Acc::Description, "Profit"}, {Acc::Gr, "PL"}}),
    };
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : accounts)
        list.AppendRiga(row, true);
    // The rows replace the chart in one go, so the account indexes are rebuilt straight after; the
    // transactions are filled in later and name these accounts.
    logic->GetTabConti()->SetRighe(list);
    logic->RebuildAccountIndexes(true);
}

// A chart with two segments of level 1, North (:A) and South (:B), each moved once.
void FillSegmentBook(ContDoppia *logic)
{
    // The segments are rows of the same chart whose account starts with a colon. They stand last
    // and have no class and no opening; the openings of 1000 and 2000 cancel out at 100.00 and
    // -100.00.
    ListaRighe chart;
    chart.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row :
         {Riga({{Acc::Section, "*"}, {Acc::Description, "Assets"}}),
          Riga({{Acc::Account, "1000"},
                {Acc::Description, "Cash"},
                {Acc::BClass, "1"},
                {Acc::Opening, "100.00"}}),
          Riga({{Acc::Account, "4000"}, {Acc::Description, "Sales"}, {Acc::BClass, "4"}}),
          Riga({{Acc::Account, "2000"},
                {Acc::Description, "Equity"},
                {Acc::BClass, "2"},
                {Acc::Opening, "-100.00"}}),
          Riga({{Acc::Account, ":A"}, {Acc::Description, "North"}}),
          Riga({{Acc::Account, ":B"}, {Acc::Description, "South"}})})
        chart.AppendRiga(row, true);
    logic->GetTabConti()->SetRighe(chart);
    logic->RebuildAccountIndexes(true);
    // The transactions below write the segment after a colon, as in 1000:A, so the option that
    // concerns the minus sign as separator is turned off before they are checked.
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    ListaRighe moves;
    moves.SetTipo(ListaRighe::TIPO_RIGHE);
    // Both transactions use account 1000 and differ in segment and amount, 30.00 for North and
    // 70.00 for South, so the two segment series cannot be mistaken for one another. Sales carries
    // no segment.
    moves.AppendRiga(Transaction("20240210", "1000:A", "4000", "30.00"), true);
    moves.AppendRiga(Transaction("20240310", "1000:B", "4000", "70.00"), true);
    logic->GetTabMovimenti()->SetRighe(moves);
    logic->RecheckAll();
}

// Needs a chart that already holds the accounts named here, so the tests call FillBook first.
// Replaces the transactions of the book and then rechecks it.
void FillTransactions(ContDoppia *logic, bool undated)
{
    // One transaction falls in each of the first three quarters of 2024 and none in the last,
    // which still has to get its series. Account 2000 is not touched and keeps just its opening;
    // 1020 and 2100 move once, in September, by 300.00.
    QList<TipoRiga> rows = {Transaction("20240110", "1000", "4000", "500.00"),
                            Transaction("20240510", "3000", "1000", "300.00"),
                            Transaction("20240910", "1020", "2100", "300.00")};
    // The row without a date is optional because it makes the calculation report warnings. Tests
    // that expect ConMovimentiSenzaData to be false must pass false here.
    if (undated)
        rows << Transaction("", "1000", "4000", "10.00");
    ListaRighe moves;
    moves.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        moves.AppendRiga(row, true);
    logic->GetTabMovimenti()->SetRighe(moves);
    logic->RecheckAll();
}

// Options by quarters: 3 months, at most 12 periods, with the total.
void PerTrimestri(ReportBilancioPerGruppi_Parametri &options)
{
    // The tests use three values of this field: 0 for the whole period, 1 for periods and 2 for
    // segments. Some of them call this function and then overwrite the field, so it has to be
    // called before such a change.
    options.paramContiPeriodo.tipoSuddivisione = 1;
    // A year of 12 months cut by 3 gives 4 periods, well under the limit of 12, and the total adds
    // a fifth series. That is the 5 counted in seriesByQuarters and in the quarters row of
    // overallRangeOnlyWhenSeriesAdded.
    options.paramContiPeriodo.contiPeriodiNrMesi = 3;
    options.paramContiPeriodo.maxNrPeriodi = 12;
    options.paramContiPeriodo.colonnaTotalePeriodi = true;
    options.paramContiPeriodo.periodiAnnoCompleto = true;
}

// Describes a report column by hand, without running the calculation. Columns that belong to no
// series pass -1 as serie, and those that read no stored column also pass -1 as ncd. The
// lower-case id becomes the column's class, so ACTUAL is found again as "actual" in the class
// lists the tests compare.
ColonnaReport Colonna(const QString &id, const QString &kind, int serie, int ncd,
                      bool visible = true)
{
    ColonnaReport column;
    column.idColonna = id;
    column.gr2Colonna = kind;
    column.idSerie = serie;
    column.ncd = ncd;
    column.visibile = visible;
    column.listaClassi = QStringList{id.toLower()};
    return column;
}

// A small report table of the document for the row tests: 0 account 1000 in CHF with an
// amount of -1234.56 and a row percentage -12.345; 1 a text line; 2 group 10; 3 account 2000
// in EUR with 50.00; 4 an empty row.
constexpr int AmountColumn = 16003;
// These two numbers tie the stored cells to the columns: the rows of RowTable store their texts
// under them, and the columns ACTUAL and ACTUAL_ROWPERCENTAGE name them as their ncd. A change on
// one side alone would leave the cells without their amounts.
constexpr int PercentColumn = 16006;

// A ready data provider over a handmade table, for tests that want to look at single rows without
// calculating a report. The provider is given the addresses of the logic, the table, the style and
// the series options, so the order of the members matters: they are destroyed in reverse, the
// provider first and the file last.
struct RowTable
{
    JournalFile file;
    std::unique_ptr<KDTabDati> table;
    DatiStileReport style;
    CreaListaSerie_Parametri series;
    std::unique_ptr<ReportDatiSerie> dati;

    RowTable()
    {
        // CHF as basic currency makes row 0 a row in the basic currency and row 3, in EUR, one in
        // a foreign currency. The currency checks of rowsAndSpans depend on this difference.
        file.Logic()->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        table = std::make_unique<KDTabDati>(file.document, kiv::tab::AccountsReport);
        ListaRighe rows;
        rows.AppendRiga(Riga({{Acc::Account, "1000"},
                              {Acc::Description, "Cash"},
                              {Acc::Currency, "CHF"},
                              {AmountColumn, "-1234.56"},
                              {PercentColumn, "-12.345"}}),
                        true);
        rows.AppendRiga(Riga({{Acc::Description, "Notes"}}), true);
        rows.AppendRiga(
            Riga({{Acc::Group, "10"}, {Acc::Description, "Total"}, {AmountColumn, "10.00"}}), true);
        rows.AppendRiga(Riga({{Acc::Account, "2000"},
                              {Acc::Description, "Loan"},
                              {Acc::Currency, "EUR"},
                              {AmountColumn, "50.00"}}),
                        true);
        rows.AppendRiga(TipoRiga(), true);
        table->SetRighe(rows);
        // The style and the series options go in by address, so a test may change t.style or
        // t.series after construction and the next node created follows the change. rowsAndSpans
        // and headings both do so.
        dati = std::make_unique<ReportDatiSerie>(file.Logic(), &style, &series);
        dati->SetTabella(table.get());
        // The first three columns take their text from the row's own fields and have neither
        // series nor stored column. BUDGET is hidden: it must not appear among the cells of a row,
        // and the cell lists in rowsAndSpans would show it if it did.
        dati->SetListaColonne({Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL", -1, -1),
                               Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL", -1, -1),
                               Colonna("VIRTUAL_CURRENCY", "COLVIRTUAL", -1, -1),
                               Colonna("ACTUAL", "ACTUAL", 1, AmountColumn),
                               Colonna("ACTUAL_ROWPERCENTAGE", "ACTUAL", 1, PercentColumn),
                               Colonna("BUDGET", "BUDGET", 1, 16013, false)});
    }
};

// Cells of a row as "node key=text" pieces, span added when above 1.
QStringList RowCells(const BaseNode *row)
{
    QStringList cells;
    for (const BaseNode *cell : row->GetChildren()) {
        // The key comes from the attribute data-test-node, so a comparison checks the column of a
        // cell as well as its text. A cell without that attribute shows as "=" followed by its
        // text.
        QString text = cell->GetAttribute(QStringLiteral("data-test-node")) + QLatin1Char('=') +
                       cell->GetText();
        if (cell->GetColSpan() > 1)
            text += QStringLiteral("/%1").arg(cell->GetColSpan());
        cells << text;
    }
    return cells;
}

// An exit code of -1 stands for a program that did not start, did not finish or crashed; a run
// that ended normally has the program's own code.
struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs a program to its end and collects what it wrote. The output is trimmed because a count
// printed with a line end would not compare equal to "6".
Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error output is merged into the normal one, so the message of a failed lint ends up in
    // Run::output, which the test prints as its reason.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    // There is no time limit, so a program that hangs also hangs the test. False comes back when
    // the program could not be started, and the untouched Run then reports -1.
    if (!process.waitForFinished(-1))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll()).trimmed();
    return run;
}

// Collects the descendants of a node depth first, a parent before its children, and leaves out the
// node itself. It appends to the list without clearing it, and the pointers stay owned by the
// tree, so they are valid as long as the tree is. The node must not be null.
void Tutti(const BaseNode *node, QList<const BaseNode *> &list)
{
    for (const BaseNode *child : node->GetChildren()) {
        list.append(child);
        Tutti(child, list);
    }
}

} // namespace

// Qt runs the private slots as tests and calls init and cleanup around each one, and around each
// data row of a test with a _data function. No state of the application is thus carried from one
// case to the next, and each test builds its own book.
class TestReportDatiSerie : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failure here stops init, and Qt then skips the test function, so no test runs without
        // the application's globals.
        QVERIFY(CreateAppGlobals());
        // The expected texts are written for Swiss German: an apostrophe between thousands and a
        // point before the decimals, as in 1'234.56. Without a fixed locale they would depend on
        // the machine.
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    // Undoes init in reverse for the two global objects: the locale information goes before the
    // globals. The empty registration replaces the one made by RegisterContDoppia, so the next
    // init starts without it.
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    // The format "0.00" acts as a pattern and follows the decimals in use, giving 0.000 with 3
    // decimals and 0 without cents. Another text, such as "-.-", is shown as it stands, and an
    // empty one gives an empty cell. With zero amounts turned off the text is empty whatever the
    // format.
    void zeroText_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("cents");
        QTest::addColumn<bool>("showZero");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3 decimals")
            << 3 << true << true << QStringLiteral("0.00") << QStringLiteral("0.000");
        QTest::newRow("no cents") << 3 << false << true << QStringLiteral("0.00")
                                  << QStringLiteral("0");
        QTest::newRow("zero off") << 2 << true << false << QStringLiteral("0.00") << QString();
        QTest::newRow("other text")
            << 2 << true << true << QStringLiteral("-.-") << QStringLiteral("-.-");
        QTest::newRow("empty format") << 2 << true << true << QString() << QString();
    }
    void zeroText()
    {
        QFETCH(int, decimals);
        QFETCH(bool, cents);
        QFETCH(bool, showZero);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        JournalFile file(ParamsWithDecimals(decimals));
        DatiStileReport style;
        style.csFormatoZero = format;
        style.visualizzaCentesimi = cents;
        style.visualizzaImportiZero = showZero;
        ReportDatiSerie dati(file.Logic(), &style, nullptr);
        QCOMPARE(dati.GetTestoImportoZero(), expected);
        TableRowNode row;
        // An empty amount counts as zero. The cell is made and joins the row even when its text is
        // empty, and it keeps the classes amount and zero, so the row does not lose a column when
        // zeros are hidden.
        TableCellNode *cell = dati.CreaCellaImporto(&row, QString());
        QCOMPARE(cell->GetText(), expected);
        QCOMPARE(Classes(cell), (QStringList{"amount", "zero"}));
        QCOMPARE(cell->GetParent(), &row);
        // Without document: no zero text, and no cell in the row.
        ReportDatiSerie bare(nullptr, &style, nullptr);
        QVERIFY(bare.GetTestoImportoZero().isEmpty());
        // The cell made without a document has no parent, so nobody else would delete it; the
        // unique_ptr takes it over. The row passed in must stay as it was.
        std::unique_ptr<TableCellNode> loose(bare.CreaCellaImporto(&row, QStringLiteral("1")));
        QCOMPARE(loose->GetParent(), nullptr);
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("cents");
        QTest::addColumn<bool>("thousands");
        // The negative form is given as a sample of how -100.00 would look: brackets, minus after
        // or minus before. With a form that is none of these the text is empty, yet the cell is
        // still made and keeps its class negative, as the row "unknown form" shows.
        QTest::addColumn<QString>("negativeForm");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("classes");
        // -1234.56 to 0 decimals half up: -1235, grouped 1'235, in brackets.
        QTest::newRow("brackets") << "-1234.56" << false << false << "(100.00)" << false
                                  << "(1'235)" << QStringList{"amount", "negative"};
        QTest::newRow("brackets red") << "-1234.56" << false << false << "(100.00)" << true
                                      << "(1'235)" << QStringList{"amount", "negative", "red"};
        QTest::newRow("minus after") << "-1234.56" << true << false << "100.00-" << false
                                     << "1'234.56-" << QStringList{"amount", "negative"};
        QTest::newRow("minus before") << "-5.00" << true << false << "-100.00" << false << "-5.00"
                                      << QStringList{"amount", "negative"};
        QTest::newRow("unknown form")
            << "-5.00" << true << false << "x" << false << "" << QStringList{"amount", "negative"};
        // 1500.00 / 1000 = 1.50, shown without decimals half up: 2, cents or not.
        QTest::newRow("thousands")
            << "1500.00" << true << true << "-100.00" << false << "2" << QStringList{"amount"};
        // The decimals are taken as stored: 1234567.5 is grouped to 1'234'567.5 and not filled up
        // to two decimals.
        QTest::newRow("cents") << "1234567.5" << true << false << "-100.00" << false
                               << "1'234'567.5" << QStringList{"amount"};
        // 2.5 lies exactly between two whole numbers and gives 3, which shows half up at work;
        // rounding to the even neighbour would give 2.
        QTest::newRow("no cents") << "2.5" << false << false << "-100.00" << false << "3"
                                  << QStringList{"amount"};
    }
    void amounts()
    {
        QFETCH(QString, amount);
        QFETCH(bool, cents);
        QFETCH(bool, thousands);
        QFETCH(QString, negativeForm);
        QFETCH(bool, red);
        QFETCH(QString, text);
        QFETCH(QStringList, classes);
        ParametriNuovoFile params = Params();
        // The rounding of the book is set explicitly because the rows without cents and the one in
        // thousands expect half up. It has to be in the parameters before the file is made from
        // them.
        params.arrotondamento = CArrotonda::ARROT_HALF_UP;
        JournalFile file(params);
        DatiStileReport style;
        style.visualizzaCentesimi = cents;
        style.dividiPerMille = thousands;
        style.csFormatoNumeroNegativo = negativeForm;
        style.visualizzaInRossoNegativi = red;
        ReportDatiSerie dati(file.Logic(), &style, nullptr);
        TableRowNode row;
        TableCellNode *cell = dati.CreaCellaImporto(&row, amount);
        QCOMPARE(cell->GetText(), text);
        QCOMPARE(Classes(cell), classes);
        // Exactly one cell per amount: a negative amount goes through a different maker and must
        // not leave a second cell in the row.
        QCOMPARE(row.GetChildren().size(), 1);
        // A text that is not negative gives the negative maker an empty, loose cell.
        std::unique_ptr<TableCellNode> loose(dati.CreaCellaNegativa(&row, QStringLiteral("5")));
        // As with the provider without a document, a cell without parent belongs to the caller.
        // Its empty class list tells it apart from a real negative cell.
        QCOMPARE(loose->GetParent(), nullptr);
        QVERIFY(loose->GetClasses().isEmpty());
    }

    // Percentages are shown with one decimal whatever the amounts use, so -12.345 becomes -12.3%
    // and 12.25 becomes 12.3%.
    void percentages_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("zeroFormat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("negative") << "-12.345"
                                  << "0.00"
                                  << "-12.3%" << QStringList{"percentage", "negative"};
        QTest::newRow("half up") << "12.25"
                                 << "0.00"
                                 << "12.3%" << QStringList{"percentage"};
        // 0.04 rounds to 0.0% and looks like the empty value below, but it does not get the class
        // zero. That class depends on the stored text being empty, not on the number shown.
        QTest::newRow("zero value") << "0.04"
                                    << "0.00"
                                    << "0.0%" << QStringList{"percentage"};
        QTest::newRow("empty") << ""
                               << "0.00"
                               << "0.0%" << QStringList{"percentage", "zero"};
        // For an empty value the format "0.00" is turned into 0.0%, while another text stands
        // alone, without a percent sign.
        QTest::newRow("empty other zero") << ""
                                          << "-"
                                          << "-" << QStringList{"percentage", "zero"};
        // A text of asterisks is passed on unchanged, with neither rounding nor percent sign.
        QTest::newRow("beyond the limit") << "****"
                                          << "0.00"
                                          << "****" << QStringList{"percentage"};
    }
    void percentages()
    {
        QFETCH(QString, value);
        QFETCH(QString, zeroFormat);
        QFETCH(QString, text);
        QFETCH(QStringList, classes);
        JournalFile file;
        DatiStileReport style;
        style.csFormatoZero = zeroFormat;
        ReportDatiSerie dati(file.Logic(), &style, nullptr);
        TableRowNode row;
        TableCellNode *cell = dati.CreaCellaPercentuale(&row, value);
        QCOMPARE(cell->GetText(), text);
        QCOMPARE(Classes(cell), classes);
    }

    // Follows four kinds of row through CreaNodoRiga and then changes one setting at a time. The
    // changes to the item, the style and the column list stay in place for the checks after them,
    // so the order of the blocks matters.
    void rowsAndSpans()
    {
        RowTable t;
        ReportItemBase root;
        root.SetDati(t.dati.get());
        // Account and description adjacent: a text row has one description cell over both.
        ReportItemRiga account(t.dati.get(), 0, nullptr, &root);
        ReportItemRiga text(t.dati.get(), 1, nullptr, &root);
        ReportItemRiga group(t.dati.get(), 2, nullptr, &root);
        ReportItemRiga loan(t.dati.get(), 3, nullptr, &root);
        Report::SectionNode parent;
        // With a parent the new row becomes part of that tree and is freed with it. The calls
        // further down pass null, and there the caller has to delete the row, which is why they
        // use a unique_ptr or an explicit delete.
        const BaseNode *row = t.dati->CreaNodoRiga(&parent, &account, false, -1);
        QCOMPARE(row->GetParent(), &parent);
        QCOMPARE(Classes(row), QStringList{"account"});
        QCOMPARE(row->GetAttribute(QStringLiteral("data-test-section")),
                 QStringLiteral("CONTO_1000"));
        // -1234.56 with cents: "-1'234.56"; -12.345 % to one decimal: -12.3 %.
        QCOMPARE(RowCells(row), (QStringList{"VIRTUAL_ACCOUNT=1000", "VIRTUAL_DESCRIPTION=Cash",
                                          "VIRTUAL_CURRENCY=", "ACTUAL_1=-1'234.56",
                                          "ACTUAL_ROWPERCENTAGE_1=-12.3%"}));
        // A cell's classes are those of its kind followed by those of its column: accountnr comes
        // from the kind of cell and virtual_account from the column's id.
        QCOMPARE(Classes(row->GetChildren().at(0)), (QStringList{"accountnr", "virtual_account"}));
        QCOMPARE(Classes(row->GetChildren().at(3)), (QStringList{"amount", "negative", "actual"}));
        const BaseNode *line = t.dati->CreaNodoRiga(nullptr, &text, false, -1);
        QCOMPARE(RowCells(line), (QStringList{"VIRTUAL_DESCRIPTION=Notes/2", "VIRTUAL_CURRENCY=",
                                           "ACTUAL_1=", "ACTUAL_ROWPERCENTAGE_1="}));
        // A text row has no amounts, so its amount cell is blank and carries just the column's
        // class. An account or group row with an empty amount would show the zero text and the
        // classes amount and zero instead.
        QCOMPARE(Classes(line->GetChildren().at(2)), QStringList{"actual"});
        delete line;
        // A group row spans too, unless it shows as an account; inverted signs.
        std::unique_ptr<BaseNode> total(t.dati->CreaNodoRiga(nullptr, &group, true, -1));
        // The stored 10.00 turns into -10.00 because the signs are inverted. The group has no
        // percentage stored, so that cell shows the zero text of the untouched style, "-.-".
        QCOMPARE(RowCells(total.get()),
                 (QStringList{"VIRTUAL_DESCRIPTION=Total/2", "VIRTUAL_CURRENCY=", "ACTUAL_1=-10.00",
                              "ACTUAL_ROWPERCENTAGE_1=-.-"}));
        // Shown as an account, the group writes its number 10 in the account column, and the
        // description goes back to a single column.
        group.GetParametri()->SetComeConto(TriStateBool(true));
        std::unique_ptr<BaseNode> asAccount(t.dati->CreaNodoRiga(nullptr, &group, false, -1));
        QCOMPARE(RowCells(asAccount.get()).mid(0, 2),
                 (QStringList{"VIRTUAL_ACCOUNT=10", "VIRTUAL_DESCRIPTION=Total"}));
        // The currency shows only beside the basic one, unless asked.
        std::unique_ptr<BaseNode> eur(t.dati->CreaNodoRiga(nullptr, &loan, false, -1));
        QCOMPARE(RowCells(eur.get()).at(2), QStringLiteral("VIRTUAL_CURRENCY=EUR"));
        // Row 0 is in CHF, the basic currency, and left its currency cell empty in the first
        // check; the same row now shows it. The provider sees the change because it works on this
        // very style object.
        t.style.visualizzaImportiDivisaBase = true;
        std::unique_ptr<BaseNode> chf(t.dati->CreaNodoRiga(nullptr, &account, false, -1));
        QCOMPARE(RowCells(chf.get()).at(2), QStringLiteral("VIRTUAL_CURRENCY=CHF"));
        // The amounts of a row, shown or not; no table: a bare row.
        QVERIFY(t.dati->HasImporti(0));
        QVERIFY(!t.dati->HasImporti(1));
        QVERIFY(!t.dati->HasImporti(4));
        ReportDatiSerie bare(t.file.Logic(), &t.style, &t.series);
        std::unique_ptr<BaseNode> nothing(bare.CreaNodoRiga(nullptr, &account, false, -1));
        QVERIFY(nothing->GetChildren().isEmpty());
        // Columns apart: no span.
        t.dati->SetListaColonne({Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL", -1, -1),
                                 Colonna("ACTUAL", "ACTUAL", 1, AmountColumn),
                                 Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL", -1, -1)});
        QCOMPARE(t.dati->GetSpanDescrizione(&text), 1);
    }

    void textColumns()
    {
        RowTable t;
        // Stored columns: a text, an amount and a number; column 1123 has no definition.
        StruVista added;
        added.InsertColumn(
            TipoDefCampo(QStringLiteral("Note"), 1040, TipoDatoCampo(TipoDatoCampo::Text), 10));
        added.InsertColumn(
            TipoDefCampo(QStringLiteral("Budget"), 1035, TipoDatoCampo(TipoDatoCampo::Amount), 10));
        added.InsertColumn(
            TipoDefCampo(QStringLiteral("Count"), 1041, TipoDatoCampo(TipoDatoCampo::Number), 10));
        // The structure is taken out as a copy, extended and put back; extending the copy alone
        // would leave the table without the new columns.
        StruTabella structure = t.table->GetStruttura();
        structure.AppendColumnsAll(added);
        t.table->SetStruttura(structure);
        t.table->RigheInPlace().SetCampo(0, 1040, QStringLiteral("see note"));
        t.table->RigheInPlace().SetCampo(0, 1035, QStringLiteral("-20.00"));
        t.table->RigheInPlace().SetCampo(0, 1041, QStringLiteral("7"));
        // The text is stored although no column 1123 is defined, so the test can tell a missing
        // definition from a missing value: the cell must come out empty and not show "lost".
        t.table->RigheInPlace().SetCampo(0, 1123, QStringLiteral("lost"));
        t.dati->SetListaColonne({Colonna("VIRTUAL_ACCOUNTGROUP", "COLVIRTUAL", -1, -1),
                                 Colonna("TEXT_COLUMN::Note", "COLTEXT", -1, 1040),
                                 Colonna("TEXT_COLUMN::Budget", "COLTEXT", -1, 1035),
                                 Colonna("TEXT_COLUMN::Count", "COLTEXT", -1, 1041),
                                 Colonna("TEXT_COLUMN::Notes", "COLTEXT", -1, 1123)});
        ReportItemRiga account(t.dati.get(), 0, nullptr, nullptr);
        ReportItemRiga group(t.dati.get(), 2, nullptr, nullptr);
        // Inverted signs turn the stored amount, never the number; a column without definition
        // still has its heading, so it keeps an empty cell and nothing moves under it.
        std::unique_ptr<BaseNode> row(t.dati->CreaNodoRiga(nullptr, &account, true, -1));
        // -20.00 in the amount column turns to 20.00, while 7 in the number column stays 7: the
        // type in the column's definition decides, not the look of the text. The last cell has
        // neither key nor text, hence "=".
        QCOMPARE(RowCells(row.get()),
                 (QStringList{"VIRTUAL_ACCOUNTGROUP=1000", "TEXT_COLUMN::Note=see note",
                              "TEXT_COLUMN::Budget=20.00", "TEXT_COLUMN::Count=7", "="}));
        QCOMPARE(Classes(row->GetChildren().at(1)),
                 (QStringList{"description", "text_column::note"}));
        // A number shares the class amount with real amounts, though its sign is not turned; a
        // text column gets description instead.
        QCOMPARE(Classes(row->GetChildren().at(3)), (QStringList{"amount", "text_column::count"}));
        std::unique_ptr<BaseNode> total(t.dati->CreaNodoRiga(nullptr, &group, false, -1));
        QCOMPARE(RowCells(total.get()).first(), QStringLiteral("VIRTUAL_ACCOUNTGROUP=10"));
    }

    // Goes through the steps a report with segments needs: calculate the series, build the items
    // from the calculated table, change the text of a segment, carry the texts over to the
    // columns, and then write the headings from those columns.
    void segmentHeadings()
    {
        JournalFile file;
        FillSegmentBook(file.Logic());

        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        options.paramContiPeriodo.tipoSuddivisione = 2;
        options.paramContiPeriodo.nrLivelloSegmento = 1;
        options.paramContiPeriodo.contiPeriodiNrMesi = 3;
        options.paramContiPeriodo.maxNrPeriodi = 12;
        options.paramContiPeriodo.colonnaTotaleSegmenti = true;
        options.paramContiPeriodo.intestazioneSegmenti = 2;
        ReportCalcolaSerie calc(file.Logic(), &options);
        QVERIFY(calc.Calcola());
        KDTabDati *table = calc.GetTabellaConti();
        // This plain provider serves just to let the builder create the items; the headings are
        // written further down by the provider for series.
        ReportDatiBase headings;
        headings.SetTabella(table);
        ReportItemBase root;
        root.SetDati(&headings);
        ReportSezioni builder(Acc::Section, 15000);
        QVERIFY(builder.CreaItems(table, &root));
        // The row of the segment is searched in the calculated table and not assumed, since the
        // calculation makes its own table. The index stays -1 if the segment is missing, and the
        // check below then stops the test before it is used.
        int north = -1;
        for (int i = 0; i < table->GetRowCount(); ++i) {
            if (table->GetRighe().At(i).GetCampo(Acc::Account) == QLatin1String(":A"))
                north = i;
        }
        QVERIFY(north >= 0);
        // Stands for a user who rewrites the segment's text in the report. The chart keeps North,
        // so the two texts can be told apart afterwards.
        root.TrovaItem(north)->SetDescrizione(QStringLiteral("North region"));
        // Has to come after the change of the description and before the columns are read, because
        // it copies the items' texts into the columns held by the calculation.
        calc.ImpostaIntestazioniSegmenti(&root, table);
        // Per segment series: its description from the segment list, and the report's own
        // text of the segment's row where the user gave one.
        QMap<QString, QPair<QString, QString>> bySegment;
        for (const ColonnaReport &column : calc.GetColonneBilancio()) {
            // Columns of a series without a single segment, such as the total, are left out.
            // Taking just ACTUAL gives one entry per segment.
            if (!column.segmentoSerie.isEmpty() && column.idColonna == QLatin1String("ACTUAL"))
                bySegment.insert(column.segmentoSerie,
                                 {column.descrizioneSegmento, column.descrizioneSegmentoReport});
        }
        QCOMPARE(bySegment.value(QStringLiteral("A")),
                 (QPair<QString, QString>{"North", "North region"}));
        // South was not rewritten, so the report's text falls back on the description in the
        // segment list.
        QCOMPARE(bySegment.value(QStringLiteral("B")), (QPair<QString, QString>{"South", "South"}));

        // The headings show the report's text of the segment (intestazioneSegmenti 2).
        ReportDatiSerie dati(file.Logic(), &options.parametriStile, &options.paramContiPeriodo);
        dati.SetTabella(table);
        dati.SetListaColonne(calc.GetColonneBilancio());
        // No section item is given, so there is no section heading to write; the column headings
        // are made all the same, and they are what the test reads.
        std::unique_ptr<BaseNode> node(dati.CreaNodoSezione(nullptr, nullptr, 0));
        QStringList texts;
        QList<const BaseNode *> all;
        Tutti(dynamic_cast<Report::TableNode *>(node.get())->GetHeader(), all);
        for (const BaseNode *n : all)
            texts << n->GetText();
        QVERIFY2(texts.contains(QStringLiteral("North region")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("South")));
    }

    // The provider for notes reads the same table and columns as the one for series but does not
    // format. The call asks for inverted signs and -1234.56 still comes out as stored, without an
    // apostrophe. The description comes from the item, so "Own text" wins over the stored "Cash".
    void notesRows()
    {
        RowTable t;
        ReportDatiSerieNote notes(t.file.Logic(), &t.style, &t.series);
        notes.SetTabella(t.table.get());
        notes.SetListaColonne({Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL", -1, -1),
                               Colonna("ACTUAL", "ACTUAL", 1, AmountColumn)});
        ReportItemRiga account(&notes, 0, nullptr, nullptr);
        account.SetDescrizione(QStringLiteral("Own text"));
        std::unique_ptr<BaseNode> row(notes.CreaNodoRiga(nullptr, &account, true, -1));
        // Stored texts unchanged: no grouping, no sign inversion.
        QCOMPARE(RowCells(row.get()),
                 (QStringList{"VIRTUAL_DESCRIPTION=Own text", "ACTUAL=-1234.56"}));
    }

    void headings()
    {
        RowTable t;
        ColonnaReport actual = Colonna("ACTUAL", "ACTUAL", 2, AmountColumn);
        // The three heading lines hold markers that are replaced when the heading is written: the
        // first by the column's name, the third by the period, and the one for nothing leaves no
        // paragraph. Actual, nothing and Q1 thus become two lines, and the segment adds a third.
        actual.intestazione1 = ColonnaReport::MarcaNomeColonna;
        actual.intestazione2 = ColonnaReport::MarcaNessuna;
        actual.intestazione3 = ColonnaReport::MarcaPeriodo;
        actual.nomeColonna = QStringLiteral("Actual");
        actual.intestazionePeriodo = QStringLiteral("Q1");
        actual.segmentoSerie = QStringLiteral("S1");
        actual.descrizioneSegmento = QStringLiteral("Shop");
        ColonnaReport description = Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL", -1, -1);
        description.intestazione1 = QStringLiteral("Text");
        t.dati->SetListaColonne(
            {description, actual, Colonna("BUDGET", "BUDGET", 2, 16013, false)});
        // With 1 the heading shows the segment's own description, here Shop; segmentHeadings
        // covers the value 2, which takes the text from the report.
        t.series.intestazioneSegmenti = 1;
        // The section stands on row 1 of the table, the text line, and that is where its heading
        // Notes comes from. The "#" in its parameters comes back as data-test-section of the
        // table.
        ReportItemSezione section(t.dati.get(), 1,
                                  new ParametriReport(QString(), QStringLiteral("#")), nullptr);
        std::unique_ptr<BaseNode> node(t.dati->CreaNodoSezione(nullptr, &section, 2));
        auto *table = dynamic_cast<Report::TableNode *>(node.get());
        QVERIFY(table);
        QCOMPARE(table->GetAttribute(QStringLiteral("data-test-section")), QStringLiteral("#"));
        // The head has two rows: the section's heading first, then the headings of the columns.
        QCOMPARE(table->GetHeader()->GetChildren().size(), 2);
        // The heading spans every column of the list, the hidden one too.
        const BaseNode *header = table->GetHeader()->GetChildren().at(0);
        QCOMPARE(header->GetAttribute(QStringLiteral("data-test-section")),
                 QStringLiteral("header"));
        const BaseNode *descr = header->GetChildren().first();
        QCOMPARE(descr->GetColSpan(), 3);
        QCOMPARE(descr->GetText(), QStringLiteral("Notes"));
        QCOMPARE(descr->GetDataIndex(), 2);
        QCOMPARE(descr->GetAttribute(QStringLiteral("data-test-node")), QStringLiteral("descr"));
        QCOMPARE(Classes(descr), (QStringList{"description", "thead-firstrow"}));
        const BaseNode *th = table->GetHeader()->GetChildren().at(1);
        QCOMPARE(th->GetAttribute(QStringLiteral("data-test-section")), QStringLiteral("th"));
        // Here the hidden BUDGET column has no cell, so two cells stand under a heading that spans
        // three columns.
        QCOMPARE(th->GetChildren().size(), 2);
        const BaseNode *amountHead = th->GetChildren().at(1);
        // The key joins the column's id and its series, ACTUAL and 2. This is what keeps the same
        // column apart when it is repeated for several series.
        QCOMPARE(amountHead->GetAttribute(QStringLiteral("data-test-node")),
                 QStringLiteral("ACTUAL_2"));
        QStringList lines;
        for (const BaseNode *paragraph : amountHead->GetChildren())
            lines << paragraph->GetText();
        QCOMPARE(lines, (QStringList{"Actual", "Q1", "Shop"}));
        QCOMPARE(Classes(amountHead), (QStringList{"actual", "thead_row"}));
        QCOMPARE(Classes(th->GetChildren().at(0)),
                 (QStringList{"virtual_description", "thead_row"}));
        // Under XL no heading row.
        section.GetParametri()->SetEscludiRiga(TriStateBool(true));
        // Excluding the section's row takes away its heading alone; the one row left in the head
        // is that of the columns.
        std::unique_ptr<BaseNode> hidden(t.dati->CreaNodoSezione(nullptr, &section, 2));
        QCOMPARE(dynamic_cast<Report::TableNode *>(hidden.get())->GetHeader()->GetChildren().size(),
                 1);
    }

    // Checks one calculation by quarters from several sides: the number of series, the overall
    // range written back into the options, the guard against a second run, and the warnings for a
    // transaction without a date.
    void seriesByQuarters()
    {
        JournalFile file;
        FillBook(file.Logic());
        FillTransactions(file.Logic(), true);
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        PerTrimestri(options);
        ReportCalcolaSerie calc(file.Logic(), &options);
        QVERIFY(calc.Calcola());
        // 12 months in quarters: 4 series and the total.
        QList<int> plain;
        for (auto it = calc.Calcolatore().GetSerie().cbegin();
             it != calc.Calcolatore().GetSerie().cend(); ++it) {
            // The calculation also holds other kinds of series, so just the simple ones with
            // origin C are counted here. The warnings below are compared with the series of origin
            // C of whatever kind.
            if (it->fileOrigine == QLatin1String("C") && it->tipoSerie == SerieReport::Semplice)
                plain << it.key();
        }
        QCOMPARE(plain.size(), 5);
        QCOMPARE(options.paramContiPeriodo.periodoComplessivo.csPeriodo_DataInizio,
                 QStringLiteral("20240101"));
        QCOMPARE(options.paramContiPeriodo.periodoComplessivo.csPeriodo_DataFine,
                 QStringLiteral("20241231"));
        QVERIFY(calc.GetTabellaConti());
        QVERIFY(!calc.GetColonneBilancio().isEmpty());
        // Once: a second run does nothing until the owner clears the flag; the journal is
        // built once.
        QVERIFY(calc.calcolato);
        // False here means that nothing was done, not that something failed: the flag calcolato is
        // still set. A caller that wants fresh figures has to clear it, and the next run then
        // returns true again.
        QVERIFY(!calc.Calcola());
        calc.calcolato = false;
        QVERIFY(calc.Calcola());
        // The calculation ran twice but the journal was built once, so clearing the flag repeats
        // the series without repeating the journal.
        QCOMPARE(calc.GetCostruzioniGiornale(), 1);
        // The undated transaction: one warning per series, with its id.
        QVERIFY(calc.ConMovimentiSenzaData());
        const QVector<MsgMgrMessage> messages = calc.GetMessaggiSenzaData();
        QStringList ids;
        for (const MsgMgrMessage &message : messages) {
            QCOMPARE(message.msgId,
                     ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa).GetMsgId());
            QCOMPARE(message.document, file.document);
            // The warning points to the document but to no row; which series it concerns is in
            // extraText, as the series number.
            QCOMPARE(message.row, -1);
            ids << message.extraText;
        }
        QStringList expected;
        for (auto it = calc.Calcolatore().GetSerie().cbegin();
             it != calc.Calcolatore().GetSerie().cend(); ++it) {
            if (it->fileOrigine == QLatin1String("C"))
                expected << QString::number(it.key());
        }
        // The comparison is strict about order too: the warnings follow the order of the series
        // numbers, with one for each series and no doubles.
        QCOMPARE(ids, expected);
        QVERIFY(ids.size() >= 5);

        // Without a document the calculation returns false and has no messages, so a caller may
        // ask for them without checking first.
        ReportCalcolaSerie none(nullptr, &options);
        QVERIFY(!none.Calcola());
        QVERIFY(none.GetMessaggiSenzaData().isEmpty());
    }

    // The overall range goes back into the options only when a builder added series: segments
    // asked of a chart without any leave the range of the options as it was, while the whole
    // period and the periods write theirs.
    void overallRangeOnlyWhenSeriesAdded_data()
    {
        QTest::addColumn<int>("subdivision");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("segments, none in the chart") << 2 << 0 << "20200101"
                                                     << "20201231";
        QTest::newRow("whole period") << 0 << 1 << "20240101"
                                      << "20241231";
        QTest::newRow("quarters") << 1 << 5 << "20240101"
                                  << "20241231";
    }
    // The options start with the year 2020, while the book moves in 2024. A range that is still
    // 2020 afterwards therefore proves that nothing was written back.
    void overallRangeOnlyWhenSeriesAdded()
    {
        QFETCH(int, subdivision);
        QFETCH(int, series);
        QFETCH(QString, start);
        QFETCH(QString, end);
        JournalFile file;
        FillBook(file.Logic());
        FillTransactions(file.Logic(), false);
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        PerTrimestri(options);
        // Overwrites the subdivision set by PerTrimestri and keeps its other settings. The chart
        // of FillBook has no accounts with a colon, so segments of level 1 find nothing, yet
        // Calcola still returns true with no series.
        options.paramContiPeriodo.tipoSuddivisione = subdivision;
        options.paramContiPeriodo.nrLivelloSegmento = 1;
        options.paramContiPeriodo.periodoComplessivo.SetPeriodo(QStringLiteral("20200101"),
                                                                QStringLiteral("20201231"));
        ReportCalcolaSerie calc(file.Logic(), &options);
        QVERIFY(calc.Calcola());
        int plain = 0;
        for (const SerieReport &serie : calc.Calcolatore().GetSerie()) {
            if (serie.fileOrigine == QLatin1String("C") && serie.tipoSerie == SerieReport::Semplice)
                ++plain;
        }
        QCOMPARE(plain, series);
        QCOMPARE(options.paramContiPeriodo.periodoComplessivo.csPeriodo_DataInizio, start);
        QCOMPARE(options.paramContiPeriodo.periodoComplessivo.csPeriodo_DataFine, end);
    }

    // A column marked to show only as a total stands once, in the series that totals the
    // periods or the segments, and in no series of a single period or segment.
    void onlyTotalColumnInTheTotalSeries_data()
    {
        QTest::addColumn<int>("subdivision");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("segments");
        // The last column is the number of segments in the total series: none when periods are
        // totalled, and both North and South when segments are. The dates are those of the whole
        // year in either case, which rules out the series of a single quarter.
        QTest::newRow("quarters") << 1 << "20240101"
                                  << "20241231" << 0;
        QTest::newRow("segments") << 2 << "20240101"
                                  << "20241231" << 2;
    }
    void onlyTotalColumnInTheTotalSeries()
    {
        QFETCH(int, subdivision);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, segments);
        JournalFile file;
        // A subdivision by segments needs a chart that has some, so this case uses the other book,
        // which brings its own transactions.
        if (subdivision == 2) {
            FillSegmentBook(file.Logic());
        } else {
            FillBook(file.Logic());
            FillTransactions(file.Logic(), false);
        }
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        PerTrimestri(options);
        options.paramContiPeriodo.tipoSuddivisione = subdivision;
        options.paramContiPeriodo.nrLivelloSegmento = 1;
        options.paramContiPeriodo.colonnaTotaleSegmenti = true;
        // The marked column is added to those already in the options, so the calculation has to
        // place it beside ordinary columns; the flag is used again below to pick it out.
        ColonnaReport onlyTotal = ColonnaReport::CreaColonna(
            QStringLiteral("ACTUAL"), ColonnaReport::GruppoBilancio, nullptr, true);
        onlyTotal.stampaSoloTotale = true;
        options.parametriColonne.colonne.append(onlyTotal);
        ReportCalcolaSerie calc(file.Logic(), &options);
        QVERIFY(calc.Calcola());

        QList<int> taken;
        for (const ColonnaReport &column : calc.GetColonneBilancio()) {
            if (column.stampaSoloTotale)
                taken << column.idSerie;
        }
        // A size of 1 covers both mistakes, the column missing from the total and the column
        // repeated in the single series.
        QCOMPARE(taken.size(), 1);
        // A series number that does not exist would give an empty series here, and the checks of
        // the dates would then fail.
        const SerieReport total = calc.Calcolatore().GetSerie().value(taken.first());
        QCOMPARE(total.periodo.GetDataInizio(), start);
        QCOMPARE(total.periodo.GetDataFine(), end);
        QCOMPARE(total.segmenti.size(), segments);
    }

    void movementsUnderTranslatedNames()
    {
        JournalFile file;
        FillBook(file.Logic());
        FillTransactions(file.Logic(), false);
        // Without options nothing has been calculated, and the question about undated transactions
        // must still be answered, with no.
        QVERIFY(!ReportCalcolaSerie(file.Logic(), nullptr).ConMovimentiSenzaData());
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        PerTrimestri(options);
        ReportCalcolaSerie calc(file.Logic(), &options);
        QVERIFY(calc.Calcola());
        QVERIFY(!calc.ConMovimentiSenzaData());
        KDTabDati *table = calc.GetTabellaConti();
        ReportDatiSerie dati(file.Logic(), &options.parametriStile, &options.paramContiPeriodo);
        dati.SetTabella(table);
        dati.SetListaColonne(calc.GetColonneBilancio());
        int bank = -1;
        int unused = -1;
        // Looks up the rows by account because the calculated table need not have the order of the
        // chart. The check after the loop keeps a missing account from being used as row -1.
        for (int i = 0; i < table->GetRowCount(); ++i) {
            if (table->GetRighe().At(i).GetCampo(Acc::Account) == QLatin1String("1020"))
                bank = i;
            if (table->GetRighe().At(i).GetCampo(Acc::Account) == QLatin1String("1090"))
                unused = i;
        }
        QVERIFY(bank >= 0 && unused >= 0);
        // 1020 has its single movement of 300.00 in September, 1090 has none. The same two answers
        // are asked for again after the columns are renamed.
        QVERIFY(dati.HasMovimenti(bank));
        QVERIFY(!dati.HasMovimenti(unused));
        QVERIFY(dati.HasColonneSaldo());
        // The series columns are named as a German document names them; their XML names stay.
        StruTabella structure = table->GetStruttura();
        const StruVista &columns = structure.GetColonne();
        bool found = false;
        for (int i = 0; i < columns.GetCount(); ++i) {
            TipoDefCampo definition = columns.At(i);
            // Records that at least one expected column was really there. Without it the renaming
            // could match nothing, and the second round of checks would pass without having tested
            // a thing.
            found = found || definition.XmlName == QLatin1String("PeriodDebit_1");
            // The number after the first underscore is kept and the words before it are replaced:
            // PeriodDebit_1 becomes PeriodeSoll_1. Columns of other kinds go to the final branch
            // and keep their names.
            if (definition.XmlName.contains(QLatin1String("Debit_")))
                definition.Name =
                    QStringLiteral("PeriodeSoll_") + definition.XmlName.section('_', 1);
            else if (definition.XmlName.contains(QLatin1String("Credit_")))
                definition.Name =
                    QStringLiteral("PeriodeHaben_") + definition.XmlName.section('_', 1);
            else if (definition.XmlName.contains(QLatin1String("Balance_")))
                definition.Name = QStringLiteral("Saldo_") + definition.XmlName.section('_', 1);
            else
                continue;
            structure.SetDefCampoAll(definition, true);
        }
        QVERIFY(found);
        // The edited structure is a copy, so the new names take effect from here on. The answers
        // must not change, which means that the columns cannot be looked up by their display name.
        table->SetStruttura(structure);
        QVERIFY(dati.HasMovimenti(bank));
        QVERIFY(!dati.HasMovimenti(unused));
        QVERIFY(dati.HasColonneSaldo());
    }

    // A book's accounts report by quarters as a tree of sections with series cells, written as
    // XHTML and checked from outside.
    void wholeReportAsXhtml()
    {
        // The check from outside is an essential part of this test, so a missing xmllint makes it
        // fail rather than be skipped.
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QFAIL("xmllint (libxml2-utils) is needed: scripts/install-deps.sh");
        // The book as the program reads it: written to a file and opened again.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("groups.ac2"));
        {
            // The inner block closes the fixture's document before the file is opened again, so
            // what follows works on what was saved and not on data still in memory.
            JournalFile file;
            FillBook(file.Logic());
            FillTransactions(file.Logic(), false);
            QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        // Gives the document back to the manager at the end of the test, also when a check fails
        // and returns early. It is declared before the options, the calculation and the provider,
        // so these are destroyed while the document still exists.
        const std::unique_ptr<KivCartella, std::function<void(KivCartella *)>> release(
            opened, [manager](KivCartella *document) { manager->Release(document, false); });
        auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
        QVERIFY(logic);
        // The book has just been read from the file, so it is rechecked before the series are
        // calculated from it.
        logic->RecheckAll();
        ReportBilancioPerGruppi_Parametri options(logic, 15000);
        PerTrimestri(options);
        ReportCalcolaSerie calc(logic, &options);
        QVERIFY(calc.Calcola());
        KDTabDati *table = calc.GetTabellaConti();
        ReportDatiSerie dati(logic, &options.parametriStile, &options.paramContiPeriodo);
        dati.SetTabella(table);
        dati.SetListaColonne(calc.GetColonneBilancio());
        // Headings print as plain sections, the sections as series tables.
        ReportDatiBase headings;
        headings.SetTabella(table);
        ReportItemBase root;
        root.SetDati(&headings);
        ReportSezioni builder(Acc::Section, 15000);
        QVERIFY(builder.CreaItems(table, &root));
        QCOMPARE(root.GetNumeroItems(), 3);
        for (int i = 0; i < root.GetNumeroItems(); ++i) {
            IReportItem *heading = root.GetItem(i);
            QCOMPARE(heading->GetNumeroItems(), 1);
            // Type 2 is the section under a heading. It is checked first because the next line
            // gives this item the provider for series, while the heading above keeps the plain
            // one. This must be done before the report is created.
            QCOMPARE(heading->GetItem(0)->GetTipoItem(), 2);
            heading->GetItem(0)->SetDati(&dati);
        }
        Report::DocumentNode report;
        Report::CssStyleSheet sheet;
        QVERIFY(builder.CreaReport(&report, &root));

        // The accounts that print: those with an amount in a series (1090 and 2900 never
        // move; every other account has an opening or a movement).
        const QStringList expected = {"1000", "1020", "2000", "2100", "3000", "4000"};
        int sections = 0;
        QList<const BaseNode *> all;
        Tutti(&report, all);
        for (const BaseNode *node : all) {
            // The attribute marks the tables that belong to sections and states their number of
            // rows; other nodes are passed over.
            const QString items = node->GetAttribute(QStringLiteral("data-test-value-NR_ITEMS"));
            if (items.isEmpty() || node->GetTag() != QLatin1String("table"))
                continue;
            ++sections;
            const auto *tableNode = dynamic_cast<const Report::TableNode *>(node);
            // The number stated must agree with the rows really in the body, so that rows left out
            // for lack of amounts are not counted.
            QCOMPARE(items, QString::number(tableNode->GetBody()->GetChildren().size()));
            // Each section: two accounts that move and the group's total.
            QCOMPARE(items, QStringLiteral("3"));
        }
        // Keeps the loop from passing without having found a table.
        QCOMPARE(sections, 3);

        const QString html = dir.filePath(QStringLiteral("groups.html"));
        Report::ReportExporterTool exporter(&report, &sheet);
        QVERIFY2(exporter.ExportHtml(html), qPrintable(exporter.GetLastError()));
        // With --noout xmllint just parses the file and reports errors, so an exit code of 0 says
        // that the XHTML is well-formed.
        const Run lint = RunTool(xmllint, {QStringLiteral("--noout"), html});
        QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
        // The elements of XHTML belong to a namespace, and a plain tr in the expression would
        // match nothing; local-name compares the name alone. Rows of accounts are known by CONTO_
        // at the start of their attribute, so groups and headings do not count: 3 sections with 2
        // accounts give 6.
        const Run count = RunTool(
            xmllint, {QStringLiteral("--xpath"),
                      QStringLiteral("count(//*[local-name()='tr'][starts-with(@data-test-section,"
                                     "'CONTO_')])"),
                      html});
        QCOMPARE(count.output, QString::number(expected.size()));
        // Six rows could still be the wrong six, so each account is looked up once more by itself.
        // The two checks together rule out doubles as well as a printed 1090 or 2900.
        for (const QString &id : expected) {
            const Run one =
                RunTool(xmllint, {QStringLiteral("--xpath"),
                                  QStringLiteral("count(//*[local-name()='tr'][@data-test-section="
                                                 "'CONTO_%1'])")
                                      .arg(id),
                                  html});
            QCOMPARE(one.output, QStringLiteral("1"));
        }
    }
};

int main(int argc, char **argv)
{
    // The application object comes first, since Qt expects it to exist before processes are
    // started and waited for.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestReportDatiSerie>(argc, argv);
}
#include "tst_reportdatiserie.moc"
