// Row checks: the messages of a transaction row in the message list and in the information
// panel, account segments, the search for where a debit-credit difference starts and the
// comparison of two documents' balances.
#include "appglobals.h"
#include "calcoloivariga.h"
#include "columnids.h"
#include "contamsg.h"
#include "contbase.h"
#include "idapplicazione.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "listarighe.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "strufileinfo.h"
#include "tipomovbase.h"
#include "tiporiga.h"

#include <QTest>

#include <iterator>
#include <memory>

using namespace kiv::col;

namespace {

// Runs the checks of ContBase against small documents held in memory: row messages, account
// segments, the search for a debit-credit difference, the comparison of balances and the lock
// section. CheckedFile joins a KivCartella, a CheckedAccounting and four tables, which the tests
// fill through Row and SetRows. Results are read from the global message manager through Messages,
// or from the InfoMessages or StruFileInfo handed to the call. The message manager belongs to the
// application globals, which init creates and cleanup deletes around each test.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

// Gives the table a new list with the rows in the order passed. Their positions, counted from 0,
// are the row numbers that messages and searches report.
void SetRows(KDTabDati *table, const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

// A transaction whose unbalanced amount is its Amount column, signed.
class AmountMov final : public TipoMovBase
{
public:
    // The difference search gets a row's amount as text through this override, so the tests steer
    // it with the Amount column alone.
    QString GetRowAmount() const override { return amount; }
    QString amount;
};

// An accounting logic whose transaction reader is the shared reading plus the amount.
class CheckedAccounting final : public ContBase
{
public:
    CheckedAccounting(KivCartella *document, const ParametriNuovoFile &creation)
        : ContBase(document, creation)
    {
        m_datiBase.TipoContabilita = ContaDatiBase::KindDoubleEntry;
        m_datiBase.ConIva = true;
        // The tests write segments with colons, as in 1000:P1, and so leave the minus sign as an
        // ordinary character of an account.
        m_datiBase.usaSegnoMenoComeSeparatoreSegmenti = false;
    }

    // Has to create an AmountMov, because DispatchReadTransactionRow refuses other record types.
    std::unique_ptr<TipoMovBase> NewTipoMov() const override
    {
        return std::make_unique<AmountMov>();
    }

    // Reads one row into the record and returns false, leaving the record untouched, when it is
    // null or not an AmountMov. The order matters: the columns are read before the state that is
    // derived from them is completed.
    bool DispatchReadTransactionRow(int index, const TipoRiga &row, TipoMovBase *record) override
    {
        auto *mov = dynamic_cast<AmountMov *>(record);
        if (!mov)
            return false;
        // A record may be reused for another reading, as missingVatCodeAndCostCentre does, so what
        // the previous row left behind goes first.
        mov->Reset(index);
        mov->ReadCommonColumns(row, *this);
        mov->SetPostingFlags(row, true);
        mov->amount = row.GetCampo(Transactions::Amount);
        return mov->CompleteState(row, *this);
    }
};

// Used twice by CheckedFile, for the document and for its logic, so that both start from the same
// number of decimals and the same rounding.
ParametriNuovoFile Creation()
{
    ParametriNuovoFile params;
    params.tipoFile = IdApplicazione(100, 100, 100);
    params.decimaliImporti = 2;
    params.arrotondamento = CArrotonda::ARROT_HALF_UP;
    return params;
}

// A document with Accounts, Categories, Transactions and VatCodes.
struct CheckedFile
{
    // The steps depend on each other: the logic needs the document's address, the document takes
    // over the logic, the tables are added, and at the end AttachDataUnits lets the logic find
    // them.
    CheckedFile() : document(Creation())
    {
        auto owned = std::make_unique<CheckedAccounting>(&document, Creation());
        // The plain pointer is taken before the move, which empties "owned". The document owns the
        // logic from then on, so this pointer is valid as long as the document is.
        logic = owned.get();
        document.SetAction(std::move(owned));
        for (const int id : {kiv::tab::Accounts, kiv::tab::Categories, kiv::tab::Transactions,
                             kiv::tab::VatCodes}) {
            auto *table = new KDTabDati(&document, id);
            document.AddDataUnit(table);
        }
        (void)logic->AttachDataUnits();
    }

    // These accessors ask the logic for its tables, so they depend on AttachDataUnits having run
    // in the constructor.
    KDTabDati *Accounts() const { return logic->GetTabConti(); }
    KDTabDati *Categories() const { return logic->GetTabCategorie(); }
    KDTabDati *Transactions() const { return logic->GetTabMovimenti(); }

    KivCartella document;
    CheckedAccounting *logic = nullptr;
};

// Takes a copy of what the message manager holds at this moment, in the order of its ids. Tests
// that check again after another call have to fetch a new list.
QVector<MsgMgrMessage> Messages()
{
    QVector<MsgMgrMessage> list;
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    for (const qulonglong id : manager->GetMessageIds())
        list.append(manager->GetMessage(id));
    return list;
}

// Rows with unbalanced amounts, each (date, amount).
QVector<TipoRiga> TransactionRows(const QVector<QPair<const char *, const char *>> &rows)
{
    QVector<TipoRiga> list;
    for (const auto &row : rows) {
        TipoRiga values = Row({{Transactions::Date, row.first}});
        // Tests the first character: an empty amount leaves the Amount column unset instead of
        // writing an empty text into it.
        if (*row.second)
            values.SetCampo(Transactions::Amount, QString::fromUtf8(row.second));
        list.append(values);
    }
    return list;
}

} // namespace

class TestRowChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void missingVatCodeAndCostCentre();
    void postingOrder();
    void eachListedFlagPostsItsMessage_data();
    void eachListedFlagPostsItsMessage();
    void panelEntries();
    void accountSegments();
    void listedSegments();
    void differenceStart();
    void differenceWithinEarlierDates();
    void balancedFile();
    void possibleDifferenceText();
    void compareBalances();
    void lockSectionWithoutLock();
    void lockSectionOfALock();
};

void TestRowChecks::initTestCase()
{
    KIV_TEST_INIT();
}

// Qt Test calls this before each test function and before each data row, so messages posted by one
// case cannot be counted in the next.
void TestRowChecks::init()
{
    QVERIFY(CreateAppGlobals());
    // Messages are collected without showing notices. The difference search and the balance
    // comparison switch the display on again, which is why their tests use ScriptedDialogs.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
}

// Runs after the test function has returned, so the documents local to it are already destroyed
// when the globals go.
void TestRowChecks::cleanup()
{
    DeleteAppGlobals();
}

// Takes a row through reading and posting twice, first with a VAT code and a cost centre that do
// not exist, then with both corrected.
void TestRowChecks::missingVatCodeAndCostCentre()
{
    CheckedFile file;
    // Cost centres sit in the accounts table with a leading sign: the comma marks CC2, as the
    // semicolon marks CC3 in panelEntries. The transaction names CC9, which has no such row.
    SetRows(file.Accounts(),
            {Row({{Accounts::Account, "1000"}}), Row({{Accounts::Account, ",CC2"}}),
             Row({{Accounts::Account, "2200"}})});
    SetRows(file.logic->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "V80"},
                                                 {VatCodes::VatRate, "8"},
                                                 {VatCodes::VatAccount, "2200"}})});
    SetRows(file.Transactions(), {Row({{Transactions::Date, "20240105"},
                                       {Transactions::VatCode, "X9"},
                                       {Transactions::Cc2, "CC9"},
                                       {Transactions::Amount, "10.00"}})});
    TipoRiga row;
    // The later corrections are made in this local row and are not written back to the table;
    // reading and posting work on what they are handed.
    file.Transactions()->GetRiga(0, row);
    AmountMov record;
    file.logic->DispatchReadTransactionRow(0, row, &record);
    QVERIFY(file.logic->PostCommonTransactionMessages(file.Transactions(), record));

    const QVector<MsgMgrMessage> posted = Messages();
    QCOMPARE(posted.size(), 2);
    QCOMPARE(posted[0].msgId, QStringLiteral("ContaMsg::errCodiceIvaNonTrovato"));
    QCOMPARE(posted[0].column, Transactions::VatCode);
    QCOMPARE(posted[0].extraText, QStringLiteral("X9"));
    // Errors are posted with type 2; postingOrder shows a warning with type 1.
    QCOMPARE(posted[0].type, 2);
    QCOMPARE(posted[1].msgId, QStringLiteral("ContaMsg::errCC2NonTrovato"));
    QCOMPARE(posted[1].column, Transactions::Cc2);
    QVERIFY2(posted[1].extraText.contains(QLatin1String("CC9")), qPrintable(posted[1].extraText));
    for (const MsgMgrMessage &message : posted) {
        QCOMPARE(message.row, 0);
        QCOMPARE(message.table, static_cast<KivDataUnit *>(file.Transactions()));
    }

    // Corrected and checked again: both messages go.
    row.SetCampo(Transactions::VatCode, QStringLiteral("V80"));
    row.SetCampo(Transactions::Cc2, QStringLiteral("CC2"));
    // The VAT columns are calculated anew for V80. Without this step they would not agree with the
    // new code, and the check could report errDatiIvaDiversiDaRigaCodice instead of falling
    // silent.
    CalcoloIvaRiga vat(file.logic);
    QVERIFY(vat.Calcola(row, row.GetCampo(Transactions::Amount)));
    file.logic->DispatchReadTransactionRow(0, row, &record);
    // Posting for a row replaces what was posted for it before: the list ends up empty though
    // nothing clears it here.
    QVERIFY(file.logic->PostCommonTransactionMessages(file.Transactions(), record));
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().value(0).msgId));
}

// Sets the flags by hand, in an order unlike the expected one, to show that the order of the
// messages comes from the posting and not from the record. Seven flags are set and six messages
// are expected.
void TestRowChecks::postingOrder()
{
    CheckedFile file;
    AmountMov record;
    // The row number given to Reset is the one the messages carry. The table itself is empty here,
    // so the number is taken from the record and not looked up.
    record.Reset(4);
    record.vatCode = QStringLiteral("V1");
    record.vatAccount = QStringLiteral("2200");
    record.date = QStringLiteral("20230101");
    record.errDatiIvaDiversiDaRigaCodice = true;
    record.wrnPercCCNonUsata = true;
    record.errCodiceIvaNonTrovato = true;
    record.errIvaMaggioreImportoReg = true;
    record.errCC1RegConIvaNonScomponibile = true;
    record.errDataInferioreDataBloccoConta = true;
    record.errDataInferioreDataInizioConta = true;
    QVERIFY(file.logic->PostCommonTransactionMessages(file.Transactions(), record));

    const QVector<MsgMgrMessage> posted = Messages();
    QStringList keys;
    // Cuts the part in front of the double colon, so "ContaMsg::errCodiceIvaNonTrovato" becomes
    // "errCodiceIvaNonTrovato".
    for (const MsgMgrMessage &message : posted)
        keys << message.msgId.section(QLatin1String("::"), 1);
    // The credit-card warning follows the missing code; VAT splitting of a cost centre is
    // left to the panel.
    QCOMPARE(keys, (QStringList{"errDataInferioreDataBloccoConta", "errCodiceIvaNonTrovato",
                                "wrnPercCCNonUsata", "errDatiIvaDiversiDaRigaCodice",
                                "errIvaMaggioreImportoReg", "errDataInferioreDataInizioConta"}));
    QCOMPARE(posted[0].extraText, QString());
    QCOMPARE(posted[2].type, 1);
    QCOMPARE(posted[2].column, Transactions::VatPercentCC);
    QCOMPARE(posted[4].extraText, QString());
    QCOMPARE(posted[5].column, Transactions::Date);
    QCOMPARE(posted[5].type, 2);
    // Looks for the year alone, so the check does not depend on how the date is formatted for
    // display.
    QVERIFY2(posted[5].extraText.contains(QLatin1String("2023")), qPrintable(posted[5].extraText));
    for (const MsgMgrMessage &message : posted)
        QCOMPARE(message.row, 4);
}

// Every flag of the message list, each set alone, posts its own message: the list is made only
// for a row with a flag set, so a flag the check misses would lose its message.
struct ListedFlag
{
    // Serves both as the name of the data row and as the key of the expected message, so it must
    // match the message id after "ContaMsg::".
    const char *name;
    // A pointer to member lets one test function set a different flag for each entry of the table.
    bool TipoMovBase::*flag;
};
// A flag newly added to the message list needs an entry here as well, or its message goes
// untested. errCC1RegConIvaNonScomponibile is absent because it is not posted to the list, as
// postingOrder shows.
const ListedFlag kListedFlags[] = {
    {"errNessunaDataRegistrazione", &TipoMovBase::errNessunaDataRegistrazione},
    {"errDataInferioreDataBloccoConta", &TipoMovBase::errDataInferioreDataBloccoConta},
    {"errCodiceIvaNonTrovato", &TipoMovBase::errCodiceIvaNonTrovato},
    {"wrnPercCCNonUsata", &TipoMovBase::wrnPercCCNonUsata},
    {"errDatiIvaDiversiDaRigaCodice", &TipoMovBase::errDatiIvaDiversiDaRigaCodice},
    {"errContoIvaNonTrovato", &TipoMovBase::errContoIvaNonTrovato},
    {"errContoIvaNonInDivisaBase", &TipoMovBase::errContoIvaNonInDivisaBase},
    {"errIvaMaggioreImportoReg", &TipoMovBase::errIvaMaggioreImportoReg},
    {"errRipartizioneContoIvaNonTrovata", &TipoMovBase::errRipartizioneContoIvaNonTrovata},
    {"errCC1NonInDivisaReg", &TipoMovBase::errCC1NonInDivisaReg},
    {"errCC1NonTrovato", &TipoMovBase::errCC1NonTrovato},
    {"errCC2NonInDivisaReg", &TipoMovBase::errCC2NonInDivisaReg},
    {"errCC2NonTrovato", &TipoMovBase::errCC2NonTrovato},
    {"errCC3NonInDivisaReg", &TipoMovBase::errCC3NonInDivisaReg},
    {"errCC3NonTrovato", &TipoMovBase::errCC3NonTrovato},
    {"wrnPossibileErrRegIvaRecuperabile", &TipoMovBase::wrnPossibileErrRegIvaRecuperabile},
    {"wrnPossibileErrRegIvaDovuta", &TipoMovBase::wrnPossibileErrRegIvaDovuta},
    {"wrnContoIvaUsatoAncheNellaReg", &TipoMovBase::wrnContoIvaUsatoAncheNellaReg},
    {"wrnPercCCFunzioneDefunta", &TipoMovBase::wrnPercCCFunzioneDefunta},
    {"wrnCCSegnoMenoNonUsato", &TipoMovBase::wrnCCSegnoMenoNonUsato},
    {"errDataInferioreDataInizioConta", &TipoMovBase::errDataInferioreDataInizioConta},
    {"errDataSuperioreDataFineConta", &TipoMovBase::errDataSuperioreDataFineConta},
};

// Passes the index and not the entry, since a pointer to member would need registering as a
// metatype to travel through a data column.
void TestRowChecks::eachListedFlagPostsItsMessage_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kListedFlags)); ++i)
        QTest::newRow(kListedFlags[i].name) << i;
}

void TestRowChecks::eachListedFlagPostsItsMessage()
{
    QFETCH(int, index);
    const ListedFlag &listed = kListedFlags[index];
    CheckedFile file;
    AmountMov record;
    // The date, code, account and missing segment give the messages something to quote; without a
    // flag they cause no message, as the second posting shows.
    record.Reset(3);
    record.date = QStringLiteral("20230101");
    record.vatCode = QStringLiteral("V1");
    record.vatAccount = QStringLiteral("2200");
    record.vatAccountMissingSegments = QStringList{QStringLiteral(":S9")};
    // The dot binds more tightly than the pointer-to-member operator, so this reads as
    // record.*(listed.flag).
    record.*listed.flag = true;
    QVERIFY(file.logic->PostCommonTransactionMessages(file.Transactions(), record));
    const QVector<MsgMgrMessage> posted = Messages();
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted[0].msgId, QStringLiteral("ContaMsg::") + QLatin1String(listed.name));
    QCOMPARE(posted[0].row, 3);

    // Cleared again by a check of the row without the flag: no message is left.
    record.*listed.flag = false;
    QVERIFY(file.logic->PostCommonTransactionMessages(file.Transactions(), record));
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().value(0).msgId));
}

// The panel has an order of its own: the four errors come first and the two warnings follow as
// links, whereas the message list puts wrnPercCCNonUsata right after the missing code.
void TestRowChecks::panelEntries()
{
    CheckedFile file;
    AmountMov record;
    record.Reset(0);
    record.vatCode = QStringLiteral("V1");
    record.vatAccount = QStringLiteral("2200");
    // The array counts from 0, so index 2 holds CC3. The semicolon belongs to the id and is shown
    // in the entry's value.
    record.cc[2].ccId = QStringLiteral(";CC3");
    record.errNessunaDataRegistrazione = true;
    record.errCodiceIvaNonTrovato = true;
    record.wrnPercCCNonUsata = true;
    record.errIvaMaggioreImportoReg = true;
    record.errCC3NonTrovato = true;
    record.wrnPossibileErrRegIvaDovuta = true;
    InfoMessages info;
    file.logic->PostRowMessages(info, record);

    const QVector<InfoMessageEntry> &entries = info.GetEntries();
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries[0].kind, int(InfoMessageEntry::Error));
    QCOMPARE(entries[0].value, QString());
    QCOMPARE(entries[0].description, QStringLiteral("Transaction ignored: no entry date"));
    QCOMPARE(entries[1].value, QStringLiteral("V1"));
    QCOMPARE(entries[1].description, QStringLiteral("VAT/Sales tax code not found"));
    // The entry for a VAT amount larger than the transaction shows the VAT account, not the code.
    QCOMPARE(entries[2].value, QStringLiteral("2200"));
    QCOMPARE(entries[3].value, QStringLiteral(";CC3"));
    QCOMPARE(entries[3].description, QStringLiteral("CC3 not found"));
    // A warning becomes a link that carries its message id and leaves the value empty; an error
    // shows the offending value with a description.
    QCOMPARE(entries[4].kind, int(InfoMessageEntry::Link));
    QCOMPARE(entries[4].link, QStringLiteral("ContaMsg::wrnPossibileErrRegIvaDovuta"));
    QCOMPARE(entries[4].value, QString());
    QCOMPARE(entries[5].link, QStringLiteral("ContaMsg::wrnPercCCNonUsata"));
}

// CheckAccountSegments returns true when the account has segments, whether or not some are
// missing, and puts the missing ones in the list. The colons in front of a name give its level:
// "::*" is a second segment.
void TestRowChecks::accountSegments()
{
    CheckedFile file;
    SetRows(file.Accounts(), {Row({{Accounts::Account, "1000"}}), Row({{Accounts::Account, ":P1"}}),
                              Row({{Accounts::Account, "::*"}})});
    SetRows(file.Categories(), {Row({{Categories::Category, ":::C"}})});
    QStringList missing;
    // The marker counts as missing even where the chart has it.
    QVERIFY(file.logic->CheckAccountSegments(QStringLiteral("1000:P1:*"), missing));
    QCOMPARE(missing, QStringList{QStringLiteral("::*")});
    missing.clear();
    // The level 1 segment P2 is not in the chart, the empty second segment is passed over, and C
    // is found as ":::C" among the categories. One missing entry remains.
    QVERIFY(file.logic->CheckAccountSegments(QStringLiteral("1000:P2::C"), missing));
    QCOMPARE(missing, QStringList{QStringLiteral(":P2")});
    missing.clear();
    // An account without segments and an empty account both return false and add nothing to the
    // list.
    QVERIFY(!file.logic->CheckAccountSegments(QStringLiteral("1000"), missing));
    QVERIFY(!file.logic->CheckAccountSegments(QString(), missing));
    QVERIFY(missing.isEmpty());
}

// Gathers the segments used by several accounts into one list. A occurs twice and is listed once,
// P2 has no row in either table and is left out, and B is found among the categories.
void TestRowChecks::listedSegments()
{
    CheckedFile file;
    SetRows(file.Accounts(),
            {Row({{Accounts::Account, ":P1"}, {Accounts::Description, "Project 1"}}),
             Row({{Accounts::Account, "::A"}, {Accounts::Description, "Area A"}})});
    SetRows(file.Categories(),
            {Row({{Accounts::Account, ":B"}, {Accounts::Description, "Branch B"}})});
    InfoMessages info;
    file.logic->ListAccountSegments(
        info, {QStringLiteral("1000:P2:A"), QStringLiteral("1000:P1"), QStringLiteral("2000:B:A")});
    const QVector<InfoMessageEntry> &entries = info.GetEntries();
    QCOMPARE(entries.size(), 3);
    // The value is the level, a dot and the segment. Entries are sorted by level and then by name,
    // so B comes before P1 although its account is passed last.
    QCOMPARE(entries[0].value, QStringLiteral("1.B"));
    QCOMPARE(entries[0].description, QStringLiteral("Branch B"));
    QCOMPARE(entries[1].value, QStringLiteral("1.P1"));
    QCOMPARE(entries[2].value, QStringLiteral("2.A"));
    QCOMPARE(entries[2].description, QStringLiteral("Area A"));
    QCOMPARE(entries[2].kind, int(InfoMessageEntry::Plain));
}

void TestRowChecks::differenceStart()
{
    // The search switches the message display on: the first notice is answered "do not
    // warn again".
    ScriptedDialogs dialogs;
    dialogs.ExpectNotice(true);
    CheckedFile file;
    // +100 on the third row and -100 on the fifth on one date, +50 on the eighth later.
    SetRows(file.Transactions(), TransactionRows({{"20240110", ""},
                                                  {"20240110", ""},
                                                  {"20240110", "100.00"},
                                                  {"20240110", ""},
                                                  {"20240110", "-100.00"},
                                                  {"20240110", ""},
                                                  {"20240120", ""},
                                                  {"20240120", "50.00"}}));
    // This message is posted beforehand to show that the search removes old ones: two messages are
    // expected afterwards, not three.
    ToolMgr::GetMsgMgr()->AddMessageText(QStringLiteral("earlier"), &file.document);

    // The first date sums to 100 - 100 = 0 and is passed over, although its third and fourth rows
    // are out of balance for a while. On the second date 50 remains, which starts at index 7.
    QCOMPARE(file.logic->FindTransactionDifference(), 7);
    const QVector<MsgMgrMessage> posted = Messages();
    QCOMPARE(posted.size(), 2);
    QCOMPARE(posted[0].msgId, QStringLiteral("ContaMsg::DIFFSTARTATLINE"));
    QCOMPARE(posted[0].text, QStringLiteral("Difference starts at row"));
    QCOMPARE(posted[0].row, 7);
    QCOMPARE(posted[0].column, 0);
    // The text counts rows from 1, while the return value and the message's row count from 0, so
    // index 7 appears as row 8.
    QCOMPARE(posted[1].text, QStringLiteral("Possible difference (from row: 8  - to row: 8)"));
    QCOMPARE(posted[1].extraText, QStringLiteral("50.00"));
    QCOMPARE(posted[1].row, 7);
    // The known debit-credit difference is not set in this test, so the 50.00 found does not match
    // it and a full recalculation is requested. The next test covers the matching case.
    QVERIFY2(file.logic->GetDatiBaseConta().DeveRicalcolareTutto,
             "the difference is not the one the totals know");
}

void TestRowChecks::differenceWithinEarlierDates()
{
    // The search switches the message display on: the first notice is answered "do not
    // warn again".
    ScriptedDialogs dialogs;
    dialogs.ExpectNotice(true);
    CheckedFile file;
    // Equals the 10.00 + 5.00 that the search will find, so no recalculation is requested at the
    // end.
    file.logic->DatiBaseConta().DifferenzaDareAvere = QStringLiteral("15");
    SetRows(file.Transactions(),
            TransactionRows({{"20240110", "10.00"}, {"20240110", "5.00"}, {"20240111", ""}}));
    // The first date ends with 15 open, and its first unbalanced row is index 0. The range runs to
    // the last row of that date, index 1, so the text names rows 1 to 2.
    QCOMPARE(file.logic->FindTransactionDifference(), 0);
    const QVector<MsgMgrMessage> posted = Messages();
    QCOMPARE(posted.size(), 2);
    QCOMPARE(posted[0].row, 0);
    QCOMPARE(posted[1].text, QStringLiteral("Possible difference (from row: 1  - to row: 2)"));
    QCOMPARE(posted[1].extraText, QStringLiteral("15.00"));
    QVERIFY(!file.logic->GetDatiBaseConta().DeveRicalcolareTutto);
}

void TestRowChecks::balancedFile()
{
    // No notice is announced to the scripted dialogs, as a balanced file should bring none up.
    ScriptedDialogs dialogs;
    CheckedFile file;
    // Unbalanced inside one date, balanced before the next.
    SetRows(file.Transactions(), TransactionRows({{"20240110", "10.00"},
                                                  {"20240110", "-4.00"},
                                                  {"20240110", "-6.00"},
                                                  {"20240111", "7.00"},
                                                  {"20240111", "-7.00"}}));
    // The sums by date are 10 - 4 - 6 = 0 and 7 - 7 = 0. The result -1 means no difference, since
    // 0 is a valid row.
    QCOMPARE(file.logic->FindTransactionDifference(), -1);
    QCOMPARE(Messages().size(), 0);
}

// Takes positions counted from 0 and prints them counted from 1: 0 and 11 become 1 and 12.
void TestRowChecks::possibleDifferenceText()
{
    QCOMPARE(ContBase::PossibleDifferenceText(0, 11),
             QStringLiteral("Possible difference (from row: 1  - to row: 12)"));
}

void TestRowChecks::compareBalances()
{
    // The search switches the message display on: the first notice is answered "do not
    // warn again".
    ScriptedDialogs dialogs;
    dialogs.ExpectNotice(true);
    CheckedFile a;
    CheckedFile b;
    SetRows(a.Accounts(), {Row({{Accounts::Account, "1000"},
                                {Accounts::Balance, "100.00"},
                                {Accounts::Debit, "100.00"}}),
                           Row({{Accounts::Account, "2000"}, {Accounts::Balance, "-5"}})});
    SetRows(a.Categories(), {Row({{Categories::Category, "3000"}, {Categories::Balance, "20"}})});
    // A document compared with itself has to agree in full, which also shows that account 2000
    // with its negative balance and category 3000 cause no message by themselves.
    QVERIFY(ContBase::CompareDocumentBalances(a.logic, a.logic, true));
    QCOMPARE(Messages().size(), 0);

    // 1000 is a category in b: its balance counts with the opposite sign. 2000 differs, 3000
    // is missing.
    SetRows(b.Accounts(), {Row({{Accounts::Account, "2000"}, {Accounts::Balance, "-5.01"}})});
    // Expenses holds the same 100 as the account's Debit in the first document. With the sign of
    // the balance turned, -100 matches 100.00, and 1000 gives no message.
    SetRows(b.Categories(), {Row({{Categories::Category, "1000"},
                                  {Categories::Balance, "-100"},
                                  {Categories::Expenses, "100"}})});
    // A difference of one cent is enough: -5 against -5.01 is reported for 2000.
    QVERIFY(!ContBase::CompareDocumentBalances(a.logic, b.logic, true));
    const QVector<MsgMgrMessage> posted = Messages();
    QCOMPARE(posted.size(), 2);
    QCOMPARE(posted[0].extraText, QStringLiteral("2000"));
    QCOMPARE(posted[0].msgId, QStringLiteral("ContaMsg::CONVERSIONE_SALDODIVERSO"));
    // Messages point to the table and row of the first document, also for 3000, which the second
    // one does not have.
    QCOMPARE(posted[0].table, static_cast<KivDataUnit *>(a.Accounts()));
    QCOMPARE(posted[0].row, 1);
    QCOMPARE(posted[0].column, Accounts::Account);
    QCOMPARE(posted[1].extraText, QStringLiteral("3000"));
    QCOMPARE(posted[1].table, static_cast<KivDataUnit *>(a.Categories()));
    QCOMPARE(posted[1].row, 0);
}

namespace {

// (section id, item id, exchange value) of each row of the information list.
QStringList InfoRows(const StruFileInfo &info)
{
    QStringList rows;
    const ListaRighe &list = info.GetRighe();
    for (int i = 0; i < list.GetCount(); ++i) {
        const TipoRiga &row = list.At(i);
        // The three columns are joined with bars, so a blank row of the list reads "||".
        rows << row.GetCampo(StruFileInfo::COL_SECTION_XML) + QLatin1Char('|') +
                    row.GetCampo(StruFileInfo::COL_ID_XML) + QLatin1Char('|') +
                    row.GetCampo(StruFileInfo::COL_VALUE_XML);
    }
    return rows;
}

} // namespace

// A default LockStatus stands for a file without a lock. The section then consists of a blank row,
// a heading and the single answer "No", without the details of a lock.
void TestRowChecks::lockSectionWithoutLock()
{
    CheckedFile file;
    StruFileInfo info(&file.document);
    file.logic->WriteLockSection(info, LockStatus(), false);
    const QStringList rows = InfoRows(info);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], QStringLiteral("||"));
    QVERIFY2(rows[1].startsWith(QLatin1String("LockTransactions|")), qPrintable(rows[1]));
    QCOMPARE(rows[2], QStringLiteral("LockTransactions|TransactionLockUsed|No"));
}

void TestRowChecks::lockSectionOfALock()
{
    CheckedFile file;
    // It takes a password text that is not empty for the row TransactionLockPwdProtected to say
    // "Yes".
    file.logic->DatiBaseConta().BloccoRegistrazioni_Pw = QStringLiteral("secret-hash");
    LockStatus status;
    status.used = true;
    status.valid = false;
    status.lockDate = QStringLiteral("20240630");
    // A last number of 0 is written as an empty value, so the row for TransactionLockLastNum ends
    // with the bar.
    status.lastNumber = 0;
    status.lastDate = QStringLiteral("20240629");
    status.lastAmount = QStringLiteral("1250.50");
    status.lastProgressive = QStringLiteral("ab12");
    StruFileInfo info(&file.document);
    // With true as the last argument the section about the file is written ahead of the lock's
    // rows; lockSectionWithoutLock passes false and gets none.
    file.logic->WriteLockSection(info, status, true);
    const QStringList rows = InfoRows(info);
    // The file section: title, date, time, version, file name and two headers.
    QCOMPARE(rows.size(), 7 + 1 + 2 + 7);
    QVERIFY2(rows[0].startsWith(QLatin1String("Base|")), qPrintable(rows[0]));
    QVERIFY2(rows[4].startsWith(QLatin1String("Base|FileName|")), qPrintable(rows[4]));
    QCOMPARE(rows[7], QStringLiteral("||"));
    // Skips the 7 rows of the file section, the blank row and the 2 rows that open the lock
    // section, so lock[0] is rows[10].
    const QStringList lock = rows.mid(10);
    QCOMPARE(lock[0], QStringLiteral("LockTransactions|TransactionLockValid|No"));
    QVERIFY2(lock[1].startsWith(QLatin1String("LockTransactions|TransactionLockActiveDate|")),
             qPrintable(lock[1]));
    QCOMPARE(lock[2], QStringLiteral("LockTransactions|TransactionLockPwdProtected|Yes"));
    QCOMPARE(lock[3], QStringLiteral("LockTransactions|TransactionLockLastNum|"));
    // The amount is checked by its ids alone, as its formatting is not the subject here; the
    // progressive text below must come through unchanged.
    QVERIFY2(lock[5].startsWith(QLatin1String("LockTransactions|TransactionLockLastAmount|")),
             qPrintable(lock[5]));
    QCOMPARE(lock[6], QStringLiteral("LockTransactions|TransactionLockLastHashProgr|ab12"));
}

QTEST_GUILESS_MAIN(TestRowChecks)
#include "tst_rowchecks.moc"
