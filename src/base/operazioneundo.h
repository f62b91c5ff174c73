#pragma once

#include "listarighe.h"
#include "posizione.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class KDTabDati;
class KivCartella;
class StruTabella;

// One recorded operation of an undo step: what to put back into one table (or into the
// document's system keys) to return to the state before a change. The model is state-based:
// the operation holds copies of rows, of a structure, of a name or of the system-key rows,
// and running it puts those copies back. The first run saves the state it replaces into a
// counter operation, which is what a redo runs; the counter stays for later undos and redos.
//
// Owned by its GruppoUndo; owns its saved rows, counter, structure, name and system rows.
// The table and the document are watched, not owned: a table the document has deleted reads
// as gone, and running an operation whose table is gone does nothing at all, so a history that
// outlives one of its tables never touches freed memory. GUI thread only.
class OperazioneUndo
{
public:
    // What running the operation does; a counter of each kind is noted beside it.
    enum Tipo : int
    {
        RIGHE_CANCELLATE = 1,  // puts the saved rows back at row (counter: kind 2)
        RIGHE_INSERITE = 2,    // removes count rows at row (counter: kind 1)
        RIGHE_MODIFICATE = 3,  // puts each saved row back at its index (counter: kind 3)
        TABELLA = 4,           // all rows of the table become the saved rows
        TABELLA_RIGHE = 5,     // as TABELLA, telling the document logic about every row
        RIGHE_MEMORIZZATE = 6, // the table's memorized rows become the saved rows
        SISTEMA = 7,           // only what was saved besides rows: system rows, structure, name
        STILE_RIGHE = 9        // style and second integer of each saved row back at its index
    };

    // An operation on a table: the document is the table's, and the table-modified flag is
    // the table's state now. Without a table the document is none and the flag set.
    OperazioneUndo(int kind, KDTabDati *table, int row, int count, const Posizione &position);
    // An operation on the document as a whole, without a table.
    OperazioneUndo(int kind, KivCartella *document);
    virtual ~OperazioneUndo();

    // Appends a copy of the row whose trailing integer is the index it stood at.
    void AddSavedRow(const TipoRiga &row, int index);

    [[nodiscard]] int GetKind() const { return m_kind; }
    // Null when recorded without a table, and also once the table has been deleted.
    [[nodiscard]] KDTabDati *GetTable() const;
    // Recorded for a table that no longer exists: such an operation never runs.
    [[nodiscard]] bool IsTableGone() const { return m_hadTable && m_table.isNull(); }
    [[nodiscard]] KivCartella *GetDocument() const;
    [[nodiscard]] int GetRow() const { return m_row; }
    [[nodiscard]] int GetCount() const { return m_count; }
    [[nodiscard]] Posizione GetPosition() const { return m_position; }
    void SetPosition(const Posizione &position) { m_position = position; }
    [[nodiscard]] bool IsTableModified() const { return m_tableModified; }
    void SetTableModified(bool modified) { m_tableModified = modified; }

    [[nodiscard]] const ListaRighe &GetSavedRows() const { return m_savedRows; }
    // The snapshot recorders assign a whole copy of a table's rows here.
    void SetSavedRows(const ListaRighe &rows) { m_savedRows = rows; }

    // The recorder sets these when it wants them restored.
    void SetSavedStructure(const StruTabella &structure);
    void SetSavedName(const QString &name) { m_savedName = name; }
    void SetSavedSystemRows(const ListaRighe &rows) { m_savedSystemRows = rows; }
    [[nodiscard]] const StruTabella *GetSavedStructure() const { return m_savedStructure.get(); }
    [[nodiscard]] std::optional<QString> GetSavedName() const { return m_savedName; }
    [[nodiscard]] const ListaRighe *GetSavedSystemRows() const;

    // Set on the operations the history creates itself while undoing.
    [[nodiscard]] bool IsCounter() const { return m_isCounter; }
    // The operation that redoes this one; null until the first run.
    [[nodiscard]] OperazioneUndo *GetCounter() const { return m_counter.get(); }

    // Puts the saved state back (see the class comment); the history calls it for an undo
    // on the operation and for a redo on its counter.
    void Run();

    // Moves the rows this operation and its counter saved into rows, for an operation about to
    // be dropped: the history frees them elsewhere.
    void HandOverSavedRows(std::vector<ListaRighe> &rows);

private:
    Q_DISABLE_COPY(OperazioneUndo)

    // Creates the counter unless there is one or this is one; true when it was just made.
    bool MakeCounter(int kind, int row, int count);
    void RestoreSystemRows(bool counterJustMade);
    void RestoreStructure();
    void RestoreName();
    void RestoreOwnState(bool counterJustMade);
    void MarkModified();

    void RunRowsDeleted(KDTabDati *table);
    void RunRowsInserted(KDTabDati *table);
    void RunRowsChanged(KDTabDati *table);
    void RunTable(KDTabDati *table, bool tellLogic);
    void RunMemorized(KDTabDati *table);
    void RunSystem();
    void RunStyles(KDTabDati *table);

    int m_kind = 0;
    QPointer<KDTabDati> m_table;
    // Distinguishes "recorded without a table" from "its table has been deleted since".
    bool m_hadTable = false;
    ListaRighe m_savedRows;
    QPointer<KivCartella> m_document;
    bool m_isCounter = false;
    std::unique_ptr<OperazioneUndo> m_counter;
    std::unique_ptr<StruTabella> m_savedStructure;
    std::optional<QString> m_savedName;
    std::optional<ListaRighe> m_savedSystemRows;
    bool m_tableModified = true;
    Posizione m_position{-1, -1};
    int m_row = 0;
    int m_count = 0;
};
