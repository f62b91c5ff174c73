#include "strucampichiavisort.h"

#include "cdecimal.h"
#include "contcampo.h"
#include "cstringtesto.h"

#include <QDebug>

#include <algorithm>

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

// One map's key values, read once before the sort.
struct KeyValues
{
    QString text[StruCampiChiaviSort::MaxChiavi];
    CDecimal amount[StruCampiChiaviSort::MaxChiavi];
    int ordinal = 0;
    int index = 0;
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
    KeyKind kinds[MaxChiavi];
    for (int k = 0; k < count; ++k)
        kinds[k] = KindOf(*this, k);

    std::vector<KeyValues> values(size_t(maps.size()));
    for (int i = 0; i < maps.size(); ++i) {
        KeyValues &v = values[size_t(i)];
        v.index = i;
        v.ordinal = maps.at(i)->ordinale;
        for (int k = 0; k < count; ++k) {
            if (kinds[k] == KeyKind::Numeric) {
                QString text;
                maps.at(i)->GetString(colonna[k], text);
                v.amount[k] = SortAmount(text);
            } else {
                maps.at(i)->GetString(colonna[k], v.text[k]);
            }
        }
    }

    auto less = [&](const KeyValues &a, const KeyValues &b) {
        for (int k = 0; k < count; ++k) {
            const int r = kinds[k] == KeyKind::Numeric
                              ? CompareAmounts(a.amount[k], b.amount[k])
                              : CompareTexts(kinds[k], a.text[k], b.text[k]);
            if (r != 0)
                return ascendente[k] ? r < 0 : r > 0;
        }
        return a.ordinal < b.ordinal;
    };
    // Rows mostly come in their order already (an account card's rows by date): a stable sort
    // of an ordered list leaves it as it is, and checking costs one comparison per row.
    if (!std::is_sorted(values.begin(), values.end(), less))
        std::stable_sort(values.begin(), values.end(), less);

    QVector<int> order;
    order.reserve(maps.size());
    for (const KeyValues &v : values)
        order.append(v.index);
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
