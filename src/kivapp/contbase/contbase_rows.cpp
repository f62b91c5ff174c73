/*
 * Holds the row-level helpers of the accounting logic: rounding, bracketed ids, period limits,
 * account lookup, reading and checking of account and VAT code rows, amounts written to accounts,
 * and the set-up of account cards. The row readers copy cells into a record, set a flag for each
 * failed check and put its state to 2 if there is an error; they return false only when the table
 * is absent. Descriptions, currencies and classes of accounts pass through a cache that works only
 * between BeginAccountCellCache and EndAccountCellCache. Outside that span the same calls read the
 * table, so callers get their result either way.
 */
#include "contbase.h"

#include "appextention.h"
#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "cstringw.h"
#include "datiselezionaperiodo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "schedaconto_parametri.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipocontibase.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipomovbase.h"
#include "tiporiga.h"
#include "tiporigacodiva.h"

using namespace kiv::col;

namespace {

// Without a document, amounts are rounded to two decimals, half to even.
CArrotonda DocumentRounding(const ContBase &logic)
{
    const KivCartella *document = logic.GetDocument();
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// An empty amount stays empty, so a blank cell is not turned into a zero.
QString RoundWith(const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return QString();
    return CDecimal::RoundedText(amount, rounding);
}

} // namespace

QString ContBase::RoundAmountToString(const QString &amount) const
{
    return RoundWith(amount, DocumentRounding(*this));
}

// Follows the accounting data's own currency setting, so the result may have other decimals than
// that of RoundAmountToString.
QString ContBase::RoundCurrencyAmountToString(const QString &amount) const
{
    return RoundWith(amount, GetDatiBaseConta().DecimaliImportiDivisa);
}

// Only the first character decides: "[1000]" gives an empty text, "1000" comes back as it is.
// Callers use this to skip bracketed ids.
QString ContBase::GetTextNotBracketed(const QString &text)
{
    if (text.isEmpty() || text.at(0) == QLatin1Char('['))
        return QString();
    return text;
}

// Empty text stays empty and does not become "[]".
QString ContBase::BracketText(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return QLatin1Char('[') + text + QLatin1Char(']');
}

QString ContBase::AllText()
{
    return QStringLiteral("[*]");
}

// "[abc]" gives "abc", and the text for all gives an empty one. Only the opening bracket is tested
// and the last character is dropped unseen, so bracketed text must end with its closing bracket.
QString ContBase::UnbracketText(const QString &text)
{
    if (text == AllText())
        return QString();
    if (text.startsWith(QLatin1Char('[')))
        return text.mid(1, text.size() - 2);
    return text;
}

// Ids must be split with the separator chosen in the accounting data, so code that needs parts of
// an id should get its splitter here.
TipoCampoConParti ContBase::NewTipoCampoConto() const
{
    return TipoCampoConParti(GetDatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti
                                 ? QLatin1Char('-')
                                 : QLatin1Char(':'));
}

// Both conditions count: an amount column with an id below 4096 is refused.
bool ContBase::IsUserAmountColumn(const KDTabDati *table, int column)
{
    if (!table || column < 4096)
        return false;
    TipoDatoCampo type;
    return table->GetDatoCampo(column, type) && type.Datatype == TipoDatoCampo::Amount;
}

// Applies the test of IsUserAmountColumn to a set of columns instead of a table; the ids come in
// the order of those columns.
QVector<int> ContBase::GetUserAmountColumns(const StruVista *columns) const
{
    QVector<int> ids;
    if (!columns)
        return ids;
    for (int i = 0; i < columns->GetCount(); ++i) {
        const TipoDefCampo &definition = columns->At(i);
        if (definition.Number >= 4096 && definition.DatoCampo.Datatype == TipoDatoCampo::Amount)
            ids.append(definition.Number);
    }
    return ids;
}

QString ContBase::GetStartPeriod(const QString &code) const
{
    const ContaDatiBase &data = GetDatiBaseConta();
    if (code.isEmpty())
        return data.DataInizio;
    return CDate::StartPeriod(data.DataInizio, code);
}

// An empty code is worked out from the closing date, any other from the opening date, the same
// base that GetStartPeriod uses.
QString ContBase::GetEndPeriod(const QString &code) const
{
    const ContaDatiBase &data = GetDatiBaseConta();
    if (code.isEmpty())
        return CDate::EndPeriod(data.DataFine, code);
    return CDate::EndPeriod(data.DataInizio, code);
}

// The row is -1 also when the table is absent. The search runs on the account column, so it suits
// the accounts and categories tables.
bool ContBase::FindIdInTable(KDTabDati *table, const QString &id, int &row)
{
    row = -1;
    if (!table)
        return false;
    return table->FindRiga(Accounts::Account, id, row);
}

bool ContBase::FindAccount(const QString &id, int &row) const
{
    return FindIdInTable(GetTabConti(), id, row);
}

// Categories are searched first, so an id present in both tables resolves to the category. When
// neither has it, the table id is 0 and the row -1.
bool ContBase::FindAccountOrCategory(const QString &id, int &tableId,
                                           int &row) const
{
    if (FindIdInTable(GetTabCategorie(), id, row)) {
        tableId = kiv::tab::Categories;
        return true;
    }
    if (FindIdInTable(GetTabConti(), id, row)) {
        tableId = kiv::tab::Accounts;
        return true;
    }
    tableId = 0;
    row = -1;
    return false;
}

// Tables other than accounts and categories give false and an empty text.
bool ContBase::GetAccountCell(int tableId, int row, int column,
                                    QString &text) const
{
    if (tableId == kiv::tab::Accounts && m_accountCellsOn) {
        if (const AccountCells *cells = CachedAccountCells(row)) {
            switch (column) {
            case Accounts::BClass:
                text = cells->bClass;
                return true;
            case Accounts::Currency:
                text = cells->currency;
                return true;
            case Accounts::Description:
                text = cells->description;
                return true;
            // Columns that are not cached go on to the normal read below.
            default:
                break;
            }
        }
    }
    text.clear();
    if (tableId != kiv::tab::Accounts && tableId != kiv::tab::Categories)
        return false;
    const KDTabDati *table = GetTabellaConti(tableId);
    if (!table)
        return false;
    return table->GetCampo(row, column, text);
}

// When the cell cannot be read, the empty text is what gets converted.
int ContBase::GetAccountBClass(int row) const
{
    if (const AccountCells *cells = CachedAccountCells(row))
        return cells->bClassNumber;
    QString bClass;
    GetAccountCell(kiv::tab::Accounts, row, Accounts::BClass, bClass);
    return CStringW::ToInt(bClass);
}

// Each run starts with no kept rows. Every start needs its EndAccountCellCache, which also frees
// the copies.
void ContBase::BeginAccountCellCache()
{
    m_accountCells.clear();
    m_accountCellsOn = true;
}

void ContBase::EndAccountCellCache()
{
    m_accountCellsOn = false;
    // The kept copies would make every later write of an account row copy it.
    m_accountCells = QVector<AccountCells>();
}

// A null result means the caller must read the table itself. The pointer should be used before the
// next call, since growing the vector can move the cells.
const ContBase::AccountCells *ContBase::CachedAccountCells(int row) const
{
    if (!m_accountCellsOn || !m_tabConti)
        return nullptr;
    const ListaRighe &rows = m_tabConti->GetRighe();
    if (!rows.IsValidIndex(row))
        return nullptr;
    // The vector only grows. Entries left from rows since moved or removed do no harm, as the
    // check below refills them when the values differ.
    if (m_accountCells.size() < rows.GetCount())
        m_accountCells.resize(rows.GetCount());
    const TipoRiga &current = rows.At(row);
    AccountCells &cells = m_accountCells[row];
    // Rows share their values until one is written: the same address of the values is the
    // same, unwritten row.
    if (!cells.filled || &cells.row.CampiValori() != &current.CampiValori()) {
        // Keeping the row also keeps its shared values alive, so their address cannot pass to
        // other values while this entry is compared with it.
        cells.row = current;
        cells.bClass = current.GetCampo(Accounts::BClass);
        cells.currency = current.GetCampo(Accounts::Currency);
        cells.description = current.GetCampo(Accounts::Description);
        cells.bClassNumber = CStringW::ToInt(cells.bClass);
        cells.filled = true;
    }
    return &cells;
}

QString ContBase::AccountDescription(int accountRow, int tableId) const
{
    QString description;
    if (accountRow >= 0)
        GetAccountCell(tableId, accountRow, Accounts::Description, description);
    return description;
}

// Returns whether the target changed. A negative row writes an empty description, which removes
// one left from an earlier account.
bool ContBase::CopyAccountDescription(int accountRow, int tableId,
                                            TipoRiga &target, int column) const
{
    if (tableId == kiv::tab::Accounts) {
        if (const AccountCells *cells = CachedAccountCells(accountRow))
            return target.SetCampoIfChanged(column, cells->description);
    }
    QString description;
    if (accountRow >= 0)
        GetAccountCell(tableId, accountRow, Accounts::Description, description);
    return target.SetCampoIfChanged(column, description);
}

// Kind 1 writes debit or credit together with the balance, kind 2 the period's opening, kind 3 the
// period's debit or credit. An empty amount or kind 0 is no failure and returns true before the
// table is even looked up.
bool ContBase::SetAmountInAccountRow(const QString &amount,
                                           int tableId, int row, bool add, int kind) const
{
    if (amount.isEmpty() || kind == 0)
        return true;
    if (tableId != kiv::tab::Accounts && tableId != kiv::tab::Categories)
        return false;
    KDTabDati *table = GetTabellaConti(tableId);
    if (!table)
        return false;
    if (kind < 1 || kind > 3)
        return true;

    const CArrotonda rounding = DocumentRounding(*this);
    const int same = add ? 1 : 2;
    const int opposite = add ? 2 : 1;
    // The sign is read before it is taken off; from here on it lives only in the choice of column
    // and operation.
    CStringW absolute(amount);
    const bool negative = absolute.GetSegno() < 0;
    absolute.SetPositivo();
    bool ok = true;
    const auto apply = [&](int ncd, int operation) {
        QString value = absolute;
        // The write stands before the "&& ok", so later cells are still written after one has
        // failed, and the failure is kept.
        ok = table->SetCampoChecked(row, ncd, value, rounding.decimals, rounding.method,
                                    operation) &&
             ok;
    };
    switch (kind) {
    case 1:
        // With add set, -50 writes 50 to Credit with operation 1 and 50 to Balance with operation
        // 2. With add off, the two operations change places.
        if (!negative) {
            apply(Accounts::Debit, same);
            apply(Accounts::Balance, same);
        } else {
            apply(Accounts::Credit, same);
            apply(Accounts::Balance, opposite);
        }
        break;
    case 2:
        // The opening has a single column for both signs, so a negative amount turns the operation
        // round instead of changing column.
        apply(Accounts::PeriodBegin, negative ? opposite : same);
        break;
    case 3:
        apply(negative ? Accounts::PeriodCredit : Accounts::PeriodDebit, same);
        break;
    }
    return ok;
}

bool ContBase::SetCalculatedRowAmounts(TipoRiga &target,
                                             const TipoMovBase &mov) const
{
    ContCampoVoce cells[CalculatedRowAmountCellsMax];
    const int count = CalculatedRowAmountCells(mov, cells);
    bool changed = false;
    // The call comes before the "||", so every cell is written even after one has changed.
    for (int i = 0; i < count; ++i)
        changed = target.SetCampoIfChanged(cells[i].colonna, cells[i].valore) || changed;
    return changed;
}

// Fills the caller's array without checking its size. It needs room for seven cells: one for VAT,
// and an amount with its currency amount for each of three cost centres. With neither VAT nor
// multiple currencies, three are used.
int ContBase::CalculatedRowAmountCells(const TipoMovBase &mov, ContCampoVoce *cells) const
{
    const ContaDatiBase &data = GetDatiBaseConta();
    int count = 0;
    QString amount, amountCurrency;
    if (data.ConIva) {
        mov.GetVatAccountAmounts(amount, amountCurrency);
        cells[count++] = ContCampoVoce{Transactions::VatAccountAmount, amount};
    }
    const auto costCentre = [&](bool found, int column) {
        // The two texts are shared by all calls, so they are cleared when a cost centre is absent;
        // otherwise values from the call before could be written here. Writing the empty text also
        // clears an old amount in the row.
        if (!found) {
            amount.clear();
            amountCurrency.clear();
        }
        cells[count++] = ContCampoVoce{column, amount};
        if (data.MultiValuta)
            cells[count++] = ContCampoVoce{column + 1, amountCurrency};
    };
    costCentre(mov.GetCc1Amounts(amount, amountCurrency), AccountCard::Cc1Amount);
    costCentre(mov.GetCc2Amounts(amount, amountCurrency), AccountCard::Cc2Amount);
    costCentre(mov.GetCc3Amounts(amount, amountCurrency), AccountCard::Cc3Amount);
    return count;
}

void ContBase::RebuildAccountIndexes(bool force) const
{
    for (KDTabDati *table :
         {GetTabConti(), GetTabCategorie(), GetTabCodiciIva()}) {
        if (table)
            table->RebuildKeyIndexes(force);
    }
}

// Works on the row passed in, which the caller must write back. The lock number alone decides:
// without it, or for a generated row, nothing is removed and the result is false.
bool ContBase::RemoveLockValues(TipoRiga &row)
{
    if (IsGeneratedRow(row) || !row.HasCampo(Transactions::LockNumber))
        return false;
    row.RemoveCampo(Transactions::LockNumber);
    row.RemoveCampo(Transactions::LockAmount);
    row.RemoveCampo(Transactions::LockProgressive);
    row.RemoveCampo(Transactions::LockLine);
    return true;
}

// The flags are assigned, not added, so those of an earlier id do not survive. Kinds 5 and 6 both
// count as segments; a kind outside 1 to 6 leaves all five flags false.
int ContBase::SetIdKindFlags(TipoContiBase &record)
{
    const int kind = GetAccountIdKind(record.account);
    record.isAccount = kind == 1;
    record.isCostCentre1 = kind == 2;
    record.isCostCentre2 = kind == 3;
    record.isCostCentre3 = kind == 4;
    record.isSegment = kind == 5 || kind == 6;
    return kind;
}

// Raises the state but never lowers it, so the record must have been reset before. The result is
// true even with errors, because the row itself was read.
bool ContBase::SetAccountErrorState(TipoContiBase &record)
{
    if (record.HasError())
        record.state = 2;
    return true;
}

// The values come from the row passed in, which may differ from the one in the table, as when a
// rename tries out a new id. The table serves for the duplicate and group checks.
bool ContBase::ReadAccountRowBase(KDTabDati *table, int index,
                                        const TipoRiga &row, TipoContiBase &record) const
{
    record.Reset(index);
    if (!table)
        return false;
    record.group = row.GetCampo(Accounts::Group);
    record.account = row.GetCampo(Accounts::Account);
    record.gr = row.GetCampo(Accounts::Gr);
    record.section = row.GetCampo(4);
    record.opening = row.GetCampo(Accounts::Opening);
    record.balance = row.GetCampo(Accounts::Balance);
    SetIdKindFlags(record);

    // An opening amount needs an account or a group to belong to.
    if (record.account.isEmpty() && record.group.isEmpty() && !record.opening.isEmpty())
        record.errAperturaSenzaConto = true;
    // With the minus sign as separator, such an id would be split into segments.
    if (GetDatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti &&
        record.account.contains(QLatin1Char('-')))
        record.errSegnoMenoNelConto = true;
    if (!record.group.isEmpty() && !record.account.isEmpty())
        record.errContoENomeGruppo = true;
    // A row in the table counts itself, so a duplicate begins at two. Both rows that share a group
    // are flagged.
    if (!record.group.isEmpty() && table->CountRowsWithValue(Accounts::Group, record.group) > 1)
        record.errGruppoDoppio = true;
    // The lookup also stores the row of the parent group in the record.
    if (!record.gr.isEmpty() && !table->FindRiga(Accounts::Group, record.gr, record.grRow))
        record.errGruppoNonTrovato = true;
    if (!record.gr.isEmpty() && record.gr == record.group)
        record.errGruppoEGrUguale = true;
    if (!record.account.isEmpty() &&
        table->CountRowsWithValue(Accounts::Account, record.account) > 1)
        record.errContoDoppio = true;
    return SetAccountErrorState(record);
}

// Without a VAT table the method returns before Init, so the record keeps its former content.
bool ContBase::ReadVatCodeRowBase(int index, const TipoRiga &row,
                                        TipoRigaCodIva &record) const
{
    KDTabDati *table = GetTabCodiciIva();
    if (!table)
        return false;
    record.Init(index, row);
    record.group = row.GetCampo(VatCodes::Group);
    record.gr = row.GetCampo(VatCodes::Gr);
    record.vatAccountColumn = row.GetCampo(VatCodes::VatAccount);
    record.vatAccountText = GetTextNotBracketed(record.vatAccountColumn);
    // A bracketed account has become empty by now, so it is neither looked up nor reported as
    // missing. Otherwise only the part at index 0 is searched.
    record.vatAccount = NewTipoCampoConto().GetPartByIndex(record.vatAccountText, 0);
    record.vatCode = row.GetCampo(VatCodes::VatCode);

    if (!record.vatAccount.isEmpty()) {
        if (!FindAccountOrCategory(record.vatAccount, record.vatAccountTable,
                                   record.vatAccountRow)) {
            record.errContoIvaNonTrovato = true;
        } else {
            const ContaDatiBase &data = GetDatiBaseConta();
            // The currency matters only in double entry with multiple currencies. With base
            // currency CHF, a VAT account kept in EUR is flagged.
            if (IsContDoppia() && data.MultiValuta) {
                GetAccountCell(record.vatAccountTable, record.vatAccountRow, Accounts::Currency,
                               record.vatAccountCurrency);
                if (record.vatAccountCurrency != data.DivisaBase)
                    record.errContoIvaNonInDivisaBase = true;
            }
        }
    }
    if (!record.vatCode.isEmpty() &&
        table->CountRowsWithValue(VatCodes::VatCode, record.vatCode) > 1)
        record.CODIVADOPPIO = true;
    if (!record.group.isEmpty() && !record.vatCode.isEmpty())
        record.errCodIvaENomeGruppo = true;
    if (!record.group.isEmpty() && table->CountRowsWithValue(VatCodes::Group, record.group) > 1)
        record.errGruppoDoppio = true;
    if (!record.gr.isEmpty() && !table->FindRiga(VatCodes::Group, record.gr, record.grRow))
        record.errGruppoNonTrovato = true;
    if (!record.gr.isEmpty() && record.gr == record.group)
        record.errGruppoEGrUguale = true;
    if (record.HasError())
        record.state = 2;
    return true;
}

// An empty or unknown code leaves the row alone and still returns true; false means that the
// setting is off or the table is absent. The row is changed in memory only.
bool ContBase::ReadVatCodeRow(TipoRiga &row, bool copyAmountType,
                                    bool copyNonDeductible) const
{
    KDTabDati *table = GetTabCodiciIva();
    if (!GetDatiBaseConta().utenteModificaIvaImportoBaseIs || !table)
        return false;
    const QString code = LookupId(row.GetCampo(Transactions::VatCode));
    int found = -1;
    if (code.isEmpty() || !table->FindRiga(VatCodes::VatCode, code, found))
        return true;
    TipoRiga codeRow;
    if (!table->GetRiga(found, codeRow))
        return true;
    if (copyNonDeductible)
        row.SetCampo(Transactions::VatPercentNonDeductible,
                     codeRow.GetCampo(VatCodes::VatPercentNonDeductible));
    if (copyAmountType)
        row.SetCampo(Transactions::VatAmountType, codeRow.GetCampo(VatCodes::AmountType));
    return true;
}

// Turns a cell into the id to search for: "-V80" gives V80, while a bracketed text gives an empty
// id that callers must not look up.
QString ContBase::LookupId(const QString &column)
{
    QString id = GetTextNotBracketed(column);
    if (!id.isEmpty())
        StripMinusSign(id);
    return id;
}

bool ContBase::IsGeneratedRow(const TipoRiga &row)
{
    return row.GetIntero1() == 2;
}

void ContBase::SetTableTitlePeriod(const DatiSelezionaPeriodo &period, KDTabDati *table,
                                   bool withColumnHeader) const
{
    if (!table)
        return;
    // The texts come in the document's language, not the program's.
    const LangModuleInfo *language = Language();
    QString description;
    if (period.periodoSpecificato) {
        description = period.GetDescrizionePeriodo(false, language);
        if (description.isEmpty())
            description = period.GetTestoPeriodo();
        table->SetName(table->GetDisplayName() + QStringLiteral(" [") + description +
                       QLatin1Char(']'));
    }
    // Written also when no period is set, so the empty text replaces the period of an earlier run.
    table->SetHeaderText(description, QString());
    table->SetProperty(17, description);
    if (!withColumnHeader)
        return;
    const StruVista &columns = table->GetStruttura().GetColonne();
    int index = -1;
    if (!columns.FindColumn(AccountCard::Description, index))
        return;
    const TipoDefCampo &column = columns.At(index);
    // The column's own heading carries the period, so repeated titles never pile up.
    const QString header2 =
        description.isEmpty()
            ? QString()
            : column.Header1 + QStringLiteral(" [") + description + QLatin1Char(']');
    // The heading is changed in a copy that is then set back as a whole, and the view is told
    // last, when the new heading is in place.
    StruTabella structure = table->GetStruttura();
    structure.SetHeader2All(AccountCard::Description, header2);
    table->SetStruttura(structure);
    table->NotifyViewHeaderDataChanged(Qt::Horizontal, 0);
}

void ContBase::PrepareCardParameters(SchedaConto_Parametri &params, KDTabDati *table) const
{
    // The date is only the default for sorting; a column already chosen is kept.
    if (params.periodo.periodoSpecificato && params.periodo.ncdCampoPerSort == 0)
        params.periodo.ncdCampoPerSort = Transactions::Date;
    params.schedaConMovimenti = false;
    if (table)
        table->SetExtractSourceId(kiv::tab::Transactions);
    // The indexes are refreshed even when no table is given, since the lookups of accounts and VAT
    // codes do not depend on the card's table.
    RebuildAccountIndexes(false);
}

// The key comes from the chosen grouping column, or from the row's group when that is unset or
// empty. An excluded key returns false before the row is touched, so its flags keep their former
// values. A key empty in both places is still accepted unless the empty text is itself excluded.
bool ContBase::MarkRowGroupKey(const ParametriRaggruppamento &params, RigaRaggruppata &row)
{
    QString key;
    if (params.ncdRaggruppamento != 0)
        key = row.riga.GetCampo(params.ncdRaggruppamento);
    if (key.isEmpty())
        key = row.riga.GetCampo(Accounts::Group);
    if (params.chiaviEscluse.contains(key))
        return false;
    row.riga.SetCampo(Accounts::GroupingKey, key);
    row.inclusa = true;
    row.secondoSegno = false;
    return true;
}
