#pragma once

#include "dlgbase.h"
#include "ui_dlgcontacopia.h"

// What a copy of the accounting file keeps besides its structure and settings: the opening
// balances, the transactions, the recurring transactions. Every run starts with nothing
// kept; OK accepts any choice. GUI thread only.
class DlgContaCopia : public DlgBase, protected Ui::DlgContaCopia
{
    Q_OBJECT
public:
    explicit DlgContaCopia(QWidget *parent = nullptr);

    [[nodiscard]] bool KeepOpeningBalances() const;
    [[nodiscard]] bool KeepTransactions() const;
    [[nodiscard]] bool KeepRecurringTransactions() const;

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
};
