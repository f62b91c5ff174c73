#pragma once

// Numbers as people type them under three number settings, for the tests that read them the
// ways a number comes in: typed into a cell, imported from a text. A group separator groups
// only where it groups; a point or comma that cannot group is the decimal point the user
// typed; any other form is no number. The expected values are worked out by hand.

#include <QString>
#include <QVector>

namespace kivtest {

struct NumberForm
{
    const char *name;
    QChar decimalPoint;
    QChar groupSeparator;
    QString typed;
    QString stored;        // empty: refused, nothing is stored
    bool importAlike;      // false: an imported text reads only the characters of the settings
};

inline QVector<NumberForm> NumberForms()
{
    const QChar comma(QLatin1Char(','));
    const QChar point(QLatin1Char('.'));
    const QChar apostrophe(QLatin1Char('\''));
    return {
        // German settings: decimal comma, point grouping.
        {"German, a point that cannot group", comma, point, "20000000.00", "20000000.00", true},
        {"German, decimal comma", comma, point, "12345678,90", "12345678.90", true},
        {"German, one decimal behind a point", comma, point, "1.5", "1.5", true},
        {"German, a point that groups", comma, point, "1.234", "1234", true},
        {"German, grouped with decimals", comma, point, "1.234.567,89", "1234567.89", true},
        {"German, a point after the decimal comma", comma, point, "1.234,5.6", "", true},
        {"German, English form", comma, point, "1,234.56", "", true},
        {"German, two points that cannot group", comma, point, "1.2.3", "", true},
        // Swiss settings: decimal point, apostrophe grouping; the comma typed as ever.
        {"Swiss, a comma that cannot group", point, apostrophe, "20000000,00", "20000000.00",
         false},
        {"Swiss, one decimal behind a comma", point, apostrophe, "1,5", "1.5", false},
        {"Swiss, an apostrophe that groups", point, apostrophe, "1'234", "1234", true},
        {"Swiss, grouped with decimals", point, apostrophe, "1'234'567.89", "1234567.89", true},
        {"Swiss, an apostrophe after the decimal point", point, apostrophe, "1'234.5'6", "",
         true},
        {"Swiss, an apostrophe is no decimal point", point, apostrophe, "1'5", "", true},
        // English settings: decimal point, comma grouping.
        {"English, a comma that cannot group", point, comma, "20000000,00", "20000000.00", true},
        {"English, one decimal behind a comma", point, comma, "1,5", "1.5", true},
        {"English, a comma that groups", point, comma, "1,234", "1234", true},
        {"English, grouped with decimals", point, comma, "1,234,567.89", "1234567.89", true},
        {"English, a comma after the decimal point", point, comma, "1,234.5,6", "", true},
        {"English, German form", point, comma, "1.234,56", "", true},
    };
}

} // namespace kivtest
