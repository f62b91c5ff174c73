#pragma once

#include "dlgbase.h"
#include "ui_dlgselezionarighe.h"

#include "strurigheestrai.h"
#include "struvista.h"

class KDTabDati;
class KivCartella;

// "Extract rows": all rows, the selected rows, or the rows whose value in one column of the
// view meets a condition (with case matching and inversion). Works on a copy of the criteria
// that is rewritten when the dialog is accepted; a typed value is converted into the
// column's stored form with the document's language. The caller takes the criteria after
// exec returned 1.
class DlgSelezionaRighe : public DlgBase, protected Ui::DlgSelezionaRighe
{
    Q_OBJECT
public:
    // The table gives the document whose language converts the typed value; it may be null.
    DlgSelezionaRighe(const StruRigheEstrai &criteria, KDTabDati *table, const StruVista &view,
                      QWidget *parent = nullptr);

    // Enables or disables the "selected rows" choice; its check mark stays as it is.
    void EnableSelectedRows(bool enabled);
    [[nodiscard]] StruRigheEstrai GetCriteri() const { return m_criteria; }

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void EnableFilterOptions(bool enabled);

private:
    StruRigheEstrai m_criteria;
    KivCartella *m_document = nullptr;
    StruVista m_view;
};
