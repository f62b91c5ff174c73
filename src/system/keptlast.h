#pragma once

#include <QString>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace kiv {

// The last few values worked out from a key, for work that meets the same handful of keys over
// and over (a style's colour texts, a book's VAT rates). The oldest goes first; a lookup walks
// at most Size entries, so Size stays small. Not shared between threads: keep one per thread.
template <typename Key, typename Value, int Size> class KeptLast
{
    static_assert(Size > 0, "at least one value is kept");

public:
    [[nodiscard]] const Value *Find(const Key &key) const
    {
        if constexpr (std::is_same_v<Key, QString>) {
            // The texts looked up are mostly copies of the very texts kept (a style's values
            // handed out again): the same data is found without comparing characters.
            for (int i = 0; i < m_count; ++i) {
                if (m_kept[i].key.isSharedWith(key))
                    return &m_kept[i].value;
            }
        }
        for (int i = 0; i < m_count; ++i) {
            if (m_kept[i].key == key)
                return &m_kept[i].value;
        }
        return nullptr;
    }
    // Keeps value for key in place of the oldest, and returns the kept value.
    const Value &Keep(const Key &key, Value value)
    {
        Entry &slot = m_kept[m_next];
        m_next = (m_next + 1) % Size;
        m_count = std::min(m_count + 1, Size);
        slot.key = key;
        slot.value = std::move(value);
        return slot.value;
    }

private:
    struct Entry
    {
        Key key;
        Value value;
    };
    Entry m_kept[Size];
    int m_count = 0;
    int m_next = 0;
};

} // namespace kiv
