/*
 * Ties a window to one document, whose reference count it raises on construction and gives back on
 * destruction. The document is held through a QPointer, so the methods that work on it first check
 * that it still exists. Its change signal refreshes the title. Closing asks about unsaved changes
 * and may call SalvaFile, which stores the placement before it writes the file.
 */
#include "kivdatawindow.h"

#include "appglobals.h"
#include "appmsg.h"
#include "cstringw.h"
#include "filecartella.h"
#include "filetypefilter.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivlineedit.h"
#include "userdialogs.h"
#include "waittool.h"

#include <QCloseEvent>
#include <QRect>

namespace {

// Keys under which the placement is kept in the document. restorePlacement and savePlacement must
// use the same ones, and changing one loses placements already stored.
const QString SectionPlacement = QStringLiteral("MAINWINDOW");
const QString KeyPlacement = QStringLiteral("PLACEMENT");
const QString ItemMaximized = QStringLiteral("IsMaximized");
const QString ItemLeft = QStringLiteral("PosLeft");
const QString ItemTop = QStringLiteral("PosTop");
const QString ItemRight = QStringLiteral("PosRight");
const QString ItemBottom = QStringLiteral("PosBottom");

} // namespace

KivDataWindow::KivDataWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_cartella(cartella)
{
    // A null document is accepted: no count is taken and the title stays unset.
    if (cartella) {
        cartella->IncRefCount();
        connect(cartella, &KivCartella::CartellaModified, this,
                &KivDataWindow::AggiornaWindowTitle);
    }
    AggiornaWindowTitle();
}

KivDataWindow::~KivDataWindow()
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return;
    // Cut first, so that nothing the document emits while it is being released reaches a window
    // under destruction.
    disconnect(cartella, nullptr, this, nullptr);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // A document the manager no longer lists has already been closed by it; only a listed
    // one may be given back.
    if (manager && manager->IsDocumentOpen(cartella))
        manager->Release(cartella, true);
    else
        cartella->DecRefCount();
}

KivCartella *KivDataWindow::GetCartella() const
{
    return m_cartella.data();
}

bool KivDataWindow::restorePlacement(bool *maximized, QRect *rect)
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella || !maximized || !rect)
        return false;
    QString flag;
    const bool hasFlag =
        cartella->GetSystemKey(flag, SectionPlacement, KeyPlacement, ItemMaximized);
    // Only whether the stored text is empty counts, not what it says. Without the item the
    // caller's flag is left alone.
    if (hasFlag)
        *maximized = !flag.isEmpty();
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    const bool hasLeft = cartella->GetSystemKeyInt(left, SectionPlacement, KeyPlacement, ItemLeft);
    const bool hasTop = cartella->GetSystemKeyInt(top, SectionPlacement, KeyPlacement, ItemTop);
    const bool hasRight =
        cartella->GetSystemKeyInt(right, SectionPlacement, KeyPlacement, ItemRight);
    const bool hasBottom =
        cartella->GetSystemKeyInt(bottom, SectionPlacement, KeyPlacement, ItemBottom);
    // Each setter moves one edge and leaves the opposite one in place, so a missing item keeps the
    // caller's edge. With edges 0, 0, 99, 99 and only a left of 20 stored, the rectangle runs from
    // 20 to 99, 80 wide, and the answer is false although the rectangle has changed.
    if (hasLeft)
        rect->setLeft(left);
    if (hasTop)
        rect->setTop(top);
    if (hasRight)
        rect->setRight(right);
    if (hasBottom)
        rect->setBottom(bottom);
    return hasFlag && hasLeft && hasTop && hasRight && hasBottom;
}

void KivDataWindow::savePlacement()
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return;
    cartella->SetSystemKey(CStringW::FromBool(isMaximized()), SectionPlacement, KeyPlacement,
                           ItemMaximized);
    // The position belongs to the parent, the MDI sub-window; a window without a parent is
    // measured itself.
    QWidget *frame = parentWidget() ? parentWidget() : this;
    // The normal geometry survives a save while the window is minimised or maximised.
    if (frame->isMinimized() || frame->isMaximized())
        return;
    const QRect geometry = frame->geometry();
    // QRect's right and bottom are left + width - 1 and top + height - 1. A frame at 10 that is
    // 800 wide stores 809, and setRight(809) on reading gives 800 again.
    cartella->SetSystemKeyInt(geometry.left(), SectionPlacement, KeyPlacement, ItemLeft);
    cartella->SetSystemKeyInt(geometry.top(), SectionPlacement, KeyPlacement, ItemTop);
    cartella->SetSystemKeyInt(geometry.right(), SectionPlacement, KeyPlacement, ItemRight);
    cartella->SetSystemKeyInt(geometry.bottom(), SectionPlacement, KeyPlacement, ItemBottom);
}

void KivDataWindow::RecuperaInfo(InfoMessages & /*info*/) {}

bool KivDataWindow::SalvaFile()
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return false;
    // Written into the document before the save starts, so the save works on the current
    // placement. The keys stay changed even if the user then chooses no file.
    savePlacement();
    if (!cartella->GetFileName().isEmpty())
        return FileCartella::Save(*cartella);
    const QString fileName = kiv::GetUserDialogs().ChooseSaveFile(
        QString(), cartella->GetDirectory(), FileTypeFilterString(FileTypeFilter(1), true));
    // No file chosen counts as not saved, which also keeps a closing window open.
    if (fileName.isEmpty())
        return false;
    return FileCartella::SaveAs(*cartella, fileName, true, true);
}

void KivDataWindow::closeEvent(QCloseEvent *event)
{
    // The running operation works on this document: closing it would pull the tables from
    // under the operation.
    if (WaitTool *tool = WaitTool::Instance(); tool && tool->IsRunning()) {
        event->ignore();
        return;
    }
    KivCartella *cartella = m_cartella.data();
    if (cartella && cartella->IsModified()) {
        const int answer = kiv::GetUserDialogs().Ask(
            AppMsg(AppMsg::SALVAREKIVAPP).AddArg(cartella->GetCaption()).GetText(),
            kiv::UserDialogs::Save | kiv::UserDialogs::Discard | kiv::UserDialogs::Cancel,
            kiv::UserDialogs::Save);
        // Discard closes at once, while Save closes only if SalvaFile succeeds. Cancel, a failed
        // save and a dismissed file choice all keep the window and its changes.
        const bool close = answer == kiv::UserDialogs::Discard ||
                           (answer == kiv::UserDialogs::Save && SalvaFile());
        if (!close) {
            event->ignore();
            return;
        }
    }
    // Reached only once closing is certain, so a refused close does not move the user to another
    // window. The cast skips a missing manager or one of another type.
    if (auto *windows = qobject_cast<KDWindowMangager *>(GetRegisteredWindowManager()))
        windows->activatePreviousKivWindow();
    event->accept();
}

void KivDataWindow::setEditBarElements(KivLineEdit *textEdit)
{
    m_editBar = textEdit;
}

void KivDataWindow::resetEditBarElements()
{
    m_editBar = nullptr;
}

KivLineEdit *KivDataWindow::GetEditBar() const
{
    return m_editBar.data();
}

void KivDataWindow::SetWindowNumber(int n)
{
    m_windowNumber = n;
    AggiornaWindowTitle();
}

QWidget *KivDataWindow::ShowKivDataUnit(int /*dataId*/, long /*nrRiga*/, int /*ncd*/)
{
    return nullptr;
}

void KivDataWindow::RifareVisualizzazione() {}

void KivDataWindow::AboutToActivate() {}

void KivDataWindow::AggiornaWindowTitle()
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return;
    // Caption, number, then the mark for unsaved changes: a caption "Casa" in window 2 with
    // changes gives "Casa:2 (*)", and number 0 adds nothing.
    QString title = cartella->GetCaption();
    if (m_windowNumber > 0)
        title += QLatin1Char(':') + QString::number(m_windowNumber);
    if (cartella->IsModified())
        title += QStringLiteral(" (*)");
    setWindowTitle(title);
    emit captionChanged();
}
