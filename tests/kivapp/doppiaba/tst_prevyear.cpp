// The previous year's file as every opener reaches it (a name stored on another machine is
// found beside the document), the previous year's transactions for the completion lists,
// the journal of previous years through the accounting's opener, the period journal table,
// the address columns of the Accounts table and the frame rows of an account card.
#include "columnids.h"
#include "readerfixture.h"

#include "contatext.h"
#include "datiselezionaperiodo.h"
#include "filecartella.h"
#include "journaltransactions.h"
#include "journaltransactionsparam.h"
#include "kdtabdati.h"
#include "kivpairmodel.h"
#include "schedaconto_parametri.h"
#include "storiaundo.h"
#include "strueseguimacro.h"
#include "storicocambi.h"
#include "strutabella.h"
#include "tiporiga.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace kiv::col;
using namespace readertest;

namespace {

// Two bookings with the same accounts but descriptions that no common prefix matches: "r" finds
// only Rent and "ins" only Insurance 2023. Their order and number count as well: the tests look
// for Rent at index 1, for 2 rows in the file and for 4 of the 6 journal rows.
QVector<TipoRiga> PreviousYearRows()
{
    return {Row({{Transactions::Date, "20230110"},
                 {Transactions::Description, "Insurance 2023"},
                 {Transactions::AccountDebit, "4000"},
                 {Transactions::AccountCredit, "1000"},
                 {Transactions::Amount, "300.00"}}),
            Row({{Transactions::Date, "20230210"},
                 {Transactions::Description, "Rent"},
                 {Transactions::AccountDebit, "4000"},
                 {Transactions::AccountCredit, "1000"},
                 {Transactions::Amount, "900.00"}})};
}

// Makes a file of one byte, which is enough for tests that only ask whether a path exists.
// WriteOnly truncates, so calling it again for the next data row gives the same file; the QFile
// closes itself on return.
bool Touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// Takes the keys in the order of the model, so a comparison with a literal list checks the order
// and the absence of duplicates as well as the content.
QStringList Keys(const KivPairModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.kivGetKey(i);
    return out;
}

} // namespace

// The tests share one folder but not their globals. What one test writes in the folder stays for
// the next, so a test that reads a previous year's file saves it first, and the names meant to be
// missing (2021.ac2, 2024.ac2) must not be written by any of them.
class TestPreviousYear : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so documents opened
    // by one case are not counted in the next.
    void init() { m_globals = std::make_unique<Globals>(); }
    // Runs also after a failed check. The books are locals of the test functions, so they are
    // destroyed before the globals go.
    void cleanup() { m_globals.reset(); }

    void resolvePath_data();
    void resolvePath();
    void openPreviousYearAccounting();
    void fileThatIsNoAccountingIsClosedAgain();
    void journalFindsFileBesideTheDocument();
    void previousYearDescriptions();
    void keyActionCompletesFromPreviousYear();
    void recurringCodesWithPreviousYear();
    void periodJournalTable();
    void periodJournalRowsByDate_data();
    void periodJournalRowsByDate();
    void addressColumnsOnceAsOneUndoStep();
    void cardFrameRows();

private:
    // A saved double-entry file in the test folder, with the previous year's transactions.
    bool SavePreviousYear(const QString &name);
    // Held by pointer so that it can be made and destroyed around each test while the test object
    // itself lives on.
    std::unique_ptr<Globals> m_globals;
    // Lives as long as the test object and is removed with its contents at the end of the run.
    QTemporaryDir m_dir;
};

// Gives false when the book has no logic or the file can't be written, so callers wrap it in
// QVERIFY. An existing file of that name, such as the one-byte one left by resolvePath, has to be
// replaced by a real accounting.
bool TestPreviousYear::SavePreviousYear(const QString &name)
{
    Book previous(100);
    if (!previous.logic)
        return false;
    Book::SetRows(previous.logic->GetTabMovimenti(), PreviousYearRows());
    return FileCartella::SaveAs(*previous.document, m_dir.filePath(name), false, false);
}

// The expected path is relative to the test folder; an empty one means that nothing may be found.
void TestPreviousYear::resolvePath_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("other machine") << "C:\\books\\2023.ac2"
                                   << "2023.ac2";
    // A relative path keeps its folders, and its backslash has to become a slash: "sub\2022.ac2"
    // is found as sub/2022.ac2 on any platform.
    QTest::newRow("relative") << "sub\\2022.ac2"
                              << "sub/2022.ac2";
    // Only the file name is looked for beside the document, not its folders.
    QTest::newRow("folder of another machine") << "C:\\x\\sub\\2022.ac2"
                                               << "";
    QTest::newRow("plain name") << "2023.ac2"
                                << "2023.ac2";
    // The file on disk is 2023.ac2, so the name must match exactly, even where the file system
    // itself ignores case.
    QTest::newRow("letter case differs") << "C:\\books\\2023.AC2"
                                         << "";
    QTest::newRow("missing") << "C:\\books\\2021.ac2"
                             << "";
    // The folder "sub" does exist beside the document, so a mere test for existence would wrongly
    // accept it.
    QTest::newRow("a folder") << "sub"
                              << "";
    // An empty name joined to the folder would give the folder itself; it has to count as no file.
    QTest::newRow("empty") << ""
                           << "";
}

void TestPreviousYear::resolvePath()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(Touch(m_dir.filePath(QStringLiteral("2023.ac2"))));
    QVERIFY(Touch(m_dir.filePath(QStringLiteral("sub/2022.ac2"))));
    const QString found = ContBase::ResolvePreviousYearPath(stored, m_dir.path());
    // An empty expectation is compared with QString() and not passed to filePath, which would turn
    // it into the path of the folder. Null and empty strings compare equal here.
    QCOMPARE(found, expected.isEmpty() ? QString() : m_dir.filePath(expected));
    // A stored path that exists is used as it is, wherever the document lies.
    const QString absolute = m_dir.filePath(QStringLiteral("2023.ac2"));
    QCOMPARE(ContBase::ResolvePreviousYearPath(absolute, QStringLiteral("/nowhere")), absolute);
}

// Opens the previous year from a path of another machine, reads its rows, gives the document back
// and then tries a name that does not exist.
void TestPreviousYear::openPreviousYearAccounting()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SavePreviousYear(QStringLiteral("2023.ac2")));
    Book current(100);
    QVERIFY(current.logic);
    // This book is not saved in the test, so the folder in which the stored name is looked for has
    // to be given by hand.
    QVERIFY(current.document->SetDefaultDirectory(m_dir.path()));
    current.logic->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("C:\\books\\2023.ac2");
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Counted before opening, so that the release below can be checked against it: the number must
    // come back to this value.
    const int open = manager->GetDocuments().size();
    ContBase *previous = current.logic->OpenPreviousYearAccounting();
    QVERIFY(previous);
    QVERIFY(previous != current.logic);
    QCOMPARE(previous->GetTabMovimenti()->GetRowCount(), 2);
    QCOMPARE(previous->GetTabMovimenti()->GetRighe().At(1).GetCampo(Transactions::Description),
             QStringLiteral("Rent"));
    // An opener that succeeds leaves the document open, and the caller has to release it. Without
    // this line the count would stay one higher. The pointer previous must not be used afterwards.
    manager->Release(previous->GetDocument(), false);
    QCOMPARE(manager->GetDocuments().size(), open);

    // No test writes 2024.ac2, so both openers must give null instead of a document.
    current.logic->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("2024.ac2");
    QVERIFY(!current.logic->OpenPreviousYearFile());
    QVERIFY(!current.logic->OpenPreviousYearAccounting());
}

// A file that opens but holds something other than an accounting is tried through the three
// openers. Only OpenPreviousYearFile gives it out; the other two must refuse it and leave no
// document open.
void TestPreviousYear::fileThatIsNoAccountingIsClosedAgain()
{
    QVERIFY(m_dir.isValid());
    RegisterStoricoCambi();
    {
        KivCartella *rates = ToolMgr::GetCartMgr()->CreaKivCartella(
            ParametriNuovoFile(IdApplicazione(100, 200, 100)), false);
        QVERIFY(rates);
        // Precondition of the whole test: if the action of this document were a ContBase, the
        // refusals below would prove nothing.
        QVERIFY(!qobject_cast<ContBase *>(rates->GetAction()));
        // The result is kept and checked only after the release, because a failing QVERIFY returns
        // at once and would leave the document open.
        const bool saved =
            FileCartella::SaveAs(*rates, m_dir.filePath(QStringLiteral("rates.ac2")), false, false);
        ToolMgr::GetCartMgr()->Release(rates, false);
        QVERIFY(saved);
    }
    Book current(100);
    QVERIFY(current.logic);
    QVERIFY(current.document->SetDefaultDirectory(m_dir.path()));
    ContaDatiBase &data = current.logic->DatiBaseConta();
    data.NomeFileAnnoPrecedente = QStringLiteral("rates.ac2");
    // Switched on so that the empty result of LoadPreviousYearTransactions comes from the
    // unsuitable file and not from an option left off.
    data.RiprendiDesMovAnnoPrec = true;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const int open = manager->GetDocuments().size();
    KivCartella *file = current.logic->OpenPreviousYearFile();
    QVERIFY2(file, "the file itself opens");
    manager->Release(file, false);
    QCOMPARE(manager->GetDocuments().size(), open);
    // The caller gets null and so has nothing to release; the opener itself must close the file it
    // had opened, which the unchanged count shows.
    QVERIFY(!current.logic->OpenPreviousYearAccounting());
    QCOMPARE(manager->GetDocuments().size(), open);
    QVERIFY(!current.logic->LoadPreviousYearTransactions());
    QCOMPARE(current.logic->GetRigheAnnoPrecedente().GetCount(), 0);
    QCOMPARE(manager->GetDocuments().size(), open);
}

// The journal opens the previous year by itself, from a path of another machine, and must close it
// again when it has taken the rows.
void TestPreviousYear::journalFindsFileBesideTheDocument()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SavePreviousYear(QStringLiteral("2023.ac2")));
    Book current(100);
    QVERIFY(current.logic);
    QVERIFY(current.document->SetDefaultDirectory(m_dir.path()));
    Book::SetRows(current.logic->GetTabMovimenti(), {Row({{Transactions::Date, "20240105"},
                                                          {Transactions::AccountDebit, "4000"},
                                                          {Transactions::AccountCredit, "1000"},
                                                          {Transactions::Amount, "10.00"}})});
    current.logic->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("C:\\books\\2023.ac2");
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    JournalTransactions journal(current.logic);
    journal.Param().addTransactions = true;
    journal.Param().includiAnnoPrecedente = true;
    // One year back is enough: the file named in the basic data is the only previous year here.
    journal.Param().maxNrAnniPrecedenti = 1;
    journal.CreateJournal(current.logic);
    // "C" stands for the current file and "P1" for the first previous one. A file that was not
    // found would leave "C" alone, and the row count below would be 2 instead of 6.
    QCOMPARE(journal.GetFileMap().keys(), (QStringList{"C", "P1"}));
    // Two rows (debit and credit) for each of the three transactions.
    QCOMPARE(journal.GetRighe().GetCount(), 6);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
}

// Asks for the completion list three times: with the option off, with it on, and again after the
// file has been deleted.
void TestPreviousYear::previousYearDescriptions()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SavePreviousYear(QStringLiteral("2023.ac2")));
    Book current(100);
    QVERIFY(current.logic);
    QVERIFY(current.document->SetDefaultDirectory(m_dir.path()));
    Book::SetRows(current.logic->GetTabMovimenti(),
                  {Row({{Transactions::Description, "Rent January"}}),
                   Row({{Transactions::Description, "Repairs"}})});
    ContaDatiBase &data = current.logic->DatiBaseConta();
    data.NomeFileAnnoPrecedente = QStringLiteral("C:\\books\\2023.ac2");
    KivPairModel model;
    // The typed text must match the start of a description, without regard to case: "r" gives
    // "Repairs" and "Rent January". "Insurance 2023" has an r inside and must stay out of the
    // later list too.
    current.logic->HandleCellHook(kiv::tab::Transactions, -1, Transactions::Description,
                                  QStringLiteral("r"), 1, true, &model);
    QCOMPARE(Keys(model), (QStringList{"Repairs", "Rent January"}));
    // With the option off the file is not even read, although its name is set.
    QCOMPARE(current.logic->GetRigheAnnoPrecedente().GetCount(), 0);

    data.RiprendiDesMovAnnoPrec = true;
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    // Emptied first, so that the keys compared below come from the next call alone.
    model.kivClear();
    current.logic->HandleCellHook(kiv::tab::Transactions, -1, Transactions::Description,
                                  QStringLiteral("r"), 1, true, &model);
    // This year's from the last row up, then the previous year's.
    QCOMPARE(Keys(model), (QStringList{"Repairs", "Rent January", "Rent"}));
    // Both rows are kept, not just the one that matched "r"; the search for "ins" further down
    // depends on this.
    QCOMPARE(current.logic->GetRigheAnnoPrecedente().GetCount(), 2);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    // Once read, the rows stay: the file may go.
    QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("2023.ac2"))));
    model.kivClear();
    // No description of this year starts with "ins" and the file is gone, so the answer can come
    // only from the rows kept in memory.
    current.logic->HandleCellHook(kiv::tab::Transactions, -1, Transactions::Description,
                                  QStringLiteral("ins"), 3, true, &model);
    QCOMPARE(Keys(model), (QStringList{"Insurance 2023"}));
}

// The Doc column of the recurring transactions is a text column of a transaction table:
// its list takes the previous year's transactions too when the basic data ask for them.
void TestPreviousYear::recurringCodesWithPreviousYear()
{
    QVERIFY(m_dir.isValid());
    {
        // Its own block ends the life of this book before the current one is made. Only RX-9
        // starts with the "r" typed later; B-1 shows that the previous year's codes are filtered
        // too.
        Book previous(100);
        QVERIFY(previous.logic);
        Book::SetRows(previous.logic->GetTabMovimenti(),
                      {Row({{Transactions::Date, "20230110"}, {Transactions::Doc, "RX-9"}}),
                       Row({{Transactions::Date, "20230111"}, {Transactions::Doc, "B-1"}})});
        QVERIFY(FileCartella::SaveAs(*previous.document,
                                     m_dir.filePath(QStringLiteral("codes.ac2")), false, false));
    }
    Book current(100);
    QVERIFY(current.logic);
    QVERIFY(current.document->SetDefaultDirectory(m_dir.path()));
    KDTabDati *memorized = current.document->OpenMemorizedTable(kiv::tab::Transactions);
    QVERIFY(memorized);
    // RENT stands twice but may be listed once. The third row is empty and is the one being
    // edited, row 2 in the calls below.
    Book::SetRows(memorized, {Row({{Transactions::Doc, "RENT"}}),
                              Row({{Transactions::Doc, "RENT"}}), Row({})});
    ContaDatiBase &data = current.logic->DatiBaseConta();
    data.NomeFileAnnoPrecedente = QStringLiteral("codes.ac2");
    KivPairModel model;
    // The table is named by its own id, not by kiv::tab::Transactions, so the hook has to
    // recognise it as a transaction table by other means.
    current.logic->HandleCellHook(memorized->GetId(), 2, Transactions::Doc, QStringLiteral("r"), 1,
                                  true, &model);
    QCOMPARE(Keys(model), (QStringList{"RENT"}));

    data.RiprendiDesMovAnnoPrec = true;
    model.kivClear();
    current.logic->HandleCellHook(memorized->GetId(), 2, Transactions::Doc, QStringLiteral("r"), 1,
                                  true, &model);
    QCOMPARE(Keys(model), (QStringList{"RENT", "RX-9"}));
}

// The description key action looks in this year's transactions first; only when none
// matches, and the basic data ask for it, in the previous year's.
void TestPreviousYear::keyActionCompletesFromPreviousYear()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(SavePreviousYear(QStringLiteral("2023.ac2")));
    Book current(100);
    QVERIFY(current.logic);
    QVERIFY(current.document->SetDefaultDirectory(m_dir.path()));
    KDTabDati *moves = current.logic->GetTabMovimenti();
    // Row 0 is the one that can be found; the empty row 1 is the one to be completed.
    Book::SetRows(moves, {Row({{Transactions::Description, "Repairs"},
                               {Transactions::AccountDebit, "3000"},
                               {Transactions::AccountCredit, "1000"}}),
                          Row({})});
    ContaDatiBase &data = current.logic->DatiBaseConta();
    data.NomeFileAnnoPrecedente = QStringLiteral("2023.ac2");
    StruEseguiMacro request;
    request.kind = 1;
    request.tableId = kiv::tab::Transactions;
    request.row = 1;
    request.columnId = Transactions::Description;
    request.inputText = QStringLiteral("ins");
    // Not asked for: nothing found.
    QVERIFY(!current.logic->CheckCellEdit(request));
    data.RiprendiDesMovAnnoPrec = true;
    QVERIFY(current.logic->CheckCellEdit(request));
    // The match brings the whole transaction and not just its text: accounts and amount are filled
    // in with the description.
    TipoRiga row = moves->GetRighe().At(1);
    QCOMPARE(row.GetCampo(Transactions::Description), QStringLiteral("Insurance 2023"));
    QCOMPARE(row.GetCampo(Transactions::AccountDebit), QStringLiteral("4000"));
    QCOMPARE(row.GetCampo(Transactions::Amount), QStringLiteral("300.00"));
    // "re" matches this year's "Repairs" (row 0) before the previous year's "Rent".
    request.inputText = QStringLiteral("re");
    // Row 1 is already filled with the insurance booking by now, so this also shows that a
    // completion replaces an existing description.
    QVERIFY(current.logic->CheckCellEdit(request));
    QCOMPARE(moves->GetRighe().At(1).GetCampo(Transactions::Description), QStringLiteral("Repairs"));
}

void TestPreviousYear::periodJournalTable()
{
    Book book(100);
    QVERIFY(book.logic);
    // Deliberately not in order of date: March is row 0, January row 1 and February row 2. The
    // period leaves March out, so the journal must point back to rows 1 and 2.
    Book::SetRows(
        book.logic->GetTabMovimenti(),
        {Row({{Transactions::Date, "20260301"}, {Transactions::Description, "March"}}),
         Row({{Transactions::Date, "20260105"}, {Transactions::Description, "January"}}),
         Row({{Transactions::Date, "20260210"}, {Transactions::Description, "February"}})});
    // A reference into the basic data: the next call of CreateJournalTable sees a changed period
    // without its being stored back.
    DatiSelezionaPeriodo &period = book.logic->DatiBaseConta().periodoGiornale;
    period.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20260228"));
    auto *table = qobject_cast<KDTabDati *>(book.logic->CreateJournalTable(false));
    QVERIFY(table);
    QCOMPARE(table->GetId(), kiv::tab::PeriodJournal);
    // The table returned is the one the document holds under that id, not a loose copy.
    QCOMPARE(book.document->GetTabDati(kiv::tab::PeriodJournal), table);
    // The rows of the period, by date, protected and pointing back to their transaction.
    QCOMPARE(table->GetRowCount(), 2);
    QCOMPARE(table->GetRighe().At(0).GetCampo(Transactions::Description),
             QStringLiteral("January"));
    QCOMPARE(table->GetRighe().At(0).GetRigaOrigine(), 1);
    QCOMPARE(table->GetRighe().At(1).GetRigaOrigine(), 2);
    QVERIFY(table->IsRigaProtetta(0));
    QVERIFY(table->GetDisplayName().startsWith(ContaText(ContaText::CAPTION_GIORNALE).GetText()));
    QCOMPARE(table->GetStruttura().GetColonne().GetCount(),
             book.logic->GetTabMovimenti()->GetStruttura().GetColonne().GetCount());

    // A period without transactions: exactly one empty row.
    period.SetPeriodo(QStringLiteral("20270101"), QStringLiteral("20271231"));
    // Made again under the same id for the new period; the two rows of the first journal must be
    // gone.
    table = qobject_cast<KDTabDati *>(book.logic->CreateJournalTable(false));
    QVERIFY(table);
    QCOMPARE(table->GetRowCount(), 1);
    QVERIFY(table->GetRighe().At(0).IsEmpty());
}

// Whatever the order of the transactions, the journal holds the rows of the period by date,
// rows of one date in the order of the table (a stable sort by the date text, which for
// eight-digit dates is the order of the dates).
void TestPreviousYear::periodJournalRowsByDate_data()
{
    // The type must be exactly that of the values streamed in, hence the u suffix on the seeds.
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<QString>("order");
    QTest::addColumn<bool>("wholeBook");
    // Two seeds with five orders give ten cases; the loop after it adds two for the whole book.
    for (unsigned seed : {1u, 20261215u}) {
        for (const char *order : {"ascending", "last row earliest", "shuffled", "descending",
                                  "a date with a stray letter"})
            QTest::addRow("%s, seed %u", order, seed)
                << seed << QString::fromLatin1(order) << false;
    }
    // No period chosen: every row of the book.
    for (const char *order : {"shuffled", "a date with a stray letter"})
        QTest::addRow("%s, whole book", order) << 7u << QString::fromLatin1(order) << true;
}

// Builds 300 transactions, works out the expected journal independently (filter, number, stable
// sort) and compares it row by row with the table.
void TestPreviousYear::periodJournalRowsByDate()
{
    QFETCH(unsigned, seed);
    QFETCH(QString, order);
    QFETCH(bool, wholeBook);
    // A fixed seed makes a failure repeatable with the same standard library. The distributions
    // may give other values with another library, so the expected rows are computed and not
    // written down.
    std::mt19937 random(seed);
    // Dates of 2025 to 2027, few enough that many rows share one.
    std::uniform_int_distribution<int> year(2025, 2027);
    std::uniform_int_distribution<int> month(1, 12);
    // 3 years, 12 months and 3 days make 108 possible dates for 300 rows, so equal dates are
    // certain and an unstable sort would show.
    std::uniform_int_distribution<int> day(1, 3);
    QStringList dates;
    for (int i = 0; i < 300; ++i)
        dates << QStringLiteral("%1%2%3")
                     .arg(year(random))
                     .arg(month(random), 2, 10, QLatin1Char('0'))
                     .arg(day(random), 2, 10, QLatin1Char('0'));
    if (order == QLatin1String("ascending") || order == QLatin1String("last row earliest")) {
        // Sorting the texts sorts the dates, as they are eight digits with the year first. With
        // "last row earliest" the last row then gets the first day of the period: it must move to
        // the front, but behind other rows of that same day.
        std::sort(dates.begin(), dates.end());
        if (order == QLatin1String("last row earliest"))
            dates.last() = QStringLiteral("20260101");
    } else if (order == QLatin1String("descending")) {
        // Rows of one date still have to come out in table order, so simply reversing the rows
        // would not give the expected journal.
        std::sort(dates.begin(), dates.end(), std::greater<QString>());
    } else if (order == QLatin1String("a date with a stray letter")) {
        // Inside the period as a text ("20260601x" > "20260101"), no number: it sorts as zero,
        // before every date.
        dates[150] = QStringLiteral("20260601x");
    }
    Book book(100);
    QVERIFY(book.logic);
    QVector<TipoRiga> rows;
    for (int i = 0; i < dates.size(); ++i) {
        TipoRiga row;
        row.SetCampo(Transactions::Date, dates.at(i));
        row.SetCampo(Transactions::Description, QStringLiteral("row %1").arg(i));
        rows.append(row);
    }
    Book::SetRows(book.logic->GetTabMovimenti(), rows);
    DatiSelezionaPeriodo &period = book.logic->DatiBaseConta().periodoGiornale;
    period.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20261231"));
    // Cleared after SetPeriodo, so the dates of the period are still set and must be ignored.
    if (wholeBook)
        period.periodoSpecificato = false;
    period.ncdCampoPerSort = Transactions::Date;

    QVector<int> expected;
    for (int i = 0; i < dates.size(); ++i) {
        // The period is the whole of 2026, so testing the year is enough; "20260601x" passes as
        // well.
        if (wholeBook || dates.at(i).startsWith(QLatin1String("2026")))
            expected.append(i);
    }
    // The rows are numbered 1, 2, ... in the order of the table, before they are sorted.
    QHash<int, int> numbers;
    // Maps a source row to its number. If rows 4, 9 and 12 were the first three of the period,
    // they would carry 1, 2 and 3 wherever the sort puts them.
    for (int k = 0; k < expected.size(); ++k)
        numbers.insert(expected.at(k), k + 1);
    // The date with the stray letter becomes an empty string, which is less than any date text and
    // so stands for the zero it sorts as.
    const auto key = [&dates](int i) {
        const QString &date = dates.at(i);
        return date.endsWith(QLatin1Char('x')) ? QString() : date;
    };
    std::stable_sort(expected.begin(), expected.end(),
                     [&key](int a, int b) { return key(a) < key(b); });
    // Guards against a comparison that passes on next to nothing; about a third of the 300 rows is
    // expected for one year.
    QVERIFY(expected.size() > 20);

    auto *table = qobject_cast<KDTabDati *>(book.logic->CreateJournalTable(false));
    QVERIFY(table);
    QVector<int> origins;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        origins.append(row.GetRigaOrigine());
        QCOMPARE(row.GetCampo(Transactions::Description),
                 QStringLiteral("row %1").arg(row.GetRigaOrigine()));
        QVERIFY(table->IsRigaProtetta(i));
        // value() gives 0 for a row that should not be in the journal, and no row is numbered 0,
        // so an intruder fails here too.
        QCOMPARE(row.GetNumero(), numbers.value(row.GetRigaOrigine()));
    }
    QCOMPARE(origins, expected);
    // The counter must end at the last number given, that is at the number of rows.
    QCOMPARE(table->GetRighe().GetContatore(), expected.size());
}

// Follows the address columns through adding, a second call, saving and reopening, and undo. The
// column, view 21 and the flag in the basic data have to change together at each stage.
void TestPreviousYear::addressColumnsOnceAsOneUndoStep()
{
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    QVERIFY(!book.logic->GetDatiBaseConta().ConIndirizziInTabConti);
    // The query is true only while the columns are missing; it is checked again after adding and
    // after the undo.
    QVERIFY(book.logic->KindQuery());
    QVERIFY(!accounts->GetStruttura().GetColonne().HasColumn(Accounts::Town));
    const StruTabella before = accounts->GetStruttura();
    StoriaUndo &history = book.document->GetStoriaUndo();
    const int steps = history.GetUndoCount();

    book.logic->AddAddressColumns();
    QVERIFY(book.logic->GetDatiBaseConta().ConIndirizziInTabConti);
    QVERIFY(accounts->GetStruttura().GetColonne().HasColumn(Accounts::Town));
    QVERIFY(accounts->GetStruttura().HasView(21));
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QVERIFY(!book.logic->KindQuery());
    // A second call must do nothing, not even leave an empty step in the history.
    book.logic->AddAddressColumns();
    QCOMPARE(history.GetUndoCount(), steps + 1);

    // Saved and opened again, the document keeps the columns, the view and the flag.
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("addresses.ac2"));
    book.logic->WritePrintSettings();
    QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // The saved file becomes a second document, read independently of the book still open, and is
    // released before the undo.
    KivCartella *reopened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(reopened);
    auto *logic = qobject_cast<ContBase *>(reopened->GetAction());
    QVERIFY(logic);
    QVERIFY(logic->GetDatiBaseConta().ConIndirizziInTabConti);
    QVERIFY(logic->GetTabConti()->GetStruttura().GetColonne().HasColumn(Accounts::Town));
    QVERIFY(logic->GetTabConti()->GetStruttura().HasView(21));
    manager->Release(reopened, false);

    // The history has to survive the saving, and this one step must also take back the flag, which
    // lies outside the table.
    QVERIFY(history.Undo());
    QVERIFY(!accounts->GetStruttura().GetColonne().HasColumn(Accounts::Town));
    QVERIFY(!accounts->GetStruttura().HasView(21));
    QVERIFY(!book.logic->GetDatiBaseConta().ConIndirizziInTabConti);
    QVERIFY(book.logic->KindQuery());
}

// The frame rows are built from the parameters alone; no card is made and the book gets no
// transactions here.
void TestPreviousYear::cardFrameRows()
{
    Book book(100);
    QVERIFY(book.logic);
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");
    const TipoRiga plain = book.logic->NewTotalsRow(params);
    QCOMPARE(plain.GetCampo(Base::SysCod), QStringLiteral("Totals"));
    QCOMPARE(plain.GetCampo(AccountCard::Description),
             ContaText(ContaText::TXT_TOTALEMOVIMENTI).GetText());
    // Without a period there is no closing date to show, so the field stays empty.
    QCOMPARE(plain.GetCampo(Transactions::Date), QString());
    QCOMPARE(plain.GetProtezione(), int(TipoRiga::PROT_PROTETTA));
    params.periodo.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
    const TipoRiga period = book.logic->NewTotalsRow(params);
    // Only the start is compared, up to the opening bracket; how the period is written after it is
    // left open.
    QVERIFY(period.GetCampo(AccountCard::Description)
                .startsWith(ContaText(ContaText::TXT_TOTALEMOVIMENTI).GetText() +
                            QStringLiteral(" [")));
    // The totals carry the last day of the period, while the carry-forward row below carries its
    // first, 20260401.
    QCOMPARE(period.GetCampo(Transactions::Date), QStringLiteral("20260630"));
    QCOMPARE(book.logic->NewOpeningRow().GetCampo(Base::SysCod), QStringLiteral("Opening"));
    const TipoRiga carried = book.logic->NewCarryForwardRow(params);
    QCOMPARE(carried.GetCampo(Base::SysCod), QStringLiteral("CarryForward"));
    QCOMPARE(carried.GetCampo(Transactions::Date), QStringLiteral("20260401"));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included after it because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPreviousYear)
#include "tst_prevyear.moc"
