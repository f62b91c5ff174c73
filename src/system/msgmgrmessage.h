#pragma once

#include <QMetaType>
#include <QString>

class KivCartella;
class KivDataUnit;
class QDebug;

// One message of the message manager: its text, already translated, and the place it concerns
// (document, table, row, column). A plain value, copied into the manager and out of it.
//
// The document and the table are not owned and may dangle after the document was closed; the
// location text asks the document layer (kiv::MsgDocumentInfo) whether they are still open
// before it uses them, and leaves them out otherwise. GUI thread only.
class MsgMgrMessage
{
public:
    // "[file, table: Row n, Column name] ", the part of the place that is still known; empty
    // when nothing is. A row without a usable table reads "Row n " after the bracket.
    [[nodiscard]] QString GetLocationText(bool withFileName) const;
    // The location, then the extra text in double quotes (followed by CR LF when
    // newlineAfterExtra, else by a blank), then the text.
    [[nodiscard]] QString GetFullText(bool withFileName, bool newlineAfterExtra) const;

    KivCartella *document = nullptr;
    KivDataUnit *table = nullptr;
    int row = -1;   // counted from 0; -1 for none
    int column = 0; // column id; 0 for none
    QString extraText;
    QString text;
    QString msgId; // "Context::KEY" of a catalogue message; empty for a plain text
    int type = 0;  // 0, 1 or 2 as the adding operation chose; no behaviour of its own
};

// Equal when every field is; the pointers by address.
bool operator==(const MsgMgrMessage &a, const MsgMgrMessage &b);
inline bool operator!=(const MsgMgrMessage &a, const MsgMgrMessage &b)
{
    return !(a == b);
}
QDebug operator<<(QDebug debug, const MsgMgrMessage &message);

Q_DECLARE_METATYPE(MsgMgrMessage)
