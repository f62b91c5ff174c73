// Baselines of texts: a text's first baseline lies its font's ascent below the top of its
// content, on the device and in the font it is asked for now, while a long table asks the
// device for the ascent of each font it uses about once, however many rows it has.
//
// Metrics, by hand: this file's device gives a font of size s points an ascent of
// factor × s; every character advances 0.5 × s and a line is s high.
#include "kivtest.h"

#include "abstractview.h"
#include "basedevice.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "paragraphnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"
#include "textview.h"

#include <memory>

using namespace Report;

namespace {

// Counts the ascents asked for; its ascent factor is its own.
class AscentDevice final : public BaseDevice
{
public:
    explicit AscentDevice(float factor) : m_factor(factor) {}

    DeviceFont *CreateFont() override { return new FakeFont; }
    IBaseFont *GetFont(const QString &family, float size, bool bold, bool italic) override
    {
        ++fontsAsked;
        return BaseDevice::GetFont(family, size, bold, italic);
    }
    IBaseFont *GetDefaultFont(float size, bool bold, bool italic) override
    {
        ++fontsAsked;
        return BaseDevice::GetDefaultFont(size, bold, italic);
    }
    QPair<double, double> GetTextSize(IBaseFont *font, const QString &text) override
    {
        if (!font || !font->IsValid())
            return {0, 0};
        return {0.5 * font->GetSize() * text.size(), double(font->GetSize())};
    }
    int GetFittingLength(IBaseFont *font, const QString &text, float width) override
    {
        if (!font || !font->IsValid())
            return text.size();
        return qBound(0, int(width / (0.5f * font->GetSize())), int(text.size()));
    }
    float GetLeading(IBaseFont *) override { return 0; }
    float GetAscent(IBaseFont *font) override
    {
        ++ascentsAsked;
        return font && font->IsValid() ? m_factor * font->GetSize() : 0;
    }
    void DrawText(const QString &, const QPointF &, IBaseFont *, QColor, int) override {}
    void DrawLine(QColor, float, int, const QPointF &, const QPointF &) override {}
    void Transform(float, float, float, float, float, float) override {}
    void Save() override {}
    void Restore() override {}
    void ClipRect(const QRectF &) override {}
    void AddBookmark(const QString &, const QPointF &) override {}
    void AddLink(const QString &, const QRectF &) override {}
    void AddUrlLink(const QString &, const QRectF &) override {}

    int ascentsAsked = 0;
    int fontsAsked = 0;

protected:
    void FillPaintedRect(QColor, const QRectF &) override {}
    void DrawValidImage(IBaseImage *, const QRectF &) override {}

private:
    float m_factor;
};

// A table of that many rows of three cells, the first of each row in bold, the header row
// of a larger size: three fonts.
std::unique_ptr<DocumentNode> Table(int rows)
{
    auto document = std::make_unique<DocumentNode>(QStringLiteral("Baselines"));
    auto *table = new TableNode;
    auto *header = new TableRowNode;
    header->AddClass(QStringLiteral("head"));
    for (int c = 0; c < 3; ++c)
        header->AddCell(QStringLiteral("column %1").arg(c + 1));
    table->AddChild(header);
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode;
        for (int c = 0; c < 3; ++c)
            row->AddCell(QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1),
                         c == 0 ? QStringLiteral("b") : QString());
        table->AddChild(row);
    }
    document->AddChild(table);
    return document;
}

} // namespace

class TestTextBaselines : public QObject
{
    Q_OBJECT

private slots:
    void baselineOfTheFontAndDeviceAskedNow()
    {
        DocumentNode document(QStringLiteral("One text"));
        auto *paragraph = new ParagraphNode;
        auto *text = new TextNode(QStringLiteral("Saldo"), QStringLiteral("t"));
        paragraph->AddChild(text);
        document.AddChild(paragraph);
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral(".t { font-size: 10pt; padding-top: 3pt } "
                                       ".t:big { font-size: 20pt }"));
        TextView view(text, &sheet, nullptr);
        struct Case
        {
            float factor;
            bool big;
            double baseline;
        };
        // Padding 3 above the content, then the ascent: 3 + factor × size.
        const Case cases[] = {
            {0.8f, false, 3 + 8}, // 0.8 × 10 = 8
            {0.8f, false, 3 + 8}, // asked again of a new device with the same metrics
            {0.5f, false, 3 + 5}, // 0.5 × 10 = 5: a new device in the old one's place
            {0.5f, true, 3 + 10}, // 0.5 × 20 = 10: the view's style changed
            {0.25f, true, 3 + 5}, // 0.25 × 20 = 5
        };
        bool big = false;
        for (const Case &c : cases) {
            // Each device of the loop likely takes the memory of the one before, and its
            // fonts that of its fonts.
            AscentDevice device(c.factor);
            if (c.big && !big) {
                view.AddClass(QStringLiteral("big"));
                big = true;
            }
            int out = 0;
            view.Layout(&device, nullptr, QSizeF(200, 100), out, 0);
            QCOMPARE(view.GetFirstBaseline(&device), c.baseline);
            QCOMPARE(view.GetLastBaseline(&device), c.baseline);
            QCOMPARE(view.GetFirstBaseline(&device), c.baseline);
        }
    }

    void fontsAndAscentsAskedOnce_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("200 rows") << 200;
        QTest::newRow("2000 rows") << 2000;
    }
    void fontsAndAscentsAskedOnce()
    {
        QFETCH(int, rows);
        std::unique_ptr<DocumentNode> document = Table(rows);
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("@page { margin: 0 } body { font-size: 10pt } "
                                       "td { padding: 0 } table { margin: 0 } "
                                       "tr.head td { font-size: 12pt } "
                                       "td.b { font-weight: bold }"));
        AscentDevice device(0.8f);
        LayoutContext context;
        int pages = 0;
        {
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            QVERIFY(view.IsLaidOut());
            pages = view.GetPageCount();
        }
        // A row is 10 high, the header 12: (200 + 1) rows take several pages, 2,001 rows
        // many more.
        QVERIFY(pages > 1);
        // Three fonts (the header's, bold and plain cells); each text asks for its
        // baselines several times: asked of the device per text it would be thousands.
        QVERIFY2(
            device.ascentsAsked <= 8,
            qPrintable(
                QStringLiteral("%1 ascents asked for %2 rows").arg(device.ascentsAsked).arg(rows)));
        // A text is laid out to be measured, laid out again on its page, asked for its
        // baselines and painted: its font is asked for once while its style stays. The header
        // and (rows) rows of three texts each: 3 × (rows + 1) texts, and a few fonts for
        // learning the shapes of the cells measured without views.
        const int texts = 3 * (rows + 1);
        QVERIFY2(
            device.fontsAsked <= texts + 16,
            qPrintable(
                QStringLiteral("%1 fonts asked for %2 texts").arg(device.fontsAsked).arg(texts)));
    }

    // The texts of every page are new views of the same three styles: the device is asked for
    // the font of each style once on this thread, not once for every text, so ten times the
    // rows ask for no more fonts. Three styles (header, bold and plain cells): a few asks.
    void deviceAskedForAFewFontsWhateverTheRows()
    {
        const auto fontsAsked = [](int rows) {
            std::unique_ptr<DocumentNode> document = Table(rows);
            CssStyleSheet sheet;
            sheet.ParseText(QStringLiteral("@page { margin: 0 } body { font-size: 10pt } "
                                           "td { padding: 0 } table { margin: 0 } "
                                           "tr.head td { font-size: 12pt } "
                                           "td.b { font-weight: bold }"));
            AscentDevice device(0.8f);
            LayoutContext context;
            DocView view(document.get(), &sheet);
            view.StartLayout(&device, &context, QSizeF(200, 300), 0);
            while (view.LayoutNextPage()) {
                const int n = view.GetPageCount();
                view.PaintPage(&device, n);
                view.ReleasePage(n);
            }
            return device.fontsAsked;
        };
        const int few = fontsAsked(200);
        const int many = fontsAsked(2000);
        QVERIFY(few > 0);
        QVERIFY2(few <= 16, qPrintable(QString::number(few)));
        QCOMPARE(many, few);
    }
};

QTEST_GUILESS_MAIN(TestTextBaselines)
#include "tst_textbaselines.moc"
