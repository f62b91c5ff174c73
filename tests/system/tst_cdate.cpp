// Dates, periods and times kept as texts: the self-checks of the date helpers, then the
// rules they leave out (time texts, today from the program clock, validation of odd texts,
// recognition and description of periods, names and period kinds).
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cdate.h"
#include "cperiod.h"
#include "kivclock.h"
#include "kivctime.h"
#include "langmoduleinfo.h"

#include <QRandomGenerator>
#include <QTranslator>

#include <climits>

// Dates are texts of eight digits: four for the year, two for the month, two for the day. The
// helpers are static and take such texts, so a result can be fed straight into the next call, as
// the repetition chains below do.
class TestCDate : public QObject
{
    Q_OBJECT
private slots:
    void getUltimoGiornoMese()
    {
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 1), 31);
        // 2000 is divisible by 400 and so a leap year in spite of being a century; 2001 and 2002
        // below are plain years, 2004 is leap again.
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 2), 29);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 3), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 4), 30);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 5), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 6), 30);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 7), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 8), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 9), 30);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 10), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 11), 30);
        QCOMPARE(CDate::GetUltimoGiornoMese(2000, 12), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(2001, 2), 28);
        QCOMPARE(CDate::GetUltimoGiornoMese(2002, 2), 28);
        QCOMPARE(CDate::GetUltimoGiornoMese(2004, 2), 29);
    }

    void aggiungiGiorni()
    {
        const QString cs1 = CDate::ComponiData(1999, 11, 20);
        QCOMPARE(cs1, QString("19991120"));
        QCOMPARE(CDate::AggiungiGiorni(cs1, 10), QString("19991130"));
        // November has 30 days, so ten days from the 20th reach its last day and the eleventh
        // opens December.
        QCOMPARE(CDate::AggiungiGiorni(cs1, 11), QString("19991201"));
        // 10 days reach 30 November, 31 more reach 31 December, and the 42nd is New Year.
        QCOMPARE(CDate::AggiungiGiorni(cs1, 42), QString("20000101"));
        // 42 days reach 1 January 2000 and 59 more reach 29 February, a day that exists because
        // 2000 is leap.
        QCOMPARE(CDate::AggiungiGiorni(cs1, 101), QString("20000229"));
        QCOMPARE(CDate::AggiungiGiorni(cs1, 103), QString("20000302"));
        // The span contains 29 February 2000, so 365 days fall one day short of a full year. 731 =
        // 366 + 365 lands on 20 November again, two years on.
        QCOMPARE(CDate::AggiungiGiorni(cs1, 365), QString("20001119"));
        QCOMPARE(CDate::AggiungiGiorni(cs1, 731), QString("20011120"));
    }

    // When the target month is too short, the day is cut to that month's last one. The months are
    // added in one go from the original date, so 31 January plus 2 is 31 March, although plus 1
    // was cut to 28 February.
    void aggiungiMesi()
    {
        QString cs1 = CDate::ComponiData(1999, 1, 31);
        QCOMPARE(CDate::AggiungiMesi(cs1, 1), QString("19990228"));
        QCOMPARE(CDate::AggiungiMesi(cs1, 2), QString("19990331"));
        QCOMPARE(CDate::AggiungiMesi(cs1, 3), QString("19990430"));
        QCOMPARE(CDate::AggiungiMesi(cs1, 36), QString("20020131"));

        cs1 = CDate::ComponiData(2008, 2, 29);
        // TestaData may rewrite the text it is given; a valid date such as this one stays as it
        // is, so cs1 can be used on.
        QVERIFY(CDate::TestaData(cs1));
        QCOMPARE(CDate::AggiungiMesi(cs1, 12), QString("20090228"));
        QCOMPARE(CDate::AggiungiMesi(cs1, 1), QString("20080329"));
        QCOMPARE(CDate::AggiungiMesi(cs1, 24), QString("20100228"));
        // Going back works in the same way: January has a 29th, so nothing is cut.
        QCOMPARE(CDate::AggiungiMesi(cs1, -1), QString("20080129"));
    }

    // A repetition code is a count followed by a unit letter: D, W, M or Y. A missing count means
    // one. The third argument is a reference date whose day is aimed at again after a short month
    // has cut it; an empty one leaves the day of the first argument.
    void aggiungiRipetizione()
    {
        QString cs1 = CDate::ComponiData(1999, 1, 31);
        QString cs2;
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "D", QString()), QString("19990201"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "W", QString()), QString("19990207"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "M", QString()), QString("19990228"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "Y", QString()), QString("20000131"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "15D", QString()), QString("19990215"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "4W", QString()), QString("19990228"));
        // 13 months from January 1999 is February 2000, which has a 29th; 25 months is February
        // 2001, which ends on the 28th.
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "13M", QString()), QString("20000229"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "25M", QString()), QString("20010228"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "10Y", QString()), QString("20090131"));
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "", QString()), QString(""));
        // Q is a period letter for StartPeriod and EndPeriod but no repetition unit, so the result
        // is empty, as it is for an empty code.
        QCOMPARE(CDate::AggiungiRipetizione(cs1, "10Q", QString()), QString(""));

        // Each step starts from the previous result, with the first date as the reference. The day
        // goes 31, 28, 31, 30, 31, 30: after February it returns to 31 because the reference has
        // it. Without the reference it would stay at 28 from then on.
        cs1 = CDate::ComponiData(1999, 1, 31);
        cs2 = CDate::AggiungiRipetizione(cs1, "M", cs1);
        QCOMPARE(cs2, QString("19990228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990331"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990430"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990531"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990630"));

        // With the 30th as reference February is the one month that cuts the day; from March on
        // the 30th is back.
        cs1 = CDate::ComponiData(1999, 1, 30);
        cs2 = CDate::AggiungiRipetizione(cs1, "M", cs1);
        QCOMPARE(cs2, QString("19990228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990330"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990430"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990530"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990630"));

        // The 29th is cut too, since 1999 is not a leap year, and returns in March.
        cs1 = CDate::ComponiData(1999, 1, 29);
        cs2 = CDate::AggiungiRipetizione(cs1, "M", cs1);
        QCOMPARE(cs2, QString("19990228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990329"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990429"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990529"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990629"));

        // The 28th fits into any month, so the reference has nothing to restore and the day is the
        // same throughout.
        cs1 = CDate::ComponiData(1999, 1, 28);
        cs2 = CDate::AggiungiRipetizione(cs1, "M", cs1);
        QCOMPARE(cs2, QString("19990228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990328"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990428"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990528"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990628"));

        // One day below the shortest month the chain must still keep its day: the reference must
        // not push the 27th towards the end of the month.
        cs1 = CDate::ComponiData(1999, 1, 27);
        cs2 = CDate::AggiungiRipetizione(cs1, "M", cs1);
        QCOMPARE(cs2, QString("19990227"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990327"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990427"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990527"));
        cs2 = CDate::AggiungiRipetizione(cs2, "M", cs1);
        QCOMPARE(cs2, QString("19990627"));

        // The reference works for years as well. 29 February 2012 becomes the 28th in 2013, 2014
        // and 2015, returns to the 29th in 2016, and is cut again in 2017.
        cs1 = CDate::ComponiData(2012, 2, 29);
        cs2 = CDate::AggiungiRipetizione(cs1, "Y", cs1);
        QCOMPARE(cs2, QString("20130228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "Y", cs1);
        QCOMPARE(cs2, QString("20140228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "Y", cs1);
        QCOMPARE(cs2, QString("20150228"));
        cs2 = CDate::AggiungiRipetizione(cs2, "Y", cs1);
        QCOMPARE(cs2, QString("20160229"));
        cs2 = CDate::AggiungiRipetizione(cs2, "Y", cs1);
        QCOMPARE(cs2, QString("20170228"));
    }

    // The code holds a count and a period letter: M is one month, B two, Q three, S six, Y twelve.
    // The end is the last day of the last month covered, with the month of the given date as the
    // first one, whatever its day.
    void endPeriod()
    {
        QCOMPARE(CDate::EndPeriod("20140101", "1M"), QString("20140131"));
        QCOMPARE(CDate::EndPeriod("20140101", "2M"), QString("20140228"));
        // January, February and March are the three months, so the 10th as starting day changes
        // nothing in the end.
        QCOMPARE(CDate::EndPeriod("20140110", "3M"), QString("20140331"));
        QCOMPARE(CDate::EndPeriod("20140228", "4M"), QString("20140531"));
        QCOMPARE(CDate::EndPeriod("20140101", "12M"), QString("20141231"));
        QCOMPARE(CDate::EndPeriod("20140101", "24M"), QString("20151231"));
        QCOMPARE(CDate::EndPeriod("20140101", "1B"), QString("20140228"));
        QCOMPARE(CDate::EndPeriod("20140110", "2B"), QString("20140430"));
        // Three periods of two months are six months from May: May to October.
        QCOMPARE(CDate::EndPeriod("20140510", "3B"), QString("20141031"));
        QCOMPARE(CDate::EndPeriod("20140101", "6B"), QString("20141231"));
        // The count may also stand after the letter. B12 is 12 x 2 = 24 months, so the end is
        // December 2015. The Y codes further down are written in this way too.
        QCOMPARE(CDate::EndPeriod("20140101", "B12"), QString("20151231"));
        QCOMPARE(CDate::EndPeriod("20140101", "1Q"), QString("20140331"));
        QCOMPARE(CDate::EndPeriod("20140101", "2Q"), QString("20140630"));
        QCOMPARE(CDate::EndPeriod("20140110", "3Q"), QString("20140930"));
        // The periods are counted from the given month and not from calendar quarters: 4 x 3 = 12
        // months from May 2014 end in April 2015.
        QCOMPARE(CDate::EndPeriod("20140501", "4Q"), QString("20150430"));
        QCOMPARE(CDate::EndPeriod("20140710", "8Q"), QString("20160630"));
        QCOMPARE(CDate::EndPeriod("20140101", "1S"), QString("20140630"));
        QCOMPARE(CDate::EndPeriod("20140101", "2S"), QString("20141231"));
        QCOMPARE(CDate::EndPeriod("20140101", "4S"), QString("20151231"));
        QCOMPARE(CDate::EndPeriod("20140101", "Y1"), QString("20141231"));
        QCOMPARE(CDate::EndPeriod("20140510", "Y1"), QString("20150430"));
        QCOMPARE(CDate::EndPeriod("20140101", "Y2"), QString("20151231"));
        QCOMPARE(CDate::EndPeriod("20140101", "Y3"), QString("20161231"));
        // For days the first period is the date itself, so 2D begins one day later.
        QCOMPARE(CDate::StartPeriod("20140101", "1D"), QString("20140101"));
        QCOMPARE(CDate::StartPeriod("20140101", "2D"), QString("20140102"));
    }

    // The first argument is a month, the second a block length in months, with blocks laid out
    // from January. March in blocks of 2 belongs to 3-4 and so starts in 3; in blocks of 3 it
    // belongs to 1-3 and starts in 1.
    void getMesePeriodoInizio()
    {
        QCOMPARE(CDate::GetMesePeriodoInizio(3, 1), 3);
        QCOMPARE(CDate::GetMesePeriodoInizio(3, 2), 3);
        QCOMPARE(CDate::GetMesePeriodoInizio(3, 3), 1);
        QCOMPARE(CDate::GetMesePeriodoInizio(3, 6), 1);
        QCOMPARE(CDate::GetMesePeriodoInizio(3, 12), 1);
    }

    // The end month is the start month plus the block length less one. For March in blocks of 2
    // this is 3 + 2 - 1 = 4.
    void getMesePeriodoFine()
    {
        QCOMPARE(CDate::GetMesePeriodoFine(3, 1), 3);
        QCOMPARE(CDate::GetMesePeriodoFine(3, 2), 4);
        QCOMPARE(CDate::GetMesePeriodoFine(3, 3), 3);
        QCOMPARE(CDate::GetMesePeriodoFine(3, 6), 6);
        QCOMPARE(CDate::GetMesePeriodoFine(3, 12), 12);
    }

    // StartPeriod gives the start of the n-th period, counting the one that begins at the given
    // date as the first. The first keeps the date unchanged, also in mid-month; period n starts (n
    // - 1) times the unit's length later.
    void startPeriod()
    {
        QCOMPARE(CDate::StartPeriod("20140101", "1M"), QString("20140101"));
        QCOMPARE(CDate::StartPeriod("20140101", "1B"), QString("20140101"));
        QCOMPARE(CDate::StartPeriod("20140101", "1Q"), QString("20140101"));
        QCOMPARE(CDate::StartPeriod("20140101", "1S"), QString("20140101"));
        QCOMPARE(CDate::StartPeriod("20140101", "1Y"), QString("20140101"));
        // A count of 1 means the period at hand, so the 10th is kept and not moved back to the
        // first of the month.
        QCOMPARE(CDate::StartPeriod("20140110", "1M"), QString("20140110"));
        QCOMPARE(CDate::StartPeriod("20140110", "1B"), QString("20140110"));
        QCOMPARE(CDate::StartPeriod("20140110", "1Q"), QString("20140110"));
        QCOMPARE(CDate::StartPeriod("20140110", "1S"), QString("20140110"));
        QCOMPARE(CDate::StartPeriod("20140110", "1Y"), QString("20140110"));
        QCOMPARE(CDate::StartPeriod("20140101", "2M"), QString("20140201"));
        QCOMPARE(CDate::StartPeriod("20140101", "3M"), QString("20140301"));
        QCOMPARE(CDate::StartPeriod("20140101", "7M"), QString("20140701"));
        QCOMPARE(CDate::StartPeriod("20140101", "12M"), QString("20141201"));
        // The 24th month lies 23 months on, in December 2015.
        QCOMPARE(CDate::StartPeriod("20140101", "24M"), QString("20151201"));
        QCOMPARE(CDate::StartPeriod("20140101", "2B"), QString("20140301"));
        QCOMPARE(CDate::StartPeriod("20140101", "3B"), QString("20140501"));
        QCOMPARE(CDate::StartPeriod("20140101", "6B"), QString("20141101"));
        // 11 x 2 = 22 months from January 2014 reach November 2015.
        QCOMPARE(CDate::StartPeriod("20140101", "12B"), QString("20151101"));
        QCOMPARE(CDate::StartPeriod("20140101", "2Q"), QString("20140401"));
        QCOMPARE(CDate::StartPeriod("20140101", "3Q"), QString("20140701"));
        QCOMPARE(CDate::StartPeriod("20140101", "5Q"), QString("20150101"));
        // 7 x 3 = 21 months from January 2014 reach October 2015.
        QCOMPARE(CDate::StartPeriod("20140101", "8Q"), QString("20151001"));
        QCOMPARE(CDate::StartPeriod("20140101", "2S"), QString("20140701"));
        QCOMPARE(CDate::StartPeriod("20140101", "3S"), QString("20150101"));
        // 4 x 6 = 24 months from January 2014 reach January 2016.
        QCOMPARE(CDate::StartPeriod("20140101", "5S"), QString("20160101"));
        QCOMPARE(CDate::StartPeriod("20140101", "2Y"), QString("20150101"));
        QCOMPARE(CDate::StartPeriod("20140101", "6Y"), QString("20190101"));
        QCOMPARE(CDate::StartPeriod("20140101", "1D"), QString("20140101"));
        QCOMPARE(CDate::StartPeriod("20140101", "2D"), QString("20140102"));
    }

    // The text keeps four places for the year, so 798 is written as 0798 and read back as 798.
    void toAndFromQDate()
    {
        QCOMPARE(CDate::ToQDate("07980615"), QDate(798, 6, 15));
        QCOMPARE(CDate::ToQDate("20100523"), QDate(2010, 5, 23));
        QCOMPARE(CDate::ToQDate("20241204"), QDate(2024, 12, 4));
        QCOMPARE(CDate::FromQDate(QDate(798, 6, 15)), QString("07980615"));
        QCOMPARE(CDate::FromQDate(QDate(2010, 5, 23)), QString("20100523"));
        QCOMPARE(CDate::FromQDate(QDate(2024, 12, 4)), QString("20241204"));
    }

    // The input must have eight characters. Four digits are no date and give an empty text, not a
    // partial one.
    void toIsoDate()
    {
        QCOMPARE(CDate::ToIsoDate(""), QString(""));
        QCOMPARE(CDate::ToIsoDate("2015"), QString(""));
        QCOMPARE(CDate::ToIsoDate("07980615"), QString("0798-06-15"));
        QCOMPARE(CDate::ToIsoDate("20100523"), QString("2010-05-23"));
        QCOMPARE(CDate::ToIsoDate("20241204"), QString("2024-12-04"));
    }

    // Two lengths are accepted: eight characters, taken as a date text already, and ten, with
    // separators between the parts. Both give the eight-character form.
    void fromIsoDate()
    {
        QCOMPARE(CDate::FromIsoDate(""), QString(""));
        QCOMPARE(CDate::FromIsoDate("2015"), QString(""));
        QCOMPARE(CDate::FromIsoDate("07980615"), QString("07980615"));
        QCOMPARE(CDate::FromIsoDate("0798-06-15"), QString("07980615"));
        QCOMPARE(CDate::FromIsoDate("20100523"), QString("20100523"));
        QCOMPARE(CDate::FromIsoDate("2010-05-23"), QString("20100523"));
        QCOMPARE(CDate::FromIsoDate("2024-12-04"), QString("20241204"));
    }
};

// Time texts and their ISO forms, and the current time from the program clock.
class TestCTime : public QObject
{
    Q_OBJECT
private slots:
    // A time text has nine digits: two each for hours, minutes and seconds, three for
    // milliseconds. ToIsoTime accepts this length and no shorter form, and writes the milliseconds
    // just when they are not zero.
    void toIsoTime_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("iso");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("four characters") << "1520"
                                         << "";
        QTest::newRow("six characters") << "152000"
                                        << "";
        QTest::newRow("whole minutes") << "152000000"
                                       << "15:20:00";
        QTest::newRow("seconds") << "152036000"
                                 << "15:20:36";
        QTest::newRow("one millisecond shown") << "152036001"
                                               << "15:20:36.001";
        // Midnight as nine zeros does have an ISO form, although FromIsoTime never produces those
        // nine zeros, as its midnight rows show.
        QTest::newRow("midnight") << "000000000"
                                  << "00:00:00";
        QTest::newRow("one second") << "000001000"
                                    << "00:00:01";
        QTest::newRow("one millisecond after midnight") << "000000001"
                                                        << "00:00:00.001";
        // Hour 24 is accepted as the end of the day and stays distinct from 00:00:00.
        QTest::newRow("end of day") << "240000000"
                                    << "24:00:00";
    }
    void toIsoTime()
    {
        QFETCH(QString, time);
        QFETCH(QString, iso);
        QCOMPARE(CTime::ToIsoTime(time), iso);
    }

    // More forms are read than are written: hours and minutes, with seconds, or with milliseconds,
    // each with or without colons. Missing parts count as zero, and the result has nine digits,
    // except that midnight gives an empty text.
    void fromIsoTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("time");
        QTest::newRow("empty") << ""
                               << "";
        const char *const quarterPastThree[] = {
            "1520", "15:20", "152000", "15:20:00", "152000000", "152000.000", "15:20:00.000"};
        // The input doubles as the row's name, so a failure shows which of the seven forms was
        // misread.
        for (const char *text : quarterPastThree)
            QTest::newRow(text) << text << "152000000";
        const char *const twentyPast[][2] = {{"152036000", "152036000"},
                                             {"152036.000", "152036000"},
                                             {"15:20:36.000", "152036000"},
                                             {"152036001", "152036001"}};
        for (const auto &row : twentyPast)
            QTest::newRow(row[0]) << row[0] << row[1];
        QTest::newRow("152036.001") << "152036.001"
                                    << "152036001";
        QTest::newRow("15:20:36.001") << "15:20:36.001"
                                      << "152036001";
        // Whatever its form, midnight reads as an empty text, the same result as for an empty
        // input. A caller cannot tell 00:00 from no time afterwards; a time one millisecond later
        // keeps its nine digits.
        const char *const midnight[] = {"0000",      "00:00",      "000000",      "00:00:00",
                                        "000000000", "000000.000", "00:00:00.000"};
        for (const char *text : midnight)
            QTest::addRow("midnight %s", text) << text << "";
        QTest::newRow("000001000") << "000001000"
                                   << "000001000";
        QTest::newRow("000001.000") << "000001.000"
                                    << "000001000";
        QTest::newRow("00:00:01.000") << "00:00:01.000"
                                      << "000001000";
        QTest::newRow("000000001") << "000000001"
                                   << "000000001";
        QTest::newRow("000000.001") << "000000.001"
                                    << "000000001";
        QTest::newRow("00:00:00.001") << "00:00:00.001"
                                      << "000000001";
        // The end of the day is not folded into midnight: it keeps its own value, 240000000.
        const char *const endOfDay[] = {"2400", "24:00", "240000000", "240000.000",
                                        "24:00:00.000"};
        for (const char *text : endOfDay)
            QTest::addRow("end of day %s", text) << text << "240000000";
        // Without its colon this would be the valid 152036. A half-separated form is refused, so
        // colons are not simply stripped.
        QTest::newRow("colon with a digit-only length") << "15:2036"
                                                        << "";
        // Seven digits match none of the accepted forms, and the surplus digit is not cut off.
        QTest::newRow("seven digits") << "1520361"
                                      << "";
    }
    void fromIsoTime()
    {
        QFETCH(QString, text);
        QFETCH(QString, time);
        QCOMPARE(CTime::FromIsoTime(text), time);
    }

    void adessoFromProgramClock()
    {
        // The guard needs a name to live until the end of the slot; an unnamed temporary would be
        // destroyed before Adesso() is called. The values 9, 5, 3 and 42 show that each part is
        // padded: 09, 05, 03, 042.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2014, 3, 7), QTime(9, 5, 3, 42)));
        QCOMPARE(CTime::Adesso(), QString("090503042"));
    }
};

// Everything that depends on today: the clock is fixed in every slot and put back after it.
class TestCDateToday : public QObject
{
    Q_OBJECT
private slots:
    // Oggi() pads the year to four places, while GetAnnoCorrente() gives the bare number 798. The
    // clock is one minute before midnight, so a shift in time zone would show as another day.
    void todayFromProgramClock()
    {
        const kiv::ScopedFixedClock clock(QDateTime(QDate(798, 6, 15), QTime(23, 59)));
        QCOMPARE(CDate::Oggi(), QString("07980615"));
        QCOMPARE(CDate::GetAnnoCorrente(), 798);
        QCOMPARE(CDate::GetMeseCorrente(), 6);
        QCOMPARE(CDate::GetGiornoCorrente(), 15);
    }

    // The inner guard must bring back the clock of the outer one and not the real time, so that
    // guards can be nested.
    void guardRestoresPreviousClock()
    {
        const kiv::ScopedFixedClock outer(QDateTime(QDate(2014, 5, 10), QTime(12, 0)));
        {
            const kiv::ScopedFixedClock inner(QDateTime(QDate(2031, 1, 2), QTime(12, 0)));
            QCOMPARE(CDate::Oggi(), QString("20310102"));
        }
        QCOMPARE(CDate::Oggi(), QString("20140510"));
    }

    // A short year is first put into today's century. If the result lies more than ten years after
    // today's year, it goes back by a hundred.
    void completaAnno_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("expected");
        const QDate in2014(2014, 7, 1);
        QTest::newRow("2014: 14 this year") << in2014 << 14 << 2014;
        QTest::newRow("2014: 24 ten years ahead stays") << in2014 << 24 << 2024;
        // 2000 + 25 = 2025 is after 2014 + 10 = 2024, so the year becomes 1925; 24 lands exactly
        // on the limit and stays.
        QTest::newRow("2014: 25 eleven years ahead goes back") << in2014 << 25 << 1925;
        QTest::newRow("2014: 0 is 2000") << in2014 << 0 << 2000;
        QTest::newRow("2014: 99 is 1999") << in2014 << 99 << 1999;
        QTest::newRow("2014: four digits unchanged") << in2014 << 1999 << 1999;
        // 100 is still completed: 2000 + 100 = 2100 lies after 2024, so 2000.
        QTest::newRow("2014: 100 is 2000") << in2014 << 100 << 2000;
        // 100 is the last value that gets completed. From 101 on a number is taken as a full year.
        QTest::newRow("2014: 101 unchanged") << in2014 << 101 << 101;
        // 2095 / 100 * 100 = 2000; 2000 + 5 = 2005 is not after 2105; 2000 + 99 = 2099 neither.
        const QDate in2095(2095, 1, 1);
        // The century is that of today, even close to its end: 5 becomes 2005, ninety years back,
        // and not 2105, which is just ten years ahead.
        QTest::newRow("2095: 5 stays in the century") << in2095 << 5 << 2005;
        QTest::newRow("2095: 99 stays in the century") << in2095 << 99 << 2099;
        // 2031: 2000 + 41 = 2041 is ten years ahead; 2042 would be eleven.
        const QDate in2031(2031, 12, 31);
        QTest::newRow("2031: 41") << in2031 << 41 << 2041;
        QTest::newRow("2031: 42") << in2031 << 42 << 1942;
    }
    void completaAnno()
    {
        QFETCH(QDate, today);
        QFETCH(int, year);
        QFETCH(int, expected);
        // CompletaAnno reads today's year from the program clock, so the clock has to be fixed
        // before the call below.
        const kiv::ScopedFixedClock clock(QDateTime(today, QTime(8, 0)));
        QCOMPARE(CDate::CompletaAnno(year), expected);
    }
};

// Reading, validating and composing date texts that are not always well formed.
class TestCDateTexts : public QObject
{
    Q_OBJECT
private slots:
    // The getters read their own part of the text and give 0 when that part is no usable number.
    // One bad part does not affect the others, but a text of the wrong length gives 0 for all of
    // them.
    void parts_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("giorno");
        QTest::addColumn<int>("trimestre");
        QTest::newRow("plain") << "20140815" << 2014 << 8 << 15 << 3;
        QTest::newRow("three-digit year") << "07980615" << 798 << 6 << 15 << 2;
        QTest::newRow("december") << "20141231" << 2014 << 12 << 31 << 4;
        QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
        QTest::newRow("too short") << "2014081" << 0 << 0 << 0 << 0;
        QTest::newRow("too long") << "201408150" << 0 << 0 << 0 << 0;
        // The year is still read although month and day are out of range. The quarter follows the
        // month, so it is 0 as well.
        QTest::newRow("month 13 and day 32") << "20141332" << 2014 << 0 << 0 << 0;
        QTest::newRow("month and day zero") << "20140000" << 2014 << 0 << 0 << 0;
        // The parts are read without the month's length: only TestaData checks the whole.
        QTest::newRow("31 February") << "20140231" << 2014 << 2 << 31 << 1;
        // The second character is the letter O and not a zero, so the year is refused while month
        // and day are still read.
        QTest::newRow("letters in the year") << "2O140815" << 0 << 8 << 15 << 3;
        // The text has the right length, but its first four characters are "-999". A plain number
        // conversion would accept the sign; here it makes the year 0.
        QTest::newRow("signed year") << "-9990815" << 0 << 8 << 15 << 3;
    }
    void parts()
    {
        QFETCH(QString, date);
        QFETCH(int, anno);
        QFETCH(int, mese);
        QFETCH(int, giorno);
        QFETCH(int, trimestre);
        // The quarter comes from the month alone: month 8 is in the third block of three, so 3,
        // and month 12 in the fourth.
        QCOMPARE(CDate::GetAnno(date), anno);
        QCOMPARE(CDate::GetMese(date), mese);
        QCOMPARE(CDate::GetGiorno(date), giorno);
        QCOMPARE(CDate::GetTrimestre(date), trimestre);
    }

    // Years run from 1 to 9999 and months from 1 to 12; outside these the month length is 0, which
    // stands for no such month.
    void ultimoGiornoMeseOutOfRange()
    {
        QCOMPARE(CDate::GetUltimoGiornoMese(1900, 2), 28); // century, not by 400
        QCOMPARE(CDate::GetUltimoGiornoMese(1, 1), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(9999, 12), 31);
        QCOMPARE(CDate::GetUltimoGiornoMese(0, 1), 0);
        QCOMPARE(CDate::GetUltimoGiornoMese(10000, 1), 0);
        QCOMPARE(CDate::GetUltimoGiornoMese(2014, 0), 0);
        QCOMPARE(CDate::GetUltimoGiornoMese(2014, 13), 0);
        // The three numbers are checked together: 29 February is accepted in 2000 and refused in
        // 1900, and 31 April is refused although 31 is a possible day elsewhere.
        QVERIFY(CDate::IsDataValida(2000, 2, 29));
        QVERIFY(!CDate::IsDataValida(1900, 2, 29));
        QVERIFY(!CDate::IsDataValida(2014, 4, 31));
        QVERIFY(!CDate::IsDataValida(2014, 4, 0));
        QVERIFY(!CDate::IsDataValida(-2014, 4, 1));
    }

    // TestaData both judges and tidies its argument. A text without content becomes empty and
    // counts as valid, digits are brought to eight places, and a text with other characters is
    // refused unchanged. The third column is the text after the call.
    void testaData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("after");
        QTest::newRow("valid date") << "20140131" << true << "20140131";
        QTest::newRow("leap day") << "20080229" << true << "20080229";
        QTest::newRow("no leap day in 2100") << "21000229" << false << "21000229";
        QTest::newRow("31 April") << "20140431" << false << "20140431";
        QTest::newRow("month 13") << "20141301" << false << "20141301";
        QTest::newRow("year 0") << "00000101" << false << "00000101";
        QTest::newRow("empty is the absent date") << "" << true << "";
        // Blanks, a single zero and eight zeros all stand for no date and are stored in one form,
        // the empty text.
        QTest::newRow("blanks are the absent date") << "   " << true << "";
        QTest::newRow("zero is the absent date") << "0" << true << "";
        QTest::newRow("eight zeros are the absent date") << "00000000" << true << "";
        // The surplus is cut at the end, so the first eight digits are what gets checked.
        QTest::newRow("nine digits cut to eight") << "201401311" << true << "20140131";
        // 20140131999 is larger than a 32-bit integer can hold. It must be cut as text, since a
        // number conversion would overflow.
        QTest::newRow("beyond 32 bits cut to eight") << "20140131999" << true << "20140131";
        // The text is shortened even though the result is refused: 99999999 has no valid month.
        QTest::newRow("cut to an invalid date") << "99999999999" << false << "99999999";
        // Missing places are filled with zeros on the left, so 7980615 becomes the year 0798 and
        // not 7980.
        QTest::newRow("three-digit year filled") << "7980615" << true << "07980615";
        // Filling comes before checking, so a refused text may still come back changed: month and
        // day are 00 here.
        QTest::newRow("short invalid filled") << "1" << false << "00000001";
        // Refused and kept as typed: emptying them would store no date and call it valid.
        QTest::newRow("letters") << "2014ab31" << false << "2014ab31";
        QTest::newRow("only letters") << "abc" << false << "abc";
        QTest::newRow("minus sign") << "-20140131" << false << "-20140131";
        // Blanks are accepted when there is nothing else. Next to digits they are a foreign
        // character like any other.
        QTest::newRow("blank after digits") << "20140131 " << false << "20140131 ";
        QTest::newRow("separators") << "2014-01-31" << false << "2014-01-31";
        // QChar::isDigit() accepts these characters too, so the check has to be for 0 to 9 alone.
        // Otherwise they would be stored in a date text.
        QTest::newRow("full-width digits") << QString::fromUtf8("２０１４０１３１") << false
                                           << QString::fromUtf8("２０１４０１３１");
    }
    void testaData()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, after);
        // The fetched text is a local copy, which the call may rewrite; the next line looks at
        // that same variable to see the tidied form.
        QCOMPARE(CDate::TestaData(text), valid);
        QCOMPARE(text, after);
    }

    // The parts are checked as numbers before they are joined, and a date that does not exist
    // gives an empty text instead of a wrong one.
    void componiData_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("mese");
        QTest::addColumn<int>("giorno");
        QTest::addColumn<QString>("date");
        QTest::newRow("padded") << 798 << 6 << 5 << "07980605";
        QTest::newRow("year 1") << 1 << 1 << 1 << "00010101";
        QTest::newRow("last day") << 9999 << 12 << 31 << "99991231";
        QTest::newRow("29 February 2000") << 2000 << 2 << 29 << "20000229";
        QTest::newRow("29 February 1900") << 1900 << 2 << 29 << "";
        // Three zeros give the empty text, which is also how TestaData writes the absent date.
        QTest::newRow("all zero") << 0 << 0 << 0 << "";
        QTest::newRow("negative day") << 2014 << 1 << -1 << "";
        // Joined, these would be cut to the valid "20141021" and "20141230".
        QTest::newRow("five-digit year") << 20141 << 2 << 15 << "";
        QTest::newRow("three-digit month") << 2014 << 123 << 1 << "";
    }
    void componiData()
    {
        QFETCH(int, anno);
        QFETCH(int, mese);
        QFETCH(int, giorno);
        QFETCH(QString, date);
        QCOMPARE(CDate::ComponiData(anno, mese, giorno), date);
    }

    // Both directions give a null result for what the other side cannot express: an invalid QDate
    // for a bad text, an empty text for a null QDate or a year outside 1 to 9999.
    void qdateConversionRefusesWhatIsNoDate()
    {
        QCOMPARE(CDate::ToQDate("20140230"), QDate());
        QCOMPARE(CDate::ToQDate("2014023"), QDate());
        // This text has eight characters, so the length alone would let it through; the separators
        // make it fail.
        QCOMPARE(CDate::ToQDate("2014-2-3"), QDate());
        QCOMPARE(CDate::ToQDate("00000101"), QDate());
        QCOMPARE(CDate::FromQDate(QDate()), QString());
        QCOMPARE(CDate::FromQDate(QDate(1, 1, 1)), QString("00010101"));
        // Years a date text cannot hold.
        QCOMPARE(CDate::FromQDate(QDate(10000, 1, 1)), QString());
        // QDate itself allows years before 1 and after 9999, so the limit has to come from the
        // conversion.
        QCOMPARE(CDate::FromQDate(QDate(-5, 1, 1)), QString());
    }

    // The ISO conversions look at the length and move characters by position. They do not check
    // digits or the calendar, so a caller who needs a real date has to test it separately.
    void isoDateTakesCharactersAsTheyAre()
    {
        QCOMPARE(CDate::ToIsoDate("abcdefgh"), QString("abcd-ef-gh"));
        // Ten characters are taken as year, separator, month, separator, day: "2014", "1-" and
        // "31" are kept, and the characters at the fifth and eighth places are dropped.
        QCOMPARE(CDate::FromIsoDate("2014-1-031"), QString("20141-31"));
        // Nine characters are neither the plain nor the separated form, whether or not they
        // contain separators.
        QCOMPARE(CDate::FromIsoDate("2014-01-3"), QString());
        QCOMPARE(CDate::FromIsoDate("201401031"), QString());
    }
};

// Arithmetic at the edges of the calendar and on codes the self-checks do not use.
class TestCDateArithmetic : public QObject
{
    Q_OBJECT
private slots:
    // Four ways of being no date: nothing at all, a day the month lacks, a missing digit, and the
    // letter O in place of a zero.
    void invalidDateGivesEmpty_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("empty") << "";
        QTest::newRow("31 April") << "20140431";
        QTest::newRow("seven digits") << "2014043";
        QTest::newRow("letters") << "2014O401";
    }
    void invalidDateGivesEmpty()
    {
        // The functions that return a date answer an invalid one with an empty text, so a bad
        // input passes along a chain of calls as no date. ContaMesi returns a number, and its
        // answer is 0.
        QFETCH(QString, date);
        QCOMPARE(CDate::AggiungiGiorni(date, 1), QString());
        QCOMPARE(CDate::AggiungiMesi(date, 1), QString());
        QCOMPARE(CDate::AggiungiAnni(date, 1), QString());
        QCOMPARE(CDate::AggiungiRipetizione(date, "1M"), QString());
        QCOMPARE(CDate::GetFineMese(date), QString());
        QCOMPARE(CDate::GetInizioMeseSuccessivo(date), QString());
        QCOMPARE(CDate::GetInizioPeriodo(date, 3), QString());
        QCOMPARE(CDate::GetFinePeriodo(date, 3), QString());
        QCOMPARE(CDate::ContaMesi(date, "20991231"), 0);
    }

    // A result outside the years 1 to 9999 gives an empty text and is not clamped to the nearest
    // date.
    void calendarLimits()
    {
        QCOMPARE(CDate::AggiungiGiorni("99991231", 1), QString());
        QCOMPARE(CDate::AggiungiGiorni("00010101", -1), QString());
        // Adding nothing at the very first day is still allowed; the limit applies to the result
        // and not to being near the edge.
        QCOMPARE(CDate::AggiungiGiorni("00010101", 0), QString("00010101"));
        QCOMPARE(CDate::AggiungiMesi("99991231", 1), QString());
        QCOMPARE(CDate::AggiungiMesi("00010131", -1), QString());
        QCOMPARE(CDate::AggiungiAnni("99990101", 1), QString());
        // With the largest and smallest int a plain sum of months or years would overflow. The
        // answer must be the empty text in each case.
        QCOMPARE(CDate::AggiungiGiorni("20140101", INT_MAX), QString());
        QCOMPARE(CDate::AggiungiGiorni("20140101", INT_MIN), QString());
        QCOMPARE(CDate::AggiungiMesi("20140101", INT_MAX), QString());
        QCOMPARE(CDate::AggiungiMesi("20140101", INT_MIN), QString());
        QCOMPARE(CDate::AggiungiAnni("20140101", INT_MAX), QString());
        QCOMPARE(CDate::AggiungiAnni("20140101", INT_MIN), QString());
        QCOMPARE(CDate::GetInizioMeseSuccessivo("99991215"), QString());
        // December leads into January of the next year. The row above has no such year, since
        // 10000 cannot be written in four digits.
        QCOMPARE(CDate::GetInizioMeseSuccessivo("20141215"), QString("20150101"));
        QCOMPARE(CDate::GetInizioMeseSuccessivo("20140131"), QString("20140201"));
    }

    // 29 February stays when the target year is leap, as in 2016 and 2000, and becomes the 28th
    // otherwise.
    void aggiungiAnni()
    {
        QCOMPARE(CDate::AggiungiAnni("20120229", 1), QString("20130228"));
        QCOMPARE(CDate::AggiungiAnni("20120229", 4), QString("20160229"));
        QCOMPARE(CDate::AggiungiAnni("20120229", -12), QString("20000229"));
        // 2012 - 112 = 1900, a century that is not leap, so the day is cut.
        QCOMPARE(CDate::AggiungiAnni("20120229", -112), QString("19000228"));
        QCOMPARE(CDate::AggiungiAnni("20140815", -1216), QString("07980815"));
    }

    // The code is tidied first: lower case is accepted, and blanks and signs are dropped. The
    // count is then read from before the unit letter, and a code without a known unit gives an
    // empty text.
    void ripetizioneCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("riferimento");
        QTest::addColumn<QString>("next");
        // From 31 January 1999 unless the reference says otherwise.
        QTest::newRow("lower case and blanks") << " 2m "
                                               << ""
                                               << "19990331";
        QTest::newRow("other characters dropped") << "1-W"
                                                  << ""
                                                  << "19990207";
        // A count of zero is raised to one, so a repetition always moves the date on and a loop
        // over it cannot stand still.
        QTest::newRow("zero counts as one") << "0D"
                                            << ""
                                            << "19990201";
        // There is no letter to say what the 12 counts, and no unit is assumed.
        QTest::newRow("only digits") << "12"
                                     << ""
                                     << "";
        QTest::newRow("unknown unit only") << "Q"
                                           << ""
                                           << "";
        // Digits after the letter are ignored, so this is one month and not three. EndPeriod
        // differs here: it accepts "B12" as 12 periods.
        QTest::newRow("unit before count") << "M3"
                                           << ""
                                           << "19990228";
        // Twenty digits are too many even for 64 bits. The result is empty and not a date from a
        // wrapped-around number.
        QTest::newRow("huge count") << "99999999999999999999D"
                                    << ""
                                    << "";
        // The sign is dropped with the other characters, so this moves one month forward. Going
        // back needs AggiungiMesi.
        QTest::newRow("negative sign dropped") << "-1M"
                                               << ""
                                               << "19990228";
        // Days and weeks keep their day: the reference only matters for months and years.
        QTest::newRow("days ignore reference") << "D"
                                               << "19990115"
                                               << "19990201";
        // The reference can raise the day but not lower it. Taking the 15th from it would give 15
        // February; the expected 28th comes from the 31st of the date itself.
        QTest::newRow("reference below the day") << "M"
                                                 << "19990115"
                                                 << "19990228";
        // Day 00 is unusable, so the reference is passed over without making the whole call fail.
        QTest::newRow("reference with a bad day") << "M"
                                                  << "19990100"
                                                  << "19990228";
        // A reference that does not have eight characters is treated as absent; the bare day "31"
        // is not read as one.
        QTest::newRow("reference of another length") << "M"
                                                     << "31"
                                                     << "19990228";
    }
    void ripetizioneCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, riferimento);
        QFETCH(QString, next);
        QCOMPARE(CDate::AggiungiRipetizione("19990131", code, riferimento), next);
    }

    // The count is the number of monthly steps that begin on or before the end, the start itself
    // being the first. A started month counts in full, so a single day already gives 1.
    void contaMesi_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("fine");
        QTest::addColumn<int>("mesi");
        QTest::newRow("one day") << "20140115"
                                 << "20140115" << 1;
        QTest::newRow("whole year") << "20140101"
                                    << "20141231" << 12;
        // 15 January and 15 February are the two steps reached; the next, 15 March, is one day
        // past the end.
        QTest::newRow("end just before next step") << "20140115"
                                                   << "20140314" << 2;
        // One day more and the step of 15 March is reached, which makes 3.
        QTest::newRow("end on next step") << "20140115"
                                          << "20140315" << 3;
        // 31 Jan, 28 Feb, 28 Mar, 28 Apr: the day stays cut after February.
        QTest::newRow("cut day stays cut") << "20140131"
                                           << "20140428" << 4;
        // The first step already lies after the end, so nothing is counted. An empty start or end
        // gives 0 as well.
        QTest::newRow("start after end") << "20140201"
                                         << "20140131" << 0;
        QTest::newRow("empty start") << ""
                                     << "20140131" << 0;
        QTest::newRow("empty end") << "20140101"
                                   << "" << 0;
    }
    void contaMesi()
    {
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        QFETCH(int, mesi);
        QCOMPARE(CDate::ContaMesi(inizio, fine), mesi);
    }

    // The year is divided into blocks of the given number of months from January on, and the
    // results are the first and last day of the block that holds the date.
    void periodBlocks_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("mesi");
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("fine");
        QTest::newRow("month") << "20140215" << 1 << "20140201"
                               << "20140228";
        QTest::newRow("quarter") << "20140815" << 3 << "20140701"
                                 << "20140930";
        // With blocks of 6 August falls into July to December, so the start is 1 July and the end
        // 31 December.
        QTest::newRow("semester") << "20080815" << 6 << "20080701"
                                  << "20081231";
        QTest::newRow("year") << "20080229" << 12 << "20080101"
                              << "20081231";
        // Lengths outside 1 to 12 are brought to the nearest end of that range: 0 acts as a month,
        // 40 as a whole year.
        QTest::newRow("below 1 counts as 1") << "20140215" << 0 << "20140201"
                                             << "20140228";
        QTest::newRow("above 12 counts as 12") << "20140215" << 40 << "20140101"
                                               << "20141231";
        // The end day comes from the block's last month in that year, so February 2012 gives the
        // 29th.
        QTest::newRow("two months ending in February") << "20120210" << 2 << "20120101"
                                                       << "20120229";
        // Blocks of 5 months: 1-5, 6-10, 11-15; the last would end in next year's March.
        QTest::newRow("block past December") << "20141120" << 5 << "20141101"
                                             << "";
        // June opens the second block of 5, which runs to October and so has a last day. The block
        // from November has none, since its end month would be 15.
        QTest::newRow("block of 5 inside the year") << "20140610" << 5 << "20140601"
                                                    << "20141031";
    }
    void periodBlocks()
    {
        QFETCH(QString, date);
        QFETCH(int, mesi);
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        QCOMPARE(CDate::GetInizioPeriodo(date, mesi), inizio);
        QCOMPARE(CDate::GetFinePeriodo(date, mesi), fine);
    }

    // These two work on month numbers alone, without a year. A month outside 1 to 12 gives 0,
    // while a length outside the range is adjusted.
    void periodMonthsOutOfRange()
    {
        QCOMPARE(CDate::GetMesePeriodoInizio(0, 3), 0);
        QCOMPARE(CDate::GetMesePeriodoInizio(13, 3), 0);
        QCOMPARE(CDate::GetMesePeriodoFine(0, 3), 0);
        QCOMPARE(CDate::GetMesePeriodoFine(13, 3), 0);
        QCOMPARE(CDate::GetMesePeriodoInizio(12, -4), 12); // counts as 1
        // November is in the block that starts at 11, and 11 + 5 - 1 = 15. The number is returned
        // as it is, so a caller must expect an end month above 12.
        QCOMPARE(CDate::GetMesePeriodoFine(11, 5), 15);
        QCOMPARE(CDate::GetMesePeriodoFine(1, 99), 12);
    }

    // Start and end of the same code side by side, with the cases where one exists and the other
    // does not. The rules are stricter than for repetitions: the letter must be upper case, and a
    // missing count is not taken as one.
    void periodCodes_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // Without a code there is no period to work out, and both functions give the date back.
        QTest::newRow("empty code keeps the date") << "20140110"
                                                   << ""
                                                   << "20140110"
                                                   << "20140110";
        QTest::newRow("empty date stays empty") << ""
                                                << "2M"
                                                << ""
                                                << "";
        // Start treats a missing count like the first period and keeps the date; end has no number
        // of months to add up and stays empty. A zero count in the next row behaves in the same
        // way.
        QTest::newRow("no count") << "20140110"
                                  << "M"
                                  << "20140110"
                                  << "";
        QTest::newRow("zero count") << "20140110"
                                    << "0Q"
                                    << "20140110"
                                    << "";
        // AggiungiRipetizione accepts "2m"; here the small letter is no unit and both results are
        // empty.
        QTest::newRow("lower-case letter does not count") << "20140110"
                                                          << "2m"
                                                          << ""
                                                          << "";
        QTest::newRow("no unit letter") << "20140110"
                                        << "3"
                                        << ""
                                        << "";
        // M is looked for before Y, so this is the second month: 1 to 28 February 2014. Read as
        // years it would start on 1 January 2015.
        QTest::newRow("first letter in M B Q S Y order wins") << "20140110"
                                                              << "2YM"
                                                              << "20140201"
                                                              << "20140228";
        // The fifth day, counting 30 December as the first, is 3 January. A day period starts and
        // ends on the same date.
        QTest::newRow("days across a year") << "20141230"
                                            << "5D"
                                            << "20150103"
                                            << "20150103";
        // For days the end is the date plus the count less one, so a count of 0 falls on the day
        // before. Start does not go below the date itself.
        QTest::newRow("zero days end the day before") << "20140110"
                                                      << "0D"
                                                      << "20140110"
                                                      << "20140109";
        // The second year would be 10000, which no date text can hold, so start and end are both
        // empty.
        QTest::newRow("end beyond the calendar") << "99990101"
                                                 << "2Y"
                                                 << ""
                                                 << "";
        QTest::newRow("huge count") << "20140101"
                                    << "99999999999999999999Q"
                                    << ""
                                    << "";
        QTest::newRow("invalid date with a count") << "20140230"
                                                   << "2M"
                                                   << ""
                                                   << "";
    }
    void periodCodes()
    {
        QFETCH(QString, date);
        QFETCH(QString, code);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QCOMPARE(CDate::StartPeriod(date, code), start);
        QCOMPARE(CDate::EndPeriod(date, code), end);
    }
};

// Whole periods: recognising them, the period before, the same period in earlier years.
class TestCDatePeriods : public QObject
{
    Q_OBJECT
private slots:
    // Each function answers for one kind of period: the year itself, or the number of the
    // semester, quarter or month. 0 means that the dates are not that kind. No more than one of
    // them is set for any of these rows.
    void recognition_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("fine");
        QTest::addColumn<int>("anno");
        QTest::addColumn<int>("semestre");
        QTest::addColumn<int>("trimestre");
        QTest::addColumn<int>("mese");
        QTest::newRow("year") << "20140101"
                              << "20141231" << 2014 << 0 << 0 << 0;
        QTest::newRow("first semester") << "20140101"
                                        << "20140630" << 0 << 1 << 0 << 0;
        QTest::newRow("second semester") << "20140701"
                                         << "20141231" << 0 << 2 << 0 << 0;
        QTest::newRow("first quarter") << "20140101"
                                       << "20140331" << 0 << 0 << 1 << 0;
        QTest::newRow("fourth quarter") << "20141001"
                                        << "20141231" << 0 << 0 << 4 << 0;
        QTest::newRow("leap February") << "20120201"
                                       << "20120229" << 0 << 0 << 0 << 2;
        // The end has to be the last day of that February; in 2012 the 28th is one day short, so
        // this is no month.
        QTest::newRow("February cut short") << "20120201"
                                            << "20120228" << 0 << 0 << 0 << 0;
        QTest::newRow("December") << "20141201"
                                  << "20141231" << 0 << 0 << 0 << 12;
        // Three whole months are not enough: a quarter has to begin in January, April, July or
        // October.
        QTest::newRow("quarter not on the calendar") << "20140201"
                                                     << "20140430" << 0 << 0 << 0 << 0;
        // Both ends are on month boundaries, but they lie in different years, and no kind of
        // period spans two.
        QTest::newRow("across two years") << "20131201"
                                          << "20140131" << 0 << 0 << 0 << 0;
        QTest::newRow("year from day 2") << "20140102"
                                         << "20141231" << 0 << 0 << 0 << 0;
        QTest::newRow("invalid end") << "20140101"
                                     << "20141232" << 0 << 0 << 0 << 0;
    }
    void recognition()
    {
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        QFETCH(int, anno);
        QFETCH(int, semestre);
        QFETCH(int, trimestre);
        QFETCH(int, mese);
        // The four are asked about the same dates, so a year must not also be reported as its
        // second semester or its fourth quarter.
        QCOMPARE(CDate::IsPeriodoAnno(inizio, fine), anno);
        QCOMPARE(CDate::IsPeriodoSemestre(inizio, fine), semestre);
        QCOMPARE(CDate::IsPeriodoTrimestre(inizio, fine), trimestre);
        QCOMPARE(CDate::IsPeriodoMese(inizio, fine), mese);
    }

    // A period of whole months is moved back by its number of months and ends on a month's last
    // day again. Any other period is moved by its number of days and ends on the day before the
    // old start.
    void periodoPrecedente_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("fine");
        QTest::addColumn<QString>("prevInizio");
        QTest::addColumn<QString>("prevFine");
        QTest::newRow("year") << "20140101"
                              << "20141231"
                              << "20130101"
                              << "20131231";
        // The end follows the length of the new month: 31 March leads to 28 February.
        QTest::newRow("March to February") << "20140301"
                                           << "20140331"
                                           << "20140201"
                                           << "20140228";
        QTest::newRow("quarter") << "20140401"
                                 << "20140630"
                                 << "20140101"
                                 << "20140331";
        QTest::newRow("semester") << "20140701"
                                  << "20141231"
                                  << "20140101"
                                  << "20140630";
        // Two whole months go back by two, to November and December. Counting days would give 59
        // days back, with a start on 3 November.
        QTest::newRow("two whole months") << "20140101"
                                          << "20140228"
                                          << "20131101"
                                          << "20131231";
        // 10 to 19 January are ten days. The ten days before are 31 December and 1 to 9 January.
        QTest::newRow("ten days") << "20140110"
                                  << "20140119"
                                  << "20131231"
                                  << "20140109";
        QTest::newRow("one day") << "20140301"
                                 << "20140301"
                                 << "20140228"
                                 << "20140228";
        // Two days before 1 March 2012 are the 28th and the 29th of a leap February.
        QTest::newRow("days across leap February") << "20120301"
                                                   << "20120302"
                                                   << "20120228"
                                                   << "20120229";
        // Reversed or invalid dates give an empty pair, so a caller can test either half.
        QTest::newRow("end before start") << "20140119"
                                          << "20140110"
                                          << ""
                                          << "";
        QTest::newRow("invalid start") << "20140230"
                                       << "20140310"
                                       << ""
                                       << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << "";
        // Ten days back from 1 January of year 1 would leave the calendar. Both halves are empty,
        // even though a period could not be cut to fit.
        QTest::newRow("nothing before year 1") << "00010101"
                                               << "00010110"
                                               << ""
                                               << "";
    }
    void periodoPrecedente()
    {
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        QFETCH(QString, prevInizio);
        QFETCH(QString, prevFine);
        const CDate::Periodo prev = CDate::PeriodoPrecedente(inizio, fine);
        QCOMPARE(prev.first, prevInizio);
        QCOMPARE(prev.second, prevFine);
    }

    // Moves a period back by a number of years. A year, semester, quarter or month keeps its kind,
    // so its end is the last day of the month in the new year; other periods have both dates moved
    // one by one.
    void periodoDaDate_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("fine");
        QTest::addColumn<int>("anni");
        QTest::addColumn<QString>("prevInizio");
        QTest::addColumn<QString>("prevFine");
        // February 2011 ended on the 28th, but the month three years earlier is a leap February
        // and has to end on the 29th to stay a whole month.
        QTest::newRow("February 2011 three years back") << "20110201"
                                                        << "20110228" << 3 << "20080201"
                                                        << "20080229";
        QTest::newRow("leap February to plain") << "20120201"
                                                << "20120229" << 1 << "20110201"
                                                << "20110228";
        QTest::newRow("first quarter into leap year") << "20130101"
                                                      << "20130331" << 1 << "20120101"
                                                      << "20120331";
        QTest::newRow("semester") << "20130101"
                                  << "20130630" << 5 << "20080101"
                                  << "20080630";
        QTest::newRow("year") << "20140101"
                              << "20141231" << 1 << "20130101"
                              << "20131231";
        // Two whole months are no month, quarter or semester: the end is only moved.
        QTest::newRow("two months keep their day") << "20130101"
                                                   << "20130228" << 1 << "20120101"
                                                   << "20120228";
        // 29 February 2012 has no counterpart in 2011 and is cut to the 28th, while the end keeps
        // its day.
        QTest::newRow("days") << "20120229"
                              << "20120310" << 1 << "20110228"
                              << "20110310";
        // The number of years has to be at least 1. Zero does not give the same period back, and a
        // negative number does not move it forward; both give an empty pair.
        QTest::newRow("zero years") << "20140101"
                                    << "20141231" << 0 << ""
                                    << "";
        QTest::newRow("negative years") << "20140101"
                                        << "20141231" << -1 << ""
                                        << "";
        // 2014 - 2014 = 0, and there is no year 0 in a date text.
        QTest::newRow("before year 1") << "20140101"
                                       << "20141231" << 2014 << ""
                                       << "";
    }
    void periodoDaDate()
    {
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        QFETCH(int, anni);
        QFETCH(QString, prevInizio);
        QFETCH(QString, prevFine);
        const CDate::Periodo prev = CDate::GetPeriodoDaDate(inizio, fine, anni);
        QCOMPARE(prev.first, prevInizio);
        QCOMPARE(prev.second, prevFine);
    }
};

namespace {

// Translates every text of the date contexts into a marked form that shows the context and
// the comment the lookup used.
class MarkingTranslator final : public QTranslator
{
public:
    // No translation file is loaded here, so the base class would report the translator as empty,
    // and installTranslator() returns false for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n)
        const QByteArray ctx(context);
        // A null string tells Qt that this translator has nothing for the text, so texts of other
        // contexts keep their usual form.
        if (ctx != "CDate" && ctx != "CPeriod")
            return QString();
        QString text = QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(sourceText);
        // Any lookup comment is shown as "|short", whatever it says. Null and "" both mean that
        // the lookup was made without one.
        if (disambiguation && *disambiguation)
            text += QLatin1String("|short");
        return text;
    }
};

} // namespace

// Names of days, months and periods, and the description of a period, in English (no
// translation installed) and through the program's translation.
class TestCDateNames : public QObject
{
    Q_OBJECT
private slots:
    // For the full names index 0 is the general word, such as Day or Month, and the numbering
    // starts at 1, with Monday as the first day. An index outside the range gives an empty text.
    void names()
    {
        const QStringList giorni = {"Day",      "Monday", "Tuesday",  "Wednesday",
                                    "Thursday", "Friday", "Saturday", "Sunday"};
        for (int i = 0; i < giorni.size(); ++i)
            QCOMPARE(CDate::GetNomeGiorno(i), giorni.at(i));
        QCOMPARE(CDate::GetNomeGiorno(-1), QString());
        QCOMPARE(CDate::GetNomeGiorno(8), QString());

        const QStringList mesi = {"Month",   "January",  "February", "March",  "April",
                                  "May",     "June",     "July",     "August", "September",
                                  "October", "November", "December"};
        for (int i = 0; i < mesi.size(); ++i)
            QCOMPARE(CDate::GetNomeMese(i), mesi.at(i));
        QCOMPARE(CDate::GetNomeMese(13), QString());

        const QStringList brevi = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // The short month names have no general word at 0, so the list starts at January and the
        // index is shifted by one.
        for (int i = 0; i < brevi.size(); ++i)
            QCOMPARE(CDate::GetNomeMeseBreve(i + 1), brevi.at(i));
        QCOMPARE(CDate::GetNomeMeseBreve(0), QString());
        QCOMPARE(CDate::GetNomeMeseBreve(13), QString());

        // Quarters and semesters follow the same pattern: 0 gives the bare word in the long form
        // and nothing in the short one.
        QCOMPARE(CDate::GetNomeTrimestre(0), QString("Quarter"));
        QCOMPARE(CDate::GetNomeTrimestre(4), QString("4. Quarter"));
        QCOMPARE(CDate::GetNomeTrimestre(5), QString());
        QCOMPARE(CDate::GetNomeTrimestreBreve(0), QString());
        QCOMPARE(CDate::GetNomeTrimestreBreve(1), QString("1.Quart"));
        QCOMPARE(CDate::GetNomeTrimestreBreve(4), QString("4.Quart"));
        QCOMPARE(CDate::GetNomeSemestre(0), QString("Semester"));
        QCOMPARE(CDate::GetNomeSemestre(2), QString("2. Semester"));
        QCOMPARE(CDate::GetNomeSemestre(3), QString());
        QCOMPARE(CDate::GetNomeSemestreBreve(0), QString());
        QCOMPARE(CDate::GetNomeSemestreBreve(2), QString("2.Sem"));
        QCOMPARE(CDate::GetNomeSemestreBreve(3), QString());
        QCOMPARE(CDate::GetNomeAnno(), QString("Year"));
        QCOMPARE(CDate::GetNomeSettimana(), QString("Week"));
    }

    // A period that is a year, semester, quarter or month is named as such. Others are written as
    // start and end, where the days are left out if both fall on month boundaries and the year is
    // written once if it is the same.
    void descriviPeriodo_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<QString>("fine");
        QTest::addColumn<QString>("lungo");
        QTest::addColumn<QString>("breve");
        // A whole year is given with four digits and no apostrophe, in both forms.
        QTest::newRow("year") << "20140101"
                              << "20141231"
                              << "2014"
                              << "2014";
        QTest::newRow("semester") << "20140101"
                                  << "20140630"
                                  << "1. Semester '14"
                                  << "1.Sem '14";
        QTest::newRow("quarter") << "20140401"
                                 << "20140630"
                                 << "2. Quarter '14"
                                 << "2.Quart '14";
        QTest::newRow("month") << "20140301"
                               << "20140331"
                               << "March '14"
                               << "Mar '14";
        // Both dates are in 2014, so the year mark stands once, after the end.
        QTest::newRow("days in one year") << "20140115"
                                          << "20140320"
                                          << "15 January / 20 March '14"
                                          << "15 Jan / 20 Mar '14";
        // The years differ, so each side carries its own mark. The days are missing because the
        // period runs from the first of a month to the last of another.
        QTest::newRow("whole months across years") << "20131101"
                                                   << "20140228"
                                                   << "November '13 / February '14"
                                                   << "Nov '13 / Feb '14";
        QTest::newRow("days across years") << "20131215"
                                           << "20140105"
                                           << "15 December '13 / 5 January '14"
                                           << "15 Dec '13 / 5 Jan '14";
        QTest::newRow("two whole months in one year") << "20140101"
                                                      << "20140228"
                                                      << "January / February '14"
                                                      << "Jan / Feb '14";
        // The mark keeps two digits, so 2005 gives '05 and not '5.
        QTest::newRow("year mark of 2005") << "20050501"
                                           << "20050531"
                                           << "May '05"
                                           << "May '05";
        // A year of three digits is written in full; cut to two digits it would read '98.
        QTest::newRow("three-digit year kept") << "07980601"
                                               << "07980630"
                                               << "June '798"
                                               << "Jun '798";
        QTest::newRow("empty start") << ""
                                     << "20140331"
                                     << ""
                                     << "";
        // A text of seven characters is no date, and one bad end is enough to leave the
        // description empty.
        QTest::newRow("short end") << "20140301"
                                   << "2014033"
                                   << ""
                                   << "";
        QTest::newRow("year 0") << "00000101"
                                << "00001231"
                                << ""
                                << "";
    }
    void descriviPeriodo()
    {
        QFETCH(QString, inizio);
        QFETCH(QString, fine);
        QFETCH(QString, lungo);
        QFETCH(QString, breve);
        QCOMPARE(CDate::DescriviPeriodo(inizio, fine), lungo);
        // This checks both the explicit long form and, with the line above, that long is the
        // default.
        QCOMPARE(CDate::DescriviPeriodo(inizio, fine, false), lungo);
        QCOMPARE(CDate::DescriviPeriodo(inizio, fine, true), breve);
    }

    void namesGoThroughProgramTranslation()
    {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The texts are collected while the translator is installed and compared after it is gone.
        // A failing check leaves the slot at once, so checks in between would skip the removal
        // below.
        const QString mese = CDate::GetNomeMese(5);
        const QString meseBreve = CDate::GetNomeMeseBreve(5);
        const QString periodo = CDate::DescriviPeriodo("20140401", "20140630", true);
        const QString tipo = CPeriod::GetNomePeriodo(-7);
        const QString giorni = CPeriod::GetNomeGiorni(10);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(mese, QString("CDate|May"));
        // Full and short "May" must be distinguishable for languages that write them apart.
        QCOMPARE(meseBreve, QString("CDate|May|short"));
        // The quarter name is looked up, and the year mark is added to the translated text
        // afterwards. Its short form is a text of its own and needs no comment to be told from the
        // long one.
        QCOMPARE(periodo, QString("CDate|2.Quart '14"));
        QCOMPARE(tipo, QString("CPeriod|Weekly"));
        // The translator ignores the count, so the 10 is filled in after the lookup.
        QCOMPARE(giorni, QString("CPeriod|10 Days"));
        // With the translator removed the name is English again, so the earlier translation was
        // not kept anywhere.
        QCOMPARE(CDate::GetNomeMese(5), QString("May"));
    }

    // A document's language differs from the program's: its module translates, while the
    // program language (English here) stays untouched.
    void namesInTheLanguageOfAModule()
    {
        // The module takes over the translator through the unique_ptr. It is not installed in the
        // application, so just the calls that are given the module see the marked texts.
        const LangModuleInfo module(QStringLiteral("marked.qm"),
                                    std::make_unique<MarkingTranslator>());
        QCOMPARE(CDate::GetNomeGiorno(1, &module), QString("CDate|Monday"));
        QCOMPARE(CDate::GetNomeMeseBreve(12, &module), QString("CDate|Dec|short"));
        QCOMPARE(CDate::GetNomeAnno(&module), QString("CDate|Year"));
        // The module is passed on to each lookup within the description: both months are marked,
        // while day numbers, slash and year mark are added without translation.
        QCOMPARE(CDate::DescriviPeriodo("20140115", "20140320", false, &module),
                 QString("15 CDate|January / 20 CDate|March '14"));
        QCOMPARE(CPeriod::GetNomePeriodo(12, &module), QString("CPeriod|Yearly"));
        QCOMPARE(CPeriod::GetNomeMesi(5, &module), QString("CPeriod|5 Months"));
        // The same call without a module still gives English, so the module's translation has no
        // effect outside the calls above.
        QCOMPARE(CDate::GetNomeGiorno(1), QString("Monday"));

        // A module built without a translator gives the English source texts.
        const LangModuleInfo english;
        QCOMPARE(CDate::DescriviPeriodo("20140101", "20140630", true, &english),
                 QString("1.Sem '14"));
    }
};

// A period kind is a single int: positive values count months, negative values count days, and 0
// means no period. Names exist for a few kinds, while the repetition code can be made for each
// kind except 0.
class TestCPeriod : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codice");
        QTest::newRow("none") << 0 << "None"
                              << "";
        QTest::newRow("1 month") << 1 << "1 Month"
                                 << "1M";
        QTest::newRow("2 months") << 2 << "2 Months"
                                  << "2M";
        QTest::newRow("quarter") << 3 << "3 Months (Quarter)"
                                 << "3M";
        QTest::newRow("4 months") << 4 << "4 Months"
                                  << "4M";
        QTest::newRow("semester") << 6 << "6 Months (Semester)"
                                  << "6M";
        // A year is coded as twelve months, not as "1Y"; the repetition treats both alike.
        QTest::newRow("year") << 12 << "Yearly"
                              << "12M";
        // A week is coded as seven days although W exists as a repetition unit, since the kind
        // holds a number of days.
        QTest::newRow("week") << -7 << "Weekly"
                              << "7D";
        QTest::newRow("day") << -1 << "Daily"
                             << "1D";
        // An empty name does not mean an invalid kind: the code is still made from the number.
        QTest::newRow("5 months has no name") << 5 << ""
                                              << "5M";
        QTest::newRow("24 months has no name") << 24 << ""
                                               << "24M";
        QTest::newRow("14 days has no name") << -14 << ""
                                             << "14D";
        // The positive counterpart of INT_MIN does not fit in an int, so negating it there would
        // overflow. The code has to be worked out in a wider type to show 2147483648.
        QTest::newRow("most negative int") << INT_MIN << ""
                                           << "2147483648D";
    }
    void kinds()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        QFETCH(QString, codice);
        QCOMPARE(CPeriod::GetNomePeriodo(tipo), nome);
        QCOMPARE(CPeriod::GetCodiceRipetizione(tipo), codice);
    }

    // These two put the number they are given before the word, sign included. They do not use the
    // kinds' own names, such as Weekly for 7 days.
    void countedNames()
    {
        QCOMPARE(CPeriod::GetNomeGiorni(10), QString("10 Days"));
        QCOMPARE(CPeriod::GetNomeGiorni(-3), QString("-3 Days"));
        QCOMPARE(CPeriod::GetNomeMesi(5), QString("5 Months"));
    }

    // A kind's code drives the repetition: 3M from 31 January ends on 30 April.
    void codeFeedsRepetition()
    {
        QCOMPARE(CDate::AggiungiRipetizione("19990131", CPeriod::GetCodiceRipetizione(3)),
                 QString("19990430"));
        // The kind -7 gives the code "7D", without the sign, so the date moves forward by a week.
        QCOMPARE(CDate::AggiungiRipetizione("19990131", CPeriod::GetCodiceRipetizione(-7)),
                 QString("19990207"));
    }
};

// Texts read from files and imports may be anything: no operation may crash, and every date
// an operation gives back is empty or a real date.
class TestCDateRobustness : public QObject
{
    Q_OBJECT
private slots:
    // Feeds random texts to the date and time functions. Results that should be dates are checked;
    // for the others it is enough that the call returns.
    void randomTexts()
    {
        // The seed differs from run to run and appears in the failure message. Putting the printed
        // number here in place of the call repeats the same sequence.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        // Digits are repeated so that they come up far more often than the rest, which makes real
        // or nearly real dates likelier. The other characters are separators, the unit letters and
        // one letter that is no unit.
        const QString alphabet = QStringLiteral("0123456789012345678901234567890-:. MDWBQSYx");
        const auto randomText = [&] {
            QString text;
            // Lengths run from 0 to 11, on both sides of the 8 characters of a date, the 9 of a
            // time and the 10 of an ISO date.
            const int length = random.bounded(12);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(alphabet.size()));
            return text;
        };
        // ToQDate() gives an invalid QDate for anything that is not a real date, so it serves as
        // the judge of the results below.
        const auto isDateOrEmpty = [](const QString &text) {
            return text.isEmpty() || CDate::ToQDate(text).isValid();
        };
        for (int i = 0; i < 20000; ++i) {
            const QString a = randomText();
            const QString b = randomText();
            // The conversion to int makes about half of the numbers negative. The remainders taken
            // from n below keep its sign, so days, years and block lengths are tried in both
            // directions and out of range.
            const int n = int(random.generate());
            const QString context =
                QStringLiteral("seed %1, a \"%2\", b \"%3\", n %4").arg(seed).arg(a, b).arg(n);
            // QVERIFY2 takes a plain pointer, so the bytes are held in a local for the rest of
            // this pass.
            const QByteArray where = context.toUtf8();
            // The text b serves as repetition code and as end date, and a as its own reference, so
            // the arguments are often of the wrong kind.
            const QString results[] = {
                CDate::AggiungiGiorni(a, n % 100000),
                CDate::AggiungiMesi(a, n),
                CDate::AggiungiAnni(a, n % 20000),
                CDate::AggiungiRipetizione(a, b, a),
                CDate::GetFineMese(a),
                CDate::GetInizioPeriodo(a, n % 20),
                CDate::GetFinePeriodo(a, n % 20),
                CDate::PeriodoPrecedente(a, b).first,
                CDate::PeriodoPrecedente(a, b).second,
                CDate::GetPeriodoDaDate(a, b, n % 50).second,
            };
            for (const QString &result : results)
                QVERIFY2(isDateOrEmpty(result), where.constData());

            // TestaData may rewrite its argument. Working on a copy leaves a as it was for the
            // calls further down and for the failure message.
            QString tested = a;
            const bool valid = CDate::TestaData(tested);
            // Once a text is accepted, its tidied form must be empty or a real date; a refused
            // text may be anything. The calls that follow have no expected value and just have to
            // come back.
            QVERIFY2(!valid || isDateOrEmpty(tested), where.constData());
            (void)CDate::StartPeriod(a, b);
            (void)CDate::EndPeriod(a, b);
            (void)CDate::DescriviPeriodo(a, b, n % 2 == 0);
            (void)CDate::ContaMesi(a, b);
            (void)CTime::FromIsoTime(a);
            (void)CTime::ToIsoTime(a);
        }
    }
};

// The application object comes first, because TestCDateNames installs a translator in it. The
// classes share one process and so one program clock, which is why the slots change it through
// scoped guards.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestCDate, TestCTime, TestCDateToday, TestCDateTexts,
                                   TestCDateArithmetic, TestCDatePeriods, TestCDateNames,
                                   TestCPeriod, TestCDateRobustness>(argc, argv);
}

#include "tst_cdate.moc"
