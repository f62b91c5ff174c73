#pragma once

#include <QCryptographicHash>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringBuilder>

#include <type_traits>
#include <utility>

class CArrotonda;
class CDecimal;
class LangModuleInfo;
class QDate;
class QTime;

// The program's text value: cell values, names, keys and messages. It is a QString with
// no fields of its own, so it copies, shares and converts exactly like one; what it adds
// are the text operations the program applies everywhere. A null and an empty text behave
// alike in all of them. Plain value type; the static helpers are reentrant.
class CStringW : public QString
{
public:
    CStringW() = default;
    CStringW(const QString &text) : QString(text) {}
    CStringW(QString &&text) noexcept : QString(std::move(text)) {}
    // A null-terminated wide string as the platform stores it; nullptr gives the null text.
    CStringW(const wchar_t *text);
    // Whatever a QString converts from implicitly (Latin-1 and UTF-8 literals, QChar,
    // QLatin1String, the concatenations of QStringBuilder) converts to a CStringW as well.
    template <typename T,
              typename = std::enable_if_t<std::is_convertible<T, QString>::value &&
                                          !std::is_base_of<QString, std::decay_t<T>>::value>>
    CStringW(T &&value) : QString(std::forward<T>(value))
    {
    }

    CStringW &operator=(const wchar_t *text);
    template <typename T,
              typename = std::enable_if_t<std::is_convertible<T, QString>::value &&
                                          !std::is_base_of<QString, std::decay_t<T>>::value>>
    CStringW &operator=(T &&value)
    {
        QString::operator=(QString(std::forward<T>(value)));
        return *this;
    }

    // Ordering follows the program's collation (CStringTesto::compareString, case
    // sensitive); equality stays exact, code unit by code unit, as QString's.
    friend bool operator<(const CStringW &a, const CStringW &b);
    friend bool operator<(const CStringW &a, const QString &b);
    friend bool operator<(const QString &a, const CStringW &b);
    friend bool operator>(const CStringW &a, const CStringW &b);
    friend bool operator>(const CStringW &a, const QString &b);
    friend bool operator>(const QString &a, const CStringW &b);
    friend bool operator<=(const CStringW &a, const CStringW &b);
    friend bool operator<=(const CStringW &a, const QString &b);
    friend bool operator<=(const QString &a, const CStringW &b);
    friend bool operator>=(const CStringW &a, const CStringW &b);
    friend bool operator>=(const CStringW &a, const QString &b);
    friend bool operator>=(const QString &a, const CStringW &b);
    friend bool operator==(const CStringW &a, const wchar_t *b);
    friend bool operator==(const wchar_t *a, const CStringW &b);
    friend bool operator!=(const CStringW &a, const wchar_t *b);
    friend bool operator!=(const wchar_t *a, const CStringW &b);

    // The two texts joined; when one is empty the other is returned as it is (shared).
    static QString Concatena(const QString &a, const QString &b);

    // Text shaping; each returns a new text.
    // The XML name of a table or column built from its header ("Saldo iniziale (CHF)"
    // gives "SaldoIniziale_CHF").
    static QString ToIdentifier(const QString &text, bool upper = false);
    static QString CapitalizeWords(const QString &text, bool lowerRest = false);
    // Cuts to n characters, or pads with fill to n + 1 characters (not n): stored forms
    // written by earlier versions depend on that extra character.
    static QString SetLength(const QString &text, int n, QChar fill = QLatin1Char(' '));
    static QString Enclose(const QString &text, QChar character = QLatin1Char('"'),
                           bool evenIfEmpty = false);
    static QString KeepChars(const QString &text, const QString &allowed);
    static QString ReplaceFirst(const QString &text, const QString &search,
                                const QString &replacement);
    // Removes the codes 1 to 31; code 0 stays.
    static QString RemoveControlChars(const QString &text);
    static QString HtmlToPlainText(const QString &html);

    // Escaping, one walk over the text each, so nothing is escaped twice.
    static QString XmlEscapeText(const QString &text);
    static QString XmlEscape(const QString &text);
    static QString XmlUnescape(const QString &text);

    // Digest of the text's UTF-16 code units, low byte first, as hexadecimal digits;
    // an empty text gives an empty text. Document lock chains depend on these exact bytes.
    static QString HashMd5(const QString &text,
                           QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5,
                           bool upperCase = false);
    // Reflected CRC-32 (0xEDB88320) over the low byte of each character (0 above 255),
    // started at initial or at 0xFFFFFFFF for 0, without the final inversion.
    static quint32 HashCrc(const QString &text, quint32 initial = 0);

    // "1" for true, the empty text for false; every non-empty text reads back as true.
    static QString FromBool(bool value);
    static bool ToBool(const QString &text);
    static QString FromInt(int value, bool showZero = true);
    // The C library's reading of a decimal integer: leading blanks, a sign, the digits up
    // to the first other character; 0 when there are none. Out-of-range values are
    // clamped to the int range instead of overflowing.
    static int ToInt(const QString &text);

    // Number, date and time conversions between the typed, displayed and stored forms
    // are declared below this line.

    // ---- Number, date and time texts (cstringw_conv.cpp) --------------------------------
    // Stored forms: numbers "-1234.5" (no grouping; a computed zero is the empty text),
    // dates "yyyyMMdd", times "hhmmsszzz" ("240000000" is the end of the day). These members
    // work on this text and replace it with the result. Locale characters come from the
    // program's locale record (GetAppLocaleInfo); without one the decimal point is ".",
    // the group separator "'" and the date format "dd.mm.yy". Names of days and months
    // follow the operating system's locale unless a language module is given.

    // Values read from the text; an empty text reads as 0. The integer forms are the C
    // library's reading; the double is read with "." whatever the process locale.
    [[nodiscard]] int ConvToi() const;
    [[nodiscard]] long ConvToli() const;
    [[nodiscard]] double ConvTod() const;
    [[nodiscard]] CDecimal ConvToDecimal() const;

    // Texts from values.
    CStringW &SetInt(int value, bool showZero);
    CStringW &SetDecimal(const CDecimal &value, const CArrotonda &rounding, bool zeroForm);
    CStringW &SetDouble(double value, const CArrotonda &rounding, bool zeroForm);
    // The value rounded to a whole multiple of step (when step is a positive amount) by the
    // rounding's method, then written with the rounding's decimals.
    CStringW &SetDecimalStep(const CDecimal &value, const CArrotonda &rounding,
                             const QString &step, bool zeroForm);

    // Amount arithmetic on stored amounts; a zero result becomes the empty text.
    // op 0 copies other unrounded, 1 adds, 2 subtracts, 3 clears, others only round.
    bool ImportoOperazione(const QString &other, const CArrotonda &rounding, int op);
    bool ImportoAddiziona(const QString &other, const CArrotonda &rounding);
    bool ImportoSottrai(const QString &other, const CArrotonda &rounding);
    // The sign operations read only the leading "-", never the value: "-0" is negative.
    [[nodiscard]] int GetSegno() const;
    CStringW &InvertiSegno();
    CStringW &SetNegativo();
    CStringW &SetPositivo();
    // Trailing decimal zeros removed down to minDecimals; with 0 a trailing "." goes too.
    // A negative minimum leaves the text as it is.
    CStringW &ImportoTogliDecimaliZero(int minDecimals);

    // Typed numbers to the stored form. dp is the decimal point the user typed with; a null
    // dp leaves the full-width full stops alone.
    CStringW &NormalizeFullWidth(QChar dp);
    CStringW &TruncateToNumber();
    CStringW &NormalizeNumber(QChar dp);
    CStringW &ConvToSNum(QChar dp, QChar group);
    CStringW &ConvNumToSNum();
    CStringW &NormalizeNumberLocale();
    CStringW &KeepNumberChars(QChar dp);
    // Stored numbers to display forms.
    CStringW &SetDecimalPoint();
    CStringW &ConvSNumToNum();
    // A mask such as "#,##0.00" gives only the number of decimals (the zeros after "#." or
    // "0."); a value that is or rounds to zero becomes the empty text.
    CStringW &FormatNumberMask(const QString &mask, int method);
    CStringW &FormatNumberMaskPlain(const QString &mask, int method);

    // Dates and times as values. ConvSNumToQDate cuts a text longer than 8 characters and
    // gives today (of the program clock) for an empty or non-numeric text.
    QDate ConvSNumToQDate();
    [[nodiscard]] QTime ConvSNumToQTime() const;
    CStringW &SetQDate(const QDate &date);

    // Typed date (ordered by the letters d, m and y of mask; the locale's numeric mask when
    // empty) to "yyyyMMdd". Missing parts take the defaults, 0 meaning today's. Nothing is
    // range-checked here: CDate::TestaData validates.
    bool ConvDateToSNum(const QString &mask, int defaultYear = 0, int defaultMonth = 0,
                        int defaultDay = 0);
    bool ConvIsoDateToSNum();
    // Stored date to display by a lower-case mask ("ddd dd-mmm-yy"); false, and the text
    // cleared, when the stored text holds anything but digits.
    bool ConvSNumToDate(const QString &mask = QString(), const LangModuleInfo *module = nullptr);
    bool ConvSNumToDate4();
    bool ConvToXmlDate();
    CStringW &KeepDateDigits();

    // Typed time to "hhmmsszzz" (letters are copied like digits; midnight becomes empty).
    bool ConvTimeToSNum();
    // Stored time to display by a time mask; false, and the text cleared, when the stored
    // text holds anything but digits. A time that is no clock time gives the empty text.
    bool ConvSNumToTime(const QString &mask = QStringLiteral("hh:mm"),
                        const LangModuleInfo *module = nullptr);
    bool ConvToXmlTime();
    CStringW &KeepTimeDigits();
};

Q_DECLARE_METATYPE(CStringW)

// CStringW takes part in QStringBuilder concatenations like a QString.
template <>
struct QConcatenable<CStringW> : QConcatenable<QString>
{
    typedef CStringW type;
};

// A menu or action text without "..." and accelerator marks ("&&" leaves one "&"), trimmed.
QString CleanActionText(const QString &text);
// The character that replaces punctuation in identifiers: the locale record's, else "_".
QChar GetIdentifierSeparator();
// The locale record's short date format in lower case ("dd.mm.yy" without a record); with
// numericOnly a month or day name ("mmm", "ddd" as whole words) becomes its number.
QString GetLocaleDateMask(bool numericOnly);
// Whether a typed date fits the form of the mask (the locale's numeric mask when empty): no
// group of digits is longer than its part (2 for the day and the month, 4 for the year). The
// reading keeps the first characters of a longer group, so under a year-first form
// "01.01.2024" would read as 20 January 2001. A text without separators is cut by the form's
// lengths and always fits.
bool TypedDateFitsForm(const QString &typed, const QString &mask = QString());
// The language of the operating system's locale, as documents record it.
QLocale::Language GetSystemLanguage();
QString GetHomePath();
