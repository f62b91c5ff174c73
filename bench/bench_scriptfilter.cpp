// Script filters: the fixed cost of a run (engine, objects, conversion library) over 1,000 runs
// of a one-line filter, and csvToTable over bigledger.h's 100,000 transactions written as CSV,
// read by a filter run. Prints the median of runs in milliseconds, wall and processor time.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contcampo.h"
#include "contdoppia.h"
#include "ifilter.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "scriptfilter.h"
#include "tiporiga.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Every transaction as one CSV line: its values by rising column, a value with a comma or a
// double quote in double quotes (quotes taken literally by a backslash).
QString BookAsCsv(KDTabDati *table)
{
    QString text;
    TipoRiga row;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        if (!table->GetRiga(i, row))
            continue;
        const ContCampo values = row.GetCampiValori();
        QStringList fields;
        for (auto it = values.begin(); it != values.end(); ++it) {
            QString value = it->valore;
            if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')))
                value = '"' + value.replace(QLatin1Char('"'), QLatin1String("\\\"")) + '"';
            fields << value;
        }
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();

    {
        ScriptFilter filter(QStringLiteral("function exec(inData) { return inData; }"), QString());
        FilterContext context(QStringLiteral("x"), nullptr, QString(), -1, QString());
        constexpr int kRunsOfFilter = 1000;
        const auto times = bench::MedianWallCpu(3, [&]() {
            for (int i = 0; i < kRunsOfFilter; ++i) {
                if (!filter.Esegui(context))
                    std::printf("run failed: %s\n", qPrintable(filter.GetErrorMsg()));
            }
        });
        std::printf("one-line filter run: %.2f ms wall, %.2f ms processor (median of 3 x %d)\n",
                    times.first / kRunsOfFilter, times.second / kRunsOfFilter, kRunsOfFilter);
    }

    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 2;
    const QString csv = BookAsCsv(logic->GetTabMovimenti());
    ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    std::printf("CSV of the book: %d lines, %.1f MB\n", int(csv.count(QLatin1Char('\n'))),
                double(csv.toUtf8().size()) / 1e6);

    ScriptFilter filter(QStringLiteral("// @timeout = -1\n"
                                       "function exec(inData) {\n"
                                       "  var table = Kivano.Converter.csvToTable(inData);\n"
                                       "  return table.length;\n}"),
                        QString());
    FilterContext context(csv, nullptr, QString(), -1, QString());
    QString rows;
    const auto whole = bench::MedianWallCpu(3, [&]() {
        if (!filter.Esegui(context))
            std::printf("run failed: %s\n", qPrintable(filter.GetErrorMsg()));
        rows = context.outData;
    });
    ScriptFilter empty(QStringLiteral("function exec(inData) { return inData.length; }"), QString());
    const auto base = bench::MedianWallCpu(3, [&]() { (void)empty.Esegui(context); });
    std::printf("csvToTable: %s rows, %.0f ms wall, %.0f ms processor (run without it: %.0f ms)\n",
                qPrintable(rows), whole.first, whole.second, base.first);
    DeleteAppGlobals();
    return 0;
}
