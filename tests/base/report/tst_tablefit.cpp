// A table wider than the page under "shrink to page width" (max-width: 100%): nothing is drawn
// outside the page's printable area, on the fake device whose metrics are known (a character
// of an s-point font advances 0.5 × s, a line is s high), with the page's own margins.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QTransform>

#include <memory>

using namespace Report;

namespace {

const QSizeF kA4(595.2756, 841.8898);

// Where each text is drawn on the page: the fake device's calls replayed through the
// transformations the views applied.
struct DrawnText
{
    QString text;
    QRectF box;
};

QVector<DrawnText> DrawnTexts(const FakeDevice &device)
{
    QVector<DrawnText> texts;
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
            // 0.5 × size per character, one size high.
            const QRectF local(call.from, QSizeF(0.5 * call.width * call.text.size(), call.width));
            texts.append({call.text, current.mapRect(local)});
        }
    }
    return texts;
}

// A page setup like the printout of a table: margins 10 mm and a left margin of 20 mm, the
// header row in 80 % type, amounts that never wrap, a description that may.
const QString kSheet = QStringLiteral(
    "@page { margin: 10mm 10mm 10mm 20mm; size: portrait } "
    "table { max-width: 100%; layout-sym: card } "
    "td { padding: 1pt } thead { font-size: 80% } "
    "col.Description { flexible-width: always } "
    "tbody td.Amount { line-break-inside: avoid } thead td { line-break-inside: avoid } ");

TableNode *WideTable(int columns, int rows)
{
    auto *table = new TableNode;
    auto *header = new TableRowNode;
    for (int c = 0; c < columns; ++c) {
        const QString name =
            c == 2 ? QStringLiteral("Description")
                   : (c % 3 == 0 ? QStringLiteral("Amount") : QStringLiteral("Text%1").arg(c));
        table->AddColumnNode(new TableColumnNode(name));
        header->AddCell(c == 2 ? QStringLiteral("Description")
                               : QStringLiteral("Column header %1").arg(c),
                        name);
    }
    table->AddHeaderRow(header);
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode;
        for (int c = 0; c < columns; ++c) {
            if (c == 2)
                row->AddCell(QStringLiteral("Transaction %1").arg(r + 1),
                             QStringLiteral("Description"));
            else if (c % 3 == 0)
                row->AddCell(QStringLiteral("1'234'567.%1").arg(10 + r), QStringLiteral("Amount"));
            else
                row->AddCell(QStringLiteral("T%1").arg(c), QStringLiteral("Text%1").arg(c));
        }
        table->AddChild(row);
    }
    return table;
}

} // namespace

class TableFitTest : public QObject
{
    Q_OBJECT

private slots:
    void noTextOutsideThePrintableArea_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("fits") << 4;
        QTest::newRow("thirty columns") << 30;
        QTest::newRow("sixty columns") << 60;
    }
    void noTextOutsideThePrintableArea()
    {
        QFETCH(int, columns);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet);
        DocumentNode document;
        document.AddChild(WideTable(columns, 12));
        FakeDevice device;
        LayoutContext context;
        DocView view(&document, &sheet);
        view.Layout(&device, &context, kA4, 0);
        QVERIFY(view.GetPageCount() >= 1);
        view.PaintPage(&device, 1);
        const QVector<DrawnText> texts = DrawnTexts(device);
        QVERIFY(!texts.isEmpty());
        // 20 mm and 10 mm in points: 56.69 and 28.35; right edge 595.28 − 28.35 = 566.93.
        const double left = 20 * 72 / 25.4, right = kA4.width() - 10 * 72 / 25.4;
        for (const DrawnText &text : texts) {
            QVERIFY2(text.box.left() >= left - 0.01 && text.box.right() <= right + 0.01,
                     qPrintable(QStringLiteral("%1 at %2 .. %3")
                                    .arg(text.text)
                                    .arg(text.box.left())
                                    .arg(text.box.right())));
        }
        // Every header is on the first page, the last one included.
        const auto lastHeader = std::find_if(texts.begin(), texts.end(), [&](const DrawnText &t) {
            return t.text == QStringLiteral("Column header %1").arg(columns - 1) ||
                   t.text.startsWith(QStringLiteral("%1").arg(columns - 1));
        });
        QVERIFY(lastHeader != texts.end() || columns - 1 == 2);
    }

    // A table that is shrunk anyway gives its wrapping text columns the room to stay on one
    // line, as long as that costs little of the scale: "Transaction 12" is one line while the
    // amounts keep their width. Here the headers (which may not break) make the table wider
    // than the page, and "Transaction 12" needs 14 × 5 = 70 points where "Transaction"
    // alone needs 55.
    void shrunkTableKeepsTextOnOneLine_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("thirty columns") << 30;
        QTest::newRow("twelve columns") << 12;
    }
    void shrunkTableKeepsTextOnOneLine()
    {
        QFETCH(int, columns);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet);
        DocumentNode document;
        document.AddChild(WideTable(columns, 12));
        FakeDevice device;
        LayoutContext context;
        DocView view(&document, &sheet);
        view.Layout(&device, &context, kA4, 0);
        view.PaintPage(&device, 1);
        const QVector<DrawnText> texts = DrawnTexts(device);
        for (int row = 1; row <= 12; ++row) {
            const QString expected = QStringLiteral("Transaction %1").arg(row);
            const bool whole = std::any_of(texts.begin(), texts.end(), [&](const DrawnText &t) {
                return t.text.trimmed() == expected;
            });
            QVERIFY2(whole, qPrintable(expected));
        }
        // The amounts are never cut: each is drawn whole.
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const DrawnText &t) {
            return t.text == QLatin1String("1'234'567.21");
        }));
    }
};

QTEST_GUILESS_MAIN(TableFitTest)
#include "tst_tablefit.moc"
