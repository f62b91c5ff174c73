/*
 * Fills the page footer and page header of a report document with paragraphs that carry a style
 * class, and for the header lines also a test name. The nodes are allocated here and handed to the
 * report, which keeps the order in which they are added.
 */
#include "reportpiepagina.h"

#include "cdate.h"
#include "cstringw.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "paragraphnode.h"
#include "reportbilanciopergruppi_parametri.h"

void AggiungiPiePaginaReport(Report::DocumentNode *report, bool conData, bool conNumeriPagina)
{
    // The left box, date and page number paragraphs are all added even when they have no text, so
    // the footer has three paragraphs whatever the options say.
    report->AddToFooter(new Report::ParagraphNode(QString(), QStringLiteral("leftbox")));
    QString date;
    if (conData) {
        CStringW today(CDate::Oggi());
        today.ConvSNumToDate4();
        date = today;
    }
    report->AddToFooter(new Report::ParagraphNode(date, QStringLiteral("printdate")));
    auto *pageNumber = new Report::ParagraphNode(QString(), QStringLiteral("pagenr"));
    if (conNumeriPagina) {
        pageNumber->AddText(QStringLiteral("-"));
        pageNumber->AddChild(new Report::FieldNode(QStringLiteral("page-nr")));
        pageNumber->AddText(QStringLiteral("-"));
    }
    report->AddToFooter(pageNumber);
}

void AggiungiIntestazioniPaginaGruppi(Report::DocumentNode *report,
                                      const ReportBilancioPerGruppi_Parametri &parametri,
                                      const QString &testoPeriodo)
{
    const QString lines[] = {parametri.csIntestazione1, parametri.csIntestazione2,
                             parametri.csIntestazione3, parametri.csIntestazione4};
    for (int i = 0; i < 4; ++i) {
        if (lines[i].isEmpty())
            continue;
        auto *paragraph =
            new Report::ParagraphNode(lines[i], QStringLiteral("header%1").arg(i + 1));
        paragraph->SetTestNode(QStringLiteral("page_header%1").arg(i + 1));
        report->AddToHeader(paragraph);
    }
    if (parametri.conIntestazionePeriodo && !testoPeriodo.isEmpty()) {
        auto *paragraph = new Report::ParagraphNode(testoPeriodo, QStringLiteral("header4"));
        paragraph->SetTestNode(QStringLiteral("page_header4_period"));
        report->AddToHeader(paragraph);
    }
}
