#pragma once

#include "kivcartella.h"

#include <QMdiSubWindow>
#include <QPointer>

class QListWidget;
class QMdiArea;

// Minimal first version of a document's window in the main window's MDI area: it lists the
// document's tables and carries the closing rule (a modified document asks to be saved), until
// the real document window and its window manager take over through ShowDocumentWindow.
//
// Holds one reference of its document in the open-documents manager from construction until
// it closes. Owned by the MDI area; GUI thread only.
class DocumentSubWindow final : public QMdiSubWindow
{
    Q_OBJECT
public:
    // Takes a reference of its own; the caller keeps whatever references it holds.
    explicit DocumentSubWindow(KivCartella *document, QWidget *parent = nullptr);
    ~DocumentSubWindow() override;

    // Null once the document has been closed.
    [[nodiscard]] KivCartella *GetCartella() const { return m_document; }
    void updateTitle();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks to save a modified document; false when the window must stay open.
    bool QuerySave();
    void ReleaseDocument();

    QPointer<KivCartella> m_document;
    QListWidget *m_tables = nullptr;
};

namespace kiv {

// Shows the document in the MDI area: activates its window when it has one, else creates it.
// The real document window replaces this function. Null for a null document.
DocumentSubWindow *ShowDocumentWindow(QMdiArea *area, KivCartella *document);
// The open document windows of the area in creation order (the start page and windows that
// are closing do not count).
[[nodiscard]] QList<DocumentSubWindow *> DocumentWindows(QMdiArea *area);

} // namespace kiv
