#pragma once

#include "idapplicazione.h"

#include <QLocale>

#include <array>

class KivCartella;
class QDebug;

// The parameters a new document is made from: its kind, the decimals of amounts and of
// foreign-currency amounts, language, country, rounding method and five option bytes that
// the accounting kinds fill and read. Filled from the program settings' new-file defaults or
// from an open document, edited by the new-file dialog and handed to the document and its
// logic when they are constructed. Plain value type.
class ParametriNuovoFile
{
public:
    // Every number and option 0, the C locale; settings are not read.
    ParametriNuovoFile() = default;
    // Zero, then the kind, then the settings' new-file defaults (FromSettings).
    explicit ParametriNuovoFile(const IdApplicazione &type);

    // Bit 0 of flags keeps the document's rounding method as it is; otherwise an old method
    // number is converted to its current equivalent.
    enum : int
    {
        KeepRounding = 1
    };
    // The settings' new-file defaults, then what the document knows about itself.
    void FromCartella(KivCartella *document, int flags);
    // Decimals, rounding, country, option bytes 1, 2 and 4 (3 and 5 become 0) and the locale
    // of the language module of the settings' new-file language. Without program settings the
    // settings' own defaults are taken.
    void FromSettings();
    // The reverse of FromSettings; the rounding is stored converted, bytes 3 and 5 are not
    // stored. Nothing happens without program settings.
    void ToSettings() const;

    // Option byte n, counted from 1 as the kinds name them; 0 outside 1 to 5.
    [[nodiscard]] int GetOpzione(int n) const;
    void SetOpzione(int n, int value);

    bool operator==(const ParametriNuovoFile &other) const;
    bool operator!=(const ParametriNuovoFile &other) const { return !(*this == other); }

    IdApplicazione tipoFile;
    int decimaliImporti = 0;
    int decimaliImportiDivisa = 0;
    QLocale locale = QLocale::c();
    int nazione = 0;
    // A CArrotonda method number.
    int arrotondamento = 0;
    // Byte 1 at index 0.
    std::array<quint8, 5> opzioni{};
};

QDebug operator<<(QDebug debug, const ParametriNuovoFile &params);
