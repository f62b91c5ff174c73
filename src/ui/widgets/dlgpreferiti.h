#pragma once

#include "dlgbase.h"

class IParametriEditor;
class IPreferiti;
class QDialogButtonBox;
class WidgetPreferiti;

// The compositions manager of one store: the list with its commands (WidgetPreferiti) and the
// buttons Open, Cancel, Help and Apply. The commands change the store in memory; Open and
// Apply write it into the document as one undo step, Cancel leaves the document as it was.
// After Open the store's last-selected name is the composition to run. Store and editor are
// not owned and outlive the dialog, which is built on the caller's stack; GUI thread only.
class DlgPreferiti : public DlgBase
{
    Q_OBJECT
public:
    DlgPreferiti(IPreferiti *store, IParametriEditor *editor, QWidget *parent = nullptr);

    [[nodiscard]] WidgetPreferiti *GetWidget() const { return m_widget; }

protected slots:
    void AggiornaStatoBottoni();
    void SalvaPreferiti();

private:
    IPreferiti *m_store;
    WidgetPreferiti *m_widget = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
