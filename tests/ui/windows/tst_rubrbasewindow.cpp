// The address-book window: its label menu, the e-mail list copied to the clipboard (delimiter
// stored in the document, empty addresses skipped, selected rows only, several blocks refused),
// the label compositions and the help topic.
#include "kivtest.h"

#include "appglobals.h"
#include "dlgcopiaemail.h"
#include "etichettecreator.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "listarighe.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "rubrbasewindow.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "tabdatiview.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QRadioButton>

#include <memory>

namespace {

// Put on the clipboard before each test. Finding it there afterwards proves that the command
// copied nothing, which an empty clipboard could not show.
const QString Untouched = QStringLiteral("untouched");

// A new address list of the manager whose rows hold these e-mail addresses (an empty text: a
// row without one), unmodified; given back when the holder goes.
struct AddressBook
{
    // If the manager can't create the document, the pointer stays null and no rows are added; the
    // tests check it before going on.
    explicit AddressBook(const QStringList &emails)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(
              ParametriNuovoFile(IdApplicazione(400, 120, 100)), false))
    {
        if (!document)
            return;
        ListaRighe rows;
        for (int i = 0; i < emails.size(); ++i) {
            TipoRiga row;
            // Every row gets a name, so a row with an empty address still has content.
            row.SetCampo(KivRubrica::LastName, QStringLiteral("Name %1").arg(i));
            row.SetCampo(KivRubrica::Email, emails.at(i));
            rows.AppendRiga(row, true);
        }
        document->GetTabDati(KivRubrica::MainTableId)->SetRighe(rows);
        // A new address book holds its label formats as one undo step.
        document->GetStoriaUndo().Clear();
        // Comes after the rows are set, so that a later IsModified() reports only what the window
        // did.
        document->SetModified(false);
    }
    // Locals are destroyed in reverse order, so a window declared after the holder is gone before
    // its document is released, even when a check fails midway.
    ~AddressBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Copying is ruled out because two holders would release the same document twice.
    AddressBook(const AddressBook &) = delete;
    AddressBook &operator=(const AddressBook &) = delete;

    // Reads the key straight from the document, so the tests see what was really stored and not
    // what the window remembers. The text is empty when nothing has been stored.
    [[nodiscard]] QString StoredDelimiter() const
    {
        QString value;
        document->GetSystemKey(value, QStringLiteral("RUBR"), QStringLiteral("LISTAEMAILS"),
                               QStringLiteral("Separatore"));
        return value;
    }

    KivCartella *document = nullptr;
};

// Selects whole rows of the view, each pair (first, last) one block.
void SelectRows(TabDatiView *view, const QVector<QPair<int, int>> &blocks)
{
    KivTableModel *model = view->tableModel();
    // The blocks are collected first and applied in one call, since ClearAndSelect for each block
    // would keep only the last. For example {0, 0} and {2, 3} select rows 0, 2 and 3.
    QItemSelection selection;
    for (const auto &block : blocks)
        selection.select(model->index(block.first, 0), model->index(block.second, 0));
    // The ranges cover column 0 only; the Rows flag widens them to whole rows.
    view->tableView()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
}

// Installs an e-mail list dialog that records what it was offered and answers as scripted.
struct EmailDialog
{
    // The defaults mean "leave as offered": an empty answerDelimiter keeps the delimiter and -1
    // keeps the row choice, while 0 means all rows and 1 the selected rows.
    EmailDialog(bool accept, const QString &answerDelimiter = QString(),
                int answerSelectedOnly = -1)
    {
        // The lambda holds this object's address and writes its counters, so the object must stay
        // in place while the hook is installed. That is why it can't be copied and why the
        // destructor restores the previous hook.
        m_previous = RubrBaseWindow::SetEmailListDialog(
            [=](QString &delimiter, bool &selectedOnly, QWidget *) {
                ++shown;
                // Recorded before the answer overwrites the references, so the tests can check
                // what the window proposed.
                offeredDelimiter = delimiter;
                offeredSelectedOnly = selectedOnly;
                if (!answerDelimiter.isEmpty())
                    delimiter = answerDelimiter;
                if (answerSelectedOnly >= 0)
                    selectedOnly = answerSelectedOnly != 0;
                return accept;
            });
    }
    ~EmailDialog() { RubrBaseWindow::SetEmailListDialog(m_previous); }
    EmailDialog(const EmailDialog &) = delete;
    EmailDialog &operator=(const EmailDialog &) = delete;

    // Stays 0 when the command gives up before asking, which separates a refusal from a cancelled
    // dialog.
    int shown = 0;
    QString offeredDelimiter;
    bool offeredSelectedOnly = false;

private:
    RubrBaseWindow::EmailListDialog m_previous;
};

QString Clipboard()
{
    return QApplication::clipboard()->text();
}

} // namespace

class TestRubrBaseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelMenu();
    void noStoredDelimiterOffersSemicolonAndStoresIt();
    void emptyAddressesAddNoDelimiter();
    void selectedRowsOnly_data();
    void selectedRowsOnly();
    void severalBlocksAreRefused();
    void cancelledDialogChangesNothing();
    void programDialogOffersTheStoredDelimiter();
    void labelCompositionsOnly();
    void helpTopicOfTheTable();

private:
    // Created in init and deleted in cleanup, so each test has its own record of questions and
    // errors.
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestRubrBaseWindow::initTestCase()
{
    KIV_TEST_INIT();
}

// Runs before every test. The globals come first because the message manager is reached through
// them, and the emptied message list lets tests compare exact message counts.
void TestRubrBaseWindow::init()
{
    QVERIFY(CreateAppGlobals());
    RegisterKivRubrica();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    QApplication::clipboard()->setText(Untouched);
}

// The order matters: the previous dialogs are put back before the scripted ones are deleted, and
// the errors are copied out beforehand. The check stands last because a failing QVERIFY2 returns
// at once and would skip the rest of the teardown.
void TestRubrBaseWindow::cleanup()
{
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    DeleteAppGlobals();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestRubrBaseWindow::labelMenu()
{
    AddressBook book({QStringLiteral("a@example.org")});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    QMenu *menu = window.GetMenuEtichette();
    // An exact comparison: the window adds this one menu to the menu bar and no other.
    QCOMPARE(window.menuBarMenus(), QList<QMenu *>{menu});
    QCOMPARE(menu->title(), QStringLiteral("Label&1"));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->menu(), window.GetMenuStampaEtichette());
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Print Label"));
    QVERIFY(window.GetMenuStampaEtichette()->isEnabled());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), window.GetCopyEmailAction());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("Cop&y email list..."));
    QVERIFY(actions.at(2)->isEnabled());
}

void TestRubrBaseWindow::noStoredDelimiterOffersSemicolonAndStoresIt()
{
    AddressBook book({QStringLiteral("a@example.org"), QStringLiteral("b@example.org")});
    QVERIFY(book.document);
    QVERIFY(book.StoredDelimiter().isEmpty());
    RubrBaseWindow window(book.document);
    EmailDialog dialog(true);
    // Goes through the menu action, so its connection to the copy command is tested too; the other
    // tests call CopyEmail() directly.
    window.GetCopyEmailAction()->trigger();
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(dialog.offeredDelimiter, QStringLiteral(";"));
    // Nothing selected: the whole table is meant.
    QCOMPARE(dialog.offeredSelectedOnly, false);
    // The default is stored once the dialog is accepted, even though the user did not change it.
    QCOMPARE(book.StoredDelimiter(), QStringLiteral(";"));
    QCOMPARE(Clipboard(), QStringLiteral("a@example.org;b@example.org"));
}

void TestRubrBaseWindow::emptyAddressesAddNoDelimiter()
{
    // Repeated addresses stay; empty ones add nothing, not even a delimiter.
    AddressBook book({QString(), QStringLiteral("a"), QString(), QString(), QStringLiteral("b"),
                      QStringLiteral("a"), QString()});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    // A delimiter of two characters shows that the text is used and stored whole, not cut to its
    // first character.
    EmailDialog dialog(true, QStringLiteral(", "));
    window.CopyEmail();
    // Seven rows give three addresses and two delimiters. The gaps at the start, in the middle and
    // at the end leave no trace.
    QCOMPARE(Clipboard(), QStringLiteral("a, b, a"));
    QCOMPARE(book.StoredDelimiter(), QStringLiteral(", "));
}

void TestRubrBaseWindow::selectedRowsOnly_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("expected");
    // The choice column becomes the dialog's answer: 1 keeps the offered restriction to the
    // selection, 0 overrides it with the whole table despite the selection.
    QTest::newRow("selected rows 3 to 5") << 1 << "e3;e4;e5";
    QTest::newRow("all rows chosen instead") << 0 << "e0;e1;e2;e3;e4;e5;e6";
}

void TestRubrBaseWindow::selectedRowsOnly()
{
    QFETCH(int, choice);
    QFETCH(QString, expected);
    AddressBook book({QStringLiteral("e0"), QStringLiteral("e1"), QStringLiteral("e2"),
                      QStringLiteral("e3"), QStringLiteral("e4"), QStringLiteral("e5"),
                      QStringLiteral("e6")});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    TabDatiView *view = window.currentTabDatiView();
    QVERIFY(view);
    SelectRows(view, {{3, 5}});
    // The empty delimiter answer accepts the offered ";", which is why the expected texts use it.
    EmailDialog dialog(true, QString(), choice);
    window.CopyEmail();
    // A single selected block makes the window propose "selected only" by itself, in both data
    // rows, before the answer is applied.
    QCOMPARE(dialog.offeredSelectedOnly, true);
    QCOMPARE(Clipboard(), expected);
}

void TestRubrBaseWindow::severalBlocksAreRefused()
{
    AddressBook book(
        {QStringLiteral("e0"), QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e3")});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    TabDatiView *view = window.currentTabDatiView();
    QVERIFY(view);
    // Row 1 is left out, so the selection falls into two separate blocks.
    SelectRows(view, {{0, 0}, {2, 3}});
    EmailDialog dialog(true);
    window.CopyEmail();
    // The refusal comes before the dialog, so there is no choice to accept and neither the
    // clipboard nor the stored delimiter changes.
    QCOMPARE(dialog.shown, 0);
    QCOMPARE(Clipboard(), Untouched);
    QVERIFY(book.StoredDelimiter().isEmpty());
    const QVector<qulonglong> ids = ToolMgr::GetMsgMgr()->GetMessageIds();
    QCOMPARE(ids.size(), 1);
    const MsgMgrMessage message = ToolMgr::GetMsgMgr()->GetMessage(ids.first());
    // Only the end of the id is compared, so the text in front of it doesn't matter here.
    QVERIFY(message.msgId.endsWith(QLatin1String("::ERR_SELEZIONENONCONTIGUA")));
    QCOMPARE(message.text, QStringLiteral("That command cannot be used on multiple selections"));
    // The label preview refuses the same selection the same way.
    window.AnteprimaEtichetta(QStringLiteral("Label1"), 0);
    // The list still holds the first message, so a total of 2 means that the preview added exactly
    // one.
    QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageIds().size(), 2);
}

void TestRubrBaseWindow::cancelledDialogChangesNothing()
{
    AddressBook book({QStringLiteral("a")});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    // The dialog changes the delimiter to "," and then cancels, so the checks show that the
    // altered value is dropped.
    EmailDialog dialog(false, QStringLiteral(","));
    window.CopyEmail();
    QCOMPARE(dialog.shown, 1);
    QCOMPARE(Clipboard(), Untouched);
    QVERIFY(book.StoredDelimiter().isEmpty());
    QVERIFY(!book.document->IsModified());
}

void TestRubrBaseWindow::programDialogOffersTheStoredDelimiter()
{
    AddressBook book({QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY(book.document);
    // The value comes first, followed by the same three key parts that StoredDelimiter() reads.
    book.document->SetSystemKey(QStringLiteral(","), QStringLiteral("RUBR"),
                                QStringLiteral("LISTAEMAILS"), QStringLiteral("Separatore"));
    RubrBaseWindow window(book.document);
    QString shownDelimiter;
    // Starts as true, the opposite of the expected value, so the check below can pass only if the
    // lambda really ran.
    bool selectedEnabled = true;
    ModalDialogs answers;
    // No hook replaces the dialog here: the program's own one opens and this lambda answers it.
    // The captured variables are filled during CopyEmail() and checked afterwards.
    answers.Run<DlgCopiaEmail>([&](DlgCopiaEmail *shown) {
        auto *delimiters = shown->findChild<QComboBox *>(QStringLiteral("delimiterComboBox"));
        shownDelimiter = delimiters->currentText();
        selectedEnabled =
            shown->findChild<QRadioButton *>(QStringLiteral("copyselectedRadioButton"))
                ->isEnabled();
        // The list shows names while the document stores characters: "," is offered as "Comma",
        // and choosing "Space" stores " " and joins the addresses as "a b".
        delimiters->setCurrentIndex(delimiters->findText(QStringLiteral("Space")));
        ModalDialogs::PressButton(shown, QDialogButtonBox::Ok);
    });
    window.CopyEmail();
    QCOMPARE(shownDelimiter, QStringLiteral("Comma"));
    QVERIFY(!selectedEnabled);
    // value(0) yields a default entry if no dialog was answered, so the title comparison fails
    // instead of reading outside the list.
    QCOMPARE(answers.Answered().value(0).title, QStringLiteral("Copy email list"));
    QCOMPARE(book.StoredDelimiter(), QStringLiteral(" "));
    QCOMPARE(Clipboard(), QStringLiteral("a b"));
}

void TestRubrBaseWindow::labelCompositionsOnly()
{
    AddressBook book({QStringLiteral("a")});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    // Names that are not label compositions are turned down with false, and the two counts at the
    // end show that this happens without a question or a message.
    QVERIFY(!window.PreferitiVisualizza(QStringLiteral("ArchiviaExcel"), QStringLiteral("x"), 0));
    QVERIFY(!window.PreferitiVisualizza(QStringLiteral("Rubrica"), QStringLiteral("x"), 0));
    QVERIFY(window.PreferitiGetEditor(QStringLiteral("Rubrica")) == nullptr);
    // The label compositions get the label report creator of the shown table.
    std::unique_ptr<IParametriEditor> editor(
        window.PreferitiGetEditor(QStringLiteral("RubricaStampaEtichette")));
    // The cast gives null for any other kind of editor. The unique_ptr keeps ownership; creator
    // only borrows the object.
    auto *creator = dynamic_cast<EtichetteCreator *>(editor.get());
    QVERIFY(creator);
    QCOMPARE(creator->GetColonne().GetCount(),
             window.currentDataUnit()->GetStruttura().GetColonne().GetCount());
    QCOMPARE(m_dialogs->Questions().size(), 0);
    QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageIds().size(), 0);
}

void TestRubrBaseWindow::helpTopicOfTheTable()
{
    AddressBook book({QStringLiteral("a")});
    QVERIFY(book.document);
    RubrBaseWindow window(book.document);
    QVERIFY(window.currentDataUnit());
    // Has to exist before OpenHelp() is called, since it collects the topics that are requested.
    HelpTopics help;
    QVERIFY(window.OpenHelp());
    QCOMPARE(help.topics,
             QStringList{QStringLiteral("labels::") + window.currentDataUnit()->GetXmlName()});
    // Without this check an empty table name would also satisfy the comparison above, with
    // "labels::" on both sides.
    QVERIFY(!window.currentDataUnit()->GetXmlName().isEmpty());
}

QTEST_MAIN(TestRubrBaseWindow)

#include "tst_rubrbasewindow.moc"
