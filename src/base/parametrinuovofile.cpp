/*
 * Moves new-file defaults between the program settings, an open document and a parameter record.
 * FromCartella runs FromSettings first, so a field the document does not fill keeps its default.
 * ToSettings writes the edited values back, and both directions address the option bytes by the
 * same constants.
 */
#include "parametrinuovofile.h"

#include "carrotonda.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "languagedll.h"

#include <QDebug>

namespace {
// Settings flags behind the stored option bytes, byte number first.
constexpr int OptionAddresses = 1;
constexpr int OptionCostCenters = 2;
constexpr int OptionCurrency2 = 4;

// fn must not keep the reference it receives: in the fallback case it points at a local object
// that is gone after the call.
template <typename Fn> void WithSettings(Fn fn)
{
    if (ImpostazioniBase *settings = GetImpostazioniBase()) {
        fn(*settings);
        return;
    }
    // Not installed (a tool or a test without the application): the defaults a fresh settings
    // object has, so a new document never starts with zero decimals by accident.
    ImpostazioniBase defaults;
    fn(defaults);
}
} // namespace

ParametriNuovoFile::ParametriNuovoFile(const IdApplicazione &type) : tipoFile(type)
{
    FromSettings();
}

// The order matters, because FromSettings assigns every field except tipoFile and would overwrite
// what the document supplied. A null document leaves the plain defaults, with the rounding number
// unconverted.
void ParametriNuovoFile::FromCartella(KivCartella *document, int flags)
{
    FromSettings();
    if (!document)
        return;
    document->FillNewFileParams(*this);
    // The test is on one bit, so flags 0 converts the method while 1 or 3 keeps it.
    if (!(flags & KeepRounding))
        arrotondamento = CArrotonda::ConvertMethodV4(arrotondamento);
}

void ParametriNuovoFile::FromSettings()
{
    WithSettings([this](ImpostazioniBase &settings) {
        decimaliImporti = settings.DecimalAmount;
        decimaliImportiDivisa = settings.DecimalAmountCurrency;
        arrotondamento = settings.Round05Up;
        nazione = settings.CountryNewFile;
        // Clears what an earlier fill left behind, since the three calls below touch only bytes 1,
        // 2 and 4.
        opzioni = {};
        SetOpzione(OptionAddresses, settings.NewFilesWithAddressInTabAccounts ? 1 : 0);
        SetOpzione(OptionCostCenters, settings.NewFilesWithCostCenters ? 1 : 0);
        SetOpzione(OptionCurrency2, settings.NewFilesWithCurrency2 ? 1 : 0);
        const LangModuleInfo *module =
            LanguageDll::Instance()->GetModuleOrDefault(settings.LangNewFile);
        // When a module is found its locale replaces the configured one, and a later ToSettings
        // stores that locale as the new-file language.
        locale = module ? module->GetLocale() : settings.LangNewFile;
    });
}

void ParametriNuovoFile::ToSettings() const
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings)
        return;
    settings->DecimalAmount = decimaliImporti;
    settings->DecimalAmountCurrency = decimaliImportiDivisa;
    settings->Round05Up = CArrotonda::ConvertMethodV4(arrotondamento);
    settings->CountryNewFile = nazione;
    // Any non-zero byte counts as set, so a value of 2 is stored as true and comes back from
    // FromSettings as 1.
    settings->NewFilesWithAddressInTabAccounts = GetOpzione(OptionAddresses) != 0;
    settings->NewFilesWithCostCenters = GetOpzione(OptionCostCenters) != 0;
    settings->NewFilesWithCurrency2 = GetOpzione(OptionCurrency2) != 0;
    settings->LangNewFile = locale;
}

// Option 1 reads index 0 and option 5 index 4; 0 and 6 fall outside and give 0.
int ParametriNuovoFile::GetOpzione(int n) const
{
    if (n < 1 || n > static_cast<int>(opzioni.size()))
        return 0;
    return opzioni[static_cast<size_t>(n - 1)];
}

void ParametriNuovoFile::SetOpzione(int n, int value)
{
    if (n < 1 || n > static_cast<int>(opzioni.size()))
        return;
    // Only the low eight bits are kept: 255 fits, 256 becomes 0.
    opzioni[static_cast<size_t>(n - 1)] = static_cast<quint8>(value);
}

// Bytes 3 and 5 take part too, so two records can differ although ToSettings would store the same
// values for both.
bool ParametriNuovoFile::operator==(const ParametriNuovoFile &other) const
{
    return tipoFile.IsIdentical(other.tipoFile) && decimaliImporti == other.decimaliImporti &&
           decimaliImportiDivisa == other.decimaliImportiDivisa && locale == other.locale &&
           nazione == other.nazione && arrotondamento == other.arrotondamento &&
           opzioni == other.opzioni;
}

QDebug operator<<(QDebug debug, const ParametriNuovoFile &params)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ParametriNuovoFile(" << params.tipoFile.ToString() << ", decimals "
                    << params.decimaliImporti << '/' << params.decimaliImportiDivisa << ", "
                    << params.locale.name() << ", country " << params.nazione << ", rounding "
                    << params.arrotondamento << ", options";
    for (quint8 byte : params.opzioni)
        debug << ' ' << int(byte);
    debug << ')';
    return debug;
}
