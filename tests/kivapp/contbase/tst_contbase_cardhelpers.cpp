// The helpers that ready an account card or a grouped listing: the table title with the
// period, the card parameters, and the group key of a row.

#include "columnids.h"
#include "kivtest.h"

#include "cardrows.h"
#include "carrotonda.h"
#include "cdecimal.h"

#include "contbasefixture.h"
#include "datiselezionaperiodo.h"
#include "schedaconto_parametri.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace kiv::col;

namespace {

// Every test here starts from this table, which has one Description column and the name "Card
// 1000". The table comes from the file's AddTable, and the tests never delete it themselves.
KDTabDati *CardTable(TestAccountingFile &file)
{
    KDTabDati *table = file.AddTable(kiv::tab::AccountCard);
    StruVista columns;
    (void)columns.InsertColumn(TipoDefCampo(QStringLiteral("Description"), AccountCard::Description,
                                            TipoDatoCampo(), 100));
    // The column is appended to a local copy of the structure, so SetStruttura has to hand that
    // copy back before the table has a Description column.
    StruTabella structure = table->GetStruttura();
    structure.AppendColumnsAll(columns);
    table->SetStruttura(structure);
    table->SetName(QStringLiteral("Card 1000"));
    return table;
}

// Reads the second header line through the table's stored structure. The title tests thus see what
// SetTableTitlePeriod left in the column definition, not only the display name.
QString Header2Of1012(const KDTabDati *table)
{
    return table->GetStruttura().GetColonne().GetDefCampoById(AccountCard::Description).Header2;
}

} // namespace

class TestCardHelpers : public QObject
{
    Q_OBJECT
private slots:
    // One call has to put the period in three places: in brackets after the table name, alone in
    // property 17, and in brackets after the column's own header.
    void titleWithPeriod()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        DatiSelezionaPeriodo period;
        // The dates are year, month and day without separators. 1 April to 30 June covers exactly
        // one quarter, so the text is "2. Quarter 2026" and not a pair of dates.
        period.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
        file.logic->SetTableTitlePeriod(period, table, true);
        QCOMPARE(table->GetDisplayName(), QStringLiteral("Card 1000 [2. Quarter 2026]"));
        QCOMPARE(table->GetProperty(17), QStringLiteral("2. Quarter 2026"));
        QCOMPARE(Header2Of1012(table), QStringLiteral("Description [2. Quarter 2026]"));

        // A second title must not carry the first period along in the column header.
        period.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20261231"));
        // 1 January to 31 December is a whole year, which shortens to "2026".
        file.logic->SetTableTitlePeriod(period, table, true);
        QCOMPARE(Header2Of1012(table), QStringLiteral("Description [2026]"));
    }

    // A table that already carries a period is titled again with an empty one. The flag decides
    // whether the column header is touched; property 17 is emptied even when the flag is false.
    void titleWithoutPeriodClears()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        DatiSelezionaPeriodo period;
        period.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
        file.logic->SetTableTitlePeriod(period, table, true);
        // The plain name is put back by hand, so the display name check below shows that an empty
        // period adds no brackets to it.
        table->SetName(QStringLiteral("Card 1000"));

        // A default-constructed period has no dates set, which stands for "no period" here.
        file.logic->SetTableTitlePeriod(DatiSelezionaPeriodo(), table, false);
        QCOMPARE(table->GetDisplayName(), QStringLiteral("Card 1000"));
        QCOMPARE(table->GetProperty(17), QString());
        QVERIFY2(!Header2Of1012(table).isEmpty(), "without the flag the column header stays");
        // The same empty period with the flag set empties Header2 altogether. It does not fall
        // back to the bare word "Description".
        file.logic->SetTableTitlePeriod(DatiSelezionaPeriodo(), table, true);
        QCOMPARE(Header2Of1012(table), QString());
    }

    // 15 January to 20 February matches no quarter and no year, so the title takes the period's
    // own text.
    void irregularPeriodUsesDates()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        DatiSelezionaPeriodo period;
        period.SetPeriodo(QStringLiteral("20260115"), QStringLiteral("20260220"));
        file.logic->SetTableTitlePeriod(period, table, false);
        // The expected text is asked of the period object, so this check does not depend on how
        // dates are written out.
        QCOMPARE(table->GetProperty(17), period.GetTestoPeriodo());
        QVERIFY(table->GetDisplayName().endsWith(QLatin1Char(']')));
    }

    // PrepareCardParameters changes the parameters in place and also marks the table. The three
    // calls run on the same object, so each one starts from what the call before it left behind.
    void cardParameters()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        SchedaConto_Parametri params;
        // Starts as true so that the check below can only pass if the call itself switches it off.
        params.schedaConMovimenti = true;
        params.periodo.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20260331"));
        // 0 means that no sort column is chosen. Only then does the call fill in the date column.
        params.periodo.ncdCampoPerSort = 0;
        file.logic->PrepareCardParameters(params, table);
        QCOMPARE(params.periodo.ncdCampoPerSort, AccountCard::Date);
        QVERIFY(!params.schedaConMovimenti);
        QCOMPARE(table->GetExtractSourceId(), kiv::tab::Transactions);

        // A sort column that is already chosen must survive a second call. If the default were
        // written every time, the user's order would be lost.
        params.periodo.ncdCampoPerSort = AccountCard::Cc1;
        file.logic->PrepareCardParameters(params, table);
        QCOMPARE(params.periodo.ncdCampoPerSort, AccountCard::Cc1);
        // Without a specified period the sort column stays 0. The same call also passes no table,
        // so a null pointer has to be accepted; the two conditions are tried together and not one
        // by one.
        params.periodo.periodoSpecificato = false;
        params.periodo.ncdCampoPerSort = 0;
        file.logic->PrepareCardParameters(params, nullptr);
        QCOMPARE(params.periodo.ncdCampoPerSort, 0);
    }

    // Hand-worked sums of a running amount, each step rounded.
    void runningAmountSteps_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("method");
        // Each step: "+amount" or "-amount"; the text after every step.
        QTest::addColumn<QStringList>("steps");
        // Each row needs as many texts as steps, because the test reads both lists with one index.
        // The first character of a step is the operation and the rest is the amount: "+-2.5" adds
        // -2.5, and a lone "+" adds an empty amount.
        QTest::addColumn<QStringList>("texts");
        // 0.5 -> 1 (half up), 1 + 0.5 = 1.5 -> 2, 2 - 2 = 0 (empty), 0 - 0.4 = -0.4 -> 0
        // (empty), 0 - 3.5 = -3.5 -> -4 (half up away from zero).
        QTest::newRow("whole numbers, half up") << 0 << int(CArrotonda::ARROT_HALF_UP)
                                                << QStringList{"+0.5", "+0.5", "-2", "-0.4", "-3.5"}
                                                << QStringList{"1", "2", "", "", "-4"};
        // 0.125 -> 0.12 (half even), 0.12 + 0.125 = 0.245 -> 0.24, 0.24 - 1 = -0.76,
        // an empty amount changes nothing, "x" is no number: the sum becomes empty (zero),
        // then 0 + 1.005 = 1.005 -> 1.00.
        QTest::newRow("two decimals, half even")
            << 2 << int(CArrotonda::ARROT_HALF_EVEN)
            << QStringList{"+0.125", "+0.125", "-1", "+", "+x", "+1.005"}
            << QStringList{"0.12", "0.24", "-0.76", "-0.76", "", "1.00"};
        // Amounts of no more decimals than the rule add up exactly; the first that needs
        // rounding rounds the sum: 12.5 -> 12.50, 12.50 - 0.75 = 11.75, 11.75 + 0.005 = 11.755
        // -> 11.76 (half even: 6 is the even digit), 11.76 + 1 = 12.76.
        QTest::newRow("exact steps, then one rounded")
            << 2 << int(CArrotonda::ARROT_HALF_EVEN)
            << QStringList{"+12.5", "-0.75", "+0.005", "+1"}
            << QStringList{"12.50", "11.75", "11.76", "12.76"};
        // Leading zeros, a negative zero and a negative amount added: 007.50 -> 7.50,
        // 7.50 + (-0.00) = 7.50, 7.50 + (-2.5) = 5.00, 5.00 - 5 = 0 (empty).
        QTest::newRow("leading zeros and signs") << 2 << int(CArrotonda::ARROT_HALF_UP)
                                                 << QStringList{"+007.50", "+-0.00", "+-2.5", "-5"}
                                                 << QStringList{"7.50", "7.50", "5.00", ""};
        // Ten times 9999999999999999.99 (18 digits): k times it is k * 10^16 - k * 0.01. The
        // tenth sum, 99999999999999999.90, has 20 digits, beyond 2^63 / 100; subtracting it
        // again gives 0 (empty), and 0.01 then reads 0.01.
        QStringList steps;
        // The expected texts follow from the formula. For the second step, 2 * 10^16 - 2 * 0.01 =
        // 19999999999999999.98.
        for (int k = 0; k < 10; ++k)
            steps << QStringLiteral("+9999999999999999.99");
        // The subtraction takes away exactly the tenth sum. The small amount after it shows that
        // the sum counts correctly again once it has been beyond the 64-bit range.
        steps << QStringLiteral("-99999999999999999.90") << QStringLiteral("+0.01");
        QTest::newRow("sums beyond 64 bits") << 2 << int(CArrotonda::ARROT_HALF_EVEN) << steps
                                             << QStringList{"9999999999999999.99",
                                                            "19999999999999999.98",
                                                            "29999999999999999.97",
                                                            "39999999999999999.96",
                                                            "49999999999999999.95",
                                                            "59999999999999999.94",
                                                            "69999999999999999.93",
                                                            "79999999999999999.92",
                                                            "89999999999999999.91",
                                                            "99999999999999999.90",
                                                            "",
                                                            "0.01"};
    }
    // Drives two implementations through the same steps: the RunningAmount object and the
    // functions that keep the sum as text. Both are held against the hand-worked texts, so a
    // mistake they share would show here, whereas the seeded test below compares them mainly with
    // each other.
    void runningAmountSteps()
    {
        QFETCH(int, decimals);
        QFETCH(int, method);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        const CArrotonda rule(decimals, method);
        kiv::card::RunningAmount sum;
        QString textSum;
        for (int i = 0; i < steps.size(); ++i) {
            const QString amount = steps.at(i).mid(1);
            // A step that does not begin with a plus is taken as a subtraction, so a mistyped
            // operation in the data would subtract without any warning.
            if (steps.at(i).startsWith(QLatin1Char('+'))) {
                sum.Add(amount, rule);
                kiv::card::AddAmount(textSum, amount, rule);
            } else {
                sum.Subtract(amount, rule);
                kiv::card::SubtractAmount(textSum, amount, rule);
            }
            // The check runs after every step because rounding happens at every step. Adding 0.5
            // twice gives 1 when rounded only at the end, but 2 when each step is rounded half up.
            QCOMPARE(sum.Text(), texts.at(i));
            QCOMPARE(textSum, texts.at(i));
        }
    }

    // Seeded: a sum kept as a number writes, after every step, exactly the text of the sum
    // kept as text, whatever the amounts (decimals beyond the rule, signs, zeros, empty
    // texts, texts that are no number, large amounts) and the rounding rule.
    void runningAmountEqualsTheTextSum_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("method");
        // Four numbers of decimals times four rounding methods give 16 data rows.
        for (int decimals : {0, 2, 3, 8}) {
            for (int method : {int(CArrotonda::ARROT_HALF_EVEN), int(CArrotonda::ARROT_HALF_UP),
                               int(CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4),
                               int(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4)})
                QTest::addRow("%d decimals, method %d", decimals, method) << decimals << method;
        }
    }
    void runningAmountEqualsTheTextSum()
    {
        QFETCH(int, decimals);
        QFETCH(int, method);
        const CArrotonda rule(decimals, method);
        // The seed is built from the data row, so a row draws the same amounts in every run and a
        // failure can be repeated. An added, removed or moved random call below changes all
        // amounts drawn after it.
        QRandomGenerator random(0x5eed0000u + quint32(decimals * 16 + method));
        // Inputs at the edges: nothing at all, no number, an exponent, a point without digits on
        // one side, a lone minus, leading zeros. With 8 decimals the last entry needs 18 + 8 = 26
        // digits when counted in its smallest unit, more than 64 bits can hold.
        const QStringList odd = {QString(),
                                 QStringLiteral("0"),
                                 QStringLiteral("-0.00"),
                                 QStringLiteral("abc"),
                                 QStringLiteral("1E+3"),
                                 QStringLiteral("99999999999999999.99"),
                                 QStringLiteral("007.5"),
                                 QStringLiteral("-0"),
                                 QStringLiteral("5."),
                                 QStringLiteral(".5"),
                                 QStringLiteral("-"),
                                 QStringLiteral("999999999999999999")};
        // Each run starts again from two empty sums, so the case of posting to an empty sum comes
        // up at least once per run.
        for (int run = 0; run < 50; ++run) {
            kiv::card::RunningAmount sum;
            QString textSum;
            for (int step = 0; step < 40; ++step) {
                QString amount;
                // On average one amount in eight comes from the odd list.
                if (random.bounded(8) == 0) {
                    amount = odd.at(random.bounded(odd.size()));
                } else {
                    // Zero to four decimals, so with a rule of 0, 2 or 3 decimals some amounts
                    // have to be rounded and others do not.
                    const int places = random.bounded(5);
                    const int digits = random.bounded(2000000);
                    amount = QString::number(digits);
                    if (places > 0) {
                        // Padding to one digit more than the decimals keeps a digit before the
                        // point. With digits 7 and places 3, "7" becomes "0007" and then "0.007";
                        // without the padding the insert position would be negative.
                        amount = amount.rightJustified(places + 1, QLatin1Char('0'));
                        amount.insert(amount.size() - places, QLatin1Char('.'));
                    }
                    // The minus may also land on a zero, which gives amounts such as "-0.00".
                    if (random.bounded(3) == 0)
                        amount.prepend(QLatin1Char('-'));
                }
                if (random.bounded(2) == 0) {
                    // Has to be read before AddAmount changes the text. An empty text is how a sum
                    // of zero is written.
                    const bool fromZero = textSum.isEmpty();
                    sum.Add(amount, rule);
                    kiv::card::AddAmount(textSum, amount, rule);
                    // The first posting to an empty sum may take the amount's rounded text.
                    if (fromZero && !amount.isEmpty())
                        QCOMPARE(CDecimal::RoundedText(amount, rule), textSum);
                } else {
                    // The shortcut checked above fits additions only. Subtracting from zero turns
                    // the sign: 0 - 3.5 gives -4, while the rounded amount is 4.
                    sum.Subtract(amount, rule);
                    kiv::card::SubtractAmount(textSum, amount, rule);
                }
                // The texts are compared, not the values, so a different number of decimals or a
                // written zero in place of an empty text counts as a failure.
                QCOMPARE(sum.Text(), textSum);
            }
        }
    }

    void groupKey_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expectedKey");
        QTest::addColumn<bool>("kept");
        // Column 0 means that no grouping column is chosen, so the row's own group is the key.
        QTest::newRow("own group") << 0 << "G1" << true;
        QTest::newRow("grouping column") << Accounts::Currency << "EUR" << true;
        QTest::newRow("empty grouping value falls back")
            << Accounts::OpeningCurrency << "G1" << true;
        // The row's BalanceCurrency cell holds "X", which is in the set of excluded keys. The row
        // is refused and its key stays empty.
        QTest::newRow("excluded key") << Accounts::BalanceCurrency << "" << false;
    }
    // MarkRowGroupKey returns whether the row is kept and also writes the key and the flags into
    // the row, so the result and the row are both checked.
    void groupKey()
    {
        QFETCH(int, column);
        QFETCH(QString, expectedKey);
        QFETCH(bool, kept);
        ParametriRaggruppamento params;
        params.ncdRaggruppamento = column;
        params.chiaviEscluse.insert(QStringLiteral("X"));
        RigaRaggruppata row;
        // OpeningCurrency is left unset on purpose: it is the empty grouping value that falls back
        // to G1.
        row.riga.SetCampo(Accounts::Group, QStringLiteral("G1"));
        row.riga.SetCampo(Accounts::Currency, QStringLiteral("EUR"));
        row.riga.SetCampo(Accounts::BalanceCurrency, QStringLiteral("X"));
        // Starts as true to show that a kept row has the flag reset, while an excluded row is left
        // with it set.
        row.secondoSegno = true;
        QCOMPARE(ContBase::MarkRowGroupKey(params, row), kept);
        QCOMPARE(row.riga.GetCampo(Accounts::GroupingKey), expectedKey);
        QCOMPARE(row.inclusa, kept);
        QCOMPARE(row.secondoSegno, !kept);
    }
};

// Runs the tests with a core application and no GUI, so nothing in this program may create a
// widget.
QTEST_GUILESS_MAIN(TestCardHelpers)

#include "tst_contbase_cardhelpers.moc"
