// Renaming an id of an accounting document in every table, column and setting that refers
// to it. Each operation runs inside one StruRinomina, which records the undo step and puts
// back what was changed when a table refuses.

#include "columnids.h"
#include "contbase.h"

#include "appextention.h"
#include "appmsg.h"
#include "classelistapreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "strurinomina.h"
#include "tipocampoconparti.h"
#include "tipocontibase.h"
#include "tiporiga.h"

#include <memory>

using namespace kiv::col;

namespace {

const QString kPreferitiSection = QStringLiteral("PREFERITI");
const QString kEnhancedGroupsId = QStringLiteral("ReportEnhancedGruppi");

// The existence question of a rename; false when the user cancelled. recheck tells whether
// the user accepted a value that already exists.
bool ConfirmNewValue(StruRinomina &request, KDTabDati *table, int column, bool &recheck)
{
    switch (request.AskIfNewValueExists(table, column)) {
    case StruRinomina::ExistingValue::Cancelled:
        return false;
    case StruRinomina::ExistingValue::Accepted:
        recheck = true;
        return true;
    case StruRinomina::ExistingValue::Absent:
        break;
    }
    return true;
}

// One pass over a table with the whole old and new value, level 0; false when it was refused
// (the refusal then posted and everything put back).
bool RenameWholeValue(StruRinomina &request, KDTabDati *table, const QVector<int> &columns,
                      bool signAllowed)
{
    request.oldPart = request.oldValue;
    request.newPart = request.newValue;
    request.RenameInTable(table, columns, 0, signAllowed);
    return request.Finish();
}

} // namespace

bool ContBase::SetCellWithParts(int tableId, int row, int columnId, const QString &text)
{
    const bool accountId = (tableId == kiv::tab::Accounts || tableId == kiv::tab::Categories) &&
                           columnId == Accounts::Account;
    const bool groupId = (tableId == kiv::tab::Accounts || tableId == kiv::tab::Categories ||
                          tableId == kiv::tab::VatCodes) &&
                         columnId == Accounts::Group;
    const bool vatCode = tableId == kiv::tab::VatCodes && columnId == VatCodes::VatCode;
    const bool currency =
        tableId == kiv::tab::ExchangeRates &&
        (columnId == ExchangeRates::Currency || columnId == ExchangeRates::CurrencyReference);
    if (!accountId && !groupId && !vatCode && !currency)
        return false;

    StruRinomina request(GetDocument(), tableId, row, columnId);
    request.parts = NewTipoCampoConto();
    request.newValue = text;
    if (accountId)
        return RenameAccountId(request);
    if (groupId)
        return ApplyIdChange(request);
    if (vatCode)
        return RenameVatCode(request);
    return RenameCurrency(request);
}

bool ContBase::RenameAccountId(StruRinomina &request)
{
    KivCartella *document = GetDocument();
    if (!request.IsValid() || !document)
        return false;
    KDTabDati *table = document->GetTabDati(request.tableId);
    TipoRiga oldRow;
    if (!table || !table->GetRiga(request.row, oldRow))
        return false;
    // The undo steps of the basic data below keep the system keys: they must hold the values
    // in force.
    document->ScriviDatiBase();

    bool recheck = false;
    if (!ConfirmNewValue(request, table, Accounts::Account, recheck))
        return false;

    TipoRiga newRow = oldRow;
    newRow.SetCampo(request.columnId, request.newValue);
    std::unique_ptr<TipoContiBase> oldRecord = NewTipoConti();
    std::unique_ptr<TipoContiBase> newRecord = NewTipoConti();
    if (oldRecord && newRecord) {
        DispatchReadAccountRow(table, request.row, oldRow, *oldRecord);
        DispatchReadAccountRow(table, request.row, newRow, *newRecord);
    } else {
        // A kind without a reader of its own: the common part holds the kind of the id, which
        // is all a rename needs.
        oldRecord = std::make_unique<TipoContiBase>();
        newRecord = std::make_unique<TipoContiBase>();
        ReadAccountRowBase(table, request.row, oldRow, *oldRecord);
        ReadAccountRowBase(table, request.row, newRow, *newRecord);
    }
    const int oldKind = GetAccountIdKind(oldRecord->account);
    if (oldKind != GetAccountIdKind(newRecord->account) ||
        GetSegmentLevel(oldRecord->account) != GetSegmentLevel(newRecord->account)) {
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
            manager->AddMsgTextRow(AppMsg(AppMsg::ERR_RINOMINA_VALORENONVALIDO), request.newValue,
                                   table, -1, 0);
        return false;
    }

    if (oldRecord->isCostCentre1 || oldRecord->isCostCentre2 || oldRecord->isCostCentre3) {
        RenameCostCenter(request, oldKind);
        if (request.HasRefusal())
            return request.Finish();
    } else if (oldRecord->isAccount || oldKind == 5) {
        RenameAccount(request, *oldRecord);
        // Posted and put back by the rename itself.
        if (request.HasRefusal())
            return false;
    }

    RenameInEnhancedCompositions(request, 2);
    if (!request.SetCellRecorded(table, request.row, Accounts::Account, request.newValue))
        return false;
    // Set only once the rename stands: a refused one leaves the document as it was.
    if (recheck || request.merged)
        m_datiBase.DeveRicalcolareTutto = true;
    UpdateTotals(true);
    return true;
}

void ContBase::RenameAccount(StruRinomina &request, const TipoContiBase &oldRecord)
{
    const QVector<int> columns =
        IsContDoppia() ? QVector<int>{Transactions::VatAccount, Transactions::AccountDebit,
                                      Transactions::AccountCredit}
                       : QVector<int>{CashTransactions::VatAccount, CashTransactions::Category,
                                      CashTransactions::Account};
    const int level = GetSegmentLevel(oldRecord.account);
    const TipoCampoConParti accountParts = NewTipoCampoConto();
    // A segment id always writes its level with ":"; with "-" as the separator of the values
    // its text is what follows those colons.
    const auto partOf = [&](const QString &id) {
        if (level > 0 && accountParts.separator != QLatin1Char(':'))
            return id.mid(level);
        return accountParts.GetPartByIndex(id, level);
    };
    const auto setParts = [&]() {
        request.oldPart = partOf(request.oldValue);
        request.newPart = partOf(request.newValue);
    };

    setParts();
    request.RenameInTable(m_tabMovimenti, columns, level, false);
    if (!request.Finish())
        return;
    if (m_tabCodiciIva) {
        setParts();
        request.RenameInTable(m_tabCodiciIva, {VatCodes::VatAccount}, level, false);
        if (!request.Finish())
            return;
    }

    // The accounts of the basic data are compared at the level of the id, as in the tables:
    // compared on their first part, a segment 01 would rename an account 01.
    setParts();
    QString vatAccount = m_datiBase.ContoIva;
    QString gainAccount = m_datiBase.ContoUtiliDiCambio;
    QString lossAccount = m_datiBase.ContoPerditeDiCambio;
    bool changed = request.ReplacePart(vatAccount, level, false);
    changed = request.ReplacePart(gainAccount, level, false) || changed;
    changed = request.ReplacePart(lossAccount, level, false) || changed;
    if (!changed)
        return;
    request.RecordSystemKeysForUndo();
    m_datiBase.ContoIva = vatAccount;
    m_datiBase.ContoUtiliDiCambio = gainAccount;
    m_datiBase.ContoPerditeDiCambio = lossAccount;
}

bool ContBase::RenameCostCenter(StruRinomina &request, int kind)
{
    int column = 0;
    switch (kind) {
    case 2:
        column = Transactions::Cc1;
        break;
    case 3:
        column = Transactions::Cc2;
        break;
    case 4:
        column = Transactions::Cc3;
        break;
    default:
        return false;
    }
    // The input adjustment of the cost-centre columns takes the prefix off both ids.
    request.oldPart = request.oldValue;
    request.newPart = request.newValue;
    return request.RenameInTable(m_tabMovimenti, {column}, 0, true);
}

bool ContBase::RenameVatCode(StruRinomina &request)
{
    KivCartella *document = GetDocument();
    KDTabDati *codes = document ? document->GetTabDati(request.tableId) : nullptr;
    if (!request.IsValid() || !codes)
        return false;
    document->ScriviDatiBase();

    bool recheck = false;
    if (!ConfirmNewValue(request, codes, VatCodes::VatCode, recheck))
        return false;
    if (!RenameWholeValue(request, m_tabMovimenti, {Transactions::VatCode}, true) ||
        !RenameWholeValue(request, m_tabConti, {Accounts::VatCode}, false) ||
        !RenameWholeValue(request, m_tabCategorie, {Accounts::VatCode}, false))
        return false;

    if (!request.SetCellRecorded(codes, request.row, request.columnId, request.newValue))
        return false;
    if (recheck || request.merged)
        m_datiBase.DeveRicalcolareTutto = true;
    UpdateTotals(true);
    return true;
}

bool ContBase::RenameCurrency(StruRinomina &request)
{
    KivCartella *document = GetDocument();
    if (!m_tabCambi || !request.IsValid() || !document)
        return false;
    document->ScriviDatiBase();

    bool recheck = false;
    if (!ConfirmNewValue(request, m_tabCambi, ExchangeRates::Currency, recheck))
        return false;
    // The renamed cell itself is one of the exchange-rate cells of the second pass.
    if (!RenameWholeValue(request, m_tabMovimenti, {Transactions::ExchangeCurrency}, false) ||
        !RenameWholeValue(request, m_tabCambi,
                          {ExchangeRates::Currency, ExchangeRates::CurrencyReference}, false) ||
        !RenameWholeValue(request, m_tabConti, {Accounts::Currency}, false))
        return false;

    request.oldPart = request.oldValue;
    request.newPart = request.newValue;
    QString baseCurrency = m_datiBase.DivisaBase;
    QString secondCurrency = m_datiBase.Divisa2;
    bool changed = request.ReplacePart(baseCurrency, 0, false);
    changed = request.ReplacePart(secondCurrency, 0, false) || changed;
    if (changed) {
        request.RecordSystemKeysForUndo();
        m_datiBase.DivisaBase = baseCurrency;
        m_datiBase.Divisa2 = secondCurrency;
    }

    if (recheck || request.merged)
        m_datiBase.DeveRicalcolareTutto = true;
    UpdateTotals(true);
    m_tabCambi->NotifyViewResetTable();
    return true;
}

bool ContBase::ApplyIdChange(StruRinomina &request)
{
    KivCartella *document = GetDocument();
    if (!request.IsValid() || !document)
        return false;
    document->ScriviDatiBase();
    KDTabDati *table = document->GetTabDati(request.tableId);
    if (!table)
        return false;
    int belongingColumn = 0;
    if (request.tableId == kiv::tab::Accounts || request.tableId == kiv::tab::Categories)
        belongingColumn = Accounts::Gr;
    else if (request.tableId == kiv::tab::VatCodes)
        belongingColumn = VatCodes::Gr;
    else
        return false;

    // A refusal has been posted and put back by the single-column rename.
    if (!request.RenameInColumn(table, belongingColumn))
        return false;
    if (request.merged)
        m_datiBase.DeveRicalcolareTutto = true;
    if (belongingColumn == Accounts::Gr)
        RenameInEnhancedCompositions(request, 1);
    return true;
}

bool ContBase::RenameInEnhancedCompositions(StruRinomina &request, int kind)
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    ClasseListaPreferiti list(document, kEnhancedGroupsId);
    if (!list.RinominaElemento(request.oldValue, request.newValue, kind))
        return false;
    request.RecordSystemKeysForUndo();
    document->SetSystemKey(list.ToString(), kPreferitiSection, kEnhancedGroupsId, QString());
    return true;
}
