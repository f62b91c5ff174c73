/*
 * Emits MouseReleased before the watched object handles the release, then returns the base
 * filter's false so that the event goes on.
 */
#include "mousereleaseeventscatcher.h"

#include <QEvent>

bool mouseReleaseEventsCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        emit MouseReleased(watched);
    return QObject::eventFilter(watched, event);
}
