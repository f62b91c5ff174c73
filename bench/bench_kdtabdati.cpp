// Table edits and key lookups on a transactions table of 100,000 rows with a key index:
// validated cell stores (SetCampo) on a key column and on a plain column, then key lookups
// (FindRiga) on the indexed column and the linear search of a column without index.
// Prints the median of several runs: milliseconds, nanoseconds per call, calls per second.
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr int kRows = 100000;
constexpr int kCalls = 100000;
constexpr int kLinearCalls = 200;
constexpr int kRuns = 5;
constexpr unsigned kSeed = 20261213;

constexpr int kTable = 103;
constexpr int kDoc = 1010;
constexpr int kDescription = 1011;
constexpr int kAmount = 1020;

// A kind whose row hooks do a little work, as a balance update would: the store pays for
// the two virtual calls and whatever they do.
class BenchKind final : public KivAction
{
public:
    using KivAction::KivAction;
    bool RowLeaving(int, int row, int) override
    {
        sum -= row;
        return true;
    }
    bool RowEntered(int, int row, int) override
    {
        sum += row;
        return true;
    }
    long long sum = 0;
};

TipoDefCampo Column(const char *name, int id, int type)
{
    TipoDatoCampo datatype(type);
    if (type == TipoDatoCampo::Amount)
        datatype.SetDecimals(2);
    return TipoDefCampo(QString::fromLatin1(name), id, datatype, 100);
}

struct Book
{
    Book()
    {
        auto kind = std::make_unique<BenchKind>(&document);
        document.SetAction(std::move(kind));
        table = new KDTabDati(&document, kTable);
        table->SetPersistentRows(true);
        StruVista columns;
        columns.InsertColumn(Column("Doc", kDoc, TipoDatoCampo::Text));
        columns.InsertColumn(Column("Description", kDescription, TipoDatoCampo::Text));
        columns.InsertColumn(Column("Amount", kAmount, TipoDatoCampo::Amount));
        StruTabella structure;
        structure.StoreView(columns);
        table->SetStruttura(structure);
        table->SetKeyColumn2(kDoc);
        document.AddDataUnit(table);

        std::mt19937 random(kSeed);
        std::uniform_int_distribution<int> units(0, 99999);
        ListaRighe rows;
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 0; i < kRows; ++i) {
            TipoRiga row;
            row.SetCampo(kDoc, QStringLiteral("D%1").arg(i));
            row.SetCampo(kDescription, QStringLiteral("Invoice %1").arg(units(random)));
            row.SetCampo(kAmount, QString::number(units(random)) + QStringLiteral(".50"));
            rows.AppendRiga(row, true);
        }
        table->SetRighe(rows);
        table->RebuildKeyIndexes(true);
    }

    KivCartella document;
    KDTabDati *table = nullptr;
};

double MedianMs(const std::function<void()> &prepare, const std::function<void()> &work)
{
    QVector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(kRuns / 2);
}

void Report(const char *name, double ms, int calls)
{
    std::printf("%-52s %9.2f ms %9.0f ns/call %12.0f calls/s\n", name, ms, ms * 1e6 / calls,
                calls / (ms / 1000.0));
}

} // namespace

int main()
{
    Book book;
    std::mt19937 random(kSeed + 1);
    std::uniform_int_distribution<int> anyRow(0, kRows - 1);
    QVector<int> rows(kCalls);
    for (int &row : rows)
        row = anyRow(random);
    QStringList texts;
    texts.reserve(kCalls);
    for (int i = 0; i < kCalls; ++i)
        texts << QStringLiteral("N%1").arg(i);
    QStringList keys;
    keys.reserve(kCalls);
    for (int i = 0; i < kCalls; ++i)
        keys << QStringLiteral("D%1").arg(anyRow(random));

    int failures = 0;
    const auto nothing = [] {};
    const double keyStore = MedianMs(nothing, [&] {
        for (int i = 0; i < kCalls; ++i) {
            QString text = texts.at(i);
            failures += book.table->SetCampo(rows.at(i), kDoc, text) ? 0 : 1;
        }
    });
    Report("SetCampo, key column (index marked dirty)", keyStore, kCalls);

    const double plainStore = MedianMs(nothing, [&] {
        for (int i = 0; i < kCalls; ++i) {
            QString text = texts.at(i);
            failures += book.table->SetCampo(rows.at(i), kDescription, text) ? 0 : 1;
        }
    });
    Report("SetCampo, plain text column", plainStore, kCalls);

    const double amountStore = MedianMs(nothing, [&] {
        for (int i = 0; i < kCalls; ++i) {
            QString text = QString::number(i) + QStringLiteral(".25");
            failures += book.table->SetCampo(rows.at(i), kAmount, text) ? 0 : 1;
        }
    });
    Report("SetCampo, amount column (checked and rounded)", amountStore, kCalls);

    // Each run starts from the rows with their original keys and a dirty index, so the first
    // lookup pays the one rebuild that a run of edits leaves behind.
    Book lookups;
    const auto dirty = [&] { lookups.table->SetKeyColumn2(kDoc); };
    int found = 0;
    const double keyFind = MedianMs(dirty, [&] {
        int row = -1;
        for (int i = 0; i < kCalls; ++i)
            found += lookups.table->FindRiga(kDoc, keys.at(i), row) ? 1 : 0;
    });
    Report("FindRiga, key column (one rebuild included)", keyFind, kCalls);

    const double rebuild = MedianMs(nothing, [&] { lookups.table->RebuildKeyIndexes(true); });
    Report("RebuildKeyIndexes(true), 100,000 rows", rebuild, 1);

    const double linearFind = MedianMs(nothing, [&] {
        int row = -1;
        for (int i = 0; i < kLinearCalls; ++i)
            found += lookups.table->FindRiga(kDescription, QStringLiteral("none"), row) ? 1 : 0;
    });
    Report("FindRiga, column without index (full scan)", linearFind, kLinearCalls);

    std::printf("refused stores: %d, lookups found: %d\n", failures, found);
    return failures == 0 ? 0 : 1;
}
