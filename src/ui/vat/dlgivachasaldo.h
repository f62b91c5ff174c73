#pragma once

#include "dlgtabbase.h"

#include <QPointer>

class DatiSelezionaPeriodo;
class IReportPlugin;
class ResocontoIvaChASaldoParam;
class TabIvaChASaldo;
class TabSelezionaPeriodo;

// The parameters of the Swiss VAT return by the flat-rate method: the page of the four flat
// rates, then the period page over the parameters' period. The pages edit the caller's record
// in place on OK; the caller passes a copy of its own and takes it over once accepted. Help
// opens the plug-in's topic. GUI thread only.
class DlgIvaChASaldo : public DlgTabBase
{
    Q_OBJECT
public:
    // bounds carry the accounting's first and last date with no period selected.
    DlgIvaChASaldo(IReportPlugin *plugin, ResocontoIvaChASaldoParam *parameters,
                   const DatiSelezionaPeriodo &bounds, QWidget *parent = nullptr);
    ~DlgIvaChASaldo() override;

    QString GetTitle() override;

    // Each locks the label and the box of one rate (321, 331, 320, 330); nothing happens
    // when the rates page is gone.
    void DisabilitaAliquota1();
    void DisabilitaAliquota2();
    void DisabilitaAliquota1_2010();
    void DisabilitaAliquota2_2010();

private slots:
    void helpRequested() override;

private:
    void Disabilita(int figura);

    IReportPlugin *m_plugin = nullptr;
    QPointer<TabIvaChASaldo> m_tabAliquote;
    TabSelezionaPeriodo *m_tabPeriodo = nullptr;
};
