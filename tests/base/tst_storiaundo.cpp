// Undo and redo history: the limits of the history and its notification, what undoing and
// redoing each kind of recorded operation puts back, a history that outlives one of its
// tables, and a seeded sequence of edits that must undo and redo back to every state.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "apptext.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtestkind.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "waittool.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <memory>

namespace {

// The expected strings below spell this id out as 103, both in the hook log ("leave 103 2 -1") and
// in the table name "Table 103", so they have to change together with it.
constexpr int MainTable = KivTestKind::TAB_MOV;
constexpr int OtherTable = KivTestKind::TAB_CONTI;
constexpr int ColText = KivTestKind::COL_NOTES;
constexpr int ColKey = KivTestKind::COL_DOC;

// Column names derive from the ids, so id 12 gives "C12". The columns keep the order of the list.
// Two structures built from the same ids are expected to compare equal, which the snapshot test
// relies on.
StruTabella Structure(std::initializer_list<int> ids)
{
    StruVista columns;
    for (int id : ids) {
        columns.InsertColumn(TipoDefCampo(QStringLiteral("C%1").arg(id), id,
                                          TipoDatoCampo(TipoDatoCampo::Text), 100));
    }
    StruTabella structure;
    structure.AppendColumnsAll(columns);
    return structure;
}

// Rows("m", 2) gives the texts m0 and m1 with the keys K0 and K1. The keys do not depend on the
// prefix, so two sets made with different prefixes and the same count differ in their texts alone.
ListaRighe Rows(const QString &prefix, int count)
{
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        row.SetCampo(ColText, prefix + QString::number(i));
        row.SetCampo(ColKey, QStringLiteral("K") + QString::number(i));
        rows.AppendRiga(row, true);
    }
    return rows;
}

// One row per line: its number and its text, so a failed comparison shows the whole table.
QString Describe(const KDTabDati *table)
{
    QStringList lines;
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        // The row number and the style are part of the line, so an undo that restores the cells
        // but numbers the rows differently or loses a style still fails the comparison. An
        // unstyled third row of the main table ends in "m2 K2 s0".
        lines << QStringLiteral("#%1 %2 %3 s%4")
                     .arg(row.GetNumero())
                     .arg(row.GetCampo(ColText), row.GetCampo(ColKey))
                     .arg(row.GetStile());
    }
    return lines.join(QLatin1Char('\n'));
}

QString Cell(const KDTabDati *table, int row)
{
    QString text;
    table->GetCampo(row, ColText, text);
    return text;
}

// The test kind's document with rows in both tables, both of them saved tables with a text and
// a key column, and nothing modified when a test starts.
struct Book
{
    // Filling the tables comes first, because it is itself a change. The modified flag and the
    // hook log are reset afterwards, so that what a test finds in them was caused by the test.
    explicit Book(int mainRows = 6, int otherRows = 4)
    {
        table = Fill(test.mov, QStringLiteral("m"), mainRows);
        other = Fill(test.conti, QStringLiteral("o"), otherRows);
        document->SetModified(false);
        ClearCalls();
    }

    // The new table is added to the document before it is filled. Neither the modified flag nor
    // the hook log is reset here, unlike in the constructor, so a test that checks them must reset
    // them after this call. Zero rows is allowed and gives a table with columns alone.
    KDTabDati *AddTable(int id, const QString &prefix, int rows)
    {
        auto *unit = new KDTabDati(document, id);
        document->AddDataUnit(unit);
        return Fill(unit, prefix, rows);
    }

    // The row hooks for whole rows ("leave 103 2 -1"), in call order.
    QStringList Calls() const
    {
        QStringList rows;
        for (const QString &entry : qAsConst(test.kind->log)) {
            // Both conditions are needed. The prefix alone would let through leave and enter
            // entries with another last number, and the suffix alone would let through any other
            // hook that ends in -1.
            if (entry.endsWith(QLatin1String(" -1")) &&
                (entry.startsWith(QLatin1String("leave ")) ||
                 entry.startsWith(QLatin1String("enter "))))
                rows << entry;
        }
        return rows;
    }
    void ClearCalls() { test.kind->log.clear(); }

    // Must stay declared before document, whose initializer takes the address of a member of test;
    // members are initialized in declaration order. The tables are reached through test as well,
    // so the three pointers are valid no longer than the Book.
    KivTestDocument test;
    KivCartella *document = &test.document;
    KDTabDati *table = nullptr;
    KDTabDati *other = nullptr;

private:
    static KDTabDati *Fill(KDTabDati *unit, const QString &prefix, int rows)
    {
        unit->SetPersistent(true);
        unit->SetPersistentRows(true);
        // Built from the id, which is where the "Table 103" expected by the snapshot test comes
        // from.
        unit->SetName(QStringLiteral("Table %1").arg(unit->GetId()));
        unit->SetStruttura(Structure({ColText, ColKey}));
        unit->SetRighe(Rows(prefix, rows));
        return unit;
    }
};

// The recorders below do what the table views and the document's row operations do: they
// record the state before the change in a step and hand the step to the history.

// A user's edit of one cell: the row as it was, with its index, and the table's state before.
bool EditCell(StoriaUndo &history, KDTabDati *table, int row, int column, const QString &text)
{
    // Held by a unique_ptr until the end, so the two early returns free the unfinished step and
    // nothing reaches the history when the row cannot be read or the cell cannot be set.
    auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICA));
    TipoRiga before;
    if (!table->GetRiga(row, before))
        return false;
    // Read before SetCampo, which may set the flag itself. Read later, it would record the changed
    // state, and undoing the first edit could not bring the table back to unmodified.
    const bool wasModified = table->IsModified();
    QString value = text;
    if (!table->SetCampo(row, column, value))
        return false;
    // Row and column are what LastPosition reports once this operation has been run. The old
    // contents are not in these arguments; they travel in the saved row added below.
    OperazioneUndo *operation =
        step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 0, column);
    operation->SetTableModified(wasModified);
    // The copy taken before SetCampo is saved together with its index, which tells the undo where
    // the row belongs.
    operation->AddSavedRow(before, row);
    // The raw pointer passes to the history here. No caller in these tests deletes a step after
    // AddGroup, whether it was accepted or refused.
    return history.AddGroup(step.release());
}

// Rows added at a position; undoing removes them again.
bool InsertRows(StoriaUndo &history, KDTabDati *table, int position, const QStringList &texts)
{
    // Built with the document, unlike the step of EditCell, which makes it a step that concerns
    // every table of the document and not just the one it changes.
    auto step =
        std::make_unique<GruppoUndo>(table->GetDocument(), AppText(AppText::UNDO_RIGHEINSERISCI));
    // No rows are saved, since position and count are enough to take the new rows out again: two
    // texts at position 5 mean rows 5 and 6. Their contents are collected for the redo when the
    // step is undone.
    step->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, position, texts.size());
    table->InsertEmptyRows(position, texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QString value = texts.at(i);
        table->SetCampo(position + i, ColText, value);
    }
    return history.AddGroup(step.release());
}

// Rows deleted from first; undoing puts them back. A table left empty gets one empty row, which
// the step removes first when it is undone.
bool DeleteRows(StoriaUndo &history, KDTabDati *table, int first, int count)
{
    auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHECANCELLA));
    // What comes back on undo is decided by the saved rows, one with its index for each deleted
    // row. The 1 passed here stays the same however many rows are deleted.
    OperazioneUndo *operation =
        step->AddOperation(OperazioneUndo::RIGHE_CANCELLATE, table, first, 1);
    // The rows must be copied before RemoveRighe takes them away. The second limit cuts a count
    // that runs past the end: with five rows, first 4 and count 3, just row 4 is saved.
    for (int i = first; i < first + count && i < table->GetRowCount(); ++i)
        operation->AddSavedRow(table->GetRighe().At(i), i);
    table->RemoveRighe(first, count);
    if (table->GetRowCount() == 0) {
        table->AppendEmptyRow();
        // Added second on purpose, because operations are undone from last to first. The
        // placeholder at row 0 goes away, then the deleted rows return. In the opposite order the
        // undo would restore the rows and then remove row 0, which by then is a real one.
        step->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, 0, 1);
    }
    return history.AddGroup(step.release());
}

// Makes a step that touches no table, for tests that look at the lists and captions alone. The one
// operation is needed because a step without operations is refused. The caption can be read back
// through UndoCaption and RedoCaption, so "A" identifies the step.
GruppoUndo *Step(const char *caption)
{
    MsgBase entry;
    entry.context = "TestUndo";
    entry.sourceText = caption;
    entry.msgId = caption;
    auto *step = new GruppoUndo(entry);
    step->AddOperation(OperazioneUndo::SISTEMA, nullptr);
    return step;
}

} // namespace

// The number of steps kept, the notification and the questions the Undo and Redo commands ask.
class TestUndoHistoryLimits : public QObject
{
    Q_OBJECT
private slots:
    // Zero is a valid maximum that switches recording off: AddGroup refuses even a well-formed
    // step, and a refusal sends no notification.
    void nothingIsRecordedAtMaximumZero()
    {
        StoriaUndo history(0);
        QSignalSpy changed(&history, &StoriaUndo::undoChanged);
        QVERIFY(!history.IsRecording());
        QVERIFY(!history.AddGroup(Step("A")));
        QCOMPARE(history.GetUndoCount(), 0);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!history.Undo());
    }

    void refusedStepsChangeNothing()
    {
        StoriaUndo history(5);
        QVERIFY(history.AddGroup(Step("A")));
        // Created after the accepted step, so its count starts at zero and a notification sent for
        // one of the two refusals would show.
        QSignalSpy changed(&history, &StoriaUndo::undoChanged);
        QVERIFY(!history.AddGroup(nullptr));
        // The step has a caption but no operation, so there would be nothing to undo.
        QVERIFY(!history.AddGroup(new GruppoUndo(AppText(AppText::UNDO_MODIFICA))));
        QCOMPARE(history.GetUndoCount(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void fourthStepDropsTheOldest()
    {
        StoriaUndo history(3);
        for (const char *caption : {"A", "B", "C", "D"})
            QVERIFY(history.AddGroup(Step(caption)));
        QCOMPARE(history.GetUndoCount(), 3);
        QStringList undone;
        while (history.GetUndoCount() > 0) {
            // Read before Undo, which moves the step to the redo list and makes the next older one
            // the current caption. With a maximum of three, adding D drops A, which leaves D, C
            // and B in this order.
            undone << history.UndoCaption();
            QVERIFY(history.Undo());
        }
        QCOMPARE(undone, (QStringList{"D", "C", "B"}));
        QVERIFY(!history.Undo());
    }

    void anAcceptedStepEmptiesTheRedoList()
    {
        StoriaUndo history(10);
        QVERIFY(history.AddGroup(Step("A")));
        QVERIFY(history.AddGroup(Step("B")));
        QVERIFY(history.Undo());
        QVERIFY(history.Undo());
        QCOMPARE(history.GetRedoCount(), 2);
        // The two undone steps describe changes to a state that the new step has replaced, so
        // accepting C discards both of them.
        QVERIFY(history.AddGroup(Step("C")));
        QCOMPARE(history.GetRedoCount(), 0);
        QVERIFY(!history.Redo());
        QCOMPARE(history.RedoCaption(), QString());
    }

    void undoUndoRedoRedoesTheLastUndone()
    {
        StoriaUndo history(10);
        QVERIFY(history.AddGroup(Step("A")));
        QVERIFY(history.AddGroup(Step("B")));
        QVERIFY(history.Undo());
        QVERIFY(history.Undo());
        // B was undone first and A last, so A is next to be redone. Once it has been, B follows,
        // which restores the order in which the steps were recorded.
        QCOMPARE(history.RedoCaption(), QStringLiteral("A"));
        QVERIFY(history.Redo());
        QCOMPARE(history.UndoCaption(), QStringLiteral("A"));
        QCOMPARE(history.RedoCaption(), QStringLiteral("B"));
    }

    void setMaxUndo_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("undoAfter");
        QTest::addColumn<int>("redoAfter");
        // Number of notifications expected from SetMaxUndo. It also tells whether the value was
        // accepted: 0 stands for a value that is ignored, 1 for one that is taken over.
        QTest::addColumn<int>("announced");
        // Five steps added, then one undone: four to undo and one to redo at the start.
        QTest::newRow("31 is out of range") << 31 << 4 << 1 << 0;
        QTest::newRow("-1 is out of range") << -1 << 4 << 1 << 0;
        // The undo list holds A to D, so A and B are dropped and C and D stay. The undone E fits
        // within the new maximum and remains in the redo list.
        QTest::newRow("2 drops the two oldest of four") << 2 << 2 << 1 << 1;
        QTest::newRow("0 empties both lists") << 0 << 0 << 0 << 1;
        // The highest accepted value in this table, next to 31, which is refused. Raising the
        // maximum drops nothing but is still announced.
        QTest::newRow("30 keeps everything") << 30 << 4 << 1 << 1;
    }

    void setMaxUndo()
    {
        QFETCH(int, n);
        QFETCH(int, undoAfter);
        QFETCH(int, redoAfter);
        QFETCH(int, announced);
        StoriaUndo history(20);
        for (const char *caption : {"A", "B", "C", "D", "E"})
            QVERIFY(history.AddGroup(Step(caption)));
        QVERIFY(history.Undo());
        // Created after the steps and the undo, whose own notifications would otherwise be
        // counted.
        QSignalSpy changed(&history, &StoriaUndo::undoChanged);
        history.SetMaxUndo(n);
        QCOMPARE(history.GetUndoCount(), undoAfter);
        QCOMPARE(history.GetRedoCount(), redoAfter);
        QCOMPARE(changed.count(), announced);
        // A refused value leaves the 20 given to the constructor in place.
        QCOMPARE(history.GetMaxUndo(), announced ? n : 20);
        // With both lists emptied there is no caption to compare. In the other cases D must still
        // be the next step to undo, since shortening the list takes steps from its old end.
        if (undoAfter > 0)
            QCOMPARE(history.UndoCaption(), QStringLiteral("D"));
    }

    // A maximum beyond the range, read from the settings at construction, is kept as it is;
    // setting that same value later passes through the range and is ignored.
    void maximumFromTheSettingsIsUsedUnchanged()
    {
        ImpostazioniBase settings;
        settings.MaxUndo = 31;
        SetImpostazioniBase(&settings);
        StoriaUndo history;
        // The settings object is local to this test, so the global pointer must be cleared before
        // it goes out of scope, and withoutSettingsTwentyStepsAreKept checks that it is null.
        // Clearing it before the next comparison also shows that the history took the number at
        // construction.
        SetImpostazioniBase(nullptr);
        QCOMPARE(history.GetMaxUndo(), 31);
        // One step more than the maximum of 31, so that the oldest is dropped and the limit is
        // seen to be in force, not merely stored.
        for (int i = 0; i < 32; ++i)
            QVERIFY(history.AddGroup(Step("S")));
        QCOMPARE(history.GetUndoCount(), 31);

        QSignalSpy changed(&history, &StoriaUndo::undoChanged);
        history.SetMaxUndo(31);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(history.GetMaxUndo(), 31);
        QCOMPARE(history.GetUndoCount(), 31);
    }

    void withoutSettingsTwentyStepsAreKept()
    {
        // A precondition, not a result: a settings object left installed by another test would
        // supply the maximum and hide the default of 20.
        QVERIFY(!GetImpostazioniBase());
        StoriaUndo history;
        QCOMPARE(history.GetMaxUndo(), 20);
    }

    void setMaxUndoToTheSameValueStillAnnounces()
    {
        StoriaUndo history(7);
        QSignalSpy changed(&history, &StoriaUndo::undoChanged);
        // An accepted value is announced even when it changes nothing, whereas a value outside the
        // range is not announced at all.
        history.SetMaxUndo(7);
        QCOMPARE(changed.count(), 1);
    }

    void everyChangeIsAnnouncedOnce()
    {
        StoriaUndo history(10);
        QSignalSpy changed(&history, &StoriaUndo::undoChanged);
        QVERIFY(history.AddGroup(Step("A")));
        QCOMPARE(changed.count(), 1);
        QVERIFY(history.Undo());
        QCOMPARE(changed.count(), 2);
        QVERIFY(history.Redo());
        QCOMPARE(changed.count(), 3);
        // A call that finds nothing to redo returns false and leaves the count at 3.
        QVERIFY(!history.Redo());
        QCOMPARE(changed.count(), 3);
    }

    void captionsAreTheFirstStepsTexts()
    {
        StoriaUndo history(10);
        // Without a step to undo the caption is an empty string. The same holds again below, once
        // the one step has moved to the redo list.
        QCOMPARE(history.UndoCaption(), QString());
        auto *step = new GruppoUndo(AppText(AppText::UNDO_MODIFICA));
        step->AddOperation(OperazioneUndo::SISTEMA, nullptr);
        QVERIFY(history.AddGroup(step));
        QCOMPARE(history.UndoCaption(), QStringLiteral("Edit"));
        QVERIFY(history.Undo());
        QCOMPARE(history.UndoCaption(), QString());
        QCOMPARE(history.RedoCaption(), QStringLiteral("Edit"));
    }

    void aStepForTheDocumentConcernsEveryTable()
    {
        Book book;
        StoriaUndo history(10);
        QVERIFY(!history.UndoConcerns(book.table));
        // InsertRows builds its step with the document, so the step also concerns the other table,
        // whose rows it does not touch. Passing null is answered with false even for such a step.
        QVERIFY(InsertRows(history, book.table, 1, {QStringLiteral("x")}));
        QVERIFY(history.UndoConcerns(book.table));
        QVERIFY(history.UndoConcerns(book.other));
        QVERIFY(!history.UndoConcerns(nullptr));
        QVERIFY(!history.RedoConcerns(book.table));
        QVERIFY(history.Undo());
        QVERIFY(history.RedoConcerns(book.other));
    }

    void aStepForOneTableConcernsOnlyThatTable()
    {
        Book book;
        StoriaUndo history(10);
        // EditCell builds its step without a document, so the tables named in the operations
        // decide. There is one here, and the other table is not concerned.
        QVERIFY(EditCell(history, book.table, 1, ColText, QStringLiteral("x")));
        QVERIFY(history.UndoConcerns(book.table));
        QVERIFY(!history.UndoConcerns(book.other));
    }

    void lastPositionIsTheOperationRunLast()
    {
        Book book;
        StoriaUndo history(10);
        // Before anything has been undone or redone there is no position, which is reported as row
        // -1, column -1.
        QCOMPARE(history.LastPosition(), Posizione(-1, -1));
        auto *step = new GruppoUndo(AppText(AppText::UNDO_MODIFICA));
        step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, book.table, 4, 1, ColText)
            ->AddSavedRow(book.table->GetRighe().At(4), 4);
        step->AddOperation(OperazioneUndo::SISTEMA, book.other);
        QVERIFY(history.AddGroup(step));

        // Undo runs the second operation first, so the first one is the last run.
        QVERIFY(history.Undo());
        QCOMPARE(history.LastPosition(), Posizione(4, ColText));
        QCOMPARE(history.LastTable(), book.table);
        // Redo runs the operations forwards, so the one for the other table comes last. It was
        // recorded without a row or column, which gives -1 and -1, but its table is still
        // reported.
        QVERIFY(history.Redo());
        QCOMPARE(history.LastPosition(), Posizione(-1, -1));
        QCOMPARE(history.LastTable(), book.other);
    }

    void pendingRowsFollowTheEditedTable()
    {
        Book book;
        StoriaUndo history(10);
        history.AddPendingRow(book.table->GetRighe().At(0));
        // Changing to another table discards the rows collected for the previous one. The table
        // therefore has to be set before its rows are added; in the opposite order they would be
        // lost.
        history.SetEditedTable(book.other);
        QCOMPARE(history.GetPendingRows().GetCount(), 0);
        QCOMPARE(history.GetEditedTable(), book.other);
        history.AddPendingRow(book.other->GetRighe().At(2));
        QCOMPARE(history.GetPendingRows().At(0), book.other->GetRighe().At(2));
        // Switching the history off also clears the pending rows and the edited table, not just
        // the two lists.
        history.SetMaxUndo(0);
        QCOMPARE(history.GetPendingRows().GetCount(), 0);
        QCOMPARE(history.GetEditedTable(), static_cast<KDTabDati *>(nullptr));
    }
};

// What undoing and redoing each kind of operation puts back into a table.
class TestUndoOperations : public QObject
{
    Q_OBJECT
private slots:
    void operationsUndoBackwardsAndRedoForwards()
    {
        Book book;
        StoriaUndo history(10);
        auto *step = new GruppoUndo(AppText(AppText::UNDO_SOSTITUISCI));
        // The rows are saved in a loop of their own before any cell is changed, because one step
        // covers the three edits and must hold the state from before the first of them.
        for (int row = 0; row < 3; ++row) {
            step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, book.table, row, 1, ColText)
                ->AddSavedRow(book.table->GetRighe().At(row), row);
        }
        for (int row = 0; row < 3; ++row) {
            QString text = QStringLiteral("new%1").arg(row);
            QVERIFY(book.table->SetCampo(row, ColText, text));
        }
        QVERIFY(history.AddGroup(step));
        // Drops what the edits above may have logged, leaving the calls made by the undo.
        book.ClearCalls();

        QVERIFY(history.Undo());
        // The order of the rows shows the direction: 2, 1, 0 for undo and, further down, 0, 1, 2
        // for redo. Within a row, leave comes first for the contents being replaced and enter
        // follows for the contents put in their place.
        const QStringList undone{"leave 103 2 -1", "enter 103 2 -1", "leave 103 1 -1",
                                 "enter 103 1 -1", "leave 103 0 -1", "enter 103 0 -1"};
        QCOMPARE(book.Calls(), undone);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Cell(book.table, row), QStringLiteral("m%1").arg(row));

        book.ClearCalls();
        QVERIFY(history.Redo());
        const QStringList redone{"leave 103 0 -1", "enter 103 0 -1", "leave 103 1 -1",
                                 "enter 103 1 -1", "leave 103 2 -1", "enter 103 2 -1"};
        QCOMPARE(book.Calls(), redone);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Cell(book.table, row), QStringLiteral("new%1").arg(row));
    }

    void cellEditUndoRedoUndo()
    {
        Book book;
        StoriaUndo history(10);
        QVERIFY(!book.table->IsModified());
        QVERIFY(EditCell(history, book.table, 3, ColText, QStringLiteral("new")));
        QCOMPARE(Cell(book.table, 3), QStringLiteral("new"));

        QVERIFY(history.Undo());
        QCOMPARE(Cell(book.table, 3), QStringLiteral("m3"));
        // The table returns to its unmodified state; the document has changed since saving.
        QVERIFY(!book.table->IsModified());
        QVERIFY(book.document->IsModified());
        // The undone step has moved to the redo list, and its operation now carries a counter
        // operation holding what the undo replaced. The pointer is used again after a redo and a
        // second undo, so the operation must remain the same object while its step moves between
        // the lists.
        const OperazioneUndo *operation = history.GetFirstRedo()->At(0);
        QVERIFY(operation->GetCounter());
        QVERIFY(operation->GetCounter()->IsCounter());

        QVERIFY(history.Redo());
        QCOMPARE(Cell(book.table, 3), QStringLiteral("new"));
        QVERIFY(book.table->IsModified());

        QVERIFY(history.Undo());
        QCOMPARE(Cell(book.table, 3), QStringLiteral("m3"));
        // The second undo must refill the counter with the row as it stood just before that undo,
        // text "new", and with its index 3. A counter left over from the first round or emptied by
        // the redo would break the redo that follows.
        QCOMPARE(operation->GetCounter()->GetSavedRows().At(0).GetCampo(ColText),
                 QStringLiteral("new"));
        QCOMPARE(operation->GetCounter()->GetSavedRows().At(0).GetTrailing(), 3);
        QVERIFY(history.Redo());
        QCOMPARE(Cell(book.table, 3), QStringLiteral("new"));
        QCOMPARE(book.table->GetRowCount(), 6);
    }

    // Regression: the rows were put back behind the table's key index, so after undoing an
    // edit of a key cell in a table that had no unsaved change the lookup still found the
    // new key and missed the old one.
    void undoneKeyEditIsFoundByItsKey()
    {
        Book book;
        StoriaUndo history(10);
        book.table->SetKeyColumn2(ColKey);
        int row = -1;
        QVERIFY(book.table->FindRiga(ColKey, QStringLiteral("K1"), row));
        QVERIFY(EditCell(history, book.table, 1, ColKey, QStringLiteral("Z")));
        QVERIFY(book.table->FindRiga(ColKey, QStringLiteral("Z"), row));

        QVERIFY(history.Undo());
        QVERIFY(book.table->FindRiga(ColKey, QStringLiteral("K1"), row));
        QCOMPARE(row, 1);
        // Both directions are checked because an index that was not refreshed fails in two ways:
        // the old key is missing, and the new one still leads to a row that no longer has it.
        QVERIFY(!book.table->FindRiga(ColKey, QStringLiteral("Z"), row));
    }

    void insertedRowsAreRemovedAndPutBack()
    {
        // Eight rows, so two rows inserted at 5 lie in the middle and become rows 5 and 6, with
        // the former rows 5 to 7 moved behind them. A wrong position would show in the comparison
        // of the whole table.
        Book book(8);
        StoriaUndo history(10);
        const QString before = Describe(book.table);
        QVERIFY(
            InsertRows(history, book.table, 5, {QStringLiteral("new1"), QStringLiteral("new2")}));
        const QString after = Describe(book.table);
        QCOMPARE(book.table->GetRowCount(), 10);
        book.ClearCalls();
        QSignalSpy removed(book.table, &KDTabDati::BeginRemoveRows);
        QSignalSpy reset(book.table, &KDTabDati::BeginResetTable);

        QVERIFY(history.Undo());
        QCOMPARE(Describe(book.table), before);
        // Taking rows out calls leave without enter, and putting them back calls enter without
        // leave. The second removed row is reported as 6, its index before the removal, and not as
        // 5, where it would be after the first one had gone.
        QCOMPARE(book.Calls(), (QStringList{"leave 103 5 -1", "leave 103 6 -1"}));
        // The views hear of the removal once, whichever signal carries it.
        QCOMPARE(removed.count() + reset.count(), 1);

        book.ClearCalls();
        QVERIFY(history.Redo());
        QCOMPARE(Describe(book.table), after);
        QCOMPARE(book.Calls(), (QStringList{"enter 103 5 -1", "enter 103 6 -1"}));
    }

    // The user may ask to cancel while rows are put back; the step still runs to its end, so
    // that the table is never left half restored.
    void aCancelRequestDoesNotStopAnUndo()
    {
        Book book(8);
        StoriaUndo history(10);
        const QString before = Describe(book.table);
        QVERIFY(InsertRows(history, book.table, 2, {"a", "b", "c", "d"}));
        // The history is not given this object, yet its undo and redo are expected to start it, as
        // the collected titles show.
        WaitTool progress([] { return qint64(0); });
        QStringList titles;
        connect(&progress, &WaitTool::started,
                [&] { titles << progress.GetEntries().constFirst().text; });
        // The cancel arrives while the rows are being taken away.
        connect(book.table, &KDTabDati::BeginRemoveRows, &progress, &WaitTool::Cancel);
        // The removal may be announced through either signal, so both are connected; otherwise the
        // cancel might not be sent at all.
        connect(book.table, &KDTabDati::BeginResetTable, &progress, &WaitTool::Cancel);

        QVERIFY(history.Undo());
        // Proves that the request did arrive during the undo. Without this check the test would
        // also pass if no cancel had been made.
        QVERIFY(progress.IsCanceled());
        QCOMPARE(Describe(book.table), before);
        QCOMPARE(titles, QStringList{QStringLiteral("Undo")});
        QVERIFY(!progress.IsRunning());
        // Removes both cancel connections, so the redo runs without a new request. The handler
        // that collects the titles is connected to the progress object's own signal and stays,
        // which is why "Redo" is still recorded.
        disconnect(book.table, nullptr, &progress, nullptr);
        QVERIFY(history.Redo());
        QCOMPARE(titles, (QStringList{QStringLiteral("Undo"), QStringLiteral("Redo")}));
        QCOMPARE(book.table->GetRowCount(), 12);
    }

    void deletingEveryRowUndoesWithoutThePlaceholder()
    {
        Book book(3);
        StoriaUndo history(10);
        const QString before = Describe(book.table);
        QVERIFY(DeleteRows(history, book.table, 0, 3));
        // The single row left is the empty one added by DeleteRows, so the step now holds two
        // operations: the deletion and the insertion of that row.
        QCOMPARE(book.table->GetRowCount(), 1);
        const QString placeholder = Describe(book.table);

        QVERIFY(history.Undo());
        QCOMPARE(Describe(book.table), before);
        QVERIFY(history.Redo());
        QCOMPARE(Describe(book.table), placeholder);
        // A second undo works with what the redo has left in the step. It would fail if the redo
        // used up the saved rows or if the placeholder stayed behind.
        QVERIFY(history.Undo());
        QCOMPARE(Describe(book.table), before);
    }

    void deletedRowsReturnToTheirPlace()
    {
        Book book(6);
        StoriaUndo history(10);
        const QString before = Describe(book.table);
        QVERIFY(DeleteRows(history, book.table, 2, 2));
        const QString after = Describe(book.table);
        book.ClearCalls();
        QVERIFY(history.Undo());
        QCOMPARE(Describe(book.table), before);
        // The rows come back in ascending order at their old indexes, so row 2 is in place again
        // before row 3 is entered.
        QCOMPARE(book.Calls(), (QStringList{"enter 103 2 -1", "enter 103 3 -1"}));
        QVERIFY(history.Redo());
        QCOMPARE(Describe(book.table), after);
    }

    void tableSnapshotWithStructureAndName()
    {
        Book book;
        StoriaUndo history(10);
        const QString rowsBefore = Describe(book.table);
        // A copy, since the table's own structure is replaced below and the copy is needed both
        // for the step and for the comparison after the undo.
        const StruTabella structureBefore = book.table->GetStruttura();
        auto *step = new GruppoUndo(AppText(AppText::UNDO_RIGHESORT));
        OperazioneUndo *operation = step->AddOperation(OperazioneUndo::TABELLA, book.table);
        operation->SetSavedRows(book.table->GetRighe());
        operation->SetSavedStructure(structureBefore);
        operation->SetSavedName(book.table->GetDisplayName());
        // The step is recorded before the change here, while EditCell records it afterwards.
        // Either order works as long as the saved state was taken before the change.
        QVERIFY(history.AddGroup(step));

        book.table->SetRighe(Rows(QStringLiteral("z"), 2));
        // The additional column 12 makes this structure differ from the first one, so a structure
        // that is not restored cannot go unnoticed.
        const StruTabella structureAfter = Structure({ColText, ColKey, 12});
        book.table->SetStruttura(structureAfter);
        book.table->SetName(QStringLiteral("Renamed"));
        const QString rowsAfter = Describe(book.table);

        // Rows, structure and name return in one undo, and the views are expected to be reset once
        // for the three of them together.
        QSignalSpy resets(book.table, &KDTabDati::BeginResetTable);
        QVERIFY(history.Undo());
        QCOMPARE(Describe(book.table), rowsBefore);
        QCOMPARE(book.table->GetStruttura(), structureBefore);
        QCOMPARE(book.table->GetDisplayName(), QStringLiteral("Table 103"));
        QCOMPARE(resets.count(), 1);

        QVERIFY(history.Redo());
        QCOMPARE(Describe(book.table), rowsAfter);
        QCOMPARE(book.table->GetStruttura(), structureAfter);
        QCOMPARE(book.table->GetDisplayName(), QStringLiteral("Renamed"));
    }

    void snapshotTellingTheLogicSeesEveryRow()
    {
        Book book(2);
        StoriaUndo history(10);
        auto *step = new GruppoUndo(AppText(AppText::UNDO_RIGHEIMPORTA));
        step->AddOperation(OperazioneUndo::TABELLA_RIGHE, book.table)
            ->SetSavedRows(book.table->GetRighe());
        QVERIFY(history.AddGroup(step));
        book.table->SetRighe(Rows(QStringLiteral("z"), 3));
        book.ClearCalls();

        QVERIFY(history.Undo());
        // The three rows being replaced are left first and then the two restored rows are entered.
        // The differing counts show that leave goes over the current rows and enter over the saved
        // ones.
        QCOMPARE(book.Calls(), (QStringList{"leave 103 0 -1", "leave 103 1 -1", "leave 103 2 -1",
                                            "enter 103 0 -1", "enter 103 1 -1"}));
    }

    void memorizedRowsAreReplaced()
    {
        Book book;
        StoriaUndo history(10);
        book.table->SetRigheMemorizzate(Rows(QStringLiteral("a"), 2));
        auto *step = new GruppoUndo(AppText(AppText::UNDO_MODIFICA));
        step->AddOperation(OperazioneUndo::RIGHE_MEMORIZZATE, book.table)
            ->SetSavedRows(book.table->GetRigheMemorizzate());
        QVERIFY(history.AddGroup(step));
        // Changed after the step was recorded. The step holds the two "a" rows, and the undo has
        // to collect these three "b" rows itself, or the redo would have nothing to bring back.
        book.table->SetRigheMemorizzate(Rows(QStringLiteral("b"), 3));

        QVERIFY(history.Undo());
        QCOMPARE(book.table->GetRigheMemorizzate(), Rows(QStringLiteral("a"), 2));
        QVERIFY(history.Redo());
        QCOMPARE(book.table->GetRigheMemorizzate(), Rows(QStringLiteral("b"), 3));
    }

    // Edits of the memorized rows waiting in the work table reach their table before the
    // undo replaces its memorized rows, so a redo brings them back instead of losing them.
    void pendingMemorizedEditsAreKeptForRedo()
    {
        Book book;
        StoriaUndo history(10);
        book.table->SetRigheMemorizzate(Rows(QStringLiteral("a"), 2));
        auto *step = new GruppoUndo(AppText(AppText::UNDO_MODIFICA));
        step->AddOperation(OperazioneUndo::RIGHE_MEMORIZZATE, book.table)
            ->SetSavedRows(book.table->GetRigheMemorizzate());
        QVERIFY(history.AddGroup(step));
        // Stands for the table in which memorized rows are edited. The source id names the table
        // they belong to, and the modified flag marks its four rows as edits that have not been
        // handed over yet.
        KDTabDati *work = book.AddTable(KivDataUnit::ID_MEMORIZED, QStringLiteral("w"), 4);
        work->SetMemorizedSourceId(MainTable);
        work->SetModified(true);

        QVERIFY(history.Undo());
        QCOMPARE(book.table->GetRigheMemorizzate(), Rows(QStringLiteral("a"), 2));
        // The flag is cleared because the undo has taken the edits over. The redo then brings back
        // the four "w" rows, not the two "a" rows that the main table held when the undo was
        // called.
        QVERIFY(!work->IsModified());
        QVERIFY(history.Redo());
        QCOMPARE(book.table->GetRigheMemorizzate().GetCount(), 4);
        QCOMPARE(book.table->GetRigheMemorizzate().At(3).GetCampo(ColText), QStringLiteral("w3"));
    }

    void systemRowsOfTheDocument()
    {
        Book book;
        StoriaUndo history(10);
        KDTabDati *system = book.AddTable(KivDataUnit::ID_SYSTEMTABLE, QStringLiteral("s"), 0);
        ListaRighe keys;
        keys.SetSystemKey(QStringLiteral("old"), QStringLiteral("CARTELLA"),
                          QStringLiteral("DATIBASECARTELLA"), QStringLiteral("Intestazione1"));
        system->SetRighe(keys);
        book.document->SetModified(false);

        auto *step = new GruppoUndo(book.document, AppText(AppText::UNDO_MODIFICADATIBASE));
        // The operation belongs to the document and not to a table, and it saves the system rows
        // through their own setter.
        step->AddDocumentOperation(OperazioneUndo::SISTEMA, book.document)
            ->SetSavedSystemRows(system->GetRighe());
        QVERIFY(history.AddGroup(step));
        ListaRighe changed = keys;
        changed.SetSystemKey(QStringLiteral("new"), QStringLiteral("CARTELLA"),
                             QStringLiteral("DATIBASECARTELLA"), QStringLiteral("Intestazione1"));
        system->SetRighe(changed);
        // Reset once more after the change, so that the modified state checked after the undo can
        // come from nowhere but the undo itself.
        book.document->SetModified(false);

        QString value;
        QVERIFY(history.Undo());
        QVERIFY(system->GetRighe().GetSystemKey(value, QStringLiteral("CARTELLA"),
                                                QStringLiteral("DATIBASECARTELLA"),
                                                QStringLiteral("Intestazione1")));
        QCOMPARE(value, QStringLiteral("old"));
        QVERIFY(book.document->IsModified());
        QVERIFY(history.Redo());
        QVERIFY(system->GetRighe().GetSystemKey(value, QStringLiteral("CARTELLA"),
                                                QStringLiteral("DATIBASECARTELLA"),
                                                QStringLiteral("Intestazione1")));
        QCOMPARE(value, QStringLiteral("new"));
    }

    void rowStylesReturnWithoutTheCells()
    {
        Book book;
        StoriaUndo history(10);
        auto *step = new GruppoUndo(AppText(AppText::UNDO_RIGHESTILE));
        OperazioneUndo *operation =
            step->AddOperation(OperazioneUndo::STILE_RIGHE, book.table, 1, 2);
        // The two rows are not adjacent, which works because each saved row carries its own index.
        // The row is saved first and then styled through a copy.
        for (int row : {1, 3}) {
            operation->AddSavedRow(book.table->GetRighe().At(row), row);
            TipoRiga styled = book.table->GetRighe().At(row);
            styled.SetStile(5);
            styled.SetIntero2(1);
            // The text changes along with the style, while the saved row still holds the old text.
            // If the undo restored the complete row, "kept1" would turn back into "m1"; this kind
            // of operation must put back just the style values.
            styled.SetCampo(ColText, QStringLiteral("kept%1").arg(row));
            QVERIFY(book.table->SetRiga(row, styled));
        }
        QVERIFY(history.AddGroup(step));
        // QSignalSpy can record an argument only if its type is known to the meta-type system, and
        // HeaderDataChanged carries an orientation.
        qRegisterMetaType<Qt::Orientation>();
        QSignalSpy headers(book.table, &KDTabDati::HeaderDataChanged);

        QVERIFY(history.Undo());
        for (int row : {1, 3}) {
            QCOMPARE(book.table->GetStileRiga(row), 0);
            QCOMPARE(book.table->GetRighe().At(row).GetIntero2(), 0);
            QCOMPARE(Cell(book.table, row), QStringLiteral("kept%1").arg(row));
        }
        // One notification for each row, not one for the range between them. Row 3 comes before
        // row 1, because the saved rows are also gone through backwards on undo.
        QCOMPARE(headers.count(), 2);
        QCOMPARE(headers.at(0).at(1).toInt(), 3);
        QCOMPARE(headers.at(1).at(1).toInt(), 1);

        QVERIFY(history.Redo());
        QCOMPARE(book.table->GetStileRiga(1), 5);
        QCOMPARE(book.table->GetStileRiga(3), 5);
        QCOMPARE(book.table->GetRighe().At(3).GetIntero2(), 1);
    }

    void aStepThatCannotBeRedoneIsDropped()
    {
        StoriaUndo history(10);
        auto *step = new GruppoUndo(AppText(AppText::UNDO_MODIFICA));
        // An operation of kind 99 without a table leaves nothing for a redo to work with. Undo
        // still returns true and takes the step off its list, but the step is not put on the redo
        // list, so both counts end at zero.
        step->AddOperation(99, nullptr);
        QVERIFY(history.AddGroup(step));
        QVERIFY(history.Undo());
        QCOMPARE(history.GetRedoCount(), 0);
        QCOMPARE(history.GetUndoCount(), 0);
    }
};

// A history that outlives tables of its document, or the document itself.
class TestUndoRemovedTable : public QObject
{
    Q_OBJECT
private slots:
    void stepsOfARemovedTableAreSkipped()
    {
        Book book;
        StoriaUndo history(10);
        QVERIFY(EditCell(history, book.table, 0, ColText, QStringLiteral("t-new")));
        QVERIFY(EditCell(history, book.other, 1, ColText, QStringLiteral("o-new")));
        // One step over both tables, the removed one first.
        auto *mixed = new GruppoUndo(AppText(AppText::UNDO_SOSTITUISCI));
        mixed->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, book.other, 2, 1, ColText)
            ->AddSavedRow(book.other->GetRighe().At(2), 2);
        mixed->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, book.table, 2, 1, ColText)
            ->AddSavedRow(book.table->GetRighe().At(2), 2);
        QString text = QStringLiteral("o2-new");
        QVERIFY(book.other->SetCampo(2, ColText, text));
        text = QStringLiteral("t2-new");
        QVERIFY(book.table->SetCampo(2, ColText, text));
        QVERIFY(history.AddGroup(mixed));

        // The removal comes after the three steps were recorded, so the history still holds
        // operations for a table that is no longer in the document.
        QVERIFY(book.document->RemoveDataUnit(book.other));
        // A new table of the same id, possibly where the removed one lived, must not receive
        // the removed table's rows.
        KDTabDati *fresh = book.AddTable(OtherTable, QStringLiteral("f"), 4);
        const QString freshRows = Describe(fresh);
        QVERIFY(!history.UndoConcerns(fresh));

        // Undoes the step over both tables. The operation of the removed table is skipped, and the
        // one of the remaining table must still run and bring back "m2".
        QVERIFY(history.Undo());
        QCOMPARE(Cell(book.table, 2), QStringLiteral("m2"));
        QCOMPARE(Describe(fresh), freshRows);

        // This step concerned the removed table alone. It still counts as undone, so the user can
        // get past it to older steps, but no table was changed and LastTable is null.
        QVERIFY(history.Undo());
        QCOMPARE(Describe(fresh), freshRows);
        QCOMPARE(history.LastTable(), static_cast<KDTabDati *>(nullptr));

        QVERIFY(history.Undo());
        QCOMPARE(Cell(book.table, 0), QStringLiteral("m0"));
        QCOMPARE(history.LastTable(), book.table);
        QVERIFY(history.Redo());
        QCOMPARE(Cell(book.table, 0), QStringLiteral("t-new"));
        QCOMPARE(Describe(fresh), freshRows);
    }

    void redoOfARemovedTableChangesNothing()
    {
        Book book;
        StoriaUndo history(10);
        QVERIFY(EditCell(history, book.other, 1, ColText, QStringLiteral("o-new")));
        QVERIFY(EditCell(history, book.table, 1, ColText, QStringLiteral("t-new")));
        QVERIFY(history.Undo());
        QVERIFY(history.Undo());
        // Removed while both steps wait in the redo list, the step of the removed table first.
        // That step must be passed over without touching the new table, so that the one behind it
        // can be reached.
        QVERIFY(book.document->RemoveDataUnit(book.other));
        KDTabDati *fresh = book.AddTable(OtherTable, QStringLiteral("f"), 4);
        const QString freshRows = Describe(fresh);

        QVERIFY(history.Redo());
        QCOMPARE(Describe(fresh), freshRows);
        QVERIFY(history.Redo());
        QCOMPARE(Cell(book.table, 1), QStringLiteral("t-new"));
        QVERIFY(history.Undo());
        QCOMPARE(Cell(book.table, 1), QStringLiteral("m1"));
        QVERIFY(history.Undo());
        QCOMPARE(Describe(fresh), freshRows);
    }

    void historyOutlivingItsDocument()
    {
        // On the heap so that it can be destroyed while the history, a local object, lives on.
        auto book = std::make_unique<Book>();
        StoriaUndo history(10);
        QVERIFY(EditCell(history, book->table, 0, ColText, QStringLiteral("x")));
        QVERIFY(InsertRows(history, book->table, 1, {QStringLiteral("y")}));
        QVERIFY(DeleteRows(history, book->other, 0, 2));
        book.reset();
        // Three kinds of step are left, and undoing them must not reach into the destroyed tables.
        // The calls still return true, so the list empties and the loop ends. None of the steps
        // can be redone afterwards.
        while (history.GetUndoCount() > 0)
            QVERIFY(history.Undo());
        QVERIFY(!history.Redo());
        QCOMPARE(history.LastTable(), static_cast<KDTabDati *>(nullptr));
    }
};

// Properties over a seeded random sequence of edits: undoing every step walks back through
// every state in reverse, and redoing every step walks forward through them again.
class TestUndoRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void undoAllThenRedoAll_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make a failure repeatable, and the row name shows which one to run again.
        for (quint32 seed : {1u, 7u, 42u, 2024u, 99991u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void undoAllThenRedoAll()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        Book book(5);
        // The maximum equals the number of steps recorded below, so no step is dropped. With more
        // steps than this, the oldest would be lost and the walk back could not reach the first
        // state.
        StoriaUndo history(StoriaUndo::MaxUndoLimit);
        // Entry 0 is the untouched table and entry i the table after i steps, so there is one
        // state more than there are steps.
        QStringList states{Describe(book.table)};
        for (int stepIndex = 0; stepIndex < StoriaUndo::MaxUndoLimit; ++stepIndex) {
            // At least 1 at this point, because DeleteRows leaves an empty row in a table it has
            // emptied. The random row indexes below depend on that, as they are drawn from 0 to
            // rows - 1.
            const int rows = book.table->GetRowCount();
            const int what = random.bounded(3);
            bool recorded = false;
            if (what == 0) {
                recorded = EditCell(history, book.table, random.bounded(rows),
                                    random.bounded(2) ? ColText : ColKey,
                                    QStringLiteral("e%1").arg(stepIndex));
            } else if (what == 1) {
                QStringList texts;
                for (int i = 0, n = 1 + random.bounded(3); i < n; ++i)
                    texts << QStringLiteral("i%1.%2").arg(stepIndex).arg(i);
                // The upper bound is one higher than for the other edits, since a position equal
                // to the row count is valid here and appends the rows.
                recorded = InsertRows(history, book.table, random.bounded(rows + 1), texts);
            } else {
                // The count of 1 to 3 may run past the last row; DeleteRows then saves the rows
                // that exist.
                recorded =
                    DeleteRows(history, book.table, random.bounded(rows), 1 + random.bounded(3));
            }
            QVERIFY2(recorded,
                     qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(stepIndex)));
            states << Describe(book.table);
        }

        // Starts at the last but one entry, since the last describes the table as it is now. With
        // 3 steps there are 4 states, and the undos are compared with states 2, 1 and 0.
        for (int i = states.size() - 2; i >= 0; --i) {
            QVERIFY(history.Undo());
            const QString context =
                QStringLiteral("seed %1, undo back to state %2\n").arg(seed).arg(i);
            // The same prefix on both sides does not affect the result, but it puts the seed and
            // the state number into the message of a failed comparison.
            QCOMPARE(context + Describe(book.table), context + states.at(i));
        }
        // As many undos as steps have been made, so nothing may be left. A step that had been
        // split in two would show here.
        QVERIFY(!history.Undo());
        // State 0 is where the undos ended, so the first redo has to lead to state 1 and the last
        // one to the final state.
        for (int i = 1; i < states.size(); ++i) {
            QVERIFY(history.Redo());
            const QString context = QStringLiteral("seed %1, redo to state %2\n").arg(seed).arg(i);
            QCOMPARE(context + Describe(book.table), context + states.at(i));
        }
        QVERIFY(!history.Redo());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A test class runs only if it is listed here, so a new one has to be added. The combined
    // result becomes the exit code of the program.
    return kivtest::RunTestClasses<TestUndoHistoryLimits, TestUndoOperations, TestUndoRemovedTable,
                                   TestUndoRoundTrip>(argc, argv);
}

#include "tst_storiaundo.moc"
