// The Qt device on images of a known resolution: points to pixels, pens, the ascent and
// text sizes from Qt's own font metrics, saving and restoring the painter's state.
#include "kivtest.h"

#include "pdfdevice.h"
#include "pdferror.h"
#include "qtdevice.h"
#include "qtfont.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <memory>
#include <thread>
#include <vector>

using namespace Report;

namespace {

// An image whose logical resolution is the given dots per inch (Qt rounds
// dots-per-metre × 0.0254: 2835 → 72, 5669 → 144, 11811 → 300).
QImage ImageAt(int dpi, int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_ARGB32);
    const int perMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    image.fill(Qt::white);
    return image;
}

int DarkRowsInColumn(const QImage &image, int x)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return rows;
}

} // namespace

class QtDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsBecomePixels()
    {
        QImage image = ImageAt(144);
        QCOMPARE(image.logicalDpiX(), 144);
        QtDevice device(&image);
        // 144 / 72 = 2 pixels a point
        QCOMPARE(device.ToPixels(QPointF(10, 20.5)), QPointF(20, 41));
        QCOMPARE(device.ToPixels(QRectF(1, 2, 3, 4)), QRectF(2, 4, 6, 8));
        QCOMPARE(device.HorizontalToPoints(20), 10.0);
        // Without a paint device lengths pass unchanged and points are cut toward zero.
        QtDevice bare;
        QCOMPARE(bare.ToPixels(QPointF(10.7, 3.9)), QPointF(10, 3));
        QCOMPARE(bare.ToPixels(QRectF(1.5, 2, 3, 4)), QRectF(1.5, 2, 3, 4));
        QCOMPARE(bare.VerticalToPoints(7.5), 7.5);
    }

    void linePensAreWholePixels_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("rows");
        // 0.2 × 300 / 72 = 0.83 → 0, Qt's one-pixel line; 1 × 300 / 72 = 4.17 → 4
        QTest::newRow("0.2 point") << 0.2f << 0 << 1;
        QTest::newRow("1 point") << 1.0f << 4 << 4;
    }

    void linePensAreWholePixels()
    {
        QFETCH(float, width);
        QFETCH(int, pen);
        QFETCH(int, rows);
        QImage image = ImageAt(300);
        QtDevice device;
        device.Begin(&image);
        QCOMPARE(device.LinePen(Qt::black, width, 0).width(), pen);
        QCOMPARE(device.LinePen(Qt::black, width, 1).style(), Qt::DashLine);
        QCOMPARE(device.LinePen(Qt::black, width, 2).style(), Qt::DotLine);
        // a horizontal line at y = 12 points = 50 pixels, from x 0 to 40 points
        device.DrawLine(Qt::black, width, 0, QPointF(0, 12), QPointF(40, 12));
        device.End();
        QCOMPARE(DarkRowsInColumn(image, 60), rows);
    }

    void restoreWithoutSaveOnlyStopsClipping()
    {
        QImage image = ImageAt(72);
        QtDevice device;
        device.Begin(&image);
        QPainter *painter = device.GetPainter();
        QVERIFY(painter && painter->isActive());
        device.Transform(1, 0, 0, 1, 10, 5);
        device.ClipRect(QRectF(0, 0, 20, 20));
        QVERIFY(painter->hasClipping());
        device.Restore();
        QVERIFY(!painter->hasClipping());
        QCOMPARE(painter->transform(), QTransform::fromTranslate(10, 5));
        // with a Save the transformation comes back
        device.Save();
        device.Transform(2, 0, 0, 2, 0, 0);
        device.Restore();
        QCOMPARE(painter->transform(), QTransform::fromTranslate(10, 5));
        device.End();
    }

    void defaultFontIsHelvetica()
    {
        QtDevice device;
        IBaseFont *font = device.GetDefaultFont(10, true, false);
        QVERIFY(font && font->IsValid());
        QCOMPARE(font->GetFamily(), QStringLiteral("Helvetica"));
        auto *qfont = static_cast<QFont *>(font->GetNativeFont());
        QCOMPARE(qfont->family(), QStringLiteral("Helvetica"));
        QCOMPARE(qfont->pointSize(), 10);
        QCOMPARE(qfont->weight(), 75);
        QCOMPARE(
            static_cast<QFont *>(device.GetDefaultFont(10, false, true)->GetNativeFont())->weight(),
            50);
    }

    void ascentIsPixelsInPointsLessOnePoint_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("72 dpi") << 72;
        QTest::newRow("144 dpi") << 144;
    }

    void ascentIsPixelsInPointsLessOnePoint()
    {
        // At 72 dpi a pixel is a point: an ascent of 10 pixels answers 9; at 144 dpi
        // the pixels are halved before the point is taken off.
        QFETCH(int, dpi);
        QImage image = ImageAt(dpi);
        QtDevice device(&image);
        IBaseFont *font = device.GetFont(QStringLiteral("Liberation Sans"), 20, false, false);
        const int pixels =
            QFontMetrics(*static_cast<QFont *>(font->GetNativeFont()), &image).ascent();
        QVERIFY(pixels > 0);
        QCOMPARE(device.GetAscent(font), float(pixels * 72.0 / dpi - 1));
        QCOMPARE(QtDevice().GetAscent(font), 0.0f); // nothing to measure on
    }

    // With the PDF's metrics the device measures every text as the PDF device does, to the
    // bit, whatever the resolution it paints at; its fonts are the PDF's Latin faces at their
    // exact size, without kerning or hinting, and stand on the PDF's baseline.
    void pdfMetricsFollowThePdfDevice()
    {
        if (!QFile::exists(QStringLiteral(
                "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")))
            QSKIP("fonts-liberation2 is not installed");
        PdfErrorState errors;
        HPDF_Doc document = HPDF_New(PdfErrorHandler, &errors);
        QVERIFY(document);
        const QStringList texts = {QStringLiteral("\u00C6r\u00F8 \u00D8rsted \u00C5land \u00DF"),
                                   QStringLiteral("AVATAR To Wa"), QStringLiteral("1'234.50"),
                                   QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629"),
                                   QStringLiteral("Tie\u0302\u0301ng")};
        {
            PdfDevice pdf(document, 0, &errors);
            pdf.NewPage(595, 842);
            QImage image72 = ImageAt(72);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            for (QPaintDevice *paintDevice : {static_cast<QPaintDevice *>(&image72),
                                              static_cast<QPaintDevice *>(&printer)}) {
                QtDevice device(paintDevice);
                device.SetPdfMetrics(true);
                for (const QString &family : {QStringLiteral("Arial"), QStringLiteral("times")}) {
                    IBaseFont *font = device.GetFont(family, 9.5f, true, false);
                    IBaseFont *pdfFont = pdf.GetFont(family, 9.5f, true, false);
                    auto *qfont = static_cast<QFont *>(font->GetNativeFont());
                    QCOMPARE(qfont->pointSizeF(), 9.5);
                    QVERIFY(!qfont->kerning());
                    QCOMPARE(qfont->family(), family == QLatin1String("times")
                                                  ? QStringLiteral("Liberation Serif")
                                                  : QStringLiteral("Liberation Sans"));
                    QCOMPARE(device.GetAscent(font), pdf.GetAscent(pdfFont));
                    for (const QString &text : texts) {
                        QCOMPARE(device.GetTextSize(font, text), pdf.GetTextSize(pdfFont, text));
                        QCOMPARE(device.GetFittingLength(font, text, 30),
                                 pdf.GetFittingLength(pdfFont, text, 30));
                    }
                }
            }
        }
        HPDF_Free(document);
    }

    void halfPointSizesAreCutForQt()
    {
        QImage image = ImageAt(144);
        QtDevice device(&image);
        IBaseFont *font = device.GetFont(QStringLiteral("Liberation Sans"), 9.5f, false, false);
        QCOMPARE(font->GetSize(), 9.5f);
        auto *qfont = static_cast<QFont *>(font->GetNativeFont());
        QCOMPARE(qfont->pointSize(), 9);
        const QString text = QStringLiteral("Total 1'234.50");
        const QPair<double, double> size = device.GetTextSize(font, text);
        QCOMPARE(size.second, 9.5);
        // the width is the advance in pixels, halved into points at 144 dpi
        QCOMPARE(size.first, QFontMetrics(*qfont, &image).horizontalAdvance(text) / 2.0);
        QCOMPARE(device.GetTextSize(nullptr, text), qMakePair(0.0, 0.0));
    }

    // The device keeps the metrics of the font it measured last: a width follows the font
    // (another size, bold, the same font changed in place) and the paint device's resolution,
    // never the font measured before.
    void textWidthsFollowTheFontAndTheResolution()
    {
        QImage image72 = ImageAt(72);
        QImage image144 = ImageAt(144);
        QtDevice device(&image72);
        IBaseFont *small = device.GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
        IBaseFont *large = device.GetFont(QStringLiteral("Liberation Sans"), 20, false, false);
        IBaseFont *bold = device.GetFont(QStringLiteral("Liberation Sans"), 10, true, false);
        const QString text = QStringLiteral("Total 1'234.50");
        // The advance in pixels of Qt's metrics made afresh, in points at that resolution.
        auto expected = [&text](IBaseFont *font, const QImage &image, double dpi) {
            const QFontMetrics fresh(*static_cast<QFont *>(font->GetNativeFont()), &image);
            return fresh.horizontalAdvance(text) * 72.0 / dpi;
        };
        const double smallAt72 = expected(small, image72, 72);
        QCOMPARE(device.GetTextSize(small, text).first, smallAt72);
        QCOMPARE(device.GetTextSize(large, text).first, expected(large, image72, 72));
        QVERIFY(expected(large, image72, 72) > smallAt72);
        QCOMPARE(device.GetTextSize(bold, text).first, expected(bold, image72, 72));
        QCOMPARE(device.GetTextSize(small, text).first, smallAt72);
        auto *changed = static_cast<QFont *>(small->GetNativeFont());
        changed->setPointSize(30);
        QCOMPARE(device.GetTextSize(small, text).first, expected(small, image72, 72));
        QVERIFY(device.GetTextSize(small, text).first > smallAt72);
        changed->setPointSize(10);
        device.SetPaintDevice(&image144);
        QCOMPARE(device.GetTextSize(small, text).first, expected(small, image144, 144));
        device.SetPaintDevice(&image72);
        QCOMPARE(device.GetTextSize(small, text).first, smallAt72);
    }

    // A long table's texts are measured on several threads at once: a meter used on another
    // thread, several of them at the same time, gives each text the width the device gives it
    // on its own thread, to the bit, at screen, print and printer resolutions, in plain, bold,
    // italic and large type, for texts of other scripts and of none.
    void metersOnOtherThreadsMeasureAsTheDevice_data()
    {
        QTest::addColumn<int>("dpi"); // 0: a high-resolution PDF printer
        QTest::addRow("72 dpi") << 72;
        QTest::addRow("144 dpi") << 144;
        QTest::addRow("1200 dpi") << 1200;
        QTest::addRow("printer") << 0;
    }

    void metersOnOtherThreadsMeasureAsTheDevice()
    {
        QFETCH(int, dpi);
        QImage image = ImageAt(dpi > 0 ? dpi : 72, 8, 8);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QtDevice device(dpi > 0 ? static_cast<QPaintDevice *>(&image) : &printer);
        QVERIFY(device.MakesTextWidthMeters());
        const std::vector<IBaseFont *> fonts = {
            device.GetFont(QStringLiteral("Liberation Sans"), 9, false, false),
            device.GetFont(QStringLiteral("Liberation Sans"), 13, true, false),
            device.GetFont(QStringLiteral("Liberation Serif"), 7, false, true),
            device.GetDefaultFont(10, false, false)};
        const QStringList texts = {QStringLiteral("1'234.50"),
                                   QStringLiteral("-17.05"),
                                   QStringLiteral("Office rent for March"),
                                   QStringLiteral("Überweisung à Zürich"),
                                   QStringLiteral("Łódź Ελληνικά Кириллица"),
                                   QStringLiteral(" "),
                                   QStringLiteral("WWWWWiiiii")};
        std::vector<double> expected;
        for (IBaseFont *font : fonts) {
            for (const QString &text : texts)
                expected.push_back(device.GetTextSize(font, text).first);
        }
        constexpr int kThreads = 4;
        std::vector<std::vector<double>> got(kThreads);
        std::vector<std::vector<std::unique_ptr<ITextWidthMeter>>> meters(kThreads);
        for (auto &own : meters) {
            for (IBaseFont *font : fonts)
                own.push_back(device.MakeTextWidthMeter(font));
        }
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < 20; ++round) {
                    for (const std::unique_ptr<ITextWidthMeter> &meter : meters[size_t(t)]) {
                        for (const QString &text : texts) {
                            const double width = meter ? meter->GetTextWidth(text) : -1;
                            if (round == 0)
                                got[size_t(t)].push_back(width);
                        }
                    }
                }
                // The fonts go on the thread that used them.
                meters[size_t(t)].clear();
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (int t = 0; t < kThreads; ++t) {
            QCOMPARE(got[size_t(t)].size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i)
                QCOMPARE(got[size_t(t)][i], expected[i]);
        }
        QVERIFY(expected.front() > 0);
    }

    // Texts that cannot widen their column are not shaped: the bound a meter gives of a text
    // of printable ASCII and Latin-1 is never below the width the device measures, and equal
    // to it for texts without a pair that kerns closer or a ligature. Seeded texts of letters
    // (accented too), digits, spaces and punctuation, with pairs fonts commonly kern or join,
    // in the fonts reports use, plain and bold, at the sizes of a table's body and headings, on screen, print
    // and printer resolutions; more words than a meter keeps whole. A text with another
    // letter or sign (a dash, the euro, a soft hyphen), or none, gets no bound.
    void textWidthBoundsNeverFallShort_data()
    {
        QTest::addColumn<int>("dpi"); // 0: a high-resolution PDF printer
        QTest::addRow("72 dpi") << 72;
        QTest::addRow("96 dpi") << 96;
        QTest::addRow("1200 dpi") << 1200;
        QTest::addRow("printer") << 0;
    }

    void textWidthBoundsNeverFallShort()
    {
        QFETCH(int, dpi);
        QImage image = ImageAt(dpi > 0 ? dpi : 72, 8, 8);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QtDevice device(dpi > 0 ? static_cast<QPaintDevice *>(&image) : &printer);
        const QStringList families = {
            QString(), QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
            QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
        const QStringList pieces = {
            QStringLiteral("ffi"),      QStringLiteral("AV"),         QStringLiteral("To"),
            QStringLiteral("1,234.56"), QStringLiteral("-17.05"),     QStringLiteral("Wa"),
            QStringLiteral("fl"),       QStringLiteral("LT"),         QStringLiteral("y."),
            QStringLiteral("  "),       QStringLiteral("2026-12-31"), QStringLiteral("(1'000.00)")};
        QRandomGenerator random(97);
        QStringList texts;
        for (int i = 0; i < 1500; ++i) {
            QString text;
            const int parts = 1 + int(random.bounded(8u));
            for (int p = 0; p < parts; ++p) {
                const quint32 kind = random.bounded(4u);
                if (kind == 0) {
                    text += pieces.at(int(random.bounded(quint32(pieces.size()))));
                } else if (kind == 1) {
                    text += QLatin1Char(' ');
                } else {
                    const int letters = 1 + int(random.bounded(6u));
                    // Printable ASCII and the Latin-1 letters and signs of accented names.
                    for (int l = 0; l < letters; ++l) {
                        const ushort pick = ushort(random.bounded(190u));
                        const ushort code = pick < 95 ? ushort(0x20 + pick) : ushort(0xa0 + pick - 95);
                        text += QChar(code == 0xad ? ushort(0xff) : code);
                    }
                }
            }
            texts << text;
        }
        qint64 checked = 0;
        qint64 equal = 0;
        for (const QString &family : families) {
            for (const bool bold : {false, true}) {
                for (const float size : {7.0f, 9.0f, 10.0f, 13.0f}) {
                    IBaseFont *font = family.isEmpty() ? device.GetDefaultFont(size, bold, false)
                                                       : device.GetFont(family, size, bold, false);
                    std::unique_ptr<ITextWidthMeter> meter = device.MakeTextWidthMeter(font);
                    QVERIFY(meter);
                    for (const QString &text : texts) {
                        double bound = -1;
                        QVERIFY2(meter->GetTextWidthBound(text, bound), qPrintable(text));
                        const double exact = device.GetTextSize(font, text).first;
                        QCOMPARE(meter->GetTextWidth(text), exact);
                        if (bound < exact)
                            QFAIL(qPrintable(QStringLiteral("%1 %2pt%3: \"%4\" bound %5 < %6")
                                                 .arg(family)
                                                 .arg(double(size))
                                                 .arg(bold ? QStringLiteral(" bold") : QString())
                                                 .arg(text)
                                                 .arg(bound, 0, 'g', 17)
                                                 .arg(exact, 0, 'g', 17)));
                        ++checked;
                        equal += bound == exact ? 1 : 0;
                    }
                    double none = -1;
                    QVERIFY(!meter->GetTextWidthBound(QString(), none));
                    QVERIFY(!meter->GetTextWidthBound(QStringLiteral("Zürich – Bern"), none));
                    QVERIFY(!meter->GetTextWidthBound(QStringLiteral("5 €"), none));
                    QVERIFY(!meter->GetTextWidthBound(QStringLiteral("soft\u00adhyphen"), none));
                    QVERIFY(!meter->GetTextWidthBound(QStringLiteral("tab\there"), none));
                    QCOMPARE(none, -1.0);
                }
            }
        }
        // 5 families, plain and bold, 4 sizes, 1,500 texts each: 60,000.
        QCOMPARE(checked, qint64(60000));
        qInfo("bound equal to the width for %lld of %lld texts", equal, checked);
        // Words are taken whole, so only pairs at spaces that kern closer leave a bound above
        // the width: nine in ten at the least come out exact (94 % at printer resolution).
        QVERIFY2(equal * 10 > checked * 9, qPrintable(QString::number(equal)));
    }

    // Digits do not kern in report fonts: a number's bound is its width, so a column of
    // amounts is bounded tightly. "1,234.56" in Liberation Sans 10 at 72 dpi: each digit is
    // 5.56 pixels (556 of 1000 units, 10 pixels an em), "," and "." 2.78: 6 * 5.56 + 2 * 2.78
    // = 38.92 pixels (38.8 to 39.0 however each letter's advance is cut to 1/64 pixel), 39
    // whole, 39 points at 72 dpi.
    void numbersBoundToTheirWidth()
    {
        QImage image = ImageAt(72, 8, 8);
        QtDevice device(&image);
        IBaseFont *font = device.GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
        std::unique_ptr<ITextWidthMeter> meter = device.MakeTextWidthMeter(font);
        QVERIFY(meter);
        double bound = 0;
        QVERIFY(meter->GetTextWidthBound(QStringLiteral("1,234.56"), bound));
        QCOMPARE(bound, 39.0);
        QCOMPARE(device.GetTextSize(font, QStringLiteral("1,234.56")).first, 39.0);
    }

    void fittingLengthCountsTheEllipsis()
    {
        QImage image = ImageAt(72);
        QtDevice device(&image);
        IBaseFont *font = device.GetFont(QStringLiteral("Liberation Sans"), 10, false, false);
        const QString text = QStringLiteral("A rather long description");
        QCOMPARE(device.GetFittingLength(font, text, 1000), text.size());
        const int cut = device.GetFittingLength(font, text, 40);
        QVERIFY(cut > 1 && cut < text.size());
        // the kept characters and the ellipsis character fit in 40 pixels
        const QFontMetrics metrics(*static_cast<QFont *>(font->GetNativeFont()), &image);
        QVERIFY(metrics.horizontalAdvance(text.left(cut - 1) + QChar(0x2026)) <= 40);
        QCOMPARE(QtDevice().GetFittingLength(font, text, 40), text.size());
    }

    void drawingWithoutPainterDoesNothing()
    {
        // a painter that cannot begin (a null image) is dropped
        QImage none;
        QtDevice device;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
        device.Begin(&none);
        QVERIFY(!device.GetPainter());
        QCOMPARE(device.GetPaintDevice(), static_cast<QPaintDevice *>(&none));
        device.DrawLine(Qt::black, 1, 0, QPointF(0, 0), QPointF(1, 1));
        device.FillRect(Qt::black, QRectF(0, 0, 1, 1));
        device.Save();
        device.Restore();
        device.End();
        QVERIFY(!device.GetPainter());
    }

    void fillAndTextReachThePixels()
    {
        QImage image = ImageAt(72);
        QtDevice device;
        device.Begin(&image);
        device.FillRect(QColor(0, 0, 0, 0), QRectF(0, 0, 50, 50)); // transparent: nothing
        QCOMPARE(qGray(image.pixel(10, 10)), 255);
        device.FillRect(Qt::black, QRectF(0, 0, 50, 50));
        device.End();
        QCOMPARE(qGray(image.pixel(10, 10)), 0);
        QCOMPARE(qGray(image.pixel(60, 60)), 255);
    }
};

QTEST_MAIN(QtDeviceTest)
#include "tst_qtdevice.moc"
