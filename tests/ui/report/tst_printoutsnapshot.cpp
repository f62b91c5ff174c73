// Long printouts keep every word where it was: the PDF of the Transactions table of a generated
// book of 200 and of 2,000 transactions, and the archive of the whole 200-transaction book
// (balance sheet, tables, VAT periods, one card per account, file information), read back with
// poppler's `pdftotext -bbox` page by page and compared with snapshots in tests/data/report.
//
// The snapshots were written by the layout engine as it stood before pagination was made to
// run in one pass and to release the pages it has written; they hold the text and position of
// every word (200 rows) or the number of words and a digest per page (2,000 rows, archive). A difference means that
// a change of the engine moved or changed printed text: find why, never write the snapshot
// again to make a difference go away. KIV_PRINTOUT_SNAPSHOT_DIR=<folder> writes the files,
// and the PDFs they were read from, into that folder instead of comparing, for review by hand.
#include "kivtest.h"

#include "appglobals.h"
#include "archiviato.h"
#include "bigledger.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "contdoppia.h"
#include "doppiabasestampa2jccreator.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "testsuite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// One page of `pdftotext -bbox`: one line per word, "xMin yMin xMax yMax text" as poppler
// prints them.
using Pages = QList<QStringList>;

Pages ReadBoxes(const QString &pdf, QString &error)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        error = QStringLiteral("pdftotext failed on ") + pdf;
        return {};
    }
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" "
                       "yMax=\"([^\"]*)\">(.*?)</word>"));
    Pages pages;
    auto pageIt = page.globalMatch(html);
    while (pageIt.hasNext()) {
        const QString body = pageIt.next().captured(1);
        QStringList words;
        auto wordIt = word.globalMatch(body);
        while (wordIt.hasNext()) {
            const QRegularExpressionMatch m = wordIt.next();
            QTextDocument text;
            text.setHtml(m.captured(5));
            words << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4),
                              text.toPlainText());
        }
        pages << words;
    }
    return pages;
}

QString FullText(const Pages &pages)
{
    QString text;
    for (int i = 0; i < pages.size(); ++i) {
        text += QStringLiteral("page %1\n").arg(i + 1);
        for (const QString &line : pages.at(i))
            text += line + QLatin1Char('\n');
    }
    return text;
}

QString Digests(const Pages &pages)
{
    QString text = QStringLiteral("pages %1\n").arg(pages.size());
    for (int i = 0; i < pages.size(); ++i) {
        const QByteArray digest = QCryptographicHash::hash(
            pages.at(i).join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1);
        text += QStringLiteral("%1 %2 %3\n")
                    .arg(i + 1)
                    .arg(pages.at(i).size())
                    .arg(QString::fromLatin1(digest.toHex()));
    }
    return text;
}

QString SnapshotPath(const QString &name)
{
    return TestSuite::Instance()->GetTestDataPath() + QStringLiteral("report/") + name;
}

// The first line where the two texts differ, with a few lines around it.
QString FirstDifference(const QString &expected, const QString &actual)
{
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    int page = 0;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        if (x.startsWith(QLatin1String("page ")))
            page = x.mid(5).toInt();
        if (x != y)
            return QStringLiteral("line %1 (page %2): expected \"%3\", got \"%4\"")
                .arg(i + 1)
                .arg(page)
                .arg(x, y);
    }
    return QString();
}

} // namespace

class TestPrintoutSnapshot : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The Transactions table of a new generated book with that many transactions, written
    // as the command line exports it.
    QString TablePdf(int transactions, const QString &name)
    {
        ContDoppia *book = bigledger::NewBook(20261213, transactions, 100);
        if (!book)
            return QString();
        KivCartella *document = book->GetDocument();
        book->RecheckAll();
        const QString path = m_dir.filePath(name);
        bool written = false;
        {
            ArchiviaToSingolaTabella driver(document->GetTabDati(103), 5);
            driver.ImpostaNomeFileDefault();
            driver.Opzioni()->ricalcolaTutto = false;
            QFile file(path);
            written = file.open(QIODevice::WriteOnly) && driver.Esegui(file);
        }
        ToolMgr::GetCartMgr()->Release(document, false);
        return written ? path : QString();
    }

    void Compare(const QString &name, const QString &actual, const QString &pdf)
    {
        const QString folder = qEnvironmentVariable("KIV_PRINTOUT_SNAPSHOT_DIR");
        if (!folder.isEmpty()) {
            // The PDF too, to look at.
            const QString copy = QDir(folder).filePath(QFileInfo(pdf).fileName());
            QFile::remove(copy);
            QFile::copy(pdf, copy);
            QFile out(QDir(folder).filePath(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(actual.toUtf8());
            QSKIP("snapshot written for review");
        }
        QFile file(SnapshotPath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(SnapshotPath(name)));
        const QString expected = QString::fromUtf8(file.readAll());
        QVERIFY2(expected == actual, qPrintable(name + QStringLiteral(": ") +
                                               FirstDifference(expected, actual)));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        InstallBilancioGruppiArchivio();
        kiv::SetClockSource([] {
            return QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::LocalTime);
        });
    }

    void cleanupTestCase()
    {
        kiv::ResetClockSource();
        DeleteAppGlobals();
    }

    void table200Rows()
    {
        const QString pdf = TablePdf(200, QStringLiteral("t200.pdf"));
        QVERIFY(!pdf.isEmpty());
        QString error;
        const Pages pages = ReadBoxes(pdf, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(pages.size() > 1);
        Compare(QStringLiteral("transactions200.bbox.txt"), FullText(pages), pdf);
    }

    void table2000Rows()
    {
        const QString pdf = TablePdf(2000, QStringLiteral("t2000.pdf"));
        QVERIFY(!pdf.isEmpty());
        QString error;
        const Pages pages = ReadBoxes(pdf, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(pages.size() > 10);
        Compare(QStringLiteral("transactions2000.digest.txt"), Digests(pages), pdf);
    }

    // The whole book, without the accounts by periods (whose many columns are printed on
    // further pages instead of being shrunk below a readable size).
    void archive200()
    {
        ContDoppia *book = bigledger::NewBook(20261213, 200, 100);
        QVERIFY(book);
        KivCartella *document = book->GetDocument();
        book->RecheckAll();
        const QString path = m_dir.filePath(QStringLiteral("archive.pdf"));
        bool written = false;
        {
            CB_ArchiviaTo driver(document, 5);
            driver.ImpostaNomeFileDefault();
            CB_ArchiviaTo_parametri *params = driver.GetParametri();
            params->ricalcolaTutto = false;
            for (CB_ArchiviaTo_parametri::Item &item : params->exportItemList) {
                if (item.id == CB_ArchiviaTo_parametri::ID_CONTIPERIODO ||
                    item.id == CB_ArchiviaTo_parametri::ID_CATEGORIEPERIODO)
                    item.print = false;
            }
            QFile file(path);
            written = file.open(QIODevice::WriteOnly) && driver.Esegui(file);
        }
        ToolMgr::GetCartMgr()->Release(document, false);
        QVERIFY(written);
        QString error;
        const Pages pages = ReadBoxes(path, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(pages.size() > 5);
        Compare(QStringLiteral("archive200.digest.txt"), Digests(pages), path);
    }
};

QTEST_MAIN(TestPrintoutSnapshot)

#include "tst_printoutsnapshot.moc"
