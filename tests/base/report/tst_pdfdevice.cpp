// The PDF device on a real libharu document: the face of each script, the standard fonts,
// measuring with libharu's metrics, images by their content, bookmarks and links, and the
// first libharu error kept without anything escaping the C callback.
#include "kivtest.h"

#include "pdfdevice.h"
#include "pdferror.h"
#include "pdffont.h"
#include "pdfimage.h"

#include <hpdf_utils.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Report;

namespace {

// A libharu document with the error handler, uncompressed so that tests can read it.
struct PdfFixture
{
    // Freed after the device, as the PDF output does: the device gives back page states.
    struct Owner
    {
        HPDF_Doc handle;
        ~Owner() { HPDF_Free(handle); }
    };
    PdfErrorState errors;
    Owner owner{HPDF_New(PdfErrorHandler, &errors)};
    HPDF_Doc document = owner.handle;
    PdfDevice device{document, 0, &errors};

    QByteArray Saved()
    {
        device.Finish();
        HPDF_SaveToStream(document);
        HPDF_ResetStream(document);
        QByteArray data;
        HPDF_BYTE buffer[4096];
        for (;;) {
            HPDF_UINT32 size = sizeof buffer;
            const HPDF_STATUS status = HPDF_ReadFromStream(document, buffer, &size);
            data.append(reinterpret_cast<const char *>(buffer), int(size));
            if (status != HPDF_OK || size == 0)
                break;
        }
        return data;
    }
};

// What has been written into a page's content so far (the document uncompressed), with
// what the device keeps of the page painted now handed over first.
QByteArray ContentOf(PdfDevice &device, HPDF_Page page)
{
    device.FlushContent();
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    QByteArray bytes;
    HPDF_Stream stream = attributes->stream;
    for (HPDF_UINT i = 0; i < HPDF_MemStream_GetBufCount(stream); ++i) {
        HPDF_UINT length = 0;
        const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(stream, i, &length);
        bytes.append(reinterpret_cast<const char *>(buffer), int(length));
    }
    return bytes;
}

const QString kCyrillic = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");  // Привет
const QString kGreek = QStringLiteral("\u03B1\u03B2\u03B3");                          // αβγ
const QString kArabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627");            // مرحبا
const QString kChinese = QStringLiteral("\u4E2D\u6587");                              // 中文

} // namespace

class PdfDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    // The ascent is that of the standard font of the family's kind, kept with the font when
    // its family is set: one font set again to another family answers for the new one.
    // The family tests are case-sensitive ("Courier New" is a Helvetica).
    void ascentFollowsTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<float>("ascent"); // at 10pt: per mille x 10 / 1000
        QTest::newRow("courier") << QStringLiteral("courier") << 6.29f;
        QTest::newRow("times") << QStringLiteral("times new roman") << 6.83f;
        QTest::newRow("Courier New") << QStringLiteral("Courier New") << 7.18f;
        QTest::newRow("Arial") << QStringLiteral("Arial") << 7.18f;
    }
    void ascentFollowsTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(float, ascent);
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(family, 10, false, false);
        QVERIFY(font);
        QCOMPARE(pdf.device.GetAscent(font), ascent);
        QCOMPARE(pdf.device.GetAscent(font), ascent);

        PdfFont reused(nullptr);
        for (const QString &before : {QStringLiteral("courier"), QStringLiteral("times")}) {
            reused.SetFont(before, 10, false, false);
            reused.SetFont(family, 10, false, false);
            QCOMPARE(reused.GetAscentPerMille(), qRound(ascent * 100));
        }
        // No family: the device's default, a Helvetica (718 per mille).
        reused.SetDefaultFont(10, false, false);
        QCOMPARE(reused.GetAscentPerMille(), 718);
    }

    void faceOfEachScript_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("face");
        QTest::newRow("latin") << QStringLiteral("abc") << "LiberationSans-"
                               << "LiberationSans";
        // Liberation has the Latin Extended letters no single code page had together.
        QTest::newRow("polish and turkish")
            << QStringLiteral("\u0141\u00F3d\u017A \u0131\u011F") << "LiberationSans-"
            << "LiberationSans";
        QTest::newRow("cyrillic and greek") << kCyrillic + kGreek << "LiberationSans-"
                                            << "LiberationSans";
        QTest::newRow("arabic") << kArabic << "DejaVuSans."
                                << "DejaVuSans";
        QTest::newRow("chinese") << kChinese << "wqy-microhei"
                                 << "WenQuanYiMicroHei";
    }
    void faceOfEachScript()
    {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(QString, face);
        const QVector<PdfDevice::FontFile> chain =
            PdfDevice::FontChain(QStringLiteral("Arial"), false, false);
        const bool installed =
            std::any_of(chain.begin(), chain.end(), [&](const auto &installedFile) {
                return QFileInfo(installedFile.path).fileName().startsWith(file);
            });
        if (!installed)
            QSKIP(qPrintable(file + QStringLiteral(" is not installed")));
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        pdf.device.DrawText(text, QPointF(10, 10), font, Qt::black, 0);
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        QVERIFY(pdf.device.GetMissingCharacters().isEmpty());
        const QByteArray saved = pdf.Saved();
        // The subset's name is a tag, "+" and the face's own name.
        QVERIFY2(saved.contains("+" + face.toLatin1()), qPrintable(face));
    }

    void latinTextKeepsHelveticaWidths()
    {
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *arial = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        QVERIFY(arial);
        // Helvetica widths a 556, b 556, c 500 per 1000: (556 + 556 + 500) × 10 / 1000; the
        // Liberation faces have the same widths.
        const QPair<double, double> size = pdf.device.GetTextSize(arial, QStringLiteral("abc"));
        QVERIFY2(qAbs(size.first - 16.12) < 1e-4, qPrintable(QString::number(size.first)));
        QCOMPARE(size.second, 10.0);
        // Helvetica's ascender, 718 per 1000, keeps lines where they were.
        QCOMPARE(pdf.device.GetAscent(arial), 7.18f);
        QCOMPARE(pdf.device.GetFontCount(), 1);
        QVERIFY(!pdf.errors.HasError());
    }

    // Widths of texts mixing plain ASCII with marks, accented and invisible characters, each
    // measured again after the others. Liberation Sans advances of 2048 units taken to whole
    // thousandths of the size: a b e é digits 1139 -> 556, c x 1024 -> 500, A B 1366 -> 666,
    // space . , ï 569 -> 277.
    void widthsOfMixedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("letters") << QStringLiteral("abc") << 16.12;  // 556 + 556 + 500
        QTest::newRow("amount") << QStringLiteral("1.234,50") << 38.90;  // 6 × 556 + 2 × 277
        QTest::newRow("space") << QStringLiteral("A B") << 16.09;  // 666 + 277 + 666
        // The mark composes with the e before it: a, é, b = 3 × 556.
        QTest::newRow("combining mark") << QStringLiteral("ae\u0301b") << 16.68;
        QTest::newRow("composed") << QStringLiteral("a\u00E9b") << 16.68;
        QTest::newRow("mark alone") << QStringLiteral("e\u0301") << 5.56;
        // ï is wider than i (455 -> 222) with its mark (no advance): 569 -> 277, then x 500.
        QTest::newRow("diaeresis") << QStringLiteral("i\u0308x") << 7.77;
        QTest::newRow("tab") << QStringLiteral("x\tx") << 10.0;  // the tab draws nothing
    }
    void widthsOfMixedTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        if (PdfDevice::FontChain(QStringLiteral("Arial"), false, false).isEmpty())
            QSKIP("no Liberation face installed");
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        const QStringList others = {QStringLiteral("ae\u0301b"), QStringLiteral("x\tx"),
                                    QStringLiteral("1.234,50"), QStringLiteral("\u00E9e")};
        for (int round = 0; round < 3; ++round) {
            const double measured = pdf.device.GetTextSize(font, text).first;
            QVERIFY2(qAbs(measured - width) < 1e-4, qPrintable(QString::number(measured)));
            for (const QString &other : others)
                pdf.device.GetTextSize(font, other);
        }
        QVERIFY(pdf.device.GetMissingCharacters().isEmpty());
    }

    // A meter for other threads gives the device's widths of printable ASCII texts whose
    // characters the device has met in the font, and leaves every other text to the device.
    // Widths by hand from the advances above.
    void widthMeterOfAsciiTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<double>("width");
        QTest::newRow("letters") << QStringLiteral("abc") << true << 16.12;
        QTest::newRow("amount") << QStringLiteral("1.234,50") << true << 38.90;
        QTest::newRow("space") << QStringLiteral("A B") << true << 16.09;
        QTest::newRow("empty") << QString() << true << 0.0;
        QTest::newRow("combining mark") << QStringLiteral("ae\u0301b") << false << 0.0;
        QTest::newRow("composed") << QStringLiteral("a\u00E9b") << false << 0.0;
        QTest::newRow("tab") << QStringLiteral("x\tx") << false << 0.0;
        QTest::newRow("cyrillic") << kCyrillic << false << 0.0;
        // x is printable ASCII the device has not met yet in this font.
        QTest::newRow("not met yet") << QStringLiteral("ax") << false << 0.0;
    }
    void widthMeterOfAsciiTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, measured);
        QFETCH(double, width);
        if (PdfDevice::FontChain(QStringLiteral("Arial"), false, false).isEmpty())
            QSKIP("no Liberation face installed");
        PdfFixture pdf;
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        QVERIFY(pdf.device.MakesTextWidthMeters());
        // No page yet: nothing is measured, not even by the device.
        QVERIFY(!pdf.device.MakeTextWidthMeter(font));
        pdf.device.NewPage(595, 842);
        pdf.device.GetTextSize(font, QStringLiteral("abc 1.234,50 AB"));
        std::unique_ptr<ITextWidthMeter> meter = pdf.device.MakeTextWidthMeter(font);
        QVERIFY(meter);
        double got = -1;
        QCOMPARE(meter->TryTextWidth(text, got), measured);
        if (measured) {
            QVERIFY2(qAbs(got - width) < 1e-4, qPrintable(QString::number(got)));
            QCOMPARE(got, pdf.device.GetTextSize(font, text).first);
        } else {
            QCOMPARE(got, -1.0);
            // Once the device has measured the text on its thread, an ASCII one is known.
            pdf.device.GetTextSize(font, text);
            const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() < 0x7F;
            });
            QCOMPARE(meter->TryTextWidth(text, got), ascii);
            if (ascii)
                QCOMPARE(got, pdf.device.GetTextSize(font, text).first);
        }
        // Shared with a painting thread, the device gives no meters.
        pdf.device.SetSharedWithPainter(true, [] {});
        QVERIFY(!pdf.device.MakesTextWidthMeters());
        QVERIFY(!pdf.device.MakeTextWidthMeter(font));
        pdf.device.SetSharedWithPainter(false);
        QVERIFY(!pdf.errors.HasError());
    }

    void oneRequestOneFontWhateverTheScript()
    {
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 12, true, false);
        pdf.device.DrawText(QStringLiteral("abc"), QPointF(10, 10), font, Qt::black, 0);
        pdf.device.DrawText(kCyrillic, QPointF(10, 30), font, Qt::black, 0);
        pdf.device.DrawText(QStringLiteral("def"), QPointF(10, 50), font, Qt::black, 0);
        QCOMPARE(pdf.device.GetFontCount(), 1);
        // Liberation Sans Bold has the Cyrillic letters: one face embedded.
        if (!PdfDevice::FontChain(QStringLiteral("Arial"), true, false).isEmpty())
            QCOMPARE(pdf.device.GetEmbeddedFaceCount(), 1);
        QVERIFY(!pdf.errors.HasError());
    }

    void missingCharacterIsMarkedAndRemembered()
    {
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        const QString text = QStringLiteral("a\uE000b\uE000");
        // The mark is measured as drawn: a, the mark, b, the mark.
        const double width = pdf.device.GetTextSize(font, text).first;
        const double a = pdf.device.GetTextSize(font, QStringLiteral("a")).first;
        const double mark = pdf.device.GetTextSize(font, QStringLiteral("\uFFFD")).first;
        QVERIFY2(qAbs(width - (2 * a + 2 * mark)) < 1e-4, qPrintable(QString::number(width)));
        pdf.device.DrawText(text, QPointF(10, 10), font, Qt::black, 0);
        QCOMPARE(pdf.device.GetMissingCharacters(), QStringLiteral("\uE000"));
        QVERIFY(!pdf.errors.HasError());
    }

    void rightToLeftFitsByLogicalOrder()
    {
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        // The fitting length counts characters of the text as stored, whatever the order
        // they are drawn in: "ab" plus two Hebrew letters fit where the whole text does not.
        const QString text = QStringLiteral("ab \u05E2\u05D1\u05E8\u05D9\u05EA");
        const double head = pdf.device.GetTextSize(font, text.left(5)).first;
        QCOMPARE(pdf.device.GetFittingLength(font, text, float(head) + 0.01f), 5);
    }

    void baseFonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("base");
        QTest::newRow("default") << QString() << false << false << "Helvetica";
        QTest::newRow("capital Courier New") << "Courier New" << false << false << "Helvetica";
        QTest::newRow("courier bold italic")
            << "courier new" << true << true << "Courier-BoldOblique";
        QTest::newRow("times italic") << "times" << false << true << "Times-Italic";
        QTest::newRow("arial bold") << "Arial" << true << false << "Helvetica-Bold";
    }
    void baseFonts()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, base);
        QCOMPARE(QString::fromLatin1(PdfFont::BaseFontName(family, bold, italic)), base);
    }

    void fittingLength()
    {
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        // 'a' is 5.56 points wide at 10 points: two fit into 12, none into 3.
        QCOMPARE(pdf.device.GetFittingLength(font, QStringLiteral("aaaa"), 12), 2);
        QCOMPARE(pdf.device.GetFittingLength(font, QStringLiteral("aaaa"), 3), 4);
        // Without a page nothing can be measured.
        PdfFixture empty;
        IBaseFont *unmeasured = empty.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        QCOMPARE(empty.device.GetFittingLength(unmeasured, QStringLiteral("aaaa"), 12), 4);
        QCOMPARE(empty.device.GetTextSize(unmeasured, QStringLiteral("aaaa")),
                 qMakePair(0.0, 0.0));
    }

    void pageOriginTransform()
    {
        PdfFixture pdf;
        HPDF_Page page = pdf.device.NewPage(595, 842);
        pdf.device.SetPageSize(300, 400);
        QCOMPARE(HPDF_Page_GetTransMatrix(page).y, 400.0f);
        pdf.device.DrawLine(Qt::black, 1, 0, QPointF(0, 0), QPointF(10, 10));
        QCOMPARE(HPDF_Page_GetTransMatrix(page).y, 400.0f);
        // A correction after drawing moves the origin, not adds a second translation.
        pdf.device.SetPageSize(300, 500);
        QCOMPARE(HPDF_Page_GetTransMatrix(page).y, 500.0f);
        HPDF_Page second = pdf.device.NewPage(200, 100);
        pdf.device.Save();
        QCOMPARE(HPDF_Page_GetTransMatrix(second).y, 100.0f);
        pdf.device.Restore();
    }

    // Views save the state and move the origin around every box, also boxes that draw
    // nothing: the page gets only what its drawing needs, in the order the views asked.
    void stateChangesOnlyWhereSomethingIsDrawn()
    {
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        HPDF_Page page = pdf.device.NewPage(200, 100);
        pdf.device.Save();
        pdf.device.Transform(1, 0, 0, 1, 5, 6);
        pdf.device.Save();
        pdf.device.Transform(1, 0, 0, 1, 0, 0);
        pdf.device.Restore();
        pdf.device.FillRect(QColor(0, 0, 0, 0), QRectF(0, 0, 10, 10));
        pdf.device.Restore();
        pdf.device.Transform(1, 0, 0, 1, 7, 8);
        pdf.device.Save();
        pdf.device.Transform(2, 0, 0, 2, 0, 0);
        pdf.device.FillRect(Qt::red, QRectF(1, 2, 3, 4));
        pdf.device.Save();
        pdf.device.Restore();
        pdf.device.Restore();
        pdf.device.Save();
        pdf.device.Transform(1, 0, 0, 1, 1, 1);
        pdf.device.Restore();
        pdf.device.FinishPage(page);
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        // The origin at the top edge (height 100), the translation by (7, 8) that the
        // rectangle still lies under (y negated), then the scaled rectangle in its own save:
        // y = -2 - 4 = -6.
        QCOMPARE(ContentOf(pdf.device, page), QByteArray("1 0 0 1 0 100 cm\n"
                                             "1 0 0 1 7 -8 cm\n"
                                             "q\n"
                                             "2 0 0 2 0 0 cm\n"
                                             "1 0 0 rg\n"
                                             "1 -6 3 4 re\n"
                                             "f\n"
                                             "Q\n"));
        // libharu's own matrix went through the same changes: the bookmark at (0, 0) lies at
        // 100 - 8 = 92 in page space, shown 30 points above.
        pdf.device.AddBookmark(QStringLiteral("here"), QPointF(0, 0));
        QVERIFY(pdf.device.GetBookmark(QStringLiteral("here")));
        QVERIFY(pdf.Saved().contains("/FitH 122 ]"));
    }

    // A text is written with the same operators and numbers as libharu's own text calls
    // write: the second page gets those calls by hand with the face the device chose.
    void textWrittenAsLibharuWritesIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<float>("size");
        QTest::newRow("word") << QStringLiteral("Base") << QPointF(0, 0) << QColor(Qt::black)
                              << 10.0f;
        QTest::newRow("fractions and colour")
            << QStringLiteral("1000 CHF Account 0") << QPointF(257.68, 12.345)
            << QColor(12, 200, 255) << 8.5f;
        QTest::newRow("cyrillic") << kCyrillic << QPointF(40.9, 1.6) << QColor(Qt::blue)
                                  << 11.0f;
        QTest::newRow("brackets and quotes")
            << QStringLiteral("(a) \\ \"b\" <c>") << QPointF(3, 4) << QColor(Qt::black)
            << 9.0f;
    }
    void textWrittenAsLibharuWritesIt()
    {
        QFETCH(QString, text);
        QFETCH(QPointF, at);
        QFETCH(QColor, color);
        QFETCH(float, size);
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        IBaseFont *font = nullptr;
        HPDF_Page drawn = pdf.device.NewPage(595, 842);
        font = pdf.device.GetFont(QStringLiteral("Arial"), size, false, false);
        QVERIFY(font);
        pdf.device.DrawText(text, at, font, color, 0);
        HPDF_Page byHand = pdf.device.NewPage(595, 842);
        pdf.device.Transform(1, 0, 0, 1, 0, 0); // the origin transform, nothing else
        auto native = static_cast<HPDF_Font>(font->GetNativeFont());
        HPDF_Page_SetRGBFill(byHand, float(color.red()) / 255.0f, float(color.green()) / 255.0f,
                             float(color.blue()) / 255.0f);
        HPDF_Page_BeginText(byHand);
        HPDF_Page_SetFontAndSize(byHand, native, size);
        const bool standard = PdfDevice::FontChain(QStringLiteral("Arial"), false, false).isEmpty();
        HPDF_Page_TextOut(byHand, float(at.x()), -float(at.y() + pdf.device.GetAscent(font)),
                          standard ? text.toLatin1().constData() : text.toUtf8().constData());
        HPDF_Page_EndText(byHand);
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        QCOMPARE(ContentOf(pdf.device, drawn), ContentOf(pdf.device, byHand));
    }

    // A line is written with the same operators and numbers as libharu's own calls write.
    void lineWrittenAsLibharuWritesIt_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<float>("width");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("solid") << 0 << 0.5f << QColor(Qt::black) << QPointF(0, 0)
                               << QPointF(100, 0);
        QTest::newRow("dashed") << 1 << 1.25f << QColor(12, 200, 255) << QPointF(40.9, 1.6)
                                << QPointF(40.9, 257.68);
        QTest::newRow("dotted") << 2 << 2.0f << QColor(Qt::red) << QPointF(-3.5, 7.125)
                                << QPointF(12.345, 7.125);
        QTest::newRow("other style is solid") << 7 << 0.1f << QColor(Qt::gray)
                                              << QPointF(1, 2) << QPointF(3, 4);
    }
    void lineWrittenAsLibharuWritesIt()
    {
        QFETCH(int, style);
        QFETCH(float, width);
        QFETCH(QColor, color);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        HPDF_Page drawn = pdf.device.NewPage(595, 842);
        pdf.device.DrawLine(color, width, style, from, to);
        // Twice: the second line finds the state the first one left.
        pdf.device.DrawLine(color, width, style, to, from);
        HPDF_Page byHand = pdf.device.NewPage(595, 842);
        pdf.device.Transform(1, 0, 0, 1, 0, 0); // the origin transform, nothing else
        static const HPDF_UINT16 dashed[] = {3};
        static const HPDF_UINT16 dotted[] = {1};
        for (const auto &[start, end] : {qMakePair(from, to), qMakePair(to, from)}) {
            HPDF_Page_SetRGBStroke(byHand, float(color.red()) / 255.0f,
                                   float(color.green()) / 255.0f, float(color.blue()) / 255.0f);
            HPDF_Page_SetLineWidth(byHand, width);
            HPDF_Page_SetLineCap(byHand, HPDF_ROUND_END);
            if (style == 1)
                HPDF_Page_SetDash(byHand, dashed, 1, 0);
            else if (style == 2)
                HPDF_Page_SetDash(byHand, dotted, 1, 0);
            else
                HPDF_Page_SetDash(byHand, nullptr, 0, 0);
            HPDF_Page_MoveTo(byHand, float(start.x()), float(-start.y()));
            HPDF_Page_LineTo(byHand, float(end.x()), float(-end.y()));
            HPDF_Page_Stroke(byHand);
        }
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        QCOMPARE(ContentOf(pdf.device, drawn), ContentOf(pdf.device, byHand));
        // A text or a fill after the line finds libharu ready for it.
        pdf.device.FillRect(Qt::black, QRectF(1, 1, 2, 2));
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
    }

    // Saves and matrices are written as libharu's own calls write them, and libharu's
    // matrix ends where its calls would bring it, to the last bit: links, bookmarks and the
    // page count drawn at the end are placed through it.
    void stateChangesWrittenAsLibharuWritesThem()
    {
        struct Change
        {
            bool save;
            float a, b, c, d, dx, dy;
        };
        const QVector<Change> changes = {
            {false, 1, 0, 0, 1, 56.69292f, 28.34646f}, {true, 1, 0, 0, 1, 0, 0},
            {false, 0.8f, 0, 0, 0.8f, 0, 0},          {false, 1, 0, 0, 1, 40.9f, 1.6f},
            {true, 1, 0, 0, 1, 0, 0},                 {false, 1, 0.25f, -0.5f, 2, -3.5f, 7.125f},
            {false, 1, 0, 0, 1, 257.68f, -12.345f}};
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        HPDF_Page drawn = pdf.device.NewPage(595, 842);
        for (const Change &change : changes) {
            if (change.save)
                pdf.device.Save();
            else
                pdf.device.Transform(change.a, change.b, change.c, change.d, change.dx,
                                     change.dy);
        }
        pdf.device.FillRect(Qt::black, QRectF(1, 2, 3, 4));
        const HPDF_TransMatrix drawnMatrix = HPDF_Page_GetTransMatrix(drawn);
        pdf.device.Restore();
        pdf.device.Restore();
        const HPDF_TransMatrix drawnRestored = HPDF_Page_GetTransMatrix(drawn);

        HPDF_Page byHand = pdf.device.NewPage(595, 842);
        pdf.device.Transform(1, 0, 0, 1, 0, 0); // the origin transform, nothing else
        for (const Change &change : changes) {
            if (change.save)
                HPDF_Page_GSave(byHand);
            else
                HPDF_Page_Concat(byHand, change.a, -change.b, -change.c, change.d, change.dx,
                                 -change.dy);
        }
        HPDF_Page_SetRGBFill(byHand, 0, 0, 0);
        HPDF_Page_Rectangle(byHand, 1, -6, 3, 4);
        HPDF_Page_Fill(byHand);
        const HPDF_TransMatrix handMatrix = HPDF_Page_GetTransMatrix(byHand);
        HPDF_Page_GRestore(byHand);
        HPDF_Page_GRestore(byHand);
        const HPDF_TransMatrix handRestored = HPDF_Page_GetTransMatrix(byHand);
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        QCOMPARE(ContentOf(pdf.device, drawn), ContentOf(pdf.device, byHand));
        QVERIFY(memcmp(&drawnMatrix, &handMatrix, sizeof drawnMatrix) == 0);
        QVERIFY(memcmp(&drawnRestored, &handRestored, sizeof drawnRestored) == 0);
        // Two levels saved and restored: back at the origin transform and (56.69, 28.35).
        QCOMPARE(drawnRestored.y, handRestored.y);
        QVERIFY(qAbs(drawnRestored.y - (842 - 28.34646f)) < 1e-3f);
    }

    // Runs of two faces in one text: each run where the one before it ended, in one text
    // object. Liberation Sans 'a' is 556/1000 em: at 10 pt the Chinese run starts
    // 5.56 points to the right; Helvetica's ascent 718/1000 puts the baseline at
    // -(20 + 7.18) = -27.18.
    void runsOfTwoFacesInOneTextObject()
    {
        const QVector<PdfDevice::FontFile> chain =
            PdfDevice::FontChain(QStringLiteral("Arial"), false, false);
        const bool installed = std::any_of(chain.begin(), chain.end(), [](const auto &file) {
            return file.path.contains(QLatin1String("wqy"));
        });
        if (chain.isEmpty() || !installed)
            QSKIP("the Latin and Chinese faces are not installed");
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        HPDF_Page page = pdf.device.NewPage(200, 100);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 10, false, false);
        pdf.device.DrawText(QStringLiteral("a\u4E2D"), QPointF(10, 20), font, Qt::black, 0);
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        const QByteArray content = ContentOf(pdf.device, page);
        QVERIFY2(content.endsWith("0 0 0 rg\nBT\n/F1 10 Tf\n10 -27.18 Td\n<0061> Tj\n"
                                  "/F2 10 Tf\n5.56 0 Td\n<4E2D> Tj\nET\n"),
                 content.constData());
    }

    void bookmarksAndLinks()
    {
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        pdf.device.NewPage(595, 842);
        pdf.device.AddBookmark(QStringLiteral("a1"), QPointF(0, 100));
        HPDF_Destination first = pdf.device.GetBookmark(QStringLiteral("a1"));
        QVERIFY(first);
        pdf.device.NewPage(595, 842);
        pdf.device.AddBookmark(QStringLiteral("a1"), QPointF(0, 500));
        QCOMPARE(pdf.device.GetBookmark(QStringLiteral("a1")), first);
        pdf.device.AddLink(QStringLiteral("a1"), QRectF(10, 30, 100, 80));
        pdf.device.AddLink(QStringLiteral("nowhere"), QRectF(10, 130, 100, 80));
        pdf.device.AddUrlLink(QStringLiteral("https://example.org/x"), QRectF(10, 230, 100, 80));
        const QByteArray data = pdf.Saved();
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        // One link annotation for the known name, one URI annotation, none for "nowhere".
        QCOMPARE(data.count("/Subtype /Link"), 2);
        // libharu escapes the slashes of strings as octal 057.
        QCOMPARE(data.count("/URI (https:\\057\\057example.org\\057x)"), 1);
        // The link rectangle in page space: x 10 .. 110, y 842 − 30 − 80 = 732 .. 842 − 30 = 812.
        QVERIFY2(data.contains("/Rect [ 10 732 110 812 ]"), data.constData());
        // The destination shows the first registration, 30 points above it: 842 − 100 + 30.
        QVERIFY(data.contains("/FitH 772 ]"));
    }

    void imagesByContent()
    {
        QTemporaryDir dir;
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("LOGO.PNG")), "PNG"));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("logo.jpeg")), "JPEG"));
        QVERIFY(picture.save(dir.filePath(QStringLiteral("photo.png")), "JPEG"));
        QFile random(dir.filePath(QStringLiteral("x.png")));
        QVERIFY(random.open(QIODevice::WriteOnly));
        QRandomGenerator generator(27);
        QByteArray noise(512, '\0');
        for (char &c : noise)
            c = char(generator.bounded(256));
        noise[0] = 'x';  // never a signature
        random.write(noise);
        random.close();
        QFile broken(dir.filePath(QStringLiteral("broken.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + noise);
        broken.close();

        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        for (const char *name : {"LOGO.PNG", "logo.jpeg", "photo.png"}) {
            IBaseImage *image = pdf.device.GetImage(dir.filePath(QString::fromLatin1(name)));
            QVERIFY2(image && image->IsValid(), name);
            QCOMPARE(image->GetImageSize(), qMakePair(4.0, 3.0));
            pdf.device.DrawImage(image, QRectF(10, 10, 40, 30));
        }
        for (const char *name : {"x.png", "broken.png", "missing.png"}) {
            IBaseImage *image = pdf.device.GetImage(dir.filePath(QString::fromLatin1(name)));
            QVERIFY2(image && !image->IsValid(), name);
            QCOMPARE(image->GetImageSize(), qMakePair(18.0, 20.0));
            pdf.device.DrawImage(image, QRectF(10, 100, 40, 30));
        }
        QCOMPARE(pdf.device.GetImage(dir.filePath(QStringLiteral("x.png"))),
                 pdf.device.GetImage(dir.filePath(QStringLiteral("x.png"))));
        QVERIFY(!pdf.device.GetImage(QString()));
        // The run goes on after the placeholders.
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        QVERIFY(!pdf.Saved().isEmpty());
        QVERIFY(!pdf.errors.HasError());
    }

    // Finished pages are compressed on workers while later pages are drawn: the file is the
    // one made with every page compressed on the drawing thread, each page's first content
    // stream holds its drawing, and the page count drawn afterwards on finished pages lands.
    void finishedPagesSameFileOnWorkers_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("one worker") << 1;
        QTest::newRow("three workers") << 3;
    }
    void finishedPagesSameFileOnWorkers()
    {
        QFETCH(int, workers);
        const int pages = 3 * PdfDevice::kMostPagesCompressing + 5;
        struct Made
        {
            QByteArray file;
            std::vector<QByteArray> drawn;
            std::vector<QByteArray> stored;
            int mostWaiting = 0;
        };
        auto make = [pages](int pageWorkers) {
            Made made;
            PdfFixture pdf;
            HPDF_SetCompressionMode(pdf.document, HPDF_COMP_ALL);
            pdf.device.SetCompressionWorkers(pageWorkers);
            pdf.device.SetDeferFields(true);
            IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 8, false, false);
            std::vector<HPDF_Dict> contents;
            for (int page = 1; page <= pages; ++page) {
                HPDF_Page current = pdf.device.NewPage(595, 842);
                // A page of a long table: rows of different texts, ruled.
                for (int row = 0; row < 60; ++row) {
                    const double y = 20 + row * 13.1;
                    pdf.device.DrawText(QStringLiteral("Row %1.%2 amount %3")
                                            .arg(page)
                                            .arg(row)
                                            .arg(page * 1000 + row * 7),
                                        QPointF(30, y), font, Qt::black, 0);
                    pdf.device.DrawLine(Qt::gray, 0.5f, 0, QPointF(30, y + 12),
                                        QPointF(560, y + 12));
                }
                pdf.device.DeferText(QStringLiteral("total-pages"), QPointF(500, 820), font,
                                     Qt::black);
                made.drawn.push_back(ContentOf(pdf.device, current));
                pdf.device.FinishPage(current);
                auto *attributes = static_cast<HPDF_PageAttr>(current->attr);
                contents.push_back(attributes->contents);
            }
            made.mostWaiting = pdf.device.GetMostPagesCompressing();
            pdf.device.SetDeferFields(false);
            QMap<QString, QString> values;
            values.insert(QStringLiteral("total-pages"), QString::number(pages));
            pdf.device.DrawDeferred(values);
            made.file = pdf.Saved();
            for (HPDF_Dict content : contents) {
                QByteArray bytes;
                for (HPDF_UINT i = 0; i < HPDF_MemStream_GetBufCount(content->stream); ++i) {
                    HPDF_UINT length = 0;
                    const HPDF_BYTE *buffer =
                        HPDF_MemStream_GetBufPtr(content->stream, i, &length);
                    bytes.append(reinterpret_cast<const char *>(buffer), int(length));
                }
                made.stored.push_back(bytes);
            }
            if (pdf.errors.HasError())
                made.file.clear();
            return made;
        };
        const Made here = make(0);
        const Made onWorkers = make(workers);
        QVERIFY(!here.file.isEmpty());
        QCOMPARE(here.mostWaiting, 0);
        QVERIFY(onWorkers.mostWaiting >= 1);
        QVERIFY(onWorkers.mostWaiting <= PdfDevice::kMostPagesCompressing);
        QCOMPARE(onWorkers.stored.size(), size_t(pages));
        for (int page = 0; page < pages; ++page) {
            const QByteArray &stored = onWorkers.stored[size_t(page)];
            QCOMPARE(stored, here.stored[size_t(page)]);
            // zlib's stream at level 6 (0x78 0x9C) of what was drawn on the page (a page of
            // 60 rows holds far less than the 1 MB given for it).
            QCOMPARE(stored.left(2), QByteArray("\x78\x9c"));
            QByteArray prefixed(4, '\0');
            prefixed[1] = 0x10;
            const QByteArray &drawn = onWorkers.drawn[size_t(page)];
            QVERIFY(drawn.size() > 60 * 20);
            QVERIFY(qUncompress(prefixed + stored).startsWith(drawn));
        }
        QCOMPARE(onWorkers.file, here.file);
        // Each page's count drawn afterwards in a content stream of its own.
        QCOMPARE(onWorkers.file.count("/Contents ["), pages);
    }

    // Numbers are remembered once formatted: each still reads as libharu formats it, also
    // when many numbers share a place in the memory and push each other out, and beyond
    // libharu's limits (it writes at most 32767) and below its five decimals.
    void realsWrittenAsLibharuWritesThem()
    {
        std::vector<float> values = {0.0f,     -0.0f,     1.0f,      -1.0f,    0.5f,
                                     13.1f,    841.89f,   595.2756f, 32767.0f, 40000.0f,
                                     -40000.0f, 0.000004f, 0.000006f, 1e-7f,   0.99999f,
                                     9.999996f, 123.45678f};
        QRandomGenerator generator(97);
        // Table rows: the same edges and heights come back again and again.
        for (int i = 0; i < 20000; ++i) {
            switch (generator.bounded(4)) {
            case 0:
                values.push_back(float(20 + generator.bounded(60) * 13.1));
                break;
            case 1:
                values.push_back(-float(generator.bounded(842 * 1000)) / 1000.0f);
                break;
            case 2:
                values.push_back(float(generator.generateDouble() * 70000.0 - 35000.0));
                break;
            default:
                values.push_back(values[size_t(generator.bounded(int(values.size())))]);
            }
        }
        for (float value : values) {
            QByteArray written;
            PdfDevice::AppendReal(written, value);
            char buffer[HPDF_REAL_LEN + 1];
            const char *end = HPDF_FToA(buffer, value, buffer + HPDF_REAL_LEN);
            QCOMPARE(written, QByteArray(buffer, int(end - buffer)));
        }
    }

    // Numbers by hand, with HPDF_FToA's arithmetic: whole = int(double(v) + 0.000005),
    // decimals = int(float(float(v - whole) + 0.000005) * 100000), five digits, trailing
    // zeros and a bare point dropped; values beyond +-32767 clamped.
    void realsFormattedByHand_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("zero") << 0.0f << QByteArray("0");
        QTest::newRow("negative zero") << -0.0f << QByteArray("0"); // not below 0
        QTest::newRow("one") << 1.0f << QByteArray("1");
        QTest::newRow("minus one") << -1.0f << QByteArray("-1");
        QTest::newRow("half") << 0.5f << QByteArray("0.5");
        // 13.1f = 13.10000038; 0.10000038 + 0.000005 = 0.10000538 -> 10000.538 -> 10000
        QTest::newRow("13.1") << 13.1f << QByteArray("13.1");
        // 841.89f = 841.89001465; 0.89001465 + 0.000005 = 0.89001965 -> 89001.96 -> 89001
        QTest::newRow("A4 height") << 841.89f << QByteArray("841.89001");
        // 12.345f = 12.34500027; 0.34500027 + 0.000005 = 0.34500527 -> 34500.53 -> 34500
        QTest::newRow("negative") << -12.345f << QByteArray("-12.345");
        // 123.45678f = 123.45677948; 0.45677948 + 0.000005 = 0.45678448 -> 45678
        QTest::newRow("five decimals") << 123.45678f << QByteArray("123.45678");
        // 0.000004 + 0.000005 = 0.000009 -> 0.9 -> 0
        QTest::newRow("below the decimals") << 0.000004f << QByteArray("0");
        // 0.000006 + 0.000005 = 0.000011 -> 1.1 -> 1
        QTest::newRow("last decimal") << 0.000006f << QByteArray("0.00001");
        // 0.99999f = 0.99998999; + 0.000005 = 0.99999499 -> 99999.5 -> 99999
        QTest::newRow("just below one") << 0.99999f << QByteArray("0.99999");
        // 9.999996f = 9.99999619; + 0.000005 > 10 -> whole 10; -0.0000038 + 0.000005 -> 0
        QTest::newRow("rounds up to ten") << 9.999996f << QByteArray("10");
        QTest::newRow("largest") << 32767.0f << QByteArray("32767");
        QTest::newRow("clamped above") << 40000.0f << QByteArray("32767");
        QTest::newRow("clamped below") << -40000.0f << QByteArray("-32767");
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity()
                                  << QByteArray("32767");
    }
    void realsFormattedByHand()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, text);
        char buffer[PdfDevice::kRealRoom + 4];
        const char *end = PdfDevice::FormatReal(buffer, value);
        QCOMPARE(QByteArray(buffer, int(end - buffer)), text);
    }

    // The same text as libharu's own HPDF_FToA for a million seeded values: any bits
    // (tiny, huge, not a number), page positions, and values next to the edges where the
    // fifth decimal or the whole part rounds.
    void realsFormattedAsHpdfFToA()
    {
        QRandomGenerator generator(4242);
        int compared = 0;
        auto check = [&](float value) {
            char mine[PdfDevice::kRealRoom + 4];
            char theirs[HPDF_REAL_LEN + 1];
            const char *myEnd = PdfDevice::FormatReal(mine, value);
            const char *theirEnd = HPDF_FToA(theirs, value, theirs + HPDF_REAL_LEN);
            ++compared;
            return QByteArray(mine, int(myEnd - mine)) == QByteArray(theirs, int(theirEnd - theirs));
        };
        for (int i = 0; i < 1000000; ++i) {
            float value = 0;
            switch (i % 5) {
            case 0: {
                const quint32 bits = generator.generate();
                std::memcpy(&value, &bits, sizeof value);
                break;
            }
            case 1:
                value = float(generator.generateDouble() * 2000.0 - 1000.0);
                break;
            case 2: {
                // Next to k / 100000 - 0.000005, where the last decimal changes.
                const double edge = double(generator.generate64() % 3276700000u) / 100000.0 - 0.000005;
                value = std::nextafter(float(edge), generator.bounded(2) ? 1e9f : -1e9f);
                if (generator.bounded(2))
                    value = -value;
                break;
            }
            case 3:
                value = float(generator.generateDouble() * 1e-4) * (generator.bounded(2) ? 1 : -1);
                break;
            default:
                value = float(generator.bounded(65536) - 32768) +
                        float(generator.bounded(8)) / 8.0f;
            }
            if (!check(value)) {
                char theirs[HPDF_REAL_LEN + 1];
                const char *theirEnd = HPDF_FToA(theirs, value, theirs + HPDF_REAL_LEN);
                char mine[PdfDevice::kRealRoom + 4];
                const char *myEnd = PdfDevice::FormatReal(mine, value);
                QFAIL(qPrintable(QStringLiteral("%1: %2 against libharu's %3")
                                     .arg(double(value), 0, 'g', 9)
                                     .arg(QString::fromLatin1(mine, int(myEnd - mine)))
                                     .arg(QString::fromLatin1(theirs, int(theirEnd - theirs)))));
            }
        }
        QCOMPARE(compared, 1000000);
    }

    // Page content put together by the device equals, byte for byte, what libharu's own
    // calls write for the same drawing: seeded pages of texts in several fonts and colours,
    // lines of each style, fills, nested saves and matrices, clips, links and bookmarks;
    // uncompressed, and compressed page by page as the PDF output finishes them.
    void paintingSameBytesAsLibharuCalls_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("compressed");
        for (quint32 seed : {1u, 2u, 3u})
            for (bool compressed : {false, true})
                QTest::addRow("seed %u%s", seed, compressed ? " compressed" : "")
                    << seed << compressed;
    }
    void paintingSameBytesAsLibharuCalls()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, compressed);
        auto paint = [&](bool throughLibharu) {
            PdfFixture pdf;
            HPDF_SetCompressionMode(pdf.document, compressed ? HPDF_COMP_ALL : HPDF_COMP_NONE);
            pdf.device.SetLibharuWrites(throughLibharu);
            pdf.device.SetCompressionWorkers(0);
            QRandomGenerator generator(seed);
            const QStringList families = {QStringLiteral("Arial"), QStringLiteral("times"),
                                          QStringLiteral("courier")};
            const QStringList texts = {QStringLiteral("Saldo 1'234.50"), QStringLiteral("(a) <b>"),
                                       kCyrillic, QStringLiteral("x"), QString()};
            auto coordinate = [&] { return generator.generateDouble() * 500.0 - 20.0; };
            auto colour = [&] {
                return QColor(generator.bounded(256), generator.bounded(256),
                              generator.bounded(256));
            };
            for (int page = 0; page < 3; ++page) {
                HPDF_Page current = pdf.device.NewPage(595, 842);
                int depth = 0;
                for (int step = 0; step < 400; ++step) {
                    switch (generator.bounded(9)) {
                    case 0:
                        if (depth < 20) {
                            pdf.device.Save();
                            ++depth;
                        }
                        break;
                    case 1:
                        if (depth > 0) {
                            pdf.device.Restore();
                            --depth;
                        }
                        break;
                    case 2:
                        pdf.device.Transform(generator.bounded(4) ? 1.0f : 0.8f, 0, 0,
                                             generator.bounded(4) ? 1.0f : 0.8f,
                                             float(coordinate() / 10), float(coordinate() / 10));
                        break;
                    case 3:
                    case 4: {
                        IBaseFont *font = pdf.device.GetFont(
                            families[generator.bounded(families.size())],
                            float(6 + generator.bounded(10)) + (generator.bounded(2) ? 0.5f : 0),
                            generator.bounded(2), generator.bounded(2));
                        pdf.device.DrawText(texts[generator.bounded(texts.size())],
                                            QPointF(coordinate(), coordinate()), font, colour(), 0);
                        break;
                    }
                    case 5:
                        pdf.device.DrawLine(colour(), float(generator.bounded(8)) / 4.0f,
                                            generator.bounded(4), QPointF(coordinate(), coordinate()),
                                            QPointF(coordinate(), coordinate()));
                        break;
                    case 6:
                        pdf.device.FillRect(colour(), QRectF(coordinate(), coordinate(),
                                                             coordinate() / 4, coordinate() / 4));
                        break;
                    case 7:
                        if (depth > 0)
                            pdf.device.ClipRect(QRectF(coordinate(), coordinate(), 300, 300));
                        break;
                    default: {
                        const QString name = QStringLiteral("b%1").arg(generator.bounded(20));
                        const QRectF area(coordinate(), coordinate(), 40, 10);
                        if (generator.bounded(3) == 0)
                            pdf.device.AddBookmark(name, area.topLeft());
                        else if (generator.bounded(2))
                            pdf.device.AddLink(name, area);
                        else
                            pdf.device.AddUrlLink(QStringLiteral("https://example.org/") + name,
                                                  area);
                    }
                    }
                }
                while (depth-- > 0)
                    pdf.device.Restore();
                pdf.device.FinishPage(current);
            }
            return pdf.errors.HasError() ? QByteArray() : pdf.Saved();
        };
        const QByteArray reference = paint(true);
        QVERIFY(!reference.isEmpty());
        QCOMPARE(paint(false), reference);
    }

    // A page's content reaches libharu in at most one write, not once per drawing call (a
    // page of a long table is thousands): 3 pages of 300 texts, lines and fills each.
    void pageContentHandedOverWhole_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("uncompressed") << false; // one write per page when it is done
        QTest::newRow("compressed") << true;    // handed to the compressing as it is
    }
    void pageContentHandedOverWhole()
    {
        QFETCH(bool, compressed);
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, compressed ? HPDF_COMP_ALL : HPDF_COMP_NONE);
        pdf.device.SetCompressionWorkers(0);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 8, false, false);
        for (int page = 0; page < 3; ++page) {
            HPDF_Page current = pdf.device.NewPage(595, 842);
            for (int row = 0; row < 100; ++row) {
                pdf.device.Save();
                pdf.device.Transform(1, 0, 0, 1, 10, float(row * 8));
                pdf.device.FillRect(Qt::yellow, QRectF(0, 0, 500, 8));
                pdf.device.DrawText(QString::number(row), QPointF(2, 0), font, Qt::black, 0);
                pdf.device.DrawLine(Qt::gray, 0.5f, 0, QPointF(0, 8), QPointF(500, 8));
                pdf.device.Restore();
            }
            pdf.device.FinishPage(current);
        }
        QVERIFY(!pdf.errors.HasError());
        QVERIFY2(pdf.device.GetContentWrites() <= (compressed ? 0 : 3),
                 qPrintable(QString::number(pdf.device.GetContentWrites())));
        QVERIFY(pdf.Saved().size() > 1000);
    }

    // A text of printable ASCII whose letters the font's faces have drawn or measured before
    // is written from its characters: its units are not worked out again for painting. The
    // first row's texts teach the faces the digits; the other 299 rows work out no units,
    // and the page is written as libharu's own calls write it.
    void asciiTextsPaintedWithoutUnits()
    {
        auto paint = [](bool throughLibharu, qint64 &unitsForLaterRows) {
            PdfFixture pdf;
            HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
            pdf.device.SetCompressionWorkers(0);
            pdf.device.SetLibharuWrites(throughLibharu);
            IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 8, false, false);
            HPDF_Page page = pdf.device.NewPage(595, 842);
            for (int row = 0; row < 300; ++row) {
                if (row == 1)
                    unitsForLaterRows = pdf.device.GetTextsTakenApart();
                pdf.device.Save();
                pdf.device.Transform(1, 0, 0, 1, 10, float(row * 2));
                pdf.device.DrawText(QStringLiteral("0123456789 .-'"), QPointF(2, 0), font,
                                    Qt::black, 0);
                pdf.device.DrawText(QString::number(row * 7919), QPointF(80, 0), font,
                                    QColor(0, 0, 128), 0);
                pdf.device.Restore();
            }
            unitsForLaterRows = pdf.device.GetTextsTakenApart() - unitsForLaterRows;
            pdf.device.FinishPage(page);
            return pdf.errors.HasError() ? QByteArray() : pdf.Saved();
        };
        qint64 reference = 0, direct = 0;
        const QByteArray expected = paint(true, reference);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(paint(false, direct), expected);
        QCOMPARE(direct, qint64(0));
    }

    // Layout measures every text of a page's rows: a text of printable ASCII whose letters
    // the font's faces have met is summed from their kept advances, with the width taking
    // them apart gives. The first text teaches the digits and the point.
    void asciiTextsMeasuredWithoutUnits()
    {
        PdfFixture pdf;
        pdf.device.NewPage(595, 842);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 8, false, false);
        QVERIFY(font);
        const QPair<double, double> digits =
            pdf.device.GetTextSize(font, QStringLiteral("0123456789."));
        // Liberation Sans advances in thousandths of the size (as widthsOfMixedTexts): every
        // digit 556, the point 277; (10 x 556 + 277) x 8 / 1000 = 46.696.
        QCOMPARE(digits.first, 46.696);
        const qint64 before = pdf.device.GetTextsTakenApart();
        // "12.50": (556 + 556 + 277 + 556 + 556) x 8 / 1000 = 20.008.
        QCOMPARE(pdf.device.GetTextSize(font, QStringLiteral("12.50")).first, 20.008);
        for (int n = 0; n < 100; ++n) {
            const QString text = QString::number(n * 7919);
            const QPair<double, double> size = pdf.device.GetTextSize(font, text);
            QCOMPARE(size.first, double(text.size() * 556) * 8.0 / 1000.0);
            QCOMPARE(size.second, 8.0);
        }
        QCOMPARE(pdf.device.GetTextsTakenApart() - before, qint64(0));
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
    }

    // Every box painted saves the graphics state and restores it: a level given back is
    // taken again by the next save instead of libharu making and freeing one each time.
    // 3 pages of 100 rows, each row two levels deep: 2 levels made for the whole run
    // (one per depth), not 3 x 100 x 2 = 600.
    void stateLevelsTakenAgain()
    {
        PdfFixture pdf;
        HPDF_SetCompressionMode(pdf.document, HPDF_COMP_NONE);
        pdf.device.SetCompressionWorkers(0);
        IBaseFont *font = pdf.device.GetFont(QStringLiteral("Arial"), 8, false, false);
        for (int page = 0; page < 3; ++page) {
            HPDF_Page current = pdf.device.NewPage(595, 842);
            for (int row = 0; row < 100; ++row) {
                pdf.device.Save();
                pdf.device.Transform(1, 0, 0, 1, 10, float(row * 8));
                pdf.device.DrawText(QString::number(row), QPointF(2, 0), font, Qt::black, 0);
                pdf.device.Save();
                pdf.device.Transform(1, 0, 0, 1, 100, 0);
                pdf.device.FillRect(Qt::yellow, QRectF(0, 0, 50, 8));
                pdf.device.Restore();
                pdf.device.Restore();
            }
            auto *attributes = static_cast<HPDF_PageAttr>(current->attr);
            QCOMPARE(int(attributes->gstate->depth), 1);
            pdf.device.FinishPage(current);
        }
        QVERIFY2(!pdf.errors.HasError(), qPrintable(pdf.errors.GetErrorText()));
        QCOMPARE(pdf.device.GetStateLevelsMade(), qint64(2));
        QVERIFY(pdf.Saved().size() > 1000);
    }

    // Painting stopped by too deep a nesting of saves leaves the page's levels open; the
    // device gives them back before the document goes (libharu frees only the innermost).
    void statesOfAStoppedPaintingGivenBack()
    {
        PdfFixture pdf;
        HPDF_Page page = pdf.device.NewPage(595, 842);
        for (int level = 0; level < 40; ++level) {
            pdf.device.Save();
            pdf.device.Transform(1, 0, 0, 1, 1, 1);
        }
        pdf.device.DrawLine(Qt::black, 1, 0, QPointF(0, 0), QPointF(1, 1));
        QVERIFY(pdf.errors.HasError());
        auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
        QCOMPARE(int(attributes->gstate->depth), HPDF_LIMIT_MAX_GSTATE);
        pdf.device.ReleasePageStates();
        QVERIFY(attributes->gstate);
        QVERIFY(!attributes->gstate->prev);
        QCOMPARE(int(attributes->gstate->depth), 1);
    }

    // A font of another device is not taken for one of this device's own: the text is
    // drawn in a font of this document, made for the same request.
    void fontOfAnotherDeviceMadeAgain()
    {
        PdfFixture first;
        PdfFixture second;
        first.device.NewPage(595, 842);
        second.device.NewPage(595, 842);
        IBaseFont *foreign = first.device.GetFont(QStringLiteral("times"), 9, true, false);
        QVERIFY(foreign);
        QCOMPARE(second.device.GetFontCount(), 0);
        second.device.DrawText(QStringLiteral("abc"), QPointF(1, 1), foreign, Qt::black, 0);
        QCOMPARE(second.device.GetFontCount(), 1);
        QVERIFY(!second.errors.HasError());
        auto *own = static_cast<PdfFont *>(second.device.GetFont(QStringLiteral("times"), 9, true,
                                                                 false));
        QCOMPARE(own->GetDocument(), second.document);
        QCOMPARE(second.device.GetFontCount(), 1);
    }

    // Texts are put in visual order only when a letter at or above U+0590 (Hebrew) is in
    // them: no letter below it is written right to left.
    void noRightToLeftLetterBelowHebrew()
    {
        for (uint code = 0; code < 0x590; ++code) {
            const QChar::Direction direction = QChar::direction(code);
            QVERIFY2(direction != QChar::DirR && direction != QChar::DirAL,
                     qPrintable(QString::number(code, 16)));
        }
    }

    void firstLibharuErrorIsKept()
    {
        PdfFixture pdf;
        // libharu's smallest page is 3 points wide.
        QVERIFY(!pdf.device.NewPage(1, 842));
        QVERIFY(pdf.errors.HasError());
        QCOMPARE(pdf.errors.error, HPDF_STATUS(HPDF_PAGE_INVALID_SIZE));
        const QString text = pdf.errors.GetErrorText();
        QCOMPARE(text, QStringLiteral("HPDF Error no %1, %2")
                           .arg(HPDF_PAGE_INVALID_SIZE)
                           .arg(pdf.errors.detail));
        // Later operations do nothing and keep the first error.
        QVERIFY(!pdf.device.NewPage(-5, -5));
        pdf.device.DrawLine(Qt::black, 1, 0, QPointF(0, 0), QPointF(1, 1));
        QCOMPARE(pdf.errors.GetErrorText(), text);
    }
};

QTEST_GUILESS_MAIN(PdfDeviceTest)
#include "tst_pdfdevice.moc"
