/*
 * Shows a report's number settings and writes them back at two different times: the check boxes
 * and the zero format when LeggiDatiDialog runs, the negative format as soon as the user picks a
 * row. Two of the check boxes also decide whether a dependent widget is enabled. With null
 * settings the combo boxes start from default values and nothing is stored.
 */
#include "tabstilenumeri.h"

#include "datistilereport.h"
#include "kivpairmodel.h"

namespace {

// Key and text are the same here, so the text shown in a combo box can be stored directly as the
// format.
void AppendFormat(ListaContCampo &list, const QString &format)
{
    ContCampo record;
    record.SetString(1, format);
    record.SetString(3, format);
    list.Append(record);
}

// Puts a model filled from the list on the combo box and selects the row of the key (the
// first when none has it).
KivPairModel *FillCombo(QComboBox *combo, const ListaContCampo &list, const QString &key,
                        QObject *owner)
{
    // The combo box does not take ownership of a model set on it, so the owner passed in is what
    // deletes it.
    auto *model = new KivPairModel(owner);
    model->kivFillListaCc(list, nullptr);
    combo->setModel(model);
    combo->setModelColumn(1);
    const int row = model->kivFindRowFromKey(key);
    combo->setCurrentIndex(row >= 0 ? row : 0);
    return model;
}

} // namespace

TabStileNumeri::TabStileNumeri(DatiStileReport *stile, QWidget *parent)
    : TabWidgetBase(parent), stile(stile)
{
    setupUi(this);
    const DatiStileReport defaults;
    // A reference, so the settings are not copied; the local defaults only stand in when there are
    // none.
    const DatiStileReport &values = stile ? *stile : defaults;
    CreaListaImportiZero();
    modelImportiZero = FillCombo(importiZeroComboBox, listaImportiZero, values.csFormatoZero, this);
    CreaListaNumeriNegativi();
    // Selected before the connection: a stored format the list lacks shows the first row
    // and stays stored until the user picks one.
    modelNumeriNegativi = FillCombo(numeriNegativiComboBox, listaNumeriNegativi,
                                    values.csFormatoNumeroNegativo, this);
    connect(numeriNegativiComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabStileNumeri::EvSelChange_NumeriNegativi);
    connect(dividi1000CheckBox, &QCheckBox::toggled, this, &TabStileNumeri::CmDividiPerMille);
    connect(visualizzaImportiZeroCheckBox, &QCheckBox::toggled, this,
            &TabStileNumeri::CmFormatoZero);
    AggiornaDatiDialog();
}

void TabStileNumeri::CreaListaImportiZero()
{
    // LeggiDatiDialog stores whatever text is selected, so a stored format missing from this list
    // would be replaced by the first row, "0.00", without the user choosing it.
    listaImportiZero.Clear();
    const QString zero = QStringLiteral("0.00");
    const QString dash = QStringLiteral("-.-");
    AppendFormat(listaImportiZero, zero);
    AppendFormat(listaImportiZero, dash);
    // The stored format stays offered, whatever it is.
    if (stile && stile->csFormatoZero != zero && stile->csFormatoZero != dash)
        AppendFormat(listaImportiZero, stile->csFormatoZero);
}

void TabStileNumeri::CreaListaNumeriNegativi()
{
    listaNumeriNegativi.Clear();
    for (const char *format : {"-100.00", "(100.00)", "100.00-"})
        AppendFormat(listaNumeriNegativi, QString::fromLatin1(format));
}

void TabStileNumeri::AggiornaDatiDialog()
{
    if (!stile)
        return;
    dividi1000CheckBox->setChecked(stile->dividiPerMille);
    visualizzaCentesimiCheckBox->setChecked(stile->visualizzaCentesimi);
    visualizzaImportiZeroCheckBox->setChecked(stile->visualizzaImportiZero);
    visualizzaRossoCheckBox->setChecked(stile->visualizzaInRossoNegativi);
    // Called directly because toggled is emitted only when a box really changes; a box already in
    // the loaded state would otherwise leave its dependent widget not updated.
    CmDividiPerMille();
    CmFormatoZero();
}

bool TabStileNumeri::LeggiDatiDialog()
{
    if (!stile)
        return true;
    stile->dividiPerMille = dividi1000CheckBox->isChecked();
    // Read even while the box is disabled, so the choice about cents survives when amounts are
    // divided by a thousand.
    stile->visualizzaCentesimi = visualizzaCentesimiCheckBox->isChecked();
    stile->visualizzaImportiZero = visualizzaImportiZeroCheckBox->isChecked();
    stile->visualizzaInRossoNegativi = visualizzaRossoCheckBox->isChecked();
    stile->csFormatoZero = importiZeroComboBox->currentText();
    return true;
}

void TabStileNumeri::EvSelChange_NumeriNegativi()
{
    if (!stile)
        return;
    const int row = numeriNegativiComboBox->currentIndex();
    // The key is read from the model by row; with no row selected it is empty.
    const QString key = row >= 0 ? modelNumeriNegativi->kivGetKey(row) : QString();
    if (stile->csFormatoNumeroNegativo != key)
        stile->csFormatoNumeroNegativo = key;
}

void TabStileNumeri::CmDividiPerMille()
{
    // Only the enabled state changes; the tick is kept and counts again once the division is
    // switched off.
    visualizzaCentesimiCheckBox->setEnabled(!dividi1000CheckBox->isChecked());
}

void TabStileNumeri::CmFormatoZero()
{
    // The zero format can be chosen only while zero amounts are shown; the selected row stays as
    // it is when the box is disabled.
    importiZeroComboBox->setEnabled(visualizzaImportiZeroCheckBox->isChecked());
}
