#pragma once

#include "kivdataunit.h"
#include "listarighe.h"
#include "strutabella.h"

#include <QMultiHash>
#include <QString>
#include <Qt>

class GruppoUndo;
class MsgBase;
class StruCampiChiaviSort;
class StruRigheEstrai;
class TipoDatoCampo;

// The in-memory table of a document: its structure (views and the current column list),
// its rows and memorized rows, and two key indexes that map a cell text to a row. Every
// change of a cell or a row goes through here, between the document logic's RowLeaving
// (before) and RowEntered (after), and is announced to the table views by signals.
//
// Signals are held back while a reset is open: the NotifyView slots count the nesting and
// emit only at depth 0, so a bulk change makes the views refresh once at the outermost end.
//
// Key indexes are rebuilt lazily: a change of a key column only marks its index dirty, and
// the next lookup or count rebuilds it, so a run of edits costs one rebuild.
//
// Owned by its document; the views and their models refer to it and never own it.
// GUI thread only; signals are direct.
class KDTabDati final : public KivDataUnit
{
    Q_OBJECT
public:
    KDTabDati(KivCartella *owner, int tableId);
    // A snapshot for merges and conversions: names, flags, integers, properties, structure,
    // both row lists (shared until written) and key columns; the indexes start dirty, the
    // composition texts empty and no reset open.
    explicit KDTabDati(const KDTabDati &other);
    ~KDTabDati() override;

    bool AssignProperties(KivDataUnit *other) override;
    bool IsTabDati() const override { return true; }
    // Setting also marks both key indexes dirty.
    void SetModified(bool flag) override;

    // Structure and rows.
    [[nodiscard]] const StruTabella &GetStruttura() const { return m_struttura; }
    void SetStruttura(const StruTabella &structure);
    [[nodiscard]] const ListaRighe &GetRighe() const { return m_righe; }
    // The rows themselves, for a walk that writes calculated cells in place: no undo step,
    // no notification, no modified mark, and no second copy of every row changed. The walk
    // ends with NotifyViewAllDataChanged(), which tells the views.
    [[nodiscard]] ListaRighe &RigheInPlace() { return m_righe; }
    [[nodiscard]] const ListaRighe &GetRigheMemorizzate() const { return m_righeMemorizzate; }
    [[nodiscard]] int GetRowCount() const { return m_righe.GetCount(); }
    bool GetRiga(int row, TipoRiga &out) const { return m_righe.GetRiga(row, out); }

    // Cells (row = index in the rows, ncd = column id).
    // False and an empty text for a row out of range.
    bool GetCampo(int row, int ncd, QString &text) const;
    bool GetCampoByKey(int keyColumn, const QString &keyText, int ncd, QString &text);
    bool GetDatoCampo(int ncd, TipoDatoCampo &type) const;
    // The validated edit of one cell. text receives the adjusted and normalised input, which
    // is what is stored. A refused input is reported to the message manager and changes
    // nothing; a row out of range is refused before the document logic is asked.
    bool SetCampo(int row, int ncd, QString &text);
    // Checks and normalises a user's input for a cell without storing it.
    bool CheckCampoUtente(int row, int ncd, QString &text);
    // Numeric update of one cell: operation 0 stores the amount rounded, 1 adds it, 2
    // subtracts it, 3 clears the cell; amount receives the rounded value of a store.
    bool SetCampoChecked(int row, int ncd, QString &amount, int decimals, int method,
                         int operation);
    // Validates a text for a column and stores it in a row that is not part of the table.
    bool SetCampoInRiga(TipoRiga &row, int ncd, const QString &text);
    // Replaces a whole row (column -2 to the row hooks).
    bool SetRiga(int row, const TipoRiga &newRow);
    // Replaces the rows list, with its counter and kind.
    void SetRighe(const ListaRighe &list);
    bool InsertRighe(int row, const TipoRiga &newRow, bool newNumber);
    bool InsertEmptyRows(int row, int count);
    bool AppendEmptyRow();
    // Refused on a protected table. With a step, records in it the row's removal as its undo,
    // the cursor at the new row and the given column.
    bool AppendEmptyRowUndo(GruppoUndo *group, int column);
    // The same with a step of its own, added to the document's history only on success.
    bool AppendEmptyRowMacro(int column);
    // Deletes count rows from first (count 0 or less: one row), stopping at the end.
    bool RemoveRighe(int first, int count);
    // True, announced in the row header, only when the check mark changed.
    bool SetRowAttribute(int row, int mark);
    // Marks the unit, not the document: memorized rows reach the file with the table.
    void SetRigheMemorizzate(const ListaRighe &list);
    // For a process about to end: the rows and indexes are handed to storage that lives until
    // the process ends, and the table is left empty.
    void LeaveRowsToProcessEnd();
    [[nodiscard]] int GetStatoRiga(int row) const;
    [[nodiscard]] int GetStileRiga(int row) const;
    [[nodiscard]] bool IsRigaProtetta(int row) const;
    // from..to inclusive, stopping at the end of the table.
    [[nodiscard]] bool HasRigheProtette(int from, int to) const;
    [[nodiscard]] bool HasRigheStato2() const;

    // Key indexes. The first key column is the one stored in the file.
    void SetKeyColumn2(int ncd);
    void SetKeyColumn(int ncd);
    [[nodiscard]] int GetKeyColumn2() const { return m_keyColumn1; }
    [[nodiscard]] int GetKeyColumn() const { return m_keyColumn2; }
    bool RebuildKeyIndexes(bool force);
    // A key column answers with the LAST row holding the text, any other column with the
    // first; -1 and false when none or for an empty text. Texts compare exactly.
    bool FindRiga(int ncd, const QString &text, int &row);
    [[nodiscard]] int CountRowsWithValue(int ncd, const QString &text);

    // Whole-table operations.
    void Sort(StruCampiChiaviSort &keys);
    void ExtractRows(const StruRigheEstrai &condition);
    bool ReformatNumbers(int ncd, int decimals, int method, bool zeroAsText);
    void SetPreferiti(const QString &id, const QString &name);
    [[nodiscard]] QString GetPreferitiId() const { return m_preferitiId; }
    [[nodiscard]] QString GetPreferitiNome() const { return m_preferitiNome; }

    // Depth of the open resets and all-data changes.
    [[nodiscard]] int GetResetNesting() const { return m_resetNesting; }

    // ---- Column renumbering, merging and row identifiers (kdtabdati_merge.cpp) -----------
    // None of these marks the table modified except ImportStructure and ImportDataUnit.

    // Renumbers a column in the key columns, the current column list, every view, the rows
    // and the memorized rows (main and second map). False, with nothing changed, when newId
    // is already used in the current column list (or is below 1).
    bool ChangeColumnId(int oldId, int newId);
    // Deletes the values of every definition marked ToRemove from the rows and memorized
    // rows, then merges the list into the structure (removed everywhere, others merged).
    void RemoveColumn(const StruVista &columns);
    // Takes over the other table's column definitions; the other's values are moved in its
    // own rows to the ids they get here, so that its rows can be merged afterwards. The other
    // table is changed: callers pass a snapshot copy.
    bool ImportColumns(KDTabDati *other, bool add, bool keepSystem);
    // Adds, hidden, the other's user columns whose ids this table lacks.
    void ImportUserColumns(const KDTabDati *other);
    // False unless other is a table; the other unit itself is never changed.
    bool ImportStructure(KivDataUnit *other, bool add);
    // Merges the columns, rows and memorized rows of another table; false unless it is one.
    bool ImportDataUnit(KivDataUnit *other, bool add) override;
    // A unique identifier in column 1 of every row, for the time of an export. An empty
    // prefix takes the XML name; with that empty too, column 1 is only cleared.
    void AssignRowXmlIds(const QString &prefix);
    void ClearRowXmlIds();
    // Title and second text of the print setup of every view.
    void SetHeaderText(const QString &text1, const QString &text2);

public slots:
    void NotifyViewAllDataChanged();
    void NotifyViewBeginAllDataChange();
    void NotifyViewBeginInsertRows(int first, int count);
    void NotifyViewBeginRemoveRows(int first, int count);
    void NotifyViewBeginResetTable();
    void NotifyViewColumnDataChanged(int ncd);
    void NotifyViewFieldDataChanged(int row, int ncd);
    void NotifyViewEndAllDataChange(bool forceReset);
    void NotifyViewEndAllDataChange();
    void NotifyViewEndInsertRows();
    void NotifyViewEndRemoveRows();
    void NotifyViewEndResetTable(bool forceReset);
    void NotifyViewEndResetTable();
    void NotifyViewHeaderDataChanged(Qt::Orientation orientation, int first, int count);
    void NotifyViewHeaderDataChanged(Qt::Orientation orientation, int first);
    void NotifyViewRowsDataChanged(int row, int count);
    void NotifyViewRowsDataChanged(int row);
    void NotifyViewResetTable();

signals:
    void AllDataChanged();
    void BeginInsertRows(int first, int count);
    void BeginRemoveRows(int first, int count);
    void BeginResetTable();
    void ColumnDataChanged(int ncd);
    void FieldDataChanged(int row, int ncd);
    void EndInsertRows();
    void EndRemoveRows();
    void EndResetTable();
    void HeaderDataChanged(Qt::Orientation orientation, int first, int count);
    void PreferitiChanged();
    void ResetTable();
    void RowDataChanged(int row, int count);

private:
    using KeyIndex = QMultiHash<QString, int>;

    // Rows written: marks the unit (and the document, for saved rows) modified without
    // touching the indexes.
    void SetModifiedBase() { SetRowsModified(); }
    // The same, with both key indexes marked dirty.
    void RowsModified();
    void MarkIndexOfColumnDirty(int ncd);
    void RefreshIndexes();
    // Posts a refused input for this table, row and column.
    void PostCellMessage(const MsgBase &message, int row, int ncd);
    // Closes one level of the nesting; true when the outermost level closed.
    bool EndNesting(bool forceReset);
    // Common tail of a stored cell: second value dropped, unit marked, index dirty, views
    // told.
    void CellStored(int row, int ncd, bool dropSecond);

    StruTabella m_struttura;
    ListaRighe m_righe;
    ListaRighe m_righeMemorizzate;
    qint32 m_keyColumn1 = 0;
    bool m_index1Dirty = false;
    KeyIndex m_index1;
    qint32 m_keyColumn2 = 0;
    bool m_index2Dirty = false;
    KeyIndex m_index2;
    QString m_preferitiId;
    QString m_preferitiNome;
    qint32 m_resetNesting = 0;
};
