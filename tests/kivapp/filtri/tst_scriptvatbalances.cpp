// The VAT queries of the accounting script object on a small double entry with VAT: the
// balances of a VAT code (taxable amount, VAT amount, VAT credited and debited) of the
// transactions and of the budget, by period and by code patterns, equal the VAT summary's
// figures; the VAT of one amount takes the non-deductible share it is given; and the list of
// tables names the document's own tables, not the ones the program makes to show results.
#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "ifilter.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"
#include "scriptdoccontabase.h"
#include "scriptfilter.h"
#include "scriptobjectfactorydefault.h"
#include "scriptobjects.h"
#include "tiporiga.h"

#include <QScriptEngine>
#include <QTest>

#include <initializer_list>
#include <utility>

void RegisterContDoppia();

namespace {

namespace Tr = kiv::col::Transactions;
namespace Vc = kiv::col::VatCodes;
namespace Ac = kiv::col::Accounts;

using VatCells = std::initializer_list<std::pair<int, const char *>>;

TipoRiga VatBookRow(VatCells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

void VatBookFill(KDTabDati *table, const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

TipoRiga VatMove(const char *date, const char *code, const char *debit, const char *credit,
                 const char *amount)
{
    return VatBookRow({{Tr::Date, date},
                       {Tr::Description, "Movement"},
                       {Tr::VatCode, code},
                       {Tr::AccountDebit, debit},
                       {Tr::AccountCredit, credit},
                       {Tr::Amount, amount}});
}

// A double entry with VAT and a budget, 2024, two decimals half up (or the rounding given),
// rechecked so that the accounting computes the VAT columns of every row. Amounts include the
// VAT; none of them has a VAT that ends in a half cent, so the rounding changes none.
//   V80 due 8.0 on 2200; P80 recoverable 8.0 and P77 recoverable 7.7 on 1170.
//   t0 2024-01-10  V80   108.00  taxable 100.00, VAT 8.00 due
//   t1 2024-02-15  V80   216.00  taxable 200.00, VAT 16.00 due
//   t2 2024-03-05  P80    54.00  taxable  50.00, VAT 4.00 recoverable
//   t3 2024-04-10  -V80   10.80  taxable -10.00, VAT 0.80 due taken back
//   t4 2024-04-20  P77   107.70  taxable 100.00, VAT 7.70, 50% not deductible: 3.85 posted
//   t5 no date     V80   108.00  left out: the accounting wants a date
//   budget 2024-06-01 V80 540.00 taxable 500.00, VAT 40.00 due
class VatScriptBook
{
public:
    explicit VatScriptBook(int rounding = CArrotonda::ARROT_HALF_UP)
    {
        ParametriNuovoFile params(IdApplicazione(100, 110, 100));
        params.decimaliImporti = 2;
        params.arrotondamento = rounding;
        params.SetOpzione(5, 1); // the Budget table
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
        if (!logic || !logic->GetTabBudget() || !logic->GetTabCodiciIva())
            return;
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DataInizio = QStringLiteral("20240101");
        data.DataFine = QStringLiteral("20241231");
        data.DataRegistrazioneObbligatoria = true;
        VatBookFill(logic->GetTabConti(),
                    {VatBookRow({{Ac::Account, "1000"}, {Ac::Description, "Cash"}, {Ac::BClass, "1"}}),
                     VatBookRow({{Ac::Account, "1170"}, {Ac::Description, "VAT in"}, {Ac::BClass, "1"}}),
                     VatBookRow({{Ac::Account, "2200"}, {Ac::Description, "VAT out"}, {Ac::BClass, "2"}}),
                     VatBookRow({{Ac::Account, "3000"}, {Ac::Description, "Sales"}, {Ac::BClass, "4"}}),
                     VatBookRow({{Ac::Account, "4000"}, {Ac::Description, "Costs"}, {Ac::BClass, "3"}})});
        VatBookFill(logic->GetTabCodiciIva(),
                    {VatBookRow({{Vc::VatCode, "V80"}, {Vc::IsDue, "1"}, {Vc::VatRate, "8.0"},
                                 {Vc::VatAccount, "2200"}, {Vc::Description, "Sales 8%"}}),
                     VatBookRow({{Vc::VatCode, "P80"}, {Vc::VatRate, "8.0"},
                                 {Vc::VatAccount, "1170"}, {Vc::Description, "Purchases 8%"}}),
                     VatBookRow({{Vc::VatCode, "P77"}, {Vc::VatRate, "7.7"},
                                 {Vc::VatAccount, "1170"}, {Vc::Description, "Purchases 7.7%"}})});
        logic->RebuildAccountIndexes(true);
        TipoRiga partly = VatMove("20240420", "P77", "4000", "1000", "107.70");
        partly.SetCampo(Tr::VatPercentNonDeductible, QStringLiteral("50"));
        VatBookFill(logic->GetTabMovimenti(),
                    {VatMove("20240110", "V80", "1000", "3000", "108.00"),
                     VatMove("20240215", "V80", "1000", "3000", "216.00"),
                     VatMove("20240305", "P80", "4000", "1000", "54.00"),
                     VatMove("20240410", "-V80", "3000", "1000", "10.80"), partly,
                     VatMove("", "V80", "1000", "3000", "108.00")});
        VatBookFill(logic->GetTabBudget(), {VatMove("20240601", "V80", "1000", "3000", "540.00")});
        logic->RecheckAll();
    }
    ~VatScriptBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    VatScriptBook(const VatScriptBook &) = delete;
    VatScriptBook &operator=(const VatScriptBook &) = delete;

    KivCartella *document = nullptr;
    ContDoppia *logic = nullptr;
};

// The four fields of a VAT balance in one text.
QString VatFields(const QVariantMap &map)
{
    QStringList out;
    for (const char *key : {"vatImposable", "vatAmount", "vatCredit", "vatDebit"})
        out << (map.contains(QLatin1String(key)) ? map.value(QLatin1String(key)).toString()
                                                 : QStringLiteral("(none)"));
    return out.join(QLatin1Char('|'));
}

QScriptValue ScriptText(const QString &text)
{
    return text.isEmpty() ? QScriptValue() : QScriptValue(text);
}

// The same four figures of the VAT summary's code rows: taxable, VAT, due, recoverable,
// summed over the codes.
QString SummaryFields(ContDoppia *logic, const QStringList &codes, const QString &start,
                      const QString &end)
{
    RiassuntoIva_Parametri options;
    if (!start.isEmpty() || !end.isEmpty()) {
        options.periodo.csPeriodo_DataInizio = start;
        options.periodo.csPeriodo_DataFine = end;
        options.periodo.periodoSpecificato = true;
    }
    RiassuntoIva summary(logic, options, QString());
    if (!summary.computeVatSummary())
        return QStringLiteral("no summary");
    const ListaRighe &rows = logic->GetDocument()->GetTabDati(kiv::tab::VatReport)->GetRighe();
    QStringList totals{QString(), QString(), QString(), QString()};
    const int columns[4] = {Tr::VatTaxable, Tr::VatAmount, kiv::col::VatReport::VatDue,
                            kiv::col::VatReport::VatRecoverable};
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString group = rows.At(i).GetCampo(kiv::col::VatReport::Group);
        if (!group.startsWith(QLatin1String("_c_")) || !codes.contains(group.mid(3)))
            continue;
        for (int k = 0; k < 4; ++k) {
            CStringW sum(totals.at(k));
            sum.ImportoAddiziona(rows.At(i).GetCampo(columns[k]), CArrotonda(2, CArrotonda::ARROT_HALF_UP));
            totals[k] = sum;
        }
    }
    return totals.join(QLatin1Char('|'));
}

struct VatRunResult
{
    bool ok = false;
    QString text;
};

VatRunResult RunVatScript(const QString &body, KivCartella *document)
{
    const QString script = QStringLiteral("function exec(inData) {\n") + body + "\n}\n";
    ScriptFilter filter(script, QString());
    FilterContext context(document, QString(), -1, QString());
    VatRunResult result;
    result.ok = filter.Esegui(context);
    result.text = result.ok ? context.outData : filter.GetErrorMsg();
    return result;
}

} // namespace

class TestScriptVatBalances : public QObject
{
    Q_OBJECT
private:
    ScriptObjects::DefaultObjectFactory m_factory;

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        kiv::SetScriptObjectFactory(&m_factory);
    }
    void cleanupTestCase()
    {
        kiv::SetScriptObjectFactory(nullptr);
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    // Each row: the selector and period, the figures by hand, the VAT summary's codes.
    void balancesOfTheTransactions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("summaryCodes");
        // Due VAT is written negative on the rows (-8.00 - 16.00 + 0.80 = -23.20); credited to
        // the VAT account: 8.00 + 16.00 - 0.80 = 23.20; taxable 100 + 200 - 10 = 290.00. The
        // undated row counts nowhere.
        QTest::newRow("V80, the whole year")
            << "V80" << "" << "" << "290.00|-23.20|23.20|" << QStringList{"V80"};
        // Only t1 lies in February and March.
        QTest::newRow("V80, February to March")
            << "V80" << "2024-02-01" << "20240331" << "200.00|-16.00|16.00|"
            << QStringList{"V80"};
        // Recoverable: 50 + 100 = 150.00 taxable, 4.00 + 7.70 = 11.70 VAT, debited
        // 4.00 + 3.85 = 7.85 (half of 7.70 is not deductible).
        QTest::newRow("P80 or P77") << "P80|P77" << "" << "" << "150.00|11.70||7.85"
                                    << QStringList{"P80", "P77"};
        QTest::newRow("P*") << "P*" << "" << "" << "150.00|11.70||7.85"
                            << QStringList{"P80", "P77"};
        QTest::newRow("P77 from April") << "P77" << "2024-04-01" << "" << "100.00|7.70||3.85"
                                        << QStringList{"P77"};
        QTest::newRow("no such code") << "X99" << "" << "" << "|||" << QStringList{"X99"};
    }
    void balancesOfTheTransactions()
    {
        QFETCH(QString, code);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        QFETCH(QStringList, summaryCodes);
        VatScriptBook book;
        QVERIFY(book.logic);
        QScriptEngine engine;
        ScriptObjects::DocContaBase object(book.document, QString(), &engine);
        const QVariantMap balance = object.vatCurrentBalance(QScriptValue(code), ScriptText(start),
                                                             ScriptText(end), QScriptValue());
        QCOMPARE(VatFields(balance), expected);
        // The VAT summary's dates are eight digits.
        const QString from = QString(start).remove(QLatin1Char('-'));
        const QString to = QString(end).remove(QLatin1Char('-'));
        QCOMPARE(SummaryFields(book.logic, summaryCodes, from, to), expected);
    }

    // The budget has its own rows: 500.00 taxable, 40.00 due.
    void balancesOfTheBudget()
    {
        VatScriptBook book;
        QVERIFY(book.logic);
        QScriptEngine engine;
        ScriptObjects::DocContaBase object(book.document, QString(), &engine);
        QCOMPARE(VatFields(object.vatBudgetBalance(QScriptValue(QStringLiteral("V80")),
                                                   QScriptValue(), QScriptValue(),
                                                   QScriptValue())),
                 QStringLiteral("500.00|-40.00|40.00|"));
        QCOMPARE(VatFields(object.vatBudgetBalance(QScriptValue(QStringLiteral("P80")),
                                                   QScriptValue(), QScriptValue(),
                                                   QScriptValue())),
                 QStringLiteral("|||"));
    }

    // From a script, as a filter asks.
    void fromAScript()
    {
        VatScriptBook book;
        QVERIFY(book.logic);
        const VatRunResult result = RunVatScript(
            QStringLiteral("var b = Kivano.document.vatCurrentBalance('V80', '2024-01-01', "
                           "'2024-12-31', null);\n"
                           "return [b.vatImposable, b.vatAmount, b.vatCredit, b.vatDebit]"
                           ".join('|');"),
            book.document);
        QVERIFY2(result.ok, qPrintable(result.text));
        QCOMPARE(result.text, QStringLiteral("290.00|-23.20|23.20|"));
    }

    // P80 on 108: VAT 8.00, taxable 100.00; the non-deductible share leaves the rest posted:
    // 50% 4.00, 25% 6.00, none 8.00. The amount is first rounded to cents the book's way:
    // 100.125 is 100.12 half even, 100.13 half up. VAT 8% included: 100.12 x 8 / 108 =
    // 7.4163 -> 7.42, taxable 100.12 - 7.42 = 92.70; 100.13 x 8 / 108 = 7.4170 -> 7.42,
    // taxable 100.13 - 7.42 = 92.71.
    void amountsOfOneTransaction_data()
    {
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("taxable");
        QTest::addColumn<QString>("posted");
        const int halfUp = CArrotonda::ARROT_HALF_UP;
        const int halfEven = CArrotonda::ARROT_HALF_EVEN;
        QTest::newRow("none given") << halfUp << "108" << "" << "8.00" << "100.00" << "8.00";
        QTest::newRow("half") << halfUp << "108" << "50" << "8.00" << "100.00" << "4.00";
        QTest::newRow("a quarter") << halfUp << "108" << "25.00" << "8.00" << "100.00" << "6.00";
        QTest::newRow("zero") << halfUp << "108" << "0" << "8.00" << "100.00" << "8.00";
        QTest::newRow("not a number") << halfUp << "108" << "abc" << "8.00" << "100.00"
                                      << "8.00";
        QTest::newRow("half a cent, book half up: 100.13")
            << halfUp << "100.125" << "" << "7.42" << "92.71" << "7.42";
        QTest::newRow("half a cent, book half even: 100.12")
            << halfEven << "100.125" << "" << "7.42" << "92.70" << "7.42";
    }
    void amountsOfOneTransaction()
    {
        QFETCH(int, rounding);
        QFETCH(QString, amount);
        QFETCH(QString, share);
        QFETCH(QString, vat);
        QFETCH(QString, taxable);
        QFETCH(QString, posted);
        VatScriptBook book(rounding);
        QVERIFY(book.logic);
        QCOMPARE(book.document->GetDatiBase().arrotonda, rounding);
        QScriptEngine engine;
        ScriptObjects::DocContaBase object(book.document, QString(), &engine);
        const QVariantMap amounts = object.vatAmountsCalc(QStringLiteral("P80"), amount, share);
        QCOMPARE(amounts.value(QStringLiteral("vatAmount")).toString(), vat);
        QCOMPARE(amounts.value(QStringLiteral("vatTaxable")).toString(), taxable);
        QCOMPARE(amounts.value(QStringLiteral("vatPosted")).toString(), posted);
    }

    // The tables a user keeps in the document; the journal, the account card, the VAT
    // summary and the accounts report the program makes for a moment are none of them.
    void tableNamesAreTheDocumentsOwn()
    {
        VatScriptBook book;
        QVERIFY(book.logic);
        const VatRunResult result = RunVatScript(
            QStringLiteral("var d = Kivano.document;\n"
                           "d.journal(); d.vatReport(); d.accountsReport(); d.currentCard('1000');\n"
                           "return d.tableNames.sort().join(',');"),
            book.document);
        QVERIFY2(result.ok, qPrintable(result.text));
        QCOMPARE(result.text, QStringLiteral("Accounts,Budget,Totals,Transactions,VatCodes"));
    }
};

QTEST_GUILESS_MAIN(TestScriptVatBalances)

#include "tst_scriptvatbalances.moc"
