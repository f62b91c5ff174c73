// The column-value container: column range, typed access, amount updates, and the packed,
// delimited and byte forms read back and cut short.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contcampo.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <map>

namespace {

// Values go in through SetString in list order, so an empty text removes its column. The literals
// are read as UTF-8, which lets a test write "é" directly.
ContCampo Make(std::initializer_list<std::pair<int, const char *>> values)
{
    ContCampo map;
    for (const auto &value : values)
        map.SetString(value.first, QString::fromUtf8(value.second));
    return map;
}

// Takes ints so that bytes above 127, such as 0xE9, can be written without a cast. Appending one
// at a time also keeps a zero byte in the middle, where a C string would end.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

// Each slot builds its own containers and can run alone. The rule behind most of them is that an
// empty text and a missing value are the same thing, so storing an empty text or a zero amount
// takes the column away.
class TestContCampoValues : public QObject
{
    Q_OBJECT
private slots:
    void emptyTextRemovesTheValue()
    {
        ContCampo map = Make({{3, "abc"}, {5, "x"}});
        QCOMPARE(map.GetMaxColonna(), 5);
        // The highest column falls from 5 back to 3, and the container equals one in which column
        // 5 was not set at all.
        map.SetString(5, "");
        QCOMPARE(map.GetMaxColonna(), 3);
        QCOMPARE(map.count(), 1);
        QCOMPARE(map, Make({{3, "abc"}}));
        // 0 stands for "no column", which is unambiguous because valid columns start at 1.
        QCOMPARE(ContCampo().GetMaxColonna(), 0);
    }

    void columnRange_data()
    {
        // Valid columns run from 1 to 32700, and the rows stand on both sides of each limit. 32767
        // still fits a signed 16-bit number, yet it is refused.
        QTest::addColumn<int>("colonna");
        QTest::addColumn<bool>("stored");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("32700") << 32700 << true;
        QTest::newRow("32701") << 32701 << false;
        QTest::newRow("32767") << 32767 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void columnRange()
    {
        QFETCH(int, colonna);
        QFETCH(bool, stored);
        ContCampo map;
        map.SetString(colonna, "v");
        // The second write replaces "v" in the same column, so a valid column counts once and
        // reads "7".
        map.SetInt(colonna, 7);
        QCOMPARE(map.count(), stored ? 1 : 0);
        // The text is filled beforehand to show that GetString overwrites it with an empty one
        // when the column holds nothing. It returns true even then, and even for a column out of
        // range, so its result does not tell whether a value was found.
        QString text = "left over";
        QVERIFY(map.GetString(colonna, text));
        QCOMPARE(text, stored ? QString("7") : QString());
        QCOMPARE(map.GetInt(colonna), stored ? 7 : 0);
        // "7" becomes "w" in a valid column, which is a change; out of range nothing can change,
        // so the answer is false.
        QCOMPARE(map.SetStringIfChanged(colonna, "w"), stored);
        // The result tells whether the column is valid, not whether a value was copied: for 32700
        // the source holds nothing, and the call still returns true.
        QCOMPARE(map.CopiaColonna(colonna, Make({{1, "z"}})), stored);
    }

    void setInt()
    {
        ContCampo map;
        map.SetInt(2, -5);
        QCOMPARE(map[2], QString("-5"));
        // Zero is stored as no value, so the column disappears instead of reading "0".
        map.SetInt(2, 0);
        QCOMPARE(map.count(), 0);
    }

    void typedReaders()
    {
        // The readers take the number at the start of the text: "  12abc" gives 12. GetLong cuts
        // "-7.9" to -7 and does not round it to -8. Text without a number and columns without a
        // value both give 0.
        const ContCampo map = Make({{1, "  12abc"}, {2, "-7.9"}, {3, "2.5e1"}, {4, "x"}});
        QCOMPARE(map.GetInt(1), 12);
        QCOMPARE(map.GetLong(2), -7L);
        QCOMPARE(map.GetDouble(2), -7.9);
        QCOMPARE(map.GetDouble(3), 25.0);
        QCOMPARE(map.GetDouble(4), 0.0);
        QCOMPARE(map.GetDouble(9), 0.0);
        QCOMPARE(map.GetLong(9), 0L);
    }

    void setImporto_data()
    {
        // The operation is 0 to set, 1 to add, 2 to subtract and 3 to remove; another number, here
        // 9, rounds the value already held. The amount is passed as a variable, and amountAfter is
        // what it must hold after the call: operation 0 rewrites it, the others leave it alone.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("amountAfter");
        const int up = CArrotonda::ARROT_HALF_UP;
        const int even = CArrotonda::ARROT_HALF_EVEN;
        QTest::newRow("add: 10.00 + 2.5 = 12.50") << "10.00"
                                                  << "2.5" << 2 << up << 1 << "12.50"
                                                  << "2.5";
        QTest::newRow("subtract: 10 - 10 = 0 removes") << "10"
                                                       << "10" << 2 << up << 2 << ""
                                                       << "10";
        // The column starts empty and counts as 0, so the result is -1.005, and half-up takes it
        // away from zero to -1.01. The double nearest to 1.005 lies slightly below it, so rounding
        // that double naively would end at -1.00.
        QTest::newRow("subtract from nothing: -1.005 half-up") << ""
                                                               << "1.005" << 2 << up << 2 << "-1.01"
                                                               << "1.005";
        // 0.004 rounds to 0.00, and a zero result is kept as no value instead of the text "0.00".
        QTest::newRow("add rounding to zero removes: 0.004 at 2") << ""
                                                                  << "0.004" << 2 << up << 1 << ""
                                                                  << "0.004";
        // The 9 held before plays no part. The caller's text becomes "3.14" as well, so that it
        // shows what was stored.
        QTest::newRow("set rounds and gives the text back") << "9"
                                                            << "3.14159" << 2 << up << 0 << "3.14"
                                                            << "3.14";
        QTest::newRow("set zero removes and empties the amount") << "9"
                                                                 << "0.004" << 2 << up << 0 << ""
                                                                 << "";
        QTest::newRow("remove") << "9"
                                << "1" << 2 << up << 3 << ""
                                << "1";
        // 2.345 lies halfway between 2.34 and 2.35, and half-even picks 2.34 because its last
        // digit is even. The amount "1" is not used.
        QTest::newRow("other operation rounds the value held") << "2.345"
                                                               << "1" << 2 << even << 9 << "2.34"
                                                               << "1";
        // "0.00" is a non-empty text and counts as a value until the rounding finds that it is
        // zero.
        QTest::newRow("other operation on zero removes") << "0.00"
                                                         << "1" << 2 << even << 9 << ""
                                                         << "1";
    }
    void setImporto()
    {
        QFETCH(QString, held);
        QFETCH(QString, amount);
        QFETCH(int, decimals);
        QFETCH(int, method);
        QFETCH(int, operation);
        QFETCH(QString, result);
        QFETCH(QString, amountAfter);
        // Column 1 is a bystander: it must come through each operation unchanged.
        ContCampo map = Make({{1, "keep"}});
        // An empty held text leaves column 4 without a value, which is how the rows that start
        // from nothing are set up.
        map.SetString(4, held);
        map.SetImporto(4, amount, decimals, method, operation);
        QCOMPARE(map[4], result);
        QCOMPARE(amount, amountAfter);
        QCOMPARE(map[1], QString("keep"));
        // Column 1 counts in each row, and column 4 adds one when its result is not empty.
        QCOMPARE(map.count(), result.isEmpty() ? 1 : 2);
    }

    void setImportoOutOfRangeChangesNothing()
    {
        ContCampo map = Make({{1, "5"}});
        QString amount = "3.14159";
        // Operation 0 would turn the amount into "3.14"; with an invalid column the caller's text
        // must stay as it was too, so the column has to be checked before the amount is written
        // back.
        map.SetImporto(32701, amount, 2, CArrotonda::ARROT_HALF_UP, 0);
        QCOMPARE(amount, QString("3.14159"));
        QCOMPARE(map, Make({{1, "5"}}));
    }

    void signAndColumnEdits()
    {
        // Column 2 starts with a doubled minus: inverting it must give "5", not "-5" or "---5".
        ContCampo map = Make({{1, "5"}, {2, "--5"}, {3, "c"}, {4, "d"}, {5, "e"}});
        map.InvertiSegno(1);
        map.InvertiSegno(2);
        // Column 9 holds nothing, and inverting it must not create a value, so the count stays at
        // 5.
        map.InvertiSegno(9);
        QCOMPARE(map[1], QString("-5"));
        QCOMPARE(map[2], QString("5"));
        QCOMPARE(map.count(), 5);

        // Both ends belong to the range: columns 2, 3 and 4 go, while 1 and 5 stay.
        map.CancellaColonne(2, 4);
        QCOMPARE(map, Make({{1, "-5"}, {5, "e"}}));
        map.Cancella(5);
        QCOMPARE(map, Make({{1, "-5"}}));

        const ContCampo other = Make({{2, "two"}});
        // True here means that the column is valid, whether the copy brings a value or takes one
        // away.
        QVERIFY(map.CopiaColonna(2, other));
        QVERIFY(map.CopiaColonna(1, other)); // other has none: the value goes
        QCOMPARE(map, Make({{2, "two"}}));
    }

    void spostaColonna()
    {
        ContCampo map = Make({{1, "a"}, {2, "b"}});
        map.SpostaColonna(1, 3);
        QCOMPARE(map, Make({{2, "b"}, {3, "a"}}));
        map.SpostaColonna(7, 2); // nothing in 7: 2 is left without value
        QCOMPARE(map, Make({{3, "a"}}));
        // Moving a column onto itself must not erase it, and a target out of range must leave the
        // source in place. A move that cleared the source first would lose the "a" in both calls.
        map.SpostaColonna(3, 3);
        map.SpostaColonna(3, 32701);
        QCOMPARE(map, Make({{3, "a"}}));
    }

    void setStringIfChanged()
    {
        ContCampo map = Make({{1, "a"}});
        // The result tells whether the content really changed. Writing the same text and emptying
        // a column that is already empty both answer false.
        QVERIFY(!map.SetStringIfChanged(1, "a"));
        QVERIFY(!map.SetStringIfChanged(2, ""));
        QVERIFY(map.SetStringIfChanged(1, "b"));
        // Emptying a column that holds something is a change, and it removes the column.
        QVERIFY(map.SetStringIfChanged(1, ""));
        QCOMPARE(map.count(), 0);
    }

    void lookups()
    {
        ContCampo map = Make({{4, "x"}, {9, "y"}, {300, "x"}, {12, "z"}});
        QList<int> seen;
        // The walk starts from 0 and ends when 0 comes back; neither can be confused with a held
        // column.
        for (int colonna = map.GetNextColonna(0); colonna != 0;
             colonna = map.GetNextColonna(colonna))
            seen.append(colonna);
        // Sorted first, so this slot checks which columns are visited and not their order. The
        // ascending order is checked by the comparisons with an ordered map.
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, QList<int>({4, 9, 12, 300}));
        // Column 5 holds nothing, so the answer is 0 and not 9: the walk goes on only from a held
        // column. A loop that removes the current column must fetch the next one before doing so.
        QCOMPARE(map.GetNextColonna(5), 0);
        QCOMPARE(ContCampo().GetNextColonna(0), 0);

        // Columns 4 and 300 both hold "x", and either is accepted here; the test against the
        // ordered map asks for the lowest.
        const int found = map.FindValue("x");
        QVERIFY2(found == 4 || found == 300, qPrintable(QString::number(found)));
        QCOMPARE(map.FindValue("q"), 0);
        // An empty text is not found anywhere, although many columns have no value.
        QCOMPARE(map.FindValue(""), 0);
        QVERIFY(map.HasAnyValue(1, 2, 12));
        QVERIFY(!map.HasAnyValue(1, 2, 3));
        QVERIFY(map.IsEqualValue(9, "y"));
        // A column without a value equals the empty text.
        QVERIFY(map.IsEqualValue(10, ""));
        // The comparison distinguishes upper and lower case.
        QVERIFY(!map.IsEqualValue(9, "Y"));
    }

    void equalityIgnoresTheOrdinal()
    {
        // The two are filled in opposite order and get different ordinals; neither may count in
        // the comparison.
        ContCampo a = Make({{1, "a"}, {2, "b"}});
        ContCampo b = Make({{2, "b"}, {1, "a"}});
        a.ordinale = 3;
        b.ordinale = 8;
        QVERIFY(a.IsEqual(b));
        QVERIFY(!a.IsEqual(Make({{1, "a"}})));
        QVERIFY(!a.IsEqual(Make({{1, "a"}, {2, "B"}})));
        QVERIFY(!a.IsEqual(Make({{1, "a"}, {3, "b"}})));
        // A copy takes the ordinal along, although equality does not look at it.
        const ContCampo copy = a;
        QCOMPARE(copy.ordinale, 3);
    }

    void debugForm()
    {
        ContCampo map = Make({{3, "abc"}, {1, "x"}});
        QString text;
        // The entries come out by rising column although 3 was set first. The closing space comes
        // from QDebug's automatic spacing and is part of the expected text.
        QDebug(&text) << map;
        QCOMPARE(text, QString("ContCampo(1: \"x\", 3: \"abc\") "));
    }
};

// Seeded random edits of a container against a plain ordered map of the same values: every
// reading, every walk and the packed form agree after each step, whatever the order of the
// writes, and a copy taken along the way keeps its own values.
class TestContCampoModel : public QObject
{
    Q_OBJECT
private slots:
    // Entries that repeat a column, written to a container of its own without room, to one
    // shared with a copy and to one with room: the later entry wins, as a later SetString
    // does, and the copy keeps its values.
    void setStringsWithARepeatedColumn_data()
    {
        // Storage 0 is a container of its own without spare room, 1 one that shares with a copy,
        // and 2 one with reserved room. Each is run with both orders of the repeated entry.
        QTest::addColumn<int>("storage");
        QTest::addColumn<bool>("removedThenWritten");
        for (int storage = 0; storage < 3; ++storage) {
            const QByteArray name = storage == 0   ? "own, no room"
                                    : storage == 1 ? "shared"
                                                   : "own, room";
            const QByteArray first = name + ", removed then written";
            const QByteArray second = name + ", written then removed";
            QTest::newRow(first.constData()) << storage << true;
            QTest::newRow(second.constData()) << storage << false;
        }
    }
    void setStringsWithARepeatedColumn()
    {
        QFETCH(int, storage);
        QFETCH(bool, removedThenWritten);
        const QString b = QStringLiteral("b"), w = QStringLiteral("w"), x = QStringLiteral("x"),
                      y = QStringLiteral("y"), z = QStringLiteral("z");
        // Columns do not fall from one cell to the next, and repeats stand side by side.
        QVector<ContCampoVoce> cells;
        // On 1 "a", 5 "e", 9 "i": 1 a, 2 b, 5 w, 7 z, 9 i, or else 1 a, 2 b, 9 i.
        std::map<int, QString> expected{
            {1, QStringLiteral("a")}, {2, b}, {9, QStringLiteral("i")}};
        if (removedThenWritten) {
            // Column 5 is emptied and then written, so it ends as "w" in place of the old "e";
            // column 7 is written twice and keeps the second text, "z".
            cells = {{2, b}, {5, QString()}, {5, w}, {7, y}, {7, z}};
            expected[5] = w;
            expected[7] = z;
        } else {
            // In the opposite order column 5 loses its "e", and column 7 gets "y" and loses it
            // within the same call, so neither is left at the end.
            cells = {{2, b}, {5, x}, {5, QString()}, {7, y}, {7, QString()}};
        }
        ContCampo plain;
        plain.SetString(1, QStringLiteral("a"));
        plain.SetString(5, QStringLiteral("e"));
        plain.SetString(9, QStringLiteral("i"));
        // Read from its packed form, the container has exactly the room of its entries.
        int count = 0;
        const QVector<quint16> units = plain.ToPackedArray(count);
        ContCampo map;
        QVERIFY(map.FromPackedArray(units.constData(), count));
        ContCampo copy;
        if (storage == 1)
            copy = map;
        // Three entries are held and at most five result, so 20 leaves ample room.
        if (storage == 2)
            map.Reserve(20);
        QVERIFY(map.SetStrings(cells.constData(), cells.size()));
        QCOMPARE(map.count(), int(expected.size()));
        for (const auto &entry : expected)
            QCOMPARE(map.Valore(entry.first), entry.second);
        // The loop above checks the columns that must be there; this one also looks at column 7
        // when it must not be.
        QCOMPARE(map.Valore(7).isEmpty(), !removedThenWritten);
        // plain was not touched after the packing, so it still shows what the copy must hold.
        if (storage == 1)
            QCOMPARE(copy, plain);
    }
    void randomEditsMatchAnOrderedMap()
    {
        // The fixed seed repeats the same sequence of edits in each run, so a failure can be
        // reproduced.
        QRandomGenerator random(20261214);
        ContCampo map;
        std::map<int, QString> model;
        ContCampo snapshot;
        std::map<int, QString> snapshotModel;
        // A few columns close together (rows) and some far apart (settings), out of range too.
        const auto column = [&random]() {
            // One draw in ten lies from -2 to 2 and one from 32698 to 32702, across the two limits
            // of the valid range. Six in ten fall from 1000 to 1029, where edits often hit a
            // column already held, and two go anywhere from 1 to 32700.
            const int kind = random.bounded(10);
            if (kind == 0)
                return random.bounded(-2, 3);
            if (kind == 1)
                return random.bounded(32698, 32703);
            return kind < 8 ? random.bounded(1000, 1030) : random.bounded(1, 32701);
        };
        const auto text = [&random]() {
            // One text in four is empty, and the others are one to three times the same letter out
            // of a, b and c. With nine different texts, equal values in several columns and writes
            // that change nothing come up often.
            const int n = random.bounded(4);
            return n == 0 ? QString() : QString(n, QChar('a' + random.bounded(3)));
        };
        for (int step = 0; step < 4000; ++step) {
            const int c = column();
            // The model follows the container's range: a write outside 1 to 32700 must leave both
            // as they were.
            const bool valid = c >= 1 && c <= 32700;
            switch (random.bounded(8)) {
            case 0:
            case 1: {
                const QString value = text();
                map.SetString(c, value);
                if (valid && value.isEmpty())
                    model.erase(c);
                else if (valid)
                    model[c] = value;
                break;
            }
            case 2:
                map.Cancella(c);
                // No range check is needed, because the model does not hold an invalid column and
                // erase then finds nothing.
                model.erase(c);
                break;
            case 3: {
                const int last = c + random.bounded(5);
                map.CancellaColonne(c, last);
                // The bounds take in both ends: from 1000 to 1003 four columns go. A range
                // starting at -2 can still reach columns 1 and 2, so an invalid start does not
                // cancel the whole call.
                model.erase(model.lower_bound(c), model.upper_bound(last));
                break;
            }
            case 4: {
                const int to = column();
                const bool both = valid && to >= 1 && to <= 32700 && c != to && !model.empty();
                map.SpostaColonna(c, to);
                if (both) {
                    const auto found = model.find(c);
                    // The text is copied before the erase, which makes the iterator invalid.
                    const QString value = found == model.end() ? QString() : found->second;
                    model.erase(c);
                    // Moving from a column without a value empties the target.
                    if (value.isEmpty())
                        model.erase(to);
                    else
                        model[to] = value;
                }
                break;
            }
            case 5: {
                // Several cells in one pass, by rising column, some emptied, some out of range:
                // the same as one SetString after the other.
                QVector<ContCampoVoce> cells;
                // Up to five cells with gaps of one to three columns. Starting near 32700, the
                // last ones run past the limit and must be ignored.
                int next = c;
                for (int n = random.bounded(6); n > 0; --n) {
                    cells.append(ContCampoVoce{next, text()});
                    next += 1 + random.bounded(3);
                }
                bool changes = false;
                for (const ContCampoVoce &cell : cells) {
                    if (cell.colonna < 1 || cell.colonna > 32700)
                        continue;
                    const auto found = model.find(cell.colonna);
                    const QString held = found == model.end() ? QString() : found->second;
                    // Each cell is compared with the model before it is written there. The columns
                    // rise strictly, so one cell cannot alter what another is compared with.
                    changes = changes || held != cell.valore;
                    if (cell.valore.isEmpty())
                        model.erase(cell.colonna);
                    else
                        model[cell.colonna] = cell.valore;
                }
                // WouldChange has to be asked first: after SetStrings the cells are already in
                // place and the answer would be false.
                QCOMPARE(map.WouldChange(cells.constData(), cells.size()), changes);
                QCOMPARE(map.SetStrings(cells.constData(), cells.size()), changes);
                break;
            }
            case 6:
                // Room only: no value changes.
                map.Reserve(map.count() + random.bounded(4));
                break;
            default:
                // Each snapshot replaces the previous one, so the check after the loop covers the
                // last one taken.
                snapshot = map;
                snapshotModel = model;
                break;
            }
            const int other = column();
            // The 0 in the middle cannot hold a value, so the answer depends on the other two
            // columns alone.
            QCOMPARE(map.HasAnyValue(c, 0, other),
                     (valid && model.count(c) > 0) ||
                         (other >= 1 && other <= 32700 && model.count(other) > 0));
            // lower_bound gives the first held column from c on; the range holds a value exactly
            // when that column is not beyond c + 3.
            const auto inRange = model.lower_bound(c);
            QCOMPARE(map.HasValueBetween(c, c + 3), inRange != model.end() && inRange->first <= c + 3);
            QCOMPARE(map.count(), int(model.size()));
            QCOMPARE(map.GetMaxColonna(), model.empty() ? 0 : model.rbegin()->first);
            QVector<int> walk;
            for (int k = map.GetNextColonna(0); k != 0; k = map.GetNextColonna(k))
                walk.append(k);
            QVector<int> expected;
            for (const auto &entry : model)
                expected.append(entry.first);
            // The walk is compared without sorting, so the columns must come in ascending order.
            QCOMPARE(walk, expected);
            // The count is tested before model[c] is read, because operator[] would add an empty
            // entry to the model.
            QCOMPARE(map[c], valid && model.count(c) ? model[c] : QString());
            QCOMPARE(map.Valore(c), map[c]);
            const QString probe = text();
            // 0 remains when the probe is empty or not held. The map is read by rising column, so
            // the first match is the lowest.
            int lowest = 0;
            for (const auto &entry : model) {
                if (!probe.isEmpty() && entry.second == probe) {
                    lowest = entry.first;
                    break;
                }
            }
            QCOMPARE(map.FindValue(probe), lowest);
        }
        // The copy kept what it held when it was taken.
        QCOMPARE(snapshot.count(), int(snapshotModel.size()));
        for (const auto &entry : snapshotModel)
            QCOMPARE(snapshot[entry.first], entry.second);
        // Packed and read back into an empty container: the same values.
        int count = 0;
        const QVector<quint16> units = map.ToPackedArray(count);
        ContCampo back;
        QVERIFY(back.FromPackedArray(units.constData(), count));
        QCOMPARE(back, map);
    }
};

// A container merged from a row and columns above all of the row's keeps the row's entries
// shared underneath its own. Seeded: whatever the merge and the edits after it, every reading
// and walk agrees with an ordered map, the merged container equals the same values built one
// by one, and the row it came from never changes.
class TestContCampoMerged : public QObject
{
    Q_OBJECT
private slots:
    void mergedRowsMatchAnOrderedMap()
    {
        QRandomGenerator random(20261215);
        const auto text = [&random]() {
            const int n = random.bounded(4);
            return n == 0 ? QString() : QString(n, QChar('a' + random.bounded(3)));
        };
        int layered = 0;
        for (int round = 0; round < 400; ++round) {
            ContCampo base;
            std::map<int, QString> model;
            for (int n = random.bounded(12); n > 0; --n) {
                // The base's columns stay from 1 to 59, and a later draw may replace or empty an
                // earlier one.
                const int c = random.bounded(1, 60);
                const QString value = text();
                base.SetString(c, value);
                if (value.isEmpty())
                    model.erase(c);
                else
                    model[c] = value;
            }
            base.ordinale = random.bounded(100);
            // Kept outside the container type, so the final check on the base does not rest on a
            // container copy alone.
            const std::map<int, QString> baseModel = model;
            const ContCampo baseBefore = base;
            // Mostly above the base's columns, sometimes reaching into them, now and then out
            // of range or emptied.
            QVector<ContCampoVoce> cells;
            // Three rounds in four start from 40 to 69, one from -1 to 39. With up to six cells
            // and steps of at most 4, the highest column reached is 69 + 5 * 4 = 89, which is why
            // Check reads up to 89.
            int next = random.bounded(4) == 0 ? random.bounded(-1, 40) : random.bounded(40, 70);
            for (int n = random.bounded(7); n > 0; --n) {
                cells.append(ContCampoVoce{next, text()});
                next += 1 + random.bounded(4);
            }
            // Added last, so the columns still rise.
            if (random.bounded(10) == 0)
                cells.append(ContCampoVoce{32705, QStringLiteral("x")});
            for (const ContCampoVoce &cell : cells) {
                if (cell.colonna < 1 || cell.colonna > 32700)
                    continue;
                if (cell.valore.isEmpty())
                    model.erase(cell.colonna);
                else
                    model[cell.colonna] = cell.valore;
            }
            ContCampo merged;
            // The old content must go: a "replaced" left in column 3 would show up against the
            // model.
            merged.SetString(3, QStringLiteral("replaced"));
            const int spare = random.bounded(3) == 0 ? 2 : 0;
            merged.SetMerged(base, cells.constData(), cells.size(), spare);
            layered += merged.IsComposto() ? 1 : 0;
            // The same entries handed over by reference make the same container.
            QVector<ContCampoRif> refs;
            // Each reference points at a text inside cells, so cells must not be changed or
            // destroyed until the last use of refs.
            for (const ContCampoVoce &cell : std::as_const(cells))
                refs.append(ContCampoRif{cell.colonna, &cell.valore});
            ContCampo byReference;
            byReference.SetString(3, QStringLiteral("replaced"));
            byReference.SetMerged(base, refs.constData(), refs.size(), spare);
            QCOMPARE(byReference, merged);
            // Equality compares values, so whether the container is layered is checked separately.
            QCOMPARE(byReference.IsComposto(), merged.IsComposto());
            QCOMPARE(byReference.ordinale, base.ordinale);
            QCOMPARE(merged.ordinale, base.ordinale);
            Check(merged, model);
            // Copied in one pass when every entry lies above the base and holds a text, else
            // merged: either way the container the merge makes.
            if (spare == 0) {
                // SetOver is called with no spare argument, so it is compared with a merge that
                // was given 0.
                ContCampo over;
                over.SetString(3, QStringLiteral("replaced"));
                over.SetOver(base, refs.constData(), refs.size());
                QCOMPARE(over, merged);
                QCOMPARE(over.IsComposto(), merged.IsComposto());
                QCOMPARE(over.ordinale, base.ordinale);
                Check(over, model);
            }
            ContCampo flat;
            for (const auto &entry : model)
                flat.SetString(entry.first, entry.second);
            QCOMPARE(merged, flat);
            // Compared from both sides, because the operands may be stored differently and the
            // answer must not depend on which one is on the left.
            QCOMPARE(flat, merged);
            // A merge from a merged container reads through both of its layers.
            ContCampo again;
            // The round may already have put values in 80 and 81: the first must be replaced and
            // the second removed.
            const ContCampoVoce more[2] = {{80, QStringLiteral("m")}, {81, QString()}};
            std::map<int, QString> againModel = model;
            againModel[80] = QStringLiteral("m");
            againModel.erase(81);
            again.SetMerged(merged, more, 2, 0);
            Check(again, againModel);
            // Over a container of two layers, and with every entry a text above it.
            const QString m = QStringLiteral("m"), n = QStringLiteral("n");
            // The entries point at the local texts m and n, which must outlive the calls that use
            // them.
            const ContCampoRif moreRefs[2] = {{80, &m}, {82, &n}};
            ContCampo againOver;
            againOver.SetOver(merged, moreRefs, 2);
            std::map<int, QString> overModel = model;
            overModel[80] = m;
            overModel[82] = n;
            Check(againOver, overModel);
            ContCampo againMerged;
            againMerged.SetMerged(merged, moreRefs, 2, 0);
            QCOMPARE(againOver, againMerged);
            QCOMPARE(againOver.ordinale, merged.ordinale);
            // Only a non-empty container that ends below 80 lies wholly under columns 80 and 82,
            // and then the result must be layered. A round whose cells reach 80 or more is left
            // out.
            if (flat.count() > 0 && flat.GetMaxColonna() < 80) {
                ContCampo flatOver;
                flatOver.SetOver(flat, moreRefs, 2);
                QVERIFY(flatOver.IsComposto());
                QCOMPARE(flatOver, againMerged);
            }

            for (int step = 0; step < 6; ++step) {
                // Columns go from 0 to 74, so 0 is the one invalid choice and the upper limit
                // needs no test.
                const int c = random.bounded(0, 75);
                const bool valid = c >= 1;
                switch (random.bounded(6)) {
                case 0: {
                    const QString value = text();
                    merged.SetString(c, value);
                    if (valid && value.isEmpty())
                        model.erase(c);
                    else if (valid)
                        model[c] = value;
                    break;
                }
                case 1:
                    merged.Cancella(c);
                    model.erase(c);
                    break;
                case 2: {
                    merged.CancellaColonne(c, c + 4);
                    model.erase(model.lower_bound(c), model.upper_bound(c + 4));
                    break;
                }
                case 3: {
                    // c + 1 is at least 1 and c + 3 at most 77, so both cells are valid and go
                    // into the model without a range check.
                    const ContCampoVoce two[2] = {{c + 1, text()}, {c + 3, text()}};
                    bool changes = false;
                    for (const ContCampoVoce &cell : two) {
                        const auto found = model.find(cell.colonna);
                        changes = changes ||
                                  (found == model.end() ? QString() : found->second) != cell.valore;
                        if (cell.valore.isEmpty())
                            model.erase(cell.colonna);
                        else
                            model[cell.colonna] = cell.valore;
                    }
                    QCOMPARE(merged.WouldChange(two, 2), changes);
                    QCOMPARE(merged.SetStrings(two, 2), changes);
                    break;
                }
                case 4: {
                    int count = 0;
                    // FromPackedArray adds to what is held, so the merged container gains or
                    // replaces one column and keeps the others.
                    const QVector<quint16> units = Make({{c + 1, "p"}}).ToPackedArray(count);
                    QVERIFY(merged.FromPackedArray(units.constData(), count));
                    model[c + 1] = QStringLiteral("p");
                    break;
                }
                default:
                    merged.Reserve(merged.count() + 3);
                    break;
                }
                // Checked after each edit, so a wrong step is noticed before later ones can hide
                // it.
                Check(merged, model);
            }
            // The row merged from kept its values and its storage.
            QCOMPARE(base, baseBefore);
            QCOMPARE(base.count(), int(baseModel.size()));
            // baseBefore is a container copy too; these comparisons against plain map values would
            // still show a change that reached both.
            for (const auto &entry : baseModel)
                QCOMPARE(base[entry.first], entry.second);
        }
        // The shared layer was taken often enough for the rounds to test it.
        QVERIFY2(layered > 100, qPrintable(QString::number(layered)));
    }

private:
    // Compares each kind of reading with the model. A failing QCOMPARE returns from this function
    // only, so the calling slot carries on with its next step while the test is already marked as
    // failed.
    static void Check(const ContCampo &map, const std::map<int, QString> &model)
    {
        QCOMPARE(map.count(), int(model.size()));
        QCOMPARE(map.GetMaxColonna(), model.empty() ? 0 : model.rbegin()->first);
        QVector<int> walk;
        for (int k = map.GetNextColonna(0); k != 0; k = map.GetNextColonna(k))
            walk.append(k);
        QVector<int> expected;
        QVector<int> iterated;
        // The range-based loop must visit the same columns in the same order as the GetNextColonna
        // walk.
        for (const ContCampoVoce &voce : map)
            iterated.append(voce.colonna);
        for (const auto &entry : model)
            expected.append(entry.first);
        QCOMPARE(walk, expected);
        QCOMPARE(iterated, expected);
        // Covers each column the rounds can fill, and 0, which must read as empty.
        for (int c = 0; c < 90; ++c) {
            const auto found = model.find(c);
            const QString value = found == model.end() ? QString() : found->second;
            QCOMPARE(map.Valore(c), value);
            QCOMPARE(map.HasAnyValue(c, 0, 0), !value.isEmpty());
            const auto inRange = model.lower_bound(c);
            QCOMPARE(map.HasValueBetween(c, c + 2),
                     inRange != model.end() && inRange->first <= c + 2);
            // Another column may hold the same text, so the one found may lie below c but not
            // above it.
            if (found != model.end())
                QCOMPARE(map.FindValue(value) <= c, true);
        }
        // 89 is the highest column in use: either it is the last one held or it holds nothing, and
        // both give 0.
        QCOMPARE(map.GetNextColonna(89), 0);
        // Packed and read back flat: the same values.
        int count = 0;
        const QVector<quint16> units = map.ToPackedArray(count);
        ContCampo back;
        QVERIFY(back.FromPackedArray(units.constData(), count));
        QCOMPARE(back, map);
        // Reading the packed form into an empty container gives a single layer, whatever the
        // source was.
        QCOMPARE(back.IsComposto(), false);
        QString line;
        QString backLine;
        map.ToDelimitedText(line, QLatin1Char(';'), true, 0);
        back.ToDelimitedText(backLine, QLatin1Char(';'), true, 0);
        // The text writer must also give the same line from two layers as from one.
        QCOMPARE(line, backLine);
    }
};

// Covers the packed form, in which each entry is its column, the low and high words of its text
// length, and then the text itself. Reading either applies whole entries or returns false and
// leaves the container alone.
class TestContCampoPacked : public QObject
{
    Q_OBJECT
private slots:
    void packedForm()
    {
        int count = -1;
        const QVector<quint16> units = Make({{7, "ab"}}).ToPackedArray(count);
        // Column 7 with "ab" takes 7, 2, 0, 'a', 'b': five units. The array ends with one more
        // zero, which the count leaves out.
        QCOMPARE(count, 5);
        QCOMPARE(units, QVector<quint16>({7, 2, 0, 'a', 'b', 0}));

        ContCampo map;
        // Without the last unit the length says 2 but one letter is left, so the entry is refused
        // and nothing is stored.
        QVERIFY(!map.FromPackedArray(units.constData(), 4));
        QCOMPARE(map.count(), 0);
        QVERIFY(map.FromPackedArray(units.constData(), 5));
        QCOMPARE(map, Make({{7, "ab"}}));

        const QVector<quint16> empty = ContCampo().ToPackedArray(count);
        QCOMPARE(count, 0);
        // An empty container still gives the closing zero, with a count of 0.
        QCOMPARE(empty, QVector<quint16>({0}));
        // A null pointer is accepted when the count is 0.
        QVERIFY(map.FromPackedArray(nullptr, 0));
    }

    // Entries go by ascending column whatever order they were set in, so the same values
    // always pack to the same units (a saved file does not change from one save to the next).
    void packedByAscendingColumn()
    {
        ContCampo map;
        for (const int colonna : {300, 8, 6, 1, 1010, 2, 40})
            map.SetString(colonna, QString(QChar('a' + colonna % 26)));
        int count = 0;
        const QVector<quint16> units = map.ToPackedArray(count);
        // Seven entries of 3 + 1 units: 28.
        QCOMPARE(count, 28);
        QVector<int> order;
        // Each entry here is three header units and one letter, so its column stands at each
        // fourth unit.
        for (int i = 0; i < count; i += 4)
            order.append(units.at(i));
        QCOMPARE(order, QVector<int>({1, 2, 6, 8, 40, 300, 1010}));
        // 300 % 26 = 14: 'o'; 1010 % 26 = 22: 'w'.
        QCOMPARE(units.at(23), quint16('o'));
        QCOMPARE(units.at(27), quint16('w'));
    }

    void lengthAbove16Bits()
    {
        // 70000 = 0x11170: low word 0x1170, high word 1.
        const QString value(70000, QLatin1Char('k'));
        ContCampo map;
        map.SetString(3, value);
        int count = 0;
        const QVector<quint16> units = map.ToPackedArray(count);
        // Three header units and 70000 text units.
        QCOMPARE(count, 70003);
        QCOMPARE(units.at(1), quint16(0x1170));
        QCOMPARE(units.at(2), quint16(1));
        ContCampo back;
        QVERIFY(back.FromPackedArray(units.constData(), count));
        QCOMPARE(back, map);
    }

    void addsAndRemovesWithoutClearing()
    {
        // Column 0 and 40000 are skipped; an empty value removes what column 2 held.
        const QVector<quint16> units = {0, 1, 0, 'q', 40000, 1, 0, 'r', 2, 0, 0, 5, 1, 0, 's'};
        ContCampo map = Make({{1, "kept"}, {2, "gone"}});
        QVERIFY(map.FromPackedArray(units.constData(), units.size()));
        QCOMPARE(map, Make({{1, "kept"}, {5, "s"}}));
    }

    // Every cut of a valid form is either a whole number of entries (read) or refused with
    // the container as it was.
    void cutAtEveryUnit()
    {
        const ContCampo source = Make({{1, "abc"}, {20, "é"}, {32700, "zz"}});
        int count = 0;
        const QVector<quint16> units = source.ToPackedArray(count);
        // Three headers of 3 units, then texts of 3, 1 and 2: 15 in all. "é" is a single UTF-16
        // unit.
        QCOMPARE(count, 3 * 3 + 3 + 1 + 2);
        const ContCampo before = Make({{9, "before"}});
        for (int cut = 1; cut < count; ++cut) {
            // Entry boundaries depend on the iteration order, so they are found by walking.
            bool boundary = false;
            // Each step adds the header and the text length, giving entry starts at 0, 6 and 10.
            // Of the cuts from 1 to 14, only 6 and 10 may be read. The high length word can be
            // left out because the texts are short.
            for (int at = 0; at <= cut; at += 3 + units.at(at + 1)) {
                if (at == cut) {
                    boundary = true;
                    break;
                }
            }
            ContCampo map = before;
            const bool read = map.FromPackedArray(units.constData(), cut);
            QVERIFY2(read == boundary, qPrintable(QStringLiteral("cut at %1").arg(cut)));
            if (!read)
                QVERIFY2(map == before, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        }
    }

    void randomUnitsNeverHalfApply()
    {
        const quint32 seed = 20261213;
        QRandomGenerator random(seed);
        for (int round = 0; round < 3000; ++round) {
            QVector<quint16> units(random.bounded(12));
            for (quint16 &unit : units)
                unit = quint16(random.bounded(round % 2 ? 8 : 65536));
            ContCampo map = Make({{1, "x"}});
            // A successful read may change the container, so the comparison applies to refused
            // ones. The message gives the seed and the round needed to repeat a failure.
            if (!map.FromPackedArray(units.constData(), units.size()))
                QVERIFY2(map == Make({{1, "x"}}),
                         qPrintable(QStringLiteral("seed %1 round %2").arg(seed).arg(round)));
        }
    }
};

// Covers the delimited text, in which a field's position is its column, and the byte form, in
// which each entry names its column.
class TestContCampoText : public QObject
{
    Q_OBJECT
private slots:
    void delimitedForm()
    {
        const ContCampo map = Make({{1, "a,b"}, {3, "c"}});
        QString text;
        map.ToDelimitedText(text, QLatin1Char(','), true, 0);
        // "a,b" is quoted because it contains the separator, and column 2, which has no value,
        // leaves an empty field so that "c" stays third.
        QCOMPARE(text, QString("\"a,b\",,c"));
        // FromDelimitedText clears the container first, unlike FromPackedArray: column 7 must be
        // gone.
        ContCampo back = Make({{7, "cleared first"}});
        back.FromDelimitedText(text, QLatin1Char(','), true);
        QCOMPARE(back, map);

        // The last argument is the least number of fields: with 4, column 2 is followed by two
        // empty fields. The earlier content of text is replaced, not extended.
        Make({{2, "b"}}).ToDelimitedText(text, QLatin1Char(','), true, 4);
        QCOMPARE(text, QString(",b,,"));
        ContCampo().ToDelimitedText(text, QLatin1Char(','), true, 0);
        QCOMPARE(text, QString());
    }

    void quoteIsEscaped()
    {
        QString text;
        Make({{1, "say \"hi\""}, {2, "x"}}).ToDelimitedText(text, QLatin1Char(','), true, 0);
        // A quote inside the value is enough to have the field quoted, and it is written with a
        // backslash, not doubled.
        QCOMPARE(text, QString("\"say \\\"hi\\\"\",x"));
    }

    // What the writer puts out with the quote flag, the reader gives back unchanged.
    void delimitedRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QChar>("separator");
        // Separators, quotes and backslashes stand alone, at either end and next to each other,
        // where an escape could be mistaken for a closing quote.
        const char *const values[] = {
            "plain",      "a,b", "\"",    "\"\"",      "a\"b,c",     "\"starts",
            "ends\"",     "\\",  "end\\", "x,\\",      "\\\"",       "a\\,b",
            "\\\\\"q,\\", ",",   ",,",    "tab\there", "semi;colon", "é,ü \"x\"",
        };
        for (const char *value : values) {
            for (const QChar separator : {QChar(','), QChar(';'), QChar('\t')})
                QTest::addRow("%s sep %d", value, separator.unicode())
                    << QString::fromUtf8(value) << separator;
        }
    }
    void delimitedRoundTrip()
    {
        QFETCH(QString, value);
        QFETCH(QChar, separator);
        // The value stands between "first" and the gap at column 3: if a quote or separator is
        // misread, "last" no longer lands in column 4.
        const ContCampo map = Make({{1, "first"}, {2, value.toUtf8().constData()}, {4, "last"}});
        QString text;
        map.ToDelimitedText(text, separator, true, 0);
        ContCampo back;
        back.FromDelimitedText(text, separator, true);
        QVERIFY2(back == map, qPrintable(text));
    }

    void withoutQuoteFlagNothingIsQuoted()
    {
        QString text;
        // Without the flag the comma in the value is not protected, so one column reads back as
        // two, and the quotes stay as ordinary characters.
        Make({{1, "a,\"b\""}}).ToDelimitedText(text, QLatin1Char(','), false, 0);
        QCOMPARE(text, QString("a,\"b\""));
        ContCampo back;
        back.FromDelimitedText(text, QLatin1Char(','), false);
        QCOMPARE(back, Make({{1, "a"}, {2, "\"b\""}}));
        // With the flag the quotes enclose "y,z" and are dropped, and the empty middle field
        // leaves column 2 without a value.
        back.FromDelimitedText("x,,\"y,z\"", QLatin1Char(','), true);
        QCOMPARE(back, Make({{1, "x"}, {3, "y,z"}}));
    }

    void byteForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ContCampo>("expected");
        // A byte 1 opens an entry and the next byte is the column code: up to 128 the column is
        // the code less 1, from 129 on it is the code plus 383. So 3 gives column 2 and 130 gives
        // 513.
        QTest::newRow("column 2 and 513")
            << Bytes({1, 3, 'x', 'y', 1, 130, 'z'}) << Make({{2, "xy"}, {513, "z"}});
        // "x" goes to column 2, and the empty entry at the end then removes it.
        QTest::newRow("empty last entry removes its column")
            << Bytes({1, 3, 'x', 1, 3}) << ContCampo();
        // Here the entry for column 2 is empty but another marker follows, so it is passed over.
        QTest::newRow("empty middle entry changes nothing")
            << Bytes({1, 3, 1, 4, 'y'}) << Make({{3, "y"}});
        QTest::newRow("bytes before the first marker dropped")
            << Bytes({'q', 1, 2, 'a'}) << Make({{1, "a"}});
        // A closing marker has no column code after it and must not disturb the entry before it.
        QTest::newRow("marker as last byte") << Bytes({1, 2, 'a', 1}) << Make({{1, "a"}});
        QTest::newRow("column codes 128 and 129")
            << Bytes({1, 128, 'a', 1, 129, 'b'}) << Make({{127, "a"}, {512, "b"}});
        // Code 0 would mean column -1; its text is dropped and reading goes on with the next
        // marker.
        QTest::newRow("column code 0 is out of range")
            << Bytes({1, 0, 'a', 1, 2, 'b'}) << Make({{1, "b"}});
        // Each byte is one character here, whereas Make reads the expected text as UTF-8.
        QTest::newRow("Latin-1 bytes") << Bytes({1, 2, 0xE9, 0xFC}) << Make({{1, "éü"}});
        QTest::newRow("nothing") << QByteArray() << ContCampo();
    }
    void byteForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ContCampo, expected);
        // Column 40 shows that this reader clears the container too, even when there are no bytes
        // to read.
        ContCampo map = Make({{40, "cleared first"}});
        map.FromByteArray(bytes);
        QCOMPARE(map, expected);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The classes to run are named here one by one: a new test class in this program must join the
    // list, or its slots do not run.
    return kivtest::RunTestClasses<TestContCampoValues, TestContCampoModel, TestContCampoMerged,
                                   TestContCampoPacked, TestContCampoText>(argc, argv);
}

#include "tst_contcampo.moc"
