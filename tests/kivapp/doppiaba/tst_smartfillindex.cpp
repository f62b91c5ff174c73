// The completion lists of a column's own texts (the transaction descriptions and the other
// text columns) are read from the column's kept texts; after every kind of change of the
// rows they must be exactly the lists a scan of every row builds from scratch: seeded runs
// of edits, inserted, removed, appended, replaced, sorted and written-in-place rows, each
// step checked over typed texts, edited rows and list limits; and with the previous year's
// descriptions as the list's second part.
#include "columnids.h"
#include "readerfixture.h"

#include "columntextindex.h"

#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivpairmodel.h"
#include "smartfillinfo.h"
#include "strucampichiavisort.h"
#include "tiporiga.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

using namespace kiv::col;
using namespace readertest;

namespace {

QStringList Keys(const KivPairModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.kivGetKey(i) + QLatin1Char('|') + model.kivGetValue(i);
    return out;
}

// Texts that repeat, differ only in case or blanks, hold a letter beyond ASCII, or are empty.
const QStringList &Vocabulary()
{
    static const QStringList words = {
        QStringLiteral("Rent"),     QStringLiteral("rent"),   QStringLiteral("RENT"),
        QStringLiteral("Repair"),   QStringLiteral("Bank fee"), QStringLiteral("Rebate"),
        QStringLiteral("Zebra"),    QStringLiteral("\u00dcber"), QStringLiteral("\u00fcber"),
        QStringLiteral("a"),        QStringLiteral("ab"),     QStringLiteral("abc"),
        QStringLiteral(" lead"),    QStringLiteral("trail "), QString(),
        QStringLiteral("Rent")};
    return words;
}

// The lists as the scan of every row makes them, with the settings the accounting gives a
// description list and a list of another text column.
QStringList ScannedDescriptions(const ListaRighe &rows, const QString &typed, int skipRow,
                                int limit, const ListaRighe *previousYear = nullptr)
{
    SmartFillInfo info(&rows, typed.toUpper(), Transactions::Description,
                       Transactions::Description);
    info.sort = false;
    info.reverse = true;
    info.skipRow = skipRow;
    info.limit = limit;
    KivPairModel model;
    RiempiSmartFill(info, &model);
    if (previousYear) {
        info.rows = previousYear;
        info.skipRow = -1;
        RiempiSmartFill(info, &model);
    }
    model.kivSetKeyOnly(true);
    return Keys(model);
}

QStringList ScannedColumn(const ListaRighe &rows, int column, const QString &typed, int skipRow)
{
    SmartFillInfo info(&rows, typed.toUpper(), column, column);
    info.skipRow = skipRow;
    KivPairModel model;
    RiempiSmartFill(info, &model);
    model.kivSetKeyOnly(true);
    return Keys(model);
}

TipoRiga RandomRow(std::mt19937 &random)
{
    const QStringList &words = Vocabulary();
    std::uniform_int_distribution<int> word(0, words.size() - 1);
    TipoRiga row;
    row.SetCampo(Transactions::Description, words.at(word(random)));
    row.SetCampo(Transactions::Notes, words.at(word(random)));
    return row;
}

} // namespace

class TestSmartFillIndex : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup()
    {
        ToolMgr::GetImpostazioni()->LimitSmartFill = 0;
        m_globals.reset();
    }

    void startsWithIgnoringCase_data();
    void startsWithIgnoringCase();
    void keptTextsFromTheLastRowUp();
    void listsEqualTheScanAfterEveryChange_data();
    void listsEqualTheScanAfterEveryChange();
    void previousYearFollowsTheKeptTexts();
    void keysTypedOneByOneEqualTheScan_data();
    void keysTypedOneByOneEqualTheScan();

private:
    // The lists the accounting gives for the typed texts, edited rows and limits, each
    // compared with the scan; false (with the failure recorded) at the first difference.
    bool CompareAll(ContDoppia *logic, std::mt19937 &random, const QString &where);

    std::unique_ptr<Globals> m_globals;
};

// The quick comparison answers as the framework's, letter case and beyond ASCII included.
void TestSmartFillIndex::startsWithIgnoringCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("expected");
    QTest::newRow("same case") << "Rent" << "Re" << true;
    QTest::newRow("other case") << "Rent" << "rE" << true;
    QTest::newRow("upper-cased filter") << "bank fee" << "BANK F" << true;
    QTest::newRow("differs") << "Rent" << "Ra" << false;
    QTest::newRow("empty prefix") << "Rent" << "" << true;
    QTest::newRow("longer prefix") << "Re" << "Rent" << false;
    QTest::newRow("whole text") << "rent" << "RENT" << true;
    QTest::newRow("@ is not `") << "@a" << "`A" << false;
    QTest::newRow("[ is not {") << "[x" << "{X" << false;
    QTest::newRow("umlaut") << QStringLiteral("\u00fcber") << QStringLiteral("\u00dcB") << true;
    QTest::newRow("umlaut differs") << QStringLiteral("\u00fcber") << QStringLiteral("UB") << false;
    // The Kelvin sign folds to k, the long s to s: only the framework knows.
    QTest::newRow("Kelvin sign") << QStringLiteral("\u212Aey") << "KE" << true;
    QTest::newRow("long s") << QStringLiteral("\u017Fun") << "SU" << true;
    QTest::newRow("after plain letters") << QStringLiteral("ab\u00c9c") << QStringLiteral("AB\u00e9") << true;
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001D400x") << QStringLiteral("\U0001D400X")
                                    << true;
}

void TestSmartFillIndex::startsWithIgnoringCase()
{
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    QFETCH(bool, expected);
    QCOMPARE(text.startsWith(prefix, Qt::CaseInsensitive), expected);
    QCOMPARE(kiv::StartsWithIgnoringCase(text, prefix), expected);
}

// The kept texts of a column, walked as a scan from the last row meets them; a row left out
// moves its text to the row before that holds it.
void TestSmartFillIndex::keptTextsFromTheLastRowUp()
{
    ListaRighe rows;
    for (const char *text : {"A", "B", "A", "", "C", "B"}) {
        TipoRiga row;
        row.SetCampo(Transactions::Description, QString::fromLatin1(text));
        rows.AppendRiga(row, true);
    }
    kiv::ColumnTextIndex index(Transactions::Description);
    QVERIFY(index.Update(rows));
    QVERIFY(!index.Update(rows));
    QCOMPARE(index.DistinctCount(), 3);
    const auto walk = [&index](int skip) {
        QStringList texts;
        index.ForEachFromLast(skip, [&texts](const QString &text) {
            texts << text;
            return true;
        });
        return texts;
    };
    // Rows 5 B, 4 C, 2 A (the last A), then nothing new.
    QCOMPARE(walk(-1), (QStringList{"B", "C", "A"}));
    // Without row 5 the B of row 1 comes after C and A.
    QCOMPARE(walk(5), (QStringList{"C", "A", "B"}));
    QVERIFY(!index.SkipChangesNothing(5));
    // Row 4 holds the only C.
    QCOMPARE(walk(4), (QStringList{"B", "A"}));
    // Row 0 holds an A that row 2 repeats; row 3 holds nothing: no change either way.
    QCOMPARE(walk(0), walk(-1));
    QVERIFY(index.SkipChangesNothing(0));
    QVERIFY(index.SkipChangesNothing(3));
    QVERIFY(index.SkipChangesNothing(6));
    // A walk ends when the visitor says so.
    QStringList first;
    index.ForEachFromLast(-1, [&first](const QString &text) {
        first << text;
        return false;
    });
    QCOMPARE(first, QStringList{"B"});
}

bool TestSmartFillIndex::CompareAll(ContDoppia *logic, std::mt19937 &random,
                                    const QString &where)
{
    static const QStringList typed = {QString(),          QStringLiteral("r"),
                                      QStringLiteral("re"), QStringLiteral("RE"),
                                      QStringLiteral("e"),  QStringLiteral("en"),
                                      QStringLiteral("b"),  QStringLiteral("\u00fc"),
                                      QStringLiteral("zz"), QStringLiteral(" "),
                                      QStringLiteral("a")};
    KDTabDati *moves = logic->GetTabMovimenti();
    const ListaRighe &rows = moves->GetRighe();
    const int count = rows.GetCount();
    std::uniform_int_distribution<int> anyRow(0, qMax(0, count - 1));
    // The new row below the table, a row of the table, and none (a budget row).
    const int edited[] = {count, count > 0 ? anyRow(random) : -1, -1};
    for (const int limit : {0, 1, 3}) {
        ToolMgr::GetImpostazioni()->LimitSmartFill = limit;
        for (const QString &text : typed) {
            for (const int row : edited) {
                KivPairModel model;
                const int table = row < 0 ? int(kiv::tab::Budget) : int(kiv::tab::Transactions);
                logic->HandleCellHook(table, row, Transactions::Description, text, text.size(),
                                      true, &model);
                const QStringList expected = ScannedDescriptions(rows, text, row, limit);
                if (Keys(model) != expected) {
                    QTest::qCompare(Keys(model), expected, "descriptions", "scan",
                                    qPrintable(where + QStringLiteral(" typed '%1' row %2 limit %3")
                                                           .arg(text)
                                                           .arg(row)
                                                           .arg(limit)),
                                    __LINE__);
                    return false;
                }
                if (limit != 0 || row < 0)
                    continue;
                KivPairModel notes;
                logic->HandleCellHook(kiv::tab::Transactions, row, Transactions::Notes, text,
                                      text.size(), true, &notes);
                const QStringList expectedNotes =
                    ScannedColumn(rows, Transactions::Notes, text, row);
                if (Keys(notes) != expectedNotes) {
                    QTest::qCompare(Keys(notes), expectedNotes, "notes", "scan",
                                    qPrintable(where + QStringLiteral(" typed '%1' row %2")
                                                           .arg(text)
                                                           .arg(row)),
                                    __LINE__);
                    return false;
                }
            }
        }
    }
    return true;
}

void TestSmartFillIndex::listsEqualTheScanAfterEveryChange_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("steps");
    QTest::newRow("seed 1, 12 rows") << 1u << 12 << 60;
    QTest::newRow("seed 7, empty table") << 7u << 0 << 60;
    QTest::newRow("seed 20261213, 40 rows") << 20261213u << 40 << 80;
    // More rows change at once than are taken in one by one: the texts are read again.
    QTest::newRow("seed 99, 5000 rows") << 99u << 5000 << 12;
}

void TestSmartFillIndex::listsEqualTheScanAfterEveryChange()
{
    QFETCH(unsigned, seed);
    QFETCH(int, rows);
    QFETCH(int, steps);
    Book book(100);
    QVERIFY(book.logic);
    std::mt19937 random(seed);
    QVector<TipoRiga> start;
    for (int i = 0; i < rows; ++i)
        start.append(RandomRow(random));
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, start);
    if (!CompareAll(book.logic, random, QStringLiteral("seed %1 start").arg(seed)))
        return;

    const QStringList &words = Vocabulary();
    std::uniform_int_distribution<int> word(0, words.size() - 1);
    std::uniform_int_distribution<int> kind(0, 8);
    for (int step = 0; step < steps; ++step) {
        const int count = moves->GetRowCount();
        std::uniform_int_distribution<int> anyRow(0, qMax(0, count - 1));
        const int what = kind(random);
        QString done;
        if (what <= 2 && count > 0) {
            // A cell typed (the most frequent change), the description or the notes.
            const int row = anyRow(random);
            QString text = words.at(word(random));
            const int column = what == 2 ? Transactions::Notes : Transactions::Description;
            moves->SetCampo(row, column, text);
            done = QStringLiteral("cell %1/%2 = '%3'").arg(row).arg(column).arg(text);
        } else if (what == 3) {
            const int row = count > 0 ? anyRow(random) : 0;
            moves->InsertRighe(row, RandomRow(random), true);
            done = QStringLiteral("row inserted at %1").arg(row);
        } else if (what == 4 && count > 0) {
            const int row = anyRow(random);
            const int removed = 1 + int(random() % 3);
            moves->RemoveRighe(row, removed);
            done = QStringLiteral("%1 rows removed at %2").arg(removed).arg(row);
        } else if (what == 5) {
            // A row typed at the end of the table.
            QString text = words.at(word(random));
            moves->AppendEmptyRow();
            moves->SetCampo(moves->GetRowCount() - 1, Transactions::Description, text);
            done = QStringLiteral("row appended '%1'").arg(text);
        } else if (what == 6) {
            // The whole rows replaced (a paste, an import, a file read): some kept, some
            // changed, a few more or fewer.
            ListaRighe list = moves->GetRighe();
            for (int i = 0; i < list.GetCount(); ++i) {
                if (random() % 3 == 0)
                    list.SetRiga(i, RandomRow(random));
            }
            for (int more = int(random() % 3); more > 0; --more)
                list.AppendRiga(RandomRow(random), true);
            if (list.GetCount() > 0 && random() % 2)
                list.RemoveAt(int(random() % unsigned(list.GetCount())));
            moves->SetRighe(list);
            done = QStringLiteral("rows replaced");
        } else if (what == 7) {
            StruCampiChiaviSort keys;
            keys.SetChiave(0, random() % 2 ? Transactions::Description : Transactions::Notes,
                           random() % 2 == 0);
            moves->Sort(keys);
            done = QStringLiteral("sorted");
        } else if (count > 0) {
            // Written in place, as the recheck writes its calculated cells: no notice at all.
            const int row = anyRow(random);
            moves->RigheInPlace().SetCampo(row, Transactions::Description,
                                           words.at(word(random)));
            done = QStringLiteral("written in place at %1").arg(row);
        }
        if (!CompareAll(book.logic, random,
                        QStringLiteral("seed %1 step %2 (%3)").arg(seed).arg(step).arg(done)))
            return;
    }
}

// The previous year's descriptions follow this year's kept texts as the second part of the
// same list: a text of both years is proposed once, at this year's place.
void TestSmartFillIndex::previousYearFollowsTheKeptTexts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        Book previous(100);
        QVERIFY(previous.logic);
        Book::SetRows(previous.logic->GetTabMovimenti(),
                      {Row({{Transactions::Description, "Insurance 2023"}}),
                       Row({{Transactions::Description, "Rent"}}),
                       Row({{Transactions::Description, "Repairs 2023"}}),
                       Row({{Transactions::Description, "rebate"}})});
        QVERIFY(FileCartella::SaveAs(*previous.document, dir.filePath(QStringLiteral("2023.ac2")),
                                     false, false));
    }
    Book current(100);
    QVERIFY(current.logic);
    QVERIFY(current.document->SetDefaultDirectory(dir.path()));
    Book::SetRows(current.logic->GetTabMovimenti(),
                  {Row({{Transactions::Description, "Rent"}}),
                   Row({{Transactions::Description, "Repair"}}),
                   Row({{Transactions::Description, "Bank fee"}})});
    ContaDatiBase &data = current.logic->DatiBaseConta();
    data.NomeFileAnnoPrecedente = QStringLiteral("2023.ac2");
    data.RiprendiDesMovAnnoPrec = true;
    const ListaRighe &rows = current.logic->GetTabMovimenti()->GetRighe();
    const auto list = [&](const QString &typed, int row) {
        KivPairModel model;
        current.logic->HandleCellHook(kiv::tab::Transactions, row, Transactions::Description,
                                      typed, typed.size(), true, &model);
        return Keys(model);
    };
    // By hand: this year from the last row up (Repair, Rent), then the previous year's from
    // its last row up, Rent already proposed (rebate, Repairs 2023).
    QCOMPARE(list(QStringLiteral("re"), 3),
             (QStringList{"Repair|Repair", "Rent|Rent", "rebate|rebate",
                          "Repairs 2023|Repairs 2023"}));
    QCOMPARE(current.logic->GetRigheAnnoPrecedente().GetCount(), 4);
    const ListaRighe &previousRows = current.logic->GetRigheAnnoPrecedente();
    for (const int limit : {0, 1, 2, 5}) {
        ToolMgr::GetImpostazioni()->LimitSmartFill = limit;
        for (const QString &typed : {QString(), QStringLiteral("r"), QStringLiteral("ee"),
                                     QStringLiteral("2023"), QStringLiteral("x")}) {
            for (const int row : {3, 0, 1}) {
                QCOMPARE(list(typed, row),
                         ScannedDescriptions(rows, typed, row, limit, &previousRows));
            }
        }
    }
    // This year's texts changed after the first list: the second part follows them.
    QString text = QStringLiteral("Insurance 2023");
    QVERIFY(current.logic->GetTabMovimenti()->SetCampo(2, Transactions::Description, text));
    ToolMgr::GetImpostazioni()->LimitSmartFill = 0;
    QCOMPARE(list(QStringLiteral("in"), 3),
             ScannedDescriptions(rows, QStringLiteral("in"), 3, 0, &previousRows));
    QCOMPARE(list(QStringLiteral("in"), 3), (QStringList{"Insurance 2023|Insurance 2023"}));
}

// A text typed key by key into an open cell asks for one list per key, each from the list
// of the key before: every one must still be the list a scan of every row gives, also where
// the longer text no longer begins any text (the texts that contain it follow), where a key
// is taken back or the typing starts over, and after the rows changed between two keys.
void TestSmartFillIndex::keysTypedOneByOneEqualTheScan_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("limit");
    // "re" begins "Repair", "Rebate", "Rent" ...; "ren" only the rents; "rent " none, so
    // the texts holding "RENT" (trimmed) follow; "e" after it starts over.
    const QStringList rent = {QString(), "r", "re", "ren", "rent", "rent ", "rent x", "e", "en"};
    QTest::newRow("rent, no limit") << rent << 0;
    QTest::newRow("rent, limit 2") << rent << 2;
    // Taken back: "ab" after "abc" is shorter, then "b" begins neither.
    QTest::newRow("taken back") << QStringList{"a", "ab", "abc", "ab", "a", "b", "ba"} << 0;
    // A letter beyond ASCII after a plain one, and the same in the other case.
    QTest::newRow("beyond ascii")
        << QStringList{QString(), "\u00fc", "\u00dcb", "\u00fcbe", "u", "ub"} << 0;
    QTest::newRow("blanks") << QStringList{" ", " l", " le", "t", "tr", "trail "} << 0;
}

void TestSmartFillIndex::keysTypedOneByOneEqualTheScan()
{
    QFETCH(QStringList, typed);
    QFETCH(int, limit);
    Book book(100);
    QVERIFY(book.logic);
    std::mt19937 random(4711);
    QVector<TipoRiga> start;
    for (int i = 0; i < 60; ++i)
        start.append(RandomRow(random));
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, start);
    ToolMgr::GetImpostazioni()->LimitSmartFill = limit;
    const QStringList &words = Vocabulary();
    std::uniform_int_distribution<int> word(0, words.size() - 1);
    // Twice: as typed into the rows as they are, then with a row edited between the keys.
    for (const bool editBetween : {false, true}) {
        // The new row below the table, a row of the table, and none (a budget row).
        for (const int row : {moves->GetRowCount(), 17, -1}) {
            const int table = row < 0 ? int(kiv::tab::Budget) : int(kiv::tab::Transactions);
            for (int k = 0; k < typed.size(); ++k) {
                const QString &text = typed.at(k);
                if (editBetween && k == typed.size() / 2) {
                    QString edited = words.at(word(random));
                    moves->SetCampo(int(random() % 60), Transactions::Description, edited);
                }
                KivPairModel model;
                book.logic->HandleCellHook(table, row, Transactions::Description, text,
                                           text.size(), true, &model);
                QCOMPARE(Keys(model), ScannedDescriptions(moves->GetRighe(), text, row, limit));
                if (row < 0 || limit != 0)
                    continue;
                KivPairModel notes;
                book.logic->HandleCellHook(kiv::tab::Transactions, row, Transactions::Notes,
                                           text, text.size(), true, &notes);
                QCOMPARE(Keys(notes),
                         ScannedColumn(moves->GetRighe(), Transactions::Notes, text, row));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSmartFillIndex)

#include "tst_smartfillindex.moc"
