// Pages painted on a thread of their own while the next ones are laid out: the file is the
// very one a single thread writes (links, bookmarks, the outline, "page x of y", faces
// loaded for characters met only while painting), a cancel writes whole pages only, and an
// error met while painting stops the layout and reaches the caller.
#include "kivtest.h"

#include "abstractview.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "paragraphnode.h"
#include "pdfdevice.h"
#include "reportpdfout.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"

#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>

using namespace Report;

namespace {

const QString kSheet = QStringLiteral("@page { margin: 10pt } body { font-size: 9pt } "
                                      "td { padding: 1pt; border-bottom: 0.5pt solid black } "
                                      "tr.shaded { background-color: #eee } "
                                      "div.chapter { font-size: 14pt; font-weight: bold } "
                                      "td.amount { text-align: right }");

// Texts of several scripts: Latin with and without marks, Greek, Cyrillic, Hebrew, Chinese
// (faces of the chain past the first, some loaded only when first drawn) and a character no
// installed face has.
const char *const kWords[] = {"Miete",
                              "Zu\xcc\x88rich caf\xc3\xa9",
                              "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1",
                              "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0",
                              "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
                              "\xe6\x9d\xb1\xe4\xba\xac",
                              "Bank Transfer 2026",
                              "\xf0\x9f\x98\x80 smile",
                              "Lohn Dezember",
                              "Zinsertrag"};

// Seeded tables between chapters (outline entries), cells that are bookmarks and links
// forward and back to them, web links, shaded rows and a footer "<page>/<pages>".
std::unique_ptr<DocumentNode> SeededDocument(quint32 seed, int rows)
{
    QRandomGenerator random(seed);
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Seeded %1").arg(seed));
    int row = 0;
    int chapter = 0;
    while (row < rows) {
        auto *title = new SectionNode(QStringLiteral("chapter"));
        title->AddText(QStringLiteral("Chapter %1").arg(++chapter));
        title->SetOutlineLevel(1);
        document->AddChild(title);
        auto *table = new TableNode;
        const int inTable = std::min(rows - row, 20 + int(random.bounded(400)));
        for (int i = 0; i < inTable; ++i, ++row) {
            auto *line = new TableRowNode(row % 3 == 0 ? QStringLiteral("shaded") : QString());
            TableCellNode *date = line->AddCell(QStringLiteral("2026-%1-%2")
                                                    .arg(1 + row % 12, 2, 10, QLatin1Char('0'))
                                                    .arg(1 + row % 28, 2, 10, QLatin1Char('0')));
            const QString word = QString::fromUtf8(kWords[random.bounded(10)]);
            TableCellNode *text = line->AddCell(word + QStringLiteral(" %1").arg(row));
            line->AddCell(QString::number(double(random.bounded(10000000)) / 100.0, 'f', 2),
                          QStringLiteral("amount"));
            if (row % 17 == 0)
                date->SetBookmark(QStringLiteral("b%1").arg(row));
            if (row % 23 == 5)
                text->SetLink(QStringLiteral("b%1").arg(17 * int(random.bounded(rows / 17 + 1))));
            if (row % 41 == 7)
                text->SetUrlLink(QStringLiteral("https://example.org/row/%1").arg(row));
            table->AddChild(line);
        }
        document->AddChild(table);
    }
    auto *footer = new ParagraphNode;
    footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
    footer->AddChild(new TextNode(QStringLiteral("/")));
    footer->AddChild(new FieldNode(QStringLiteral("total-pages")));
    document->AddToFooter(footer);
    return document;
}

struct Written
{
    bool ok = false;
    int pages = 0;
    bool cancelled = false;
    QString error;
    QByteArray bytes;
};

// The documents into one file, painted on the layout's thread or on a thread of its own;
// cancelAt > 0 cancels at that step of the layout's progress, -1 before the first layout.
Written Write(const std::vector<DocumentNode *> &documents, bool onThread, int cancelAt = 0,
              int *stepsTaken = nullptr)
{
    CssStyleSheet sheet;
    sheet.ParseText(kSheet);
    ReportPdfOut out;
    out.SetPaintOnThread(onThread);
    out.SetPageSize(300, 400);
    out.SetDocumentBookmarks(true);
    out.SetTitle(QStringLiteral("Seeded"));
    int steps = 0;
    QObject::connect(&out, &IReportOut::LayoutProgressChanged, [&] {
        if (++steps == cancelAt)
            out.CancelTask();
    });
    if (cancelAt < 0)
        out.CancelTask();
    Written result;
    result.ok = true;
    for (DocumentNode *document : documents) {
        result.ok = out.Write(document, &sheet) && result.ok;
        result.cancelled = result.cancelled || out.WasCancelled();
    }
    result.pages = out.GetPagesWritten();
    if (stepsTaken)
        *stepsTaken = steps;
    result.error = out.GetErrorText();
    if (!result.ok)
        return result;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    result.ok = out.SaveToDevice(&buffer);
    result.bytes = buffer.data();
    return result;
}

// The file without its creation date and its identifier, which hold the time of writing.
QByteArray WithoutDate(QByteArray pdf)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    static const QRegularExpression id(QStringLiteral("/ID \\[[^\\]]*\\]"));
    // Every byte: the conversion of a whole byte array stops at its first zero byte.
    QString text = QString::fromLatin1(pdf.constData(), pdf.size());
    text.replace(date, QString());
    text.replace(id, QString());
    return text.toLatin1();
}

QString Tool(const QString &name, const QStringList &arguments, const QByteArray &pdf,
             int *exitCode = nullptr)
{
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return QString();
    QProcess process;
    QStringList all = arguments;
    all.replaceInStrings(QStringLiteral("%file"), file.fileName());
    process.start(name, all);
    if (!process.waitForFinished(-1))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class PdfPaintThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void sameFileAsOneThread_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("documents");
        QTest::newRow("one row") << 11u << 1 << 1;
        QTest::newRow("200 rows") << 12u << 200 << 1;
        QTest::newRow("2,000 rows") << 13u << 2000 << 1;
        QTest::newRow("three documents of 700 rows") << 14u << 700 << 3;
        QTest::newRow("5,000 rows") << 15u << 5000 << 1;
    }

    // The same bytes but for the date: the same objects in the same order, so every page's
    // drawing, every face, link, bookmark and outline entry and the page counts of the
    // footers were made as one thread makes them.
    void sameFileAsOneThread()
    {
        QFETCH(quint32, seed);
        QFETCH(int, rows);
        QFETCH(int, documents);
        std::vector<std::unique_ptr<DocumentNode>> kept;
        std::vector<DocumentNode *> nodes;
        for (int i = 0; i < documents; ++i) {
            kept.push_back(SeededDocument(seed + quint32(i), rows));
            nodes.push_back(kept.back().get());
        }
        const Written alone = Write(nodes, false);
        const Written shared = Write(nodes, true);
        QVERIFY(alone.ok);
        QVERIFY(shared.ok);
        QVERIFY(!shared.cancelled);
        QCOMPARE(shared.pages, alone.pages);
        QVERIFY(alone.pages >= documents);
        QCOMPARE(shared.bytes.size(), alone.bytes.size());
        QVERIFY(WithoutDate(shared.bytes) == WithoutDate(alone.bytes));

        if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
            return;
        int exitCode = -1;
        Tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("%file")},
             shared.bytes, &exitCode);
        // qpdf ends with 0 for a clean file and 3 for warnings.
        QCOMPARE(exitCode, 0);
    }

    // A cancel while pages are written: the pages laid out so far are written whole, as one
    // thread writes them, each with its footer "<page>/<pages written>".
    void cancelWritesWholePagesOnly_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::newRow("six tenths of the steps") << 6;
        QTest::newRow("eight tenths") << 8;
        QTest::newRow("nine tenths") << 9;
    }

    void cancelWritesWholePagesOnly()
    {
        QFETCH(int, tenths);
        std::unique_ptr<DocumentNode> document = SeededDocument(21, 3000);
        int steps = 0;
        const Written full = Write({document.get()}, true, 0, &steps);
        QVERIFY(steps > 100);
        const int cancelAt = steps * tenths / 10;
        const Written alone = Write({document.get()}, false, cancelAt);
        const Written shared = Write({document.get()}, true, cancelAt);
        QVERIFY(full.ok && alone.ok && shared.ok);
        QVERIFY(shared.cancelled);
        QVERIFY(alone.cancelled);
        QCOMPARE(shared.pages, alone.pages);
        QVERIFY2(shared.pages > 1 && shared.pages < full.pages,
                 qPrintable(QStringLiteral("%1 of %2").arg(shared.pages).arg(full.pages)));
        QVERIFY(WithoutDate(shared.bytes) == WithoutDate(alone.bytes));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        const QStringList pages =
            Tool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("%file"), QStringLiteral("-")},
                 shared.bytes)
                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QStringList footers;
        for (const QString &page : pages) {
            const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (!lines.isEmpty())
                footers << lines.last().trimmed();
        }
        QStringList expected;
        for (int n = 1; n <= shared.pages; ++n)
            expected << QStringLiteral("%1/%2").arg(n).arg(shared.pages);
        QCOMPARE(footers, expected);
    }

    // A cancel before the first page is laid out (before the layout, or while its first
    // rows are measured) adds no page at all: not the page measuring opened, and never a
    // footer whose page count was not filled in. A document written after a cancel that
    // came before its layout starts the file: its pages are the only ones, numbered from 1
    // (a cancel during a layout stops the documents after it as well).
    void cancelBeforeFirstPageAddsNoPage_data()
    {
        QTest::addColumn<bool>("onThread");
        QTest::addColumn<int>("cancelAt");
        for (const bool onThread : {false, true}) {
            const char *how = onThread ? "own thread" : "one thread";
            QTest::addRow("%s, before the layout", how) << onThread << -1;
            QTest::addRow("%s, first step", how) << onThread << 1;
            QTest::addRow("%s, second step", how) << onThread << 2;
        }
    }

    void cancelBeforeFirstPageAddsNoPage()
    {
        QFETCH(bool, onThread);
        QFETCH(int, cancelAt);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        // 3,000 rows measure over many steps before the first page of 400pt is complete
        // (a step per row or more; a page holds some 30 rows).
        std::unique_ptr<DocumentNode> cancelled = SeededDocument(41, 3000);
        std::unique_ptr<DocumentNode> after = SeededDocument(42, 40);
        const Written alone = Write({cancelled.get()}, onThread, cancelAt);
        QVERIFY(alone.cancelled);
        QCOMPARE(alone.pages, 0);
        const Written full = Write({after.get()}, onThread);
        QVERIFY(full.ok && full.pages > 1);
        const Written both = Write({cancelled.get(), after.get()}, onThread, cancelAt);
        QVERIFY(both.ok && both.cancelled);
        if (cancelAt < 0) {
            // Only the second document's pages, as if it were written alone.
            QCOMPARE(both.pages, full.pages);
        } else {
            QCOMPARE(both.pages, 0);
        }
        const auto footersOf = [](const QByteArray &pdf) {
            QStringList footers;
            const QStringList pages =
                Tool(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("%file"), QStringLiteral("-")},
                     pdf)
                    .split(QLatin1Char('\f'));
            for (const QString &page : pages) {
                const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                footers << (lines.isEmpty() ? QString() : lines.last().trimmed());
            }
            // The text ends with a page feed: nothing follows the last page.
            if (!footers.isEmpty() && footers.last().isEmpty())
                footers.removeLast();
            return footers;
        };
        QStringList expected;
        for (int n = 1; n <= full.pages; ++n)
            expected << QStringLiteral("%1/%2").arg(n).arg(full.pages);
        QCOMPARE(footersOf(full.bytes), expected);
        if (cancelAt < 0)
            QCOMPARE(footersOf(both.bytes), expected);
        else
            QVERIFY(footersOf(both.bytes).join(QString()).isEmpty());
        // The cancelled document alone: a file without pages, no "{page-nr}" anywhere.
        QVERIFY(!alone.ok || footersOf(alone.bytes).join(QString()).isEmpty());
    }

    // A libharu error while a page is painted (here graphics states nested deeper than it
    // allows) ends the layout and the Write answers false with the error, as on one thread.
    void paintingErrorReachesTheCaller()
    {
        auto document = std::make_unique<DocumentNode>(QStringLiteral("Deep"));
        for (int page = 0; page < 30; ++page) {
            BaseNode *parent = document.get();
            for (int depth = 0; depth < 40; ++depth) {
                auto *section = new SectionNode(QStringLiteral("h"));
                parent->AddChild(section);
                parent = section;
            }
            parent->AddChild(new TextNode(QStringLiteral("deep %1").arg(page)));
        }
        const Written alone = Write({document.get()}, false);
        const Written shared = Write({document.get()}, true);
        QVERIFY(!alone.ok);
        QVERIFY(!shared.ok);
        QVERIFY(!alone.error.isEmpty());
        QCOMPARE(shared.error, alone.error);
        QVERIFY(shared.bytes.isEmpty());
    }

    // Pages wait for their painting a few at a time, and their views go once recorded: the
    // views alive at once are those of one thread, whatever the length.
    void viewsOfAboutOnePageAlive()
    {
        std::unique_ptr<DocumentNode> shorter = SeededDocument(31, 1000);
        std::unique_ptr<DocumentNode> longer = SeededDocument(31, 5000);
        const auto peakOf = [](DocumentNode *document, bool onThread, int *waited = nullptr) {
            CssStyleSheet sheet;
            sheet.ParseText(kSheet);
            ReportPdfOut out;
            out.SetPaintOnThread(onThread);
            out.SetPageSize(300, 400);
            const int before = AbstractView::LiveCount();
            int peak = 0;
            QObject::connect(&out, &IReportOut::LayoutProgressChanged,
                             [&] { peak = std::max(peak, AbstractView::LiveCount() - before); });
            if (!out.Write(document, &sheet) || out.GetPagesWritten() < 30)
                return -1;
            if (waited)
                *waited = out.GetMostPagesWaiting();
            return peak;
        };
        int waited = 0;
        const int shortPeak = peakOf(shorter.get(), true);
        const int longPeak = peakOf(longer.get(), true, &waited);
        const int alonePeak = peakOf(longer.get(), false);
        QVERIFY(shortPeak > 0 && longPeak > 0 && alonePeak > 0);
        QCOMPARE(longPeak, alonePeak);
        // Pages differ by the rows' texts (wrapped or not); views held per row would make the
        // longer table's peak about five times the shorter's.
        QVERIFY2(longPeak < 2 * shortPeak,
                 qPrintable(QStringLiteral("%1 views for 5000 rows, %2 for 1000")
                                .arg(longPeak)
                                .arg(shortPeak)));
        QVERIFY(waited >= 1);
        QVERIFY(waited <= ReportPdfOut::kMostPagesWaiting);
    }
};

QTEST_MAIN(PdfPaintThreadTest)
#include "tst_pdfpaintthread.moc"
