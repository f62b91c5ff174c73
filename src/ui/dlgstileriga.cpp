/*
 * Offers the row styles as a list, each entry drawn in its own font, and returns the code of the
 * chosen one. The constructor fills the list from StyleChoices, stores each code in the item's
 * user data and makes the entry with the starting code current. GetStile reads the current item
 * and falls back to the starting code.
 */
#include "dlgstileriga.h"

#include "contcampo.h"
#include "impostazionibase.h"
#include "listacontcampo.h"
#include "stileriga.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Columns of the style choices: the code (absent for the default style) and the text.
constexpr int kChoiceCode = 1;
constexpr int kChoiceText = 3;

} // namespace

DlgStileRiga::DlgStileRiga(int code, QWidget *parent) : DlgBase(parent), m_code(code)
{
    setObjectName(QStringLiteral("DlgStileRiga"));
    setWindowTitle(tr("Modify style"));
    resize(339, 367);
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("styleList"));
    layout->addWidget(m_list);
    layout->addStretch();
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgStileRiga::helpRequested);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &DlgStileRiga::stileDoubleClicked);

    // Keeps the entries in the order StyleChoices gives them.
    m_list->setSortingEnabled(false);
    const ImpostazioniBase *settings = GetImpostazioniBase();
    // Without settings the fonts are made at 100.
    const int zoom = settings ? settings->Zoom : 100;
    const ListaContCampo choices = StileRiga::StyleChoices(true);
    QListWidgetItem *current = nullptr;
    for (int i = 0; i < choices.GetCount(); ++i) {
        const ContCampo &choice = choices.At(i);
        QString text;
        choice.GetString(kChoiceText, text);
        const int choiceCode = choice.GetInt(kChoiceCode);
        auto *item = new QListWidgetItem(text, m_list);
        item->setData(Qt::UserRole, choiceCode);
        item->setFont(StileRiga::MakeFont(choiceCode, zoom));
        // The first entry with the starting code wins; later ones with the same code are passed
        // over.
        if (choiceCode == code && !current)
            current = item;
    }
    // A code outside the list (say 9 points from an older file) leaves no item current.
    m_list->setCurrentItem(current);
    // Focus on the list would make its first entry current and OK would choose it.
    if (!current)
        buttons->button(QDialogButtonBox::Ok)->setFocus();
}

// The click has already made the item current, so accepting is enough for GetStile to find it.
void DlgStileRiga::stileDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    accept();
}

// With no current item the starting code comes back unchanged, so pressing OK keeps a style that
// the list does not offer.
int DlgStileRiga::GetStile() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : m_code;
}
