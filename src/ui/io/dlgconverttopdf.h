#pragma once

#include "dlgtabbase.h"
#include "listacontcampo.h"

class CB_ArchiviaTo_parametri;
class ContBase;
class TabConvertToPdfBase;

// The options of the export of a whole accounting to Pdf, always on a stored composition:
// the format page (without "&Export selection only"), the include page, the period
// and, when the accounting has VAT, the VAT report's options; the caller adds the composition
// page last. The options and the accounting are borrowed. Built on the caller's stack; GUI
// thread only.
class DlgConvertToPdf : public DlgTabBase
{
    Q_OBJECT
public:
    DlgConvertToPdf(ContBase *cont, CB_ArchiviaTo_parametri *params,
                    const ListaContCampo &pageSizes, QWidget *parent = nullptr);

    QString GetTitle() override;

private:
    CB_ArchiviaTo_parametri *m_params;
    TabConvertToPdfBase *m_tabFormato = nullptr;
};
