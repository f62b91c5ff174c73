#pragma once

#include <QChar>
#include <QString>

namespace kiv {

// How a text from outside (an imported file, the clipboard) writes its numbers: the decimal
// point and the characters it may group integer digits with. Reading through it takes the
// whole text or nothing, unlike the typing conversions, which keep what they can of a number
// and so turn "1,234.56" into 1 without a word: an import must never store an amount the file
// does not say.
//
// Accepted: blanks around the number, an optional leading "-", ASCII digits, groups of three
// digits behind a grouping character (one and the same character throughout, the first group
// of one to three digits), then optionally the decimal point and digits. Nothing else: no
// "+", no trailing minus, no exponent, no brackets, no other digits.
//
// Value type; no state beyond its characters.
class FormaNumero final
{
public:
    // The stored (interchange) form: "." and no grouping.
    FormaNumero() = default;
    FormaNumero(QChar decimalPoint, const QString &groupSeparators);

    // The program's number settings (the locale record): its decimal point and group
    // separator, "." and the apostrophe without a record. Where the separator is an
    // apostrophe, the plain and the typographic one both group a number, and where it is a
    // blank, any of the three blanks does (one of them throughout a number): texts write
    // whichever their keyboard or program gave them.
    [[nodiscard]] static FormaNumero Locale();

    // The number of text in stored form ("-1234.56"): true with an empty result for a text of
    // blanks only; false, with stored emptied, for any text that is not one whole number of
    // this form.
    [[nodiscard]] bool Leggi(const QString &text, QString &stored) const;

    [[nodiscard]] QChar DecimalPoint() const { return m_decimalPoint; }
    [[nodiscard]] QString GroupSeparators() const { return m_groupSeparators; }

private:
    QChar m_decimalPoint = QLatin1Char('.');
    QString m_groupSeparators;
};

} // namespace kiv
