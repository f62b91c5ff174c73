/*
 * Sets up the date prompt's form and ties its Ok and Cancel to accept and reject, which decide the
 * result of exec().
 */
#include "inputdatedialog.h"

#include "ui_kivinputdatedlg.h"

InputDateDialog::InputDateDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      ui(std::make_unique<Ui::KivInputDateDlg>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defined here because unique_ptr needs the form's complete type to delete it.
InputDateDialog::~InputDateDialog() = default;
