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
#include "riassuntoiva_parametri.h"

#include <QTest>

using namespace kiv::col;
using namespace cardtest;

namespace {

// A double-entry document with the Budget table (creation option 5).
struct BudgetBook
{
    BudgetBook()
    {
        ParametriNuovoFile params(IdApplicazione(100, 130, 100));
        params.decimaliImporti = 2;
        params.SetOpzione(5, 1);
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        if (document)
            logic = qobject_cast<ContDoppia *>(document->GetAction());
    }
    ~BudgetBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    KivCartella *document = nullptr;
    ContDoppia *logic = nullptr;
};

} // namespace

class TestCompositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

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
        QTest::newRow("unknown") << "NoSuchReport" << "";
    }
    void titles()
    {
        QFETCH(QString, id);
        Accounting book;
        QVERIFY(book.logic);
        const IPreferiti store = book.logic->GetPreferiti(id);
        QTEST(store.GetTitolo(), "title");
    }

    void newYear()
    {
        BudgetBook book;
        QVERIFY(book.logic);
        ContDoppia *logic = book.logic;
        logic->DatiBaseConta().DataInizio = QStringLiteral("20130101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20131231");
        DatiBaseCartella data = book.document->GetDatiBase();
        data.intestazione1 = QStringLiteral("Accounts 2013 (2013)");
        data.intestazione2 = QStringLiteral("Club 1913");
        book.document->SetDatiBase(data, nullptr);
        logic->Testi().SetString(3, QStringLiteral("Budget 2013 / 2013"));
        KDTabDati *budget = logic->GetTabBudget();
        QVERIFY(budget);
        FillTable(budget, {Row({{Transactions::Date, "20130630"},
                                    {Budget::DateEnd, "20131231"},
                                    {Transactions::Description, "Rent"}})});

        book.document->EnsureSystemTable();
        {
            IPreferiti vat = logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
            RiassuntoIva_Parametri params;
            params.periodo.SetPeriodo(QStringLiteral("20130101"), QStringLiteral("20130331"));
            QVERIFY(params.periodo.periodoSpecificato);
            QVERIFY(vat.SalvaPreferito(QStringLiteral("Q1"), params));
            QVERIFY(vat.Salva(false));
        }

        logic->UpdateCompositionsForNewYear();
        QCOMPARE(logic->GetDatiBaseConta().DataInizio, QStringLiteral("20140101"));
        QCOMPARE(logic->GetDatiBaseConta().DataFine, QStringLiteral("20141231"));
        // First occurrence only.
        QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("Accounts 2014 (2013)"));
        QCOMPARE(book.document->GetDatiBase().intestazione2, QStringLiteral("Club 1913"));
        QString text;
        logic->Testi().GetString(3, text);
        QCOMPARE(text, QStringLiteral("Budget 2014 / 2013"));
        QCOMPARE(budget->GetRighe().At(0).GetCampo(Transactions::Date),
                 QStringLiteral("20140630"));
        QCOMPARE(budget->GetRighe().At(0).GetCampo(Budget::DateEnd), QStringLiteral("20141231"));

        IPreferiti vat = logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
        RiassuntoIva_Parametri params;
        QVERIFY(vat.GetParametriPreferito(QStringLiteral("Q1"), params));
        QVERIFY(!params.periodo.periodoSpecificato);
        QVERIFY(params.periodo.GetDataInizio().isEmpty());
    }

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
        from.logic->Testi().SetString(2, QStringLiteral("Other title"));
        into.logic->Testi().SetString(2, QStringLiteral("Own title"));
        from.document->EnsureSystemTable();
        into.document->EnsureSystemTable();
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
        logic->Testi().SetString(1, QStringLiteral("Page 10"));
        logic->UpdateCompositionsForNewYear();
        QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("Budget 2023"));
        QString text;
        logic->Testi().GetString(1, text);
        QCOMPARE(text, QStringLiteral("Page 10"));
        QVERIFY(logic->GetDatiBaseConta().DataFine.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCompositions)
#include "tst_compositions.moc"
