/*
 * Builds the tab frame and drives its pages through signals. AddTab ties a TabWidgetBase page to
 * the dialog's refresh, read and accepted signals, so data moves by signal, while direct calls ask
 * whether a page is valid. Pages of other classes are shown but take no part in this. Validation
 * runs on a page change through currentTabChanged and on OK through accept, and both end in
 * MostraPaginaRifiutata when a page is refused. m_previousIndex holds the page to check on the
 * next change.
 */
#include "dlgtabbase.h"

#include "contexthelp.h"
#include "kivmessagebox.h"
#include "tabpreferito.h"
#include "tabwidgetbase.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

DlgTabBase::DlgTabBase(QWidget *parent) : DlgBase(parent)
{
    resize(480, 280);
    auto *layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(tabWidget);
    auto *buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttons->addWidget(buttonBox);
    layout->addLayout(buttons);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgTabBase::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgTabBase::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgTabBase::helpRequested);
    connect(tabWidget, &QTabWidget::currentChanged, this, &DlgTabBase::currentTabChanged);
}

void DlgTabBase::AddTab(QWidget *page, const QString &title)
{
    if (!page)
        return;
    // The first page added to an empty QTabWidget becomes current and emits currentChanged; the
    // flag keeps currentTabChanged from validating a page that is still being set up.
    m_addingPage = true;
    tabWidget->addTab(page, title);
    // Wide enough for every tab title side by side: tabs behind scroll arrows are pages the
    // user does not know are there.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int tabsWidth =
        tabWidget->tabBar()->sizeHint().width() + margins.left() + margins.right() + 24;
    if (width() < tabsWidth)
        resize(tabsWidth, height());
    if (auto *tab = qobject_cast<TabWidgetBase *>(page)) {
        connect(this, &DlgTabBase::aggiornaDati, tab, &TabWidgetBase::AggiornaDatiDialog);
        connect(this, &DlgTabBase::leggiDati, tab, &TabWidgetBase::LeggiDatiDialog);
        // Qt calls the slots in connection order, so the order of the AddTab calls decides which
        // page writes last.
        connect(this, &QDialog::accepted, tab, &TabWidgetBase::LeggiDatiDialog);
        connect(tab, &TabWidgetBase::chiudiDialog, this, &DlgTabBase::accept);
    }
    m_addingPage = false;
}

void DlgTabBase::AddTabUsingTitle(QWidget *page)
{
    if (page)
        AddTab(page, page->windowTitle());
}

void DlgTabBase::AddTabPreferito(const QString &nome, ParametriDlgXML *parametri,
                                 const QStringList &nomi)
{
    if (tabPreferito)
        return;
    tabPreferito = new TabPreferito(nome, parametri, nomi, this);
    connect(tabPreferito, &TabPreferito::favoritoReimpostato, this, &DlgTabBase::aggiornaDati);
    AddTabUsingTitle(tabPreferito);
    SetTitoloPreferito(tabPreferito->GetTitolo());
    // Reaches just the pages already in the tabs; pages added later stay enabled until a later
    // page change.
    AggiornaSoloLettura();
}

int DlgTabBase::GetCurrentTab()
{
    // -1 stands for the composition page here and in SetCurrentTab, so a caller can return to it
    // whatever its position.
    if (tabPreferito && tabWidget->currentWidget() == tabPreferito)
        return -1;
    return tabWidget->currentIndex();
}

QString DlgTabBase::GetNomePreferito()
{
    return tabPreferito ? tabPreferito->GetNome() : QString();
}

void DlgTabBase::SetCurrentTab(int index)
{
    if (index == -1) {
        if (tabPreferito)
            tabWidget->setCurrentWidget(tabPreferito);
        return;
    }
    tabWidget->setCurrentIndex(index);
}

void DlgTabBase::SetCurrentPage(QWidget *page)
{
    tabWidget->setCurrentWidget(page);
}

void DlgTabBase::SetTitoloPreferito(const QString &nome)
{
    setWindowTitle(kiv::TitoloConPreferito(GetTitle(), nome));
}

bool DlgTabBase::VerificaTabs()
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        auto *page = qobject_cast<TabWidgetBase *>(tabWidget->widget(i));
        if (page && !page->ValuesValid()) {
            MostraPaginaRifiutata(i);
            return false;
        }
    }
    return true;
}

// Replaces QDialog::accept, so OK and a page's chiudiDialog pass the same check; the accepted
// signal that makes the pages write back comes only after it.
void DlgTabBase::accept()
{
    if (VerificaTabs())
        QDialog::accept();
}

bool DlgTabBase::VerificaTab(int index)
{
    // An index outside the tabs gives null and, like a page of another class, counts as valid.
    auto *page = qobject_cast<TabWidgetBase *>(tabWidget->widget(index));
    if (!page || page->ValuesValid())
        return true;
    MostraPaginaRifiutata(index);
    return false;
}

void DlgTabBase::MostraPaginaRifiutata(int index)
{
    {
        // A switch made here is no page change of the user's: nothing to validate.
        const QSignalBlocker blocker(tabWidget);
        tabWidget->setCurrentIndex(index);
    }
    KivMessageBox::Information(
        kiv::FirstPageError(qobject_cast<TabWidgetBase *>(tabWidget->widget(index))), this);
}

void DlgTabBase::AggiornaSoloLettura()
{
    const bool soloLettura = tabPreferito && tabPreferito->IsSoloLettura();
    for (int i = 0; i < tabWidget->count(); ++i) {
        QWidget *page = tabWidget->widget(i);
        // The composition page stays enabled, or its box could not be cleared again.
        if (page != tabPreferito)
            page->setEnabled(!soloLettura);
    }
}

void DlgTabBase::currentTabChanged(int)
{
    if (m_addingPage)
        return;
    if (m_previousIndex != -1)
        (void)VerificaTab(m_previousIndex);
    if (tabPreferito && tabWidget->currentWidget() != tabPreferito) {
        SetTitoloPreferito(tabPreferito->GetTitolo());
        AggiornaSoloLettura();
    }
    // Read anew instead of taken from the signal, because the check may have switched back.
    // Leaving a refused page 0 for page 2 checks index 0, which shows page 0 again with signals
    // blocked, so 0 is stored here and not 2.
    m_previousIndex = tabWidget->currentIndex();
}

void DlgTabBase::helpRequested()
{
    // A dialog without pages has only its own topic.
    const QWidget *page = tabWidget->currentWidget();
    OpenHelpTopic(QString::fromLatin1(page ? page->metaObject()->className()
                                           : metaObject()->className()));
}
