#pragma once

#include "appmsg.h"
#include "tipocampoconparti.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class GruppoUndo;
class KDTabDati;
class KivCartella;
class ListaRighe;
class QDebug;

// One request to give an id a new value everywhere in an accounting document: the cell being
// renamed, its old and new value, the part of a value compared by the current table pass, a
// pending refusal and one undo step "Rename" for the whole rename.
//
// Made on the stack for one rename. It owns its undo step until it ends, then hands a step
// with operations to the document's undo history (an empty one is dropped). A refused rename
// puts back what the request had already changed, so a document is either renamed in full or
// left as it was. The document and the tables are not owned. GUI thread only.
class StruRinomina final
{
public:
    // What the existence question came to.
    enum class ExistingValue
    {
        Absent,   // no row holds the new value: nothing was asked
        Accepted, // the user went on with a value that exists
        Cancelled
    };

    StruRinomina(KivCartella *document, int tableId, int row, int columnId);
    ~StruRinomina();

    // The old and the new value are both not empty.
    [[nodiscard]] bool IsValid() const;
    // The table exists and the cell holds a text.
    [[nodiscard]] bool HasValue() const;

    // Replaces part level of value by newPart when that part (without one leading '-' when
    // signAllowed) is oldPart; a part that already is newPart sets merged.
    bool ReplacePart(QString &value, int level, bool signAllowed);
    // Renames in the cells of columns of rows, in row and then column order; stops with false,
    // a refusal pending, at the first protected row that would change.
    bool RenameInRows(ListaRighe &rows, const QVector<int> &columns, int level, bool signAllowed);
    // The rows and the memorized rows of the table, each recorded for undo before it changes;
    // true when the table changed.
    bool RenameInTable(KDTabDati *table, const QVector<int> &columns, int level, bool signAllowed);
    // Renames the id of the request's own cell in the table, and the rows that refer to it in
    // column; true when the rename was carried out.
    bool RenameInColumn(KDTabDati *table, int column);
    // True without a pending refusal. Otherwise posts it as an error, puts back what was
    // changed and empties the undo step: false.
    [[nodiscard]] bool Finish();

    [[nodiscard]] bool HasRefusal() const { return message.has_value(); }
    // Asks whether to go on when a row of the table already holds newValue in the column.
    [[nodiscard]] ExistingValue AskIfNewValueExists(KDTabDati *table, int column);
    // Records the row as it is now, to be put back by an undo of the rename.
    void RecordRowForUndo(KDTabDati *table, int row);
    // Records the document's system-key rows as they are now (the basic data in force must
    // have been written into them first).
    void RecordSystemKeysForUndo();
    // Sets the cell to text through the table's checked edit, after recording its row. False,
    // everything put back, when the table refused the value.
    bool SetCellRecorded(KDTabDati *table, int row, int column, const QString &text);
    // Puts back everything recorded so far, newest first, and empties the undo step; the
    // document's modified state is what it was when the request was made.
    void RollBack();
    [[nodiscard]] GruppoUndo *GetUndoGroup() const { return undoGroup.get(); }

    QPointer<KivCartella> document;
    int tableId = 0;
    int row = -1;
    int columnId = 0;
    QString cellText;
    QString oldValue;
    QString newValue;
    QString oldPart;
    QString newPart;
    std::optional<AppMsg> message;
    KDTabDati *messageTable = nullptr;
    int messageRow = -1;
    bool merged = false;
    TipoCampoConParti parts;
    std::unique_ptr<GruppoUndo> undoGroup;

private:
    Q_DISABLE_COPY(StruRinomina)

    bool m_documentWasModified = false;
};

QDebug operator<<(QDebug debug, const StruRinomina &request);
