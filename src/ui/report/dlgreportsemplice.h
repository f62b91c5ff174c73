#pragma once

#include "dlgtabbase.h"

class ContBase;
class ReportSempliceOpzioni;

// The option dialog of the cash book's enhanced statement: the first page with headers and
// what to print, the period, the style, the report's texts (their keys fixed) and the
// margins, all working directly on the options it was given (not owned). A new period
// refreshes the first page at once. Lives for one edit; GUI thread only.
class DlgReportSemplice : public DlgTabBase
{
    Q_OBJECT
public:
    DlgReportSemplice(ContBase *document, ReportSempliceOpzioni *opzioni,
                      QWidget *parent = nullptr);

    QString GetTitle() override;

private:
    ReportSempliceOpzioni *opzioni; // not owned
};
