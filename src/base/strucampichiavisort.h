#pragma once

#include <QMetaType>
#include <QVector>

class ContCampo;
class QDebug;

// The sort keys of a table: up to five keys (column id, direction, compare-as-number option,
// field type) and an optional range of rows. The first key whose column is 0 or less ends
// the list. Tables fill the field types from their column definitions before sorting; the
// row lists and the lists of records sort by it stably. Plain value type.
class StruCampiChiaviSort
{
public:
    static constexpr int MaxChiavi = 5;

    StruCampiChiaviSort() = default;
    virtual ~StruCampiChiaviSort() = default;
    StruCampiChiaviSort(const StruCampiChiaviSort &) = default;
    StruCampiChiaviSort &operator=(const StruCampiChiaviSort &) = default;

    // The number of keys in use: those before the first key without a column.
    [[nodiscard]] int GetNumeroChiavi() const;
    // Sets key index (0 to 4); an index out of range changes nothing.
    void SetChiave(int index, int colonna, bool ascendente = true, bool alfanumerico = true,
                   int tipoDato = 0);

    // The order of the maps under ContCampo::IsMinore (keys, then ordinals; stable among
    // equal ordinals): element i is the index of the map that goes to position i. Each key
    // value is read once per map, not once per comparison, which matters for amount keys.
    [[nodiscard]] QVector<int> SortOrder(const QVector<const ContCampo *> &maps) const;

    bool operator==(const StruCampiChiaviSort &other) const;
    bool operator!=(const StruCampiChiaviSort &other) const { return !(*this == other); }

    int colonna[MaxChiavi] = {0, 0, 0, 0, 0};
    bool ascendente[MaxChiavi] = {true, true, true, true, true};
    // Text keys only: runs of digits compare by their value ("9" before "10").
    bool alfanumerico[MaxChiavi] = {true, true, true, true, true};
    // Field type of the key's column: 0 Text, 1 Number, 2 Amount, 3 Date, 4 Time,
    // 5 True/False; 1 to 5 compare as amounts.
    int tipoDato[MaxChiavi] = {0, 0, 0, 0, 0};
    bool soloSelezionate = false;
    int primaRiga = -1;
    int ultimaRiga = -1;
};

QDebug operator<<(QDebug debug, const StruCampiChiaviSort &keys);

Q_DECLARE_METATYPE(StruCampiChiaviSort)
