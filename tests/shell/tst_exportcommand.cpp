// The external command "export" run by a second program process: a whole exchange-rate history
// and one table of a double-entry book in the XML form, which xmllint accepts; a table export
// without a file name and one into a folder nobody may write fail with a non-zero exit code and
// leave what was there; "export_use_param" brings in the options used last.
#include "pr2app.h"

#include "appglobals.h"
#include "archiviato.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "scripttexts.h"
#include "shelltestdocument.h"
#include "storicocambi.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "yearfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

int RunKivano(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    if (!program.waitForFinished(-1)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

QByteArray Bytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An exchange-rate history with two rates, saved; with stored export options when asked.
bool WriteRates(const QString &path, bool storeDataOnly)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document =
        manager->CreaKivCartella(ParametriNuovoFile(IdApplicazione(100, 200, 100)), false);
    if (!document)
        return false;
    KDTabDati *rates = document->GetTabDati(document->GetMainTableId());
    bool ok = rates != nullptr;
    if (ok) {
        QString currency = QStringLiteral("EUR");
        QString rate = QStringLiteral("1.5");
        ok = rates->SetCampo(0, StoricoCambi::Currency, currency) &&
             rates->SetCampo(0, StoricoCambi::Rate, rate);
    }
    if (ok && storeDataOnly) {
        ArchiviaToNormale driver(document, 2);
        driver.CaricaPreferito();
        driver.Opzioni()->esportaComeDati = true;
        ok = driver.SalvaPreferito(false);
    }
    ok = ok && FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return ok;
}

bool XmllintAccepts(const QString &path)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return false;
    return QProcess::execute(xmllint, {QStringLiteral("--noout"), path}) == 0;
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        m_application = std::make_unique<Pr2App>();
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        QVERIFY(settings);
        settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        RegisterContDoppia();
        RegisterStoricoCambi();
    }
    void cleanupTestCase() { m_application.reset(); }

    void wholeRateHistory()
    {
        const QString book = m_dir.filePath(QStringLiteral("rates.ac2"));
        QVERIFY(WriteRates(book, false));
        QCOMPARE(RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                            QStringLiteral("-cmd_p2=xml"), QStringLiteral("-cmd_p1=rates.xml"),
                            QStringLiteral("-cmd_exit=1")}),
                 0);
        const QString out = m_dir.filePath(QStringLiteral("rates.xml"));
        QVERIFY2(XmllintAccepts(out), "xmllint --noout accepts the export");
        const QByteArray xml = Bytes(out);
        QVERIFY(xml.contains("<Table ID=\"ExchangeRates\">"));
        QVERIFY(xml.contains("<EUR>") || xml.contains(">EUR<"));
        // The file information goes along (includiStat is on by default).
        QVERIFY(xml.contains("<IdXml>ProgramVersion</IdXml>") || xml.contains(">ProgramVersion<"));
        QVERIFY(xml.contains("<DocumentProperties>"));
        QCOMPARE(xml.count("<Table ID="), 2);
    }

    // The stored options come in only with "export_use_param".
    void lastOptionsOnlyWhenAsked()
    {
        const QString book = m_dir.filePath(QStringLiteral("stored.ac2"));
        QVERIFY(WriteRates(book, true));
        const QString out = m_dir.filePath(QStringLiteral("stored.xml"));
        const QStringList command{QStringLiteral("-cmd=export"),
                                  QLatin1String("-cmd_file=") + book,
                                  QStringLiteral("-cmd_p2=xml"), QLatin1String("-cmd_p1=") + out,
                                  QStringLiteral("-cmd_exit=1")};
        QCOMPARE(RunKivano(command), 0);
        QVERIFY(Bytes(out).contains("<DocumentProperties>"));
        QCOMPARE(RunKivano(command + QStringList{QStringLiteral("-export_use_param=1")}), 0);
        QVERIFY(Bytes(out).startsWith("<?xml version=\"1.0\"?>\n<AC2 version=\"1.0\">\n<Table"));
    }

    void oneTableOfABook()
    {
        const QString book = m_dir.filePath(QStringLiteral("books.ac2"));
        QVERIFY(shelltest::WriteDoubleEntryFile(book));
        const QString out = m_dir.filePath(QStringLiteral("transactions.xml"));
        QCOMPARE(RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                            QStringLiteral("-cmd_table=Transactions"),
                            QStringLiteral("-cmd_p2=xml"), QLatin1String("-cmd_p1=") + out,
                            QStringLiteral("-cmd_exit=1")}),
                 0);
        QVERIFY(XmllintAccepts(out));
        const QByteArray xml = Bytes(out);
        QCOMPARE(xml.count("<Table ID="), 1);
        QVERIFY(xml.contains("<Table ID=\"Transactions\">"));

        // Unknown names: no file, a non-zero exit code.
        for (const char *format : {"Excel", "pdf2", ""}) {
            const QString none = m_dir.filePath(QStringLiteral("none.out"));
            QVERIFY(RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                               QStringLiteral("-cmd_table=Transactions"),
                               QLatin1String("-cmd_p2=") + QLatin1String(format),
                               QLatin1String("-cmd_p1=") + none, QStringLiteral("-cmd_exit=1")}) !=
                    0);
            QVERIFY(!QFile::exists(none));
        }
    }

    // A book with three transactions as a page that the XHTML DTD accepts, and as a workbook
    // of one worksheet with the three rows.
    void pageAndWorkbookOfATable()
    {
        const QString book = m_dir.filePath(QStringLiteral("three.ac2"));
        {
            KivCartella *document = shelltest::NewDoubleEntryDocument();
            QVERIFY(document);
            KDTabDati *transactions = document->GetTabDati(103);
            QVERIFY(transactions);
            int description = 0;
            QVERIFY(transactions->GetStruttura().GetColonne().FindColumnByXmlName(
                QStringLiteral("Description"), description, true));
            ListaRighe rows;
            rows.SetTipo(ListaRighe::TIPO_RIGHE);
            for (int row = 0; row < 3; ++row) {
                TipoRiga entry;
                entry.SetCampo(description, QStringLiteral("Entry <%1> & \"more\"").arg(row + 1));
                rows.AppendRiga(entry, true);
            }
            transactions->SetRighe(rows);
            QCOMPARE(transactions->GetRowCount(), 3);
            QVERIFY(FileCartella::SaveAs(*document, book, false, false));
            ToolMgr::GetCartMgr()->Release(document, false);
        }
        const QString page = m_dir.filePath(QStringLiteral("t.html"));
        QCOMPARE(RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                            QStringLiteral("-cmd_table=Transactions"),
                            QStringLiteral("-cmd_p2=html"), QLatin1String("-cmd_p1=") + page,
                            QStringLiteral("-cmd_exit=1")}),
                 0);
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        QVERIFY(!xmllint.isEmpty());
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--valid"),
                             QStringLiteral("--nonet"), page});
        QVERIFY(lint.waitForFinished(-1));
        QCOMPARE(QString::fromUtf8(lint.readAllStandardError()), QString());
        QCOMPARE(lint.exitCode(), 0);
        QVERIFY(Bytes(page).contains("Entry &lt;2&gt; &amp; \"more\""));

        const QString workbook = m_dir.filePath(QStringLiteral("t.xls"));
        QCOMPARE(RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                            QStringLiteral("-cmd_table=Transactions"),
                            QStringLiteral("-cmd_p2=excel"), QLatin1String("-cmd_p1=") + workbook,
                            QStringLiteral("-cmd_exit=1")}),
                 0);
        QVERIFY(XmllintAccepts(workbook));
        const QByteArray bytes = Bytes(workbook);
        QCOMPARE(bytes.count("<Worksheet "), 1);
        // Data rows from sheet row 12: three, numbered 1 to 3.
        for (int row = 1; row <= 3; ++row) {
            QVERIFY(bytes.contains(QStringLiteral("<Row ss:Index=\"%1\" ss:StyleID=\"\">\n"
                                                  "<Cell ss:Index=\"2\"><Data ss:Type="
                                                  "\"Number\">%2</Data>")
                                       .arg(row + 11)
                                       .arg(row)
                                       .toUtf8()));
        }
        QVERIFY(!bytes.contains("<Row ss:Index=\"15\""));
        QVERIFY(bytes.contains("Entry &lt;3&gt; &amp; &quot;more&quot;"));
    }

    // Without a file name: the saving error is logged and the exit code is not 0.
    // The transactions of a VAT book, every column of its view, exported to PDF from the
    // command line: the page setup's default shrinks the table to the page width, but some 45
    // columns would print at about a third of their size (3 pt), so they go on in column
    // groups, one below the other while the page has room: with a dozen transactions every
    // column header is on the first page, date, document and description head every group,
    // no text is below 6 pt, and the description keeps to one line.
    void vatBookTransactionsFitThePage()
    {
        for (const char *tool : {"pdftotext", "qpdf"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL("poppler-utils and qpdf are not installed: scripts/install-deps.sh");
        }
        const QString book = m_dir.filePath(QStringLiteral("vat.ac2"));
        QStringList headers;
        {
            ParametriNuovoFile params(IdApplicazione(100, 110, 100));
            params.decimaliImporti = 2;
            KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
            QVERIFY(document);
            KDTabDati *transactions = document->GetTabDati(103);
            QVERIFY(transactions);
            // The view the user made to see every column of the book: some 30 columns.
            StruTabella structure = transactions->GetStruttura();
            StruVista view;
            structure.GetView(structure.GetCurrentView(), view);
            for (int i = 0; i < view.GetCount(); ++i) {
                TipoDefCampo column = view.GetDefCampoAt(i);
                column.Visible = true;
                column.ExcludeFromPrint = false;
                QVERIFY(view.SetDefCampo(column, false));
                if (!column.Header1.isEmpty())
                    headers << column.Header1;
            }
            QVERIFY2(headers.size() >= 30, qPrintable(headers.join(QLatin1Char('|'))));
            QVERIFY(structure.StoreView(view));
            transactions->SetStruttura(structure);
            ListaRighe rows;
            rows.SetTipo(ListaRighe::TIPO_RIGHE);
            for (int row = 0; row < 12; ++row) {
                TipoRiga entry;
                entry.SetCampo(1010, QStringLiteral("20260%1").arg(110 + row));
                entry.SetCampo(1011, QString::number(row + 1));
                entry.SetCampo(1012, QStringLiteral("Transaction %1").arg(row + 1));
                entry.SetCampo(1111, QStringLiteral("V81"));
                rows.AppendRiga(entry, true);
            }
            transactions->SetRighe(rows);
            QVERIFY(FileCartella::SaveAs(*document, book, false, false));
            ToolMgr::GetCartMgr()->Release(document, false);
        }
        const QString pdf = m_dir.filePath(QStringLiteral("vat.pdf"));
        QCOMPARE(
            RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                       QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_p2=pdf"),
                       QLatin1String("-cmd_p1=") + pdf, QStringLiteral("-cmd_exit=1")}),
            0);
        auto pdfText = [&pdf](const QStringList &options) {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
            text.waitForFinished(-1);
            return QString::fromUtf8(text.readAllStandardOutput());
        };
        const QString first = pdfText({QStringLiteral("-layout"), QStringLiteral("-f"),
                                       QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("1")});
        const QString words = first.simplified();
        for (const QString &header : headers) {
            // A header may wrap at its spaces: each of its words is on the page.
            for (const QString &word : header.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(words.contains(word),
                         qPrintable(header + QStringLiteral(" not in\n") + first));
        }
        // Every group lists every row with its description on one line: each "Transaction N"
        // is on the page once per group, and 45 columns at 6 pt or more need two groups.
        QVERIFY2(words.contains(headers.first()), qPrintable(first));
        auto times = [&first](int row) {
            return first.count(
                QRegularExpression(QStringLiteral("Transaction %1(?!\\d)").arg(row)));
        };
        const int groups = times(1);
        QVERIFY2(groups >= 2, qPrintable(first));
        for (int row = 2; row <= 12; ++row)
            QCOMPARE(times(row), groups);
        // A line of s-point type is at least s high in the fonts embedded: each word's box
        // is 6 points high or more.
        const QString boxes = pdfText({QStringLiteral("-bbox")});
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" "
                           "yMax=\"([^\"]*)\">([^<]*)</word>"));
        int count = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext(); ++count) {
            const QRegularExpressionMatch m = it.next();
            const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
            QVERIFY2(height >= 6.0, qPrintable(m.captured(3) + QStringLiteral(" is ") +
                                               QString::number(height) + " high"));
        }
        QVERIFY(count > 100);
    }

    // Accounts described in many scripts: the whole book and its Accounts table as PDF from
    // the command line are sound files with embedded fonts that give every text back.
    void everyScriptInBookAndTablePdf()
    {
        for (const char *tool : {"pdftotext", "qpdf", "pdffonts"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL("poppler-utils and qpdf are not installed: scripts/install-deps.sh");
        }
        // Liberation, DejaVu and WenQuanYi between them have every letter of the texts.
        for (const char *font : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}) {
            if (!QFile::exists(QString::fromLatin1(font)))
                QSKIP(qPrintable(QStringLiteral("%1 is not installed: scripts/install-deps.sh")
                                     .arg(QString::fromLatin1(font))));
        }
        const QString book = m_dir.filePath(QStringLiteral("scripts.ac2"));
        QStringList texts;
        {
            // A book of a year with its period, accounts and transactions, the accounts
            // described in the scripts: the archive of the whole book then has its reports.
            KivCartella *document = shelltest::NewDoubleEntryDocument();
            QVERIFY(document);
            auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
            QVERIFY(yeartest::FillDoubleEntry(logic));
            KDTabDati *accounts = document->GetTabDati(100);
            QVERIFY(accounts);
            int row = 0;
            for (const kivtest::ScriptText &entry : kivtest::ScriptTexts()) {
                QString text = entry.text;
                QVERIFY(row < accounts->GetRowCount());
                QVERIFY(accounts->SetCampo(row++, 1012, text));
                texts << entry.text;
            }
            QVERIFY(yeartest::Save(document, book));
            ToolMgr::GetCartMgr()->Release(document, false);
        }
        auto run = [](const QString &program, const QStringList &arguments) {
            QProcess process;
            process.start(program, arguments);
            process.waitForFinished(-1);
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        for (bool wholeBook : {true, false}) {
            const QString pdf = m_dir.filePath(wholeBook ? QStringLiteral("book.pdf")
                                                         : QStringLiteral("accounts.pdf"));
            QStringList command{QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                                QStringLiteral("-cmd_p2=pdf"), QLatin1String("-cmd_p1=") + pdf,
                                QStringLiteral("-cmd_exit=1")};
            if (!wholeBook)
                command << QStringLiteral("-cmd_table=Accounts");
            QCOMPARE(RunKivano(command), 0);
            QCOMPARE(QProcess::execute(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}),
                     0);
            const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf})
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                          .mid(2);
            QVERIFY(!fonts.isEmpty());
            for (const QString &line : fonts)
                QVERIFY2(
                    line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+yes\\s+yes\\s"))),
                    qPrintable(line));
            // The raw order gives one-letter words their spaces back; the default order gives
            // right-to-left text in reading order.
            QString back = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}) +
                           run(QStringLiteral("pdftotext"),
                               {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
            back.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")));
            for (const QString &text : texts)
                QVERIFY2(back.contains(text), qPrintable(text + QStringLiteral(" not in ") + pdf));
        }
    }

    void tableWithoutFileName()
    {
        const QString book = m_dir.filePath(QStringLiteral("nameless.ac2"));
        QVERIFY(shelltest::WriteDoubleEntryFile(book));
        const QString log = m_dir.filePath(QStringLiteral("nameless.log"));
        const int code = RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                                    QStringLiteral("-cmd_table=Transactions"),
                                    QStringLiteral("-cmd_p2=xml"), QLatin1String("-log_file=") + log,
                                    QStringLiteral("-cmd_exit=1")});
        QVERIFY(code != 0);
        QVERIFY2(Bytes(log).contains("saving to disk not possible"), Bytes(log).constData());
    }

    // Into a folder nobody may write: the earlier file stays byte for byte. Where this user
    // can write there all the same (root), there is nothing to test.
    void readOnlyFolderKeepsTheFile()
    {
        const QString book = m_dir.filePath(QStringLiteral("ro.ac2"));
        QVERIFY(shelltest::WriteDoubleEntryFile(book));
        const QString folder = m_dir.filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(folder));
        const QString out = folder + QLatin1String("/old.xml");
        {
            QFile old(out);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier export");
        }
        const QFile::Permissions before = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QLatin1String("/probe"));
        bool writable = probe.open(QIODevice::WriteOnly);
        if (writable)
            probe.remove();
        bool immutable = false;
        if (writable) {
            immutable = QProcess::execute(QStringLiteral("chattr"),
                                          {QStringLiteral("+i"), folder}) == 0;
            writable = probe.open(QIODevice::WriteOnly);
            if (writable)
                probe.remove();
        }
        int code = 0;
        if (!writable)
            code = RunKivano({QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                              QStringLiteral("-cmd_table=Transactions"),
                              QStringLiteral("-cmd_p2=xml"), QLatin1String("-cmd_p1=") + out,
                              QStringLiteral("-cmd_exit=1")});
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        QFile::setPermissions(folder, before);
        if (writable)
            QSKIP("the folder cannot be made unwritable for this user");
        QVERIFY(code != 0);
        QCOMPARE(Bytes(out), QByteArray("an earlier export"));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Pr2App> m_application;
};

QTEST_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
