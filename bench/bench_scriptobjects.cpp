// The script objects on the large book (bigledger.h: 1,000 accounts, 100,000 transactions),
// saved and opened again: a script run asking the balance of every account (the journal build
// timed apart, then the queries with the script's own overhead), the transactions as TSV, and a
// loop reading every amount by value(). Prints the median of several runs in milliseconds.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "scriptdoccontabase.h"

#include <QGuiApplication>
#include <QScriptEngine>
#include <QTemporaryDir>

#include <cstdio>

namespace {
constexpr int kRuns = 3;
}

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bigledger.ac2"));
    {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 1;
        KivCartella *document = logic->GetDocument();
        logic->RecheckAll();
        if (!FileCartella::SaveAs(*document, path, false, false))
            return 2;
        manager->Release(document, false);
    }
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    auto *logic = opened ? qobject_cast<ContDoppia *>(opened->GetAction()) : nullptr;
    if (!logic)
        return 3;
    logic->RecheckAll();

    QStringList ids;
    const KDTabDati *accounts = logic->GetTabConti();
    QString text;
    for (int i = 0; i < accounts->GetRowCount(); ++i) {
        accounts->GetCampo(i, kiv::col::Accounts::Account, text);
        if (!text.isEmpty())
            ids.append(text);
    }

    double journalMs = 0;
    QString sample;
    const double queriesMs = bench::MedianMs(kRuns, [&] {
        QScriptEngine engine;
        auto *document = new ScriptObjects::DocContaBase(opened, QString(), &engine);
        QElapsedTimer timer;
        timer.start();
        document->GetJournal();
        journalMs = double(timer.nsecsElapsed()) / 1e6;
        engine.globalObject().setProperty(QStringLiteral("d"), engine.newQObject(document));
        engine.globalObject().setProperty(QStringLiteral("ids"),
                                          qScriptValueFromSequence(&engine, ids));
        sample = engine.evaluate(QStringLiteral(
            "var last; for (var i = 0; i < ids.length; ++i) last = d.currentBalance(ids[i]);"
            "ids.length + ' ' + last.balance")).toString();
    });
    int tsvLength = 0;
    const double tsvMs = bench::MedianMs(kRuns, [&] {
        QScriptEngine engine;
        auto *document = new ScriptObjects::Document(opened, QString(), &engine);
        engine.globalObject().setProperty(QStringLiteral("d"), engine.newQObject(document));
        tsvLength = engine.evaluate(QStringLiteral("d.table('Transactions').toTsv().length"))
                        .toInt32();
    });
    QString loop;
    const double valueMs = bench::MedianMs(kRuns, [&] {
        QScriptEngine engine;
        auto *document = new ScriptObjects::Document(opened, QString(), &engine);
        engine.globalObject().setProperty(QStringLiteral("d"), engine.newQObject(document));
        loop = engine.evaluate(QStringLiteral(
            "var t = d.table('Transactions'), n = t.rowCount, s = 0;"
            "for (var i = 0; i < n; ++i) s += t.value(i, 'Amount').length; n + ' ' + s"))
                   .toString();
    });
    std::printf("journal build %.1f ms\n", journalMs);
    std::printf("balances of every account, journal included (%s): %.1f ms\n",
                qPrintable(sample), queriesMs);
    std::printf("balances of every account without the journal: %.1f ms\n", queriesMs - journalMs);
    std::printf("toTsv of Transactions (%d characters): %.1f ms\n", tsvLength, tsvMs);
    std::printf("value() over every amount (%s): %.1f ms\n", qPrintable(loop), valueMs);
    manager->Release(opened, false);
    DeleteAppGlobals();
    return 0;
}
