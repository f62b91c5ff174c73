#include "contdoppia.h"

#include "columnids.h"
#include "contatext.h"
#include "doppiatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "smartfillinfo.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

// The section codes of the default report sections.
ListaRighe DoppiaSectionCodes()
{
    const struct
    {
        const char *code;
        int text;
    } sections[] = {
        {"*", ContaText::REP_SEC_TITOLO},
        {"**", ContaText::REP_SEC_TITOLO2},
        {"#", ContaText::REP_SEC_NOTE},
        {"#X", ContaText::REP_SEC_NASCOSTA},
    };
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const auto &section : sections) {
        TipoRiga row;
        row.SetCampo(1, QLatin1String(section.code));
        row.SetCampo(2, ContaText(section.text).GetText());
        rows.AppendRiga(row, true);
    }
    return rows;
}

} // namespace

void ContDoppia::GetSmartFillCurrency(const QString &text, KivPairModel *model)
{
    if (!model || !m_tabCambi)
        return;
    ListaRighe list = m_tabCambi->GetRighe();
    int found = -1;
    const QString basic = m_datiBase.DivisaBase;
    if (!basic.isEmpty() && !list.FindValue(ExchangeRates::Currency, basic, found)) {
        TipoRiga row;
        row.SetCampo(ExchangeRates::Currency, basic);
        row.SetCampo(ExchangeRates::Description,
                     DoppiaText(DoppiaText::PRO_TXT_DIVISABASE).GetText());
        list.AppendRiga(row, true);
    }
    const ListaRighe &rates = m_tabCambi->GetRighe();
    for (int i = 0; i < rates.GetCount(); ++i) {
        const QString reference = rates.At(i).GetCampo(ExchangeRates::CurrencyReference);
        if (reference.isEmpty() || list.FindValue(ExchangeRates::Currency, reference, found))
            continue;
        TipoRiga row;
        row.SetCampo(ExchangeRates::Currency, reference);
        list.AppendRiga(row, true);
    }
    SmartFillInfo info(&list, text, ExchangeRates::Currency, ExchangeRates::Description);
    info.listAll = true;
    RiempiSmartFill(info, model);
}

void ContDoppia::HandleCellHook(int tableId, int row, int columnId, const QString &text,
                                int cursorPosition, bool filter, KivPairModel *model)
{
    if (!model)
        return;
    const QString filtered = filter ? text.toUpper() : QString();
    if (tableId == kiv::tab::Accounts) {
        switch (columnId) {
        case Accounts::BClass:
            if (m_tabTotali) {
                SmartFillInfo info(&m_tabTotali->GetRighe(), filtered, Totals::Group,
                                   Totals::Description);
                info.excludedFirstChars = QStringLiteral("0");
                info.listAll = true;
                RiempiSmartFill(info, model);
            }
            return;
        case Accounts::Currency:
            GetSmartFillCurrency(filtered, model);
            return;
        case Accounts::Section: {
            const ListaRighe sections = DoppiaSectionCodes();
            SmartFillInfo info(&sections, filtered, 1, 2);
            info.listAll = true;
            RiempiSmartFill(info, model);
            return;
        }
        default:
            break;
        }
    }
    const bool transactionLike = tableId == kiv::tab::Transactions || tableId == kiv::tab::Budget ||
                                 IsTransactionsMemorizedRows(tableId);
    if (transactionLike && m_tabMovimenti) {
        if (columnId == Transactions::AccountDebit || columnId == Transactions::AccountCredit) {
            GetSmartFillAccount(text, cursorPosition, true, false, model);
            return;
        }
        if (columnId == Transactions::ExchangeCurrency && m_tabCambi) {
            GetSmartFillCurrency(filtered, model);
            return;
        }
        // The proposals read the row of the Transactions table at that index.
        if (columnId == Transactions::ExchangeRate && m_tabCambi &&
            tableId == kiv::tab::Transactions) {
            FillExchangeRateProposals(row, *model);
            return;
        }
    }
    ContBase::HandleCellHook(tableId, row, columnId, text, cursorPosition, filter, model);
}
