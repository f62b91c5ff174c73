#pragma once

#include "tiporigabase.h"

#include <QString>

// One row of the VatCodes table as read by the VAT-code row reader: the values the checks
// need, where the VAT account and the group of belonging were found, and one flag per
// problem, each named after the accounting message it produces. Any flag makes the state 2.
class TipoRigaCodIva : public TipoRigaBase
{
public:
    void Reset() override;
    // True when any of the problem flags is set.
    [[nodiscard]] bool HasError() const;

    QString vatCode;
    QString group;
    QString gr;
    QString vatAccount;
    QString vatAccountColumn;
    QString vatAccountText;
    QString vatAccountCurrency;
    int vatAccountTable = 0;
    int vatAccountRow = -1;
    int grRow = -1;

    bool errContoIvaNonTrovato = false;
    bool CODIVADOPPIO = false;
    bool errCodIvaENomeGruppo = false;
    bool errGruppoDoppio = false;
    bool errGruppoNonTrovato = false;
    bool errGruppoEGrUguale = false;
    bool errContoIvaNonInDivisaBase = false;
};
