/*
 * Lets the user pick one name from a list and returns the stored name rather than the text shown.
 * The constructor gives each entry its label and keeps the raw name in the item's user data, which
 * GetNomePreferito reads from the current item. Open and a double click both accept.
 */
#include "dlgpreferiti.h"

#include "apptext.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDefaultCompositionName = QStringLiteral("__default__");

} // namespace

DlgPreferiti::DlgPreferiti(const QString &title, const QStringList &names, const QString &current,
                           QWidget *parent)
    : DlgBase(parent)
{
    QString caption = tr("Compositions");
    // A title of "Report" gives "Compositions [Report]"; an empty one leaves out the brackets.
    if (!title.isEmpty())
        caption += QStringLiteral(" [") + title + QLatin1Char(']');
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(
            name == kDefaultCompositionName ? AppText(AppText::PREFERITI_DEFAULT).GetText() : name, m_list);
        // The label may differ from the name, so the name itself travels with the item.
        item->setData(Qt::UserRole, name);
        // If current matches no name, nothing is made current here.
        if (name == current)
            m_list->setCurrentItem(item);
    }
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString DlgPreferiti::GetNomePreferito() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}
