#include "contdoppia.h"

#include "appglobals.h"
#include "cambimsg.h"
#include "cdecimal.h"
#include "columnids.h"
#include "cprogrversionnum.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "msgmgr.h"

#include <QSet>

using namespace kiv::col;

namespace {

// A row of the given table that names one of the currencies in currencyColumn and holds an
// amount in currency in amountColumn.
bool UsesCurrency(const KDTabDati *table, int currencyColumn, int amountColumn,
                  const QSet<QString> &currencies)
{
    if (!table)
        return false;
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (currencies.contains(row.GetCampo(currencyColumn)) &&
            !row.GetCampo(amountColumn).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool ContDoppia::CheckOldExchangeRates()
{
    KivCartella *document = GetDocument();
    KDTabDati *rates = GetTabCambi();
    if (!document || !rates)
        return true;
    // Only a file read from disk has versions; a new document has nothing to check.
    const QString maxSaved = document->GetVersionMaxSaved();
    if (maxSaved.isEmpty() && document->GetVersionLastSaved().isEmpty())
        return true;
    if (CProgrVersionNum(maxSaved) > CProgrVersionNum(QStringLiteral("7.0.0")))
        return true;
    document->LeggiDatiBase();
    if (!GetDatiBaseConta().MultiValuta)
        return true;

    // Up to 7.0.0 a multiplier other than 1 against the basic currency meant the inverse
    // rate; the amounts in currency of such a currency may now compute differently.
    const QString basic = GetDatiBaseConta().DivisaBase;
    const CDecimal one("1");
    const CDecimal minusOne("-1");
    const CDecimal zero;
    QSet<QString> suspect;
    QVector<int> suspectRows;
    const ListaRighe &rows = rates->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        const QString currency = row.GetCampo(ExchangeRates::Currency);
        const QString reference = row.GetCampo(ExchangeRates::CurrencyReference);
        const CDecimal multiplier =
            CStringW(row.GetCampo(ExchangeRates::Multiplier)).ConvToDecimal();
        if (reference == basic && multiplier > zero && !(multiplier == one)) {
            suspect.insert(currency);
            suspectRows.append(i);
        } else if (currency == basic && multiplier < zero &&
                   !(multiplier == minusOne)) {
            suspect.insert(reference);
            suspectRows.append(i);
        }
    }
    if (suspect.isEmpty())
        return true;
    const bool affected =
        UsesCurrency(GetTabConti(), Accounts::Currency, Accounts::OpeningCurrency, suspect) ||
        UsesCurrency(GetTabMovimenti(), Transactions::ExchangeCurrency,
                     Transactions::AmountCurrency, suspect);
    if (!affected)
        return true;

    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->AddMsg(CambiMsg(CambiMsg::CAMBINONCOMPATIBILI));
        for (const int row : suspectRows)
            messages->AddMsgRow(CambiMsg(CambiMsg::MOLTNONCOMPATIBILE), rates, row,
                                ExchangeRates::Multiplier);
    }
    DatiBaseConta().DeveRicalcolareTutto = true;
    document->SetModified(true);
    document->SetSystemKey(QStringLiteral("1"), QStringLiteral("CONTADATIBASE"),
                           QStringLiteral("CONTAVALORI"), QStringLiteral("DeveRicalcolareTutto"));
    return true;
}
