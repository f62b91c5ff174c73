// Alphanumeric numbering and the accounting helpers over texts, rows and columns.
#include "columnids.h"
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appextention.h"
#include "carrotonda.h"
#include "contcampo.h"
#include "kdtabdati.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QRandomGenerator>

using namespace kiv::col;

// Pins down how a text splits into a prefix and a trailing number, and how the next value of a
// series follows from that. QTest runs the private slots as tests, so the declarations have to
// stay in that section.
class TestAppExtention : public QObject
{
    Q_OBJECT

private slots:
    void testGetNextValoreAlphaNum();
    void testGetNextValoreAlphaNum_RigaList();
    void testScomponiValoreAlphaNum();
};

void TestAppExtention::testGetNextValoreAlphaNum()
{
    // Empty input gives an empty result and does not start a series at 1. QCOMPARE takes a null
    // and an empty QString as equal, so either passes.
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(""), QString());
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("ZZZ"), QString("ZZZ1"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("2"), QString("3"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("99"), QString("100"));
    // The old width is a minimum: "009" stays three wide as "010", while "99" above has no room
    // left and grows to "100".
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("009"), QString("010"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("B8"), QString("B9"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("N0.003"), QString("N0.004"));
    // The minus is part of the prefix and not a sign: "-1" splits into "-" and 1, so the next
    // value is "-2" and not 0.
    QCOMPARE(AppExtention::GetNextValoreAlphaNum("-1"), QString("-2"));
}

// Over rows, the third argument picks the series: its own trailing digits are cut off, and the
// highest number among the rows with exactly that prefix is counted up.
void TestAppExtention::testGetNextValoreAlphaNum_RigaList()
{
    ListaRighe rigalist;
    TipoRiga riga;
    const char *values[] = {"12", "15", "V01", "B-2", "c.01", "c.02"};
    for (const char *value : values) {
        riga.SetCampo(1, QString::fromLatin1(value));
        rigalist.AppendRiga(riga, false);
    }
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString()), QString("16"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString("V")), QString("V02"));
    // The 3 is dropped and not used as a start: the highest V row is 01, so the answer is "V02"
    // and not "V4".
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString("V3")), QString("V02"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString("B-")), QString("B-3"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString("c.")), QString("c.03"));
    // No row has the prefix "c", since "c.01" belongs to "c.". The new series starts at 1, and the
    // zeros of "c000" are not taken as a width.
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString("c000")), QString("c1"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rigalist, 1, QString("c")), QString("c1"));
}

// The split is made before the last run of digits. A text that does not end in a digit gives -1,
// which keeps "no number" apart from a real 0.
void TestAppExtention::testScomponiValoreAlphaNum()
{
    QPair<QString, long> result = AppExtention::ScomponiValoreAlphaNum("");
    QCOMPARE(result.first, QString());
    QCOMPARE(result.second, (long)-1);
    result = AppExtention::ScomponiValoreAlphaNum("KIVANO");
    QCOMPARE(result.first, QString("KIVANO"));
    QCOMPARE(result.second, (long)-1);
    result = AppExtention::ScomponiValoreAlphaNum("1");
    QCOMPARE(result.first, QString());
    QCOMPARE(result.second, (long)1);
    result = AppExtention::ScomponiValoreAlphaNum("004123");
    QCOMPARE(result.first, QString());
    // The number loses its leading zeros, so the width for padding has to be taken from the text.
    QCOMPARE(result.second, (long)4123);
    result = AppExtention::ScomponiValoreAlphaNum("B90");
    QCOMPARE(result.first, QString("B"));
    QCOMPARE(result.second, (long)90);
    result = AppExtention::ScomponiValoreAlphaNum("9000-001");
    QCOMPARE(result.first, QString("9000-"));
    QCOMPARE(result.second, (long)1);
    result = AppExtention::ScomponiValoreAlphaNum("0041.23");
    QCOMPARE(result.first, QString("0041."));
    QCOMPARE(result.second, (long)23);
}

namespace {

TipoRiga RowWith(int ncd, const QString &text)
{
    TipoRiga row;
    row.SetCampo(ncd, text);
    return row;
}

} // namespace

// The helpers the numbering self-checks do not reach.
class TestAccountingHelpers : public QObject
{
    Q_OBJECT

private slots:
    void alphaNumOverColumn();
    // A slot ending in "_data" is no test of its own: QTest calls it to fill a table, then runs
    // the slot without the suffix once for each row.
    void percentageText_data();
    void percentageText();
    void stripMinusSign_data();
    void stripMinusSign();
    void accountIdKind_data();
    void accountIdKind();
    void segmentLevel_data();
    void segmentLevel();
    void periodText();
    void applyAmount();
    void rowWithoutData();
    void minMaxColumnValue();
    void minMaxInOneWalk();
    void maxColumnNumber();
    void filterRowsByRange();
    void columnPickList();
};

void TestAccountingHelpers::alphaNumOverColumn()
{
    // The first of equal numbers stays; "20x" only begins with digits and still lifts the
    // plain series to 20; rows without a number count for nothing.
    ListaRighe rows;
    for (const char *v : {"B07", "B7", "5", "20x", "ABC", "B3"})
        rows.AppendRiga(RowWith(Accounts::Group, QString::fromLatin1(v)), false);
    // One entry per series. The plain one comes first although a B row heads the list, and "20x"
    // is reported as its number alone.
    QCOMPARE(AppExtention::GetMaxValoriAlphaNum(rows, Accounts::Group),
             QStringList({QString("20"), QString("B07")}));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rows, Accounts::Group, QString()), QString("21"));
    // The kept "B07" also sets the width: 7 + 1 on two digits is "B08". Had the equal "B7"
    // replaced it, this would be "B8".
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rows, Accounts::Group, QString("B")),
             QString("B08"));
    QCOMPARE(AppExtention::GetNextValoreAlphaNum(rows, Accounts::Group, QString("ABC")),
             QString("ABC1"));
    // The cast picks the overload that takes a table; a null table gives an empty list.
    QCOMPARE(AppExtention::GetMaxValoriAlphaNum(static_cast<const KDTabDati *>(nullptr),
                                                Accounts::Group),
             QStringList());
    // A run of digits too long for a long reads as 0: the next value is 1, padded to width.
    QCOMPARE(AppExtention::ScomponiValoreAlphaNum("A99999999999999999999999").second, 0L);
}

// The expected text is value * 100 / base, rounded half up to the given decimals. A percentage
// that reaches the limit prints as "****"; an empty operand or a zero base gives an empty text.
void TestAccountingHelpers::percentageText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    // The streamed values must follow the addColumn calls in order and type, which QTest checks at
    // run time and not the compiler.
    QTest::newRow("50 of 200 is 25.0") << "50"
                                       << "200" << 1 << 1000 << "25.0";
    QTest::newRow("20 of 1 is 2000, over the limit") << "20"
                                                     << "1" << 1 << 1000 << "****";
    QTest::newRow("base 0") << "20"
                            << "0" << 1 << 1000 << "";
    // Zero is judged by its number and not by its text, so "0.00" does not reach the division
    // either.
    QTest::newRow("base 0.00") << "20"
                               << "0.00" << 1 << 1000 << "";
    QTest::newRow("empty value") << ""
                                 << "200" << 1 << 1000 << "";
    QTest::newRow("empty base") << "50"
                                << "" << 1 << 1000 << "";
    QTest::newRow("1 of 3 is 33.333.., 2 decimals") << "1"
                                                    << "3" << 2 << 1000 << "33.33";
    QTest::newRow("2 of 3 is 66.666.., half up") << "2"
                                                 << "3" << 1 << 1000 << "66.7";
    QTest::newRow("1 of 8 is 12.5, half up to 13") << "1"
                                                   << "8" << 0 << 1000 << "13";
    // The limit is compared with the percentage rounded to a whole number, not with the printed
    // text: 9.4 becomes 9 and stays under 10, while 9.5 in the next row becomes 10 and reaches it.
    QTest::newRow("9.4 percent, whole 9, below limit 10") << "9.4"
                                                          << "100" << 1 << 10 << "9.4";
    QTest::newRow("9.5 percent, whole 10, reaches limit 10") << "9.5"
                                                             << "100" << 1 << 10 << "****";
    // 9.995 * 100 is 999.5, still below 1000. Rounding has to come before the comparison for the
    // limit to be reached.
    QTest::newRow("999.5 percent rounds to 1000") << "9.995"
                                                  << "1" << 1 << 1000 << "****";
    // Limit 0 switches the check off.
    QTest::newRow("no limit") << "20"
                              << "1" << 0 << 0 << "2000";
    QTest::newRow("beyond 32 bits still over the limit") << "100000000000"
                                                         << "1" << 1 << 1000 << "****";
    QTest::newRow("negative") << "-50"
                              << "200" << 1 << 1000 << "-25.0";
}

void TestAccountingHelpers::percentageText()
{
    QFETCH(QString, value);
    QFETCH(QString, base);
    QFETCH(int, decimals);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QCOMPARE(PercentageText(value, base, decimals, limit), expected);
}

// The id is changed in place and the result tells whether a minus was removed. The replacement
// goes in front of the id with or without a minus.
void TestAccountingHelpers::stripMinusSign_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("negative");
    QTest::newRow("bracketed minus") << "[-1000]"
                                     << ""
                                     << "1000" << true;
    QTest::newRow("plain") << "1000"
                           << ""
                           << "1000" << false;
    QTest::newRow("minus to cost centre 1") << "-1000"
                                            << "."
                                            << ".1000" << true;
    QTest::newRow("plain to cost centre 1") << "1000"
                                            << "."
                                            << ".1000" << false;
    QTest::newRow("cost centre 3") << "-P3"
                                   << ";"
                                   << ";P3" << true;
    // Nothing is put before an empty id, as "." alone would no longer read as empty.
    QTest::newRow("empty stays empty") << ""
                                       << "."
                                       << "" << false;
    QTest::newRow("only the first minus") << "--5"
                                          << ""
                                          << "-5" << true;
    QTest::newRow("inner minus is text") << "10-5"
                                         << ""
                                         << "10-5" << false;
}

void TestAccountingHelpers::stripMinusSign()
{
    QFETCH(QString, id);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QFETCH(bool, negative);
    // An empty column stands for a null QChar, meaning no replacement; testing for it first also
    // keeps at(0) away from an empty string. The call changes the local copy made by QFETCH, not
    // the table row.
    const bool result = StripMinusSign(id, replacement.isEmpty() ? QChar() : replacement.at(0));
    QCOMPARE(id, expected);
    QCOMPARE(result, negative);
}

// The first character decides, except that a colon needs a second look: with text after it the id
// is kind 5, with colons alone kind 6.
void TestAccountingHelpers::accountIdKind_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("kind");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("plain") << "1000" << 1;
    QTest::newRow("cost centre 1") << ".P1" << 2;
    QTest::newRow("cost centre 2") << ",P2" << 3;
    QTest::newRow("cost centre 3") << ";P3" << 4;
    QTest::newRow("segment") << ":01" << 5;
    QTest::newRow("one colon") << ":" << 6;
    QTest::newRow("two colons") << "::" << 6;
    QTest::newRow("colon later is plain") << "1000:01" << 1;
}

void TestAccountingHelpers::accountIdKind()
{
    QFETCH(QString, id);
    QFETCH(int, kind);
    QCOMPARE(GetAccountIdKind(id), kind);
}

// The level is the number of colons at the start; counting stops at the first other character, so
// "A:B" is level 0.
void TestAccountingHelpers::segmentLevel_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("level");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("plain") << "1000" << 0;
    QTest::newRow("level 1") << ":A" << 1;
    QTest::newRow("level 2") << "::A" << 2;
    QTest::newRow("inner colon") << "A:B" << 0;
}

void TestAccountingHelpers::segmentLevel()
{
    QFETCH(QString, id);
    QFETCH(int, level);
    QCOMPARE(GetSegmentLevel(id), level);
}

void TestAccountingHelpers::periodText()
{
    // Without a program locale the date mask is "dd.mm.yy".
    QCOMPARE(PeriodText("20260105", "20260105"), QString("05.01.26"));
    // Two different ends are joined by a single backslash, doubled here for the compiler. An open
    // end prints as "..." and the separator stays.
    QCOMPARE(PeriodText("20260101", "20261231"), QString("01.01.26\\31.12.26"));
    QCOMPARE(PeriodText("", "20261231"), QString("...\\31.12.26"));
    QCOMPARE(PeriodText("20260101", ""), QString("01.01.26\\..."));
}

// One total runs through all four steps, so each starts from what the one before left and their
// order matters.
void TestAccountingHelpers::applyAmount()
{
    const CArrotonda cents(2, CArrotonda::ARROT_HALF_UP);
    QString total = "10.00";
    ApplyAmount(total, "2.345", true, cents); // 12.345 -> 12.35
    QCOMPARE(total, QString("12.35"));
    // With false the amount is subtracted: 12.35 - 2.35 = 10.00.
    ApplyAmount(total, "2.35", false, cents);
    QCOMPARE(total, QString("10.00"));
    // The reversed call turns the flag round, so true subtracts: 10.00 - 10 = 0.
    ApplyAmountReversed(total, "10", true, cents); // zero result is the empty text
    QCOMPARE(total, QString());
    // Here false adds, and the empty total counts as 0: 0 + 1.5 is written "1.50".
    ApplyAmountReversed(total, "1.5", false, cents);
    QCOMPARE(total, QString("1.50"));
}

// The same row is filled step by step, so the last cell set is what turns the result. The border
// lies between columns 998 and 999.
void TestAccountingHelpers::rowWithoutData()
{
    QVERIFY(IsRowWithoutData(TipoRiga()));
    TipoRiga row;
    row.SetCampo(1, "3");
    row.SetCampo(4, "*");
    QVERIFY2(IsRowWithoutData(row), "system columns only");
    row.SetCampo(998, "x");
    QVERIFY2(IsRowWithoutData(row), "998 is still a system column");
    row.SetCampo(999, "x");
    QVERIFY2(!IsRowWithoutData(row), "999 holds data");
}

// Values are compared as text, which for dates written year, month, day is also their order in
// time. The last argument of GetMinColumnValue says whether empty cells count.
void TestAccountingHelpers::minMaxColumnValue()
{
    QCOMPARE(GetMinColumnValue(nullptr, Transactions::Date, false), QString());
    QCOMPARE(GetMaxColumnValue(nullptr, Transactions::Date), QString());

    KDTabDati table(nullptr, kiv::tab::Transactions);
    ListaRighe rows;
    rows.AppendRiga(RowWith(Transactions::Date, "20260105"), false);
    rows.AppendRiga(RowWith(Transactions::Date, "20260101"), false);
    TipoRiga filled = RowWith(Transactions::Doc, "text");
    // This row holds data, so its empty date becomes the minimum as soon as empty cells count. The
    // next row has a system column alone and is passed over.
    rows.AppendRiga(filled, false);          // filled row, empty date
    rows.AppendRiga(RowWith(Transactions::Section, "*"), false); // row without data
    table.SetRighe(rows);
    QCOMPARE(GetMinColumnValue(&table, Transactions::Date, false), QString("20260101"));
    QCOMPARE(GetMinColumnValue(&table, Transactions::Date, true), QString());
    QCOMPARE(GetMaxColumnValue(&table, Transactions::Date), QString("20260105"));

    // Letters sort after the sentinel and are never the minimum.
    ListaRighe words;
    words.AppendRiga(RowWith(Transactions::Date, "ABC"), false);
    table.SetRighe(words);
    QCOMPARE(GetMinColumnValue(&table, Transactions::Date, false), QString());
    QCOMPARE(GetMaxColumnValue(&table, Transactions::Date), QString("ABC"));

    // With only an empty system row nothing counts, even with empty cells included.
    ListaRighe empty;
    empty.AppendRiga(RowWith(Transactions::Section, "*"), false);
    table.SetRighe(empty);
    QCOMPARE(GetMinColumnValue(&table, Transactions::Date, true), QString());
}

// The one-walk pair equals the two walks on random columns: dates, empty cells of rows with
// and without data, words after the sentinel.
void TestAccountingHelpers::minMaxInOneWalk()
{
    // Filled beforehand, so that a call which leaves its outputs untouched is noticed.
    QString minimum = QStringLiteral("stale");
    QString maximum = QStringLiteral("stale");
    GetMinMaxColumnValues(nullptr, Transactions::Date, minimum, maximum);
    QCOMPARE(minimum, QString());
    QCOMPARE(maximum, QString());
    // The bounded(7) calls below draw an index into this array and have to change with its length.
    const char *values[] = {"", "20260105", "20251231", "20260101", "ABC", "999999999", "1"};
    // Fixed seeds build the same tables on each run, so a failure can be repeated.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator random(seed);
        KDTabDati table(nullptr, kiv::tab::Transactions);
        ListaRighe rows;
        // Draws 0 to 7 rows, so a table without rows can occur as well.
        const int count = int(random.bounded(8));
        for (int i = 0; i < count; ++i) {
            TipoRiga row = RowWith(Transactions::Date, values[random.bounded(7)]);
            // About half the rows get a text in another column. For an empty date this decides
            // whether the row has data, and so whether its cell counts as the minimum.
            if (random.bounded(2) == 0)
                row.SetCampo(Transactions::Doc, QStringLiteral("d"));
            rows.AppendRiga(row, false);
        }
        table.SetRighe(rows);
        GetMinMaxColumnValues(&table, Transactions::Date, minimum, maximum);
        QCOMPARE(minimum, GetMinColumnValue(&table, Transactions::Date, true));
        QCOMPARE(maximum, GetMaxColumnValue(&table, Transactions::Date));
    }
    // Large tables are walked in parts on threads of their own: the extremes anywhere, also
    // where one part ends and the next begins, and in rows without data.
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QRandomGenerator random(seed);
        KDTabDati table(nullptr, kiv::tab::Transactions);
        ListaRighe rows;
        const int count = 40000 + int(random.bounded(100000));
        rows.Reserve(count);
        for (int i = 0; i < count; ++i) {
            // Texts from "20251000" to "20252199", a narrow band that most of the values set below
            // fall outside of.
            TipoRiga row = RowWith(Transactions::Date,
                                   QStringLiteral("2025%1").arg(1000 + random.bounded(1200)));
            row.SetCampo(Transactions::Doc, QStringLiteral("d"));
            rows.AppendRiga(row, false);
        }
        for (int k = 0; k < 4; ++k) {
            // Even k picks a row anywhere, odd k one of the two rows at the middle: with 40000
            // rows, index 19999 or 20000.
            const int at = k % 2 == 0 ? int(random.bounded(count))
                                      : count / 2 - 1 + int(random.bounded(2));
            TipoRiga row = RowWith(Transactions::Date, values[random.bounded(7)]);
            if (random.bounded(2) == 0)
                row.SetCampo(Transactions::Doc, QStringLiteral("d"));
            // Replaces the whole row, its "d" included, so an empty date can end up in a row
            // without data amid filled ones.
            rows.SetRiga(at, row);
        }
        table.SetRighe(rows);
        GetMinMaxColumnValues(&table, Transactions::Date, minimum, maximum);
        QCOMPARE(minimum, GetMinColumnValue(&table, Transactions::Date, true));
        QCOMPARE(maximum, GetMaxColumnValue(&table, Transactions::Date));
    }
}

void TestAccountingHelpers::maxColumnNumber()
{
    QCOMPARE(GetMaxColumnNumber(ListaRighe(), 1), 0);
    ListaRighe rows;
    // Digits at the start are read and the rest is dropped: "12abc" counts as 12 and beats "011",
    // which is 11 and not octal.
    for (const char *v : {"7", "12abc", "x", "-3", "011"})
        rows.AppendRiga(RowWith(1, QString::fromLatin1(v)), false);
    QCOMPARE(GetMaxColumnNumber(rows, 1), 12);
    // With negative numbers alone the result is negative too, so the search may not start from 0.
    ListaRighe negatives;
    negatives.AppendRiga(RowWith(1, "-8"), false);
    negatives.AppendRiga(RowWith(1, "-3"), false);
    QCOMPARE(GetMaxColumnNumber(negatives, 1), -3);
}

// The list passed in is itself filtered, so each case works on a fresh copy. The rows that stay
// keep their order and are not sorted.
void TestAccountingHelpers::filterRowsByRange()
{
    ListaRighe rows;
    for (const char *v : {"20260301", "20251231", "20260101", "", "20260331", "20260401"})
        rows.AppendRiga(RowWith(Transactions::Date, QString::fromLatin1(v)), false);
    auto dates = [](const ListaRighe &list) {
        QStringList out;
        for (int i = 0; i < list.GetCount(); ++i)
            out << list.At(i).GetCampo(Transactions::Date);
        return out;
    };
    ListaRighe all = rows;
    QVERIFY(FilterRowsByRange(all, QString(), QString(), Transactions::Date));
    QCOMPARE(all.GetCount(), 6);

    ListaRighe range = rows;
    // Both limits are inclusive: 20260101 and 20260331 stay, 20251231 and 20260401 go.
    QVERIFY(FilterRowsByRange(range, "20260101", "20260331", Transactions::Date));
    QCOMPARE(dates(range), QStringList({"20260301", "20260101", "20260331"}));

    ListaRighe fromOnly = rows;
    // The empty date sorts before "20260301", so the row without one drops out.
    QVERIFY(FilterRowsByRange(fromOnly, "20260301", QString(), Transactions::Date));
    QCOMPARE(dates(fromOnly), QStringList({"20260301", "20260331", "20260401"}));

    // An empty "from" keeps the rows without a date; the upper limit still applies.
    ListaRighe toOnly = rows;
    QVERIFY(FilterRowsByRange(toOnly, QString(), "20260101", Transactions::Date));
    QCOMPARE(dates(toOnly), QStringList({"20251231", "20260101", ""}));
}

void TestAccountingHelpers::columnPickList()
{
    KDTabDati table(nullptr, 110);
    StruVista columns;
    // Names, ids and order of insertion all disagree, so the expected 1020, 1010, 1011 can come
    // from sorting by name alone.
    QVERIFY(columns.InsertColumn(TipoDefCampo("Vat", 1011, TipoDatoCampo(), 10)));
    QVERIFY(columns.InsertColumn(TipoDefCampo("Amount", 1020, TipoDatoCampo(), 10)));
    QVERIFY(columns.InsertColumn(TipoDefCampo("Group", 1010, TipoDatoCampo(), 10)));
    StruTabella structure = table.GetStruttura();
    structure.AppendColumnsAll(columns);
    table.SetStruttura(structure);

    auto entry = [](const QString &id, const QString &name) {
        ContCampo map;
        map.SetString(1, id);
        map.SetString(3, name);
        map.SetString(4, name);
        return map;
    };
    ListaContCampo expected;
    expected.Append(entry("1020", "Amount"));
    expected.Append(entry("1010", "Group"));
    expected.Append(entry("1011", "Vat"));

    ListaContCampo list;
    // A leftover entry shows that the list is emptied before it is filled.
    list.Append(entry("1", "stale"));
    FillColumnPickList(&table, list, false);
    QCOMPARE(list, expected);

    // True puts one blank entry ahead of the three columns, and the entries of the call before are
    // not kept.
    FillColumnPickList(&table, list, true);
    QCOMPARE(list.GetCount(), 4);
    QCOMPARE(list.At(0), ContCampo());
    QCOMPARE(list.At(1), entry("1020", "Amount"));

    FillColumnPickList(nullptr, list, false);
    QCOMPARE(list.GetCount(), 0);
}

// QTEST_MAIN takes one test class and this program has two, so main is written out. The
// application object has to exist before the tests run and outlive them.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestAppExtention, TestAccountingHelpers>(argc, argv);
}

#include "tst_appextention.moc"
