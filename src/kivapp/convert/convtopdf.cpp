/*
 * Turns tables and finished reports into pages of one ReportPdfOut, which the constructor sets up
 * and which collects the pages until they are saved. ScriviTabella and ScriviReport both end in
 * Scrivi with a node tree, a style sheet and an oriented page size. The cover takes the same path
 * from the constructor, so its pages precede the tables. ScriviFile comes last, and TestoErrore
 * then tells a library error from a device error. InizioSezione and FineSezione bracket the writes
 * whose outline entries belong together.
 */
#include "convtopdf.h"

#include "cprogrversion.h"
#include "csspagesize.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "datideftabstampa.h"
#include "documentnode.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivclock.h"
#include "reportpdfout.h"
#include "reporttabdati.h"
#include "sectionnode.h"
#include "strutabella.h"
#include "virtualnode.h"
#include "vistastampa.h"
#include "waittoolreportout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>

namespace {

// The table property with the period's text, the same number that ConvToXml writes as PeriodTxt.
constexpr int ProprietaPeriodo = 8;

void AggiungiRegola(Report::CssStyleSheet &sheet, const QString &selector, int property,
                    const QString &value)
{
    if (Report::CssStyle *style = sheet.AddStyle(selector))
        style->SetProperty(property, value);
}

} // namespace

ConvToPdf::ConvToPdf(const ConvertTo_Parametri &options)
    : ConvertTabellaTo(options), m_output(std::make_unique<Report::ReportPdfOut>())
{
    m_output->SetOutline(m_opzioni.opzioneReportPdf);
    m_output->SetCreator(GetAppName() + QLatin1Char(' ') + GetProgramVersionString());
    m_output->SetCreationDate(kiv::CurrentDateTime());
    m_output->SetDocumentBookmarks(true);
    m_output->SetContinueNumbering(m_opzioni.numerazionePagineProgressiva);
    // The cover is written at once through m_output, so the settings above have to be made first.
    // Its result is dropped: a failed cover does not stop the export.
    if (m_opzioni.conCopertina)
        (void)LayoutCopertina();
    m_opzioni.senzaSezioni = true;
}

ConvToPdf::~ConvToPdf() = default;

// The selectors below rely on the section name "title" and the paragraph names "header1" to
// "header4"; rename one and its font size no longer applies.
bool ConvToPdf::LayoutCopertina()
{
    Report::DocumentNode document(QCoreApplication::translate("ConvToPdf", "Cover"));
    auto *section = new Report::SectionNode(QStringLiteral("title"));
    document.AddChild(section);
    // Empty texts too: the four lines keep their places on the page.
    section->AddParagraph(m_opzioni.csTitolo, QStringLiteral("header1"));
    section->AddParagraph(m_opzioni.csIntestazione1, QStringLiteral("header2"));
    section->AddParagraph(m_opzioni.csIntestazione2, QStringLiteral("header3"));
    section->AddParagraph(m_opzioni.csIntestazione3, QStringLiteral("header4"));
    Report::CssStyleSheet sheet;
    // In CSS order top, right, bottom, left: the binding side gets 25 mm.
    AggiungiRegola(sheet, QStringLiteral("@page"), Report::CssStyle::PropMargin,
                   QStringLiteral("10mm 20mm 10mm 25mm"));
    AggiungiRegola(sheet, QStringLiteral("phead"), Report::CssStyle::PropMarginBottom,
                   QStringLiteral("30%"));
    AggiungiRegola(sheet, QStringLiteral("div.title .header1"), Report::CssStyle::PropFontSize,
                   QStringLiteral("18pt"));
    AggiungiRegola(sheet, QStringLiteral("div.title .header2"), Report::CssStyle::PropFontSize,
                   QStringLiteral("16pt"));
    AggiungiRegola(sheet, QStringLiteral("div.title .header3"), Report::CssStyle::PropFontSize,
                   QStringLiteral("14pt"));
    AggiungiRegola(sheet, QStringLiteral("div.title .header4"), Report::CssStyle::PropFontSize,
                   QStringLiteral("14pt"));
    const Report::CssPageSize size(m_opzioni.formatoPagina);
    return Scrivi(&document, &sheet, size.GetOrientedSize());
}

bool ConvToPdf::Scrivi(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                       const QPair<double, double> &size)
{
    // Set before each write, so portrait and landscape documents can follow each other in one PDF.
    m_output->SetPageSize(size.first, size.second);
    bool written = false;
    {
        Report::WaitToolReportOut progress(m_output.get());
        written = m_output->Write(document, styleSheet);
    }
    // A cancelled layout still adds the pages it made: it is no complete document.
    return written && !m_output->WasCancelled();
}

bool ConvToPdf::ScriviReport(Report::DocumentNode *report, Report::CssStyleSheet *styleSheet)
{
    if (!report || !styleSheet)
        return false;
    // The paper format comes from the export options; the report's own sheet contributes only its
    // landscape choice. With A4 in the options and "A5 landscape" in the sheet the pages are A4
    // landscape.
    Report::CssPageSize size(m_opzioni.formatoPagina);
    Report::VirtualNode page(QStringLiteral("@page"));
    if (Report::CssStyle *style = styleSheet->GetStyle(&page)) {
        const QString text = style->GetProperty(Report::CssStyle::PropSize);
        if (!text.isEmpty() && Report::CssPageSize(text).IsLandscape())
            size.SetOrientation(Report::CssPageSize::Landscape);
    }
    return Scrivi(report, styleSheet, size.GetOrientedSize());
}

bool ConvToPdf::ScriviTabella(QTextStream & /*out*/, KDTabDati *table, int viewId)
{
    if (!table)
        return true;
    // The full view is kept beside the reduced column list because its print data decides the
    // orientation further down.
    StruVista view;
    table->GetStruttura().GetView(viewId, view);
    StruVista columns = view;
    if (m_opzioni.soloColonneVisibili)
        columns.RemoveHiddenAndExcluded();

    // A table shown as "Sales" with the period "2024" gets the title "Sales [2024]".
    QString title = table->GetDisplayName();
    const QString period = table->GetProperty(ProprietaPeriodo);
    if (!period.isEmpty())
        title += QLatin1String(" [") + period + QLatin1Char(']');

    const VistaStampa selection =
        m_opzioni.soloSelezione
            ? VistaStampa(columns, m_opzioni.primaRiga, m_opzioni.ultimaRiga,
                          m_opzioni.primaColonna, m_opzioni.ultimaColonna)
            : VistaStampa(columns);
    KivCartella *document = table->GetDocument();
    Report::ReportTabDati report(table, selection, m_opzioni.csIntestazione1,
                                 m_opzioni.csIntestazione2,
                                 document ? document->GetLanguageInfo() : nullptr);
    // The export lays every table out on the generator's own page setup, so a view's print
    // settings (captions, margins, zoom, header lines) do not change an exported file; only its
    // landscape choice is followed, below.
    DatiDefTabStampa pageSetup;
    pageSetup.flags[DatiDefTabStampa::numeriPagina] = m_opzioni.conNumeroPagina;
    pageSetup.flags[DatiDefTabStampa::dataStampa] = m_opzioni.conData;
    report.SetPrintOptions(pageSetup);
    report.SetRowOption(m_opzioni.soloSelezione);

    Report::CssPageSize size(m_opzioni.formatoPagina);
    if (view.DatiStampa.stampaOrizzontale)
        size.SetOrientation(Report::CssPageSize::Landscape);
    // The same size goes to Build and to Scrivi, so the layout is computed for the page it is
    // written on.
    const QPair<double, double> oriented = size.GetOrientedSize();
    Report::DocumentNode output(title);
    Report::CssStyleSheet sheet;
    // A failed build returns before Scrivi, so this table adds no pages.
    if (!report.Build(&output, &sheet, QSizeF(oriented.first, oriented.second), QMarginsF()))
        return false;
    // The generator titles the document its own way; the outline shows this title.
    output.SetTitle(title);
    // Added after Build, which fills the sheet and is given empty margins.
    AggiungiRegola(sheet, QStringLiteral("@page"), Report::CssStyle::PropMarginLeft,
                   QStringLiteral("20mm"));
    return Scrivi(&output, &sheet, oriented);
}

bool ConvToPdf::ScriviFile(QIODevice &device, KivCartella * /*document*/)
{
    // Cleared first, so a second attempt does not report the failure of an earlier one.
    m_erroreDevice.clear();
    if (m_output->SaveToDevice(&device))
        return true;
    // The device's text is kept only when the library has no error of its own, the same precedence
    // TestoErrore follows.
    if (!m_output->HasError())
        m_erroreDevice = device.errorString();
    return false;
}

bool ConvToPdf::InizioSezione(const QString &title)
{
    // Stays open until FineSezione; the two calls have to be paired.
    m_output->BeginOutlineGroup(title);
    return true;
}

bool ConvToPdf::FineSezione()
{
    m_output->EndOutlineGroup();
    return true;
}

QString ConvToPdf::TestoErrore() const
{
    if (m_output->HasError())
        return m_output->GetErrorText();
    return m_erroreDevice;
}

void ConvToPdf::SetTitolo(const QString &title)
{
    m_output->SetTitle(title);
}
