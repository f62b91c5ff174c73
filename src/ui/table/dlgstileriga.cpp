#include "dlgstileriga.h"

#include "contcampo.h"
#include "impostazionibase.h"
#include "listacontcampo.h"
#include "stileriga.h"

#include <QPushButton>

namespace {

// Columns of the style choices: the code (absent for the default style) and the text.
constexpr int kChoiceCode = 1;
constexpr int kChoiceText = 3;

} // namespace

DlgStileRiga::DlgStileRiga(int code, QWidget *parent) : DlgBase(parent), m_code(code)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgStileRiga::helpRequested);
    connect(styleList, &QListWidget::itemDoubleClicked, this, &DlgStileRiga::stileDoubleClicked);

    styleList->setSortingEnabled(false);
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const int zoom = settings ? settings->Zoom : 100;
    const ListaContCampo choices = StileRiga::StyleChoices(true);
    QListWidgetItem *current = nullptr;
    for (int i = 0; i < choices.GetCount(); ++i) {
        const ContCampo &choice = choices.At(i);
        QString text;
        choice.GetString(kChoiceText, text);
        const int choiceCode = choice.GetInt(kChoiceCode);
        auto *item = new QListWidgetItem(text, styleList);
        item->setData(Qt::UserRole, choiceCode);
        item->setFont(StileRiga::MakeFont(choiceCode, zoom));
        if (choiceCode == code && !current)
            current = item;
    }
    // A code outside the list (say 9 points from an older file) leaves no item current.
    styleList->setCurrentItem(current);
    // Focus on the list would make its first entry current and OK would choose it.
    if (!current)
        buttonBox->button(QDialogButtonBox::Ok)->setFocus();
}

void DlgStileRiga::stileDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    accept();
}

int DlgStileRiga::GetStile() const
{
    const QListWidgetItem *item = styleList->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : m_code;
}
