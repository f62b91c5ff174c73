// The printout of a table: which tables, rows, cells and classes the generator builds from
// the rows and the view, and the style sheet it generates from the page setup, the columns
// and the row styles. Expected trees and rules are written from the printout's rules by
// hand.
#include "kivtest.h"

#include "kivtestkind.h"

#include "cssstyle.h"
#include "cssstylesheet.h"
#include "docview.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "nodecounter.h"
#include "qtdevice.h"
#include "reporthtmlout.h"
#include "reportpdfout.h"
#include "reporttabdati.h"
#include "tablebodynode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tableview.h"
#include "virtualnode.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

using namespace Report;

namespace {

constexpr int kDoc = KivTestKind::COL_DOC;
constexpr int kAmount = KivTestKind::COL_AMOUNT;
constexpr int kDate = KivTestKind::COL_DATE;
constexpr int kNotes = KivTestKind::COL_NOTES;

TipoRiga Row(std::initializer_list<std::pair<int, const char *>> cells, int style = 0,
             bool pageBreak = false)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    row.SetStile(style);
    if (pageBreak)
        row.SetFlag(0x01);
    return row;
}

TipoRiga Section(const char *caption, const char *noHeaders = "", bool pageBreak = false,
                 const char *orphans = "")
{
    return Row({{ReportTabDati::CampoMarcatore, "SECTION_HEADER"},
                {ReportTabDati::CampoTitoloSezione, caption},
                {ReportTabDati::CampoNoIntestazioni, noHeaders},
                {ReportTabDati::CampoOrfani, orphans}},
               0, pageBreak);
}

void SetRows(KDTabDati *table, const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

QVector<TableNode *> Tables(const DocumentNode &document)
{
    QVector<TableNode *> tables;
    for (BaseNode *child : document.GetChildren()) {
        if (auto *table = dynamic_cast<TableNode *>(child))
            tables << table;
    }
    return tables;
}

QStringList Classes(const BaseNode *node)
{
    return node->GetClassList();
}

// The text of the first cell of every body row.
QStringList RowNumbers(const TableNode *table)
{
    QStringList numbers;
    for (BaseNode *row : table->GetBody()->GetChildren())
        numbers << row->GetChildren().first()->GetChildren().value(0)->GetText();
    return numbers;
}

bool HasColumnHeaderRow(const TableNode *table)
{
    for (BaseNode *row : table->GetHeader()->GetChildren()) {
        if (Classes(row).contains(QStringLiteral("colheader")))
            return true;
    }
    return false;
}

// One build of the transactions table of the test kind.
struct Build
{
    explicit Build(KivTestDocument &doc, const VistaStampa &selection,
                   const DatiDefTabStampa &setup = DatiDefTabStampa(), bool rowOption = false,
                   const QMarginsF &printable = QMarginsF())
        : generator(doc.mov, selection, QStringLiteral("Left"), QStringLiteral("Right"), nullptr)
    {
        generator.SetPrintOptions(setup);
        generator.SetRowOption(rowOption);
        built = generator.Build(&document, &sheet, QSizeF(595, 842), printable);
    }

    ReportTabDati generator;
    DocumentNode document;
    CssStyleSheet sheet;
    bool built = false;
};

StruVista MovColumns(KivTestDocument &doc)
{
    StruVista view;
    doc.mov->GetStruttura().GetView(0, view);
    return view;
}

// Rows of every kind of value, a negative amount in every third row, a row style in every
// seventh.
QVector<TipoRiga> ManyRows(int count)
{
    QVector<TipoRiga> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        row.SetCampo(kDoc, QString::number(1000 + i));
        row.SetCampo(kAmount, i % 3 == 0 ? QStringLiteral("-%1.25").arg(i)
                                         : QStringLiteral("%1.50").arg(i));
        row.SetCampo(kDate, QStringLiteral("2024%1%2")
                                .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        row.SetCampo(kNotes, QStringLiteral("note %1").arg(i));
        row.SetStile(i % 7 == 0 ? 1024 : 0);
        rows << row;
    }
    return rows;
}

struct PagedRun
{
    int pages = 0;
    int peakNodes = 0;
    QList<DeviceCall> calls;
};

// Lays the document out page by page, each page painted and released, as the outputs do;
// the nodes alive are counted after each page.
PagedRun LayOutPages(DocumentNode *document, CssStyleSheet *sheet)
{
    PagedRun run;
    FakeDevice device;
    LayoutContext context;
    const int before = BaseNode::LiveCount();
    DocView view(document, sheet);
    view.StartLayout(&device, &context, QSizeF(595, 842), 0);
    while (view.LayoutNextPage()) {
        run.peakNodes = std::max(run.peakNodes, BaseNode::LiveCount() - before);
        view.PaintPage(&device, view.GetPageCount());
        view.ReleasePage(view.GetPageCount());
    }
    run.pages = view.GetPageCount();
    run.calls = device.calls;
    return run;
}

// A device of real font metrics that notes what it is asked to draw.
class NotingQtDevice final : public QtDevice
{
public:
    using QtDevice::QtDevice;
    void DrawText(const QString &text, const QPointF &topLeft, IBaseFont *, QColor,
                  int) override
    {
        calls << QStringLiteral("text %1 %2 %3")
                     .arg(text)
                     .arg(topLeft.x(), 0, 'g', 17)
                     .arg(topLeft.y(), 0, 'g', 17);
    }
    void DrawLine(QColor, float width, int, const QPointF &from, const QPointF &to) override
    {
        calls << QStringLiteral("line %1 %2 %3 %4 %5")
                     .arg(double(width))
                     .arg(from.x(), 0, 'g', 17)
                     .arg(from.y(), 0, 'g', 17)
                     .arg(to.x(), 0, 'g', 17)
                     .arg(to.y(), 0, 'g', 17);
    }
    QStringList calls;
};

// Every page laid out on a device of real metrics at 300 dpi, its body measured on that many
// threads, that many rows at a time.
QStringList DrawnOnThreads(DocumentNode *document, CssStyleSheet *sheet, int threads,
                           int rowsPerBatch, int &pages)
{
    TableView::SetMeasuringThreads(threads, rowsPerBatch);
    QImage image(8, 8, QImage::Format_ARGB32);
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    NotingQtDevice device(&image);
    LayoutContext context;
    DocView view(document, sheet);
    view.StartLayout(&device, &context, QSizeF(595, 842), 0);
    while (view.LayoutNextPage()) {
        view.PaintPage(&device, view.GetPageCount());
        view.ReleasePage(view.GetPageCount());
    }
    pages = view.GetPageCount();
    TableView::SetMeasuringThreads(1);
    return device.calls;
}

} // namespace

class TestReportTabDati : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void noRowsGivesHeaderAndFooterOnly()
    {
        KivTestDocument doc;
        SetRows(doc.mov, {});
        Build build(doc, VistaStampa(MovColumns(doc)));
        QVERIFY(build.built);
        QVERIFY(Tables(build.document).isEmpty());
        QVERIFY(build.document.GetChildren().isEmpty());
        // File headers, table name and page headers are on by default; only the file
        // header has texts: "Left" and "Right".
        const QList<BaseNode *> header = build.document.GetHeader()->GetChildren();
        QCOMPARE(header.size(), 3);
        QCOMPARE(Classes(header[0]), QStringList{QStringLiteral("hfile")});
        QCOMPARE(header[0]->GetChildren().size(), 2);
        QCOMPARE(header[0]->GetChildren()[0]->GetChildren()[0]->GetText(), QStringLiteral("Left"));
        QCOMPARE(Classes(header[1]), QStringList{QStringLiteral("hcart")});
        QVERIFY(header[1]->GetChildren().isEmpty());
        QCOMPARE(Classes(header[2]), QStringList{QStringLiteral("htab")});
        const QList<BaseNode *> footer = build.document.GetFooter()->GetChildren();
        QCOMPARE(footer.size(), 3);
        QCOMPARE(Classes(footer[0]), QStringList{QStringLiteral("leftbox")});
        QCOMPARE(Classes(footer[1]), QStringList{QStringLiteral("printdate")});
        QCOMPARE(Classes(footer[2]), QStringList{QStringLiteral("pagenr")});
        // "-", the page number field, "-".
        QCOMPARE(footer[2]->GetChildren().size(), 3);
        QCOMPARE(footer[2]->GetChildren()[1]->GetText(), QStringLiteral("page-nr"));
    }

    void rowRange_data()
    {
        QTest::addColumn<bool>("rowOption");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("selected rows 5 to 7") << true
                                              << QStringList{"6", "7", "8"};
        QTest::newRow("whole table") << false
                                     << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                    "10"};
    }
    void rowRange()
    {
        QFETCH(bool, rowOption);
        QFETCH(QStringList, numbers);
        KivTestDocument doc;
        QVector<TipoRiga> rows;
        for (int i = 0; i < 10; ++i)
            rows << Row({{kDoc, "D"}});
        SetRows(doc.mov, rows);
        Build build(doc, VistaStampa(MovColumns(doc), 5, 7), DatiDefTabStampa(), rowOption);
        const auto tables = Tables(build.document);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(RowNumbers(tables[0]), numbers);
    }

    void noPrintRowStillCreatesTheTable()
    {
        KivTestDocument doc;
        SetRows(doc.mov, {Row({{ReportTabDati::CampoMarcatore, "NOPRINT"}, {kDoc, "hidden"}}),
                          Row({{kDoc, "shown"}})});
        Build build(doc, VistaStampa(MovColumns(doc)));
        const auto tables = Tables(build.document);
        QCOMPARE(tables.size(), 1);
        QVERIFY(HasColumnHeaderRow(tables[0]));
        QCOMPARE(RowNumbers(tables[0]), QStringList{QStringLiteral("2")});

        // Only a NOPRINT row: the table and its header row, no body row.
        SetRows(doc.mov, {Row({{ReportTabDati::CampoMarcatore, "NOPRINT"}})});
        Build only(doc, VistaStampa(MovColumns(doc)));
        QCOMPARE(Tables(only.document).size(), 1);
        QVERIFY(HasColumnHeaderRow(Tables(only.document)[0]));
        QVERIFY(Tables(only.document)[0]->GetBody()->GetChildren().isEmpty());
    }

    void sections_data()
    {
        QTest::addColumn<bool>("pageBreak");
        QTest::newRow("second section with page break") << true;
        QTest::newRow("second section without") << false;
    }
    void sections()
    {
        QFETCH(bool, pageBreak);
        KivTestDocument doc;
        SetRows(doc.mov, {Section("Income", "", true), Row({{kDoc, "1"}}),
                          Section("Expenses", "NO_INTCOLSEZ", pageBreak), Row({{kDoc, "2"}})});
        Build build(doc, VistaStampa(MovColumns(doc)));
        const auto tables = Tables(build.document);
        QCOMPARE(tables.size(), 2);
        // The first table never breaks the page, whatever its section row says.
        QVERIFY(!Classes(tables[0]).contains(QStringLiteral("tablepagebreak")));
        QCOMPARE(Classes(tables[1]).contains(QStringLiteral("tablepagebreak")), pageBreak);
        QVERIFY(HasColumnHeaderRow(tables[0]));
        QVERIFY(!HasColumnHeaderRow(tables[1]));
        const char *captions[] = {"Income", "Expenses"};
        for (int t = 0; t < 2; ++t) {
            BaseNode *caption = tables[t]->GetCaption()->GetChildren().value(0);
            QVERIFY(caption);
            QCOMPARE(Classes(caption), QStringList{QStringLiteral("tablecaption")});
            QCOMPARE(caption->GetOutlineLevel(), 1);
            QCOMPARE(caption->GetChildren()[0]->GetChildren()[0]->GetText(),
                     QString::fromLatin1(captions[t]));
        }
        // Rows keep their position in the table: 2 and 4.
        QCOMPARE(RowNumbers(tables[0]), QStringList{QStringLiteral("2")});
        QCOMPARE(RowNumbers(tables[1]), QStringList{QStringLiteral("4")});

        // Without the table name no caption at all.
        DatiDefTabStampa setup;
        setup.flags[DatiDefTabStampa::nomeTabella] = false;
        Build noNames(doc, VistaStampa(MovColumns(doc)), setup);
        QVERIFY(Tables(noNames.document)[0]->GetCaption()->GetChildren().isEmpty());
    }

    // A date's text is worked out once per printed column and thread, and each column keeps
    // its own: the same stored date in two columns of different formats, over many rows.
    void datesKeptPerColumn()
    {
        KivTestDocument doc;
        StruVista columns = MovColumns(doc);
        TipoDefCampo date;
        QVERIFY(columns.GetDefCampo(kDate, date));
        date.Format = QStringLiteral("yyyy-mm-dd");
        QVERIFY(columns.SetDefCampo(date, true));
        // The same stored date printed again in another column of another format.
        TipoDefCampo again = date;
        again.Number = columns.NextFreeColumnId();
        again.XmlName = QStringLiteral("DateAgain");
        again.Format = QStringLiteral("dd.mm.yyyy");
        QVERIFY(columns.InsertColumn(again));
        QVector<TipoRiga> rows;
        const char *const dates[3] = {"20240315", "20241231", "20240229"};
        for (int i = 0; i < 3000; ++i) {
            TipoRiga row = Row({{kDoc, "d"}, {kDate, dates[i % 3]}});
            row.SetCampo(again.Number, QString::fromLatin1(dates[(i + 1) % 3]));
            rows << row;
        }
        SetRows(doc.mov, rows);
        const qint64 before = ReportTabDati::DatesFormatted();
        Build build(doc, VistaStampa(columns));
        const auto tables = Tables(build.document);
        QCOMPARE(tables.size(), 1);
        // Row number, Doc, Amount, Date, Notes, Account, then the date again.
        const QStringList first = {QStringLiteral("2024-03-15"), QStringLiteral("2024-12-31"),
                                   QStringLiteral("2024-02-29")};
        const QStringList second = {QStringLiteral("31.12.2024"), QStringLiteral("29.02.2024"),
                                    QStringLiteral("15.03.2024")};
        const QList<BaseNode *> made = tables[0]->GetBody()->GetChildren();
        QCOMPARE(made.size(), 3000);
        for (int i : {0, 1, 2, 3, 1000, 2999}) {
            const QList<BaseNode *> cells = made[i]->GetChildren();
            QCOMPARE(cells.size(), 7);
            QCOMPARE(cells[3]->GetText(), first[i % 3]);
            QCOMPARE(cells[6]->GetText(), second[i % 3]);
        }
        // Every row made on this thread: 3 dates in each of the 2 columns, 6 texts for 6,000
        // date cells.
        QCOMPARE(ReportTabDati::DatesFormatted() - before, qint64(6));
    }

    void cellClasses()
    {
        KivTestDocument doc;
        StruVista columns = MovColumns(doc);
        TipoDefCampo notes;
        QVERIFY(columns.GetDefCampo(kNotes, notes));
        notes.Format = QStringLiteral(":link:symbol:");
        QVERIFY(columns.SetDefCampo(notes, true));
        SetRows(doc.mov, {Row({{kDoc, "-abc"}, {kAmount, "-12.50"}, {kNotes, "C:/test"}}),
                          Row({}, 1024)});
        Build build(doc, VistaStampa(columns));
        const auto tables = Tables(build.document);
        QCOMPARE(tables.size(), 1);
        const QList<BaseNode *> rows = tables[0]->GetBody()->GetChildren();
        QCOMPARE(rows.size(), 2);
        // Row number, then the columns in view order: Doc, Amount, Date, Notes, Account.
        const QList<BaseNode *> cells = rows[0]->GetChildren();
        QCOMPARE(cells.size(), 6);
        QCOMPARE(Classes(cells[0]), QStringList{QStringLiteral("rownr")});
        QCOMPARE(Classes(cells[1]), QStringList{QStringLiteral("Doc")});
        QCOMPARE(Classes(cells[2]), (QStringList{QStringLiteral("negative"), QStringLiteral("Amount")}));
        QCOMPARE(cells[2]->GetChildren()[0]->GetText(), QStringLiteral("-12.50"));
        BaseNode *link = cells[4]->GetChildren().value(0);
        QVERIFY(link);
        QCOMPARE(link->GetText(), QStringLiteral(">>"));
        // The link is the formatted, untransformed text (as a URL).
        QVERIFY(link->GetUrlLink().endsWith(QStringLiteral("C:/test")));
        QVERIFY(Classes(link).contains(QStringLiteral("urllink")));
        // The empty bold row: its style class and "empty" once.
        QCOMPARE(Classes(rows[1]), (QStringList{QStringLiteral("rs1024"), QStringLiteral("empty")}));
    }

    void cellClassesOfEveryRow_data()
    {
        // name of the printed column, the classes of a plain and of a negative cell
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("plain");
        QTest::addColumn<QStringList>("negative");
        QTest::newRow("one word") << QStringLiteral("Amount") << QStringList{"Amount"}
                                  << QStringList{"negative", "Amount"};
        // A name stored with blanks gives one class per word, as any class text does.
        QTest::newRow("blanks") << QStringLiteral(" net  amount ")
                                << QStringList{"net", "amount"}
                                << QStringList{"negative", "net", "amount"};
        QTest::newRow("blank only") << QStringLiteral(" ") << QStringList{}
                                    << QStringList{"negative"};
    }

    void cellClassesOfEveryRow()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, plain);
        QFETCH(QStringList, negative);
        KivTestDocument doc;
        StruVista columns;
        TipoDefCampo amount(QStringLiteral("x"), kAmount, TipoDatoCampo(TipoDatoCampo::Amount), 100);
        amount.XmlName = name;
        columns.InsertColumn(amount);
        SetRows(doc.mov, {Row({{kAmount, "1.00"}}), Row({{kAmount, "-2.00"}}),
                          Row({{kAmount, "3.00"}}), Row({{kAmount, "-4.00"}})});
        Build build(doc, VistaStampa(columns));
        TableNode *table = Tables(build.document).value(0);
        QVERIFY(table);
        const QList<BaseNode *> rows = table->GetBody()->GetChildren();
        QCOMPARE(rows.size(), 4);
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(Classes(rows[r]->GetChildren()[0]), QStringList{"rownr"});
            QCOMPARE(Classes(rows[r]->GetChildren()[1]), r % 2 ? negative : plain);
        }
        // A class given later to one cell (a script marking it) stays on that cell: the
        // other cells of its column and the row-number cells keep theirs.
        rows[0]->GetChildren()[1]->AddClass(QStringLiteral("marked"));
        rows[1]->GetChildren()[1]->AddClass(QStringLiteral("marked"));
        rows[0]->GetChildren()[0]->AddClass(QStringLiteral("first"));
        QCOMPARE(Classes(rows[0]->GetChildren()[1]), plain + QStringList{"marked"});
        QCOMPARE(Classes(rows[1]->GetChildren()[1]), negative + QStringList{"marked"});
        QCOMPARE(Classes(rows[2]->GetChildren()[1]), plain);
        QCOMPARE(Classes(rows[3]->GetChildren()[1]), negative);
        QCOMPARE(Classes(rows[0]->GetChildren()[0]), (QStringList{"rownr", "first"}));
        QCOMPARE(Classes(rows[1]->GetChildren()[0]), QStringList{"rownr"});
    }

    void pageMargins_data()
    {
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<QString>("rule");
        // 10 mm = 28.35 pt, below the printer's 36 pt = 36 * 25.4 / 72 = 12.7 mm.
        QTest::newRow("at least the printable area")
            << true << QStringLiteral("@page { margin: 12.7mm 12.7mm 12.7mm 12.7mm; size: portrait }");
        QTest::newRow("own margins") << false
                                     << QStringLiteral("@page { margin: 10mm 10mm 10mm 10mm; size: portrait }");
    }
    void pageMargins()
    {
        QFETCH(bool, shrink);
        QFETCH(QString, rule);
        KivTestDocument doc;
        SetRows(doc.mov, {});
        DatiDefTabStampa setup;
        setup.flags[DatiDefTabStampa::riduciAdAreaStampabile] = shrink;
        Build build(doc, VistaStampa(MovColumns(doc)), setup, false, QMarginsF(36, 36, 36, 36));
        QVERIFY(build.generator.GetStyleRules().contains(rule));

        // The page size and orientation reach the sheet's "@page" rule.
        setup.stampaOrizzontale = true;
        Build landscape(doc, VistaStampa(MovColumns(doc)), setup);
        QCOMPARE(landscape.generator.GetOrientamento(), 1);
        VirtualNode page(QStringLiteral("@page"));
        QCOMPARE(landscape.sheet.GetStyle(&page)->GetProperty(CssStyle::PropSize),
                 QStringLiteral("landscape"));
    }

    void zoomAndScale_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("large");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("maxWidth");
        QTest::newRow("shrink to width at 100%") << -100 << false << 1.0f << true;
        // 1.3 * 80 / 100
        QTest::newRow("80% large font") << 80 << true << 1.04f << false;
        QTest::newRow("shrink at 50%") << -50 << false << 0.5f << true;
    }
    void zoomAndScale()
    {
        QFETCH(int, zoom);
        QFETCH(bool, large);
        QFETCH(float, scale);
        QFETCH(bool, maxWidth);
        KivTestDocument doc;
        SetRows(doc.mov, {});
        DatiDefTabStampa setup;
        setup.nZoom = zoom;
        setup.flags[DatiDefTabStampa::caratteriGrandi] = large;
        Build build(doc, VistaStampa(MovColumns(doc)), setup);
        QCOMPARE(build.sheet.GetScale(), scale);
        QCOMPARE(build.generator.GetStyleRules().contains(QStringLiteral("table { max-width: 100% }")),
                 maxWidth);
    }

    void title()
    {
        KivTestDocument doc;
        doc.mov->SetName(QStringLiteral("Accounts"));
        doc.mov->SetProperty(8, QStringLiteral("2020"));
        ReportTabDati generator(doc.mov, VistaStampa(MovColumns(doc)), QString(), QString(), nullptr);
        // Two blanks before the bracket: the items are joined with blanks.
        QCOMPARE(generator.GetTitoloReport(), QStringLiteral("Accounts  [ 2020 ]"));
        doc.mov->SetProperty(8, QString());
        QCOMPARE(generator.GetTitoloReport(), QStringLiteral("Accounts"));
        DocumentNode document;
        CssStyleSheet sheet;
        QVERIFY(generator.Build(&document, &sheet, QSizeF(), QMarginsF()));
        QCOMPARE(document.GetTitle(), QStringLiteral("Accounts"));
    }

    void wholeStyleSheet()
    {
        KivTestDocument doc;
        // Three columns: a left Text, a right Amount and a centred, wrapping, italic 12 pt
        // Date; all 10 mm wide.
        StruVista columns;
        TipoDefCampo docColumn(QStringLiteral("Doc"), kDoc, TipoDatoCampo(TipoDatoCampo::Text), 100);
        TipoDefCampo amount(QStringLiteral("Amount"), kAmount, TipoDatoCampo(TipoDatoCampo::Amount), 100);
        TipoDefCampo date(QStringLiteral("Date"), kDate, TipoDatoCampo(TipoDatoCampo::Date), 100);
        date.Alignment = 2;
        date.WrapText = true;
        date.Style = 120 | 2048;
        QCOMPARE(docColumn.Alignment, 0);
        QCOMPARE(amount.Alignment, 1);
        columns.InsertColumn(docColumn);
        columns.InsertColumn(amount);
        columns.InsertColumn(date);
        SetRows(doc.mov, {Section("Income", "", false, "3"), Row({{kDoc, "1"}, {kAmount, "10.00"}}),
                          Row({{kDoc, "2"}}, 1024), Section("Expenses", "", false, "7"),
                          Row({{kDoc, "3"}})});
        DatiDefTabStampa setup;
        setup.flags[DatiDefTabStampa::comeSchermo] = true;
        Build build(doc, VistaStampa(columns), setup);
        QCOMPARE(Tables(build.document).size(), 2);

        const QStringList expected = {
            QStringLiteral("table { max-width: 100% }"),
            QStringLiteral("@page { margin: 10mm 10mm 10mm 10mm; size: portrait }"),
            QStringLiteral("phead { margin-bottom: 1em; width: 100% }"),
            QStringLiteral("pfoot { margin-top: 1em; width: 100% }"),
            QStringLiteral(".hfile .hfile1 { width: 50%; display: inline; font-weight: bold }"),
            QStringLiteral(".hfile .hfile2 { text-align: right; width: 50%; display: inline; font-weight: bold }"),
            QStringLiteral(".hcart .hcart1 { width: 50%; display: inline; font-weight: bold }"),
            QStringLiteral(".hcart .hcart2 { width: 50%; text-align: right; display: inline; font-weight: bold }"),
            QStringLiteral(".htab .htab1 { width: 50%; display: inline; font-weight: bold }"),
            QStringLiteral(".htab .htab2 { width: 50%; text-align: right; display: inline; font-weight: bold }"),
            QStringLiteral("pfoot .leftbox { width: 33%; text-align: left; display: inline }"),
            QStringLiteral("pfoot .printdate { width: 34%; text-align: center; display: inline }"),
            QStringLiteral("pfoot .pagenr { width: 33%; text-align: right; display: inline }"),
            // The first section row's orphans number; the second's 7 does not count.
            QStringLiteral("table { margin-bottom: 0.5em; layout-sym: card; orphans: 3 }"),
            QStringLiteral("caption { margin-top: 1.2em; margin-bottom: 0.2em }"),
            QStringLiteral(".tablecaption1 { font-size: 11pt; font-weight: bold }"),
            QStringLiteral(".tablecaption2 { font-size: 80% }"),
            QStringLiteral(".hcol1 { line-break-inside: avoid }"),
            QStringLiteral(".hcol2 { line-break-inside: avoid; line-break-before: always }"),
            QStringLiteral("thead { font-size: 80% }"),
            QStringLiteral("thead .colheader { padding-bottom: 0.6em }"),
            QStringLiteral("col.Description { flexible-width: always }"),
            QStringLiteral("td.rownr { font: small normal normal }"),
            QStringLiteral(".negative { color: red }"),
            QStringLiteral(".urllink { border-bottom: 1pt dashed black }"),
            QStringLiteral(".empty { height: 1em }"),
            QStringLiteral(".tablepagebreak { page-break-before: always }"),
            QStringLiteral("col.rownr { display: none; line-break-inside: avoid }"),
            // Bold bit alone: the default size, 10 pt.
            QStringLiteral(".rs1024 { font-size: 10pt; font-weight: bold }"),
            QStringLiteral("col.Doc { width: 10mm }"),
            QStringLiteral("td.Doc { }"),
            QStringLiteral("tbody td.Doc { line-break-inside: avoid; overflow: hidden }"),
            QStringLiteral("col.Amount { width: 10mm }"),
            QStringLiteral("td.Amount { text-align: right }"),
            QStringLiteral("tbody td.Amount { line-break-inside: avoid; overflow: hidden }"),
            QStringLiteral("col.Date { width: 10mm }"),
            QStringLiteral("td.Date { text-align: center }"),
            QStringLiteral("tbody td.Date { flexible-width: always; font-size: 12pt; font-weight: normal; font-style: italic }"),
        };
        const QStringList rules = build.generator.GetStyleRules();
        for (int i = 0; i < std::min(rules.size(), expected.size()); ++i)
            QCOMPARE(rules[i], expected[i]);
        QCOMPARE(rules.size(), expected.size());
        QCOMPARE(build.sheet.GetRuleCount(), expected.size());
    }

    // A long table's rows are made when the layout comes to them and go with their page: the
    // nodes alive while 5,000 rows are laid out are those of a few pages, as for 500 rows,
    // and never the whole table's. A row of the test view is 1 row node, 6 cells and at most
    // 6 texts, 13 nodes; an A4 page holds well under 100 rows, so a few pages stay far below
    // the 5000 x 13 = 65,000 nodes of the rows held in the tree.
    // Rows made ahead on other threads add the chunks that wait, at most two of 64 rows per
    // thread beside the layout's: 3 threads, (3 - 1) x 2 x 64 x 13 = 3,328 nodes more, as
    // many for 500 rows as for 5,000.
    void longTableHoldsTheRowsOfAFewPages_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("ahead"); // the nodes of the chunks that may wait
        QTest::addRow("the layout's thread") << 1 << 0;
        QTest::addRow("3 threads") << 3 << (3 - 1) * 2 * 64 * 13;
    }

    void longTableHoldsTheRowsOfAFewPages()
    {
        QFETCH(int, threads);
        QFETCH(int, ahead);
        KivTestDocument doc;
        SetRows(doc.mov, ManyRows(500));
        Build small(doc, VistaStampa(MovColumns(doc)));
        SetRows(doc.mov, ManyRows(5000));
        Build large(doc, VistaStampa(MovColumns(doc)));
        const int materialized = TableBodyNode::MaterializedCount();
        TableView::SetRowMakingThreads(threads, 64);
        const PagedRun a = LayOutPages(&small.document, &small.sheet);
        const PagedRun b = LayOutPages(&large.document, &large.sheet);
        TableView::SetRowMakingThreads(0);
        QCOMPARE(TableBodyNode::MaterializedCount(), materialized);
        QVERIFY(b.pages > 5 * a.pages);
        QVERIFY2(b.peakNodes <= a.peakNodes + 13 + ahead,
                 qPrintable(QStringLiteral("%1 nodes for 5000 rows, %2 for 500")
                                .arg(b.peakNodes)
                                .arg(a.peakNodes)));
        QVERIFY2(b.peakNodes < 3 * 100 * 13 + ahead,
                 qPrintable(QStringLiteral("%1 nodes alive").arg(b.peakNodes)));
    }

    // The pages of rows made when asked for are those of the same rows held in the tree
    // (every row made and kept by asking for the children first), call for call.
    void madeRowsPrintAsHeldRows()
    {
        KivTestDocument doc;
        QVector<TipoRiga> rows = ManyRows(300);
        rows.insert(120, Section("Second section", "", true));
        rows[200].SetCampo(ReportTabDati::CampoMarcatore, QStringLiteral("NOPRINT"));
        SetRows(doc.mov, rows);
        DatiDefTabStampa setup;
        setup.flags[DatiDefTabStampa::saltoPagina] = true;
        Build made(doc, VistaStampa(MovColumns(doc)), setup);
        Build held(doc, VistaStampa(MovColumns(doc)), setup);
        const auto tables = Tables(held.document);
        QCOMPARE(tables.size(), 2);
        // 120 rows, then 180 rows but the one not printed.
        QCOMPARE(tables[0]->GetBody()->GetChildren().size(), 120);
        QCOMPARE(tables[1]->GetBody()->GetChildren().size(), 179);
        for (TableNode *table : Tables(made.document))
            QVERIFY(table->GetBody()->MakesRows());
        const PagedRun a = LayOutPages(&made.document, &made.sheet);
        const PagedRun b = LayOutPages(&held.document, &held.sheet);
        QVERIFY(a.pages > 2);
        QCOMPARE(a.pages, b.pages);
        QCOMPARE(a.calls.size(), b.calls.size());
        // A bookmark is named by its node's serial number, which the rows made later no
        // longer move: the same caption is named in each document by its own number.
        const auto captionIds = [](const DocumentNode &document) {
            QStringList ids;
            for (TableNode *table : Tables(document))
                ids << table->GetCaption()->GetChildren().value(0)->GetUniqueId();
            return ids;
        };
        const QStringList madeIds = captionIds(made.document);
        const QStringList heldIds = captionIds(held.document);
        for (int i = 0; i < a.calls.size(); ++i) {
            const DeviceCall &x = a.calls.at(i), &y = b.calls.at(i);
            if (x.op == QLatin1String("AddBookmark") && y.op == x.op) {
                const int k = madeIds.indexOf(x.text);
                QVERIFY2(k >= 0 && heldIds.value(k) == y.text && x.from == y.from,
                         qPrintable(QStringLiteral("call %1: bookmark %2 against %3")
                                        .arg(i)
                                        .arg(x.text, y.text)));
                continue;
            }
            QVERIFY2(x.op == y.op && x.text == y.text && x.from == y.from && x.rect == y.rect &&
                         x.matrix == y.matrix,
                     qPrintable(QStringLiteral("call %1: %2 %3 against %4 %5")
                                    .arg(i)
                                    .arg(x.op, x.text, y.op, y.text)));
        }
        // The HTML writer walks the rows made one by one and writes what the held rows give.
        ReportHtmlOut madeOut, heldOut;
        QVERIFY(madeOut.Write(&made.document, &made.sheet));
        QVERIFY(heldOut.Write(&held.document, &held.sheet));
        QCOMPARE(madeOut.GetText(), heldOut.GetText());
        QVERIFY(madeOut.GetText().contains(QStringLiteral("note 299")));
        for (TableNode *table : Tables(made.document))
            QVERIFY(table->GetBody()->MakesRows());
    }

    // The rows of a long table are made on several threads to be measured (row styles'
    // classes found under a lock): the pages are those of one thread, text for text, and
    // every node made is gone afterwards.
    void rowsMadeOnThreadsPrintAsOnOne_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addRow("2 threads") << 2;
        QTest::addRow("4 threads") << 4;
    }

    void rowsMadeOnThreadsPrintAsOnOne()
    {
        QFETCH(int, threads);
        KivTestDocument doc;
        SetRows(doc.mov, ManyRows(3000));
        Build build(doc, VistaStampa(MovColumns(doc)));
        QVERIFY(build.built);
        for (TableNode *table : Tables(build.document))
            QVERIFY(table->GetBody()->MakesRowsOnAnyThread());
        const int before = BaseNode::LiveCount();
        const qint64 chunksBefore = TableView::PlainCellsMeasuredInChunks();
        int onePages = 0;
        int manyPages = 0;
        const QStringList one = DrawnOnThreads(&build.document, &build.sheet, 1, 0, onePages);
        QCOMPARE(TableView::PlainCellsMeasuredInChunks(), chunksBefore);
        const QStringList many =
            DrawnOnThreads(&build.document, &build.sheet, threads, 250, manyPages);
        QVERIFY(TableView::PlainCellsMeasuredInChunks() > chunksBefore);
        QCOMPARE(BaseNode::LiveCount(), before);
        QVERIFY(onePages > 10);
        QCOMPARE(manyPages, onePages);
        QCOMPARE(many.size(), one.size());
        for (int i = 0; i < one.size(); ++i)
            QCOMPARE(many.at(i), one.at(i));
        QVERIFY(std::any_of(one.cbegin(), one.cend(), [](const QString &call) {
            return call.startsWith(QStringLiteral("text note 2999 "));
        }));
    }

    // A long table's rows made ahead of its pages on 4 threads give the PDF of the rows made
    // on the layout's thread, byte for byte but for the creation date: seeded rows of every
    // kind of value, notes that wrap, row styles and rows that begin a page.
    void pdfOfRowsMadeAheadSameFile_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::addRow("seed 97, 2,500 rows") << quint32(97) << 2500;
        QTest::addRow("seed 2026, 700 rows") << quint32(2026) << 700;
    }

    void pdfOfRowsMadeAheadSameFile()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        static const QStringList words = {"rent",    "office",    "Z\u00FCrich", "transfer",
                                          "invoice", "Caf\u00E9", "insurance",   "a",
                                          "monthly", "1'234.50"};
        QRandomGenerator random(seed);
        QVector<TipoRiga> rows;
        for (int i = 0; i < count; ++i) {
            TipoRiga row;
            if (random.bounded(40) != 0) {
                row.SetCampo(kDoc, QString::number(random.bounded(100000)));
                const int cents = int(random.bounded(20000000)) - 5000000;
                row.SetCampo(kAmount, QStringLiteral("%1%2.%3")
                                          .arg(cents < 0 ? QStringLiteral("-") : QString())
                                          .arg(std::abs(cents) / 100)
                                          .arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0')));
                row.SetCampo(kDate, QStringLiteral("2025%1%2")
                                        .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                                        .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0')));
                QStringList note;
                for (int w = int(random.bounded(14)); w > 0; --w)
                    note << words.at(int(random.bounded(words.size())));
                row.SetCampo(kNotes, note.join(QLatin1Char(' ')));
            }
            row.SetStile(random.bounded(6) == 0 ? 1024 : 0);
            if (random.bounded(300) == 0)
                row.SetFlag(0x01);
            rows << row;
        }
        KivTestDocument doc;
        SetRows(doc.mov, rows);
        Build build(doc, VistaStampa(MovColumns(doc)));
        QVERIFY(build.built);
        int bodyRows = 0;
        for (TableNode *table : Tables(build.document)) {
            QVERIFY(table->GetBody()->MakesRowsOnAnyThread());
            bodyRows += table->GetBody()->GetRowCount();
        }
        QCOMPARE(bodyRows, count);
        const int nodesBefore = BaseNode::LiveCount();
        const int viewsBefore = AbstractView::LiveCount();
        QByteArray files[2];
        qint64 ahead[2] = {};
        int pages[2] = {};
        const int threads[2] = {1, 4};
        for (int run = 0; run < 2; ++run) {
            TableView::SetRowMakingThreads(threads[run], 50);
            const qint64 before = TableView::RowsMadeAhead();
            ReportPdfOut out;
            const bool written = out.Write(&build.document, &build.sheet);
            ahead[run] = TableView::RowsMadeAhead() - before;
            TableView::SetRowMakingThreads(0);
            QVERIFY(written);
            pages[run] = out.GetPagesWritten();
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(out.SaveToDevice(&buffer));
            // The creation date is the time of writing: the one entry that may differ.
            files[run] = buffer.data();
            const int date = files[run].indexOf("/CreationDate (");
            const int dateEnd = date < 0 ? -1 : files[run].indexOf(')', date);
            if (dateEnd > date)
                files[run].remove(date, dateEnd + 1 - date);
        }
        QCOMPARE(BaseNode::LiveCount(), nodesBefore);
        QCOMPARE(AbstractView::LiveCount(), viewsBefore);
        QCOMPARE(ahead[0], qint64(0));
        // Every row made ahead, to be measured and for its page: more than two chunks of 50
        // rows from the first, 2 × count.
        QCOMPARE(ahead[1], qint64(2 * count));
        QVERIFY(pages[0] > 10);
        QCOMPARE(pages[1], pages[0]);
        QCOMPARE(files[1].size(), files[0].size());
        QVERIFY(files[1] == files[0]);
    }

    // A long table's nodes are counted for the layout's progress on several threads: as many
    // as a walk over the same rows held in the tree meets, on 1, 2 and 4 threads.
    void longTableCountedOnThreads_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addRow("1 thread") << 1;
        QTest::addRow("2 threads") << 2;
        QTest::addRow("4 threads") << 4;
    }

    void longTableCountedOnThreads()
    {
        QFETCH(int, threads);
        KivTestDocument doc;
        QVector<TipoRiga> rows = ManyRows(20000);
        // Rows with fewer texts: empty, and amount only.
        rows[5] = TipoRiga();
        rows[19999].SetCampo(kNotes, QString());
        rows[10000].SetCampo(kDate, QString());
        SetRows(doc.mov, rows);
        Build made(doc, VistaStampa(MovColumns(doc)));
        Build held(doc, VistaStampa(MovColumns(doc)));
        NodeCounter heldCount;
        for (TableNode *table : Tables(held.document))
            QVERIFY(!table->GetBody()->GetChildren().isEmpty());
        held.document.Accept(&heldCount);
        TableView::SetMeasuringThreads(threads);
        NodeCounter madeCount;
        made.document.Accept(&madeCount);
        TableView::SetMeasuringThreads(1);
        for (TableNode *table : Tables(made.document))
            QVERIFY(table->GetBody()->MakesRows());
        QVERIFY(heldCount.GetCount() > 20000 * 5);
        QCOMPARE(madeCount.GetCount(), heldCount.GetCount());
    }

    // The rows are those of the table when the report was built: a window may edit the table
    // while its preview still lays the report out.
    void rowsAsTheyWereWhenBuilt()
    {
        KivTestDocument doc;
        SetRows(doc.mov, {Row({{kDoc, "first"}, {kAmount, "1.00"}}),
                          Row({{kDoc, "second"}, {kAmount, "-2.00"}})});
        Build build(doc, VistaStampa(MovColumns(doc)));
        QString changed = QStringLiteral("changed");
        QVERIFY(doc.mov->SetCampo(0, kDoc, changed));
        SetRows(doc.mov, {Row({{kDoc, "other"}})});
        TableNode *table = Tables(build.document).value(0);
        QVERIFY(table);
        QCOMPARE(table->GetBody()->GetRowCount(), 2);
        std::unique_ptr<BaseNode> made;
        BaseNode *row = table->GetBody()->GetRow(1, made);
        QVERIFY(row && made);
        QCOMPARE(row->GetText(), QStringLiteral("2second-2.00"));
        QCOMPARE(RowNumbers(table), (QStringList{"1", "2"}));
        QCOMPARE(table->GetBody()->GetChildren().at(0)->GetText(), QStringLiteral("1first1.00"));
    }

    void rowNumbersOfEveryWidth()
    {
        // A row's number cell reads its position in the table, 1 for the first row: row
        // index i reads i + 1, whatever its count of digits.
        KivTestDocument doc;
        SetRows(doc.mov, ManyRows(1001));
        Build build(doc, VistaStampa(MovColumns(doc)));
        TableNode *table = Tables(build.document).value(0);
        QVERIFY(table);
        const QStringList numbers = RowNumbers(table);
        QCOMPARE(numbers.size(), 1001);
        const QVector<QPair<int, QString>> expected = {
            {0, "1"}, {8, "9"}, {9, "10"}, {98, "99"}, {99, "100"}, {999, "1000"}, {1000, "1001"}};
        for (const auto &[index, text] : expected)
            QCOMPARE(numbers.at(index), text);
    }

    void columnNamesCannotBreakTheSheet()
    {
        // A file may carry any column name; braces in it must not end or open a rule.
        KivTestDocument doc;
        StruVista columns;
        TipoDefCampo odd(QStringLiteral("x"), kDoc, TipoDatoCampo(TipoDatoCampo::Text), 100);
        odd.XmlName = QStringLiteral("a}b{color:green");
        columns.InsertColumn(odd);
        SetRows(doc.mov, {Row({{kDoc, "v"}})});
        DatiDefTabStampa setup;
        Build build(doc, VistaStampa(columns), setup);
        TableNode *table = Tables(build.document).value(0);
        QVERIFY(table);
        BaseNode *cell = table->GetBody()->GetChildren()[0]->GetChildren()[1];
        // The name's rule applies to the cell as one class; no colour leaked into it.
        CssStyle *style = build.sheet.GetStyle(cell);
        QVERIFY(style);
        QVERIFY(style->GetProperty(CssStyle::PropColor) != QStringLiteral("green"));
        QCOMPARE(build.sheet.GetRuleCount(), build.generator.GetStyleRules().size());
        // Written out, the name stays inside its selector: one style element, no rule of its own.
        ReportHtmlOut out;
        QVERIFY(out.Write(&build.document, &build.sheet));
        const QString html = out.GetText();
        QCOMPARE(html.count(QStringLiteral("</style>")), 1);
        const int from = html.indexOf(QStringLiteral("<style"));
        const QString element = html.mid(from, html.indexOf(QStringLiteral("</style>")) - from);
        QVERIFY2(!element.contains(QStringLiteral("}b{")), qPrintable(element));
        QVERIFY2(element.contains(QStringLiteral(".a\\7d b\\7b color\\3a green")),
                 qPrintable(element));
    }
};

QTEST_MAIN(TestReportTabDati)

#include "tst_reporttabdati.moc"
