/*
 * Reads and edits the parts and the remark of a text value that stays with the caller. Part reads
 * and edits first turn an index or a character position into a start and an end through LocateById
 * or LocateAtPos, then cut out or replace that stretch. Edits of parts finish in Normalize, which
 * trims separators left at the tail. Indexes count from 0, and emptying a part in the middle keeps
 * its separator, so the parts behind it keep their index.
 */
#include "tipocampoconparti.h"

#include <QDebug>

int TipoCampoConParti::RemarkIndex(const QString &value) const
{
    // A null remarkChar must not be searched for: it means the value has no remark at all.
    if (remarkChar.isNull())
        return -1;
    return value.indexOf(remarkChar);
}

// Separators inside a remark still count in this walk, as they do in GetPartCount, so the
// two agree on how many parts a value has.
TipoCampoConParti::PartPosInfo TipoCampoConParti::LocateById(const QString &value, int index) const
{
    PartPosInfo info;
    if (index < 0)
        return info;
    const int remark = RemarkIndex(value);
    const int r = remark >= 0 ? remark : value.length();
    int start = 0;
    int i = 0;
    int f = 0;
    // For "1000:01:A" and index 1 the first separator at 4 moves start to 5, the next at 7 ends
    // the search, and the result is 1, 5, 7. The last part has no separator behind it and ends at
    // the remark or at the end of the value.
    for (;;) {
        f = value.indexOf(separator, start);
        if (f < 0) {
            f = r;
            break;
        }
        if (i == index)
            break;
        ++i;
        start = f + 1;
    }
    // A part found behind the remark has no place among the parts: editing it would
    // overwrite the remark.
    if (i != index || start > f)
        return info;
    info.id = index;
    info.start = start;
    info.end = f;
    return info;
}

TipoCampoConParti::PartPosInfo TipoCampoConParti::LocateAtPos(const QString &value, int pos) const
{
    PartPosInfo info;
    // A position equal to the length is accepted, since a cursor may stand behind the last
    // character.
    if (pos < 0 || value.length() < pos)
        return info;
    const int remark = RemarkIndex(value);
    // The remark character itself still belongs to the part in front of it; only positions behind
    // it report -2.
    if (remark >= 0 && remark < pos) {
        info.id = -2;
        info.start = remark + 1;
        info.end = value.length();
        return info;
    }
    int count = 0;
    int start = 0;
    // The part index is the number of separators in front of pos. In "1000:01" position 4, on the
    // separator, gives part 0, and position 5 gives part 1.
    for (int k = 0; k < pos; ++k) {
        if (value.at(k) == separator) {
            ++count;
            start = k + 1;
        }
    }
    int end = value.indexOf(separator, pos);
    // A separator inside the remark does not end a part: the part ends at the remark, so an
    // edit never swallows it.
    if (end < 0 || (remark >= 0 && end > remark))
        end = remark >= 0 ? remark : value.length();
    info.id = count;
    info.start = start;
    info.end = end;
    return info;
}

void TipoCampoConParti::Normalize(QString &value) const
{
    if (!remarkChar.isNull() && value.endsWith(remarkChar))
        value.chop(1);
    // Empty parts at the end are dropped, so "1000::" becomes "1000"; an empty part in the middle,
    // as in "1000::A", stays.
    while (value.endsWith(separator))
        value.chop(1);
}

uint TipoCampoConParti::GetPartCount(const QString &value) const
{
    // Without this test an empty value would count as one part, and SetPartById would put a
    // separator too many in front of a new part 1.
    if (value.isEmpty())
        return 0;
    return uint(value.count(separator)) + 1;
}

QString TipoCampoConParti::GetPartByIndex(const QString &value, int index, PartPosInfo *info) const
{
    // An empty value returns before info is written, so info keeps what the caller put there.
    if (value.isEmpty())
        return QString();
    const PartPosInfo loc = LocateById(value, index);
    if (info)
        *info = loc;
    if (loc.id >= 0 && loc.start < loc.end)
        return value.mid(loc.start, loc.end - loc.start);
    return QString();
}

QString TipoCampoConParti::GetPartAtPos(const QString &value, int pos, PartPosInfo *info) const
{
    if (value.isEmpty())
        return QString();
    const PartPosInfo loc = LocateAtPos(value, pos);
    if (info)
        *info = loc;
    // For a position in the remark the text returned is empty, while info still tells where the
    // remark lies.
    if (loc.id >= 0 && loc.start < loc.end)
        return value.mid(loc.start, loc.end - loc.start);
    return QString();
}

QString TipoCampoConParti::GetPartId(const QString &value, int index) const
{
    // Part 2 of "1000:01:A" gives "::A". A part that does not exist gives the colons alone.
    return ConstructId(GetPartByIndex(value, index), index);
}

QString TipoCampoConParti::GetRemark(const QString &value) const
{
    const int remark = RemarkIndex(value);
    if (remark < 0)
        return QString();
    return value.mid(remark + 1);
}

void TipoCampoConParti::SetPartAtPos(QString &value, int pos, const QString &part,
                                     PartPosInfo *info) const
{
    PartPosInfo loc = LocateAtPos(value, pos);
    // With -2 the new text replaces the remark and its leading character stays.
    if (loc.id >= 0 || loc.id == -2) {
        value.replace(loc.start, loc.end - loc.start, part);
        loc.end = loc.start + part.length();
    }
    if (info)
        *info = loc;
    Normalize(value);
}

void TipoCampoConParti::SetPartById(QString &value, int index, const QString &part,
                                    PartPosInfo *info) const
{
    PartPosInfo loc = LocateById(value, index);
    if (loc.id >= 0) {
        value.replace(loc.start, loc.end - loc.start, part);
        loc.end = loc.start + part.length();
    } else if (index >= 0) {
        // The part does not exist yet, so separators are added up to its index: "1000" with index
        // 2 and part "A" grows to "1000:", then "1000::", then "1000::A". The insertion point lies
        // in front of the remark, which moves to the right.
        const int remark = RemarkIndex(value);
        int i = remark >= 0 ? remark : value.length();
        // Only the parts in front of the remark count here: separators inside the remark
        // would otherwise leave the new part glued to the last one.
        for (int j = int(GetPartCount(value.left(i))); j <= index; ++j) {
            if (j > 0) {
                value.insert(i, separator);
                ++i;
            }
        }
        value.insert(i, part);
        loc.id = index;
        loc.start = i;
        loc.end = i + part.length();
    }
    // The position is that of the value before Normalize, which may still shorten the tail.
    if (info)
        *info = loc;
    Normalize(value);
}

void TipoCampoConParti::DeletePartAtPos(QString &value, int pos) const
{
    if (value.isEmpty())
        return;
    const PartPosInfo loc = LocateAtPos(value, pos);
    // Only the text goes: deleting at position 5 of "1000:01:A" leaves "1000::A". A position in
    // the remark deletes nothing.
    if (loc.id >= 0)
        value.remove(loc.start, loc.end - loc.start);
    Normalize(value);
}

void TipoCampoConParti::DeletePartById(QString &value, int index) const
{
    if (value.isEmpty())
        return;
    const PartPosInfo loc = LocateById(value, index);
    if (loc.id >= 0)
        value.remove(loc.start, loc.end - loc.start);
    Normalize(value);
}

void TipoCampoConParti::SetRemark(QString &value, const QString &remark) const
{
    if (remarkChar.isNull())
        return;
    const int at = value.indexOf(remarkChar);
    if (at >= 0)
        value.truncate(at);
    // An empty remark just removes the old one; unlike RemoveRemark, this does not trim separators
    // left at the end.
    if (!remark.isEmpty()) {
        value.append(remarkChar);
        value.append(remark);
    }
}

void TipoCampoConParti::RemoveRemark(QString &value) const
{
    if (remarkChar.isNull() || value.isEmpty())
        return;
    const int at = value.indexOf(remarkChar);
    if (at >= 0)
        value.truncate(at);
    Normalize(value);
}

QString TipoCampoConParti::ConstructId(const QString &text, int level)
{
    // A negative level counts as 0 and adds no colon.
    return QString(qMax(level, 0), QLatin1Char(':')) + text;
}

QString TipoCampoConParti::ConstructIdNotAssigned(int level)
{
    return ConstructId(GetSegmentNotAssigned(), level);
}

QString TipoCampoConParti::GetSegmentNotAssigned()
{
    return QStringLiteral("*");
}

QDebug operator<<(QDebug debug, const TipoCampoConParti &parts)
{
    // Puts the stream's settings back on return, so nospace does not reach what the caller prints
    // next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoCampoConParti(" << parts.separator << ", " << parts.remarkChar << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const TipoCampoConParti::PartPosInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "PartPosInfo(" << info.id << ", " << info.start << ", " << info.end << ')';
    return debug;
}
