#pragma once

#include "dlgtabbase.h"
#include "listacontcampo.h"

class ConvertTo_Parametri;
class KivCartella;

// The options of the print of a table's rows to Pdf: one page, without the header texts and
// the restart of the numbering, which the table view sets and which pass through unchanged.
// Page sizes as records (column 1 the key stored, 3 the text shown). The options and the
// document are borrowed. Built on the caller's stack; GUI thread only.
class DlgConvertToPdfBase : public DlgTabBase
{
    Q_OBJECT
public:
    DlgConvertToPdfBase(KivCartella *document, ConvertTo_Parametri *params,
                        const ListaContCampo &pageSizes, QWidget *parent = nullptr);

    QString GetTitle() override;

private:
    ConvertTo_Parametri *m_params;
};
