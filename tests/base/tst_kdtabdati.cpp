// The table's key indexes, its notification protocol and its row operations.
#include "kivtest.h"
#include "kivtestkind.h"
#include "kivtestrunner.h"

#include "apptext.h"
#include "gruppoundo.h"
#include "indicechiave.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "vistastampa.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <memory>

namespace {

using K = KivTestKind;

// Every index lookup must agree with a scan of the rows: the key column answers with the
// last row holding a text, and counts every row holding it.
void CheckIndexesMatchRows(KDTabDati *table)
{
    // Both key columns are checked by the same rule. An id of 0 means that the table has no such
    // key column, so there is no index to compare.
    for (int ncd : {table->GetKeyColumn2(), table->GetKeyColumn()}) {
        if (ncd == 0)
            continue;
        // Rows are collected in ascending order, so last() is the highest row with that text and
        // size() the number of them. Empty texts are left out because a lookup for an empty text
        // finds nothing.
        QHash<QString, QVector<int>> expected;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QString text;
            table->GetCampo(row, ncd, text);
            if (!text.isEmpty())
                expected[text].append(row);
        }
        // The comparison runs from the rows to the index, so a text that has left the rows is not
        // asked for here; indexFollowsChanges does that separately for B.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            int found = -1;
            QVERIFY2(table->FindRiga(ncd, it.key(), found),
                     qPrintable(QStringLiteral("column %1 text %2").arg(ncd).arg(it.key())));
            QCOMPARE(found, it.value().last());
            QCOMPARE(table->CountRowsWithValue(ncd, it.key()), it.value().size());
        }
    }
}

} // namespace

// Each test builds its own document. Its table mov has two key columns, COL_DOC as GetKeyColumn2
// and COL_ACCOUNT as GetKeyColumn, while COL_NOTES has no index and is searched row by row.
class KeyIndexTest : public QObject
{
    Q_OBJECT
private slots:
    void findOnKeyAndOtherColumns()
    {
        KivTestDocument doc;
        QVERIFY(doc.created);
        // The same texts in a key column and in a column without index.
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "A"});
        ListaRighe rows = doc.mov->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            QString text;
            rows.GetCampo(i, K::COL_DOC, text);
            rows.SetCampo(i, K::COL_NOTES, text);
        }
        doc.mov->SetRighe(rows);

        int row = 99;
        // With A, B, A the key column answers with the last match, row 2, and the column without
        // index with the first, row 0. The counts agree, because both ways count all matches.
        QVERIFY(doc.mov->FindRiga(K::COL_DOC, "A", row));
        QCOMPARE(row, 2);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_DOC, "A"), 2);
        QVERIFY(doc.mov->FindRiga(K::COL_NOTES, "A", row));
        QCOMPARE(row, 0);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_NOTES, "A"), 2);

        // Exact comparison: no case folding, no trimming.
        QVERIFY(!doc.mov->FindRiga(K::COL_DOC, "a", row));
        QCOMPARE(row, -1);
        QVERIFY(!doc.mov->FindRiga(K::COL_DOC, "A ", row));
        QVERIFY(!doc.mov->FindRiga(K::COL_NOTES, "a", row));
        QCOMPARE(row, -1);
    }

    void emptyTextFindsNothing()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_NOTES, {"x", "", "y"}); // the key column is empty everywhere
        int row = 5;
        QVERIFY(!doc.mov->FindRiga(K::COL_DOC, QString(), row));
        QCOMPARE(row, -1);
        // The row is set to 5 again so that the -1 below must come from this second lookup and not
        // from the first.
        row = 5;
        QVERIFY(!doc.mov->FindRiga(K::COL_NOTES, QString(), row));
        QCOMPARE(row, -1);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_DOC, QString()), 0);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_NOTES, QString()), 0);
    }

    // A process about to end hands its rows over instead of freeing them: the table is left
    // empty and consistent, and rows shared with a copy stay intact in the copy.
    void rowsLeftToProcessEnd()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_ACCOUNT, {"1000", "2000", "1000"});
        int row = -1;
        // This lookup makes sure that the index has been used before the rows go, so an index that
        // survived the emptying would show as a false hit for 1000 below.
        QVERIFY(doc.mov->FindRiga(K::COL_ACCOUNT, "1000", row));
        const ListaRighe copy = doc.mov->GetRighe();

        // After this the table has to answer like an empty one, whereas the copy taken above still
        // holds its three rows: giving up the rows must not touch a list that shares them.
        doc.mov->LeaveRowsToProcessEnd();
        QCOMPARE(doc.mov->GetRowCount(), 0);
        QVERIFY(!doc.mov->FindRiga(K::COL_ACCOUNT, "1000", row));
        QCOMPARE(row, -1);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_ACCOUNT, "1000"), 0);
        QCOMPARE(copy.GetCount(), 3);
        QString text;
        QVERIFY(copy.GetCampo(1, K::COL_ACCOUNT, text));
        QCOMPARE(text, QString("2000"));

        // The emptied table takes rows again and finds them.
        doc.SetColumnRows(K::COL_ACCOUNT, {"3000"});
        QVERIFY(doc.mov->FindRiga(K::COL_ACCOUNT, "3000", row));
        QCOMPARE(row, 0);
    }

    void secondKeyColumn()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_ACCOUNT, {"1000", "2000", "1000", "1000"});
        int row = -1;
        QVERIFY(doc.mov->FindRiga(K::COL_ACCOUNT, "1000", row));
        QCOMPARE(row, 3);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_ACCOUNT, "1000"), 3);
        // The old text shows whether the call writes its result: a key that is found replaces it
        // with 2000, and a key that is not found must leave an empty string rather than the
        // previous text.
        QString text = "stale";
        QVERIFY(doc.mov->GetCampoByKey(K::COL_ACCOUNT, "2000", K::COL_ACCOUNT, text));
        QCOMPARE(text, QString("2000"));
        QVERIFY(!doc.mov->GetCampoByKey(K::COL_ACCOUNT, "3000", K::COL_ACCOUNT, text));
        QCOMPARE(text, QString());
    }

    // Every path that changes rows leaves indexes that answer for the new rows.
    void indexFollowsChanges_data()
    {
        // The number selects the case of the same value in the switch of indexFollowsChanges; a
        // new path needs both a row here and a case there.
        QTest::addColumn<int>("step");
        QTest::newRow("SetCampo on the first key") << 0;
        QTest::newRow("SetCampo on the second key") << 1;
        QTest::newRow("SetRiga") << 2;
        QTest::newRow("RemoveRighe") << 3;
        QTest::newRow("InsertEmptyRows") << 4;
        QTest::newRow("SetRighe") << 5;
        QTest::newRow("SetCampoChecked on a key") << 6;
        QTest::newRow("key column moved") << 7;
    }
    void indexFollowsChanges()
    {
        QFETCH(int, step);
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "C"});
        ListaRighe rows = doc.mov->GetRighe();
        rows.SetCampo(0, K::COL_ACCOUNT, "1000");
        rows.SetCampo(2, K::COL_ACCOUNT, "2000");
        doc.mov->SetRighe(rows);
        // Built once, so the step has to invalidate it.
        QVERIFY(doc.mov->RebuildKeyIndexes(true));
        CheckIndexesMatchRows(doc.mov);

        QString text;
        switch (step) {
        case 0:
            text = "Z";
            QVERIFY(doc.mov->SetCampo(1, K::COL_DOC, text));
            break;
        case 1:
            text = "3000";
            QVERIFY(doc.mov->SetCampo(0, K::COL_ACCOUNT, text));
            break;
        case 2: {
            // SetRiga replaces the whole row: C and 2000 have to disappear from the two indexes,
            // and Q and 9 have to be found at row 2.
            TipoRiga row;
            row.SetCampo(K::COL_DOC, "Q");
            row.SetCampo(K::COL_ACCOUNT, "9");
            QVERIFY(doc.mov->SetRiga(2, row));
            break;
        }
        case 3:
            QVERIFY(doc.mov->RemoveRighe(0, 1));
            break;
        case 4:
            // The two new rows push A, B and C from rows 0, 1 and 2 to 2, 3 and 4, so every stored
            // row number is out of date although no text has changed.
            QVERIFY(doc.mov->InsertEmptyRows(0, 2));
            break;
        case 5: {
            ListaRighe other;
            TipoRiga row;
            row.SetCampo(K::COL_DOC, "C");
            other.AppendRiga(row, true);
            doc.mov->SetRighe(other);
            break;
        }
        case 6: {
            QString amount = "5";
            QVERIFY(doc.mov->SetCampoChecked(1, K::COL_ACCOUNT, amount, 0, 0, 0));
            break;
        }
        case 7:
            // COL_DOC moves from one key setting to the other and COL_NOTES takes its former
            // place. The texts of COL_DOC must then be found through the other index, still with
            // the last row winning.
            doc.mov->SetKeyColumn2(K::COL_NOTES);
            doc.mov->SetKeyColumn(K::COL_DOC);
            break;
        }
        CheckIndexesMatchRows(doc.mov);
        if (step == 0) {
            int row = -1;
            QVERIFY(!doc.mov->FindRiga(K::COL_DOC, "B", row));
            QVERIFY(doc.mov->FindRiga(K::COL_DOC, "Z", row));
            QCOMPARE(row, 1);
        }
        // Removing row 0 moves C from row 2 to row 1; the index must give the new position.
        if (step == 3) {
            int row = -1;
            QVERIFY(doc.mov->FindRiga(K::COL_DOC, "C", row));
            QCOMPARE(row, 1);
        }
    }

    // The stand-alone index keeps the FIRST row of a text, where the table's keeps the last.
    void standAloneIndex()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "A", ""});
        ListaRighe rows = doc.mov->GetRighe();
        rows.SetCampo(1, K::COL_NOTES, "A");
        // Built from the edited list, not from the table: COL_DOC holds A, B, A and an empty text,
        // and COL_NOTES has a single A in row 1. The 0 says that there is no second indexed
        // column.
        const IndiceChiave index(rows, K::COL_DOC, 0);
        int row = 99;
        QVERIFY(index.FindRiga(K::COL_DOC, "A", row));
        QCOMPARE(row, 0);
        QVERIFY(index.FindRiga(K::COL_DOC, "B", row));
        QCOMPARE(row, 1);
        QVERIFY(!index.FindRiga(K::COL_DOC, "C", row));
        QCOMPARE(row, -1);
        QVERIFY(!index.FindRiga(K::COL_DOC, QString(), row));
        QCOMPARE(row, -1);
        // A column without index is searched row by row.
        QVERIFY(index.FindRiga(K::COL_NOTES, "A", row));
        QCOMPARE(row, 1);
        // A column id of 0 builds nothing: 0 is not an indexed column.
        QVERIFY(!index.FindRiga(0, "A", row));

        const IndiceChiave both(rows, K::COL_NOTES, K::COL_DOC);
        QVERIFY(both.FindRiga(K::COL_DOC, "A", row));
        QCOMPARE(row, 0);
        QVERIFY(both.FindRiga(K::COL_NOTES, "A", row));
        QCOMPARE(row, 1);
    }

    void noKeyColumnSearchesLinearly()
    {
        KivTestDocument doc;
        // Both keys are switched off before the rows come in. The lookup for A then returns the
        // first match, row 0, where the same rows with COL_DOC as a key give row 2.
        doc.mov->SetKeyColumn2(0);
        doc.mov->SetKeyColumn(0);
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "A"});
        int row = -1;
        QVERIFY(doc.mov->FindRiga(K::COL_DOC, "A", row));
        QCOMPARE(row, 0);
        QCOMPARE(doc.mov->CountRowsWithValue(K::COL_DOC, "A"), 2);
    }

    // A seeded run of edits: after every step the indexes agree with the rows.
    void randomEditsKeepIndexesTrue()
    {
        // A fixed seed repeats the same edits on each run; with the step number in the failure
        // message the sequence can be followed up to the edit that broke an index.
        const quint32 seed = 20261213;
        QRandomGenerator random(seed);
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "C", "D"});
        for (int i = 0; i < 400; ++i) {
            const int count = doc.mov->GetRowCount();
            const int row = count > 0 ? random.bounded(count) : 0;
            // Six letters are few, so duplicates come up often, and they are where choosing the
            // last row and counting matter.
            QString text = QString(QChar('A' + random.bounded(6)));
            switch (random.bounded(5)) {
            case 0:
            case 1:
                if (count > 0)
                    doc.mov->SetCampo(row, random.bounded(2) ? K::COL_DOC : K::COL_ACCOUNT, text);
                break;
            case 2:
                doc.mov->InsertEmptyRows(row, 1);
                break;
            case 3:
                if (count > 1)
                    doc.mov->RemoveRighe(row, 1);
                break;
            case 4:
                if (count > 0) {
                    TipoRiga newRow;
                    newRow.SetCampo(K::COL_DOC, text);
                    doc.mov->SetRiga(row, newRow);
                }
                break;
            }
            CheckIndexesMatchRows(doc.mov);
            // A failed check inside CheckIndexesMatchRows returns only from that function, so the
            // loop has to ask and stop itself; QFAIL then adds the seed and the step.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2").arg(seed).arg(i)));
        }
    }
};

// The begin and end calls of the table are counted. Inner pairs stay silent, and the signals for
// single changes are held while a pair is open, so each begin needs its own end or a forced end
// that closes them together.
class NotifyTest : public QObject
{
    Q_OBJECT
private slots:
    void nestedResetsEmitOnePair()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B"});
        QSignalSpy begin(doc.mov, &KDTabDati::BeginResetTable);
        QSignalSpy end(doc.mov, &KDTabDati::EndResetTable);
        QSignalSpy field(doc.mov, &KDTabDati::FieldDataChanged);

        doc.mov->NotifyViewBeginResetTable();
        doc.mov->NotifyViewBeginResetTable();
        QCOMPARE(begin.count(), 1);
        QString text = "X";
        QVERIFY(doc.mov->SetCampo(0, K::COL_DOC, text));
        // The edit itself succeeds; its signal is held. It is not sent later either: the field
        // count is still 0 after the outermost end, because the reset already tells the views to
        // read everything again.
        QCOMPARE(field.count(), 0);
        doc.mov->NotifyViewEndResetTable();
        QCOMPARE(end.count(), 0);
        doc.mov->NotifyViewEndResetTable();
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        QCOMPARE(field.count(), 0);
        QCOMPARE(doc.mov->GetResetNesting(), 0);

        // After the outermost end, signals flow again.
        QVERIFY(doc.mov->SetCampo(1, K::COL_DOC, text));
        QCOMPARE(field.count(), 1);
    }

    void endAtZeroAndForcedEnd()
    {
        KivTestDocument doc;
        QSignalSpy end(doc.mov, &KDTabDati::EndResetTable);
        QSignalSpy all(doc.mov, &KDTabDati::AllDataChanged);
        // An end without a begin still emits its signal, but the nesting stays at 0 and does not
        // become negative, which would upset the next pair.
        doc.mov->NotifyViewEndResetTable();
        QCOMPARE(doc.mov->GetResetNesting(), 0);
        QCOMPARE(end.count(), 1);

        doc.mov->NotifyViewBeginResetTable();
        doc.mov->NotifyViewBeginResetTable();
        doc.mov->NotifyViewBeginResetTable();
        QCOMPARE(doc.mov->GetResetNesting(), 3);
        // With true the nesting drops from 3 to 0 in one call and a single signal goes out, which
        // brings the total to 2 with the one from above.
        doc.mov->NotifyViewEndResetTable(true);
        QCOMPARE(doc.mov->GetResetNesting(), 0);
        QCOMPARE(end.count(), 2);

        // The all-data pair opens silently and closes with AllDataChanged.
        doc.mov->NotifyViewBeginAllDataChange();
        doc.mov->NotifyViewBeginAllDataChange();
        doc.mov->NotifyViewAllDataChanged();
        doc.mov->NotifyViewEndAllDataChange();
        QCOMPARE(all.count(), 0);
        doc.mov->NotifyViewEndAllDataChange();
        QCOMPARE(all.count(), 1);
        doc.mov->NotifyViewBeginAllDataChange();
        doc.mov->NotifyViewBeginAllDataChange();
        doc.mov->NotifyViewEndAllDataChange(true);
        QCOMPARE(all.count(), 2);
        QCOMPARE(doc.mov->GetResetNesting(), 0);
    }

    void zeroCountsEmitNothing()
    {
        KivTestDocument doc;
        QSignalSpy inserts(doc.mov, &KDTabDati::BeginInsertRows);
        QSignalSpy removes(doc.mov, &KDTabDati::BeginRemoveRows);
        QSignalSpy data(doc.mov, &KDTabDati::RowDataChanged);
        doc.mov->NotifyViewBeginInsertRows(5, 0);
        doc.mov->NotifyViewBeginRemoveRows(5, 0);
        doc.mov->NotifyViewRowsDataChanged(5, 0);
        QCOMPARE(inserts.count(), 0);
        QCOMPARE(removes.count(), 0);
        QCOMPARE(data.count(), 0);
        doc.mov->NotifyViewRowsDataChanged(5);
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(1).toInt(), 1);
    }

    void everySignalHeldInsideReset()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "C"});
        // The position matters: entry 0 must remain AllDataChanged, because the end of the test
        // reads that one by index.
        QVector<QSignalSpy *> spies{
            new QSignalSpy(doc.mov, &KDTabDati::AllDataChanged),
            new QSignalSpy(doc.mov, &KDTabDati::BeginInsertRows),
            new QSignalSpy(doc.mov, &KDTabDati::BeginRemoveRows),
            new QSignalSpy(doc.mov, &KDTabDati::ColumnDataChanged),
            new QSignalSpy(doc.mov, &KDTabDati::FieldDataChanged),
            new QSignalSpy(doc.mov, &KDTabDati::EndInsertRows),
            new QSignalSpy(doc.mov, &KDTabDati::EndRemoveRows),
            new QSignalSpy(doc.mov, &KDTabDati::HeaderDataChanged),
            new QSignalSpy(doc.mov, &KDTabDati::ResetTable),
            new QSignalSpy(doc.mov, &KDTabDati::RowDataChanged),
        };
        doc.mov->NotifyViewBeginAllDataChange();
        // Appending, removing, replacing a row, setting an attribute, setting the structure and
        // two direct notifications: each goes a different way to the views, and they all have to
        // stay silent until the pair closes.
        doc.mov->AppendEmptyRow();
        QVERIFY(doc.mov->RemoveRighe(0, 1));
        TipoRiga row;
        QVERIFY(doc.mov->SetRiga(0, row));
        QVERIFY(doc.mov->SetRowAttribute(0, 1));
        doc.mov->SetStruttura(doc.mov->GetStruttura());
        doc.mov->NotifyViewColumnDataChanged(K::COL_DOC);
        doc.mov->NotifyViewHeaderDataChanged(Qt::Horizontal, 0);
        for (QSignalSpy *spy : spies)
            QCOMPARE(spy->count(), 0);
        doc.mov->NotifyViewEndAllDataChange();
        QCOMPARE(spies.at(0)->count(), 1);
        qDeleteAll(spies);
    }
};

class RowsTest : public QObject
{
    Q_OBJECT
private slots:
    void removeBeyondTheEnd()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2", "3", "4", "5"});
        doc.kind->log.clear();
        QSignalSpy begin(doc.mov, &KDTabDati::BeginRemoveRows);
        QSignalSpy end(doc.mov, &KDTabDati::EndRemoveRows);
        // The range is cut at the end of the table: from row 4 of 6 just two rows are left, so the
        // signal carries 4 and 2 rather than 4 and 10.
        QVERIFY(doc.mov->RemoveRighe(4, 10));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(begin.at(0).at(0).toInt(), 4);
        QCOMPARE(begin.at(0).at(1).toInt(), 2);
        QCOMPARE(end.count(), 1);
        QCOMPARE(doc.mov->GetRowCount(), 4);
        QString text;
        doc.mov->GetCampo(3, K::COL_DOC, text);
        QCOMPARE(text, QString("3"));
        // The logic hears of each row before it goes, as a whole row.
        QCOMPARE(doc.kind->log, QStringList({"leave 103 4 -1", "leave 103 5 -1"}));
        QVERIFY(doc.mov->IsModified());
        QVERIFY(doc.document.IsModified());

        // After the removal row 4 no longer exists. A start outside the table returns false and
        // leaves both the rows and the signal count alone.
        QVERIFY(!doc.mov->RemoveRighe(4, 1));
        QVERIFY(!doc.mov->RemoveRighe(-1, 1));
        QCOMPARE(doc.mov->GetRowCount(), 4);
        QCOMPARE(begin.count(), 1);
    }

    void removeCountZeroRemovesOne()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2"});
        // A count of 0 is taken as 1: the row with text 1 goes and the row with text 2 moves up to
        // index 1. InsertEmptyRows differs, since a count of 0 inserts nothing there.
        QVERIFY(doc.mov->RemoveRighe(1, 0));
        QCOMPARE(doc.mov->GetRowCount(), 2);
        QString text;
        doc.mov->GetCampo(1, K::COL_DOC, text);
        QCOMPARE(text, QString("2"));
    }

    // The logic refusing does not keep rows: a deletion is not a question.
    void removeIgnoresRefusal()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2"});
        doc.kind->leaveAnswer = false;
        QVERIFY(doc.mov->RemoveRighe(0, 2));
        QCOMPARE(doc.mov->GetRowCount(), 1);
    }

    void replaceRowList_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("expected");
        // Replacing adjusts the size first and reports the content afterwards. Going from 5 rows
        // to 3 removes two rows from index 3, from 3 to 5 inserts two at index 3, and equal sizes
        // send the final signal alone.
        QTest::newRow("3 replacing 5") << 5 << 3 << "remove 3 2,end remove,all";
        QTest::newRow("5 replacing 3") << 3 << 5 << "insert 3 2,end insert,all";
        QTest::newRow("3 replacing 3") << 3 << 3 << "all";
    }
    void replaceRowList()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, expected);
        KivTestDocument doc;
        QStringList texts;
        for (int i = 0; i < before; ++i)
            texts << QString::number(i);
        doc.SetColumnRows(K::COL_DOC, texts);
        // Filling the table may have marked the document, so the flag is cleared here; the check
        // at the end then speaks for SetRighe alone.
        doc.document.SetModified(false);

        QStringList heard;
        // The five signals write into one list, so their order relative to each other is checked
        // too, which separate spies would not show.
        connect(doc.mov, &KDTabDati::BeginRemoveRows, this,
                [&heard](int f, int c) { heard << QStringLiteral("remove %1 %2").arg(f).arg(c); });
        connect(doc.mov, &KDTabDati::EndRemoveRows, this, [&heard] { heard << "end remove"; });
        connect(doc.mov, &KDTabDati::BeginInsertRows, this,
                [&heard](int f, int c) { heard << QStringLiteral("insert %1 %2").arg(f).arg(c); });
        connect(doc.mov, &KDTabDati::EndInsertRows, this, [&heard] { heard << "end insert"; });
        connect(doc.mov, &KDTabDati::AllDataChanged, this, [&heard] { heard << "all"; });

        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 0; i < after; ++i)
            list.AppendRiga(TipoRiga(), true);
        list.SetContatore(77);
        doc.mov->SetRighe(list);
        QCOMPARE(heard.join(','), expected);
        QCOMPARE(doc.mov->GetRowCount(), after);
        // The list brings its own counter.
        QCOMPARE(doc.mov->GetRighe().GetContatore(), 77);
        QVERIFY(doc.document.IsModified());
        // The hooks are not asked.
        QVERIFY(doc.kind->log.isEmpty());
    }

    void insertEmptyRows()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2"});
        // Read before the insertion, because every inserted row takes the next number of this
        // counter.
        const int counter = doc.mov->GetRighe().GetContatore();
        QSignalSpy begin(doc.mov, &KDTabDati::BeginInsertRows);
        QVERIFY(doc.mov->InsertEmptyRows(2, 0));
        QCOMPARE(begin.count(), 0);
        QCOMPARE(doc.mov->GetRowCount(), 3);

        QVERIFY(doc.mov->InsertEmptyRows(1, 3));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(begin.at(0).at(0).toInt(), 1);
        QCOMPARE(begin.at(0).at(1).toInt(), 3);
        QCOMPARE(doc.mov->GetRowCount(), 6);
        // Each inserted at the same index: the numbers fall towards the end of the run.
        QCOMPARE(doc.mov->GetRighe().At(1).GetNumero(), counter + 3);
        QCOMPARE(doc.mov->GetRighe().At(2).GetNumero(), counter + 2);
        QCOMPARE(doc.mov->GetRighe().At(3).GetNumero(), counter + 1);
        QString text;
        doc.mov->GetCampo(4, K::COL_DOC, text);
        QCOMPARE(text, QString("1"));
        QVERIFY(doc.kind->log.isEmpty());

        // A position the table does not have announces nothing.
        QVERIFY(!doc.mov->InsertEmptyRows(7, 1));
        QVERIFY(!doc.mov->InsertRighe(-1, TipoRiga(), true));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(doc.mov->GetRowCount(), 6);
    }

    // An edit on the new-row line appends a row first, recorded in the edit's step; when the
    // edit is refused the row goes again and the table is as before.
    void refusedEditOnNewRowLine()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2", "3"});
        GruppoUndo step{AppText(AppText::UNDO_MODIFICA)};
        QVERIFY(doc.mov->AppendEmptyRowUndo(&step, K::COL_AMOUNT));
        QCOMPARE(doc.mov->GetRowCount(), 5);
        QCOMPARE(step.GetCount(), 1);
        // The step holds what undoing needs: an insertion of one row at index 4, with the cell of
        // the edit as its position. The append does not put the step into the history; the caller
        // does that with AddGroup, as the next test shows.
        QCOMPARE(step.At(0)->GetKind(), int(OperazioneUndo::RIGHE_INSERITE));
        QCOMPARE(step.At(0)->GetRow(), 4);
        QCOMPARE(step.At(0)->GetCount(), 1);
        QCOMPARE(step.At(0)->GetPosition(), Posizione(4, K::COL_AMOUNT));
        QString text = "abc"; // not a number
        // A refused edit leaves the new row in the table, so the caller has to take it away again,
        // as the next line does.
        QVERIFY(!doc.mov->SetCampo(4, K::COL_AMOUNT, text));
        QVERIFY(doc.mov->RemoveRighe(4, 1));
        QCOMPARE(doc.mov->GetRowCount(), 4);

        // In a protected table the append fails with or without a step; nothing is recorded and no
        // row is added, so there is nothing to take back.
        doc.mov->SetProtected(true);
        GruppoUndo refused{AppText(AppText::UNDO_MODIFICA)};
        QVERIFY(!doc.mov->AppendEmptyRowUndo(&refused, K::COL_AMOUNT));
        QVERIFY(!doc.mov->AppendEmptyRowUndo(nullptr, K::COL_AMOUNT));
        QCOMPARE(refused.GetCount(), 0);
        QCOMPARE(doc.mov->GetRowCount(), 4);
    }

    // The accepted edit on the new-row line is one step; undoing it removes the row again.
    void acceptedEditOnNewRowLineUndoes()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2", "3"});
        auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICA));
        QVERIFY(doc.mov->AppendEmptyRowUndo(step.get(), K::COL_NOTES));
        QString text = "new";
        QVERIFY(doc.mov->SetCampo(4, K::COL_NOTES, text));
        StoriaUndo &history = doc.document.GetStoriaUndo();
        // release() gives the step up, and from here the history is responsible for it. Undoing
        // the recorded insertion removes row 4 together with the text typed into it.
        QVERIFY(history.AddGroup(step.release()));
        QVERIFY(history.Undo());
        QCOMPARE(doc.mov->GetRowCount(), 4);
    }

    void appendWithAStepOfItsOwn()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1"});
        StoriaUndo &history = doc.document.GetStoriaUndo();
        QVERIFY(doc.mov->AppendEmptyRowMacro(K::COL_DOC));
        QCOMPARE(doc.mov->GetRowCount(), 3);
        QCOMPARE(history.GetUndoCount(), 1);
        QCOMPARE(history.UndoCaption(), QString("Insert/Add rows"));
        QVERIFY(history.Undo());
        QCOMPARE(doc.mov->GetRowCount(), 2);

        doc.mov->SetProtected(true);
        // The number of steps is kept for comparison: a refused append must not leave an empty
        // step that the user could undo.
        const int steps = history.GetUndoCount();
        QVERIFY(!doc.mov->AppendEmptyRowMacro(K::COL_DOC));
        QCOMPARE(history.GetUndoCount(), steps);
        QCOMPARE(doc.mov->GetRowCount(), 2);
    }

    // The document's row deletion collects the rows of the table the table itself names.
    void removingNamesTheEditedTable()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1"});
        // Another table is named first, so the check at the end can pass only if the removal
        // itself names mov.
        doc.document.GetStoriaUndo().SetEditedTable(doc.conti);
        QVERIFY(doc.mov->RemoveRighe(0, 1));
        QCOMPARE(doc.document.GetStoriaUndo().GetEditedTable(), doc.mov);
    }

    void rowAttributes()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"0", "1", "2", "3"});
        doc.document.SetModified(false);
        QSignalSpy header(doc.mov, &KDTabDati::HeaderDataChanged);
        QVERIFY(doc.mov->SetRowAttribute(1, 2));
        // Setting the value a row already has returns false, as does a row outside the table;
        // neither sends a signal, so the header count stays at 1.
        QVERIFY(!doc.mov->SetRowAttribute(1, 2));
        QVERIFY(!doc.mov->SetRowAttribute(9, 1));
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(header.at(0).at(1).toInt(), 1);
        QCOMPARE(header.at(0).at(2).toInt(), 1);
        QCOMPARE(doc.mov->GetStatoRiga(1), 2);
        QCOMPARE(doc.mov->GetStatoRiga(9), 0);
        QVERIFY(doc.mov->HasRigheStato2());
        QVERIFY(!doc.document.IsModified());

        ListaRighe rows = doc.mov->GetRighe();
        TipoRiga row = rows.At(2);
        row.SetProtezione(1);
        rows.SetRiga(2, row);
        doc.mov->SetRighe(rows);
        QVERIFY(doc.mov->IsRigaProtetta(2));
        QVERIFY(!doc.mov->IsRigaProtetta(9));
        // The two numbers are the first and the last row, both included: with row 2 protected, 0
        // to 2 finds it and 0 to 1 does not. A last row beyond the table, such as 100, is allowed.
        QVERIFY(doc.mov->HasRigheProtette(0, 2));
        QVERIFY(doc.mov->HasRigheProtette(2, 100));
        QVERIFY(!doc.mov->HasRigheProtette(3, 100));
        QVERIFY(!doc.mov->HasRigheProtette(0, 1));
    }

    void memorizedRowsMarkOnlyTheTable()
    {
        KivTestDocument doc;
        doc.document.SetModified(false);
        ListaRighe memorized;
        memorized.SetTipo(ListaRighe::TIPO_RIGHEMEMORIZZATE);
        memorized.AppendRiga(TipoRiga(), true);
        doc.mov->SetRigheMemorizzate(memorized);
        QVERIFY(doc.mov->IsModified());
        QVERIFY(!doc.document.IsModified());
        QCOMPARE(doc.mov->GetRigheMemorizzate().GetCount(), 1);
    }

    void snapshotCopy()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B", "A"});
        doc.mov->SetProperty(7, "seven");
        doc.mov->SetDisplayGroup(12);
        doc.mov->SetPreferiti("id", "name");
        KDTabDati copy(*doc.mov);
        QCOMPARE(copy.GetId(), K::TAB_MOV);
        QCOMPARE(copy.GetDocument(), &doc.document);
        QCOMPARE(copy.GetXmlName(), doc.mov->GetXmlName());
        QCOMPARE(copy.GetProperty(7), QString("seven"));
        QCOMPARE(copy.GetDisplayGroup(), 12);
        QVERIFY(copy.IsPersistentRows());
        QCOMPARE(copy.GetStruttura(), doc.mov->GetStruttura());
        QCOMPARE(copy.GetRighe(), doc.mov->GetRighe());
        // The copy shares the row data with the original until one of them is written; the
        // SetCampo on the copy below must separate them first, or the original would read Z
        // instead of A.
        QVERIFY(copy.GetRighe().IsSharedWith(doc.mov->GetRighe()));
        QCOMPARE(copy.GetPreferitiId(), QString());
        int row = -1;
        QVERIFY(copy.FindRiga(K::COL_DOC, "A", row));
        QCOMPARE(row, 2);
        // Writing the copy leaves the original alone.
        QString text = "Z";
        QVERIFY(copy.SetCampo(0, K::COL_DOC, text));
        doc.mov->GetCampo(0, K::COL_DOC, text);
        QCOMPARE(text, QString("A"));
    }

    void assignProperties()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_DOC, {"A", "B"});
        doc.conti->SetProperty(3, "three");
        QSignalSpy begin(doc.conti, &KDTabDati::BeginResetTable);
        QSignalSpy end(doc.conti, &KDTabDati::EndResetTable);
        doc.document.SetModified(false);
        // Rows, structure, key columns and properties are taken over inside one reset pair, so the
        // views see a single change. The document stays unmodified even though the rows are
        // different.
        QVERIFY(doc.conti->AssignProperties(doc.mov));
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        QCOMPARE(doc.conti->GetRighe(), doc.mov->GetRighe());
        QCOMPARE(doc.conti->GetStruttura(), doc.mov->GetStruttura());
        QCOMPARE(doc.conti->GetKeyColumn2(), int(K::COL_DOC));
        QCOMPARE(doc.conti->GetKeyColumn(), int(K::COL_ACCOUNT));
        // Properties are the other's: its map replaces this one's.
        QCOMPARE(doc.conti->GetProperty(3), QString());
        int row = -1;
        QVERIFY(doc.conti->FindRiga(K::COL_DOC, "B", row));
        QCOMPARE(row, 1);
        QVERIFY(!doc.document.IsModified());
    }

    void printParts()
    {
        StruVista columns;
        columns.Name = "View";
        // The number of limits decides the part: none means the whole table, two limit the rows,
        // four limit rows and columns. Limits that are not given run from 0 to INT_MAX.
        const VistaStampa whole(columns);
        QVERIFY(whole.TuttaTabella);
        QCOMPARE(whole.PrimaRiga, 0);
        QCOMPARE(whole.UltimaRiga, INT_MAX);
        QCOMPARE(whole.UltimaColonna, INT_MAX);
        QCOMPARE(whole.Colonne.Name, QString("View"));
        const VistaStampa rows(columns, 3, 7);
        QVERIFY(!rows.TuttaTabella);
        QCOMPARE(rows.PrimaRiga, 3);
        QCOMPARE(rows.UltimaRiga, 7);
        QCOMPARE(rows.PrimaColonna, 0);
        QCOMPARE(rows.UltimaColonna, INT_MAX);
        const VistaStampa block(columns, 3, 7, 1, 2);
        QVERIFY(!block.TuttaTabella);
        QCOMPARE(block.PrimaColonna, 1);
        QCOMPARE(block.UltimaColonna, 2);
        QVERIFY(block != rows);
        QVERIFY(VistaStampa(columns, 3, 7) == rows);
    }

    void sortTakesColumnTypes()
    {
        KivTestDocument doc;
        doc.SetColumnRows(K::COL_AMOUNT, {"10", "9", "-1"});
        StruCampiChiaviSort keys;
        keys.colonna[0] = K::COL_AMOUNT;
        keys.alfanumerico[0] = false;
        doc.document.SetModified(false);
        QSignalSpy all(doc.mov, &KDTabDati::AllDataChanged);
        // Sort writes the column's type into keys, so the argument is changed by the call. The
        // type makes the order numeric: -1, 9, 10. As text, 10 would come before 9 and row 2 would
        // hold 9.
        doc.mov->Sort(keys);
        QCOMPARE(keys.tipoDato[0], int(TipoDatoCampo::Amount));
        QCOMPARE(all.count(), 1);
        QVERIFY(doc.document.IsModified());
        QString text;
        doc.mov->GetCampo(0, K::COL_AMOUNT, text);
        QCOMPARE(text, QString("-1"));
        doc.mov->GetCampo(2, K::COL_AMOUNT, text);
        QCOMPARE(text, QString("10"));
    }
};

// One program runs three test classes, so main is written out instead of coming from a QTEST
// macro; the result of the runs is the exit code.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The header signal carries an orientation; the spies store it as a variant.
    qRegisterMetaType<Qt::Orientation>();
    return kivtest::RunTestClasses<KeyIndexTest, NotifyTest, RowsTest>(argc, argv);
}

#include "tst_kdtabdati.moc"
