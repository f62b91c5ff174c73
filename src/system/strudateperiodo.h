#pragma once

#include <QString>

#include <utility>

// A period as its first and last day, "yyyyMMdd" texts, empty when no period is set. Holds
// what it is given: nothing is checked, so a start after the end or a text that is no date
// stays as it came; comparing and describing periods is the readers' business.
struct StruDatePeriodo
{
    StruDatePeriodo() = default;
    StruDatePeriodo(QString start, QString end) : dataInizio(std::move(start)), dataFine(std::move(end)) {}

    QString dataInizio;
    QString dataFine;
};
