/*
 * Keeps one text and paints it; a change only schedules a repaint, and the fixed size hint keeps
 * the text's length out of the layout.
 */
#include "wdgstatustext.h"

#include <QPainter>

WdgStatusText::WdgStatusText(QWidget *parent) : QWidget(parent) {}

bool WdgStatusText::SetText(const QString &text)
{
    if (text == m_text)
        return false;
    m_text = text;
    update();
    return true;
}

QSize WdgStatusText::sizeHint() const
{
    return QSize(200, 16);
}

void WdgStatusText::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}
