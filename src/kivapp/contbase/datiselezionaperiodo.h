#pragma once

#include "columnids.h"
#include "parametridlgxml.h"

#include <QString>

class ContBase;
class KivCartella;
class KivDataUnit;
class LangModuleInfo;
class QDebug;

// Which period of an accounting a report, an account card or a column of period amounts
// works on: an inclusive range of date texts whose start or end may stay open, whether a
// period is selected at all, and, for a period picked as the n-th of a series of equal
// periods, its number and the length of the series' periods.
//
// Dates are CDate texts ("20100930") or empty, and every comparison is a text comparison.
// Without a selected period the record selects everything, whatever its dates hold. Value
// type; GUI thread only.
//
// Period abbreviations are seven characters: the year, a letter Y (year), S (half-year),
// Q (quarter) or M (month), and the period's two-digit number ("2010Q03").
class DatiSelezionaPeriodo : public ParametriDlgXML
{
public:
    static const QString Elemento; // "DatiSelezionaPeriodo"

    DatiSelezionaPeriodo() = default;
    DatiSelezionaPeriodo(const DatiSelezionaPeriodo &) = default;
    DatiSelezionaPeriodo &operator=(const DatiSelezionaPeriodo &) = default;
    ~DatiSelezionaPeriodo() override = default;

    // "period_begin" and "period_end" in the form yyyy-mm-dd; "period_all" alone selects
    // everything. A value that names no day leaves its date as it was and posts "Parameter
    // not valid" with the key and the value.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    // Whether the period keys of the parameters can be read: false, with the first wrong one
    // as "key=value" in wrong, when a "period_begin" or "period_end" given names no day. A
    // command checks its arguments with it before it does anything.
    [[nodiscard]] static bool VerificaParametriComando(const ParametriComando &parameters,
                                                       QString &wrong);
    // Keys base+1, base+20 (start), base+21 (end), base+22 (selected), base+23 (sort
    // column). The period number and the frequency have no numbered form.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;
    // Unselects the period and clears its dates; number, frequency and sort column stay.
    void Reset() override;
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // Each empty while no period is selected.
    [[nodiscard]] QString GetDataInizio() const;
    [[nodiscard]] QString GetDataFine() const;
    [[nodiscard]] QString GetPeriodID() const;

    [[nodiscard]] bool DataNelPeriodo(const QString &date) const;
    [[nodiscard]] bool DataPrimaDellInizio(const QString &date) const;
    [[nodiscard]] bool DataDopoLaFine(const QString &date) const;

    // "3M" for a frequency of 3 months, "7D" for -7, empty for 0.
    [[nodiscard]] QString GetFrequenzaTesto() const;
    [[nodiscard]] QString GetNomeFrequenza(const LangModuleInfo *language = nullptr) const;
    // Start and end as display dates, "..." for an open end, separated by a backslash unless
    // they are the same day; empty while no period is selected.
    [[nodiscard]] QString GetTestoPeriodo() const;
    // "2010", "September 2010", "3. Quarter 2010" ...; empty for anything that is not one
    // calendar year, half-year, quarter or month.
    [[nodiscard]] QString GetDescrizionePeriodo(bool breve,
                                                const LangModuleInfo *language = nullptr) const;
    [[nodiscard]] QString AbbrevPeriodo_Get() const;

    // Selects start..end directly: frequency 0, no period number.
    void SetPeriodo(const QString &start, const QString &end);
    // Selects the number-th period of frequency counted from date. Months give calendar
    // blocks counted from January; 0 or fewer days give periods that start on the date.
    void SetPeriodoNr(const QString &date, int frequency, int number);
    // Selection flag, start and end from other; nothing else.
    void AssegnaPeriodo(const DatiSelezionaPeriodo &other);
    void AggiornaPeriodoSpecificato();
    // Takes over other's period, widened to whole years when asked; false when there is
    // no complete period to take.
    bool AggiungiPeriodo(const DatiSelezionaPeriodo &other, bool wholeYears);
    // This period widened to whole periods of frequency counted from its start, at most
    // count of them.
    [[nodiscard]] DatiSelezionaPeriodo EstendiAPeriodiInteri(int frequency, int count) const;
    // Properties 4 (start), 5 (end), 6 (frequency code), 1 (number), 8 (period text).
    void ScriviInProprietaTabella(KivDataUnit *unit) const;

    [[nodiscard]] static QString AbbrevPeriodo_GetPreviousYear(const QString &abbreviation);
    [[nodiscard]] static QString AbbrevPeriodo_GetPreviousPeriod(const QString &abbreviation);

    // Selection, sort column, start and end; number, frequency and the base fields do not
    // count.
    bool operator==(const DatiSelezionaPeriodo &other) const;
    bool operator!=(const DatiSelezionaPeriodo &other) const { return !(*this == other); }

    bool periodoSpecificato = false;
    QString csPeriodo_DataInizio;
    QString csPeriodo_DataFine;
    QString csPeriodID;
    // Months when positive, days when negative, none when 0.
    int intFrequency = 0;
    // The column by which rows are sorted and selected by date (the transaction date).
    int ncdCampoPerSort = kiv::col::Transactions::Date;
};

QDebug operator<<(QDebug debug, const DatiSelezionaPeriodo &record);

// The period a report covers by default: the transaction dates widened to the accounting's
// own start and end. With clearStartWhenUndated, the start is cleared when no transaction
// has a date. Without a document, a record selecting everything.
[[nodiscard]] DatiSelezionaPeriodo GetPeriodoContabilitaDefault(const ContBase *document,
                                                                bool clearStartWhenUndated);
