#pragma once

class DatiSelezionaPeriodo;
class IReportPlugin;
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
};

// Installs the dialogs; returns the ones replaced. Not owned. GUI thread only.
ResocontoIvaChDialoghi *SetResocontoIvaChDialoghi(ResocontoIvaChDialoghi *dialogs);
ResocontoIvaChDialoghi *GetResocontoIvaChDialoghi();
