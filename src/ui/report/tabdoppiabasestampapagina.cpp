/*
 * Copies the header and footer settings from the report parameters into the controls when built,
 * and back again in LeggiDatiDialog. Nothing is written between the two, so edits stay in the
 * controls until that call.
 */
#include "tabdoppiabasestampapagina.h"

#include "reportbilanciopergruppi_parametri.h"

TabDoppiabaseStampaPagina::TabDoppiabaseStampaPagina(ReportBilancioPerGruppi_Parametri *parametri,
                                                     QWidget *parent)
    : TabWidgetBase(parent), parametri(parametri)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaPagina::AggiornaDatiDialog()
{
    // Without parameters the controls keep the state setupUi gave them.
    if (!parametri)
        return;
    intest1LineEdit->setText(parametri->csIntestazione1);
    intest2LineEdit->setText(parametri->csIntestazione2);
    intest3LineEdit->setText(parametri->csIntestazione3);
    intest4LineEdit->setText(parametri->csIntestazione4);
    headerPeriodCheckBox->setChecked(parametri->conIntestazionePeriodo);
    pageNumberCheckBox->setChecked(parametri->conNumeriPagina);
    dateCheckBox->setChecked(parametri->conData);
    coverPageCheckBox->setChecked(parametri->conPaginaIniziale);
}

void TabDoppiabaseStampaPagina::AggiornaDatiPeriodo() {}

// The mirror of AggiornaDatiDialog: a setting added to one must be added to the other, or it is
// shown but not kept. Without parameters it still returns true, having nothing to store.
bool TabDoppiabaseStampaPagina::LeggiDatiDialog()
{
    if (!parametri)
        return true;
    parametri->csIntestazione1 = intest1LineEdit->text();
    parametri->csIntestazione2 = intest2LineEdit->text();
    parametri->csIntestazione3 = intest3LineEdit->text();
    parametri->csIntestazione4 = intest4LineEdit->text();
    parametri->conIntestazionePeriodo = headerPeriodCheckBox->isChecked();
    parametri->conNumeriPagina = pageNumberCheckBox->isChecked();
    parametri->conData = dateCheckBox->isChecked();
    parametri->conPaginaIniziale = coverPageCheckBox->isChecked();
    return true;
}
