#pragma once

#include "dlgbase.h"

#include <QString>

#include <functional>

class CD_RiportaSaldi_Parametri;
class ContDoppia;
class QCheckBox;
class QLineEdit;

// TODO(issue 67): the carry-forward dialog with the allocation amounts, the account pick
// lists and its own texts. Here: the result to allocate (shown, not edited), whether it is
// allocated, the three allocation accounts and the six carry options. It edits a copy: the
// parameters passed in change only when Ok is pressed.
class DlgDoppiaRiportaSaldi : public DlgBase
{
    Q_OBJECT
public:
    // result: the closed year's result with its sign inverted; cont: the accounting whose
    // balances are carried (not owned).
    DlgDoppiaRiportaSaldi(CD_RiportaSaldi_Parametri &params, const QString &result,
                          ContDoppia *cont, QWidget *parent = nullptr);
    void accept() override;

private:
    CD_RiportaSaldi_Parametri &m_params;
    QCheckBox *m_allocate = nullptr;
    QLineEdit *m_accounts[3] = {};
    QLineEdit *m_amounts[3] = {};
    QCheckBox *m_flags[6] = {};
};

// The carry-forward dialog as the double-entry window runs it; tests install their own.
// True when accepted, and only then do the parameters hold the user's choice. Returns the
// one installed before (empty for the dialog above).
using CarryForwardDialog = std::function<bool(
    CD_RiportaSaldi_Parametri &params, const QString &result, ContDoppia &cont, QWidget *parent)>;
CarryForwardDialog SetCarryForwardDialog(CarryForwardDialog dialog);
bool RunCarryForwardDialog(CD_RiportaSaldi_Parametri &params, const QString &result,
                           ContDoppia &cont, QWidget *parent);
