#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <memory>

namespace kiv {

// Copies of this thread's own of texts that many holders share. Equal short texts read from a
// file share one text's data (a date, an account, a currency in thousands of rows); every
// copy of such a text and every release counts its one reference up or down, atomically, in
// memory that the other threads copying it write as well, so threads reading rows side by
// side wait on each other for the line that holds the count. A thread that reads many rows
// copies from the text Of hands it instead: the text itself where nobody else holds it, else a
// copy with the same characters made once by this thread and kept. Values stay exactly the
// same; only which data a text shares changes. One per thread; not shared between threads.
class ThreadTextCopies
{
public:
    ThreadTextCopies();
    ~ThreadTextCopies();
    ThreadTextCopies(const ThreadTextCopies &) = delete;
    ThreadTextCopies &operator=(const ThreadTextCopies &) = delete;

    // The text to copy from on this thread, equal to text. Valid until the next call.
    [[nodiscard]] const QString &Of(const QString &text);
    // Copies made so far (a kept copy taken again is not counted).
    [[nodiscard]] int Made() const { return m_made; }

    // The copies this thread copies from while the scope lasts; none outside one.
    class Scope
    {
    public:
        explicit Scope(ThreadTextCopies &copies);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ThreadTextCopies *m_before;
    };
    [[nodiscard]] static ThreadTextCopies *Current();

private:
    struct Entry
    {
        // The shared data the copy was made from; only compared, never read through (the
        // data may be gone and its memory used again, so the characters are compared too).
        const void *from = nullptr;
        QString copy;
    };
    // A power of two: a book's dates, accounts and codes mostly fit.
    static constexpr int Entries = 4096;
    std::unique_ptr<Entry[]> m_entries;
    int m_made = 0;
};

// The text to copy from on this thread: its own copy while a ThreadTextCopies scope is open
// here, else the text itself.
[[nodiscard]] inline const QString &OwnTextOf(const QString &text)
{
    ThreadTextCopies *copies = ThreadTextCopies::Current();
    return copies ? copies->Of(text) : text;
}

// Points each text at this thread's own copy of it, held in own, while a ThreadTextCopies
// scope is open here; else leaves them.
template <std::size_t N>
void OwnTexts(std::array<const QString *, N> &texts, std::array<QString, N> &own)
{
    ThreadTextCopies *copies = ThreadTextCopies::Current();
    if (!copies)
        return;
    for (std::size_t i = 0; i < N; ++i) {
        const QString &text = copies->Of(*texts[i]);
        // Most cells are empty or held by their row alone: they stay where they are.
        if (&text == texts[i])
            continue;
        own[i] = text;
        texts[i] = &own[i];
    }
}

} // namespace kiv
