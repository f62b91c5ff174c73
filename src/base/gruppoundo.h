#pragma once

#include "msgbase.h"
#include "operazioneundo.h"

#include <QPointer>

#include <memory>
#include <vector>

class KDTabDati;
class KivCartella;

// One undo step: a caption shown in the Undo and Redo commands and the operations recorded
// for it, in recording order. An undo runs them from the last to the first, a redo runs their
// counters from the first to the last. A step with a document concerns the document as a
// whole (its base data and all its tables).
//
// Built by the code that changes a document, then handed to the document's StoriaUndo, which
// owns it from then on (and deletes a step it refuses). Owns its operations. The document is
// watched, not owned. GUI thread only.
class GruppoUndo
{
public:
    explicit GruppoUndo(const MsgBase &caption);
    GruppoUndo(KivCartella *document, const MsgBase &caption);
    ~GruppoUndo();

    // Each returns the new operation, owned by the step. The cursor position of the first is
    // (row, column), of the second (row, 0), of the third (-1, -1) with row and count 0.
    OperazioneUndo *AddOperation(int kind, KDTabDati *table, int row, int count, int column);
    OperazioneUndo *AddOperation(int kind, KDTabDati *table, int row, int count);
    OperazioneUndo *AddOperation(int kind, KDTabDati *table);
    // An operation without a table, position (-1, -1).
    OperazioneUndo *AddDocumentOperation(int kind, KivCartella *document);

    // Whether one of the operations concerns the table (never true for null).
    [[nodiscard]] bool HasTable(const KDTabDati *table) const;
    void Clear();
    // Moves the rows every operation saved into rows (see OperazioneUndo::HandOverSavedRows).
    void HandOverSavedRows(std::vector<ListaRighe> &rows);

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_operations.size()); }
    // index must lie in 0 .. GetCount() - 1.
    [[nodiscard]] OperazioneUndo *At(int index) const;
    // Null without a document, and once the document has been deleted.
    [[nodiscard]] KivCartella *GetDocument() const;
    [[nodiscard]] const MsgBase &GetCaption() const { return m_caption; }

private:
    Q_DISABLE_COPY(GruppoUndo)

    OperazioneUndo *Append(std::unique_ptr<OperazioneUndo> operation);

    std::vector<std::unique_ptr<OperazioneUndo>> m_operations;
    QPointer<KivCartella> m_document;
    MsgBase m_caption;
};
