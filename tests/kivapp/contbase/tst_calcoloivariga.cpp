// The VAT of a transaction row, computed by hand for each amount type, with minimum rounding,
// non-deductible parts, due codes and minus signs, and the hooks of the VatCodes table.
#include "appglobals.h"
#include "calcoloivariga.h"
#include "columnids.h"
#include "contbasefixture.h"
#include "infomessages.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tiporiga.h"

#include <QTest>

using namespace kiv::col;

namespace {

// Builds a row from column id and text pairs. Columns left out of the list are not set at all,
// which matters to the tests that ask HasCampo rather than comparing with an empty string.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

// Collects the rows in one list and hands them to the table in a single call. The position in the
// list is the row index that the hook tests pass later, so the order of the arguments counts.
void SetRows(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

// Takes the default creation parameters and overrides the rounding alone. The expected amounts
// below are exact to the cent, so the mode must be fixed here: a tie such as 0.125 gives 0.13 with
// half up but 0.12 with half even.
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
    // The tables are added first, then the data units are attached, and only then are the rows
    // filled in. The cast to void drops the result of AttachDataUnits on purpose, so a failure
    // there would show up only through the checks of the tests.
    VatFile() : file(VatKind(), HalfUp())
    {
        accounts = file.AddTable(kiv::tab::Accounts);
        file.AddTable(kiv::tab::Transactions);
        codes = file.AddTable(kiv::tab::VatCodes);
        (void)file.logic->AttachDataUnits();
        // The only account of the file. Its description is what vatCodeCell expects to find next
        // to the account number 2200.
        SetRows(accounts, {Row({{Accounts::Account, "2200"}, {Accounts::Description, "VAT due"}})});
        // The hook tests address these rows by index: 0 is the first V80, 1 is N80, 8 is the group
        // row TOT and 9 is the repeated V80. Add new codes after the last row, or adjust those
        // indexes. D80 and the repeated V80 leave the amount type out; the due cases in
        // computation show that D80 is then computed like type 0, with VAT included.
        SetRows(
            codes,
            {Row({{VatCodes::VatCode, "V80"},
                  {VatCodes::VatRate, "8.0"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "0"}}),
             Row({{VatCodes::VatCode, "N80"},
                  {VatCodes::VatRate, "8.0"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "1"}}),
             Row({{VatCodes::VatCode, "A80"},
                  {VatCodes::VatRate, "8.0"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "2"}}),
             Row({{VatCodes::VatCode, "R77"},
                  {VatCodes::VatRate, "7.7"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "1"},
                  {VatCodes::RoundMin, "0.05"}}),
             Row({{VatCodes::VatCode, "N77"},
                  {VatCodes::VatRate, "7.7"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "1"}}),
             Row({{VatCodes::VatCode, "D80"},
                  {VatCodes::VatRate, "8.0"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::IsDue, "1"}}),
             Row({{VatCodes::VatCode, "G20"},
                  {VatCodes::VatRate, "20"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "1"},
                  {VatCodes::VatRateOnGross, "1"}}),
             Row({{VatCodes::VatCode, "B150"},
                  {VatCodes::VatRate, "150"},
                  {VatCodes::VatAccount, "2200"},
                  {VatCodes::AmountType, "1"}}),
             Row({{VatCodes::Group, "TOT"}, {VatCodes::Description, "All codes"}}),
             Row({{VatCodes::VatCode, "V80"}, {VatCodes::VatRate, "8.0"}, {VatCodes::Gr, "TOT"}})});
    }

    // Held by value and declared before the two pointers, which refer to tables obtained from it.
    // They are usable only as long as this object lives. Each test builds its own VatFile, so
    // edits such as the corrected row in vatCodeRowHook do not reach other tests.
    TestAccountingFile file;
    KDTabDati *accounts = nullptr;
    KDTabDati *codes = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests, apart from the reserved names initTestCase, init and
// cleanup, and pairs a slot ending in _data with the slot of the same name without the ending.
// Renaming one of a pair without the other breaks the link.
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

// Runs before each test function and again before each data row, so every case starts with new
// globals. A VatFile is local to its test and is therefore gone before cleanup deletes those
// globals.
void TestCalcoloIvaRiga::init()
{
    QVERIFY(CreateAppGlobals());
    // Display is off, but messages still reach the list: vatCodeRowHook counts and reads them
    // there.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
}

void TestCalcoloIvaRiga::cleanup()
{
    // The provider installed by vatCodeCell is not tied to any object of that test, so it would
    // stay in force afterwards. Resetting it here rather than at the end of the test also covers a
    // check that fails halfway.
    ContBase::SetShortcutTextProvider({});
    DeleteAppGlobals();
}

// Each row gives four inputs and eight expected columns, in the order declared here; the values
// streamed in must keep that order. An empty percentage means that the column is not set, and an
// empty expected value that the column must read as empty.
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
    // The amount is the taxable base: 100.00 x 8 / 100 = 8.00 of VAT, added on top for a gross of
    // 108.00.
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
    // The amount is itself the VAT, so the base is worked back: 8.00 / 0.08 = 100.00. The gross
    // column keeps the 8.00 that was entered and does not become 108.00.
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
    // The sign of the amount is dropped: -108.00 must give the same positive figures as 108.00 in
    // the first case. Only the code decides the signs, as the next three cases show.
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
    // A due code turns the VAT, the posted part, the rate and the effective rate negative and sets
    // the sign column to 1. Taxable and gross stay positive.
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
    // The minus before a due code cancels the negative sign of the VAT, so the sign column is
    // empty again. The taxable amount follows the minus alone and becomes -100.00.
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
    // Together with the cases above this gives the rule: VAT is negative when exactly one of the
    // two holds, a due code or a minus, while taxable is negative whenever the code has a minus.
    // Gross keeps its positive sign throughout.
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

// Runs one data row against a new file. The row starts with the code and any percentages, while
// the amount is passed to Calcola separately; the results are then read back from the row, where
// Calcola has written them.
void TestCalcoloIvaRiga::computation()
{
    QFETCH(QString, code);
    QFETCH(QString, amount);
    QFETCH(QString, nonDeductiblePercent);
    QFETCH(QString, creditCardPercent);
    VatFile vat;
    TipoRiga row;
    row.SetCampo(Transactions::VatCode, code);
    // The percentages are set only when given, so the plain cases also cover a row in which these
    // columns are absent.
    if (!nonDeductiblePercent.isEmpty())
        row.SetCampo(Transactions::VatPercentNonDeductible, nonDeductiblePercent);
    if (!creditCardPercent.isEmpty())
        row.SetCampo(Transactions::VatPercentCC, creditCardPercent);

    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(calc.Calcola(row, amount));
    QVERIFY(calc.bRigaModificata);
    // QTEST compares with the expected column of the current data row, looked up by its name as
    // text. A misspelt name is therefore found only when the test runs.
    QTEST(row.GetCampo(Transactions::VatAmount), "vat");
    QTEST(row.GetCampo(Transactions::VatTaxable), "taxable");
    QTEST(row.GetCampo(Transactions::AmountWithVat), "gross");
    QTEST(row.GetCampo(Transactions::VatPosted), "posted");
    QTEST(row.GetCampo(Transactions::VatNonDeductible), "nonDeductible");
    QTEST(row.GetCampo(Transactions::VatRate), "rate");
    QTEST(row.GetCampo(Transactions::VatSignNegative), "negated");
    QTEST(row.GetCampo(Transactions::VatRateEffective), "effective");
    // For V80 this also shows which row is used: the repeated V80 at the end of the table has no
    // account, so 2200 can only come from the first one.
    QCOMPARE(row.GetCampo(Transactions::VatAccount), QStringLiteral("2200"));
    // The flag stays empty even when VAT and amount are equal, as in the type 2 case, where both
    // are 8.00.
    QCOMPARE(row.GetCampo(Transactions::VatGreaterThanAmount), QString());
    // Without a percentage the commission column stays empty rather than 0.00. With 2 % on 98.00
    // the commission is the difference to the grossed-up amount, 100.00 - 98.00 = 2.00.
    if (creditCardPercent.isEmpty())
        QCOMPARE(row.GetCampo(Transactions::VatCommissionCC), QString());
    else
        QCOMPARE(row.GetCampo(Transactions::VatCommissionCC), QStringLiteral("2.00"));
}

// B150 is net of VAT, so 10.00 x 150 / 100 = 15.00 exceeds the amount of 10.00. Calcola returns
// false but still changes the row, so a caller must look at bRigaModificata and not take a failure
// to mean an untouched row.
void TestCalcoloIvaRiga::vatAboveAmount()
{
    VatFile vat;
    // Values of an earlier computation that must not survive.
    TipoRiga row = Row({{Transactions::VatCode, "B150"},
                        {Transactions::VatAmount, "5.00"},
                        {Transactions::VatTaxable, "5.00"},
                        {Transactions::VatPosted, "2.00"},
                        {Transactions::VatNonDeductible, "3.00"},
                        {Transactions::AmountWithVat, "10.00"},
                        {Transactions::AmountWithoutVat, "8.00"},
                        {Transactions::VatRate, "150"}});
    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(!calc.Calcola(row, QStringLiteral("10.00")));
    QVERIFY(calc.bIvaMaggioreImporto);
    QVERIFY(calc.bRigaModificata);
    QCOMPARE(row.GetCampo(Transactions::VatGreaterThanAmount), QStringLiteral("1"));
    // The columns must be absent, not merely zero. The account, the effective rate and the amount
    // type were not in the starting row, so for these the loop checks that the failed computation
    // did not write them. The message carries the column number because the loop shares one check.
    for (const int column :
         {Transactions::VatTaxable, Transactions::VatRate, Transactions::VatAccount,
          Transactions::VatAmount, Transactions::VatPosted, Transactions::VatRateEffective,
          Transactions::AmountWithVat, Transactions::AmountWithoutVat,
          Transactions::VatNonDeductible, Transactions::VatAmountType})
        QVERIFY2(!row.HasCampo(column), qPrintable(QString::number(column)));
    // The code is input, not a result, and has to survive the clearing.
    QCOMPARE(row.GetCampo(Transactions::VatCode), QStringLiteral("B150"));
}

// An unknown code fails, sets bCodiceNonTrovato and removes the results of an earlier computation,
// including the flag for VAT above the amount. Otherwise the row would keep 8.00 of VAT that no
// code accounts for.
void TestCalcoloIvaRiga::unknownCodeClearsColumns()
{
    VatFile vat;
    TipoRiga row = Row({{Transactions::VatCode, "X99"},
                        {Transactions::VatAmount, "8.00"},
                        {Transactions::VatGreaterThanAmount, "1"}});
    CalcoloIvaRiga calc(vat.file.logic);
    QVERIFY(!calc.Calcola(row, QStringLiteral("108.00")));
    QVERIFY(calc.bCodiceNonTrovato);
    QVERIFY(!row.HasCampo(Transactions::VatAmount));
    QVERIFY(!row.HasCampo(Transactions::VatGreaterThanAmount));

    // A bracketed code is no code; no logic at all fails as well.
    TipoRiga bracketed = Row({{Transactions::VatCode, "[V80]"}});
    // A new object, so that the flag checked below cannot be left over from X99. Both cases return
    // false; only bCodiceNonTrovato tells a missing code from a bracketed one.
    CalcoloIvaRiga second(vat.file.logic);
    QVERIFY(!second.Calcola(bracketed, QStringLiteral("108.00")));
    QVERIFY(!second.bCodiceNonTrovato);
    // The code V80 is valid here, so the failure comes from the null logic alone. Calcola has to
    // return false instead of using the pointer.
    CalcoloIvaRiga none(nullptr);
    TipoRiga plain = Row({{Transactions::VatCode, "V80"}});
    QVERIFY(!none.Calcola(plain, QStringLiteral("108.00")));
}

// bRigaModificata reports a real difference in the row, not the mere fact that it was computed.
// The second run uses the row already filled by the first and a new object, so no flag carries
// over.
void TestCalcoloIvaRiga::unchangedRowIsNotRewritten()
{
    VatFile vat;
    TipoRiga row = Row({{Transactions::VatCode, "V80"}});
    CalcoloIvaRiga first(vat.file.logic);
    QVERIFY(first.Calcola(row, QStringLiteral("108.00")));
    QVERIFY(first.bRigaModificata);
    CalcoloIvaRiga again(vat.file.logic);
    QVERIFY(again.Calcola(row, QStringLiteral("108.00")));
    QVERIFY2(!again.bRigaModificata, "the same values must not count as a change");
    // The counter-check with another amount: 216.00 - 216.00 / 1.08 = 16.00, so the flag must rise
    // again on a row that already holds results.
    CalcoloIvaRiga other(vat.file.logic);
    QVERIFY(other.Calcola(row, QStringLiteral("216.00")));
    QVERIFY(other.bRigaModificata);
    QCOMPARE(row.GetCampo(Transactions::VatAmount), QStringLiteral("16.00"));
}

// A rate on gross is converted to one on net as rate / (100 - rate) x 100: 20 / 80 x 100 = 25. At
// 100 the divisor would be zero, and a negative rate is not converted either; both give an empty
// result.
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
    // Numbers are compared as CDecimal and not as text, so the expected value need not match the
    // way the result is written.
    if (effective.isEmpty())
        QCOMPARE(result, QString());
    else
        QCOMPARE(CDecimal(result), CDecimal(effective));

    // Only the 20 % row goes on to a full computation, since G20 has that rate. On 80.00 net the
    // effective 25 % gives 20.00, which is 20 % of the gross of 100.00.
    if (rate == QLatin1String("20")) {
        VatFile vat;
        TipoRiga row = Row({{Transactions::VatCode, "G20"}});
        CalcoloIvaRiga calc(vat.file.logic);
        QVERIFY(calc.Calcola(row, QStringLiteral("80.00")));
        QCOMPARE(row.GetCampo(Transactions::VatAmount), QStringLiteral("20.00"));
        QCOMPARE(row.GetCampo(Transactions::AmountWithVat), QStringLiteral("100.00"));
        QCOMPARE(row.GetCampo(Transactions::VatRateOnGross), QStringLiteral("1"));
    }
}

// The computation without a transaction row takes two steps in a fixed order: first the code is
// read, which fills the amount type, then CalcolaImporto applies it. The results stay in members
// of the object: 50.00 x 8 / 100 = 4.00, gross 54.00.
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

// The first argument of UpdateVatCodeRow tells whether the change has already been made, followed
// by the row index and the column. The test watches two effects: the request to recalculate
// everything, and the message and row state for a repeated code.
void TestCalcoloIvaRiga::vatCodeRowHook()
{
    VatFile vat;
    ContaDatiBase &data = vat.file.logic->DatiBaseConta();
    MsgMgr *messages = ToolMgr::GetMsgMgr();

    // A description of a code: no recheck.
    vat.file.logic->UpdateVatCodeRow(true, 0, VatCodes::Description);
    QVERIFY(!data.DeveRicalcolareTutto);
    // Before the change nothing happens.
    vat.file.logic->UpdateVatCodeRow(false, 0, VatCodes::VatRate);
    QVERIFY(!data.DeveRicalcolareTutto);
    vat.file.logic->UpdateVatCodeRow(true, 0, VatCodes::VatRate);
    QVERIFY(data.DeveRicalcolareTutto);
    // Reset by hand, as the flag would otherwise still be true from the rate change and the next
    // check would prove nothing.
    data.DeveRicalcolareTutto = false;
    // The rate of a group row without code asks for nothing.
    vat.file.logic->UpdateVatCodeRow(true, 8, VatCodes::VatRate);
    QVERIFY(!data.DeveRicalcolareTutto);
    // On the same group row, -2 in place of a column does raise the flag: the exemption seen for
    // its rate does not apply here.
    vat.file.logic->UpdateVatCodeRow(true, 8, -2);
    QVERIFY(data.DeveRicalcolareTutto);

    // The last row repeats V80: one message on the code, state 2.
    messages->ClearList();
    vat.file.logic->UpdateVatCodeRow(true, 9, VatCodes::VatCode);
    QCOMPARE(vat.codes->GetStatoRiga(9), 2);
    QCOMPARE(messages->GetMessageCount(), 1);
    // Taking the first id relies on the count checked just above; QCOMPARE leaves the test on
    // failure, so an empty list is never read.
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
    QCOMPARE(message.msgId, QStringLiteral("ContaMsg::CODIVADOPPIO"));
    QCOMPARE(message.row, 9);
    QCOMPARE(message.column, VatCodes::VatCode);
    QCOMPARE(message.extraText, QStringLiteral("V80"));
    QCOMPARE(message.type, 2);

    // Corrected, the row loses its state and its message.
    TipoRiga corrected =
        Row({{VatCodes::VatCode, "V81"}, {VatCodes::VatRate, "8.0"}, {VatCodes::Gr, "TOT"}});
    // V81 is not used by any other row. Once the row is replaced, the hook is called again for it,
    // and that call has to clear both the state and the message.
    vat.codes->SetRiga(9, corrected);
    vat.file.logic->UpdateVatCodeRow(true, 9, VatCodes::VatCode);
    QCOMPARE(vat.codes->GetStatoRiga(9), 0);
    QCOMPARE(messages->GetMessageCount(), 0);
}

// Checks the information shown for a cell of the VatCodes table. With a recalculation pending, an
// error naming the shortcut comes first, then the entries for row 1, which is N80. The provider
// answers only for kind 1, so the text also proves which kind was asked for.
void TestCalcoloIvaRiga::vatCodeCell()
{
    VatFile vat;
    ContBase::SetShortcutTextProvider(
        [](int kind) { return kind == 1 ? QStringLiteral("Shift+F9") : QString(); });
    vat.file.logic->DatiBaseConta().DeveRicalcolareTutto = true;
    InfoMessages info;
    vat.file.logic->DescribeVatCodeCell(info, 1, VatCodes::AmountType);
    const QVector<InfoMessageEntry> &entries = info.GetEntries();
    // The size is checked before the entries are indexed, since a failed QCOMPARE ends the test
    // here.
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
    // With the flag off the recalculation error disappears, so the first entry can be the one for
    // the repeated code. The test does not call UpdateVatCodeRow beforehand; the description has
    // to report the repetition all the same.
    vat.file.logic->DatiBaseConta().DeveRicalcolareTutto = false;
    vat.file.logic->DescribeVatCodeCell(second, 9, VatCodes::VatCode);
    QCOMPARE(second.GetEntries().size(), 2);
    QCOMPARE(second.GetEntries()[0].value, QStringLiteral("V80"));
    QCOMPARE(second.GetEntries()[0].link, QStringLiteral("ContaMsg::CODIVADOPPIO"));
    QCOMPARE(second.GetEntries()[1].value, QStringLiteral("TOT"));
    QCOMPARE(second.GetEntries()[1].description, QStringLiteral("All codes"));
}

// Provides main with a core application and no GUI. The class with Q_OBJECT is defined in this
// source file, so the moc output has to be included after it; without that the meta-object code
// would be missing at link time.
QTEST_GUILESS_MAIN(TestCalcoloIvaRiga)
#include "tst_calcoloivariga.moc"
