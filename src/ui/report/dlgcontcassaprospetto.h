#pragma once

#include "dlgtabbase.h"

class ContCassa;
class ProspettoParam;

// The option dialog of the cash book's accounting report: the report page, the period and
// the subdivision of the period into columns (segment headers limited to code and
// description), all on the parameters the caller owns. GUI thread only.
class DlgContCassaProspetto : public DlgTabBase
{
    Q_OBJECT
public:
    DlgContCassaProspetto(ContCassa *document, ProspettoParam *parametri,
                          QWidget *parent = nullptr);

    QString GetTitle() override;
};
