#pragma once

#include "msgmgrmessage.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <deque>
#include <functional>

class KivCartella;
class KivDataUnit;
class MsgBase;

// The program-wide list of messages: problems that are not answered on the spot (a file that
// cannot be read, a value that does not convert, a row that fails a check), each tied to the
// place it concerns. Callers that recheck something clear the messages of that document, table
// or row first and then add the new ones. The list keeps the newest MaxMessages messages,
// oldest first; each has an id that is unique among the stored ones, never 0, and grows with
// every message, which the message panel follows through the signals.
//
// A new message beeps (at most once per burst) and opens the notice through
// kiv::GetUserDialogs(), unless notices are off or the log mode collects messages for a
// command. Document and table pointers in messages are compared, never followed here.
//
// Lifetime: one instance without parent, owned by the application globals. GUI thread only.
// The notice runs a nested event loop, so slots may add or clear messages while an add or a
// clear is in progress; every operation re-reads the list after it emitted a signal.
class MsgMgr final : public QObject
{
    Q_OBJECT
public:
    // Monotonic milliseconds; empty reads the process's monotonic clock.
    using ClockFunction = std::function<qint64()>;
    // Opens the help page of a message's id.
    using HelpFunction = std::function<void(const QString &topicId)>;

    static constexpr int MaxMessages = 30000;
    // A burst of messages beeps once: only a message notified more than this long after the
    // previous one beeps.
    static constexpr qint64 BeepSpacingMs = 500;

    explicit MsgMgr(ClockFunction clock = ClockFunction());
    // Destroys the remaining messages and announces it with MessagesCleared().
    ~MsgMgr() override;

    // Replaces the clock; the beep interval restarts on the new clock.
    void SetClock(ClockFunction clock);
    // Without a help function the help request beeps, as the help does when it cannot be shown.
    void SetHelpFunction(HelpFunction help);
    // Opens the help page of a message id through the help function (a beep without one);
    // for the questions of the engine that offer a Help button.
    void ShowHelp(const QString &topicId);

    void AddMessage(const MsgMgrMessage &m);
    // Into the list only, without a notice and without a beep: for what the program did on its
    // own and only reports (a damaged cache copy it removed while starting), which must not
    // stop the user at a box.
    void AddMessageToListOnly(const MsgMgrMessage &m);
    void AddMsgTextToListOnly(const MsgBase &msg, const QString &extraText,
                              KivCartella *document = nullptr);

    // Where a table is given, the message's document is the table's document.
    void AddMessageText(const QString &text, KivCartella *document = nullptr);
    void AddMessageTextRow(const QString &text, KivDataUnit *table, int row, int column);
    void AddMessageTextFile(const QString &text, const QString &extraText,
                            KivCartella *document = nullptr);
    void AddMessageTextRowFile(const QString &text, const QString &extraText, KivDataUnit *table,
                               int row, int column);
    void AddMsg(const MsgBase &msg, KivCartella *document = nullptr);
    void AddMsgRow(const MsgBase &msg, KivDataUnit *table, int row, int column);
    void AddMsgText(const MsgBase &msg, const QString &extraText, KivCartella *document = nullptr);
    void AddMsgTextRow(const MsgBase &msg, const QString &extraText, KivDataUnit *table, int row,
                       int column);
    void AddMsgTextRowId(const QString &msgId, const QString &text, const QString &extraText,
                         KivDataUnit *table, int row, int column);
    void AddMsgRowType1(const MsgBase &msg, KivDataUnit *table, int row, int column);
    void AddMsgTextRowType1(const MsgBase &msg, const QString &extraText, KivDataUnit *table,
                            int row, int column);
    void AddMsgRowType2(const MsgBase &msg, KivDataUnit *table, int row, int column);
    void AddMsgTextRowType2(const MsgBase &msg, const QString &extraText, KivDataUnit *table,
                            int row, int column);

    // Holding the notices: while the user types a row, a notice opened by the commit of a cell
    // would take the keys typed next and run its modal loop in the middle of the commit. The
    // messages still go to the list at once (and beep); their notices wait until the last hold
    // is released. A held notice is kept once per place and text (document, table, row,
    // message id and full text): a row that raises the same message on every edit shows it
    // once. A notice whose message was cleared meanwhile (the user corrected the row) is
    // dropped. Holds nest.
    void HoldNotices();
    // Ends one hold; when none is left, shows the notices still due, oldest first, as
    // AddMessage would have (not when notices were switched off meanwhile or the log mode
    // collects the messages). Returns the number of notices shown. The work that the edit
    // left to the event loop (the recalculation after a row) raises the same messages again
    // moments later: for ReleasedEchoMs after a released notice closed, the same message of
    // the same place opens no second notice.
    int ReleaseNotices();
    static constexpr qint64 ReleasedEchoMs = 2000;
    [[nodiscard]] bool IsHoldingNotices() const { return m_noticeHolds > 0; }
    [[nodiscard]] int GetHeldNoticeCount() const { return m_heldNotices.size(); }

    // While set, clearing without force does nothing and no notice opens: a command that
    // writes a log collects every message of its run. A change is announced by
    // TestModeChanged, so that the message list stands still while the run collects.
    void SetLogMode(bool on);
    [[nodiscard]] bool IsLogMode() const { return logMode; }
    [[nodiscard]] bool IsMsgDisplay() const { return msgDisplay; }
    [[nodiscard]] bool IsSuonoOn() const { return suonoOn; }

    // A copy of the stored message; for an id not stored, a message with no place at all:
    // row 0 (not -1), column 0, empty texts.
    [[nodiscard]] MsgMgrMessage GetMessage(qulonglong id) const;
    [[nodiscard]] int GetMessageCount() const { return int(m_messages.size()); }
    // Oldest first.
    [[nodiscard]] QVector<qulonglong> GetMessageIds() const;
    // The ids of the messages of that document, oldest first; all of them for null.
    [[nodiscard]] QVector<qulonglong> GetMessageIds(KivCartella *bc) const;
    // Every message's full text without file name, each followed by CR LF, oldest first.
    [[nodiscard]] QString GetMessagesText() const;

public slots:
    // Removes every message and emits MessagesCleared(), even for an empty list.
    void ClearList(bool forceLogContinuo = false);
    // Removes the messages of that document (all for null), keeping the order of the rest;
    // emits MessagesCleared() once when at least one was removed.
    void ClearList(KivCartella *bc, bool forceLogContinuo = false);
    // Removes the messages of exactly that document, table and row (null pointers and -1
    // included), each announced by MessageDeleted() before it goes.
    void ClearList(KivCartella *bc, KivDataUnit *bdu, int nrRiga, bool forceLogContinuo = false);
    // Opens the help of the message at that index; beeps for an index outside the list.
    void GetHelpOnMessage(int index);
    void SetMsgDisplay(bool b = true);
    void SetSuonoOn(bool b = true);

signals:
    void MessageAdded(qulonglong id);
    void MessagesCleared();
    void MessageDeleted(qulonglong id);
    void MsgDisplayChanged(bool on);
    void SuonoOnChanged(bool on);
    // The log mode switched on or off (SetLogMode).
    void TestModeChanged(bool on);

private:
    struct Stored
    {
        qulonglong id = 0;
        MsgMgrMessage message;
    };
    // The exact place a row check clears; indexed so that clearing a row without messages,
    // which a recheck of every row does, does not walk the whole list.
    struct RowKey
    {
        KivCartella *document;
        KivDataUnit *table;
        int row;
        bool operator==(const RowKey &other) const
        {
            return document == other.document && table == other.table && row == other.row;
        }
    };
    friend uint qHash(const RowKey &key, uint seed)
    {
        uint h = qHash(quintptr(key.document), seed);
        h = h * 31 + qHash(quintptr(key.table), seed);
        return h * 31 + qHash(key.row, seed);
    }

    static RowKey KeyOf(const MsgMgrMessage &m) { return {m.document, m.table, m.row}; }
    // Stores the message and announces it; with notify, beeps and opens its notice as due.
    void Store(const MsgMgrMessage &m, bool notify);
    // Builds the message from its parts; the document is the table's when a table is given.
    void Post(const QString &text, const QString &msgId, const QString &extraText,
              KivCartella *document, KivDataUnit *table, int row, int column, int type);
    void PostForTable(const QString &text, const QString &msgId, const QString &extraText,
                      KivDataUnit *table, int row, int column, int type);
    void Notify(const MsgMgrMessage &m, qulonglong id);
    void ShowNotice(const MsgMgrMessage &m);
    [[nodiscard]] bool ClearingBlocked(bool force) const { return logMode && !force; }
    [[nodiscard]] std::deque<Stored>::const_iterator Find(qulonglong id) const;
    // Removes the message with that id; false when it is no longer stored.
    bool Remove(qulonglong id);
    void Unindex(const Stored &stored);
    void RemoveAll();
    [[nodiscard]] qint64 Now() const;

    std::deque<Stored> m_messages; // oldest first, so ids ascend
    QHash<RowKey, QVector<qulonglong>> m_byRow;
    qulonglong m_lastId = 0;
    bool suonoOn = true;
    bool msgDisplay = true;
    bool logMode = false;
    ClockFunction m_clock;
    qint64 m_clockStart = 0;
    HelpFunction m_help;

    // A notice waiting for the end of the holds: the message it stands for (the latest one
    // added for its place and text) and what makes two of them the same.
    struct HeldNotice
    {
        qulonglong id = 0;
        MsgMgrMessage message;
        qint64 closedAt = 0; // of a released notice: when its box closed
        bool SamePlaceAndText(const MsgMgrMessage &other) const
        {
            return message.document == other.document && message.table == other.table &&
                   message.row == other.row && message.msgId == other.msgId &&
                   message.GetFullText(false, true) == other.GetFullText(false, true);
        }
    };
    int m_noticeHolds = 0;
    QVector<HeldNotice> m_heldNotices;
    // Released notices already shown, with the time their box closed.
    QVector<HeldNotice> m_releasedNotices;
};
