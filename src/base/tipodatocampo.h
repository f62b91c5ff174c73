#pragma once

#include "carrotonda.h"

#include <QMetaType>
#include <QString>

class LangModuleInfo;
class QDebug;

// The field type of a column: its kind (Text, Number, Amount, Date, Time, True/False), its
// limits and the rounding of its numbers. Every cell value is a text in the stored form of
// its type ("-1234.50", "yyyyMMdd", "hhmmsszzz", "1" or empty); this record is the one place
// that turns typed text into that form, checks a stored value against the limits and shows it
// again. Plain value type; GUI thread only, as the locale and translators it reads.
//
// The conversions never fail: what cannot be converted comes out empty. Only CheckValue
// refuses a value, with an error code that TipoDefCampo::ErrorMessage turns into a message.
class TipoDatoCampo
{
public:
    enum Type : qint32
    {
        Text = 0,
        Number = 1,
        Amount = 2,
        Date = 3,
        Time = 4,
        TrueFalse = 5,
    };

    // Error codes of CheckValue (and of the table, for a missing column).
    enum Error : int
    {
        ErrNone = 0,
        ErrUnknownType = 1,
        ErrColumnNotFound = 2,
        ErrBelowMinimum = 4,
        ErrAboveMaximum = 5,
        ErrInvalidDate = 6,
        ErrNotNumeric = 7,
        ErrInvalidTime = 8,
        ErrTooLong = 9,
    };

    // The defaults of the type: 256 characters at most (5 for True/False), no minimum
    // length, no decimals, rounding half-up, no bounds.
    explicit TipoDatoCampo(int datatype = Text);

    void SetMinValue(const QString &value) { MinValue = value; }
    void SetMaxValue(const QString &value) { MaxValue = value; }

    // The rounding's decimals: the number of decimals of Number and Amount values.
    int Decimals() const { return Rounding.decimals; }
    void SetDecimals(int decimals) { Rounding.decimals = decimals; }

    // Each takes a value as text; an empty text gives an empty text. The language is the
    // module of the document owning the table (none: the program language); it matters only
    // for the True/False texts.
    [[nodiscard]] QString ParseInput(const QString &typed,
                                     const LangModuleInfo *language = nullptr) const;
    [[nodiscard]] QString EditText(const QString &stored,
                                   const LangModuleInfo *language = nullptr) const;
    [[nodiscard]] QString DisplayText(const QString &stored, const QString &format,
                                      const LangModuleInfo *language = nullptr) const;
    [[nodiscard]] QString ToXmlValue(const QString &stored) const;
    // For values that arrive already in stored form (imports); the lenient form also takes
    // a time written freely ("12:30").
    [[nodiscard]] QString ConvertStoredText(const QString &text) const;
    [[nodiscard]] QString ConvertStoredTextLenient(const QString &text) const;

    // 0 when the value is accepted, else an Error code. An accepted value may have been
    // normalised in place (cut, upper-cased, rounded, emptied for zero). A refused number,
    // date or time keeps its text; a text is cut and upper-cased before its bounds are
    // checked and stays so.
    [[nodiscard]] int CheckValue(QString &value) const;

    bool operator==(const TipoDatoCampo &other) const;
    bool operator!=(const TipoDatoCampo &other) const { return !(*this == other); }

    qint32 Datatype = Text;
    // Text: characters kept; 0 = no limit.
    qint32 MaxLength = 256;
    // Text: from this length on the text is upper-cased (AllCaps) and checked against the
    // bounds; shorter texts pass as they are.
    qint32 MinLength = 0;
    // Decimals and method. Document files keep only the decimals: a column read from a file
    // rounds half-up.
    CArrotonda Rounding{0, CArrotonda::ARROT_HALF_UP};
    bool AllCaps = false;
    // Bounds in stored form; empty = no bound.
    QString MinValue;
    QString MaxValue;

private:
    int CheckText(QString &value) const;
    int CheckNumber(QString &value) const;
    static int CheckTime(QString &value);
    static int CheckBool(QString &value);
};

QDebug operator<<(QDebug debug, const TipoDatoCampo &type);

Q_DECLARE_METATYPE(TipoDatoCampo)
