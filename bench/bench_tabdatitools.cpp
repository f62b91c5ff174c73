// The table view's find, replace and sort on a large book: the Transactions table of
// bigledger.h's book (100,000 transactions). A whole-word search for "P-51128", which the book
// does not hold, so that every searched cell is read (the program allows itself 5000 ms); the
// replacement of "Transaction", which every description holds, and its undo; a sort by date
// and amount and its undo; the same search and replacement once more through the find and
// replace dialog, whose clicks should cost nothing beside the view's work. Prints milliseconds (the search as the median of three runs, the
// changes once each). Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen bench_tabdatitools
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "columnids.h"
#include "contdoppia.h"
#include "dlgfindandreplace.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtablemodel.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "strucampichiavisort.h"
#include "strufindreplace.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();

    ParametriNuovoFile params(IdApplicazione(100, 130, 100));
    params.decimaliImporti = 2;
    KivCartella *book = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    auto *logic = book ? qobject_cast<ContDoppia *>(book->GetAction()) : nullptr;
    if (!logic)
        return 1;
    bigledger::Fill(logic);
    KDTabDati *transactions = logic->GetTabMovimenti();
    TabDatiView view(transactions);
    view.resize(1200, 800);
    const int rows = transactions->GetRowCount();
    const int columns = view.tableModel()->columnCount();

    bool found = true;
    const double findMs = bench::MedianMs(3, [&] {
        StruFindReplace state(transactions->GetId(), false);
        state.testoCerca = QStringLiteral("P-51128");
        state.paroleIntere = true;
        state.cercaIn = 1;
        state.fine = Posizione(rows - 1, columns - 1);
        found = view.TestoFindNext(state, false);
    });
    std::printf("find a missing word in %d rows x %d columns: %.0f ms (%s)\n", rows, columns,
                findMs, found ? "found" : "not found");

    StoriaUndo &history = book->GetStoriaUndo();
    QElapsedTimer timer;
    StruFindReplace replace(transactions->GetId(), true);
    replace.testoCerca = QStringLiteral("Transaction");
    replace.testoSostituisci = QStringLiteral("Entry");
    replace.cercaIn = 1;
    replace.fine = Posizione(rows - 1, columns - 1);
    timer.start();
    view.TestoReplaceAll(replace);
    const double replaceMs = Ms(timer);
    QString first;
    transactions->GetCampo(0, kiv::col::Transactions::Description, first);
    std::printf("replace all \"Transaction\": %.0f ms (row 1 now \"%s\", %d undo steps)\n",
                replaceMs, qPrintable(first), history.GetUndoCount());
    timer.restart();
    view.Undo();
    std::printf("undo of the replacement: %.0f ms\n", Ms(timer));

    // The same search and replacement through the dialog's buttons.
    const double dialogFindMs = bench::MedianMs(3, [&] {
        StruFindReplace state(transactions->GetId(), false);
        state.cercaIn = 1;
        state.fine = Posizione(rows - 1, columns - 1);
        DlgFindAndReplace dialog(state, &view);
        dialog.findChild<QComboBox *>(QStringLiteral("searchTextComboBox"))
            ->setEditText(QStringLiteral("P-51128"));
        dialog.findChild<QCheckBox *>(QStringLiteral("wholeWordsOnlyCheckBox"))->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("findNextButton"))->click();
    });
    std::printf("find a missing word through the dialog: %.0f ms\n", dialogFindMs);
    // The view's own search once more: the reference for the dialog's figure, since later
    // runs over the same book are slower than the first.
    const double findAgainMs = bench::MedianMs(3, [&] {
        StruFindReplace state(transactions->GetId(), false);
        state.testoCerca = QStringLiteral("P-51128");
        state.paroleIntere = true;
        state.cercaIn = 1;
        state.fine = Posizione(rows - 1, columns - 1);
        found = view.TestoFindNext(state, false);
    });
    std::printf("find a missing word again without the dialog: %.0f ms\n", findAgainMs);
    // Replace all through the dialog and the view's own, alternating, each undone: a run's
    // time depends on what ran before it (the undo history, the allocator), so single runs in
    // a fixed order compare the order, not the dialog.
    std::vector<double> dialogReplace;
    std::vector<double> viewReplace;
    for (int round = 0; round < 3; ++round) {
        {
            StruFindReplace state(transactions->GetId(), true);
            state.cercaIn = 1;
            DlgFindAndReplace dialog(state, &view);
            dialog.findChild<QComboBox *>(QStringLiteral("searchTextComboBox"))
                ->setEditText(QStringLiteral("Transaction"));
            dialog.findChild<QComboBox *>(QStringLiteral("replaceWithComboBox"))
                ->setEditText(QStringLiteral("Entry"));
            // The same options as the view's run.
            dialog.findChild<QCheckBox *>(QStringLiteral("matchCaseCheckBox"))->setChecked(false);
            timer.restart();
            dialog.findChild<QPushButton *>(QStringLiteral("replaceAllButton"))->click();
            dialogReplace.push_back(Ms(timer));
            view.Undo();
        }
        StruFindReplace again = replace;
        timer.restart();
        view.TestoReplaceAll(again);
        viewReplace.push_back(Ms(timer));
        view.Undo();
    }
    std::sort(dialogReplace.begin(), dialogReplace.end());
    std::sort(viewReplace.begin(), viewReplace.end());
    std::printf("replace all \"Transaction\" through the dialog: %.0f ms (median of 3)\n",
                dialogReplace[1]);
    std::printf("replace all \"Transaction\" again without the dialog: %.0f ms (median of 3)\n",
                viewReplace[1]);

    TabDatiView::SetSortDialog([](StruCampiChiaviSort &keys, const StruVista &, QWidget *) {
        keys = StruCampiChiaviSort();
        keys.SetChiave(0, kiv::col::Transactions::Date);
        keys.SetChiave(1, kiv::col::Transactions::Amount);
        return true;
    });
    timer.restart();
    view.RigheSort();
    std::printf("sort by date and amount: %.0f ms (%d undo steps)\n", Ms(timer),
                history.GetUndoCount());
    timer.restart();
    view.Undo();
    std::printf("undo of the sort: %.0f ms\n", Ms(timer));

    ToolMgr::GetCartMgr()->Release(book, false);
    DeleteAppGlobals();
    return 0;
}
