/*
 * Carries the report options into the page's widgets and back. Row 4 and the two date headers have
 * two sets of fields in the options, one for use with a period and one without, and the same three
 * line edits show whichever set applies. AggiornaDatiDialog saves what was typed, derives the
 * texts of a new period and then fills the widgets; LeggiDatiDialog writes the widgets and then
 * derives. Both rely on periodoVisto to tell whether the period has changed.
 */
#include "tabreportsemplice.h"

#include "cstringw.h"
#include "reportsempliceopzioni.h"

namespace {

// A stored date in the locale's date form; an empty date stays empty.
QString DataVisualizzata(const QString &date)
{
    CStringW text(date);
    (void)text.ConvSNumToDate();
    return text;
}

} // namespace

TabReportSemplice::TabReportSemplice(ReportSempliceOpzioni *opzioni, QWidget *parent)
    : TabWidgetBase(parent), opzioni(opzioni)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabReportSemplice::AggiornaDatiPeriodo()
{
    // An unchanged period is left alone, so header texts edited by the user outlive a refill.
    if (!opzioni || opzioni->periodo == periodoVisto)
        return;
    // Remembered even when no period is set: going from a period to none and back to the same one
    // counts as two changes, and the texts are derived again.
    periodoVisto = opzioni->periodo;
    if (!periodoVisto.periodoSpecificato)
        return;
    opzioni->csIntestazione4Periodo = periodoVisto.GetTestoPeriodo();
    opzioni->csInt_Conti_Importo1Periodo = DataVisualizzata(periodoVisto.GetDataInizio());
    opzioni->csInt_Conti_Importo2Periodo = DataVisualizzata(periodoVisto.GetDataFine());
}

void TabReportSemplice::AggiornaDatiDialog()
{
    if (!opzioni)
        return;
    // A new period refills the page: what was typed goes first into the fields of the mode
    // it was typed under, or it would be lost before OK.
    if (riempita && opzioni->periodo != periodoVisto)
        ScriviControlli(periodoVisto.periodoSpecificato);
    // Must come after the save above, since it overwrites the period texts when a new period is
    // set, and before the widgets are filled from them.
    AggiornaDatiPeriodo();
    riempita = true;

    intest1LineEdit->setText(opzioni->csIntestazione1);
    intest2LineEdit->setText(opzioni->csIntestazione2);
    intest3LineEdit->setText(opzioni->csIntestazione3);
    const bool conPeriodo = opzioni->PeriodoSpecificato();
    if (conPeriodo) {
        intest4LineEdit->setText(opzioni->csIntestazione4Periodo);
        dataInizialeLineEdit->setText(opzioni->csInt_Conti_Importo1Periodo);
        dataFinaleLineEdit->setText(opzioni->csInt_Conti_Importo2Periodo);
    } else {
        intest4LineEdit->setText(opzioni->csIntestazione4);
        dataInizialeLineEdit->setText(opzioni->csInt_Conti_Importo1);
        dataFinaleLineEdit->setText(opzioni->csInt_Conti_Importo2);
    }
    // The disabled widgets are still filled, and ScriviControlli still reads them, so their
    // options keep their values while a period is set.
    annoPrecedenteLineEdit->setEnabled(!conPeriodo);
    conSaldoPrecedenteCheckBox->setEnabled(!conPeriodo);
    budgetCheckBox->setEnabled(!conPeriodo);
    annoPrecedenteLineEdit->setText(opzioni->csInt_Cat_Prec);

    contiCheckBox->setChecked(opzioni->stampaConti);
    categorieCheckBox->setChecked(opzioni->stampaCategorie);
    paginaInizialeCheckBox->setChecked(opzioni->conPaginaIniziale);
    finePaginaCheckBox->setChecked(opzioni->finePaginaDopoConti);
    conNumeriContoCheckBox->setChecked(opzioni->conNumeriConto);
    conSaldiAZeroCheckBox->setChecked(opzioni->conSaldiAZero);
    conPercentualiCheckBox->setChecked(opzioni->conPercentuali);
    conMovimentoContoCheckBox->setChecked(opzioni->conMovimentoConto);
    conSaldoPrecedenteCheckBox->setChecked(opzioni->conSaldoPrecedente);
    dataCheckBox->setChecked(opzioni->conData);
    budgetCheckBox->setChecked(opzioni->conBudget);
    numeriPaginaCheckBox->setChecked(opzioni->conNumeriPagina);
}

// The caller names the set of fields the typed text belongs to; after a period change it may
// differ from the one the options now ask for. Needs options: both callers check for null.
void TabReportSemplice::ScriviControlli(bool conPeriodo)
{
    opzioni->csIntestazione1 = intest1LineEdit->text();
    opzioni->csIntestazione2 = intest2LineEdit->text();
    opzioni->csIntestazione3 = intest3LineEdit->text();
    if (conPeriodo) {
        opzioni->csIntestazione4Periodo = intest4LineEdit->text();
        opzioni->csInt_Conti_Importo1Periodo = dataInizialeLineEdit->text();
        opzioni->csInt_Conti_Importo2Periodo = dataFinaleLineEdit->text();
    } else {
        opzioni->csIntestazione4 = intest4LineEdit->text();
        opzioni->csInt_Conti_Importo1 = dataInizialeLineEdit->text();
        opzioni->csInt_Conti_Importo2 = dataFinaleLineEdit->text();
    }
    opzioni->csInt_Cat_Prec = annoPrecedenteLineEdit->text();

    opzioni->stampaConti = contiCheckBox->isChecked();
    opzioni->stampaCategorie = categorieCheckBox->isChecked();
    opzioni->conPaginaIniziale = paginaInizialeCheckBox->isChecked();
    opzioni->finePaginaDopoConti = finePaginaCheckBox->isChecked();
    opzioni->conNumeriConto = conNumeriContoCheckBox->isChecked();
    opzioni->conSaldiAZero = conSaldiAZeroCheckBox->isChecked();
    opzioni->conPercentuali = conPercentualiCheckBox->isChecked();
    opzioni->conMovimentoConto = conMovimentoContoCheckBox->isChecked();
    opzioni->conSaldoPrecedente = conSaldoPrecedenteCheckBox->isChecked();
    opzioni->conData = dataCheckBox->isChecked();
    opzioni->conBudget = budgetCheckBox->isChecked();
    opzioni->conNumeriPagina = numeriPaginaCheckBox->isChecked();
}

bool TabReportSemplice::LeggiDatiDialog()
{
    if (!opzioni)
        return true;
    ScriviControlli(opzioni->PeriodoSpecificato());
    // Runs after the widgets are written: if the period changed since the last fill, its derived
    // texts replace the ones just written; otherwise the typed ones stay.
    AggiornaDatiPeriodo();
    return true;
}
