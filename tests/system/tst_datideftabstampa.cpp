// Page setup of a printed table view: defaults, copies and the millimetre margins.
#include "kivtest.h"

#include "datideftabstampa.h"

// Margins are held as whole tenths of a millimetre in four fields, while SetMarginiMm() and
// GetMarginiMm() speak millimetres in the order left, top, right, bottom. The tests pin down that
// conversion, the starting values and the copying.
class TestDatiDefTabStampa : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const DatiDefTabStampa d;
        QCOMPARE(d.nValore1, 0);
        QCOMPARE(d.nValore2, 0);
        QCOMPARE(d.nValore3, 0);
        QCOMPARE(d.nValore4, 0);
        QCOMPARE(d.stampaOrizzontale, false);
        QCOMPARE(d.nZoom, -100);
        QCOMPARE(d.CodiceOrientamento(), 2);
        // The variables start at 0 so that a margin GetMarginiMm() failed to fill in would differ
        // from the expected 10.
        double left = 0, top = 0, right = 0, bottom = 0;
        d.GetMarginiMm(left, top, right, bottom);
        QCOMPARE(left, 10.0);
        QCOMPARE(top, 10.0);
        QCOMPARE(right, 10.0);
        QCOMPARE(bottom, 10.0);
        // On: printable area, file headers, page headers, table name, column headers, page
        // numbers, page break. Off: time, date, row numbers, grid, large font, as on screen.
        const bool expected[] = {true,  true,  true,  true,  true, true, false,
                                 false, false, false, false, true, false};
        // The loop runs to NumeroFlags, so a new flag needs its own entry in the table above, at
        // the position of its index.
        for (int i = 0; i < DatiDefTabStampa::NumeroFlags; ++i)
            QVERIFY2(d.flags[i] == expected[i], qPrintable(QStringLiteral("flag %1").arg(i)));
        for (const QString &text : d.testi)
            QVERIFY(text.isEmpty());
    }

    void marginsInOrderLeftTopRightBottom()
    {
        DatiDefTabStampa d;
        // Four different values, so that two swapped sides cannot cancel out. They are set in
        // another order than they are read: 250 is the top margin and must come back second, as
        // 25.0.
        d.nMargineSinistro = 150;
        d.nMargineDestro = 200;
        d.nMargineSuperiore = 250;
        d.nMargineInferiore = 305;
        double left = 0, top = 0, right = 0, bottom = 0;
        d.GetMarginiMm(left, top, right, bottom);
        QCOMPARE(left, 15.0);
        QCOMPARE(top, 25.0);
        QCOMPARE(right, 20.0);
        QCOMPARE(bottom, 30.5);
    }

    void setMarginsRoundsUpInSinglePrecision_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("tenths");
        // The page setup dialog shows centimetres and multiplies by 10 before storing.
        QTest::newRow("1.25 cm = 125") << 1.25 * 10 << 125;
        // Rounding up turns the smallest excess over a whole tenth into one more tenth. 11 mm must
        // still be stored as 110, so an error in the last binary digits may not count.
        QTest::newRow("1.1 cm = 110, not 111") << 1.1 * 10 << 110;
        // 12.34 mm is 123.4 tenths. Rounding to the nearest would give 123; the stored value is
        // the next whole tenth, 124.
        QTest::newRow("12.34 mm rounds up to 124") << 12.34 << 124;
        QTest::newRow("0 mm") << 0.0 << 0;
    }
    void setMarginsRoundsUpInSinglePrecision()
    {
        QFETCH(double, mm);
        QFETCH(int, tenths);
        DatiDefTabStampa d;
        // The left margin alone varies with the row. The fixed 1, 2 and 3 mm show that the
        // arguments are taken as left, top, right, bottom.
        d.SetMarginiMm(mm, 1.0, 2.0, 3.0);
        QCOMPARE(d.nMargineSinistro, tenths);
        QCOMPARE(d.nMargineSuperiore, 10);
        QCOMPARE(d.nMargineDestro, 20);
        QCOMPARE(d.nMargineInferiore, 30);
    }

    void orientationCode()
    {
        DatiDefTabStampa d;
        d.stampaOrizzontale = true;
        QCOMPARE(d.CodiceOrientamento(), 1);
        d.stampaOrizzontale = false;
        QCOMPARE(d.CodiceOrientamento(), 2);
    }

    void setMarginsReadBack()
    {
        // The page setup dialog's own examples: 1.25 cm and 1.1 cm typed, times 10.
        DatiDefTabStampa d;
        // Whole tenths survive the round trip: 12.5 mm is stored as 125 and read as 12.5. A value
        // such as 12.34 would come back as 12.4.
        d.SetMarginiMm(1.25 * 10, 1.1 * 10, 1.1 * 10, 1.25 * 10);
        QCOMPARE(d.nMargineSinistro, 125);
        QCOMPARE(d.nMargineSuperiore, 110);
        double left = 0, top = 0, right = 0, bottom = 0;
        d.GetMarginiMm(left, top, right, bottom);
        QCOMPARE(left, 12.5);
        QCOMPARE(top, 11.0);
        QCOMPARE(right, 11.0);
        QCOMPARE(bottom, 12.5);
    }

    void copyIsIndependent()
    {
        DatiDefTabStampa original;
        // One text, one number and one flag are changed, so the equality below covers each kind of
        // member with a value other than its default.
        original.testi[DatiDefTabStampa::intestazioneSinistra] = QStringLiteral("Accounts");
        original.nValore3 = 7;
        original.flags[DatiDefTabStampa::griglia] = true;
        DatiDefTabStampa copy = original;
        QCOMPARE(copy, original);
        // Texts and flags sit in arrays. If a copy shared them with its source, these two changes
        // would show up in the original.
        copy.testi[DatiDefTabStampa::intestazioneSinistra] = QStringLiteral("Changed");
        copy.flags[DatiDefTabStampa::griglia] = false;
        QCOMPARE(original.testi[DatiDefTabStampa::intestazioneSinistra],
                 QStringLiteral("Accounts"));
        QCOMPARE(original.flags[DatiDefTabStampa::griglia], true);
        QVERIFY(copy != original);
        // Assignment to an object that already exists is a separate path from the copy
        // construction above.
        DatiDefTabStampa assigned;
        assigned = original;
        QCOMPARE(assigned, original);
    }
};

// This macro supplies main() with a QCoreApplication, so no display is needed. It runs a single
// test class.
QTEST_GUILESS_MAIN(TestDatiDefTabStampa)

#include "tst_datideftabstampa.moc"
