#pragma once

#include "carrotonda.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

// One payroll line, or one instruction row: texts by column id.
using PayrollLine = QMap<int, QString>;

// The four tables of a payroll calculation as the caller keeps them. The working table's
// header names are what the script functions accept as column names besides their own three.
struct PayrollTables
{
    QVector<PayrollLine> templates;
    QVector<PayrollLine> instructions;
    QVector<PayrollLine> working;
    QVector<PayrollLine> results;
    QHash<QString, int> workingColumns;
};

namespace PayrollColumn {
enum : int {
    Period = 1010,
    Employee = 1011,
    Key = 1012,
    Description = 1014,
    FieldName = 1015,
    Value = 1032,
    InstructionType = 1036,
    Continuing = 1037,
    BaseAmount = 1115,
    BaseFormula = 1116,
    Operator1 = 1120,
    Quantity = 1121,
    QuantityFormula = 1122,
    Operator2 = 1130,
    Factor = 1131,
    FactorFormula = 1132,
    Total = 1140,
    Tags = 1160,
    AddedTags = 1161,
    Pass = 1170,
    Included = 1171,
};
}

// The state of one table computation, which the script functions find as their engine's owner.
struct PayrollCallingScript
{
    PayrollTables *tables = nullptr;
    QVector<PayrollLine> *lines = nullptr;  // the table being computed
    int lineIndex = -1;
    QString employee;
    double period = 0;
    int pass = 0;
    bool postpone = false;
    bool selfReference = false;
};

// Payroll lines computed from templates whose operands are typed in or given by script
// formulas; formulas may read other lines of the same employee and period, and the results of
// earlier periods. A line whose formula needs a line not computed yet waits for a later pass,
// at most ten passes. Nothing here reads files: the caller passes the script that defines the
// formulas' helpers, and resets its views around the calls.
class PayrollCalculation
{
public:
    static constexpr int MaxPasses = 10;

    PayrollCalculation(PayrollTables &tables, const CArrotonda &rounding, const QString &script);

    // Computes the template table in place; false when a formula named its own line.
    bool RecalculateFormula();
    // Lines of every employee and period that an instruction "Create" names, into the results.
    void RecalculateMovimenti();
    // The instructions for one employee and period, applied to the working table.
    void ApplyInstructions(const QString &employee, double period);
    // The pass algorithm over lines; false when it stopped at a formula naming its own line.
    bool ComputeLines(QVector<PayrollLine> &lines);

    // (BaseAmount op1 Quantity) op2 Factor; empty when a step divides by zero.
    static QString LineTotal(const PayrollLine &line, const CArrotonda &rounding);

private:
    PayrollTables &m_tables;
    CArrotonda m_rounding;
    QString m_script;
};
