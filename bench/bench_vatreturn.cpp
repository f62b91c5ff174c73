// The Swiss VAT returns by the effective and the flat-rate method over bench/bigledger.h's
// book (100,000
// transactions, eight VAT codes, every code given its form figures in Gr1): the whole-document
// export in the XML form with the plug-in's command parameters (letter A: the accounting is
// rechecked first), the run of the plug-in over the exported bytes (its eleven steps parse
// the small export about thirty times) and the layout of the return into A4 pages. Target:
// the run and the layout well under 240 ms; the export is bound by the recheck it asks for.
// Medians of several runs, wall clock and this thread's processor time (the machine may be
// shared). The flat-rate method then runs on the same book with the due codes moved to its
// rate figures and the recoverable ones to its credits: the pre-check of the VatCodes table,
// the export, the run at typed rates and the layout (same target).
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "docview.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "layoutcontext.h"
#include "listarighe.h"
#include "msgbase.h"
#include "msgmgr.h"
#include "resocontoivach2011.h"
#include "resocontoivachasaldo2011.h"
#include "tiporiga.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kRuns = 5;

// The due codes D1-D4 (2, 4, 6 and 8 %) feed turnover and a rate figure, the recoverable V1-V4
// the two input-tax figures.
void SetFigures(ContDoppia *logic)
{
    KDTabDati *codes = logic->GetTabCodiciIva();
    ListaRighe rows = codes->GetRighe();
    const char *const due[] = {"200;311", "200;341", "200;301", "200;301"};
    const char *const recoverable[] = {"400", "405", "400", "405"};
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        const QString code = row.GetCampo(kiv::col::VatCodes::VatCode);
        const int n = code.mid(1).toInt() - 1;
        if (n < 0 || n > 3)
            continue;
        row.SetCampo(kiv::col::VatCodes::Gr1,
                     QString::fromLatin1(code.startsWith(QLatin1Char('D')) ? due[n] : recoverable[n]));
        rows.SetRiga(i, row);
    }
    codes->SetRighe(rows);
}

// The flat-rate figures: D1-D4 on 321, 331, 320, 330, V1-V4 on the credits 470 and 471.
void SetFiguresASaldo(ContDoppia *logic)
{
    KDTabDati *codes = logic->GetTabCodiciIva();
    ListaRighe rows = codes->GetRighe();
    const char *const due[] = {"200;321", "200;331", "200;320", "200;330"};
    const char *const recoverable[] = {"470", "471", "470", "471"};
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        const QString code = row.GetCampo(kiv::col::VatCodes::VatCode);
        const int n = code.mid(1).toInt() - 1;
        if (n < 0 || n > 3)
            continue;
        const bool isDue = code.startsWith(QLatin1Char('D'));
        row.SetCampo(kiv::col::VatCodes::Gr1,
                     QString::fromLatin1(isDue ? due[n] : recoverable[n]));
        // Rates typed in the dialog: the codes carry none.
        if (isDue)
            row.SetCampo(kiv::col::VatCodes::VatRate, QStringLiteral("0"));
        rows.SetRiga(i, row);
    }
    codes->SetRighe(rows);
}

void FlatRate(ContDoppia *logic)
{
    SetFiguresASaldo(logic);
    ResocontoIvaChASaldo2011 plugin;
    plugin.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    bool valid = false;
    MsgBase message;
    const auto [checkMs, checkCpu] = bench::MedianWallCpu(kRuns, [&] {
        int row = -1;
        int column = 0;
        valid = plugin.VerificaCodiciIva(logic->GetTabCodiciIva(), message, row, column);
    });
    std::printf("flat rate: pre-check     %8.3f ms wall, %8.3f ms processor  (%s%s)\n", checkMs,
                checkCpu, valid ? "passed" : "refused",
                message.IsEmpty() ? "" : qPrintable(QStringLiteral(", ") + message.GetText()));
    plugin.parametri.percentualeAliquota1 = 6.1;
    plugin.parametri.percentualeAliquota2 = 2.4;
    plugin.parametri.percentualeAliquota1_2010 = 6.0;
    plugin.parametri.percentualeAliquota2_2010 = 2.3;
    plugin.SetParametro(QStringLiteral("period_begin"), QString());
    plugin.SetParametro(QStringLiteral("period_end"), QString());
    QByteArray bytes;
    const auto [exportMs, exportCpu] = bench::MedianWallCpu(1, [&] {
        CB_ArchiviaTo archive(logic->GetDocument(), 2);
        archive.ImpostaNomeFileDefault();
        archive.GetParametri()->LeggiDaParametriComando(plugin.GetParametri());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        (void)archive.Esegui(buffer);
    });
    std::printf("flat rate: export        %8.1f ms wall, %8.1f ms processor  (%lld bytes)\n",
                exportMs, exportCpu, static_cast<long long>(bytes.size()));
    plugin.SetDatiXml(&bytes);
    const auto [runMs, runCpu] = bench::MedianWallCpu(kRuns, [&] {
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        plugin.Esegui(&document, &sheet, QSizeF(595.28, 841.89), QMarginsF());
    });
    std::printf("flat rate: Esegui        %8.1f ms wall, %8.1f ms processor  (%d messages)\n",
                runMs, runCpu, int(plugin.errori.size()));
    for (const QString &text : plugin.errori)
        std::printf("    %s\n", qPrintable(text));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    plugin.Esegui(&document, &sheet, QSizeF(595.28, 841.89), QMarginsF());
    int pages = 0;
    Report::DocView view(&document, &sheet);
    const auto [layoutMs, layoutCpu] = bench::MedianWallCpu(kRuns, [&] {
        FakeDevice device;
        Report::LayoutContext context;
        view.Layout(&device, &context, QSizeF(595.28, 841.89), 0);
        pages = view.GetPageCount();
    });
    std::printf("flat rate: layout        %8.1f ms wall, %8.1f ms processor  (%d pages)\n",
                layoutMs, layoutCpu, pages);
    std::printf("flat rate: Esegui+layout %8.1f ms wall\n", runMs + layoutMs);
    ResocontoIvaCifra tax(QStringLiteral("399"));
    plugin.TrovaCifra(tax);
    ResocontoIvaCifra total(QStringLiteral("TVA_AMOUNT_TOT"));
    plugin.TrovaCifra(total);
    std::printf("flat rate: tax 399 %s, amount payable %s\n",
                qPrintable(plugin.FormattaImporto(tax.vatPosted)),
                qPrintable(plugin.FormattaImporto(total.vatAmount)));
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    SetFigures(logic);

    ResocontoIvaCh2011 plugin;
    plugin.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    plugin.SetParametro(QStringLiteral("period_begin"), QString());
    plugin.SetParametro(QStringLiteral("period_end"), QString());
    QByteArray bytes;
    bool exported = true;
    const auto [exportMs, exportCpu] = bench::MedianWallCpu(3, [&] {
        CB_ArchiviaTo archive(logic->GetDocument(), 2);
        archive.ImpostaNomeFileDefault();
        archive.GetParametri()->LeggiDaParametriComando(plugin.GetParametri());
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        exported = archive.Esegui(buffer) && exported;
    });
    std::printf("export with recheck      %8.1f ms wall, %8.1f ms processor  (%lld bytes)%s\n",
                exportMs, exportCpu, static_cast<long long>(bytes.size()),
                exported ? "" : "  FAILED");

    plugin.SetDatiXml(&bytes);
    int messages = 0;
    const auto [runMs, runCpu] = bench::MedianWallCpu(kRuns, [&] {
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        plugin.Esegui(&document, &sheet, QSizeF(595.28, 841.89), QMarginsF());
        messages = plugin.errori.size();
    });
    std::printf("Esegui (eleven steps)    %8.1f ms wall, %8.1f ms processor  (%d messages)\n",
                runMs, runCpu, messages);
    for (const QString &message : plugin.errori)
        std::printf("    %s\n", qPrintable(message));

    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    plugin.Esegui(&document, &sheet, QSizeF(595.28, 841.89), QMarginsF());
    int pages = 0;
    Report::DocView view(&document, &sheet);
    const auto [layoutMs, layoutCpu] = bench::MedianWallCpu(kRuns, [&] {
        FakeDevice device;
        Report::LayoutContext context;
        view.Layout(&device, &context, QSizeF(595.28, 841.89), 0);
        pages = view.GetPageCount();
    });
    std::printf("layout                   %8.1f ms wall, %8.1f ms processor  (%d pages)\n",
                layoutMs, layoutCpu, pages);
    std::printf("Esegui + layout          %8.1f ms wall\n", runMs + layoutMs);
    ResocontoIvaCifra total(QStringLiteral("TVA_KIV_REP_DIF"));
    plugin.TrovaCifra(total);
    std::printf("check sum %.2f, amount payable cell %s\n", total.vatAmount,
                qPrintable(plugin.FormattaImporto([&] {
                    ResocontoIvaCifra c(QStringLiteral("TVA_AMOUNT_TOT"));
                    plugin.TrovaCifra(c);
                    return c.vatAmount;
                }())));

    // The largest input the return must survive: a VAT report of 20,000 code rows (target:
    // within 10 s).
    QByteArray big = "<AC2><Table ID=\"VatCodes\"><RowList><Row><VatCode>V</VatCode>"
                     "<Gr1>200;301</Gr1><IsDue>1</IsDue></Row></RowList></Table>"
                     "<Table ID=\"VatReport\"><FieldList><Field ID=\"Group\"/><Field ID=\"Gr\"/>"
                     "</FieldList><RowList>";
    for (int i = 0; i < 20000; ++i)
        big += "<Row><Group>_c_V</Group><VatTaxable>1</VatTaxable><VatPosted>-0.08</VatPosted></Row>";
    big += "</RowList></Table></AC2>";
    plugin.SetDatiXml(&big);
    const auto [bigMs, bigCpu] = bench::MedianWallCpu(3, [&] {
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        plugin.Esegui(&document, &sheet, QSizeF(595.28, 841.89), QMarginsF());
    });
    std::printf("Esegui, 20,000 rows      %8.1f ms wall, %8.1f ms processor  (%lld bytes)\n", bigMs,
                bigCpu, static_cast<long long>(big.size()));

    FlatRate(logic);

    ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    DeleteAppGlobals();
    return 0;
}
