// The compositions of one set at the size of a busy user's document: 500 stored compositions,
// each with a description. Times the drop-down's fill (every entry reads its parameters for
// its "..." mark), the manager's fill (every row reads its description) and one write of the
// list into the document as an undo step. Prints the median of five runs in milliseconds; the
// target is below 50 ms each. Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen bench_compositions
#include "appglobals.h"
#include "benchutil.h"
#include "contdoppia.h"
#include "dlgpreferiti.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "menupreferiti.h"
#include "parametridlgxml.h"
#include "parametrinuovofile.h"
#include "widgetpreferiti.h"

#include <QApplication>
#include <QMetaObject>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    RegisterContDoppia();
    constexpr int kCompositions = 500;
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    if (!document)
        return 1;
    const QString id = QStringLiteral("Budget");
    {
        IPreferiti store(document, id, id);
        for (int i = 0; i < kCompositions; ++i) {
            ParametriDlgXML parameters;
            parameters.csDescrizioneParametri =
                QStringLiteral("Description of composition %1").arg(i);
            parameters.apriDialogoImpostazioni = i % 2 == 0;
            (void)store.SalvaPreferito(
                QStringLiteral("Composition %1").arg(i, 3, 10, QLatin1Char('0')), parameters);
        }
        (void)store.Salva(false);
    }

    IPreferiti store(document, id, id);
    MenuPreferiti menu(&store);
    const double menuMs = bench::MedianMs(5, [&menu]() { emit menu.aboutToShow(); });

    DlgPreferiti dialog(&store, nullptr);
    WidgetPreferiti *widget = dialog.GetWidget();
    const double managerMs =
        bench::MedianMs(5, [widget]() { QMetaObject::invokeMethod(widget, "AggiornaDatiDialog"); });

    int written = 0;
    const double saveMs = bench::MedianMs(5, [&store, &written]() {
        // A change each time, so that every run writes the list.
        ParametriDlgXML parameters;
        parameters.csDescrizioneParametri = QString::number(++written);
        (void)store.SalvaPreferito(QStringLiteral("Composition 000"), parameters);
        (void)store.Salva(true);
    });

    std::printf("compositions %d: menu fill %.2f ms, manager fill %.2f ms, Salva %.2f ms\n",
                kCompositions, menuMs, managerMs, saveMs);
    ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
