#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of an import of accounts or categories, remembered per source file in the
// document's key store under the section below. Stored in numbered form only: the five flags
// under five consecutive keys from base+1000, absent when false. Value type; GUI thread only.
class ImportaConti_Parametri : public ParametriDlgCC
{
public:
    static const QString Sezione; // "IMPORTACONTA_CONTI"

    ImportaConti_Parametri() = default;
    ImportaConti_Parametri(const ImportaConti_Parametri &) = default;
    ImportaConti_Parametri &operator=(const ImportaConti_Parametri &) = default;
    ~ImportaConti_Parametri() override = default;

    // Every flag is set from its key: an absent key reads false.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    bool operator==(const ImportaConti_Parametri &other) const;
    bool operator!=(const ImportaConti_Parametri &other) const { return !(*this == other); }

    // The file being imported; not stored.
    QString nomeFile;
    // An account found in the table takes the description of the file.
    bool opSostDescrizione = true;
    // An account found takes the opening balance of the file.
    bool opSostSaldoAper = true;
    bool opAggNuovi = true;
    // Ids of cost centres (leading '.', ',' or ';') are imported; else skipped.
    bool opCentriCosto = true;
    // Stored and read back; no import interprets it.
    bool opzioneAggiuntiva = true;
};

QDebug operator<<(QDebug debug, const ImportaConti_Parametri &record);
