/*
 * Turns table rows into printable sheets of labels by building a report tree and the style rules
 * that belong to it. PreparaEtichette has to run first, because it stores the layout and fills the
 * label list that Stampa lays out. Stampa checks the sizes before it changes anything, then
 * CreaTabelle builds the cells and CreaStile writes the rules. These two meet through class names,
 * so a renamed class must change in both. The layout's margins are in tenths of a millimetre,
 * while paper size and printer border arrive in points.
 */
#include "stampaetichette.h"

#include "appglobals.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivrubrica.h"
#include "msgmgr.h"
#include "paragraphnode.h"
#include "rubrmsg.h"
#include "rubrtext.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "cstringw.h"
#include "tipofile.h"

#include <QTextStream>

#include <algorithm>

namespace {

// Millimetres per point, held in single precision as the rules' sizes are.
constexpr float kMmPerPoint = 0.35277778f;

// A number as a text stream writes it by default: at most six significant digits.
QString Number(double value)
{
    // Six digits hide the noise of single precision: a cell of 209.9028 / 3 mm is written as
    // 69.9676.
    QString text;
    QTextStream stream(&text);
    stream << value;
    // The stream may buffer, so it is flushed before the string is returned.
    stream.flush();
    return text;
}

QString Mm(double value)
{
    return Number(value) + QStringLiteral("mm");
}

} // namespace

StampaEtichette::StampaEtichette(KivRubrica *logic, KDTabDati *table, const VistaStampa &view)
    : m_logic(logic), m_table(table), m_view(view)
{
}

bool StampaEtichette::PreparaEtichette(const StruStampaEtichette &layout)
{
    // The copy is taken before the table check, so GetLayout gives the new layout even when this
    // returns false.
    m_layout = layout;
    if (!m_table)
        return false;
    return m_layout.CreaListaEtichette(*m_table, m_etichette);
}

// A stored layout may hold counts below 1 (older dialogs allowed 0): one label across or down
// is what such a sheet can mean, and it keeps every size finite.
int StampaEtichette::Colonne() const
{
    return std::max(1, m_layout.nrLabelOriz);
}

int StampaEtichette::Righe() const
{
    return std::max(1, m_layout.nrLabelVert);
}

StampaEtichette::Geometria StampaEtichette::Calcola(const QSizeF &pageSize) const
{
    // Paper goes from points to millimetres, then the sheet margins come off. For 595 points
    // (209.9 mm), side margins of 100 (10 mm each) and three columns, the table is 189.9 mm wide
    // and a cell 63.3 mm.
    Geometria g;
    g.tableWidth = float(kMmPerPoint * pageSize.width() - m_layout.margineFoglioSx / 10 -
                         m_layout.margineFoglioDx / 10);
    g.tableHeight = float(kMmPerPoint * pageSize.height() - m_layout.margineFoglioAlto / 10 -
                          m_layout.margineFoglioBasso / 10);
    // Cells share the table evenly with no gap between them; the space between labels comes from
    // the label margins inside each cell.
    g.cellWidth = g.tableWidth / float(Colonne());
    g.rowHeight = g.tableHeight / float(Righe());
    return g;
}

// The argument printerMargins must point to four values, as CreaStile reads them without a check.
bool StampaEtichette::Stampa(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                             const QSizeF &pageSize, const double printerMargins[4])
{
    if (!m_logic || !document || !styleSheet)
        return false;
    KivCartella *cartella = m_logic->GetDocument();
    // Margins wider than the paper or than a label leave nothing to print on: the layout is
    // refused rather than drawn with negative sizes.
    const Geometria g = Calcola(pageSize);
    // What is left for text inside a cell: 63.3 mm with label margins of 20 and 30 leaves 58.3 mm.
    const double labelWidth =
        g.cellWidth - (m_layout.margineLabelSx + m_layout.margineLabelDx) / 10;
    const double labelHeight =
        g.rowHeight - (m_layout.margineLabelAlto + m_layout.margineLabelBasso) / 10;
    // Written as "not greater than zero" so that a size that is not a number is refused too, which
    // a "less than or equal" test would let through.
    if (!(g.tableWidth > 0) || !(g.tableHeight > 0) || !(labelWidth > 0) ||
        !(labelHeight > 0)) {
        ToolMgr::GetMsgMgr()->AddMsg(RubrMsg(RubrMsg::DIMLABELWRONG), cartella);
        return false;
    }

    const QString fileName =
        cartella ? TipoFile::EstraiNomeFile(cartella->GetFileName(), true) : QString();
    // Without a document or file name the title is the application text after a single space.
    const QString prefix = fileName.isEmpty() ? QStringLiteral(" ")
                                              : CStringW::Concatena(fileName, QStringLiteral(" "));
    document->SetTitle(prefix + RubrText(RubrText::APP_NOME).GetText());
    CreaTabelle(document);
    CreaStile(styleSheet, pageSize, printerMargins);
    return true;
}

// Here i is the row within the current sheet and n the column in filling order, which runs from
// the right edge when printing right to left.
void StampaEtichette::CreaTabelle(Report::DocumentNode *document)
{
    const int columns = Colonne();
    const int rows = Righe();
    const bool rightToLeft = m_layout.direzioneDiStampa == 1;

    auto *table = new Report::TableNode();
    document->AddChild(table);
    int i = 0;
    // Skips rows already used on the first sheet: a start row of 2 gives two blank rows and puts
    // the first label in the third. A value outside the sheet is ignored and printing starts at
    // the top.
    if (m_layout.rigaInizio > 0 && m_layout.rigaInizio < rows) {
        for (int r = 0; r < m_layout.rigaInizio; ++r) {
            auto *row = new Report::TableRowNode();
            table->AddChild(row);
            for (int c = 0; c < columns; ++c)
                row->AddChild(new Report::TableCellNode());
        }
        i = m_layout.rigaInizio;
    }
    auto *current = new Report::TableRowNode();
    table->AddChild(current);

    // Cells wait here until their row is complete, because children are added from left to right
    // while labels may run the other way.
    QList<Report::TableCellNode *> pending;
    // Captures by reference, so it fills whichever row current points to at the time of the call.
    // With three columns, labels A, B, C are added as C, B, A when printing right to left.
    auto flush = [&]() {
        if (rightToLeft) {
            for (auto it = pending.crbegin(); it != pending.crend(); ++it)
                current->AddChild(*it);
        } else {
            for (Report::TableCellNode *cell : qAsConst(pending))
                current->AddChild(cell);
        }
        pending.clear();
    };

    int n = 0;
    if (m_layout.colonnaInizio > 0 && m_layout.colonnaInizio < columns) {
        // Only the first row gets these blanks; they count as filled places, so they land on the
        // side where filling starts.
        for (int c = 0; c < m_layout.colonnaInizio; ++c)
            pending.append(new Report::TableCellNode());
        n = m_layout.colonnaInizio;
    }

    KivCartella *cartella = m_logic ? m_logic->GetDocument() : nullptr;
    const QString leftClass = QStringLiteral("left-printer-margin");
    const QString rightClass = QStringLiteral("right-printer-margin");
    for (int index = 0; index < m_etichette.GetCount(); ++index) {
        const ContCampo &label = m_etichette.At(index);
        // The row changes when the next label arrives, not when the row fills up. Four labels on a
        // sheet of two by two therefore end without an extra blank sheet.
        if (n >= columns) {
            // Must come before current is replaced, or the finished cells would go into the new
            // row.
            flush();
            current = new Report::TableRowNode();
            ++i;
            if (i >= rows) {
                table = new Report::TableNode(QStringLiteral("pagebreakbefore"));
                document->AddChild(table);
                i = 0;
            }
            table->AddChild(current);
            n = 0;
        }
        auto *cell = new Report::TableCellNode();
        pending.append(cell);
        RiempiCella(cell, label);

        // Marks the cells on the sheet's edges, where the printer cannot reach the whole area. A
        // cell can have several marks; with a single column it gets both left and right.
        QStringList classes;
        if (i == 0)
            classes << QStringLiteral("top-printer-margin");
        if (i + 1 == rows)
            classes << QStringLiteral("bottom-printer-margin");
        // The first place filled is the right edge when printing right to left, so the two side
        // classes swap.
        if (n == 0)
            classes << (rightToLeft ? rightClass : leftClass);
        if (n + 1 == columns)
            classes << (rightToLeft ? leftClass : rightClass);
        if (!classes.isEmpty())
            cell->AddClass(classes.join(QLatin1Char(' ')));

        MsgMgrMessage reference;
        reference.document = cartella;
        reference.table = m_table;
        // Column 1 of a label record holds the number of the table row it came from.
        reference.row = label.GetInt(1);
        reference.column = 0;
        m_riferimenti.append(reference);
        // Taken after the append, so it is the position of the reference just stored.
        cell->SetDataIndex(m_riferimenti.size() - 1);
        ++n;
    }
    // Completes the last row to full width. One label in three columns is followed by two blanks,
    // which stand to its left when printing right to left. With no labels at all, one blank row
    // remains.
    while (pending.size() < columns)
        pending.append(new Report::TableCellNode());
    flush();
}

void StampaEtichette::RiempiCella(Report::TableCellNode *cell, const ContCampo &label) const
{
    // The names label and labeltext are the ones the .label and .labeltext rules in CreaStile
    // select.
    auto *section = new Report::SectionNode(QStringLiteral("label"));
    cell->AddChild(section);
    auto *paragraph = new Report::ParagraphNode();
    paragraph->AddClass(QStringLiteral("labeltext"));
    section->AddChild(paragraph);
    // Each column from NCD_BEGIN_TEXT on is one text line; breaks go between lines only, so no
    // empty line follows the last.
    const int last = label.GetMaxColonna();
    for (int column = StruStampaEtichette::NCD_BEGIN_TEXT; column <= last; ++column) {
        if (column > StruStampaEtichette::NCD_BEGIN_TEXT)
            paragraph->AddLineBreak();
        paragraph->AddText(label.Valore(column));
    }
}

void StampaEtichette::CreaStile(Report::CssStyleSheet *styleSheet, const QSizeF &pageSize,
                                const double printerMargins[4]) const
{
    const StruStampaEtichette &l = m_layout;
    const Geometria g = Calcola(pageSize);

    Report::CssStyle *style = styleSheet->AddStyle(QStringLiteral("@page"));
    // Only left and top are set; the right and bottom margins follow from the table's width and
    // row heights, which already leave them out.
    style->SetPropertyByName(QStringLiteral("margin-left"), Mm(l.margineFoglioSx / 10));
    style->SetPropertyByName(QStringLiteral("margin-top"), Mm(l.margineFoglioAlto / 10));

    style = styleSheet->AddStyle(QStringLiteral("table"));
    style->SetPropertyByName(QStringLiteral("width"), Mm(g.tableWidth));
    style->SetPropertyByName(QStringLiteral("page-break-inside"), QStringLiteral("avoid"));

    styleSheet->AddStyle(QStringLiteral("td"))
        ->SetPropertyByName(QStringLiteral("width"), Mm(g.cellWidth));
    styleSheet->AddStyle(QStringLiteral("col"))
        ->SetPropertyByName(QStringLiteral("width"), Mm(g.cellWidth));
    styleSheet->AddStyle(QStringLiteral("tr"))
        ->SetPropertyByName(QStringLiteral("height"), Mm(g.rowHeight));
    styleSheet->AddStyle(QStringLiteral("span"))
        ->SetPropertyByName(QStringLiteral("margin-top"), QStringLiteral("0.1 em"));

    // A stored base size below 1 would divide by zero; the reduction then has no bound.
    const float shrink = float(l.minFontSize) / float(std::max(1, l.defaultFontSize));
    style = styleSheet->AddStyle(QStringLiteral("td"));
    // The smallest size as a fraction of the normal one: 6 over 12 points gives 0.5. Both are
    // converted to float first, since whole-number division would give 0.
    style->SetPropertyByName(QStringLiteral("overflow-shrink-max"), Number(shrink));
    style->SetPropertyByName(QStringLiteral("overflow"),
                             l.isCorpoAuto ? QStringLiteral("shrink") : QStringLiteral("hidden"));
    style->SetPropertyByName(QStringLiteral("vertical-align"), l.isCenterTextVert
                                                                   ? QStringLiteral("middle")
                                                                   : QStringLiteral("top"));
    style->SetPropertyByName(QStringLiteral("text-align"), l.isCenterTextOriz
                                                               ? QStringLiteral("center")
                                                               : QStringLiteral("left"));

    style = styleSheet->AddStyle(QStringLiteral(".label"));
    if (l.isCenterTextOriz)
        style->SetPropertyByName(QStringLiteral("display"), QStringLiteral("inline"));
    // Follows the CSS order top, right, bottom, left: margins of 10, 20, 30 and 40 in that order
    // become 1mm 2mm 3mm 4mm.
    style->SetPropertyByName(QStringLiteral("margin"), Mm(l.margineLabelAlto / 10) + QLatin1Char(' ') +
                                                           Mm(l.margineLabelDx / 10) + QLatin1Char(' ') +
                                                           Mm(l.margineLabelBasso / 10) +
                                                           QLatin1Char(' ') +
                                                           Mm(l.margineLabelSx / 10) + QLatin1Char(' '));

    // Padding covers only the part of the unprintable border that the sheet and label margins do
    // not. A border of 18 points is 6.35 mm; with margins of 10 and 20 (3 mm together) 3.35 mm
    // remain.
    const float pl = float(kMmPerPoint * printerMargins[0] -
                           (l.margineLabelSx + l.margineFoglioSx) / 10);
    const float pt = float(kMmPerPoint * printerMargins[1] -
                           (l.margineLabelAlto + l.margineFoglioAlto) / 10);
    const float pr = float(kMmPerPoint * printerMargins[2] -
                           (l.margineLabelDx + l.margineFoglioDx) / 10);
    const float pb = float(kMmPerPoint * printerMargins[3] -
                           (l.margineLabelBasso + l.margineFoglioBasso) / 10);
    // Zero or less means the margins already clear the border on this side, so no rule is added
    // and the edge class has no effect.
    if (pl > 0)
        styleSheet->AddStyle(QStringLiteral("td.left-printer-margin"))
            ->SetPropertyByName(QStringLiteral("padding-left"), Mm(pl));
    if (pt > 0)
        styleSheet->AddStyle(QStringLiteral("td.top-printer-margin"))
            ->SetPropertyByName(QStringLiteral("padding-top"), Mm(pt));
    if (pr > 0)
        styleSheet->AddStyle(QStringLiteral("td.right-printer-margin"))
            ->SetPropertyByName(QStringLiteral("padding-right"), Mm(pr));
    if (pb > 0)
        styleSheet->AddStyle(QStringLiteral("td.bottom-printer-margin"))
            ->SetPropertyByName(QStringLiteral("padding-bottom"), Mm(pb));

    style = styleSheet->AddStyle(QStringLiteral(".labeltext"));
    // Set on the paragraph itself, this overrides the centring inherited from the cell.
    style->SetPropertyByName(QStringLiteral("text-align"), QStringLiteral("left"));
    style->SetPropertyByName(QStringLiteral("font-size"),
                             QString::number(l.defaultFontSize) + QStringLiteral("pt"));
    style->SetPropertyByName(QStringLiteral("hanging-ident"), QStringLiteral("0.5em"));
}
