// The enhanced balance sheet's creator and its option dialog on a small double entry: the
// column headers it proposes, the report texts of the file, compositions stored, renamed and
// left alone by a cancel, the title, the problems of a build posted while the report is still
// laid out, the window's command through the preview, and the PDF checked with outside tools.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "applocaleinfo.h"
#include "basenode.h"
#include "classelistapreferiti.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "dlgdoppiabasestampa.h"
#include "dlgprintpreview2.h"
#include "documentnode.h"
#include "doppiabasestampacreator.h"
#include "doppiabasewindow.h"
#include "doppiamsg.h"
#include "ipreferiti.h"
#include "reportbilancioopzioni.h"
#include "reportexportertool.h"
#include "reportqtout.h"
#include "tablenode.h"
#include "virtualnode.h"
#include "tabdoppiabasestampa.h"
#include "tabselezionaperiodo.h"
#include "userdialogs.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

using namespace yeartest;

namespace {

// The kind every Holder in these tests is built with; the holder's logic is then asked for as
// ContDoppia, which is the type the creator and Fill2024 need.
const IdApplicazione DoubleKind(100, 100, 100);
// The key the compositions are kept under. The direct store checks, the window's command and the
// raw text read from the document all use it, so they must share this one constant to see the same
// data.
const QString EnhancedId = QStringLiteral("ReportEnhancedSemplice");

// The book "2024": opening 20240101, closing 20241231; 1000 Cash opening 1000.00, 2800
// Equity -1000.00; 20240110 sale 1000/3000 500.00, 20240120 expense 4000/1000 200.00.
// Cash: 1000 + 500 - 200 = 1300.00; revenue 500 - expenses 200 = profit 300.00, on both sides:
// assets 1300 - liabilities 1000 = 300.
ContDoppia *Fill2024(ContDoppia *logic, const QString &opening = QStringLiteral("20240101"),
                     const QString &closing = QStringLiteral("20241231"))
{
    using namespace kiv::col;
    // A null logic is passed on, so the caller's QVERIFY(cont) fails in the test itself instead of
    // the helper crashing.
    if (!logic)
        return nullptr;
    // Taken by reference, so the two dates are written straight into the accounting's base data.
    // Either may be empty, which the header tests use.
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DataInizio = opening;
    data.DataFine = closing;
    // BClass 1 is assets, 2 liabilities, 3 expenses and 4 revenue. Credit openings are negative,
    // and the openings cancel out (1000.00 - 1000.00 = 0), so the book starts in balance.
    Fill(logic->GetTabConti(),
         {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"},
               {Accounts::BClass, "1"}, {Accounts::Opening, "1000.00"}}),
          Row({{Accounts::Account, "2800"}, {Accounts::Description, "Equity"},
               {Accounts::BClass, "2"}, {Accounts::Opening, "-1000.00"}}),
          Row({{Accounts::Account, "4000"}, {Accounts::Description, "Expenses"},
               {Accounts::BClass, "3"}}),
          Row({{Accounts::Account, "3000"}, {Accounts::Description, "Revenue"},
               {Accounts::BClass, "4"}})});
    // The transactions fall in the accounting's year.
    const QString year = (closing.isEmpty() ? opening : closing).left(4);
    // The year comes from the closing date, or from the opening date when there is no closing:
    // "20131231" gives "20130110". The byte arrays are named variables because the rows below take
    // bare pointers into them, which must stay valid until Fill returns.
    const QByteArray sale = (year + QStringLiteral("0110")).toLatin1();
    const QByteArray expense = (year + QStringLiteral("0120")).toLatin1();
    Fill(logic->GetTabMovimenti(),
         {Row({{Transactions::Date, sale.constData()}, {Transactions::AccountDebit, "1000"},
               {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "500.00"},
               {Transactions::Description, "Sale"}}),
          Row({{Transactions::Date, expense.constData()}, {Transactions::AccountDebit, "4000"},
               {Transactions::AccountCredit, "1000"}, {Transactions::Amount, "200.00"},
               {Transactions::Description, "Expense"}})});
    // Runs last, once the dates, accounts and transactions are all in place. It can also switch
    // the message display on, so a test that checks the display has to turn it off again after
    // this helper.
    logic->RecheckAll();
    return logic;
}

// Looks the field up by object name at any depth below the parent. A missing one is named in a
// warning and comes back as null, which Headers and Type handle; a caller that chains straight on
// the result needs the name to exist.
QLineEdit *Edit(QWidget *parent, const char *name)
{
    auto *edit = parent->findChild<QLineEdit *>(QLatin1String(name));
    if (!edit)
        qWarning("no line edit %s", name);
    return edit;
}

// The four column headers the base page shows.
QStringList Headers(QWidget *dialog)
{
    // The order is current balance, previous balance, current P&L, previous P&L, the same as in
    // the overload for options, so the two lists can be compared directly. A missing field adds a
    // marker rather than being dropped, which keeps the other positions in place.
    QStringList shown;
    for (const char *name : {"intCurrentBilLineEdit", "intPrecBilLineEdit", "intCurrentCeLineEdit",
                             "intPrecCeLineEdit"}) {
        QLineEdit *edit = Edit(dialog, name);
        shown << (edit ? edit->text() : QStringLiteral("<missing>"));
    }
    return shown;
}

// The same four headers in the same order as the dialog's overload, read from a composition
// instead of from the fields.
QStringList Headers(const ReportBilancioOpzioni &options)
{
    return {options.csInt_CurrentBil, options.csInt_PrecBil, options.csInt_CurrentCE,
            options.csInt_PrecCE};
}

// The stored composition as XML text, empty when there is none.
QString StoredXml(const IPreferiti &store, const QString &name, const KivCartella *document)
{
    // The composition is read into a fresh record and written out again as XML, so two calls can
    // be compared to prove that nothing in it changed, not just one header.
    ReportBilancioOpzioni record(document);
    if (!store.GetParametriPreferito(name, record))
        return QString();
    QString text;
    QTextStream out(&text);
    record.ScriviInXml().save(out, 1);
    // The stream buffers what it writes; without the flush the text could be returned before the
    // XML has reached it.
    out.flush();
    return text;
}

// Stands in for a user who types and leaves the field: setText alone does not emit
// editingFinished, so code that reacts to the end of an edit would not run. The QVERIFY inside
// leaves only this helper; the test goes on after it.
void Type(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit);
    edit->setText(text);
    emit edit->editingFinished();
}

// Every text of the report tree, in document order.
void CollectTexts(const Report::BaseNode *node, QStringList &texts)
{
    if (!node)
        return;
    const QString text = node->GetText();
    if (!text.isEmpty())
        texts << text;
    for (const Report::BaseNode *child : node->GetChildren())
        CollectTexts(child, texts);
}

// The texts of the leaves under a node, in document order (a node with children answers
// theirs joined).
void LeafTexts(const Report::BaseNode *node, QStringList &texts)
{
    if (!node)
        return;
    // Only childless nodes contribute. Taking the text of inner nodes too would list the same
    // words twice, once joined in the parent and once in the leaf. Empty leaves are left out, so a
    // blank cell shortens the list instead of adding an empty entry.
    if (node->GetChildren().isEmpty()) {
        if (!node->GetText().isEmpty())
            texts << node->GetText();
        return;
    }
    for (const Report::BaseNode *child : node->GetChildren())
        LeafTexts(child, texts);
}

// The result of one outside program. The exit code stays -1 unless the program started and ended
// normally, so a comparison with 0 also catches a tool that could not run.
struct Tool
{
    int exitCode = -1;
    QString output;
};

Tool RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Error output is merged into the normal output, so a failed check prints the tool's own
    // complaint as well.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Tool run;
    // Waits without a time limit. It returns false when the program could not be started, and the
    // untouched result with exit code -1 goes back.
    if (!process.waitForFinished(-1))
        return run;
    // After a crash the process's exit code has no meaning, so -1 replaces it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

} // namespace

// The dialogs under test are modal and block the call that opens them. Each test therefore first
// registers with ModalDialogs what to do when a dialog of a given class appears, then makes the
// call, and checks the captured values after it returns. Message boxes and file choices go through
// the ScriptedDialogs installed by init instead. Qt Test runs init and cleanup around every data
// row, so each row starts with an empty message list and fresh scripts.
class TestBalanceSheetCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void headersFromTheDates_data();
    void headersFromTheDates();
    void reportTextsOfTheFile();
    void compositionKeepsItsOwnHeaders();
    void compositionStoredRenamedOrLeft_data();
    void compositionStoredRenamedOrLeft();
    void typedHeaderSurvivesAPeriodChange();
    void dialogPages();
    void titleOfTheReport();
    void withoutADocumentNothingHappens();
    void problemsPostedAndReportStillBuilt();
    void windowCommandThroughThePreview();
    void defaultReportFromTheMenu();
    void pdfOfTheBalanceSheet();
    void damagedCompositions_data();
    void damagedCompositions();

private:
    // Shared by all tests of the run, so each file written here needs a name of its own; the
    // directory is removed with the test object.
    QTemporaryDir m_dir;
    // Owned by this class: made in init and deleted in cleanup, once for each test or data row.
    ScriptedDialogs *m_dialogs = nullptr;
    // What was installed before init, kept so that cleanup can put it back.
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestBalanceSheetCreator::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    // Dates show as "dd.MM.yyyy" and amounts as "1'300.00" in Swiss German.
    CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    RegisterContDoppia();
    QVERIFY(m_dir.isValid());
}

void TestBalanceSheetCreator::cleanupTestCase()
{
    // Taken down in the reverse order of initTestCase.
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestBalanceSheetCreator::init()
{
    // The message manager is shared by the whole run, so the display is switched off and the list
    // emptied; otherwise messages of an earlier test would be counted in this one.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestBalanceSheetCreator::cleanup()
{
    // A test may end with the display on, since a recheck or a build with problems switches it on.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    // The earlier dialogs go back before the scripted ones are deleted, so the installed pointer
    // never refers to a deleted object.
    kiv::SetUserDialogs(m_previousDialogs);
    // The errors are copied out before the delete and checked last: a failing QVERIFY2 returns at
    // once and would skip the restoring and the delete if it came earlier.
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestBalanceSheetCreator::headersFromTheDates_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QStringList>("headers"); // current and previous balance, current and previous P&L
    // The display form is the locale's short date: "dd.MM.yy" in Swiss German.
    QTest::newRow("both dates") << "20240101" << "20241231"
                                << QStringList{"31.12.24", "01.01.24", "2024", "2023"};
    // The previous P&L year is the opening year less one: 2013 - 1 = 2012.
    QTest::newRow("opening in 2013") << "20130101" << "20131231"
                                     << QStringList{"31.12.13", "01.01.13", "2013", "2012"};
    // Without an opening date the previous-year P&L header keeps its default, empty.
    QTest::newRow("no opening date") << "" << "20241231"
                                     << QStringList{"31.12.24", "", "2024", ""};
    // Without a closing date both current headers are empty, while the previous ones still follow
    // from the opening date: 01.01.24 and 2024 - 1 = 2023.
    QTest::newRow("no closing date") << "20240101" << ""
                                     << QStringList{"", "01.01.24", "", "2023"};
}

// Checks the proposed headers twice: as the dialog shows them on opening, and as they are stored
// once the dialog is confirmed without touching them.
void TestBalanceSheetCreator::headersFromTheDates()
{
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(QStringList, headers);
    // Declared before the creator, which is given the book's logic and document, so that it is
    // destroyed after it.
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>(), opening, closing);
    QVERIFY(cont);
    DoppiaBaseStampaCreator creator(cont, book.document);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    QStringList shown;
    ModalDialogs answers;
    answers.Run<DlgDoppiabaseStampa>([&](DlgDoppiabaseStampa *dialog) {
        shown = Headers(dialog);
        // The default composition is stored under a name of its own.
        Edit(dialog, "nameLineEdit")->setText(QStringLiteral("Year"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // Passed in as the composition to edit and changed by the call to the name confirmed in the
    // dialog, so the read below looks under "Year".
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(shown, headers);
    ReportBilancioOpzioni stored(book.document);
    QVERIFY(store.GetParametriPreferito(name, stored));
    QCOMPARE(Headers(stored), headers);
}

void TestBalanceSheetCreator::reportTextsOfTheFile()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    // The file's own printout texts and variables: the labels and the headers come from them,
    // not from the dates.
    cont->Testi().SetString(ReportBilancioOpzioni::TestoAttivi, QStringLiteral("Our assets"));
    // The expected list below shows where the two variables land: 14 is the current balance
    // header, 17 the previous P&L header.
    cont->Variabili().SetString(14, QStringLiteral("Year end"));
    cont->Variabili().SetString(17, QStringLiteral("Last year"));
    DoppiaBaseStampaCreator creator(cont, book.document);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    QStringList shown;
    ModalDialogs answers;
    answers.Run<DlgDoppiabaseStampa>([&](DlgDoppiabaseStampa *dialog) {
        shown = Headers(dialog);
        // The default composition is stored under a name of its own.
        Edit(dialog, "nameLineEdit")->setText(QStringLiteral("Year"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    // The two headers without a variable come out empty; they do not fall back to 01.01.24 and
    // 2024, although the book has both dates.
    QCOMPARE(shown, (QStringList{"Year end", "", "", "Last year"}));
    // The file's label has to reach the creator's options as well, not only the dialog.
    QCOMPARE(creator.GetOpzioni().ccTesti[ReportBilancioOpzioni::TestoAttivi],
             QStringLiteral("Our assets"));
}

void TestBalanceSheetCreator::compositionKeepsItsOwnHeaders()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    {
        // Four texts that could not come from the dates, so any header filled in again by the
        // dialog would show at once.
        ReportBilancioOpzioni own(book.document);
        own.csInt_CurrentBil = QStringLiteral("December");
        own.csInt_PrecBil = QStringLiteral("January");
        own.csInt_CurrentCE = QStringLiteral("This year");
        own.csInt_PrecCE = QStringLiteral("Last year");
        QVERIFY(store.SalvaPreferito(QStringLiteral("Final"), own));
    }
    DoppiaBaseStampaCreator creator(cont, book.document);
    QStringList shown;
    ModalDialogs answers;
    answers.Run<DlgDoppiabaseStampa>([&](DlgDoppiabaseStampa *dialog) {
        shown = Headers(dialog);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = QStringLiteral("Final");
    // An existing name is edited here, so the dialog must load that composition; for the same book
    // the dates alone would give 31.12.24, 01.01.24, 2024 and 2023.
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(shown, (QStringList{"December", "January", "This year", "Last year"}));
}

void TestBalanceSheetCreator::compositionStoredRenamedOrLeft_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    // The names in the order the store lists them. "__default__" is saved first but expected last,
    // so this is not the order of saving.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("headerOfTyped"); // the stored P&L header under the final name
    // The store holds "__default__" and "Quarter" (header "Q") before each row; the dialog
    // types "Typed" as the current-year P&L header.
    QTest::newRow("same name stores in place")
        << "Quarter" << "Quarter" << true << QStringList{"Quarter", "__default__"} << "Typed";
    // Confirming "Quarter" under the name "Year" leaves one composition, not two: the old name has
    // to disappear from the list.
    QTest::newRow("renamed replaces the old")
        << "Quarter" << "Year" << true << QStringList{"Year", "__default__"} << "Typed";
    // Renaming the default adds a composition instead: "__default__" remains, and "Quarter" is not
    // touched.
    QTest::newRow("the default renamed stays")
        << "__default__" << "Year" << true << QStringList{"Quarter", "Year", "__default__"}
        << "Typed";
    // Both the new name and the new header were entered before the cancel; the stored header must
    // still be "Q" and "Year" must not exist.
    QTest::newRow("cancel stores nothing")
        << "Quarter" << "Year" << false << QStringList{"Quarter", "__default__"} << "Q";
}

void TestBalanceSheetCreator::compositionStoredRenamedOrLeft()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QStringList, stored);
    QFETCH(QString, headerOfTyped);
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    {
        ReportBilancioOpzioni own(book.document);
        // The default is saved before the header is changed, so only "Quarter" carries "Q".
        QVERIFY(store.SalvaPreferito(ClasseListaPreferiti::NomeDefault, own));
        own.csInt_CurrentCE = QStringLiteral("Q");
        QVERIFY(store.SalvaPreferito(QStringLiteral("Quarter"), own));
    }
    // Page 2 differs from the first page, so opening on it proves that the remembered index was
    // used.
    store.SetLastPageIndex(2);
    // Taken before the dialog opens, for the cancelled row's comparison of the whole composition.
    const QString before = StoredXml(store, QStringLiteral("Quarter"), book.document);
    DoppiaBaseStampaCreator creator(cont, book.document);
    // No page has this index, so the check below fails if the dialog never opened.
    int openedOn = -5;
    ModalDialogs answers;
    answers.Run<DlgDoppiabaseStampa>([&](DlgDoppiabaseStampa *dialog) {
        // Has to be read before the next line moves to page 0, which is in turn the index expected
        // in the store afterwards.
        openedOn = dialog->GetCurrentTab();
        dialog->SetCurrentTab(0);
        Type(Edit(dialog, "intCurrentCeLineEdit"), QStringLiteral("Typed"));
        Edit(dialog, "nameLineEdit")->setText(typed);
        ModalDialogs::PressButton(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    // A copy, because the call may overwrite it and the original name is still needed for the
    // comparison after a cancel.
    QString inOut = name;
    QCOMPARE(creator.ModificaPreferito(&store, inOut, nullptr), accept);
    // Opened on the page the store remembers; the page shown last is kept either way.
    QCOMPARE(openedOn, 2);
    QCOMPARE(store.GetLastPageIndex(), 0);
    QCOMPARE(store.GetListaPreferiti(), stored);
    // The caller's name follows the typed one only when the dialog was confirmed.
    QCOMPARE(inOut, accept ? typed : name);
    ReportBilancioOpzioni read(book.document);
    QVERIFY(store.GetParametriPreferito(accept ? typed : QStringLiteral("Quarter"), read));
    QCOMPARE(read.csInt_CurrentCE, headerOfTyped);
    if (!accept)
        QCOMPARE(StoredXml(store, QStringLiteral("Quarter"), book.document), before);
}

// Guards a header typed by hand against the refills that a change of period causes: it may be
// hidden while a period is active, but must return with the whole year and be what gets stored.
void TestBalanceSheetCreator::typedHeaderSurvivesAPeriodChange()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    DoppiaBaseStampaCreator creator(cont, book.document);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    ModalDialogs answers;
    QString shownWithPeriod;
    answers.Run<DlgDoppiabaseStampa>([&](DlgDoppiabaseStampa *dialog) {
        // Goes through Type so that the dialog also gets the signal that the edit is finished.
        Type(Edit(dialog, "intCurrentBilLineEdit"), QStringLiteral("Year end typed"));
        // A period chosen and taken back: the page is refilled twice meanwhile.
        auto *period = dialog->findChild<TabSelezionaPeriodo *>();
        QVERIFY(period);
        // A click rather than a direct change of the checked state, so that the button's clicked
        // signal is sent as for a user.
        period->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton"))->click();
        Type(Edit(period, "startDateEdit"), QStringLiteral("01.01.2024"));
        Type(Edit(period, "endDateEdit"), QStringLiteral("31.03.2024"));
        // Read while the period 01.01.2024 to 31.03.2024 is still active; after the next click it
        // would be too late.
        shownWithPeriod = Edit(dialog, "intCurrentBilLineEdit")->text();
        period->findChild<QRadioButton *>(QStringLiteral("periodAllRadioButton"))->click();
        Edit(dialog, "nameLineEdit")->setText(QStringLiteral("Year"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    // With a period the header shows the period's own text, not the typed one.
    QVERIFY(shownWithPeriod != QLatin1String("Year end typed"));
    // The typed text must be in the options the creator will build from, and below also in the
    // stored composition.
    QCOMPARE(creator.GetOpzioni().csInt_CurrentBil, QStringLiteral("Year end typed"));
    ReportBilancioOpzioni stored(book.document);
    QVERIFY(store.GetParametriPreferito(name, stored));
    QCOMPARE(stored.csInt_CurrentBil, QStringLiteral("Year end typed"));
}

void TestBalanceSheetCreator::dialogPages()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    ReportBilancioOpzioni options(book.document);
    // Built directly and never shown. That is why the check at the end asks for visibility
    // relative to the page: isVisible would be false for every child of a dialog that is not on
    // screen.
    DlgDoppiabaseStampa dialog(cont, &options);
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Enhanced balance sheet"));
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    // Comparing the class names in tab order checks the number of pages, their kind and their
    // sequence at once. The page indexes kept in the store count along this order, so page 2 is
    // TabStile.
    QStringList classes;
    for (int i = 0; i < tabs->count(); ++i)
        classes << QString::fromLatin1(tabs->widget(i)->metaObject()->className());
    QCOMPARE(classes, (QStringList{"TabDoppiabaseStampa", "TabSelezionaPeriodo", "TabStile",
                                   "TabTesti", "TabMargini"}));
    // A double entry without foreign currencies does not offer them.
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("conImportiInDivisaCheckBox"))
                 ->isVisibleTo(tabs->widget(0)));
}

void TestBalanceSheetCreator::titleOfTheReport()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    // The title is taken from the file name without its extension, so the book has to be saved
    // first: "2024.ac2" gives "2024".
    QVERIFY(Save(book.document, m_dir.filePath(QStringLiteral("2024.ac2"))));
    DoppiaBaseStampaCreator creator(cont, book.document);
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("2024"));
    // The description of the composition is added after the file name, separated by a space.
    creator.SetDescrizioneParametri(QStringLiteral("Final"));
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("2024 Final"));
    QCOMPARE(creator.GetOrientamentoPagina(), 2);
    QVERIFY(creator.GetMessaggiReport().isEmpty());
    // Both getters must lead to the same object, so that a change made through the general
    // parameters reaches the options used for the report. The cast to the base type makes the two
    // pointers comparable.
    QCOMPARE(creator.GetParametri(), static_cast<ParametriDlgXML *>(&creator.GetOpzioni()));
}

void TestBalanceSheetCreator::withoutADocumentNothingHappens()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    // A real store from a real book, so the refusal below can only come from the creator having
    // neither accounting nor document.
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    DoppiaBaseStampaCreator creator(nullptr, nullptr);
    // No dialog opens (none is scripted) and nothing is stored.
    ModalDialogs answers(500);
    QString name = QStringLiteral("Final");
    // Refused with the name left as it was and, as checked next, with nothing written to the
    // store.
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("Final"));
    QVERIFY(store.GetListaPreferiti().isEmpty());
    Report::DocumentNode report(QStringLiteral("balance"));
    Report::CssStyleSheet sheet;
    // Building gives up in the same way and returns false instead of failing on the null
    // accounting.
    QVERIFY(!creator.CreaReport(&report, &sheet, QSizeF(595, 842), QMarginsF()));
    QVERIFY(creator.GetTitoloReport().isEmpty());
}

void TestBalanceSheetCreator::problemsPostedAndReportStillBuilt()
{
    using namespace kiv::col;
    // Both books run inside one test function, so the reset that init does has to be repeated at
    // the start of each pass.
    for (const bool suspense : {false, true}) {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ToolMgr::GetMsgMgr()->ClearList();
        Holder book(DoubleKind);
        ContDoppia *cont = Fill2024(book.As<ContDoppia>());
        QVERIFY(cont);
        // Fill2024 ends with a recheck, which may have switched the display on; it must be off
        // here for the later check that the build itself switches it on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        if (suspense) {
            // An account of no class takes 50.00 of revenue: the balance sheet shows a profit
            // of 1300 + 0 - 1000 = 300, the P&L 550 - 200 = 350.
            ListaRighe accounts = cont->GetTabConti()->GetRighe();
            accounts.AppendRiga(Row({{Accounts::Account, "9000"}, {Accounts::Description, "Suspense"}}),
                                true);
            // The list with the new row is handed back to the table; the account has to be there
            // before the transaction that uses it is added and rechecked.
            cont->GetTabConti()->SetRighe(accounts);
            ListaRighe moves = cont->GetTabMovimenti()->GetRighe();
            moves.AppendRiga(Row({{Transactions::Date, "20240410"},
                                  {Transactions::AccountDebit, "9000"},
                                  {Transactions::AccountCredit, "3000"},
                                  {Transactions::Amount, "50.00"}}),
                             true);
            cont->GetTabMovimenti()->SetRighe(moves);
            // The full recheck switches the display on and reports the account of no class.
            m_dialogs->ExpectNotice(false, QStringLiteral("Debit account has no BClass"));
            m_dialogs->ExpectNotice(false, QStringLiteral("account without BClass"));
            cont->RecheckAll();
            // Drops the messages of the recheck, so that only those of the report are counted from
            // here on.
            ToolMgr::GetMsgMgr()->ClearList();
            ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        }
        // With the display on, the list's notice shows the first problem of each build.
        if (suspense) {
            // One notice for each of the two builds below, since each of them posts its problems
            // anew.
            m_dialogs->ExpectNotice(false, QStringLiteral("don't match"));
            m_dialogs->ExpectNotice(false, QStringLiteral("don't match"));
        }
        DoppiaBaseStampaCreator creator(cont, book.document);
        Report::DocumentNode report(QStringLiteral("balance"));
        Report::CssStyleSheet sheet;
        // The difference is reported but does not stop the build: it still returns true and the
        // report has content.
        QVERIFY(creator.CreaReport(&report, &sheet, QSizeF(595, 842), QMarginsF(20, 20, 20, 20)));
        QVERIFY(!report.GetChildren().isEmpty());
        // The build turns the display on only when it has something to report; with the balanced
        // book it stays off.
        QCOMPARE(ToolMgr::GetMsgMgr()->IsMsgDisplay(), suspense);
        const bool posted =
            HasMessage(book.document, QStringLiteral("REP_ERR_DIFFUTILEATTUALE"));
        QVERIFY2(posted == suspense, qPrintable(Messages(book.document).join(QLatin1Char('\n'))));
        if (!suspense)
            QVERIFY2(Messages(book.document).isEmpty(),
                     qPrintable(Messages(book.document).join(QLatin1Char('\n'))));
        // A second build posts the same messages again, and lays the report out again.
        const int count = ToolMgr::GetMsgMgr()->GetMessageCount();
        Report::DocumentNode again(QStringLiteral("balance"));
        Report::CssStyleSheet againSheet;
        QVERIFY(creator.CreaReport(&again, &againSheet, QSizeF(595, 842), QMarginsF()));
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), suspense ? 2 * count : 0);
    }
}

void TestBalanceSheetCreator::windowCommandThroughThePreview()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    DoppiaBaseWindow window(book.document);
    QVERIFY(window.GetBilancioAction()->isEnabled());
    {
        // The window hands over a bare pointer, which the test owns from here on. The cast proves
        // that the window maps this key to the balance sheet's creator.
        std::unique_ptr<IParametriEditor> editor(window.PreferitiGetEditor(EnhancedId));
        QVERIFY(dynamic_cast<DoppiaBaseStampaCreator *>(editor.get()));
    }
    ModalDialogs answers(20000);
    // Two modal windows follow each other in one command, the options and then the preview, so
    // both answers are registered before the command starts.
    answers.Run<DlgDoppiabaseStampa>([](DlgDoppiabaseStampa *dialog) {
        Edit(dialog, "nameLineEdit")->setText(QStringLiteral("Final"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // The preview exports the report to PDF, as the user would from its toolbar.
    const QString pdf = m_dir.filePath(QStringLiteral("window-balance.pdf"));
    // Answers the file choice of the export: it supplies the path, declines to open the file
    // afterwards and confirms.
    m_dialogs->ExpectSaveAndDisplay([&](QString &fileName, bool &show) {
        fileName = pdf;
        show = false;
        return true;
    });
    answers.Run<DlgPrintPreview2>([&](DlgPrintPreview2 *preview) {
        // Without the action nothing is exported, and the check for the file below reports it. The
        // preview is closed in either case, so the command can return.
        if (auto *action = preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
            action->trigger();
        preview->reject();
    });
    QVERIFY(window.PreferitiVisualizza(EnhancedId, ClasseListaPreferiti::NomeDefault, 3));
    // Proves that both windows really appeared and used up their answers.
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(QFileInfo::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text check is an extra here and is passed over when the tool is not installed;
    // pdfOfTheBalanceSheet insists on it.
    if (!pdftotext.isEmpty()) {
        const Tool text = RunTool(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Cash 1000 + 500 - 200.
        QVERIFY2(text.output.contains(QRegularExpression(QStringLiteral("Cash\\s+1'300.00"))),
                 qPrintable(text.output));
    }
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    QVERIFY(store.EsistePreferito(QStringLiteral("Final")));
    // The name typed in the dialog becomes the last one selected, not the default the command was
    // started with.
    QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("Final"));

    // Cancelled dialog: no preview, nothing stored.
    answers.Press<DlgDoppiabaseStampa>(QDialogButtonBox::Cancel);
    // The command reports the cancel as false. Only the option dialog has an answer, as no preview
    // may follow.
    QVERIFY(!window.PreferitiVisualizza(EnhancedId, QStringLiteral("Other"), 3));
    QCOMPARE(answers.Remaining(), 0);
    QVERIFY(!cont->GetPreferiti(EnhancedId).EsistePreferito(QStringLiteral("Other")));
}

// The accounting menu's default entry on a book that never stored the report: the window is
// titled with the report and its default composition, the page header holds the file's two
// header texts, the amounts of the balance sheet are headed by the closing date and those of
// the profit and loss by its year (the previous ones by the opening date and the year
// before), and each class begins a page, as "2 classes per page" is off by default.
void TestBalanceSheetCreator::defaultReportFromTheMenu()
{
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    // A copy of the document's base data: the two header texts are set in it and then handed back
    // with SetDatiBase, without which the document would not have them.
    DatiBaseCartella data = book.document->GetDatiBase();
    data.intestazione1 = QStringLiteral("Muster AG");
    data.intestazione2 = QStringLiteral("Annual accounts");
    book.document->SetDatiBase(data, nullptr);
    // A precondition of the whole test: with a default already stored, the command would not be
    // exercising the first use.
    QVERIFY(!cont->GetPreferiti(EnhancedId).EsistePreferito(ClasseListaPreferiti::NomeDefault));
    DoppiaBaseWindow window(book.document);

    QString title;
    QString action;
    int pages = -1;
    QStringList header;
    QList<QStringList> columnHeaders;
    ModalDialogs answers(20000);
    // Only the preview has an answer, because this command must not open the option dialog.
    // Everything is read inside the handler, while the preview and its report still exist.
    answers.Run<DlgPrintPreview2>([&](DlgPrintPreview2 *preview) {
        title = preview->windowTitle();
        if (auto *compositions = preview->findChild<QAction *>(QStringLiteral("compositionsAction")))
            action = compositions->text();
        // The -1 for a missing output cannot be mistaken for a page count.
        pages = preview->GetOutput() ? preview->GetOutput()->GetPageCount() : -1;
        if (Report::DocumentNode *report = preview->GetDocument()) {
            LeafTexts(report->GetHeader(), header);
            for (const Report::BaseNode *child : report->GetChildren()) {
                // Other children of the report are passed over, so the list gets one entry for
                // each table, in document order.
                if (const auto *table = dynamic_cast<const Report::TableNode *>(child)) {
                    QStringList texts;
                    LeafTexts(table->GetHeader(), texts);
                    columnHeaders << texts;
                }
            }
        }
        preview->reject();
    });
    // What the menu's "Default..." entry sends: no dialog for a composition not stored yet.
    KivDataWindow &asDataWindow = window;
    // Called through a reference to the base class, so the two-argument form, with any default
    // argument it has, is the one KivDataWindow declares.
    QVERIFY(asDataWindow.PreferitiVisualizza(EnhancedId, ClasseListaPreferiti::NomeDefault));
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(title, QStringLiteral("Enhanced Report [Default]"));
    QCOMPARE(action, QStringLiteral("Default"));
    QCOMPARE(header, (QStringList{"Muster AG", "Annual accounts"}));
    // Label, current heading, "%", previous heading; dates in the locale's short form.
    QCOMPARE(columnHeaders,
             (QList<QStringList>{{"ASSETS", "31.12.24", "%", "01.01.24"},
                                 {"LIABILITIES", "31.12.24", "%", "01.01.24"},
                                 {"EXPENSES", "2024", "%", "2023"},
                                 {"REVENUES", "2024", "%", "2023"}}));
    // The four tables above, assets, liabilities, expenses and revenues, take one page each.
    QCOMPARE(pages, 4);
}

void TestBalanceSheetCreator::pdfOfTheBalanceSheet()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Missing tools make the test fail rather than skip, so a machine without them cannot pass for
    // one where the PDF was checked.
    if (qpdf.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty())
        QFAIL("qpdf and poppler-utils are needed: scripts/install-deps.sh");
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    DoppiaBaseStampaCreator creator(cont, book.document);
    Report::DocumentNode report(QStringLiteral("balance"));
    Report::CssStyleSheet sheet;
    // No dialog and no store are involved: the creator builds from the options it has right after
    // construction.
    QVERIFY(creator.CreaReport(&report, &sheet, QSizeF(595, 842), QMarginsF()));
    const QString path = m_dir.filePath(QStringLiteral("balance-2024.pdf"));
    Report::ReportExporterTool exporter(&report, &sheet);
    QVERIFY2(exporter.ExportPdf(path), qPrintable(exporter.GetLastError()));
    // qpdf reads through the file's structure and ends with 0 only when it finds neither errors
    // nor warnings.
    QCOMPARE(RunTool(qpdf, {QStringLiteral("--check"), path}).exitCode, 0);
    const Tool info = RunTool(pdfinfo, {path});
    QCOMPARE(info.exitCode, 0);
    QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+[1-9]"))),
             qPrintable(info.output));
    const Tool text = RunTool(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QCOMPARE(text.exitCode, 0);
    // Cash 1000 + 500 - 200; profit 500 - 200.
    QVERIFY2(text.output.contains(QRegularExpression(QStringLiteral("Cash\\s+1'300.00"))),
             qPrintable(text.output));
    QVERIFY2(text.output.contains(QLatin1String("300.00")), qPrintable(text.output));
    // A book in balance must go through the build and the export without posting a message.
    QVERIFY(Messages(book.document).isEmpty());
}

void TestBalanceSheetCreator::damagedCompositions_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("shownHeader"); // the current-year balance header the dialog shows
    // The options element renamed: its fields are read from the element itself.
    QTest::newRow("wrong root") << "root" << "December";
    // The store's text cut in the middle reads as no composition: the dates' header.
    QTest::newRow("cut in the middle") << "cut" << "31.12.24";
    // "big" is only a marker. The test makes the long text itself and works out the expected part
    // from it, which keeps a megabyte out of the data table.
    QTest::newRow("1 MB header") << "big" << "big";
}

void TestBalanceSheetCreator::damagedCompositions()
{
    QFETCH(QString, damage);
    QFETCH(QString, shownHeader);
    Holder book(DoubleKind);
    ContDoppia *cont = Fill2024(book.As<ContDoppia>());
    QVERIFY(cont);
    // 1 << 20 is 1048576 characters, far more than the line edit takes.
    const QString big(1 << 20, QLatin1Char('x'));
    {
        IPreferiti store = cont->GetPreferiti(EnhancedId);
        ReportBilancioOpzioni options(book.document);
        options.csInt_CurrentBil = damage == QLatin1String("big") ? big : QStringLiteral("December");
        QVERIFY(store.SalvaPreferito(QStringLiteral("Final"), options));
        // Saving a composition is followed by saving the store, so that the document holds the
        // text that is read back raw and damaged below.
        QVERIFY(store.Salva(false));
    }
    // The file's stored text of the compositions, damaged as a broken file would hold it.
    const QString section = QStringLiteral("PREFERITI");
    QString text;
    QVERIFY(book.document->GetSystemKey(text, section, EnhancedId, QString()));
    // Makes sure the options element is in the text; otherwise the replacement could find nothing
    // and the row would pass on an undamaged file.
    QVERIFY(text.contains(QLatin1String("<ReportBilancioOpzioni")));
    // The row with the long header matches neither branch: its text goes back unchanged, as its
    // size is what is tested.
    if (damage == QLatin1String("root"))
        text.replace(QLatin1String("ReportBilancioOpzioni>"), QLatin1String("Something>"));
    else if (damage == QLatin1String("cut"))
        text.truncate(text.size() / 2);
    // Written back before the creator and the new store are made, so both meet the damaged text
    // and not the composition saved earlier.
    QVERIFY(book.document->SetSystemKey(text, section, EnhancedId, QString()));

    DoppiaBaseStampaCreator creator(cont, book.document);
    IPreferiti store = cont->GetPreferiti(EnhancedId);
    QString shown;
    ModalDialogs answers;
    answers.Run<DlgDoppiabaseStampa>([&](DlgDoppiabaseStampa *dialog) {
        shown = Edit(dialog, "intCurrentBilLineEdit")->text();
        Edit(dialog, "nameLineEdit")->setText(QStringLiteral("Again"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = QStringLiteral("Final");
    // Even for a damaged composition the dialog has to open and be confirmed, storing the result
    // under the new name "Again".
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    // A line edit holds at most 32767 characters; the rest of a 1 MB header is not shown.
    QCOMPARE(shown, shownHeader == QLatin1String("big") ? big.left(32767) : shownHeader);
    // What was confirmed is stored whole and reads back.
    ReportBilancioOpzioni read(book.document);
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Again"), read));
    // The stored header equals what the field showed, so for the long header the 32767 characters
    // are kept and the rest is gone.
    QCOMPARE(read.csInt_CurrentBil, shown);
    Report::DocumentNode report(QStringLiteral("balance"));
    Report::CssStyleSheet sheet;
    // The options that came out of the damaged text must still be good enough to build a report.
    QVERIFY(creator.CreaReport(&report, &sheet, QSizeF(595, 842), QMarginsF()));
}

// Supplies a main function with the application object that the dialogs and windows need. The moc
// output is included after it because the Q_OBJECT class is declared in this source and not in a
// header.
QTEST_MAIN(TestBalanceSheetCreator)
#include "tst_balancesheetcreator.moc"
