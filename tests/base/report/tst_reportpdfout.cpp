// The PDF output: several documents into one file (numbering, per-document bookmarks,
// outline groups), page sizes, the information entries and creation date, permissions,
// libharu errors kept without anything escaping, and saves that never half-write a file.
#include "kivtest.h"
#include "ordinaryuser.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "impostazionibase.h"
#include "pdfdevice.h"
#include "reportpdfout.h"
#include "sectionnode.h"
#include "tablebodynode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tablerowsource.h"
#include "tableview.h"

#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <time.h>

using namespace Report;

namespace {

// Blocks 100 high on pages 200 × 100: one page each, each showing its page number.
void AddNumberedBlocks(DocumentNode &document, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *block = new SectionNode(QStringLiteral("h"));
        block->AddChild(new FieldNode(QStringLiteral("page-nr")));
        document.AddChild(block);
    }
}

const QString kBlocks = QStringLiteral("div.h { height: 100 }");

// Seeded cells of a table of four columns, a text and a class each: ASCII amounts and words,
// texts of the fallback faces, marks and a character no face has.
struct SeededCells
{
    QStringList texts;
    QStringList classes;
    int rows = 0;
};

SeededCells MakeSeededCells(quint32 seed, int rows)
{
    static const QStringList texts = {
        QString(), QStringLiteral("1'234.50"), QStringLiteral("-17.05"),
        QStringLiteral("Office rent for March"),
        QStringLiteral("A long description of a transaction that wraps in a narrow column"),
        QStringLiteral("\u00DCberweisung \u00E0 Z\u00FCrich"), QStringLiteral("Cafe\u0301"),
        QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442 \u03B1\u03B2\u03B3"),
        QStringLiteral("\u4E2D\u6587 \u0645\u0631\u062D\u0628\u0627"),
        QStringLiteral("\u0E2A\u0E27\u0E31 \uE000"), QStringLiteral("Quiz ~{|}` 9^_@")};
    static const QStringList classes = {QString(), QString(), QStringLiteral("b"),
                                        QStringLiteral("i"), QStringLiteral("big"),
                                        QStringLiteral("mono")};
    QRandomGenerator random(seed);
    SeededCells cells;
    cells.rows = rows;
    for (int i = 0; i < rows * 4; ++i) {
        // Numbers of 1 to 40 digits that differ from row to row: the widest of a column, a
        // single word, sets its width and is most often met by the threads.
        QString text = texts.at(int(random.bounded(quint32(texts.size()))));
        if (text.startsWith(QLatin1Char('1'))) {
            text.clear();
            for (int digits = 1 + int(random.bounded(40)); digits > 0; --digits)
                text += QChar('0' + int(random.bounded(10)));
        }
        cells.texts << text;
        cells.classes << classes.at(int(random.bounded(quint32(classes.size()))));
    }
    return cells;
}

TableRowNode *MakeSeededRow(const SeededCells &cells, int r)
{
    auto *row = new TableRowNode;
    for (int c = 0; c < 4; ++c) {
        const int i = r * 4 + c;
        TableCellNode *cell = row->AddCell(QString(), QString(), 1);
        cell->SetText(cells.texts.at(i));
        if (!cells.classes.at(i).isEmpty())
            cell->AddClass(cells.classes.at(i));
    }
    return row;
}

// The same rows made when asked for, on any thread.
class SeededRows final : public TableRowSource
{
public:
    explicit SeededRows(SeededCells cells) : m_cells(std::move(cells)) {}
    int GetRowCount() const override { return m_cells.rows; }
    bool MakesRowsOnAnyThread() const override { return true; }
    std::unique_ptr<BaseNode> MakeRow(int index) const override
    {
        return std::unique_ptr<BaseNode>(MakeSeededRow(m_cells, index));
    }
    int GetWidestRow() const override { return 4; }
    int CountNodes() const override { return m_cells.rows * 13; }

private:
    SeededCells m_cells;
};

// A seeded table, its rows held or made when asked for.
std::unique_ptr<DocumentNode> SeededTable(quint32 seed, int rows, bool made)
{
    SeededCells cells = MakeSeededCells(seed, rows);
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Table"));
    auto *table = new TableNode;
    document->AddChild(table);
    if (made) {
        table->GetBody()->SetRowSource(std::make_unique<SeededRows>(std::move(cells)));
    } else {
        for (int r = 0; r < rows; ++r)
            table->AddChild(MakeSeededRow(cells, r));
    }
    return document;
}

const QString kTableSheet = QStringLiteral(
    "body { font-size: 8pt } td { padding: 1pt } td.b { font-weight: bold } "
    "td.i { font-style: italic } td.big { font-size: 11pt } "
    "td.mono { font-family: courier } ");

// The file but for the two entries that come from the time of writing.
QByteArray WithoutDateAndId(QByteArray file)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\([^)]*\\)"));
    static const QRegularExpression id(QStringLiteral("/ID \\[[^\\]]*\\]"));
    // Every byte: the conversion of a whole byte array stops at its first zero byte.
    QString text = QString::fromLatin1(file.constData(), file.size());
    text.remove(date);
    text.remove(id);
    return text.toLatin1();
}

// An output whose file is not compressed, so that its text can be read back.
struct PlainPdf
{
    ReportPdfOut out;
    PlainPdf()
    {
        HPDF_SetCompressionMode(out.GetDocument(), HPDF_COMP_NONE);
        out.SetPageSize(200, 100);
    }
    QByteArray Saved()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!out.SaveToDevice(&buffer))
            return QByteArray();
        return buffer.data();
    }
};

// The texts the pages show, in page order, as pdftotext reads them back (the fonts are
// embedded subsets whose strings are glyph numbers, not letters).
QStringList ShownTexts(const QByteArray &pdf)
{
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    if (!process.waitForFinished(-1))
        return {};
    QStringList texts;
    for (const QString &page :
         QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        const QString text = page.simplified();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

QString Shape(const IBaseOutline &entry)
{
    QStringList parts;
    for (const IBaseOutline *child : entry.GetChildren()) {
        QString part = child->GetTitle();
        if (!child->GetChildren().isEmpty())
            part += QLatin1Char('(') + Shape(*child) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

void AddChapter(DocumentNode &document, const QString &title)
{
    auto *chapter = new SectionNode(QStringLiteral("h"));
    chapter->AddText(title);
    chapter->SetOutlineLevel(1);
    document.AddChild(chapter);
}

// How libharu writes a text string given with an encoder: UTF-16BE with its byte order
// mark, in hexadecimal.
QByteArray PdfText(const QString &text)
{
    QByteArray hex("<FEFF");
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReportPdfOutTest : public QObject
{
    Q_OBJECT

private slots:
    void numberingAcrossDocuments_data()
    {
        QTest::addColumn<bool>("continued");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("continued") << true << QStringList{"P5", "P6", "P7", "P8", "P9"};
        QTest::newRow("restarted") << false << QStringList{"P5", "P6", "P5", "P6", "P7"};
    }
    void numberingAcrossDocuments()
    {
        QFETCH(bool, continued);
        QFETCH(QStringList, texts);
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode first, second;
        AddNumberedBlocks(first, 2);
        AddNumberedBlocks(second, 3);
        PlainPdf pdf;
        pdf.out.SetStartNumber(5);
        pdf.out.SetNumberPrefix(QStringLiteral("P"));
        pdf.out.SetContinueNumbering(continued);
        QVERIFY(pdf.out.Write(&first, &sheet));
        QVERIFY(pdf.out.Write(&second, &sheet));
        QCOMPARE(pdf.out.GetPagesWritten(), 5);
        QCOMPARE(pdf.out.GetDocumentsWritten(), 2);
        const QByteArray data = pdf.Saved();
        QCOMPARE(ShownTexts(data), texts);
        QCOMPARE(data.count("/MediaBox [ 0 0 200 100 ]"), 5);
        // The file is finished: nothing more is added.
        QVERIFY(!pdf.out.Write(&first, &sheet));
        QCOMPARE(pdf.out.GetPagesWritten(), 5);
        QVERIFY(!pdf.out.HasError());
    }

    void documentBookmarksAndGroups()
    {
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode alpha, beta, gamma;
        alpha.SetTitle(QStringLiteral("Alpha"));
        beta.SetTitle(QStringLiteral("Beta"));
        gamma.SetTitle(QStringLiteral("Gamma"));
        AddChapter(alpha, QStringLiteral("A1"));
        AddChapter(alpha, QStringLiteral("A2"));
        AddChapter(beta, QStringLiteral("B1"));
        AddChapter(gamma, QStringLiteral("G1"));
        PlainPdf pdf;
        pdf.out.SetDocumentBookmarks(true);
        QVERIFY(pdf.out.Write(&alpha, &sheet));
        QVERIFY(pdf.out.Write(&beta, &sheet));
        pdf.out.BeginOutlineGroup(QStringLiteral("Annex"));
        pdf.out.SetDocumentBookmarks(false);
        QVERIFY(pdf.out.Write(&gamma, &sheet));
        pdf.out.EndOutlineGroup();
        pdf.out.EndOutlineGroup();  // nothing above the root
        QCOMPARE(Shape(pdf.out.GetOutlineRoot()),
                 QStringLiteral("Alpha(A1, A2), Beta(B1), Annex(G1)"));
        PdfDevice *device = pdf.out.GetDevice();
        QVERIFY(device->GetBookmark(QStringLiteral("_doc_0")));
        QVERIFY(device->GetBookmark(QStringLiteral("_doc_1")));
        QVERIFY(!device->GetBookmark(QStringLiteral("_none")));
        const QByteArray data = pdf.Saved();
        for (const char *title : {"Alpha", "Beta", "Annex", "A1", "A2", "B1", "G1"})
            QVERIFY2(data.contains("/Title " + PdfText(QString::fromLatin1(title))), title);
        // Every item but the group points somewhere: 6 destinations, 7 items.
        // libharu types the root and each of the 7 items "/Outlines".
        QCOMPARE(data.count("/Type /Outlines"), 8);
        QCOMPARE(data.count("/Dest "), 6);
        QVERIFY(data.contains("/PageMode /UseOutlines"));
    }

    void withoutOutline()
    {
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddChapter(document, QStringLiteral("A1"));
        PlainPdf pdf;
        pdf.out.SetOutline(false);
        QVERIFY(pdf.out.Write(&document, &sheet));
        const QByteArray data = pdf.Saved();
        QVERIFY(!data.contains("/Title (A1)"));
        QVERIFY(!data.contains("/PageMode /UseOutlines"));
    }

    void pageSizes()
    {
        ReportPdfOut out;
        QCOMPARE(out.GetPageSize(), QSizeF(ReportPdfOut::A4Width, ReportPdfOut::A4Height));
        out.SetPageSize(300, 200);
        QCOMPARE(out.GetPageSize(), QSizeF(300, 200));
        out.SetPageSize(0, 500);
        QCOMPARE(out.GetPageSize(), QSizeF(ReportPdfOut::A4Width, ReportPdfOut::A4Height));
        out.SetPageSize(300, -1);
        QCOMPARE(out.GetPageSize(), QSizeF(ReportPdfOut::A4Width, ReportPdfOut::A4Height));
        // 210 × 297 mm at 72 / 25.4 points per millimetre.
        QVERIFY(qAbs(ReportPdfOut::A4Width - 210 * 72 / 25.4) < 1e-3);
        QVERIFY(qAbs(ReportPdfOut::A4Height - 297 * 72 / 25.4) < 1e-3);

        // Without a style sheet the page lays out no size: the page becomes A4 portrait.
        DocumentNode document;
        PlainPdf pdf;
        QVERIFY(pdf.out.Write(&document, nullptr));
        const QByteArray data = pdf.Saved();
        QVERIFY2(data.contains("/MediaBox [ 0 0 595.27557 841.88977 ]"), data.constData());
    }

    void creationDateOffset_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("offset");
        // POSIX zones count west of Greenwich: "<+01>-1" is one hour ahead of UTC.
        QTest::newRow("UTC+01:00") << QByteArray("<+01>-1") << "+01'00'";
        QTest::newRow("UTC+05:30") << QByteArray("<+0530>-5:30") << "+05'30'";
        QTest::newRow("UTC-03:00") << QByteArray("<-03>3") << "-03'00'";
        QTest::newRow("UTC") << QByteArray("UTC") << "+00'00'";
    }
    void creationDateOffset()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, offset);
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        PlainPdf pdf;
        pdf.out.SetCreationDate(QDateTime());
        const QDateTime now = QDateTime::currentDateTime();
        qputenv("TZ", saved);
        tzset();
        const QString data = QString::fromLatin1(pdf.Saved());
        const QRegularExpression date(QStringLiteral("/CreationDate \\(D:(\\d{12})\\d\\d(.{7})\\)"));
        const QRegularExpressionMatch match = date.match(data);
        QVERIFY2(match.hasMatch(), qPrintable(data.left(2000)));
        QCOMPARE(match.captured(2), offset);
        // The local time of the call, to the minute (unless the minute turned meanwhile).
        const QString local = now.toString(QStringLiteral("yyyyMMddhhmm"));
        QVERIFY2(match.captured(1) == local
                     || match.captured(1) == now.addSecs(-60).toString(QStringLiteral("yyyyMMddhhmm")),
                 qPrintable(match.captured(1) + " " + local));
    }

    // A long table's body measured on the layout's thread and on several threads, a few
    // rows at a time, makes the same file but for its date and ID, and the threads did
    // measure most of it: rows held by the body and rows made when asked for.
    void tableMeasuredOnThreadsSameFile_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("threads");
        QTest::addColumn<bool>("made");
        QTest::addRow("seed 97, 4 threads, held") << 97u << 4 << false;
        QTest::addRow("seed 97, 4 threads, made") << 97u << 4 << true;
        QTest::addRow("seed 5, 2 threads, made") << 5u << 2 << true;
        QTest::addRow("seed 2024, 3 threads, made") << 2024u << 3 << true;
    }

    void tableMeasuredOnThreadsSameFile()
    {
        QFETCH(quint32, seed);
        QFETCH(int, threads);
        QFETCH(bool, made);
        const std::unique_ptr<DocumentNode> document = SeededTable(seed, 1500, made);
        CssStyleSheet sheet;
        sheet.ParseText(kTableSheet);
        QByteArray files[2];
        qint64 inChunks[2] = {};
        int pages[2] = {};
        const int threadCounts[2] = {1, threads};
        const int nodesBefore = BaseNode::LiveCount();
        for (int run = 0; run < 2; ++run) {
            TableView::SetMeasuringThreads(threadCounts[run], 200);
            const qint64 before = TableView::PlainCellsMeasuredInChunks();
            ReportPdfOut out;
            const bool written = out.Write(document.get(), &sheet);
            inChunks[run] = TableView::PlainCellsMeasuredInChunks() - before;
            TableView::SetMeasuringThreads(0);
            QVERIFY(written);
            pages[run] = out.GetPagesWritten();
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(out.SaveToDevice(&buffer));
            files[run] = WithoutDateAndId(buffer.data());
        }
        QCOMPARE(BaseNode::LiveCount(), nodesBefore);
        QVERIFY(pages[0] > 10);
        QCOMPARE(pages[1], pages[0]);
        QCOMPARE(inChunks[0], qint64(0));
        // Of the 1,500 x 4 cells, those of the first 32 rows are measured on the layout's
        // thread, and so are those of a row from its first cell the threads cannot measure
        // on: a text met for the first time with a character outside printable ASCII. About
        // half of the cells at least go to the threads.
        QVERIFY2(inChunks[1] > 3000, qPrintable(QString::number(inChunks[1])));
        QCOMPARE(files[1].size(), files[0].size());
        QVERIFY(files[1] == files[0]);
    }

    void informationEntries()
    {
        PlainPdf pdf;
        pdf.out.SetTitle(QString());
        pdf.out.SetAuthor(QStringLiteral("Ada"));
        pdf.out.SetCreator(QStringLiteral("Kivano"));
        pdf.out.SetSubject(QStringLiteral("Books"));
        pdf.out.SetKeywords(QStringLiteral("cash, 2026"));
        DocumentNode document;
        QVERIFY2(pdf.out.Write(&document, nullptr), qPrintable(pdf.out.GetErrorText()));
        const QByteArray data = pdf.Saved();
        QVERIFY(!data.contains("/Title"));
        QVERIFY(data.contains("/Author " + PdfText(QStringLiteral("Ada"))));
        QVERIFY(data.contains("/Creator " + PdfText(QStringLiteral("Kivano"))));
        QVERIFY(data.contains("/Subject " + PdfText(QStringLiteral("Books"))));
        QVERIFY(data.contains("/Keywords " + PdfText(QStringLiteral("cash, 2026"))));
    }

    void permissions_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("annotations");
        QTest::addColumn<int>("bits");
        QTest::newRow("none") << false << false << 0;
        // print 4 + copy 16, plus edit all 8 and/or edit 32.
        QTest::newRow("content") << true << false << 28;
        QTest::newRow("annotations") << false << true << 52;
        QTest::newRow("both") << true << true << 60;
    }
    void permissions()
    {
        QFETCH(bool, editing);
        QFETCH(bool, annotations);
        QFETCH(int, bits);
        PlainPdf pdf;
        pdf.out.SetProtection(editing, annotations);
        DocumentNode document;
        QVERIFY(pdf.out.Write(&document, nullptr));
        const QByteArray data = pdf.Saved();
        QVERIFY(!pdf.out.HasError());
        if (bits == 0) {
            QVERIFY(!data.contains("/Encrypt"));
            return;
        }
        QVERIFY(data.contains("/Encrypt"));
        const QRegularExpression p(QStringLiteral("/P (-?\\d+)"));
        const QRegularExpressionMatch match = p.match(QString::fromLatin1(data));
        QVERIFY(match.hasMatch());
        // libharu may add the reserved high bits; the permission bits are the low six.
        QCOMPARE(match.captured(1).toInt() & 0x3F, bits);
    }

    void ownerPasswordComesFromTheSettings()
    {
        // Two files differing only in the owner password differ in their /O entries.
        auto ownerEntry = [] {
            PlainPdf pdf;
            pdf.out.SetProtection(true, false);
            DocumentNode document;
            pdf.out.Write(&document, nullptr);
            const QByteArray data = pdf.Saved();
            const int at = data.indexOf("/O <");
            return at < 0 ? QByteArray() : data.mid(at, 70);
        };
        const QByteArray builtIn = ownerEntry();
        ImpostazioniBase settings;
        QCOMPARE(settings.PdfOwnerPassword, QStringLiteral("qormel"));
        SetImpostazioniBase(&settings);
        const QByteArray same = ownerEntry();
        settings.PdfOwnerPassword = QStringLiteral("another secret");
        const QByteArray other = ownerEntry();
        SetImpostazioniBase(nullptr);
        QVERIFY(!builtIn.isEmpty());
        QCOMPARE(same, builtIn);
        QVERIFY(other != builtIn);
    }

    void libharuErrorIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-old content");
        old.close();

        CssStyleSheet sheet;
        DocumentNode document;
        ReportPdfOut out;
        // libharu's smallest page is 3 points wide.
        out.SetPageSize(1, 842);
        QVERIFY(!out.Write(&document, &sheet));
        QVERIFY(out.HasError());
        // HPDF_PAGE_INVALID_SIZE is 0x1054 = 4180; the page size check gives no detail.
        QCOMPARE(out.GetErrorText(), QStringLiteral("HPDF Error no 4180, 0"));
        out.SetPageSize(200, 100);
        QVERIFY(!out.Write(&document, &sheet));
        out.SetTitle(QStringLiteral("x"));
        QVERIFY(!out.SaveToFile(path));
        QCOMPARE(out.GetErrorText(), QStringLiteral("HPDF Error no 4180, 0"));
        QCOMPARE(ReadFile(path), QByteArray("%PDF-old content"));
    }

    void savesWholeFilesOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        CssStyleSheet sheet;
        sheet.ParseText(kBlocks);
        DocumentNode document;
        AddNumberedBlocks(document, 2);
        ReportPdfOut out;
        out.SetPageSize(200, 100);
        QVERIFY(out.Write(&document, &sheet));
        QVERIFY(out.SaveToFile(path));
        const QByteArray written = ReadFile(path);
        QVERIFY(written.startsWith("%PDF-1."));
        QVERIFY(written.trimmed().endsWith("%%EOF"));
        // Saving again streams the same document.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(out.SaveToDevice(&buffer));
        QCOMPARE(buffer.data().size(), written.size());
        QVERIFY(!out.SaveToDevice(nullptr));

        // A folder that does not exist: false, and no error of libharu.
        QVERIFY(!out.SaveToFile(dir.filePath(QStringLiteral("missing/report.pdf"))));
        QVERIFY(!out.HasError());
    }

    // Saved as an ordinary user, also when the test runs as root: for root the folder's mode
    // refuses nothing.
    void readOnlyFolderKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(kivtest::OrdinaryUser::ReachableByOthers(dir.path()));
        const QString folder = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/old.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-old content");
        old.close();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
        DocumentNode document;
        ReportPdfOut out;
        QVERIFY(out.Write(&document, nullptr));
        bool saved = true;
        {
            const kivtest::OrdinaryUser user;
            QVERIFY(user.Ok());
            // The folder is reached and its file read: what fails is the write alone.
            QCOMPARE(ReadFile(path), QByteArray("%PDF-old content"));
            saved = out.SaveToFile(path);
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(ReadFile(path), QByteArray("%PDF-old content"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
    }

    void stopsAtTheFirstFailedWrite()
    {
        // A device that refuses to write stands for a full disk.
        class FullDisk : public QBuffer
        {
        protected:
            qint64 writeData(const char *, qint64) override { return -1; }
        };
        DocumentNode document;
        ReportPdfOut out;
        QVERIFY(out.Write(&document, nullptr));
        FullDisk disk;
        disk.open(QIODevice::WriteOnly);
        QVERIFY(!out.SaveToDevice(&disk));
        QCOMPARE(disk.size(), 0);
    }
};

QTEST_GUILESS_MAIN(ReportPdfOutTest)
#include "tst_reportpdfout.moc"
