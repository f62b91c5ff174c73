#pragma once

#include "tabwidgetbase.h"
#include "ui_tabmargini.h"

class FormatoPagina;

// The "Margins" page of the report dialogs: the four page margins, the distances of the page
// header and footer, and whether the margins widen to the printer's printable area. Values
// are shown in centimetres and stored in whole millimetres (tenths of a millimetre typed or
// stored elsewhere are dropped on OK); a value of 0 removes its entry. Edits the dialog's page
// format (not owned) only on OK. Always valid. Child of its dialog; GUI thread only.
class TabMargini : public TabWidgetBase, protected Ui::TabMargini
{
    Q_OBJECT
public:
    TabMargini(FormatoPagina *formato, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    FormatoPagina *formato; // not owned
};
