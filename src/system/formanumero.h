#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace kiv {

// How a text from outside (an imported file, the clipboard) writes its numbers: the decimal
// point and the characters it may group integer digits with. Reading through it takes the
// whole text or nothing, unlike the typing conversions, which keep what they can of a number
// and so turn "1,234.56" into 1 without a word: an import must never store an amount the file
// does not say.
//
// Accepted: blanks around the number, an optional leading "-", ASCII digits, the decimal point
// and the grouping characters as LeggiSeparatori reads them (groups of three behind a first
// group of one to three digits, one and the same character throughout; a grouping point or
// comma that groups nothing is the decimal point where the text has none). Nothing else: no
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

// The separators of one number, typed or read from a text, as a person writing it means them.
// number: an optional leading "-", then digits and separators only (the caller has cut what
// does not belong to the number). A separator is the decimal point, a character of groups,
// or any other punctuation (a point or comma brought from other number settings).
// - A separator groups only where it groups: between digits of the integer part, behind a
//   first group of one to three digits that does not start with 0, each group of exactly
//   three digits up to the next separator, the decimal point or the end, the same character
//   throughout the number.
// - With the decimal point: every separator before it groups, none follows it.
// - Without it: separators that all group are grouping, except a single one that is no group
//   character of these settings ("1,234" under the point and the apostrophe, read as ever as
//   the decimal point). Otherwise a single separator that cannot group is the decimal point
//   the user typed ("20000000.00" under the comma and the point); so is the last one, once,
//   behind grouping of another character ("1'234,50"). Apostrophes and blanks never stand for
//   the decimal point.
// Every other form is no number: two decimal points, a separator after the decimal point,
// two kinds of grouping, a separator that neither groups nor can be the decimal point, two
// separators in a row. Then false with stored emptied; else true and stored in the stored form
// ("-1234567.89"; "0.5" for ".5", "12" for "12."). A number without digits is no number; an
// empty one gives true and an empty text.
[[nodiscard]] bool LeggiSeparatori(QStringView number, QChar decimalPoint, const QString &groups,
                                   QString &stored);

} // namespace kiv
