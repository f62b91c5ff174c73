/*
 * Keeps a tree on the left and a stack of pages on the right in step. Each tree item carries a
 * stacked index under PageRole; a new current item passes through evSelChange_TreeItem to the
 * stack, whose own signal reaches currentTabChanged, where the page just left is validated. OK
 * runs VerificaTabs over the pages before QDialog::accept, whose accepted signal makes them read
 * their data. Signals are blocked at chosen points so that a move made by the code itself does not
 * set off these handlers.
 */
#include "dlgtreetabbase.h"

#include "contexthelp.h"
#include "kivmessagebox.h"
#include "tabpreferito.h"
#include "tabwidgetbase.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int PageRole = Qt::UserRole;

} // namespace

DlgTreeTabBase::DlgTreeTabBase(QWidget *parent) : DlgBase(parent)
{
    resize(480, 280);
    auto *layout = new QVBoxLayout(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    layout->addWidget(splitter);

    auto *treePane = new QWidget(splitter);
    auto *treeLayout = new QVBoxLayout(treePane);
    treeLayout->setContentsMargins(0, 9, 0, 0);
    treeView = new QTreeView(treePane);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setHeaderHidden(true);
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setMinimumWidth(200);
    treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    treeLayout->addWidget(treeView);
    treeModel = new QStandardItemModel(treeView);
    treeView->setModel(treeModel);

    stackedWidget = new QStackedWidget(splitter);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    splitter->addWidget(treePane);
    splitter->addWidget(stackedWidget);
    splitter->setStretchFactor(0, 30);
    splitter->setStretchFactor(1, 70);

    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);

    // setModel gives the view its selection model, so this connection has to come after it.
    connect(treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DlgTreeTabBase::evSelChange_TreeItem);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgTreeTabBase::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgTreeTabBase::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgTreeTabBase::helpRequested);
    connect(stackedWidget, &QStackedWidget::currentChanged, this,
            &DlgTreeTabBase::currentTabChanged);
}

// Opens a group one level below the innermost open one. The count of open groups is the new depth:
// the first call gets 0 and a top-level item, a call nested in it gets 1 and hangs under the item
// stored for 0.
void DlgTreeTabBase::BeginGroup(const QString &title)
{
    const QSignalBlocker blocker(treeView->selectionModel());
    const int depth = m_groupDepths.size();
    m_groupDepths.append(depth);
    auto *item = new QStandardItem(title);
    item->setData(-1, PageRole);
    QStandardItem *parent = depth > 0 ? m_groupItems.value(depth - 1) : nullptr;
    m_groupItems.insert(depth, item);
    if (parent)
        parent->appendRow(item);
    else
        treeModel->appendRow(item);
}

void DlgTreeTabBase::EndGroup()
{
    // Every EndGroup closes a BeginGroup; one too many is a slip of the dialog's code that
    // must not disturb the tree.
    Q_ASSERT(!m_groupDepths.isEmpty());
    // The group's entry in m_groupItems stays behind; lookups go by the number of open groups, and
    // the next group at that depth overwrites it.
    if (!m_groupDepths.isEmpty())
        m_groupDepths.removeLast();
}

void DlgTreeTabBase::AddTab(QWidget *page, const QString &title)
{
    if (!page)
        return;
    // The first widget added to an empty stack becomes current and emits currentChanged; the flag
    // keeps currentTabChanged from validating and retitling while pages are still being added.
    m_addingPage = true;
    const int index = stackedWidget->addWidget(page);
    if (auto *tab = qobject_cast<TabWidgetBase *>(page)) {
        connect(this, &DlgTreeTabBase::aggiornaDati, tab, &TabWidgetBase::AggiornaDatiDialog);
        connect(this, &DlgTreeTabBase::leggiDati, tab, &TabWidgetBase::LeggiDatiDialog);
        // Slots run in the order they were connected, so the pages read their data in the order
        // they were added. accept lets this signal out only after VerificaTabs has passed, and a
        // page's chiudiDialog takes the same way.
        connect(this, &QDialog::accepted, tab, &TabWidgetBase::LeggiDatiDialog);
        connect(tab, &TabWidgetBase::chiudiDialog, this, &DlgTreeTabBase::accept);
    }
    m_addingPage = false;

    const QSignalBlocker blocker(treeView->selectionModel());
    auto *item = new QStandardItem(title);
    item->setData(index, PageRole);
    QStandardItem *parent =
        m_groupDepths.isEmpty() ? nullptr : m_groupItems.value(m_groupDepths.size() - 1);
    if (!parent) {
        treeModel->appendRow(item);
        return;
    }
    parent->appendRow(item);
    // A group stands for its first page.
    if (parent->data(PageRole).toInt() < 0)
        parent->setData(index, PageRole);
}

void DlgTreeTabBase::AddTabUsingTitle(QWidget *page)
{
    if (page)
        AddTab(page, page->windowTitle());
}

void DlgTreeTabBase::AddTabPreferito(const QString &nome, ParametriDlgXML *parametri,
                                     const QStringList &nomi)
{
    if (tabPreferito)
        return;
    tabPreferito = new TabPreferito(nome, parametri, nomi, this);
    connect(tabPreferito, &TabPreferito::favoritoReimpostato, this,
            &DlgTreeTabBase::aggiornaDati);
    AddTab(tabPreferito, QCoreApplication::translate("DlgTreeTabBase", "Composition"));
    SetTitoloPreferito(tabPreferito->GetTitolo());
    AggiornaSoloLettura();
}

int DlgTreeTabBase::GetCurrentTab()
{
    if (tabPreferito && stackedWidget->currentWidget() == tabPreferito)
        return -1;
    return stackedWidget->currentIndex();
}

QString DlgTreeTabBase::GetNomePreferito()
{
    return tabPreferito ? tabPreferito->GetNome() : QString();
}

void DlgTreeTabBase::SetCurrentTab(int index)
{
    if (index == -1) {
        if (!tabPreferito)
            return;
        stackedWidget->setCurrentWidget(tabPreferito);
        // -1 must become the real position before the tree is searched, since groups without a
        // page hold -1 too and would match.
        index = stackedWidget->indexOf(tabPreferito);
    } else {
        stackedWidget->setCurrentIndex(index);
    }
    (void)SincronizzaAlbero(QModelIndex(), QModelIndex(), index);
}

void DlgTreeTabBase::SetCurrentPage(QWidget *page)
{
    stackedWidget->setCurrentWidget(page);
}

void DlgTreeTabBase::SetTitoloPreferito(const QString &nome)
{
    setWindowTitle(kiv::TitoloConPreferito(GetTitle(), nome));
}

bool DlgTreeTabBase::VerificaTabs()
{
    for (int i = 0; i < stackedWidget->count(); ++i) {
        auto *page = qobject_cast<TabWidgetBase *>(stackedWidget->widget(i));
        if (page && !page->ValuesValid()) {
            MostraPaginaRifiutata(i);
            return false;
        }
    }
    return true;
}

// Searches in pre-order: an item is compared before its children, then the call repeats for rows 0
// to children - 1 below it. In an empty tree the last row is -1, so the loop is skipped and the
// result is false.
bool DlgTreeTabBase::SincronizzaAlbero(const QModelIndex &first, const QModelIndex &last,
                                       int indice)
{
    QModelIndex parent;
    int from = 0;
    int to = treeModel->rowCount() - 1;
    if (first.isValid() && last.isValid()) {
        parent = first.parent();
        from = first.row();
        to = last.row();
    }
    for (int row = from; row <= to; ++row) {
        const QModelIndex item = treeModel->index(row, 0, parent);
        if (item.data(PageRole).toInt() == indice) {
            {
                // The handler is called by hand below, since no signal would come if the item were
                // already current; blocking keeps it from running twice when it is not.
                const QSignalBlocker blocker(treeView->selectionModel());
                treeView->setCurrentIndex(item);
            }
            evSelChange_TreeItem(item);
            return true;
        }
        const int children = treeModel->rowCount(item);
        if (children > 0
            && SincronizzaAlbero(treeModel->index(0, 0, item),
                                 treeModel->index(children - 1, 0, item), indice))
            return true;
    }
    return false;
}

void DlgTreeTabBase::accept()
{
    if (VerificaTabs())
        QDialog::accept();
}

bool DlgTreeTabBase::VerificaTab(int index)
{
    auto *page = qobject_cast<TabWidgetBase *>(stackedWidget->widget(index));
    if (!page || page->ValuesValid())
        return true;
    MostraPaginaRifiutata(index);
    return false;
}

void DlgTreeTabBase::MostraPaginaRifiutata(int index)
{
    {
        // Blocked so that this move does not reach currentTabChanged, which would validate again
        // while a refusal is being handled.
        const QSignalBlocker blocker(stackedWidget);
        stackedWidget->setCurrentIndex(index);
    }
    // The tree must name the page the user is sent back to, not the one refused to him.
    (void)SincronizzaAlbero(QModelIndex(), QModelIndex(), index);
    KivMessageBox::Information(
        kiv::FirstPageError(qobject_cast<TabWidgetBase *>(stackedWidget->widget(index))), this);
}

void DlgTreeTabBase::AggiornaSoloLettura()
{
    const bool soloLettura = tabPreferito && tabPreferito->IsSoloLettura();
    for (int i = 0; i < stackedWidget->count(); ++i) {
        QWidget *page = stackedWidget->widget(i);
        // The composition page stays enabled; otherwise a read-only composition would disable the
        // very page that holds the flag.
        if (page != tabPreferito)
            page->setEnabled(!soloLettura);
    }
}

void DlgTreeTabBase::currentTabChanged(int)
{
    if (m_addingPage)
        return;
    if (m_previousIndex != -1)
        (void)VerificaTab(m_previousIndex);
    if (tabPreferito && stackedWidget->currentWidget() != tabPreferito) {
        SetTitoloPreferito(tabPreferito->GetTitolo());
        AggiornaSoloLettura();
    }
    // Read from the stack, not from the argument: going from page 1 to 3 with page 1 refused,
    // VerificaTab has moved back to 1, and 1 is what must be remembered.
    m_previousIndex = stackedWidget->currentIndex();
}

void DlgTreeTabBase::evSelChange_TreeItem(const QModelIndex &current)
{
    if (!current.isValid())
        return;
    // A group hands over to its first child. That change of current item calls this slot again,
    // and so on down nested groups until an item without children is reached.
    if (treeModel->rowCount(current) > 0) {
        treeView->expand(current);
        treeView->setCurrentIndex(treeModel->index(0, 0, current));
        return;
    }
    const int index = current.data(PageRole).toInt();
    // An empty group still holds -1 and leaves the shown page as it is.
    if (index >= 0 && index < stackedWidget->count())
        stackedWidget->setCurrentIndex(index);
}

void DlgTreeTabBase::helpRequested()
{
    const QWidget *page = stackedWidget->currentWidget();
    // The meta-object gives the page's run-time class, so each page class can have its own topic;
    // a dialog without pages falls back on its own class.
    OpenHelpTopic(QString::fromLatin1(page ? page->metaObject()->className()
                                           : metaObject()->className()));
}
