#pragma once

#include "parametrireport.h"

// The element parameters of the double-entry balance sheets: the element types add the
// section codes of a double-entry chart ("1" assets, "2" liabilities, "3" expenses, "4"
// revenue, and "01" to "04" for what is shown like them, numbers 7 to 14), the part of the
// balance sheet an element is shown in follows from its section code, and the
// group-printing option (GPB, GPI, GP0) is read and written here.
//
// Bases this class creates itself (on first use, by copying, by assigning) are again of
// this class; SetTestoFlagsEBase still makes a plain base. The setters of the type, the
// visualisation and the group-printing option tell no DataChanged of their own.
class ParametriReportSezioniDoppia : public ParametriReport
{
    Q_OBJECT

public:
    ParametriReportSezioniDoppia();
    ParametriReportSezioniDoppia(const QString &testoFlags, const QString &testoTipo);
    // Flags (rebuilt from the text, not marked modified), type and a deep copy of the base
    // chain in this class; a null source gives empty parameters.
    explicit ParametriReportSezioniDoppia(const ParametriReport *source);
    ParametriReportSezioniDoppia(const ParametriReportSezioniDoppia &source)
        : ParametriReportSezioniDoppia(static_cast<const ParametriReport *>(&source))
    {
    }
    ParametriReportSezioniDoppia &operator=(const ParametriReport &source);
    ParametriReportSezioniDoppia &operator=(const ParametriReportSezioniDoppia &source)
    {
        return operator=(static_cast<const ParametriReport &>(source));
    }
    ~ParametriReportSezioniDoppia() override;

    [[nodiscard]] ParametriReportSezioniDoppia *Clona() const override;
    ParametriReport *GetParametriBase() override;
    // Value 1 writes GPB, 2 GPI, 3 GP0; anything else only removes the three.
    void SetFlagGP(const TriStateInt &value) override;
    [[nodiscard]] TriStateInt GetFlagGP() const override;
    // Also clears SNOLIST.
    void SetVisualizzazione(const TriState<ElementiReport::Visualizzazione> &value) override;
    // The own V code; else from the own type (notes, heading, income statement or balance
    // sheet); without a type, the base's.
    [[nodiscard]] TriState<ElementiReport::Visualizzazione> GetVisualizzazione() const override;
    // 7 to 14 write the section codes; other numbers go to the element types.
    void SetTipo(const TriStateInt &value) override;
    // The own type, else the base's, else a set 0 (never unset).
    [[nodiscard]] TriStateInt GetTipo() const override;

    [[nodiscard]] ListaContCampo GetListaTipi() const override;

    // The number of the own type text only.
    [[nodiscard]] virtual TriStateInt GetTipoProprio() const;

private:
    void CopiaDa(const ParametriReport &source);
};
