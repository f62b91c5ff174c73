#pragma once

#include "dlgbase.h"

#include "strurigheestrai.h"

class KDTabDati;
class QCheckBox;
class QComboBox;
class QLineEdit;
class StruVista;

// TODO(issue 71): the least extraction dialog the table view needs; that issue builds the full
// form with its filter options and the value read in the document's language.
// "Extract rows": a column of the table's first view, a condition and its value (the value as
// stored), match case, all rows, or only the selected rows when the view allows it. Works on
// a copy; the caller takes the criteria after an accepted exec.
class DlgSelezionaRighe : public DlgBase
{
    Q_OBJECT
public:
    DlgSelezionaRighe(const StruRigheEstrai &criteria, KDTabDati *table, const StruVista &view,
                      QWidget *parent = nullptr);

    void EnableSelectedRows(bool enabled);
    [[nodiscard]] StruRigheEstrai GetCriteri() const;

private:
    StruRigheEstrai m_criteria;
    QComboBox *m_column = nullptr;
    QComboBox *m_condition = nullptr;
    QLineEdit *m_value = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_allRows = nullptr;
    QCheckBox *m_selectedRows = nullptr;
};
