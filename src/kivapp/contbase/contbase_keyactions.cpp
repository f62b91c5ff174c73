#include "contbase.h"

#include "columnids.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "strueseguimacro.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

// The view's key action marks its requests with this kind; other callers get no action.
constexpr int kKeyActionRequest = 1;

bool IsTransactionDateColumn(int columnId)
{
    switch (columnId) {
    case Transactions::Date:
    case Transactions::DateDocument:
    case Transactions::DateExpiration:
    case Transactions::DatePayment:
    case Transactions::DateValue:
        return true;
    default:
        return false;
    }
}

} // namespace

bool ContBase::CheckCellEdit(StruEseguiMacro &request)
{
    if (request.kind != kKeyActionRequest)
        return false;
    const int columnId = request.columnId;
    const QString &text = request.inputText;
    switch (request.tableId) {
    case kiv::tab::Accounts:
    case kiv::tab::Categories: {
        // In a multi-currency book the opening is computed from the opening in the account's
        // currency: only that one is typed, so only that one takes the sign action.
        const bool currencyOpenings = IsContDoppia() && m_datiBase.MultiValuta;
        const bool action = columnId == Accounts::Budget ||
                            (columnId == Accounts::Opening && !currencyOpenings) ||
                            (columnId == Accounts::OpeningCurrency && currencyOpenings);
        if (!action)
            return false;
        return InvertAmountSign(request.tableId, request.row, text, columnId);
    }
    case kiv::tab::Transactions:
        if (IsTransactionDateColumn(columnId))
            return IncrementDate(m_tabMovimenti, request.row, columnId, text);
        if (columnId == Transactions::Doc) {
            request.resultRow = request.row;
            return PasteRecurringTransaction(m_tabMovimenti, request.row, text);
        }
        if (columnId == Transactions::DocProtocol) {
            request.resultRow = request.row;
            return NextProgressiveNumber(m_tabMovimenti, request.row, columnId, text);
        }
        if (columnId == Transactions::Description)
            return CompleteFromDescription(kiv::tab::Transactions, request.row, text);
        if (columnId == Transactions::VatCode && m_datiBase.ConIva)
            return ApplyVatToAmount(m_tabMovimenti, request.row, text);
        return false;
    case kiv::tab::Budget:
        if (columnId == Transactions::Description)
            return CompleteFromDescription(kiv::tab::Budget, request.row, text);
        return false;
    default:
        return false;
    }
}

bool ContBase::FindRowByDescription(const ListaRighe &rows, int excluded, const QString &text,
                                    TipoRiga &out)
{
    int best = -1;
    QString bestDescription;
    for (int i = rows.GetCount() - 1; i >= 0; --i) {
        if (i == excluded)
            continue;
        const QString description = rows.At(i).GetCampo(Transactions::Description);
        // A row without a description holds a null text, which QString::startsWith finds
        // not to begin with an empty (non-null) one: nothing typed must match every row.
        if (!text.isEmpty() && !description.startsWith(text, Qt::CaseInsensitive))
            continue;
        // Walking upwards, an equal description never replaces the one found below it: of
        // the rows that share the smallest description the most recent one is taken.
        if (best < 0 || description < bestDescription) {
            best = i;
            bestDescription = description;
        }
    }
    if (best < 0)
        return false;
    out = rows.At(best);
    return true;
}

bool ContBase::CompleteFromDescription(int tableId, int row, const QString &text)
{
    if (!m_tabMovimenti)
        return false;
    KDTabDati *target = m_tabMovimenti;
    int excluded = row;
    if (tableId == kiv::tab::Budget && m_tabBudget) {
        target = m_tabBudget;
        excluded = -1;
    }
    TipoRiga found;
    if (!FindRowByDescription(m_tabMovimenti->GetRighe(), excluded, text, found)) {
        if (!m_datiBase.RiprendiDesMovAnnoPrec || m_datiBase.NomeFileAnnoPrecedente.isEmpty() ||
            !LoadPreviousYearTransactions() ||
            !FindRowByDescription(m_righeAnnoPrec, -1, text, found))
            return false;
    }
    TipoRiga values;
    if (!target->GetRiga(row, values))
        return false;

    const auto take = [&values, &found](std::initializer_list<int> columns) {
        for (int column : columns)
            values.CopyCampo(column, found);
    };
    take({Transactions::Description, Transactions::Cc1, Transactions::Cc2, Transactions::Cc3});
    if (m_datiBase.ConIva)
        take({Transactions::VatCode, Transactions::VatExtraInfo, Transactions::VatPercentCC,
              Transactions::VatPercentNonDeductible, Transactions::VatNumber});
    if (IsContDoppia()) {
        // What the user already typed as amount stays: only the accounts come along then.
        const bool amountTyped = values.HasCampo(Transactions::Amount);
        take({Transactions::AccountDebit, Transactions::AccountCredit});
        if (!amountTyped)
            take({Transactions::Amount});
        if (m_datiBase.MultiValuta) {
            take({Transactions::ExchangeCurrency});
            if (!amountTyped)
                take({Transactions::AmountCurrency});
            take({Transactions::ExchangeRate, Transactions::ExchangeMultiplier});
        }
    } else if (IsTipoCassa()) {
        const bool amountsFree = !values.HasCampo(CashTransactions::Income) &&
                                 !values.HasCampo(CashTransactions::Expenses);
        take({CashTransactions::Account, CashTransactions::Category});
        if (amountsFree)
            take({CashTransactions::Income, CashTransactions::Expenses});
    }
    for (int column : found.GetUserColumnIds())
        values.CopyCampo(column, found);

    KivCartella *document = GetDocument();
    return document ? document->ReplaceRow(target, row, values) : target->SetRiga(row, values);
}

void ContBase::FillSectionCodeList(const QString &text, KivPairModel *model) const
{
    if (!model)
        return;
    // The section codes every report structure knows by default, in their order.
    const ListaContCampo types = ParametriReport().GetListaTipi();
    for (int i = 0; i < types.GetCount(); ++i) {
        const ContCampo &type = types.At(i);
        const QString code = type.Valore(2);
        if (!text.isEmpty() && !code.startsWith(text))
            continue;
        model->kivAppendPair(code, code + QLatin1Char('\t') + type.Valore(3), 0);
    }
}
