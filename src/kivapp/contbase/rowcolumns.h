#pragma once

#include "contcampo.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>

namespace kiv {

// A fixed set of columns read from many rows: each row's values come out of one walk over its
// cells, by rising column, instead of one search of the row per column (a recheck reads some
// twenty columns of every transaction row, most of them empty). The columns may be given in
// any order and may repeat.
template <std::size_t N> class RowColumns
{
public:
    explicit RowColumns(const std::array<int, N> &columns) : m_columns(columns)
    {
        std::iota(m_order.begin(), m_order.end(), 0);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [this](int a, int b) { return m_columns[a] < m_columns[b]; });
    }

    // values[i] points to the value of the i-th column, or to an empty text; the pointers
    // stay valid while the cells are not changed.
    void Read(const ContCampo &cells, std::array<const QString *, N> &values) const
    {
        static const QString empty;
        ContCampo::Iteratore it = cells.begin();
        const ContCampo::Iteratore end = cells.end();
        for (const int index : m_order) {
            const int column = m_columns[std::size_t(index)];
            while (it != end && it->colonna < column)
                ++it;
            values[std::size_t(index)] = it != end && it->colonna == column ? &it->valore : &empty;
        }
    }

private:
    std::array<int, N> m_columns;
    std::array<int, N> m_order{};
};

} // namespace kiv
