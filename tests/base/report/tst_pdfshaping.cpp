// Texts whose letters join, ligate or carry marks in a report PDF: each is shaped with the
// font file the PDF embeds, drawn as the shaped glyphs, and comes back as typed (qpdf accepts
// the file, every font is an embedded subset, pdftotext gives the text, composed where it was
// typed decomposed). The glyphs drawn for Arabic are the joined forms, checked through the
// device's own record of the runs it drew, against the presentation forms that Arabic's
// joining rules give (worked out by hand below) and against HarfBuzz itself. A shaped text is
// as wide in the file as the layout measured it, and a text whose shaping changes no glyph is
// written as it was before shaping.
#include "kivtest.h"
#include "scripttexts.h"

#include "appglobals.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "pdfdevice.h"
#include "pdferror.h"
#include "reportpdfout.h"
#include "reportqtout.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "truetypefile.h"

#include <hb.h>
#include <hpdf_utils.h>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace Report;

namespace pdfshaping {

struct ToolRun
{
    int exitCode = -1;
    QString output;
};

ToolRun RunTool(const QString &program, const QStringList &arguments, bool mergeErrors = true)
{
    QProcess process;
    if (mergeErrors)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(-1))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

const QString kLiberationSans =
    QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
const QString kDejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString kLoma = QStringLiteral("/usr/share/fonts/truetype/tlwg/Loma.ttf");
const QString kLohit =
    QStringLiteral("/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf");
const QString kWenQuanYi = QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");

const QString kArabic = QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629"); // العربية
const QString kSalam = QStringLiteral("\u0633\u0644\u0627\u0645");                    // سلام
// שָׁלוֹם: shin with qamats and shin dot, lamed, vav with holam, final mem.
const QString kHebrewPointed = QStringLiteral("\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD");
// ที่นี่ น้ำ: tone marks over upper vowels, and sara am taken apart around a tone mark.
const QString kThai = QStringLiteral("\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48 \u0E19\u0E49\u0E33");
// हिन्दी: the vowel sign i drawn before its consonant, a conjunct through the virama.
const QString kDevanagari = QStringLiteral("\u0939\u093F\u0928\u094D\u0926\u0940");
// Tiếng Việt typed with combining marks.
const QString kVietnameseDecomposed = QStringLiteral("Tie\u0302\u0301ng Vie\u0323\u0302t");
const QString kVietnamese = QStringLiteral("Ti\u1EBFng Vi\u1EC7t");
// Voilà, à la carte, È typed with the combining grave accent.
const QString kGraveDecomposed = QStringLiteral("Voila\u0300 a\u0300 la carte E\u0300");
const QString kGrave = QStringLiteral("Voil\u00E0 \u00E0 la carte \u00C8");

struct Case
{
    QString name;
    QString typed;
    QString back;
    QString needs; // the font file the text needs beside Liberation Sans
};

// The texts of the issue, then the texts every output is checked with and the three that
// were added when the PDF's Arabic and line breaks were found wrong.
QVector<Case> Cases()
{
    QVector<Case> cases = {
        {QStringLiteral("arabic"), kArabic, kArabic, kDejaVuSans},
        {QStringLiteral("arabic lam-alef"), kSalam, kSalam, kDejaVuSans},
        {QStringLiteral("hebrew pointed"), kHebrewPointed, kHebrewPointed, kLiberationSans},
        {QStringLiteral("thai marks"), kThai, kThai, kLoma},
        {QStringLiteral("devanagari"), kDevanagari, kDevanagari, kLohit},
        {QStringLiteral("vietnamese decomposed"), kVietnameseDecomposed, kVietnamese, QString()},
        // The grave accent is the first combining mark, U+0300.
        {QStringLiteral("latin grave decomposed"), kGraveDecomposed, kGrave, QString()},
        {QStringLiteral("latin office"), QStringLiteral("office"), QStringLiteral("office"),
         QString()},
        {QStringLiteral("latin fi typed"), QStringLiteral("\uFB01"), QStringLiteral("\uFB01"),
         QString()},
    };
    for (const kivtest::ScriptText &entry : kivtest::ScriptTexts()) {
        QString needs;
        if (qstrcmp(entry.name, "cjk") == 0)
            needs = kWenQuanYi;
        else if (qstrcmp(entry.name, "currencies") == 0)
            needs = kDejaVuSans; // the rupee sign
        cases.append({QString::fromLatin1(entry.name), entry.text, entry.text, needs});
    }
    cases.append({QStringLiteral("arabic presentation forms"),
                  QStringLiteral("\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"),
                  QStringLiteral("\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"), kDejaVuSans});
    cases.append({QStringLiteral("danish"), QStringLiteral("\u00C6r\u00F8 \u00D8rsted \u00C5land \u00DF"),
                  QStringLiteral("\u00C6r\u00F8 \u00D8rsted \u00C5land \u00DF"), QString()});
    return cases;
}

bool Installed(const QString &file)
{
    return file.isEmpty() || QFileInfo::exists(file);
}

QString WithoutDirectionMarks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")));
    return text;
}

DocumentNode *OneCellTable(const QString &text)
{
    auto *document = new DocumentNode;
    auto *table = new TableNode;
    auto *row = new TableRowNode;
    row->AddCell(text);
    table->AddChild(row);
    document->AddChild(table);
    return document;
}

// HarfBuzz's glyphs for a text in a face file, in the order they stand on the page.
QVector<quint16> HarfBuzzGlyphs(const QString &file, const QString &text)
{
    hb_blob_t *blob = hb_blob_create_from_file(QFile::encodeName(file).constData());
    hb_face_t *face = hb_face_create(blob, 0);
    hb_font_t *font = hb_font_create(face);
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), text.size(), 0,
                        text.size());
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    QVector<quint16> glyphs;
    for (unsigned int i = 0; i < count; ++i)
        glyphs.append(quint16(infos[i].codepoint));
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return glyphs;
}

// A libharu document with the PDF device on it, one A4 page, uncompressed.
struct DevicePdf
{
    struct Owner
    {
        HPDF_Doc handle;
        ~Owner() { HPDF_Free(handle); }
    };
    PdfErrorState errors;
    Owner owner{HPDF_New(PdfErrorHandler, &errors)};
    HPDF_Doc document = owner.handle;
    PdfDevice device{document, 0, &errors};
    HPDF_Page page = nullptr;

    DevicePdf()
    {
        HPDF_SetCompressionMode(document, HPDF_COMP_NONE);
        device.SetCompressionWorkers(0);
        page = device.NewPage(595, 842);
    }

    QByteArray Content()
    {
        device.FlushContent();
        auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
        QByteArray bytes;
        for (HPDF_UINT i = 0; i < HPDF_MemStream_GetBufCount(attributes->stream); ++i) {
            HPDF_UINT length = 0;
            const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(attributes->stream, i, &length);
            bytes.append(reinterpret_cast<const char *>(buffer), int(length));
        }
        return bytes;
    }

    bool Save(const QString &path)
    {
        device.Finish();
        return !errors.HasError() &&
               HPDF_SaveToFile(document, QFile::encodeName(path).constData()) == HPDF_OK;
    }
};

// What a laid-out page paints, read from the calls on a recording device through the
// transformations the views applied: each line of text with the place of its top-left
// corner, and each line of the grid with its ends. Two layouts that paint the same break
// their lines and size their rows alike.
struct Painted
{
    QString op;
    QString text;
    QPointF from;
    QPointF to;
    bool operator==(const Painted &other) const
    {
        auto near = [](const QPointF &a, const QPointF &b) {
            return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
        };
        return op == other.op && text == other.text && near(from, other.from) &&
               near(to, other.to);
    }
};

QVector<Painted> PaintedPage(DocView &view, int n)
{
    FakeDevice device;
    view.PaintPage(&device, n);
    QVector<Painted> painted;
    QVector<QTransform> stack;
    QTransform current;
    for (const DeviceCall &call : device.calls) {
        if (call.op == QLatin1String("Save")) {
            stack.append(current);
        } else if (call.op == QLatin1String("Restore")) {
            if (!stack.isEmpty())
                current = stack.takeLast();
        } else if (call.op == QLatin1String("Transform")) {
            const QVector<float> &m = call.matrix;
            current = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * current;
        } else if (call.op == QLatin1String("DrawText")) {
            painted.append({call.op, call.text, current.map(call.from), QPointF()});
        } else if (call.op == QLatin1String("DrawLine")) {
            painted.append({call.op, QString(), current.map(call.from), current.map(call.to)});
        }
    }
    return painted;
}

QString Describe(const Painted &painted)
{
    return QStringLiteral("%1 \"%2\" (%3, %4) (%5, %6)")
        .arg(painted.op, painted.text)
        .arg(painted.from.x(), 0, 'f', 4)
        .arg(painted.from.y(), 0, 'f', 4)
        .arg(painted.to.x(), 0, 'f', 4)
        .arg(painted.to.y(), 0, 'f', 4);
}

void RequireTools()
{
    for (const char *tool : {"qpdf", "pdffonts", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL("qpdf and poppler-utils are not installed: scripts/install-deps.sh installs "
                  "them for the tests");
    }
    if (!QFileInfo::exists(kLiberationSans))
        QSKIP("fonts-liberation2 is not installed");
}

} // namespace pdfshaping

using namespace pdfshaping;

class PdfShapingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CreateAppGlobals()); }
    void cleanupTestCase() { DeleteAppGlobals(); }

    void eachTextComesBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("needs");
        for (const Case &entry : Cases())
            QTest::newRow(qPrintable(entry.name)) << entry.typed << entry.back << entry.needs;
    }
    void eachTextComesBackAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, back);
        QFETCH(QString, needs);
        RequireTools();
        if (!Installed(needs))
            QSKIP(qPrintable(needs + QStringLiteral(" is not installed: scripts/install-deps.sh")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.pdf"));
        std::unique_ptr<DocumentNode> document(OneCellTable(typed));
        CssStyleSheet sheet;
        ReportPdfOut out;
        QVERIFY2(out.Write(document.get(), &sheet), qPrintable(out.GetErrorText()));
        QVERIFY2(out.SaveToFile(path), qPrintable(out.GetErrorText()));
        // Every character was drawn by an installed face: none is a replacement mark.
        QCOMPARE(out.GetDevice()->GetMissingCharacters(), QString());

        const ToolRun check = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {path}, false)
                                      .output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &line : fonts) {
            // name type encoding emb sub uni object generation: "yes" in emb, sub and uni.
            QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+yes\\s+yes\\s"))),
                     qPrintable(line));
        }
        // One-letter words of even spacing are joined by the default order, right-to-left
        // text is given as drawn by the raw order: the text must come back from one of them.
        const ToolRun text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, false);
        const ToolRun raw = RunTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-raw"), path, QStringLiteral("-")}, false);
        const QStringList lines = WithoutDirectionMarks(text.output + QLatin1Char('\n') +
                                                        raw.output)
                                      .split(QLatin1Char('\n'));
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString &line) { return line.trimmed() == back; }),
                 qPrintable(back + QStringLiteral(" not in ") + lines.join(QLatin1Char('|'))));
    }

    // The glyphs drawn for an Arabic word are its joined forms. By the joining rules:
    // العربية = alef (joins only the letter before it: first, so isolated), lam (after an
    // alef it begins a group: initial U+FEDF), ain (medial U+FECC), reh (joins only before:
    // final U+FEAE), beh (after a reh: initial U+FE91), yeh (medial U+FEF4), teh marbuta
    // (final U+FE94). سلام = seen (initial U+FEB3), lam with alef, the ligature Arabic
    // requires, joined to the seen (final U+FEFC), meem after an alef (isolated). A joined
    // form is the glyph DejaVu Sans maps that presentation form to; an isolated letter keeps
    // the letter's own glyph (the face substitutes no isolated form), so the table names the
    // letter itself. On the page they stand from the last to the first. HarfBuzz gives the
    // same glyphs.
    void arabicDrawnAsJoinedForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<uint>>("forms");
        QTest::newRow("al-arabiya")
            << kArabic << QVector<uint>{0x0627, 0xFEDF, 0xFECC, 0xFEAE, 0xFE91, 0xFEF4, 0xFE94};
        QTest::newRow("salam, lam-alef") << kSalam << QVector<uint>{0xFEB3, 0xFEFC, 0x0645};
    }
    void arabicDrawnAsJoinedForms()
    {
        QFETCH(QString, text);
        QFETCH(QVector<uint>, forms);
        if (!Installed(kDejaVuSans))
            QSKIP("fonts-dejavu-core is not installed");
        kiv::TrueTypeFile dejaVu;
        QVERIFY(dejaVu.Open(kDejaVuSans));
        QVector<quint16> expected;
        for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
            QVERIFY(dejaVu.Covers(*it));
            expected.append(dejaVu.GlyphOf(*it));
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("arabic.pdf"));
        std::unique_ptr<DocumentNode> document(OneCellTable(text));
        CssStyleSheet sheet;
        ReportPdfOut out;
        out.GetDevice()->SetKeepDrawnRuns(true);
        QVERIFY(out.Write(document.get(), &sheet));
        QVERIFY(out.SaveToFile(path));
        const std::vector<PdfDevice::DrawnRun> &runs = out.GetDevice()->GetDrawnRuns();
        QCOMPARE(int(runs.size()), 1);
        const PdfDevice::DrawnRun &run = runs.front();
        QCOMPARE(run.text, text);
        QCOMPARE(run.file, kDejaVuSans);
        QVERIFY(run.rightToLeft);
        QCOMPARE(run.glyphs, expected);
        QCOMPARE(run.glyphs, HarfBuzzGlyphs(kDejaVuSans, text));
    }

    // Thai, Devanagari and pointed Hebrew are drawn as the glyphs their faces' rules give:
    // the glyphs HarfBuzz gives for the text with the same face file, in the same order (the
    // Devanagari vowel sign i before its consonant, a conjunct, marks the face substitutes),
    // not the characters' own glyphs one after the other.
    void complexScriptsDrawnAsShaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::newRow("thai") << QStringLiteral("\u0E17\u0E35\u0E48\u0E19\u0E49\u0E33") << kLoma;
        QTest::newRow("devanagari") << kDevanagari << kLohit;
        QTest::newRow("hebrew pointed") << kHebrewPointed << kLiberationSans;
    }
    void complexScriptsDrawnAsShaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, file);
        if (!Installed(file))
            QSKIP(qPrintable(file + QStringLiteral(" is not installed")));
        DevicePdf pdf;
        pdf.device.SetKeepDrawnRuns(true);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 12, false, false);
        pdf.device.DrawText(text, QPointF(20, 30), font, Qt::black, 0);
        const std::vector<PdfDevice::DrawnRun> &runs = pdf.device.GetDrawnRuns();
        QCOMPARE(int(runs.size()), 1);
        QCOMPARE(runs.front().text, text);
        QCOMPARE(runs.front().file, file);
        const QVector<quint16> shaped = HarfBuzzGlyphs(file, text);
        QCOMPARE(runs.front().glyphs, shaped);
        // The characters' own glyphs in reading order would be something else.
        kiv::TrueTypeFile face;
        QVERIFY(face.Open(file));
        QVector<quint16> own;
        for (uint code : text.toUcs4())
            own.append(face.GlyphOf(code));
        QVERIFY(shaped != own);
    }

    // A shaped text takes as much room in the file as the layout gave it: pdftotext's box of
    // the word, from the widths and moves written, is the width the device measured.
    void shapedWidthInTheFileIsTheMeasuredWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needs");
        QTest::newRow("arabic") << kArabic << kDejaVuSans;
        QTest::newRow("lam-alef") << kSalam << kDejaVuSans;
        QTest::newRow("devanagari") << kDevanagari << kLohit;
        QTest::newRow("vietnamese decomposed") << QStringLiteral("Vie\u0323\u0302t") << QString();
    }
    void shapedWidthInTheFileIsTheMeasuredWidth()
    {
        QFETCH(QString, text);
        QFETCH(QString, needs);
        RequireTools();
        if (!Installed(needs))
            QSKIP(qPrintable(needs + QStringLiteral(" is not installed")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("width.pdf"));
        DevicePdf pdf;
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 20, false, false);
        QVERIFY(font);
        const double measured = pdf.device.GetTextSize(font, text).first;
        QVERIFY(pdf.device.GetTextsShaped() > 0);
        pdf.device.DrawText(text, QPointF(100, 100), font, Qt::black, 0);
        QVERIFY(pdf.Save(path));
        const QString boxes =
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")},
                    false)
                .output;
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([^\"]*)\" yMin=\"[^\"]*\" xMax=\"([^\"]*)\""));
        auto words = word.globalMatch(boxes);
        QVERIFY2(words.hasNext(), qPrintable(boxes));
        const QRegularExpressionMatch match = words.next();
        QVERIFY2(!words.hasNext(), qPrintable(boxes));
        QCOMPARE(match.captured(1).toDouble(), 100.0);
        const double drawn = match.captured(2).toDouble() - match.captured(1).toDouble();
        QVERIFY2(qAbs(drawn - measured) < 0.01,
                 qPrintable(QStringLiteral("drawn %1, measured %2").arg(drawn).arg(measured)));
    }

    // The print preview lays a page out on the printer's Qt device, the PDF on the PDF device:
    // for a table of mixed texts in narrow columns, in whole and half point sizes, the two
    // make the same boxes (every line of every cell the same characters, every row as high,
    // every view in the same place), so that the preview shows the pages of the PDF. The
    // Danish name in a column a hair wider than its PDF width took two lines in the preview
    // and one in the PDF before.
    void previewAndPdfBreakLinesAlike_data()
    {
        QTest::addColumn<QString>("sheetText");
        QTest::newRow("10 points") << QStringLiteral("td { font-size: 10pt; padding: 1pt }");
        QTest::newRow("9.5 points") << QStringLiteral("td { font-size: 9.5pt; padding: 1pt }");
        QTest::newRow("8 points, serif, bold") << QStringLiteral(
            "td { font-size: 8pt; font-family: times; font-weight: bold; padding: 1pt }");
    }
    void previewAndPdfBreakLinesAlike()
    {
        QFETCH(QString, sheetText);
        if (!Installed(kLiberationSans))
            QSKIP("fonts-liberation2 is not installed");
        const QStringList texts = {
            QStringLiteral("\u00C6r\u00F8 \u00D8rsted \u00C5land \u00DF"),
            QStringLiteral("AVATAR To Wa Office rent for March \uFB01nal"),
            kArabic + QStringLiteral(" ") + kSalam + QStringLiteral(" 1'234.50"),
            kThai,
            kDevanagari + QStringLiteral(" ") + kDevanagari,
            kVietnameseDecomposed + QStringLiteral(" ") + kVietnamese,
            kHebrewPointed + QStringLiteral(" abc"),
            QStringLiteral("\u0141\u00F3d\u017A Sp\u00F3\u0142ka z o.o. \u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"),
            QStringLiteral("Transaction 12 wraps in a narrow column of a long table"),
        };
        auto makeDocument = [&] {
            auto document = std::make_unique<DocumentNode>();
            auto *table = new TableNode;
            // Each text in columns of three widths; the middle one leaves the Danish name,
            // 89.39 wide in the PDF at 10 points, 89.45 within its padding.
            for (const char *name : {"a", "b", "c"})
                table->AddColumnNode(new TableColumnNode(QString::fromLatin1(name)));
            for (const QString &text : texts) {
                auto *row = new TableRowNode;
                row->AddCell(text, QStringLiteral("a"));
                row->AddCell(text, QStringLiteral("b"));
                row->AddCell(text, QStringLiteral("c"));
                table->AddChild(row);
            }
            document->AddChild(table);
            return document;
        };
        const QString sheetRules =
            sheetText + QStringLiteral(" table { width: 291.45 } col.a { width: 60 } "
                                       "col.b { width: 91.45 } col.c { width: 140 }");
        std::unique_ptr<DocumentNode> pdfDocument = makeDocument();
        CssStyleSheet pdfSheet;
        pdfSheet.ParseText(sheetRules);
        DevicePdf pdf;
        LayoutContext context;
        DocView pdfView(pdfDocument.get(), &pdfSheet);
        const QSizeF a4(ReportPdfOut::A4Width, ReportPdfOut::A4Height);
        pdfView.Layout(&pdf.device, &context, a4, 0);

        std::unique_ptr<DocumentNode> previewDocument = makeDocument();
        CssStyleSheet previewSheet;
        previewSheet.ParseText(sheetRules);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        ReportQtOut preview(QStringLiteral("preview"), a4.width(), a4.height());
        QVERIFY(preview.Layout(previewDocument.get(), &previewSheet, &printer));

        QCOMPARE(preview.GetView()->GetPageCount(), pdfView.GetPageCount());
        int lines = 0, wrapped = 0;
        for (int n = 1; n <= pdfView.GetPageCount(); ++n) {
            const QVector<Painted> expected = PaintedPage(pdfView, n);
            const QVector<Painted> previewed = PaintedPage(*preview.GetView(), n);
            for (int i = 0; i < std::min(expected.size(), previewed.size()); ++i) {
                QVERIFY2(previewed[i] == expected[i],
                         qPrintable(QStringLiteral("page %1, call %2: preview ").arg(n).arg(i) +
                                    Describe(previewed[i]) + QStringLiteral(", PDF ") +
                                    Describe(expected[i])));
            }
            QCOMPARE(previewed.size(), expected.size());
            for (const Painted &painted : expected) {
                if (painted.op != QLatin1String("DrawText"))
                    continue;
                ++lines;
                wrapped += std::none_of(texts.begin(), texts.end(), [&](const QString &text) {
                    return text == painted.text;
                }) ? 1 : 0;
            }
        }
        // The columns are narrow enough that most texts wrap.
        QVERIFY2(wrapped > 10, qPrintable(QString::number(wrapped)));
        QVERIFY(lines > 27);
    }

    // Texts typed with combining marks whose shaping gives the composed letters' own glyphs
    // at their own widths are written byte for byte as the composed texts are; texts of
    // Latin, Greek and Cyrillic letters as typed, ligatures typed as one character among
    // them, are not shaped at all (written as before shaping came).
    void unshapedGlyphsWrittenAsCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("composed");
        QTest::addColumn<bool>("shaped");
        QTest::newRow("cafe") << QStringLiteral("Cafe\u0301") << QStringLiteral("Caf\u00E9")
                              << true;
        QTest::newRow("vietnamese") << kVietnameseDecomposed << kVietnamese << true;
        QTest::newRow("grave") << kGraveDecomposed << kGrave << true;
        QTest::newRow("greek tonos")
            << QStringLiteral("\u03B1\u0301\u03B2") << QStringLiteral("\u03AC\u03B2") << true;
        const QString plain =
            QStringLiteral("\u0141\u00F3d\u017A \u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC "
                           "\u041A\u0438\u0440\u0438\u043B\u043B\u0438\u0446\u0430 office \uFB01");
        QTest::newRow("latin greek cyrillic") << plain << plain << false;
    }
    void unshapedGlyphsWrittenAsCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, composed);
        QFETCH(bool, shaped);
        if (!Installed(kLiberationSans))
            QSKIP("fonts-liberation2 is not installed");
        auto contentOf = [](const QString &drawn, qint64 &shapedTexts) {
            DevicePdf pdf;
            IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
            pdf.device.DrawText(drawn, QPointF(20, 30), font, Qt::black, 0);
            shapedTexts = pdf.device.GetTextsShaped();
            return pdf.Content();
        };
        qint64 textShaped = 0, composedShaped = 0;
        const QByteArray drawn = contentOf(text, textShaped);
        QCOMPARE(drawn, contentOf(composed, composedShaped));
        QCOMPARE(textShaped, shaped ? 1 : 0);
        QCOMPARE(composedShaped, 0);
        QVERIFY(drawn.contains("Tj"));
    }
};

QTEST_MAIN(PdfShapingTest)
#include "tst_pdfshaping.moc"
