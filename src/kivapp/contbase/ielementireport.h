#pragma once

#include "listacontcampo.h"

// How an element of an enhanced report is shown; each value stands for its flag.
namespace ElementiReport {
enum Visualizzazione : int
{
    VBalance = 2, // VBALANCE: in the balance sheet
    VIncome = 3,  // VINCOME: in the income statement
    VNotes = 4,   // VNOTES: as notes
    VHeader = 5,  // VHEADER: as a heading
    VFirstP = 6,  // VFIRSTP: on the first page
};
} // namespace ElementiReport

// What the report dialogs ask an element's parameters to fill their choice lists with.
// Each list holds one record per choice: column 1 the number, column 2 the text stored,
// column 3 the translated description.
class IElementiReport
{
public:
    virtual ~IElementiReport() = default;

    // The element types the user may pick, in the order they are offered.
    [[nodiscard]] virtual ListaContCampo GetListaTipi() const = 0;
    // Further choice lists the dialogs may ask for; no element kind offers any yet.
    [[nodiscard]] virtual ListaContCampo GetListaVisualizzazioni() const = 0;
    [[nodiscard]] virtual ListaContCampo GetListaOpzioni() const = 0;
};
