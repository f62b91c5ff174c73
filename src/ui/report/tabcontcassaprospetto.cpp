/*
 * Shows a parameters object as two radio buttons and four check boxes and writes them back. A
 * click on a radio button or on the totals box stores its value first and then calls
 * AggiornaControlliAttivi, which reads the stored value to enable or disable two of the other
 * boxes. LeggiDatiDialog copies the four boxes but not the table choice, which the radio slots
 * have already stored.
 */
#include "tabcontcassaprospetto.h"

#include "columnids.h"
#include "prospettoparam.h"

#include <QRadioButton>

TabContCassaProspetto::TabContCassaProspetto(ContCassa *document, ProspettoParam *parametri,
                                             QWidget *parent)
    : TabWidgetBase(parent), document(document), parametri(parametri)
{
    setupUi(this);
    // The clicked signal comes from the user and not from setChecked, so filling the page does not
    // write back into the parameters.
    connect(reportAccountsRadioButton, &QRadioButton::clicked, this,
            &TabContCassaProspetto::CmButtonReportConti);
    connect(reportCategoriesRadioButton, &QRadioButton::clicked, this,
            &TabContCassaProspetto::CmButtonReportCat);
    connect(SoloTotCheckBox, &QCheckBox::clicked, this, &TabContCassaProspetto::CmButtonSoloTotali);
    AggiornaDatiDialog();
}

void TabContCassaProspetto::AggiornaControlliAttivi()
{
    // The stored choice decides, not the box: the box is written only on OK.
    const bool accounts = parametri && !parametri->opzioneSoloTotali;
    saldoZeroCheckBox->setEnabled(accounts);
    conMovCheckBox->setEnabled(accounts);
}

void TabContCassaProspetto::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    // Exclusive buttons cannot both be cleared; another table must show neither.
    for (QRadioButton *button : {reportAccountsRadioButton, reportCategoriesRadioButton})
        button->setAutoExclusive(false);
    reportAccountsRadioButton->setChecked(parametri->tabIdVisibile == kiv::tab::Accounts);
    reportCategoriesRadioButton->setChecked(parametri->tabIdVisibile == kiv::tab::Categories);
    // Exclusivity returns only after both states are set; from then on a click on one button
    // clears the other again.
    for (QRadioButton *button : {reportAccountsRadioButton, reportCategoriesRadioButton})
        button->setAutoExclusive(true);
    SoloTotCheckBox->setChecked(parametri->opzioneSoloTotali);
    conMovCheckBox->setChecked(parametri->opzioneConMovimento);
    saldoZeroCheckBox->setChecked(parametri->opzioneSaldoZero);
    gruppiSenzaContiCheckBox->setChecked(parametri->opzioneEscludiGruppiSenzaConti);
    // The setChecked calls above run none of the slots, so the enabled state has to be refreshed
    // here.
    AggiornaControlliAttivi();
}

void TabContCassaProspetto::CmButtonReportConti()
{
    if (parametri)
        parametri->tabIdVisibile = kiv::tab::Accounts;
    AggiornaControlliAttivi();
}

void TabContCassaProspetto::CmButtonReportCat()
{
    if (parametri)
        parametri->tabIdVisibile = kiv::tab::Categories;
    AggiornaControlliAttivi();
}

void TabContCassaProspetto::CmButtonSoloTotali()
{
    if (parametri)
        parametri->opzioneSoloTotali = SoloTotCheckBox->isChecked();
    AggiornaControlliAttivi();
}

bool TabContCassaProspetto::LeggiDatiDialog()
{
    // Without parameters there is nothing to write, and that counts as success.
    if (!parametri)
        return true;
    // Disabled boxes keep and write the state they show.
    parametri->opzioneSaldoZero = saldoZeroCheckBox->isChecked();
    parametri->opzioneConMovimento = conMovCheckBox->isChecked();
    parametri->opzioneSoloTotali = SoloTotCheckBox->isChecked();
    parametri->opzioneEscludiGruppiSenzaConti = gruppiSenzaContiCheckBox->isChecked();
    return true;
}
