/*
 * Turns the last computation into a printable document. Stampa settles the page margins, fills the
 * style sheet, then adds header, footer, an optional cover and one table per requested class; it
 * reads the rows, totals and results that Calcola left, so Calcola must have run first. Tables are
 * built with the same five columns whatever the options say, and unwanted columns are hidden by
 * style. An amount without a value is empty text, which decides both whether a row is printed and
 * how its cell looks.
 */
#include "stampabilancio.h"

#include "calcolaserieperiodi.h"
#include "cdate.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "cstringw.h"
#include "datistilereport.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "formatopagina.h"
#include "istylebuilder.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "paragraphnode.h"
#include "reportpiepagina.h"
#include "reportbilancioopzioni.h"
#include "sectionnode.h"
#include "styletable.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <algorithm>

using namespace Report;

namespace {

namespace Col = kiv::col::Accounts;

// 25.4 / 72, as the page rules compute in single precision.
constexpr float kMmPerPoint = 0.35277778f;

// Empty text becomes the configured zero text and gets the class "zero"; otherwise the number is
// converted for display. The sign is read from the raw text, so "-1250.00" with more = "balance"
// gets "amount negative balance".
void AddAmountCell(TableRowNode *row, const QString &text, const QString &more,
                   const QString &zeroText)
{
    QString classes = QStringLiteral("amount");
    QString shown;
    if (text.isEmpty()) {
        shown = zeroText;
        classes += QStringLiteral(" zero");
    } else {
        CStringW number(text);
        number.ConvSNumToNum();
        shown = number;
        if (text.startsWith(QLatin1Char('-')))
            classes += QStringLiteral(" negative");
    }
    if (!more.isEmpty())
        classes += QLatin1Char(' ') + more;
    row->AddCell(shown, classes);
}

// An empty percentage stays a blank cell without the % sign, yet the cell is still added so that
// the row keeps its column positions.
void AddPercentageCell(TableRowNode *row, const QString &text)
{
    if (text.isEmpty()) {
        row->AddCell(QString(), QStringLiteral("percentage zero"));
        return;
    }
    CStringW number(text);
    number.SetDecimalPoint();
    row->AddCell(number + QLatin1Char('%'), text.startsWith(QLatin1Char('-'))
                                                ? QStringLiteral("percentage negative")
                                                : QStringLiteral("percentage"));
}

int Segno(const QString &text)
{
    return text.isEmpty() ? 0 : text.startsWith(QLatin1Char('-')) ? -1 : 1;
}

} // namespace

// Both the hiding of the column and the choice of rows and result texts depend on this, so a
// previous-year amount cannot keep a row in print while its column is hidden.
bool StampaBilancio::ConPrecedente() const
{
    return m_opzioni->conSaldoPrecedente && !m_opzioni->periodo.periodoSpecificato;
}

bool StampaBilancio::Stampa(DocumentNode *report, CssStyleSheet *styles,
                            const QList<double> &printable)
{
    if (!report || !styles || !m_opzioni)
        return true;
    FormatoPagina format(static_cast<const ContCampo &>(m_opzioni->ccMargini));
    if (format.GetFitPrintable() && printable.size() >= 4) {
        FormatoPagina::Margins margins = format.GetMargins();
        // Margins only grow: an own margin of 10 mm with 36 printer points becomes about 12.7 mm,
        // one of 20 mm stays. The product is rounded to single precision before the comparison, to
        // agree with the page rules.
        const auto raise = [](double &own, double points) {
            own = std::max(own, double(float(points) * kMmPerPoint));
        };
        raise(margins.left, printable[0]);
        raise(margins.top, printable[1]);
        raise(margins.right, printable[2]);
        raise(margins.bottom, printable[3]);
        format.SetMargins(margins);
    }
    CreaStili(styles, format);
    CreaIntestazione(report);
    CreaPiePagina(report);
    if (m_opzioni->conPaginaIniziale)
        CreaPaginaIniziale(report);
    CreaClassi(report);
    if (m_document)
        m_document->ResetPeriodColumns();
    return true;
}

// Without a builder for the selected style the page rules, zoom and column hiding are skipped;
// just the rules after the block apply.
void StampaBilancio::CreaStili(CssStyleSheet *styles, const ContCampo &pageFormat)
{
    const DatiStileReport &style = m_opzioni->parametriStile;
    if (const IStyleBuilder *builder = style.GetBuilder(style.stileSelezionato)) {
        builder->AddPageStyle(styles, FormatoPagina(pageFormat));
        builder->AddStyles(styles);
        if (style.csOrientamento == QLatin1String("landscape"))
            builder->SetLandscape(styles);
        else if (style.csOrientamento == QLatin1String("portrait"))
            builder->SetPortrait(styles);
        builder->SetZoom(styles, style.nZoom);
        if (m_opzioni->csIntestazione1.isEmpty() && m_opzioni->csIntestazione2.isEmpty() &&
            m_opzioni->csIntestazione3.isEmpty() && m_opzioni->csIntestazione4.isEmpty())
            builder->HidePageHeader(styles);
        if (!m_opzioni->conData && !m_opzioni->conNumeriPagina)
            builder->HidePageFooter(styles);
        // Hiding is done in the style sheet because the tables contain these cells in any case;
        // leaving cells out instead would shift the columns after them.
        if (!m_opzioni->conNumeriConto)
            builder->HideColumn(styles, QStringLiteral("accountnr"));
        if (!m_opzioni->conPercentuali)
            builder->HideColumn(styles, QStringLiteral("percentage"));
        if (!ConPrecedente())
            builder->HideColumn(styles, QStringLiteral("previous"));
    }
    // The amounts are headed with dates: one cut at its hyphen over two lines ("2024-12-"
    // above "31") no longer reads as a date. They keep to one line, as the amounts do.
    styles->ParseText(QStringLiteral("thead td.balance { line-break-inside: avoid }"
                                     " thead td.previous { line-break-inside: avoid }"));
    if (!style.rimuoviFormattazioneBase && m_document && m_document->GetTabConti())
        StyleTable(*m_document->GetTabConti()).AddStyles(styles);
}

void StampaBilancio::CreaIntestazione(DocumentNode *report)
{
    const ReportBilancioOpzioni &o = *m_opzioni;
    const QString fourth = o.periodo.periodoSpecificato ? o.csIntestazione4Periodo : o.csIntestazione4;
    const QPair<QString, const char *> lines[] = {{o.csIntestazione1, "header1"},
                                                  {o.csIntestazione2, "header2"},
                                                  {o.csIntestazione3, "header3"},
                                                  {fourth, "header4"}};
    for (const auto &line : lines) {
        if (!line.first.isEmpty())
            report->AddToHeader(new ParagraphNode(line.first, QLatin1String(line.second)));
    }
}

void StampaBilancio::CreaPiePagina(DocumentNode *report)
{
    AggiungiPiePaginaReport(report, m_opzioni->conData, m_opzioni->conNumeriPagina);
}

// The first two lines go in even when empty, the other two only with text. The page break after
// the section makes the first class start on a new page.
void StampaBilancio::CreaPaginaIniziale(DocumentNode *report)
{
    const ReportBilancioOpzioni &o = *m_opzioni;
    auto *cover = new SectionNode(QStringLiteral("title cover-page"));
    cover->AddParagraph(o.csIntestazione1, QStringLiteral("header1"));
    cover->AddParagraph(o.csIntestazione2, QStringLiteral("header2"));
    if (!o.csIntestazione3.isEmpty())
        cover->AddParagraph(o.csIntestazione3, QStringLiteral("header3"));
    const QString fourth = o.periodo.periodoSpecificato ? o.csIntestazione4Periodo : o.csIntestazione4;
    if (!fourth.isEmpty())
        cover->AddParagraph(fourth, QStringLiteral("header4"));
    report->AddChild(cover);
    report->AddPageBreak();
}

// The classes form pairs, 1 with 2, 3 with 4 and 5 with 6, and dueClassiPerPagina lets a pair
// share a page. With all six requested the pages then hold 1 2, 3 4 and 5 6; without it each class
// gets its own. The printed flag keeps a break from being added before the first table.
void StampaBilancio::CreaClassi(DocumentNode *report)
{
    const ReportBilancioOpzioni &o = *m_opzioni;
    bool printed = false;
    const auto print = [&](int classe) {
        CreaClasse(report, classe);
        printed = true;
    };
    if (o.stampaAttivi)
        print(1);
    if (o.stampaPassivi) {
        if (o.stampaAttivi && !o.dueClassiPerPagina)
            report->AddPageBreak();
        print(2);
    }
    if (o.stampaCosti) {
        if (printed)
            report->AddPageBreak();
        print(3);
    }
    if (o.stampaRicavi) {
        // Without expenses, revenues open the pair themselves and need a break if anything came
        // before; after expenses the break depends on dueClassiPerPagina alone. Classes 5 and 6
        // follow the same scheme.
        if ((printed && !o.stampaCosti) || (o.stampaCosti && !o.dueClassiPerPagina))
            report->AddPageBreak();
        print(4);
    }
    if (o.stampaFuoriBilancioAttivi) {
        if (printed)
            report->AddPageBreak();
        print(5);
    }
    if (o.stampaFuoriBilancioPassivi) {
        if ((printed && !o.stampaFuoriBilancioAttivi) ||
            (o.stampaFuoriBilancioAttivi && !o.dueClassiPerPagina))
            report->AddPageBreak();
        print(6);
    }
}

void StampaBilancio::CreaClasse(DocumentNode *report, int classe)
{
    const bool profitLoss = classe == 3 || classe == 4;
    auto *table = new TableNode(profitLoss ? QStringLiteral("sectionProfitLoss")
                                           : QStringLiteral("sectionBalance"));
    table->SetTestSection(QStringLiteral("class%1").arg(classe));
    CreaIntestazioneTabella(table, classe);
    CreaRigheConti(table, classe);
    // The balance-sheet result stands above the total because the total includes it: liabilities
    // of 800 and a profit of 200 close at 1000. For revenues the result follows the total, since
    // it is worked out from it.
    if (classe == 1 || classe == 2)
        CreaRigaRisultatoBilancio(table, classe);
    CreaRigaTotale(table, classe);
    if (classe == 4)
        CreaRigaRisultatoCE(table);
    report->AddChild(table);
}

void StampaBilancio::CreaIntestazioneTabella(TableNode *table, int classe)
{
    const ReportBilancioOpzioni &o = *m_opzioni;
    for (const char *column :
         {"accountnr", "description", "amount balance", "percentage", "amount previous"})
        table->AddColumn(QLatin1String(column));
    const bool period = o.periodo.periodoSpecificato;
    QString current;
    QString previous;
    if (classe == 3 || classe == 4) {
        current = period ? o.csInt_CurrentCEPeriodo : o.csInt_CurrentCE;
        previous = o.csInt_PrecCE;
    } else if (classe == 1 || classe == 2 || classe == 5 || classe == 6) {
        current = period ? o.csInt_CurrentBilPeriodo : o.csInt_CurrentBil;
        previous = o.csInt_PrecBil;
    }
    // Indexed by class, with a filler at 0 because classes begin at 1: class 5 takes text 14.
    // CreaRigaTotale has its own list, where the key for classes 1 to 6 is one higher.
    static const int labelKeys[] = {0, 1, 3, 5, 7, 14, 16};
    const QString label = classe >= 1 && classe <= 6 ? o.ccTesti.Valore(labelKeys[classe]) : QString();
    auto *head = new TableRowNode;
    head->AddCell(label, QStringLiteral("description"), 2);
    head->AddCell(current, QStringLiteral("balance"));
    head->AddCell(QStringLiteral("%"), QStringLiteral("percentage"));
    head->AddCell(previous, QStringLiteral("previous"));
    table->AddHeaderRow(head);
}

// Goes through all computed rows once per class and keeps their order. Amounts are shown as
// CalcolaTotaliClassi left them, signs already turned, in the currency series too.
void StampaBilancio::CreaRigheConti(TableNode *table, int classe)
{
    const ReportBilancioOpzioni &o = *m_opzioni;
    const int offset = GetOffsetColonna(classe);
    const int base = GetColonnaBase(m_serieCorrente);
    const int currencyBase = GetColonnaBase(m_serieDivisa);
    const QString basicCurrency = m_document ? m_document->GetDatiBaseConta().DivisaBase : QString();
    const QString zero = o.ccTesti.Valore(ReportBilancioOpzioni::TestoImportoZero);
    WaitToolOperation operation(QString(), m_righe.GetCount());
    for (int i = 0; i < m_righe.GetCount(); ++i) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Step(1);
        const TipoRiga &row = m_righe.At(i);
        if (CStringW::ToInt(row.GetCampo(Col::BClass)) != classe)
            continue;
        const QString current = base >= 0 ? row.GetCampo(base + offset) : QString();
        const QString currency = currencyBase >= 0 ? row.GetCampo(currencyBase + offset) : QString();
        const QString previous = row.GetCampo(Col::Prior);
        // A row without a current amount is still printed if zero balances are wanted, if the
        // visible previous-year column has an amount, or if the account had debits or credits and
        // the options ask for such accounts.
        const bool printed = !current.isEmpty() || o.conSaldiAZero ||
                             (ConPrecedente() && !previous.isEmpty()) ||
                             (o.conMovimentoConto && (!row.GetCampo(Col::Debit).isEmpty() ||
                                                      !row.GetCampo(Col::Credit).isEmpty()));
        if (!printed)
            continue;
        auto *line = new TableRowNode(QStringLiteral("account"));
        if (row.GetStile() != 0)
            line->AddClass(QStringLiteral("rs%1").arg(row.GetStile()));
        line->AddCell(row.GetCampo(Col::Account), QStringLiteral("accountnr"));
        TableCellNode *description =
            line->AddCell(row.GetCampo(Col::Description), QStringLiteral("description"));
        const QString accountCurrency = row.GetCampo(Col::Currency);
        // The foreign amount goes inside the description cell, so the table needs no extra column.
        // BalanceCurrency decides whether it appears, while the figure comes from the currency
        // series and so follows the chosen period.
        if (o.conImportiInDivisa && accountCurrency != basicCurrency &&
            !row.GetCampo(Col::BalanceCurrency).isEmpty()) {
            CStringW number(currency);
            number.ConvSNumToNum();
            auto *foreign = new SectionNode(QStringLiteral("foreign"));
            foreign->AddText(accountCurrency + QLatin1Char(' ') + number);
            description->AddChild(foreign);
        }
        AddAmountCell(line, current, QStringLiteral("balance"), zero);
        AddPercentageCell(line, row.GetCampo(ColPercentuale));
        AddAmountCell(line, previous, QStringLiteral("previous"), zero);
        table->AddChild(line);
    }
}

// A chosen period is appended in brackets: text "Profit" with period "Q1" gives "Profit [Q1]". If
// the period has no description, its plain text is used; without a file the language is passed as
// null.
QString StampaBilancio::TestoRisultato(int key) const
{
    QString text = m_opzioni->ccTesti.Valore(key);
    if (m_opzioni->periodo.periodoSpecificato) {
        const KivCartella *file = m_document ? m_document->GetDocument() : nullptr;
        QString period = m_opzioni->periodo.GetDescrizionePeriodo(
            false, file ? file->GetLanguageInfo() : nullptr);
        if (period.isEmpty())
            period = m_opzioni->periodo.GetTestoPeriodo();
        text += QStringLiteral(" [") + period + QLatin1Char(']');
    }
    return text;
}

// A loss is shown with the assets and a profit with the liabilities, matching the members
// CalcolaRisultatoBilancio filled. As each column is decided on its own, both rows can appear: a
// profit this year on one side, a loss last year on the other.
void StampaBilancio::CreaRigaRisultatoBilancio(TableNode *table, int classe)
{
    const ContCampo &result = classe == 1 ? m_perdita : m_utile;
    const int base = GetColonnaBase(m_serieCorrente);
    const QString current = base >= 0 ? result.Valore(base + 3) : QString();
    const QString previous = result.Valore(Col::Prior);
    const QString percentage = result.Valore(ColPercentuale);
    if (current.isEmpty() && (!ConPrecedente() || previous.isEmpty()))
        return;
    int key = ReportBilancioOpzioni::TestoPerdita;
    if (classe == 2) {
        // m_utile can hold a negative figure only with perditaNeiPassivi, so the row may then be a
        // loss. If the two shown years differ in sign, for example 200 now and -50 before, the
        // combined text is used.
        key = Segno(current) < 0 ? ReportBilancioOpzioni::TestoPerdita
                                 : ReportBilancioOpzioni::TestoUtile;
        if (m_opzioni->perditaNeiPassivi && ConPrecedente() && Segno(previous) != Segno(current))
            key = ReportBilancioOpzioni::TestoUtilePerdita;
    }
    const QString zero = m_opzioni->ccTesti.Valore(ReportBilancioOpzioni::TestoImportoZero);
    auto *line = new TableRowNode(QStringLiteral("group profit"));
    line->AddCell(TestoRisultato(key), QStringLiteral("description"), 2);
    AddAmountCell(line, current, QStringLiteral("balance"), zero);
    AddPercentageCell(line, percentage);
    AddAmountCell(line, previous, QStringLiteral("previous"), zero);
    table->AddChild(line);
}

void StampaBilancio::CreaRigaTotale(TableNode *table, int classe)
{
    const ContCampo empty;
    const ContCampo &totals = classe == 1 || classe == 2         ? m_base
                              : classe >= 0 && classe <= 9 ? m_totali[classe]
                                                           : empty;
    const int base = GetColonnaBase(m_serieCorrente);
    const QString current = base >= 0 ? totals.Valore(base + GetOffsetColonna(classe)) : QString();
    const QString previous = ConPrecedente() ? totals.Valore(Col::Prior) : QString();
    static const int labelKeys[] = {0, 2, 4, 6, 8, 15, 17};
    const QString label =
        classe >= 1 && classe <= 6 ? m_opzioni->ccTesti.Valore(labelKeys[classe]) : QString();
    const QString zero = m_opzioni->ccTesti.Valore(ReportBilancioOpzioni::TestoImportoZero);
    auto *line = new TableRowNode(QStringLiteral("group level1"));
    line->AddCell(label, QStringLiteral("description"), 2);
    AddAmountCell(line, current, QStringLiteral("balance"), zero);
    // The total has no share of its own; the blank cell keeps the previous-year amount in its
    // column.
    line->AddCell(QString(), QStringLiteral("percentage"));
    AddAmountCell(line, previous, QStringLiteral("previous"), zero);
    table->AddChild(line);
}

void StampaBilancio::CreaRigaRisultatoCE(TableNode *table)
{
    const int base = GetColonnaBase(m_serieCorrente);
    const QString current = base >= 0 ? m_risultatoCE.Valore(base + 4) : QString();
    const QString previous = m_risultatoCE.Valore(Col::Prior);
    const QString percentage = m_risultatoCE.Valore(ColPercentuale);
    if (current.isEmpty() && !(ConPrecedente() && !previous.isEmpty()))
        return;
    // With one class per page the expenses stand on another page, so their total is repeated here:
    // revenues 900, expenses 700 and result 200 can then be followed on one page.
    if (!m_opzioni->dueClassiPerPagina)
        CreaRigaTotale(table, 3);
    // A hidden previous year counts as 0 and so has no say in the text. 300 now and -50 before set
    // both flags and give the combined text; -50 alone gives the loss text; with no negative
    // figure the profit text is used.
    const int signs[] = {Segno(current), ConPrecedente() ? Segno(previous) : 0};
    const bool negative = signs[0] < 0 || signs[1] < 0;
    const bool positive = signs[0] > 0 || signs[1] > 0;
    const int key = !negative ? ReportBilancioOpzioni::TestoUtile
                    : !positive ? ReportBilancioOpzioni::TestoPerdita
                                : ReportBilancioOpzioni::TestoUtilePerdita;
    const QString zero = m_opzioni->ccTesti.Valore(ReportBilancioOpzioni::TestoImportoZero);
    auto *line = new TableRowNode(QStringLiteral("group profit"));
    line->AddCell(TestoRisultato(key), QStringLiteral("description"), 2);
    AddAmountCell(line, current, QStringLiteral("balance"), zero);
    AddPercentageCell(line, percentage);
    AddAmountCell(line, previous, QStringLiteral("previous"), zero);
    table->AddChild(line);
}
