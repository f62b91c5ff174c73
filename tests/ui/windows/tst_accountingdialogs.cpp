// The option dialogs of the accounting commands on real widgets: the sort-column page, the
// lock, the account cards, the journal by period, the copy options and the VAT report.
// Questions go to scripted dialogs; modal runs are answered by ModalDialogs.
#include "kivtest.h"

#include "cardfixture.h"

#include "appextention.h"
#include "appglobals.h"
#include "applocaleinfo.h"
#include "cd_riprendicassa_parametri.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabasewindow.h"
#include "contbase.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "dlgbloccaregistrazioni.h"
#include "dlgcontacopia.h"
#include "dlgdoppiariportasaldi.h"
#include "dlgdoppiariprendicassa.h"
#include "dlggiornaleperperiodo.h"
#include "dlgimportamov.h"
#include "dlgschedaconto.h"
#include "dlgsingleentryjournal.h"
#include "importamov_parametri.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "listaconti.h"
#include "lockstatus.h"
#include "modaldialogs.h"
#include "prospettoeditors.h"
#include "riassuntoiva_parametri.h"
#include "schedaconto_parametri.h"
#include "scripteddialogs.h"
#include "singleentryjournal_param.h"
#include "tabopzioniiva.h"
#include "tabselezionadalista.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomElement>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

using namespace kiv::col;

namespace {

// Turns a stored date such as 20240630 into the text the date fields show under the regional
// settings in force, so that expectations need not fix one format. CStringW converts in place, and
// the call's return value is dropped on purpose. Under de_CH the tests below see 20300630 as
// 30.06.2030. lockRefusals keeps an empty text and "abc" away from it, as those are typed exactly
// as they stand.
QString Shown(const QString &stored)
{
    CStringW text(stored);
    (void)text.ConvSNumToDate4();
    return text;
}

// Builds the list a sort-column page is given. Position 1 of an entry holds the key that is
// stored, position 3 the text for the user, so key "1010" is paired with "text 1010". An empty key
// stands for the "None" choice and still gets an entry.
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

// Finds a widget by its object name at any depth below the parent. Callers use the result without
// a check, so the warning is what names the culprit when a dialog's form is renamed. The names
// passed in must match the forms letter for letter, odd spellings included.
template <typename T> T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Reads the marked entries back as ids, in list order whatever order they were marked in. An
// entry's text starts with its id, so "1000 Cash" yields "1000": the part before the first blank.
QStringList SelectedIds(QListView *list)
{
    QModelIndexList rows = list->selectionModel()->selectedRows(list->modelColumn());
    // selectedRows() reports a row only when all its columns are selected. Where just the cell of
    // the shown column is selected, as SelectIds does it, that answer can be empty and the single
    // indexes are filtered by column instead.
    if (rows.isEmpty()) {
        for (const QModelIndex &index : list->selectionModel()->selectedIndexes()) {
            if (index.column() == list->modelColumn())
                rows << index;
        }
    }
    // Model indexes compare by row first, and the selection model promises no order. Without the
    // sort, comparisons with a fixed list of ids would depend on the history of clicks.
    std::sort(rows.begin(), rows.end());
    QStringList ids;
    for (const QModelIndex &index : qAsConst(rows))
        ids << index.data().toString().section(QLatin1Char(' '), 0, 0);
    return ids;
}

// Ids of all rows in their present order, marked or not. cardsAlphabeticOrderKeepsTheMarks uses it
// to see how the list is arranged, while SelectedIds tells what is chosen in it.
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

// Account ids held by the parameter record, in stored order. Comparing them with SelectedIds
// separates what the dialog shows from what OK has written.
QStringList Ids(const SchedaConto_Parametri &params)
{
    QStringList ids;
    const ListaContCampo &entries = params.listaConti.GetEntries();
    for (int i = 0; i < entries.GetCount(); ++i)
        ids << entries.At(i).Valore(ListaConti::KeyId);
    return ids;
}

// Adds entries to the selection without clearing what is already marked. An id that is not in the
// list is passed over silently, so a test has to check the resulting selection or record itself.
void SelectIds(QListView *list, const QStringList &ids)
{
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, list->modelColumn());
        if (ids.contains(index.data().toString().section(QLatin1Char(' '), 0, 0)))
            list->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot named like a test plus _data supplies its rows, and init() and cleanup() run around
// each row, so no scripted answer passes from one row to the next. A new test has to be declared
// among these slots to be run at all.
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
    void lockDateKeepsItsCentury();
    void lockThroughTheWindow();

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
    void vatColumnListReplacesItsContent_data();
    void vatColumnListReplacesItsContent();
    void vatCompositionThroughTheWindow();

    void carryForwardNewParameters();
    void carryForwardKeepsAChangedAmount();
    void carryForwardAmounts_data();
    void carryForwardAmounts();
    void carryForwardAmountsRoundLikeTheFile_data();
    void carryForwardAmountsRoundLikeTheFile();
    void carryForwardSwissGrouping();
    void carryForwardVanishedAccount();

    void takeOverFirstImport();
    void takeOverGrouping_data();
    void takeOverGrouping();
    void takeOverTypedValues();

    void importOptionsAccountingFile();
    void importOptionsCompletion();
    void importOptionsBadNames_data();
    void importOptionsBadNames();

    void singleEntryJournalNew();
    void singleEntryJournalNoneAndCancel();
    void storedSortColumnNotANumber();

private:
    // Owned by this class: created in init(), deleted in cleanup(), null in between. Tests that
    // expect a question add it here before the step that raises it.
    ScriptedDialogs *m_dialogs = nullptr;
    // The dialogs that were installed before the test. Not owned, just put back by cleanup().
    kiv::UserDialogs *m_previous = nullptr;
};

// Sets up what the dialogs need from the application once for the whole run. If the check of
// CreateAppGlobals fails, the function returns at that point and Qt Test skips the tests instead
// of running them on a half-made environment.
void TestAccountingDialogs::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
}

// Takes down in the reverse order of initTestCase: the locale information first, then the globals.
void TestAccountingDialogs::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

// Gives the coming test its own empty script of answers and remembers the dialogs it replaces, so
// that message questions do not open a real window that would wait for a user.
void TestAccountingDialogs::init()
{
    m_dialogs = new ScriptedDialogs;
    m_previous = kiv::SetUserDialogs(m_dialogs);
}

// The order matters. The previous dialogs go back first, so that nothing points to the scripted
// ones when they are deleted; the errors are copied out before the delete; the check comes last
// because a failing QVERIFY2 returns at once and would skip whatever followed it.
void TestAccountingDialogs::cleanup()
{
    kiv::SetUserDialogs(m_previous);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// ---- Sort-column page ------------------------------------------------------------------

void TestAccountingDialogs::sortPage_data()
{
    // The keys become the entries of the page, "given" is the stored key it opens with, and
    // "returned" is the key it hands back after an OK without any change.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("given");
    // Row expected to be current on opening, with -1 standing for no current row.
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("returned");
    const QStringList three = {QString(), QStringLiteral("1010"), QStringLiteral("1020")};
    // Rows count from 0 and the empty key takes row 0, so "1020" is found in row 2.
    QTest::newRow("third entry") << three << "1020" << 2 << "1020";
    // A stored key that the list does not offer selects nothing, and OK gives it back as it was.
    // Opening and accepting the page therefore does not lose a sort column that is missing from
    // the list.
    QTest::newRow("unknown key") << three << "abc" << -1 << "abc";
    QTest::newRow("empty list") << QStringList() << "1010" << -1 << "1010";
    // The empty key is an ordinary entry here: it is found in row 0, unlike "abc", which leaves
    // the list without a current row.
    QTest::newRow("empty key selects None") << three << "" << 0 << "";
}

// Opens the page in a PageHost with a given key, checks the row it stands on, accepts without
// touching it and reads the key back. The text field of the page stays hidden, since this use
// offers a list and no free value.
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
    // The host is never shown, so isVisible() would be false for any child and prove nothing.
    // isHidden() is true only for a widget that was hidden explicitly, which is why the tests in
    // this file rely on it.
    QVERIFY(Child<QLineEdit>(page, "valueLineEdit")->isHidden());
    auto *list = Child<QListView>(page, "fieldsList");
    QCOMPARE(list->model()->rowCount(), keys.size());
    // The row of an invalid index is not compared directly; the test maps "no current entry" to
    // the -1 of the data rows.
    QCOMPARE(list->currentIndex().isValid() ? list->currentIndex().row() : -1, currentRow);
    host.accept();
    QCOMPARE(page->GetChiaveSelezionata(), returned);
}

// The page takes over the choice on OK and not when the row changes. Moving to "1020" and
// rejecting must leave "1010"; moving to the first row and accepting must give that row's empty
// key.
void TestAccountingDialogs::sortPageCancelKeepsTheKey()
{
    PageHost host;
    auto *page = new TabSelezionaDaLista(
        Entries({QString(), QStringLiteral("1010"), QStringLiteral("1020")}),
        QStringLiteral("1010"), &host);
    host.AddTabUsingTitle(page);
    auto *list = Child<QListView>(page, "fieldsList");
    // Column 1 of the list's model holds the shown text and is the column the tests set as
    // current. Row 2 is "1020", a different key from the one given, so a page that wrote at once
    // would be caught.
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
    otherList->setCurrentIndex(otherList->model()->index(0, 1));
    second.accept();
    // The empty string is the key of the chosen "None" row. It differs from the "1010" passed in,
    // so it shows that the choice was taken over.
    QCOMPARE(other->GetChiaveSelezionata(), QString());
}

// ---- Lock ------------------------------------------------------------------------------

namespace {

// The common starting point of the lock tests: a lock in use, found valid, up to 30 June 2024.
// Tests change single fields of the returned copy. The rows of lockRefusals_data are built around
// this date, so changing it changes which of them count as too early.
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

// Collects the input widgets of a lock dialog by object name. The pointers belong to the dialog
// and may be used only while it lives. The constructor reads the OK button through the button box,
// so both must exist when it runs.
struct LockDialogFields
{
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

// Pressing OK on an untouched dialog with a valid lock must succeed and return the same lock date.
// The dialog takes the lock state, a default date, whether a lock password exists, and the
// function that checks a typed password; no password exists here, so the function is left empty.
void TestAccountingDialogs::lockValidUnchanged()
{
    DlgBloccaRegistrazioni dialog(ValidLock(), QStringLiteral("20240101"), false, {});
    LockDialogFields fields(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lock transactions"));
    QCOMPARE(Child<QLabel>(&dialog, "lastLockDateLabel")->text(), QStringLiteral("Date of  lock"));
    // The date of the existing lock wins over the default passed in: 20240630 is shown, not
    // 20240101.
    QCOMPARE(fields.date->text(), Shown(QStringLiteral("20240630")));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockValidLineEdit")->text(), QStringLiteral("Yes"));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockNumberLineEdit")->text(), QStringLiteral("4"));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockHashLineEdit")->text(), QStringLiteral("ABCDEF"));
    QVERIFY(fields.error->isHidden());
    fields.ok->click();
    // click() on the button runs the same path as a user's OK, including the checks, before the
    // dialog sets its result.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetDataBlocco(), QStringLiteral("20240630"));
    QCOMPARE(dialog.GetPasswordConfirmation(), QString());

    // Without a lock the default date is shown and the last-lock fields stay empty.
    DlgBloccaRegistrazioni first(LockStatus(), QStringLiteral("20240101"), false, {});
    QCOMPARE(Child<QLineEdit>(&first, "dateEdit")->text(), Shown(QStringLiteral("20240101")));
    QCOMPARE(Child<QLineEdit>(&first, "lastLockNumberLineEdit")->text(), QString());
}

// Rows for a lock that stands at 20240630. A date before it is refused, the same date or a later
// one can pass. The confirmation column has two uses: without a lock password it repeats the new
// one, and with a lock password it carries the existing one, as the password field is then hidden.
void TestAccountingDialogs::lockRefusals_data()
{
    QTest::addColumn<bool>("hasPassword");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("error"); // empty: accepted
    const QString invalidDate = QStringLiteral("Invalid date: Impossible to lock");
    // One day before the existing lock: 20240629 is less than 20240630, so the lock cannot be
    // moved back.
    QTest::newRow("day before") << false << "20240629"
                                << ""
                                << "" << invalidDate;
    QTest::newRow("empty date") << false << ""
                                << ""
                                << "" << invalidDate;
    QTest::newRow("abc") << false << "abc"
                         << ""
                         << "" << invalidDate;
    // With a lock password the text in the confirmation field goes to the verifier, and "guess" is
    // not the "secret" it accepts.
    QTest::newRow("wrong password") << true << "20240731"
                                    << ""
                                    << "guess"
                                    << "Invalid password";
    // An empty entry is no way around an existing password: moving the date on to 20240731 asks
    // for it and is refused.
    QTest::newRow("no confirmation, later date") << true << "20240731"
                                                 << ""
                                                 << ""
                                                 << "Invalid password";
    // The password column stays empty in the accepted case as well, because the existing password
    // is typed into the confirmation field.
    QTest::newRow("right password") << true << "20240731"
                                    << ""
                                    << "secret"
                                    << "";
    // "new" against an empty confirmation differs, and since the date moves from 20240630 to
    // 20240731 the two entries are compared and refused.
    QTest::newRow("new password unconfirmed") << false << "20240731"
                                              << "new"
                                              << ""
                                              << "New passwords are not the same";
    // Same unequal entries as in the row above, yet accepted: the date equals that of the existing
    // lock, and the dialog then does not insist on matching passwords.
    QTest::newRow("new password on the lock date") << false << "20240630"
                                                   << "new"
                                                   << ""
                                                   << "";
    QTest::newRow("new password confirmed") << false << "20240731"
                                            << "new"
                                            << "new"
                                            << "";
    // A lock without a password is allowed: two empty entries agree.
    QTest::newRow("no password at all") << false << "20240731"
                                        << ""
                                        << ""
                                        << "";
}

// Fills the three fields, presses OK and checks either the accepted date or the message. It also
// counts the calls of the verifier, so that a password check done too early or left out shows up
// even where the message is right.
void TestAccountingDialogs::lockRefusals()
{
    QFETCH(bool, hasPassword);
    QFETCH(QString, date);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, error);
    // Declared before the dialog, which holds a function with a reference to it; the counter
    // therefore outlives all calls.
    int asked = 0;
    DlgBloccaRegistrazioni dialog(ValidLock(), QString(), hasPassword,
                                  [&asked](const QString &typed) {
                                      ++asked;
                                      return typed == QLatin1String("secret");
                                  });
    LockDialogFields fields(&dialog);
    // With a lock password the field for a new one is hidden while the confirmation field stays,
    // as it is needed for the existing password.
    QCOMPARE(fields.password->isHidden(), hasPassword);
    QVERIFY(!fields.confirmation->isHidden());
    // Stored dates are typed in the form the user would see. The empty text and "abc" go in
    // unconverted, as the point of those rows is input that is no date.
    fields.date->setText(date.isEmpty() || date == QLatin1String("abc") ? date : Shown(date));
    fields.password->setText(password);
    fields.confirmation->setText(confirmation);
    fields.ok->click();
    if (error.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(fields.error->isHidden());
        QCOMPARE(dialog.GetDataBlocco(), date);
    } else {
        // Rejected is also the result a QDialog has before it is closed, so this line alone would
        // not prove a refusal. The message compared below does.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The dialog has not been shown in this test, so in practice the condition rests on the
        // error label not being hidden.
        QVERIFY(dialog.isVisible() || !fields.error->isHidden());
        QCOMPARE(fields.error->text(), error);
    }
    // The verifier is asked only where a lock password exists and there is something to
    // lock.
    QCOMPARE(asked > 0, hasPassword && error != QLatin1String("Invalid date: Impossible to lock"));
}

// States in which nothing can be locked whatever the user types. In the first row the lock itself
// is valid and the row errors alone block; in the other two the lock is invalid and the number
// does not change the message.
void TestAccountingDialogs::lockBlockedStates_data()
{
    QTest::addColumn<bool>("rowErrors");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("lastNumber");
    QTest::addColumn<QString>("error");
    QTest::newRow("row errors") << true << true << 4 << "Transaction errors: Impossible to lock";
    QTest::newRow("invalid lock") << false << false << 4
                                  << "Last lock not valid: Impossible to lock";
    // A negative last number is displayed as it is: the field is expected to read "-2".
    QTest::newRow("never checked, number -2")
        << false << false << -2 << "Last lock not valid: Impossible to lock";
}

// A blocked state is reported on opening: the message is there, and the inputs and the OK button
// are disabled. The details of the last lock are still filled in, so the user can see what was
// found.
void TestAccountingDialogs::lockBlockedStates()
{
    QFETCH(bool, rowErrors);
    QFETCH(bool, valid);
    QFETCH(int, lastNumber);
    QFETCH(QString, error);
    // Starts from the valid lock so that a row differs from it just in the three fields set below.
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
    // Calls accept() directly, a way that does not pass through the disabled button. The dialog
    // must refuse here too, or another trigger of accept() could lock a file with errors.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestAccountingDialogs::lockCompletesAShortDate()
{
    // Day and month alone, where dates are written day first (without regional settings they
    // are ISO, year first): the date input completes the year, and leaving the field shows
    // the whole date.
    GetAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    // The locale information is shared by all tests. The guard puts the system settings back on
    // any way out, also when a failing QCOMPARE or QVERIFY returns early, so later tests do not
    // run with Swiss dates.
    const auto systemAgain = qScopeGuard([] { GetAppLocaleInfo()->LeggiSistema(); });
    DlgBloccaRegistrazioni dialog(LockStatus(), QString(), false, {});
    auto *date = Child<QLineEdit>(&dialog, "dateEdit");
    date->setText(QStringLiteral("5.3"));
    // setText() does not emit editingFinished; that signal comes from Enter or from leaving the
    // field. It is emitted by hand to start the completion.
    emit date->editingFinished();
    const QString stored = dialog.GetDataBlocco();
    // Eight characters mean year, month and day. This is checked first so that mid(4) below really
    // is month and day.
    QCOMPARE(stored.size(), 8);
    // The year depends on the day the test runs, so it is left open. Read day first, "5.3" is 5
    // March, stored as 0305; the month-first reading 0503 is let through as well.
    const QStringList dayAndMonth = {QStringLiteral("0305"), QStringLiteral("0503")};
    QVERIFY2(dayAndMonth.contains(stored.mid(4)), qPrintable(stored));
    QCOMPARE(date->text(), Shown(stored));
    // A text that is no date stays for the user to correct.
    date->setText(QStringLiteral("abc"));
    emit date->editingFinished();
    QCOMPARE(date->text(), QStringLiteral("abc"));
    // While the field shows a text that is no date, the dialog reports an empty date. Callers
    // therefore get either a full stored date or nothing, not the raw text.
    QCOMPARE(dialog.GetDataBlocco(), QString());
}

void TestAccountingDialogs::lockDateKeepsItsCentury()
{
    // Where the short date form has a two-digit year, a date outside the hundred years that
    // two digits stand for would come back from the field as another date: the lock of 2030
    // would read as 1930 and refuse an unchanged OK, a default date of 1929 would lock 2029.
    GetAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    const auto systemAgain = qScopeGuard([] { GetAppLocaleInfo()->LeggiSistema(); });
    LockStatus status = ValidLock();
    status.lockDate = QStringLiteral("20300630");
    DlgBloccaRegistrazioni dialog(status, QStringLiteral("20300101"), false, {});
    LockDialogFields fields(&dialog);
    // Read before any editing: filling the field on opening must already keep the year 2030.
    QCOMPARE(dialog.GetDataBlocco(), QStringLiteral("20300630"));
    QVERIFY(fields.error->isHidden());
    // Leaving the untouched field reads its text and writes it again. With a two-digit year this
    // round trip is where 2030 could turn into 1930, so date and text are both checked after it.
    emit fields.date->editingFinished();
    QCOMPARE(dialog.GetDataBlocco(), QStringLiteral("20300630"));
    QCOMPARE(fields.date->text(), QStringLiteral("30.06.2030"));
    QCOMPARE(Child<QLineEdit>(&dialog, "lastLockDateLineEdit")->text(),
             QStringLiteral("30.06.2030"));
    fields.ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // There is no lock this time, so the date comes from the second argument. 1929 lies on the
    // other side of the hundred-year range and must stay 1929 just as 2030 stays 2030.
    DlgBloccaRegistrazioni old(LockStatus(), QStringLiteral("19291231"), false, {});
    QCOMPARE(old.GetDataBlocco(), QStringLiteral("19291231"));
    QCOMPARE(Child<QLineEdit>(&old, "dateEdit")->text(), QStringLiteral("31.12.1929"));
}

// Runs the whole command from the window: the dialog is answered by script, and the effect is
// checked in the accounting itself, that is the lock, its date and the new password.
void TestAccountingDialogs::lockThroughTheWindow()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // The dialog takes a new password only when none exists. With one in the fixture the password
    // field would be hidden and the answers below would mean something else.
    QVERIFY(!book.logic->HasLockPassword());
    ContaBaseWindow window(book.document);
    // The latest transaction date becomes the lock date, so the lock covers the transactions of
    // the book. The check below makes sure that the fixture has dates at all.
    const QString date = GetMaxColumnValue(book.logic->GetTabMovimenti(), Transactions::Date);
    QVERIFY(!date.isEmpty());
    ModalDialogs modal;
    // The answer has to be registered before the command, because BloccaMovimenti does not return
    // until its modal dialog is closed. A failing check inside the lambda leaves only the lambda;
    // the failure is recorded, but the test function itself goes on.
    modal.Run<DlgBloccaRegistrazioni>([date](DlgBloccaRegistrazioni *dialog) {
        LockDialogFields fields(dialog);
        QVERIFY(fields.error->isHidden());
        fields.date->setText(Shown(date));
        fields.password->setText(QStringLiteral("pw"));
        fields.confirmation->setText(QStringLiteral("pw"));
        fields.ok->click();
    });
    window.BloccaMovimenti();
    // Nothing left in the script means that the dialog did open. Without this line a command that
    // returned early would be harder to tell from one that failed to lock.
    QCOMPARE(modal.Remaining(), 0);
    LockStatus status;
    // The lock is verified anew from the accounting, which fills the status, instead of trusting
    // what the dialog returned.
    QVERIFY(book.logic->VerifyLock(status));
    QVERIFY(status.used);
    QVERIFY(status.valid);
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate, date);
    QVERIFY(book.logic->HasLockPassword());
    QVERIFY(book.logic->VerifyLockPassword(QStringLiteral("pw")));
}

// ---- Account cards ---------------------------------------------------------------------

void TestAccountingDialogs::cardsPreselectAndDrop()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params;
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
    // The key "1010" compared below is the number of the transaction date column written as text,
    // the same text that storedSortColumnNotANumber finds in the XML. It has nothing to do with
    // the account 1010 of the chart.
    QCOMPARE(sort->model()->index(0, 1).data().toString(), QStringLiteral("None"));
    QCOMPARE(static_cast<KivPairModel *>(sort->model())->kivGetKey(sort->currentIndex().row()),
             QStringLiteral("1010"));
    // "None" stores 0; OK keeps the marked entries only.
    sort->setCurrentIndex(sort->model()->index(0, 1));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Ids(params), (QStringList{QStringLiteral("1100"), QStringLiteral("2000")}));
    // The empty key of "None" is stored as column number 0.
    QCOMPARE(params.periodo.ncdCampoPerSort, 0);
}

// The buttons for accounts and for cost centres work on separate groups of entries: they add to
// the selection or take their own group out again and leave the other group alone.
void TestAccountingDialogs::cardsButtons()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ListaRighe rows = book.logic->GetTabConti()->GetRighe();
    // The fixture supplies the cost centre ".P1"; this adds one with another prefix, so the button
    // is tested on both kinds. The changed rows are handed back to the table before the dialog is
    // built.
    rows.AppendRiga(cardtest::Row({{Accounts::Account, ",X"}}), true);
    book.logic->GetTabConti()->SetRighe(rows);
    SchedaConto_Parametri params;
    DlgSchedaConto dialog(book.logic, params);
    auto *list = Child<QListView>(&dialog, "accountsList");
    // The plain accounts in table order, which is the order SelectedIds returns.
    const QStringList accounts = {"1000", "1010", "1100", "1170", "2000", "3000", "3010", "4000"};
    // These buttons are checkable. A first click marks the group, the next one unmarks it, which
    // is what the repeated click further down uses.
    Child<QPushButton>(&dialog, "selectAccButton")->click();
    QCOMPARE(SelectedIds(list), accounts);
    Child<QPushButton>(&dialog, "selectCCButton")->click();
    QCOMPARE(SelectedIds(list), (accounts + QStringList{".P1", ",X"}));
    Child<QPushButton>(&dialog, "selectAccButton")->click(); // unchecked
    QCOMPARE(SelectedIds(list), (QStringList{".P1", ",X"}));
    Child<QPushButton>(&dialog, "deselectAllButton")->click();
    QVERIFY(SelectedIds(list).isEmpty());
    Child<QPushButton>(&dialog, "selectAllButton")->click();
    // Eight accounts and two cost centres make ten marked entries.
    QCOMPARE(SelectedIds(list).size(), accounts.size() + 2);
    // Marking everything has to update the group buttons too. Otherwise the next click on one of
    // them would mark its group again instead of clearing it.
    QVERIFY(Child<QPushButton>(&dialog, "selectCCButton")->isChecked());
    dialog.accept();
    QCOMPARE(Ids(params).size(), accounts.size() + 2);
}

// Switching between table order and alphabetic order rearranges the rows, and the marks must
// follow the accounts, not the row numbers. The order of the stored ids then follows the order
// shown at OK.
void TestAccountingDialogs::cardsAlphabeticOrderKeepsTheMarks()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ListaRighe rows = book.logic->GetTabConti()->GetRighe();
    // Appended as the last row although its id sorts first. Table order and alphabetic order thus
    // give different answers for the two marked accounts: 2000, 0500 against 0500, 2000.
    rows.AppendRiga(cardtest::Row({{Accounts::Account, "0500"}}), true);
    book.logic->GetTabConti()->SetRighe(rows);
    SchedaConto_Parametri params;
    params.listaConti.AggiungiVoce(QStringLiteral("0500"));
    params.listaConti.AggiungiVoce(QStringLiteral("2000"));
    DlgSchedaConto dialog(book.logic, params);
    auto *list = Child<QListView>(&dialog, "accountsList");
    auto *order = Child<QCheckBox>(&dialog, "orderCheckBox");
    auto *accountsButton = Child<QPushButton>(&dialog, "selectAccButton");
    // setChecked() does not emit clicked(). The button is pressed in without marking its accounts,
    // which is why the marks expected below are still the two from the parameters.
    accountsButton->setChecked(true);
    QCOMPARE(ListedIds(list).first(), QStringLiteral("1000")); // table order
    order->click();
    // Plain ids in their order, cost centres after them.
    QCOMPARE(ListedIds(list).first(), QStringLiteral("0500"));
    QCOMPARE(ListedIds(list).last(), QStringLiteral(".P1"));
    // Rearranging resets the group buttons, since the new list keeps the individual marks and not
    // a whole group chosen by button.
    QVERIFY(!accountsButton->isChecked());
    QCOMPARE(SelectedIds(list), (QStringList{QStringLiteral("0500"), QStringLiteral("2000")}));
    order->click();
    QCOMPARE(ListedIds(list).first(), QStringLiteral("1000"));
    // The same two accounts as before, now in table order because SelectedIds sorts by row.
    QCOMPARE(SelectedIds(list), (QStringList{QStringLiteral("2000"), QStringLiteral("0500")}));
    order->click();
    dialog.accept();
    QVERIFY(params.ordineAlfabetico);
    // Accepted in alphabetic order, so 0500 is stored before 2000, and the chosen order itself is
    // stored in the record.
    QCOMPARE(Ids(params), (QStringList{QStringLiteral("0500"), QStringLiteral("2000")}));
}

void TestAccountingDialogs::cardsLinesBeforeEndOfPage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("typed"); // -1: untouched
    QTest::addColumn<int>("expected");
    // The input takes 0 to 20, so 35 typed over a stored 3 ends as 20.
    QTest::newRow("35 typed") << 3 << 35 << 20;
    QTest::newRow("0 typed") << 3 << 0 << 0;
    QTest::newRow("20 typed") << 3 << 20 << 20;
    // A stored value above the range is cut when it is loaded, and OK writes the cut value even
    // though the user changed nothing.
    QTest::newRow("stored 99") << 99 << -1 << 20;
    // Not set: the spin box shows its own start, which OK writes.
    QTest::newRow("stored -5") << -5 << -1 << 0;
}

// Loads a stored number of lines, types another one if the row asks for it, and checks what OK
// writes.
void TestAccountingDialogs::cardsLinesBeforeEndOfPage()
{
    QFETCH(int, stored);
    QFETCH(int, typed);
    QFETCH(int, expected);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params;
    params.righePrimaFinePagina = stored;
    // At least one account has to be marked; otherwise accept() would ask the "No account
    // selected" question and stay open, and nothing would be written.
    params.listaConti.AggiungiVoce(QStringLiteral("1000"));
    DlgSchedaConto dialog(book.logic, params);
    auto *spin = Child<QSpinBox>(&dialog, "linesbeforeSpinBox");
    // Rows with -1 skip the input, so they test the stored value alone.
    if (typed >= 0)
        spin->setValue(typed);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(params.righePrimaFinePagina, expected);
}

// A double click in the list counts as OK and passes the same check for an empty selection. The
// first one is refused with a message, the second one closes the dialog.
void TestAccountingDialogs::cardsRefuseNoSelectionAndCloseOnDoubleClick()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params;
    DlgSchedaConto dialog(book.logic, params);
    auto *list = Child<QListView>(&dialog, "accountsList");
    // The expected question is registered before the signal is emitted, because the answer is
    // needed while the dialog is still inside accept(). cleanup() fails the test if the script
    // reports an error.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok,
                         QStringLiteral("No account selected.\nSelect at least one account."));
    // Emitting the signal does not select the row, unlike a real double click. That makes the
    // empty selection possible here.
    emit list->doubleClicked(list->model()->index(0, 1));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    SelectIds(list, {QStringLiteral("1010")});
    // Row 1 in table order is account 1010, the one just marked.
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
    QCOMPARE(model->kivGetKey(sort->currentIndex().row()), QStringLiteral("1010"));
    sort->setCurrentIndex(model->index(0, 1));
    dialog.accept();
    QCOMPARE(dialog.GetChiaveSort(), QString());
    QCOMPARE(kiv::SortColumnOfKey(dialog.GetChiaveSort()), 0);
}

// An OK without changes must not mark the document as modified, or the user would be asked to save
// after merely looking at the journal. Choosing "None" instead of the date is a real change and
// must mark it.
void TestAccountingDialogs::journalUnchangedLeavesTheDocument()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    book.logic->DatiBaseConta().periodoGiornale.ncdCampoPerSort = Transactions::Date;
    // Filling the fixture and setting the sort column may have marked the document. The flag is
    // cleared so that what is checked later comes from the command alone.
    book.document->SetModified(false);
    ContaBaseWindow window(book.document);
    ModalDialogs modal;
    // Answers one run of the dialog. The second call of GiornaleVisualizza therefore needs an
    // answer of its own, registered further down.
    modal.Press<DlgGiornalePerPeriodo>(QDialogButtonBox::Ok);
    window.GiornaleVisualizza();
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
    QVERIFY(book.document->IsModified());
    QCOMPARE(book.logic->GetDatiBaseConta().periodoGiornale.ncdCampoPerSort, 0);
}

// ---- Copy options ----------------------------------------------------------------------

void TestAccountingDialogs::copyStartsUnchecked()
{
    ContaBaseDialogs widgets;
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
        // The three values start as the opposite of what is expected afterwards: true, false, true
        // must become false, true, false. A value the function forgot to write would be noticed.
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
    TabOpzioniIva page(nullptr, &params, nullptr);
    QCOMPARE(Child<QComboBox>(&page, "onlyCodeComboBox")->count(), 1);
    QCOMPARE(Child<QComboBox>(&page, "onlyGroupComboBox")->count(), 1);
    QCOMPARE(Child<QComboBox>(&page, "onlyCodeComboBox")->currentText(), QString());
}

// Walks through the dependencies of the check boxes. Limiting the report to one group needs the
// own grouping, and limiting it to one code excludes limiting it to one group. The list beside a
// check box is enabled only while the box is checked.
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
    // The empty entry and the one code of the fixture, so V8 is in row 1.
    QCOMPARE(codes->count(), 2);
    QCOMPARE(codes->itemText(1), QStringLiteral("V8 Purchases 8%"));
    QVERIFY(!codes->isEnabled() && !groups->isEnabled());
    // Asking for a single group switches the own grouping on by itself.
    onlyGroup->click();
    QVERIFY(own->isChecked());
    QVERIFY(groups->isEnabled());
    // The reverse direction: without the own grouping a single group makes no sense, so its box is
    // cleared and its list disabled.
    own->click();
    QVERIFY(!onlyGroup->isChecked());
    QVERIFY(!groups->isEnabled());
    onlyGroup->click();
    // The group box was checked again just before, so this click has to clear it. Both limits are
    // not active together.
    onlyCode->click();
    QVERIFY(!onlyGroup->isChecked());
    QVERIFY(codes->isEnabled() && !groups->isEnabled());
    codes->setCurrentIndex(1);
    onlyCode->click(); // off: the code is still written
    // Copies the state of the widgets into the parameter record, with no dialog around the page
    // and no OK button needed.
    page.LeggiDatiDialog();
    QVERIFY(!params.singoloCodice);
    QCOMPARE(params.csSingoloCodice, QStringLiteral("V8"));
}

// A stored code or group that no longer exists falls back to the empty entry, and reading the page
// back clears the stored text. The switch for a single code is a separate value and stays on.
void TestAccountingDialogs::vatVanishedCodeAndEmptySort()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    RiassuntoIva_Parametri params;
    params.singoloCodice = true;
    params.csSingoloCodice = QStringLiteral("GONE");
    params.csSingoloGruppo = QStringLiteral("GONE");
    params.periodo.ncdCampoPerSort = Transactions::Date;
    TabOpzioniIva page(book.logic, &params, nullptr);
    auto *codes = Child<QComboBox>(&page, "onlyCodeComboBox");
    // Row 0 is the empty entry; "GONE" matches none of the others. The list is still enabled
    // because the switch was stored as on, which lets the user pick a valid code at once.
    QCOMPARE(codes->currentIndex(), 0);
    QVERIFY(codes->isEnabled());
    auto *sort = Child<QComboBox>(&page, "SortTransactionsComboBox");
    QCOMPARE(sort->itemText(0), QString());
    // The stored date column is found behind the empty entry. Choosing the empty entry afterwards
    // must store 0, the value for no sorting.
    QVERIFY(sort->currentIndex() > 0);
    sort->setCurrentIndex(0);
    page.LeggiDatiDialog();
    QCOMPARE(params.csSingoloCodice, QString());
    QCOMPARE(params.csSingoloGruppo, QString());
    QCOMPARE(params.periodo.ncdCampoPerSort, 0);
    QVERIFY(params.singoloCodice);
}

// The four combinations of a table or none with an empty first entry or none. Without a table the
// result has either no entry or just the empty one.
void TestAccountingDialogs::vatColumnListReplacesItsContent_data()
{
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<bool>("withEmpty");
    QTest::newRow("columns") << true << false;
    QTest::newRow("columns after an empty entry") << true << true;
    QTest::newRow("no table") << false << false;
    QTest::newRow("no table, empty entry") << false << true;
}

// The list handed in is refilled, not extended: what it held before is gone.
void TestAccountingDialogs::vatColumnListReplacesItsContent()
{
    QFETCH(bool, withTable);
    QFETCH(bool, withEmpty);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    const KDTabDati *transactions = withTable ? book.logic->GetTabMovimenti() : nullptr;
    // The expected number comes from the table's own structure, so the test does not depend on how
    // many columns the fixture has.
    const int columns = transactions ? transactions->GetStruttura().GetColonne().GetCount() : 0;
    // The list starts with two stale entries. More than two columns make sure that the right count
    // cannot come from entries left in place.
    QVERIFY(!withTable || columns > 2);
    ListaContCampo list;
    ContCampo stale;
    stale.SetString(1, QStringLiteral("stale"));
    stale.SetString(3, QStringLiteral("Stale entry"));
    list.Append(stale);
    list.Append(stale);
    RiempiLista_ColonneTabella(transactions, list, withEmpty);
    QCOMPARE(list.GetCount(), columns + (withEmpty ? 1 : 0));
    QCOMPARE(list.FindByValue(1, QStringLiteral("stale")), -1);
    if (withEmpty) {
        // The empty entry comes first and is blank in both key and text.
        QCOMPARE(list.At(0).Valore(1), QString());
        QCOMPARE(list.At(0).Valore(3), QString());
    }
    for (int i = withEmpty ? 1 : 0; i < list.GetCount(); ++i) {
        QVERIFY(!list.At(i).Valore(1).isEmpty());
        // Behind the empty entry, if there is one, each column entry has a key, and position 4
        // repeats the text of position 3.
        QCOMPARE(list.At(i).Valore(4), list.At(i).Valore(3));
    }
}

// Edits a stored VAT composition through the window. Changing the name in the dialog renames it:
// Q1 goes in and only Q2 is left, with the new options. A cancelled run changes nothing.
void TestAccountingDialogs::vatCompositionThroughTheWindow()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // Fetches the store from the accounting again at each call. The checks then read what was
    // really saved and not the state of the object used to prepare the test.
    auto store = [&book] { return book.logic->GetPreferiti(QStringLiteral("RiassuntoIva")); };
    IPreferiti first = store();
    QVERIFY(first.SalvaPreferito(QStringLiteral("Q1"), RiassuntoIva_Parametri()));
    QVERIFY(first.Salva(false));
    ContaBaseWindow window(book.document);
    ModalDialogs modal;
    modal.Run<DlgRiassuntoIva>([](DlgRiassuntoIva *dialog) {
        QCOMPARE(dialog->GetTitle(), QStringLiteral("VAT/Sales tax report"));
        Child<QCheckBox>(dialog, "OnlyCodeCheckBox")->click();
        Child<QComboBox>(dialog, "onlyCodeComboBox")->setCurrentIndex(1);
        Child<QLineEdit>(dialog, "nameLineEdit")->setText(QStringLiteral("Q2"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // The call opens the dialog scripted above and returns true when it was accepted.
    QVERIFY(window.PreferitiVisualizza(QStringLiteral("RiassuntoIva"), QStringLiteral("Q1"), 1));
    QCOMPARE(modal.Remaining(), 0);
    QCOMPARE(store().GetListaPreferiti(), QStringList{QStringLiteral("Q2")});
    RiassuntoIva_Parametri read;
    // Row 1 of the code list is V8, chosen in the dialog together with the switch; both must be
    // found under the new name.
    QVERIFY(store().GetParametriPreferito(QStringLiteral("Q2"), read));
    QVERIFY(read.singoloCodice);
    QCOMPARE(read.csSingoloCodice, QStringLiteral("V8"));
    // Cancelled: nothing stored.
    modal.Press<DlgRiassuntoIva>(QDialogButtonBox::Cancel);
    // False tells the caller that the user cancelled. Q2 is then read once more and compared as a
    // whole record with the earlier state.
    QVERIFY(!window.PreferitiVisualizza(QStringLiteral("RiassuntoIva"), QStringLiteral("Q2"), 1));
    RiassuntoIva_Parametri after;
    QVERIFY(store().GetParametriPreferito(QStringLiteral("Q2"), after));
    QCOMPARE(after, read);
}

// ---- Carry forward ---------------------------------------------------------------------

namespace {

// The counterpart of Shown for amounts: a stored number such as "1500.00", with a point and no
// grouping, becomes the text shown under the current settings.
QString DisplayNumber(const char *stored)
{
    CStringW text(QString::fromLatin1(stored));
    text.ConvSNumToNum();
    return text;
}

} // namespace

// Checks the defaults of a fresh record and the rule for allocating the result. Allocation is
// possible only while the balance sheet is carried forward and the profit and loss statement is
// not, since carrying the latter leaves no result to distribute.
void TestAccountingDialogs::carryForwardNewParameters()
{
    cardtest::Accounting book; // multi-currency: 1010 keeps EUR
    QVERIFY(book.Fill());
    // The second argument is the result to allocate. With new parameters the whole of it is
    // proposed for the first account, so the total and the first amount both show 1500.00.
    DlgDoppiaRiportaSaldi dialog(CD_RiportaSaldi_Parametri(), QStringLiteral("1500.00"),
                                 book.logic);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Carry forward new balances"));
    QVERIFY(Child<QCheckBox>(&dialog, "carryBalanceSheetCheckBox")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "carryProfitLossStatementCheckBox")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "carryOffBalanceSheetCheckBox")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "carryCostCenters1CheckBox")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "carryCostCenters3CheckBox")->isChecked());
    auto *group = Child<QGroupBox>(&dialog, "allocateGroupBox");
    QVERIFY(group->isEnabled());
    QCOMPARE(Child<QLineEdit>(&dialog, "totalAmountToAllocateLineEdit")->text(),
             DisplayNumber("1500.00"));
    QCOMPARE(Child<QLineEdit>(&dialog, "amountToAllocate1LineEdit")->text(),
             DisplayNumber("1500.00"));
    // Balance-sheet accounts in the basic currency only, after the empty entry.
    auto *account1 = Child<QComboBox>(&dialog, "accountToAllocate1Combobox");
    QStringList offered;
    for (int i = 0; i < account1->count(); ++i)
        offered << account1->itemText(i);
    QCOMPARE(offered, (QStringList{QString(), "1000 Cash", "1100 Receivables",
                                   "1170 VAT recoverable", "2000 Payables"}));
    QCOMPARE(account1->currentIndex(), 0);

    auto *profitAndLoss = Child<QCheckBox>(&dialog, "carryProfitLossStatementCheckBox");
    profitAndLoss->click();
    QVERIFY(!group->isEnabled());
    // The amount field is a child of the group box and is disabled along with it.
    QVERIFY(!Child<QLineEdit>(&dialog, "amountToAllocate2LineEdit")->isEnabled());
    profitAndLoss->click();
    QVERIFY(group->isEnabled());
    QVERIFY(account1->isEnabled());
    Child<QCheckBox>(&dialog, "carryBalanceSheetCheckBox")->click();
    QVERIFY(!group->isEnabled());
    // Entry 4 is "2000 Payables". It is set from code while the group is disabled, to see what OK
    // does with values the user can no longer edit.
    account1->setCurrentIndex(4);
    dialog.accept();
    const CD_RiportaSaldi_Parametri &read = dialog.GetParametri();
    // The disabled group switches allocation off, but the account and the amount are still
    // written. The switch therefore has to be consulted before these values are used.
    QVERIFY(!read.allocate);
    QVERIFY(!read.carryBalanceSheet);
    QCOMPARE(read.accountToAllocate1, QStringLiteral("2000"));
    QCOMPARE(read.amountToAllocate1, QStringLiteral("1500.00"));
}

// The stored record allocates 1000.00 of an earlier 1500.00, and the new result is 1800.00. The
// amount differs from the earlier total, so the user had changed it, and the new result must not
// overwrite it.
void TestAccountingDialogs::carryForwardKeepsAChangedAmount()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    CD_RiportaSaldi_Parametri params;
    params.accountToAllocate1 = QStringLiteral("2000");
    params.amountToAllocate1 = QStringLiteral("1000.00");
    params.totalAmountToAllocate = QStringLiteral("1500.00");
    DlgDoppiaRiportaSaldi dialog(params, QStringLiteral("1800.00"), book.logic);
    QCOMPARE(Child<QLineEdit>(&dialog, "amountToAllocate1LineEdit")->text(),
             DisplayNumber("1000.00"));
    dialog.accept();
    QCOMPARE(dialog.GetParametri().amountToAllocate1, QStringLiteral("1000.00"));
    QCOMPARE(dialog.GetParametri().accountToAllocate1, QStringLiteral("2000"));
    // Cancel: the caller's record is untouched, whatever was typed.
    DlgDoppiaRiportaSaldi second(params, QStringLiteral("1800.00"), book.logic);
    Child<QLineEdit>(&second, "amountToAllocate1LineEdit")->setText(QStringLiteral("5"));
    // The dialog works on its own copy of the parameters; the typed 5 goes away with it.
    second.reject();
    QCOMPARE(params.amountToAllocate1, QStringLiteral("1000.00"));
}

void TestAccountingDialogs::carryForwardAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Amounts are brought to the two decimals of the file, so 1234.5 is stored as 1234.50.
    QTest::newRow("one decimal") << "1234.5"
                                 << "1234.50";
    // Half up, the file's rule: 10.00|5 -> 10.01.
    QTest::newRow("rounded to two") << "10.005"
                                    << "10.01";
    // A zero is stored as empty text, the same as no amount at all.
    QTest::newRow("zero") << "0"
                          << "";
    // Negative amounts are accepted, as a loss has to be allocated too.
    QTest::newRow("negative") << "-80"
                              << "-80.00";
    // Not wholly a number: nothing is allocated, rather than a part of it.
    QTest::newRow("abc") << "abc"
                         << "";
    QTest::newRow("1e400") << "1e400"
                           << "";
    QTest::newRow("--5") << "--5"
                         << "";
}

// Types an amount, leaves the field and checks both the text shown and the value stored. The other
// amounts must not be recalculated to match.
void TestAccountingDialogs::carryForwardAmounts()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // Amounts in foreign currency round half even there; the file's own rule decides here.
    book.document->SetArrotondamento(CArrotonda::ARROT_HALF_UP);
    DlgDoppiaRiportaSaldi dialog(CD_RiportaSaldi_Parametri(), QStringLiteral("1500.00"),
                                 book.logic);
    auto *amount = Child<QLineEdit>(&dialog, "amountToAllocate2LineEdit");
    amount->setText(typed);
    // The field is tidied when it is left, and setText() alone does not count as leaving it, hence
    // the signal.
    emit amount->editingFinished();
    // The expected text is derived from the stored value, so the field must show the rounded
    // amount and not what was typed: for 10.005 the display form of 10.01.
    CStringW shown(stored);
    shown.ConvSNumToNum();
    QCOMPARE(amount->text(), QString(shown));
    dialog.accept();
    QCOMPARE(dialog.GetParametri().amountToAllocate2, stored);
    // The first amount still holds the whole result although another amount was entered.
    QCOMPARE(dialog.GetParametri().amountToAllocate1, QStringLiteral("1500.00"));
}

void TestAccountingDialogs::carryForwardAmountsRoundLikeTheFile_data()
{
    // The allocated result is an amount of the basic currency: the decimals kept for amounts
    // in foreign currency must not decide it.
    QTest::addColumn<int>("currencyDecimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("currency with four") << 4 << "1234.5678"
                                        << "1234.57";
    QTest::newRow("currency with none") << 0 << "1234.5"
                                        << "1234.50";
}

void TestAccountingDialogs::carryForwardAmountsRoundLikeTheFile()
{
    QFETCH(int, currencyDecimals);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // The expected values assume two decimals for the basic currency, so this is checked before
    // anything else.
    QCOMPARE(book.document->GetDatiBase().decimaliImporto, 2);
    // Has to be set before the dialog is built, so that a dialog reading these decimals at any
    // time would find the misleading ones.
    book.logic->DatiBaseConta().DecimaliImportiDivisa =
        CArrotonda(currencyDecimals, CArrotonda::ARROT_HALF_EVEN);
    DlgDoppiaRiportaSaldi dialog(CD_RiportaSaldi_Parametri(), QStringLiteral("1500.00"),
                                 book.logic);
    auto *amount = Child<QLineEdit>(&dialog, "amountToAllocate1LineEdit");
    amount->setText(typed);
    emit amount->editingFinished();
    CStringW shown(stored);
    shown.ConvSNumToNum();
    QCOMPARE(amount->text(), QString(shown));
    dialog.accept();
    QCOMPARE(dialog.GetParametri().amountToAllocate1, stored);
}

// An amount typed with the Swiss grouping mark is understood, and the stored form has neither the
// mark nor any other regional trait: 1'234.50 becomes 1234.50.
void TestAccountingDialogs::carryForwardSwissGrouping()
{
    GetAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    // Puts the C locale back, also after an early return from a failed check, because the shared
    // number settings would otherwise affect the tests that follow.
    const auto restore = qScopeGuard([] { GetAppLocaleInfo()->Leggi(QLocale::c()); });
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    DlgDoppiaRiportaSaldi dialog(CD_RiportaSaldi_Parametri(), QStringLiteral("1500.00"),
                                 book.logic);
    auto *amount = Child<QLineEdit>(&dialog, "amountToAllocate3LineEdit");
    amount->setText(QStringLiteral("1'234.50"));
    emit amount->editingFinished();
    dialog.accept();
    QCOMPARE(dialog.GetParametri().amountToAllocate3, QStringLiteral("1234.50"));
}

// Stored accounts that cannot be offered leave their list without a selection, and OK then clears
// them. This covers an id missing from the chart as well as an account kept in another currency.
void TestAccountingDialogs::carryForwardVanishedAccount()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    CD_RiportaSaldi_Parametri params;
    params.accountToAllocate1 = QStringLiteral("2800"); // not in the chart
    params.accountToAllocate2 = QStringLiteral("1010"); // in EUR: not offered
    DlgDoppiaRiportaSaldi dialog(params, QStringLiteral("300.00"), book.logic);
    // -1 means that the stored id was not found. The third list stands at 0 instead, because its
    // stored account is empty and matches the empty entry.
    QCOMPARE(Child<QComboBox>(&dialog, "accountToAllocate1Combobox")->currentIndex(), -1);
    QCOMPARE(Child<QComboBox>(&dialog, "accountToAllocate2Combobox")->currentIndex(), -1);
    QCOMPARE(Child<QComboBox>(&dialog, "accountToAllocate3Combobox")->currentIndex(), 0);
    dialog.accept();
    QCOMPARE(dialog.GetParametri().accountToAllocate1, QString());
    QCOMPARE(dialog.GetParametri().accountToAllocate2, QString());
}

// ---- Cash-book take-over ---------------------------------------------------------------

namespace {

// The lists of accounts and document numbers the caller hands to the dialog. The dialog gets
// pointers to them, so the tests declare this object first and it is destroyed last. The key
// "bank" is in lower case on purpose, to compare it with the id that is stored.
struct TakeOverModels
{
    TakeOverModels()
    {
        accounts.kivAddPair(QString(), QString());
        accounts.kivAddPair(QStringLiteral("1000"), QStringLiteral("1000 Cash"));
        accounts.kivAddPair(QStringLiteral("bank"), QStringLiteral("bank Bank"));
        numbers.kivAddKey(QString());
        numbers.kivAddKey(QStringLiteral("14"));
    }
    KivPairModel accounts;
    KivPairModel numbers;
};

// Parameters as they are before a first import: the first and last date found in the cash book are
// known, and the rest keeps its defaults.
CD_RiprendiCassa_Parametri CashBookYear()
{
    CD_RiprendiCassa_Parametri params;
    params.fileDateMin = QStringLiteral("20130103");
    params.fileDateMax = QStringLiteral("20131228");
    return params;
}

} // namespace

// Opens with the defaults of a first import, changes two fields, accepts, and opens again with the
// result. The dates proposed are those of the cash book as long as the record has none of its own.
void TestAccountingDialogs::takeOverFirstImport()
{
    TakeOverModels models;
    CD_RiprendiCassa_Parametri params = CashBookYear();
    DlgDoppiaRiprendiCassa dialog(&params, &models.accounts, &models.numbers);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import cash/bank transactions"));
    QCOMPARE(Child<QLineEdit>(&dialog, "startDateEdit")->text(), Shown(QStringLiteral("20130103")));
    QCOMPARE(Child<QLineEdit>(&dialog, "endDateEdit")->text(), Shown(QStringLiteral("20131228")));
    QVERIFY(Child<QRadioButton>(&dialog, "groupByMonthRadioButton")->isChecked());
    auto *one = Child<QCheckBox>(&dialog, "oneTransactionPerAccountCheckBox");
    QVERIFY(one->isChecked() && one->isEnabled());
    QCOMPARE(Child<QComboBox>(&dialog, "destAccountComboBox")->currentIndex(), 0);
    QCOMPARE(Child<QComboBox>(&dialog, "startDocComboBox")->currentIndex(), 0);
    // Emptied start date: stored empty, and the next opening shows the default again.
    Child<QLineEdit>(&dialog, "startDateEdit")->clear();
    // Row 2 is "bank"; its id is stored in upper case as BANK.
    Child<QComboBox>(&dialog, "destAccountComboBox")->setCurrentIndex(2);
    Child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(params.startDate, QString());
    QCOMPARE(params.endDate, QStringLiteral("20131228"));
    QCOMPARE(params.destAccount, QStringLiteral("BANK"));
    DlgDoppiaRiprendiCassa again(&params, &models.accounts, &models.numbers);
    QCOMPARE(Child<QLineEdit>(&again, "startDateEdit")->text(), Shown(QStringLiteral("20130103")));
    // The stored id is upper case, the model's key is not: the empty entry.
    QCOMPARE(Child<QComboBox>(&again, "destAccountComboBox")->currentIndex(), 0);
}

// The number of months per group and the button that stands for it. Without grouping the check box
// for one transaction per account has no meaning and is disabled.
void TestAccountingDialogs::takeOverGrouping_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("boxEnabled");
    QTest::newRow("monthly") << 1 << "groupByMonthRadioButton" << true;
    QTest::newRow("quarterly") << 3 << "groupByQuarterRadioButton" << true;
    QTest::newRow("semester") << 6 << "groupBySemesterRadioButton" << true;
    QTest::newRow("yearly") << 12 << "groupByYearRadioButton" << true;
    QTest::newRow("none") << 0 << "groupNoneButton" << false;
    // 7 has no button of its own and is shown as no grouping, yet the test expects OK to leave the
    // 7 in the record.
    QTest::newRow("unknown 7") << 7 << "groupNoneButton" << false;
}

// First checks that opening and accepting change nothing, then that clicking a button writes its
// number of months.
void TestAccountingDialogs::takeOverGrouping()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(bool, boxEnabled);
    TakeOverModels models;
    CD_RiprendiCassa_Parametri params = CashBookYear();
    params.groupMonths = stored;
    params.oneTransactionPerAccount = false;
    DlgDoppiaRiprendiCassa dialog(&params, &models.accounts, &models.numbers);
    QVERIFY(dialog.findChild<QRadioButton *>(checked)->isChecked());
    auto *one = Child<QCheckBox>(&dialog, "oneTransactionPerAccountCheckBox");
    QCOMPARE(one->isEnabled(), boxEnabled);
    QVERIFY(!one->isChecked());
    dialog.accept();
    // This matters for the unknown 7: showing "none" must not turn the stored value into 0 unless
    // the user clicks.
    QCOMPARE(params.groupMonths, stored);
    // A click writes at once and keeps the box's check.
    Child<QRadioButton>(&dialog, "groupNoneButton")->click();
    QCOMPARE(params.groupMonths, 0);
    QVERIFY(!one->isEnabled());
    Child<QRadioButton>(&dialog, "groupByYearRadioButton")->click();
    QCOMPARE(params.groupMonths, 12);
    QVERIFY(one->isEnabled());
    QVERIFY(!one->isChecked());
}

// The account stored before is selected again, while the document number is an editable field in
// which a number outside the list may be typed.
void TestAccountingDialogs::takeOverTypedValues()
{
    TakeOverModels models;
    CD_RiprendiCassa_Parametri params = CashBookYear();
    params.destAccount = QStringLiteral("1000");
    params.startDoc = QStringLiteral("14");
    DlgDoppiaRiprendiCassa dialog(&params, &models.accounts, &models.numbers);
    QCOMPARE(Child<QComboBox>(&dialog, "destAccountComboBox")->currentIndex(), 1);
    auto *number = Child<QComboBox>(&dialog, "startDocComboBox");
    QCOMPARE(number->currentIndex(), 0); // always the first row
    // 17 is not in the list and has blanks around it. The typed text is taken over trimmed, so
    // "17" is stored and replaces the earlier 14.
    number->setEditText(QStringLiteral(" 17 "));
    dialog.accept();
    QCOMPARE(params.startDoc, QStringLiteral("17"));
    QCOMPARE(params.destAccount, QStringLiteral("1000"));
}

// ---- Transactions import options --------------------------------------------------------

void TestAccountingDialogs::importOptionsAccountingFile()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ImportaMov_Parametri params;
    params.nomeFile = QStringLiteral("/data/old.ac2");
    params.numRows = 12;
    // With both switches off, the groups for completing the transactions stay hidden and only the
    // completion of rows is offered.
    DlgImportaMov dialog(book.logic, params, false, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import to accounting"));
    QCOMPARE(Child<QLabel>(&dialog, "fileNameLabel")->text(), QStringLiteral("/data/old.ac2"));
    QCOMPARE(Child<QLabel>(&dialog, "numRowLabel_2")->text(), QStringLiteral("12"));
    QVERIFY(Child<QGroupBox>(&dialog, "completeTransactionsGroupBox")->isHidden());
    QVERIFY(Child<QGroupBox>(&dialog, "groupByInvoiceGroupBox")->isHidden());
    QVERIFY(Child<QCheckBox>(&dialog, "excludeCopiesCheckBox")->isHidden());
    QVERIFY(Child<QCheckBox>(&dialog, "autocompleteContraAccountCheckBox")->isHidden());
    QVERIFY(!Child<QCheckBox>(&dialog, "autocompleteRowsCheckBox")->isHidden());
    QCOMPARE(
        Child<QCheckBox>(&dialog, "excludeCopiesCheckBox")->text(),
        QString::fromUtf8("&Don\u2019t import transactions with already existing date and amount"));

    // Completion not offered: no account and no number the user could not see reach the
    // rows, also where the file's stored options still hold them.
    params.destAccount = QStringLiteral("1000");
    params.startDoc = QStringLiteral("7");
    DlgImportaMov stored(book.logic, params, false, false);
    // The buttons are reached through the type of the box here, without its object name; pressing
    // OK triggers the same checks as in real use.
    stored.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(stored.result(), int(QDialog::Accepted));
    QCOMPARE(stored.GetParametri().destAccount, QString());
    QCOMPARE(stored.GetParametri().startDoc, QString());
}

// All options are offered here. The test covers the proposed document number, accounts with
// lower-case ids, and a rounding account that no longer exists.
void TestAccountingDialogs::importOptionsCompletion()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ListaRighe none = book.logic->GetTabMovimenti()->GetRighe();
    // Without transactions no document number is in use, so the dialog proposes 1. With the rows
    // of the fixture the proposal would depend on their numbers.
    none.RemoveAll();
    book.logic->GetTabMovimenti()->SetRighe(none);
    ImportaMov_Parametri params;
    params.destAccount = QStringLiteral("p1");
    params.roundAccount = QStringLiteral("9999"); // gone
    params.groupByInvoice = false;
    params.autocompleteContraAccount = true;
    // A lower-case id the chart holds.
    ListaRighe rows = book.logic->GetTabConti()->GetRighe();
    rows.AppendRiga(cardtest::Row({{Accounts::Account, "p1"}, {Accounts::Description, "Petty"}}),
                    true);
    book.logic->GetTabConti()->SetRighe(rows);
    DlgImportaMov dialog(book.logic, params, true, true);
    auto *dest = Child<QComboBox>(&dialog, "destAccountComboBox");
    QCOMPARE(dest->currentText(), QStringLiteral("p1 Petty"));
    // Cost centres are no destination.
    QCOMPARE(dest->findText(QStringLiteral(".P1"), Qt::MatchStartsWith), -1);
    auto *number = Child<QComboBox>(&dialog, "startDocComboBox");
    QCOMPARE(number->count(), 2);
    QCOMPARE(number->itemText(0), QStringLiteral("1"));
    QCOMPARE(number->itemText(1), QString());
    QCOMPARE(number->currentText(), QStringLiteral("1"));
    auto *round = Child<QComboBox>(&dialog, "roundAccountCombobox");
    // 9999 is not in the chart, so nothing is selected and OK stores an empty account. The list
    // and its label are disabled because grouping by invoice is off.
    QCOMPARE(round->currentIndex(), -1);
    QVERIFY(!round->isEnabled());
    QVERIFY(!Child<QLabel>(&dialog, "roundAccountLabel")->isEnabled());
    Child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    const ImportaMov_Parametri &read = dialog.GetParametri();
    // The account is found under its lower-case id but stored in upper case: p1 becomes P1.
    QCOMPARE(read.destAccount, QStringLiteral("P1"));
    QCOMPARE(read.roundAccount, QString());
    QCOMPARE(read.startDoc, QStringLiteral("1"));
    QVERIFY(!read.groupByInvoice);
    QVERIFY(!read.autocompleteContraAccount);

    // An existing account with the group unchecked is still written.
    params.roundAccount = QStringLiteral("2000");
    DlgImportaMov second(book.logic, params, true, true);
    QVERIFY(!Child<QComboBox>(&second, "roundAccountCombobox")->isEnabled());
    second.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // Being disabled does not clear the list. The chosen account survives while the grouping is
    // off and is there when it is switched on again.
    QCOMPARE(second.GetParametri().roundAccount, QStringLiteral("2000"));
}

// Values that strain the display: a name far too long for the label, a name with a line break, and
// a negative row count.
void TestAccountingDialogs::importOptionsBadNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::newRow("10000 characters") << QString(10000, QLatin1Char('x')) << 3;
    QTest::newRow("line feed") << QStringLiteral("/in/a\nb.txt") << 3;
    QTest::newRow("row count -1") << QStringLiteral("a.txt") << -1;
}

// The label may shorten a file name, but the record must keep it in full, since it is the name and
// not its display that is used later. The accounting is null here, which the dialog has to accept
// even with its options for completion.
void TestAccountingDialogs::importOptionsBadNames()
{
    QFETCH(QString, name);
    QFETCH(int, rows);
    ImportaMov_Parametri params;
    params.nomeFile = name;
    params.numRows = rows;
    params.startDate = QStringLiteral("20240101");
    params.endDate = QStringLiteral("20241231");
    DlgImportaMov dialog(nullptr, params, true, false);
    // Bounds the label at 60 characters, so that a name of 10000 cannot stretch the dialog.
    QVERIFY(Child<QLabel>(&dialog, "fileNameLabel")->text().size() <= 60);
    QCOMPARE(Child<QLabel>(&dialog, "numRowLabel_2")->text(), QString::number(rows));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // Nothing the user did not touch changes.
    const ImportaMov_Parametri &read = dialog.GetParametri();
    QCOMPARE(read.nomeFile, name);
    QCOMPARE(read.numRows, rows);
    QCOMPARE(read.startDate, params.startDate);
    QCOMPARE(read.endDate, params.endDate);
}

// ---- Single-entry journal --------------------------------------------------------------

void TestAccountingDialogs::singleEntryJournalNew()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SingleEntryJournal_Param params;
    params.periodo.ncdCampoPerSort = Transactions::Date;
    DlgSingleEntryJournal dialog(book.logic, &params);
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Single entry journal"));
    QVERIFY(!Child<QCheckBox>(&dialog, "includiAperturaCheckBox")->isChecked());
    auto *sort = Child<QListView>(&dialog, "fieldsList");
    auto *model = static_cast<KivPairModel *>(sort->model());
    QCOMPARE(model->kivGetKey(sort->currentIndex().row()), QStringLiteral("1010"));
    Child<QCheckBox>(&dialog, "includiAperturaCheckBox")->setChecked(true);
    dialog.accept();
    QVERIFY(params.includiApertura);
    QCOMPARE(params.periodo.ncdCampoPerSort, int(Transactions::Date));
}

// Edits a stored composition through its editor. An accepted run saves under the given name; a
// cancelled one saves nothing of the options, although the page last shown is remembered.
void TestAccountingDialogs::singleEntryJournalNoneAndCancel()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("SingleEntryJournal"));
    SingleEntryJournal_Param stored;
    stored.periodo.ncdCampoPerSort = Transactions::Date;
    QVERIFY(store.SalvaPreferito(QStringLiteral("Year"), stored));
    SingleEntryJournalEditor editor(book.logic);
    ModalDialogs modal;
    // "None" stores 0, and reopens on "None".
    modal.Run<DlgSingleEntryJournal>([](DlgSingleEntryJournal *dialog) {
        auto *sort = Child<QListView>(dialog, "fieldsList");
        sort->setCurrentIndex(sort->model()->index(0, 1));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = QStringLiteral("Year");
    // Opens the dialog scripted above, writes the result into the store and returns true. After a
    // Cancel it returns false and the stored record stays as it was.
    QVERIFY(editor.ModificaPreferito(&store, name, nullptr));
    SingleEntryJournal_Param read;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Year"), read));
    QCOMPARE(read.periodo.ncdCampoPerSort, 0);
    modal.Run<DlgSingleEntryJournal>([](DlgSingleEntryJournal *dialog) {
        auto *sort = Child<QListView>(dialog, "fieldsList");
        // The stored 0 finds the "None" entry again, so the choice survives a full round of saving
        // and loading.
        QCOMPARE(sort->currentIndex().row(), 0);
        Child<QCheckBox>(dialog, "includiAperturaCheckBox")->setChecked(true);
        // Another page shown last, then Cancel: only the page is remembered.
        auto *tabs = dialog->findChild<QTabWidget *>();
        tabs->setCurrentIndex(1);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!editor.ModificaPreferito(&store, name, nullptr));
    SingleEntryJournal_Param after;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Year"), after));
    // The check box was set before Cancel, so equal records prove that the change was thrown away.
    QCOMPARE(after, read);
    QCOMPARE(store.GetLastPageIndex(), 1);
}

// A stored composition whose sort column reads "abc": read as 0, so the dialogs open on "None"
// and an untouched OK stores 0 again.
void TestAccountingDialogs::storedSortColumnNotANumber()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    SingleEntryJournal_Param written;
    written.periodo.ncdCampoPerSort = Transactions::Date;
    // Writes a valid composition first and then spoils one value. The rest of the XML stays
    // exactly as the program writes it, and the result depends on the sort column alone.
    QDomElement element = written.ScriviInXml();
    QDomElement sort =
        element.elementsByTagName(QStringLiteral("ncdCampoPerSort")).item(0).toElement();
    QVERIFY(!sort.isNull());
    QCOMPARE(sort.text(), QStringLiteral("1010"));
    // QDom nodes are handles to shared data: changing the text node through "sort" changes
    // "element" too, which is then read back.
    sort.firstChild().setNodeValue(QStringLiteral("abc"));
    SingleEntryJournal_Param params;
    // Preset to a real column, so the 0 found after reading proves that the bad text was evaluated
    // and the old value replaced.
    params.periodo.ncdCampoPerSort = Transactions::Date;
    params.LeggiDaXml(element);
    QCOMPARE(params.periodo.ncdCampoPerSort, 0);
    {
        DlgSingleEntryJournal dialog(book.logic, &params);
        auto *list = Child<QListView>(&dialog, "fieldsList");
        QCOMPARE(list->currentIndex().row(), 0);
        dialog.accept();
        QCOMPARE(params.periodo.ncdCampoPerSort, 0);
    }
    // A key that is no number, from a page or a stored text, is no sort column.
    QCOMPARE(kiv::SortColumnOfKey(QStringLiteral("abc")), 0);
    // Negative numbers are refused like words, while blanks around a valid number are ignored: "
    // 1010 " gives 1010.
    QCOMPARE(kiv::SortColumnOfKey(QStringLiteral("-5")), 0);
    QCOMPARE(kiv::SortColumnOfKey(QStringLiteral(" 1010 ")), 1010);
}

// Provides main() with the application object that widgets need and runs the test class. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestAccountingDialogs)
#include "tst_accountingdialogs.moc"
