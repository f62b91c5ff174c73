#include "strucampichiavisort.h"

#include "cdecimal.h"
#include "contcampo.h"
#include "cstringtesto.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace {

enum class KeyKind
{
    AlphaNumeric,
    Numeric,
    Plain
};

KeyKind KindOf(const StruCampiChiaviSort &keys, int k)
{
    const int type = keys.tipoDato[k];
    if (type == 0)
        return keys.alfanumerico[k] ? KeyKind::AlphaNumeric : KeyKind::Plain;
    if (type >= 1 && type <= 5)
        return KeyKind::Numeric;
    return KeyKind::Plain;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int CompareAmounts(const CDecimal &a, const CDecimal &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// As ContCampo::IsMinore reads a key: a text that is no amount counts as zero, so no value
// is unordered against the others.
CDecimal SortAmount(const QString &text)
{
    const CDecimal value(text);
    return value.IsSpecial() ? CDecimal() : value;
}

int CompareTexts(KeyKind kind, const QString &a, const QString &b)
{
    if (kind == KeyKind::AlphaNumeric)
        return Sign(CStringTesto::compareStringAlphaNumeric(a, b, true));
    return Sign(a.compare(b, Qt::CaseSensitive));
}

// The digits of a plain decimal text ("-12.50", "20240131"): sign, digits before and after the
// point; false for any other form (a sign other than a leading minus, exponents, spaces,
// separators, more than 18 digits), which is then read as an amount.
struct PlainNumber
{
    bool negative = false;
    qint64 digits = 0; // every digit, the decimals included
    int decimals = 0;
};

bool ReadPlainNumber(const QString &text, PlainNumber &out)
{
    out = PlainNumber();
    const QChar *c = text.constData();
    const int size = text.size();
    int i = 0;
    if (i < size && c[i] == QLatin1Char('-')) {
        out.negative = true;
        ++i;
    }
    int count = 0;
    int before = 0;
    bool point = false;
    for (; i < size; ++i) {
        const ushort u = c[i].unicode();
        if (u == '.' && !point && before > 0) {
            point = true;
            continue;
        }
        if (u < '0' || u > '9' || ++count > 18)
            return false;
        out.digits = out.digits * 10 + (u - '0');
        if (point)
            ++out.decimals;
        else
            ++before;
    }
    return before > 0 && (!point || out.decimals > 0);
}

// The values of a numeric key as whole numbers at one scale, when every text of the key is
// empty (zero) or a plain decimal and the scaled values stay within 18 digits: compared as
// integers they order as their amounts do, without reading and comparing decimal numbers.
bool ScaledKey(const QVector<const ContCampo *> &maps, int column, std::vector<qint64> &out)
{
    std::vector<PlainNumber> numbers(size_t(maps.size()));
    int scale = 0;
    int widest = 0; // digits before the point
    for (int i = 0; i < maps.size(); ++i) {
        const QString &text = maps.at(i)->Valore(column);
        PlainNumber &number = numbers[size_t(i)];
        if (text.isEmpty())
            continue;
        if (!ReadPlainNumber(text, number))
            return false;
        scale = qMax(scale, number.decimals);
        int whole = 0;
        for (qint64 rest = number.digits; rest > 0; rest /= 10)
            ++whole;
        widest = qMax(widest, whole - number.decimals);
    }
    if (widest + scale > 18)
        return false;
    out.resize(size_t(maps.size()));
    for (size_t i = 0; i < numbers.size(); ++i) {
        qint64 value = numbers[i].digits;
        for (int d = numbers[i].decimals; d < scale; ++d)
            value *= 10;
        out[i] = numbers[i].negative ? -value : value;
    }
    return true;
}

// One key read for every map before the sort, in the cheapest form that orders as the key.
struct KeyColumn
{
    KeyKind kind = KeyKind::Plain;
    bool ascending = true;
    std::vector<qint64> scaled;    // numeric keys of plain decimals
    std::vector<CDecimal> amounts; // other numeric keys
    std::vector<QString> texts;    // text keys
};

} // namespace

int StruCampiChiaviSort::GetNumeroChiavi() const
{
    int count = 0;
    while (count < MaxChiavi && colonna[count] > 0)
        ++count;
    return count;
}

void StruCampiChiaviSort::SetChiave(int index, int column, bool ascending, bool alphanumeric,
                                    int type)
{
    if (index < 0 || index >= MaxChiavi)
        return;
    colonna[index] = column;
    ascendente[index] = ascending;
    alfanumerico[index] = alphanumeric;
    tipoDato[index] = type;
}

QVector<int> StruCampiChiaviSort::SortOrder(const QVector<const ContCampo *> &maps) const
{
    const int count = GetNumeroChiavi();
    const size_t size = size_t(maps.size());
    KeyColumn keys[MaxChiavi];
    for (int k = 0; k < count; ++k) {
        KeyColumn &key = keys[k];
        key.kind = KindOf(*this, k);
        key.ascending = ascendente[k];
        if (key.kind == KeyKind::Numeric) {
            if (ScaledKey(maps, colonna[k], key.scaled))
                continue;
            key.amounts.reserve(size);
            for (const ContCampo *map : maps)
                key.amounts.push_back(SortAmount(map->Valore(colonna[k])));
        } else {
            key.texts.reserve(size);
            for (const ContCampo *map : maps)
                key.texts.push_back(map->Valore(colonna[k]));
        }
    }
    std::vector<int> ordinals(size);
    for (size_t i = 0; i < size; ++i)
        ordinals[i] = maps.at(int(i))->ordinale;

    if (count == 1 && !keys[0].scaled.empty()) {
        // One key of whole numbers (a sort by date or amount): the values, ordinals and
        // indexes side by side, sorted as plain numbers. The index last makes every item
        // distinct, so the order is the stable one without a stable sort's merging.
        struct Item
        {
            qint64 value;
            int ordinal;
            int index;
        };
        std::vector<Item> items(size);
        for (size_t i = 0; i < size; ++i)
            items[i] = {keys[0].scaled[i], ordinals[i], int(i)};
        const bool ascending = keys[0].ascending;
        std::sort(items.begin(), items.end(), [ascending](const Item &a, const Item &b) {
            if (a.value != b.value)
                return ascending ? a.value < b.value : a.value > b.value;
            if (a.ordinal != b.ordinal)
                return a.ordinal < b.ordinal;
            return a.index < b.index;
        });
        QVector<int> order(maps.size());
        for (size_t i = 0; i < size; ++i)
            order[int(i)] = items[i].index;
        return order;
    }

    // The indexes are sorted, not the keys: a move costs one integer whatever the keys hold.
    QVector<int> order(maps.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    auto less = [&](int a, int b) {
        for (int k = 0; k < count; ++k) {
            const KeyColumn &key = keys[k];
            int r = 0;
            if (!key.scaled.empty()) {
                const qint64 x = key.scaled[size_t(a)];
                const qint64 y = key.scaled[size_t(b)];
                r = x < y ? -1 : (y < x ? 1 : 0);
            } else if (key.kind == KeyKind::Numeric) {
                r = CompareAmounts(key.amounts[size_t(a)], key.amounts[size_t(b)]);
            } else {
                r = CompareTexts(key.kind, key.texts[size_t(a)], key.texts[size_t(b)]);
            }
            if (r != 0)
                return key.ascending ? r < 0 : r > 0;
        }
        return ordinals[size_t(a)] < ordinals[size_t(b)];
    };
    // Rows mostly come in their order already (an account card's rows by date): a stable sort
    // of an ordered list leaves it as it is, and checking costs one comparison per row.
    if (!std::is_sorted(order.begin(), order.end(), less))
        std::stable_sort(order.begin(), order.end(), less);
    return order;
}

bool StruCampiChiaviSort::operator==(const StruCampiChiaviSort &other) const
{
    for (int i = 0; i < MaxChiavi; ++i) {
        if (colonna[i] != other.colonna[i] || ascendente[i] != other.ascendente[i] ||
            alfanumerico[i] != other.alfanumerico[i] || tipoDato[i] != other.tipoDato[i])
            return false;
    }
    return soloSelezionate == other.soloSelezionate && primaRiga == other.primaRiga &&
           ultimaRiga == other.ultimaRiga;
}

QDebug operator<<(QDebug debug, const StruCampiChiaviSort &keys)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruCampiChiaviSort(";
    for (int i = 0; i < keys.GetNumeroChiavi(); ++i) {
        debug << (i ? "; " : "") << keys.colonna[i] << (keys.ascendente[i] ? " asc" : " desc")
              << " type " << keys.tipoDato[i] << (keys.alfanumerico[i] ? " alnum" : "");
    }
    if (keys.soloSelezionate)
        debug << ", rows " << keys.primaRiga << ".." << keys.ultimaRiga;
    debug << ')';
    return debug;
}
