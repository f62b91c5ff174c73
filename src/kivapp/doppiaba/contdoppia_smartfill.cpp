/*
 * Proposes completions for the cell being edited in the accounts and transaction tables, putting
 * them as pairs into the caller's model. HandleCellHook picks the source by table and column: the
 * rows of another table, the default report sections, or a helper such as GetSmartFillCurrency,
 * which serves both kinds of table. A cell it has no case for goes on to ContBase, and without a
 * model nothing is done.
 */
#include "contdoppia.h"

#include "columnids.h"
#include "doppiatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "smartfillinfo.h"
#include "tiporiga.h"

using namespace kiv::col;

void ContDoppia::GetSmartFillCurrency(const QString &text, KivPairModel *model)
{
    if (!model || !m_tabCambi)
        return;
    ListaRighe list = m_tabCambi->GetRighe();
    int found = -1;
    const QString basic = m_datiBase.DivisaBase;
    // Done before the loop below so that the basic currency keeps its description: with CHF as
    // basic currency, a later reference to CHF is found in the list and skipped.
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
        // The search covers the rows added in earlier turns too, so a reference shared by several
        // rates is added just once.
        if (reference.isEmpty() || list.FindValue(ExchangeRates::Currency, reference, found))
            continue;
        TipoRiga row;
        row.SetCampo(ExchangeRates::Currency, reference);
        list.AppendRiga(row, true);
    }
    // info points to the local list, so it must be used up before this method returns.
    SmartFillInfo info(&list, text, ExchangeRates::Currency, ExchangeRates::Description);
    info.listAll = true;
    RiempiSmartFill(info, model);
}

void ContDoppia::HandleCellHook(int tableId, int row, int columnId, const QString &text,
                                int cursorPosition, bool filter, KivPairModel *model)
{
    if (!model)
        return;
    // Without the filter this text is empty, and every section code starts with an empty text, so
    // all sections are proposed.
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
            // Only the codes that begin with the typed text, in the order of the default
            // report sections: a section code is a short mark, not a word to look up.
            const ListaContCampo sections = ParametriReport().GetListaTipi();
            for (int i = 0; i < sections.GetCount(); ++i) {
                const QString code = sections.At(i).Valore(2);
                if (code.startsWith(filtered, Qt::CaseInsensitive))
                    model->kivAppendPair(code, sections.At(i).Valore(3), 0);
            }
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
            // Takes the text as typed, whatever filter says: the cursor position belongs to that
            // text.
            GetSmartFillAccount(text, cursorPosition, true, false, model);
            return;
        }
        // Without a rates table this cell falls through to the base class, whereas the currency
        // cell of the accounts then stays without proposals.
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
