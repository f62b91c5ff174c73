/*
 * Moves the options for taking over a cash book between memory and a numbered field store. Reading
 * and writing share one set of key offsets and let the base record handle its own fields first, so
 * both must be given the same base for values to come back.
 */
#include "cd_riprendicassa_parametri.h"

#include "contcampo.h"

#include <QDebug>

namespace {

// Each offset is added to the caller's base: with base 2000 the start date lies at 3001. Values
// already stored are found only by these numbers, so changing one loses them.
constexpr int KeyStartDate = 1001;
constexpr int KeyEndDate = 1002;
constexpr int KeyDestAccount = 1003;
constexpr int KeyStartDoc = 1004;
constexpr int KeyOnePerAccount = 1005;
constexpr int KeyGroupMonths = 1006;

} // namespace

void CD_RiprendiCassa_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    fields.GetString(base + KeyStartDate, startDate);
    fields.GetString(base + KeyEndDate, endDate);
    fields.GetString(base + KeyDestAccount, destAccount);
    fields.GetString(base + KeyStartDoc, startDoc);
    // Every non-zero number counts as true, while writing stores just 1 or 0.
    oneTransactionPerAccount = fields.GetInt(base + KeyOnePerAccount) != 0;
    groupMonths = fields.GetInt(base + KeyGroupMonths);
}

void CD_RiprendiCassa_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetString(base + KeyStartDate, startDate);
    fields.SetString(base + KeyEndDate, endDate);
    fields.SetString(base + KeyDestAccount, destAccount);
    fields.SetString(base + KeyStartDoc, startDoc);
    fields.SetInt(base + KeyOnePerAccount, oneTransactionPerAccount ? 1 : 0);
    fields.SetInt(base + KeyGroupMonths, groupMonths);
}

bool CD_RiprendiCassa_Parametri::operator==(const CD_RiprendiCassa_Parametri &other) const
{
    // The file dates and nextDoc count here although they are not stored, so a record read back
    // into a new object can differ from the one written.
    return ParametriDlgCC::operator==(other) && fileDateMin == other.fileDateMin &&
           fileDateMax == other.fileDateMax && startDate == other.startDate &&
           endDate == other.endDate && destAccount == other.destAccount &&
           startDoc == other.startDoc && nextDoc == other.nextDoc &&
           oneTransactionPerAccount == other.oneTransactionPerAccount &&
           groupMonths == other.groupMonths;
}

QDebug operator<<(QDebug debug, const CD_RiprendiCassa_Parametri &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "CD_RiprendiCassa_Parametri(" << record.startDate << ".."
                    << record.endDate << ", account " << record.destAccount << ", doc "
                    << record.startDoc << ", per account " << record.oneTransactionPerAccount
                    << ", months " << record.groupMonths << ')';
    return debug;
}
