#pragma once

#include "dlgbase.h"
#include "ui_dlgdoppiariprendicassa.h"

class CD_RiprendiCassa_Parametri;
class PeriodoAdvancedSelector;
class QAbstractItemModel;

// The options of a cash-book take-over into a double-entry file: the account that stands for
// the cash book, the first document number, the period taken and how transactions are
// grouped. Works on the caller's record: a grouping click writes at once, the rest on OK. The
// models belong to the caller (accounts: key the id, column 1 shown; document numbers: key
// column shown). No validation. GUI thread only.
class DlgDoppiaRiprendiCassa : public DlgBase, protected Ui::DlgDoppiaRiprendiCassa
{
    Q_OBJECT
public:
    DlgDoppiaRiprendiCassa(CD_RiprendiCassa_Parametri *params, QAbstractItemModel *accounts,
                           QAbstractItemModel *documentNumbers, QWidget *parent = nullptr);

public slots:
    void accept() override;

protected slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void SetRagruppamento();
    void Cm_Tutti();
    void Cm_Mensile();
    void Cm_Trimestrale();
    void Cm_Semestrale();
    void Cm_Annuale();

private:
    void SetGrouping(int months);

    CD_RiprendiCassa_Parametri *m_params; // not owned
    QAbstractItemModel *m_accounts;       // not owned
    PeriodoAdvancedSelector *m_selector = nullptr;
};
