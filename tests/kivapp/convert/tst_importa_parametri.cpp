// The parameter records of the imports: the options each stores under its keys from base+1000
// (absent when false or empty), the two flags the rate and VAT-code imports share, and the
// bank-statement facts of a running transaction import.
#include "kivtest.h"

#include "carrotonda.h"
#include "contcampo.h"
#include "importacambi_parametri.h"
#include "importacodiva_parametri.h"
#include "importaconti_parametri.h"
#include "importamov_parametri.h"

#include <QTest>

namespace {

// Every column of the container, as "key=value" in key order.
QStringList Keys(const ContCampo &fields)
{
    QStringList list;
    // Starts at column 1 and includes the highest one, so a value in column 0 would not appear.
    // The ascending loop gives numeric order, and the expected lists must be written in that same
    // order because the comparison is positional.
    for (int key = 1; key <= fields.GetMaxColonna(); ++key) {
        const QString value = fields[key];
        // An empty value is treated like an absent one here. A stored "0" would still be listed,
        // so these lists also prove that a flag that is off leaves no "0" behind.
        if (!value.isEmpty())
            list << QStringLiteral("%1=%2").arg(key).arg(value);
    }
    return list;
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot with a matching _data slot runs
// once per row. The tests build their records and containers locally, so none depends on another
// having run first.
class TestImportaParametri : public QObject
{
    Q_OBJECT
private slots:
    void accountOptions_data()
    {
        // The base shifts the whole key block: with 200 the five flags are expected at 1200 to
        // 1204. A key written without adding the base would pass the first row and fail the
        // second.
        QTest::addColumn<int>("base");
        QTest::newRow("base 0") << 0;
        QTest::newRow("base 200") << 200;
    }
    void accountOptions()
    {
        QFETCH(int, base);
        // The flags are left untouched, so the five expected entries also pin down that they
        // default to true. The file name is set only to show that it adds no entry of its own.
        ImportaConti_Parametri fresh;
        fresh.nomeFile = QStringLiteral("accounts.txt");
        ContCampo fields;
        fresh.ScriviInContCampo(fields, base);
        QStringList expected;
        for (int key = base + 1000; key <= base + 1004; ++key)
            expected << QStringLiteral("%1=1").arg(key);
        QCOMPARE(Keys(fields), expected);

        ImportaConti_Parametri off;
        off.opSostDescrizione = off.opSostSaldoAper = off.opAggNuovi = off.opCentriCosto =
            off.opzioneAggiuntiva = false;
        ContCampo none;
        off.ScriviInContCampo(none, base);
        // Counts the container directly instead of going through Keys, which would hide a column
        // stored with an empty value.
        QCOMPARE(none.count(), 0);
        // This record starts with its flags on, so it can equal the cleared one only if reading
        // turns an absent key into false rather than keeping the default.
        ImportaConti_Parametri back;
        back.LeggiDaContCampo(none, base);
        QCOMPARE(back, off);

        // One flag at a time lands under its own key.
        ImportaConti_Parametri costCentres = off;
        // With all flags on, two swapped keys would go unnoticed. A single flag ties this option
        // to its offset: 1003 for base 0, 1203 for base 200.
        costCentres.opCentriCosto = true;
        ContCampo one;
        costCentres.ScriviInContCampo(one, base);
        QCOMPARE(Keys(one), QStringList({QStringLiteral("%1=1").arg(base + 1003)}));
    }

    void sharedFlags_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        // The two rows with differing flags are the ones that catch a swap between the keys; with
        // equal flags a swap gives the same result.
        QTest::newRow("first only") << true << false;
        QTest::newRow("second only") << false << true;
        QTest::newRow("both") << true << true;
        QTest::newRow("neither") << false << false;
    }
    void sharedFlags()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        ImportaCodIva_Parametri codes;
        codes.opAggNuovi = first;
        codes.opRimpiazzaRighe = second;
        codes.lastPage = 2;
        ContCampo fields;
        codes.ScriviInContCampo(fields, 0);
        // The rates record reads what the VAT-code record wrote at the same base, so both types
        // must keep the same key for each flag. Renumbering one side alone breaks this test. The
        // last page travels along with the flags.
        ImportaCambi_Parametri rates;
        rates.LeggiDaContCampo(fields, 0);
        QCOMPARE(rates.opSostCambi, first);
        QCOMPARE(rates.opAddRighe, second);
        QCOMPARE(rates.lastPage, 2);

        // The way back must give an identical container, so the rates record may neither drop a
        // value nor add one of its own. Reading it again then has to restore the full VAT-code
        // record.
        ContCampo back;
        rates.ScriviInContCampo(back, 0);
        QCOMPARE(back, fields);
        ImportaCodIva_Parametri again;
        again.LeggiDaContCampo(back, 0);
        QCOMPARE(again, codes);
    }

    void ratesKeepTheirDateOutOfTheStore()
    {
        ImportaCambi_Parametri rates;
        rates.dataCambi = QStringLiteral("20240131");
        rates.nomeFile = QStringLiteral("rates.ac2");
        ContCampo fields;
        rates.ScriviInContCampo(fields, 0);
        // The one entry comes from an option that is on by default. The date, the file name and
        // the untouched last page leave no column.
        QCOMPARE(Keys(fields), QStringList({"1000=1"}));
    }

    void transactionOptions()
    {
        ImportaMov_Parametri p;
        p.nomeFile = QStringLiteral("bank.xml");
        p.startDoc = QStringLiteral("100");
        p.startDate = QStringLiteral("20240101");
        p.destAccount = QStringLiteral("1020");
        p.excludeCopies = true;
        p.utf8 = false;
        p.autocompleteRows = false;
        p.autocompleteContraAccount = true;
        p.groupByInvoice = true;
        p.roundAccount = QStringLiteral("6900");
        p.statementCurrency = QStringLiteral("CHF");
        ContCampo fields;
        p.ScriviInContCampo(fields, 0);
        // The two accounts are stored as text under 1000 and 1007, and the three options set to
        // true give the three "=1" entries. The two false flags leave gaps in the numbering, while
        // file name, start document, start date and currency do not appear at all.
        QCOMPARE(Keys(fields),
                 QStringList({"1000=1020", "1001=1", "1004=1", "1005=1", "1007=6900"}));

        // Read into a record holding other options and facts: the stored options come back,
        // the running import's data stays as it was.
        ImportaMov_Parametri back;
        back.nomeFile = QStringLiteral("other.txt");
        back.statementIban = QStringLiteral("CH93");
        back.LeggiDaContCampo(fields, 0);
        QCOMPARE(back.destAccount, p.destAccount);
        QCOMPARE(back.excludeCopies, true);
        // Both this flag and the next are on by default, so false here proves that reading
        // overwrote them.
        QCOMPARE(back.utf8, false);
        QCOMPARE(back.autocompleteRows, false);
        QCOMPARE(back.autocompleteContraAccount, true);
        QCOMPARE(back.groupByInvoice, true);
        QCOMPARE(back.roundAccount, p.roundAccount);
        QCOMPARE(back.nomeFile, QStringLiteral("other.txt"));
        QCOMPARE(back.statementIban, QStringLiteral("CH93"));
        // The written record had "100" here, but it was never stored, so the reader keeps its own
        // empty value.
        QCOMPARE(back.startDoc, QString());

        // Absent keys read false or empty, the defaults that are true included.
        ImportaMov_Parametri empty;
        empty.LeggiDaContCampo(ContCampo(), 0);
        QCOMPARE(empty.utf8, false);
        QCOMPARE(empty.autocompleteRows, false);
        QCOMPARE(empty.destAccount, QString());
    }

    void balances_data()
    {
        // The difference is closing minus opening, with empty text counted as zero and a zero
        // result given as empty text. An opening amount that was read is expected back unchanged,
        // which is why "-50.5" does not become "-50.50" even with two decimals.
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("openingDate");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("openingBalance");
        // 100 - 100 = 0: empty.
        QTest::newRow("equal balances") << "100.00"
                                        << ""
                                        << "100.00"
                                        << "100.00" << 2 << ""
                                        << "100.00";
        // No opening: 100 - 30 = 70; the difference is 100 - 0.
        QTest::newRow("opening from closing") << ""
                                              << ""
                                              << "100"
                                              << "30" << 2 << "100.00"
                                              << "70.00";
        // A dated statement without opening amount keeps its empty opening.
        QTest::newRow("opening date only") << ""
                                           << "20240101"
                                           << "100"
                                           << "30" << 2 << "100.00"
                                           << "";
        // 20 - (-50.5) = 70.5.
        QTest::newRow("negative opening") << "-50.5"
                                          << ""
                                          << "20"
                                          << "" << 2 << "70.50"
                                          << "-50.5";
        // 30 - 30 = 0: empty.
        QTest::newRow("closing equals the entries") << ""
                                                    << ""
                                                    << "30"
                                                    << "30" << 2 << "30.00"
                                                    << "";
        // 100.6 - 30.2 = 70.4, no decimals: 70.
        QTest::newRow("no decimals") << ""
                                     << ""
                                     << "100.6"
                                     << "30.2" << 0 << "101"
                                     << "70";
        // All amounts count as zero, so 0 - 0 gives an empty difference and the derived opening is
        // empty too, not "0.00".
        QTest::newRow("nothing read") << ""
                                      << ""
                                      << ""
                                      << "" << 2 << ""
                                      << "";
    }
    void balances()
    {
        QFETCH(int, decimals);
        ImportaMov_Parametri p;
        QFETCH(QString, opening);
        QFETCH(QString, openingDate);
        QFETCH(QString, closing);
        QFETCH(QString, total);
        p.statementOpeningBalance = opening;
        p.statementOpeningDate = openingDate;
        p.statementClosingBalance = closing;
        p.statementEntriesTotal = total;
        // The difference uses the opening as read, not the derived one: with closing 100, entries
        // 30 and no opening it is 100.00, not 100 - 70 = 30. Half-up rounding turns 100.6 into 101
        // when there are no decimals.
        QTEST(p.DifferenzaSaldi(decimals, CArrotonda::ARROT_HALF_UP), "difference");
        QTEST(p.SaldoApertura(decimals, CArrotonda::ARROT_HALF_UP), "openingBalance");
    }

    void clearingTheStatementKeepsTheOptions()
    {
        ImportaMov_Parametri p;
        p.nomeFile = QStringLiteral("camt.xml");
        p.startDoc = QStringLiteral("7");
        p.startDate = QStringLiteral("20240101");
        p.endDate = QStringLiteral("20240131");
        p.destAccount = QStringLiteral("1020");
        p.groupByInvoice = true;
        p.roundAccount = QStringLiteral("6900");
        p.utf8 = false;
        p.excludeCopies = true;
        // The snapshot must be taken before any statement fact is set, because it is the state the
        // record has to return to after clearing.
        const ImportaMov_Parametri options = p;

        // The row count and the status are cleared together with the statement facts. A new
        // statement field should be given a non-default value in this block, and be part of the
        // record's comparison, for its clearing to be checked.
        p.numRows = 12;
        p.statementStatus = 3;
        p.statementOpeningBalance = QStringLiteral("10.00");
        p.statementOpeningDate = QStringLiteral("20240101");
        p.statementClosingBalance = QStringLiteral("20.00");
        p.statementClosingDate = QStringLiteral("20240131");
        p.statementEntriesTotal = QStringLiteral("10.00");
        p.statementCurrency = QStringLiteral("EUR");
        p.statementAccountId = QStringLiteral("12345");
        p.statementIban = QStringLiteral("DE89");
        p.statementOwner = QStringLiteral("Muster");
        p.statementCreationDate = QStringLiteral("20240201");
        p.statementMessageId = QStringLiteral("MSG-1");
        p.AzzeraDatiEstratto();
        // One comparison checks both directions: facts back at their defaults, and options, file
        // name, start document and date range still as set.
        QCOMPARE(p, options);
    }
};

// Provides a main function with a core application only, so the test runs without a display. The
// moc include after it is needed because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestImportaParametri)
#include "tst_importa_parametri.moc"
