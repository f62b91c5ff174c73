/*
 * Builds and holds the operations of one undo step. The functions that add an operation differ in
 * what they pass to its constructor, and each ends in Append, so the vector keeps the order of the
 * calls. The raw pointers handed out stay valid while the vector grows, because it moves the
 * owning pointers and not the operations. They dangle after Clear or once the step is destroyed.
 */
#include "gruppoundo.h"

#include "kdtabdati.h"
#include "kivassert.h"
#include "kivcartella.h"

GruppoUndo::GruppoUndo(const MsgBase &caption) : m_caption(caption) {}

GruppoUndo::GruppoUndo(KivCartella *document, const MsgBase &caption)
    : m_document(document), m_caption(caption)
{
}

GruppoUndo::~GruppoUndo() = default;

OperazioneUndo *GruppoUndo::Append(std::unique_ptr<OperazioneUndo> operation)
{
    m_operations.push_back(std::move(operation));
    // The parameter is empty after the move, so the pointer has to be read back from the vector.
    return m_operations.back().get();
}

OperazioneUndo *GruppoUndo::AddOperation(int kind, KDTabDati *table, int row, int count, int column)
{
    return Append(
        std::make_unique<OperazioneUndo>(kind, table, row, count, Posizione(row, column)));
}

OperazioneUndo *GruppoUndo::AddOperation(int kind, KDTabDati *table, int row, int count)
{
    return AddOperation(kind, table, row, count, 0);
}

OperazioneUndo *GruppoUndo::AddOperation(int kind, KDTabDati *table)
{
    return Append(std::make_unique<OperazioneUndo>(kind, table, 0, 0, Posizione(-1, -1)));
}

OperazioneUndo *GruppoUndo::AddDocumentOperation(int kind, KivCartella *document)
{
    return Append(std::make_unique<OperazioneUndo>(kind, document));
}

bool GruppoUndo::HasTable(const KDTabDati *table) const
{
    // An operation can exist without a table, so a null argument might otherwise match one.
    if (!table)
        return false;
    for (const auto &operation : m_operations) {
        if (operation->GetTable() == table)
            return true;
    }
    return false;
}

void GruppoUndo::Clear()
{
    m_operations.clear();
}

void GruppoUndo::HandOverSavedRows(std::vector<ListaRighe> &rows)
{
    for (const std::unique_ptr<OperazioneUndo> &operation : m_operations)
        operation->HandOverSavedRows(rows);
}

OperazioneUndo *GruppoUndo::At(int index) const
{
    KIV_ASSERT(index >= 0 && index < GetCount(), return nullptr);
    return m_operations[static_cast<size_t>(index)].get();
}

KivCartella *GruppoUndo::GetDocument() const
{
    return m_document.data();
}
