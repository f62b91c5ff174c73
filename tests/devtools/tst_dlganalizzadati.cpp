// The data-analysis dialog: the suggestions of the text prompts, the show and hide filters
// with their descriptions, the typed text filter, grouping, undo and restore, the predefined
// filter sets, the context menu and the copy of the cells the view shows.
#include "analisifixture.h"
#include "analizzadatiproxymodel.h"
#include "dlganalizzadati.h"
#include "filtroanalizzadati.h"
#include "kivtablemodel.h"
#include "kivtest.h"
#include "modaldialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMimeData>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

using namespace analisitest;

namespace {

using Cells = QList<QPair<int, int>>;
using Positions = QList<DlgAnalizzaDati::Posizione>;

// Drives the data-analysis dialog through its widgets: a test builds a small model, selects cells,
// clicks buttons found by object name, then compares the filter descriptions, the source rows
// left, the recorded positions and the grouping model. Filters act in a proxy over the model and
// the grouping reads that proxy, so a row number in the view shifts as filters come and go. Each
// test declares its model before the dialog, so the model is destroyed after it. Prompt answers
// must be queued before the click that opens the prompt.
QPushButton *Button(DlgAnalizzaDati &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// QVERIFY2 returns from this helper only, not from the test that called it: a missing button marks
// the test as failed, but the lines after the call still run.
void Click(DlgAnalizzaDati &dialog, const char *name)
{
    QPushButton *button = Button(dialog, name);
    QVERIFY2(button, name);
    button->click();
}

// The source rows the proxy keeps, top to bottom.
QList<int> SourceRows(const AnalizzaDatiProxyModel *proxy)
{
    QList<int> rows;
    // The proxy's row numbers say nothing about which rows were kept, so each is mapped back. With
    // only "Rent" shown, proxy rows 0 and 1 give source rows 0 and 3.
    for (int r = 0; r < proxy->rowCount(); ++r)
        rows.append(proxy->mapToSource(proxy->index(r, 0)).row());
    return rows;
}

} // namespace

// Qt Test runs these slots in the order declared, after initTestCase. A slot ending in _data is
// not a test itself: it fills the table for the slot of the same name, which then runs once per
// table row.
class TestDlgAnalizzaDati : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void commonPrefix_data();
    void commonPrefix();
    void commonSubstring_data();
    void commonSubstring();
    void proxyRowTest_data();
    void proxyRowTest();

    void showEqualKeepsTheSelectedValues();
    void hideEqualRemovesTheRows();
    void promptSuggestions_data();
    void promptSuggestions();
    void cancelledPromptChangesNothing();
    void textFilterTypedTwiceLeavesOne();
    void undoMovesToTheLastButtonPosition();
    void undoWithoutFiltersDoesNothing();
    void grouping();
    void groupingSeveralColumns();
    void groupingWithoutSelectionTakesTheCurrentColumn();
    void restoreClearsFiltersAndGrouping();
    void predefinedSets();
    void contextMenuEntries();
    void copyOfTheSelectionReadsTheShownCells();
    void anyModel_data();
    void anyModel();
    void specialCharacters();
};

void TestDlgAnalizzaDati::initTestCase()
{
    KIV_TEST_INIT();
}

// The column names given here must match the names fetched in commonPrefix, since QFETCH finds its
// value by name and type at run time.
void TestDlgAnalizzaDati::commonPrefix_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");
    // S, a and l agree, then "a" meets "e", so the result is three letters long.
    QTest::newRow("differ after three") << "Salary" << "Sales" << "Sal";
    QTest::newRow("one is the start of the other") << "abc" << "abcdef" << "abc";
    QTest::newRow("other is the start of one") << "abcdef" << "abc" << "abc";
    // The first letters already differ; the result is an empty string.
    QTest::newRow("no common start") << "x" << "y" << "";
    QTest::newRow("empty first") << "" << "abc" << "";
    QTest::newRow("empty second") << "abc" << "" << "";
    QTest::newRow("four letters then differ") << "Insurance" << "Insulin" << "Insu";
}

void TestDlgAnalizzaDati::commonPrefix()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    // The function is called on the class, so no dialog or model is needed for these cases.
    QCOMPARE(DlgAnalizzaDati::PrefissoComune(a, b), expected);
}

void TestDlgAnalizzaDati::commonSubstring_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");
    // The blanks on both sides belong to the match: " 2041 " has six characters, and "e" against
    // "t" before it and "p" against "n" after it end the run.
    QTest::newRow("number between words") << "invoice 2041 paid" << "credit 2041 note" << " 2041 ";
    // "ab" and "cd" are both two long; "ab" ends first in the scan over a.
    QTest::newRow("first longest wins") << "abXcd" << "cdYab" << "ab";
    QTest::newRow("empty first") << "" << "abc" << "";
    QTest::newRow("empty second") << "abc" << "" << "";
    QTest::newRow("no common character") << "abc" << "xyz" << "";
    // The match starts at offset 2 in the first text and at 0 in the second, so comparing equal
    // positions would miss it.
    QTest::newRow("run of four at different places") << "xxRentyy" << "Rent" << "Rent";
    QTest::newRow("same text") << "Salary" << "Salary" << "Salary";
}

void TestDlgAnalizzaDati::commonSubstring()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    QCOMPARE(DlgAnalizzaDati::SottostringaComune(a, b), expected);
}

// Each row pairs a list of filters with the source rows that must remain. A show filter keeps the
// rows that match and a hide filter drops them; column -1 means that any column may match.
void TestDlgAnalizzaDati::proxyRowTest_data()
{
    using F = FiltroAnalizzaDati;
    QTest::addColumn<QList<FiltroAnalizzaDati>>("filters");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("no filter") << QList<F>{} << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("show equal, two values")
        << QList<F>{F(F::Visualizza, F::Uguale, {"Rent", "Sales"}, kDescription)}
        << QList<int>{0, 2, 3};
    // No description equals "rent" in lower case, and a show filter without a match leaves an
    // empty table.
    QTest::newRow("show equal is case-sensitive")
        << QList<F>{F(F::Visualizza, F::Uguale, {"rent"}, kDescription)} << QList<int>{};
    // Rows 1, 2 and 5 start with "Sal" and are dropped, which leaves 0, 3 and 4.
    QTest::newRow("hide starts with")
        << QList<F>{F(F::Nascondi, F::IniziaPer, {"Sal"}, kDescription)} << QList<int>{0, 3, 4};
    // Only 120.00 in row 3 holds "20.0"; in 2000.00 the digits "20" are followed by another zero,
    // not by the point.
    QTest::newRow("show contains in any column")
        << QList<F>{F(F::Visualizza, F::Contiene, {"20.0"}, -1)} << QList<int>{3};
    // Row 2 matches through its amount 50.00 and row 4 through its date 20240105.
    QTest::newRow("show contains any column, date and description")
        << QList<F>{F(F::Visualizza, F::Contiene, {"5"}, -1)} << QList<int>{2, 4};
    // A row must pass every filter: the first leaves 1, 2 and 5, the second then takes away 5,
    // "Salary rest".
    QTest::newRow("filters apply together")
        << QList<F>{F(F::Visualizza, F::IniziaPer, {"Sal"}, kDescription),
                    F(F::Nascondi, F::Contiene, {"rest"}, kDescription)}
        << QList<int>{1, 2};
    // The model has columns 0 to 2. A hide filter on column 7 finds nothing to match, so nothing
    // is hidden.
    QTest::newRow("column beyond the model matches nothing")
        << QList<F>{F(F::Nascondi, F::Uguale, {"Rent"}, 7)} << QList<int>{0, 1, 2, 3, 4, 5};
    // An empty text is contained in any text, so this filter is present but removes no row.
    QTest::newRow("empty contains keeps everything")
        << QList<F>{F(F::Visualizza, F::Contiene, {""}, -1)} << QList<int>{0, 1, 2, 3, 4, 5};
}

void TestDlgAnalizzaDati::proxyRowTest()
{
    QFETCH(QList<FiltroAnalizzaDati>, filters);
    QFETCH(QList<int>, rows);
    const auto model = SixRows();
    AnalizzaDatiProxyModel proxy;
    // setSourceModel does not take ownership; the unique_ptr declared before the proxy keeps the
    // model alive until the proxy is gone.
    proxy.setSourceModel(model.get());
    proxy.SetFiltri(filters);
    QCOMPARE(SourceRows(&proxy), rows);
    QCOMPARE(proxy.GetFiltri(), filters);
}

void TestDlgAnalizzaDati::showEqualKeepsTheSelectedValues()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    // The order of selection sets the order of the values in the description, and the last cell
    // becomes the current one, which is the position recorded below.
    SelectCells(dialog.GetTableView(), {{0, kDescription}, {1, kDescription}});
    Click(dialog, "btnVisualizza");
    QCOMPARE(dialog.GetDescrizioniFiltri(),
             QStringList{"Visualizza 'Description' 'Rent' o 'Salary'"});
    // Row 3 stays because it is another "Rent", though only row 0 was selected. "Salary rest"
    // goes, since equality compares the whole text.
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{0, 1, 3}));
    QCOMPARE(dialog.GetPosizioni(), Positions{qMakePair(1, kDescription)});
}

void TestDlgAnalizzaDati::hideEqualRemovesTheRows()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    // The same text twice in the selection stays twice in the values.
    SelectCells(dialog.GetTableView(), {{0, kDescription}, {3, kDescription}});
    Click(dialog, "btnNascondi");
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Nascondi 'Description' 'Rent' o 'Rent'"});
    // Both selected rows hold the same text, so the doubled value has no effect on the rows: only
    // 0 and 3 go.
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{1, 2, 4, 5}));
}

// Suggestion and answer are separate columns because the user may change the proposed text: the
// description and the rows follow the answer, not the suggestion.
void TestDlgAnalizzaDati::promptSuggestions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("suggestion");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<int>>("rows");
    // "Salary" and "Sales" share the start "Sal", which also fits "Salary rest", so row 5 is shown
    // without having been selected.
    QTest::newRow("show starts with")
        << "btnVisualizzaInizianoPer" << Cells{{1, kDescription}, {2, kDescription}}
        << "Visualizze stringhe che iniziano per:" << "Sal" << "Sal"
        << "Visualizza 'Description' inizia per 'Sal'" << QList<int>{1, 2, 5};
    // The common part of "Salary" and "Salary rest" is the whole of the shorter text.
    QTest::newRow("show contains")
        << "btnVisualizzaContengono" << Cells{{1, kDescription}, {5, kDescription}}
        << "Visualizze stringhe che contengono:" << "Salary" << "Salary"
        << "Visualizza 'Description' contiene 'Salary'" << QList<int>{1, 5};
    // "Rent" and "Insurance" differ at the first letter, so the prompt opens empty; the typed "In"
    // hides row 4 alone.
    QTest::newRow("hide starts with, no common start")
        << "btnNascondiInizianoPer" << Cells{{0, kDescription}, {4, kDescription}}
        << "Nascondi stringhe che iniziano per:" << "" << "In"
        << "Nascondi 'Description' inizia per 'In'" << QList<int>{0, 1, 2, 3, 5};
    // Amounts 100.00 and 120.00 share ".00" and "0.00"; "0.00" is the first longest.
    QTest::newRow("hide contains")
        << "btnNascondiContengono" << Cells{{0, kAmount}, {3, kAmount}}
        << "Nascondi stringhe che contengono:" << "0.00" << "20"
        << "Nascondi 'Amount' contiene '20'" << QList<int>{0, 2, 4, 5};
    // "Rent" and "Insurance" share "e" and "n"; the "e" of "Rent" comes first.
    QTest::newRow("accepted empty")
        << "btnVisualizzaContengono" << Cells{{0, kDescription}, {4, kDescription}}
        << "Visualizze stringhe che contengono:" << "e" << ""
        << "Visualizza 'Description' contiene ''" << QList<int>{0, 1, 2, 3, 4, 5};
}

// Runs one prompt from selection to filter. In the "hide contains" case the answer "20" is found
// in 2000.00 and 120.00, so rows 1 and 3 go. An accepted empty answer still adds a filter, unlike
// a cancelled prompt.
void TestDlgAnalizzaDati::promptSuggestions()
{
    QFETCH(QString, button);
    QFETCH(Cells, cells);
    QFETCH(QString, prompt);
    QFETCH(QString, suggestion);
    QFETCH(QString, answer);
    QFETCH(QString, description);
    QFETCH(QList<int>, rows);
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    SelectCells(dialog.GetTableView(), cells);
    QString shown;
    ModalDialogs answers;
    // The handler must be in place before the click, because the prompt opens and closes while the
    // click is being handled.
    answers.Run<QInputDialog>([&](QInputDialog *input) {
        // The suggestion has to be read before setTextValue overwrites it with the answer.
        shown = input->textValue();
        input->setTextValue(answer);
        input->accept();
    });
    // The temporary byte array lives until the end of the whole statement, so the name pointer
    // stays valid for as long as Click runs.
    Click(dialog, button.toLatin1().constData());
    // Nothing remaining means the prompt really opened and used up the queued answer; the first()
    // calls below depend on that.
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Answered().first().text, prompt);
    // The cast gives both sides the same type, which QCOMPARE needs to compare them.
    QCOMPARE(answers.Answered().first().parent, static_cast<QWidget *>(&dialog));
    QCOMPARE(shown, suggestion);
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{description});
    QCOMPARE(SourceRows(dialog.GetProxy()), rows);
    // The position is the current cell, which SelectCells sets to the last one in the list.
    QCOMPARE(dialog.GetPosizioni(), Positions{cells.last()});
}

void TestDlgAnalizzaDati::cancelledPromptChangesNothing()
{
    const auto model = SixRows();
    const auto withEmpty = MakeModel({{""}, {"Rent"}}, {"Description"});
    DlgAnalizzaDati dialog(withEmpty.get());
    // A first selected cell with an empty text stops the scan: the prompt opens empty.
    SelectCells(dialog.GetTableView(), {{0, 0}, {1, 0}});
    // Starting from "unset" tells a prompt that opened empty from a handler that never ran.
    QString shown = QStringLiteral("unset");
    ModalDialogs answers;
    answers.Run<QInputDialog>([&](QInputDialog *input) {
        shown = input->textValue();
        input->reject();
    });
    Click(dialog, "btnVisualizzaContengono");
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(shown, QString());
    // Rejecting the prompt must leave all three untouched: no filter, no recorded position and
    // both rows still shown.
    QVERIFY(dialog.GetFiltri().isEmpty());
    QVERIFY(dialog.GetPosizioni().isEmpty());
    QCOMPARE(dialog.GetProxy()->rowCount(), 2);
}

void TestDlgAnalizzaDati::textFilterTypedTwiceLeavesOne()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTestoFiltro"));
    QVERIFY(line);
    line->setText(QStringLiteral("Sal"));
    // QTRY_COMPARE keeps processing events until the values agree, so the test does not need the
    // filter to be there as soon as setText returns. The '*' in the description stands for any
    // column.
    QTRY_COMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Visualizza '*' contiene 'Sal'"});
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{1, 2, 5}));
    line->setText(QStringLiteral("Sala"));
    // The single description proves that the new text replaced the old filter. The rows could not
    // show it: whatever contains "Sala" also contains "Sal", so keeping both filters would give
    // rows 1 and 5 too.
    QTRY_COMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Visualizza '*' contiene 'Sala'"});
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{1, 5}));
    // Typing records no position.
    QVERIFY(dialog.GetPosizioni().isEmpty());
}

void TestDlgAnalizzaDati::undoMovesToTheLastButtonPosition()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    QTableView *view = dialog.GetTableView();
    // Source row 3 ("Rent") current; the filter keeps rows 0 and 3.
    SelectCells(view, {{3, kDescription}});
    Click(dialog, "btnVisualizza");
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{0, 3}));
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTestoFiltro"));
    // All six dates start with 2024010, so this second filter changes no row; only the filter
    // count shows that it has arrived.
    line->setText(QStringLiteral("2024010"));
    QTRY_COMPARE(dialog.GetFiltri().size(), 2);
    // Moves the current cell away from the recorded one, so that the undo has to bring it back.
    view->setCurrentIndex(view->model()->index(0, kDate));

    Click(dialog, "btnAnnulla");
    // Undo takes off the newest filter, here the typed one, yet it uses the position recorded by
    // the earlier button click.
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Visualizza 'Description' 'Rent'"});
    QVERIFY(dialog.GetPosizioni().isEmpty());
    // The recorded cell is source row 3, which the remaining filter shows as row 1.
    const QModelIndex current = view->currentIndex();
    QCOMPARE(current.row(), 1);
    QCOMPARE(current.column(), kDescription);
    // Row 0 is hidden by no filter, so source row 3 comes second among the "Rent" rows: view row 1
    // maps back to 3.
    QCOMPARE(dialog.GetProxy()->mapToSource(current).row(), 3);

    // The next undo finds no position left and leaves the current cell on its cell, which
    // now shows as row 3 again.
    Click(dialog, "btnAnnulla");
    QVERIFY(dialog.GetFiltri().isEmpty());
    QCOMPARE(dialog.GetProxy()->mapToSource(view->currentIndex()).row(), 3);
    QCOMPARE(view->currentIndex().row(), 3);
}

void TestDlgAnalizzaDati::undoWithoutFiltersDoesNothing()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    // A new dialog has neither filters nor positions, so both clicks have to cope with empty
    // lists.
    Click(dialog, "btnAnnulla");
    Click(dialog, "btnRimuovi");
    QVERIFY(dialog.GetFiltri().isEmpty());
    QVERIFY(dialog.GetDescrizioniFiltri().isEmpty());
    // Without a current cell no button adds a filter or groups.
    Click(dialog, "btnVisualizza");
    Click(dialog, "btnRaggruppa");
    QVERIFY(dialog.GetFiltri().isEmpty());
    QVERIFY(!dialog.IsRaggruppato());
}

void TestDlgAnalizzaDati::grouping()
{
    const auto model = MakeModel({{"1", "B", "x"}, {"2", "A", "y"}, {"3", "B", "z"}, {"4", "C", "w"}},
                                 {"Nr", "Description", "Other"});
    DlgAnalizzaDati dialog(model.get());
    QTableView *view = dialog.GetTableView();
    SelectCells(view, {{0, 0}});
    Click(dialog, "btnNascondi"); // hides row "1"
    // With row "1" hidden, view row 0 is now the row "2", "A", "y". Only the column of this cell
    // matters for the grouping.
    SelectCells(view, {{0, kDescription}});
    Click(dialog, "btnRaggruppa");
    QVERIFY(dialog.IsRaggruppato());
    QCOMPARE(dialog.GetDescrizioniFiltri(),
             (QStringList{"Nascondi 'Nr' '1'", "Raggruppato"}));
    // The grouping reads the proxy: row "1" is hidden, so B first appears in row "3".
    QStandardItemModel *groups = dialog.GetModelloGruppi();
    QCOMPARE(Column(groups, kDescription), (QStringList{"A", "B", "C"}));
    // A column that is not grouped shows "*" in each group row, as one group can stand for several
    // different values.
    QCOMPARE(Column(groups, 0), (QStringList{"*", "*", "*"}));
    QCOMPARE(Column(groups, 2), (QStringList{"*", "*", "*"}));
    QCOMPARE(groups->headerData(kDescription, Qt::Horizontal).toString(),
             QStringLiteral("Description"));

    // Grouping twice does nothing; undo while grouped keeps the filters.
    SelectCells(view, {{0, 0}});
    // The view now shows the grouping model, so the selected cell is one of its "*" cells. Had a
    // second grouping by column 0 run, the three rows would not have stayed as they are.
    Click(dialog, "btnRaggruppa");
    QCOMPARE(Column(groups, 0), (QStringList{"*", "*", "*"}));
    QCOMPARE(dialog.GetDescrizioniFiltri().size(), 2);
    // While grouped, undo only ends the grouping; the hide filter must survive and the view must
    // return to the proxy.
    Click(dialog, "btnAnnulla");
    QVERIFY(!dialog.IsRaggruppato());
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Nascondi 'Nr' '1'"});
    QCOMPARE(view->model(), static_cast<QAbstractItemModel *>(dialog.GetProxy()));
}

// A current cell with nothing selected (the selection cleared by a click with Ctrl) has no
// columns to group by; the sort by the first of them would read past an empty list. The
// current cell's column is grouped instead.
void TestDlgAnalizzaDati::groupingWithoutSelectionTakesTheCurrentColumn()
{
    const auto model = MakeModel({{"1", "B", "x"}, {"2", "A", "x"}, {"3", "B", "z"}},
                                 {"Nr", "Description", "Other"});
    DlgAnalizzaDati dialog(model.get());
    QTableView *view = dialog.GetTableView();
    // The Clear flag makes the cell current and empties the selection in one call. The view's own
    // setCurrentIndex could select the cell as well, which would defeat the case under test.
    view->selectionModel()->setCurrentIndex(view->model()->index(1, kDescription),
                                            QItemSelectionModel::Clear);
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    Click(dialog, "btnRaggruppa");
    QVERIFY(dialog.IsRaggruppato());
    QStandardItemModel *groups = dialog.GetModelloGruppi();
    // The model lists the values by first appearance, B before A, while the view below shows them
    // sorted.
    QCOMPARE(Column(groups, kDescription), (QStringList{"B", "A"}));
    QCOMPARE(Column(groups, 0), (QStringList{"*", "*"}));
    QCOMPARE(Column(view->model(), kDescription), (QStringList{"A", "B"}));
}

void TestDlgAnalizzaDati::groupingSeveralColumns()
{
    const auto model = MakeModel({{"1", "B", "x"}, {"2", "A", "x"}, {"3", "B", "z"}, {"4", "C", "w"}},
                                 {"Nr", "Description", "Other"});
    DlgAnalizzaDati dialog(model.get());
    QTableView *view = dialog.GetTableView();
    // The view shows the grouping model sorted; the model keeps the order of first
    // appearance, a row per new value of each grouped column in list order.
    SelectCells(view, {{0, kDescription}});
    Click(dialog, "btnRaggruppa");
    // This pointer is used again after the table has been expanded and regrouped, so the test
    // relies on the dialog refilling the same model object instead of making a new one.
    QStandardItemModel *groups = dialog.GetModelloGruppi();
    QCOMPARE(Column(groups, kDescription), (QStringList{"B", "A", "C"}));
    QCOMPARE(Column(groups, 0), (QStringList{"*", "*", "*"}));
    QCOMPARE(Column(view->model(), kDescription), (QStringList{"A", "B", "C"}));
    Click(dialog, "btnEspandi");
    QVERIFY(!dialog.IsRaggruppato());

    // The view is back on the proxy here, so these are data cells. The order of the two columns
    // decides which value comes first when one row brings two new ones.
    SelectCells(view, {{0, kDescription}, {0, 2}});
    Click(dialog, "btnRaggruppa");
    // Each new value of each grouped column gets a row showing it under every grouped column,
    // in scan order: row 0: B and x new; row 1: A new (x seen); row 2: z new (B seen);
    // row 3: C and w new.
    QStringList unsorted;
    // Reads the items straight from the model, not through the view, because the view would give
    // them in sorted order.
    for (int r = 0; r < groups->rowCount(); ++r)
        unsorted.append(groups->item(r, kDescription)->text() + QLatin1Char('|') +
                        groups->item(r, 2)->text() + QLatin1Char('|') + groups->item(r, 0)->text());
    // Three descriptions (B, A, C) and three other values (x, z, w) give six rows, each value once
    // although B and x occur twice in the data.
    QCOMPARE(unsorted, (QStringList{"B|B|*", "x|x|*", "A|A|*", "z|z|*", "C|C|*", "w|w|*"}));
    Click(dialog, "btnEspandiTutti");
    QVERIFY(!dialog.IsRaggruppato());
}

void TestDlgAnalizzaDati::restoreClearsFiltersAndGrouping()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    QTableView *view = dialog.GetTableView();
    SelectCells(view, {{0, kDescription}});
    Click(dialog, "btnNascondi");
    // The earlier selection was on a "Rent" row that is now hidden, so a cell is chosen again
    // before grouping.
    SelectCells(view, {{0, kDescription}});
    Click(dialog, "btnRaggruppa");
    QVERIFY(dialog.IsRaggruppato());
    Click(dialog, "btnRipristina");
    QVERIFY(!dialog.IsRaggruppato());
    QVERIFY(dialog.GetFiltri().isEmpty());
    QVERIFY(dialog.GetDescrizioniFiltri().isEmpty());
    // All six rows are back, including the two "Rent" rows hidden before.
    QCOMPARE(dialog.GetProxy()->rowCount(), 6);
    QCOMPARE(view->model(), static_cast<QAbstractItemModel *>(dialog.GetProxy()));
    // The recorded positions stay.
    QCOMPARE(dialog.GetPosizioni().size(), 1);
}

void TestDlgAnalizzaDati::predefinedSets()
{
    using F = FiltroAnalizzaDati;
    const QList<QList<F>> sets{{F(F::Visualizza, F::Uguale, {"Rent"}, kDescription)},
                               {F(F::Nascondi, F::Contiene, {"Sal"}, -1),
                                F(F::Nascondi, F::Uguale, {"Rent"}, kDescription)}};
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get(), sets);
    auto *list = dialog.findChild<QListView *>(QStringLiteral("listViewFiltriPredefiniti"));
    QVERIFY(list);
    QCOMPARE(list->model()->rowCount(), 2);
    SelectCells(dialog.GetTableView(), {{4, kDescription}});
    // Puts a filter in place first, so that the test can tell a set that replaces the filters from
    // one that is added to them.
    Click(dialog, "btnNascondi");

    // An index from the dialog's own list could not reach row 2, as that list has two rows and
    // would return an invalid index. This larger model supplies a valid index beyond the last set.
    QStandardItemModel beyond(5, 1);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_listViewFiltriPredefiniti_doubleClicked",
                                      Q_ARG(QModelIndex, beyond.index(2, 0))));
    // The row beyond the sets must be ignored, leaving the earlier filter in place.
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Nascondi 'Description' 'Insurance'"});

    emit list->doubleClicked(list->model()->index(1, 0));
    QCOMPARE(dialog.GetFiltri(), sets.at(1));
    QCOMPARE(dialog.GetDescrizioniFiltri(),
             (QStringList{"Nascondi '*' contiene 'Sal'", "Nascondi 'Description' 'Rent'"}));
    // "Sal" hides 1, 2 and 5 and "Rent" hides 0 and 3. Row 4, "Insurance", is shown again, which
    // proves that the filter set by the button is gone.
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{4}));
    // Applying a set neither records a position nor clears the one from the button.
    QCOMPARE(dialog.GetPosizioni().size(), 1);
}

void TestDlgAnalizzaDati::contextMenuEntries()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    // The menu is never opened; its actions can be read and triggered directly, and the unique_ptr
    // deletes it at the end.
    const std::unique_ptr<QMenu> menu = dialog.CreaMenuContestuale();
    QStringList entries;
    for (QAction *action : menu->actions()) {
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(entries, (QStringList{"Visualizza uguali", "Visualizza contengono...",
                                   "Visualizza iniziano per...", "-", "Nascondi uguali",
                                   "Nascondi contengono...", "Nascondi iniziano per...", "-",
                                   "Raggruppa", "Espandi", "Espandi tutti", "-", "Copia"}));
    // Each entry runs its command.
    SelectCells(dialog.GetTableView(), {{2, kDescription}});
    // Separators count as actions, so the positions are those of the list above: 4 is "Nascondi
    // uguali", 8 is "Raggruppa" and 9 is "Espandi".
    menu->actions().at(4)->trigger();
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Nascondi 'Description' 'Sales'"});
    SelectCells(dialog.GetTableView(), {{0, kDescription}});
    menu->actions().at(8)->trigger();
    QVERIFY(dialog.IsRaggruppato());
    menu->actions().at(9)->trigger();
    QVERIFY(!dialog.IsRaggruppato());
}

void TestDlgAnalizzaDati::copyOfTheSelectionReadsTheShownCells()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    QTableView *view = dialog.GetTableView();
    SelectCells(view, {{0, kDescription}});
    Click(dialog, "btnNascondi"); // rows 0 and 3 hidden
    // Shown rows 0 and 1 are source rows 1 ("Salary") and 2 ("Sales").
    SelectCells(view, {{0, kDescription}, {1, kDescription}, {1, kAmount}});
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_contextMenu_copy"));
    // Each selected cell takes its own line, even two from the same row: "Sales" and 50.00 are
    // separated by a line feed, not a tab. No header is copied with a selection.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Salary\nSales\n50.00"));

    // Leading empty cells leave no empty line; an empty cell later does.
    const auto withEmpty = MakeModel({{""}, {"a"}, {""}, {"b"}}, {"H"});
    DlgAnalizzaDati second(withEmpty.get());
    SelectCells(second.GetTableView(), {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    QVERIFY(QMetaObject::invokeMethod(&second, "on_contextMenu_copy"));
    // Of the two empty cells, the first adds nothing because no text precedes it; the one between
    // "a" and "b" gives the empty line.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\n\nb"));
}

// Sizes from nothing to very large. The first column holds the row number, so the typed text picks
// out one row: "1" among 0 to 2, and "99999" only in the last of 100000.
void TestDlgAnalizzaDati::anyModel_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kept");
    QTest::newRow("empty") << 0 << 0 << "x" << 0;
    QTest::newRow("one column") << 3 << 1 << "1" << 1;
    QTest::newRow("100000 rows") << 100000 << 2 << "99999" << 1;
}

void TestDlgAnalizzaDati::anyModel()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, typed);
    QFETCH(int, kept);
    QStandardItemModel model(rows, columns);
    // The model takes ownership of each item passed to setItem. With 0 rows the loop does not run
    // and the model stays empty.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model.setItem(r, c, new QStandardItem(c == 0 ? QString::number(r) : QStringLiteral("v")));
    DlgAnalizzaDati dialog(&model);
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTestoFiltro"));
    line->setText(typed);
    QTRY_COMPARE(dialog.GetFiltri().size(), 1);
    QCOMPARE(dialog.GetProxy()->rowCount(), kept);
    // An empty table has no cell to select, so the grouping is tried only when a row is left.
    if (columns > 0 && kept > 0) {
        SelectCells(dialog.GetTableView(), {{0, columns - 1}});
        Click(dialog, "btnRaggruppa");
        // One kept row can form only one group, whichever column is the last.
        QCOMPARE(dialog.GetModelloGruppi()->rowCount(), 1);
    }
    // The whole table still copies.
    const std::unique_ptr<QMimeData> copy = dialog.CreaDatiCopia();
    // The header takes the first line, so the number of line feeds equals the number of rows, with
    // none after the last. The empty model gives 0.
    QCOMPARE(copy->text().count(QLatin1Char('\n')), kept);
}

void TestDlgAnalizzaDati::specialCharacters()
{
    const QString euro(QChar(0x20AC));
    // The zero character is joined on as a QChar. The string therefore has two characters and does
    // not end at the zero, as C text would.
    const QString nul = QString(QChar(0)) + QStringLiteral("x");
    const auto model = MakeModel({{"a\tb"}, {"l1\nl2"}, {"<"}, {"&"}, {euro}, {nul}}, {"Text"});
    DlgAnalizzaDati dialog(model.get());
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTestoFiltro"));
    line->setText(euro);
    QTRY_COMPARE(SourceRows(dialog.GetProxy()), QList<int>{4});
    // A string holding one zero character has length 1, so it must work as a real filter text and
    // not as an empty one.
    line->setText(QString(QChar(0)));
    QTRY_COMPARE(SourceRows(dialog.GetProxy()), QList<int>{5});
    // Removes the typed filter, so that view row 1 is the "l1\nl2" row again in the next step.
    Click(dialog, "btnRipristina");
    SelectCells(dialog.GetTableView(), {{1, 0}});
    Click(dialog, "btnNascondi");
    // The line feed goes into the description unchanged, not escaped.
    QCOMPARE(dialog.GetDescrizioniFiltri(), QStringList{"Nascondi 'Text' 'l1\nl2'"});
    QCOMPARE(SourceRows(dialog.GetProxy()), (QList<int>{0, 2, 3, 4, 5}));
    SelectCells(dialog.GetTableView(), {{0, 0}});
    Click(dialog, "btnRaggruppa");
    // The groups follow the order of the source rows, without the hidden one; sorting would place
    // "<" and "&" differently.
    QCOMPARE(Column(dialog.GetModelloGruppi(), 0), (QStringList{"a\tb", "<", "&", euro, nul}));
    // The copy of all of it reads back cell by cell.
    QCOMPARE(KivTableModel::ParseClipboardText(dialog.CreaDatiCopia()->text()),
             (QList<QStringList>{{"Text"}, {"a\tb"}, {"<"}, {"&"}, {euro}, {nul}}));
}

QTEST_MAIN(TestDlgAnalizzaDati)

#include "tst_dlganalizzadati.moc"
