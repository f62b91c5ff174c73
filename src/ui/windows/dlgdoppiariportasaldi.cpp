/*
 * Lets the user choose what is carried into the next year and, where a result is to be allocated,
 * the accounts and amounts for it. The dialog works on a copy of the parameters: the constructor
 * loads it into the controls, a check box click and the final acceptance read the controls back,
 * and RunCarryForwardDialog hands the copy to its caller after OK. Amounts are kept in one text
 * form and shown in another, so they come in through LeggiImporto and go out through
 * DisplayAmount. A replaceable hook can stand in for the whole dialog.
 */
#include "dlgdoppiariportasaldi.h"

#include "cdecimal.h"
#include "contadatibase.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listaconti.h"

namespace {

// The single hook that SetCarryForwardDialog writes and RunCarryForwardDialog reads, built on the
// first call. It starts empty, which selects the real dialog.
CarryForwardDialog &DialogHook()
{
    static CarryForwardDialog hook;
    return hook;
}

// LeggiImporto compares this count before and after its conversion to notice digits that were
// dropped.
int CountDigits(const QString &text)
{
    int digits = 0;
    for (const QChar c : text)
        digits += c.isDigit() ? 1 : 0;
    return digits;
}

bool HasLetter(const QString &text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

QString DisplayAmount(const QString &stored)
{
    CStringW text(stored);
    text.ConvSNumToNum();
    return text;
}

// A negative row from the lookup leaves the box without a selection, and CurrentKey then returns
// an empty key for it.
void SelectKey(QComboBox *combo, const KivPairModel *model, const QString &key)
{
    combo->setCurrentIndex(model->kivFindRowFromKey(key));
}

QString CurrentKey(const QComboBox *combo, const KivPairModel *model)
{
    const int row = combo->currentIndex();
    return row >= 0 ? model->kivGetKey(row) : QString();
}

} // namespace

DlgDoppiaRiportaSaldi::DlgDoppiaRiportaSaldi(const CD_RiportaSaldi_Parametri &params,
                                             const QString &total, ContDoppia *cont,
                                             QWidget *parent)
    : DlgBase(parent), m_params(params), m_total(total), m_cont(cont)
{
    setupUi(this);
    ListaConti list;
    // The empty entry is added first, and even without an accounting, so the boxes also offer a
    // line with no account.
    list.AggiungiVoce(QString());
    if (cont) {
        OpzioniListaConti options;
        options.soloBilancio = true;
        options.tabDopoId = false;
        const ContaDatiBase &data = cont->GetDatiBaseConta();
        if (data.MultiValuta)
            options.divisa = data.DivisaBase;
        list.CaricaConti(cont->GetTabConti(), options);
    }
    m_accounts = new KivPairModel(this);
    m_accounts->kivFillListaCc(list.GetEntries(), nullptr);
    // One model serves all three boxes, while each box keeps its own current row.
    for (QComboBox *combo :
         {accountToAllocate1Combobox, accountToAllocate2Combobox, accountToAllocate3Combobox}) {
        combo->setModel(m_accounts);
        combo->setModelColumn(1);
    }
    // The controls are filled before the connections below exist. Otherwise the first check box to
    // change would run CmCheckBoxClick, and LeggiDatiDialog would overwrite m_params from controls
    // that are not filled yet.
    AggiornaAbilitazioni();
    AggiornaDatiDialog();
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiaRiportaSaldi::accept);
    // On the dialog's own acceptance, so that every way of accepting reads the fields.
    connect(this, &QDialog::accepted, this, &DlgDoppiaRiportaSaldi::LeggiDatiDialog);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiaRiportaSaldi::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgDoppiaRiportaSaldi::helpRequested);
    for (QCheckBox *box :
         {carryBalanceSheetCheckBox, carryProfitLossStatementCheckBox, carryOffBalanceSheetCheckBox,
          carryCostCenters1CheckBox, carryCostCenters2CheckBox, carryCostCenters3CheckBox})
        connect(box, &QCheckBox::toggled, this, &DlgDoppiaRiportaSaldi::CmCheckBoxClick);
    for (QLineEdit *edit :
         {amountToAllocate1LineEdit, amountToAllocate2LineEdit, amountToAllocate3LineEdit})
        connect(edit, &QLineEdit::editingFinished, this,
                &DlgDoppiaRiportaSaldi::AggiornaFormattazione);
}

void DlgDoppiaRiportaSaldi::AggiornaDatiDialog()
{
    carryBalanceSheetCheckBox->setChecked(m_params.carryBalanceSheet);
    carryProfitLossStatementCheckBox->setChecked(m_params.carryProfitLossStatement);
    carryOffBalanceSheetCheckBox->setChecked(m_params.carryOffBalanceSheet);
    carryCostCenters1CheckBox->setChecked(m_params.carryCostCenters1);
    carryCostCenters2CheckBox->setChecked(m_params.carryCostCenters2);
    carryCostCenters3CheckBox->setChecked(m_params.carryCostCenters3);
    // The amounts are compared as text. With an earlier total of 100 and a new one of 250, a first
    // amount of 100 or an empty one becomes 250, while an amount of 80 stays 80.
    if (m_params.amountToAllocate1.isEmpty() ||
        m_params.amountToAllocate1 == m_params.totalAmountToAllocate)
        m_params.amountToAllocate1 = m_total;
    if (!m_total.isEmpty())
        totalAmountToAllocateLineEdit->setText(DisplayAmount(m_total));
    SelectKey(accountToAllocate1Combobox, m_accounts, m_params.accountToAllocate1);
    SelectKey(accountToAllocate2Combobox, m_accounts, m_params.accountToAllocate2);
    SelectKey(accountToAllocate3Combobox, m_accounts, m_params.accountToAllocate3);
    amountToAllocate1LineEdit->setText(DisplayAmount(m_params.amountToAllocate1));
    amountToAllocate2LineEdit->setText(DisplayAmount(m_params.amountToAllocate2));
    amountToAllocate3LineEdit->setText(DisplayAmount(m_params.amountToAllocate3));
}

// Reads the controls even while they are disabled, so accounts and amounts already entered survive
// a change of the check boxes. There is no failure case: the result is true whatever was typed,
// and an amount that cannot be read is stored empty.
bool DlgDoppiaRiportaSaldi::LeggiDatiDialog()
{
    m_params.carryBalanceSheet = carryBalanceSheetCheckBox->isChecked();
    m_params.carryProfitLossStatement = carryProfitLossStatementCheckBox->isChecked();
    m_params.carryOffBalanceSheet = carryOffBalanceSheetCheckBox->isChecked();
    m_params.carryCostCenters1 = carryCostCenters1CheckBox->isChecked();
    m_params.carryCostCenters2 = carryCostCenters2CheckBox->isChecked();
    m_params.carryCostCenters3 = carryCostCenters3CheckBox->isChecked();
    m_params.accountToAllocate1 = CurrentKey(accountToAllocate1Combobox, m_accounts);
    m_params.accountToAllocate2 = CurrentKey(accountToAllocate2Combobox, m_accounts);
    m_params.accountToAllocate3 = CurrentKey(accountToAllocate3Combobox, m_accounts);
    m_params.amountToAllocate1 = LeggiImporto(amountToAllocate1LineEdit);
    m_params.amountToAllocate2 = LeggiImporto(amountToAllocate2LineEdit);
    m_params.amountToAllocate3 = LeggiImporto(amountToAllocate3LineEdit);
    m_params.allocate = m_params.carryBalanceSheet && !m_params.carryProfitLossStatement;
    return true;
}

void DlgDoppiaRiportaSaldi::CmCheckBoxClick()
{
    // The order matters: AggiornaAbilitazioni decides from m_params, not from the check boxes, so
    // the new state must be read first.
    LeggiDatiDialog();
    AggiornaAbilitazioni();
}

// Leaving one field reformats all three. setText does not emit editingFinished, so this cannot
// call itself again.
void DlgDoppiaRiportaSaldi::AggiornaFormattazione()
{
    FormattaImporto(amountToAllocate1LineEdit);
    FormattaImporto(amountToAllocate2LineEdit);
    FormattaImporto(amountToAllocate3LineEdit);
}

void DlgDoppiaRiportaSaldi::AggiornaAbilitazioni()
{
    // The same condition as in LeggiDatiDialog; keep the two in step. Balance sheet alone gives
    // true; with the profit and loss statement also ticked, or without the balance sheet, it is
    // false.
    const bool allocate = m_params.carryBalanceSheet && !m_params.carryProfitLossStatement;
    m_params.allocate = allocate;
    // The element type is spelled out because the list mixes widget classes, from which no common
    // type could be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             allocateGroupBox, accountToAllocate1Combobox, accountToAllocate2Combobox,
             accountToAllocate3Combobox, amountToAllocate1LineEdit, amountToAllocate2LineEdit,
             amountToAllocate3LineEdit})
        widget->setEnabled(allocate);
}

QString DlgDoppiaRiportaSaldi::LeggiImporto(const QLineEdit *edit) const
{
    const QString typed = edit->text();
    if (typed.trimmed().isEmpty())
        return QString();
    // Both conversions work on this copy, so the typed text stays available for the digit check.
    // If reading stops at the slash in "12/34", 2 of 4 digits are left and the text is refused
    // instead of being taken as 12.
    CStringW amount(typed);
    amount.ConvNumToSNum();
    // The conversion reads up to the first character that is no part of a number: "1e400"
    // would become 1. An amount is taken only when every digit typed is in it.
    if (HasLetter(typed) || CountDigits(typed) != CountDigits(amount) || CountDigits(amount) == 0)
        return QString();
    const CDecimal value = amount.ConvToDecimal();
    // A zero counts as no amount, so a typed 0 is cleared at the next formatting.
    if (value.IsZero())
        return QString();
    // The result is allocated in the basic currency: the file's amount decimals and rounding
    // apply, not those kept for amounts in foreign currency.
    const KivCartella *file = m_cont ? m_cont->GetDocument() : nullptr;
    // Without a document the amount gets two decimals, with ties going to the even digit: 2.345
    // gives 2.34 and 2.355 gives 2.36.
    const CArrotonda rounding =
        file ? CArrotonda(file->GetDatiBase().decimaliImporto, file->GetDatiBase().arrotonda)
             : CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    amount.SetDecimal(value, rounding, false);
    return amount;
}

void DlgDoppiaRiportaSaldi::FormattaImporto(QLineEdit *edit) const
{
    // Text that LeggiImporto refuses is erased from the field, so what stays visible is what
    // LeggiDatiDialog would store.
    const QString amount = LeggiImporto(edit);
    edit->setText(amount.isEmpty() ? QString() : DisplayAmount(amount));
}

CarryForwardDialog SetCarryForwardDialog(CarryForwardDialog dialog)
{
    // The old hook is moved out before the new one takes its place, so a caller can put it back
    // later. Installing an empty function brings back the real dialog.
    CarryForwardDialog previous = std::move(DialogHook());
    DialogHook() = std::move(dialog);
    return previous;
}

bool RunCarryForwardDialog(CD_RiportaSaldi_Parametri &params, const QString &result,
                           ContDoppia &cont, QWidget *parent)
{
    // An installed hook gets the caller's parameters by reference, so it must itself leave them
    // unchanged when it returns false.
    if (const CarryForwardDialog &hook = DialogHook())
        return hook(params, result, cont, parent);
    DlgDoppiaRiportaSaldi dialog(params, result, &cont, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // LeggiDatiDialog has already run by now: the accepted signal is emitted before exec returns.
    // After a cancel this line is not reached and the caller's parameters stay as they were.
    params = dialog.GetParametri();
    return true;
}
