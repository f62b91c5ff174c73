/*
 * Answers questions about the rows of an accounts table and turns rows into report nodes. Cell
 * reads go through GetTestoCella, which gives an empty text without a table or outside it, so the
 * tests for the kind of row need no checks of their own. Row and section nodes are hung under the
 * given parent, and ImpostaClassiRiga then adds the classes and test names that follow from the
 * kind of row. SetTabella has to come first, because without a table no row node is made.
 */
#include "reportdatibase.h"

#include "appextention.h"
#include "columnids.h"
#include "cstringw.h"
#include "ireportitem.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "paragraphnode.h"
#include "parametrireport.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tiporiga.h"

namespace Col = kiv::col::Accounts;
using Report::BaseNode;
using Report::ParagraphNode;
using Report::SectionNode;
using Report::TableCellNode;

// The table pointer is tested before the row list is touched; the methods that read a row directly
// rely on this check.
bool ReportDatiBase::HasRiga(int row) const
{
    return m_tabella && m_tabella->GetRighe().IsValidIndex(row);
}

QString ReportDatiBase::GetTestoCella(int row, int column) const
{
    if (!HasRiga(row))
        return QString();
    return m_tabella->GetRighe().At(row).GetCampo(column);
}

QString ReportDatiBase::GetConto(int row) const
{
    return GetTestoCella(row, Col::Account);
}

QString ReportDatiBase::GetDescrizione(int row) const
{
    return GetTestoCella(row, Col::Description);
}

QString ReportDatiBase::GetGruppo(int row) const
{
    return GetTestoCella(row, Col::Group);
}

QString ReportDatiBase::GetGruppoDiAppartenenza(int row) const
{
    return GetTestoCella(row, Col::Gr);
}

QString ReportDatiBase::GetColonna1025(int row) const
{
    return GetTestoCella(row, Col::Balance);
}

QString ReportDatiBase::GetColonna1050(int row) const
{
    return GetTestoCella(row, Col::Currency);
}

// With this answer ReportItemSezione::EscludiItem leaves out group rows, unless flag D0 is set in
// the section or above it or the row has level 1 set. Providers with amounts override it.
bool ReportDatiBase::HasImporti(int row) const
{
    Q_UNUSED(row)
    return false;
}

bool ReportDatiBase::HasColonneSaldo() const
{
    return true;
}

bool ReportDatiBase::HasMovimenti(int row) const
{
    Q_UNUSED(row)
    return true;
}

bool ReportDatiBase::IsGruppo(int row) const
{
    return !GetGruppo(row).isEmpty();
}

// Ruling out groups keeps the two kinds apart, so callers may test for account or group in either
// order.
bool ReportDatiBase::IsConto(int row) const
{
    return !IsGruppo(row) && !GetConto(row).isEmpty();
}

// Only group, account and description count: a row holding nothing but a balance or a currency is
// still empty.
bool ReportDatiBase::IsRigaVuota(int row) const
{
    return !IsGruppo(row) && !IsConto(row) && GetDescrizione(row).isEmpty();
}

// Gives null and leaves the parent as it was when the item is null or its row is outside the
// table, so callers must test the result. Without a parent the new node is left to the caller.
BaseNode *ReportDatiBase::CreaNodoRiga(BaseNode *parent, const IReportItem *item, bool invertSign,
                                       int percentageBaseRow)
{
    Q_UNUSED(invertSign)
    Q_UNUSED(percentageBaseRow)
    if (!item || !HasRiga(item->GetRiga()))
        return nullptr;
    auto *paragraph = new ParagraphNode(item->GetDescrizione());
    if (parent)
        parent->AddChild(paragraph);
    ImpostaClassiRiga(paragraph, item);
    return paragraph;
}

// The item may be null: the section then gets the common class but no test section and no title.
BaseNode *ReportDatiBase::CreaNodoSezione(BaseNode *parent, const IReportItem *item, int level)
{
    auto *section = new SectionNode;
    if (!m_classeSezione.isEmpty())
        section->AddClass(m_classeSezione);
    const ParametriReport *parameters = item ? item->GetParametri() : nullptr;
    if (parameters)
        section->SetTestSection(parameters->GetTestoTipo());
    // An unset option reads false: the row is shown.
    const bool hidden = parameters && parameters->GetEscludiRiga().value;
    // Hiding the row drops only its title. The section node is still made and returned, so the
    // items below keep a parent.
    if (item && !hidden) {
        auto *title = new ParagraphNode(item->GetDescrizione());
        section->AddChild(title);
        title->SetTestNode(QStringLiteral("title"));
        if (level >= 0)
            title->SetDataIndex(level);
        // Levels other than 1 to 3, and missing parameters, leave the title without a heading
        // class.
        switch (parameters ? parameters->GetLivelloTitolo() : 0) {
        case 1:
            title->AddClass(QStringLiteral("theader1"));
            break;
        case 2:
            title->AddClass(QStringLiteral("theader2"));
            break;
        case 3:
            title->AddClass(QStringLiteral("theader3"));
            break;
        default:
            break;
        }
    }
    if (parent)
        parent->AddChild(section);
    return section;
}

void ReportDatiBase::ImpostaClassiRiga(BaseNode *rowNode, const IReportItem *item)
{
    if (!rowNode || !item)
        return;
    const int row = item->GetRiga();
    if (!HasRiga(row))
        return;
    // Group 10 gets the test section "GRUPPO_10" and a text line in row 7 gets "RIGA7"; an empty
    // row gets a class but no test section.
    if (IsRigaVuota(row)) {
        rowNode->AddClass(QStringLiteral("empty"));
    } else if (IsGruppo(row)) {
        rowNode->AddClass(QStringLiteral("group"));
        rowNode->SetTestSection(QStringLiteral("GRUPPO_") + GetGruppo(row));
    } else if (IsConto(row)) {
        rowNode->AddClass(QStringLiteral("account"));
        rowNode->SetTestSection(QStringLiteral("CONTO_") + GetConto(row));
    } else {
        rowNode->SetTestSection(QStringLiteral("RIGA") + QString::number(row));
    }
    // Style 0 stands for no style; style 3 gives the class "rs3".
    const int style = m_tabella->GetRighe().At(row).GetStile();
    if (style != 0)
        rowNode->AddClass(QStringLiteral("rs") + QString::number(style));
    if (const ParametriReport *parameters = item->GetParametri()) {
        if (parameters->GetNuovaPagina().value)
            rowNode->AddClass(QStringLiteral("page-break"));
    }
}

QString ReportDatiBase::GetPercentuale(int row, int baseRow, int column) const
{
    // A row of -1 means that there is none, as ReportItemSezione::GetRigaPercentuale reports a
    // missing base.
    if (row == -1 || baseRow == -1)
        return QString();
    return PercentageText(GetTestoCella(row, column), GetTestoCella(baseRow, column), 1, 1000);
}

// Virtual, so that a derived provider can put its own text into the cells CreaCella finds empty.
QString ReportDatiBase::GetTestoImportoZero() const
{
    return QString();
}

TableCellNode *ReportDatiBase::CreaCella(BaseNode *rowNode, const QString &text,
                                         const QString &classes, bool percentage)
{
    auto *cell = new TableCellNode(1);
    cell->AddClass(classes);
    // Only an empty text counts as zero: an amount passed as "0.00" takes this branch and does not
    // get the class "zero".
    if (!text.isEmpty()) {
        CStringW shown(text);
        // The sign is taken from the raw text, before the calls below change it for display.
        const bool negative = shown.GetSegno() < 0;
        if (percentage) {
            shown.SetDecimalPoint();
            shown.append(QLatin1Char('%'));
        } else {
            shown.ConvSNumToNum();
        }
        cell->SetText(shown);
        if (negative)
            cell->AddClass(QStringLiteral("negative"));
    } else {
        cell->SetText(GetTestoImportoZero());
        cell->AddClass(QStringLiteral("zero"));
    }
    if (rowNode)
        rowNode->AddChild(cell);
    return cell;
}

TableCellNode *ReportDatiBase::CreaCellaImporto(BaseNode *rowNode, const QString &amount)
{
    return CreaCella(rowNode, amount, QStringLiteral("amount"), false);
}

TableCellNode *ReportDatiBase::CreaCellaPercentuale(BaseNode *rowNode, const QString &percentage)
{
    return CreaCella(rowNode, percentage, QStringLiteral("percentage"), true);
}
