#pragma once

#include "datiselezionaperiodo.h"
#include "parametridlgxml.h"

#include <QString>

class QDebug;

// The options of the VAT summary report: which parts it includes, whether it is limited to
// one VAT code or one group, whether the document's own grouping applies and unused codes are
// listed, and the period, whose sort column orders the transactions. Stored only as XML (the
// numbered form keeps nothing, not even lastPage); value type, GUI thread only.
class RiassuntoIva_Parametri : public ParametriDlgXML
{
public:
    static const QString Elemento; // "RiassuntoIvaParametri"

    RiassuntoIva_Parametri() { Reset(); }
    RiassuntoIva_Parametri(const RiassuntoIva_Parametri &) = default;
    RiassuntoIva_Parametri &operator=(const RiassuntoIva_Parametri &) = default;
    ~RiassuntoIva_Parametri() override = default;

    // "vat_op" letters A (transactions), B (by account), C (by code), D (by percentage),
    // E (own grouping), F (single code), G (single group), H (unused codes); "vat_text",
    // "group_text" and "vat_sort" when given; the period keys go to the period.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;
    // The three texts keep their values.
    void Reset() override;
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const RiassuntoIva_Parametri &other) const;
    bool operator!=(const RiassuntoIva_Parametri &other) const { return !(*this == other); }

    bool includiMov = true;
    bool includiCodici = true;
    bool includiConti = false;
    bool includiPerc = true;
    bool gruppiUtente = false;
    bool singoloCodice = false;
    bool singoloGruppo = false;
    bool tieniGruppiVuoti = false;
    DatiSelezionaPeriodo periodo;
    QString csSingoloCodice;
    QString csSingoloGruppo;
    // Given only by commands; never stored.
    QString csOrdinamento;
};

QDebug operator<<(QDebug debug, const RiassuntoIva_Parametri &record);
