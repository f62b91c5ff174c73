#pragma once

#include "dlgbase.h"
#include "importaconti_parametri.h"
#include "ui_dlgimportaconti.h"

// The options of an import of accounts: cost centres, new accounts, descriptions and opening
// balances. When the import leaves opening balances alone the box is hidden and its flag comes
// back unchanged. Works on its own copy, which the caller takes after an accepted dialog.
// GUI thread only.
class DlgImportaConti : public DlgBase, protected Ui::DlgImportaConti
{
    Q_OBJECT
public:
    DlgImportaConti(const ImportaConti_Parametri &params, bool nascondiSaldoApertura,
                    QWidget *parent = nullptr);

    [[nodiscard]] const ImportaConti_Parametri &GetParametri() const { return m_params; }

protected slots:
    virtual void AggiornaDatiDialog();
    void CmOk();
    bool LeggiDatiDialog();

private:
    ImportaConti_Parametri m_params;
    bool m_nascondiSaldoApertura;
};
