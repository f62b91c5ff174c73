/*
 * Builds the completion lists offered while a cell is edited. HandleCellHook picks the source by
 * table and column: accounts, cost centres and VAT codes are scanned through RiempiSmartFill,
 * while texts already used in a column come from FillColumnTexts. The latter relies on a small
 * cache of column indexes that also keeps the whole list and the last typed result, so that
 * further typing can narrow a list instead of scanning again. TextIndexSlotOf has to run before a
 * cached list is used, because it drops lists made from rows that have since changed.
 */
#include "contbase.h"

#include "appglobals.h"
#include "columnids.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "smartfillinfo.h"
#include "tipocampoconparti.h"
#include "tipodatocampo.h"

#include <QStringMatcher>

using namespace kiv::col;

namespace {

bool IsSmartFillDateColumn(int columnId)
{
    return columnId == Transactions::Date || columnId == Transactions::DateDocument ||
           columnId == Transactions::DateExpiration || columnId == Transactions::DatePayment ||
           columnId == Transactions::DateValue;
}

// The range test takes in every id from Salutation to Country, so it depends on the numeric order
// of the column ids; an id added between the two is included as well.
bool IsAccountsListColumn(int columnId)
{
    return columnId == Accounts::VatNumber || columnId == Accounts::FiscalNumber ||
           (columnId >= Accounts::Salutation && columnId <= Accounts::Country) ||
           columnId == Accounts::LastName || columnId == Accounts::BankName;
}

// The columns' text indexes kept at once: the description column and a few others.
constexpr size_t kKeptTextIndexes = 4;

// A list of every usable group or code of the rows, while some key begins with the filter.
void FillAllListed(const ListaRighe &rows, const QString &filter, int keyColumn,
                   int descriptionColumn, int disabledColumn, KivPairModel *model)
{
    SmartFillInfo info(&rows, filter, keyColumn, descriptionColumn);
    info.disabledColumn = disabledColumn;
    info.listAll = true;
    RiempiSmartFill(info, model);
}

} // namespace

// Zero means no limit; missing settings and a zero or negative setting all give it.
int ContBase::GetSmartFillLimit()
{
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    return settings && settings->LimitSmartFill > 0 ? settings->LimitSmartFill : 0;
}

// The reference holds until its slot is evicted: reordering the slots moves the unique_ptr, not
// the index it points to.
kiv::ColumnTextIndex &ContBase::TextIndexOf(const ListaRighe &rows, int column)
{
    return *TextIndexSlotOf(rows, column).index;
}

// Slots are ordered by last use, newest first, and identified by the address of the row list plus
// the column. A hit moves to the front; a miss with four slots held drops the last one, which is
// the one unused for longest. The returned reference is to the front slot and must not be kept
// across another call, which may put a different slot there.
ContBase::TextIndexSlot &ContBase::TextIndexSlotOf(const ListaRighe &rows, int column)
{
    auto it = std::find_if(m_textIndexes.begin(), m_textIndexes.end(),
                           [&](const TextIndexSlot &slot) {
                               return slot.rows == &rows && slot.index->Column() == column;
                           });
    if (it == m_textIndexes.end()) {
        if (m_textIndexes.size() >= kKeptTextIndexes)
            m_textIndexes.pop_back();
        TextIndexSlot slot;
        slot.rows = &rows;
        slot.index = std::make_unique<kiv::ColumnTextIndex>(column);
        m_textIndexes.insert(m_textIndexes.begin(), std::move(slot));
    } else if (it != m_textIndexes.begin()) {
        // Brings the slot found to the front and shifts those before it back by one, keeping their
        // order.
        std::rotate(m_textIndexes.begin(), it, it + 1);
    }
    TextIndexSlot &slot = m_textIndexes.front();
    // Both the whole list and the typed matches were derived from the earlier rows, so they go
    // together when the index reports a change.
    if (slot.index->Update(rows)) {
        slot.allTexts.clear();
        slot.allTextsKnown = false;
        slot.typedMatches.clear();
        slot.typedKnown = false;
    }
    return slot;
}

// Builds the list once and keeps it until the slot is reset. The pairs carry tag 0, which is why
// FillColumnTexts uses the list only for requests with that tag.
void ContBase::MakeAllTexts(TextIndexSlot &slot)
{
    if (slot.allTextsKnown)
        return;
    const kiv::ColumnTextIndex &index = *slot.index;
    slot.allTexts.reserve(index.DistinctCount());
    // No row has the index -1, so none is left out; returning true asks for the next text.
    index.ForEachFromLast(-1, [&slot](const QString &text) {
        slot.allTexts.append(KivPairModel::Coppia{text, text, 0});
        return true;
    });
    slot.allTextsKnown = true;
}

// Lets a caller have the list of descriptions ready before it is asked for. Returns true only when
// this call had to build it; false means there is no transactions table or the list was already up
// to date.
bool ContBase::PrepareDescriptionTexts()
{
    if (!m_tabMovimenti)
        return false;
    const ListaRighe &rows = m_tabMovimenti->GetRighe();
    const auto it = std::find_if(m_textIndexes.cbegin(), m_textIndexes.cend(),
                                 [&](const TextIndexSlot &slot) {
                                     return slot.rows == &rows &&
                                            slot.index->Column() == Transactions::Description;
                                 });
    // Must be read before TextIndexSlotOf, which may reorder or replace slots and so leaves the
    // iterator unusable.
    const bool known = it != m_textIndexes.cend() && it->allTextsKnown;
    // Brings the index in step with the rows, and forgets the list when they changed.
    TextIndexSlot &slot = TextIndexSlotOf(rows, Transactions::Description);
    if (known && slot.allTextsKnown)
        return false;
    MakeAllTexts(slot);
    return true;
}

// Proposes the distinct texts of one column. Texts that begin with the filter win; only when there
// are none are those that contain it offered. Shortcuts are tried before a scan: the whole list
// for an empty filter, and otherwise the last typed result when the new filter extends the earlier
// one. If further has rows, its pass completes the list and the typed result is not remembered.
void ContBase::FillColumnTexts(SmartFillInfo &info, KivPairModel *model, SmartFillInfo *further)
{
    if (!info.rows || !model)
        return;
    // The index gives the texts as a scan from the last row meets them; a scan from the
    // first row would propose the same texts, which only a sort leaves in one order.
    Q_ASSERT(info.keyColumn > 0 && info.searchColumns == QVector<int>{info.keyColumn} &&
             info.descriptionColumns == QVector<int>{info.keyColumn} && info.keyToken < 0 &&
             info.prefixChars.isEmpty() && info.displayPrefix.isEmpty() &&
             info.excludedFirstChars.isEmpty() && info.disabledColumn == 0 && !info.listAll &&
             (info.reverse || (info.sort && info.limit == 0)));
    // Read now so that fill can set it again after replacing the model's pairs.
    const bool keyOnly = model->kivIsKeyOnly();
    TextIndexSlot &slot = TextIndexSlotOf(*info.rows, info.keyColumn);
    const kiv::ColumnTextIndex &index = *slot.index;
    // While every text met so far begins with the filter, the key matches are the first
    // texts of the whole list: they are only counted, and copied out when a text differs.
    const QVector<KivPairModel::Coppia> *all = nullptr;
    // The whole list leaves out no row and has tag 0, so it can stand in for a scan only if
    // skipping the given row would lose no text and the request has tag 0 too.
    if (info.tag == 0 && index.SkipChangesNothing(info.skipRow)) {
        MakeAllTexts(slot);
        all = &slot.allTexts;
    }

    // The scan's rules, over the distinct texts: the keys that begin with the filter, and
    // while none does, the texts that contain it.
    info.filter = info.filter.toUpper();
    // Beginnings are compared with the filter as typed, containment with its trimmed form. For
    // RENT followed by a space, a key match needs the space as well, while the fallback looks just
    // for RENT.
    const QString search = info.filter.trimmed();
    const QStringMatcher searcher(search, Qt::CaseInsensitive);
    const int limit = info.limit;
    QVector<KivPairModel::Coppia> keyMatches;
    QVector<KivPairModel::Coppia> descriptionMatches;
    // The texts of the whole list that matched, before the first that did not.
    int leading = 0;
    // Without the whole list there is nothing to count against, so the scan appends each match
    // from the start.
    bool copied = all == nullptr;
    QVector<QString> shown;
    const bool keepShown = further && further->rows;
    const auto remember = [&]() {
        // Only a complete list can be narrowed by a longer filter; the list of an empty
        // filter is every text, walked faster through the index itself.
        const bool contains = keyMatches.isEmpty();
        if (limit != 0 || info.filter.isEmpty()) {
            slot.typedMatches.clear();
            slot.typedKnown = false;
            return;
        }
        slot.typedMatches = contains ? descriptionMatches : keyMatches;
        // The kind of match is stored with the list, because the two kinds are narrowed by
        // different tests.
        slot.typedContains = contains;
        slot.typedFilter = info.filter;
        // The skipped row and the tag shape the list too, so a later call may narrow it only when
        // both are the same.
        slot.typedSkipRow = info.skipRow;
        slot.typedTag = info.tag;
        slot.typedKnown = true;
    };
    const auto fill = [&]() {
        KivPairModel chosen;
        chosen.kivAppendPairs(keyMatches.isEmpty() ? descriptionMatches : keyMatches);
        model->kivSetPairs(chosen);
        model->kivSetKeyOnly(keyOnly);
        if (info.sort)
            model->SortByKey();
    };
    if (all && info.filter.isEmpty()) {
        // Every text matches an empty filter: the list is the whole list, up to the limit.
        leading = limit > 0 ? qMin(limit, all->size()) : all->size();
        // The result is complete at this point, so a scan follows only when there is no text at
        // all.
        copied = true;
        keyMatches = leading == all->size() ? *all : all->mid(0, leading);
    } else if (!keepShown && limit == 0 && slot.typedKnown && slot.typedSkipRow == info.skipRow &&
               slot.typedTag == info.tag && info.filter.startsWith(slot.typedFilter) &&
               slot.typedContains) {
        // No text begins with the longer filter; its trimmed text begins with the shorter
        // one's, so a text that contains it contains the shorter one as well (every text
        // contains a blank one).
        for (const KivPairModel::Coppia &pair : qAsConst(slot.typedMatches)) {
            // If EN gave Rent and Pension because no text began with it, ENS leaves Pension
            // without another scan.
            if (kiv::ContainsIgnoringCase(searcher, pair.chiave, search))
                descriptionMatches.append(pair);
        }
        remember();
        fill();
        return;
    } else if (!keepShown && limit == 0 && slot.typedKnown && slot.typedSkipRow == info.skipRow &&
               slot.typedTag == info.tag && info.filter.startsWith(slot.typedFilter)) {
        // A key that begins with the longer filter begins with the shorter one as well.
        for (const KivPairModel::Coppia &pair : qAsConst(slot.typedMatches)) {
            // If RE gave Rent and Repair, REP leaves Repair.
            if (kiv::StartsWithIgnoringCase(pair.chiave, info.filter))
                keyMatches.append(pair);
        }
        // When nothing is left, the full scan has to run: texts that merely contain the longer
        // filter were never in a list of beginnings. RE may have given Rent alone, while REP has
        // to find Car repair.
        if (!keyMatches.isEmpty()) {
            remember();
            fill();
            return;
        }
    }
    const bool scan = !copied || keyMatches.isEmpty();
    if (scan) {
        index.ForEachFromLast(info.skipRow, [&](const QString &key) {
            const bool keyMatch =
                info.filter.isEmpty() || kiv::StartsWithIgnoringCase(key, info.filter);
            // With the texts Rent, Rental, Gas and Repair and the filter RE, leading rises to 2,
            // Gas causes those two to be copied, and Repair is then appended to them.
            if (!copied) {
                if (keyMatch) {
                    // Counted texts are matches already taken, so the limit applies to them before
                    // anything is copied. Returning false ends the walk.
                    if (limit > 0 && leading >= limit)
                        return false;
                    ++leading;
                    return true;
                }
                keyMatches = all->mid(0, leading);
                copied = true;
            }
            // A text that does not begin with the filter is of no use once a beginning has matched
            // or the fallback list is full. The walk still goes on, because a later beginning
            // displaces the whole fallback list.
            if (!keyMatch &&
                (!keyMatches.isEmpty() || (limit > 0 && descriptionMatches.size() >= limit)))
                return true;
            const bool descriptionMatch =
                !keyMatch && keyMatches.isEmpty() && kiv::ContainsIgnoringCase(searcher, key, search);
            if (!keyMatch && !descriptionMatch)
                return true;
            if (keepShown)
                shown.append(key);
            if (keyMatch) {
                if (limit > 0 && keyMatches.size() >= limit)
                    return false;
                keyMatches.append(KivPairModel::Coppia{key, key, info.tag});
            } else if (limit == 0 || descriptionMatches.size() < limit) {
                descriptionMatches.append(KivPairModel::Coppia{key, key, info.tag});
            }
            return true;
        });
    }
    // The walk ended without meeting a text that differs, so the result is exactly the first
    // leading texts of the whole list.
    if (!copied)
        keyMatches = leading == all->size() ? *all : all->mid(0, leading);

    if (keepShown) {
        // The second pass goes on from what the first one proposed: the leading texts that
        // matched and every one proposed after them.
        for (int i = 0; i < leading; ++i)
            further->shownKeys.insert(all->at(i).chiave);
        for (const QString &key : qAsConst(shown))
            further->shownKeys.insert(key);
        // Both kinds of match are handed over, so that the second pass can carry on from either.
        further->keyMatches.kivAppendPairs(keyMatches);
        further->descriptionMatches.kivAppendPairs(descriptionMatches);
        // The second pass fills the model itself. Neither remember nor fill may follow, as the
        // matches held here cover the first pass only.
        RiempiSmartFill(*further, model);
        return;
    }
    remember();
    fill();
}

// Appends to what searchColumns already holds, so the callers clear it before each table. The
// account column is searched only when a limit is set; the VAT and address columns follow their
// own options.
void ContBase::SetAccountSearchColumns(const KDTabDati * /*table*/, SmartFillInfo &info) const
{
    // The document's options decide, whichever of its account tables is scanned.
    info.searchColumns.append(Accounts::Description);
    if (info.limit > 0)
        info.searchColumns.append(Accounts::Account);
    if (m_datiBase.ConIva)
        info.searchColumns << Accounts::VatNumber << Accounts::FiscalNumber << Accounts::VatCode;
    if (m_datiBase.ConIndirizziInTabConti)
        info.searchColumns << Accounts::FirstName << Accounts::Company << Accounts::Address1
                           << Accounts::Address2 << Accounts::Address3 << Accounts::Zip
                           << Accounts::Town << Accounts::Country << Accounts::Www
                           << Accounts::Email << Accounts::Code << Accounts::Notes;
}

// Completes the segment under the cursor, not the whole text. Level 0 proposes plain keys and
// leaves out those that start with a character reserved for cost centres or segments. At level 2,
// keys stored behind two colons are looked for and shown behind one. Accounts are scanned before
// categories, into the same model.
void ContBase::GetSmartFillAccount(const QString &text, int cursorPosition, bool withAccounts,
                                   bool withCategories, KivPairModel *model)
{
    if (!model)
        return;
    // In this mode accounts are left out even when the caller asks for them;
    // GetSmartFillCostCenter applies the same rule.
    if (IsTipoCassa() && !IsEntrateUscite())
        withAccounts = false;
    const QString typed = text.toUpper();
    TipoCampoConParti::PartPosInfo where;
    const QString part = NewTipoCampoConto().GetPartAtPos(typed, cursorPosition, &where);
    // A negative id is treated as level 0.
    const int level = qMax(0, where.id);

    SmartFillInfo info(nullptr, part, Accounts::Account, Accounts::Description);
    info.disabledColumn = Accounts::Disable;
    info.limit = GetSmartFillLimit();
    info.listAll = true;
    if (level > 0) {
        // Segments of level i are stored behind i colons and shown behind one.
        info.prefixChars = QStringLiteral(":");
        info.prefixCount = level;
        info.displayPrefix = QStringLiteral(":");
        model->nome = QStringLiteral(":");
    } else {
        info.excludedFirstChars = QStringLiteral(".,;:");
    }
    const auto scan = [&](const KDTabDati *table) {
        if (!table)
            return;
        info.rows = &table->GetRighe();
        // The same info serves both tables, so the columns added for the first have to go before
        // the second is scanned.
        info.searchColumns.clear();
        SetAccountSearchColumns(table, info);
        RiempiSmartFill(info, model);
    };
    if (withAccounts)
        scan(m_tabConti);
    if (withCategories)
        scan(m_tabCategorie);
    // Runs after the scans, since the entry can be taken out only once it is listed. It is looked
    // up with 1 at every level, in line with the single colon shown.
    if (level > 0) {
        const int notAssigned =
            model->kivFindRowFromKey(TipoCampoConParti::ConstructIdNotAssigned(1));
        if (notAssigned >= 0)
            model->kivRemovePair(notAssigned);
    }
}

// Proposes the keys stored behind prefix, which HandleCellHook passes as a full stop, comma or
// semicolon for the three cost centre columns. For -AB the search runs with AB, and the minus
// comes back through displayPrefix.
void ContBase::GetSmartFillCostCenter(const QString &text, QChar prefix, KivPairModel *model)
{
    if (!model)
        return;
    const bool withAccounts = !(IsTipoCassa() && !IsEntrateUscite());
    QString typed = text.toUpper();
    const bool minus = typed.startsWith(QLatin1Char('-'));
    // The minus is not part of a stored key; left in the filter, it would be looked for there.
    if (minus)
        typed.remove(0, 1);
    SmartFillInfo info(nullptr, typed, Accounts::Account, Accounts::Description);
    info.disabledColumn = Accounts::Disable;
    info.prefixChars = QString(prefix);
    info.prefixCount = 1;
    // A booking on the cost centre with the opposite sign keeps its minus.
    if (minus)
        info.displayPrefix = QStringLiteral("-");
    model->nome = QString(prefix);
    info.limit = GetSmartFillLimit();
    info.listAll = true;
    // A null entry stands for accounts left out by the mode and is skipped just like a missing
    // table.
    for (const KDTabDati *table : {withAccounts ? m_tabConti : nullptr, m_tabCategorie}) {
        if (!table)
            continue;
        info.rows = &table->GetRighe();
        info.searchColumns.clear();
        SetAccountSearchColumns(table, info);
        RiempiSmartFill(info, model);
    }
}

// Proposes earlier descriptions from the last row upwards and unsorted, so the latest entries come
// first and are the ones a limit keeps. row is the edited row, or -1 when that row does not belong
// to the transactions table.
void ContBase::GetSmartFillDescription(const QString &text, KivPairModel *model, int row)
{
    if (!model || !m_tabMovimenti)
        return;
    const auto settings = [&](SmartFillInfo &info) {
        info.sort = false;
        info.reverse = true;
        info.limit = GetSmartFillLimit();
    };
    SmartFillInfo info(&m_tabMovimenti->GetRighe(), text.toUpper(), Transactions::Description,
                       Transactions::Description);
    settings(info);
    info.skipRow = row;
    // The previous year's rows follow as the same list's second pass.
    SmartFillInfo previous(nullptr, info.filter, Transactions::Description,
                           Transactions::Description);
    settings(previous);
    // The order of the tests matters: the previous year is loaded only when the option is on and a
    // file is named.
    const bool withPrevious = m_datiBase.RiprendiDesMovAnnoPrec &&
                              !m_datiBase.NomeFileAnnoPrecedente.isEmpty() &&
                              LoadPreviousYearTransactions();
    if (withPrevious)
        previous.rows = &m_righeAnnoPrec;
    FillColumnTexts(info, model, withPrevious ? &previous : nullptr);
    // Key and description of each pair are the same text, so the model is set to the key alone.
    model->kivSetKeyOnly(true);
}

// Proposes the texts of any single column. The address of rows identifies the cached index, so
// callers pass a table's own list and not a temporary copy. The previous year takes part only if
// the caller allows it and the document's options ask for it.
void ContBase::GetSmartFillColumn(const ListaRighe *rows, int columnId, const QString &text,
                                  KivPairModel *model, int row, bool previousYear)
{
    if (!rows || !model)
        return;
    SmartFillInfo info(rows, text, columnId, columnId);
    info.skipRow = row;
    SmartFillInfo previous(nullptr, text, columnId, columnId);
    previous.reverse = true;
    const bool withPrevious = previousYear && m_datiBase.RiprendiDesMovAnnoPrec &&
                              !m_datiBase.NomeFileAnnoPrecedente.isEmpty() &&
                              LoadPreviousYearTransactions();
    if (withPrevious)
        previous.rows = &m_righeAnnoPrec;
    FillColumnTexts(info, model, withPrevious ? &previous : nullptr);
    model->kivSetKeyOnly(true);
}

// Chooses by table first and then by column; the branches for the other tables return, so their
// column ids never reach the transactions switch. With filter false the lists that use filtered
// come back whole, while accounts, cost centres and descriptions go by the typed text regardless.
void ContBase::HandleCellHook(int tableId, int row, int columnId, const QString &text,
                              int cursorPosition, bool filter, KivPairModel *model)
{
    KivCartella *document = GetDocument();
    if (!model || !document)
        return;
    const QString typed = text.toUpper();
    const QString filtered = filter ? typed : QString();

    if (tableId == kiv::tab::Accounts || tableId == kiv::tab::Categories) {
        const KDTabDati *table = GetTabellaConti(tableId);
        if (!table)
            return;
        // Gr is completed from the Group keys of the same table.
        if (columnId == Accounts::Gr) {
            FillAllListed(table->GetRighe(), filtered, Accounts::Group, Accounts::Description,
                          Accounts::Disable, model);
        } else if (columnId == Accounts::VatCode) {
            // A disabled column of 0 names no column, so with IsContDoppia the Disable column is
            // not consulted.
            if (m_tabCodiciIva)
                FillAllListed(m_tabCodiciIva->GetRighe(), filtered, VatCodes::VatCode,
                              VatCodes::Description, IsContDoppia() ? 0 : VatCodes::Disable, model);
        } else if (tableId == kiv::tab::Accounts && IsAccountsListColumn(columnId)) {
            GetSmartFillColumn(&table->GetRighe(), columnId, filtered, model, row, false);
        }
        return;
    }
    if (tableId == kiv::tab::VatCodes) {
        if (!m_tabCodiciIva)
            return;
        if (columnId == VatCodes::VatAccount)
            GetSmartFillAccount(text, cursorPosition, true, true, model);
        else if (columnId == VatCodes::Gr)
            FillAllListed(m_tabCodiciIva->GetRighe(), typed, VatCodes::Group, VatCodes::Description,
                          0, model);
        else if (columnId == VatCodes::AmountType)
            FillAmountTypeList(model);
        return;
    }
    if (tableId == kiv::tab::ExchangeRates) {
        if (columnId == ExchangeRates::Date && m_tabCambi)
            FillSmartFillDate(m_tabCambi, m_datiBase, text, row, columnId, model);
        return;
    }

    const bool memorized = IsTransactionsMemorizedRows(tableId);
    if (!m_tabMovimenti ||
        (tableId != kiv::tab::Transactions && tableId != kiv::tab::Budget && !memorized))
        return;
    // May be a different table from the transactions. The date lists and the memorized Doc column
    // work on it, while text columns are completed from the transactions' rows.
    KDTabDati *edited = document->GetTabDati(tableId);
    // Only a row of the Transactions table itself is one of the rows scanned.
    const int ownRow = tableId == kiv::tab::Transactions ? row : -1;
    // Has to come before the switch, where Doc leads to the recurring entries instead. The rows
    // scanned are those of the edited table, so row is passed and not ownRow.
    if (memorized && columnId == Transactions::Doc) {
        // A text column of a transaction table: the previous year's transactions take part
        // as in the others.
        if (edited)
            GetSmartFillColumn(&edited->GetRighe(), columnId, filtered, model, row, true);
        return;
    }
    switch (columnId) {
    // Without a VAT code table the case breaks out, and the column is treated like a plain text
    // column at the end.
    case Transactions::VatCode:
        if (m_tabCodiciIva) {
            QString code = typed;
            SmartFillInfo info(&m_tabCodiciIva->GetRighe(), QString(), VatCodes::VatCode,
                               VatCodes::Description);
            // For -V2 the search runs with V2 and the minus is put in front of the codes shown. It
            // is kept even when filter is false and all codes are listed.
            if (code.startsWith(QLatin1Char('-'))) {
                code.remove(0, 1);
                info.displayPrefix = QStringLiteral("-");
            }
            info.filter = filter ? code : QString();
            // Codes that start with a colon are left to the VatExtraInfo column, which asks for
            // exactly those.
            info.excludedFirstChars = QStringLiteral(":");
            info.disabledColumn = VatCodes::Disable;
            info.listAll = true;
            RiempiSmartFill(info, model);
            return;
        }
        break;
    // For A1 followed by a space, the whole text becomes the display prefix and the filter stays
    // empty, so each code is proposed as an addition to A1.
    case Transactions::VatExtraInfo:
        if (m_tabCodiciIva) {
            SmartFillInfo info(&m_tabCodiciIva->GetRighe(), QString(), VatCodes::VatCode,
                               VatCodes::Description);
            // Behind a space a further code is proposed after those already typed.
            if (typed.endsWith(QLatin1Char(' ')))
                info.displayPrefix = typed;
            else
                info.filter = filtered;
            info.searchColumns.clear();
            info.prefixChars = QStringLiteral(":");
            info.prefixCount = 1;
            info.listAll = true;
            RiempiSmartFill(info, model);
            return;
        }
        break;
    case Transactions::VatAmountType:
        FillAmountTypeList(model);
        return;
    case Transactions::Cc1:
        GetSmartFillCostCenter(text, QLatin1Char('.'), model);
        return;
    case Transactions::Cc2:
        GetSmartFillCostCenter(text, QLatin1Char(','), model);
        return;
    case Transactions::Cc3:
        GetSmartFillCostCenter(text, QLatin1Char(';'), model);
        return;
    case Transactions::Doc:
        AddSmartFillRecurring(typed, true, model);
        return;
    case Transactions::DocProtocol:
        GetSmartFillNextNumber(typed, columnId, model);
        return;
    case Transactions::DocType:
        GetSmartFillDocType(typed, model);
        return;
    case Transactions::Description:
        GetSmartFillDescription(typed, model, ownRow);
        return;
    case Budget::Repeat:
        FillRepeatList(model);
        return;
    default:
        // Dates are worked out on the edited table itself, so they take row unchanged, along with
        // the text as typed.
        if (IsSmartFillDateColumn(columnId)) {
            FillSmartFillDate(edited, m_datiBase, text, row, columnId, model);
            return;
        }
        break;
    }
    // Remaining columns are completed from the transactions only if that table knows the column
    // and it holds text; otherwise the model is left as it came.
    TipoDatoCampo type;
    if (m_tabMovimenti->GetDatoCampo(columnId, type) && type.Datatype == TipoDatoCampo::Text)
        GetSmartFillColumn(&m_tabMovimenti->GetRighe(), columnId, filtered, model, ownRow, true);
}
