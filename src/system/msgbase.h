#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

class LangModuleInfo;
class QDebug;

// One row of a catalogue table. The texts are literals of the catalogue: never owned.
struct MsgCatalogueEntry
{
    int code;
    const char *msgId;
    const char *sourceText;
    const char *comment;
};

// A catalogue's table must ascend strictly by code, because entries are found by bisection.
template <std::size_t N>
constexpr bool MsgCatalogueIsAscending(const MsgCatalogueEntry (&table)[N])
{
    for (std::size_t i = 1; i < N; ++i) {
        if (table[i - 1].code >= table[i].code)
            return false;
    }
    return true;
}

// A translatable catalogue entry: translation context (the catalogue's name), English source
// text, translator comment, plural count, symbolic key and the arguments the caller added.
// A plain value built on the stack and copied freely; the four texts point to literals of the
// catalogue and are never owned. Building one neither allocates nor translates: the text is
// produced on demand in the program language (or a given module's), so a change of language
// shows in every text asked for afterwards. GUI thread only, as the translators are.
//
// Every catalogue derives from this class, adds no fields and fills the entry of a code in
// its constructor; a code outside its table leaves the texts null.
class MsgBase
{
public:
    MsgBase() = default;

    // Each appends one argument and returns this entry, so calls chain on a fresh entry.
    MsgBase &AddArg(const QString &text);
    MsgBase &AddArgInt(int value);
    MsgBase &AddArgLong(long value);

    // Translated text (program language, or the module's language) with the arguments in
    // place of the lowest remaining markers "%1".."%99", one argument after the other.
    [[nodiscard]] QString GetText(LangModuleInfo *module = nullptr) const;
    [[nodiscard]] QString GetSourceText() const;
    // Empty is also an entry whose translation is empty, like the catalogues' EMPTY text.
    [[nodiscard]] bool IsEmpty() const;
    // "Context::KEY", the same in every language; empty when the entry shows no text.
    [[nodiscard]] QString GetMsgId() const;

    const char *context = nullptr;
    const char *sourceText = nullptr;
    const char *comment = nullptr;
    int n = -1;
    const char *msgId = nullptr;
    QStringList args;

protected:
    template <std::size_t N>
    void FillFromCatalogue(const char *catalogue, const MsgCatalogueEntry (&table)[N], int code,
                           int plural)
    {
        FillFromCatalogue(catalogue, table, table + N, code, plural);
    }
    void FillFromCatalogue(const char *catalogue, const MsgCatalogueEntry *begin,
                           const MsgCatalogueEntry *end, int code, int plural);
};

// Equal when the texts (not the pointers), the plural count and the arguments are equal.
bool operator==(const MsgBase &a, const MsgBase &b);
inline bool operator!=(const MsgBase &a, const MsgBase &b) { return !(a == b); }
QDebug operator<<(QDebug debug, const MsgBase &msg);

namespace kiv {
// The text with every occurrence of its lowest-numbered marker ("%1".."%99", also "%L1")
// replaced by the argument; the text unchanged when no marker is left. Unlike
// QString::arg it stays silent about a missing marker: surplus arguments are normal here.
[[nodiscard]] QString FillLowestMarker(const QString &text, const QString &argument);
} // namespace kiv
