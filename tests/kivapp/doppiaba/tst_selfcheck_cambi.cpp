// Exchange rates of multi-currency books, rounding rules and files the document manager must
// refuse.
//
// The fixtures are written here, before the classes run, into a temporary folder that then
// serves as the suite's test-data folder: two double-entry books in CHF whose transactions
// carry the rate and multiplier texts worked out by hand from their rate rows, and three files
// that are not documents, each refused for a reason of its own.
#include "appglobals.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "intestazionefile.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "readerfixture.h"
#include "storicocambi.h"
#include "testdocumentholder.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

using readertest::Book;
using readertest::Row;

namespace {

// Rates of the direct-and-inverse book. A dated USD row and an inverse USD row stand before
// the undated direct one, which must still win; EUR and JPY are found only as inverse rows
// (CHF priced in the foreign currency), which the lookup turns round by inverting the
// multiplier's sign; GBP has a row without reference currency.
QVector<TipoRiga> DirectInverseRates()
{
    // Worked values: USD must resolve to 0.92, so finding 0.85 means the dated row was taken and
    // 1.07 means the inverse one was. The CHF/EUR row with multiplier 1 is expected back as EUR
    // with multiplier -1, and the CHF/JPY row with -100 as JPY with 100; the rate text itself
    // stays the same. Adding or removing a row means changing the row count in
    // booksAsWritten_data().
    return {
        Row({{ExchangeRates::Currency, "USD"},
             {ExchangeRates::CurrencyReference, "CHF"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "0.85"},
             {ExchangeRates::Date, "20240101"}}),
        Row({{ExchangeRates::Currency, "CHF"},
             {ExchangeRates::CurrencyReference, "USD"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "1.07"}}),
        Row({{ExchangeRates::Currency, "USD"},
             {ExchangeRates::CurrencyReference, "CHF"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "0.92"}}),
        Row({{ExchangeRates::Currency, "CHF"},
             {ExchangeRates::CurrencyReference, "EUR"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "1.05"}}),
        Row({{ExchangeRates::Currency, "CHF"},
             {ExchangeRates::CurrencyReference, "JPY"},
             {ExchangeRates::Multiplier, "-100"},
             {ExchangeRates::Rate, "0.60"}}),
        Row({{ExchangeRates::Currency, "GBP"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "1.12"}}),
    };
}

// Transactions: the rate columns hold what the rows above state against CHF.
QVector<TipoRiga> DirectInverseTransactions()
{
    // Every rate and multiplier here is an expected result, compared as field text with what the
    // lookups return, so a change in the rate rows needs the same change here. The francs row has
    // no exchange currency and is there so that the loops meet a row they must skip.
    return {
        Row({{Transactions::Date, "20240105"},
             {Transactions::Description, "Dollars"},
             {Transactions::ExchangeCurrency, "USD"},
             {Transactions::ExchangeRate, "0.92"},
             {Transactions::ExchangeMultiplier, "1"}}),
        Row({{Transactions::Date, "20240110"},
             {Transactions::Description, "Francs, no rate"},
             {Transactions::Amount, "10.00"}}),
        Row({{Transactions::Date, "20240115"},
             {Transactions::Description, "Euros"},
             {Transactions::ExchangeCurrency, "EUR"},
             {Transactions::ExchangeRate, "1.05"},
             {Transactions::ExchangeMultiplier, "-1"}}),
        Row({{Transactions::Date, "20240120"},
             {Transactions::Description, "Yen"},
             {Transactions::ExchangeCurrency, "JPY"},
             {Transactions::ExchangeRate, "0.60"},
             {Transactions::ExchangeMultiplier, "100"}}),
        Row({{Transactions::Date, "20240125"},
             {Transactions::Description, "Pounds"},
             {Transactions::ExchangeCurrency, "GBP"},
             {Transactions::ExchangeRate, "1.12"},
             {Transactions::ExchangeMultiplier, "1"}}),
    };
}

// Rates of the history book, all against CHF, the dated rows out of date order. EUR is kept
// only as inverse rows.
QVector<TipoRiga> HistoryRates()
{
    // The undated rates, 0.90 for USD and 1.04 for EUR, must appear in no transaction of this
    // book, or historyDiffersFromCurrentRate() fails. With the rows out of date order, a lookup
    // that simply took the first or the last USD row would give 0.93 or 0.91 throughout and fail
    // on some transaction.
    return {
        Row({{ExchangeRates::Currency, "USD"},
             {ExchangeRates::CurrencyReference, "CHF"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "0.93"},
             {ExchangeRates::Date, "20240301"}}),
        Row({{ExchangeRates::Currency, "USD"},
             {ExchangeRates::CurrencyReference, "CHF"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "0.90"}}),
        Row({{ExchangeRates::Currency, "USD"},
             {ExchangeRates::CurrencyReference, "CHF"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "0.91"},
             {ExchangeRates::Date, "20240101"}}),
        Row({{ExchangeRates::Currency, "CHF"},
             {ExchangeRates::CurrencyReference, "EUR"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "1.04"}}),
        Row({{ExchangeRates::Currency, "CHF"},
             {ExchangeRates::CurrencyReference, "EUR"},
             {ExchangeRates::Multiplier, "1"},
             {ExchangeRates::Rate, "1.06"},
             {ExchangeRates::Date, "20240201"}}),
    };
}

// Each transaction in currency takes the row valid at its date, never the undated one.
QVector<TipoRiga> HistoryTransactions()
{
    // Rows dated 20240101 and 20240301 bracket the USD cases: 15 January and 15 February both
    // expect 0.91, the latest row not after them, while 1 March expects 0.93, because a rate
    // counts from its own date on. The euros of 20 February take the inverse row of 1 February,
    // 1.06, with its multiplier 1 turned into -1.
    return {
        Row({{Transactions::Date, "20240115"},
             {Transactions::Description, "January"},
             {Transactions::ExchangeCurrency, "USD"},
             {Transactions::ExchangeRate, "0.91"},
             {Transactions::ExchangeMultiplier, "1"}}),
        Row({{Transactions::Date, "20240215"},
             {Transactions::Description, "February"},
             {Transactions::ExchangeCurrency, "USD"},
             {Transactions::ExchangeRate, "0.91"},
             {Transactions::ExchangeMultiplier, "1"}}),
        Row({{Transactions::Date, "20240220"},
             {Transactions::Description, "Euros"},
             {Transactions::ExchangeCurrency, "EUR"},
             {Transactions::ExchangeRate, "1.06"},
             {Transactions::ExchangeMultiplier, "-1"}}),
        Row({{Transactions::Date, "20240301"},
             {Transactions::Description, "March"},
             {Transactions::ExchangeCurrency, "USD"},
             {Transactions::ExchangeRate, "0.93"},
             {Transactions::ExchangeMultiplier, "1"}}),
        Row({{Transactions::Date, "20240310"},
             {Transactions::Description, "Francs"},
             {Transactions::Amount, "25.00"}}),
    };
}

// Counted by hand from the transaction tables, not computed, so that booksAsWritten() has an
// independent figure to hold the reopened books against. Update them whenever a row with an
// exchange currency is added or removed.
constexpr int DirectInverseInCurrency = 4;
constexpr int HistoryInCurrency = 4;

// Fills the rate and transaction tables of a newly made book and saves it under path. Returns
// false if the book has no accounting logic or if saving fails; the caller then gives up on all
// the fixtures.
bool WriteBook(const QString &path, const QVector<TipoRiga> &rates,
               const QVector<TipoRiga> &transactions)
{
    Book book(120);
    // The table getters below are called through this pointer, so a book that could not be set up
    // has to stop here.
    if (!book.logic)
        return false;
    Book::SetRows(book.logic->GetTabCambi(), rates);
    Book::SetRows(book.logic->GetTabMovimenti(), transactions);
    return FileCartella::SaveAs(*book.document, path, false, false);
}

// A partial write counts as failure, since write() returns the number of bytes taken, or -1 on
// error. The file is opened without text mode, so the bytes reach the disk with no line-end
// conversion, and it is closed when the QFile goes out of scope.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file and an empty one both give an empty array. Callers therefore have to check
// sizes before they rely on the contents, as WriteFixtures() and invalidFilesDifferInKind() do.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// All fixtures under folder (ending in "/"); needs the application globals.
bool WriteFixtures(const QString &folder)
{
    // The unittest subfolder is part of the relative names the tests use, so it must exist before
    // the first save. mkpath() also succeeds when the folder is already there.
    const QString unittest = folder + QLatin1String("unittest/");
    if (!QDir().mkpath(unittest))
        return false;
    // This path is kept because the saved book is read back below as raw material for the cut and
    // the damaged file; it must be written first.
    const QString directInverse = unittest + QLatin1String("test_cambi_diretto_inverso.ac2");
    if (!WriteBook(directInverse, DirectInverseRates(), DirectInverseTransactions()) ||
        !WriteBook(unittest + QLatin1String("test_cambi_storico.ac2"), HistoryRates(),
                   HistoryTransactions()))
        return false;

    const QByteArray document = ReadBytes(directInverse);
    // More than two bytes have to follow the header, so that half of them is at least one and
    // still less than the whole: with 3 bytes of contents, bodyHalf is 1. That keeps the cut file
    // longer than a header and shorter than the document, as invalidFilesDifferInKind() demands.
    if (document.size() <= IntestazioneFile::Dimensione + 2)
        return false;

    // Text, shorter than a document header.
    const QByteArray text("These are notes, not a document.\n");
    // A document cut short half-way through its contents: the closing record never comes.
    const int bodyHalf = (document.size() - IntestazioneFile::Dimensione) / 2;
    // The header is kept whole so that the missing contents are the only thing wrong with this
    // file. With 1001 bytes of contents, for example, the first 500 are kept.
    const QByteArray cut = document.left(IntestazioneFile::Dimensione + bodyHalf);
    // A document whose header no longer matches its checksum (the kind's group changed).
    QByteArray damaged = document;
    // An exclusive or with a non-zero value changes the byte whatever it held before, so the file
    // is sure to differ from the valid one in this place and in no other. The length stays the
    // same.
    damaged[0] = char(damaged[0] ^ 0x5a);

    return WriteBytes(unittest + QLatin1String("test_file_non_valido.ac2"), text) &&
           WriteBytes(unittest + QLatin1String("test_file_non_valido_2.ac2"), cut) &&
           WriteBytes(unittest + QLatin1String("test_file_non_valido_3.ac2"), damaged);
}

} // namespace

// Looks up a rate for each transaction in currency of the two fixture books and compares it with
// the rate and multiplier stored in that transaction. Each test opens its book afresh through its
// own holder.
class TestStoricoCambi : public QObject
{
    Q_OBJECT

private slots:
    void testCambio_TrovaRiga();
    void testCambio_Storico_TrovaRiga();

private:
    // Kept out of the private slots section because Qt Test runs the slots found there as test
    // functions; this is only a helper that takes arguments.
    bool comparaCambioConMov(TipoRiga &laRigaCambio, TipoRiga &laRigaMov);
};

// Compares the two fields as they stand, with no numeric conversion. The rate row must be the one
// handed back by a lookup, not one read straight from the table: an inverse EUR row is stored with
// multiplier 1, while the transaction expects -1.
bool TestStoricoCambi::comparaCambioConMov(TipoRiga &laRigaCambio, TipoRiga &laRigaMov)
{
    if (laRigaCambio.GetCampo(StoricoCambi::Rate) != laRigaMov.GetCampo(Transactions::ExchangeRate))
        return false;
    return laRigaCambio.GetCampo(StoricoCambi::Multiplier) ==
           laRigaMov.GetCampo(Transactions::ExchangeMultiplier);
}

// Checks that the undated lookup and the dated lookup called without a date agree with the same
// transaction. For USD both must give 0.92, passing over the row dated 20240101 with 0.85.
void TestStoricoCambi::testCambio_TrovaRiga()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella =
        holder.Open(TestSuite::Instance()->GetTestDataPath() +
                    QLatin1String("unittest/test_cambi_diretto_inverso.ac2"));
    // QVERIFY leaves the test function when it fails, so the pointers checked here and below can
    // be used without further tests.
    QVERIFY(kivCartella);
    // The cast gives null if the opened document is handled by something other than double-entry
    // accounting, which the next check reports.
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    KDTabDati *tabCambi = contaDoppia->GetTabCambi();
    QVERIFY(tabCambi);
    KDTabDati *tabMovimenti = contaDoppia->GetTabMovimenti();
    QVERIFY(tabMovimenti);

    for (int i = 0; i < tabMovimenti->GetRowCount(); ++i) {
        QString divisaMov;
        tabMovimenti->GetCampo(i, Transactions::ExchangeCurrency, divisaMov);
        // Transactions in the base currency carry no exchange currency and so have no rate to look
        // for.
        if (divisaMov.isEmpty())
            continue;
        TipoRiga laRigaMov;
        tabMovimenti->GetRiga(i, laRigaMov);

        TipoRiga laRigaCambio;
        // A return of false means that no row was found. This matters for GBP, whose only row
        // names no reference currency and must still be accepted, giving 1.12 with multiplier 1.
        QVERIFY(StoricoCambi::Cambio_TrovaRiga(contaDoppia->GetDatiBaseConta(), tabCambi, divisaMov,
                                               laRigaCambio));
        QVERIFY(comparaCambioConMov(laRigaCambio, laRigaMov));

        // Left empty on purpose: without a date the history lookup has to fall back on the undated
        // row, even though the book also holds a dated one.
        const QString dataMov;
        TipoRiga laRigaCambioStorico;
        QVERIFY(StoricoCambi::Cambio_Storico_TrovaRiga(contaDoppia->GetDatiBaseConta(), tabCambi,
                                                       dataMov, divisaMov, laRigaCambioStorico));
        QVERIFY(comparaCambioConMov(laRigaCambioStorico, laRigaMov));
    }
}

// Passes each transaction's own date to the history lookup and expects the row valid on that day.
// The undated lookup is not used here; historyDiffersFromCurrentRate() shows separately that it
// would give other rates.
void TestStoricoCambi::testCambio_Storico_TrovaRiga()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(TestSuite::Instance()->GetTestDataPath() +
                                           QLatin1String("unittest/test_cambi_storico.ac2"));
    QVERIFY(kivCartella);
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    KDTabDati *tabCambi = contaDoppia->GetTabCambi();
    QVERIFY(tabCambi);
    KDTabDati *tabMovimenti = contaDoppia->GetTabMovimenti();
    QVERIFY(tabMovimenti);

    for (int i = 0; i < tabMovimenti->GetRowCount(); ++i) {
        QString divisaMov;
        tabMovimenti->GetCampo(i, Transactions::ExchangeCurrency, divisaMov);
        if (divisaMov.isEmpty())
            continue;
        TipoRiga laRigaMov;
        tabMovimenti->GetRiga(i, laRigaMov);
        QString dataMov;
        tabMovimenti->GetCampo(i, Transactions::Date, dataMov);

        TipoRiga laRigaCambioStorico;
        // For the USD transaction of 20240215 the candidates are 0.93 from 1 March, 0.90 undated
        // and 0.91 from 1 January; only the last one passes the comparison below.
        QVERIFY(StoricoCambi::Cambio_Storico_TrovaRiga(contaDoppia->GetDatiBaseConta(), tabCambi,
                                                       dataMov, divisaMov, laRigaCambioStorico));
        QVERIFY(comparaCambioConMov(laRigaCambioStorico, laRigaMov));
    }
}

class TestCArrotonda : public QObject
{
    Q_OBJECT

private slots:
    void compare();
};

// Both operators are called for each pair, so one that disagrees with the other is caught. The
// operators are written out inside QCOMPARE, against true or false, because comparing the objects
// directly would exercise equality alone.
void TestCArrotonda::compare()
{
    // The second object repeats the first one's arguments, the third differs only in the first
    // argument and the fourth only in the second. An equality that ignored either argument would
    // fail one of the pairs.
    const CArrotonda arrontonda1(2, 0);
    const CArrotonda arrontonda2(2, 0);
    const CArrotonda arrontonda3(0, 0);
    const CArrotonda arrontonda4(2, 3);
    QCOMPARE(arrontonda1 == arrontonda2, true);
    QCOMPARE(arrontonda1 != arrontonda2, false);
    QCOMPARE(arrontonda1 == arrontonda3, false);
    QCOMPARE(arrontonda1 != arrontonda3, true);
    QCOMPARE(arrontonda1 == arrontonda4, false);
    QCOMPARE(arrontonda1 != arrontonda4, true);
}

class TestCartMgr : public QObject
{
    Q_OBJECT

private slots:
    void testInvalidFiles();
};

// Expects the document manager to report failure for a path that does not exist and then for each
// of the three broken files. The existence checks matter: without them a misnamed fixture would be
// refused merely for being absent and the test would still pass.
void TestCartMgr::testInvalidFiles()
{
    const QString folder = TestSuite::Instance()->GetTestDataPath();
    QString nf = folder + QLatin1String("unittest/test_fine_insistente_xyz.ac2");
    // The checks keep the expression texts that reports of these self-tests have always shown.
    // clang-format off
    QVERIFY(!QFile::exists( nf));
    QVERIFY(!ToolMgr::GetCartMgr()->ApriFile( nf, QString(), false, false, false, false, false));
    // clang-format on

    const char *const invalid[] = {"unittest/test_file_non_valido.ac2",
                                   "unittest/test_file_non_valido_2.ac2",
                                   "unittest/test_file_non_valido_3.ac2"};
    // The same variable is reused for each name, and a failed check ends the function, so files
    // after the first one wrongly accepted are not tried.
    for (const char *name : invalid) {
        nf = folder + QLatin1String(name);
        // clang-format off
        QVERIFY(QFile::exists( nf));
        QVERIFY(!ToolMgr::GetCartMgr()->ApriFile( nf, QString(), false, false, false, false,
                                                  false));
        // clang-format on
    }
}

// What the checks above take for granted of the fixtures: the books are what they claim to
// be, every transaction in currency is looked at, and in the history book the rate valid at
// a transaction's date is never the one an undated lookup gives, so passing there needs the
// date to count. Without this, a book that lost its rows would pass vacuously.
class TestCambiFixtures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with booksAsWritten() through the _data suffix and runs that test
    // once for each row added here.
    void booksAsWritten_data();
    void booksAsWritten();
    void historyDiffersFromCurrentRate();
    void invalidFilesDifferInKind();
};

// Column names and types must match the QFETCH lines of booksAsWritten(). The figures are the
// sizes of the tables defined at the top: the first book has 5 transactions, 4 of them in
// currency, and 6 rate rows.
void TestCambiFixtures::booksAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("transactions");
    QTest::addColumn<int>("inCurrency");
    QTest::addColumn<int>("rates");
    QTest::newRow("direct and inverse")
        << "unittest/test_cambi_diretto_inverso.ac2" << 5 << DirectInverseInCurrency << 6;
    QTest::newRow("history") << "unittest/test_cambi_storico.ac2" << 5 << HistoryInCurrency << 5;
}

// Reopens a saved book and checks that its contents survived the trip through the file. The lookup
// tests loop over whatever rows they find, so an empty transaction table would let them pass
// without a single comparison.
void TestCambiFixtures::booksAsWritten()
{
    QFETCH(QString, name);
    QFETCH(int, transactions);
    QFETCH(int, inCurrency);
    QFETCH(int, rates);
    TestDocumentHolder holder;
    QVERIFY(holder.Open(TestSuite::Instance()->GetTestDataPath() + name));
    auto *book = qobject_cast<ContDoppia *>(holder.Cartella()->GetAction());
    QVERIFY(book);
    // The expected rates are all stated against CHF, so a book with another base currency would
    // make the lookups answer a different question.
    QCOMPARE(book->GetDatiBaseConta().DivisaBase, QStringLiteral("CHF"));
    QVERIFY(book->GetDatiBaseConta().MultiValuta);
    QVERIFY(book->GetTabCambi());
    QCOMPARE(book->GetTabCambi()->GetRowCount(), rates);
    KDTabDati *movements = book->GetTabMovimenti();
    QVERIFY(movements);
    QCOMPARE(movements->GetRowCount(), transactions);
    // Counts with the same test for an empty currency that the lookup loops use to skip rows, so
    // the total is the number of transactions they really compare.
    int withCurrency = 0;
    for (int i = 0; i < movements->GetRowCount(); ++i) {
        QString currency;
        movements->GetCampo(i, Transactions::ExchangeCurrency, currency);
        if (!currency.isEmpty())
            ++withCurrency;
    }
    QCOMPARE(withCurrency, inCurrency);
}

void TestCambiFixtures::historyDiffersFromCurrentRate()
{
    TestDocumentHolder holder;
    QVERIFY(holder.Open(TestSuite::Instance()->GetTestDataPath() +
                        QLatin1String("unittest/test_cambi_storico.ac2")));
    auto *book = qobject_cast<ContDoppia *>(holder.Cartella()->GetAction());
    QVERIFY(book);
    KDTabDati *movements = book->GetTabMovimenti();
    QVERIFY(movements);
    for (int i = 0; i < movements->GetRowCount(); ++i) {
        TipoRiga transaction;
        QVERIFY(movements->GetRiga(i, transaction));
        const QString currency = transaction.GetCampo(Transactions::ExchangeCurrency);
        if (currency.isEmpty())
            continue;
        TipoRiga current;
        QVERIFY(StoricoCambi::Cambio_TrovaRiga(book->GetDatiBaseConta(), book->GetTabCambi(),
                                               currency, current));
        // The first arg() call fills %1 and the second fills the remaining three places in one go,
        // so a percent sign inside one of those texts would not be taken for a placeholder. The
        // message names the row, since a failure inside the loop would not otherwise show which
        // one it was.
        const QString context = QStringLiteral("row %1, %2 on %3: current rate %4")
                                    .arg(i)
                                    .arg(currency, transaction.GetCampo(Transactions::Date),
                                         current.GetCampo(StoricoCambi::Rate));
        QVERIFY2(current.GetCampo(StoricoCambi::Rate) !=
                     transaction.GetCampo(Transactions::ExchangeRate),
                 qPrintable(context));
    }
}

// Confirms that each broken file is wrong in its own way, so that testInvalidFiles() covers three
// separate reasons for refusal and not the same one three times. The files are read back from
// disk, which also catches one that was not written as intended.
void TestCambiFixtures::invalidFilesDifferInKind()
{
    const QString folder = TestSuite::Instance()->GetTestDataPath() + QLatin1String("unittest/");
    const QByteArray valid = ReadBytes(folder + QLatin1String("test_cambi_diretto_inverso.ac2"));
    const QByteArray text = ReadBytes(folder + QLatin1String("test_file_non_valido.ac2"));
    const QByteArray cut = ReadBytes(folder + QLatin1String("test_file_non_valido_2.ac2"));
    const QByteArray damaged = ReadBytes(folder + QLatin1String("test_file_non_valido_3.ac2"));
    // The check for emptiness is needed because ReadBytes() also returns nothing for a file it
    // cannot open, and zero would pass as shorter than a header.
    QVERIFY2(!text.isEmpty() && text.size() < IntestazioneFile::Dimensione,
             "not even a header's length");
    // A true beginning of the valid file, strictly longer than the header and strictly shorter
    // than the whole. It also proves that valid is not empty, on which the byte comparison further
    // down depends.
    QVERIFY2(cut.size() > IntestazioneFile::Dimensione && cut.size() < valid.size() &&
                 valid.startsWith(cut),
             "a valid document's beginning, its header whole");
    // Equal lengths rule out truncation as a second fault, and make sure that the first byte read
    // below exists in both arrays.
    QCOMPARE(damaged.size(), valid.size());
    QVERIFY2(damaged.mid(1) == valid.mid(1) && damaged.at(0) != valid.at(0),
             "a valid document but for the first header byte");
}

// Setup runs in a fixed order: the application object, the temporary folder, the globals that
// building books requires, the fixtures, and last the data path the tests read. A failure in the
// setup steps checked here ends the program with code 1 before a test class runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // Removes the folder and its fixtures when main() returns, so it must stay in scope until the
    // tests are done. Being declared before the globals, it is also destroyed after them.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qCritical("no temporary folder for the fixtures");
        return 1;
    }
    // The slash at the end is required, because the tests and WriteFixtures() append relative
    // names such as unittest/test_cambi_storico.ac2 directly to this text.
    const QString folder = dir.path() + QLatin1Char('/');
    readertest::Globals globals;
    if (!globals.ok) {
        qCritical("the application globals could not be made");
        return 1;
    }
    if (!WriteFixtures(folder)) {
        qCritical("the fixture files could not be written");
        return 1;
    }
    // Set only once all the files exist, and before the classes run, since every test that opens a
    // file asks the suite for this path.
    TestSuite::Instance()->SetTestDataPath(folder);

    // The result becomes the exit code of the program, so whatever started it sees the outcome of
    // the test classes.
    return kivtest::RunTestClasses<TestStoricoCambi, TestCArrotonda, TestCartMgr,
                                   TestCambiFixtures>(argc, argv);
}

#include "tst_selfcheck_cambi.moc"
