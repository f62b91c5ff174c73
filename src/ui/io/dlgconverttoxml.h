#pragma once

#include "dlgtabbase.h"

class CB_ArchiviaTo_parametri;
class ContBase;
class TabConvertToXmlBase;

// The options of the export of a whole accounting to Xml, always on a stored composition:
// the format page (without "&Export selection only"), the include page, the period
// and, when the accounting has VAT, the VAT report's options; the caller adds the composition
// page last. The options and the accounting are borrowed. Built on the caller's stack; GUI
// thread only.
class DlgConvertToXml : public DlgTabBase
{
    Q_OBJECT
public:
    DlgConvertToXml(ContBase *cont, CB_ArchiviaTo_parametri *params, QWidget *parent = nullptr);

    QString GetTitle() override;

private:
    CB_ArchiviaTo_parametri *m_params;
    TabConvertToXmlBase *m_tabFormato = nullptr;
};
