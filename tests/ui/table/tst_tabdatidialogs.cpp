// The sort, extract, find and columns dialogs of the table view: what each reads back
// from its controls, without a modal loop.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "modaldialogs.h"
#include "tableviewfixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "dlgfindandreplace.h"
#include "dlglistacampi.h"
#include "dlgnuovocampo.h"
#include "dlgordinarighe.h"
#include "dlgselezionarighe.h"
#include "msgmgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>
#include <QPushButton>

#include <limits>

using namespace kivtest;

namespace {

// Finds a button by its visible label. The "&" of the keyboard shortcut is removed from a copy of
// the text, so "&Find" matches "Find" and the button keeps its shortcut. The first match wins.
// Without one the result is null, which the tests dereference, so a renamed label crashes the run.
QPushButton *Button(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

// Builds the structure anew on each call, so changes one test makes to its view do not reach
// another.
StruVista MainView()
{
    StruVista view;
    MakeStructure().GetView(VIEW_MAIN, view);
    return view;
}

} // namespace

// The dialogs under test are built directly and driven by setting controls, clicking buttons or
// calling accept(), so each result can be read on the next line. Only the New column dialog,
// opened from within another, needs a prepared answer.
class TabDatiDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }

    void sortKeysReadBack()
    {
        StruCampiChiaviSort keys;
        keys.SetChiave(0, KivTestKind::COL_DOC);
        // The third argument false asks for descending order, read back below as ascendente[1]
        // being false.
        keys.SetChiave(1, KivTestKind::COL_AMOUNT, false);
        keys.SetChiave(3, KivTestKind::COL_NOTES); // beyond the dialog's three: passes through
        keys.soloSelezionate = true;
        keys.primaRiga = 2;
        keys.ultimaRiga = 5;
        DlgOrdinaRighe dialog(keys, MainView());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sort rows"));
        // A blank first key stays blank: the table then keeps its order.
        const QList<QComboBox *> combos = dialog.findChildren<QComboBox *>();
        // The combos are used by position, so the count is checked before at(0) picks the one of
        // the first key.
        QCOMPARE(combos.size(), 3);
        combos.at(0)->setCurrentIndex(0);
        dialog.accept();
        const StruCampiChiaviSort read = dialog.GetChiaviSort();
        // Doc was preset in this slot. The zero shows that the blank choice replaced it and that
        // the second key did not move up.
        QCOMPARE(read.colonna[0], 0);
        QCOMPARE(read.colonna[1], int(KivTestKind::COL_AMOUNT));
        QVERIFY(!read.ascendente[1]);
        QVERIFY(!read.alfanumerico[1]); // an Amount key never compares as text digits
        QCOMPARE(read.colonna[3], int(KivTestKind::COL_NOTES));
        QVERIFY(read.soloSelezionate);
        QCOMPARE(read.primaRiga, 2);
        QCOMPARE(read.ultimaRiga, 5);
    }

    void extractCriteriaReadBack()
    {
        StruRigheEstrai criteria;
        criteria.colonna = KivTestKind::COL_NOTES;
        criteria.operatore = StruRigheEstrai::OP_UGUALE;
        criteria.valore = QStringLiteral("x");
        criteria.righeSelezionate = true;
        DlgSelezionaRighe dialog(criteria, nullptr, MainView());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Extract rows"));
        // Disabling comes after construction, when the preset choice is already in the control.
        // This tells a disabled control from an unticked one.
        dialog.EnableSelectedRows(false);
        dialog.accept();
        const StruRigheEstrai read = dialog.GetCriteri();
        QCOMPARE(read.colonna, int(KivTestKind::COL_NOTES));
        QCOMPARE(read.valore, QStringLiteral("x"));
        QVERIFY(read.ignoraMaiuscole); // "Match case" always opens unchecked
        QVERIFY(read.righeSelezionate); // disabled, the preset choice still stands
    }

    void columnsSetupReadsWidthsAndMarks()
    {
        // The 3 is the zero-based row that starts as current: Doc 0, Amount 1, Date 2, Notes 3.
        DlgListaCampi dialog(MainView(), 3, QStringLiteral("Transactions"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Columns setup [Transactions - Main]"));
        auto *list = dialog.findChild<QListView *>();
        auto *width = dialog.findChild<QDoubleSpinBox *>();
        QVERIFY(list && width);
        auto *items = qobject_cast<QStandardItemModel *>(list->model());
        QVERIFY(items);
        // Stands in for the user's click on a row. The change of current row is what makes the
        // dialog store the edits of the column being left.
        const auto setCurrentRow = [list](int row) {
            list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect);
        };
        QCOMPARE(list->currentIndex().row(), 3); // Notes
        width->setValue(1.15);                   // 1.15 cm is 115 hundredths
        setCurrentRow(0);                        // saving on leaving the column
        TipoDefCampo notes;
        QVERIFY(dialog.GetListaCampi().GetDefCampo(KivTestKind::COL_NOTES, notes));
        // In binary floating point 1.15 * 100 comes out just under 115, so a plain cut to an
        // integer would give 114. The test holds the dialog to rounding.
        QCOMPARE(notes.Width, 115);

        // The check mark is changed on row 1 while row 0 is current, so visibility must be taken
        // from the item itself and not just from the current row.
        items->item(1)->setCheckState(Qt::Unchecked); // Amount hidden
        setCurrentRow(2);
        Button(&dialog, QStringLiteral("Delete"))->click(); // Date marked, no longer listed
        ModalDialogs modal;
        // Registered before the click on Add, which returns only after the New column dialog has
        // been closed.
        modal.Press<DlgNuovoCampo>(QDialogButtonBox::Ok);
        Button(&dialog, QStringLiteral("Add"))->click();
        const StruVista read = dialog.GetListaCampi();
        TipoDefCampo column;
        QVERIFY(read.GetDefCampo(KivTestKind::COL_AMOUNT, column));
        QVERIFY(!column.Visible);
        QVERIFY(read.GetDefCampo(KivTestKind::COL_DATE, column));
        // The deleted column is still found in the view that is read back, marked for removal.
        // Only the list in the dialog drops it, as the loop below checks.
        QVERIFY(column.ToRemove);
        QVERIFY(read.GetDefCampo(4096, column));
        QCOMPARE(column.Name, QStringLiteral("NewColumn"));
        QCOMPARE(column.Width, 300); // the New column dialog's width of a Text column
        for (int i = 0; i < items->rowCount(); ++i)
            QVERIFY(items->item(i)->text() != QStringLiteral("Date"));

        dialog.SetColonneFisse(true);
        QVERIFY(Button(&dialog, QStringLiteral("Add"))->isHidden());
        QVERIFY(Button(&dialog, QStringLiteral("Delete"))->isHidden());
    }

    void findDialogDrivesTheView()
    {
        // The message list and the find state are global and outlive a test. Both are reset so
        // that the checks below see only what this test caused.
        ToolMgr::GetMsgMgr()->ClearList(true);
        SetGlobalFindReplace(StruFindReplace());
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, QStringLiteral("a")}},
                            RowValues{{KivTestKind::COL_NOTES, QStringLiteral("needle")}},
                            RowValues{{KivTestKind::COL_DOC, QStringLiteral("b")}}});
        f.SetCurrent(0, C_DOC);
        StruFindReplace state(KivTestKind::TAB_MOV, false);
        state.cercaIn = 1;
        // An end position at the largest integers lies past every cell of this table, so the
        // search is not cut short.
        state.fine = Posizione(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        DlgFindAndReplace dialog(state, f.view.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find"));
        // value(0) gives null on an empty list, where at(0) would assert, so the next line can
        // report a missing combo as a plain failure.
        auto *search = dialog.findChildren<QComboBox *>().value(0);
        QVERIFY(search);
        search->setEditText(QStringLiteral("needle"));
        Button(&dialog, QStringLiteral("Find"))->click();
        // The search started from (0, Doc), passed over the "a" there and made the matching cell
        // current. The global state checked next must hold the same position.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
        QCOMPARE(GetGlobalFindReplace().trovato, Posizione(1, C_NOTES));
        QCOMPARE(dialog.GetDati().listaCerca, QStringList({"needle"}));
        search->setEditText(QStringLiteral("absent"));
        Button(&dialog, QStringLiteral("Find"))->click();
        QVERIFY(ToolMgr::GetMsgMgr()->GetMessagesText().contains(
            AppMsg(AppMsg::ERR_TESTONONTROV).GetText()));
        // The history keeps the newest text last; the combo shows it first.
        QCOMPARE(dialog.GetDati().listaCerca, QStringList({"needle", "absent"}));
        // The failed search leaves the current cell on the earlier match.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
    }

    void replaceWorksOnTheMatchShown()
    {
        // Two matches, (0, Doc) and (1, Notes), one before and one after the starting cell, so the
        // order in which they are reached shows.
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, QStringLiteral("ab")}},
                            RowValues{{KivTestKind::COL_NOTES, QStringLiteral("ab")}}});
        f.SetCurrent(1, C_DOC);
        StruFindReplace state(KivTestKind::TAB_MOV, true);
        state.cercaIn = 1;
        state.fine = Posizione(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        state.corrente = Posizione(1, C_AMOUNT);
        DlgFindAndReplace dialog(state, f.view.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find and replace"));
        const QList<QComboBox *> combos = dialog.findChildren<QComboBox *>();
        // The first combo holds the text to find, the second its replacement.
        combos.at(0)->setEditText(QStringLiteral("ab"));
        combos.at(1)->setEditText(QStringLiteral("cd"));
        // The first Replace examines (1, Amount), which does not match, and goes on to the
        // next match.
        Button(&dialog, QStringLiteral("Replace"))->click();
        // Both cells are still "ab": the first press only moved the current cell to (1, Notes).
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("ab"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("ab"));
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
        // Now the current cell is a match. It becomes "cd" and the search goes on past the last
        // row, wrapping round to (0, Doc), which is shown but not yet changed.
        Button(&dialog, QStringLiteral("Replace"))->click();
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("cd"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("ab"));
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_DOC));
        // Two presses but one changed cell, so one undo step: moving to a match adds nothing to
        // the history.
        QCOMPARE(f.history().GetUndoCount(), 1);
    }
};

int main(int argc, char **argv)
{
    // Created before the globals and the dialogs, and destroyed after DeleteAppGlobals has run.
    // The status is kept in a variable so that this cleanup happens before returning.
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<TabDatiDialogsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tabdatidialogs.moc"
