// The cash book's enhanced statement: its first page as a real widget beside the real period
// page (period texts derived once per change, typed texts kept over a period change), the
// dialog's pages, the creator's default headers, its refused dialog, title and orientation,
// and the window command up to a PDF read back by outside programs.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "applocaleinfo.h"
#include "cassabasewindow.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "classelistapreferiti.h"
#include "cssstylesheet.h"
#include "datibasecartella.h"
#include "dlgprintpreview2.h"
#include "dlgreportsemplice.h"
#include "basenode.h"
#include "documentnode.h"
#include "virtualnode.h"
#include "impostazionibase.h"
#include "ipreferiti.h"
#include "reportsemplicecreator.h"
#include "reportsempliceopzioni.h"
#include "tabmargini.h"
#include "tabreportsemplice.h"
#include "tabselezionaperiodo.h"
#include "tabstile.h"
#include "tabtesti.h"
#include "userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

using namespace kiv::col;
using namespace yeartest;

namespace {

// Handed to Holder by each test that needs a book, so that the whole suite runs on one kind and
// As<ContCassa>() gives the accounting to fill.
const IdApplicazione IncomeExpenseKind(110, 100, 100);
// Key of the composition store in GetPreferiti. It has to be the key the window and the archive
// use themselves: one test reads "Final" back through it after the window stored it, another
// stores "Year end" through it for the archive to find.
const QString EnhancedId = QStringLiteral("ReportEnhancedSemplice");

// An income & expense book of 2024 with the given opening and closing dates: 1000 Cash
// opening 1000.00; income 500.00 on 1000/4000 (Sales) and expenses 200.00 on 1000/3000
// (Rent). By hand: Cash 1000 + 500 - 200 = 1300.00; result 500 - 200 = 300.00 profit.
ContCassa *FillBook(ContCassa *logic, const char *opening = "20240101",
                    const char *closing = "20241231")
{
    // A null accounting is passed through, so the caller's QVERIFY(cont) reports it instead of a
    // crash here.
    if (!logic)
        return nullptr;
    // Dates are stored as yyyymmdd text, whatever the locale; the dd.mm.yyyy forms the tests
    // expect are produced only for display.
    logic->DatiBaseConta().DataInizio = QLatin1String(opening);
    logic->DatiBaseConta().DataFine = QLatin1String(closing);
    Fill(logic->GetTabConti(), {Row({{CashAccounts::Account, "1000"},
                                     {CashAccounts::Description, "Cash"},
                                     {CashAccounts::Opening, "1000.00"}})});
    Fill(logic->GetTabCategorie(),
         {Row({{Categories::Category, "3000"}, {Categories::Description, "Rent"}}),
          Row({{Categories::Category, "4000"}, {Categories::Description, "Sales"}})});
    // The transactions name account 1000 and categories 3000 and 4000, which is why those tables
    // are filled first.
    Fill(logic->GetTabMovimenti(), {Row({{Transactions::Date, "20240110"},
                                         {CashTransactions::Account, "1000"},
                                         {CashTransactions::Category, "4000"},
                                         {CashTransactions::Income, "500.00"}}),
                                    Row({{Transactions::Date, "20240120"},
                                         {CashTransactions::Account, "1000"},
                                         {CashTransactions::Category, "3000"},
                                         {CashTransactions::Expenses, "200.00"}})});
    // Runs once all three tables are complete, so the balances rest on the opening amount and both
    // transactions. A test that changes the accounting's dates afterwards, as defaultHeaders does,
    // does so without another recheck.
    logic->RecheckAll();
    return logic;
}

// Changes only the two header texts: the base data are copied, edited and set back as a whole, so
// the other fields keep what they held.
void SetFileHeaders(KivCartella *document, const QString &left, const QString &right)
{
    DatiBaseCartella data = document->GetDatiBase();
    data.intestazione1 = left;
    data.intestazione2 = right;
    document->SetDatiBase(data, nullptr);
}

// Looks a widget up by type and object name, at any depth below the parent. The result is null for
// a null parent, an unknown name or a widget of another type, so a renamed widget in a form shows
// up here and not at compile time.
template <class T> T *Child(QWidget *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A missing edit gives a text such as "<missing intest4LineEdit>", so the caller's QCOMPARE fails
// with the name of the widget instead of crashing.
QString Text(QWidget *page, const char *name)
{
    auto *edit = Child<QLineEdit>(page, name);
    return edit ? edit->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Changes the widget only; the options stay as they are until the page writes them, on a period
// change or in LeggiDatiDialog. A failed check in here leaves just this helper: the failure is
// recorded, but the calling test goes on.
void TypeText(QWidget *page, const char *name, const QString &text)
{
    auto *edit = Child<QLineEdit>(page, name);
    QVERIFY2(edit, name);
    edit->setText(text);
}

// Chooses the period on the period page as a user types it.
void ChoosePeriod(TabSelezionaPeriodo *page, const QString &start, const QString &end)
{
    QVERIFY(page);
    // The radio button comes first, as a user would choose the mode before filling in the dates.
    Child<QRadioButton>(page, "periodSelectionRadioButton")->setChecked(true);
    for (const auto &[name, text] : {std::pair<const char *, QString>{"startDateEdit", start},
                                     std::pair<const char *, QString>{"endDateEdit", end}}) {
        auto *edit = Child<QLineEdit>(page, name);
        QVERIFY2(edit, name);
        edit->setText(text);
        // setText() does not emit editingFinished, which Qt sends only on Return or loss of focus,
        // so it is emitted by hand. The start is committed before the end, so for a moment the
        // page holds the new start with the old end; the tests look only at the state after both.
        emit edit->editingFinished();
    }
}

// The date edits keep their texts; only the mode changes.
void ChooseWholePeriod(TabSelezionaPeriodo *page)
{
    QVERIFY(page);
    Child<QRadioButton>(page, "periodAllRadioButton")->setChecked(true);
}

// Returns the program's standard output as UTF-8 text. If the program does not start, the result
// is empty and exitCode is left untouched, so a caller who checks the code must preset it to
// something other than 0.
QString Run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit, so a slow tool is not mistaken for a failed one.
    if (!process.waitForFinished(-1))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each test builds its own book, so the tests do not depend on each other's data or order. What
// they share is the temporary folder, where each file has its own name, and the process-wide state
// that initTestCase sets up. init and cleanup run around each test, and around each data row of
// defaultHeaders.
class TestEnhancedStatement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        // The expected texts depend on this locale: dates such as 01.03.24 and amounts with an
        // apostrophe as in 1'300.00. Under another locale the same book would give other strings.
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        // Has to come before the first Holder, since each test expects its book to deliver a
        // ContCassa.
        RegisterContCassa();
        QVERIFY(m_dir.isValid());
    }
    void cleanupTestCase()
    {
        // Taken down in the reverse order of initTestCase: the locale data were created after the
        // globals and go first.
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    void init()
    {
        // Messages are kept from the screen, where nobody would answer them, and the list starts
        // empty, so none are carried over from the test before.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ToolMgr::GetMsgMgr()->ClearList();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        // From here on the program's user dialogs are answered by the script. The earlier object
        // is kept so that cleanup can put it back.
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs.get());
    }
    void cleanup()
    {
        // The order matters: the global pointer is set back before the scripted object is
        // destroyed, and its errors are copied out before the reset. The check comes last because
        // a failing QVERIFY2 returns at once and would skip the rest.
        kiv::SetUserDialogs(m_previousDialogs);
        const QStringList errors = m_dialogs->Errors();
        m_dialogs.reset();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void dialogPages();
    void periodTextsFollowThePeriod();
    void typedTextsSurviveAPeriodChange();
    void checkBoxesAreWrittenEvenWhenDisabled();
    void defaultHeaders_data();
    void defaultHeaders();
    void refusedDialogStoresNothing();
    void titleAndOrientation();
    void reportIsBuilt();
    void headersWithoutTheDialog();
    void windowCommandWritesAPdf();
    void archiveWritesTheStatement();

private:
    // Deleted with its content when the test object goes; the tests only need distinct file names
    // in it.
    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Not owned: it belongs to whoever installed it before init, and is only put back.
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

// Five pages in order, each titled by its own window title, and the texts' keys fixed.
void TestEnhancedStatement::dialogPages()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    // Declared before the dialog, which receives its address, so the options outlive the dialog
    // that works on them. The other tests keep the same order.
    ReportSempliceOpzioni options(book.document);
    DlgReportSemplice dialog(cont, &options);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enhanced statement"));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Enhanced statement"));
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 5);
    // The position in this list is the expected tab index. The pages are found by type, so a page
    // that was moved, or left out, fails at its own index.
    const QVector<QWidget *> pages = {
        dialog.findChild<TabReportSemplice *>(), dialog.findChild<TabSelezionaPeriodo *>(),
        dialog.findChild<TabStile *>(), dialog.findChild<TabTesti *>(),
        dialog.findChild<TabMargini *>()};
    for (int i = 0; i < pages.size(); ++i) {
        // Checked before use, as the next two lines need an existing page; the message gives the
        // index of the missing one.
        QVERIFY2(pages[i], qPrintable(QString::number(i)));
        QCOMPARE(tabs->indexOf(pages[i]), i);
        QCOMPARE(tabs->tabText(i), pages[i]->windowTitle());
    }
    QCOMPARE(tabs->tabText(0), QStringLiteral("Enhanced statement"));
    // The page's labels carry their mnemonics and buddies as the form says.
    for (const auto &[label, edit] :
         {std::pair<const char *, const char *>{"intest4Label", "intest4LineEdit"},
          {"dataInizialeLabel", "dataInizialeLineEdit"},
          {"annoPrecedenteLabel", "annoPrecedenteLineEdit"}}) {
        auto *shown = Child<QLabel>(pages[0], label);
        QVERIFY2(shown, label);
        QCOMPARE(shown->buddy(), Child<QLineEdit>(pages[0], edit));
    }
}

// 1 March to 31 March 2024 in the Swiss date form: "01.03.2024\31.03.2024" in row 4 and the
// two dates in the date headers, at once; the whole period again restores the plain texts.
void TestEnhancedStatement::periodTextsFollowThePeriod()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    ReportSempliceOpzioni options(book.document);
    // Set before the dialog is built, because the page takes its first texts from the options;
    // line edit 4 is checked against "Year 2024" right after.
    options.csIntestazione4 = QStringLiteral("Year 2024");
    options.csInt_Conti_Importo1 = QStringLiteral("Opening");
    options.csInt_Conti_Importo2 = QStringLiteral("Closing");
    options.csInt_Cat_Prec = QStringLiteral("2023");
    DlgReportSemplice dialog(cont, &options);
    auto *page = dialog.findChild<TabReportSemplice *>();
    QVERIFY(page);
    // Reads the live state at each call, in a fixed order: previous year, previous balance,
    // budget. These are the three inputs that a chosen period switches off together.
    const auto enabled = [page] {
        return QVector<bool>{Child<QLineEdit>(page, "annoPrecedenteLineEdit")->isEnabled(),
                             Child<QCheckBox>(page, "conSaldoPrecedenteCheckBox")->isEnabled(),
                             Child<QCheckBox>(page, "budgetCheckBox")->isEnabled()};
    };
    QCOMPARE(Text(page, "intest4LineEdit"), QStringLiteral("Year 2024"));
    QCOMPARE(enabled(), QVector<bool>({true, true, true}));

    ChoosePeriod(dialog.findChild<TabSelezionaPeriodo *>(), QStringLiteral("01.03.2024"),
                 QStringLiteral("31.03.2024"));
    // The options follow the period page at once, with neither OK nor LeggiDatiDialog in between.
    QVERIFY(options.PeriodoSpecificato());
    // The derived texts have two-digit years, and row 4 joins both dates with one backslash
    // (doubled here only by the C++ literal). The headers proposed from the accounting's dates,
    // tested in defaultHeaders, have four-digit years.
    QCOMPARE(Text(page, "intest4LineEdit"), QStringLiteral("01.03.24\\31.03.24"));
    QCOMPARE(Text(page, "dataInizialeLineEdit"), QStringLiteral("01.03.24"));
    QCOMPARE(Text(page, "dataFinaleLineEdit"), QStringLiteral("31.03.24"));
    // The previous year is disabled under a period but keeps its text, so nothing has to be
    // restored for it later.
    QCOMPARE(Text(page, "annoPrecedenteLineEdit"), QStringLiteral("2023"));
    QCOMPARE(enabled(), QVector<bool>({false, false, false}));

    ChooseWholePeriod(dialog.findChild<TabSelezionaPeriodo *>());
    QVERIFY(!options.PeriodoSpecificato());
    // The plain texts can come back because the derived ones went into separate fields of the
    // options and never over these.
    QCOMPARE(Text(page, "intest4LineEdit"), QStringLiteral("Year 2024"));
    QCOMPARE(Text(page, "dataInizialeLineEdit"), QStringLiteral("Opening"));
    QCOMPARE(Text(page, "dataFinaleLineEdit"), QStringLiteral("Closing"));
    QCOMPARE(enabled(), QVector<bool>({true, true, true}));
}

// Regression: a period change refilled the page from the options and dropped what had been
// typed but not yet written. The typed texts now go into the fields of the mode they were
// typed under first; texts typed with a period reach only the "Periodo" fields.
void TestEnhancedStatement::typedTextsSurviveAPeriodChange()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    ReportSempliceOpzioni options(book.document);
    options.csIntestazione1 = QStringLiteral("Club");
    options.csIntestazione4 = QStringLiteral("Year");
    options.csInt_Conti_Importo1 = QStringLiteral("Opening");
    DlgReportSemplice dialog(cont, &options);
    auto *page = dialog.findChild<TabReportSemplice *>();
    auto *period = dialog.findChild<TabSelezionaPeriodo *>();
    QVERIFY(page && period);

    // Neither text is written to the options yet. Row 1 is the same text with and without a
    // period, while row 4 has one field for each mode, so the two cover both cases.
    TypeText(page, "intest1LineEdit", QStringLiteral("Club typed"));
    TypeText(page, "intest4LineEdit", QStringLiteral("Year typed"));
    Child<QCheckBox>(page, "conPercentualiCheckBox")->setChecked(true);
    ChoosePeriod(period, QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024"));
    QCOMPARE(Text(page, "intest1LineEdit"), QStringLiteral("Club typed"));
    QVERIFY(Child<QCheckBox>(page, "conPercentualiCheckBox")->isChecked());
    // Written by the period change itself: LeggiDatiDialog has not been called by the test so far.
    // The typed text went to the plain field, since no period was set when it was typed.
    QCOMPARE(options.csIntestazione4, QStringLiteral("Year typed"));

    // Now a period is set, so these three edits stand for the "Periodo" fields and replace the
    // derived 01.03.24 and 31.03.24.
    TypeText(page, "intest4LineEdit", QStringLiteral("First quarter"));
    TypeText(page, "dataInizialeLineEdit", QStringLiteral("From"));
    TypeText(page, "dataFinaleLineEdit", QStringLiteral("To"));
    QVERIFY(page->LeggiDatiDialog());
    QCOMPARE(options.csIntestazione4Periodo, QStringLiteral("First quarter"));
    QCOMPARE(options.csInt_Conti_Importo1Periodo, QStringLiteral("From"));
    QCOMPARE(options.csInt_Conti_Importo2Periodo, QStringLiteral("To"));
    // The other half of the rule: writing under a period leaves the plain fields alone.
    // csInt_Conti_Importo2 was never given a value, so it has to be empty still and not "To".
    QCOMPARE(options.csIntestazione4, QStringLiteral("Year typed"));
    QCOMPARE(options.csInt_Conti_Importo1, QStringLiteral("Opening"));
    QCOMPARE(options.csInt_Conti_Importo2, QString());
    QCOMPARE(options.csIntestazione1, QStringLiteral("Club typed"));

    // Typed with a period, then back to the whole period: the period texts are kept, the
    // plain ones shown again.
    TypeText(page, "intest4LineEdit", QStringLiteral("Q1 again"));
    ChooseWholePeriod(period);
    QCOMPARE(options.csIntestazione4Periodo, QStringLiteral("Q1 again"));
    QCOMPARE(Text(page, "intest4LineEdit"), QStringLiteral("Year typed"));
    // The same period chosen again derives nothing anew: the edits stay.
    ChoosePeriod(period, QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024"));
    // Coming from the whole period, 1 to 31 March counts as a change, so row 4 shows the newly
    // derived dates and not "Q1 again".
    QCOMPARE(Text(page, "intest4LineEdit"), QStringLiteral("01.03.24\\31.03.24"));
}

// Disabled boxes are written back too; OK writes every box into its own field.
void TestEnhancedStatement::checkBoxesAreWrittenEvenWhenDisabled()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    ReportSempliceOpzioni options(book.document);
    options.conBudget = true;
    // The first half of 2024 is set directly in the options, in the stored date form. It has to be
    // there before the page is built, so that the page starts with its budget box disabled.
    options.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240630"));
    QVERIFY(options.PeriodoSpecificato());
    // The page works on its own, without dialog or period page, and writes straight into the
    // options it was given.
    TabReportSemplice page(&options, nullptr);
    QVERIFY(!Child<QCheckBox>(&page, "budgetCheckBox")->isEnabled());
    QVERIFY(Child<QCheckBox>(&page, "budgetCheckBox")->isChecked());
    // Pairs each check box with the option it stands for, as a pointer to member, so one loop can
    // test all twelve. A new box on the page needs a row here to be covered.
    const QVector<std::pair<const char *, bool ReportSempliceOpzioni::*>> boxes = {
        {"contiCheckBox", &ReportSempliceOpzioni::stampaConti},
        {"categorieCheckBox", &ReportSempliceOpzioni::stampaCategorie},
        {"paginaInizialeCheckBox", &ReportSempliceOpzioni::conPaginaIniziale},
        {"finePaginaCheckBox", &ReportSempliceOpzioni::finePaginaDopoConti},
        {"conNumeriContoCheckBox", &ReportSempliceOpzioni::conNumeriConto},
        {"conSaldiAZeroCheckBox", &ReportSempliceOpzioni::conSaldiAZero},
        {"conPercentualiCheckBox", &ReportSempliceOpzioni::conPercentuali},
        {"conMovimentoContoCheckBox", &ReportSempliceOpzioni::conMovimentoConto},
        {"conSaldoPrecedenteCheckBox", &ReportSempliceOpzioni::conSaldoPrecedente},
        {"dataCheckBox", &ReportSempliceOpzioni::conData},
        {"budgetCheckBox", &ReportSempliceOpzioni::conBudget},
        {"numeriPaginaCheckBox", &ReportSempliceOpzioni::conNumeriPagina}};
    // Each box flipped alone: exactly its own field follows.
    for (const auto &[name, field] : boxes) {
        // A fresh copy for each box, because flips are not undone: by the third box the first two
        // options already differ from their starting values, so only the state just before the
        // flip can serve as reference.
        ReportSempliceOpzioni before = options;
        auto *box = Child<QCheckBox>(&page, name);
        QVERIFY2(box, name);
        // setChecked() works on a disabled box as well, where click() would do nothing; the budget
        // and previous balance boxes need that here.
        box->setChecked(!box->isChecked());
        QVERIFY(page.LeggiDatiDialog());
        QCOMPARE(options.*field, !(before.*field));
        // Catches a box that also writes into a second field; the message names the option's box
        // that changed without being touched.
        for (const auto &[other, otherField] : boxes) {
            if (otherField != field)
                QVERIFY2(options.*otherField == before.*otherField, other);
        }
    }
}

// Each row gives the accounting's dates, the first header row of the stored composition and the
// five texts the dialog should open with. Apart from the first row the composition always holds
// "Own ..." texts, so the rows with an empty first row also show that those are replaced.
void TestEnhancedStatement::defaultHeaders_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("stored");    // first header row of the stored composition
    QTest::addColumn<QStringList>("shown"); // rows 1, 2, initial date, final date, previous
    // The previous year is the opening year less one: 2024 - 1 = 2023.
    QTest::newRow("empty first row: file headers, both dates, 2023")
        << "20240101"
        << "20241231"
        << "" << QStringList{"Garden club", "Accounts 2024", "01.01.2024", "31.12.2024", "2023"};
    // An accounting across two calendar years shows which date counts: the opening gives 2013 - 1
    // = 2012, while the closing would have given 2013.
    QTest::newRow("opening in 2013 gives 2012")
        << "20130701"
        << "20140630"
        << "" << QStringList{"Garden club", "Accounts 2024", "01.07.2013", "30.06.2014", "2012"};
    // Without an opening date both texts that depend on it stay empty; the closing date is shown
    // regardless.
    QTest::newRow("no opening date: empty previous year")
        << ""
        << "20241231"
        << "" << QStringList{"Garden club", "Accounts 2024", "", "31.12.2024", ""};
    // Regression: a date that is not a whole stored date became today's date in the header.
    QTest::newRow("a short opening date has no year")
        << "2024"
        << "20241231"
        << "" << QStringList{"Garden club", "Accounts 2024", "", "31.12.2024", ""};
    // A filled first row switches off all defaults, also for the four other texts, even though the
    // file has headers and both dates.
    QTest::newRow("own first row keeps every header")
        << "20240101"
        << "20241231"
        << "Own title"
        << QStringList{"Own title", "Own right", "Own from", "Own to", "Own previous"};
}

// The headers the dialog shows first: those of the composition when it has a first header
// row, else the file's header texts, the accounting's dates with four-digit years and the
// year before the opening.
void TestEnhancedStatement::defaultHeaders()
{
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    // Replaces the dates set by FillBook with those of the data row, before the creator is built.
    cont->DatiBaseConta().DataInizio = opening;
    cont->DatiBaseConta().DataFine = closing;
    SetFileHeaders(book.document, QStringLiteral("Garden club"), QStringLiteral("Accounts 2024"));
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    {
        ReportSempliceOpzioni own(book.document);
        // Only this text decides between own headers and defaults; the four below are the same in
        // each data row.
        own.csIntestazione1 = stored;
        own.csIntestazione2 = QStringLiteral("Own right");
        own.csInt_Conti_Importo1 = QStringLiteral("Own from");
        own.csInt_Conti_Importo2 = QStringLiteral("Own to");
        own.csInt_Cat_Prec = QStringLiteral("Own previous");
        QVERIFY(store.SalvaPreferito(QStringLiteral("Mine"), own));
    }
    ReportSempliceCreator creator(cont, book.document);
    QStringList seen;
    ModalDialogs modal;
    // The handler is registered first, because ModificaPreferito does not return until its dialog
    // is closed. It reads the edits before pressing OK. If no dialog appeared, seen would stay
    // empty and the comparison below would fail.
    modal.Run<DlgReportSemplice>([&seen](DlgReportSemplice *dialog) {
        auto *page = dialog->findChild<TabReportSemplice *>();
        for (const char *name : {"intest1LineEdit", "intest2LineEdit", "dataInizialeLineEdit",
                                 "dataFinaleLineEdit", "annoPrecedenteLineEdit"})
            seen << Text(page, name);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // A variable and not a literal, since the creator takes the name by reference and may change
    // it; OK without a new name keeps "Mine".
    QString name = QStringLiteral("Mine");
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(seen, shown);
    QCOMPARE(name, QStringLiteral("Mine"));
    // What OK stored is what was shown.
    ReportSempliceOpzioni back(book.document);
    // Read from the store into new options, so the comparison does not rest on what the creator
    // still has in memory.
    QVERIFY(store.GetParametriPreferito(name, back));
    QCOMPARE((QStringList{back.csIntestazione1, back.csIntestazione2, back.csInt_Conti_Importo1,
                          back.csInt_Conti_Importo2, back.csInt_Cat_Prec}),
             shown);
}

// A statement printed without its dialog (the default composition of a new book, the archive)
// has the same page header and amount column headings the dialog would have proposed: the
// file's header texts and the accounting's dates.
void TestEnhancedStatement::headersWithoutTheDialog()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    cont->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    cont->DatiBaseConta().DataFine = QStringLiteral("20241231");
    SetFileHeaders(book.document, QStringLiteral("Garden club"), QStringLiteral("Accounts 2024"));
    ReportSempliceCreator creator(cont, book.document);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    // Passes in two cases: the new book has no such composition, or it has one without a first
    // header row. Both leave the headers to the defaults, which is what the report built below has
    // to show.
    QVERIFY(!creator.CaricaPreferito(&store, QStringLiteral("__default__")) ||
            creator.GetOpzioni().csIntestazione1.isEmpty());
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF(10, 10, 10, 10)));
    QStringList texts;
    // A std::function with a name, because the lambda calls itself for the children; it captures
    // itself and texts by reference. Empty texts are left out, so the failure messages stay
    // readable.
    std::function<void(const Report::BaseNode *)> collect = [&](const Report::BaseNode *node) {
        if (!node->GetText().isEmpty())
            texts << node->GetText();
        for (const Report::BaseNode *child : node->GetChildren())
            collect(child);
    };
    // The file's header texts head every page; the dates head the amount columns.
    collect(document.GetHeader());
    collect(&document);
    // Looks for nodes whose whole text is the header, while the dates below are searched in the
    // joined text and may be part of a longer one.
    for (const QString &expected : {QStringLiteral("Garden club"), QStringLiteral("Accounts 2024")})
        QVERIFY2(texts.contains(expected),
                 qPrintable(expected + QLatin1String(" missing from: ") +
                            texts.join(QLatin1String(" | "))));
    // The amount columns' headings: the dates in the record's de_CH form with a four-digit
    // year, each beside its percentage column in the heading row.
    const QString all = texts.join(QLatin1String(" | "));
    for (const char *date : {"01.01.2024", "31.12.2024"})
        QVERIFY2(all.contains(QLatin1String(date)), qPrintable(all));
}

// Cancel: false, the store keeps its composition as it was, and the options are those the
// composition and the default headers gave, whatever the pages wrote while open.
void TestEnhancedStatement::refusedDialogStoresNothing()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    ReportSempliceCreator creator(cont, book.document);
    ModalDialogs modal;
    modal.Run<DlgReportSemplice>([](DlgReportSemplice *dialog) {
        auto *page = dialog->findChild<TabReportSemplice *>();
        // Both kinds of change are tried: a text that is only typed, and a period, which the pages
        // write into the options at once. Cancel has to undo the second as well.
        TypeText(page, "intest3LineEdit", QStringLiteral("typed, then cancelled"));
        ChoosePeriod(dialog->findChild<TabSelezionaPeriodo *>(), QStringLiteral("01.03.2024"),
                     QStringLiteral("31.03.2024"));
        // Left on the second page (the index counts from 0) to show further down that the page
        // index is remembered even after Cancel.
        dialog->SetCurrentTab(1);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    QString name = QStringLiteral("Never");
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("Never"));
    QVERIFY(!store.EsistePreferito(QStringLiteral("Never")));
    // The refused composition is not stored under the default name either.
    QVERIFY(!store.EsistePreferito(ClasseListaPreferiti::NomeDefault));
    QCOMPARE(store.GetLastPageIndex(), 1);
    QVERIFY(creator.GetOpzioni().csIntestazione3.isEmpty());
    QVERIFY(!creator.GetOpzioni().PeriodoSpecificato());
    // Not empty, because the default headers are set before the dialog opens and survive Cancel:
    // 2024 - 1 = 2023.
    QCOMPARE(creator.GetOpzioni().csInt_Cat_Prec, QStringLiteral("2023"));

    // Without an accounting there is nothing to edit.
    ReportSempliceCreator orphan(nullptr, book.document);
    QVERIFY(!orphan.ModificaPreferito(&store, name, nullptr));
}

// The title is the file's base name, followed by a space and the description of the parameters
// once there is one: "2024", then "2024 Final". The page orientation does not depend on the style
// options.
void TestEnhancedStatement::titleAndOrientation()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    // The title needs a file name, so the book is saved first; 2024.ac2 gives "2024" without its
    // extension.
    QVERIFY(Save(book.document, m_dir.filePath(QStringLiteral("2024.ac2"))));
    ReportSempliceCreator creator(cont, book.document);
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("2024"));
    creator.SetDescrizioneParametri(QStringLiteral("Final"));
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("2024 Final"));
    QCOMPARE(creator.GetOrientamentoPagina(), 2);
    // Written through the reference that GetOpzioni returns, so it changes the creator's own
    // options; the orientation stays 2 all the same.
    creator.GetOpzioni().parametriStile.csOrientamento = QStringLiteral("landscape");
    QCOMPARE(creator.GetOrientamentoPagina(), 2);
    // Compares addresses: the caller gets the creator's own options and not a copy. The cast gives
    // both sides the base class type that QCOMPARE needs.
    QCOMPARE(creator.GetParametri(), static_cast<ParametriDlgXML *>(&creator.GetOpzioni()));
}

// The generator's report, built again with the same options; the creator keeps no messages.
void TestEnhancedStatement::reportIsBuilt()
{
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    ReportSempliceCreator creator(cont, book.document);
    // Document and sheet are new in each run while the creator stays, so anything left over in it
    // from the first report would show in the second.
    for (int run = 0; run < 2; ++run) {
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF(10, 10, 10, 10)));
        QVERIFY(!document.GetChildren().isEmpty());
        QVERIFY(creator.GetMessaggiReport().isEmpty());
    }
}

// The window's command with the dialog: the composition "Final" typed on its page, the
// preview writes a PDF that outside programs read back with the book's figures.
void TestEnhancedStatement::windowCommandWritesAPdf()
{
    // Comes before any global is changed, because QSKIP leaves the test at once.
    for (const char *tool : {"pdftotext", "qpdf", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("outside tools missing (scripts/install-deps.sh installs them)");
    }
    ImpostazioniBase settings;
    ImpostazioniBase *previousSettings = GetImpostazioniBase();
    SetImpostazioniBase(&settings);
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    const QString pdf = m_dir.filePath(QStringLiteral("statement.pdf"));
    // Answers the save dialog of the PDF export: the file goes into the temporary folder and is
    // not opened afterwards. It is set up before the command runs, since the export happens inside
    // it.
    m_dialogs->ExpectSaveAndDisplay([&pdf](QString &fileName, bool &show) {
        fileName = pdf;
        show = false;
        return true;
    });
    bool shown = false;
    {
        CassaBaseWindow window(book.document);
        QVERIFY(window.GetBilancioAction()->isEnabled());
        ModalDialogs modal(20000);
        // The two handlers follow the order of the dialogs: the statement dialog has to be
        // accepted before the preview opens.
        modal.Run<DlgReportSemplice>([](DlgReportSemplice *dialog) {
            auto *page = dialog->findChild<TabReportSemplice *>();
            TypeText(page, "intest3LineEdit", QStringLiteral("Statement of the year"));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
            // If the edit were missing, the composition would not get the name "Final", and the
            // read-back from the store below would fail.
            if (name)
                name->setText(QStringLiteral("Final"));
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        modal.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) {
            if (auto *action = preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
                action->trigger();
            // The preview is closed whether or not the action was found, so that
            // BilancioVisualizza can return; a missing export then shows up as a missing file.
            preview->reject();
        });
        // The result is kept and checked later, as a failing QVERIFY here would leave before the
        // settings are put back.
        shown = window.BilancioVisualizza(ClasseListaPreferiti::NomeDefault, 3);
    }
    // The window is gone by now and the local settings soon will be, so the earlier ones are put
    // back before the first check that can leave the function.
    SetImpostazioniBase(previousSettings);
    QVERIFY(shown);
    QVERIFY(QFileInfo::exists(pdf));
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    ReportSempliceOpzioni back(book.document);
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Final"), back));
    QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("Final"));
    QCOMPARE(back.csIntestazione3, QStringLiteral("Statement of the year"));

    // Preset to -1 because Run leaves it alone when qpdf does not start; 0 would then pass for a
    // good file.
    int exitCode = -1;
    (void)Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY(Run(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String("Pages:")));
    // "-" makes pdftotext write to standard output, which is what Run returns.
    const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QLatin1String("Statement of the year")), qPrintable(text));
    // Cash 1000 + 500 - 200; income 500 - expenses 200.
    QVERIFY2(text.contains(QLatin1String("1'300.00")), qPrintable(text));
    // The result of 300.00 must stand by itself: in "1'300.00" the 300 follows an apostrophe, so
    // the cash balance cannot pass for it.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|[^'0-9])300\\.00"))),
             qPrintable(text));
}

// The whole-accounting archive to PDF prints the cash book's statement through its creator,
// with the stored composition.
void TestEnhancedStatement::archiveWritesTheStatement()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext missing (scripts/install-deps.sh installs it)");
    Holder book(IncomeExpenseKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    {
        ReportSempliceOpzioni stored(book.document);
        stored.csIntestazione1 = QStringLiteral("Archived statement");
        IPreferiti store = cont->GetPreferiti(EnhancedId);
        // The name is what ties the two parts together: the archive item below selects its
        // composition by the same "Year end".
        QVERIFY(store.SalvaPreferito(QStringLiteral("Year end"), stored));
        QVERIFY(store.Salva(false));
    }
    // Gives the archive its way to create the statement. This is static state of CB_ArchiviaTo, so
    // it is emptied again after the run, ahead of the check of ok.
    kiv::InstallEnhancedStatementArchive();
    const QString path = m_dir.filePath(QStringLiteral("archive.pdf"));
    bool ok = false;
    {
        CB_ArchiviaTo driver(book.document, 5);
        // FillBook has already rechecked the book, so the figures are current without another
        // recalculation.
        driver.GetParametri()->ricalcolaTutto = false;
        CB_ArchiviaTo_parametri::Item *item =
            driver.GetParametri()->TrovaElemento(CB_ArchiviaTo_parametri::ID_BILANCIO1);
        QVERIFY(item);
        // The item has to be switched on and given its composition; the header "Archived
        // statement" in the PDF shows that the stored one was used and not the defaults.
        item->print = true;
        item->viewSelected = QStringLiteral("Year end");
        // Lives in the inner block, so it is closed and fully written before pdftotext reads it by
        // its path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        ok = driver.Esegui(file);
    }
    (void)CB_ArchiviaTo::SetCreaReportBilancio({});
    QVERIFY(ok);
    const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QLatin1String("Archived statement")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("1'300.00")), qPrintable(text));
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEnhancedStatement)
#include "tst_enhancedstatement.moc"
