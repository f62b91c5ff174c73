#pragma once

#include "cd_riportasaldi_parametri.h"
#include "dlgbase.h"
#include "ui_dlgdoppiariportasaldi.h"

#include <QString>

#include <functional>

class ContDoppia;
class KivPairModel;
class QLineEdit;

// Which parts of the chart are carried into the next year and, when the balance sheet is
// carried without the profit and loss statement, to which accounts (up to three, each with
// an amount) the year's result is allocated. A first allocation proposes the whole result
// for the first account, and a proposal the user left alone follows a new result. Edits its
// own copy of the parameters; the caller takes it after OK. No validation. GUI thread only.
class DlgDoppiaRiportaSaldi : public DlgBase, protected Ui::DlgDoppiaRiportaSaldi
{
    Q_OBJECT
public:
    // total: the result to allocate, stored form; cont: the accounting whose accounts are
    // offered and whose amount format is used (not owned; none: no accounts, two decimals).
    DlgDoppiaRiportaSaldi(const CD_RiportaSaldi_Parametri &params, const QString &total,
                          ContDoppia *cont, QWidget *parent = nullptr);

    [[nodiscard]] const CD_RiportaSaldi_Parametri &GetParametri() const { return m_params; }

    // The field's amount in stored form, rounded as the file rounds; empty for an empty
    // field, a zero, or a text that is not wholly a number.
    [[nodiscard]] QString LeggiImporto(const QLineEdit *edit) const;
    // The field shows what LeggiImporto reads, in the display form.
    void FormattaImporto(QLineEdit *edit) const;
    // The allocation controls are enabled exactly while the balance sheet is carried without
    // the profit and loss statement.
    void AggiornaAbilitazioni();

protected slots:
    void AggiornaDatiDialog();
    void AggiornaFormattazione();
    bool LeggiDatiDialog();
    void CmCheckBoxClick();

private:
    CD_RiportaSaldi_Parametri m_params;
    QString m_total;
    ContDoppia *m_cont;
    KivPairModel *m_accounts = nullptr;
};

// The carry-forward dialog as the double-entry window runs it; tests install their own.
// True when accepted, and only then do the parameters hold the user's choice. Returns the
// one installed before (empty for the dialog above).
using CarryForwardDialog = std::function<bool(
    CD_RiportaSaldi_Parametri &params, const QString &result, ContDoppia &cont, QWidget *parent)>;
CarryForwardDialog SetCarryForwardDialog(CarryForwardDialog dialog);
bool RunCarryForwardDialog(CD_RiportaSaldi_Parametri &params, const QString &result,
                           ContDoppia &cont, QWidget *parent);
