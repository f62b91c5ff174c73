/*
 * Runs the payroll calculation on small tables built in memory and compares the resulting texts. A
 * line is a map from column number to text, and the helpers below fill just the columns a test
 * needs. PayrollCalculation works on the PayrollTables it is given, so the tests call it and then
 * read the results from those same tables. Formulas fill the operands of the templates,
 * instructions change the working lines, and a full run combines both into result lines per
 * employee and period.
 */
#include "kivtest.h"

#include "payrollcalc.h"

#include <QtTest>

using namespace PayrollColumn;

namespace {

// Two decimals with halves rounded up, so totals appear as "250.00" and 12.345 becomes "12.35".
const CArrotonda kCents(2, CArrotonda::ARROT_HALF_UP);

// The defaults multiply by 1 twice, so a line given only a base amount has that amount as its
// total.
PayrollLine Line(const QString &key, const QString &base, const QString &op1 = "*",
                 const QString &quantity = "1", const QString &op2 = "*",
                 const QString &factor = "1")
{
    return PayrollLine{{Key, key},         {BaseAmount, base}, {Operator1, op1},
                       {Quantity, quantity}, {Operator2, op2},  {Factor, factor}};
}

// Takes the line by value and returns the changed copy. The result of the formula becomes the
// line's BaseAmount, which the two operators then work on.
PayrollLine WithFormula(PayrollLine line, const QString &formula)
{
    line.insert(BaseFormula, formula);
    return line;
}

// An empty employee or period puts no limit on an instruction, so the defaults make one that
// applies to everybody in every period.
PayrollLine Instruction(const QString &type, const QString &key, const QString &value,
                        const QString &employee = QString(), const QString &period = QString())
{
    return PayrollLine{{InstructionType, type}, {Key, key},         {Value, value},
                       {Employee, employee},   {Period, period}};
}

QStringList Keys(const QVector<PayrollLine> &lines)
{
    QStringList keys;
    for (const PayrollLine &line : lines)
        keys << line.value(Key);
    return keys;
}

} // namespace

class TestPayrollCalc : public QObject
{
    Q_OBJECT
private slots:
    void lineTotals_data()
    {
        // A total is worked out strictly from left to right, (base, first operator, quantity),
        // then second operator and factor, with no precedence between the operators.
        QTest::addColumn<PayrollLine>("line");
        QTest::addColumn<QString>("total");
        // (100 * 3) - 50 = 250
        QTest::newRow("minus subtracts") << Line("A", "100", "*", "3", "-", "50") << "250.00";
        // 100 / 0 has no value: no total at all, not 100.
        QTest::newRow("division by zero") << Line("A", "100", "/", "0", "*", "1") << "";
        // 200 * 3 / 100 = 6
        QTest::newRow("percent") << Line("A", "200", "%", "3", "*", "1") << "6.00";
        // (10 + 5) / 4 = 3.75
        QTest::newRow("plus then divide") << Line("A", "10", "+", "5", "/", "4") << "3.75";
        // An unknown first operator leaves an empty step, read as zero: 0 + 7.
        QTest::newRow("unknown operator") << Line("A", "10", "x", "5", "+", "7") << "7.00";
        // An empty operator gives zero: (10 * 2) then nothing.
        QTest::newRow("empty operator") << Line("A", "10", "*", "2", "", "9") << "0.00";
        // Empty operands read as zero: (0 + 2.5) * 2 = 5.
        QTest::newRow("empty operand") << Line("A", "", "+", "2.5", "*", "2") << "5.00";
        // 1 / 3 * 1 rounded to the cent.
        QTest::newRow("rounded") << Line("A", "1", "/", "3", "*", "1") << "0.33";
    }
    void lineTotals()
    {
        QFETCH(PayrollLine, line);
        QFETCH(QString, total);
        QCOMPARE(PayrollCalculation::LineTotal(line, kCents), total);
    }

    void formulasWaitForLaterLines()
    {
        PayrollTables tables;
        // A needs B, which comes later: A waits for pass 2. C reads its neighbour D and D reads
        // C: they never get computed.
        tables.templates = {
            WithFormula(Line("A", ""), "SumById('B', 'TotalAmount') * 2"),
            Line("B", "40", "+", "2"),
            WithFormula(Line("C", ""), "SumById('D', 'TotalAmount')"),
            WithFormula(Line("D", ""), "SumById('C', 'TotalAmount')"),
        };
        PayrollCalculation calc(tables, kCents, QString());
        QVERIFY(calc.RecalculateFormula());
        const QVector<PayrollLine> &lines = tables.templates;
        // B depends on nothing and is done in the first pass, although it stands after A. Pass
        // records the round in which a line was computed.
        QCOMPARE(lines[1].value(Pass), QStringLiteral("1"));
        QCOMPARE(lines[1].value(Total), QStringLiteral("42.00"));  // 40 + 2, then * 1
        QCOMPARE(lines[0].value(Pass), QStringLiteral("2"));
        QCOMPARE(lines[0].value(BaseAmount), QStringLiteral("84.00"));  // 42 * 2
        QCOMPARE(lines[0].value(Total), QStringLiteral("84.00"));
        // C and D wait for each other, so no pass can compute them. They stay without pass and
        // total, yet the call returned true.
        for (int i : {2, 3}) {
            QVERIFY(lines[i].value(Pass).isEmpty());
            QVERIFY(!lines[i].contains(Total));
        }
    }

    void aFormulaNamingItsOwnLineStops()
    {
        PayrollTables tables;
        tables.templates = {Line("A", "5"), WithFormula(Line("B", ""), "SumById('B', 'BaseAmount')"),
                            Line("C", "7")};
        PayrollCalculation calc(tables, kCents, QString());
        // Unlike two lines that wait for each other, a line that reads itself ends the computation
        // with false. A, before it, keeps its total of 5.00; C, after it, is never reached.
        QVERIFY(!calc.RecalculateFormula());
        QCOMPARE(tables.templates[0].value(Total), QStringLiteral("5.00"));
        QVERIFY(!tables.templates[1].contains(Total));
        QVERIFY(tables.templates[2].value(Pass).isEmpty());
        QVERIFY(!tables.templates[2].contains(Total));
    }

    void scriptHelpersTagsAndColumns()
    {
        PayrollTables tables;
        // Makes column 2000 known to formulas under the name "Rate".
        tables.workingColumns.insert(QStringLiteral("Rate"), 2000);
        PayrollLine taxed = Line("T1", "100", "*", "2");
        // One line has the tag in Tags, the other in AddedTags, and SumByTag must find both: 100 *
        // 2 = 200 and 30 * 3 = 90.
        taxed.insert(Tags, QStringLiteral("tax;gross"));
        taxed.insert(2000, QStringLiteral("0.5"));
        PayrollLine other = Line("T2", "30", "*", "3");
        other.insert(AddedTags, QStringLiteral("tax"));
        tables.templates = {
            taxed, other,
            // 200 + 90 = 290 by tag; the script's helper doubles it.
            WithFormula(Line("S", ""), "twice(SumByTag('tax', 'TotalAmount'))"),
            // "Quantity" reads the second operand: 2 + 3.
            WithFormula(Line("Q", ""), "SumById('T1', 'Quantity') + SumById('T2', 'Quantity')"),
            // A column of the working table by its header name, and an unknown one.
            WithFormula(Line("R", ""), "GetById('T1', 'Rate') * 10 + SumById('T1', 'Nope')"),
            // A formula that fails leaves its operand empty: zero.
            WithFormula(Line("E", ""), "throw new Error('no')"),
        };
        // The script text is available to all formulas, which is how "twice" is known in line S.
        PayrollCalculation calc(tables, kCents, "function twice(x) { return 2 * x; }");
        QVERIFY(calc.RecalculateFormula());
        QCOMPARE(tables.templates[2].value(Total), QStringLiteral("580.00"));
        QCOMPARE(tables.templates[3].value(Total), QStringLiteral("5.00"));
        // The unknown column "Nope" counts as 0 and does not make the formula fail.
        QCOMPARE(tables.templates[4].value(Total), QStringLiteral("5.00"));  // 0.5 * 10 + 0
        QCOMPARE(tables.templates[5].value(BaseAmount), QString());
        QCOMPARE(tables.templates[5].value(Total), QStringLiteral("0.00"));
    }

    // Formulas are outside input: the functions with missing or wrong arguments, a runaway
    // loop and garbage operators leave empty or zero operands and the computation goes on.
    void badFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("total");
        QTest::newRow("no arguments") << "SumById() + SumByTag() + SumOnColumn()" << "0.00";
        QTest::newRow("wrong types") << "SumById(null, {}, function() {}) + SumByTag(1e12, NaN, -1)"
                                     << "0.00";
        QTest::newRow("get nothing") << "GetById([], 'TotalAmount', 'Previous')" << "0.00";
        QTest::newRow("huge scope") << "SumById('A', 'TotalAmount', 1e12)" << "0.00";
        // Joining 100,001 empty elements gives a text of 100,000 characters to look up as a tag.
        QTest::newRow("big text") << "SumByTag(new Array(100001).join('x'), 'TotalAmount')" << "0.00";
        QTest::newRow("selector text") << "SumById('&&&', '[') + SumByTag('|||', 'Gr=')" << "0.00";
        QTest::newRow("not a number") << "'abc'" << "0.00";
        // This row can only finish if the calculation itself breaks off the running script.
        QTest::newRow("endless loop") << "while (true) {}" << "0.00";
        // The earlier line A: 5 * 1 * 1.
        QTest::newRow("plain read") << "SumById('A', 'TotalAmount') + 1" << "6.00";
    }
    void badFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(QString, total);
        PayrollTables tables;
        // A comes before the bad formula and C after it, so the total of C shows that the
        // computation went on.
        tables.templates = {Line("A", "5"), WithFormula(Line("B", ""), formula), Line("C", "7")};
        PayrollCalculation calc(tables, kCents, QString());
        QVERIFY(calc.RecalculateFormula());
        QCOMPARE(tables.templates[1].value(Total), total);
        QCOMPARE(tables.templates[2].value(Total), QStringLiteral("7.00"));
    }

    void instructions()
    {
        PayrollTables tables;
        PayrollLine tagged = Line("A", "10");
        tagged.insert(AddedTags, QStringLiteral("x;y"));
        tables.working = {tagged, Line("B", "20")};
        // A already has the tag "x" and has no "z", so the first two instructions must leave its
        // tags as they are.
        tables.instructions = {
            Instruction("AddTag", "A", "x"),
            Instruction("RemoveTag", "A", "z"),
            Instruction("Duplicate", "A", "B"),   // B exists: nothing
            Instruction("Duplicate", "A", "A2"),  // inserted right after A
            Instruction("Include", "B", ""),
            Instruction("AddTag", "B", "new", "E1"),
            Instruction("AddTag", "B", "other", "E2"),  // another employee
            Instruction("RemoveTag", "A", "x", "", "3"),  // another period
        };
        // A Set instruction names its column by text in FieldName. This one is for period 1 only,
        // while the next also carries the continuing flag and so still holds in later periods.
        PayrollLine set = Instruction("Set", "B", "12.345", "E1", "1");
        set.insert(FieldName, QStringLiteral("Quantity"));
        PayrollLine later = Instruction("Set", "A", "Later", "E1", "1");
        later.insert(FieldName, QStringLiteral("Description"));
        later.insert(Continuing, QStringLiteral("1"));
        tables.instructions << set << later;

        PayrollCalculation calc(tables, kCents, QString());
        calc.ApplyInstructions(QStringLiteral("E1"), 2);
        // For Duplicate the value is the key of the new line. A2 goes in right behind A, which
        // moves B from index 1 to index 2.
        QCOMPARE(Keys(tables.working), (QStringList{"A", "A2", "B"}));
        QCOMPARE(tables.working[0].value(AddedTags), QStringLiteral("x;y"));
        QCOMPARE(tables.working[0].value(Description), QStringLiteral("Later"));
        QCOMPARE(tables.working[2].value(Included), QStringLiteral("1"));
        // Only "new" was added, since the instruction with "other" is for employee E2.
        QCOMPARE(tables.working[2].value(AddedTags), QStringLiteral("new"));
        // The period-1 setting without the continuing flag does not reach period 2.
        QCOMPARE(tables.working[2].value(Quantity), QStringLiteral("1"));

        calc.ApplyInstructions(QStringLiteral("E1"), 1);
        QCOMPARE(tables.working[2].value(Quantity), QStringLiteral("12.35"));
        // Works on the tables as the earlier calls left them. Instructions run in their order, so
        // the AddTag of "x" comes first and the RemoveTag for period 3 has the last word; the
        // separator stays behind, giving ";y".
        calc.ApplyInstructions(QStringLiteral("E1"), 3);
        QCOMPARE(tables.working[0].value(AddedTags), QStringLiteral(";y"));
    }

    void generationOverEmployeesAndPeriods()
    {
        PayrollTables tables;
        tables.templates = {
            Line("SAL", "1000"),
            // The previous period's salary, 0 in the first period.
            WithFormula(Line("PREV", ""), "SumById('SAL', 'TotalAmount', 'Previous')"),
        };
        PayrollLine raise = Instruction("Set", "SAL", "1200", "E1", "2");
        raise.insert(FieldName, QStringLiteral("BaseAmount"));
        // Period 2 of E1 is asked for before period 1, but the results must come in period order,
        // because PREV reads the period before. The entries without employee and with period 0
        // create nothing.
        tables.instructions = {
            Instruction("Create", "", "", "E1", "2"), Instruction("Create", "", "", "E1", "1"),
            Instruction("Create", "", "", "E2", "1"), Instruction("Create", "", "", "", "1"),
            Instruction("Create", "", "", "E3", "0"), raise,
        };
        // Lines left from an earlier run must not survive: the 6 results checked below leave no
        // room for "OLD".
        tables.working = {Line("OLD", "1")};
        tables.results = {Line("OLD", "1")};
        PayrollCalculation calc(tables, kCents, QString());
        calc.RecalculateMovimenti();
        QCOMPARE(tables.results.size(), 6);  // E1 periods 1 and 2, E2 period 1
        QStringList seen;
        for (const PayrollLine &line : tables.results)
            seen << line.value(Employee) + "/" + line.value(Period) + "/" + line.value(Key) + "=" +
                        line.value(Total);
        // The raise applies from the second period, so E1 has 1200 there while PREV still shows
        // the 1000 of period 1. For E2 PREV is 0.00, so the previous period is looked up for the
        // same employee only.
        QCOMPARE(seen, (QStringList{"E1/1/SAL=1000.00", "E1/1/PREV=0.00", "E1/2/SAL=1200.00",
                                    "E1/2/PREV=1000.00", "E2/1/SAL=1000.00", "E2/1/PREV=0.00"}));
    }
};

QTEST_MAIN(TestPayrollCalc)
#include "tst_payrollcalc.moc"
