#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

class DocumentSubWindow;
class KivCartella;
class QMdiArea;
class QSignalMapper;
class QSplitter;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QToolBar;
class QUrl;
class QVBoxLayout;

// The program's only top-level window: an MDI area with one sub-window per document window
// (and the start page) above a tab widget with the information panel, plus the menu bar, the
// two tool bars and the status bar. It remembers its placement in the program settings and
// closes only when every document window has agreed to close. Created, initialised and shown
// by the application object, destroyed by it after the event loop. GUI thread only.
//
// Not here yet, to be attached by their own parts: the window manager of the document windows
// (until then the MDI area holds DocumentSubWindow), the actions, menus and tool-bar entries,
// the progress display and status-bar label, the message list tab and the edit bar's editor,
// drag and drop of files, and the program-version check.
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
    [[nodiscard]] QTabWidget *GetTabWidget() const { return tabWidget; }
    [[nodiscard]] QTextBrowser *GetInfoWidget() const { return infoWidget; }
    [[nodiscard]] QMdiSubWindow *GetStartPage() const { return m_startPage; }
    // Whether the construction scheduled the start-up version check.
    [[nodiscard]] bool IsVersionCheckScheduled() const { return m_versionCheckScheduled; }

    // Main windows constructed in this process so far.
    [[nodiscard]] static int GetCreatedCount();

public slots:
    // Opens a document file and shows it.
    void open(const QString &fileName);
    // Shows an open document in its window (creating one when needed); null for null.
    DocumentSubWindow *showDocument(KivCartella *document);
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
    QTabWidget *tabWidget = nullptr;
    QWidget *tabInfo = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QTextBrowser *infoWidget = nullptr;
    QToolBar *mainToolBar = nullptr;
    QToolBar *cellEditBar = nullptr;

    QTimer *m_progressTimer = nullptr;
    QSignalMapper *m_signalMapper = nullptr;
    QPointer<QMdiSubWindow> m_startPage;
    bool m_versionCheckScheduled = false;
    bool m_formBuilt = false;
};
