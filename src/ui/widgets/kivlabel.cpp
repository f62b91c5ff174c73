/*
 * Makes a label act as a link or as the marked current entry. showAsLink and showAsCurrent set the
 * pointer and hand state 1 or 2 to SetLinkState, which publishes it to the style sheet and adjusts
 * the font. linkClicked is emitted in every state and for any mouse button, so the receiver
 * decides what a click on the current entry does.
 */
#include "kivlabel.h"

#include "uistylekivano.h"

#include <QKeyEvent>
#include <QMouseEvent>

KivLabel::KivLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    // Set before the sheet is applied, so that its rules already find the property, at 0.
    setProperty("linkState", linkState);
    uiStyleKivano::instance()->SetWidgetStyle(this, QStringLiteral("kivLabel.qss"));
}

void KivLabel::SetLinkState(int state)
{
    linkState = state;
    setProperty("linkState", state);
    // Both attributes are written each time, so going from state 1 to 2 removes the underline as
    // it adds the bold.
    QFont shown = font();
    shown.setBold(state == 2);
    shown.setUnderline(state == 1);
    setFont(shown);
    // The sheet's rules go by the state property, which the style reads only when restyled.
    uiStyleKivano::instance()->updateWidgetStyle(this);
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
        QLabel::keyPressEvent(event);
    }
}

void KivLabel::mousePressEvent(QMouseEvent *event)
{
    emit linkClicked();
    event->accept();
}
