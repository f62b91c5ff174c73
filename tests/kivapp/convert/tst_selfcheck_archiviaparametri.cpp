// The archive parameters of a double-entry book with VAT as the SpreadsheetML archive sees
// them, on a fixture document held open for the whole run.
//
// The fixture, "unittest/test_archivia_to.ac2", is written here before the class runs (the
// small book of the archive's tests, saved by the document writer) into a temporary folder
// that then serves as the suite's test-data folder. The class runs twice: with the fixture,
// and with a folder that lacks it, which must pass and release nothing. Either way the
// open-files manager holds the same documents afterwards as before; the fixture, once given
// back, stands in the recent-files list.
#include "kivtest.h"

#include "appglobals.h"
#include "archiviato.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtestrunner.h"
#include "libroarchivio.h"
#include "msgmgr.h"
#include "testsuite.h"
#include "tipofile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

class TestCB_ArchiviaTo_parametri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiviaExcel();
    void archiviaExcelFile();
    void cleanupTestCase();

private:
    KivCartella *kivCartella = nullptr;
};

void TestCB_ArchiviaTo_parametri::initTestCase()
{
    const QString fileName = TestSuite::Instance()->GetTestDataPath() +
                             QLatin1String("unittest/test_archivia_to.ac2");
    kivCartella = ToolMgr::GetCartMgr()->Apri(fileName, QString(), 0);
}

// What a SpreadsheetML archive of the book takes: every table present in the rule's order,
// the VAT report and its periods, the accounts by periods, the cards and the file
// information, all on; no enhanced balance sheet, which only PDF has; the VAT summary
// without transactions and percentages; no program started on the file; A4 pages numbered
// on.
void TestCB_ArchiviaTo_parametri::archiviaExcel()
{
    if (!kivCartella)
        QSKIP("the fixture document is missing");
    CB_ArchiviaTo driver(kivCartella, 3);
    const CB_ArchiviaTo_parametri &params = *driver.GetParametri();
    QList<int> expected;
    for (const int id : {100, 103, 150, 110, 105, 106}) {
        if (kivCartella->GetTabDati(id))
            expected << id;
    }
    expected << 111 << 10005 << 10001 << 10003 << 10000;
    QList<int> ids;
    for (const CB_ArchiviaTo_parametri::Item &item : params.exportItemList) {
        ids << item.id;
        QVERIFY2(item.print, qPrintable(QString::number(item.id)));
    }
    QCOMPARE(ids, expected);
    QVERIFY(!params.TrovaElemento(10006));
    QVERIFY(!params.TrovaElemento(10007));
    QVERIFY(!params.parametriIva.includiMov);
    QVERIFY(!params.parametriIva.includiPerc);
    QVERIFY(!params.shellExecute);
    QCOMPARE(params.formatoPagina, QStringLiteral("A4"));
    QVERIFY(params.numerazionePagineProgressiva);
}

// The written workbook: it parses, and its root is the workbook.
void TestCB_ArchiviaTo_parametri::archiviaExcelFile()
{
    if (!kivCartella)
        QSKIP("the fixture document is missing");
    if (!ArchiviaTo::FormatoDisponibile(3))
        QSKIP("needs the SpreadsheetML writer");
    CB_ArchiviaTo driver(kivCartella, 3);
    driver.ImpostaNomeFileDefault();
    driver.GetParametri()->ricalcolaTutto = false;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(driver.Esegui(buffer));
    QDomDocument workbook;
    QString error;
    QVERIFY2(workbook.setContent(buffer.data(), true, &error), qPrintable(error));
    QCOMPARE(workbook.documentElement().localName(), QStringLiteral("Workbook"));
}

void TestCB_ArchiviaTo_parametri::cleanupTestCase()
{
    // The opening is given back with the file kept in the recent-files list.
    if (kivCartella)
        ToolMgr::GetCartMgr()->Release(kivCartella, true);
    kivCartella = nullptr;
}

namespace {

bool WriteFixture(const QString &folder)
{
    const QString unittest = folder + QLatin1String("unittest/");
    if (!QDir().mkpath(unittest))
        return false;
    ContDoppia *book = libroarchivio::NuovoLibro();
    if (!book)
        return false;
    KivCartella *document = book->GetDocument();
    const bool saved = FileCartella::SaveAs(
        *document, unittest + QLatin1String("test_archivia_to.ac2"), false, false);
    ToolMgr::GetCartMgr()->Release(document, false);
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    QTemporaryDir dir;
    QTemporaryDir empty;
    if (!dir.isValid() || !empty.isValid()) {
        qCritical("no temporary folder for the fixture");
        return 1;
    }
    if (!CreateAppGlobals()) {
        qCritical("the application globals could not be made");
        return 1;
    }
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    const QString folder = dir.path() + QLatin1Char('/');
    if (!WriteFixture(folder)) {
        qCritical("the fixture file could not be written");
        DeleteAppGlobals();
        return 1;
    }
    // The class gives its opening back with the file kept in the recent-files list; the run
    // without the fixture adds nothing there.
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->ClearFileList(0);
    const QStringList recentAfter[] = {
        {TipoFile::NormalizzaPath(folder + QLatin1String("unittest/test_archivia_to.ac2"))},
        {TipoFile::NormalizzaPath(folder + QLatin1String("unittest/test_archivia_to.ac2"))}};
    int failures = 0;
    int run = 0;
    for (const QString &path : QStringList{folder, empty.path() + QLatin1Char('/')}) {
        const QVector<KivCartella *> before = ToolMgr::GetCartMgr()->GetDocuments();
        TestSuite::Instance()->SetTestDataPath(path);
        failures += kivtest::RunTestClasses<TestCB_ArchiviaTo_parametri>(argc, argv);
        if (ToolMgr::GetCartMgr()->GetDocuments() != before) {
            qCritical("the run left the open documents changed");
            ++failures;
        }
        if (settings->GetFileList(0) != recentAfter[run]) {
            qCritical("recent files after run %d: %s", run + 1,
                      qPrintable(settings->GetFileList(0).join(QLatin1String(", "))));
            ++failures;
        }
        ++run;
    }
    DeleteAppGlobals();
    return failures;
}

#include "tst_selfcheck_archiviaparametri.moc"
