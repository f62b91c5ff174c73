#include "strutturapianoconti.h"

#include "appextention.h"
#include "contamsg.h"
#include "listarighe.h"
#include "msgbase.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace {

// The chart's warnings belong to the double-entry catalogue, whose library sits above this
// one. These are its entries, under its context, so the messages translate and identify
// exactly as the catalogue's own; a test of the double-entry library compares them.
constexpr MsgCatalogueEntry kChartEntries[] = {
    {41, "wrnContoNormaleSenzaClasse", "Warning: account without BClass", nullptr},
    {53, "wrnReportBClasse1234SenzaGr", "Warning: BClass 1,2,3 or 4 without a Gr", nullptr},
    {54, "wrnReportBClasse1234SenzaConto", "Warning: BClass 1,2,3 or 4 without an account",
     nullptr},
    {59, "wrnReportGruppo1234SenzaGr", "Warning: Group without GR", nullptr},
};
static_assert(MsgCatalogueIsAscending(kChartEntries), "catalogue codes must ascend");

class ChartMsg final : public MsgBase
{
public:
    enum Code : int
    {
        wrnContoNormaleSenzaClasse = 41,
        wrnReportBClasse1234SenzaGr = 53,
        wrnReportBClasse1234SenzaConto = 54,
        wrnReportGruppo1234SenzaGr = 59,
    };

    explicit ChartMsg(int code) { FillFromCatalogue("DoppiaMsg", kChartEntries, code, -1); }
};

constexpr int kClasses = 4;

void ProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// The value of the leading decimal digits; 0 without any.
int LeadingNumber(const QString &text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > kClasses * 10)
            break; // already no base class; avoids an overflow on a long number
    }
    return value;
}

} // namespace

StrutturaPianoConti::StrutturaPianoConti(int groupColumn, int parentColumn, int baseClassColumn,
                                         int accountColumn)
    : m_groupColumn(groupColumn), m_parentColumn(parentColumn), m_baseClassColumn(baseClassColumn),
      m_accountColumn(accountColumn)
{
}

bool StrutturaPianoConti::BuildChartStructure(const ListaRighe &rows)
{
    // A second build starts from nothing, so its lists are not appended to the first's.
    balanceGroupRows.clear();
    profitLossGroupRows.clear();
    topGroupRow = -1;
    topGroupId.clear();

    if (!BuildBase(rows, m_groupColumn, m_parentColumn))
        return false;
    IndexGroupRows(rows, m_groupColumn, groupRowById);

    Chain common[kClasses + 1];
    Chain merged[kClasses + 1];
    QSet<QString> mergedIds[kClasses + 1];
    // Ordered as the ids of the base structure: plain text, code unit by code unit.
    std::map<QString, bool> tops[kClasses + 1];
    bool seen[kClasses + 1] = {};

    const int count = rows.GetCount();
    WaitToolOperation progress(count);
    for (int i = 0; i < count; ++i) {
        ProgressStep();
        const TipoRiga &row = rows.At(i);
        const QString group = row.GetCampo(m_groupColumn);
        const QString baseClass = row.GetCampo(m_baseClassColumn);
        const QString parent = row.GetCampo(m_parentColumn);
        const QString account = row.GetCampo(m_accountColumn);
        const int k = LeadingNumber(baseClass);

        if (k >= 1 && k <= kClasses) {
            if (topGroupId.isEmpty())
                FindTopGroup(rows, i);
            const Chain chain = ChainOfRow(rows, i);
            if (!seen[k]) {
                seen[k] = true;
                common[k] = chain;
                merged[k] = chain;
                mergedIds[k] = QSet<QString>(chain.cbegin(), chain.cend());
            } else {
                common[k] = CommonChain(common[k], chain);
                // The merged chain is only asked which ids it holds; a chain that brings no
                // new id would only repeat ids in it, and let it grow with every row.
                if (std::any_of(chain.cbegin(), chain.cend(),
                                [&](const QString &id) { return !mergedIds[k].contains(id); })) {
                    merged[k] = MergeChains(merged[k], chain);
                    mergedIds[k] = QSet<QString>(merged[k].cbegin(), merged[k].cend());
                }
            }
            if (!chain.isEmpty())
                tops[k][chain.last()] = true;
            if (parent.isEmpty())
                AddMessage(ChartMsg(ChartMsg::wrnReportBClasse1234SenzaGr), QString(), i,
                           m_parentColumn);
        }
        if (!group.isEmpty() && !baseClass.isEmpty())
            AddMessage(ChartMsg(ChartMsg::wrnReportBClasse1234SenzaConto), QString(), i,
                       m_baseClassColumn);
        if (GetAccountIdKind(account) == 1 && baseClass.isEmpty())
            AddMessage(ChartMsg(ChartMsg::wrnContoNormaleSenzaClasse), QString(), i,
                       m_baseClassColumn);
    }

    // The balance sheet ends where assets and liabilities meet, below anything expenses or
    // income reach; the profit and loss statement where expenses and income meet, outside
    // every group the liabilities or the assets pass through.
    Chain balance = CommonChain(common[1], common[2]);
    balance = ChainWithout(balance, common[3]);
    balance = ChainWithout(balance, common[4]);
    for (const QString &id : std::as_const(balance))
        balanceGroupRows.append(GroupRowById(id));

    Chain profitLoss = CommonChain(common[3], common[4]);
    profitLoss = ChainWithout(profitLoss, merged[2]);
    profitLoss = ChainWithout(profitLoss, merged[1]);
    for (const QString &id : std::as_const(profitLoss))
        profitLossGroupRows.append(GroupRowById(id));

    Chain top = CommonChain(common[1], common[2]);
    top = CommonChain(top, common[3]);
    top = CommonChain(top, common[4]);
    if (!top.isEmpty()) {
        topGroupRow = FindGroup(top.last());
        topGroupId = top.first();
    } else {
        topGroupRow = -1;
        topGroupId.clear();
    }

    // A class whose chains end in more than one top has stray accounts, except where the
    // other top is the end of the neighbouring chain.
    const Chain *excluded[kClasses + 1][2] = {
        {nullptr, nullptr},     {&common[2], &profitLoss}, {&common[1], &profitLoss},
        {&common[4], &balance}, {&common[3], &balance},
    };
    for (int k = 1; k <= kClasses; ++k) {
        if (tops[k].size() <= 1)
            continue;
        for (const Chain *other : excluded[k]) {
            if (!other->isEmpty())
                tops[k].erase(other->last());
        }
        for (const auto &entry : tops[k]) {
            const QString &id = entry.first;
            const int groupRow = GroupRowById(id);
            if (groupRow == -1)
                AddMessage(ContaMsg(ContaMsg::errGruppoNonTrovato), id, -1, m_parentColumn);
            else
                AddMessage(ChartMsg(ChartMsg::wrnReportGruppo1234SenzaGr), QString(), groupRow,
                           m_parentColumn);
        }
    }

    progress.End();
    return !topGroupId.isEmpty() && messages.isEmpty();
}

QVector<int> StrutturaPianoConti::GetListaGruppi() const
{
    if (topGroupId.isEmpty())
        return QVector<int>();
    return QVector<int>{topGroupRow};
}

void StrutturaPianoConti::FindTopGroup(const ListaRighe &rows, int row)
{
    // The base build has refused loops and duplicate ids, so the walk ends; the bound only
    // keeps a fault elsewhere from hanging the program.
    int index = row;
    for (int steps = 0; rows.IsValidIndex(index) && steps <= rows.GetCount(); ++steps) {
        const QString parent = rows.At(index).GetCampo(m_parentColumn);
        topGroupRow = index;
        if (parent.isEmpty())
            return;
        topGroupId = parent;
        index = GroupRowById(parent);
    }
    topGroupId.clear();
    topGroupRow = -1;
}

StrutturaPianoConti::Chain StrutturaPianoConti::ChainOfRow(const ListaRighe &rows, int row) const
{
    Chain chain;
    int index = row;
    for (int steps = 0; rows.IsValidIndex(index) && steps <= rows.GetCount(); ++steps) {
        const QString parent = rows.At(index).GetCampo(m_parentColumn);
        if (!parent.isEmpty())
            chain.append(parent);
        if (parent == topGroupId)
            break;
        index = parent.isEmpty() ? -1 : GroupRowById(parent);
    }
    return chain;
}

int StrutturaPianoConti::GroupRowById(const QString &id) const
{
    return groupRowById.value(id, -1);
}

StrutturaPianoConti::Chain StrutturaPianoConti::CommonChain(const Chain &a, const Chain &b)
{
    for (const QString &id : b) {
        const int at = a.indexOf(id);
        if (at >= 0)
            return a.mid(at);
    }
    return Chain();
}

StrutturaPianoConti::Chain StrutturaPianoConti::ChainWithout(const Chain &a, const Chain &b)
{
    if (b.isEmpty())
        return a;
    const QSet<QString> removed(b.cbegin(), b.cend());
    Chain result;
    for (const QString &id : a) {
        if (!removed.contains(id))
            result.append(id);
    }
    return result;
}

StrutturaPianoConti::Chain StrutturaPianoConti::MergeChains(const Chain &a, const Chain &b)
{
    if (a.isEmpty() || b.isEmpty() || a.last() != b.last())
        return a;
    int tailA = a.size();
    int tailB = b.size();
    while (tailA > 0 && tailB > 0 && a.at(tailA - 1) == b.at(tailB - 1)) {
        --tailA;
        --tailB;
    }
    Chain result = a.mid(0, tailA);
    result.append(b.mid(0, tailB));
    result.append(a.mid(tailA));
    return result;
}
