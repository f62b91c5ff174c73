#pragma once

#include <QCryptographicHash>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringBuilder>

#include <type_traits>
#include <utility>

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
// The language of the operating system's locale, as documents record it.
QLocale::Language GetSystemLanguage();
QString GetHomePath();
