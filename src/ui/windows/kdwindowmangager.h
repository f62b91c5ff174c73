#pragma once

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>

#include <functional>

class KivAction;
class KivCartella;
class KivDataWindow;
class QMdiSubWindow;
class QWidget;

// Manages the document windows inside the main window's MDI area: creates the window class
// that belongs to a document's kind, places and shows it, finds the window of a document,
// activates the next or previous document window and numbers the windows of a document that
// is shown in more than one window.
//
// The window classes of the document kinds live above this library, so each registers itself
// here (RegisterWindowClass, in the order the kinds are to be tested); a document whose logic
// matches none gets a plain KivDataWindow.
//
// One instance per main window, living as long as it; the MDI area is not owned. GUI thread
// only.
class KDWindowMangager : public QObject
{
    Q_OBJECT
public:
    // Whether a document's logic belongs to a window class (a test that also matches
    // subclasses of the logic class).
    using LogicMatcher = std::function<bool(const KivAction *)>;
    using WindowFactory =
        std::function<KivDataWindow *(KivCartella *, QWidget *parent, Qt::WindowFlags flags)>;

    // Size of a window placed without a stored placement, and the cascade step between two
    // such windows; the offset wraps before CascadeWrap.
    static constexpr int DefaultWidth = 780;
    static constexpr int DefaultHeight = 460;
    static constexpr int CascadeStep = 20;
    static constexpr int CascadeWrap = 100;

    KDWindowMangager(QMdiArea *area, QObject *parent = nullptr);
    ~KDWindowMangager() override;

    // Process-wide list of window classes, tested in registration order.
    static void RegisterWindowClass(LogicMatcher matches, WindowFactory create);
    static void ClearWindowClasses();

    [[nodiscard]] QMdiArea *GetMdiArea() const { return m_mdiArea.data(); }
    [[nodiscard]] int GetCascadeOffset() const { return m_cascadeOffset; }

    void closeAllSubWindows();
    [[nodiscard]] KivDataWindow *currentKivWindow() const;
    [[nodiscard]] KivDataWindow *windowOfDocument(KivCartella *cartella) const;
    [[nodiscard]] QList<KivDataWindow *> allKivWindows(QMdiArea::WindowOrder order) const;
    [[nodiscard]] QList<KivDataWindow *> windowsOfDocument(KivCartella *cartella) const;
    void renumberWindows(KivCartella *cartella);

public slots:
    void activatePreviousKivWindow();
    void activateNextKivWindow();
    void setCurrentKivWindow(QWidget *window);
    KivDataWindow *showKivWindow(KivCartella *cartella);
    KivDataWindow *showKivWindow(KivCartella *cartella, int dataId, long nrRiga, int ncd);
    KivDataWindow *showKivWindow(KivCartella *cartella, int dataId, long nrRiga);
    KivDataWindow *showKivWindow(KivCartella *cartella, int dataId);
    KivDataWindow *createNewKivWindow(KivCartella *cartella);
    void RifareVisualizzazione();

signals:
    void kivWindowCreated(KivDataWindow *window);
    void subWindowActivated(QMdiSubWindow *subWindow);

private slots:
    void activeSubWindowChanged(QMdiSubWindow *subWindow);

private:
    [[nodiscard]] bool IsHeldByManager(KivCartella *cartella) const;
    KivDataWindow *ConstructWindow(KivCartella *cartella);
    void ActivateWindowOf(QWidget *window);
    void ActivateNeighbour(bool next);

    QPointer<QMdiArea> m_mdiArea;
    QPointer<KivCartella> m_lastActiveCartella;
    int m_cascadeOffset = 0;
};
