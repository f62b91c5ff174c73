/*
 * Shows a document as a list of its tables in an MDI sub-window and ties one document reference to
 * that window. ShowDocumentWindow reuses a window that already shows the document before it makes
 * a new one. Closing runs QuerySave and then ReleaseDocument; the destructor calls ReleaseDocument
 * too, for a window destroyed without a close event, and a second call finds m_document null and
 * does nothing.
 */
#include "documentsubwindow.h"

#include "appglobals.h"
#include "appmsg.h"
#include "filecartella.h"
#include "filetypefilter.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "userdialogs.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMdiArea>

DocumentSubWindow::DocumentSubWindow(KivCartella *document, QWidget *parent)
    : QMdiSubWindow(parent), m_document(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_tables = new QListWidget(this);
    setWidget(m_tables);
    if (!document)
        return;
    // Balanced by the Release in ReleaseDocument.
    document->IncRefCount();
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        const KivDataUnit *unit = document->DataUnitAt(i);
        if (!unit || unit->GetId() == KivDataUnit::ID_SYSTEMTABLE)
            continue;
        QString line = unit->GetDisplayName();
        if (unit->IsTabDati())
            line +=
                QStringLiteral(" (%1)").arg(static_cast<const KDTabDati *>(unit)->GetRowCount());
        m_tables->addItem(line);
    }
    connect(document, &KivCartella::CartellaModified, this, [this]() { updateTitle(); });
    // The manager may close the document behind the window's back (closing all files); the
    // window then goes without asking anything.
    connect(document, &KivCartella::CartellaDeleted, this, [this]() {
        // Cleared before close(), so that QuerySave agrees at once and ReleaseDocument does not
        // give back a reference to a document that is going.
        m_document = nullptr;
        close();
    });
    updateTitle();
}

DocumentSubWindow::~DocumentSubWindow()
{
    ReleaseDocument();
}

void DocumentSubWindow::updateTitle()
{
    if (!m_document)
        return;
    QString title = m_document->GetCaption();
    if (m_document->IsModified())
        title += QLatin1String(" (*)");
    setWindowTitle(title);
}

bool DocumentSubWindow::QuerySave()
{
    if (!m_document || !m_document->IsModified())
        return true;
    const int answer = kiv::GetUserDialogs().Ask(
        AppMsg(AppMsg::SALVAREKIVAPP).AddArg(m_document->GetTitle(true)).GetText(),
        kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel,
        kiv::UserDialogs::Yes);
    // No closes the window and drops the changes; Cancel falls through to the false below and
    // keeps it open.
    if (answer == kiv::UserDialogs::No)
        return true;
    if (answer != kiv::UserDialogs::Yes)
        return false;
    QString fileName = m_document->GetFileName();
    // A document without a file name asks for one first; leaving that dialog empty counts as
    // Cancel.
    if (fileName.isEmpty()) {
        fileName = kiv::GetUserDialogs().ChooseSaveFile(
            QString(), m_document->GetDirectory(), FileTypeFilterString(FileTypeFilter(1), true));
        if (fileName.isEmpty())
            return false;
    }
    // A failed save has been reported by the save itself; the document must stay open.
    return FileCartella::SaveAs(*m_document, fileName, true, true);
}

void DocumentSubWindow::closeEvent(QCloseEvent *event)
{
    if (!QuerySave()) {
        event->ignore();
        return;
    }
    ReleaseDocument();
    QMdiSubWindow::closeEvent(event);
}

void DocumentSubWindow::ReleaseDocument()
{
    if (!m_document)
        return;
    // The member is cleared and the signals cut before the release, because giving up the last
    // reference may delete the document: its CartellaDeleted would otherwise call close() on a
    // window already closing.
    KivCartella *document = m_document;
    m_document = nullptr;
    disconnect(document, nullptr, this, nullptr);
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(document, true);
}

namespace kiv {

DocumentSubWindow *ShowDocumentWindow(QMdiArea *area, KivCartella *document)
{
    if (!area || !document)
        return nullptr;
    for (DocumentSubWindow *window : DocumentWindows(area)) {
        // One window per document: a second request activates the existing one and takes no
        // further reference.
        if (window->GetCartella() == document) {
            area->setActiveSubWindow(window);
            return window;
        }
    }
    auto *window = new DocumentSubWindow(document);
    area->addSubWindow(window);
    window->resize(600, 400);
    window->show();
    area->setActiveSubWindow(window);
    return window;
}

QList<DocumentSubWindow *> DocumentWindows(QMdiArea *area)
{
    QList<DocumentSubWindow *> windows;
    if (!area)
        return windows;
    for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::CreationOrder)) {
        // A window that has let its document go is closing and no longer counts.
        auto *window = qobject_cast<DocumentSubWindow *>(sub);
        if (window && window->GetCartella())
            windows.append(window);
    }
    return windows;
}

} // namespace kiv
