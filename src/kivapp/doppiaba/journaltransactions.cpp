/*
 * Builds the journal of an accounting: the rows of the current file, then those of the previous
 * years, and last the account information of the rows. For each file a JournalFileBuilder makes
 * the rows; balances, differences and closing entries are worked out from them when asked for, and
 * the rows are then numbered and appended. The chart copies m_contiList and m_categorieList are
 * shared by the files, each of which writes into its own block of columns from its base column. A
 * previous year's differences read the block of the next newer file, so the files must be taken
 * from the newest to the oldest.
 */
#include "journaltransactions.h"

#include "appglobals.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contbase.h"
#include "journalfilebuilder.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "struvista.h"
#include "tipocampoconparti.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstring>

using namespace kiv::col;

namespace {

using JTrans = JournalBase;

constexpr int ColSection = 4;

// Balance-control values, counted from a file's base column.
enum BalanceValue : int
{
    // Offsets 0 to 4 hold amounts in the basic currency, and the same five moved by
    // ValCurrencyOffset hold the account currency: with base column 15050 the balance is in 15053
    // and the currency balance in 15058. The differences have a currency offset of their own each.
    // Offsets must stay below JournalFileInfo::ColumnsPerFile, or a file would write into the next
    // one's block.
    ValOpening = 0,
    ValDebit = 1,
    ValCredit = 2,
    ValBalance = 3,
    ValMovements = 4,
    ValCurrencyOffset = 5,
    ValDiffOpening = 10,
    ValDiffOpeningCurrency = 15,
    ValDiffBalance = 20,
    ValDiffBalanceCurrency = 25,
    ValDiffNextYear = 30,
    ValDiffNextYearCurrency = 35,
};

// False once the user has cancelled. Without a wait tool nothing can cancel, so the step counts as
// passed.
bool TransStep()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1);
}

CArrotonda TransAmountRounding(const ContBase *accounting)
{
    // An accounting without a document has no decimals of its own to read, so two decimals rounded
    // half up stand in.
    const KivCartella *document = accounting ? accounting->GetDocument() : nullptr;
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// An amount text plus another, rounded; the empty text for a zero result.
QString TransAddAmounts(const QString &a, const QString &b, const CArrotonda &rounding)
{
    CDecimal sum(a);
    sum.ImportoAddiziona(b);
    return sum.GetAsQString(rounding);
}

// Takes b from a with the same rounding. Taking away a negative amount adds it: an empty a and a b
// of "-30.00" give "30.00", which is how the credit column is summed as a positive figure.
QString SubtractAmounts(const QString &a, const QString &b, const CArrotonda &rounding)
{
    CDecimal difference(a);
    difference.ImportoSottrai(b);
    return difference.GetAsQString(rounding);
}

// Positions of the accounts in the list; rows without an account are left out and the first row
// wins for a repeated id. The positions hold only until a row is inserted or removed.
QHash<QString, int> IndexByAccount(const ListaRighe &list)
{
    QHash<QString, int> index;
    index.reserve(list.GetCount());
    for (int i = 0; i < list.GetCount(); ++i) {
        const QString id = list.At(i).GetCampo(Accounts::Account);
        if (!id.isEmpty() && !index.contains(id))
            index.insert(id, i);
    }
    return index;
}

// Numbers the rows in place, where each is the only copy, so that appending them shares their
// data instead of copying every row to number it. The builder numbered the rows it made as it
// made them, counting on from the list's counter: while that counter is still the same, those
// rows are not touched again (on a large book a pass over every row's data, out of the cache).
void AppendNumbered(ListaRighe &list, JournalFileBuilder &builder)
{
    QVector<TipoRiga> &rows = builder.NewRows();
    int counter = list.GetContatore();
    // With a counter of 100, a base of 100 and 40 numbered rows out of 45, the first 40 already
    // hold 101 to 140 and only the last five, such as closing entries, get 141 to 145 here. If the
    // counter has moved since the builder was made, all the rows are numbered again.
    const int numbered = builder.NumberBase() == counter ? builder.NumberedRows() : 0;
    for (int i = 0; i < rows.size(); ++i) {
        ++counter;
        if (i < numbered)
            Q_ASSERT(rows.at(i).GetNumero() == counter);
        else
            rows[i].SetNumero(counter);
    }
    list.AppendRighe(rows);
    // The next file's builder takes its number base from this counter, so it must stand at the
    // last number given.
    list.SetContatore(counter);
}

// A missing table gives an empty list, so callers can pass the result on without a check of their
// own.
ListaRighe RowsOf(const KDTabDati *table)
{
    return table ? table->GetRighe() : ListaRighe();
}

// The id is found by the column's XML name in the table's structure. It is 0 without a table, and
// callers read the column only when the id is above 0.
int XbrlColumn(const KDTabDati *table)
{
    int id = 0;
    if (table)
        table->GetStruttura().GetColonne().FindColumnByXmlName(QStringLiteral("XbrlName"), id,
                                                               false);
    return id;
}

ContBase *OpenThroughManager(ContBase &accounting)
{
    // The one resolution of the stored previous-year name that every opener shares.
    return accounting.OpenPreviousYearAccounting();
}

// The manager releases documents, not accountings, so an accounting without a document is left
// alone.
void ReleaseThroughManager(ContBase *previous)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (manager && previous && previous->GetDocument())
        manager->Release(previous->GetDocument(), false);
}

} // namespace

JournalTransactions::JournalTransactions(ContBase *accounting)
    : JournalBase(accounting), m_openPrevious(OpenThroughManager),
      m_releasePrevious(ReleaseThroughManager)
{
}

JournalTransactions::~JournalTransactions() = default;

// An empty function brings back the default for that half alone. An opener whose books do not come
// from the manager needs a releaser of its own, since the default one hands the book's document to
// the manager.
void JournalTransactions::SetPreviousYearAccess(PreviousYearOpener opener,
                                                PreviousYearReleaser releaser)
{
    m_openPrevious = opener ? std::move(opener) : PreviousYearOpener(OpenThroughManager);
    m_releasePrevious =
        releaser ? std::move(releaser) : PreviousYearReleaser(ReleaseThroughManager);
}

// CreateJournal itself clears only the range of rows that hold their information. Ids kept in
// m_knownIds from an earlier run would make MergePreviousYearAccounts take an account for present
// when the new chart lacks it.
void JournalTransactions::Reset()
{
    JournalBase::Reset();
    m_contiList.Clear();
    m_categorieList.Clear();
    m_knownIds.clear();
    m_accountInfo.clear();
    m_xbrl.clear();
    m_maxSegmentLevel = 0;
    m_infoRowsBegin = 0;
    m_infoRowsEnd = 0;
}

// Runs in three steps of progress. A cancelled step ends the run early and leaves in the journal
// the rows appended up to then, without the final pass for the account information.
void JournalTransactions::CreateJournal(ContBase *accounting)
{
    if (!accounting)
        return;
    WaitToolOperation operation(3);
    // A range left by an earlier build would make the account information skip those rows.
    m_infoRowsBegin = 0;
    m_infoRowsEnd = 0;
    // The information is given while the rows are made unless a previous year's file may add
    // its own accounts to the chart afterwards; without such a file the chart is this book's
    // either way. Given afterwards, every row needs room for it and holds a full copy of its
    // transaction's cells instead of sharing them.
    const bool previousFile = m_param.includiAnnoPrecedente && m_param.maxNrAnniPrecedenti >= 1 &&
                              m_openPrevious &&
                              !accounting->GetDatiBaseConta().NomeFileAnnoPrecedente.isEmpty();
    m_infoWhileBuilding = m_param.addAccountInfo && !previousFile;
    const bool built = BuildFileRows(accounting, QStringLiteral("C"), 0);
    m_infoWhileBuilding = false;
    if (!built || !TransStep())
        return;
    AddPreviousYears(accounting, 0);
    if (!TransStep())
        return;
    if (m_param.addAccountInfo)
        AddAccountInfo();
    TransStep();
}

// Makes, completes and appends the rows of one file; index is 0 for the current file and n for
// "Pn". False when cancelled, and the rows made by then are appended in that case too.
bool JournalTransactions::BuildFileRows(ContBase *accounting, const QString &code, int index)
{
    WaitToolOperation operation(4);
    JournalFileBuilder fileBuilder(*this, accounting, code);
    // Declared outside the condition because the builder keeps a pointer to it and reads it during
    // BuildRows.
    AccountInfoIndex infoIndex;
    if (m_infoWhileBuilding && code == QLatin1String("C")) {
        // The information is read from the book's tables, since m_contiList and m_categorieList
        // are filled only after the rows are made.
        m_accountInfo.clear();
        LoadAccountInfo(RowsOf(accounting->GetTabConti()));
        LoadAccountInfo(RowsOf(accounting->GetTabCategorie()));
        infoIndex = IndexAccountInfo();
        fileBuilder.SetAccountInfo(&infoIndex);
    }
    const bool done = fileBuilder.BuildRows();
    // The builder counts its range from its own first row, while AddAccountInfo needs positions in
    // the journal. With 10 rows already there, a range of 12 to 500 becomes 22 to 510. This holds
    // because the new rows go to the end of the journal in their order.
    const int firstRow = GetRighe().GetCount();
    if (fileBuilder.InfoRowsEnd() > fileBuilder.InfoRowsBegin()) {
        m_infoRowsBegin = firstRow + fileBuilder.InfoRowsBegin();
        m_infoRowsEnd = firstRow + fileBuilder.InfoRowsEnd();
    }

    JournalFileInfo info;
    info.fileName =
        accounting->GetDocument() ? accounting->GetDocument()->GetFileName() : QString();
    info.fileCode = code;
    const ContaDatiBase &data = accounting->GetDatiBaseConta();
    // A file with neither date keeps the default period instead of being given one made of two
    // empty dates.
    if (!data.DataInizio.isEmpty() || !data.DataFine.isEmpty())
        info.period.SetPeriodo(data.DataInizio, data.DataFine);
    info.fileIndex = index;
    info.baseColumn = JournalFileInfo::BaseColumnOf(index);
    info.transactionWithoutDate = fileBuilder.TransactionWithoutDate();
    m_fileMap.insert(code, info);
    // A reference to the builder's own vector: the running balances and closing entries written
    // below reach the journal because AppendNumbered takes the rows from the same place.
    QVector<TipoRiga> &newRows = fileBuilder.NewRows();
    if (!done) {
        // A cancelled run keeps what it made so far.
        AppendNumbered(Righe(), fileBuilder);
        return false;
    }
    TransStep();

    if (code == QLatin1String("C")) {
        // From here on the journal works on these lists: merged accounts and balance columns are
        // written into them, not through the book's tables.
        m_contiList = RowsOf(accounting->GetTabConti());
        m_categorieList = RowsOf(accounting->GetTabCategorie());
        CollectAccountIds();
    } else {
        // Must come before the balances: AccumulateBalances skips a row whose account is in
        // neither list, so an account found only in the previous year would get no balance.
        MergePreviousYearAccounts(newRows, accounting);
    }
    TransStep();

    if (m_param.addClosingEntries) {
        // The order matters: the differences are taken from the balances accumulated here, and the
        // closing entries are made from the differences. For the current file CompareBalances
        // writes no next-year difference, the only figure from which closing entries are made.
        AccumulateBalances(newRows, info);
        CompareBalances(m_contiList, info);
        if (accounting->GetTabCategorie())
            CompareBalances(m_categorieList, info);
        AddClosingEntries(newRows, m_contiList, info);
        if (accounting->GetTabCategorie())
            AddClosingEntries(newRows, m_categorieList, info);
    }
    TransStep();

    AppendNumbered(Righe(), fileBuilder);
    return TransStep();
}

// Adds the year before the given accounting and calls itself for the years before that. Level
// counts from 0: with a maximum of 2 years, level 0 makes "P1", level 1 makes "P2", and level 2
// stops because 2 is less than 3.
void JournalTransactions::AddPreviousYears(ContBase *accounting, int level)
{
    if (!accounting || !m_param.includiAnnoPrecedente || m_param.maxNrAnniPrecedenti < level + 1)
        return;
    const QString code = QStringLiteral("P%1").arg(level + 1);
    ContBase *previous = nullptr;
    if (!accounting->GetDatiBaseConta().NomeFileAnnoPrecedente.isEmpty() && m_openPrevious)
        previous = m_openPrevious(*accounting);
    if (!previous) {
        // Without a book to open, the year is made from the previous-year amounts kept in the
        // newer book. The walk ends here, as there is no older book to go on from.
        AddPreviousYearAmounts(accounting, code, level + 1);
        return;
    }
    if (BuildFileRows(previous, code, level + 1))
        AddPreviousYears(previous, level + 1);
    // Released only after the older years are done, because the next older book is opened from
    // this one. During the walk the whole chain of books is therefore held at once. A cancelled
    // build also passes here.
    if (m_releasePrevious)
        m_releasePrevious(previous);
}

// The accounting is the newer book that holds the amounts, so the file name is that book's. The
// code, the index and the period, which is worked out from the newer book's dates, stand for the
// year before it.
void JournalTransactions::AddPreviousYearAmounts(ContBase *accounting, const QString &code,
                                                 int index)
{
    WaitToolOperation operation(2);
    JournalFileBuilder fileBuilder(*this, accounting, code);
    const ContaDatiBase &data = accounting->GetDatiBaseConta();
    const CDate::Periodo period = CDate::GetPeriodoDaDate(data.DataInizio, data.DataFine, 1);

    JournalFileInfo info;
    info.fileName =
        accounting->GetDocument() ? accounting->GetDocument()->GetFileName() : QString();
    info.fileCode = code;
    if (!period.first.isEmpty() || !period.second.isEmpty())
        info.period.SetPeriodo(period.first, period.second);
    info.fileIndex = index;
    info.baseColumn = JournalFileInfo::BaseColumnOf(index);
    m_fileMap.insert(code, info);
    if (!TransStep())
        return;

    const bool done = fileBuilder.AddPreviousYearRows(period.first);
    QVector<TipoRiga> &newRows = fileBuilder.NewRows();
    // A cancelled run appends the rows made so far without balances. No accounts are merged on
    // this way, and a row whose account is in neither list is passed over by AccumulateBalances.
    if (done && m_param.addClosingEntries) {
        AccumulateBalances(newRows, info);
        CompareBalances(m_contiList, info);
        CompareBalances(m_categorieList, info);
        AddClosingEntries(newRows, m_contiList, info);
        AddClosingEntries(newRows, m_categorieList, info);
    }
    AppendNumbered(Righe(), fileBuilder);
    TransStep();
}

void JournalTransactions::CollectAccountIds()
{
    KDTabDati *accounts = m_accounting ? m_accounting->GetTabConti() : nullptr;
    KDTabDati *categories = m_accounting ? m_accounting->GetTabCategorie() : nullptr;
    // The lists hold rows without their table's structure, so the column ids are looked up in the
    // tables. Accounts and categories may have the XBRL column under different ids.
    const int columns[2] = {XbrlColumn(accounts), XbrlColumn(categories)};
    const ListaRighe *lists[2] = {&m_contiList, &m_categorieList};
    for (int l = 0; l < 2; ++l) {
        const ListaRighe &list = *lists[l];
        for (int i = 0; i < list.GetCount(); ++i) {
            const TipoRiga &row = list.At(i);
            const QString id = row.GetCampo(Accounts::Account);
            if (id.isEmpty())
                continue;
            m_knownIds.insert(id);
            if (columns[l] > 0) {
                const QString xbrl = row.GetCampo(columns[l]);
                if (!xbrl.isEmpty())
                    m_xbrl.insert(id, xbrl);
            }
        }
    }
}

// Brings into the chart lists the accounts and segments that a previous year's rows use and the
// chart lacks, each next to its neighbour in the older chart. Ids found in neither of the older
// book's tables are left out.
void JournalTransactions::MergePreviousYearAccounts(const QVector<TipoRiga> &newRows,
                                                    ContBase *previous)
{
    QSet<QString> missing;
    for (const TipoRiga &row : newRows) {
        const QString id = row.GetCampo(JTrans::JCAccountID);
        if (!id.isEmpty() && !m_knownIds.contains(id))
            missing.insert(id);
        for (int level = 1; level <= JTrans::SegmentLevels; ++level) {
            // Level 1 reads JCSegment1 itself and level 2 the column after it, so the segment
            // columns must have consecutive ids. The cell holds the bare segment, and ConstructId
            // gives the id under which the chart lists it.
            const QString segment = row.GetCampo(JTrans::JCSegment1 - 1 + level);
            if (segment.isEmpty())
                continue;
            const QString segmentId = TipoCampoConParti::ConstructId(segment, level);
            if (!m_knownIds.contains(segmentId))
                missing.insert(segmentId);
        }
    }
    if (missing.isEmpty() || !previous)
        return;

    const int xbrlColumns[2] = {
        XbrlColumn(m_accounting ? m_accounting->GetTabConti() : nullptr),
        XbrlColumn(m_accounting ? m_accounting->GetTabCategorie() : nullptr)};
    const KDTabDati *sources[2] = {previous->GetTabConti(), previous->GetTabCategorie()};
    ListaRighe *targets[2] = {&m_contiList, &m_categorieList};
    for (int l = 0; l < 2; ++l) {
        if (!sources[l])
            continue;
        ListaRighe &target = *targets[l];
        QHash<QString, int> index = IndexByAccount(target);
        const ListaRighe &rows = sources[l]->GetRighe();
        // Follows the walk through the older chart, so that a missing account lands behind the one
        // before it. If the older chart has 1000, 1010, 1020 and the target has 1000 at 4 and 1020
        // at 5, 1010 goes in at 5 and 1020 is then found at 6.
        int position = -1;
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &row = rows.At(i);
            const QString id = row.GetCampo(Accounts::Account);
            if (id.isEmpty()) {
                position = i;
            } else if (index.contains(id)) {
                position = index.value(id);
            } else if (missing.contains(id)) {
                const int at = position >= 0 ? position + 1 : i;
                // The place can lie past the end when the target is shorter than the older chart;
                // it is then cut to the end of the list.
                target.InsertAt(std::min(at, target.GetCount()), row, true);
                position = std::min(at, target.GetCount() - 1);
                // Rows after the insertion moved down by one.
                index = IndexByAccount(target);
                // Known from now on, so the id is not added a second time from the categories or
                // for a still older file.
                m_knownIds.insert(id);
                missing.remove(id);
                if (xbrlColumns[l] > 0) {
                    const QString xbrl = row.GetCampo(xbrlColumns[l]);
                    if (!xbrl.isEmpty())
                        m_xbrl.insert(id, xbrl);
                }
            }
        }
    }
}

// The pointers lead into m_accountInfo, so the index is good only until that map is cleared or
// loaded again.
JournalTransactions::AccountInfoIndex JournalTransactions::IndexAccountInfo() const
{
    // Looked up by hash: two look-ups per row in the ordered map compared texts at every level.
    AccountInfoIndex byId;
    byId.reserve(m_accountInfo.size());
    for (auto it = m_accountInfo.cbegin(); it != m_accountInfo.cend(); ++it)
        byId.insert(it.key(), &it.value());
    return byId;
}

namespace {

// Works on the text alone, without rounding or parsing: "12.50" becomes "-12.50" and back, and
// "0.00" becomes "-0.00". An empty amount stays empty.
QString NegatedAmount(const QString &amount)
{
    if (amount.isEmpty())
        return amount;
    return amount.startsWith(QLatin1Char('-')) ? amount.mid(1) : QLatin1Char('-') + amount;
}

// a is b with one minus before it, and b has none of its own: each is the other's negation.
bool MinusAnd(const QString &a, const QString &b)
{
    // Asked for every transaction: compared as plain units, without a call per text.
    const QChar minus(QLatin1Char('-'));
    const int n = b.size();
    // The length is compared first, so a has a first character when it is read. "-5" and "5" are a
    // pair; "--5" and "-5" are not, because negating "-5" gives "5" and never "--5".
    return a.size() == n + 1 && a.at(0) == minus && (n == 0 || b.at(0) != minus) &&
           std::memcmp(a.constData() + 1, b.constData(), size_t(n) * sizeof(QChar)) == 0;
}

} // namespace

// Keeps the last amount with its negation, so that repeated or alternating amounts share texts
// instead of making new ones. The result refers to the argument when that is empty, otherwise to a
// member, and is good only until the next call of Of or Remember.
const QString &JournalTransactions::SharedNegation::Of(const QString &amount)
{
    if (amount.isEmpty())
        return amount;
    if (!m_amount.isNull() && amount == m_amount)
        return m_negated;
    // After "7.00" was asked, "-7.00" gives back the kept "7.00". Only a true pair may be read
    // backwards like this, which m_reversible records.
    if (m_reversible && amount == m_negated)
        return m_amount;
    m_amount = amount;
    m_negated = NegatedAmount(amount);
    m_reversible = MinusAnd(m_amount, m_negated) || MinusAnd(m_negated, m_amount);
    return m_negated;
}

// Gives the kept text of equal content when there is one, so that cells can share its data;
// otherwise the argument itself, whose lifetime then bounds the result.
const QString &JournalTransactions::SharedNegation::Shared(const QString &text) const
{
    // A null QString equals an empty one. Without the null check an empty text would come back as
    // the null member before any pair was kept.
    if (text == m_amount && !m_amount.isNull())
        return m_amount;
    if (text == m_negated && !m_negated.isNull())
        return m_negated;
    return text;
}

// Takes over a pair already made elsewhere, so that Of can answer both directions without building
// a text.
void JournalTransactions::SharedNegation::Remember(const QString &amount, const QString &negated)
{
    // Anything but a true pair teaches nothing.
    if (!MinusAnd(amount, negated) && !MinusAnd(negated, amount))
        return;
    m_amount = amount;
    m_negated = negated;
    m_reversible = true;
}

// Fills cells with columns and pointers to the texts, without copying them, and returns how many
// were filled: up to seven for the account and three for the contra account. The pointers lead
// into the two infos, the amount and the negation, so they must be used before one of these
// changes.
int JournalTransactions::AccountInfoRefs(const JournalAccountInfo *info, const QString &amount,
                                         const JournalAccountInfo *contraInfo,
                                         ContCampoRif *cells, SharedNegation &negation)
{
    int count = 0;
    if (info) {
        const bool inverted =
            info->section == QLatin1String("2") || info->section == QLatin1String("4");
        // In sections 2 and 4 the sign is turned: "-100.00" is shown as "100.00" in the section
        // amount, while JCAmount keeps its sign. Both branches must stay references, because the
        // address is handed out below and that of a temporary would not outlive this call.
        const QString &sectionAmount =
            inverted && !amount.isEmpty() ? negation.Of(amount) : amount;
        // By rising column.
        cells[count++] = {JTrans::JCAccountDes, &info->description};
        cells[count++] = {JTrans::JCAccountClass, &info->bClass};
        cells[count++] = {JTrans::JCAccountSection, &info->section};
        cells[count++] = {JTrans::JCAccountGrOriginal, &info->gr};
        cells[count++] = {JTrans::JCAccountGrDes, &info->grDescription};
        cells[count++] = {JTrans::JCAccountGr, &info->grPath};
        cells[count++] = {JTrans::JCAmountSection, &sectionAmount};
    }
    if (contraInfo) {
        cells[count++] = {JTrans::JCContraAccountDes, &contraInfo->description};
        cells[count++] = {JTrans::JCContraAccountClass, &contraInfo->bClass};
        cells[count++] = {JTrans::JCContraAccountGr, &contraInfo->grPath};
    }
    return count;
}

int JournalTransactions::AccountInfoCells(const JournalAccountInfo *info, const QString &amount,
                                          const JournalAccountInfo *contraInfo,
                                          ContCampoVoce *cells, SharedNegation *negation)
{
    // A negation of its own knows no pair and negates as NegatedAmount does.
    SharedNegation own;
    ContCampoRif refs[AccountInfoColumns];
    const int count =
        AccountInfoRefs(info, amount, contraInfo, refs, negation ? *negation : own);
    // The texts are copied while own still exists, since a reference may point into it.
    for (int c = 0; c < count; ++c)
        cells[c] = {refs[c].colonna, *refs[c].valore};
    return count;
}

// Loads the information anew from the chart lists, which by now include the accounts merged from
// previous years, and writes it into the rows not yet served. When cancelled, the remaining rows
// stay without it.
void JournalTransactions::AddAccountInfo()
{
    m_accountInfo.clear();
    LoadAccountInfo(m_contiList);
    LoadAccountInfo(m_categorieList);

    ListaRighe &rows = Righe();
    WaitToolOperation operation(rows.GetCount());
    // Written into the rows in place, all cells of a row in one pass: the rows are the
    // builder's own, and a copy of each would double the journal's memory for a moment.
    ContCampoVoce cells[AccountInfoColumns];
    const AccountInfoIndex byId = IndexAccountInfo();
    const auto find = [&byId](const QString &id) { return byId.value(id, nullptr); };
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (i == m_infoRowsBegin && m_infoRowsEnd > m_infoRowsBegin) {
            // Given their information while they were made.
            i = m_infoRowsEnd - 1;
            continue;
        }
        const ContCampo &row = rows.At(i).CampiValori();
        const QString &contra = row.Valore(JTrans::JCContraAccount);
        const int count =
            AccountInfoCells(find(row.Valore(JTrans::JCAccountID)), row.Valore(JTrans::JCAmount),
                             contra.isEmpty() ? nullptr : find(contra), cells);
        if (count > 0)
            rows.SetCampi(i, cells, count);
        if (!TransStep())
            return;
    }
}

// Adds the rows of one list to m_accountInfo. An id already there is kept, so with accounts loaded
// before categories the account wins for an id found in both.
void JournalTransactions::LoadAccountInfo(const ListaRighe &accounts)
{
    // First row of each group, in this list alone: accounts and categories do not find each
    // other's groups.
    QHash<QString, int> groups;
    groups.reserve(accounts.GetCount());
    for (int i = 0; i < accounts.GetCount(); ++i) {
        const QString group = accounts.At(i).GetCampo(Accounts::Group);
        if (!group.isEmpty() && !groups.contains(group))
            groups.insert(group, i);
    }

    QString section;
    for (int i = 0; i < accounts.GetCount(); ++i) {
        const TipoRiga &row = accounts.At(i);
        // Each row belongs to the last section named at or above it.
        const QString rowSection = row.GetCampo(ColSection);
        // Taken over before rows without an account are skipped, so a heading row that only names
        // a section still counts for the accounts below it.
        if (!rowSection.isEmpty())
            section = rowSection;
        const QString id = row.GetCampo(Accounts::Account);
        if (id.isEmpty() || m_accountInfo.contains(id))
            continue;
        JournalAccountInfo info;
        info.id = id;
        info.description = row.GetCampo(Accounts::Description);
        info.gr = row.GetCampo(Accounts::Gr);
        info.bClass = row.GetCampo(Accounts::BClass);
        info.section = section;
        if (info.gr.isEmpty()) {
            info.grPath = QStringLiteral("/");
        } else {
            const auto groupRow = groups.constFind(info.gr);
            if (groupRow != groups.constEnd())
                info.grDescription = accounts.At(*groupRow).GetCampo(Accounts::Description);
            // The walk stops at a group already on the path, so a loop of groups ends. The
            // groups met are kept in a set: a chart nested thousands deep stays linear.
            QStringList chain{info.gr};
            QSet<QString> onPath{info.gr};
            // Climbs from the account's group to the outermost one. If 111 belongs to 11 and 11 to
            // 1, the chain is 111, 11, 1 and turns into the path "1/11/111/". A group without a
            // row of its own ends the climb but stays in the path.
            for (auto it = groups.constFind(info.gr); it != groups.constEnd();
                 it = groups.constFind(chain.constLast())) {
                const QString parent = accounts.At(*it).GetCampo(Accounts::Gr);
                if (parent.isEmpty() || onPath.contains(parent))
                    break;
                chain.append(parent);
                onPath.insert(parent);
            }
            std::reverse(chain.begin(), chain.end());
            info.grPath = chain.join(QLatin1Char('/')) + QLatin1Char('/');
        }
        m_accountInfo.insert(id, info);
    }
}

// Gives the code of the first file, in the map's order, whose widened period holds the end or the
// start of the asked one; the empty text when none does.
QString JournalTransactions::FindFileForPeriod(const DatiSelezionaPeriodo &period) const
{
    for (auto it = m_fileMap.constBegin(); it != m_fileMap.constEnd(); ++it) {
        // A copy, so that widening the dates leaves the file's real period in m_fileMap untouched.
        // An empty start or end is left open.
        DatiSelezionaPeriodo months = it->period;
        if (months.periodoSpecificato) {
            if (!months.csPeriodo_DataInizio.isEmpty())
                months.csPeriodo_DataInizio =
                    CDate::GetInizioPeriodo(months.csPeriodo_DataInizio, 1);
            if (!months.csPeriodo_DataFine.isEmpty())
                months.csPeriodo_DataFine = CDate::GetFineMese(months.csPeriodo_DataFine);
        }
        if (months.DataNelPeriodo(period.GetDataFine()) ||
            months.DataNelPeriodo(period.GetDataInizio()))
            return it.key();
    }
    return QString();
}

// Adds the actual rows to their accounts' balance columns in the file's block, and gives each such
// row the balance reached after it. The rows are taken in their order, on which the running
// balances depend. An opening of 100.00 and a movement of -30.00 leave a balance of 70.00,
// movements of -30.00 and a credit of 30.00.
void JournalTransactions::AccumulateBalances(QVector<TipoRiga> &newRows,
                                             const JournalFileInfo &file)
{
    // The current book's decimals round the values of previous years too.
    const CArrotonda rounding = TransAmountRounding(m_accounting);
    const CArrotonda currencyRounding =
        m_accounting ? m_accounting->GetDatiBaseConta().DecimaliImportiDivisa : rounding;
    const QHash<QString, int> accounts = IndexByAccount(m_contiList);
    const QHash<QString, int> categories = IndexByAccount(m_categorieList);
    const int b = file.baseColumn;
    for (TipoRiga &row : newRows) {
        const QString id = row.GetCampo(JTrans::JCAccountID);
        if (id.isEmpty() || row.GetCampoInt(JTrans::JCValueOrigin) != JTrans::OriginActual)
            continue;
        ListaRighe *list = &m_contiList;
        int index = accounts.value(id, -1);
        if (index < 0) {
            list = &m_categorieList;
            index = categories.value(id, -1);
        }
        if (index < 0)
            continue;
        // A working copy: the lambdas below change it, the running balances are read from it, and
        // SetRiga writes it back at the end. Leaving early would lose the sums.
        TipoRiga account = list->At(index);
        const bool opening = row.GetCampoInt(JTrans::JCOperationType) == JTrans::OperationOpening;
        const QString a = row.GetCampo(JTrans::JCAmount);
        // The sign of the basic amount picks the side for both passes, so the currency amount goes
        // to the same side as the basic one. A zero amount takes the credit way and changes
        // nothing there.
        const bool debit = CDecimal(a) > CDecimal();
        auto add = [&account](int column, const QString &value, const CArrotonda &rule) {
            account.SetCampo(column, TransAddAmounts(account.GetCampo(column), value, rule));
        };
        auto subtract = [&account](int column, const QString &value, const CArrotonda &rule) {
            account.SetCampo(column, SubtractAmounts(account.GetCampo(column), value, rule));
        };
        // The first pass sums the basic amounts, the second the currency amounts five columns
        // further with their own rounding; a row without a currency amount skips the second.
        for (int pass = 0; pass < 2; ++pass) {
            const int o = pass == 0 ? 0 : ValCurrencyOffset;
            const QString value = pass == 0 ? a : row.GetCampo(JTrans::JCAmountCurrency);
            const CArrotonda &rule = pass == 0 ? rounding : currencyRounding;
            if (pass == 1 && value.isEmpty())
                continue;
            add(b + o + ValBalance, value, rule);
            if (opening) {
                add(b + o + ValOpening, value, rule);
            } else {
                add(b + o + ValMovements, value, rule);
                if (debit)
                    add(b + o + ValDebit, value, rule);
                else
                    subtract(b + o + ValCredit, value, rule);
            }
        }
        row.SetCampo(JTrans::JCRunningBalance, account.GetCampo(b + ValBalance));
        row.SetCampo(JTrans::JCRunningBalanceCurrency,
                     account.GetCampo(b + ValCurrencyOffset + ValBalance));
        list->SetRiga(index, account);
    }
}

// Writes what the chart states less what the journal summed: a chart balance of 100.00 against
// 90.00 from the rows gives 10.00. It must follow AccumulateBalances for the same file.
void JournalTransactions::CompareBalances(ListaRighe &list, const JournalFileInfo &file)
{
    const CArrotonda rounding = TransAmountRounding(m_accounting);
    const CArrotonda currencyRounding =
        m_accounting ? m_accounting->GetDatiBaseConta().DecimaliImportiDivisa : rounding;
    const int b = file.baseColumn;
    const bool previousFile = file.fileCode != QLatin1String("C");
    for (int i = 0; i < list.GetCount(); ++i) {
        TipoRiga row = list.At(i);
        if (row.GetCampo(Accounts::Account).isEmpty())
            continue;
        const int c = ValCurrencyOffset;
        row.SetCampo(b + ValDiffOpening, SubtractAmounts(row.GetCampo(Accounts::Opening),
                                                         row.GetCampo(b + ValOpening), rounding));
        row.SetCampo(b + ValDiffOpeningCurrency,
                     SubtractAmounts(row.GetCampo(Accounts::OpeningCurrency),
                                     row.GetCampo(b + c + ValOpening), currencyRounding));
        row.SetCampo(b + ValDiffBalance, SubtractAmounts(row.GetCampo(Accounts::Balance),
                                                         row.GetCampo(b + ValBalance), rounding));
        row.SetCampo(b + ValDiffBalanceCurrency,
                     SubtractAmounts(row.GetCampo(Accounts::BalanceCurrency),
                                     row.GetCampo(b + c + ValBalance), currencyRounding));
        if (previousFile) {
            // The block just below belongs to the next newer file: for "P1" with base 15100 it is
            // 15050, that of "C". An opening of 500.00 there against a balance of 480.00 here
            // gives 20.00, the amount of the closing entry.
            const int newer = b - JournalFileInfo::ColumnsPerFile;
            row.SetCampo(b + ValDiffNextYear,
                         SubtractAmounts(row.GetCampo(newer + ValOpening),
                                         row.GetCampo(b + ValBalance), rounding));
            row.SetCampo(b + ValDiffNextYearCurrency,
                         SubtractAmounts(row.GetCampo(newer + c + ValOpening),
                                         row.GetCampo(b + c + ValBalance), currencyRounding));
        }
        list.SetRiga(i, row);
    }
}

// Makes one row, dated at the end of the file's period, for each account whose balance differs
// from the next year's opening. An account with neither a basic nor a currency difference gets
// none.
void JournalTransactions::AddClosingEntries(QVector<TipoRiga> &newRows, const ListaRighe &list,
                                            const JournalFileInfo &file)
{
    const int b = file.baseColumn;
    for (int i = 0; i < list.GetCount(); ++i) {
        const TipoRiga &account = list.At(i);
        const QString id = account.GetCampo(Accounts::Account);
        const QString amount = account.GetCampo(b + ValDiffNextYear);
        const QString amountCurrency = account.GetCampo(b + ValDiffNextYearCurrency);
        if (id.isEmpty() || (amount.isEmpty() && amountCurrency.isEmpty()))
            continue;
        TipoRiga row;
        row.SetCampo(Transactions::Description, QStringLiteral("Closing entry"));
        row.SetCampoInt(JTrans::JCValueOrigin, JTrans::OriginActual);
        row.SetCampoInt(JTrans::JCOperationType, JTrans::OperationClosing);
        row.SetCampo(JTrans::JCFileOrigin, file.fileCode);
        row.SetCampo(Transactions::Date, file.period.csPeriodo_DataFine);
        row.SetCampo(JTrans::JCAccountID, id);
        row.SetCampo(JTrans::JCAccountCurrency, account.GetCampo(Accounts::Currency));
        row.SetCampo(JTrans::JCAmount, amount);
        row.SetCampo(JTrans::JCAmountCurrency, amountCurrency);
        // The sign of the basic amount picks the side for both currencies. "-20.00" is written as
        // "20.00" in credit, and the currency amount loses its minus with it; on the debit side
        // the currency amount keeps the sign it has.
        const bool negative = amount.startsWith(QLatin1Char('-'));
        auto positive = [](const QString &text) {
            return text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
        };
        row.SetCampo(negative ? JTrans::JCCredit : JTrans::JCDebit, positive(amount));
        row.SetCampo(negative ? JTrans::JCCreditCurrency : JTrans::JCDebitCurrency,
                     negative ? positive(amountCurrency) : amountCurrency);
        row.SetProtezione(TipoRiga::PROT_PROTETTA);
        // Added after the balances were summed, so neither the balance columns nor a running
        // balance include it. It also lies behind the rows the builder numbered and gets its
        // number in AppendNumbered.
        newRows.append(row);
    }
}
