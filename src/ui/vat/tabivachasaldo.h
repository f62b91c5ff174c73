#pragma once

#include "tabwidgetbase.h"
#include "ui_tabivachasaldo.h"

class ResocontoIvaChASaldoParam;

// The "Options" page of the flat-rate VAT return: the two flat rates from 2011 (figures 321
// and 331) and until 2010 (figures 320 and 330) of the parameter record it edits (not owned).
// A rate is shown limited to 0 .. 99.99 and rounded to two decimals, and written back so on
// OK, also when its row is locked. Always valid. Child of its dialog; GUI thread only.
class TabIvaChASaldo : public TabWidgetBase, protected Ui::TabIvaChASaldo
{
    Q_OBJECT
public:
    TabIvaChASaldo(ResocontoIvaChASaldoParam *parameters, QWidget *parent);

    bool ValuesChanged() override;
    bool ValuesValid() override;
    QStringList ValuesErrors() override;

    // Locks the label and the box of one figure (order 321, 331, 320, 330); any other index
    // does nothing.
    void DisabilitaAliquota(int figura);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ResocontoIvaChASaldoParam *parametri; // not owned
};
