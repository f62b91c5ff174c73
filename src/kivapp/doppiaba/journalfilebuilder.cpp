#include "journalfilebuilder.h"

#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contatext.h"
#include "contbase.h"
#include "contdoppia.h"
#include "journalaccountinfo.h"
#include "journalbase.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "tipocampoconparti.h"
#include "tipocontibase.h"
#include "tipocontidoppia.h"
#include "tipomovdoppia.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QThread>
#include <QtAlgorithms>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

using namespace kiv::col;

namespace {

using JFile = JournalBase;

constexpr int CostCentreColumns[3] = {JFile::JCC1, JFile::JCC2, JFile::JCC3};

// Room for the journal's own columns in the working row of a transaction (segments add more,
// growing it once).
constexpr int kColumnsAddedToRow = 32;
// The columns AppendRow adds (date, period, file) and those AddAccountInfo may add.
constexpr int kColumnsAppended = 5;
constexpr int kAccountInfoColumns = 10;

// One step of the innermost progress operation; false once the user asked to cancel.
bool FileStep()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1);
}

// The same text in storage of its own. Each worker gives the texts that all of its rows copy
// copies of their own: the uses of one text counted from many threads at once make the threads
// wait on each other for the memory holding the count.
QString OwnCopy(const QString &text)
{
    if (text.isNull())
        return QString();
    if (text.isEmpty())
        return QString(QLatin1String(""));
    return QString(text.constData(), text.size());
}

// Steps of the innermost progress operation at once.
bool FileStepRows(int steps)
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(steps);
}

bool IsNegative(const QString &amount)
{
    return amount.startsWith(QLatin1Char('-'));
}

// The contra account of a cash book's VAT row, taken as a double-entry VAT row takes it with the
// account side standing for the debit account and the category side for the credit account: the
// first side for a VAT amount below zero, the second for one above it, else the row's
// calculated contra account.
const QString &CashVatContra(const QString &vatAmount, const QString &first, const QString &second,
                             const QString &calculated)
{
    if (IsNegative(vatAmount) && !first.isEmpty())
        return first;
    if (!vatAmount.isEmpty() && !IsNegative(vatAmount) && !second.isEmpty())
        return second;
    return calculated;
}

QString Negated(const QString &amount)
{
    if (amount.isEmpty())
        return amount;
    return IsNegative(amount) ? amount.mid(1) : QLatin1Char('-') + amount;
}

// Whether text is the decimal text of value (at least 1), without making that text.
bool IsNumberText(const QString &text, int value)
{
    if (value < 1 || text.isEmpty() || text.size() > 10)
        return false;
    for (int k = text.size() - 1; k >= 0; --k) {
        if (value == 0 || text.at(k).unicode() != ushort('0' + value % 10))
            return false;
        value /= 10;
    }
    return value == 0;
}

// text becomes known when both are equal: one text kept instead of two alike.
void ShareEqual(QString &text, const QString &known)
{
    if (!text.isEmpty() && text.constData() != known.constData() && text == known)
        text = known;
}

QString StripMinus(const QString &code)
{
    return code.startsWith(QLatin1Char('-')) ? code.mid(1) : code;
}

int g_pipelineFrom = 4096;
int g_pipelineBatch = 256;
int g_pipelineWave = 4096;
// Below zero: one for each core but the calling thread's, which walks the rows meanwhile.
int g_pipelineWorkers = -1;
// Fewer workers than this made the journal slower than the calling thread alone: handing
// rows and records between threads costs more than one or two workers gain.
constexpr int kFewestWorkers = 3;

int PipelineWorkers(int transactions)
{
    if (transactions < g_pipelineFrom || g_pipelineWorkers == 0)
        return 0;
    if (g_pipelineWorkers > 0)
        return g_pipelineWorkers;
    const int workers = std::min(15, QThread::idealThreadCount() - 1);
    return workers >= kFewestWorkers ? workers : 0;
}


// Each VAT code's description as the table finds it, for the workers making rows: they take it
// from here, not from the table, whose index an event could rebuild while they run.
QHash<QString, QString> VatDescriptions(KDTabDati *vatCodes)
{
    QHash<QString, QString> descriptions;
    if (!vatCodes)
        return descriptions;
    const ListaRighe &codes = vatCodes->GetRighe();
    for (int i = 0; i < codes.GetCount(); ++i) {
        const QString &code = codes.At(i).CampiValori().Valore(VatCodes::VatCode);
        if (code.isEmpty() || descriptions.contains(code))
            continue;
        int found = -1;
        QString description;
        if (vatCodes->FindRiga(VatCodes::VatCode, code, found))
            vatCodes->GetCampo(found, VatCodes::Description, description);
        descriptions.insert(code, description);
    }
    return descriptions;
}

// The text of no currency, referred to by the rows of a single-entry accounting.
const QString &NoCurrency()
{
    static const QString none;
    return none;
}

CArrotonda FileAmountRounding(const ContBase *accounting)
{
    const KivCartella *document = accounting ? accounting->GetDocument() : nullptr;
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

} // namespace

JournalFileBuilder::JournalFileBuilder(JournalTransactions &builder, ContBase *accounting,
                                       const QString &code)
    : m_builder(builder), m_accounting(accounting),
      m_doppia(qobject_cast<ContDoppia *>(accounting)),
      m_cassa(!m_doppia && accounting && accounting->IsTipoCassa()),
      m_numberBase(builder.GetRighe().GetContatore()), m_code(code)
{
}

bool JournalFileBuilder::BuildRows()
{
    const JournalTransactionsParam &param = m_builder.m_param;
    WaitToolOperation operation(4);
    if (!m_doppia && !m_cassa)
        return true;
    if (param.addOpeningAmounts && !AddOpeningRows(JFile::OriginActual))
        return false;
    if (!FileStep())
        return false;
    // The journal reads the transaction groups and their contra accounts from the
    // calculated columns, brought up to date in the same walk.
    if (param.addTransactions && !AddTransactionRowsUpdating())
        return false;
    if (!FileStep())
        return false;
    if (param.addBudget) {
        const KDTabDati *budget = m_accounting->GetTabBudget();
        bool budgetInUse = false;
        if (budget) {
            const ListaRighe &rows = budget->GetRighe();
            for (int i = 0; i < rows.GetCount() && !budgetInUse; ++i)
                budgetInUse = !rows.At(i).IsEmpty();
        }
        if (budgetInUse) {
            if (param.addBudgetOpeningAmounts && !AddOpeningRows(JFile::OriginBudget))
                return false;
            QVector<TipoRiga> expanded = ExpandBudgetRows(budget);
            if (!AddBudgetRows(expanded))
                return false;
        } else if (!AddAccountBudgets()) {
            return false;
        }
    }
    return FileStep();
}

QVector<KDTabDati *> JournalFileBuilder::AccountTables() const
{
    QVector<KDTabDati *> tables;
    if (KDTabDati *accounts = m_accounting->GetTabConti())
        tables.append(accounts);
    if (m_cassa && m_accounting->GetTabCategorie())
        tables.append(m_accounting->GetTabCategorie());
    return tables;
}

bool JournalFileBuilder::IsSelected(const QString &id) const
{
    const QSet<QString> &selection = m_builder.m_param.selectedAccounts;
    return selection.isEmpty() || selection.contains(id);
}

int JournalFileBuilder::OpeningType(bool account, bool cc1, bool cc23) const
{
    if (account)
        return JFile::TypeAccount;
    if (!m_builder.m_param.addSeparateLineForCostCenters)
        return 0;
    if (cc1)
        return JFile::TypeCostCenter1;
    if (cc23)
        return JFile::TypeCostCenter23;
    return 0;
}

void JournalFileBuilder::UpdatePeriod(const QString &date)
{
    // The rows of one transaction share its date: the period texts of the last date serve
    // the rows that follow. They hand over the same text, known without comparing it.
    if (m_period && ((date.constData() == m_periodDate.constData() &&
                      date.size() == m_periodDate.size()) ||
                     date == m_periodDate))
        return;
    m_periodDate = date.isNull() ? QLatin1String("") : date;
    // Transactions need not come by date: each date's texts are kept for when it comes back,
    // instead of being made again (the year's text was one allocation per transaction).
    auto known = m_periods.constFind(m_periodDate);
    if (known == m_periods.constEnd()) {
        PeriodTexts texts;
        const int year = CDate::GetAnno(date);
        if (year > 0 && CDate::IsDataValida(year, CDate::GetMese(date), CDate::GetGiorno(date))) {
            // Mostly one text for a year's dates.
            if (year != m_lastYear) {
                m_lastYear = year;
                m_lastYearText = QString::number(year);
            }
            texts.year = m_lastYearText;
            texts.quarter = ContCampo::TestoNumero(CDate::GetTrimestre(date));
            texts.month = ContCampo::TestoNumero(CDate::GetMese(date));
        }
        known = m_periods.insert(m_periodDate, texts);
    }
    m_period = &*known;
}

void JournalFileBuilder::AppendRow(const TipoRiga &row)
{
    if (!m_builder.m_param.selectedAccounts.isEmpty() &&
        !m_builder.m_param.selectedAccounts.contains(row.GetCampo(JFile::JCAccountID)))
        return;
    // The row gets cells of its own, with room for the columns added here and by the account
    // information, in one allocation: a copy that grew cell by cell reallocated several times
    // per row, a large part of the journal's time and of its peak memory.
    ContCampo cells = row.CampiValori();
    cells.Reserve(cells.count() + kColumnsAppended +
                  (m_builder.m_param.addAccountInfo ? kAccountInfoColumns : 0));
    const QString date = cells.Valore(Transactions::Date);
    if (date.isEmpty() && cells.GetInt(JFile::JCOperationType) == JFile::OperationNormal)
        m_withoutDate = true;
    cells.SetString(JFile::JCTransactionDate, date);
    UpdatePeriod(date);
    cells.SetString(JFile::JCPeriodYear, m_period->year);
    cells.SetString(JFile::JCPeriodQuarter, m_period->quarter);
    cells.SetString(JFile::JCPeriodMonth, m_period->month);
    cells.SetString(JFile::JCFileOrigin, m_code);
    TipoRiga copy(row, 0);
    copy.SetCampiValori(cells);
    if (m_period->year.isEmpty()) {
        // Also out of the second map, as a removed cell is.
        copy.RemoveCampo(JFile::JCPeriodYear);
        copy.RemoveCampo(JFile::JCPeriodQuarter);
        copy.RemoveCampo(JFile::JCPeriodMonth);
    }
    // Protected here, while the copy is still its own: the journal table then shares the row
    // instead of copying it once more.
    copy.SetProtezione(TipoRiga::PROT_PROTETTA);
    copy.SetNumero(m_numberBase + m_newRows.size() + 1);
    m_newRows.append(copy);
    m_numbered = m_newRows.size();
}

void JournalFileBuilder::SetAmounts(TipoRiga &row, const QString &accountId,
                                    const QString &currency, const QString &amount,
                                    const QString &amountCurrency, const QString &segmentSource)
{
    QString inCurrency = amountCurrency;
    if (!m_accounting->GetDatiBaseConta().MultiValuta)
        inCurrency = amount;
    row.SetCampo(JFile::JCAccountID, accountId);
    row.SetCampo(JFile::JCAccountCurrency, currency);
    row.SetCampo(JFile::JCAmount, amount);
    row.SetCampo(JFile::JCAmountCurrency, inCurrency);
    if (IsNegative(amount)) {
        row.SetCampo(JFile::JCCredit, Negated(amount));
        row.SetCampo(JFile::JCCreditCurrency, Negated(inCurrency));
        row.RemoveCampo(JFile::JCDebit);
        row.RemoveCampo(JFile::JCDebitCurrency);
    } else {
        row.SetCampo(JFile::JCDebit, amount);
        row.SetCampo(JFile::JCDebitCurrency, inCurrency);
        row.RemoveCampo(JFile::JCCredit);
        row.RemoveCampo(JFile::JCCreditCurrency);
    }

    if (!m_builder.m_param.addSegmenti || segmentSource.isEmpty()) {
        AppendRow(row);
        return;
    }
    const TipoCampoConParti parts = m_accounting->NewTipoCampoConto();
    const int count = static_cast<int>(parts.GetPartCount(segmentSource));
    QVector<int> written;
    for (int level = 1; level < count && level <= JFile::SegmentLevels; ++level) {
        const QString part = parts.GetPartByIndex(segmentSource, level);
        if (part.isEmpty())
            continue;
        row.SetCampo(JFile::JCSegment1 - 1 + level, part);
        written.append(level);
        m_builder.m_maxSegmentLevel = std::max(m_builder.m_maxSegmentLevel, level);
    }
    AppendRow(row);
    for (int level : std::as_const(written))
        row.RemoveCampo(JFile::JCSegment1 - 1 + level);
}

void JournalFileBuilder::SetVatColumns(TipoRiga &row) const
{
    const QString code = row.GetCampo(Transactions::VatCode);
    if (code.isEmpty())
        return;
    const QString withoutSign = StripMinus(code);
    if (withoutSign != code)
        row.SetCampo(JFile::JCVatCodWithMinus, QStringLiteral("1"));
    else
        row.RemoveCampo(JFile::JCVatCodWithMinus);
    row.SetCampo(JFile::JCVatCodWithoutSign, withoutSign);
    row.RemoveCampo(JFile::JCVatCodDescription);
    if (KDTabDati *vatCodes = m_accounting->GetTabCodiciIva()) {
        int index = -1;
        QString description;
        if (vatCodes->FindRiga(VatCodes::VatCode, withoutSign, index) &&
            vatCodes->GetCampo(index, VatCodes::Description, description) && !description.isEmpty())
            row.SetCampo(JFile::JCVatCodDescription, description);
    }
    const QString signNegative = row.GetCampo(Transactions::VatSignNegative);
    row.SetCampo(JFile::JCVatSignPostedNegative, signNegative);
    const QString taxable = row.GetCampo(Transactions::VatTaxable);
    if (!taxable.isEmpty()) {
        QString absolute = StripMinus(taxable);
        row.SetCampo(JFile::JCVatTaxableSignPosted,
                     signNegative.isEmpty() ? absolute : Negated(absolute));
    }
}

bool JournalFileBuilder::AddTransactionRows(const QVector<TipoRiga> &rows, int origin,
                                            int operationType)
{
    if (m_cassa)
        return AddTransactionRowsCassa(rows, origin, operationType);
    if (!m_doppia)
        return true;
    WaitToolOperation operation(rows.size());
    TipoMovDoppia record;
    for (int i = 0; i < rows.size(); ++i) {
        AddTransactionRowGeneral(i, rows.at(i), origin, operationType, record);
        if (!FileStep())
            return false;
    }
    return true;
}

TipoRiga JournalFileBuilder::NewWorkingRow(int i, const TipoRiga &source, int origin,
                                           int operationType)
{
    // The working row is written many times: its cells get room for all of it at once.
    ContCampo cells = source.CampiValori();
    cells.Reserve(cells.count() + kColumnsAddedToRow);
    TipoRiga row(source);
    row.SetCampiValori(cells);
    cells = ContCampo();
    row.SetCampoInt(JFile::JCValueOrigin, origin);
    row.SetCampoInt(JFile::JCOperationType, operationType);
    row.SetCampoInt(JFile::JCTransactionRowNumber, i + 1);
    return row;
}

void JournalFileBuilder::AddTransactionRowGeneral(int i, const TipoRiga &source, int origin,
                                                  int operationType, TipoMovDoppia &record)
{
    const JournalTransactionsParam &param = m_builder.m_param;
    TipoRiga row = NewWorkingRow(i, source, origin, operationType);
    m_doppia->ReadTransactionRow(i, source, record);

    if (param.addVatInfo && !record.vatCode.isEmpty())
        SetVatColumns(row);

    for (int k = 0; k < 3; ++k) {
        const QString &id = record.cc[k].ccId;
        if (!id.isEmpty() && IsSelected(id))
            row.SetCampo(CostCentreColumns[k], id.mid(1));
    }

    const QString calculatedContra = source.GetCampo(Transactions::ContraCalculated);
    QString amount;
    QString amountCurrency;
    if (!record.debitAccount.isEmpty() && IsSelected(record.debitAccount)) {
        const QString contra =
            record.creditAccount.isEmpty() ? calculatedContra : record.creditAccount;
        row.SetCampo(JFile::JCContraAccount, contra);
        row.SetCampoInt(JFile::JCAccountType, JFile::TypeAccount);
        record.GetDebitAccountAmounts(amount, amountCurrency);
        SetAmounts(row, record.debitAccount, record.debitCurrency, amount, amountCurrency,
                   record.debitText);
    }
    if (!record.creditAccount.isEmpty() && IsSelected(record.creditAccount)) {
        const QString contra =
            record.debitAccount.isEmpty() ? calculatedContra : record.debitAccount;
        row.SetCampo(JFile::JCContraAccount, contra);
        row.SetCampoInt(JFile::JCAccountType, JFile::TypeAccount);
        record.GetCreditAccountAmounts(amount, amountCurrency);
        SetAmounts(row, record.creditAccount, record.creditCurrency, amount, amountCurrency,
                   record.creditText);
    }
    const bool vatAccountRow = !record.vatAccount.isEmpty() && IsSelected(record.vatAccount);
    if (vatAccountRow || (param.addVatInfo && !record.vatCode.isEmpty())) {
        record.GetVatAccountAmounts(amount, amountCurrency);
        QString contra = calculatedContra;
        if (IsNegative(amount) && !record.debitAccount.isEmpty())
            contra = record.debitAccount;
        else if (!amount.isEmpty() && !IsNegative(amount) && !record.creditAccount.isEmpty())
            contra = record.creditAccount;
        row.SetCampo(JFile::JCVatIsVatOperation, QStringLiteral("1"));
        row.SetCampo(JFile::JCContraAccount, contra);
        row.SetCampoInt(JFile::JCAccountType, JFile::TypeAccount);
        SetAmounts(row, record.vatAccount, record.vatAccountCurrency, amount, amountCurrency,
                   record.vatAccountText);
    }
    for (int column : {JFile::JCContraAccount, JFile::JCContraAccountDes,
                       JFile::JCVatIsVatOperation, JFile::JCC1, JFile::JCC2, JFile::JCC3})
        row.RemoveCampo(column);

    if (param.addSeparateLineForCostCenters) {
        for (int k = 0; k < 3; ++k) {
            const TipoMovBase::CentroCosto &centre = record.cc[k];
            if (centre.ccId.isEmpty() || !IsSelected(centre.ccId))
                continue;
            row.SetCampoInt(JFile::JCAccountType,
                            k == 0 ? JFile::TypeCostCenter1 : JFile::TypeCostCenter23);
            bool found = false;
            switch (k) {
            case 0:
                found = record.GetCc1Amounts(amount, amountCurrency);
                break;
            case 1:
                found = record.GetCc2Amounts(amount, amountCurrency);
                break;
            default:
                found = record.GetCc3Amounts(amount, amountCurrency);
                break;
            }
            Q_UNUSED(found)
            SetAmounts(row, centre.ccId, centre.ccCurrency, amount, amountCurrency, QString());
        }
    }
}

// The journal's columns written on the working row of one transaction, kept apart from the
// transaction's own cells, which are never copied for it: each journal row is then made with
// one merge of the two, in one allocation. A removal is kept as an empty value. Every column
// the journal writes on a transaction's working row lies between First and Last.
//
// A text made for the edits is kept in them (Set); a text that stays as it is while the
// transaction's rows are made (its record's, its own cells, the builder's file code and
// period texts) is only referred to (Refer), without the two reference counts of a copy:
// a journal row takes a dozen of them. Every column referred to is written again, or
// removed, for each row that could hold another value, so no row reads a text that changed.
class JournalFileBuilder::RowEdits
{
public:
    static constexpr int First = JFile::JCTransactionDate;
    static constexpr int Last = JFile::JCVatTaxableSignPosted;

    // A removal takes the cell out of the row's second map too: the edits stand for the
    // working row only where that map holds nothing in the journal's columns.
    [[nodiscard]] static bool Apply(const TipoRiga &row)
    {
        return !row.CampiSecondari().HasValueBetween(First, Last);
    }

    // ownTexts: numbers of its own rather than the program's shared ones, for a worker.
    explicit RowEdits(bool ownTexts = false)
    {
        for (int value = 1; value < SmallNumbers; ++value)
            m_numbers[value] = ownTexts ? OwnCopy(ContCampo::TestoNumero(value))
                                        : ContCampo::TestoNumero(value);
    }

    void Begin(const ContCampo &source)
    {
        m_source = &source;
        for (quint64 &word : m_written)
            word = 0;
    }
    void Set(int column, const QString &text)
    {
        const int k = Slot(column);
        if (k < 0)
            return;
        m_owned[k] = text;
        m_texts[k] = &m_owned[k];
    }
    // text must stay unchanged until the rows made with it are appended.
    void Refer(int column, const QString &text)
    {
        const int k = Slot(column);
        if (k >= 0)
            m_texts[k] = &text;
    }
    void SetInt(int column, int value)
    {
        if (value == 0)
            Remove(column);
        else if (value < SmallNumbers)
            Refer(column, m_numbers[value]);
        else
            Set(column, ContCampo::TestoNumero(value));
    }
    void Remove(int column) { Refer(column, Empty()); }
    [[nodiscard]] bool IsWritten(int column) const
    {
        const int k = column - First;
        return k >= 0 && k < Slots && (m_written[k / 64] & (quint64(1) << (k % 64))) != 0;
    }
    [[nodiscard]] const QString &Get(int column) const
    {
        return IsWritten(column) ? *m_texts[column - First] : m_source->Valore(column);
    }
    // The edits by rising column, an empty value for a removal, with cells (columns rising
    // inside the range) in the place of the edits of their columns, for one row: the texts are
    // referred to, not copied, and stay valid until the next change of the edits or cells.
    // Without removals, the entries with an empty text are left out: for a row without cells
    // in the range, where removing changes nothing.
    const ContCampoRif *Entries(const ContCampoRif *cells, int cellCount, bool removals,
                                int &count)
    {
        count = 0;
        int c = 0;
        const auto add = [&](const ContCampoRif &entry) {
            if (removals || !entry.valore->isEmpty())
                m_entries[count++] = entry;
        };
        const auto cellsBelow = [&](int column) {
            for (; c < cellCount && cells[c].colonna < column; ++c) {
                if (cells[c].colonna < First) {
                    // Below the range the entries would not rise: refused in every build.
                    Q_ASSERT(false);
                    continue;
                }
                add(cells[c]);
            }
        };
        for (int w = 0; w < Words; ++w) {
            for (quint64 bits = m_written[w]; bits != 0; bits &= bits - 1) {
                const int k = w * 64 + qCountTrailingZeroBits(bits);
                cellsBelow(First + k);
                if (c < cellCount && cells[c].colonna == First + k) {
                    add(cells[c]);
                    ++c;
                } else {
                    add({First + k, m_texts[k]});
                }
            }
        }
        cellsBelow(Last + 1);
        Q_ASSERT(c == cellCount);
        return m_entries;
    }

private:
    static constexpr int Slots = Last - First + 1;
    static constexpr int Words = (Slots + 63) / 64;
    // The codes a row takes (kinds of account, origins, operations), as the shared texts of
    // their numbers, referred to.
    static constexpr int SmallNumbers = 32;
    // The slot of a written column, marked as written; -1 outside the range, which would write
    // past the arrays: refused in every build.
    int Slot(int column)
    {
        if (column < First || column > Last) {
            Q_ASSERT(false);
            return -1;
        }
        const int k = column - First;
        m_written[k / 64] |= quint64(1) << (k % 64);
        return k;
    }
    static const QString &Empty()
    {
        static const QString empty;
        return empty;
    }
    const ContCampo *m_source = nullptr;
    QString m_numbers[SmallNumbers];
    quint64 m_written[Words] = {};
    const QString *m_texts[Slots] = {};
    QString m_owned[Slots];
    ContCampoRif m_entries[Slots];
};

const JournalAccountInfo *JournalFileBuilder::FindAccountInfo(const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    // The rows of one transaction ask for its two or three accounts, each as account and as
    // contra account, through texts shared with the transaction's record: a text met lately
    // is known by its data without hashing it again. A text kept here is never written
    // while shared, so the same data is the same id.
    for (const KnownInfo &known : m_knownInfo) {
        if (known.id.constData() == id.constData() && known.id.size() == id.size())
            return known.info;
    }
    const JournalAccountInfo *info = m_accountInfo->value(id, nullptr);
    KnownInfo &slot = m_knownInfo[m_nextKnown];
    m_nextKnown = (m_nextKnown + 1) % KnownInfoCount;
    slot.id = id;
    slot.info = info;
    return info;
}

void JournalFileBuilder::SetVatColumnsDirect(RowEdits &edits, const TipoRiga &source) const
{
    const ContCampo &cells = source.CampiValori();
    const QString &code = cells.Valore(Transactions::VatCode);
    if (code.isEmpty())
        return;
    const QString withoutSign = StripMinus(code);
    if (withoutSign != code)
        edits.Set(JFile::JCVatCodWithMinus, QStringLiteral("1"));
    else
        edits.Remove(JFile::JCVatCodWithMinus);
    edits.Set(JFile::JCVatCodWithoutSign, withoutSign);
    edits.Remove(JFile::JCVatCodDescription);
    if (m_vatDescriptions) {
        const QString description = m_vatDescriptions->value(withoutSign);
        if (!description.isEmpty())
            edits.Set(JFile::JCVatCodDescription, description);
    } else if (KDTabDati *vatCodes = m_accounting->GetTabCodiciIva()) {
        int index = -1;
        QString description;
        if (vatCodes->FindRiga(VatCodes::VatCode, withoutSign, index) &&
            vatCodes->GetCampo(index, VatCodes::Description, description) && !description.isEmpty())
            edits.Set(JFile::JCVatCodDescription, description);
    }
    const QString &signNegative = cells.Valore(Transactions::VatSignNegative);
    edits.Refer(JFile::JCVatSignPostedNegative, signNegative);
    const QString &taxable = cells.Valore(Transactions::VatTaxable);
    if (!taxable.isEmpty()) {
        const QString absolute = StripMinus(taxable);
        edits.Set(JFile::JCVatTaxableSignPosted,
                  signNegative.isEmpty() ? absolute : Negated(absolute));
    }
}

void JournalFileBuilder::AppendRowDirect(RowEdits &edits, const TipoRiga &source,
                                         int operationType)
{
    const JournalTransactionsParam &param = m_builder.m_param;
    if (!param.selectedAccounts.isEmpty() &&
        !param.selectedAccounts.contains(edits.Get(JFile::JCAccountID)))
        return;
    const QString &date = source.CampiValori().Valore(Transactions::Date);
    if (date.isEmpty() && operationType == JFile::OperationNormal)
        m_withoutDate = true;
    // These columns are written again for every row appended, so leaving them on the working
    // row changes no later row.
    edits.Refer(JFile::JCTransactionDate, date);
    UpdatePeriod(date);
    edits.Refer(JFile::JCPeriodYear, m_period->year);
    edits.Refer(JFile::JCPeriodQuarter, m_period->quarter);
    edits.Refer(JFile::JCPeriodMonth, m_period->month);
    edits.Refer(JFile::JCFileOrigin, m_code);
    // The account information belongs to this row alone: it joins the edits for the merge
    // without being written into them.
    ContCampoRif info[JournalTransactions::AccountInfoColumns];
    int infoCount = 0;
    if (m_accountInfo) {
        infoCount = JournalTransactions::AccountInfoRefs(
            FindAccountInfo(edits.Get(JFile::JCAccountID)), edits.Get(JFile::JCAmount),
            FindAccountInfo(edits.Get(JFile::JCContraAccount)), info, m_negation);
    }
    // A transaction row holds no cells in the journal's columns (unless a file put some
    // there): its row's own columns then lie above all of its cells, and are copied in one
    // pass without the removals, which would find nothing to remove.
    const ContCampo &base = source.CampiValori();
    const int spare = param.addAccountInfo && !m_accountInfo ? kAccountInfoColumns : 0;
    const bool over = spare == 0 && base.GetMaxColonna() < RowEdits::First;
    int count = 0;
    const ContCampoRif *entries = edits.Entries(info, infoCount, !over, count);
    ContCampo cells;
    if (over)
        cells.SetOver(base, entries, count);
    else
        cells.SetMerged(base, entries, count, spare);
    TipoRiga copy(source, std::move(cells));
    copy.SetProtezione(TipoRiga::PROT_PROTETTA);
    copy.SetNumero(m_numberBase + m_newRows.size() + 1);
    m_newRows.append(copy);
    m_numbered = m_newRows.size();
}

void JournalFileBuilder::SetAmountsDirect(RowEdits &edits, const TipoRiga &source,
                                          const QString &accountId, const QString &currency,
                                          const QString &amount, const QString &amountCurrency,
                                          const QString &segmentSource, int operationType,
                                          const QString &positive,
                                          const QString &positiveCurrency)
{
    const QString &inCurrency =
        m_accounting->GetDatiBaseConta().MultiValuta ? amountCurrency : amount;
    // Each row of the transaction writes all of these again: its record's texts and the
    // amounts of its caller, which change only from one row to the next.
    edits.Refer(JFile::JCAccountID, accountId);
    edits.Refer(JFile::JCAccountCurrency, currency);
    edits.Refer(JFile::JCAmount, amount);
    edits.Refer(JFile::JCAmountCurrency, inCurrency);
    if (IsNegative(amount)) {
        // The credit side's amounts are its record's with a minus: their texts without it
        // are shared instead of made again for every row, and remembered with them for the
        // section amount.
        const auto withoutMinus = [this](const QString &text, const QString &known) {
            const bool same = IsNegative(text) && text.size() == known.size() + 1 &&
                              QStringView(text).mid(1) == QStringView(known);
            if (!same)
                return m_negation.Of(text);
            m_negation.Remember(text, known);
            return known;
        };
        // The amount last, so that its pair is the one remembered.
        const QString creditCurrency =
            withoutMinus(inCurrency, &inCurrency == &amount ? positive : positiveCurrency);
        edits.Set(JFile::JCCredit, withoutMinus(amount, positive));
        edits.Set(JFile::JCCreditCurrency, creditCurrency);
        edits.Remove(JFile::JCDebit);
        edits.Remove(JFile::JCDebitCurrency);
    } else {
        edits.Refer(JFile::JCDebit, amount);
        edits.Refer(JFile::JCDebitCurrency, inCurrency);
        edits.Remove(JFile::JCCredit);
        edits.Remove(JFile::JCCreditCurrency);
    }

    if (!m_builder.m_param.addSegmenti || segmentSource.isEmpty()) {
        AppendRowDirect(edits, source, operationType);
        return;
    }
    const TipoCampoConParti parts = m_accounting->NewTipoCampoConto();
    const int count = static_cast<int>(parts.GetPartCount(segmentSource));
    int written[JFile::SegmentLevels];
    int writtenCount = 0;
    for (int level = 1; level < count && level <= JFile::SegmentLevels; ++level) {
        const QString part = parts.GetPartByIndex(segmentSource, level);
        if (part.isEmpty())
            continue;
        edits.Set(JFile::JCSegment1 - 1 + level, part);
        written[writtenCount++] = level;
        if (m_lane)
            m_laneSegmentLevel = std::max(m_laneSegmentLevel, level);
        else
            m_builder.m_maxSegmentLevel = std::max(m_builder.m_maxSegmentLevel, level);
    }
    AppendRowDirect(edits, source, operationType);
    for (int w = 0; w < writtenCount; ++w)
        edits.Remove(JFile::JCSegment1 - 1 + written[w]);
}

void JournalFileBuilder::AddTransactionRowDirect(RowEdits &edits, int i, const TipoRiga &source,
                                                 int origin, int operationType,
                                                 const TipoMovDoppia &record)
{
    const JournalTransactionsParam &param = m_builder.m_param;
    edits.Begin(source.CampiValori());
    edits.SetInt(JFile::JCValueOrigin, origin);
    edits.SetInt(JFile::JCOperationType, operationType);
    // A row outside a group holds its own number as its group index: the text is shared
    // rather than made again for every transaction.
    const QString &groupIndex = source.CampiValori().Valore(Transactions::ProbableIndexGroup);
    if (IsNumberText(groupIndex, i + 1))
        edits.Refer(JFile::JCTransactionRowNumber, groupIndex);
    else
        edits.SetInt(JFile::JCTransactionRowNumber, i + 1);

    if (param.addVatInfo && !record.vatCode.isEmpty())
        SetVatColumnsDirect(edits, source);

    for (int k = 0; k < 3; ++k) {
        const QString &id = record.cc[k].ccId;
        if (!id.isEmpty() && IsSelected(id))
            edits.Set(CostCentreColumns[k], id.mid(1));
    }

    const QString &calculatedContra = source.CampiValori().Valore(Transactions::ContraCalculated);
    // The recheck keeps each side's amount in the transaction's cells, the credit side's with
    // its minus: the journal's negations of the amount are those texts.
    const QString &creditSide = source.CampiValori().Valore(AccountCard::AccountCreditAmount);
    m_negation.Remember(record.debitAmount, creditSide);
    QString amount;
    QString amountCurrency;
    if (!record.debitAccount.isEmpty() && IsSelected(record.debitAccount)) {
        edits.Refer(JFile::JCContraAccount,
                    record.creditAccount.isEmpty() ? calculatedContra : record.creditAccount);
        edits.SetInt(JFile::JCAccountType, JFile::TypeAccount);
        record.GetDebitAccountAmounts(amount, amountCurrency);
        SetAmountsDirect(edits, source, record.debitAccount, record.debitCurrency, amount,
                         amountCurrency, record.debitText, operationType);
    }
    if (!record.creditAccount.isEmpty() && IsSelected(record.creditAccount)) {
        edits.Refer(JFile::JCContraAccount,
                    record.debitAccount.isEmpty() ? calculatedContra : record.debitAccount);
        edits.SetInt(JFile::JCAccountType, JFile::TypeAccount);
        record.GetCreditAccountAmounts(amount, amountCurrency);
        // Made anew by the record with their minus. The recheck keeps the same texts in the
        // transaction's own cells of each side's amount, and the debit row may have made them
        // for its section amount: one text is kept for all.
        ShareEqual(amount, creditSide);
        if (amountCurrency == amount)
            amountCurrency = amount;
        else
            ShareEqual(amountCurrency,
                       source.CampiValori().Valore(AccountCard::AccountCreditAmountCurrency));
        amount = m_negation.Shared(amount);
        amountCurrency = m_negation.Shared(amountCurrency);
        SetAmountsDirect(edits, source, record.creditAccount, record.creditCurrency, amount,
                         amountCurrency, record.creditText, operationType,
                         record.creditAmount, record.creditAmountCurrency);
    }
    const bool vatAccountRow = !record.vatAccount.isEmpty() && IsSelected(record.vatAccount);
    if (vatAccountRow || (param.addVatInfo && !record.vatCode.isEmpty())) {
        record.GetVatAccountAmounts(amount, amountCurrency);
        const QString *contra = &calculatedContra;
        if (IsNegative(amount) && !record.debitAccount.isEmpty())
            contra = &record.debitAccount;
        else if (!amount.isEmpty() && !IsNegative(amount) && !record.creditAccount.isEmpty())
            contra = &record.creditAccount;
        edits.Set(JFile::JCVatIsVatOperation, QStringLiteral("1"));
        edits.Refer(JFile::JCContraAccount, *contra);
        edits.SetInt(JFile::JCAccountType, JFile::TypeAccount);
        SetAmountsDirect(edits, source, record.vatAccount, record.vatAccountCurrency, amount,
                         amountCurrency, record.vatAccountText, operationType);
    }
    for (int column : {JFile::JCContraAccount, JFile::JCContraAccountDes,
                       JFile::JCVatIsVatOperation, JFile::JCC1, JFile::JCC2, JFile::JCC3})
        edits.Remove(column);

    if (param.addSeparateLineForCostCenters) {
        for (int k = 0; k < 3; ++k) {
            const TipoMovBase::CentroCosto &centre = record.cc[k];
            if (centre.ccId.isEmpty() || !IsSelected(centre.ccId))
                continue;
            edits.SetInt(JFile::JCAccountType,
                         k == 0 ? JFile::TypeCostCenter1 : JFile::TypeCostCenter23);
            if (k == 0)
                record.GetCc1Amounts(amount, amountCurrency);
            else if (k == 1)
                record.GetCc2Amounts(amount, amountCurrency);
            else
                record.GetCc3Amounts(amount, amountCurrency);
            SetAmountsDirect(edits, source, centre.ccId, centre.ccCurrency, amount,
                             amountCurrency, QString(), operationType);
        }
    }
}

void JournalFileBuilder::AddTransactionRowGeneralWithInfo(int index, const TipoRiga &source,
                                                          TipoMovDoppia &record)
{
    const int first = m_newRows.size();
    AddTransactionRowGeneral(index, source, JFile::OriginActual, JFile::OperationNormal, record);
    AddAccountInfoFrom(first);
}

void JournalFileBuilder::AddAccountInfoFrom(int first)
{
    // The direct way adds the account information as it makes each row; rows made this way
    // get it here, once made.
    for (int r = first; m_accountInfo && r < m_newRows.size(); ++r) {
        ContCampoVoce info[JournalTransactions::AccountInfoColumns];
        const ContCampo &cells = m_newRows.at(r).CampiValori();
        const int count = JournalTransactions::AccountInfoCells(
            FindAccountInfo(cells.Valore(JFile::JCAccountID)), cells.Valore(JFile::JCAmount),
            FindAccountInfo(cells.Valore(JFile::JCContraAccount)), info);
        if (count > 0)
            m_newRows[r].SetCampi(info, count);
    }
}

bool JournalFileBuilder::AddTransactionRowsDirect(const ListaRighe &rows, int origin,
                                                  int operationType)
{
    if (!m_doppia) {
        QVector<TipoRiga> list;
        list.reserve(rows.GetCount());
        for (int i = 0; i < rows.GetCount(); ++i)
            list.append(rows.At(i));
        return AddTransactionRows(list, origin, operationType);
    }
    WaitToolOperation operation(rows.GetCount());
    TipoMovDoppia record;
    const auto edits = std::make_unique<RowEdits>();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &source = rows.At(i);
        if (RowEdits::Apply(source)) {
            m_doppia->ReadTransactionRow(i, source, record);
            AddTransactionRowDirect(*edits, i, source, origin, operationType, record);
        } else {
            AddTransactionRowGeneral(i, source, origin, operationType, record);
        }
        if (!FileStep())
            return false;
    }
    return true;
}

// Threads of one build taking jobs in the order given.
class JournalFileBuilder::Pipeline
{
public:
    // As many workers as the system lets start, up to workers; Count() says how many.
    explicit Pipeline(int workers)
    {
        try {
            for (int w = 0; w < workers; ++w)
                m_threads.emplace_back([this, w] { Work(w); });
        } catch (const std::system_error &) {
            // Out of threads: the workers started do the work, or the caller does it alone.
        }
    }
    ~Pipeline()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    [[nodiscard]] int Count() const { return int(m_threads.size()); }

    // job gets the number of the worker running it, from 0.
    void Give(std::function<void(int)> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }
    // Runs the oldest job not yet taken on the calling thread, as worker; false when there
    // was none.
    bool RunWaiting(int worker)
    {
        std::function<void(int)> job;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_jobs.empty())
                return false;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job(worker);
        return true;
    }

private:
    void Work(int worker)
    {
        for (;;) {
            std::function<void(int)> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job(worker);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void(int)>> m_jobs;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

bool JournalFileBuilder::AddTransactionRowsUpdating()
{
    KDTabDati *table = m_accounting->GetTabMovimenti();
    if (m_cassa && table)
        return AddTransactionRowsCassaUpdating(table);
    if (!m_doppia || !table) {
        m_accounting->UpdateTransactionsCalculatedColumns();
        return AddTransactionRowsDirect(table ? table->GetRighe() : ListaRighe(),
                                        JFile::OriginActual, JFile::OperationNormal);
    }
    const int workers = PipelineWorkers(table->GetRowCount());
    if (workers > 0) {
        Pipeline pipeline(workers);
        if (pipeline.Count() > 0)
            return AddTransactionRowsPipelined(table, pipeline);
    }
    m_newRows.reserve(m_newRows.size() + 2 * table->GetRowCount());
    WaitToolOperation operation(table->GetRowCount());
    const auto edits = std::make_unique<RowEdits>();
    TipoMovDoppia own;
    bool goOn = true;
    m_infoRowsBegin = m_newRows.size();
    const KDTabDati *transactions = m_doppia->GetTabMovimenti();
    const int rowCount = transactions ? transactions->GetRowCount() : 0;
    int visited = 0;
    m_doppia->UpdateCalculatedColumnsVisiting(
        [&](int i, const TipoRiga &row, const TipoMovDoppia &record) {
            ++visited;
            if (RowEdits::Apply(row)) {
                AddTransactionRowDirect(*edits, i, row, JFile::OriginActual, JFile::OperationNormal,
                                        record);
            } else {
                AddTransactionRowGeneralWithInfo(i, row, own);
            }
            goOn = FileStep();
            return goOn;
        });
    // A walk that stopped without being cancelled met a table changed under it: the journal
    // would miss rows, so the build ends as a cancelled one does.
    if (goOn && visited != rowCount)
        goOn = false;
    if (m_accountInfo)
        m_infoRowsEnd = m_newRows.size();
    else
        m_infoRowsBegin = 0;
    return goOn;
}

// ---- Rows made by worker threads -------------------------------------------------------------
//
// Reading a transaction (its accounts, rates and VAT) and making its journal rows from what was
// read need nothing but the row, the book's other tables and this builder's options; only the
// calculated columns (the groups of transactions) must be brought up to date row after row in
// table order. So the transactions go in batches: a worker reads a batch, the calling thread
// walks it in order writing the calculated columns, and a worker (with a builder of its own)
// makes its rows. The rows come back batch by batch in the order of the transactions and are
// numbered as they are appended, so the journal is the one the calling thread alone would have
// made, row for row. No worker reads the book while the progress service lets events run.

void JournalFileBuilder::SetPipeline(int fromRows, int batchRows, int workers, int waveRows)
{
    g_pipelineFrom = std::max(0, fromRows);
    g_pipelineBatch = std::max(1, batchRows);
    g_pipelineWorkers = workers;
    g_pipelineWave = std::max(1, waveRows);
}


// What a worker's rows copy from the builder, in copies of its own (see OwnCopy); made by the
// worker itself on its first batch.
struct JournalFileBuilder::WorkerTexts
{
    void Make(const JournalFileBuilder &from)
    {
        code = OwnCopy(from.m_code);
        if (from.m_accountInfo) {
            infos.reserve(from.m_accountInfo->size());
            for (auto it = from.m_accountInfo->cbegin(); it != from.m_accountInfo->cend(); ++it) {
                if (!it.value())
                    continue;
                JournalAccountInfo info;
                info.id = OwnCopy(it.value()->id);
                info.description = OwnCopy(it.value()->description);
                info.gr = OwnCopy(it.value()->gr);
                info.grDescription = OwnCopy(it.value()->grDescription);
                info.grPath = OwnCopy(it.value()->grPath);
                info.bClass = OwnCopy(it.value()->bClass);
                info.section = OwnCopy(it.value()->section);
                infos.push_back(info);
            }
            // The vector is whole: pointers into it stay.
            int n = 0;
            for (auto it = from.m_accountInfo->cbegin(); it != from.m_accountInfo->cend(); ++it)
                index.insert(it.key(), it.value() ? &infos[n++] : nullptr);
            withInfo = true;
        }
        made = true;
    }

    // The lane's rows take these texts from here on; what it remembered of others' goes.
    void Lend(JournalFileBuilder &lane)
    {
        if (lane.m_lentBy == this)
            return;
        lane.m_lentBy = this;
        lane.m_code = code;
        lane.m_accountInfo = withInfo ? &index : nullptr;
        for (KnownInfo &known : lane.m_knownInfo)
            known = KnownInfo();
    }

    bool made = false;
    bool withInfo = false;
    RowEdits edits{true};
    QString code;
    std::vector<JournalAccountInfo> infos;
    QHash<QString, const JournalAccountInfo *> index;
};

// The turn of a batch, passing between the calling thread and one worker; the lock orders
// what each wrote before passing it.
struct JournalFileBuilder::BatchTurn
{
    void Pass()
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = false;
    }
    void Done()
    {
        // Told under the lock: the walk may free the batch as soon as it sees done, and must
        // not while this thread is still telling it.
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_one();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return done; });
    }
    [[nodiscard]] bool IsDone()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }

    std::mutex mutex;
    std::condition_variable finished;
    bool done = true;
};

struct JournalFileBuilder::Batch : BatchTurn
{
    explicit Batch(const JournalFileBuilder &from)
        : lane(from)
    {
        lane.m_newRows = QVector<TipoRiga>();
        lane.m_lane = true;
        lane.m_laneSegmentLevel = 0;
        lane.m_withoutDate = false;
        // Its own period texts: a shared table would be written by two threads.
        lane.m_periods = QHash<QString, PeriodTexts>();
        lane.m_period = nullptr;
        lane.m_periodDate = QString();
    }

    void Resize(int count)
    {
        used = count;
        while (int(records.size()) < count) {
            records.emplace_back();
            rows.append(TipoRiga());
            direct.append(false);
            ends.append(0);
        }
    }

    void Read(ContDoppia *logic, const ListaRighe &table)
    {
        for (int k = 0; k < used; ++k)
            logic->ReadTransactionRow(first + k, table.At(first + k), records[k]);
    }

    void Make(WorkerTexts &texts)
    {
        texts.Lend(lane);
        for (int k = 0; k < used; ++k) {
            if (direct.at(k)) {
                lane.AddTransactionRowDirect(texts.edits, first + k, rows.at(k),
                                             JFile::OriginActual, JFile::OperationNormal,
                                             records[k]);
                // Let go here of what the rows now share: the walk would otherwise pay for
                // each text's count, last touched on this thread, when it reads again.
                records[k].Reset(0);
                rows[k] = TipoRiga();
            }
            ends[k] = lane.m_newRows.size();
        }
    }

    JournalFileBuilder lane;
    int first = 0;
    int used = 0;
    // Kept from batch to batch: reading into them again costs no allocation of a record.
    std::vector<TipoMovDoppia> records;
    // Each transaction as walked, while its rows are made; direct: made by the worker, else
    // on the calling thread when the batch's rows are taken.
    QVector<TipoRiga> rows;
    QVector<bool> direct;
    // The worker's row count after each transaction.
    QVector<int> ends;
};

void JournalFileBuilder::TakeRows(Batch &batch, TipoMovDoppia &own)
{
    QVector<TipoRiga> &made = batch.lane.m_newRows;
    int from = 0;
    for (int k = 0; k < batch.used; ++k) {
        if (batch.direct.at(k)) {
            for (int r = from; r < batch.ends.at(k); ++r) {
                TipoRiga &row = made[r];
                row.SetNumero(m_numberBase + m_newRows.size() + 1);
                m_newRows.append(std::move(row));
            }
            from = batch.ends.at(k);
            continue;
        }
        AddTransactionRowGeneralWithInfo(batch.first + k, batch.rows.at(k), own);
        batch.rows[k] = TipoRiga();
    }
    made.resize(0);
    m_numbered = m_newRows.size();
    m_withoutDate = m_withoutDate || batch.lane.m_withoutDate;
    batch.lane.m_withoutDate = false;
    m_builder.m_maxSegmentLevel =
        std::max(m_builder.m_maxSegmentLevel, batch.lane.m_laneSegmentLevel);
    batch.used = 0;
}

bool JournalFileBuilder::AddTransactionRowsPipelined(KDTabDati *table, Pipeline &pipeline)
{
    const int workers = pipeline.Count();
    const QHash<QString, QString> vatDescriptions = VatDescriptions(m_accounting->GetTabCodiciIva());
    m_vatDescriptions = &vatDescriptions;
    // Reading on workers too, unless a walk around this build keeps account cells.
    const bool readByWorkers = m_doppia->CanReadTransactionsConcurrently();
    if (readByWorkers)
        m_doppia->PrepareConcurrentReading();
    const int batchRows = g_pipelineBatch;
    // Between two steps of progress (when events may run and change the book) every batch
    // read is walked and no worker reads the book. Larger waves wait less for the first batch
    // of each, and hold more records.
    const int waveRows = g_pipelineWave;
    ListaRighe &rows = table->RigheInPlace();
    // Written in place from here on: its storage must be its own already, or the first write
    // would move it under the workers' reading.
    rows.Detach();
    const int rowCount = rows.GetCount();
    m_newRows.reserve(m_newRows.size() + 2 * rowCount);
    WaitToolOperation operation(rowCount);
    m_infoRowsBegin = m_newRows.size();

    std::vector<std::unique_ptr<Batch>> batches;
    std::vector<Batch *> idle;
    std::deque<Batch *> reading;
    std::deque<Batch *> making;
    // Making runs behind the walk by at most this many batches; more would only hold records.
    const int behind = 2 * workers + 2;
    TipoMovDoppia own;
    ContDoppia::CalculatedColumnsWalk walk(*m_doppia);
    std::vector<std::unique_ptr<WorkerTexts>> workerTexts;
    for (int w = 0; w < workers; ++w)
        workerTexts.push_back(std::make_unique<WorkerTexts>());
    {
        const auto takeOldest = [&] {
            Batch *batch = making.front();
            making.pop_front();
            batch->Wait();
            TakeRows(*batch, own);
            idle.push_back(batch);
        };
        const auto idleBatch = [&]() -> Batch * {
            if (idle.empty()) {
                batches.push_back(std::make_unique<Batch>(*this));
                idle.push_back(batches.back().get());
            }
            Batch *batch = idle.back();
            idle.pop_back();
            return batch;
        };
        bool goOn = true;
        int walked = 0;
        while (goOn && walked < rowCount) {
            const int waveEnd = std::min(rowCount, walked + waveRows);
            for (int first = walked; first < waveEnd; first += batchRows) {
                Batch *batch = idleBatch();
                batch->first = first;
                batch->Resize(std::min(batchRows, waveEnd - first));
                reading.push_back(batch);
                if (readByWorkers) {
                    batch->Pass();
                    pipeline.Give([this, batch, &rows](int) {
                        batch->Read(m_doppia, rows);
                        batch->Done();
                    });
                }
            }
            while (!reading.empty()) {
                Batch *batch = reading.front();
                reading.pop_front();
                if (readByWorkers)
                    batch->Wait();
                else
                    batch->Read(m_doppia, rows);
                for (int k = 0; k < batch->used; ++k) {
                    const int i = batch->first + k;
                    walk.Step(rows, i, batch->records[k]);
                    const TipoRiga &row = rows.At(i);
                    batch->rows[k] = row;
                    batch->direct[k] = RowEdits::Apply(row);
                }
                while (int(making.size()) >= behind)
                    takeOldest();
                batch->Pass();
                making.push_back(batch);
                pipeline.Give([this, batch, &workerTexts](int worker) {
                    WorkerTexts &texts = *workerTexts[worker];
                    if (!texts.made)
                        texts.Make(*this);
                    batch->Make(texts);
                    batch->Done();
                });
            }
            goOn = FileStepRows(waveEnd - walked);
            walked = waveEnd;
            // An event that changed the table leaves rows this walk does not know: the journal
            // would miss some, so the build ends as a cancelled one does. One that gave the
            // table rows shared with a copy would let the next write move them under the
            // readers of the next wave.
            if (rows.GetCount() != rowCount)
                goOn = false;
            rows.Detach();
        }
        // Also when cancelled: the rows of every transaction walked are kept.
        while (!making.empty())
            takeOldest();
        walk.Finish(table);
        m_vatDescriptions = nullptr;
        if (m_accountInfo)
            m_infoRowsEnd = m_newRows.size();
        else
            m_infoRowsBegin = 0;
        return goOn;
    }
}

// A cash book's transactions need no walk in table order while their rows are made: a worker
// reads each transaction of its batch and makes its rows at once, and the calling thread
// appends the batches' rows in the order of the transactions.
struct JournalFileBuilder::CassaBatch : BatchTurn
{
    explicit CassaBatch(const JournalFileBuilder &from)
        : lane(from)
    {
        lane.m_newRows = QVector<TipoRiga>();
        lane.m_negation = JournalTransactions::SharedNegation();
        lane.m_lane = true;
        lane.m_laneSegmentLevel = 0;
        lane.m_withoutDate = false;
        // Its own period texts: a shared table would be written by two threads.
        lane.m_periods = QHash<QString, PeriodTexts>();
        lane.m_period = nullptr;
        lane.m_periodDate = QString();
    }

    void Resize(int count)
    {
        used = count;
        direct.resize(count);
        ends.resize(count);
    }

    void Make(WorkerTexts &texts, const ListaRighe &table)
    {
        texts.Lend(lane);
        // A record of its own for the batch, made and freed on this thread.
        const std::unique_ptr<TipoMovBase> record = lane.m_accounting->NewTipoMov();
        for (int k = 0; k < used; ++k) {
            const int i = first + k;
            const TipoRiga &row = table.At(i);
            direct[k] = record && RowEdits::Apply(row);
            if (direct.at(k)) {
                lane.m_accounting->DispatchReadTransactionRow(i, row, record.get());
                lane.AddTransactionRowCassaDirect(texts.edits, i, row, JFile::OriginActual,
                                                  JFile::OperationNormal, *record);
            }
            ends[k] = lane.m_newRows.size();
        }
        // The texts this thread made and the lane still holds are let go here: the next
        // batch of the lane may run on another worker, which would free them while this one
        // still counts its own uses of them.
        lane.m_negation = JournalTransactions::SharedNegation();
        for (KnownInfo &known : lane.m_knownInfo)
            known = KnownInfo();
    }

    JournalFileBuilder lane;
    int first = 0;
    int used = 0;
    // direct: its rows made by the worker, else on the calling thread when they are taken.
    QVector<bool> direct;
    // The worker's row count after each transaction.
    QVector<int> ends;
};

void JournalFileBuilder::TakeRowsCassa(CassaBatch &batch, const ListaRighe &rows,
                                       TipoMovBase &own)
{
    QVector<TipoRiga> &made = batch.lane.m_newRows;
    int from = 0;
    for (int k = 0; k < batch.used; ++k) {
        if (batch.direct.at(k)) {
            for (int r = from; r < batch.ends.at(k); ++r) {
                TipoRiga &row = made[r];
                row.SetNumero(m_numberBase + m_newRows.size() + 1);
                m_newRows.append(std::move(row));
            }
            from = batch.ends.at(k);
            continue;
        }
        AddTransactionRowCassaGeneralWithInfo(batch.first + k, rows.At(batch.first + k), own);
    }
    made.resize(0);
    m_numbered = m_newRows.size();
    m_withoutDate = m_withoutDate || batch.lane.m_withoutDate;
    batch.lane.m_withoutDate = false;
    m_builder.m_maxSegmentLevel =
        std::max(m_builder.m_maxSegmentLevel, batch.lane.m_laneSegmentLevel);
    batch.used = 0;
}

bool JournalFileBuilder::AddTransactionRowsCassaPipelined(const ListaRighe &rows,
                                                          Pipeline &pipeline)
{
    const int workers = pipeline.Count();
    const QHash<QString, QString> vatDescriptions = VatDescriptions(m_accounting->GetTabCodiciIva());
    m_vatDescriptions = &vatDescriptions;
    // Reading a transaction looks accounts, categories and VAT codes up through the tables'
    // indexes: brought up to date here, before the workers read, as their first use would.
    KDTabDati *const looked[] = {m_accounting->GetTabConti(), m_accounting->GetTabCategorie(),
                                 m_accounting->GetTabCodiciIva()};
    const auto prepare = [&looked] {
        for (KDTabDati *table : looked) {
            if (table)
                table->RebuildKeyIndexes(false);
        }
    };
    prepare();
    const int batchRows = g_pipelineBatch;
    // A step of progress may let events run and change the book, so no worker may read it
    // then: before a step, every batch given is taken. A step comes after a wave of rows, but
    // only once the progress service would publish again; until then the workers go on (a
    // step where nothing is published changes nothing for the user, and each made the workers
    // wait for the slowest batch of the wave).
    const int waveRows = g_pipelineWave;
    const int rowCount = rows.GetCount();
    WaitToolOperation operation(rowCount);
    WaitTool *tool = WaitTool::Instance();
    int lastStep = tool ? tool->TimeElapsed() : 0;
    const auto publishing = [&] {
        return tool && tool->TimeElapsed() - lastStep >= WaitTool::UpdateIntervalMs;
    };

    // The calling thread makes batches too while it waits for the next one to take, as one
    // more worker with texts of its own.
    const int caller = workers;
    std::vector<std::unique_ptr<WorkerTexts>> workerTexts;
    for (int w = 0; w <= workers; ++w)
        workerTexts.push_back(std::make_unique<WorkerTexts>());
    std::vector<std::unique_ptr<CassaBatch>> batches;
    std::vector<CassaBatch *> idle;
    // Given and not yet taken, oldest first; enough to keep every thread busy.
    std::deque<CassaBatch *> inFlight;
    const size_t mostInFlight = 2 * size_t(workers + 1);
    std::unique_ptr<TipoMovBase> own = m_accounting->NewTipoMov();
    bool goOn = true;
    bool draining = false;
    int given = 0;
    int taken = 0;
    int stepped = 0;
    while (goOn && taken < rowCount) {
        while (!draining && given < rowCount && inFlight.size() < mostInFlight) {
            if (idle.empty()) {
                batches.push_back(std::make_unique<CassaBatch>(*this));
                idle.push_back(batches.back().get());
            }
            CassaBatch *batch = idle.back();
            idle.pop_back();
            batch->first = given;
            batch->Resize(std::min(batchRows, rowCount - given));
            given += batch->used;
            batch->Pass();
            inFlight.push_back(batch);
            pipeline.Give([this, batch, &rows, &workerTexts](int worker) {
                WorkerTexts &texts = *workerTexts[worker];
                if (!texts.made)
                    texts.Make(*this);
                batch->Make(texts, rows);
                batch->Done();
            });
        }
        CassaBatch *batch = inFlight.front();
        inFlight.pop_front();
        while (!batch->IsDone() && pipeline.RunWaiting(caller)) {
        }
        batch->Wait();
        taken = batch->first + batch->used;
        TakeRowsCassa(*batch, rows, *own);
        idle.push_back(batch);
        if (!draining && taken - stepped >= waveRows && publishing())
            draining = true;
        if (inFlight.empty() && (draining || taken == rowCount)) {
            goOn = FileStepRows(taken - stepped);
            stepped = taken;
            lastStep = tool ? tool->TimeElapsed() : 0;
            draining = false;
            // An event may have changed the tables that reading looks through.
            prepare();
        }
    }
    m_vatDescriptions = nullptr;
    return goOn;
}

bool JournalFileBuilder::AddOpeningRows(int origin)
{
    if (m_cassa)
        return AddOpeningRowsCassa(origin);
    return m_doppia ? AddOpeningRowsDoppia(origin) : true;
}

bool JournalFileBuilder::AddOpeningRowsDoppia(int origin)
{
    KDTabDati *accounts = m_accounting->GetTabConti();
    if (!accounts || !m_doppia)
        return true;
    const JournalTransactionsParam &param = m_builder.m_param;
    const ContaDatiBase &data = m_accounting->GetDatiBaseConta();
    const QString date = param.periodoComplessivo.periodoSpecificato
                             ? param.periodoComplessivo.csPeriodo_DataInizio
                             : data.DataInizio;
    const QString description =
        m_accounting->GetDocument()->GetCatalogueText(ContaText(ContaText::TXT_SALDOINIZIALE));
    const ListaRighe &rows = accounts->GetRighe();
    WaitToolOperation operation(rows.GetCount());
    TipoContiDoppia record;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &source = rows.At(i);
        const QString opening = source.GetCampo(Accounts::Opening);
        const QString openingCurrency = source.GetCampo(Accounts::OpeningCurrency);
        if (!opening.isEmpty() || !openingCurrency.isEmpty()) {
            m_doppia->ReadAccountRow(accounts, i, source, record);
            const int type = OpeningType(record.isAccount, record.isCostCentre1,
                                         record.isCostCentre2 || record.isCostCentre3);
            if (!record.account.isEmpty() && IsSelected(record.account) && type != 0) {
                TipoRiga row;
                row.SetCampoInt(JFile::JCValueOrigin, origin);
                const bool incomeOrExpense =
                    record.isAccount && (record.bClassNumber == 3 || record.bClassNumber == 4);
                row.SetCampoInt(JFile::JCOperationType,
                                incomeOrExpense ? JFile::OperationNormal : JFile::OperationOpening);
                row.SetCampo(Transactions::Description, description);
                row.SetCampoInt(JFile::JCAccountType, type);
                row.SetCampo(Transactions::Date, date);
                SetAmounts(row, record.account, source.GetCampo(Accounts::Currency), opening,
                           openingCurrency, QString());
            }
        }
        if (!FileStep())
            return false;
    }
    return true;
}

bool JournalFileBuilder::AddTransactionRowsCassa(const QVector<TipoRiga> &rows, int origin,
                                                 int operationType)
{
    std::unique_ptr<TipoMovBase> record = m_accounting->NewTipoMov();
    if (!record)
        return true;
    WaitToolOperation operation(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        AddTransactionRowCassaGeneral(i, rows.at(i), origin, operationType, *record);
        if (!FileStep())
            return false;
    }
    return true;
}

void JournalFileBuilder::AddTransactionRowCassaGeneral(int i, const TipoRiga &source, int origin,
                                                       int operationType, TipoMovBase &record)
{
    const JournalTransactionsParam &param = m_builder.m_param;
    TipoRiga row = NewWorkingRow(i, source, origin, operationType);
    m_accounting->DispatchReadTransactionRow(i, source, &record);

    if (param.addVatInfo && !record.vatCode.isEmpty())
        SetVatColumns(row);
    for (int k = 0; k < 3; ++k) {
        const QString &id = record.cc[k].ccId;
        if (!id.isEmpty() && IsSelected(id))
            row.SetCampo(CostCentreColumns[k], id.mid(1));
    }

    // One row per side: the amount registered there, the other side as contra account.
    const QString calculatedContra = source.GetCampo(Transactions::ContraCalculated);
    QString ids[2];
    QString amounts[2];
    QString texts[2];
    const bool posted[2] = {record.GetSidePosting(0, ids[0], amounts[0], texts[0]),
                            record.GetSidePosting(1, ids[1], amounts[1], texts[1])};
    for (int side = 0; side < 2; ++side) {
        if (!posted[side] || !IsSelected(ids[side]))
            continue;
        const QString &other = ids[1 - side];
        row.SetCampo(JFile::JCContraAccount, other.isEmpty() ? calculatedContra : other);
        row.SetCampoInt(JFile::JCAccountType, JFile::TypeAccount);
        SetAmounts(row, ids[side], QString(), amounts[side], QString(), texts[side]);
    }
    QString amount;
    QString amountCurrency;
    const bool vatAccountRow = !record.vatAccount.isEmpty() && IsSelected(record.vatAccount);
    if (vatAccountRow || (param.addVatInfo && !record.vatCode.isEmpty())) {
        record.GetVatAccountAmounts(amount, amountCurrency);
        const QString contra = CashVatContra(amount, ids[0], ids[1], calculatedContra);
        row.SetCampo(JFile::JCVatIsVatOperation, QStringLiteral("1"));
        row.SetCampo(JFile::JCContraAccount, contra);
        row.SetCampoInt(JFile::JCAccountType, JFile::TypeAccount);
        SetAmounts(row, record.vatAccount, QString(), amount, QString(), record.vatAccountText);
    }
    for (int column : {JFile::JCContraAccount, JFile::JCContraAccountDes,
                       JFile::JCVatIsVatOperation, JFile::JCC1, JFile::JCC2, JFile::JCC3})
        row.RemoveCampo(column);

    if (param.addSeparateLineForCostCenters) {
        for (int k = 0; k < 3; ++k) {
            const TipoMovBase::CentroCosto &centre = record.cc[k];
            if (centre.ccId.isEmpty() || !IsSelected(centre.ccId))
                continue;
            row.SetCampoInt(JFile::JCAccountType,
                            k == 0 ? JFile::TypeCostCenter1 : JFile::TypeCostCenter23);
            record.GetCcAmounts(k, amount, amountCurrency);
            SetAmounts(row, centre.ccId, QString(), amount, QString(), QString());
        }
    }
}

void JournalFileBuilder::AddTransactionRowCassaGeneralWithInfo(int index, const TipoRiga &source,
                                                               TipoMovBase &record)
{
    const int first = m_newRows.size();
    AddTransactionRowCassaGeneral(index, source, JFile::OriginActual, JFile::OperationNormal,
                                  record);
    AddAccountInfoFrom(first);
}

// The rows of AddTransactionRowCassaGeneral through RowEdits: the same cells, written once.
void JournalFileBuilder::AddTransactionRowCassaDirect(RowEdits &edits, int i,
                                                      const TipoRiga &source, int origin,
                                                      int operationType,
                                                      const TipoMovBase &record)
{
    const JournalTransactionsParam &param = m_builder.m_param;
    edits.Begin(source.CampiValori());
    edits.SetInt(JFile::JCValueOrigin, origin);
    edits.SetInt(JFile::JCOperationType, operationType);
    edits.SetInt(JFile::JCTransactionRowNumber, i + 1);

    if (param.addVatInfo && !record.vatCode.isEmpty())
        SetVatColumnsDirect(edits, source);
    for (int k = 0; k < 3; ++k) {
        const QString &id = record.cc[k].ccId;
        if (!id.isEmpty() && IsSelected(id))
            edits.Set(CostCentreColumns[k], id.mid(1));
    }

    // The texts referred to below live until the last row of the transaction is appended.
    const QString &calculatedContra = source.CampiValori().Valore(Transactions::ContraCalculated);
    QString ids[2];
    QString amounts[2];
    QString texts[2];
    const bool posted[2] = {record.GetSidePosting(0, ids[0], amounts[0], texts[0]),
                            record.GetSidePosting(1, ids[1], amounts[1], texts[1])};
    for (int side = 0; side < 2; ++side) {
        if (!posted[side] || !IsSelected(ids[side]))
            continue;
        const QString &other = ids[1 - side];
        edits.Refer(JFile::JCContraAccount, other.isEmpty() ? calculatedContra : other);
        edits.SetInt(JFile::JCAccountType, JFile::TypeAccount);
        SetAmountsDirect(edits, source, ids[side], NoCurrency(), amounts[side], NoCurrency(),
                         texts[side], operationType);
    }
    QString amount;
    QString amountCurrency;
    const bool vatAccountRow = !record.vatAccount.isEmpty() && IsSelected(record.vatAccount);
    if (vatAccountRow || (param.addVatInfo && !record.vatCode.isEmpty())) {
        record.GetVatAccountAmounts(amount, amountCurrency);
        const QString &contra = CashVatContra(amount, ids[0], ids[1], calculatedContra);
        edits.Set(JFile::JCVatIsVatOperation, QStringLiteral("1"));
        edits.Refer(JFile::JCContraAccount, contra);
        edits.SetInt(JFile::JCAccountType, JFile::TypeAccount);
        SetAmountsDirect(edits, source, record.vatAccount, NoCurrency(), amount, NoCurrency(),
                         record.vatAccountText, operationType);
    }
    for (int column : {JFile::JCContraAccount, JFile::JCContraAccountDes,
                       JFile::JCVatIsVatOperation, JFile::JCC1, JFile::JCC2, JFile::JCC3})
        edits.Remove(column);

    if (param.addSeparateLineForCostCenters) {
        for (int k = 0; k < 3; ++k) {
            const TipoMovBase::CentroCosto &centre = record.cc[k];
            if (centre.ccId.isEmpty() || !IsSelected(centre.ccId))
                continue;
            edits.SetInt(JFile::JCAccountType,
                         k == 0 ? JFile::TypeCostCenter1 : JFile::TypeCostCenter23);
            record.GetCcAmounts(k, amount, amountCurrency);
            SetAmountsDirect(edits, source, centre.ccId, NoCurrency(), amount, NoCurrency(),
                             NoCurrency(), operationType);
        }
    }
}

bool JournalFileBuilder::AddTransactionRowsCassaUpdating(KDTabDati *table)
{
    // The group index of the rows without an account is brought up to date first: reading a
    // transaction does not read it, so the rows below see it as a walk in between would.
    m_accounting->UpdateTransactionsCalculatedColumns();
    std::unique_ptr<TipoMovBase> own = m_accounting->NewTipoMov();
    if (!own)
        return true;
    // The rows as they are now: the rows made are those of this list, also should an event
    // change the table while progress is shown.
    const ListaRighe rows = table->GetRighe();
    const int rowCount = rows.GetCount();
    m_newRows.reserve(m_newRows.size() + 2 * rowCount);
    m_infoRowsBegin = m_newRows.size();
    bool goOn = true;
    bool pipelined = false;
    const int workers = PipelineWorkers(rowCount);
    if (workers > 0) {
        Pipeline pipeline(workers);
        if (pipeline.Count() > 0) {
            goOn = AddTransactionRowsCassaPipelined(rows, pipeline);
            pipelined = true;
        }
    }
    if (!pipelined) {
        WaitToolOperation operation(rowCount);
        const auto edits = std::make_unique<RowEdits>();
        for (int i = 0; i < rowCount && goOn; ++i) {
            const TipoRiga &source = rows.At(i);
            if (RowEdits::Apply(source)) {
                m_accounting->DispatchReadTransactionRow(i, source, own.get());
                AddTransactionRowCassaDirect(*edits, i, source, JFile::OriginActual,
                                             JFile::OperationNormal, *own);
            } else {
                AddTransactionRowCassaGeneralWithInfo(i, source, *own);
            }
            goOn = FileStep();
        }
    }
    if (m_accountInfo)
        m_infoRowsEnd = m_newRows.size();
    else
        m_infoRowsBegin = 0;
    return goOn;
}

bool JournalFileBuilder::AddOpeningRowsCassa(int origin)
{
    KDTabDati *accounts = m_accounting->GetTabConti();
    std::unique_ptr<TipoContiBase> record = m_accounting->NewTipoConti();
    if (!accounts || !record)
        return true;
    const JournalTransactionsParam &param = m_builder.m_param;
    const ContaDatiBase &data = m_accounting->GetDatiBaseConta();
    const QString date = param.periodoComplessivo.periodoSpecificato
                             ? param.periodoComplessivo.csPeriodo_DataInizio
                             : data.DataInizio;
    const QString description =
        m_accounting->GetDocument()->GetCatalogueText(ContaText(ContaText::TXT_SALDOINIZIALE));
    const ListaRighe &rows = accounts->GetRighe();
    WaitToolOperation operation(rows.GetCount());
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &source = rows.At(i);
        const QString opening = source.GetCampo(Accounts::Opening);
        if (!opening.isEmpty()) {
            m_accounting->DispatchReadAccountRow(accounts, i, source, *record);
            const int type = OpeningType(record->isAccount, record->isCostCentre1,
                                         record->isCostCentre2 || record->isCostCentre3);
            if (!record->account.isEmpty() && IsSelected(record->account) && type != 0) {
                TipoRiga row;
                row.SetCampoInt(JFile::JCValueOrigin, origin);
                row.SetCampoInt(JFile::JCOperationType, JFile::OperationOpening);
                row.SetCampo(Transactions::Description, description);
                row.SetCampoInt(JFile::JCAccountType, type);
                row.SetCampo(Transactions::Date, date);
                SetAmounts(row, record->account, QString(), opening, QString(), QString());
            }
        }
        if (!FileStep())
            return false;
    }
    return true;
}

QVector<TipoRiga> JournalFileBuilder::ExpandBudgetRows(const KDTabDati *budget) const
{
    QVector<TipoRiga> expanded;
    if (!budget)
        return expanded;
    const JournalTransactionsParam &param = m_builder.m_param;
    const QString accountingEnd = param.periodoComplessivo.periodoSpecificato
                                      ? param.periodoComplessivo.csPeriodo_DataFine
                                      : m_accounting->GetDatiBaseConta().DataFine;
    const ListaRighe &rows = budget->GetRighe();
    expanded.reserve(rows.GetCount());
    WaitToolOperation operation(rows.GetCount());
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga copy(rows.At(i));
        const QString repeat = copy.GetCampo(Budget::Repeat);
        const QString date = copy.GetCampo(Transactions::Date);
        const QString dateEnd = copy.GetCampo(Budget::DateEnd);
        copy.RemoveCampo(Budget::Repeat);
        copy.RemoveCampo(Budget::DateEnd);
        copy.SetCampoInt(JFile::JCTransactionRowNumber, i);

        QString limit = accountingEnd;
        if (!dateEnd.isEmpty() && dateEnd < limit)
            limit = dateEnd;
        expanded.append(copy);
        if (!repeat.isEmpty()) {
            // Each date is counted from the first one, so a series on the 31st keeps to the
            // month ends instead of drifting to the 28th after February.
            QString next = CDate::AggiungiRipetizione(date, repeat, date);
            while (!next.isEmpty() && next <= limit) {
                TipoRiga repeated(copy);
                repeated.SetCampo(Transactions::Date, next);
                expanded.append(repeated);
                next = CDate::AggiungiRipetizione(next, repeat, date);
            }
        }
        if (!FileStep())
            break;
    }
    std::stable_sort(expanded.begin(), expanded.end(), [](const TipoRiga &a, const TipoRiga &b) {
        const QString da = a.GetCampo(Transactions::Date);
        const QString db = b.GetCampo(Transactions::Date);
        if (da != db)
            return da < db;
        return a.GetCampoInt(JFile::JCTransactionRowNumber) <
               b.GetCampoInt(JFile::JCTransactionRowNumber);
    });
    return expanded;
}

bool JournalFileBuilder::AddBudgetRows(QVector<TipoRiga> &expanded)
{
    if (!m_doppia)
        return true;
    for (TipoRiga &row : expanded) {
        // Computed as a posted row is: its VAT and the amounts each side registers. A budget
        // row read from a file holds none of them (computed columns are not stored), and ones
        // computed before a change of its VAT code would be out of date.
        m_doppia->UpdateAccountAmountColumns(row, -1);
        if (!AddTransactionRows(QVector<TipoRiga>{row}, JFile::OriginBudget,
                                JFile::OperationNormal))
            return false;
    }
    return true;
}

bool JournalFileBuilder::AddAccountBudgets()
{
    for (KDTabDati *table : AccountTables()) {
        if (!AddAccountBudgetRows(table))
            return false;
    }
    return true;
}

bool JournalFileBuilder::AddAccountBudgetRows(KDTabDati *table)
{
    std::unique_ptr<TipoContiBase> record = m_accounting->NewTipoConti();
    if (!table || (!m_doppia && !m_cassa) || !record)
        return true;
    const JournalTransactionsParam &param = m_builder.m_param;
    const ContaDatiBase &data = m_accounting->GetDatiBaseConta();
    const CArrotonda rounding = FileAmountRounding(m_accounting);
    const bool period = param.periodoComplessivo.periodoSpecificato;
    const QString start = period ? param.periodoComplessivo.csPeriodo_DataInizio : data.DataInizio;
    const QString end = period ? param.periodoComplessivo.csPeriodo_DataFine : data.DataFine;
    int months = CDate::ContaMesi(data.DataInizio, data.DataFine);
    // An accounting without its own dates spreads the budget over the months of the period.
    if (months <= 0)
        months = CDate::ContaMesi(start, end);

    const ListaRighe &rows = table->GetRighe();
    WaitToolOperation operation(rows.GetCount());
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &source = rows.At(i);
        const QString budget = source.GetCampo(Accounts::Budget);
        if (!budget.isEmpty() && months > 0) {
            m_accounting->DispatchReadAccountRow(table, i, source, *record);
            const int type = OpeningType(record->isAccount, record->isCostCentre1,
                                         record->isCostCentre2 || record->isCostCentre3);
            if (!record->account.isEmpty() && IsSelected(record->account) && type != 0) {
                const CDecimal total(budget);
                CDecimal count;
                count.SetLong(months);
                const CDecimal monthly = (total / count).Arrotonda(rounding);
                const CDecimal rest = total - (monthly * count).Arrotonda(rounding);
                const CDecimal first = rest.IsZero() ? monthly : rest.Arrotonda(rounding) + monthly;

                TipoRiga row;
                row.SetCampoInt(JFile::JCValueOrigin, JFile::OriginBudget);
                row.SetCampoInt(JFile::JCOperationType, JFile::OperationNormal);
                row.SetCampo(Transactions::Description, QStringLiteral("Budget amount"));
                row.SetCampoInt(JFile::JCAccountType, type);
                bool isFirst = true;
                for (QString date = start; !date.isEmpty() && !end.isEmpty() && date <= end;
                     date = CDate::AggiungiRipetizione(date, QStringLiteral("M"), start)) {
                    row.SetCampo(Transactions::Date, date);
                    const CDecimal &value = isFirst ? first : monthly;
                    SetAmounts(row, record->account, QString(), value.GetAsQString(rounding),
                               QString(), QString());
                    isFirst = false;
                }
            }
        }
        if (!FileStep())
            return false;
    }
    return true;
}

bool JournalFileBuilder::AddPreviousYearRows(const QString &date)
{
    std::unique_ptr<TipoContiBase> record = m_accounting->NewTipoConti();
    if ((!m_doppia && !m_cassa) || !record)
        return true;
    const bool separate = m_builder.m_param.addSeparateLineForCostCenters;
    for (KDTabDati *table : AccountTables()) {
        const ListaRighe &rows = table->GetRighe();
        WaitToolOperation operation(rows.GetCount());
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &source = rows.At(i);
            const QString prior = source.GetCampo(Accounts::Prior);
            if (!prior.isEmpty()) {
                m_accounting->DispatchReadAccountRow(table, i, source, *record);
                if (!record->account.isEmpty() && IsSelected(record->account)) {
                    int type = JFile::TypeAccount;
                    if (separate && record->isCostCentre1)
                        type = JFile::TypeCostCenter1;
                    else if (separate && (record->isCostCentre2 || record->isCostCentre3))
                        type = JFile::TypeCostCenter23;
                    TipoRiga row;
                    row.SetCampoInt(JFile::JCValueOrigin, JFile::OriginActual);
                    row.SetCampo(Transactions::Description,
                                 QStringLiteral("Previous year amount"));
                    row.SetCampoInt(JFile::JCAccountType, type);
                    row.SetCampo(Transactions::Date, date);
                    SetAmounts(row, record->account, QString(), prior, QString(), QString());
                }
            }
            if (!FileStep())
                return false;
        }
    }
    return true;
}
