// The export command on an accounting runs its archive, in a second program process: a
// double-entry book with VAT written here becomes one PDF that qpdf accepts, titled with
// the book's header texts, made by this program, opening with its cover and listing one
// outline entry per document, the account cards among them, with its pages numbered on.
#include "pr2app.h"

#include "appglobals.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"
#include "kivtest.h"
#include "libroarchivio.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a program to its end and returns its standard output; standard error is not part of the
// result. Callers that want only the text leave exitCode null.
QString Output(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1)) {
        // The second wait lets the killed process end before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
    }
    // The exit code means nothing after a crash, so a crash is reported as -1 and cannot pass a
    // comparison with 0.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each test writes a book in this process, releases it, and has the executable export it from
// disk. One Pr2App serves both tests, so a document left open by the first would still be there in
// the second.
class TestArchiveCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        // Made before the ToolMgr calls below and kept until cleanupTestCase.
        m_application = std::make_unique<Pr2App>();
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        QVERIFY(settings);
        settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        RegisterContDoppia();
    }
    // Ends the application while the temporary folder, which holds its settings file, still
    // exists.
    void cleanupTestCase() { m_application.reset(); }

    void bookAsPdf()
    {
        // A machine without one of the tools skips the test instead of failing it.
        for (const char *tool : {"qpdf", "pdfinfo", "pdftotext"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("qpdf and poppler-utils are needed");
        }
        const QString book = m_dir.filePath(QStringLiteral("books.ac2"));
        {
            ContDoppia *logic = libroarchivio::NuovoLibro();
            QVERIFY(logic);
            KivCartella *document = logic->GetDocument();
            const bool saved = FileCartella::SaveAs(*document, book, false, false);
            // Released before saved is checked, because a failing QVERIFY returns at once and
            // would leave the document open for the next test.
            ToolMgr::GetCartMgr()->Release(document, false);
            QVERIFY(saved);
        }
        int code = -1;
        // The PDF name is relative and Output sets no working directory, yet the file is looked
        // for in m_dir: it has to land beside the book, not in the directory the process inherits.
        Output(QStringLiteral(KIVANO_EXE),
               {QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                QStringLiteral("-cmd_p2=pdf"), QStringLiteral("-cmd_p1=books.pdf"),
                QStringLiteral("-cmd_exit=1")},
               &code);
        QCOMPARE(code, 0);
        const QString pdf = m_dir.filePath(QStringLiteral("books.pdf"));
        QVERIFY(QFile::exists(pdf));

        // qpdf exits with 0 only when it finds neither errors nor warnings, so a PDF that is
        // merely repairable fails here too.
        Output(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
        QCOMPARE(code, 0);
        const QString info = Output(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Acme Ltd 2024"))),
                 qPrintable(info));
        // The name and version are escaped, since a dot in the version would otherwise match any
        // character. The \s+ takes up the padding pdfinfo puts after its labels.
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Creator:\\s+") +
                     QRegularExpression::escape(GetAppName() + QLatin1Char(' ') +
                                                GetProgramVersionString()))),
                 qPrintable(info));
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        const int count = pages.captured(1).toInt();
        // With a single page, the first and the last page would be the same and the numbering
        // check below would prove nothing.
        QVERIFY(count > 1);

        // Without -f the range starts at page 1, and the final "-" sends the text to standard
        // output, where Output collects it.
        const QString first = Output(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                      QStringLiteral("-")});
        QVERIFY(first.contains(QStringLiteral("Acme Ltd")));
        QVERIFY(first.contains(QStringLiteral("2024")));
        // Numbering runs on over every document: the last page shows the page count.
        const QString last = Output(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-f"), QString::number(count),
                                     QStringLiteral("-l"), QString::number(count), pdf,
                                     QStringLiteral("-")});
        // The \D on both sides keeps the number whole: a count of 12 is found in "Page 12" but not
        // in 112 or 120. Line breaks count as \D, while ^ and $ cover the ends of the text.
        QVERIFY2(last.contains(QRegularExpression(
                     QStringLiteral("(^|\\D)%1(\\D|$)").arg(count))),
                 qPrintable(last));

        // Only the top level of the outline is read; entries nested below it are not visited.
        // Output that is not valid JSON gives an empty list, which the next check catches before
        // first() is called on it.
        const QString outline =
            Output(QStringLiteral("qpdf"),
                   {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), pdf});
        QStringList titles;
        for (const QJsonValue &entry :
             QJsonDocument::fromJson(outline.toUtf8()).object().value("outlines").toArray())
            titles << entry.toObject().value("title").toString();
        QVERIFY(!titles.isEmpty());
        QCOMPARE(titles.first(), QStringLiteral("Cover"));
        QVERIFY2(titles.contains(QStringLiteral("Account cards (in account number order)")),
                 qPrintable(titles.join(QLatin1Char('|'))));
    }

    // A new book, without the dates of its accounting period and without transactions, has
    // no periods for the reports by period: the archive is written without them and the log
    // says why.
    void bookWithoutPeriodDates()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
            QSKIP("qpdf is needed");
        const QString book = m_dir.filePath(QStringLiteral("nodates.ac2"));
        {
            KivCartMgr *manager = ToolMgr::GetCartMgr();
            ParametriNuovoFile params(IdApplicazione(100, 130, 100));
            params.decimaliImporti = 2;
            KivCartella *document = manager->CreaKivCartella(params, false);
            QVERIFY(document);
            const bool saved = FileCartella::SaveAs(*document, book, false, false);
            ToolMgr::GetCartMgr()->Release(document, false);
            QVERIFY(saved);
        }
        // Started directly, not through Output, because this run needs a working directory: the
        // log name is relative and the log is read from m_dir.
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(QStringLiteral(KIVANO_EXE),
                      {QStringLiteral("-cmd=export"), QLatin1String("-cmd_file=") + book,
                       QStringLiteral("-cmd_p2=pdf"), QStringLiteral("-cmd_p1=nodates.pdf"),
                       QStringLiteral("-log_file=nodates.log"), QStringLiteral("-cmd_exit=1")});
        QVERIFY(process.waitForFinished(-1));
        // The log is read before the exit code is checked, so its text explains a failed run.
        QFile log(m_dir.filePath(QStringLiteral("nodates.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString said = QString::fromUtf8(log.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(said));
        const QString pdf = m_dir.filePath(QStringLiteral("nodates.pdf"));
        QVERIFY(QFile::exists(pdf));
        int code = -1;
        Output(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
        QCOMPARE(code, 0);
        // The exit code and an existing PDF are not enough: the log must not report a failed save
        // either.
        QVERIFY2(!said.contains(QStringLiteral("saving to disk not possible")), qPrintable(said));
        // Each part must have its own message, its name followed by the same wording, so leaving
        // out one without a word fails the test.
        for (const char *part : {"The accounts by period", "The VAT report by period"}) {
            QVERIFY2(said.contains(QLatin1String(part) +
                                   QStringLiteral(" is left out of the archive: the accounting "
                                                  "period has no start and end date")),
                     qPrintable(said));
        }
    }

private:
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, should cleanupTestCase not have reset it.
    std::unique_ptr<Pr2App> m_application;
};

QTEST_MAIN(TestArchiveCommand)
#include "tst_archivecommand.moc"
