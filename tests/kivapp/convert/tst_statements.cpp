// The bank statement readers: ISO 20022 camt.052/053/054 messages and SWIFT MT940 texts read
// into statement rows and facts, their malformed inputs, and their import into a cash book.
#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "strutabella.h"
#include "struvista.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "filecartella.h"
#include "tipofile.h"
#include "testsuite.h"
#include "datibasecartella.h"
#include "contadatibase.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

// The data path has to end in a slash, because the subfolder is appended to it directly. The name
// is read as Latin-1, so it should stay plain ASCII.
QString Fixture(const char *name)
{
    return TestSuite::Instance()->GetTestDataPath() + QStringLiteral("unittest/statements/") +
           QString::fromLatin1(name);
}

// True only when the file opened and took every byte. An empty array counts as success, 0 written
// of 0, and leaves an empty file, which the "empty file" cases need. A file already there under
// that name is replaced, and the local QFile closes it on return, before a reader opens it.
bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Statement rows after the header as "date|description|income|expenses|original|value|ref".
QStringList Rows(const ListaContCampo &rows)
{
    QStringList list;
    // Row 0 is the header, so the count starts at 1; a list that is empty or holds only the header
    // gives no strings.
    for (int i = 1; i < rows.GetCount(); ++i) {
        QStringList cells;
        // Columns count from 1. All seven are joined even when blank, so a row has six separators
        // whatever it holds and an amount in the wrong column shows: "20240305|L'Atelier / Invoice
        // 77||100.00|||" has its income empty.
        for (int column = 1; column <= 7; ++column)
            cells << rows.At(i)[column];
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

// The part after the last "::" of each collected message's id, in the manager's order. It covers
// the whole list, so comparing it with one key also proves that nothing else was reported.
QStringList MessageKeys()
{
    QStringList keys;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        keys << messages->GetMessage(id).msgId.section(QLatin1String("::"), -1);
    return keys;
}

// The extra texts of the messages with this key, one string for each message, so the size of the
// result is also their number. The "::" is part of the comparison, which keeps a key from matching
// the tail of a longer one.
QStringList MessageExtras(const char *key)
{
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId.endsWith(QLatin1String("::") + QLatin1String(key)))
            extras << message.extraText;
    }
    return extras;
}

// Every row's cells as "id=text" in column order.
QStringList Cells(const ListaRighe &rows)
{
    QStringList list;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const ContCampo &values = rows.At(i).CampiValori();
        QStringList cells;
        // Column 0 serves twice here: passed in, it asks for the first column; returned, it ends
        // the walk. The id goes into the text, so a value that moved to another column makes the
        // comparison fail.
        for (int id = values.GetNextColonna(0); id != 0; id = values.GetNextColonna(id))
            cells << QString::number(id) + QLatin1Char('=') + rows.At(i).GetCampo(id);
        list << cells.join(QLatin1Char(';'));
    }
    return list;
}

// The text's UTF-16 units as raw bytes, two for each unit, in the byte order of the machine and
// without a byte-order mark. The caller puts FF FE in front, which fits a little-endian machine.
// The bytes are copied, so the result outlives the text.
QByteArray Utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), 2 * text.size());
}

// A complete message with one statement in CHF, into which the pieces are pasted as they are. It
// has no IBAN and no owner, and with empty balances the statement has neither an opening nor a
// closing balance.
QByteArray Camt053(const QByteArray &balances, const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?>\n<Document "
           "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.04\"><BkToCstmrStmt><Stmt>"
           "<Acct><Ccy>CHF</Ccy></Acct>" +
           balances + entries + "</Stmt></BkToCstmrStmt></Document>";
}

// One balance of the given kind. The amount is written without a sign, as the side is an element
// of its own: "100.00" with DBIT is expected back as -100.00.
QByteArray BalanceXml(const char *kind, const char *amount, const char *sign = "CRDT")
{
    return QByteArray("<Bal><Tp><CdOrPrtry><Cd>") + kind + "</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">" +
           amount + "</Amt><CdtDbtInd>" + sign + "</CdtDbtInd><Dt><Dt>2024-01-01</Dt></Dt></Bal>";
}

// The smallest dated entry: no value date, party or text, so Entry("5.00", "CRDT") reads back as
// "20240110||5.00||||". The amount is pasted unchecked, which lets the tests put in "abc" or
// "1e5".
QByteArray Entry(const char *amount, const char *sign)
{
    return QByteArray("<Ntry><Amt Ccy=\"CHF\">") + amount + "</Amt><CdtDbtInd>" + sign +
           "</CdtDbtInd><BookgDt><Dt>2024-01-10</Dt></BookgDt></Ntry>";
}

// A new cash book with accounts, given back at the end.
class CashBook
{
public:
    // Leaves logic null when the document could not be made or its action is no cash book, so a
    // test has to check logic before using the object. A document that was made is still released
    // by the destructor in that case.
    CashBook()
    {
        ParametriNuovoFile params(IdApplicazione(110, 100, 100));
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
        if (!logic)
            return;
        logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
        // The rows are taken as a copy, emptied and set back, so the table starts with no rows and
        // the tests can count from the first imported one.
        ListaRighe none = logic->GetTabMovimenti()->GetRighe();
        none.RemoveAll();
        logic->GetTabMovimenti()->SetRighe(none);
    }
    // Runs when the test function returns, also after a failed check, and so before cleanup()
    // deletes the application globals that the manager belongs to.
    ~CashBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time.
    CashBook(const CashBook &) = delete;
    CashBook &operator=(const CashBook &) = delete;

    // Each row's cells in the order of the ids passed in, joined with bars. The logic must not be
    // null.
    QStringList Transactions(const QVector<int> &columns) const
    {
        QStringList list;
        const KDTabDati *table = logic->GetTabMovimenti();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QStringList cells;
            for (int id : columns) {
                // A fresh string for each cell, so that a cell the table leaves unfilled comes out
                // empty and not with the text of the cell before it.
                QString text;
                table->GetCampo(row, id, text);
                cells << text;
            }
            list << cells.join(QLatin1Char('|'));
        }
        return list;
    }

    // Held from the constructor to the destructor, which gives it back to the manager; null if it
    // could not be made.
    KivCartella *document = nullptr;
    // The document's own action, valid only as long as the document is held and not released
    // separately.
    ContCassa *logic = nullptr;
};

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each function, so each
// row gets newly made globals. The _data functions run before init(): they may use the temporary
// folder and the test-data path, but nothing that goes through ToolMgr.
class TestStatements : public QObject
{
    Q_OBJECT

private slots:
    // A failure here stops the whole class, which is wanted: without the temporary folder no test
    // could write its input.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    // The globals come first, since the next line already asks ToolMgr for the message manager.
    // With the display off the messages are only collected, and MessageKeys() and MessageExtras()
    // read them back. If the globals cannot be made, the test function is not run.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup() { DeleteAppGlobals(); }

    void camtStatement();
    void camtReportAndNotification();
    void camtBalances_data();
    void camtBalances();
    void camtBadInput_data();
    void camtBadInput();
    void mt940Statement();
    void mt940EntryLines_data();
    void mt940EntryLines();
    void mt940Blocks_data();
    void mt940Blocks();
    void mt940BadInput_data();
    void mt940BadInput();
    void mt940WithoutEntries_data();
    void mt940WithoutEntries();
    void statementsIntoCashBook();
    void statementOpenedAsCashBook_data();
    void statementOpenedAsCashBook();
    void notStatementsOpenNothing_data();
    void notStatementsOpenNothing();
    // The same files and expected balances serve both tests. The reopening test fetches only file,
    // opening and balance; it takes the headings to compare from the book itself.
    void statementBookSavedAndReopened_data() { statementOpenedAsCashBook_data(); }
    void statementBookSavedAndReopened();
    void badAmountsRefusedWhole();
    void badAmountsRefusedIntoDoubleEntry();
    void invalidDocumentsStillRefused();
    void statementBookShowsItsCurrency();

private:
    // All tests share one folder, so a name used again, such as "bad.xml" for each row of a data
    // table, replaces the file before it.
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Made with the test object and deleted from disk with it, so files written by a _data
    // function are still there when its rows run.
    QTemporaryDir m_dir;
};

void TestStatements::camtStatement()
{
    // No book is passed, so the statement is only read into rows and facts and nothing is posted.
    ImportaMov reader(nullptr, Fixture("march.053.xml"), false);
    ListaContCampo rows;
    QVERIFY(reader.LeggiRigheIso20022(rows, true));
    QCOMPARE(rows.At(0), ImportaMov::IntestazioneEstratto());
    // The party's name, then its remittance text, runs of blanks made one.
    QCOMPARE(Rows(rows), QStringList({"20240301|Salary March|300.00|||20240302|R-001",
                                      "20240305|L'Atelier / Invoice 77||100.00|||"}));
    // The facts are filled in by the reading itself, so they mean something only after the call
    // above has succeeded.
    const ImportaMov_Parametri &facts = reader.parametri;
    QCOMPARE(facts.statementIban, QStringLiteral("CH9300762011623852957"));
    QCOMPARE(facts.statementOwner, QStringLiteral("Rossi SA"));
    QCOMPARE(facts.statementCurrency, QStringLiteral("CHF"));
    QCOMPARE(facts.statementClosingBalance, QStringLiteral("1000.00"));
    // 300.00 - 100.00
    QCOMPARE(facts.statementEntriesTotal, QStringLiteral("200.00"));
    // No opening balance: 1000.00 - 200.00
    QCOMPARE(facts.SaldoApertura(2, 3), QStringLiteral("800.00"));
    // The file states no opening balance. That is no reason for a warning: there is nothing to
    // compare the entries with.
    QVERIFY(MessageKeys().isEmpty());
}

void TestStatements::camtReportAndNotification()
{
    {
        // Root "document" in lower case, a camt.052 whose only closing balance is CLAV.
        ImportaMov reader(nullptr, Fixture("report.052.xml"), false);
        ListaContCampo rows;
        QVERIFY(reader.LeggiRigheIso20022(rows, true));
        // A debit with only a creditor reference; a reversal code and no code are credits,
        // described by the batch, else by the first transaction reference (ChqNb before
        // MndtId, the first TxDtls' reference kept). Identifiers with digits keep their case.
        QCOMPARE(Rows(rows), QStringList({"20240501|Ref: RF18ABC||40.00|||",
                                          "20240502|BATCH-9|12.50||||",
                                          "20240503|CHQ-5|7.00||||"}));
        // The currency, the closing balance and the total come from the same call as the rows.
        QCOMPARE(reader.parametri.statementCurrency, QStringLiteral("EUR"));
        QCOMPARE(reader.parametri.statementClosingBalance, QStringLiteral("-250.00"));
        // -40.00 + 12.50 + 7.00 = -20.50; opening -250.00 - (-20.50) = -229.50
        QCOMPARE(reader.parametri.statementEntriesTotal, QStringLiteral("-20.50"));
        QCOMPARE(reader.parametri.SaldoApertura(2, 3), QStringLiteral("-229.50"));
    }
    {
        // Two messages, the first with two notifications, no Acct/Ccy: the first entry's
        // currency; the USD entry is left out with a warning.
        ImportaMov reader(nullptr, Fixture("notification.054.xml"), false);
        ListaContCampo rows;
        QVERIFY(reader.LeggiRigheIso20022(rows, true));
        // Every Ustrd line is kept, the blank one left out.
        QCOMPARE(Rows(rows),
                 QStringList({"20240601|Mario Bianchi, Lugano, Ch / First Line Second Line "
                              "Ignored|10.00||||",
                              // A later party keeps the text an earlier transaction gave.
                              "20240603|Only Debtor / Earlier Text||20.00|||",
                              // Dates that are no ISO dates ("2024-02-30", "31.12.2024").
                              "||1.00||||"}));
        QCOMPARE(reader.parametri.statementCurrency, QStringLiteral("CHF"));
        // 10.00 - 20.00 + 1.00
        QCOMPARE(reader.parametri.statementEntriesTotal, QStringLiteral("-9.00"));
        // The warning names the entry by date, amount and currency. Its 5.00 is in neither the
        // rows nor the total above, as amounts of two currencies cannot be added.
        QCOMPARE(MessageExtras("ESTRATTO_DIVISADIVERSA"),
                 QStringList({"20240602 5.00 USD"}));
    }
}

// Only the balances vary; camtBalances() adds the same two entries to each row. An empty opening
// or closing text means that the fact has to stay empty.
void TestStatements::camtBalances_data()
{
    QTest::addColumn<QByteArray>("balances");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    // A warning needs both an opening and a closing balance, so the rows with one of them or none
    // expect false.
    QTest::addColumn<bool>("warning");
    // Entries: +300.00 - 100.00 = 200.00
    QTest::newRow("CLAV only") << BalanceXml("CLAV", "50.00") << "" << "50.00" << false;
    // This row and the next hold the same two balances in opposite order, and 60.00 has to win in
    // both. A reader that just kept the first or the last one found would fail one of them.
    QTest::newRow("CLBD replaces CLAV") << BalanceXml("CLAV", "50.00") + BalanceXml("CLBD", "60.00")
                                        << "" << "60.00" << false;
    QTest::newRow("CLAV after CLBD ignored")
        << BalanceXml("CLBD", "60.00") + BalanceXml("CLAV", "50.00") << "" << "60.00" << false;
    // A kind that is neither opening nor closing must not slip into either fact.
    QTest::newRow("other kind skipped") << BalanceXml("PRCD", "70.00") << "" << "" << false;
    // -100.00 + 200.00 = 100.00: the balances agree with the entries.
    QTest::newRow("balances agree")
        << BalanceXml("OPBD", "100.00", "DBIT") + BalanceXml("CLBD", "100.00") << "-100.00"
        << "100.00" << false;
    // 1000.00 + 200.00 = 1200.00, but the file says 1150.00: an entry is missing.
    QTest::newRow("balances differ")
        << BalanceXml("OPBD", "1000.00") + BalanceXml("CLBD", "1150.00") << "1000.00" << "1150.00"
        << true;
}

void TestStatements::camtBalances()
{
    QFETCH(QByteArray, balances);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(bool, warning);
    const QString name = Path("balances.xml");
    QVERIFY(WriteBytes(name, Camt053(balances, Entry("300.00", "CRDT") + Entry("100.00", "DBIT"))));
    ImportaMov reader(nullptr, name, false);
    ListaContCampo rows;
    QVERIFY(reader.LeggiRigheIso20022(rows, true));
    // The header and the two entries; the balance elements make no rows.
    QCOMPARE(rows.GetCount(), 3);
    QCOMPARE(reader.parametri.statementOpeningBalance, opening);
    QCOMPARE(reader.parametri.statementClosingBalance, closing);
    QCOMPARE(reader.parametri.statementEntriesTotal, QStringLiteral("200.00"));
    const QStringList warnings = MessageExtras("ESTRATTO_SALDIDIVERSI");
    // Exactly one warning, and none when the balances agree or one of them is missing.
    QCOMPARE(warnings.size(), warning ? 1 : 0);
    if (warning) {
        // By the balances the account moved 1150.00 - 1000.00 = 150.00, by the entries 300.00 -
        // 100.00 = 200.00. The text has to contain both figures.
        QVERIFY2(warnings.first().contains(QLatin1String("150.00")), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(QLatin1String("200.00")), qPrintable(warnings.first()));
    }
}

// An empty message means that the file is accepted and its rows are compared. With a message the
// file must be refused, and the rows column is not looked at.
void TestStatements::camtBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("rows");
    // A well-formed statement; the first row cuts it off eight bytes after the start of "<Amt",
    // inside that tag, so the cut is its one defect.
    const QByteArray good =
        Camt053(QByteArray(), Entry("300.00", "CRDT"));
    // The root said it is a statement: the file is a damaged statement, refused as one.
    QTest::newRow("cut inside an element")
        << good.left(good.indexOf("<Amt") + 8) << "ESTRATTO_RIFIUTATO" << QStringList();
    // The length is given because the bytes include a zero, where a plain C string would end.
    QTest::newRow("random bytes") << QByteArray("\x01\xff\x7fzz<<>>\x00\x13", 11)
                                  << "ERR_FILENONVALIDO" << QStringList();
    QTest::newRow("empty file") << QByteArray() << "ERR_FILENONVALIDO" << QStringList();
    // The element names are those of a statement, but the namespace is not ISO 20022's: names
    // alone do not make a statement.
    QTest::newRow("no ISO 20022 namespace")
        << QByteArray("<Document xmlns=\"urn:example\"><BkToCstmrStmt/></Document>")
        << "ERR_FILENONVALIDO" << QStringList();
    // A real ISO 20022 namespace with another kind of message gets a message of its own, so the
    // user learns that the file is intact but of the wrong kind.
    QTest::newRow("payment order, not a statement")
        << QByteArray("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">"
                      "<CstmrCdtTrfInitn/></Document>")
        << "ISO20022_NOTCAMT053" << QStringList();
    // The entities would expand to just 8 x 8 = 64 letters, and the file is refused all the same:
    // the declarations decide, not the size of the result.
    QTest::newRow("entity declarations")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Document [<!ENTITY a \"aaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                      "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">"
                      "<BkToCstmrStmt><Stmt><Ntry><Amt>1</Amt><AddtlNtryInf>&b;</AddtlNtryInf>"
                      "</Ntry></Stmt></BkToCstmrStmt></Document>")
        << "ERR_FILENONVALIDO" << QStringList();
    // An entity that points to a file outside the message is refused in the same way as one
    // declared within it.
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Document [<!ENTITY x SYSTEM "
                      "\"file:///etc/passwd\">]><Document "
                      "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">&x;</Document>")
        << "ERR_FILENONVALIDO" << QStringList();
    // Each element is closed again, so the text is well-formed and the depth is what has to get it
    // refused, with a message and not by exhausting the stack.
    QTest::newRow("100,000 nested elements")
        << QByteArray("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">") +
               QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
               "</Document>"
        << "ERR_FILENONVALIDO" << QStringList();
    // Amounts the sums cannot take stay in their column for the table's check, and the
    // total stays a number: only the 5.00 counts.
    QTest::newRow("bad amounts")
        << Camt053(QByteArray(), Entry("abc", "CRDT") + Entry("1e5", "DBIT") +
                                     Entry("1234567890123456789012345678901234567890", "CRDT") +
                                     "<Ntry><CdtDbtInd>DBIT</CdtDbtInd></Ntry>" +
                                     Entry("5.00", "CRDT"))
        << "" << QStringList({"20240110||abc||||", "20240110|||1e5|||",
                              "20240110||1234567890123456789012345678901234567890||||",
                              "||||||", "20240110||5.00||||"});
    // The texts are joined with one blank each: 10,000 X and 9,999 blanks. The entry has no date
    // and no credit or debit mark, so the first cell is empty and the 1.00 counts as income.
    QTest::newRow("ten thousand Ustrd")
        << Camt053(QByteArray(), "<Ntry><Amt>1.00</Amt><NtryDtls><TxDtls><RmtInf>" +
                                     QByteArray("<Ustrd>X</Ustrd>").repeated(10000) +
                                     "</RmtInf></TxDtls></NtryDtls></Ntry>")
        << "" << QStringList({"|" + QString(QStringLiteral(" X")).repeated(10000).trimmed() +
                              "|1.00||||"});
}

void TestStatements::camtBadInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);
    const QString name = Path("bad.xml");
    QVERIFY(WriteBytes(name, bytes));
    ImportaMov reader(nullptr, name, false);
    ListaContCampo read;
    // Success is expected exactly when the row names no message.
    QCOMPARE(reader.LeggiRigheIso20022(read, true), message.isEmpty());
    if (!message.isEmpty()) {
        // After a refusal not even the header row is left in the list.
        QCOMPARE(read.GetCount(), 0);
        // One message and no more: a refusal must not be reported a second time under another key.
        QCOMPARE(MessageKeys(), QStringList({message}));
        // A damaged statement is named with the place of the damage after the file's name.
        if (message == QLatin1String("ESTRATTO_RIFIUTATO"))
            QVERIFY2(MessageExtras(qPrintable(message)).first().startsWith(name + ", line"),
                     qPrintable(MessageExtras(qPrintable(message)).first()));
        else
            QCOMPARE(MessageExtras(qPrintable(message)), QStringList({name}));
        // The refusal of another ISO message is said also with messages off.
        ToolMgr::GetMsgMgr()->ClearList(true);
        // A second reader over the same file, now with messages off. The list was emptied just
        // before, so what it holds afterwards comes from this reading alone.
        ImportaMov quiet(nullptr, name, false);
        QVERIFY(!quiet.LeggiRigheIso20022(read, false));
        QCOMPARE(MessageKeys().size(), message == QLatin1String("ISO20022_NOTCAMT053") ? 1 : 0);
        // A refused file has no rows or total to compare.
        return;
    }
    QCOMPARE(Rows(read), rows);
    // The accepted inputs are told apart by their number of rows: five for the bad amounts, where
    // only 5.00 counts, and one for the long text, with 1.00. Another accepted row in the table
    // has to fit this choice or bring its own total.
    QCOMPARE(reader.parametri.statementEntriesTotal,
             rows.size() > 1 ? QStringLiteral("5.00") : QStringLiteral("1.00"));
}

void TestStatements::mt940Statement()
{
    // MT940 writes years with two digits. A fixed "today" keeps the expected four-digit years from
    // depending on the day the test is run.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    ImportaMov reader(nullptr, Fixture("march.sta"), false);
    QString text;
    QFile file(Fixture("march.sta"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This call takes text that is already decoded, so the test decodes the fixture itself;
    // LeggiFileMt940() further down opens and decodes the file on its own.
    text = QString::fromLatin1(file.readAll());
    ListaContCampo rows;
    QVERIFY(reader.LeggiRigheMt940(text, rows, true));
    // The description is the tidied text, subfields joined with a comma and words capitalised,
    // while the original column keeps the codes "?20" and "?21". The debit stays "100.5" as read;
    // the table rounds it only when it is posted.
    QCOMPARE(Rows(rows),
             QStringList({"20240301|Salary March, Acme Ag|300.00||?20SALARY MARCH?21ACME AG|"
                          "20240301|",
                          "20240305|Rent||100.5|RENT|20240305|"}));
    const ImportaMov_Parametri &facts = reader.parametri;
    QCOMPARE(facts.statementCurrency, QStringLiteral("CHF"));
    QCOMPARE(facts.statementOpeningBalance, QStringLiteral("1000.00"));
    QCOMPARE(facts.statementOpeningDate, QStringLiteral("20240301"));
    QCOMPARE(facts.statementClosingBalance, QStringLiteral("1199.50"));
    // 300.00 - 100.50
    QCOMPARE(facts.statementEntriesTotal, QStringLiteral("199.50"));
    // This reader gets no account number or owner from the fixture, and the facts must then stay
    // empty.
    QVERIFY(facts.statementIban.isEmpty() && facts.statementOwner.isEmpty());
    // The file through the reader with its balance check: 1199.50 - 1000.00 = 199.50.
    ImportaMov fromFile(nullptr, Fixture("march.sta"), false);
    // Both statements of the total agree here, so reading through the file must succeed without a
    // warning, as the empty message list below confirms.
    QVERIFY(fromFile.LeggiFileMt940(true));
    // Two entries and no header: unlike the list filled by LeggiRigheMt940(), righe starts with
    // the first entry.
    QCOMPARE(fromFile.righe.GetCount(), 2);
    QVERIFY(MessageKeys().isEmpty());
}

// Each line is read as the one entry of a small message. Where no entry date is given, the value
// date is expected in both date columns.
void TestStatements::mt940EntryLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("row"); // date|income|expenses|value date
    // Six digits of value date, 130102, then four of entry date, 0103. The row's date is the entry
    // date, and the value date has its own column.
    QTest::newRow("entry date") << ":61:1301020103C1234,56NTRFNONREF"
                                << "20130103|1234.56||20130102";
    // The entry date has no year. Taken with the value date's year, 0102 would be 2 January 2013,
    // almost a year before 31 December 2013, so the year after is expected. The next row is the
    // reverse, at the start of January.
    QTest::newRow("into next year") << ":61:1312310102C1,00NTRF" << "20140102|1.00||20131231";
    QTest::newRow("into previous year") << ":61:1401021231C1,00NTRF" << "20131231|1.00||20140102";
    // A debit keeps its digits, "12.5", whereas a credit is given with two decimals: "7,5" further
    // down becomes "7.50".
    QTest::newRow("debit as read") << ":61:130102D12,5NTRF" << "20130102||12.5|20130102";
    // A credit of zero leaves the income cell empty and does not write "0.00".
    QTest::newRow("zero credit") << ":61:130102C0,00NTRF" << "20130102|||20130102";
    // A reversal changes sides: the taken-back credit goes to the expenses, and in the next row
    // the taken-back debit goes to the income.
    QTest::newRow("reversal of credit") << ":61:130102RC5,00NTRF" << "20130102||5.00|20130102";
    QTest::newRow("reversal of debit") << ":61:130102RD5,00NTRF" << "20130102|5.00||20130102";
    // The R stands after the C, so it is a funds code and the amount stays a credit. Only an R
    // before the mark, as in "RC", means a reversal.
    QTest::newRow("funds code") << ":61:130102CR1000,00NTRF" << "20130102|1000.00||20130102";
    // 0.005 lies exactly between 0.00 and 0.01 and goes up.
    QTest::newRow("half up") << ":61:130102C0,005NTRF" << "20130102|0.01||20130102";
    // 30 February does not exist: both dates stay empty, but the entry and its amount are kept.
    QTest::newRow("no such day") << ":61:130230C1,00" << "|1.00||";
    // A tag with nothing after it still makes an entry, with all cells empty; it is not dropped
    // silently.
    QTest::newRow("alone") << ":61:" << "|||";
    QTest::newRow("year only") << ":61:13" << "|||";
    // The first two digits are full-width characters. They do not count as digits of a date, so no
    // date is read, yet the amount after them is found.
    QTest::newRow("wide digits") << QString::fromUtf8(":61:１３0102C1,00") << "|1.00||";
    // Blanks may stand between any two fields of the line.
    QTest::newRow("blanks around the amount")
        << ":61:240505D   12,50   NTRF" << "20240505||12.50|20240505";
    // All fields at once: value date 240505, entry date 0506, reversed credit RC, funds code N,
    // amount. The reversal puts the 1000.00 into the expenses.
    QTest::newRow("blanks between every field")
        << ":61: 240505 0506 RC N 1000,00 NTRFNONREF" << "20240506||1000.00|20240505";
    // Blanks between C and R do not change the reading: the R is still a funds code, not a
    // reversal.
    QTest::newRow("blanks before a funds code and a credit")
        << ":61:240505  C  R  7,5 NTRF" << "20240505|7.50||20240505";
}

void TestStatements::mt940EntryLines()
{
    QFETCH(QString, line);
    QFETCH(QString, row);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    ImportaMov reader(nullptr, QString(), false);
    ListaContCampo rows;
    QVERIFY(reader.LeggiRigheMt940(QStringLiteral(":20:X\n") + line + QStringLiteral("\n-\n"),
                                   rows, true));
    // The header and one entry, also for the lines that are cut short.
    QCOMPARE(rows.GetCount(), 2);
    const ContCampo &read = rows.At(1);
    // Columns 1, 3, 4 and 6; the description and the original text are left to mt940Blocks().
    QCOMPARE(QStringList({read[1], read[3], read[4], read[6]}).join(QLatin1Char('|')), row);
}

void TestStatements::mt940Blocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows"); // date|description|income|expenses|original
    QTest::addColumn<QString>("facts");    // currency|opening|opening date|closing|total
    // "0," and "1," are amounts without decimals. The opening balance of zero is given as an empty
    // text, but its date and currency are kept: "EUR||20130101|1.00|1.00".
    QTest::newRow("subfields")
        << ":60F:C130101EUR0,\n:61:130102C1,NTRF\n:86:?20PAYMENT?21INVOICE 4711\n"
           ":62F:C130102EUR1,00\n"
        << QStringList({"20130102|Payment, Invoice 4711|1.00||?20PAYMENT?21INVOICE 4711"})
        << "EUR||20130101|1.00|1.00";
    // The free line after the entry line (its supplementary details) stays in the text after
    // the information that replaces the rest.
    QTest::newRow("86 lines then NS block")
        << ":61:130102C1,00NTRF\nFREE TEXT\n:86:FIRST\nSECOND\n:86:THIRD\n"
           ":NS:01FIRST CODE\n15TOO HIGH\n02KEPT\n170042 MAIN TEXT 99\n"
        << QStringList({"20130102|Main Text First Code Kept / Free Text|1.00||MAIN TEXT\nFIRST "
                        "CODE\nKEPT"})
        << "||||1.00";
    // An :86: before the first :61: speaks of the whole statement, so its text must not end up in
    // the entry that follows. The debit makes the total negative.
    QTest::newRow("statement information ignored")
        << ":20:X\n:86:STATEMENT INFO\n:61:130102D2,00\n:86:ENTRY\n"
        << QStringList({"20130102|Entry||2.00|ENTRY"}) << "||||-2.00";
    // With no :86: and no end line, the free lines are the entry's text: joined with a blank in
    // the description, with line breaks in the original. The last entry has to be completed when
    // the text ends.
    QTest::newRow("free lines to the end")
        << ":61:130102C1,00\nLAST WORDS\nMORE"
        << QStringList({"20130102|Last Words More|1.00||LAST WORDS\nMORE"}) << "||||1.00";
    // The opening balance, its date and the currency come from the first statement, the closing
    // balance from the last. The total is 1.00 - 1.00 = 0, which is given as an empty text.
    QTest::newRow("two statements")
        << ":60F:D130131EUR1234,5\n:61:130131C1,00\n:62F:D130131EUR1233,50\n-\n"
           ":60F:D130131EUR1233,50\n:61:130201D1,00\n:62F:C130201GBP0,50"
        << QStringList({"20130131||1.00||", "20130201|||1.00|"})
        << "EUR|-1234.50|20130131|0.50|";
    // The :65: balance ends the first entry but gives no fact: currency and closing balance stay
    // empty, and the entry after it is still read, 1.00 + 2.00 = 3.00.
    QTest::newRow("entry before 65")
        << ":61:130102C1,00\n:65:C130103EUR1,00\n:61:130103C2,00\n"
        << QStringList({"20130102||1.00||", "20130103||2.00||"}) << "||||3.00";
    // Balance lines too short to hold a date, currency and amount leave the facts empty and do not
    // stop the entries from being read.
    QTest::newRow("short balance lines")
        << ":60F:C13\n:61:130102C1,00\n:62F:\n"
        << QStringList({"20130102||1.00||"}) << "||||1.00";
}

void TestStatements::mt940Blocks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    QFETCH(QString, facts);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    ImportaMov reader(nullptr, QString(), false);
    ListaContCampo read;
    QVERIFY(reader.LeggiRigheMt940(text, read, true));
    QStringList got;
    // Starts after the header row and takes the first five columns; the value date is checked in
    // mt940EntryLines().
    for (int i = 1; i < read.GetCount(); ++i)
        got << QStringList({read.At(i)[1], read.At(i)[2], read.At(i)[3], read.At(i)[4],
                            read.At(i)[5]})
                   .join(QLatin1Char('|'));
    QCOMPARE(got, rows);
    const ImportaMov_Parametri &p = reader.parametri;
    // Joined into one text, so a fact that should be empty is checked as well: "||||3.00" allows
    // nothing but the total.
    QCOMPARE(QStringList({p.statementCurrency, p.statementOpeningBalance, p.statementOpeningDate,
                          p.statementClosingBalance, p.statementEntriesTotal})
                 .join(QLatin1Char('|')),
             facts);
}

void TestStatements::mt940BadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries"); // -1: refused
    QTest::addColumn<QString>("description"); // refused: the message's key
    // A message of MT940 tags that breaks off is a damaged statement; bytes without any tag
    // are no statement at all.
    QTest::newRow("no entry line") << QByteArray(":20:X\n:25:Y\n:60F:C130101EUR1,00\n") << -1
                                   << "ESTRATTO_RIFIUTATO";
    // No tag at all, so the answer is the general one for an invalid file, not that of a damaged
    // statement.
    QTest::newRow("empty file") << QByteArray() << -1 << "ERR_FILENONVALIDO";
    // Six bytes, one of them zero, hence the explicit length.
    QTest::newRow("random bytes") << QByteArray("\x01\xff\x7f\x00zz", 6) << -1
                                  << "ERR_FILENONVALIDO";
    // The decodings, each in a whole statement (opening, entry, closing, end line).
    const QByteArray head = ":20:X\n:60F:C130101EUR0,\n";
    // The closing balance fits the head and the single entry used below, 0 + 1.00 = 1.00, so the
    // balances give no cause for complaint.
    const QByteArray tail = ":62F:C130102EUR1,00\n-\n";
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xff\xfe", 2) +
               Utf16(QString::fromUtf8(head + ":61:130102C1,00NTRF\n:86:ZüRICH\n" + tail))
        << 1 << QString::fromUtf8("Zürich");
    // The byte FC is "ü" in Latin-1 and is not valid UTF-8, so this text can only be read with the
    // 8-bit decoding.
    QTest::newRow("8-bit text") << head + QByteArray(":61:130102C1,00NTRF\n:86:Z\xfcRICH\n") + tail
                                << 1 << QString::fromUtf8("Zürich");
    // An information text of a million further lines. All of them belong to the one entry, and the
    // expected description holds the repeated "L" just once.
    QByteArray many = head + ":61:130102C1,00NTRF\n:86:START\n";
    for (int i = 0; i < 1000000; ++i)
        many += "L\n";
    QTest::newRow("a million continuation lines") << many + tail << 1 << "Start L";
}

void TestStatements::mt940BadInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(QString, description);
    const QString name = Path("bad.sta");
    QVERIFY(WriteBytes(name, bytes));
    ImportaMov reader(nullptr, name, false);
    // An entry count of 0 or more in the table stands for success, -1 for a refusal.
    QCOMPARE(reader.LeggiFileMt940(true), entries >= 0);
    if (entries < 0) {
        QCOMPARE(reader.righe.GetCount(), 0);
        QCOMPARE(MessageKeys(), QStringList({description}));
        const QStringList extras = MessageExtras(qPrintable(description));
        // The extra text begins with the file's path; a damaged statement may have more after it.
        QVERIFY2(extras.first().startsWith(name), qPrintable(extras.first()));
        return;
    }
    QCOMPARE(reader.righe.GetCount(), entries);
    // Without a document the rows keep the statement's column numbers.
    QCOMPARE(reader.righe.At(0).GetCampo(2), description);
}

void TestStatements::mt940WithoutEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Both statements are complete, with reference, opening and closing balance. The information
    // text between them is not taken for an entry.
    QTest::newRow("two statements without entries")
        << ":20:A\n:60F:C240501EUR5,00\n:86:NO MOVEMENTS\n:62F:C240531EUR5,00\n-\n"
           ":20:B\n:60F:C240601EUR5,00\n:62F:C240630EUR5,00\n-\n"
        << "ESTRATTO_VUOTO";
    // The closing balance is enough to make the statement whole; the "-" line may be missing.
    QTest::newRow("one statement, without end line")
        << ":20:A\n:60F:C240501EUR5,00\n:62F:C240531EUR5,00" << "ESTRATTO_VUOTO";
    // Without a closing balance the statement is not whole, and this call says just that the file
    // is invalid. The same kind of text read from a file, in mt940BadInput(), is refused as a
    // damaged statement.
    QTest::newRow("one statement, cut off") << ":20:A\n:60F:C240501EUR5,00\n"
                                             << "ERR_FILENONVALIDO";
    // Balances with no :20: before them belong to no statement.
    QTest::newRow("balances without a statement")
        << ":60F:C240501EUR5,00\n:62F:C240531EUR5,00\n" << "ERR_FILENONVALIDO";
    QTest::newRow("no text") << "" << "ERR_FILENONVALIDO";
}

// A text of whole statements that hold no entry is refused for that, as the open of such a
// file refuses it; a text without any whole statement is no statement file.
void TestStatements::mt940WithoutEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // No such file is written; the reader gets its text from the argument.
    ImportaMov reader(nullptr, QStringLiteral("statements.sta"), false);
    ListaContCampo rows;
    QVERIFY(!reader.LeggiRigheMt940(text, rows, true));
    // The header row is missing too, as after any refusal tested here.
    QCOMPARE(rows.GetCount(), 0);
    QCOMPARE(MessageKeys(), QStringList({message}));
}

// Two good files and a broken one go into the same book one after the other, so the test also
// shows that an import adds to the rows already there.
void TestStatements::statementsIntoCashBook()
{
    CashBook book;
    QVERIFY(book.logic);
    const QVector<int> columns = {Transactions::Date, Transactions::Description,
                                  CashTransactions::Income, CashTransactions::Expenses,
                                  Transactions::DateValue, Transactions::ExternalReference};
    {
        // Reading and posting are called as two steps here; ImportaMt940() and ImportaIso20022()
        // below do both in one call.
        ImportaMov importer(book.logic, Fixture("march.053.xml"), false);
        QVERIFY(importer.LeggiIso20022(true));
        QVERIFY(importer.ImportaRigheEstratto(false));
    }
    QCOMPARE(book.Transactions(columns),
             QStringList({"20240301|Salary March|300.00||20240302|R-001",
                          "20240305|L'Atelier / Invoice 77||100.00||"}));
    {
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        ImportaMov importer(book.logic, Fixture("march.sta"), false);
        QVERIFY(importer.ImportaMt940(true));
        QCOMPARE(importer.parametri.statementClosingBalance, QStringLiteral("1199.50"));
    }
    // The first two rows are those of the camt file. The MT940 rows follow them, although one has
    // the same date and amount as a row already there: nothing is dropped as a duplicate. The
    // debit read as "100.5" is now "100.50", in the book's two decimals.
    QCOMPARE(book.Transactions(columns).mid(2),
             QStringList({"20240301|Salary March, Acme Ag|300.00||20240301|",
                          "20240305|Rent||100.50|20240305|"}));
    // A malformed file adds nothing; the refusal names the file and where it breaks off.
    const QString bad = Path("cut.xml");
    // The text ends in the middle of an amount, with every element still open.
    QVERIFY(WriteBytes(bad, "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">"
                            "<BkToCstmrStmt><Stmt><Ntry><Amt>5"));
    ImportaMov importer(book.logic, bad, false);
    QVERIFY(!importer.ImportaIso20022(true));
    // Still the four rows of the two good files.
    QCOMPARE(book.Transactions(columns).size(), 4);
    const QStringList refusals = MessageExtras("ESTRATTO_RIFIUTATO");
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().startsWith(bad), qPrintable(refusals.first()));
}

void TestStatements::statementOpenedAsCashBook_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("balance");
    // No opening balance: 1000.00 - (300.00 - 100.00) = 800.00, balance back to 1000.00.
    QTest::newRow("camt.053") << Fixture("march.053.xml") << "Rossi SA"
                              << "CH9300762011623852957" << "800.00" << "1000.00";
    // 1000.00 + 300.00 - 100.50 = 1199.50
    QTest::newRow("MT940") << Fixture("march.sta") << "" << "" << "1000.00" << "1199.50";

    // Two statements of one account in one file: the book opens with the first one's opening
    // balance, 1000.00; + 300.00 - 100.00 = 1200.00, the second statement's closing balance.
    const auto balance = [](const char *code, const char *amount) -> QByteArray {
        return QByteArray("<Bal><Tp><CdOrPrtry><Cd>") + code +
               "</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">" + amount +
               "</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2024-03-31</Dt></Dt></Bal>";
    };
    // An entry with a date of its own, which the two-statement file needs, as Entry() has a fixed
    // one.
    const auto entry = [](const char *amount, const char *side, const char *date) -> QByteArray {
        return QByteArray("<Ntry><Amt Ccy=\"CHF\">") + amount + "</Amt><CdtDbtInd>" + side +
               "</CdtDbtInd><Sts>BOOK</Sts><BookgDt><Dt>" + date +
               "</Dt></BookgDt><AddtlNtryInf>X</AddtlNtryInf></Ntry>";
    };
    // Takes any number of statements, so that two of them can stand in one message.
    const auto camt = [](const QByteArray &statements) -> QByteArray {
        return QByteArray("<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:"
                          "xsd:camt.053.001.02\"><BkToCstmrStmt>") +
               statements + "</BkToCstmrStmt></Document>";
    };
    // The same account stands in every statement built here, which is what lets two statements
    // become one book.
    const QByteArray account("<Acct><Id><IBAN>CH93</IBAN></Id><Ccy>CHF</Ccy>"
                             "<Ownr><Nm>Rossi SA</Nm></Ownr></Acct>");
    const QString two = Path("two-statements.053.xml");
    // The first statement closes at 1300.00, where the second opens. The files are written while
    // the data table is built; if that fails, the function returns and the remaining rows are not
    // added.
    QVERIFY(WriteBytes(two, camt(QByteArray("<Stmt>") + account + balance("OPBD", "1000.00") +
                                 balance("CLBD", "1300.00") + entry("300.00", "CRDT", "2024-03-01") +
                                 "</Stmt><Stmt>" + account + balance("OPBD", "1300.00") +
                                 balance("CLBD", "1200.00") + entry("100.00", "DBIT", "2024-04-01") +
                                 "</Stmt>")));
    QTest::newRow("two statements") << two << "Rossi SA" << "CH93" << "1000.00" << "1200.00";
    // An opening balance that is no amount is not written into the book: the opening comes
    // from the closing balance, 1200.00 - (300.00 - 100.00) = 1000.00.
    const QString bad = Path("bad-opening.053.xml");
    QVERIFY(WriteBytes(bad, camt(QByteArray("<Stmt>") + account + balance("OPBD", "abc") +
                                 balance("CLBD", "1200.00") + entry("300.00", "CRDT", "2024-03-01") +
                                 entry("100.00", "DBIT", "2024-03-02") + "</Stmt>")));
    QTest::newRow("opening no amount") << bad << "Rossi SA" << "CH93" << "1000.00" << "1200.00";
}

void TestStatements::statementOpenedAsCashBook()
{
    QFETCH(QString, file);
    QFETCH(QString, owner);
    QFETCH(QString, iban);
    QFETCH(QString, opening);
    QFETCH(QString, balance);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    // Has to come before the opening: it is what lets the manager turn a statement into a book. It
    // is called in each test that opens one, since the globals are made anew every time.
    InstallaImportatoreEstratti();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document =
        manager->ApriFile(file, QString(), false, true, false, false, false);
    QVERIFY(document);
    // The new document must be a cash book; for any other kind the cast gives null.
    auto *cassa = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(cassa);
    // The owner becomes the first heading line and the IBAN the second. The MT940 file gives
    // neither, and both are then expected empty.
    QCOMPARE(document->GetDatiBase().intestazione1, owner);
    QCOMPARE(document->GetDatiBase().intestazione2, iban);
    QCOMPARE(cassa->GetDatiBaseConta().DivisaBase, QStringLiteral("CHF"));
    QCOMPARE(cassa->GetTabMovimenti()->GetRowCount(), 2);
    // The opening is what the importer wrote into the account, the balance what the book makes of
    // it with the two entries; together they show that each amount landed on the right side.
    QCOMPARE(cassa->CashAccountField(Accounts::Opening), opening);
    QCOMPARE(cassa->CashAccountField(Accounts::Balance), balance);
    manager->Release(document, false);
}

// Any of these inputs, opened as a file, gets the same answer: the general message for an invalid
// file, even the cut statement, which the reader called directly refuses as a damaged one.
void TestStatements::notStatementsOpenNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut camt") << QByteArray("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
                                            "camt.053.001.02\"><BkToCstmrStmt><Stmt><Ntry>");
    // Six bytes with a zero among them, so the length is given.
    QTest::newRow("random bytes") << QByteArray("\x01\xff\x7f\x00zz", 6);
    QTest::newRow("empty") << QByteArray();
    // It has tags, but neither an entry nor a balance.
    QTest::newRow("text without entries") << QByteArray(":20:X\n:25:Y\n");
}

void TestStatements::notStatementsOpenNothing()
{
    QFETCH(QByteArray, bytes);
    InstallaImportatoreEstratti();
    // The extension belongs to no statement format, so the content has to decide.
    const QString name = Path("not-a-statement.xyz");
    QVERIFY(WriteBytes(name, bytes));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Counted before the attempt, so that a book made for the import and then left open would be
    // noticed.
    const int open = manager->GetDocuments().size();
    QVERIFY(!manager->ApriFile(name, QString(), false, true, false, false, false));
    QCOMPARE(manager->GetDocuments().size(), open);
    // One message, and its text is the path and nothing else.
    QCOMPARE(MessageExtras("ERR_FILENONVALIDO"), QStringList({name}));
}

// The cash book a statement became, saved and opened again, holds the same headings,
// currency, transactions and balances.
void TestStatements::statementBookSavedAndReopened()
{
    QFETCH(QString, file);
    QFETCH(QString, opening);
    QFETCH(QString, balance);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    InstallaImportatoreEstratti();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->ApriFile(file, QString(), false, true, false, false, false);
    QVERIFY(document);
    auto *cassa = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(cassa);
    const QString saved = TipoFile::NormalizzaPath(Path("statement.ac2"));
    // The headings and both tables are copied, because the document they come from is released
    // before they are compared.
    const DatiBaseCartella heads = document->GetDatiBase();
    const ListaRighe rows = cassa->GetTabMovimenti()->GetRighe();
    const ListaRighe accounts = cassa->GetTabConti()->GetRighe();
    QVERIFY(FileCartella::SaveAs(*document, saved, false, false));
    // Released before the file is opened again, so that the second book comes from the saved file
    // and not from the document still in memory.
    manager->Release(document, false);

    KivCartella *again = manager->ApriFile(saved, QString(), false, true, false, false, false);
    QVERIFY(again);
    auto *reopened = qobject_cast<ContCassa *>(again->GetAction());
    QVERIFY(reopened);
    // The comparisons come after a full recheck of the reopened book, so the values must not only
    // have been saved but also hold when the book works through them again.
    reopened->RecheckAll();
    QCOMPARE(again->GetDatiBase().intestazione1, heads.intestazione1);
    QCOMPARE(again->GetDatiBase().intestazione2, heads.intestazione2);
    QCOMPARE(reopened->GetDatiBaseConta().DivisaBase, QStringLiteral("CHF"));
    // Cells() lists each filled column with its id, so a value lost, added or moved by the saving
    // shows up here.
    QCOMPARE(Cells(reopened->GetTabMovimenti()->GetRighe()), Cells(rows));
    QCOMPARE(Cells(reopened->GetTabConti()->GetRighe()), Cells(accounts));
    QCOMPARE(reopened->CashAccountField(Accounts::Opening), opening);
    QCOMPARE(reopened->CashAccountField(Accounts::Balance), balance);
    manager->Release(again, false);
}

// Amounts that are no amounts, through a real import into a cash book: the statement is
// refused whole, naming the first entry that has none; not even the good amount is posted,
// since a statement imported in part no longer adds up to its balances.
void TestStatements::badAmountsRefusedWhole()
{
    CashBook book;
    QVERIFY(book.logic);
    const QString name = Path("bad-amounts.053.xml");
    // The good amount stands last, so the first entry without a valid one is "abc". Reading such a
    // file succeeds, as "bad amounts" in camtBadInput_data() shows; it is the import into a book
    // that refuses it.
    QVERIFY(WriteBytes(name, Camt053(QByteArray(), Entry("abc", "CRDT") + Entry("1e5", "DBIT") +
                                                       Entry("5.00", "CRDT"))));
    // Whatever was reported while the book was being made must not count among the refusals below.
    ToolMgr::GetMsgMgr()->ClearList(true);
    {
        ImportaMov importer(book.logic, name, false);
        QVERIFY(!importer.ImportaIso20022(true));
    }
    // No rows at all: the 5.00 was not posted either.
    QCOMPARE(book.Transactions({Transactions::Date, CashTransactions::Income,
                                CashTransactions::Expenses}),
             QStringList());
    const QStringList refusals = MessageExtras("ESTRATTO_RIFIUTATO");
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().startsWith(name) && refusals.first().contains(QLatin1String("abc")),
             qPrintable(refusals.first()));
    // The refusal comes before any row reaches the table, so the table's own complaint about a
    // number must not appear.
    QVERIFY(MessageExtras("ERR_VALNUMERICO").isEmpty());
}

// The same into a double-entry book: no row, and no account side taken from a text that is
// no amount.
void TestStatements::badAmountsRefusedIntoDoubleEntry()
{
    // init() registers only the cash book, and without this the double-entry document would have
    // no logic.
    RegisterContDoppia();
    // Registers an empty logic again when the function ends, also after a failed check, so that
    // the tests that follow find the cash book alone.
    const auto unregister = qScopeGuard([] {
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    });
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    auto *logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
    QVERIFY(logic);
    logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
    ListaRighe none = logic->GetTabMovimenti()->GetRighe();
    none.RemoveAll();
    logic->GetTabMovimenti()->SetRighe(none);
    const QString name = Path("bad-amounts-double.053.xml");
    // Here the good amount comes first. An import that posted row by row would have written the
    // 5.00 before it met "1e5", so the empty table proves that the amounts are checked before
    // anything is posted.
    QVERIFY(WriteBytes(name, Camt053(QByteArray(), Entry("5.00", "CRDT") + Entry("1e5", "DBIT") +
                                                       Entry("abc", "CRDT"))));
    ToolMgr::GetMsgMgr()->ClearList(true);
    // Starts as true, the value that fails the check below, so only a refusal by the import lets
    // the test pass.
    bool imported = true;
    {
        ImportaMov importer(logic, name, false);
        // Set before the import, so that the rows have an account and the refusal is about the
        // amount.
        importer.parametri.destAccount = QStringLiteral("1020");
        imported = importer.ImportaIso20022(true);
    }
    // The results are copied and the document is released before the first check, because a
    // failing check returns at once and would leave the document open.
    const int rows = logic->GetTabMovimenti()->GetRowCount();
    const QStringList refusals = MessageExtras("ESTRATTO_RIFIUTATO");
    ToolMgr::GetCartMgr()->Release(document, false);
    QVERIFY(!imported);
    QCOMPARE(rows, 0);
    QCOMPARE(refusals.size(), 1);
    // The second entry is the first without an amount.
    QVERIFY2(refusals.first().contains(QLatin1String("1e5")), qPrintable(refusals.first()));
}

// The document files the reader refuses stay refused with the statement importer installed,
// and no book is left open for them.
void TestStatements::invalidDocumentsStillRefused()
{
    // With the importer installed a file has a second way of being opened. These damaged documents
    // must not be taken for statements on that way.
    InstallaImportatoreEstratti();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const int open = manager->GetDocuments().size();
    for (const char *fixture : {"unittest/test_fine_insistente_xyz.ac2",
                                "unittest/test_file_non_valido.ac2",
                                "unittest/test_file_non_valido_2.ac2",
                                "unittest/test_file_non_valido_3.ac2"}) {
        const QString name = TestSuite::Instance()->GetTestDataPath() + QLatin1String(fixture);
        // On a failure the name of the fixture is printed, as the loop would otherwise not show
        // which file was opened.
        QVERIFY2(!manager->ApriFile(name, QString(), false, true, false, false, false), fixture);
        // Counted after each file, so a book left open is put down to the file that caused it.
        QCOMPARE(manager->GetDocuments().size(), open);
    }
}

// A statement in another currency than the settings' gives its currency to the new cash book,
// and the headers that name the base currency say so; the first view of the transactions
// hides the category columns, which a statement never fills.
void TestStatements::statementBookShowsItsCurrency()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    InstallaImportatoreEstratti();
    const QString name = Path("euro.053.xml");
    // The account, the balance and the entry all name EUR, and no other currency appears in the
    // file.
    QVERIFY(WriteBytes(
        name,
        QByteArray("<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:"
                   "xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt><Acct><Id><IBAN>DE89</IBAN></Id>"
                   "<Ccy>EUR</Ccy><Ownr><Nm>Muster GmbH</Nm></Ownr></Acct>"
                   "<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"EUR\">500.00"
                   "</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2024-03-31</Dt></Dt></Bal>"
                   "<Ntry><Amt Ccy=\"EUR\">50.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                   "<BookgDt><Dt>2024-03-02</Dt></BookgDt><AddtlNtryInf>X</AddtlNtryInf></Ntry>"
                   "</Stmt></BkToCstmrStmt></Document>")));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->ApriFile(name, QString(), false, true, false, false, false);
    QVERIFY(document);
    // Releases the document however the function ends. The guard is declared after the manager and
    // the document it refers to, so it runs while both still exist, and before cleanup() deletes
    // the globals.
    const auto release = qScopeGuard([&] { manager->Release(document, false); });
    auto *cassa = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(cassa);
    QCOMPARE(cassa->GetDatiBaseConta().DivisaBase, QStringLiteral("EUR"));
    const KDTabDati *moves = cassa->GetTabMovimenti();
    QVERIFY(moves);
    const StruVista &columns = moves->GetStruttura().GetColonne();
    // The columns that hold amounts in the base currency; the currency stands in the second line
    // of their headers.
    for (const int id : {CashTransactions::Income, CashTransactions::Expenses,
                         CashTransactions::Balance})
        QCOMPARE(columns.GetDefCampoById(id).Header2, QStringLiteral("EUR"));
    StruVista first;
    // Fills the local copy with view 1. The check of its number makes sure that the view was
    // found, since the widths of an unfilled one would prove nothing.
    moves->GetStruttura().GetView(1, first);
    QCOMPARE(first.Number, 1);
    // A width of 0 hides the column in this view only; it is still part of the table.
    QCOMPARE(first.GetDefCampoById(CashTransactions::Category).Width, 0);
    QCOMPARE(first.GetDefCampoById(CashTransactions::CategoryDes).Width, 0);
    // The counter-check: the income column must stay visible, so the zeros above are not just the
    // widths of an empty view.
    QVERIFY(first.GetDefCampoById(CashTransactions::Income).Width > 0);
}

QTEST_MAIN(TestStatements)
#include "tst_statements.moc"
