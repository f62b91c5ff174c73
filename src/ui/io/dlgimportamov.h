#pragma once

#include "dlgbase.h"
#include "importamov_parametri.h"
#include "listacontcampo.h"
#include "ui_dlgimportamov.h"

#include <functional>

class ContBase;
class KivPairModel;
class PeriodoAdvancedSelector;

// The options of a transactions import, shown after the rows are read and before any is
// written: the file and its row count, the period taken and how the new transactions are
// completed (autocompleted values, first document number, destination account, grouping by
// invoice with an account for balance differences). Edits its own copy of the options; the
// importer takes it only after OK. GUI thread only.
class DlgImportaMov : public DlgBase, protected Ui::DlgImportaMov
{
    Q_OBJECT
public:
    // conCompletamento: the rows carry no accounts, so the completion group is offered;
    // conFatture: some row has an invoice number, so the grouping by invoice is offered.
    DlgImportaMov(ContBase *cont, const ImportaMov_Parametri &params, bool conCompletamento,
                  bool conFatture, QWidget *parent = nullptr);

    [[nodiscard]] const ImportaMov_Parametri &GetParametri() const { return m_params; }

protected slots:
    virtual void AggiornaDatiDialog();
    void CmdGroupBoxUpdateControls();
    void CmOk();
    bool LeggiDatiDialog();

private:
    ImportaMov_Parametri m_params;
    bool m_conCompletamento;
    bool m_conFatture;
    PeriodoAdvancedSelector *m_selector = nullptr;
    ListaContCampo m_conti;
    KivPairModel *m_modelDest = nullptr;
    KivPairModel *m_modelDoc = nullptr;
    KivPairModel *m_modelRound = nullptr;
};

// The dialog as the importers run it; tests install their own. True when accepted, and only
// then do the options hold the user's choice. Returns the one installed before (empty for
// the dialog above).
using ImportaMovDialog = std::function<bool(ContBase &cont, ImportaMov_Parametri &params,
                                            bool conCompletamento, bool conFatture)>;
ImportaMovDialog SetImportaMovDialog(ImportaMovDialog dialog);

// Installs the widget side of the importers' options steps: the dialog above and the
// cash-book take-over's options.
void InstallImportOptionsDialogs();
