/*
 * Returns a row record to its starting values between rows and sums up its error flags; a field
 * left out of Reset would carry over into the next row.
 */
#include "tipocontibase.h"

void TipoContiBase::Reset(int index)
{
    group.clear();
    section.clear();
    account.clear();
    gr.clear();
    opening.clear();
    balance.clear();
    state = 0;
    rowIndex = index;
    grRow = -1;
    isAccount = false;
    isCostCentre1 = false;
    isCostCentre2 = false;
    isCostCentre3 = false;
    isSegment = false;
    errContoDoppio = false;
    errContoENomeGruppo = false;
    errGruppoDoppio = false;
    errGruppoNonTrovato = false;
    errGruppoEGrUguale = false;
    errAperturaSenzaConto = false;
    errSegnoMenoNelConto = false;
}

bool TipoContiBase::HasError() const
{
    // Neither state nor flags added by derived types count here.
    return errContoDoppio || errContoENomeGruppo || errGruppoDoppio || errGruppoNonTrovato ||
           errGruppoEGrUguale || errAperturaSenzaConto || errSegnoMenoNelConto;
}
