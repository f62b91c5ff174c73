/*
 * Shows the message manager's messages as one-line rows, either for all documents or for the one
 * set as filter. Each row carries only its message's id, and the actions ask the manager for the
 * message again when they need its details. Rows follow the manager's signals, except in log or
 * test mode, when the list stops listening and is rebuilt once that mode ends. Changes in the
 * number of rows are reported through m_countNotice, whose due signal triggers
 * messageCountChanged.
 */
#include "wdgmessagelist.h"

#include "appglobals.h"
#include "coalescednotice.h"
#include "contexthelp.h"
#include "kdwindowmangager.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "msgmgr.h"
#include "userdialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>

WdgMessageList::WdgMessageList(QWidget *parent)
    : QListWidget(parent), m_manager(ToolMgr::GetMsgMgr())
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_goToRow = new QAction(tr("Go to row"), this);
    m_recheck = new QAction(tr("Recheck"), this);
    m_copy = new QAction(tr("Copy"), this);
    m_clearAll = new QAction(tr("Clear all"), this);
    m_viewHelp = new QAction(tr("View help"), this);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    addAction(m_goToRow);
    addAction(m_viewHelp);
    addAction(separator);
    addAction(m_recheck);
    addAction(m_copy);
    addAction(m_clearAll);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Must exist before aggiorna runs at the end of the constructor, because that calls it at
    // once.
    m_countNotice = new kiv::CoalescedNotice(CountDelayMs, QStringLiteral("countTimer"), this);
    connect(m_countNotice, &kiv::CoalescedNotice::due, this, &WdgMessageList::messageCountChanged);

    connect(m_recheck, &QAction::triggered, this, &WdgMessageList::ricontrollaClicked);
    connect(m_copy, &QAction::triggered, this, &WdgMessageList::copyMessages);
    connect(m_clearAll, &QAction::triggered, this, &WdgMessageList::clearClicked);
    connect(m_goToRow, &QAction::triggered, this, &WdgMessageList::goToRowClicked);
    connect(m_viewHelp, &QAction::triggered, this, &WdgMessageList::openHelp);
    connect(this, &QListWidget::itemDoubleClicked, this, &WdgMessageList::itemDoubleClicked);
    connect(this, &QListWidget::itemSelectionChanged, this, &WdgMessageList::itemSelectionChanged);
    // This connection is separate from those FollowManager makes and breaks: it has to last while
    // the list isn't following, or the end of test mode would go unnoticed.
    if (m_manager)
        connect(m_manager.data(), &MsgMgr::TestModeChanged, this,
                &WdgMessageList::testModeChanged);
    // Even when the manager is in log mode and the list doesn't follow it, the aggiorna call below
    // still loads the messages present now.
    FollowManager(!(m_manager && m_manager->IsLogMode()));

    m_goToRow->setEnabled(false);
    m_viewHelp->setEnabled(false);
    m_recheck->setEnabled(false);
    aggiorna();
}

WdgMessageList::~WdgMessageList() = default;

KivCartella *WdgMessageList::GetFiltroCartella() const
{
    return m_filtro.data();
}

// Switches the three content signals together. The unique connections make repeated calls with
// true harmless; otherwise a message would be added once per connection.
void WdgMessageList::FollowManager(bool follow)
{
    if (!m_manager)
        return;
    if (follow) {
        connect(m_manager.data(), &MsgMgr::MessageAdded, this, &WdgMessageList::addMessage,
                Qt::UniqueConnection);
        connect(m_manager.data(), &MsgMgr::MessageDeleted, this, &WdgMessageList::deleteMessage,
                Qt::UniqueConnection);
        connect(m_manager.data(), &MsgMgr::MessagesCleared, this, &WdgMessageList::aggiorna,
                Qt::UniqueConnection);
    } else {
        disconnect(m_manager.data(), &MsgMgr::MessageAdded, this, &WdgMessageList::addMessage);
        disconnect(m_manager.data(), &MsgMgr::MessageDeleted, this, &WdgMessageList::deleteMessage);
        disconnect(m_manager.data(), &MsgMgr::MessagesCleared, this, &WdgMessageList::aggiorna);
    }
}

// Gives 0 for a null item.
qulonglong WdgMessageList::IdOf(const QListWidgetItem *item)
{
    return item ? item->data(Qt::UserRole).toULongLong() : 0;
}

// Rebuilds the list from nothing, which also drops the selection. Every id goes through
// addMessage, so the filter is applied there and not here.
void WdgMessageList::aggiorna()
{
    clear();
    m_countNotice->changed();
    if (!m_manager)
        return;
    for (qulonglong id : m_manager->GetMessageIds())
        addMessage(id);
}

// A null cartella lists the messages of all documents and turns Recheck off, as that needs one
// document to work on. The actions are set before the early return, so they are refreshed even
// when the filter stays the same.
void WdgMessageList::setFiltroCartella(KivCartella *cartella)
{
    m_recheck->setEnabled(cartella != nullptr);
    m_goToRow->setEnabled(true);
    if (m_filtro.data() == cartella)
        return;
    m_filtro = cartella;
    aggiorna();
}

void WdgMessageList::addMessage(qulonglong id)
{
    if (!m_manager)
        return;
    const MsgMgrMessage message = m_manager->GetMessage(id);
    KivCartella *filtro = m_filtro.data();
    if (filtro && message.document != filtro)
        return;
    // The first argument is true only when no filter is set and rows of different documents can
    // stand side by side.
    QString text = message.GetFullText(!filtro, false);
    // One line per message: a multi-line text would make the list unreadable.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, id);
    addItem(item);
    m_countNotice->changed();
}

void WdgMessageList::deleteMessage(qulonglong id)
{
    // Both positions are taken before any row goes, since removing rows can move the current row
    // and the scroll position. On an empty list top is -1 and nothing is scrolled back.
    const int current = currentRow();
    const QModelIndex topIndex = indexAt(QPoint(0, 0));
    const int top = topIndex.isValid() ? topIndex.row() : -1;
    int row = 0;
    while (row < count()) {
        if (IdOf(item(row)) == id) {
            // takeItem hands the item over to the caller, so it must be deleted here. The row
            // number isn't raised, because the next line has moved into this place: after removing
            // row 3, the former row 4 is the new row 3.
            delete takeItem(row);
            m_countNotice->changed();
        } else {
            ++row;
        }
    }
    // The rows are restored by number: the lines that followed have moved up to take them.
    if (top >= 0 && top < count())
        scrollToItem(item(top), QAbstractItemView::PositionAtTop);
    // If the last row was current and has been removed, its number is past the end and the list's
    // own choice of a current row stands.
    if (current >= 0 && current < count())
        setCurrentRow(current);
}

void WdgMessageList::copyMessages()
{
    QString text;
    for (const QListWidgetItem *selected : selectedItems())
        text += selected->text() + QLatin1Char('\n');
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

// Asks the manager to clear and removes no rows itself; they go when its signals reach
// deleteMessage or aggiorna.
void WdgMessageList::clearClicked()
{
    if (!m_manager)
        return;
    if (KivCartella *filtro = m_filtro.data())
        m_manager->ClearList(filtro, false);
    else
        m_manager->ClearList(false);
}

void WdgMessageList::goToRowClicked()
{
    // With no current row this passes null, which itemDoubleClicked ignores.
    itemDoubleClicked(currentItem());
}

void WdgMessageList::ricontrollaClicked()
{
    KivCartella *filtro = m_filtro.data();
    if (!filtro)
        return;
    if (KivAction *logic = filtro->GetAction())
        logic->RecheckAll();
}

void WdgMessageList::itemDoubleClicked(QListWidgetItem *item)
{
    if (!item || !m_manager)
        return;
    const MsgMgrMessage message = m_manager->GetMessage(IdOf(item));
    KivCartMgr *documents = ToolMgr::GetCartMgr();
    // The document may have been closed since the message was written, so the pointer is first
    // looked up among the open documents.
    if (!message.document || !documents || !documents->IsDocumentOpen(message.document))
        return;
    auto *windows = qobject_cast<KDWindowMangager *>(GetRegisteredWindowManager());
    if (!windows)
        return;
    // The table pointer is followed only once the manager confirms it is still open.
    if (message.table && documents->IsDataUnitOpen(message.table) &&
        message.table->GetDocument() == message.document) {
        windows->showKivWindow(message.document, message.table->GetId(), message.row,
                               message.column);
        return;
    }
    // Reached when the message names no table, or one that is closed or belongs to another
    // document: the document's window is shown without a position.
    windows->showKivWindow(message.document);
}

void WdgMessageList::itemSelectionChanged()
{
    // Looks at the current item rather than the selection because both actions work on the current
    // item, however many rows are selected.
    const bool hasCurrent = currentItem() != nullptr;
    m_goToRow->setEnabled(hasCurrent);
    m_viewHelp->setEnabled(hasCurrent);
}

// Returns true only when a topic was requested. A message without an id gives a beep; with no
// current item nothing happens.
bool WdgMessageList::openHelp()
{
    QListWidgetItem *item = currentItem();
    if (!item || !m_manager)
        return false;
    const MsgMgrMessage message = m_manager->GetMessage(IdOf(item));
    if (!message.msgId.isEmpty()) {
        OpenHelpTopic(message.msgId);
        return true;
    }
    kiv::GetUserDialogs().Beep();
    return false;
}

void WdgMessageList::testModeChanged(bool on)
{
    // Listening resumes before the rebuild, which picks up whatever was added or removed while the
    // signals were disconnected.
    FollowManager(!on);
    if (!on)
        aggiorna();
}

void WdgMessageList::keyPressEvent(QKeyEvent *event)
{
    // Handled before the base class, whose own copy takes only the current item; this way the
    // shortcut copies every selected row, as the menu's Copy does.
    if (event->matches(QKeySequence::Copy)) {
        copyMessages();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
