#include "reportpiepagina.h"

#include "cdate.h"
#include "cstringw.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "paragraphnode.h"

void AggiungiPiePaginaReport(Report::DocumentNode *report, bool conData, bool conNumeriPagina)
{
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
