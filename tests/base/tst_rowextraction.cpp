// Extraction and sorting of rows: the condition's options beyond the comparison tables,
// extraction in place and into a new list (with cancelling), and the stable sort by up to
// five keys with its range of rows.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "listacontcampo.h"
#include "listarighe.h"
#include "strucampichiavisort.h"
#include "strurigheestrai.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QRandomGenerator>

namespace {

// Cell numbers for rows that stand for a two-character code. Sort keys name the same numbers, so
// data and keys must both go through these constants.
constexpr int kLetter = 1;
constexpr int kDigit = 2;

// Each text becomes one row with a single cell in column ncd. The tests rely on the rows being
// numbered from 1 in list order, so the third text has number 3.
ListaRighe RowsOf(int ncd, const QStringList &texts)
{
    ListaRighe list;
    for (const QString &text : texts) {
        TipoRiga row;
        row.SetCampo(ncd, text);
        list.AppendRiga(row, true);
    }
    return list;
}

// Reads the cells in the list's current order, so one comparison checks the row count, the content
// and the order together.
QStringList Column(const ListaRighe &list, int ncd)
{
    QStringList texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.append(list.At(i).GetCampo(ncd));
    return texts;
}

// A row's number travels with it when the list is sorted or filtered in place, which tells apart
// rows that hold the same text.
QList<int> Numbers(const ListaRighe &list)
{
    QList<int> numbers;
    for (int i = 0; i < list.GetCount(); ++i)
        numbers.append(list.At(i).GetNumero());
    return numbers;
}

// Rows "A2", "B1", "A1": the letter in one column, the digit in another.
ListaRighe LetterDigitRows()
{
    ListaRighe list;
    // The order matters to the callers: A2 gets number 1, B1 number 2 and A1 number 3, so the two
    // A rows start with their digits in descending order.
    for (const char *code : {"A2", "B1", "A1"}) {
        TipoRiga row;
        row.SetCampo(kLetter, QString(QLatin1Char(code[0])));
        row.SetCampo(kDigit, QString(QLatin1Char(code[1])));
        list.AppendRiga(row, true);
    }
    return list;
}

// Joins the two cells again, so an expected order can be written as codes such as "A1".
QStringList Codes(const ListaRighe &list)
{
    QStringList codes;
    for (int i = 0; i < list.GetCount(); ++i)
        codes.append(list.At(i).GetCampo(kLetter) + list.At(i).GetCampo(kDigit));
    return codes;
}

} // namespace

// Calls the condition directly on a cell text, so no list or column takes part.
class TestConditionOptions : public QObject
{
    Q_OBJECT
private slots:
    void invert_data()
    {
        QTest::addColumn<int>("operatore");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("expected");
        // Inversion turns the result of a real comparison. Operators 0 and 11 compare nothing and
        // accept the cell, and inverti must not change that into a refusal.
        QTest::newRow("no operator, inverted: always true") << 0 << "" << true;
        QTest::newRow("operator 11, inverted: true") << 11 << "abc" << true;
        // The value is "Cat" in each row of this table: the equality holds for this cell and is
        // turned to false, while "dog" below fails it and is turned to true.
        QTest::newRow("equal Cat, inverted") << 1 << "Cat" << false;
        QTest::newRow("different, inverted") << 1 << "dog" << true;
        QTest::newRow("blank, inverted") << 9 << "" << false;
    }
    void invert()
    {
        QFETCH(int, operatore);
        QFETCH(QString, cell);
        QFETCH(bool, expected);
        StruRigheEstrai condition;
        condition.operatore = operatore;
        condition.valore = QStringLiteral("Cat");
        condition.inverti = true;
        QCOMPARE(condition.CondizioneVera(cell), expected);
    }

    // A cell that holds no number must not pass a numeric comparison: read as NaN it
    // would otherwise count as greater than (or equal to) every value.
    void numericNeedsNumbers_data()
    {
        QTest::addColumn<int>("operatore");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<bool>("expected");
        const QStringList notNumbers = {"abc", "Infinity", "NaN", "12abc"};
        // Parallel to results, index by index. Only operators 2 (different) and 10 (not blank)
        // accept a cell that is no number; 9 (blank) refuses it because the cell does hold text.
        // Operators 7 and 8 are left out since they look for text.
        const int ops[] = {1, 2, 3, 4, 5, 6, 9, 10};
        const bool results[] = {false, true, false, false, false, false, false, true};
        for (const QString &cell : notNumbers) {
            // The bound is the length of both arrays and must change with them.
            for (int i = 0; i < 8; ++i) {
                // The tag names both cell and operator, so a failure points at one of the 32
                // combinations.
                QTest::newRow(qPrintable(QStringLiteral("cell %1, op %2").arg(cell).arg(ops[i])))
                    << ops[i] << cell << "0" << results[i];
            }
        }
        // The other side of the rule: here the cell is a number and the condition's value is not.
        // Greater or equal must fail and different must hold, just as with a bad cell.
        QTest::newRow("value abc, op 5, cell 3") << 5 << "3"
                                                 << "abc" << false;
        QTest::newRow("value abc, op 2, cell 3") << 2 << "3"
                                                 << "abc" << true;
        // The numeric option is on for this row too, yet "2a" is still searched for as text inside
        // "12abc".
        QTest::newRow("contains stays textual") << 7 << "12abc"
                                                << "2a" << true;
    }
    void numericNeedsNumbers()
    {
        QFETCH(int, operatore);
        QFETCH(QString, cell);
        QFETCH(QString, valore);
        QFETCH(bool, expected);
        StruRigheEstrai condition;
        condition.numerico = true;
        condition.operatore = operatore;
        condition.valore = valore;
        QCOMPARE(condition.CondizioneVera(cell), expected);
    }

    void operatorNames()
    {
        // The position in this list is the operator's number, so the order is part of the test.
        // The ends, 0 and 11, have no name, and -1 below checks a number under the range.
        const QStringList names = {"",
                                   "= Equal",
                                   "<> Different",
                                   "> Greater",
                                   "< Less",
                                   ">= Greater or equal",
                                   "<= Less or equal",
                                   "Contains text",
                                   "Does not contain the text",
                                   "Blank",
                                   "Not blank",
                                   ""};
        for (int op = 0; op < names.size(); ++op)
            QCOMPARE(StruRigheEstrai::OperatorName(op), names.at(op));
        QCOMPARE(StruRigheEstrai::OperatorName(-1), QString());
    }
};

class TestExtract : public QObject
{
    Q_OBJECT
private slots:
    void extractInPlace()
    {
        // Against "Cat" without regard to case, "cat" is equal, "ca" and "" are less, and only
        // "cata" and "xxx" are greater.
        ListaRighe list = RowsOf(5, {"cat", "ca", "cata", "", "xxx"});
        StruRigheEstrai condition;
        condition.colonna = 5;
        condition.operatore = StruRigheEstrai::OP_MAGGIORE;
        condition.valore = QStringLiteral("Cat");
        condition.ignoraMaiuscole = true;
        // The answer tells whether any row was deleted, not whether any row matched.
        QVERIFY(list.Extract(condition));
        QCOMPARE(Column(list, 5), QStringList({"cata", "xxx"}));
        // Extraction in place does not renumber: the survivors keep the numbers 3 and 5 they had
        // in the full list, unlike the rows that ExtractTo writes.
        QCOMPARE(Numbers(list), QList<int>({3, 5}));
        QVERIFY2(!list.Extract(condition), "nothing left to delete");
    }

    void allRowsDoesNothing()
    {
        ListaRighe list = RowsOf(5, {"a", "b"});
        StruRigheEstrai condition;
        condition.colonna = 5;
        // No operator is set: this flag alone must keep every row, so the extraction in place has
        // nothing to delete and answers false.
        condition.tutteLeRighe = true;
        QVERIFY(!list.Extract(condition));
        QCOMPARE(list.GetCount(), 2);

        // The target starts with a row of its own, to show that it is replaced and not added to.
        ListaRighe out = RowsOf(5, {"old"});
        list.ExtractTo(condition, out);
        // With all rows wanted, the target must share the source's data instead of holding rows
        // copied one by one.
        QVERIFY(out.IsSharedWith(list));
        QCOMPARE(out, list);
    }

    void extractToProtectsAndRenumbers()
    {
        const ListaRighe list = RowsOf(5, {"keep", "drop", "keep", "keep"});
        StruRigheEstrai condition;
        condition.colonna = 5;
        condition.operatore = StruRigheEstrai::OP_UGUALE;
        condition.valore = QStringLiteral("keep");
        // Two old rows make a wrong append visible: the count below must be 3, not 5.
        ListaRighe out = RowsOf(5, {"old", "old"});
        // The type belongs to the target list and must survive the replacement of its rows.
        out.SetTipo(4);
        list.ExtractTo(condition, out);
        QCOMPARE(out.GetCount(), 3);
        QCOMPARE(Numbers(out), QList<int>({1, 2, 3}));
        QCOMPARE(out.GetTipo(), 4);
        // Origins are positions in the source counted from 0, while the new numbers count from 1:
        // the row at position 2 becomes number 2 with origin 2, the one at position 3 becomes
        // number 3.
        const int origins[] = {0, 2, 3};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(out.At(i).GetProtezione(), int(TipoRiga::PROT_PROTETTA));
            QCOMPARE(out.At(i).GetRigaOrigine(), origins[i]);
        }
        // Protection, origin and new numbers go to the target's rows only; the source keeps
        // protection 0 and its numbers 1 to 4.
        QCOMPARE(list.At(0).GetProtezione(), 0);
        QCOMPARE(Numbers(list), QList<int>({1, 2, 3, 4}));

        // Source and target are the same object here. The rows must be read before the target is
        // emptied, or nothing would be left to extract.
        ListaRighe self(list);
        self.ExtractTo(condition, self);
        QCOMPARE(Column(self, 5), QStringList({"keep", "keep", "keep"}));
    }

    void missingColumnTestsTheEmptyText()
    {
        ListaRighe list = RowsOf(5, {"a", "b"});
        StruRigheEstrai condition;
        // No row has a cell in column 6. Such a cell is tested as an empty text, so the blank
        // operator accepts both rows and nothing is deleted.
        condition.colonna = 6;
        condition.operatore = StruRigheEstrai::OP_VUOTO;
        QVERIFY(!list.Extract(condition));
        QCOMPARE(list.GetCount(), 2);
    }

    // The first step after a cancel answers false: the walk stops after one row, and the
    // rows not yet examined stay (in place) or stay out (into a new list).
    void cancelStopsTheWalk()
    {
        WaitTool tool([] { return qint64(0); });
        WaitToolOperation outer(QStringLiteral("outer"), 1);
        // The cancel comes before both extractions and while the outer operation is open. It must
        // still hold for the second walk, which is also expected to stop after one row.
        tool.Cancel();

        ListaRighe list = RowsOf(5, {"drop", "drop", "keep", "drop"});
        StruRigheEstrai condition;
        condition.colonna = 5;
        condition.operatore = StruRigheEstrai::OP_UGUALE;
        condition.valore = QStringLiteral("keep");
        // The first "drop" is examined and deleted before the walk stops, so the answer is true
        // although the list still holds rows that fail the condition.
        QVERIFY(list.Extract(condition));
        QCOMPARE(Column(list, 5), QStringList({"drop", "keep", "drop"}));

        const ListaRighe source = RowsOf(5, {"keep", "keep"});
        ListaRighe out;
        source.ExtractTo(condition, out);
        // The first "keep" was copied before the stop. The second would match as well, but it was
        // not examined and so stays out.
        QCOMPARE(Column(out, 5), QStringList({"keep"}));
    }
};

class TestSort : public QObject
{
    Q_OBJECT
private slots:
    void stableOnEqualKeys()
    {
        ListaRighe list = LetterDigitRows();
        StruCampiChiaviSort keys;
        keys.SetChiave(0, kLetter);
        // With the letter as the only key, A2 and A1 are equal, and A2 must stay first because it
        // came first.
        list.Sort(keys);
        QCOMPARE(Codes(list), QStringList({"A2", "A1", "B1"}));
        QCOMPARE(Numbers(list), QList<int>({1, 3, 2}));

        // A fresh list is needed, since the sort above has already moved the rows. Key 0 is still
        // set, so the digit only decides between equal letters and A1 now goes before A2.
        list = LetterDigitRows();
        keys.SetChiave(1, kDigit);
        list.Sort(keys);
        QCOMPARE(Codes(list), QStringList({"A1", "A2", "B1"}));
    }

    void descendingKeepsEqualKeysInOrder()
    {
        ListaRighe list;
        for (const char *code : {"A1", "B1", "A2", "C1", "B2"}) {
            TipoRiga row;
            row.SetCampo(kLetter, QString(QLatin1Char(code[0])));
            row.SetCampo(kDigit, QString(QLatin1Char(code[1])));
            list.AppendRiga(row, true);
        }
        StruCampiChiaviSort keys;
        // The third argument turns the key to descending. Reversing an ascending result would give
        // C1, B2, B1, A2, A1; equal letters must instead keep the order they came in.
        keys.SetChiave(0, kLetter, false);
        list.Sort(keys);
        QCOMPARE(Codes(list), QStringList({"C1", "B1", "B2", "A1", "A2"}));
    }

    void keyKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("alphanumeric");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        const QStringList mixed = {"10", "Item 150", "9", "Item 48"};
        // Runs of digits are compared by their value, so 9 goes before 10 and "Item 48" before
        // "Item 150".
        QTest::newRow("text as numbers")
            << 0 << true << mixed << QStringList({"9", "10", "Item 48", "Item 150"});
        // The same texts compared character by character: "10" goes before "9" because '1' is less
        // than '9', and "Item 150" before "Item 48" for the same reason.
        QTest::newRow("plain text")
            << 0 << false << mixed << QStringList({"10", "9", "Item 150", "Item 48"});
        // The blank cell counts as zero and so lands between -5 and 9.5, not at an end.
        QTest::newRow("amounts") << 2 << true << QStringList({"10", "-5", "", "9.5", "-12.25"})
                                 << QStringList({"-12.25", "-5", "", "9.5", "10"});
        QTest::newRow("dates") << 3 << false << QStringList({"20240131", "", "20231231"})
                               << QStringList({"", "20231231", "20240131"});
        // A text that is no amount counts as zero, so the order stays strict.
        QTest::newRow("amount key over a text") << 1 << true << QStringList({"3", "abc", "-1", ""})
                                                << QStringList({"-1", "abc", "", "3"});
    }
    void keyKinds()
    {
        QFETCH(int, type);
        QFETCH(bool, alphanumeric);
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        ListaRighe list = RowsOf(7, input);
        StruCampiChiaviSort keys;
        // The arguments are the key's position, the column, ascending, alphanumeric and the type.
        // Only the last two vary between the rows of the table.
        keys.SetChiave(0, 7, true, alphanumeric, type);
        list.Sort(keys);
        QCOMPARE(Column(list, 7), expected);
    }

    void range_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("expected");
        // Both limits are positions counted from 0 and both are included. 99 is cut to the last
        // row, 4, so "c", "b", "a" are sorted in their places and "e", "d" do not move.
        QTest::newRow("2 to 99 on five rows") << 2 << 99 << QStringList({"e", "d", "a", "b", "c"});
        QTest::newRow("3 to 1: nothing moves") << 3 << 1 << QStringList({"e", "d", "c", "b", "a"});
        // With -4 read as 0, the range is rows 0 and 1, and only "e" and "d" change places.
        QTest::newRow("negative first counts as 0")
            << -4 << 1 << QStringList({"d", "e", "c", "b", "a"});
        // A negative last row gives an empty range; it does not mean up to the end.
        QTest::newRow("negative last: nothing moves")
            << 2 << -1 << QStringList({"e", "d", "c", "b", "a"});
    }
    void range()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, expected);
        ListaRighe list = RowsOf(7, {"e", "d", "c", "b", "a"});
        StruCampiChiaviSort keys;
        keys.SetChiave(0, 7);
        keys.soloSelezionate = true;
        keys.primaRiga = first;
        keys.ultimaRiga = last;
        list.Sort(keys);
        QCOMPARE(Column(list, 7), expected);
    }

    void ordinalsStayAndEmptyKeysKeepOrder()
    {
        ListaRighe list = RowsOf(7, {"b", "a"});
        // With no key set, all rows count as equal and the list must keep its order.
        StruCampiChiaviSort none;
        list.Sort(none);
        QCOMPARE(Column(list, 7), QStringList({"b", "a"}));
        StruCampiChiaviSort keys;
        keys.SetChiave(0, 7);
        list.Sort(keys);
        // After the sort, ordinale holds the position a row had before it, counted from 0: "a" is
        // now first and came from position 1, "b" came from 0.
        QCOMPARE(list.At(0).CampiValori().ordinale, 1);
        QCOMPARE(list.At(1).CampiValori().ordinale, 0);
        ListaRighe empty;
        empty.Sort(keys);
        QCOMPARE(empty.GetCount(), 0);
    }

    void sortedCopyLeavesTheOriginal()
    {
        const ListaRighe original = RowsOf(7, {"b", "a"});
        // The copy may share its rows with the original, so the sort must separate them before it
        // moves anything.
        ListaRighe copy(original);
        StruCampiChiaviSort keys;
        keys.SetChiave(0, 7);
        copy.Sort(keys);
        QCOMPARE(Column(copy, 7), QStringList({"a", "b"}));
        QCOMPARE(Column(original, 7), QStringList({"b", "a"}));
        QCOMPARE(original.At(0).CampiValori().ordinale, 0);
    }

    // The sort reads each key once per row; its order must be the one the pairwise
    // comparison of the maps defines, on any data and any combination of keys.
    void agreesWithPairwiseComparison()
    {
        // A fixed seed repeats the data from run to run, so a failing round can be reached again.
        const quint32 seed = 20261213;
        QRandomGenerator random(seed);
        // The pool is small on purpose for up to 40 rows, so equal keys are frequent and stability
        // is tested too. It mixes blanks, several spellings of zero, texts that differ only in
        // case and digits inside text.
        const QStringList pool = {"",    "0",   "1",  "10",   "9",        "-3.5", "abc",
                                  "Abc", "a10", "a9", "0.00", "20240131", "x y",  "-0"};
        for (int round = 0; round < 200; ++round) {
            ListaRighe list;
            const int rows = 1 + int(random.bounded(40));
            for (int r = 0; r < rows; ++r) {
                TipoRiga row;
                for (int c = 1; c <= 3; ++c)
                    row.SetCampo(c, pool.at(int(random.bounded(pool.size()))));
                list.AppendRiga(row, true);
            }
            StruCampiChiaviSort keys;
            const int keyCount = 1 + int(random.bounded(3));
            for (int k = 0; k < keyCount; ++k) {
                // Two keys may draw the same column, even with opposite directions; the first one
                // then decides. Types run from 0 to 6, beyond those used in the tables above.
                keys.SetChiave(k, 1 + int(random.bounded(3)), random.bounded(2) == 0,
                               random.bounded(2) == 0, int(random.bounded(7)));
            }
            QVector<TipoRiga> expected;
            for (int r = 0; r < rows; ++r) {
                // The reference is built from copies before the list is sorted. Each copy gets its
                // position as ordinal, the same value the sort leaves in its rows.
                TipoRiga row = list.At(r);
                row.SetOrdinale(r);
                expected.append(row);
            }
            // This is the definition the list's sort is held to: a stable sort that compares the
            // maps pair by pair at each step.
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const TipoRiga &a, const TipoRiga &b) {
                                 return TipoRiga::IsMinore(keys, a, b);
                             });
            list.Sort(keys);
            // Numbers are compared, not texts: the cells repeat, so texts could not show that two
            // equal rows had changed places.
            QList<int> got;
            QList<int> want;
            for (int r = 0; r < rows; ++r) {
                got.append(list.At(r).GetNumero());
                want.append(expected.at(r).GetNumero());
            }
            // The keys are printed before the comparison, because QCOMPARE leaves the function
            // when it fails.
            if (got != want)
                qWarning() << "seed" << seed << "round" << round << keys;
            QCOMPARE(got, want);
            // Sorted again, the list is in order already: it stays exactly as it is.
            list.Sort(keys);
            QList<int> again;
            for (int r = 0; r < rows; ++r)
                again.append(list.At(r).GetNumero());
            QCOMPARE(again, want);
        }
    }

    // Numeric keys read as whole numbers where every value is a plain decimal: their order
    // must stay that of the amounts, whatever the scales, signs, zeros and lengths, and where
    // one value is no plain decimal the whole key is read as amounts.
    void numericKeysOrderAsAmounts_data()
    {
        // In the first case 9.5 and 9.50 are one amount at different scales: with three decimals,
        // as 0.125 needs, both become 9500. They must tie and keep their order.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        // Ascending amounts; equal amounts keep their order (stable): "-0" before "0.00" and
        // "0" as they come; "" is zero.
        QTest::newRow("scales") << QStringList{"10", "9.5", "-0", "0.00", "", "-3.25", "0.125",
                                               "9.50", "0"}
                                << QStringList{"-3.25", "-0", "0.00", "", "0", "0.125", "9.5",
                                               "9.50", "10"};
        // 10^20 > 9.999...e17: 21 digits, read as amounts.
        QTest::newRow("long") << QStringList{"100000000000000000000", "99999999999999999.9",
                                             "-100000000000000000000", "1"}
                              << QStringList{"-100000000000000000000", "1",
                                             "99999999999999999.9", "100000000000000000000"};
        // 18 digits before the point and 1 after: 19 digits at one scale, read as amounts.
        QTest::newRow("wide and fine") << QStringList{"123456789012345678", "0.5", "-1"}
                                       << QStringList{"-1", "0.5", "123456789012345678"};
        // Texts that are no amount count as zero; "+2" and "1e1" are amounts 2 and 10.
        QTest::newRow("not plain") << QStringList{"1e1", "abc", "+2", "-1", "x"}
                                   << QStringList{"-1", "abc", "x", "+2", "1e1"};
        QTest::newRow("dates") << QStringList{"20240131", "20231231", "20240101", "20240131"}
                               << QStringList{"20231231", "20240101", "20240131", "20240131"};
    }
    void numericKeysOrderAsAmounts()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        // The three types must give the same order for the same values. The list is built again
        // for each, so no pass starts from rows already sorted.
        for (int type : {1, 2, 3}) {
            ListaRighe list = RowsOf(7, values);
            StruCampiChiaviSort keys;
            keys.SetChiave(0, 7, true, false, type);
            list.Sort(keys);
            QCOMPARE(Column(list, 7), expected);
        }
    }

    void descendingKeepsEqualAmountsInOrder()
    {
        // Holds two groups of ties: 9.5 with 9.50, and four forms of zero. Going down, each group
        // moves as a block but keeps its inner order.
        ListaRighe list =
            RowsOf(7, {"10", "9.5", "-0", "0.00", "", "-3.25", "0.125", "9.50", "0"});
        StruCampiChiaviSort keys;
        keys.SetChiave(0, 7, false, false, 2);
        list.Sort(keys);
        QCOMPARE(Column(list, 7),
                 QStringList({"10", "9.5", "9.50", "0.125", "-0", "0.00", "", "0", "-3.25"}));
    }

    // Random plain decimals of every scale and length (up to 20 digits) and some other
    // texts, in numeric keys with random directions: the order is the pairwise one.
    void numericKeysAgreeWithPairwiseComparison()
    {
        const quint32 seed = 20261215;
        QRandomGenerator random(seed);
        // Takes the generator by reference, so all cells and keys come from one sequence. Of eight
        // draws, one on average gives a blank, one a special text and six a decimal built digit by
        // digit.
        const auto number = [&random] {
            switch (random.bounded(8)) {
            case 0:
                return QString();
            case 1:
                // Borderline forms that the decimal branch cannot build, such as "1." and ".5",
                // plus two zeros. The bound below must equal the number of texts in the list.
                return QStringList{"abc", "-", "1.", ".5", "+3", "1e2", "0", "-0"}.at(
                    int(random.bounded(8)));
            default: {
                QString text = random.bounded(3) == 0 ? QStringLiteral("-") : QString();
                // About one number in four may have up to 19 digits before the point, the others
                // up to 4. Long and short values therefore meet in one key. Leading zeros can
                // occur.
                const int whole = 1 + int(random.bounded(random.bounded(4) == 0 ? 19 : 4));
                for (int i = 0; i < whole; ++i)
                    text += QChar('0' + int(random.bounded(10)));
                const int decimals = int(random.bounded(4));
                // The point is written only when decimals follow, so this branch does not produce
                // "1.".
                if (decimals > 0)
                    text += QLatin1Char('.');
                for (int i = 0; i < decimals; ++i)
                    text += QChar('0' + int(random.bounded(10)));
                return text;
            }
            }
        };
        for (int round = 0; round < 300; ++round) {
            ListaRighe list;
            const int rows = 1 + int(random.bounded(60));
            for (int r = 0; r < rows; ++r) {
                TipoRiga row;
                for (int c = 1; c <= 3; ++c)
                    row.SetCampo(c, number());
                list.AppendRiga(row, true);
            }
            StruCampiChiaviSort keys;
            // One to three keys, with types 1 to 3 only and never alphanumeric, so each key is
            // read as a number.
            const int keyCount = 1 + int(random.bounded(3));
            for (int k = 0; k < keyCount; ++k)
                keys.SetChiave(k, 1 + int(random.bounded(3)), random.bounded(2) == 0, false,
                               1 + int(random.bounded(3)));
            QVector<TipoRiga> expected;
            for (int r = 0; r < rows; ++r) {
                // The ordinal is set on the copy; the list itself goes to the sort as it was
                // filled.
                TipoRiga row = list.At(r);
                row.SetOrdinale(r);
                expected.append(row);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [&](const TipoRiga &a, const TipoRiga &b) {
                                 return TipoRiga::IsMinore(keys, a, b);
                             });
            list.Sort(keys);
            QList<int> got;
            QList<int> want;
            for (int r = 0; r < rows; ++r) {
                got.append(list.At(r).GetNumero());
                want.append(expected.at(r).GetNumero());
            }
            if (got != want)
                qWarning() << "seed" << seed << "round" << round << keys;
            QCOMPARE(got, want);
        }
    }

    // The same sort on a list of bare records instead of rows, with the data of the first
    // stability test.
    void listOfRecords()
    {
        ListaContCampo list;
        for (const char *code : {"A2", "B1", "A1"}) {
            ContCampo map;
            map.SetString(kLetter, QString(QLatin1Char(code[0])));
            map.SetString(kDigit, QString(QLatin1Char(code[1])));
            // All records start with the same ordinal, which says nothing about their order. The
            // sort must go by their places in the list, or A2 and A1 could not be told apart.
            map.ordinale = 99;
            list.Append(map);
        }
        StruCampiChiaviSort keys;
        keys.SetChiave(0, kLetter);
        list.Sort(keys);
        QStringList codes;
        for (int i = 0; i < list.GetCount(); ++i)
            codes.append(list.At(i)[kLetter] + list.At(i)[kDigit]);
        QCOMPARE(codes, QStringList({"A2", "A1", "B1"}));
    }
};

int main(int argc, char **argv)
{
    // The application object comes first, so that it exists during the set-up and for as long as
    // the tests run.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The test classes are named here one by one, so a new class in this file must be added to the
    // list to be run. The result becomes the exit code of the program.
    return kivtest::RunTestClasses<TestConditionOptions, TestExtract, TestSort>(argc, argv);
}

#include "tst_rowextraction.moc"
