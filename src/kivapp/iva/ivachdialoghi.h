#pragma once

class DatiSelezionaPeriodo;
class IReportPlugin;
class ResocontoIvaChASaldoParam;
class QWidget;

// The parameter dialogs of the Swiss VAT returns, which live in the widget layer: the shell
// installs them at start, tests install scripted ones. Without any installed, no dialog runs
// and the parameters stay as they were.
class ResocontoIvaChDialoghi
{
public:
    virtual ~ResocontoIvaChDialoghi() = default;

    // The effective method's period dialog over a copy of period; bounds carry the
    // accounting's first and last date with no period selected. True when accepted; period
    // then holds the accepted period, else it is unchanged.
    virtual bool ModificaPeriodoEffettivo(DatiSelezionaPeriodo &period,
                                          const DatiSelezionaPeriodo &bounds,
                                          IReportPlugin *plugin, QWidget *parent) = 0;
    // The flat-rate method's dialog over parameters (the caller's copy), with the rate of
    // every figure whose entry of locked is set (order 321, 331, 320, 330) shown but not
    // editable. True when accepted; parameters then hold the values shown, the locked rates
    // included, else they are unchanged. Without the flat-rate dialog nothing runs.
    virtual bool ModificaParametriASaldo(ResocontoIvaChASaldoParam &parameters,
                                         const DatiSelezionaPeriodo &bounds,
                                         const bool (&locked)[4], IReportPlugin *plugin,
                                         QWidget *parent);
};

// Installs the dialogs; returns the ones replaced. Not owned. GUI thread only.
ResocontoIvaChDialoghi *SetResocontoIvaChDialoghi(ResocontoIvaChDialoghi *dialogs);
ResocontoIvaChDialoghi *GetResocontoIvaChDialoghi();
