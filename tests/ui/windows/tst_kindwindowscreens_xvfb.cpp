// The windows of the document kinds (double entry, cash book, report layout, address book,
// exchange rates) on a display, each with its own menu opened over
// the window (the main window's menu bar shows them once it takes the windows' menus). With
// KIV_SCREENSHOT_DIR set, each picture is saved there.
#include "kivtest.h"

#include "appglobals.h"
#include "cambibasewindow.h"
#include "cassabasewindow.h"
#include "columnids.h"
#include "contprosp1.h"
#include "doppiabasewindow.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "prospbasewindow.h"
#include "rubrbasewindow.h"
#include "storicocambi.h"
#include "tabdatiview.h"
#include "tiporiga.h"
#include "yearfixture.h"

#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// Compares every seventh pixel in both directions with the top-left one, so a null image and a
// picture of one colour both count as empty. A 900 by 560 picture takes at most 129 x 80 = 10320
// samples; a detail that falls wholly between the sampled points goes unseen.
bool HasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// A new document of the manager holding the rows, given back when the holder goes.
struct Document
{
    // Each map in the list becomes one row, from column id to text; a column left out of a map is
    // not set at all. A constructor cannot hand back a failure, so document stays null when
    // creation fails and the tests check it before they open a window.
    Document(const IdApplicazione &kind, int tableId, const QList<QMap<int, QString>> &values)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(ParametriNuovoFile(kind), false))
    {
        if (!document)
            return;
        ListaRighe rows;
        for (const auto &value : values) {
            TipoRiga row;
            for (auto it = value.cbegin(); it != value.cend(); ++it)
                row.SetCampo(it.key(), it.value());
            rows.AppendRiga(row, true);
        }
        document->GetTabDati(tableId)->SetRighe(rows);
        // Filling the table counts as preparation, not as an edit, so the mark is cleared only
        // after the rows are in.
        document->SetModified(false);
    }
    // Also runs when a failed QVERIFY leaves a test early, so the document goes back to the
    // manager on that path too.
    ~Document()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time.
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    KivCartella *document = nullptr;
};

// Shows the window, opens the menu over its table and returns the screen picture of both.
QImage MenuOverWindow(KivDataWindow &window, QMenu *menu, int height = 420)
{
    // The window must be exposed before the menu is placed, because mapToGlobal depends on where
    // the window really stands. A null image tells the caller that the window or the menu did not
    // appear in time.
    window.resize(900, height);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QImage();
    TabDatiView *view = window.currentTabDatiView();
    // Without a current table the window itself is the anchor; the cast gives both branches one
    // pointer type.
    QWidget *anchor = view ? static_cast<QWidget *>(view) : &window;
    // Below the rows, so that the picture shows them beside the menu.
    menu->popup(anchor->mapToGlobal(QPoint(240, 210)));
    if (!QTest::qWaitForWindowExposed(menu))
        return QImage();
    QTest::qWait(200);
    // The menu is a top-level window of its own, so grabbing the widget would miss it. The screen
    // is grabbed instead, cut to the window's frame; what the menu shows beyond that frame is not
    // in the picture.
    const QRect frame = window.frameGeometry();
    QImage shot;
    // The null image makes the first pass run. A blank grab is retried after 100 ms, up to 100
    // times, so about ten seconds pass before the last blank picture is returned for the caller's
    // check to fail on.
    for (int attempt = 0; attempt < 100 && !HasContent(shot); ++attempt) {
        shot = window.screen()
                   ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                   .toImage();
        if (!HasContent(shot))
            QTest::qWait(100);
    }
    menu->hide();
    return shot;
}

// A failed QVERIFY here marks the running test as failed but returns only from this function, so
// the tests call it as their last step.
void Save(const QImage &shot, const QString &name)
{
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(shot.save(QDir(folder).filePath(name), "PNG"));
}

} // namespace

class TestKindWindowScreens : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for all the tests, which share these globals. A failure here makes Qt Test skip
    // the test functions, so none of them runs without the registrations.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterKivRubrica();
        RegisterStoricoCambi();
        RegisterContDoppia();
        RegisterContCassa();
        RegisterContProsp1();
    }
    void cleanupTestCase() { DeleteAppGlobals(); }

    void doubleEntryMenu()
    {
        yeartest::Holder book(IdApplicazione(100, 120, 100));
        QVERIFY(yeartest::FillDoubleEntry(book.As<ContDoppia>()));
        book.document->SetModified(false);
        // Declared after the holder, so it is destroyed first and the document outlives its
        // window.
        DoppiaBaseWindow window(book.document);
        // Makes the accounts the current table, which MenuOverWindow then uses as the anchor for
        // the menu.
        window.ShowKivDataUnit(kiv::tab::Accounts, 0, 0);
        const QImage shot = MenuOverWindow(window, window.GetMenuConta2(), 560);
        QVERIFY(HasContent(shot));
        Save(shot, QStringLiteral("double-entry-menu.png"));
    }

    void cashBookMenu()
    {
        using namespace kiv::col;
        yeartest::Holder book(IdApplicazione(110, 100, 100));
        auto *cont = book.As<ContCassa>();
        QVERIFY(cont);
        yeartest::Fill(cont->GetTabMovimenti(),
                       {yeartest::Row({{Transactions::Date, "20230110"},
                                       {Transactions::Description, "Sale"},
                                       {CashTransactions::Income, "800.00"}}),
                        yeartest::Row({{Transactions::Date, "20230120"},
                                       {Transactions::Description, "Rent"},
                                       {CashTransactions::Expenses, "300.00"}})});
        // Comes before the modified mark is cleared, so that a change made by the recheck does not
        // leave the document marked.
        cont->RecheckAll();
        book.document->SetModified(false);
        CassaBaseWindow window(book.document);
        window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
        const QImage shot = MenuOverWindow(window, window.GetMenuConta1(), 560);
        QVERIFY(HasContent(shot));
        Save(shot, QStringLiteral("cash-book-menu.png"));
    }

    // The report layout has no menu of its own: the table's Edit menu stands for it.
    void reportLayoutMenu()
    {
        using P = ContProsp1;
        Document layout(IdApplicazione(100, 500, 100), P::TableId,
                        {{{P::Group, "A"}, {P::Description, "Assets"}},
                         {{P::Group, "L"}, {P::Description, "Liabilities"}},
                         {{P::Group, "R"}, {P::Description, "Result"}, {P::Gr, "L"}}});
        QVERIFY(layout.document);
        ProspBaseWindow window(layout.document);
        window.ShowKivDataUnit(P::TableId, 0, 0);
        const QList<QMenu *> menus = window.currentViewMenus();
        // first() needs a list that is not empty.
        QVERIFY(!menus.isEmpty());
        const QImage shot = MenuOverWindow(window, menus.first(), 560);
        QVERIFY(HasContent(shot));
        Save(shot, QStringLiteral("report-layout-menu.png"));
    }

    void addressBookLabelMenu()
    {
        using R = KivRubrica;
        // The third person has no e-mail entry, so that field is left unset in her row.
        Document book(IdApplicazione(400, 120, 100), R::MainTableId,
                      {{{R::FirstName, "Anna"},
                        {R::LastName, "Rossi"},
                        {R::Town, "Lugano"},
                        {R::Email, "anna.rossi@example.org"}},
                       {{R::FirstName, "Marco"},
                        {R::LastName, "Bianchi"},
                        {R::Town, "Bellinzona"},
                        {R::Email, "m.bianchi@example.org"}},
                       {{R::FirstName, "Giulia"}, {R::LastName, "Verdi"}, {R::Town, "Locarno"}}});
        QVERIFY(book.document);
        RubrBaseWindow window(book.document);
        // No table is chosen here: the menu opens over whichever one the window starts with, at
        // the default height of 420.
        const QImage shot = MenuOverWindow(window, window.GetMenuEtichette());
        QVERIFY(HasContent(shot));
        Save(shot, QStringLiteral("address-book-label-menu.png"));
    }

    void exchangeRatesMenu()
    {
        using namespace kiv::col;
        Document history(IdApplicazione(100, 200, 100), kiv::tab::ExchangeRates,
                         {{{ExchangeRates::Currency, "EUR"},
                           {ExchangeRates::CurrencyReference, "CHF"},
                           {ExchangeRates::Multiplier, "1"},
                           {ExchangeRates::Rate, "0.94"}},
                          {{ExchangeRates::Currency, "USD"},
                           {ExchangeRates::CurrencyReference, "CHF"},
                           {ExchangeRates::Multiplier, "1"},
                           {ExchangeRates::Rate, "0.88"}}});
        QVERIFY(history.document);
        CambiBaseWindow window(history.document);
        const QImage shot = MenuOverWindow(window, window.GetMenuCambi());
        QVERIFY(HasContent(shot));
        Save(shot, QStringLiteral("exchange-rates-menu.png"));
    }
};

// Builds the application object that the windows and menus need before the tests run.
QTEST_MAIN(TestKindWindowScreens)

#include "tst_kindwindowscreens_xvfb.moc"
