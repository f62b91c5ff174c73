// Bank statements imported through the accounting window's import command with the real
// importers into a cash book read from its file: a camt.053 file packed in a tar archive
// (kind 113) and an MT940 text (kind 112); the book saved and read again holds the rows. And
// a plain cash book taken over into a double-entry book (kind 101), undone in one step.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "riprendicassa.h"
#include "dlgdoppiariprendicassa.h"
#include "dlgimportamov.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "importamov_parametri.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listarighe.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "testsuite.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace kiv::col;

namespace {

// An unreadable file gives empty bytes. Where a statement file is used as it is, the check for
// empty bytes in statementKinds then reports it before any import starts.
QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &name, const QByteArray &data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A plain tar archive of the given members.
QByteArray Tar(const QList<QPair<QByteArray, QByteArray>> &members)
{
    constexpr int Block = 512;
    QByteArray bytes;
    for (const auto &member : members) {
        // The header starts as 512 zero bytes, so each field that is not filled is empty and short
        // names end with a zero byte.
        QByteArray h(Block, '\0');
        std::memcpy(h.data(), member.first.constData(), size_t(qMin(member.first.size(), 100)));
        // Eight bytes are copied from a text of seven digits: the literal's closing zero byte ends
        // the field.
        std::memcpy(h.data() + 100, "0000644", 8);
        std::memcpy(h.data() + 108, "0001750", 8);
        std::memcpy(h.data() + 116, "0001750", 8);
        // Sizes are written in octal, padded to 11 digits: the 7 bytes of "read me" become
        // 00000000007. The twelfth byte copied is the zero byte that QByteArray keeps after its
        // data.
        const QByteArray size = QByteArray::number(member.second.size(), 8).rightJustified(11, '0');
        std::memcpy(h.data() + 124, size.constData(), 12);
        std::memcpy(h.data() + 136, "14537000000", 12);
        h[156] = '0';
        // The literal is split because a zero written directly after the escape would be read as
        // part of it: \000 is one character, not three.
        std::memcpy(h.data() + 257, "ustar\0" "00", 8);
        // The format defines the checksum as the sum over the header with the checksum field
        // itself taken as blanks, so the blanks have to be there before the bytes are added up.
        std::memset(h.data() + 148, ' ', 8);
        unsigned sum = 0;
        // Added as unsigned values: bytes above 127 in a name would lower the sum where char is
        // signed. qAsConst keeps the loop from detaching the array.
        for (char c : qAsConst(h))
            sum += static_cast<unsigned char>(c);
        const QByteArray checksum = QByteArray::number(sum, 8).rightJustified(6, '0');
        std::memcpy(h.data() + 148, checksum.constData(), 6);
        // The field ends up as six octal digits, a zero byte and the last of the blanks set above,
        // the usual form of a tar checksum.
        h[154] = '\0';
        bytes += h;
        bytes += member.second;
        // Pads the content to a full block: 7 bytes need 505 more. The outer remainder covers a
        // size that is already a multiple of 512, where 512 - 0 would add a needless block.
        bytes += QByteArray((Block - member.second.size() % Block) % Block, '\0');
    }
    // Two blocks of zeros mark the end of the archive.
    bytes += QByteArray(2 * Block, '\0');
    return bytes;
}

// Each transaction as date, description, income and expenses joined by bars. An empty amount
// leaves its place empty, as in "20240301|Salary March|300.00|", so income and expenses cannot be
// confused.
QStringList Rows(KivCartella *document)
{
    auto *logic = qobject_cast<ContBase *>(document->GetAction());
    QStringList list;
    KDTabDati *table = logic->GetTabMovimenti();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : {Transactions::Date, Transactions::Description, CashTransactions::Income,
                       CashTransactions::Expenses}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

} // namespace

// One temporary folder and one set of globals serve all the tests, while the scripted dialogs are
// new for each data row. The import hooks are global, so each test that replaces them puts the
// former ones back.
class TestImportStatementsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        // Both kinds of books are registered, since the tests create, save and open cash books as
        // well as double-entry books.
        RegisterContCassa();
        RegisterContDoppia();
    }
    void cleanupTestCase()
    {
        // The registration of the double-entry logic is replaced by an empty one while the globals
        // still exist.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    void init()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        m_dialogs = new ScriptedDialogs;
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    }
    void cleanup()
    {
        kiv::SetUserDialogs(m_previousDialogs);
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    void statementKinds_data();
    void statementKinds();
    void takeOverThroughWindow_data();
    void takeOverThroughWindow();
    void statementThroughTheOptionsDialog();
    void statementArchiveUnreadable();

private:
    QTemporaryDir m_dir;
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestImportStatementsWindow::statementKinds_data()
{
    const QString folder = TestSuite::Instance()->GetTestDataPath() +
                           QStringLiteral("unittest/statements/");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // The party's name and what it was paid for, runs of blanks made one.
    const QStringList camt = {"20240301|Salary March|300.00|", "20240305|L'Atelier / Invoice 77||100.00"};
    // The archive holds two members: a text that is no statement comes first, and the statement
    // lies in a subfolder. The expected rows are those of the unpacked file, so the packing may
    // not change the result.
    QTest::newRow("camt.053 in a tar archive")
        << 113 << "bank.tar"
        << Tar({{"readme.txt", "read me"},
                {"2024/march.053.xml", ReadAll(folder + QStringLiteral("march.053.xml"))}})
        << camt;
    QTest::newRow("camt.053 as it is")
        << 113 << "march.053.xml" << ReadAll(folder + QStringLiteral("march.053.xml")) << camt;
    QTest::newRow("MT940")
        << 112 << "march.sta" << ReadAll(folder + QStringLiteral("march.sta"))
        << QStringList({"20240301|Salary March, Acme Ag|300.00|", "20240305|Rent||100.50"});
}

void TestImportStatementsWindow::statementKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    // The import runs on a fixed day, 15 June 2025, more than a year after the dates in the
    // statements. The expected rows carry the statements' dates, not the current one.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    QVERIFY(!bytes.isEmpty());
    const QString source = m_dir.filePath(fileName);
    QVERIFY(WriteAll(source, bytes));
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("cash.ac2")));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    {
        // The book is created, saved and released within this block, so the import below works on
        // what was read from the file and not on the object that wrote it.
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *document = manager->CreaKivCartella(params, false);
        QVERIFY(document);
        auto *logic = qobject_cast<ContCassa *>(document->GetAction());
        QVERIFY(logic);
        logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
        // The rows a new book starts with are removed, so Rows returns nothing but imported
        // transactions later.
        ListaRighe none = logic->GetTabMovimenti()->GetRighe();
        none.RemoveAll();
        logic->GetTabMovimenti()->SetRighe(none);
        // The outcome is kept and checked after the release, since a failing check would leave the
        // function with the document still open.
        const bool saved = FileCartella::SaveAs(*document, path, false, false);
        manager->Release(document, false);
        QVERIFY(saved);
    }
    KivCartella *document = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(document);
    InstallImportOptionsDialogs();
    int optionsAsked = 0;
    // Accepts the options unchanged and counts the calls. It goes in after the application's own
    // dialogs, so it is the one that gets asked.
    const ImportaMovDialog previousOptions =
        SetImportaMovDialog([&](ContBase &, ImportaMov_Parametri &, bool, bool) {
            ++optionsAsked;
            return true;
        });
    // Takes the place of the dialog in which the user picks the kind of import and the file. It
    // refers to local variables, so it must be taken out before the function ends.
    const ContaBaseWindow::ImportDialog previousDialog = ContaBaseWindow::SetImportDialog(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = kind;
            choice.nomeFile = source;
            return true;
        });
    {
        ContaBaseWindow window(document);
        window.ImportaFile();
    }
    // The hooks go back before the first comparison, because a failing one returns at once and
    // would leave them pointing to variables that no longer exist.
    ContaBaseWindow::SetImportDialog(previousDialog);
    SetImportaMovDialog(previousOptions);
    (void)kiv::SetImportOptionsDialogs(nullptr);

    QCOMPARE(optionsAsked, 1);
    QCOMPARE(Rows(document), expected);
    // All the imported rows together form one step of undo.
    QCOMPARE(document->GetStoriaUndo().GetUndoCount(), 1);
    QVERIFY(FileCartella::Save(*document));
    manager->Release(document, false);
    KivCartella *reopened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(reopened);
    QCOMPARE(Rows(reopened), expected);
    manager->Release(reopened, false);
}

// A statement archive that cannot be read is reported with its path, and nothing is imported.
void TestImportStatementsWindow::statementArchiveUnreadable()
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.tar"));
    // 700 bytes are more than one header block of 512, so the data is not merely too short. A
    // header full of the letter x has no octal checksum and cannot be a tar header.
    QVERIFY(WriteAll(broken, QByteArray(700, 'x')));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ParametriNuovoFile params(IdApplicazione(130, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    QVERIFY(document);
    // Guards release the document and restore the hooks even when a check fails halfway. They run
    // in reverse order, so the hooks are back before the document is released.
    const auto release = qScopeGuard([&] { manager->Release(document, false); });
    KDTabDati *transactions = qobject_cast<ContBase *>(document->GetAction())->GetTabMovimenti();
    const int rowsBefore = transactions->GetRowCount();

    InstallImportOptionsDialogs();
    int optionsAsked = 0;
    const ImportaMovDialog previousOptions =
        SetImportaMovDialog([&](ContBase &, ImportaMov_Parametri &, bool, bool) {
            ++optionsAsked;
            return true;
        });
    // Captured by reference and still empty here; the path assigned just before the import is the
    // one the dialog answer hands over.
    QString source;
    const ContaBaseWindow::ImportDialog previousDialog = ContaBaseWindow::SetImportDialog(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 113;
            choice.nomeFile = source;
            return true;
        });
    const auto restore = qScopeGuard([&] {
        ContaBaseWindow::SetImportDialog(previousDialog);
        SetImportaMovDialog(previousOptions);
        (void)kiv::SetImportOptionsDialogs(nullptr);
    });
    // Emptied so that the single message expected below is the one posted by this import.
    ToolMgr::GetMsgMgr()->ClearList();
    // The import switches the message display on: the report pops up.
    m_dialogs->ExpectNotice(false, QStringLiteral("broken.tar"));
    {
        ContaBaseWindow window(document);
        source = broken;
        window.ImportaFile();
        const QVector<qulonglong> ids = ToolMgr::GetMsgMgr()->GetMessageIds();
        QCOMPARE(ids.size(), 1);
        const MsgMgrMessage message = ToolMgr::GetMsgMgr()->GetMessage(ids.first());
        QCOMPARE(message.text, QStringLiteral("Invalid file format"));
        // The file name alone is compared, so the way the folder is written in the message does
        // not matter.
        QCOMPARE(QFileInfo(message.extraText).fileName(), QStringLiteral("broken.tar"));
    }
    // The import must give up at the archive, before it asks for options that would be of no use.
    QCOMPARE(optionsAsked, 0);
    QCOMPARE(transactions->GetRowCount(), rowsBefore);
}

namespace {

class TakeOverOptions final : public kiv::ImportOptionsDialogs
{
public:
    // Declined, since taking over a cash book is expected to ask for its own options and not for
    // those of a statement.
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return false; }
    bool EditRiprendiCassa(ContBase &, CD_RiprendiCassa_Parametri &params) override
    {
        // The count tells which dialogs were used: 1 when this object answered, 0 when the
        // application's own dialog did.
        ++asked;
        params.destAccount = QStringLiteral("1020");
        // No grouping by months and no limits of date, so each cash transaction comes over as a
        // transaction of its own.
        params.groupMonths = 0;
        params.startDate.clear();
        params.endDate.clear();
        return true;
    }
    int asked = 0;
};

// Replaces the whole content of a table: the list is taken, emptied, filled and handed back in one
// call. No rows given means an empty table, which the tests use to clear the transactions of a new
// book.
void SetRows(KDTabDati *table, const QList<QList<QPair<int, const char *>>> &rows)
{
    ListaRighe list = table->GetRighe();
    list.RemoveAll();
    for (const auto &cells : rows) {
        TipoRiga row;
        for (const auto &cell : cells)
            row.SetCampo(cell.first, QString::fromUtf8(cell.second));
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
}

} // namespace

// Income 50.00 on 4000 and expenses 30.00 on 6000 with destination 1020: 1020/4000 50.00
// and 6000/1020 30.00; 1020's balance 50.00 - 30.00 = 20.00.
void TestImportStatementsWindow::takeOverThroughWindow_data()
{
    // Both rows must give the same transactions; they differ just in who answers the question for
    // the options.
    QTest::addColumn<bool>("realDialog");
    QTest::newRow("scripted options") << false;
    QTest::newRow("options dialog") << true;
}

void TestImportStatementsWindow::takeOverThroughWindow()
{
    QFETCH(bool, realDialog);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const QString cashPath = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("plain.ac2")));
    {
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *cash = manager->CreaKivCartella(params, false);
        auto *logic = cash ? qobject_cast<ContCassa *>(cash->GetAction()) : nullptr;
        QVERIFY(logic);
        // The categories carry the same numbers as two accounts of the double-entry book below, so
        // each cash transaction finds its contra account there.
        SetRows(logic->GetTabCategorie(), {{{Categories::Category, "4000"}},
                                           {{Categories::Category, "6000"}}});
        SetRows(logic->GetTabMovimenti(),
                {{{Transactions::Date, "20240305"}, {CashTransactions::Category, "4000"},
                  {CashTransactions::Income, "50.00"}},
                 {{Transactions::Date, "20240306"}, {CashTransactions::Category, "6000"},
                  {CashTransactions::Expenses, "30.00"}}});
        const bool saved = FileCartella::SaveAs(*cash, cashPath, false, false);
        manager->Release(cash, false);
        QVERIFY(saved);
    }
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("double.ac2")));
    {
        ParametriNuovoFile params(IdApplicazione(100, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *document = manager->CreaKivCartella(params, false);
        auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
        QVERIFY(logic);
        SetRows(logic->GetTabConti(), {{{Accounts::Account, "1020"}, {Accounts::BClass, "1"}},
                                       {{Accounts::Account, "4000"}, {Accounts::BClass, "4"}},
                                       {{Accounts::Account, "6000"}, {Accounts::BClass, "3"}}});
        SetRows(logic->GetTabMovimenti(), {});
        // The rows were set directly into the tables, so the whole book is checked and
        // recalculated once before it is saved.
        logic->RecheckAll();
        const bool saved = FileCartella::SaveAs(*document, path, false, false);
        manager->Release(document, false);
        QVERIFY(saved);
    }
    KivCartella *document = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(document);
    // Installed by address, so it has to live until the former options are put back after the
    // import.
    TakeOverOptions options;
    kiv::ImportOptionsDialogs *previousOptions = kiv::SetImportOptionsDialogs(&options);
    ModalDialogs modal;
    if (realDialog) {
        // The user's answers in the dialog the application installs.
        InstallImportOptionsDialogs();
        // Prepared beforehand, because ImportaFile waits inside the dialog: the answers are given
        // while it is open, and Ok lets the import go on.
        modal.Run<DlgDoppiaRiprendiCassa>([](DlgDoppiaRiprendiCassa *dialog) {
            auto *account = dialog->findChild<QComboBox *>(QStringLiteral("destAccountComboBox"));
            // Searched by the start of the text, since an entry may show more than the account
            // number.
            account->setCurrentIndex(account->findText(QStringLiteral("1020"), Qt::MatchStartsWith));
            dialog->findChild<QRadioButton *>(QStringLiteral("groupNoneButton"))->click();
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
    }
    const ContaBaseWindow::ImportDialog previousDialog = ContaBaseWindow::SetImportDialog(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 101;
            choice.nomeFile = cashPath;
            return true;
        });
    // Compared with the count after the import: the cash book opened as the source must be closed
    // again.
    const int open = manager->GetDocuments().size();
    {
        ContaBaseWindow window(document);
        window.ImportaFile();
    }
    ContaBaseWindow::SetImportDialog(previousDialog);
    kiv::SetImportOptionsDialogs(previousOptions);

    QCOMPARE(options.asked, realDialog ? 0 : 1);
    // An answer left over would mean that the options dialog was not opened.
    QCOMPARE(modal.Remaining(), 0);
    QCOMPARE(manager->GetDocuments().size(), open);
    auto *logic = qobject_cast<ContBase *>(document->GetAction());
    KDTabDati *table = logic->GetTabMovimenti();
    QStringList rows;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        // Date, debit, credit, amount. Income of 50.00 debits 1020 against 4000; expenses of 30.00
        // debit 6000 against 1020, so the sides change with the direction of the money.
        for (int id : {Transactions::Date, Transactions::AccountDebit, Transactions::AccountCredit,
                       Transactions::Amount}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(rows, QStringList({"20240305|1020|4000|50.00", "20240306|6000|1020|30.00"}));
    int at = -1;
    QVERIFY(logic->GetTabConti()->FindRiga(Accounts::Account, QStringLiteral("1020"), at));
    QString balance;
    logic->GetTabConti()->GetCampo(at, Accounts::Balance, balance);
    QCOMPARE(balance, QStringLiteral("20.00"));
    QCOMPARE(document->GetStoriaUndo().UndoCaption(), QStringLiteral("Import cash/bank transactions"));
    QVERIFY(document->GetStoriaUndo().Undo());
    // The table was empty before the import, so a single undo has to take both transactions away.
    QCOMPARE(table->GetRowCount(), 0);
    manager->Release(document, false);
}

// Opening 1,000.00, credits 250.00 and 100.00, a debit of 80.00, into a double entry whose
// bank is 1020: three transactions numbered from 1, and 1020 moves by 250 + 100 - 80 = 270.00.
void TestImportStatementsWindow::statementThroughTheOptionsDialog()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    const QString source = m_dir.filePath(QStringLiteral("april.sta"));
    // An MT940 text: the opening balance, then pairs of a movement line and its description, then
    // the closing balance. C and D mark credit and debit, and decimals follow a comma. The closing
    // balance agrees with the movements: 1000 + 250 + 100 - 80 = 1270.
    QVERIFY(WriteAll(source, QByteArray(":20:STARTUMS\r\n"
                                        ":25:12345678/0001\r\n"
                                        ":28C:2/1\r\n"
                                        ":60F:C240401CHF1000,00\r\n"
                                        ":61:2404020402C250,00NTRFNONREF\r\n"
                                        ":86:CUSTOMER ONE\r\n"
                                        ":61:2404030403C100,00NTRFNONREF\r\n"
                                        ":86:CUSTOMER TWO\r\n"
                                        ":61:2404040404D80,00NMSCNONREF\r\n"
                                        ":86:FEES\r\n"
                                        ":62F:C240430CHF1270,00\r\n"
                                        "-\r\n")));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    QVERIFY(logic);
    const auto release = qScopeGuard([document, manager] { manager->Release(document, false); });
    SetRows(logic->GetTabConti(), {{{Accounts::Account, "1020"}, {Accounts::BClass, "1"}},
                                   {{Accounts::Account, "3000"}, {Accounts::BClass, "4"}}});
    SetRows(logic->GetTabMovimenti(), {});
    logic->RecheckAll();
    // Looks the account up anew at each call, so it serves before and after the import. An account
    // that is not found gives an empty text.
    auto balance = [logic] {
        int row = -1;
        QString text;
        if (logic->GetTabConti()->FindRiga(Accounts::Account, QStringLiteral("1020"), row))
            logic->GetTabConti()->GetCampo(row, Accounts::Balance, text);
        return text;
    };
    const QString before = balance();

    InstallImportOptionsDialogs();
    const ContaBaseWindow::ImportDialog previousDialog = ContaBaseWindow::SetImportDialog(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 112;
            choice.nomeFile = source;
            return true;
        });
    ModalDialogs modal;
    // The dialog is driven like a user would: choose the bank account, enter 1 as the first
    // document number, press Ok. From that number the three movements get 1, 2 and 3.
    modal.Run<DlgImportaMov>([](DlgImportaMov *dialog) {
        auto *account = dialog->findChild<QComboBox *>(QStringLiteral("destAccountComboBox"));
        account->setCurrentIndex(account->findText(QStringLiteral("1020"), Qt::MatchStartsWith));
        dialog->findChild<QComboBox *>(QStringLiteral("startDocComboBox"))
            ->setEditText(QStringLiteral("1"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    {
        ContaBaseWindow window(document);
        window.ImportaFile();
    }
    ContaBaseWindow::SetImportDialog(previousDialog);
    (void)kiv::SetImportOptionsDialogs(nullptr);

    // Shows that the real dialog was opened and answered; otherwise the prepared answer would
    // still be waiting.
    QCOMPARE(modal.Remaining(), 0);
    KDTabDati *table = logic->GetTabMovimenti();
    QCOMPARE(table->GetRowCount(), 3);
    QStringList numbers;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QString doc;
        table->GetCampo(row, Transactions::Doc, doc);
        numbers << doc;
    }
    QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
    // The balance is empty before the import, so the 270.00 afterwards comes wholly from the three
    // movements. The opening balance of 1,000.00 in the statement is not booked.
    QCOMPARE(before, QString());
    QCOMPARE(balance(), QStringLiteral("270.00"));
}

QTEST_MAIN(TestImportStatementsWindow)
#include "tst_importstatementswindow.moc"
