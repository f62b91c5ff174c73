#pragma once

#include "dlgtabbase.h"
#include "ivachdialoghi.h"

#include <memory>

class DatiSelezionaPeriodo;
class IReportPlugin;
class TabSelezionaPeriodo;

// The period of the Swiss VAT return by the effective method, on one period page over the
// dialog's own copy of the plug-in's period; the caller reads it back with GetPeriodo once the
// dialog was accepted. Help opens the plug-in's topic. GUI thread only.
class DlgIvaCh : public DlgTabBase
{
    Q_OBJECT
public:
    DlgIvaCh(const DatiSelezionaPeriodo &period, const DatiSelezionaPeriodo &bounds,
             IReportPlugin *plugin, QWidget *parent = nullptr);
    ~DlgIvaCh() override;

    QString GetTitle() override;
    [[nodiscard]] DatiSelezionaPeriodo GetPeriodo() const;

private slots:
    void helpRequested() override;

private:
    IReportPlugin *m_plugin = nullptr;
    std::unique_ptr<DatiSelezionaPeriodo> m_periodo;
    TabSelezionaPeriodo *m_tabPeriodo = nullptr;
};

// The VAT return dialogs of the widget layer, which the shell installs.
class IvaChDialoghiWidgets final : public ResocontoIvaChDialoghi
{
public:
    bool ModificaPeriodoEffettivo(DatiSelezionaPeriodo &period, const DatiSelezionaPeriodo &bounds,
                                  IReportPlugin *plugin, QWidget *parent) override;
    bool ModificaParametriASaldo(ResocontoIvaChASaldoParam &parameters,
                                 const DatiSelezionaPeriodo &bounds, const bool (&locked)[4],
                                 IReportPlugin *plugin, QWidget *parent) override;
};
