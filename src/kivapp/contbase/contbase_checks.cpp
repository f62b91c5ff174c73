/*
 * Reports what the checks of the accounting find: the flags of a transaction, missing account
 * segments, the rows where the transactions stop balancing, and balances that differ between two
 * documents. The flags of a TipoMovBase are turned into tables of entries, one for the message
 * list and one for the information panel, and the posting methods walk these and send the set ones
 * on. FindTransactionDifference and CompareDocumentBalances post to the same message manager, but
 * still compute their result when there is none. WriteLockSection stands apart and writes the
 * state of the lock to a file of statistics.
 */
#include "contbase.h"

#include "appglobals.h"
#include "apptext.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cprogrversion.h"
#include "cstringw.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivclock.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "strufileinfo.h"
#include "tipocampoconparti.h"
#include "tipomovbase.h"
#include "tiporiga.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <array>
#include <memory>

using namespace kiv::col;

namespace {

// The conversion works in place, so it is done on a copy and the record keeps its date in the
// stored form.
QString DisplayDate(const QString &date)
{
    CStringW text(date);
    text.ConvSNumToDate4();
    return text;
}

// Where a flag shows in the message list: not at all, or with this type, column and argument.
struct ListEntry
{
    bool set;
    int code;
    // 2 posts through the Type2 calls of the message manager, any other value through the Type1
    // calls.
    int type;
    // Two of the entries pass 0 here instead of a transaction column, as their flag is not tied to
    // a single cell.
    int column;
    // Points into the record or at a string of the caller, so both must outlive the entries.
    const QString *argument; // null or empty: the message alone
};

// More entries than this do not compile. Fewer do: the array fills up with entries whose flag is
// false, which are skipped in silence, so the number must follow the list exactly.
constexpr int kListEntries = 22;

// The flags in the order the message list posts them: the credit-card warning follows the
// missing VAT code, the cost-centre VAT-splitting errors are not posted.
// Built for every row of a recheck, so on the stack and with the arguments by address: date
// and segments are the display date and the segment list, made by the caller only for the
// rows whose messages show them.
std::array<ListEntry, kListEntries> ListEntries(const TipoMovBase &r, const QString &date,
                                                const QString &segments)
{
    return {{
        {r.errNessunaDataRegistrazione, ContaMsg::errNessunaDataRegistrazione, 2,
         Transactions::Date, nullptr},
        {r.errDataInferioreDataBloccoConta, ContaMsg::errDataInferioreDataBloccoConta, 2,
         Transactions::Date, nullptr},
        {r.errCodiceIvaNonTrovato, ContaMsg::errCodiceIvaNonTrovato, 2, Transactions::VatCode,
         &r.vatCode},
        {r.wrnPercCCNonUsata, ContaMsg::wrnPercCCNonUsata, 1, Transactions::VatPercentCC, nullptr},
        {r.errDatiIvaDiversiDaRigaCodice, ContaMsg::errDatiIvaDiversiDaRigaCodice, 2,
         Transactions::VatCode, &r.vatCode},
        {r.errContoIvaNonTrovato, ContaMsg::errContoIvaNonTrovato, 2, Transactions::VatCode,
         &r.vatAccount},
        {r.errContoIvaNonInDivisaBase, ContaMsg::errContoIvaNonInDivisaBase, 2,
         Transactions::VatCode, &r.vatAccount},
        {r.errIvaMaggioreImportoReg, ContaMsg::errIvaMaggioreImportoReg, 2, Transactions::VatCode,
         nullptr},
        {r.errRipartizioneContoIvaNonTrovata, ContaMsg::errRipartizioneContoIvaNonTrovata, 2,
         Transactions::VatCode, &segments},
        {r.errCC1NonInDivisaReg, ContaMsg::errCC1NonInDivisaReg, 2, Transactions::Cc1,
         &r.cc[0].ccId},
        {r.errCC1NonTrovato, ContaMsg::errCC1NonTrovato, 2, Transactions::Cc1, &r.cc[0].ccId},
        {r.errCC2NonInDivisaReg, ContaMsg::errCC2NonInDivisaReg, 2, Transactions::Cc2,
         &r.cc[1].ccId},
        {r.errCC2NonTrovato, ContaMsg::errCC2NonTrovato, 2, Transactions::Cc2, &r.cc[1].ccId},
        {r.errCC3NonInDivisaReg, ContaMsg::errCC3NonInDivisaReg, 2, Transactions::Cc3,
         &r.cc[2].ccId},
        {r.errCC3NonTrovato, ContaMsg::errCC3NonTrovato, 2, Transactions::Cc3, &r.cc[2].ccId},
        {r.wrnPossibileErrRegIvaRecuperabile, ContaMsg::wrnPossibileErrRegIvaRecuperabile, 1,
         Transactions::VatAmount, nullptr},
        {r.wrnPossibileErrRegIvaDovuta, ContaMsg::wrnPossibileErrRegIvaDovuta, 1,
         Transactions::VatAmount, nullptr},
        {r.wrnContoIvaUsatoAncheNellaReg, ContaMsg::wrnContoIvaUsatoAncheNellaReg, 1, 0, nullptr},
        {r.wrnPercCCFunzioneDefunta, ContaMsg::wrnPercCCFunzioneDefunta, 1,
         Transactions::VatPercentCC, nullptr},
        {r.wrnCCSegnoMenoNonUsato, ContaMsg::wrnCCSegnoMenoNonUsato, 1, 0, nullptr},
        {r.errDataInferioreDataInizioConta, ContaMsg::errDataInferioreDataInizioConta, 2,
         Transactions::Date, &date},
        {r.errDataSuperioreDataFineConta, ContaMsg::errDataSuperioreDataFineConta, 2,
         Transactions::Date, &date},
    }};
}

// Whether any flag of ListEntries is set. A recheck checks every row and most rows have none:
// the list, with its texts, is made only for the rows that have one.
bool AnyListEntry(const TipoMovBase &r)
{
    // The assert sees only the number of entries. When one flag of the list is replaced by another
    // the number stays the same, and the expression below has to be changed by hand, or a row with
    // only the new flag posts nothing.
    static_assert(kListEntries == 22, "a flag added to the list is added here too");
    return r.errNessunaDataRegistrazione || r.errDataInferioreDataBloccoConta ||
           r.errCodiceIvaNonTrovato || r.wrnPercCCNonUsata || r.errDatiIvaDiversiDaRigaCodice ||
           r.errContoIvaNonTrovato || r.errContoIvaNonInDivisaBase || r.errIvaMaggioreImportoReg ||
           r.errRipartizioneContoIvaNonTrovata || r.errCC1NonInDivisaReg || r.errCC1NonTrovato ||
           r.errCC2NonInDivisaReg || r.errCC2NonTrovato || r.errCC3NonInDivisaReg ||
           r.errCC3NonTrovato || r.wrnPossibileErrRegIvaRecuperabile ||
           r.wrnPossibileErrRegIvaDovuta || r.wrnContoIvaUsatoAncheNellaReg ||
           r.wrnPercCCFunzioneDefunta || r.wrnCCSegnoMenoNonUsato ||
           r.errDataInferioreDataInizioConta || r.errDataSuperioreDataFineConta;
}

// Where a flag shows in the information panel: its kind, and its argument in front of the
// message (a flag without argument shows the message with an empty text).
struct PanelEntry
{
    bool set;
    int code;
    // 2 posts as an error, any other value as a link row.
    int kind;
    bool withArgument;
    // Held by value, unlike the pointer in ListEntry, so the entries stay valid after the local
    // texts of PanelEntries are gone.
    QString argument;
};

// Has the 22 flags of the message list plus the three VAT-splitting errors of the cost centres, in
// an order of its own. The two flags for a date outside the accounting period have kind 1 here but
// type 2 in the list, so a flag's severity has to be looked up in both places. The date and the
// segments are made on each call, whether or not a flag needs them.
QVector<PanelEntry> PanelEntries(const TipoMovBase &r)
{
    const QString date = DisplayDate(r.date);
    const QString segments = r.vatAccountMissingSegments.join(QLatin1Char(' '));
    return {
        {r.errNessunaDataRegistrazione, ContaMsg::errNessunaDataRegistrazione, 2, false, {}},
        {r.errDataInferioreDataBloccoConta, ContaMsg::errDataInferioreDataBloccoConta, 2, true,
         date},
        {r.errCodiceIvaNonTrovato, ContaMsg::errCodiceIvaNonTrovato, 2, true, r.vatCode},
        {r.errDatiIvaDiversiDaRigaCodice, ContaMsg::errDatiIvaDiversiDaRigaCodice, 2, true,
         r.vatCode},
        {r.errContoIvaNonTrovato, ContaMsg::errContoIvaNonTrovato, 2, true, r.vatAccount},
        {r.errContoIvaNonInDivisaBase, ContaMsg::errContoIvaNonInDivisaBase, 2, true, r.vatAccount},
        {r.errIvaMaggioreImportoReg, ContaMsg::errIvaMaggioreImportoReg, 2, true, r.vatAccount},
        {r.errRipartizioneContoIvaNonTrovata, ContaMsg::errRipartizioneContoIvaNonTrovata, 2, true,
         segments},
        {r.errCC1RegConIvaNonScomponibile, ContaMsg::errCC1RegConIvaNonScomponibile, 2, true,
         r.cc[0].ccId},
        {r.errCC1NonInDivisaReg, ContaMsg::errCC1NonInDivisaReg, 2, true, r.cc[0].ccId},
        {r.errCC1NonTrovato, ContaMsg::errCC1NonTrovato, 2, true, r.cc[0].ccId},
        {r.errCC2RegConIvaNonScomponibile, ContaMsg::errCC2RegConIvaNonScomponibile, 2, true,
         r.cc[1].ccId},
        {r.errCC2NonInDivisaReg, ContaMsg::errCC2NonInDivisaReg, 2, true, r.cc[1].ccId},
        {r.errCC2NonTrovato, ContaMsg::errCC2NonTrovato, 2, true, r.cc[1].ccId},
        {r.errCC3RegConIvaNonScomponibile, ContaMsg::errCC3RegConIvaNonScomponibile, 2, true,
         r.cc[2].ccId},
        {r.errCC3NonInDivisaReg, ContaMsg::errCC3NonInDivisaReg, 2, true, r.cc[2].ccId},
        {r.errCC3NonTrovato, ContaMsg::errCC3NonTrovato, 2, true, r.cc[2].ccId},
        {r.wrnPossibileErrRegIvaRecuperabile,
         ContaMsg::wrnPossibileErrRegIvaRecuperabile,
         1,
         false,
         {}},
        {r.wrnPossibileErrRegIvaDovuta, ContaMsg::wrnPossibileErrRegIvaDovuta, 1, false, {}},
        {r.wrnContoIvaUsatoAncheNellaReg, ContaMsg::wrnContoIvaUsatoAncheNellaReg, 1, true,
         r.vatAccount},
        {r.wrnPercCCNonUsata, ContaMsg::wrnPercCCNonUsata, 1, false, {}},
        {r.wrnPercCCFunzioneDefunta, ContaMsg::wrnPercCCFunzioneDefunta, 1, false, {}},
        {r.wrnCCSegnoMenoNonUsato, ContaMsg::wrnCCSegnoMenoNonUsato, 1, false, {}},
        {r.errDataInferioreDataInizioConta, ContaMsg::errDataInferioreDataInizioConta, 1, true,
         date},
        {r.errDataSuperioreDataFineConta, ContaMsg::errDataSuperioreDataFineConta, 1, true, date},
    };
}

CDecimal Amount(const QString &text)
{
    return CStringW(text).ConvToDecimal();
}

} // namespace

// Only the entry decides whether the argument is shown: an empty one still goes through the Amount
// calls, while the message list falls back to the plain message. The order of the rows is that of
// PanelEntries.
void ContBase::PostRowMessages(InfoMessages &info, const TipoMovBase &record) const
{
    for (const PanelEntry &entry : PanelEntries(record)) {
        if (!entry.set)
            continue;
        const ContaMsg message(entry.code);
        if (entry.kind == 2) {
            if (entry.withArgument)
                info.AddErrorAmount(entry.argument, message);
            else
                info.AddErrorText(message);
        } else {
            if (entry.withArgument)
                info.AddLinkAmount(entry.argument, message);
            else
                info.AddLinkText(message);
        }
    }
}

bool ContBase::PostCommonTransactionMessages(KDTabDati *table, const TipoMovBase &record) const
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return true;
    // Must come before the test of the flags: a row that has been corrected has no flag left, and
    // its old messages would otherwise stay in the list.
    messages->ClearList(GetDocument(), table, record.rowIndex, false);
    if (!AnyListEntry(record))
        return true;
    // Both flags show the same date text, and no other entry of the list uses it.
    const bool dateShown =
        record.errDataInferioreDataInizioConta || record.errDataSuperioreDataFineConta;
    // The entries keep the addresses of date and segments, so these are named locals that live
    // until the loop is over. When no flag needs them they stay empty, and no entry that is set
    // points at them.
    const QString date = dateShown ? DisplayDate(record.date) : QString();
    const QString segments = record.errRipartizioneContoIvaNonTrovata
                                 ? record.vatAccountMissingSegments.join(QLatin1Char(' '))
                                 : QString();
    for (const ListEntry &entry : ListEntries(record, date, segments)) {
        if (!entry.set)
            continue;
        const ContaMsg message(entry.code);
        // A set flag whose argument is empty, such as a VAT code that was never filled in, is
        // posted as the message alone.
        const bool withText = entry.argument && !entry.argument->isEmpty();
        if (entry.type == 2) {
            if (!withText)
                messages->AddMsgRowType2(message, table, record.rowIndex, entry.column);
            else
                messages->AddMsgTextRowType2(message, *entry.argument, table, record.rowIndex,
                                             entry.column);
        } else {
            if (!withText)
                messages->AddMsgRowType1(message, table, record.rowIndex, entry.column);
            else
                messages->AddMsgTextRowType1(message, *entry.argument, table, record.rowIndex,
                                             entry.column);
        }
    }
    return true;
}

// Returns whether this call found a missing segment, and appends the ids to the list without
// clearing it, so the caller must pass an empty list to get those of one account only. Part 0 of
// the text is not checked; a text with no parts or with part 0 alone gives false.
bool ContBase::CheckAccountSegments(const QString &accountText, QStringList &missing) const
{
    const TipoCampoConParti parts = NewTipoCampoConto();
    const int count = int(parts.GetPartCount(accountText));
    if (count == 0)
        return false;
    bool any = false;
    for (int i = 1; i < count; ++i) {
        const QString segment = parts.GetPartByIndex(accountText, i);
        // An empty part is passed over but still counts in the numbering: with part 1 empty, part
        // 2 is looked up with index 2.
        if (segment.isEmpty())
            continue;
        const QString id = TipoCampoConParti::ConstructId(segment, i);
        int tableId = 0;
        int row = -1;
        const bool found = FindAccountOrCategory(id, tableId, row);
        // The segment that stands for "not assigned" is reported even when a row with its id
        // exists.
        if (!found || segment == TipoCampoConParti::GetSegmentNotAssigned()) {
            missing.append(id);
            any = true;
        }
    }
    return any;
}

// Adds one row to the panel for each different segment used in the given texts, with its
// description. The set drops repeated ids, and the map puts the rows in the order of their keys
// instead of the order of the texts.
void ContBase::ListAccountSegments(InfoMessages &info, const QStringList &accountTexts) const
{
    const TipoCampoConParti parts = NewTipoCampoConto();
    QMap<QString, QString> byKey;
    QSet<QString> ids;
    for (const QString &text : accountTexts) {
        const int count = int(parts.GetPartCount(text));
        for (int i = 1; i < count; ++i) {
            const QString segment = parts.GetPartByIndex(text, i);
            if (segment.isEmpty())
                continue;
            const QString id = TipoCampoConParti::ConstructId(segment, i);
            if (ids.contains(id))
                continue;
            ids.insert(id);
            // The key is also the text shown in the row: segment P1 as part 2 gives "2.P1". Keys
            // are compared as text, so the part number comes first and the segment decides between
            // equal numbers.
            byKey.insert(QString::number(i) + QLatin1Char('.') + segment, id);
        }
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        // Categories are searched before accounts, and the break after the first hit keeps an id
        // that is in both tables to one row. An id found in neither adds no row.
        for (KDTabDati *table : {GetTabCategorie(), GetTabConti()}) {
            int row = -1;
            if (!FindIdInTable(table, it.value(), row))
                continue;
            QString description;
            table->GetCampo(row, Accounts::Description, description);
            info.AddTableRow(it.key(), description, QString(), QString(), QString(), QString(),
                             QString());
            break;
        }
    }
}

// Rows are counted from 0 in the code and from 1 in the message: rows 4 and 6 read as 5 and 7.
QString ContBase::PossibleDifferenceText(int firstRow, int lastRow)
{
    ContaMsg message(ContaMsg::POSSIBILEDIFF);
    message.AddArgInt(firstRow + 1);
    message.AddArgInt(lastRow + 1);
    return message.GetText();
}

// Returns the row from which the transactions no longer balance, or -1 when the total is zero or
// when the table or the record is not available. The first pass finds that row from the running
// total. The second one looks at the rows date by date and posts the stretches that do not close,
// which needs the result of the first. It also brings row states up to date, so the call changes
// the table.
int ContBase::FindTransactionDifference()
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (messages) {
        messages->ClearList(GetDocument(), false);
        messages->SetMsgDisplay(true);
    }
    KDTabDati *table = GetTabMovimenti();
    const std::unique_ptr<TipoMovBase> record = NewTipoMov();
    if (!table || !record)
        return -1;
    const int rows = table->GetRowCount();

    CDecimal total;
    int result = -1;
    for (int i = 0; i < rows; ++i) {
        TipoRiga row;
        table->GetRiga(i, row);
        DispatchReadTransactionRow(i, row, record.get());
        const QString amount = record->GetRowAmount();
        if (amount.isEmpty())
            continue;
        total += Amount(amount);
        // Each return to zero forgets the row found before, so what remains is the start of the
        // last stretch that never closes. Amounts 100, -100, 50, -30 give totals 100, 0, 50, 20:
        // row 0 is noted, dropped at row 1, and row 2 is the result.
        if (total.IsZero())
            result = -1;
        else if (result == -1)
            result = i;
    }
    if (!total.IsZero()) {
        // In double entry the total of the rows should equal the stored difference between debit
        // and credit. If it does not, the stored totals are out of step with the rows, and a full
        // recalculation is requested.
        if (IsContDoppia() && total != Amount(GetDatiBaseConta().DifferenzaDareAvere))
            m_datiBase.DeveRicalcolareTutto = true;
        if (messages)
            messages->AddMsgRow(ContaMsg(ContaMsg::DIFFSTARTATLINE), table, result, 0);
    }

    total = CDecimal();
    CDecimal dateSum;
    // First row with an amount since the sum of the date was last zero, or -1 while there is none.
    // The reported stretch begins here, so rows of the same date that already balance stay out of
    // it.
    int start = -1;
    QString previousDate;
    for (int i = 0; i < rows; ++i) {
        TipoRiga row;
        table->GetRiga(i, row);
        DispatchReadTransactionRow(i, row, record.get());
        // The record's state is written back only where it differs from the row's, so unchanged
        // rows are not touched.
        if (record->state != row.GetStato())
            table->SetRowAttribute(i, record->state);
        // A change of date closes the group that ends at row i - 1. It is reported only if its sum
        // is not zero and it ends after the result row, so earlier groups and one ending on that
        // row itself are left out. With result 2, a group ending at row 2 is skipped and one
        // ending at row 5 is posted.
        if (record->date != previousDate) {
            if (!dateSum.IsZero() && result >= 0 && i - 1 > result && messages)
                messages->AddMessageTextRowFile(PossibleDifferenceText(start, i - 1),
                                                RoundAmountToString(dateSum.ToQString()), table,
                                                start, 0);
            start = -1;
            dateSum = CDecimal();
        }
        // Set before the test of the amount, so a row without an amount but with another date also
        // closes the group.
        previousDate = record->date;
        const QString amount = record->GetRowAmount();
        if (amount.isEmpty())
            continue;
        if (start == -1)
            start = i;
        total += Amount(amount);
        dateSum += Amount(amount);
        if (dateSum.IsZero())
            start = -1;
    }
    if (start != -1 && messages)
        messages->AddMessageTextRowFile(PossibleDifferenceText(start, rows - 1),
                                        RoundAmountToString(total.ToQString()), table, start, 0);
    if (GetDocument())
        GetDocument()->UpdateTotals();
    return result;
}

// Takes the ids from a alone and looks each up in both documents, so an account that exists only
// in b does not make the result false. It goes through all ids, posting a message for each one
// that differs. A null document gives false without any message.
bool ContBase::CompareDocumentBalances(ContBase *a, ContBase *b, bool compareMovements)
{
    if (!a || !b)
        return false;
    bool result = true;
    QStringList ids;
    QSet<QString> seen;
    for (const KDTabDati *table : {a->GetTabConti(), a->GetTabCategorie()}) {
        if (!table)
            continue;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QString id;
            table->GetCampo(row, Accounts::Account, id);
            // The set keeps an id that is in both tables of a from being compared twice; the list
            // keeps the order of the tables, and with it that of the messages.
            if (!id.isEmpty() && !seen.contains(id)) {
                seen.insert(id);
                ids.append(id);
            }
        }
    }
    const auto rounding = [](const ContBase *logic) {
        // Logic without a document is compared with two decimals, rounding halves to even.
        const KivCartella *document = logic->GetDocument();
        return document ? CArrotonda(document->GetDatiBase().decimaliImporto,
                                     document->GetDatiBase().arrotonda)
                        : CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    };
    const CArrotonda ra = rounding(a);
    const CArrotonda rb = rounding(b);
    // Both sides are rounded alike, with the finer of the two settings, and a's on a tie. With 2
    // and 0 decimals the comparison uses 2, so 10.004 and 10.00 count as equal.
    const CArrotonda format = ra.decimals >= rb.decimals ? ra : rb;
    const auto rounded = [&format](const QString &amount) {
        return Amount(amount).Arrotonda(format);
    };
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (messages)
        messages->SetMsgDisplay(true);

    for (const QString &id : qAsConst(ids)) {
        int tableA = 0;
        int rowA = -1;
        int tableB = 0;
        int rowB = -1;
        const bool inA = a->FindAccountOrCategory(id, tableA, rowA);
        const bool inB = b->FindAccountOrCategory(id, tableB, rowB);
        // 1 means the id is missing on one side, 2 that the balance differs; 4 and 8 are added for
        // debit and credit, so balance and debit together give 6. Below, only a value above zero
        // matters.
        int code = inA && inB ? 0 : 1;
        if (inA && inB) {
            QString text;
            a->GetAccountCell(tableA, rowA, Accounts::Balance, text);
            CDecimal balanceA = rounded(text);
            a->GetAccountCell(tableA, rowA, Accounts::Debit, text);
            CDecimal debitA = rounded(text);
            a->GetAccountCell(tableA, rowA, Accounts::Credit, text);
            CDecimal creditA = rounded(text);
            b->GetAccountCell(tableB, rowB, Accounts::Balance, text);
            const CDecimal balanceB = rounded(text);
            // An account in one document may be a category in the other: its sign turns.
            if (!HasCostCenterPrefix(id) && tableA != tableB) {
                // Balance 100 with debit 300 and credit 200 in a becomes -100 with debit 200 and
                // credit 300, and so matches a row of b that holds these. Cost centres are
                // excluded by their prefix and keep their sign.
                balanceA.NegativoInPlace();
                std::swap(debitA, creditA);
            }
            if (balanceA != balanceB)
                code = 2;
            if (compareMovements) {
                b->GetAccountCell(tableB, rowB, Accounts::Debit, text);
                if (rounded(text) != debitA)
                    code += 4;
                b->GetAccountCell(tableB, rowB, Accounts::Credit, text);
                if (rounded(text) != creditA)
                    code += 8;
            }
        }
        if (code > 0) {
            // On the row that holds the id: a category's row number means nothing in the
            // Accounts table.
            KDTabDati *where = a->GetTabellaConti(tableA);
            if (messages)
                messages->AddMsgTextRowType2(ContaMsg(ContaMsg::CONVERSIONE_SALDODIVERSO), id,
                                             where ? where : a->GetTabConti(), rowA,
                                             Accounts::Account);
            result = false;
        }
    }
    return result;
}

// Without the file section only the lock part is written, so it can be added to a file that
// already has its heading. With no document the items for file name and headings are still
// written, with empty values.
void ContBase::WriteLockSection(StruFileInfo &writer, const LockStatus &status,
                                bool withFileSection) const
{
    const KivCartella *document = GetDocument();
    if (withFileSection) {
        writer.SetSection(AppText(AppText::STAT_SECTION_BASE));
        writer.AddTitle(AppText(AppText::STAT_TITOLO), QString());
        // Read once for both items, so that date and time belong to the same moment even around
        // midnight. The time includes milliseconds without separators: 09:05:07.040 is written as
        // 090507040.
        const QDateTime now = kiv::CurrentDateTime();
        writer.AddItem(AppText(AppText::STAT_DATE), now.toString(QStringLiteral("yyyyMMdd")),
                       StruFileInfo::VALORE_DATA, 0);
        writer.AddItem(AppText(AppText::STAT_TIME), now.toString(QStringLiteral("hhmmsszzz")),
                       StruFileInfo::VALORE_ORA, 0);
        writer.AddItem(AppText(AppText::STAT_PROGRAMVERSION), GetProgramVersionString(),
                       StruFileInfo::VALORE_TESTO, 0);
        const QString fileName = document ? document->GetFileName() : QString();
        writer.AddItem(AppText(AppText::STAT_CARTELLA_FILE),
                       fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath(),
                       StruFileInfo::VALORE_TESTO, 0);
        writer.AddItem(AppText(AppText::STAT_CARTELLA_INTESTAZIONE1),
                       document ? document->GetDatiBase().intestazione1 : QString(),
                       StruFileInfo::VALORE_TESTO, 0);
        writer.AddItem(AppText(AppText::STAT_CARTELLA_INTESTAZIONE2),
                       document ? document->GetDatiBase().intestazione2 : QString(),
                       StruFileInfo::VALORE_TESTO, 0);
    }
    writer.AddEmptyRow();
    writer.SetSection(AppText(AppText::STAT_VARIA_LOCK_SECTION));
    writer.AddTitle(AppText(AppText::STAT_VARIA_LOCK_TITOLO), QString());
    writer.AddItemYesNo(AppText(AppText::STAT_VARIA_HASHBLOCCOUSED), status.used);
    // An unused lock has no further data to show, so the section ends with the single "no".
    if (!status.used)
        return;
    writer.AddItemYesNo(AppText(AppText::STAT_VARIA_HASHBLOCCOVALID), status.valid);
    writer.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOACTUALDATE), status.lockDate,
                   StruFileInfo::VALORE_DATA, 0);
    // Only whether a password is set goes into the file, not the password.
    writer.AddItemYesNo(AppText(AppText::STAT_VARIA_HASHBLOCCOPWDPROTECTED),
                        !GetDatiBaseConta().BloccoRegistrazioni_Pw.isEmpty());
    // A last number of 0 is written as empty text, so it does not read as a real number.
    writer.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTNUM),
                   status.lastNumber == 0 ? QString() : QString::number(status.lastNumber),
                   StruFileInfo::VALORE_TESTO, 0);
    writer.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTDATE), status.lastDate,
                   StruFileInfo::VALORE_DATA, 0);
    writer.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTAMOUNT), status.lastAmount,
                   StruFileInfo::VALORE_NUMERO, 0);
    writer.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTHASHROPGR), status.lastProgressive,
                   StruFileInfo::VALORE_TESTO, 0);
}
