#include "tipodatocampo.h"

#include "tipodefcampo.h"

#include "cdate.h"
#include "cdecimal.h"
#include "cstringw.h"

#include <QDebug>

namespace {

constexpr int kMaxThousandExpansions = 10;
// Stored numbers longer than this (one more for the minus sign) do not fit the columns'
// text width, which older files and the exports rely on.
constexpr int kMaxNumberLengthWithDecimals = 27;
constexpr int kMaxNumberLengthInteger = 28;

bool AllAsciiDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    }
    return true;
}

QString ParseBool(const QString &typed, const LangModuleInfo *language)
{
    const QString text = typed.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char('0')))
        return QString();
    const QString falseText = TipoDefCampo::BoolText(false, language);
    if (QString::compare(text, falseText, Qt::CaseInsensitive) == 0)
        return QString();
    return CStringW::FromBool(true);
}

// Digits, signs, the point (once) and exponent letters only.
bool PlainNumberText(const QString &text)
{
    int points = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '.')
            ++points;
        else if (!(u >= '0' && u <= '9') && u != '-' && u != '+' && u != 'e' && u != 'E')
            return false;
    }
    return points <= 1;
}

} // namespace

TipoDatoCampo::TipoDatoCampo(int datatype)
    : Datatype(datatype), MaxLength(datatype == TrueFalse ? 5 : 256)
{
}

QString TipoDatoCampo::ParseInput(const QString &typed, const LangModuleInfo *language) const
{
    if (typed.isEmpty())
        return QString();
    switch (Datatype) {
    case Text:
        return CStringW::RemoveControlChars(typed);
    case Number:
    case Amount: {
        // "m" stands for thousands ("12m" = 12000, "1mm" = one million); bounded so that a
        // pasted word full of m's cannot blow the text up.
        QString expanded = typed;
        for (int i = 0; i < kMaxThousandExpansions && expanded.contains(QLatin1Char('m')); ++i)
            expanded = CStringW::ReplaceFirst(expanded, QStringLiteral("m"), QStringLiteral("000"));
        CStringW number(expanded);
        number.ConvNumToSNum();
        return std::move(number);
    }
    case Date: {
        // Read by its first characters, a group too long for its part would give another
        // date than the one meant: kept as typed, it is refused as no date.
        if (!TypedDateFitsForm(typed))
            return typed;
        CStringW date(typed);
        (void)date.ConvDateToSNum(QString(), 0, 0, 0);
        return std::move(date);
    }
    case Time: {
        CStringW time(typed);
        (void)time.ConvTimeToSNum();
        return std::move(time);
    }
    case TrueFalse:
        return ParseBool(typed, language);
    default:
        return QString();
    }
}

QString TipoDatoCampo::EditText(const QString &stored, const LangModuleInfo *language) const
{
    if (stored.isEmpty())
        return QString();
    switch (Datatype) {
    case Text:
        return stored;
    case Number:
    case Amount: {
        CStringW number(stored);
        number.ImportoTogliDecimaliZero(6);
        number.SetDecimalPoint();
        return std::move(number);
    }
    case Date: {
        CStringW date(stored);
        (void)date.ConvSNumToDate4();
        return std::move(date);
    }
    case Time: {
        CStringW time(stored);
        const bool withMilliseconds = CStringW::ToInt(stored.mid(6, 3)) != 0;
        (void)time.ConvSNumToTime(withMilliseconds ? QStringLiteral("hh:mm:ss.zzz")
                                                   : QStringLiteral("hh:mm:ss"));
        return std::move(time);
    }
    case TrueFalse:
        return TipoDefCampo::BoolText(true, language);
    default:
        return QString();
    }
}

QString TipoDatoCampo::DisplayText(const QString &stored, const QString &format,
                                   const LangModuleInfo *language) const
{
    if (stored.isEmpty())
        return QString();
    switch (Datatype) {
    case Text:
        return stored;
    case Number: {
        CStringW number(stored);
        number.FormatNumberMaskPlain(format, Rounding.method);
        return std::move(number);
    }
    case Amount: {
        CStringW amount(stored);
        amount.FormatNumberMask(format, Rounding.method);
        return std::move(amount);
    }
    case Date: {
        CStringW date(stored);
        (void)date.ConvSNumToDate(format, language);
        return std::move(date);
    }
    case Time: {
        CStringW time(stored);
        (void)time.ConvSNumToTime(format.isEmpty() ? QStringLiteral("hh:mm") : format);
        return std::move(time);
    }
    case TrueFalse:
        // A false value stays blank: a column full of "No" would hide the true ones.
        return TipoDefCampo::BoolText(true, language);
    default:
        return QString();
    }
}

QString TipoDatoCampo::ToXmlValue(const QString &stored) const
{
    if (stored.isEmpty())
        return QString();
    if (Datatype == Date) {
        CStringW date(stored);
        (void)date.ConvToXmlDate();
        return std::move(date);
    }
    if (Datatype == Time) {
        CStringW time(stored);
        (void)time.ConvToXmlTime();
        return std::move(time);
    }
    return stored;
}

QString TipoDatoCampo::ConvertStoredText(const QString &text) const
{
    if (text.isEmpty())
        return QString();
    switch (Datatype) {
    case Text:
        return CStringW::RemoveControlChars(text);
    case Number:
    case Amount: {
        CStringW number(text);
        number.TruncateToNumber();
        return std::move(number);
    }
    case Date: {
        CStringW date(text);
        date.KeepDateDigits();
        return std::move(date);
    }
    case Time: {
        CStringW time(text);
        time.KeepTimeDigits();
        return std::move(time);
    }
    case TrueFalse:
        return CStringW::FromBool(true);
    default:
        return text;
    }
}

QString TipoDatoCampo::ConvertStoredTextLenient(const QString &text) const
{
    if (Datatype != Time || text.isEmpty())
        return ConvertStoredText(text);
    CStringW time(text);
    (void)time.ConvTimeToSNum();
    return std::move(time);
}

int TipoDatoCampo::CheckValue(QString &value) const
{
    if (value.isEmpty())
        return ErrNone;
    switch (Datatype) {
    case Text:
        return CheckText(value);
    case Number:
    case Amount:
        return CheckNumber(value);
    case Date:
        return CDate::TestaData(value) ? ErrNone : ErrInvalidDate;
    case Time:
        return CheckTime(value);
    case TrueFalse:
        return CheckBool(value);
    default:
        return ErrUnknownType;
    }
}

int TipoDatoCampo::CheckText(QString &value) const
{
    if (MaxLength > 0 && value.size() > MaxLength)
        value.truncate(MaxLength);
    if (value.size() < MinLength)
        return ErrNone;
    if (AllCaps)
        value = value.toUpper();
    if (!MinValue.isEmpty() && QString::compare(MinValue, value) > 0)
        return ErrBelowMinimum;
    if (!MaxValue.isEmpty() && QString::compare(MaxValue, value) < 0)
        return ErrAboveMaximum;
    return ErrNone;
}

int TipoDatoCampo::CheckNumber(QString &value) const
{
    // Only a number written out plainly: the decimal reading stops at a character it cannot
    // hold ("1’5", a group never read as the decimal point, would be 1) and after 47
    // characters, so a text that is no number could read as part of itself.
    if (!PlainNumberText(value))
        return ErrNotNumeric;
    const CDecimal number(value);
    // Refuse instead of emptying the cell: an import or a script would otherwise lose what
    // it wrote without a word. Infinity is no amount either.
    if (number.IsSpecial())
        return ErrNotNumeric;
    if (number.IsZero()) {
        value.clear();
        return ErrNone;
    }
    if (!MinValue.isEmpty() && CDecimal(MinValue) > number)
        return ErrBelowMinimum;
    if (!MaxValue.isEmpty() && CDecimal(MaxValue) < number)
        return ErrAboveMaximum;

    const bool negative = number.Segno() < 0;
    const int tooLong = negative ? ErrBelowMinimum : ErrAboveMaximum;
    // A value beyond the 34 digits at the column's decimals cannot be rounded at all; it is
    // too long, not zero.
    if (number.Arrotonda(Rounding).IsSpecial())
        return tooLong;
    CStringW text;
    text.SetDecimal(number, Rounding, false);
    int limit = Rounding.decimals != 0 ? kMaxNumberLengthWithDecimals : kMaxNumberLengthInteger;
    if (negative)
        ++limit;
    if (text.size() > limit)
        return tooLong;
    value = std::move(text);
    return ErrNone;
}

int TipoDatoCampo::CheckTime(QString &value)
{
    // Only digits make a stored time; anything else would be shown as some other time or
    // emptied below, losing what was written.
    if (!AllAsciiDigits(value))
        return ErrInvalidTime;
    if (CStringW::ToInt(value) == 0) {
        value.clear();
        return ErrNone;
    }
    const int hours = CStringW::ToInt(value.mid(0, 2));
    const int minutes = CStringW::ToInt(value.mid(2, 2));
    const int seconds = CStringW::ToInt(value.mid(4, 2));
    const int milliseconds = CStringW::ToInt(value.mid(6, 3));
    if (hours > 24 || minutes > 59 || seconds > 59 || milliseconds > 999)
        return ErrInvalidTime;
    if (hours == 24 && (minutes > 0 || seconds > 0 || milliseconds > 0))
        return ErrInvalidTime;
    return ErrNone;
}

int TipoDatoCampo::CheckBool(QString &value)
{
    const QString text = value.trimmed();
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    value = end > 0 ? CStringW::FromBool(true) : QString();
    return ErrNone;
}

bool TipoDatoCampo::operator==(const TipoDatoCampo &other) const
{
    return Datatype == other.Datatype && MaxLength == other.MaxLength &&
           MinLength == other.MinLength && Rounding == other.Rounding && AllCaps == other.AllCaps &&
           MinValue == other.MinValue && MaxValue == other.MaxValue;
}

QDebug operator<<(QDebug debug, const TipoDatoCampo &type)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoDatoCampo(" << type.Datatype << ", max " << type.MaxLength << ", min "
                    << type.MinLength << ", " << type.Rounding << (type.AllCaps ? ", caps" : "")
                    << ", [" << type.MinValue << ", " << type.MaxValue << "])";
    return debug;
}
