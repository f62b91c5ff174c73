#pragma once

#include "datiselezionaperiodo.h"
#include "parametridlgxml.h"

class QDebug;
class QDomElement;
class QDomNode;

// The parameters of the Swiss VAT return by the flat-rate method: the two flat rates in
// percent (6.1 means 6.1 %), each with its value for the turnover from 2011 (figures 321 and
// 331) and until 2010 (figures 320 and 330), and the period of the return. Stored as the
// element "resocontoIvaChASaldoParam" inside the plug-in's compositions; the rates and the
// period have no numbered form. Plain value type; GUI thread only.
class ResocontoIvaChASaldoParam : public ParametriDlgXML
{
public:
    static const QString Elemento; // "resocontoIvaChASaldoParam"

    ResocontoIvaChASaldoParam();
    ResocontoIvaChASaldoParam(const ResocontoIvaChASaldoParam &) = default;
    ResocontoIvaChASaldoParam &operator=(const ResocontoIvaChASaldoParam &) = default;
    ~ResocontoIvaChASaldoParam() override = default;

    // The base fields, all four rates 0 and no period.
    void Reset() override;
    // Reads the child "resocontoIvaChASaldoParam" of node, or node itself when it has none:
    // the base fields first, then each rate and the period whose child is there. A null node
    // changes nothing; a rate that is no number reads 0.
    void LeggiDaXml(const QDomNode &node) override;
    // The rates as decimal text (6.1 as "6.100000", the whole values 1 to 7, 10, 100 and
    // 1000 without decimals, 0 as an empty element), then "periodo" holding the period's own
    // element, then the base element.
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // The rate of a figure by its index in the order 321, 331, 320, 330; 0 for any other
    // index, which SetAliquota ignores.
    [[nodiscard]] double GetAliquota(int figura) const;
    void SetAliquota(int figura, double value);

    bool operator==(const ResocontoIvaChASaldoParam &other) const;
    bool operator!=(const ResocontoIvaChASaldoParam &other) const { return !(*this == other); }

    double percentualeAliquota1 = 0.0;      // figure 321
    double percentualeAliquota2 = 0.0;      // figure 331
    double percentualeAliquota1_2010 = 0.0; // figure 320
    double percentualeAliquota2_2010 = 0.0; // figure 330
    DatiSelezionaPeriodo periodo;
};

QDebug operator<<(QDebug debug, const ResocontoIvaChASaldoParam &record);
