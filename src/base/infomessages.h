#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

class MsgBase;
class QDebug;

// One line of the information panel. The amounts are in the program's plain text form
// (minus sign, point as decimal separator) and are formatted only when rendered; an absent
// field is an empty text.
struct InfoMessageEntry
{
    enum Kind : int
    {
        Plain = 0,
        Link = 1,  // a message shown in blue, linked to its help topic
        Error = 2, // a message shown in red
    };

    int kind = Plain;
    QString value;       // first column, such as an account or a code
    QString description; // the line's text or the message's text
    QString link;        // "Catalogue::KEY" of the message; empty for plain lines
    QString amount1;
    QString amount2;
    QString currency;
    QString amount3;
    QString amount4;
};

bool operator==(const InfoMessageEntry &a, const InfoMessageEntry &b);
inline bool operator!=(const InfoMessageEntry &a, const InfoMessageEntry &b)
{
    return !(a == b);
}
QDebug operator<<(QDebug debug, const InfoMessageEntry &entry);

Q_DECLARE_METATYPE(InfoMessageEntry)

// The information lines about the current cell of a table view: the view and the document's
// logic add them, the main window renders them as an HTML table for its information panel,
// and the context help follows the most important message's link. Also carries the texts of
// the status bar and of the selection-sum label. Built on the stack by its user, filled,
// rendered and dropped; lines are never removed one by one. GUI thread only.
class InfoMessages
{
public:
    InfoMessages() = default;
    InfoMessages(const InfoMessages &) = default;
    InfoMessages &operator=(const InfoMessages &) = default;
    InfoMessages(InfoMessages &&) = default;
    InfoMessages &operator=(InfoMessages &&) = default;
    virtual ~InfoMessages();

    // Each adds one line at the end.
    void AddText(const QString &description, const QString &amount = QString());
    void AddTableRow(const QString &value, const QString &description, const QString &amount1,
                     const QString &amount2, const QString &currency, const QString &amount3,
                     const QString &amount4);
    // A message line: its translated text with the arguments, linked to its help topic
    // (no link when the message shows no text).
    void AddLinkText(const MsgBase &message, const QString &amount = QString());
    void AddErrorText(const MsgBase &message, const QString &amount = QString());
    // A message line with a value in the first column and no amounts.
    void AddLinkAmount(const QString &value, const MsgBase &message);
    void AddErrorAmount(const QString &value, const MsgBase &message);

    // The whole list as one HTML table: errors first, then the message lines, then the plain
    // lines, each group in the order added. Texts from the document are escaped, so a
    // description such as "R&D <new>" shows as typed and can never add markup or links.
    [[nodiscard]] QString GetHtml() const;
    // The link of the first error that has one, else of the first message line that has one;
    // else empty.
    [[nodiscard]] QString GetHelpLink() const;

    [[nodiscard]] const QVector<InfoMessageEntry> &GetEntries() const { return m_entries; }

    // The status bar text (the view's row position).
    [[nodiscard]] const QString &GetStatusText() const { return m_statusText; }
    void SetStatusText(const QString &text) { m_statusText = text; }
    // The selection-sum label's text (count and sum of the selected cells, or the position).
    [[nodiscard]] const QString &GetSumText() const { return m_sumText; }
    void SetSumText(const QString &text) { m_sumText = text; }

private:
    void AddMessage(int kind, const QString &value, const MsgBase &message, const QString &amount);
    static void AppendRow(QString &html, const InfoMessageEntry &entry, bool negativeInRed);

    QVector<InfoMessageEntry> m_entries;
    QString m_statusText;
    QString m_sumText;
};
