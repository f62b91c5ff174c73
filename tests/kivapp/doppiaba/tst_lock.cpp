// The transaction lock of a double-entry book: numbering, running amounts and the hash chain
// (checked against digests computed outside the program), verification against changed,
// deleted and renumbered rows, extension, undo, the lock password kept as a salted hash, the
// information items, the copy of an accounting, and seeded runs over random books.
#include "columnids.h"
#include "msgbase.h"
#include "readerfixture.h"

#include "apptext.h"
#include "contamsg.h"
#include "contatext.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "lockstatus.h"
#include "passwordhash.h"
#include "storiaundo.h"
#include "strufileinfo.h"
#include "struvista.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// Reads one cell as text. An unset cell gives an empty string, which is why the tests compare
// missing lock values with QString().
QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// Searches the messages owned by the document and then those with no owner. The match is on the
// message id alone, so a message left by an earlier call also counts; a test that expects the same
// message twice has to clear the list in between.
bool HasMessage(KivCartella *document, const MsgBase &msg)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (KivCartella *owner : {document, static_cast<KivCartella *>(nullptr)}) {
        for (qulonglong id : messages->GetMessageIds(owner)) {
            if (messages->GetMessage(id).msgId == msg.GetMsgId())
                return true;
        }
    }
    return false;
}

// Builds a row with five cells and no Doc. Dates are yyyymmdd text and amounts keep their two
// decimals, because the tests compare running amounts as text, for example "150.00".
TipoRiga Move(const char *date, const char *debit, const char *credit, const char *amount,
              const char *description)
{
    return Row({{Transactions::Date, date},
                {Transactions::AccountDebit, debit},
                {Transactions::AccountCredit, credit},
                {Transactions::Amount, amount},
                {Transactions::Description, description}});
}

// The three rows whose hashes were computed outside the program.
QVector<TipoRiga> ThreeRows()
{
    // The middle row has no Doc on purpose, so one hashed row has fewer cells than the others. The
    // running amounts are 100.00, then 100 + 50 = 150.00, then 150 - 30 = 120.00. A change to any
    // cell here invalidates the digests written out in hashesComputedOutside_data and the last
    // progressive repeated in two other tests.
    return {Row({{Transactions::Date, "20260105"},
                 {Transactions::Doc, "1"},
                 {Transactions::Description, "Cash sale"},
                 {Transactions::AccountDebit, "1000"},
                 {Transactions::AccountCredit, "3000"},
                 {Transactions::Amount, "100.00"}}),
            Row({{Transactions::Date, "20260110"},
                 {Transactions::Description, "Rent"},
                 {Transactions::AccountDebit, "4000"},
                 {Transactions::AccountCredit, "1000"},
                 {Transactions::Amount, "50.00"}}),
            Row({{Transactions::Date, "20260120"},
                 {Transactions::Doc, "2"},
                 {Transactions::Description, "Refund"},
                 {Transactions::AccountDebit, "1000"},
                 {Transactions::AccountCredit, "3000"},
                 {Transactions::Amount, "-30.00"}})};
}

// Takes a copy of the document data, changes the method and hands the whole copy back. Tests call
// it before locking, since verification reads the method again: a lock made with 0 does not verify
// once the method is 1.
void SetHashMethod(KivCartella *document, int method)
{
    DatiBaseCartella data = document->GetDatiBase();
    data.hashMethod = method;
    document->SetDatiBase(data, nullptr);
}

// Replaces the rows as an edit outside the program would (the views refuse locked rows).
void Tamper(KDTabDati *table, const std::function<void(ListaRighe &)> &change)
{
    // Works on a copy of the rows and puts the whole list back, so the lock cells are as open to
    // the change as the user's own cells and nothing recomputes them on the way.
    ListaRighe rows = table->GetRighe();
    change(rows);
    table->SetRighe(rows);
}

// Finds a row by its lock number, compared as text, so a cell with "3x" is not number 3. Returns
// the first match in table order, or -1 when the number is absent; callers must check or know that
// the number exists before they use the index.
int RowWithNumber(KDTabDati *table, int number)
{
    for (int i = 0; i < table->GetRowCount(); ++i) {
        if (Cell(table, i, Transactions::LockNumber) == QString::number(number))
            return i;
    }
    return -1;
}

// Collects the balance cells in the order of the accounts table. Two results can be compared only
// while that table keeps its rows and their order, which holds in these tests because they change
// transactions and not accounts.
QStringList Balances(ContDoppia *logic)
{
    QStringList out;
    KDTabDati *accounts = logic->GetTabConti();
    for (int i = 0; i < accounts->GetRowCount(); ++i)
        out << Cell(accounts, i, Accounts::Balance);
    return out;
}

} // namespace

// Qt Test runs every private slot as a test, apart from init, cleanup and the _data slots, which
// supply the rows for the test of the same name. Each test builds its own Book, so no test depends
// on what another one locked.
class TestLock : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row,
    // so the program's shared objects are built anew even between two seeds of a random test.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void numbersAndRunningAmounts();
    void undatedRowIsNeverLocked();
    void hashesComputedOutside_data();
    void hashesComputedOutside();
    void unsupportedHashMethod();
    void verifyFindsEveryChange_data();
    void verifyFindsEveryChange();
    void extendingContinuesTheChain();
    void cancelledVerificationIsNotValid();
    void undoAndRepeatedLocks();
    void removeLockClearsEverything();
    void lockPasswordIsStoredHashed();
    void legacyClearPassword();
    void informationItems();
    void copyWithoutTransactionsDropsTheLock();
    void randomTamperingIsDetected_data();
    void randomTamperingIsDetected();
    void randomLockAndUnlockUndoToTheStart_data();
    void randomLockAndUnlockUndoToTheStart();
    void saveAndReopenKeepsTheLock();

private:
    // Has to outlive the Book of a test. It does, because the Book is local to the test function
    // and is gone before cleanup resets this pointer.
    std::unique_ptr<Globals> m_globals;
};

// Locks a table that is out of date order and checks that numbers and running amounts follow the
// table order, that a row after the lock date is passed over without leaving a gap, and that the
// status describes the last locked row.
void TestLock::numbersAndRunningAmounts()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // Out of date order on purpose: the numbers follow the table.
    Book::SetRows(moves, {Move("20260120", "1000", "3000", "100.00", "a"),
                          Move("20260105", "4000", "1000", "50.00", "b"),
                          Move("20260110", "1000", "3000", "-30.00", "c"),
                          Move("20260301", "1000", "3000", "7.00", "after the date"),
                          Move("20260131", "4000", "1000", "-120.00", "d")});
    // The lock date is inclusive: the last row is dated 20260131 itself and still gets number 4.
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));

    // 100; 100 + 50 = 150; 150 - 30 = 120; 120 - 120 = 0, kept as the empty text.
    const QStringList numbers = {"1", "2", "3", "", "4"};
    const QStringList amounts = {"100.00", "150.00", "120.00", "", ""};
    // A locked row has protection 2 and a row hash of 8 characters. The row dated 20260301 has
    // protection 0 and no lock values, although it stands between two locked rows.
    for (int i = 0; i < moves->GetRowCount(); ++i) {
        QCOMPARE(Cell(moves, i, Transactions::LockNumber), numbers.at(i));
        QCOMPARE(Cell(moves, i, Transactions::LockAmount), amounts.at(i));
        QCOMPARE(moves->GetRighe().At(i).GetProtezione(), numbers.at(i).isEmpty() ? 0 : 2);
        QCOMPARE(Cell(moves, i, Transactions::LockLine).size(), numbers.at(i).isEmpty() ? 0 : 8);
    }
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate,
             QStringLiteral("20260131"));
    // The last locked row brings the running amount to zero, so lastAmount is empty here; an empty
    // amount therefore does not mean that nothing is locked.
    LockStatus status;
    QVERIFY(book.logic->VerifyLock(status));
    QVERIFY(status.used);
    QVERIFY(status.valid);
    QCOMPARE(status.lastNumber, 4);
    QCOMPARE(status.lastDate, QStringLiteral("20260131"));
    QCOMPARE(status.lastAmount, QString());
    QCOMPARE(status.lastProgressive, Cell(moves, 4, Transactions::LockProgressive));
}

// Contrasts the two ways to lock: LockTransactions checks the book first and refuses on an error,
// while SetLock goes straight to the numbering.
void TestLock::undatedRowIsNeverLocked()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Move("", "1000", "3000", "5.00", "no date"),
                          Move("20260105", "1000", "3000", "10.00", "dated")});
    // The lock command refuses a book whose undated row is an error; the lock itself skips it.
    QVERIFY(!book.logic->LockTransactions(QStringLiteral("20261231"), QString()));
    QVERIFY(HasMessage(book.document, ContaMsg(ContaMsg::BLOCCO_TROVATIERRORI)));
    // The undated row gets no number and its 5.00 stays out of the sum, so the second row in the
    // table becomes number 1 with 10.00 and not 15.00.
    QVERIFY(book.logic->SetLock(QStringLiteral("20261231"), QString()));
    QCOMPARE(Cell(moves, 0, Transactions::LockNumber), QString());
    QCOMPARE(moves->GetRighe().At(0).GetProtezione(), 0);
    QCOMPARE(Cell(moves, 1, Transactions::LockNumber), QStringLiteral("1"));
    QCOMPARE(Cell(moves, 1, Transactions::LockAmount), QStringLiteral("10.00"));
    // The undated row leaves the postings now that a lock is set: a recheck is due.
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
}

void TestLock::hashesComputedOutside_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("lines");
    // Row 2 as an example: it has no Doc, so V is "50.00" "1000" "4000" "Rent" "20260110" joined
    // without separators. Its progressive is the digest of V, then "2", then "150.00", then the
    // progressive of row 1. Row 1 has no row before it, so nothing follows its "100.00".
    QTest::addColumn<QStringList>("progressives");
    // Computed with Python's hashlib, not by the program. V is the row's values from the
    // highest column id down (Amount, AccountCredit, AccountDebit, Description, Doc, Date),
    // e.g. "100.00" "3000" "1000" "Cash sale" "1" "20260105"; LockLine = digest(V)[:8];
    // progressive n = digest(V + str(n) + LockAmount + progressive n-1) with "." put at 24,
    // 16 and 8; each digest over text.encode('utf-16-le'), hexdigest() in lower case:
    //   def d(t, alg): return hashlib.new(alg, t.encode('utf-16-le')).hexdigest()
    QTest::newRow("MD5 (0)") << 0
                             << QStringList{"31883182", "100e9d29", "ce154e84"}
                             << QStringList{"a09bd70b.db29fb03.d7a369a1.b516847d",
                                            "a4f663b5.cd587e1d.0200551e.27df6148",
                                            "ea255613.aa5145e6.34e4447f.b6bf4198"};
    // The same rows with the longer digest. The points stand at the same three places, so the
    // first three groups keep 8 digits and the last one grows from 8 to 16.
    QTest::newRow("SHA-1 (2)") << 2
                               << QStringList{"9107647d", "20b4307f", "13fe7a02"}
                               << QStringList{"5582114b.b53243c2.66be3ea8.792c092d497b8a0a",
                                              "1a415785.941ef8d2.6c769b95.1a34494ef751aca0",
                                              "920b8b5e.442ccf02.073a6cdf.edd31c5349052ae5"};
}

// Compares the stored lock cells with the constants, then calls the hash function directly for the
// first row, so that a difference can be pinned on either the hashing or the locking around it.
void TestLock::hashesComputedOutside()
{
    QFETCH(int, method);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, progressives);
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    // The method must be set before the lock, because the lock hashes with the method it finds in
    // the document.
    SetHashMethod(book.document, method);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    // The constants assume the rows hold exactly the cells written above.
    QCOMPARE(moves->GetRighe().At(1).CampiValori().count(), 5);
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Cell(moves, i, Transactions::LockLine), lines.at(i));
        QCOMPARE(Cell(moves, i, Transactions::LockProgressive), progressives.at(i));
        // MD5 gives 32 hex digits and SHA-1 gives 40; the 3 points make 35 and 43.
        QCOMPARE(progressives.at(i).size(), method == 0 ? 35 : 43);
    }
    // The progressive goes in as the one of the row before and comes out as the row's own. It
    // starts empty because the first row has no predecessor.
    QString progressive;
    QString rowHash;
    QVERIFY(book.logic->ComputeLockHashes(book.logic->LockHashColumns(),
                                          moves->GetRighe().At(0), progressive, rowHash));
    QCOMPARE(rowHash, lines.at(0));
    QCOMPARE(progressive, progressives.at(0));
}

// Method 1 must be refused at both ends: when a lock is made, which then leaves no number and no
// date behind, and when an existing lock is verified.
void TestLock::unsupportedHashMethod()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    SetHashMethod(book.document, 1);
    QVERIFY(!book.logic->LockTransactions(QStringLiteral("20260131"), QString()));
    QVERIFY(HasMessage(book.document, ContaMsg(ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO)));
    QCOMPARE(Cell(moves, 0, Transactions::LockNumber), QString());
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());

    SetHashMethod(book.document, 0);
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));
    // The first half of the test has already raised the same message. Without clearing the list
    // the last check would pass on that old one.
    ToolMgr::GetMsgMgr()->ClearList(false);
    SetHashMethod(book.document, 1);
    LockStatus status;
    QVERIFY(!book.logic->VerifyLock(status));
    // A lock that cannot be checked still counts as used; it is just not valid. A caller must look
    // at both flags to tell this case from a book with no lock.
    QVERIFY(status.used);
    QVERIFY(!status.valid);
    QVERIFY(HasMessage(book.document, ContaMsg(ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO)));
}

// Each row names one change to a locked book of three rows and the last number that verification
// should still report.
void TestLock::verifyFindsEveryChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    // A result of -2 means that the numbers do not run from 1 without a gap, so no number counts
    // as passed. Deleting row 2 leaves 1 and 3, and renumbering 3 to 9 leaves 1, 2 and 9. Deleting
    // row 3 leaves 1 and 2 without a gap, so 2 is reported. Swapping 1 and 2 leaves no gap either,
    // but the row now called 1 no longer fits its hashes, hence -1.
    QTest::addColumn<int>("lastNumber");
    // lastNumber is the last number that passed, -1 when the first fails already.
    // Kinds: 0 change the description, 1 a user-visible value that was empty (Notes),
    // 2 the running amount, 3 the row hash, 4 delete the row, 5 renumber it to 9,
    // 6 swap its number with the next.
    QTest::newRow("description of 1") << 0 << 1 << -1;
    QTest::newRow("description of 3") << 0 << 3 << 2;
    QTest::newRow("empty column of 2") << 1 << 2 << 1;
    QTest::newRow("running amount of 2") << 2 << 2 << 1;
    QTest::newRow("row hash of 3") << 3 << 3 << 2;
    QTest::newRow("delete 2") << 4 << 2 << -2;
    QTest::newRow("delete 1") << 4 << 1 << -2;
    // The chain of the rows left is sound, but the lock remembers where it ended.
    QTest::newRow("delete the last") << 4 << 3 << 2;
    QTest::newRow("renumber 3 to 9") << 5 << 3 << -2;
    QTest::newRow("swap 1 and 2") << 6 << 1 << -1;
}

// Locks the three rows, applies one change behind the program's back and expects verification to
// fail at the right number and the next lock to be refused.
void TestLock::verifyFindsEveryChange()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, lastNumber);
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));
    const int row = RowWithNumber(moves, number);
    QVERIFY(row >= 0);
    // The row is changed as a copy and written back after the switch. The delete case returns
    // early, because writing the copy back would overwrite the row that moved up into its place.
    Tamper(moves, [&](ListaRighe &rows) {
        TipoRiga changed = rows.At(row);
        switch (kind) {
        case 0:
            changed.SetCampo(Transactions::Description, QStringLiteral("Cash sales"));
            break;
        case 1:
            changed.SetCampo(Transactions::Notes, QStringLiteral("x"));
            break;
        case 2:
            changed.SetCampo(Transactions::LockAmount, QStringLiteral("1.00"));
            break;
        // The progressive is left as it was here, so this case shows that the short row hash is
        // checked in its own right.
        case 3:
            changed.SetCampo(Transactions::LockLine, QStringLiteral("00000000"));
            break;
        case 4:
            rows.RemoveAt(row);
            return;
        case 5:
            changed.SetCampo(Transactions::LockNumber, QStringLiteral("9"));
            break;
        // The next row in the table holds the next number, because the numbers follow the table
        // and all three rows are locked. For number 1, the rows at index 0 and 1 end up with
        // numbers 2 and 1.
        case 6: {
            TipoRiga next = rows.At(row + 1);
            next.SetCampo(Transactions::LockNumber, QString::number(number));
            rows.SetRiga(row + 1, next);
            changed.SetCampo(Transactions::LockNumber, QString::number(number + 1));
            break;
        }
        }
        rows.SetRiga(row, changed);
    });
    LockStatus status;
    QVERIFY(!book.logic->VerifyLock(status));
    QVERIFY(status.used);
    QVERIFY(!status.valid);
    QCOMPARE(status.lastNumber, lastNumber);
    // The lock command refuses to build on a broken chain.
    QVERIFY(!book.logic->LockTransactions(QStringLiteral("20261231"), QString()));
    QVERIFY(HasMessage(book.document, ContaMsg(ContaMsg::BLOCCO_ULTIMONONVALIDO)));
}

// Locks two rows, then extends the lock to a later date, and checks that the second lock appends
// to the first and leaves the existing numbers and progressives alone.
void TestLock::extendingContinuesTheChain()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QVector<TipoRiga> rows = ThreeRows();
    rows.append(Move("20260215", "1000", "3000", "25.00", "February"));
    Book::SetRows(moves, rows);
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260110"), QString()));
    // The third row is dated 20260120, after the first lock date, so it is still open and waits
    // for the extension.
    QCOMPARE(Cell(moves, 2, Transactions::LockNumber), QString());
    const QString firstProgressive = Cell(moves, 0, Transactions::LockProgressive);
    const QString secondProgressive = Cell(moves, 1, Transactions::LockProgressive);

    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260228"), QString()));
    QCOMPARE(Cell(moves, 0, Transactions::LockProgressive), firstProgressive);
    QCOMPARE(Cell(moves, 1, Transactions::LockProgressive), secondProgressive);
    QCOMPARE(Cell(moves, 2, Transactions::LockNumber), QStringLiteral("3"));
    QCOMPARE(Cell(moves, 3, Transactions::LockNumber), QStringLiteral("4"));
    // 150.00 - 30.00 = 120.00; + 25.00 = 145.00.
    QCOMPARE(Cell(moves, 2, Transactions::LockAmount), QStringLiteral("120.00"));
    QCOMPARE(Cell(moves, 3, Transactions::LockAmount), QStringLiteral("145.00"));
    // Row 3 continues from row 2's progressive: the same as locking all rows at once (the
    // constant of the MD5 case above).
    QCOMPARE(Cell(moves, 2, Transactions::LockProgressive),
             QStringLiteral("ea255613.aa5145e6.34e4447f.b6bf4198"));
    LockStatus status;
    QVERIFY(book.logic->VerifyLock(status));
    // The status holds the date that was asked for, 20260228, and not the date of the last locked
    // row, which is 20260215.
    QCOMPARE(status.lastNumber, 4);
    QCOMPARE(status.lockDate, QStringLiteral("20260228"));
}

// Cancels a verification halfway and checks that an incomplete pass is never reported as valid,
// although the chain itself is sound.
void TestLock::cancelledVerificationIsNotValid()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    QVector<TipoRiga> rows;
    for (int i = 0; i < 60; ++i)
        rows.append(Move("20260105", "1000", "3000", "1.00", "row"));
    Book::SetRows(book.logic->GetTabMovimenti(), rows);
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));

    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    // Each reading of the clock moves time on by more than the update interval, so every reading
    // finds an update due. With the real clock, 60 rows could be verified before the tool reports
    // anything, and there would be no point at which to cancel.
    tool->SetClock([&now]() { return now += WaitTool::UpdateIntervalMs + 1; });
    int shown = 0;
    const auto connection =
        connect(tool, &WaitTool::stateChanged, tool, [&shown, tool](const QString &, int) {
            // Cancels on the third report, when the verification is under way but far from the
            // last of the 60 rows.
            if (++shown == 3)
                tool->Cancel();
        });
    LockStatus status;
    // The result is kept and checked later, since a failing QVERIFY returns from the function at
    // once.
    const bool verified = book.logic->VerifyLock(status);
    // The tool is shared and both lambdas refer to local variables, so the connection and the
    // clock must be removed before the first check that could leave the function.
    disconnect(connection);
    tool->SetClock({});
    QVERIFY(!verified);
    QVERIFY(!status.valid);

    // A second run without cancelling passes all 60 rows, which shows that the cancel request does
    // not linger and that the first failure came from it alone.
    LockStatus again;
    QVERIFY(book.logic->VerifyLock(again));
    QCOMPARE(again.lastNumber, 60);
}

// Follows the undo history through a lock, repeated locks, a password change and refused dates:
// what changes something adds exactly one step, what changes nothing adds none, and undo and redo
// restore rows, date and password together.
void TestLock::undoAndRepeatedLocks()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    // The rows as the row handlers keep them (with their calculated columns), which is how
    // an undo puts them back.
    book.logic->RecheckAll();
    const ListaRighe start = moves->GetRighe();
    StoriaUndo &history = book.document->GetStoriaUndo();
    QVERIFY(history.IsRecording());
    // Filling the table may already have left steps in the history, so the later counts are taken
    // relative to this one.
    const int steps = history.GetUndoCount();

    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("first")));
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QCOMPARE(history.UndoCaption(), ContaText(ContaText::UNDO_BLOCCAMOVIMENTI).GetText());
    const ListaRighe locked = moves->GetRighe();
    // The stored text is salted, so storing the same password again would give a different text.
    // Comparing the stored texts therefore shows whether the password was really left alone.
    const QString storedFirst = book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw;

    // Same date, same password, no new row: nothing to do and no step.
    QVERIFY(!book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("first")));
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw, storedFirst);
    // Same date without password: the command leaves the lock as it is.
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QVERIFY(book.logic->HasLockPassword());
    // A new password is one step, and only the password changes.
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("second")));
    QCOMPARE(history.GetUndoCount(), steps + 2);
    QVERIFY(moves->GetRighe() == locked);
    QVERIFY(book.logic->VerifyLockPassword(QStringLiteral("second")));

    // A date before the lock date is refused.
    QVERIFY(!book.logic->LockTransactions(QStringLiteral("20260101"), QString()));
    QVERIFY(HasMessage(book.document, ContaMsg(ContaMsg::BLOCCO_DATANONVALIDA)));
    // SetLock refuses an earlier date by itself, without relying on the check in LockTransactions,
    // and it refuses an empty date as well. None of the refusals leaves a step or stores the
    // password "third".
    QVERIFY(!book.logic->SetLock(QStringLiteral("20260101"), QString()));
    QVERIFY(!book.logic->SetLock(QString(), QStringLiteral("third")));
    QCOMPARE(history.GetUndoCount(), steps + 2);

    // The first undo takes back only the change of password, so the rows stay locked and "first"
    // works again. The second takes back the lock itself.
    QVERIFY(history.Undo());
    QVERIFY(book.logic->VerifyLockPassword(QStringLiteral("first")));
    QVERIFY(moves->GetRighe() == locked);
    QVERIFY(history.Undo());
    QVERIFY(moves->GetRighe() == start);
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
    QVERIFY(!book.logic->HasLockPassword());
    // Redo brings back the first lock with its hashes as they were, so the chain must verify
    // without being computed again.
    QVERIFY(history.Redo());
    QVERIFY(moves->GetRighe() == locked);
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate,
             QStringLiteral("20260131"));
    LockStatus status;
    QVERIFY(book.logic->VerifyLock(status));
}

// Checks that removing a lock leaves the rows as if they had never been locked, in one undo step.
void TestLock::removeLockClearsEverything()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    // Without a lock there is nothing to remove and the call returns false.
    QVERIFY(!book.logic->RemoveLock(true));
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("pw")));
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    QVERIFY(book.logic->RemoveLock(true));
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps + 1);
    for (int i = 0; i < moves->GetRowCount(); ++i) {
        const TipoRiga &row = moves->GetRighe().At(i);
        QCOMPARE(row.GetProtezione(), 0);
        // The lock cells must be gone, not just empty, so that the row goes back to its original
        // set of cells.
        for (int id : {Transactions::LockNumber, Transactions::LockProgressive,
                       Transactions::LockAmount, Transactions::LockLine})
            QVERIFY(!row.HasCampo(id));
        QVERIFY(row.CampiValori() == ThreeRows().at(i).CampiValori());
    }
    const ContaDatiBase &data = book.logic->GetDatiBaseConta();
    QVERIFY(data.BloccoRegistrazioni_ActualDate.isEmpty());
    QVERIFY(data.BloccoRegistrazioni_Pw.isEmpty());
    LockStatus status;
    // Without a lock, verification succeeds with used unset and lastNumber -2. The true result
    // alone therefore does not prove that a lock exists.
    QVERIFY(book.logic->VerifyLock(status));
    QVERIFY(!status.used);
    QCOMPARE(status.lastNumber, -2);
}

// Checks that the typed password appears neither in the settings nor in the system keys, and that
// a wrong password changes nothing.
void TestLock::lockPasswordIsStoredHashed()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    const QString typed = QStringLiteral("s3cret");
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), typed));
    const QString stored = book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw;
    QVERIFY(kiv::IsHashedPassword(stored));
    QVERIFY(!stored.contains(typed));
    // Nor in the system keys that the file stores.
    QString key;
    QVERIFY(book.document->GetSystemKey(key, QStringLiteral("CONTADATIBASE"),
                                        QStringLiteral("PERIODOCONTA"),
                                        QStringLiteral("BloccoRegistrazioni_Pw")));
    QCOMPARE(key, stored);

    const ListaRighe locked = moves->GetRighe();
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    // The comparison is case sensitive, so "S3cret" does not open a lock made with "s3cret". An
    // empty password does not open it either.
    QVERIFY(!book.logic->UnlockTransactions(QStringLiteral("S3cret")));
    QVERIFY(!book.logic->UnlockTransactions(QString()));
    // A refused unlock has to leave the rows, the stored password and the history exactly as they
    // were.
    QVERIFY(moves->GetRighe() == locked);
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw, stored);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps);
    QVERIFY(book.logic->UnlockTransactions(typed));
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps + 1);
    QCOMPARE(book.document->GetStoriaUndo().UndoCaption(),
             ContaText(ContaText::UNDO_SBLOCCAMOVIMENTI).GetText());
}

// A password kept as plain text must go on working, both to verify and to unlock, and is replaced
// by its hash at the next lock that is given it.
void TestLock::legacyClearPassword()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabMovimenti(), ThreeRows());
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QString()));
    // A book locked by an older version keeps the password as typed.
    book.logic->DatiBaseConta().BloccoRegistrazioni_Pw = QStringLiteral("old");
    QVERIFY(book.logic->VerifyLockPassword(QStringLiteral("old")));
    // The whole text is compared, so the beginning of the password is not enough.
    QVERIFY(!book.logic->VerifyLockPassword(QStringLiteral("ol")));
    QVERIFY(!book.logic->UnlockTransactions(QStringLiteral("wrong")));

    // The next lock with it stores the hash, though nothing else changes.
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    // In undoAndRepeatedLocks the same date and the same password return false. Here they return
    // true and add a step, because the stored text changes from "old" to its hash.
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("old")));
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps + 1);
    const QString stored = book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw;
    QVERIFY(kiv::IsHashedPassword(stored));
    QVERIFY(book.logic->VerifyLockPassword(QStringLiteral("old")));

    // A legacy value unlocks with the right password.
    book.logic->DatiBaseConta().BloccoRegistrazioni_Pw = QStringLiteral("old");
    QVERIFY(book.logic->UnlockTransactions(QStringLiteral("old")));
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
}

// Reads the lock items that the program shows about a file in three states: without a lock, with a
// valid lock, and with a locked row changed afterwards.
void TestLock::informationItems()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabMovimenti(), ThreeRows());
    // Finds an item by its XML id and returns its value. The marker "<missing>" separates an item
    // that was not added from one that was added with an empty value.
    const auto valueOf = [](const StruFileInfo &info, const QString &xmlId) {
        const ListaRighe &rows = info.GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            if (rows.At(i).GetCampo(StruFileInfo::COL_ID_XML) == xmlId)
                return rows.At(i).GetCampo(StruFileInfo::COL_VALUE_XML);
        }
        return QStringLiteral("<missing>");
    };

    {
        // Without a lock the section says just that it is not used. The item about validity is
        // left out, not set to "No".
        StruFileInfo info(book.document);
        book.logic->AddLockSection(info);
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockUsed")), QStringLiteral("No"));
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockValid")), QStringLiteral("<missing>"));
    }
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("pw")));
    {
        StruFileInfo info(book.document);
        book.logic->AddLockSection(info);
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockUsed")), QStringLiteral("Yes"));
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockValid")), QStringLiteral("Yes"));
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockActiveDate")),
                 QStringLiteral("2026-01-31"));
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockLastNum")), QStringLiteral("3"));
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockPwdProtected")),
                 QStringLiteral("Yes"));
    }
    {
        StruFileInfo info(book.document);
        // The column list holds the id of the Date column as text at position 1, and the earliest
        // and latest dates are expected from that column.
        ContCampo columns;
        columns.SetString(1, QString::number(Transactions::Date));
        book.logic->AddLockInfo(info, columns);
        QCOMPARE(valueOf(info, QStringLiteral("DateEarliestTransaction")),
                 QStringLiteral("2026-01-05"));
        QCOMPARE(valueOf(info, QStringLiteral("DateLatestTransaction")),
                 QStringLiteral("2026-01-20"));
        // The last date is the one of the last locked row, 20 January, and not the lock date of 31
        // January.
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockLastDate")),
                 QStringLiteral("2026-01-20"));
        QCOMPARE(valueOf(info, QStringLiteral("TransactionLockLastHashProgr")),
                 QStringLiteral("ea255613.aa5145e6.34e4447f.b6bf4198"));
    }
    // A broken chain shows as not valid, with the last number that passed.
    Tamper(book.logic->GetTabMovimenti(), [](ListaRighe &rows) {
        TipoRiga row = rows.At(1);
        row.SetCampo(Transactions::Amount, QStringLiteral("500.00"));
        rows.SetRiga(1, row);
    });
    StruFileInfo info(book.document);
    book.logic->AddLockSection(info);
    QCOMPARE(valueOf(info, QStringLiteral("TransactionLockValid")), QStringLiteral("No"));
    QCOMPARE(valueOf(info, QStringLiteral("TransactionLockLastNum")), QStringLiteral("1"));
}

// Clears a copy twice: first with every option off, which must keep the rows and the link to the
// previous year, then with the last two options on, which must empty the rows, the lock and the
// settings tied to the year.
void TestLock::copyWithoutTransactionsDropsTheLock()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, ThreeRows());
    // Memorized rows are a separate list beside the table's rows, so a copy has to clear them
    // separately.
    ListaRighe memorized;
    memorized.AppendRiga(Move("", "1000", "3000", "1.00", "memorized"), true);
    moves->SetRigheMemorizzate(memorized);
    QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("pw")));
    // These settings are given values first, so that the checks at the end see them being cleared
    // and not merely unset from the start.
    book.logic->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("2025.ac2");
    book.logic->DatiBaseConta().periodoGiornale.SetPeriodo(QStringLiteral("20260101"),
                                                           QStringLiteral("20260331"));

    QVERIFY(book.logic->ClearDataOfCopy(false, false, false));
    QCOMPARE(moves->GetRowCount(), 3);
    QCOMPARE(book.logic->GetDatiBaseConta().NomeFileAnnoPrecedente, QStringLiteral("2025.ac2"));

    QVERIFY(book.logic->ClearDataOfCopy(false, true, true));
    // The cleared table keeps one empty row instead of none, and so does the list of memorized
    // rows below.
    QCOMPARE(moves->GetRowCount(), 1);
    QVERIFY(moves->GetRighe().At(0).IsEmpty());
    QCOMPARE(moves->GetRigheMemorizzate().GetCount(), 1);
    QVERIFY(moves->GetRigheMemorizzate().At(0).IsEmpty());
    const ContaDatiBase &data = book.logic->GetDatiBaseConta();
    QVERIFY(data.BloccoRegistrazioni_ActualDate.isEmpty());
    QVERIFY(data.BloccoRegistrazioni_Pw.isEmpty());
    QVERIFY(data.NomeFileAnnoPrecedente.isEmpty());
    // A copy for the next year forgets this year's period.
    QVERIFY(!data.periodoGiornale.periodoSpecificato);
    // The balances follow the emptied transactions.
    for (const QString &balance : Balances(book.logic))
        QCOMPARE(balance, QString());
}

// The seed stands in the name of the data row, so a failing case can be run again alone and builds
// the same book.
void TestLock::randomTamperingIsDetected_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Builds a random book, locks part of it, makes one random change to one locked row and works out
// beforehand which last number the verification must report. Every draw comes from the one
// generator, so adding or moving a draw gives different books for all seeds.
void TestLock::randomTamperingIsDetected()
{
    QFETCH(quint32, seed);
    QVERIFY(m_globals->ok);
    QRandomGenerator random(seed);
    Book book(100);
    QVERIFY(book.logic);
    // Gives 0 or 2 and skips 1, which the lock does not support.
    SetHashMethod(book.document, random.bounded(2) * 2);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    const char *accounts[] = {"1000", "2000", "3000", "4000"};
    QVector<TipoRiga> rows;
    // Between 5 and 19 rows. The days below run from 1 to 28, and the zero padding keeps them at
    // two digits so that dates compare correctly as text.
    const int count = 5 + random.bounded(15);
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        row.SetCampo(Transactions::Date,
                     QStringLiteral("202601%1").arg(1 + random.bounded(28), 2, 10, QLatin1Char('0')));
        // Debit and credit may be the same account here, which is an error that LockTransactions
        // would refuse. This is why the test locks with SetLock.
        row.SetCampo(Transactions::AccountDebit, QLatin1String(accounts[random.bounded(4)]));
        row.SetCampo(Transactions::AccountCredit, QLatin1String(accounts[random.bounded(4)]));
        row.SetCampo(Transactions::Amount,
                     QStringLiteral("%1.%2").arg(random.bounded(1000)).arg(random.bounded(10, 100)));
        // About half of the rows get a description, so the hashed rows differ in their number of
        // cells.
        if (random.bounded(2))
            row.SetCampo(Transactions::Description, QStringLiteral("row %1").arg(i));
        rows.append(row);
    }
    Book::SetRows(moves, rows);
    // Always the first date, so at least one row is locked; the rest by chance.
    const QString lockDate =
        QStringLiteral("202601%1").arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'));
    // Dates written as yyyymmdd sort as text in date order, so qMax picks the later day. If
    // 20260105 is drawn and the first row is dated 20260117, the lock runs to 20260117.
    QVERIFY(book.logic->SetLock(qMax(lockDate, rows.at(0).GetCampo(Transactions::Date)),
                                QString()));
    LockStatus before;
    QVERIFY(book.logic->VerifyLock(before));
    // The numbers run from 1 without a gap, so the last number is also how many rows are locked,
    // and any number up to it can be found in the table.
    const int highest = before.lastNumber;
    QVERIFY(highest >= 1);

    // Any one change of any locked row, in any hashed column or in its lock values.
    const StruVista columns = book.logic->LockHashColumns();
    const int number = 1 + random.bounded(highest);
    const int row = RowWithNumber(moves, number);
    const int kind = random.bounded(4);
    // By default the chain breaks at the changed row, so the row before it is the last to pass:
    // changing number 4 gives 3, and changing number 1 gives -1.
    int expectedLast = number > 1 ? number - 1 : -1;
    Tamper(moves, [&](ListaRighe &list) {
        TipoRiga changed = list.At(row);
        if (kind == 0) {
            // Appending a letter changes the value even when the cell was empty, which a
            // replacement text could fail to do if it matched the old value.
            const int id = columns.At(random.bounded(columns.GetCount())).Number;
            // A number made "3x" still reads as 3 for the highest, but is no longer found.
            changed.SetCampo(id, changed.GetCampo(id) + QStringLiteral("x"));
        } else if (kind == 1) {
            // With 7 locked rows, removing number 3 leaves a gap and gives -2, while removing
            // number 7 leaves 1 to 6 intact and gives 6.
            list.RemoveAt(row);
            // Without the last row the shorter chain is sound up to its end (-1: no row left).
            expectedLast = number < highest ? -2 : (highest > 1 ? highest - 1 : -1);
            return;
        } else if (kind == 2) {
            // Leaves a gap at the old number in every case, even for the last row: with 7 locked
            // rows, number 7 becomes 8 and 7 is missing.
            changed.SetCampo(Transactions::LockNumber, QString::number(highest + 1));
            expectedLast = -2;
        } else {
            // A missing row hash must fail just as a wrong one does, so the default expectation
            // applies.
            changed.RemoveCampo(Transactions::LockLine);
        }
        list.SetRiga(row, changed);
    });
    LockStatus after;
    QVERIFY2(!book.logic->VerifyLock(after), qPrintable(QStringLiteral("kind %1").arg(kind)));
    QVERIFY(!after.valid);
    QCOMPARE(after.lastNumber, expectedLast);
}

// Ten seeds are used, fewer than in the other random test, and each runs up to six lock or unlock
// commands.
void TestLock::randomLockAndUnlockUndoToTheStart_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 100; seed < 110; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Mixes locks, extensions and unlocks at random, checks after each lock that the chain holds and
// the balances have not moved, then undoes everything and expects the book it started from.
void TestLock::randomLockAndUnlockUndoToTheStart()
{
    QFETCH(quint32, seed);
    QVERIFY(m_globals->ok);
    QRandomGenerator random(seed);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    const char *accounts[] = {"1000", "2000", "3000", "4000"};
    QVector<TipoRiga> rows;
    for (int i = 0; i < 30; ++i) {
        TipoRiga row;
        // Month times 100 plus day: month 3 and day 7 give 307, padded to "0307" and so to
        // 20260307.
        const int monthDay = (1 + random.bounded(12)) * 100 + 1 + random.bounded(28);
        row.SetCampo(Transactions::Date,
                     QStringLiteral("2026%1").arg(monthDay, 4, 10, QLatin1Char('0')));
        // Two different accounts: a row with an error would stop every lock.
        const int debit = random.bounded(4);
        row.SetCampo(Transactions::AccountDebit, QLatin1String(accounts[debit]));
        // The shift from the debit account is 1, 2 or 3 modulo 4, so it cannot come back to the
        // same account. Debit index 2 with a draw of 1 gives (2 + 1 + 1) % 4 = 0.
        row.SetCampo(Transactions::AccountCredit,
                     QLatin1String(accounts[(debit + 1 + random.bounded(3)) % 4]));
        row.SetCampo(Transactions::Amount, QStringLiteral("%1.00").arg(1 + random.bounded(500)));
        rows.append(row);
    }
    Book::SetRows(moves, rows);
    // The recheck fills in the calculated columns before the rows are copied; otherwise the undone
    // rows would differ from the copy by those columns.
    book.logic->RecheckAll();
    const ListaRighe start = moves->GetRighe();
    const QStringList startBalances = Balances(book.logic);
    StoriaUndo &history = book.document->GetStoriaUndo();
    // With an empty history, undoing every step leads back exactly to the rows copied above and
    // not to some state before them.
    history.Clear();

    // Kept from one turn to the next, since it must always be the password of the present lock for
    // the unlock to succeed. It is empty until the first one is drawn.
    QString password;
    int month = 1;
    for (int op = 0; op < 6; ++op) {
        const bool locked = !book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty();
        if (locked && random.bounded(3) == 0) {
            QVERIFY(book.logic->UnlockTransactions(password));
            // Once the lock is gone there is no earlier date to respect, so the months may start
            // again from January.
            month = 1;
            continue;
        }
        // The month stays or moves on by one or two, up to December, and never goes back, because
        // a date before the present lock date is refused. The 28th is the latest day that the rows
        // use, so each lock takes in the whole month; month 3 gives 20260328.
        month = qMin(12, month + random.bounded(3));
        const QString date = QStringLiteral("2026%1").arg(month * 100 + 28, 4, 10, QLatin1Char('0'));
        // A password now and then: each costs a key derivation.
        if (random.bounded(4) == 0)
            password = QStringLiteral("pw%1").arg(op);
        // A false result is no failure here: it happens when the same month comes up again with
        // the same password and there is nothing to do.
        if (book.logic->LockTransactions(date, password)) {
            LockStatus status;
            QVERIFY(book.logic->VerifyLock(status));
        }
        // Locking never moves an amount: the recheck agrees with the balances kept.
        book.logic->Recalculate();
        QCOMPARE(Balances(book.logic), startBalances);
    }
    // The run locked something: the first lock of the run always succeeds.
    QVERIFY(history.GetUndoCount() > 0);
    while (history.GetUndoCount() > 0)
        QVERIFY(history.Undo());
    // Rows, lock date and password must all be back. The balances are then compared after a
    // recalculation and again after a full recheck, since the two could disagree if an undo had
    // restored the rows incompletely.
    QVERIFY(moves->GetRighe() == start);
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
    QVERIFY(!book.logic->HasLockPassword());
    book.logic->Recalculate();
    QCOMPARE(Balances(book.logic), startBalances);
    book.logic->RecheckAll();
    QCOMPARE(Balances(book.logic), startBalances);
}

// Saves a locked book, opens it again and expects the same lock status, the same protection of the
// rows and a working password.
void TestLock::saveAndReopenKeepsTheLock()
{
    QVERIFY(m_globals->ok);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = TipoFile::NormalizzaPath(dir.filePath(QStringLiteral("locked.ac2")));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Declared outside the block because the status must survive the book it was taken from. The
    // book is closed at the end of the block, so what is opened afterwards comes from the file.
    LockStatus saved;
    {
        Book book(100);
        QVERIFY(book.logic);
        // The method has to be saved with the book too: verification after opening would fail if
        // it used another method than SHA-1.
        SetHashMethod(book.document, 2);
        QVector<TipoRiga> rows = ThreeRows();
        // This row is dated after the lock, so the file holds an open row as well, and its
        // protection can be checked after opening.
        rows.append(Move("20260301", "1000", "3000", "8.00", "open"));
        Book::SetRows(book.logic->GetTabMovimenti(), rows);
        QVERIFY(book.logic->LockTransactions(QStringLiteral("20260131"), QStringLiteral("pw")));
        QVERIFY(book.logic->VerifyLock(saved));
        book.logic->WritePrintSettings();
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    }
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(opened);
    // The cast gives null if the opened file is not handled by the double-entry logic, which the
    // next check catches.
    auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
    QVERIFY(logic);
    LockStatus reopened;
    QVERIFY(logic->VerifyLock(reopened));
    // Compares the whole status, so the last progressive and amount have to survive the file as
    // well as the number and the dates.
    QCOMPARE(reopened, saved);
    QCOMPARE(reopened.lastNumber, 3);
    KDTabDati *moves = logic->GetTabMovimenti();
    // Protection has to be in place straight after opening: 2 on a locked row and 0 on the open
    // one.
    QCOMPARE(moves->GetRighe().At(0).GetProtezione(), 2);
    QCOMPARE(moves->GetRighe().At(3).GetProtezione(), 0);
    QVERIFY(logic->VerifyLockPassword(QStringLiteral("pw")));
    QVERIFY(!logic->VerifyLockPassword(QStringLiteral("PW")));
    // The reopened book still notices the loss of its last locked row.
    Tamper(moves, [](ListaRighe &rows) { rows.RemoveAt(2); });
    LockStatus tampered;
    QVERIFY(!logic->VerifyLock(tampered));
    // This document was opened directly and not through a Book, so the test has to release it
    // itself, after the last use of logic and moves, which belong to it.
    manager->Release(opened, false);
}

// Runs the tests on a QCoreApplication without a graphical interface, so nothing here may create a
// widget. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestLock)
#include "tst_lock.moc"
