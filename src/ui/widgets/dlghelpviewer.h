#pragma once

#include "dlgbase.h"

#include <QString>
#include <QUrl>

class QPushButton;
class QTextBrowser;

// The help window: shows the help pages shipped with the program (or those of the folder the
// settings name) inside the program, so help needs no browser. A link to another page opens
// it here, Back and Forward walk the pages seen, Contents shows the index page; a web or mail
// address goes to the desktop, a page missing in its language is taken from "en". Not modal;
// it deletes itself when closed. One window per parent: a second request over the same parent
// shows the new page in the window already open. GUI thread only.
class DlgHelpViewer final : public DlgBase
{
    Q_OBJECT
public:
    explicit DlgHelpViewer(QWidget *parent = nullptr);
    ~DlgHelpViewer() override;

    // Shows the page file (an absolute path) and remembers it in the history; false, and
    // nothing changes, for a file that is no readable page.
    bool ShowPage(const QString &file);
    // The file shown, with its anchor when a link named one; empty before the first page.
    [[nodiscard]] QUrl Source() const;
    [[nodiscard]] QString PageTitle() const;
    [[nodiscard]] QTextBrowser *Browser() const { return m_browser; }

    // The window over the parent (the active window when null), made on the first request,
    // shown and raised, with the page in it; null when the file is no readable page.
    static DlgHelpViewer *ShowPageOver(const QString &file, QWidget *parent = nullptr);

public slots:
    void Back();
    void Forward();
    void Contents();
    void CmPrint();

private:
    // A click on a link: a page in the window, anything else to the desktop.
    void FollowLink(const QUrl &link);
    void UpdateState();

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
    QPushButton *m_contents = nullptr;
};
