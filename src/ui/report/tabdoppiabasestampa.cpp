/*
 * Moves the print options of a balance report between an options object and the page's controls.
 * Three line edits serve two sets of fields, one for a report with a period and one without, and a
 * flag picks the set in both directions. periodoVisto remembers the period last handled: when it
 * differs from the current one, AggiornaDatiDialog saves the controls under the old mode, has
 * AggiornaDatiPeriodo derive new texts and then refills the page. LeggiDatiDialog writes the
 * controls first and derives after.
 */
#include "tabdoppiabasestampa.h"

#include "cstringw.h"
#include "reportbilancioopzioni.h"

TabDoppiabaseStampa::TabDoppiabaseStampa(ReportBilancioOpzioni *opzioni, bool conDivisaEstera,
                                         QWidget *parent)
    : TabWidgetBase(parent), opzioni(opzioni), conDivisaEstera(conDivisaEstera)
{
    setupUi(this);
    // riempita is still false in this first call, so the blank controls are not written over the
    // options.
    AggiornaDatiDialog();
}

void TabDoppiabaseStampa::AggiornaDatiPeriodo()
{
    // An unchanged period stops here; otherwise each refresh would replace header texts the user
    // has edited with the derived ones.
    if (!opzioni || opzioni->periodo == periodoVisto)
        return;
    // Remembered even if no period is specified, or the comparison above would report the same
    // change again on the next call.
    periodoVisto = opzioni->periodo;
    if (!periodoVisto.periodoSpecificato)
        return;
    const QString testo = periodoVisto.GetTestoPeriodo();
    // The balance header gets only the end date, converted in place, while the other two fields
    // take the text of the whole period.
    CStringW fine(periodoVisto.GetDataFine());
    (void)fine.ConvSNumToDate();
    opzioni->csIntestazione4Periodo = testo;
    opzioni->csInt_CurrentBilPeriodo = fine;
    opzioni->csInt_CurrentCEPeriodo = testo;
}

void TabDoppiabaseStampa::AggiornaDatiDialog()
{
    if (!opzioni)
        return;
    // A new period refills the page: what was typed goes first into the fields of the mode
    // it was typed under, or it would be lost before OK.
    if (riempita && opzioni->periodo != periodoVisto)
        ScriviControlli(periodoVisto.periodoSpecificato);
    // Has to follow the save above, because it overwrites periodoVisto and with it the old mode.
    // When a period is switched on, the typed row 4 goes into csIntestazione4 first, and the edit
    // then shows csIntestazione4Periodo.
    AggiornaDatiPeriodo();
    riempita = true;

    intest1LineEdit->setText(opzioni->csIntestazione1);
    intest2LineEdit->setText(opzioni->csIntestazione2);
    intest3LineEdit->setText(opzioni->csIntestazione3);
    const bool conPeriodo = opzioni->periodo.periodoSpecificato;
    if (conPeriodo) {
        intest4LineEdit->setText(opzioni->csIntestazione4Periodo);
        intCurrentBilLineEdit->setText(opzioni->csInt_CurrentBilPeriodo);
        intCurrentCeLineEdit->setText(opzioni->csInt_CurrentCEPeriodo);
    } else {
        intest4LineEdit->setText(opzioni->csIntestazione4);
        intCurrentBilLineEdit->setText(opzioni->csInt_CurrentBil);
        intCurrentCeLineEdit->setText(opzioni->csInt_CurrentCE);
    }
    intPrecBilLineEdit->setEnabled(!conPeriodo);
    intPrecCeLineEdit->setEnabled(!conPeriodo);
    conSaldoPrecedenteCheckBox->setEnabled(!conPeriodo);
    // Filled even while disabled, because ScriviControlli writes these edits back whatever their
    // state.
    intPrecBilLineEdit->setText(opzioni->csInt_PrecBil);
    intPrecCeLineEdit->setText(opzioni->csInt_PrecCE);

    coverPageCheckBox->setChecked(opzioni->conPaginaIniziale);
    dateCheckBox->setChecked(opzioni->conData);
    pageNumberCheckBox->setChecked(opzioni->conNumeriPagina);
    stampaAttiviCheckBox->setChecked(opzioni->stampaAttivi);
    stampaPassiviCheckBox->setChecked(opzioni->stampaPassivi);
    stampaCostiCheckBox->setChecked(opzioni->stampaCosti);
    stampaRicaviCheckBox->setChecked(opzioni->stampaRicavi);
    stampaFuoriBilancioAttiviCheckBox->setChecked(opzioni->stampaFuoriBilancioAttivi);
    stampaFuoriBilancioPassiviCheckBox->setChecked(opzioni->stampaFuoriBilancioPassivi);
    perditaNeiPassiviCheckBox->setChecked(opzioni->perditaNeiPassivi);
    dueclassiPerPaginaCheckBox->setChecked(opzioni->dueClassiPerPagina);
    conNumeriContoCheckBox->setChecked(opzioni->conNumeriConto);
    conPercentualiCheckBox->setChecked(opzioni->conPercentuali);
    conSaldiAZeroCheckBox->setChecked(opzioni->conSaldiAZero);
    conImportiInDivisaCheckBox->setChecked(opzioni->conImportiInDivisa);
    conSaldoPrecedenteCheckBox->setChecked(opzioni->conSaldoPrecedente);
    conMovimentoContoCheckBox->setChecked(opzioni->conMovimentoConto);
    // Hiding leaves the check state set above intact, so ScriviControlli returns the stored value.
    if (!conDivisaEstera)
        conImportiInDivisaCheckBox->hide();
}

// Callers have to check opzioni first. conPeriodo is the mode the texts were typed under, which
// after a period change is not necessarily the mode the options now hold.
void TabDoppiabaseStampa::ScriviControlli(bool conPeriodo)
{
    opzioni->csIntestazione1 = intest1LineEdit->text();
    opzioni->csIntestazione2 = intest2LineEdit->text();
    opzioni->csIntestazione3 = intest3LineEdit->text();
    // Only one set is written. The texts typed without a period stay untouched while one is set
    // and show again once it is switched off.
    if (conPeriodo) {
        opzioni->csIntestazione4Periodo = intest4LineEdit->text();
        opzioni->csInt_CurrentBilPeriodo = intCurrentBilLineEdit->text();
        opzioni->csInt_CurrentCEPeriodo = intCurrentCeLineEdit->text();
    } else {
        opzioni->csIntestazione4 = intest4LineEdit->text();
        opzioni->csInt_CurrentBil = intCurrentBilLineEdit->text();
        opzioni->csInt_CurrentCE = intCurrentCeLineEdit->text();
    }
    opzioni->csInt_PrecBil = intPrecBilLineEdit->text();
    opzioni->csInt_PrecCE = intPrecCeLineEdit->text();

    opzioni->conPaginaIniziale = coverPageCheckBox->isChecked();
    opzioni->conData = dateCheckBox->isChecked();
    opzioni->conNumeriPagina = pageNumberCheckBox->isChecked();
    opzioni->stampaAttivi = stampaAttiviCheckBox->isChecked();
    opzioni->stampaPassivi = stampaPassiviCheckBox->isChecked();
    opzioni->stampaCosti = stampaCostiCheckBox->isChecked();
    opzioni->stampaRicavi = stampaRicaviCheckBox->isChecked();
    opzioni->stampaFuoriBilancioAttivi = stampaFuoriBilancioAttiviCheckBox->isChecked();
    opzioni->stampaFuoriBilancioPassivi = stampaFuoriBilancioPassiviCheckBox->isChecked();
    opzioni->perditaNeiPassivi = perditaNeiPassiviCheckBox->isChecked();
    opzioni->dueClassiPerPagina = dueclassiPerPaginaCheckBox->isChecked();
    opzioni->conNumeriConto = conNumeriContoCheckBox->isChecked();
    opzioni->conPercentuali = conPercentualiCheckBox->isChecked();
    opzioni->conSaldiAZero = conSaldiAZeroCheckBox->isChecked();
    opzioni->conImportiInDivisa = conImportiInDivisaCheckBox->isChecked();
    opzioni->conSaldoPrecedente = conSaldoPrecedenteCheckBox->isChecked();
    opzioni->conMovimentoConto = conMovimentoContoCheckBox->isChecked();
}

bool TabDoppiabaseStampa::LeggiDatiDialog()
{
    if (!opzioni)
        return true;
    ScriviControlli(opzioni->periodo.periodoSpecificato);
    // Runs after the write, so that for a period not handled before the derived texts replace what
    // the controls held, and not the reverse.
    AggiornaDatiPeriodo();
    return true;
}
