#pragma once

#include "crealistaserie_parametri.h"
#include "parametridlgxml.h"

#include <QString>

class QDebug;

// The options of the accounting report by period: report type, the table shown, the
// grouping column of the accounts, the row options, the report-layout file and the period
// series. Kept in the composition store "AccountingReport"; value type, GUI thread only.
//
// The numbered form does not hold the series; the second command parameter is never stored.
class ProspettoParam : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ProspettoParam"

    ProspettoParam() { Reset(); }
    ProspettoParam(const ProspettoParam &) = default;
    ProspettoParam &operator=(const ProspettoParam &) = default;
    ~ProspettoParam() override = default;

    // "cmd_op" letters A (balance zero), B (with movements only), C (totals only),
    // D (report missing grouping), E (exclude groups without accounts); "cmd_p1" the layout
    // file and "cmd_p2" the second command parameter, each only when given.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    // Keys base+1001 to base+1011 after the base's own.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;
    void Reset() override;
    // From the child "ProspettoParam" of node, or from node itself when it has none.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const ProspettoParam &other) const;
    bool operator!=(const ProspettoParam &other) const { return !(*this == other); }

    QString csIndex;
    QString csFileProsp;
    // Given only by commands and scripts; never stored.
    QString csCmdParam2;
    int ncdGRConti = 0;
    bool opzioneConMovimento = false;
    bool opzioneSaldoZero = false;
    bool opzioneEscludiGruppiSenzaConti = false;
    bool opzioneSoloTotali = false;
    bool opzioneSegnalaMancaRagr = true;
    int tipoProspetto = 0;
    int tabIdVisibile = 100;
    CreaListaSerie_Parametri paramContiPeriodo;
};

QDebug operator<<(QDebug debug, const ProspettoParam &record);
