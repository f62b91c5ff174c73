// The table model over a transactions table of 100,000 rows: every role a view asks for each
// cell of one visible page (40 rows x 8 columns, at the top, in the middle and at the end of
// the table), the row and column counts the views ask all the time, the vertical header of a
// page, and the selection sum of a whole Amount column (the status-bar sum of a column
// selection). Prints the median of several runs: milliseconds, nanoseconds per call, calls per
// second.
#include "benchutil.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivtablemodel.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QModelIndexList>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int kRows = 100000;
constexpr int kPageRows = 40;
constexpr int kRuns = 7;
// A single page is too little work to time well. With 50 repeats a run makes 50 x 40 x 8 x 7 =
// 112,000 data() calls.
constexpr int kRepeats = 50;
constexpr unsigned kSeed = 20261213;

constexpr int kTable = 103;

struct ColumnSpec
{
    const char *name;
    int id;
    int type;
    int decimals;
};

// The order here is the order in which Book inserts the columns, and the ids are the ones its row
// loop fills by number. A change to an id or a position must be followed there and in
// kAmountColumn.
const ColumnSpec kColumns[] = {
    {"Date", 1001, TipoDatoCampo::Date, 0},        {"Doc", 1002, TipoDatoCampo::Text, 0},
    {"Description", 1003, TipoDatoCampo::Text, 0}, {"Debit", 1004, TipoDatoCampo::Text, 0},
    {"Credit", 1005, TipoDatoCampo::Text, 0},      {"Amount", 1006, TipoDatoCampo::Amount, 2},
    {"Quantity", 1007, TipoDatoCampo::Number, 3},  {"Vat", 1008, TipoDatoCampo::Text, 0},
};
// Position of Amount in kColumns counted from 0, not its id 1006.
constexpr int kAmountColumn = 5;

// The call count follows the size of this array, but the "7 roles" in the printed label is fixed
// text and has to be changed by hand.
const int kRoles[] = {Qt::DisplayRole,
                      Qt::EditRole,
                      Qt::FontRole,
                      Qt::TextAlignmentRole,
                      Qt::BackgroundRole,
                      Qt::ForegroundRole,
                      KivTableModel::EditRefusalRole};

// A document with one filled table. The constructor sets the action, then gives the table its
// structure, adds it to the document and at last stores the rows. The raw pointer is for access;
// nothing here deletes the table.
struct Book
{
    Book()
    {
        document.SetAction(std::make_unique<KivAction>(&document));
        table = new KDTabDati(&document, kTable);
        table->SetPersistentRows(true);
        StruVista columns;
        columns.Number = 1;
        for (const ColumnSpec &spec : kColumns) {
            TipoDatoCampo datatype(spec.type);
            datatype.SetDecimals(spec.decimals);
            TipoDefCampo definition(QString::fromLatin1(spec.name), spec.id, datatype, 100);
            if (spec.type == TipoDatoCampo::Amount)
                definition.Format = QStringLiteral("#,##0.00");
            columns.InsertColumn(definition);
        }
        StruTabella structure;
        structure.StoreView(columns);
        // Selects the view stored just above, whose Number was set to 1; the two numbers have to
        // match.
        structure.SetCurrentView(1);
        table->SetStruttura(structure);
        document.AddDataUnit(table);

        std::mt19937 random(kSeed);
        std::uniform_int_distribution<int> units(-50000, 99999);
        std::uniform_int_distribution<int> days(1, 28);
        ListaRighe rows;
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 0; i < kRows; ++i) {
            TipoRiga row;
            // The day is padded to two digits, so 7 gives 20240107. Days stop at 28, which keeps
            // every date valid.
            row.SetCampo(1001,
                         QStringLiteral("202401%1").arg(days(random), 2, 10, QLatin1Char('0')));
            row.SetCampo(1002, QString::number(i + 1));
            row.SetCampo(1003, QStringLiteral("Invoice %1").arg(units(random)));
            row.SetCampo(1004, QStringLiteral("1000"));
            row.SetCampo(1005, QStringLiteral("3000"));
            // The cents are appended as text to a whole number that may be negative: -3 gives
            // "-3.45" and 0 gives "0.45".
            row.SetCampo(1006, QString::number(units(random)) + QStringLiteral(".45"));
            // The remainder keeps the sign of the drawn number, so quantities lie between -99 and
            // 99: -123 gives -23.
            row.SetCampo(1007, QString::number(units(random) % 100));
            // Every tenth row gets status 1. Each measured page starts at a multiple of ten and so
            // holds 4 such rows among its 40.
            if (i % 10 == 0)
                row.SetStato(1);
            rows.AppendRiga(row, true);
        }
        table->SetRighe(rows);
    }

    KivCartella document;
    KDTabDati *table = nullptr;
};

double MedianMs(const std::function<void()> &work)
{
    return bench::MedianMs(kRuns, work);
}

// Derives both rates from the median of a whole run: 2.24 ms for 112,000 calls are 20 ns per call
// and 50,000,000 calls per second. The caller must pass the calls of one run, not of all runs.
void Report(const char *name, double ms, long calls)
{
    std::printf("%-58s %9.3f ms %9.0f ns/call %12.0f calls/s\n", name, ms, ms * 1e6 / calls,
                calls / (ms / 1000.0));
}

} // namespace

int main(int argc, char *argv[])
{
    // QFont needs a QGuiApplication, and the loops below ask for Qt::FontRole, so a
    // QCoreApplication would not do.
    QGuiApplication app(argc, argv);
    Book book;
    // Declared after book and therefore destroyed before it, so the table outlives the model that
    // was given its pointer.
    KivTableModel model(book.table);
    const int columns = model.columnCount();

    // Every loop adds its results here and the total is printed at the end, which keeps the
    // compiler from dropping calls whose results would otherwise go unused.
    long sink = 0;
    // The pages start at rows 0, 50,000 and 99,960; the last one ends exactly at row 99,999.
    for (const int first : {0, kRows / 2, kRows - kPageRows}) {
        const long calls = long(kRepeats) * kPageRows * columns * int(std::size(kRoles));
        const double ms = MedianMs([&] {
            for (int repeat = 0; repeat < kRepeats; ++repeat) {
                for (int row = first; row < first + kPageRows; ++row) {
                    for (int column = 0; column < columns; ++column) {
                        // One index serves all the roles of a cell. Making it lies inside the
                        // timed work, so an eighth of a page's index calls is not left out of the
                        // figure: its cost is spread over the data() calls.
                        const QModelIndex cell = model.index(row, column);
                        for (const int role : kRoles)
                            sink += model.data(cell, role).isValid() ? 1 : 0;
                    }
                }
            }
        });
        const QByteArray name =
            "data(), 7 roles, page of 40 x 8 from row " + QByteArray::number(first);
        Report(name.constData(), ms, calls);
    }

    const long displayCalls = long(kRepeats) * kPageRows * columns;
    const double display = MedianMs([&] {
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            for (int row = kRows / 2; row < kRows / 2 + kPageRows; ++row) {
                for (int column = 0; column < columns; ++column)
                    sink += model.data(model.index(row, column)).toString().size();
            }
        }
    });
    Report("data(), DisplayRole only, middle page", display, displayCalls);

    // The factor 3 stands for the three headerData() calls in the loop body and must change with
    // them; a run makes 6,000 calls.
    const long headerCalls = long(kRepeats) * kPageRows * 3;
    const double header = MedianMs([&] {
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            for (int row = kRows / 2; row < kRows / 2 + kPageRows; ++row) {
                sink += model.headerData(row, Qt::Vertical, Qt::DisplayRole).isValid() ? 1 : 0;
                sink += model.headerData(row, Qt::Vertical, Qt::FontRole).isValid() ? 1 : 0;
                sink += model.headerData(row, Qt::Vertical, Qt::BackgroundRole).isValid() ? 1 : 0;
            }
        }
    });
    Report("headerData(), vertical, 3 roles, middle page", header, headerCalls);

    // One rowCount() and one columnCount() together count as a single call in the report.
    const long countCalls = 1000000;
    const double counts = MedianMs([&] {
        for (long i = 0; i < countCalls; ++i)
            sink += model.rowCount() + model.columnCount();
    });
    Report("rowCount() + columnCount()", counts, countCalls);

    // The 100,000 indexes are made before the timing starts, so the figure covers the summing
    // alone.
    QModelIndexList column;
    column.reserve(kRows);
    for (int row = 0; row < kRows; ++row)
        column.append(model.index(row, kAmountColumn));
    QPair<QString, int> sum;
    const double sumMs = MedianMs([&] { sum = model.SelectionSum(column); });
    Report("SelectionSum, Amount column of 100,000 rows", sumMs, kRows);

    std::printf("sum %s over %d cells (checksum %ld)\n", sum.first.toUtf8().constData(), sum.second,
                sink);
    // Succeeds only if the sum took in a cell from every row; a cell left out makes the program
    // return 1.
    return sum.second == kRows ? 0 : 1;
}
