#include "celleditbar.h"

#include "kivdatawindow.h"
#include "kivlineedit.h"

#include <QLineEdit>
#include <QToolBar>

namespace kiv {

CellEditBar::CellEditBar(QToolBar *bar, QObject *parent) : QObject(parent)
{
    Q_ASSERT(bar);
    if (!bar)
        return;
    m_position = new QLineEdit(bar);
    m_position->setReadOnly(true);
    m_position->setMaximumSize(150, 22);
    m_editor = new KivLineEdit(bar);
    m_editor->setMinimumHeight(22);
    m_editor->setMaximumHeight(22);
    m_editor->addResetButton(false);
    m_editor->addOkButton(false);
    bar->addWidget(m_position);
    bar->addWidget(m_editor);
}

void CellEditBar::updateEditBar(KivDataWindow *current)
{
    // One editor serves one window: the window it was lent to before lets it go, so that its
    // views no longer follow the editor's edits.
    if (m_attached && m_attached.data() != current)
        m_attached->resetEditBarElements();
    m_attached = current;
    if (!m_editor)
        return;
    if (current) {
        current->setEditBarElements(m_editor);
        return;
    }
    m_editor->clear();
    m_editor->setOpeningText(QString());
}

} // namespace kiv
