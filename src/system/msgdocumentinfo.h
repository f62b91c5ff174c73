#pragma once

#include <QString>

class KivCartella;
class KivDataUnit;

namespace kiv {

// What the message manager needs to know about documents and tables, answered by the document
// layer, which this library must not see. A message keeps plain pointers to the document and
// the table it concerns; they may dangle once the document is closed, so the manager and its
// messages never follow one themselves: they ask IsDocumentOpen or IsDataUnitOpen first and
// hand only a confirmed pointer to the other operations.
//
// With no answer installed nothing counts as open: locations then carry no file and no table
// names (only the row), and a message added for a table gets no document, so clearing the
// messages of a document or of a row does not find it. The document layer installs its
// answer at start, before the first message.
//
// Not owned here; GUI thread only.
class MsgDocumentInfo
{
public:
    virtual ~MsgDocumentInfo() = default;

    // Whether the document stands in the list of open documents.
    [[nodiscard]] virtual bool IsDocumentOpen(KivCartella *document) const = 0;
    // Whether one of the open documents holds the table among its data units.
    [[nodiscard]] virtual bool IsDataUnitOpen(KivDataUnit *table) const = 0;

    // The document the table belongs to, or null. Asked for a table that IsDataUnitOpen
    // confirmed, and for a table that the caller of an add operation hands in, which is alive
    // at that moment though its document may not be listed yet (while it is being opened).
    [[nodiscard]] virtual KivCartella *GetDocumentOf(KivDataUnit *table) const = 0;
    // The document's title without added extension: its full file name, or the kind and
    // number of a document never saved. Asked for open documents only.
    [[nodiscard]] virtual QString GetTitle(KivCartella *document) const = 0;
    // The table's display name. Asked for open tables only.
    [[nodiscard]] virtual QString GetDisplayName(KivDataUnit *table) const = 0;
    // The name of the column with that id when the table is a data table that has it; empty
    // otherwise. Asked for open tables only.
    [[nodiscard]] virtual QString GetColumnName(KivDataUnit *table, int columnId) const = 0;
};

// Installs the answer every later question goes to and returns the one installed before;
// null removes it.
MsgDocumentInfo *SetMsgDocumentInfo(MsgDocumentInfo *info);
// The installed answer, or null.
[[nodiscard]] MsgDocumentInfo *GetMsgDocumentInfo();

} // namespace kiv
