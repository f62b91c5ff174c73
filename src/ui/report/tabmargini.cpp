#include "tabmargini.h"

#include "formatopagina.h"

#include <cmath>

namespace {

struct Margine
{
    QDoubleSpinBox *Ui::TabMargini::*spinBox;
    int entry;
};

// In the order the values are written back.
const Margine kMargini[] = {
    {&Ui::TabMargini::topDoubleSpinBox, FormatoPagina::KeyTop},
    {&Ui::TabMargini::bottomDoubleSpinBox, FormatoPagina::KeyBottom},
    {&Ui::TabMargini::leftDoubleSpinBox, FormatoPagina::KeyLeft},
    {&Ui::TabMargini::rightDoubleSpinBox, FormatoPagina::KeyRight},
    {&Ui::TabMargini::headerDoubleSpinBox, FormatoPagina::KeyHeader},
    {&Ui::TabMargini::footerDoubleSpinBox, FormatoPagina::KeyFooter},
};

} // namespace

TabMargini::TabMargini(FormatoPagina *formato, QWidget *parent)
    : TabWidgetBase(parent), formato(formato)
{
    setupUi(this);
    AggiornaDatiDialog();
}

void TabMargini::AggiornaDatiDialog()
{
    if (!formato)
        return;
    // Entries are tenths of a millimetre; a stored value out of the box's range shows clamped.
    for (const Margine &margine : kMargini)
        (this->*margine.spinBox)->setValue(formato->GetInt(margine.entry) / 100.0);
    margAdattaCheckBox->setChecked(formato->GetInt(FormatoPagina::KeyFitPrintable) != 0);
}

bool TabMargini::LeggiDatiDialog()
{
    if (!formato)
        return true;
    for (const Margine &margine : kMargini) {
        // Whole millimetres: hundredths of a centimetre are dropped (1.25 cm stores 12 mm).
        // The box shows two decimals of a double, so 0.7 may be 0.69999...; the small nudge
        // keeps what is shown from losing a millimetre.
        const double cm = (this->*margine.spinBox)->value();
        const int mm = int(std::floor(cm * 10.0 + 1e-6));
        formato->SetInt(margine.entry, mm * 10);
    }
    formato->SetInt(FormatoPagina::KeyFitPrintable, margAdattaCheckBox->isChecked() ? 1 : 0);
    return true;
}
