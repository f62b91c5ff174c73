#include "contbase.h"

#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "schedaconto_parametri.h"

using namespace kiv::col;

namespace {

// The table property that remembers whose card the table shows.
constexpr int PropertyCardAccount = 10;

} // namespace

KDTabDati *ContBase::BuildAccountCard(SchedaConto_Parametri & /*params*/, KDTabDati * /*card*/)
{
    return nullptr;
}

KDTabDati *ContBase::CallBuildAccountCard(SchedaConto_Parametri &params)
{
    if (!m_tabSchedaConto)
        return nullptr;
    return BuildAccountCard(params, m_tabSchedaConto);
}

void ContBase::NameAccountCardTable(const SchedaConto_Parametri &params, KDTabDati *card)
{
    if (!card)
        return;
    LangModuleInfo *language = Language();
    const QString &id = params.csConto;
    QString title;
    if (id.isEmpty()) {
        title =
            NomiCampo::FromCatalogue(ContaText(ContaText::SCHEDACONTO_NOMETAB), language).Header;
    } else {
        int tableId = 0;
        int row = -1;
        if (FindAccountOrCategory(id, tableId, row)) {
            title = id;
            QString text;
            if (GetDatiBaseConta().MultiValuta &&
                GetAccountCell(tableId, row, Accounts::Currency, text) && !text.isEmpty())
                title += QLatin1Char(' ') + text;
            GetAccountCell(tableId, row, Accounts::Description, text);
            title += QLatin1Char(' ') + text;
        } else {
            title = id + QStringLiteral(" [") + ContaMsg(ContaMsg::CONTONONTR).GetText(language) +
                    QLatin1Char(']');
        }
    }
    card->SetName(title);
    card->SetProperty(PropertyCardAccount, id);
    params.periodo.ScriviInProprietaTabella(card);
}
