#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>

class KDWindowMangager;
class KivCartella;
class KivDataWindow;
class QAction;
class QActionGroup;
class QDragEnterEvent;
class QDropEvent;
class QMdiArea;
class MenuFiltriCartella;
class QMenu;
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
// Every document command reaches the current document window through one set of actions that
// the menus, rebuilt whenever the current window or table changes, and the standard tool bar
// share; they are enabled only while a document window is current and no long operation runs.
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

    // Milliseconds since an arbitrary start; the manual version check waits for the portal
    // on this clock. Tests replace it; an empty clock is the process's monotonic clock.
    using ElapsedClock = std::function<qint64()>;
    static ElapsedClock SetVersionCheckClock(ElapsedClock clock);
    // How long the manual version check waits for the portal's answer.
    static constexpr int VersionCheckWaitMs = 12000;
    // How often a start-up offer that found the program busy looks again.
    static constexpr int OfferRetryMs = 500;

    // Main windows constructed in this process so far.
    [[nodiscard]] static int GetCreatedCount();

    // The actions and menus, for the tests and for the windows that add to them.
    [[nodiscard]] QAction *GetNewAction() const { return newAct; }
    [[nodiscard]] QAction *GetOpenAction() const { return openAct; }
    [[nodiscard]] QAction *GetCloseAction() const { return closeAct; }
    [[nodiscard]] QAction *GetCloseAllAction() const { return closeAllAct; }
    [[nodiscard]] QAction *GetSaveAction() const { return saveAct; }
    [[nodiscard]] QAction *GetSaveAsAction() const { return saveAsAct; }
    [[nodiscard]] QAction *GetSaveAllAction() const { return saveAllAct; }
    [[nodiscard]] QAction *GetUndoAction() const { return undoAct; }
    [[nodiscard]] QAction *GetRedoAction() const { return redoAct; }
    [[nodiscard]] QAction *GetAddRowAction() const { return addRowAct; }
    [[nodiscard]] QAction *GetBoldAction() const { return boldAct; }
    [[nodiscard]] QAction *GetStartPageAction() const { return startPageAct; }
    [[nodiscard]] QAction *GetAddToFavoritesAction() const { return addToFavoritesAct; }
    [[nodiscard]] QAction *GetExitAction() const { return exitAct; }
    [[nodiscard]] QMenu *GetFileMenu() const { return fileMenu; }
    [[nodiscard]] QMenu *GetRecentFilesMenu() const { return recentFilesMenu; }
    [[nodiscard]] QMenu *GetFavoriteFilesMenu() const { return favoriteFilesMenu; }
    [[nodiscard]] QMenu *GetToolsMenu() const { return toolsMenu; }
    [[nodiscard]] QMenu *GetWindowMenu() const { return windowMenu; }
    [[nodiscard]] QMenu *GetHelpMenu() const { return helpMenu; }
    [[nodiscard]] MenuFiltriCartella *GetScriptsMenu() const { return scriptsMenu; }
    // The actions that need a current document window that is not busy.
    [[nodiscard]] QList<QAction *> GetIdleDocumentActions() const { return m_idleActions; }

public slots:
    // Opens a document file and shows it.
    void open(const QString &fileName);
    // Asks for a document file and opens it.
    void open();
    // A new document through the new-file dialogs, shown with its properties dialog.
    void newFile();
    void closeFile();
    void closeAll();
    // Saves the document of every document window, skipping the other sub-windows.
    void saveAll();
    void convertFile();
    // One more window on the current window's document.
    void newWindows();
    void clearRecentFileList();
    void addCurrentFileToFavorites();
    void addFileToFavorites();
    void manageFavoritesFiles();
    void updateRecentFilesMenu();
    void updateFavoriteFilesMenu();
    void changeProgramOptions();
    void openInfoWindow();
    void openMessageWindow();
    void about();
    void notImplemented();
    void openSupportPage();
    void openContactFormPage();
    // Hands a mail to the support, with the program's technical data, to the mail program.
    void emailToSupport();

    void updateMenus();
    void updateFileMenu();
    void updateToolsMenu();
    void updateActions();
    void updateSaveActions();
    void updateStyleActions();
    void updateUndoRedoActions();
    // The update check and the support page need a site; without one they are off.
    void updateSiteActions();

    // Forwarders to the current document window; nothing without one.
    void fileProperties();
    void addFunctionalities();
    void addOneRow();
    void copy();
    void copyFromAbove();
    void createFileCopy();
    void cut();
    void eseguiMacro();
    void exportPdf();
    void fileMerge();
    void fileInfo();
    void find();
    void findNext();
    void openContainingFolder();
    void pageSetup();
    void paste();
    void selectAll();
    void print();
    void printAsPdf();
    void preview();
    void redo();
    void recalculateAccounting();
    void recheckAccounting();
    void save();
    void saveAs();
    void sendEmail();
    void setStyleBold();
    void setupFields();
    void undo();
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
    // The version checks: by themselves once a day after start, and on the user's request.
    void updateProgramVersionAtStartup();
    void verifyProgramVersionAtStartup();
    void offerDownloadWhenIdle();
    void updateProgramVersion();
    void verifyProgramVersion();
    void kivWindowCreated(KivDataWindow *window);
    void subWindowActivated(QMdiSubWindow *window);
    void setCurrentKivWindow(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void createActions();
    void setActionTexts();
    void createMenus();
    void fillToolBar();
    [[nodiscard]] KivDataWindow *currentKivWindow() const;
    // A current document window while no long operation runs.
    [[nodiscard]] bool hasIdleDocument() const;
    QAction *NewAction(const char *icon, void (kiv70::*slot)(), bool needsIdleDocument);
    void AddWindowAction(QAction *action, bool inWindowMenu = true);
    // The placement of a window whose user never placed it.
    [[nodiscard]] QRect FirstStartGeometry() const;
    void addFileToFavorites(const QString &fileName);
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

    QAction *newAct = nullptr;
    QAction *openAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *closeAllAct = nullptr;
    QAction *filePropertiesAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *saveAsAct = nullptr;
    QAction *saveAllAct = nullptr;
    QAction *exportPdfAct = nullptr;
    QAction *pageSetupAct = nullptr;
    QAction *printAct = nullptr;
    QAction *printAsPdfAct = nullptr;
    QAction *previewAct = nullptr;
    QAction *sendEmailAct = nullptr;
    QAction *openFolderAct = nullptr;
    QAction *clearRecentAct = nullptr;
    QAction *addToFavoritesAct = nullptr;
    QAction *manageFavoritesAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QAction *cutAct = nullptr;
    QAction *copyAct = nullptr;
    QAction *pasteAct = nullptr;
    QAction *copyFromAboveAct = nullptr;
    QAction *addRowAct = nullptr;
    QAction *boldAct = nullptr;
    QAction *recheckAct = nullptr;
    QAction *findAct = nullptr;
    QAction *findNextAct = nullptr;
    QAction *setupFieldsAct = nullptr;
    QAction *fileInfoAct = nullptr;
    QAction *addFunctionalitiesAct = nullptr;
    QAction *createFileCopyAct = nullptr;
    QAction *convertFileAct = nullptr;
    QAction *fileMergeAct = nullptr;
    QAction *programOptionsAct = nullptr;
    QAction *newWindowAct = nullptr;
    QAction *tileAct = nullptr;
    QAction *cascadeAct = nullptr;
    QAction *nextWindowAct = nullptr;
    QAction *nextWindowToolAct = nullptr;
    QAction *previousWindowAct = nullptr;
    QAction *messagesAct = nullptr;
    QAction *soundAct = nullptr;
    QAction *clearMessagesAct = nullptr;
    QAction *startPageAct = nullptr;
    QAction *helpAct = nullptr;
    QAction *shortcutsAct = nullptr;
    QAction *checkUpdatesAct = nullptr;
    QAction *supportAct = nullptr;
    QAction *supportMailAct = nullptr;
    QAction *aboutAct = nullptr;
    QActionGroup *windowActionGroup = nullptr;
    QList<QAction *> m_idleActions;

    QMenu *fileMenu = nullptr;
    QMenu *recentFilesMenu = nullptr;
    QMenu *favoriteFilesMenu = nullptr;
    QMenu *toolsMenu = nullptr;
    QMenu *windowMenu = nullptr;
    QMenu *helpMenu = nullptr;
    MenuFiltriCartella *scriptsMenu = nullptr;
    QMenu *windowsMenu = nullptr;
    bool m_versionCheckScheduled = false;
    // Each check drops only its own link to the portal, which other parts of the program share.
    QMetaObject::Connection m_startupCheckConnection;
    QMetaObject::Connection m_manualCheckConnection;
    bool m_manualCheckRunning = false;
    QString m_pendingOffer; // a newer version found at start, offered when the program is idle
    bool m_formBuilt = false;
};
