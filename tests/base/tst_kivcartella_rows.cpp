// Rows deleted, inserted and replaced through the document: the protection checks and their
// messages, the kind's row hooks, the placeholder row of an emptied table, row numbers from
// the table's counter, and what each operation leaves in the undo history.
#include "kivtest.h"
#include "kivtestkind.h"

#include "appmsg.h"
#include "apptext.h"
#include "gruppoundo.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "storiaundo.h"

#include <QSignalSpy>

#include <memory>

namespace {

using K = KivTestKind;

// Holds a message manager of its own and makes it the documents' manager for as long as the object
// lives, so a test can read which messages an operation raised. The destructor installs null, not
// the manager that was there before, so two of these must not overlap.
class QuietMessages
{
public:
    QuietMessages()
    {
        manager.SetMsgDisplay(false);
        manager.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&manager);
    }
    ~QuietMessages() { kiv::SetDocumentMsgMgr(nullptr); }

    // Drops the part of the message id before the first "::", so "X::ERR_TABPROT" comes back as
    // "ERR_TABPROT". An id without "::" gives an empty string.
    QStringList Ids() const
    {
        QStringList ids;
        for (qulonglong id : manager.GetMessageIds())
            ids << manager.GetMessage(id).msgId.section(QLatin1String("::"), 1);
        return ids;
    }

    MsgMgr manager;
};

// "number:notes" per row, so a failed comparison shows the whole table.
QStringList Describe(const KDTabDati *table)
{
    QStringList lines;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        lines << QString::number(row.GetNumero()) + QLatin1Char(':') + row.GetCampo(K::COL_NOTES);
    }
    return lines;
}

// Builds a list whose rows carry nothing but notes. The counter is set before the rows are
// appended because their numbers follow from it: with 0 three rows get 1, 2 and 3, with 5 two rows
// get 6 and 7.
ListaRighe Rows(const QStringList &notes, int counter = 0)
{
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    rows.SetContatore(counter);
    for (const QString &text : notes) {
        TipoRiga row;
        row.SetCampo(K::COL_NOTES, text);
        rows.AppendRiga(row, true);
    }
    return rows;
}

} // namespace

// Every test function, and every data row of one, starts from a new document whose mov table holds
// 1:a, 2:b and 3:c, with the modified flag off and an empty hook log.
class KivCartellaRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        messages = std::make_unique<QuietMessages>();
        doc = std::make_unique<KivTestDocument>();
        QVERIFY(doc->created);
        doc->mov->SetRighe(Rows({"a", "b", "c"}));
        // Filling the table is preparation, so its traces are wiped here; otherwise the checks on
        // IsModified() and on the hook log could not tell them from the operation under test.
        doc->document.SetModified(false);
        doc->kind->log.clear();
    }

    // The document goes first, while its message manager is still installed, in the reverse order
    // of init().
    void cleanup()
    {
        doc.reset();
        messages.reset();
    }

    void deletingEveryRowLeavesOnePlaceholderThatUndoRemoves()
    {
        const QStringList before = Describe(doc->mov);
        QSignalSpy removing(doc->mov, &KDTabDati::BeginRemoveRows);

        // The result is a success flag, not a number of rows: three rows go and it is still 1.
        QCOMPARE(doc->document.DeleteRows(doc->mov, 0, 3, true), 1);

        QCOMPARE(doc->mov->GetRowCount(), 1);
        QCOMPARE(doc->mov->GetRighe().At(0).GetCampo(K::COL_NOTES), QString());
        // One signal covers the whole range. Its second argument is the count, 3, not the last
        // index, which would be 2.
        QCOMPARE(removing.count(), 1);
        QCOMPARE(removing.at(0).at(0).toInt(), 0);
        QCOMPARE(removing.at(0).at(1).toInt(), 3);
        // The hook runs for each deleted row, with the index the row had before the removal. The
        // placeholder adds no "enter" line.
        QCOMPARE(doc->kind->log,
                 (QStringList{"leave 103 0 -1", "leave 103 1 -1", "leave 103 2 -1"}));
        QVERIFY(doc->document.IsModified());
        StoriaUndo &history = doc->document.GetStoriaUndo();
        QCOMPARE(history.GetUndoCount(), 1);
        QCOMPARE(history.UndoCaption(), AppText(AppText::UNDO_RIGHECANCELLA).GetText());
        QCOMPARE(history.GetEditedTable(), doc->mov);
        // The removed rows stay readable in the history until the undo, in table order, so index 2
        // is "c".
        QCOMPARE(history.GetPendingRows().GetCount(), 3);
        QCOMPARE(history.GetPendingRows().At(2).GetCampo(K::COL_NOTES), QStringLiteral("c"));

        QVERIFY(history.Undo());
        // The comparison covers numbers as well as notes, and a placeholder left behind would show
        // as a fourth line.
        QCOMPARE(Describe(doc->mov), before);
    }

    void aRangeWithAProtectedRowDeletesNothing()
    {
        // The protection is set on copies of the row and of the list, so it reaches the table only
        // through SetRighe().
        ListaRighe rows = doc->mov->GetRighe();
        TipoRiga middle = rows.At(1);
        middle.SetProtezione(TipoRiga::PROT_PROTETTA);
        rows.SetRiga(1, middle);
        doc->mov->SetRighe(rows);
        doc->document.SetModified(false);
        const QStringList before = Describe(doc->mov);

        // Only the middle row is protected, yet "a" and "c" stay too: the range is deleted whole
        // or not at all. The empty hook log shows that no row was announced as leaving before the
        // refusal.
        QCOMPARE(doc->document.DeleteRows(doc->mov, 0, 3, true), 0);

        QCOMPARE(messages->Ids(), QStringList{"ERR_RIGHEPROT"});
        QCOMPARE(Describe(doc->mov), before);
        QCOMPARE(doc->kind->log, QStringList());
        QCOMPARE(doc->document.GetStoriaUndo().GetUndoCount(), 0);
        QVERIFY(!doc->document.IsModified());

        // The protected row outside the range does not stop a deletion.
        QCOMPARE(doc->document.DeleteRows(doc->mov, 2, 1, true), 1);
        // Two rows remain and no placeholder joins them, since the table was not emptied.
        QCOMPARE(doc->mov->GetRowCount(), 2);
    }

    void aProtectedTableDeletesNothing()
    {
        doc->mov->SetProtected(true);
        QCOMPARE(doc->document.DeleteRows(doc->mov, 0, 1, true), 0);
        QCOMPARE(messages->Ids(), QStringList{"ERR_TABPROT"});
        QCOMPARE(doc->mov->GetRowCount(), 3);
        QCOMPARE(doc->document.DeleteRows(nullptr, 0, 1, true), 0);
    }

    void deletedRange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("left");
        // A count below 1 is taken as 1, so 1 with count 0 removes "b", and 0 with count -4
        // removes "a". A count that is too large is cut: 1 with count 10 removes "b" and "c". A
        // first row outside 0 to 2 is refused, not moved into range.
        QTest::newRow("count 0: the row at first") << 1 << 0 << 1 << QStringList{"a", "c"};
        QTest::newRow("negative count: one row") << 0 << -4 << 1 << QStringList{"b", "c"};
        QTest::newRow("past the end: up to the last") << 1 << 10 << 1 << QStringList{"a"};
        QTest::newRow("first past the end") << 3 << 1 << 0 << QStringList{"a", "b", "c"};
        QTest::newRow("negative first") << -1 << 1 << 0 << QStringList{"a", "b", "c"};
    }

    void deletedRange()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, result);
        QFETCH(QStringList, left);
        QCOMPARE(doc->document.DeleteRows(doc->mov, first, count, false), result);
        QStringList notes;
        for (int i = 0; i < doc->mov->GetRowCount(); ++i)
            notes << doc->mov->GetRighe().At(i).GetCampo(K::COL_NOTES);
        QCOMPARE(notes, left);
        // The last argument of DeleteRows() was false, so even the successful deletions leave no
        // undo step.
        QCOMPARE(doc->document.GetStoriaUndo().GetUndoCount(), 0);
    }

    void insertedRowsAreNumberedFromTheTablesCounter()
    {
        doc->mov->SetRighe(Rows({"a", "b"}, 5)); // numbers 6 and 7
        doc->document.SetModified(false);
        // The counter holds the last number given, so the next inserted row must get 8.
        QCOMPARE(doc->mov->GetRighe().GetContatore(), 7);
        ListaRighe given = Rows({"x", "y"}, 40); // numbers 41 and 42, to be ignored
        QSignalSpy inserting(doc->mov, &KDTabDati::BeginInsertRows);

        QVERIFY(doc->document.InsertRows(doc->mov, 1, given, true,
                                         AppText(AppText::UNDO_RIGHEINSERISCI)));

        // Numbers follow the order of insertion, not the position: 8 and 9 stand between 6 and 7.
        QCOMPARE(Describe(doc->mov), (QStringList{"6:a", "8:x", "9:y", "7:b"}));
        QCOMPARE(doc->kind->log, (QStringList{"enter 103 1 -1", "enter 103 2 -1"}));
        // Unlike a deletion, an insertion signals row by row. The positions 1 and then 2 keep the
        // given order; inserting both at 1 would put "y" before "x".
        QCOMPARE(inserting.count(), 2);
        QCOMPARE(inserting.at(0).at(0).toInt(), 1);
        QCOMPARE(inserting.at(1).at(0).toInt(), 2);
        // The given list is a list of copies: it keeps its own rows.
        QCOMPARE(given.At(0).GetNumero(), 41);
        // Inserted rows are a change the user must be asked to save.
        QVERIFY(doc->document.IsModified());

        // The step is the document's: it concerns every table.
        const StoriaUndo &history = doc->document.GetStoriaUndo();
        QCOMPARE(history.GetUndoCount(), 1);
        QCOMPARE(history.UndoCaption(), AppText(AppText::UNDO_RIGHEINSERISCI).GetText());
        QVERIFY(history.UndoConcerns(doc->mov));
        QVERIFY(history.UndoConcerns(doc->conti));
        QCOMPARE(history.GetFirstUndo()->GetDocument(), &doc->document);

        QVERIFY(doc->document.GetStoriaUndo().Undo());
        QCOMPARE(Describe(doc->mov), (QStringList{"6:a", "7:b"}));
    }

    void insertPositionOutsideTheTableAppends_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("-1") << -1;
        QTest::newRow("beyond the end") << 9;
        QTest::newRow("at the end") << 3;
    }

    void insertPositionOutsideTheTableAppends()
    {
        QFETCH(int, position);
        QVERIFY(doc->document.InsertRows(doc->mov, position, Rows({"z"}), false,
                                         AppText(AppText::UNDO_RIGHEINSERISCI)));
        // The row "z" had number 1 in its own list and takes 4 from the table's counter.
        QCOMPARE(Describe(doc->mov), (QStringList{"1:a", "2:b", "3:c", "4:z"}));
        // The hook receives the index where the row really landed, 3, whichever position was asked
        // for.
        QCOMPARE(doc->kind->log, QStringList{"enter 103 3 -1"});
        QCOMPARE(doc->document.GetStoriaUndo().GetUndoCount(), 0);
    }

    void nothingToInsertOrNoTable()
    {
        const MsgBase caption = AppText(AppText::UNDO_RIGHEINSERISCI);
        // An empty list counts as failure even with a valid table and position, and it must not
        // leave an empty step in the history.
        QVERIFY(!doc->document.InsertRows(doc->mov, 0, ListaRighe(), true, caption));
        QVERIFY(!doc->document.InsertRows(nullptr, 0, Rows({"z"}), true, caption));
        QVERIFY(!doc->document.AppendRows(nullptr, Rows({"z"}), true, caption));
        QCOMPARE(doc->mov->GetRowCount(), 3);
        QCOMPARE(doc->document.GetStoriaUndo().GetUndoCount(), 0);

        QVERIFY(doc->document.AppendRows(doc->mov, Rows({"z"}), true, caption));
        QCOMPARE(Describe(doc->mov).last(), QStringLiteral("4:z"));
    }

    void replacedRowIsRecordedForItsTableOnly()
    {
        // The replacing row brings its own number: an edited copy keeps the row's.
        TipoRiga row = doc->mov->GetRighe().At(1);
        row.SetCampo(K::COL_NOTES, QStringLiteral("new"));

        QVERIFY(doc->document.ReplaceRow(doc->mov, 1, row));

        QCOMPARE(Describe(doc->mov), (QStringList{"1:a", "2:new", "3:c"}));
        // The old row leaves before the new one enters, both at index 1. A replacement logs -2
        // where deletions and insertions log -1.
        QCOMPARE(doc->kind->log, (QStringList{"leave 103 1 -2", "enter 103 1 -2"}));
        const StoriaUndo &history = doc->document.GetStoriaUndo();
        QCOMPARE(history.UndoCaption(), AppText(AppText::UNDO_MODIFICA).GetText());
        QVERIFY(history.UndoConcerns(doc->mov));
        QVERIFY(!history.UndoConcerns(doc->conti));
        QVERIFY(doc->document.IsModified());

        QVERIFY(doc->document.GetStoriaUndo().Undo());
        QCOMPARE(Describe(doc->mov), (QStringList{"1:a", "2:b", "3:c"}));

        // No step for a row that does not exist.
        QVERIFY(!doc->document.ReplaceRow(doc->mov, 3, row));
        // The count was already back to 0 after the undo, so a step recorded by the refused call
        // would show here.
        QCOMPARE(doc->document.GetStoriaUndo().GetUndoCount(), 0);
    }

    void deletionIsRecordedForItsTableOnly()
    {
        QCOMPARE(doc->document.DeleteRows(doc->mov, 0, 1, true), 1);
        QVERIFY(doc->document.GetStoriaUndo().UndoConcerns(doc->mov));
        QVERIFY(!doc->document.GetStoriaUndo().UndoConcerns(doc->conti));
    }

    void aHistoryThatRecordsNothingStillLetsTheRowsChange()
    {
        StoriaUndo &history = doc->document.GetStoriaUndo();
        history.SetMaxUndo(0);
        // The copy is taken before the table changes and keeps number 3. Deleting "a" and
        // inserting "i" at the top leaves "c" at index 2 again, where the copy replaces it. The
        // new row gets 4, as the deleted number 1 is not used again.
        TipoRiga row = doc->mov->GetRighe().At(2);
        row.SetCampo(K::COL_NOTES, QStringLiteral("r"));
        QCOMPARE(doc->document.DeleteRows(doc->mov, 0, 1, true), 1);
        QVERIFY(doc->document.InsertRows(doc->mov, 0, Rows({"i"}), true,
                                         AppText(AppText::UNDO_RIGHEINSERISCI)));
        QVERIFY(doc->document.ReplaceRow(doc->mov, 2, row));
        QCOMPARE(Describe(doc->mov), (QStringList{"4:i", "2:b", "3:r"}));
        QCOMPARE(history.GetUndoCount(), 0);
        // With no room for a step, the functions that only record report failure, while the row
        // operations above still succeed.
        QVERIFY(!doc->document.RecordDocumentForUndo(AppText(AppText::UNDO_MERGE), 0));
        QVERIFY(!doc->document.RecordSystemKeysForUndo(AppText(AppText::UNDO_MODIFICADATIBASE),
                                                       QString(), QString(), QString()));
    }

    void documentSnapshotPutsEveryTableAndSettingBack()
    {
        doc->document.EnsureSystemTable();
        QVERIFY(doc->document.SetSystemKey("kept", "SEZ", "K", ""));
        doc->conti->SetRighe(Rows({"acc"}));
        doc->mov->SetRigheMemorizzate(Rows({"memo"}));
        const QStringList movBefore = Describe(doc->mov);

        // The returned step is already in the history: the test never adds it, and the Undo()
        // below reverts it.
        GruppoUndo *step = doc->document.RecordDocumentForUndo(AppText(AppText::UNDO_MERGE), 0);
        QVERIFY(step);
        QCOMPARE(step->GetDocument(), &doc->document);
        // System keys first, then rows and memorized rows of each table but the system keys.
        QCOMPARE(step->GetCount(), 5);
        QCOMPARE(step->At(0)->GetKind(), int(OperazioneUndo::SISTEMA));

        // The changes touch each sort of content in the snapshot: rows replaced, rows emptied,
        // memorized rows emptied and a system key overwritten.
        doc->mov->SetRighe(Rows({"changed"}));
        doc->conti->SetRighe(ListaRighe());
        doc->mov->SetRigheMemorizzate(ListaRighe());
        QVERIFY(doc->document.SetSystemKey("lost", "SEZ", "K", ""));

        QVERIFY(doc->document.GetStoriaUndo().Undo());
        QCOMPARE(Describe(doc->mov), movBefore);
        QCOMPARE(Describe(doc->conti), QStringList{"1:acc"});
        QCOMPARE(doc->mov->GetRigheMemorizzate().GetCount(), 1);
        QString value;
        QVERIFY(doc->document.GetSystemKey(value, "SEZ", "K", ""));
        QCOMPARE(value, QStringLiteral("kept"));
    }

    void tableSnapshotIsAddedToTheGivenStep()
    {
        doc->document.EnsureSystemTable();
        // This step belongs to the test and never enters the history. RecordTableForUndo() fills
        // it and returns the same pointer.
        GruppoUndo step(&doc->document, AppText(AppText::UNDO_DEFAULT));
        QCOMPARE(doc->document.RecordTableForUndo(&step, doc->mov, true, true), &step);
        QCOMPARE(step.GetCount(), 2);
        QCOMPARE(step.At(0)->GetKind(), int(OperazioneUndo::TABELLA));
        QCOMPARE(step.At(0)->GetSavedRows(), doc->mov->GetRighe());
        // The system rows are kept inside the table's own operation, which is why the step counts
        // two operations and not three.
        QVERIFY(step.At(0)->GetSavedSystemRows());
        QCOMPARE(step.At(1)->GetKind(), int(OperazioneUndo::RIGHE_MEMORIZZATE));

        GruppoUndo plain(&doc->document, AppText(AppText::UNDO_DEFAULT));
        QCOMPARE(doc->document.RecordTableForUndo(&plain, doc->mov, false, false), &plain);
        QCOMPARE(plain.GetCount(), 1);
        QVERIFY(!plain.At(0)->GetSavedSystemRows());
        // Without a step to add to, the result is null; no new step is made.
        QCOMPARE(doc->document.RecordTableForUndo(nullptr, doc->mov, true, true), nullptr);
    }

private:
    // Declared before the document so that it is destroyed after it, the same order as in
    // cleanup().
    std::unique_ptr<QuietMessages> messages;
    std::unique_ptr<KivTestDocument> doc;
};

QTEST_GUILESS_MAIN(KivCartellaRowsTest)
#include "tst_kivcartella_rows.moc"
