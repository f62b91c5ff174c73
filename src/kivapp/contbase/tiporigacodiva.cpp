/*
 * Empties a VAT-code record for reuse and sums up its problem flags in one answer.
 */
#include "tiporigacodiva.h"

void TipoRigaCodIva::Reset()
{
    TipoRigaBase::Reset();
    vatCode.clear();
    group.clear();
    gr.clear();
    vatAccount.clear();
    vatAccountColumn.clear();
    vatAccountText.clear();
    vatAccountCurrency.clear();
    vatAccountTable = 0;
    vatAccountRow = -1;
    grRow = -1;
    errContoIvaNonTrovato = false;
    CODIVADOPPIO = false;
    errCodIvaENomeGruppo = false;
    errGruppoDoppio = false;
    errGruppoNonTrovato = false;
    errGruppoEGrUguale = false;
    errContoIvaNonInDivisaBase = false;
}

bool TipoRigaCodIva::HasError() const
{
    // A new problem flag must be added both here and in Reset, or it goes unreported or carries
    // over to the next row.
    return errContoIvaNonTrovato || CODIVADOPPIO || errCodIvaENomeGruppo || errGruppoDoppio ||
           errGruppoNonTrovato || errGruppoEGrUguale || errContoIvaNonInDivisaBase;
}
