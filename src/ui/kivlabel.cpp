/*
 * A label that works as a link: pressing any mouse button on it, or Space, Return or Enter while
 * it has the focus, emits linkClicked. State 1 is underlined and state 2 bold, but neither affects
 * whether clicks are reported.
 */
#include "kivlabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

KivLabel::KivLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setProperty("linkState", linkState);
}

void KivLabel::SetLinkState(int state)
{
    linkState = state;
    setProperty("linkState", state);
    QFont shown = font();
    shown.setBold(state == 2);
    shown.setUnderline(state == 1);
    setFont(shown);
}

void KivLabel::showAsLink()
{
    setCursor(Qt::PointingHandCursor);
    SetLinkState(1);
}

void KivLabel::showAsCurrent()
{
    setCursor(Qt::ArrowCursor);
    SetLinkState(2);
}

void KivLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit linkClicked();
        event->accept();
        return;
    default:
        // Other keys keep QLabel's own handling.
        QLabel::keyPressEvent(event);
    }
}

void KivLabel::mousePressEvent(QMouseEvent *event)
{
    emit linkClicked();
    event->accept();
}
