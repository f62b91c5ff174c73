/*
 * Each prompt fills a dialog on the stack from the caller's value, runs it modally and copies the
 * result back after Ok. Dates and file names use the program's own forms; integers, passwords and
 * texts use QInputDialog. GetDateString wraps GetDate, and the short GetPassword wraps the
 * labelled one, so what happens on Cancel is decided in the function they call.
 */
#include "inputdialog.h"

#include "cdate.h"
#include "cprogrversion.h"
#include "inputdatedialog.h"
#include "inputfiledialog.h"
#include "kivclock.h"

#include "ui_kivinputdatedlg.h"
#include "ui_kivinputfiledlg.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <limits>

namespace InputDialog {

bool GetDate(const QString &label, QDate &date, const QDate &minimum, const QDate &maximum,
             QWidget *parent)
{
    InputDateDialog dialog(parent);
    dialog.Form()->textLabel->setText(label);
    dialog.setWindowTitle(GetAppName());
    QDateEdit *editor = dialog.Form()->dateEdit;
    // QDateEdit brings a start date outside its bounds to the nearer one: with a minimum of 10
    // May, 3 May opens as 10 May, and Ok then writes that back.
    if (minimum.isValid())
        editor->setMinimumDate(minimum);
    if (maximum.isValid())
        editor->setMaximumDate(maximum);
    editor->setDate(date.isValid() ? date : kiv::CurrentDateTime().date());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    date = editor->date();
    return true;
}

bool GetInteger(const QString &label, int &value, int minimum, int maximum, QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(GetAppName());
    dialog.setInputMode(QInputDialog::IntInput);
    QString text = label;
    // A label "Copies" with a maximum of 50 reads "Copies (max: 50)" when untranslated. The
    // minimum is enforced but not mentioned.
    if (maximum != std::numeric_limits<int>::max())
        text += QLatin1Char(' ')
                + QCoreApplication::translate("InputDialog", "(max: %1)").arg(maximum);
    dialog.setLabelText(text);
    // The range comes before the value because the integer field starts out limited to 0 to 99: a
    // value of 250 set first would be cut to 99.
    dialog.setIntMinimum(minimum);
    dialog.setIntMaximum(maximum);
    dialog.setIntValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.intValue();
    return true;
}

bool GetPassword(QString &password, QWidget *parent)
{
    return GetPassword(QString(), password, parent);
}

bool GetPassword(const QString &label, QString &password, QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(GetAppName());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(label.isEmpty()
                            ? QCoreApplication::translate("InputDialog", "Enter password")
                            : label);
    // The password already held is offered again, masked, so Ok without typing returns it
    // unchanged.
    dialog.setTextValue(password);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.textValue();
    return true;
}

bool GetText(const QString &label, QString &text, QWidget *parent)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(GetAppName());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

bool GetDateString(const QString &label, QString &date, QWidget *parent)
{
    QDate value = CDate::ToQDate(date);
    // Invalid bounds leave the editor its own range. A cancelled prompt keeps the caller's text,
    // even one that is no date.
    if (!GetDate(label, value, QDate(), QDate(), parent))
        return false;
    date = CDate::FromQDate(value);
    return true;
}

bool GetFile(const QString &label, QString &fileName, const QString &filter,
             const QString &baseDirectory, QWidget *parent)
{
    InputFileDialog dialog(parent);
    dialog.Form()->textLabel->setText(label);
    dialog.setWindowTitle(GetAppName());
    dialog.Form()->fileLineEdit->setText(fileName);
    // Both fields are set before exec() because Browse reads them while the dialog runs. An empty
    // filter replaces the dialog's default one too.
    dialog.filtro = filter;
    dialog.directoryBase = baseDirectory;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fileName = dialog.GetFileName();
    return true;
}

} // namespace InputDialog
