/*
 * Offers the zoom and the page orientation of the report style. The orientation list is built
 * once, handed to a model that pairs keys with texts, and searched by key when loading;
 * LeggiDatiDialog turns the selected row back into its key.
 */
#include "tablayout.h"

#include "kivpairmodel.h"
#include "reportbilanciopergruppi_parametri.h"
#include "styletext.h"

TabLayout::TabLayout(ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent), parametri(parametri)
{
    setupUi(this);
    // The list must be filled before kivFillListaCc passes it to the model, and the model before
    // AggiornaDatiDialog searches it.
    CreaListaOrientamentoPagina();
    modelOrientamento = new KivPairModel(this);
    orientamentoComboBox->setModel(modelOrientamento);
    orientamentoComboBox->setModelColumn(1);
    modelOrientamento->kivFillListaCc(listaOrientamento, nullptr);
    AggiornaDatiDialog();
}

void TabLayout::CreaListaOrientamentoPagina()
{
    listaOrientamento.Clear();
    const struct
    {
        const char *key;
        // The automatic entry stays first, because row 0 is the fallback for an unknown key.
        StyleText::Code text;
    } orientations[] = {{"auto", StyleText::ORIENTATION_AUTO},
                        {"landscape", StyleText::ORIENTATION_LANDSCAPE},
                        {"portrait", StyleText::ORIENTATION_PORTRAIT}};
    for (const auto &orientation : orientations) {
        ContCampo record;
        record.SetString(1, QString::fromLatin1(orientation.key));
        record.SetString(3, StyleText(orientation.text).GetText());
        listaOrientamento.Append(record);
    }
}

void TabLayout::AggiornaDatiDialog()
{
    if (!parametri)
        return;
    const DatiStileReport &stile = parametri->parametriStile;
    // The range comes before the value, since setValue clamps to the limits in force: a stored 500
    // shows as 400, and LeggiDatiDialog then stores 400.
    zoomSpinBox->setRange(20, 400);
    zoomSpinBox->setValue(stile.nZoom);
    const int row = modelOrientamento->kivFindRowFromKey(stile.csOrientamento);
    orientamentoComboBox->setCurrentIndex(row >= 0 ? row : 0);
}

bool TabLayout::LeggiDatiDialog()
{
    if (!parametri)
        return true;
    DatiStileReport &stile = parametri->parametriStile;
    stile.nZoom = zoomSpinBox->value();
    QString key;
    QString text;
    const int row = orientamentoComboBox->currentIndex();
    if (row >= 0)
        modelOrientamento->kivGetPair(row, key, text);
    if (stile.csOrientamento != key)
        stile.csOrientamento = key;
    return true;
}
