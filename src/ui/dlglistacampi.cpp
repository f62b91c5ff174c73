/*
 * Edits the columns of a view in m_columns, the dialog's own copy. Each list row carries the
 * position of its column in that copy, and m_shown is the position whose header and width are in
 * the editors, or -1 for none. Check marks are stored at once, while header and width are stored
 * by SalvaCampo() when another row is selected, a column is added or Ok is pressed. Adding and
 * deleting change the copy, rebuild the list and then select a row, which loads the editors again.
 */
#include "dlglistacampi.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

DlgListaCampi::DlgListaCampi(const StruVista &columns, int currentPosition,
                             const QString &tableName, QWidget *parent)
    : DlgBase(parent), m_columns(columns)
{
    setWindowTitle(tr("Columns setup [%1 - %2]").arg(tableName, columns.Name));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_list = new QListWidget(this);
    row->addWidget(m_list);
    auto *form = new QFormLayout;
    m_header = new QLineEdit(this);
    form->addRow(tr("&Header"), m_header);
    m_width = new QDoubleSpinBox(this);
    m_width->setRange(0, 99.99);
    m_width->setDecimals(2);
    m_width->setSuffix(QStringLiteral(" cm"));
    form->addRow(tr("&Width"), m_width);
    m_add = new QPushButton(tr("&Add"), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    form->addRow(m_add);
    form->addRow(m_delete);
    row->addLayout(form);
    layout->addLayout(row);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The column in the editors has not been stored yet if no other row was selected since it was
    // typed, so it is saved before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        SalvaCampo();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_add, &QPushButton::clicked, this, &DlgListaCampi::AggiungiCampo);
    connect(m_delete, &QPushButton::clicked, this, &DlgListaCampi::CancellaCampo);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const int position = PositionAt(m_list->row(item));
        if (position < 0)
            return;
        TipoDefCampo column = m_columns.At(position);
        column.Visible = item->checkState() == Qt::Checked;
        m_columns.SetDefCampo(column, false);
    });
    AggiornaLista();
    // The wanted position is searched for among the rows because removed columns have none: with
    // position 1 removed, position 2 is at row 1. If it is not listed, row 0 is selected.
    int start = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        if (PositionAt(i) == currentPosition)
            start = i;
    }
    // Connected once the list is filled, so that the setCurrentRow() below makes the first call
    // and loads the editors.
    connect(m_list, &QListWidget::currentRowChanged, this, &DlgListaCampi::VisualizzaCampo);
    if (m_list->count() > 0)
        m_list->setCurrentRow(start);
}

void DlgListaCampi::SetColonneFisse(bool fixed)
{
    m_add->setVisible(!fixed);
    m_delete->setVisible(!fixed);
}

int DlgListaCampi::PositionAt(int row) const
{
    // item() gives null for a row outside the list, including the -1 of a list without a current
    // row; callers test for a negative result.
    const QListWidgetItem *item = m_list->item(row);
    return item ? item->data(Qt::UserRole + 1).toInt() : -1;
}

void DlgListaCampi::AggiornaLista()
{
    // Without the blocker, clearing and filling the list would run VisualizzaCampo() on a
    // half-built list.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (int i = 0; i < m_columns.GetCount(); ++i) {
        const TipoDefCampo &column = m_columns.At(i);
        if (column.ToRemove)
            continue;
        auto *item = new QListWidgetItem(column.Header1.isEmpty() ? column.Name : column.Header1);
        item->setData(Qt::UserRole + 1, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(column.Visible ? Qt::Checked : Qt::Unchecked);
        m_list->addItem(item);
    }
    // The editors no longer belong to a column, so the next SalvaCampo() does nothing until a row
    // is selected.
    m_shown = -1;
}

void DlgListaCampi::VisualizzaCampo(int row)
{
    // Must come before m_shown moves on, or the text typed for the old column would be stored in
    // the new one.
    SalvaCampo();
    m_shown = PositionAt(row);
    if (m_shown < 0)
        return;
    const TipoDefCampo &column = m_columns.At(m_shown);
    const QSignalBlocker headerBlocker(m_header);
    const QSignalBlocker widthBlocker(m_width);
    m_header->setText(column.Header1);
    // Width is in hundredths of a centimetre: 400 is shown as 4.00 cm.
    m_width->setValue(column.Width / 100.0);
}

void DlgListaCampi::SalvaCampo()
{
    if (m_shown < 0 || m_shown >= m_columns.GetCount())
        return;
    TipoDefCampo column = m_columns.At(m_shown);
    // Rounded, not truncated: 0.29 * 100 is slightly below 29 in floating point and a plain cast
    // would give 28.
    const int width = int(std::lround(m_width->value() * 100));
    if (column.Header1 == m_header->text() && column.Width == width)
        return;
    column.Header1 = m_header->text();
    if (column.Width != width) {
        column.Width = width;
        // The pixel width belonged to the old width, so it is cleared with it; a change of header
        // alone keeps it.
        column.WidthPx = 0;
    }
    m_columns.SetDefCampo(column, false);
}

void DlgListaCampi::AggiungiCampo()
{
    SalvaCampo();
    const int id = m_columns.NextFreeColumnId();
    if (id == 0)
        return;
    QString name = QStringLiteral("NewColumn");
    // Tries NewColumn, NewColumn1, NewColumn2 and so on until a name is free.
    for (int n = 1; !m_columns.IsNameFree(name, 0); ++n)
        name = QStringLiteral("NewColumn%1").arg(n);
    TipoDefCampo column(name, id, TipoDatoCampo(TipoDatoCampo::Text), 400);
    column.Header1 = name;
    m_columns.InsertColumn(column);
    AggiornaLista();
    m_list->setCurrentRow(m_list->count() - 1);
}

void DlgListaCampi::CancellaCampo()
{
    const int position = PositionAt(m_list->currentRow());
    if (position < 0)
        return;
    TipoDefCampo column = m_columns.At(position);
    // The column is marked and not taken out, so the positions of the others do not move.
    column.ToRemove = true;
    m_columns.SetDefCampo(column, false);
    // Read before the rebuild, which loses the current row. The same row then holds the next
    // column; after deleting the last of three, qMin(2, 1) selects row 1.
    const int row = m_list->currentRow();
    AggiornaLista();
    if (m_list->count() > 0)
        m_list->setCurrentRow(qMin(row, m_list->count() - 1));
}
