#include "contcampo.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringw.h"

#include <QByteArray>
#include <QDebug>

#include <algorithm>
#include <utility>

namespace {

QList<int> SortedColumns(const QHash<qint32, QString> &values)
{
    QList<int> columns = values.keys();
    std::sort(columns.begin(), columns.end());
    return columns;
}

// The rounded text of an amount, or the empty text when it is or rounds to zero.
QString RoundedText(const CDecimal &value, int decimals, int method)
{
    if (value.IsZero())
        return QString();
    CStringW text;
    text.SetDecimal(value, CArrotonda(decimals, method), false);
    return text;
}

} // namespace

bool ContCampo::GetString(int colonna, QString &text) const
{
    text = valori.value(colonna);
    return true;
}

int ContCampo::GetInt(int colonna) const
{
    return CStringW(valori.value(colonna)).ConvToi();
}

long ContCampo::GetLong(int colonna) const
{
    return CStringW(valori.value(colonna)).ConvToli();
}

double ContCampo::GetDouble(int colonna) const
{
    return CStringW(valori.value(colonna)).ConvTod();
}

bool ContCampo::IsEqualValue(int colonna, const QString &text) const
{
    return valori.value(colonna) == text;
}

bool ContCampo::HasAnyValue(int colonna1, int colonna2, int colonna3) const
{
    return valori.contains(colonna1) || valori.contains(colonna2) || valori.contains(colonna3);
}

int ContCampo::GetMaxColonna() const
{
    int max = 0;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        max = qMax(max, int(it.key()));
    return max;
}

int ContCampo::GetNextColonna(int colonna) const
{
    if (colonna == 0)
        return valori.isEmpty() ? 0 : valori.cbegin().key();
    auto it = valori.constFind(colonna);
    if (it == valori.cend())
        return 0;
    ++it;
    return it == valori.cend() ? 0 : it.key();
}

int ContCampo::FindValue(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

bool ContCampo::IsEqual(const ContCampo &other) const
{
    if (valori.size() != other.valori.size())
        return false;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) {
        const auto found = other.valori.constFind(it.key());
        if (found == other.valori.cend() || found.value() != it.value())
            return false;
    }
    return true;
}

void ContCampo::SetString(int colonna, const QString &text)
{
    if (!IsColonnaValida(colonna))
        return;
    if (text.isEmpty())
        valori.remove(colonna);
    else
        valori.insert(colonna, text);
}

bool ContCampo::SetStringIfChanged(int colonna, const QString &text)
{
    if (!IsColonnaValida(colonna) || valori.value(colonna) == text)
        return false;
    SetString(colonna, text);
    return true;
}

void ContCampo::SetInt(int colonna, int value)
{
    SetString(colonna, value == 0 ? QString() : QString::number(value));
}

void ContCampo::SetImporto(int colonna, QString &amount, int decimals, int method, int operation)
{
    if (!IsColonnaValida(colonna))
        return;
    switch (operation) {
    case 0:
        amount = CStringW(amount).ConvToDecimal().GetAsQString(CArrotonda(decimals, method), false);
        SetString(colonna, amount);
        return;
    case 1:
    case 2: {
        CDecimal value = CStringW(valori.value(colonna)).ConvToDecimal();
        const CDecimal change = CStringW(amount).ConvToDecimal();
        if (operation == 1)
            value += change;
        else
            value -= change;
        SetString(colonna, RoundedText(value, decimals, method));
        return;
    }
    case 3:
        Cancella(colonna);
        return;
    default:
        SetString(colonna,
                  RoundedText(CStringW(valori.value(colonna)).ConvToDecimal(), decimals, method));
        return;
    }
}

void ContCampo::InvertiSegno(int colonna)
{
    const auto it = valori.constFind(colonna);
    if (it == valori.cend())
        return;
    CStringW value = it.value();
    SetString(colonna, value.InvertiSegno());
}

void ContCampo::Cancella(int colonna)
{
    valori.remove(colonna);
}

void ContCampo::CancellaColonne(int first, int last)
{
    for (auto it = valori.begin(); it != valori.end();) {
        if (it.key() >= first && it.key() <= last)
            it = valori.erase(it);
        else
            ++it;
    }
}

bool ContCampo::CopiaColonna(int colonna, const ContCampo &other)
{
    if (!IsColonnaValida(colonna))
        return false;
    SetString(colonna, other.valori.value(colonna));
    return true;
}

void ContCampo::SpostaColonna(int from, int to)
{
    if (!IsColonnaValida(from) || !IsColonnaValida(to) || from == to || valori.isEmpty())
        return;
    SetString(to, valori.take(from));
}

QVector<quint16> ContCampo::ToPackedArray(int &count) const
{
    int total = 0;
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        total += 3 + it.value().size();
    QVector<quint16> units;
    units.reserve(total + 1);
    // By ascending column: the hash's order changes from one process to the next, and the
    // same document saved twice must give the same bytes.
    for (const int colonna : SortedColumns(valori)) {
        const QString &value = *valori.constFind(colonna);
        const quint32 length = quint32(value.size());
        units.append(quint16(colonna));
        units.append(quint16(length & 0xFFFFu));
        units.append(quint16(length >> 16));
        for (const QChar c : value)
            units.append(c.unicode());
    }
    units.append(0);
    count = total;
    return units;
}

bool ContCampo::FromPackedArray(const quint16 *units, int count)
{
    if (count == 0)
        return true;
    if (!units || count < 0)
        return false;
    // Decoded completely before anything is stored: a damaged record must not leave half
    // of its values behind in the row or settings that read it.
    QVector<std::pair<int, QString>> entries;
    int i = 0;
    while (i < count) {
        if (count - i < 3)
            return false;
        const int colonna = units[i];
        const quint32 length = quint32(units[i + 1]) | (quint32(units[i + 2]) << 16);
        i += 3;
        if (length > quint32(count - i))
            return false;
        entries.append({colonna, QString(reinterpret_cast<const QChar *>(units + i), int(length))});
        i += int(length);
    }
    for (const auto &entry : std::as_const(entries))
        SetString(entry.first, entry.second);
    return true;
}

void ContCampo::ToDelimitedText(QString &text, QChar separator, bool quote, int minColumns) const
{
    text.clear();
    const int n = qMax(GetMaxColonna(), minColumns);
    const QChar doubleQuote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    for (int colonna = 1; colonna <= n; ++colonna) {
        if (colonna > 1)
            text.append(separator);
        const QString value = valori.value(colonna);
        if (!quote || (!value.contains(separator) && !value.contains(doubleQuote))) {
            text.append(value);
            continue;
        }
        // Without the escape a quote inside the value would end the quoted part, and the
        // reader would split the value at the next separator.
        QString body;
        body.reserve(value.size() + 4);
        for (const QChar c : value) {
            if (c == doubleQuote)
                body.append(backslash);
            body.append(c);
        }
        // Backslashes that end the value go after the closing quote: "x\" would read
        // as an escaped quote and the quoted part would never end.
        int end = body.size();
        while (end > 0 && body.at(end - 1) == backslash)
            --end;
        text.append(doubleQuote);
        text.append(QStringView(body).left(end));
        text.append(doubleQuote);
        text.append(QStringView(body).mid(end));
    }
}

void ContCampo::FromDelimitedText(const QString &text, QChar separator, bool quote)
{
    valori.clear();
    const QChar doubleQuote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    int colonna = 1;
    QString current;
    bool quoted = false;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quote && c == backslash && i + 1 < size && text.at(i + 1) == doubleQuote) {
            current.append(doubleQuote);
            ++i;
        } else if (quote && c == doubleQuote) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            SetString(colonna, current);
            ++colonna;
            current.clear();
        } else {
            current.append(c);
        }
    }
    SetString(colonna, current);
}

void ContCampo::FromByteArray(const QByteArray &bytes)
{
    valori.clear();
    constexpr int kNoColumn = -1;
    int colonna = kNoColumn;
    bool inEntry = false;
    QString current;
    const int size = bytes.size();
    for (int i = 0; i < size; ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte != 1) {
            current.append(QChar(ushort(byte)));
            continue;
        }
        if (inEntry && !current.isEmpty())
            SetString(colonna, current);
        current.clear();
        inEntry = true;
        if (i + 1 >= size) {
            colonna = kNoColumn; // a marker without its column byte starts nothing
            break;
        }
        const int code = uchar(bytes.at(++i));
        colonna = code <= 128 ? code - 1 : code + 383;
    }
    if (inEntry && colonna != kNoColumn && IsColonnaValida(colonna)) {
        if (current.isEmpty())
            valori.remove(colonna);
        else
            valori.insert(colonna, current);
    }
}

QDebug operator<<(QDebug debug, const ContCampo &map)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ContCampo(";
    bool first = true;
    for (const int colonna : SortedColumns(map.valori)) {
        if (!first)
            debug << ", ";
        first = false;
        debug << colonna << ": " << map.valori.value(colonna);
    }
    if (map.ordinale != 0)
        debug << (first ? "" : ", ") << "ordinale " << map.ordinale;
    debug << ')';
    return debug;
}
