// Long printouts keep every word where it was: the PDF of the Transactions table of a generated
// book of 200 and of 2,000 transactions, and the archive of the whole 200-transaction book
// (balance sheet, tables, VAT periods, one card per account, file information), read back with
// poppler's `pdftotext -bbox` page by page and compared with snapshots in tests/data/report.
//
// The snapshots were written by the layout engine as it stood before pagination was made to
// run in one pass and to release the pages it has written (the archive's once more when a
// table too wide to be shrunk to 6 pt began to go on over further pages in column groups:
// its Transactions table of every column; and again when a column group began to follow the
// one before it on the same page where there is room; and once more, all three, when a
// table's PDF stopped taking its view's print texts and took the report generator's own page
// setup: the view's name no longer heads each page, so a page holds a row or two more); they
// hold the text and position of every word (200 rows) or the number of words and a digest per
// page (2,000 rows, archive). A
// difference means that a change of the engine moved or changed printed text: find why, never write
// the snapshot again to make a difference go away. KIV_PRINTOUT_SNAPSHOT_DIR=<folder> writes the
// files, and the PDFs they were read from, into that folder instead of comparing, for review by
// hand.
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
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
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

    // The archive of a new generated book of 200 transactions holding only the accounts by
    // periods, in the given format (1 XHTML, 5 PDF).
    QString AccountsByPeriods(int format, const QString &name)
    {
        ContDoppia *book = bigledger::NewBook(20261213, 200, 100);
        if (!book)
            return QString();
        KivCartella *document = book->GetDocument();
        book->RecheckAll();
        const QString path = m_dir.filePath(name);
        bool written = false;
        {
            CB_ArchiviaTo driver(document, format);
            driver.ImpostaNomeFileDefault();
            CB_ArchiviaTo_parametri *params = driver.GetParametri();
            params->ricalcolaTutto = false;
            for (CB_ArchiviaTo_parametri::Item &item : params->exportItemList)
                item.print = item.id == CB_ArchiviaTo_parametri::ID_CONTIPERIODO;
            QFile file(path);
            written = file.open(QIODevice::WriteOnly) && driver.Esegui(file);
        }
        ToolMgr::GetCartMgr()->Release(document, false);
        return written ? path : QString();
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

    // The accounts by periods of a whole year, some 90 columns: shrunk to the page width its
    // text would be about 1 pt high. It goes on over further pages instead, the account and
    // description on each, every text at 6 pt or more. The same table written as XHTML gives
    // the values: each is in the PDF, and the values of a row come in their order.
    void archiveAccountsByPeriodsReadable()
    {
        const QString html = AccountsByPeriods(1, QStringLiteral("periods.html"));
        const QString pdf = AccountsByPeriods(5, QStringLiteral("periods.pdf"));
        QVERIFY(!html.isEmpty());
        QVERIFY(!pdf.isEmpty());
        const QString folder = qEnvironmentVariable("KIV_PRINTOUT_SNAPSHOT_DIR");
        if (!folder.isEmpty()) {
            // To look at.
            QFile::remove(QDir(folder).filePath(QFileInfo(pdf).fileName()));
            QFile::copy(pdf, QDir(folder).filePath(QFileInfo(pdf).fileName()));
        }
        QFile file(html);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xhtml = QString::fromUtf8(file.readAll());
        auto plain = [](const QString &markup) {
            QTextDocument text;
            text.setHtml(markup);
            return text.toPlainText().simplified();
        };
        static const QRegularExpression rowPattern(
            QStringLiteral("<tr[^>]*>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression cellPattern(
            QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
            QRegularExpression::DotMatchesEverythingOption);
        QList<QStringList> rows; // the texts of each row's cells, header row first
        auto rowIt = rowPattern.globalMatch(xhtml);
        while (rowIt.hasNext()) {
            QStringList cells;
            auto cellIt = cellPattern.globalMatch(rowIt.next().captured(1));
            while (cellIt.hasNext())
                cells << plain(cellIt.next().captured(1));
            if (cells.size() > 1)
                rows << cells;
        }
        QVERIFY2(rows.size() > 5, qPrintable(xhtml.left(2000)));
        const int columns = rows.first().size();
        QVERIFY2(columns > 60, qPrintable(rows.first().join(QLatin1Char('|'))));

        QString error;
        const Pages pages = ReadBoxes(pdf, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(pages.size() > 1);
        // A line of s-point type is at least s high in every font of the chain (ascent and
        // descent span an em or more): a word box below 6 points is type below 6 pt.
        QMap<QString, int> drawn; // how often each word is in the PDF
        for (int p = 0; p < pages.size(); ++p) {
            for (const QString &line : pages.at(p)) {
                const QStringList parts = line.split(QLatin1Char(' '));
                const double height = parts.at(3).toDouble() - parts.at(1).toDouble();
                QVERIFY2(height >= 6.0, qPrintable(QStringLiteral("page %1: %2 is %3 high")
                                                       .arg(p + 1)
                                                       .arg(line)
                                                       .arg(height)));
                drawn[parts.mid(4).join(QLatin1Char(' '))] += 1;
            }
        }
        // Every header and value is printed, as often as the table holds it at least.
        QMap<QString, int> held;
        for (const QStringList &row : rows) {
            for (const QString &cell : row) {
                for (const QString &word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    held[word] += 1;
            }
        }
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            QVERIFY2(drawn.value(it.key()) >= it.value(),
                     qPrintable(QStringLiteral("%1: %2 times in the table, %3 in the PDF")
                                    .arg(it.key())
                                    .arg(it.value())
                                    .arg(drawn.value(it.key()))));
        // The values of a row in their order: the words of the row's line on every page that
        // shows it, page after page, hold the row's cells in order.
        for (int r = 1; r < rows.size(); ++r) {
            const QString account = rows.at(r).first();
            if (account.isEmpty() || account.contains(QLatin1Char(' ')))
                continue;
            QStringList read;
            for (const QStringList &page : pages) {
                QString top;
                for (const QString &line : page) {
                    const QStringList parts = line.split(QLatin1Char(' '));
                    if (parts.mid(4).join(QLatin1Char(' ')) == account) {
                        top = parts.at(1);
                        break;
                    }
                }
                if (top.isEmpty())
                    continue;
                QList<QPair<double, QString>> words;
                for (const QString &line : page) {
                    const QStringList parts = line.split(QLatin1Char(' '));
                    if (std::abs(parts.at(1).toDouble() - top.toDouble()) < 1.0)
                        words.append({parts.at(0).toDouble(), parts.mid(4).join(QLatin1Char(' '))});
                }
                std::sort(words.begin(), words.end());
                for (const auto &word : words)
                    read << word.second;
            }
            // The amounts: a description may wrap onto a line of its own.
            static const QRegularExpression amount(QStringLiteral("^-?[0-9][0-9'.,]*$"));
            int at = 0;
            for (const QString &cell : rows.at(r)) {
                if (!amount.match(cell).hasMatch())
                    continue;
                at = read.indexOf(cell, at);
                QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 of row %2 not in order in: %3")
                                                 .arg(cell, account, read.join(QLatin1Char('|')))));
                ++at;
            }
        }
    }
};

QTEST_MAIN(TestPrintoutSnapshot)

#include "tst_printoutsnapshot.moc"
