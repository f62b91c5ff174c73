// The option pages of the balance sheets: the base page following the period page (with the
// texts typed before a period change kept), the header-and-footer page and the rows page
// storing inherited include flags on the root section parameters.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "dlgtabbase.h"
#include "parametrireport.h"
#include "reportbilancioopzioni.h"
#include "reportbilanciopergruppi_parametri.h"
#include "tabdoppiabasestampa.h"
#include "tabdoppiabasestampaincludi.h"
#include "tabdoppiabasestampapagina.h"
#include "tabselezionaperiodo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The search covers all descendants and matches both the object name and the type, so a widget of
// another class under the same name is not found. A miss returns null after the warning, and the
// warning is what tells which name was wrong.
template <typename T> T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

QLineEdit *Edit(QWidget *page, const char *name)
{
    return Child<QLineEdit>(page, name);
}

QCheckBox *Box(QWidget *page, const char *name)
{
    return Child<QCheckBox>(page, name);
}

// setText alone never emits editingFinished, which a user's edit gives on Enter or on leaving the
// field. It is emitted by hand so that pages reacting to it see a finished edit.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// The base page beside the period page of its dialog, connected as the dialog connects them.
struct BasePage
{
    // The texts must be in the options before the page is built: the page takes them over on
    // construction, and nothing refreshes it afterwards until the period changes. The period
    // variants of the texts are left unset here.
    explicit BasePage(bool foreign = true)
    {
        options.csIntestazione4 = QStringLiteral("Year 2024");
        options.csInt_CurrentBil = QStringLiteral("Balance 2024");
        options.csInt_CurrentCE = QStringLiteral("Result 2024");
        options.csInt_PrecBil = QStringLiteral("Balance 2023");
        options.csInt_PrecCE = QStringLiteral("Result 2023");
        DatiSelezionaPeriodo limits;
        limits.periodoSpecificato = true;
        // The limits are given as yyyyMMdd, while the date edits of the period page are typed into
        // in the form of the locale, such as 31.03.2024.
        limits.csPeriodo_DataInizio = QStringLiteral("20240101");
        limits.csPeriodo_DataFine = QStringLiteral("20241231");
        page = std::make_unique<TabDoppiabaseStampa>(&options, foreign, nullptr);
        // The period page gets a pointer into the same options object the base page works on, so a
        // chosen period is shared through it.
        period = std::make_unique<TabSelezionaPeriodo>(&options.periodo, limits, nullptr);
        // This connection alone carries a period choice to the base page; the tests do not call
        // the refresh themselves.
        QObject::connect(period.get(), &TabSelezionaPeriodo::periodoChanged, page.get(),
                         &TabDoppiabaseStampa::AggiornaDatiDialog);
    }
    // Goes through the widgets as a user would: first the radio button, then both dates as
    // finished edits. The dates are typed as dd.MM.yyyy, which relies on the de_CH locale set in
    // initTestCase.
    void ChoosePeriod(const QString &start, const QString &end)
    {
        Child<QRadioButton>(period.get(), "periodSelectionRadioButton")->click();
        Type(Edit(period.get(), "startDateEdit"), start);
        Type(Edit(period.get(), "endDateEdit"), end);
    }
    void ChooseAll() { Child<QRadioButton>(period.get(), "periodAllRadioButton")->click(); }
    QString Text(const char *name) const { return Edit(page.get(), name)->text(); }
    // Looked up as a plain QWidget so that line edits and check boxes can be asked in the same
    // way. The name must exist, as the result is used without a check.
    bool Enabled(const char *name) const
    {
        return page->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled();
    }

    // Declared before the pages, and so destroyed after them: both hold pointers into these
    // options.
    ReportBilancioOpzioni options;
    std::unique_ptr<TabDoppiabaseStampa> page;
    std::unique_ptr<TabSelezionaPeriodo> period;
};

// Splits the stored flag text into a sorted list, so that comparisons do not depend on the order
// in which flags were stored. For example "ZD0;XA" gives XA, ZD0. Empty parts are skipped, so a
// text without flags gives an empty list and not a list of one empty string.
QStringList Flags(const ParametriReport &parameters)
{
    QStringList flags = parameters.GetTestoFlags().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    flags.sort();
    return flags;
}

// Holds one page, as the report dialogs do.
class Holder : public DlgTabBase
{
    Q_OBJECT
public:
    explicit Holder(QWidget *page) { AddTab(page, page->windowTitle()); }
    QString GetTitle() override { return QStringLiteral("Holder"); }
};

} // namespace

// Each test builds its own options or parameters and its own pages, so only the application
// globals and the locale are shared between tests. A slot ending in _data supplies the rows for
// the test of the same name, which Qt Test then runs once per row.
class TestBalanceSheetPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if a check fails here, Qt Test runs none of them.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        // Fixing the locale makes typed and displayed dates the same on every machine: 31.03.2024
        // is read as such and shown as 31.03.24.
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    }

    void basePageFollowsThePeriod();
    void textsTypedWithAPeriodGoToThePeriodFields();
    void typedTextsSurviveAPeriodChange();
    void foreignCurrencyHiddenButWrittenBack_data();
    void foreignCurrencyHiddenButWrittenBack();
    void headerAndFooterPage();

    void rowsPageAccounts();
    void rowsPageEmptyRows();
    void rowsPageOptionsStoreTheirFlags_data();
    void rowsPageOptionsStoreTheirFlags();
    void rowsPageWithoutRootParameters();
    void rowsPageCancelKeepsTheFlags();
};

// Goes from no period to a period and back. The last step matters most: the texts derived for the
// period must not have replaced the plain ones, or they could not come back.
void TestBalanceSheetPages::basePageFollowsThePeriod()
{
    BasePage p;
    QCOMPARE(p.Text("intest4LineEdit"), QStringLiteral("Year 2024"));
    QCOMPARE(p.Text("intCurrentBilLineEdit"), QStringLiteral("Balance 2024"));
    QVERIFY(p.Enabled("intPrecBilLineEdit"));

    p.ChoosePeriod(QStringLiteral("01.01.2024"), QStringLiteral("31.03.2024"));
    // Row 4 and the profit and loss header show start\end, the balance header the end date,
    // in the short display form of de_CH (dd.MM.yy).
    QCOMPARE(p.Text("intest4LineEdit"), QStringLiteral("01.01.24\\31.03.24"));
    QCOMPARE(p.Text("intCurrentCeLineEdit"), QStringLiteral("01.01.24\\31.03.24"));
    QCOMPARE(p.Text("intCurrentBilLineEdit"), QStringLiteral("31.03.24"));
    // With a period chosen, the three controls concerning the previous year are switched off
    // together.
    QVERIFY(!p.Enabled("intPrecBilLineEdit"));
    QVERIFY(!p.Enabled("intPrecCeLineEdit"));
    QVERIFY(!p.Enabled("conSaldoPrecedenteCheckBox"));
    // Disabled, the previous-year headers still show their texts.
    QCOMPARE(p.Text("intPrecBilLineEdit"), QStringLiteral("Balance 2023"));

    p.ChooseAll();
    QCOMPARE(p.Text("intest4LineEdit"), QStringLiteral("Year 2024"));
    QCOMPARE(p.Text("intCurrentBilLineEdit"), QStringLiteral("Balance 2024"));
    QCOMPARE(p.Text("intCurrentCeLineEdit"), QStringLiteral("Result 2024"));
    QVERIFY(p.Enabled("intPrecBilLineEdit"));
    QVERIFY(p.Enabled("intPrecCeLineEdit"));
    QVERIFY(p.Enabled("conSaldoPrecedenteCheckBox"));
}

// Row 4 and the two current-year headers each have two option fields, a plain one and one ending
// in Periodo. Which of the two LeggiDatiDialog writes depends on whether a period is chosen.
void TestBalanceSheetPages::textsTypedWithAPeriodGoToThePeriodFields()
{
    BasePage p;
    p.ChoosePeriod(QStringLiteral("01.04.2024"), QStringLiteral("30.06.2024"));
    // Set after the period was chosen, so these replace the derived texts, and without
    // editingFinished, so it is left to LeggiDatiDialog to carry them into the options.
    Edit(p.page.get(), "intest4LineEdit")->setText(QStringLiteral("Second quarter"));
    Edit(p.page.get(), "intCurrentBilLineEdit")->setText(QStringLiteral("At 30 June"));
    Edit(p.page.get(), "intCurrentCeLineEdit")->setText(QStringLiteral("April to June"));
    QVERIFY(p.page->LeggiDatiDialog());
    QCOMPARE(p.options.csIntestazione4Periodo, QStringLiteral("Second quarter"));
    QCOMPARE(p.options.csInt_CurrentBilPeriodo, QStringLiteral("At 30 June"));
    QCOMPARE(p.options.csInt_CurrentCEPeriodo, QStringLiteral("April to June"));
    // The plain texts must stay as they were, since they are shown again once the period is
    // dropped.
    QCOMPARE(p.options.csIntestazione4, QStringLiteral("Year 2024"));
    QCOMPARE(p.options.csInt_CurrentBil, QStringLiteral("Balance 2024"));
    QCOMPARE(p.options.csInt_CurrentCE, QStringLiteral("Result 2024"));
    // The derived texts are made once per period: a second write keeps what was typed.
    QVERIFY(p.page->LeggiDatiDialog());
    QCOMPARE(p.options.csIntestazione4Periodo, QStringLiteral("Second quarter"));
}

// The page is edited first and refreshed by the period change afterwards, without a
// LeggiDatiDialog call in between. The refresh therefore has to store the edits before it reloads
// the widgets, or it would overwrite them with the old options.
void TestBalanceSheetPages::typedTextsSurviveAPeriodChange()
{
    BasePage p;
    Edit(p.page.get(), "intest1LineEdit")->setText(QStringLiteral("Typed company"));
    Edit(p.page.get(), "intest4LineEdit")->setText(QStringLiteral("Typed year"));
    // A click toggles, so this counts on the box starting unchecked, as conData is left at its
    // default.
    Box(p.page.get(), "dateCheckBox")->click();
    p.ChoosePeriod(QStringLiteral("01.01.2024"), QStringLiteral("31.03.2024"));
    QCOMPARE(p.Text("intest1LineEdit"), QStringLiteral("Typed company"));
    QVERIFY(Box(p.page.get(), "dateCheckBox")->isChecked());
    // Typed without a period, row 4 went to the plain field and shows again without one.
    p.ChooseAll();
    QCOMPARE(p.Text("intest4LineEdit"), QStringLiteral("Typed year"));
    QVERIFY(p.page->LeggiDatiDialog());
    QCOMPARE(p.options.csIntestazione1, QStringLiteral("Typed company"));
    QCOMPARE(p.options.csIntestazione4, QStringLiteral("Typed year"));
    QVERIFY(p.options.conData);
}

// The first two rows hide the box with either stored value, since a hidden box must return what it
// was given and not a fixed value.
void TestBalanceSheetPages::foreignCurrencyHiddenButWrittenBack_data()
{
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<bool>("stored");
    QTest::newRow("no foreign currency, set") << false << true;
    QTest::newRow("no foreign currency, unset") << false << false;
    QTest::newRow("foreign currency") << true << true;
}

void TestBalanceSheetPages::foreignCurrencyHiddenButWrittenBack()
{
    QFETCH(bool, foreign);
    QFETCH(bool, stored);
    ReportBilancioOpzioni options;
    options.conImportiInDivisa = stored;
    TabDoppiabaseStampa page(&options, foreign, nullptr);
    // isHidden is asked instead of isVisible because the page is never shown: isVisible would be
    // false in every row.
    QCOMPARE(Box(&page, "conImportiInDivisaCheckBox")->isHidden(), !foreign);
    // With stored true, the page is built with true, the option is then turned to false, and
    // LeggiDatiDialog has to bring back true. Without the flip, a page that writes nothing would
    // pass as well.
    options.conImportiInDivisa = !stored; // only the page's write-back may set it again
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(options.conImportiInDivisa, stored);
}

void TestBalanceSheetPages::headerAndFooterPage()
{
    // The cast gives the null pointer a type, so that the constructor taking a KivCartella is
    // chosen.
    ReportBilancioPerGruppi_Parametri parameters(static_cast<const KivCartella *>(nullptr));
    parameters.csIntestazione4 = QStringLiteral("Fourth");
    parameters.conIntestazionePeriodo = false;
    parameters.conNumeriPagina = true;
    TabDoppiabaseStampaPagina page(&parameters, nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Page"));
    QCOMPARE(Edit(&page, "intest4LineEdit")->text(), QStringLiteral("Fourth"));
    QVERIFY(!Box(&page, "headerPeriodCheckBox")->isChecked());
    QVERIFY(Box(&page, "pageNumberCheckBox")->isChecked());
    page.AggiornaDatiPeriodo(); // changes nothing
    Edit(&page, "intest2LineEdit")->setText(QStringLiteral("Second"));
    // The clicks toggle in both directions: the period header goes from off to on and the page
    // number from on to off, so a page storing one fixed value would fail. The cover page box
    // starts from its default, which has to be off.
    Box(&page, "headerPeriodCheckBox")->click();
    Box(&page, "coverPageCheckBox")->click();
    Box(&page, "pageNumberCheckBox")->click();
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(parameters.csIntestazione2, QStringLiteral("Second"));
    QCOMPARE(parameters.csIntestazione4, QStringLiteral("Fourth"));
    QVERIFY(parameters.conIntestazionePeriodo);
    QVERIFY(parameters.conPaginaIniziale);
    QVERIFY(!parameters.conNumeriPagina);
}

// Flags are stored at the click itself; LeggiDatiDialog is not called here. The stored set goes
// from empty to XA, then XA and ZD0, then ZD0 alone.
void TestBalanceSheetPages::rowsPageAccounts()
{
    ParametriReport root;
    TabDoppiabaseStampaIncludi page(nullptr, &root, nullptr);
    QCheckBox *accounts = Box(&page, "accountsCheckBox");
    QVERIFY(accounts->isChecked());
    QVERIFY(Box(&page, "accountsZeroCheckBox")->isEnabled());
    accounts->click();
    QCOMPARE(Flags(root), QStringList{"XA"});
    QVERIFY(!accounts->isChecked());
    // The two account options follow the accounts box, while the groups option does not depend on
    // it.
    QVERIFY(!Box(&page, "accountsZeroCheckBox")->isEnabled());
    QVERIFY(!Box(&page, "accountsWithTransCheckBox")->isEnabled());
    QVERIFY(Box(&page, "groupsZeroCheckBox")->isEnabled());
    // Still usable, and it stores its own flag beside XA.
    Box(&page, "groupsZeroCheckBox")->click();
    // The parentheses keep the comma inside the braces from being read as a separator of macro
    // arguments. The list is in the sorted order Flags returns.
    QCOMPARE(Flags(root), QStringList({"XA", "ZD0"}));
    // Checking the box again takes away only its own flag and leaves the one stored by the groups
    // option.
    accounts->click();
    QCOMPARE(Flags(root), QStringList{"ZD0"});
    QVERIFY(Box(&page, "accountsZeroCheckBox")->isEnabled());
}

// Empty root parameters show the box checked, so XE is stored only for the departure from that
// state and removed on the way back.
void TestBalanceSheetPages::rowsPageEmptyRows()
{
    ParametriReport root;
    TabDoppiabaseStampaIncludi page(nullptr, &root, nullptr);
    QCheckBox *empty = Box(&page, "emptyRowsCheckBox");
    QVERIFY(empty->isChecked());
    empty->click();
    QCOMPARE(Flags(root), QStringList{"XE"});
    // Not excluded is what is inherited without a flag: checking stores nothing.
    empty->click();
    QVERIFY(empty->isChecked());
    QCOMPARE(Flags(root), QStringList());
}

// Each row starts from a flag that reads as unchecked. For the first row the stored text goes from
// XB0 to ZB0 when the box is checked, and to nothing when it is unchecked again.
void TestBalanceSheetPages::rowsPageOptionsStoreTheirFlags_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("flagOn");
    QTest::newRow("accounts with zero balance") << "accountsZeroCheckBox"
                                                << "XB0"
                                                << "ZB0";
    QTest::newRow("accounts with transactions") << "accountsWithTransCheckBox"
                                                << "XM0"
                                                << "ZM0";
    QTest::newRow("groups with zero balance") << "groupsZeroCheckBox"
                                              << "XD0"
                                              << "ZD0";
}

void TestBalanceSheetPages::rowsPageOptionsStoreTheirFlags()
{
    QFETCH(QString, box);
    QFETCH(QString, stored);
    QFETCH(QString, flagOn);
    ParametriReport root(stored);
    TabDoppiabaseStampaIncludi page(nullptr, &root, nullptr);
    // Searched directly because the name comes from the data row as a QString, while the helpers
    // take a plain C string.
    QCheckBox *check = page.findChild<QCheckBox *>(box);
    QVERIFY(!check->isChecked());
    check->click();
    QVERIFY(check->isChecked());
    // The new flag replaces the one stored before; both together would make the list two entries
    // long.
    QCOMPARE(Flags(root), QStringList{flagOn});
    check->click();
    // Off is what an unset flag reads: nothing of its own remains.
    QCOMPARE(Flags(root), QStringList());
}

// A null root differs from an empty one: here the accounts box starts unchecked, with an empty
// root it starts checked.
void TestBalanceSheetPages::rowsPageWithoutRootParameters()
{
    TabDoppiabaseStampaIncludi page(nullptr, nullptr, nullptr);
    QCheckBox *accounts = Box(&page, "accountsCheckBox");
    QVERIFY(!accounts->isChecked());
    QVERIFY(!Box(&page, "accountsZeroCheckBox")->isEnabled());
    accounts->click(); // the box itself toggles; nothing is stored anywhere
    // The dependent options follow the state of the box itself, as there are no stored flags to
    // read it from.
    QVERIFY(Box(&page, "accountsZeroCheckBox")->isEnabled());
    QVERIFY(page.LeggiDatiDialog());
}

// As the flags are stored at each click, rejecting the dialog has nothing left to hold back and
// does not undo them.
void TestBalanceSheetPages::rowsPageCancelKeepsTheFlags()
{
    // Declared before the dialog so that it outlives the page, which keeps working on it.
    ParametriReport root;
    auto *page = new TabDoppiabaseStampaIncludi(nullptr, &root, nullptr);
    Holder dialog(page);
    Box(page, "accountsCheckBox")->click();
    Box(page, "emptyRowsCheckBox")->click();
    dialog.reject();
    QCOMPARE(Flags(root), QStringList({"XA", "XE"}));
}

// Generates the main function that runs the test class. The moc file included after it is needed
// because the Q_OBJECT classes are declared in this source file and not in a header.
QTEST_MAIN(TestBalanceSheetPages)
#include "tst_balancesheetpages.moc"
