// A table wider than the page under "shrink to page width" (max-width: 100%): nothing is drawn
// outside the page's printable area, on the fake device whose metrics are known (a character
// of an s-point font advances 0.5 × s, a line is s high), with the page's own margins.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "sectionnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QTransform>

#include <cmath>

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

// A report of accounts by periods: account and description, then one amount column per
// period, far too many to shrink onto the page at a readable size.
TableNode *PeriodTable(int periods, int rows)
{
    auto *table = new TableNode;
    auto *header = new TableRowNode;
    table->AddColumnNode(new TableColumnNode(QStringLiteral("Account")));
    table->AddColumnNode(new TableColumnNode(QStringLiteral("Description")));
    header->AddCell(QStringLiteral("Account"), QStringLiteral("Account"));
    header->AddCell(QStringLiteral("Description"), QStringLiteral("Description"));
    for (int c = 0; c < periods; ++c) {
        table->AddColumnNode(new TableColumnNode(QStringLiteral("Amount")));
        header->AddCell(QStringLiteral("P%1").arg(c + 1), QStringLiteral("Amount"));
    }
    table->AddHeaderRow(header);
    for (int r = 0; r < rows; ++r) {
        auto *row = new TableRowNode;
        row->AddCell(QStringLiteral("A%1").arg(1000 + r), QStringLiteral("Account"));
        row->AddCell(QStringLiteral("Account number %1").arg(r + 1),
                     QStringLiteral("Description"));
        for (int c = 0; c < periods; ++c)
            row->AddCell(QStringLiteral("%1.%2").arg(r + 1).arg(c + 1), QStringLiteral("Amount"));
        table->AddChild(row);
    }
    return table;
}

// What each page of a laid-out document draws, page by page.
QVector<QVector<DrawnText>> DrawnPages(DocView &view)
{
    QVector<QVector<DrawnText>> pages;
    for (int page = 1; page <= view.GetPageCount(); ++page) {
        FakeDevice device;
        view.PaintPage(&device, page);
        pages.append(DrawnTexts(device));
    }
    return pages;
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
        // Every page: a table too wide to be shrunk to a readable size goes on over further
        // pages in column groups.
        QVector<DrawnText> texts;
        for (const QVector<DrawnText> &page : DrawnPages(view))
            texts += page;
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
        // Every header is printed, the last one included: on the first page when the table
        // is shrunk onto it, on the page of its column group when the table is split.
        if (columns == 4)
            QCOMPARE(view.GetPageCount(), 1);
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

    // A table whose text would be shrunk below 6 pt to fit the page width is printed in
    // column groups instead: the account and description repeated with every group, the
    // period columns continued in further groups, all rows of one group before the next group
    // (the order in which a spreadsheet prints a sheet too wide for its paper: down, then
    // over). A group follows the one before it on the same page, a line below it, when the
    // page still holds its header and first row; else it begins on a new page.
    // The header row is 80 % of 10 pt, so the scale may not drop below 6 / 8 = 0.75.
    // Heights on the fake device: a body row 10 + 2 × 1 = 12 points, the header 8 + 2 = 10,
    // both times the scale; the page's body is 841.89 − 2 × 28.35 = 785.2 points high and
    // ends at 813.54.
    void tooWideTableContinuesInColumnGroups_data()
    {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("minimumPages");
        QTest::addColumn<int>("maximumPages");
        QTest::addColumn<QString>("style"); // added to the sheet
        QTest::addColumn<int>("together");  // the rows a group begins with at least
        // Every amount "12.88" is 5 × 0.5 × 10 = 25 points wide plus 2 of padding: 88 need
        // 88 × 27 = 2376 points; the page has 595.28 − 56.69 − 28.35 = 510.24, that is
        // 510.24 / 0.75 = 680 at the smallest scale: at least 4 groups. Beside account and
        // description (about 27 + 87 = 114) a group holds (680 − 114) / 27 = 20 amounts or
        // more: at most 5 groups. The widest group is at least 114 + 88 / 5 × 27 = 589
        // points, so the scale is at most 510 / 589 = 0.87: a group with its 12 rows is at
        // most (10 + 12 × 12) × 0.87 = 134 points high, a line between groups at most 12:
        // 5 × 134 + 4 × 12 = 718 < 785, one page.
        QTest::newRow("88 periods, one page of rows") << 88 << 12 << 1 << 1 << QString() << 1;
        // "150.88" is 32 points wide. 150 rows of at least 12 × 0.75 = 9 points need 1350
        // points, so each of the at least 4 groups takes two pages or more: 4 × 1350 = 5400
        // points, at least 5400 / 785.2 = 6.9, so 7 pages. The groups follow one another on
        // the page where the one before ends, so the pages hold at most the rows of 5 groups
        // at scale 1: 5 × (150 × 12 + 10) = 9050 points, 11.5 pages, plus a page for the
        // rows and headers a page's end and the breaks take: at most 13.
        QTest::newRow("88 periods, two pages of rows") << 88 << 150 << 7 << 13 << QString() << 1;
        // 24 × 27 = 648 points of amounts beside account and description (about 30 + 87):
        // 765 points, more than 680: two groups of at most (10 + 12 × 12) = 154 points and a
        // line between them: 320 < 785, one page.
        QTest::newRow("24 periods") << 24 << 12 << 1 << 1 << QString() << 1;
        // Amounts "3.9" (17 points), "3.99" (22) and "3.200" (27): 9 × 17 + 90 × 22 +
        // 101 × 27 = 4860 points beside account and description (at least 30 + 82 = 112)
        // in groups of at most 680 points: at least 4860 / 568 = 8.6, so 9 groups, and at
        // most 4860 / (568 − 27) = 9 + 1 = 10 groups of (10 + 3 × 12) = 46 points and a line
        // of 12 between them: 10 × 58 = 580 < 785, one page.
        QTest::newRow("200 periods, three rows") << 200 << 3 << 1 << 1 << QString() << 1;
        // Two groups of 50 to 70 rows: the first ends on page 1 or 2, now with room below it
        // for the second group's header and first row, now without. At scale 0.75 to 1 the
        // two groups take 2 × (10 + 12 × n) × 0.75 points or more, and at most one page per
        // 785.2 − 10 = 775 points of rows of each, plus the page the second group may begin.
        for (int n = 50; n <= 70; ++n) {
            const double least = 2 * (10 + 12 * n) * 0.75 / 785.2;
            const int most = 2 * int(std::ceil(12.0 * n / 775)) + 1;
            QTest::addRow("24 periods, %d rows", n)
                << 24 << n << int(std::ceil(least)) << most << QString() << 1;
        }
        // A table that keeps at least three rows together: a group follows below another
        // only where those three rows fit too, else it would pass the page's bottom.
        for (int n = 58; n <= 66; ++n) {
            const double least = 2 * (10 + 12 * n) * 0.75 / 785.2;
            const int most = 2 * int(std::ceil(12.0 * n / 775)) + 1;
            QTest::addRow("24 periods, %d rows, orphans 3", n)
                << 24 << n << int(std::ceil(least)) << most
                << QStringLiteral("table { orphans: 3 }") << 3;
        }
    }
    void tooWideTableContinuesInColumnGroups()
    {
        QFETCH(int, periods);
        QFETCH(int, rows);
        QFETCH(int, minimumPages);
        QFETCH(int, maximumPages);
        QFETCH(QString, style);
        QFETCH(int, together);
        CssStyleSheet sheet;
        sheet.ParseText(kSheet + QLatin1Char(' ') + style);
        DocumentNode document;
        document.AddChild(PeriodTable(periods, rows));
        FakeDevice device;
        LayoutContext context;
        DocView view(&document, &sheet);
        view.Layout(&device, &context, kA4, 0);
        QVERIFY(view.IsLaidOut());
        QVERIFY2(view.GetPageCount() >= minimumPages && view.GetPageCount() <= maximumPages,
                 qPrintable(QString::number(view.GetPageCount())));
        const QVector<QVector<DrawnText>> pages = DrawnPages(view);
        const double left = 20 * 72 / 25.4, right = kA4.width() - 10 * 72 / 25.4;
        const double bottom = kA4.height() - 10 * 72 / 25.4;
        QMap<QString, int> values; // how often each amount was drawn
        int first = 0, last = 0;   // the periods of the group part before
        double pageEnd = 0;        // the lowest text of the page before
        for (int p = 0; p < pages.size(); ++p) {
            // The page in the parts of its groups: each part begins with its header row,
            // whose first cell is "Account".
            QVector<QVector<DrawnText>> parts;
            for (const DrawnText &text : pages.at(p)) {
                const QString where = QStringLiteral(" on page %1").arg(p + 1);
                // The fake device draws a line s high: the box's height is the drawn size.
                QVERIFY2(text.box.height() >= 6 - 1e-3,
                         qPrintable(QStringLiteral("%1 drawn %2 pt high")
                                        .arg(text.text)
                                        .arg(text.box.height()) +
                                    where));
                QVERIFY2(text.box.left() >= left - 0.01 && text.box.right() <= right + 0.01 &&
                             text.box.bottom() <= bottom + 0.01,
                         qPrintable(text.text + where));
                if (text.text.trimmed() == QLatin1String("Account") || parts.isEmpty())
                    parts.append(QVector<DrawnText>());
                parts.last().append(text);
            }
            double partEnd = 0; // the lowest text of the part before on this page
            for (int k = 0; k < parts.size(); ++k) {
                const QString where =
                    QStringLiteral(" in part %1 of page %2").arg(k + 1).arg(p + 1);
                bool account = false, description = false;
                QVector<int> headers;
                QVector<int> columns; // the period of each amount
                double top = 1e9, end = 0, firstRowBottom = 1e9;
                for (const DrawnText &text : parts.at(k)) {
                    top = std::min(top, text.box.top());
                    end = std::max(end, text.box.bottom());
                    const QString t = text.text.trimmed();
                    account = account || t == QLatin1String("Account");
                    description = description || t == QLatin1String("Description");
                    if (t.startsWith(QLatin1Char('P'))) {
                        headers.append(t.mid(1).toInt());
                    } else if (t.contains(QLatin1Char('.'))) {
                        values[t] += 1;
                        columns.append(t.section(QLatin1Char('.'), 1).toInt());
                        firstRowBottom = std::min(firstRowBottom, text.box.bottom());
                    }
                }
                // The key columns head every group.
                QVERIFY2(account && description, qPrintable(where));
                // Each part shows a run of periods in order: the run of the part before
                // (more rows of the same group, on a new page) or the run right after it
                // (the next group).
                QVERIFY2(!headers.isEmpty(), qPrintable(where));
                for (int i = 1; i < headers.size(); ++i)
                    QCOMPARE(headers.at(i), headers.at(i - 1) + 1);
                const bool same = headers.first() == first && headers.last() == last;
                QVERIFY2((same && k == 0) || headers.first() == last + 1,
                         qPrintable(QStringLiteral("P%1 .. P%2 after P%3 .. P%4")
                                        .arg(headers.first())
                                        .arg(headers.last())
                                        .arg(first)
                                        .arg(last) +
                                    where));
                // A later part is below the one before, a line (7.5 to 12 points) apart.
                if (k > 0)
                    QVERIFY2(top >= partEnd + 6,
                             qPrintable(QString::number(top - partEnd) + where));
                // A group begins on a new page only when the page before had no room for
                // its header and first rows and the line between: what those take here, the
                // first row's bottom less the header's top and the rows kept with it (at
                // most 12 each), plus the line (at most 12) and the padding around them
                // (2 × 1 point).
                if (k == 0 && !same && p > 0) {
                    const double needed = firstRowBottom - top + 12 * (together - 1) + 12 + 2;
                    QVERIFY2(bottom - pageEnd < needed,
                             qPrintable(QStringLiteral("%1 points left for %2")
                                            .arg(bottom - pageEnd)
                                            .arg(needed) +
                                        where));
                }
                first = headers.first();
                last = headers.last();
                for (int c : columns)
                    QVERIFY2(c >= first && c <= last, qPrintable(QString::number(c) + where));
                partEnd = end;
            }
            pageEnd = partEnd;
        }
        QCOMPARE(last, periods);
        // Every amount of every row once: r.c for r = 1 .. rows and c = 1 .. periods.
        QCOMPARE(values.size(), rows * periods);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    // A block that shrinks what it holds to its height lays the table out twice, the second
    // time at the scale the first found: the groups the first pass placed one below the other
    // go, and the second pass prints every row of every group once, in order.
    void columnGroupsLaidOutAgain()
    {
        CssStyleSheet sheet;
        sheet.ParseText(kSheet + QStringLiteral(" div.outer { overflow: shrink; height: 150pt }"));
        DocumentNode document;
        auto *outer = new SectionNode(QStringLiteral("outer"));
        outer->AddChild(PeriodTable(24, 12));
        document.AddChild(outer);
        FakeDevice device;
        LayoutContext context;
        DocView view(&document, &sheet);
        view.Layout(&device, &context, kA4, 0);
        QVERIFY(view.IsLaidOut());
        QCOMPARE(view.GetPageCount(), 1);
        QMap<QString, int> values;
        int next = 1;
        const QVector<QVector<DrawnText>> pages = DrawnPages(view);
        for (const DrawnText &text : pages.first()) {
            const QString t = text.text.trimmed();
            if (t.startsWith(QLatin1Char('P')))
                QCOMPARE(t, QStringLiteral("P%1").arg(next++));
            else if (t.contains(QLatin1Char('.')))
                values[t] += 1;
        }
        QCOMPARE(next, 25);
        // r.c for r = 1 .. 12 and c = 1 .. 24: 288 amounts, each once.
        QCOMPARE(values.size(), 12 * 24);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    // Shrinking stays for a table that is readable at the page width: 16 amounts of 27
    // points beside account and description need about 432 + 117 = 549 points, shrunk by
    // 510 / 549 = 0.93: one page.
    void readableShrunkTableStaysOnOnePage()
    {
        CssStyleSheet sheet;
        sheet.ParseText(kSheet);
        DocumentNode document;
        document.AddChild(PeriodTable(16, 12));
        FakeDevice device;
        LayoutContext context;
        DocView view(&document, &sheet);
        view.Layout(&device, &context, kA4, 0);
        QCOMPARE(view.GetPageCount(), 1);
        const QVector<QVector<DrawnText>> pages = DrawnPages(view);
        QVERIFY(std::any_of(pages.first().begin(), pages.first().end(),
                            [](const DrawnText &t) { return t.text.trimmed() == "P16"; }));
    }
};

QTEST_GUILESS_MAIN(TableFitTest)
#include "tst_tablefit.moc"
