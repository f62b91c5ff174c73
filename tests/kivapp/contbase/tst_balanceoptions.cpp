// The balance options of older documents (element "ReportBilancioOpzioni2"): defaults with and
// without a document, the order of writing, the flags read in another order, the section
// flags and custom rows that a read replaces; and the option records of the enhanced reports
// that keep the part of their element they do not know.
#include "kivtest.h"

#include "appglobals.h"
#include "datibasecartella.h"
#include "datistilereport.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "parametrinuovofile.h"
#include "reportbilancioopzioni.h"
#include "reportbilancioopzioni2_versione6.h"
#include "reportbilanciopergruppi_parametri.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>
#include <QTextStream>

using Opzioni6 = ReportBilancioOpzioni2_Versione6;

// Lets QCOMPARE print whole records that differ. It stands outside the unnamed namespace, beside
// the record type, so that lookup by argument finds it. QTest frees the copy made by qstrdup.
char *toString(const Opzioni6 &record)
{
    QString text;
    QDebug(&text) << record;
    return qstrdup(text.toUtf8().constData());
}

namespace {

// Writes a node without added whitespace, so that two elements can be compared by content;
// QDomNode's own == asks whether both refer to the same node. A null node gives an empty text, so
// two missing elements would compare as equal.
QString Text(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, -1);
    return text;
}

QStringList ChildNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// A fixture that does not parse gives a warning and the test goes on, so a failure further down
// may have its cause here.
QDomDocument Parse(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        qWarning("fixture XML does not parse");
    return document;
}

// A custom-rows document as the balance sheet writes one.
QDomDocument CustomRows()
{
    return Parse(QStringLiteral("<customRigaList><customRiga><opzioni>DES=Cassa;</opzioni>"
                                "<parametro1>1000</parametro1><sezione/></customRiga>"
                                "</customRigaList>"));
}

// Numbers the ten flags from 0 to 9 so that loops can turn and compare them. The index is not
// checked, and the pointer leads into r, which must outlive it. The names in flagsRoundTrip_data
// follow the same order; change both together.
bool *Flag(Opzioni6 &r, int index)
{
    bool *flags[] = {&r.conNumeriConto,   &r.conSaldiAZero,     &r.conMovimentoConto,
                     &r.conSaldoPrecedente, &r.conPercentuali,  &r.conImportiInDivisa,
                     &r.conPaginaIniziale, &r.conBudget,        &r.conData,
                     &r.conNumeriPagina};
    return flags[index];
}

// Every member away from its default.
Opzioni6 Filled()
{
    Opzioni6 r;
    // Turning each flag makes one that the reader forgets stand out: conPercentuali is on by
    // default and off here, so a reread record would show it on.
    for (int i = 0; i < 10; ++i)
        *Flag(r, i) = !*Flag(r, i);
    r.csFontName = QStringLiteral("Tahoma");
    // The umlaut, the ampersand and the angle brackets have to survive XML encoding and escaping.
    r.csIntestazione1 = QStringLiteral("M\u00fcller & Co <AG>");
    r.csIntestazione2 = QStringLiteral("Balance 2005");
    r.csIntestazione3 = QStringLiteral("three");
    r.csIntestazione4 = QStringLiteral("four");
    r.csIntestazione4Periodo = QStringLiteral("four by period");
    r.csInt_CurrentBil = QStringLiteral("31.12.2005");
    r.csInt_PrecBil = QStringLiteral("31.12.2004");
    r.csInt_CurrentCE = QStringLiteral("2005");
    r.csInt_PrecCE = QStringLiteral("2004");
    r.csInt_CurrentBilPeriodo = QStringLiteral("period balance");
    r.csInt_CurrentCEPeriodo = QStringLiteral("period income");
    // Keys 1 and 14 leave a gap, which shows up a reader that numbers the entries by position.
    r.ccTesti.SetString(1, QStringLiteral("Gewinn"));
    r.ccTesti.SetString(14, QStringLiteral("extra"));
    r.ccTestiOri.SetString(2, QStringLiteral("Verlust"));
    r.ccMargini.SetMargin1(12.5f);
    // The value of DES holds an equals sign itself, and the text has to come back whole.
    r.parametriReport.SetTestoFlags(QStringLiteral("XL;G2;DES=a=b"));
    r.paramContiPeriodo.tipoSuddivisione = 1;
    r.paramContiPeriodo.contiPeriodiNrMesi = 6;
    // Filled through the style's own reader, here from the inner element datiStileReport;
    // storedStyleReadsBack passes the element around it.
    r.parametriStile.LeggiDaXml(
        Parse(QStringLiteral("<datiStileReport><stileSelezionato>3</stileSelezionato>"
                             "</datiStileReport>"))
            .documentElement());
    r.customRigaList = CustomRows();
    r.lastPage = 4;
    r.csDescrizioneParametri = QStringLiteral("old settings");
    r.apriDialogoImpostazioni = false;
    return r;
}

// Hangs the written element under a parent and reads a new record from that parent, so the reader
// has to find its element by itself. Other tests pass the element directly; both ways have to
// work.
Opzioni6 RoundTrip(const Opzioni6 &record)
{
    QDomDocument holder;
    QDomElement parent = holder.createElement(QStringLiteral("parametri"));
    holder.appendChild(parent);
    // The written element belongs to a document of its own. importNode makes a copy for holder,
    // and true takes the children along.
    parent.appendChild(holder.importNode(record.ScriviInXml(), true));
    Opzioni6 read;
    read.LeggiDaXml(parent);
    return read;
}

} // namespace

// Each test builds its own records. withDocument alone creates the program-wide objects and
// deletes them again, so the others must get by without them.
class TestBalanceOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void writeOrder()
    {
        Opzioni6 record;
        // Without rows the element customRigaList is left out, and the names below would not
        // match.
        record.customRigaList = CustomRows();
        const QStringList expected = {
            "conBudget", "conData", "conImportiInDivisa", "conMovimentoConto", "conNumeriConto",
            "conNumeriPagina", "conPaginaIniziale", "conPercentuali", "conSaldiAZero",
            "conSaldoPrecedente", "csFontName", "csInt_CurrentBil", "csInt_CurrentBilPeriodo",
            "csInt_CurrentCE", "csInt_CurrentCEPeriodo", "csInt_PrecBil", "csInt_PrecCE",
            "csIntestazione1", "csIntestazione2", "csIntestazione3", "csIntestazione4",
            "csIntestazione4Periodo", "parametriReport", "customRigaList", "ccMargini",
            "ccTesti", "ccTestiOri", "parametriStile", "paramContiPeriodo",
            "ParametriDlgCC_default"};
        const QDomElement element = record.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("ReportBilancioOpzioni2"));
        // Compared as a whole list, so a new, missing or moved element fails here.
        QCOMPARE(ChildNames(element), expected);
        QCOMPARE(ChildNames(element.firstChildElement(QStringLiteral("paramContiPeriodo"))),
                 QStringList{"SuddivisioneSerie_Parametri"});
        QCOMPARE(ChildNames(element.firstChildElement(QStringLiteral("parametriStile"))),
                 QStringList{"datiStileReport"});
        // Defaults: movements, percentages and currency on, the rest off.
        QCOMPARE(element.firstChildElement(QStringLiteral("conMovimentoConto")).text(), "1");
        QCOMPARE(element.firstChildElement(QStringLiteral("conPercentuali")).text(), "1");
        QCOMPARE(element.firstChildElement(QStringLiteral("conImportiInDivisa")).text(), "1");
        // A flag that is off is written as an empty element. A missing element has an empty text
        // too, but the comparison of names above has shown that conBudget is there.
        QCOMPARE(element.firstChildElement(QStringLiteral("conBudget")).text(), QString());
    }

    void withoutDocument()
    {
        const Opzioni6 record;
        const QDomElement element = record.ScriviInXml();
        QVERIFY(element.firstChildElement(QStringLiteral("csIntestazione1")).text().isEmpty());
        QVERIFY(element.firstChildElement(QStringLiteral("csIntestazione2")).text().isEmpty());
        // The container is written even without texts: one ContCampo with no entries in it.
        const QDomElement texts = element.firstChildElement(QStringLiteral("ccTesti"));
        QCOMPARE(ChildNames(texts), QStringList{"ContCampo"});
        QVERIFY(texts.firstChildElement().firstChildElement().isNull());
        QVERIFY(record.customRigaList.documentElement().isNull());
        QVERIFY(record.ScriviInXml().firstChildElement(QStringLiteral("customRigaList")).isNull());
    }

    // With a document the record starts out filled: the headings come from the document's base
    // data, the font name from the program settings, and five standard texts are set.
    void withDocument()
    {
        QVERIFY(CreateAppGlobals());
        // Has to be set before the record is built, which takes the font name over in its
        // constructor.
        ToolMgr::GetImpostazioni()->FontName = QStringLiteral("Tahoma");
        {
            // The inner block ends the life of the record and the document before DeleteAppGlobals
            // runs.
            ParametriNuovoFile creation;
            KivCartella document(creation);
            DatiBaseCartella data = document.GetDatiBase();
            data.intestazione1 = QStringLiteral("Muster AG");
            data.intestazione2 = QStringLiteral("Year 2005");
            document.SetDatiBase(data, nullptr);
            const Opzioni6 record(&document);
            QCOMPARE(record.csIntestazione1, QStringLiteral("Muster AG"));
            QCOMPARE(record.csIntestazione2, QStringLiteral("Year 2005"));
            QCOMPARE(record.csFontName, QStringLiteral("Tahoma"));
            const char *texts[] = {"Profit", "Loss", "Profit and Loss", "-.-", "Budget"};
            // Keys start at 1 and the array at 0: key 3 is checked against texts[2], "Profit and
            // Loss".
            for (int key = 1; key <= 5; ++key) {
                QString text;
                QVERIFY(record.ccTesti.GetString(key, text));
                QCOMPARE(text, QString::fromLatin1(texts[key - 1]));
            }
            // 0 means that no key follows 5, so nothing comes after the five texts.
            QCOMPARE(record.ccTesti.GetNextColonna(5), 0);
            QCOMPARE(record.ccTestiOri, record.ccTesti);
        }
        DeleteAppGlobals();
    }

    // Written in one order, read in another: each flag on its own comes back as it went.
    void flagsRoundTrip_data()
    {
        QTest::addColumn<int>("flag");
        const char *names[] = {"conNumeriConto", "conSaldiAZero", "conMovimentoConto",
                               "conSaldoPrecedente", "conPercentuali", "conImportiInDivisa",
                               "conPaginaIniziale", "conBudget", "conData", "conNumeriPagina"};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(names[i]) << i;
        QTest::newRow("all turned") << -1;
    }
    void flagsRoundTrip()
    {
        QFETCH(int, flag);
        Opzioni6 record;
        // With flag 3 just conSaldoPrecedente is turned; with -1 the first condition holds for
        // each i and all ten are.
        for (int i = 0; i < 10; ++i)
            if (flag < 0 || i == flag)
                *Flag(record, i) = !*Flag(record, i);
        Opzioni6 read = RoundTrip(record);
        // All ten are compared and not just the turned one, so two flags mixed up between writing
        // and reading are noticed.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(*Flag(read, i), *Flag(record, i));
        // Into a record whose flags are all turned the other way.
        Opzioni6 turned;
        // Each flag starts opposite to what the element says, so the reader has to set all of
        // them. A reader that skips the empty element of a flag that is off would leave true
        // standing.
        for (int i = 0; i < 10; ++i)
            *Flag(turned, i) = !*Flag(record, i);
        turned.LeggiDaXml(record.ScriviInXml());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(*Flag(turned, i), *Flag(record, i));
    }

    void everyMemberRoundTrip()
    {
        const Opzioni6 record = Filled();
        const Opzioni6 read = RoundTrip(record);
        QCOMPARE(read, record);
        // Flags and rows are checked by text as well, so the result does not hang on how the
        // record's == treats them.
        QCOMPARE(read.parametriReport.GetTestoFlags(), QStringLiteral("XL;G2;DES=a=b"));
        QCOMPARE(Text(read.customRigaList.documentElement()),
                 Text(CustomRows().documentElement()));
        // Two writes give the same element, custom rows included.
        QCOMPARE(Text(record.ScriviInXml()), Text(record.ScriviInXml()));
        QVERIFY(!record.customRigaList.documentElement().isNull());
    }

    void readReplacesFlagsAndRows()
    {
        // Starts from values other than the defaults, so a member that stays and one that is reset
        // look different.
        Opzioni6 record = Filled();
        // Only a third header line: every other member stays, but the section flags are
        // cleared and the custom rows emptied.
        record.LeggiDaXml(Parse(QStringLiteral("<ReportBilancioOpzioni2><csIntestazione3>new"
                                               "</csIntestazione3></ReportBilancioOpzioni2>"))
                              .documentElement());
        QCOMPARE(record.csIntestazione3, QStringLiteral("new"));
        QCOMPARE(record.csFontName, QStringLiteral("Tahoma"));
        QCOMPARE(record.csIntestazione1, Filled().csIntestazione1);
        QCOMPARE(record.conData, Filled().conData);
        QCOMPARE(record.paramContiPeriodo, Filled().paramContiPeriodo);
        // The flags were "XL;G2;DES=a=b" before the read. A missing parametriReport clears them,
        // whereas a missing conData leaves its member alone.
        QVERIFY(record.parametriReport.GetTestoFlags().isEmpty());
        QVERIFY(record.customRigaList.documentElement().isNull());
        QVERIFY(record.ScriviInXml().firstChildElement(QStringLiteral("customRigaList")).isNull());
        // A null node changes nothing.
        const Opzioni6 before = record;
        // A null node has to be told apart from an element that lacks these parts, which would
        // clear the flags and rows.
        record.LeggiDaXml(QDomNode());
        QCOMPARE(record, before);
    }

    // An element written by the earlier, partial record reads into the whole one with every
    // value it held; written again and reread, nothing changes.
    void balanceOptionsReadOlderElement()
    {
        // Holds part of the members. lastPage and csDescrizioneParametri sit in the nested
        // ParametriDlgCC_default, yet are read into the record itself.
        const QString stored = QStringLiteral(
            "<ReportBilancioOpzioni><conBudget>1</conBudget><csIntestazione1>Accounts 2013"
            "</csIntestazione1><csInt_PrecCE>2012</csInt_PrecCE><parametriReport>XL"
            "</parametriReport><ccTesti><ContCampo><cc><nrColonna>1</nrColonna><valore>Utile"
            "</valore></cc></ContCampo></ccTesti><periodo><DatiSelezionaPeriodo>"
            "<csPeriodo_DataFine>20130331</csPeriodo_DataFine><csPeriodo_DataInizio>20130101"
            "</csPeriodo_DataInizio><periodoSpecificato>1</periodoSpecificato></DatiSelezionaPeriodo></periodo>"
            "<ParametriDlgCC_default><lastPage>2</lastPage><csDescrizioneParametri>Q1"
            "</csDescrizioneParametri><apriDialogoImpostazioni/><soloLettura/>"
            "</ParametriDlgCC_default></ReportBilancioOpzioni>");
        ReportBilancioOpzioni options;
        options.LeggiDaXml(Parse(stored).documentElement());
        QCOMPARE(options.csIntestazione1, QStringLiteral("Accounts 2013"));
        QCOMPARE(options.csInt_PrecCE, QStringLiteral("2012"));
        QVERIFY(options.periodo.periodoSpecificato);
        QCOMPARE(options.periodo.csPeriodo_DataInizio, QStringLiteral("20130101"));
        QCOMPARE(options.csDescrizioneParametri, QStringLiteral("Q1"));
        QCOMPARE(options.lastPage, 2);
        QCOMPARE(options.ccTesti.Valore(1), QStringLiteral("Utile"));
        QCOMPARE(options.parametriReport.GetTestoFlags(), QStringLiteral("XL"));

        const QDomElement again = options.ScriviInXml();
        QCOMPARE(again.firstChildElement(QStringLiteral("csIntestazione1")).text(), "Accounts 2013");
        QCOMPARE(again.firstChildElement(QStringLiteral("parametriReport")).text(), "XL");
        ReportBilancioOpzioni reread;
        reread.LeggiDaXml(again);
        // The first write may differ from the stored element; from then on reading and writing
        // have to give the same text.
        QCOMPARE(Text(reread.ScriviInXml()), Text(again));

        // Changes one heading and resets the period, then goes through XML once more: both changes
        // arrive, and the untouched 2012 and XL are still there.
        options.csIntestazione1 = QStringLiteral("Accounts 2014");
        options.periodo.Reset();
        ReportBilancioOpzioni changed;
        changed.LeggiDaXml(options.ScriviInXml());
        QCOMPARE(changed.csIntestazione1, QStringLiteral("Accounts 2014"));
        QVERIFY(!changed.periodo.periodoSpecificato);
        QCOMPARE(changed.csInt_PrecCE, QStringLiteral("2012"));
        QCOMPARE(changed.ScriviInXml().firstChildElement(QStringLiteral("parametriReport")).text(),
                 "XL");
    }

    void groupsOptionsKeepTheRest()
    {
        const QString stored = QStringLiteral(
            "<ReportBilancioPerGruppi_Parametri><conIntestazionePeriodo>1</conIntestazionePeriodo>"
            "<conData>1</conData><csIntestazione4Periodo>Q 2013</csIntestazione4Periodo>"
            "<parametriReport>XE;G2</parametriReport><ccTesti><ContCampo/></ccTesti>"
            "<parametriColonne><listaColonneReport><colonna><idColonna>ACTUAL</idColonna>"
            "<grColonna>PL</grColonna></colonna></listaColonneReport></parametriColonne>"
            "<paramContiPeriodo>"
            "<SuddivisioneSerie_Parametri><tipoSuddivisione>1</tipoSuddivisione>"
            "</SuddivisioneSerie_Parametri></paramContiPeriodo></ReportBilancioPerGruppi_Parametri>");
        ReportBilancioPerGruppi_Parametri options;
        options.LeggiDaXml(Parse(stored).documentElement());
        QVERIFY(options.conData);
        QCOMPARE(options.csIntestazione4Periodo, QStringLiteral("Q 2013"));
        QCOMPARE(options.parametriReport.GetTestoFlags(), QStringLiteral("XE;G2"));
        QCOMPARE(options.paramContiPeriodo.tipoSuddivisione, 1);
        QCOMPARE(options.parametriColonne.colonne.size(), 1);
        QCOMPARE(options.parametriColonne.colonne.first().idColonna, QStringLiteral("ACTUAL"));
        QCOMPARE(options.parametriColonne.colonne.first().grColonna, QStringLiteral("PL"));
        const QDomElement written = options.ScriviInXml();
        // These two have to come back unchanged, children included, so ccTesti still holds its
        // empty ContCampo. The stored element has both, so this cannot be a match of two missing
        // elements.
        for (const char *kept : {"conIntestazionePeriodo", "ccTesti"})
            QCOMPARE(Text(written.firstChildElement(QLatin1String(kept))),
                     Text(Parse(stored).documentElement().firstChildElement(QLatin1String(kept))));
        ReportBilancioPerGruppi_Parametri reread;
        reread.LeggiDaXml(written);
        QCOMPARE(Text(reread.ScriviInXml()), Text(written));
        QCOMPARE(reread.parametriColonne, options.parametriColonne);
        // A missing "parametriReport" empties the flags.
        reread.LeggiDaXml(Parse(QStringLiteral("<ReportBilancioPerGruppi_Parametri/>")).documentElement());
        QVERIFY(reread.parametriReport.GetTestoFlags().isEmpty());
    }

    // Carries an old record over into the options of the groups report. Filled supplies values
    // other than the defaults, so a member left behind is noticed.
    void convertFromVersion6()
    {
        Opzioni6 old = Filled();
        old.conData = true;
        // Set opposite to the other two flags, so a mix-up with either of them shows.
        old.conNumeriPagina = false;
        old.conPaginaIniziale = true;
        old.parametriReport.SetTestoFlags(QStringLiteral("ZE;XL"));
        ReportBilancioPerGruppi_Parametri options;
        // The old record holds "four by period" here. The differing text shows that the conversion
        // leaves this field alone.
        options.csIntestazione4Periodo = QStringLiteral("kept");
        options.ConvertiDaVersione6(old, nullptr);
        QVERIFY(!options.apriDialogoImpostazioni);
        QVERIFY(options.conData);
        QVERIFY(!options.conNumeriPagina);
        QVERIFY(options.conPaginaIniziale);
        QCOMPARE(options.csIntestazione1, old.csIntestazione1);
        QCOMPARE(options.csIntestazione2, old.csIntestazione2);
        QCOMPARE(options.csIntestazione3, old.csIntestazione3);
        QCOMPARE(options.csIntestazione4, old.csIntestazione4);
        QCOMPARE(options.csIntestazione4Periodo, QStringLiteral("kept"));
        QCOMPARE(options.paramContiPeriodo, old.paramContiPeriodo);
        QCOMPARE(options.ccMargini.GetMargin1(), old.ccMargini.GetMargin1());
        // Empty rows excluded: ZE gives way to XE, the other flags stay.
        const QStringList flags = options.parametriReport.GetTestoFlags().split(QLatin1Char(';'));
        QVERIFY(flags.contains(QStringLiteral("XE")));
        QVERIFY(flags.contains(QStringLiteral("XL")));
        QVERIFY(!flags.contains(QStringLiteral("ZE")));
        QCOMPARE(Text(options.customRigaList.documentElement()),
                 Text(old.customRigaList.documentElement()));
        ReportBilancioPerGruppi_Parametri reread;
        reread.LeggiDaXml(options.ScriviInXml());
        QCOMPARE(reread.csIntestazione1, old.csIntestazione1);
        QVERIFY(!reread.apriDialogoImpostazioni);
        QCOMPARE(Text(reread.customRigaList.documentElement()),
                 Text(old.customRigaList.documentElement()));
    }

    // A style element an older document stored reads into the style settings: the fields it
    // names, nothing of what they do not know, and it writes back the whole settings.
    void storedStyleReadsBack()
    {
        // stileSelezionato and nZoom are read into fields; builders is not, and the style settings
        // drop it on writing, whereas the groups options above keep such a part.
        const QString stored = QStringLiteral(
            "<parametriStile><datiStileReport><stileSelezionato>3</stileSelezionato><builders>"
            "<builder><id>2</id></builder></builders><nZoom>80</nZoom></datiStileReport>"
            "</parametriStile>");
        DatiStileReport style;
        style.LeggiDaXml(Parse(stored).documentElement());
        QCOMPARE(style.stileSelezionato, 3);
        QCOMPARE(style.nZoom, 80);
        // Absent from the stored element, so this is the default.
        QCOMPARE(style.csOrientamento, QStringLiteral("auto"));
        const QDomElement written = style.ScriviInXml();
        QCOMPARE(written.firstChildElement(QStringLiteral("stileSelezionato")).text(), "3");
        QVERIFY(written.firstChildElement(QStringLiteral("builders")).isNull());
        DatiStileReport reread;
        reread.LeggiDaXml(written);
        QCOMPARE(reread, style);
    }
};

// Runs the tests under a QCoreApplication, so none of them may need a window system.
QTEST_GUILESS_MAIN(TestBalanceOptions)
#include "tst_balanceoptions.moc"
