// Address labels: an address list of 10,000 rows turned into labels (label texts, sheets and
// style rules) and then the whole layout of its 417 sheets written as a PDF. Prints ms of each
// step (median of runs) and the peak resident memory.
#include "benchutil.h"

#include "appglobals.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "reportpdfout.h"
#include "stampaetichette.h"
#include "tiporiga.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // Has to come before the QGuiApplication, which loads its platform plugin when constructed. A
    // value already set in the environment is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    RegisterKivRubrica();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(
        ParametriNuovoFile(IdApplicazione(400, 120, 100)), false);
    // A missing document and an action of another class both end as null here, so one test is
    // enough.
    auto *logic = document ? qobject_cast<KivRubrica *>(document->GetAction()) : nullptr;
    if (!logic)
        return 1;
    ListaRighe rows;
    for (int i = 0; i < 10000; ++i) {
        TipoRiga row;
        row.SetCampo(KivRubrica::Salutation, i % 2 ? QStringLiteral("Frau") : QStringLiteral("Herr"));
        row.SetCampo(KivRubrica::FirstName, QStringLiteral("First%1").arg(i));
        row.SetCampo(KivRubrica::LastName, QStringLiteral("Lastname%1").arg(i));
        // Rows 0, 3, 6 and so on have a company, 3,334 of the 10,000, so the list mixes addresses
        // with and without that field.
        if (i % 3 == 0)
            row.SetCampo(KivRubrica::Company, QStringLiteral("Company %1 Ltd").arg(i));
        row.SetCampo(KivRubrica::Address1, QStringLiteral("Street %1").arg(i % 200));
        // Gives four-digit codes from 1000 to 8999, starting again after 8,000 rows.
        row.SetCampo(KivRubrica::Zip, QString::number(1000 + i % 8000));
        row.SetCampo(KivRubrica::Town, QStringLiteral("Town %1").arg(i % 500));
        row.SetCampo(KivRubrica::Country, QStringLiteral("CH"));
        rows.AppendRiga(row, true);
    }
    logic->GetTabella()->SetRighe(rows);

    StruStampaEtichette layout;
    layout.ImpostaTestoIndirizzi();
    // A4 in points: 210 mm / 25.4 x 72 = 595.2756 and 297 mm / 25.4 x 72 = 841.8898.
    const QSizeF a4(595.2756, 841.8898);
    const double noMargins[4] = {0, 0, 0, 0};
    int tables = 0;
    // The printer object, report and style sheet are made anew in each run, so sheets and rules do
    // not pile up from one run to the next. The pair returned holds wall time first and processor
    // time second.
    const auto build = bench::MedianWallCpu(5, [&] {
        StampaEtichette print(logic, logic->GetTabella(), VistaStampa(StruVista()));
        print.PreparaEtichette(layout);
        Report::DocumentNode report;
        Report::CssStyleSheet sheet;
        print.Stampa(&report, &sheet, a4, noMargins);
        tables = report.GetChildren().size();
    });
    std::printf("labels, sheets and rules of 10,000 rows: %.1f ms (%.1f ms processor), %d sheets\n",
                build.first, build.second, tables);

    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("labels.pdf"));
    int pages = 0;
    // Makes the labels again before writing them, so this time includes the work of the first
    // figure. If that was 200 ms and this one is 900 ms, laying out and writing took about 700 ms.
    const double pdfMs = bench::MedianMs(3, [&] {
        StampaEtichette print(logic, logic->GetTabella(), VistaStampa(StruVista()));
        print.PreparaEtichette(layout);
        Report::DocumentNode report;
        Report::CssStyleSheet sheet;
        print.Stampa(&report, &sheet, a4, noMargins);
        Report::ReportPdfOut out;
        out.Write(&report, &sheet);
        // Each run writes to the same path, and the size printed below is that of the file left by
        // the last one. QTemporaryDir removes it at the end of main.
        out.SaveToFile(pdfPath);
        pages = out.GetPagesWritten();
    });
    std::printf("labels laid out and written as PDF: %.0f ms, %d pages, %lld bytes\n", pdfMs, pages,
                static_cast<long long>(QFileInfo(pdfPath).size()));
    // VmHWM is the highest value of the whole process, so it covers both measured steps and the
    // address list itself.
    std::printf("peak resident memory: %ld kB\n", bench::StatusKb("VmHWM"));
    ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
