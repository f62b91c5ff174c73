// Composition stores of an accounting and the move of its settings into the next year:
// the titles of the stores, the year in the titles, print texts and budget, and the periods
// of the stored compositions.
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "datibasecartella.h"
#include "gruppiapplicazioni.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "reportbilancioopzioni.h"
#include "reportbilanciopergruppi_parametri.h"
#include "riassuntoiva_parametri.h"

#include <QDomDocument>

#include <QTest>

using namespace kiv::col;
using namespace cardtest;

namespace {

// A double-entry document with the Budget table (creation option 5).
struct BudgetBook
{
    // Creates the document through the cart manager and takes the logic from its action. If
    // creation fails, or the action is of another class, logic stays null, so a test has to check
    // logic before it uses either field.
    BudgetBook()
    {
        // Of the three parts of the id the middle one is the kind. Kind 130 has both VAT and
        // currencies, and newYear() stores a composition of the VAT report.
        ParametriNuovoFile params(IdApplicazione(100, 130, 100));
        params.decimaliImporti = 2;
        // Options belong to the parameters, so this has to be set before CreaKivCartella() reads
        // them; without it the document would have no Budget table and GetTabBudget() nothing to
        // give.
        params.SetOpzione(5, 1);
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        if (document)
            logic = qobject_cast<ContDoppia *>(document->GetAction());
    }
    // Runs as well when a failed QVERIFY returns from the test early, so the document goes back to
    // the manager before cleanup() deletes the globals.
    ~BudgetBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Given back to the manager by the destructor; null when creation failed.
    KivCartella *document = nullptr;
    // Points at the action of the document and is not released separately: it must not be used
    // once the document is gone.
    ContDoppia *logic = nullptr;
};

} // namespace

// Each test function, and each data row of one, runs between its own init() and cleanup(), so
// documents, messages and registration never pass from one case to the next.
class TestCompositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // The order matters: the message manager is reached through the globals, so they come first,
    // and the double-entry logic has to be registered before a test creates a document, or its
    // action would not be a ContDoppia. Message display is off because the test runs without a
    // GUI.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        // The registration is made outside the globals object, so it is taken back by hand: an
        // empty value replaces what RegisterContDoppia() entered, and the next init() registers it
        // anew.
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    // Ids are matched with their exact case: "ArchiviaHtml" has the title "Html" while
    // "archiviahtml" has none. Titles need not be unique, since the accounting and the VAT report
    // both give "Report".
    void titles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("html") << "ArchiviaHtml" << "Html";
        QTest::newRow("excel") << "ArchiviaExcel" << "ExportExcel";
        QTest::newRow("pdf") << "ArchiviaPdf" << "ExportPdf";
        QTest::newRow("xml") << "ArchiviaXml" << "ExportXml";
        QTest::newRow("journal") << "SingleEntryJournal" << "Single entry journal";
        QTest::newRow("report") << "AccountingReport" << "Report";
        QTest::newRow("vat") << "RiassuntoIva" << "Report";
        QTest::newRow("other case") << "archiviahtml" << "";
        QTest::newRow("enhanced") << "ReportEnhancedSemplice" << "Enhanced Report";
        // Only the last letter separates this id from the one in the next row: with "JC" the title
        // is found, with "Jc" it is empty.
        QTest::newRow("enhanced groups") << "ReportEnhancedGruppiJC"
                                         << "Enhanced balance sheet per groups";
        QTest::newRow("enhanced groups, other case") << "ReportEnhancedGruppiJc" << "";
        QTest::newRow("enhanced, other case") << "reportenhancedsemplice" << "";
        QTest::newRow("unknown") << "NoSuchReport" << "";
    }
    // An unknown id is no failure: the store is still returned, keeps the id it was asked for and
    // has an empty title.
    void titles()
    {
        QFETCH(QString, id);
        Accounting book;
        QVERIFY(book.logic);
        const IPreferiti store = book.logic->GetPreferiti(id);
        // QTEST compares with the "title" column of the current data row, so that column needs no
        // QFETCH.
        QTEST(store.GetTitolo(), "title");
        QCOMPARE(store.GetId(), id);
    }

    // Fills every place that can name the old year (dates, document headers, print texts, budget
    // rows, a stored composition and the periods of the accounting base), runs the update once and
    // checks each place for 2014 or for an emptied period.
    void newYear()
    {
        BudgetBook book;
        QVERIFY(book.logic);
        ContDoppia *logic = book.logic;
        logic->DatiBaseConta().DataInizio = QStringLiteral("20130101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20131231");
        // The base data are taken out, changed and handed back with SetDatiBase(); changing the
        // local variable alone would leave the document as it was.
        DatiBaseCartella data = book.document->GetDatiBase();
        // The year stands twice so that the check can tell a replacement of the first place,
        // "Accounts 2014 (2013)", from one of both places.
        data.intestazione1 = QStringLiteral("Accounts 2013 (2013)");
        // Ends in the same two digits as 2013 but does not contain the year, so it has to come
        // through unchanged.
        data.intestazione2 = QStringLiteral("Club 1913");
        book.document->SetDatiBase(data, nullptr);
        logic->Testi().SetString(3, QStringLiteral("Budget 2013 / 2013"));
        KDTabDati *budget = logic->GetTabBudget();
        QVERIFY(budget);
        // One budget row with both a start and an end date, since the update has to move the two
        // columns by a year each.
        FillTable(budget, {Row({{Transactions::Date, "20130630"},
                                    {Budget::DateEnd, "20131231"},
                                    {Transactions::Description, "Rent"}})});

        // Compositions are kept as system keys of the document, so the system table must exist
        // before a store is saved.
        book.document->EnsureSystemTable();
        {
            // The store lives in this block only. The check after the update asks for a new one,
            // and so sees what the update wrote and not what this object still holds.
            IPreferiti vat = logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
            RiassuntoIva_Parametri params;
            params.periodo.SetPeriodo(QStringLiteral("20130101"), QStringLiteral("20130331"));
            // Guards the later check: were the period not set here, finding it unset after the
            // update would prove nothing.
            QVERIFY(params.periodo.periodoSpecificato);
            // Two steps: the first puts the parameters under the name "Q1" in the store, the
            // second saves the store itself.
            QVERIFY(vat.SalvaPreferito(QStringLiteral("Q1"), params));
            QVERIFY(vat.Salva(false));
        }
        logic->DatiBaseConta().periodoGiornale.SetPeriodo(QStringLiteral("20130101"),
                                                          QStringLiteral("20130331"));
        logic->DatiBaseConta().schedaContoTutte.periodo.SetPeriodo(QStringLiteral("20130401"),
                                                                  QStringLiteral("20130630"));
        // Account and period sit in the same card parameters; the update has to clear the period
        // without resetting the rest.
        logic->DatiBaseConta().schedaContoTutte.csConto = QStringLiteral("1000");

        logic->UpdateCompositionsForNewYear();
        // The document's own periods are last year's no more; the card keeps its account.
        QVERIFY(!logic->GetDatiBaseConta().periodoGiornale.periodoSpecificato);
        // The flag and the dates are checked separately, because a cleared flag could still leave
        // last year's dates behind it.
        QVERIFY(logic->GetDatiBaseConta().periodoGiornale.GetDataInizio().isEmpty());
        QVERIFY(!logic->GetDatiBaseConta().schedaContoTutte.periodo.periodoSpecificato);
        QVERIFY(logic->GetDatiBaseConta().schedaContoTutte.periodo.GetDataFine().isEmpty());
        QCOMPARE(logic->GetDatiBaseConta().schedaContoTutte.csConto, QStringLiteral("1000"));
        QCOMPARE(logic->GetDatiBaseConta().DataInizio, QStringLiteral("20140101"));
        QCOMPARE(logic->GetDatiBaseConta().DataFine, QStringLiteral("20141231"));
        // First occurrence only.
        QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("Accounts 2014 (2013)"));
        QCOMPARE(book.document->GetDatiBase().intestazione2, QStringLiteral("Club 1913"));
        QString text;
        logic->Testi().GetString(3, text);
        QCOMPARE(text, QStringLiteral("Budget 2014 / 2013"));
        // The budget pointer was taken before the update: rows are changed in the same table
        // object, 20130630 becoming 20140630.
        QCOMPARE(budget->GetRighe().At(0).GetCampo(Transactions::Date),
                 QStringLiteral("20140630"));
        QCOMPARE(budget->GetRighe().At(0).GetCampo(Budget::DateEnd), QStringLiteral("20141231"));

        IPreferiti vat = logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
        RiassuntoIva_Parametri params;
        QVERIFY(vat.GetParametriPreferito(QStringLiteral("Q1"), params));
        QVERIFY(!params.periodo.periodoSpecificato);
        QVERIFY(params.periodo.GetDataInizio().isEmpty());
    }

    // The compositions of both enhanced reports take the next year in the first place their
    // header texts hold the old one and lose their period; what the records do not know of
    // the stored element stays.
    void enhancedNewYear()
    {
        Accounting book;
        QVERIFY(book.Fill());
        ContDoppia *logic = book.logic;
        logic->DatiBaseConta().DataInizio = QStringLiteral("20130101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20131231");
        book.document->EnsureSystemTable();
        {
            IPreferiti simple = logic->GetPreferiti(QStringLiteral("ReportEnhancedSemplice"));
            ReportBilancioOpzioni options(book.document);
            options.csIntestazione1 = QStringLiteral("Accounts 2013 (2013)");
            options.csIntestazione3 = QStringLiteral("no year");
            // The year is found inside a date too: "31.12.2013" has to become "31.12.2014", while
            // the 2012 of the next text is left alone.
            options.csInt_CurrentBil = QStringLiteral("31.12.2013");
            options.csInt_PrecBil = QStringLiteral("31.12.2012");
            options.csInt_CurrentCEPeriodo = QStringLiteral("2013");
            // Both reports get this same text. Here it has to stay "Q4 2013"; in the report per
            // groups it becomes "Q4 2014".
            options.csIntestazione4Periodo = QStringLiteral("Q4 2013");
            options.periodo.SetPeriodo(QStringLiteral("20131001"), QStringLiteral("20131231"));
            QVERIFY(simple.SalvaPreferito(QStringLiteral("Year"), options));
            QVERIFY(simple.Salva(false));

            IPreferiti groups = logic->GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
            QDomDocument stored;
            // Built from XML and not field by field, so that the record holds an element it only
            // carries along, the empty column list, which has to survive reading, saving and the
            // update.
            QVERIFY(stored.setContent(QStringLiteral(
                "<ReportBilancioPerGruppi_Parametri><csIntestazione2>2013-2013</csIntestazione2>"
                "<csIntestazione4Periodo>Q4 2013</csIntestazione4Periodo><parametriColonne>"
                "<listaColonneReport/></parametriColonne></ReportBilancioPerGruppi_Parametri>")));
            ReportBilancioPerGruppi_Parametri grouped(book.document, 15000);
            grouped.LeggiDaXml(stored.documentElement());
            // Set after the XML has been read, as that text has no period of its own and the
            // update needs one to remove.
            grouped.paramContiPeriodo.periodo.SetPeriodo(QStringLiteral("20130101"),
                                                         QStringLiteral("20130630"));
            QVERIFY(groups.SalvaPreferito(QStringLiteral("Groups"), grouped));
            QVERIFY(groups.Salva(false));
        }

        logic->UpdateCompositionsForNewYear();

        IPreferiti simple = logic->GetPreferiti(QStringLiteral("ReportEnhancedSemplice"));
        // A new record, so the values compared below can only come from the stored composition.
        ReportBilancioOpzioni options(book.document);
        QVERIFY(simple.GetParametriPreferito(QStringLiteral("Year"), options));
        QCOMPARE(options.csIntestazione1, QStringLiteral("Accounts 2014 (2013)"));
        QCOMPARE(options.csIntestazione3, QStringLiteral("no year"));
        QCOMPARE(options.csInt_CurrentBil, QStringLiteral("31.12.2014"));
        // The previous year's headings name 2012, not the old year.
        QCOMPARE(options.csInt_PrecBil, QStringLiteral("31.12.2012"));
        QCOMPARE(options.csInt_CurrentCEPeriodo, QStringLiteral("2014"));
        // Not among the texts of this report that move on.
        QCOMPARE(options.csIntestazione4Periodo, QStringLiteral("Q4 2013"));
        QVERIFY(!options.periodo.periodoSpecificato);
        QVERIFY(options.periodo.GetDataInizio().isEmpty());

        IPreferiti groups = logic->GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
        ReportBilancioPerGruppi_Parametri grouped(book.document, 15000);
        QVERIFY(groups.GetParametriPreferito(QStringLiteral("Groups"), grouped));
        QCOMPARE(grouped.csIntestazione2, QStringLiteral("2014-2013"));
        QCOMPARE(grouped.csIntestazione4Periodo, QStringLiteral("Q4 2014"));
        QVERIFY(!grouped.paramContiPeriodo.periodo.periodoSpecificato);
        QString list;
        // Reads the raw stored list instead of the parsed record, since the carried element has no
        // field to compare.
        QVERIFY(book.document->GetSystemKey(list, QStringLiteral("PREFERITI"),
                                            QStringLiteral("ReportEnhancedGruppiJC"), QString()));
        QVERIFY(list.contains(QStringLiteral("<listaColonneReport/>")));
        // The accounting base moved on too.
        QCOMPARE(logic->GetDatiBaseConta().DataFine, QStringLiteral("20141231"));
    }

    // With nothing stored, the update must not create an entry: the key of either report stays
    // missing and GetSystemKey() returns false, rather than giving an empty list.
    void enhancedNewYearWithoutCompositions()
    {
        Accounting book;
        QVERIFY(book.Fill());
        book.logic->DatiBaseConta().DataFine = QStringLiteral("20131231");
        book.document->EnsureSystemTable();
        book.logic->UpdateCompositionsForNewYear();
        QString list;
        for (const char *id : {"ReportEnhancedSemplice", "ReportEnhancedGruppiJC"})
            QVERIFY(!book.document->GetSystemKey(list, QStringLiteral("PREFERITI"),
                                                 QLatin1String(id), QString()));
    }

    // The flag goes straight to CopyPreferitiFrom(): 0 takes the print texts of the other
    // document, 1 keeps the document's own.
    void takeSettingsFrom_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("with print texts") << 0;
        QTest::newRow("keeping print texts") << 1;
    }
    void takeSettingsFrom()
    {
        QFETCH(int, flag);
        Accounting from;
        Accounting into;
        QVERIFY(from.Fill());
        QVERIFY(into.Fill());
        ContaDatiBase &source = from.logic->DatiBaseConta();
        source.DataInizio = QStringLiteral("20270101");
        source.DataFine = QStringLiteral("20271231");
        source.ContoUtiliDiCambio = QStringLiteral("6999");
        source.csAddressCity = QStringLiteral("Z\u00fcrich");
        // The two documents get different texts under the same number, so the result shows which
        // side won for each flag.
        from.logic->Testi().SetString(2, QStringLiteral("Other title"));
        into.logic->Testi().SetString(2, QStringLiteral("Own title"));
        from.document->EnsureSystemTable();
        into.document->EnsureSystemTable();
        // One list exists only in the source and the other only in the target. The copy has to add
        // the first without clearing the second.
        QVERIFY(from.document->SetSystemKey(QStringLiteral("<list/>"), QStringLiteral("PREFERITI"),
                                            QStringLiteral("AccountingReport"), QString()));
        QVERIFY(into.document->SetSystemKey(QStringLiteral("<mine/>"), QStringLiteral("PREFERITI"),
                                            QStringLiteral("SchedaConto"), QString()));

        into.logic->CopyPreferitiFrom(from.document, flag);
        const ContaDatiBase &taken = into.logic->GetDatiBaseConta();
        QCOMPARE(taken.DataInizio, QStringLiteral("20270101"));
        QCOMPARE(taken.DataFine, QStringLiteral("20271231"));
        QCOMPARE(taken.ContoUtiliDiCambio, QStringLiteral("6999"));
        QCOMPARE(taken.csAddressCity, QStringLiteral("Z\u00fcrich"));
        QString text;
        into.logic->Testi().GetString(2, text);
        QCOMPARE(text, flag == 0 ? QStringLiteral("Other title") : QStringLiteral("Own title"));
        QString value;
        QVERIFY(into.document->GetSystemKey(value, QStringLiteral("PREFERITI"),
                                            QStringLiteral("AccountingReport"), QString()));
        QCOMPARE(value, QStringLiteral("<list/>"));
        // A list the other document does not have stays.
        QVERIFY(into.document->GetSystemKey(value, QStringLiteral("PREFERITI"),
                                            QStringLiteral("SchedaConto"), QString()));
        QCOMPARE(value, QStringLiteral("<mine/>"));
    }

    // Without dates there is no old year to look for, so texts stay as they are even where they
    // hold a year. The period of a stored composition is removed all the same.
    void newYearWithoutEndDate()
    {
        Accounting book;
        QVERIFY(book.Fill());
        ContDoppia *logic = book.logic;
        logic->DatiBaseConta().DataInizio.clear();
        logic->DatiBaseConta().DataFine.clear();
        DatiBaseCartella data = book.document->GetDatiBase();
        data.intestazione1 = QStringLiteral("Budget 2023");
        book.document->SetDatiBase(data, nullptr);
        // A text with digits but no year: it would show a replacement made with an empty or zero
        // year.
        logic->Testi().SetString(1, QStringLiteral("Page 10"));
        book.document->EnsureSystemTable();
        {
            IPreferiti simple = logic->GetPreferiti(QStringLiteral("ReportEnhancedSemplice"));
            ReportBilancioOpzioni options(book.document);
            options.csIntestazione1 = QStringLiteral("Budget 2023");
            options.periodo.SetPeriodo(QStringLiteral("20230101"), QStringLiteral("20230630"));
            QVERIFY(simple.SalvaPreferito(QStringLiteral("Plan"), options));
            QVERIFY(simple.Salva(false));
        }
        logic->UpdateCompositionsForNewYear();
        {
            IPreferiti simple = logic->GetPreferiti(QStringLiteral("ReportEnhancedSemplice"));
            ReportBilancioOpzioni options(book.document);
            QVERIFY(simple.GetParametriPreferito(QStringLiteral("Plan"), options));
            QCOMPARE(options.csIntestazione1, QStringLiteral("Budget 2023"));
            QVERIFY(!options.periodo.periodoSpecificato);
        }
        QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("Budget 2023"));
        QString text;
        logic->Testi().GetString(1, text);
        QCOMPARE(text, QStringLiteral("Page 10"));
        QVERIFY(logic->GetDatiBaseConta().DataFine.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCompositions)
#include "tst_compositions.moc"
