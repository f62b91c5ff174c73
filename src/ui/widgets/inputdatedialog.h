#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class KivInputDateDlg;
}

// The date prompt of InputDialog::GetDate: a label, a date editor with a calendar and Ok,
// Cancel. Built on the stack by the prompt; GUI thread only.
class InputDateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InputDateDialog(QWidget *parent = nullptr);
    ~InputDateDialog() override;

    Ui::KivInputDateDlg *Form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::KivInputDateDlg> ui;
};
