// The period selection and account-card records: period abbreviations, periods picked by
// number, command options, stored forms and the default period of an accounting.

#include "columnids.h"
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contbasefixture.h"
#include "contcampo.h"
#include "datiselezionaperiodo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "schedaconto_parametri.h"
#include "tiporiga.h"

#include <QDomDocument>
#include <QMetaMethod>
#include <QTest>

using namespace kiv::col;

// The current row's value of a data column, where a named local would only be used once.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {

// Builds a selected period from two yyyymmdd dates. An empty string leaves that side open, which
// several tests use.
DatiSelezionaPeriodo Period(const char *start, const char *end)
{
    DatiSelezionaPeriodo p;
    p.SetPeriodo(QLatin1String(start), QLatin1String(end));
    return p;
}

} // namespace

// Covers the period selection itself. A slot with the suffix _data fills a table, and QtTest then
// runs the slot of the same name once per row. The first three slots without that suffix must keep
// their names and places, since TestPeriodSelfTestNames checks them; new slots belong after them.
class TestDatiSelezionaPeriodo : public QObject
{
    Q_OBJECT
private slots:
    // The dates written straight into the members of one selection, row after row, and the
    // period marked as specified from them: each abbreviation comes from the dates alone.
    // Each check is written out, so that a failure names the literal it expected and ends the
    // function there.
    void testGetPrevious()
    {
        DatiSelezionaPeriodo periodo;
// Assigning the members does not touch periodoSpecificato, so AggiornaPeriodoSpecificato has to
// run before the abbreviation is asked for. As a macro it expands QCOMPARE inside the test
// function, which is what lets a failure return from there.
#define ABBREVIATION_OF(start, end, expected)                                                      \
    periodo.csPeriodo_DataInizio = QStringLiteral(start);                                          \
    periodo.csPeriodo_DataFine = QStringLiteral(end);                                              \
    periodo.AggiornaPeriodoSpecificato();                                                          \
    QCOMPARE(periodo.AbbrevPeriodo_Get(), QString(expected))
        ABBREVIATION_OF("20100101", "20101231", "2010Y01");
        // July to December runs from the first day of a half year to its last, so it is the second
        // half, S02; the same start with an end in September gives the third quarter, Q03.
        ABBREVIATION_OF("20100701", "20101231", "2010S02");
        ABBREVIATION_OF("20100701", "20100930", "2010Q03");
        ABBREVIATION_OF("20100901", "20100930", "2010M09");
#undef ABBREVIATION_OF
        QVERIFY(periodo.periodoSpecificato);
        // No date left: nothing is specified, so nothing to abbreviate.
        periodo.csPeriodo_DataInizio.clear();
        periodo.csPeriodo_DataFine.clear();
        periodo.AggiornaPeriodoSpecificato();
        QVERIFY(!periodo.periodoSpecificato);
        QCOMPARE(periodo.AbbrevPeriodo_Get(), QString());
    }

    void testGetAbbrevPeriodo()
    {
        // An abbreviation is a four-digit year, a letter for the kind and a two-digit number. The
        // first number of a year steps back to the last one of the year before: S01 to S02, Q01 to
        // Q04, M01 to M12.
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousYear("2010Y01"), QString("2009Y01"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010S01"), QString("2009S02"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010S02"), QString("2010S01"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010Q01"), QString("2009Q04"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010Q04"), QString("2010Q03"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010M01"), QString("2009M12"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010M06"), QString("2010M05"));
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010M12"), QString("2010M11"));
    }

    // One selection takes the rows in turn: each row's period replaces the previous one.
    void testSetDateDaPeriodoNumero()
    {
        // The same object is used throughout, so dates, number or frequency left over from an
        // earlier call would show up in the next check.
        DatiSelezionaPeriodo datiPeriodo;
// The number is compared as text because GetPeriodID returns a string, while the frequency is read
// straight from its member.
#define PERIOD_NUMBER(date, frequency, nr, start, end)                                             \
    datiPeriodo.SetPeriodoNr(QStringLiteral(date), frequency, nr);                                 \
    QCOMPARE(datiPeriodo.GetDataInizio(), QString(start));                                         \
    QCOMPARE(datiPeriodo.GetDataFine(), QString(end));                                             \
    QCOMPARE(datiPeriodo.GetPeriodID(), QString::number(nr));                                      \
    QCOMPARE(datiPeriodo.intFrequency, frequency)
        // Period 1 is the month that holds the date, not one beginning on it, so number 2 is
        // February, with 29 days in 2008.
        PERIOD_NUMBER("20080103", 1, 2, "20080201", "20080229");
        PERIOD_NUMBER("20080103", 3, 1, "20080101", "20080331");
        PERIOD_NUMBER("20080103", 3, 4, "20081001", "20081231");
        // Half years count on across the year's end: 1 and 2 lie in 2008, 3 and 4 in 2009, so
        // number 4 begins on 1 July 2009.
        PERIOD_NUMBER("20080103", 6, 4, "20090701", "20091231");
        PERIOD_NUMBER("20080103", 12, 1, "20080101", "20081231");
        PERIOD_NUMBER("20080603", 12, 11, "20180101", "20181231");
        PERIOD_NUMBER("20080103", 0, 1, "20080103", "20080103");
        // Frequency 0 counts single days and number 1 is the date itself. Number 365 is 364 days
        // later, which is 1 January 2009 because 2008 has 366 days.
        PERIOD_NUMBER("20080103", 0, 365, "20090101", "20090101");
        // Weeks run from the given date and are not aligned to a weekday. Number 10 starts 9 * 7 =
        // 63 days after 3 January, on 6 March, and ends six days later.
        PERIOD_NUMBER("20080103", -7, 10, "20080306", "20080312");
#undef PERIOD_NUMBER
    }

    // Previous year and period of every kind of abbreviation, and of malformed ones.
    void previousAbbreviations_data()
    {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QString>("previousYear");
        QTest::addColumn<QString>("previousPeriod");
        QTest::newRow("Y01") << "2010Y01" << "2009Y01" << "2009Y01";
        QTest::newRow("S01") << "2010S01" << "2009S01" << "2009S02";
        QTest::newRow("S02") << "2010S02" << "2009S02" << "2010S01";
        QTest::newRow("Q01") << "2010Q01" << "2009Q01" << "2009Q04";
        QTest::newRow("Q04") << "2010Q04" << "2009Q04" << "2010Q03";
        QTest::newRow("M01") << "2010M01" << "2009M01" << "2009M12";
        QTest::newRow("M06") << "2010M06" << "2009M06" << "2010M05";
        QTest::newRow("M12") << "2010M12" << "2009M12" << "2010M11";
        // A text that is not exactly seven characters long gives an empty result from both
        // functions.
        QTest::newRow("six characters") << "2010M1" << "" << "";
        QTest::newRow("eight characters") << "2010M012" << "" << "";
        // The previous year only changes the year digits, so an unknown letter passes through; the
        // previous period depends on the letter and comes back empty.
        QTest::newRow("unknown letter at 01") << "2010X01" << "2009X01" << "";
    }

    void previousAbbreviations()
    {
        QFETCH(QString, abbreviation);
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousYear(abbreviation),
                 FETCHED(QString, previousYear));
        // FETCHED casts the raw column data, so the type named here has to be the one given to
        // addColumn.
        QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod(abbreviation),
                 FETCHED(QString, previousPeriod));
    }

    void abbreviation_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("year") << "20100101" << "20101231" << "2010Y01";
        QTest::newRow("half") << "20100701" << "20101231" << "2010S02";
        QTest::newRow("quarter") << "20100701" << "20100930" << "2010Q03";
        QTest::newRow("month") << "20100901" << "20100930" << "2010M09";
        // An abbreviation exists for one whole month, quarter, half or year. September and October
        // together are whole months but none of these, so the result is empty.
        QTest::newRow("two months") << "20100901" << "20101031" << "";
        QTest::newRow("not from a first day") << "20100902" << "20100930" << "";
        QTest::newRow("across years") << "20101201" << "20110131" << "";
        QTest::newRow("open start") << "" << "20101231" << "";
    }
    void abbreviation()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        DatiSelezionaPeriodo p;
        // Goes through SetPeriodo, which marks the period as specified itself, unlike
        // testGetPrevious, where the members are written directly.
        p.SetPeriodo(start, end);
        QCOMPARE(p.AbbrevPeriodo_Get(), FETCHED(QString, expected));
    }

    void numberZeroSelectsWithoutPass()
    {
        DatiSelezionaPeriodo p = Period("20080101", "20080131");
        // Number 0 names no period: the call still leaves the record selected, but the dates of
        // January 2008 stay, the frequency is 0 rather than the 3 passed in, and the number is
        // empty.
        p.SetPeriodoNr(QStringLiteral("20100101"), 3, 0);
        QVERIFY(p.periodoSpecificato);
        QCOMPARE(p.intFrequency, 0);
        QCOMPARE(p.GetPeriodID(), QString());
        QCOMPARE(p.GetDataInizio(), QStringLiteral("20080101"));
    }

    void unselectedSelectsEverything()
    {
        DatiSelezionaPeriodo p;
        // The members are filled but periodoSpecificato stays false. The getters then return empty
        // texts whatever the members hold, and the date tests treat any date as inside, so code
        // that needs the stored values must read the members.
        p.csPeriodo_DataInizio = QStringLiteral("20100101");
        p.csPeriodo_DataFine = QStringLiteral("20101231");
        p.csPeriodID = QStringLiteral("2");
        QVERIFY(p.DataNelPeriodo(QStringLiteral("19990101")));
        QVERIFY(!p.DataPrimaDellInizio(QStringLiteral("19990101")));
        QCOMPARE(p.GetDataInizio(), QString());
        QCOMPARE(p.GetDataFine(), QString());
        QCOMPARE(p.GetPeriodID(), QString());
        QCOMPARE(p.GetTestoPeriodo(), QString());
    }

    void dateInPeriod_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("inside");
        QTest::newRow("before") << "20100201" << "20100228" << "20100131" << false;
        // Both limits belong to the period, so the first and the last day are inside.
        QTest::newRow("first day") << "20100201" << "20100228" << "20100201" << true;
        QTest::newRow("last day") << "20100201" << "20100228" << "20100228" << true;
        QTest::newRow("after") << "20100201" << "20100228" << "20100301" << false;
        QTest::newRow("open start") << "" << "20100228" << "19000101" << true;
        QTest::newRow("open end") << "20100201" << "" << "29991231" << true;
        // An empty date sorts before any start, so it is outside once the period has one.
        QTest::newRow("undated before start") << "20100201" << "" << "" << false;
    }
    void dateInPeriod()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, date);
        DatiSelezionaPeriodo p;
        p.SetPeriodo(start, end);
        QCOMPARE(p.DataNelPeriodo(date), FETCHED(bool, inside));
    }

    void periodText()
    {
        // The backslash separates start and end; a period of a single day shows one date and no
        // separator.
        QCOMPARE(Period("20100301", "20100301").GetTestoPeriodo().contains(QLatin1Char('\\')),
                 false);
        const QString text = Period("20100301", "").GetTestoPeriodo();
        // An open side is written as three dots, behind the separator for the end and before it
        // for the start.
        QVERIFY2(text.endsWith(QStringLiteral("\\...")), qPrintable(text));
        QVERIFY2(Period("", "20100331").GetTestoPeriodo().startsWith(QStringLiteral("...\\")),
                 "an open start reads ...");
    }

    void descriptions()
    {
        QCOMPARE(Period("20100101", "20101231").GetDescrizionePeriodo(false),
                 QStringLiteral("2010"));
        QCOMPARE(Period("20100901", "20100930").GetDescrizionePeriodo(false),
                 QStringLiteral("September 2010"));
        QCOMPARE(Period("20100701", "20100930").GetDescrizionePeriodo(false),
                 QStringLiteral("3. Quarter 2010"));
        // The flag selects the shorter wording: the same quarter reads "3.Quart 2010" instead of
        // "3. Quarter 2010".
        QCOMPARE(Period("20100701", "20100930").GetDescrizionePeriodo(true),
                 QStringLiteral("3.Quart 2010"));
        QCOMPARE(Period("20100701", "20101231").GetDescrizionePeriodo(false),
                 QStringLiteral("2. Semester 2010"));
        // Five months from July form no month, quarter, half or year, so there is no description,
        // just as there is no abbreviation for such a span.
        QCOMPARE(Period("20100701", "20101130").GetDescrizionePeriodo(false), QString());
    }

    void frequencyTexts_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // The sign gives the unit: negative values count days and positive ones months, so -7 is
        // "7D" and 3 is "3M". Zero has neither code nor name.
        QTest::newRow("week") << -7 << "7D" << "Week";
        QTest::newRow("day") << -1 << "1D" << "Day";
        QTest::newRow("none") << 0 << "" << "";
        QTest::newRow("month") << 1 << "1M" << "Month";
        QTest::newRow("quarter") << 3 << "3M" << "Quarter";
        QTest::newRow("semester") << 6 << "6M" << "Semester";
        QTest::newRow("year") << 12 << "12M" << "Year";
    }
    void frequencyTexts()
    {
        DatiSelezionaPeriodo p;
        p.intFrequency = FETCHED(int, frequency);
        QCOMPARE(p.GetFrequenzaTesto(), FETCHED(QString, code));
        QCOMPARE(p.GetNomeFrequenza(), FETCHED(QString, name));
    }

    void commandOptions()
    {
        DatiSelezionaPeriodo p = Period("20090101", "20091231");
        // Each key replaces its own date and nothing else. The old end stays, even though it now
        // lies before the new start.
        p.LeggiDaParametriComando({{QStringLiteral("period_begin"), QStringLiteral("2010-01-01")}});
        QCOMPARE(p.csPeriodo_DataInizio, QStringLiteral("20100101"));
        QCOMPARE(p.csPeriodo_DataFine, QStringLiteral("20091231"));
        QVERIFY(p.periodoSpecificato);

        // A date in the command outweighs period_all, so the period stays selected and takes the
        // new start.
        p.LeggiDaParametriComando({{QStringLiteral("period_all"), QString()},
                                   {QStringLiteral("period_begin"), QStringLiteral("2011-02-01")}});
        QVERIFY2(p.periodoSpecificato, "period_all beside period_begin is ignored");
        QCOMPARE(p.csPeriodo_DataInizio, QStringLiteral("20110201"));

        // On its own, period_all removes the selection.
        p.LeggiDaParametriComando({{QStringLiteral("period_all"), QString()}});
        QVERIFY(!p.periodoSpecificato);
    }

    // A command date that names no day leaves its date as it was and says so; the other
    // date of the same command still counts.
    void commandDateThatIsNoDay_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("refused");
        // The start and end columns hold the dates expected after reading. The record begins with
        // 2009 as its period, so a refused value shows as 20090101 or 20091231 left in place.
        QTest::newRow("month 13") << "period_begin" << "2010-13-45" << "20090101" << "20091231"
                                  << true;
        QTest::newRow("30 February") << "period_end" << "2010-02-30" << "20090101"
                                     << "20091231" << true;
        QTest::newRow("a word") << "period_begin" << "abc" << "20090101" << "20091231" << true;
        QTest::newRow("date with time") << "period_end" << "2010-03-31T00:00" << "20090101"
                                        << "20091231" << true;
        // Single digits are accepted and padded to 20100105; the hyphens are optional too, as the
        // next row shows.
        QTest::newRow("single digits") << "period_begin" << "2010-1-5" << "20100105"
                                       << "20091231" << false;
        QTest::newRow("eight digits") << "period_end" << "20100331" << "20090101" << "20100331"
                                      << false;
    }
    void commandDateThatIsNoDay()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, refused);
        // Collects the messages of this one call. Display and sound are off so that the run
        // neither shows nor plays anything.
        MsgMgr messages;
        messages.SetMsgDisplay(false);
        messages.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&messages);
        DatiSelezionaPeriodo p = Period("20090101", "20091231");
        p.LeggiDaParametriComando({{key, value}});
        // The manager is a local object, so it is taken out again before it dies. This comes ahead
        // of the checks because a failing one returns at once and would leave a dangling pointer
        // behind.
        kiv::SetDocumentMsgMgr(nullptr);
        QTEST(p.csPeriodo_DataInizio, "start");
        QTEST(p.csPeriodo_DataFine, "end");
        QVERIFY(p.periodoSpecificato);
        // A refused value posts exactly one message, with the key in its text and the value in the
        // extra text; an accepted one posts none.
        QCOMPARE(messages.GetMessageCount(), refused ? 1 : 0);
        if (refused) {
            const MsgMgrMessage posted = messages.GetMessage(messages.GetMessageIds().first());
            QCOMPARE(posted.text, QStringLiteral("Parameter not valid: ") + key);
            QCOMPARE(posted.extraText, value);
            // Only the end of the id is compared, so whatever stands in front of the name may
            // change.
            QVERIFY2(posted.msgId.endsWith(QLatin1String("ERR_CMDPARAMNONVALIDO")),
                     qPrintable(posted.msgId));
        }

        // Refused alone, the date changes nothing else either: an unselected record stays
        // unselected; beside a good date, that one is taken.
        DatiSelezionaPeriodo off = Period("20090101", "20091231");
        off.periodoSpecificato = false;
        off.LeggiDaParametriComando({{key, value}});
        // An accepted date selects the record by itself, which is why the flag must turn out as
        // the opposite of refused.
        QCOMPARE(off.periodoSpecificato, !refused);
        DatiSelezionaPeriodo both = Period("20090101", "20091231");
        // The second entry uses whichever of the two keys the row does not test, so the good date
        // never overwrites the value under test.
        both.LeggiDaParametriComando({{key, value},
                                      {key == QLatin1String("period_begin")
                                           ? QStringLiteral("period_end")
                                           : QStringLiteral("period_begin"),
                                       QStringLiteral("2010-06-30")}});
        // Which side gets 30 June depends on the row's key, so either one may hold it.
        QVERIFY(both.csPeriodo_DataInizio == QLatin1String("20100630") ||
                both.csPeriodo_DataFine == QLatin1String("20100630"));
    }

    void numberedForm()
    {
        DatiSelezionaPeriodo p = Period("20100101", "20100331");
        p.csPeriodID = QStringLiteral("3");
        p.intFrequency = 3;
        p.lastPage = 2;
        ContCampo fields;
        p.ScriviInContCampo(fields, 100);
        // With base 100, lastPage is at offset 1, the dates at 20 and 21 and the selected flag at
        // 22. The period's number and frequency have no key.
        QCOMPARE(fields[101], QStringLiteral("2"));
        QCOMPARE(fields[120], QStringLiteral("20100101"));
        QCOMPARE(fields[121], QStringLiteral("20100331"));
        QCOMPARE(fields[122], QStringLiteral("1"));
        QCOMPARE(fields[123], QStringLiteral("1010"));
        QCOMPARE(fields.count(), 5);

        DatiSelezionaPeriodo back;
        // Both differ from p and must still be there after reading. The two records compare equal
        // all the same, so equality of periods ignores the number and the frequency.
        back.csPeriodID = QStringLiteral("7");
        back.intFrequency = -7;
        back.LeggiDaContCampo(fields, 100);
        QCOMPARE(back, p);
        QCOMPARE(back.lastPage, 2);
        QCOMPARE(back.csPeriodID, QStringLiteral("7"));
        QCOMPARE(back.intFrequency, -7);

        // An unselected record without a sort column writes no entry at all, not even empty or
        // zero ones.
        DatiSelezionaPeriodo none;
        none.ncdCampoPerSort = 0;
        ContCampo empty;
        none.ScriviInContCampo(empty, 0);
        QCOMPARE(empty.count(), 0);
    }

    void xmlForm()
    {
        DatiSelezionaPeriodo p = Period("20100101", "20100331");
        p.csPeriodID = QStringLiteral("1");
        p.intFrequency = 3;
        p.csDescrizioneParametri = QStringLiteral("first quarter");
        const QDomElement element = p.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("DatiSelezionaPeriodo"));
        QStringList children;
        for (QDomElement c = element.firstChildElement(); !c.isNull();
             c = c.nextSiblingElement())
            children << c.tagName();
        // The order of the children is part of the check. The description comes last, under a name
        // of its own, and lastPage has no child.
        QCOMPARE(children, QStringList({"intFrequency", "csPeriodID", "csPeriodo_DataFine",
                                        "csPeriodo_DataInizio", "ncdCampoPerSort",
                                        "periodoSpecificato", "ParametriDlgCC_default"}));

        QDomDocument holder;
        // LeggiDaXml searches the given node for a child named DatiSelezionaPeriodo, so the
        // element needs a parent, and importNode has to bring it into the new document first.
        QDomElement root = holder.createElement(QStringLiteral("holder"));
        holder.appendChild(root);
        root.appendChild(holder.importNode(element, true));
        DatiSelezionaPeriodo back;
        back.LeggiDaXml(root);
        QCOMPARE(back, p);
        // The record comparison would pass with a different number or frequency, so they are
        // compared separately.
        QCOMPARE(back.csPeriodID, QStringLiteral("1"));
        QCOMPARE(back.intFrequency, 3);
        QCOMPARE(back.csDescrizioneParametri, QStringLiteral("first quarter"));
    }

    void xmlMissingChildrenLeaveFields_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty element") << QByteArray("<holder><DatiSelezionaPeriodo/></holder>");
        QTest::newRow("unknown children")
            << QByteArray("<holder><DatiSelezionaPeriodo><x/><y>1</y></DatiSelezionaPeriodo>"
                          "</holder>");
        QTest::newRow("not XML") << QByteArray("<holder><DatiSelezionaPeriodo><intFrequency>");
    }
    void xmlMissingChildrenLeaveFields()
    {
        QFETCH(QByteArray, xml);
        // A text that does not parse reaches the record as no node at all.
        QDomDocument document;
        // Replaces whatever a failed parse left behind with a blank document, whose
        // documentElement is null.
        if (!document.setContent(xml))
            document = QDomDocument();
        DatiSelezionaPeriodo p = Period("20100101", "20100331");
        p.csPeriodID = QStringLiteral("1");
        p.intFrequency = 3;
        p.csDescrizioneParametri = QStringLiteral("first quarter");
        // A copy of the filled record: neither an empty element, nor unknown children, nor a null
        // node may change it.
        const DatiSelezionaPeriodo before = p;
        p.LeggiDaXml(document.documentElement());
        QCOMPARE(p, before);
        QCOMPARE(p.csPeriodID, QStringLiteral("1"));
        QCOMPARE(p.intFrequency, 3);
        QCOMPARE(p.csDescrizioneParametri, QStringLiteral("first quarter"));
    }

    void resetKeepsSeriesAndSortColumn()
    {
        DatiSelezionaPeriodo p;
        // Sets dates, number and frequency together. Reset then drops the dates and the selection,
        // while number, frequency and sort column stay for the next use.
        p.SetPeriodoNr(QStringLiteral("20100101"), 3, 2);
        p.ncdCampoPerSort = Transactions::Cc1;
        p.Reset();
        QVERIFY(!p.periodoSpecificato);
        QCOMPARE(p.csPeriodo_DataInizio, QString());
        QCOMPARE(p.csPeriodID, QStringLiteral("2"));
        QCOMPARE(p.intFrequency, 3);
        QCOMPARE(p.ncdCampoPerSort, Transactions::Cc1);
    }

    void widenToWholePeriods()
    {
        const DatiSelezionaPeriodo p = Period("20100215", "20100420");
        // Widens to whole months, at most twelve: 15 February goes back to the 1st and 20 April
        // forward to the 30th, which makes three periods.
        const DatiSelezionaPeriodo months = p.EstendiAPeriodiInteri(1, 12);
        QCOMPARE(months.csPeriodo_DataInizio, QStringLiteral("20100201"));
        QCOMPARE(months.csPeriodo_DataFine, QStringLiteral("20100430"));
        // With a limit of two, February and March use it up, so the end moves back to 31 March and
        // the result no longer covers the original one.
        const DatiSelezionaPeriodo capped = p.EstendiAPeriodiInteri(1, 2);
        QCOMPARE(capped.csPeriodo_DataFine, QStringLiteral("20100331"));
        // A limit of 0 leaves the end where it was, on 20 April.
        const DatiSelezionaPeriodo none = p.EstendiAPeriodiInteri(1, 0);
        QCOMPARE(none.csPeriodo_DataFine, QStringLiteral("20100420"));
    }

    void addPeriod()
    {
        DatiSelezionaPeriodo empty;
        // Returns false when there is nothing to add: neither an unselected period nor one with an
        // open end is taken.
        QVERIFY(!empty.AggiungiPeriodo(DatiSelezionaPeriodo(), false));
        QVERIFY(!empty.AggiungiPeriodo(Period("20100301", ""), false));

        DatiSelezionaPeriodo p;
        // The true widens the result to whole years: March 2010 to February 2011 becomes January
        // 2010 to December 2011.
        QVERIFY(p.AggiungiPeriodo(Period("20100301", "20110215"), true));
        QCOMPARE(p.csPeriodo_DataInizio, QStringLiteral("20100101"));
        QCOMPARE(p.csPeriodo_DataFine, QStringLiteral("20111231"));
    }

    void tableProperties()
    {
        TestAccountingFile file;
        KivDataUnit &unit = *file.AddTable(kiv::tab::Transactions);
        // A value from earlier use, which the writing has to clear and not leave beside the new
        // dates.
        unit.SetProperty(1, QStringLiteral("stale"));
        DatiSelezionaPeriodo p = Period("20100101", "20100331");
        p.ScriviInProprietaTabella(&unit);
        QCOMPARE(unit.GetProperty(4), QStringLiteral("20100101"));
        QCOMPARE(unit.GetProperty(5), QStringLiteral("20100331"));
        QCOMPARE(unit.GetProperty(6), QString());
        QCOMPARE(unit.GetProperty(1), QString());
        QVERIFY(!unit.GetProperty(8).isEmpty());
        // A null unit is accepted and ignored; the check is that the call returns.
        p.ScriviInProprietaTabella(nullptr);
    }

    void defaultPeriodOfAnAccounting()
    {
        // Without an accounting the result is an unselected period, which takes in any date.
        QCOMPARE(GetPeriodoContabilitaDefault(nullptr, false).periodoSpecificato, false);

        TestAccountingFile file;
        ContaDatiBase &d = file.logic->DatiBaseConta();
        d.DataInizio = QStringLiteral("20100101");
        d.DataFine = QStringLiteral("20101231");
        // Without a transactions table there is nothing to find undated.
        DatiSelezionaPeriodo p = GetPeriodoContabilitaDefault(file.logic, true);
        QVERIFY(p.periodoSpecificato);
        QCOMPARE(p.csPeriodo_DataInizio, QStringLiteral("20100101"));
        QCOMPARE(p.csPeriodo_DataFine, QStringLiteral("20101231"));

        KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
        (void)file.logic->AttachDataUnits();
        // Makes sure the accounting now finds the new table, since the cases below depend on its
        // rows being looked at.
        QCOMPARE(file.logic->GetTabMovimenti(), transactions);
        ListaRighe rows;
        TipoRiga undated;
        undated.SetCampo(Transactions::Doc, QStringLiteral("0"));
        rows.AppendRiga(undated, true);
        transactions->SetRighe(rows);
        // With true the rows are looked at, and one without a date opens the start. With false
        // they are not, so the accounting's own start date comes back.
        p = GetPeriodoContabilitaDefault(file.logic, true);
        QCOMPARE(p.csPeriodo_DataInizio, QString());
        p = GetPeriodoContabilitaDefault(file.logic, false);
        QCOMPARE(p.csPeriodo_DataInizio, QStringLiteral("20100101"));

        // An undated row counts as the smallest date: the accounting's start then holds.
        rows.Clear();
        TipoRiga dated;
        dated.SetCampo(Transactions::Date, QStringLiteral("20090615"));
        dated.SetCampo(Transactions::Doc, QStringLiteral("1"));
        rows.AppendRiga(dated, true);
        TipoRiga late;
        late.SetCampo(Accounts::Group, QStringLiteral("20110105"));
        late.SetCampo(Accounts::Account, QStringLiteral("2"));
        rows.AppendRiga(late, true);
        transactions->SetRighe(rows);
        p = GetPeriodoContabilitaDefault(file.logic, true);
        // Rows dated outside the accounting year widen the period on both sides: from 2010 to 15
        // June 2009 up to 5 January 2011.
        QCOMPARE(p.csPeriodo_DataInizio, QStringLiteral("20090615"));
        QCOMPARE(p.csPeriodo_DataFine, QStringLiteral("20110105"));
    }
};

// Covers the account-card options, which hold a period of their own next to the card's settings
// and store it within the same numbered form.
class TestSchedaContoParametri : public QObject
{
    Q_OBJECT
private slots:
    void commandOptions()
    {
        SchedaConto_Parametri p;
        // Letters in cmd_op are switches, upper case for on and lower case for off: A turns on the
        // accounts without movements, b and c turn the other two options off. The empty cmd_p2
        // leaves the line count at its initial 3.
        p.LeggiDaParametriComando({{QStringLiteral("cmd_op"), QStringLiteral("Abc")},
                                   {QStringLiteral("cmd_p1"), QStringLiteral("1000")},
                                   {QStringLiteral("cmd_p2"), QString()}});
        QVERIFY(p.includiContiSenzaMovimenti);
        QVERIFY(!p.unContoPerPagina);
        QVERIFY(!p.ripetiIntestazioni);
        QCOMPARE(p.csConto, QStringLiteral("1000"));
        QCOMPARE(p.righePrimaFinePagina, 3);
        // Both cases of one letter are given here, and off prevails. There is no cmd_p1, so the
        // account from the first command stays.
        p.LeggiDaParametriComando({{QStringLiteral("cmd_p2"), QStringLiteral("25")},
                                   {QStringLiteral("cmd_op"), QStringLiteral("Aa")}});
        QCOMPARE(p.righePrimaFinePagina, 25);
        QVERIFY2(!p.includiContiSenzaMovimenti, "the lower case wins");
        QCOMPARE(p.csConto, QStringLiteral("1000"));
    }

    void numberedForm()
    {
        SchedaConto_Parametri p;
        ContCampo fields;
        p.ScriviInContCampo(fields, 0);
        QCOMPARE(fields[1002], QStringLiteral("1"));
        QCOMPARE(fields[1003], QStringLiteral("1"));
        QCOMPARE(fields[1004], QStringLiteral("3"));
        // The nested period starts at offset 1100, so its own offset 23 appears at 1123 with base
        // 0.
        QCOMPARE(fields[1123], QStringLiteral("1010"));

        p.unContoPerPagina = false;
        p.ripetiIntestazioni = false;
        p.righePrimaFinePagina = 0;
        ContCampo none;
        p.ScriviInContCampo(none, 0);
        // Options that are off and a line count of 0 leave their keys empty and do not write "0".
        for (int key = 1001; key <= 1005; ++key)
            QVERIFY2(none[key].isEmpty(), qPrintable(QString::number(key)));
    }

    void roundTripLeavesListAndCardFlag()
    {
        SchedaConto_Parametri p;
        p.csConto = QStringLiteral(".P1");
        p.ordineAlfabetico = true;
        p.unContoPerPagina = false;
        p.righePrimaFinePagina = 12;
        p.periodo.SetPeriodo(QStringLiteral("20100101"), QStringLiteral("20100630"));
        p.listaConti.AggiungiVoce(QStringLiteral("1000"));
        p.schedaConMovimenti = true;
        ContCampo fields;
        p.ScriviInContCampo(fields, 500);
        // The base shifts the nested period as well: 500 + 1100 + 20 = 1620.
        QCOMPARE(fields[1620], QStringLiteral("20100101"));

        SchedaConto_Parametri back;
        back.LeggiDaContCampo(fields, 500);
        QCOMPARE(back.listaConti.GetCount(), 0);
        QVERIFY(!back.schedaConMovimenti);
        // The account list and the card flag are not stored, as the two checks above show. Copying
        // them by hand lets the comparison prove that the other compared fields came back.
        back.listaConti = p.listaConti;
        back.schedaConMovimenti = true;
        QCOMPARE(back, p);
    }
};

// The period self-test is run by its function names: its first three are the abbreviation
// of dates written into one selection, the previous year and period of an abbreviation, and
// the periods picked by number on one selection, in that order.
class TestPeriodSelfTestNames : public QObject
{
    Q_OBJECT
private slots:
    void firstFunctionsNamedInOrder()
    {
        const QMetaObject &meta = TestDatiSelezionaPeriodo::staticMetaObject;
        QStringList functions;
        // Starting at methodOffset skips what QObject itself declares. The meta object lists slots
        // in the order of their declaration, which is what makes the check of the order possible.
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            const QString name = QString::fromLatin1(method.name());
            // Test functions are private slots; the _data slots are left out because they only
            // feed the function of the same name.
            if (method.methodType() == QMetaMethod::Slot &&
                method.access() == QMetaMethod::Private && !name.endsWith(QLatin1String("_data")))
                functions << name;
        }
        // Looks at the first three names alone, so slots added after them do not disturb the
        // check.
        QCOMPARE(functions.mid(0, 3),
                 QStringList({"testGetPrevious", "testGetAbbrevPeriodo",
                              "testSetDateDaPeriodoNumero"}));
    }
};

int main(int argc, char **argv)
{
    // One application object serves all three classes and has to exist before any of them runs.
    // The usual QTEST macros generate a main for a single class, hence this one, whose return
    // value is the result of the whole run.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestDatiSelezionaPeriodo, TestSchedaContoParametri,
                                   TestPeriodSelfTestNames>(argc, argv);
}

#include "tst_datiselezionaperiodo.moc"
