#include "threadtextcopies.h"

#include <cstdint>
#include <cstring>

namespace kiv {

namespace {

thread_local ThreadTextCopies *t_current = nullptr;

} // namespace

ThreadTextCopies::ThreadTextCopies() : m_entries(new Entry[Entries]) {}

ThreadTextCopies::~ThreadTextCopies() = default;

const QString &ThreadTextCopies::Of(const QString &text)
{
    // The count itself is only read: a text nobody else holds, or a static one (whose count
    // never changes), costs this thread nothing to copy.
    const QString::DataPtr data = const_cast<QString &>(text).data_ptr();
    if (data->ref.isStatic() || !data->ref.isShared())
        return text;
    const auto key = reinterpret_cast<std::uintptr_t>(data);
    // Allocations are 16-byte aligned: the low bits say nothing.
    const std::size_t index = ((key >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - 12);
    static_assert(Entries == 1 << 12, "the index takes 12 bits");
    Entry &entry = m_entries[index];
    // The memory of a text gone may hold another text since: the characters must match too.
    if (entry.from == data && entry.copy.size() == text.size() &&
        std::memcmp(entry.copy.constData(), text.constData(),
                    sizeof(QChar) * std::size_t(text.size())) == 0)
        return entry.copy;
    entry.from = data;
    entry.copy = QString(text.constData(), text.size());
    ++m_made;
    return entry.copy;
}

ThreadTextCopies::Scope::Scope(ThreadTextCopies &copies) : m_before(t_current)
{
    t_current = &copies;
}

ThreadTextCopies::Scope::~Scope()
{
    t_current = m_before;
}

ThreadTextCopies *ThreadTextCopies::Current()
{
    return t_current;
}

} // namespace kiv
