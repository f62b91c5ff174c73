#pragma once

#include "dlgtabbase.h"

class ConvertTo_Parametri;
class KivCartella;
class TabConvertToExcelBase;
class TabConvertToIncludeBase;

// The options of the export of a table's rows to Excel, over a copy of the table's export
// options the caller takes back when the dialog is accepted. The include page is among the
// tabs only while SetMostraIncludi says so; taken off, it stays connected and writes back
// unchanged what it was filled with. The options and the document are borrowed. Built on the
// caller's stack; GUI thread only.
class DlgConvertToExcelBase : public DlgTabBase
{
    Q_OBJECT
public:
    DlgConvertToExcelBase(KivCartella *document, ConvertTo_Parametri *params,
                          QWidget *parent = nullptr);

    QString GetTitle() override;
    // Rebuilds the tabs only when the value changes.
    void SetMostraIncludi(bool mostra);

protected:
    // Every tab removed (the pages live on) and added again in order.
    virtual void RicreaTabs();

private:
    ConvertTo_Parametri *m_params;
    TabConvertToExcelBase *m_tabFormato = nullptr;
    TabConvertToIncludeBase *m_tabIncludi = nullptr;
    bool mostraIncludi = true;
};
