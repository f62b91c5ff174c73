// Number, date and time texts of CStringW: the conversions between stored, typed and
// displayed forms. Kept apart from cstringw.cpp, which holds the plain text utilities.
#include "cstringw.h"

#include "applocaleinfo.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringtesto.h"
#include "formanumero.h"
#include "kivclock.h"
#include "langmoduleinfo.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cstdlib>
#include <utility>

namespace {

constexpr QChar kPoint = QLatin1Char('.');
constexpr QChar kMinus = QLatin1Char('-');
constexpr QChar kApostrophe = QLatin1Char('\'');
// Typographic apostrophe: the digit-group separator of the Swiss locales in the
// framework's locale data.
constexpr QChar kRightSingleQuote = QChar(0x2019);

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The blanks numbers are grouped with: the space and the two no-break spaces.
bool IsGroupingBlank(QChar c)
{
    return c == QLatin1Char(' ') || c.unicode() == 0x00A0 || c.unicode() == 0x202F;
}

bool AllAsciiDigits(const QString &text)
{
    for (const QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
    }
    return true;
}

QChar LocaleDecimalPoint()
{
    const AppLocaleInfo *info = GetAppLocaleInfo();
    return info && !info->decimalPoint.isNull() ? info->decimalPoint : kPoint;
}

// Users type, and documents and earlier versions hold, the plain apostrophe in Swiss
// numbers; the framework's data has the typographic one. Showing the plain one keeps the
// display text readable back from the keyboard.
QChar LocaleGroupSeparator()
{
    const AppLocaleInfo *info = GetAppLocaleInfo();
    if (!info || info->groupSeparator.isNull())
        return kApostrophe;
    return info->groupSeparator == kRightSingleQuote ? kApostrophe : info->groupSeparator;
}

QString LocaleDateFormatLower()
{
    const AppLocaleInfo *info = GetAppLocaleInfo();
    if (!info)
        return QStringLiteral("dd.mm.yy");
    return info->dateFormat.toLower();
}

QLocale FormattingLocale(const LangModuleInfo *module)
{
    return module ? module->GetLocale() : QLocale::system();
}

// The framework's month letter is the upper-case M; the program's masks use m throughout.
QString FrameworkDateFormat(const QString &mask)
{
    QString format = mask;
    format.replace(QLatin1Char('m'), QLatin1Char('M'));
    return format;
}

// The C library's reading of a double in the C locale: the longest prefix of the form
// [blanks][sign]digits[.digits][(e|E)[sign]digits]. strtod itself follows LC_NUMERIC, which
// the application sets from the environment, so it would read "1,5" under a German locale.
double ReadCDouble(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const int size = bytes.size();
    int i = 0;
    while (i < size && (bytes.at(i) == ' ' || (bytes.at(i) >= '\t' && bytes.at(i) <= '\r')))
        ++i;
    const int start = i;
    if (i < size && (bytes.at(i) == '+' || bytes.at(i) == '-'))
        ++i;
    int digits = 0;
    while (i < size && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
        ++i;
        ++digits;
    }
    if (i < size && bytes.at(i) == '.') {
        ++i;
        while (i < size && bytes.at(i) >= '0' && bytes.at(i) <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < size && (bytes.at(i) == 'e' || bytes.at(i) == 'E')) {
        int j = i + 1;
        if (j < size && (bytes.at(j) == '+' || bytes.at(j) == '-'))
            ++j;
        if (j < size && bytes.at(j) >= '0' && bytes.at(j) <= '9') {
            while (j < size && bytes.at(j) >= '0' && bytes.at(j) <= '9')
                ++j;
            end = j;
        }
    }
    return bytes.mid(start, end - start).toDouble();
}

// Two-digit years: fixed windows until 2030, then the current century.
QString CompleteTwoDigitYear(const QString &year)
{
    const int currentYear = kiv::CurrentDateTime().date().year();
    if (currentYear >= 2030)
        return QString::number(currentYear).left(2) + year;
    return (year.toInt() >= 30 ? QStringLiteral("19") : QStringLiteral("20")) + year;
}

// The month number (1 to 12) of a month name of the operating system's locale, 0 for none.
int MonthFromName(const QString &name)
{
    const QLocale system = QLocale::system();
    for (int month = 1; month <= 12; ++month) {
        if (QString::compare(name, system.monthName(month, QLocale::ShortFormat),
                             Qt::CaseInsensitive) == 0 ||
            QString::compare(name, system.monthName(month, QLocale::LongFormat),
                             Qt::CaseInsensitive) == 0)
            return month;
    }
    return 0;
}

struct DateLayout
{
    int dayGroup = 0;
    int monthGroup = 0;
    int yearGroup = 0;
    int length[3] = {0, 0, 0};
};

DateLayout LayoutFromMask(const QString &letters)
{
    DateLayout layout;
    auto fixed = [&layout](int day, int month, int year, int l0, int l1, int l2) {
        layout.dayGroup = day;
        layout.monthGroup = month;
        layout.yearGroup = year;
        layout.length[0] = l0;
        layout.length[1] = l1;
        layout.length[2] = l2;
    };
    if (letters == QLatin1String("ddmmyy")) {
        fixed(0, 1, 2, 2, 2, 2);
    } else if (letters == QLatin1String("yymmdd")) {
        fixed(2, 1, 0, 2, 2, 2);
    } else if (letters == QLatin1String("ddmmyyyy")) {
        fixed(0, 1, 2, 2, 2, 4);
    } else if (letters == QLatin1String("yyyymmdd")) {
        fixed(2, 1, 0, 4, 2, 2);
    } else {
        int run = -1;
        QChar previous;
        for (const QChar c : letters) {
            if (c != previous) {
                if (run == 2)
                    break;
                ++run;
                previous = c;
                if (c == QLatin1Char('d'))
                    layout.dayGroup = run;
                else if (c == QLatin1Char('m'))
                    layout.monthGroup = run;
                else
                    layout.yearGroup = run;
            }
            ++layout.length[run];
        }
    }
    for (const int group : {layout.dayGroup, layout.monthGroup, layout.yearGroup})
        layout.length[group] = qMax(layout.length[group], 2);
    if (layout.yearGroup == 2)
        layout.length[2] = qMax(layout.length[2], 4);
    return layout;
}

// Day and month: one digit gets a leading zero, longer texts keep their first two.
QString TwoCharacters(const QString &part)
{
    return part.size() == 1 ? QLatin1Char('0') + part : part.left(2);
}

QString PadLeft(const QString &part, int width)
{
    return part.size() >= width ? part : QString(width - part.size(), QLatin1Char('0')) + part;
}

} // namespace

// ---- values from texts ---------------------------------------------------------------

int CStringW::ConvToi() const
{
    return ToInt(*this);
}

long CStringW::ConvToli() const
{
    if (isEmpty())
        return 0;
    const QByteArray bytes = toLatin1();
    // strtol saturates at LONG_MIN/LONG_MAX instead of overflowing.
    return std::strtol(bytes.constData(), nullptr, 10);
}

double CStringW::ConvTod() const
{
    return isEmpty() ? 0.0 : ReadCDouble(*this);
}

CDecimal CStringW::ConvToDecimal() const
{
    return CDecimal(static_cast<const QString &>(*this));
}

// ---- texts from values ---------------------------------------------------------------

CStringW &CStringW::SetInt(int value, bool showZero)
{
    *this = FromInt(value, showZero);
    return *this;
}

CStringW &CStringW::SetDecimal(const CDecimal &value, const CArrotonda &rounding, bool zeroForm)
{
    *this = value.GetAsQString(rounding, zeroForm);
    return *this;
}

CStringW &CStringW::SetDouble(double value, const CArrotonda &rounding, bool zeroForm)
{
    return SetDecimal(CDecimal(value), rounding, zeroForm);
}

CStringW &CStringW::SetDecimalStep(const CDecimal &value, const CArrotonda &rounding,
                                   const QString &step, bool zeroForm)
{
    CDecimal result = value;
    if (!step.isEmpty()) {
        const CDecimal unit(step);
        if (!unit.IsSpecial() && unit > CDecimal()) {
            result /= unit;
            result.ArrotondaInPlace(CArrotonda(0, rounding.method));
            result *= unit;
        }
    }
    return SetDecimal(result, rounding, zeroForm);
}

// ---- amount texts --------------------------------------------------------------------

bool CStringW::ImportoOperazione(const QString &other, const CArrotonda &rounding, int op)
{
    if (op == 0) {
        *this = other;
        return true;
    }
    if (op == 3) {
        clear();
        return true;
    }
    if (op == 2 && static_cast<const QString &>(*this) == other) {
        // A text less the same text: a zero or no number, both the empty text. Every balanced
        // transaction row of a recheck asks this.
        clear();
        return true;
    }
    CDecimal value = ConvToDecimal();
    if (op == 1)
        value += CDecimal(other);
    else if (op == 2)
        value -= CDecimal(other);
    SetDecimal(value, rounding, false);
    return true;
}

bool CStringW::ImportoAddiziona(const QString &other, const CArrotonda &rounding)
{
    return ImportoOperazione(other, rounding, 1);
}

bool CStringW::ImportoSottrai(const QString &other, const CArrotonda &rounding)
{
    return ImportoOperazione(other, rounding, 2);
}

int CStringW::GetSegno() const
{
    if (isEmpty())
        return 0;
    return at(0) == kMinus ? -1 : 1;
}

CStringW &CStringW::InvertiSegno()
{
    if (isEmpty())
        return *this;
    if (at(0) == kMinus)
        return SetPositivo();
    // Built in one allocation: a prepend to a shared text copied it and then grew the copy,
    // and every credit posting of a recheck negates its amount.
    QString negated;
    negated.reserve(size() + 1);
    negated.append(kMinus);
    negated.append(*this);
    QString::operator=(std::move(negated));
    return *this;
}

CStringW &CStringW::SetNegativo()
{
    SetPositivo();
    if (!isEmpty())
        prepend(kMinus);
    return *this;
}

CStringW &CStringW::SetPositivo()
{
    int n = 0;
    while (n < size() && at(n) == kMinus)
        ++n;
    remove(0, n);
    return *this;
}

CStringW &CStringW::ImportoTogliDecimaliZero(int minDecimals)
{
    const int point = indexOf(kPoint);
    if (point < 0 || minDecimals < 0)
        return *this;
    const qint64 keep = qint64(point) + minDecimals + 1;
    int n = size();
    while (n > keep && at(n - 1) == QLatin1Char('0'))
        --n;
    truncate(n);
    if (minDecimals == 0 && endsWith(kPoint))
        chop(1);
    return *this;
}

// ---- number texts between user and stored form --------------------------------------

CStringW &CStringW::NormalizeFullWidth(QChar dp)
{
    for (QChar &c : *this) {
        const ushort u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(ushort('0' + (u - 0xFF10)));
        else if (u == 0xFF0D)
            c = kMinus;
        else if ((u == 0x3002 || u == 0xFF0E) && !dp.isNull())
            c = dp;
    }
    return *this;
}

CStringW &CStringW::TruncateToNumber()
{
    *this = trimmed();
    bool point = false;
    int i = 0;
    for (; i < size(); ++i) {
        const QChar c = at(i);
        if (c.isNumber())
            continue;
        if (c == kPoint && !point) {
            point = true;
            continue;
        }
        if (c == kMinus && i == 0)
            continue;
        break;
    }
    truncate(i);
    return *this;
}

CStringW &CStringW::NormalizeNumber(QChar dp)
{
    if (isEmpty())
        return *this;
    NormalizeFullWidth(dp);
    if (dp != kPoint && !dp.isNull())
        replace(dp, kPoint);
    // A single punctuation mark other than the point is the decimal point the user typed
    // ("1234,56" under a point locale); two or more are grouping and stay for the cut.
    int found = -1;
    int count = 0;
    for (int i = 0; i < size(); ++i) {
        const QChar c = at(i);
        if (c.isPunct() && c != kPoint && c != QLatin1Char(' ') && c != kMinus) {
            found = i;
            ++count;
        }
    }
    if (count == 1)
        (*this)[found] = kPoint;
    return TruncateToNumber();
}

CStringW &CStringW::ConvToSNum(QChar dp, QChar group)
{
    if (isEmpty())
        return *this;
    NormalizeFullWidth(dp);
    *this = trimmed();
    // The plain and the typographic apostrophe group alike: a number pasted from a Swiss text
    // holds either.
    QString groups;
    if (group != dp && !group.isNull()) {
        groups.append(group);
        if (group == kApostrophe)
            groups.append(kRightSingleQuote);
        else if (group == kRightSingleQuote)
            groups.append(kApostrophe);
    }
    // The number: a leading minus, then digits and separators (the decimal point, the group
    // separator, any punctuation, a blank between digits); what follows it is no part of it
    // ("12.50 CHF"), and neither are separators at its end ("100%", "12.-").
    int end = startsWith(kMinus) ? 1 : 0;
    for (; end < size(); ++end) {
        const QChar c = at(end);
        if (c.isNumber() || c == dp || groups.contains(c) || (c.isPunct() && c != kMinus))
            continue;
        if (IsGroupingBlank(c) && end > 0 && at(end - 1).isNumber() && end + 1 < size() &&
            at(end + 1).isNumber())
            continue;
        break;
    }
    while (end > 0 && !at(end - 1).isNumber() && !(end == 1 && at(0) == kMinus))
        --end;
    QString stored;
    // A text that is no number as written stays as it was typed: no stored number reads so,
    // and the check of the value refuses it with the text the user sees.
    if (kiv::LeggiSeparatori(QStringView(static_cast<const QString &>(*this)).left(end), dp,
                                groups, stored))
        *this = stored;
    return *this;
}

CStringW &CStringW::ConvNumToSNum()
{
    return ConvToSNum(LocaleDecimalPoint(), LocaleGroupSeparator());
}

CStringW &CStringW::NormalizeNumberLocale()
{
    return NormalizeNumber(LocaleDecimalPoint());
}

CStringW &CStringW::KeepNumberChars(QChar dp)
{
    NormalizeFullWidth(dp);
    QString kept;
    kept.reserve(size());
    for (const QChar c : std::as_const(*this)) {
        if (IsAsciiDigit(c) || c == kMinus || c == dp)
            kept.append(c);
    }
    *this = kept;
    return NormalizeNumber(dp);
}

CStringW &CStringW::SetDecimalPoint()
{
    const QChar dp = LocaleDecimalPoint();
    if (dp != kPoint)
        replace(kPoint, dp);
    return *this;
}

CStringW &CStringW::ConvSNumToNum()
{
    int integerEnd = indexOf(kPoint);
    if (integerEnd < 0) {
        integerEnd = size();
    } else {
        const QChar dp = LocaleDecimalPoint();
        if (dp != kPoint)
            replace(kPoint, dp);
    }
    const QChar group = LocaleGroupSeparator();
    const bool negative = startsWith(kMinus);
    for (int position = integerEnd - 3; position > 0; position -= 3) {
        if (position == 1 && negative)
            break;
        insert(position, group);
    }
    return *this;
}

namespace {
// The decimals a number mask asks for: the zeros after "#." or "0."; -1 without either.
int MaskDecimals(const QString &mask)
{
    int marker = mask.indexOf(QLatin1String("#."));
    if (marker < 0)
        marker = mask.indexOf(QLatin1String("0."));
    if (marker < 0)
        return -1;
    int decimals = 0;
    for (int i = marker + 2; i < mask.size() && mask.at(i) == QLatin1Char('0'); ++i)
        ++decimals;
    return decimals;
}

} // namespace

CStringW &CStringW::FormatNumberMask(const QString &mask, int method)
{
    if (mask.isEmpty())
        return ConvSNumToNum();
    const int decimals = MaskDecimals(mask);
    if (decimals < 0)
        return *this;
    SetDecimal(ConvToDecimal(), CArrotonda(decimals, method), false);
    return ConvSNumToNum();
}

CStringW &CStringW::FormatNumberMaskPlain(const QString &mask, int method)
{
    if (mask.isEmpty())
        return SetDecimalPoint();
    const int decimals = MaskDecimals(mask);
    if (decimals < 0)
        return *this;
    SetDecimal(ConvToDecimal(), CArrotonda(decimals, method), false);
    return SetDecimalPoint();
}

// ---- dates and times as values -------------------------------------------------------

QDate CStringW::ConvSNumToQDate()
{
    // The clock only when the text names no full date: reading it converts to local time,
    // which costs more than the rest of a date cell's text.
    if (isEmpty())
        return kiv::CurrentDateTime().date();
    if (size() > 8)
        truncate(8);
    if (size() < 8 || !AllAsciiDigits(*this))
        return kiv::CurrentDateTime().date();
    return QDate(mid(0, 4).toInt(), mid(4, 2).toInt(), mid(6, 2).toInt());
}

QTime CStringW::ConvSNumToQTime() const
{
    if (isEmpty())
        return QTime();
    return QTime(mid(0, 2).toInt(), mid(2, 2).toInt(), mid(4, 2).toInt(), mid(6, 3).toInt());
}

CStringW &CStringW::SetQDate(const QDate &date)
{
    // An invalid date would otherwise be written as "00000000", which reads back as no
    // date in some places and as a wrong one in others.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
        clear();
        return *this;
    }
    *this = QStringLiteral("%1%2%3")
                .arg(date.year(), 4, 10, QLatin1Char('0'))
                .arg(date.month(), 2, 10, QLatin1Char('0'))
                .arg(date.day(), 2, 10, QLatin1Char('0'));
    return *this;
}

// ---- dates ---------------------------------------------------------------------------

bool CStringW::ConvDateToSNum(const QString &mask, int defaultYear, int defaultMonth,
                              int defaultDay)
{
    NormalizeFullWidth(QChar());

    QString letters;
    for (const QChar c : mask.isEmpty() ? GetLocaleDateMask(true) : mask) {
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y'))
            letters.append(c);
    }
    const DateLayout layout = LayoutFromMask(letters);

    QString groups[3];
    int current = 0;
    bool separators = false;
    for (int i = 0; i < size() && current < 3; ++i) {
        const QChar c = at(i);
        if (IsAsciiDigit(c) || (c.isLetter() && current == layout.monthGroup)) {
            groups[current].append(c);
        } else {
            separators = true;
            if (!groups[current].isEmpty())
                ++current;
        }
    }
    if (!separators) {
        // Only digits and month letters: cut by the lengths the mask gives.
        for (QString &group : groups)
            group.clear();
        current = 0;
        for (int i = 0; i < size() && current < 3; ++i) {
            groups[current].append(at(i));
            if (groups[current].size() >= layout.length[current])
                ++current;
        }
    }

    QString day = groups[layout.dayGroup];
    QString month = groups[layout.monthGroup];
    QString year = groups[layout.yearGroup];

    if (!month.isEmpty() && month.at(0).isLetter()) {
        const int number = MonthFromName(month);
        month = number > 0 ? QString::number(number) : QString();
    }

    // Today is read only for a part that is missing and has no default.
    QDate today;
    const auto todayPart = [&today](int (QDate::*part)() const) {
        if (!today.isValid())
            today = kiv::CurrentDateTime().date();
        return (today.*part)();
    };
    if (day.isEmpty())
        day = QString::number(defaultDay != 0 ? defaultDay : todayPart(&QDate::day));
    if (month.isEmpty())
        month = QString::number(defaultMonth != 0 ? defaultMonth : todayPart(&QDate::month));
    if (year.isEmpty())
        year = QString::number(defaultYear != 0 ? defaultYear : todayPart(&QDate::year));

    day = TwoCharacters(day);
    month = TwoCharacters(month);
    if (year.size() == 1)
        year.prepend(QLatin1Char('0'));
    if (year.size() == 2)
        year = CompleteTwoDigitYear(year);
    else if (year.size() > 4)
        year.truncate(4);

    *this = year + month + day;
    return true;
}

bool CStringW::ConvIsoDateToSNum()
{
    return ConvDateToSNum(QStringLiteral("yyyy-mm-dd"));
}

bool CStringW::ConvSNumToDate(const QString &mask, const LangModuleInfo *module)
{
    if (isEmpty())
        return true;
    if (size() > 8)
        truncate(8);
    if (!AllAsciiDigits(*this)) {
        clear();
        return false;
    }
    const QString format = FrameworkDateFormat(mask.isEmpty() ? LocaleDateFormatLower() : mask);
    const QDate date = ConvSNumToQDate();
    *this = FormattingLocale(module).toString(date, format);
    return true;
}

bool CStringW::ConvSNumToDate4()
{
    if (isEmpty())
        return true;
    QString mask = GetLocaleDateMask(true);
    if (!mask.contains(QLatin1String("yyyy"))) {
        const int yy = mask.indexOf(QLatin1String("yy"));
        if (yy >= 0)
            mask.insert(yy, QLatin1String("yy"));
    }
    return ConvSNumToDate(mask);
}

bool CStringW::ConvToXmlDate()
{
    return ConvSNumToDate(QStringLiteral("yyyy-mm-dd"));
}

CStringW &CStringW::KeepDateDigits()
{
    QString digits;
    for (const QChar c : std::as_const(*this)) {
        if (IsAsciiDigit(c))
            digits.append(c);
    }
    *this = digits.size() < 8 ? QString() : digits.left(8);
    return *this;
}

// ---- times ---------------------------------------------------------------------------

bool CStringW::ConvTimeToSNum()
{
    // Hours, minutes, seconds, and from the fourth group on the milliseconds.
    QString parts[4];
    int group = 0;
    int inGroup = 0;
    for (const QChar c : std::as_const(*this)) {
        if (c.isLetter() || c.isDigit()) {
            if (inGroup == 2) {
                ++group;
                inGroup = 0;
            }
            parts[qMin(group, 3)].append(c);
            ++inGroup;
        } else {
            ++group;
            inGroup = 0;
        }
    }
    const QString joined = PadLeft(parts[0], 2) + PadLeft(parts[1], 2) + PadLeft(parts[2], 2) +
                           PadLeft(parts[3], 3).left(3);
    *this = joined == QLatin1String("000000000") ? QString() : joined;
    return true;
}

bool CStringW::ConvSNumToTime(const QString &mask, const LangModuleInfo *module)
{
    if (isEmpty())
        return true;
    if (size() > 9)
        truncate(9);
    if (!AllAsciiDigits(*this)) {
        clear();
        return false;
    }
    const QString format = mask.isEmpty() ? QStringLiteral("hh:mm") : mask;
    const QLocale locale = FormattingLocale(module);
    if (*this == QLatin1String("240000000")) {
        // The end of the day is no clock time: written as 23:59, then shown as 24:00.
        QString text = locale.toString(QTime(23, 59), format);
        text.replace(QLatin1String("23"), QLatin1String("24"));
        text.replace(QLatin1String("59"), QLatin1String("00"));
        *this = text;
        return true;
    }
    const QTime time = ConvSNumToQTime();
    *this = time.isValid() ? locale.toString(time, format) : QString();
    return true;
}

bool CStringW::ConvToXmlTime()
{
    return ConvSNumToTime(QStringLiteral("hh:mm:ss.zzz"));
}

CStringW &CStringW::KeepTimeDigits()
{
    QString digits;
    for (const QChar c : std::as_const(*this)) {
        if (IsAsciiDigit(c))
            digits.append(c);
    }
    *this = digits.size() < 9 ? QString() : digits.left(9);
    return *this;
}

bool TypedDateFitsForm(const QString &text, const QString &mask)
{
    CStringW typed(text);
    typed.NormalizeFullWidth(QChar());
    QString letters;
    for (const QChar c : mask.isEmpty() ? GetLocaleDateMask(true) : mask) {
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y'))
            letters.append(c);
    }
    const DateLayout layout = LayoutFromMask(letters);
    // The groups as ConvDateToSNum takes them: digits (and a month's letters) between
    // separators, the first three only.
    QString groups[3];
    int current = 0;
    bool separators = false;
    for (int i = 0; i < typed.size() && current < 3; ++i) {
        const QChar c = typed.at(i);
        if (IsAsciiDigit(c) || (c.isLetter() && current == layout.monthGroup)) {
            groups[current].append(c);
        } else {
            separators = true;
            if (!groups[current].isEmpty())
                ++current;
        }
    }
    if (!separators)
        return true;
    for (int group = 0; group < 3; ++group) {
        if (!AllAsciiDigits(groups[group]))
            continue;
        const int allowed = group == layout.yearGroup ? 4 : 2;
        if (groups[group].size() > allowed)
            return false;
    }
    return true;
}

QString GetLocaleDateMask(bool numericOnly)
{
    QString mask = LocaleDateFormatLower();
    if (numericOnly) {
        mask =
            CStringTesto::Replace(mask, QStringLiteral("mmm"), QStringLiteral("mm"), false, true);
        mask =
            CStringTesto::Replace(mask, QStringLiteral("ddd"), QStringLiteral("dd"), false, true);
    }
    return mask;
}
