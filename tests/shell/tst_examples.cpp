// The documents the program ships in "Examples/": the catalogue of the new-file templates by
// country and language, every template opened as the new-file command opens it (rechecked,
// no message, no opening balance, nothing left on the difference line, balance sheet and
// profit and loss on one page each), and the currency list of the accounting properties.
#include "appglobals.h"
#include "columnids.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "kivtest.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "printerpage.h"
#include "reportbilancioopzioni.h"
#include "reportexportertool.h"
#include "reportqtout.h"
#include "reportsemplice.h"
#include "reportsempliceopzioni.h"
#include "stampabilancio.h"
#include "storicocambi.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

using namespace kiv::col;

namespace {

const QString ExamplesBesideProgram = QStringLiteral(KIVANO_EXAMPLES_DIR "/");

// The catalogue's template lines (not the countries).
QVector<ContCampo> CatalogueTemplateLines()
{
    ListaContCampo lines;
    GruppiApplicazioni::LeggiEsempi(lines, ExamplesBesideProgram);
    QVector<ContCampo> templates;
    for (int i = 0; i < lines.GetCount(); ++i) {
        if (lines.At(i)[1].toUpper() != QLatin1String("COUNTRY"))
            templates.append(lines.At(i));
    }
    return templates;
}

QString DocumentMessages(KivCartella *document)
{
    QStringList lines;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        lines.append(message.msgId + QLatin1Char(' ') + message.text + QLatin1Char(' ') +
                     message.extraText);
    }
    return lines.join(QLatin1String("; "));
}

// The pages a report takes on an A4 printer, laid out as the print preview lays it out.
int ReportPagesOnA4(const std::function<bool(Report::DocumentNode *, Report::CssStyleSheet *,
                                             const QList<double> &)> &build)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    const QMarginsF margins = Report::PrinterMargin(&printer);
    if (!build(&document, &sheet,
               {margins.left(), margins.top(), margins.right(), margins.bottom()}))
        return -1;
    Report::CssPageSize size = Report::PageSizeOfSheet(&sheet);
    if (size.GetKind() == Report::CssPageSize::KindDefault)
        size = Report::PageSizeFromPrinter(&printer, Report::CssPageSize::Portrait);
    const QPair<double, double> page = size.GetOrientedSize();
    Report::ReportQtOut out(QString(), page.first, page.second);
    if (!out.Layout(&document, &sheet, &printer))
        return -1;
    return out.GetPageCount();
}

} // namespace

class TestExamples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueByCountryAndLanguage_data();
    void catalogueByCountryAndLanguage();
    void everyFileListedAndFound();
    void templateOpensClean_data();
    void templateOpensClean();
    void currencyList_data();
    void currencyList();

private:
    QTemporaryDir m_dir;
};

void TestExamples::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    RegisterKivRubrica();
    QVERIFY2(QFileInfo(ExamplesBesideProgram + QLatin1String("kivano.cfg")).isFile(),
             qPrintable(ExamplesBesideProgram));
}

void TestExamples::init()
{
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetCartMgr()->SetExamplesDirectoryProvider([] { return ExamplesBesideProgram; });
}

void TestExamples::cleanup()
{
    DeleteAppGlobals();
}

void TestExamples::catalogueByCountryAndLanguage_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("offered");
    // Each Swiss language gets the two VAT methods, the company without VAT, the multi-currency
    // company (100.100 twice: Swiss and international share none), the association, the
    // household and the address book; each international language the four without a country.
    const auto swiss = [](const QString &l) {
        return QStringList{"100.110 ch-company-vat-effective-" + l,
                           "100.110 ch-company-vat-flatrate-" + l,
                           "100.100 ch-company-" + l,
                           "100.120 ch-multicurrency-" + l,
                           "110.100 association-" + l,
                           "130.100 household-" + l,
                           "400.120 addressbook-" + l};
    };
    const auto international = [](const QString &l) {
        return QStringList{"100.100 company-" + l, "110.100 association-" + l,
                           "130.100 household-" + l, "400.120 addressbook-" + l};
    };
    QTest::newRow("Schweiz (Deutsch)") << "DE_CH;DE_LI" << swiss("de");
    QTest::newRow("Suisse (français)") << "FR_CH" << swiss("fr");
    QTest::newRow("Svizzera (italiano)") << "IT_CH" << swiss("it");
    QTest::newRow("Switzerland (English)") << "EN_CH" << swiss("en");
    QTest::newRow("Deutsch (international)") << "DE;DE_DE;DE_AT;DE_LU;DE_BE" << international("de");
    QTest::newRow("Français (international)")
        << "FR;FR_FR;FR_BE;FR_LU;FR_CA" << international("fr");
    QTest::newRow("Italiano (internazionale)") << "IT;IT_IT;IT_SM" << international("it");
    QTest::newRow("English (international)")
        << "EN;EN_US;EN_GB;EN_IE;EN_AU;EN_CA;EN_NZ" << international("en");
}

void TestExamples::catalogueByCountryAndLanguage()
{
    QFETCH(QString, country);
    QFETCH(QStringList, offered);
    ListaContCampo lines;
    QVERIFY(GruppiApplicazioni::LeggiEsempi(lines, ExamplesBesideProgram));
    ListaContCampo countries;
    GruppiApplicazioni::ListaNazioni(lines, countries);
    QCOMPARE(countries.GetCount(), 8);
    const int row = countries.FindByValue(1, country);
    QVERIFY2(row >= 0, qPrintable(country));
    QCOMPARE(countries.At(row)[3], QString::fromUtf8(QTest::currentDataTag()));

    QStringList found;
    const QVector<QPair<int, int>> kinds = {{100, 100}, {100, 110}, {100, 120},
                                            {110, 100}, {130, 100}, {400, 120}};
    for (const auto &kind : kinds) {
        ListaContCampo examples;
        GruppiApplicazioni::ListaEsempi(kind.first, kind.second, country, lines, examples);
        // The blank file always closes the list.
        QVERIFY(examples.GetCount() >= 1);
        QCOMPARE(examples.At(examples.GetCount() - 1)[1], QString());
        for (int i = 0; i + 1 < examples.GetCount(); ++i) {
            QVERIFY(!examples.At(i)[3].isEmpty());
            found.append(QStringLiteral("%1.%2 %3")
                             .arg(kind.first)
                             .arg(kind.second)
                             .arg(QFileInfo(examples.At(i)[1]).completeBaseName()));
        }
    }
    found.sort();
    offered.sort();
    QCOMPARE(found, offered);
}

void TestExamples::everyFileListedAndFound()
{
    QStringList listed;
    for (const ContCampo &line : CatalogueTemplateLines()) {
        QVERIFY2(QFileInfo(line[5]).isFile(), qPrintable(line[5]));
        listed.append(QFileInfo(line[5]).fileName());
    }
    // The currency list is no template; every other document of the folder is offered.
    QStringList shipped =
        QDir(ExamplesBesideProgram).entryList({QStringLiteral("*.ac2")}, QDir::Files);
    shipped.removeAll(QStringLiteral("exchange.ac2"));
    listed.removeDuplicates();
    listed.sort();
    shipped.sort();
    QCOMPARE(listed, shipped);
    // 7 Swiss families in 4 languages and the international company in 4: 32.
    QCOMPARE(shipped.size(), 32);
}

void TestExamples::templateOpensClean_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("kind");
    QStringList seen;
    for (const ContCampo &line : CatalogueTemplateLines()) {
        const QString name = QFileInfo(line[5]).fileName();
        if (seen.contains(name))
            continue;
        seen.append(name);
        QTest::newRow(qPrintable(name)) << line[5] << line.GetInt(1) << line.GetInt(2);
    }
}

void TestExamples::templateOpensClean()
{
    QFETCH(QString, file);
    QFETCH(int, group);
    QFETCH(int, kind);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->ApriFile(file, QString(), false, true, false, false, true);
    QVERIFY2(document, qPrintable(file));
    const auto release = qScopeGuard([&] { manager->Release(document, false); });
    QCOMPARE(document->GetIdApplicazione().GetGroup(), group);
    QCOMPARE(document->GetIdApplicazione().GetNumber(), kind);
    QVERIFY(document->GetAction());
    document->GetAction()->RecheckAll();
    QCOMPARE(DocumentMessages(document), QString());

    auto *accounting = dynamic_cast<ContBase *>(document->GetAction());
    if (!accounting) {
        // The address book: its example row is there to be overwritten.
        QVERIFY(dynamic_cast<KivRubrica *>(document->GetAction()));
        return;
    }
    // Nothing has been booked: no opening balance anywhere, in any currency.
    for (KDTabDati *table : {accounting->GetTabConti(), accounting->GetTabCategorie()}) {
        if (!table)
            continue;
        QVERIFY(table->GetRowCount() > 1);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            const TipoRiga &cells = table->GetRighe().At(row);
            for (int column : {Accounts::Opening, Accounts::OpeningCurrency, Accounts::Balance})
                QVERIFY2(cells.GetCampo(column).isEmpty(),
                         qPrintable(QStringLiteral("row %1 column %2: %3")
                                        .arg(row + 1)
                                        .arg(column)
                                        .arg(cells.GetCampo(column))));
        }
    }
    const ContaDatiBase &data = accounting->GetDatiBaseConta();
    QCOMPARE(data.DifferenzaSaldiIniziali, QString());
    QCOMPARE(data.DifferenzaDareAvere, QString());

    if (auto *doubleEntry = dynamic_cast<ContDoppia *>(accounting)) {
        // The difference line of the totals and of the chart's own group 00.
        int row = -1;
        QVERIFY(doubleEntry->GetTabTotali()->FindRiga(Totals::Group, QStringLiteral("00"), row));
        QCOMPARE(doubleEntry->GetTabTotali()->GetRighe().At(row).GetCampo(Totals::Balance),
                 QString());
        QCOMPARE(doubleEntry->GetTabTotali()->GetRighe().At(row).GetCampo(Totals::Opening),
                 QString());
        QVERIFY(doubleEntry->GetTabConti()->FindRiga(Accounts::Group, QStringLiteral("00"), row));
        QCOMPARE(doubleEntry->GetTabConti()->GetRighe().At(row).GetCampo(Accounts::Balance),
                 QString());
        // Two classes a page: the balance sheet on the first, profit and loss on the second,
        // also when every account of the chart is printed with its zero balance.
        for (bool zeroBalances : {false, true}) {
            ReportBilancioOpzioni options(document);
            options.dueClassiPerPagina = true;
            options.conSaldiAZero = zeroBalances;
            StampaBilancio sheet(doubleEntry, &options);
            sheet.Calcola();
            const int pages =
                ReportPagesOnA4([&](Report::DocumentNode *report, Report::CssStyleSheet *styles,
                                    const QList<double> &margins) {
                    return sheet.Stampa(report, styles, margins);
                });
            QVERIFY2(
                pages == 2,
                qPrintable(
                    QStringLiteral("%1 pages with zero balances %2").arg(pages).arg(zeroBalances)));
        }
        return;
    }
    // The income and expense report: the estate and the result, together on one page.
    auto *cash = dynamic_cast<ContCassa *>(accounting);
    QVERIFY(cash);
    ReportSempliceOpzioni options;
    ReportSemplice report(cash, &options);
    const int pages = ReportPagesOnA4(
        [&](Report::DocumentNode *out, Report::CssStyleSheet *styles,
            const QList<double> &margins) { return report.Crea(out, styles, margins); });
    QCOMPARE(pages, 1);
}

void TestExamples::currencyList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("decimals");
    // ISO 4217 minor units: yen and CFA franc without, the Gulf dinars with three.
    QTest::newRow("Swiss franc") << "CHF"
                                 << "CHF Swiss Franc" << 2;
    QTest::newRow("euro") << "EUR"
                          << "EUR Euro" << 2;
    QTest::newRow("yen") << "JPY"
                         << "JPY Yen" << 0;
    QTest::newRow("Kuwaiti dinar") << "KWD"
                                   << "KWD Kuwaiti Dinar" << 3;
    QTest::newRow("CFA franc BCEAO") << "XOF"
                                     << "XOF CFA Franc BCEAO" << 0;
    QTest::newRow("Caribbean guilder") << "XCG"
                                       << "XCG Caribbean Guilder" << 2;
}

void TestExamples::currencyList()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(int, decimals);
    ListaRighe rows;
    QVERIFY(StoricoCambi::Cambio_CaricaFileDivise(rows, true));
    QCOMPARE(DocumentMessages(nullptr), QString());
    // 155 codes in force, none twice, and the empty row a new table keeps for typing.
    int withCode = 0;
    for (int i = 0; i < rows.GetCount(); ++i)
        withCode += rows.At(i).GetCampo(ExchangeRates::Currency).isEmpty() ? 0 : 1;
    QCOMPARE(withCode, 155);
    ListaContCampo list;
    QVERIFY(StoricoCambi::Cambio_ListaDivise(rows, list));
    // One entry a code and the empty one of the rows without reference currency.
    QCOMPARE(list.GetCount(), 156);
    const int entry = list.FindByValue(1, code);
    QVERIFY2(entry >= 0, qPrintable(code));
    QCOMPARE(list.At(entry)[3], shown);
    QString found;
    QVERIFY(StoricoCambi::Cambio_TrovaDecimaliDivisa(rows, code, found));
    // As written: the properties preset the decimals from this text, so "0" must not be lost.
    QCOMPARE(found, QString::number(decimals));
    // Withdrawn codes are not offered.
    for (const char *withdrawn : {"HRK", "BGN", "ANG", "VEF", "SLL", "ZWL"})
        QCOMPARE(list.FindByValue(1, QString::fromLatin1(withdrawn)), -1);
}

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
