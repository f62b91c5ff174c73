#pragma once

#include "dlgtabbase.h"

class ContDoppia;
class ProspettoParam;

// The option dialog of the double-entry accounting report: the base page, the period and the
// subdivision of the period into columns (segment headers limited to code and description),
// all on the parameters the caller owns. GUI thread only.
class DlgDoppiabaseProspetto : public DlgTabBase
{
    Q_OBJECT
public:
    DlgDoppiabaseProspetto(ContDoppia *document, ProspettoParam *parametri,
                           QWidget *parent = nullptr);

    QString GetTitle() override;

private:
    ProspettoParam *parametri; // not owned
};
