#pragma once

#include "dlgbase.h"

class QCheckBox;
class QComboBox;

// The row style dialog: a size (the document's default size or 8, 10, 12, 14 points) and
// bold and italic, read back as a style code. The least form until the row dialogs are
// built in full (issue 71). Built on the stack and run with exec(); GUI thread only.
class DlgStileRiga : public DlgBase
{
    Q_OBJECT
public:
    DlgStileRiga(int code, QWidget *parent = nullptr);

    [[nodiscard]] int GetStile() const;

private:
    QComboBox *m_size = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
};
