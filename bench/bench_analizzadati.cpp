// The data-analysis dialog over the Transactions table of bigledger.h's book (100,000
// transactions) shown through the table model: a "contains" text filter over all columns
// (target 500 ms), grouping by the account-debit column (target 300 ms), and the clipboard
// export of the filtered result (target 2000 ms). Prints milliseconds, wall and processor time,
// each the median of three runs. Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen bench_analizzadati
#include "analizzadatiproxymodel.h"
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "columnids.h"
#include "contdoppia.h"
#include "dlganalizzadati.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtablemodel.h"
#include "msgmgr.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    KDTabDati *transactions = logic->GetTabMovimenti();
    KivTableModel model(transactions);
    DlgAnalizzaDati dialog(&model);
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditTestoFiltro"));
    QTableView *view = dialog.GetTableView();
    std::printf("%d rows x %d columns\n", model.rowCount(), model.columnCount());

    // "Transaction 9" is in the descriptions of about a ninth of the rows; every other row is
    // read in all its columns.
    int kept = 0;
    const auto filter = bench::MedianWallCpu(3, [&] {
        QMetaObject::invokeMethod(&dialog, "on_btnRipristina_clicked");
        line->blockSignals(true);
        line->setText(QStringLiteral("Transaction 9"));
        line->blockSignals(false);
        QMetaObject::invokeMethod(&dialog, "on_textFilterInputTimer_timeout");
        kept = dialog.GetProxy()->rowCount();
    });
    std::printf("contains filter over all columns: %.0f ms wall, %.0f ms cpu (%d rows kept)\n",
                filter.first, filter.second, kept);

    const int groupColumn =
        qMax(0, model.IndexOfColumnId(0, kiv::col::Transactions::AccountDebit).column());
    int groups = 0;
    QMetaObject::invokeMethod(&dialog, "on_btnRipristina_clicked");
    const auto group = bench::MedianWallCpu(3, [&] {
        QMetaObject::invokeMethod(&dialog, "on_btnEspandi_clicked");
        view->setCurrentIndex(view->model()->index(0, groupColumn));
        QMetaObject::invokeMethod(&dialog, "on_btnRaggruppa_clicked");
        groups = dialog.GetModelloGruppi()->rowCount();
    });
    std::printf("grouping one column: %.0f ms wall, %.0f ms cpu (%d groups)\n", group.first,
                group.second, groups);

    QMetaObject::invokeMethod(&dialog, "on_btnEspandi_clicked");
    line->blockSignals(true);
    line->setText(QStringLiteral("Transaction 9"));
    line->blockSignals(false);
    QMetaObject::invokeMethod(&dialog, "on_textFilterInputTimer_timeout");
    qsizetype bytes = 0;
    const auto copy = bench::MedianWallCpu(3, [&] {
        const std::unique_ptr<QMimeData> mime = dialog.CreaDatiCopia();
        bytes = mime->text().size();
    });
    std::printf("export of %d filtered rows: %.0f ms wall, %.0f ms cpu (%lld characters)\n",
                dialog.GetProxy()->rowCount(), copy.first, copy.second, qlonglong(bytes));

    ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    return 0;
}
