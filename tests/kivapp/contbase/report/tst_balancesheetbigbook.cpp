// The balance sheet of the large generated book (1,000 accounts, some kept in dollars,
// 100,000 transactions): the gap between the two results is exactly the openings the
// generator left unbalanced, and every dollar account prints its balance in dollars next to
// its description, as the accounting's own table holds it.
#include "appglobals.h"
#include "applocaleinfo.h"
#include "bigledger.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "doppiamsg.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "reportbilancioopzioni.h"
#include "stampabilancio.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTest>

#include <functional>

using namespace kiv::col;

namespace {

// Cents of a stored amount text ("-1234.5" is -123450); false for anything else.
bool Cents(const QString &text, qint64 &cents)
{
    QString digits = text;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    const QStringList parts = digits.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 2 || parts.at(0).isEmpty())
        return false;
    bool ok = false;
    qint64 value = parts.at(0).toLongLong(&ok) * 100;
    if (!ok)
        return false;
    if (parts.size() == 2) {
        const QString decimals = parts.at(1).leftJustified(2, QLatin1Char('0'));
        if (decimals.size() != 2)
            return false;
        value += decimals.toLongLong(&ok);
        if (!ok)
            return false;
    }
    cents = negative ? -value : value;
    return true;
}

// A stored amount as de_CH shows it: group separator "'" every three digits.
QString Swiss(const QString &stored)
{
    QString integer = stored.section(QLatin1Char('.'), 0, 0);
    const QString decimals = stored.contains(QLatin1Char('.'))
                                 ? QLatin1Char('.') + stored.section(QLatin1Char('.'), 1)
                                 : QString();
    const int first = integer.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int at = integer.size() - 3; at > first; at -= 3)
        integer.insert(at, QLatin1Char('\''));
    return integer + decimals;
}

void CollectForeign(Report::BaseNode *node, QString &text)
{
    if (node->GetClassList().contains(QLatin1String("foreign")))
        text += node->GetText();
    for (Report::BaseNode *child : node->GetChildren())
        CollectForeign(child, text);
}

// Account number -> the text of its "foreign" section, for every account row printed.
QHash<QString, QString> ForeignTexts(Report::BaseNode *node)
{
    QHash<QString, QString> found;
    std::function<void(Report::BaseNode *)> walk = [&](Report::BaseNode *at) {
        if (at->GetClassList().contains(QLatin1String("account"))) {
            const QList<Report::BaseNode *> cells = at->GetChildren();
            if (!cells.isEmpty()) {
                QString text;
                for (Report::BaseNode *cell : cells)
                    CollectForeign(cell, text);
                found.insert(cells.first()->GetText(), text);
            }
            return;
        }
        for (Report::BaseNode *child : at->GetChildren())
            walk(child);
    };
    walk(node);
    return found;
}

} // namespace

class TestBalanceSheetBigBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        m_logic = bigledger::NewBook();
        QVERIFY(m_logic);
        // The openings as the generator wrote them, before any recheck completes the chart.
        const KDTabDati *accounts = m_logic->GetTabConti();
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            const TipoRiga &row = accounts->GetRighe().At(i);
            const QString opening = row.GetCampo(Accounts::OpeningCurrency);
            if (row.GetCampo(Accounts::Account).isEmpty() || opening.isEmpty())
                continue;
            qint64 cents = 0;
            QVERIFY2(Cents(opening, cents), qPrintable(opening));
            if (row.GetCampo(Accounts::Currency) == QLatin1String("USD")) {
                // Opening rate 0.90: the francs of a dollar opening, to the nearest cent,
                // half a cent away from zero (cents * 90 / 100).
                const qint64 tenths = cents * 9;
                cents = tenths >= 0 ? (tenths + 5) / 10 : (tenths - 5) / 10;
                ++m_dollarAccounts;
            }
            m_openings += cents;
        }
        m_logic->RecheckAll();
    }
    void cleanupTestCase()
    {
        if (m_logic)
            ToolMgr::GetCartMgr()->Release(m_logic->GetDocument(), false);
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    // Every transaction balances in francs, so assets - liabilities - (revenues - expenses)
    // is the sum of all balances of classes 1 to 4, which is the sum of the openings: the
    // generator gives debit openings to classes 1 and 2 only.
    void gapIsTheOpeningDifference()
    {
        QVERIFY(m_dollarAccounts > 0);
        QVERIFY(m_openings != 0);
        ReportBilancioOpzioni options(m_logic->GetDocument());
        StampaBilancio sheet(m_logic, &options);
        sheet.Calcola();
        const int balance = sheet.GetColonnaBase(sheet.GetSerieCorrente()) + 3;
        QVERIFY(balance > 3);
        qint64 difference = 0;
        qint64 result = 0;
        QVERIFY(Cents(sheet.GetDifferenza().Valore(balance), difference));
        QVERIFY(Cents(sheet.GetRisultatoCE().Valore(balance), result));
        QCOMPARE(difference - result, m_openings);
        QVERIFY(sheet.VerificaSerie());
        int gaps = 0;
        for (const MsgBase &message : sheet.GetMessaggi())
            gaps += message.GetMsgId().endsWith(QLatin1String("::REP_ERR_DIFFUTILEATTUALE"));
        QCOMPARE(gaps, 1);
    }

    // Dollar accounts show "USD" and their dollar balance in the Swiss form (a liability's sign
// turned, as its franc amount is); franc accounts
    // show nothing there; with the option off no account does.
    void foreignCurrencyLine()
    {
        QHash<QString, QString> expected;
        const KDTabDati *accounts = m_logic->GetTabConti();
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            const TipoRiga &row = accounts->GetRighe().At(i);
            const QString id = row.GetCampo(Accounts::Account);
            if (id.isEmpty())
                continue;
            QString inDollars = row.GetCampo(Accounts::BalanceCurrency);
            // Liabilities read positive when in credit, in dollars as in francs.
            if (row.GetCampo(Accounts::BClass) == QLatin1String("2") && !inDollars.isEmpty())
                inDollars = inDollars.startsWith(QLatin1Char('-')) ? inDollars.mid(1)
                                                                    : QLatin1Char('-') + inDollars;
            expected.insert(id, row.GetCampo(Accounts::Currency) == QLatin1String("USD") &&
                                        !inDollars.isEmpty()
                                    ? QStringLiteral("USD ") + Swiss(inDollars)
                                    : QString());
        }
        for (bool on : {true, false}) {
            ReportBilancioOpzioni options(m_logic->GetDocument());
            options.conImportiInDivisa = on;
            options.conSaldiAZero = true;
            StampaBilancio sheet(m_logic, &options);
            sheet.Calcola();
            Report::DocumentNode report;
            Report::CssStyleSheet styles;
            QVERIFY(sheet.Stampa(&report, &styles, {0, 0, 0, 0}));
            const QHash<QString, QString> printed = ForeignTexts(&report);
            QCOMPARE(printed.size(), 1000);
            int dollars = 0;
            for (auto it = printed.constBegin(); it != printed.constEnd(); ++it) {
                const QString want = on ? expected.value(it.key()) : QString();
                QVERIFY2(it.value() == want,
                         qPrintable(it.key() + QLatin1String(": ") + it.value() +
                                    QLatin1String(" / ") + want));
                dollars += !it.value().isEmpty();
            }
            QCOMPARE(dollars, on ? m_dollarAccounts : 0);
        }
    }

private:
    ContDoppia *m_logic = nullptr;
    qint64 m_openings = 0;
    int m_dollarAccounts = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestBalanceSheetBigBook>(argc, argv);
}

#include "tst_balancesheetbigbook.moc"
