/*
 * Runs the two Swiss VAT report dialogs modally and hands the edited values back to the caller
 * only when the dialog is accepted. For the effective method the dialog holds its own copy of the
 * period, which its page edits and GetPeriodo returns. For the flat-rate method the copy is made
 * outside the dialog, and the requested rates are locked before it is shown.
 */
#include "dlgivach.h"

#include "contexthelp.h"
#include "datiselezionaperiodo.h"
#include "dlgivachasaldo.h"
#include "ireportplugin.h"
#include "resocontoivachasaldoparam.h"
#include "tabselezionaperiodo.h"

#include <QCoreApplication>

DlgIvaCh::DlgIvaCh(const DatiSelezionaPeriodo &period, const DatiSelezionaPeriodo &bounds,
                   IReportPlugin *plugin, QWidget *parent)
    : DlgTabBase(parent), m_plugin(plugin),
      m_periodo(std::make_unique<DatiSelezionaPeriodo>(period))
{
    setObjectName(QStringLiteral("DlgIvaCh"));
    setWindowTitle(GetTitle());
    // The page works through a raw pointer on the dialog's copy, which the initializer list has
    // already created.
    m_tabPeriodo = new TabSelezionaPeriodo(m_periodo.get(), bounds, this);
    AddTabUsingTitle(m_tabPeriodo);
}

// Defaulted here because the header only forward-declares DatiSelezionaPeriodo, and unique_ptr
// needs the complete type to delete it.
DlgIvaCh::~DlgIvaCh() = default;

QString DlgIvaCh::GetTitle()
{
    return QCoreApplication::translate("DlgIvaCh", "Swiss VAT tax report - effective method");
}

DatiSelezionaPeriodo DlgIvaCh::GetPeriodo() const
{
    return *m_periodo;
}

void DlgIvaCh::helpRequested()
{
    if (m_plugin)
        OpenHelpTopic(m_plugin->GetId());
}

bool IvaChDialoghiWidgets::ModificaPeriodoEffettivo(DatiSelezionaPeriodo &period,
                                                    const DatiSelezionaPeriodo &bounds,
                                                    IReportPlugin *plugin, QWidget *parent)
{
    DlgIvaCh dialog(period, bounds, plugin, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    period = dialog.GetPeriodo();
    return true;
}

bool IvaChDialoghiWidgets::ModificaParametriASaldo(ResocontoIvaChASaldoParam &parameters,
                                                   const DatiSelezionaPeriodo &bounds,
                                                   const bool (&locked)[4], IReportPlugin *plugin,
                                                   QWidget *parent)
{
    // The period page fills open dates as soon as it is built: a cancelled dialog must
    // leave the caller's record as it was.
    ResocontoIvaChASaldoParam edited = parameters;
    DlgIvaChASaldo dialog(plugin, &edited, bounds, parent);
    using Blocca = void (DlgIvaChASaldo::*)();
    // The order must match the caller's flags: 321, 331, 320, 330. With only locked[2] set,
    // DisabilitaAliquota1_2010 runs and the row of figure 320 is locked.
    const Blocca locks[4] = {
        &DlgIvaChASaldo::DisabilitaAliquota1, &DlgIvaChASaldo::DisabilitaAliquota2,
        &DlgIvaChASaldo::DisabilitaAliquota1_2010, &DlgIvaChASaldo::DisabilitaAliquota2_2010};
    for (int i = 0; i < 4; ++i) {
        if (locked[i])
            (dialog.*locks[i])();
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    parameters = edited;
    return true;
}
