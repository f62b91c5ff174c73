// The exchange-rate window: its menu, the new rate series asked for by date (today proposed,
// one undo step, nothing when cancelled), the two sorts, the commands ignored on another
// document kind, the help topic; and the window manager opening each kind in its own class.
#include "kivtest.h"

#include "kivtestkind.h"

#include "appglobals.h"
#include "cambibasewindow.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivrubrica.h"
#include "listarighe.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "rubrbasewindow.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "storicocambi.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>

#include <memory>

using namespace kiv::col;

namespace {

// A new document of the manager, given back when the holder goes.
struct Document
{
    // Creation may fail and leave the pointer null. The constructor can't fail the test itself,
    // since a QVERIFY here would only leave the constructor, so each test checks the pointer
    // before using it.
    explicit Document(const IdApplicazione &kind)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(ParametriNuovoFile(kind), false))
    {
    }
    // The holder is a local of the test, so this also runs when a failed check returns early.
    ~Document()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would hold the same pointer and release the document a second time.
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    KivCartella *document = nullptr;
};

const IdApplicazione HistoryKind(100, 200, 100);
const IdApplicazione AddressKind(400, 120, 100);

// Rows as "currency reference date rate", in table order.
QStringList Rates(const KDTabDati *table)
{
    // An empty field keeps its place between the blanks, so the undated dollar rate reads "USD CHF
    // 0.88" with two blanks. A missing date can therefore not be mistaken for a missing rate.
    QStringList rows;
    const ListaRighe &all = table->GetRighe();
    for (int i = 0; i < all.GetCount(); ++i) {
        const TipoRiga &row = all.At(i);
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(row.GetCampo(ExchangeRates::Currency),
                         row.GetCampo(ExchangeRates::CurrencyReference),
                         row.GetCampo(ExchangeRates::Date), row.GetCampo(ExchangeRates::Rate));
    }
    return rows;
}

// A history holding, in this order: EUR/CHF dated 20240301, USD/CHF undated, EUR/CHF undated.
struct History : Document
{
    // The base has already tried to create the document. When that failed, no rows are set and
    // Table() must not be called.
    History() : Document(HistoryKind)
    {
        if (!document)
            return;
        ListaRighe rows;
        const QList<QStringList> values = {{"EUR", "CHF", "20240301", "0.95"},
                                           {"USD", "CHF", "", "0.88"},
                                           {"EUR", "CHF", "", "0.94"}};
        for (const QStringList &value : values) {
            TipoRiga row;
            row.SetCampo(ExchangeRates::Currency, value.at(0));
            row.SetCampo(ExchangeRates::CurrencyReference, value.at(1));
            row.SetCampo(ExchangeRates::Date, value.at(2));
            row.SetCampo(ExchangeRates::Rate, value.at(3));
            rows.AppendRiga(row, true);
        }
        // The rows go in first, then the modified mark and the undo history are reset. Tests can
        // thus expect an unmodified document with 0 steps, and whatever a command adds is its own.
        Table()->SetRighe(rows);
        document->SetModified(false);
        document->GetStoriaUndo().Clear();
    }
    [[nodiscard]] KDTabDati *Table() const { return document->GetTabDati(kiv::tab::ExchangeRates); }
};

// Must follow the values and the order given in the History constructor; the tests compare against
// it both before and after undoing.
const QStringList InitialRates = {QStringLiteral("EUR CHF 20240301 0.95"),
                                  QStringLiteral("USD CHF  0.88"), QStringLiteral("EUR CHF  0.94")};

} // namespace

class TestCambiBaseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exchangeMenu();
    void newSeriesCancelledChangesNothing();
    void newSeriesIsOneUndoStep();
    void sorts_data();
    void sorts();
    void otherKindIgnoresTheCommands();
    void helpTopicOfTheTable();
    void eachKindOpensInItsOwnWindow();

private:
    // Created in init() and deleted in cleanup(), so each test function and each data row has its
    // own.
    ScriptedDialogs *m_dialogs = nullptr;
    // What SetUserDialogs returned in init(), handed back to it in cleanup().
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestCambiBaseWindow::initTestCase()
{
    KIV_TEST_INIT();
}

// Runs before each test function and each data row. The application globals are created first
// because the registrations and the message manager fetched from ToolMgr come after them.
void TestCambiBaseWindow::init()
{
    QVERIFY(CreateAppGlobals());
    RegisterStoricoCambi();
    RegisterKivRubrica();
    RegisterContDoppia();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

// The previous dialogs go back before the scripted ones are deleted, so no deleted object stays
// installed. The errors are copied out before the delete, and the check comes last: a failing
// QVERIFY2 returns at once and would skip the rest of the teardown.
void TestCambiBaseWindow::cleanup()
{
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    // The registered classes are static and would otherwise carry over from
    // eachKindOpensInItsOwnWindow() into a later test.
    KDWindowMangager::ClearWindowClasses();
    DeleteAppGlobals();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestCambiBaseWindow::exchangeMenu()
{
    History history;
    QVERIFY(history.document);
    CambiBaseWindow window(history.document);
    QMenu *menu = window.GetMenuCambi();
    // Comparing the whole list also proves that the window adds no other menu to the menu bar.
    QCOMPARE(window.menuBarMenus(), QList<QMenu *>{menu});
    QCOMPARE(menu->title(), QStringLiteral("Exchange&1"));
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    QCOMPARE(texts,
             (QStringList{QStringLiteral("&Create new exchange rate series"), QStringLiteral("--"),
                          QStringLiteral("&Sort by date"), QStringLiteral("Sort by c&urrency")}));
}

// The dialog is given another date, 1 April, before Cancel is pressed. If the command used the
// date in spite of the cancelling, new rows would show up in the comparison.
void TestCambiBaseWindow::newSeriesCancelledChangesNothing()
{
    // Fixes today at 15 March 2026, so the proposed date can be compared with a constant.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    History history;
    QVERIFY(history.document);
    CambiBaseWindow window(history.document);
    QDate proposed;
    ModalDialogs answers;
    // The answer has to be queued before the command is triggered, because the command waits in
    // the modal dialog until something closes it.
    answers.Run<QDialog>([&proposed](QDialog *dialog) {
        auto *edit = dialog->findChild<QDateEdit *>();
        proposed = edit->date();
        edit->setDate(QDate(2026, 4, 1));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    window.GetNuovaSerieAction()->trigger();
    QCOMPARE(proposed, QDate(2026, 3, 15));
    QCOMPARE(Rates(history.Table()), InitialRates);
    QVERIFY(!history.document->IsModified());
    QCOMPARE(history.document->GetStoriaUndo().GetUndoCount(), 0);
}

// Calls the command directly instead of through its action. The chosen date, 31 March, differs
// from the fixed today, 15 March, so a series dated with the proposal instead of the answer would
// fail.
void TestCambiBaseWindow::newSeriesIsOneUndoStep()
{
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    History history;
    QVERIFY(history.document);
    CambiBaseWindow window(history.document);
    QString label;
    ModalDialogs answers;
    answers.Run<QDialog>([&label](QDialog *dialog) {
        label = dialog->findChild<QLabel *>(QStringLiteral("textLabel"))->text();
        dialog->findChild<QDateEdit *>()->setDate(QDate(2026, 3, 31));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    window.CreanNuovaSerieCambi();
    QCOMPARE(label, QStringLiteral("Insert date"));
    // The dated EUR row is not copied; the title row carries the date, then the two undated
    // rates in their order.
    QStringList expected = InitialRates;
    // The title row has only a date: empty currency, blank, empty reference, blank, 20260331,
    // blank, empty rate. All three new rows follow the old ones, and the dollar stays ahead of the
    // euro because that is the table order, not a sorted one.
    expected << QStringLiteral("  20260331 ") << QStringLiteral("USD CHF 20260331 0.88")
             << QStringLiteral("EUR CHF 20260331 0.94");
    QCOMPARE(Rates(history.Table()), expected);
    QVERIFY(history.document->IsModified());
    StoriaUndo &undo = history.document->GetStoriaUndo();
    QCOMPARE(undo.GetUndoCount(), 1);
    // One Undo must remove the title row and both rates together.
    QVERIFY(undo.Undo());
    QCOMPARE(Rates(history.Table()), InitialRates);
}

// The table starts as dated EUR, undated USD, undated EUR. Neither expected order equals that, so
// a command that sorts nothing fails in both rows, and the two results differ, so swapped actions
// fail too.
void TestCambiBaseWindow::sorts_data()
{
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QStringList>("expected");
    // By date: the undated rates (empty date) first, then by reference, then currency.
    QTest::newRow("by date") << true
                             << QStringList{"EUR CHF  0.94", "USD CHF  0.88",
                                            "EUR CHF 20240301 0.95"};
    // By currency: reference CHF for all, then currency, then date.
    QTest::newRow("by currency") << false
                                 << QStringList{"EUR CHF  0.94", "EUR CHF 20240301 0.95",
                                                "USD CHF  0.88"};
}

void TestCambiBaseWindow::sorts()
{
    QFETCH(bool, byDate);
    QFETCH(QStringList, expected);
    History history;
    QVERIFY(history.document);
    CambiBaseWindow window(history.document);
    (byDate ? window.GetOrdinaDataAction() : window.GetOrdinaDivisaAction())->trigger();
    QCOMPARE(Rates(history.Table()), expected);
    // History cleared the steps, so the single one counted here comes from the sort.
    QCOMPARE(history.document->GetStoriaUndo().GetUndoCount(), 1);
    QCOMPARE(history.document->GetStoriaUndo().UndoCaption(), QStringLiteral("Sort rows"));
}

void TestCambiBaseWindow::otherKindIgnoresTheCommands()
{
    Document book(AddressKind);
    QVERIFY(book.document);
    // Counted before the window is built. This holder, unlike History, does not clear the undo
    // history, so the test compares with a starting count and not with 0.
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    CambiBaseWindow window(book.document);
    QVERIFY(!window.GetStoricoCambi());
    // No date dialog may open: a modal widget nobody answers fails the test.
    ModalDialogs answers(1000);
    window.CreanNuovaSerieCambi();
    window.OrdinaPerData();
    window.OrdinaPerDivisa();
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps);
    // The commands must not ask through the scripted user dialogs either.
    QCOMPARE(m_dialogs->Questions().size(), 0);
}

void TestCambiBaseWindow::helpTopicOfTheTable()
{
    History history;
    QVERIFY(history.document);
    CambiBaseWindow window(history.document);
    QVERIFY(window.currentDataUnit());
    // Has to exist before OpenHelp() is called, since it collects the topics asked for.
    HelpTopics help;
    QVERIFY(window.OpenHelp());
    QCOMPARE(help.topics, QStringList{QStringLiteral("exchangerates::") +
                                      window.currentDataUnit()->GetXmlName()});
}

// Four documents go through the same manager. The fourth is of a test kind for which no class is
// registered here, and it must fall back to the plain KivDataWindow.
void TestCambiBaseWindow::eachKindOpensInItsOwnWindow()
{
    // Registered as the program does: the kinds' classes before the accounting window.
    KDWindowMangager::ClearWindowClasses();
    RubrBaseWindow::Register();
    CambiBaseWindow::Register();
    ContaBaseWindow::Register();
    // Declared before the manager, which points to it, and so destroyed after it.
    QMdiArea area;
    KDWindowMangager manager(&area);

    Document book(AddressKind);
    Document history(HistoryKind);
    // Differs from the history kind only in the second number, 100 against 200, so the choice of
    // window can't rest on the first number alone.
    Document accounting(IdApplicazione(100, 100, 100));
    // Built by hand and not through the Document holder, so nothing gives it back by itself; the
    // Release at the end of the test does.
    auto *other = new KivCartella();
    other->SetAction(std::make_unique<KivTestKind>(other));
    QVERIFY(other->GetAction()->CreateDataUnits());
    other->IncRefCount();
    QVERIFY(ToolMgr::GetCartMgr()->Aggiungi(other));
    QVERIFY(book.document && history.document && accounting.document);

    // The name comes from the meta object, so it is the class really created and not the declared
    // pointer type. No window gives an empty string, which fails the comparison instead of
    // crashing.
    const auto className = [&manager](KivCartella *document) {
        KivDataWindow *window = manager.createNewKivWindow(document);
        return window ? QString::fromLatin1(window->metaObject()->className()) : QString();
    };
    QCOMPARE(className(book.document), QStringLiteral("RubrBaseWindow"));
    QCOMPARE(className(history.document), QStringLiteral("CambiBaseWindow"));
    QCOMPARE(className(accounting.document), QStringLiteral("ContaBaseWindow"));
    QCOMPARE(className(other), QStringLiteral("KivDataWindow"));
    // The windows are closed while their documents still exist; the holders release them only when
    // the test function ends.
    manager.closeAllSubWindows();
    ToolMgr::GetCartMgr()->Release(other, false);
}

QTEST_MAIN(TestCambiBaseWindow)

#include "tst_cambibasewindow.moc"
