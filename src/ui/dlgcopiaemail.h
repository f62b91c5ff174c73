#pragma once

#include "dlgbase.h"

class QComboBox;
class QRadioButton;

// TODO(issue 68): the least e-mail list dialog the address-book window needs; that issue
// builds its form and help.
//
// "Copy email list": whether the addresses of all rows or of the selected rows are copied,
// and the delimiter put between them. Edits the caller's two values, which are written only
// when the user presses Copy; without a selected range the selected-rows choice is disabled.
// Built on the stack and run with exec(); GUI thread only.
class DlgCopiaEmail : public DlgBase
{
    Q_OBJECT
public:
    DlgCopiaEmail(QString &delimiter, bool &selectedOnly, QWidget *parent = nullptr);

public slots:
    void accept() override;

private:
    QString &m_delimiter;
    bool &m_selectedOnly;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_selected = nullptr;
    QComboBox *m_delimiters = nullptr;
};
