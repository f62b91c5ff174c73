#pragma once

#include "listarighe.h"
#include "posizione.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

class GruppoUndo;
class KDTabDati;

// The undo and redo history of one document: the steps that can be undone (newest first) and
// those that can be redone (most recently undone first), at most the settings' MaxUndo steps.
// A new step empties the redo list; an undo moves the step to the redo list, a redo moves it
// back. undoChanged() tells the Undo and Redo commands to refresh.
//
// A member of its document, without parent; owns every step in both lists and the pending
// rows. Tables are watched, not owned: once the document deletes a table, the operations
// recorded for it are skipped, and LastTable() reads null. GUI thread only.
class StoriaUndo : public QObject
{
    Q_OBJECT
public:
    // The maximum is the settings' MaxUndo, or 20 without settings.
    StoriaUndo();
    // The maximum as given, unchecked (the settings' value is not passed through the range
    // that SetMaxUndo applies either).
    explicit StoriaUndo(int maxUndo);
    ~StoriaUndo() override;

    [[nodiscard]] bool IsRecording() const { return m_maxUndo != 0; }
    [[nodiscard]] int GetMaxUndo() const { return m_maxUndo; }
    // Takes the step, also when it refuses it (and deletes it then): the caller must not use
    // it afterwards. False for no step, no operation, or a history that records nothing.
    bool AddGroup(GruppoUndo *step);
    bool Undo();
    bool Redo();

    [[nodiscard]] QString UndoCaption() const;
    [[nodiscard]] QString RedoCaption() const;
    [[nodiscard]] bool UndoConcerns(const KDTabDati *table) const;
    [[nodiscard]] bool RedoConcerns(const KDTabDati *table) const;
    [[nodiscard]] int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    [[nodiscard]] int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
    // The newest step of each list, or null; owned by the history.
    [[nodiscard]] GruppoUndo *GetFirstUndo() const;
    [[nodiscard]] GruppoUndo *GetFirstRedo() const;

    // The table and cursor position of the operation undone or redone last.
    [[nodiscard]] KDTabDati *LastTable() const;
    [[nodiscard]] Posizione LastPosition() const { return m_lastPosition; }

    // 0 to 30; any other value changes nothing and emits nothing.
    void SetMaxUndo(int n);
    // The table whose rows the document's row deletion collects next; empties those rows.
    void SetEditedTable(KDTabDati *table);
    [[nodiscard]] KDTabDati *GetEditedTable() const;
    // The rows the document's row deletion removed last, in order.
    [[nodiscard]] const ListaRighe &GetPendingRows() const { return m_pendingRows; }
    void AddPendingRow(const TipoRiga &row);
    // Empties both lists and the pending rows and forgets the edited table; emits nothing.
    void Clear();

    static constexpr int MaxUndoLimit = 30;

signals:
    void undoChanged();

private:
    Q_DISABLE_COPY(StoriaUndo)

    static bool Concerns(const GruppoUndo *step, const KDTabDati *table);
    void TrimUndo(int max);

    std::deque<std::unique_ptr<GruppoUndo>> m_undo;
    std::deque<std::unique_ptr<GruppoUndo>> m_redo;
    int m_maxUndo = 20;
    ListaRighe m_pendingRows;
    QPointer<KDTabDati> m_editedTable;
    QPointer<KDTabDati> m_lastTable;
    Posizione m_lastPosition{-1, -1};
};
