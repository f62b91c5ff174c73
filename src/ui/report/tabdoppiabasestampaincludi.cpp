/*
 * Shows five row-inclusion choices as check boxes and writes each click straight into the root
 * parameters. Every click handler stores its flag and then calls AggiornaDatiDialog, which reads
 * all the flags back, so the boxes show what the parameters now answer. LeggiDatiDialog therefore
 * has nothing left to write.
 */
#include "tabdoppiabasestampaincludi.h"

#include "parametrireport.h"
#include "tristate.h"

namespace {

// An unset flag counts as false. For the two exclusion flags, which are shown inverted, unset
// therefore means a ticked box.
bool Vero(const TriStateBool &value)
{
    return value.IsSet() && value.value;
}

} // namespace

TabDoppiabaseStampaIncludi::TabDoppiabaseStampaIncludi(ReportBilancioPerGruppi_Parametri *,
                                                       ParametriReport *radice, QWidget *parent)
    : TabWidgetBase(parent), radice(radice)
{
    setupUi(this);
    // The clicked signal comes from the user only; setChecked in AggiornaDatiDialog does not raise
    // it, so a refresh cannot store anything.
    connect(accountsCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiConti);
    connect(accountsZeroCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConSaldiZero);
    connect(accountsWithTransCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConMovimenti);
    connect(groupsZeroCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiGruppiConSaldoZero);
    connect(emptyRowsCheckBox, &QCheckBox::clicked, this,
            &TabDoppiabaseStampaIncludi::EvClicked_IncludiRigheVuote);
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::AggiornaDatiDialog()
{
    if (radice) {
        accountsCheckBox->setChecked(!Vero(radice->GetEscludiConti()));
        accountsZeroCheckBox->setChecked(Vero(radice->GetFlagB0()));
        accountsWithTransCheckBox->setChecked(Vero(radice->GetFlagM0()));
        groupsZeroCheckBox->setChecked(Vero(radice->GetFlagD0()));
        emptyRowsCheckBox->setChecked(!Vero(radice->GetEscludiVuote()));
    }
    accountsCheckBox->setEnabled(true);
    groupsZeroCheckBox->setEnabled(true);
    // Read from the box, not from the flags, so it works without radice too. The two account
    // refinements mean nothing while accounts are left out, but their stored flags are kept.
    const bool conti = accountsCheckBox->isChecked();
    accountsZeroCheckBox->setEnabled(conti);
    accountsWithTransCheckBox->setEnabled(conti);
}

bool TabDoppiabaseStampaIncludi::LeggiDatiDialog()
{
    return true;
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiConti(bool checked)
{
    // The box says include and the flag says exclude: ticking it stores false, clearing it stores
    // true.
    if (radice)
        radice->SetEscludiConti(TriStateBool(!checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConSaldiZero(bool checked)
{
    if (radice)
        radice->SetFlagB0(TriStateBool(checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiContiConMovimenti(bool checked)
{
    if (radice)
        radice->SetFlagM0(TriStateBool(checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiGruppiConSaldoZero(bool checked)
{
    if (radice)
        radice->SetFlagD0(TriStateBool(checked));
    AggiornaDatiDialog();
}

void TabDoppiabaseStampaIncludi::EvClicked_IncludiRigheVuote(bool checked)
{
    if (radice)
        radice->SetEscludiVuote(TriStateBool(!checked));
    AggiornaDatiDialog();
}
