// The dialogs on a table's rows over real table views: sort keys, extract criteria, find and
// replace with its histories and areas, the text export and import options, the page
// numbering and the document's default style. The dialogs run without exec(): the tests set
// their controls, click their buttons and read what they hand back.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "scripteddialogs.h"
#include "tableviewfixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "defstrutdatiexport.h"
#include "dlgdatitab.h"
#include "dlgfindandreplace.h"
#include "dlgnumerazionepagina.h"
#include "dlgordinarighe.h"
#include "dlgselezionarighe.h"
#include "dlgstileriga.h"
#include "kivcartella.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "stileriga.h"
#include "storiaundo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <limits>

using namespace kivtest;

namespace {

// The columns the dialogs list in their field combo boxes. The tests choose from them by title,
// such as "Notes", "Amount", "Doc" and "Date".
StruVista MainView()
{
    StruVista view;
    MakeStructure().GetView(VIEW_MAIN, view);
    return view;
}

// Finds a control by class and object name at any depth below the dialog. A wrong class gives null
// just as a wrong name does. The callers use the result unchecked, so the warning is what tells
// which control was missing.
template <typename T> T *Child(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no control %s", name);
    return child;
}

// Picks an entry by its exact text, which lets the dialog react as it does to a user's choice.
// QVERIFY2 returns from this function, not from the test: a missing text marks the test as failed,
// the selection stays as it was and the caller goes on.
void Choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// The text of the messages gathered since init() last emptied the list. It grows over a test, so a
// test can count how often a message came.
QString Messages()
{
    return ToolMgr::GetMsgMgr()->GetMessagesText();
}

// Used as row and column of an area's end, it means "to the last cell" whatever the size of the
// table.
constexpr int kMax = std::numeric_limits<int>::max();

// The state the view's Find command builds for the whole table, the cursor on (row, column).
StruFindReplace WholeTable(int row, int column, bool replace = false)
{
    StruFindReplace state(KivTestKind::TAB_MOV, replace);
    state.cercaIn = 1;
    state.inizio = Posizione(0, 0);
    state.fine = Posizione(kMax, kMax);
    // Find looks from the cell after corrente, while Replace examines corrente itself, so a
    // replace state starts one column further on. With the cursor on (0, Doc), Find gets (0, Doc)
    // and Replace gets (0, Amount); both leave out the cursor's cell at first. Tests that want
    // that cell examined set corrente themselves.
    state.corrente = Posizione(row, column + (replace ? 1 : 0));
    return state;
}

// Types the text and clicks Find next. click() runs the dialog's handler before it returns, so the
// caller can check the current cell and the messages straight away.
void Find(DlgFindAndReplace &dialog, const QString &text)
{
    Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(text);
    Child<QPushButton>(&dialog, "findNextButton")->click();
}

} // namespace

class RowDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. The messages are read back as text through Messages(), so none
    // has to be shown and closed by hand.
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }
    void init()
    {
        // init() runs before each test function and each of its data rows, so Messages() starts
        // empty there.
        ToolMgr::GetMsgMgr()->ClearList(true);
        // A successful search writes its state into this global record. Without the reset, the
        // text and history of one test would reach the next, and findWithoutMatchChangesNothing()
        // could not compare with a default record.
        SetGlobalFindReplace(StruFindReplace());
    }

    // ---- Sort rows ------------------------------------------------------------------------

    void sortKeysAndNumberBoxes()
    {
        StruCampiChiaviSort keys;
        // Just the first of the three keys is set; the other two combo boxes have to open blank.
        keys.SetChiave(0, KivTestKind::COL_NOTES);
        DlgOrdinaRighe dialog(keys, MainView());
        auto *first = Child<QComboBox>(&dialog, "fieldComboBox");
        auto *second = Child<QComboBox>(&dialog, "fieldComboBox_2");
        auto *third = Child<QComboBox>(&dialog, "fieldComboBox_3");
        auto *number = Child<QCheckBox>(&dialog, "compairAsNumberCheckBox");
        auto *number2 = Child<QCheckBox>(&dialog, "compairAsNumberCheckBox_2");
        auto *selection = Child<QCheckBox>(&dialog, "selectionOnlyCheckBox");
        QCOMPARE(first->currentText(), QStringLiteral("Notes"));
        QCOMPARE(second->currentText(), QString());
        QCOMPARE(third->currentText(), QString());
        QVERIFY(Child<QRadioButton>(&dialog, "ascendingRadioButton")->isChecked());
        // A Text key: checked and enabled; unchecked reads false; another column checks it.
        QVERIFY(number->isChecked() && number->isEnabled());
        // The user's own choice has to survive until accept(), although the box opened checked for
        // this column.
        number->setChecked(false);
        // An Amount key: checked but disabled, reads false.
        Choose(second, QStringLiteral("Amount"));
        QVERIFY(number2->isChecked() && !number2->isEnabled());
        Child<QRadioButton>(&dialog, "descendingRadioButton_2")->setChecked(true);
        // The keys came without soloSelezionate, so there is no range of rows to offer and the box
        // cannot be used.
        QVERIFY(!selection->isEnabled() && !selection->isChecked());
        // accept() takes the controls over into the keys that GetChiaviSort() returns. The dialog
        // stays usable afterwards, so the test changes controls and accepts again further down.
        dialog.accept();
        StruCampiChiaviSort read = dialog.GetChiaviSort();
        QCOMPARE(read.colonna[0], int(KivTestKind::COL_NOTES));
        QVERIFY(!read.alfanumerico[0]);
        QCOMPARE(read.colonna[1], int(KivTestKind::COL_AMOUNT));
        // The box for Amount looks checked, yet the key reads false: what counts is a box that is
        // both checked and enabled.
        QVERIFY(!read.alfanumerico[1]);
        QVERIFY(!read.ascendente[1]);
        // A key left blank reads back as column 0.
        QCOMPARE(read.colonna[2], 0);
        QVERIFY(!read.soloSelezionate);

        // The box was unchecked for Notes above; changing the column to Doc sets it back to
        // checked.
        Choose(first, QStringLiteral("Doc"));
        QVERIFY(number->isChecked() && number->isEnabled());
        // A blank first key with the second set: the first reads 0.
        first->setCurrentIndex(0);
        QVERIFY(!number->isEnabled());
        dialog.accept();
        read = dialog.GetChiaviSort();
        QCOMPARE(read.colonna[0], 0);
        // The keys are not moved up to close the gap: Amount stays the second key although the
        // first is blank.
        QCOMPARE(read.colonna[1], int(KivTestKind::COL_AMOUNT));
    }

    void sortKeyNotInTheViewAndSelectedRange()
    {
        StruCampiChiaviSort keys;
        keys.SetChiave(0, 4999); // no such column in the view
        keys.SetChiave(1, KivTestKind::COL_DOC);
        // This flag both enables the selection box and checks it. The range itself has no control
        // in the dialog; it has to come back as it went in.
        keys.soloSelezionate = true;
        keys.primaRiga = 1;
        keys.ultimaRiga = 3;
        DlgOrdinaRighe dialog(keys, MainView());
        // A column id that the view does not hold opens as a blank key, and below it reads back as
        // 0 rather than 4999.
        QCOMPARE(Child<QComboBox>(&dialog, "fieldComboBox")->currentText(), QString());
        auto *selection = Child<QCheckBox>(&dialog, "selectionOnlyCheckBox");
        QVERIFY(selection->isEnabled() && selection->isChecked());
        dialog.accept();
        StruCampiChiaviSort read = dialog.GetChiaviSort();
        QCOMPARE(read.colonna[0], 0);
        QVERIFY(read.soloSelezionate);
        QCOMPARE(read.primaRiga, 1);
        QCOMPARE(read.ultimaRiga, 3);
        // The user may still widen the sort to the whole table, which clears the flag on the next
        // accept().
        selection->setChecked(false);
        dialog.accept();
        QVERIFY(!dialog.GetChiaviSort().soloSelezionate);
    }

    void sortCancelLeavesTheTable()
    {
        // The rows are out of order on purpose: a sort in either direction would move "b" or "a"
        // from its place and show in the cells checked below.
        TableViewFixture f(DocRows({"b", "c", "a"}));
        f.SetCurrent(0, C_DOC);
        // Puts a function in place of the sort dialog that RigheSort() opens. The function is
        // shared by the views, so the previous one is kept and set again after the call.
        const auto previous = TabDatiView::SetSortDialog(
            [](StruCampiChiaviSort &keys, const StruVista &view, QWidget *parent) {
                DlgOrdinaRighe dialog(keys, view, parent);
                // Stands for the user's Cancel. result() is then not Accepted, so the function
                // returns false and leaves keys as they were.
                dialog.reject();
                if (dialog.result() != QDialog::Accepted)
                    return false;
                keys = dialog.GetChiaviSort();
                return true;
            });
        f.view->RigheSort();
        TabDatiView::SetSortDialog(previous);
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("b"));
        QCOMPARE(f.Cell(2, KivTestKind::COL_DOC), QStringLiteral("a"));
        // A cancelled sort must not leave an empty step in the undo history either.
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    // ---- Extract rows ---------------------------------------------------------------------

    void extractOpensOnTheFilter()
    {
        StruRigheEstrai criteria;
        criteria.colonna = KivTestKind::COL_NOTES;
        criteria.operatore = StruRigheEstrai::OP_UGUALE;
        criteria.valore = QStringLiteral("Rent");
        criteria.ignoraMaiuscole = false; // asked for case, still opens unchecked
        DlgSelezionaRighe dialog(criteria, nullptr, MainView());
        // Criteria that ask for neither the selected rows nor all rows open on the filter choice,
        // with its group ready for input.
        QVERIFY(Child<QRadioButton>(&dialog, "filterRowsRadioButton")->isChecked());
        QVERIFY(Child<QGroupBox>(&dialog, "filterRowsGroupBox")->isEnabled());
        QCOMPARE(Child<QComboBox>(&dialog, "fieldComboBox")->currentText(),
                 QStringLiteral("Notes"));
        QCOMPARE(Child<QComboBox>(&dialog, "conditionComboBox")->currentText(),
                 QStringLiteral("= Equal"));
        QCOMPARE(Child<QComboBox>(&dialog, "conditionComboBox")->count(), 11);
        // The first entry is blank and stands for "no column"; the view's columns follow it.
        QCOMPARE(Child<QComboBox>(&dialog, "fieldComboBox")->itemText(0), QString());
        QCOMPARE(Child<QLineEdit>(&dialog, "valueLineEdit")->text(), QStringLiteral("Rent"));
        QVERIFY(!Child<QCheckBox>(&dialog, "matchCaseCheckBox")->isChecked());
        dialog.accept();
        const StruRigheEstrai read = dialog.GetCriteri();
        // matchCaseCheckBox holds the opposite of ignoraMaiuscole. It opened unchecked, so
        // accepting turns the false set above into true.
        QVERIFY(read.ignoraMaiuscole);
        QVERIFY(!read.numerico); // a Text column
        QVERIFY(!read.righeSelezionate && !read.tutteLeRighe);
    }

    void extractSelectedRowsPreset()
    {
        StruRigheEstrai criteria;
        criteria.righeSelezionate = true;
        DlgSelezionaRighe dialog(criteria, nullptr, MainView());
        auto *selected = Child<QRadioButton>(&dialog, "selectedRowsRadioButton");
        auto *group = Child<QGroupBox>(&dialog, "filterRowsGroupBox");
        QVERIFY(selected->isChecked());
        // The filter's controls can be used only while the filter choice is on; the click below
        // shows that the group follows the radio button.
        QVERIFY(!group->isEnabled());
        Child<QRadioButton>(&dialog, "filterRowsRadioButton")->setChecked(true);
        QVERIFY(group->isEnabled());

        DlgSelezionaRighe disabled(criteria, nullptr, MainView());
        // Disabling the choice does not take it back: the button stays checked, and accept() still
        // reports the selected rows. A caller that disables it has to preset another choice if it
        // wants another result.
        disabled.EnableSelectedRows(false);
        auto *preset = Child<QRadioButton>(&disabled, "selectedRowsRadioButton");
        QVERIFY(preset->isChecked() && !preset->isEnabled());
        disabled.accept();
        QVERIFY(disabled.GetCriteri().righeSelezionate);
    }

    void extractValueInTheColumnsForm_data()
    {
        // The first two columns are the input, the other three are what the criteria must hold
        // after accept().
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("numeric");
        // The date typed day first becomes year, month, day.
        QTest::newRow("date") << "Date" << "14.3.2011" << int(KivTestKind::COL_DATE)
                              << "20110314" << true;
        // The same typed text as in the date row, to show that the column decides on the
        // conversion: in a Text column it stays as typed and is not compared as a number.
        QTest::newRow("text") << "Notes" << "14.3.2011" << int(KivTestKind::COL_NOTES)
                              << "14.3.2011" << false;
        // No column: the value as typed and compare as number as it was.
        QTest::newRow("no column") << "" << " 14.3.2011 " << 0 << " 14.3.2011 " << true;
        // Nothing of "abc" reads as a date: day, month and year all take today's (the clock
        // is fixed to 2011-07-15), and that is what the criteria receive, without a message.
        QTest::newRow("abc on a date") << "Date" << "abc" << int(KivTestKind::COL_DATE)
                                       << "20110715" << true;
    }
    void extractValueInTheColumnsForm()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(int, id);
        QFETCH(QString, value);
        QFETCH(bool, numeric);
        // Fixes "today" until the end of this function. The "abc on a date" row takes its day,
        // month and year from the clock and would otherwise give another value on another day.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2011, 7, 15), QTime(10, 0)));
        TableViewFixture f;
        StruRigheEstrai criteria;
        // Starts as true so that both outcomes can be seen: the Notes column turns it to false,
        // while the row without a column leaves it alone.
        criteria.numerico = true;
        DlgSelezionaRighe dialog(criteria, f.doc.mov, MainView());
        auto *field = Child<QComboBox>(&dialog, "fieldComboBox");
        // An empty name means the blank first entry, picked by its index.
        if (column.isEmpty())
            field->setCurrentIndex(0);
        else
            Choose(field, column);
        Child<QLineEdit>(&dialog, "valueLineEdit")->setText(typed);
        dialog.accept();
        const StruRigheEstrai read = dialog.GetCriteri();
        QCOMPARE(read.colonna, id);
        QCOMPARE(read.valore, value);
        QCOMPARE(read.numerico, numeric);
        // The conversion reports nothing, not even for "abc", so a message here would be a change
        // of behaviour.
        QCOMPARE(Messages(), QString());
    }

    void extractListsANamelessColumnAsABlank()
    {
        StruVista view;
        TipoDefCampo nameless;
        // The id alone tells this column apart, as it has no name. It has to come back from the
        // criteria at the end although there is no title to see.
        nameless.Number = 4100;
        nameless.Valid = true;
        // Without the column in the view, the combo box would open blank and the checks below
        // would test something else.
        QVERIFY(view.InsertColumn(nameless));
        StruRigheEstrai criteria;
        criteria.colonna = 4100;
        DlgSelezionaRighe dialog(criteria, nullptr, view);
        auto *field = Child<QComboBox>(&dialog, "fieldComboBox");
        // The blank "no column" entry and the nameless column.
        QCOMPARE(field->count(), 2);
        // A single space, not an empty string: the text differs from that of the blank first
        // entry, which is empty.
        QCOMPARE(field->currentText(), QStringLiteral(" "));
        // An unreadable value is handed on as the conversion returns it, without a message.
        Child<QLineEdit>(&dialog, "valueLineEdit")->setText(QStringLiteral("abc"));
        dialog.accept();
        QCOMPARE(dialog.GetCriteri().colonna, 4100);
        QCOMPARE(Messages(), QString());
    }

    // ---- Find -----------------------------------------------------------------------------

    void findWholeWords_data()
    {
        // The cell holds "Testo da cercare per provare se funziona". "cerca" is the beginning of
        // "cercare", so it is found as a part but not as a whole word, while "da" stands between
        // two spaces.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<bool>("found");
        QTest::newRow("part of a word") << "cerca" << false << true;
        QTest::newRow("not a whole word") << "cerca" << true << false;
        QTest::newRow("whole word") << "da" << true << true;
    }
    void findWholeWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, wholeWords);
        QFETCH(bool, found);
        // The first row is empty and the cursor stands on it, so reaching (1, Notes) takes a real
        // match.
        TableViewFixture f({RowValues{}, RowValues{{KivTestKind::COL_NOTES,
                                                    "Testo da cercare per provare se funziona"}}});
        f.SetCurrent(0, C_DOC);
        StruFindReplace state = WholeTable(0, C_DOC);
        DlgFindAndReplace dialog(state, f.view.get());
        Child<QCheckBox>(&dialog, "wholeWordsOnlyCheckBox")->setChecked(wholeWords);
        Find(dialog, text);
        // Comparing the condition with found checks both ways at once: the cursor is on the cell
        // after a match and is not there otherwise. The next line does the same with the message.
        QCOMPARE(f.table()->currentIndex() == f.Index(1, C_NOTES), found);
        QCOMPARE(Messages().contains(AppMsg(AppMsg::ERR_TESTONONTROV).GetText()), !found);
    }

    void findWrapsToTheCurrentCell()
    {
        // The only match is in the current cell: the search starts right of it, wraps and
        // ends with the current row from column 0, the current cell included.
        TableViewFixture f(DocRows({"x", "needle", "y"}));
        f.SetCurrent(1, C_DOC);
        StruFindReplace state = WholeTable(1, C_DOC);
        // A text already in the state fills the search box, so Find next works without typing.
        state.testoCerca = QStringLiteral("needle");
        DlgFindAndReplace dialog(state, f.view.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find"));
        auto *area = Child<QCheckBox>(&dialog, "selectedAreaOnlyCheckBox");
        // The state has no selected area, so the box has nothing to offer.
        QVERIFY(!area->isChecked() && !area->isEnabled());
        // The dialog is never shown, so isVisible() would be false for every control.
        // isVisibleTo() tells whether the box would appear together with the dialog.
        QVERIFY(!Child<QComboBox>(&dialog, "replaceWithComboBox")->isVisibleTo(&dialog));
        QCOMPARE(Child<QComboBox>(&dialog, "searchTextComboBox")->currentText(),
                 QStringLiteral("needle"));
        Child<QPushButton>(&dialog, "findNextButton")->click();
        // The cursor was here before the click too, so this line alone proves little; the position
        // found, checked next, shows that the search matched the cell.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_DOC));
        QCOMPARE(GetGlobalFindReplace().trovato, Posizione(1, C_DOC));
    }

    void findTwoMatchesInOneCellAndCase()
    {
        // Both texts differ in case and stand in different columns, so one pair of rows serves the
        // step to the next cell and the case option.
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, "rent rent"}},
                            RowValues{{KivTestKind::COL_NOTES, "RENT"}}});
        f.SetCurrent(0, C_DOC);
        StruFindReplace state = WholeTable(0, C_DOC);
        state.corrente = Posizione(0, -1); // so that the first click examines (0, Doc)
        DlgFindAndReplace dialog(state, f.view.get());
        Find(dialog, QStringLiteral("rent"));
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_DOC));
        // The second "rent" of the cell is skipped: next is "RENT", case not matched.
        Child<QPushButton>(&dialog, "findNextButton")->click();
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
        // With case matched only the lower-case cell is found, wrapping back to it.
        Child<QCheckBox>(&dialog, "matchCaseCheckBox")->setChecked(true);
        // The search goes on from (1, Notes). "RENT" no longer counts as a match, so it runs past
        // the end and wraps to row 0.
        Child<QPushButton>(&dialog, "findNextButton")->click();
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_DOC));
        QCOMPARE(GetGlobalFindReplace().caseSensitivity, 1);
    }

    void findWithoutMatchChangesNothing()
    {
        TableViewFixture f(DocRows({"a", "b"}));
        f.SetCurrent(1, C_DOC);
        StruFindReplace state = WholeTable(1, C_DOC);
        DlgFindAndReplace dialog(state, f.view.get());
        for (int click = 1; click <= 2; ++click) {
            Find(dialog, QStringLiteral("zzz"));
            // The messages add up over the test: one after the first click, two after the second.
            // A failed search must report each time, not just once.
            QCOMPARE(Messages().count(AppMsg(AppMsg::ERR_TESTONONTROV).GetText()), click);
            QVERIFY(Messages().contains(QStringLiteral("zzz")));
        }
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_DOC));
        // init() set a default record, and a search without a match must leave it so: neither the
        // text nor a history entry is stored.
        QCOMPARE(GetGlobalFindReplace(), StruFindReplace());
    }

    void findHistoryOnceNewestFirst()
    {
        // Three rows with "abc" give each of the three searches below a match, and "xyz" has one
        // of its own, so each search reaches the history.
        TableViewFixture f(DocRows({"abc", "abc", "abc", "xyz"}));
        f.SetCurrent(0, C_DOC);
        {
            StruFindReplace state = WholeTable(0, C_DOC);
            DlgFindAndReplace dialog(state, f.view.get());
            Find(dialog, QStringLiteral("xyz"));
            // The repeated text must not give three entries.
            for (int i = 0; i < 3; ++i)
                Find(dialog, QStringLiteral("abc"));
        }
        const StruFindReplace global = GetGlobalFindReplace();
        // The record keeps the history oldest first: "xyz" was searched before "abc". The combo
        // box below lists it the other way round, with the latest text on top.
        QCOMPARE(global.listaCerca, QStringList({"xyz", "abc"}));
        // A new state carries the history into the next dialog, which fills its list from there.
        StruFindReplace next = WholeTable(0, C_DOC);
        next.listaCerca = global.listaCerca;
        DlgFindAndReplace dialog(next, f.view.get());
        auto *search = Child<QComboBox>(&dialog, "searchTextComboBox");
        QCOMPARE(search->count(), 2);
        QCOMPARE(search->itemText(0), QStringLiteral("abc"));
        QCOMPARE(search->itemText(1), QStringLiteral("xyz"));
    }

    void findSelectedArea()
    {
        // Area rows 0 to 2, Doc and Amount; "k" in (1, Doc) and outside the area in (3, Doc).
        TableViewFixture f(DocRows({"a", "k", "b", "k"}));
        f.table()->selectionModel()->select(
            QItemSelection(f.Index(0, C_DOC), f.Index(2, C_AMOUNT)),
            QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves the cursor without touching the selection; a plain change of the current
        // cell could replace the area just selected.
        f.table()->selectionModel()->setCurrentIndex(f.Index(0, C_DOC),
                                                     QItemSelectionModel::NoUpdate);
        StruFindReplace state = WholeTable(0, C_DOC);
        // Together with the two corners below, this is what a selection of several cells hands to
        // the dialog. The corners are view positions of the columns, not column ids.
        state.soloSelezione = true;
        state.inizio = Posizione(0, C_DOC);
        state.fine = Posizione(2, C_AMOUNT);
        {
            // The dialog lives in a block of its own, since the last check needs it gone while the
            // table still exists.
            DlgFindAndReplace dialog(state, f.view.get());
            auto *area = Child<QCheckBox>(&dialog, "selectedAreaOnlyCheckBox");
            QVERIFY(area->isChecked() && area->isEnabled());
            area->setChecked(false);
            // The search is there to make the dialog read the box again. With the box unchecked
            // the area becomes the whole table, so its end is (kMax, kMax).
            Find(dialog, QStringLiteral("zzz"));
            QCOMPARE(dialog.GetDati().fine, Posizione(kMax, kMax));
            // The dialog has kept the area it was opened with: checking the box again brings back
            // (0, Doc) to (2, Amount), although the search before ran over the whole table.
            area->setChecked(true);
            Find(dialog, QStringLiteral("k"));
            QCOMPARE(dialog.GetDati().inizio, Posizione(0, C_DOC));
            QCOMPARE(dialog.GetDati().fine, Posizione(2, C_AMOUNT));
            QCOMPARE(dialog.GetDati().trovato, Posizione(1, C_DOC));
            // The area stays selected; the match is its one unselected cell.
            QItemSelectionModel *selection = f.table()->selectionModel();
            // The match lies inside a selected area and would not stand out if it were selected as
            // well, so it is taken out of the selection while its neighbours stay in.
            QVERIFY(!selection->isSelected(f.Index(1, C_DOC)));
            QVERIFY(selection->isSelected(f.Index(0, C_DOC)));
            QVERIFY(selection->isSelected(f.Index(2, C_AMOUNT)));
            QVERIFY(!selection->isSelected(f.Index(3, C_DOC)));
        }
        // Closed: the whole area is selected again.
        QVERIFY(f.table()->selectionModel()->isSelected(f.Index(1, C_DOC)));
    }

    void findIgnoresAClickWhileTheGuardIsHeld()
    {
        TableViewFixture f(DocRows({"a", "needle"}));
        f.SetCurrent(0, C_DOC);
        StruFindReplace state = WholeTable(0, C_DOC);
        DlgFindAndReplace dialog(state, f.view.get());
        // The text is typed without a search, so that the guard can be taken before the first
        // click.
        Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(QStringLiteral("needle"));
        // Stands for a search that is still running. The click comes from the same code that holds
        // the guard, so the handler has to return at once; waiting for the guard could not end.
        dialog.ReentryGuard().lock();
        Child<QPushButton>(&dialog, "findNextButton")->click();
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_DOC));
        QCOMPARE(Messages(), QString());
        // The same click now succeeds, which shows that the guard, and not the text or the state,
        // held back the first one.
        dialog.ReentryGuard().unlock();
        Child<QPushButton>(&dialog, "findNextButton")->click();
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_DOC));
    }

    void findTextsAreLiteral_data()
    {
        // Texts that mean something else to a pattern: a point matches any character, and a lone
        // parenthesis or backslash is not a valid regular expression. The backslash row is one
        // character, written as an escape.
        QTest::addColumn<QString>("text");
        QTest::newRow("point") << "a.b";
        QTest::newRow("parenthesis") << "(";
        QTest::newRow("backslash") << "\\";
        QTest::newRow("accents") << QString::fromUtf8("Ünïcode");
        QTest::newRow("10000 characters") << QString(10000, QLatin1Char('w'));
    }
    void findTextsAreLiteral()
    {
        QFETCH(QString, text);
        // A cell that a pattern "a.b" would match, then the text itself.
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, "axb"}},
                            RowValues{{KivTestKind::COL_NOTES, "<" + text + ">"}}});
        f.SetCurrent(0, C_DOC);
        StruFindReplace state = WholeTable(0, C_DOC);
        // Makes the search examine (0, Doc) as well. Otherwise "axb" would be left out at first,
        // and the "a.b" row could not tell a literal search from a pattern.
        state.corrente = Posizione(0, -1);
        DlgFindAndReplace dialog(state, f.view.get());
        Find(dialog, text);
        // The cell holds the text between "<" and ">", so the text matches as a part of the cell.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
    }

    // ---- Replace --------------------------------------------------------------------------

    void replaceStartsRightOfTheCursor()
    {
        // Cursor on (0, Doc), which matches; the first Replace examines (0, Amount), which
        // does not, changes nothing and moves to the next match.
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, "ab"}},
                            RowValues{{KivTestKind::COL_NOTES, "ab"}}});
        f.SetCurrent(0, C_DOC);
        // With replace set, corrente becomes (0, Amount), one column right of the cursor.
        StruFindReplace state = WholeTable(0, C_DOC, true);
        DlgFindAndReplace dialog(state, f.view.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Find and replace"));
        Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(QStringLiteral("ab"));
        Child<QComboBox>(&dialog, "replaceWithComboBox")->setEditText(QStringLiteral("cd"));
        Child<QPushButton>(&dialog, "replaceButton")->click();
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("ab"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("ab"));
        // Replace works in two steps: it changes the examined cell if that matches, then moves to
        // the next match. Here just the second step has something to do, so the user sees "ab" in
        // row 1 before a further click could change it.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
        // A click that changed no cell leaves no undo step.
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void replaceOnAProtectedCellGoesOn()
    {
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, "ab"}},
                            RowValues{{KivTestKind::COL_DOC, "ab"}}});
        // The protection is set on a copy of the row; the copy goes into a list of the table's
        // rows, and the table then takes that list.
        TipoRiga copy;
        f.doc.mov->GetRiga(0, copy);
        copy.SetProtezione(TipoRiga::PROT_PROTETTA);
        ListaRighe rows = f.doc.mov->GetRighe();
        rows.SetRiga(0, copy);
        f.doc.mov->SetRighe(rows);
        f.SetCurrent(0, C_DOC);
        StruFindReplace state = WholeTable(0, C_DOC, true);
        // Moves the start back from (0, Amount) to the cursor's own cell, so that the first click
        // tries to change the protected cell.
        state.corrente = Posizione(0, C_DOC);
        DlgFindAndReplace dialog(state, f.view.get());
        Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(QStringLiteral("ab"));
        Child<QComboBox>(&dialog, "replaceWithComboBox")->setEditText(QStringLiteral("cd"));
        Child<QPushButton>(&dialog, "replaceButton")->click();
        // The refusal is reported, and the cell keeps its text.
        QVERIFY(Messages().contains(AppMsg(AppMsg::ERR_CELLAPROT).GetText()));
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("ab"));
        // A protected cell does not stop the run: the cursor moves on to the next match as it does
        // after a successful replacement.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_DOC));
    }

    void replaceAll()
    {
        TableViewFixture f(DocRows({"ab", "x", "ab", "ab"}));
        // The cursor stands below the first match, so a changed cell in row 0 shows that Replace
        // all covers the whole area and not just what follows the cursor.
        f.SetCurrent(1, C_AMOUNT);
        StruFindReplace state = WholeTable(1, C_AMOUNT, true);
        DlgFindAndReplace dialog(state, f.view.get());
        Child<QComboBox>(&dialog, "replaceWithComboBox")->setEditText(QStringLiteral("cd"));
        // Without a match: no cell changes, the current cell goes to the area's first cell.
        Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(QStringLiteral("zz"));
        Child<QPushButton>(&dialog, "replaceAllButton")->click();
        QCOMPARE(f.table()->currentIndex(), f.Index(0, 0));
        // A run without a match must not leave an empty "Replace" step.
        QCOMPARE(f.history().GetUndoCount(), 0);
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("ab"));
        // Three matches: one undo step "Replace".
        Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(QStringLiteral("ab"));
        Child<QPushButton>(&dialog, "replaceAllButton")->click();
        // Row 1 holds "x" and is left out of the check.
        for (int row : {0, 2, 3})
            QCOMPARE(f.Cell(row, KivTestKind::COL_DOC), QStringLiteral("cd"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), QStringLiteral("Replace"));
        // The global record keeps the replacement too, as it does the search text.
        QCOMPARE(GetGlobalFindReplace().testoSostituisci, QStringLiteral("cd"));
        // A single Undo has to bring back the three cells together.
        f.history().Undo();
        for (int row : {0, 2, 3})
            QCOMPARE(f.Cell(row, KivTestKind::COL_DOC), QStringLiteral("ab"));
    }

    // ---- Text export and import -----------------------------------------------------------

    void exportSelectionOnly()
    {
        DefStrutDatiExport options;
        // The selection box works as in the sort dialog: a false flag opens it unchecked and
        // disabled, a true one checked and enabled.
        DlgDatiTabExport single(options, QStringLiteral("/books"));
        auto *box = Child<QCheckBox>(&single, "selectionOnlyCheckBox");
        QVERIFY(!box->isChecked() && !box->isEnabled());
        options.soloSelezione = true;
        DlgDatiTabExport several(options, QStringLiteral("/books"));
        box = Child<QCheckBox>(&several, "selectionOnlyCheckBox");
        QVERIFY(box->isChecked() && box->isEnabled());
    }

    void exportBrowseProposesTheFormatsExtension_data()
    {
        // The file name is "x.txt" in each row. Its extension is exchanged for that of the chosen
        // format, and the folder is put in front, so Csv proposes "/books/x.csv".
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("Csv") << "Csv" << "/books/x.csv";
        QTest::newRow("Text") << "Text" << "/books/x.txt";
        QTest::newRow("Ascii") << "Ascii" << "/books/x.txt";
    }
    void exportBrowseProposesTheFormatsExtension()
    {
        QFETCH(QString, format);
        QFETCH(QString, proposed);
        DefStrutDatiExport options;
        options.csFileName = QStringLiteral("x.txt");
        DlgDatiTabExport dialog(options, QStringLiteral("/books"));
        // The format is chosen before browsing, since the proposed name depends on it.
        Choose(Child<QComboBox>(&dialog, "formatComboBox"), format);
        ScriptedDialogs script;
        // The answers are used in the order in which they are queued: a chosen file for the first
        // click, an empty name for the second. They have to be queued before the clicks, which
        // would otherwise have nothing to answer them.
        script.ExpectSaveFile(QStringLiteral("/books/out/y.csv"), QStringLiteral("Export rows"));
        script.ExpectSaveFile(QString()); // cancelled
        Child<QPushButton>(&dialog, "fileNameButton")->click();
        // The detail of the first recorded question is the path that the chooser was opened on.
        QCOMPARE(script.Questions().value(0).detail, proposed);
        auto *edit = Child<QLineEdit>(&dialog, "fileNameEdit");
        // The chosen path is shown relative to the dialog's folder: "/books/out/y.csv" without
        // "/books/" is "out/y.csv".
        QCOMPARE(edit->text(), QStringLiteral("out/y.csv"));
        Child<QPushButton>(&dialog, "fileNameButton")->click();
        // A cancelled chooser leaves the name of the first choice in place.
        QCOMPARE(edit->text(), QStringLiteral("out/y.csv"));
    }

    void exportReadsBackTheOptions()
    {
        DefStrutDatiExport options;
        options.formato = 7; // not a format: nothing selected, reads back 0
        DlgDatiTabExport dialog(options, QString());
        QCOMPARE(Child<QComboBox>(&dialog, "formatComboBox")->currentIndex(), -1);
        Child<QCheckBox>(&dialog, "unicodeCheckBox")->setChecked(false);
        Child<QCheckBox>(&dialog, "displayFileImmediatelyCheckBox")->setChecked(true);
        // The leading space is part of the name and has to survive; the dialog must not trim it.
        Child<QLineEdit>(&dialog, "fileNameEdit")->setText(QStringLiteral(" a b.txt"));
        dialog.accept();
        const DefStrutDatiExport read = dialog.GetDefStrutDatiExport();
        QCOMPARE(read.formato, 0);
        QVERIFY(!read.unicode);
        QVERIFY(read.apriDopoExport);
        QCOMPARE(read.csFileName, QStringLiteral(" a b.txt"));
        QCOMPARE(options, read); // the caller's record, written on accept

        DefStrutDatiExport zero;
        // Unlike 7 above, 0 opens on a real entry, "Text", and so reads back as that entry's own
        // value, 1. A record with format 0 therefore changes to 1 by an OK alone.
        zero.formato = 0;
        DlgDatiTabExport text(zero, QString());
        QCOMPARE(Child<QComboBox>(&text, "formatComboBox")->currentText(), QStringLiteral("Text"));
        text.accept();
        QCOMPARE(text.GetDefStrutDatiExport().formato, 1);
    }

    void importClipboardAndLastFile()
    {
        DefStrutDatiExport options;
        options.csFileName = QStringLiteral("last.csv");
        // Read as "Csv" in the combo box below, and expected back as 3 at the end.
        options.formato = 3;
        DlgDatiTabImport dialog(options, QStringLiteral("/books"));
        auto *edit = Child<QLineEdit>(&dialog, "fileNameEdit");
        auto *browse = Child<QPushButton>(&dialog, "fileNameButton");
        auto *clipboard = Child<QCheckBox>(&dialog, "importFromClipboardCheckBox");
        QCOMPARE(edit->text(), QStringLiteral("last.csv"));
        QCOMPARE(Child<QComboBox>(&dialog, "formatComboBox")->currentText(), QStringLiteral("Csv"));
        // Typed over the last file's name, to show that going to the clipboard and back does not
        // lose it.
        edit->setText(QStringLiteral("typed.txt"));
        clipboard->setChecked(true);
        QVERIFY(!edit->isEnabled() && !browse->isEnabled());
        clipboard->setChecked(false);
        QVERIFY(edit->isEnabled() && browse->isEnabled());
        QCOMPARE(edit->text(), QStringLiteral("typed.txt"));
        // The chooser starts on the name made absolute, its extension untouched.
        ScriptedDialogs script;
        // Answers the one chooser this test opens, with a file inside the dialog's folder.
        script.ExpectOpenFile(QStringLiteral("/books/in/z.txt"), QStringLiteral("Import rows"));
        browse->click();
        // The format is Csv, yet "typed.txt" keeps its extension: an import names a file that
        // exists, while the export above proposes a new one.
        QCOMPARE(script.Questions().value(0).detail, QStringLiteral("/books/typed.txt"));
        QCOMPARE(edit->text(), QStringLiteral("in/z.txt"));
        clipboard->setChecked(true);
        dialog.accept();
        const DefStrutDatiExport read = dialog.GetDefStrutDatiExport();
        QVERIFY(read.daClipboard);
        // With the clipboard as the source, the file name is still handed back, so it is there for
        // the next import from a file.
        QCOMPARE(read.csFileName, QStringLiteral("in/z.txt"));
        QCOMPARE(read.formato, 3);

        // A record saved with the clipboard choice opens with the file name disabled from the
        // start, without a click on the box.
        DefStrutDatiExport stored;
        stored.daClipboard = true;
        DlgDatiTabImport fromClipboard(stored, QString());
        QVERIFY(!Child<QLineEdit>(&fromClipboard, "fileNameEdit")->isEnabled());
    }

    // ---- Page numbering and style ---------------------------------------------------------

    void pageNumberingRange()
    {
        DlgNumerazionePagina dialog;
        auto *start = Child<QSpinBox>(&dialog, "startPageNumberingSpinBox");
        QCOMPARE(start->value(), 1);
        // Numbering may begin at 0, below the value the dialog opens with.
        dialog.SetNumeroIniziale(0);
        QCOMPARE(dialog.GetNumeroIniziale(), 0);
        dialog.SetNumeroIniziale(1000000000);
        // The spin box holds values to its range, so 1000000000 becomes 999999999 without a
        // message.
        QCOMPARE(dialog.GetNumeroIniziale(), 999999999);
        dialog.SetPrefisso(QStringLiteral("p. "));
        QCOMPARE(Child<QLineEdit>(&dialog, "prefixPageNumberLineEdit")->text(),
                 QStringLiteral("p. "));
    }

    void styleListFonts()
    {
        // The settings are a global pointer, and the record set below lives in this function. The
        // previous pointer has to be set again before the function ends.
        ImpostazioniBase *previous = GetImpostazioniBase();
        ImpostazioniBase settings;
        settings.Zoom = 150;
        SetImpostazioniBase(&settings);
        {
            // The dialog is built after the settings, as its entries show their fonts at the zoom
            // set there, and it is gone before they are exchanged again.
            DlgStileRiga dialog(100);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Modify style"));
            auto *list = Child<QListWidget>(&dialog, "styleList");
            QCOMPARE(list->count(), 17);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Default style"));
            // Each entry carries its style code as user data, and the entry with the code given to
            // the dialog is the current one.
            QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), 100);
            const QList<QListWidgetItem *> found =
                list->findItems(QStringLiteral("14 points bold italic"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            const QFont font = found.first()->font();
            QVERIFY(font.bold());
            QVERIFY(font.italic());
            QCOMPARE(font.pointSize(), 21); // 14 x 150 / 100
            // The code is ten times the points plus one value each for bold and italic: 140 + 1024
            // + 2048 = 3212. The zoom changes the font shown, not the code.
            QCOMPARE(found.first()->data(Qt::UserRole).toInt(), 140 + 1024 + 2048);
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            // The signal is emitted directly in place of a mouse event. That alone selects
            // nothing, so the next line makes the entry current, as a real double click does.
            emit list->itemDoubleClicked(found.first());
            list->setCurrentItem(found.first());
            // One double click accepts once; making the entry current must not accept a second
            // time.
            QCOMPARE(accepted.size(), 1);
            QCOMPARE(dialog.GetStile(), 140 + 1024 + 2048);
        }
        SetImpostazioniBase(previous);
    }

    // A default style not in the list (9 points, from an older file): OK without a choice
    // keeps it and the document records nothing.
    void styleNotInTheListIsKept()
    {
        DlgStileRiga dialog(90);
        // No entry has the code 90, so none is current, and GetStile() falls back on the code
        // given to the dialog.
        QCOMPARE(Child<QListWidget>(&dialog, "styleList")->currentItem(), nullptr);
        QCOMPARE(dialog.GetStile(), 90);
        // Shown, the list must not make an entry current on its own either.
        dialog.show();
        // A list view that gets the focus without a current entry makes its first one current. The
        // dialog is shown and activated to bring that about; until here it was never visible.
        QApplication::setActiveWindow(&dialog);
        // Activation comes through the window system after a delay, so the check has to wait for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.GetStile(), 90);
        dialog.hide();

        TableViewFixture f;
        DatiBaseCartella data = f.doc.document.GetDatiBase();
        data.stileDefault = 90;
        f.doc.document.SetDatiBase(data, nullptr);
        // Counted after the default style was set up, so that the comparisons below see just what
        // StileModificaDefault() adds.
        const int undoBefore = f.history().GetUndoCount();
        // Stands in for the style dialog with a user who presses OK at once. The code comes back
        // through the reference, and returning true tells the view that the dialog was accepted.
        const auto previous = TabDatiView::SetStyleDialog(
            [](const QString &title, int &code, QWidget *parent) {
                DlgStileRiga shown(code, parent);
                shown.setWindowTitle(title);
                shown.accept();
                code = shown.GetStile();
                return true;
            });
        f.view->StileModificaDefault();
        QCOMPARE(f.doc.document.GetDatiBase().stileDefault, 90);
        QCOMPARE(f.history().GetUndoCount(), undoBefore);
        // The style in use chosen again: nothing changes either.
        data.stileDefault = 120;
        f.doc.document.SetDatiBase(data, nullptr);
        f.view->StileModificaDefault();
        // Sets the previous function again, as it is shared beyond this view.
        TabDatiView::SetStyleDialog(previous);
        QCOMPARE(f.doc.document.GetDatiBase().stileDefault, 120);
        QCOMPARE(f.history().GetUndoCount(), undoBefore);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    // The tests use ToolMgr and other globals, so they run between the creation of these and their
    // deletion; the status outlives both and becomes the exit code.
    const int status = kivtest::RunTestClasses<RowDialogsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_rowdialogs.moc"
