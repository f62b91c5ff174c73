// The row dialogs end to end on the transactions of a double-entry book shown in a document
// window: sort, extract, find, and the Csv export read back by the import, each through the
// table view's command with the real dialog driven by the test instead of exec().
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cardfixture.h"
#include "scripteddialogs.h"

#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "defstrutdatiexport.h"
#include "dlgdatitab.h"
#include "dlgfindandreplace.h"
#include "dlgordinarighe.h"
#include "dlgselezionarighe.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "righetestoreader.h"
#include "storiaundo.h"
#include "tabdatiview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace kivtest;
namespace T = kiv::col::Transactions;

namespace {

// Ten transactions: date, doc, description, amount.
struct Mov
{
    const char *date;
    // Runs from 1 to 10 in insertion order and is unique, so it tells the two "Rent" rows apart (1
    // and 5) once the rows have been sorted.
    const char *doc;
    const char *description;
    // Some values are edge cases: 100.00 equals the extract limit, and 7.80 and 35.00 share a date
    // but sort differently as numbers and as text.
    const char *amount;
};
// The five dates each occur twice, so the second sort key always has a pair to decide. The sorted
// list, the extracted amounts, the found row and the exported bytes below are all worked out from
// these rows, so a changed value has to be carried into each of them.
const Mov kRows[] = {
    {"20260105", "1", "Rent", "1200.00"},    {"20260105", "2", "Coffee", "4.50"},
    {"20260110", "3", "Sale", "250.00"},     {"20260110", "4", "Paper", "12.00"},
    {"20260201", "5", "Rent", "1200.00"},    {"20260201", "6", "Bank fee", "100.00"},
    {"20260215", "7", "Stamps", "7.80"},     {"20260215", "8", "Lunch", "35.00"},
    {"20260301", "9", "Books", "60.00"},     {"20260301", "10", "Taxi", "18.20"},
};

// Returns one text per row in the table's current order, so a comparison with a list checks row
// count, order and values together. An empty table gives an empty list.
QStringList Column(KDTabDati *table, int id)
{
    QStringList values;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QString text;
        table->GetCampo(row, id, text);
        values << text;
    }
    return values;
}

// Looks the column up through row 0 of the model, so tests can address cells by column id instead
// of by display position.
int ModelColumn(TabDatiView *view, int id)
{
    return view->tableModel()->IndexOfColumnId(0, id).column();
}

// Searches the dialog's whole widget tree by object name and type. The result is null unless both
// match, and the callers dereference it directly, so the names used below have to stay equal to
// those in the dialogs. Inside this function T is the widget class and hides the namespace alias
// T.
template <typename T> T *Child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

} // namespace

class RowDialogsBookTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs after main has created the application globals, which is why the message manager can be
    // used here.
    void initTestCase()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RigheTestoReader::Installa();
    }
    // Balances the Installa() call in initTestCase, while the globals still exist.
    void cleanupTestCase() { RigheTestoReader::Disinstalla(); }

    // One continuous scenario: the sorted order feeds the extract, the find and the export, and
    // the exported file feeds the import. A failed check leaves the function, so later steps never
    // run on a wrong state. Each hook setter returns the previous hook, which is put back right
    // after the command and before the checks, so a failed check can't leave a lambda of this
    // function installed.
    void rowCommandsOnTransactions()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *table = book.logic->GetTabMovimenti();
        ListaRighe list = table->GetRighe();
        // Rows already in the table are dropped, so the row numbers 0 to 9 used below refer to
        // kRows alone.
        list.RemoveAll();
        for (const Mov &mov : kRows)
            list.AppendRiga(cardtest::Row({{T::Date, mov.date},
                                           {T::Doc, mov.doc},
                                           {T::Description, mov.description},
                                           {T::AccountDebit, "4000"},
                                           {T::AccountCredit, "1000"},
                                           {T::Amount, mov.amount}}),
                            true);
        table->SetRighe(list);
        KivDataWindow window(book.document);
        TabDatiView *view = window.ShowKivDataUnit(table);
        QVERIFY(view);
        view->tableView()->setCurrentIndex(
            view->tableModel()->index(0, ModelColumn(view, T::Description)));

        // Sort: Date descending, then Amount ascending. By hand, dates newest first and within
        // a date the smaller amount first (7.80 before 35.00, which a text order would swap).
        auto sort = TabDatiView::SetSortDialog(
            [](StruCampiChiaviSort &keys, const StruVista &columns, QWidget *parent) {
                // The dialog is built but never shown. Its choice goes back to the command through
                // the keys reference, read after accept(), and returning true tells the command to
                // go on.
                DlgOrdinaRighe dialog(keys, columns, parent);
                auto *first = Child<QComboBox>(&dialog, "fieldComboBox");
                auto *second = Child<QComboBox>(&dialog, "fieldComboBox_2");
                // findText() gives -1 for a missing entry, which would clear the combo box, so the
                // titles must match the dialog's entries exactly.
                first->setCurrentIndex(first->findText(QStringLiteral("Date")));
                second->setCurrentIndex(second->findText(QStringLiteral("Amount")));
                // Only the first key's direction is changed. The second key stays at its default,
                // which the expected order shows to be ascending.
                Child<QRadioButton>(&dialog, "descendingRadioButton")->setChecked(true);
                dialog.accept();
                keys = dialog.GetChiaviSort();
                return true;
            });
        view->RigheSort();
        TabDatiView::SetSortDialog(sort);
        // Read from the table and not from the view, so this proves that the rows themselves were
        // reordered. For 20260301, Taxi (18.20) comes before Books (60.00); for 20260110, Paper
        // (12.00) comes before Sale (250.00).
        QCOMPARE(Column(table, T::Description),
                 QStringList({"Taxi", "Books", "Stamps", "Lunch", "Bank fee", "Rent", "Paper",
                              "Sale", "Coffee", "Rent"}));

        // Extract: Amount > 100.00 keeps 1200.00, 250.00 and 1200.00; 100.00 is not above.
        auto extract = TabDatiView::SetExtractDialog(
            [](StruRigheEstrai &criteria, KDTabDati *unit, const StruVista &columns,
               bool selectedRows, QWidget *parent) {
                DlgSelezionaRighe dialog(criteria, unit, columns, parent);
                dialog.EnableSelectedRows(selectedRows);
                Child<QRadioButton>(&dialog, "filterRowsRadioButton")->setChecked(true);
                auto *field = Child<QComboBox>(&dialog, "fieldComboBox");
                field->setCurrentIndex(field->findText(QStringLiteral("Amount")));
                // The operator constant is used directly as a combo box index, so the entries must
                // stay in the order of the StruRigheEstrai operators.
                Child<QComboBox>(&dialog, "conditionComboBox")
                    ->setCurrentIndex(StruRigheEstrai::OP_MAGGIORE);
                Child<QLineEdit>(&dialog, "valueLineEdit")->setText(QStringLiteral("100.00"));
                dialog.accept();
                criteria = dialog.GetCriteri();
                return true;
            });
        // The result is a separate unit; the shown table keeps its ten rows for the steps that
        // follow. The amounts come out in sorted order: Rent of February, Sale, Rent of January.
        KDTabDati *extracted = view->RigheEstrai();
        TabDatiView::SetExtractDialog(extract);
        QVERIFY(extracted);
        QCOMPARE(Column(extracted, T::Amount), QStringList({"1200.00", "250.00", "1200.00"}));

        // Find "Rent" from the cursor on (0, Description): the first is row 5.
        auto find = TabDatiView::SetFindDialog([](StruFindReplace &state, TabDatiView *shown) {
            // This hook returns nothing: the click on the button searches and moves the view's
            // cursor while the dialog still exists.
            DlgFindAndReplace dialog(state, shown);
            Child<QComboBox>(&dialog, "searchTextComboBox")->setEditText(QStringLiteral("Rent"));
            Child<QPushButton>(&dialog, "findNextButton")->click();
        });
        view->tableView()->setCurrentIndex(
            view->tableModel()->index(0, ModelColumn(view, T::Description)));
        view->TestoFind();
        TabDatiView::SetFindDialog(find);
        QCOMPARE(view->tableView()->currentIndex(),
                 view->tableModel()->index(5, ModelColumn(view, T::Description)));

        // Export the block from Doc to Description of all rows as Csv.
        QTemporaryDir folder;
        const QString fileName = folder.filePath(QStringLiteral("rows.csv"));
        const int docColumn = ModelColumn(view, T::Doc);
        const int descriptionColumn = ModelColumn(view, T::Description);
        // The columns between them are hidden: visible columns only leaves these two.
        QVERIFY(descriptionColumn > docColumn);
        // The dialog is expected to tick its "selection only" box because of this block, so the
        // selection must be made before the command runs.
        view->tableView()->selectionModel()->select(
            QItemSelection(view->tableModel()->index(0, docColumn),
                           view->tableModel()->index(9, descriptionColumn)),
            QItemSelectionModel::ClearAndSelect);
        auto exportHook = TabDatiView::SetTxtExportDialog(
            [&](DefStrutDatiExport &options, TabDatiView *shown) {
                DlgDatiTabExport dialog(options, QString(), shown);
                auto *format = Child<QComboBox>(&dialog, "formatComboBox");
                format->setCurrentIndex(format->findText(QStringLiteral("Csv")));
                Child<QLineEdit>(&dialog, "fileNameEdit")->setText(fileName);
                // The box is only read, not set. If it isn't ticked, the hook cancels, no file is
                // written and opening it below fails.
                if (!Child<QCheckBox>(&dialog, "selectionOnlyCheckBox")->isChecked())
                    return false;
                dialog.accept();
                options = dialog.GetDefStrutDatiExport();
                return true;
            });
        view->RigheEsportaTxt();
        TabDatiView::SetTxtExportDialog(exportHook);
        QFile file(fileName);
        // Opened without the Text flag, so the CR LF pairs reach the comparison unconverted.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Header of the XML names, ";" (the list separator under LANG=C), CR LF line ends.
        const QByteArray golden = "Doc;Description\r\n"
                                  "10;Taxi\r\n9;Books\r\n7;Stamps\r\n8;Lunch\r\n6;Bank fee\r\n"
                                  "5;Rent\r\n4;Paper\r\n3;Sale\r\n2;Coffee\r\n1;Rent\r\n\n";
        QCOMPARE(file.readAll(), golden);
        file.close();

        // Import it into the emptied table: the same values, one undo step.
        const QStringList docs = Column(table, T::Doc);
        const QStringList descriptions = Column(table, T::Description);
        ListaRighe empty = table->GetRighe();
        empty.RemoveAll();
        table->SetRighe(empty);
        // Counted after the table has been emptied, so that only what the import adds is measured.
        const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
        auto importHook = TabDatiView::SetTxtImportDialog(
            [&](DefStrutDatiExport &options, TabDatiView *shown) {
                DlgDatiTabImport dialog(options, QString(), shown);
                auto *format = Child<QComboBox>(&dialog, "formatComboBox");
                format->setCurrentIndex(format->findText(QStringLiteral("Csv")));
                Child<QLineEdit>(&dialog, "fileNameEdit")->setText(fileName);
                // The first line of the file holds the column names and has to be declared as a
                // header, or it would count as data.
                Child<QCheckBox>(&dialog, "columnHeaderCheckBox")->setChecked(true);
                dialog.accept();
                options = dialog.GetDefStrutDatiExport();
                return true;
            });
        view->RigheImporta();
        TabDatiView::SetTxtImportDialog(importHook);
        QCOMPARE(Column(table, T::Doc), docs);
        QCOMPARE(Column(table, T::Description), descriptions);
        QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore + 1);
        // A single undo has to remove all ten imported rows at once and lead back to the emptied
        // table, not to the rows before it.
        QVERIFY(book.document->GetStoriaUndo().Undo());
        QCOMPARE(table->GetRowCount(), 0);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    // The status is kept so that the globals can be deleted before returning, while the
    // application object is still alive.
    const int status = kivtest::RunTestClasses<RowDialogsBookTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_rowdialogsbook.moc"
