// The option dialogs of the accounting commands on real widgets: the sort-column page, the
// lock, the account cards, the journal by period, the copy options and the VAT report.
// Questions go to scripted dialogs; modal runs are answered by ModalDialogs.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "dlgbloccaregistrazioni.h"
#include "dlgcontacopia.h"
#include "dlggiornaleperperiodo.h"
#include "dlgschedaconto.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "listaconti.h"
#include "lockstatus.h"
#include "modaldialogs.h"
#include "riassuntoiva_parametri.h"
#include "schedaconto_parametri.h"
#include "scripteddialogs.h"
#include "tabopzioniiva.h"
#include "tabselezionadalista.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

using namespace kiv::col;

namespace {

// Turns a stored date such as 20240630 into its display text. Expected values go through the same
// conversion, so the tests do not depend on how a date is written out.
QString Shown(const QString &stored)
{
    CStringW text(stored);
    (void)text.ConvSNumToDate4();
    return text;
}

// Builds the list a sort page offers, one row for each key in the given order. Key "1010" is
// stored in field 1 with "text 1010" in field 3, and an empty key is a row like the others.
ListaContCampo Entries(const QStringList &keys)
{
    ListaContCampo list;
    for (const QString &key : keys) {
        ContCampo entry;
        entry.SetString(1, key);
        entry.SetString(3, QStringLiteral("text ") + key);
        list.Append(entry);
    }
    return list;
}

// A dialog of pages accepted or rejected as the user would, pages writing back on OK.
class PageHost : public DlgTabBase
{
public:
    QString GetTitle() override { return QStringLiteral("host"); }
};

// Looks through all levels below the parent, so a widget inside a page is found from the dialog
// itself. Callers use the result at once, and the warning tells which name was not found.
template <typename T> T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Returns the first word of each selected row's text, so "1100 Some name" counts as "1100". The
// result follows the order of the list, not the order of selecting.
QStringList SelectedIds(QListView *list)
{
    QModelIndexList rows = list->selectionModel()->selectedRows(list->modelColumn());
    // selectedRows reports only rows selected in all their columns. SelectIds marks a single cell,
    // so when no full row is found the selected cells of the displayed column are gathered
    // instead.
    if (rows.isEmpty()) {
        for (const QModelIndex &index : list->selectionModel()->selectedIndexes()) {
            if (index.column() == list->modelColumn())
                rows << index;
        }
    }
    // A selection model promises no order. Model indexes sort by row first, which makes the result
    // comparable with a fixed list.
    std::sort(rows.begin(), rows.end());
    QStringList ids;
    for (const QModelIndex &index : qAsConst(rows))
        ids << index.data().toString().section(QLatin1Char(' '), 0, 0);
    return ids;
}

// Lists every row in its current order, selected or not, which makes a change of sorting visible.
QStringList ListedIds(QListView *list)
{
    QStringList ids;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        ids << list->model()
                   ->index(row, list->modelColumn())
                   .data()
                   .toString()
                   .section(QLatin1Char(' '), 0, 0);
    return ids;
}

// Reads back what the dialog wrote into the parameters on OK, in the stored order.
QStringList Ids(const SchedaConto_Parametri &params)
{
    QStringList ids;
    const ListaContCampo &entries = params.listaConti.GetEntries();
    for (int i = 0; i < entries.GetCount(); ++i)
        ids << entries.At(i).Valore(ListaConti::KeyId);
    return ids;
}

// Adds to the existing selection without clearing it. Ids that are not in the list are passed over
// silently.
void SelectIds(QListView *list, const QStringList &ids)
{
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, list->modelColumn());
        if (ids.contains(index.data().toString().section(QLatin1Char(' '), 0, 0)))
            list->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

} // namespace

// Each test gets its own ScriptedDialogs, installed in init and judged in cleanup. Dialogs run
// modally by the program are answered through ModalDialogs, which has to be told its answers
// before the call that opens them.
class TestAccountingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sortPage_data();
    void sortPage();
    void sortPageCancelKeepsTheKey();

    void lockValidUnchanged();
    void lockRefusals_data();
    void lockRefusals();
    void lockBlockedStates_data();
    void lockBlockedStates();
    void lockCompletesAShortDate();

    void cardsPreselectAndDrop();
    void cardsButtons();
    void cardsAlphabeticOrderKeepsTheMarks();
    void cardsLinesBeforeEndOfPage_data();
    void cardsLinesBeforeEndOfPage();
    void cardsRefuseNoSelectionAndCloseOnDoubleClick();

    void journalSortColumn();
    void journalUnchangedLeavesTheDocument();

    void copyStartsUnchecked();

    void vatWithoutCodes();
    void vatRules();
    void vatVanishedCodeAndEmptySort();

private:
    // Created in init and deleted in cleanup. A test adds the questions it expects through this
    // pointer.
    ScriptedDialogs *m_dialogs = nullptr;
    // The handler that was active before the test, put back afterwards and not owned here.
    kiv::UserDialogs *m_previous = nullptr;
};

void TestAccountingDialogs::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
}

// Takes things down in the reverse order of initTestCase.
void TestAccountingDialogs::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestAccountingDialogs::init()
{
    m_dialogs = new ScriptedDialogs;
    // Installing the scripted handler returns the one it replaces, which is kept for cleanup.
    m_previous = kiv::SetUserDialogs(m_dialogs);
}

void TestAccountingDialogs::cleanup()
{
    // The previous handler goes back first, so the global one never points at the deleted object.
    // The errors are copied out before the deletion for the same reason.
    kiv::SetUserDialogs(m_previous);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    // Comes last because a failing QVERIFY2 returns at once and would skip the deletion. It fails
    // a test whose own checks passed if the scripted dialogs recorded an error.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// ---- Sort-column page ------------------------------------------------------------------

void TestAccountingDialogs::sortPage_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("returned");
    // The empty key in row 0 is the choice of no sort column, so "1020" is found in row 2.
    const QStringList three = {QString(), QStringLiteral("1010"), QStringLiteral("1020")};
    QTest::newRow("third entry") << three << "1020" << 2 << "1020";
    // A key that is not in the list leaves no row current, and OK must return it unchanged instead
    // of replacing it with an entry.
    QTest::newRow("unknown key") << three << "abc" << -1 << "abc";
    QTest::newRow("empty list") << QStringList() << "1010" << -1 << "1010";
    QTest::newRow("empty key selects None") << three << "" << 0 << "";
}

void TestAccountingDialogs::sortPage()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, given);
    QFETCH(int, currentRow);
    QFETCH(QString, returned);
    PageHost host;
    auto *page = new TabSelezionaDaLista(Entries(keys), given, &host);
    host.AddTabUsingTitle(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Sort column"));
    QVERIFY(Child<QLineEdit>(page, "valueLineEdit")->isHidden());
    auto *list = Child<QListView>(page, "fieldsList");
    QCOMPARE(list->model()->rowCount(), keys.size());
    // A missing current row is mapped to -1, so one column of the data can describe both outcomes.
    QCOMPARE(list->currentIndex().isValid() ? list->currentIndex().row() : -1, currentRow);
    // Nothing has been clicked, so accepting has to return the key that was given, in all four
    // rows.
    host.accept();
    QCOMPARE(page->GetChiaveSelezionata(), returned);
}

void TestAccountingDialogs::sortPageCancelKeepsTheKey()
{
    PageHost host;
    auto *page = new TabSelezionaDaLista(
        Entries({QString(), QStringLiteral("1010"), QStringLiteral("1020")}),
        QStringLiteral("1010"), &host);
    host.AddTabUsingTitle(page);
    auto *list = Child<QListView>(page, "fieldsList");
    // Moves the choice to "1020". After the rejection the page must still report "1010", because
    // the chosen row becomes the key only on OK.
    list->setCurrentIndex(list->model()->index(2, 1));
    host.reject();
    QCOMPARE(page->GetChiaveSelezionata(), QStringLiteral("1010"));
    // Chosen and accepted: the chosen key.
    PageHost second;
    auto *other = new TabSelezionaDaLista(
        Entries({QString(), QStringLiteral("1010"), QStringLiteral("1020")}),
        QStringLiteral("1010"), &second);
    second.AddTabUsingTitle(other);
    auto *otherList = Child<QListView>(other, "fieldsList");
    // Row 0 carries the empty key, so here an empty result is a real choice and not a missing one.
    otherList->setCurrentIndex(otherList->model()->index(0, 1));
    second.accept();
    QCOMPARE(other->GetChiaveSelezionata(), QString());
}

// ---- Lock ------------------------------------------------------------------------------

namespace {

// A lock that allows a new one: valid, dated 20240630 and with number 4. The tests derive their
// expectations from these values and replace single fields to reach the other states.
LockStatus ValidLock()
{
    LockStatus status;
    status.used = true;
    status.valid = true;
    status.lockDate = QStringLiteral("20240630");
    status.lastNumber = 4;
    status.lastProgressive = QStringLiteral("ABCDEF");
    return status;
}

// Gathers the input widgets of the lock dialog in one place. The pointers belong to the dialog, so
// this object must not be used after the dialog is gone.
struct LockDialogFields
{
    // The names must match the object names in the dialog letter for letter, "passordLineEdit"
    // included. The OK button is fetched through its role in the button box.
    explicit LockDialogFields(QWidget *dialog)
        : date(Child<QLineEdit>(dialog, "dateEdit")),
          password(Child<QLineEdit>(dialog, "passordLineEdit")),
          confirmation(Child<QLineEdit>(dialog, "passwordConfirmationLineEdit")),
          error(Child<QLabel>(dialog, "errorMessageLabel")),
          ok(Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok))
    {
    }
    QLineEdit *date;
    QLineEdit *password;
    QLineEdit *confirmation;
    QLabel *error;
    QPushButton *ok;
};

} // namespace

void TestAccountingDialogs::lockValidUnchanged()
{
    // The date passed as default differs from the lock's, which shows that an existing lock takes
    // precedence: the field opens on 20240630, not on 20240101. The empty verifier is enough
    // because no password is set.
    DlgBloccaRegistrazioni dialog(ValidLock(), QStringLiteral("20240101"), false, {});
    LockDialogFields fields(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lock transactions"));
    QCOMPARE(Child<QLabel>(&dialog, "lastLockDateLabel")->text(), QStringLiteral("Date of  lock"));
    QCOMPARE(fields.date->text(), Shown(QStringLiteral("20240630")));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockValidLineEdit")->text(), QStringLiteral("Yes"));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockNumberLineEdit")->text(), QStringLiteral("4"));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockHashLineEdit")->text(), QStringLiteral("ABCDEF"));
    // The dialog is never shown, so isVisible would be false for all its children. isHidden tells
    // whether the label itself was hidden.
    QVERIFY(fields.error->isHidden());
    // Accepting without a change is allowed: the date of the last lock is itself the earliest
    // valid one. The result comes back in stored form, not as displayed.
    fields.ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetDataBlocco(), QStringLiteral("20240630"));
    QCOMPARE(dialog.GetPasswordConfirmation(), QString());

    // Without a lock the default date is shown and the last-lock fields stay empty.
    DlgBloccaRegistrazioni first(LockStatus(), QStringLiteral("20240101"), false, {});
    QCOMPARE(Child<QLineEdit>(&first, "dateEdit")->text(), Shown(QStringLiteral("20240101")));
    QCOMPARE(Child<QLineEdit>(&first, "lastLockNumberLineEdit")->text(), QString());
}

void TestAccountingDialogs::lockRefusals_data()
{
    QTest::addColumn<bool>("hasPassword");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("error"); // empty: accepted
    const QString invalidDate = QStringLiteral("Invalid date: Impossible to lock");
    // One day before the lock date of ValidLock, 20240630, and therefore refused. That date itself
    // passes in a row further down.
    QTest::newRow("day before") << false << "20240629" << "" << "" << invalidDate;
    QTest::newRow("empty date") << false << "" << "" << "" << invalidDate;
    QTest::newRow("abc") << false << "abc" << "" << "" << invalidDate;
    // Where a lock password exists, it is typed into the confirmation field, so "guess" and
    // "secret" stand in that column and the password column stays empty.
    QTest::newRow("wrong password") << true << "20240731" << "" << "guess"
                                    << "Invalid password";
    QTest::newRow("no confirmation, later date")
        << true << "20240731" << "" << "" << "Invalid password";
    QTest::newRow("right password") << true << "20240731" << "" << "secret" << "";
    // An unconfirmed new password is refused for a later date. On the unchanged lock date of the
    // row below, the same input is accepted.
    QTest::newRow("new password unconfirmed")
        << false << "20240731" << "new" << "" << "New passwords are not the same";
    QTest::newRow("new password on the lock date") << false << "20240630" << "new" << "" << "";
    QTest::newRow("new password confirmed") << false << "20240731" << "new" << "new" << "";
    QTest::newRow("no password at all") << false << "20240731" << "" << "" << "";
}

void TestAccountingDialogs::lockRefusals()
{
    QFETCH(bool, hasPassword);
    QFETCH(QString, date);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, error);
    int asked = 0;
    // The verifier knows one password and counts its calls, so the end of the test can tell
    // whether the dialog consulted it at all.
    DlgBloccaRegistrazioni dialog(ValidLock(), QString(), hasPassword,
                                  [&asked](const QString &typed) {
                                      ++asked;
                                      return typed == QLatin1String("secret");
                                  });
    LockDialogFields fields(&dialog);
    // With an existing password the field for a new one disappears, while the confirmation field
    // stays and takes the current password.
    QCOMPARE(fields.password->isHidden(), hasPassword);
    QVERIFY(!fields.confirmation->isHidden());
    // Real dates are entered as a user would see them. The empty text and "abc" are no stored
    // dates and go in as they are.
    fields.date->setText(date.isEmpty() || date == QLatin1String("abc") ? date : Shown(date));
    fields.password->setText(password);
    fields.confirmation->setText(confirmation);
    fields.ok->click();
    if (error.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(fields.error->isHidden());
        QCOMPARE(dialog.GetDataBlocco(), date);
    } else {
        // Rejected is also the result of a dialog that was never closed, so this shows only that
        // OK did not accept. The error text below tells why.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.isVisible() || !fields.error->isHidden());
        QCOMPARE(fields.error->text(), error);
    }
    // The verifier is asked only where a lock password exists and there is something to
    // lock.
    QCOMPARE(asked > 0, hasPassword && error != QLatin1String("Invalid date: Impossible to lock"));
}

void TestAccountingDialogs::lockBlockedStates_data()
{
    QTest::addColumn<bool>("rowErrors");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("lastNumber");
    QTest::addColumn<QString>("error");
    // The errors in the rows block the lock although the last one is valid, so the validity field
    // still reads "Yes".
    QTest::newRow("row errors") << true << true << 4 << "Transaction errors: Impossible to lock";
    QTest::newRow("invalid lock") << false << false << 4
                                  << "Last lock not valid: Impossible to lock";
    // The number -2 is displayed as it is, and the message is the same as for any other invalid
    // lock.
    QTest::newRow("never checked, number -2")
        << false << false << -2 << "Last lock not valid: Impossible to lock";
}

void TestAccountingDialogs::lockBlockedStates()
{
    QFETCH(bool, rowErrors);
    QFETCH(bool, valid);
    QFETCH(int, lastNumber);
    QFETCH(QString, error);
    // Starting from a lock that would be accepted, only the three fields of the data row can be
    // what blocks the dialog.
    LockStatus status = ValidLock();
    status.rowErrors = rowErrors;
    status.valid = valid;
    status.lastNumber = lastNumber;
    DlgBloccaRegistrazioni dialog(status, QString(), false, {});
    LockDialogFields fields(&dialog);
    // Shown at once, before any input.
    QVERIFY(!fields.error->isHidden());
    QCOMPARE(fields.error->text(), error);
    QVERIFY(!fields.date->isEnabled());
    QVERIFY(!fields.password->isEnabled());
    QVERIFY(!fields.confirmation->isEnabled());
    QVERIFY(!fields.ok->isEnabled());
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockNumberLineEdit")->text(),
             QString::number(lastNumber));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockValidLineEdit")->text(),
             valid ? QStringLiteral("Yes") : QStringLiteral("No"));
    // The disabled button cannot be clicked, so accept is called directly: the dialog has to
    // refuse by itself, not just through its button.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestAccountingDialogs::lockCompletesAShortDate()
{
    // Without a lock there is no earlier date to compare with, so whatever year is filled in is
    // acceptable.
    DlgBloccaRegistrazioni dialog(LockStatus(), QString(), false, {});
    auto *date = Child<QLineEdit>(&dialog, "dateEdit");
    // Day and month alone: the date input completes the year, and leaving the field shows the
    // whole date.
    date->setText(QStringLiteral("5.3"));
    // setText does not emit editingFinished, so leaving the field is simulated by hand.
    emit date->editingFinished();
    const QString stored = dialog.GetDataBlocco();
    QCOMPARE(stored.size(), 8);
    // "5.3" may be read as 5 March or as May 3. After the four digits of the year that leaves
    // "0305" or "0503", and both are accepted here.
    const QStringList dayAndMonth = {QStringLiteral("0305"), QStringLiteral("0503")};
    QVERIFY2(dayAndMonth.contains(stored.mid(4)), qPrintable(stored));
    QCOMPARE(date->text(), Shown(stored));
    // A text that is no date stays for the user to correct.
    date->setText(QStringLiteral("abc"));
    emit date->editingFinished();
    QCOMPARE(date->text(), QStringLiteral("abc"));
    // The text remains in the field, but the date handed out is empty, so callers never receive
    // "abc" as a date.
    QCOMPARE(dialog.GetDataBlocco(), QString());
}

// ---- Account cards ---------------------------------------------------------------------

void TestAccountingDialogs::cardsPreselectAndDrop()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params;
    // Three accounts are stored, and the middle one is not in the accounting. It can be neither
    // listed nor marked, and OK must not carry it over into the parameters.
    params.listaConti.AggiungiVoce(QStringLiteral("1100"));
    params.listaConti.AggiungiVoce(QStringLiteral("9999")); // gone from the chart
    params.listaConti.AggiungiVoce(QStringLiteral("2000"));
    DlgSchedaConto dialog(book.logic, params);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Account cards"));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Account cards"));
    QVERIFY(Child<QPushButton>(&dialog, "selectCatButton")->isHidden());
    auto *list = Child<QListView>(&dialog, "accountsList");
    QCOMPARE(SelectedIds(list), (QStringList{QStringLiteral("1100"), QStringLiteral("2000")}));
    // The sort page offers "None" and the date columns, and opens on the stored date.
    auto *sort = Child<QListView>(&dialog, "fieldsList");
    QCOMPARE(sort->model()->index(0, 1).data().toString(), QStringLiteral("None"));
    // The list shows only texts, so the key of the current row is asked from the model, which has
    // to be a KivPairModel for this cast to hold.
    QCOMPARE(static_cast<KivPairModel *>(sort->model())->kivGetKey(sort->currentIndex().row()),
             QStringLiteral("1010"));
    // "None" stores 0; OK keeps the marked entries only.
    sort->setCurrentIndex(sort->model()->index(0, 1));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Ids(params), (QStringList{QStringLiteral("1100"), QStringLiteral("2000")}));
    QCOMPARE(params.periodo.ncdCampoPerSort, 0);
}

void TestAccountingDialogs::cardsButtons()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ListaRighe rows = book.logic->GetTabConti()->GetRighe();
    // The added ",X" joins ".P1" as a second kind of cost centre, told apart from ".P1" by its
    // first character. It goes in at the end of the table and is therefore expected last.
    rows.AppendRiga(cardtest::Row({{Accounts::Account, ",X"}}), true);
    book.logic->GetTabConti()->SetRighe(rows);
    SchedaConto_Parametri params;
    DlgSchedaConto dialog(book.logic, params);
    auto *list = Child<QListView>(&dialog, "accountsList");
    // The plain accounts in the order of the table. The two cost centres are kept out, because
    // they have a button of their own.
    const QStringList accounts = {"1000", "1010", "1100", "1170", "2000",
                                  "3000", "3010", "4000"};
    Child<QPushButton>(&dialog, "selectAccButton")->click();
    QCOMPARE(SelectedIds(list), accounts);
    // The second button adds its group to the selection and leaves the accounts marked.
    Child<QPushButton>(&dialog, "selectCCButton")->click();
    QCOMPARE(SelectedIds(list), (accounts + QStringList{".P1", ",X"}));
    // A second click switches the button off and removes only the accounts, so the cost centres
    // stay selected.
    Child<QPushButton>(&dialog, "selectAccButton")->click(); // unchecked
    QCOMPARE(SelectedIds(list), (QStringList{".P1", ",X"}));
    Child<QPushButton>(&dialog, "deselectAllButton")->click();
    QVERIFY(SelectedIds(list).isEmpty());
    Child<QPushButton>(&dialog, "selectAllButton")->click();
    // Eight accounts and two cost centres make ten. The group button must also show as checked,
    // although it was not the one clicked.
    QCOMPARE(SelectedIds(list).size(), accounts.size() + 2);
    QVERIFY(Child<QPushButton>(&dialog, "selectCCButton")->isChecked());
    dialog.accept();
    QCOMPARE(Ids(params).size(), accounts.size() + 2);
}

void TestAccountingDialogs::cardsAlphabeticOrderKeepsTheMarks()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ListaRighe rows = book.logic->GetTabConti()->GetRighe();
    // "0500" is appended at the end of the table but comes first by id, so the first row of the
    // list tells which order is in force.
    rows.AppendRiga(cardtest::Row({{Accounts::Account, "0500"}}), true);
    book.logic->GetTabConti()->SetRighe(rows);
    SchedaConto_Parametri params;
    params.listaConti.AggiungiVoce(QStringLiteral("0500"));
    params.listaConti.AggiungiVoce(QStringLiteral("2000"));
    DlgSchedaConto dialog(book.logic, params);
    auto *list = Child<QListView>(&dialog, "accountsList");
    auto *order = Child<QCheckBox>(&dialog, "orderCheckBox");
    auto *accountsButton = Child<QPushButton>(&dialog, "selectAccButton");
    // setChecked emits no clicked signal. The selection further down still holds just the two
    // stored accounts, so only the state of the button was changed here.
    accountsButton->setChecked(true);
    QCOMPARE(ListedIds(list).first(), QStringLiteral("1000")); // table order
    order->click();
    // Plain ids in their order, cost centres after them.
    QCOMPARE(ListedIds(list).first(), QStringLiteral("0500"));
    QCOMPARE(ListedIds(list).last(), QStringLiteral(".P1"));
    // Changing the order resets the group button, while the marks of the single accounts survive
    // the reordering.
    QVERIFY(!accountsButton->isChecked());
    QCOMPARE(SelectedIds(list), (QStringList{QStringLiteral("0500"), QStringLiteral("2000")}));
    order->click();
    QCOMPARE(ListedIds(list).first(), QStringLiteral("1000"));
    // The same two accounts are marked, now read in table order, where "0500" is the last row and
    // follows "2000".
    QCOMPARE(SelectedIds(list), (QStringList{QStringLiteral("2000"), QStringLiteral("0500")}));
    // The dialog is accepted in alphabetic order, so both the flag and the order of the stored
    // accounts must reflect it.
    order->click();
    dialog.accept();
    QVERIFY(params.ordineAlfabetico);
    QCOMPARE(Ids(params), (QStringList{QStringLiteral("0500"), QStringLiteral("2000")}));
}

// The accepted range is 0 to 20. A typed 35 and a stored 99 both end at 20, so values from the
// user and from the parameters are limited alike.
void TestAccountingDialogs::cardsLinesBeforeEndOfPage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("typed"); // -1: untouched
    QTest::addColumn<int>("expected");
    QTest::newRow("35 typed") << 3 << 35 << 20;
    QTest::newRow("0 typed") << 3 << 0 << 0;
    QTest::newRow("20 typed") << 3 << 20 << 20;
    QTest::newRow("stored 99") << 99 << -1 << 20;
    // Not set: the spin box shows its own start, which OK writes.
    QTest::newRow("stored -5") << -5 << -1 << 0;
}

void TestAccountingDialogs::cardsLinesBeforeEndOfPage()
{
    QFETCH(int, stored);
    QFETCH(int, typed);
    QFETCH(int, expected);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params;
    params.righePrimaFinePagina = stored;
    // One account has to be marked, because the dialog refuses to close on OK without a selection.
    params.listaConti.AggiungiVoce(QStringLiteral("1000"));
    DlgSchedaConto dialog(book.logic, params);
    auto *spin = Child<QSpinBox>(&dialog, "linesbeforeSpinBox");
    // A value of -1 leaves the spin box alone, so the result shows what the dialog makes of the
    // stored number.
    if (typed >= 0)
        spin->setValue(typed);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(params.righePrimaFinePagina, expected);
}

void TestAccountingDialogs::cardsRefuseNoSelectionAndCloseOnDoubleClick()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params;
    DlgSchedaConto dialog(book.logic, params);
    auto *list = Child<QListView>(&dialog, "accountsList");
    // Has to be queued before the double click, since the question is raised while the signal is
    // being handled.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok,
                         QStringLiteral("No account selected.\nSelect at least one account."));
    // Emitting the signal does not select the row as a real mouse click would. The dialog
    // therefore finds an empty selection, asks, and stays open.
    emit list->doubleClicked(list->model()->index(0, 1));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    SelectIds(list, {QStringLiteral("1010")});
    // Row 1 is "1010", the account just marked. A double click now acts as OK and stores that
    // single account.
    emit list->doubleClicked(list->model()->index(1, 1));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Ids(params), QStringList{QStringLiteral("1010")});
}

// ---- Journal by period -----------------------------------------------------------------

void TestAccountingDialogs::journalSortColumn()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    DatiSelezionaPeriodo period;
    period.ncdCampoPerSort = Transactions::Date;
    DlgGiornalePerPeriodo dialog(book.logic, period);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Journal by period"));
    auto *sort = Child<QListView>(&dialog, "fieldsList");
    auto *model = static_cast<KivPairModel *>(sort->model());
    // "1010" is the key under which the list carries the column Transactions::Date. In the other
    // direction the empty key of "None" leads to column 0.
    QCOMPARE(model->kivGetKey(sort->currentIndex().row()), QStringLiteral("1010"));
    sort->setCurrentIndex(model->index(0, 1));
    dialog.accept();
    QCOMPARE(dialog.GetChiaveSort(), QString());
    QCOMPARE(kiv::SortColumnOfKey(dialog.GetChiaveSort()), 0);
}

void TestAccountingDialogs::journalUnchangedLeavesTheDocument()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // Written straight into the accounting data, so the modified flag is cleared only afterwards.
    // Otherwise the setup could be mistaken for an effect of the dialog.
    book.logic->DatiBaseConta().periodoGiornale.ncdCampoPerSort = Transactions::Date;
    book.document->SetModified(false);
    ContaBaseWindow window(book.document);
    ModalDialogs modal;
    // GiornaleVisualizza does not return until its dialog is closed, so the press on OK has to be
    // arranged beforehand.
    modal.Press<DlgGiornalePerPeriodo>(QDialogButtonBox::Ok);
    window.GiornaleVisualizza();
    // Proves that the dialog was opened and answered. Without it, an unmodified document would
    // also result from a command that did nothing.
    QCOMPARE(modal.Remaining(), 0);
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.logic->GetDatiBaseConta().periodoGiornale.ncdCampoPerSort,
             int(Transactions::Date));
    // "None" is a change.
    modal.Run<DlgGiornalePerPeriodo>([](DlgGiornalePerPeriodo *dialog) {
        auto *sort = Child<QListView>(dialog, "fieldsList");
        sort->setCurrentIndex(sort->model()->index(0, 1));
        dialog->accept();
    });
    window.GiornaleVisualizza();
    // The flag was still clear after the first run, so this change comes from choosing "None"
    // alone.
    QVERIFY(book.document->IsModified());
    QCOMPARE(book.logic->GetDatiBaseConta().periodoGiornale.ncdCampoPerSort, 0);
}

// ---- Copy options ----------------------------------------------------------------------

void TestAccountingDialogs::copyStartsUnchecked()
{
    ContaBaseDialogs widgets;
    // The first round leaves a box checked. The second one uses the same ContaBaseDialogs object
    // and shows that the choice is not remembered.
    for (int round = 0; round < 2; ++round) {
        ModalDialogs modal;
        modal.Run<DlgContaCopia>([](DlgContaCopia *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Accounting copy options"));
            for (const char *name : {"keepOpeningBalancesCheckBox", "keepTransactionsCheckBox",
                                     "keepRecurringTransactionsCheckBox"})
                QVERIFY(!Child<QCheckBox>(dialog, name)->isChecked());
            Child<QCheckBox>(dialog, "keepTransactionsCheckBox")->setChecked(true);
            dialog->accept();
        });
        // Each variable starts with the opposite of its expected result. The values passed in must
        // not preset the boxes, and all three must be overwritten on OK.
        bool openings = true;
        bool transactions = false;
        bool recurring = true;
        QVERIFY(widgets.EditCopyOptions(openings, transactions, recurring, nullptr));
        QVERIFY(!openings);
        QVERIFY(transactions);
        QVERIFY(!recurring);
    }
}

// ---- VAT report ------------------------------------------------------------------------

void TestAccountingDialogs::vatWithoutCodes()
{
    RiassuntoIva_Parametri params;
    // Without an accounting there are no codes to read, yet the page has to open. Each list then
    // holds just its empty first entry.
    TabOpzioniIva page(nullptr, &params, nullptr);
    QCOMPARE(Child<QComboBox>(&page, "onlyCodeComboBox")->count(), 1);
    QCOMPARE(Child<QComboBox>(&page, "onlyGroupComboBox")->count(), 1);
    QCOMPARE(Child<QComboBox>(&page, "onlyCodeComboBox")->currentText(), QString());
}

void TestAccountingDialogs::vatRules()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    RiassuntoIva_Parametri params;
    TabOpzioniIva page(book.logic, &params, nullptr);
    auto *own = Child<QCheckBox>(&page, "UseOwnGroupingCheckBox");
    auto *onlyCode = Child<QCheckBox>(&page, "OnlyCodeCheckBox");
    auto *onlyGroup = Child<QCheckBox>(&page, "OnlyGroupcheckBox");
    auto *codes = Child<QComboBox>(&page, "onlyCodeComboBox");
    auto *groups = Child<QComboBox>(&page, "onlyGroupComboBox");
    // One empty entry and the single code of the book. The entry shows code and description
    // together, while only "V8" is written back later.
    QCOMPARE(codes->count(), 2);
    QCOMPARE(codes->itemText(1), QStringLiteral("V8 Purchases 8%"));
    QVERIFY(!codes->isEnabled() && !groups->isEnabled());
    // Limiting the report to one group needs the own grouping, so this click also turns that
    // option on and enables the list of groups.
    onlyGroup->click();
    QVERIFY(own->isChecked());
    QVERIFY(groups->isEnabled());
    // Works the other way round as well: without the own grouping, the limit to one group is
    // dropped and its list disabled.
    own->click();
    QVERIFY(!onlyGroup->isChecked());
    QVERIFY(!groups->isEnabled());
    onlyGroup->click();
    // The limits to one code and to one group exclude each other, and the one clicked last wins.
    onlyCode->click();
    QVERIFY(!onlyGroup->isChecked());
    QVERIFY(codes->isEnabled() && !groups->isEnabled());
    codes->setCurrentIndex(1);
    onlyCode->click(); // off: the code is still written
    // The page stands alone here, with no dialog to call it on OK, so the values are collected
    // directly.
    page.LeggiDatiDialog();
    QVERIFY(!params.singoloCodice);
    QCOMPARE(params.csSingoloCodice, QStringLiteral("V8"));
}

void TestAccountingDialogs::vatVanishedCodeAndEmptySort()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    RiassuntoIva_Parametri params;
    params.singoloCodice = true;
    // Neither the code nor the group exists in the book. The lists fall back to their empty first
    // entry, and saving replaces the old names with empty strings.
    params.csSingoloCodice = QStringLiteral("GONE");
    params.csSingoloGruppo = QStringLiteral("GONE");
    params.periodo.ncdCampoPerSort = Transactions::Date;
    TabOpzioniIva page(book.logic, &params, nullptr);
    auto *codes = Child<QComboBox>(&page, "onlyCodeComboBox");
    QCOMPARE(codes->currentIndex(), 0);
    // The option itself is still on, so the list stays usable for choosing another code.
    QVERIFY(codes->isEnabled());
    auto *sort = Child<QComboBox>(&page, "SortTransactionsComboBox");
    QCOMPARE(sort->itemText(0), QString());
    // The stored date column is found after the empty entry. Moving to entry 0 then stores column
    // 0, which means no sorting.
    QVERIFY(sort->currentIndex() > 0);
    sort->setCurrentIndex(0);
    page.LeggiDatiDialog();
    QCOMPARE(params.csSingoloCodice, QString());
    QCOMPARE(params.csSingoloGruppo, QString());
    QCOMPARE(params.periodo.ncdCampoPerSort, 0);
    // Losing the code does not switch the option off: it stays on with an empty code.
    QVERIFY(params.singoloCodice);
}

// Runs the private slots as tests, calling each one once for every row of the slot with the same
// name and the ending _data.
QTEST_MAIN(TestAccountingDialogs)
#include "tst_accountingdialogs.moc"
