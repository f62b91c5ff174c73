// The frequent actions of a user on the large book of bigledger.h (1,000 accounts, 100,000
// transactions), in the program's main window, with the program's default settings: the
// book is saved, opened as File > Open opens it and shown in its document window inside the
// main window's document area, beside the information panel, the tool bars and the status
// bar; every action is real input sent to the widgets (keys and shortcuts, the Alt+click, the
// click on a tab, a menu of the menu bar opened and its item clicked). Then, each several
// times:
// - the first key typed into the Description cell of a new row (the editor with its
//   completion list of every description), and the row typed to its end and committed;
// - a whole new row typed: date, description, both accounts and the amount;
// - the processor time of the program while the cursor rests on an account cell;
// - the account card of the busiest account and of an account with about 213 card rows,
//   Alt+clicked on the account's cell of the Accounts table, once the program had a moment
//   after opening;
// - the card on screen brought up to date after an amount of one of its rows changed;
// - Save, Recheck, the journal, Find of a text in the last row and the menu's "Sort
//   transactions by date";
// - the resident memory before the print preview of the Transactions table, while it is
//   open and once it is closed (and its live heap);
// - the first card of a book just opened (the busiest account, and the account of about 213
//   rows, each in a book opened anew), after a second of reading and at once, with the open.
//
// Each action is timed as the user sees it: from the input until the main window (table,
// panel, bars) and any popup have painted its result. After the action the event loop runs
// until no update is pending, no paint came for a frame and no timer of a window falls due
// within the next frame; the clock stops at the end of the last paint. Then 200 ms more are
// watched: a paint there ("after") means the figure stopped before the user saw the result.
// Each line gives the time to the last paint (min / median / max of the later runs), the
// paints of a table's cells while timed (median per run) and the paints of any widget in the
// 200 ms after (all runs); the first run of an
// action after the program started is shown apart, since it also pays what the program
// prepares on first use.
//
// Prints the processors the program may run on (its affinity) and the machine's load. To
// measure a machine of 4 cores, pin it and make the C library and Qt count the same cores
// (glibc and Qt 5 count the machine's processors, whatever the affinity):
//
//   export LD_PRELOAD=build-bench/bench/libaffinity_nprocs.so
//   taskset -c 4-7 build-bench/bench/bench_bigbookwindow
//
// The line of processors says whether the two counts agree.
//
//   bench_bigbookwindow [--runs N] [--no-preview] [--only NAME[,NAME...]] [--document-window]
//        --runs N: the later runs of each action (default 5), after its first
//        --document-window: the document window alone in an area of its own, its commands
//        called rather than chosen (Save, Recheck, Journal, Find next, Sort and the card's
//        tab), as the figures were taken before, for comparison
//        NAME (typing, row, idle, cards, refresh, save, recheck, journal, find, sort, preview,
//        firstcard)
//        runs those actions alone, for a profiler; under valgrind --tool=callgrind
//        --instr-atstart=no only the timed steps are counted
//   BENCH_PARTS=1 in the environment prints each idle part of the card index over 4 ms with
//   its number (the parts of a run follow those of the run before)
//   BENCH_PAINTS=1 prints each paint of a table's cells, timed or after, and each paint of any
//   widget after; BENCH_PAINTS=all each timed paint of any widget too; BENCH_EVENTS=1 the timer, queued call, layout and update events while an
//   action is watched, and when the window came to rest
//   BENCH_PERF_CTL=CTL BENCH_PERF_ACK=ACK (two fifos made with mkfifo) under
//   perf record --control=fifo:CTL,ACK -D -1 samples only the watched actions
//   BENCH_CARD=big or BENCH_CARD=small times only the busiest card or only the card of about
//   213 rows (cards and firstcard), for a profile of one of them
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
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "shortcutkeys.h"
#include "strucampichiavisort.h"
#include "strufindreplace.h"
#include "tabdatiview.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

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

// The paints of the program, watched through the application: the end of the last paint or
// update of any widget while an action is timed, the paints of a table's cells then (as they
// were counted before the clock stopped at the last paint), and every paint in the moments
// after the action was taken as shown. BENCH_PAINTS=1 in the environment prints each paint of
// a table's cells.
struct PaintWatch
{
    enum Mode
    {
        Idle,
        Timing,
        After
    } mode = Idle;
    QElapsedTimer clock;
    qint64 lastPaintNs = -1;
    int tablePaints = 0;
    int after = 0;
};
PaintWatch Watch;

class BenchApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (Watch.mode != PaintWatch::Idle && qEnvironmentVariableIsSet("BENCH_EVENTS") &&
            (type == QEvent::Timer || type == QEvent::MetaCall || type == QEvent::LayoutRequest ||
             type == QEvent::UpdateRequest)) {
            std::printf("    %s, %.1f ms: %s%s%s in %s\n",
                        type == QEvent::Timer           ? "timer"
                        : type == QEvent::MetaCall      ? "queued call"
                        : type == QEvent::LayoutRequest ? "layout"
                                                        : "update",
                        double(Watch.clock.nsecsElapsed()) / 1e6,
                        receiver->metaObject()->className(),
                        receiver->objectName().isEmpty() ? "" : " ",
                        qPrintable(receiver->objectName()),
                        receiver->parent() ? receiver->parent()->metaObject()->className() : "-");
        }
        if (Watch.mode == PaintWatch::Idle ||
            (type != QEvent::Paint && type != QEvent::UpdateRequest) || !receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        const bool tableCells =
            type == QEvent::Paint && receiver->parent() &&
            receiver->parent()->inherits("KivTableView") &&
            receiver == static_cast<QAbstractItemView *>(receiver->parent())->viewport();
        if (tableCells && qEnvironmentVariableIsSet("BENCH_PAINTS")) {
            const auto *view = static_cast<const QAbstractItemView *>(receiver->parent());
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            std::printf("    paint %s, %.1f ms: table of %d rows, %d,%d %dx%d\n",
                        Watch.mode == PaintWatch::Timing ? "timed" : "after",
                        double(Watch.clock.nsecsElapsed()) / 1e6,
                        view->model() ? view->model()->rowCount() : -1, area.x(), area.y(),
                        area.width(), area.height());
        }
        const bool result = QApplication::notify(receiver, event);
        if (Watch.mode == PaintWatch::Timing && type == QEvent::Paint && !tableCells &&
            qgetenv("BENCH_PAINTS") == "all") {
            const auto *widget = static_cast<const QWidget *>(receiver);
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            std::printf("    paint timed, %.1f ms: %s %s in %s, %d,%d %dx%d\n",
                        double(Watch.clock.nsecsElapsed()) / 1e6,
                        widget->metaObject()->className(), qPrintable(widget->objectName()),
                        widget->parentWidget() ? widget->parentWidget()->metaObject()->className()
                                               : "no parent",
                        area.x(), area.y(), area.width(), area.height());
        }
        if (Watch.mode == PaintWatch::Timing) {
            Watch.lastPaintNs = Watch.clock.nsecsElapsed();
            if (tableCells)
                ++Watch.tablePaints;
        } else if (type == QEvent::Paint) {
            ++Watch.after;
            if (qEnvironmentVariableIsSet("BENCH_PAINTS") && !tableCells) {
                const QWidget *widget = static_cast<QWidget *>(receiver);
                std::printf("    paint after, %.1f ms: %s %s in %s\n",
                            double(Watch.clock.nsecsElapsed()) / 1e6,
                            widget->metaObject()->className(), qPrintable(widget->objectName()),
                            widget->parentWidget()
                                ? widget->parentWidget()->metaObject()->className()
                                : "no parent");
            }
        }
        return result;
    }
};

// Whether a timer of an object of a window on screen falls due within the milliseconds: it may
// paint again.
bool WindowTimerDue(int withinMs)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        QList<QObject *> objects = window->findChildren<QObject *>();
        objects.prepend(window);
        for (QObject *object : qAsConst(objects)) {
            const QList<QAbstractEventDispatcher::TimerInfo> timers =
                dispatcher->registeredTimers(object);
            for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
                const int left = dispatcher->remainingTime(timer.timerId);
                if (left >= 0 && left <= withinMs)
                    return true;
            }
        }
    }
    return false;
}

// Under `perf record --control=fifo:CTL,ACK -D -1`, with BENCH_PERF_CTL=CTL and
// BENCH_PERF_ACK=ACK in the environment, only the watched actions are sampled.
void PerfSampling(bool on)
{
    static FILE *control = [] {
        const QByteArray path = qgetenv("BENCH_PERF_CTL");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "w");
    }();
    static FILE *ack = [] {
        const QByteArray path = qgetenv("BENCH_PERF_ACK");
        return path.isEmpty() ? nullptr : std::fopen(path.constData(), "r");
    }();
    if (!control)
        return;
    std::fputs(on ? "enable\n" : "disable\n", control);
    std::fflush(control);
    char answer[8];
    if (ack)
        (void)std::fgets(answer, sizeof(answer), ack);
}

// One run of an action as the user sees it.
struct Shown
{
    double ms = 0;        // to the end of the last paint, or to the end of the action without one
    int paints = 0;       // of a table's cells while timed
    int after = 0;        // of any widget in the 200 ms after
    bool endless = false; // the window never came to rest within the limit
};

// Takes the action, runs the event loop until the window has painted its result (no update
// pending, no paint for a frame, no timer of a window due within the next frame) and watches
// the 200 ms after. The time runs from the action's start to the end of its last paint.
Shown Painted(const std::function<void()> &action)
{
    constexpr qint64 FrameNs = 16'666'667;
    constexpr qint64 LimitNs = 5'000'000'000;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    Shown shown;
    Watch.tablePaints = 0;
    Watch.lastPaintNs = -1;
    Watch.clock.start();
    Watch.mode = PaintWatch::Timing;
    PerfSampling(true);
    BENCH_START_COUNTING();
    action();
    const qint64 done = Watch.clock.nsecsElapsed();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // What was let go with deleteLater(): the program's own loop deletes it at once, the
        // bench's calls of processEvents() never would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 now = Watch.clock.nsecsElapsed();
        const qint64 rested = now - qMax(done, Watch.lastPaintNs);
        if (now - done > LimitNs) {
            shown.endless = true;
            break;
        }
        // Other work of the program (a thread's result, an idle part of the card index) may
        // keep events coming without any paint: a while of that ends the wait as well.
        // The timers are looked for last, and only once the window has rested: walking every
        // object of the windows takes a few milliseconds, which the action must not be
        // charged with while its paints are still coming.
        const bool pending = dispatcher->hasPendingEvents();
        if (rested >= (pending ? 6 * FrameNs : FrameNs) &&
            !WindowTimerDue(int(FrameNs / 1'000'000) + 1)) {
            if (qEnvironmentVariableIsSet("BENCH_EVENTS"))
                std::printf("    at rest, %.1f ms\n", double(now) / 1e6);
            break;
        }
        if (!pending)
            QThread::usleep(200);
    }
    BENCH_STOP_COUNTING();
    PerfSampling(false);
    shown.ms = double(qMax(done, Watch.lastPaintNs)) / 1e6;
    shown.paints = Watch.tablePaints;
    Watch.after = 0;
    Watch.mode = PaintWatch::After;
    QTest::qWait(200);
    Watch.mode = PaintWatch::Idle;
    shown.after = Watch.after;
    return shown;
}

// The processors the process may run on, and those the C library counts (which the program's
// pools of workers follow).
int AffinityProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return -1;
    return CPU_COUNT(&set);
}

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

// The first run of an action after the program started, then min / median / max of the later
// runs; the paints while timed (median) and the paints after (all runs). A figure over its
// target says OVER, paints after say AFTER.
void Report(const char *what, const QVector<Shown> &runs, int target)
{
    if (runs.isEmpty())
        return;
    const auto verdict = [target](double ms, int after, bool endless) {
        QByteArray text = ms <= target ? "ok" : "OVER";
        if (after > 0)
            text += " AFTER";
        if (endless)
            text += " NEVER AT REST";
        return text;
    };
    const Shown &first = runs.first();
    std::printf("  %-56s first %23.1f ms %3d paints %3d after  target %4d  %s\n", what, first.ms,
                first.paints, first.after, target,
                verdict(first.ms, first.after, first.endless).constData());
    if (runs.size() > 1) {
        QVector<double> ms;
        QVector<double> paints;
        int after = 0;
        bool endless = false;
        for (int i = 1; i < runs.size(); ++i) {
            ms.append(runs.at(i).ms);
            paints.append(runs.at(i).paints);
            after += runs.at(i).after;
            endless = endless || runs.at(i).endless;
        }
        const double median = bench::Median(ms);
        std::printf(
            "  %-56s later %7.1f / %6.1f / %6.1f ms %3.0f paints %3d after  target %4d  %s\n", "",
            *std::min_element(ms.cbegin(), ms.cend()), median,
            *std::max_element(ms.cbegin(), ms.cend()), bench::Median(paints), after, target,
            verdict(median, after, endless).constData());
    }
    std::fflush(stdout);
}

// The cell of the empty row below the table's rows (the model's own lookup of a column takes a
// row past the table's rows for its first).
QModelIndex NewRowCell(const KivTableModel *model, int newRow, int columnId)
{
    return model->index(newRow, model->IndexOfColumnId(0, columnId).column());
}

// The first action of the window with the text.
QAction *FindAction(QObject *window, const QString &text)
{
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The menu of the bar that holds the action, opened by a click on its title as a user opens
// it, and the action's item pointed at; null when no menu of the bar holds it.
QMenu *OpenMenuAt(QMenuBar *bar, QAction *action)
{
    const QList<QAction *> titles = bar->actions();
    for (QAction *title : titles) {
        QMenu *menu = title->menu();
        if (!menu || !title->isVisible() || !menu->actions().contains(action))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
        if (!QTest::qWaitForWindowExposed(menu))
            return nullptr;
        Settle();
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        Settle();
        return menu;
    }
    return nullptr;
}

// The item of the open menu clicked.
void ClickItem(QMenu *menu, QAction *action)
{
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BENCH_NO_INDEX_THREAD"))
        ContDoppia::SetCardIndexBackground(-1, 256);
    QApplication::setQuitOnLastWindowClosed(false);
    int runs = 5;
    bool preview = true;
    QString only;
    bool documentWindowOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = qMax(1, QString::fromLatin1(argv[++i]).toInt());
        else if (!std::strcmp(argv[i], "--no-preview"))
            preview = false;
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = QString::fromLatin1(argv[++i]);
        else if (!std::strcmp(argv[i], "--document-window"))
            documentWindowOnly = true;
    }
    const QStringList onlyNames = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto wanted = [&onlyNames](const char *name) {
        return onlyNames.isEmpty() || onlyNames.contains(QLatin1String(name));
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

    const int processors = AffinityProcessors();
    std::printf("bench_bigbookwindow: %d processors of its affinity (the C library counts %d%s), "
                "load %s, the first and %d later runs of each action\n",
                processors, get_nprocs(),
                get_nprocs() == processors ? "" : ": preload libaffinity_nprocs.so to match",
                qPrintable(Load()), runs);
    std::printf("  %s\n", documentWindowOnly
                              ? "the document window alone in an area of its own, the commands "
                                "called (--document-window)"
                              : "the main window with its document area, panel and bars; keys, "
                                "clicks and menus");

    // The program's main window, as the program shows it; or, with --document-window, the
    // document window alone, its commands called rather than chosen (the figures before).
    std::unique_ptr<kiv70> mainWindow;
    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<KDWindowMangager> ownManager;
    KDWindowMangager *windowManager = nullptr;
    if (documentWindowOnly) {
        area = std::make_unique<QMdiArea>();
        area->resize(1400, 900);
        area->show();
        ownManager = std::make_unique<KDWindowMangager>(area.get());
        windowManager = ownManager.get();
    } else {
        mainWindow = std::make_unique<kiv70>();
        mainWindow->initMainWindow();
        mainWindow->setWindowState(Qt::WindowNoState);
        mainWindow->setGeometry(0, 0, 1400, 900);
        mainWindow->show();
        if (!QTest::qWaitForWindowExposed(mainWindow.get()))
            return 3;
        windowManager = mainWindow->GetWindowManager();
    }
    KDWindowMangager &windows = *windowManager;
    KivCartella *opened = nullptr;
    ContaBaseWindow *window = nullptr;
    TabDatiView *view = nullptr;
    // The book opened through the document manager and its Transactions table drawn, as a
    // user opens it; the milliseconds it took, or -1.
    const auto openBook = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        if (mainWindow) {
            // As File > Open does once the file is chosen.
            mainWindow->open(path);
            window = qobject_cast<ContaBaseWindow *>(windows.currentKivWindow());
            opened = window ? window->GetCartella() : nullptr;
            if (!opened)
                return -1;
        } else {
            opened = manager->ApriFile(path, QString(), false, false, false, false, true);
            window =
                opened ? qobject_cast<ContaBaseWindow *>(windows.showKivWindow(opened)) : nullptr;
            if (!window)
                return -1;
            manager->Release(opened, false);
        }
        view = qobject_cast<TabDatiView *>(
            window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
        if (!view)
            return -1;
        if (mainWindow) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
                sub->showMaximized();
        } else {
            window->showMaximized();
        }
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
    // The first run is the first key of the program.
    if (wanted("typing")) {
        QVector<Shown> firstKey, wholeRow;
        for (int run = 0; run <= runs; ++run) {
            const int newRow = model->rowCount() - 1;
            const QModelIndex description = NewRowCell(model, newRow, Transactions::Description);
            table->setFocus();
            table->setCurrentIndex(description);
            table->scrollTo(description);
            Settle();
            firstKey.append(Painted([&] { QTest::keyClick(table, Qt::Key_T); }));
            QWidget *editor = QApplication::focusWidget();
            wholeRow.append(Painted([&] {
                QTest::keyClicks(editor, QStringLiteral("yped row %1").arg(run));
                QTest::keyClick(editor, Qt::Key_Return);
            }));
        }
        Report("first key typed into Description of a new row", firstKey, 50);
        Report("rest of the description typed and committed", wholeRow, 100);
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
        QVector<Shown> typedRows;
        int typedCells = 0;
        for (int run = 0; run <= runs && sample >= 0; ++run) {
            const int newRow = model->rowCount() - 1;
            QStringList texts;
            for (const int column : columns) {
                texts << (column == Transactions::Description
                              ? QStringLiteral("Whole row %1").arg(run)
                              : model->IndexOfColumnId(sample, column).data().toString());
            }
            table->setFocus();
            table->setCurrentIndex(NewRowCell(model, newRow, Transactions::Date));
            table->scrollTo(table->currentIndex());
            Settle();
            typedCells = 0;
            typedRows.append(Painted([&] {
                for (int c = 0; c < int(std::size(columns)); ++c) {
                    const QModelIndex cell = NewRowCell(model, newRow, columns[c]);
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
            }));
        }
        std::printf("  a whole new row typed and committed: %d of %d cells, like row %d\n",
                    typedCells, int(std::size(columns)), sample);
        // Per cell, first key to committed.
        QVector<Shown> perCell = typedRows;
        for (Shown &shown : perCell)
            shown.ms /= qMax(1, typedCells);
        Report("a whole new row typed, per cell", perCell, 100);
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
    // Alt+click on the account's own cell in the Accounts table, as a user asks for the card.
    // The fresh pages the process took (all threads) while the last card was shown: on a
    // loaded machine each costs far more than its share of the wall time.
    long cardFaults = 0;
    const auto minorFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    bool cardsShown = true;
    const auto card = [&](const QString &account) {
        const int row = AccountRow(logic, account);
        auto *accounts = qobject_cast<TabDatiView *>(
            window->ShowKivDataUnit(kiv::tab::Accounts, row, Accounts::Account));
        if (!accounts)
            return Shown();
        KivTableView *cells = accounts->tableView();
        const QModelIndex cell = accounts->tableModel()->IndexOfColumnId(row, Accounts::Account);
        cells->scrollTo(cell);
        Settle();
        const QPoint centre = cells->visualRect(cell).center();
        const long faults = minorFaults();
        const Shown shown = Painted(
            [&] { QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::AltModifier, centre); });
        cardFaults = minorFaults() - faults;
        // The Alt key let go, as the user's hand does.
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyRelease(focus, Qt::Key_Alt);
        cardsShown = cardsShown && window->currentDataUnit() == logic->GetTabSchedaConto();
        return shown;
    };
    if (wanted("cards")) {
        QVector<Shown> big, small;
        for (int run = 0; run <= runs; ++run) {
            if (qgetenv("BENCH_CARD") != "small")
                big.append(card(busiest));
            if (qgetenv("BENCH_CARD") != "big")
                small.append(card(typical));
        }
        const int cardRows = logic->GetTabSchedaConto()->GetRowCount();
        std::printf("  account %s: %d card rows; account %s: %d card rows (card table %d rows)\n",
                    qPrintable(busiest), busiestRows, qPrintable(typical), typicalRows, cardRows);
        Report("account card of the busiest account (Alt+click)", big, 100);
        Report("account card of about 213 rows (Alt+click)", small, 30);
        std::printf("  card index read over every row %d times so far\n",
                    logic->KeptCardIndexReads());
    }
    if (wanted("refresh")) {
        // The card of the busiest account on screen; one of its amounts typed anew. The book
        // keeps several currencies: a user types the amount in the row's currency and the
        // amount in the basic currency follows it (typing the basic amount alone into a row
        // kept in the basic currency leaves two different amounts, which the recheck reports).
        card(busiest);
        // The card's tab, clicked as a user goes back to it.
        QTabBar *tabBar = window->GetTabWidget()->tabBar();
        const int cardTab = window->GetTabWidget()->currentIndex();
        const int row = FirstPostingRow(logic, busiest);
        QVector<Shown> refresh;
        for (int run = 0; run <= runs; ++run) {
            auto *transactions = qobject_cast<TabDatiView *>(
                window->ShowKivDataUnit(kiv::tab::Transactions, row, Transactions::AmountCurrency));
            const QModelIndex amount =
                transactions->tableModel()->IndexOfColumnId(row, Transactions::AmountCurrency);
            transactions->tableModel()->setData(amount, QStringLiteral("%1.00").arg(100 + run),
                                                Qt::EditRole);
            Settle();
            if (mainWindow) {
                const QPoint tab = tabBar->tabRect(cardTab).center();
                refresh.append(Painted(
                    [&] { QTest::mouseClick(tabBar, Qt::LeftButton, Qt::NoModifier, tab); }));
            } else {
                refresh.append(
                    Painted([&] { window->ShowKivDataUnit(logic->GetTabSchedaConto(), -1, 0); }));
            }
            if (window->currentDataUnit() != logic->GetTabSchedaConto())
                cardsShown = false;
        }
        Report("busiest card shown again after one of its amounts changed", refresh, 100);
        std::printf("  card index read over every row %d times so far\n",
                    logic->KeptCardIndexReads());
    }

    // ---- Whole-book commands ----------------------------------------------------------------
    view = qobject_cast<TabDatiView *>(
        window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
    Settle();
    if (wanted("save")) {
        QVector<Shown> saved;
        for (int run = 0; run <= runs; ++run) {
            opened->SetModified(true);
            view->tableView()->setFocus();
            Settle();
            if (mainWindow) {
                saved.append(Painted(
                    [&] { QTest::keyClick(view->tableView(), Qt::Key_S, Qt::ControlModifier); }));
            } else {
                saved.append(Painted([&] { window->SalvaFile(); }));
            }
            if (opened->IsModified()) {
                std::printf("  Save did NOT SAVE the book\n");
                return 8;
            }
        }
        Report("Save", saved, 150);
    }
    if (wanted("recheck")) {
        // The processor time of every thread of the program: the workers' share shows there.
        QVector<double> cpu;
        QVector<Shown> rechecked;
        for (int run = 0; run <= runs; ++run) {
            ToolMgr::GetMsgMgr()->ClearList(false);
            Settle();
            const double start = ProcessCpuMs();
            if (mainWindow) {
                view->tableView()->setFocus();
                Settle();
                rechecked.append(Painted([&] {
                    QTest::keySequence(view->tableView(), GetShortcut(ShortcutGlobalRecheck));
                }));
            } else {
                rechecked.append(Painted([&] { window->RicontrollaContabilita(); }));
            }
            cpu.append(ProcessCpuMs() - start);
        }
        Report("Recheck", rechecked, 150);
        std::printf("  %-56s %8.1f ms\n", "processor time of the recheck to its paint, all threads",
                    bench::Median(cpu));
    }
    if (wanted("journal")) {
        QVector<Shown> journal;
        QAction *journalAction = FindAction(window, QStringLiteral("&Journal by period..."));
        for (int run = 0; run <= runs; ++run) {
            QMenu *menu = mainWindow && journalAction
                              ? OpenMenuAt(mainWindow->menuBar(), journalAction)
                              : nullptr;
            if (mainWindow && !menu) {
                std::printf("  the menu's \"Journal by period...\" was NOT FOUND\n");
                return 6;
            }
            if (menu)
                journal.append(Painted([&] { ClickItem(menu, journalAction); }));
            else
                journal.append(Painted([&] { window->GiornaleVisualizza(); }));
        }
        Report("Journal", journal, 150);
    }
    view = qobject_cast<TabDatiView *>(
        window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
    Settle();
    bool found = true;
    if (wanted("find")) {
        QVector<Shown> finds;
        for (int run = 0; run <= runs; ++run) {
            view->tableView()->setCurrentIndex(
                view->tableModel()->IndexOfColumnId(0, Transactions::Date));
            view->tableView()->scrollToTop();
            Settle();
            StruFindReplace state(moves->GetId(), false);
            state.testoCerca = Needle;
            state.cercaIn = 1;
            state.inizio = Posizione(0, 0);
            state.fine = Posizione(INT_MAX, INT_MAX);
            if (mainWindow) {
                // The text asked for in the Find dialog before; Find next's key.
                SetGlobalFindReplace(state);
                view->tableView()->setFocus();
                Settle();
                finds.append(Painted([&] { QTest::keyClick(view->tableView(), Qt::Key_F3); }));
                // The rows typed before stand below the text's row.
                QString text;
                moves->GetCampo(view->tableView()->currentIndex().row(), Transactions::Description,
                                text);
                found = found && text == Needle;
                continue;
            }
            // As the Find dialog's Find next: the cell found becomes the current one.
            finds.append(Painted([&] {
                const bool hit = view->TestoFindNext(state, false);
                if (hit)
                    view->gotoPosizione(state.trovato);
                found = hit && found;
            }));
        }
        Report("Find of a text in the last row", finds, 150);
    }
    if (wanted("sort")) {
        // The menu's command, undone after each run.
        QAction *sortByDate = FindAction(window, QStringLiteral("&Sort transactions by date"));
        if (!sortByDate) {
            std::printf("  the menu's \"Sort transactions by date\" was NOT FOUND\n");
            return 6;
        }
        QVector<Shown> sorted;
        for (int run = 0; run <= runs; ++run) {
            view = qobject_cast<TabDatiView *>(
                window->ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Date));
            Settle();
            if (mainWindow) {
                QMenu *menu = OpenMenuAt(mainWindow->menuBar(), sortByDate);
                if (!menu) {
                    std::printf("  the menu's \"Sort transactions by date\" was NOT FOUND\n");
                    return 6;
                }
                sorted.append(Painted([&] { ClickItem(menu, sortByDate); }));
            } else {
                sorted.append(Painted([&] { sortByDate->trigger(); }));
            }
            window->Undo();
            Settle();
        }
        Report("Sort transactions by date (the menu's command)", sorted, 150);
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
        QVector<Shown> cards[2][2];
        QVector<double> faults[2][2];
        for (int run = 0; run < runs; ++run) {
            for (int atOnce = 0; atOnce < 2; ++atOnce) {
                for (int which = 0; which < 2; ++which) {
                    if ((which == 0 && qgetenv("BENCH_CARD") == "small") ||
                        (which == 1 && qgetenv("BENCH_CARD") == "big"))
                        continue;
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
                    // Under callgrind each of the four cards in a file of its own.
                    BENCH_DUMP_COUNT(atOnce ? (which == 0 ? "first card at once, busiest"
                                                          : "first card at once, 213 rows")
                                            : (which == 0 ? "first card after a second, busiest"
                                                          : "first card after a second, 213 rows"));
                }
            }
        }
        // Every run is a first card: the first printed apart as for the other actions.
        Report("first card of a fresh book after a second, busiest", cards[0][0], 100);
        Report("first card of a fresh book after a second, 213 rows", cards[0][1], 30);
        Report("first card of a fresh book at once, busiest", cards[1][0], 100);
        Report("first card of a fresh book at once, 213 rows", cards[1][1], 30);
        std::printf("  %-56s %.0f, %.0f, %.0f, %.0f\n",
                    "fresh pages taken by these four cards, medians", bench::Median(faults[0][0]),
                    bench::Median(faults[0][1]), bench::Median(faults[1][0]),
                    bench::Median(faults[1][1]));
        std::printf("  %-56s %8.1f ms  (median of %d)\n", "open and show the Transactions table",
                    bench::Median(opens), int(opens.size()));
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
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mainWindow.reset();
    ownManager.reset();
    area.reset();
    DeleteAppGlobals();
    if (!cardsShown)
        std::printf("  an Alt+click on an account's cell did NOT SHOW its card\n");
    return found ? (cardsShown ? 0 : 7) : 5;
}
