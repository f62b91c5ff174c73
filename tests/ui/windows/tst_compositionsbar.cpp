// The compositions bar of the table view: which buttons a table shows for the composition it
// was made with, the drop-down of its family, the buttons disabled while a long operation runs,
// and the choices reaching the document window only after the click has been handled.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contdoppia.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "menupreferitiapp.h"
#include "parametridlgxml.h"
#include "tabdatiview.h"
#include "waittool.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int Transactions = 103;

struct Document
{
    // The result may be null, so tests check it before use.
    Document()
    {
        ParametriNuovoFile params(IdApplicazione(100, 100, 100));
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    }
    ~Document()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Two holders of one pointer would release the document twice.
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;
    KivCartella *document = nullptr;
};

// Records what reaches the window's composition commands, and whether the view's click
// handler was still running then.
class RecordingWindow : public KivDataWindow
{
public:
    using KivDataWindow::KivDataWindow;

    // The overrides only record and return true without calling the base class, so no composition
    // is really run. The flag is written as a number, which lets a test tell a refresh from an
    // edit.
    bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag) override
    {
        calls << QStringLiteral("show %1 %2 %3").arg(id, nome).arg(flag);
        insideClick << clicking;
        return true;
    }
    // Recorded under another word than the overload with a flag, so the log shows which of the two
    // was called.
    bool PreferitiVisualizza(QString id, QString nome) override
    {
        calls << QStringLiteral("choose %1 %2").arg(id, nome);
        insideClick << clicking;
        return true;
    }
    bool PreferitiGestisci(QString id) override
    {
        calls << QStringLiteral("manage %1").arg(id);
        insideClick << clicking;
        return true;
    }

    // One entry for each call, in order of arrival.
    QStringList calls;
    QList<bool> insideClick;
    // Set by the test around its clicks. A call that arrives while it is true came straight out of
    // the click handler and not from the event loop.
    bool clicking = false;
};

// The buttons are told apart by their tool tip. The result is null when none matches, so a changed
// tip makes the tests fail.
QPushButton *Button(const TabDatiView *view, const QString &toolTip)
{
    for (QPushButton *button : view->findChildren<QPushButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

QPushButton *SelectButton(const TabDatiView *view)
{
    return Button(view, QStringLiteral("Select composition"));
}

QPushButton *EditButton(const TabDatiView *view)
{
    return Button(view, QStringLiteral("Edit composition"));
}

QPushButton *RefreshButton(const TabDatiView *view)
{
    return Button(view, QStringLiteral("Refresh table"));
}

// The menu fills itself when it is about to open, so the signal is sent by hand; the actions read
// afterwards are the ones a user would see.
QStringList EntryTexts(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

// Searches the entries as last filled and doesn't refill them, so EntryTexts() or the signal has
// to come first. The result is null when the text is not found, dots included: "year" does not
// find "year...".
QAction *Entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestCompositionsBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void buttonsFollowTheTableComposition_data();
    void buttonsFollowTheTableComposition();
    void menuListsTheFamilyInStoreOrder();
    void buttonsDisabledWhileAnOperationRuns();
    void requestsReachTheWindowAfterTheClick();
    void windowExportMenusAreCompositionMenus();
};

// The globals last for the whole class here; each test creates its own document and stores its own
// compositions in it. cleanupTestCase() takes things down in the reverse order.
void TestCompositionsBar::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
}

void TestCompositionsBar::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

// The selection button depends on the name, the other two on the id. That is why the last row, an
// id without a name, hides the first and keeps the others. The stored name "__default__" is shown
// as "Default", while any other name is shown as it is.
void TestCompositionsBar::buttonsFollowTheTableComposition_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("selectText");
    QTest::addColumn<bool>("editAndRefresh");
    QTest::newRow("ordinary table") << QString() << QString() << false << QString() << false;
    QTest::newRow("default composition")
        << QStringLiteral("SchedaConto") << QStringLiteral("__default__") << true
        << QStringLiteral("Default") << true;
    QTest::newRow("named composition") << QStringLiteral("RiassuntoIva")
                                       << QStringLiteral("Quarter") << true
                                       << QStringLiteral("Quarter") << true;
    QTest::newRow("id without a name")
        << QStringLiteral("SchedaConto") << QString() << false << QString() << true;
}

// Each row is checked twice: on a view made before the table gets its composition and on one made
// after.
void TestCompositionsBar::buttonsFollowTheTableComposition()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(bool, select);
    QFETCH(QString, selectText);
    QFETCH(bool, editAndRefresh);
    Document doc;
    QVERIFY(doc.document);
    KDTabDati *table = doc.document->GetTabDati(Transactions);
    QVERIFY(table);
    // A store with a composition, so that a bound menu would list it.
    IPreferiti store = doc.document->GetAction()->GetPreferiti(QStringLiteral("SchedaConto"));
    // Stored under SchedaConto, which is also the id of the last data row. That row has no name,
    // so its menu must stay empty although its own family does hold "Quarter".
    QVERIFY(store.SalvaPreferito(QStringLiteral("Quarter"), ParametriDlgXML()));
    QVERIFY(store.Salva(false));

    TabDatiView view(table);
    QVERIFY(SelectButton(&view) && EditButton(&view) && RefreshButton(&view));
    // Set after the view exists: the bar follows the table's change.
    table->SetPreferiti(id, name);
    // isHidden() is used because the view itself is never shown: isVisible() would be false for
    // every button, whatever the bar decided.
    QCOMPARE(!SelectButton(&view)->isHidden(), select);
    QCOMPARE(!EditButton(&view)->isHidden(), editAndRefresh);
    QCOMPARE(!RefreshButton(&view)->isHidden(), editAndRefresh);
    if (select)
        QCOMPARE(SelectButton(&view)->text(), selectText);

    // The menu exists and hangs on the button in every row, even where the button is hidden.
    auto *menu = view.findChild<MenuPreferitiApp *>();
    QVERIFY(menu);
    QCOMPARE(SelectButton(&view)->menu(), menu);
    if (name.isEmpty()) {
        // Bound to nothing: no compositions listed, whatever the store holds.
        QVERIFY(menu->GetIdPreferiti().isEmpty());
        QVERIFY(menu->GetNomiPreferiti().isEmpty());
        QVERIFY(!EntryTexts(menu).contains(QStringLiteral("Quarter")));
    } else {
        QCOMPARE(menu->GetIdPreferiti(), id);
        QCOMPARE(menu->GetOwner(), doc.document->GetAction());
    }

    // And a new view of a table that already has its composition shows the same at once.
    TabDatiView second(table);
    QCOMPARE(!SelectButton(&second)->isHidden(), select);
    QCOMPARE(!RefreshButton(&second)->isHidden(), editAndRefresh);
}

// Stored as "__default__", "year", "Month" but listed as Default, Month, year. The stored default
// must not appear a second time among the named ones.
void TestCompositionsBar::menuListsTheFamilyInStoreOrder()
{
    Document doc;
    QVERIFY(doc.document);
    KivAction *logic = doc.document->GetAction();
    IPreferiti store = logic->GetPreferiti(QStringLiteral("AccountingReport"));
    ParametriDlgXML direct;
    // Only this value differs between the two sets of parameters. "Month" is stored with it and
    // gets no dots, "year" without it and gets them.
    direct.apriDialogoImpostazioni = false;
    ParametriDlgXML asking;
    QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), asking));
    QVERIFY(store.SalvaPreferito(QStringLiteral("year"), asking));
    QVERIFY(store.SalvaPreferito(QStringLiteral("Month"), direct));
    QVERIFY(store.Salva(false));

    MenuPreferitiApp menu(logic, QStringLiteral("AccountingReport"));
    // Upper case sorts before lower case; "..." marks the entries that ask first; the default
    // comes first once, stored or not.
    QCOMPARE(EntryTexts(&menu),
             QStringList({QStringLiteral("Default..."), QStringLiteral("--"),
                          QStringLiteral("Month"), QStringLiteral("year..."), QStringLiteral("--"),
                          QStringLiteral("Manage compositions...")}));

    // Refilled at every opening: a composition stored since is there.
    QVERIFY(store.SalvaPreferito(QStringLiteral("Audit"), direct));
    QVERIFY(store.Salva(false));
    // Position 0 is the default and 1 the separator, so 2 is the first named composition. "Audit"
    // sorts before "Month" and, stored as direct, has no dots.
    QCOMPARE(EntryTexts(&menu).at(2), QStringLiteral("Audit"));

    QStringList chosen;
    // A choice is noted as id/name and the manager as the bare id, so the expected list also shows
    // which signal was sent. The default is passed on under its stored name, not under the text of
    // its entry.
    connect(&menu, &MenuPreferitiApp::PreferitoClicked, this,
            [&](const QString &id, const QString &name) { chosen << id + QLatin1Char('/') + name; });
    connect(&menu, &MenuPreferitiApp::GestisciClicked, this,
            [&](const QString &id) { chosen << id; });
    Entry(&menu, QStringLiteral("Default..."))->trigger();
    Entry(&menu, QStringLiteral("year..."))->trigger();
    Entry(&menu, QStringLiteral("Manage compositions..."))->trigger();
    QCOMPARE(chosen, QStringList({QStringLiteral("AccountingReport/__default__"),
                                  QStringLiteral("AccountingReport/year"),
                                  QStringLiteral("AccountingReport")}));

    // Without an owner only the fixed entries remain, and they still name the id.
    MenuPreferitiApp ownerless(nullptr, QStringLiteral("AccountingReport"));
    // The two separators stand side by side because the section of named compositions between them
    // is empty.
    QCOMPARE(EntryTexts(&ownerless),
             QStringList({QStringLiteral("Default..."), QStringLiteral("--"), QStringLiteral("--"),
                          QStringLiteral("Manage compositions...")}));
}

void TestCompositionsBar::buttonsDisabledWhileAnOperationRuns()
{
    Document doc;
    QVERIFY(doc.document);
    KDTabDati *table = doc.document->GetTabDati(Transactions);
    // Set before the view is made, so the bar has its composition from the start.
    table->SetPreferiti(QStringLiteral("SchedaConto"), QStringLiteral("__default__"));
    TabDatiView view(table);
    const QList<QPushButton *> buttons = {SelectButton(&view), EditButton(&view),
                                          RefreshButton(&view)};
    // Checked first, so that the disabled state below can only come from the wait tool.
    for (QPushButton *button : buttons)
        QVERIFY(button->isEnabled());
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Long"), 10);
    // No event loop runs between Start() and this check, so the buttons must be disabled by the
    // time Start() returns. The tool tip in the message names the button that failed.
    for (QPushButton *button : buttons)
        QVERIFY2(!button->isEnabled(), qPrintable(button->toolTip()));
    tool->End();
    for (QPushButton *button : buttons)
        QVERIFY2(button->isEnabled(), qPrintable(button->toolTip()));
}

// Four requests are made while the flag is up, and none may have arrived when it goes down. They
// must then come from the event loop in the order they were made. A direct call would be recorded
// at once, because click() and the emitted signal run their handlers before returning.
void TestCompositionsBar::requestsReachTheWindowAfterTheClick()
{
    Document doc;
    QVERIFY(doc.document);
    KDTabDati *table = doc.document->GetTabDati(Transactions);
    table->SetPreferiti(QStringLiteral("SchedaConto"), QStringLiteral("Quarter"));
    RecordingWindow window(doc.document);
    TabDatiView *view = window.ShowKivDataUnit(table, -1, 0);
    QVERIFY(view);

    window.clicking = true;
    RefreshButton(view)->click();
    EditButton(view)->click();
    auto *menu = view->findChild<MenuPreferitiApp *>();
    // The menu passes its own family; the table's is the one that counts.
    emit menu->PreferitoClicked(QStringLiteral("OtherFamily"), QStringLiteral("Year"));
    menu->Gestisci();
    window.clicking = false;
    QVERIFY(window.calls.isEmpty());

    // Runs the event loop until the four calls are in or the wait times out.
    QTRY_COMPARE(window.calls.size(), 4);
    // Refresh shows the composition again with the view's state (2), edit asks first (3).
    QCOMPARE(window.calls,
             QStringList({QStringLiteral("show SchedaConto Quarter 2"),
                          QStringLiteral("show SchedaConto Quarter 3"),
                          QStringLiteral("choose SchedaConto Year"),
                          QStringLiteral("manage SchedaConto")}));
    QVERIFY(!window.insideClick.contains(true));

    // An ordinary table asks nothing.
    table->SetPreferiti(QString(), QString());
    window.calls.clear();
    // click() also works on a hidden button as long as it is enabled, so this still reaches the
    // handler although the bar hides the button for an ordinary table.
    RefreshButton(view)->click();
    menu->Gestisci();
    // That nothing comes can't be polled for. The wait gives a deferred request the event loop it
    // would need to arrive.
    QTest::qWait(20);
    QVERIFY(window.calls.isEmpty());
}

void TestCompositionsBar::windowExportMenusAreCompositionMenus()
{
    Document doc;
    QVERIFY(doc.document);
    RecordingWindow window(doc.document);
    // The first is the Pdf menu itself. The second is a submenu whose actions each carry a menu of
    // their own: Html, Excel and Xml.
    const QList<QMenu *> fileMenus = window.fileMenuMenus();
    QCOMPARE(fileMenus.size(), 2);
    QStringList ids;
    QList<MenuPreferitiApp *> menus;
    menus << qobject_cast<MenuPreferitiApp *>(fileMenus.at(0));
    for (QAction *action : fileMenus.at(1)->actions())
        menus << qobject_cast<MenuPreferitiApp *>(action->menu());
    // The cast gives null for a menu of another class, so this check has to come before the
    // pointer is used.
    for (MenuPreferitiApp *menu : menus) {
        QVERIFY(menu);
        QCOMPARE(menu->GetOwner(), doc.document->GetAction());
        ids << menu->GetIdPreferiti();
    }
    QCOMPARE(ids, QStringList({QStringLiteral("ArchiviaPdf"), QStringLiteral("ArchiviaHtml"),
                               QStringLiteral("ArchiviaExcel"), QStringLiteral("ArchiviaXml")}));

    // A choice reaches the window from the event loop, after the menu closed.
    window.clicking = true;
    // Index 2 is Excel in the list checked above. The signal fills the menu; without it Entry()
    // would have no entries to find.
    emit menus.at(2)->aboutToShow();
    Entry(menus.at(2), QStringLiteral("Default..."))->trigger();
    Entry(menus.at(2), QStringLiteral("Manage compositions..."))->trigger();
    window.clicking = false;
    QVERIFY(window.calls.isEmpty());
    // Compares the whole list, so the choice must also arrive before the request for the manager.
    QTRY_COMPARE(window.calls, QStringList({QStringLiteral("choose ArchiviaExcel __default__"),
                                            QStringLiteral("manage ArchiviaExcel")}));
    QVERIFY(!window.insideClick.contains(true));
}

QTEST_MAIN(TestCompositionsBar)
#include "tst_compositionsbar.moc"
