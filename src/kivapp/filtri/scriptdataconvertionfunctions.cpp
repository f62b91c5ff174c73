/*
 * Converts script values by way of compact texts: a date passes through its yyyyMMdd digits before
 * it takes the ISO or the user's form. The CStringW conversions change the text in place, and
 * where their answer is tested a failure reaches the script as an empty text. The longest form of
 * a slot does the work, the shorter ones fill in defaults, and the amount slots share the number
 * code. mt940ToTable builds its array from the rows that LeggiMt940 returns.
 */
#include "scriptdataconvertionfunctions.h"

#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "contcampo.h"
#include "cstringw.h"
#include "kivctime.h"
#include "listacontcampo.h"

#include <QDate>
#include <QScriptEngine>

namespace ScriptObjects {

QString ReadScriptDate(const QScriptValue &value)
{
    // The day is taken after the change to local time: 23:30 UTC already belongs to the next day
    // in a zone one hour ahead.
    if (value.isDate())
        return value.toDateTime().toLocalTime().date().toString(QStringLiteral("yyyyMMdd"));
    if (value.isString())
        return CDate::FromIsoDate(value.toString());
    return QString();
}

ScriptDataConvertionFunctions::ScriptDataConvertionFunctions(QScriptEngine *engine)
    : QObject(engine), m_engine(engine)
{
}

ScriptDataConvertionFunctions::~ScriptDataConvertionFunctions() = default;

QString ScriptDataConvertionFunctions::toInternalDateFormat(const QScriptValue &date,
                                                            const QString &inputFormat)
{
    CStringW text;
    if (date.isDate()) {
        text = ReadScriptDate(date);
    } else if (date.isString()) {
        text = date.toString();
        // The mask is read by its letters d, m and y in either case.
        if (!text.isEmpty() && !text.ConvDateToSNum(inputFormat.toLower()))
            return QString();
    } else {
        return QString();
    }
    // ToIsoDate is given eight characters only. An empty string skips the conversion above and
    // ends here as well.
    if (text.size() != 8)
        return QString();
    return CDate::ToIsoDate(text);
}

QString ScriptDataConvertionFunctions::toInternalDateFormat(const QScriptValue &date)
{
    return toInternalDateFormat(date, QString());
}

QString ScriptDataConvertionFunctions::toInternalTimeFormat(const QString &string)
{
    CStringW time(string);
    time.ConvTimeToSNum();
    return CTime::ToIsoTime(time);
}

namespace {

// Very small and very large numbers are written with an exponent ("1E-7", "1E+21"), which no
// amount column reads: the digits are written out in full.
QString PlainNotation(const QString &text)
{
    const int e = text.indexOf(QLatin1Char('E'));
    if (e < 0)
        return text;
    bool ok = false;
    const int exponent = text.midRef(e + 1).toInt(&ok);
    if (!ok)
        return text;
    QString mantissa = text.left(e);
    // The sign is set aside so that it does not count as a digit when the point is placed.
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    const int point = mantissa.indexOf(QLatin1Char('.'));
    const int integerDigits = point < 0 ? mantissa.size() : point;
    QString digits = mantissa;
    digits.remove(QLatin1Char('.'));
    // "1.5E-7" has digits "15" and position 1 - 7 = -6, so six zeros follow the point: 0.00000015.
    // "1.5E+3" has position 4 and is filled up to 1500. "1.234E+2" has position 3, inside the
    // digits, and becomes 123.4.
    const int position = integerDigits + exponent; // digits before the decimal point
    QString plain;
    if (position <= 0)
        plain = QLatin1String("0.") + QString(-position, QLatin1Char('0')) + digits;
    else if (position >= digits.size())
        plain = digits + QString(position - digits.size(), QLatin1Char('0'));
    else
        plain = digits.left(position) + QLatin1Char('.') + digits.mid(position);
    // Zeros are cut only behind a point, so 1500 keeps its own. "0E-7" first becomes "0.0000000",
    // then "0.", and loses the bare point to end as "0".
    if (plain.contains(QLatin1Char('.'))) {
        while (plain.endsWith(QLatin1Char('0')))
            plain.chop(1);
        if (plain.endsWith(QLatin1Char('.')))
            plain.chop(1);
    }
    return negative ? QLatin1Char('-') + plain : plain;
}

} // namespace

QString ScriptDataConvertionFunctions::toInternalNumberFormat(const QScriptValue &value,
                                                              const QString &decimalSeparator)
{
    // A script number has no user separator, so decimalSeparator is ignored here. For a text only
    // the separator's first character counts, and an empty separator leaves the reading to
    // ConvNumToSNum.
    if (value.isNumber())
        return PlainNotation(CDecimal(value.toString()).ToQString(false));
    if (!value.isString())
        return QString();
    CStringW text(value.toString());
    if (!decimalSeparator.isEmpty())
        text.KeepNumberChars(decimalSeparator.at(0));
    else
        text.ConvNumToSNum();
    return text;
}

QString ScriptDataConvertionFunctions::toInternalNumberFormat(const QScriptValue &value)
{
    return toInternalNumberFormat(value, QString());
}

QString ScriptDataConvertionFunctions::toInternalAmountFormat(const QScriptValue &value,
                                                              const QString &decimalSeparator)
{
    return toInternalNumberFormat(value, decimalSeparator);
}

QString ScriptDataConvertionFunctions::toInternalAmountFormat(const QScriptValue &value)
{
    return toInternalNumberFormat(value, QString());
}

QString ScriptDataConvertionFunctions::toLocaleDateFormat(const QScriptValue &date,
                                                          const QString &format)
{
    if (!date.isDate() && !date.isString())
        return QString();
    CStringW text(ReadScriptDate(date));
    if (text.isEmpty())
        return QString();
    // With a mask the date must exist in the calendar: 20240230 gives the empty text before any
    // conversion is tried. Without a mask the answer of ConvSNumToDate4 alone decides.
    if (!format.isEmpty()) {
        // Written as the program writes every date with a mask: "m" names the month too.
        if (!QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid() ||
            !text.ConvSNumToDate(format))
            return QString();
        return text;
    }
    if (!text.ConvSNumToDate4())
        return QString();
    return text;
}

QString ScriptDataConvertionFunctions::toLocaleDateFormat(const QScriptValue &date)
{
    return toLocaleDateFormat(date, QString());
}

QString ScriptDataConvertionFunctions::toLocaleTimeFormat(const QString &string,
                                                          const QString &format)
{
    CStringW time(CTime::FromIsoTime(string));
    if (time.isEmpty())
        return QString();
    if (!time.ConvSNumToTime(format.isEmpty() ? QStringLiteral("hh:mm") : format))
        return QString();
    return time;
}

QString ScriptDataConvertionFunctions::toLocaleTimeFormat(const QString &string)
{
    return toLocaleTimeFormat(string, QString());
}

QString ScriptDataConvertionFunctions::toLocaleNumberFormat(const QScriptValue &value,
                                                            int decimalCount, bool convZeroValues)
{
    CDecimal number;
    if (value.isNumber())
        number.SetDouble(value.toNumber());
    else if (value.isString())
        number.SetQString(value.toString());
    else
        return QString();
    CStringW text;
    // Rounding comes first, on the internal text, and only then is the text turned into the user's
    // form. With two decimals the text "2.345" is rounded half up to 2.35.
    text.SetDecimal(number, CArrotonda(decimalCount, CArrotonda::ARROT_HALF_UP), convZeroValues);
    text.ConvSNumToNum();
    return text;
}

QString ScriptDataConvertionFunctions::toLocaleNumberFormat(const QScriptValue &value,
                                                            int decimalCount)
{
    return toLocaleNumberFormat(value, decimalCount, true);
}

QString ScriptDataConvertionFunctions::toLocaleNumberFormat(const QScriptValue &value)
{
    return toLocaleNumberFormat(value, 2, true);
}

QScriptValue ScriptDataConvertionFunctions::mt940ToTable(const QString &data)
{
    ListaContCampo rows;
    const bool read = LeggiMt940(data, rows);
    QScriptValue table = m_engine->newArray();
    // A failed read gives an empty array and not undefined, so a script can loop over the answer
    // without testing it.
    if (!read)
        return table;
    CArrotonda twoDecimals(2, CArrotonda::ARROT_HALF_UP);
    for (int i = 0; i < rows.GetCount(); ++i) {
        const ContCampo &row = rows.At(i);
        QString date = row[1];
        // Only a date of eight characters is converted; any other leaves the first cell empty.
        date = date.size() == 8 ? CDate::ToIsoDate(date) : QString();
        const QString credit = CDecimal(row[3]).GetAsQString(twoDecimals);
        QScriptValue line = m_engine->newArray(5);
        // The order changes on the way: columns 1, 2, 5, 3 and 4 of the row become cells 0 to 4.
        line.setProperty(0, date);
        line.setProperty(1, row[2]);
        line.setProperty(2, row[5]);
        line.setProperty(3, credit);
        line.setProperty(4, row[4]);
        table.setProperty(quint32(i), line);
    }
    return table;
}

} // namespace ScriptObjects
