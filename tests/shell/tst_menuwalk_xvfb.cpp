// Every command a user can reach, on a real display: a document of each kind the program
// creates is opened in the main window, and every action of the menu bar (the main window's
// menus, the current table's menus and the document window's own menus, submenus included)
// and of the tool bars is listed with its enabled state; each enabled one is triggered with
// every question answered as cancelled and every dialog closed as a user cancelling it. None
// may crash, leave a modal dialog open or tell that it is not implemented, and an action
// that is disabled must stand in the table of actions disabled for that kind, with the
// reason. The walked actions are written to the test output. Pictures of the VAT summary
// reached from the first accounting menu and of the single-entry journal go to
// KIV_SCREENSHOT_DIR when it is set.
#include "kiv70.h"

#include "yearfixture.h"

#include "accountingreportengine.h"
#include "appglobals.h"
#include "appicons.h"
#include "cassabasewindow.h"
#include "cambibasewindow.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "conversionefilevecchi.h"
#include "doppiabasestampa2jccreator.h"
#include "doppiabasewindow.h"
#include "dlgimportamov.h"
#include "esportatoriarchivia.h"
#include "filecartella.h"
#include "importamov.h"
#include "impostazionibase.h"
#include "internetportal.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivrubrica.h"
#include "kivtablemodel.h"
#include "listarighe.h"
#include "kivtest.h"
#include "localfileopener.h"
#include "menupreferitiapp.h"
#include "modaldialogs.h"
#include "pr2app.h"
#include "prospbasewindow.h"
#include "reportsemplicecreator.h"
#include "righetestoreader.h"
#include "rubrbasewindow.h"
#include "scripteddialogs.h"
#include "sendfilebymail.h"
#include "shortcutkeys.h"
#include "storicocambi.h"
#include "tabdatiview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

using namespace kiv::col;

namespace {

// One reachable action: where it shows, the action and its state before anything ran.
struct Entry
{
    // Position in the menus, built from cleaned texts joined by " > ", such as "Account2 > Links >
    // Open link". It must match the path column of ExpectedDisabled letter for letter.
    QString path;
    // A guarded pointer, because a triggered command may rebuild a menu and delete its actions. It
    // then turns null and the walk skips the entry instead of using a dangling pointer.
    QPointer<QAction> action;
    // State when the entry was collected. The check against ExpectedDisabled uses this value,
    // while the trigger loop asks the action again, since earlier commands can change it.
    bool enabled = false;
    bool submenu = false; // an entry that opens a submenu: walked into, not triggered
};

// Removes every ampersand, so "&VAT/Sales tax report..." becomes "VAT/Sales tax report...". Paths
// in ExpectedDisabled and in the ending test of walk() have to be written in this cleaned form.
QString Clean(const QString &text)
{
    QString clean = text;
    clean.remove(QLatin1Char('&'));
    return clean.trimmed();
}

// The actions disabled on purpose in a freshly opened document of a kind: the path of the
// entry, the kinds ("*": every kind that shows the entry) and the reason.
struct Disabled
{
    // Compared whole and case-sensitively with Entry::path, so a changed menu text needs its row
    // changed too.
    const char *path;
    // Either a lone "*" or row names from walk_data() separated by "|". A comma cannot separate
    // them because it is part of a name such as "income & expense, second currency".
    const char *kinds;
    // Printed beside the entry in the walk's report, whether the entry was found enabled or
    // disabled.
    const char *reason;
};

// A row with "*" only permits the disabled state. A row that names its kinds demands it: walk()
// also reports a problem when such an entry turns out enabled.
const Disabled ExpectedDisabled[] = {
    {"File > Save", "*", "the document is not modified yet"},
    {"Tool bar > Save", "*", "the document is not modified yet"},
    {"Edit > No undo", "*", "nothing was changed yet"},
    {"Edit > No redo", "*", "nothing was undone"},
    {"Tool bar > No undo", "*", "nothing was changed yet"},
    {"Tool bar > No redo", "*", "nothing was undone"},
    {"Edit > Insert copied rows", "*", "no rows have been copied yet"},
    {"Account2 > Links > Open link", "*", "the current cell holds no link"},
    {"Account2 > Links > Remove link", "*", "the current cell holds no link"},
    {"Data > Rename...", "*", "the current cell holds no id that can be renamed"},
    {"Data > Go to original row", "*", "the current row was not extracted from another table"},
    {"Account2 > Create transaction for exchange rate variation...",
     "income & expense, second currency",
     "a cash book has no exchange-rate differences to enter"},
};

// The star counts only when it is the whole string; inside a "|" list it would be compared as an
// ordinary name. Names match without regard to case.
bool KindListed(const char *kinds, const QString &kind)
{
    const QString list = QString::fromLatin1(kinds);
    return list == QLatin1String("*") ||
           list.split(QLatin1Char('|')).contains(kind, Qt::CaseInsensitive);
}

// Gives the first row that fits both path and kind, or null when the entry has no accepted reason
// to be disabled. The pointer leads into the static table and stays valid.
const Disabled *FindDisabled(const QString &path, const QString &kind)
{
    for (const Disabled &entry : ExpectedDisabled) {
        if (path == QLatin1String(entry.path) && KindListed(entry.kinds, kind))
            return &entry;
    }
    return nullptr;
}

// Closes every modal widget shown while it is armed, as a user cancelling it, and notes what
// it closed.
class ModalCanceller : public QObject
{
public:
    // A dialog run with exec() keeps trigger() from returning, so nothing after that call could
    // close it. The timer still fires inside the dialog's own event loop, every 20 ms, and Poll()
    // ends the dialog from there.
    ModalCanceller()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalCanceller::Poll);
    }
    void Arm() { m_timer.start(); }
    void Disarm() { m_timer.stop(); }
    // Class name and title of each modal widget closed. walk() empties it before each command, so
    // the list belongs to one command only.
    QStringList closed;

private:
    // Handles one widget per tick. When a command opens several dialogs one after the other, the
    // following ticks take the next ones until Disarm().
    void Poll()
    {
        // An open popup goes first and ends the tick, because a menu run with exec() blocks the
        // command just as a dialog does. Popups are not noted in the closed list.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Noted before closing, while the widget surely exists: a dialog may delete itself once it
        // is closed.
        closed << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') +
                      modal->windowTitle();
        // Tested before QDialog, since a QMessageBox is a QDialog too and would otherwise take the
        // plain reject. Clicking the escape button lets code that asks for the clicked button see
        // the same answer as from a user; without such a button the box is rejected.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            QAbstractButton *escape = box->escapeButton();
            if (escape)
                escape->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer m_timer;
};

// A cash book (or income & expense book) of 2023 with two accounts, two categories where the
// kind has them, and two transactions.
bool FillCashBook(ContCassa *logic)
{
    // A null logic gives false, which WriteDocument() passes on so that the row fails at its start
    // instead of walking an empty book.
    if (!logic)
        return false;
    // Dates are written as year, month and day without separators. The accounting period has to
    // cover the transactions of 10 and 20 January 2023 entered below.
    logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20231231");
    yeartest::Fill(logic->GetTabConti(),
                   {yeartest::Row({{CashAccounts::Account, "1000"},
                                   {CashAccounts::Description, "Cash"},
                                   {CashAccounts::Opening, "1000.00"}}),
                    yeartest::Row({{CashAccounts::Account, "1010"},
                                   {CashAccounts::Description, "Bank"}})});
    // Null for a kind without a categories table, which then gets accounts and transactions only.
    if (KDTabDati *categories = logic->GetTabCategorie())
        yeartest::Fill(categories, {yeartest::Row({{Categories::Category, "3000"},
                                                   {Categories::Description, "Sales"}}),
                                    yeartest::Row({{Categories::Category, "4000"},
                                                   {Categories::Description, "Rent"}})});
    const bool categories = logic->GetTabCategorie() != nullptr;
    TipoRiga sale = yeartest::Row({{Transactions::Date, "20230110"},
                                   {Transactions::Description, "Sale"},
                                   {CashTransactions::Income, "800.00"}});
    TipoRiga rent = yeartest::Row({{Transactions::Date, "20230120"},
                                   {Transactions::Description, "Rent"},
                                   {CashTransactions::Expenses, "300.00"}});
    // Only a book with categories gets these two fields: the sale of 800.00 then names account
    // 1000 and category 3000, the rent of 300.00 account 1010 and category 4000. Otherwise the
    // rows keep date, description and amount alone.
    if (categories) {
        sale.SetCampo(CashTransactions::Account, QStringLiteral("1000"));
        sale.SetCampo(CashTransactions::Category, QStringLiteral("3000"));
        rent.SetCampo(CashTransactions::Account, QStringLiteral("1010"));
        rent.SetCampo(CashTransactions::Category, QStringLiteral("4000"));
    }
    yeartest::Fill(logic->GetTabMovimenti(), {sale, rent});
    // Run once all tables are filled, so that the check sees accounts, categories and transactions
    // together.
    logic->RecheckAll();
    return true;
}

// A document of the kind with a little content, saved as path.
bool WriteDocument(const IdApplicazione &kind, const QString &path)
{
    // The casts try one document class after the other. A kind that fits none of the three
    // branches is saved just as the holder made it, without added rows, and still counts as
    // written.
    yeartest::Holder holder(kind);
    if (!holder.document)
        return false;
    if (auto *doppia = holder.As<ContDoppia>()) {
        if (!yeartest::FillDoubleEntry(doppia))
            return false;
    } else if (auto *cassa = holder.As<ContCassa>()) {
        if (!FillCashBook(cassa))
            return false;
    } else if (holder.As<StoricoCambi>()) {
        // The exchange rates have no filling helper, so one row for EUR goes straight into the
        // document's main table. A missing table makes the whole function fail.
        KDTabDati *table = holder.Table(holder.document->GetMainTableId());
        if (!table)
            return false;
        yeartest::Fill(table, {yeartest::Row({{StoricoCambi::Currency, "EUR"},
                                               {StoricoCambi::Rate, "1.05"}})});
    }
    // Comes after the filling and before the save, so that the settings written here are part of
    // the file the main window opens.
    if (auto *logic = holder.As<ContBase>())
        logic->WritePrintSettings();
    return FileCartella::SaveAs(*holder.document, path, false, false);
}

} // namespace

// Each row of walk() and the screenshots test write their own document and build their own main
// window, so they share only the application, the replaced openers and the two counters.
class TestMenuWalkXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void walk_data();
    void walk();
    void screenshots();

private:
    // Appends to entries depth first: a submenu's own entry stands directly before its contents.
    // Entries of a menu already in visited are left out.
    void Collect(QMenu *menu, const QString &path, QVector<Entry> &entries,
                 QSet<QMenu *> &visited);
    std::unique_ptr<kiv70> NewMainWindow();

    // Holds the settings file and all documents written by the tests, and is removed together with
    // the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<Pr2App> m_application;
    QStringList m_urls;
    QStringList m_files;
    // Both counters run over all rows of walk() and are printed once, in cleanupTestCase().
    int m_walked = 0;
    int m_triggered = 0;
};

void TestMenuWalkXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // Every test closes its main window. With Qt's default, closing the last one would ask the
    // application to quit while further rows still have to run.
    QApplication::setQuitOnLastWindowClosed(false);
    m_application = std::make_unique<Pr2App>();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The settings go to a file in the temporary directory, so a run neither depends on the
    // settings of the person running it nor changes them.
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = false;
    InternetPortal::SetNetworkAllowed(false);
    // The program's own set-up, as its start does it.
    RegisterContDoppia();
    RegisterContCassa();
    InstallaImportatoreEstratti();
    RegisterStoricoCambi();
    RegisterKivRubrica();
    RegisterContProsp1();
    // Emptied before the registrations so that exactly the classes named below are known, and
    // emptied again in cleanupTestCase().
    KDWindowMangager::ClearWindowClasses();
    RubrBaseWindow::Register();
    CambiBaseWindow::Register();
    DoppiaBaseWindow::Register();
    CassaBaseWindow::Register();
    ProspBaseWindow::Register();
    ContaBaseWindow::Register();
    ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
    KivTableModel::SetIconLoader(
        [](const QString &name) { return LoadAppIcon(name.toLatin1().constData()); });
    InstallAccountingReportEngine();
    InstallBilancioGruppiArchivio();
    ConversioneFileVecchi::Installa();
    RigheTestoReader::Installa();
    EsportatoriArchivia::Installa();
    kiv::InstallEnhancedStatementArchive();
    InstallImportOptionsDialogs();
    // Nothing leaves the test: pages, mails and folders are noted instead of opened.
    kiv::SetUrlOpener([this](const QString &url) {
        m_urls << url;
        return true;
    });
    kiv::SetLocalFileOpener([this](const QString &path) {
        m_files << path;
        return true;
    });
    kiv::SetProgramRunner([this](const QString &program, const QStringList &arguments) {
        m_files << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return 0;
    });
    kiv::SetItemShower([this](const QString &path) {
        m_files << path;
        return true;
    });
}

void TestMenuWalkXvfb::cleanupTestCase()
{
    // The four openers set in initTestCase() hold a pointer to this object, so they are taken out
    // before it is destroyed. The application goes last, after everything that was hooked into it.
    kiv::SetItemShower({});
    kiv::SetProgramRunner({});
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
    ContBase::SetShortcutTextProvider({});
    KDWindowMangager::ClearWindowClasses();
    qInfo("%d actions walked, %d triggered", m_walked, m_triggered);
    m_application.reset();
}

std::unique_ptr<kiv70> TestMenuWalkXvfb::NewMainWindow()
{
    // Returns a window that is shown but perhaps not yet on the display. Callers wait for its
    // exposure before they open a document.
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->resize(1200, 800);
    window->show();
    return window;
}

void TestMenuWalkXvfb::Collect(QMenu *menu, const QString &path, QVector<Entry> &entries,
                               QSet<QMenu *> &visited)
{
    if (!menu || visited.contains(menu))
        return;
    // Marked before the recursion, so a menu that leads back to itself ends there. A menu
    // reachable from two places is listed only under the first path.
    visited.insert(menu);
    // The entries as the menu shows them when it opens.
    emit menu->aboutToShow();
    // Read only after aboutToShow, because a menu may fill itself or set the state of its entries
    // in answer to that signal.
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        Entry entry;
        entry.path = path + QLatin1String(" > ") + Clean(action->text());
        entry.action = action;
        entry.enabled = action->isEnabled();
        entry.submenu = action->menu() != nullptr;
        // The entry of a submenu is listed too, so a disabled submenu needs its reason like any
        // other entry: "Account2 > Links" comes first, then "Account2 > Links > Open link".
        entries.append(entry);
        if (action->menu())
            Collect(action->menu(), entry.path, entries, visited);
    }
}

void TestMenuWalkXvfb::walk_data()
{
    // The row's name does double duty: walk() reads it back as the kind name that is looked up in
    // ExpectedDisabled. Renaming a row without its table entries would break that match.
    QTest::addColumn<QString>("kind");
    QTest::newRow("double entry") << "100.100.100";
    QTest::newRow("double entry with VAT") << "100.110.100";
    QTest::newRow("multi-currency with VAT") << "100.130.100";
    QTest::newRow("income & expense") << "110.100.100";
    QTest::newRow("income & expense with VAT") << "110.110.100";
    QTest::newRow("income & expense, second currency") << "110.140.100";
    QTest::newRow("cash book") << "130.100.100";
    QTest::newRow("address book") << "400.120.100";
    QTest::newRow("exchange-rate history") << "100.200.100";
    QTest::newRow("report layout") << "100.500.100";
}

void TestMenuWalkXvfb::walk()
{
    QFETCH(QString, kind);
    const QString kindName = QString::fromLatin1(QTest::currentDataTag());
    // Works on a copy, as replace() changes the string in place and the next line still needs the
    // dots: "100.110.100" gives the file 100_110_100.ac2.
    const QString file =
        m_dir.filePath(QString(kind).replace(QLatin1Char('.'), QLatin1Char('_')) + ".ac2");
    QVERIFY(WriteDocument(IdApplicazione::FromString(kind), file));

    ScriptedDialogs dialogs;
    // Set before the window exists, so that questions asked while the document is being opened are
    // cancelled as well.
    dialogs.CancelWhenUnscripted();
    HelpTopics help;
    std::unique_ptr<kiv70> window = NewMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->open(file);
    KivDataWindow *documentWindow = window->GetWindowManager()->currentKivWindow();
    QVERIFY2(documentWindow, "the document opened in no window");
    // Guarded because a triggered command may close the document's window; the trigger loop tests
    // it before each use.
    QPointer<QMdiSubWindow> sub = window->GetMdiArea()->activeSubWindow();
    QVERIFY(sub);

    // The actions as a user finds them in the fresh document.
    QVector<Entry> entries;
    // Shared by the menu bar and the tool bars: a menu hanging on both is listed under its menu
    // bar path, since that is collected first.
    QSet<QMenu *> visited;
    for (QAction *title : window->menuBar()->actions()) {
        if (title->menu())
            Collect(title->menu(), Clean(title->menu()->title()), entries, visited);
    }
    QList<QToolBar *> bars;
    // The search goes down through all children, so the parent test is what keeps out tool bars
    // belonging to widgets inside the window. The floating bar of the current table is added by
    // hand below.
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        if (bar->parentWidget() == window.get())
            bars << bar;
    }
    if (TabDatiView *view = documentWindow->currentTabDatiView())
        bars << view->floatingToolBar();
    for (QToolBar *bar : bars) {
        if (!bar)
            continue;
        // The main bar gets the readable name used in ExpectedDisabled, as in "Tool bar > Save";
        // other bars appear under their object name.
        const QString barName = bar->objectName() == QLatin1String("mainToolBar")
                                    ? QStringLiteral("Tool bar")
                                    : bar->objectName();
        for (QAction *action : bar->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            Entry entry;
            entry.path = barName + QLatin1String(" > ") + Clean(action->text());
            entry.action = action;
            entry.enabled = action->isEnabled();
            // The submenu flag stays false here even if the button has a menu: its own action is
            // triggered, and the menu's entries are collected besides.
            entries.append(entry);
            if (action->menu())
                Collect(action->menu(), entry.path, entries, visited);
        }
    }

    // One message per kind: the test log counts messages, and the walk has thousands of lines.
    QStringList report;
    // Problems are gathered and judged at the end, so one run shows all of them for the kind
    // instead of stopping at the first.
    QStringList problems;
    for (const Entry &entry : qAsConst(entries)) {
        ++m_walked;
        const Disabled *expected = FindDisabled(entry.path, kindName);
        if (!entry.enabled && !expected)
            problems << QStringLiteral("disabled without a reason: ") + entry.path;
        report << entry.path + (entry.enabled ? QStringLiteral(" | enabled")
                                              : QStringLiteral(" | disabled")) +
                      (expected ? QStringLiteral(" (") + QLatin1String(expected->reason) +
                                      QLatin1Char(')')
                                : QString());
    }
    // The check in the other direction, which keeps the table from going stale. If the exchange
    // rate entry were enabled in "income & expense, second currency", it would be reported; an
    // enabled "File > Save" would not, because its row has "*".
    for (const Disabled &entry : ExpectedDisabled) {
        for (const Entry &walked : qAsConst(entries)) {
            if (walked.path == QLatin1String(entry.path) && walked.enabled &&
                KindListed(entry.kinds, kindName) && entry.kinds != QLatin1String("*"))
                problems << QStringLiteral("listed as disabled but enabled: ") + walked.path;
        }
    }

    // The commands that end the walk come last.
    const auto ending = [](const QString &path) {
        return path == QLatin1String("File > Close") || path == QLatin1String("File > Close all") ||
               path == QLatin1String("File > Exit");
    };
    // Two passes over the same entries keep the menu order within each group. If "File > Close"
    // ran in its normal place, the document would be gone before the remaining commands had their
    // turn.
    QVector<Entry> order;
    for (const Entry &entry : qAsConst(entries)) {
        if (!ending(entry.path))
            order << entry;
    }
    for (const Entry &entry : qAsConst(entries)) {
        if (ending(entry.path))
            order << entry;
    }

    // The same action can stand in a menu and in a tool bar. It is listed under both paths but
    // triggered only once.
    QSet<QAction *> done;
    ModalCanceller canceller;
    // Taken before the first command, to tell windows that commands open from those that were
    // there already.
    const QWidgetList topLevelsBefore = QApplication::topLevelWidgets();
    for (const Entry &entry : qAsConst(order)) {
        if (entry.submenu || !entry.enabled || !entry.action || done.contains(entry.action))
            continue;
        done.insert(entry.action);
        // A command may have opened or activated another document. The walked one is brought back
        // first, so that the next command meets the document whose actions were collected.
        if (sub && window->GetMdiArea()->activeSubWindow() != sub)
            window->GetMdiArea()->setActiveSubWindow(sub);
        // The recorded state is from the fresh document, and earlier commands may have changed it.
        // That is noted in the report but is no problem, as ExpectedDisabled speaks only of fresh
        // documents.
        if (!entry.action->isEnabled()) {
            report << entry.path + QStringLiteral(" | not triggered: disabled by an earlier command");
            continue;
        }
        // The questions of the whole walk pile up in one list. With 5 asked so far, only those
        // from index 5 on belong to this command.
        const int asked = dialogs.Questions().size();
        canceller.closed.clear();
        // Has to come before trigger(), which does not return while a modal dialog of the command
        // is open.
        canceller.Arm();
        entry.action->trigger();
        // Work the command has queued for later runs now, while the canceller is still armed, so a
        // dialog opened from it is closed too and counted to the right command.
        QCoreApplication::processEvents();
        canceller.Disarm();
        ++m_triggered;
        // Whatever is still modal here has outlived the canceller. It is reported and closed, so
        // that it does not block the commands after it.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            problems << QStringLiteral("a modal dialog is left open after ") + entry.path +
                            QLatin1String(": ") + modal->windowTitle();
            modal->close();
        }
        const QVector<ScriptedDialogs::Question> questions = dialogs.Questions();
        for (int i = asked; i < questions.size(); ++i) {
            // An unfinished command is recognised only by this English wording in a question or
            // message it shows.
            if (questions.at(i).text.contains(QLatin1String("not yet implemented")))
                problems << QStringLiteral("not implemented: ") + entry.path;
        }
        report << entry.path + QStringLiteral(" | triggered") +
                      (canceller.closed.isEmpty()
                           ? QString()
                           : QStringLiteral(", cancelled ") +
                                 canceller.closed.join(QLatin1String(", ")));
        // Windows a command left standing beside the main window (viewers) go again.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Hidden widgets, the main window, menus and anything that existed before the walk are
            // left alone.
            if (widget->isVisible() && widget != window.get() &&
                !topLevelsBefore.contains(widget) && !qobject_cast<QMenu *>(widget))
                widget->close();
        }
    }
    // Printed before the checks, so the list of actions is in the log even when the row fails.
    qInfo("%s: %d actions\n%s", qPrintable(kindName), int(entries.size()),
          qPrintable(report.join(QLatin1Char('\n'))));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(dialogs.Errors().isEmpty());

    // The documents go without their questions.
    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window->GetWindowManager()->closeAllSubWindows();
    window.reset();
}

void TestMenuWalkXvfb::screenshots()
{
    // The double entry with VAT, with one purchase of 108.00 under the code V8 (8%), whose
    // VAT goes to 2000.
    const QString vatBook = m_dir.filePath(QStringLiteral("screens_vat.ac2"));
    {
        // The block ends the holder's life before the main window opens the saved file, so the
        // document shown is the one read from disk.
        yeartest::Holder holder(IdApplicazione(100, 110, 100));
        auto *logic = yeartest::FillDoubleEntry(holder.As<ContDoppia>());
        QVERIFY(logic);
        // The code is entered before the transaction that names it and before RecheckAll(), which
        // should find V8 in its table.
        yeartest::Fill(logic->GetTabCodiciIva(),
                       {yeartest::Row({{VatCodes::VatCode, "V8"},
                                       {VatCodes::Description, "Purchases 8%"},
                                       {VatCodes::VatRate, "8.00"},
                                       {VatCodes::VatAccount, "2000"}})});
        // The rows already entered by FillDoubleEntry() are fetched, the purchase is added behind
        // them and the whole list is put back, so the earlier transactions remain.
        ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
        rows.AppendRiga(yeartest::Row({{Transactions::Date, "20230215"},
                                       {Transactions::Description, "Office supplies"},
                                       {Transactions::AccountDebit, "3000"},
                                       {Transactions::AccountCredit, "1000"},
                                       {Transactions::Amount, "108.00"},
                                       {Transactions::VatCode, "V8"}}),
                        true);
        logic->GetTabMovimenti()->SetRighe(rows);
        logic->RecheckAll();
        logic->WritePrintSettings();
        QVERIFY(FileCartella::SaveAs(*holder.document, vatBook, false, false));
    }
    ScriptedDialogs dialogs;
    std::unique_ptr<kiv70> window = NewMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->open(vatBook);
    // The cast also checks that the double entry opened in its own window class, whose accounting
    // menu and journal action are needed below.
    auto *documentWindow =
        qobject_cast<DoppiaBaseWindow *>(window->GetWindowManager()->currentKivWindow());
    QVERIFY(documentWindow);
    QVERIFY(window->GetMdiArea()->activeSubWindow());
    window->GetMdiArea()->activeSubWindow()->showMaximized();
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");

    // The VAT summary as the first accounting menu reaches it: its entry, then the first
    // entry of its submenu, the default composition.
    QAction *vat = nullptr;
    // Compares the raw text with its ampersand, unlike walk(), which compares cleaned texts.
    for (QAction *action : documentWindow->GetMenuConta1()->actions()) {
        if (action->text() == QLatin1String("&VAT/Sales tax report..."))
            vat = action;
    }
    QVERIFY(vat && vat->isEnabled() && vat->menu() && vat->menu()->isEnabled());
    // The submenu may be filled only on opening, so the signal goes out before its first entry is
    // read. On an empty menu value(0) gives null, and the check fails cleanly instead of crashing.
    emit vat->menu()->aboutToShow();
    QAction *byDefault = vat->menu()->actions().value(0);
    QVERIFY(byDefault && byDefault->isEnabled());
    byDefault->trigger();
    // The view may change only after some turns of the event loop, so the condition is tried again
    // until it holds or the time runs out. The null test comes first because there may be no
    // current data unit in between.
    QTRY_VERIFY(documentWindow->currentDataUnit() &&
                documentWindow->currentDataUnit()->GetId() == int(kiv::tab::VatReport));
    QImage vatShot;
    // The comma expression grabs the window anew at each try and then tests the image. The inner
    // parentheses keep the macro from taking the comma as a separator of arguments.
    QTRY_VERIFY((vatShot = window->grab().toImage(), !vatShot.isNull()));

    // The single-entry journal from its submenu the same way.
    QAction *journal = documentWindow->GetSingleEntryJournalAction();
    QVERIFY(journal && journal->isEnabled() && journal->menu());
    emit journal->menu()->aboutToShow();
    QAction *journalDefault = journal->menu()->actions().value(0);
    QVERIFY(journalDefault);
    journalDefault->trigger();
    QTRY_VERIFY(documentWindow->currentDataUnit() &&
                documentWindow->currentDataUnit()->GetId() == 160);
    QImage journalShot;
    QTRY_VERIFY((journalShot = window->grab().toImage(), !journalShot.isNull()));

    // Without the folder the pictures are taken but not saved, so the test still proves that both
    // reports can be reached.
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(vatShot.save(QDir(folder).filePath(QStringLiteral("vat-summary.png")), "PNG"));
        QVERIFY(journalShot.save(QDir(folder).filePath(QStringLiteral("single-entry-journal.png")),
                                 "PNG"));
    }
    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window->GetWindowManager()->closeAllSubWindows();
}

QTEST_MAIN(TestMenuWalkXvfb)
#include "tst_menuwalk_xvfb.moc"
