/*
 * Gives the exchange-rate window its own menu and passes the commands on to the document's
 * StoricoCambi. Construction runs in a fixed order: the actions first, then the menu that holds
 * them, then the texts, which buildExportMenu sets. Each command fetches the logic again through
 * GetStoricoCambi and does nothing when it is null, so no pointer to it is stored here.
 */
#include "cambibasewindow.h"

#include "appmsg.h"
#include "contexthelp.h"
#include "inputdialog.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivclock.h"
#include "storicocambi.h"
#include "tabdatiview.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("CambiBaseWindow", text);
}

} // namespace

CambiBaseWindow::CambiBaseWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KivDataWindow(cartella, parent, flags)
{
    // The base constructor ran its own createWindowActions; this window's actions come now
    // that the object is a CambiBaseWindow.
    CambiBaseWindow::createWindowActions();
    // The menu can only be filled after createWindowActions has run, as the three action pointers
    // are null until then. The window is the parent of the menu and the actions and deletes them
    // with itself.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MenuCambi"));
    m_menu->addAction(m_nuovaSerie);
    m_menu->addSeparator();
    m_menu->addAction(m_ordinaData);
    m_menu->addAction(m_ordinaDivisa);
    m_menuBarMenus.append(m_menu);
    CambiBaseWindow::buildExportMenu();
}

void CambiBaseWindow::Register()
{
    // The first function tests whether a logic belongs here, and qobject_cast makes it false for a
    // null or different logic. The second builds the window for a document that passed.
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *logic) { return qobject_cast<const StoricoCambi *>(logic) != nullptr; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new CambiBaseWindow(cartella, parent, flags);
        });
}

StoricoCambi *CambiBaseWindow::GetStoricoCambi() const
{
    KivCartella *cartella = GetCartella();
    return cartella ? qobject_cast<StoricoCambi *>(cartella->GetAction()) : nullptr;
}

// The base version is not called from here, as the base constructor has already run it. The test
// on m_nuovaSerie keeps a repeated call from creating and connecting a second set of actions.
void CambiBaseWindow::createWindowActions()
{
    // Called a first time by the base constructor, before this class exists.
    if (m_nuovaSerie)
        return;
    m_nuovaSerie = new QAction(this);
    m_nuovaSerie->setObjectName(QStringLiteral("CreanNuovaSerieCambi"));
    connect(m_nuovaSerie, &QAction::triggered, this, &CambiBaseWindow::CreanNuovaSerieCambi);
    m_ordinaData = new QAction(this);
    m_ordinaData->setObjectName(QStringLiteral("OrdinaPerData"));
    connect(m_ordinaData, &QAction::triggered, this, &CambiBaseWindow::OrdinaPerData);
    m_ordinaDivisa = new QAction(this);
    m_ordinaDivisa->setObjectName(QStringLiteral("OrdinaPerDivisa"));
    connect(m_ordinaDivisa, &QAction::triggered, this, &CambiBaseWindow::OrdinaPerDivisa);
}

void CambiBaseWindow::buildExportMenu()
{
    KivDataWindow::buildExportMenu();
    // Called a first time by the base constructor, before the menu exists.
    if (!m_menu)
        return;
    // Only texts are set here, so calling this again renames the entries and adds none.
    m_menu->setTitle(Tr("Exchange&1"));
    m_nuovaSerie->setText(Tr("&Create new exchange rate series"));
    m_ordinaData->setText(Tr("&Sort by date"));
    m_ordinaDivisa->setText(Tr("Sort by c&urrency"));
}

void CambiBaseWindow::CreanNuovaSerieCambi()
{
    StoricoCambi *storico = GetStoricoCambi();
    // Checked before the dialog, so the user is not asked for a date that could not be used.
    if (!storico || !storico->GetTabCambi())
        return;
    // The date travels as eight digits, year first: 5 March 2024 is "20240305". The dialog changes
    // this same string, which then goes to the document.
    QString date = kiv::CurrentDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    if (!InputDialog::GetDateString(AppMsg(AppMsg::INSERIREDATA).GetText(), date, this))
        return;
    storico->CreaNuovaSerie(date);
}

bool CambiBaseWindow::OpenHelp()
{
    TabDatiView *view = currentTabDatiView();
    if (view && view->showInfo())
        return true;
    const KDTabDati *table = view ? view->GetUnit() : nullptr;
    // Without a current table the name is empty and the topic is just "exchangerates::".
    OpenHelpTopic(QStringLiteral("exchangerates::%1").arg(table ? table->GetXmlName() : QString()));
    return true;
}

void CambiBaseWindow::OrdinaPerData()
{
    if (StoricoCambi *storico = GetStoricoCambi())
        storico->OrdinaRighePerData();
}

void CambiBaseWindow::OrdinaPerDivisa()
{
    if (StoricoCambi *storico = GetStoricoCambi())
        storico->OrdinaRighePerDivisa();
}
