// Bank statements as banks write them, into the books: every fixture dialect imported with its
// entries, amounts, sides, dates and counterparties; every damaged file refused whole before a
// row or an option reaches the document; the statement's currency held against the account's;
// long texts cut at a word with the rest kept; files that are no files refused unread; and the
// books' invariants over generated statements.
#include "kivtest.h"

#include "appglobals.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contatext.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "damagedstatements.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "testsuite.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kiv::col;

namespace {

QString Fixture(const char *name)
{
    return TestSuite::Instance()->GetTestDataPath() + QStringLiteral("unittest/statements/") +
           QString::fromLatin1(name);
}

bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of the messages posted so far, in order.
QStringList MessageKeys()
{
    QStringList keys;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        keys << messages->GetMessage(id).msgId.section(QLatin1String("::"), -1);
    return keys;
}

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

// The options dialog must never be reached by a file the reader refuses: every call is
// counted, and the answer accepts the options given.
class CountedOptions final : public kiv::ImportOptionsDialogs
{
public:
    CountedOptions() { previous = kiv::SetImportOptionsDialogs(this); }
    ~CountedOptions() override { kiv::SetImportOptionsDialogs(previous); }
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &params, bool, bool) override
    {
        ++calls;
        if (!destAccount.isEmpty())
            params.destAccount = destAccount;
        return true;
    }
    int calls = 0;
    QString destAccount;
    kiv::ImportOptionsDialogs *previous = nullptr;
};

// A new book of the document manager (cash book, double entry, multi-currency double entry),
// without transactions, given back at the end.
class Book
{
public:
    Book(int group, int number, const QString &currency)
    {
        ParametriNuovoFile params(IdApplicazione(group, number, 100));
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
        if (!logic)
            return;
        logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
        logic->DatiBaseConta().DivisaBase = currency;
        ListaRighe none = Transactions()->GetRighe();
        none.RemoveAll();
        Transactions()->SetRighe(none);
    }
    ~Book()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    KDTabDati *Transactions() const { return logic->GetTabMovimenti(); }
    // Accounts "id=opening" or "id=opening=currency" (double entry), then a full recheck.
    void SetAccounts(const QStringList &ids) const
    {
        KDTabDati *table = logic->GetTabConti();
        ListaRighe rows = table->GetRighe();
        rows.RemoveAll();
        for (const QString &id : ids) {
            TipoRiga row;
            row.SetCampo(Accounts::Account, id.section(QLatin1Char('='), 0, 0));
            row.SetCampo(Accounts::BClass, id.startsWith(QLatin1Char('1')) ? QStringLiteral("1")
                                                                           : QStringLiteral("4"));
            const QString opening = id.section(QLatin1Char('='), 1, 1);
            const QString currency = id.section(QLatin1Char('='), 2, 2);
            if (!currency.isEmpty())
                row.SetCampo(Accounts::Currency, currency);
            row.SetCampo(logic->GetDatiBaseConta().MultiValuta ? Accounts::OpeningCurrency
                                                               : Accounts::Opening,
                         opening);
            rows.AppendRiga(row, true);
        }
        table->SetRighe(rows);
        logic->RecheckAll();
    }
    QString Balance(const QString &id) const
    {
        KDTabDati *table = logic->GetTabConti();
        int row = -1;
        if (!table->FindRiga(Accounts::Account, id, row))
            return QStringLiteral("<missing>");
        QString text;
        table->GetCampo(row, Accounts::Balance, text);
        return text;
    }
    QStringList Rows(const QVector<int> &columns) const
    {
        QStringList list;
        const KDTabDati *table = Transactions();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QStringList cells;
            for (int id : columns) {
                QString text;
                table->GetCampo(row, id, text);
                cells << text;
            }
            list << cells.join(QLatin1Char('|'));
        }
        return list;
    }

    KivCartella *document = nullptr;
    ContBase *logic = nullptr;
};

const QVector<int> kCashColumns = {Transactions::Date,       Transactions::Description,
                                   CashTransactions::Income, CashTransactions::Expenses,
                                   Transactions::DateValue,  Transactions::ExternalReference};

bool Importa(ContBase *logic, const QString &file, bool camt)
{
    ImportaMov importer(logic, file, false);
    return camt ? importer.ImportaIso20022(true) : importer.ImportaMt940(true);
}

// A generated statement: its bytes and, computed beside them, the signed amounts of its
// entries and its balances.
struct Generated
{
    QByteArray bytes;
    QStringList amounts; // signed, two decimals: "+12.30", "-0.05"
    QString opening;
    QString closing;
};

// Words of bank texts, some with digits, long enough together to need a cut.
const char *const kWords[] = {"RECHNUNG", "2024-117", "MIETE",      "GEBUEHR", "LOHN", "JULI",
                              "AG",       "GMBH",     "MUELLER",    "ROSSI",   "SA",   "RF18ABC",
                              "ZAHLUNG",  "DANKE",    "KUNDENNR",   "55123",   "VOM",  "BUERO",
                              "PROJEKT",  "WEBSITE",  "TEILBETRAG", "ZWEI",    "E.V.", "IBAN"};

QString Words(QRandomGenerator &random, int minLength, int maxLength)
{
    const int wanted = random.bounded(minLength, maxLength + 1);
    QString text;
    while (text.size() < wanted) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QLatin1String(kWords[random.bounded(int(sizeof kWords / sizeof *kWords))]);
    }
    return text.left(maxLength).trimmed();
}

// Amount text of a cent count with 0, 1 or 2 decimals as the statement writes it ("," for
// MT940, "." for camt); the value is the same whatever the decimals shown.
QString AmountText(qint64 cents, int decimals, QChar point)
{
    const QString whole = QString::number(cents / 100);
    const int rest = int(cents % 100);
    if (decimals == 0)
        return whole + (point == QLatin1Char(',') ? QStringLiteral(",") : QString());
    if (decimals == 1)
        return whole + point + QString::number(rest / 10);
    return whole + point + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
}

// Random cent counts whose 0- and 1-decimal forms lose nothing.
qint64 RandomCents(QRandomGenerator &random, int decimals)
{
    qint64 cents = random.bounded(1, 5000000);
    if (decimals == 0)
        cents = (cents / 100 + 1) * 100;
    else if (decimals == 1)
        cents = (cents / 10 + 1) * 10;
    return cents;
}

Generated GenerateCamt(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    Generated g;
    const qint64 openingCents = random.bounded(-500000, 500000);
    CDecimal total = CDecimal(QString::number(openingCents)) / CDecimal(QStringLiteral("100"));
    g.opening = total.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
    QByteArray entries;
    for (int i = 0; i < count; ++i) {
        const int decimals = random.bounded(3);
        const qint64 cents = RandomCents(random, decimals);
        const bool debit = random.bounded(2) == 0;
        const CDecimal amount = CDecimal(QString::number(cents)) / CDecimal(QStringLiteral("100"));
        total += debit ? amount.Negativo() : amount;
        g.amounts << (debit ? QStringLiteral("-") : QStringLiteral("+")) +
                         amount.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
        QByteArray ustrd;
        for (int u = random.bounded(0, 4); u > 0; --u)
            ustrd += "<Ustrd>" + Words(random, 10, 140).toUtf8() + "</Ustrd>";
        entries += "<Ntry><Amt Ccy=\"CHF\">" +
                   AmountText(cents, decimals, QLatin1Char('.')).toUtf8() + "</Amt><CdtDbtInd>" +
                   (debit ? "DBIT" : "CRDT") + "</CdtDbtInd><BookgDt><Dt>2024-" +
                   QByteArray::number(random.bounded(1, 13)).rightJustified(2, '0') + "-" +
                   QByteArray::number(random.bounded(1, 29)).rightJustified(2, '0') +
                   "</Dt></BookgDt><NtryDtls><TxDtls><RltdPties><" + (debit ? "Cdtr" : "Dbtr") +
                   "><Nm>PARTY " + QByteArray::number(i) + "</Nm></" + (debit ? "Cdtr" : "Dbtr") +
                   "></RltdPties><RmtInf>" + ustrd + "</RmtInf></TxDtls></NtryDtls></Ntry>\n";
    }
    g.closing = total.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
    const auto balance = [](const char *code, const QString &amount) -> QByteArray {
        const bool negative = amount.startsWith(QLatin1Char('-'));
        return "<Bal><Tp><CdOrPrtry><Cd>" + QByteArray(code) +
               "</Cd></CdOrPrtry></Tp><Amt Ccy=\"CHF\">" +
               (negative ? amount.mid(1) : amount).toUtf8() + "</Amt><CdtDbtInd>" +
               (negative ? "DBIT" : "CRDT") + "</CdtDbtInd><Dt><Dt>2024-12-31</Dt></Dt></Bal>\n";
    };
    g.bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:"
              "tech:xsd:camt.053.001.0" +
              QByteArray::number(2 + int(seed % 7)) +
              "\"><BkToCstmrStmt><Stmt><Id>G</Id><Acct><Ccy>CHF</Ccy></Acct>\n" +
              balance("OPBD", g.opening) + balance("CLBD", g.closing) + entries +
              "</Stmt></BkToCstmrStmt></Document>\n";
    return g;
}

Generated GenerateMt940(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    Generated g;
    const qint64 openingCents = random.bounded(-500000, 500000);
    CDecimal total = CDecimal(QString::number(openingCents)) / CDecimal(QStringLiteral("100"));
    g.opening = total.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
    const auto balance = [](const char *tag, const CDecimal &amount) -> QByteArray {
        const QString text =
            amount.Abs().GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
        return QByteArray(tag) + (amount.Segno() < 0 ? "D" : "C") + "241231CHF" +
               QString(text).replace(QLatin1Char('.'), QLatin1Char(',')).toUtf8() + "\n";
    };
    QByteArray text = ":20:GEN\n:25:ACCOUNT\n:28C:1/1\n" + balance(":60F:", total);
    for (int i = 0; i < count; ++i) {
        const int decimals = random.bounded(3);
        const qint64 cents = RandomCents(random, decimals);
        const bool debit = random.bounded(2) == 0;
        const CDecimal amount = CDecimal(QString::number(cents)) / CDecimal(QStringLiteral("100"));
        total += debit ? amount.Negativo() : amount;
        g.amounts << (debit ? QStringLiteral("-") : QStringLiteral("+")) +
                         amount.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
        const QByteArray date = "24" +
                                QByteArray::number(random.bounded(1, 13)).rightJustified(2, '0') +
                                QByteArray::number(random.bounded(1, 29)).rightJustified(2, '0');
        text += ":61:" + date + (debit ? "D" : "C") +
                AmountText(cents, decimals, QLatin1Char(',')).toUtf8() + "NTRFNONREF\n";
        // The information in lines of at most 65 characters.
        const QString info = QStringLiteral(":86:PARTY %1 ").arg(i) + Words(random, 10, 380);
        for (int at = 0; at < info.size(); at += 65)
            text += info.mid(at, 65).toUtf8() + "\n";
    }
    g.closing = total.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
    text += balance(":62F:", total) + "-\n";
    g.bytes = text;
    return g;
}

// One message of a generated file: its balances and the signed amounts of its entries.
struct GeneratedMessage
{
    QString opening;
    QString closing;
    QStringList amounts; // signed, two decimals: "+12.30", "-0.05"
};

// A generated MT940 file whose messages mix the layouts banks write, and what went into it.
struct GeneratedLayouts
{
    QByteArray bytes;
    QVector<GeneratedMessage> messages;
    QSet<QString> layouts; // the layouts drawn, named for the failure messages
};

QString TwoDecimals(const CDecimal &amount)
{
    return amount.GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP), true);
}

// An MT940 amount of a cent count, padded with leading zeros to the field's 15 characters
// when zeros is set; the value is the same.
QByteArray Mt940Amount(qint64 cents, int decimals, bool zeros)
{
    const QByteArray text = AmountText(cents, decimals, QLatin1Char(',')).toUtf8();
    return zeros ? text.rightJustified(15, '0') : text;
}

QByteArray Mt940Balance(const CDecimal &amount, bool zeros)
{
    QByteArray text = TwoDecimals(amount.Abs()).toUtf8().replace('.', ',');
    if (zeros)
        text = text.rightJustified(15, '0');
    return (amount.Segno() < 0 ? "D" : "C") + QByteArray("24") + "1231CHF" + text;
}

GeneratedLayouts GenerateMt940Layouts(quint32 seed)
{
    QRandomGenerator random(seed);
    GeneratedLayouts g;
    const auto draw = [&random, &g](int chance, const char *layout) {
        const bool drawn = random.bounded(chance) == 0;
        if (drawn)
            g.layouts.insert(QLatin1String(layout));
        return drawn;
    };
    CDecimal balance =
        CDecimal(QString::number(random.bounded(-500000, 500000))) / CDecimal(QStringLiteral("100"));
    const int messages = random.bounded(1, 7);
    QByteArray text;
    for (int m = 0; m < messages; ++m) {
        GeneratedMessage message;
        message.opening = TwoDecimals(balance);
        // What stands before the message: nothing, a ":940:" line or a SWIFT envelope.
        const bool envelope = draw(4, "envelope");
        if (envelope)
            text += "{1:F01BANKCHZZAXXX0000000000}{2:O9401200240701BANKCHZZAXXX00000000002407011200N}"
                    "{4:\n";
        else if (draw(3, "940 line"))
            text += ":940:\n";
        text += ":20:GEN-" + QByteArray::number(m) + "\n:25:CH9300762011623852957\n:28C:" +
                QByteArray::number(m + 1) + "/1\n";
        text += (m > 0 && draw(2, "60M") ? ":60M:" : ":60F:") +
                Mt940Balance(balance, draw(3, "zeros in balances")) + "\n";
        // A message without entries now and then; the first is never empty, so that the
        // file has entries.
        const int entries = m > 0 && draw(5, "empty message") ? 0 : random.bounded(1, 9);
        for (int i = 0; i < entries; ++i) {
            const int decimals = random.bounded(3);
            const qint64 cents = RandomCents(random, decimals);
            // A reversal of a debit (RD) is a credit, of a credit (RC) a debit.
            QByteArray mark = random.bounded(2) == 0 ? "D" : "C";
            if (draw(6, "reversals"))
                mark = mark == "D" ? "RC" : "RD";
            const bool debit = mark == "D" || mark == "RC";
            const CDecimal amount =
                CDecimal(QString::number(cents)) / CDecimal(QStringLiteral("100"));
            balance += debit ? amount.Negativo() : amount;
            message.amounts << (debit ? QStringLiteral("-") : QStringLiteral("+")) +
                                   TwoDecimals(amount);
            const QByteArray month = QByteArray::number(random.bounded(1, 13)).rightJustified(2, '0');
            const QByteArray day = QByteArray::number(random.bounded(1, 29)).rightJustified(2, '0');
            QByteArray line = ":61:24" + month + day;
            if (random.bounded(2) == 0)
                line += month + day;
            line += mark;
            if (draw(8, "funds code"))
                line += "X";
            line += Mt940Amount(cents, decimals, draw(3, "zeros in amounts"));
            if (draw(3, "blank before the type"))
                line += " ";
            line += random.bounded(2) == 0 ? "NTRF" : "N044";
            switch (random.bounded(3)) {
            case 0:
                line += "NONREF";
                break;
            case 1:
                line += "KREF+//" + QByteArray::number(random.bounded(1000000));
                break;
            default:
                g.layouts.insert(QStringLiteral("counterparty columns"));
                line += QByteArray::number(random.bounded(100000, 999999)).leftJustified(16, ' ') +
                        "PARTY " + QByteArray::number(i) + "      ";
                break;
            }
            text += line + "\n";
            if (draw(4, "supplementary details"))
                text += "/OCMT/CHF" + Mt940Amount(cents, decimals, false) + "//CHGS/CHF0,50/\n";
            // None, one or several ":86:" lines, some continued without their tag.
            for (int lines = random.bounded(0, 4); lines > 0; --lines) {
                if (lines > 1)
                    g.layouts.insert(QStringLiteral("several 86 lines"));
                text += (random.bounded(3) == 0 ? "" : ":86:") +
                        Words(random, 5, 60).toUtf8() + "\n";
            }
        }
        message.closing = TwoDecimals(balance);
        text += ":62F:" + Mt940Balance(balance, draw(3, "zeros in balances")) + "\n";
        if (draw(4, "64 after the closing balance"))
            text += ":64:" + Mt940Balance(balance, false) + "\n";
        // What ends it: "-" (or "-}" in an envelope), a blank line, or nothing at all: the next
        // message or the end of the file.
        if (envelope) {
            text += "-}\n";
        } else {
            switch (random.bounded(3)) {
            case 0:
                text += "-\n";
                break;
            case 1:
                g.layouts.insert(QStringLiteral("blank line ends"));
                text += "\n";
                break;
            default:
                g.layouts.insert(QStringLiteral("nothing ends"));
                break;
            }
        }
        g.messages.append(message);
    }
    // The file may end without a line break after its last line.
    if (text.endsWith("\n") && draw(3, "no last line break"))
        text.chop(1);
    g.bytes = text;
    return g;
}

} // namespace

class TestBankStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
        RegisterContDoppia();
    }
    void cleanup()
    {
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        DeleteAppGlobals();
    }

    void fixturesIntoCashBook_data();
    void fixturesIntoCashBook();
    void fixtureFacts_data();
    void fixtureFacts();
    void damagedFilesRefused_data();
    void damagedFilesRefused();
    void missingFileNamed_data();
    void missingFileNamed();
    void currencyOfTheAccount_data();
    void currencyOfTheAccount();
    void longTextCutAtWord();
    void descriptionTexts_data();
    void descriptionTexts();
    void entryFieldsApartByBlanks_data();
    void entryFieldsApartByBlanks();
    void informationThatReadsAsANumber();
    void partyNames_data();
    void partyNames();
    void balanceMismatchWarns();
    void notRegularFilesRefusedUnread_data();
    void notRegularFilesRefusedUnread();
    void emptyStatementOpensNoBook();
    void utf16StatementOpensAsBook();
    void generatedStatementsAddUp();
    void reversalsUndoTheirEntries();
    void reversalsInTheBalanceCheck_data();
    void reversalsInTheBalanceCheck();
    void generatedLayoutsAddUpPerMessage();

private:
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestBankStatements::fixturesIntoCashBook_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("rows"); // date|description|income|expenses|value|reference
    QTest::newRow("camt.053 version 02")
        << Fixture("camt053_v02.xml") << "CHF"
        << QStringList({"20240402|Mueller Treuhand Ag / Rechnung 2024-117 April|1250.50||20240403|"
                        "ZV-0401",
                        "20240415|Immobilien Rossi Sa / Miete April / Ref: RF18539007547034||"
                        "500.00|20240415|ZV-0415"});
    // The ultimate debtor's placeholder gives way to the debtor's name; the USD card payment
    // is booked with its euro counter-value, its own amount kept in the text.
    QTest::newRow("camt.053 version 04")
        << Fixture("camt053_v04.xml") << "EUR"
        << QStringList({"20240503|Anna Schmid, Zuerich, Ch / Honorar Mai / Sepa Gutschrift|"
                        "300.00||20240503|2024050300012",
                        "20240520|Kartenzahlung Hotel New York / 110.00 USD||101.20|20240521|"});
    // Names one level deeper (Pty) from version 08 on; two Ustrd lines joined.
    QTest::newRow("camt.053 version 08")
        << Fixture("camt053_v08.xml") << "CHF"
        << QStringList({"20240601|Swisscom (Schweiz) Ag / Rechnung 4711 Mobile||89.90|20240601|"
                        "R-V08-1",
                        "20240601|Veloclub Bern / Anzahlung Vereinsvelos Gemaess Offerte 24-031|"
                        "2000.00||20240601|R-V08-2"});
    QTest::newRow("camt.052 version 10")
        << Fixture("camt052_v10.xml") << "EUR"
        << QStringList(
               {"20240712|Lena Hofer / Mitgliederbeitrag 2024|45.00||20240712|",
                QString::fromUtf8("20240712|Bäckerei Müller / Debitkarte||12.35|20240711|")});
    // A batch of two payments: both creditors named, both remittances kept.
    QTest::newRow("camt.054 batch")
        << Fixture("camt054_batch.xml") << "CHF"
        << QStringList(
               {"20240620|Lieferant Eins Ag, Lieferant Zwei Gmbh / Rg 1001, Rg 1002||"
                "350.00|20240620|SAMMEL-0620",
                "20240620|Peter Meier / Ref: 210000000003139471430009017|80.00||20240621|"});
    // Structured subfields: the name (?32, ?33) first, the remittance (?20 to ?29, a full
    // subfield continuing its word in the next), the booking text, IBAN and BIC last.
    QTest::newRow("MT940 German subfields")
        << Fixture("mt940_de.sta") << "EUR"
        << QStringList(
               {"20240701|Stadtwerke Musterstadt Gmbh / EREF+RG-2024-0677 MREF+MANDAT-8812 "
                "CRED+DE98ZZZ09999999999 Svwz+Strom Juli 2024 Abschlag Kundennr 55123 / "
                "Sepa-Basislastschrift / IBAN DE02500105170137075030, BIC INGDDEFFXXX||84.50|"
                "20240701|",
                // 291 characters in all, cut after "IBAN" (251 characters); the rest goes to
                // the notes (longTextCutAtWord).
                "20240702|Mustermann It-Dienstleistungen Kg / Svwz+Rechnung 2024-118 Vom "
                "15.06.2024 Projekt Website Relaunch Zweite Teilzahlung Gemaess Vertrag Nr "
                "2023-77 Danke Fuer Die Gute Zusammenarbeit Und Beste Gruesse Aus Dem Buero In "
                "Musterstadt / Sepa-Gutschrift / IBAN|1200.00||20240702|"});
    // Padding collapsed, "20" + "24-055" joined across the full first line, "/N" + "AME"
    // likewise; identifiers with digits keep their case.
    QTest::newRow("MT940 Dutch free text")
        << Fixture("mt940_nl.sta") << "EUR"
        << QStringList({"20240503|Giro 6581234 J. Jansen Amsterdam Factuur 2024-055 "
                        "Betalingskenmerk 7788||125.00|20240503|",
                        "20240506|/Trtp/Sepa Overboeking/IBAN/NL44RABO0123456789/BIC/RABONL2U/"
                        "Name/De Vries Bv/Remi/Order 8812/Eref/Notprovided|980.45||20240506|"});
    QTest::newRow("MT940 two messages")
        << Fixture("mt940_two.sta") << "CHF"
        << QStringList({"20240628|Miete Buero Juli Verwaltung Hugentobler Ag Zuerich||2500.00|"
                        "20240628|",
                        "20240701|Gutschrift Kunde Fritz Gerber Ag Bern Rechnung 2024-211|"
                        "4321.05||20240701|",
                        "20240701|Kontofuehrungsgebuehr||21.05|20240701|"});
    // The well-formed statement of the damaged ones, and the same ended by its closing
    // balance: a message is whole once its closing balance is read.
    const QString good = Path(QStringLiteral("good.sta"));
    const QString noEndLine = Path(QStringLiteral("no end line.sta"));
    const QByteArray mt = kivtest::GoodMt940();
    QVERIFY(WriteBytes(good, mt));
    QVERIFY(WriteBytes(noEndLine, kivtest::CutAt(mt, "-\n", false, mt.indexOf(":62F:"))));
    const QStringList goodRows = {
        "20240521|Sportverein Beispiel E.V. / EREF+4711 Svwz+Beitrag Mai / "
        "Sepa-Basislastschrift||11.59|20240521|",
        "20240522|Hans Meier / Svwz+Rechnung 17 / Gutschrift|200.00||20240522|"};
    QTest::newRow("MT940 well-formed") << good << "EUR" << goodRows;
    QTest::newRow("MT940 without end line") << noEndLine << "EUR" << goodRows;
    // A blank between the amount and the type; the supplementary details after the entry
    // line stay in its text, after the information.
    QTest::newRow("MT940 blank before the type")
        << Fixture("mt940_blank_type.sta") << "EUR"
        << QStringList({"20240315|Buchhandlung Lang / Rechnung 2024-031 / Ueberweisung "
                        "/Ocmt/EUR24,90//Chgs/EUR0,50/||25.40|20240315|",
                        "20240318|Gutschrift Miete Maerz Garage 4|120.00||20240318|"});
    // The last message ends with its closing balance and the file with it, no line break.
    QTest::newRow("MT940 ends with its closing balance")
        << Fixture("mt940_closing_last.sta") << "EUR"
        << QStringList({"20240305|Kartenzahlung Tankstelle||45.00|20240305|",
                        "20240329|Rueckerstattung Versicherung|25.00||20240329|"});
    // Blank lines between the messages, a ":940:" line before each, amounts with leading
    // zeros, the counterparty in the columns after the reference, three ":86:" lines of one
    // entry and a message without entries.
    QTest::newRow("MT940 blank lines between messages")
        << Fixture("mt940_blank_lines.sta") << "EUR"
        << QStringList({"20240305|J. Muster / Zahlung Rechnung 17 Vom 28.02.2024 Kundennummer "
                        "4711||99.90|20240305|",
                        "20240306|Zinsgutschrift|10.10||20240306|"});
    // A reversal of a debit (RD) is a credit, of a credit (RC) a debit: each undoes its entry.
    QTest::newRow("MT940 reversals")
        << Fixture("mt940_reversals.sta") << "EUR"
        << QStringList({"20240411|Lastschrift Strom April||80.00|20240411|",
                        "20240412|Rueckbuchung Lastschrift Strom April|80.00||20240412|",
                        "20240412|Gutschrift Irrtuemlich|50.00||20240412|",
                        "20240413|Storno Gutschrift||50.00|20240413|",
                        "20240413|Kontogebuehr April||20.00|20240413|"});
}

void TestBankStatements::fixturesIntoCashBook()
{
    QFETCH(QString, file);
    QFETCH(QString, currency);
    QFETCH(QStringList, rows);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    Book book(110, 100, currency);
    QVERIFY(book.logic);
    CountedOptions options;
    QVERIFY(Importa(book.logic, file, file.endsWith(QLatin1String(".xml"))));
    QCOMPARE(options.calls, 1);
    QCOMPARE(book.Rows(kCashColumns), rows);
    const QStringList keys = MessageKeys();
    QVERIFY2(!keys.contains(QLatin1String("ESTRATTO_SALDIDIVERSI")), qPrintable(keys.join(',')));
    QVERIFY2(!keys.contains(QLatin1String("ESTRATTO_RIFIUTATO")), qPrintable(keys.join(',')));
}

void TestBankStatements::fixtureFacts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("facts"); // currency|opening|closing|entries total|iban|owner
    // 1250.50 - 500.00 = 750.50
    QTest::newRow("camt.053 version 02")
        << Fixture("camt053_v02.xml")
        << "CHF|5000.00|5750.50|750.50|CH9300762011623852957|Bianchi Consulting Sagl";
    // 300.00 - 101.20 = 198.80 (the counter-value, not the 110.00 USD)
    QTest::newRow("camt.053 version 04") << Fixture("camt053_v04.xml")
                                         << "EUR|1000.00|1198.80|198.80|DE89370400440532013000|"
                                            "Weber Design";
    // -89.90 + 2000.00 = 1910.10
    QTest::newRow("camt.053 version 08")
        << Fixture("camt053_v08.xml")
        << "CHF|100.00|2010.10|1910.10|CH4431999123000889012|Keller Velos GmbH";
    // 45.00 - 12.35 = 32.65
    QTest::newRow("camt.052 version 10")
        << Fixture("camt052_v10.xml")
        << "EUR|-20.00|12.65|32.65|AT611904300234573201|Verein Kultur Plus";
    // -350.00 + 80.00 = -270.00
    QTest::newRow("camt.054 batch")
        << Fixture("camt054_batch.xml") << "CHF|||-270.00|CH9300762011623852957|";
    // -84.50 + 1200.00 = 1115.50
    QTest::newRow("MT940 German subfields")
        << Fixture("mt940_de.sta") << "EUR|1520.30|2635.80|1115.50||";
    // -125.00 + 980.45 = 855.45
    QTest::newRow("MT940 Dutch free text")
        << Fixture("mt940_nl.sta") << "EUR|3000.00|3855.45|855.45||";
    // The first message's opening, the last one's closing: -2500.00 + 4321.05 - 21.05 = 1800.00
    QTest::newRow("MT940 two messages")
        << Fixture("mt940_two.sta") << "CHF|10000.00|11800.00|1800.00||";
    // -25.40 + 120.00 = 94.60; 500.00 + 94.60 = 594.60
    QTest::newRow("MT940 blank before the type")
        << Fixture("mt940_blank_type.sta") << "EUR|500.00|594.60|94.60||";
    // -45.00 + 25.00 = -20.00; 100.00 - 20.00 = 80.00
    QTest::newRow("MT940 ends with its closing balance")
        << Fixture("mt940_closing_last.sta") << "EUR|100.00|80.00|-20.00||";
    // -99.90 + 10.10 = -89.80; 1250.00 - 89.80 = 1160.20, kept by the empty message
    QTest::newRow("MT940 blank lines between messages")
        << Fixture("mt940_blank_lines.sta") << "EUR|1250.00|1160.20|-89.80||";
    // -80.00 + 80.00 + 50.00 - 50.00 - 20.00 = -20.00; 300.00 - 20.00 = 280.00
    QTest::newRow("MT940 reversals") << Fixture("mt940_reversals.sta")
                                     << "EUR|300.00|280.00|-20.00||";
}

void TestBankStatements::fixtureFacts()
{
    QFETCH(QString, file);
    QFETCH(QString, facts);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    ImportaMov reader(nullptr, file, false);
    QVERIFY(file.endsWith(QLatin1String(".xml")) ? reader.LeggiIso20022(true)
                                                 : reader.LeggiFileMt940(true));
    const ImportaMov_Parametri &p = reader.parametri;
    QCOMPARE(QStringList({p.statementCurrency, p.statementOpeningBalance, p.statementClosingBalance,
                          p.statementEntriesTotal, p.statementIban, p.statementOwner})
                 .join(QLatin1Char('|')),
             facts);
    QVERIFY2(MessageKeys().isEmpty(), qPrintable(MessageKeys().join(',')));
}

void TestBankStatements::missingFileNamed_data()
{
    QTest::addColumn<bool>("camt");
    QTest::newRow("MT940") << false;
    QTest::newRow("camt") << true;
}

// A file that is not there is said as such, and which one: the refusals of a statement all
// name their file, and this one stands beside them in the same list.
void TestBankStatements::missingFileNamed()
{
    QFETCH(bool, camt);
    const QString file = Path(camt ? QStringLiteral("gone.xml") : QStringLiteral("gone.sta"));
    QVERIFY(!QFileInfo::exists(file));
    ImportaMov reader(nullptr, file, false);
    QVERIFY(!(camt ? reader.LeggiIso20022(true) : reader.LeggiFileMt940(true)));
    QCOMPARE(MessageKeys(), QStringList{QStringLiteral("ERR_FILENONTROVATO")});
    QCOMPARE(MessageExtras("ERR_FILENONTROVATO"), QStringList{file});
}

void TestBankStatements::damagedFilesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("camt");
    QTest::addColumn<QString>("key");
    for (const kivtest::DamagedStatement &file : kivtest::DamagedStatements())
        QTest::newRow(qPrintable(file.name)) << file.name << file.bytes << file.camt << file.key;
}

// Each damaged file gives one error of its kind naming the file; no row, no option and no
// mark reaches the book: saved again, it is the same file byte for byte.
void TestBankStatements::damagedFilesRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, camt);
    QFETCH(QString, key);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QString file = Path(name);
    QVERIFY(WriteBytes(file, bytes));
    Book book(100, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    book.SetAccounts({QStringLiteral("1020=500.00"), QStringLiteral("3000")});
    TipoRiga row;
    row.SetCampo(Transactions::Date, QStringLiteral("20240501"));
    row.SetCampo(Transactions::Description, QStringLiteral("Before"));
    row.SetCampo(Transactions::AccountDebit, QStringLiteral("1020"));
    row.SetCampo(Transactions::AccountCredit, QStringLiteral("3000"));
    row.SetCampo(Transactions::Amount, QStringLiteral("10.00"));
    ListaRighe rows;
    rows.AppendRiga(row, true);
    QVERIFY(book.document->AppendRows(book.Transactions(), rows, true,
                                      ContaText(ContaText::UNDO_IMPORTAMOVIMENTI)));
    book.logic->UpdateTotals(true);
    const QString before = TipoFile::NormalizzaPath(Path(QStringLiteral("before.ac2")));
    const QString after = TipoFile::NormalizzaPath(Path(QStringLiteral("after.ac2")));
    QVERIFY(FileCartella::SaveAs(*book.document, before, false, false));
    const int undoSteps = book.document->GetStoriaUndo().GetUndoCount();
    ToolMgr::GetMsgMgr()->ClearList(true);

    CountedOptions options;
    options.destAccount = QStringLiteral("1020");
    QVERIFY(!Importa(book.logic, file, camt));
    QCOMPARE(options.calls, 0);
    QCOMPARE(book.Transactions()->GetRowCount(), 1);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoSteps);
    QVERIFY(!book.document->IsModified());
    const QStringList keys = MessageKeys();
    QCOMPARE(keys.count(key), 1);
    QVERIFY2(!keys.contains(QLatin1String("ERR_FILENONTROVATO")), qPrintable(keys.join(',')));
    const QStringList extras = MessageExtras(qPrintable(key));
    QVERIFY2(extras.first().contains(file) ||
                 (key == QLatin1String("ISO20022_NOTCAMT053") && extras.first() == file),
             qPrintable(extras.first()));
    // Damage is said where it is: the line of an MT940 file, the statement of a camt file.
    if (key == QLatin1String("ESTRATTO_RIFIUTATO"))
        QVERIFY2(extras.first().contains(QLatin1String("line")), qPrintable(extras.first()));

    QVERIFY(FileCartella::SaveAs(*book.document, after, false, false));
    QCOMPARE(ReadBytes(after), ReadBytes(before));
}

void TestBankStatements::currencyOfTheAccount_data()
{
    QTest::addColumn<int>("number"); // 100 cash book, 100/120 double entry
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("base");        // the book's basic currency
    QTest::addColumn<QString>("destAccount"); // chosen in the dialog ("" none)
    QTest::addColumn<bool>("imported");
    // camt053_v04.xml is a EUR statement.
    QTest::newRow("cash book in EUR") << 100 << 110 << "EUR"
                                      << "" << true;
    QTest::newRow("cash book in CHF") << 100 << 110 << "CHF"
                                      << "" << false;
    QTest::newRow("double entry in CHF") << 100 << 100 << "CHF"
                                         << "1020" << false;
    QTest::newRow("double entry, lower-case eur") << 100 << 100 << "eur"
                                                  << "1020" << true;
    QTest::newRow("multi-currency, EUR bank account") << 120 << 100 << "CHF"
                                                      << "1021" << true;
    QTest::newRow("multi-currency, CHF bank account") << 120 << 100 << "CHF"
                                                      << "1020" << false;
}

// A statement in one currency never posts its amounts into an account kept in another.
void TestBankStatements::currencyOfTheAccount()
{
    QFETCH(int, number);
    QFETCH(int, group);
    QFETCH(QString, base);
    QFETCH(QString, destAccount);
    QFETCH(bool, imported);
    Book book(group, number, base);
    QVERIFY(book.logic);
    if (group == 100) {
        book.SetAccounts({QStringLiteral("1020=0=CHF"), QStringLiteral("1021=0=EUR"),
                          QStringLiteral("3000=0=CHF")});
    }
    ToolMgr::GetMsgMgr()->ClearList(true);
    book.document->SetModified(false);
    CountedOptions options;
    options.destAccount = destAccount;
    QCOMPARE(Importa(book.logic, Fixture("camt053_v04.xml"), true), imported);
    QCOMPARE(book.Transactions()->GetRowCount(), imported ? 2 : 0);
    // A refused statement leaves the book as it was: not even the options chosen are stored.
    if (!imported)
        QVERIFY(!book.document->IsModified());
    QCOMPARE(MessageExtras("ESTRATTO_DIVISACONTO").size(), imported ? 0 : 1);
    if (!imported) {
        const QString extra = MessageExtras("ESTRATTO_DIVISACONTO").first();
        QVERIFY2(extra.contains(QLatin1String("EUR")) && extra.contains(base), qPrintable(extra));
    }
    if (group == 100 && number == 120 && imported) {
        // 300.00 and 101.20 in the EUR account's currency.
        QCOMPARE(book.Rows({Transactions::AccountDebit, Transactions::AccountCredit,
                            Transactions::AmountCurrency}),
                 QStringList({"1021||300.00", "|1021|101.20"}));
    }
}

// The description holds what the column can hold, cut after a whole word; the notes hold the
// rest, so that nothing of the bank's text is lost; one warning names the entry.
void TestBankStatements::longTextCutAtWord()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    Book book(110, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    TipoDefCampo description;
    QVERIFY(book.Transactions()->GetStruttura().GetColonne().GetDefCampo(Transactions::Description,
                                                                         description));
    QCOMPARE(description.DatoCampo.MaxLength, 256);
    CountedOptions options;
    QVERIFY(Importa(book.logic, Fixture("mt940_de.sta"), false));
    const QString head =
        "Mustermann It-Dienstleistungen Kg / Svwz+Rechnung 2024-118 Vom 15.06.2024 Projekt "
        "Website Relaunch Zweite Teilzahlung Gemaess Vertrag Nr 2023-77 Danke Fuer Die Gute "
        "Zusammenarbeit Und Beste Gruesse Aus Dem Buero In Musterstadt / Sepa-Gutschrift / IBAN";
    const QString rest = "DE89370400440532013000, BIC COBADEFFXXX";
    // 251 + 1 blank + 39 = 291 characters; the IBAN would end at 274 > 256. The notes, as long
    // as the description, cannot hold all 291: they hold what the description could not.
    QCOMPARE(head.size(), 251);
    QCOMPARE(rest.size(), 39);
    QCOMPARE(book.Rows({Transactions::Description, Transactions::Notes}),
             QStringList({"Stadtwerke Musterstadt Gmbh / EREF+RG-2024-0677 MREF+MANDAT-8812 "
                          "CRED+DE98ZZZ09999999999 Svwz+Strom Juli 2024 Abschlag Kundennr 55123 "
                          "/ Sepa-Basislastschrift / IBAN DE02500105170137075030, BIC "
                          "INGDDEFFXXX|",
                          head + QLatin1Char('|') + rest}));
    const QStringList warnings = MessageExtras("ESTRATTO_TESTOLUNGO");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QLatin1String("20240702")) &&
                 warnings.first().contains(QLatin1String("1200.00")) &&
                 warnings.first().contains(QLatin1String("291")),
             qPrintable(warnings.first()));
}

void TestBankStatements::descriptionTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    const QString entry = QStringLiteral(":20:X\n:60F:C240101EUR0,\n:61:240102C1,00NTRF\n");
    const QString end = QStringLiteral(":62F:C240102EUR1,00\n-\n");
    // Runs of blanks from fixed-width fields become one blank.
    QTest::newRow("padding") << entry + ":86:PAYMENT          FROM            ACME\n" + end
                             << "Payment From Acme";
    // A full line (65 characters with its tag) continues its word on the next line.
    const QString full = QStringLiteral(":86:") + QString(QStringLiteral("A")).repeated(50) +
                         QStringLiteral(" INVOICE 12");
    QTest::newRow("word broken at a full line")
        << entry + full + "34 PAID\n" + end
        << QString(QStringLiteral("a")).repeated(50).replace(0, 1, QLatin1Char('A')) +
               " Invoice 1234 Paid";
    QTest::newRow("short line ends its word")
        << entry + ":86:INVOICE 12\n34 PAID\n" + end << "Invoice 12 34 Paid";
    // A line continued under its tag is measured as any line, 65 characters with the tag: at
    // 65 it is full and its word goes on in the next line's text, tagged or not; at 64 its
    // word ends there. A line of 65 characters after its tag is fuller still.
    const QString first = QStringLiteral(":86:FIRST LINE\n");
    const QString broken = QStringLiteral(" INVOICE 12");
    const QString wordsJoined =
        QStringLiteral("First Line ") +
        QString(QStringLiteral("b")).repeated(50).replace(0, 1, QLatin1Char('B'));
    const auto tagged = [&](int after) -> QString {
        return QStringLiteral(":86:") + QString(QStringLiteral("B")).repeated(after - 11) +
               broken + QLatin1Char('\n');
    };
    QTest::newRow("tagged continuation of 65 characters, word goes on")
        << entry + first + tagged(61) + "34 PAID\n" + end << wordsJoined + " Invoice 1234 Paid";
    QTest::newRow("tagged continuation of 65, word goes on under the tag")
        << entry + first + tagged(61) + ":86:34 PAID\n" + end
        << wordsJoined + " Invoice 1234 Paid";
    QTest::newRow("tagged continuation of 65 after its tag, word goes on")
        << entry + first + tagged(65) + "34 PAID\n" + end
        << QStringLiteral("First Line ") +
               QString(QStringLiteral("b")).repeated(54).replace(0, 1, QLatin1Char('B')) +
               " Invoice 1234 Paid";
    QTest::newRow("tagged continuation of 64 characters ends its word")
        << entry + first + tagged(60) + "34 PAID\n" + end
        << QStringLiteral("First Line ") +
               QString(QStringLiteral("b")).repeated(49).replace(0, 1, QLatin1Char('B')) +
               " Invoice 12 34 Paid";
    const QString untagged = QString(QStringLiteral("C")).repeated(54) + broken;
    QTest::newRow("untagged continuation of 65 characters, word goes on")
        << entry + first + untagged + "\n34 PAID\n" + end
        << QStringLiteral("First Line ") +
               QString(QStringLiteral("c")).repeated(54).replace(0, 1, QLatin1Char('C')) +
               " Invoice 1234 Paid";
    QTest::newRow("untagged continuation of 64 characters ends its word")
        << entry + first + untagged.mid(1) + "\n34 PAID\n" + end
        << QStringLiteral("First Line ") +
               QString(QStringLiteral("c")).repeated(53).replace(0, 1, QLatin1Char('C')) +
               " Invoice 12 34 Paid";
    // Identifiers with digits keep their case; IBAN and BIC and what a BIC label names too.
    QTest::newRow("identifiers")
        << entry + ":86:IBAN: DE58100500001234567890 BIC: BELADEBE REF RF18ABC\n" + end
        << "IBAN: DE58100500001234567890 BIC: BELADEBE Ref RF18ABC";
    // The line that ends the message is no text of the entry.
    QTest::newRow("end line not text")
        << ":20:X\n:60F:C240101EUR0,\n:61:240102C1,00NTRF\n:86:RENT\n:62F:C240102EUR1,00\n-\n"
        << "Rent";
    QTest::newRow("end line right after the text")
        << ":20:X\n:60F:C240101EUR0,\n:62F:C240102EUR1,00\n:61:240102C1,00NTRF\n:86:RENT\n-\n"
        << "Rent";
}

void TestBankStatements::descriptionTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, description);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    ImportaMov reader(nullptr, QString(), false);
    ListaContCampo rows;
    QVERIFY(reader.LeggiRigheMt940(text, rows, true));
    QCOMPARE(rows.GetCount(), 2);
    QCOMPARE(rows.At(1)[2], description);
}

void TestBankStatements::entryFieldsApartByBlanks_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("closing"); // 20.00 and the entry
    QTest::addColumn<QString>("row");     // date|description|income|expenses|value date|
    QTest::newRow("blanks around the amount")
        << ":61:240505D   12,50   NTRF" << "7,50" << "20240505|Rent||12.50|20240505|";
    // A reversal of a debit is a credit.
    QTest::newRow("blanks between every field")
        << ":61: 240505 0506 RD N 12,50 NTRF" << "32,50" << "20240506|Rent|12.50||20240505|";
}

// Some banks set the fields of an entry line apart with blanks: the file is read whole, its
// balances agree with the entry, and the entry is booked as without them.
void TestBankStatements::entryFieldsApartByBlanks()
{
    QFETCH(QString, entry);
    QFETCH(QString, closing);
    QFETCH(QString, row);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QString file = Path(QStringLiteral("blanks.sta"));
    QVERIFY(WriteBytes(file, (":20:X\n:60F:C240501EUR20,00\n" + entry + "\n:86:RENT\n:62F:C240506EUR" +
                              closing + "\n-\n")
                                 .toUtf8()));
    Book book(110, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    CountedOptions options;
    QVERIFY(Importa(book.logic, file, false));
    QCOMPARE(book.Rows(kCashColumns), QStringList({row}));
    QCOMPARE(MessageKeys(), QStringList());
}

// The information is text, whatever it looks like: digits, "E" and ten digits are no number
// whose exponent is to be read on its way into the description (a sanitizer build stopped
// at the overflow of the exponent).
void TestBankStatements::informationThatReadsAsANumber()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QString file = Path(QStringLiteral("number.sta"));
    QVERIFY(WriteBytes(file, ":20:X\n:60F:C240501EUR20,00\n:61:240505D12,50NTRF\n"
                             ":86:1E12345678901\n:62F:C240505EUR7,50\n-\n"));
    Book book(110, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    CountedOptions options;
    QVERIFY(Importa(book.logic, file, false));
    QCOMPARE(book.Rows(kCashColumns), QStringList({"20240505|1E12345678901||12.50|20240505|"}));
    QCOMPARE(MessageKeys(), QStringList());
}

void TestBankStatements::partyNames_data()
{
    QTest::addColumn<QByteArray>("parties");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("description");
    QTest::newRow("version 08 depth")
        << QByteArray("<Dbtr><Pty><Nm>EVA</Nm></Pty></Dbtr>") << "CRDT"
        << "Eva / Text";
    QTest::newRow("version 02 depth") << QByteArray("<Dbtr><Nm>EVA</Nm></Dbtr>") << "CRDT"
                                      << "Eva / Text";
    // An empty name does not stop the search: the next party that has one names the entry.
    QTest::newRow("empty ultimate debtor")
        << QByteArray("<UltmtDbtr><Nm></Nm></UltmtDbtr><Dbtr><Pty><Nm>EVA</Nm></Pty></Dbtr>")
        << "CRDT"
        << "Eva / Text";
    QTest::newRow("placeholder")
        << QByteArray("<UltmtDbtr><Nm>keine Information vorhanden</Nm></UltmtDbtr>"
                      "<Dbtr><Nm>EVA</Nm></Dbtr>")
        << "CRDT"
        << "Eva / Text";
    QTest::newRow("NOTPROVIDED") << QByteArray("<Cdtr><Pty><Nm>NOTPROVIDED</Nm></Pty></Cdtr>"
                                               "<Dbtr><Pty><Nm>OWN NAME</Nm></Pty></Dbtr>")
                                 << "DBIT"
                                 << "Own Name / Text";
    QTest::newRow("placeholder only") << QByteArray("<Cdtr><Nm>NOTPROVIDED</Nm></Cdtr>") << "DBIT"
                                      << "Text";
}

void TestBankStatements::partyNames()
{
    QFETCH(QByteArray, parties);
    QFETCH(QString, sign);
    QFETCH(QString, description);
    const QString file = Path(QStringLiteral("parties.xml"));
    QVERIFY(WriteBytes(
        file, kivtest::GoodCamt("camt.053.001.08", "<Ntry><Amt Ccy=\"EUR\">1.00</Amt><CdtDbtInd>" +
                                                       sign.toLatin1() +
                                                       "</CdtDbtInd><BookgDt><Dt>2024-05-21</Dt>"
                                                       "</BookgDt><NtryDtls><TxDtls><RltdPties>" +
                                                       parties +
                                                       "</RltdPties><RmtInf><Ustrd>TEXT</Ustrd>"
                                                       "</RmtInf></TxDtls></NtryDtls></Ntry>")));
    ImportaMov reader(nullptr, file, false);
    ListaContCampo rows;
    QVERIFY(reader.LeggiRigheIso20022(rows, true));
    QCOMPARE(rows.GetCount(), 2);
    QCOMPARE(rows.At(1)[2], description);
}

// Banks publish statements whose balances disagree with their entries: they are imported,
// and the warning gives both figures.
void TestBankStatements::balanceMismatchWarns()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QString file = Path(QStringLiteral("mismatch.sta"));
    // 1000.00 - 11.59 + 200.00 = 1188.41, but the file says 1200.00.
    QVERIFY(WriteBytes(file, QByteArray(kivtest::GoodMt940()).replace("EUR1188,41", "EUR1200,00")));
    Book book(110, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    CountedOptions options;
    QVERIFY(Importa(book.logic, file, false));
    QCOMPARE(book.Transactions()->GetRowCount(), 2);
    const QStringList warnings = MessageExtras("ESTRATTO_SALDIDIVERSI");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QLatin1String("1188.41")) &&
                 warnings.first().contains(QLatin1String("1200.00")),
             qPrintable(warnings.first()));
}

void TestBankStatements::notRegularFilesRefusedUnread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("camt");
    QTest::newRow("device, camt") << "device" << true;
    QTest::newRow("device, MT940") << "device" << false;
    QTest::newRow("pipe, camt") << "pipe" << true;
    QTest::newRow("pipe, MT940") << "pipe" << false;
    QTest::newRow("folder") << "folder" << false;
    // Larger than any statement a bank hands out; a sparse file takes no disk.
    QTest::newRow("oversized, camt") << "oversized" << true;
    QTest::newRow("oversized, MT940") << "oversized" << false;
}

// A device never ends and a pipe blocks whoever opens it: neither is opened. An oversized file
// is refused before a byte is read.
void TestBankStatements::notRegularFilesRefusedUnread()
{
    QFETCH(QString, kind);
    QFETCH(bool, camt);
    QString file;
    if (kind == QLatin1String("device")) {
        file = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("pipe")) {
        file = Path(QStringLiteral("statement.pipe"));
        if (!QFile::exists(file))
            QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        file = m_dir.path();
    } else {
        file = Path(QStringLiteral("oversized.sta"));
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(qint64(200) * 1024 * 1024));
    }
    Book book(110, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    const int undoSteps = book.document->GetStoriaUndo().GetUndoCount();
    CountedOptions options;
    QVERIFY(!Importa(book.logic, file, camt));
    QCOMPARE(options.calls, 0);
    QCOMPARE(book.Transactions()->GetRowCount(), 0);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoSteps);
    const QStringList extras = MessageExtras("ESTRATTO_RIFIUTATO");
    QCOMPARE(extras.size(), 1);
    QVERIFY2(extras.first().startsWith(file), qPrintable(extras.first()));
}

// A statement without entries is no book to open: nothing is made for it, and the reason is
// given.
void TestBankStatements::emptyStatementOpensNoBook()
{
    InstallaImportatoreEstratti();
    const QString file = Path(QStringLiteral("empty.053.xml"));
    QVERIFY(WriteBytes(file, kivtest::GoodCamt("camt.053.001.04", "")));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const int open = manager->GetDocuments().size();
    QVERIFY(!manager->ApriFile(file, QString(), false, true, false, false, false));
    QCOMPARE(manager->GetDocuments().size(), open);
    QCOMPARE(MessageKeys(), QStringList({"ESTRATTO_VUOTO", "ERR_FILENONVALIDO"}));
    QCOMPARE(MessageExtras("ERR_FILENONVALIDO"), QStringList({file}));
}

// A camt file written in UTF-16 is told for a statement like one in UTF-8.
void TestBankStatements::utf16StatementOpensAsBook()
{
    InstallaImportatoreEstratti();
    QString xml = QString::fromUtf8(kivtest::GoodCamt());
    xml.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
    const QString file = Path(QStringLiteral("utf16.053.xml"));
    QVERIFY(WriteBytes(file, QByteArray("\xff\xfe", 2) +
                                 QByteArray(reinterpret_cast<const char *>(xml.utf16()),
                                            2 * xml.size())));
    QCOMPARE(kiv::RiconosciEstratto(file), kiv::FormatoEstratto::Camt);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->ApriFile(file, QString(), false, true, false, false, false);
    QVERIFY(document);
    auto *cassa = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(cassa);
    QCOMPARE(cassa->GetTabMovimenti()->GetRowCount(), 2);
    QCOMPARE(cassa->GetDatiBaseConta().DivisaBase, QStringLiteral("EUR"));
    manager->Release(document, false);
}

// For generated statements of both formats, with amounts of 0 to 2 decimals, both signs and
// long texts: the rows the import appends add up to closing minus opening, each on the side
// its sign gives, into a cash book and a double entry; the postings equal a full recheck, one
// undo gives back the start, and the saved book reads back the same.
void TestBankStatements::generatedStatementsAddUp()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    for (quint32 seed : {3u, 77u, 4242u, 90001u}) {
        QRandomGenerator sizes(seed);
        const int count = sizes.bounded(1, 60);
        for (bool camt : {true, false}) {
            const Generated g = camt ? GenerateCamt(seed, count) : GenerateMt940(seed, count);
            const QString file =
                Path(QStringLiteral("generated%1%2").arg(seed).arg(camt ? ".xml" : ".sta"));
            QVERIFY(WriteBytes(file, g.bytes));
            const QString where =
                QStringLiteral("seed %1, %2").arg(seed).arg(camt ? "camt" : "MT940");
            {
                // Cash book: income and expenses per entry.
                Book book(110, 100, QStringLiteral("CHF"));
                QVERIFY(book.logic);
                CountedOptions options;
                QVERIFY2(Importa(book.logic, file, camt), qPrintable(where));
                const QStringList rows =
                    book.Rows({CashTransactions::Income, CashTransactions::Expenses});
                QCOMPARE(rows.size(), g.amounts.size());
                CDecimal sum;
                for (int i = 0; i < rows.size(); ++i) {
                    const QString income = rows.at(i).section(QLatin1Char('|'), 0, 0);
                    const QString expenses = rows.at(i).section(QLatin1Char('|'), 1, 1);
                    const QString &amount = g.amounts.at(i);
                    const QString expected = amount.mid(1);
                    if (amount.startsWith(QLatin1Char('+')))
                        QVERIFY2(income == expected && expenses.isEmpty(),
                                 qPrintable(where + ": " + rows.at(i) + " for " + amount));
                    else
                        QVERIFY2(expenses == expected && income.isEmpty(),
                                 qPrintable(where + ": " + rows.at(i) + " for " + amount));
                    sum += CStringW(income).ConvToDecimal() - CStringW(expenses).ConvToDecimal();
                }
                QCOMPARE(sum, CDecimal(g.closing) - CDecimal(g.opening));
            }
            // Double entry: the bank account 1020 opens with the statement's opening balance
            // and ends with its closing balance.
            const QString path = TipoFile::NormalizzaPath(
                Path(QStringLiteral("generated%1%2.ac2").arg(seed).arg(camt ? "c" : "m")));
            QStringList saved;
            {
                Book book(100, 100, QStringLiteral("CHF"));
                QVERIFY(book.logic);
                book.SetAccounts({QStringLiteral("1020=") + g.opening, QStringLiteral("3000")});
                const QStringList start = {book.Balance(QStringLiteral("1020")),
                                           book.Balance(QStringLiteral("3000"))};
                CountedOptions options;
                options.destAccount = QStringLiteral("1020");
                QVERIFY2(Importa(book.logic, file, camt), qPrintable(where));
                book.logic->UpdateTotals(true);
                const QStringList rows =
                    book.Rows({Transactions::AccountDebit, Transactions::AccountCredit,
                               Transactions::Amount});
                QCOMPARE(rows.size(), g.amounts.size());
                for (int i = 0; i < rows.size(); ++i) {
                    const QString &amount = g.amounts.at(i);
                    const QString expected = amount.startsWith(QLatin1Char('+'))
                                                 ? QStringLiteral("1020||") + amount.mid(1)
                                                 : QStringLiteral("|1020|") + amount.mid(1);
                    QCOMPARE(rows.at(i), expected);
                }
                QCOMPARE(CDecimal(book.Balance(QStringLiteral("1020"))), CDecimal(g.closing));
                const QStringList balances = {book.Balance(QStringLiteral("1020")),
                                              book.Balance(QStringLiteral("3000"))};
                book.logic->RecheckAll();
                QCOMPARE((QStringList{book.Balance(QStringLiteral("1020")),
                                      book.Balance(QStringLiteral("3000"))}),
                         balances);
                saved = book.Rows({Transactions::Date, Transactions::Description,
                                   Transactions::Notes, Transactions::AccountDebit,
                                   Transactions::AccountCredit, Transactions::Amount});
                QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
                QVERIFY(book.document->GetStoriaUndo().Undo());
                book.logic->UpdateTotals(true);
                QCOMPARE(book.Transactions()->GetRowCount(), 0);
                QCOMPARE((QStringList{book.Balance(QStringLiteral("1020")),
                                      book.Balance(QStringLiteral("3000"))}),
                         start);
            }
            KivCartella *opened =
                ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, false, false, false, true);
            QVERIFY(opened);
            auto *logic = qobject_cast<ContBase *>(opened->GetAction());
            QVERIFY(logic);
            QStringList reopened;
            for (int row = 0; row < logic->GetTabMovimenti()->GetRowCount(); ++row) {
                QStringList cells;
                for (int id : {Transactions::Date, Transactions::Description, Transactions::Notes,
                               Transactions::AccountDebit, Transactions::AccountCredit,
                               Transactions::Amount}) {
                    QString text;
                    logic->GetTabMovimenti()->GetCampo(row, id, text);
                    cells << text;
                }
                reopened << cells.join(QLatin1Char('|'));
            }
            ToolMgr::GetCartMgr()->Release(opened, false);
            QCOMPARE(reopened, saved);
        }
    }
}

// Each reversal posted on the side that undoes the entry it reverses: the debit of 80.00
// and its reversal RD, the credit of 50.00 and its reversal RC; the bank account ends with the
// closing balance, 300.00 - 80.00 + 80.00 + 50.00 - 50.00 - 20.00 = 280.00.
void TestBankStatements::reversalsUndoTheirEntries()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    Book book(100, 100, QStringLiteral("EUR"));
    QVERIFY(book.logic);
    book.SetAccounts({QStringLiteral("1020=300.00"), QStringLiteral("3000")});
    CountedOptions options;
    options.destAccount = QStringLiteral("1020");
    QVERIFY(Importa(book.logic, Fixture("mt940_reversals.sta"), false));
    book.logic->UpdateTotals(true);
    QCOMPARE(book.Rows({Transactions::Description, Transactions::AccountDebit,
                        Transactions::AccountCredit, Transactions::Amount}),
             QStringList({"Lastschrift Strom April||1020|80.00",
                          "Rueckbuchung Lastschrift Strom April|1020||80.00",
                          "Gutschrift Irrtuemlich|1020||50.00", "Storno Gutschrift||1020|50.00",
                          "Kontogebuehr April||1020|20.00"}));
    QCOMPARE(book.Balance(QStringLiteral("1020")), QStringLiteral("280.00"));
    QVERIFY2(MessageExtras("ESTRATTO_SALDIDIVERSI").isEmpty(),
             qPrintable(MessageExtras("ESTRATTO_SALDIDIVERSI").join(QLatin1Char('\n'))));
}

void TestBankStatements::reversalsInTheBalanceCheck_data()
{
    QTest::addColumn<QByteArray>("closing");
    QTest::addColumn<QString>("warning"); // empty: the balances agree
    // 300.00 - 80.00 + 80.00 + 50.00 - 50.00 - 20.00 = 280.00
    QTest::newRow("closing balance of the entries") << QByteArray("C240413EUR280,00") << "";
    // With RD read as a debit and RC as a credit the entries would give
    // 300.00 - 80.00 - 80.00 + 50.00 + 50.00 - 20.00 = 220.00: a bank that wrote that closing
    // balance disagrees with its entries, and the warning gives the sum that is right.
    QTest::newRow("closing balance of reversals read the wrong way")
        << QByteArray("C240413EUR220,00") << "opening balance 300.00 + entries -20.00 = 280.00, "
                                             "closing balance 220.00";
}

// The whole-file check adds the reversals on their own sides as well: a closing balance that
// only a swapped reading would give is warned about.
void TestBankStatements::reversalsInTheBalanceCheck()
{
    QFETCH(QByteArray, closing);
    QFETCH(QString, warning);
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QString file = Path(QStringLiteral("reversals.sta"));
    QVERIFY(WriteBytes(file,
                       ReadBytes(Fixture("mt940_reversals.sta")).replace("C240413EUR280,00", closing)));
    ImportaMov reader(nullptr, file, false);
    QVERIFY(reader.LeggiFileMt940(true));
    QCOMPARE(reader.righe.GetCount(), 5);
    const QStringList warnings = MessageExtras("ESTRATTO_SALDIDIVERSI");
    if (warning.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().endsWith(warning), qPrintable(warnings.first()));
}

// Generated MT940 files whose messages mix at random the layouts banks write: end lines,
// blank lines or nothing between the messages, header lines and envelopes, blanks before the
// type, leading zeros, supplementary details, several ":86:" lines, the counterparty in the
// columns after the reference, reversals and messages without entries. Every file is
// imported whole: the rows of each message add up to its closing minus its opening balance,
// each on the side its sign gives; in a double entry the bank account ends with the last
// closing balance, the postings equal a full recheck, one undo gives back the start and the
// saved book reads back the same.
void TestBankStatements::generatedLayoutsAddUpPerMessage()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    QSet<QString> drawn;
    for (quint32 seed : {5u, 61u, 1234u, 8086u, 70707u, 99991u, 424242u, 3141592u}) {
        const GeneratedLayouts g = GenerateMt940Layouts(seed);
        drawn.unite(g.layouts);
        QStringList layouts = g.layouts.values();
        layouts.sort();
        const QString where =
            QStringLiteral("seed %1 (%2)").arg(seed).arg(layouts.join(QStringLiteral(", ")));
        const QString file = Path(QStringLiteral("layouts%1.sta").arg(seed));
        QVERIFY(WriteBytes(file, g.bytes));
        QStringList amounts;
        for (const GeneratedMessage &message : g.messages)
            amounts << message.amounts;
        {
            Book book(110, 100, QStringLiteral("CHF"));
            QVERIFY(book.logic);
            CountedOptions options;
            QVERIFY2(Importa(book.logic, file, false),
                     qPrintable(where + ": " + MessageKeys().join(QLatin1Char(',')) + " " +
                                MessageExtras("ESTRATTO_RIFIUTATO").join(QLatin1Char(' '))));
            QVERIFY2(MessageExtras("ESTRATTO_SALDIDIVERSI").isEmpty(),
                     qPrintable(where + ": " +
                                MessageExtras("ESTRATTO_SALDIDIVERSI").join(QLatin1Char(' '))));
            const QStringList rows =
                book.Rows({CashTransactions::Income, CashTransactions::Expenses});
            QCOMPARE(rows.size(), amounts.size());
            int row = 0;
            for (int m = 0; m < g.messages.size(); ++m) {
                const GeneratedMessage &message = g.messages.at(m);
                CDecimal sum;
                for (const QString &amount : message.amounts) {
                    const QString income = rows.at(row).section(QLatin1Char('|'), 0, 0);
                    const QString expenses = rows.at(row).section(QLatin1Char('|'), 1, 1);
                    const QString what = QStringLiteral("%1, message %2, row %3: %4 for %5")
                                             .arg(where)
                                             .arg(m + 1)
                                             .arg(row + 1)
                                             .arg(rows.at(row), amount);
                    if (amount.startsWith(QLatin1Char('+')))
                        QVERIFY2(income == amount.mid(1) && expenses.isEmpty(), qPrintable(what));
                    else
                        QVERIFY2(expenses == amount.mid(1) && income.isEmpty(), qPrintable(what));
                    sum += CStringW(income).ConvToDecimal() - CStringW(expenses).ConvToDecimal();
                    ++row;
                }
                QVERIFY2(sum == CDecimal(message.closing) - CDecimal(message.opening),
                         qPrintable(QStringLiteral("%1, message %2: %3 <> %4 - %5")
                                        .arg(where)
                                        .arg(m + 1)
                                        .arg(TwoDecimals(sum), message.closing, message.opening)));
            }
        }
        const QString path =
            TipoFile::NormalizzaPath(Path(QStringLiteral("layouts%1.ac2").arg(seed)));
        QStringList saved;
        {
            Book book(100, 100, QStringLiteral("CHF"));
            QVERIFY(book.logic);
            book.SetAccounts({QStringLiteral("1020=") + g.messages.first().opening,
                              QStringLiteral("3000")});
            const QStringList start = {book.Balance(QStringLiteral("1020")),
                                       book.Balance(QStringLiteral("3000"))};
            CountedOptions options;
            options.destAccount = QStringLiteral("1020");
            QVERIFY2(Importa(book.logic, file, false), qPrintable(where));
            book.logic->UpdateTotals(true);
            const QStringList rows = book.Rows(
                {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount});
            QCOMPARE(rows.size(), amounts.size());
            for (int i = 0; i < rows.size(); ++i) {
                const QString &amount = amounts.at(i);
                QCOMPARE(rows.at(i), amount.startsWith(QLatin1Char('+'))
                                         ? QStringLiteral("1020||") + amount.mid(1)
                                         : QStringLiteral("|1020|") + amount.mid(1));
            }
            QCOMPARE(CDecimal(book.Balance(QStringLiteral("1020"))),
                     CDecimal(g.messages.last().closing));
            const QStringList balances = {book.Balance(QStringLiteral("1020")),
                                          book.Balance(QStringLiteral("3000"))};
            book.logic->RecheckAll();
            QCOMPARE((QStringList{book.Balance(QStringLiteral("1020")),
                                  book.Balance(QStringLiteral("3000"))}),
                     balances);
            saved = book.Rows({Transactions::Date, Transactions::Description, Transactions::Notes,
                               Transactions::AccountDebit, Transactions::AccountCredit,
                               Transactions::Amount});
            QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
            QVERIFY(book.document->GetStoriaUndo().Undo());
            book.logic->UpdateTotals(true);
            QCOMPARE(book.Transactions()->GetRowCount(), 0);
            QCOMPARE((QStringList{book.Balance(QStringLiteral("1020")),
                                  book.Balance(QStringLiteral("3000"))}),
                     start);
        }
        KivCartella *opened =
            ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContBase *>(opened->GetAction());
        QVERIFY(logic);
        QStringList reopened;
        for (int row = 0; row < logic->GetTabMovimenti()->GetRowCount(); ++row) {
            QStringList cells;
            for (int id : {Transactions::Date, Transactions::Description, Transactions::Notes,
                           Transactions::AccountDebit, Transactions::AccountCredit,
                           Transactions::Amount}) {
                QString text;
                logic->GetTabMovimenti()->GetCampo(row, id, text);
                cells << text;
            }
            reopened << cells.join(QLatin1Char('|'));
        }
        ToolMgr::GetCartMgr()->Release(opened, false);
        QCOMPARE(reopened, saved);
    }
    // The seeds draw every layout at least once, or the test says which one it never tried.
    for (const char *layout :
         {"envelope", "940 line", "60M", "zeros in balances", "zeros in amounts", "empty message",
          "reversals", "funds code", "blank before the type", "counterparty columns",
          "supplementary details", "several 86 lines", "64 after the closing balance",
          "blank line ends", "nothing ends", "no last line break"})
        QVERIFY2(drawn.contains(QLatin1String(layout)), layout);
}

QTEST_MAIN(TestBankStatements)
#include "tst_bankstatements.moc"
