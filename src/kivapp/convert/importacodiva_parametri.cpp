/*
 * Stores, compares and prints the two flags of a VAT codes import. Reading and writing both hand
 * the flags to ImportaCambi_Parametri and must name them in the same order, or a saved value would
 * come back in the other flag.
 */
#include "importacodiva_parametri.h"

#include "importacambi_parametri.h"

#include <QDebug>

const QString ImportaCodIva_Parametri::Sezione = QStringLiteral("IMPORTACONTA_CODIVA");

void ImportaCodIva_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ImportaCambi_Parametri::LeggiDueOpzioni(*this, fields, base, opAggNuovi, opRimpiazzaRighe);
}

void ImportaCodIva_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ImportaCambi_Parametri::ScriviDueOpzioni(*this, fields, base, opAggNuovi, opRimpiazzaRighe);
}

bool ImportaCodIva_Parametri::operator==(const ImportaCodIva_Parametri &other) const
{
    // nomeFile takes part although it is not stored, so equal flags for two files still compare
    // unequal.
    return ParametriDlgCC::operator==(other) && nomeFile == other.nomeFile &&
           opAggNuovi == other.opAggNuovi && opRimpiazzaRighe == other.opRimpiazzaRighe;
}

QDebug operator<<(QDebug debug, const ImportaCodIva_Parametri &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ImportaCodIva_Parametri(" << record.nomeFile << ", flags "
                    << record.opAggNuovi << record.opRimpiazzaRighe << ')';
    return debug;
}
