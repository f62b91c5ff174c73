#pragma once

#include "contcampo.h"

#include <QMetaType>
#include <QString>
#include <QVector>

class QDebug;
class StruCampiChiaviSort;

// A plain ordered list of column-value maps: the short lists of records that dialogs,
// reports, imports and exports pass around. Copies are independent (each map shares its
// values until written). GUI thread only.
class ListaContCampo
{
public:
    ListaContCampo() = default;

    [[nodiscard]] int GetCount() const { return m_lista.size(); }
    [[nodiscard]] bool IsValidIndex(int index) const
    {
        return index >= 0 && index < m_lista.size();
    }
    void Clear() { m_lista.clear(); }

    void Append(const ContCampo &map);
    void AppendAll(const ListaContCampo &other);
    bool SetAt(int index, const ContCampo &map);
    // The map is emptied first.
    bool GetAt(int index, ContCampo &map) const;
    // The map without a copy; index must be valid.
    [[nodiscard]] const ContCampo &At(int index) const;
    // Column 1 of the map at index; empty for a bad index.
    [[nodiscard]] QString GetCampo1At(int index) const;
    bool RemoveAt(int index);
    // The first index whose column equals text, or -1.
    [[nodiscard]] int FindByValue(int ncd, const QString &text) const;
    // Removes every map whose column differs from text.
    void KeepEqual(int ncd, const QString &text);

    // One map per line ("\r\n", "\n\r", "\r" or "\n" ends a line; an empty line gives an
    // empty map).
    void FromText(const QString &text, QChar separator, bool quote);
    // Every map with as many columns as the widest one, each line ended by "\r\n".
    void ToText(QString &text, QChar separator, bool quote) const;

    // Stable sort: the ordinals become the positions first.
    void Sort(const StruCampiChiaviSort &keys);
    // One Text key on column 4, compared as numbers where they are numbers.
    void SortByKey(bool ascending);

    bool operator==(const ListaContCampo &other) const { return m_lista == other.m_lista; }
    bool operator!=(const ListaContCampo &other) const { return !(*this == other); }

private:
    QVector<ContCampo> m_lista;
};

QDebug operator<<(QDebug debug, const ListaContCampo &list);

Q_DECLARE_METATYPE(ListaContCampo)
