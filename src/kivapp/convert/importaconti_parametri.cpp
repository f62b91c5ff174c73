/*
 * Reads, writes, compares and prints the options of an accounts import. The flags travel as arrays
 * walked with a running key, so a flag's place in the array decides its key, and the reading and
 * writing arrays must list them alike.
 */
#include "importaconti_parametri.h"

#include "contcampo.h"

#include <QDebug>

const QString ImportaConti_Parametri::Sezione = QStringLiteral("IMPORTACONTA_CONTI");

namespace {
constexpr int KeyFirstImportOption = 1000;
} // namespace

void ImportaConti_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    // The order is the storage format: opAggNuovi stands third and so lives under base + 1002.
    // Inserting or swapping an entry would give options already saved to the wrong flags; a new
    // one belongs at the end, in both arrays.
    bool *const options[] = {&opSostDescrizione, &opSostSaldoAper, &opAggNuovi, &opCentriCosto,
                             &opzioneAggiuntiva};
    int key = base + KeyFirstImportOption;
    for (bool *option : options)
        *option = fields.GetInt(key++) != 0;
}

void ImportaConti_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    const bool options[] = {opSostDescrizione, opSostSaldoAper, opAggNuovi, opCentriCosto,
                            opzioneAggiuntiva};
    int key = base + KeyFirstImportOption;
    for (const bool option : options)
        fields.SetInt(key++, option ? 1 : 0);
}

bool ImportaConti_Parametri::operator==(const ImportaConti_Parametri &other) const
{
    return ParametriDlgCC::operator==(other) && nomeFile == other.nomeFile &&
           opSostDescrizione == other.opSostDescrizione &&
           opSostSaldoAper == other.opSostSaldoAper && opAggNuovi == other.opAggNuovi &&
           opCentriCosto == other.opCentriCosto && opzioneAggiuntiva == other.opzioneAggiuntiva;
}

QDebug operator<<(QDebug debug, const ImportaConti_Parametri &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ImportaConti_Parametri(" << record.nomeFile << ", flags "
                    << record.opSostDescrizione << record.opSostSaldoAper << record.opAggNuovi
                    << record.opCentriCosto << record.opzioneAggiuntiva << ')';
    return debug;
}
