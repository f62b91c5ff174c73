#pragma once

#include "carrotonda.h"

#include <QMap>
#include <QString>
#include <QVector>

class KDTabDati;
class ListaRighe;
class TipoRiga;

// Fills the group rows of a table: every totalled amount column of a row that has an id in
// the group column becomes the sum of the same column over the rows whose parent column
// names that id, bottom-up through any depth, so that a group of groups holds the total of
// every account below it. Optionally it gives each row a style by its nesting level, carries
// a flags column up into the groups, keeps a total only where a linked column (a currency)
// agrees among the members, and reorders the rows so that each group follows its members.
//
// A plain value that the caller configures, runs once and throws away. The run changes the
// given rows in place. GUI thread only (it steps the progress service and posts messages).
//
// The run uses column 200 for the nesting level and column 201 for the order key, and reads
// an optional order value from column 202; 200 and 201 never outlive a run.
class StruTotaliGruppi
{
public:
    // A column's totals are rounded to format.decimals by format.method.
    using Format = CArrotonda;

    // The rounding's method with the given decimals is the format of columns added without
    // one.
    StruTotaliGruppi(int decimals, const CArrotonda &rounding);

    void SetDefaultFormat(int decimals, const CArrotonda &rounding);
    void AggiungiColonna(int column);
    void AggiungiColonnaParam(int column, int decimals, const CArrotonda &rounding);
    void AggiungiColonne(const QMap<int, Format> &formats);
    // A total in column survives only where the group and every member hold one and the same
    // text in linkedColumn.
    void AggiungiVincoloColonna(int column, int linkedColumn);
    // Ascending: the columns whose data a run may change.
    [[nodiscard]] QVector<int> GetColumnIds() const;

    // Messages go to table (which need not hold the rows); with none nothing is reported.
    void Totalizza(ListaRighe &rows, KDTabDati *table);
    // The table's rows are totalled and put back in one change of the table.
    void TotalizzaTabella(KDTabDati *table);

    QMap<int, Format> columns;
    int defaultDecimals;
    CArrotonda defaultRounding;
    QMap<int, int> linkedColumns;
    QMap<QString, int> groupRows; // filled by the run: the first row of an id wins
    int groupColumn = 0;
    int parentColumn = 0;
    // Parent ids may be written "[...]" and with a leading "-", which subtracts the member.
    bool signedParents = false;
    bool reportMissingGroups = false;
    int flagsColumn = 0;
    bool sortByGroups = false;
    bool styleRows = false;
    // When carrying flags, a member that is no group adds bit 1.
    bool markAccountRows = true;

    static constexpr int LevelColumn = 200;
    static constexpr int SortKeyColumn = 201;
    static constexpr int OrderColumn = 202;

private:
    // The parent id by the sign rule; negative tells whether the member subtracts.
    [[nodiscard]] QString ReadParentId(const TipoRiga &row, bool *negative) const;
    void SortByGroups(ListaRighe &rows) const;
};

// Column c of every row becomes a minus b, rounded; when no row has a value in b, column c
// is removed everywhere and nothing else is written.
void SetDifferenceColumn(KDTabDati *table, int a, int b, int c, int decimals,
                         const CArrotonda &rounding);

// The row itself when its key column holds id, else the first group row up its chain whose
// key is id; -1 when the chain ends (or loops) without it.
[[nodiscard]] int FindRowInGroupChain(KDTabDati *table, int row, const QString &id, int keyColumn,
                                      int parentColumn);
[[nodiscard]] int FindRowInGroupChainInRows(const ListaRighe &rows, int row, const QString &id,
                                            int keyColumn, int parentColumn);
