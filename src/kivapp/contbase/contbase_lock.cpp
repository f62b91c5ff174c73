// The transaction lock: the dated rows up to the lock date carry a number, a running amount,
// a hash of their own values and a progressive hash that chains them, so that a changed,
// removed or renumbered locked row shows when the chain is computed again. The chain is for
// integrity, not secrecy: anyone may recompute it, and the digests stay MD5 and SHA-1 because
// stored files carry them.
#include "contbase.h"

#include "appextention.h"
#include "appglobals.h"
#include "apptext.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cstringw.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "passwordhash.h"
#include "storiaundo.h"
#include "strufileinfo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCryptographicHash>
#include <QVector>

#include <memory>

using namespace kiv::col;

namespace {

// Compared with the document's hashMethod. Any value other than these two, 1 included, is refused
// by HashAlgorithm.
constexpr int LockHashMd5 = 0;
constexpr int LockHashSha1 = 2;
// A running amount longer than this is not kept: the chain goes on from the empty amount.
constexpr int MaxLockAmountLength = 19;

// A range test over the ids, so the lock columns must stay next to each other. HashedIds uses it
// to keep them out of the row values, since a hash can't cover the field it is stored in.
bool IsLockColumn(int id)
{
    return id >= Transactions::LockNumber && id <= Transactions::LockLine;
}

// Without a document the method is MD5. For an unknown method it returns false and leaves
// algorithm alone; callers must stop then and not go on with the MD5 they initialised it with.
bool HashAlgorithm(const KivCartella *document, QCryptographicHash::Algorithm &algorithm)
{
    const int method = document ? document->GetDatiBase().hashMethod : LockHashMd5;
    if (method == LockHashMd5)
        algorithm = QCryptographicHash::Md5;
    else if (method == LockHashSha1)
        algorithm = QCryptographicHash::Sha1;
    else
        return false;
    return true;
}

// Does nothing when there is no message manager, so callers signal the failure by their return
// value as well.
void PostLockMessage(KivCartella *document, int code)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return;
    messages->SetMsgDisplay(true);
    messages->AddMsg(ContaMsg(code), document);
}

// Without a wait tool the work simply goes on. VerifyLock gives up when this returns false, while
// SetLock ignores the result and runs to the end.
bool StepProgress()
{
    WaitTool *tool = WaitTool::Instance();
    return tool ? tool->Step(1) : true;
}

// The stored form of the lock password after a lock with typed. The form already stored is
// kept while it is a hash of the same password, so locking again changes nothing; a clear
// text of an older version is hashed now.
QString StoredLockPassword(const QString &typed, const QString &stored)
{
    // No password typed gives an empty stored form, which HasLockPassword reports as no password.
    if (typed.isEmpty())
        return QString();
    // SetLock compares the result with the stored text to see whether anything changed, so the
    // stored form itself has to come back here for an unchanged password.
    if (kiv::IsHashedPassword(stored) && kiv::VerifyPassword(typed, stored))
        return stored;
    return kiv::HashPassword(typed);
}

// Whether the row check leaves the row out of the postings because of the lock (dated on or
// before the lock date without a lock number, or with content but no date while a lock is
// set). A lock change that turns this around leaves the balances behind.
bool IgnoredByLock(const TipoRiga &row, const QString &lockDate)
{
    if (lockDate.isEmpty())
        return false;
    const QString date = row.GetCampo(Transactions::Date);
    if (date.isEmpty())
        return !row.IsEmpty();
    // Dates are compared as text, so their stored form must sort in time order. With a lock date
    // of 20240331, a row of 20240315 without a number is left out, the same row with a number is
    // not, and neither is one of 20240401.
    return date <= lockDate && !row.HasCampo(Transactions::LockNumber);
}

} // namespace

// The columns whose values go into the row hashes: those of the transactions table without the
// first, sorted by id. Sorting makes the hashed text independent of the order in which the
// remaining columns stand in the structure. Without a table the list is empty.
StruVista ContBase::LockHashColumns() const
{
    StruVista columns;
    if (!m_tabMovimenti)
        return columns;
    columns = m_tabMovimenti->GetStruttura().GetColonne();
    if (columns.GetCount() > 0)
        columns.RemoveAt(0);
    return columns.SortedCopy(StruVista::ORDINE_ID);
}

namespace {

// The ids a row hash reads, in the order of the columns.
QVector<int> HashedIds(const StruVista &columns, bool plainCashBook)
{
    QVector<int> ids;
    ids.reserve(columns.GetCount());
    for (int i = 0; i < columns.GetCount(); ++i) {
        const int id = columns.At(i).Number;
        if (id <= 0 || IsLockColumn(id))
            continue;
        // The running balance of a plain cash book, also in the second currency, follows the
        // rows above: inserting an earlier row must not break the chain of the rows below it.
        // Files locked before the second-currency balance was filled in hold none of it, so
        // their chains read the same.
        if (plainCashBook &&
            (id == CashTransactions::Balance || id == CashTransactions::BalanceCurrency2))
            continue;
        ids.append(id);
    }
    return ids;
}

// progressive goes in as the value of the row numbered before and comes out as the value of this
// row, so rows must be passed in the order of their lock numbers. The row must already hold its
// LockNumber and LockAmount, because both go into the progressive hash.
void RowHashes(const QVector<int> &ids, QCryptographicHash::Algorithm algorithm,
               const TipoRiga &row, QString &progressive, QString &rowHash)
{
    QString values;
    values.reserve(256);
    const ContCampo &cells = row.CampiValori();
    for (int id : ids)
        values += cells.Valore(id);
    // Only the first eight characters are kept. This hash covers the cell values alone; number,
    // running amount and predecessor enter just the chained one.
    rowHash = CStringW::HashMd5(values, algorithm).left(8);
    QString chained = CStringW::HashMd5(values + row.GetCampo(Transactions::LockNumber) +
                                            row.GetCampo(Transactions::LockAmount) + progressive,
                                        algorithm);
    // From the back to the front, so that a dot doesn't shift the places still to come: 32
    // characters become four groups of eight, 40 become three groups of eight and one of sixteen.
    for (int at : {24, 16, 8}) {
        if (chained.size() >= at)
            chained.insert(at, QLatin1Char('.'));
    }
    // The dotted text is what gets stored and also what the next row hashes, so the grouping is
    // part of the chain and can't change without breaking existing locks.
    progressive = chained;
}

} // namespace

// The same calculation for a single row. To reproduce what SetLock stored, columns must come from
// LockHashColumns() and progressive must hold the value of the preceding number. When the hash
// method is unknown, both outputs stay as they were.
bool ContBase::ComputeLockHashes(const StruVista &columns, const TipoRiga &row,
                                 QString &progressive, QString &rowHash) const
{
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5;
    if (!HashAlgorithm(GetDocument(), algorithm))
        return false;
    RowHashes(HashedIds(columns, IsCassaSemplice()), algorithm, row, progressive, rowHash);
    return true;
}

// Locks the open rows dated up to and including date, continuing the existing numbers and chain.
// It doesn't verify that chain; LockTransactions does so before calling. False means either a
// refused request or one that would change nothing.
bool ContBase::SetLock(const QString &date, const QString &password)
{
    KivCartella *document = GetDocument();
    KDTabDati *table = m_tabMovimenti;
    // An empty lock date means no lock: a password or numbers under it would lock nothing.
    if (!document || !table || date.isEmpty())
        return false;
    ContaDatiBase &data = m_datiBase;
    const QString oldDate = data.BloccoRegistrazioni_ActualDate;
    // The lock date can stay or move forward, not back. The same date is accepted, to lock rows
    // entered since or to change the password.
    if (!oldDate.isEmpty() && oldDate > date)
        return false;
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5;
    if (!HashAlgorithm(document, algorithm)) {
        PostLockMessage(document, ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO);
        return false;
    }

    // Zero means no such column. Cash books run income minus expenses, double entry sums the
    // amounts, and any other kind leaves the running amount without additions.
    int addColumn = 0;
    int subtractColumn = 0;
    if (IsTipoCassa()) {
        addColumn = CashTransactions::Income;
        subtractColumn = CashTransactions::Expenses;
    } else if (IsContDoppia()) {
        addColumn = Transactions::Amount;
    }
    const CArrotonda rounding(document->GetDatiBase().decimaliImporto,
                              document->GetDatiBase().arrotonda);

    // A working copy: the table sees the locked rows only when SetRighe is called after the loop.
    ListaRighe rows = table->GetRighe();
    int number = GetMaxColumnNumber(rows, Transactions::LockNumber);
    QString progressive;
    CStringW amount;
    if (number > 0) {
        int last = -1;
        // The chain resumes at the row with the highest number. If that is 12, the next row locked
        // gets 13, hashes onto the progressive of 12 and adds to its running amount.
        if (rows.FindValue(Transactions::LockNumber, QString::number(number), last)) {
            progressive = rows.At(last).GetCampo(Transactions::LockProgressive);
            amount = rows.At(last).GetCampo(Transactions::LockAmount);
        }
    } else {
        number = 0;
    }

    // Owned here until AddGroup takes it over, so an early return discards the undo step.
    std::unique_ptr<GruppoUndo> step;
    OperazioneUndo *operation = nullptr;
    if (document->GetStoriaUndo().IsRecording()) {
        // Comes before the system rows are saved for the undo, so that they are taken with the
        // lock data as it was before this change.
        document->ScriviDatiBase();
        step = std::make_unique<GruppoUndo>(document,
                                            ContaText(ContaText::UNDO_BLOCCAMOVIMENTI));
        operation = step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table);
        // The whole store: an undo puts back the rows it holds as the system-key table.
        if (KDTabDati *system = document->GetSystemTable())
            operation->SetSavedSystemRows(system->GetRighe());
    }

    // Worked out once for all rows, and in the same way as in VerifyLock; the two must agree or a
    // fresh lock would not verify.
    const QVector<int> ids = HashedIds(LockHashColumns(), IsCassaSemplice());
    const int count = rows.GetCount();
    WaitToolOperation progress(count);
    bool postingsChange = false;
    int locked = 0;
    for (int i = 0; i < count; ++i) {
        StepProgress();
        const TipoRiga &current = rows.At(i);
        // Rows locked earlier keep their number and hashes. Numbers follow the order of locking
        // and not the place in the table: a row inserted above rows 1 to 12 and locked later gets
        // 13.
        if (current.GetProtezione() == TipoRiga::PROT_BLOCCATA)
            continue;
        const QString rowDate = current.GetCampo(Transactions::Date);
        if (rowDate.isEmpty() || rowDate > date) {
            // Undated rows with content leave the postings once a first lock is set.
            postingsChange = postingsChange ||
                             IgnoredByLock(current, oldDate) != IgnoredByLock(current, date);
            continue;
        }
        // The row is about to get a number, after which the lock no longer leaves it out. So only
        // its state under the old date counts: if it was left out until now, it comes back into
        // the postings.
        postingsChange = postingsChange || IgnoredByLock(current, oldDate);
        if (operation)
            operation->AddSavedRow(current, i);
        TipoRiga row = current;
        row.SetCampo(Transactions::LockNumber, QString::number(++number));
        if (addColumn != 0)
            amount.ImportoAddiziona(row.GetCampo(addColumn), rounding);
        if (subtractColumn != 0)
            amount.ImportoSottrai(row.GetCampo(subtractColumn), rounding);
        if (amount.size() > MaxLockAmountLength)
            amount.clear();
        // Number and running amount have to be in the row before RowHashes, which reads both from
        // it.
        row.SetCampo(Transactions::LockAmount, amount);
        QString rowHash;
        RowHashes(ids, algorithm, row, progressive, rowHash);
        row.SetCampo(Transactions::LockProgressive, progressive);
        row.SetCampo(Transactions::LockLine, rowHash);
        row.SetProtezione(TipoRiga::PROT_BLOCCATA);
        rows.SetRiga(i, row);
        ++locked;
    }
    progress.End();

    const QString storedPassword = StoredLockPassword(password, data.BloccoRegistrazioni_Pw);
    // Nothing to lock and the same date and password: the undo step is dropped with the return,
    // and the document isn't marked as modified.
    if (locked == 0 && date == oldDate && storedPassword == data.BloccoRegistrazioni_Pw)
        return false;

    if (locked > 0) {
        kiv::TableResetGuard reset(table);
        table->SetRighe(rows);
    }
    data.BloccoRegistrazioni_ActualDate = date;
    data.BloccoRegistrazioni_Pw = storedPassword;
    // Remembers where the chain ends. If row 13 of 13 were deleted, rows 1 to 12 would still chain
    // correctly, and only this value shows that the last one is gone.
    if (number > 0)
        data.BloccoRegistrazioni_LastProgressive = progressive;
    // Only ever set here and not reset, so a recalculation already requested stays requested.
    if (postingsChange)
        data.DeveRicalcolareTutto = true;
    // Written again now that date, password and last progressive have changed, and before the undo
    // group is closed.
    document->ScriviDatiBase();
    if (step)
        document->GetStoriaUndo().AddGroup(step.release());
    table->NotifyViewResetTable();
    document->SetModified(true);
    return true;
}

// The checked way to lock: rows and existing chain are examined first, and only the first obstacle
// is reported, in the order broken chain, row errors, date before the current lock. On a first
// lock VerifyLock leaves status as it was initialised, so these tests then rest on the defaults of
// LockStatus.
bool ContBase::LockTransactions(const QString &date, const QString &password)
{
    LockStatus status;
    bool errors = false;
    CheckTransactionRows(errors);
    status.rowErrors = errors;
    VerifyLock(status);
    KivCartella *document = GetDocument();
    if (!status.valid) {
        PostLockMessage(document, ContaMsg::BLOCCO_ULTIMONONVALIDO);
        return false;
    }
    if (status.rowErrors) {
        PostLockMessage(document, ContaMsg::BLOCCO_TROVATIERRORI);
        return false;
    }
    if (date < status.lockDate) {
        PostLockMessage(document, ContaMsg::BLOCCO_DATANONVALIDA);
        return false;
    }
    // Same date and no password asks for nothing new. It counts as success and leaves the stored
    // password in place, whereas SetLock would take the empty one over.
    if (date == status.lockDate && password.isEmpty())
        return true;
    return SetLock(date, password);
}

// Recomputes the chain from number 1 upwards and compares it with the stored hashes. Rows are
// visited by number and not by position, so sorting the table does no harm. Without a lock it
// returns true and leaves status untouched.
bool ContBase::VerifyLock(LockStatus &status)
{
    const ContaDatiBase &data = m_datiBase;
    if (data.BloccoRegistrazioni_ActualDate.isEmpty())
        return true;
    status.used = true;
    // Assumed broken until the end is reached, so each early return, also one caused by the
    // progress tool, leaves the lock as not valid.
    status.valid = false;
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5;
    if (!HashAlgorithm(GetDocument(), algorithm)) {
        PostLockMessage(GetDocument(), ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO);
        return false;
    }
    const ListaRighe rows = m_tabMovimenti ? m_tabMovimenti->GetRighe() : ListaRighe();
    const int count = rows.GetCount();
    const int highest = count > 0 ? GetMaxColumnNumber(rows, Transactions::LockNumber) : 0;

    // Two passes, one to index the numbers and one to follow the chain.
    WaitToolOperation progress(2L * count);
    // Row of each number 1 .. highest, found by the number's decimal text: "03" or "+3" is
    // not number 3. With two rows of one number the later one stands for it, as a key
    // lookup finds it; some other number is then missing.
    QVector<int> byNumber(qMax(highest, 0) + 1, -1);
    // Counts every filled number, also one that isn't a proper decimal text and so gets no place
    // in byNumber.
    int numbered = 0;
    for (int i = 0; i < count; ++i) {
        if (!StepProgress())
            return false;
        const QString &number = rows.At(i).CampiValori().Valore(Transactions::LockNumber);
        if (number.isEmpty())
            continue;
        ++numbered;
        bool isNumber = false;
        const int value = number.toInt(&isNumber);
        if (isNumber && value >= 1 && value <= highest && number == QString::number(value))
            byNumber[value] = i;
    }
    // Numbers 1, 2, 2 fail here, with three rows against a highest of 2. Numbers 1, 2, 2, 4 pass
    // with four against 4, and fail below because 3 has no row.
    if (numbered != highest)
        return false;

    const QVector<int> ids = HashedIds(LockHashColumns(), IsCassaSemplice());
    status.lastNumber = -1;
    // Starts empty, as it does in SetLock for the first row ever locked.
    QString progressive;
    for (int n = 1; n <= highest; ++n) {
        if (byNumber.at(n) < 0)
            return false;
        const TipoRiga &row = rows.At(byNumber.at(n));
        QString rowHash;
        RowHashes(ids, algorithm, row, progressive, rowHash);
        // Both are needed to place a change: an altered number or running amount shows in the
        // progressive only, since the row hash doesn't cover them.
        if (row.GetCampo(Transactions::LockProgressive) != progressive ||
            row.GetCampo(Transactions::LockLine) != rowHash)
            return false;
        // Advances only after a match, so on failure it tells how far the chain held; -1 means no
        // row matched.
        status.lastNumber = n;
        if (!StepProgress())
            return false;
    }
    // The chain of the rows present is sound; it must also reach the row that was locked last.
    if (!data.BloccoRegistrazioni_LastProgressive.isEmpty() &&
        data.BloccoRegistrazioni_LastProgressive != progressive)
        return false;

    status.valid = true;
    status.lockDate = data.BloccoRegistrazioni_ActualDate;
    // A lock may have no numbered rows, when nothing was dated up to it; the details of the last
    // row then stay unset.
    if (highest > 0) {
        const TipoRiga &last = rows.At(byNumber.at(highest));
        status.lastDate = last.GetCampo(Transactions::Date);
        status.lastAmount = last.GetCampo(Transactions::LockAmount);
        status.lastProgressive = last.GetCampo(Transactions::LockProgressive);
    }
    return true;
}

// Takes numbers, hashes and protection off the rows and clears the lock data. It asks for no
// password: UnlockTransactions checks it first, and ClearDataOfCopy calls this on a table already
// emptied.
bool ContBase::RemoveLock(bool withUndo)
{
    KivCartella *document = GetDocument();
    KDTabDati *table = m_tabMovimenti;
    ContaDatiBase &data = m_datiBase;
    if (!document || !table || data.BloccoRegistrazioni_ActualDate.isEmpty())
        return false;

    std::unique_ptr<GruppoUndo> step;
    OperazioneUndo *operation = nullptr;
    if (withUndo && document->GetStoriaUndo().IsRecording()) {
        document->ScriviDatiBase();
        step = std::make_unique<GruppoUndo>(document,
                                            ContaText(ContaText::UNDO_SBLOCCAMOVIMENTI));
        operation = step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table);
        if (KDTabDati *system = document->GetSystemTable())
            operation->SetSavedSystemRows(system->GetRighe());
    }

    const QString oldDate = data.BloccoRegistrazioni_ActualDate;
    ListaRighe rows = table->GetRighe();
    bool postingsChange = false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &current = rows.At(i);
        // Without a lock no row is left out any more, so one row left out until now is enough to
        // change the postings. The test precedes the skip below because such rows have no lock
        // number and may be skipped there.
        postingsChange = postingsChange || IgnoredByLock(current, oldDate);
        const bool lockedRow = current.GetProtezione() == TipoRiga::PROT_BLOCCATA;
        // Protection isn't the only sign: a row that still holds lock values without being
        // protected is cleaned as well.
        if (!lockedRow && !current.HasCampo(Transactions::LockNumber, Transactions::LockProgressive,
                                            Transactions::LockAmount) &&
            !current.HasCampo(Transactions::LockLine))
            continue;
        if (operation)
            operation->AddSavedRow(current, i);
        TipoRiga row = current;
        for (int id : {Transactions::LockNumber, Transactions::LockProgressive,
                       Transactions::LockAmount, Transactions::LockLine})
            row.RemoveCampo(id);
        // Other kinds of protection don't belong to the lock and stay.
        if (lockedRow)
            row.SetProtezione(TipoRiga::PROT_NESSUNA);
        rows.SetRiga(i, row);
    }
    {
        kiv::TableResetGuard reset(table);
        table->SetRighe(rows);
    }
    // The three belong together. VerifyLock takes an empty date as no lock, and a last progressive
    // left behind would make the next check compare with a chain that no longer exists.
    data.BloccoRegistrazioni_ActualDate.clear();
    data.BloccoRegistrazioni_Pw.clear();
    data.BloccoRegistrazioni_LastProgressive.clear();
    if (postingsChange)
        data.DeveRicalcolareTutto = true;
    document->ScriviDatiBase();
    if (step)
        document->GetStoriaUndo().AddGroup(step.release());
    table->NotifyViewResetTable();
    document->SetModified(true);
    return true;
}

bool ContBase::HasLockPassword() const
{
    return !m_datiBase.BloccoRegistrazioni_Pw.isEmpty();
}

// An empty stored password gets no special case here; the answer is whatever kiv::VerifyPassword
// gives for it.
bool ContBase::VerifyLockPassword(const QString &typed) const
{
    return kiv::VerifyPassword(typed, m_datiBase.BloccoRegistrazioni_Pw);
}

bool ContBase::UnlockTransactions(const QString &password)
{
    // The check is here and not only in the command, so no caller can unlock without it.
    if (!VerifyLockPassword(password))
        return false;
    const bool removed = RemoveLock(true);
    // After RemoveLock, which may have requested a full recalculation, and also when it found
    // nothing to remove.
    if (KivCartella *document = GetDocument())
        document->UpdateTotals();
    return removed;
}

// Empties the chosen parts of the data and returns true in every case. With nothing chosen it
// leaves the link to the previous year alone too.
bool ContBase::ClearDataOfCopy(bool clearOpenings, bool clearTransactions, bool clearRecurring)
{
    if (!clearOpenings && !clearTransactions && !clearRecurring)
        return true;
    KivCartella *document = GetDocument();
    if (clearTransactions && m_tabMovimenti) {
        ListaRighe rows = m_tabMovimenti->GetRighe();
        rows.RemoveAll();
        m_tabMovimenti->SetRighe(rows);
        m_tabMovimenti->AppendEmptyRow();
        // After the rows are gone, to clear date, password and last progressive. Otherwise the
        // stored progressive would be compared with an empty chain and the lock would fail its
        // check. No undo step is made.
        RemoveLock(false);
    }
    if (clearRecurring && m_tabMovimenti) {
        ListaRighe memorized = m_tabMovimenti->GetRigheMemorizzate();
        memorized.RemoveAll();
        memorized.AppendRiga(TipoRiga(), true);
        m_tabMovimenti->SetRigheMemorizzate(memorized);
    }
    if (clearOpenings && m_tabConti) {
        ListaRighe rows = m_tabConti->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &current = rows.At(i);
            if (!current.HasCampo(Accounts::Opening, Accounts::OpeningCurrency))
                continue;
            TipoRiga row = current;
            row.RemoveCampo(Accounts::Opening);
            row.RemoveCampo(Accounts::OpeningCurrency);
            rows.SetRiga(i, row);
        }
        m_tabConti->SetRighe(rows);
        m_tabConti->NotifyViewColumnDataChanged(Accounts::Opening);
        m_tabConti->NotifyViewColumnDataChanged(Accounts::OpeningCurrency);
    }
    // Whichever part was cleared, the previous year is let go: CompleteFromDescription would
    // otherwise go on proposing transactions from that file or from the rows already loaded from
    // it.
    m_datiBase.NomeFileAnnoPrecedente.clear();
    m_datiBase.RiprendiDesMovAnnoPrec = false;
    m_righeAnnoPrec.RemoveAll();
    ResetCompositionPeriods();
    if (document)
        document->SetModified(true);
    // Last, so that the check sees all the cleared data and the missing previous year.
    RecheckAll();
    return true;
}

// Adds the statistics of the transactions table, the range of its dates and the state of the lock
// to info.
void ContBase::AddLockInfo(StruFileInfo &info, const ContCampo &statisticColumns)
{
    KivCartella *document = GetDocument();
    if (document && m_tabMovimenti)
        document->AddTableInfoRows(info, m_tabMovimenti, statisticColumns);
    // One pass over all rows, because the table needn't be in date order. Rows without a date are
    // passed over, and both texts stay empty when no row has one.
    QString earliest;
    QString latest;
    if (m_tabMovimenti) {
        const ListaRighe &rows = m_tabMovimenti->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            const QString date = rows.At(i).GetCampo(Transactions::Date);
            if (date.isEmpty())
                continue;
            if (earliest.isEmpty() || date < earliest)
                earliest = date;
            if (latest.isEmpty() || date > latest)
                latest = date;
        }
    }
    info.AddItem(ContaText(ContaText::STAT_MOV_DATAMIN), earliest, StruFileInfo::VALORE_DATA, 0);
    info.AddItem(ContaText(ContaText::STAT_MOV_DATAMAX), latest, StruFileInfo::VALORE_DATA, 0);

    LockStatus status;
    VerifyLock(status);
    info.AddItemYesNo(AppText(AppText::STAT_VARIA_HASHBLOCCOUSED), status.used);
    if (status.lockDate.isEmpty())
        return;
    info.AddItemYesNo(AppText(AppText::STAT_VARIA_HASHBLOCCOVALID), status.valid);
    info.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOACTUALDATE), status.lockDate,
                 StruFileInfo::VALORE_DATA, 0);
    info.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTNUM), QString::number(status.lastNumber),
                 StruFileInfo::VALORE_TESTO, 0);
    info.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTDATE), status.lastDate,
                 StruFileInfo::VALORE_DATA, 0);
    info.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTAMOUNT), status.lastAmount,
                 StruFileInfo::VALORE_NUMERO, 0);
    info.AddItem(ContaText(ContaText::STAT_BASE_BLOCCOLASTHASHROPGR), status.lastProgressive,
                 StruFileInfo::VALORE_TESTO, 0);
}

// Gathers the same status as LockTransactions, row errors and chain, but only to report it; the
// lock itself isn't changed.
void ContBase::AddLockSection(StruFileInfo &info)
{
    LockStatus status;
    bool errors = false;
    CheckTransactionRows(errors);
    status.rowErrors = errors;
    VerifyLock(status);
    WriteLockSection(info, status, false);
}
