#pragma once

#include "dlgbase.h"
#include "ui_dlgstileriga.h"

// "Modify style": the text styles (the default style, then 8 to 14 points plain, bold,
// italic and both), each drawn in its own font; the chosen item's code is the result. A
// double click chooses like OK. Built on the stack and run with exec(); GUI thread only.
class DlgStileRiga : public DlgBase, protected Ui::DlgStileRiga
{
    Q_OBJECT
public:
    DlgStileRiga(int code, QWidget *parent = nullptr);

    // The code of the current item; the code the dialog was opened with when no item is
    // current (a code not in the list), so that OK without a choice changes nothing.
    [[nodiscard]] int GetStile() const;

protected slots:
    void stileDoubleClicked(QListWidgetItem *item);

private:
    int m_code;
};
