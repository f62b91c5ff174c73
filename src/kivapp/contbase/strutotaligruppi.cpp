#include "strutotaligruppi.h"

#include "appextention.h"
#include "appmsg.h"
#include "cdecimal.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "stileriga.h"
#include "strucampichiavisort.h"
#include "strutturagruppi.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Nesting deeper than this, or a loop, cannot be settled: before pass 101 the levels give up,
// and only a pass 99 without change settles them, so at most 98 levels below a top group.
constexpr int kMaxPasses = 100;
constexpr int kLastSettlingPass = 99;
constexpr int kMaxAncestorDepth = 100;
// An int has at most ten digits: order values padded to that width sort as numbers under
// any text comparison.
constexpr int kOrderWidth = 10;
const QString kGroupKeyEnd = QStringLiteral(".ZZZZ");

void ProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

void ProgressRestart()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->SetActualCount(0);
}

// A member amount that is no number adds nothing.
CDecimal ReadAmount(const QString &text)
{
    CDecimal value(text);
    return value.IsSpecial() ? CDecimal() : value;
}

bool IsAllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString PadOrder(const QString &order)
{
    return IsAllDigits(order) && order.size() < kOrderWidth
               ? order.rightJustified(kOrderWidth, QLatin1Char('0'))
               : order;
}

// The style of a row at a nesting level, when the chart has passes levels.
int LevelStyle(int level, int passes, bool isGroup)
{
    if (passes <= 1)
        return StileRiga::MakeCode(100, false, false);
    if (isGroup && level == 0) // a group without members
        return StileRiga::MakeCode(100, true, false);
    switch (level) {
    case 0:
        return StileRiga::MakeCode(100, false, false);
    case 1:
        return StileRiga::MakeCode(100, true, false);
    case 2:
        return StileRiga::MakeCode(100, true, true);
    case 3:
        return StileRiga::MakeCode(120, true, false);
    case 4:
        return StileRiga::MakeCode(120, true, true);
    case 5:
        return StileRiga::MakeCode(140, true, false);
    default:
        return StileRiga::MakeCode(140, true, true);
    }
}

void PostMessage(KDTabDati *table, const MsgBase &entry, const QString &argument, int row)
{
    if (!table)
        return;
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->AddMsgTextRow(entry, argument, table, row, 0);
}

// The order keys of the rows by groups (see StruTotaliGruppi::SortByGroups).
class GroupOrderKeys
{
public:
    GroupOrderKeys(const ListaRighe &rows, int groupColumn, int parentColumn)
        : m_rows(rows), m_parentColumn(parentColumn)
    {
        const int count = rows.GetCount();
        m_groupIndex.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QString id = rows.At(i).GetCampo(groupColumn);
            if (!id.isEmpty() && !m_groupIndex.contains(id))
                m_groupIndex.insert(id, i);
        }
    }

    QString OrderOf(int row)
    {
        const QString order = m_rows.At(row).GetCampo(StruTotaliGruppi::OrderColumn);
        if (order.isEmpty())
            return PadOrder(QString::number(row));
        if (!IsAllDigits(order))
            m_textOrders = true;
        return PadOrder(order);
    }

    // Some order value of the caller is not a number.
    bool HasTextOrders() const { return m_textOrders; }

    // Empty for an id that names no row.
    QString AncestorKey(const QString &id, int depth)
    {
        if (depth > kMaxAncestorDepth)
            return QString();
        const int row = m_groupIndex.value(id, -1);
        if (row < 0)
            return QString();
        const auto known = m_keyOfGroupRow.constFind(row);
        if (known != m_keyOfGroupRow.constEnd())
            return known.value();
        const QString parent = m_rows.At(row).GetCampo(m_parentColumn);
        const QString key = parent.isEmpty()
                                ? OrderOf(row)
                                : AncestorKey(parent, depth + 1) + QLatin1Char('.') + OrderOf(row);
        m_keyOfGroupRow.insert(row, key);
        return key;
    }

private:
    const ListaRighe &m_rows;
    int m_parentColumn;
    QHash<QString, int> m_groupIndex;
    QHash<int, QString> m_keyOfGroupRow;
    bool m_textOrders = false;
};

} // namespace

StruTotaliGruppi::StruTotaliGruppi(int decimals, const CArrotonda &rounding)
    : defaultDecimals(decimals), defaultRounding(rounding)
{
}

void StruTotaliGruppi::SetDefaultFormat(int decimals, const CArrotonda &rounding)
{
    defaultDecimals = decimals;
    defaultRounding = rounding;
}

void StruTotaliGruppi::AggiungiColonna(int column)
{
    columns.insert(column, Format(defaultDecimals, defaultRounding.method));
}

void StruTotaliGruppi::AggiungiColonnaParam(int column, int decimals, const CArrotonda &rounding)
{
    columns.insert(column, Format(decimals, rounding.method));
}

void StruTotaliGruppi::AggiungiColonne(const QMap<int, Format> &formats)
{
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        AggiungiColonnaParam(it.key(), it.value().decimals, it.value());
}

void StruTotaliGruppi::AggiungiVincoloColonna(int column, int linkedColumn)
{
    linkedColumns.insert(column, linkedColumn);
}

QVector<int> StruTotaliGruppi::GetColumnIds() const
{
    return columns.keys().toVector();
}

QString StruTotaliGruppi::ReadParentId(const TipoRiga &row, bool *negative) const
{
    QString id = row.GetCampo(parentColumn);
    *negative = signedParents && StripMinusSign(id);
    return id;
}

void StruTotaliGruppi::Totalizza(ListaRighe &rows, KDTabDati *table)
{
    if (groupColumn == 0 || parentColumn == 0)
        return;
    const int count = rows.GetCount();

    // Group totals are computed afresh: a group whose members no longer add up to
    // anything must not keep an old total.
    for (int i = 0; i < count; ++i) {
        if (!rows.At(i).CampiValori().Valore(groupColumn).isEmpty()) {
            for (auto c = columns.cbegin(); c != columns.cend(); ++c)
                rows.RemoveCampoAt(i, c.key());
        }
    }
    IndexGroupRows(rows, groupColumn, groupRows);

    WaitToolOperation progress(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(), count);

    // Each row's group is looked up once; the level passes then work on numbers only.
    std::vector<int> parentRow(size_t(count), -1);
    std::vector<bool> negative(size_t(count), false);
    std::vector<bool> hasParentId(size_t(count), false);
    for (int i = 0; i < count; ++i) {
        bool minus = false;
        const QString parent = ReadParentId(rows.At(i), &minus);
        negative[size_t(i)] = minus;
        hasParentId[size_t(i)] = !parent.isEmpty();
        if (!parent.isEmpty())
            parentRow[size_t(i)] = groupRows.value(parent, -1);
    }

    // Levels: a group ends one above its deepest member.
    std::vector<int> level(size_t(count), 0);
    std::vector<bool> reported(size_t(count), false);
    int passes = 0;
    int lastRead = -1;
    bool settled = false;
    for (int pass = 1; pass - 1 < kMaxPasses; ++pass) {
        passes = pass;
        bool changed = false;
        for (int j = 0; j < count; ++j) {
            if (level[size_t(j)] != pass - 1)
                continue;
            ProgressStep();
            lastRead = j;
            const int group = parentRow[size_t(j)];
            if (group >= 0) {
                level[size_t(group)] = pass;
                changed = true;
            } else if (table && hasParentId[size_t(j)] && reportMissingGroups &&
                       !reported[size_t(j)]) {
                // A group that comes before its members is met at several levels; its
                // missing group is still one fault, reported once.
                reported[size_t(j)] = true;
                bool minus = false;
                PostMessage(table, AppMsg(AppMsg::GRUPPOTOTNONTR), ReadParentId(rows.At(j), &minus),
                            j);
            }
        }
        if (!changed) {
            settled = pass <= kLastSettlingPass;
            break;
        }
    }
    if (!settled) {
        QString lastParent;
        if (lastRead >= 0) {
            bool minus = false;
            lastParent = ReadParentId(rows.At(lastRead), &minus);
        }
        PostMessage(table, AppMsg(AppMsg::ERR_RICORSIONEINF), lastParent, -1);
        if (rows.AnyRowHasCampo(LevelColumn))
            rows.RemoveCampoAll(LevelColumn);
        progress.End();
        return;
    }

    ProgressRestart();

    // Rows by level, each level in row order.
    int maxLevel = 0;
    for (int j = 0; j < count; ++j)
        maxLevel = std::max(maxLevel, level[size_t(j)]);
    std::vector<std::vector<int>> byLevel(size_t(maxLevel) + 1);
    for (int j = 0; j < count; ++j)
        byLevel[size_t(level[size_t(j)])].push_back(j);

    // Totals are kept as numbers while members come in and written once at the end: each
    // addition rounds the total as storing it as text would, without parsing it back.
    const QVector<int> columnIds = GetColumnIds();
    QVector<Format> formats;
    formats.reserve(columnIds.size());
    for (const int c : columnIds)
        formats.append(columns.value(c));
    const int width = columnIds.size();
    std::vector<int> slotOf(size_t(count), -1);
    int slotCount = 0;
    for (int j = 0; j < count; ++j) {
        const int group = parentRow[size_t(j)];
        if (group >= 0 && slotOf[size_t(group)] < 0)
            slotOf[size_t(group)] = slotCount++;
    }
    std::vector<CDecimal> totals(size_t(slotCount) * size_t(width));

    // Flags are carried up as numbers and each group's written once, as its last member would
    // leave it; a flags column that is also read as a group, parent or total column is written
    // member by member, as those reads expect.
    const bool keepFlags = flagsColumn != 0 && flagsColumn != groupColumn &&
                           flagsColumn != parentColumn && !columns.contains(flagsColumn);
    std::vector<int> flagValue(keepFlags ? size_t(count) : 0, 0);
    std::vector<bool> flagKnown(keepFlags ? size_t(count) : 0, false);
    std::vector<bool> flagWritten(keepFlags ? size_t(count) : 0, false);
    const auto FlagsOf = [&](int r) {
        if (!flagKnown[size_t(r)]) {
            flagValue[size_t(r)] = rows.At(r).GetCampoInt(flagsColumn);
            flagKnown[size_t(r)] = true;
        }
        return flagValue[size_t(r)];
    };

    for (int l = 0; l <= maxLevel; ++l) {
        for (const int j : byLevel[size_t(l)]) {
            ProgressStep();
            const TipoRiga &member = rows.At(j);
            if (styleRows) {
                const int style = LevelStyle(l, passes, !member.GetCampo(groupColumn).isEmpty());
                if (member.GetStile() != style) {
                    TipoRiga styled = member;
                    styled.SetStile(style);
                    rows.SetRiga(j, styled);
                }
            }
            const int group = parentRow[size_t(j)];
            if (group < 0)
                continue;
            const TipoRiga &row = rows.At(j);
            const bool minus = negative[size_t(j)];
            const int memberSlot = slotOf[size_t(j)];
            // Through data(): a report without total columns has no totals at all, and
            // indexing the empty vector would bind a reference to nothing.
            CDecimal *target = totals.data() + size_t(slotOf[size_t(group)]) * size_t(width);
            for (int k = 0; k < width; ++k) {
                CDecimal amount;
                if (memberSlot >= 0) {
                    amount = totals[size_t(memberSlot) * size_t(width) + size_t(k)];
                    if (amount.IsZero())
                        continue; // its cell is empty
                } else {
                    const QString &text = row.CampiValori().Valore(columnIds.at(k));
                    if (text.isEmpty())
                        continue;
                    amount = ReadAmount(text);
                }
                CDecimal &total = target[k];
                if (minus)
                    total -= amount;
                else
                    total += amount;
                // Rounding a total of amounts with no more decimals than the column's changes
                // nothing but how the number is held; the text written at the end is rounded.
                if (!total.IsZero() && !total.IsRoundedTo(formats.at(k).decimals))
                    total.ArrotondaInPlace(formats.at(k));
            }
            if (keepFlags) {
                // A member's flags as its cell holds them now: groups below have been
                // totalled before their group is a member.
                int flags = FlagsOf(j) | FlagsOf(group);
                if (markAccountRows && row.GetCampo(groupColumn).isEmpty())
                    flags |= 1;
                flagValue[size_t(group)] = flags;
                flagWritten[size_t(group)] = true;
            } else if (flagsColumn != 0) {
                int flags = row.GetCampoInt(flagsColumn) | rows.At(group).GetCampoInt(flagsColumn);
                if (markAccountRows && row.GetCampo(groupColumn).isEmpty())
                    flags |= 1;
                rows.SetCampo(group, flagsColumn, flags != 0 ? QString::number(flags) : QString());
            }
        }
    }
    if (keepFlags) {
        for (int j = 0; j < count; ++j) {
            if (flagWritten[size_t(j)]) {
                const int flags = flagValue[size_t(j)];
                rows.SetCampo(j, flagsColumn, flags != 0 ? QString::number(flags) : QString());
            }
        }
    }
    for (int j = 0; j < count; ++j) {
        const int slot = slotOf[size_t(j)];
        if (slot < 0)
            continue;
        for (int k = 0; k < width; ++k) {
            const CDecimal &total = totals[size_t(slot) * size_t(width) + size_t(k)];
            if (!total.IsZero())
                rows.SetCampo(j, columnIds.at(k), total.GetAsQString(formats.at(k)));
        }
    }

    if (!linkedColumns.isEmpty()) {
        // A total in an account-currency column means something only when every member is
        // in the group's currency.
        for (int j = 0; j < count; ++j) {
            const int group = parentRow[size_t(j)];
            if (group < 0)
                continue;
            for (auto link = linkedColumns.cbegin(); link != linkedColumns.cend(); ++link) {
                const QString groupValue = rows.At(group).GetCampo(link.value());
                if (groupValue.isEmpty() || groupValue != rows.At(j).GetCampo(link.value()))
                    rows.RemoveCampoAt(group, link.key());
            }
        }
    }

    if (sortByGroups)
        SortByGroups(rows);

    if (rows.AnyRowHasCampo(LevelColumn))
        rows.RemoveCampoAll(LevelColumn);
    progress.End();
}

void StruTotaliGruppi::TotalizzaTabella(KDTabDati *table)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    Totalizza(rows, table);
    // Totals that were right already leave the table as it is: a recalculation that changes
    // nothing must not mark the book modified.
    if (!(rows == table->GetRighe()))
        table->SetRighe(rows);
}

void StruTotaliGruppi::SortByGroups(ListaRighe &rows) const
{
    // A group's key ends in ".ZZZZ" right after its own order value, while its members'
    // keys go on with "." and a digit there, so each group sorts after the last of its
    // members, nested groups inside with theirs.
    GroupOrderKeys keys(rows, groupColumn, parentColumn);
    const int count = rows.GetCount();
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = rows.At(i);
        const QString parent = row.GetCampo(parentColumn);
        QString key;
        if (!parent.isEmpty())
            key = keys.AncestorKey(parent, 1) + QLatin1Char('.') + keys.OrderOf(i) + kGroupKeyEnd;
        else if (!row.GetCampo(groupColumn).isEmpty())
            key = keys.OrderOf(i) + kGroupKeyEnd;
        if (!key.isEmpty())
            rows.SetCampo(i, SortKeyColumn, key);
    }
    // Keys of padded numbers, "." and "ZZZZ" sort right by their code units, which is much
    // faster than comparing digit runs by value and words by the locale; order values of
    // the caller that are words need the latter ("a" before "ZZZZ").
    StruCampiChiaviSort sortKeys;
    sortKeys.SetChiave(0, SortKeyColumn, true, keys.HasTextOrders());
    rows.Sort(sortKeys);
    rows.RemoveCampoAll(SortKeyColumn);
}

void SetDifferenceColumn(KDTabDati *table, int a, int b, int c, int decimals,
                         const CArrotonda &rounding)
{
    if (!table || a == 0 || b == 0 || c == 0)
        return;
    ListaRighe rows = table->GetRighe();
    rows.RemoveCampoAll(c);
    if (rows.AnyRowHasCampo(b)) {
        const int count = rows.GetCount();
        for (int i = 0; i < count; ++i) {
            rows.SetCampo(i, c, rows.At(i).GetCampo(a));
            QString subtracted = rows.At(i).GetCampo(b);
            rows.SetCampoNumero(i, c, subtracted, decimals, rounding.method, 2);
        }
    }
    if (!(rows == table->GetRighe()))
        table->SetRighe(rows);
}

int FindRowInGroupChain(KDTabDati *table, int row, const QString &id, int keyColumn,
                        int parentColumn)
{
    if (!table)
        return -1;
    QStringList followed;
    int current = row;
    while (current >= 0 && current < table->GetRowCount()) {
        QString key;
        table->GetCampo(current, keyColumn, key);
        if (key == id)
            return current;
        QString parent;
        table->GetCampo(current, parentColumn, parent);
        if (parent.isEmpty() || followed.contains(parent))
            return -1;
        int next = -1;
        if (!table->FindRiga(keyColumn, parent, next))
            return -1;
        followed.append(parent);
        current = next;
    }
    return -1;
}

int FindRowInGroupChainInRows(const ListaRighe &rows, int row, const QString &id, int keyColumn,
                              int parentColumn)
{
    QStringList followed;
    int current = row;
    while (rows.IsValidIndex(current)) {
        QString key;
        rows.GetCampo(current, keyColumn, key);
        if (key == id)
            return current;
        QString parent;
        rows.GetCampo(current, parentColumn, parent);
        if (parent.isEmpty() || followed.contains(parent))
            return -1;
        int next = -1;
        if (!rows.FindValue(keyColumn, parent, next))
            return -1;
        followed.append(parent);
        current = next;
    }
    return -1;
}
