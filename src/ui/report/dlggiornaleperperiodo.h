#pragma once

#include "datiselezionaperiodo.h"
#include "dlgtabbase.h"

class ContBase;
class TabSelezionaDaLista;

// The period and the sort column of the journal. Works on its own copy of the period it is
// given; the caller takes the copy and the chosen sort key after OK. GUI thread only.
class DlgGiornalePerPeriodo : public DlgTabBase
{
    Q_OBJECT
public:
    DlgGiornalePerPeriodo(ContBase *cont, const DatiSelezionaPeriodo &period,
                          QWidget *parent = nullptr);

    QString GetTitle() override;
    [[nodiscard]] DatiSelezionaPeriodo GetPeriodo() const { return m_periodo; }
    // Empty for "None".
    [[nodiscard]] QString GetChiaveSort() const;

private:
    DatiSelezionaPeriodo m_periodo;
    DatiSelezionaPeriodo m_limiti;
    TabSelezionaDaLista *m_tabSort = nullptr;
};
