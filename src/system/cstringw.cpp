/*
 * Implements the text operations that need no number or date knowledge: collated comparison,
 * shaping, XML escaping, digests, and the text forms of bools and ints. The static members leave
 * their arguments untouched and return a result, so they combine freely; ToIdentifier, for
 * instance, runs CapitalizeWords and then asks GetIdentifierSeparator for its replacement
 * character. Shared data is limited to two constants, the CRC table and the punctuation set.
 * Several pairs must stay matched because one reads what the other writes: XmlEscape with
 * XmlUnescape, FromBool with ToBool, FromInt with ToInt.
 */
#include "cstringw.h"

#include "applocaleinfo.h"
#include "cstringtesto.h"

#include <QDir>
#include <QTextDocument>

#include <array>
#include <climits>

namespace {

// The characters that a header may hold but an XML name may not.
const QString &IdentifierPunctuation()
{
    // Built at the first call and kept, so the returned reference stays valid. The blank is not in
    // the set, because ToIdentifier removes blanks before it looks here.
    static const QString set = QStringLiteral(".,;:/\\#!?*+{}[]()'\"^~-<>&$%") + QChar(0x00AC) +
                               QLatin1Char('|') + QChar(0x00A6) + QChar(0x00A7) + QChar(0x00B0) +
                               QLatin1Char('@');
    return set;
}

// Entry n is the result of eight single-bit steps on n, which lets HashCrc take a whole byte with
// one lookup. For n = 128 seven shifts leave 1, and the eighth step turns it into 0xEDB88320.
constexpr std::array<quint32, 256> MakeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> kCrcTable = MakeCrcTable();

// With quotes false the quote marks stay, which is enough between tags; inside an attribute value
// a bare mark would end the value, so XmlEscape passes true.
QString XmlEscaped(const QString &text, bool quotes)
{
    QString result;
    // An eighth extra is only an estimate for the entities (80 characters reserve 90); the text
    // still grows when it needs more.
    result.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '"':
            if (quotes)
                result += QLatin1String("&quot;");
            else
                result += c;
            break;
        case '\'':
            if (quotes)
                result += QLatin1String("&apos;");
            else
                result += c;
            break;
        default:
            result += c;
        }
    }
    return result;
}

} // namespace

// fromWCharArray looks for the terminator itself, so a null pointer has to be caught before the
// call.
CStringW::CStringW(const wchar_t *text) : QString(text ? QString::fromWCharArray(text) : QString())
{
}

CStringW &CStringW::operator=(const wchar_t *text)
{
    QString::operator=(text ? QString::fromWCharArray(text) : QString());
    return *this;
}

bool operator<(const CStringW &a, const CStringW &b)
{
    // The overloads with a QString on one side give mixed comparisons an exact match, so they
    // follow the collation too. Where the collation ranks two different texts alike, neither < nor
    // > holds and == is still false: do not derive equality from the ordering.
    return CStringTesto::compareString(a, b) < 0;
}

bool operator<(const CStringW &a, const QString &b)
{
    return CStringTesto::compareString(a, b) < 0;
}

bool operator<(const QString &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) < 0;
}

bool operator>(const CStringW &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) > 0;
}

bool operator>(const CStringW &a, const QString &b)
{
    return CStringTesto::compareString(a, b) > 0;
}

bool operator>(const QString &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) > 0;
}

bool operator<=(const CStringW &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) <= 0;
}

bool operator<=(const CStringW &a, const QString &b)
{
    return CStringTesto::compareString(a, b) <= 0;
}

bool operator<=(const QString &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) <= 0;
}

bool operator>=(const CStringW &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) >= 0;
}

bool operator>=(const CStringW &a, const QString &b)
{
    return CStringTesto::compareString(a, b) >= 0;
}

bool operator>=(const QString &a, const CStringW &b)
{
    return CStringTesto::compareString(a, b) >= 0;
}

bool operator==(const CStringW &a, const wchar_t *b)
{
    // A null pointer becomes the null text, which QString counts as equal to an empty one.
    return static_cast<const QString &>(a) == CStringW(b);
}

bool operator==(const wchar_t *a, const CStringW &b)
{
    return b == a;
}

bool operator!=(const CStringW &a, const wchar_t *b)
{
    return !(a == b);
}

bool operator!=(const wchar_t *a, const CStringW &b)
{
    return !(b == a);
}

QString CStringW::Concatena(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + b;
}

QString CStringW::ToIdentifier(const QString &text, bool upper)
{
    // Capitalizing comes before the blanks go, since they mark where words start. "Saldo iniziale
    // (CHF)" becomes "Saldo Iniziale (CHF)", "SaldoIniziale(CHF)", "SaldoIniziale_CHF_" and, with
    // the end trimmed, "SaldoIniziale_CHF".
    QString id = CapitalizeWords(text, false);
    if (upper)
        id = id.toUpper();
    id.remove(QLatin1Char(' '));

    // Read at each call, so the same header can give another name under another locale record.
    const QChar separator = GetIdentifierSeparator();
    const QString &punctuation = IdentifierPunctuation();
    for (QChar &c : id) {
        if (punctuation.contains(c))
            c = separator;
    }
    while (id.endsWith(separator))
        id.chop(1);
    // One pass from the left: three separators in a row become two.
    id.replace(QString(2, separator), QString(separator));
    // Drops leading signs outside the punctuation set: "€Saldo" gives "Saldo". A header of
    // punctuation alone is already empty here.
    int start = 0;
    while (start < id.size()) {
        const QChar c = id.at(start);
        if (c.isLetter() || c.isDigit() || c == separator)
            break;
        ++start;
    }
    return id.mid(start);
}

QString CStringW::CapitalizeWords(const QString &text, bool lowerRest)
{
    QString result = lowerRest ? text.toLower() : text;
    bool startOfWord = true;
    for (QChar &c : result) {
        // Any non-letter starts a word, digits and apostrophes included: "l'anno 2a" gives "L'Anno
        // 2A".
        const bool letter = c.isLetter();
        if (startOfWord)
            c = c.toUpper();
        startOfWord = !letter;
    }
    return result;
}

QString CStringW::SetLength(const QString &text, int n, QChar fill)
{
    // A text of exactly n characters returns here, without the extra character: "abc" stays "abc"
    // for 3, but gets three fill characters, six in all, for 5.
    if (n < 0 || n == text.size())
        return text;
    if (n < text.size())
        return text.left(n);
    if (n == INT_MAX) // n + 1 would overflow
        n = INT_MAX - 1;
    return text + QString(n + 1 - text.size(), fill);
}

QString CStringW::Enclose(const QString &text, QChar character, bool evenIfEmpty)
{
    if (text.isEmpty() && !evenIfEmpty)
        return text;
    return character + text + character;
}

QString CStringW::KeepChars(const QString &text, const QString &allowed)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (allowed.contains(c))
            result += c;
    }
    return result;
}

QString CStringW::ReplaceFirst(const QString &text, const QString &search,
                               const QString &replacement)
{
    // An empty search text would be found at position 0 and put the replacement in front.
    if (text.isEmpty() || search.isEmpty())
        return text;
    const int pos = text.indexOf(search);
    if (pos < 0)
        return text;
    QString result = text;
    result.replace(pos, search.size(), replacement);
    return result;
}

QString CStringW::RemoveControlChars(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Tabs and line breaks fall in this range too, so "a\nb" becomes "ab" with no blank
        // between.
        if (c.unicode() < 1 || c.unicode() > 31)
            result += c;
    }
    return result;
}

QString CStringW::HtmlToPlainText(const QString &html)
{
    // A whole rich-text document is built and dropped for each call, which is costly in a loop.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString CStringW::XmlEscapeText(const QString &text)
{
    return XmlEscaped(text, false);
}

QString CStringW::XmlEscape(const QString &text)
{
    return XmlEscaped(text, true);
}

// Knows just these five entities; a numeric reference such as "&#65;" stays as written.
QString CStringW::XmlUnescape(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&quot;"), QLatin1String("\""));
    result.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // Last, so that "&amp;lt;" gives "&lt;" and not "<".
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return result;
}

QString CStringW::HashMd5(const QString &text, QCryptographicHash::Algorithm algorithm,
                          bool upperCase)
{
    if (text.isEmpty())
        return QString();
    // Little-endian whatever the host: stored lock chains were computed on these bytes.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    // Each character writes exactly two bytes, which fills the uninitialized buffer completely:
    // "A" gives 41 00.
    char *out = bytes.data();
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        *out++ = char(unit & 0xFF);
        *out++ = char(unit >> 8);
    }
    const QString hex = QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
    return upperCase ? hex.toUpper() : hex;
}

quint32 CStringW::HashCrc(const QString &text, quint32 initial)
{
    // The result is 0 here even when initial is given, so a caller chaining pieces must skip the
    // empty ones.
    if (text.isEmpty())
        return 0;
    // Without a final inversion a result can serve as the next start: "ab" equals "b" started at
    // the value of "a", unless that value is 0.
    quint32 crc = initial ? initial : 0xFFFFFFFFu;
    for (const QChar c : text) {
        const ushort unit = c.unicode();
        const quint32 byte = unit < 256 ? unit : 0;
        crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

QString CStringW::FromBool(bool value)
{
    return value ? QStringLiteral("1") : QString();
}

bool CStringW::ToBool(const QString &text)
{
    // "0" is true as well, so a zero written by FromInt with showZero does not read as false.
    return !text.isEmpty();
}

QString CStringW::FromInt(int value, bool showZero)
{
    if (value == 0 && !showZero)
        return QString();
    return QString::number(value);
}

int CStringW::ToInt(const QString &text)
{
    // Read as the C library reads the Latin-1 bytes: only ASCII blanks, sign and digits
    // count, so a character beyond Latin-1 (read as '?') ends the number.
    const int size = text.size();
    int i = 0;
    while (i < size) {
        const ushort u = text.at(i).unicode();
        if (u != ' ' && (u < '\t' || u > '\r'))
            break;
        ++i;
    }
    bool negative = false;
    // One sign at most: in "+-5" the second ends the number before any digit, giving 0.
    if (i < size && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < size; ++i) {
        const ushort u = text.at(i).unicode();
        if (u < '0' || u > '9')
            break;
        value = value * 10 + (u - '0');
        // The limit is one above INT_MAX so that "-2147483648" reads exactly; the positive
        // 2147483648 is brought down to INT_MAX below.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1; // stays clamped, however many digits follow
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

QString CleanActionText(const QString &text)
{
    QString source = text;
    // Removes the three dots wherever they stand, not just at the end.
    source.remove(QStringLiteral("..."));
    QString result;
    result.reserve(source.size());
    for (int i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('&')) {
            // "&&" stands for one literal "&"; a single "&" only marks the accelerator.
            if (i + 1 < source.size() && source.at(i + 1) == QLatin1Char('&')) {
                result += c;
                // Skips the second "&" so that it cannot pair with what follows: "&&&File" gives
                // "&File".
                ++i;
            }
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

QChar GetIdentifierSeparator()
{
    const AppLocaleInfo *info = GetAppLocaleInfo();
    // A record may leave the separator unset; its null character would otherwise end up inside
    // identifiers.
    if (info && !info->identifierSeparator.isNull())
        return info->identifierSeparator;
    return QLatin1Char('_');
}

QLocale::Language GetSystemLanguage()
{
    // Asks the operating system, not the program's locale record.
    return QLocale::system().language();
}

QString GetHomePath()
{
    return QDir::homePath();
}
