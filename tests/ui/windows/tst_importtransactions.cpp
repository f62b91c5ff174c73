// Transactions imported through the accounting window's import command into a book read
// from its file, saved and read again; and the least options dialog of the import.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "dlgimportamov.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "importamov.h"
#include "importamov_parametri.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QScopeGuard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

// Returns the balance cell as text, so comparisons see exactly what the table gives, decimals
// included. A document without accounting logic or an account that isn't in the table yields
// "<missing>", which makes the comparison fail with a readable value.
QString Balance(KivCartella *document, const QString &id)
{
    auto *logic = qobject_cast<ContBase *>(document->GetAction());
    KDTabDati *accounts = logic ? logic->GetTabConti() : nullptr;
    int row = -1;
    // FindRiga puts the position of the account into row, which is used just when the search
    // succeeds.
    if (!accounts || !accounts->FindRiga(Accounts::Account, id, row))
        return QStringLiteral("<missing>");
    QString text;
    accounts->GetCampo(row, Accounts::Balance, text);
    return text;
}

// Flattens each transaction row into one string of six cells joined by '|', in table order, so a
// whole table can be compared with a list literal. The document must have ContBase logic, because
// the cast result is used directly.
QStringList TransactionTexts(KivCartella *document)
{
    auto *logic = qobject_cast<ContBase *>(document->GetAction());
    QStringList list;
    KDTabDati *table = logic->GetTabMovimenti();
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id :
             {Transactions::Date, Transactions::Doc, Transactions::Description,
              Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

} // namespace

class TestImportTransactions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
    }
    void cleanupTestCase()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    // Runs before each test: message display is off and every test starts with an empty script of
    // dialog answers.
    void init()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        m_dialogs = new ScriptedDialogs;
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    }
    void cleanup()
    {
        // The previous dialogs go back in before the delete, so the installed pointer never refers
        // to a destroyed object.
        kiv::SetUserDialogs(m_previousDialogs);
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    void windowImportsTextTableSavedAndReopened();
    void optionsDialogEditsACopy();

private:
    QTemporaryDir m_dir;
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

// Builds a book in memory and saves it, writes a text table beside it, imports that table through
// the window, then checks the result twice: in the open document and after saving and reading it
// again.
void TestImportTransactions::windowImportsTextTableSavedAndReopened()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("book.ac2")));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    {
        ParametriNuovoFile params(IdApplicazione(100, 100, 100));
        // Two decimals are why amounts are expected as "1200.00" and "300.50" further down.
        params.decimaliImporti = 2;
        KivCartella *document = manager->CreaKivCartella(params, false);
        QVERIFY(document);
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        // The list is emptied and refilled here, then handed back with SetRighe below, so the book
        // holds just the four test accounts.
        ListaRighe accounts = logic->GetTabConti()->GetRighe();
        accounts.RemoveAll();
        for (const char *id : {"1020", "3000", "6000", "6500"}) {
            TipoRiga row;
            row.SetCampo(Accounts::Account, QString::fromLatin1(id));
            // The class follows from the first digit: 1020 gets "1", 3000 gets "4", and 6000 and
            // 6500 fall through to "3".
            row.SetCampo(Accounts::BClass, id[0] == '1'   ? QStringLiteral("1")
                                           : id[0] == '3' ? QStringLiteral("4")
                                                          : QStringLiteral("3"));
            accounts.AppendRiga(row, true);
        }
        logic->GetTabConti()->SetRighe(accounts);
        // Clears the transactions too, so that the rows found after the import are the three
        // imported ones and nothing else.
        ListaRighe none = logic->GetTabMovimenti()->GetRighe();
        none.RemoveAll();
        logic->GetTabMovimenti()->SetRighe(none);
        logic->RecheckAll();
        // The result is kept in a variable because a failing QVERIFY returns at once; this way the
        // document is released first in either case.
        const bool saved = FileCartella::SaveAs(*document, path, false, false);
        manager->Release(document, false);
        QVERIFY(saved);
    }
    {
        // The enclosing block matters: leaving it destroys the QFile, which flushes and closes it
        // before the import reads the text.
        QFile moves(m_dir.filePath(QStringLiteral("moves.txt")));
        QVERIFY(moves.open(QIODevice::WriteOnly));
        // Tab-separated, with a header line naming the columns, followed by three data rows.
        moves.write("Date\tDoc\tDescription\tAcctDebit\tAcctCredit\tAmount\n"
                    "2024-01-05\t1\tRent\t6000\t1020\t1200.00\n"
                    "2024-01-31\t2\tSales\t1020\t3000\t5000.00\n"
                    "2024-02-15\t3\tOffice\t6500\t1020\t300.50\n");
    }
    // The dashed dates of the text come back in compact form, 2024-01-05 as 20240105, while the
    // other cells keep their text.
    const QStringList expected = {"20240105|1|Rent|6000|1020|1200.00",
                                  "20240131|2|Sales|1020|3000|5000.00",
                                  "20240215|3|Office|6500|1020|300.50"};

    KivCartella *document = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(document);
    InstallImportOptionsDialogs();
    int optionsAsked = 0;
    // Replaces the options dialog. It accepts only when three rows were counted, so the header
    // line must not be included, and it counts its calls through a reference to a local variable.
    const ImportaMovDialog previousOptions =
        SetImportaMovDialog([&](ContBase &, ImportaMov_Parametri &params, bool, bool) {
            ++optionsAsked;
            return params.numRows == 3;
        });
    // Replaces the file choice dialog. The name is given without a folder; the text file lies in
    // the same folder as the book.
    const ContaBaseWindow::ImportDialog previousDialog = ContaBaseWindow::SetImportDialog(
        [](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 50;
            choice.sottoTipo = 4;
            choice.nomeFile = QStringLiteral("moves.txt");
            return true;
        });
    {
        ContaBaseWindow window(document);
        window.ImportaFile();
    }
    // Put back before the first comparison, since a failing QCOMPARE leaves the function and the
    // options handler refers to the local optionsAsked.
    ContaBaseWindow::SetImportDialog(previousDialog);
    SetImportaMovDialog(previousOptions);
    (void)kiv::SetImportOptionsDialogs(nullptr);

    QCOMPARE(optionsAsked, 1);
    QCOMPARE(TransactionTexts(document), expected);
    // 1020: -1200.00 + 5000.00 - 300.50
    QCOMPARE(Balance(document, QStringLiteral("1020")), QStringLiteral("3499.50"));
    // Account 3000 appears once, on the credit side, so its balance is negative: balances are
    // debits minus credits.
    QCOMPARE(Balance(document, QStringLiteral("3000")), QStringLiteral("-5000.00"));
    QCOMPARE(document->GetStoriaUndo().UndoCaption(), QStringLiteral("Import transactions"));
    QVERIFY(FileCartella::Save(*document));
    // Released before the path is opened again, so that the second round of checks looks at what
    // was written to the file.
    manager->Release(document, false);

    KivCartella *reopened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(reopened);
    QCOMPARE(TransactionTexts(reopened), expected);
    QCOMPARE(Balance(reopened, QStringLiteral("1020")), QStringLiteral("3499.50"));
    // With 1020 at 3499.50 and 3000 at -5000.00, the amounts 1200.00 and 300.50 bring the four
    // balances to zero.
    QCOMPARE(Balance(reopened, QStringLiteral("6000")), QStringLiteral("1200.00"));
    QCOMPARE(Balance(reopened, QStringLiteral("6500")), QStringLiteral("300.50"));
    manager->Release(reopened, false);
}

// Opens the dialog twice on the same parameters: the first time edits are cancelled, the second
// time accepted. The caller's object must change only when GetParametri is assigned to it.
void TestImportTransactions::optionsDialogEditsACopy()
{
    ParametriNuovoFile kind(IdApplicazione(100, 100, 100));
    kind.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(kind, false);
    QVERIFY(document);
    // Releases the document on every way out, including the early return of a failing check.
    const auto release = qScopeGuard([document] { ToolMgr::GetCartMgr()->Release(document, false); });
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    ListaRighe accounts = logic->GetTabConti()->GetRighe();
    accounts.RemoveAll();
    for (const char *id : {"1020", "1030", "6999"}) {
        TipoRiga row;
        row.SetCampo(Accounts::Account, QString::fromLatin1(id));
        accounts.AppendRiga(row, true);
    }
    logic->GetTabConti()->SetRighe(accounts);

    ImportaMov_Parametri params;
    params.nomeFile = QStringLiteral("moves.txt");
    params.startDate = QStringLiteral("20240105");
    params.endDate = QStringLiteral("20240630");
    params.destAccount = QStringLiteral("1020");
    const ImportaMov_Parametri start = params;
    // Finds a combo box by object name. The result is null when no such child exists, so the names
    // have to match those in the dialog exactly.
    auto comboOf = [](QWidget *dialog, const char *name) {
        return dialog->findChild<QComboBox *>(QString::fromLatin1(name));
    };
    {
        // Without invoices there is no grouping to offer; the copy is all Cancel drops.
        DlgImportaMov dialog(logic, params, true, false);
        // The dialog is never shown, so isVisible would be false for any child; isHidden tells
        // whether the box itself was hidden.
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("groupByInvoiceGroupBox"))->isHidden());
        QComboBox *dest = comboOf(&dialog, "destAccountComboBox");
        // An entry begins with the account number, and the part before the first space is
        // compared.
        QCOMPARE(dest->currentText().section(QLatin1Char(' '), 0, 0), QStringLiteral("1020"));
        // Selects another entry first, so that there is an edit for reject to drop.
        dest->setCurrentIndex(2);
        dialog.reject();
        QCOMPARE(dialog.GetParametri(), start);
    }
    QCOMPARE(params, start);
    {
        DlgImportaMov dialog(logic, params, true, true);
        // Converts the compact date in place into the text put in the edit field; the check on
        // endDate below expects the compact form back.
        CStringW end(QStringLiteral("20240131"));
        (void)end.ConvSNumToDate4();
        dialog.findChild<QLineEdit *>(QStringLiteral("endDateEdit"))->setText(end);
        QComboBox *dest = comboOf(&dialog, "destAccountComboBox");
        dest->setCurrentIndex(dest->findText(QStringLiteral("1030"), Qt::MatchStartsWith));
        QComboBox *round = comboOf(&dialog, "roundAccountCombobox");
        round->setCurrentIndex(round->findText(QStringLiteral("6999"), Qt::MatchStartsWith));
        dialog.findChild<QGroupBox *>(QStringLiteral("groupByInvoiceGroupBox"))->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("autocompleteRowsCheckBox"))->setChecked(true);
        // Clicks the real Ok button instead of calling accept, so whatever the dialog connects to
        // it runs as well.
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        params = dialog.GetParametri();
    }
    QCOMPARE(params.endDate, QStringLiteral("20240131"));
    QCOMPARE(params.destAccount, QStringLiteral("1030"));
    QCOMPARE(params.roundAccount, QStringLiteral("6999"));
    QVERIFY(params.groupByInvoice);
    // The start date was not edited and must pass through the dialog unchanged.
    QCOMPARE(params.startDate, start.startDate);
}

QTEST_MAIN(TestImportTransactions)
#include "tst_importtransactions.moc"
