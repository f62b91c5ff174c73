#pragma once

#include "dlgbase.h"

#include <functional>

class ContBase;
class ImportaMov_Parametri;
class QCheckBox;
class QLineEdit;

// TODO(issue 67): the transaction-import options dialog with its own texts, the account pick
// list and the period fields in the display form. Here: the file and the number of rows read
// (shown), the period, "Autocomplete values", the completion group (first document number
// and destination account) when offered, and the grouping by invoice with the account for
// balance differences when some row has an invoice number. It edits a copy: the options
// passed in change only when Ok is pressed.
class DlgImportaMov : public DlgBase
{
    Q_OBJECT
public:
    DlgImportaMov(ContBase *cont, ImportaMov_Parametri &params, bool conCompletamento,
                  bool conFatture, QWidget *parent = nullptr);
    void accept() override;

private:
    ImportaMov_Parametri &m_params;
    QLineEdit *m_startDate = nullptr;
    QLineEdit *m_endDate = nullptr;
    QCheckBox *m_autocomplete = nullptr;
    QLineEdit *m_startDoc = nullptr;
    QLineEdit *m_destAccount = nullptr;
    QCheckBox *m_groupByInvoice = nullptr;
    QLineEdit *m_roundAccount = nullptr;
};

// The dialog as the importers run it; tests install their own. True when accepted, and only
// then do the options hold the user's choice. Returns the one installed before (empty for
// the dialog above).
using ImportaMovDialog = std::function<bool(ContBase &cont, ImportaMov_Parametri &params,
                                            bool conCompletamento, bool conFatture)>;
ImportaMovDialog SetImportaMovDialog(ImportaMovDialog dialog);

// Installs the widget side of the importers' options steps (the dialogs above).
void InstallImportOptionsDialogs();
