// The report columns of the balance sheets by groups: the "Print Columns" catalogue, the
// column list editor with its properties dialog, and the three "Columns" pages that switch
// the standard columns on and off; garbled stored lists included.
#include "kivtest.h"

#include "applocaleinfo.h"
#include "cassafixture.h"
#include "colonnareport.h"
#include "columnids.h"
#include "dlgdoppiabasestampacolonne.h"
#include "dlgdoppiabasestampacolonnelista.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "ipreferiti.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "kivcartmgr.h"
#include "listacolonnereport.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsezionimodelindex.h"
#include "reportsezionidoppiagruppi.h"
#include "tabdoppiabasestampaincludi.h"
#include "tabdoppiabasestampapagina.h"
#include "tabdoppiabasestampasezionijc.h"
#include "tabstampacolonnepages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

// Puts the list type into the meta-type system so that a QVariant can hold it. The data tables
// with a "list" column need this for addColumn, newRow and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(ListaColonneReport)

namespace {

using Lista = DlgDoppiabaseStampaColonneLista;

// Searches the whole tree below the parent, not just its direct children. The callers use the
// result at once without a null check, so after a renamed widget the warning is the hint that says
// which name was not found.
template <typename T> T *Child(QObject *parent, const QString &name)
{
    T *child = parent->findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// Goes through the same factory as the reports, so a fresh column also serves as the reference for
// default values and for the expected nomeColonna in the texts of the dialogs.
ColonnaReport Colonna(const QString &id, const QString &group, bool visible = true)
{
    return ColonnaReport::CreaColonna(id, group, nullptr, visible);
}

// Each column as "id/group", or "id/group-" when hidden.
QStringList Ids(const ListaColonneReport &list)
{
    // Only id, group and visibility go into the text. Two lists with equal texts can still differ
    // in headers, colours or other fields, so the tests that care about those compare the columns
    // themselves. An empty id gives a text that starts with the slash, such as "/PL".
    QStringList ids;
    for (const ColonnaReport &column : list.colonne)
        ids << column.idColonna + QLatin1Char('/') + column.grColonna +
                   (column.visibile ? QString() : QStringLiteral("-"));
    return ids;
}

// Keeps the order and the duplicates as given, so a test can build lists that the dialogs would
// not produce. The underscore sets it apart from the alias Lista, which is the editor dialog.
ListaColonneReport Lista_(std::initializer_list<ColonnaReport> columns)
{
    ListaColonneReport list;
    list.colonne = columns;
    return list;
}

// The tree of the print-columns dialog: top node texts and whether each is expanded.
QStringList Nodes(DlgDoppiabaseStampaColonne &dialog)
{
    auto *tree = Child<QTreeView>(&dialog, QStringLiteral("columnsTreeView"));
    // The cast holds only while the view sits directly on a standard item model. With a proxy in
    // between it would give null, and the same is true in Item() and Editor.
    auto *model = qobject_cast<QStandardItemModel *>(tree->model());
    QStringList nodes;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // An expanded node gets the suffix " +", as in "Budget Amounts [B] +". Text and state can
        // then be compared in a single string list.
        nodes << index.data().toString() +
                     (tree->isExpanded(index) ? QStringLiteral(" +") : QString());
    }
    return nodes;
}

// The first child of any node with that id.
QStandardItem *Item(DlgDoppiabaseStampaColonne &dialog, const QString &id, int *nodeRow = nullptr)
{
    auto *tree = Child<QTreeView>(&dialog, QStringLiteral("columnsTreeView"));
    auto *model = qobject_cast<QStandardItemModel *>(tree->model());
    // Looks exactly one level below the top nodes and compares the id stored under Qt::UserRole,
    // not the displayed text, which may be translated or shortened ("Gr" for TEXT_COLUMN::Gr).
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem *node = model->item(row);
        for (int i = 0; i < node->rowCount(); ++i) {
            if (node->child(i)->data(Qt::UserRole).toString() == id) {
                // This is the position among the siblings under the parent, not the row of the top
                // node, so parent()->child(row + 1) is the next column of the same node. Without a
                // match the variable keeps the value the caller gave it.
                if (nodeRow)
                    *nodeRow = i;
                return node->child(i);
            }
        }
    }
    return nullptr;
}

// Opens the column list editor without running it modally, so a test can press its buttons step by
// step and look at the table in between. The list is passed by pointer and has to outlive the
// editor. The table and model pointers belong to the dialog and are fetched once, at construction.
struct Editor
{
    Editor(ContBase *accounting, ListaColonneReport *list, const QString &group)
        : dialog(accounting, list, group, nullptr)
    {
        table = Child<QTableView>(&dialog, QStringLiteral("tableViewColumns"));
        model = qobject_cast<QStandardItemModel *>(table->model());
    }
    // click() runs the connected slots before it returns, so the effects can be checked on the
    // next line. On a disabled button it does nothing, and a test that relies on the press must
    // know that the button is enabled.
    void Press(const char *name)
    {
        Child<QPushButton>(&dialog, QString::fromLatin1(name))->click();
    }
    // A row or column outside the model gives an invalid index and therefore an empty text, not a
    // failure. Tests that expect an empty cell should also be sure that the row exists.
    QString Text(int row, int column) const { return model->index(row, column).data().toString(); }
    int Current() const { return table->currentIndex().row(); }
    Lista dialog;
    QTableView *table = nullptr;
    QStandardItemModel *model = nullptr;
};

// A double-entry book and a cash book for the fixtures.
struct Books
{
    // Both books are made inside the test functions, after init() has registered the two kinds of
    // accounting, and are destroyed before cleanup() takes the registrations and the globals away.
    journaltest::JournalFile doppia;
    cassatest::NewDocument cassa{cassatest::Params(130, 100)};
};

} // namespace

// Qt Test calls init() and cleanup() around each test function and, where a function has a _data
// partner, around each of its rows. No test can therefore count on state left by an earlier one.
class TestPrintColumns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // A fixed locale keeps the tests independent of the settings of the machine they run on.
        // It is created after the globals and deleted before them in cleanup().
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        // An empty entry replaces the logic registered in init(), so the next test starts from its
        // own registration and not from what the previous one left behind.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void catalogueNodes_data();
    void catalogueNodes();
    void catalogueAccountColumns();
    void catalogueAddsAndRemovesOnOk();
    void catalogueOkWithoutChangesKeepsTheList();
    void catalogueBadLists_data();
    void catalogueBadLists();

    void editorOtherGroupsFirst();
    void editorMovesAtTheEnds();
    void editorMoveAndDrag();
    void editorTexts();
    void editorPropertiesVisible();
    void editorInvalidColour();
    void editorEmptyGroup();
    void editorDropsEmptyIds();

    void pageCurrentOffAndOn();
    void pageHiddenColumnBecomesVisible();
    void pageForeignCurrency();
    void pagesShareTheNotes();
    void pageMoreColumns_data();
    void pageMoreColumns();
    void pageCancelledEditorLeavesTheList();
    void pageAmountsChoice();
    void pageManyColumns();

    void roundTripThroughAComposition();
};

// The expected nodes use the notation of Nodes(). In the balance and profit and loss groups the
// table columns stay collapsed and the amounts are open. In the notes of a double-entry book the
// table columns are the only node and are open. An unknown group still gets the table columns,
// collapsed.
void TestPrintColumns::catalogueNodes_data()
{
    QTest::addColumn<bool>("doubleEntry");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("nodes");
    QTest::newRow("double entry, balance")
        << true << "BALANCE"
        << QStringList(
               {"Accounts Table Columns", "Accounting Amounts [A] +", "Budget Amounts [B] +"});
    QTest::newRow("cash book, profit and loss")
        << false << "PL"
        << QStringList(
               {"Categories Table Columns", "Accounting Amounts [A] +", "Budget Amounts [B] +"});
    QTest::newRow("double entry, notes")
        << true << "NOTES" << QStringList({"Accounts Table Columns +"});
    // The cash book offers nothing for the notes, so the tree is empty and the test skips its
    // checks on the current row.
    QTest::newRow("cash book, notes") << false << "NOTES" << QStringList();
    QTest::newRow("unknown group") << true << "XYZ" << QStringList({"Accounts Table Columns"});
}

void TestPrintColumns::catalogueNodes()
{
    QFETCH(bool, doubleEntry);
    QFETCH(QString, group);
    QFETCH(QStringList, nodes);
    Books books;
    // The two Logic() calls return different pointer types. The conditional operator needs one
    // common type, hence the casts to the base class.
    ContBase *accounting = doubleEntry ? static_cast<ContBase *>(books.doppia.Logic())
                                       : static_cast<ContBase *>(books.cassa.Logic());
    QVERIFY(accounting);
    ListaColonneReport list;
    DlgDoppiabaseStampaColonne dialog(accounting, &list, group, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Columns"));
    QCOMPARE(Nodes(dialog), nodes);
    if (!nodes.isEmpty()) {
        auto *tree = Child<QTreeView>(&dialog, QStringLiteral("columnsTreeView"));
        QCOMPARE(tree->currentIndex().row(), 0);
        QVERIFY(!tree->currentIndex().parent().isValid());
        // A header node holds -1 under the role where its children hold the column id. That is how
        // a node can be told from a column that can be ticked.
        QCOMPARE(tree->model()->index(0, 0).data(Qt::UserRole).toInt(), -1);
    }
}

void TestPrintColumns::catalogueAccountColumns()
{
    Books books;
    ListaColonneReport list = Lista_({Colonna("VIRTUAL_ACCOUNT", "BALANCE")});
    DlgDoppiabaseStampaColonne dialog(books.doppia.Logic(), &list, "BALANCE", nullptr);
    // Item() writes the row only when it finds the column. The check of the pointer right after
    // the call ends the test before the row would be used as -1.
    int row = -1;
    QStandardItem *account = Item(dialog, "VIRTUAL_ACCOUNT", &row);
    QVERIFY(account);
    QCOMPARE(account->text(), QStringLiteral("Account"));
    QCOMPARE(account->checkState(), Qt::Checked);
    QStandardItem *group = account->parent()->child(row + 1);
    QCOMPARE(group->data(Qt::UserRole).toString(), QStringLiteral("VIRTUAL_ACCOUNTGROUP"));
    // The expected text comes from the factory, not from a literal, so the test states that the
    // catalogue and the column agree on the name, whatever the name is.
    QCOMPARE(group->text(), Colonna("VIRTUAL_ACCOUNTGROUP", "BALANCE").nomeColonna);
    QCOMPARE(group->checkState(), Qt::Unchecked);
    QVERIFY(Item(dialog, "VIRTUAL_DESCRIPTION"));
    QCOMPARE(Item(dialog, "VIRTUAL_DESCRIPTION")->text(), QStringLiteral("Description"));
    // Other table columns are text columns of their xml name.
    QStandardItem *gr = Item(dialog, "TEXT_COLUMN::Gr");
    QVERIFY(gr);
    QCOMPARE(gr->text(), QStringLiteral("Gr"));
    // The main amounts are bold.
    QVERIFY(Item(dialog, "ACTUAL")->font().bold());
    QVERIFY(!Item(dialog, "ACTUAL_ROWPERCENTAGE")->font().bold());
    QVERIFY(Item(dialog, "BUDGET")->font().bold());
}

void TestPrintColumns::catalogueAddsAndRemovesOnOk()
{
    Books books;
    // A header that differs from the default marks this column. If OK rebuilt the ticked columns
    // instead of keeping those already present, the text would be lost and the last check would
    // fail.
    ColonnaReport edited = Colonna("ACTUAL", "BALANCE");
    edited.intestazione1 = QStringLiteral("Kept header");
    ListaColonneReport list =
        Lista_({Colonna("VIRTUAL_DESCRIPTION", "BALANCE"), edited,
                Colonna("ACTUAL_OPENING", "BALANCE"), Colonna("ACTUAL", "PL")});
    DlgDoppiabaseStampaColonne dialog(books.doppia.Logic(), &list, "BALANCE", nullptr);
    QVERIFY(Item(dialog, "TEXT_COLUMN::Gr"));
    // Ticking an item changes only the tree. The list is compared before and after accept() to
    // show that the dialog writes nothing until OK.
    Item(dialog, "TEXT_COLUMN::Gr")->setCheckState(Qt::Checked);
    Item(dialog, "ACTUAL_OPENING")->setCheckState(Qt::Unchecked);
    QCOMPARE(Ids(list).size(), 4); // nothing before OK
    dialog.accept();
    // The unticked ACTUAL_OPENING is gone, the others keep their order, and the new column goes to
    // the end of the whole list, even behind the column of another group: 4 - 1 + 1 = 4 entries.
    // ACTUAL in PL stays, because the dialog was opened for BALANCE.
    QCOMPARE(Ids(list), QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "ACTUAL/BALANCE", "ACTUAL/PL",
                                     "TEXT_COLUMN::Gr/BALANCE"}));
    QCOMPARE(list.colonne.at(1).intestazione1, QStringLiteral("Kept header"));
}

void TestPrintColumns::catalogueOkWithoutChangesKeepsTheList()
{
    Books books;
    // Starts from the list that the parameters of a real document come with, and adds a text
    // column, so that table columns and amounts both pass through OK.
    ListaColonneReport list =
        ReportBilancioPerGruppi_Parametri(books.doppia.document).parametriColonne;
    list.colonne.append(Colonna("TEXT_COLUMN::Notes", "PL"));
    const ListaColonneReport before = list;
    // The three dialogs work on the same list one after the other, so a change made by any of
    // them, in its own group or in another, would show in the comparison below.
    for (const char *group : {"BALANCE", "PL", "NOTES"}) {
        DlgDoppiabaseStampaColonne dialog(books.doppia.Logic(), &list, group, nullptr);
        dialog.accept();
    }
    // The ids are compared first because a failure then prints readable texts. The comparison of
    // the lists that follows covers the remaining fields too, but can only say true or false.
    QCOMPARE(Ids(list), Ids(before));
    QVERIFY(list == before);
    // Cancel changes nothing either.
    DlgDoppiabaseStampaColonne dialog(books.doppia.Logic(), &list, "PL", nullptr);
    Item(dialog, "ACTUAL")->setCheckState(Qt::Unchecked);
    dialog.reject();
    QVERIFY(list == before);
}

// Lists that a stored file could contain although the dialogs do not offer them. OK without any
// change has to give back each of them as it was, including the duplicate and the column without
// id.
void TestPrintColumns::catalogueBadLists_data()
{
    QTest::addColumn<ListaColonneReport>("list");
    QTest::addColumn<QStringList>("afterOk");
    // The id is cleared after the column is created, so the other fields are those of a valid
    // column and only the id is missing.
    ColonnaReport empty = Colonna("ACTUAL", "PL");
    empty.idColonna.clear();
    QTest::newRow("unknown id") << Lista_({Colonna("FOO", "PL"), Colonna("ACTUAL", "PL")})
                                << QStringList({"FOO/PL", "ACTUAL/PL"});
    QTest::newRow("empty id") << Lista_({empty, Colonna("ACTUAL", "PL")})
                              << QStringList({"/PL", "ACTUAL/PL"});
    QTest::newRow("same pair twice") << Lista_({Colonna("ACTUAL", "PL"), Colonna("ACTUAL", "PL")})
                                     << QStringList({"ACTUAL/PL", "ACTUAL/PL"});
    QTest::newRow("group XYZ") << Lista_({Colonna("ACTUAL", "XYZ")}) << QStringList({"ACTUAL/XYZ"});
}

void TestPrintColumns::catalogueBadLists()
{
    QFETCH(ListaColonneReport, list);
    QFETCH(QStringList, afterOk);
    Books books;
    DlgDoppiabaseStampaColonne dialog(books.cassa.Logic(), &list, "PL", nullptr);
    // Since nothing is ticked or unticked, the expected list also tells the expected check state:
    // ACTUAL is checked in the rows that contain "ACTUAL/PL" and unchecked for the group XYZ,
    // where the same id stands in a different group.
    QCOMPARE(Item(dialog, "ACTUAL")->checkState(),
             afterOk.contains("ACTUAL/PL") ? Qt::Checked : Qt::Unchecked);
    dialog.accept();
    QCOMPARE(Ids(list), afterOk);
}

// The editor shows only its own group but writes the whole list. Even without an edit, OK puts the
// columns of the other groups first and those of the edited group behind them. The order inside
// each group does not change, here 2 columns of BALANCE and then 3 of PL.
void TestPrintColumns::editorOtherGroupsFirst()
{
    Books books;
    ListaColonneReport list = Lista_(
        {Colonna("ACTUAL", "PL"), Colonna("VIRTUAL_DESCRIPTION", "BALANCE"),
         Colonna("BUDGET", "PL"), Colonna("ACTUAL", "BALANCE"), Colonna("ACTUAL_YTD", "PL")});
    Editor e(books.doppia.Logic(), &list, "PL");
    QCOMPARE(e.model->rowCount(), 3);
    e.dialog.accept();
    QCOMPARE(Ids(list), QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "ACTUAL/BALANCE", "ACTUAL/PL",
                                     "BUDGET/PL", "ACTUAL_YTD/PL"}));
}

void TestPrintColumns::editorMovesAtTheEnds()
{
    Books books;
    // All columns are in PL, so the regrouping done by the editor cannot change the order. Any
    // difference from the copy would come from the buttons.
    ListaColonneReport list =
        Lista_({Colonna("ACTUAL", "PL"), Colonna("BUDGET", "PL"), Colonna("ACTUAL_YTD", "PL")});
    const ListaColonneReport before = list;
    Editor e(books.doppia.Logic(), &list, "PL");
    QCOMPARE(e.Current(), 0);
    e.Press("pushButtonUp");
    QCOMPARE(e.Current(), 0);
    QCOMPARE(Ids(list), Ids(before));
    e.table->setCurrentIndex(e.model->index(2, 0));
    e.Press("pushButtonDown");
    QCOMPARE(e.Current(), 2);
    QCOMPARE(Ids(list), Ids(before));
}

// Unlike the ticks in the catalogue, the moves reach the list at once: it is compared after each
// button, before accept(). The column of the other group is already in front after the first move.
// The current row follows the moved column.
void TestPrintColumns::editorMoveAndDrag()
{
    Books books;
    ListaColonneReport list = Lista_({Colonna("ACTUAL", "PL"), Colonna("BUDGET", "PL"),
                                      Colonna("ACTUAL_YTD", "PL"), Colonna("ACTUAL", "NOTES")});
    Editor e(books.doppia.Logic(), &list, "PL");
    e.Press("pushButtonDown");
    QCOMPARE(e.Current(), 1);
    QCOMPARE(Ids(list), QStringList({"ACTUAL/NOTES", "BUDGET/PL", "ACTUAL/PL", "ACTUAL_YTD/PL"}));
    e.Press("pushButtonUp");
    QCOMPARE(e.Current(), 0);
    QCOMPARE(Ids(list), QStringList({"ACTUAL/NOTES", "ACTUAL/PL", "BUDGET/PL", "ACTUAL_YTD/PL"}));
    // The header of the third row dragged to the top.
    e.table->verticalHeader()->moveSection(2, 0);
    QCOMPARE(e.Current(), 0);
    QCOMPARE(e.Text(0, 0), QStringLiteral("[A] ") + Colonna("ACTUAL_YTD", "PL").nomeColonna);
    e.dialog.accept();
    QCOMPARE(Ids(list), QStringList({"ACTUAL/NOTES", "ACTUAL_YTD/PL", "ACTUAL/PL", "BUDGET/PL"}));
}

void TestPrintColumns::editorTexts()
{
    Books books;
    ColonnaReport headers = Colonna("ACTUAL", "PL");
    headers.intestazione1 = QStringLiteral("<columnname>");
    headers.intestazione2 = QStringLiteral("<none>");
    headers.intestazione3 = QStringLiteral("<period>");
    // The copy changes the id and gr2Colonna but keeps the nomeColonna made for ACTUAL. The prefix
    // "[B]" expected below therefore comes from those fields and not from the name.
    ColonnaReport total = headers;
    total.idColonna = QStringLiteral("BUDGET");
    total.gr2Colonna = QStringLiteral("BUDGET");
    total.stampaSoloTotale = true;
    ColonnaReport text = Colonna("TEXT_COLUMN::Notes", "PL");
    text.intestazione1 = QStringLiteral("Balance");
    text.intestazione2 = QString();
    text.intestazione3 = QStringLiteral("<none>");
    ListaColonneReport list = Lista_({headers, total, text});
    Editor e(books.doppia.Logic(), &list, "PL");
    QCOMPARE(e.Text(0, 1), QStringLiteral("<columnname>, <period>"));
    QCOMPARE(e.Text(1, 1), QStringLiteral("<columnname>, <period>, <total>"));
    QCOMPARE(e.Text(2, 1), QStringLiteral("Balance"));
    QCOMPARE(e.Text(0, 0), QStringLiteral("[A] ") + headers.nomeColonna);
    QCOMPARE(e.Text(1, 0), QStringLiteral("[B] ") + total.nomeColonna);
    QCOMPARE(e.Text(2, 0), QStringLiteral("Notes"));
    QCOMPARE(e.model->index(0, 0).data(Qt::ToolTipRole).toString(), e.Text(0, 0));
    QCOMPARE(e.model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Colors"));
}

void TestPrintColumns::editorPropertiesVisible()
{
    Books books;
    ColonnaReport column = Colonna("ACTUAL", "PL");
    // The number and the background colour are not touched in the properties dialog. They are
    // checked at the end to show that OK there changes the edited fields and carries the others
    // through.
    column.ncd = 1234;
    column.coloreSfondo = QStringLiteral("#e0eff6");
    ListaColonneReport list = Lista_({column});
    Editor e(books.doppia.Logic(), &list, "PL");
    ModalDialogs modals;
    QString title;
    // The handler has to be queued before the button is pressed, because the press opens the
    // dialog modally and returns only after it has been closed.
    modals.Run<DlgDoppiabaseStampaColonneProp>([&title](DlgDoppiabaseStampaColonneProp *dialog) {
        title = dialog->windowTitle();
        Child<QCheckBox>(dialog, QStringLiteral("visibleCheckBox"))->setChecked(false);
        Child<QCheckBox>(dialog, QStringLiteral("onlyTotalCheckBox"))->setChecked(true);
        dialog->accept();
    });
    e.Press("pushButtonEditColumn");
    QCOMPARE(title, QStringLiteral("Column Properties: ") + column.nomeColonna);
    // The box in the first cell of the row mirrors the visible flag, so a change made in the
    // properties dialog has to show there before the editor itself is accepted.
    QCOMPARE(e.model->item(0, 0)->checkState(), Qt::Unchecked);
    QVERIFY(e.Text(0, 1).endsWith(QStringLiteral(", <total>")));
    e.dialog.accept();
    QCOMPARE(list.colonne.size(), 1);
    QVERIFY(!list.colonne.at(0).visibile);
    QVERIFY(list.colonne.at(0).stampaSoloTotale);
    QCOMPARE(list.colonne.at(0).ncd, 1234);
    QCOMPARE(list.colonne.at(0).coloreSfondo, QStringLiteral("#e0eff6"));
}

// A colour name that cannot be read is still shown as text, with a transparent foreground. Passing
// once through the properties dialog with OK, without any change, clears it in the table and then
// in the list.
void TestPrintColumns::editorInvalidColour()
{
    Books books;
    ColonnaReport column = Colonna("ACTUAL", "PL");
    column.coloreTesto = QStringLiteral("notacolour");
    ListaColonneReport list = Lista_({column});
    Editor e(books.doppia.Logic(), &list, "PL");
    QCOMPARE(e.Text(0, 2), QStringLiteral("notacolour"));
    QCOMPARE(e.model->item(0, 2)->foreground().color(), QColor(Qt::transparent));
    ModalDialogs modals;
    // The start value -1 matches no page, so the comparison with 1 also fails if the properties
    // dialog never opens.
    int page = -1;
    modals.Run<DlgDoppiabaseStampaColonneProp>([&page](DlgDoppiabaseStampaColonneProp *dialog) {
        page = dialog->GetCurrentTab();
        dialog->accept();
    });
    // From the Colors column the colours page opens.
    e.table->setCurrentIndex(e.model->index(0, 2));
    e.Press("pushButtonEditColumn");
    QCOMPARE(page, 1);
    QCOMPARE(e.Text(0, 2), QString());
    e.dialog.accept();
    QCOMPARE(list.colonne.at(0).coloreTesto, QString());
}

void TestPrintColumns::editorEmptyGroup()
{
    Books books;
    ListaColonneReport list = Lista_({Colonna("ACTUAL", "BALANCE")});
    Editor e(books.doppia.Logic(), &list, "PL");
    QCOMPARE(e.model->rowCount(), 0);
    QVERIFY(!Child<QPushButton>(&e.dialog, "pushButtonEditColumn")->isEnabled());
    QVERIFY(!Child<QPushButton>(&e.dialog, "pushButtonUp")->isEnabled());
    QVERIFY(!Child<QPushButton>(&e.dialog, "pushButtonDown")->isEnabled());
    // Remove stays enabled with no rows while the other three are off. The press therefore really
    // runs its slot, which has to cope with there being no current row.
    QVERIFY(Child<QPushButton>(&e.dialog, "pushButtonRemoveColumn")->isEnabled());
    e.Press("pushButtonRemoveColumn"); // nothing to remove
    ModalDialogs modals;
    // The add button opens the catalogue for the group of the editor. What is ticked there comes
    // back as rows of the table, and with one row the move buttons are enabled again, although it
    // has nowhere to go.
    modals.Run<DlgDoppiabaseStampaColonne>([](DlgDoppiabaseStampaColonne *dialog) {
        Item(*dialog, "ACTUAL_YTD")->setCheckState(Qt::Checked);
        dialog->accept();
    });
    e.Press("pushButtonAddColumn");
    QCOMPARE(e.model->rowCount(), 1);
    QVERIFY(Child<QPushButton>(&e.dialog, "pushButtonUp")->isEnabled());
    e.dialog.accept();
    QCOMPARE(Ids(list), QStringList({"ACTUAL/BALANCE", "ACTUAL_YTD/PL"}));
}

void TestPrintColumns::editorDropsEmptyIds()
{
    Books books;
    ColonnaReport empty = Colonna("ACTUAL", "PL");
    empty.idColonna.clear();
    // Four of the five columns belong to PL, the one without id included, so the table has 4 rows
    // and the nameless one is current.
    ListaColonneReport list = Lista_({empty, Colonna("FOO", "PL"), Colonna("BUDGET", "PL"),
                                      Colonna("BUDGET", "PL"), Colonna("ACTUAL", "XYZ")});
    Editor e(books.doppia.Logic(), &list, "PL");
    QCOMPARE(e.model->rowCount(), 4);
    e.Press("pushButtonRemoveColumn"); // the row without id cannot be removed
    QCOMPARE(e.model->rowCount(), 4);
    e.dialog.accept();
    // OK drops just the column without id. The unknown FOO, the doubled BUDGET and the column of
    // the unknown group all stay, the last one in front because it is not in PL.
    QCOMPARE(Ids(list), QStringList({"ACTUAL/XYZ", "FOO/PL", "BUDGET/PL", "BUDGET/PL"}));
}

void TestPrintColumns::pageCurrentOffAndOn()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    ColonnaReport actual = Colonna("ACTUAL", "BALANCE");
    actual.intestazione1 = QStringLiteral("Edited");
    parameters.parametriColonne = Lista_({Colonna("VIRTUAL_DESCRIPTION", "BALANCE"), actual});
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QSignalSpy changed(&page, &TabStampaColonne::listaColonneChanged);
    QCheckBox *current = Child<QCheckBox>(&page, "bsCurrentCheckBox");
    QVERIFY(current->isChecked());
    // The check boxes of the page write into the list of the parameters at once, without waiting
    // for OK, and each real change sends one signal.
    current->click();
    QCOMPARE(Ids(parameters.parametriColonne), QStringList{"VIRTUAL_DESCRIPTION/BALANCE"});
    current->click();
    QCOMPARE(Ids(parameters.parametriColonne),
             QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "ACTUAL/BALANCE"}));
    // Ticking again makes a new column at the end of the list. The header "Edited" went away with
    // the removed column, so the entry equals a fresh one.
    QVERIFY(parameters.parametriColonne.colonne.at(1) == Colonna("ACTUAL", "BALANCE"));
    QCOMPARE(changed.count(), 2);
    // A change that changes nothing tells nothing.
    QVERIFY(!page.CmImpostaColonna("ACTUAL", "BALANCE", true));
    QVERIFY(!page.CmImpostaColonna("ACTUAL_OPENING", "BALANCE", false));
    QCOMPARE(changed.count(), 2);
}

// A hidden column is in the list but its box is not ticked. The click must make that entry visible
// and not add a second one: the result is the single text "ACTUAL/PL", without the "-" of a hidden
// column.
void TestPrintColumns::pageHiddenColumnBecomesVisible()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    parameters.parametriColonne = Lista_({Colonna("ACTUAL", "PL", false)});
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QCheckBox *current = Child<QCheckBox>(&page, "plCurrentCheckBox");
    QVERIFY(!current->isChecked());
    current->click();
    QCOMPARE(Ids(parameters.parametriColonne), QStringList{"ACTUAL/PL"});
}

void TestPrintColumns::pageForeignCurrency()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    parameters.parametriColonne = Lista_({Colonna("ACTUAL", "BALANCE")});
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QSignalSpy changed(&page, &TabStampaColonne::listaColonneChanged);
    QCheckBox *foreign = Child<QCheckBox>(&page, "bsForeignCurCheckBox");
    QComboBox *amounts = Child<QComboBox>(&page, "bsForeignComboBox");
    QCheckBox *more = Child<QCheckBox>(&page, "bcMoreColumnsCheckBox");
    QVERIFY(!amounts->isEnabled());
    // One click adds two columns, the amount and its currency, yet sends a single signal. The
    // choice of amounts is enabled along with the box.
    foreign->click();
    QVERIFY(amounts->isEnabled());
    QVERIFY(parameters.parametriColonne.EsisteColonna("ACTUAL_FOREIGNCURRENCY", "BALANCE"));
    QVERIFY(parameters.parametriColonne.EsisteColonna("VIRTUAL_CURRENCY", "BALANCE"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!more->isChecked());
    // The click does not refresh the "more columns" box. It changes only when the page reads the
    // parameters again, and the pair just added then counts as more columns.
    page.AggiornaDatiDialog();
    QVERIFY(more->isChecked());
    QVERIFY(amounts->isEnabled());
    foreign->click();
    QVERIFY(!amounts->isEnabled());
    QCOMPARE(Ids(parameters.parametriColonne), QStringList{"ACTUAL/BALANCE"});
    QCOMPARE(changed.count(), 2);
    page.AggiornaDatiDialog();
    QVERIFY(!more->isChecked());
    // The box is an indicator that the user cannot tick, so it stays disabled whatever it shows.
    QVERIFY(!more->isEnabled());
}

void TestPrintColumns::pagesShareTheNotes()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.cassa.document);
    parameters.parametriColonne = Lista_({});
    TabContBaseStampaColonneConti accounts(books.cassa.Logic(), &parameters, nullptr);
    TabContCassaStampaColonneCategorie categories(books.cassa.Logic(), &parameters, nullptr);
    QCOMPARE(accounts.windowTitle(), QStringLiteral("Columns"));
    // Uses findChild directly because the widget is expected to be missing, and Child() would
    // print a warning for it.
    QVERIFY(!accounts.findChild<QCheckBox *>(QStringLiteral("plCurrentCheckBox")));
    QVERIFY(!categories.findChild<QCheckBox *>(QStringLiteral("bsCurrentCheckBox")));
    Child<QCheckBox>(&accounts, "notesDescriptionCheckBox")->click();
    QCOMPARE(Ids(parameters.parametriColonne), QStringList{"VIRTUAL_DESCRIPTION/NOTES"});
    QCheckBox *other = Child<QCheckBox>(&categories, "notesDescriptionCheckBox");
    // Both pages point to the same parameters but do not tell each other about changes. The second
    // keeps its old state until AggiornaDatiDialog() reads the list again, so this call is needed
    // whenever the user switches to a page.
    QVERIFY(!other->isChecked());
    categories.AggiornaDatiDialog();
    QVERIFY(other->isChecked());
    QVERIFY(categories.LeggiDatiDialog());
}

// "More" means that the group contains a column without a check box of its own on the page. A
// hidden column counts, an unknown id counts, and a column of a different group does not. The
// account group counts although the catalogue offers it.
void TestPrintColumns::pageMoreColumns_data()
{
    QTest::addColumn<ListaColonneReport>("list");
    QTest::addColumn<QString>("moreBox");
    QTest::addColumn<bool>("more");
    QTest::newRow("standard only")
        << Lista_({Colonna("VIRTUAL_DESCRIPTION", "PL"), Colonna("BUDGET_DIFFPERC_ACTUAL", "PL")})
        << "plMoreColumnsCheckBox" << false;
    QTest::newRow("unknown id") << Lista_({Colonna("FOO", "PL")}) << "plMoreColumnsCheckBox"
                                << true;
    QTest::newRow("hidden text column") << Lista_({Colonna("TEXT_COLUMN::Notes", "NOTES", false)})
                                        << "notesMoreColumnsCheckBox" << true;
    QTest::newRow("other group") << Lista_({Colonna("FOO", "XYZ")}) << "plMoreColumnsCheckBox"
                                 << false;
    // The box of the balance group is called "bc...", while its other widgets start with "bs".
    // Child() finds nothing under the name one would expect.
    QTest::newRow("account group")
        << Lista_({Colonna("VIRTUAL_ACCOUNTGROUP", "BALANCE")}) << "bcMoreColumnsCheckBox" << true;
}

void TestPrintColumns::pageMoreColumns()
{
    QFETCH(ListaColonneReport, list);
    QFETCH(QString, moreBox);
    QFETCH(bool, more);
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    parameters.parametriColonne = list;
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QCOMPARE(Child<QCheckBox>(&page, moreBox)->isChecked(), more);
    QVERIFY(!Child<QCheckBox>(&page, moreBox)->isEnabled());
}

void TestPrintColumns::pageCancelledEditorLeavesTheList()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    // The BALANCE column stands between those of PL, an order that the editor would change just by
    // regrouping. An unchanged list after the cancel therefore shows that none of its work reached
    // the parameters.
    parameters.parametriColonne = Lista_({Colonna("ACTUAL", "PL"), Colonna("ACTUAL", "BALANCE"),
                                          Colonna("BUDGET", "PL"), Colonna("ACTUAL_YTD", "PL")});
    const ListaColonneReport before = parameters.parametriColonne;
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QSignalSpy changed(&page, &TabStampaColonne::listaColonneChanged);
    ModalDialogs modals;
    modals.Run<Lista>([](Lista *dialog) {
        // The editor writes moves straight into the list it was given. Cancelling can leave the
        // parameters alone only because the page hands it a copy.
        Child<QPushButton>(dialog, "pushButtonDown")->click();
        Child<QPushButton>(dialog, "pushButtonRemoveColumn")->click();
        dialog->reject();
    });
    Child<QPushButton>(&page, "plMoreOptionsPushButton")->click();
    QVERIFY(parameters.parametriColonne == before);
    QCOMPARE(changed.count(), 0);
    // Accepted, the edited copy is taken over.
    modals.Run<Lista>([](Lista *dialog) {
        Child<QPushButton>(dialog, "pushButtonRemoveColumn")->click();
        dialog->accept();
    });
    Child<QPushButton>(&page, "plMoreOptionsPushButton")->click();
    // Remove took the first row, ACTUAL in PL, and the regrouping put BALANCE in front. The page
    // also updates its own boxes after OK, so the one for ACTUAL is no longer ticked.
    QCOMPARE(Ids(parameters.parametriColonne),
             QStringList({"ACTUAL/BALANCE", "BUDGET/PL", "ACTUAL_YTD/PL"}));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!Child<QCheckBox>(&page, "plCurrentCheckBox")->isChecked());
}

void TestPrintColumns::pageAmountsChoice()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    parameters.parametriStile.visualizzaImportiDivisaBase = true;
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QComboBox *amounts = Child<QComboBox>(&page, "bsForeignComboBox");
    QCOMPARE(amounts->currentIndex(), 1);
    QCOMPARE(amounts->currentText(), QStringLiteral("All amounts"));
    // In contrast to the column boxes, this choice stays in the combo box until LeggiDatiDialog()
    // writes it. Index 1 stands for true and index 0 for false.
    amounts->setCurrentIndex(0);
    QVERIFY(parameters.parametriStile.visualizzaImportiDivisaBase); // only OK stores it
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(!parameters.parametriStile.visualizzaImportiDivisaBase);
}

void TestPrintColumns::pageManyColumns()
{
    Books books;
    ReportBilancioPerGruppi_Parametri parameters(books.doppia.document);
    ListaColonneReport list;
    // Odd numbers give ACTUAL and even ones a different FOO each; multiples of 3 go to BALANCE. So
    // 0 is FOO0 in BALANCE, 1 is ACTUAL in PL, 2 is FOO2 in PL and 3 is ACTUAL in BALANCE. PL thus
    // has both unknown ids and many copies of ACTUAL.
    for (int i = 0; i < 5000; ++i)
        list.colonne.append(
            Colonna(i % 2 ? QStringLiteral("ACTUAL") : QStringLiteral("FOO%1").arg(i),
                    i % 3 ? QStringLiteral("PL") : QStringLiteral("BALANCE")));
    parameters.parametriColonne = list;
    TabDoppiabaseStampaColonneDefault page(books.doppia.Logic(), &parameters, nullptr);
    QVERIFY(Child<QCheckBox>(&page, "plMoreColumnsCheckBox")->isChecked());
    QVERIFY(Child<QCheckBox>(&page, "plCurrentCheckBox")->isChecked());
    Editor e(books.doppia.Logic(), &parameters.parametriColonne, "PL");
    // 5000 columns, of which those with i % 3 != 0 are in PL: 5000 - 1667 = 3333.
    QCOMPARE(e.model->rowCount(), 3333);
    e.dialog.accept();
    // No column lacks an id, so OK may reorder the list but must not lose any entry, duplicates
    // included.
    QCOMPARE(parameters.parametriColonne.colonne.size(), 5000);
}

// Follows the options from the pages of the dialog to a file and back: the pages change the
// parameters and the section tree, the parameters are stored as a favourite of the book, the book
// is saved, and the reopened copy has to give the same columns, flags and headers.
void TestPrintColumns::roundTripThroughAComposition()
{
    namespace Acc = kiv::col::Accounts;
    // Declared first, so the folder and the file in it are removed only after everything else in
    // the test is gone.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("groups.ac2"));
    const QString id = QStringLiteral("ReportEnhancedGruppiJC");
    // Stands outside the block below because it has to survive the first book, which is closed at
    // the end of that block.
    ReportBilancioPerGruppi_Parametri edited;
    {
        journaltest::JournalFile book;
        QVERIFY(book.Logic());
        // The rows are addressed by number further down. Counted from 0, row 1 is section 1, row 4
        // is section 2 and row 5 is account 2000. Inserting a row here shifts those numbers.
        book.SetAccounts(
            {journaltest::Row({{Acc::Section, "*"}, {Acc::Description, "Balance sheet"}}),
             journaltest::Row({{Acc::Section, "1"}, {Acc::Description, "Assets"}}),
             journaltest::Row({{Acc::Account, "1000"},
                               {Acc::Description, "Cash"},
                               {Acc::BClass, "1"},
                               {Acc::Gr, "A"}}),
             journaltest::Row({{Acc::Group, "A"}, {Acc::Description, "Assets"}, {Acc::Gr, "00"}}),
             journaltest::Row({{Acc::Section, "2"}, {Acc::Description, "Liabilities"}}),
             journaltest::Row({{Acc::Account, "2000"},
                               {Acc::Description, "Loan"},
                               {Acc::BClass, "2"},
                               {Acc::Gr, "L"}}),
             journaltest::Row(
                 {{Acc::Group, "L"}, {Acc::Description, "Liabilities"}, {Acc::Gr, "00"}}),
             journaltest::Row({{Acc::Group, "00"}, {Acc::Description, "Total"}})});
        book.Logic()->RecheckAll();
        book.document->EnsureSystemTable();
        ReportBilancioPerGruppi_Parametri parameters(book.document);
        ReportSezioniDoppiaGruppi sections(book.Logic(), &parameters, 15000);
        QVERIFY(sections.Crea());
        // The root parameters belong to the section tree. The tree therefore has to outlive the
        // page that gets this pointer and the later call that reads its flags.
        ParametriReport *root = sections.GetRoot()->GetParametri();
        QVERIFY(root);

        TabDoppiabaseStampaPagina header(&parameters, nullptr);
        Child<QLineEdit>(&header, "intest3LineEdit")->setText(QStringLiteral("Third row"));
        TabDoppiabaseStampaIncludi rows(&parameters, root, nullptr);
        Child<QCheckBox>(&rows, "accountsCheckBox")->click();
        Child<QCheckBox>(&rows, "groupsZeroCheckBox")->click();
        // Options of single rows on the sections page: a hidden section, a text of its own
        // and a hidden account row.
        TabDoppiabaseStampaSezioniJC tree(book.Logic(), &parameters, sections.GetRoot(), nullptr);
        auto *view = Child<QTreeView>(&tree, "sectionListtreeView");
        const auto select = [&tree, view](int row) {
            QModelIndex found;
            // A std::function is used because the walk has to call itself by name. It visits the
            // whole tree without stopping at a match. If no item has the row, the index stays
            // invalid and no row is current, so the clicks that follow would not reach the
            // intended item.
            std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
                for (int i = 0; i < tree.GetModello()->rowCount(parent); ++i) {
                    const QModelIndex index = tree.GetModello()->index(i, 0, parent);
                    if (tree.GetModello()->GetItemDaIndice(index)->GetRiga() == row)
                        found = index;
                    walk(index);
                }
            };
            walk(QModelIndex());
            view->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        };
        select(4);
        Child<QCheckBox>(&tree, "hideSectionCheckBox")->click();
        select(1);
        auto *text = Child<QLineEdit>(&tree, "altTextLineEdit");
        text->setText(QStringLiteral("Cash and bank"));
        // setText() does not emit textEdited, which Qt sends only for input by the user. Without
        // this line the page would not hear of the new text.
        emit text->textEdited(text->text());
        select(5);
        Child<QCheckBox>(&tree, "hideRowCheckBox")->click();
        // The flags are already in the section items here, before LeggiDatiDialog() is called on
        // the page. The order is that of the rows 1, 4 and 5: own text, hidden section, hidden
        // account row.
        const QStringList rowFlags{
            sections.GetRoot()->TrovaItem(1)->GetParametri()->GetTestoFlags(),
            sections.GetRoot()->TrovaItem(4)->GetParametri()->GetTestoFlags(),
            sections.GetRoot()->TrovaItem(5)->GetParametri()->GetTestoFlags()};
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        QCOMPARE(rowFlags, (QStringList{"DES=Cash and bank", "XS", "XL"}));
        TabDoppiabaseStampaColonneDefault columns(book.Logic(), &parameters, nullptr);
        Child<QCheckBox>(&columns, "bsPercCheckBox")->click();
        // The parameters start with ACTUAL in PL switched on, so this click switches it off, as
        // the check further down expects.
        Child<QCheckBox>(&columns, "plCurrentCheckBox")->click();
        ModalDialogs modals;
        modals.Run<Lista>([](Lista *dialog) {
            // The catalogue opens from inside the editor, so it needs a handler of its own, queued
            // before the add button is pressed.
            ModalDialogs inner;
            inner.Run<DlgDoppiabaseStampaColonne>([](DlgDoppiabaseStampaColonne *catalogue) {
                Item(*catalogue, "TEXT_COLUMN::Gr")->setCheckState(Qt::Checked);
                catalogue->accept();
            });
            Child<QPushButton>(dialog, "pushButtonAddColumn")->click();
            auto *table = Child<QTableView>(dialog, "tableViewColumns");
            // Adding may have changed the current row. Going back to the first one makes sure that
            // the press of "Down" really moves a column and the saved order differs from the
            // original.
            table->setCurrentIndex(table->model()->index(0, 0));
            Child<QPushButton>(dialog, "pushButtonDown")->click();
            dialog->accept();
        });
        Child<QPushButton>(&columns, "bsMoreOptionsPushButton")->click();
        // Nothing may be left in the queue. If the button had not opened the editor, the checks
        // inside the handler would simply never have run.
        QCOMPARE(modals.Remaining(), 0);
        // OK of the dialog: every page writes back, the creator takes the root flags.
        QVERIFY(header.LeggiDatiDialog());
        QVERIFY(rows.LeggiDatiDialog());
        QVERIFY(columns.LeggiDatiDialog());
        QVERIFY(tree.LeggiDatiDialog());
        KDTabDati *work = sections.GetSerie()->GetTabellaConti();
        QVERIFY(work);
        // The row options travel from the section items through the accounts table into the
        // parameters. SalvaOpzioniRighe() reads the table that ScriviParametri() has filled, so
        // clearing it has to come last.
        sections.GetRoot()->ScriviParametri(work, 15000, 0);
        parameters.SalvaOpzioniRighe(work);
        parameters.CancellaOpzioniRighe(work);
        parameters.SetTestoFlagsReport(root->GetTestoFlags());
        QVERIFY(parameters.parametriColonne.EsisteColonna("TEXT_COLUMN::Gr", "BALANCE"));
        QVERIFY(parameters.parametriColonne.EsisteColonna("ACTUAL_ROWPERCENTAGE", "BALANCE"));
        QVERIFY(!parameters.parametriColonne.EsisteColonna("ACTUAL", "PL"));
        edited = parameters;

        IPreferiti store = book.Logic()->GetPreferiti(id);
        // The favourite has to be stored in the book before SaveAs(), otherwise the file would not
        // contain it.
        QVERIFY(store.SalvaPreferito(QStringLiteral("Edited"), parameters));
        QVERIFY(store.Salva(false));
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    }
    KivCartella *reopened = ToolMgr::GetCartMgr()->Apri(path, QString(), false);
    QVERIFY(reopened);
    auto *logic = qobject_cast<ContBase *>(reopened->GetAction());
    QVERIFY(logic);
    ReportBilancioPerGruppi_Parametri loaded(reopened);
    // The result is kept in a variable and checked after Release(). A failing check macro returns
    // from the test at once, which would leave the reopened book unreleased.
    const bool found =
        logic->GetPreferiti(id).GetParametriPreferito(QStringLiteral("Edited"), loaded);
    QStringList reopenedFlags;
    if (found) {
        // The tree built again from the reopened composition carries the same row options.
        ReportSezioniDoppiaGruppi again(logic, &loaded, 15000);
        // If the tree cannot be built, the flags stay empty and the comparison below fails. The
        // tree lives in this block so that it is gone before the book is released.
        if (again.Crea()) {
            for (int row : {1, 4, 5})
                reopenedFlags << again.GetRoot()->TrovaItem(row)->GetParametri()->GetTestoFlags();
        }
    }
    ToolMgr::GetCartMgr()->Release(reopened, false);
    QVERIFY(found);
    QCOMPARE(reopenedFlags, (QStringList{"DES=Cash and bank", "XS", "XL"}));
    QCOMPARE(Ids(loaded.parametriColonne), Ids(edited.parametriColonne));
    // The ids alone would miss a lost header or colour, so the full columns are compared as well.
    QVERIFY(loaded.parametriColonne.colonne == edited.parametriColonne.colonne);
    QCOMPARE(loaded.GetTestoFlagsReport(), edited.GetTestoFlagsReport());
    // Equal flags would also be found if both sides were empty, so one is checked by value.
    // Splitting at the semicolon makes "XA" match as a whole entry and not as part of another one.
    QVERIFY(loaded.GetTestoFlagsReport().split(QLatin1Char(';')).contains(QStringLiteral("XA")));
    QCOMPARE(loaded.csIntestazione3, QStringLiteral("Third row"));
}

// Provides main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestPrintColumns)
#include "tst_printcolumns.moc"
