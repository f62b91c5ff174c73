/*
 * Moves four flat tax rates between a parameter record and the spin boxes of a tab page. One table
 * pairs the label and box of each row, and its index is also the index passed to GetAliquota and
 * SetAliquota, so loading, saving and locking all rely on the same order.
 */
#include "tabivachasaldo.h"

#include "resocontoivachasaldoparam.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include <cmath>
#include <iterator>

namespace {

// Holds pointers to members, not to widgets, so the table can be constant and shared; each page
// applies them to itself with this->*.
struct Riga
{
    QLabel *Ui::TabIvaChASaldo::*label;
    QDoubleSpinBox *Ui::TabIvaChASaldo::*spinBox;
};

// In the order of the figures 321, 331, 320, 330.
const Riga kRighe[] = {
    {&Ui::TabIvaChASaldo::vatRate1Label, &Ui::TabIvaChASaldo::vatRate1SpinBox},
    {&Ui::TabIvaChASaldo::vatRate2Label, &Ui::TabIvaChASaldo::vatRate2SpinBox},
    {&Ui::TabIvaChASaldo::vatRate1_2010Label, &Ui::TabIvaChASaldo::vatRate1_2010SpinBox},
    {&Ui::TabIvaChASaldo::vatRate2_2010Label, &Ui::TabIvaChASaldo::vatRate2_2010SpinBox},
};

} // namespace

TabIvaChASaldo::TabIvaChASaldo(ResocontoIvaChASaldoParam *parameters, QWidget *parent)
    : TabWidgetBase(parent), parametri(parameters)
{
    setupUi(this);
    AggiornaDatiDialog();
}

bool TabIvaChASaldo::ValuesChanged()
{
    // Answers true without comparing, so the page counts as changed even when no rate was touched.
    return true;
}

bool TabIvaChASaldo::ValuesValid()
{
    return true;
}

QStringList TabIvaChASaldo::ValuesErrors()
{
    return QStringList();
}

void TabIvaChASaldo::DisabilitaAliquota(int figura)
{
    if (figura < 0 || figura >= int(std::size(kRighe)))
        return;
    (this->*kRighe[figura].label)->setEnabled(false);
    (this->*kRighe[figura].spinBox)->setEnabled(false);
}

void TabIvaChASaldo::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    // The box limits and rounds what it is given; a rate that is no number shows 0.
    for (int i = 0; i < int(std::size(kRighe)); ++i) {
        const double rate = parametri->GetAliquota(i);
        (this->*kRighe[i].spinBox)->setValue(std::isnan(rate) ? 0.0 : rate);
    }
}

bool TabIvaChASaldo::LeggiDatiDialog()
{
    // With no record there is nothing to store, and that counts as success.
    if (!parametri)
        return true;
    for (int i = 0; i < int(std::size(kRighe)); ++i)
        parametri->SetAliquota(i, (this->*kRighe[i].spinBox)->value());
    return true;
}
