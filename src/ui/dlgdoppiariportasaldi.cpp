/*
 * Asks how a result is allocated and which balances are carried forward. The entry function first
 * looks for an installed replacement and otherwise runs the dialog modally. The constructor only
 * reads the parameters and accept writes them, so a cancelled run leaves them untouched. Amounts
 * are converted for display on the way in and converted back on the way out.
 */
#include "dlgdoppiariportasaldi.h"

#include "cd_riportasaldi_parametri.h"
#include "cstringw.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The context and the source text together form the lookup key, so both must match the translation
// files; without a translation the source text itself is returned.
QString TrCarryForward(const char *text)
{
    return QCoreApplication::translate("DlgDoppiaRiportaSaldi", text);
}

// The local static is built on first use, so the hook exists however early it is installed.
CarryForwardDialog &DialogHook()
{
    static CarryForwardDialog hook;
    return hook;
}

} // namespace

DlgDoppiaRiportaSaldi::DlgDoppiaRiportaSaldi(CD_RiportaSaldi_Parametri &params,
                                             const QString &result, ContDoppia * /*cont*/,
                                             QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    setWindowTitle(TrCarryForward("Carry forward new balances"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    form->addRow(TrCarryForward("Total to allocate"),
                 new QLabel(CStringW(result).ConvSNumToNum(), this));
    m_allocate = new QCheckBox(TrCarryForward("Allocation profit/loss"), this);
    m_allocate->setChecked(params.allocate);
    form->addRow(m_allocate);
    const QString accounts[3] = {params.accountToAllocate1, params.accountToAllocate2,
                                 params.accountToAllocate3};
    // Not const, since the first entry may be replaced below. With a stored amount and total of
    // 100.00 and a new result of 120.00, the proposal is 120.00; a stored amount of 60.00 stays.
    // The test compares texts, so 100 and 100.00 count as different.
    QString amounts[3] = {params.amountToAllocate1, params.amountToAllocate2,
                          params.amountToAllocate3};
    // A first allocation proposes the whole result for the first account, and a proposal the
    // user left as it was follows the new result; without an amount the result would not be
    // allocated and the new openings would not balance.
    if (amounts[0].isEmpty() || amounts[0] == params.totalAmountToAllocate)
        amounts[0] = result;
    for (int i = 0; i < 3; ++i) {
        m_accounts[i] = new QLineEdit(accounts[i], this);
        form->addRow(TrCarryForward("Allocation account %1").arg(i + 1), m_accounts[i]);
        m_amounts[i] = new QLineEdit(CStringW(amounts[i]).ConvSNumToNum(), this);
        m_amounts[i]->setAlignment(Qt::AlignRight);
        form->addRow(TrCarryForward("Amount %1").arg(i + 1), m_amounts[i]);
    }
    // These values, the labels and the reads in accept share one order; changing it in one place
    // would store a choice under the wrong option.
    const bool flags[6] = {params.carryBalanceSheet,    params.carryProfitLossStatement,
                           params.carryOffBalanceSheet, params.carryCostCenters1,
                           params.carryCostCenters2,    params.carryCostCenters3};
    const char *labels[6] = {"&Balance Sheet",     "Profit &and Loss Statement",
                             "O&ff balance sheet", "Cost centers CC&1",
                             "Cost centers CC&2",  "Cost centers CC&3"};
    for (int i = 0; i < 6; ++i) {
        m_flags[i] = new QCheckBox(TrCarryForward(labels[i]), this);
        m_flags[i]->setChecked(flags[i]);
        form->addRow(m_flags[i]);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The Ok button arrives here too, because the connection to QDialog::accept calls the virtual
// override. The parameters are written before the base class closes the dialog, so they are
// complete when exec returns.
void DlgDoppiaRiportaSaldi::accept()
{
    m_params.allocate = m_allocate->isChecked();
    m_params.accountToAllocate1 = m_accounts[0]->text().trimmed();
    m_params.accountToAllocate2 = m_accounts[1]->text().trimmed();
    m_params.accountToAllocate3 = m_accounts[2]->text().trimmed();
    QString *amounts[3] = {&m_params.amountToAllocate1, &m_params.amountToAllocate2,
                           &m_params.amountToAllocate3};
    for (int i = 0; i < 3; ++i)
        *amounts[i] = CStringW(m_amounts[i]->text().trimmed()).ConvNumToSNum();
    m_params.carryBalanceSheet = m_flags[0]->isChecked();
    m_params.carryProfitLossStatement = m_flags[1]->isChecked();
    m_params.carryOffBalanceSheet = m_flags[2]->isChecked();
    m_params.carryCostCenters1 = m_flags[3]->isChecked();
    m_params.carryCostCenters2 = m_flags[4]->isChecked();
    m_params.carryCostCenters3 = m_flags[5]->isChecked();
    DlgBase::accept();
}

CarryForwardDialog SetCarryForwardDialog(CarryForwardDialog dialog)
{
    // A moved-from std::function is left in an unspecified state, so the new value must be
    // assigned before the hook is used again.
    CarryForwardDialog previous = std::move(DialogHook());
    DialogHook() = std::move(dialog);
    return previous;
}

bool RunCarryForwardDialog(CD_RiportaSaldi_Parametri &params, const QString &result,
                           ContDoppia &cont, QWidget *parent)
{
    // An empty function tests false and falls through to the dialog; an installed one decides the
    // return value alone.
    if (const CarryForwardDialog &hook = DialogHook())
        return hook(params, result, cont, parent);
    DlgDoppiaRiportaSaldi dialog(params, result, &cont, parent);
    return dialog.exec() == QDialog::Accepted;
}
