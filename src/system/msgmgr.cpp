/*
 * Stores messages, announces them by signals and decides which of them beep or open a notice. The
 * convenience add functions build a message through Post, PostForTable or directly, and everything
 * ends in Store, which trims the list, appends, emits MessageAdded and calls Notify when asked.
 * The list and the index by place describe the same messages and must change together. Slots and
 * open notices can call back into the manager, so ids and copies, not iterators, are carried
 * across them.
 */
#include "msgmgr.h"

#include "msgbase.h"
#include "msgdocumentinfo.h"
#include "userdialogs.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace {

qint64 ProcessMonotonicMs()
{
    // Started by the first call, so the values count from there; only differences between them
    // matter.
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

MsgMgr::MsgMgr(ClockFunction clock) : m_clock(std::move(clock))
{
    // Construction counts as the previous message for the beep: a first message 300 ms later is
    // silent, and one 600 ms after that beeps.
    m_clockStart = Now();
}

MsgMgr::~MsgMgr()
{
    // Emptied before the signal, so a slot that reads the list finds nothing left.
    RemoveAll();
    emit MessagesCleared();
}

void MsgMgr::SetClock(ClockFunction clock)
{
    m_clock = std::move(clock);
    m_clockStart = Now();
}

void MsgMgr::SetHelpFunction(HelpFunction help)
{
    m_help = std::move(help);
}

qint64 MsgMgr::Now() const
{
    return m_clock ? m_clock() : ProcessMonotonicMs();
}

void MsgMgr::AddMessage(const MsgMgrMessage &m)
{
    Store(m, true);
}

void MsgMgr::AddMessageToListOnly(const MsgMgrMessage &m)
{
    Store(m, false);
}

void MsgMgr::AddMsgTextToListOnly(const MsgBase &msg, const QString &extraText,
                                  KivCartella *document)
{
    MsgMgrMessage m;
    m.document = document;
    m.extraText = extraText;
    m.text = msg.GetText();
    m.msgId = msg.GetMsgId();
    Store(m, false);
}

void MsgMgr::Store(const MsgMgrMessage &m, bool notify)
{
    // Our own copy: the caller's message must not change under us while slots run.
    const MsgMgrMessage message = m;

    // The oldest message is announced while it can still be read by its id, then removed. A slot
    // may remove it first, so Remove accepts a missing id and the loop reads the size again. At
    // 30000 stored messages one goes, which leaves room for the new one.
    while (m_messages.size() >= std::size_t(MaxMessages)) {
        const qulonglong oldest = m_messages.front().id;
        emit MessageDeleted(oldest);
        Remove(oldest);
    }

    // Ids only grow, so the list stays sorted by id. 2^64 messages are out of reach; the guard
    // only keeps 0, which stands for "no message", from ever being handed out.
    if (++m_lastId == 0)
        ++m_lastId;
    // Kept in a local because a slot of MessageAdded may add another message and move m_lastId on.
    const qulonglong id = m_lastId;
    m_messages.push_back(Stored{id, message});
    // List and index are both complete before the signal, so slots can look the new id up or clear
    // its row.
    m_byRow[KeyOf(message)].append(id);
    emit MessageAdded(id);

    if (notify)
        Notify(message, id);
}

void MsgMgr::Notify(const MsgMgrMessage &m, qulonglong id)
{
    if (suonoOn) {
        const qint64 now = Now();
        const qint64 elapsed = now - m_clockStart;
        // Moved on by silent messages too, so a steady stream stays quiet: after a beep at 1000,
        // messages at 1300 and 1600 are each only 300 ms behind the one before.
        m_clockStart = now;
        if (elapsed > BeepSpacingMs)
            kiv::GetUserDialogs().Beep();
    }
    // Comes after the beep, so switching the notices off or the log mode on leaves the sound
    // working.
    if (logMode || !msgDisplay)
        return;
    if (!m_releasedNotices.isEmpty()) {
        const qint64 now = Now();
        // Runs backwards because removeAt shifts the later entries down. An entry exactly 2000 ms
        // old still counts; at 2001 ms it goes.
        for (int i = m_releasedNotices.size() - 1; i >= 0; --i) {
            if (now - m_releasedNotices.at(i).closedAt > ReleasedEchoMs)
                m_releasedNotices.removeAt(i);
        }
        // An echo is neither shown nor held, and it does not renew closedAt: for a box closed at
        // 0, a repeat at 1500 is swallowed and one at 3000 opens a notice again.
        for (const HeldNotice &released : std::as_const(m_releasedNotices)) {
            if (released.SamePlaceAndText(m))
                return;
        }
    }
    if (m_noticeHolds > 0) {
        for (HeldNotice &held : m_heldNotices) {
            if (held.SamePlaceAndText(m)) {
                // The newest id replaces the old one because ReleaseNotices drops notices whose
                // message is gone. If a recheck clears message 7 and adds the same one as 8, the
                // notice lives on under 8, in its old position.
                held.id = id;
                return;
            }
        }
        m_heldNotices.append(HeldNotice{id, m});
        return;
    }
    ShowNotice(m);
}

void MsgMgr::ShowNotice(const MsgMgrMessage &m)
{
    // Returns once the box is closed; true means that no further notices are wanted, and
    // SetMsgDisplay then tells the listeners.
    const bool dontWarn = kiv::GetUserDialogs().ShowNotice(m.GetFullText(false, true), m.msgId);
    if (dontWarn)
        SetMsgDisplay(false);
}

void MsgMgr::HoldNotices()
{
    ++m_noticeHolds;
}

int MsgMgr::ReleaseNotices()
{
    // A release without a hold must not take the count below zero, or the next hold would not hold
    // anything.
    if (m_noticeHolds == 0)
        return 0;
    if (--m_noticeHolds > 0)
        return 0;
    // Taken first: a notice's modal loop may add messages, or hold and release again.
    const QVector<HeldNotice> held = std::exchange(m_heldNotices, {});
    int shown = 0;
    for (const HeldNotice &notice : held) {
        // Tested before each notice, since the one just closed may have switched notices off. The
        // rest are then lost, as the held list was already emptied.
        if (logMode || !msgDisplay)
            break;
        // The message may have been cleared during the hold or while an earlier notice of this
        // loop was open.
        if (Find(notice.id) == m_messages.cend())
            continue;
        ShowNotice(notice.message);
        ++shown;
        // Now() is read after the box has closed, so the time the user spent reading does not use
        // up the echo period.
        m_releasedNotices.append(HeldNotice{notice.id, notice.message, Now()});
    }
    return shown;
}

void MsgMgr::Post(const QString &text, const QString &msgId, const QString &extraText,
                  KivCartella *document, KivDataUnit *table, int row, int column, int type)
{
    MsgMgrMessage m;
    m.document = document;
    m.table = table;
    m.row = row;
    m.column = column;
    m.extraText = extraText;
    m.text = text;
    m.msgId = msgId;
    m.type = type;
    AddMessage(m);
}

void MsgMgr::PostForTable(const QString &text, const QString &msgId, const QString &extraText,
                          KivDataUnit *table, int row, int column, int type)
{
    // Stays null without a table or without an installed answer; the message is then stored under
    // a null document.
    KivCartella *document = nullptr;
    if (table) {
        if (const kiv::MsgDocumentInfo *info = kiv::GetMsgDocumentInfo())
            document = info->GetDocumentOf(table);
    }
    Post(text, msgId, extraText, document, table, row, column, type);
}

void MsgMgr::AddMessageText(const QString &text, KivCartella *document)
{
    // Row -1 with column 0 marks a message that concerns no row.
    Post(text, QString(), QString(), document, nullptr, -1, 0, 0);
}

void MsgMgr::AddMessageTextRow(const QString &text, KivDataUnit *table, int row, int column)
{
    PostForTable(text, QString(), QString(), table, row, column, 0);
}

void MsgMgr::AddMessageTextFile(const QString &text, const QString &extraText,
                                KivCartella *document)
{
    Post(text, QString(), extraText, document, nullptr, -1, 0, 0);
}

void MsgMgr::AddMessageTextRowFile(const QString &text, const QString &extraText,
                                   KivDataUnit *table, int row, int column)
{
    PostForTable(text, QString(), extraText, table, row, column, 0);
}

void MsgMgr::AddMsg(const MsgBase &msg, KivCartella *document)
{
    Post(msg.GetText(), msg.GetMsgId(), QString(), document, nullptr, -1, 0, 0);
}

void MsgMgr::AddMsgRow(const MsgBase &msg, KivDataUnit *table, int row, int column)
{
    PostForTable(msg.GetText(), msg.GetMsgId(), QString(), table, row, column, 0);
}

void MsgMgr::AddMsgText(const MsgBase &msg, const QString &extraText, KivCartella *document)
{
    Post(msg.GetText(), msg.GetMsgId(), extraText, document, nullptr, -1, 0, 0);
}

void MsgMgr::AddMsgTextRow(const MsgBase &msg, const QString &extraText, KivDataUnit *table,
                           int row, int column)
{
    PostForTable(msg.GetText(), msg.GetMsgId(), extraText, table, row, column, 0);
}

void MsgMgr::AddMsgTextRowId(const QString &msgId, const QString &text, const QString &extraText,
                             KivDataUnit *table, int row, int column)
{
    // The id comes from the caller because the text is already finished and there is no catalogue
    // entry to ask.
    PostForTable(text, msgId, extraText, table, row, column, 0);
}

void MsgMgr::AddMsgRowType1(const MsgBase &msg, KivDataUnit *table, int row, int column)
{
    // Takes the same path as AddMsgRow; only the type stored in the message differs.
    PostForTable(msg.GetText(), msg.GetMsgId(), QString(), table, row, column, 1);
}

void MsgMgr::AddMsgTextRowType1(const MsgBase &msg, const QString &extraText, KivDataUnit *table,
                                int row, int column)
{
    PostForTable(msg.GetText(), msg.GetMsgId(), extraText, table, row, column, 1);
}

void MsgMgr::AddMsgRowType2(const MsgBase &msg, KivDataUnit *table, int row, int column)
{
    PostForTable(msg.GetText(), msg.GetMsgId(), QString(), table, row, column, 2);
}

void MsgMgr::AddMsgTextRowType2(const MsgBase &msg, const QString &extraText, KivDataUnit *table,
                                int row, int column)
{
    PostForTable(msg.GetText(), msg.GetMsgId(), extraText, table, row, column, 2);
}

std::deque<MsgMgr::Stored>::const_iterator MsgMgr::Find(qulonglong id) const
{
    // Bisection works because ids ascend in the list. It stops at the first id not below the
    // wanted one: among 4, 7 and 9 a search for 5 stops at 7, and the comparison turns that into
    // "not found".
    const auto it =
        std::lower_bound(m_messages.cbegin(), m_messages.cend(), id,
                         [](const Stored &s, qulonglong value) { return s.id < value; });
    return (it != m_messages.cend() && it->id == id) ? it : m_messages.cend();
}

void MsgMgr::Unindex(const Stored &stored)
{
    const auto it = m_byRow.find(KeyOf(stored.message));
    if (it == m_byRow.end())
        return;
    it->removeOne(stored.id);
    // Drops places without messages, so the index does not grow with every row that ever had one.
    if (it->isEmpty())
        m_byRow.erase(it);
}

bool MsgMgr::Remove(qulonglong id)
{
    const auto it = Find(id);
    if (it == m_messages.cend())
        return false;
    // Must come before the erase, because the index key is read from the stored message.
    Unindex(*it);
    m_messages.erase(it);
    return true;
}

// Emits nothing: the callers send MessagesCleared afterwards, when both containers are empty.
void MsgMgr::RemoveAll()
{
    m_messages.clear();
    m_byRow.clear();
}

void MsgMgr::ClearList(bool forceLogContinuo)
{
    if (ClearingBlocked(forceLogContinuo))
        return;
    RemoveAll();
    emit MessagesCleared();
}

void MsgMgr::ClearList(KivCartella *bc, bool forceLogContinuo)
{
    if (ClearingBlocked(forceLogContinuo))
        return;
    if (!bc) {
        if (m_messages.empty())
            return;
        RemoveAll();
        emit MessagesCleared();
        return;
    }
    // Gathers the document's messages at the end. The partition has to be stable to keep the ids
    // ascending for Find: if 2 and 4 of 1, 2, 3, 4 belong to the document, the list becomes 1, 3,
    // 2, 4 and the last two go.
    const auto firstRemoved =
        std::stable_partition(m_messages.begin(), m_messages.end(),
                              [bc](const Stored &s) { return s.message.document != bc; });
    if (firstRemoved == m_messages.end())
        return;
    // Done while the messages still exist, as their places are needed to find the index entries.
    for (auto it = firstRemoved; it != m_messages.end(); ++it)
        Unindex(*it);
    m_messages.erase(firstRemoved, m_messages.end());
    emit MessagesCleared();
}

void MsgMgr::ClearList(KivCartella *bc, KivDataUnit *bdu, int nrRiga, bool forceLogContinuo)
{
    if (ClearingBlocked(forceLogContinuo))
        return;
    // Matches the whole key, so messages of the same row under another document or table stay.
    const auto found = m_byRow.constFind(RowKey{bc, bdu, nrRiga});
    if (found == m_byRow.cend())
        return;
    // A copy: the slots of MessageDeleted may change the list and its index.
    const QVector<qulonglong> ids = found.value();
    for (const qulonglong id : ids) {
        // A slot may already have removed it; a message that is gone is not announced twice.
        if (Find(id) == m_messages.cend())
            continue;
        // Sent before the removal so that slots can still read the message; Remove does nothing if
        // a slot took it out meanwhile.
        emit MessageDeleted(id);
        Remove(id);
    }
}

void MsgMgr::GetHelpOnMessage(int index)
{
    // The negative case is tested first, because the cast would turn -1 into a huge index.
    if (index < 0 || std::size_t(index) >= m_messages.size()) {
        kiv::GetUserDialogs().Beep();
        return;
    }
    ShowHelp(m_messages[std::size_t(index)].message.msgId);
}

void MsgMgr::ShowHelp(const QString &topicId)
{
    if (m_help)
        m_help(topicId);
    else
        kiv::GetUserDialogs().Beep();
}

void MsgMgr::SetLogMode(bool on)
{
    // Listeners hear of real changes only, whereas SetMsgDisplay and SetSuonoOn emit on every
    // call.
    if (logMode == on)
        return;
    logMode = on;
    emit TestModeChanged(on);
}

void MsgMgr::SetMsgDisplay(bool b)
{
    msgDisplay = b;
    emit MsgDisplayChanged(b);
}

void MsgMgr::SetSuonoOn(bool b)
{
    suonoOn = b;
    emit SuonoOnChanged(b);
}

MsgMgrMessage MsgMgr::GetMessage(qulonglong id) const
{
    const auto it = Find(id);
    if (it != m_messages.cend())
        return it->message;
    MsgMgrMessage none;
    none.row = 0;
    return none;
}

QVector<qulonglong> MsgMgr::GetMessageIds() const
{
    QVector<qulonglong> ids;
    ids.reserve(int(m_messages.size()));
    for (const Stored &s : m_messages)
        ids.append(s.id);
    return ids;
}

QVector<qulonglong> MsgMgr::GetMessageIds(KivCartella *bc) const
{
    if (!bc)
        return GetMessageIds();
    QVector<qulonglong> ids;
    // Walks the whole list, because the index needs table and row as well and cannot answer for a
    // document alone.
    for (const Stored &s : m_messages) {
        if (s.message.document == bc)
            ids.append(s.id);
    }
    return ids;
}

QString MsgMgr::GetMessagesText() const
{
    QString result;
    for (const Stored &s : m_messages)
        result += s.message.GetFullText(false, false) + QLatin1String("\r\n");
    return result;
}
