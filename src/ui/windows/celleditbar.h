#pragma once

#include <QObject>
#include <QPointer>

class KivDataWindow;
class KivLineEdit;
class QLineEdit;
class QToolBar;

namespace kiv {

// The contents of the main window's cell edit bar: a read-only field, then the editor through
// which the current cell of the current document window may be edited, with its Reset and OK
// buttons. The editor belongs to the main window and is lent to one document window at a time.
//
// Created by the main window over its edit-bar tool bar; the fields are children of the tool
// bar. GUI thread only.
class CellEditBar final : public QObject
{
    Q_OBJECT
public:
    // The bar must exist: it owns the fields.
    explicit CellEditBar(QToolBar *bar, QObject *parent = nullptr);

    [[nodiscard]] QLineEdit *GetPositionField() const { return m_position; }
    [[nodiscard]] KivLineEdit *GetEditor() const { return m_editor; }

public slots:
    // Lends the editor to the current document window; without one the editor is emptied.
    void updateEditBar(KivDataWindow *current);

private:
    QLineEdit *m_position = nullptr;
    KivLineEdit *m_editor = nullptr;
    QPointer<KivDataWindow> m_attached;
};

} // namespace kiv
