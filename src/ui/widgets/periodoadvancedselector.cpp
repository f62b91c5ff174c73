/*
 * Keeps two date edits and two lists, one of months and longer periods and one of years, showing
 * the same period. A typed date is read into "yyyyMMdd" text, written back to its edit and then
 * looked up in the lists; a list choice goes the other way, filling both edits before the same
 * lookup. Each edit has a remembered pair of text and date that decides how it is read back. The
 * counter m_updating nests, and while it is above zero the edit handlers and the rebuilding of the
 * year list do nothing.
 */
#include "periodoadvancedselector.h"

#include "cdate.h"
#include "cstringw.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// A stored date that names a real day.
bool IsDate(const QString &date)
{
    if (date.size() != 8)
        return false;
    QString copy = date;
    // The check gets a copy, and the comparison refuses a date that the check has altered.
    return CDate::TestaData(copy) && copy == date;
}

// Dates are kept as "yyyyMMdd", so that text order is date order; empty comes first.
int CompareDates(const QString &a, const QString &b)
{
    return QString::compare(a, b);
}

// Rows the user may not choose: the empty first row and the separators.
void AddRow(QComboBox *combo, const QString &text, int firstMonth, int lastMonth,
            bool selectable)
{
    combo->addItem(text);
    const int row = combo->count() - 1;
    combo->setItemData(row, firstMonth, PeriodoAdvancedSelector::PrimoMeseRole);
    combo->setItemData(row, lastMonth, PeriodoAdvancedSelector::UltimoMeseRole);
    if (selectable)
        return;
    // If the combo has another kind of model the row stays selectable; MonthChanged still ignores
    // it, because its first month is 0.
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        if (QStandardItem *item = model->item(row))
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    }
}

// The same month and day in another year; a day the month lacks there (29 February in a
// common year) becomes the month's last day, so that the period still ends in that month.
QString InAnno(const QString &date, int anno)
{
    const int mese = CDate::GetMese(date);
    if (mese < 1 || mese > 12)
        return date;
    // For 20240229 moved to 2023 this is min(29, 28) = 28, giving 20230228.
    const int giorno = qMin(CDate::GetGiorno(date), CDate::GetUltimoGiornoMese(anno, mese));
    return CDate::ComponiData(anno, mese, giorno);
}

} // namespace

PeriodoAdvancedSelector::PeriodoAdvancedSelector(QLineEdit *startEdit, QLineEdit *endEdit,
                                                 QComboBox *monthCombo, QComboBox *yearCombo,
                                                 QObject *parent)
    : QObject(parent), m_startEdit(startEdit), m_endEdit(endEdit), m_monthCombo(monthCombo),
      m_yearCombo(yearCombo)
{
    BuildMonthList();
    BuildYearList(QString(), QString());
    // QComboBox emits activated only when the user picks a row, so setCurrentIndex in UpdateCombos
    // does not lead back into these slots.
    connect(m_monthCombo, QOverload<int>::of(&QComboBox::activated), this,
            &PeriodoAdvancedSelector::MonthChanged);
    connect(m_yearCombo, QOverload<int>::of(&QComboBox::activated), this,
            &PeriodoAdvancedSelector::YearChanged);
    // editingFinished comes on Return or loss of focus rather than on each key, so a half-typed
    // date is not read.
    connect(m_endEdit, &QLineEdit::editingFinished, this,
            &PeriodoAdvancedSelector::EndDateChanged);
    connect(m_startEdit, &QLineEdit::editingFinished, this,
            &PeriodoAdvancedSelector::StartDateChanged);
}

void PeriodoAdvancedSelector::BuildMonthList()
{
    ++m_updating;
    m_monthCombo->clear();
    const QString separatore = QStringLiteral("----");
    // This must stay row 0: UpdateCombos selects it for "no listed period", and YearChanged tests
    // for it by index.
    AddRow(m_monthCombo, QString(), 0, 0, false);
    for (int mese = 1; mese <= 12; ++mese)
        AddRow(m_monthCombo, CDate::GetNomeMese(mese), mese, mese, true);
    AddRow(m_monthCombo, separatore, 0, 0, false);
    // Quarter n covers months 3n-2 to 3n, so the second one is 4 to 6.
    for (int n = 1; n <= 4; ++n)
        AddRow(m_monthCombo, CDate::GetNomeTrimestre(n), 3 * n - 2, 3 * n, true);
    AddRow(m_monthCombo, separatore, 0, 0, false);
    // Semester n covers months 6n-5 to 6n, so the second one is 7 to 12.
    for (int n = 1; n <= 2; ++n)
        AddRow(m_monthCombo, CDate::GetNomeSemestre(n), 6 * n - 5, 6 * n, true);
    AddRow(m_monthCombo, separatore, 0, 0, false);
    AddRow(m_monthCombo, CDate::GetNomeAnno(), 1, 12, true);
    --m_updating;
}

void PeriodoAdvancedSelector::BuildYearList(const QString &limitStart, const QString &limitEnd)
{
    if (m_updating != 0)
        return;
    ++m_updating;
    // Without a usable end limit the list ends at the current year, and without a usable start
    // limit it has just the one year: no start and an end of 20231231 offer 2023 alone.
    const int ultimo = IsDate(limitEnd) && CDate::GetAnno(limitEnd) > 0
                           ? CDate::GetAnno(limitEnd)
                           : CDate::GetAnnoCorrente();
    int primo = IsDate(limitStart) && CDate::GetAnno(limitStart) > 0
                    ? CDate::GetAnno(limitStart)
                    : ultimo;
    // Limits given the wrong way round still offer the years between them.
    const int da = qMin(primo, ultimo);
    const int a = qMax(primo, ultimo);
    m_yearCombo->clear();
    AddRow(m_yearCombo, QString(), 0, 0, false);
    // Ascending order matters, because MonthChanged takes the last row as the latest year. Limits
    // in 2021 and 2023 give the empty row, then 2021, 2022 and 2023.
    for (int anno = da; anno <= a; ++anno)
        m_yearCombo->addItem(QString::number(anno));
    --m_updating;
}

// The year list has to be rebuilt before UpdateCombos, which can select only a year that is
// already listed. No periodoChanged() is emitted, since this is the program's own change.
void PeriodoAdvancedSelector::SetDates(const QString &start, const QString &end,
                                       const QString &limitStart, const QString &limitEnd)
{
    SetStartDate(start);
    SetEndDate(end);
    BuildYearList(limitStart.isEmpty() ? start : limitStart, limitEnd.isEmpty() ? end : limitEnd);
    UpdateCombos(GetStartDate(), GetEndDate());
}

QString PeriodoAdvancedSelector::ReadDate(const QLineEdit *edit, const Shown &shown)
{
    const QString text = edit->text();
    // Unchanged text skips parsing altogether and gives back the remembered date.
    if (text == shown.text)
        return shown.date;
    if (text.trimmed().isEmpty())
        return QString();
    // The lenient date input would read a text without any digit as today.
    bool cifre = false;
    for (const QChar c : text)
        cifre = cifre || c.isDigit();
    if (!cifre)
        return QString();
    CStringW date(text);
    if (!date.ConvDateToSNum(QString()))
        return QString();
    QString value = date;
    // A successful conversion is not enough: the result must also pass as a real eight-character
    // day, otherwise the edit counts as empty.
    return IsDate(value) ? value : QString();
}

QString PeriodoAdvancedSelector::GetStartDate() const
{
    return ReadDate(m_startEdit, m_startShown);
}

QString PeriodoAdvancedSelector::GetEndDate() const
{
    return ReadDate(m_endEdit, m_endShown);
}

void PeriodoAdvancedSelector::ShowDate(QLineEdit *edit, Shown &shown, const QString &date)
{
    ++m_updating;
    CStringW text(date);
    // Four-digit years, so that reading the text back gives the same year.
    (void)text.ConvSNumToDate4();
    // The pair is stored before setText, which emits textChanged at once; a reader called from
    // there already finds text and date matching.
    shown.text = text;
    shown.date = date;
    edit->setText(text);
    --m_updating;
}

void PeriodoAdvancedSelector::SetStartDate(const QString &date)
{
    ShowDate(m_startEdit, m_startShown, date);
}

void PeriodoAdvancedSelector::SetEndDate(const QString &date)
{
    ShowDate(m_endEdit, m_endShown, date);
}

void PeriodoAdvancedSelector::UpdateCombos(const QString &start, const QString &end)
{
    ++m_updating;
    // Both lists start from their empty rows, so a period that crosses a year end or matches no
    // row leaves no old choice standing.
    m_monthCombo->setCurrentIndex(0);
    m_yearCombo->setCurrentIndex(0);
    const int anno = CDate::GetAnno(start);
    if (anno == CDate::GetAnno(end)) {
        const int primo = CDate::GetMese(start);
        const int ultimo = CDate::GetMese(end);
        // Only whole months can match a row: the period must begin on day 1 and end on the last
        // day of its last month. From 20240101 to 20240331 the months are 1 and 3, which select
        // the first quarter.
        if (CDate::GetGiorno(start) == 1 && ultimo >= 1 && ultimo <= 12
            && CDate::GetGiorno(end) == CDate::GetUltimoGiornoMese(anno, ultimo)) {
            for (int row = 0; row < m_monthCombo->count(); ++row) {
                if (m_monthCombo->itemData(row, PrimoMeseRole).toInt() == primo
                    && m_monthCombo->itemData(row, UltimoMeseRole).toInt() == ultimo) {
                    m_monthCombo->setCurrentIndex(row);
                    break;
                }
            }
        }
        const int row = m_yearCombo->findText(QString::number(anno), Qt::MatchExactly);
        // findText gives -1 for a year outside the list, which becomes the empty row.
        m_yearCombo->setCurrentIndex(row > 0 ? row : 0);
    }
    --m_updating;
}

void PeriodoAdvancedSelector::MonthChanged(int row)
{
    const int primo = m_monthCombo->itemData(row, PrimoMeseRole).toInt();
    const int ultimo = m_monthCombo->itemData(row, UltimoMeseRole).toInt();
    if (primo == 0)
        return;
    int anno = m_yearCombo->currentText().toInt();
    // The empty year row reads as 0; the latest listed year then stands in, and UpdateCombos
    // selects it afterwards.
    if (anno == 0) {
        anno = m_yearCombo->count() >= 2 ? m_yearCombo->itemText(m_yearCombo->count() - 1).toInt()
                                         : CDate::GetAnnoCorrente();
    }
    SetStartDate(CDate::ComponiData(anno, primo, 1));
    // The last day depends on the year: February gives 20240201 to 20240229 in 2024, but ends on
    // 20230228 in 2023.
    SetEndDate(CDate::ComponiData(anno, ultimo, CDate::GetUltimoGiornoMese(anno, ultimo)));
    UpdateCombos(GetStartDate(), GetEndDate());
    emit periodoChanged();
}

void PeriodoAdvancedSelector::YearChanged(int row)
{
    const int anno = m_yearCombo->itemText(row).toInt();
    if (anno <= 0)
        return;
    QString start = GetStartDate();
    QString end = GetEndDate();
    // With a period selected, its months are carried to the new year: 20240401 to 20240630 becomes
    // 20230401 to 20230630 for 2023. An empty date stays empty.
    if (m_monthCombo->currentIndex() != 0) {
        if (!start.isEmpty())
            start = InAnno(start, anno);
        if (!end.isEmpty())
            end = InAnno(end, anno);
    } else {
        // With no listed period selected there are no months to carry over, so the whole year is
        // taken, and UpdateCombos then selects the year row.
        start = CDate::ComponiData(anno, 1, 1);
        end = CDate::ComponiData(anno, 12, 31);
    }
    SetStartDate(start);
    SetEndDate(end);
    UpdateCombos(GetStartDate(), GetEndDate());
    emit periodoChanged();
}

void PeriodoAdvancedSelector::StartDateChanged()
{
    if (m_updating != 0)
        return;
    // Held across both setters, so that an editingFinished arriving meanwhile does not start a
    // second round.
    ++m_updating;
    const QString start = GetStartDate();
    // An empty end sorts before any date, so a start typed alone fills the end too. A start of
    // 20240315 with an end of 20240229 makes both 20240315.
    if (!start.isEmpty() && CompareDates(start, GetEndDate()) > 0)
        SetEndDate(start);
    // A text that is no date is shown as what the record gets: no date.
    SetStartDate(start);
    UpdateCombos(GetStartDate(), GetEndDate());
    --m_updating;
    // Emitted after the counter is back down, so that a receiver may call SetDates and have the
    // year list rebuilt.
    emit periodoChanged();
}

void PeriodoAdvancedSelector::EndDateChanged()
{
    if (m_updating != 0)
        return;
    ++m_updating;
    const QString end = GetEndDate();
    const QString start = GetStartDate();
    // Unlike in StartDateChanged, an empty other date is left alone: an end without a start
    // remains an open period.
    if (!end.isEmpty() && !start.isEmpty() && CompareDates(end, start) < 0)
        SetStartDate(end);
    SetEndDate(end);
    UpdateCombos(GetStartDate(), GetEndDate());
    --m_updating;
    emit periodoChanged();
}
