#pragma once

#include "strutturagruppi.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class ListaRighe;

// The group structure of a double-entry chart of accounts. Besides the base structure it
// works out, from the base class of the accounts (1 assets, 2 liabilities, 3 expenses,
// 4 income), the groups in which the balance sheet ends, those in which the profit and loss
// statement ends, and the group at the top of the whole chart, and it warns about accounts
// and groups that do not fit that shape. Built once after construction.
//
// Owned by its user; GUI thread only.
class StrutturaPianoConti final : public StrutturaGruppi
{
public:
    // The double-entry chart is read with 1010 Group, 1014 Gr, 1013 BClass and 1011 Account.
    StrutturaPianoConti(int groupColumn, int parentColumn, int baseClassColumn, int accountColumn);

    // True when the chart has a top group and gave no finding at all, warnings included.
    virtual bool BuildChartStructure(const ListaRighe &rows);

    // The top group's row, or nothing when the chart has none.
    [[nodiscard]] QVector<int> GetListaGruppi() const;
    [[nodiscard]] QVector<int> GetBalanceGroupRows() const { return balanceGroupRows; }
    [[nodiscard]] QVector<int> GetProfitLossGroupRows() const { return profitLossGroupRows; }
    // The lowest id of the chain that the four base classes share; empty when none.
    [[nodiscard]] QString GetTopGroupId() const { return topGroupId; }
    [[nodiscard]] int GetTopGroupRow() const { return topGroupRow; }

private:
    using Chain = QStringList; // group ids, nearest group first

    void FindTopGroup(const ListaRighe &rows, int row);
    [[nodiscard]] Chain ChainOfRow(const ListaRighe &rows, int row) const;
    [[nodiscard]] int GroupRowById(const QString &id) const;
    [[nodiscard]] static Chain CommonChain(const Chain &a, const Chain &b);
    [[nodiscard]] static Chain ChainWithout(const Chain &a, const Chain &b);
    // a with the ids of b that lie in front of their common tail inserted in front of a's;
    // a unchanged when the two do not end alike.
    [[nodiscard]] static Chain MergeChains(const Chain &a, const Chain &b);

    int m_groupColumn;
    int m_parentColumn;
    int m_baseClassColumn;
    int m_accountColumn;

    QString topGroupId;
    int topGroupRow = -1;
    QVector<int> balanceGroupRows;
    QVector<int> profitLossGroupRows;
    QMap<QString, int> groupRowById; // the first row that defines an id wins
};
