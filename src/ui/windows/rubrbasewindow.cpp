/*
 * Opens address books in a document window with a label menu, which prints labels from the current
 * table and copies its e-mail addresses to the clipboard. The constructor creates the copy action
 * first, then the menus that show it, and buildExportMenu fills in their texts. The
 * PreferitiVisualizza and PreferitiGetEditor overrides take the label compositions by their id and
 * pass other ids to the base window. The preview and the e-mail copy both work on the current
 * view's print range, so both refuse a selection that is not contiguous before they open a dialog.
 */
#include "rubrbasewindow.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "areaselezione.h"
#include "contexthelp.h"
#include "dlgcopiaemail.h"
#include "dlgprintpreview2.h"
#include "etichettecreator.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivrubrica.h"
#include "menupreferitiapp.h"
#include "msgmgr.h"
#include "tabdatiview.h"
#include "vistastampa.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// The three names together locate the saved delimiter in the document. CopyEmail reads and writes
// with the same three, so changing one loses the delimiters already saved in documents.
const QString SectionEmail = QStringLiteral("RUBR");
const QString KeyEmail = QStringLiteral("LISTAEMAILS");
const QString ItemDelimiter = QStringLiteral("Separatore");

QString TrRubr(const char *text)
{
    return QCoreApplication::translate("RubrBaseWindow", text);
}

// Handing out a reference to one static object lets SetEmailListDialog replace the function that
// RunEmailListDialog later calls. It starts empty.
RubrBaseWindow::EmailListDialog &InstalledEmailListDialog()
{
    static RubrBaseWindow::EmailListDialog dialog;
    return dialog;
}

// An empty std::function tests false, so without an installed function the program's own dialog
// runs. Either way the result comes back through the two reference arguments and counts only when
// true is returned.
bool RunEmailListDialog(QString &delimiter, bool &selectedOnly, QWidget *parent)
{
    if (const RubrBaseWindow::EmailListDialog &dialog = InstalledEmailListDialog())
        return dialog(delimiter, selectedOnly, parent);
    DlgCopiaEmail dialog(delimiter, selectedOnly, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Without a message manager the refusal passes silently; the callers return in both cases.
void PostMultipleSelection(KivCartella *cartella)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsg(AppMsg(AppMsg::ERR_SELEZIONENONCONTIGUA), cartella);
}

} // namespace

RubrBaseWindow::EmailListDialog RubrBaseWindow::SetEmailListDialog(EmailListDialog dialog)
{
    return std::exchange(InstalledEmailListDialog(), std::move(dialog));
}

RubrBaseWindow::RubrBaseWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KivDataWindow(cartella, parent, flags)
{
    // The base constructor ran its own createWindowActions; this window's actions come now
    // that the object is a RubrBaseWindow.
    RubrBaseWindow::createWindowActions();
    // The menu is built after createWindowActions because it adds m_copyEmail, and before
    // buildExportMenu, which leaves the texts alone while m_menu is null.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MenuEtichette"));
    auto *compositions = new MenuPreferitiApp(GetRubrica(), KivRubrica::PreferitiEtichetteId, this);
    compositions->setObjectName(KivRubrica::PreferitiEtichetteId);
    compositions->ConnectReceiver(this);
    m_menuStampa = compositions;
    m_menu->addMenu(m_menuStampa);
    m_menu->addSeparator();
    m_menu->addAction(m_copyEmail);
    m_menuBarMenus.append(m_menu);
    RubrBaseWindow::buildExportMenu();
}

void RubrBaseWindow::Register()
{
    // The window manager gets a test and a factory. The cast gives null for logic of another
    // class, so the test accepts KivRubrica and classes derived from it.
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *logic) { return qobject_cast<const KivRubrica *>(logic) != nullptr; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new RubrBaseWindow(cartella, parent, flags);
        });
}

KivRubrica *RubrBaseWindow::GetRubrica() const
{
    KivCartella *cartella = GetCartella();
    return cartella ? qobject_cast<KivRubrica *>(cartella->GetAction()) : nullptr;
}

void RubrBaseWindow::createWindowActions()
{
    // Called a first time by the base constructor, before this class exists.
    if (m_copyEmail)
        return;
    m_copyEmail = new QAction(this);
    m_copyEmail->setObjectName(QStringLiteral("CopyEmail"));
    connect(m_copyEmail, &QAction::triggered, this, &RubrBaseWindow::CopyEmail);
}

void RubrBaseWindow::buildExportMenu()
{
    KivDataWindow::buildExportMenu();
    // Called a first time by the base constructor, before the menu exists.
    if (!m_menu)
        return;
    // The texts are looked up on each call and not kept from construction, so calling this again
    // after a language change renews them.
    m_menu->setTitle(TrRubr("Label&1"));
    m_menuStampa->setTitle(TrRubr("Print Label"));
    m_copyEmail->setText(TrRubr("Cop&y email list..."));
}

bool RubrBaseWindow::OpenHelp()
{
    TabDatiView *view = currentTabDatiView();
    if (view && view->showInfo())
        return true;
    const KDTabDati *table = view ? view->GetUnit() : nullptr;
    // A table with the XML name Addresses opens labels::Addresses; without a table the topic is
    // just labels:: with nothing after it.
    OpenHelpTopic(QStringLiteral("labels::%1").arg(table ? table->GetXmlName() : QString()));
    return true;
}

bool RubrBaseWindow::PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag)
{
    if (id != KivRubrica::PreferitiEtichetteId)
        return KivDataWindow::PreferitiVisualizza(id, nome, flag);
    AnteprimaEtichetta(nome, flag);
    return true;
}

IParametriEditor *RubrBaseWindow::PreferitiGetEditor(QString id)
{
    if (id != KivRubrica::PreferitiEtichetteId)
        return KivDataWindow::PreferitiGetEditor(id);
    KivRubrica *rubrica = GetRubrica();
    TabDatiView *view = currentTabDatiView();
    KDTabDati *table = view ? view->GetUnit() : nullptr;
    if (!rubrica || !table)
        return nullptr;
    return new EtichetteCreator(rubrica, table, view->printRange());
}

void RubrBaseWindow::AnteprimaEtichetta(QString preferito, VisualizzaFlags flag)
{
    TabDatiView *view = currentTabDatiView();
    if (!GetRubrica() || !view || !view->GetUnit())
        return;
    // The print range describes one run of rows from first to last, which several separate blocks
    // cannot be reduced to.
    if (!view->selectionArea().IsContigua()) {
        PostMultipleSelection(GetCartella());
        return;
    }
    IPreferiti store = GetRubrica()->GetPreferitiEtichette();
    EtichetteCreator creator(GetRubrica(), view->GetUnit(), view->printRange());
    (void)creator.CaricaPreferito(&store, preferito);
    // Only bit 0 is tested: flag 1 or 3 opens the editor, flag 2 goes straight to the preview. A
    // cancel returns before the composition is recorded as the last one selected and before Salva.
    if ((flag & 1) && !creator.ModificaPreferito(&store, preferito, this))
        return;
    (void)store.SetUltimoSelezionato(preferito);
    {
        // The preview works through pointers to creator and store, so both must outlive it. The
        // inner block destroys the dialog before the store is saved.
        DlgPrintPreview2 preview(&creator, &store, this,
                                 Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        if (KivCartella *cartella = GetCartella())
            preview.SetDirectory(cartella->GetDirectory());
        (void)preview.Exec();
    }
    (void)store.Salva(false);
}

void RubrBaseWindow::CopyEmail()
{
    TabDatiView *view = currentTabDatiView();
    KivCartella *cartella = GetCartella();
    KDTabDati *table = view ? view->GetUnit() : nullptr;
    if (!cartella || !table)
        return;
    if (!view->selectionArea().IsContigua()) {
        PostMultipleSelection(cartella);
        return;
    }
    const VistaStampa range = view->printRange();
    // The dialog starts on selected rows only when the print range is not the whole table; the
    // user's answer then replaces this value.
    bool selectedOnly = !range.TuttaTabella;
    QString delimiter;
    cartella->GetSystemKey(delimiter, SectionEmail, KeyEmail, ItemDelimiter);
    if (delimiter.isEmpty())
        delimiter = QStringLiteral(";");
    if (!RunEmailListDialog(delimiter, selectedOnly, this))
        return;
    // The delimiter is saved before any row is read, so it is remembered even when the copy is
    // cancelled midway.
    cartella->SetSystemKey(delimiter, SectionEmail, KeyEmail, ItemDelimiter);

    const int rowCount = table->GetRowCount();
    int first = 0;
    // For an empty table last is -1, so the loop does not run.
    int last = rowCount - 1;
    if (selectedOnly) {
        // The range is cut to the rows that exist: with 10 rows and a range of 7 to 14, rows 7 to
        // 9 are read and the progress counts 3 steps.
        first = std::max(0, int(range.PrimaRiga));
        last = std::min(last, int(range.UltimaRiga));
    }
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(),
                               std::max(0, last - first + 1));
    WaitTool *tool = WaitTool::Instance();
    QStringList addresses;
    for (int row = first; row <= last; ++row) {
        // Declared inside the loop so that a row which yields nothing cannot repeat the previous
        // row's address.
        QString address;
        table->GetCampo(row, KivRubrica::Email, address);
        if (!address.isEmpty())
            addresses.append(address);
        // A cancelled copy leaves the clipboard as it was.
        if (tool && !tool->Step())
            return;
    }
    // The delimiter stands only between addresses, since blank ones were skipped: two addresses
    // and ";" give "a;b". When no row has an address, the clipboard text becomes empty.
    QGuiApplication::clipboard()->setText(addresses.join(delimiter));
}
