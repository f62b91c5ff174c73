#pragma once

#include <QListWidget>
#include <QPointer>

namespace kiv {
class CoalescedNotice;
}

class KivCartella;
class MsgMgr;
class QAction;

// The list of messages in the main window's message pane. It mirrors the program's message
// manager: every message posted there is one line, all of them or only those of one document
// (the document of the active window). A double click opens the document's window at the
// table, row and column the message concerns. The list keeps only the manager's message ids
// in its items and asks the manager for a message whenever it needs one, so it never holds a
// message the manager has dropped.
//
// Created once by the main window; lives as long as it. The message manager is the
// application's one (not owned). GUI thread only.
class WdgMessageList : public QListWidget
{
    Q_OBJECT
public:
    // A change of the count is told once the work that made it is done, with the paint of the
    // moment; the changes that follow within this interval are told once at its end.
    static constexpr int CountDelayMs = 250;

    explicit WdgMessageList(QWidget *parent = nullptr);
    ~WdgMessageList() override;

    [[nodiscard]] KivCartella *GetFiltroCartella() const;

    [[nodiscard]] QAction *GetGoToRowAction() const { return m_goToRow; }
    [[nodiscard]] QAction *GetRecheckAction() const { return m_recheck; }
    [[nodiscard]] QAction *GetCopyAction() const { return m_copy; }
    [[nodiscard]] QAction *GetClearAllAction() const { return m_clearAll; }
    [[nodiscard]] QAction *GetViewHelpAction() const { return m_viewHelp; }

public slots:
    void aggiorna();
    void setFiltroCartella(KivCartella *cartella);
    bool openHelp();
    void addMessage(qulonglong id);
    void deleteMessage(qulonglong id);
    void copyMessages();
    void clearClicked();
    void goToRowClicked();
    void ricontrollaClicked();
    void itemDoubleClicked(QListWidgetItem *item);
    void itemSelectionChanged();
    // While on, the list stops following the message manager; off rebuilds it. Connected to
    // the manager's TestModeChanged: the list stands still while a command collects the
    // messages of its log.
    void testModeChanged(bool on);

signals:
    void messageCountChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FollowManager(bool follow);
    [[nodiscard]] static qulonglong IdOf(const QListWidgetItem *item);

    QAction *m_goToRow = nullptr;
    QAction *m_recheck = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_clearAll = nullptr;
    QAction *m_viewHelp = nullptr;
    QPointer<KivCartella> m_filtro;
    kiv::CoalescedNotice *m_countNotice = nullptr;
    QPointer<MsgMgr> m_manager;
};
