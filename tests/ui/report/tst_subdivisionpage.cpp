// The subdivision page over a real double-entry document: none, by period, by segment; the
// whole-year box; segments chosen per level with "(Select all)"; garbled stored values.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contdoppia.h"
#include "crealistaserie_parametri.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

using Page = TabSelezionaSuddivisionePeriodo;
using cardtest::Row;
using Segment = CreaListaSerie_Parametri::Segmento;
namespace Acc = kiv::col::Accounts;

// The lookup matches both the object name and T, so a widget of that name but of another type
// counts as missing too. The result is then null, and the warning tells which name the caller
// asked for.
template <typename T>
T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// A double entry with two segment levels: level 1 A North, B South; level 2 X only.
struct Books
{
    // Without a logic object the accounts table stays unfilled and Logic() returns null, which a
    // test can check before it builds a page.
    explicit Books(bool withSegments)
    {
        if (!accounting.logic)
            return;
        KDTabDati *accounts = accounting.logic->GetTabConti();
        // The colons before a key give its level: ":" holds the title of level 1 and ":A" a
        // segment of it, "::" the title of level 2 and "::X" its segment. South is stored before
        // North, so the order that segmentsOfALevel finds must come from sorting.
        if (withSegments)
            cardtest::FillTable(accounts, {Row({{Acc::Account, "1000"}, {Acc::Description, "Cash"}}),
                                           Row({{Acc::Account, ":"}, {Acc::Description, "Regions"}}),
                                           Row({{Acc::Account, ":B"}, {Acc::Description, "South"}}),
                                           Row({{Acc::Account, ":A"}, {Acc::Description, "North"}}),
                                           Row({{Acc::Account, "::"}, {Acc::Description, "Projects"}}),
                                           Row({{Acc::Account, "::X"}, {Acc::Description, "Project X"}})});
        else
            cardtest::FillTable(accounts, {Row({{Acc::Account, "1000"}, {Acc::Description, "Cash"}})});
    }
    [[nodiscard]] ContBase *Logic() const { return accounting.logic; }

    // Page gets a pointer into this object. The tests declare Books before the page, so that the
    // page is destroyed first.
    cardtest::Accounting accounting{100};
};

// Asks the view for its model on each call, so Rows and States read the one in use even if a
// change of level were to replace it. The cast gives null for a model of another class.
QStandardItemModel *Segments(Page &page)
{
    return qobject_cast<QStandardItemModel *>(
        Child<QListView>(&page, "segmentiListView")->model());
}

// Row 0 is "(Select all)"; the segments of the current level follow from row 1.
QStringList Rows(Page &page)
{
    QStringList rows;
    QStandardItemModel *model = Segments(page);
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->item(row)->text();
    return rows;
}

// In the same order as Rows: {PartiallyChecked, Checked, Unchecked} on level 1 means that A is
// chosen, B is not, and "(Select all)" stands between.
QList<Qt::CheckState> States(Page &page)
{
    QList<Qt::CheckState> states;
    QStandardItemModel *model = Segments(page);
    for (int row = 0; row < model->rowCount(); ++row)
        states << model->item(row)->checkState();
    return states;
}

// Changes the level through the combo box, so the page reacts as it would to the user. QFAIL
// returns from this helper alone: the calling test is marked as failed but runs on.
void PickLevel(Page &page, int level)
{
    QComboBox *levels = Child<QComboBox>(&page, "titoliSegmentiComboBox");
    for (int row = 0; row < levels->count(); ++row) {
        // A level is found by its key, the colon repeated level times: 2 gives "::". The row
        // number is not used, so the order of the levels in the box does not matter here.
        if (levels->model()->index(row, 0).data().toString() == QString(level, QLatin1Char(':'))) {
            levels->setCurrentIndex(row);
            return;
        }
    }
    QFAIL("no such level");
}

} // namespace

// Each test builds its own books, parameters and page, so no choice made in one reaches the next.
// What they share is the application globals, set up once for the whole run.
class TestSubdivisionPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void defaultsAndPeriods();
    void documentWithoutSegments();
    void wholeYearBox();
    void wholeYearBoxFollowsThePeriodPage();
    void segmentsOfALevel();
    void singleSegmentLevel();
    void levelsKeepTheirChoices();
    void singleSegmentRestriction();
    void maximumNotANumber();
    void headerKinds();
    void garbledStoredValues();
};

// The globals come first, as the steps after them belong to an application that is already set up.
// Message display is turned off because nobody is there to answer during a run.
void TestSubdivisionPage::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
}

// Taken down in the reverse order of initTestCase: the locale information goes before the globals
// it was created after.
void TestSubdivisionPage::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

// Starts from untouched parameters, then walks through the three kinds of subdivision, stored as 0
// for none, 1 by period and 2 by segment. After each step it compares the widgets with the
// structure the page writes to.
void TestSubdivisionPage::defaultsAndPeriods()
{
    Books books(true);
    QVERIFY(books.Logic());
    CreaListaSerie_Parametri parameters;
    Page page(books.Logic(), &parameters, nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Subdivision"));
    QVERIFY(Child<QRadioButton>(&page, "suddivisioneNessunaRadioButton")->isChecked());
    // The page is never shown, so isVisible() would be false for all its children. isHidden()
    // tells whether the page itself has hidden the group.
    QVERIFY(Child<QWidget>(&page, "periodoGroupWidget")->isHidden());
    QVERIFY(Child<QWidget>(&page, "segmentiGroupWidget")->isHidden());
    QVERIFY(Child<QRadioButton>(&page, "suddivisioneSegmentiRadioButton")->isEnabled());

    QSignalSpy changed(&page, &Page::suddivisioneChanged);
    Child<QRadioButton>(&page, "suddivisioneSpecifRadioButton")->click();
    QCOMPARE(parameters.tipoSuddivisione, 1);
    // One click toggles two radio buttons, the one left and the one taken, so a minimum is asked
    // here and not an exact count.
    QVERIFY(changed.count() >= 1);
    QVERIFY(!Child<QWidget>(&page, "periodoGroupWidget")->isHidden());
    QCOMPARE(Child<QComboBox>(&page, "suddivisionicomboBox")->currentText(),
             QStringLiteral("3 Months (Quarter)"));
    QCOMPARE(Child<QLineEdit>(&page, "maxNrPeriodiLineEdit")->text(), QStringLiteral("36"));
    QVERIFY(Child<QCheckBox>(&page, "conColonnaTotaleCheckBox")->isChecked());
    QVERIFY(!Child<QCheckBox>(&page, "periodoAnnoCompletocheckBox")->isHidden());
    QCOMPARE(parameters.contiPeriodiNrMesi, 3);

    // Each control writes at once.
    changed.clear();
    // Row 0 is "Daily", stored as -1 and not as a number of months like the 3 of the quarter.
    Child<QComboBox>(&page, "suddivisionicomboBox")->setCurrentIndex(0);
    QCOMPARE(parameters.contiPeriodiNrMesi, -1);
    Child<QCheckBox>(&page, "conColonnaTotaleCheckBox")->setChecked(false);
    QVERIFY(!parameters.colonnaTotalePeriodi);
    Child<QCheckBox>(&page, "periodoAnnoCompletocheckBox")->setChecked(false);
    QVERIFY(!parameters.periodiAnnoCompleto);
    Child<QLineEdit>(&page, "maxNrPeriodiLineEdit")->setText(QStringLiteral("12"));
    QCOMPARE(parameters.maxNrPeriodi, 12);
    // Four edits, four signals: the period, the total column, the whole year and the maximum. The
    // clear() above drops those of the radio button, and setText() puts "12" in as one change,
    // where typing it would make two.
    QCOMPARE(changed.count(), 4);

    Child<QRadioButton>(&page, "suddivisioneSegmentiRadioButton")->click();
    QCOMPARE(parameters.tipoSuddivisione, 2);
    QVERIFY(Child<QWidget>(&page, "periodoGroupWidget")->isHidden());
    QVERIFY(!Child<QWidget>(&page, "segmentiGroupWidget")->isHidden());
    Child<QCheckBox>(&page, "conTotaleSegCheckBox")->setChecked(false);
    QVERIFY(!parameters.colonnaTotaleSegmenti);
    Child<QRadioButton>(&page, "suddivisioneNessunaRadioButton")->click();
    QCOMPARE(parameters.tipoSuddivisione, 0);
}

// A stored subdivision by segment cannot be offered here, so the page shows "none" in its place.
// Showing it does not write it back: the parameter is still 2 after the page is built.
void TestSubdivisionPage::documentWithoutSegments()
{
    Books books(false);
    QVERIFY(books.Logic());
    CreaListaSerie_Parametri parameters;
    parameters.tipoSuddivisione = 2;
    Page page(books.Logic(), &parameters, nullptr);
    QVERIFY(!Child<QRadioButton>(&page, "suddivisioneSegmentiRadioButton")->isEnabled());
    QVERIFY(Child<QRadioButton>(&page, "suddivisioneNessunaRadioButton")->isChecked());
    QVERIFY(Child<QWidget>(&page, "segmentiGroupWidget")->isHidden());
    QCOMPARE(parameters.tipoSuddivisione, 2);
    // The one row left is the empty one that stands for no restriction.
    QCOMPARE(Child<QComboBox>(&page, "singoloSegmentoComboBox")->count(), 1);
}

// The box shows when two conditions hold together: the subdivision is by period and no period is
// specified. The test starts with the second one broken, mends it, then breaks the first.
void TestSubdivisionPage::wholeYearBox()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    parameters.tipoSuddivisione = 1;
    parameters.periodo.periodoSpecificato = true;
    Page page(books.Logic(), &parameters, nullptr);
    auto *year = Child<QCheckBox>(&page, "periodoAnnoCompletocheckBox");
    QVERIFY(year->isHidden());
    // The period page switched to All.
    parameters.periodo.periodoSpecificato = false;
    // The page holds a pointer to the parameters, so it sees the new value, but a plain field
    // sends no signal and the slot has to be called. invokeMethod finds it by name at run time and
    // returns false if there is no such slot.
    QVERIFY(QMetaObject::invokeMethod(&page, "AbilitaPeriodoAnnoCompleto"));
    QVERIFY(!year->isHidden());
    // Only with a subdivision by period.
    Child<QRadioButton>(&page, "suddivisioneNessunaRadioButton")->click();
    QVERIFY(year->isHidden());
}

void TestSubdivisionPage::wholeYearBoxFollowsThePeriodPage()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    parameters.tipoSuddivisione = 1;
    parameters.periodo.periodoSpecificato = true;
    // Dates are text as year, month and day. The period is the first quarter of 2026, inside the
    // limits below, which span the whole year.
    parameters.periodo.csPeriodo_DataInizio = QStringLiteral("20260101");
    parameters.periodo.csPeriodo_DataFine = QStringLiteral("20260331");
    DatiSelezionaPeriodo limits;
    limits.periodoSpecificato = true;
    limits.csPeriodo_DataInizio = QStringLiteral("20260101");
    limits.csPeriodo_DataFine = QStringLiteral("20261231");
    // Both pages work on the same parameters: this one writes periodo, the other reads it in its
    // slot. The new value must therefore be stored before periodoChanged is emitted, or the box
    // would follow the previous choice.
    TabSelezionaPeriodo periodPage(&parameters.periodo, limits, nullptr);
    Page page(books.Logic(), &parameters, nullptr);
    // As the report dialogs join the two pages.
    QVERIFY(QObject::connect(&periodPage, SIGNAL(periodoChanged()), &page,
                             SLOT(AbilitaPeriodoAnnoCompleto())));
    auto *year = Child<QCheckBox>(&page, "periodoAnnoCompletocheckBox");
    QVERIFY(year->isHidden());
    Child<QRadioButton>(&periodPage, "periodAllRadioButton")->click();
    QVERIFY(!parameters.periodo.periodoSpecificato);
    QVERIFY(!year->isHidden());
    Child<QRadioButton>(&periodPage, "periodSelectionRadioButton")->click();
    QVERIFY(year->isHidden());
}

void TestSubdivisionPage::segmentsOfALevel()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    Page page(books.Logic(), &parameters, nullptr);
    QCOMPARE(Child<QComboBox>(&page, "titoliSegmentiComboBox")->count(), 2);
    // Sorted by id; the key without its colons, the level as text.
    QCOMPARE(Rows(page), (QStringList{"(Select all)", "A North", "B South"}));
    QStandardItemModel *model = Segments(page);
    // Two roles identify a row: UserRole + 1 holds the segment's id, or this marker on the
    // "(Select all)" row, and UserRole the level. Together they make the pair kept in
    // listaSegmenti, such as {"1", "A"}.
    QCOMPARE(model->item(0)->data(Qt::UserRole + 1).toString(), QStringLiteral("_selectAll_"));
    QCOMPARE(model->item(1)->data(Qt::UserRole + 1).toString(), QStringLiteral("A"));
    QCOMPARE(model->item(1)->data(Qt::UserRole).toString(), QStringLiteral("1"));
    QVERIFY(model->item(1)->isCheckable());
    // First visit: everything chosen.
    QCOMPARE(States(page), (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked}));
    QCOMPARE(parameters.listaSegmenti, (std::set<Segment>{{"1", "A"}, {"1", "B"}}));
    QCOMPARE(parameters.listaSelezionaTuttiSegmenti.value(1), true);

    QSignalSpy changed(&page, &Page::suddivisioneChanged);
    // Leaving out B changes two rows, its own and "(Select all)", which turns partial as A is
    // still chosen. The page's own change of row 0 must neither alter the other rows nor send a
    // second signal.
    model->item(2)->setCheckState(Qt::Unchecked);
    QCOMPARE(States(page),
             (QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked}));
    QCOMPARE(parameters.listaSelezionaTuttiSegmenti.value(1), false);
    QCOMPARE(parameters.listaSegmenti, (std::set<Segment>{{"1", "A"}}));
    QCOMPARE(changed.count(), 1);
    model->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(States(page), (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked}));
    QCOMPARE(parameters.listaSelezionaTuttiSegmenti.value(1), true);
    // "(Select all)" unchecked takes every row with it.
    model->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(States(page), (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    QVERIFY(parameters.listaSegmenti.empty());
    // The default given is true, so a missing entry would fail: false must really be stored for
    // level 1.
    QCOMPARE(parameters.listaSelezionaTuttiSegmenti.value(1, true), false);
}

// With a single segment there is no state in between: "(Select all)" goes straight from checked to
// unchecked and back with the one row.
void TestSubdivisionPage::singleSegmentLevel()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    Page page(books.Logic(), &parameters, nullptr);
    PickLevel(page, 2);
    QCOMPARE(parameters.nrLivelloSegmento, 2);
    QCOMPARE(Rows(page), (QStringList{"(Select all)", "X Project X"}));
    QStandardItemModel *model = Segments(page);
    model->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(model->item(0)->checkState(), Qt::Unchecked);
    model->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(model->item(0)->checkState(), Qt::Checked);
    QCOMPARE(parameters.listaSelezionaTuttiSegmenti.value(2), true);
}

void TestSubdivisionPage::levelsKeepTheirChoices()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    Page page(books.Logic(), &parameters, nullptr);
    // Level 1 is left with A alone. Going to level 2 for the first time adds X, and coming back
    // must show the stored choice again instead of choosing everything as on a first visit.
    Segments(page)->item(2)->setCheckState(Qt::Unchecked);
    PickLevel(page, 2);
    QCOMPARE(parameters.listaSegmenti, (std::set<Segment>{{"1", "A"}, {"2", "X"}}));
    PickLevel(page, 1);
    QCOMPARE(parameters.nrLivelloSegmento, 1);
    QCOMPARE(States(page),
             (QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked}));
    QCOMPARE(parameters.listaSegmenti, (std::set<Segment>{{"1", "A"}, {"2", "X"}}));
}

void TestSubdivisionPage::singleSegmentRestriction()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    parameters.tipoSuddivisione = 1;
    parameters.csSegmentoPeriodi = QStringLiteral(":B");
    Page page(books.Logic(), &parameters, nullptr);
    auto *single = Child<QComboBox>(&page, "singoloSegmentoComboBox");
    // No restriction first, then the segments of every level by id: "::X" before ":A" and
    // ":B", as ':' sorts before the letters.
    QCOMPARE(single->count(), 4);
    QVERIFY(single->itemText(0).isEmpty());
    QCOMPARE(single->currentIndex(), 3);
    // A combo box makes its first row current while it is being filled. That must not reach the
    // parameters, or the empty row would wipe the stored ":B" before it could be selected.
    QCOMPARE(parameters.csSegmentoPeriodi, QStringLiteral(":B"));
    single->setCurrentIndex(0);
    QVERIFY(parameters.csSegmentoPeriodi.isEmpty());
}

// Text that is no decimal number is stored as 0, in place of the 36 a new page starts with. "0x10"
// is such a text too: read with its prefix as hexadecimal it would give 16.
void TestSubdivisionPage::maximumNotANumber()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    Page page(books.Logic(), &parameters, nullptr);
    Child<QLineEdit>(&page, "maxNrPeriodiLineEdit")->setText(QStringLiteral("abc"));
    QCOMPARE(parameters.maxNrPeriodi, 0);
    Child<QLineEdit>(&page, "maxNrPeriodiLineEdit")->setText(QStringLiteral("0x10"));
    QCOMPARE(parameters.maxNrPeriodi, 0);
}

// The stored value is the row of the box: 0 "Code", 1 "Description", 2 "Alternate Text". Unlike
// the controls that write at once, this one reaches the parameters through LeggiDatiDialog().
void TestSubdivisionPage::headerKinds()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    parameters.intestazioneSegmenti = 2;
    {
        // This page lives in a block of its own, so it is gone before the parameters are set again
        // for the next one.
        Page page(books.Logic(), &parameters, nullptr);
        auto *header = Child<QComboBox>(&page, "intestazioneSegmentiComboBox");
        QCOMPARE(header->count(), 3);
        QCOMPARE(header->currentText(), QStringLiteral("Alternate Text"));
        header->setCurrentIndex(1);
        // Written on OK only.
        QCOMPARE(parameters.intestazioneSegmenti, 2);
        QVERIFY(page.LeggiDatiDialog());
        QCOMPARE(parameters.intestazioneSegmenti, 1);
    }
    parameters.intestazioneSegmenti = 2;
    Page page(books.Logic(), &parameters, nullptr);
    // Takes away the third kind while it is the one selected. The box falls back to its first row,
    // so the stored 2 becomes 0 once the dialog is read.
    page.LimitaTipiIntestazioneSegmento();
    auto *header = Child<QComboBox>(&page, "intestazioneSegmentiComboBox");
    QCOMPARE(header->count(), 2);
    QCOMPARE(header->itemText(0), QStringLiteral("Code"));
    QCOMPARE(header->itemText(1), QStringLiteral("Description"));
    QCOMPARE(header->currentText(), QStringLiteral("Code"));
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(parameters.intestazioneSegmenti, 0);
}

// No stored value here has to match the document. An unknown kind of subdivision is shown as none
// but kept, while an unknown period, segment or level is replaced in the parameters as soon as the
// page is built.
void TestSubdivisionPage::garbledStoredValues()
{
    Books books(true);
    CreaListaSerie_Parametri parameters;
    parameters.tipoSuddivisione = 7;
    parameters.contiPeriodiNrMesi = 5;
    parameters.csSegmentoPeriodi = QStringLiteral(":Z");
    parameters.nrLivelloSegmento = 5;
    parameters.maxNrPeriodi = -4;
    // Choices of a level the document does not have, and a level-1 id it does not have.
    parameters.listaSegmenti = {{"5", "Q"}, {"1", "Z"}, {"1", "A"}};
    parameters.listaSelezionaTuttiSegmenti = {{1, false}, {5, false}};
    Page page(books.Logic(), &parameters, nullptr);
    QVERIFY(Child<QRadioButton>(&page, "suddivisioneNessunaRadioButton")->isChecked());
    QCOMPARE(parameters.tipoSuddivisione, 7);
    // Keys no row has: the first rows are shown and written back.
    QCOMPARE(Child<QComboBox>(&page, "suddivisionicomboBox")->currentText(),
             QStringLiteral("Daily"));
    QCOMPARE(parameters.contiPeriodiNrMesi, -1);
    QVERIFY(parameters.csSegmentoPeriodi.isEmpty());
    QCOMPARE(parameters.nrLivelloSegmento, 1);
    // The maximum is shown as stored, even when negative; it is not brought into a range.
    QCOMPARE(Child<QLineEdit>(&page, "maxNrPeriodiLineEdit")->text(), QStringLiteral("-4"));
    // Level 1 keeps its own choice; the other levels' pairs are left alone.
    QCOMPARE(States(page),
             (QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked}));
    // A change on level 1 rebuilds that level's pairs from the rows shown: A and B are in, and
    // {"1", "Z"}, which has no row, drops out. {"5", "Q"} belongs to another level and stays.
    Segments(page)->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(parameters.listaSegmenti,
             (std::set<Segment>{{"5", "Q"}, {"1", "A"}, {"1", "B"}}));
    QVERIFY(page.LeggiDatiDialog());
}

// Supplies main() with the application object that widgets need, then runs the private slots in
// the order they are declared. The moc file is included after it because the Q_OBJECT class is
// defined in this source and not in a header.
QTEST_MAIN(TestSubdivisionPage)
#include "tst_subdivisionpage.moc"
