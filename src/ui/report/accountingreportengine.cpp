#include "accountingreportengine.h"

#include "accountingreportvarianti.h"
#include "columnids.h"
#include "contbase.h"
#include "contcassa.h"

namespace {

KDTabDati *RunEngine(ContBase &cont, const ProspettoParam &param, int tableId)
{
    ProspettoParam parameters(param);
    // The plain report reads the flags of an account's group through the account's Gr.
    if (parameters.tipoProspetto == 0 && parameters.ncdGRConti == 0)
        parameters.ncdGRConti = kiv::col::Accounts::Gr;
    if (cont.IsContDoppia()) {
        if (tableId != kiv::tab::Accounts)
            return nullptr;
        AccountingReportDoppia report(&cont, parameters);
        // The table the window shows offers the check of each year in views of its own.
        report.SetControlliSaldi(true);
        return report.Esegui() ? report.GetTabellaConti() : nullptr;
    }
    if (!dynamic_cast<ContCassa *>(&cont))
        return nullptr;
    AccountingReportCassa report(&cont, parameters);
    report.SetControlliSaldi(true);
    if (!report.Esegui())
        return nullptr;
    if (tableId == kiv::tab::Accounts)
        return report.GetTabellaConti();
    if (tableId == kiv::tab::Categories)
        return report.GetTabellaCategorie();
    return nullptr;
}

} // namespace

AccountingReportRun AccountingReportEngine()
{
    return &RunEngine;
}

void InstallAccountingReportEngine()
{
    (void)SetAccountingReportRun(AccountingReportEngine());
}
