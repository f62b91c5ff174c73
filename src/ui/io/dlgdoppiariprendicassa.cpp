/*
 * Edits the record that says how cash-book entries are taken into a double-entry file. The
 * constructor hooks up the two combo models, fills the widgets from the record and only then
 * connects the buttons. A click on a grouping button goes through SetGrouping, which writes the
 * months into the record at once and redraws the buttons from it; accept() reads the remaining
 * widgets back just before closing.
 */
#include "dlgdoppiariprendicassa.h"

#include "cd_riprendicassa_parametri.h"
#include "kivpairmodel.h"
#include "periodoadvancedselector.h"

DlgDoppiaRiprendiCassa::DlgDoppiaRiprendiCassa(CD_RiprendiCassa_Parametri *params,
                                               QAbstractItemModel *accounts,
                                               QAbstractItemModel *documentNumbers, QWidget *parent)
    : DlgBase(parent), m_params(params), m_accounts(accounts)
{
    setupUi(this);
    m_selector = new PeriodoAdvancedSelector(startDateEdit, endDateEdit, periodMonthComboBox,
                                             periodYearComboBox, this);
    periodMonthComboBox->setEditable(false);
    periodYearComboBox->setEditable(false);
    if (accounts) {
        destAccountComboBox->setModel(accounts);
        destAccountComboBox->setModelColumn(1);
    }
    if (documentNumbers) {
        startDocComboBox->setModel(documentNumbers);
        startDocComboBox->setModelColumn(0);
    }
    AggiornaDatiDialog();
    // clicked is emitted for the user's clicks and not for setChecked(), so SetRagruppamento can
    // check a button without starting these slots again.
    connect(groupNoneButton, &QRadioButton::clicked, this, &DlgDoppiaRiprendiCassa::Cm_Tutti);
    connect(groupByMonthRadioButton, &QRadioButton::clicked, this,
            &DlgDoppiaRiprendiCassa::Cm_Mensile);
    connect(groupByQuarterRadioButton, &QRadioButton::clicked, this,
            &DlgDoppiaRiprendiCassa::Cm_Trimestrale);
    connect(groupBySemesterRadioButton, &QRadioButton::clicked, this,
            &DlgDoppiaRiprendiCassa::Cm_Semestrale);
    connect(groupByYearRadioButton, &QRadioButton::clicked, this,
            &DlgDoppiaRiprendiCassa::Cm_Annuale);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiaRiprendiCassa::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiaRiprendiCassa::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgDoppiaRiprendiCassa::helpRequested);
}

void DlgDoppiaRiprendiCassa::accept()
{
    if (LeggiDatiDialog())
        DlgBase::accept();
}

void DlgDoppiaRiprendiCassa::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    // The defaults go into the caller's record right here, so they stay there even if the dialog
    // is then cancelled.
    if (m_params->startDate.isEmpty())
        m_params->startDate = m_params->fileDateMin;
    if (m_params->endDate.isEmpty())
        m_params->endDate = m_params->fileDateMax;
    m_selector->SetDates(m_params->startDate, m_params->endDate, QString(), QString());
    SetRagruppamento();
    oneTransactionPerAccountCheckBox->setChecked(m_params->oneTransactionPerAccount);
    // An unknown key, or a model that is not a KivPairModel, makes the combo fall back to the
    // first account.
    int row = -1;
    if (auto *pairs = qobject_cast<KivPairModel *>(m_accounts))
        row = pairs->kivFindRowFromKey(m_params->destAccount);
    destAccountComboBox->setCurrentIndex(row >= 0 ? row : 0);
    startDocComboBox->setCurrentIndex(0);
}

bool DlgDoppiaRiprendiCassa::LeggiDatiDialog()
{
    // Without a record there is nothing to read, and true lets accept() close the dialog.
    if (!m_params)
        return true;
    m_params->oneTransactionPerAccount = oneTransactionPerAccountCheckBox->isChecked();
    // The key stays empty, and so does destAccount, if no row is selected or the model is not a
    // KivPairModel.
    QString key;
    const int row = destAccountComboBox->currentIndex();
    if (auto *pairs = qobject_cast<KivPairModel *>(m_accounts); pairs && row >= 0) {
        QString text;
        pairs->kivGetPair(row, key, text);
    }
    m_params->destAccount = key.toUpper().trimmed();
    m_params->startDoc = startDocComboBox->currentText().trimmed();
    m_params->startDate = m_selector->GetStartDate();
    m_params->endDate = m_selector->GetEndDate();
    return true;
}

void DlgDoppiaRiprendiCassa::SetRagruppamento()
{
    // A value other than 1, 3, 6 or 12 shows as no grouping, but the record keeps it: 2 checks
    // groupNoneButton and groupMonths stays 2 until a click.
    const int months = m_params ? m_params->groupMonths : 0;
    QRadioButton *button = groupNoneButton;
    switch (months) {
    case 1:
        button = groupByMonthRadioButton;
        break;
    case 3:
        button = groupByQuarterRadioButton;
        break;
    case 6:
        button = groupBySemesterRadioButton;
        break;
    case 12:
        button = groupByYearRadioButton;
        break;
    default:
        break;
    }
    button->setChecked(true);
    // Without a grouping the box means nothing, but its choice stays for the next grouping.
    oneTransactionPerAccountCheckBox->setEnabled(button != groupNoneButton);
}

void DlgDoppiaRiprendiCassa::SetGrouping(int months)
{
    // Without a record SetRagruppamento sees 0 months, so a click on a period falls back to
    // groupNoneButton.
    if (m_params)
        m_params->groupMonths = months;
    SetRagruppamento();
}

void DlgDoppiaRiprendiCassa::Cm_Tutti()
{
    SetGrouping(0);
}

void DlgDoppiaRiprendiCassa::Cm_Mensile()
{
    SetGrouping(1);
}

void DlgDoppiaRiprendiCassa::Cm_Trimestrale()
{
    SetGrouping(3);
}

void DlgDoppiaRiprendiCassa::Cm_Semestrale()
{
    SetGrouping(6);
}

void DlgDoppiaRiprendiCassa::Cm_Annuale()
{
    SetGrouping(12);
}
