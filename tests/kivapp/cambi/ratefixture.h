#pragma once

// Rate rows for the rate-engine tests, built by named setters so that a test never passes
// currency, reference and date in an order that could be confused.
#include "contcampo.h"
#include "listarighe.h"
#include "storicocambi.h"
#include "tiporiga.h"

#include <QString>

#include <initializer_list>

class RateRow
{
public:
    RateRow &Cur(const char *code) { return Set(StoricoCambi::Currency, code); }
    RateRow &Ref(const char *code) { return Set(StoricoCambi::CurrencyReference, code); }
    RateRow &Rate(const char *value) { return Set(StoricoCambi::Rate, value); }
    RateRow &Opening(const char *value) { return Set(StoricoCambi::RateOpening, value); }
    RateRow &Mult(const char *value) { return Set(StoricoCambi::Multiplier, value); }
    RateRow &Date(const char *date) { return Set(StoricoCambi::Date, date); }
    RateRow &Des(const char *text) { return Set(StoricoCambi::Description, text); }
    RateRow &Fixed() { return Set(StoricoCambi::IsFixed, "1"); }
    RateRow &Decimals(const char *value) { return Set(StoricoCambi::DecimalPoints, value); }
    RateRow &Set(int column, const char *text)
    {
        m_row.SetCampo(column, QString::fromUtf8(text));
        return *this;
    }

    operator TipoRiga() const { return m_row; }
    [[nodiscard]] ContCampo Fields() const { return m_row.GetCampiValori(); }

private:
    TipoRiga m_row;
};

inline ListaRighe Rows(std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// The cell values of a row, for comparing a lookup's result field by field.
inline ContCampo Fields(const TipoRiga &row)
{
    return row.GetCampiValori();
}
