// Renaming an id across the tables of an accounting document: accounts, segments, cost
// centres, VAT codes, currencies and groups, the existence question, refusals by protected
// rows that leave the document as it was, and the single undo step "Rename".

#include "columnids.h"
#include "contbasefixture.h"

#include "appmsg.h"
#include "classelistapreferiti.h"
#include "gruppoundo.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "scripteddialogs.h"
#include "strurinomina.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace kiv::col;

namespace {

// Installs its own message manager as the document manager for as long as the object lives, so a
// test can read what a rename posted. Display and sound are switched off first. The destructor
// sets the manager to null and does not bring back an earlier one, so two captures must not
// overlap.
class MessageCapture
{
public:
    MessageCapture()
    {
        manager.SetMsgDisplay(false);
        manager.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&manager);
    }
    ~MessageCapture() { kiv::SetDocumentMsgMgr(nullptr); }
    // The registered pointer leads to the member of this very object. A copy would clear that
    // registration in its destructor while the first object is still in use.
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // Collects the messages in the order in which the manager lists their ids, so tests can check
    // them by position.
    QVector<MsgMgrMessage> Messages() const
    {
        QVector<MsgMgrMessage> list;
        for (const qulonglong id : manager.GetMessageIds())
            list.append(manager.GetMessage(id));
        return list;
    }

    // Public so that tests can ask it for the message count directly, without building the list.
    MsgMgr manager;
};

// Builds a row from pairs of column id and UTF-8 text. Cells that are not listed stay unset and
// read back as empty strings in the expected columns. The default protection 0 is a free row; the
// tests pass 2 for a row that a rename must refuse to change.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values, int protection = 0)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    row.SetProtezione(protection);
    return row;
}

ListaRighe Rows(std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// Gives one entry per row, from top to bottom, with an empty string where the cell is empty. A
// comparison with an expected list therefore checks the number of rows as well as the text.
QStringList Column(const ListaRighe &rows, int id)
{
    QStringList values;
    for (int row = 0; row < rows.GetCount(); ++row)
        values.append(rows.At(row).GetCampo(id));
    return values;
}

// Reads the normal rows only. Memorized rows are a separate list and have to be passed through the
// other overload.
QStringList Column(const KDTabDati *table, int id)
{
    return Column(table->GetRighe(), id);
}

// Makes a table structure with a single view numbered 1. Each column is a text column whose name
// is "C" followed by its id, so the names differ whenever the ids do.
StruTabella Structure(std::initializer_list<int> ids)
{
    StruVista view;
    for (int id : ids)
        view.InsertColumn(TipoDefCampo(QStringLiteral("C") + QString::number(id), id,
                                       TipoDatoCampo(TipoDatoCampo::Text), 100));
    view.Number = 1;
    StruTabella structure;
    structure.StoreView(view);
    return structure;
}

// The composition list of the enhanced report as a document stores it: one composition whose
// rows name account 1000 and group G1, and account 10000 that must stay.
QString EnhancedCompositions(const char *account, const char *group)
{
    // Tests compare this text character by character with what is stored or written after a
    // rename, so indentation and line breaks must match the layout that ClasseListaPreferiti
    // writes. Both placeholders are filled in one call, so a value that contained a placeholder
    // itself would not be replaced again.
    return QStringLiteral("<?xml version=\"1.0\" ?>\n<listaPreferiti>\n <preferito>\n"
                          "  <nomePreferito>Favorite</nomePreferito>\n  <parametri>\n"
                          "   <ReportBilancioOpzioni2>\n    <customRiga>\n"
                          "     <parametro1>%1</parametro1>\n     <parametro2>%2</parametro2>\n"
                          "    </customRiga>\n    <customRiga>\n"
                          "     <parametro1>10000</parametro1>\n    </customRiga>\n"
                          "   </ReportBilancioOpzioni2>\n  </parametri>\n </preferito>\n"
                          "</listaPreferiti>\n")
        .arg(QLatin1String(account), QLatin1String(group));
}

const QVector<int> kAccountColumns{Accounts::Group, Accounts::Account, Accounts::Description,
                                   Accounts::Gr,    Accounts::VatCode, Accounts::Currency};
const QVector<int> kTransactionColumns{Transactions::Cc1,
                                       Transactions::Cc2,
                                       Transactions::Cc3,
                                       Transactions::VatCode,
                                       Transactions::VatAccount,
                                       Transactions::AccountDebit,
                                       Transactions::AccountCredit,
                                       Transactions::AccountCreditDes,
                                       Transactions::ExchangeCurrency};

// A double-entry book whose ids appear in every place a rename reaches, with ":" as the
// account separator.
//   Accounts    0 1000, 1 10000, 2 01, 3 :01 (segment), 4 .P1 (cost centre), 5 2000,
//               6 group G1, 7 member of G1
//   Transactions  0 1000 / 1000:01, P1, V1   1 10000 / 01, -P1, -V1, USD
//                 2 2000:01 / 1000, P2, V2
//   VatCodes    0 V1 account 1000, 1 V2 account 10000:01
//   ExchangeRates 0 USD/CHF
class RenameBook
{
public:
    // Works in a fixed order: the tables get their columns, the data units are attached, then rows
    // and basic data are filled in. The modified flag is cleared last, so that it reports only
    // what a test does afterwards.
    explicit RenameBook(const TestAccounting::Kind &kind = {}) : file(kind)
    {
        file.document.EnsureSystemTable();
        accounts =
            Add(kiv::tab::Accounts, {Accounts::Group, Accounts::Account, Accounts::Description,
                                     Accounts::Gr, Accounts::VatCode, Accounts::Currency});
        transactions =
            Add(kiv::tab::Transactions,
                {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3, Transactions::VatCode,
                 Transactions::VatAccount, Transactions::AccountDebit, Transactions::AccountCredit,
                 Transactions::AccountCreditDes, Transactions::ExchangeCurrency});
        vatCodes = Add(kiv::tab::VatCodes,
                       {VatCodes::Group, VatCodes::VatCode, VatCodes::Gr, VatCodes::VatAccount});
        rates = Add(kiv::tab::ExchangeRates,
                    {ExchangeRates::Currency, ExchangeRates::CurrencyReference});
        (void)file.logic->AttachDataUnits();

        // Tests address these rows by literal position, for example 3 for the segment and 6 for
        // the group, and expected account columns have eight entries. Inserting a row in the
        // middle or adding one at the end means changing those tests too.
        accounts->SetRighe(
            Rows({Row({{Accounts::Account, "1000"},
                       {Accounts::VatCode, "V1"},
                       {Accounts::Currency, "USD"},
                       {Accounts::Gr, "G1"}}),
                  Row({{Accounts::Account, "10000"}}), Row({{Accounts::Account, "01"}}),
                  Row({{Accounts::Account, ":01"}}), Row({{Accounts::Account, ".P1"}}),
                  Row({{Accounts::Account, "2000"}, {Accounts::Currency, "CHF"}}),
                  Row({{Accounts::Group, "G1"}}),
                  Row({{Accounts::Account, "3000"}, {Accounts::Gr, "G1"}})}));
        // The cells mix whole ids, ids with a segment, signed ids, and near misses such as 10000,
        // which only begins with 1000. A rename that compared text prefixes, or forgot the sign,
        // would show up here.
        transactions->SetRighe(Rows({Row({{Transactions::AccountDebit, "1000"},
                                          {Transactions::AccountCredit, "1000:01"},
                                          {Transactions::VatAccount, "1000"},
                                          {Transactions::Cc1, "P1"},
                                          {Transactions::VatCode, "V1"}}),
                                     Row({{Transactions::AccountDebit, "10000"},
                                          {Transactions::AccountCredit, "01"},
                                          {Transactions::Cc1, "-P1"},
                                          {Transactions::VatCode, "-V1"},
                                          {Transactions::ExchangeCurrency, "USD"}}),
                                     Row({{Transactions::AccountDebit, "2000:01"},
                                          {Transactions::AccountCredit, "1000"},
                                          {Transactions::Cc1, "P2"},
                                          {Transactions::VatCode, "V2"}})}));
        vatCodes->SetRighe(
            Rows({Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatAccount, "1000"}}),
                  Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatAccount, "10000:01"}})}));
        rates->SetRighe(Rows(
            {Row({{ExchangeRates::Currency, "USD"}, {ExchangeRates::CurrencyReference, "CHF"}})}));

        // Has to be set explicitly, because "-" is the default separator of segments and all the
        // ids above are written with ":".
        ContaDatiBase &data = file.logic->DatiBaseConta();
        data.usaSegnoMenoComeSeparatoreSegmenti = false;
        // The three accounts repeat the cases of the rows: the whole id, the id with a segment,
        // and 10000, which must survive a rename of 1000.
        data.ContoIva = QStringLiteral("1000");
        data.ContoUtiliDiCambio = QStringLiteral("1000:01");
        data.ContoPerditeDiCambio = QStringLiteral("10000");
        data.DivisaBase = QStringLiteral("CHF");
        data.Divisa2 = QStringLiteral("USD");
        // Filling in the book is not a change under test; without this reset the checks that a
        // refused rename leaves the document unmodified would have no meaning.
        file.document.SetModified(false);
    }

    // Creates the table and gives it the listed columns before any rows are set.
    KDTabDati *Add(int id, std::initializer_list<int> columns)
    {
        KDTabDati *table = file.AddTable(id);
        table->SetStruttura(Structure(columns));
        return table;
    }

    // Everything a rename may touch, to compare a document before and after.
    struct Snapshot
    {
        // Filled table by table and, within a table, column id by column id, the normal rows
        // before the memorized ones. Two snapshots are comparable because Take walks the same
        // order each time.
        QVector<QStringList> cells;
        QStringList basicData;
        QString compositions;

        // Compares cell text, basic data and compositions. The protection of a row is not part of
        // a snapshot, nor are the undo count and the modified flag, which tests have to check on
        // their own.
        bool operator==(const Snapshot &other) const
        {
            return cells == other.cells && basicData == other.basicData &&
                   compositions == other.compositions;
        }
    };

    // Copies the values out, so a later rename or undo does not alter a snapshot that was already
    // taken.
    Snapshot Take() const
    {
        Snapshot snapshot;
        for (const KDTabDati *table : {accounts, transactions, vatCodes, rates}) {
            // The columns of all four tables lie in this range.
            for (int id = Accounts::Group; id <= Transactions::ExchangeCurrency; ++id) {
                // Normal and memorized rows are stored as separate entries, so a value that moved
                // from one list to the other would not pass as equal.
                snapshot.cells.append(Column(table, id));
                snapshot.cells.append(Column(table->GetRigheMemorizzate(), id));
            }
        }
        const ContaDatiBase &data = file.logic->GetDatiBaseConta();
        // The recheck flag is added as text, "recheck" or empty, so one list comparison covers it
        // together with the ids. An undo that restored the ids but left the flag set would be
        // noticed.
        snapshot.basicData = QStringList{data.ContoIva,
                                         data.ContoUtiliDiCambio,
                                         data.ContoPerditeDiCambio,
                                         data.DivisaBase,
                                         data.Divisa2,
                                         data.DeveRicalcolareTutto ? "recheck" : ""};
        file.document.GetSystemKey(const_cast<QString &>(snapshot.compositions),
                                   QStringLiteral("PREFERITI"),
                                   QStringLiteral("ReportEnhancedGruppi"), QString());
        return snapshot;
    }

    // The two key names must stay the same here, in Take and in StoredCompositions, otherwise the
    // tests would compare different entries. The modified flag is cleared because storing the list
    // is preparation; call this before taking the first snapshot.
    void StoreCompositions(const QString &text)
    {
        file.document.SetSystemKey(text, QStringLiteral("PREFERITI"),
                                   QStringLiteral("ReportEnhancedGruppi"), QString());
        file.document.SetModified(false);
    }

    // Returns the stored text as it stands, so tests can compare it in full or look for a single
    // element.
    QString StoredCompositions() const
    {
        QString text;
        file.document.GetSystemKey(text, QStringLiteral("PREFERITI"),
                                   QStringLiteral("ReportEnhancedGruppi"), QString());
        return text;
    }

    // Enters the new text through the accounting logic, so the existence question, the checks, the
    // change in all tables and the undo step are exercised together. False means that nothing was
    // renamed, whether by refusal, by Cancel or because there was nothing to rename; the attribute
    // keeps a test from ignoring that.
    [[nodiscard]] bool Rename(int tableId, int row, int column, const char *text)
    {
        return file.logic->SetCellWithParts(tableId, row, column, QString::fromUtf8(text));
    }

    // Hands out the history of the document itself, so undoing here acts on the same tables that
    // the other members point to.
    StoriaUndo &History() { return file.document.GetStoriaUndo(); }

    // Declared before the table pointers, which are obtained from it in the constructor. The
    // pointers are for use only while this member lives.
    TestAccountingFile file;
    KDTabDati *accounts = nullptr;
    KDTabDati *transactions = nullptr;
    KDTabDati *vatCodes = nullptr;
    KDTabDati *rates = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(QVector<int>)

class TestStruRinomina : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls a slot ending in _data first to supply the
    // rows for its partner. Tests that need a document build their own RenameBook, so the order of
    // the slots does not matter to them.
    void replacePart_data();
    void replacePart();
    void accountIds_data();
    void accountIds();
    void refusedAccountIds_data();
    void refusedAccountIds();
    void vatCodeKeepsSign();
    void currency();
    void cashBookColumns();
    void group();
    void mergedWithoutQuestion();
    void existenceQuestion_data();
    void existenceQuestion();
    void undoIsOneStep();
    void memorizedRowsOnly();
    void protectedRowRefuses_data();
    void protectedRowRefuses();
    void minusSeparator_data();
    void minusSeparator();
    void notRenamed_data();
    void notRenamed();
    void hasValue();
    void compositionList();
    void seededRenamesAllOrNothing();
};

// Level 0 is the part before the first separator and level 1 the first segment. The expected
// result is given even where nothing changes, so that an unchanged value is checked too.
void TestStruRinomina::replacePart_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("signAllowed");
    QTest::addColumn<QString>("oldPart");
    QTest::addColumn<QString>("newPart");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("merged");
    QTest::addColumn<QChar>("separator");

    QTest::newRow("whole value") << "1000" << 0 << false << "1000"
                                 << "1001" << true << "1001" << false << QChar(':');
    // Splits into 1000 at level 0 and 01 at level 1. Only the first part is compared and replaced,
    // and the value is put together again as 1001:01.
    QTest::newRow("account part of an id with segments")
        << "1000:01" << 0 << false << "1000"
        << "1001" << true << "1001:01" << false << QChar(':');
    QTest::newRow("parts compare whole") << "10000" << 0 << false << "1000"
                                         << "1001" << false << "10000" << false << QChar(':');
    QTest::newRow("segment of level 1") << "1000:01" << 1 << false << "01"
                                        << "02" << true << "1000:02" << false << QChar(':');
    // The value has a level 0 part only. Its text equals the old part, but at the wrong level, so
    // the account 01 is not taken for the segment :01.
    QTest::newRow("no part at that level") << "01" << 1 << false << "01"
                                           << "02" << false << "01" << false << QChar(':');
    // The minus is set aside, V1 is compared and replaced, and the minus is put back in front.
    QTest::newRow("sign kept") << "-V1" << 0 << true << "V1"
                               << "V2" << true << "-V2" << false << QChar(':');
    // Without permission for a sign the minus counts as part of the id, and "-V1" is not equal to
    // "V1".
    QTest::newRow("sign not allowed") << "-V1" << 0 << false << "V1"
                                      << "V2" << false << "-V1" << false << QChar(':');
    QTest::newRow("case-sensitive") << "v1" << 0 << false << "V1"
                                    << "V2" << false << "v1" << false << QChar(':');
    // Nothing is replaced, yet merged becomes true: the cell already named the new id, so after
    // the rename it can no longer be told apart from the cells that were renamed to it.
    QTest::newRow("already the new value") << "V2" << 0 << false << "V1"
                                           << "V2" << false << "V2" << true << QChar(':');

    // With "-" separating the segments, a signed value still keeps its sign.
    QTest::newRow("minus separator, sign kept") << "-V1" << 0 << true << "V1"
                                                << "V2" << true << "-V2" << false << QChar('-');
    // The first minus is the sign and the second one the separator. Without its sign the value
    // splits into 1000 and 01; the first part becomes 1001, which gives -1001-01.
    QTest::newRow("minus separator, signed id with a segment")
        << "-1000-01" << 0 << true << "1000"
        << "1001" << true << "-1001-01" << false << QChar('-');
    QTest::newRow("minus separator, segment") << "1000-01" << 1 << false << "01"
                                              << "02" << true << "1000-02" << false << QChar('-');
}

void TestStruRinomina::replacePart()
{
    QFETCH(QString, value);
    QFETCH(int, level);
    QFETCH(bool, signAllowed);
    QFETCH(QString, oldPart);
    QFETCH(QString, newPart);
    QFETCH(bool, changed);
    QFETCH(QString, result);
    QFETCH(bool, merged);
    QFETCH(QChar, separator);

    // No document is needed, because replacing a part works on the fields set below. The
    // separator, old part and new part are given by hand here.
    StruRinomina request(nullptr, kiv::tab::Accounts, 0, Accounts::Account);
    request.parts = TipoCampoConParti(separator);
    request.oldPart = oldPart;
    request.newPart = newPart;
    // The value is edited in place and the return value only tells whether it changed, so both are
    // checked.
    QCOMPARE(request.ReplacePart(value, level, signAllowed), changed);
    QCOMPARE(value, result);
    QCOMPARE(request.merged, merged);
}

// Each row lists the complete columns expected after the rename, including those that must stay as
// they were. A cell changed by mistake therefore fails as surely as one that was missed.
void TestStruRinomina::accountIds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<QStringList>("accountIds");
    QTest::addColumn<QStringList>("debit");
    QTest::addColumn<QStringList>("credit");
    QTest::addColumn<QStringList>("vatAccount");
    QTest::addColumn<QStringList>("costCentre1");
    QTest::addColumn<QStringList>("codeAccounts");
    QTest::addColumn<QStringList>("basicAccounts");

    // Columns that a cost centre rename or an account rename must leave alone; they repeat the
    // starting values of the book.
    const QStringList debit{"1000", "10000", "2000:01"};
    const QStringList credit{"1000:01", "01", "1000"};
    const QStringList centres{"P1", "-P1", "P2"};

    // 10000 and the account 01 are not touched: parts compare whole.
    QTest::newRow("account 1000 to 1001")
        << 0 << "1001" << QStringList{"1001", "10000", "01", ":01", ".P1", "2000", "", "3000"}
        << QStringList{"1001", "10000", "2000:01"} << QStringList{"1001:01", "01", "1001"}
        << QStringList{"1001", "", ""} << centres << QStringList{"1001", "10000:01"}
        << QStringList{"1001", "1001:01", "10000"};
    // A segment is renamed behind whichever account it stands: 2000:01 becomes 2000:02 and
    // 10000:01 becomes 10000:02. The account 01 keeps its name, because there 01 is at level 0.
    QTest::newRow("segment :01 to :02")
        << 3 << ":02" << QStringList{"1000", "10000", "01", ":02", ".P1", "2000", "", "3000"}
        << QStringList{"1000", "10000", "2000:02"} << QStringList{"1000:02", "01", "1000"}
        << QStringList{"1000", "", ""} << centres << QStringList{"1000", "10000:02"}
        << QStringList{"1000", "1000:02", "10000"};
    // The cost centre .P1 stands as P1 in its column, and -P1 keeps its sign.
    QTest::newRow("cost centre .P1 to .P3")
        << 4 << ".P3" << QStringList{"1000", "10000", "01", ":01", ".P3", "2000", "", "3000"}
        << debit << credit << QStringList{"1000", "", ""} << QStringList{"P3", "-P3", "P2"}
        << QStringList{"1000", "10000:01"} << QStringList{"1000", "1000:01", "10000"};
}

void TestStruRinomina::accountIds()
{
    QFETCH(int, row);
    QFETCH(QString, newValue);
    QFETCH(QStringList, accountIds);
    QFETCH(QStringList, debit);
    QFETCH(QStringList, credit);
    QFETCH(QStringList, vatAccount);
    QFETCH(QStringList, costCentre1);
    QFETCH(QStringList, codeAccounts);
    QFETCH(QStringList, basicAccounts);

    // Messages and dialogs are declared before the book, so they are in place while it is built
    // and are destroyed after it.
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    QVERIFY(book.Rename(kiv::tab::Accounts, row, Accounts::Account, newValue.toUtf8().constData()));

    QCOMPARE(Column(book.accounts, Accounts::Account), accountIds);
    QCOMPARE(Column(book.transactions, Transactions::AccountDebit), debit);
    QCOMPARE(Column(book.transactions, Transactions::AccountCredit), credit);
    QCOMPARE(Column(book.transactions, Transactions::VatAccount), vatAccount);
    QCOMPARE(Column(book.transactions, Transactions::Cc1), costCentre1);
    QCOMPARE(Column(book.vatCodes, VatCodes::VatAccount), codeAccounts);
    const ContaDatiBase &data = book.file.logic->GetDatiBaseConta();
    QCOMPARE((QStringList{data.ContoIva, data.ContoUtiliDiCambio, data.ContoPerditeDiCambio}),
             basicAccounts);
    // No cell named the new id beforehand, so no ids were merged and a full recalculation is not
    // asked for.
    QCOMPARE(data.DeveRicalcolareTutto, false);
    QCOMPARE(messages.manager.GetMessageCount(), 0);
    // Several tables and the basic data have changed, but the user must be able to take it all
    // back at once.
    QCOMPARE(book.History().GetUndoCount(), 1);
    QVERIFY(book.file.document.IsModified());
}

// The leading characters decide what kind of id a row holds and at which level or in which column
// it is used. A rename may change the name but not the kind: ":01" to "::01" would move a segment
// one level down, and ".P1" to ",P1" would move a centre to another column.
void TestStruRinomina::refusedAccountIds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newValue");

    QTest::newRow("account to a cost centre") << 0 << ".1000";
    QTest::newRow("segment to another level") << 3 << "::01";
    QTest::newRow("cost centre to another centre") << 4 << ",P1";
    QTest::newRow("account to a segment") << 0 << ":1000";
}

void TestStruRinomina::refusedAccountIds()
{
    QFETCH(int, row);
    QFETCH(QString, newValue);

    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    // Taken right before the attempt, so that the comparison below covers every table, the basic
    // data and the compositions.
    const RenameBook::Snapshot before = book.Take();
    QVERIFY(
        !book.Rename(kiv::tab::Accounts, row, Accounts::Account, newValue.toUtf8().constData()));

    QVERIFY(book.Take() == before);
    QCOMPARE(book.History().GetUndoCount(), 0);
    QVERIFY(!book.file.document.IsModified());
    const QVector<MsgMgrMessage> posted = messages.Messages();
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.at(0).msgId, QStringLiteral("AppMsg::ERR_RINOMINA_VALORENONVALIDO"));
    // The message quotes the rejected id exactly as it was entered.
    QCOMPARE(posted.at(0).extraText, newValue);
    // The message is about the new value and not about a row that stands in the way, so it carries
    // row -1, unlike the refusal by a protected row.
    QCOMPARE(posted.at(0).row, -1);
    QCOMPARE(posted.at(0).column, 0);
}

// A minus in a transaction belongs to the use of the code and not to its name: -V1 has to become
// -V3. The code is renamed in its own table, in the transactions and in the accounts.
void TestStruRinomina::vatCodeKeepsSign()
{
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    QVERIFY(book.Rename(kiv::tab::VatCodes, 0, VatCodes::VatCode, "V3"));

    QCOMPARE(Column(book.vatCodes, VatCodes::VatCode), (QStringList{"V3", "V2"}));
    QCOMPARE(Column(book.transactions, Transactions::VatCode), (QStringList{"V3", "-V3", "V2"}));
    QCOMPARE(Column(book.accounts, Accounts::VatCode),
             (QStringList{"V3", "", "", "", "", "", "", ""}));
    QCOMPARE(messages.manager.GetMessageCount(), 0);
    QCOMPARE(book.History().GetUndoCount(), 1);
}

void TestStruRinomina::currency()
{
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    // The book starts with USD as second currency. Swapping the two lets this test reach the base
    // currency field with the first rename and the second currency field with the next one.
    book.file.logic->DatiBaseConta().DivisaBase = QStringLiteral("USD");
    book.file.logic->DatiBaseConta().Divisa2 = QStringLiteral("CHF");
    // USD stands once as currency and once as reference currency, so the rename has to look for it
    // in both columns of the table it starts from.
    book.rates->SetRighe(
        Rows({Row({{ExchangeRates::Currency, "USD"}, {ExchangeRates::CurrencyReference, "CHF"}}),
              Row({{ExchangeRates::Currency, "EUR"}, {ExchangeRates::CurrencyReference, "USD"}})}));
    QVERIFY(book.Rename(kiv::tab::ExchangeRates, 0, ExchangeRates::Currency, "US2"));

    QCOMPARE(Column(book.rates, ExchangeRates::Currency), (QStringList{"US2", "EUR"}));
    QCOMPARE(Column(book.rates, ExchangeRates::CurrencyReference), (QStringList{"CHF", "US2"}));
    QCOMPARE(Column(book.transactions, Transactions::ExchangeCurrency),
             (QStringList{"", "US2", ""}));
    QCOMPARE(Column(book.accounts, Accounts::Currency),
             (QStringList{"US2", "", "", "", "", "CHF", "", ""}));
    QCOMPARE(book.file.logic->GetDatiBaseConta().DivisaBase, QStringLiteral("US2"));
    QCOMPARE(book.file.logic->GetDatiBaseConta().Divisa2, QStringLiteral("CHF"));

    // The reference currency column names the currency too.
    QVERIFY(book.Rename(kiv::tab::ExchangeRates, 0, ExchangeRates::CurrencyReference, "CH2"));
    QCOMPARE(Column(book.rates, ExchangeRates::CurrencyReference), (QStringList{"CH2", "US2"}));
    QCOMPARE(Column(book.accounts, Accounts::Currency),
             (QStringList{"US2", "", "", "", "", "CH2", "", ""}));
    // CHF was the second currency, so this field follows the rename while the base currency keeps
    // the US2 of the first step.
    QCOMPARE(book.file.logic->GetDatiBaseConta().Divisa2, QStringLiteral("CH2"));
    QCOMPARE(book.History().GetUndoCount(), 2);

    // Takes back the second rename only. The basic data return to the state between the two steps:
    // CHF again, but still US2.
    QVERIFY(book.History().Undo());
    QCOMPARE(book.file.logic->GetDatiBaseConta().Divisa2, QStringLiteral("CHF"));
    QCOMPARE(book.file.logic->GetDatiBaseConta().DivisaBase, QStringLiteral("US2"));
}

void TestStruRinomina::cashBookColumns()
{
    MessageCapture messages;
    ScriptedDialogs dialogs;
    TestAccounting::Kind cashBook;
    // The kind of accounting decides which transaction columns hold accounts, so it has to be
    // known when the book is built.
    cashBook.accounting = ContaDatiBase::KindCashBook;
    RenameBook book(cashBook);
    // Replaces the rows of the constructor. Income gets an amount with the same digits as the
    // account, so a rename that went by cell text alone, and not by column, would be caught.
    book.transactions->SetRighe(Rows({Row({{CashTransactions::Category, "1000"},
                                           {CashTransactions::Income, "1000"},
                                           {CashTransactions::Account, "1000:01"},
                                           {CashTransactions::VatAccount, "1000"}})}));
    QVERIFY(book.Rename(kiv::tab::Accounts, 0, Accounts::Account, "1001"));

    // The cash book's second account column is its Account column; Income holds no account.
    QCOMPARE(Column(book.transactions, CashTransactions::Category), QStringList{"1001"});
    QCOMPARE(Column(book.transactions, CashTransactions::Account), QStringList{"1001:01"});
    QCOMPARE(Column(book.transactions, CashTransactions::VatAccount), QStringList{"1001"});
    QCOMPARE(Column(book.transactions, CashTransactions::Income), QStringList{"1000"});
}

// A group is named once in the Group column and used in the Gr column of its members. Row 0 and
// row 7 belong to G1, so both have to follow row 6.
void TestStruRinomina::group()
{
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    book.StoreCompositions(EnhancedCompositions("1000", "G1"));
    QVERIFY(book.Rename(kiv::tab::Accounts, 6, Accounts::Group, "G9"));

    QCOMPARE(Column(book.accounts, Accounts::Group),
             (QStringList{"", "", "", "", "", "", "G9", ""}));
    QCOMPARE(Column(book.accounts, Accounts::Gr),
             (QStringList{"G9", "", "", "", "", "", "", "G9"}));
    // Groups are kept as parametro2 in the compositions; the account 1000 stays.
    QCOMPARE(book.StoredCompositions().contains("<parametro2>G9</parametro2>"), true);
    QCOMPARE(book.StoredCompositions().contains("<parametro1>1000</parametro1>"), true);
    QCOMPARE(messages.manager.GetMessageCount(), 0);
    QCOMPARE(book.History().GetUndoCount(), 1);

    // One undo must bring back the group row, its members and the stored compositions.
    QVERIFY(book.History().Undo());
    QCOMPARE(Column(book.accounts, Accounts::Gr),
             (QStringList{"G1", "", "", "", "", "", "", "G1"}));
    QCOMPARE(Column(book.accounts, Accounts::Group),
             (QStringList{"", "", "", "", "", "", "G1", ""}));
    QCOMPARE(book.StoredCompositions(), EnhancedCompositions("1000", "G1"));

    // A VAT-code group names its members in its Gr column and is no part of the compositions.
    book.vatCodes->SetRighe(Rows({Row({{VatCodes::Group, "VG"}}),
                                  Row({{VatCodes::VatCode, "V1"}, {VatCodes::Gr, "VG"}}),
                                  Row({{VatCodes::VatCode, "V2"}, {VatCodes::Gr, "VGX"}})}));
    // VG is renamed in its own row and in the one member; VGX only begins with the same letters
    // and stays.
    QVERIFY(book.Rename(kiv::tab::VatCodes, 0, VatCodes::Group, "VH"));
    QCOMPARE(Column(book.vatCodes, VatCodes::Group), (QStringList{"VH", "", ""}));
    QCOMPARE(Column(book.vatCodes, VatCodes::Gr), (QStringList{"", "VH", "VGX"}));
    QCOMPARE(book.StoredCompositions(), EnhancedCompositions("1000", "G1"));
}

// The question depends on the new id being defined as an account, while the merge depends on it
// being used. Here 4000 is used in a transaction but defined nowhere, so the rename goes on
// silently and still has to ask for a recalculation.
void TestStruRinomina::mergedWithoutQuestion()
{
    MessageCapture messages;
    ScriptedDialogs dialogs; // no question is expected: 4000 is no account
    RenameBook book;
    book.transactions->SetRighe(
        Rows({Row({{Transactions::AccountDebit, "1000"}, {Transactions::AccountCredit, "4000"}})}));
    // The debit 1000 becomes 4000 and the credit is 4000 already. The second cell marks the rename
    // as merged, which sets the recalculation flag checked below.
    QVERIFY(book.Rename(kiv::tab::Accounts, 0, Accounts::Account, "4000"));

    QCOMPARE(Column(book.transactions, Transactions::AccountDebit), QStringList{"4000"});
    QCOMPARE(book.file.logic->GetDatiBaseConta().DeveRicalcolareTutto, true);
    QCOMPARE(dialogs.Questions().size(), 0);
}

// The new value is one that the table already defines. With Ok the two ids become one; with Cancel
// the document must stay as it was.
void TestStruRinomina::existenceQuestion_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<int>("answer");

    const int ok = kiv::UserDialogs::Ok;
    const int cancel = kiv::UserDialogs::Cancel;
    QTest::newRow("account, Ok") << kiv::tab::Accounts << 0 << Accounts::Account << "2000" << ok;
    QTest::newRow("account, Cancel")
        << kiv::tab::Accounts << 0 << Accounts::Account << "2000" << cancel;
    QTest::newRow("VAT code, Ok") << kiv::tab::VatCodes << 0 << VatCodes::VatCode << "V2" << ok;
    QTest::newRow("VAT code, Cancel")
        << kiv::tab::VatCodes << 0 << VatCodes::VatCode << "V2" << cancel;
    // The cell holds USD already, so this row enters its own value again. The question is asked
    // all the same.
    QTest::newRow("currency, Cancel")
        << kiv::tab::ExchangeRates << 0 << ExchangeRates::Currency << "USD" << cancel;
    // The row numbers refer to the two group rows that the test sets up for this case, not to the
    // rows of the constructor.
    QTest::newRow("group, Cancel") << kiv::tab::Accounts << 0 << Accounts::Group << "G2" << cancel;
}

void TestStruRinomina::existenceQuestion()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, newValue);
    QFETCH(int, answer);

    MessageCapture messages;
    ScriptedDialogs dialogs;
    // Prepares the answer before the rename, because the question is asked while Rename is still
    // running.
    dialogs.ExpectAsk(answer, QStringLiteral("The value already exists. Do you want to continue "
                                             "anyway?"));
    RenameBook book;
    // The book defines only G1, so a second group is needed for the new name to exist already.
    if (table == kiv::tab::Accounts && column == Accounts::Group) {
        book.accounts->SetRighe(
            Rows({Row({{Accounts::Group, "G1"}}), Row({{Accounts::Group, "G2"}})}));
        book.file.document.SetModified(false);
    }
    // Must follow the replacement of the rows above, otherwise the preparation itself would count
    // as a difference.
    const RenameBook::Snapshot before = book.Take();
    const bool renamed = book.Rename(table, row, column, newValue.toUtf8().constData());

    QCOMPARE(dialogs.Questions().size(), 1);
    QCOMPARE(dialogs.Questions().at(0).buttons, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel);
    QCOMPARE(dialogs.Questions().at(0).defaultButton, int(kiv::UserDialogs::Ok));
    if (answer == kiv::UserDialogs::Cancel) {
        QCOMPARE(renamed, false);
        QVERIFY(book.Take() == before);
        QCOMPARE(book.History().GetUndoCount(), 0);
        QVERIFY(!book.file.document.IsModified());
    } else {
        QCOMPARE(renamed, true);
        // Accounts or codes that were separate now share one id, and amounts worked out for them
        // before no longer hold.
        QCOMPARE(book.file.logic->GetDatiBaseConta().DeveRicalcolareTutto, true);
        QCOMPARE(book.History().GetUndoCount(), 1);
    }
    QCOMPARE(messages.manager.GetMessageCount(), 0);
}

void TestStruRinomina::undoIsOneStep()
{
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    // One memorized row names the account with a segment and the other does not name it at all, so
    // the test sees both a change and a row left alone.
    book.transactions->SetRigheMemorizzate(Rows({Row({{Transactions::AccountDebit, "1000:01"}}),
                                                 Row({{Transactions::AccountCredit, "7"}})}));
    book.StoreCompositions(EnhancedCompositions("1000", "G1"));
    const RenameBook::Snapshot before = book.Take();

    QVERIFY(book.Rename(kiv::tab::Accounts, 0, Accounts::Account, "1001"));
    // Kept for the redo, which must lead to exactly this state and not just to a similar one.
    const RenameBook::Snapshot after = book.Take();
    QCOMPARE(Column(book.transactions->GetRigheMemorizzate(), Transactions::AccountDebit),
             (QStringList{"1001:01", ""}));
    // Only the first parametro1 follows. The comparison of the whole text shows that 10000 and the
    // group are as before.
    QCOMPARE(book.StoredCompositions(), EnhancedCompositions("1001", "G1"));
    QCOMPARE(book.History().GetUndoCount(), 1);
    QCOMPARE(book.History().UndoCaption(), QStringLiteral("Rename"));

    // Every renamed table, the memorized rows, the renamed cell, the basic data and the
    // compositions come back in one step, and the redo renames them again.
    QVERIFY(book.History().Undo());
    QVERIFY2(book.Take() == before, "undo did not restore the document");
    QCOMPARE(book.History().GetUndoCount(), 0);
    QVERIFY(book.History().Redo());
    QVERIFY2(book.Take() == after, "redo did not rename again");
}

// Calls the rename of a single table directly, without the question and the other tables, to see
// exactly what it records for that table.
void TestStruRinomina::memorizedRowsOnly()
{
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    // No normal row names 1000, so the match lies in the memorized rows alone.
    book.transactions->SetRighe(Rows({Row({{Transactions::AccountDebit, "5000"}})}));
    book.transactions->SetRigheMemorizzate(Rows({Row({{Transactions::AccountCredit, "1000"}})}));
    // Created after the rows are set, so resets caused by the preparation are not counted.
    QSignalSpy resets(book.transactions, &KDTabDati::ResetTable);

    StruRinomina request(&book.file.document, kiv::tab::Accounts, 0, Accounts::Account);
    request.newValue = QStringLiteral("1001");
    // The old value was read from the cell by the constructor. The two parts have to be filled in
    // by hand, because the table is renamed here without the steps that come before it.
    request.oldPart = request.oldValue;
    request.newPart = request.newValue;
    QVERIFY(request.RenameInTable(
        book.transactions, {Transactions::AccountDebit, Transactions::AccountCredit}, 0, false));

    QCOMPARE(Column(book.transactions->GetRigheMemorizzate(), Transactions::AccountCredit),
             QStringList{"1001"});
    QCOMPARE(Column(book.transactions, Transactions::AccountDebit), QStringList{"5000"});
    // One operation, and it is for the memorized rows: the unchanged normal rows must not add an
    // entry of their own to the undo group.
    QCOMPARE(request.GetUndoGroup()->GetCount(), 1);
    QCOMPARE(request.GetUndoGroup()->At(0)->GetKind(), int(OperazioneUndo::RIGHE_MEMORIZZATE));
    // The table has to announce the change even though none of its normal rows is different.
    QCOMPARE(resets.count(), 1);
}

void TestStruRinomina::protectedRowRefuses_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<int>("protectedTable");
    QTest::addColumn<bool>("inMemorized");
    QTest::addColumn<int>("protectedRow");

    // Transactions change before the VatCodes refuse: they must be put back.
    QTest::newRow("account, first table") << kiv::tab::Accounts << 0 << Accounts::Account << "1001"
                                          << kiv::tab::Transactions << false << 2;
    // Row 0 is the code V1, which names account 1000. By the time it refuses, the transactions
    // have been renamed already.
    QTest::newRow("account, later table") << kiv::tab::Accounts << 0 << Accounts::Account << "1001"
                                          << kiv::tab::VatCodes << false << 0;
    // The memorized list has a single row, hence row 0. The normal rows of the same table are
    // changed first and have to be restored.
    QTest::newRow("account, memorized rows after the rows")
        << kiv::tab::Accounts << 0 << Accounts::Account << "1001" << kiv::tab::Transactions << true
        << 0;
    // Row 1 holds -P1, so a signed use of the centre must be stopped by protection as well.
    QTest::newRow("cost centre") << kiv::tab::Accounts << 4 << Accounts::Account << ".P3"
                                 << kiv::tab::Transactions << false << 1;
    // Account 1000 in row 0 carries the code V1 and refuses after the transactions are done.
    QTest::newRow("VAT code, Accounts after Transactions")
        << kiv::tab::VatCodes << 0 << VatCodes::VatCode << "V3" << kiv::tab::Accounts << false << 0;
    // Account 1000 in row 0 is kept in USD.
    QTest::newRow("currency, Accounts after two tables")
        << kiv::tab::ExchangeRates << 0 << ExchangeRates::Currency << "US2" << kiv::tab::Accounts
        << false << 0;
    // Row 7 is a member of G1. Row 0 is a free member of the same group, so a partial change
    // within one table is possible and must not remain.
    QTest::newRow("group") << kiv::tab::Accounts << 6 << Accounts::Group << "G9"
                           << kiv::tab::Accounts << false << 7;
}

void TestStruRinomina::protectedRowRefuses()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, newValue);
    QFETCH(int, protectedTable);
    QFETCH(bool, inMemorized);
    QFETCH(int, protectedRow);

    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    book.StoreCompositions(EnhancedCompositions("1000", "G1"));
    KDTabDati *locked = book.file.document.GetTabDati(protectedTable);
    if (inMemorized) {
        // The locked row must name the account, since a protected row that the rename does not
        // touch would be no reason to refuse.
        locked->SetRigheMemorizzate(Rows({Row({{Transactions::AccountDebit, "1000"}}, 2)}));
    } else {
        // The list and the row are local copies. Both have to be put back, the row into the list
        // and the list into the table, for the protection to take effect.
        ListaRighe rows = locked->GetRighe();
        TipoRiga lockedRow = rows.At(protectedRow);
        lockedRow.SetProtezione(2);
        rows.SetRiga(protectedRow, lockedRow);
        locked->SetRighe(rows);
    }
    // Locking a row replaced the rows of a table; the flag is cleared so that it can show whether
    // the refused rename touched the document.
    book.file.document.SetModified(false);
    const RenameBook::Snapshot before = book.Take();

    QVERIFY(!book.Rename(table, row, column, newValue.toUtf8().constData()));

    // Covers the tables that were changed before the refusal, the basic data and the compositions.
    QVERIFY2(book.Take() == before, "a refused rename changed the document");
    QCOMPARE(book.History().GetUndoCount(), 0);
    QVERIFY(!book.file.document.IsModified());
    const QVector<MsgMgrMessage> posted = messages.Messages();
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.at(0).msgId, QStringLiteral("AppMsg::ERR_RIGHEPROT"));
    QCOMPARE(posted.at(0).type, 2);
    // The cast gives both sides the same pointer type, which QCOMPARE requires. The message has to
    // lead the user to the table and row that stopped the rename.
    QCOMPARE(posted.at(0).table, static_cast<KivDataUnit *>(locked));
    QCOMPARE(posted.at(0).row, protectedRow);
    QCOMPARE(posted.at(0).column, 0);
}

// Gives the transaction cells before and after. In 2000-01-A the parts are 2000, 01 and A, and
// renaming the segment replaces level 1 only, which gives 2000-02-A.
void TestStruRinomina::minusSeparator_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newValue");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("VAT code") << kiv::tab::VatCodes << 0 << "V3" << Transactions::VatCode
                              << QStringList{"V1", "-V1", "V2"} << QStringList{"V3", "-V3", "V2"};
    QTest::newRow("cost centre") << kiv::tab::Accounts << 4 << ".P3" << Transactions::Cc1
                                 << QStringList{"P1", "-P1", "P2"}
                                 << QStringList{"P3", "-P3", "P2"};
    // The account 01 is no segment and stays.
    QTest::newRow("segment") << kiv::tab::Accounts << 3 << ":02" << Transactions::AccountCredit
                             << QStringList{"1000-01", "01", "2000-01-A"}
                             << QStringList{"1000-02", "01", "2000-02-A"};
    // 1000-01 splits into 1000 and 01 and becomes 1001-01, while 10000-01 has a different first
    // part and stays.
    QTest::newRow("account with segments")
        << kiv::tab::Accounts << 0 << "1001" << Transactions::AccountDebit
        << QStringList{"1000-01", "10000-01", "1000"} << QStringList{"1001-01", "10000-01", "1001"};
}

// The default separator of segments is "-": signed cells and segments are renamed too.
void TestStruRinomina::minusSeparator()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(QString, newValue);
    QFETCH(int, column);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, expected);

    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    // Switches the book back from ":" before the rename, which has to split the cells with the
    // separator now in force.
    book.file.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = true;
    ListaRighe rows;
    // The const view keeps the loop from detaching the shared list.
    for (const QString &cell : qAsConst(cells)) {
        TipoRiga transaction;
        transaction.SetCampo(column, cell);
        rows.AppendRiga(transaction, true);
    }
    book.transactions->SetRighe(rows);

    // The renamed cell lies in the table that defines the id, whereas the column of the data row
    // is where the transactions use it.
    const int idColumn = table == kiv::tab::VatCodes ? VatCodes::VatCode : Accounts::Account;
    QVERIFY(book.Rename(table, row, idColumn, newValue.toUtf8().constData()));
    QCOMPARE(Column(book.transactions, column), expected);
    QCOMPARE(messages.manager.GetMessageCount(), 0);
}

// Cases in which there is nothing to rename, as opposed to a rename that is refused: a column
// without an id, a table that uses ids but does not define them, an empty new or old value, and a
// row that does not exist.
void TestStruRinomina::notRenamed_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("newValue");

    QTest::newRow("description column") << kiv::tab::Accounts << 0 << Accounts::Description << "x";
    QTest::newRow("transactions") << kiv::tab::Transactions << 0 << Transactions::AccountDebit
                                  << "1001";
    QTest::newRow("empty new value") << kiv::tab::Accounts << 0 << Accounts::Account << "";
    // Row 6 is the group row and has no account, so there is no old id to look for.
    QTest::newRow("empty cell") << kiv::tab::Accounts << 6 << Accounts::Account << "1001";
    QTest::newRow("row out of range") << kiv::tab::VatCodes << 9 << VatCodes::VatCode << "V3";
}

void TestStruRinomina::notRenamed()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, newValue);

    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    const RenameBook::Snapshot before = book.Take();
    QVERIFY(!book.Rename(table, row, column, newValue.toUtf8().constData()));
    QVERIFY(book.Take() == before);
    QCOMPARE(book.History().GetUndoCount(), 0);
    // These cases end silently, without a message and, with no dialog prepared, without a
    // question.
    QCOMPARE(messages.manager.GetMessageCount(), 0);
}

// Constructing the request is enough to read the cell; nothing is renamed here. HasValue is false
// for an empty cell, for a table the book does not contain and for a request without a document.
void TestStruRinomina::hasValue()
{
    RenameBook book;
    const StruRinomina account(&book.file.document, kiv::tab::Accounts, 0, Accounts::Account);
    QCOMPARE(account.HasValue(), true);
    QCOMPARE(account.oldValue, QStringLiteral("1000"));
    QCOMPARE(StruRinomina(&book.file.document, kiv::tab::Accounts, 6, Accounts::Account).HasValue(),
             false);
    QCOMPARE(StruRinomina(&book.file.document, kiv::tab::Budget, 0, Budget::Doc).HasValue(), false);
    // A null document must give an empty request and not a crash.
    QCOMPARE(StruRinomina(nullptr, kiv::tab::Accounts, 0, Accounts::Account).HasValue(), false);
}

void TestStruRinomina::compositionList()
{
    // Kind 2 renames parametro1 in every composition; 10000 and parametro2 stay.
    ClasseListaPreferiti list;
    // Account and group get the same text on purpose, so that only the kind passed to the rename
    // decides which element changes.
    list.FromString(EnhancedCompositions("1000", "1000"));
    QCOMPARE(list.GetNumeroDiPreferiti(), 1);
    QVERIFY(list.RinominaElemento(QStringLiteral("1000"), QStringLiteral("1000-C"), 2));
    QCOMPARE(list.ToString(), EnhancedCompositions("1000-C", "1000"));
    // No parametro1 is equal to 1000 any more: it is now 1000-C, and values compare whole. The
    // result false tells the caller that nothing was replaced.
    QVERIFY(!list.RinominaElemento(QStringLiteral("1000"), QStringLiteral("X"), 2));
    // Kind 1 is the counterpart for parametro2, which the calls with kind 2 have left at 1000.
    QVERIFY(list.RinominaElemento(QStringLiteral("1000"), QStringLiteral("G"), 1));
    QCOMPARE(list.ToString(), EnhancedCompositions("1000-C", "G"));

    // Names are read unescaped; the stored text holds one UTF-8 byte per character.
    list.FromString(QString::fromLatin1(
        QStringLiteral("<listaPreferiti><preferito><nomePreferito>Gr\u00fcn</nomePreferito>"
                       "<parametri><x><sezione>\u00e9</sezione></x></parametri></preferito>"
                       "<ultimoSelezionato>A&amp;amp;B</ultimoSelezionato></listaPreferiti>")
            .toUtf8()));
    // The text is escaped twice. Reading the XML turns A&amp;amp;B into A&amp;B, and unescaping
    // the name once more gives A&B.
    QCOMPARE(list.GetNomeFavoritoInUso(), QStringLiteral("A&B"));
    // The caller passes ordinary characters, although the stored text holds each of these letters
    // as two characters, one per UTF-8 byte. The list has to convert between the two forms.
    QVERIFY(list.RinominaElemento(QStringLiteral("\u00e9"), QStringLiteral("\u00e8"), 0));
    // Turns each character back into a byte and reads the bytes as UTF-8, the reverse of how the
    // input was built.
    QVERIFY(QString::fromUtf8(list.ToString().toLatin1()).contains("<sezione>\u00e8</sezione>"));

    // Text that does not parse gives an empty list.
    list.FromString(QStringLiteral("<listaPreferiti><preferito>"));
    QCOMPARE(list.GetNumeroDiPreferiti(), 0);
    // A rename in an empty list finds nothing and reports false.
    QVERIFY(!list.RinominaElemento(QStringLiteral("1000"), QStringLiteral("1001"), 2));
}

// Seeded: renames of accounts, segments, cost centres, VAT codes, currencies and groups, some
// meeting a locked row somewhere. Each either renames its cell or leaves the whole document as
// it was; undoing every step gives back the start.
void TestStruRinomina::seededRenamesAllOrNothing()
{
    // The seed is fixed so that a failure can be repeated, and it is printed with the step number.
    const quint32 seed = 34121;
    QRandomGenerator random(seed);
    MessageCapture messages;
    ScriptedDialogs dialogs;
    RenameBook book;
    book.StoreCompositions(EnhancedCompositions("1000", "G1"));
    // Taken before any row is locked or renamed; the undo at the end is measured against it.
    const RenameBook::Snapshot start = book.Take();
    struct Target
    {
        KDTabDati *table;
        int row;
        int column;
        // Keeps the new id of the same kind as the old one: ":" for the segment and "." for the
        // cost centre. Without it the rename would be refused for its kind and not for a locked
        // row.
        const char *prefix;
    };
    // Row positions stay valid for the whole run, because a rename changes cells but neither moves
    // nor removes rows.
    const Target targets[] = {
        {book.accounts, 0, Accounts::Account, "A"},     {book.accounts, 3, Accounts::Account, ":S"},
        {book.accounts, 4, Accounts::Account, ".Q"},    {book.accounts, 6, Accounts::Group, "G"},
        {book.vatCodes, 0, VatCodes::VatCode, "W"},     {book.rates, 0, ExchangeRates::Currency, "C"},
        {book.accounts, 5, Accounts::Account, "B"},
    };
    KDTabDati *lockable[] = {book.accounts, book.transactions, book.vatCodes, book.rates};
    int renamed = 0;
    int refused = 0;
    // Within the history's 20 steps, so that every one can be undone.
    for (int i = 0; i < 18; ++i) {
        const Target &target = targets[random.bounded(int(std::size(targets)))];
        KDTabDati *locked = nullptr;
        int lockedRow = -1;
        // About half of the steps lock one random row. It need not be a row that the rename
        // touches, so a step with a lock can still succeed.
        if (random.bounded(2) == 0) {
            locked = lockable[random.bounded(int(std::size(lockable)))];
            lockedRow = random.bounded(locked->GetRowCount());
            ListaRighe rows = locked->GetRighe();
            TipoRiga row = rows.At(lockedRow);
            row.SetProtezione(2);
            rows.SetRiga(lockedRow, row);
            locked->SetRighe(rows);
        }
        // Taken after the lock, immediately before the rename, so only the rename can cause a
        // difference.
        const RenameBook::Snapshot before = book.Take();
        // The step number keeps the new value different from those entered in earlier steps.
        const QString newValue = QString::fromLatin1(target.prefix) + QString::number(i);
        const bool done = book.Rename(target.table->GetId(), target.row, target.column,
                                      newValue.toUtf8().constData());
        if (done) {
            ++renamed;
            QString cell;
            target.table->GetCampo(target.row, target.column, cell);
            QVERIFY2(cell == newValue, qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(i)));
        } else {
            ++refused;
            // A refusal in the last table must have put back all the tables before it.
            QVERIFY2(book.Take() == before,
                     qPrintable(QStringLiteral("seed %1 step %2: half renamed").arg(seed).arg(i)));
        }
        // Reads the rows from the table again. Putting back the list used for locking would
        // overwrite what a successful rename has changed in the meantime.
        if (locked) {
            ListaRighe rows = locked->GetRighe();
            TipoRiga row = rows.At(lockedRow);
            row.SetProtezione(0);
            rows.SetRiga(lockedRow, row);
            locked->SetRighe(rows);
        }
    }
    // Makes sure that the run has really tried both outcomes. If nearly all steps ended the same
    // way, the checks above would prove little.
    QVERIFY2(renamed > 5 && refused > 0,
             qPrintable(QStringLiteral("%1 renamed, %2 refused").arg(renamed).arg(refused)));
    // Undo returns false once the history is empty. Refused steps have left no entry, so this loop
    // takes back the successful renames only.
    while (book.History().Undo()) {
    }
    QVERIFY2(book.Take() == start, qPrintable(QStringLiteral("seed %1").arg(seed)));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStruRinomina)
#include "tst_strurinomina.moc"
