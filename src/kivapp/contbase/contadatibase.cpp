/*
 * Builds the settings record of an accounting from the new-file parameters, compares two records
 * and prints a short form for debugging. Equality goes through Fields, which ties the plain
 * members, and adds the two report records by their own comparison. The option numbers used here
 * are the ones under which ContBase::GetOptions writes the same settings back.
 */
#include "contadatibase.h"

#include "parametrinuovofile.h"

#include <QDebug>

#include <tuple>

namespace {

// Option bytes of the new-file parameters, counted from 1.
enum Option : int
{
    OptionAddressColumns = 1,
    OptionCostCenters = 2,
    OptionDatevColumns = 3,
    OptionCurrency2 = 4,
    OptionBudgetTable = 5,
};

// The tuple holds references into d, so it must not outlive the record. A member added to the
// class has to be added here too, or two records that differ only in it compare equal.
auto Fields(const ContaDatiBase &d)
{
    return std::tie(
        d.ConIva, d.MultiValuta, d.TipoContabilita, d.EntrateUscite, d.ConIndirizziInTabConti,
        d.ConCentriDiCosto, d.ConColonneDatev, d.ConDivisa2, d.ConTabBudget,
        d.DeveRicalcolareTotali, d.DeveRicalcolareTutto, d.RicalcoloManuale, d.DataInizio,
        d.DataFine, d.ContoIva, d.RoundingIva, d.CC1_RegIva_usaImporto, d.CC2_RegIva_usaImporto,
        d.CC3_RegIva_usaImporto, d.utenteModificaIvaImportoBaseIs, d.BloccoRegistrazioni_ActualDate,
        d.BloccoRegistrazioni_Pw, d.BloccoRegistrazioni_LastProgressive,
        d.DataRegistrazioneObbligatoria, d.segnoCCisSegnoImporto,
        d.NomeFileAnnoPrecedente, d.RiprendiDesMovAnnoPrec, d.HashFileAnnoPrecedente,
        d.DifferenzaSaldiIniziali, d.DifferenzaDareAvere, d.BudgetDifferenzaDareAvere, d.DivisaBase,
        d.Divisa2, d.DecimaliImportiDivisa2, d.ContoUtiliDiCambio, d.ContoPerditeDiCambio,
        d.DecimaliImportiDivisa, d.Divisa2_Molt, d.Divisa2_Cambio, d.CambioValidoDivisaBase,
        d.TestoImpostazioni, d.usaSegnoMenoComeSeparatoreSegmenti, d.DifferenzaMovimenti,
        d.csAddressCompany, d.csAddressName, d.csAddressStreet1, d.csAddressStreet2, d.csAddressZip,
        d.csAddressCity, d.csAddressRegion, d.csAddressCountry, d.csAddressWeb, d.csAddressEmail,
        d.csAddressPhone, d.csAddressFax, d.csAddressFiscalNumber, d.csAddressVatNumber);
}

} // namespace

ContaDatiBase::ContaDatiBase(const ParametriNuovoFile &creation)
{
    // A non-zero option counts as on: 0 gives false, 1 or 2 gives true. Members not set here keep
    // their class defaults.
    ConIndirizziInTabConti = creation.GetOpzione(OptionAddressColumns) != 0;
    ConCentriDiCosto = creation.GetOpzione(OptionCostCenters) != 0;
    ConColonneDatev = creation.GetOpzione(OptionDatevColumns) != 0;
    ConDivisa2 = creation.GetOpzione(OptionCurrency2) != 0;
    ConTabBudget = creation.GetOpzione(OptionBudgetTable) != 0;
    // Both currencies start with the same decimals and rounding method.
    DecimaliImportiDivisa2 = CArrotonda(creation.decimaliImporti, creation.arrotondamento);
    DecimaliImportiDivisa = CArrotonda(creation.decimaliImporti, creation.arrotondamento);
}

bool ContaDatiBase::operator==(const ContaDatiBase &other) const
{
    return Fields(*this) == Fields(other) && schedaContoTutte == other.schedaContoTutte &&
           periodoGiornale == other.periodoGiornale;
}

QDebug operator<<(QDebug debug, const ContaDatiBase &data)
{
    // Puts the stream's spacing back on return; nospace() would otherwise stay in force for the
    // caller.
    QDebugStateSaver saver(debug);
    debug.nospace() << "ContaDatiBase(kind " << data.TipoContabilita << (data.ConIva ? ", VAT" : "")
                    << (data.MultiValuta ? ", multi-currency" : "") << ", options "
                    << data.ConIndirizziInTabConti << data.ConCentriDiCosto << data.ConColonneDatev
                    << data.ConDivisa2 << data.ConTabBudget << ", currency "
                    << data.DecimaliImportiDivisa << ", currency 2 " << data.DecimaliImportiDivisa2
                    << ')';
    return debug;
}
