#pragma once

#include <QString>

#include <array>

class QDebug;

// Page setup of one printed table view: orientation, zoom, margins, which headers and
// footers to print and a few header texts. Every view of a table owns one by value and
// stores it with the document. Plain value type, GUI thread like its owners.
//
// The flags and texts are addressed by index; the enumerators below name the indexes.
class DatiDefTabStampa
{
public:
    enum Flag
    {
        riduciAdAreaStampabile = 0, // margins at least the printer's unprintable area
        intestazioniFile,           // the document's header line
        intestazioniPagina,         // page header with texts 0 and 1
        nomeTabella,                // table-name line with texts 2 and 3
        intestazioniColonne,
        numeriPagina,
        oraStampa,
        dataStampa,
        numeriRiga,
        griglia,
        caratteriGrandi,
        saltoPagina,
        comeSchermo,
        NumeroFlags
    };

    enum Testo
    {
        intestazioneSinistra = 0,
        intestazioneDestra,
        intestazioneTabellaSinistra,
        intestazioneTabellaDestra,
        titoloTabella, // when empty the table's display name is printed
        testo5,
        testo6,
        NumeroTesti
    };

    DatiDefTabStampa();

    // Margins in millimetres, in the order the report generator consumes them.
    void GetMarginiMm(double &left, double &top, double &right, double &bottom) const;
    // Stores each margin as tenths of a millimetre. The product is taken in single
    // precision and rounded up, so a value typed as 1.1 cm (11.000000000000002 mm after the
    // dialog's own multiplication) is kept as 110 and not 111.
    void SetMarginiMm(double left, double top, double right, double bottom);
    // The orientation code report creators and page-size helpers take: 1 landscape,
    // 2 portrait.
    [[nodiscard]] int CodiceOrientamento() const { return stampaOrizzontale ? 1 : 2; }

    bool operator==(const DatiDefTabStampa &other) const;
    bool operator!=(const DatiDefTabStampa &other) const { return !(*this == other); }

    int nValore1 = 0;
    int nValore2 = 0;
    int nValore3 = 0;
    bool stampaOrizzontale = false;
    // Font size in percent; negative additionally means "shrink to page width".
    int nZoom = -100;
    int nValore4 = 0;
    // Tenths of a millimetre; not validated.
    int nMargineSinistro = 100;
    int nMargineDestro = 100;
    int nMargineSuperiore = 100;
    int nMargineInferiore = 100;
    std::array<bool, NumeroFlags> flags;
    std::array<QString, NumeroTesti> testi;
};

QDebug operator<<(QDebug debug, const DatiDefTabStampa &dati);
