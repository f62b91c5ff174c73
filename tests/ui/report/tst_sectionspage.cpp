// The "Sections" page of the balance sheet by groups over a real sections tree built from a
// double-entry chart: what opens and shows, the item box by kind, each option stored at once
// as the item's own flag, the rows hidden in the tree, and garbled stored flag texts.
#include "kivtest.h"

#include "applocaleinfo.h"
#include "cleanchart.h"
#include "gruppiapplicazioni.h"
#include "kivpairmodel.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "reportsezionimodelindex.h"
#include "tabdoppiabasestampasezionijc.h"
#include "tristate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace cleanchart;

namespace {

// Row numbers of the clean chart (cleanchart.h) and of the rows added behind it.
enum ChartRow : int
{
    // The values are positions in the row list handed to Fill, and TrovaItem looks items up by the
    // same number. Inserting a row into the chart shifts every name below it.
    BalanceTitle = 0,
    Assets = 1,
    Cash = 2,     // 1000, balance 700.00
    Bank = 3,     // 1010, no balance: left out by its section
    GroupA = 4,   // A = 1000 + 1010
    Liabilities = 5,
    Loan = 6,     // 2000
    GroupL = 7,
    GroupBal = 8, // BAL = A + L
    PlTitle = 9,
    Expenses = 10,
    Revenue = 13,
    // Holds as long as Chart() yields rows 0 to 17, because ChartWithEmptyRow appends this one
    // behind them.
    EmptyLine = 18, // added: a row without any text
};

QList<TipoRiga> ChartWithEmptyRow()
{
    // Appending keeps the numbers of the clean chart's own rows unchanged.
    return Chart() << TipoRiga();
}

// A book filled with the chart, its sections tree built by the report, and the page over it.
struct Fixture
{
    // The steps depend on each other: the rows must be in the file before the tree is created, and
    // the tree must exist before the page takes its root. beforePage runs between those last two,
    // so a test can put stored flags or report settings in place that the page then meets in its
    // constructor.
    explicit Fixture(const QList<TipoRiga> &chart = ChartWithEmptyRow(),
                     const std::function<void(Fixture &)> &beforePage = {})
    {
        Fill(file.Logic(), chart, Moves());
        parameters = std::make_unique<ReportBilancioPerGruppi_Parametri>(file.Logic(), 15000);
        sections = std::make_unique<ReportSezioniDoppiaGruppi>(file.Logic(), parameters.get(),
                                                                15000);
        sections->Crea();
        if (beforePage)
            beforePage(*this);
        // The page receives plain pointers to the parameters and to the tree's root; both stay
        // owned by the fixture.
        page = std::make_unique<TabDoppiabaseStampaSezioniJC>(file.Logic(), parameters.get(),
                                                               sections->GetRoot(), nullptr);
        // Looked up by object name, so renaming the view in the form leaves this null and breaks
        // Select and Hidden.
        tree = page->findChild<QTreeView *>(QStringLiteral("sectionListtreeView"));
    }

    // Finds the item by chart row, not by its position in the view. Own dereferences the result at
    // once, so it needs a row that has an item in the tree.
    IReportItem *Item(int row) const { return sections->GetRoot()->TrovaItem(row); }
    ParametriReport *Own(int row) const { return Item(row)->GetParametri(); }
    // Depth-first search for the index of a chart row: an item is compared first, then its
    // children, then its next sibling. If no item carries the number the result is an invalid
    // index.
    QModelIndex Of(int row, const QModelIndex &parent = QModelIndex()) const
    {
        ReportSezioniModelIndex *model = page->GetModello();
        for (int i = 0; i < model->rowCount(parent); ++i) {
            const QModelIndex index = model->index(i, 0, parent);
            if (model->GetItemDaIndice(index)->GetRiga() == row)
                return index;
            // The recursion starts from this item, so a match further down ends the search before
            // the next sibling is looked at.
            const QModelIndex below = Of(row, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
    }
    void Select(int row) const { tree->setCurrentIndex(Of(row)); }
    bool Hidden(int row) const
    {
        // isRowHidden reports whether this row itself was hidden in the view. A row under a
        // collapsed section therefore still counts as not hidden, which lets the tests check rows
        // without expanding anything.
        const QModelIndex index = Of(row);
        return tree->isRowHidden(index.row(), index.parent());
    }
    // Finds a control by type and object name. Callers use the result without a null check, so the
    // warning is what tells which name was missing.
    template <typename T> T *Child(const char *name) const
    {
        T *child = page->findChild<T *>(QString::fromLatin1(name));
        if (!child)
            qWarning("no child %s", name);
        return child;
    }
    QCheckBox *Box(const char *name) const { return Child<QCheckBox>(name); }
    QString Title() const { return Child<QGroupBox>("itemGroupBox")->title(); }
    // The controls of the item box that are not hidden, in form order.
    QStringList Shown() const
    {
        // The names are gathered in the fixed order of the list below, and the expected lists must
        // use the same order because QStringList compares position by position.
        QStringList names;
        for (const char *name :
             {"hideSectionCheckBox", "hideChildsCheckBox", "hideRowCheckBox",
              "rowShowAsAccountCheckBox", "newPageCheckBox", "altTextLabel", "altTextLineEdit",
              "sectionPercRefLabel", "sectionPercRefComboBox"}) {
            // isHidden is used because most tests do not show the page: isVisible would then be
            // false for every control, while isHidden is true just for those the page has hidden
            // itself.
            if (!Child<QWidget>(name)->isHidden())
                names << QString::fromLatin1(name);
        }
        return names;
    }
    QStringList ComboKeys() const
    {
        // Reads the keys behind the entries, not their texts. The entry "Determined by software"
        // has an empty key, so a section with group A gives "" and "A".
        auto *combo = Child<QComboBox>("sectionPercRefComboBox");
        auto *model = qobject_cast<KivPairModel *>(combo->model());
        QStringList keys;
        for (int i = 0; i < model->rowCount(); ++i)
            keys << model->kivGetKey(i);
        return keys;
    }

    // Members are destroyed in reverse order: the page goes first, then the tree, the parameters
    // and the file. Keep this order, since the later members were built with pointers to the
    // earlier ones.
    journaltest::JournalFile file;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> parameters;
    std::unique_ptr<ReportSezioniDoppiaGruppi> sections;
    std::unique_ptr<TabDoppiabaseStampaSezioniJC> page;
    // Belongs to the page, so it must not be deleted here.
    QTreeView *tree = nullptr;
};

// Turns the stored flag text into a sorted list, so a comparison does not depend on the order in
// which flags were written. "PN;PB;" becomes "PB", "PN", and an empty text becomes an empty list
// because empty parts are skipped.
QStringList Flags(const ParametriReport *parameters)
{
    QStringList flags = parameters->GetTestoFlags().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    flags.sort();
    return flags;
}

} // namespace

class TestSectionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        // Qt Test calls init before each test function and again for each data row, so no test
        // sees the globals of the one before.
        QVERIFY(CreateAppGlobals());
        // A fixed locale keeps the results independent of the settings of the machine that runs
        // the test.
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        // Hands over an empty value for this key; init calls RegisterContDoppia again before the
        // next test or data row.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void opening();
    void titlesAndControlsByKind_data();
    void titlesAndControlsByKind();
    void hideSectionDisablesHideRow();
    void hideChildRowsHidesTheGroupsRows();
    void hideRowStoresExclusion();
    void alternativeTextAtEveryKeystroke();
    void percentageListAndInheritedReference();
    void newPageInherited();
    void showAsAccountClearsTheAccountingReport();
    void accountingReportResetAtConstruction_data();
    void accountingReportResetAtConstruction();
    void badFlagTexts_data();
    void badFlagTexts();
    void largeChart();
    void emptyTree();
};

void TestSectionsPage::opening()
{
    Fixture f;
    QCOMPARE(f.page->windowTitle(), QStringLiteral("Rows"));
    // Reading the state through the property system works on a plain QWidget, so the button's own
    // class is not needed here.
    QVERIFY(f.Child<QWidget>("reportAccountsRadioButton")->property("checked").toBool());
    // The first top-level item is current.
    QCOMPARE(f.tree->currentIndex(), f.Of(BalanceTitle));
    QCOMPARE(f.page->GetItemCorrente(), f.Item(BalanceTitle));
    QCOMPARE(f.Title(), QStringLiteral("Section *: Balance sheet"));
    // Titles open, sections and rows closed.
    QVERIFY(f.tree->isExpanded(f.Of(BalanceTitle)));
    QVERIFY(f.tree->isExpanded(f.Of(PlTitle)));
    for (int row : {Assets, Liabilities, Expenses, Revenue})
        QVERIFY2(!f.tree->isExpanded(f.Of(row)), qPrintable(QString::number(row)));
    // 1010 has no balance and no transaction: its section leaves it out, the tree hides it.
    QVERIFY(f.Hidden(Bank));
    // Cash and the group row are checked beside Bank to show that the rest of the section stays in
    // the tree.
    QVERIFY(!f.Hidden(Cash));
    QVERIFY(!f.Hidden(GroupA));
    QVERIFY(!f.tree->isHidden());
    QVERIFY(!f.Child<QWidget>("itemGroupBox")->isHidden());
}

void TestSectionsPage::titlesAndControlsByKind_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    // The controls an account row and an empty row share. The other kinds add to them, and are
    // written out in full because the extra controls stand in between.
    const QStringList common{"hideRowCheckBox", "newPageCheckBox", "altTextLabel",
                             "altTextLineEdit"};
    // A title is captioned as a section and can be hidden as one, but it offers no percentage
    // reference, unlike the numbered section below.
    QTest::newRow("title") << int(BalanceTitle) << "Section *: Balance sheet"
                           << QStringList{"hideSectionCheckBox", "hideRowCheckBox",
                                          "newPageCheckBox", "altTextLabel", "altTextLineEdit"};
    QTest::newRow("section") << int(Assets) << "Section 1: Assets"
                             << QStringList{"hideSectionCheckBox", "hideRowCheckBox",
                                            "newPageCheckBox", "altTextLabel", "altTextLineEdit",
                                            "sectionPercRefLabel", "sectionPercRefComboBox"};
    QTest::newRow("group") << int(GroupA) << "Group: A Group A"
                           << QStringList{"hideChildsCheckBox", "hideRowCheckBox",
                                          "rowShowAsAccountCheckBox", "newPageCheckBox",
                                          "altTextLabel", "altTextLineEdit"};
    QTest::newRow("account") << int(Cash) << "Row: 1000 Account 1000" << common;
    QTest::newRow("empty row") << int(EmptyLine) << "Empty Row" << common;
}

void TestSectionsPage::titlesAndControlsByKind()
{
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    Fixture f;
    f.Select(row);
    QCOMPARE(f.page->GetItemCorrente(), f.Item(row));
    QCOMPARE(f.Title(), title);
    QCOMPARE(f.Shown(), shown);
}

void TestSectionsPage::hideSectionDisablesHideRow()
{
    Fixture f;
    f.Select(Assets);
    QCheckBox *hideSection = f.Box("hideSectionCheckBox");
    QCheckBox *hideRow = f.Box("hideRowCheckBox");
    QVERIFY(hideRow->isEnabled());
    // click() toggles the box and emits its signals as a user's click would, so the page stores
    // the flag before the next line reads it.
    hideSection->click();
    QCOMPARE(Flags(f.Own(Assets)), QStringList{"XS"});
    QVERIFY(hideSection->isChecked());
    QVERIFY(!hideRow->isEnabled());
    // Unticking removes the flag again instead of storing an opposite one, which is why the list
    // ends up empty.
    hideSection->click();
    QCOMPARE(Flags(f.Own(Assets)), QStringList());
    QVERIFY(hideRow->isEnabled());
}

void TestSectionsPage::hideChildRowsHidesTheGroupsRows()
{
    Fixture f;
    f.Select(GroupA);
    // Hiding rows in the tree must not announce a change of columns; the count at the end covers
    // both clicks.
    QSignalSpy columns(f.page.get(), &TabDoppiabaseStampaSezioniJC::listaColonneChanged);
    QVERIFY(!f.Hidden(Cash));
    f.Box("hideChildsCheckBox")->click();
    QCOMPARE(Flags(f.Own(GroupA)), QStringList{"XC"});
    QVERIFY(f.Box("hideChildsCheckBox")->isChecked());
    QVERIFY(f.Hidden(Cash));
    QVERIFY(!f.Hidden(GroupA));
    // Rows of another group stay.
    QVERIFY(!f.Hidden(Loan));
    // Showing the group's rows again must not simply unhide everything: Cash comes back, while
    // Bank has its own reason to stay hidden.
    f.Box("hideChildsCheckBox")->click();
    QCOMPARE(Flags(f.Own(GroupA)), QStringList());
    QVERIFY(!f.Hidden(Cash));
    QVERIFY(f.Hidden(Bank)); // still left out for its zero balance
    QCOMPARE(columns.count(), 0);
}

void TestSectionsPage::hideRowStoresExclusion()
{
    Fixture f;
    f.Select(Cash);
    f.Box("hideRowCheckBox")->click();
    // The exclusion is a flag of the row itself, "XL", separate from the "XC" a group stores for
    // its rows.
    QCOMPARE(Flags(f.Own(Cash)), QStringList{"XL"});
    QVERIFY(f.Box("hideRowCheckBox")->isChecked());
    f.Box("hideRowCheckBox")->click();
    QCOMPARE(Flags(f.Own(Cash)), QStringList());
}

void TestSectionsPage::alternativeTextAtEveryKeystroke()
{
    Fixture f;
    f.page->show();
    // A widget has keyboard focus only in the active window, so the page must be shown and active
    // before the focus checks below can pass.
    QApplication::setActiveWindow(f.page.get());
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    f.Select(Cash);
    QSignalSpy columns(f.page.get(), &TabDoppiabaseStampaSezioniJC::listaColonneChanged);
    auto *edit = f.Child<QLineEdit>("altTextLineEdit");
    edit->setFocus();
    // Retries for a while, because the focus may arrive only after events have been processed.
    QTRY_VERIFY(edit->hasFocus());
    const QStringList typed{"N", "Ne", "Net"};
    for (int i = 0; i < typed.size(); ++i) {
        // Types the last character of each prefix: for "Ne" that is "e", sent to an edit that
        // already holds "N".
        QTest::keyClick(edit, typed.at(i).back().toLatin1());
        QCOMPARE(f.Own(Cash)->GetFlags().GetStringFlag("DES"), typed.at(i));
        QCOMPARE(edit->text(), typed.at(i));
        // Storing at each key refreshes the page while the user is typing, and this must not
        // disturb the edit. After "Ne" the cursor is at 2, the focus is still there and two
        // signals have been sent.
        QCOMPARE(edit->cursorPosition(), i + 1);
        QVERIFY(edit->hasFocus());
        QCOMPARE(columns.count(), i + 1);
    }
    QCOMPARE(f.Item(Cash)->GetDescrizione(), QStringLiteral("Net"));
    // Cleared: the item's own text goes and its description shows again.
    edit->selectAll();
    // With the whole text selected, one key press removes all three characters, so the signal
    // count goes from 3 to 4.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(Flags(f.Own(Cash)), QStringList());
    QCOMPARE(f.Item(Cash)->GetDescrizione(), QStringLiteral("Account 1000"));
    QCOMPARE(edit->text(), QString());
    QCOMPARE(columns.count(), 4);
    // Another item shows its own text once the focus has left the edit.
    f.Own(Loan)->SetDescrizione(TriStateQString(QStringLiteral("Mortgage")));
    // The focus has to leave before the selection changes. The text for this item was set directly
    // in its parameters, so the edit can only get it from the page's refresh.
    f.tree->setFocus();
    f.Select(Loan);
    QCOMPARE(edit->text(), QStringLiteral("Mortgage"));
}

void TestSectionsPage::percentageListAndInheritedReference()
{
    Fixture f;
    // The report's own base of the section names L; the user's choice overrides it.
    f.Own(Liabilities)->GetParametriBase()->SetGruppoPercentuale(TriStateQString("L"));
    f.Select(Liabilities);
    auto *combo = f.Child<QComboBox>("sectionPercRefComboBox");
    QCOMPARE(combo->itemText(0), QStringLiteral("Determined by software"));
    // Only the groups of section 2: L and BAL (A and the profit and loss groups are elsewhere).
    QCOMPARE(f.ComboKeys(), (QStringList{"", "L", "BAL"}));
    // Index 1 is "L", taken from the base parameters although the section has no flag of its own.
    QCOMPARE(combo->currentIndex(), 1);
    QSignalSpy columns(f.page.get(), &TabDoppiabaseStampaSezioniJC::listaColonneChanged);
    // The signal is emitted for a programmatic change too, so this acts like a choice by the user:
    // "BAL" is stored as the section's own flag.
    combo->setCurrentIndex(2);
    QCOMPARE(Flags(f.Own(Liabilities)), QStringList{"%=BAL"});
    QCOMPARE(columns.count(), 1);
    // The empty key deletes the section's own reference rather than storing an empty one, so the
    // base value "L" applies again.
    combo->setCurrentIndex(0);
    QCOMPARE(Flags(f.Own(Liabilities)), QStringList());
    QCOMPARE(f.Own(Liabilities)->GetGruppoPercentuale().value, QStringLiteral("L"));
    // The refresh shows the inherited reference again.
    QCOMPARE(combo->currentIndex(), 1);
    // Two changes, two signals: moving the combo from 0 back to 1 during the refresh was not taken
    // for a new choice, which would also have stored "%=L".
    QCOMPARE(columns.count(), 2);

    f.Select(Assets);
    QCOMPARE(f.ComboKeys(), (QStringList{"", "A"}));
    QCOMPARE(combo->currentIndex(), 0);
}

void TestSectionsPage::newPageInherited()
{
    Fixture f;
    // The value is set on the base parameters, so the box starts ticked while the row's own flags
    // are empty.
    f.Own(Cash)->GetParametriBase()->SetNuovaPagina(TriStateBool(true));
    f.Select(Cash);
    QCheckBox *newPage = f.Box("newPageCheckBox");
    QVERIFY(newPage->isChecked());
    // The wanted value, no new page, differs from the inherited one and needs an explicit "PN" to
    // override it.
    newPage->click();
    QCOMPARE(Flags(f.Own(Cash)), QStringList{"PN"});
    QVERIFY(!newPage->isChecked());
    // Now the wanted value equals the inherited one, so the flag is dropped and no "PB" is
    // written.
    newPage->click();
    QCOMPARE(Flags(f.Own(Cash)), QStringList());
    QVERIFY(newPage->isChecked());
}

void TestSectionsPage::showAsAccountClearsTheAccountingReport()
{
    Fixture f;
    // Set after the page is built; the click on the box, not the constructor, has to clear both
    // fields.
    f.parameters->usaReportContabile = true;
    f.parameters->tipoReportContabile = 1;
    f.Select(GroupA);
    f.Box("rowShowAsAccountCheckBox")->click();
    QVERIFY(!f.parameters->usaReportContabile);
    QCOMPARE(f.parameters->tipoReportContabile, 0);
    QCOMPARE(Flags(f.Own(GroupA)), QStringList{"GA"});
    // Shown as one account line, the group's rows leave the tree.
    QVERIFY(f.Hidden(Cash));
    f.Box("rowShowAsAccountCheckBox")->click();
    QCOMPARE(Flags(f.Own(GroupA)), QStringList());
    QVERIFY(!f.Hidden(Cash));
}

void TestSectionsPage::accountingReportResetAtConstruction_data()
{
    QTest::addColumn<bool>("uses");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("usesAfter");
    QTest::addColumn<int>("kindAfter");
    // Of the three settings, only kind 2 is changed by building the page: it goes to false and 0.
    QTest::newRow("kind 2 is reset") << true << 2 << false << 0;
    QTest::newRow("kind 1 stays") << true << 1 << true << 1;
    QTest::newRow("kind 0 stays") << false << 0 << false << 0;
}

void TestSectionsPage::accountingReportResetAtConstruction()
{
    QFETCH(bool, uses);
    QFETCH(int, kind);
    QFETCH(bool, usesAfter);
    QFETCH(int, kindAfter);
    // The reset happens while the page is constructed, so the values have to be in place through
    // beforePage. Capturing by reference is fine, because the function runs before the fixture's
    // constructor returns.
    Fixture f(ChartWithEmptyRow(), [&](Fixture &fixture) {
        fixture.parameters->usaReportContabile = uses;
        fixture.parameters->tipoReportContabile = kind;
    });
    QCOMPARE(f.parameters->usaReportContabile, usesAfter);
    QCOMPARE(f.parameters->tipoReportContabile, kindAfter);
}

// Flag texts of the rows are file content: a percentage group the section does not have, an
// empty alternative text, both page flags at once.
void TestSectionsPage::badFlagTexts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("flags");
    QTest::newRow("% of a group elsewhere") << int(Liabilities) << "%=A";
    QTest::newRow("% of no group") << int(Liabilities) << "%=ZZZ";
    QTest::newRow("empty DES") << int(Cash) << "DES=";
    QTest::newRow("PB and PN") << int(Cash) << "PB;PN";
    // Both page flags in the other order, followed by a percentage flag without a group.
    QTest::newRow("PB and PN on a section") << int(Assets) << "PN;PB;%=";
}

void TestSectionsPage::badFlagTexts()
{
    QFETCH(int, row);
    QFETCH(QString, flags);
    Fixture f(ChartWithEmptyRow(),
              [&](Fixture &fixture) { fixture.Own(row)->SetTestoFlags(flags); });
    f.Select(row);
    QCOMPARE(f.page->GetItemCorrente(), f.Item(row));
    QCOMPARE(f.Child<QLineEdit>("altTextLineEdit")->text(), QString());
    if (f.Item(row)->GetTipoItem() == 2) {
        // A reference the list does not hold selects "Determined by software" and is kept.
        QCOMPARE(f.Child<QComboBox>("sectionPercRefComboBox")->currentIndex(), 0);
        // Compared as raw text, not through Flags, so the order counts too: selecting "PN;PB;%="
        // must leave it exactly as it was.
        QCOMPARE(f.Own(row)->GetTestoFlags(), flags);
    }
    // Whatever the box shows, a click leaves one clean page flag, or none.
    QCheckBox *newPage = f.Box("newPageCheckBox");
    // The state is read first because the test does not fix which of two contradictory page flags
    // wins; it only requires that a click reverses it.
    const bool before = newPage->isChecked();
    newPage->click();
    QCOMPARE(newPage->isChecked(), !before);
    const QStringList own = Flags(f.Own(row));
    QVERIFY2(!(own.contains("PB") && own.contains("PN")), qPrintable(own.join(';')));
    // The effective value must agree with the box, whether it comes from an own flag or from the
    // base.
    QCOMPARE(f.Own(row)->GetNuovaPagina().value, !before);
}

void TestSectionsPage::largeChart()
{
    // 10,000 accounts with a balance in one section, then the clean chart's end.
    QList<TipoRiga> chart{SectionRow("*", "Balance sheet"), SectionRow("1", "Assets")};
    // Accounts 100000 to 109999 take rows 2 to 10001, so group A lands on row 10002. Their 10,000
    // balances of 1.00 are offset by the -10000.00 of account 2000.
    for (int i = 0; i < 10000; ++i)
        chart << AccountRow(QString::number(100000 + i), "1", "A", "1.00");
    chart << GroupRow("A", "BAL") << SectionRow("2", "Liabilities")
          << AccountRow("2000", "2", "L", "-10000.00") << GroupRow("L", "BAL")
          << GroupRow("BAL", "00") << GroupRow("00", "");
    Fixture f(chart);
    // 10,000 accounts plus the group row itself.
    QCOMPARE(f.page->GetModello()->rowCount(f.Of(1)), 10001);
    QCOMPARE(f.page->GetItemCorrente(), f.Item(0));
    f.Select(10002); // group A
    f.Box("hideChildsCheckBox")->click();
    // The first and the last account of the group are checked, so a loop that stops short at
    // either end would show.
    QVERIFY(f.Hidden(2));
    QVERIFY(f.Hidden(10001));
    f.Box("hideChildsCheckBox")->click();
    QVERIFY(!f.Hidden(2));
}

void TestSectionsPage::emptyTree()
{
    Fixture f(QList<TipoRiga>{});
    QCOMPARE(f.page->GetItemCorrente(), nullptr);
    // Without a current item there is nothing to store, and that counts as success.
    QVERIFY(f.page->LeggiDatiDialog());
    // Clicks without an item change nothing and do not crash.
    f.Box("hideRowCheckBox")->click();
    f.Box("newPageCheckBox")->click();
    f.Child<QComboBox>("sectionPercRefComboBox")->setCurrentIndex(0);
    // With null for the file, the parameters and the tree the page must still be constructible and
    // report no current item.
    TabDoppiabaseStampaSezioniJC withoutTree(nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(withoutTree.GetItemCorrente(), nullptr);
}

// Supplies main with the application object that widgets need. The moc include behind it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSectionsPage)
#include "tst_sectionspage.moc"
