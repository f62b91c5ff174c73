// Saving and loading a document whose transactions table holds 100,000 rows: the whole save
// (a temporary file beside the target, synced and renamed over it) and the whole load
// (header, every section, the after-load steps). Prints the median of several runs in
// milliseconds and the file's megabytes per second.
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofileparsec.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

// One document is built in memory, and main then saves it and reads it back kRuns times through
// the same file name, so every save after the first replaces an existing file. Each load goes into
// another document from NewDocument, which gives both sides the same application id and kind of
// action. Times gather in two vectors that Median reduces after the last run. A failed save, open
// or load, or a wrong row count, ends the program with code 1 before any figure is printed.
constexpr int kRows = 100000;
constexpr int kRuns = 5;
constexpr unsigned kSeed = 20261213;
// Fill creates the table under this id and main looks it up by the same id after each load, so
// both must use the constant.
constexpr int kTable = 103;

class BenchKind final : public KivAction
{
public:
    using KivAction::KivAction;
    bool AttachDataUnits() override { return true; }
};

std::unique_ptr<KivCartella> NewDocument()
{
    auto doc = std::make_unique<KivCartella>();
    doc->SetIdApplicazione(IdApplicazione(100, 110, 100));
    // The action keeps to the document's address, which stays the same when the unique_ptr is
    // returned to the caller.
    doc->SetAction(std::make_unique<BenchKind>(doc.get(), ParametriNuovoFile()));
    doc->EnsureSystemTable();
    return doc;
}

TipoDefCampo Column(const char *name, int id, int type)
{
    TipoDatoCampo datatype(type);
    if (type == TipoDatoCampo::Amount)
        datatype.SetDecimals(2);
    return TipoDefCampo(QString::fromLatin1(name), id, datatype, 30);
}

// Transactions of a small business: date, document number, description, two accounts,
// amount and VAT code, drawn from a fixed seed.
void Fill(KivCartella &doc)
{
    auto *table = new KDTabDati(&doc, kTable);
    table->SetIdName(QStringLiteral("Transactions"));
    table->SetPersistentRows(true);
    table->SetPersistent(true);
    StruVista view;
    view.Number = 1;
    view.Name = QStringLiteral("Base");
    // These ids are the keys that the SetCampo calls below write to; a value stored under another
    // id would have no column in this view.
    view.InsertColumn(Column("Date", 1010, TipoDatoCampo::Date), -1);
    view.InsertColumn(Column("Doc", 1011, TipoDatoCampo::Text), -1);
    view.InsertColumn(Column("Description", 1012, TipoDatoCampo::Text), -1);
    view.InsertColumn(Column("AccountDebit", 1013, TipoDatoCampo::Text), -1);
    view.InsertColumn(Column("AccountCredit", 1014, TipoDatoCampo::Text), -1);
    view.InsertColumn(Column("Amount", 1020, TipoDatoCampo::Amount), -1);
    view.InsertColumn(Column("VatCode", 1030, TipoDatoCampo::Text), -1);
    StruTabella structure;
    structure.StoreView(view);
    table->SetStruttura(structure);

    std::mt19937 random(kSeed);
    // Bounds are inclusive: day stops at 28 so that every month gives a valid date, and word must
    // match the eight entries of kWords.
    std::uniform_int_distribution<int> day(1, 28), month(1, 12), account(1000, 6999),
        cents(1, 500000), word(0, 7);
    static const char *const kWords[] = {"Rent",   "Salary",  "Office supplies", "Invoice",
                                         "Travel", "Postage", "Bank charges",    "Sale"};
    ListaRighe rows;
    for (int i = 0; i < kRows; ++i) {
        TipoRiga row;
        row.SetCampo(1010, QStringLiteral("2024%1%2")
                               .arg(month(random), 2, 10, QLatin1Char('0'))
                               .arg(day(random), 2, 10, QLatin1Char('0')));
        row.SetCampo(1011, QString::number(i + 1));
        row.SetCampo(1012, QString::fromLatin1(kWords[word(random)]) + QLatin1Char(' ') +
                               QString::number(i));
        row.SetCampo(1013, QString::number(account(random)));
        row.SetCampo(1014, QString::number(account(random)));
        // Drawn in cents and split as integers: 12305 becomes 123 and 5, and the zero padding to
        // two digits makes it 123.05 instead of 123.5.
        const int amount = cents(random);
        row.SetCampo(
            1020,
            QStringLiteral("%1.%2").arg(amount / 100).arg(amount % 100, 2, 10, QLatin1Char('0')));
        // Rows 0, 3, 6 and so on up to 99999 get the code, 33,334 in all; the others leave the
        // field unset.
        if (i % 3 == 0)
            row.SetCampo(1030, QStringLiteral("V77"));
        rows.AppendRiga(row, true);
    }
    table->SetRighe(rows);
    doc.AddDataUnit(table);
}

// Takes its own copy because sorting reorders it, and needs at least one value. With five runs it
// returns index 2 of the sorted times; an even count would give the upper of the two middle ones.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString name = dir.filePath(QStringLiteral("bench.ac2"));

    auto doc = NewDocument();
    Fill(*doc);

    std::vector<double> saveMs, loadMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!FileCartella::ScriviFile(*doc, name)) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
        saveMs.push_back(timer.nsecsElapsed() / 1e6);

        auto loaded = NewDocument();
        // NewDocument has already made the system table, so the data units are removed before the
        // file's own are loaded.
        loaded->DeleteAllDataUnits();
        TipoFileParsec file(name);
        if (!file.Apri(0, false))
            return 1;
        FileCartella loader(loaded.get(), &file);
        // Restarted after the file is opened, so the load time covers Carica alone.
        timer.restart();
        const bool ok = loader.Carica();
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
        file.Chiudi();
        // The table is looked up only when the load succeeded, since ok is tested first.
        if (!ok || loaded->GetTabDati(kTable)->GetRowCount() != kRows) {
            std::fprintf(stderr, "load failed\n");
            return 1;
        }
    }

    const double megabytes = QFileInfo(name).size() / (1024.0 * 1024.0);
    const double save = Median(saveMs), load = Median(loadMs);
    std::printf("document of %d rows, file %.2f MB, median of %d runs\n", kRows, megabytes, kRuns);
    // Milliseconds divided by 1000 give seconds: 500 ms means 100000 / 0.5, or 200,000 rows/s.
    std::printf("save  %8.1f ms  %7.1f MB/s  %8.0f rows/s\n", save, megabytes / (save / 1000),
                kRows / (save / 1000));
    std::printf("load  %8.1f ms  %7.1f MB/s  %8.0f rows/s\n", load, megabytes / (load / 1000),
                kRows / (load / 1000));
    return 0;
}
