#pragma once

#include "dlgtabbase.h"

class ContDoppia;
class ReportBilancioOpzioni;

// The option dialog of the enhanced balance sheet: the base page, the period, the style, the
// texts (their keys fixed) and the margins, all working directly on the options the caller
// owns. A period change refills the base page at once, so the headers it derives from the
// period show while the dialog is up. GUI thread only.
class DlgDoppiabaseStampa : public DlgTabBase
{
    Q_OBJECT
public:
    DlgDoppiabaseStampa(ContDoppia *document, ReportBilancioOpzioni *opzioni,
                        QWidget *parent = nullptr);

    QString GetTitle() override;

private:
    ReportBilancioOpzioni *opzioni; // not owned
};
