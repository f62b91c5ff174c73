/*
 * Stores the two flags of a rates import in numbered fields and reads them back. The overrides
 * pass their own flags to a pair of static functions, which first handle the base record and then
 * the flags, so another record with two flags can share the same layout.
 */
#include "importacambi_parametri.h"

#include "contcampo.h"

#include <QDebug>

const QString ImportaCambi_Parametri::Sezione = QStringLiteral("IMPORTACONTA_CAMBI");

namespace {
// Offsets added to the caller's base: with base 2000 the flags stand under 3000 and 3001.
constexpr int KeyFirstOption = 1000;
constexpr int KeySecondOption = 1001;
} // namespace

void ImportaCambi_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    LeggiDueOpzioni(*this, fields, base, opSostCambi, opAddRighe);
}

void ImportaCambi_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ScriviDueOpzioni(*this, fields, base, opSostCambi, opAddRighe);
}

void ImportaCambi_Parametri::LeggiDueOpzioni(ParametriDlgCC &record, const ContCampo &fields,
                                             int base, bool &first, bool &second)
{
    // The qualified name bypasses the virtual call; a plain one would reach the override again and
    // recurse without end.
    record.ParametriDlgCC::LeggiDaContCampo(fields, base);
    first = fields.GetInt(base + KeyFirstOption) != 0;
    second = fields.GetInt(base + KeySecondOption) != 0;
}

void ImportaCambi_Parametri::ScriviDueOpzioni(const ParametriDlgCC &record, ContCampo &fields,
                                              int base, bool first, bool second)
{
    record.ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetInt(base + KeyFirstOption, first ? 1 : 0);
    fields.SetInt(base + KeySecondOption, second ? 1 : 0);
}

// Also compares the file name and date, which are not stored, so a record read back can differ
// from the one saved.
bool ImportaCambi_Parametri::operator==(const ImportaCambi_Parametri &other) const
{
    return ParametriDlgCC::operator==(other) && nomeFile == other.nomeFile &&
           opSostCambi == other.opSostCambi && opAddRighe == other.opAddRighe &&
           dataCambi == other.dataCambi;
}

QDebug operator<<(QDebug debug, const ImportaCambi_Parametri &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ImportaCambi_Parametri(" << record.nomeFile << ", flags "
                    << record.opSostCambi << record.opAddRighe << ", date " << record.dataCambi
                    << ')';
    return debug;
}
