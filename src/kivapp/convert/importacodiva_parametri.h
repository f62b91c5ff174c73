#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of an import of VAT codes, remembered per source file in the document's key
// store under the section below. Numbered form only, the same as the exchange-rate import's:
// two flags under base+1000 and base+1001, absent when false. Value type; GUI thread only.
class ImportaCodIva_Parametri : public ParametriDlgCC
{
public:
    static const QString Sezione; // "IMPORTACONTA_CODIVA"

    ImportaCodIva_Parametri() = default;
    ImportaCodIva_Parametri(const ImportaCodIva_Parametri &) = default;
    ImportaCodIva_Parametri &operator=(const ImportaCodIva_Parametri &) = default;
    ~ImportaCodIva_Parametri() override = default;

    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    bool operator==(const ImportaCodIva_Parametri &other) const;
    bool operator!=(const ImportaCodIva_Parametri &other) const { return !(*this == other); }

    // The file being imported; not stored.
    QString nomeFile;
    // Add new codes and new groups.
    bool opAggNuovi = true;
    // Replace all rows of the VAT codes table.
    bool opRimpiazzaRighe = false;
};

QDebug operator<<(QDebug debug, const ImportaCodIva_Parametri &record);
