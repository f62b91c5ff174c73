#pragma once

#include <QString>

// One row of the Accounts or Categories table as read by the common account reader: the
// six values the checks need, the kind of the account id, where the group of belonging was
// found and one flag per problem, each named after the message it produces. The kinds of
// accounting extend it with their own columns and flags. Owned by whoever reads rows into
// it; reused across rows through Reset. GUI thread.
class TipoContiBase
{
public:
    TipoContiBase() = default;
    TipoContiBase(const TipoContiBase &) = default;
    TipoContiBase &operator=(const TipoContiBase &) = default;
    virtual ~TipoContiBase() = default;

    // Texts emptied, flags false, state 0, grRow -1, rowIndex the argument.
    virtual void Reset(int index);
    // True when any error flag of the common reader is set.
    [[nodiscard]] bool HasError() const;

    QString group;
    QString section;
    QString account;
    QString gr;
    QString opening;
    QString balance;
    int state = 0;
    int rowIndex = -1;
    int grRow = -1;

    bool isAccount = false;
    bool isCostCentre1 = false;
    bool isCostCentre2 = false;
    bool isCostCentre3 = false;
    bool isSegment = false;

    bool errContoDoppio = false;
    bool errContoENomeGruppo = false;
    bool errGruppoDoppio = false;
    bool errGruppoNonTrovato = false;
    bool errGruppoEGrUguale = false;
    bool errAperturaSenzaConto = false;
    bool errSegnoMenoNelConto = false;
};
