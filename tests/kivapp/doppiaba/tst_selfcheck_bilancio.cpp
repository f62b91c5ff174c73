// How double-entry books report problems: differences of the openings that only a recheck
// with the rounding methods of today finds, the classic balance sheet for the year and for
// February 2013, and the balance sheet by groups of charts with faults.
//
// The fixtures are written here, before the classes run, into a temporary folder that then
// serves as the suite's test-data folder: small books made by our own code and saved through
// the file format, each worked out by hand below.
#include "appglobals.h"
#include "carrotonda.h"
#include "cleanchart.h"
#include "contamsg.h"
#include "contdoppia.h"
#include "datiselezionaperiodo.h"
#include "doppiamsg.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "reportbilancioopzioni.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportsezionidoppiagruppi.h"
#include "sbilancifixture.h"
#include "stampabilancio.h"
#include "testdocumentholder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <list>

using namespace cleanchart;
using journaltest::Transaction;

// The message record under the name these self-tests have always printed.
using TipoMessaggio = MsgMgrMessage;

namespace {

// A book of the year, saved under path.
bool SaveBook(const QString &path, const QList<TipoRiga> &chart, const QList<TipoRiga> &moves,
              const char *start, const char *end)
{
    journaltest::JournalFile file;
    ContDoppia *logic = file.Logic();
    if (!logic)
        return false;
    logic->DatiBaseConta().DataInizio = QString::fromLatin1(start);
    logic->DatiBaseConta().DataFine = QString::fromLatin1(end);
    // A transaction without date is kept, and left out of the reports with a warning.
    logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
    Fill(logic, chart, moves);
    if (FileCartella::SaveAs(*file.document, path, false, false))
        return true;
    qWarning("%s could not be saved", qPrintable(path));
    return false;
}

bool SaveBook2013(const QString &path, const QList<TipoRiga> &chart, const QList<TipoRiga> &moves)
{
    return SaveBook(path, chart, moves, "20130101", "20131231");
}

bool SaveBook2024(const QString &path, const QList<TipoRiga> &chart, const QList<TipoRiga> &moves)
{
    return SaveBook(path, chart, moves, "20240101", "20241231");
}

// The balance sheet's books of 2013 (accounts 1000, 1010 assets, 2000 a liability).
//
// "errore_utile": 50.00 on 2013-06-10 from 9000, an account without class, to 1000: the
// balance sheet shows 50.00 of profit that the profit and loss statement lacks (DoppiaMsg 29)
// for the year, while February has no movement at all; 20.00 from 1010 to 1000 without date
// (ContaMsg 79) counts for every period. Year: 2 messages, February: 1.
QList<TipoRiga> ErroreUtileChart()
{
    return {AccountRow("1000", "1", ""), AccountRow("1010", "1", ""), AccountRow("2000", "2", ""),
            AccountRow("9000", "", "")};
}

QList<TipoRiga> ErroreUtileMoves()
{
    return {Transaction("20130610", "1000", "9000", "50.00"),
            Transaction("", "1000", "1010", "20.00")};
}

// "senza_gruppi_2013": no groups; 1000 opens at 100.00 against 2000 at -100.00, which has no
// class: assets 100.00 and no liabilities, so the balance sheet's profit of 100.00 has no
// counterpart in any period (DoppiaMsg 29, one message for the year and for February).
// "senza_gruppi_2013b": the same with class 2 on 2000: 100.00 against -100.00, nothing.
QList<TipoRiga> SenzaGruppiChart(bool withClass)
{
    return {AccountRow("1000", "1", "", "100.00"),
            AccountRow("2000", withClass ? "2" : "", "", "-100.00")};
}

// The balance sheet by groups' charts, from the clean chart.
//
// "senza_sezioni": no Section texts at all (DoppiaMsg 56).
QList<TipoRiga> SenzaSezioniChart()
{
    QList<TipoRiga> chart = Chart();
    for (TipoRiga &row : chart)
        row.SetCampo(Acc::Section, QString());
    return chart;
}

// "piano_conti": Section "1" on rows 1, 5 and 10 (three DoppiaMsg 55); 1000 opening 500.01
// against 2000 -500.00, so 00 = 200.01 - 200.00 = 0.01 (DoppiaMsg 29 at row 17, Balance);
// 1000 to 1010 without date (ContaMsg 79): five messages.
QList<TipoRiga> PianoContiChart()
{
    QList<TipoRiga> chart = Chart();
    chart[5].SetCampo(Acc::Section, QStringLiteral("1"));
    chart[10].SetCampo(Acc::Section, QStringLiteral("1"));
    chart[2].SetCampo(Acc::Opening, QStringLiteral("500.01"));
    return chart;
}

QList<TipoRiga> PianoContiMoves()
{
    QList<TipoRiga> moves = Moves();
    moves << Transaction("", "1000", "1010", "10.00");
    return moves;
}

// "ricursione": a group that totals into itself; "ricursione_2": RA into RB into RC into RA.
QList<TipoRiga> RicursioneChart(bool threeGroups)
{
    QList<TipoRiga> chart = Chart();
    if (threeGroups)
        chart << GroupRow("RA", "RB") << GroupRow("RB", "RC") << GroupRow("RC", "RA");
    else
        chart << GroupRow("RX", "RX");
    return chart;
}

bool WriteFixtures(const QString &folder)
{
    const QString unittest = folder + QLatin1String("unittest/");
    if (!QDir().mkpath(unittest))
        return false;
    const auto at = [&unittest](const char *name) {
        return QString(unittest + QLatin1String(name));
    };
    return sbilancitest::WriteSbilanciArrotondamento(folder +
                                                     QLatin1String(sbilancitest::FixtureName())) &&
           SaveBook2013(at("test_bilancio_errore_utile.ac2"), ErroreUtileChart(),
                        ErroreUtileMoves()) &&
           SaveBook2013(at("test_bilancio_senza_gruppi_2013.ac2"), SenzaGruppiChart(false), {}) &&
           SaveBook2013(at("test_bilancio_senza_gruppi_2013b.ac2"), SenzaGruppiChart(true), {}) &&
           SaveBook2024(at("test_bilancio_errore_senza_sezioni.ac2"), SenzaSezioniChart(),
                        Moves()) &&
           SaveBook2024(at("test_bilancio_errore_piano_conti.ac2"), PianoContiChart(),
                        PianoContiMoves()) &&
           SaveBook2024(at("test_bilancio_errore_ricursione.ac2"), RicursioneChart(false),
                        Moves()) &&
           SaveBook2024(at("test_bilancio_errore_ricursione_2.ac2"), RicursioneChart(true),
                        Moves());
}

// The size as the self-tests have always compared it, an unsigned number.
template <typename List> std::list<TipoMessaggio>::size_type Taglia(const List &list)
{
    return static_cast<std::list<TipoMessaggio>::size_type>(list.size());
}

QString Fixture(const char *name)
{
    return TestSuite::Instance()->GetTestDataPath() + QLatin1String(name);
}

// "REP_ERR_DIFFUTILEATTUALE@17:1025" and the like.
QStringList Codes(const QVector<MsgMgrMessage> &messages)
{
    QStringList codes;
    for (const MsgMgrMessage &m : messages)
        codes << QStringLiteral("%1@%2:%3")
                     .arg(m.msgId.section(QStringLiteral("::"), -1))
                     .arg(m.row)
                     .arg(m.column);
    return codes;
}

} // namespace

class TestContDoppia : public QObject
{
    Q_OBJECT

private slots:
    void testVerifica_CiSonoSbilanci_Apertura_Con_Arrotondamento();
};

void TestContDoppia::testVerifica_CiSonoSbilanci_Apertura_Con_Arrotondamento()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(Fixture("unittest/test_sbilanci_arrotondamento.ac2"));
    QVERIFY(kivCartella);
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    const CArrotonda arrotonda =
        CArrotonda(kivCartella->GetDatiBase().decimaliImporto, kivCartella->GetDatiBase().arrotonda)
            .WithoutCompatibility();
    const CArrotonda arrotondaDivisa =
        contaDoppia->GetDatiBaseConta().DecimaliImportiDivisa.WithoutCompatibility();
    // clang-format off
    QVERIFY(!contaDoppia->Verifica_CiSonoSbilanci_Apertura());
    QVERIFY(contaDoppia->Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento( arrotonda, arrotondaDivisa));
    // clang-format on
}

class TestReportBilancio : public QObject
{
    Q_OBJECT

private slots:
    void testVerificaUtileBilancio();
};

// The comparisons keep the expression texts that reports of these self-tests have always shown.
// clang-format off
void TestReportBilancio::testVerificaUtileBilancio()
{
    TestDocumentHolder holder;
    DatiSelezionaPeriodo febbraio;
    febbraio.periodoSpecificato = true;
    febbraio.csPeriodo_DataInizio = QStringLiteral("20130201");
    febbraio.csPeriodo_DataFine = QStringLiteral("20130228");

    KivCartella *kivCartella = holder.Open(Fixture("unittest/test_bilancio_errore_utile.ac2"));
    QVERIFY(kivCartella);
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioOpzioni opzioni(kivCartella);
        StampaBilancio report(contaDoppia, &opzioni);
        report.Calcola();
        QVERIFY(report.VerificaSerie());
        QCOMPARE(Taglia(report.GetMessaggi()), (std::list<TipoMessaggio>::size_type) 2);
        ReportBilancioOpzioni opzioni2(kivCartella);
        opzioni2.periodo = febbraio;
        StampaBilancio report2(contaDoppia, &opzioni2);
        report2.Calcola();
        QVERIFY(report2.VerificaSerie());
        QCOMPARE(Taglia(report2.GetMessaggi()), (std::list<TipoMessaggio>::size_type) 1);
    }

    kivCartella = holder.Open(Fixture("unittest/test_bilancio_senza_gruppi_2013.ac2"));
    QVERIFY(kivCartella);
    contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioOpzioni opzioni3(kivCartella);
        StampaBilancio report3(contaDoppia, &opzioni3);
        report3.Calcola();
        QVERIFY(report3.VerificaSerie());
        QCOMPARE(Taglia(report3.GetMessaggi()), (std::list<TipoMessaggio>::size_type) 1);
        ReportBilancioOpzioni opzioni4(kivCartella);
        opzioni4.periodo = febbraio;
        StampaBilancio report4(contaDoppia, &opzioni4);
        report4.Calcola();
        QVERIFY(report4.VerificaSerie());
        QCOMPARE(Taglia(report4.GetMessaggi()), (std::list<TipoMessaggio>::size_type) 1);
    }

    kivCartella = holder.Open(Fixture("unittest/test_bilancio_senza_gruppi_2013b.ac2"));
    QVERIFY(kivCartella);
    contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioOpzioni opzioni5(kivCartella);
        StampaBilancio report5(contaDoppia, &opzioni5);
        report5.Calcola();
        QVERIFY(!report5.VerificaSerie());
        QCOMPARE(Taglia(report5.GetMessaggi()), (std::list<TipoMessaggio>::size_type) 0);
        ReportBilancioOpzioni opzioni6(kivCartella);
        opzioni6.periodo = febbraio;
        StampaBilancio report6(contaDoppia, &opzioni6);
        report6.Calcola();
        QVERIFY(!report6.VerificaSerie());
        QCOMPARE(Taglia(report6.GetMessaggi()), (std::list<TipoMessaggio>::size_type) 0);
    }
}

// clang-format on

class TestReportSezioniDoppiaJC : public QObject
{
    Q_OBJECT

private slots:
    void testVerificaErroriPianoConti();
    void testVerificaErroriRicursivita();
};

void TestReportSezioniDoppiaJC::testVerificaErroriPianoConti()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella =
        holder.Open(Fixture("unittest/test_bilancio_errore_senza_sezioni.ac2"));
    QVERIFY(kivCartella);
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioPerGruppi_Parametri parametri(contaDoppia, 15000);
        ReportSezioniDoppiaGruppi report(contaDoppia, &parametri, 15000);
        report.Crea();
        QVERIFY(report.Errori());
        // Without headings the rows stand in a section the builder adds, without row.
        QVERIFY(Codes(report.GetErrori()).contains(QStringLiteral("wrnPianoSenzaSezioni@-1:0")));
    }

    kivCartella = holder.Open(Fixture("unittest/test_bilancio_errore_piano_conti.ac2"));
    QVERIFY(kivCartella);
    contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioPerGruppi_Parametri parametri2(contaDoppia, 15000);
        ReportSezioniDoppiaGruppi report2(contaDoppia, &parametri2, 15000);
        report2.Crea();
        QVERIFY(report2.Errori());
        // clang-format off
        QCOMPARE(Taglia(report2.GetErrori()), (std::list<TipoMessaggio>::size_type) 5);
        // clang-format on
        // The five by code: the three "1" sections, the difference group, the undated
        // transaction.
        QCOMPARE(Codes(report2.GetErrori()),
                 (QStringList{"errSezioneDoppia@1:4", "errSezioneDoppia@5:4",
                              "errSezioneDoppia@10:4", "REP_ERR_DIFFUTILEATTUALE@17:1025",
                              "wrnRegistrazioneSenzaDataNonInclusaInStampa@-1:0"}));
    }
}

void TestReportSezioniDoppiaJC::testVerificaErroriRicursivita()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(Fixture("unittest/test_bilancio_errore_ricursione.ac2"));
    QVERIFY(kivCartella);
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioPerGruppi_Parametri parametri(contaDoppia, 15000);
        ReportSezioniDoppiaGruppi report(contaDoppia, &parametri, 15000);
        report.Crea();
        QVERIFY(report.Errori());
    }

    kivCartella = holder.Open(Fixture("unittest/test_bilancio_errore_ricursione_2.ac2"));
    QVERIFY(kivCartella);
    contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    {
        ReportBilancioPerGruppi_Parametri parametri2(contaDoppia, 15000);
        ReportSezioniDoppiaGruppi report2(contaDoppia, &parametri2, 15000);
        report2.Crea();
        QVERIFY(report2.Errori());
        QVERIFY(Codes(report2.GetErrori()).join(' ').contains(QLatin1String("ERR_RICORSIONEINF")));
    }
}

// What the checks above take for granted of the fixtures: the clean chart they come from
// reports nothing, so every message is the fault written into its copy.
class TestBilancioFixtures : public QObject
{
    Q_OBJECT

private slots:
    void cleanChartReportsNothing();
    void roundingBookAsWritten();
    void balanceSheetMessagesByCode();
};

// The counts of the classic balance sheet are the faults worked out above: the profit
// difference of June for the year only, the undated transaction in every period.
void TestBilancioFixtures::balanceSheetMessagesByCode()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(Fixture("unittest/test_bilancio_errore_utile.ac2"));
    QVERIFY(kivCartella);
    auto *book = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(book);
    const auto codes = [book, kivCartella](bool february) {
        ReportBilancioOpzioni options(kivCartella);
        if (february) {
            options.periodo.periodoSpecificato = true;
            options.periodo.csPeriodo_DataInizio = QStringLiteral("20130201");
            options.periodo.csPeriodo_DataFine = QStringLiteral("20130228");
        }
        StampaBilancio report(book, &options);
        report.Calcola();
        QStringList list;
        for (const MsgBase &message : report.GetMessaggi())
            list << message.GetMsgId().section(QStringLiteral("::"), -1);
        return list;
    };
    QCOMPARE(codes(false), (QStringList{"REP_ERR_DIFFUTILEATTUALE",
                                        "wrnRegistrazioneSenzaDataNonInclusaInStampa"}));
    QCOMPARE(codes(true), QStringList{"wrnRegistrazioneSenzaDataNonInclusaInStampa"});
}

// The rounding book keeps the compatible method and the opening worked out in its builder:
// 10.01 francs for 100.00 XEU, sixteen transactions; its own recheck leaves no difference.
void TestBilancioFixtures::roundingBookAsWritten()
{
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(Fixture(sbilancitest::FixtureName()));
    QVERIFY(kivCartella);
    auto *book = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(book);
    QCOMPARE(kivCartella->GetDatiBase().arrotonda, int(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4));
    QCOMPARE(book->GetDatiBaseConta().DecimaliImportiDivisa,
             CArrotonda(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4));
    QCOMPARE(book->GetTabMovimenti()->GetRowCount(), 16);
    int row = -1;
    QVERIFY(book->GetTabConti()->FindRiga(Acc::Account, QStringLiteral("1030"), row) && row >= 0);
    QCOMPARE(book->GetTabConti()->GetRighe().At(row).GetCampo(Acc::Opening),
             QStringLiteral("10.01"));
    book->RecheckAll();
    QCOMPARE(book->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());
    QVERIFY(!book->Verifica_CiSonoSbilanci_Apertura());
}

void TestBilancioFixtures::cleanChartReportsNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + QLatin1String("/clean.ac2");
    QVERIFY(SaveBook2024(path, Chart(), Moves()));
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(path);
    QVERIFY(kivCartella);
    auto *contaDoppia = qobject_cast<ContDoppia *>(kivCartella->GetAction());
    QVERIFY(contaDoppia);
    ReportBilancioPerGruppi_Parametri parametri(contaDoppia, 15000);
    ReportSezioniDoppiaGruppi report(contaDoppia, &parametri, 15000);
    QVERIFY(report.Crea());
    QCOMPARE(Codes(report.GetErrori()), QStringList());
    QVERIFY(!report.Errori());
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qCritical("no temporary folder for the fixtures");
        return 1;
    }
    const QString folder = dir.path() + QLatin1Char('/');
    if (!CreateAppGlobals()) {
        qCritical("the application globals could not be made");
        return 1;
    }
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    if (!WriteFixtures(folder)) {
        qCritical("the fixture files could not be written");
        return 1;
    }
    TestSuite::Instance()->SetTestDataPath(folder);
    const int result =
        kivtest::RunTestClasses<TestContDoppia, TestReportBilancio, TestReportSezioniDoppiaJC,
                                TestBilancioFixtures>(argc, argv);
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    return result;
}

#include "tst_selfcheck_bilancio.moc"
