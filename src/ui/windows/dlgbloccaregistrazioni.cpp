/*
 * Checks a lock date and a lock password before the dialog may close. Dates pass through two
 * helpers: StoredDateOf turns typed text into "yyyyMMdd" and DisplayDateOf turns that form back
 * into field text. AggiornaDatiDialog fills the widgets from m_status, and VerificaDatiDialog then
 * judges what the widgets hold, so filling has to come first. The same check runs once on
 * construction and again in accept(), which closes the dialog only when it succeeds. The results
 * stay in the widgets and are read through the getters while the dialog still exists.
 */
#include "dlgbloccaregistrazioni.h"

#include "appmsg.h"
#include "apptext.h"
#include "cdate.h"
#include "contamsg.h"
#include "cstringw.h"

#include <QPalette>
#include <QPushButton>

namespace {

// The lenient date input reads a text without a digit as today: here that would lock every
// transaction up to today, so such a text is no date.
QString StoredDateOf(const QString &typed)
{
    const QString text = typed.trimmed();
    // One digit anywhere is enough to go on to the conversion: "today" stops here with an empty
    // result, while "3" is passed on.
    bool digits = false;
    for (const QChar c : text)
        digits = digits || c.isDigit();
    if (!digits)
        return QString();
    // The conversion works in place on date; both a failed conversion and a result that TestaData
    // refuses come back as an empty string, which callers treat as no date.
    CStringW date(text);
    if (!date.ConvDateToSNum(QString()))
        return QString();
    QString value = date;
    return CDate::TestaData(value) ? value : QString();
}

// With a four-digit year whatever the short form has: the field is read back, and two digits
// stand only for the hundred years around today, so a lock in 2030 would come back as 1930.
QString DisplayDateOf(const QString &stored)
{
    CStringW text(stored);
    (void)text.ConvSNumToDate4();
    return text;
}

} // namespace

DlgBloccaRegistrazioni::DlgBloccaRegistrazioni(const LockStatus &status, const QString &defaultDate,
                                               bool hasPassword, Verifier verifier, QWidget *parent)
    : DlgBase(parent), m_status(status), m_defaultDate(defaultDate), m_hasPassword(hasPassword),
      m_verifier(std::move(verifier))
{
    setupUi(this);
    QPalette palette = errorMessageLabel->palette();
    // Only the active and inactive groups turn red; the disabled group gets its own grey below.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    errorMessageLabel->setPalette(palette);
    // These four fields only report the last lock, so they take neither typing, focus nor dropped
    // text.
    for (QLineEdit *field : {lastLockValidLineEdit, lastLockDateLineEdit, lastLockNumberLineEdit,
                             lastLockHashLineEdit}) {
        field->setReadOnly(true);
        field->setFrame(false);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAcceptDrops(false);
    }
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgBloccaRegistrazioni::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgBloccaRegistrazioni::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgBloccaRegistrazioni::helpRequested);
    // Qt emits editingFinished on Return and on loss of focus, not on setText, so filling the
    // field from code does not start a completion.
    connect(dateEdit, &QLineEdit::editingFinished, this, &DlgBloccaRegistrazioni::CompletaData);
    AggiornaDatiDialog();
    (void)VerificaDatiDialog();
}

DlgBloccaRegistrazioni::~DlgBloccaRegistrazioni()
{
    // Typed passwords do not outlive the dialog in its widgets.
    passordLineEdit->clear();
    passwordConfirmationLineEdit->clear();
}

QString DlgBloccaRegistrazioni::GetDataBlocco() const
{
    return StoredDateOf(dateEdit->text());
}

void DlgBloccaRegistrazioni::SetDataBlocco(const QString &date)
{
    dateEdit->setText(DisplayDateOf(date.isEmpty() ? m_defaultDate : date));
}

QString DlgBloccaRegistrazioni::GetPasswordConfirmation() const
{
    return passwordConfirmationLineEdit->text();
}

// A failed check returns before the base class is reached, so the dialog stays open with the
// message that VerificaDatiDialog has just shown.
void DlgBloccaRegistrazioni::accept()
{
    if (!VerificaDatiDialog())
        return;
    DlgBase::accept();
}

void DlgBloccaRegistrazioni::AggiornaDatiDialog()
{
    errorMessageLabel->hide();
    SetDataBlocco(m_status.lockDate);
    // With an existing lock password only the confirmation field is left to type into, and the
    // check below reads only that field in this case.
    if (m_hasPassword) {
        passwordLabel->hide();
        passordLineEdit->hide();
    }
    // The same two conditions make VerificaDatiDialog return false, so disabling the fields and OK
    // here must stay in step with the first two tests there.
    if (m_status.rowErrors || !m_status.valid) {
        dateEdit->setEnabled(false);
        passordLineEdit->setEnabled(false);
        passwordConfirmationLineEdit->setEnabled(false);
        if (QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok))
            ok->setEnabled(false);
    }
    if (m_status.used) {
        lastLockValidLineEdit->setText(
            AppText(m_status.valid ? AppText::STAT_VARIA_YES : AppText::STAT_VARIA_NO).GetText());
        lastLockDateLineEdit->setText(DisplayDateOf(m_status.lockDate));
        lastLockNumberLineEdit->setText(QString::number(m_status.lastNumber));
        lastLockHashLineEdit->setText(m_status.lastProgressive);
    }
}

// Rewrites a finished entry in its full display form by converting it to the stored form and back.
// The counter makes a nested call return without touching the field.
void DlgBloccaRegistrazioni::CompletaData()
{
    if (m_completing != 0)
        return;
    ++m_completing;
    if (!dateEdit->text().isEmpty()) {
        const QString date = GetDataBlocco();
        // A text that is no date stays as typed, for the user to correct.
        if (!date.isEmpty())
            dateEdit->setText(DisplayDateOf(date));
    }
    --m_completing;
}

// Nothing is copied out: the date and password remain in the widgets for the getters.
bool DlgBloccaRegistrazioni::LeggiDatiDialog()
{
    return true;
}

void DlgBloccaRegistrazioni::MostraErrore(const QString &text)
{
    errorMessageLabel->setText(text);
    errorMessageLabel->show();
}

// Tests run from the state of the lock to the date and then the password, and the first failure
// sets the one message shown. A message left from an earlier check is hidden first.
bool DlgBloccaRegistrazioni::VerificaDatiDialog()
{
    errorMessageLabel->hide();
    if (m_status.rowErrors) {
        MostraErrore(ContaMsg(ContaMsg::BLOCCO_TROVATIERRORI).GetText());
        return false;
    }
    if (!m_status.valid) {
        MostraErrore(ContaMsg(ContaMsg::BLOCCO_ULTIMONONVALIDO).GetText());
        return false;
    }
    const QString date = GetDataBlocco();
    // Both dates are "yyyyMMdd", so text order is date order: with a lock at 20231231, an entry of
    // 20230630 is refused and 20231231 itself passes. An empty lockDate is below every date and
    // sets no lower limit.
    if (date.isEmpty() || date < m_status.lockDate) {
        MostraErrore(ContaMsg(ContaMsg::BLOCCO_DATANONVALIDA).GetText());
        return false;
    }
    const QString confirmation = passwordConfirmationLineEdit->text();
    // Keeping the lock date and typing no password is accepted without asking the verifier; a
    // later date goes on to the password tests.
    if (confirmation.isEmpty() && date == m_status.lockDate)
        return true;
    if (m_hasPassword) {
        // Calling an empty std::function would throw, so a missing verifier counts as a wrong
        // password.
        if (m_verifier && m_verifier(confirmation))
            return true;
        MostraErrore(AppMsg(AppMsg::ERR_PASSWORDERRATA).GetText());
        return false;
    }
    if (passordLineEdit->text() == confirmation)
        return true;
    MostraErrore(AppMsg(AppMsg::ERR_NUOVAPASSWORDDIVERSA).GetText());
    return false;
}
