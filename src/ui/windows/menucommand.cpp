#include "menucommand.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QRegion>

#include <memory>

namespace kiv {

namespace {

// What the action knows of the menu it was last pointed at in.
struct MenuWatch
{
    QMetaObject::Connection hiding;
    QRect closedArea; // the popup's place on screen while it is closing, else empty
};

void RepaintArea(const QRect &area)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || qobject_cast<QMenu *>(window))
            continue;
        const QRect local =
            area.translated(-window->mapToGlobal(QPoint(0, 0))).intersected(window->rect());
        if (!local.isEmpty())
            window->repaint(local);
    }
}

} // namespace

void ConnectMenuCommand(QAction *action, std::function<void()> command)
{
    auto watch = std::make_shared<MenuWatch>();
    // The item is pointed at (by the mouse or the keys) before it is chosen: the popup that
    // shows it is watched for its closing, which comes just before the action triggers.
    QObject::connect(action, &QAction::hovered, action, [action, watch] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->actions().contains(action))
            return;
        QObject::disconnect(watch->hiding);
        const QPointer<QMenu> shown(menu);
        watch->hiding = QObject::connect(menu, &QMenu::aboutToHide, action, [shown, watch] {
            QObject::disconnect(watch->hiding);
            if (!shown)
                return;
            watch->closedArea = shown->geometry();
            // Closed for another reason (Escape, a click elsewhere): forgotten at once.
            QMetaObject::invokeMethod(
                shown, [watch] { watch->closedArea = QRect(); }, Qt::QueuedConnection);
        });
    });
    QObject::connect(action, &QAction::triggered, action, [action, watch, command] {
        const QRect area = watch->closedArea;
        watch->closedArea = QRect();
        if (area.isEmpty()) {
            command();
            return;
        }
        QMetaObject::invokeMethod(
            action,
            [area, command] {
                RepaintArea(area);
                command();
            },
            Qt::QueuedConnection);
    });
}

} // namespace kiv
