// The clipboard self-test of the table model on a double-entry book's Transactions table, and
// the books' invariants under the paste commands: undoing pastes gives the start back, rows
// pasted keep the books balanced and equal to a full recalculation, and a saved book reopens
// as it was.
//
// The fixture "unittest/test_sbilanci_arrotondamento.ac2" is written here, before the classes
// run, by our own code into a temporary folder that then serves as the test-data folder: the
// book of sbilancifixture.h (the small multi-currency book of cardfixture.h with eight further
// two-sided transactions, so that the Transactions table has sixteen rows, none protected),
// which the double-entry self-tests open as well.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cardfixture.h"
#include "sbilancifixture.h"

#include "applocaleinfo.h"
#include "areaselezione.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "righecopiate.h"
#include "storiaundo.h"
#include "tabdatiview.h"
#include "testdocumentholder.h"
#include "testsuite.h"
#include "modaldialogs.h"
#include "widgetuserdialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputDialog>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kiv::col;

namespace {

// Path relative to the test-data folder. The same string serves to write the book in WriteFixture
// and to open it in FixturePath, so both stay on one file.
const char *const kFixture = "unittest/test_sbilanci_arrotondamento.ac2";

// The folder must end with a slash, because the names are joined to it as they are; main adds one.
// If the "unittest" subfolder can't be made, the && stops before the book is written and the
// result is false.
bool WriteFixture(const QString &folder)
{
    return QDir().mkpath(folder + QLatin1String("unittest")) &&
           sbilancitest::WriteSbilanciArrotondamento(folder + QLatin1String(kFixture));
}

// Gives the right path only after main has handed its temporary folder to SetTestDataPath.
QString FixturePath()
{
    return TestSuite::Instance()->GetTestDataPath() + QLatin1String(kFixture);
}

// Adds to what is already selected, both in the passed selection and in the view, since the flag
// is Select and not ClearAndSelect. A caller that wants just the new range has to empty both
// first, which the clearSelection lambda in TestClipboard does.
void SelectRange(KivTableView *view, QItemSelection &selection, const QModelIndex &from,
                 const QModelIndex &to)
{
    selection.select(from, to);
    view->selectionModel()->select(selection, QItemSelectionModel::Select);
}

// Reads the program's own clipboard format as UTF-8. When the clipboard lacks that format, the
// bytes and so the text are empty.
QString InternalText()
{
    return QString::fromUtf8(QApplication::clipboard()->mimeData()->data(
        QStringLiteral("kivanoInternal")));
}

// The values of every row, row numbers and marks left aside.
QVector<ContCampo> Values(KDTabDati *table)
{
    QVector<ContCampo> values;
    // The rows are laid end to end in one flat list, so comparing two results checks the number of
    // values, their order and their content in one go.
    for (int row = 0; row < table->GetRowCount(); ++row)
        values.append(table->GetRighe().At(row).GetCampiValori());
    return values;
}

// Account -> balance text of the accounts (not groups, not cost centres).
QMap<QString, QString> Balances(ContDoppia *logic)
{
    QMap<QString, QString> balances;
    KDTabDati *accounts = logic->GetTabConti();
    for (int row = 0; row < accounts->GetRowCount(); ++row) {
        const TipoRiga &line = accounts->GetRighe().At(row);
        const QString account = line.GetCampo(Accounts::Account);
        // Lines with no account are left out. The balance is kept as text, so two maps are equal
        // only when the texts match exactly, and if an account stood on two lines the later one
        // would win.
        if (!account.isEmpty())
            balances.insert(account, line.GetCampo(Accounts::Balance));
    }
    return balances;
}

// Balances minus openings of the accounts proper (cost centres start with a dot, comma or
// semicolon and post apart): zero in balanced books.
CDecimal Imbalance(ContDoppia *logic)
{
    // Only the change since the opening counts. If one account goes from 100.00 to 150.00 and
    // another from 0.00 to -50.00, the differences are 50.00 and -50.00 and the total is zero.
    CDecimal total;
    KDTabDati *accounts = logic->GetTabConti();
    for (int row = 0; row < accounts->GetRowCount(); ++row) {
        const TipoRiga &line = accounts->GetRighe().At(row);
        const QString account = line.GetCampo(Accounts::Account);
        if (account.isEmpty() || account.startsWith(QLatin1Char('.')) ||
            account.startsWith(QLatin1Char(',')) || account.startsWith(QLatin1Char(';')))
            continue;
        total += CDecimal(line.GetCampo(Accounts::Balance));
        total -= CDecimal(line.GetCampo(Accounts::Opening));
    }
    return total;
}

// The rows of the fixture whose transaction stands alone (both accounts on the row).
QVector<int> CompleteRows(KDTabDati *movements)
{
    QVector<int> rows;
    for (int row = 0; row < movements->GetRowCount(); ++row) {
        const TipoRiga &line = movements->GetRighe().At(row);
        // A row with just one account filled is one part of a transaction spread over several
        // rows. Pasting it alone would unbalance the books, so such rows are never offered for
        // copying.
        if (!line.GetCampo(Transactions::AccountDebit).isEmpty() &&
            !line.GetCampo(Transactions::AccountCredit).isEmpty())
            rows.append(row);
    }
    return rows;
}

} // namespace

// Drives the table model directly, with a bare view that serves mainly to hold the current cell
// and the selection. The phases share one document, one clipboard and one selection, so each
// starts from what the one before it left, and moving or removing a phase changes the later ones.
class TestKivTableModel : public QObject
{
    Q_OBJECT
private slots:
    void TestClipboard();
    void cleanup();
};

void TestKivTableModel::cleanup()
{
    // Qt Test calls this after the test function even when a check failed. A failure in phase C
    // can leave the Swiss or South African locale in force, and this brings the system's back.
    GetAppLocaleInfo()->LeggiSistema();
}

void TestKivTableModel::TestClipboard()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(FixturePath());
    QVERIFY(kivCartella);
    auto *contDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contDoppia);
    // setModel does not take ownership, so the test owns both the model and the view.
    std::unique_ptr<KivTableModel> bt(new KivTableModel(contDoppia->GetTabMovimenti()));
    std::unique_ptr<KivTableView> view(new KivTableView());
    view->setModel(bt.get());
    // Entry 0 is just the starting point for the search; entries 1 to 9 are the next nine visible
    // columns to the right of column 0.
    int columns[10] = {0};
    for (int i = 1; i <= 9; ++i)
        columns[i] = bt->NextVisibleColumn(columns[i - 1]);
    const int colDoc = columns[2];
    const int colChf = columns[9];
    // A ninth visible column must lie to the right of the eighth, otherwise the block copied below
    // would be narrower than the test means.
    QVERIFY(colChf > columns[8]);

    QItemSelection selection;
    // The area is built anew from the view's selection at each call, so it reflects the state at
    // the moment of the paste or copy.
    const auto area = [&view] { return AreaSelezione(view->selectionModel()); };
    // Empties both the view's selection and the local one. If the local one kept its ranges, the
    // next SelectRange would select them again.
    const auto clearSelection = [&view, &selection] {
        view->selectionModel()->clearSelection();
        selection.clear();
    };

    // Phase A.
    SelectRange(view.get(), selection, bt->index(2, columns[1]), bt->index(4, colChf));
    bt->CopyAreaToClipboard(area());
    const QString clipText = QApplication::clipboard()->text();
    const QString clipHtml = QApplication::clipboard()->mimeData()->html();
    QString clipIntern = InternalText();
    clearSelection();
    // Rows 2 to 4 are replaced by three new ones, so the row count is unchanged and the paste has
    // to bring back the content. Copying the same block again must then give the same plain text,
    // HTML and internal format as the first copy.
    bt->removeRows(2, 3);
    bt->insertRows(2, 3);
    QModelIndex finalIndex;
    bt->PasteFromClipboard(bt->index(2, columns[1]), area(), &finalIndex, false);
    // The paste reports the bottom right cell it filled: three rows from row 2 end at row 4.
    QVERIFY(finalIndex == bt->index(4, colChf));
    SelectRange(view.get(), selection, bt->index(2, columns[1]), bt->index(4, colChf));
    bt->CopyAreaToClipboard(area());
    QVERIFY(clipText == QApplication::clipboard()->text());
    QVERIFY(clipHtml == QApplication::clipboard()->mimeData()->html());
    QVERIFY(clipIntern == InternalText());

    // Phase B.
    int lastRow = bt->getLastVisibleRow();
    clearSelection();
    view->setCurrentIndex(bt->index(lastRow, columns[1]));
    // Setting the current cell through the view also selects it. Clearing the selection keeps the
    // cell current but leaves an empty area, so the paste is not given a one-cell range. The same
    // pair of calls recurs below.
    view->selectionModel()->clearSelection();
    QModelIndex pasted;
    bt->PasteFromClipboard(bt->index(lastRow, columns[1]), area(), &pasted, false);
    // The clipboard still holds three rows. Pasted on the last visible row n, they must move it to
    // n + 3 and not n + 2, so the row pasted on counts as one of the three gained.
    QVERIFY(bt->getLastVisibleRow() == lastRow + 3);

    // Phase C.
    QModelIndex curIndex = bt->index(2, columns[1]);
    finalIndex = bt->index(3, columns[1]);
    clearSelection();
    // The first visible cell of row 2 is copied to row 3 under three settings: Swiss German, South
    // African Afrikaans, and the system locale with a date format of its own on column 1027. Each
    // time both cells must show the same text.
    for (int pass = 1; pass <= 3; ++pass) {
        if (pass == 1) {
            GetAppLocaleInfo()->Leggi(QLocale(QLocale::German, QLocale::Switzerland));
        } else if (pass == 2) {
            GetAppLocaleInfo()->Leggi(QLocale(QLocale::Afrikaans, QLocale::SouthAfrica));
        } else {
            GetAppLocaleInfo()->LeggiSistema();
            StruTabella structure = contDoppia->GetTabMovimenti()->GetStruttura();
            structure.SetColumnAttributeAll(1027, TipoDefCampo::AttrFormat,
                                            QStringLiteral("yyyy dd mmmm "));
            contDoppia->GetTabMovimenti()->SetStruttura(structure);
        }
        // The target is emptied before each pass; otherwise the value left by the pass before
        // could make a paste that did nothing look right.
        bt->SetCampoDati(3, columns[1], QString(), false);
        view->setCurrentIndex(curIndex);
        view->selectionModel()->clearSelection();
        // The arguments are first row, last row, first column, last column, here a single cell.
        bt->CopyToClipboard(curIndex.row(), curIndex.row(), curIndex.column(), curIndex.column());
        view->setCurrentIndex(finalIndex);
        view->selectionModel()->clearSelection();
        QModelIndex out;
        bt->PasteFromClipboard(finalIndex, area(), &out, false);
        QVERIFY(bt->data(curIndex, Qt::DisplayRole).toString() ==
                bt->data(finalIndex, Qt::DisplayRole).toString());
    }
    {
        // The same table goes on into phases D and E, so the format given to column 1027 in the
        // third pass is taken off again.
        StruTabella structure = contDoppia->GetTabMovimenti()->GetStruttura();
        structure.SetColumnAttributeAll(1027, TipoDefCampo::AttrFormat, QString());
        contDoppia->GetTabMovimenti()->SetStruttura(structure);
    }

    // Phase D.
    const auto setProtected = [&contDoppia](int row, int value) {
        ListaRighe rows = contDoppia->GetTabMovimenti()->GetRighe();
        TipoRiga line = rows.At(row);
        line.SetProtezione(value);
        rows.SetRiga(row, line);
        contDoppia->GetTabMovimenti()->SetRighe(rows);
    };
    // Row 6 is the only row this test protects. The block on the clipboard has three rows, so a
    // paste at row 4 covers rows 4 to 6 and must be refused, while one at row 7 covers rows 7 to 9
    // and goes through.
    setProtected(6, 1);
    SelectRange(view.get(), selection, bt->index(2, columns[1]), bt->index(4, colChf));
    bt->CopyAreaToClipboard(area());
    int pasteCtrl = -1;
    QModelIndex out;
    clearSelection();
    view->setCurrentIndex(bt->index(4, columns[1]));
    view->selectionModel()->clearSelection();
    pasteCtrl = bt->PasteFromClipboard(bt->index(4, columns[1]), area(), &out, false);
    QVERIFY(pasteCtrl == KivTableModel::protectedRow);
    // The target is now a selected range. Rows 4 to 5 stop short of the protected row but the
    // three-row block does not; rows 4 to 8 contain it. Both must be refused.
    for (const int bottom : {5, 8}) {
        clearSelection();
        view->setCurrentIndex(bt->index(4, columns[1]));
        view->selectionModel()->clearSelection();
        SelectRange(view.get(), selection, bt->index(4, columns[1]), bt->index(bottom, colChf));
        pasteCtrl = bt->PasteFromClipboard(bt->index(4, columns[1]), area(), &out, false);
        QVERIFY(pasteCtrl == KivTableModel::protectedRow);
    }
    clearSelection();
    // Here the protected row is the first one of the target instead of the last.
    pasteCtrl = bt->PasteFromClipboard(bt->index(6, columns[1]), area(), &out, false);
    QVERIFY(pasteCtrl == KivTableModel::protectedRow);
    pasteCtrl = bt->PasteFromClipboard(bt->index(7, columns[1]), area(), &out, false);
    QVERIFY(pasteCtrl == KivTableModel::pasteOk);
    // The protection comes off because phase E pastes over a whole column, row 6 included.
    setProtected(6, 0);

    // Phase E.
    lastRow = bt->getLastVisibleRow();
    clearSelection();
    SelectRange(view.get(), selection, bt->index(0, columns[3]), bt->index(lastRow, columns[3]));
    bt->CopyAreaToClipboard(area());
    // A column selected from row 0 to the last visible row must be marked on the clipboard as a
    // full column.
    QVERIFY(!QString::fromLatin1(
                 QApplication::clipboard()->mimeData()->data(QStringLiteral("FullColumns")))
                 .isEmpty());
    clipIntern = InternalText();
    clearSelection();
    view->setCurrentIndex(bt->index(0, colDoc));
    view->selectionModel()->clearSelection();
    pasteCtrl = bt->PasteFromClipboard(bt->index(0, colDoc), area(), &finalIndex, false);
    QVERIFY(pasteCtrl == KivTableModel::pasteOk);
    // Pasting a full column at row 0 must not lengthen the table, and the last cell filled is on
    // the row before the last visible one.
    QVERIFY(lastRow == bt->getLastVisibleRow());
    QVERIFY(finalIndex == bt->index(lastRow - 1, colDoc));
    curIndex = bt->index(6, colDoc);
    finalIndex = bt->index(6, columns[3]);
    QVERIFY(bt->data(curIndex, Qt::DisplayRole).toString() ==
            bt->data(finalIndex, Qt::DisplayRole).toString());
    // The view goes first because it still points to the model. The model follows when the
    // function ends, before the holder, which was declared earlier.
    view.reset();
}

// The books under the paste commands, with seeds as named rows.
class TestPasteBooks : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each seed of each test, so rows copied by an earlier run can't be pasted by a
    // later one.
    void init() { GetClipboardRighe()->Clear(); }
    void copiedRowsUndoBalanceReopen_data() { AddSeeds(); }
    void copiedRowsUndoBalanceReopen();
    void pastedCellsUndoToStart_data() { AddSeeds(); }
    void pastedCellsUndoToStart();

private:
    static void AddSeeds();
};

// The seeds are fixed and each names its data row, so a failing row such as "seed 42" can be run
// alone and draws the same numbers again.
void TestPasteBooks::AddSeeds()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 42u, 2026u, 31337u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Four times, whole transactions are copied and pasted at a random place, with the balances
// checked after each paste. The result is saved and reopened for comparison, and then every paste
// is undone on the first document, which must be back at its start.
void TestPasteBooks::copiedRowsUndoBalanceReopen()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TestDocumentHolder holder;
    KivCartella *document = holder.Open(FixturePath());
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    KDTabDati *movements = logic->GetTabMovimenti();
    // The start is the book as a full recheck leaves it, derived columns included.
    logic->RecheckAll();
    const QVector<ContCampo> startRows = Values(movements);
    const QMap<QString, QString> startBalances = Balances(logic);
    QCOMPARE(Imbalance(logic), CDecimal());
    // Also guarantees that the random choice of a complete row below has something to choose from.
    QVERIFY(CompleteRows(movements).size() >= 10);

    TabDatiView view(movements);
    KivTableView *table = view.tableView();
    int steps = 0;
    for (int round = 0; round < 4; ++round) {
        // A run of whole transactions among the complete rows, pasted somewhere else.
        const QVector<int> complete = CompleteRows(movements);
        // The random number is a position in the list of complete rows, not a row number.
        const int first = complete.at(int(random.bounded(complete.size())));
        const int count = 1 + int(random.bounded(3));
        int last = first;
        // The run stops at the first row that isn't complete. With complete rows 3, 4 and 7, a
        // start at 3 and a count of 3, row 4 is taken, row 5 is not, and rows 3 to 4 are copied.
        for (int i = 1; i < count && complete.contains(last + 1); ++i)
            ++last;
        table->selectionModel()->select(
            QItemSelection(view.tableModel()->index(first, 0),
                           view.tableModel()->index(last, view.tableModel()->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        view.RigheCopy();
        // The bound is one more than the row count, so the place after the last row can come up
        // too.
        const int at = int(random.bounded(movements->GetRowCount() + 1));
        view.RighePaste(at);
        // Each paste is taken to be exactly one undo step; the undo loop at the end relies on this
        // count.
        ++steps;
        const QString where = QStringLiteral("seed %1, round %2, rows %3-%4 at %5")
                                  .arg(seed)
                                  .arg(round)
                                  .arg(first)
                                  .arg(last)
                                  .arg(at);
        // What the paste posted equals a full recalculation, and the books balance.
        const QMap<QString, QString> posted = Balances(logic);
        // The balances were read before this call, as the paste itself left them. Reading them
        // afterwards would compare one recalculation with itself.
        logic->Recalculate();
        QVERIFY2(Balances(logic) == posted, qPrintable(where));
        QVERIFY2(Imbalance(logic) == CDecimal(), qPrintable(where));
    }

    // Saved and reopened: the same rows and balances.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pasted.ac2"));
    QVERIFY(FileCartella::SaveAs(*document, path, false, false));
    {
        // The reopened book has its own holder and scope, so it is finished with before the undo
        // steps run on the first document.
        TestDocumentHolder reopened;
        KivCartella *again = reopened.Open(path);
        QVERIFY(again);
        auto *againLogic = qobject_cast<ContDoppia *>(again->GetAction());
        QVERIFY(againLogic);
        QCOMPARE(Values(againLogic->GetTabMovimenti()), Values(movements));
        QCOMPARE(Balances(againLogic), Balances(logic));
    }

    // Every step undone: the start again.
    for (int i = 0; i < steps; ++i)
        QVERIFY(document->GetStoriaUndo().Undo());
    // The start was recorded after a full recheck, so the end needs one as well before derived
    // columns can be compared.
    logic->RecheckAll();
    QCOMPARE(Values(movements), startRows);
    QCOMPARE(Balances(logic), startBalances);
}

// Works on blocks of cells instead of whole rows. Such a paste may well unbalance the books, so
// there is no balance check after each round; the test asks only that undoing everything restores
// the rows and balances.
void TestPasteBooks::pastedCellsUndoToStart()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    TestDocumentHolder holder;
    KivCartella *document = holder.Open(FixturePath());
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    KDTabDati *movements = logic->GetTabMovimenti();
    // The start is the book as a full recheck leaves it, derived columns included.
    logic->RecheckAll();
    const QVector<ContCampo> startRows = Values(movements);
    const QMap<QString, QString> startBalances = Balances(logic);

    TabDatiView view(movements);
    KivTableView *table = view.tableView();
    KivTableModel *model = view.tableModel();
    const int lastColumn = model->LastVisibleColumn();
    int steps = 0;
    for (int round = 0; round < 6; ++round) {
        const int top = int(random.bounded(movements->GetRowCount()));
        // One to three rows, cut off at the end of the table: with 16 rows, a top of 15 and a draw
        // of 2, the bottom stays 15.
        const int bottom = qMin(top + int(random.bounded(3)), movements->GetRowCount() - 1);
        // The draw is below the last visible column, so there is a visible column to its right to
        // start from.
        const int left = model->NextVisibleColumn(int(random.bounded(lastColumn)));
        // Up to four columns wide, and never past the last visible one.
        const int right = qMin(lastColumn, left + int(random.bounded(4)));
        table->selectionModel()->select(
            QItemSelection(model->index(top, left), model->index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
        view.EditCopy();
        const int targetRow = int(random.bounded(model->rowCount()));
        const bool insert = random.bounded(2) == 1;
        // The paste starts in the column the block was copied from, so values return to columns of
        // their own kind. ClearAndSelect drops the source range and leaves the target cell as the
        // only one selected.
        table->selectionModel()->setCurrentIndex(model->index(targetRow, left),
                                                 QItemSelectionModel::ClearAndSelect);
        const int before = document->GetStoriaUndo().GetUndoCount();
        view.EditPaste(insert);
        // The undo steps are measured, not assumed to be one per paste, so a paste that records
        // none adds nothing to the number of undos below.
        steps += document->GetStoriaUndo().GetUndoCount() - before;
    }
    for (int i = 0; i < steps; ++i)
        QVERIFY(document->GetStoriaUndo().Undo());
    logic->RecheckAll();
    QCOMPARE(Values(movements), startRows);
    QCOMPARE(Balances(logic), startBalances);
}

// The insert command of a double-entry document window with the program's own number prompt.
class TestInsertRowsPrompt : public QObject
{
    Q_OBJECT
private slots:
    void answeredAndCancelled_data();
    void answeredAndCancelled();
};

void TestInsertRowsPrompt::answeredAndCancelled_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("added");
    // The second value is the number of rows the table must gain: three when the prompt is
    // accepted, none when it is cancelled.
    QTest::newRow("three") << true << 3;
    QTest::newRow("cancelled") << false << 0;
}

void TestInsertRowsPrompt::answeredAndCancelled()
{
    QFETCH(bool, accept);
    QFETCH(int, added);
    kiv::WidgetUserDialogs widgets;
    // The widget dialogs replace the ones in force, which are kept here to be put back at the end.
    kiv::UserDialogs *previous = kiv::SetUserDialogs(&widgets);
    TestDocumentHolder holder;
    KivCartella *document = holder.Open(FixturePath());
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    KDTabDati *movements = logic->GetTabMovimenti();
    const int rows = movements->GetRowCount();
    {
        KivDataWindow window(document);
        TabDatiView *view = window.ShowKivDataUnit(movements);
        QVERIFY(view);
        view->tableView()->selectionModel()->setCurrentIndex(
            view->tableModel()->index(2, view->tableModel()->NextVisibleColumn(0)),
            QItemSelectionModel::ClearAndSelect);
        // Starts at a value the prompt should not show, so a handler that never ran fails the
        // comparison with 1 below.
        int shown = -1;
        ModalDialogs answers;
        // The handler has to be in place before the command is triggered, because the modal prompt
        // holds up the code after the trigger until it is answered.
        answers.Run<QInputDialog>([&](QInputDialog *dialog) {
            shown = dialog->intValue();
            // The 3 is entered in both cases, so the cancelled case also shows that a number typed
            // before cancelling is ignored.
            dialog->setIntValue(3);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        const int steps = document->GetStoriaUndo().GetUndoCount();
        view->action(QStringLiteral("RigheInsert"))->trigger();
        QCOMPARE(answers.Answered().size(), 1);
        QVERIFY(answers.Answered().first().text.startsWith(QStringLiteral("Rows to insert")));
        QCOMPARE(shown, 1);
        QCOMPARE(movements->GetRowCount(), rows + added);
        // The three rows must go in as a single undo step, and a cancelled prompt must leave no
        // step behind.
        QCOMPARE(document->GetStoriaUndo().GetUndoCount(), steps + (added ? 1 : 0));
    }
    // The earlier dialogs return while the local ones still exist, and after the window has been
    // destroyed with the block above.
    kiv::SetUserDialogs(previous);
}

// A document window saved with its Transactions tab on a second view and a row far down
// opens again on them.
class TestViewStateReopen : public QObject
{
    Q_OBJECT
private slots:
    void reopensOnSavedViewAndRow();
};

void TestViewStateReopen::reopensOnSavedViewAndRow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("views.ac2"));
    int secondView = 0;
    {
        TestDocumentHolder holder;
        KivCartella *document = holder.Open(FixturePath());
        QVERIFY(document);
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        KDTabDati *movements = logic->GetTabMovimenti();
        ListaRighe rows = movements->GetRighe();
        // Forty further rows make sure that row 40 exists to be made current.
        for (int i = 0; i < 40; ++i)
            rows.AppendRiga(
                sbilancitest::Movement("20260501", "20", "1000", "3000", "1.00", "More"), true);
        movements->SetRighe(rows);
        secondView = movements->GetStruttura().ViewNumberAt(1, true);
        // The reopening check needs a second view to switch to, and 0 here means there is none.
        QVERIFY(secondView != 0);
        KivDataWindow window(document);
        TabDatiView *view = window.ShowKivDataUnit(movements);
        QVERIFY(view);
        view->setVista(secondView);
        // Asked after the change of view, since the visible columns are those of the view now
        // shown.
        const int column = view->tableModel()->NextVisibleColumn(0);
        view->tableView()->selectionModel()->setCurrentIndex(
            view->tableModel()->index(40, column), QItemSelectionModel::ClearAndSelect);
        // Has to come before SaveAs, so that the view and row are already in the document when it
        // is written.
        window.savePlacement();
        QVERIFY(FileCartella::SaveAs(*document, path, false, false));
    }
    // The first window and holder are gone by now, so the view and row found below can only come
    // from the saved file.
    TestDocumentHolder holder;
    KivCartella *document = holder.Open(path);
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    KivDataWindow window(document);
    TabDatiView *view = window.ShowKivDataUnit(logic->GetTabMovimenti());
    QVERIFY(view);
    QCOMPARE(view->tableModel()->VistaId(), secondView);
    QCOMPARE(view->tableView()->currentIndex().row(), 40);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    // Stays in scope until main returns, because every test opens its book from this folder; Qt
    // removes the folder afterwards.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qCritical("no temporary folder for the fixture");
        return 1;
    }
    if (!CreateAppGlobals()) {
        qCritical("the application globals could not be made");
        return 1;
    }
    // Needs the globals created just before, and comes ahead of the fixture so that no message is
    // displayed while it is written or while the tests run.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    CreateAppLocaleInfo();
    const QString folder = dir.path() + QLatin1Char('/');
    // Needs the double-entry logic registered above. The folder becomes the test-data path only
    // once the book has been written.
    if (!WriteFixture(folder)) {
        qCritical("the fixture could not be written");
        return 1;
    }
    TestSuite::Instance()->SetTestDataPath(folder);
    // The status is kept while the locale information and then the globals are deleted, in the
    // reverse order of their creation.
    const int status = kivtest::RunTestClasses<TestKivTableModel, TestPasteBooks, TestInsertRowsPrompt,
                                               TestViewStateReopen>(argc, argv);
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    return status;
}

#include "tst_kivtablemodel_selfcheck.moc"
