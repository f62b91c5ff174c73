#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of an import of exchange rates, remembered per source file in the document's
// key store under the section below. Numbered form only: two flags under base+1000 and
// base+1001, absent when false. The VAT-code import keeps its own two flags through the same
// pair of operations, position by position. Value type; GUI thread only.
class ImportaCambi_Parametri : public ParametriDlgCC
{
public:
    static const QString Sezione; // "IMPORTACONTA_CAMBI"

    ImportaCambi_Parametri() = default;
    ImportaCambi_Parametri(const ImportaCambi_Parametri &) = default;
    ImportaCambi_Parametri &operator=(const ImportaCambi_Parametri &) = default;
    ~ImportaCambi_Parametri() override = default;

    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    // The stored form shared with the VAT-code import: lastPage, then the two flags; an
    // absent key reads false.
    static void LeggiDueOpzioni(ParametriDlgCC &record, const ContCampo &fields, int base,
                                bool &first, bool &second);
    static void ScriviDueOpzioni(const ParametriDlgCC &record, ContCampo &fields, int base,
                                 bool first, bool second);

    bool operator==(const ImportaCambi_Parametri &other) const;
    bool operator!=(const ImportaCambi_Parametri &other) const { return !(*this == other); }

    // The file being imported; not stored.
    QString nomeFile;
    // Replace the rates of the undated rows.
    bool opSostCambi = true;
    // Add the rows of the chosen date.
    bool opAddRighe = false;
    // The date whose rates are imported (eight digits; empty for the undated rates); not
    // stored.
    QString dataCambi;
};

QDebug operator<<(QDebug debug, const ImportaCambi_Parametri &record);
