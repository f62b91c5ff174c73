// Row-list throughput on a book of 100,000 rows: extraction by a condition, the stable sort
// by two keys, and the system-key store (upserts and lookups). Prints the median of several
// runs in milliseconds and rows per second.
#include "benchutil.h"
#include "listarighe.h"
#include "strucampichiavisort.h"
#include "strurigheestrai.h"

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Every row measurement divides by this count for its rate. The labels of the system-key
// measurements spell out 100,000, so they have to change with it.
constexpr int kRows = 100000;
constexpr int kRuns = 5;
// A fixed seed gives the same book at every start, so times of two builds can be compared. Another
// standard library may draw other values, as the distributions are not fixed by the standard.
constexpr unsigned kSeed = 20261213;

constexpr int kDate = 1010;
constexpr int kDescription = 1011;
constexpr int kAccount = 1012;
constexpr int kAmount = 1020;

// Transactions as a book holds them: dates over two years, descriptions with numbers in
// them, four-digit accounts, amounts with two decimals, some negative and a few empty.
ListaRighe MakeBook()
{
    std::mt19937 random(kSeed);
    // 730 days from 1 January 2025, so the last possible date is 31 December 2026.
    std::uniform_int_distribution<int> day(0, 729);
    std::uniform_int_distribution<int> account(1000, 9999);
    std::uniform_int_distribution<int> units(0, 99999);
    std::uniform_int_distribution<int> cents(0, 99);
    std::uniform_int_distribution<int> kind(0, 19);
    ListaRighe book;
    book.SetTipo(ListaRighe::TIPO_RIGHE);
    const QDate start(2025, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        TipoRiga row;
        // Year first and zero-padded, so that comparing the texts also orders the dates.
        row.SetCampo(kDate, start.addDays(day(random)).toString(QStringLiteral("yyyyMMdd")));
        row.SetCampo(kDescription, QStringLiteral("Invoice %1").arg(units(random)));
        row.SetCampo(kAccount, QString::number(account(random)));
        // All draws share one generator: a draw added or moved here changes every row after it. Of
        // the 20 kinds, 0 leaves the amount unset (5%), and 3, 6, 9, 12, 15 and 18 make it
        // negative (30%).
        const int k = kind(random);
        if (k != 0) {
            // The padding keeps two decimals: 12 units and 5 cents give 12.05, not 12.5.
            QString amount = QString::number(units(random)) + QLatin1Char('.') +
                             QString::number(cents(random)).rightJustified(2, QLatin1Char('0'));
            if (k % 3 == 0)
                amount.prepend(QLatin1Char('-'));
            row.SetCampo(kAmount, amount);
        }
        book.AppendRiga(row, true);
    }
    return book;
}

double MedianMs(const std::function<void()> &work)
{
    return bench::MedianMs(kRuns, work);
}

// For example, 100,000 items in 50 ms print as 2,000,000 items/s.
void Report(const char *name, double ms, int count)
{
    std::printf("%-46s %10.2f ms %14.0f items/s\n", name, ms, count / (ms / 1000.0));
}

} // namespace

int main()
{
    const ListaRighe book = MakeBook();
    // Takes something from the result of each measurement and is printed at the end, so that the
    // compiler cannot drop the work as unused.
    int sink = 0;

    StruRigheEstrai condition;
    condition.colonna = kAmount;
    condition.operatore = StruRigheEstrai::OP_MAGGIOREUGUALE;
    condition.valore = QStringLiteral("0");
    condition.numerico = true;
    // Extract changes the list it is called on, so each run starts from a fresh copy, and the copy
    // is part of the time.
    Report("extract in place, amount >= 0", MedianMs([&] {
               ListaRighe copy(book);
               copy.Extract(condition);
               sink += copy.GetCount();
           }),
           kRows);
    Report("extract into a new list, amount >= 0", MedianMs([&] {
               ListaRighe out;
               book.ExtractTo(condition, out);
               sink += out.GetCount();
           }),
           kRows);

    StruCampiChiaviSort byDateAndAmount;
    byDateAndAmount.SetChiave(0, kDate, true, true, 3);
    byDateAndAmount.SetChiave(1, kAmount, false, true, 2);
    Report("sort by date, amount descending", MedianMs([&] {
               ListaRighe copy(book);
               copy.Sort(byDateAndAmount);
               sink += copy.At(0).GetNumero();
           }),
           kRows);

    StruCampiChiaviSort byAccountAndDescription;
    byAccountAndDescription.SetChiave(0, kAccount);
    byAccountAndDescription.SetChiave(1, kDescription);
    Report("sort by account, description (text as numbers)", MedianMs([&] {
               ListaRighe copy(book);
               copy.Sort(byAccountAndDescription);
               sink += copy.At(0).GetNumero();
           }),
           kRows);

    // The rate counts the rows read from the book, though only the extracted ones are sorted.
    Report("extract then sort by date, amount", MedianMs([&] {
               ListaRighe out;
               book.ExtractTo(condition, out);
               out.Sort(byDateAndAmount);
               sink += out.GetCount();
           }),
           kRows);

    // Built before the timing, so that formatting the names is not measured. Row 123 gives
    // SECTION_23 and KEY_123: no key repeats, so each upsert adds an entry.
    QVector<QString> sections;
    QVector<QString> keys;
    for (int i = 0; i < kRows; ++i) {
        sections.append(QStringLiteral("SECTION_%1").arg(i % 50));
        keys.append(QStringLiteral("KEY_%1").arg(i));
    }
    // Shared by the four measurements below, whose order matters: the lookups read what the last
    // run of the upserts left.
    ListaRighe store;
    Report("system keys: 100,000 upserts into an empty store", MedianMs([&] {
               // Without this, the runs after the first would update existing entries instead of
               // adding them.
               store.Clear();
               for (int i = 0; i < kRows; ++i)
                   store.SetSystemKey(QString::number(i), sections.at(i), keys.at(i), QString());
           }),
           kRows);
    Report("system keys: 100,000 lookups in 100,000 keys", MedianMs([&] {
               QString value;
               for (int i = kRows - 1; i >= 0; --i) {
                   if (store.GetSystemKey(value, sections.at(i), keys.at(i), QString()))
                       sink += value.size();
               }
           }),
           kRows);
    Report("system keys: lookup after a value change", MedianMs([&] {
               store.SetCampo(0, ListaRighe::SYSKEY_VALORE, QString::number(sink));
               QString value;
               sink += store.GetSystemKey(value, sections.at(1), keys.at(1), QString());
           }),
           1);
    // A key part changed: the index is rebuilt once, at the next lookup.
    int flip = 0;
    // Odd runs write OTHER and even runs put KEY_0 back, so the key differs from the run before
    // each time. The lookup asks for entry 1, which stays the same.
    Report("system keys: lookup after a key change", MedianMs([&] {
               store.SetCampo(0, ListaRighe::SYSKEY_CHIAVE,
                              (++flip % 2) ? QStringLiteral("OTHER") : keys.at(0));
               QString value;
               sink += store.GetSystemKey(value, sections.at(1), keys.at(1), QString());
           }),
           1);

    std::printf("(checksum %d)\n", sink);
    return 0;
}
