// The device base: font and image caches, the missing-image placeholder drawn through the
// device's own lines, and colours that paint nothing.
#include "kivtest.h"

#include "fakedevice.h"
#include "ibaseimage.h"

#include <QTemporaryDir>

using namespace Report;

class BaseDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    // Family, size, bold and italic together make the key. Each request below differs from the
    // first in one of them and must give another object; the pointers are compared, not the fonts'
    // properties.
    void fontsAreCachedByRequest()
    {
        FakeDevice device;
        IBaseFont *arial = device.GetFont(QStringLiteral("Arial"), 10, true, false);
        QVERIFY(arial);
        QCOMPARE(device.GetFont(QStringLiteral("Arial"), 10, true, false), arial);
        // The family is compared with its case, so "arial" is a second font beside "Arial".
        IBaseFont *lower = device.GetFont(QStringLiteral("arial"), 10, true, false);
        QVERIFY(lower && lower != arial);
        QVERIFY(device.GetFont(QStringLiteral("Arial"), 10, false, false) != arial);
        // The size counts with its fraction; a key rounded down to whole points would return the
        // font of size 10 here.
        QVERIFY(device.GetFont(QStringLiteral("Arial"), 10.5f, true, false) != arial);
        QVERIFY(device.GetFont(QStringLiteral("Arial"), 10, true, true) != arial);
        QCOMPARE(arial->GetFamily(), QStringLiteral("Arial"));
        QCOMPARE(arial->GetSize(), 10.0f);
        QVERIFY(arial->IsBold());
        QVERIFY(!arial->IsItalic());
        // A font the device cannot make is none, and is not kept.
        QCOMPARE(device.GetFont(QStringLiteral("invalid"), 10, false, false), nullptr);
        QCOMPARE(device.GetFont(QStringLiteral("Arial"), 0, false, false), nullptr);
    }

    // The device picks the family here, and a repeated request must return the same object. Weight
    // and slant are part of this key as well.
    void defaultFontsAreCachedUnderTheirRequest()
    {
        FakeDevice device;
        IBaseFont *font = device.GetDefaultFont(9, false, true);
        QVERIFY(font);
        QCOMPARE(font->GetFamily(), QStringLiteral("Helvetica"));
        QCOMPARE(device.GetDefaultFont(9, false, true), font);
        QVERIFY(device.GetDefaultFont(9, true, true) != font);
        // A request by the family the default font reports is a font of its own.
        QVERIFY(device.GetFont(QStringLiteral("Helvetica"), 9, false, true) != font);
    }

    void images()
    {
        FakeDevice device;
        // An empty name gives no image at all and never reaches the loader, unlike a name whose
        // file is missing.
        QCOMPARE(device.GetImage(QString()), nullptr);
        QCOMPARE(device.imageLoads, 0);
        const QString missing = QStringLiteral("/nonexistent/kivano/logo.png");
        IBaseImage *image = device.GetImage(missing);
        QVERIFY(image);
        QVERIFY(!image->IsValid());
        // A missing file still gives an image object: it is invalid, but it has a size, so that a
        // layout can leave room for the placeholder.
        QCOMPARE(image->GetImageSize(), qMakePair(18.0, 20.0));
        QCOMPARE(device.GetImage(missing), image);
        // The failed read is remembered too, so asking for the missing file again does not go back
        // to the disk.
        QCOMPARE(device.imageLoads, 1);  // read once

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("dot.png"));
        // The sides differ, so that width and height swapped anywhere on the way would show.
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(path));
        IBaseImage *loaded = device.GetImage(path);
        QVERIFY(loaded->IsValid());
        QCOMPARE(loaded->GetImageSize(), qMakePair(7.0, 5.0));
        device.DrawImage(loaded, QRectF(1, 2, 7, 5));
        // A valid image reaches the device as one DrawImage call, with no placeholder lines.
        QCOMPARE(device.calls.size(), 1);
        QCOMPARE(device.calls[0].op, QStringLiteral("DrawImage"));
        QCOMPARE(device.calls[0].rect, QRectF(1, 2, 7, 5));
    }

    // Each placeholder is six lines, four of the frame and then two of the cross, so the two
    // DrawImage calls give twelve. The first six are compared one by one and in order.
    void missingImagePlaceholder()
    {
        FakeDevice device;
        IBaseImage *image = device.GetImage(QStringLiteral("/nonexistent/kivano/a.png"));
        device.DrawImage(image, QRectF(10, 20, 18, 20));
        device.DrawImage(nullptr, QRectF(0, 0, 10, 10));
        // (x, y, w, h) = (10, 20, 18, 20): frame corners (10,20) (28,20) (28,40) (10,40);
        // cross inset by 3: (13,23)-(25,37) and (13,37)-(25,23).
        const QColor gray(QStringLiteral("gray"));
        const QColor red(QStringLiteral("red"));
        struct Line
        {
            QColor color;
            float width;
            QPointF from, to;
        };
        const QList<Line> expected = {
            {gray, 1, {10, 20}, {28, 20}}, {gray, 1, {28, 20}, {28, 40}},
            {gray, 1, {28, 40}, {10, 40}}, {gray, 1, {10, 40}, {10, 20}},
            {red, 2, {13, 23}, {25, 37}},  {red, 2, {13, 37}, {25, 23}},
        };
        // Must come before the loop, which indexes the recorded calls without a check of its own.
        QCOMPARE(device.calls.size(), 12);
        for (int i = 0; i < expected.size(); ++i) {
            const DeviceCall &call = device.calls.at(i);
            QCOMPARE(call.op, QStringLiteral("DrawLine"));
            QCOMPARE(call.color, expected[i].color);
            QCOMPARE(call.width, expected[i].width);
            QCOMPARE(call.style, 0);
            QCOMPARE(call.from, expected[i].from);
            QCOMPARE(call.to, expected[i].to);
        }
        // Call 6 is the first line of the second placeholder, which starts at the corner of its
        // own rectangle.
        QCOMPARE(device.calls[6].from, QPointF(0, 0));  // no image: the same frame
    }

    void fillRectPaintsOnlyVisibleColours()
    {
        FakeDevice device;
        device.FillRect(QColor(255, 0, 0, 0), QRectF(0, 0, 5, 5));
        // A default QColor is invalid but reports full alpha, so looking at the alpha alone would
        // paint it.
        device.FillRect(QColor(), QRectF(0, 0, 5, 5));
        QVERIFY(device.calls.isEmpty());
        // The limit is exactly zero: an alpha of 1 out of 255 is still painted, and with its alpha
        // unchanged.
        device.FillRect(QColor(255, 0, 0, 1), QRectF(0, 0, 5, 5));
        QCOMPARE(device.calls.size(), 1);
        QCOMPARE(device.calls[0].color, QColor(255, 0, 0, 1));
    }

    // These are the numbers that hand-worked geometry on the fake device rests on; a change here
    // shifts every expected position derived from them.
    void fakeMetrics()
    {
        // 10 pt: 5 pt per character, ascent 8, line 10 high
        FakeDevice device;
        IBaseFont *font = device.GetFont(QStringLiteral("Arial"), 10, false, false);
        QCOMPARE(device.GetTextSize(font, QStringLiteral("abcd")), qMakePair(20.0, 10.0));
        QCOMPARE(device.GetAscent(font), 8.0f);
        // 17 / 5 is 3.4, and only whole characters count.
        QCOMPARE(device.GetFittingLength(font, QStringLiteral("abcdef"), 17), 3);  // 17 / 5
        // Without a font a text measures nothing, in height as well as in width.
        QCOMPARE(device.GetTextSize(nullptr, QStringLiteral("a")), qMakePair(0.0, 0.0));
    }
};

QTEST_GUILESS_MAIN(BaseDeviceTest)
#include "tst_basedevice.moc"
