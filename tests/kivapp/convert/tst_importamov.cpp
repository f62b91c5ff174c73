// The import of transactions into an accounting: text tables with a header line, receipt and
// payment lists, prepared statement rows, invoice grouping and balancing, the transactions of
// other accounting files, the options kept per source file, bad input, and the invariants of
// the books (balanced rows, one undo step back to the start, save and reopen).
#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "guastiprogrammati.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include "waittool.h"

#include <initializer_list>
#include <utility>

using namespace kiv::col;

namespace {

using Cells = std::initializer_list<std::pair<int, const char *>>;

// Builds a row from pairs of column number and UTF-8 text, for instance {5001, "P-7"}. Columns
// that are not listed stay unset, and if a number came twice the later text would be set last.
TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// True only when the file opened and took all bytes. Names are mostly relative and land in the
// temporary folder, which initTestCase() makes the current one. An existing file of the same name
// is emptied first.
bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The options dialog as the tests script it: every call recorded, the answer given by a
// function that may change the copy.
class ScriptedOptions final : public kiv::ImportOptionsDialogs
{
public:
    // Holds the options as the importer proposed them, copied before the scripted answer may
    // change them, together with the two switches that say which parts of the dialog were offered.
    struct Call
    {
        ImportaMov_Parametri params;
        bool conCompletamento = false;
        bool conFatture = false;
    };
    // Installs itself on construction and restores the replaced dialogs on destruction, so it must
    // exist before the import starts and stay in scope until it is done.
    ScriptedOptions() { previous = kiv::SetImportOptionsDialogs(this); }
    ~ScriptedOptions() override { kiv::SetImportOptionsDialogs(previous); }
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &params, bool conCompletamento,
                        bool conFatture) override
    {
        // Recorded before the answer runs; otherwise a test could not tell a value the importer
        // proposed from one the test itself filled in. Without an answer function the proposal is
        // accepted unchanged.
        calls.append({params, conCompletamento, conFatture});
        return answer ? answer(params) : true;
    }

    QVector<Call> calls;
    std::function<bool(ImportaMov_Parametri &)> answer;
    kiv::ImportOptionsDialogs *previous = nullptr;
};

// A new document of the manager, given back at the end of the test.
class Book
{
public:
    // Creates a document of the given group and number with two decimals, so that amounts read
    // back as "1200.00". If no accounting logic is found, logic stays null and the other methods
    // may not be called, since they use it unchecked.
    Book(int group, int number)
    {
        ParametriNuovoFile params(IdApplicazione(group, number, 100));
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
        if (!logic)
            return;
        // Several tests import rows without a date, for example the undated row of periodLimits(),
        // so the date is not made mandatory here.
        logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
        // A new book starts with one empty transaction row; the tests start without.
        ListaRighe none = Transactions()->GetRighe();
        none.RemoveAll();
        Transactions()->SetRighe(none);
    }
    // Gives the document back to the manager; the tests that count open documents after a block
    // rely on this.
    ~Book()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Two copies would both release the same document.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    KDTabDati *Transactions() const { return logic->GetTabMovimenti(); }
    // Accounts without openings (or with them, "id=opening"), then a full recheck.
    void SetAccounts(const QStringList &ids, KDTabDati *table = nullptr) const
    {
        // Without a table the rows go to the accounts; the income and expense tests pass the
        // category table instead.
        if (!table)
            table = logic->GetTabConti();
        // Replaces the whole chart: rows from an earlier call on the same table are gone
        // afterwards. The list takes effect when SetRighe() is called after the loop.
        ListaRighe rows = table->GetRighe();
        rows.RemoveAll();
        for (const QString &id : ids) {
            TipoRiga row;
            // "1020=50.00" gives account 1020 with opening 50.00, a plain "1020" an empty opening.
            // The id must not be empty, since its first character is read right below.
            row.SetCampo(Accounts::Account, id.section(QLatin1Char('='), 0, 0));
            row.SetCampo(Accounts::Opening, id.section(QLatin1Char('='), 1, 1));
            // Assets 1, liabilities 2, revenue 3 (class 4), expenses 4 to 6 (class 3).
            const QChar first = id.at(0);
            // The class is set for numbered rows of the account table alone. A cost centre such as
            // ".P1" and the rows of the category table get none.
            if (table == logic->GetTabConti() && first.isDigit())
                row.SetCampo(Accounts::BClass, first == QLatin1Char('1')   ? QStringLiteral("1")
                                               : first == QLatin1Char('2') ? QStringLiteral("2")
                                               : first == QLatin1Char('3') ? QStringLiteral("4")
                                                                           : QStringLiteral("3"));
            rows.AppendRiga(row, true);
        }
        table->SetRighe(rows);
        // Transactions are emptied too, so a test has to set its accounts before it adds any
        // transaction. The recheck afterwards works out the balances of the new chart.
        ListaRighe none = Transactions()->GetRighe();
        none.RemoveAll();
        Transactions()->SetRighe(none);
        logic->RecheckAll();
    }
    // Returns the balance as the table holds it. A zero balance reads as an empty text, so an
    // account that does not exist answers "<missing>" to keep the two cases apart.
    QString Balance(const QString &id, KDTabDati *table = nullptr) const
    {
        if (!table)
            table = logic->GetTabConti();
        int row = -1;
        if (!table->FindRiga(Accounts::Account, id, row))
            return QStringLiteral("<missing>");
        QString text;
        table->GetCampo(row, Accounts::Balance, text);
        return text;
    }
    QString Cell(int row, int column) const
    {
        QString text;
        Transactions()->GetCampo(row, column, text);
        return text;
    }

    KivCartella *document = nullptr;
    ContBase *logic = nullptr;
};

// Extra texts of the messages with the given key.
QStringList MessageExtras(const char *key)
{
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        // The "::" in front of the key makes the whole key match: a longer key that merely ends in
        // the same letters is not counted.
        if (message.msgId.endsWith(QLatin1String("::") + QLatin1String(key)))
            extras << message.extraText;
    }
    return extras;
}

// The rows of the table from the first index on, each as the texts of the columns.
QStringList Texts(const KDTabDati *table, int from, const QVector<int> &columns)
{
    QStringList list;
    for (int row = from; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : columns) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        // Empty cells keep their place between the bars, so "20240105||6000|1020|10.00" shows that
        // the document number is missing and the later cells have not moved.
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

// Date, document, both accounts and amount: enough to see that a transaction landed on the right
// sides. The expected texts list their cells in this order.
const QVector<int> kDoppiaColumns = {Transactions::Date, Transactions::Doc,
                                     Transactions::AccountDebit, Transactions::AccountCredit,
                                     Transactions::Amount};

// Dates are written with hyphens and come out as 20240105 and so on. The account headings use the
// short names AcctDebit and AcctCredit, which a double entry book still accepts, as
// oldHeaderNames() checks.
const QByteArray kMoves = "Date\tDoc\tDescription\tAcctDebit\tAcctCredit\tAmount\n"
                          "2024-01-05\t1\tRent\t6000\t1020\t1200.00\n"
                          "2024-01-31\t2\tSales\t1020\t3000\t5000.00\n"
                          "2024-02-15\t3\tOffice\t6500\t1020\t300.50\n";

} // namespace

class TestImportaMov : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        // The tests use bare names such as "moves.txt", both to find the file and as the name the
        // options are stored under, so the temporary folder becomes the current one. The previous
        // folder is kept for cleanupTestCase().
        m_previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    // Leaves the temporary folder before it is deleted together with the test object.
    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }
    // Runs for each test function and each data row, which gives each of them fresh managers and
    // an empty message list. Files in the temporary folder do remain.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void textTableIntoDoubleEntry();
    void periodLimits_data();
    void periodLimits();
    void cancelStoresAndAppendsNothing();
    void optionsPerFileAndClipboard();
    void oldHeaderNames();
    void rowsCompletedAsTyped_data();
    void rowsCompletedAsTyped();
    void badInput_data();
    void badInput();
    void receiptPaymentList();
    void amountsReadWholeOrRowLeftOut_data();
    void amountsReadWholeOrRowLeftOut();
    void negativeAmountNamedForItsSign();
    void textFileRefusedUnread_data();
    void textFileRefusedUnread();
    void dateColumnConverted();
    void statementRowsIntoDoubleEntry_data();
    void statementRowsIntoDoubleEntry();
    void statementDetailAndOwnVatValues();
    void statementWithNonDeductibleAmountsKeepsItsPercentages();
    void invoicesGroupedAndBalanced();
    void balancedCashInvoiceGetsNoBalancingRow();
    void fromIncomeExpenseFile();
    void fromDoubleEntryFile();
    void wrongSourceKinds();
    void columnsCopiedByIdAndName();
    void importedBooksBalanceUndoAndReopen();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

// Follows a plain import from the proposed options through rows and balances to the undo. The
// argument true makes ImportaMovimenti() ask the dialog; tests that pass false get no question.
void TestImportaMov::textTableIntoDoubleEntry()
{
    QVERIFY(WriteBytes(QStringLiteral("moves.txt"), kMoves));
    Book book(100, 100);
    QVERIFY(book.logic);
    book.SetAccounts({"1020", "3000", "6000", "6500"});
    const int before = book.Transactions()->GetRowCount();
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    ScriptedOptions dialog;
    {
        ImportaMov importer(book.logic, QStringLiteral("moves.txt"), false);
        QVERIFY(importer.ImportaMovimenti(true));
    }
    QCOMPARE(dialog.calls.size(), 1);
    // The importer has read the table before it asks: it already offers the number of rows, and
    // the earliest and latest date as limits.
    QCOMPARE(dialog.calls.first().params.numRows, 3);
    QCOMPARE(dialog.calls.first().params.startDate, QStringLiteral("20240105"));
    QCOMPARE(dialog.calls.first().params.endDate, QStringLiteral("20240215"));
    // The file names both accounts and has no invoice column, so neither the completion with an
    // own account nor the invoice part is offered.
    QVERIFY(!dialog.calls.first().conCompletamento);
    QVERIFY(!dialog.calls.first().conFatture);
    // The totals are brought up to date before balances are read, here and again after the undo.
    book.logic->UpdateTotals(true);
    QCOMPARE(Texts(book.Transactions(), before, kDoppiaColumns),
             QStringList({"20240105|1|6000|1020|1200.00", "20240131|2|1020|3000|5000.00",
                          "20240215|3|6500|1020|300.50"}));
    // 1020: -1200.00 + 5000.00 - 300.50 = 3499.50
    QCOMPARE(book.Balance(QStringLiteral("1020")), QStringLiteral("3499.50"));
    // Credit balances are negative: 3000 stands on the credit side of the 5000.00 sale.
    QCOMPARE(book.Balance(QStringLiteral("3000")), QStringLiteral("-5000.00"));
    QCOMPARE(book.Balance(QStringLiteral("6000")), QStringLiteral("1200.00"));
    QCOMPARE(book.Balance(QStringLiteral("6500")), QStringLiteral("300.50"));

    StoriaUndo &history = book.document->GetStoriaUndo();
    // Three appended rows form a single step, so one Undo() must bring back both the row count and
    // the balances.
    QCOMPARE(history.GetUndoCount(), undoBefore + 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Import transactions"));
    QVERIFY(history.Undo());
    book.logic->UpdateTotals(true);
    QCOMPARE(book.Transactions()->GetRowCount(), before);
    // After the undo the balances are zero, which reads as an empty text.
    for (const char *id : {"1020", "3000", "6000", "6500"})
        QCOMPARE(book.Balance(QString::fromLatin1(id)), QString());
}

// The limits belong to the period, so a row dated exactly on one of them stays. A row without a
// date is treated as lying before any start: a start date drops it, while an end date alone keeps
// it.
void TestImportaMov::periodLimits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("balance1020");
    // Rows: 2024-01-05, 2024-01-31, 2024-02-15 and one without date (Doc 4, 1020/3000 10.00).
    QTest::newRow("end date drops the third row")
        << ""
        << "20240131" << QStringList{"20240105", "20240131", ""} << "3810.00"; // -1200 + 5000 + 10
    QTest::newRow("limits equal to row dates keep them")
        << "20240131"
        << "20240215" << QStringList{"20240131", "20240215"} << "4699.50"; // 5000 - 300.50
    // Without the undated row, 1020 comes to -1200.00 + 5000.00 - 300.50 = 3499.50; with it the
    // balance would be 10.00 higher.
    QTest::newRow("start date drops the row without date")
        << "20240101"
        << "" << QStringList{"20240105", "20240131", "20240215"} << "3499.50";
}

void TestImportaMov::periodLimits()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, dates);
    QFETCH(QString, balance1020);
    // The added line begins with a tab, so its Date cell is empty while the other cells stay under
    // their headings.
    QVERIFY(WriteBytes(QStringLiteral("period.txt"), kMoves + "\t4\tNo date\t1020\t3000\t10.00\n"));
    Book book(100, 100);
    book.SetAccounts({"1020", "3000", "6000", "6500"});
    ScriptedOptions dialog;
    // Returning false here cancels the import and so fails the test if the proposed start is not
    // empty. Otherwise the limits of the data row are put in place of the proposal.
    dialog.answer = [&](ImportaMov_Parametri &params) {
        // A row without date makes the proposed start empty.
        if (!params.startDate.isEmpty())
            return false;
        params.startDate = start;
        params.endDate = end;
        return true;
    };
    ImportaMov importer(book.logic, QStringLiteral("period.txt"), false);
    QVERIFY(importer.ImportaMovimenti(true));
    book.logic->UpdateTotals(true);
    QCOMPARE(Texts(book.Transactions(), 0, {Transactions::Date}), dates);
    QCOMPARE(book.Balance(QStringLiteral("1020")), balance1020);
}

// The refusing dialog changes the destination account first. Neither the importer's own options,
// nor the options stored in the document, nor the transactions may show that change.
void TestImportaMov::cancelStoresAndAppendsNothing()
{
    QVERIFY(WriteBytes(QStringLiteral("moves.txt"), kMoves));
    Book book(100, 100);
    book.SetAccounts({"1020", "3000", "6000", "6500"});
    const ListaRighe rows = book.Transactions()->GetRighe();
    // The stored options live in the system table, so comparing its rows before and after reveals
    // anything the cancelled import saved.
    const ListaRighe keys = book.document->GetSystemTable()->GetRighe();
    const int undo = book.document->GetStoriaUndo().GetUndoCount();
    ScriptedOptions dialog;
    dialog.answer = [](ImportaMov_Parametri &params) {
        params.destAccount = QStringLiteral("9999");
        return false;
    };
    {
        ImportaMov importer(book.logic, QStringLiteral("moves.txt"), false);
        QVERIFY(!importer.ImportaMovimenti(true));
        // The dialog worked on a copy: 9999 must not have come back into the importer's options.
        QCOMPARE(importer.parametri.destAccount, QString());
    }
    QVERIFY(book.Transactions()->GetRighe() == rows);
    QVERIFY(book.document->GetSystemTable()->GetRighe() == keys);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undo);
    // A new importer for the same name reads what is stored for it in its constructor; an empty
    // account shows that nothing was kept.
    ImportaMov again(book.logic, QStringLiteral("moves.txt"), false);
    QCOMPARE(again.parametri.destAccount, QString());
}

// Options are kept in the document per source name. The first import stores account 1020 for
// moves.txt, another name still starts from the defaults, and a later import under the first name
// gets 1020 back.
void TestImportaMov::optionsPerFileAndClipboard()
{
    QVERIFY(WriteBytes(QStringLiteral("moves.txt"), kMoves));
    Book book(100, 100);
    book.SetAccounts({"1020", "3000", "6000", "6500"});
    ScriptedOptions dialog;
    // Fills the account only when it is empty. In the second import the recorded proposal must
    // already contain 1020, which can then only come from the stored options.
    dialog.answer = [](ImportaMov_Parametri &params) {
        if (params.destAccount.isEmpty())
            params.destAccount = QStringLiteral("1020");
        return true;
    };
    {
        ImportaMov importer(book.logic, QStringLiteral("moves.txt"), false);
        QVERIFY(importer.ImportaMovimenti(true));
    }
    // Stored under the name exactly as given.
    ImportaMov_Parametri stored;
    // Reads the entry directly, by its section and by "FILENAME_" followed by the name, so a
    // change to either would make options in existing documents impossible to find and would fail
    // here.
    QVERIFY(stored.LeggiDaDocumento(book.document, QStringLiteral("IMPORTACONTA_MOV"),
                                    QStringLiteral("FILENAME_moves.txt")));
    QCOMPARE(stored.destAccount, QStringLiteral("1020"));
    {
        ImportaMov other(book.logic, QStringLiteral("other.txt"), false);
        // Compares with freshly built defaults that differ in the file name alone, so an option
        // leaking over from moves.txt would show whichever field it is.
        QCOMPARE(other.parametri, [] {
            ImportaMov_Parametri defaults;
            defaults.nomeFile = QStringLiteral("other.txt");
            return defaults;
        }());
    }

    // The same text from the clipboard, under the same name: no file is read (it is gone),
    // the stored options come back.
    QVERIFY(QFile::remove(QStringLiteral("moves.txt")));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kMoves));
    const int before = book.Transactions()->GetRowCount();
    dialog.calls.clear();
    {
        // The last argument true takes the text from the clipboard. The name then serves just to
        // find the stored options.
        ImportaMov importer(book.logic, QStringLiteral("moves.txt"), true);
        QVERIFY(importer.ImportaMovimenti(true));
    }
    QCOMPARE(dialog.calls.size(), 1);
    QCOMPARE(dialog.calls.first().params.destAccount, QStringLiteral("1020"));
    QCOMPARE(book.Transactions()->GetRowCount(), before + 3);
    QCOMPARE(Texts(book.Transactions(), before, kDoppiaColumns).first(),
             QStringLiteral("20240105|1|6000|1020|1200.00"));
}

// Headings from older files are renamed before the columns are looked up, and which names are
// renamed depends on the kind of the book.
void TestImportaMov::oldHeaderNames()
{
    QVERIFY(WriteBytes(QStringLiteral("old.txt"),
                       "Date\tAcctDebit\tAcctCredit\tAmount\tVatPercExempt\n"
                       "20240105\t6000\t1020\t10.00\t5\n"));
    {
        Book book(100, 100);
        book.SetAccounts({"1020", "6000"});
        ImportaMov importer(book.logic, QStringLiteral("old.txt"), false);
        QVERIFY(importer.ImportaMovimenti(false));
        QCOMPARE(Texts(book.Transactions(), 0, kDoppiaColumns),
                 QStringList{"20240105||6000|1020|10.00"});
    }
    // Drops the messages of the first import, so that the list below holds those of the income and
    // expense book alone.
    ToolMgr::GetMsgMgr()->ClearList(true);
    {
        // In an income & expense book only the VAT percentage is renamed: the account names
        // stay unknown.
        Book book(110, 100);
        QVERIFY(book.logic);
        ImportaMov importer(book.logic, QStringLiteral("old.txt"), false);
        // Unknown columns do not make the import fail as long as one heading is known; here Date
        // is enough. The names are sorted because their order does not matter to this test.
        QVERIFY(importer.ImportaMovimenti(false));
        QStringList unknown = MessageExtras("ERR_CAMPONONTROVATO");
        unknown.sort();
        // The renamed percentage is unknown too: this book has no VAT columns.
        QCOMPARE(unknown,
                 QStringList({"AcctCredit", "AcctDebit", "Amount", "VatPercentNonDeductible"}));
    }
}

// The expected text joins exchange rate and amount. With completion off both stay empty, because
// the file brings neither.
void TestImportaMov::rowsCompletedAsTyped_data()
{
    QTest::addColumn<bool>("autocomplete");
    QTest::addColumn<QString>("row"); // ExchangeRate|Amount
    // 100.00 USD at 0.80 = 80.00 CHF
    QTest::newRow("completed") << true << "0.80|80.00";
    QTest::newRow("as read") << false << "|";
}

void TestImportaMov::rowsCompletedAsTyped()
{
    QFETCH(bool, autocomplete);
    QFETCH(QString, row);
    QVERIFY(WriteBytes(QStringLiteral("usd.txt"),
                       "Date\tAccountDebit\tAccountCredit\tAmountCurrency\tExchangeCurrency\n"
                       "20240105\t1000\t3000\t100.00\tUSD\n"));
    Book book(100, 120);
    QVERIFY(book.logic);
    // The rate table below is written against this base currency: one USD is worth 0.80 CHF.
    book.logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
    ListaRighe rates = book.logic->GetTabCambi()->GetRighe();
    rates.RemoveAll();
    rates.AppendRiga(Row({{ExchangeRates::Currency, "USD"},
                          {ExchangeRates::Multiplier, "1"},
                          {ExchangeRates::Rate, "0.80"},
                          {ExchangeRates::RateOpening, "0.80"}}),
                     true);
    // Rates go in before the accounts, since SetAccounts() ends with the full recheck and so lets
    // the book see them.
    book.logic->GetTabCambi()->SetRighe(rates);
    book.SetAccounts({"1000", "3000"});
    ScriptedOptions dialog;
    dialog.answer = [&](ImportaMov_Parametri &params) {
        // The option is set through the dialog for both cases, so the result does not depend on
        // the importer's default.
        params.autocompleteRows = autocomplete;
        return true;
    };
    ImportaMov importer(book.logic, QStringLiteral("usd.txt"), false);
    QVERIFY(importer.ImportaMovimenti(true));
    // The file has the currency amount and the currency. Completion works out 100.00 * 0.80 =
    // 80.00, as if the row had been typed.
    QCOMPARE(Texts(book.Transactions(), 0, {Transactions::ExchangeRate, Transactions::Amount}),
             QStringList{row});
}

void TestImportaMov::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "<none>": no file
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("descriptions"); // of the appended rows
    QTest::addColumn<QStringList>("notFound");     // extra texts of "Column not found"
    QTest::addColumn<bool>("fileNotFound");
    QTest::addColumn<QStringList>("checkMessages"); // keys of messages expected besides

    QTest::newRow("empty file") << QByteArray() << true << false << QStringList() << QStringList()
                                << false << QStringList();
    // A header without data rows counts as a failed import, but without a message about columns or
    // files.
    QTest::newRow("header only") << QByteArray("Date\tDescription\n") << true << false
                                 << QStringList() << QStringList() << false << QStringList();
    // There is a data row, but none of its columns is known, so the import fails and names both
    // headings in the order of the file.
    QTest::newRow("only unknown headers")
        << QByteArray("Datum\tText\n20240105\tx\n") << true << false << QStringList()
        << QStringList{"Datum", "Text"} << false << QStringList();
    QTest::newRow("missing file") << QByteArray("<none>") << true << false << QStringList()
                                  << QStringList() << true << QStringList();
    // The length is given because the literal contains a NUL, at which the plain constructor would
    // stop. It adds up to 12 + 6 + 8 + 6 = 32 bytes. Reading ends at the NUL: "sec" is kept, "ond"
    // and the third line are lost.
    QTest::newRow("NUL ends the text")
        << QByteArray("Description\nfirst\nsec\0ond\nthird\n", 32) << true << true
        << QStringList{"first", "sec"} << QStringList() << false << QStringList();
    // The two-byte mark comes before 19 code units, 12 for the heading line and 7 for the other,
    // hence 2 * 19 bytes. The mark reveals the encoding although the UTF-8 option is off.
    QTest::newRow("UTF-16 LE with mark")
        << (QByteArray("\xFF\xFE") +
            QByteArray(reinterpret_cast<const char *>(u"Description\nZ\u00fcrich\n"), 2 * 19))
        << false << true << QStringList{QStringLiteral("Z\u00fcrich")} << QStringList() << false
        << QStringList();
    // The same bytes as in the next case. With UTF-8 off the single byte FC is read as the letter
    // it means in Latin-1.
    QTest::newRow("Latin-1 with UTF-8 off")
        << QByteArray("Description\nZ\xFCrich\n") << false << true
        << QStringList{QStringLiteral("Z\u00fcrich")} << QStringList() << false << QStringList();
    // With UTF-8 on, the byte FC begins no valid sequence and becomes the replacement character.
    // The row is still imported.
    QTest::newRow("invalid UTF-8 with it on")
        << QByteArray("Description\nZ\xFCrich\n") << true << true
        << QStringList{QStringLiteral("Z\ufffdrich")} << QStringList() << false << QStringList();
    // An empty line and a line holding just a tab are both skipped, so one row is appended.
    QTest::newRow("blank lines are no rows")
        << QByteArray("Description\n\nkept\n\t\n") << true << true << QStringList{"kept"}
        << QStringList() << false << QStringList();
    // The quote is not closed, so the rest of its line is read as one field: the tab disappears
    // and "open" and "1" join up. The damage ends with the line, and the next one is split
    // normally.
    QTest::newRow("unbalanced quote")
        << QByteArray("Description\tDoc\n\"open\t1\nnext\t2\n") << true << true
        << QStringList{"open1", "next"} << QStringList() << false << QStringList();
    // One line carries 50001 fields under a single heading. The extra fields neither fail the
    // import nor reach other columns.
    QTest::newRow("fields beyond the header ignored")
        << (QByteArray("Description\n") + "kept" + QByteArray("\tx").repeated(50000) + "\n") << true
        << true << QStringList{"kept"} << QStringList() << false << QStringList();
    // The text kept from such a line depends on the column, so the expected value is the marker
    // "<long>", which badInput() checks in its own way.
    QTest::newRow("a 10 MB line") << (QByteArray("Description\n") +
                                      QByteArray(10 * 1024 * 1024, 'a') + "\n")
                                  << true << true << QStringList{"<long>"} << QStringList() << false
                                  << QStringList();
}

void TestImportaMov::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QFETCH(bool, result);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, notFound);
    QFETCH(bool, fileNotFound);
    const QString name = QStringLiteral("bad.txt");
    // The folder is shared by all data rows, so the file of the previous case has to go; otherwise
    // the missing-file case would find it.
    QFile::remove(name);
    if (bytes != "<none>")
        QVERIFY(WriteBytes(name, bytes));
    Book book(100, 100);
    book.SetAccounts({"1020"});
    const ListaRighe rows = book.Transactions()->GetRighe();
    const int undo = book.document->GetStoriaUndo().GetUndoCount();
    ToolMgr::GetMsgMgr()->ClearList(true);
    ImportaMov importer(book.logic, name, false);
    // No dialog is asked in this test, so the encoding option is set on the importer directly.
    importer.parametri.utf8 = utf8;
    QCOMPARE(importer.ImportaMovimenti(false), result);
    QStringList read;

    // Starts after the rows that were there before, so only appended rows are compared.
    for (int row = rows.GetCount(); row < book.Transactions()->GetRowCount(); ++row)
        read << book.Cell(row, Transactions::Description);
    if (descriptions == QStringList{"<long>"}) {
        // Kept as far as the column takes it.
        QCOMPARE(read.size(), 1);
        QVERIFY(!read.first().isEmpty());
        // Any character other than "a" would make the two numbers differ, so this shows that the
        // text was shortened at most and not mixed with something else.
        QCOMPARE(read.first().count(QLatin1Char('a')), read.first().size());
    } else {
        QCOMPARE(read, descriptions);
    }
    QCOMPARE(MessageExtras("ERR_CAMPONONTROVATO"), notFound);
    // The message about a missing file must appear for that case alone; the other failures are not
    // to be mistaken for it.
    QCOMPARE(MessageExtras("ERR_FILENONTROVATO"), fileNotFound ? QStringList{name} : QStringList());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undo + (result ? 1 : 0));
    // A failed import leaves the rows as they were, and the check above makes sure that it adds no
    // undo step either.
    if (!result)
        QVERIFY(book.Transactions()->GetRighe() == rows);
}

// A list without a header is read by position: date, description, income, expenses. The Rent line
// has an empty third field, so its 40.00 is an expense.
void TestImportaMov::receiptPaymentList()
{
    QVERIFY(WriteBytes(QStringLiteral("list.txt"), "2024-01-05\tSales\t100.00\n"
                                                   "2024-01-07\tRent\t\t40.00\n"));
    {
        Book book(130, 100);
        auto *cassa = qobject_cast<ContCassa *>(book.logic);
        QVERIFY(cassa);
        // A table without these two columns, as older cash books have.
        StruTabella structure = book.Transactions()->GetStruttura();
        // The list is read with a fixed set of statement columns. Removing two of them from the
        // table makes the importer report exactly these two as not found, while the rest is
        // imported.
        structure.RemoveColumnAll(Transactions::DateValue);
        structure.RemoveColumnAll(Transactions::ExternalReference);
        book.Transactions()->SetStruttura(structure);
        // The balance checked at the end belongs to the cash account, so its row has to exist
        // before the import.
        const int cash = cassa->FindCashAccountRow();
        QVERIFY(cash >= 0);
        ToolMgr::GetMsgMgr()->ClearList(true);
        ScriptedOptions dialog;
        ImportaMov importer(book.logic, QStringLiteral("list.txt"), false);
        QVERIFY(importer.ImportaMovimentiSemplici());
        QCOMPARE(dialog.calls.size(), 1);
        // The cash book has its own cash account, so the dialog does not offer to complete the
        // rows with one, and the Account column stays empty in the result.
        QVERIFY(!dialog.calls.first().conCompletamento);
        // Updates the totals so that the cash account shows the two new rows.
        book.logic->UpdateTotals(true);
        QCOMPARE(Texts(book.Transactions(), 0,
                       {Transactions::Date, Transactions::Description, CashTransactions::Income,
                        CashTransactions::Expenses, CashTransactions::Category,
                        CashTransactions::Account}),
                 QStringList({"20240105|Sales|100.00|||", "20240107|Rent||40.00||"}));
        // 100.00 - 40.00
        QCOMPARE(cassa->CashAccountField(Accounts::Balance), QStringLiteral("60.00"));
        // The plain cash book has neither DateValue nor ExternalReference.
        QStringList missing = MessageExtras("ERR_CAMPONONTROVATO");
        missing.sort();
        QCOMPARE(missing, QStringList({"DateValue", "ExternalReference"}));
    }
    {
        // The same list goes into an income and expense book, where each row needs the account the
        // money moved on.
        Book book(110, 100);
        QVERIFY(book.logic);
        book.SetAccounts({"1020"});
        ScriptedOptions dialog;
        dialog.answer = [](ImportaMov_Parametri &params) {
            params.destAccount = QStringLiteral("1020");
            // The counter starts at the number in "12A" and drops the letter after it: the rows
            // get 12 and 13.
            params.startDoc = QStringLiteral("12A");
            return true;
        };
        ImportaMov importer(book.logic, QStringLiteral("list.txt"), false);
        QVERIFY(importer.ImportaMovimentiSemplici());
        // Here the completion is offered, and 1020 from the answer ends up in the Account column
        // of both rows.
        QVERIFY(dialog.calls.first().conCompletamento);
        QCOMPARE(Texts(book.Transactions(), 0,
                       {Transactions::Doc, CashTransactions::Account, CashTransactions::Income,
                        CashTransactions::Expenses}),
                 QStringList({"12|1020|100.00|", "13|1020||40.00"}));
    }
}

// Both readers have to treat amounts alike. Each refused line is named with its number in the
// file, the column and the text as written; the lines around it are still imported.
void TestImportaMov::amountsReadWholeOrRowLeftOut_data()
{
    QTest::addColumn<bool>("simple"); // a receipt/payment list, else a text table
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("descriptions"); // of the appended rows
    QTest::addColumn<QStringList>("refused");      // extra texts of "Must be a numeric value"
    // Lines: the header is line 1.
    QTest::newRow("text table") << false
                                << QByteArray("Date\tDescription\tAcctDebit\tAcctCredit\tAmount\n"
                                              "2024-01-05\tkept\t1020\t3000\t1200.50\n"
                                              "2024-01-06\tgrouped\t1020\t3000\t1,200.50\n"
                                              "2024-01-07\talso kept\t1020\t3000\t7\n"
                                              "2024-01-08\ttruncated\t1020\t3000\t12abc\n")
                                << QStringList{"kept", "also kept"}
                                << QStringList{"bad.txt, line 3, Amount: 1,200.50",
                                               "bad.txt, line 5, Amount: 12abc"};
    QTest::newRow("list with its header")
        << true
        << QByteArray("Date\tDescription\tIncome\tExpenses\n"
                      "2024-01-05\tsales\t100.00\t\n"
                      "2024-01-06\tbank export\t1'000.00\t\n"
                      "2024-01-07\trent\t\t40\n"
                      "2024-01-08\tsigned\t+5\t\n")
        << QStringList{"sales", "rent"}
        << QStringList{"bad.txt, line 3, Income: 1'000.00", "bad.txt, line 5, Income: +5"};
    // Without a header the statement columns apply: Date, Description, Income, Expenses.
    QTest::newRow("list without header")
        << true
        << QByteArray("2024-01-05\tsales\t100.00\t\n"
                      "2024-01-06\tcomma\t100,00\t\n"
                      "2024-01-07\trent\t\t40.5-\n")
        << QStringList{"sales"}
        << QStringList{"bad.txt, line 2, Income: 100,00", "bad.txt, line 3, Expenses: 40.5-"};
}

// An amount the file writes in a way the import does not read (grouped, signed with "+",
// followed by letters or a trailing minus) leaves the whole line out, named with its line,
// instead of going in as part of the number or as no amount at all.
void TestImportaMov::amountsReadWholeOrRowLeftOut()
{
    QFETCH(bool, simple);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, refused);
    const QString name = QStringLiteral("bad.txt");
    QVERIFY(WriteBytes(name, bytes));
    Book book(100, 100);
    book.SetAccounts({"1020", "3000", "6000"});
    ToolMgr::GetMsgMgr()->ClearList(true);
    ScriptedOptions dialog;
    dialog.answer = [](ImportaMov_Parametri &params) {
        // The receipt and payment list has no accounts of its own, so the answer provides the one
        // for the rows.
        params.destAccount = QStringLiteral("1020");
        return true;
    };
    ImportaMov importer(book.logic, name, false);
    // A refused line does not make the import fail: the call returns true in all cases as other
    // lines remain.
    QVERIFY(simple ? importer.ImportaMovimentiSemplici() : importer.ImportaMovimenti(false));
    QStringList read;
    for (int row = 0; row < book.Transactions()->GetRowCount(); ++row)
        read << book.Cell(row, Transactions::Description);
    QCOMPARE(read, descriptions);
    QStringList named;
    // The message names the file with its folder. Keeping the part after the last slash makes the
    // expected text independent of where the temporary folder lies.
    for (const QString &extra : MessageExtras("ERR_VALNUMERICO"))
        named << extra.section(QLatin1Char('/'), -1);
    QCOMPARE(named, refused);
}

// The double entry's Amount takes no minus sign: the line is left out, named for its sign and
// not as a text that is no number.
void TestImportaMov::negativeAmountNamedForItsSign()
{
    // Both lines are the same apart from the sign, so the sign alone decides that the first is
    // refused.
    QVERIFY(WriteBytes(QStringLiteral("signs.txt"),
                       "Date\tDescription\tAcctDebit\tAcctCredit\tAmount\n"
                       "2024-01-05\tminus\t1020\t3000\t-5.00\n"
                       "2024-01-06\tplain\t1020\t3000\t5.00\n"));
    Book book(100, 100);
    book.SetAccounts({"1020", "3000"});
    ToolMgr::GetMsgMgr()->ClearList(true);
    ScriptedOptions dialog;
    ImportaMov importer(book.logic, QStringLiteral("signs.txt"), false);
    QVERIFY(importer.ImportaMovimenti(false));
    QCOMPARE(book.Transactions()->GetRowCount(), 1);
    QCOMPARE(book.Cell(0, Transactions::Description), QStringLiteral("plain"));
    QStringList named;
    for (const QString &extra : MessageExtras("ERR_SENZANEGATIVI"))
        named << extra.section(QLatin1Char('/'), -1);
    QCOMPARE(named, QStringList{"signs.txt, line 2, Amount: -5.00"});
    // The refused amount is a proper number, so the message about non-numeric values must not
    // appear in addition.
    QCOMPARE(MessageExtras("ERR_VALNUMERICO"), QStringList());
}

// Data functions run after initTestCase(), so the temporary folder exists and the large file can
// be made here.
void TestImportaMov::textFileRefusedUnread_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("folder") << m_dir.path() << "ERR_CARTELLA" << "This is a folder, not a file";
    // 600 MiB written sparse; a document may have 512 MiB.
    const QString huge = m_dir.filePath(QStringLiteral("huge moves.txt"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Sets the length without writing the content: 600 * 1048576 bytes. The message counts
        // megabytes the same way and so shows 600.0 MB.
        QVERIFY(file.resize(qint64(600) << 20));
    }
    QTest::newRow("600 MB") << huge << "ERR_FILETROPPOGRANDE"
                            << "File too large: 600.0 MB, the limit is 512.0 MB";
}

// The text import refuses a folder and a file over the limit before reading a byte (any read
// fails here), naming which of the two it is, as opening a document does; nothing is added.
void TestImportaMov::textFileRefusedUnread()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, text);
    Book book(100, 100);
    book.SetAccounts({"1020"});
    const int undo = book.document->GetStoriaUndo().GetUndoCount();
    ToolMgr::GetMsgMgr()->ClearList(true);
    ImportaMov importer(book.logic, file, false);
    {
        // Makes each read of this file fail from the first byte on, within this block. A count of
        // 0 afterwards means that no read ran into the fault, so the refusal was made without
        // looking at the content.
        GuastiProgrammati faults;
        faults.SoloPer(QFileInfo(file).fileName());
        faults.LetturaGuastaDa(0, EIO);
        QVERIFY(!importer.ImportaMovimenti(false));
        QCOMPARE(faults.Inflitti(), 0);
    }
    QCOMPARE(MessageExtras(qPrintable(key)), QStringList{file});
    // A folder or an oversized file does exist, so it must not be reported as not found.
    QCOMPARE(MessageExtras("ERR_FILENONTROVATO"), QStringList());
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // The list was cleared before the import, so its first message is the refusal. Its wording is
    // compared too, because it tells the user the size and the limit.
    QCOMPARE(messages->GetMessage(messages->GetMessageIds().first()).text, text);
    QCOMPARE(book.Transactions()->GetRowCount(), 0);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undo);
}

void TestImportaMov::dateColumnConverted()
{
    ListaContCampo text;
    for (const char *line : {"Description\tDate", "a\t2024-01-05", "b\t2024-02-30", "c\t",
                             "d\tnot a date", "e\t 2024-12-31 "}) {
        ContCampo fields;
        // Splits the line at tabs into fields counted from 1, so the date is field 2 both in the
        // conversion and in the reading loop below.
        fields.FromDelimitedText(QString::fromLatin1(line), QLatin1Char('\t'), false);
        text.Append(fields);
    }
    // Converts in place: 2024-01-05 becomes 20240105, and spaces around a date are ignored, as the
    // last line shows.
    ImportaMov::ConvertiColonnaData(text, 2, QStringLiteral("yyyy-mm-dd"));
    QStringList dates;
    for (int i = 0; i < text.GetCount(); ++i)
        dates << text.At(i)[2];
    // The header stays; a day that does not exist and a text that is no date become empty.
    QCOMPARE(dates, QStringList({"Date", "20240105", "", "", "", "20241231"}));
}

// The column kind is the number of the book within the double entry group. The expected rows show
// the account on the debit side for income and on the credit side for expenses.
void TestImportaMov::statementRowsIntoDoubleEntry_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("startDoc");
    QTest::addColumn<QStringList>("rows"); // Doc|AccountDebit|AccountCredit|Amount|AmountCurrency
    // A row with its own number keeps it and does not use up one of the sequence: B8, B9, then 7,
    // then B10. The number grows from 9 to 10 without touching the letter in front.
    QTest::newRow("B8") << 100 << "B8"
                        << QStringList{"B8|1020||100.00|", "B9||1020|40.00|", "7||1020|5.00|",
                                       "B10|1020||1.00|"};
    // Leading zeros are kept as long as the width allows: 009 is followed by 010 and 011.
    QTest::newRow("009") << 100 << "009"
                         << QStringList{"009|1020||100.00|", "010||1020|40.00|", "7||1020|5.00|",
                                        "011|1020||1.00|"};
    // In the multi-currency book the statement amount goes to the currency amount, and Amount
    // stays empty because completion is off. Without a start number, only the row with its own
    // number has one.
    QTest::newRow("multi-currency")
        << 120 << ""
        << QStringList{"|1020|||100.00", "||1020||40.00", "7||1020||5.00", "|1020|||1.00"};
}

void TestImportaMov::statementRowsIntoDoubleEntry()
{
    QFETCH(int, kind);
    QFETCH(QString, startDoc);
    QFETCH(QStringList, rows);
    Book book(100, kind);
    QVERIFY(book.logic);
    ImportaMov importer(book.logic, QStringLiteral("bank.txt"), false);
    // With no dialog in this test, the options are set on the importer itself. They must be in
    // place before the rows are prepared, which is where the account and the numbers are used.
    importer.parametri.destAccount = QStringLiteral("1020");
    importer.parametri.startDoc = startDoc;
    importer.parametri.autocompleteRows = false;
    ListaContCampo text;
    ContCampo header = ImportaMov::IntestazioneEstratto();
    // Puts a Doc column at field 8 of the statement header. The third line reaches it with four
    // tabs after 5.00; the other lines end earlier and so have no number of their own.
    header.SetString(8, QStringLiteral("Doc"));
    text.Append(header);
    for (const char *line : {"20240105\tCredit\t100.00", "20240106\tDebit\t\t40.00",
                             "20240107\tOwn doc\t\t5.00\t\t\t\t7", "20240108\tSmall\t1"}) {
        ContCampo fields;
        fields.FromDelimitedText(QString::fromLatin1(line), QLatin1Char('\t'), false);
        text.Append(fields);
    }
    // Preparing turns the statement columns into those of the book and keeps the result in the
    // importer; the next call appends it. The two calls have to come in this order.
    QVERIFY(importer.PreparaRigheEstratto(text));
    QVERIFY(importer.ImportaRigheEstratto(false));
    QCOMPARE(Texts(book.Transactions(), 0,
                   {Transactions::Doc, Transactions::AccountDebit, Transactions::AccountCredit,
                    Transactions::Amount, Transactions::AmountCurrency}),
             rows);
}

// The book's only VAT code is V1 (8 %, amount type 2, 50 % non-deductible), in a book whose
// rows carry their own amount type; false when the book cannot take such rows.
static bool UseOnlyCodeV1(Book &book)
{
    // The columns for the amount type are added first, since the flag tested next tells whether
    // the book now lets rows carry their own type.
    book.logic->AddVatAmountTypeColumns();
    if (!book.logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs)
        return false;
    ListaRighe codes = book.logic->GetTabCodiciIva()->GetRighe();
    // The codes the book was created with are removed, so the values found in an imported row can
    // only come from V1 or from the file.
    codes.RemoveAll();
    codes.AppendRiga(Row({{VatCodes::VatCode, "V1"},
                          {VatCodes::VatRate, "8.00"},
                          {VatCodes::AmountType, "2"},
                          {VatCodes::VatPercentNonDeductible, "50"}}),
                     true);
    book.logic->GetTabCodiciIva()->SetRighe(codes);
    return true;
}

// A statement may split one booking into detail rows and bring its own VAT percentage. The code V1
// says 50 %, the row says 10: whichever appears in the result tells where it came from.
void TestImportaMov::statementDetailAndOwnVatValues()
{
    Book book(100, 110);
    QVERIFY(book.logic);
    QVERIFY(UseOnlyCodeV1(book));

    ImportaMov importer(book.logic, QStringLiteral("bank.txt"), false);
    importer.parametri.destAccount = QStringLiteral("1020");
    importer.parametri.autocompleteRows = false;
    ListaContCampo text;
    ContCampo header;
    const char *names[] = {"Date",     "IsDetail", "ContraAccount",          "Income",
                           "Expenses", "VatCode",  "VatPercentNonDeductible"};
    // Header fields are counted from 1 and the array from 0, hence the i + 1.
    for (int i = 0; i < 7; ++i)
        header.SetString(i + 1, QString::fromLatin1(names[i]));
    text.Append(header);
    ContCampo detail;
    // The "x" in the second field marks the row as a detail. Its Expenses field is empty, so
    // 100.00 is income and 3000 goes to the credit side.
    detail.FromDelimitedText(QStringLiteral("20240105\tx\t3000\t100.00\t\tV1\t10"),
                             QLatin1Char('\t'), false);
    text.Append(detail);
    QVERIFY(importer.PreparaRigheEstratto(text));
    // The list has a VAT code but no amount type, so that value is to be taken from the code. The
    // percentage is a column of the list, so it is not to be completed.
    QVERIFY(importer.completaTipoImportoIva);
    QVERIFY(!importer.completaNonDeducibileIva);
    QVERIFY(importer.ImportaRigheEstratto(false));
    // The detail row keeps its amount and gets only the contra side; its own non-deductible
    // percentage stays, the amount type comes from the code.
    QCOMPARE(Texts(book.Transactions(), 0,
                   {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount,
                    Transactions::VatPercentNonDeductible, Transactions::VatAmountType}),
             QStringList{"|3000|100.00|10.00|2"});
}

// A list that brings the non-deductible VAT amounts was made with its own non-deductible
// percentages: the import leaves that percentage as the list gives it (here none) instead of
// taking the code's, while the amount type still comes from the code.
void TestImportaMov::statementWithNonDeductibleAmountsKeepsItsPercentages()
{
    Book book(100, 110);
    QVERIFY(book.logic);
    QVERIFY(UseOnlyCodeV1(book));

    ImportaMov importer(book.logic, QStringLiteral("bank.txt"), false);
    importer.parametri.destAccount = QStringLiteral("1020");
    importer.parametri.autocompleteRows = false;
    ListaContCampo text;
    ContCampo header;
    // There is no percentage column here, just the non-deductible amount. That amount alone has to
    // switch off the completion of the percentage.
    const char *names[] = {"Date", "ContraAccount", "Income", "VatCode", "VatNonDeductible"};
    for (int i = 0; i < 5; ++i)
        header.SetString(i + 1, QString::fromLatin1(names[i]));
    text.Append(header);
    ContCampo row;
    // The row says 4.00 of the VAT is not deductible. Filling in the 50 % of V1 next to it could
    // contradict that amount.
    row.FromDelimitedText(QStringLiteral("20240105\t3000\t100.00\tV1\t4.00"),
                          QLatin1Char('\t'), false);
    text.Append(row);
    QVERIFY(importer.PreparaRigheEstratto(text));
    QVERIFY(importer.completaTipoImportoIva);
    QVERIFY(!importer.completaNonDeducibileIva);
    QVERIFY(importer.ImportaRigheEstratto(false));
    // This row is no detail, so 1020 appears on the debit side. The percentage is empty instead of
    // 50.00, and the amount type 2 still comes from V1.
    QCOMPARE(Texts(book.Transactions(), 0,
                   {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount,
                    Transactions::VatPercentNonDeductible, Transactions::VatAmountType}),
             QStringList{"1020|3000|100.00||2"});
}

// Rows of one invoice that agree in accounts and VAT code are added up, and an invoice whose sides
// still differ gets one more row on the rounding account. F1 tests the adding up, F7 and F8 a
// difference in each direction, F9 none.
void TestImportaMov::invoicesGroupedAndBalanced()
{
    QVERIFY(
        WriteBytes(QStringLiteral("inv.txt"),
                   "Date\tDocInvoice\tAccountDebit\tAccountCredit\tVatCode\tAmount\tDescription\n"
                   "2024-01-10\tF1\t1100\t3000\tV1\t10.00\ta\n"
                   "2024-01-10\tF1\t1100\t3000\tV1\t20.00\tb\n"
                   "2024-01-10\tF1\t1100\t3000\tV2\t5.00\tc\n"
                   "2024-01-10\tF1\t1100\t3000\tV1\t30.05\td\n"
                   "2024-01-10\tF7\t1100\t\t\t105.00\te\n"
                   "2024-01-10\tF7\t\t3000\t\t100.00\tf\n"
                   "2024-01-11\tF8\t1100\t\t\t100.00\tg\n"
                   "2024-01-11\tF8\t\t3000\t\t105.00\th\n"
                   "2024-01-12\tF9\t1100\t\t\t50.00\ti\n"
                   "2024-01-12\tF9\t\t3000\t\t50.00\tj\n"));
    Book book(100, 110);
    book.SetAccounts({"1100", "3000", "6999"});
    // Codes without rate: the grouping is what is tested, not the VAT.
    ListaRighe codes = book.logic->GetTabCodiciIva()->GetRighe();
    // V1 and V2 are all the codes there are, and the recheck after SetRighe() lets the book take
    // them over.
    codes.RemoveAll();
    codes.AppendRiga(Row({{VatCodes::VatCode, "V1"}}), true);
    codes.AppendRiga(Row({{VatCodes::VatCode, "V2"}}), true);
    book.logic->GetTabCodiciIva()->SetRighe(codes);
    book.logic->RecheckAll();
    ScriptedOptions dialog;
    dialog.answer = [](ImportaMov_Parametri &params) {
        params.groupByInvoice = true;
        // The account for the differences must exist in the chart, which is why SetAccounts()
        // above includes 6999.
        params.roundAccount = QStringLiteral("6999");
        return true;
    };
    // The grouping shows its progress, one step per row read (ten rows).
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    // Time moves on by 100 with each question to the clock, so the progress seen here depends on
    // the number of calls and not on how fast the machine is.
    tool->SetClock([&now] { return now += 100; });
    // Stays at -1 if no progress entry of the grouping is ever seen, which keeps that case apart
    // from a count of 0.
    int groupingSteps = -1;
    const QMetaObject::Connection seen = connect(tool, &WaitTool::stateChanged, this, [&] {
        const QVector<WaitToolEntry> entries = tool->GetEntries();
        // Other progress may be shown during the import. An entry is taken for the grouping when
        // it is the only one and its maximum is the ten rows of the file; the last count seen is
        // kept.
        if (entries.size() == 1 && entries.last().maxCount == 10)
            groupingSteps = entries.last().actualCount;
    });
    ImportaMov importer(book.logic, QStringLiteral("inv.txt"), false);
    QVERIFY(importer.ImportaMovimenti(true));
    // Both the connection and the clock refer to local variables of this test, so they are removed
    // before it ends. The default clock is put back for the tests that follow.
    disconnect(seen);
    tool->SetClock(WaitTool::ClockFunction());
    QCOMPARE(groupingSteps, 10);
    // The file has an invoice column, so this time the dialog offers the invoice options.
    QVERIFY(dialog.calls.first().conFatture);
    // F1: 10.00 + 20.00 + 30.05 = 60.05 under V1, V2 apart. F7: +105 - 100 = +5 -> credit
    // 6999; F8: +100 - 105 = -5 -> debit 6999; F9 balances.
    QCOMPARE(
        Texts(book.Transactions(), 0,
              {Transactions::Date, Transactions::DocInvoice, Transactions::AccountDebit,
               Transactions::AccountCredit, Transactions::VatCode, Transactions::Amount,
               Transactions::Description}),
        QStringList({"20240110|F1|1100|3000|V1|60.05|a", "20240110|F1|1100|3000|V2|5.00|c",
                     "20240110|F7|1100|||105.00|e", "20240110|F7||3000||100.00|f",
                     "20240110|F7||6999||5.00|Rounding difference", "20240111|F8|1100|||100.00|g",
                     "20240111|F8||3000||105.00|h", "20240111|F8|6999|||5.00|Rounding difference",
                     "20240112|F9|1100|||50.00|i", "20240112|F9||3000||50.00|j"}));
}

// In an income & expense book a row with an account and a category balances itself: only
// what a row leaves unbalanced is balanced, never its income or expenses as such.
void TestImportaMov::balancedCashInvoiceGetsNoBalancingRow()
{
    QVERIFY(WriteBytes(QStringLiteral("cashinv.txt"),
                       "Date\tDocInvoice\tAccount\tCategory\tIncome\tExpenses\tDescription\n"
                       "2024-01-10\tF1\t1000\t3000\t100.00\t\tsale\n"
                       "2024-01-11\tF2\t1000\t4000\t\t40.00\tpurchase\n"));
    // Book 110/100 has accounts and categories in separate tables. The second call fills the
    // categories; 6999 is among them, so a wrong balancing row would find its account.
    Book book(110, 100);
    QVERIFY(book.logic);
    book.SetAccounts({"1000"});
    book.SetAccounts({"3000", "4000", "6999"}, book.logic->GetTabCategorie());
    ScriptedOptions dialog;
    dialog.answer = [](ImportaMov_Parametri &params) {
        // Grouping and the rounding account are both set, so that nothing but the balance of the
        // rows prevents an extra row.
        params.groupByInvoice = true;
        params.roundAccount = QStringLiteral("6999");
        return true;
    };
    {
        ImportaMov importer(book.logic, QStringLiteral("cashinv.txt"), false);
        QVERIFY(importer.ImportaMovimenti(true));
    }
    // Two rows in, two rows out. If the income of F1 counted alone, 100.00 would seem open and a
    // row on 6999 would follow it.
    QCOMPARE(Texts(book.Transactions(), 0,
                   {Transactions::Date, Transactions::DocInvoice, CashTransactions::Account,
                    CashTransactions::Category, CashTransactions::Income,
                    CashTransactions::Expenses}),
             QStringList({"20240110|F1|1000|3000|100.00|", "20240111|F2|1000|4000||40.00"}));
    book.logic->UpdateTotals(true);
    // 1000: +100.00 - 40.00 = 60.00
    QCOMPARE(book.Balance(QStringLiteral("1000")), QStringLiteral("60.00"));
}

// The same saved file is read in two ways: converted into double entry, where account and category
// become debit and credit, and copied into a book of its own kind, where the columns stay.
void TestImportaMov::fromIncomeExpenseFile()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("ie.ac2")));
    {
        Book source(110, 100);
        QVERIFY(source.logic);
        // With this setting the sign of a cost centre follows the sign of the amount. It explains
        // why the converted expense carries "-P1" while the source row says "P1".
        source.logic->DatiBaseConta().segnoCCisSegnoImporto = true;
        // The cost centre is an account row with a dot, ".P1", but the Cc1 column of a transaction
        // names it without the dot.
        source.SetAccounts({"1000", ".P1"});
        source.SetAccounts({"3000"}, source.logic->GetTabCategorie());
        ListaRighe rows = source.Transactions()->GetRighe();
        // The transactions are written after both calls of SetAccounts(), since each of these
        // empties the table.
        rows.RemoveAll();
        rows.AppendRiga(Row({{Transactions::Date, "20240105"},
                             {CashTransactions::Account, "1000"},
                             {CashTransactions::Category, "3000"},
                             {CashTransactions::Income, "100.00"}}),
                        true);
        rows.AppendRiga(Row({{Transactions::Date, "20240106"},
                             {CashTransactions::Account, "1000"},
                             {CashTransactions::Category, "3000"},
                             {CashTransactions::Expenses, "100.00"},
                             {Transactions::Cc1, "P1"}}),
                        true);
        source.Transactions()->SetRighe(rows);
        source.logic->RecheckAll();
        QVERIFY(FileCartella::SaveAs(*source.document, path, false, false));
    }
    Book book(100, 100);
    book.SetAccounts({"1000", "3000", ".P1"});
    // Counted with the target book open and the source closed, so an equal number after the import
    // means that the importer closed the file it opened.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    ImportaMov importer(book.logic, path, false);
    QVERIFY(importer.ConvertiDaEntrateUscite(false));
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    // No VatAmountType in the source.
    QVERIFY(!importer.completaTipoImportoIva && !importer.completaNonDeducibileIva);
    // Income puts the account on the debit and the category on the credit side, 1000 to 3000. The
    // expense swaps them and keeps a positive amount.
    QCOMPARE(Texts(book.Transactions(), 0,
                   {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount,
                    Transactions::Cc1}),
             QStringList({"1000|3000|100.00|", "3000|1000|100.00|-P1"}));

    // Into an income & expense book the rows come as they are.
    Book same(110, 100);
    same.SetAccounts({"1000", ".P1"});
    same.SetAccounts({"3000"}, same.logic->GetTabCategorie());
    ImportaMov copy(same.logic, path, false);
    // No conversion takes place here: the expense stays in its column and the cost centre keeps
    // its plain name.
    QVERIFY(copy.ImportaDaEntrateUscite(false));
    QCOMPARE(Texts(same.Transactions(), 0,
                   {Transactions::Date, CashTransactions::Account, CashTransactions::Category,
                    CashTransactions::Income, CashTransactions::Expenses, Transactions::Cc1}),
             QStringList({"20240105|1000|3000|100.00||", "20240106|1000|3000||100.00|P1"}));
    same.logic->UpdateTotals(true);
    // 100.00 in, 100.00 out
    QCOMPARE(same.Balance(QStringLiteral("1000")), QString());
}

void TestImportaMov::fromDoubleEntryFile()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("de.ac2")));
    {
        Book source(100, 100);
        source.SetAccounts({"1000", "3000"});
        // Both books get a user column called "Project", but under different numbers: 5001 in the
        // source and 5003 in the target. The value can arrive only if such columns are matched by
        // name.
        TipoDefCampo project;
        project.Number = 5001;
        project.SetName(QStringLiteral("Project"), true);
        StruTabella structure = source.Transactions()->GetStruttura();
        structure.InsertColumnAfterAll(project, Transactions::Description);
        // The structure was changed in a local variable; the table has the new column from this
        // call on, so it must come before rows that use 5001.
        source.Transactions()->SetStruttura(structure);
        ListaRighe rows = source.Transactions()->GetRighe();
        rows.AppendRiga(Row({{Transactions::Date, "20240105"},
                             {Transactions::Description, "Sale"},
                             {Transactions::AccountDebit, "1000"},
                             {Transactions::AccountCredit, "3000"},
                             {Transactions::Amount, "250.00"},
                             {5001, "P-7"}}),
                        true);
        source.Transactions()->SetRighe(rows);
        source.logic->RecheckAll();
        // The saved file carries the user column along with the row, so the import has to read
        // both from disk.
        QVERIFY(FileCartella::SaveAs(*source.document, path, false, false));
    }
    Book book(100, 100);
    book.SetAccounts({"1000", "3000"});
    TipoDefCampo project;
    project.Number = 5003;
    project.SetName(QStringLiteral("Project"), true);
    StruTabella structure = book.Transactions()->GetStruttura();
    structure.InsertColumnAfterAll(project, Transactions::Description);
    book.Transactions()->SetStruttura(structure);
    ScriptedOptions dialog;
    ImportaMov importer(book.logic, path, false);
    // The dialog is asked, as the argument is true, but no account completion is offered for rows
    // from a double entry file.
    QVERIFY(importer.ImportaDaDoppia(true));
    QCOMPARE(dialog.calls.size(), 1);
    QVERIFY(!dialog.calls.first().conCompletamento);
    QCOMPARE(Texts(book.Transactions(), 0,
                   {Transactions::Date, Transactions::Description, Transactions::AccountDebit,
                    Transactions::AccountCredit, Transactions::Amount, 5003}),
             QStringList{"20240105|Sale|1000|3000|250.00|P-7"});
    book.logic->UpdateTotals(true);
    QCOMPARE(book.Balance(QStringLiteral("1000")), QStringLiteral("250.00"));
    // Only the book of the test stays open: the source was given back.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 1);
}

// Each conversion accepts one kind of source. A wrong one has to be refused with a message that
// names it, must add no row, and must leave an already open document with the references it had.
void TestImportaMov::wrongSourceKinds()
{
    const QString doppiaPath = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("d.ac2")));
    {
        Book source(100, 100);
        QVERIFY(FileCartella::SaveAs(*source.document, doppiaPath, false, false));
    }
    QVERIFY(WriteBytes(QStringLiteral("plain.txt"), "Date\n20240101\n"));
    Book book(100, 100);
    Book open(100, 100); // a source already open keeps its references
    const int references = open.document->GetRefCount();
    ToolMgr::GetMsgMgr()->ClearList(true);
    {
        // The first importer has to open the file itself; the next one is handed a document that
        // is open already, and its name then just labels the message.
        ImportaMov importer(book.logic, doppiaPath, false);
        QVERIFY(!importer.ConvertiDaEntrateUscite(false));
        ImportaMov fromOpen(book.logic, QStringLiteral("open"), false);
        QVERIFY(!fromOpen.ConvertiDaEntrateUscite(false, open.document));
        QCOMPARE(open.document->GetRefCount(), references);
        ImportaMov text(book.logic, QStringLiteral("plain.txt"), false);
        // A text file is refused as well, but without the message about the kind of accounting:
        // "cash" is the only entry in the NON_DOPPIA list below.
        QVERIFY(!text.ImportaDaDoppia(false));
        Book cash(110, 100);
        ImportaMov fromCash(book.logic, QStringLiteral("cash"), false);
        const int cashReferences = cash.document->GetRefCount();
        // The cash book belongs to the test, so the importer must hand back exactly as many
        // references as it took. Its block ends before the open documents are counted.
        QVERIFY(!fromCash.ImportaDaDoppia(false, cash.document));
        QCOMPARE(cash.document->GetRefCount(), cashReferences);
    }
    QCOMPARE(MessageExtras("NON_SEMPLICE"), QStringList({doppiaPath, "open"}));
    QCOMPARE(MessageExtras("NON_DOPPIA"), QStringList({"cash"}));
    QCOMPARE(book.Transactions()->GetRowCount(), 0);
    // Only the two test books remain open.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 2);
}

// User columns are matched by name and the book's own columns by number. The number 5001 is
// "Project" in the source and "Other" in the target, so matching user columns by number would put
// the value in the wrong place.
void TestImportaMov::columnsCopiedByIdAndName()
{
    Book source(100, 100);
    Book target(100, 100);
    // Takes the structure, adds a column after the description and gives the structure back to the
    // table; each call starts from the columns the earlier calls left.
    auto addColumn = [](KDTabDati *table, int id, const char *name) {
        TipoDefCampo definition;
        definition.Number = id;
        definition.SetName(QString::fromLatin1(name), true);
        StruTabella structure = table->GetStruttura();
        structure.InsertColumnAfterAll(definition, Transactions::Description);
        table->SetStruttura(structure);
    };
    addColumn(source.Transactions(), 5001, "Project");
    addColumn(source.Transactions(), 5002, "Only");
    addColumn(target.Transactions(), 5003, "Project");
    addColumn(target.Transactions(), 5001, "Other");
    const TipoRiga row = Row({{Transactions::Description, "Text"},
                              {5001, "P-7"},
                              {5002, "lost"},
                              {Transactions::AccountDebit, "1000"}});
    TipoRiga copy;
    // The last argument false copies the book's own columns as well as the user columns; the
    // second call below passes true and expects the description to stay empty.
    CopiaRigaPerNomeColonna(source.Transactions(), row, target.Transactions(), copy, false);
    QCOMPARE(copy.GetCampo(Transactions::Description), QStringLiteral("Text"));
    QCOMPARE(copy.GetCampo(5003), QStringLiteral("P-7"));
    // "Other" has the number of the source column but not its name and stays empty. The value of
    // 5002 has no column "Only" to go to and is dropped.
    QCOMPARE(copy.GetCampo(5001), QString());
    QCOMPARE(copy.GetCampo(5002), QString());
    // AccountDebit is computed by no one here but is an input column: copied.
    QCOMPARE(copy.GetCampo(Transactions::AccountDebit), QStringLiteral("1000"));
    TipoRiga userOnly;
    CopiaRigaPerNomeColonna(source.Transactions(), row, target.Transactions(), userOnly, true);
    QCOMPARE(userOnly.GetCampo(Transactions::Description), QString());
    QCOMPARE(userOnly.GetCampo(5003), QStringLiteral("P-7"));
}

void TestImportaMov::importedBooksBalanceUndoAndReopen()
{
    // Seeded random text tables into a book with VAT: every imported complete row balances
    // (its debit and credit sides, VAT included, sum to the same amount over the accounts),
    // one undo gives back the start, and the saved book reads back the same.
    const QStringList accounts = {"1000", "1020", "2200", "3000", "4000", "6000"};
    for (quint32 seed : {7u, 1234u, 99991u}) {
        // A fixed seed gives the same table in each run, so a failure can be repeated.
        QRandomGenerator random(seed);
        QByteArray text = "Date\tDoc\tDescription\tAccountDebit\tAccountCredit\tAmount\tVatCode\n";
        for (int i = 0; i < 40; ++i) {
            const QString debit = accounts.at(random.bounded(accounts.size()));
            QString credit = accounts.at(random.bounded(accounts.size()));
            // Debit and credit must differ, or the row would cancel itself on one account. An
            // equal pair gets 1000 as credit, or 3000 if the debit is 1000 already.
            if (credit == debit)
                credit = QStringLiteral("1000") == debit ? QStringLiteral("3000")
                                                         : QStringLiteral("1000");
            // The upper bound is not included, so amounts go from 0.01 to 9999.99. Working in
            // whole cents avoids rounding: 305 is written as 3 and 05, giving "3.05".
            const int cents = random.bounded(1, 1000000);
            // Months run from 1 to 12 and days from 1 to 28, so each date exists in any month.
            // About one row in three gets the VAT code. The number i + 1 fills both the document
            // and the description.
            text += QStringLiteral("2024-%1-%2\t%3\tRow %3\t%4\t%5\t%6.%7\t%8\n")
                        .arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'))
                        .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
                        .arg(i + 1)
                        .arg(debit, credit)
                        .arg(cents / 100)
                        .arg(cents % 100, 2, 10, QLatin1Char('0'))
                        .arg(random.bounded(3) == 0 ? QStringLiteral("V8") : QString())
                        .toUtf8();
        }
        QVERIFY(WriteBytes(QStringLiteral("random.txt"), text));
        const QString path =
            TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("random%1.ac2").arg(seed)));
        // Declared outside the next block because the comparison takes place after the book has
        // been closed.
        QStringList savedRows;
        QStringList savedBalances;
        {
            Book book(100, 110);
            QVERIFY(book.logic);
            book.SetAccounts(accounts);
            ListaRighe codes = book.logic->GetTabCodiciIva()->GetRighe();
            codes.RemoveAll();
            // The VAT of 8 % is posted to 2200, one of the six accounts, so the sum over these
            // accounts includes it.
            codes.AppendRiga(Row({{VatCodes::VatCode, "V8"},
                                  {VatCodes::VatRate, "8.00"},
                                  {VatCodes::VatAccount, "2200"}}),
                             true);
            book.logic->GetTabCodiciIva()->SetRighe(codes);
            book.logic->RecheckAll();
            // Taken after the recheck with the new code, so that the undo is compared with the
            // state right before the import.
            QStringList startBalances;
            for (const QString &id : accounts)
                startBalances << book.Balance(id);

            ImportaMov importer(book.logic, QStringLiteral("random.txt"), false);
            QVERIFY(importer.ImportaMovimenti(false));
            book.logic->UpdateTotals(true);
            QCOMPARE(book.Transactions()->GetRowCount(), 40);
            // Debit equals credit: the balances of all accounts sum to zero, VAT included.
            CDecimal sum;
            for (const QString &id : accounts)
                sum += CStringW(book.Balance(id)).ConvToDecimal();
            QVERIFY2(sum.IsZero(), qPrintable(sum.ToQString()));
            // The incremental postings equal a full recheck.
            QStringList balances;
            for (const QString &id : accounts)
                balances << book.Balance(id);
            // The import posted its rows one after another; this recomputes everything from the
            // table. Both ways have to give the same balance for each account.
            book.logic->RecheckAll();
            QStringList rechecked;
            for (const QString &id : accounts)
                rechecked << book.Balance(id);
            QCOMPARE(balances, rechecked);
            savedRows = Texts(book.Transactions(), 0,
                              {Transactions::Date, Transactions::Doc, Transactions::AccountDebit,
                               Transactions::AccountCredit, Transactions::Amount,
                               Transactions::VatCode, Transactions::VatAmount});
            savedBalances = balances;
            // Saved before the undo, so the file holds the 40 rows while the book in memory goes
            // back to none.
            QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));

            QVERIFY(book.document->GetStoriaUndo().Undo());
            book.logic->UpdateTotals(true);
            QCOMPARE(book.Transactions()->GetRowCount(), 0);
            QStringList undone;
            for (const QString &id : accounts)
                undone << book.Balance(id);
            QCOMPARE(undone, startBalances);
        }
        // The book that wrote the file is closed by now, so this reads the rows from disk. The
        // document belongs to no Book object and is therefore released by hand at the end of the
        // pass.
        KivCartella *opened =
            ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContBase *>(opened->GetAction());
        QVERIFY(logic);
        QCOMPARE(Texts(logic->GetTabMovimenti(), 0,
                       {Transactions::Date, Transactions::Doc, Transactions::AccountDebit,
                        Transactions::AccountCredit, Transactions::Amount, Transactions::VatCode,
                        Transactions::VatAmount}),
                 savedRows);
        QStringList reopened;
        for (const QString &id : accounts) {
            int row = -1;
            QString text;
            // An account that is not found leaves its text empty and so fails the comparison if it
            // had a balance when the book was saved.
            if (logic->GetTabConti()->FindRiga(Accounts::Account, id, row))
                logic->GetTabConti()->GetCampo(row, Accounts::Balance, text);
            reopened << text;
        }
        QCOMPARE(reopened, savedBalances);
        ToolMgr::GetCartMgr()->Release(opened, false);
    }
}

// Supplies main() with an application object, which optionsPerFileAndClipboard() needs for the
// clipboard. The moc output follows because the test class is defined in this source file.
QTEST_MAIN(TestImportaMov)
#include "tst_importamov.moc"
