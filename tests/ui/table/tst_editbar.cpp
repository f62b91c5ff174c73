// The main window's cell edit bar bound to a table view: typing edits the cell live, the keys
// that leave the bar store the value and move, Escape puts the stored value back, leaving the
// bar with the mouse stores, and a protected cell is never edited through it.
#include "kivtest.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "kivlineedit.h"
#include "msgmgr.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace kivtest;

namespace {

// Three rows, so that an edit in the middle one, row 1, has a neighbour to move to both up (row 0)
// and down (row 2).
QVector<RowValues> NotesRows()
{
    return {RowValues{{KivTestKind::COL_NOTES, QStringLiteral("first")}},
            RowValues{{KivTestKind::COL_NOTES, QStringLiteral("kept")}},
            RowValues{{KivTestKind::COL_NOTES, QStringLiteral("third")}}};
}

// The view and the bar in one window, the bar bound as the document window binds it.
struct BarFixture
{
    BarFixture() : view(NotesRows())
    {
        auto *layout = new QVBoxLayout(&window);
        bar = new KivLineEdit(&window);
        bar->addResetButton(false);
        bar->addOkButton(false);
        layout->addWidget(bar);
        // The window becomes the parent of a view that the fixture's smart pointer still owns; the
        // destructor takes this back.
        view.view->setParent(&window);
        layout->addWidget(view.view.get());
        view.view->bindEditBar(bar);
    }
    ~BarFixture()
    {
        // The binding ends while both sides still exist. Members are destroyed in reverse order of
        // declaration, so the view goes first and the bar later, as a child of the window.
        view.view->releaseEditBar();
        // Without a parent the view is left to its smart pointer alone.
        view.view->setParent(nullptr);
    }

    // Focus on the bar, its text selected, then the text typed.
    void TypeInBar(const QString &text)
    {
        // The focus comes first because it starts the bar's edit of the current cell. Selecting
        // everything makes the first key replace the stored text: "Hel" typed over "kept" gives
        // "Hel", not "keptHel".
        bar->setFocus();
        bar->selectAll();
        QTest::keyClicks(bar, text);
    }

    KivTestDocument &doc() { return view.doc; }

    QWidget window;
    TableViewFixture view;
    KivLineEdit *bar = nullptr;
};

} // namespace

// Each test builds its own fixture and so starts from fresh rows, history and focus. The message
// manager is shared by all of them.
class EditBarTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(ToolMgr::GetMsgMgr());
        // Messages are still counted with the display off, which the protected cell test relies
        // on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }

    void barFollowsTheCurrentCell()
    {
        BarFixture f;
        // The window has to be active before anything else: without an active window no widget
        // holds the keyboard focus, and the focus is what the bar's edit hangs on.
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        QCOMPARE(f.bar->text(), QStringLiteral("kept"));
        f.view.SetCurrent(2, C_NOTES);
        QCOMPARE(f.bar->text(), QStringLiteral("third"));
    }

    void typingShowsLiveInTheCell()
    {
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        f.TypeInBar(QStringLiteral("Hel"));
        // The live text is seen through the model's display value only; the document's own cell
        // keeps "kept" until the edit is stored.
        QCOMPARE(f.view.Index(1, C_NOTES).data().toString(), QStringLiteral("Hel"));
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("kept"));
        QVERIFY(f.view.view->isEditorOpen());
    }

    void leavingKeysStoreAndMove_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Row and column are those of the cell expected to be current after the key, starting from
        // row 1 of the Notes column.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("Tab moves right") << int(Qt::Key_Tab) << 0 << 1 << int(C_ACCOUNT);
        // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier, so the row gives
        // both.
        QTest::newRow("Backtab moves left")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 1 << int(C_DATE);
        // Enter in the bar stores without moving, unlike Enter in a cell's own editor, which goes
        // one column to the right.
        QTest::newRow("Enter stays") << int(Qt::Key_Return) << 0 << 1 << int(C_NOTES);
        QTest::newRow("Ctrl+Down moves down")
            << int(Qt::Key_Down) << int(Qt::ControlModifier) << 2 << int(C_NOTES);
        QTest::newRow("Ctrl+Up moves up")
            << int(Qt::Key_Up) << int(Qt::ControlModifier) << 0 << int(C_NOTES);
    }
    void leavingKeysStoreAndMove()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, column);
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        f.TypeInBar(QStringLiteral("Hello"));
        QTest::keyClick(f.bar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("Hello"));
        QCOMPARE(f.view.table()->currentIndex(), f.view.Index(row, column));
        QCOMPARE(QApplication::focusWidget(), f.view.table());
        // The five letters were shown live one after the other, yet they make a single undo step.
        QCOMPARE(f.view.history().GetUndoCount(), 1);
        // No cell is tied to the bar any more, so a later edit through it has to start anew from
        // the focus.
        QVERIFY(!f.view.view->getEditBarIndex().isValid());
        QVERIFY(!f.view.view->isEditorOpen());
    }

    void escapePutsTheStoredValueBack()
    {
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        f.TypeInBar(QStringLiteral("Hello"));
        QTest::keyClick(f.bar, Qt::Key_Escape);
        QCOMPARE(f.bar->text(), QStringLiteral("kept"));
        QCOMPARE(f.view.Index(1, C_NOTES).data().toString(), QStringLiteral("kept"));
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("kept"));
        QCOMPARE(QApplication::focusWidget(), f.view.table());
        // The live text never became a change of the document, so there is nothing to undo.
        QCOMPARE(f.view.history().GetUndoCount(), 0);
        // A second bar edit of the same cell starts again from the stored value.
        f.TypeInBar(QStringLiteral("Again"));
        // Escape gave the focus back to the table, so the typing above had to open a new bar edit;
        // Enter stores "Again" with nothing left of "Hello".
        QTest::keyClick(f.bar, Qt::Key_Return);
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("Again"));
    }

    void resetButtonPutsTheStoredValueBack()
    {
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        f.TypeInBar(QStringLiteral("Hello"));
        QVERIFY(f.bar->getResetButton()->isVisible());
        // The click must put the value back and must not count as leaving the bar, which would
        // store "Hello".
        QTest::mouseClick(f.bar->getResetButton(), Qt::LeftButton);
        QCOMPARE(f.bar->text(), QStringLiteral("kept"));
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("kept"));
    }

    void leavingTheBarStores()
    {
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        f.TypeInBar(QStringLiteral("Moved"));
        // Focus given with the mouse reason acts as a click on the table but has no position, so
        // the current cell stays at row 1 and the bar goes on showing its text.
        f.view.table()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("Moved"));
        QCOMPARE(f.bar->text(), QStringLiteral("Moved"));
        QCOMPARE(f.view.history().GetUndoCount(), 1);
    }

    void focusPassingThroughStoresNothing()
    {
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        // The flag is cleared here so that the check at the end speaks for the focus change alone.
        f.doc().document.SetModified(false);
        f.bar->setFocus();
        // The focus by itself already ties the bar to the cell, before a key is typed. What
        // leaving must notice is that the text was not changed.
        QVERIFY(f.view.view->getEditBarIndex().isValid());
        f.view.table()->setFocus(Qt::MouseFocusReason);
        QVERIFY(!f.view.view->getEditBarIndex().isValid());
        QCOMPARE(f.view.history().GetUndoCount(), 0);
        QVERIFY(!f.doc().document.IsModified());
    }

    void protectedCellIsNotEditedThroughTheBar()
    {
        BarFixture f;
        TipoRiga row;
        f.view.doc.mov->GetRiga(1, row);
        row.SetProtezione(1);
        // The row is read, changed and written back before the cell becomes current, so that the
        // bar meets the protection when it first follows the cell.
        f.view.doc.mov->SetRiga(1, row);
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        QVERIFY(f.bar->isReadOnly());
        // Earlier tests may have left messages in the shared count, so the difference is checked
        // and not the total.
        const int before = ToolMgr::GetMsgMgr()->GetMessageCount();
        f.bar->setFocus();
        // The refusal hands the focus straight back to the table, with one message and no bar edit
        // begun.
        QCOMPARE(QApplication::focusWidget(), f.view.table());
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), before + 1);
        QVERIFY(!f.view.view->getEditBarIndex().isValid());
    }

    void closeAndCommitStoresTheBarText()
    {
        BarFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(1, C_NOTES);
        f.TypeInBar(QStringLiteral("Pending"));
        // The view is asked to finish the edit while the focus is still in the bar; the outcome
        // has to match that of a leaving key, with one undo step and the focus in the table.
        f.view.view->CloseAndCommitEditor();
        QCOMPARE(f.view.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("Pending"));
        QCOMPARE(f.view.history().GetUndoCount(), 1);
        QCOMPARE(QApplication::focusWidget(), f.view.table());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    int status = 0;
    {
        // The inner block destroys the test object before the globals are deleted.
        EditBarTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    DeleteAppGlobals();
    return status;
}

#include "tst_editbar.moc"
