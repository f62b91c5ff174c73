// Rows and row lists: row numbers, copy-on-write, cell and column operations, searches and
// counts, the system-key store, the chain value over locked rows, lines of a text and the
// short lists of records.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "listacontcampo.h"
#include "listarighe.h"
#include "rilasciorighe.h"
#include "strucampichiavisort.h"
#include "strurigheestrai.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSet>

#include <functional>

namespace {

using StampWrite = std::function<void(ListaRighe &)>;

// The cells go in through SetCampo only, so the row keeps the defaults of a new one: number 0, no
// protection, no check mark. A test that needs a number or a lock sets it on the result.
TipoRiga MakeRow(std::initializer_list<std::pair<int, const char *>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// Gives one text per row in list order, and a row without the cell gives an empty text. The result
// is as long as the list, so comparing it checks the number and order of the rows along with their
// texts.
QStringList Column(const ListaRighe &list, int ncd)
{
    QStringList texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.append(list.At(i).GetCampo(ncd));
    return texts;
}

// Row numbers in list order, which are not positions: after a removal or an insertion the two
// differ, as in 1, 40, 2 for the rows at 0, 1 and 2.
QList<int> Numbers(const ListaRighe &list)
{
    QList<int> numbers;
    for (int i = 0; i < list.GetCount(); ++i)
        numbers.append(list.At(i).GetNumero());
    return numbers;
}

// MD5 of the text's UTF-16 code units, low byte first, built byte by byte so the expected
// value does not depend on the host's byte order.
QString Md5Utf16Le(const QString &text)
{
    QByteArray bytes;
    // Goes code unit by code unit, so a character outside the basic plane gives its two
    // surrogates, four bytes in all. The letter "a" (0x0061) becomes the bytes 61 00.
    for (const QChar ch : text) {
        bytes.append(char(ch.unicode() & 0xff));
        bytes.append(char(ch.unicode() >> 8));
    }
    // The result is 32 lower-case hex digits. The chain tests put this text, not the 16 raw bytes,
    // into the text of the next row, so the case of the digits matters to every value after the
    // first.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// QtTest carries the lambdas of the stamp tests in a data column, which needs the type known to
// the meta-type system. The macro specialises a Qt template, so it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(StampWrite)

class TestTipoRiga : public QObject
{
    Q_OBJECT
private slots:
    // Rows made, copied, written and dropped in a seeded order, so that the data of rows
    // dropped serve rows made later: every row still alive holds what was written into it
    // and nothing of another, and a copy written never changes the row it came from.
    void rowsMadeWhereDroppedRowsWere()
    {
        // A fixed seed gives the same order of makes, drops and copies on each run, so a failure
        // can be repeated.
        QRandomGenerator random(20261215u);
        QVector<TipoRiga> rows;
        QVector<int> keys;
        int next = 0;
        // Everything expected of a row is worked out from its key alone. Key 7 means number 7,
        // texts "7" and "k7", protection 1 and a second text "7"; key 6 means protection 0 and no
        // second text.
        const auto check = [&](int i) {
            const TipoRiga &row = rows.at(i);
            const int key = keys.at(i);
            return row.GetNumero() == key && row.GetCampo(3) == QString::number(key) &&
                   row.GetCampo(7) == QStringLiteral("k%1").arg(key) &&
                   row.GetProtezione() == key % 3 &&
                   row.GetCampiSecondari()[2] == (key % 2 ? QString::number(key) : QString());
        };
        for (int step = 0; step < 20000; ++step) {
            // Draws 0 to 4 make a row, 5 to 7 drop one, 8 and 9 copy one. Five makes against three
            // drops let the list grow by about one row every five steps, while there are still
            // thousands of drops whose data can be used again.
            const quint32 draw = random.bounded(10u);
            if (draw < 5 || rows.isEmpty()) {
                TipoRiga row;
                // Keys start at 1 and are never used twice, so a row that shows the number of
                // another row, or the 0 of a new one, is caught.
                const int key = ++next;
                row.SetNumero(key);
                row.SetCampo(3, QString::number(key));
                row.SetCampo(7, QStringLiteral("k%1").arg(key));
                row.SetProtezione(key % 3);
                // Even keys get no second text. If data taken over from a dropped odd row still
                // held one, the check of the even row would find it.
                if (key % 2)
                    row.SetCampoSecondario(2, QString::number(key));
                // rows and keys run in parallel: whatever is appended to or removed from one must
                // be done to the other at the same index, or the check compares a row with the
                // wrong key.
                rows.append(row);
                keys.append(key);
            } else if (draw < 8) {
                const int i = int(random.bounded(quint32(rows.size())));
                rows.remove(i);
                keys.remove(i);
            } else {
                // A copy made into a new row of its own by a write, then dropped or kept.
                const int i = int(random.bounded(quint32(rows.size())));
                // The copy starts out sharing its data with the row in the vector. The first write
                // must part them, after which the row at i still passes its check and the copy
                // still has the cell 7 it was not asked to change.
                TipoRiga copy(rows.at(i));
                copy.SetCampo(3, QStringLiteral("changed"));
                copy.SetNumero(-1);
                QVERIFY(check(i));
                QCOMPARE(copy.GetCampo(7), rows.at(i).GetCampo(7));
                // Draw 9 also puts the copy into the vector and takes it out again, so its data is
                // shared and released once more. The key -1 is a filler that keeps the two vectors
                // equally long; it is gone before any check could read it.
                if (draw == 9) {
                    rows.append(copy);
                    keys.append(-1);
                    rows.removeLast();
                    keys.removeLast();
                }
            }
        }
        // Makes sure that the last loop has rows to look at; with an empty vector it would pass
        // without checking anything.
        QVERIFY(rows.size() > 100);
        for (int i = 0; i < rows.size(); ++i)
            QVERIFY2(check(i), qPrintable(QString::number(keys.at(i))));
    }
    void newRowDefaults()
    {
        const TipoRiga row;
        QCOMPARE(row.GetNumero(), 0);
        QCOMPARE(row.GetProtezione(), 0);
        QCOMPARE(row.GetStato(), 0);
        QCOMPARE(row.GetStile(), 0);
        // -1 stands for no origin row, and Clear goes back to the same value.
        QCOMPARE(row.GetRigaOrigine(), -1);
        QCOMPARE(row.GetTrailing(), 0);
        QVERIFY(row.IsEmpty());
    }

    // IsEmpty looks at the texts of a row and not at its integers. A second text counts as much as
    // a main one, and HasCampo finds a column in either map.
    void isEmptyIgnoresMarksButNotSecondTexts()
    {
        TipoRiga row;
        row.SetStato(2);
        row.SetNumero(17);
        QVERIFY2(row.IsEmpty(), "a check mark and a row number are no content");
        row.SetCampoSecondario(1010, QStringLiteral("note"));
        QVERIFY2(!row.IsEmpty(), "a second text is content");
        QVERIFY(row.HasCampo(1010));
        // The main map has nothing in column 1010, so the HasCampo above was answered from the
        // second map. The zeros fill the places of further columns that are not asked for.
        QVERIFY(!row.CampiValori().HasAnyValue(1010, 0, 0));
    }

    void copyKeepsTrailingOnlyWhenAsked()
    {
        // The second constructor argument is the trailing value of the new row, 42 here; cells and
        // protection come from the source row.
        TipoRiga row = MakeRow({{1, "a"}});
        row.SetProtezione(2);
        const TipoRiga saved(row, 42);
        QCOMPARE(saved.GetTrailing(), 42);
        QCOMPARE(saved.GetCampo(1), QStringLiteral("a"));
        QCOMPARE(saved.GetProtezione(), 2);

        TipoRiga target;
        target = saved;
        // Assignment copies the content but not the trailing value, which is 0 in the target. The
        // equality two lines below holds with 0 on one side and 42 on the other, so trailing takes
        // no part in comparing rows.
        QCOMPARE(target.GetTrailing(), 0);
        QCOMPARE(target.GetCampo(1), QStringLiteral("a"));
        QCOMPARE(target, saved);
    }

    void writingACopyLeavesTheOriginal()
    {
        const TipoRiga original = MakeRow({{1, "a"}, {2, "b"}});
        TipoRiga copy(original);
        // Copying alone duplicates nothing. This is checked before the writes, since otherwise the
        // test would also pass with copies that never share.
        QVERIFY(copy.IsShared());
        copy.SetCampo(1, QStringLiteral("changed"));
        copy.SetStato(1);
        QCOMPARE(original.GetCampo(1), QStringLiteral("a"));
        QCOMPARE(original.GetStato(), 0);
        QCOMPARE(copy.GetCampo(1), QStringLiteral("changed"));
        QCOMPARE(copy.GetCampo(2), QStringLiteral("b"));
    }

    // Operation 0 sets the amount, 1 adds it to the number held, 2 subtracts it and 3 clears the
    // cell. The result is rounded and stored as text with the asked decimals.
    void setCampoNumero_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.50 + 0.50 = 2.00") << "1.50"
                                            << "0.50" << 1 << "2.00";
        // A sum of zero leaves no "0.00" behind: the cell is removed and reads as an empty text.
        QTest::newRow("1.50 + -1.50 = 0, removed") << "1.50"
                                                   << "-1.50" << 1 << "";
        QTest::newRow("1.50 - 0.25 = 1.25") << "1.50"
                                            << "0.25" << 2 << "1.25";
        // The held 9 plays no part when setting. 2.345 lies half way between 2.34 and 2.35, and
        // half-up takes the upper one.
        QTest::newRow("set 2.345 half-up = 2.35") << "9"
                                                  << "2.345" << 0 << "2.35";
        // The amount 7 is ignored when clearing; the empty result shows that it was neither stored
        // nor added.
        QTest::newRow("clear") << "1.50"
                               << "7" << 3 << "";
    }
    void setCampoNumero()
    {
        QFETCH(QString, held);
        QFETCH(QString, amount);
        QFETCH(int, operation);
        QFETCH(QString, expected);
        TipoRiga row;
        row.SetCampo(1020, held);
        // Put there so that there is something to clear: each of the operations has to drop the
        // second text, those that remove the number included.
        row.SetCampoSecondario(1020, QStringLiteral("old second text"));
        row.SetCampoNumero(1020, amount, 2, CArrotonda::ARROT_HALF_UP, operation);
        QCOMPARE(row.GetCampo(1020), expected);
        QVERIFY2(!row.CampiSecondari().HasAnyValue(1020, 0, 0),
                 "storing a number clears the cell's second text");
    }

    // Clear empties the maps and resets the origin row and the trailing value, but number,
    // protection and check mark survive. Code that clears a row in order to reuse it still has to
    // set those three itself.
    void clearKeepsIntegers()
    {
        TipoRiga row = MakeRow({{1, "a"}});
        row.SetNumero(5);
        row.SetProtezione(1);
        row.SetStato(2);
        row.SetRigaOrigine(9);
        row.SetCampoSecondario(1, QStringLiteral("b"));
        row.SetCampi3(MakeRow({{3, "c"}}).CampiValori());
        const TipoRiga saved(row, 4);
        // The trailing value is passed again because a plain copy would start at 0, and the check
        // that Clear resets it would prove nothing.
        TipoRiga cleared(saved, 4);
        cleared.Clear();
        QVERIFY(cleared.IsEmpty());
        QCOMPARE(cleared.GetCampi3().count(), 0);
        QCOMPARE(cleared.GetRigaOrigine(), -1);
        QCOMPARE(cleared.GetTrailing(), 0);
        QCOMPARE(cleared.GetNumero(), 5);
        QCOMPARE(cleared.GetProtezione(), 1);
        QCOMPARE(cleared.GetStato(), 2);
        // The cleared row shared its data with this one, so Clear too must part from a shared row
        // before it empties anything.
        QCOMPARE(saved.GetCampo(1), QStringLiteral("a"));
    }

    // The second, third and fourth maps are shared between copies like the main one: a write
    // to any of them in one copy shows in that copy only, and maps emptied again compare equal
    // to maps never written.
    void otherMapsBelongToEachCopy()
    {
        TipoRiga original = MakeRow({{1, "a"}, {2, "b"}});
        original.SetCampoSecondario(2, QStringLiteral("second"));
        original.SetCampi3(MakeRow({{3, "third"}}).CampiValori());
        original.SetCampi4(MakeRow({{4, "fourth"}}).CampiValori());

        TipoRiga copy = original;
        copy.SetCampoSecondario(5, QStringLiteral("more"));
        copy.SetCampi3(MakeRow({{3, "changed"}}).CampiValori());
        // RemoveCampo takes the column out of the main and the second map of the copy. The
        // original keeps "b" and "second", both checked below.
        copy.RemoveCampo(2);
        QCOMPARE(original.CampiSecondari().Valore(2), QStringLiteral("second"));
        QVERIFY(original.CampiSecondari().Valore(5).isEmpty());
        QCOMPARE(original.GetCampi3().Valore(3), QStringLiteral("third"));
        QCOMPARE(original.GetCampo(2), QStringLiteral("b"));
        QVERIFY(copy.CampiSecondari().Valore(2).isEmpty());
        QCOMPARE(copy.CampiSecondari().Valore(5), QStringLiteral("more"));
        QCOMPARE(copy.GetCampi3().Valore(3), QStringLiteral("changed"));
        QCOMPARE(copy.GetCampi4().Valore(4), QStringLiteral("fourth"));
        QVERIFY(!(copy == original));

        // Each map counts in the comparison.
        TipoRiga fourth = MakeRow({{1, "a"}});
        // Shares its data with the other row from here on, and serves as the unchanged row that
        // each write below is compared with.
        const TipoRiga plain = fourth;
        fourth.SetCampi4(MakeRow({{4, "x"}}).CampiValori());
        QVERIFY(!(fourth == plain));
        // Setting an empty map brings the row back to equal, so a map that exists but is empty
        // must not count as a difference from one that was never made.
        fourth.SetCampi4(ContCampo());
        QVERIFY(fourth == plain);
        fourth.SetCampoSecondario(7, QStringLiteral("y"));
        QVERIFY(!(fourth == plain));
        QVERIFY(fourth.HasCampo(7));
        QVERIFY(!fourth.IsEmpty());
        // The only trace of column 7 is in the second map; removing the column there is enough to
        // make the rows equal again.
        fourth.RemoveCampo(7);
        QVERIFY(fourth == plain);

        // Writing nothing into absent maps leaves a shared row shared.
        TipoRiga shared = plain;
        // None of these three calls has anything to change: the maps given are empty, the maps
        // held are empty too, and column 9 is not there. A write that parted the row first and
        // looked afterwards would cost a copy for nothing.
        shared.SetCampiSecondari(ContCampo());
        shared.SetCampi3(ContCampo());
        shared.RemoveCampo(9);
        QVERIFY(shared.IsShared());
    }

    // The return value tells whether the mark changed, not whether the call was allowed. Going
    // back to 0 is a change like any other.
    void setStatoReportsChange()
    {
        TipoRiga row;
        QVERIFY(row.SetStato(1));
        QVERIFY(!row.SetStato(1));
        QVERIFY(row.SetStato(0));
    }

    // User columns run from 4096 to 8192, both ends included. The row has one column on each bound
    // and one just outside each, so an off-by-one at either end shows.
    void userColumnIds()
    {
        const TipoRiga row =
            MakeRow({{5, "a"}, {4095, "b"}, {4096, "c"}, {8192, "d"}, {8193, "e"}});
        QVector<int> ids = row.GetUserColumnIds();
        // Sorted before comparing, so the test does not depend on the order in which the ids are
        // returned.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, QVector<int>({4096, 8192}));
    }

    void cellWriters()
    {
        TipoRiga row;
        // Answers true when the cell was written and false when it already held the text.
        QVERIFY(row.SetCampoIfChanged(1, QStringLiteral("x")));
        QVERIFY(!row.SetCampoIfChanged(1, QStringLiteral("x")));
        row.SetCampoInt(2, -5);
        QCOMPARE(row.GetCampo(2), QStringLiteral("-5"));
        QCOMPARE(row.GetCampoInt(2), -5);
        // A zero is not stored as "0": the cell goes away, so afterwards a zero and a missing
        // number cannot be told apart.
        row.SetCampoInt(2, 0);
        QVERIFY(!row.HasCampo(2));
        const TipoRiga other = MakeRow({{3, "z"}});
        row.CopyCampo(3, other);
        QCOMPARE(row.GetCampo(3), QStringLiteral("z"));
        row.CopyCampo(1, other);
        QVERIFY2(!row.HasCampo(1), "copying a cell the other row lacks removes it");
        // Storing an empty text removes the cell. Columns 1 and 2 went in the steps above, so with
        // column 3 gone nothing is left in the row.
        row.SetCampo(3, QString());
        QVERIFY(row.IsEmpty());
    }
};

class TestListaRighe : public QObject
{
    Q_OBJECT
private slots:
    // Covers an empty target, an empty source and both at once, where taking over the whole vector
    // or doing nothing at all could be handled by a path of its own.
    void appendRigheKeepsRowsAndNumbers_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("added");
        QTest::newRow("into an empty list") << 0 << 5;
        QTest::newRow("after rows") << 3 << 4;
        QTest::newRow("nothing added") << 2 << 0;
        QTest::newRow("nothing at all") << 0 << 0;
    }
    void appendRigheKeepsRowsAndNumbers()
    {
        QFETCH(int, before);
        QFETCH(int, added);
        ListaRighe list;
        // A type other than the default, so that the check after AppendRighe can see whether it
        // was kept.
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 0; i < before; ++i)
            list.AppendRiga(MakeRow({{1, "old"}}), true);
        // Shares the rows with the list before the append, so the list has to part from it first;
        // the copy must still count only the old rows afterwards.
        const ListaRighe copy = list;
        QVector<TipoRiga> rows;
        for (int i = 0; i < added; ++i) {
            TipoRiga row = MakeRow({{1, "new"}, {2, "x"}});
            row.SetNumero(100 + i);
            rows.append(row);
        }
        // AppendRighe takes the rows out of the vector and leaves it empty. They keep their own
        // numbers and the counter stays put: with 3 rows before and 4 added the numbers are 1, 2,
        // 3, 100, 101, 102, 103 and the counter is still 3.
        list.AppendRighe(rows);
        QVERIFY(rows.isEmpty());
        QCOMPARE(list.GetCount(), before + added);
        QCOMPARE(list.GetContatore(), before);
        QCOMPARE(list.GetTipo(), int(ListaRighe::TIPO_RIGHE));
        QList<int> numbers;
        QStringList texts;
        for (int i = 0; i < before; ++i) {
            numbers.append(i + 1);
            texts.append(QStringLiteral("old"));
        }
        for (int i = 0; i < added; ++i) {
            numbers.append(100 + i);
            texts.append(QStringLiteral("new"));
        }
        QCOMPARE(Numbers(list), numbers);
        QCOMPARE(Column(list, 1), texts);
        // A copy taken before sees none of it; the list's rows are its own to write.
        QCOMPARE(copy.GetCount(), before);
        if (added > 0) {
            list.SetCampo(before, 1, QStringLiteral("written"));
            QCOMPARE(list.At(before).GetCampo(1), QStringLiteral("written"));
        }
        // The emptied vector can be filled again, and what goes into it must not turn up in the
        // list.
        rows.append(MakeRow({{1, "later"}}));
        QCOMPARE(list.GetCount(), before + added);
    }
    // Numbers come from a counter that only moves forward while the list has content, so the
    // number of a removed row is not given out again. RemoveAll restarts the counter but keeps the
    // type; Clear resets both.
    void rowNumbersComeFromTheCounter()
    {
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 0; i < 3; ++i)
            list.AppendRiga(TipoRiga(), true);
        QCOMPARE(Numbers(list), QList<int>({1, 2, 3}));
        // Takes out the row numbered 3, the last one given. The next row gets 4, so the number
        // does not follow from the row count or from the highest number present.
        QVERIFY(list.RemoveAt(2));
        list.AppendRiga(TipoRiga(), true);
        QCOMPARE(Numbers(list), QList<int>({1, 2, 4}));

        list.RemoveAll();
        list.AppendRiga(TipoRiga(), true);
        QCOMPARE(Numbers(list), QList<int>({1}));
        QCOMPARE(list.GetTipo(), int(ListaRighe::TIPO_RIGHE));

        list.Clear();
        QCOMPARE(list.GetTipo(), 0);
        QCOMPARE(list.GetCount(), 0);
        list.AppendRiga(TipoRiga(), true);
        QCOMPARE(Numbers(list), QList<int>({1}));
    }

    // The flag decides whether a row gets the next number of the counter or keeps its own. A kept
    // number does not move the counter: after 40 has gone in, the next number given is 1.
    void insertAndAppendKeepOrGiveNumbers()
    {
        ListaRighe list;
        TipoRiga numbered;
        numbered.SetNumero(40);
        list.AppendRiga(numbered, false);
        QVERIFY(list.InsertAt(0, TipoRiga(), true));
        // Index 2 equals the count at this point and is allowed, which makes it an append. With
        // three rows index 4 is refused, as is -1, and refused inserts use up no number: the
        // counter stays at 2.
        QVERIFY(list.InsertAt(2, TipoRiga(), true));
        QVERIFY2(!list.InsertAt(4, TipoRiga(), true), "beyond the end");
        QVERIFY(!list.InsertAt(-1, TipoRiga(), true));
        QCOMPARE(Numbers(list), QList<int>({1, 40, 2}));
        QCOMPARE(list.GetContatore(), 2);

        ListaRighe other;
        other.AppendAll(list, true);
        QCOMPARE(Numbers(other), QList<int>({1, 2, 3}));
        // Appending a list to itself has to read the three rows it had at the start; reading up to
        // a count that grows would never end. With numbers kept, 1, 2, 3 then occur twice, so a
        // row number need not be unique.
        other.AppendAll(other, false);
        QCOMPARE(Numbers(other), QList<int>({1, 2, 3, 1, 2, 3}));
    }

    void copiesShareUntilWritten()
    {
        ListaRighe list;
        list.AppendRiga(MakeRow({{1, "a"}}), true);
        list.AppendRiga(MakeRow({{1, "b"}}), true);
        // IsSharedWith is true right after the copy and false after one write to either list. The
        // counter is copied along, so the copy goes on numbering where the list stood.
        ListaRighe copy(list);
        QVERIFY(copy.IsSharedWith(list));
        // SetCampo answers 0 when the cell was written; the index errors in the next test answer
        // 7.
        QCOMPARE(copy.SetCampo(1, 1, QStringLiteral("changed")), 0);
        QVERIFY(!copy.IsSharedWith(list));
        QCOMPARE(Column(list, 1), QStringList({"a", "b"}));
        QCOMPARE(Column(copy, 1), QStringList({"a", "changed"}));
        QCOMPARE(copy.GetContatore(), 2);

        // A row handed out is a copy too.
        TipoRiga row;
        // GetRiga fills a row of the caller's. Writing to it does not reach the list; for that the
        // row has to go back through SetRiga.
        QVERIFY(list.GetRiga(0, row));
        row.SetCampo(1, QStringLiteral("x"));
        QCOMPARE(list.At(0).GetCampo(1), QStringLiteral("a"));
    }

    void badIndexChangesNothing()
    {
        ListaRighe list;
        list.AppendRiga(MakeRow({{1, "a"}}), true);
        // The whole list is compared with this copy at the end, so a refused call that changed a
        // cell or added a row would show even where its return value was right.
        const ListaRighe before(list);
        // Filled beforehand to show that a failed read empties the caller's text instead of
        // leaving the old one in it.
        QString text = QStringLiteral("junk");
        QVERIFY(!list.GetCampo(1, 1, text));
        QCOMPARE(text, QString());
        // The cell writers report an index out of range with the code 7, while the calls that
        // return a bool report it with false. Index 1 is the first one past the end of this list.
        QCOMPARE(list.SetCampo(1, 1, QStringLiteral("x")), 7);
        QCOMPARE(list.SetCampo(-1, 1, QStringLiteral("x")), 7);
        QString amount = QStringLiteral("1");
        QCOMPARE(list.SetCampoNumero(3, 1, amount, 2, 3, 0), 7);
        QCOMPARE(list.SetCampoSecondario(1, 1, QStringLiteral("x")), 7);
        QVERIFY(!list.RemoveCampoAt(1, 1));
        QVERIFY(!list.RemoveAt(1));
        QVERIFY(!list.SetRiga(1, TipoRiga()));
        QVERIFY(!list.SetStato(1, 1));
        TipoRiga row;
        QVERIFY(!list.GetRiga(5, row));
        QCOMPARE(list, before);
    }

    // SetRiga replaces the whole row, number included: the row held number 1 and holds 77
    // afterwards. A caller who wants to keep the number must put it into the new row first.
    void setRigaTakesTheNumber()
    {
        ListaRighe list;
        list.AppendRiga(MakeRow({{1, "a"}}), true);
        TipoRiga other = MakeRow({{1, "b"}});
        other.SetNumero(77);
        QVERIFY(list.SetRiga(0, other));
        QCOMPARE(list.At(0).GetNumero(), 77);
        QCOMPARE(list.At(0).GetCampo(1), QStringLiteral("b"));
        QVERIFY(list.SetStato(0, 2));
        QVERIFY2(!list.SetStato(0, 2), "the mark did not change");
    }

    void countValue()
    {
        ListaRighe list;
        for (const char *text : {"t", "u", "t", "t"})
            list.AppendRiga(MakeRow({{3, text}}), true);
        // The last argument is the count at which to stop, and 0 means no limit. Three rows hold
        // "t", so the limits 1, 2 and 0 give 1, 2 and 3.
        QCOMPARE(list.CountValue(3, QStringLiteral("t"), 1), 1);
        QCOMPARE(list.CountValue(3, QStringLiteral("t"), 2), 2);
        QCOMPARE(list.CountValue(3, QStringLiteral("t"), 0), 3);
        QCOMPARE(list.CountValue(0, QStringLiteral("t"), 0), 0);
        // Each row has a text in column 3, so none matches the empty one. No row has column 4, and
        // there a missing cell counts as empty and all four rows match.
        QCOMPARE(list.CountValue(3, QString(), 0), 0);
        QCOMPARE(list.CountValue(4, QString(), 0), 4);
    }

    void countRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("0: check mark 2") << 0 << 2;
        QTest::newRow("1: check mark 1") << 1 << 1;
        QTest::newRow("2: protected") << 2 << 1;
        QTest::newRow("3: locked") << 3 << 3;
        QTest::newRow("4: value in column 9, main or second map") << 4 << 2;
        QTest::newRow("5: no such kind") << 5 << 0;
    }
    void countRows()
    {
        QFETCH(int, kind);
        QFETCH(int, expected);
        ListaRighe list;
        // Read together with the protections by position: row 0 has mark 2 and protection 2, row 3
        // has mark 0 and protection 1. Two rows carry mark 2, one carries mark 1, one has
        // protection 1 and three have protection 2.
        const int marks[] = {2, 2, 1, 0, 0};
        const int protections[] = {2, 2, 2, 1, 0};
        for (int i = 0; i < 5; ++i) {
            TipoRiga row;
            row.SetStato(marks[i]);
            row.SetProtezione(protections[i]);
            list.AppendRiga(row, true);
        }
        // Row 0 gets column 9 in its main map and row 3 gets it in its second map. Kind 4 has to
        // look at both maps to count 2.
        list.SetCampo(0, 9, QStringLiteral("v"));
        list.SetCampoSecondario(3, 9, QStringLiteral("s"));
        QCOMPARE(list.CountRows(kind, 9), expected);
    }

    void searches()
    {
        ListaRighe list;
        list.AppendRiga(MakeRow({{1, "a"}, {2, "x"}, {3, "p"}}), true);
        list.AppendRiga(MakeRow({{1, "a"}, {2, "y"}, {3, "q"}}), true);
        list.AppendRiga(MakeRow({{1, "b"}, {2, "y"}, {3, "q"}}), true);
        int index = 99;
        QVERIFY(list.FindValue(1, QStringLiteral("a"), index));
        QCOMPARE(index, 0);
        // Row 0 also has "a" in column 1 but "x" in column 2, so each pair must hold in the same
        // row; the answer is row 1.
        QVERIFY(list.FindValues2(1, QStringLiteral("a"), 2, QStringLiteral("y"), index));
        QCOMPARE(index, 1);
        QVERIFY(list.FindValues3(1, QStringLiteral("b"), 2, QStringLiteral("y"), 3,
                                 QStringLiteral("q"), index));
        QCOMPARE(index, 2);
        // "b" and "x" both occur in the list, but never in one row. A failed search sets the index
        // to -1 instead of leaving the 2 of the search before.
        QVERIFY(!list.FindValues3(1, QStringLiteral("b"), 2, QStringLiteral("x"), 3,
                                  QStringLiteral("q"), index));
        QCOMPARE(index, -1);
        QCOMPARE(list.CountValues3(1, QStringLiteral("a"), 2, QStringLiteral("y"), 3,
                                   QStringLiteral("q"), 0),
                 1);
        // The third pair, column 0 with an empty text, narrows nothing down, so this counts the
        // rows that match the first two pairs: rows 1 and 2.
        QCOMPARE(list.CountValues3(2, QStringLiteral("y"), 3, QStringLiteral("q"), 0, QString(), 0),
                 2);
        // Searches by row number and answers the position: number 3 is the row at index 2. Numbers
        // start at 1 here and positions at 0.
        QVERIFY(list.FindRowId(3, index));
        QCOMPARE(index, 2);
        QVERIFY(!list.FindRowId(4, index));
        QCOMPARE(index, -1);
        // One of the given columns is enough: no row has 7, but 3 is there.
        QVERIFY(list.AnyRowHasCampo(7, 3));
        QVERIFY(!list.AnyRowHasCampo(7, 8, 9));
    }

    // Rows go into the index in list order, and QMultiHash answers value() with the entry inserted
    // last. For "k" in rows 0 and 2 that is 2, while the entry of row 0 is kept as well, as the
    // count of 2 shows.
    void keyIndexAnswersTheLastRow()
    {
        ListaRighe list;
        for (const char *text : {"k", "", "k", "m"})
            list.AppendRiga(MakeRow({{5, text}}), true);
        QMultiHash<QString, int> index;
        QVERIFY(list.BuildKeyIndex(index, 5));
        QCOMPARE(index.value(QStringLiteral("k")), 2);
        QCOMPARE(index.count(QStringLiteral("k")), 2);
        QCOMPARE(index.value(QStringLiteral("m")), 3);
        QVERIFY2(!index.contains(QString()), "empty cells are not indexed");
        // Column 0 is refused, and the entries of the earlier call are gone, so a caller who
        // ignores the result does not read positions of another column.
        QVERIFY(!list.BuildKeyIndex(index, 0));
        QVERIFY(index.isEmpty());
    }

    void columnOperations()
    {
        ListaRighe list;
        list.AppendRiga(MakeRow({{1, "  a "}, {2, "1.5"}}), true);
        list.AppendRiga(MakeRow({{1, "   "}, {2, "0.001"}}), true);
        list.AppendRiga(MakeRow({{1, "old"}, {2, "abc"}}), true);
        // Given to row 0 so that the renaming below has a second text to move along with the main
        // one.
        list.SetCampoSecondario(0, 1, QStringLiteral("second"));

        list.TrimColumn(1);
        QCOMPARE(Column(list, 1), QStringList({"a", "", "old"}));
        QVERIFY2(!list.At(1).HasCampo(1), "a cell trimmed to nothing is removed");

        QVERIFY(list.ReplaceValue(1, QStringLiteral("old"), QStringLiteral("new")));
        // The first call replaced the only "old", so this one finds nothing and answers false: the
        // result tells whether a cell was changed.
        QVERIFY(!list.ReplaceValue(1, QStringLiteral("old"), QStringLiteral("new")));
        QCOMPARE(list.At(2).GetCampo(1), QStringLiteral("new"));

        list.ReformatNumbers(2, 2, CArrotonda::ARROT_HALF_UP, false);
        // 1.5 at two decimals; 0.001 rounds to zero and goes; a text that is no number is
        // kept, not erased.
        QCOMPARE(Column(list, 2), QStringList({"1.50", "", "abc"}));

        // The cell went away when it was rounded to zero, so it is put back. With the last
        // argument true the same 0.001 stays as "0.00".
        list.SetCampo(1, 2, QStringLiteral("0.001"));
        list.ReformatNumbers(2, 2, CArrotonda::ARROT_HALF_UP, true);
        QCOMPARE(list.At(1).GetCampo(2), QStringLiteral("0.00"));

        // Moves the column in the main and the second map of each row; afterwards nothing of
        // column 1 is left in either.
        list.RenameColumn(1, 11);
        QCOMPARE(Column(list, 11), QStringList({"a", "", "new"}));
        QVERIFY(list.At(0).CampiSecondari().IsEqualValue(11, QStringLiteral("second")));
        QVERIFY(!list.AnyRowHasCampo(1));

        list.RemoveCampoAll(11);
        QVERIFY(!list.AnyRowHasCampo(11));
        // Kind 4 counts rows with the column in either map, so 0 shows that the second text of row
        // 0 was removed too.
        QCOMPARE(list.CountRows(4, 11), 0);
    }
};

// The store is a plain row list in which each row is one entry, with the parts of its key and its
// value in the SYSKEY columns. The tests therefore mix the key calls with the ordinary list calls
// on the same object.
class TestSystemKeys : public QObject
{
    Q_OBJECT
private slots:
    void setTwiceChangesNothing()
    {
        ListaRighe keys;
        // The value comes first, then section, key and sub-key. True means that the store changed,
        // whether a row was added or a value replaced.
        QVERIFY(keys.SetSystemKey(QStringLiteral("v1"), QStringLiteral("SEC"),
                                  QStringLiteral("KEY"), QStringLiteral("SUB")));
        QVERIFY2(!keys.SetSystemKey(QStringLiteral("v1"), QStringLiteral("SEC"),
                                    QStringLiteral("KEY"), QStringLiteral("SUB")),
                 "the same four texts again");
        QCOMPARE(keys.GetCount(), 1);
        // A known key has its value replaced in its own row, so the count stays at 1; only the new
        // sub-key below adds a row, which takes the next number of the counter.
        QVERIFY(keys.SetSystemKey(QStringLiteral("v2"), QStringLiteral("SEC"),
                                  QStringLiteral("KEY"), QStringLiteral("SUB")));
        QCOMPARE(keys.GetCount(), 1);
        QVERIFY(keys.SetSystemKey(QStringLiteral("v3"), QStringLiteral("SEC"),
                                  QStringLiteral("KEY"), QStringLiteral("SUB2")));
        QCOMPARE(keys.GetCount(), 2);
        QCOMPARE(Numbers(keys), QList<int>({1, 2}));

        QString value;
        QVERIFY(keys.GetSystemKey(value, QStringLiteral("SEC"), QStringLiteral("KEY"),
                                  QStringLiteral("SUB")));
        QCOMPARE(value, QStringLiteral("v2"));
        QVERIFY(keys.GetSystemKey(value, QStringLiteral("SEC"), QStringLiteral("KEY"),
                                  QStringLiteral("SUB2")));
        QCOMPARE(value, QStringLiteral("v3"));
        QVERIFY2(!keys.GetSystemKey(value, QStringLiteral("sec"), QStringLiteral("KEY"),
                                    QStringLiteral("SUB")),
                 "key parts compare as exact texts");
        // The text held "v3" from the lookup before; a lookup that finds nothing empties it.
        QCOMPARE(value, QString());
    }

    void emptySectionFails()
    {
        ListaRighe keys;
        QVERIFY(!keys.SetSystemKey(QStringLiteral("v"), QString(), QStringLiteral("K"), QString()));
        QVERIFY(!keys.SetSystemKeyInt(3, QString(), QStringLiteral("K"), QString()));
        QCOMPARE(keys.GetCount(), 0);
        // A map with a key but no section: UpsertSystemKey has to apply the same rule as the calls
        // that take the section as an argument.
        ContCampo map;
        map.SetString(ListaRighe::SYSKEY_CHIAVE, QStringLiteral("K"));
        QVERIFY(!keys.UpsertSystemKey(map));
        QVERIFY(!keys.SystemKeyExists(QString(), QStringLiteral("K"), QString()));
    }

    void typedReads()
    {
        ListaRighe keys;
        keys.SetSystemKey(QStringLiteral("0"), QStringLiteral("S"), QStringLiteral("zero"),
                          QString());
        keys.SetSystemKeyInt(-42, QStringLiteral("S"), QStringLiteral("n"), QString());
        // Set to the opposite of the expected answer before each read, so the test sees that the
        // call wrote it. A key that is not there gives false in both the result and the flag.
        bool flag = false;
        QVERIFY(
            keys.GetSystemKeyBool(flag, QStringLiteral("S"), QStringLiteral("zero"), QString()));
        QVERIFY2(flag, "any stored value, the digit 0 included, is true");
        flag = true;
        QVERIFY(
            !keys.GetSystemKeyBool(flag, QStringLiteral("S"), QStringLiteral("none"), QString()));
        QVERIFY(!flag);
        int number = 7;
        QVERIFY(keys.GetSystemKeyInt(number, QStringLiteral("S"), QStringLiteral("n"), QString()));
        QCOMPARE(number, -42);
        // A missing key resets the number to 0, so a caller who wants a default of its own has to
        // look at the result first.
        QVERIFY(!keys.GetSystemKeyInt(number, QStringLiteral("S"), QStringLiteral("x"), QString()));
        QCOMPARE(number, 0);
    }

    void fieldsWithoutKeyParts()
    {
        ListaRighe keys;
        ContCampo map;
        // Fields beyond the value travel with the entry, and the key parts are given apart. The
        // map read back below equals this one, so the three key columns stored in the row are left
        // out of it.
        map.SetString(1, QStringLiteral("one"));
        map.SetString(ListaRighe::SYSKEY_VALORE, QStringLiteral("v"));
        QVERIFY(keys.SetSystemKeyValue(map, QStringLiteral("S"), QStringLiteral("K"),
                                       QStringLiteral("B")));
        ContCampo fields;
        // A leftover in the caller's map must be gone after the read: the map is replaced and not
        // added to. A failed read leaves it empty.
        fields.SetString(99, QStringLiteral("junk"));
        QVERIFY(keys.GetSystemKeyFields(fields, QStringLiteral("S"), QStringLiteral("K"),
                                        QStringLiteral("B")));
        QCOMPARE(fields, map);
        QVERIFY(
            !keys.GetSystemKeyFields(fields, QStringLiteral("S"), QStringLiteral("K"), QString()));
        QCOMPARE(fields.count(), 0);

        // The same map goes in as the key and comes back as the row found, key parts included:
        // three key parts, the value and field 1 make five cells. Cell 5 is no part of the key and
        // does not survive.
        ContCampo probe;
        probe.SetString(ListaRighe::SYSKEY_SEZIONE, QStringLiteral("S"));
        probe.SetString(ListaRighe::SYSKEY_CHIAVE, QStringLiteral("K"));
        probe.SetString(ListaRighe::SYSKEY_SOTTOCHIAVE, QStringLiteral("B"));
        probe.SetString(5, QStringLiteral("dropped"));
        QVERIFY(keys.FindSystemKeyRow(probe));
        QCOMPARE(probe.count(), 5);
        QCOMPARE(probe[1], QStringLiteral("one"));
        QCOMPARE(probe[5], QString());
    }

    void removeSystemKeys()
    {
        // Three entries in section A, two of them under k1, and one in section B that also uses
        // the key k1, so a filter that forgot the section would remove too much.
        ListaRighe keys;
        keys.SetSystemKey(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("k1"),
                          QStringLiteral("s1"));
        keys.SetSystemKey(QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("k1"),
                          QStringLiteral("s2"));
        keys.SetSystemKey(QStringLiteral("3"), QStringLiteral("A"), QStringLiteral("k2"),
                          QString());
        keys.SetSystemKey(QStringLiteral("4"), QStringLiteral("B"), QStringLiteral("k1"),
                          QString());
        // An empty part of the filter stands for all, but the parts must be filled from the left.
        // Without a key the sub-key is refused, and without a section nothing is removed at all,
        // so an empty filter cannot wipe the store.
        QVERIFY2(!keys.RemoveSystemKeys(QStringLiteral("A"), QString(), QStringLiteral("s1")),
                 "a sub-key without a key is refused");
        QCOMPARE(keys.GetCount(), 4);
        QVERIFY(!keys.RemoveSystemKeys(QString(), QString(), QString()));
        QCOMPARE(keys.GetCount(), 4);

        // Works on a copy so that the removal by section below still starts from all four entries.
        ListaRighe bySubKey(keys);
        QVERIFY(bySubKey.RemoveSystemKeys(QStringLiteral("A"), QStringLiteral("k1"),
                                          QStringLiteral("s2")));
        QCOMPARE(Column(bySubKey, ListaRighe::SYSKEY_VALORE), QStringList({"1", "3", "4"}));

        QVERIFY(keys.RemoveSystemKeys(QStringLiteral("A"), QString(), QString()));
        QCOMPARE(Column(keys, ListaRighe::SYSKEY_VALORE), QStringList({"4"}));
        QString value;
        QVERIFY2(!keys.GetSystemKey(value, QStringLiteral("A"), QStringLiteral("k2"), QString()),
                 "a removed key is not found any more");
        // The entry of section B has moved from index 3 to index 0, so this lookup succeeds only
        // if the positions used for lookups follow the removal.
        QVERIFY(keys.GetSystemKey(value, QStringLiteral("B"), QStringLiteral("k1"), QString()));
        QCOMPARE(value, QStringLiteral("4"));
    }

    void mergeFilters_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("subKey");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("section and key") << "A"
                                         << "k1"
                                         << "" << true << QStringList({"old", "1", "2"});
        QTest::newRow("section, key and sub-key") << "A"
                                                  << "k1"
                                                  << "s2" << true << QStringList({"old", "2"});
        QTest::newRow("section alone") << "A"
                                       << ""
                                       << "" << true << QStringList({"old", "1", "2", "3"});
        // Unlike in RemoveSystemKeys, a filter with no part at all is allowed here and takes every
        // row of the other store.
        QTest::newRow("nothing: every row")
            << ""
            << ""
            << "" << true << QStringList({"old", "1", "2", "3", "4"});
        QTest::newRow("key without section refused") << ""
                                                     << "k1"
                                                     << "" << false << QStringList({"old"});
        QTest::newRow("section and sub-key refused") << "A"
                                                     << ""
                                                     << "s1" << false << QStringList({"old"});
    }
    void mergeFilters()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, subKey);
        QFETCH(bool, result);
        QFETCH(QStringList, values);
        ListaRighe other;
        other.SetSystemKey(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("k1"),
                           QStringLiteral("s1"));
        other.SetSystemKey(QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("k1"),
                           QStringLiteral("s2"));
        other.SetSystemKey(QStringLiteral("3"), QStringLiteral("A"), QStringLiteral("k2"),
                           QString());
        other.SetSystemKey(QStringLiteral("4"), QStringLiteral("B"), QStringLiteral("k1"),
                           QString());
        ListaRighe keys;
        // An entry under a key that the other store does not have. It has to stay first and
        // unchanged whatever the filter, and a refused filter leaves it alone in the list.
        keys.SetSystemKey(QStringLiteral("old"), QStringLiteral("Z"), QStringLiteral("z"),
                          QString());
        QCOMPARE(keys.MergeSystemKeys(other, section, key, subKey), result);
        QCOMPARE(Column(keys, ListaRighe::SYSKEY_VALORE), values);
        // False has two causes in this table: a filter that is refused, or rows that are already
        // there with the same values. The result alone cannot tell them apart.
        QVERIFY2(!keys.MergeSystemKeys(other, section, key, subKey),
                 "merging the same rows again changes nothing");
    }

    void updateFromOnlyReplacesKnownKeys()
    {
        ListaRighe keys;
        keys.SetSystemKey(QStringLiteral("mine"), QStringLiteral("A"), QStringLiteral("k"),
                          QString());
        keys.SetSystemKey(QStringLiteral("same"), QStringLiteral("A"), QStringLiteral("j"),
                          QString());
        ListaRighe other;
        other.SetSystemKey(QStringLiteral("theirs"), QStringLiteral("A"), QStringLiteral("k"),
                           QString());
        other.SetSystemKey(QStringLiteral("same"), QStringLiteral("A"), QStringLiteral("j"),
                           QString());
        other.SetSystemKey(QStringLiteral("new"), QStringLiteral("A"), QStringLiteral("n"),
                           QString());
        // "k" takes the value of the other store, "j" holds the same one already, and "n" is not
        // added because this store does not know it. That is the difference from MergeSystemKeys,
        // which adds new keys.
        QVERIFY(keys.UpdateSystemKeysFrom(other));
        QCOMPARE(Column(keys, ListaRighe::SYSKEY_VALORE), QStringList({"theirs", "same"}));
        QVERIFY(!keys.UpdateSystemKeysFrom(other));
    }

    // The store answers lookups from an index; a change made through any other operation
    // must not leave a stale answer behind.
    void lookupsFollowEveryChange()
    {
        ListaRighe keys;
        keys.SetSystemKey(QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("a"), QString());
        keys.SetSystemKey(QStringLiteral("2"), QStringLiteral("S"), QStringLiteral("b"), QString());
        // A lookup before the change, so that the store has answered for "b" once and could still
        // answer from it after the key has been rewritten.
        QVERIFY(keys.SystemKeyExists(QStringLiteral("S"), QStringLiteral("b"), QString()));

        // Changes a key part through the ordinary cell write, not through the key calls. Both
        // sides are checked: the old key is gone and the new one is found.
        keys.SetCampo(1, ListaRighe::SYSKEY_CHIAVE, QStringLiteral("c"));
        QVERIFY(!keys.SystemKeyExists(QStringLiteral("S"), QStringLiteral("b"), QString()));
        QVERIFY(keys.SystemKeyExists(QStringLiteral("S"), QStringLiteral("c"), QString()));

        // The entry "c" moves from index 1 to 0. A lookup that kept the old position would now
        // point past the end of the list.
        keys.RemoveAt(0);
        QString value;
        QVERIFY(keys.GetSystemKey(value, QStringLiteral("S"), QStringLiteral("c"), QString()));
        QCOMPARE(value, QStringLiteral("2"));
        QVERIFY(!keys.SystemKeyExists(QStringLiteral("S"), QStringLiteral("a"), QString()));

        // Duplicates the entry, so two rows have the key S, c; the second one is then given
        // another value to tell them apart. Lookups answer "2", the value of the first.
        keys.InsertAt(0, keys.At(0), true);
        keys.SetCampo(1, ListaRighe::SYSKEY_VALORE, QStringLiteral("second"));
        QVERIFY(keys.GetSystemKey(value, QStringLiteral("S"), QStringLiteral("c"), QString()));
        QCOMPARE(value, QStringLiteral("2"));
        // The first row already holds "2", so nothing changes and the answer is false. Had the
        // second row, holding "second", been addressed, the call would have written and answered
        // true.
        QVERIFY2(!keys.SetSystemKey(QStringLiteral("2"), QStringLiteral("S"), QStringLiteral("c"),
                                    QString()),
                 "the first row with the key is the one addressed");

        // The copy shares its rows with the store it came from. Clearing it must empty its own
        // answers and leave those of the other alone.
        ListaRighe copy(keys);
        copy.Clear();
        QVERIFY(!copy.SystemKeyExists(QStringLiteral("S"), QStringLiteral("c"), QString()));
        QVERIFY(keys.SystemKeyExists(QStringLiteral("S"), QStringLiteral("c"), QString()));
    }

    void fourthKeyPartSeparatesRows()
    {
        ListaRighe keys;
        ContCampo map;
        map.SetString(ListaRighe::SYSKEY_SEZIONE, QStringLiteral("S"));
        map.SetString(ListaRighe::SYSKEY_CHIAVE, QStringLiteral("K"));
        map.SetString(ListaRighe::SYSKEY_QUARTA, QStringLiteral("4"));
        map.SetString(ListaRighe::SYSKEY_VALORE, QStringLiteral("fourth"));
        QVERIFY(keys.UpsertSystemKey(map));
        QString value;
        // Leaving out the fourth part means that it is empty, not that it may be anything, so the
        // entry with "4" is not found.
        QVERIFY(!keys.GetSystemKey(value, QStringLiteral("S"), QStringLiteral("K"), QString()));
        QVERIFY(keys.SystemKeyExists(QStringLiteral("S"), QStringLiteral("K"), QString(),
                                     QStringLiteral("4")));
        // Section, key and sub-key are the same as in the row with the fourth part, yet this adds
        // a second row instead of overwriting that one.
        QVERIFY(keys.SetSystemKey(QStringLiteral("plain"), QStringLiteral("S"), QStringLiteral("K"),
                                  QString()));
        QCOMPARE(keys.GetCount(), 2);
    }
};

class TestHashChain : public QObject
{
    Q_OBJECT
private slots:
    void chainOverLockedRows()
    {
        ContCampo columns;
        // The map lists the columns to hash: its places 1, 2, 3 and so on give the order, and the
        // text at each place is the id of a column.
        columns.SetString(1, QStringLiteral("1010"));
        ListaRighe list;
        TipoRiga x = MakeRow({{1010, "x"}});
        x.SetProtezione(TipoRiga::PROT_BLOCCATA);
        // Stands between the two locked rows, so leaving it out has to link the third row directly
        // to the first.
        TipoRiga open = MakeRow({{1010, "not locked"}});
        TipoRiga y = MakeRow({{1010, "y"}});
        y.SetProtezione(TipoRiga::PROT_BLOCCATA);
        list.AppendRiga(x, true);
        list.AppendRiga(open, true);
        list.AppendRiga(y, true);

        QString chain = QStringLiteral("stale");
        // With true only the locked rows count. Each row's text is followed by the hash of the row
        // before and the whole is hashed again; the first row has nothing to follow it.
        list.HashChain(chain, columns, true);
        // MD5 of UTF-16LE("y" + md5hex("x")).
        QCOMPARE(chain, QStringLiteral("0db5c4aa77a6cab096b9aa499de73295"));
        QCOMPARE(chain, Md5Utf16Le(QStringLiteral("y") + Md5Utf16Le(QStringLiteral("x"))));

        // With false the open row joins in as the middle link, so the value differs from the one
        // above even though the last row is the same.
        list.HashChain(chain, columns, false);
        const QString expected =
            Md5Utf16Le(QStringLiteral("y") +
                       Md5Utf16Le(QStringLiteral("not locked") + Md5Utf16Le(QStringLiteral("x"))));
        QCOMPARE(chain, expected);
    }

    void listedColumnsInOrder()
    {
        // Columns 1 and 3 list ids; column 2 is missing and reads as column 0, always empty.
        ContCampo columns;
        // The order of the places decides and not that of the ids: column 20 gives "a", the
        // missing place gives nothing and column 10 gives "b", so the text hashed is "ab". Column
        // 30 is in the row but not in the list and has no effect.
        columns.SetString(1, QStringLiteral("20"));
        columns.SetString(3, QStringLiteral("10"));
        ListaRighe list;
        list.AppendRiga(MakeRow({{10, "b"}, {20, "a"}, {30, "ignored"}}), true);
        QString chain;
        list.HashChain(chain, columns, false);
        QCOMPARE(chain, Md5Utf16Le(QStringLiteral("ab")));
    }

    void emptyListGivesEmptyChain()
    {
        ContCampo columns;
        columns.SetString(1, QStringLiteral("1"));
        ListaRighe list;
        list.AppendRiga(TipoRiga(), true);
        QString chain = QStringLiteral("stale");
        // The row is not locked, so no row counts, and the stale text has to be emptied all the
        // same.
        list.HashChain(chain, columns, true);
        QCOMPARE(chain, QString());
        // Now the row counts but has no text, and there is no hash before it. The result stays
        // empty instead of being the MD5 of zero bytes.
        list.HashChain(chain, columns, false);
        QVERIFY2(chain.isEmpty(), "an empty text hashes to an empty result");
    }
};

class TestLines : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("lines");
        // A carriage return and a line feed side by side, in either order, are one line end, while
        // two of the same kind are two. So the "\n\n" here gives an empty line between "b" and
        // "c".
        QTest::newRow("crlf, lf, empty line, last line without end")
            << "a\r\nb\n\nc" << 0 << QStringList({"a", "b", "", "c"});
        // The maximum cuts off the lines after it; the rest is not joined to the last line. 0
        // means no limit.
        QTest::newRow("max 2") << "a\r\nb\n\nc" << 2 << QStringList({"a", "b"});
        QTest::newRow("lf cr is one line end") << "a\n\rb" << 0 << QStringList({"a", "b"});
        // A line end at the very end of the text closes the last line and opens no new one, so
        // there is no empty third line.
        QTest::newRow("cr alone") << "a\rb\r" << 0 << QStringList({"a", "b"});
        QTest::newRow("cr cr gives an empty line") << "a\r\rb" << 0 << QStringList({"a", "", "b"});
        // One line end closes one empty line, whereas an empty text has no line at all. The two
        // cases must not be treated as the same.
        QTest::newRow("only a line end") << "\n" << 0 << QStringList({""});
        QTest::newRow("empty text") << "" << 0 << QStringList();
        QTest::newRow("no line end") << "abc" << 0 << QStringList({"abc"});
    }
    void splitLines()
    {
        QFETCH(QString, text);
        QFETCH(int, max);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLines(text, max), lines);
    }

    void fromTextOneMapPerLine()
    {
        ListaContCampo list;
        // Fields are numbered from 1, so "a;b" fills the cells 1 and 2 of the first map.
        list.FromText(QStringLiteral("a;b\n\rc"), QLatin1Char(';'), false);
        QCOMPARE(list.GetCount(), 2);
        QCOMPARE(list.GetCampo1At(0), QStringLiteral("a"));
        QCOMPARE(list.At(0)[2], QStringLiteral("b"));
        QCOMPARE(list.GetCampo1At(1), QStringLiteral("c"));

        // Reading replaces what the list held: there are three maps now and not five. The empty
        // line in the middle keeps its place as a map with no cells, so map numbers still match
        // line numbers.
        list.FromText(QStringLiteral("x\n\ny\n"), QLatin1Char(';'), false);
        QCOMPARE(list.GetCount(), 3);
        QCOMPARE(list.At(1).count(), 0);
    }

    void toTextPadsToTheWidestMap()
    {
        ListaContCampo list;
        ContCampo first;
        first.SetString(1, QStringLiteral("a"));
        ContCampo second;
        // The highest cell used in the list is 3, so each line gets three fields, whatever its own
        // map holds. Cells 1 and 2 of this map are missing and come out as empty fields.
        second.SetString(3, QStringLiteral("c,d"));
        list.Append(first);
        list.Append(second);
        QString text;
        list.ToText(text, QLatin1Char(','), true);
        // The text with a comma in it is quoted, so its comma is not taken for a separator. Each
        // line ends in CR LF, the last one too.
        QCOMPARE(text, QStringLiteral("a,,\r\n,,\"c,d\"\r\n"));
        ListaContCampo back;
        back.FromText(text, QLatin1Char(','), true);
        // Equal to the start, so the fields added for padding do not come back as cells.
        QCOMPARE(back, list);
    }
};

class TestListaContCampo : public QObject
{
    Q_OBJECT
private slots:
    void accessAndSearch()
    {
        ListaContCampo list;
        for (const char *text : {"a", "b", "a"}) {
            ContCampo map;
            map.SetString(1, QString::fromLatin1(text));
            map.SetString(2, QStringLiteral("x"));
            list.Append(map);
        }
        // Two calls show both outcomes: the position of the map found, or -1 when no map has the
        // text.
        QCOMPARE(list.FindByValue(1, QStringLiteral("b")), 1);
        QCOMPARE(list.FindByValue(1, QStringLiteral("z")), -1);
        ContCampo map;
        // Reading past the end must empty the map passed in and not leave this text in it.
        map.SetString(7, QStringLiteral("junk"));
        QVERIFY(!list.GetAt(3, map));
        QCOMPARE(map.count(), 0);
        QCOMPARE(list.GetCampo1At(3), QString());
        QVERIFY(!list.SetAt(3, map));
        QVERIFY(!list.RemoveAt(-1));

        ListaContCampo copy(list);
        // Drops the maps whose cell 1 is not "a", leaving two in the copy. The list it was copied
        // from still has its three.
        copy.KeepEqual(1, QStringLiteral("a"));
        QCOMPARE(copy.GetCount(), 2);
        QCOMPARE(list.GetCount(), 3);
        // The copy becomes a, a, a, b, a. Removing the first gives a, a, b, a, which the three
        // checks at the end read from the front.
        copy.AppendAll(list);
        QCOMPARE(copy.GetCount(), 5);
        QVERIFY(copy.RemoveAt(0));
        QCOMPARE(copy.GetCampo1At(0), QStringLiteral("a"));
        QCOMPARE(copy.GetCampo1At(1), QStringLiteral("a"));
        QCOMPARE(copy.GetCampo1At(2), QStringLiteral("b"));
    }

    void sortByKey_data()
    {
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");
        // Runs of digits compare as numbers: 9 comes before 10 and 48 before 150, where a
        // comparison by characters would turn both pairs round. The empty text is the lowest.
        QTest::newRow("ascending, digits by value")
            << true << QStringList({"", "9", "10", "Item 48", "Item 150"});
        QTest::newRow("descending") << false << QStringList({"Item 150", "Item 48", "10", "9", ""});
    }
    void sortByKey()
    {
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);
        ListaContCampo list;
        for (const char *text : {"Item 150", "10", "", "Item 48", "9"}) {
            ContCampo map;
            // SortByKey takes no column; the key it sorts by is the text of cell 4.
            map.SetString(4, QString::fromLatin1(text));
            list.Append(map);
        }
        list.SortByKey(ascending);
        QStringList texts;
        for (int i = 0; i < list.GetCount(); ++i)
            texts.append(list.At(i)[4]);
        QCOMPARE(texts, expected);
    }
};

// Large lists given up are freed on a thread of their own while the rows they share stay in use.
class TestReleasedRows : public QObject
{
    Q_OBJECT
private slots:
    void sharedRowsStayIntact()
    {
        // Rows shared with a kept list (whole rows and cell arrays), changed on this thread while
        // the released copy is being freed: the kept list holds exactly what was written.
        ListaRighe kept;
        // Enough rows for the list to count as a large one, and for its freeing to overlap with
        // the writes of this thread.
        for (int i = 0; i < 40000; ++i) {
            TipoRiga row;
            row.SetCampo(1, QStringLiteral("row %1").arg(i));
            row.SetCampo(2, QStringLiteral("CHF"));
            kept.AppendRiga(row, true);
        }
        for (int round = 0; round < 3; ++round) {
            // Shares every row with the kept list until the loop below replaces half of them.
            ListaRighe released = kept;
            for (int i = 0; i < released.GetCount(); i += 2) {
                // Even rows become new rows whose cells are copied from the kept ones, so only the
                // cell array is shared; odd rows stay shared whole. Freeing the list then has to
                // let go of both kinds while the kept list still uses them.
                TipoRiga row(released.At(i), ContCampo(released.At(i).CampiValori()));
                released.SetRiga(i, row);
            }
            kiv::ReleaseRowsLater(std::move(released));
            // A list handed over is empty at once, whether or not the freeing has finished.
            QCOMPARE(released.GetCount(), 0);
            // Every third row takes in even and odd positions, so the writes hit rows shared whole
            // and rows that share only their cells.
            for (int i = 0; i < kept.GetCount(); i += 3)
                kept.SetCampo(i, 2, QStringLiteral("EUR %1").arg(round));
        }
        // The contents are checked only after the other thread has finished, so damage done by a
        // late release would be seen too.
        kiv::WaitForReleasedRows();
        for (int i = 0; i < kept.GetCount(); ++i) {
            // Column 1 was written once and must hold its first text. In column 2 each round
            // overwrites the one before, so the rows at multiples of 3 end with round 2 and the
            // others still have "CHF".
            QCOMPARE(kept.At(i).GetCampo(1), QStringLiteral("row %1").arg(i));
            QCOMPARE(kept.At(i).GetCampo(2),
                     i % 3 == 0 ? QStringLiteral("EUR 2") : QStringLiteral("CHF"));
        }
    }

    void shortListFreedAtOnce()
    {
        ListaRighe rows;
        rows.AppendRiga(TipoRiga(), true);
        // A counter that one row alone would not give, so the 0 read below shows that handing the
        // list over reset it along with the rows.
        rows.SetContatore(7);
        kiv::ReleaseRowsLater(std::move(rows));
        QCOMPARE(rows.GetCount(), 0);
        QCOMPARE(rows.GetContatore(), 0);
        kiv::WaitForReleasedRows();
    }
};

// The stamp of a list tells a cache whether the rows it read are still the rows: every write
// gives a new one, reads and unchanged writes keep it, copies carry it along.
class TestStamp : public QObject
{
    Q_OBJECT
private slots:
    void everyWriteChangesTheStamp_data()
    {
        // Each entry must really change a list of two rows with "a" and "b" in column 10, since a
        // write that changes nothing keeps the stamp. The table also serves the test of the
        // changes told, whose list has further columns.
        QTest::addColumn<StampWrite>("write");
        QTest::newRow("SetCampo") << StampWrite([](ListaRighe &l) { l.SetCampo(1, 10, QStringLiteral("x")); });
        QTest::newRow("SetCampi") << StampWrite([](ListaRighe &l) {
            const ContCampoVoce cell{10, QStringLiteral("y")};
            l.SetCampi(0, &cell, 1);
        });
        // Writes to column 20, which row 0 does not have in either of the lists used, so the
        // number is a new cell.
        QTest::newRow("SetCampoNumero") << StampWrite([](ListaRighe &l) {
            QString amount = QStringLiteral("1.5");
            l.SetCampoNumero(0, 20, amount, 2, 0, 0);
        });
        QTest::newRow("SetCampoSecondario")
            << StampWrite([](ListaRighe &l) { l.SetCampoSecondario(0, 10, QStringLiteral("second")); });
        QTest::newRow("RemoveCampoAt") << StampWrite([](ListaRighe &l) { l.RemoveCampoAt(0, 10); });
        QTest::newRow("SetStato") << StampWrite([](ListaRighe &l) { l.SetStato(0, 2); });
        QTest::newRow("SetRiga") << StampWrite([](ListaRighe &l) { l.SetRiga(0, MakeRow({{10, "z"}})); });
        QTest::newRow("AppendRiga") << StampWrite([](ListaRighe &l) { l.AppendRiga(TipoRiga(), true); });
        QTest::newRow("InsertAt") << StampWrite([](ListaRighe &l) { l.InsertAt(0, TipoRiga(), true); });
        QTest::newRow("RemoveAt") << StampWrite([](ListaRighe &l) { l.RemoveAt(1); });
        QTest::newRow("RemoveCampoAll") << StampWrite([](ListaRighe &l) { l.RemoveCampoAll(10); });
        QTest::newRow("ReplaceValue")
            << StampWrite([](ListaRighe &l) { l.ReplaceValue(10, QStringLiteral("a"), QStringLiteral("q")); });
        QTest::newRow("Sort") << StampWrite([](ListaRighe &l) {
            StruCampiChiaviSort keys;
            keys.SetChiave(0, 10, false);
            l.Sort(keys);
        });
        QTest::newRow("RemoveAll") << StampWrite([](ListaRighe &l) { l.RemoveAll(); });
        QTest::newRow("Clear") << StampWrite([](ListaRighe &l) { l.Clear(); });
        QTest::newRow("SetSystemKey")
            << StampWrite([](ListaRighe &l) { l.SetSystemKey(QStringLiteral("v"), QStringLiteral("SECTION"), QStringLiteral("KEY"), QString()); });
    }

    void everyWriteChangesTheStamp()
    {
        QFETCH(StampWrite, write);
        ListaRighe list;
        // An empty list that was never written has the stamp 0. A written one must have another,
        // or a cache could not tell the two apart.
        QCOMPARE(list.GetStamp(), quint64(0));
        list.AppendRiga(MakeRow({{10, "a"}}), true);
        list.AppendRiga(MakeRow({{10, "b"}}), true);
        const quint64 before = list.GetStamp();
        QVERIFY(before != 0);
        // Taken before the write, so the write happens on shared rows; the list has to take a new
        // stamp without passing it on to the copy.
        const ListaRighe copy = list;
        write(list);
        QVERIFY(list.GetStamp() != before);
        // The copy keeps its rows and its stamp.
        QCOMPARE(copy.GetStamp(), before);
        QCOMPARE(Column(copy, 10), (QStringList{"a", "b"}));
    }

    void readsAndCopiesKeepTheStamp()
    {
        ListaRighe list;
        list.AppendRiga(MakeRow({{10, "a"}, {11, "1"}}), true);
        // Everything up to the comparison below either reads or writes the text a cell already
        // has, so one check at the end covers them all.
        const quint64 stamp = list.GetStamp();
        QString text;
        list.GetCampo(0, 10, text);
        int index = -1;
        list.FindValue(10, QStringLiteral("a"), index);
        (void)list.CountValue(10, QStringLiteral("a"));
        QMultiHash<QString, int> keys;
        list.BuildKeyIndex(keys, 10);
        // Writing what the cell already holds writes nothing.
        list.SetCampo(0, 10, QStringLiteral("a"));
        const ContCampoVoce same{11, QStringLiteral("1")};
        list.SetCampi(0, &same, 1);
        QCOMPARE(list.GetStamp(), stamp);
        ListaRighe copy(list);
        // Construction and assignment are checked apart, because both have to carry the stamp
        // along.
        ListaRighe assigned;
        assigned = list;
        QCOMPARE(copy.GetStamp(), stamp);
        QCOMPARE(assigned.GetStamp(), stamp);
        // Two lists written apart never share a stamp, even with the same rows.
        ListaRighe other;
        // The rows are the same as in the first list, so a stamp worked out from the content would
        // be equal here. It has to be unique to the write.
        other.AppendRiga(MakeRow({{10, "a"}, {11, "1"}}), true);
        QVERIFY(other.GetStamp() != stamp);
        // An extract is a list of its own.
        StruRigheEstrai all;
        ListaRighe extract;
        list.ExtractTo(all, extract);
        QVERIFY(extract.GetStamp() != 0);
    }

    // The writes a list tells since an earlier stamp describe what happened to its rows: put
    // on a copy of the rows of that stamp (rows inserted and removed where they say, rows
    // written marked), every row they leave unmarked is the row the list holds now, and every
    // row marked in one column differs from it in that column at most.
    void changesSinceDescribeTheWrite_data() { everyWriteChangesTheStamp_data(); }

    void changesSinceDescribeTheWrite()
    {
        QFETCH(StampWrite, write);
        ListaRighe list;
        list.AppendRiga(MakeRow({{10, "a"}, {11, "1"}}), true);
        list.AppendRiga(MakeRow({{10, "b"}, {20, "2"}}), true);
        // Holds the rows and the stamp from before the write, which are the starting point for
        // replaying the changes.
        const ListaRighe before = list;
        write(list);
        QVector<ListaRighe::Change> changes;
        QVERIFY(list.ChangesSince(before.GetStamp(), changes));
        QVERIFY(!changes.isEmpty());
        // Only the replay is checked, not the kind of each change, so a write may tell more than
        // it touched. It must not tell less.
        QVERIFY(Follows(before, changes, list));
        // Nothing since the stamp of now.
        QVERIFY(list.ChangesSince(list.GetStamp(), changes));
        // The vector still held the changes of the call before. It has to be emptied, and the
        // answer is true: the stamp is known and nothing has happened since.
        QVERIFY(changes.isEmpty());
    }

    // What the frequent writes tell, by hand: the row and column of a cell, the place and
    // number of rows inserted and removed.
    void changesOfFrequentWrites()
    {
        using Change = ListaRighe::Change;
        ListaRighe list;
        for (const char *text : {"a", "b", "c"})
            list.AppendRiga(MakeRow({{10, text}}), true);
        // The three rows are already in place, so the changes of building the list are not among
        // those told below.
        const quint64 start = list.GetStamp();
        list.SetCampo(1, 10, QStringLiteral("x"));
        const ContCampoVoce cell{11, QStringLiteral("y")};
        list.SetCampi(2, &cell, 1);
        list.InsertAt(1, MakeRow({{10, "new"}}), true);
        list.AppendRiga(TipoRiga(), true);
        // After this the rows are "new", "x", "c" and the empty one. The changes are not rewritten
        // to fit: each gives positions as they were at its own write, so they have to be replayed
        // in order.
        list.RemoveAt(0);
        QVector<Change> changes;
        QVERIFY(list.ChangesSince(start, changes));
        QCOMPARE(changes.size(), 5);
        // Compares the four fields that say what happened; the stamps of each change are checked
        // after the list.
        const auto is = [](const Change &c, Change::Kind kind, int first, int count, int column) {
            return c.kind == kind && c.first == first && c.count == count && c.column == column;
        };
        // A write to a single cell names its column, so a reader that does not use column 10 can
        // skip it.
        QVERIFY(is(changes.at(0), Change::Rows, 1, 1, 10));
        // Several cells at once: any column of the row.
        QVERIFY(is(changes.at(1), Change::Rows, 2, 1, 0));
        QVERIFY(is(changes.at(2), Change::Inserted, 1, 1, 0));
        // Three rows and the one inserted: the new one goes at 4.
        QVERIFY(is(changes.at(3), Change::Inserted, 4, 1, 0));
        QVERIFY(is(changes.at(4), Change::Removed, 0, 1, 0));
        // The changes form a chain: each starts at the stamp where the one before ended, the first
        // starts at the stamp asked for and the last ends at the present one. A gap would mean a
        // write left untold.
        for (int i = 1; i < changes.size(); ++i)
            QCOMPARE(changes.at(i).before, changes.at(i - 1).after);
        QCOMPARE(changes.first().before, start);
        QCOMPARE(changes.last().after, list.GetStamp());
    }

    // A stamp the list never had, or one too many writes ago, is not followed: the reader
    // reads every row. A copy carries the writes before it; the writes after it belong to
    // the list written.
    void changesSinceUnknownStamps()
    {
        QVector<ListaRighe::Change> changes;
        ListaRighe list;
        list.AppendRiga(MakeRow({{10, "a"}}), true);
        ListaRighe other;
        other.AppendRiga(MakeRow({{10, "a"}}), true);
        // Both lists hold the same rows, but the stamp belongs to a write of the other list, so
        // there is no path from it to this one.
        QVERIFY(!list.ChangesSince(other.GetStamp(), changes));

        // The last stamp the two lists have in common. Each is written once after it, which gives
        // two histories that part at this point.
        const quint64 shared = list.GetStamp();
        ListaRighe copy = list;
        copy.SetCampo(0, 10, QStringLiteral("copy"));
        list.SetCampo(0, 10, QStringLiteral("list"));
        QVERIFY(copy.ChangesSince(shared, changes));
        QCOMPARE(changes.size(), 1);
        // Neither list knows the write of the other, so both directions have to be refused, though
        // both come from the same stamp.
        QVERIFY(!copy.ChangesSince(list.GetStamp(), changes));
        QVERIFY(!list.ChangesSince(copy.GetStamp(), changes));

        // The first write of an empty list follows the stamp 0 of every empty list.
        QVERIFY(list.ChangesSince(0, changes));
        // Known now, and pushed out by the writes that follow: a list keeps only a limited number
        // of changes.
        const quint64 old = list.GetStamp();
        // Each turn writes another number, so each is a real change; writing the same text again
        // would add nothing to the history.
        for (int i = 0; i < 1000; ++i)
            list.SetCampo(0, 10, QString::number(i));
        QVERIFY(!list.ChangesSince(0, changes));
        QVERIFY(!list.ChangesSince(old, changes));
        // The last writes are still told.
        QVERIFY(list.ChangesSince(list.GetStamp(), changes));
        // Copied after old changes were already dropped. The copy must still be able to tell the
        // one write made after it.
        ListaRighe later = list;
        later.RemoveAt(0);
        QVERIFY(later.ChangesSince(list.GetStamp(), changes));
        QCOMPARE(changes.size(), 1);
    }

    // Seeded runs of random writes; after each, the writes since a random earlier stamp
    // still kept describe the rows as above.
    void changesSinceFollowRandomWrites_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 20261216") << 20261216u;
    }

    void changesSinceFollowRandomWrites()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        ListaRighe list;
        QVector<ListaRighe> states;
        // Only the texts "0" to "4" occur, so many writes meet the text already there and change
        // nothing, and ReplaceValue often finds a "1".
        const auto text = [&random]() { return QString::number(random.bounded(5)); };
        for (int step = 0; step < 600; ++step) {
            // One copy from before each step, with its stamp, is kept as a possible starting
            // point. Copies share their rows until written, which keeps 600 of them cheap.
            states.append(list);
            const int count = list.GetCount();
            // In an empty list the row is 0. An insertion there works, while the writes and the
            // removal are refused and must tell no change.
            const int row = count > 0 ? int(random.bounded(count)) : 0;
            switch (random.bounded(8)) {
            case 0:
            case 1:
                list.SetCampo(row, 10 + int(random.bounded(2)), text());
                break;
            case 2:
                list.InsertAt(row, MakeRow({{10, "i"}}), true);
                break;
            case 3:
                list.AppendRiga(MakeRow({{11, "a"}}), true);
                break;
            case 4:
                list.RemoveAt(row);
                break;
            case 5: {
                // Zero, one or two rows at once; with zero nothing is added.
                QVector<TipoRiga> more(int(random.bounded(3)), MakeRow({{10, "m"}}));
                list.AppendRighe(more);
                break;
            }
            case 6:
                list.SetRiga(row, MakeRow({{10, "r"}, {11, "s"}}));
                break;
            default:
                list.ReplaceValue(10, QStringLiteral("1"), QStringLiteral("2"));
                break;
            }
            const int from = int(random.bounded(states.size()));
            QVector<ListaRighe::Change> changes;
            // May be false for an old starting point whose changes have been dropped. That is
            // accepted, and the replay is then skipped.
            const bool known = list.ChangesSince(states.at(from).GetStamp(), changes);
            // The last writes are kept, more than a hundred of them: the last two steps'.
            if (states.size() - from <= 2)
                QVERIFY2(known, qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(step)));
            if (known)
                QVERIFY2(Follows(states.at(from), changes, list),
                         qPrintable(QStringLiteral("seed %1 step %2 from %3").arg(seed).arg(step).arg(from)));
        }
    }

private:
    // Whether the changes, put on a copy of before, describe the rows of after as above.
    static bool Follows(const ListaRighe &before, const QVector<ListaRighe::Change> &changes,
                        const ListaRighe &after)
    {
        using Change = ListaRighe::Change;
        // One row of the replayed list, with a note of how far it may differ from the real one.
        // Without a mark it must be equal.
        struct Kept
        {
            TipoRiga row;
            bool any = false;  // any column may differ
            QSet<int> columns; // these columns may differ
        };
        QVector<Kept> kept;
        for (int i = 0; i < before.GetCount(); ++i)
            kept.append(Kept{before.At(i), false, {}});
        quint64 stamp = before.GetStamp();
        for (const Change &change : changes) {
            // Each change has to begin at the stamp reached so far; a change missing or out of
            // order ends the replay.
            if (change.before != stamp)
                return false;
            stamp = change.after;
            // Any says that the rows may have changed in every way, so there is nothing left to
            // compare and the description counts as true.
            if (change.kind == Change::Any)
                return true;
            if (change.first < 0 || change.count < 0)
                return false;
            if (change.kind == Change::Inserted) {
                // A position equal to the size is allowed, as it is an append. Removed and written
                // rows must lie wholly inside the list, which is checked further down.
                if (change.first > kept.size())
                    return false;
                // A change gives the place and number of inserted rows but not what is in them, so
                // they go in marked as free to differ.
                kept.insert(change.first, change.count, Kept{TipoRiga(), true, {}});
                continue;
            }
            if (change.first + change.count > kept.size())
                return false;
            if (change.kind == Change::Removed) {
                // The marks go with the rows, so a row written and then removed puts no demand on
                // the result.
                kept.remove(change.first, change.count);
                continue;
            }
            // Column 0 frees the whole row, any other number only that column. Marks of several
            // changes add up: writes to 10 and then to 11 free both columns.
            for (int i = change.first; i < change.first + change.count; ++i) {
                if (change.column == 0)
                    kept[i].any = true;
                else
                    kept[i].columns.insert(change.column);
            }
        }
        // The chain has to end at the stamp of the real list, and the rows replayed must be as
        // many as it has; otherwise the comparison by position below would set the wrong rows side
        // by side.
        if (stamp != after.GetStamp() || kept.size() != after.GetCount())
            return false;
        for (int i = 0; i < kept.size(); ++i) {
            const Kept &k = kept.at(i);
            if (k.any)
                continue;
            if (k.columns.isEmpty()) {
                // A full comparison of rows, so a change to any part that counts for equality is
                // noticed if no change told of it.
                if (!(k.row == after.At(i)))
                    return false;
                continue;
            }
            // The columns 10, 11 and 20 are those that the rows of the calling tests use. A test
            // that writes to another column of an existing row has to add it here, or a difference
            // there goes unnoticed.
            for (const int column : {10, 11, 20}) {
                if (!k.columns.contains(column) &&
                    k.row.GetCampo(column) != after.At(i).GetCampo(column))
                    return false;
            }
            // A change of one column does not cover the row number, so a row replaced whole must
            // not be told as a write to a single column.
            if (k.row.GetNumero() != after.At(i).GetNumero())
                return false;
        }
        return true;
    }
};

int main(int argc, char **argv)
{
    // Created before any test runs and alive until they have all finished, as Qt expects of the
    // application object.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The classes run are those named here. A new test class has to be added to this list, or it
    // compiles and its tests are never run.
    return kivtest::RunTestClasses<TestTipoRiga, TestListaRighe, TestSystemKeys, TestHashChain,
                                   TestLines, TestListaContCampo, TestReleasedRows, TestStamp>(
        argc, argv);
}

#include "tst_listarighe.moc"
