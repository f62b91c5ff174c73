// Self-check of line breaking: where a text view lets a line end.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "textview.h"

#include <memory>

class TestTextView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_document = std::make_unique<Report::DocumentNode>(QStringLiteral("test word break"));
        m_sheet = std::make_unique<Report::CssStyleSheet>();
    }

    void cleanup()
    {
        m_sheet.reset();
        m_document.reset();
    }

    void testWordBreak()
    {
        Report::TextView textView(m_document.get(), m_sheet.get(), nullptr);
        struct Row
        {
            int position;
            int expected;
        };
        const QList<QPair<QString, QList<Row>>> cases = {
            {QStringLiteral("Una casa. Una città."),
             {{6, 3}, {8, 3}, {9, 9}, {0, 3}, {19, 13}, {20, 20}, {21, 20}, {1, 3}}},
            {QStringLiteral("Saldo 1000.45 o 1000,34. Test Numeri."),
             {{12, 5}, {13, 13}, {22, 15}, {24, 24}}},
            {QStringLiteral("Cod.TVA"), {{6, 4}, {0, 4}, {1, 4}}},
            {QStringLiteral("Cod.010"), {{6, 7}, {0, 7}, {1, 7}}},
            {QStringLiteral("Cod-TVA"), {{6, 4}, {0, 4}, {1, 4}}},
        };
        for (const auto &testCase : cases) {
            const QString &testString = testCase.first;
            for (const Row &row : testCase.second)
                QCOMPARE(textView.WordBreak(testString, row.position), row.expected);
        }
    }

private:
    std::unique_ptr<Report::DocumentNode> m_document;
    std::unique_ptr<Report::CssStyleSheet> m_sheet;
};

QTEST_GUILESS_MAIN(TestTextView)
#include "tst_testtextview.moc"
