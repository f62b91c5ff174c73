/*
 * Edits the views of one table on a working copy, m_structure, through a list of views and a page
 * for the shown one. Picking a row saves the fields of the view being left, then loads the new one
 * into m_shown and from there into the fields. Edits travel back through SalvaVista, which checks
 * both names before it stores m_shown, while check marks in the list write to m_structure
 * directly. Rows carry the view number as their key, but after a rebuild they are picked by
 * displayed text, star included. m_refreshing is set while existing rows are refreshed, so that
 * ItemChanged skips those changes.
 */
#include "dlglistaviste.h"

#include "appglobals.h"
#include "apptext.h"
#include "cstringw.h"
#include "dlgdeftabstampa.h"
#include "dlglistacampi.h"
#include "dlgnuovocampo.h"
#include "impostazionibase.h"
#include "msgmgr.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Holds each row's view number. The text can't serve as a key, since it changes with a rename and
// gains a star when the view becomes active.
constexpr int kViewNumberRole = Qt::UserRole + 1;

// Without a message manager the text is dropped; the caller's refusal still stands.
void PostViewsMessage(const QString &text)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMessageText(text);
}

void BeepViews()
{
    kiv::GetUserDialogs().Beep();
}

QPushButton *ViewsButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace

DlgListaViste::DlgListaViste(const StruTabella &structure, const QString &xmlName,
                             const QString &name, const QString &displayName, QWidget *parent)
    : DlgBase(parent), m_structure(structure)
{
    setObjectName(QStringLiteral("DlgListaViste"));
    resize(423, 471);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    m_tableName = new QLabel(this);
    m_tableName->setObjectName(QStringLiteral("tableNameValue"));
    m_xmlTableName = new QLabel(this);
    m_xmlTableName->setObjectName(QStringLiteral("xmlTableNameValue"));
    m_header = new QLineEdit(this);
    m_header->setObjectName(QStringLiteral("tableHeaderLineEdit"));
    grid->addWidget(new QLabel(tr("Table name"), this), 0, 0);
    grid->addWidget(m_tableName, 0, 1);
    grid->addWidget(new QLabel(tr("Xml table name"), this), 1, 0);
    grid->addWidget(m_xmlTableName, 1, 1);
    auto *headerLabel = new QLabel(tr("Table &header"), this);
    headerLabel->setBuddy(m_header);
    grid->addWidget(headerLabel, 2, 0);
    grid->addWidget(m_header, 2, 1);
    layout->addLayout(grid);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    m_list = new QListView(splitter);
    m_list->setObjectName(QStringLiteral("viewsList"));
    auto *tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    splitter->setStretchFactor(0, 60);
    splitter->setStretchFactor(1, 100);
    auto *page = new QWidget(tabs);
    page->setObjectName(QStringLiteral("tab"));
    auto *form = new QFormLayout(page);
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("nameLineEdit"));
    form->addRow(tr("&Name"), m_name);
    m_xmlName = new QLineEdit(page);
    m_xmlName->setObjectName(QStringLiteral("xmlNameLineEdit"));
    form->addRow(tr("&Xml name"), m_xmlName);
    m_number = new QLabel(page);
    m_number->setObjectName(QStringLiteral("viewNrValue"));
    form->addRow(tr("Number"), m_number);
    m_visible = new QCheckBox(tr("&Visible"), page);
    m_visible->setObjectName(QStringLiteral("visibleCheckBox"));
    form->addRow(m_visible);
    m_system = new QCheckBox(tr("S&ystem"), page);
    m_system->setObjectName(QStringLiteral("systemCheckBox"));
    form->addRow(m_system);
    m_editFields = ViewsButton(tr("&Columns setup..."), QStringLiteral("editFieldsButton"), page);
    form->addRow(m_editFields);
    m_editPage = ViewsButton(tr("&Page setup..."), QStringLiteral("editPageFormatButton"), page);
    form->addRow(m_editPage);
    tabs->addTab(page, tr("Settings"));
    layout->addWidget(splitter, 1);

    auto *buttonRow = new QHBoxLayout;
    m_add = ViewsButton(tr("&Add"), QStringLiteral("addViewButton"), this);
    m_delete = ViewsButton(tr("&Delete"), QStringLiteral("deleteViewButton"), this);
    m_activate = ViewsButton(tr("&Select view"), QStringLiteral("activateViewButton"), this);
    buttonRow->addWidget(m_add);
    buttonRow->addWidget(m_delete);
    buttonRow->addWidget(m_activate);
    layout->addLayout(buttonRow);
    m_buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);
    m_list->setFocus();
    setWindowTitle(tr("Views setup"));

    connect(m_add, &QPushButton::clicked, this, &DlgListaViste::AggiungiVista);
    connect(m_delete, &QPushButton::clicked, this, &DlgListaViste::CancellaVista);
    connect(m_activate, &QPushButton::clicked, this, &DlgListaViste::AttivaVista);
    connect(m_editFields, &QPushButton::clicked, this, &DlgListaViste::ModificaCampi);
    connect(m_editPage, &QPushButton::clicked, this, &DlgListaViste::ModificaParametriStampa);
    // OK closes only once the shown view's edits are saved: a refused name keeps the dialog
    // open with the edits on screen.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgListaViste::LeggiDatiDialog);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgListaViste::helpRequested);

    m_list->setAcceptDrops(false);
    m_list->setDragEnabled(false);
    m_list->setDragDropOverwriteMode(false);
    m_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_model = new QStandardItemModel(m_list);
    m_list->setModel(m_model);
    connect(m_model, &QStandardItemModel::itemChanged, this, &DlgListaViste::ItemChanged);
    // Must follow setModel, which creates the selection model this connects to.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { CmSelChangeVista(current); });

    m_tableName->setText(name);
    m_xmlTableName->setText(xmlName);
    m_header->setText(displayName);
    m_modified = false;
    // System and Number are for display: no slot reads them back, and a new view gets both in
    // AggiungiVista.
    m_system->setEnabled(false);
    m_number->setEnabled(false);
    connect(m_name, &QLineEdit::editingFinished, this, &DlgListaViste::CmModificaNomeVista);
    connect(m_xmlName, &QLineEdit::editingFinished, this, &DlgListaViste::CmModificaNomeVistaXml);
    // Uses clicked, not toggled, so the setChecked calls in VisualizzaVista and ItemChanged don't
    // come back here as user edits.
    connect(m_visible, &QCheckBox::clicked, this, &DlgListaViste::CmModificaVisibile);

    AggiornaDatiDlg();
    // The dialog opens on the active view; with a current view number of 0 or less, no row is
    // picked here.
    if (m_structure.GetCurrentView() > 0) {
        QString active;
        m_structure.GetViewName(m_structure.GetCurrentView(), active);
        // SelezionaVista compares whole row texts, so the name needs the star its row shows:
        // "Base" is looked up as "* Base".
        FormattaNomeVistaAttiva(active);
        SelezionaVista(active);
    }
}

StruTabella DlgListaViste::GetStruttura() const
{
    // Storing a view makes its columns the current list: the active view's are put back.
    StruTabella result = m_structure;
    // Without an active view there is nothing to put back, and the copy goes out as it is.
    if (result.HasView(result.GetCurrentView())) {
        StruVista active;
        result.GetView(result.GetCurrentView(), active);
        result.StoreView(active);
    }
    return result;
}

QString DlgListaViste::GetNomeTabella() const
{
    return m_header->text();
}

// ---- List ------------------------------------------------------------------------------------

void DlgListaViste::FormattaNomeVistaAttiva(QString &nomeVista)
{
    // An empty name stays empty, which SelezionaVista takes as nothing to select.
    if (!nomeVista.isEmpty())
        nomeVista.prepend(QStringLiteral("* "));
}

// Builds a row's text. The prefix must stay identical to the one in FormattaNomeVistaAttiva, or
// SelezionaVista no longer finds the active view's row. With view 3 active, view 3 named "Base"
// gives "* Base" and view 4 named "Print" gives "Print".
QString DlgListaViste::ItemText(const StruVista &view) const
{
    const int active = m_structure.GetCurrentView();
    if (active > 0 && view.Number == active && !view.Name.isEmpty())
        return QStringLiteral("* ") + view.Name;
    return view.Name;
}

// Rebuilds the rows in the structure's order. Clearing the model deletes the old items and drops
// the current row without a selection signal, so callers must not use an item pointer after this
// call and pick a row again with SelezionaVista.
void DlgListaViste::AggiornaDatiDlg()
{
    m_model->clear();
    for (int i = 0; i < m_structure.GetViewCount(); ++i) {
        const StruVista &view = m_structure.ViewAt(i);
        // The item gets its text and check mark before it joins the model, so itemChanged isn't
        // emitted and m_refreshing isn't needed here.
        auto *item = new QStandardItem(ItemText(view));
        item->setToolTip(AppText(AppText::ID_XML).AddArg(view.XmlName).GetText());
        item->setData(view.Number, kViewNumberRole);
        item->setCheckState(view.Visible ? Qt::Checked : Qt::Unchecked);
        // Without Qt::ItemIsEditable the check mark is the one thing the user can change in a row;
        // names are edited in the fields, where they are checked.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                       Qt::ItemIsDragEnabled);
        m_model->appendRow(item);
    }
}

// Updates the rows in place, so items and selection survive, unlike with AggiornaDatiDlg. It
// clears m_refreshing at its end, so calling it inside another guarded stretch would end that
// guard too early.
void DlgListaViste::RefreshTexts()
{
    m_refreshing = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        StruVista view;
        const int number = item->data(kViewNumberRole).toInt();
        if (!m_structure.HasView(number))
            continue;
        m_structure.GetView(number, view);
        item->setText(ItemText(view));
        item->setCheckState(view.Visible ? Qt::Checked : Qt::Unchecked);
    }
    m_refreshing = false;
}

// Null when the list has no current row, because itemFromIndex gives null for an invalid index.
QStandardItem *DlgListaViste::CurrentItem() const
{
    return m_model->itemFromIndex(m_list->selectionModel()->currentIndex());
}

// Qt keeps the current row apart from the selection, so both are asked: a row can be current
// without being selected.
bool DlgListaViste::HasSelection() const
{
    return m_list->selectionModel()->hasSelection() && CurrentItem();
}

// Copies m_shown into its own row. With no current row it searches for the row by number; if the
// current row belongs to another view it leaves the list alone, since the text would land on the
// wrong row.
void DlgListaViste::AggiornaViewsList()
{
    QStandardItem *item = CurrentItem();
    if (!item) {
        for (int row = 0; row < m_model->rowCount() && !item; ++row) {
            if (m_model->item(row)->data(kViewNumberRole).toInt() == m_shown.Number)
                item = m_model->item(row);
        }
        if (!item)
            return;
    }
    if (item->data(kViewNumberRole).toInt() != m_shown.Number)
        return;
    m_refreshing = true;
    item->setText(ItemText(m_shown));
    item->setToolTip(AppText(AppText::ID_XML).AddArg(m_shown.XmlName).GetText());
    item->setCheckState(m_shown.Visible ? Qt::Checked : Qt::Unchecked);
    m_refreshing = false;
}

// Expects the text as displayed and takes the first row that matches it exactly; an empty or
// unknown text leaves the selection as it is.
void DlgListaViste::SelezionaVista(const QString &nomeVista)
{
    if (nomeVista.isEmpty())
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->text() != nomeVista)
            continue;
        const QModelIndex index = m_model->index(row, 0);
        const bool same = m_list->selectionModel()->currentIndex() == index;
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(index);
        // currentRowChanged isn't emitted when the row was current already, so the view is loaded
        // by hand. Otherwise the signal does it, and an unconditional call would load it twice.
        if (same)
            CmSelChangeVista(index);
        return;
    }
}

// ---- Shown view ------------------------------------------------------------------------------

void DlgListaViste::VisualizzaVista()
{
    const QSignalBlocker b1(m_name), b2(m_xmlName);
    m_name->setText(m_shown.Name);
    m_xmlName->setText(m_shown.XmlName);
    m_number->setText(QString::number(m_shown.Number));
    m_visible->setChecked(m_shown.Visible);
    m_system->setChecked(m_shown.System);
    // A system view's Xml name is locked, while its display name can still be edited.
    m_xmlName->setEnabled(!m_shown.System);
}

// Moves the fields into m_shown and m_structure. True means nothing is left to save, also when
// nothing was edited or the shown view no longer exists. On a refusal m_shown and the structure
// stay as they were and m_modified stays set, so the next call checks again.
bool DlgListaViste::SalvaVista()
{
    if (!m_modified)
        return true;
    if (m_shown.Number < 1 || !m_structure.HasView(m_shown.Number)) {
        m_modified = false;
        return true;
    }
    // View names are kept as typed and checked so; Xml names are checked in the
    // identifier form they are stored in.
    const QString name = m_name->text();
    // The number goes along because an unchanged name is checked here too, for instance when just
    // the Visible box was clicked, and the view's own entry mustn't count as a duplicate.
    if (!m_structure.IsViewNameFree(name, m_shown.Number)) {
        PostViewsMessage(tr("Name is empty or already exists"));
        return false;
    }
    const QString xmlName = CStringW::ToIdentifier(m_xmlName->text());
    if (!m_structure.IsViewXmlNameFree(xmlName, m_shown.Number)) {
        PostViewsMessage(tr("Name Xml is empty or already exists"));
        return false;
    }
    m_modified = false;
    m_shown.Name = name;
    m_shown.XmlName = xmlName;
    m_shown.Visible = m_visible->isChecked();
    m_structure.StoreView(m_shown);
    return true;
}

void DlgListaViste::CmSelChangeVista(const QModelIndex &index)
{
    const QStandardItem *item = m_model->itemFromIndex(index);
    if (!item) {
        BeepViews();
        return;
    }
    // The save comes first because the fields and m_shown still belong to the view being left.
    // After GetView, m_shown would carry the new number and the old fields would be stored under
    // it.
    SalvaVista();
    m_structure.GetView(item->data(kViewNumberRole).toInt(), m_shown);
    VisualizzaVista();
}

bool DlgListaViste::LeggiDatiDialog()
{
    if (!SalvaVista())
        return false;
    accept();
    return true;
}

void DlgListaViste::CmModificaNomeVista()
{
    // editingFinished also comes when the field merely loses focus, so an unchanged name ends here
    // without a save.
    if (m_name->text() == m_shown.Name)
        return;
    m_modified = true;
    if (SalvaVista()) {
        AggiornaViewsList();
        return;
    }
    // After a refusal the field goes back to the last stored name.
    const QSignalBlocker blocker(m_name);
    m_name->setText(m_shown.Name);
}

void DlgListaViste::CmModificaNomeVistaXml()
{
    if (m_xmlName->text() == m_shown.XmlName)
        return;
    m_modified = true;
    const bool saved = SalvaVista();
    const QSignalBlocker blocker(m_xmlName);
    // Needed in both cases: after a save m_shown holds the identifier form, which may differ from
    // the typed text, and after a refusal it still holds the old name.
    m_xmlName->setText(m_shown.XmlName);
    if (saved)
        AggiornaViewsList();
}

void DlgListaViste::CmModificaVisibile()
{
    m_modified = true;
    // The flag is stored before ControlloVistaAttiva runs, because that reads the view from the
    // structure, not from the check box.
    SalvaVista();
    if (!ControlloVistaAttiva(m_shown.Number)) {
        m_visible->setChecked(true);
        m_shown.Visible = true;
        BeepViews();
    }
    AggiornaViewsList();
    RefreshTexts();
}

// Takes over a check mark changed in the list. itemChanged reports text and tool tip changes as
// well, so the state is compared with the stored flag before anything is written.
void DlgListaViste::ItemChanged(QStandardItem *item)
{
    if (m_refreshing)
        return;
    if (!item) {
        BeepViews();
        return;
    }
    const int number = item->data(kViewNumberRole).toInt();
    if (number < 1 || !m_structure.HasView(number))
        return;
    StruVista view;
    m_structure.GetView(number, view);
    const bool visible = item->checkState() == Qt::Checked;
    if (visible != view.Visible) {
        view.Visible = visible;
        m_structure.StoreView(view);
        if (!ControlloVistaAttiva(number)) {
            // Guarded, or putting the check mark back would enter this slot again.
            m_refreshing = true;
            item->setCheckState(Qt::Checked);
            m_refreshing = false;
            BeepViews();
            view.Visible = true;
        }
        RefreshTexts();
    }
    // SalvaVista takes the visibility from this check box, so it has to follow the list; a stale
    // one would undo the click at the next save.
    if (number == m_shown.Number)
        m_visible->setChecked(view.Visible);
}

// Keeps the active view visible after a visibility change has been stored; hiding a view that
// isn't active needs nothing. When active view 3 was hidden and ViewNumberAt yields 1, view 1
// becomes active and the result is true. When it yields no positive number, view 3 is made visible
// again and false tells the caller to restore its check mark.
bool DlgListaViste::ControlloVistaAttiva(int nrVista)
{
    const int active = m_structure.GetCurrentView();
    if (nrVista <= 0 || active <= 0 || !m_structure.HasView(nrVista))
        return false;
    StruVista view;
    m_structure.GetView(nrVista, view);
    if (view.Visible || nrVista != active)
        return true;
    const int first = m_structure.ViewNumberAt(0, true);
    if (first <= 0) {
        view.Visible = true;
        m_structure.StoreView(view);
        return false;
    }
    m_structure.SetCurrentView(first);
    RefreshTexts();
    return true;
}

// ---- Buttons ---------------------------------------------------------------------------------

void DlgListaViste::AggiungiVista()
{
    // The copy is read from the structure, so pending edits must be there first; a refused name
    // stops the addition.
    if (!SalvaVista())
        return;
    const QStandardItem *item = HasSelection() ? CurrentItem() : nullptr;
    const int number = item ? item->data(kViewNumberRole).toInt() : 0;
    StruVista view;
    m_structure.GetView(number, view);
    // The dialog's name checks pass view.Number, so the copy needs its new number before exec. The
    // System flag is dropped, or CancellaVista would refuse to delete a copy of a system view.
    view.Number = m_structure.NextFreeViewNumber();
    view.System = false;
    DlgNuovaVista dialog(&view, &m_structure, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_structure.StoreView(view);
    AggiornaDatiDlg();
    SelezionaVista(view.Name);
}

void DlgListaViste::AttivaVista()
{
    QStandardItem *item = HasSelection() ? CurrentItem() : nullptr;
    const int number = item ? item->data(kViewNumberRole).toInt() : 0;
    QString name;
    if (number < 1 || !m_structure.GetViewName(number, name) || name.isEmpty()) {
        BeepViews();
        return;
    }
    // Set before the check mark changes, so that ItemChanged and its RefreshTexts already work
    // with the new active view.
    m_structure.SetCurrentView(number);
    if (item->checkState() != Qt::Checked)
        item->setCheckState(Qt::Checked); // through ItemChanged: the view becomes visible
    // Deletes the old rows, so item must not be used beyond this point.
    AggiornaDatiDlg();
    m_structure.GetViewName(number, name);
    FormattaNomeVistaAttiva(name);
    SelezionaVista(name);
}

void DlgListaViste::CancellaVista()
{
    const QStandardItem *item = HasSelection() ? CurrentItem() : nullptr;
    if (!item) {
        BeepViews();
        return;
    }
    const int number = item->data(kViewNumberRole).toInt();
    StruVista view;
    m_structure.GetView(number, view);
    // The System flag counts only if the record read carries the requested number.
    if (view.Number == number && view.System) {
        PostViewsMessage(tr("System view: cannot delete"));
        return;
    }
    // A table keeps at least one view: without any, it would have no columns at all.
    if (m_structure.GetViewCount() <= 1) {
        BeepViews();
        return;
    }
    const bool wasActive = number == m_structure.GetCurrentView();
    m_structure.RemoveView(number);
    if (number == m_shown.Number) {
        // Its unsaved edits go with it.
        m_modified = false;
        m_shown = StruVista();
    }
    // A successor is chosen only when the active view itself was removed. With no number above 0,
    // the current view stays as RemoveView left it.
    if (wasActive) {
        const int first = m_structure.ViewNumberAt(0, true);
        if (first > 0)
            m_structure.SetCurrentView(first);
    }
    AggiornaDatiDlg();
    QString active;
    // Whichever view was deleted, the active one is shown next, if it has a name to be found by.
    if (m_structure.GetViewName(m_structure.GetCurrentView(), active)) {
        FormattaNomeVistaAttiva(active);
        SelezionaVista(active);
    }
}

void DlgListaViste::ModificaCampi()
{
    if (!HasSelection()) {
        BeepViews();
        return;
    }
    StruVista view;
    m_structure.GetView(m_shown.Number, view);
    // Columns deleted earlier in this dialog stay in the list as deleted, so a new column
    // never takes the id of one whose values the rows still hold until OK.
    for (int i = 0; i < m_eliminate.GetCount(); ++i) {
        if (!view.HasColumn(m_eliminate.At(i).Number))
            view.InsertColumn(m_eliminate.At(i));
    }
    const QString tableName =
        m_tableName->text().isEmpty() ? m_xmlTableName->text() : m_tableName->text();
    DlgListaCampi dialog(view, 0, tableName, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    StruVista columns = dialog.GetListaCampi();
    for (int i = 0; i < columns.GetCount(); ++i) {
        // Each deleted column is recorded once, although earlier deletions handed to the dialog
        // above can come back in its list, still marked.
        if (columns.At(i).ToRemove && !m_eliminate.HasColumn(columns.At(i).Number))
            m_eliminate.InsertColumn(columns.At(i));
    }
    // A column belongs to every view: deleted ones leave them all, new ones enter the
    // others hidden, as the table view does with its own columns setup.
    m_structure.MergeColumns(columns);
    // The merge above needs the deletion marks, so the marked columns are dropped only afterwards,
    // in the copy that becomes the shown view.
    StruVista kept = columns;
    // Runs backwards because RemoveAt moves the later columns up: with columns 1 and 2 marked, a
    // forward loop would remove 1, find the old 2 at place 1 and go on to place 2, missing it.
    for (int i = kept.GetCount() - 1; i >= 0; --i) {
        if (kept.At(i).ToRemove)
            kept.RemoveAt(i);
    }
    kept.Name = m_shown.Name;
    kept.XmlName = m_shown.XmlName;
    kept.Visible = m_shown.Visible;
    kept.System = m_shown.System;
    kept.DatiStampa = m_shown.DatiStampa;
    m_shown = kept;
    m_modified = true;
    // Kept at once: a name refused later must not take the columns with it.
    m_structure.StoreView(m_shown);
}

void DlgListaViste::ModificaParametriStampa()
{
    if (!HasSelection()) {
        BeepViews();
        return;
    }
    StruVista view;
    m_structure.GetView(m_shown.Number, view);
    // Black-and-white printing is a setting of the program, not of the view. Without a settings
    // object the dialog starts with it off and the answer is dropped.
    ImpostazioniBase *settings = GetImpostazioniBase();
    DlgDefTabStampa dialog(view.DatiStampa, settings && settings->PrintAllBW, view.Name, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (settings)
        settings->PrintAllBW = dialog.GetPrintAllBW();
    // m_shown gets the page setup as well, or the next SalvaVista would store the old one over it.
    m_shown.DatiStampa = dialog.GetDatiDefTabStampa();
    m_modified = true;
    // Kept at once, as with the columns: the shown view's names are saved later.
    view.DatiStampa = m_shown.DatiStampa;
    m_structure.StoreView(view);
}
