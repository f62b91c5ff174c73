// Row records and the row helpers they are read with: bracketed and negative ids, the date
// and lock checks of transaction rows, cost centres, the VAT-code comparison, account rows
// and the account-row amounts.
#include "contamsg.h"
#include "contbasefixture.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listarighe.h"
#include "tipocontibase.h"
#include "tipomovbase.h"
#include "tiporiga.h"
#include "tiporigacodiva.h"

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

// The shared part of a transaction record; the kinds of accounting give the amount.
class TestMov final : public TipoMovBase
{
public:
    QString GetRowAmount() const override { return QString(); }
};

// A VAT accounting with an account 1000, cost centre .100, VAT account 2200 and the VAT
// code V1 (8%, due, VAT account 2200).
struct VatBook
{
    VatBook() : file(Kind())
    {
        accounts = file.AddTable(100);
        file.AddTable(103);
        codes = file.AddTable(110);
        (void)file.logic->AttachDataUnits();
        SetRows(accounts, {Row({{1011, "1000"}}), Row({{1011, ".100"}}), Row({{1011, "2200"}})});
        SetRows(codes, {Row({{1011, "V1"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}})});
    }
    static TestAccounting::Kind Kind()
    {
        TestAccounting::Kind kind;
        kind.vat = true;
        return kind;
    }
    ContaDatiBase &Data() { return file.logic->DatiBaseConta(); }
    // The whole shared reading of a transaction row.
    void Read(const TipoRiga &row, TestMov &mov)
    {
        mov.Reset(0);
        QVERIFY(mov.ReadCommonColumns(row, *file.logic));
        mov.SetPostingFlags(row, true);
        QVERIFY(mov.CompleteState(row, *file.logic));
    }

    TestAccountingFile file;
    KDTabDati *accounts = nullptr;
    KDTabDati *codes = nullptr;
};

} // namespace

class TestRowHelpers : public QObject
{
    Q_OBJECT
private slots:
    void brackets_data();
    void brackets();
    void amountInAccountRow_data();
    void amountInAccountRow();
    void removeLockValues();
    void accountRow_data();
    void accountRow();
    void vatCodeRow();
    void readVatCodeRowNeedsSetting();
    void rounding_data();
    void rounding();
    void lookups();
    void periods_data();
    void periods();
};

void TestRowHelpers::brackets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unbracketed");
    QTest::addColumn<QString>("notBracketed");
    QTest::addColumn<QString>("bracketed");
    QTest::newRow("bracketed id") << "[1000]"
                                  << "1000"
                                  << ""
                                  << "[[1000]]";
    QTest::newRow("all") << "[*]"
                         << ""
                         << ""
                         << "[[*]]";
    QTest::newRow("plain id") << "1000"
                              << "1000"
                              << "1000"
                              << "[1000]";
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestRowHelpers::brackets()
{
    QFETCH(QString, text);
    QFETCH(QString, unbracketed);
    QFETCH(QString, notBracketed);
    QFETCH(QString, bracketed);
    QCOMPARE(ContBase::UnbracketText(text), unbracketed);
    QCOMPARE(ContBase::GetTextNotBracketed(text), notBracketed);
    QCOMPARE(ContBase::BracketText(text), bracketed);
    QCOMPARE(ContBase::AllText(), QStringLiteral("[*]"));
}

void TestRowHelpers::amountInAccountRow_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QStringList>("expected"); // 1025, 1026, 1027, 1030, 1031, 1032
    // Every row starts from balance 100, debit 100: -50 credited makes balance 100 - 50.
    QTest::newRow("movement, negative, add")
        << "-50" << 1 << true << QStringList{"50.00", "100", "50.00", "", "", ""};
    QTest::newRow("movement, positive, add")
        << "20" << 1 << true << QStringList{"120.00", "120.00", "", "", "", ""};
    QTest::newRow("movement, positive, subtract")
        << "20" << 1 << false << QStringList{"80.00", "80.00", "", "", "", ""};
    QTest::newRow("opening, negative, add")
        << "-7.5" << 2 << true << QStringList{"100", "100", "", "-7.50", "", ""};
    QTest::newRow("period, negative, add")
        << "-3" << 3 << true << QStringList{"100", "100", "", "", "", "3.00"};
    QTest::newRow("unknown kind") << "5" << 9 << true << QStringList{"100", "100", "", "", "", ""};
}

void TestRowHelpers::amountInAccountRow()
{
    QFETCH(QString, amount);
    QFETCH(int, kind);
    QFETCH(bool, add);
    QFETCH(QStringList, expected);
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(100);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{1011, "1000"}, {1025, "100"}, {1026, "100"}})});

    QVERIFY(file.logic->SetAmountInAccountRow(amount, 100, 0, add, kind));
    QStringList actual;
    for (int column : {1025, 1026, 1027, 1030, 1031, 1032}) {
        QString text;
        accounts->GetCampo(0, column, text);
        actual << text;
    }
    QCOMPARE(actual, expected);
    QVERIFY2(!file.logic->SetAmountInAccountRow(amount, 103, 0, add, kind),
             "only Accounts and Categories hold account amounts");
}

void TestRowHelpers::removeLockValues()
{
    TipoRiga locked = Row({{1050, "7"}, {1051, "h1"}, {1052, "h2"}, {1053, "d"}, {1011, "x"}});
    QVERIFY(ContBase::RemoveLockValues(locked));
    QCOMPARE(locked, Row({{1011, "x"}}));

    TipoRiga generated = Row({{1050, "7"}});
    generated.SetIntero1(2);
    QVERIFY(!ContBase::RemoveLockValues(generated));
    QCOMPARE(generated.GetCampo(1050), QStringLiteral("7"));
}

void TestRowHelpers::accountRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("grRow");
    // Rows: 0 group G1, 1 group G1 again, 2 account 1000 in G1, 3 account 1000 again,
    // 4 group G2 in itself, 5 opening only, 6 account with a minus, 7 group and account,
    // 8 cost centre .P in a missing group.
    QTest::newRow("duplicate group") << 0 << 2 << "errGruppoDoppio" << -1;
    QTest::newRow("duplicate account, group found") << 2 << 2 << "errContoDoppio" << 1;
    QTest::newRow("group in itself") << 4 << 2 << "errGruppoEGrUguale" << 4;
    QTest::newRow("opening without account") << 5 << 2 << "errAperturaSenzaConto" << -1;
    QTest::newRow("minus in account") << 6 << 2 << "errSegnoMenoNelConto" << -1;
    QTest::newRow("group and account") << 7 << 2 << "errContoENomeGruppo" << -1;
    QTest::newRow("group missing") << 8 << 2 << "errGruppoNonTrovato" << -1;
}

void TestRowHelpers::accountRow()
{
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(QString, flags);
    QFETCH(int, grRow);
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(100);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{1010, "G1"}}), Row({{1010, "G1"}}),
                       Row({{1011, "1000"}, {1014, "G1"}}), Row({{1011, "1000"}}),
                       Row({{1010, "G2"}, {1014, "G2"}}), Row({{1024, "5"}}), Row({{1011, "10-1"}}),
                       Row({{1010, "G3"}, {1011, "3000"}}), Row({{1011, ".P"}, {1014, "GX"}})});
    TipoRiga source;
    QVERIFY(accounts->GetRiga(row, source));
    TipoContiBase record;
    QVERIFY(file.logic->ReadAccountRowBase(accounts, row, source, record));

    QStringList set;
    if (record.errContoDoppio)
        set << "errContoDoppio";
    if (record.errContoENomeGruppo)
        set << "errContoENomeGruppo";
    if (record.errGruppoDoppio)
        set << "errGruppoDoppio";
    if (record.errGruppoNonTrovato)
        set << "errGruppoNonTrovato";
    if (record.errGruppoEGrUguale)
        set << "errGruppoEGrUguale";
    if (record.errAperturaSenzaConto)
        set << "errAperturaSenzaConto";
    if (record.errSegnoMenoNelConto)
        set << "errSegnoMenoNelConto";
    QCOMPARE(set.join(QLatin1Char(',')), flags);
    QCOMPARE(record.state, state);
    QCOMPARE(record.rowIndex, row);
    QCOMPARE(record.grRow, grRow);
    if (row == 8) {
        QVERIFY2(record.isCostCentre1 && !record.isAccount, "a '.' id is cost centre 1");
    }

    QVERIFY(!file.logic->ReadAccountRowBase(nullptr, row, source, record));
    QCOMPARE(record.state, 0);
}

void TestRowHelpers::vatCodeRow()
{
    TestAccounting::Kind kind;
    kind.vat = true;
    kind.multiCurrency = true;
    TestAccountingFile file(kind);
    KDTabDati *accounts = file.AddTable(100);
    KDTabDati *codes = file.AddTable(110);
    (void)file.logic->AttachDataUnits();
    file.logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
    SetRows(accounts, {Row({{1011, "2200"}, {1050, "CHF"}}), Row({{1011, "2300"}, {1050, "EUR"}})});
    SetRows(codes, {Row({{1011, "V1"}, {1017, "[2200]"}}), Row({{1011, "V2"}, {1017, "2200"}}),
                    Row({{1011, "V3"}, {1017, "2300"}}), Row({{1011, "V4"}, {1017, "9999"}})});

    const auto read = [&](int index, TipoRigaCodIva &record) {
        TipoRiga row;
        QVERIFY(codes->GetRiga(index, row));
        QVERIFY(file.logic->ReadVatCodeRowBase(index, row, record));
    };
    TipoRigaCodIva record;
    read(0, record);
    QCOMPARE(record.vatAccountText, QString());
    QCOMPARE(record.vatAccountRow, -1);
    QCOMPARE(record.state, 0);

    read(1, record);
    QCOMPARE(record.vatAccount, QStringLiteral("2200"));
    QCOMPARE(record.vatAccountTable, 100);
    QCOMPARE(record.vatAccountRow, 0);
    QCOMPARE(record.state, 0);

    read(2, record);
    QVERIFY2(record.errContoIvaNonInDivisaBase, "2300 is kept in EUR, the basic currency is CHF");
    QCOMPARE(record.state, 2);

    read(3, record);
    QVERIFY(record.errContoIvaNonTrovato);
    QVERIFY(!record.errContoIvaNonInDivisaBase);
    QCOMPARE(record.state, 2);
}

void TestRowHelpers::readVatCodeRowNeedsSetting()
{
    VatBook book;
    SetRows(book.codes, {Row({{1011, "V1"}, {1026, "50"}, {1018, "1"}})});
    TipoRiga row = Row({{1111, "-V1"}, {1116, "10"}});
    const TipoRiga before = row;
    QVERIFY(!book.file.logic->ReadVatCodeRow(row, true, true));
    QCOMPARE(row, before);

    book.Data().utenteModificaIvaImportoBaseIs = true;
    QVERIFY(book.file.logic->ReadVatCodeRow(row, true, true));
    QCOMPARE(row.GetCampo(1116), QStringLiteral("50"));
    QCOMPARE(row.GetCampo(1131), QStringLiteral("1"));
}

void TestRowHelpers::rounding_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("currency");
    // Basic currency: 2 decimals half-even; foreign currency: 3 decimals half-up.
    QTest::newRow("tie to even") << "10.125"
                                 << "10.12"
                                 << "10.125";
    QTest::newRow("negative tie, four decimals") << "-1.0005"
                                                 << "-1.00"
                                                 << "-1.001";
    QTest::newRow("whole") << "7"
                           << "7.00"
                           << "7.000";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestRowHelpers::rounding()
{
    QFETCH(QString, amount);
    QFETCH(QString, basic);
    QFETCH(QString, currency);
    TestAccountingFile file;
    file.logic->DatiBaseConta().DecimaliImportiDivisa = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    QCOMPARE(file.logic->RoundAmountToString(amount), basic);
    QCOMPARE(file.logic->RoundCurrencyAmountToString(amount), currency);
}

void TestRowHelpers::lookups()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(100);
    KDTabDati *categories = file.AddTable(101);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{1011, "A"}, {1012, "account A"}}), Row({{1011, "B"}})});
    SetRows(categories, {Row({{1011, "X"}}), Row({{1011, "B"}, {1012, "category B"}})});

    int table = -5, row = -5;
    QVERIFY(file.logic->FindAccountOrCategory(QStringLiteral("B"), table, row));
    QVERIFY2(table == 101 && row == 1, "Categories are searched first");
    QVERIFY(file.logic->FindAccountOrCategory(QStringLiteral("A"), table, row));
    QVERIFY2(table == 100 && row == 0, "then Accounts");
    QVERIFY(!file.logic->FindAccountOrCategory(QStringLiteral("Z"), table, row));
    QVERIFY2(table == 0 && row == -1, "not found");
    QVERIFY(!ContBase::FindIdInTable(nullptr, QStringLiteral("A"), row));
    QCOMPARE(row, -1);

    TipoRiga target = Row({{1012, "old"}});
    QVERIFY(file.logic->CopyAccountDescription(0, 100, target, 1012));
    QCOMPARE(target.GetCampo(1012), QStringLiteral("account A"));
    QVERIFY2(!file.logic->CopyAccountDescription(0, 100, target, 1012),
             "the same description again changes nothing");
    QVERIFY(file.logic->CopyAccountDescription(-1, 100, target, 1012));
    QCOMPARE(target.GetCampo(1012), QString());

    QString text = QStringLiteral("stale");
    QVERIFY(!file.logic->GetAccountCell(103, 0, 1011, text));
    QCOMPARE(text, QString());
}

void TestRowHelpers::periods_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The accounting runs from 15 February to 20 November 2026; a code counts its periods
    // from the start: the first quarter ends with April, the second month is March.
    QTest::newRow("no code") << ""
                             << "20260215"
                             << "20261120";
    QTest::newRow("first quarter") << "1Q"
                                   << "20260215"
                                   << "20260430";
    QTest::newRow("second month") << "2M"
                                  << "20260301"
                                  << "20260331";
}

void TestRowHelpers::periods()
{
    QFETCH(QString, code);
    QFETCH(QString, start);
    QFETCH(QString, end);
    TestAccountingFile file;
    file.logic->DatiBaseConta().DataInizio = QStringLiteral("20260215");
    file.logic->DatiBaseConta().DataFine = QStringLiteral("20261120");
    QCOMPARE(file.logic->GetStartPeriod(code), start);
    QCOMPARE(file.logic->GetEndPeriod(code), end);
}

class TestTransactionRecord : public QObject
{
    Q_OBJECT
private slots:
    void vatCodeLookup_data();
    void vatCodeLookup();
    void lockDate_data();
    void lockDate();
    void missingDate_data();
    void missingDate();
    void negativeCostCentre();
    void generatedRow();
    void vatValuesCompared_data();
    void vatValuesCompared();
    void amountGetters();
    void calculatedAmounts();
};

void TestTransactionRecord::vatCodeLookup_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("vatCode");
    QTest::addColumn<int>("vatCodeRow");
    QTest::addColumn<bool>("notFound");
    QTest::newRow("bracketed is not looked up") << "[V1]"
                                                << "" << -1 << false;
    QTest::newRow("bracketed unknown is not looked up") << "[V9]"
                                                        << "" << -1 << false;
    QTest::newRow("leading minus looked up without it") << "-V1"
                                                        << "V1" << 0 << false;
    QTest::newRow("plain") << "V1"
                           << "V1" << 0 << false;
    QTest::newRow("unknown") << "V9"
                             << "V9" << -1 << true;
}

void TestTransactionRecord::vatCodeLookup()
{
    QFETCH(QString, column);
    QFETCH(QString, vatCode);
    QFETCH(int, vatCodeRow);
    QFETCH(bool, notFound);
    VatBook book;
    TipoRiga row = Row({{1010, "20260105"}, {1114, "2200"}, {1016, "8.00"}, {1130, "1"}});
    row.SetCampo(1111, column);
    row.SetCampo(1112, QStringLiteral("8.00"));
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.vatCodeColumn, column);
    QCOMPARE(mov.vatCode, vatCode);
    QCOMPARE(mov.vatCodeRow, vatCodeRow);
    QCOMPARE(mov.errCodiceIvaNonTrovato, notFound);
    QCOMPARE(mov.errDatiIvaDiversiDaRigaCodice, false);
    QCOMPARE(mov.state, notFound ? 2 : 0);
}

void TestTransactionRecord::lockDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("lockNumber");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("on the lock date") << "20260131"
                                      << "" << true;
    QTest::newRow("before the lock date") << "20260101"
                                          << "" << true;
    QTest::newRow("on the lock date, locked row") << "20260131"
                                                  << "12" << false;
    QTest::newRow("after the lock date") << "20260201"
                                         << "" << false;
}

void TestTransactionRecord::lockDate()
{
    QFETCH(QString, date);
    QFETCH(QString, lockNumber);
    QFETCH(bool, ignored);
    VatBook book;
    book.Data().BloccoRegistrazioni_ActualDate = QStringLiteral("20260131");
    TipoRiga row = Row({{1020, "100"}});
    row.SetCampo(1010, date);
    row.SetCampo(1050, lockNumber);
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.errDataInferioreDataBloccoConta, ignored);
    QCOMPARE(mov.ignored, ignored);
    QCOMPARE(mov.state, ignored ? 2 : 0);
    // The flag is the one the row checks post as accounting message 49.
    QCOMPARE(ContaMsg(49).GetMsgId(), QStringLiteral("ContaMsg::errDataInferioreDataBloccoConta"));
}

void TestTransactionRecord::missingDate_data()
{
    QTest::addColumn<bool>("dateRequired");
    QTest::addColumn<QString>("lockDate");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("neither") << false << "" << false;
    QTest::newRow("date required") << true << "" << true;
    QTest::newRow("lock date set") << false << "20251231" << true;
}

void TestTransactionRecord::missingDate()
{
    QFETCH(bool, dateRequired);
    QFETCH(QString, lockDate);
    QFETCH(bool, ignored);
    VatBook book;
    book.Data().DataRegistrazioneObbligatoria = dateRequired;
    book.Data().BloccoRegistrazioni_ActualDate = lockDate;
    TestMov mov;
    book.Read(Row({{1020, "100"}}), mov);
    QVERIFY(mov.hasContent);
    QCOMPARE(mov.errNessunaDataRegistrazione, ignored);
    QCOMPARE(mov.ignored, ignored);
    QCOMPARE(mov.state, ignored ? 2 : 0);
}

void TestTransactionRecord::negativeCostCentre()
{
    VatBook book;
    const TipoRiga row = Row({{1010, "20260105"}, {1020, "-100"}, {1021, "[,7]"}});
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.cc[0].ccId, QStringLiteral(".100"));
    QVERIFY(mov.cc[0].ccNegative);
    QCOMPARE(mov.cc[0].ccRow, 1);
    QCOMPARE(mov.cc[0].ccTable, 100);
    QVERIFY(mov.cc[0].ccValid);
    QCOMPARE(mov.cc[1].ccId, QString());
    QVERIFY(!mov.errCC2NonTrovato);
    QCOMPARE(mov.state, 0);

    book.Data().segnoCCisSegnoImporto = true;
    book.Read(row, mov);
    QVERIFY(mov.wrnCCSegnoMenoNonUsato);
    QCOMPARE(mov.state, 1);

    book.Read(Row({{1010, "20260105"}, {1022, "9"}}), mov);
    QCOMPARE(mov.cc[2].ccId, QStringLiteral(";9"));
    QVERIFY(mov.errCC3NonTrovato);
    QVERIFY(mov.cc[2].ccError);
    QVERIFY(!mov.cc[2].ccValid);
    QCOMPARE(mov.state, 2);
}

void TestTransactionRecord::generatedRow()
{
    VatBook book;
    TipoRiga row = Row({{1010, "20260105"}, {2, "Totals"}, {1111, "V9"}, {1020, "nowhere"}});
    row.SetIntero1(2);
    TestMov mov;
    mov.Reset(3);
    QVERIFY(mov.ReadCommonColumns(row, *book.file.logic));
    QCOMPARE(mov.date, QStringLiteral("20260105"));
    QCOMPARE(mov.sysCod, QStringLiteral("Totals"));
    QCOMPARE(mov.vatCodeColumn, QString());
    QVERIFY(!mov.errCodiceIvaNonTrovato);
    QVERIFY(!mov.errCC1NonTrovato);
    QCOMPARE(mov.state, 0);
    QCOMPARE(mov.rowIndex, 3);
}

void TestTransactionRecord::vatValuesCompared_data()
{
    QTest::addColumn<QString>("codeAccount");
    QTest::addColumn<QString>("rowAccount");
    QTest::addColumn<QString>("rowRate");
    QTest::addColumn<bool>("different");
    QTest::newRow("account from the accounting's VAT account") << ""
                                                               << "2200"
                                                               << "8.00" << false;
    QTest::newRow("negative rate and bracketed account") << "2200"
                                                         << "[2200]"
                                                         << "-8.00" << false;
    QTest::newRow("other rate") << "2200"
                                << "2200"
                                << "7.70" << true;
    QTest::newRow("other account") << ""
                                   << "1000"
                                   << "8.00" << true;
}

void TestTransactionRecord::vatValuesCompared()
{
    QFETCH(QString, codeAccount);
    QFETCH(QString, rowAccount);
    QFETCH(QString, rowRate);
    QFETCH(bool, different);
    VatBook book;
    book.Data().ContoIva = QStringLiteral("2200");
    TipoRiga code = Row({{1011, "V1"}, {1016, "8.00"}, {1015, "1"}});
    code.SetCampo(1017, codeAccount);
    SetRows(book.codes, {code});
    TipoRiga row = Row({{1010, "20260105"}, {1111, "V1"}, {1130, "1"}});
    row.SetCampo(1112, rowRate);
    row.SetCampo(1114, rowAccount);
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.errDatiIvaDiversiDaRigaCodice, different);
    QCOMPARE(mov.state, different ? 2 : 0);
}

void TestTransactionRecord::amountGetters()
{
    VatBook book;
    TestMov mov;
    book.Read(
        Row({{1010, "20260105"}, {1114, "2200"}, {1117, "-12.50"}, {1124, "1"}, {1020, "-100"}}),
        mov);
    QVERIFY(mov.vatAccountValid);
    QCOMPARE(mov.vatPosted, QStringLiteral("12.50"));
    mov.vatPostedCurrency = mov.vatPosted;
    QString amount, currency;
    QVERIFY(mov.GetVatAccountAmounts(amount, currency));
    QCOMPARE(amount, QStringLiteral("-12.50"));
    QCOMPARE(currency, QStringLiteral("-12.50"));

    mov.cc[0].ccAmount = QStringLiteral("30");
    QVERIFY(mov.GetCc1Amounts(amount, currency));
    QCOMPARE(amount, QStringLiteral("-30"));
    QCOMPARE(currency, QString());
    QVERIFY2(!mov.GetCc2Amounts(amount, currency), "no second cost centre on the row");

    mov.ignored = true;
    QVERIFY(!mov.GetVatAccountAmounts(amount, currency));
    QCOMPARE(amount, QString());
}

void TestTransactionRecord::calculatedAmounts()
{
    VatBook book;
    TestMov mov;
    book.Read(Row({{1010, "20260105"}, {1114, "2200"}, {1117, "4.00"}, {1020, "-100"}}), mov);
    mov.vatPostedCurrency = mov.vatPosted;
    mov.cc[0].ccAmount = QStringLiteral("30.00");
    mov.cc[0].ccAmountCurrency = QStringLiteral("27.00");

    TipoRiga target = Row({{1209, "stale"}});
    QVERIFY(book.file.logic->SetCalculatedRowAmounts(target, mov));
    QCOMPARE(target.GetCampo(1205), QStringLiteral("4.00"));
    QCOMPARE(target.GetCampo(1207), QStringLiteral("-30.00"));
    QVERIFY2(!target.HasCampo(1208), "currency amounts only in a multi-currency accounting");
    QVERIFY2(!target.HasCampo(1209), "no second cost centre: its amount is removed");
    QVERIFY2(!book.file.logic->SetCalculatedRowAmounts(target, mov),
             "the same amounts again change nothing");
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestRowHelpers, TestTransactionRecord>(argc, argv);
}

#include "tst_rowrecords.moc"
