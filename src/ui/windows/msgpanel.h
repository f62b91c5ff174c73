#pragma once

#include <QPointer>
#include <QTabWidget>

class KDWindowMangager;
class QTextBrowser;
class WdgMessageList;

namespace kiv {

class ProgressDisplay;

// The lower panel of the main window: the tab "Info" with the information about the current
// cell of the current document window, and the message list, whose tab shows the number of
// messages. It also writes the current cell's status text and selection sum into the status
// bar, which it leaves alone while a long operation owns it.
//
// The main window creates it under its MDI area, tells it its window manager and progress
// display, and connects the document windows' currentChanged() and cartellaModified() and
// the manager's subWindowActivated() to updateInfoWindow() and updateMessageList(). Owned by
// its parent widget; the manager and the display are not owned. GUI thread only.
class MsgPanel : public QTabWidget
{
    Q_OBJECT
public:
    explicit MsgPanel(QWidget *parent = nullptr);

    void SetWindowManager(KDWindowMangager *manager);
    void SetProgressDisplay(ProgressDisplay *display);

    [[nodiscard]] QTextBrowser *GetInfoWidget() const { return m_info; }
    [[nodiscard]] WdgMessageList *GetMessageList() const { return m_messages; }

public slots:
    void updateMessageList();
    void updateMessageListLabel();
    void updateInfoWindow();

private:
    QTextBrowser *m_info = nullptr;
    WdgMessageList *m_messages = nullptr;
    QPointer<KDWindowMangager> m_windows;
    QPointer<ProgressDisplay> m_display;
};

} // namespace kiv
