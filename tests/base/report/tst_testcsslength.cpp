// Self-check of length parsing: one length object parses each text in turn, so every
// property of the previous parse must be replaced. The benchmark block times the parser.
#include "kivtest.h"

#include "csslength.h"

using Report::CssLength;

class TestCssLength : public QObject
{
    Q_OBJECT

private slots:
    void testParse()
    {
        struct Row
        {
            QString text;
            bool valid, automatic, percentage, relative, absolute;
            float value;
        };
        const Row rows[] = {
            {QString(), false, false, false, false, false, 0.0f},
            {QStringLiteral("a"), false, false, false, false, false, 0.0f},
            {QStringLiteral("auto"), true, true, false, false, false, 0.0f},
            {QStringLiteral("50"), true, false, false, false, true, 50.0f},
            {QStringLiteral("0.5 em"), true, false, false, true, false, 0.5f},
            {QStringLiteral("20%"), true, false, true, false, false, 0.2f},
        };
        CssLength cssLength;
        for (const Row &row : rows) {
            cssLength.Parse(row.text);
            QCOMPARE(cssLength.Valid(), row.valid);
            QCOMPARE(cssLength.Auto(), row.automatic);
            QCOMPARE(cssLength.Percentage(), row.percentage);
            QCOMPARE(cssLength.RelativeToFont(), row.relative);
            QCOMPARE(cssLength.Absolute(), row.absolute);
            QCOMPARE(cssLength.Value(), row.value);
        }

        QBENCHMARK {
            cssLength.Parse(QString());
            cssLength.Parse(QStringLiteral("50"));
            cssLength.Parse(QStringLiteral("12.50mm"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCssLength)
#include "tst_testcsslength.moc"
