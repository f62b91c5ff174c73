/*
 * Keeps the link between open documents and their subwindows in an MDI area. A request to show a
 * document first looks for an existing window and otherwise builds one through the registered
 * window classes, wraps it in a subwindow, places it and opens the main table. Windows are found
 * by walking the area's subwindows on demand, so no separate list has to be kept in step.
 * Activation changes come back from the area and renumber the windows of the document that was
 * active before. Documents the document manager does not hold open are refused.
 */
#include "kdwindowmangager.h"

#include "appglobals.h"
#include "appicons.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"

#include <QBrush>
#include <QColor>
#include <QMdiSubWindow>
#include <QRect>

#include <vector>

namespace {

// One registered kind: the test on the document's logic and the function that builds its window.
// Registration ensures that neither is empty.
struct WindowClass
{
    KDWindowMangager::LogicMatcher matches;
    KDWindowMangager::WindowFactory create;
};

// A local static, so that a kind can register itself during static initialisation, whatever order
// the source files are initialised in.
std::vector<WindowClass> &WindowClasses()
{
    static std::vector<WindowClass> classes;
    return classes;
}

// Null for a missing subwindow and for one that holds another sort of widget, so callers can skip
// foreign windows with a single test.
KivDataWindow *WindowInside(QMdiSubWindow *subWindow)
{
    return subWindow ? qobject_cast<KivDataWindow *>(subWindow->widget()) : nullptr;
}

} // namespace

KDWindowMangager::KDWindowMangager(QMdiArea *area, QObject *parent)
    : QObject(parent), m_mdiArea(area)
{
    // Without an area the object stays usable but inert: the methods that need the area test the
    // pointer first.
    if (!area)
        return;
    // Connected first, so listeners of the forwarded signal run before the renumbering done by
    // activeSubWindowChanged.
    connect(area, &QMdiArea::subWindowActivated, this, &KDWindowMangager::subWindowActivated);
    connect(area, &QMdiArea::subWindowActivated, this, &KDWindowMangager::activeSubWindowChanged);
    area->setBackground(QBrush(QColor(202, 212, 227)));
}

KDWindowMangager::~KDWindowMangager() = default;

void KDWindowMangager::RegisterWindowClass(LogicMatcher matches, WindowFactory create)
{
    // Calling an empty std::function throws, so an incomplete pair is refused here instead of
    // failing later in ConstructWindow.
    if (!matches || !create)
        return;
    WindowClasses().push_back({std::move(matches), std::move(create)});
}

void KDWindowMangager::ClearWindowClasses()
{
    WindowClasses().clear();
}

bool KDWindowMangager::IsHeldByManager(KivCartella *cartella) const
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    return cartella && manager && manager->IsDocumentOpen(cartella);
}

// The first match wins. Since a matcher also accepts subclasses, a specialised logic must be
// registered before its base, or the base's window would be built for it. The caller has already
// checked that cartella is not null.
KivDataWindow *KDWindowMangager::ConstructWindow(KivCartella *cartella)
{
    const KivAction *logic = cartella->GetAction();
    for (const WindowClass &windowClass : WindowClasses()) {
        if (windowClass.matches(logic))
            return windowClass.create(cartella, m_mdiArea.data(), Qt::WindowFlags());
    }
    return new KivDataWindow(cartella, m_mdiArea.data(), Qt::WindowFlags());
}

void KDWindowMangager::closeAllSubWindows()
{
    if (m_mdiArea)
        m_mdiArea->closeAllSubWindows();
}

KivDataWindow *KDWindowMangager::currentKivWindow() const
{
    return m_mdiArea ? WindowInside(m_mdiArea->currentSubWindow()) : nullptr;
}

QList<KivDataWindow *> KDWindowMangager::allKivWindows(QMdiArea::WindowOrder order) const
{
    QList<KivDataWindow *> windows;
    if (!m_mdiArea)
        return windows;
    for (QMdiSubWindow *subWindow : m_mdiArea->subWindowList(order)) {
        if (KivDataWindow *window = WindowInside(subWindow))
            windows.append(window);
    }
    return windows;
}

// Uses creation order, not stacking order, so window numbers do not change when the user brings
// another window to the front. It also makes windowOfDocument return the oldest window.
QList<KivDataWindow *> KDWindowMangager::windowsOfDocument(KivCartella *cartella) const
{
    QList<KivDataWindow *> windows;
    if (!cartella)
        return windows;
    for (KivDataWindow *window : allKivWindows(QMdiArea::CreationOrder)) {
        if (window->GetCartella() == cartella)
            windows.append(window);
    }
    return windows;
}

KivDataWindow *KDWindowMangager::windowOfDocument(KivCartella *cartella) const
{
    const QList<KivDataWindow *> windows = windowsOfDocument(cartella);
    return windows.isEmpty() ? nullptr : windows.first();
}

// A single window gets 0, which the title shows as no number; three windows get 1, 2 and 3. A null
// document gives an empty list and changes nothing.
void KDWindowMangager::renumberWindows(KivCartella *cartella)
{
    const QList<KivDataWindow *> windows = windowsOfDocument(cartella);
    if (windows.size() == 1) {
        windows.first()->SetWindowNumber(0);
        return;
    }
    int number = 1;
    for (KivDataWindow *window : windows)
        window->SetWindowNumber(number++);
}

KivDataWindow *KDWindowMangager::createNewKivWindow(KivCartella *cartella)
{
    if (!m_mdiArea || !IsHeldByManager(cartella))
        return nullptr;
    KivDataWindow *window = ConstructWindow(cartella);
    if (!window)
        return nullptr;

    // Read before the new window is shown, because showing it makes it the current one. A new
    // window opens maximised when the one before it was.
    QMdiSubWindow *previous = m_mdiArea->currentSubWindow();
    const bool previousMaximized = previous && previous->isMaximized();

    // Qt wraps the window in a QMdiSubWindow that becomes its parent widget; ActivateWindowOf
    // depends on that parent.
    QMdiSubWindow *subWindow = m_mdiArea->addSubWindow(window);
    subWindow->setWindowIcon(LoadAppIcon("kivtable"));
    // The slot is called by name, so renaming it would fail at run time and not at compile time.
    // The direct connection makes it run before the activation goes on, and naming window as
    // context ends the connection with the window.
    connect(subWindow, &QMdiSubWindow::aboutToActivate, window, [window] {
        QMetaObject::invokeMethod(window, "AboutToActivate", Qt::DirectConnection);
    });
    // Sent before the window is shown, so listeners can connect to it in time for its first show.
    emit kivWindowCreated(window);

    if (previousMaximized) {
        window->showMaximized();
    } else {
        // A rectangle that is not found stays empty (right and bottom one short of left and
        // top); the flag starts set so that a placement without it opens maximised.
        QRect stored(QPoint(0, 0), QPoint(-1, -1));
        bool maximized = true;
        if (window->restorePlacement(&maximized, &stored)) {
            // QRect's right and bottom are the last pixels inside, hence the added one: left 10
            // and right 789 give a width of 780.
            const int width = stored.right() - stored.left() + 1;
            const int height = stored.bottom() - stored.top() + 1;
            // Slivers left by a broken save are not restored: the window would be
            // impossible to grab.
            if (width >= 20 && height >= 10) {
                // A stored rectangle wholly outside the area, for instance after the main window
                // became smaller, gives its size but not its position.
                if (stored.intersects(m_mdiArea->rect()))
                    subWindow->setGeometry(stored);
                else
                    subWindow->resize(width, height);
            }
        } else {
            maximized = false;
            subWindow->setGeometry(
                QRect(m_cascadeOffset, m_cascadeOffset, DefaultWidth, DefaultHeight));
            // Successive windows start at 0, 20, 40, 60 and 80 pixels, then at 0 again.
            m_cascadeOffset = (m_cascadeOffset + CascadeStep) % CascadeWrap;
        }
        if (maximized)
            window->showMaximized();
        else
            window->show();
    }

    // Row -1 brings the main table's tab to the front without moving its current cell.
    window->ShowKivDataUnit(cartella->GetMainTableId(), -1, 0);
    return window;
}

KivDataWindow *KDWindowMangager::showKivWindow(KivCartella *cartella, int dataId, long nrRiga,
                                               int ncd)
{
    if (!IsHeldByManager(cartella))
        return nullptr;
    // An existing window is reused; a new one is made when the document has none.
    // createNewKivWindow has then already opened the main table, and the requested table is
    // brought forward afterwards.
    KivDataWindow *window = windowOfDocument(cartella);
    if (!window)
        window = createNewKivWindow(cartella);
    if (!window)
        return nullptr;
    ActivateWindowOf(window);
    window->ShowKivDataUnit(dataId, nrRiga, ncd);
    return window;
}

KivDataWindow *KDWindowMangager::showKivWindow(KivCartella *cartella, int dataId, long nrRiga)
{
    return showKivWindow(cartella, dataId, nrRiga, 0);
}

KivDataWindow *KDWindowMangager::showKivWindow(KivCartella *cartella, int dataId)
{
    return showKivWindow(cartella, dataId, -1, 0);
}

KivDataWindow *KDWindowMangager::showKivWindow(KivCartella *cartella)
{
    if (!IsHeldByManager(cartella))
        return nullptr;
    // Here an existing window is just activated, so the user finds the tab and cell that were
    // left.
    if (KivDataWindow *window = windowOfDocument(cartella)) {
        ActivateWindowOf(window);
        return window;
    }
    return showKivWindow(cartella, cartella->GetMainTableId(), -1, 0);
}

void KDWindowMangager::setCurrentKivWindow(QWidget *window)
{
    ActivateWindowOf(window);
}

void KDWindowMangager::ActivateWindowOf(QWidget *window)
{
    if (!window || !m_mdiArea)
        return;
    // A widget that is not directly inside a subwindow is ignored.
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        m_mdiArea->setActiveSubWindow(subWindow);
}

void KDWindowMangager::ActivateNeighbour(bool next)
{
    if (!m_mdiArea)
        return;
    const QList<KivDataWindow *> windows = allKivWindows(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    // With no current document window the search starts from the first. Among three windows, next
    // goes from index 2 to 0 and previous from 0 to 2; a single window chooses itself.
    int position = windows.indexOf(currentKivWindow());
    if (position < 0)
        position = 0;
    const int last = windows.size() - 1;
    int chosen = 0;
    if (next)
        chosen = position >= last ? 0 : position + 1;
    else
        chosen = position <= 0 ? last : position - 1;
    ActivateWindowOf(windows.at(chosen));
}

void KDWindowMangager::activateNextKivWindow()
{
    ActivateNeighbour(true);
}

void KDWindowMangager::activatePreviousKivWindow()
{
    ActivateNeighbour(false);
}

void KDWindowMangager::activeSubWindowChanged(QMdiSubWindow *subWindow)
{
    // Qt sends null when no subwindow is active. The remembered document is kept then, so its
    // windows are still renumbered at the next real activation.
    if (!subWindow)
        return;
    // Renumbering is done for the document being left, before the new one is remembered. The
    // remembered pointer is a QPointer, so a document deleted meanwhile reads as null and is
    // skipped.
    renumberWindows(m_lastActiveCartella.data());
    KivDataWindow *window = WindowInside(subWindow);
    m_lastActiveCartella = window ? window->GetCartella() : nullptr;
}

void KDWindowMangager::RifareVisualizzazione()
{
    for (KivDataWindow *window : allKivWindows(QMdiArea::CreationOrder))
        window->RifareVisualizzazione();
}
