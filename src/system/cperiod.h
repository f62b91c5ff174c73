#pragma once

#include <QString>

class LangModuleInfo;

// Period kinds: a signed integer, n > 0 a period of n months, -n a period of n days, 0 none.
// Static operations giving their names (translation context "CPeriod") and their repetition
// codes for CDate::AggiungiRipetizione. Names are looked up like CDate's.
class CPeriod final
{
public:
    CPeriod() = delete;

    // "1 Month" ... "Yearly", "Weekly", "Daily"; empty for a kind without a name of its own.
    [[nodiscard]] static QString GetNomePeriodo(int tipo, const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeGiorni(int giorni, const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeMesi(int mesi, const LangModuleInfo *module = nullptr);
    // "3M" for 3, "7D" for -7, empty for 0.
    [[nodiscard]] static QString GetCodiceRipetizione(int tipo);
};
