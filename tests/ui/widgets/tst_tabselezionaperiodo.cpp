/*
 * Drives the period page through its real widgets and checks that the date fields, the month and
 * year lists and the record behind them agree. The helper struct builds a page over a record of
 * its own, imitates the user's choices and keeps the dates the record held at each change signal.
 * Where the write-back matters, the page goes into a small tab dialog whose OK button is pressed
 * by a prepared answer. The record holds dates as 20240131, the fields show them as 31.01.2024. A
 * clock fixed in March 2026 before each test decides which year counts as the current one.
 */
#include "kivtest.h"

#include "datiselezionaperiodo.h"
#include "dlgtabbase.h"
#include "kivclock.h"
#include "modaldialogs.h"
#include "periodoadvancedselector.h"
#include "tabselezionaperiodo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>

namespace {

// The least dialog that can hold the page, so that OK runs through DlgTabBase. Being a type of its
// own, it can be named in Press<PeriodDialog>.
class PeriodDialog : public DlgTabBase
{
    Q_OBJECT
public:
    QString GetTitle() override { return QStringLiteral("Report"); }
};

// One date is enough to mark the limits as given: "20190101" with an empty end sets the flag. Two
// empty texts leave it false, which is how the tests say "no limits".
DatiSelezionaPeriodo Limits(const QString &start, const QString &end)
{
    DatiSelezionaPeriodo limits;
    limits.periodoSpecificato = !start.isEmpty() || !end.isEmpty();
    limits.csPeriodo_DataInizio = start;
    limits.csPeriodo_DataFine = end;
    return limits;
}

// The page over a record, driven as the user drives it.
struct Page
{
    Page(const DatiSelezionaPeriodo &limits, bool selected = true)
    {
        // Set before Build, because the page is constructed over this record and starts from its
        // state. With false the page opens on All, with its date fields and lists disabled.
        record.periodoSpecificato = selected;
        Build(limits);
    }

    void Build(const DatiSelezionaPeriodo &limits)
    {
        // The page gets the address of record and the lambda below captures this, so a Page must
        // stay where it was built and not be copied or moved.
        page = std::make_unique<TabSelezionaPeriodo>(&record, limits, nullptr);
        // The widgets are found by object name. A renamed one gives a null pointer here, and the
        // test crashes at its first use. The pointers are borrowed: they live as long as the page.
        start = page->findChild<QLineEdit *>(QStringLiteral("startDateEdit"));
        end = page->findChild<QLineEdit *>(QStringLiteral("endDateEdit"));
        month = page->findChild<QComboBox *>(QStringLiteral("monthComboBox"));
        year = page->findChild<QComboBox *>(QStringLiteral("yearComboBox"));
        all = page->findChild<QRadioButton *>(QStringLiteral("periodAllRadioButton"));
        selection = page->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton"));
        // Each announcement must come after the record changed: keep what it held then.
        QObject::connect(page.get(), &TabSelezionaPeriodo::periodoChanged, [this] {
            announced << record.csPeriodo_DataInizio + QLatin1Char('-') + record.csPeriodo_DataFine;
        });
    }

    // Picks a row as the user does. Empty text means row 0 without a search. An unknown text fails
    // the test, but QVERIFY2 returns only from this helper, so the caller still runs on.
    static void Choose(QComboBox *combo, const QString &text)
    {
        const int row = text.isEmpty() ? 0 : combo->findText(text, Qt::MatchExactly);
        QVERIFY2(row >= 0, qPrintable(text));
        combo->setCurrentIndex(row);
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the helper
        // has to emit it. Without it the page would not react, as the end of monthList shows.
        emit combo->activated(row);
    }
    void ChooseMonth(const QString &text) { Choose(month, text); }
    void ChooseYear(const QString &text) { Choose(year, text); }
    static void Type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        // setText does not emit editingFinished; in use that comes with Enter or when the field
        // loses the focus. The page takes over the typed text on this signal.
        emit edit->editingFinished();
    }
    // Both dates of the record joined by a dash. An empty date leaves its side empty: "-" for
    // none, "20190101-" for a start alone.
    QString Dates() const
    {
        return record.csPeriodo_DataInizio + QLatin1Char('-') + record.csPeriodo_DataFine;
    }
    QStringList Years() const
    {
        QStringList years;
        for (int row = 0; row < year->count(); ++row)
            years << year->itemText(row);
        return years;
    }

    // Declared before page, so it is destroyed after it: the page's pointer to the record stays
    // valid to the end.
    DatiSelezionaPeriodo record;
    std::unique_ptr<TabSelezionaPeriodo> page;
    QLineEdit *start = nullptr;
    QLineEdit *end = nullptr;
    QComboBox *month = nullptr;
    QComboBox *year = nullptr;
    QRadioButton *all = nullptr;
    QRadioButton *selection = nullptr;
    // One entry for each periodoChanged, in the form of Dates(). Its size shows how often the page
    // announced a change, its texts whether the record was already up to date.
    QStringList announced;
};

} // namespace

// The period page: the month and year lists, typed dates, All and the write-back, also from
// stored records that hold no dates.
class TestTabSelezionaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // Fixes the default locale, so that texts formed with it do not depend on the machine; the
        // tests compare English month names.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init() { m_clock = std::make_unique<kiv::ScopedFixedClock>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC)); }
    // Without this reset the assignment in init would construct the next clock while the previous
    // one still existed, and destroy the old one afterwards.
    void cleanup() { m_clock.reset(); }

    void monthList();
    void chosenPeriods_data();
    void chosenPeriods();
    void monthWithoutYearTakesLastListed_data();
    void monthWithoutYearTakesLastListed();
    void typedDatesSelectTheLists_data();
    void typedDatesSelectTheLists();
    void crossingDatesMoveTheOther();
    void textThatIsNoDateGivesNoDate();
    void yearsOfferedFollowTheLimits_data();
    void yearsOfferedFollowTheLimits();
    void allLeavesNoTrace();
    void allAndBackKeepsTypedDates();
    void leapDayIntoCommonYear();
    void storedRecordsThroughOk_data();
    void storedRecordsThroughOk();

private:
    std::unique_ptr<kiv::ScopedFixedClock> m_clock;
};

void TestTabSelezionaPeriodo::monthList()
{
    Page p(Limits(QString(), QString()));
    // One empty row, 12 months, 4 quarters, 2 semesters, the year and 3 separators make 23.
    QCOMPARE(p.month->count(), 23);
    auto *model = qobject_cast<QStandardItemModel *>(p.month->model());
    QVERIFY(model);
    const QStringList texts = {
        "", "January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December", "----", "1. Quarter", "2. Quarter",
        "3. Quarter", "4. Quarter", "----", "1. Semester", "2. Semester", "----", "Year"};
    // first and last month of every row; 0 for the rows not to choose
    const QVector<QPair<int, int>> months = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9},
        {10, 10}, {11, 11}, {12, 12}, {0, 0}, {1, 3}, {4, 6}, {7, 9}, {10, 12}, {0, 0},
        {1, 6}, {7, 12}, {0, 0}, {1, 12}};
    // Checks text, first month, last month and selectability row by row. Row 15, for example, is
    // "2. Quarter" and must hold 4 and 6. A row without month data also reads as 0, so the empty
    // row and the separators need not store anything.
    for (int row = 0; row < 23; ++row) {
        QCOMPARE(p.month->itemText(row), texts.at(row));
        QCOMPARE(p.month->itemData(row, PeriodoAdvancedSelector::PrimoMeseRole).toInt(),
                 months.at(row).first);
        QCOMPARE(p.month->itemData(row, PeriodoAdvancedSelector::UltimoMeseRole).toInt(),
                 months.at(row).second);
        const bool selectable = model->item(row)->flags() & Qt::ItemIsSelectable;
        QCOMPARE(selectable, months.at(row).first != 0);
    }
    QVERIFY(!(qobject_cast<QStandardItemModel *>(p.year->model())->item(0)->flags()
              & Qt::ItemIsSelectable));

    // An index set by the program is no choice of the user's: nothing follows from it.
    const QString before = p.Dates();
    // Both lists are moved to rows that would give a period if chosen: March, and row 1 of the
    // years, which is 2026 when there are no limits.
    p.month->setCurrentIndex(p.month->findText(QStringLiteral("March")));
    p.year->setCurrentIndex(1);
    QCOMPARE(p.Dates(), before);
    QVERIFY(p.announced.isEmpty());
}

void TestTabSelezionaPeriodo::chosenPeriods_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("dates");
    // The end must be the month's true last day: 29 in 2024, a leap year, and 28 in 2023.
    QTest::newRow("February of a leap year") << "2024" << "February" << "20240201-20240229";
    QTest::newRow("February of a common year") << "2023" << "February" << "20230201-20230228";
    QTest::newRow("2. Quarter") << "2024" << "2. Quarter" << "20240401-20240630";
    QTest::newRow("2. Semester") << "2024" << "2. Semester" << "20240701-20241231";
    QTest::newRow("Year") << "2023" << "Year" << "20230101-20231231";
    // An empty month means that the test leaves the month list alone; the page itself must then
    // move it to "Year".
    QTest::newRow("year alone: the whole year") << "2023" << "" << "20230101-20231231";
}

void TestTabSelezionaPeriodo::chosenPeriods()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, dates);
    // The limits span both years used in the rows, otherwise ChooseYear would not find them in the
    // list.
    Page p(Limits(QStringLiteral("20230101"), QStringLiteral("20241231")));
    p.ChooseYear(year);
    // Each choice is announced once. For "2. Quarter" of 2024 the year alone first gives
    // 20240101-20241231, and the month then narrows it to 20240401-20240630.
    QCOMPARE(p.announced.size(), 1);
    if (!month.isEmpty()) {
        p.ChooseMonth(month);
        QCOMPARE(p.announced.size(), 2);
    }
    QCOMPARE(p.Dates(), dates);
    QCOMPARE(p.announced.last(), dates);
    QCOMPARE(p.month->currentText(), month.isEmpty() ? QStringLiteral("Year") : month);
    QCOMPARE(p.year->currentText(), year);
    QVERIFY(p.record.periodoSpecificato);
}

void TestTabSelezionaPeriodo::monthWithoutYearTakesLastListed_data()
{
    QTest::addColumn<QString>("limitStart");
    QTest::addColumn<QString>("limitEnd");
    QTest::addColumn<QString>("dates");
    // The list of years ends with the limits' last year, here 2024. Without limits it offers just
    // the clock's year, 2026, so that one is taken.
    QTest::newRow("limits 2019-2024") << "20190101" << "20241231" << "20240301-20240331";
    QTest::newRow("no limits: the current year") << "" << "" << "20260301-20260331";
}

void TestTabSelezionaPeriodo::monthWithoutYearTakesLastListed()
{
    QFETCH(QString, limitStart);
    QFETCH(QString, limitEnd);
    QFETCH(QString, dates);
    Page p(Limits(limitStart, limitEnd));
    // The case under test needs a year list without a choice. Limits of 2019 to 2024 cover several
    // years, so none of them is shown.
    QCOMPARE(p.year->currentIndex(), 0);
    p.ChooseMonth(QStringLiteral("March"));
    QCOMPARE(p.Dates(), dates);
}

void TestTabSelezionaPeriodo::typedDatesSelectTheLists_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::newRow("a whole year") << "01.01.2024" << "31.12.2024" << "Year" << "2024";
    QTest::newRow("a quarter") << "01.04.2024" << "30.06.2024" << "2. Quarter" << "2024";
    // The month list shows a row only when the dates run from its first day to its last. 15 to 20
    // March fits none, but both days lie in 2024, so the year still shows.
    QTest::newRow("days of one month") << "15.03.2024" << "20.03.2024" << "" << "2024";
    QTest::newRow("two years") << "01.12.2023" << "31.01.2024" << "" << "";
}

void TestTabSelezionaPeriodo::typedDatesSelectTheLists()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, month);
    QFETCH(QString, year);
    Page p(Limits(QStringLiteral("20230101"), QStringLiteral("20241231")));
    Page::Type(p.start, start);
    Page::Type(p.end, end);
    QCOMPARE(p.month->currentText(), month);
    QCOMPARE(p.year->currentText(), year);
    QCOMPARE(p.announced.size(), 2);
}

// The date typed last wins: when it crosses the other one, the other is moved onto it and the
// period shrinks to a single day.
void TestTabSelezionaPeriodo::crossingDatesMoveTheOther()
{
    Page p(Limits(QString(), QString()));
    Page::Type(p.start, QStringLiteral("10.05.2024")); // the end is empty: it follows
    QCOMPARE(p.Dates(), QStringLiteral("20240510-20240510"));
    Page::Type(p.end, QStringLiteral("31.05.2024"));
    QCOMPARE(p.Dates(), QStringLiteral("20240510-20240531"));
    Page::Type(p.start, QStringLiteral("02.06.2024")); // after the end
    QCOMPARE(p.Dates(), QStringLiteral("20240602-20240602"));
    Page::Type(p.end, QStringLiteral("01.02.2024")); // before the start
    QCOMPARE(p.Dates(), QStringLiteral("20240201-20240201"));
    QCOMPARE(p.start->text(), QStringLiteral("01.02.2024"));
    // Four entries for four typed dates: moving the other date brings no announcement of its own,
    // and no crossed pair is ever announced.
    QCOMPARE(p.announced, QStringList({"20240510-20240510", "20240510-20240531",
                                       "20240602-20240602", "20240201-20240201"}));
}

void TestTabSelezionaPeriodo::textThatIsNoDateGivesNoDate()
{
    Page p(Limits(QStringLiteral("20240101"), QStringLiteral("20241231")));
    ModalDialogs answers; // nothing may be asked
    Page::Type(p.start, QStringLiteral("no date"));
    QCOMPARE(p.record.csPeriodo_DataInizio, QString());
    QCOMPARE(p.start->text(), QString());
    // Well formed but not in the calendar, as February 2024 has 29 days. It must give an empty
    // date and not roll over into March.
    Page::Type(p.end, QStringLiteral("31.02.2024"));
    QCOMPARE(p.record.csPeriodo_DataFine, QString());
    QCOMPARE(answers.Answered().size(), 0);
}

void TestTabSelezionaPeriodo::yearsOfferedFollowTheLimits_data()
{
    QTest::addColumn<QString>("limitStart");
    QTest::addColumn<QString>("limitEnd");
    QTest::addColumn<QStringList>("years");
    QTest::newRow("2019-2024") << "20190101" << "20241231"
                               << QStringList({"", "2019", "2020", "2021", "2022", "2023", "2024"});
    // A missing limit is replaced by the current year, so "start only" from 2025 gives 2025 and
    // 2026. Both ends are included.
    QTest::newRow("no limits") << "" << "" << QStringList({"", "2026"});
    QTest::newRow("start only") << "20250101" << "" << QStringList({"", "2025", "2026"});
}

void TestTabSelezionaPeriodo::yearsOfferedFollowTheLimits()
{
    QFETCH(QString, limitStart);
    QFETCH(QString, limitEnd);
    QFETCH(QStringList, years);
    Page p(Limits(limitStart, limitEnd), false);
    QCOMPARE(p.Years(), years);
}

void TestTabSelezionaPeriodo::allLeavesNoTrace()
{
    const DatiSelezionaPeriodo limits = Limits(QStringLiteral("20240101"), QStringLiteral("20241231"));
    QVERIFY(!limits.GetTestoPeriodo().isEmpty());
    Page p(limits, false);
    QCOMPARE(p.all->text(), QStringLiteral("&All ") + limits.GetTestoPeriodo());
    QVERIFY(p.all->isChecked());
    QVERIFY(!p.start->isEnabled());
    QVERIFY(!p.end->isEnabled());
    QVERIFY(!p.month->isEnabled());
    QVERIFY(!p.year->isEnabled());
    // The disabled fields show the limits for information only; the record must not take them
    // over, as the end of this test checks.
    QCOMPARE(p.start->text(), QStringLiteral("01.01.2024"));
    QCOMPARE(p.end->text(), QStringLiteral("31.12.2024"));
    QCOMPARE(p.month->currentText(), QStringLiteral("Year"));

    PeriodDialog dialog;
    // Released because the page now goes into the dialog's tabs. The dialog is declared after p,
    // so it is gone before the record the page points to.
    dialog.AddTab(p.page.release(), QStringLiteral("Period"));
    ModalDialogs answers;
    // Has to be prepared before exec, which does not return until the dialog is closed.
    answers.Press<PeriodDialog>(QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!p.record.periodoSpecificato);
    QCOMPARE(p.Dates(), QStringLiteral("-"));
}

void TestTabSelezionaPeriodo::allAndBackKeepsTypedDates()
{
    Page p(Limits(QStringLiteral("20240101"), QStringLiteral("20241231")));
    Page::Type(p.start, QStringLiteral("05.02.2024"));
    Page::Type(p.end, QStringLiteral("07.02.2024"));
    // Drops the two announcements made by typing, so that the list below starts with the click on
    // All.
    p.announced.clear();
    p.all->click();
    QVERIFY(!p.start->isEnabled());
    QVERIFY(!p.record.periodoSpecificato);
    QCOMPARE(p.announced, QStringList({"-"})); // the record had no dates before filling
    p.selection->click();
    QVERIFY(p.start->isEnabled());
    QVERIFY(p.record.periodoSpecificato);
    // The record lost these dates when All was chosen, so the page must have kept them itself.
    QCOMPARE(p.Dates(), QStringLiteral("20240205-20240207"));
    QCOMPARE(p.announced, QStringList({"-", "20240205-20240207"}));
}

void TestTabSelezionaPeriodo::leapDayIntoCommonYear()
{
    Page p(Limits(QStringLiteral("20230101"), QStringLiteral("20241231")));
    p.ChooseYear(QStringLiteral("2024"));
    p.ChooseMonth(QStringLiteral("February"));
    QCOMPARE(p.Dates(), QStringLiteral("20240201-20240229"));
    p.ChooseYear(QStringLiteral("2023"));
    // 29 February does not exist in 2023: the period ends on the month's last day.
    QCOMPARE(p.Dates(), QStringLiteral("20230201-20230228"));
    QCOMPARE(p.month->currentText(), QStringLiteral("February"));
    QCOMPARE(p.year->currentText(), QStringLiteral("2023"));
}

void TestTabSelezionaPeriodo::storedRecordsThroughOk_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("limitStart");
    QTest::addColumn<QString>("limitEnd");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("written");
    // Untouched, every stored text comes back as it was; empty dates take the limits'.
    QTest::newRow("empty, no limits") << "" << "" << "" << "" << "" << "" << "-";
    QTest::newRow("seven characters") << "2024011" << "20241231" << "" << "" << "" << ""
                                      << "2024011-20241231";
    QTest::newRow("30 February") << "20240230" << "20240331" << "" << "" << "" << "2024"
                                 << "20240230-20240331";
    QTest::newRow("letters (year 0)") << "abcdefgh" << "abcdefgh" << "" << "" << "" << ""
                                      << "abcdefgh-abcdefgh";
    QTest::newRow("zeros") << "00000000" << "00000000" << "" << "" << "" << ""
                           << "00000000-00000000";
    QTest::newRow("last day there is") << "99991231" << "99991231" << "" << "" << "" << "9999"
                                       << "99991231-99991231";
    QTest::newRow("start after end") << "20241231" << "20240101" << "" << "" << "" << "2024"
                                     << "20241231-20240101";
    QTest::newRow("limit start only") << "" << "" << "20190101" << "" << "" << ""
                                      << "20190101-";
    QTest::newRow("limit end only") << "" << "" << "" << "20241231" << "" << ""
                                    << "-20241231";
    QTest::newRow("empty, limits of a year") << "" << "" << "20240101" << "20241231" << "Year"
                                             << "2024" << "20240101-20241231";
}

void TestTabSelezionaPeriodo::storedRecordsThroughOk()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, limitStart);
    QFETCH(QString, limitEnd);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, written);
    DatiSelezionaPeriodo record;
    // The page has to open on the selection; under All, OK would leave the record without dates.
    record.periodoSpecificato = true;
    record.csPeriodo_DataInizio = start;
    record.csPeriodo_DataFine = end;
    PeriodDialog dialog;
    auto *page = new TabSelezionaPeriodo(&record, Limits(limitStart, limitEnd), nullptr);
    dialog.AddTab(page, QStringLiteral("Period"));
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("monthComboBox"))->currentText(), month);
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("yearComboBox"))->currentText(), year);

    ModalDialogs answers;
    answers.Press<PeriodDialog>(QDialogButtonBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(record.periodoSpecificato);
    QCOMPARE(record.csPeriodo_DataInizio + QLatin1Char('-') + record.csPeriodo_DataFine, written);
    // The one answer is the OK pressed on the dialog itself. A warning about, say, 30 February
    // would have counted as a second.
    QCOMPARE(answers.Answered().size(), 1); // no box
}

QTEST_MAIN(TestTabSelezionaPeriodo)
#include "tst_tabselezionaperiodo.moc"
