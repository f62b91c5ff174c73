#include "dlgordinarighe.h"

#include "struvista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

DlgOrdinaRighe::DlgOrdinaRighe(const StruCampiChiaviSort &keys, const StruVista &view,
                               QWidget *parent)
    : DlgBase(parent), m_keys(keys)
{
    setWindowTitle(tr("Sort rows"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    const QString labels[3] = {tr("&Sort by"), tr("&Then by"), tr("Then b&y")};
    for (int k = 0; k < 3; ++k) {
        auto *combo = new QComboBox(this);
        combo->addItem(QString(), 0);
        for (int i = 0; i < view.GetCount(); ++i) {
            const TipoDefCampo &column = view.At(i);
            if (!column.Valid)
                continue;
            const QString name = column.Header1.isEmpty() ? column.Name : column.Header1;
            combo->addItem(name.isEmpty() ? QStringLiteral(" ") : name, int(column.Number));
        }
        const int found = combo->findData(keys.colonna[k]);
        combo->setCurrentIndex(found >= 0 ? found : 0);
        auto *label = new QLabel(labels[k], this);
        label->setBuddy(combo);
        m_descending[size_t(k)] = new QCheckBox(tr("&Descending"), this);
        m_descending[size_t(k)]->setChecked(!keys.ascendente[k]);
        m_asNumber[size_t(k)] = new QCheckBox(tr("Number"), this);
        m_asNumber[size_t(k)]->setChecked(keys.alfanumerico[k]);
        m_columns[size_t(k)] = combo;
        grid->addWidget(label, k, 0);
        grid->addWidget(combo, k, 1);
        grid->addWidget(m_descending[size_t(k)], k, 2);
        grid->addWidget(m_asNumber[size_t(k)], k, 3);
    }
    layout->addLayout(grid);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

StruCampiChiaviSort DlgOrdinaRighe::GetChiaviSort() const
{
    StruCampiChiaviSort keys = m_keys;
    // Empty choices close the list: the keys after them move up.
    int used = 0;
    for (int k = 0; k < 3; ++k) {
        const int column = m_columns[size_t(k)]->currentData().toInt();
        if (column <= 0)
            continue;
        keys.colonna[used] = column;
        keys.ascendente[used] = !m_descending[size_t(k)]->isChecked();
        keys.alfanumerico[used] = m_asNumber[size_t(k)]->isChecked();
        ++used;
    }
    for (int k = used; k < 3; ++k)
        keys.colonna[k] = 0;
    return keys;
}
