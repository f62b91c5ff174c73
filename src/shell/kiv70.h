#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class KDWindowMangager;
class KivCartella;
class KivDataWindow;
class QMdiArea;
class QSignalMapper;
class QSplitter;
class QTextBrowser;
class QToolBar;
class QUrl;
class QVBoxLayout;

namespace kiv {
class CellEditBar;
class MsgPanel;
class ProgressDisplay;
} // namespace kiv

// The program's only top-level window: an MDI area with one sub-window per document window
// (and the start page) above the lower panel with the information and the message list, plus
// the menu bar, the two tool bars and the status bar with the progress display. It owns the
// window manager of the document windows, remembers its placement in the program settings and
// closes only when every document window has agreed to close. Created, initialised and shown
// by the application object, destroyed by it after the event loop. GUI thread only.
//
// Not here until issue 40: the actions, menus and tool-bar entries, drag and drop of files,
// the widget style sheets and the program-version check.
class kiv70 : public QMainWindow
{
    Q_OBJECT
public:
    explicit kiv70(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~kiv70() override;

    // Builds the form and restores the stored placement; called once after construction.
    void initMainWindow();

    [[nodiscard]] QMdiArea *GetMdiArea() const { return mdiArea; }
    [[nodiscard]] QSplitter *GetSplitter() const { return splitter; }
    [[nodiscard]] kiv::MsgPanel *GetTabWidget() const { return tabWidget; }
    [[nodiscard]] QTextBrowser *GetInfoWidget() const { return infoWidget; }
    [[nodiscard]] KDWindowMangager *GetWindowManager() const { return m_windowManager; }
    [[nodiscard]] kiv::ProgressDisplay *GetProgressDisplay() const { return m_progress; }
    [[nodiscard]] kiv::CellEditBar *GetCellEditBar() const { return m_editBar; }
    [[nodiscard]] QMdiSubWindow *GetStartPage() const { return m_startPage; }
    // Whether the construction scheduled the start-up version check.
    [[nodiscard]] bool IsVersionCheckScheduled() const { return m_versionCheckScheduled; }

    // Main windows constructed in this process so far.
    [[nodiscard]] static int GetCreatedCount();

public slots:
    // Opens a document file and shows it.
    void open(const QString &fileName);
    // Shows an open document in its window (creating one when needed); null for null.
    KivDataWindow *showKivCartella(KivCartella *cartella);
    KivDataWindow *showKivCartella(KivCartella *cartella, int dataId);
    KivDataWindow *showKivCartella(KivCartella *cartella, int dataId, long nrRiga);
    KivDataWindow *showKivCartella(KivCartella *cartella, int dataId, long nrRiga, int ncd);
    void showStartPageWindow(bool maximized);
    void showStartPageWindow();
    void openShortcutHelp();
    void help();
    void openTopicHelp(const QUrl &url);
    void testHideMenu();
    void updateCaption();
    void updateZoomEditor();
    void zoomPercChanged();
    void updateProgramVersionAtStartup();
    void kivWindowCreated(KivDataWindow *window);
    void subWindowActivated(QMdiSubWindow *window);
    void setCurrentKivWindow(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    // Keeps the last normal geometry in the settings.
    void StoreGeometry();

    QWidget *m_central = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QSplitter *splitter = nullptr;
    QMdiArea *mdiArea = nullptr;
    kiv::MsgPanel *tabWidget = nullptr;
    QTextBrowser *infoWidget = nullptr;
    QToolBar *mainToolBar = nullptr;
    QToolBar *cellEditBar = nullptr;

    KDWindowMangager *m_windowManager = nullptr;
    kiv::ProgressDisplay *m_progress = nullptr;
    kiv::CellEditBar *m_editBar = nullptr;
    QSignalMapper *m_signalMapper = nullptr;
    QPointer<QMdiSubWindow> m_startPage;
    bool m_versionCheckScheduled = false;
    bool m_formBuilt = false;
};
