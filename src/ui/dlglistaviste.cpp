/*
 * Shows a table's display name and its views, whose names can be edited in place and whose check
 * marks tell whether they are visible. The structure passed in is copied and that copy is never
 * changed: GetStruttura() applies the state of the widgets to a fresh copy at each call. The
 * getters do not know how the dialog was closed, so the caller has to look at the result of exec()
 * first.
 */
#include "dlglistaviste.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

DlgListaViste::DlgListaViste(const StruTabella &structure, const QString &xmlName,
                             const QString &name, const QString &displayName, QWidget *parent)
    : DlgBase(parent), m_structure(structure)
{
    Q_UNUSED(name)
    setObjectName(QStringLiteral("DlgListaViste"));
    setWindowTitle(tr("Views setup") + QLatin1String(" - ") + xmlName);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_name = new QLineEdit(displayName, this);
    form->addRow(tr("&Table name"), m_name);
    layout->addLayout(form);
    m_views = new QListWidget(this);
    for (int i = 0; i < m_structure.GetViewCount(); ++i) {
        const StruVista &view = m_structure.ViewAt(i);
        auto *item = new QListWidgetItem(view.Name, m_views);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        item->setCheckState(view.Visible ? Qt::Checked : Qt::Unchecked);
        // The number identifies the view in GetStruttura(), as the text of the row can be edited.
        item->setData(Qt::UserRole, view.Number);
    }
    layout->addWidget(m_views);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

StruTabella DlgListaViste::GetStruttura() const
{
    StruTabella result = m_structure;
    for (int i = 0; i < m_views->count(); ++i) {
        const QListWidgetItem *item = m_views->item(i);
        StruVista view;
        // Loaded whole first, so that what the form does not show is stored back unchanged.
        result.GetView(item->data(Qt::UserRole).toInt(), view);
        // A name left blank, or with spaces only, keeps the old one.
        if (!item->text().trimmed().isEmpty())
            view.Name = item->text().trimmed();
        view.Visible = item->checkState() == Qt::Checked;
        result.StoreView(view);
    }
    // Storing a view makes its columns the current list: the current view's again last.
    StruVista current;
    // Read again from the result, not from m_structure, so that it carries the name and flag just
    // stored. If the structure has no such view, nothing more is stored.
    result.GetView(result.GetCurrentView(), current);
    if (result.HasView(current.Number))
        result.StoreView(current);
    return result;
}

QString DlgListaViste::GetNomeTabella() const
{
    return m_name->text().trimmed();
}
