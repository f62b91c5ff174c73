/*
 * Turns a catalogue row into the text shown to the user. A constructor of a catalogue fills the
 * entry through FillFromCatalogue, which looks the code up by bisection; the caller then appends
 * arguments. Nothing is translated until GetText runs, which fetches the translation and puts the
 * arguments in one after the other. IsEmpty and GetMsgId go through GetText as well, so their
 * answers depend on the current translation.
 */
#include "msgbase.h"

#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

struct Marker
{
    int number = -1;   // -1: no marker at this position
    int length = 0;
};

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// A marker is "%", an optional "L" and one or two decimal digits.
Marker MarkerAt(const QString &text, int pos)
{
    // Returned as it is, with number -1, for anything that is no marker, "%n" and a lone "%" at
    // the end included.
    Marker marker;
    if (text.at(pos) != QLatin1Char('%'))
        return marker;
    int i = pos + 1;
    if (i < text.size() && text.at(i) == QLatin1Char('L'))
        ++i;
    if (i >= text.size() || !IsAsciiDigit(text.at(i)))
        return marker;
    int number = text.at(i).unicode() - '0';
    ++i;
    // At most two digits count: "%123" is marker 12 followed by the text "3", and "%L1" is marker
    // 1 with length 3.
    if (i < text.size() && IsAsciiDigit(text.at(i))) {
        number = number * 10 + (text.at(i).unicode() - '0');
        ++i;
    }
    marker.number = number;
    marker.length = i - pos;
    return marker;
}

bool SameText(const char *a, const char *b)
{
    // strcmp must not see a null; two nulls are equal, a null and an empty text are not.
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

} // namespace

namespace kiv {

QString FillLowestMarker(const QString &text, const QString &argument)
{
    // The lowest number is searched first because markers may stand in any order: "%2 of %1" with
    // "a" becomes "%2 of a", and the next argument fills %2.
    int lowest = -1;
    for (int pos = 0; pos < text.size(); ++pos) {
        const Marker marker = MarkerAt(text, pos);
        if (marker.number >= 0 && (lowest < 0 || marker.number < lowest))
            lowest = marker.number;
    }
    if (lowest < 0)
        return text;

    // One pass from the left: the argument is inserted as it stands, so markers it brings in
    // are left for the next argument.
    QString result;
    result.reserve(text.size() + argument.size());
    int pos = 0;
    while (pos < text.size()) {
        const Marker marker = MarkerAt(text, pos);
        if (marker.number == lowest) {
            result += argument;
            pos += marker.length;
        } else {
            result += text.at(pos);
            ++pos;
        }
    }
    return result;
}

} // namespace kiv

MsgBase &MsgBase::AddArg(const QString &text)
{
    args.append(text);
    return *this;
}

MsgBase &MsgBase::AddArgInt(int value)
{
    args.append(QString::number(value));
    return *this;
}

MsgBase &MsgBase::AddArgLong(long value)
{
    args.append(QString::number(value));
    return *this;
}

QString MsgBase::GetText(LangModuleInfo *module) const
{
    if (!sourceText)
        return QString();
    // Without a module the application's installed translators decide; where none has the
    // text, QCoreApplication gives back the source text. It fills "%n" itself.
    QString text = module ? module->Translate(context, sourceText, comment, n)
                          : QCoreApplication::translate(context, sourceText, comment, n);
    for (const QString &arg : args)
        text = kiv::FillLowestMarker(text, arg);
    return text;
}

QString MsgBase::GetSourceText() const
{
    return sourceText ? QString::fromLatin1(sourceText) : QString();
}

// Tests the finished text, arguments included, so an entry "%1" with an empty argument counts as
// empty.
bool MsgBase::IsEmpty() const
{
    return !context || !sourceText || !msgId || GetText().isEmpty();
}

QString MsgBase::GetMsgId() const
{
    if (!context || !sourceText || !msgId || GetText().isEmpty())
        return QString();
    return QLatin1String(context) + QLatin1String("::") + QLatin1String(msgId);
}

void MsgBase::FillFromCatalogue(const char *catalogue, const MsgCatalogueEntry *begin,
                                const MsgCatalogueEntry *end, int code, int plural)
{
    *this = MsgBase();
    n = plural;
    // Set before the search: an unknown code keeps the catalogue's name, while its source text and
    // key stay null and GetText gives an empty string.
    context = catalogue;
    const MsgCatalogueEntry *entry = std::lower_bound(
        begin, end, code,
        [](const MsgCatalogueEntry &item, int value) { return item.code < value; });
    // The search stops at the first code not below the wanted one: with codes 10 and 20, a search
    // for 15 stops at 20, which this test rejects.
    if (entry == end || entry->code != code)
        return;
    sourceText = entry->sourceText;
    comment = entry->comment;
    msgId = entry->msgId;
}

bool operator==(const MsgBase &a, const MsgBase &b)
{
    return SameText(a.context, b.context) && SameText(a.sourceText, b.sourceText)
           && SameText(a.comment, b.comment) && a.n == b.n && SameText(a.msgId, b.msgId)
           && a.args == b.args;
}

QDebug operator<<(QDebug debug, const MsgBase &msg)
{
    // Gives the caller's stream its own spacing back on return, since nospace() changes it.
    QDebugStateSaver saver(debug);
    debug.nospace() << "MsgBase(" << (msg.context ? msg.context : "<none>") << "::"
                    << (msg.msgId ? msg.msgId : "<none>") << ", "
                    << (msg.sourceText ? msg.sourceText : "<none>");
    if (msg.n >= 0)
        debug << ", n=" << msg.n;
    if (!msg.args.isEmpty())
        debug << ", " << msg.args;
    debug << ')';
    return debug;
}
