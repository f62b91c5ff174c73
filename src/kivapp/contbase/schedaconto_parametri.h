#pragma once

#include "datiselezionaperiodo.h"
#include "listaconti.h"
#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of account cards: which accounts are offered and selected, the account (or
// cost centre) whose card is built, the layout of printed cards and the period, whose sort
// column orders the card's rows. Stored only in numbered form; value type, GUI thread only.
class SchedaConto_Parametri : public ParametriDlgCC
{
public:
    SchedaConto_Parametri() = default;
    SchedaConto_Parametri(const SchedaConto_Parametri &) = default;
    SchedaConto_Parametri &operator=(const SchedaConto_Parametri &) = default;
    ~SchedaConto_Parametri() override = default;

    // "cmd_op" letters A (accounts without transactions), B (one per page), C (repeat
    // headers); "cmd_p1" the account; "cmd_p2" the lines before the end of the page.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    // Keys base+1, base+1001 to base+1005, base+1008 and the period from base+1100. The
    // account list and the card flag are not stored.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    bool operator==(const SchedaConto_Parametri &other) const;
    bool operator!=(const SchedaConto_Parametri &other) const { return !(*this == other); }

    ListaConti listaConti;
    // A leading '.', ',' or ';' names a cost centre of level 1, 2 or 3.
    QString csConto;
    bool includiContiSenzaMovimenti = false;
    bool unContoPerPagina = true;
    bool ripetiIntestazioni = true;
    int righePrimaFinePagina = 3;
    // Set by the card builder when the card it has just built holds a transaction.
    bool schedaConMovimenti = false;
    bool ordineAlfabetico = false;
    DatiSelezionaPeriodo periodo;
};

QDebug operator<<(QDebug debug, const SchedaConto_Parametri &record);
