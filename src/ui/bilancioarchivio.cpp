/*
 * Supplies the document archive with a function that builds the enhanced balance sheet. It picks a
 * creator by the type of accounting, loads the named composition into it, then lets it write the
 * report.
 */
#include "bilancioarchivio.h"

#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "doppiabasestampacreator.h"
#include "ipreferiti.h"
#include "ireportcreator.h"
#include "prospettoeditors.h"

#include <QMarginsF>

#include <memory>

namespace {

const QString EnhancedId = QStringLiteral("ReportEnhancedSemplice");

bool CreaBilancio(ContBase &cont, const QString &composition, Report::DocumentNode *report,
                  Report::CssStyleSheet *styleSheet, const QSizeF &pageSize)
{
    std::unique_ptr<IReportCreator> creator;
    if (auto *doppia = qobject_cast<ContDoppia *>(&cont))
        creator = std::make_unique<DoppiaBaseStampaCreator>(doppia, cont.GetDocument());
    else
        creator.reset(NewEnhancedReportCreator(cont, EnhancedId));
    if (!creator)
        return false;
    // The composition has to be loaded before CreaReport, which builds from the creator's
    // settings; an empty name skips the loading.
    IPreferiti store = cont.GetPreferiti(EnhancedId);
    // A name the store lacks keeps the creator's own defaults.
    if (!composition.isEmpty())
        (void)creator->CaricaPreferito(&store, composition);
    return creator->CreaReport(report, styleSheet, pageSize, QMarginsF());
}

} // namespace

CB_ArchiviaTo::CreaReportBilancio EnhancedBalanceSheetArchive()
{
    return &CreaBilancio;
}

void InstallEnhancedBalanceSheetArchive()
{
    (void)CB_ArchiviaTo::SetCreaReportBilancio(EnhancedBalanceSheetArchive());
}
