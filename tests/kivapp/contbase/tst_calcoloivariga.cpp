// The VAT of a transaction row, computed by hand for each amount type, with minimum rounding,
// non-deductible parts, due codes and minus signs, and the hooks of the VatCodes table.
#include "appglobals.h"
#include "calcoloivariga.h"
#include "contbasefixture.h"
#include "infomessages.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tiporiga.h"

#include <QtTest>

namespace {

TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

void SetRows(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

ParametriNuovoFile HalfUp()
{
    ParametriNuovoFile params = TestAccountingFile::DefaultCreation();
    params.arrotondamento = CArrotonda::ARROT_HALF_UP;
    return params;
}

TestAccounting::Kind VatKind()
{
    TestAccounting::Kind kind;
    kind.vat = true;
    return kind;
}

// Two decimals, half up; account 2200 is the VAT account of every code.
struct VatFile
{
    VatFile() : file(VatKind(), HalfUp())
    {
        accounts = file.AddTable(100);
        file.AddTable(103);
        codes = file.AddTable(110);
        (void)file.logic->AttachDataUnits();
        SetRows(accounts, {Row({{1011, "2200"}, {1012, "VAT due"}})});
        SetRows(codes,
                {Row({{1011, "V80"}, {1016, "8.0"}, {1017, "2200"}, {1018, "0"}}),
                 Row({{1011, "N80"}, {1016, "8.0"}, {1017, "2200"}, {1018, "1"}}),
                 Row({{1011, "A80"}, {1016, "8.0"}, {1017, "2200"}, {1018, "2"}}),
                 Row({{1011, "R77"}, {1016, "7.7"}, {1017, "2200"}, {1018, "1"}, {1021, "0.05"}}),
                 Row({{1011, "N77"}, {1016, "7.7"}, {1017, "2200"}, {1018, "1"}}),
                 Row({{1011, "D80"}, {1016, "8.0"}, {1017, "2200"}, {1015, "1"}}),
                 Row({{1011, "G20"}, {1016, "20"}, {1017, "2200"}, {1018, "1"}, {1019, "1"}}),
                 Row({{1011, "B150"}, {1016, "150"}, {1017, "2200"}, {1018, "1"}}),
                 Row({{1010, "TOT"}, {1012, "All codes"}}),
                 Row({{1011, "V80"}, {1016, "8.0"}, {1013, "TOT"}})});
    }

    TestAccountingFile file;
    KDTabDati *accounts = nullptr;
    KDTabDati *codes = nullptr;
};

} // namespace

class TestCalcoloIvaRiga : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void computation_data();
    void computation();
    void vatAboveAmount();
    void unknownCodeClearsColumns();
    void unchangedRowIsNotRewritten();
    void rateOnGross_data();
    void rateOnGross();
    void codeWithoutRow();
    void vatCodeRowHook();
    void vatCodeCell();
};

void TestCalcoloIvaRiga::initTestCase()
{
    KIV_TEST_INIT();
}

void TestCalcoloIvaRiga::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
}

void TestCalcoloIvaRiga::cleanup()
{
    ContBase::SetShortcutTextProvider({});
    DeleteAppGlobals();
}

void TestCalcoloIvaRiga::computation_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("nonDeductiblePercent");
    QTest::addColumn<QString>("creditCardPercent");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("taxable");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("posted");
    QTest::addColumn<QString>("nonDeductible");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("negated");
    QTest::addColumn<QString>("effective");

    // VAT = 108 - 108 / 1.08.
    QTest::newRow("type 0 includes VAT") << "V80"
                                         << "108.00"
                                         << ""
                                         << ""
                                         << "8.00"
                                         << "100.00"
                                         << "108.00"
                                         << "8.00"
                                         << ""
                                         << "8.0"
                                         << ""
                                         << "8.00";
    QTest::newRow("type 1 net of VAT") << "N80"
                                       << "100.00"
                                       << ""
                                       << ""
                                       << "8.00"
                                       << "100.00"
                                       << "108.00"
                                       << "8.00"
                                       << ""
                                       << "8.0"
                                       << ""
                                       << "8.00";
    QTest::newRow("type 2 is the VAT") << "A80"
                                       << "8.00"
                                       << ""
                                       << ""
                                       << "8.00"
                                       << "100.00"
                                       << "8.00"
                                       << "8.00"
                                       << ""
                                       << "8.0"
                                       << ""
                                       << "8.00";
    // 0.77 / 0.05 = 15.4, rounded to 15 steps: 0.75. 0.75 / 10.00 = 7.50 %.
    QTest::newRow("minimum rounding 0.05") << "R77"
                                           << "10.00"
                                           << ""
                                           << ""
                                           << "0.75"
                                           << "10.00"
                                           << "10.75"
                                           << "0.75"
                                           << ""
                                           << "7.7"
                                           << ""
                                           << "7.50";
    // 7.70 x 50 / 100 posted, the rest is not deductible.
    QTest::newRow("half not deductible") << "N77"
                                         << "100.00"
                                         << "50"
                                         << ""
                                         << "7.70"
                                         << "100.00"
                                         << "107.70"
                                         << "3.85"
                                         << "3.85"
                                         << "7.7"
                                         << ""
                                         << "7.70";
    QTest::newRow("negative amount") << "V80"
                                     << "-108.00"
                                     << ""
                                     << ""
                                     << "8.00"
                                     << "100.00"
                                     << "108.00"
                                     << "8.00"
                                     << ""
                                     << "8.0"
                                     << ""
                                     << "8.00";
    QTest::newRow("due code") << "D80"
                              << "108.00"
                              << ""
                              << ""
                              << "-8.00"
                              << "100.00"
                              << "108.00"
                              << "-8.00"
                              << ""
                              << "-8.0"
                              << "1"
                              << "-8.00";
    QTest::newRow("due code with minus") << "-D80"
                                         << "108.00"
                                         << ""
                                         << ""
                                         << "8.00"
                                         << "-100.00"
                                         << "108.00"
                                         << "8.00"
                                         << ""
                                         << "8.0"
                                         << ""
                                         << "8.00";
    QTest::newRow("minus on a code not due") << "-V80"
                                             << "108.00"
                                             << ""
                                             << ""
                                             << "-8.00"
                                             << "-100.00"
                                             << "108.00"
                                             << "-8.00"
                                             << ""
                                             << "-8.0"
                                             << "1"
                                             << "-8.00";
    // 98 / 0.98 = 100 grossed up; VAT = 100 - 100 / 1.08 = 7.407...
    QTest::newRow("credit-card commission") << "V80"
                                            << "98.00"
                                            << ""
                                            << "2"
                                            << "7.41"
                                            << "92.59"
                                            << "98.00"
                                            << "7.41"
                                            << ""
                                            << "8.0"
                                            << ""
                                            << "8.00";
}

void TestCalcoloIvaRiga::computation()
{
    QFETCH(QString, code);
    QFETCH(QString, amount);
    QFETCH(QString, nonDeductiblePercent);
    QFETCH(QString, creditCardPercent);
    VatFile vat;
    TipoRiga row;
    row.SetCampo(1111, code);
    if (!nonDeductiblePercent.isEmpty())
        row.SetCampo(1116, nonDeductiblePercent);
    if (!creditCardPercent.isEmpty())
        row.SetCampo(1113, creditCardPercent);

    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(calc.Calcola(row, amount));
    QVERIFY(calc.bRigaModificata);
    QTEST(row.GetCampo(1115), "vat");
    QTEST(row.GetCampo(1100), "taxable");
    QTEST(row.GetCampo(1121), "gross");
    QTEST(row.GetCampo(1117), "posted");
    QTEST(row.GetCampo(1126), "nonDeductible");
    QTEST(row.GetCampo(1112), "rate");
    QTEST(row.GetCampo(1124), "negated");
    QTEST(row.GetCampo(1119), "effective");
    QCOMPARE(row.GetCampo(1114), QStringLiteral("2200"));
    QCOMPARE(row.GetCampo(1125), QString());
    if (creditCardPercent.isEmpty())
        QCOMPARE(row.GetCampo(1142), QString());
    else
        QCOMPARE(row.GetCampo(1142), QStringLiteral("2.00"));
}

void TestCalcoloIvaRiga::vatAboveAmount()
{
    VatFile vat;
    // Values of an earlier computation that must not survive.
    TipoRiga row = Row({{1111, "B150"},
                        {1115, "5.00"},
                        {1100, "5.00"},
                        {1117, "2.00"},
                        {1126, "3.00"},
                        {1121, "10.00"},
                        {1122, "8.00"},
                        {1112, "150"}});
    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(!calc.Calcola(row, QStringLiteral("10.00")));
    QVERIFY(calc.bIvaMaggioreImporto);
    QVERIFY(calc.bRigaModificata);
    QCOMPARE(row.GetCampo(1125), QStringLiteral("1"));
    for (const int column : {1100, 1112, 1114, 1115, 1117, 1119, 1121, 1122, 1126, 1131})
        QVERIFY2(!row.HasCampo(column), qPrintable(QString::number(column)));
    QCOMPARE(row.GetCampo(1111), QStringLiteral("B150"));
}

void TestCalcoloIvaRiga::unknownCodeClearsColumns()
{
    VatFile vat;
    TipoRiga row = Row({{1111, "X99"}, {1115, "8.00"}, {1125, "1"}});
    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(!calc.Calcola(row, QStringLiteral("108.00")));
    QVERIFY(calc.bCodiceNonTrovato);
    QVERIFY(!row.HasCampo(1115));
    QVERIFY(!row.HasCampo(1125));

    // A bracketed code is no code; no logic at all fails as well.
    TipoRiga bracketed = Row({{1111, "[V80]"}});
    CalcoloIvaRiga second(vat.file.logic);
    QVERIFY(!second.Calcola(bracketed, QStringLiteral("108.00")));
    QVERIFY(!second.bCodiceNonTrovato);
    CalcoloIvaRiga none(nullptr);
    TipoRiga plain = Row({{1111, "V80"}});
    QVERIFY(!none.Calcola(plain, QStringLiteral("108.00")));
}

void TestCalcoloIvaRiga::unchangedRowIsNotRewritten()
{
    VatFile vat;
    TipoRiga row = Row({{1111, "V80"}});
    CalcoloIvaRiga first(vat.file.logic);
    QVERIFY(first.Calcola(row, QStringLiteral("108.00")));
    QVERIFY(first.bRigaModificata);
    CalcoloIvaRiga again(vat.file.logic);
    QVERIFY(again.Calcola(row, QStringLiteral("108.00")));
    QVERIFY2(!again.bRigaModificata, "the same values must not count as a change");
    CalcoloIvaRiga other(vat.file.logic);
    QVERIFY(other.Calcola(row, QStringLiteral("216.00")));
    QVERIFY(other.bRigaModificata);
    QCOMPARE(row.GetCampo(1115), QStringLiteral("16.00"));
}

void TestCalcoloIvaRiga::rateOnGross_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("effective");
    QTest::newRow("20 on gross") << "20"
                                 << "25";
    QTest::newRow("100 on gross") << "100"
                                  << "";
    QTest::newRow("negative") << "-5"
                              << "";
}

void TestCalcoloIvaRiga::rateOnGross()
{
    QFETCH(QString, rate);
    QFETCH(QString, effective);
    QString result;
    CalcoloIvaRiga::calcolaPercentualeEffettiva(QStringLiteral("1"), rate, result);
    if (effective.isEmpty())
        QCOMPARE(result, QString());
    else
        QCOMPARE(CDecimal(result), CDecimal(effective));

    if (rate == QLatin1String("20")) {
        VatFile vat;
        TipoRiga row = Row({{1111, "G20"}});
        CalcoloIvaRiga calc(vat.file.logic);
        QVERIFY(calc.Calcola(row, QStringLiteral("80.00")));
        QCOMPARE(row.GetCampo(1115), QStringLiteral("20.00"));
        QCOMPARE(row.GetCampo(1121), QStringLiteral("100.00"));
        QCOMPARE(row.GetCampo(1144), QStringLiteral("1"));
    }
}

void TestCalcoloIvaRiga::codeWithoutRow()
{
    VatFile vat;
    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(calc.LeggiCodiceIvaDaCodice(QStringLiteral("N80")));
    QCOMPARE(calc.nTipoImporto, 1);
    QVERIFY(calc.CalcolaImporto(QStringLiteral("50.00")));
    QCOMPARE(calc.csVatAmount, QStringLiteral("4.00"));
    QCOMPARE(calc.csGross, QStringLiteral("54.00"));
    CalcoloIvaRiga missing(vat.file.logic);
    QVERIFY(!missing.LeggiCodiceIvaDaCodice(QStringLiteral("ZZ")));
    QVERIFY(missing.bCodiceNonTrovato);
}

void TestCalcoloIvaRiga::vatCodeRowHook()
{
    VatFile vat;
    ContaDatiBase &data = vat.file.logic->DatiBaseConta();
    MsgMgr *messages = ToolMgr::GetMsgMgr();

    // A description of a code: no recheck.
    vat.file.logic->UpdateVatCodeRow(true, 0, 1012);
    QVERIFY(!data.DeveRicalcolareTutto);
    // Before the change nothing happens.
    vat.file.logic->UpdateVatCodeRow(false, 0, 1016);
    QVERIFY(!data.DeveRicalcolareTutto);
    vat.file.logic->UpdateVatCodeRow(true, 0, 1016);
    QVERIFY(data.DeveRicalcolareTutto);
    data.DeveRicalcolareTutto = false;
    // The rate of a group row without code asks for nothing.
    vat.file.logic->UpdateVatCodeRow(true, 8, 1016);
    QVERIFY(!data.DeveRicalcolareTutto);
    vat.file.logic->UpdateVatCodeRow(true, 8, -2);
    QVERIFY(data.DeveRicalcolareTutto);

    // The last row repeats V80: one message on the code, state 2.
    messages->ClearList();
    vat.file.logic->UpdateVatCodeRow(true, 9, 1011);
    QCOMPARE(vat.codes->GetStatoRiga(9), 2);
    QCOMPARE(messages->GetMessageCount(), 1);
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
    QCOMPARE(message.msgId, QStringLiteral("ContaMsg::CODIVADOPPIO"));
    QCOMPARE(message.row, 9);
    QCOMPARE(message.column, 1011);
    QCOMPARE(message.extraText, QStringLiteral("V80"));
    QCOMPARE(message.type, 2);

    // Corrected, the row loses its state and its message.
    TipoRiga corrected = Row({{1011, "V81"}, {1016, "8.0"}, {1013, "TOT"}});
    vat.codes->SetRiga(9, corrected);
    vat.file.logic->UpdateVatCodeRow(true, 9, 1011);
    QCOMPARE(vat.codes->GetStatoRiga(9), 0);
    QCOMPARE(messages->GetMessageCount(), 0);
}

void TestCalcoloIvaRiga::vatCodeCell()
{
    VatFile vat;
    ContBase::SetShortcutTextProvider(
        [](int kind) { return kind == 1 ? QStringLiteral("Shift+F9") : QString(); });
    vat.file.logic->DatiBaseConta().DeveRicalcolareTutto = true;
    InfoMessages info;
    vat.file.logic->DescribeVatCodeCell(info, 1, 1018);
    const QVector<InfoMessageEntry> &entries = info.GetEntries();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries[0].kind, int(InfoMessageEntry::Error));
    QVERIFY2(entries[0].description.contains(QLatin1String("(Shift+F9)")),
             qPrintable(entries[0].description));
    QCOMPARE(entries[2].description,
             QStringLiteral("1 = Transaction amount is net of VAT/Sales tax"));
    QCOMPARE(entries[3].value, QStringLiteral("2200"));
    QCOMPARE(entries[3].description, QStringLiteral("VAT due"));

    // The repeated code with its group: the error, then the group's row.
    InfoMessages second;
    vat.file.logic->DatiBaseConta().DeveRicalcolareTutto = false;
    vat.file.logic->DescribeVatCodeCell(second, 9, 1011);
    QCOMPARE(second.GetEntries().size(), 2);
    QCOMPARE(second.GetEntries()[0].value, QStringLiteral("V80"));
    QCOMPARE(second.GetEntries()[0].link, QStringLiteral("ContaMsg::CODIVADOPPIO"));
    QCOMPARE(second.GetEntries()[1].value, QStringLiteral("TOT"));
    QCOMPARE(second.GetEntries()[1].description, QStringLiteral("All codes"));
}

QTEST_GUILESS_MAIN(TestCalcoloIvaRiga)
#include "tst_calcoloivariga.moc"
