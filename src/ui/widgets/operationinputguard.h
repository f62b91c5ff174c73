#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace kiv {

// Holds back the user's input while an operation runs on the GUI thread: keys and clicks
// outside the progress strip are dropped (Escape anywhere cancels), and opened files and
// drops are kept and delivered once the operation has ended, so that no document changes
// under a running operation. Modal dialogs that the operation itself opens get their input
// as usual. Installed on the application for the length of one operation by whatever shows
// its progress (the main window's progress display, the print preview). GUI thread only.
class OperationInputGuard final : public QObject
{
public:
    OperationInputGuard(QWidget *progress, std::function<void()> cancel)
        : m_progress(progress), m_cancel(std::move(cancel))
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->installEventFilter(this);
    }

    ~OperationInputGuard() override
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }

    // Stops holding input back and hands on, after the operation's own code has returned to
    // the event loop, what was kept.
    void Release()
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        application->removeEventFilter(this);
        for (const QUrl &url : std::as_const(m_files))
            QCoreApplication::postEvent(application, new QFileOpenEvent(url));
        m_files.clear();
        if (m_drops.empty())
            return;
        auto drops = std::make_shared<std::vector<HeldDrop>>(std::move(m_drops));
        m_drops.clear();
        QTimer::singleShot(0, application, [drops] {
            for (HeldDrop &drop : *drops) {
                // A drop reaches a widget only within a drag that entered its window, so the
                // drag is entered again and dropped at the same place of the window.
                QWindow *handle = drop.window ? drop.window->windowHandle() : nullptr;
                if (!handle)
                    continue;
                QDragEnterEvent enter(drop.position, drop.actions, drop.data.get(), drop.buttons,
                                      drop.modifiers);
                QCoreApplication::sendEvent(handle, &enter);
                if (!enter.isAccepted())
                    continue;
                QDropEvent event(QPointF(drop.position), drop.actions, drop.data.get(),
                                 drop.buttons, drop.modifiers);
                QCoreApplication::sendEvent(handle, &event);
            }
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FileOpen:
            m_files.append(static_cast<QFileOpenEvent *>(event)->url());
            return true;
        case QEvent::Drop:
            return HoldDrop(watched, static_cast<QDropEvent *>(event));
        case QEvent::ShortcutOverride:
            if (MayReceiveInput(watched))
                return false;
            // Claimed by the focus widget, so that no menu short-cut fires; the key itself
            // then arrives as a key press and is dropped below.
            event->accept();
            return true;
        case QEvent::KeyPress:
            if (MayReceiveInput(watched))
                return false;
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_cancel)
                m_cancel();
            return true;
        // Releases pass: a press that started the operation gets its release, so no button
        // or drag stays held; a release without its press changes nothing.
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return !MayReceiveInput(watched);
        default:
            return false;
        }
    }

private:
    struct HeldDrop
    {
        QPointer<QWidget> window;
        QPoint position; // in the window
        Qt::DropActions actions;
        std::unique_ptr<QMimeData> data;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    };

    // Only widgets take input. Their windows receive it first and pass it on to them, so
    // window objects are let through and the widget is judged.
    bool MayReceiveInput(QObject *watched) const
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return !watched->isWidgetType();
        if (m_progress && (widget == m_progress || m_progress->isAncestorOf(widget)))
            return true;
        // A dialog that the operation opens (a question, a password) must be answerable.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return false;
        for (QWidget *window = widget->window(); window;) {
            if (window == modal)
                return true;
            QWidget *parent = window->parentWidget();
            window = parent ? parent->window() : nullptr;
        }
        return false;
    }

    bool HoldDrop(QObject *watched, QDropEvent *event)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || MayReceiveInput(widget))
            return false;
        // The drag's data belongs to its source and is gone once the drag ends: keep a copy.
        auto copy = std::make_unique<QMimeData>();
        if (const QMimeData *data = event->mimeData()) {
            for (const QString &format : data->formats())
                copy->setData(format, data->data(format));
        }
        HeldDrop drop;
        drop.window = widget->window();
        drop.position = widget->mapTo(widget->window(), event->pos());
        drop.actions = event->possibleActions();
        drop.data = std::move(copy);
        drop.buttons = event->mouseButtons();
        drop.modifiers = event->keyboardModifiers();
        m_drops.push_back(std::move(drop));
        event->acceptProposedAction();
        return true;
    }

    QPointer<QWidget> m_progress;
    std::function<void()> m_cancel;
    QList<QUrl> m_files;
    std::vector<HeldDrop> m_drops;
};

} // namespace kiv
