/*
 * Fills the operands and totals of payroll lines, running operand formulas in a script engine that
 * can look up other lines. RecalculateMovimenti copies the templates for one employee and period,
 * lets ApplyInstructions change the copy, runs ComputeLines and appends the outcome to the
 * results. The script functions report back through flags in the shared PayrollCallingScript:
 * postpone when a needed line has no amounts yet, selfReference when a line would read itself.
 * ComputeLines sets that state before a line and checks the flags after each formula. Periods must
 * run in ascending order, since formulas read earlier ones from the results.
 */
#include "payrollcalc.h"

#include "cdecimal.h"
#include "interrompiscriptengine.h"

#include <QScriptContext>
#include <QScriptEngine>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using namespace PayrollColumn;

// Blank texts and special values count as zero, so one unusable cell leaves the rest of a sum or
// total intact.
CDecimal Amount(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return CDecimal();
    const CDecimal value(trimmed);
    return value.IsSpecial() ? CDecimal() : value;
}

// A text that is no number gives 0. ApplyInstructions takes an instruction with period 0 as valid
// for every period, while RecalculateMovimenti creates no lines for it.
double PeriodOf(const PayrollLine &line)
{
    return line.value(Period).trimmed().toDouble();
}

QStringList TagsOf(const PayrollLine &line)
{
    return line.value(Tags).split(QLatin1Char(';'), Qt::SkipEmptyParts) +
           line.value(AddedTags).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// One step of a line's total; nothing when it divides by zero, an empty text when the
// operator is unknown (which the next step reads as zero).
std::optional<QString> ApplyOperator(const QString &left, const QString &op, const QString &right,
                                     const CArrotonda &rounding)
{
    const CDecimal a = Amount(left);
    const CDecimal b = Amount(right);
    const QString o = op.trimmed();
    CDecimal result;
    // An empty operator gives zero, not the left operand: a first step of 100 followed by an empty
    // Operator2 totals zero.
    if (o.isEmpty())
        result = CDecimal();
    else if (o == QLatin1String("*"))
        result = a * b;
    else if (o == QLatin1String("+"))
        result = a + b;
    else if (o == QLatin1String("-"))
        result = a - b;
    else if (o == QLatin1String("/")) {
        // A division by zero has no value: the line shows none rather than a made-up figure.
        if (b.IsZero())
            return std::nullopt;
        result = a / b;
    } else if (o == QLatin1String("%"))
        result = a * b / CDecimal(QStringLiteral("100"));
    else
        return QString();
    return result.GetAsQString(rounding, true);
}

// ---- Script functions ------------------------------------------------------------------------

PayrollCallingScript *Context(QScriptEngine *engine)
{
    // The owner is cast without a check, so these functions belong only in an engine whose owner
    // is a PayrollCallingScript, as ComputeLines sets it up.
    auto *script = qobject_cast<KivScript *>(engine);
    return script ? static_cast<PayrollCallingScript *>(script->GetOwner()) : nullptr;
}

// The three fixed names win over a working column with the same header. An unknown name gives 0,
// which the callers take as no column: nothing is summed or fetched.
int ColumnOfName(const PayrollCallingScript &context, const QString &name)
{
    if (name == QLatin1String("TotalAmount"))
        return Total;
    if (name == QLatin1String("BaseAmount"))
        return BaseAmount;
    // The name the instructions use for the second operand means the same column here.
    if (name == QLatin1String("Quantity"))
        return Quantity;
    return context.tables->workingColumns.value(name, 0);
}

// The largest period below the current one among the employee's instructions; 0 when none.
double PreviousPeriod(const PayrollCallingScript &context)
{
    double previous = 0;
    for (const PayrollLine &row : context.tables->instructions) {
        if (row.value(Employee) != context.employee)
            continue;
        const double period = PeriodOf(row);
        if (period < context.period && period > previous)
            previous = period;
    }
    return previous;
}

enum class Where { Working, Results };

struct Selection
{
    Where where;
    double period;  // 0: every period
};

// The tables and periods a scope names; empty when it names none.
QVector<Selection> ScopeSelections(const PayrollCallingScript &context, const QScriptValue &scope)
{
    if (!scope.isValid() || scope.isUndefined() || scope.isNull())
        return {{Where::Working, context.period}};
    const QString text = scope.toString();
    if (text == QLatin1String("Previous")) {
        const double previous = PreviousPeriod(context);
        // The early return matters, since a period of 0 in a selection means every period and
        // would select all the results.
        if (previous <= 0)
            return {};
        return {{Where::Results, previous}};
    }
    // During RecalculateMovimenti the results hold only groups already computed, so the current
    // period is not counted twice.
    if (text == QLatin1String("All"))
        return {{Where::Working, context.period}, {Where::Results, 0}};
    if (text == QLatin1String("AllPrevious"))
        return {{Where::Results, 0}};
    const double n = scope.toNumber();
    if (n > 0 && n < PreviousPeriod(context))
        return {{Where::Results, n}};
    return {};
}

using Matcher = std::function<bool(const PayrollLine &)>;

// Walks the matching lines; false when the walk met the line being computed.
bool ForEachMatch(PayrollCallingScript &context, const QVector<Selection> &selections,
                  const Matcher &matches, bool anyEmployee,
                  const std::function<void(const PayrollLine &)> &take)
{
    for (const Selection &selection : selections) {
        const bool working = selection.where == Where::Working;
        const QVector<PayrollLine> &lines = working ? *context.lines : context.tables->results;
        for (int i = 0; i < lines.size(); ++i) {
            const PayrollLine &line = lines[i];
            if (!anyEmployee && line.value(Employee) != context.employee)
                continue;
            if (selection.period != 0 && PeriodOf(line) != selection.period)
                continue;
            if (!matches(line))
                continue;
            if (working) {
                // Tested only once the line has matched, so a formula may sum a group that its own
                // line is not in. Otherwise the amount would depend on itself, and the walk ends.
                if (i == context.lineIndex) {
                    context.selfReference = true;
                    return false;
                }
                const QString pass = line.value(Pass);
                // An empty Pass marks a line still without final amounts. The walk goes on after
                // noting the delay, so that a match on the current line further down is still
                // detected.
                if (pass.isEmpty() || pass.toInt() > context.pass) {
                    context.postpone = true;
                    continue;
                }
            }
            take(line);
        }
    }
    return true;
}

// The 0 returned after a self-reference reaches no line, as ComputeLines stops at that flag.
// postpone is cleared once per line, so after one delayed lookup the later sums in the same
// formula are undefined too.
QScriptValue Sum(QScriptContext *ctx, QScriptEngine *engine, const Matcher &matches, int column,
                 const QVector<Selection> &selections, bool anyEmployee)
{
    Q_UNUSED(ctx)
    PayrollCallingScript *context = Context(engine);
    CDecimal sum;
    if (column > 0) {
        if (!ForEachMatch(*context, selections, matches, anyEmployee,
                          [&](const PayrollLine &line) { sum += Amount(line.value(column)); }))
            return QScriptValue(0);
    }
    if (context->postpone)
        return QScriptValue(QScriptValue::UndefinedValue);
    return QScriptValue(sum.GetAsDouble());
}

// A line counts when its filter column, the second argument, is not empty. The third argument is a
// plain number and not a scope: "Previous" becomes NaN and matches no line, while 0 takes every
// period in the working table.
QScriptValue SumOnColumn(QScriptContext *ctx, QScriptEngine *engine)
{
    PayrollCallingScript *context = Context(engine);
    if (!context)
        return QScriptValue(QScriptValue::UndefinedValue);
    const int column = ColumnOfName(*context, ctx->argument(0).toString());
    const int filter = ColumnOfName(*context, ctx->argument(1).toString());
    double period = context->period;
    if (ctx->argumentCount() > 2 && !ctx->argument(2).isUndefined())
        period = ctx->argument(2).toNumber();
    const Matcher matches = [filter](const PayrollLine &line) {
        return filter > 0 && !line.value(filter).isEmpty();
    };
    return Sum(ctx, engine, matches, column, {{Where::Working, period}}, false);
}

QScriptValue SumById(QScriptContext *ctx, QScriptEngine *engine)
{
    PayrollCallingScript *context = Context(engine);
    if (!context)
        return QScriptValue(QScriptValue::UndefinedValue);
    const QString key = ctx->argument(0).toString();
    const int column = ColumnOfName(*context, ctx->argument(1).toString());
    const Matcher matches = [key](const PayrollLine &line) { return line.value(Key) == key; };
    return Sum(ctx, engine, matches, column, ScopeSelections(*context, ctx->argument(2)),
               context->employee.isEmpty());
}

QScriptValue SumByTag(QScriptContext *ctx, QScriptEngine *engine)
{
    PayrollCallingScript *context = Context(engine);
    if (!context)
        return QScriptValue(QScriptValue::UndefinedValue);
    const QString tag = ctx->argument(0).toString();
    const int column = ColumnOfName(*context, ctx->argument(1).toString());
    const Matcher matches = [tag](const PayrollLine &line) { return TagsOf(line).contains(tag); };
    return Sum(ctx, engine, matches, column, ScopeSelections(*context, ctx->argument(2)), false);
}

QScriptValue GetById(QScriptContext *ctx, QScriptEngine *engine)
{
    PayrollCallingScript *context = Context(engine);
    if (!context)
        return QScriptValue(QScriptValue::UndefinedValue);
    const QString key = ctx->argument(0).toString();
    const int column = ColumnOfName(*context, ctx->argument(1).toString());
    const QScriptValue scope = ctx->argument(2);
    QVector<Selection> selections;
    // Fewer scopes work here than for the sums: "All" and "AllPrevious" leave the selections empty
    // and so give an empty text.
    if (scope.isUndefined() || scope.isNull()) {
        selections = {{Where::Working, context->period}};
    } else if (scope.toString() == QLatin1String("Previous") || scope.toNumber() > 0) {
        selections = ScopeSelections(*context, scope);
    }
    QString text;
    bool found = false;
    if (column > 0) {
        const Matcher matches = [key](const PayrollLine &line) { return line.value(Key) == key; };
        if (!ForEachMatch(*context, selections, matches, false, [&](const PayrollLine &line) {
                // Keeps the first match in table order. Later matches are still walked, because
                // one of them may be the current line or a line not yet computed, and either
                // changes the answer.
                if (!found) {
                    text = line.value(column);
                    found = true;
                }
            }))
            return QScriptValue(QString());
    }
    if (context->postpone)
        return QScriptValue(QScriptValue::UndefinedValue);
    return QScriptValue(text);
}

} // namespace

PayrollCalculation::PayrollCalculation(PayrollTables &tables, const CArrotonda &rounding,
                                       const QString &script)
    : m_tables(tables), m_rounding(rounding), m_script(script)
{
}

// The first step is rounded before the second uses it. With half-up rounding to two decimals, 10 /
// 3 gives 3.33 and then * 3 gives 9.99, not 10.00.
QString PayrollCalculation::LineTotal(const PayrollLine &line, const CArrotonda &rounding)
{
    const std::optional<QString> first =
        ApplyOperator(line.value(BaseAmount), line.value(Operator1), line.value(Quantity), rounding);
    if (!first)
        return QString();
    const std::optional<QString> total =
        ApplyOperator(*first, line.value(Operator2), line.value(Factor), rounding);
    return total ? *total : QString();
}

bool PayrollCalculation::ComputeLines(QVector<PayrollLine> &lines)
{
    PayrollCallingScript context;
    context.tables = &m_tables;
    context.lines = &lines;
    KivScript engine(nullptr);
    engine.SetOwner(&context);
    QScriptValue global = engine.globalObject();
    global.setProperty(QStringLiteral("SumOnColumn"), engine.newFunction(SumOnColumn));
    global.setProperty(QStringLiteral("SumById"), engine.newFunction(SumById));
    global.setProperty(QStringLiteral("SumByTag"), engine.newFunction(SumByTag));
    global.setProperty(QStringLiteral("GetById"), engine.newFunction(GetById));
    if (!m_script.isEmpty()) {
        // The guard lives only in this block, so it does not extend to the formulas below. An
        // error in the script is dropped, and the formulas run with whatever helpers it managed to
        // define.
        InterrompiScriptEngine guard(&engine, 2000);
        engine.setProcessEventsInterval(500);
        engine.evaluate(m_script);
        engine.clearExceptions();
    }

    // Marks of an earlier run must go first, or the marked lines would be skipped. Working lines
    // can inherit them from templates that RecalculateFormula has computed.
    for (PayrollLine &line : lines)
        line.remove(Pass);
    static const int operands[3][2] = {
        {BaseFormula, BaseAmount}, {QuantityFormula, Quantity}, {FactorFormula, Factor}};
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        context.pass = pass;
        int computed = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].value(Pass).isEmpty())
                continue;
            lines[i].insert(Pass, QString::number(pass));
            context.lineIndex = i;
            context.employee = lines[i].value(Employee);
            context.period = PeriodOf(lines[i]);
            context.postpone = false;
            bool postponed = false;
            for (const auto &operand : operands) {
                const QString formula = lines[i].value(operand[0]);
                if (formula.isEmpty())
                    continue;
                // The old operand goes first, so a line that is postponed or stopped does not keep
                // an outdated figure there. Operands without a formula stay as typed.
                lines[i].remove(operand[1]);
                const QString result = ValutaEspressione(&engine, formula, m_rounding);
                // Stops the run for the whole table: this line gets no new total, and lines not
                // yet reached stay uncomputed.
                if (context.selfReference)
                    return false;
                if (context.postpone) {
                    lines[i].remove(Pass);
                    postponed = true;
                    break;
                }
                lines[i].insert(operand[1], result);
            }
            if (postponed)
                continue;
            lines[i].insert(Total, LineTotal(lines[i], m_rounding));
            ++computed;
        }
        // A pass that computed nothing leaves the next one the same state.
        if (computed == 0)
            break;
    }
    // Also true when lines are still waiting after the last pass; these are the ones with an empty
    // Pass.
    return true;
}

bool PayrollCalculation::RecalculateFormula()
{
    return ComputeLines(m_tables.templates);
}

void PayrollCalculation::ApplyInstructions(const QString &employee, double period)
{
    QVector<PayrollLine> &working = m_tables.working;
    // Searched anew for each instruction, because Duplicate inserts lines and shifts positions.
    // With repeated keys the first line wins.
    const auto findKey = [&working](const QString &key) {
        for (int i = 0; i < working.size(); ++i) {
            if (working[i].value(Key) == key)
                return i;
        }
        return -1;
    };
    for (const PayrollLine &instruction : m_tables.instructions) {
        const QString who = instruction.value(Employee);
        if (!who.isEmpty() && who != employee)
            continue;
        const double when = PeriodOf(instruction);
        const bool continuing = !instruction.value(Continuing).isEmpty();
        // A Continuing instruction dated 3 reaches periods 3, 4 and 5; without the mark it reaches
        // only 3. Table order matters, as a later Set overwrites an earlier one on the same field.
        if (!(when == 0 || when == period || (continuing && when < period)))
            continue;
        const int target = findKey(instruction.value(Key));
        if (target < 0)
            continue;
        PayrollLine line = working[target];
        const QString type = instruction.value(InstructionType);
        const QString value = instruction.value(Value);
        if (type == QLatin1String("Set") && !value.isEmpty()) {
            // Amounts are rounded here, while Value and Description are stored as given. An
            // operand set this way lasts only if the line has no formula for it, since
            // ComputeLines replaces operands that have one.
            const QString field = instruction.value(FieldName);
            if (field == QLatin1String("Value"))
                line.insert(Value, value);
            else if (field == QLatin1String("BaseAmount"))
                line.insert(BaseAmount, Amount(value).GetAsQString(m_rounding, true));
            else if (field == QLatin1String("Quantity"))
                line.insert(Quantity, Amount(value).GetAsQString(m_rounding, true));
            else if (field == QLatin1String("Factor"))
                line.insert(Factor, Amount(value).GetAsQString(m_rounding, true));
            else if (field == QLatin1String("Description"))
                line.insert(Description, value);
        } else if (type == QLatin1String("Include")) {
            line.insert(Included, QStringLiteral("1"));
        } else if (type == QLatin1String("AddTag") && !value.isEmpty()) {
            const QString tags = line.value(AddedTags);
            if (!tags.split(QLatin1Char(';')).contains(value))
                line.insert(AddedTags, tags.isEmpty() ? value : tags + QLatin1Char(';') + value);
        } else if (type == QLatin1String("RemoveTag") && !value.isEmpty()) {
            // Only AddedTags is searched, so a tag from the template's Tags column stays. Removing
            // "b" from "a;b;c" leaves ";a;c"; TagsOf skips the empty first part.
            const QStringList tags = line.value(AddedTags).split(QLatin1Char(';'));
            if (tags.contains(value)) {
                QString rebuilt;
                for (const QString &tag : tags) {
                    if (tag != value && !tag.isEmpty())
                        rebuilt += QLatin1Char(';') + tag;
                }
                line.insert(AddedTags, rebuilt);
            }
        } else if (type == QLatin1String("Duplicate") && !value.isEmpty()) {
            // A key already in use is left alone. The copy includes changes made by earlier
            // instructions, and later ones can address it by its new key.
            if (findKey(value) < 0) {
                PayrollLine copy = working[target];
                copy.insert(Key, value);
                working.insert(target + 1, copy);
            }
            continue;
        }
        working[target] = line;
    }
}

void PayrollCalculation::RecalculateMovimenti()
{
    QMap<QString, QSet<double>> periods;
    for (const PayrollLine &row : m_tables.instructions) {
        if (row.value(InstructionType) != QLatin1String("Create"))
            continue;
        const QString employee = row.value(Employee);
        const double period = PeriodOf(row);
        if (!employee.isEmpty() && period > 0)
            periods[employee].insert(period);
    }
    m_tables.working.clear();
    m_tables.results.clear();
    for (auto it = periods.cbegin(); it != periods.cend(); ++it) {
        // Earlier periods first, so that a period finds its predecessors among the results.
        QList<double> sorted = it.value().values();
        std::sort(sorted.begin(), sorted.end());
        for (double period : sorted) {
            m_tables.working = m_tables.templates;
            // Done before the instructions, so that lines they duplicate carry the employee and
            // period as well. Six significant digits are written, so a period must fit in them to
            // compare equal when PeriodOf reads it back.
            for (PayrollLine &line : m_tables.working) {
                line.insert(Employee, it.key());
                line.insert(Period, QString::number(period, 'g', 6));
            }
            ApplyInstructions(it.key(), period);
            ComputeLines(m_tables.working);
            m_tables.results += m_tables.working;
        }
    }
}
