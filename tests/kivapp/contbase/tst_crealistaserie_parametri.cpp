// The series-list options of the column reports: their XML form with the two segment
// collections, the numbered form, the command keys and the offered period lengths.
#include "kivtest.h"

#include "columnids.h"
#include "contcampo.h"
#include "crealistaserie_parametri.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

// Checks how a series-list record is stored, read back, reset and filled from a command. Filled
// supplies a record with known values, and Stored wraps XML fragments in the parent element under
// which the reader looks for them. Results are compared either field by field or with an expected
// record that is changed where the outcome should differ. For the latter, toString gives QCOMPARE
// a printable form of both records when they are unequal. The slots share no state, so each can
// run alone.
char *toString(const CreaListaSerie_Parametri &record)
{
    QString text;
    // The temporary QDebug ends with this statement, which flushes its stream into text before the
    // next line reads it.
    QDebug(&text) << record;
    // QtTest frees the returned text with delete[], so it must be a qstrdup copy; the byte array
    // behind constData is gone after the return.
    return qstrdup(text.toUtf8().constData());
}

namespace {

using Segmenti = std::set<CreaListaSerie_Parametri::Segmento>;
using Livelli = QMap<int, bool>;

} // namespace

// Lets test columns hold the containers. The macro specialises a global template, hence the closed
// anonymous namespace, and the alias hides the comma in QMap<int, bool>, which would split the
// macro's argument.
Q_DECLARE_METATYPE(Segmenti)
Q_DECLARE_METATYPE(Livelli)

namespace {

// A holder element whose child "SuddivisioneSerie_Parametri" holds the given children. The
// document lives as long as the holder, since a node does not keep its document alive.
struct Stored
{
    // The children are pasted in as they are and the parse result is not checked, so a caller has
    // to pass well-formed elements.
    explicit Stored(const QByteArray &children)
    {
        document.setContent("<holder><SuddivisioneSerie_Parametri>" + children +
                            "</SuddivisioneSerie_Parametri></holder>");
    }
    // Allows a temporary Stored as argument of LeggiDaXml: it lives until the end of the full
    // expression, and so does its document.
    operator QDomElement() const { return document.documentElement(); }
    QDomDocument document;
};

// The tests repeat several of these values as literals, such as lastPage 4 and the first half of
// 2010, so a change here has to be followed there.
CreaListaSerie_Parametri Filled()
{
    CreaListaSerie_Parametri p;
    p.tipoSuddivisione = 2;
    p.contiPeriodiNrMesi = 6;
    p.periodiAnnoCompleto = false;
    p.idTabellaLista = kiv::tab::Categories;
    p.maxNrPeriodi = 12;
    p.colonnaTotalePeriodi = false;
    p.csSegmentoPeriodi = QStringLiteral("S1");
    p.nrLivelloSegmento = 2;
    p.listaSegmenti = {{"1", "A"}, {"1", "B"}, {"2", "X"}};
    p.colonnaTotaleSegmenti = false;
    p.listaSelezionaTuttiSegmenti = {{1, true}, {2, false}};
    p.intestazioneSegmenti = 3;
    p.periodo.SetPeriodo(QStringLiteral("20100101"), QStringLiteral("20100630"));
    // Period 2 of three months, counted from the quarter holding 1 January 2010, is April to June;
    // csPeriodID becomes "2" and intFrequency 3.
    p.periodoComplessivo.SetPeriodoNr(QStringLiteral("20100101"), 3, 2);
    p.lastPage = 4;
    p.csDescrizioneParametri = QStringLiteral("by segments");
    p.apriDialogoImpostazioni = false;
    p.soloLettura = true;
    return p;
}

} // namespace

class TestCreaListaSerieParametri : public QObject
{
    Q_OBJECT
private slots:
    void xmlKeepsAllButBaseAndTable()
    {
        const CreaListaSerie_Parametri p = Filled();
        const QDomElement element = p.ScriviInXml();
        QStringList children;
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        // Names and order must both match. Neither idTabellaLista nor soloLettura nor the
        // description has a child here, although Filled sets all three.
        QCOMPARE(children,
                 QStringList({"colonnaTotalePeriodi", "colonnaTotaleSegmenti", "lastPage",
                              "contiPeriodiNrMesi", "csSegmentoPeriodi", "maxNrPeriodi",
                              "nrLivelloSegmento", "periodiAnnoCompleto", "tipoSuddivisione",
                              "intestazioneSegmenti", "listaSegmenti",
                              "listaSelezionaTuttiSegmenti", "periodo", "periodoComplessivo"}));
        QCOMPARE(element.firstChildElement("lastPage").text(), QStringLiteral("4"));
        QCOMPARE(element.firstChildElement("periodoComplessivo")
                     .firstChildElement("DatiSelezionaPeriodo")
                     .firstChildElement("csPeriodID")
                     .text(),
                 QStringLiteral("2"));

        QDomDocument holder;
        // The element belongs to another document, so it is imported, with its whole subtree,
        // before it can be appended. The reader is given the parent, not the element itself.
        holder.appendChild(holder.importNode(element, true));
        CreaListaSerie_Parametri back;
        back.LeggiDaXml(holder);
        CreaListaSerie_Parametri expected = p;
        // What the XML does not bring back is set to the value of a new record. The expected
        // lastPage is 0 although the element holds 4.
        expected.lastPage = 0;
        expected.csDescrizioneParametri.clear();
        expected.apriDialogoImpostazioni = true;
        expected.soloLettura = false;
        expected.idTabellaLista = 0;
        QCOMPARE(back, expected);
        // Equality of two periods does not cover the number and the frequency, so both are checked
        // by name.
        QCOMPARE(back.periodoComplessivo.csPeriodID, QStringLiteral("2"));
        QCOMPARE(back.periodoComplessivo.intFrequency, 3);
    }

    void emptyCollectionsAreWritten()
    {
        const QDomElement element = CreaListaSerie_Parametri().ScriviInXml();
        QVERIFY(!element.firstChildElement("listaSegmenti").isNull());
        QVERIFY(!element.firstChildElement("listaSegmenti").hasChildNodes());
        QVERIFY(!element.firstChildElement("listaSelezionaTuttiSegmenti").isNull());
        QVERIFY(element.firstChildElement("ParametriDlgCC_default").isNull());
    }

    void segmentsRead_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<Segmenti>("expected");
        QTest::newRow("identical pairs held once")
            << QByteArray("<segmento><nrLivello>1</nrLivello><nome>A</nome></segmento>"
                          "<segmento><nrLivello>1</nrLivello><nome>A</nome></segmento>")
            << Segmenti{{"1", "A"}};
        QTest::newRow("one level, two names")
            << QByteArray("<segmento><nrLivello>1</nrLivello><nome>B</nome></segmento>"
                          "<segmento><nrLivello>1</nrLivello><nome>A</nome></segmento>")
            << Segmenti{{"1", "A"}, {"1", "B"}};
        QTest::newRow("incomplete entries skipped")
            << QByteArray("<segmento><nrLivello>1</nrLivello></segmento>"
                          "<segmento><nome>A</nome></segmento>"
                          "<segmento><nrLivello>2</nrLivello><nome>C</nome></segmento>")
            << Segmenti{{"2", "C"}};
        QTest::newRow("no entries") << QByteArray() << Segmenti{};
    }
    void segmentsRead()
    {
        QFETCH(QByteArray, entries);
        CreaListaSerie_Parametri p;
        // The old entry must vanish in each row, even in the one without entries; reading replaces
        // the set and does not add to it.
        p.listaSegmenti = {{"9", "Z"}};
        p.LeggiDaXml(Stored("<listaSegmenti>" + entries + "</listaSegmenti>"));
        QTEST(p.listaSegmenti, "expected");
    }

    void levelsRead_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<Livelli>("expected");
        // Both entries name level 1. The second has an empty selezionaTutti, which reads false and
        // replaces the earlier true.
        QTest::newRow("later of one level wins")
            << QByteArray("<livello><nr>1</nr><selezionaTutti>1</selezionaTutti></livello>"
                          "<livello><nr>1</nr><selezionaTutti/></livello>")
            << Livelli{{1, false}};
        // Empty text converts to 0, and level 0 is accepted, whereas the next row's -2 is dropped.
        QTest::newRow("empty nr reads level 0")
            << QByteArray("<livello><nr></nr><selezionaTutti>1</selezionaTutti></livello>")
            << Livelli{{0, true}};
        QTest::newRow("negative level ignored")
            << QByteArray("<livello><nr>-2</nr><selezionaTutti>1</selezionaTutti></livello>")
            << Livelli{};
        QTest::newRow("incomplete entry skipped")
            << QByteArray("<livello><nr>3</nr></livello>") << Livelli{};
    }
    void levelsRead()
    {
        QFETCH(QByteArray, entries);
        CreaListaSerie_Parametri p;
        p.listaSelezionaTuttiSegmenti = {{7, true}};
        p.LeggiDaXml(
            Stored("<listaSelezionaTuttiSegmenti>" + entries + "</listaSelezionaTuttiSegmenti>"));
        QTEST(p.listaSelezionaTuttiSegmenti, "expected");
    }

    void missingChildrenLeaveFields()
    {
        const CreaListaSerie_Parametri p = Filled();
        CreaListaSerie_Parametri read = p;
        read.LeggiDaXml(Stored(QByteArray()));
        CreaListaSerie_Parametri expected = p;
        // The two collections are emptied whatever the element holds.
        expected.listaSegmenti.clear();
        expected.listaSelezionaTuttiSegmenti.clear();
        QCOMPARE(read, expected);

        read = p;
        // A null node returns before anything is touched, so here even the two collections stay,
        // unlike with an element that has no children.
        read.LeggiDaXml(QDomNode());
        QCOMPARE(read, p);

        // A number that is no number reads 0, as every present element overwrites.
        read.LeggiDaXml(Stored("<maxNrPeriodi>many</maxNrPeriodi><garbage><x/></garbage>"));
        QCOMPARE(read.maxNrPeriodi, 0);
        // Its child is absent, so the 6 from Filled survives the same call that set maxNrPeriodi
        // to 0.
        QCOMPARE(read.contiPeriodiNrMesi, 6);
    }

    void resetKeepsTheSegments()
    {
        CreaListaSerie_Parametri p = Filled();
        p.Reset();
        // A new record plus the two collections is all that may remain after Reset; the other
        // compared fields are back at their initial values.
        CreaListaSerie_Parametri expected;
        expected.listaSegmenti = Filled().listaSegmenti;
        expected.listaSelezionaTuttiSegmenti = Filled().listaSelezionaTuttiSegmenti;
        QCOMPARE(p, expected);
        QVERIFY(!p.periodo.periodoSpecificato);
        // The period's number outlives Reset, and since comparing periods ignores it, the check
        // above would not notice a change.
        QCOMPARE(p.periodoComplessivo.csPeriodID, QStringLiteral("2"));
    }

    void commandTable_data()
    {
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("table");
        QTest::newRow("Accounts") << true << "Accounts" << kiv::tab::Accounts;
        QTest::newRow("Categories") << true << "Categories" << kiv::tab::Categories;
        // The 7 is the value set before reading: names match by exact case, and an unknown, empty
        // or absent name leaves the table alone.
        QTest::newRow("lower case") << true << "accounts" << 7;
        QTest::newRow("empty") << true << "" << 7;
        QTest::newRow("absent") << false << "" << 7;
    }
    void commandTable()
    {
        QFETCH(bool, given);
        QFETCH(QString, value);
        CreaListaSerie_Parametri p;
        p.idTabellaLista = 7;
        // The start date is in each command, so the period must be read whatever cmd_p1 holds, and
        // only into periodo, not into periodoComplessivo.
        ParametriDlgCC::ParametriComando command{
            {QStringLiteral("period_begin"), QStringLiteral("2010-04-01")}};
        if (given)
            command.insert(QStringLiteral("cmd_p1"), value);
        p.LeggiDaParametriComando(command);
        QTEST(p.idTabellaLista, "table");
        QCOMPARE(p.periodo.GetDataInizio(), QStringLiteral("20100401"));
        QVERIFY(!p.periodoComplessivo.periodoSpecificato);
    }

    void numberedForm()
    {
        const CreaListaSerie_Parametri p = Filled();
        ContCampo fields;
        p.ScriviInContCampo(fields, 100);
        QCOMPARE(fields[101], QStringLiteral("4"));
        QCOMPARE(fields[1101], QStringLiteral("101"));
        // Keys are the base plus a fixed offset. The nested period starts 1100 further on, so its
        // start date, offset 20, lands at 100 + 1100 + 20 = 1220.
        QCOMPARE(fields[1220], QStringLiteral("20100101"));
        QCOMPARE(fields[1221], QStringLiteral("20100630"));
        QCOMPARE(fields[1222], QStringLiteral("1"));
        QCOMPARE(fields[1223], QStringLiteral("1010"));
        QCOMPARE(fields.count(), 6);

        CreaListaSerie_Parametri back;
        back.LeggiDaContCampo(fields, 100);
        QCOMPARE(back.lastPage, 4);
        QCOMPARE(back.idTabellaLista, kiv::tab::Categories);
        QCOMPARE(back.periodo, p.periodo);
        // Filled has 2 here, but the numbered form does not carry the field, so the new record
        // keeps its 0.
        QCOMPARE(back.tipoSuddivisione, 0);
    }

    void offeredPeriodLengths()
    {
        const ListaContCampo list = CreaListaFrequenzeSuddivisione();
        QStringList entries;
        // Joins fields 1 and 3 of each entry, the length and its label. Positive lengths count
        // months, -1 stands for days, and the order of the list is checked too.
        for (int i = 0; i < list.GetCount(); ++i)
            entries << list.At(i)[1] + QLatin1Char('|') + list.At(i)[3];
        QCOMPARE(entries,
                 QStringList({"-1|Daily", "1|1 Month", "2|2 Months", "3|3 Months (Quarter)",
                              "4|4 Months", "6|6 Months (Semester)", "12|Yearly"}));
    }
};

QTEST_GUILESS_MAIN(TestCreaListaSerieParametri)
#include "tst_crealistaserie_parametri.moc"
