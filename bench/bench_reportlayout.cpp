// Layout and painting: a generated document of 2,000 paragraphs of mixed text laid out
// into A4 pages and painted on the recording device of the tests (fixed metrics). Prints
// ms per page for the layout and for painting, and the peak resident memory.
#include "benchutil.h"

#include "cssstylesheet.h"
#include "docview.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "paragraphnode.h"

#include <QFile>

#include <cstdio>

int main()
{
    const QStringList words = {"Saldo", "1000.45", "conto", "cassa", "/home/user/report",
                               "IVA", "ricavi", "costi", "Cod.TVA", "bilancio", "-", "totale"};
    Report::DocumentNode document(QStringLiteral("bench"));
    for (int p = 0; p < 2000; ++p) {
        QString text;
        const int count = 5 + (p * 7) % 40;
        for (int w = 0; w < count; ++w)
            text += words.at((p + w * 3) % words.size()) + QLatin1Char(' ');
        document.AddParagraph(text, p % 5 == 0 ? QStringLiteral("note") : QString());
    }
    Report::CssStyleSheet sheet;
    sheet.ParseText(QStringLiteral("p { margin-bottom: 2mm } p.note { font-size: 8;"
                                   " color: gray } @page { margin: 20mm }"));
    const QSizeF a4(595.28, 841.89);

    int pages = 0;
    Report::DocView view(&document, &sheet);
    const double layoutMs = bench::MedianMs(3, [&] {
        FakeDevice device;
        Report::LayoutContext context;
        view.Layout(&device, &context, a4, 0);
        pages = view.GetPageCount();
    });
    const double paintMs = bench::MedianMs(3, [&] {
        FakeDevice device;
        for (int n = 1; n <= view.GetPageCount(); ++n) {
            view.PaintPage(&device, n);
            device.calls.clear();
        }
    });
    std::printf("%d pages: layout %.1f ms (%.3f ms per page), paint %.1f ms (%.3f ms per page)\n",
                pages, layoutMs, layoutMs / pages, paintMs, paintMs / pages);
    std::printf("peak resident memory: %ld kB\n", bench::StatusKb("VmHWM"));
    return 0;
}
