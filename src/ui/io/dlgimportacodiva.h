#pragma once

#include "dlgbase.h"
#include "importacodiva_parametri.h"
#include "ui_dlgimportacodiva.h"

// The options of an import of VAT codes: add the new codes and groups, or replace every row.
// The options follow the buttons as they are toggled; the caller takes its copy after an
// accepted dialog. GUI thread only.
class DlgImportaCodIva : public DlgBase, protected Ui::DlgImportaCodIva
{
    Q_OBJECT
public:
    explicit DlgImportaCodIva(const ImportaCodIva_Parametri &params, QWidget *parent = nullptr);

    [[nodiscard]] const ImportaCodIva_Parametri &GetParametri() const { return m_params; }

protected slots:
    virtual void AggiornaDatiDialog();
    void CmAggiungiNuovi(bool checked);
    void CmRimpiazzaRighe(bool checked);
    bool LeggiDatiDialog();

private:
    ImportaCodIva_Parametri m_params;
};
