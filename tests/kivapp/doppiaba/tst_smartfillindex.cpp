// The completion lists of a column's own texts (the transaction descriptions and the other
// text columns) are read from the column's kept texts; after every kind of change of the
// rows they must be exactly the lists a scan of every row builds from scratch: seeded runs
// of edits, inserted, removed, appended, replaced, sorted and written-in-place rows, each
// step checked over typed texts, edited rows and list limits; and with the previous year's
// descriptions as the list's second part.
#include "columnids.h"
#include "readerfixture.h"

#include "columntextindex.h"

#include "apptext.h"
#include "filecartella.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "operazioneundo.h"
#include "smartfillinfo.h"
#include "storiaundo.h"
#include "strucampichiavisort.h"
#include "tiporiga.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <random>

using namespace kiv::col;
using namespace readertest;

using RowsWrite = std::function<void(ListaRighe &)>;
Q_DECLARE_METATYPE(RowsWrite)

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
    void keptTextsReadOnlyTheRowsWritten_data();
    void keptTextsReadOnlyTheRowsWritten();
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

// Keeping in step costs what was written: after one cell, row, insertion or removal in a
// table of 1,000 rows the kept texts read that one row or none, not the 1,000; a write of
// another column reads nothing and changes nothing. Where the writes cannot be followed
// (rows sorted, a copy of older rows put back) every row is read again. Each time the
// walk equals that of texts read afresh from the rows.
void TestSmartFillIndex::keptTextsReadOnlyTheRowsWritten_data()
{
    QTest::addColumn<RowsWrite>("write");
    QTest::addColumn<int>("reads"); // -1: every row at least
    QTest::addColumn<bool>("changed");
    const auto text = [](const char *t) { return QString::fromLatin1(t); };
    QTest::newRow("a cell of the column")
        << RowsWrite([=](ListaRighe &l) { l.SetCampo(500, Transactions::Description, text("New")); })
        << 1 << true;
    QTest::newRow("the same text again") << RowsWrite([=](ListaRighe &l) {
        l.SetCampo(500, Transactions::Description, text("Other"));
        l.SetCampo(500, Transactions::Description, l.At(400).GetCampo(Transactions::Description));
    }) << 1 << true;
    QTest::newRow("a cell of another column")
        << RowsWrite([=](ListaRighe &l) { l.SetCampo(500, Transactions::Notes, text("m")); }) << 0
        << false;
    QTest::newRow("a whole row") << RowsWrite([=](ListaRighe &l) {
        TipoRiga row;
        row.SetCampo(Transactions::Description, text("Whole"));
        l.SetRiga(700, row);
    }) << 1 << true;
    QTest::newRow("a row inserted") << RowsWrite([=](ListaRighe &l) {
        TipoRiga row;
        row.SetCampo(Transactions::Description, text("Inserted"));
        l.InsertAt(10, row, true);
    }) << 1 << true;
    QTest::newRow("a row removed") << RowsWrite([](ListaRighe &l) { l.RemoveAt(20); }) << 0 << true;
    QTest::newRow("a row appended and typed") << RowsWrite([=](ListaRighe &l) {
        l.AppendRiga(TipoRiga(), true);
        l.SetCampo(l.GetCount() - 1, Transactions::Notes, text("n"));
        l.SetCampo(l.GetCount() - 1, Transactions::Description, text("Typed"));
    }) << 1 << true;
    QTest::newRow("sorted") << RowsWrite([](ListaRighe &l) {
        StruCampiChiaviSort keys;
        keys.SetChiave(0, Transactions::Description, true);
        l.Sort(keys);
    }) << -1 << true;
    // A copy carries the writes before it: the copy written apart and put in place is
    // followed from the rows kept, its own write (another column) read as such.
    QTest::newRow("a copy written apart put in place") << RowsWrite([=](ListaRighe &l) {
        ListaRighe copy = l;
        copy.SetCampo(3, Transactions::Notes, text("Copy"));
        l.SetCampo(5, Transactions::Description, text("Lost"));
        l = copy;
    }) << 0 << false;
    QTest::newRow("the same rows in a list of their own") << RowsWrite([](ListaRighe &l) {
        ListaRighe own;
        for (int i = 0; i < l.GetCount(); ++i)
            own.AppendRiga(l.At(i), false);
        l = own;
    }) << -1 << false;
}

void TestSmartFillIndex::keptTextsReadOnlyTheRowsWritten()
{
    QFETCH(RowsWrite, write);
    QFETCH(int, reads);
    QFETCH(bool, changed);
    ListaRighe rows;
    for (int i = 0; i < 1000; ++i) {
        TipoRiga row;
        // 300 texts, each on three or four rows.
        row.SetCampo(Transactions::Description, QStringLiteral("Text %1").arg(i % 300));
        row.SetCampo(Transactions::Notes, QStringLiteral("Note"));
        rows.AppendRiga(row, true);
    }
    kiv::ColumnTextIndex index(Transactions::Description);
    QVERIFY(index.Update(rows));
    QCOMPARE(index.RowsRead(), qint64(1000));
    write(rows);
    const qint64 before = index.RowsRead();
    QCOMPARE(index.Update(rows), changed);
    if (reads >= 0)
        QCOMPARE(index.RowsRead() - before, qint64(reads));
    else
        QVERIFY(index.RowsRead() - before >= rows.GetCount());
    const auto walk = [](const kiv::ColumnTextIndex &texts, int skip) {
        QStringList out;
        texts.ForEachFromLast(skip, [&out](const QString &text) {
            out << text;
            return true;
        });
        return out;
    };
    kiv::ColumnTextIndex fresh(Transactions::Description);
    fresh.Update(rows);
    QCOMPARE(index.DistinctCount(), fresh.DistinctCount());
    for (const int skip : {-1, 0, 400, rows.GetCount() - 1})
        QCOMPARE(walk(index, skip), walk(fresh, skip));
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
    // With the history: rows pasted as one step, whole-table steps, undo and redo.
    QTest::addColumn<bool>("history");
    // The texts made ready as the window's idle moment does, at the start and after about
    // every other change, before the lists are asked for.
    QTest::addColumn<bool>("idle");
    QTest::newRow("seed 1, 12 rows") << 1u << 12 << 60 << false << false;
    QTest::newRow("seed 7, empty table") << 7u << 0 << 60 << false << false;
    QTest::newRow("seed 20261213, 40 rows") << 20261213u << 40 << 80 << false << false;
    // More rows change at once than are taken in one by one: the texts are read again.
    QTest::newRow("seed 99, 5000 rows") << 99u << 5000 << 12 << false << false;
    QTest::newRow("history, seed 3, 30 rows") << 3u << 30 << 80 << true << false;
    QTest::newRow("history, seed 20261216, empty table") << 20261216u << 0 << 80 << true << false;
    QTest::newRow("history, seed 41, 3000 rows") << 41u << 3000 << 16 << true << false;
    QTest::newRow("idle, seed 5, 40 rows") << 5u << 40 << 80 << false << true;
    QTest::newRow("idle, history, seed 20261217, 30 rows") << 20261217u << 30 << 80 << true << true;
    QTest::newRow("idle, history, seed 43, 3000 rows") << 43u << 3000 << 16 << true << true;
}

void TestSmartFillIndex::listsEqualTheScanAfterEveryChange()
{
    QFETCH(unsigned, seed);
    QFETCH(int, rows);
    QFETCH(int, steps);
    QFETCH(bool, history);
    QFETCH(bool, idle);
    Book book(100);
    QVERIFY(book.logic);
    std::mt19937 random(seed);
    QVector<TipoRiga> start;
    for (int i = 0; i < rows; ++i)
        start.append(RandomRow(random));
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, start);
    if (idle) {
        // Nothing was asked yet: the idle moment reads every text, and a second one has
        // nothing left to do.
        QVERIFY(book.logic->PrepareDescriptionTexts());
        QVERIFY(!book.logic->PrepareDescriptionTexts());
    }
    if (!CompareAll(book.logic, random, QStringLiteral("seed %1 start").arg(seed)))
        return;

    const QStringList &words = Vocabulary();
    std::uniform_int_distribution<int> word(0, words.size() - 1);
    std::uniform_int_distribution<int> kind(0, history ? 12 : 8);
    StoriaUndo &undo = book.document->GetStoriaUndo();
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
        } else if (what == 9) {
            // Rows pasted as one step: inserted empty, then their descriptions written.
            const int row = count > 0 ? anyRow(random) : 0;
            const int pasted = 1 + int(random() % 40);
            auto group = std::make_unique<GruppoUndo>(book.document,
                                                      AppText(AppText::UNDO_RIGHEINSERISCI));
            group->AddOperation(OperazioneUndo::RIGHE_INSERITE, moves, row, pasted,
                                Transactions::Description);
            QVERIFY(moves->InsertEmptyRows(row, pasted));
            for (int k = 0; k < pasted; ++k) {
                QString text = words.at(word(random));
                moves->SetCampo(row + k, Transactions::Description, text);
            }
            undo.AddGroup(group.release());
            done = QStringLiteral("%1 rows pasted at %2").arg(pasted).arg(row);
        } else if (what == 10) {
            // The whole table kept as a step, then sorted: its undo puts the older rows back.
            auto group = std::make_unique<GruppoUndo>(book.document,
                                                      AppText(AppText::UNDO_DEFAULT));
            group->AddOperation(OperazioneUndo::TABELLA, moves)->SetSavedRows(moves->GetRighe());
            StruCampiChiaviSort keys;
            keys.SetChiave(0, Transactions::Description, random() % 2 == 0);
            moves->Sort(keys);
            undo.AddGroup(group.release());
            done = QStringLiteral("sorted as a step");
        } else if (what == 12) {
            // Several writes before the next list: cells typed, rows inserted and removed
            // above and below them.
            for (int burst = 2 + int(random() % 5); burst > 0; --burst) {
                const int rowsNow = moves->GetRowCount();
                const int row = rowsNow > 0 ? int(random() % unsigned(rowsNow)) : 0;
                const int write = int(random() % 3);
                if (write == 0 && rowsNow > 0) {
                    QString text = words.at(word(random));
                    moves->SetCampo(row, Transactions::Description, text);
                } else if (write == 1 || rowsNow == 0) {
                    moves->InsertRighe(row, RandomRow(random), true);
                } else {
                    moves->RemoveRighe(row, 1);
                }
                done += QStringLiteral("%1 at %2; ").arg(write).arg(row);
            }
        } else if (what == 11) {
            const bool back = random() % 3 != 0;
            const bool ran = back ? undo.Undo() : undo.Redo();
            done = QStringLiteral("%1 %2").arg(back ? "undo" : "redo").arg(ran ? "ran" : "none");
        } else if (count > 0) {
            // Written in place, as the recheck writes its calculated cells: no notice at all.
            const int row = anyRow(random);
            moves->RigheInPlace().SetCampo(row, Transactions::Description,
                                           words.at(word(random)));
            done = QStringLiteral("written in place at %1").arg(row);
        }
        if (idle && random() % 2) {
            (void)book.logic->PrepareDescriptionTexts();
            done += QStringLiteral(", texts made ready");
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
    // No text begins with "e": the texts that contain it, narrowed key by key; "nt" after
    // "ent" is no longer text and starts over.
    QTest::newRow("contained, narrowed")
        << QStringList{"e", "en", "ent", "ent ", "ent x", "nt", "ai", "air"} << 0;
    QTest::newRow("contained, limit 1") << QStringList{"e", "en", "ent"} << 1;
    // Nothing holds "q", then nothing holds the longer texts; blanks before a letter.
    QTest::newRow("contained nowhere") << QStringList{"q", "qq", "qqq", " ", "  ", "  b", "  ba"}
                                       << 0;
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
