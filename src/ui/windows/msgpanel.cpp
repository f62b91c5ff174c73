/*
 * Shows what the current document window reports about itself, next to the message list. Both
 * update slots ask the window manager for the current window at each call and keep no copy of it,
 * so they have to be called again whenever the window or its contents change. Manager and display
 * are optional, and a missing one is skipped.
 */
#include "msgpanel.h"

#include "infomessages.h"
#include "kdwindowmangager.h"
#include "kivdatawindow.h"
#include "progressdisplay.h"
#include "wdgmessagelist.h"

#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>

namespace kiv {

MsgPanel::MsgPanel(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("tabWidget"));
    m_info = new QTextBrowser(this);
    m_info->setObjectName(QStringLiteral("infoWidget"));
    m_info->setReadOnly(true);
    addTab(m_info, tr("Info"));
    m_messages = new WdgMessageList(this);
    m_messages->setFrameShape(QFrame::NoFrame);
    addTab(m_messages, tr("Messages"));
    connect(m_messages, &WdgMessageList::messageCountChanged, this,
            &MsgPanel::updateMessageListLabel);
    // The signal reports only later changes, so the first title is set by hand.
    updateMessageListLabel();
}

void MsgPanel::SetWindowManager(KDWindowMangager *manager)
{
    m_windows = manager;
}

void MsgPanel::SetProgressDisplay(ProgressDisplay *display)
{
    m_display = display;
}

void MsgPanel::updateMessageListLabel()
{
    const int index = indexOf(m_messages);
    const int count = m_messages->count();
    // Three messages give "Messages (3)"; an empty list shows no number.
    setTabText(index, count > 0 ? tr("Messages (%1)").arg(count) : tr("Messages"));
}

void MsgPanel::updateMessageList()
{
    KivDataWindow *window = m_windows ? m_windows->currentKivWindow() : nullptr;
    // Without a current window the filter is set to null.
    m_messages->setFiltroCartella(window ? window->GetCartella() : nullptr);
}

void MsgPanel::updateInfoWindow()
{
    QStatusBar *statusBar = m_display ? m_display->GetStatusBar() : nullptr;
    QLabel *sumLabel = m_display ? m_display->GetSumLabel() : nullptr;
    KivDataWindow *window = m_windows ? m_windows->currentKivWindow() : nullptr;
    // With no window the old texts would describe a document no longer current, so they are
    // cleared.
    if (!window) {
        if (statusBar)
            statusBar->clearMessage();
        m_info->clear();
        if (sumLabel)
            sumLabel->clear();
        return;
    }
    InfoMessages info;
    window->RecuperaInfo(info);
    m_info->setHtml(info.GetHtml());
    // While an operation runs the status bar shows its progress and closing note.
    const bool running = m_display && m_display->IsOperationRunning();
    // Only the status bar waits for the operation; the info text and the sum are updated
    // regardless.
    if (statusBar && !running) {
        if (info.GetStatusText().isEmpty())
            statusBar->clearMessage();
        else
            statusBar->showMessage(info.GetStatusText());
    }
    if (sumLabel)
        sumLabel->setText(info.GetSumText());
}

} // namespace kiv
