#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;

// The date logic of the period page over its four controls: a start and an end date typed in
// the user's date format, and a month list (months, quarters, semesters, the year) with a
// year list that fill both dates at once. Typed dates that cross each other move the other
// date; dates that make up a listed period select it in the lists. Every change made by the
// user is announced by periodoChanged(); the lists react only to the user's choices, never to
// an index set by the program. Does not own the controls; owned by the page. GUI thread only.
class PeriodoAdvancedSelector : public QObject
{
    Q_OBJECT
public:
    // Roles of the month rows: first and last month of the period, 0 on rows not to choose.
    static constexpr int PrimoMeseRole = Qt::UserRole + 1;
    static constexpr int UltimoMeseRole = Qt::UserRole + 2;

    PeriodoAdvancedSelector(QLineEdit *startEdit, QLineEdit *endEdit, QComboBox *monthCombo,
                            QComboBox *yearCombo, QObject *parent);

    // Empty limits take the dates themselves.
    void SetDates(const QString &start, const QString &end, const QString &limitStart,
                  const QString &limitEnd);
    // "yyyyMMdd", empty for an empty edit or a text that is no date.
    [[nodiscard]] QString GetStartDate() const;
    [[nodiscard]] QString GetEndDate() const;
    void SetStartDate(const QString &date);
    void SetEndDate(const QString &date);

    void BuildMonthList();
    void BuildYearList(const QString &limitStart, const QString &limitEnd);
    void UpdateCombos(const QString &start, const QString &end);

signals:
    void periodoChanged();

protected slots:
    void MonthChanged(int row);
    void YearChanged(int row);
    void EndDateChanged();
    void StartDateChanged();

private:
    // What an edit shows for a stored date, remembered with the date, so that an edit the
    // user did not touch gives back the stored text exactly, even one that is no date.
    struct Shown
    {
        QString text;
        QString date;
    };

    static QString ReadDate(const QLineEdit *edit, const Shown &shown);
    void ShowDate(QLineEdit *edit, Shown &shown, const QString &date);

    QLineEdit *m_startEdit;
    QLineEdit *m_endEdit;
    QComboBox *m_monthCombo;
    QComboBox *m_yearCombo;
    Shown m_startShown;
    Shown m_endShown;
    // While set, changes of the controls are the program's own and start nothing.
    int m_updating = 0;
};
