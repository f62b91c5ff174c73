// Style resolution: parse a 200-rule style sheet, then compute the styles of 100,000 nodes
// of a report-like tree (sections of tables with classed cells). Prints µs per node. Then the
// parse of a large sheet a user may hand to a report: 20,000 rules in about 600 KB, of mixed
// specificities so that their order has to be sorted (target: under 500 ms).
#include "benchutil.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

QString StyleText()
{
    const char *colors[] = {"red", "blue", "green", "#336699", "black"};
    QString css;
    for (int i = 0; i < 200; ++i) {
        switch (i % 4) {
        case 0:
            css += QStringLiteral("td.c%1 { color: %2; padding: 1mm 2mm }\n")
                       .arg(i % 20)
                       .arg(QLatin1String(colors[i % 5]));
            break;
        case 1:
            css += QStringLiteral("div.s%1 td { font: bold %2pt arial; border: 0.5pt solid "
                                  "black }\n")
                       .arg(i % 10)
                       .arg(8 + i % 5);
            break;
        case 2:
            css += QStringLiteral("tr.r%1 { background-color: #eeeeee; margin: 1 2 3 4 }\n")
                       .arg(i % 7);
            break;
        default:
            css += QStringLiteral("#n%1 { text-align: right; font-size: 1.2em }\n").arg(i);
            break;
        }
    }
    return css;
}

// 20,000 rules of about 30 characters, their specificities cycling through ids, classes,
// plain tags, "*" and "!important", so that no rule is already in its place.
QString LargeSheet()
{
    QString css;
    for (int i = 0; i < 20000; ++i) {
        switch (i % 5) {
        case 0:
            css += QStringLiteral("td.c%1 { color: #1a2b3c }\n").arg(i, 5, 10, QLatin1Char('0'));
            break;
        case 1:
            css += QStringLiteral("#n%1 { text-align: right }\n").arg(i, 5, 10, QLatin1Char('0'));
            break;
        case 2:
            css += QStringLiteral("div p { margin: 1mm 2mm 0 0 }\n");
            break;
        case 3:
            css += QStringLiteral("* { font-size: %1pt !important}\n").arg(8 + i % 5);
            break;
        default:
            css += QStringLiteral("tr.r%1 td.x { padding: 1mm }\n").arg(i % 1000, 3, 10,
                                                                     QLatin1Char('0'));
            break;
        }
    }
    return css;
}

} // namespace

int main()
{
    const QString css = StyleText();
    Report::DocumentNode document;
    QList<Report::BaseNode *> nodes;
    // 20 sections × 10 tables × 100 rows × (1 row + 4 cells) = 100,000 nodes
    for (int s = 0; s < 20; ++s) {
        auto *section = new Report::SectionNode(QStringLiteral("s%1").arg(s % 10));
        document.AddChild(section);
        for (int t = 0; t < 10; ++t) {
            auto *table = new Report::TableNode;
            section->AddChild(table);
            for (int r = 0; r < 100; ++r) {
                auto *row = new Report::TableRowNode(QStringLiteral("r%1").arg(r % 7));
                table->AddChild(row);
                nodes.append(row);
                for (int c = 0; c < 4; ++c)
                    nodes.append(row->AddCell(QStringLiteral("x"),
                                              QStringLiteral("c%1").arg((r + c) % 20)));
            }
        }
    }

    const double parseMs = bench::MedianMs(5, [&] {
        Report::CssStyleSheet sheet;
        sheet.ParseText(css);
    });
    const double styleMs = bench::MedianMs(5, [&] {
        Report::CssStyleSheet sheet;
        sheet.ParseText(css);
        for (const Report::BaseNode *node : nodes)
            sheet.GetStyle(node);
    });
    const QString large = LargeSheet();
    int largeRules = 0;
    // The sheet goes after the clock stops, as it would after the report.
    std::unique_ptr<Report::CssStyleSheet> sheet;
    const auto [largeMs, largeCpuMs] = bench::MedianWallCpu(
        5,
        [&] {
            sheet->ParseText(large);
            largeRules = sheet->GetRuleCount();
        },
        [&] { sheet = std::make_unique<Report::CssStyleSheet>(); });
    std::printf("parse 200 rules: %.3f ms\n", parseMs);
    std::printf("parse %d rules, %d KB: %.1f ms (processor %.1f ms)\n", largeRules,
                int(large.size() / 1024), largeMs, largeCpuMs);
    std::printf("styles of %d nodes (parse included): %.1f ms, %.3f us per node\n",
                int(nodes.size()), styleMs, styleMs * 1000.0 / nodes.size());
    return 0;
}
