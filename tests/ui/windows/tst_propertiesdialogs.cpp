// The properties dialogs: the file properties of any document (headers, language, password,
// free texts) and the file and accounting properties of an accounting with its pages, as the
// windows run and apply them. Real widgets; modal windows are answered by the test.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabasewindow.h"
#include "contadatibase.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "dlgcontbaseimpostazionibase.h"
#include "dlgkivcartellaimpostazionibase.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivpairmodel.h"
#include "kivrubrica.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "listarighe.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "storicocambi.h"
#include "tabcontbasebase.h"
#include "tabcontbasemulti.h"
#include "tabkivcartella.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace propertiestest {

namespace SC = kiv::col::ExchangeRates;

// Each constant names a file type that a test hands to Book. Which property pages belong to a type
// is spelled out row by row in pagesByKind_data, so a kind added here for the dialogs needs a row
// there too.
const IdApplicazione DoubleEntry(100, 100, 100);
const IdApplicazione DoubleEntryVat(100, 110, 100);
const IdApplicazione DoubleEntryMulti(100, 130, 100);
const IdApplicazione CashBook(130, 100, 100);
const IdApplicazione CashBookVat(130, 110, 100);
const IdApplicazione CashBookCurrency2(130, 140, 100);
const IdApplicazione CashBookVatCurrency2(130, 150, 100);
const IdApplicazione IncomeExpense(110, 100, 100);
const IdApplicazione AddressList(400, 120, 100);
// The creation option "with currency 2". A cash book's second currency comes with its file
// type; the option gives one only to a double entry's VAT report.
constexpr int OptionCurrency2 = 4;

// Searches the whole widget tree below parent, so a field is found from the dialog although it
// sits on one of the pages. Name and widget type must both match; otherwise the result is null,
// and the callers, apart from PageTitles, use the pointer directly. A renamed widget therefore has
// to be renamed here as well.
template <typename T> T *Child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Typing into a field: the text changes and the field says the user edited it.
void Type(QLineEdit *edit, const QString &text)
{
    // QLineEdit::setText emits textChanged but not textEdited, which Qt reserves for real typing.
    // Without the second statement a page that listens to textEdited would take the new text for
    // one filled in by the program. Tests that call setText directly leave that signal out on
    // purpose.
    edit->setText(text);
    emit edit->textEdited(text);
}

// A new document of the manager, given back when the test ends.
struct Book
{
    // Creates the document through the manager and looks up its accounting logic. The two pointers
    // can be null independently: document when creation fails, logic also when the document's
    // action is no ContBase. Tests of accountings therefore check logic first, while the address
    // book test checks document.
    explicit Book(const IdApplicazione &kind, bool currency2 = false)
    {
        ParametriNuovoFile params(kind);
        params.decimaliImporti = 2;
        if (currency2)
            params.SetOpzione(OptionCurrency2, 1);
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
        if (document) {
            // Creation must not count as a change. With the undo history empty and the modified
            // flag off, a later undo count of 1 or a set flag can come only from what the test did
            // afterwards.
            document->GetStoriaUndo().Clear();
            document->SetModified(false);
        }
    }
    ~Book()
    {
        // The manager gets the document back here, so whatever works on it has to be gone already.
        // The tests declare their windows and dialogs after the Book, and locals are destroyed in
        // reverse order, which gives the right sequence.
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Two copies would hold the same document, and both destructors would release it.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // The accounting data changed as the file would hold them.
    void Set(const std::function<void(ContaDatiBase &)> &change)
    {
        // Works directly on the data of the logic, not on a copy, and needs a non-null logic.
        // Several calls in one test add up: lockedTransactionsKeepTheCurrency first sets a lock
        // and later clears just that one value, keeping the currency set before.
        change(logic->DatiBaseConta());
        Store();
    }
    // The data as the document keeps them: a double entry's cached second-currency data
    // refreshed (the properties command does that first), written to the system keys.
    void Store()
    {
        // The cast gives null for the other kinds, which skip the refresh. For a double entry it
        // has to come before the write; otherwise the system keys would hold the old
        // second-currency data, and the refresh done by the properties command would look like a
        // change made by the dialog.
        if (auto *doubleEntry = qobject_cast<ContDoppia *>(logic))
            doubleEntry->UpdateCurrency2Info();
        document->ScriviDatiBase();
        // Preparing the data is no user change, so the flag goes down again and IsModified later
        // speaks for the dialog alone.
        document->SetModified(false);
    }
    void SetBase(const std::function<void(DatiBaseCartella &)> &change)
    {
        // The change runs on a copy that goes back through SetDatiBase before the keys are
        // written. The second-currency refresh of Store is not part of this, so tests that compare
        // system keys after SetBase call Store once more before they take their snapshot.
        DatiBaseCartella base = document->GetDatiBase();
        change(base);
        document->SetDatiBase(base, nullptr);
        document->ScriviDatiBase();
        document->SetModified(false);
    }

    // Belongs to the manager, not to this struct; the destructor gives it back. Stays null when
    // the manager could not create the document.
    KivCartella *document = nullptr;
    // Part of the document and valid no longer than it. Null also for documents that are no
    // accountings.
    ContBase *logic = nullptr;
};

TipoRiga RateRow(const char *currency, const char *description, const char *reference = "",
                 const char *decimals = "")
{
    // The cells are filled as text, the decimals too. An empty text and "0" are therefore
    // different things: the yen row of foreignCurrencyDecimals carries "0" and must lead to 0
    // decimals, not to a default.
    TipoRiga row;
    row.SetCampo(SC::Currency, QString::fromLatin1(currency));
    row.SetCampo(SC::Description, QString::fromLatin1(description));
    row.SetCampo(SC::CurrencyReference, QString::fromLatin1(reference));
    row.SetCampo(SC::DecimalPoints, QString::fromLatin1(decimals));
    return row;
}

// The program's folder of examples, where the currency list "exchange.ac2" lives.
class ProgramFolder
{
public:
    // The states in which the dialogs may meet the currency list: no file, a file that cannot be
    // read as a document, a real exchange document with an empty table, and one with three
    // currencies. The first three must lead to the same lists, which listsWithoutReferenceFile
    // checks.
    enum Content
    {
        Nothing,
        NotADocument,
        WithoutCurrencies,
        Currencies
    };

    // Redirects the manager to a temporary folder and then fills that folder as asked. The members
    // are initialised before this body runs, so the folder exists when the provider is installed.
    explicit ProgramFolder(Content content)
    {
        // The provider keeps a pointer to this object and asks for the path at the time of the
        // call. The object must therefore stay where it is and live as long as a dialog may look
        // for the list; tests declare it ahead of their Book. The provider that was active before
        // comes back as the result and is kept for the destructor.
        m_previous = ToolMgr::GetCartMgr()->SetExamplesDirectoryProvider(
            [this] { return QString(m_dir.path() + QLatin1Char('/')); });
        const QString path =
            TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("exchange.ac2")));
        if (content == NotADocument) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("this is no document\n");
            // Leaves m_written at false, as does the case of no file below. Written() thus reports
            // that a real document was saved, not that the setup worked, and tests using these two
            // contents must not check it.
            return;
        }
        if (content == Nothing)
            return;
        // A temporary document, released when the constructor ends. What remains for the dialogs
        // is the saved file, not an open document.
        Book list(IdApplicazione(100, 200, 100));
        if (!list.document)
            return;
        ListaRighe rows;
        // For WithoutCurrencies the list of rows stays empty but is still set and saved below,
        // which gives a readable document with nothing in its exchange table.
        if (content == Currencies) {
            rows.AppendRiga(RateRow("EUR", "Euro", "CHF", "2"), true);
            rows.AppendRiga(RateRow("USD", "US Dollar", "CHF", "2"), true);
            rows.AppendRiga(RateRow("CHF", "Swiss franc", "", "2"), true);
        }
        list.document->GetTabDati(kiv::tab::ExchangeRates)->SetRighe(rows);
        m_written = FileCartella::SaveAs(*list.document, path, false, false);
    }
    // The body of a destructor runs before the members are destroyed, so the manager has its
    // former provider back before m_dir deletes the folder and before the captured pointer becomes
    // invalid.
    ~ProgramFolder() { ToolMgr::GetCartMgr()->SetExamplesDirectoryProvider(m_previous); }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    [[nodiscard]] bool Written() const { return m_written; }

private:
    // QTemporaryDir removes the folder with its contents on destruction, so one test's currency
    // list cannot reach the next.
    QTemporaryDir m_dir;
    KivCartMgr::DirectoryProvider m_previous;
    bool m_written = false;
};

// The user's locale for numbers and dates while it lives; de_CH before and after.
class UserLocale
{
public:
    // Loads the locale into the object that CreateAppLocaleInfo returns, which both test classes
    // have set to de_CH in initTestCase. The effect is program-wide, so a dialog has to be opened
    // while this object lives to show its numbers in that form.
    explicit UserLocale(const char *name)
    {
        CreateAppLocaleInfo()->Leggi(QLocale(QString::fromLatin1(name)));
    }
    // Returns to the fixed de_CH and not to whatever was loaded before. Nested objects would
    // therefore not give back the outer locale.
    ~UserLocale() { CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH"))); }
};

// Every row of the document's system keys.
ListaRighe SystemKeys(const KivCartella *document)
{
    // A document without a system table counts as one with no keys. Tests take this list before
    // the dialog and compare it with a second one afterwards, which also catches keys that the
    // typed data structures do not show.
    const KDTabDati *table = document->GetSystemTable();
    return table ? table->GetRighe() : ListaRighe();
}

QStringList PageTitles(QWidget *dialog)
{
    QStringList titles;
    // A dialog without the tab widget gives an empty list, because the loop tests the pointer
    // before it asks for the count. The comparison of titles then fails with a readable message
    // instead of a crash.
    auto *tabs = Child<QTabWidget>(dialog, "tabWidget");
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Reads the keys from the model rather than the visible texts, since an entry shown as "1000 Cash"
// stands for the key 1000. A combo box with another kind of model yields an empty list.
QStringList ComboKeys(QComboBox *combo)
{
    QStringList keys;
    auto *model = qobject_cast<KivPairModel *>(combo->model());
    for (int row = 0; model && row < model->rowCount(); ++row)
        keys << model->kivGetKey(row);
    return keys;
}

// Lets a test select by key and stay independent of the sort order. Without a KivPairModel the
// result is -1, and a combo box set to -1 has no current entry.
int RowOfKey(QComboBox *combo, const QString &key)
{
    auto *model = qobject_cast<KivPairModel *>(combo->model());
    return model ? model->kivFindRowFromKey(key) : -1;
}

// The dialog of the accounting's kind over copies, accepted with OK unless the pages refuse.
std::unique_ptr<DlgContBaseImpostazioniBase> OpenDialog(ContBase *logic, DatiBaseCartella &base,
                                                        ContaDatiBase &data)
{
    // Both dialogs are returned as the accounting base dialog, of which the double-entry one is a
    // derived class. They write into base and data when OK is accepted, so those objects must
    // outlive the dialog. The tests pass copies, which keeps the document itself out of play.
    if (logic->IsContDoppia())
        return std::make_unique<DlgDoppiaBaseImpostazioniBase>(base, data, logic);
    return std::make_unique<DlgContBaseImpostazioniBase>(base, data, logic);
}

// Goes through the real OK button, so the checks of the pages run as they do for a user. If a page
// refuses, a modal message box opens inside this call; its answer must have been queued in a
// ModalDialogs object beforehand, or the call has nothing to end the box.
void PressOk(QWidget *dialog)
{
    ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
}

} // namespace propertiestest

using namespace propertiestest;

// ---- File properties ---------------------------------------------------------------------

class TestFileProperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before and cleanupTestCase once after the other slots, which
    // are called in the order of their declaration.
    void initTestCase();
    void cleanupTestCase();

    void pagesInOrder();
    void newPasswordIsKeptHashed();
    // Qt Test pairs the functions by name: the one ending in _data fills a table, and passwordPage
    // then runs once for each of its rows with fresh objects.
    void passwordPage_data();
    void passwordPage();
    void wrongOldPasswordKeepsTheDialogOpen();
    void languages();
    void addressBookAppliesOneUndoStep();
};

// The globals come first, then the locale, then the document kind. The address book created by the
// last test depends on this registration. The locale is fixed so that texts and numbers do not
// follow the machine the tests run on.
void TestFileProperties::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    RegisterKivRubrica();
}

// Takes things down in the reverse order of initTestCase. TestAccountingProperties creates its own
// globals afterwards in the same process, so nothing may be left over here.
void TestFileProperties::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

// Checks the plain file dialog with no document behind it, just a data object. An accounting's
// dialog has the same window title but puts its own pages in place of "File properties"; the other
// three pages follow in the same order there.
void TestFileProperties::pagesInOrder()
{
    DatiBaseCartella data;
    data.intestazione1 = QStringLiteral("Left");
    DlgKivCartellaImpostazioniBase dialog(data, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File and accounting properties"));
    QCOMPARE(PageTitles(&dialog),
             (QStringList{QStringLiteral("File properties"), QStringLiteral("Other"),
                          QStringLiteral("Password"), QStringLiteral("Texts")}));
    QCOMPARE(Child<QLineEdit>(&dialog, "headerLeftLineEdit")->text(), QStringLiteral("Left"));
}

// Follows a first password through the page: typed twice, checked, stored as a hash and then
// hidden again. Passwords are compared without regard to case, so "abc" is opened by "ABC" too,
// while "abd" must fail; that last check shows that matching does not simply accept anything.
void TestFileProperties::newPasswordIsKeptHashed()
{
    DatiBaseCartella data;
    QVERIFY(!data.HasPassword());
    TabKivCartellaPassword page(&data, nullptr);
    // With no password stored there is no old one to confirm, so the field is disabled. At the end
    // of the test, after AggiornaDatiDialog has filled the page from data with a password, the
    // same field must be enabled.
    QVERIFY(!Child<QLineEdit>(&page, "oldPasswordConfirmLineEdit")->isEnabled());
    Type(Child<QLineEdit>(&page, "newPasswordLineEdit"), QStringLiteral("abc"));
    Type(Child<QLineEdit>(&page, "newPasswordConfirmLineEdit"), QStringLiteral("abc"));
    QVERIFY(page.ValuesValid());
    QVERIFY(page.ValuesChanged());
    // For this page a true result means that a password was really stored or removed. passwordPage
    // shows the other side: false after an error and also false when the fields are empty.
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(data.HasPassword());
    QVERIFY(data.MatchesPassword(QStringLiteral("ABC")));
    QVERIFY(data.MatchesPassword(QStringLiteral("abc")));
    QVERIFY(!data.MatchesPassword(QStringLiteral("abd")));
    QVERIFY(data.GetStoredPassword().startsWith(QLatin1String("pbkdf2-sha256$")));

    // Filled again, the page shows nothing of it.
    page.AggiornaDatiDialog();
    for (const char *name :
         {"oldPasswordConfirmLineEdit", "newPasswordLineEdit", "newPasswordConfirmLineEdit"})
        QVERIFY(Child<QLineEdit>(&page, name)->text().isEmpty());
    QVERIFY(Child<QLineEdit>(&page, "oldPasswordConfirmLineEdit")->isEnabled());
}

void TestFileProperties::passwordPage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("confirmation");
    // Empty means the page must accept the input. Otherwise it is both the text of the label and
    // the single entry in ValuesErrors.
    QTest::addColumn<QString>("error");
    // What opens the file afterwards ("" = no password).
    QTest::addColumn<QString>("opensWith");

    QTest::newRow("old in other case, both new empty: removed") << "Secret"
                                                                << "sECRET"
                                                                << ""
                                                                << ""
                                                                << ""
                                                                << "";
    // The old password is right, yet the new one lacks its repetition: "new" against "" is a
    // mismatch. The stored password has to survive the refusal, so the old one still opens the
    // file.
    QTest::newRow("old correct, new typed once") << "Secret"
                                                 << "secret"
                                                 << "new"
                                                 << ""
                                                 << "New passwords are not the same"
                                                 << "SECRET";
    QTest::newRow("without password, only the confirmation") << ""
                                                             << ""
                                                             << ""
                                                             << "abc"
                                                             << "New passwords are not the same"
                                                             << "";
    // The two new fields agree here, so the error can come only from the old password, which is
    // one letter too long.
    QTest::newRow("wrong old password") << "Secret"
                                        << "Secrets"
                                        << "x"
                                        << "x"
                                        << "Invalid password"
                                        << "SECRET";
    // "Neu" and "neu" count as the same password typed twice, because the comparison of the new
    // fields ignores case as well.
    QTest::newRow("old correct, new twice") << "Secret"
                                            << "SECRET"
                                            << "Neu"
                                            << "neu"
                                            << ""
                                            << "NEU";
    // The leading star is a mark for passwordPage, not part of the password. It is cut off, and
    // the rest is put into the data as a stored value without hashing. After the change to "b" the
    // stored value must have the hashed form.
    QTest::newRow("legacy clear password, old correct, new twice") << "*LEGACY"
                                                                   << "legacy"
                                                                   << "b"
                                                                   << "B"
                                                                   << ""
                                                                   << "b";
}

void TestFileProperties::passwordPage()
{
    QFETCH(QString, stored);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, confirmation);
    QFETCH(QString, error);
    QFETCH(QString, opensWith);

    DatiBaseCartella data;
    // SetStoredPassword takes the value as it is, while SetPassword starts from the clear text.
    // The star selects the first way, so "*LEGACY" ends up as the stored text "LEGACY".
    if (stored.startsWith(QLatin1Char('*')))
        data.SetStoredPassword(stored.mid(1)); // as an older version wrote it
    else if (!stored.isEmpty())
        data.SetPassword(stored);
    // Kept so that a refused change can be compared byte for byte with the state before it, not
    // merely tested for still matching.
    const QString storedBefore = data.GetStoredPassword();
    TabKivCartellaPassword page(&data, nullptr);
    auto *label = Child<QLabel>(&page, "errorMessageLabel");
    // The page is not shown in this test, so isVisible would be false whatever the page does.
    // isHidden tells whether the widget itself was hidden.
    QVERIFY(label->isHidden());
    // An empty column means the field is not touched at all; it does not stand for typing an empty
    // text. The old field is disabled in the row without a password, and that row leaves it alone.
    if (!oldText.isEmpty())
        Type(Child<QLineEdit>(&page, "oldPasswordConfirmLineEdit"), oldText);
    if (!newText.isEmpty())
        Type(Child<QLineEdit>(&page, "newPasswordLineEdit"), newText);
    if (!confirmation.isEmpty())
        Type(Child<QLineEdit>(&page, "newPasswordConfirmLineEdit"), confirmation);

    QCOMPARE(page.ValuesValid(), error.isEmpty());
    QCOMPARE(label->isHidden(), error.isEmpty());
    QCOMPARE(label->text(), error);
    if (!error.isEmpty()) {
        QCOMPARE(page.ValuesErrors(), QStringList{error});
        // The palette is read by colour group, because the label must be red while active and grey
        // when disabled. Reading the current group alone would check one of the two.
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(120, 120, 120));
    }
    QCOMPARE(page.LeggiDatiDialog(), error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(data.GetStoredPassword(), storedBefore);
    QCOMPARE(data.HasPassword(), !opensWith.isEmpty());
    // For the rows that end without a password this asks whether an empty text matches, which must
    // be true. For the others it checks the upper-case or given form, and the next line the
    // lower-case one.
    QVERIFY(data.MatchesPassword(opensWith));
    QVERIFY(data.MatchesPassword(opensWith.toLower()));
    // Whatever is stored, it is never the clear text typed.
    if (data.HasPassword() && error.isEmpty())
        QVERIFY(data.GetStoredPassword().startsWith(QLatin1String("pbkdf2-sha256$")));

    // Everything cleared again: valid, unedited, and OK keeps the password.
    for (const char *name :
         {"oldPasswordConfirmLineEdit", "newPasswordLineEdit", "newPasswordConfirmLineEdit"})
        Type(Child<QLineEdit>(&page, name), QString());
    QVERIFY(page.ValuesValid());
    QVERIFY(!page.ValuesChanged());
    QVERIFY(label->isHidden());
    const QString kept = data.GetStoredPassword();
    // False here does not mean an error: the page is valid and simply has nothing to apply. A
    // caller that took false for a refusal would be wrong in this case, and one that stored the
    // empty fields would delete the password.
    QVERIFY(!page.LeggiDatiDialog());
    QCOMPARE(data.GetStoredPassword(), kept);
}

// A refused password must hold back the whole dialog. The header text was typed correctly on
// another page, but it may not reach the data either, since OK applies the pages together or not
// at all.
void TestFileProperties::wrongOldPasswordKeepsTheDialogOpen()
{
    DatiBaseCartella data;
    data.SetPassword(QStringLiteral("right"));
    const DatiBaseCartella before = data;
    DlgKivCartellaImpostazioniBase dialog(data, nullptr);
    dialog.show();
    Type(Child<QLineEdit>(&dialog, "headerLeftLineEdit"), QStringLiteral("changed"));
    Type(Child<QLineEdit>(&dialog, "oldPasswordConfirmLineEdit"), QStringLiteral("wrong"));
    auto *tabs = Child<QTabWidget>(&dialog, "tabWidget");
    // Brings the first page to the front without emitting currentChanged, so nothing connected to
    // that signal reacts. OK is then pressed while the faulty page is in the background and has to
    // bring it forward itself.
    tabs->blockSignals(true);
    tabs->setCurrentIndex(0);
    tabs->blockSignals(false);
    ModalDialogs answers;
    // The answer is queued before OK is pressed, because the message box is modal and PressOk does
    // not return until it is closed. Remaining() at 0 then proves that the box really appeared.
    answers.Press<QMessageBox>(QMessageBox::Ok);
    PressOk(&dialog);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Answered().last().text, QStringLiteral("Invalid password"));
    QVERIFY(dialog.isVisible());
    // Rejected is also the value a QDialog starts with. Together with the dialog still being
    // visible, it says that the dialog was neither accepted nor closed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Password"));
    QVERIFY(data == before);
}

// A document may carry a language for which the program has no module. The page must still offer
// and show it, or an untouched OK would replace it by another one. Finnish serves as that
// language, and the test stops if a module for it turns up.
void TestFileProperties::languages()
{
    DatiBaseCartella data;
    data.SetCreationLocale(QLocale(QStringLiteral("fi_FI")));
    data.SetCurrentLocale(QLocale(QStringLiteral("fi_FI")));
    data.SetDesiredLocale(QLocale(QStringLiteral("fi_FI")));
    QVERIFY2(!LanguageDll::Instance()->FindModule(QLocale(QStringLiteral("fi_FI"))),
             "the test needs a language without module");
    const DatiBaseCartella before = data;
    TabKivCartellaVaria page(&data, nullptr);
    QCOMPARE(Child<QLineEdit>(&page, "creationLanguageLineEdit")->text(),
             QStringLiteral("Finnish (suomi)"));
    QVERIFY(Child<QLineEdit>(&page, "creationLanguageLineEdit")->isReadOnly());
    auto *combo = Child<QComboBox>(&page, "currentLanguageComboBox");
    const QStringList keys = ComboKeys(combo);
    QVERIFY(keys.contains(QStringLiteral("fi_FI")));
    QCOMPARE(combo->currentText(), QStringLiteral("Finnish (suomi)"));
    // Sorted by the text.
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    // Sorts a copy with the expected rule, case ignored, and compares it with the displayed order,
    // so the test does not depend on which language modules are installed.
    QStringList sorted = texts;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(texts, sorted);

    // Untouched, nothing changes.
    QVERIFY(page.LeggiDatiDialog());
    // Unlike the password page, this one answers true although nothing was edited. The proof that
    // nothing changed is therefore the comparison of the data, not the return value.
    QVERIFY(data == before);

    // Another language: only the current one changes.
    const int other = keys.indexOf(QStringLiteral("fi_FI")) == 0 ? 1 : 0;
    // The row chosen is 0, or 1 when Finnish itself is in row 0. A second entry must exist for
    // that, which is checked before the index is used.
    QVERIFY(combo->count() > 1);
    combo->setCurrentIndex(other);
    QVERIFY(page.LeggiDatiDialog());
    // The keys of the list are locale names, so the chosen key can be turned straight into the
    // locale expected in the data.
    QCOMPARE(data.GetCurrentLocale(), QLocale(keys.at(other)));
    QCOMPARE(data.GetCreationLocale(), before.GetCreationLocale());
    QCOMPARE(data.GetDesiredLocale(), before.GetDesiredLocale());
}

// Runs the command of the window twice with the same typing, once cancelled and once accepted. The
// cancelled run must leave no trace, which also makes the undo count of 1 after the second run
// meaningful: one step has to cover the header and the password together.
void TestFileProperties::addressBookAppliesOneUndoStep()
{
    Book book(AddressList);
    QVERIFY(book.document);
    const DatiBaseCartella before = book.document->GetDatiBase();
    KivDataWindow window(book.document);
    ModalDialogs answers;
    // Queues a function for the next dialog of this type. ProprietaFileModifica runs the dialog
    // modally and returns only once the function has closed it, so the order is: queue first, then
    // call the command.
    answers.Run<DlgKivCartellaImpostazioniBase>([](DlgKivCartellaImpostazioniBase *dialog) {
        Type(Child<QLineEdit>(dialog, "headerLeftLineEdit"), QStringLiteral("Typed"));
        Type(Child<QLineEdit>(dialog, "newPasswordLineEdit"), QStringLiteral("pw"));
        Type(Child<QLineEdit>(dialog, "newPasswordConfirmLineEdit"), QStringLiteral("pw"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    window.ProprietaFileModifica();
    QVERIFY(book.document->GetDatiBase() == before);
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 0);

    answers.Run<DlgKivCartellaImpostazioniBase>([](DlgKivCartellaImpostazioniBase *dialog) {
        Type(Child<QLineEdit>(dialog, "headerLeftLineEdit"), QStringLiteral("Typed"));
        Type(Child<QLineEdit>(dialog, "newPasswordLineEdit"), QStringLiteral("pw"));
        Type(Child<QLineEdit>(dialog, "newPasswordConfirmLineEdit"), QStringLiteral("pw"));
        PressOk(dialog);
    });
    window.ProprietaFileModifica();
    QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("Typed"));
    QVERIFY(book.document->GetDatiBase().MatchesPassword(QStringLiteral("PW")));
    QVERIFY(book.document->IsModified());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 1);
    QCOMPARE(book.document->GetStoriaUndo().UndoCaption(), QStringLiteral("Edit basic data"));
    // One undo takes back everything the dialog wrote; the two checks below look at the password
    // and at the header, which come from different pages.
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QVERIFY(!book.document->GetDatiBase().HasPassword());
    QCOMPARE(book.document->GetDatiBase().intestazione1, before.intestazione1);
}

// ---- Accounting properties --------------------------------------------------------------

class TestAccountingProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init and cleanup around each test function and also around each row of a
    // data-driven one, so scripted answers cannot leak from one row into the next.
    void init();
    void cleanup();

    void pagesByKind_data();
    void pagesByKind();
    void twoInvalidDatesRefuseOk();
    void clearedDateIsStoredEmpty();
    void lockedTransactionsKeepTheCurrency();
    void basicCurrency_data();
    void basicCurrency();
    void previousYearBrowse();
    void cancelChangesNothing();
    void untouchedOkIsOneUndoStepThatChangesNothing();
    void undoRestoresEverySystemKey();
    void changedRoundingRechecksEverything();
    void addressStateAndCountryStayApart();
    void secondCurrencyDecimals_data();
    void secondCurrencyDecimals();
    void numbersShownWithoutTrailingZeros();
    void foreignCurrencyDecimals();
    void vatAccountEmptyEntry();
    void accountListsFollowTheirFilters();
    void untouchedOkKeepsWhatTheListsLack();
    void untouchedOkKeepsNumbersInTheUsersForm_data();
    void untouchedOkKeepsNumbersInTheUsersForm();
    void badInput_data();
    void badInput();
    void listsWithoutReferenceFile_data();
    void listsWithoutReferenceFile();
    void cashBookEndToEnd();

private:
    // Created in init and deleted in cleanup; between the two it is the object installed for the
    // program's user dialogs.
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
    // Shared by the whole class, so tests that save files here use different names: book2024.ac2
    // and book2025.ac2 in one, cash.ac2 in another.
    QTemporaryDir m_dir;
};

// The document kinds are registered before a Book or a ProgramFolder asks the manager to create
// one. The locale is fixed to de_CH, the one to which UserLocale returns.
void TestAccountingProperties::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
}

void TestAccountingProperties::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

// Installs scripted answers in place of the real file and question dialogs and remembers the
// former ones, which cleanup puts back.
void TestAccountingProperties::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

// The check stands last because a failing QVERIFY2 leaves the function at once. By then the former
// dialogs must be active again and the scripted ones deleted, so their errors are copied out
// first.
void TestAccountingProperties::cleanup()
{
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// Each row gives a kind, whether the currency option is set at creation, and the expected pages.
// Three pages at the front and three at the end are fixed; a currency page and then a VAT page may
// stand between them. The currency page is called "Foreign currency" for a double entry and
// "Currency 2" for a cash book.
void TestAccountingProperties::pagesByKind_data()
{
    QTest::addColumn<IdApplicazione>("kind");
    QTest::addColumn<bool>("currency2");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("costCentreBox");

    const QStringList head{QStringLiteral("Accounting"), QStringLiteral("Options"),
                           QStringLiteral("Address")};
    const QStringList tail{QStringLiteral("Other"), QStringLiteral("Password"),
                           QStringLiteral("Texts")};
    QTest::newRow("double entry") << DoubleEntry << false << head + tail << false;
    QTest::newRow("double entry with VAT")
        << DoubleEntryVat << false << head + QStringList{QStringLiteral("VAT/Sales tax")} + tail
        << false;
    QTest::newRow("double entry, multi-currency with VAT")
        << DoubleEntryMulti << false
        << head + QStringList{QStringLiteral("Foreign currency"), QStringLiteral("VAT/Sales tax")} +
               tail
        << false;
    // A double entry's VAT report keeps second-currency amounts with the option: its second
    // currency is set here.
    QTest::newRow("double entry, option currency 2")
        << DoubleEntry << true << head + QStringList{QStringLiteral("Foreign currency")} + tail
        << false;
    QTest::newRow("cash book") << CashBook << false << head + tail << true;
    QTest::newRow("cash book with VAT and second currency")
        << CashBookVatCurrency2 << false
        << head + QStringList{QStringLiteral("Currency 2"), QStringLiteral("VAT/Sales tax")} + tail
        << true;
    QTest::newRow("cash book with second currency")
        << CashBookCurrency2 << false << head + QStringList{QStringLiteral("Currency 2")} + tail
        << true;
    // The option alone does not make a cash book's file type one with a second currency.
    QTest::newRow("cash book with VAT, option currency 2")
        << CashBookVat << true << head + QStringList{QStringLiteral("VAT/Sales tax")} + tail
        << true;
    QTest::newRow("cash book, option currency 2") << CashBook << true << head + tail << true;
    QTest::newRow("income and expense") << IncomeExpense << false << head + tail << true;
}

void TestAccountingProperties::pagesByKind()
{
    QFETCH(IdApplicazione, kind);
    QFETCH(bool, currency2);
    QFETCH(QStringList, pages);
    QFETCH(bool, costCentreBox);
    Book book(kind, currency2);
    QVERIFY(book.logic);
    // The dialog gets copies of both data sets, so opening it cannot alter the document whose
    // pages are being compared.
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("File and accounting properties"));
    QCOMPARE(PageTitles(dialog.get()), pages);
    // This dialog is not shown either, so the test asks whether the box was hidden by itself. It
    // belongs to the cash book and income and expense kinds and stays hidden for a double entry.
    QCOMPARE(
        !Child<QCheckBox>(dialog.get(), "recordCostCentersAccordingToCategoryCheckBox")->isHidden(),
        costCentreBox);
}

// Dates are stored as year, month and day in eight digits and shown in the user's form: 20250101
// appears as 01.01.2025. The test takes the two date fields through wrong input, a refused OK,
// several near misses and finally a valid entry that is accepted.
void TestAccountingProperties::twoInvalidDatesRefuseOk()
{
    Book book(CashBook);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) { d.DataInizio = QStringLiteral("20250101"); });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const ContaDatiBase before = data;
    const auto dialog = OpenDialog(book.logic, base, data);
    dialog->show();
    auto *page = Child<TabContBaseBase>(dialog.get(), "TabContBaseBase");
    QCOMPARE(Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->text(),
             QStringLiteral("01.01.2025"));
    // Day 32 of month 13, and day 45 of January.
    Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->setText(QStringLiteral("32.13.2025"));
    // Validity follows the text in the field, since plain setText was used and no textEdited was
    // emitted.
    QVERIFY(!page->ValuesValid());
    Child<QLineEdit>(dialog.get(), "closingDateLineEdit")->setText(QStringLiteral("45.1.2025"));
    // Each with the form the program reads, an example in it (day first without a locale
    // record).
    const QString invalid = QStringLiteral(" Invalid date: type it as 31.01.2024");
    const QString expected =
        QStringLiteral("20251332") + invalid + QStringLiteral("\n20250145") + invalid;
    // Both faults arrive as a single entry with a line break in it, and in the stored digit order:
    // 32.13.2025 becomes 20251332, and 45.1.2025 becomes 20250145 with the month padded to two
    // digits.
    QCOMPARE(page->ValuesErrors(), QStringList{expected});

    auto *tabs = Child<QTabWidget>(dialog.get(), "tabWidget");
    tabs->blockSignals(true);
    // Index 2 is the address page of a cash book. As in the password test, the move is made with
    // signals blocked, so OK alone is responsible for going back to the page with the error.
    tabs->setCurrentIndex(2);
    tabs->blockSignals(false);
    ModalDialogs answers;
    answers.Press<QMessageBox>(QMessageBox::Ok);
    PressOk(dialog.get());
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Answered().last().text, expected);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Accounting"));
    QVERIFY(dialog->isVisible());
    QVERIFY(data == before);

    // A text without any digit is no date either (it must not turn into today).
    Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->setText(QStringLiteral("abc"));
    Child<QLineEdit>(dialog.get(), "closingDateLineEdit")->setText(QStringLiteral("31.12.2025"));
    // The closing date is valid by now, so one line remains. Text that cannot be split into a date
    // is quoted as it was typed, whereas the wrong calendar dates above were quoted as digits.
    QCOMPARE(page->ValuesErrors(), QStringList{QStringLiteral("abc") + invalid});
    // Groups longer than the form's would be read in part as another valid date (the year
    // first gives 20.07.2001; a fifth year digit is dropped).
    for (const QString &other : {QStringLiteral("2025-07-01"), QStringLiteral("01.07.20255"),
                                 QStringLiteral("011.07.2025"), QStringLiteral("1.7.2025.3"),
                                 QStringLiteral("010720255")}) {
        // Each of these must be refused as a whole and quoted unchanged. Cutting "01.07.20255"
        // after four year digits, for example, would silently store 1 July 2025 for something the
        // user mistyped.
        Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->setText(other);
        QCOMPARE(page->ValuesErrors(), QStringList{other + invalid});
    }
    // A short year and a date without separators are the usual ways to type one.
    Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->setText(QStringLiteral("1.7.25"));
    QVERIFY(page->ValuesValid());
    Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->setText(QStringLiteral("01072025"));
    QVERIFY(page->ValuesValid());
    Child<QLineEdit>(dialog.get(), "openingDateLineEdit")->setText(QStringLiteral("1.1.2025"));
    QVERIFY(page->ValuesValid());
    // No answer is queued this time, because a valid page must let the dialog close without a
    // message. The typed 1.1.2025 has to come out padded, as 20250101.
    PressOk(dialog.get());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(data.DataInizio, QStringLiteral("20250101"));
    QCOMPARE(data.DataFine, QStringLiteral("20251231"));
}

// Removing a date is a valid entry and must be stored as an empty text, not as today's date and
// not as the old value. The opening date beside it stays as it was.
void TestAccountingProperties::clearedDateIsStoredEmpty()
{
    Book book(DoubleEntry);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.DataInizio = QStringLiteral("20250101");
        d.DataFine = QStringLiteral("20251231");
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    Child<QLineEdit>(dialog.get(), "closingDateLineEdit")->clear();
    PressOk(dialog.get());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(data.DataInizio, QStringLiteral("20250101"));
    QVERIFY(data.DataFine.isEmpty());
}

void TestAccountingProperties::lockedTransactionsKeepTheCurrency()
{
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    Book book(CashBook);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.DivisaBase = QStringLiteral("CHF");
        d.BloccoRegistrazioni_ActualDate = QStringLiteral("20250301");
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    // With a lock date set, the currency can be read but not changed: the selection list is hidden
    // and its label stays. OK must then keep CHF although no visible list supplies a value.
    QVERIFY(Child<QComboBox>(dialog.get(), "basicCurrencyComboBox")->isHidden());
    QVERIFY(!Child<QLabel>(dialog.get(), "basicCurrencyLabel")->isHidden());
    QVERIFY(!Child<QCheckBox>(dialog.get(), "dateRequiredCheckBox")->isEnabled());
    PressOk(dialog.get());
    QCOMPARE(data.DivisaBase, QStringLiteral("CHF"));

    // Without a lock both are there.
    book.Set([](ContaDatiBase &d) { d.BloccoRegistrazioni_ActualDate.clear(); });
    // A fresh copy is needed, since the first one still contains the lock date. The new dialog has
    // to decide from the data it is given.
    ContaDatiBase open = book.logic->GetDatiBaseConta();
    const auto unlocked = OpenDialog(book.logic, base, open);
    QVERIFY(!Child<QComboBox>(unlocked.get(), "basicCurrencyComboBox")->isHidden());
    QVERIFY(Child<QCheckBox>(unlocked.get(), "dateRequiredCheckBox")->isEnabled());
}

// The field shows the code with its description when the currency is in the list, and the bare
// code when it is not. What gets stored is the code alone, whichever text was visible.
void TestAccountingProperties::basicCurrency_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // empty: untouched
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("result");
    QTest::newRow("absent from the list, untouched") << "XYZ"
                                                     << ""
                                                     << "XYZ"
                                                     << "XYZ";
    QTest::newRow("in the list, untouched") << "USD"
                                            << ""
                                            << "USD US Dollar"
                                            << "USD";
    QTest::newRow("a row's text typed") << "CHF"
                                        << "EUR Euro"
                                        << "CHF Swiss franc"
                                        << "EUR";
    // Free text is trimmed and put into capitals, so " gbp " becomes GBP even though the list of
    // this test has no such currency.
    QTest::newRow("a code typed freely") << "CHF"
                                         << " gbp "
                                         << "CHF Swiss franc"
                                         << "GBP";
}

void TestAccountingProperties::basicCurrency()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, result);
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    Book book(CashBook);
    QVERIFY(book.logic);
    book.Set([&stored](ContaDatiBase &d) { d.DivisaBase = stored; });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    auto *combo = Child<QComboBox>(dialog.get(), "basicCurrencyComboBox");
    QCOMPARE(combo->currentText(), shown);
    // setEditText changes the text but does not select a row, so the page must work out the code
    // from the text: "EUR Euro" has to give EUR although the row for CHF was the one chosen at the
    // start.
    if (!typed.isEmpty())
        combo->setEditText(typed);
    PressOk(dialog.get());
    QCOMPARE(data.DivisaBase, result);
}

void TestAccountingProperties::previousYearBrowse()
{
    Book book(CashBook);
    QVERIFY(book.logic);
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("book2025.ac2")));
    // The document needs a place on disk, because the browse button looks for last year's file in
    // its folder and the chosen path is shortened relative to it.
    QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    QFile previous(m_dir.filePath(QStringLiteral("book2024.ac2")));
    // An empty file is enough: it has to exist under this name, and its contents play no part in
    // the choice.
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.close();
    book.Set([](ContaDatiBase &d) {
        d.NomeFileAnnoPrecedente = QStringLiteral("elsewhere/book2024.ac2");
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    // The stored name does not exist: the browser starts in the document's folder.
    m_dialogs->ExpectOpenFile(m_dir.filePath(QStringLiteral("book2024.ac2")),
                              QStringLiteral("File from previous year"));
    Child<QPushButton>(dialog.get(), "previousYearFileBrowseButton")->click();
    // The proposal combines the two sources: the file name comes from the stored
    // "elsewhere/book2024.ac2", the folder from the document. The field then shows the bare name,
    // because the chosen file lies beside the document.
    QCOMPARE(m_dialogs->Questions().last().detail,
             TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("book2024.ac2"))));
    QCOMPARE(Child<QLineEdit>(dialog.get(), "previousYearFileLineEdit")->text(),
             QStringLiteral("book2024.ac2"));
    // Cancelled: unchanged.
    m_dialogs->ExpectOpenFile(QString());
    // The empty answer queued above stands for a cancelled file dialog. Taking it as a path would
    // wipe the field, which is why the earlier choice is checked again.
    Child<QPushButton>(dialog.get(), "previousYearFileBrowseButton")->click();
    QCOMPARE(Child<QLineEdit>(dialog.get(), "previousYearFileLineEdit")->text(),
             QStringLiteral("book2024.ac2"));
    PressOk(dialog.get());
    QCOMPARE(data.NomeFileAnnoPrecedente, QStringLiteral("book2024.ac2"));
}

void TestAccountingProperties::cancelChangesNothing()
{
    Book book(DoubleEntryVat);
    QVERIFY(book.logic);
    // Writes the keys before the snapshot, with the second-currency data refreshed. The properties
    // command refreshes them first, even when the user then cancels, so a snapshot without this
    // step could differ for that reason.
    book.Store();
    const ListaRighe keys = SystemKeys(book.document);
    const ContaDatiBase data = book.logic->GetDatiBaseConta();
    const DatiBaseCartella base = book.document->GetDatiBase();
    ContaBaseWindow window(book.document);
    ModalDialogs answers;
    answers.Run<DlgDoppiaBaseImpostazioniBase>([](DlgDoppiaBaseImpostazioniBase *dialog) {
        Type(Child<QLineEdit>(dialog, "headerLeftLineEdit"), QStringLiteral("Typed"));
        Type(Child<QLineEdit>(dialog, "companyLineEdit"), QStringLiteral("Typed Ltd"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    window.ProprietaFileModifica();
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(book.logic->GetDatiBaseConta() == data);
    QVERIFY(book.document->GetDatiBase() == base);
    QVERIFY(SystemKeys(book.document) == keys);
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 0);
}

// Fills values from many pages, opens the dialog and presses OK without an edit. Reading the
// fields back has to reproduce the stored values exactly: numbers with 12 decimals that are
// displayed shorter, dates, currencies and the password, whose fields are displayed empty.
void TestAccountingProperties::untouchedOkIsOneUndoStepThatChangesNothing()
{
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    Book book(CashBookVatCurrency2);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.DivisaBase = QStringLiteral("CHF");
        d.Divisa2 = QStringLiteral("EUR");
        d.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        d.Divisa2_Molt = QStringLiteral("1.000000000000");
        d.Divisa2_Cambio = QStringLiteral("0.950000000000");
        d.RoundingIva = QStringLiteral("0.05");
        d.DataInizio = QStringLiteral("20250101");
        d.csAddressCity = QStringLiteral("Lugano");
    });
    book.SetBase([](DatiBaseCartella &b) {
        b.intestazione1 = QStringLiteral("Head");
        b.SetPassword(QStringLiteral("pw"));
    });
    // SetBase does not refresh or rewrite through Store, so this brings the keys to the state that
    // the command itself would produce before the snapshot is taken.
    book.Store();
    const ListaRighe keys = SystemKeys(book.document);
    const ContaDatiBase data = book.logic->GetDatiBaseConta();
    const DatiBaseCartella base = book.document->GetDatiBase();
    ContaBaseWindow window(book.document);
    ModalDialogs answers;
    answers.Press<DlgContBaseImpostazioniBase>(QDialogButtonBox::Ok);
    window.ProprietaFileModifica();
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(book.document->IsModified());
    // OK records a step and marks the document as modified even when the values are equal. The
    // comparisons that follow show that the step contains no difference.
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 1);
    QCOMPARE(book.document->GetStoriaUndo().UndoCaption(), QStringLiteral("Edit basic data"));
    QVERIFY(book.logic->GetDatiBaseConta() == data);
    QVERIFY(book.document->GetDatiBase() == base);
    QVERIFY(SystemKeys(book.document) == keys);
}

void TestAccountingProperties::undoRestoresEverySystemKey()
{
    Book book(DoubleEntryMulti);
    QVERIFY(book.logic);
    book.Store();
    const ListaRighe keys = SystemKeys(book.document);
    const ContaDatiBase data = book.logic->GetDatiBaseConta();
    const DatiBaseCartella base = book.document->GetDatiBase();
    ContaBaseWindow window(book.document);
    ModalDialogs answers;
    answers.Run<DlgDoppiaBaseImpostazioniBase>([](DlgDoppiaBaseImpostazioniBase *dialog) {
        Type(Child<QLineEdit>(dialog, "headerRightLineEdit"), QStringLiteral("Right"));
        Type(Child<QLineEdit>(dialog, "openingDateLineEdit"), QStringLiteral("1.7.2025"));
        Type(Child<QLineEdit>(dialog, "stateLineEdit"), QStringLiteral("TI"));
        // Toggled rather than set, so the value differs from the stored one whatever the default
        // is. The check afterwards compares with the negated old value for the same reason.
        Child<QCheckBox>(dialog, "recalculateManuallyCheckBox")->toggle();
        Type(Child<QLineEdit>(dialog, "newPasswordLineEdit"), QStringLiteral("x"));
        Type(Child<QLineEdit>(dialog, "newPasswordConfirmLineEdit"), QStringLiteral("x"));
        // The page in front when OK is pressed is remembered in the document: index 2 must appear
        // as lastPage, which makes it part of what the undo has to restore.
        Child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(2);
        PressOk(dialog);
    });
    window.ProprietaFileModifica();
    QCOMPARE(answers.Remaining(), 0);
    const ContaDatiBase &after = book.logic->GetDatiBaseConta();
    QCOMPARE(after.DataInizio, QStringLiteral("20250701"));
    QCOMPARE(after.csAddressRegion, QStringLiteral("TI"));
    QCOMPARE(after.RicalcoloManuale, !data.RicalcoloManuale);
    QCOMPARE(book.document->GetDatiBase().intestazione2, QStringLiteral("Right"));
    QVERIFY(book.document->GetDatiBase().MatchesPassword(QStringLiteral("X")));
    QCOMPARE(book.document->GetDatiBase().lastPage, 2);
    // Makes sure that the dialog did change the keys. Without it, the comparison after the undo
    // would also succeed if nothing had been written.
    QVERIFY(!(SystemKeys(book.document) == keys));

    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 1);
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QVERIFY(SystemKeys(book.document) == keys);
    QVERIFY(book.logic->GetDatiBaseConta() == data);
    QCOMPARE(book.document->GetDatiBase().intestazione2, base.intestazione2);
    QVERIFY(!book.document->GetDatiBase().HasPassword());
}

// A new VAT rounding affects amounts already calculated, so the change from 0.01 to 0.05 must set
// the mark for a full recalculation. The mark starts at false to make this visible;
// untouchedOkKeepsWhatTheListsLack checks that it stays false when nothing was changed.
void TestAccountingProperties::changedRoundingRechecksEverything()
{
    Book book(CashBookVat);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.RoundingIva = QStringLiteral("0.01");
        d.DeveRicalcolareTutto = false;
    });
    ContaBaseWindow window(book.document);
    ModalDialogs answers;
    answers.Run<DlgContBaseImpostazioniBase>([](DlgContBaseImpostazioniBase *dialog) {
        // The user's decimal point (de_CH: ".").
        Type(Child<QLineEdit>(dialog, "vatRoundingLineEdit"), QStringLiteral("0.05"));
        PressOk(dialog);
    });
    window.ProprietaFileModifica();
    QCOMPARE(book.logic->GetDatiBaseConta().RoundingIva, QStringLiteral("0.05"));
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
}

// State and country are neighbouring fields with their own storage. The first dialog is destroyed
// before the second one opens on the same data, so the second can show only what really went
// through the data, and a mix-up in either direction would be seen.
void TestAccountingProperties::addressStateAndCountryStayApart()
{
    Book book(CashBook);
    QVERIFY(book.logic);
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    {
        const auto dialog = OpenDialog(book.logic, base, data);
        Type(Child<QLineEdit>(dialog.get(), "stateLineEdit"), QStringLiteral("Ticino"));
        Type(Child<QLineEdit>(dialog.get(), "countryLineEdit"), QStringLiteral("Switzerland"));
        Type(Child<QLineEdit>(dialog.get(), "vatNumberLineEdit"), QStringLiteral("CHE-1"));
        PressOk(dialog.get());
    }
    QCOMPARE(data.csAddressRegion, QStringLiteral("Ticino"));
    QCOMPARE(data.csAddressCountry, QStringLiteral("Switzerland"));
    QCOMPARE(data.csAddressVatNumber, QStringLiteral("CHE-1"));
    const auto again = OpenDialog(book.logic, base, data);
    QCOMPARE(Child<QLineEdit>(again.get(), "stateLineEdit")->text(), QStringLiteral("Ticino"));
    QCOMPARE(Child<QLineEdit>(again.get(), "countryLineEdit")->text(),
             QStringLiteral("Switzerland"));
}

void TestAccountingProperties::secondCurrencyDecimals_data()
{
    // The decimals column is what the document holds and the spin box shows at first; the expected
    // columns are what OK must leave. The method differs between the document and the currencies,
    // so it reveals which of them the result was taken from.
    QTest::addColumn<IdApplicazione>("kind");
    QTest::addColumn<QString>("divisa2");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("expectedDecimals");
    QTest::addColumn<int>("expectedMethod");
    // The document: 2 decimals, rounding half-even (2); foreign amounts: 3 decimals.
    QTest::newRow("Currency 2 equal to the basic currency")
        << CashBookCurrency2 << "CHF" << 5 << 2 << int(CArrotonda::ARROT_HALF_EVEN);
    // A cash book limits its second currency to the decimals of foreign amounts: 4 are stored, 3
    // are allowed, so 3 result. The rounding method stays the one of the second currency.
    QTest::newRow("Currency 2 above the foreign decimals")
        << CashBookCurrency2 << "EUR" << 4 << 3 << int(CArrotonda::ARROT_HALF_UP);
    QTest::newRow("Currency 2 below")
        << CashBookCurrency2 << "EUR" << 1 << 1 << int(CArrotonda::ARROT_HALF_UP);
    // When both currencies are CHF, the second must behave like the basic one. It takes over the
    // document's 2 decimals and half-even rounding, and the 5 decimals stored for it are dropped.
    QTest::newRow("Foreign currency equal to the basic currency")
        << DoubleEntryMulti << "CHF" << 5 << 2 << int(CArrotonda::ARROT_HALF_EVEN);
    // The same 4 against 3 as in the cash book, but a double entry does not apply the limit, so 4
    // remain.
    QTest::newRow("Foreign currency above the foreign decimals")
        << DoubleEntryMulti << "EUR" << 4 << 4 << int(CArrotonda::ARROT_HALF_UP);
}

void TestAccountingProperties::secondCurrencyDecimals()
{
    QFETCH(IdApplicazione, kind);
    QFETCH(QString, divisa2);
    QFETCH(int, decimals);
    QFETCH(int, expectedDecimals);
    QFETCH(int, expectedMethod);
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    // The option is set for both kinds. The cash book type used here has its second currency from
    // the file type and does not depend on it.
    Book book(kind, true);
    QVERIFY(book.logic);
    book.SetBase([](DatiBaseCartella &b) {
        b.decimaliImporto = 2;
        b.arrotonda = CArrotonda::ARROT_HALF_EVEN;
    });
    book.Set([&](ContaDatiBase &d) {
        d.DivisaBase = QStringLiteral("CHF");
        d.Divisa2 = divisa2;
        d.DecimaliImportiDivisa = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
        d.DecimaliImportiDivisa2 = CArrotonda(decimals, CArrotonda::ARROT_HALF_UP);
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    auto *spin = Child<QSpinBox>(dialog.get(), "decimalPointsSpinBox");
    // Opening the dialog must not correct anything; the stored number is displayed even if it is
    // too high. The correction happens on OK and is then written back into the spin box as well,
    // as the last checks show.
    QCOMPARE(spin->value(), decimals);
    PressOk(dialog.get());
    QCOMPARE(data.DecimaliImportiDivisa2.decimals, expectedDecimals);
    QCOMPARE(data.DecimaliImportiDivisa2.method, expectedMethod);
    QCOMPARE(spin->value(), expectedDecimals);
    QCOMPARE(data.Divisa2, divisa2);
}

void TestAccountingProperties::numbersShownWithoutTrailingZeros()
{
    Book book(CashBookCurrency2);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.Divisa2 = QStringLiteral("EUR");
        d.Divisa2_Molt = QStringLiteral("1000.000000000000");
        d.Divisa2_Cambio = QStringLiteral("1.500000000000");
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    {
        const auto dialog = OpenDialog(book.logic, base, data);
        QCOMPARE(Child<QLineEdit>(dialog.get(), "multiplierLineEdit")->text(),
                 QStringLiteral("1000"));
        QCOMPARE(Child<QLineEdit>(dialog.get(), "exchangeRateLineEdit")->text(),
                 QStringLiteral("1.5"));
    }
    // Loaded after the first dialog has gone, so the same data are now presented with a decimal
    // comma. It stays in force until the end of the test, while the typed text is read back too.
    UserLocale german("de_DE");
    data.Divisa2_Cambio = QStringLiteral("0.950000000000");
    data.Divisa2_Molt = QStringLiteral("1.500000000000");
    const auto dialog = OpenDialog(book.logic, base, data);
    QCOMPARE(Child<QLineEdit>(dialog.get(), "exchangeRateLineEdit")->text(),
             QStringLiteral("0,95"));
    QCOMPARE(Child<QLineEdit>(dialog.get(), "multiplierLineEdit")->text(), QStringLiteral("1,5"));
    // Typed in the user's form: "1.000,25" is one thousand and a quarter, with 12 decimals.
    Type(Child<QLineEdit>(dialog.get(), "exchangeRateLineEdit"), QStringLiteral("1.000,25"));
    PressOk(dialog.get());
    // The point is a group separator here and the comma the decimal sign, so "1.000,25" is stored
    // as 1000.25 filled up to 12 decimals. The multiplier was not edited and keeps its stored
    // text.
    QCOMPARE(data.Divisa2_Cambio, QStringLiteral("1000.250000000000"));
    QCOMPARE(data.Divisa2_Molt, QStringLiteral("1.500000000000"));
}

void TestAccountingProperties::foreignCurrencyDecimals()
{
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    Book book(DoubleEntryMulti);
    QVERIFY(book.logic);
    KDTabDati *rates = book.logic->GetTabCambi();
    QVERIFY(rates);
    ListaRighe rows;
    rows.AppendRiga(RateRow("JPY", "Yen", "CHF", "0"), true);
    rows.AppendRiga(RateRow("GBP", "Pound", "CHF", "3"), true);
    rates->SetRighe(rows);
    book.Set([](ContaDatiBase &d) {
        d.DivisaBase = QStringLiteral("CHF");
        d.Divisa2 = QStringLiteral("EUR");
        d.DecimaliImportiDivisa2 = CArrotonda(4, CArrotonda::ARROT_HALF_UP);
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    auto *combo = Child<QComboBox>(dialog.get(), "currency2ComboBox");
    auto *spin = Child<QSpinBox>(dialog.get(), "decimalPointsSpinBox");
    // Filling did not touch the decimals; the document's own currencies joined the list.
    QCOMPARE(spin->value(), 4);
    // The three currencies of the program's list and the two of the document are merged and sorted
    // by code, after an empty entry that allows for no second currency.
    QCOMPARE(ComboKeys(combo),
             (QStringList{QString(), QStringLiteral("CHF"), QStringLiteral("EUR"),
                          QStringLiteral("GBP"), QStringLiteral("JPY"), QStringLiteral("USD")}));
    combo->setCurrentIndex(RowOfKey(combo, QStringLiteral("GBP")));
    // Selecting a currency copies the decimals of its row in the document's own exchange table: 3
    // for GBP. For JPY that number is 0, which has to be taken as a real value and not as a
    // missing one.
    QCOMPARE(spin->value(), 3);
    combo->setCurrentIndex(RowOfKey(combo, QStringLiteral("JPY")));
    QCOMPARE(spin->value(), 0);
    // USD only in the program's list: the default of a fresh settings object.
    combo->setCurrentIndex(RowOfKey(combo, QStringLiteral("USD")));
    QCOMPARE(spin->value(), 2);

    // Without an exchange-rate table the spin box is left alone.
    Book plain(IncomeExpense);
    QVERIFY(plain.logic);
    QVERIFY(!plain.logic->GetTabCambi());
    ContaDatiBase other = plain.logic->GetDatiBaseConta();
    other.DecimaliImportiDivisa2 = CArrotonda(5, CArrotonda::ARROT_HALF_UP);
    // The page is built on its own, because the dialog for this kind does not contain it. It keeps
    // the pointer to the data, so that object is declared before it and outlives it.
    TabDoppiaBaseMulti page(&other, plain.logic, nullptr);
    auto *otherCombo = Child<QComboBox>(&page, "currency2ComboBox");
    otherCombo->setCurrentIndex(RowOfKey(otherCombo, QStringLiteral("USD")));
    // There is no table to look up the selected currency in, so the 5 decimals set before must
    // remain instead of being reset to a default.
    QCOMPARE(Child<QSpinBox>(&page, "decimalPointsSpinBox")->value(), 5);
}

void TestAccountingProperties::vatAccountEmptyEntry()
{
    Book book(CashBookVat);
    QVERIFY(book.logic);
    TipoRiga account;
    account.SetCampo(kiv::col::Accounts::Account, QStringLiteral("1000"));
    account.SetCampo(kiv::col::Accounts::Description, QStringLiteral("Cash"));
    ListaRighe accounts;
    accounts.AppendRiga(account, true);
    // The account list comes from the accounts table, so the table is filled before the dialog is
    // opened. The entry then shows number and description together, while its key is the number
    // alone.
    book.logic->GetTabConti()->SetRighe(accounts);
    book.Set([](ContaDatiBase &d) { d.ContoIva = QStringLiteral("1000"); });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    auto *combo = Child<QComboBox>(dialog.get(), "vatAccountComboBox");
    QCOMPARE(ComboKeys(combo).value(0), QString());
    QCOMPARE(combo->currentText(), QStringLiteral("1000 Cash"));
    // Row 0 is the empty entry. Choosing it must really remove the stored account; the rule that
    // unknown accounts are kept on an untouched OK may not interfere here.
    combo->setCurrentIndex(0);
    PressOk(dialog.get());
    QVERIFY(data.ContoIva.isEmpty());
}

// The fixture's chart (see cardfixture.h): 1000, 1100, 1170 (class 1) and 2000 (class 2) in
// CHF, 1010 in EUR, 3000, 3010 (class 4) and 4000 (class 3) in CHF, .P1 without class.
void TestAccountingProperties::accountListsFollowTheirFilters()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // Set directly, without writing the system keys, because the dialog works from the copy taken
    // two lines below and the keys are not compared in this test.
    book.logic->DatiBaseConta().ContoIva = QStringLiteral("1170");
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const auto dialog = OpenDialog(book.logic, base, data);
    // VAT: an empty entry, then the balance-sheet accounts in the basic currency.
    auto *vat = Child<QComboBox>(dialog.get(), "vatAccountComboBox");
    // 1010 is left out for being in EUR, the 3000 and 4000 accounts for their classes, and .P1 for
    // having none.
    QCOMPARE(ComboKeys(vat), (QStringList{QString(), QStringLiteral("1000"), QStringLiteral("1100"),
                                          QStringLiteral("1170"), QStringLiteral("2000")}));
    QCOMPARE(vat->currentText(), QStringLiteral("1170 VAT recoverable"));
    // Exchange profit and loss: profit and loss accounts in the basic currency, no empty entry.
    QCOMPARE(ComboKeys(Child<QComboBox>(dialog.get(), "accountProfitComboBox")),
             (QStringList{QStringLiteral("3000"), QStringLiteral("3010"), QStringLiteral("4000")}));
    // This list has no empty entry, so the absence of a choice can be shown only as index -1.
    // Preselecting the first account would make an untouched OK store an account nobody picked.
    QCOMPARE(Child<QComboBox>(dialog.get(), "accountLossComboBox")->currentIndex(), -1);
}

// Stored values may no longer fit the lists that offer them, for instance after accounts were
// changed. The dialog has to show such a value and give it back unchanged, as dropping it would
// alter the books on a mere OK.
void TestAccountingProperties::untouchedOkKeepsWhatTheListsLack()
{
    ProgramFolder folder(ProgramFolder::Nothing);
    Book book(DoubleEntryMulti);
    QVERIFY(book.logic);
    TipoRiga cash;
    cash.SetCampo(kiv::col::Accounts::Account, QStringLiteral("1000"));
    cash.SetCampo(kiv::col::Accounts::BClass, QStringLiteral("1"));
    cash.SetCampo(kiv::col::Accounts::Currency, QStringLiteral("CHF"));
    // Copied from the cash account for its currency, then given its own number and class, so the
    // class is what decides which list each account belongs to.
    TipoRiga sales = cash;
    sales.SetCampo(kiv::col::Accounts::Account, QStringLiteral("3000"));
    sales.SetCampo(kiv::col::Accounts::BClass, QStringLiteral("3"));
    ListaRighe accounts;
    accounts.AppendRiga(cash, true);
    accounts.AppendRiga(sales, true);
    book.logic->GetTabConti()->SetRighe(accounts);
    // Together with the empty examples folder this removes both sources of currencies, so EUR can
    // reach the list only from the stored setting.
    book.logic->GetTabCambi()->SetRighe(ListaRighe());
    // None of them fits its list: the profit and loss accounts are balance-sheet accounts,
    // the VAT account a profit and loss one, EUR is nowhere.
    book.Set([](ContaDatiBase &d) {
        // The misfits are of two kinds: 1000 and 3000 exist but belong to the wrong class for
        // their list, while 1001 does not exist in the table at all.
        d.DivisaBase = QStringLiteral("CHF");
        d.Divisa2 = QStringLiteral("EUR");
        d.ContoUtiliDiCambio = QStringLiteral("1000");
        d.ContoPerditeDiCambio = QStringLiteral("1001");
        d.ContoIva = QStringLiteral("3000");
        d.DeveRicalcolareTutto = false;
    });
    book.Store();
    const ListaRighe keys = SystemKeys(book.document);
    const ContaDatiBase data = book.logic->GetDatiBaseConta();
    ContaBaseWindow window(book.document);
    ModalDialogs answers;
    answers.Run<DlgDoppiaBaseImpostazioniBase>([](DlgDoppiaBaseImpostazioniBase *dialog) {
        // Inside this function a failing QCOMPARE returns from the function only, before OK is
        // pressed; the surrounding test does not stop at that point.
        QCOMPARE(Child<QComboBox>(dialog, "currency2ComboBox")->currentText(),
                 QStringLiteral("EUR"));
        QCOMPARE(Child<QComboBox>(dialog, "accountProfitComboBox")->currentText(),
                 QStringLiteral("1000"));
        QCOMPARE(Child<QComboBox>(dialog, "vatAccountComboBox")->currentText(),
                 QStringLiteral("3000"));
        PressOk(dialog);
    });
    window.ProprietaFileModifica();
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(book.logic->GetDatiBaseConta() == data);
    // Reading the VAT account back as empty would count as a change of the accounting's settings.
    // The mark for a full recalculation staying false shows that the page saw no difference.
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    QVERIFY(SystemKeys(book.document) == keys);
}

void TestAccountingProperties::untouchedOkKeepsNumbersInTheUsersForm_data()
{
    // Each locale gives the texts that the fields must show for the stored 0.05 and 1.5, and then
    // texts typed by the user. Both locales have to lead to the same stored values, so the
    // expected results stand in the test and not in the table.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shownRounding");
    QTest::addColumn<QString>("shownMultiplier");
    QTest::addColumn<QString>("typedRounding");
    QTest::addColumn<QString>("typedMultiplier");
    // Read back with the document's 2 decimals and with 12.
    QTest::newRow("de_DE") << "de_DE"
                           << "0,05"
                           << "1,5"
                           << "0,1"
                           << "1.002,5";
    // The apostrophe separates thousands here: "1'002.5" is the same number as "1.002,5" in the
    // row above.
    QTest::newRow("de_CH") << "de_CH"
                           << "0.05"
                           << "1.5"
                           << "0.1"
                           << "1'002.5";
}

void TestAccountingProperties::untouchedOkKeepsNumbersInTheUsersForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, shownRounding);
    QFETCH(QString, shownMultiplier);
    QFETCH(QString, typedRounding);
    QFETCH(QString, typedMultiplier);
    // Declared first, so that it is in force for both dialogs and still there when they are
    // destroyed. The constructor converts the name at once and does not keep the temporary text.
    UserLocale user(qPrintable(locale));
    Book book(CashBookVatCurrency2);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.RoundingIva = QStringLiteral("0.05");
        d.Divisa2 = QStringLiteral("EUR");
        d.Divisa2_Molt = QStringLiteral("1.500000000000");
    });
    const ContaDatiBase data = book.logic->GetDatiBaseConta();
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase copy = data;
    {
        const auto dialog = OpenDialog(book.logic, base, copy);
        QCOMPARE(Child<QLineEdit>(dialog.get(), "vatRoundingLineEdit")->text(), shownRounding);
        QCOMPARE(Child<QLineEdit>(dialog.get(), "multiplierLineEdit")->text(), shownMultiplier);
        PressOk(dialog.get());
    }
    // The displayed text is shorter than the stored one, 1.5 against 1.500000000000, yet an
    // untouched field must not lose the stored form.
    QVERIFY(copy == data);
    const auto dialog = OpenDialog(book.logic, base, copy);
    Type(Child<QLineEdit>(dialog.get(), "vatRoundingLineEdit"), typedRounding);
    Type(Child<QLineEdit>(dialog.get(), "multiplierLineEdit"), typedMultiplier);
    PressOk(dialog.get());
    // Rounding is written with the 2 decimals of the document's amounts, so 0.1 becomes 0.10; the
    // multiplier is written with 12.
    QCOMPARE(copy.RoundingIva, QStringLiteral("0.10"));
    QCOMPARE(copy.Divisa2_Molt, QStringLiteral("1002.500000000000"));
}

void TestAccountingProperties::badInput_data()
{
    QTest::addColumn<IdApplicazione>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");

    enum
    {
        // The numbering from 0 matters. badInput does not know these names and uses the plain
        // numbers: 0 to 4 and 7 in its switch, 5, 6 and 8 in the change of the file data. A new
        // entry belongs at the end, or those numbers have to be changed with it.
        Opening,
        Multiplier,
        Rounding,
        CostCentre1,
        CostCentre3,
        CreationLanguage,
        LastPage,
        LongCode,
        LegacyPassword
    };
    // The same kind of date is refused when a user types it. As a stored value that nobody
    // touched, it has to pass OK and stay as it is.
    QTest::newRow("opening date 2024-13-45")
        << CashBookVatCurrency2 << int(Opening) << "2024-13-45";
    QTest::newRow("opening date abc") << CashBookVatCurrency2 << int(Opening) << "abc";
    QTest::newRow("opening date 20241345") << CashBookVatCurrency2 << int(Opening) << "20241345";
    QTest::newRow("multiplier abc") << CashBookVatCurrency2 << int(Multiplier) << "abc";
    // Larger than a double can hold, whose limit is about 1.8e308. Converting the text to a number
    // and back would not return it, so the stored text itself must be kept.
    QTest::newRow("multiplier 1e400") << CashBookVatCurrency2 << int(Multiplier) << "1e400";
    QTest::newRow("multiplier empty") << CashBookVatCurrency2 << int(Multiplier) << "";
    QTest::newRow("VAT rounding x") << CashBookVatCurrency2 << int(Rounding) << "x";
    // A valid number, but not in the form the page writes, which would be 0.10. It must not be
    // rewritten without an edit.
    QTest::newRow("VAT rounding 0.1") << CashBookVatCurrency2 << int(Rounding) << "0.1";
    QTest::newRow("cost-centre kind 7") << CashBookVatCurrency2 << int(CostCentre1) << "7";
    QTest::newRow("cost-centre kind -1") << DoubleEntryMulti << int(CostCentre3) << "-1";
    QTest::newRow("invalid creation language")
        << CashBookVatCurrency2 << int(CreationLanguage) << "";
    // The largest 32-bit signed integer. The dialog cannot open such a page, but an untouched OK
    // must not replace the number with the page it opened instead.
    QTest::newRow("last page far out") << CashBookVatCurrency2 << int(LastPage) << "2147483647";
    QTest::newRow("currency code of 200 characters")
        << DoubleEntryMulti << int(LongCode) << QString(200, QLatin1Char('Q'));
    QTest::newRow("currency code of 200 characters, cash book")
        << CashBookVatCurrency2 << int(LongCode) << QString(200, QLatin1Char('q'));
    QTest::newRow("legacy clear password") << DoubleEntryMulti << int(LegacyPassword) << "OLD";
}

// Puts one odd value into a document, as an existing file might contain it, and requires that
// opening the properties and pressing OK changes nothing. This is done twice: through the dialog
// function on copies, and through the window on the document.
void TestAccountingProperties::badInput()
{
    QFETCH(IdApplicazione, kind);
    QFETCH(int, field);
    QFETCH(QString, value);
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    Book book(kind, true);
    QVERIFY(book.logic);
    book.Set([&](ContaDatiBase &d) {
        d.DivisaBase = QStringLiteral("CHF");
        d.Divisa2 = QStringLiteral("EUR");
        d.Divisa2_Molt = QStringLiteral("1");
        switch (field) {
        case 0:
            d.DataInizio = value;
            break;
        case 1:
            d.Divisa2_Molt = value;
            break;
        case 2:
            d.RoundingIva = value;
            break;
        case 3:
            d.CC1_RegIva_usaImporto = value.toInt();
            break;
        case 4:
            d.CC3_RegIva_usaImporto = value.toInt();
            break;
        case 7:
            d.DivisaBase = value;
            d.Divisa2 = value;
            break;
        // The numbers 5, 6 and 8 concern the file data and are handled below in SetBase; for them
        // the accounting data keep the plain values set above.
        default:
            break;
        }
    });
    book.SetBase([&](DatiBaseCartella &b) {
        if (field == 5)
            b.SetCreationLangId(0x7fff);
        if (field == 6)
            b.lastPage = value.toInt();
        if (field == 8)
            b.SetStoredPassword(value);
    });
    // SetBase wrote the file data after the last refresh of the accounting data, so both are
    // written once more before the snapshots.
    book.Store();
    const ListaRighe keys = SystemKeys(book.document);
    const ContaDatiBase data = book.logic->GetDatiBaseConta();
    const DatiBaseCartella base = book.document->GetDatiBase();

    DatiBaseCartella baseCopy = base;
    ContaDatiBase dataCopy = data;
    ModalDialogs answers;
    // Asks for the base dialog, which also fits the rows with a double entry, since its dialog is
    // derived from this class.
    answers.Press<DlgContBaseImpostazioniBase>(QDialogButtonBox::Ok);
    ContaBaseDialogs dialogs;
    // The result must be true: an odd stored value may not make the pages refuse OK. The copies
    // are then compared with the originals, independently of what the window does with a result.
    QVERIFY(dialogs.EditBasicSettings(*book.logic, baseCopy, dataCopy, nullptr));
    QVERIFY(dataCopy == data);
    QVERIFY(baseCopy == base);

    // The second pass includes applying the result to the document, so the system keys are
    // compared as well. They would show a value that was rewritten in another form.
    ContaBaseWindow window(book.document);
    answers.Press<DlgContBaseImpostazioniBase>(QDialogButtonBox::Ok);
    window.ProprietaFileModifica();
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(book.logic->GetDatiBaseConta() == data);
    QVERIFY(book.document->GetDatiBase() == base);
    QVERIFY(SystemKeys(book.document) == keys);
}

void TestAccountingProperties::listsWithoutReferenceFile_data()
{
    QTest::addColumn<int>("content");
    QTest::newRow("no file") << int(ProgramFolder::Nothing);
    QTest::newRow("a file that is not a document") << int(ProgramFolder::NotADocument);
    QTest::newRow("an exchange document without currencies")
        << int(ProgramFolder::WithoutCurrencies);
}

void TestAccountingProperties::listsWithoutReferenceFile()
{
    QFETCH(int, content);
    // The table holds plain integers, so the value is turned back into the enumeration here.
    // Written() is not checked, because it is false by design for two of the three rows.
    ProgramFolder folder(static_cast<ProgramFolder::Content>(content));
    Book book(CashBookCurrency2);
    QVERIFY(book.logic);
    book.Set([](ContaDatiBase &d) {
        d.DivisaBase = QStringLiteral("CHF");
        d.Divisa2 = QStringLiteral("EUR");
    });
    DatiBaseCartella base = book.document->GetDatiBase();
    ContaDatiBase data = book.logic->GetDatiBaseConta();
    const ContaDatiBase before = data;
    const auto dialog = OpenDialog(book.logic, base, data);
    // With no usable list file, the currencies named in the document itself have to fill the
    // lists: both for the basic currency, and EUR alone for the second one. Even a file that
    // cannot be read must lead to this result and not to an error.
    QCOMPARE(ComboKeys(Child<QComboBox>(dialog.get(), "basicCurrencyComboBox")),
             (QStringList{QStringLiteral("CHF"), QStringLiteral("EUR")}));
    QCOMPARE(ComboKeys(Child<QComboBox>(dialog.get(), "symbolComboBox")),
             QStringList{QStringLiteral("EUR")});
    PressOk(dialog.get());
    QVERIFY(data == before);
}

// Takes a cash book through its whole way: created and saved, opened from disk, edited in the
// window, saved again, undone in memory and reopened. The German locale is active throughout, so
// the file must hold the neutral number form although a comma was typed.
void TestAccountingProperties::cashBookEndToEnd()
{
    ProgramFolder folder(ProgramFolder::Currencies);
    QVERIFY(folder.Written());
    UserLocale german("de_DE");
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("cash.ac2")));
    {
        // The block ends the life of the new document before the file is opened, so the values
        // seen later come from disk and not from an object still in memory.
        Book created(CashBookVatCurrency2);
        QVERIFY(created.logic);
        created.Set([](ContaDatiBase &d) {
            d.DivisaBase = QStringLiteral("CHF");
            d.DataInizio = QStringLiteral("20240101");
            d.DataFine = QStringLiteral("20241231");
        });
        QVERIFY(FileCartella::SaveAs(*created.document, path, false, false));
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(document);
    auto *logic = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(logic);
    // A copy, not a reference: the dialog and the undo change the data of the logic, and the old
    // values are needed for comparison at the end.
    const ContaDatiBase old = logic->GetDatiBaseConta();
    const QString oldLeft = document->GetDatiBase().intestazione1;
    {
        // The window must be gone before the document is released further down, hence its own
        // block.
        ContaBaseWindow window(document);
        ModalDialogs answers;
        answers.Run<DlgContBaseImpostazioniBase>([](DlgContBaseImpostazioniBase *dialog) {
            Type(Child<QLineEdit>(dialog, "headerLeftLineEdit"), QStringLiteral("Left head"));
            Type(Child<QLineEdit>(dialog, "headerRightLineEdit"), QStringLiteral("Right head"));
            Type(Child<QLineEdit>(dialog, "openingDateLineEdit"), QStringLiteral("01.01.2025"));
            Type(Child<QLineEdit>(dialog, "closingDateLineEdit"), QStringLiteral("31.12.2025"));
            auto *symbol = Child<QComboBox>(dialog, "symbolComboBox");
            symbol->setCurrentIndex(RowOfKey(symbol, QStringLiteral("EUR")));
            Type(Child<QLineEdit>(dialog, "exchangeRateLineEdit"), QStringLiteral("0,95"));
            PressOk(dialog);
        });
        window.ProprietaFileModifica();
        QCOMPARE(answers.Remaining(), 0);
    }
    // Used for the edited document and for the reopened one, so both are held to the same values.
    // The typed "0,95" must appear as 0.950000000000. A failing QCOMPARE in here ends this
    // function, not the test that calls it.
    const auto check = [](KivCartella *file) {
        const ContaDatiBase &d = qobject_cast<ContBase *>(file->GetAction())->GetDatiBaseConta();
        QCOMPARE(file->GetDatiBase().intestazione1, QStringLiteral("Left head"));
        QCOMPARE(file->GetDatiBase().intestazione2, QStringLiteral("Right head"));
        QCOMPARE(d.DataInizio, QStringLiteral("20250101"));
        QCOMPARE(d.DataFine, QStringLiteral("20251231"));
        QCOMPARE(d.Divisa2, QStringLiteral("EUR"));
        QCOMPARE(d.Divisa2_Cambio, QStringLiteral("0.950000000000"));
    };
    check(document);
    // The order carries the test: saving comes first, so the file holds the new values, and the
    // undo afterwards affects memory alone. The reopened file must therefore still show the edited
    // data.
    const bool saved = FileCartella::SaveAs(*document, path, false, false);
    const bool undone = document->GetStoriaUndo().Undo();
    const ContaDatiBase undoneData = logic->GetDatiBaseConta();
    const QString undoneLeft = document->GetDatiBase().intestazione1;
    // The results are collected in variables and the document is released before they are checked.
    // A failing check leaves the test at once and would otherwise keep the document open in the
    // manager.
    manager->Release(document, false);
    QVERIFY(saved);
    QVERIFY(undone);
    QCOMPARE(undoneLeft, oldLeft);
    QCOMPARE(undoneData.DataInizio, old.DataInizio);
    QCOMPARE(undoneData.DataFine, old.DataFine);
    QCOMPARE(undoneData.Divisa2, old.Divisa2);
    QCOMPARE(undoneData.Divisa2_Cambio, old.Divisa2_Cambio);

    // Opens the same path again after the release, so that the data are read from the file rather
    // than taken from the document that was undone.
    KivCartella *reopened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(reopened);
    check(reopened);
    manager->Release(reopened, false);
}

int main(int argc, char **argv)
{
    // Widgets need an existing QApplication, so it is created before the test classes run. Both
    // classes share it, while each sets up and removes the program's globals for itself.
    QApplication app(argc, argv);
    return kivtest::RunTestClasses<TestFileProperties, TestAccountingProperties>(argc, argv);
}

#include "tst_propertiesdialogs.moc"
