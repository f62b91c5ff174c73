// The frequent actions of a user on the large book of bigledger.h (1,000 accounts, 100,000
// transactions), through its document window, with the program's default settings: the
// book is saved, opened through the document manager and shown in its window as a user
// opens it, and then, each the median of several runs where it can be repeated:
// - the first key typed into the Description cell of a new row (the editor with its
//   completion list of every description), and the row typed to its end and committed;
// - a whole new row typed: date, description, both accounts and the amount;
// - the processor time of the program while the cursor rests on an account cell;
// - the account card of the busiest account and of an account with about 213 card rows,
//   shown from a cell as Alt+click shows it, once the program had a moment after opening;
// - the card on screen brought up to date after an amount of one of its rows changed;
// - Save, Recheck, the journal, Find of a text in the last row and the sort by date;
// - the resident memory before the print preview of the Transactions table, while it is
//   open and once it is closed (and its live heap);
// - the first card of a book just opened (the busiest account, and the account of about 213
//   rows, each in a book opened anew), after a second of reading and at once, with the open.
// Prints milliseconds of wall clock with the target of each, the machine's load and the
// cores. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
//   bench_bigbookwindow [--runs N] [--no-preview] [--only NAME]
//        NAME (typing, row, idle, cards, refresh, save, recheck, journal, find, sort, preview,
//        firstcard)
//        runs that action alone, for a profiler; under valgrind --tool=callgrind
//        --instr-atstart=no only the timed steps are counted
//   BENCH_PARTS=1 in the environment prints each idle part of the card index over 4 ms with
//   its number (the parts of a run follow those of the run before)
//   BENCH_NO_INDEX_THREAD=1 reads the card index in idle parts of the program's own thread
//   only, never on a thread of its own, for comparison
#include "benchutil.h"
#include "callgrindmarks.h"

#include "appglobals.h"
#include "bigledger.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "datiselezionaperiodo.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "strucampichiavisort.h"
#include "strufindreplace.h"
#include "tabdatiview.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <malloc.h>
#include <sys/resource.h>

namespace {

using namespace kiv::col;

const QString Needle = QStringLiteral("Needle 4711");

// Lets every posted event and timer of the moment run, as the event loop between two keys.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The card rows of each account: the transaction rows that post to it on their debit,
// credit or VAT side.
QHash<QString, int> CardRowCounts(ContDoppia *logic)
{
    QHash<QString, QString> vatAccounts;
    const ListaRighe &codes = logic->GetTabCodiciIva()->GetRighe();
    for (int i = 0; i < codes.GetCount(); ++i)
        vatAccounts.insert(codes.At(i).GetCampo(VatCodes::VatCode),
                           codes.At(i).GetCampo(VatCodes::VatAccount));
    QHash<QString, int> counts;
    const ListaRighe &rows = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        QSet<QString> ids{row.GetCampo(Transactions::AccountDebit),
                          row.GetCampo(Transactions::AccountCredit)};
        QString code = row.GetCampo(Transactions::VatCode);
        if (code.startsWith(QLatin1Char('-')))
            code.remove(0, 1);
        if (!code.isEmpty())
            ids.insert(vatAccounts.value(code));
        for (const QString &id : qAsConst(ids)) {
            if (!id.isEmpty())
                ++counts[id];
        }
    }
    return counts;
}

// The paints of the cells of any table, told apart by whether the step being timed was still
// running: cells painted after their step was timed as done would mean the figure stopped
// before the user saw the table drawn. BENCH_PAINTS=1 in the environment prints each.
struct TablePaints : QObject
{
    enum Mode
    {
        Idle,
        Timing,
        After
    } mode = Idle;
    int during = 0;
    int after = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (mode == Idle || event->type() != QEvent::Paint || !watched->parent() ||
            !watched->parent()->inherits("KivTableView"))
            return false;
        const auto *view = static_cast<const QAbstractItemView *>(watched->parent());
        if (watched == view->viewport()) {
            ++(mode == Timing ? during : after);
            if (qEnvironmentVariableIsSet("BENCH_PAINTS")) {
                const QRect area = static_cast<QPaintEvent *>(event)->rect();
                std::printf("    paint %s: table of %d rows, %d,%d %dx%d\n",
                            mode == Timing ? "timed" : "after",
                            view->model() ? view->model()->rowCount() : -1, area.x(), area.y(),
                            area.width(), area.height());
            }
        }
        return false;
    }
};

// The row of the account in the Accounts table.
int AccountRow(ContDoppia *logic, const QString &account)
{
    int row = -1;
    logic->GetTabConti()->GetRighe().FindValue(Accounts::Account, account, row);
    return row;
}

// The first transaction row in francs that posts to the account, on any side.
int FirstPostingRow(ContDoppia *logic, const QString &account)
{
    const ListaRighe &rows = logic->GetTabMovimenti()->GetRighe();
    QHash<QString, QString> vatAccounts;
    const ListaRighe &codes = logic->GetTabCodiciIva()->GetRighe();
    for (int i = 0; i < codes.GetCount(); ++i)
        vatAccounts.insert(codes.At(i).GetCampo(VatCodes::VatCode),
                           codes.At(i).GetCampo(VatCodes::VatAccount));
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.GetCampo(Transactions::ExchangeCurrency) != QLatin1String("CHF"))
            continue;
        QString code = row.GetCampo(Transactions::VatCode);
        if (code.startsWith(QLatin1Char('-')))
            code.remove(0, 1);
        if (row.GetCampo(Transactions::AccountDebit) == account ||
            row.GetCampo(Transactions::AccountCredit) == account ||
            (!code.isEmpty() && vatAccounts.value(code) == account))
            return i;
    }
    return -1;
}

// The journal's period as the dialog proposes it, accepted.
class AcceptingDialogs final : public ContaBaseDialogs
{
public:
    bool EditJournalPeriod(ContBase &, DatiSelezionaPeriodo &, int &, QWidget *) override
    {
        return true;
    }
};

QString Load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 2)
                                          : QString();
}

void Line(const char *what, double ms, int target)
{
    std::printf("  %-58s %8.1f ms  target %4d  %s\n", what, ms, target,
                ms <= target ? "ok" : "OVER");
    std::fflush(stdout);
}

// User and system time of every thread of the process so far.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

long MallocLiveMb()
{
    return long(mallinfo2().uordblks / (1024 * 1024));
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BENCH_NO_INDEX_THREAD"))
        ContDoppia::SetCardIndexBackground(-1, 256);
    QApplication::setQuitOnLastWindowClosed(false);
    int runs = 5;
    bool preview = true;
    QString only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = qMax(1, QString::fromLatin1(argv[++i]).toInt());
        else if (!std::strcmp(argv[i], "--no-preview"))
            preview = false;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = QString::fromLatin1(argv[++i]);
    }
    const auto wanted = [&only](const char *name) {
        return only.isEmpty() || only == QLatin1String(name);
    };
    QTemporaryDir dir;
    if (!dir.isValid() || !CreateAppGlobals())
        return 1;
    // The program's defaults, not the settings of whoever runs the bench.
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();
    AcceptingDialogs accepting;
    SetContaBaseDialogs(&accepting);
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    const QString path = dir.filePath(QStringLiteral("bigledger.ac2"));
    QString busiest, typical;
    int busiestRows = 0, typicalRows = 0;
    {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 1;
        // The text Find looks for, in the last row only.
        KDTabDati *moves = logic->GetTabMovimenti();
        ListaRighe rows = moves->GetRighe();
        TipoRiga last = rows.At(rows.GetCount() - 1);
        last.SetCampo(Transactions::Description, Needle);
        rows.SetRiga(rows.GetCount() - 1, last);
        moves->SetRighe(rows);
        logic->RecheckAll();
        const QHash<QString, int> counts = CardRowCounts(logic);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > busiestRows || (it.value() == busiestRows && it.key() < busiest)) {
                busiest = it.key();
                busiestRows = it.value();
            }
            const int distance = qAbs(it.value() - 213);
            if (AccountRow(logic, it.key()) >= 0 &&
                (typical.isEmpty() || distance < qAbs(typicalRows - 213) ||
                 (distance == qAbs(typicalRows - 213) && it.key() < typical))) {
                typical = it.key();
                typicalRows = it.value();
            }
        }
        logic->WritePrintSettings();
        if (!FileCartella::SaveAs(*logic->GetDocument(), path, false, false))
            return 2;
        manager->Release(logic->GetDocument(), false);
    }
    malloc_trim(0);

    std::printf("bench_bigbookwindow: %d cores, load %s, %d runs per figure\n",
                QThread::idealThreadCount(), qPrintable(Load()), runs);

    QMdiArea area;
    area.resize(1400, 900);
    area.show();
    KDWindowMangager windows(&area);
    KivCartella *opened = nullptr;
    ContaBaseWindow *window = nullptr;
    TabDatiView *view = nullptr;
    // The book opened through the document manager and its Transactions table drawn, as a
    // user opens it; the milliseconds it took, or -1.
    const auto openBook = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        window = opened ? qobject_cast<ContaBaseWindow *>(windows.showKivWindow(opened)) : nullptr;
        if (!window)
            return -1;
        manager->Release(opened, false);
        view = qobject_cast<TabDatiView *>(
            window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
        if (!view)
            return -1;
        window->showMaximized();
        if (!QTest::qWaitForWindowExposed(window))
            return -1;
        Settle();
        return timer.nsecsElapsed() / 1e6;
    };
    const auto closeBook = [&] {
        opened->SetModified(false);
        windows.closeAllSubWindows();
        Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        opened = nullptr;
        window = nullptr;
        view = nullptr;
        malloc_trim(0);
    };
    const double openMs = openBook();
    if (openMs < 0)
        return 3;
    auto *logic = qobject_cast<ContDoppia *>(window->GetContBase());
    KDTabDati *moves = logic->GetTabMovimenti();
    std::printf("  %-58s %8.1f ms\n", "open and show the Transactions table", openMs);
    // A user reads the table a moment before the first command.
    QTest::qWait(1000);

    KivTableView *table = view->tableView();
    KivTableModel *model = view->tableModel();

    // ---- Typing a new row ------------------------------------------------------------------
    if (wanted("typing")) {
        QVector<double> firstKey, wholeRow;
        for (int run = 0; run < runs; ++run) {
            const int newRow = model->rowCount() - 1;
            const QModelIndex description = model->IndexOfColumnId(newRow, Transactions::Description);
            table->setFocus();
            table->setCurrentIndex(description);
            table->scrollTo(description);
            Settle();
            QElapsedTimer key;
            key.start();
            BENCH_START_COUNTING();
            QTest::keyClick(table, Qt::Key_T);
            Settle();
            BENCH_STOP_COUNTING();
            firstKey.append(key.nsecsElapsed() / 1e6);
            QWidget *editor = QApplication::focusWidget();
            QElapsedTimer rest;
            rest.start();
            QTest::keyClicks(editor, QStringLiteral("yped row %1").arg(run));
            QTest::keyClick(editor, Qt::Key_Return);
            Settle();
            wholeRow.append(rest.nsecsElapsed() / 1e6);
        }
        Line("first key typed into Description of a new row", bench::Median(firstKey), 50);
        Line("rest of the description typed and committed", bench::Median(wholeRow), 100);
    }

    // ---- A whole row typed ---------------------------------------------------------------
    // The new row below the table filled as a user fills it: each cell opened by its first
    // key, typed to its end and committed with Return, the description with the completion
    // list of every description; the values of the first row in francs of the book, as the
    // table shows them, under a description of its own.
    if (wanted("row")) {
        int sample = -1;
        const ListaRighe &rows = moves->GetRighe();
        for (int i = 0; i < rows.GetCount() && sample < 0; ++i) {
            if (rows.At(i).GetCampo(Transactions::ExchangeCurrency) == QLatin1String("CHF"))
                sample = i;
        }
        const int columns[] = {Transactions::Date, Transactions::Description,
                               Transactions::AccountDebit, Transactions::AccountCredit,
                               Transactions::Amount};
        QVector<double> typedRows;
        int typedCells = 0;
        for (int run = 0; run < runs && sample >= 0; ++run) {
            const int newRow = model->rowCount() - 1;
            QStringList texts;
            for (const int column : columns) {
                texts << (column == Transactions::Description
                              ? QStringLiteral("Whole row %1").arg(run)
                              : model->IndexOfColumnId(sample, column).data().toString());
            }
            table->setFocus();
            table->setCurrentIndex(model->IndexOfColumnId(newRow, Transactions::Date));
            table->scrollTo(table->currentIndex());
            Settle();
            typedCells = 0;
            QElapsedTimer typed;
            typed.start();
            BENCH_START_COUNTING();
            for (int c = 0; c < int(std::size(columns)); ++c) {
                const QModelIndex cell = model->IndexOfColumnId(newRow, columns[c]);
                const QString &text = texts.at(c);
                if (!cell.isValid() || text.isEmpty())
                    continue;
                table->setCurrentIndex(cell);
                QTest::keyClick(table, text.at(0).toLatin1());
                Settle();
                QWidget *editor = QApplication::focusWidget();
                if (!editor || editor == table)
                    continue;
                QTest::keyClicks(editor, text.mid(1));
                QTest::keyClick(editor, Qt::Key_Return);
                Settle();
                ++typedCells;
            }
            BENCH_STOP_COUNTING();
            typedRows.append(typed.nsecsElapsed() / 1e6);
        }
        const double row = bench::Median(typedRows);
        std::printf("  %-58s %8.1f ms  (%d of %d cells, like row %d)\n",
                    "a whole new row typed and committed", row, typedCells,
                    int(std::size(columns)), sample);
        Line("the same, per cell (first key to committed)", row / qMax(1, typedCells), 100);
    }

    // ---- Resting on an account cell ----------------------------------------------------------
    if (wanted("idle")) {
        const QModelIndex account = model->IndexOfColumnId(10, Transactions::AccountDebit);
        table->setFocus();
        table->setCurrentIndex(account);
        table->scrollTo(account);
        QTest::qWait(300);
        const double start = bench::CpuMs();
        QTest::qWait(1000);
        const double busy = bench::CpuMs() - start;
        std::printf("  %-58s %8.1f ms  (%.0f %% of a core)\n",
                    "processor time in one idle second on an account cell", busy, busy / 10);
    }

    // ---- Account cards -------------------------------------------------------------------
    // From the account's own cell in the Accounts table, the way Alt+click asks for it.
    // The fresh pages the process took (all threads) while the last card was shown: on a
    // loaded machine each costs far more than its share of the wall time.
    long cardFaults = 0;
    const auto minorFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    TablePaints cardPaints;
    const auto card = [&](const QString &account) {
        cardPaints.mode = TablePaints::Idle;
        const int row = AccountRow(logic, account);
        window->ShowKivDataUnit(kiv::tab::Accounts, row, Accounts::Account);
        Settle();
        const long faults = minorFaults();
        QElapsedTimer shown;
        shown.start();
        cardPaints.mode = TablePaints::Timing;
        BENCH_START_COUNTING();
        window->SchedaVisualizza(kiv::tab::Accounts, row, Accounts::Account, account);
        Settle();
        BENCH_STOP_COUNTING();
        const double ms = shown.nsecsElapsed() / 1e6;
        cardPaints.mode = TablePaints::After;
        cardFaults = minorFaults() - faults;
        return ms;
    };
    qApp->installEventFilter(&cardPaints);
    if (wanted("cards")) {
        QVector<double> big, small;
        for (int run = 0; run < runs; ++run) {
            big.append(card(busiest));
            small.append(card(typical));
        }
        const int cardRows = logic->GetTabSchedaConto()->GetRowCount();
        std::printf("  account %s: %d card rows; account %s: %d card rows (card table %d rows)\n",
                    qPrintable(busiest), busiestRows, qPrintable(typical), typicalRows,
                    cardRows);
        Line("account card of the busiest account", bench::Median(big), 100);
        Line("account card of about 213 rows", bench::Median(small), 30);
        std::printf("  card index read over every row %d times so far\n",
                    logic->KeptCardIndexReads());
    }
    if (wanted("refresh")) {
        // The card of the busiest account on screen; one of its amounts typed anew. The book
        // keeps several currencies: a user types the amount in the row's currency and the
        // amount in the basic currency follows it (typing the basic amount alone into a row
        // kept in the basic currency leaves two different amounts, which the recheck reports).
        card(busiest);
        const int row = FirstPostingRow(logic, busiest);
        QVector<double> refresh;
        for (int run = 0; run < runs; ++run) {
            auto *transactions = qobject_cast<TabDatiView *>(
                window->ShowKivDataUnit(kiv::tab::Transactions, row, Transactions::AmountCurrency));
            const QModelIndex amount =
                transactions->tableModel()->IndexOfColumnId(row, Transactions::AmountCurrency);
            transactions->tableModel()->setData(amount, QStringLiteral("%1.00").arg(100 + run),
                                                Qt::EditRole);
            Settle();
            QElapsedTimer back;
            back.start();
            BENCH_START_COUNTING();
            window->ShowKivDataUnit(logic->GetTabSchedaConto(), -1, 0);
            Settle();
            BENCH_STOP_COUNTING();
            refresh.append(back.nsecsElapsed() / 1e6);
        }
        Line("busiest card shown again after one of its amounts changed", bench::Median(refresh),
             100);
        std::printf("  card index read over every row %d times so far\n",
                    logic->KeptCardIndexReads());
    }

    // ---- Whole-book commands ----------------------------------------------------------------
    view = qobject_cast<TabDatiView *>(
        window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
    Settle();
    if (wanted("save"))
        Line("Save", bench::MedianMs(runs, [&] {
             opened->SetModified(true);
             BENCH_START_COUNTING();
             window->SalvaFile();
             BENCH_STOP_COUNTING();
             Settle();
         }),
         150);
    if (wanted("recheck")) {
        // The processor time of every thread of the program: the workers' share shows there.
        QVector<double> cpu;
        Line("Recheck", bench::MedianMs(runs, [&] {
             ToolMgr::GetMsgMgr()->ClearList(false);
             const double start = ProcessCpuMs();
             BENCH_START_COUNTING();
             window->RicontrollaContabilita();
             BENCH_STOP_COUNTING();
             cpu.append(ProcessCpuMs() - start);
             Settle();
         }),
         150);
        std::printf("  %-58s %8.1f ms\n", "processor time of the recheck, all threads",
                    bench::Median(cpu));
    }
    if (wanted("journal"))
        Line("Journal", bench::MedianMs(runs, [&] {
             BENCH_START_COUNTING();
             window->GiornaleVisualizza();
             BENCH_STOP_COUNTING();
             Settle();
         }),
         150);
    view = qobject_cast<TabDatiView *>(
        window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
    Settle();
    bool found = true;
    if (wanted("find"))
        Line("Find of a text in the last row", bench::MedianMs(runs, [&] {
             StruFindReplace state(moves->GetId(), false);
             state.testoCerca = Needle;
             state.cercaIn = 1;
             state.inizio = Posizione(0, 0);
             state.fine = Posizione(INT_MAX, INT_MAX);
             BENCH_START_COUNTING();
             found = view->TestoFindNext(state, false) && found;
             BENCH_STOP_COUNTING();
         }),
         150);
    if (wanted("sort")) {
        TabDatiView::SetSortDialog([](StruCampiChiaviSort &keys, const StruVista &, QWidget *) {
            keys = StruCampiChiaviSort();
            keys.SetChiave(0, Transactions::Date, true, true, 3);
            return true;
        });
        QVector<double> sorted;
        for (int run = 0; run < runs; ++run) {
            view->tableView()->setCurrentIndex(view->tableModel()->IndexOfColumnId(0, Transactions::Date));
            QElapsedTimer sort;
            sort.start();
            BENCH_START_COUNTING();
            view->RigheSort();
            Settle();
            BENCH_STOP_COUNTING();
            sorted.append(sort.nsecsElapsed() / 1e6);
            window->Undo();
            Settle();
        }
        Line("Sort by date", bench::Median(sorted), 150);
    }
    if (!found)
        std::printf("  the text of the last row was NOT FOUND\n");

    // ---- Print preview memory -------------------------------------------------------------
    if (preview && wanted("preview")) {
        malloc_trim(0);
        const long before = bench::StatusKb("VmRSS") / 1024;
        long open = 0;
        long openLive = 0;
        // The preview runs modally: it is closed once it has shown its first pages.
        QTimer closer;
        closer.setInterval(200);
        int waited = 0;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || ++waited < 10)
                return;
            open = bench::StatusKb("VmRSS") / 1024;
            openLive = MallocLiveMb();
            modal->close();
        });
        closer.start();
        view->Anteprima();
        closer.stop();
        Settle();
        const long after = bench::StatusKb("VmRSS") / 1024;
        std::printf("  print preview of the Transactions table: resident %ld MB before, %ld MB "
                    "open (live heap %ld MB), %ld MB after closing (live heap %ld MB)\n",
                    before, open, openLive, after, MallocLiveMb());
    }

    // ---- The first card of a freshly opened book ------------------------------------------
    // Each figure from a book opened anew, before any other card was asked for: its table
    // drawn, the Accounts table shown and the account's cell Alt+clicked, once after the
    // moment a user reads the table (as for the other steps) and once at once.
    if (wanted("firstcard")) {
        QVector<double> opens;
        QVector<double> cards[2][2];
        QVector<double> faults[2][2];
        for (int run = 0; run < runs; ++run) {
            for (int atOnce = 0; atOnce < 2; ++atOnce) {
                for (int which = 0; which < 2; ++which) {
                    closeBook();
                    const double ms = openBook();
                    if (ms < 0)
                        return 3;
                    opens.append(ms);
                    logic = qobject_cast<ContDoppia *>(window->GetContBase());
                    if (!atOnce)
                        QTest::qWait(1000);
                    cards[atOnce][which].append(card(which == 0 ? busiest : typical));
                    faults[atOnce][which].append(double(cardFaults));
                    // Untimed: whether the card's table is painted again once it was taken
                    // as shown.
                    QTest::qWait(200);
                    cardPaints.mode = TablePaints::Idle;
                    // Under callgrind each of the four cards in a file of its own.
                    BENCH_DUMP_COUNT(atOnce ? (which == 0 ? "first card at once, busiest"
                                                          : "first card at once, 213 rows")
                                            : (which == 0 ? "first card after a second, busiest"
                                                          : "first card after a second, 213 rows"));
                }
            }
        }
        Line("first card of a fresh book after a second, busiest account",
             bench::Median(cards[0][0]), 100);
        Line("first card of a fresh book after a second, about 213 rows",
             bench::Median(cards[0][1]), 30);
        Line("first card of a fresh book at once, busiest account", bench::Median(cards[1][0]),
             100);
        Line("first card of a fresh book at once, about 213 rows", bench::Median(cards[1][1]), 30);
        std::printf("  %-58s %.0f, %.0f, %.0f, %.0f\n",
                    "fresh pages taken by these four cards, medians", bench::Median(faults[0][0]),
                    bench::Median(faults[0][1]), bench::Median(faults[1][0]),
                    bench::Median(faults[1][1]));
        std::printf("  %-58s %8.1f ms  (median of %d)\n", "open and show the Transactions table",
                    bench::Median(opens), int(opens.size()));
        std::printf("  %-58s %d while timed, %d in the 200 ms after\n",
                    "paints of a table's cells for the cards above", cardPaints.during,
                    cardPaints.after);
        // When the index the window reads in idle parts is ready, and how long one part holds
        // the program (a key typed meanwhile waits at most that long).
        QVector<double> ready;
        double longestPart = 0;
        QVector<double> partMs;
        for (int run = 0; run < runs; ++run) {
            closeBook();
            if (openBook() < 0)
                return 3;
            logic = qobject_cast<ContDoppia *>(window->GetContBase());
            QElapsedTimer since;
            since.start();
            while (!logic->HasKeptCardIndex() && since.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            ready.append(since.nsecsElapsed() / 1e6);
            logic->KeepCardIndex(false);
            logic->KeepCardIndex(true);
            for (;;) {
                // The pass's own thread holds nothing of the program: only the parts read on
                // this thread count.
                if (logic->CardIndexReadInBackground()) {
                    QThread::msleep(1);
                    continue;
                }
                QElapsedTimer part;
                part.start();
                const bool more = logic->PrepareCardIndexPart(4096);
                partMs.append(part.nsecsElapsed() / 1e6);
                longestPart = qMax(longestPart, partMs.last());
                if (!more)
                    break;
            }
        }
        std::printf("  %-58s %8.1f ms  (median of %d)\n",
                    "card index ready after the table was drawn", bench::Median(ready),
                    int(ready.size()));
        std::printf("  %-58s %8.1f ms  (longest %.1f ms, %d parts)\n",
                    "one idle part of the card index, median", bench::Median(partMs), longestPart,
                    int(partMs.size()));
        std::printf("  %-58s %lld\n", "rows of the pass read on its own thread, last book",
                    static_cast<long long>(logic->CardIndexRowsReadInBackground()));
    }

    opened->SetModified(false);
    SetContaBaseDialogs(nullptr);
    windows.closeAllSubWindows();
    DeleteAppGlobals();
    return found ? 0 : 5;
}
