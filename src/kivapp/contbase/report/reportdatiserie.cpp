/*
 * Turns the column list of a report and the rows of its table into nodes for a report document: a
 * table with headings for a section, and under it rows whose cells follow the columns.
 * CreaNodoSezione and CreaRigaSerie walk the same list with the same visibility test, which keeps
 * amounts under their headings, so SetListaColonne has to come before both. Values are read as
 * stored text, get their sign inverted if asked, and are then formatted by the cell makers. The
 * makers for amounts and percentages attach the cell to the row themselves, while those for
 * accounts and groups return a loose cell that the caller must attach. Document, style and series
 * options may be null; fallbacks then apply.
 */
#include "reportdatiserie.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contbase.h"
#include "crealistaserie_parametri.h"
#include "cstringw.h"
#include "datistilereport.h"
#include "ireportitem.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "strutabella.h"
#include "struvista.h"
#include "tablecellnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <algorithm>

using Report::BaseNode;
using Report::TableCellNode;
using Report::TableNode;
using Report::TableRowNode;

namespace {

// Compared with a column's gr2Colonna. A column of neither kind is treated by CreaRigaSerie as an
// amount or a percentage.
const QString KindVirtual = QStringLiteral("COLVIRTUAL");
const QString KindText = QStringLiteral("COLTEXT");
// The virtual columns have no field of their own in the table: their text comes from the item and
// from the account or group of its row.
const QString VirtualAccount = QStringLiteral("VIRTUAL_ACCOUNT");
const QString VirtualAccountGroup = QStringLiteral("VIRTUAL_ACCOUNTGROUP");
const QString VirtualDescription = QStringLiteral("VIRTUAL_DESCRIPTION");
const QString VirtualCurrency = QStringLiteral("VIRTUAL_CURRENCY");
const QString ForeignCurrency = QStringLiteral("ACTUAL_FOREIGNCURRENCY");

// Kept apart from the difference percentages because an inverted row leaves the sign of these as
// it is.
bool IsRowPercentage(const QString &id)
{
    static const QStringList ids = {QStringLiteral("ACTUAL_ROWPERCENTAGE"),
                                    QStringLiteral("ACTUAL_OPENING_ROWPERCENTAGE"),
                                    QStringLiteral("ACTUAL_PREVPERIOD_ROWPERCENTAGE"),
                                    QStringLiteral("ACTUAL_PREVYEAR_ROWPERCENTAGE"),
                                    QStringLiteral("ACTUAL_PREV2YEARS_ROWPERCENTAGE")};
    return ids.contains(id);
}

// These change sign together with the amounts when a row is inverted: a stored 5.0 is shown as
// -5.0%.
bool IsDifferencePercentage(const QString &id)
{
    static const QStringList ids = {QStringLiteral("ACTUAL_DIFFPERC_PREVPERIOD"),
                                    QStringLiteral("ACTUAL_DIFFPERC_PREVYEAR"),
                                    QStringLiteral("ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS"),
                                    QStringLiteral("BUDGET_DIFFPERC_ACTUAL"),
                                    QStringLiteral("BUDGET_DIFFPERC_PREVPERIOD"),
                                    QStringLiteral("BUDGET_DIFFPERC_PREVYEAR")};
    return ids.contains(id);
}

void AddClasses(BaseNode *node, const QStringList &classes)
{
    for (const QString &name : classes)
        node->AddClass(name);
}

// Works on a copy, so the text passed in keeps its sign.
QString Invertito(const QString &amount)
{
    CStringW text(amount);
    text.InvertiSegno();
    return text;
}

// A cell a maker left unattached (no document) would be lost: it is dropped here.
TableCellNode *Attaccata(TableCellNode *cell)
{
    // The pointer passed in may be deleted here, so callers must go on with the returned one and
    // test it for null.
    if (cell && !cell->GetParent()) {
        delete cell;
        return nullptr;
    }
    return cell;
}

} // namespace

// Keeps plain pointers and copies nothing: whatever is passed must stay alive as long as nodes are
// created.
ReportDatiSerie::ReportDatiSerie(ContBase *document, const DatiStileReport *style,
                                 const CreaListaSerie_Parametri *series)
    : m_documento(document), m_stile(style), m_serie(series)
{
}

const DatiStileReport &ReportDatiSerie::Stile() const
{
    // Static, so that a reference can be returned when no style was given.
    static const DatiStileReport defaults;
    return m_stile ? *m_stile : defaults;
}

int ReportDatiSerie::Decimali() const
{
    const KivCartella *file = m_documento ? m_documento->GetDocument() : nullptr;
    // Two decimals when there is no file to ask.
    return file ? file->GetDatiBase().decimaliImporto : 2;
}

int ReportDatiSerie::MetodoArrotondamento() const
{
    const KivCartella *file = m_documento ? m_documento->GetDocument() : nullptr;
    return file ? file->GetDatiBase().arrotonda : CArrotonda::ARROT_HALF_UP;
}

void ReportDatiSerie::SetListaColonne(const QList<ColonnaReport> &columns)
{
    // Given its own list, the clear below would empty the source as well and every column would be
    // lost.
    if (&columns == &m_colonne)
        return;
    m_colonne.clear();
    for (const ColonnaReport &column : columns)
        m_colonne.append(column);
}

// Returns the numbers of the table columns whose XML name contains the text, in the order of the
// table's structure. The list is empty without a table.
QList<int> ReportDatiSerie::ColonneConNome(const QString &part) const
{
    QList<int> ids;
    const KDTabDati *table = GetTabella();
    if (!table)
        return ids;
    // The untranslated name: a report in a German or Italian document names its columns in
    // that language, its XML names stay.
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &definition = columns.At(i);
        if (definition.XmlName.contains(part))
            ids.append(definition.Number);
    }
    return ids;
}

// Looks at the columns of the report, hidden and text columns included. A column whose ncd is not
// positive is passed over. The test is for stored text and not for value, so a stored "0.00"
// counts as an amount.
bool ReportDatiSerie::HasImporti(int row) const
{
    if (!HasRiga(row))
        return false;
    const TipoRiga &values = GetTabella()->GetRighe().At(row);
    return std::any_of(m_colonne.cbegin(), m_colonne.cend(), [&values](const ColonnaReport &c) {
        return c.ncd > 0 && !values.GetCampo(c.ncd).isEmpty();
    });
}

bool ReportDatiSerie::HasColonneSaldo() const
{
    const QList<int> balances = ColonneConNome(QStringLiteral("Balance_"));
    // The first match decides; a column number of 0 counts as no balance column.
    return !balances.isEmpty() && balances.first() != 0;
}

bool ReportDatiSerie::HasMovimenti(int row) const
{
    if (!HasRiga(row))
        return false;
    const TipoRiga &values = GetTabella()->GetRighe().At(row);
    // Taken from the structure of the table and not from the report's column list, so a debit or
    // credit column that the report does not list counts too.
    const QList<int> columns =
        ColonneConNome(QStringLiteral("Debit_")) + ColonneConNome(QStringLiteral("Credit_"));
    return std::any_of(columns.cbegin(), columns.cend(),
                       [&values](int id) { return !values.GetCampo(id).isEmpty(); });
}

// The text shown in place of an empty amount. An empty result means that the cell stays blank,
// which is the case without a file, with zero amounts switched off or without a zero format.
QString ReportDatiSerie::GetTestoImportoZero() const
{
    if (!m_documento || !m_documento->GetDocument())
        return QString();
    const DatiStileReport &style = Stile();
    if (!style.visualizzaImportiZero || style.csFormatoZero.isEmpty())
        return QString();
    // A format other than "0.00", for example "-", is shown literally.
    if (style.csFormatoZero != QLatin1String("0.00"))
        return style.csFormatoZero;
    // "0.00" is a pattern and follows the decimals of the file: three decimals build "0.000",
    // while no decimals or hidden cents give a plain "0".
    const int decimals = Decimali();
    if (!style.visualizzaCentesimi || decimals <= 0)
        return QStringLiteral("0");
    CStringW zero(QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
    zero.ConvSNumToNum();
    return zero;
}

// Formats a stored amount and attaches the cell to the row. Without a document the cell comes back
// unattached, even if a row was given, and belongs to the caller; CreaRigaSerie passes the result
// through Attaccata for this reason. The same ownership holds when no row is given.
TableCellNode *ReportDatiSerie::CreaCellaImporto(BaseNode *rowNode, const QString &amount)
{
    auto *cell = new TableCellNode(1);
    cell->AddClass(QStringLiteral("amount"));
    if (!m_documento)
        return cell;
    // Just an empty text takes the zero path. A stored "0.00" is formatted below like other
    // amounts and does not get the zero class.
    if (amount.isEmpty()) {
        cell->SetText(GetTestoImportoZero());
        cell->AddClass(QStringLiteral("zero"));
        if (rowNode)
            rowNode->AddChild(cell);
        return cell;
    }
    const DatiStileReport &style = Stile();
    const int method = MetodoArrotondamento();
    CStringW text(amount);
    // Division by a thousand comes first and ignores the setting for cents. With two decimals and
    // half-up rounding, 1234567.00 becomes 1234.567 and then 1234.57 before the mask is applied.
    if (style.dividiPerMille) {
        CDecimal value = text.ConvToDecimal();
        value /= CDecimal(QStringLiteral("1000"));
        text.SetDecimal(value, CArrotonda(Decimali(), method), false);
        text.FormatNumberMask(QStringLiteral("0."), method);
    } else if (style.visualizzaCentesimi) {
        text.ConvSNumToNum();
    } else {
        text.FormatNumberMask(QStringLiteral("0."), method);
    }
    // The sign is read from the formatted text, so an amount is treated as negative if its minus
    // is still there after rounding and formatting.
    if (text.startsWith(QLatin1Char('-'))) {
        // This cell is not attached yet and can be deleted; CreaCellaNegativa creates and attaches
        // its own.
        delete cell;
        return CreaCellaNegativa(rowNode, text);
    }
    cell->SetText(text);
    if (rowNode)
        rowNode->AddChild(cell);
    return cell;
}

// Expects an amount that is already formatted and starts with a minus, as CreaCellaImporto passes
// it. Otherwise, or without a document, it returns an empty cell without classes that is not
// attached to the row.
TableCellNode *ReportDatiSerie::CreaCellaNegativa(BaseNode *rowNode, const QString &amount)
{
    auto *cell = new TableCellNode(1);
    if (!m_documento || !amount.startsWith(QLatin1Char('-')))
        return cell;
    const DatiStileReport &style = Stile();
    cell->AddClass(QStringLiteral("amount"));
    cell->AddClass(QStringLiteral("negative"));
    if (style.visualizzaInRossoNegativi)
        cell->AddClass(QStringLiteral("red"));
    // The minus is removed first and then put back in the form of the style: -1250.00 is shown as
    // -1250.00, (1250.00) or 1250.00-.
    const QString absolute = Invertito(amount);
    const QString &form = style.csFormatoNumeroNegativo;
    QString text;
    if (form == QLatin1String("-100.00"))
        text = QLatin1Char('-') + absolute;
    else if (form == QLatin1String("(100.00)"))
        text = QLatin1Char('(') + absolute + QLatin1Char(')');
    else if (form == QLatin1String("100.00-"))
        text = absolute + QLatin1Char('-');
    cell->SetText(text);
    if (rowNode)
        rowNode->AddChild(cell);
    return cell;
}

// Percentages are shown with one decimal, rounded half up, whatever decimals and rounding the file
// uses for amounts. Unlike an amount cell, this one is attached to the row even without a
// document.
TableCellNode *ReportDatiSerie::CreaCellaPercentuale(BaseNode *rowNode, const QString &percentage)
{
    auto *cell = new TableCellNode(1);
    cell->AddClass(QStringLiteral("percentage"));
    // The one text for zero, used both for a value that rounds to zero and for an empty
    // percentage.
    CStringW zeroPercent(QStringLiteral("0.0"));
    zeroPercent.SetDecimalPoint();
    zeroPercent.append(QLatin1Char('%'));
    if (!percentage.isEmpty()) {
        const bool number = std::any_of(percentage.cbegin(), percentage.cend(),
                                        [](QChar c) { return c.isDigit(); });
        if (!number) {
            // A marker such as "****" for a percentage beyond the limit.
            cell->SetText(percentage);
        } else {
            CDecimal value = CStringW(percentage).ConvToDecimal();
            // Rounding comes before the zero test: -0.04 becomes zero and is shown without sign or
            // negative class, while -12.34 becomes -12.3 and gets the class.
            value.ArrotondaInPlace(CArrotonda(1, CArrotonda::ARROT_HALF_UP));
            if (value.IsZero()) {
                cell->SetText(zeroPercent);
            } else {
                CStringW text;
                text.SetDecimal(value, CArrotonda(1, CArrotonda::ARROT_HALF_UP), true);
                const bool negative = text.GetSegno() < 0;
                text.SetDecimalPoint();
                cell->SetText(text + QLatin1Char('%'));
                if (negative) {
                    cell->AddClass(QStringLiteral("negative"));
                    if (Stile().visualizzaInRossoNegativi)
                        cell->AddClass(QStringLiteral("red"));
                }
            }
        }
    } else {
        const QString zero = GetTestoImportoZero();
        // An empty percentage follows the zero format of amounts. A zero text starting with 0,
        // such as "0" or "0.00", is replaced by the zero percentage; another one, such as "-", is
        // taken as it is, and a blank stays blank.
        cell->SetText(zero.startsWith(QLatin1Char('0')) ? QString(zeroPercent) : zero);
        cell->AddClass(QStringLiteral("zero"));
    }
    if (rowNode)
        rowNode->AddChild(cell);
    return cell;
}

// An empty result means that the row is not an account or that its account has no currency stored.
// Callers rely on this to leave groups without a foreign amount.
QString ReportDatiSerie::GetDivisa(const IReportItem *item) const
{
    if (!item || !IsConto(item->GetRiga()))
        return QString();
    return GetColonna1050(item->GetRiga());
}

// Returns a loose cell that the caller attaches. A group shows its id here when its parameters say
// to treat it like an account; otherwise the text stays empty, but the class is set all the same.
TableCellNode *ReportDatiSerie::CreaCellaConto(const IReportItem *item) const
{
    auto *cell = new TableCellNode(1);
    if (!item)
        return cell;
    const int row = item->GetRiga();
    if (IsConto(row)) {
        cell->SetText(GetConto(row));
        cell->AddClass(QStringLiteral("accountnr"));
    } else if (IsGruppo(row)) {
        const ParametriReport *parameters = item->GetParametri();
        if (parameters && parameters->GetComeConto().value)
            cell->SetText(GetGruppo(row));
        cell->AddClass(QStringLiteral("accountnr"));
    }
    return cell;
}

// Differs from CreaCellaConto in that a group shows its id whatever its parameters say. The cell
// is loose here too.
TableCellNode *ReportDatiSerie::CreaCellaGruppo(const IReportItem *item) const
{
    auto *cell = new TableCellNode(1);
    const int row = item ? item->GetRiga() : -1;
    if (IsConto(row))
        cell->SetText(GetConto(row));
    else if (IsGruppo(row))
        cell->SetText(GetGruppo(row));
    cell->AddClass(QStringLiteral("accountnr"));
    return cell;
}

// Two when the account and description columns are neighbours, in either order, and the row has no
// number to show in the account column. With account at 0 and description at 1, a plain group
// gives 2 and an account gives 1; with description at 2, both give 1. CreaRigaSerie leaves out the
// account cell when the result is 2, so the two must agree.
int ReportDatiSerie::GetSpanDescrizione(const IReportItem *item) const
{
    int account = -1;
    int description = -1;
    for (int i = 0; i < m_colonne.size(); ++i) {
        if (m_colonne.at(i).idColonna == VirtualAccount)
            account = i;
        else if (m_colonne.at(i).idColonna == VirtualDescription)
            description = i;
    }
    if (account < 0 || description < 0 || std::abs(account - description) != 1)
        return 1;
    const int row = item ? item->GetRiga() : -1;
    if (IsConto(row))
        return 1;
    if (IsGruppo(row) && item->GetParametri() && item->GetParametri()->GetComeConto().value)
        return 1;
    return 2;
}

BaseNode *ReportDatiSerie::CreaNodoRiga(BaseNode *parent, const IReportItem *item, bool invertSign,
                                        int percentageBaseRow)
{
    // Percentages are read from columns of the table, already computed, so the base row has no use
    // here.
    Q_UNUSED(percentageBaseRow)
    return CreaRigaSerie(parent, item, invertSign, false);
}

// Builds one row by sending each visible column down one of three paths: virtual, text, or amount
// and percentage. In a cash book the description never spans two columns, the group and currency
// columns stay empty, and foreign amounts are not blanked. The row is attached to the parent
// before anything is checked, so it exists even if there is no item or table to fill it from.
BaseNode *ReportDatiSerie::CreaRigaSerie(BaseNode *parent, const IReportItem *item, bool invertSign,
                                         bool cashBook)
{
    auto *rowNode = new TableRowNode;
    if (parent)
        parent->AddChild(rowNode);
    ImpostaClassiRiga(rowNode, item);
    KDTabDati *table = GetTabella();
    if (!item || !table || !table->GetDocument())
        return rowNode;

    const int row = item->GetRiga();
    const int span = cashBook ? 1 : GetSpanDescrizione(item);
    // Rows that are neither group nor account get empty cells in the amount and percentage
    // columns.
    const bool dataRow = IsGruppo(row) || IsConto(row);
    const DatiStileReport &style = Stile();
    const QString baseCurrency =
        m_documento ? m_documento->GetDatiBaseConta().DivisaBase : QString();
    const StruVista &definitions = table->GetStruttura().GetColonne();

    // Every visible column has a heading (CreaNodoSezione), so a column that has nothing to show
    // on this row still takes an empty cell: leaving it out would shift every later amount under
    // the heading of its left neighbour. Only the account column beside a description spanning
    // two columns is covered by that span.
    const auto emptyCell = [rowNode]() { rowNode->AddChild(new TableCellNode(1)); };
    for (const ColonnaReport &column : std::as_const(m_colonne)) {
        if (!column.visibile)
            continue;
        if (column.gr2Colonna == KindVirtual) {
            TableCellNode *cell = nullptr;
            if (column.idColonna == VirtualAccount) {
                // With a span of 2 the cell stays null on purpose: the description covers this
                // place, and the test after the chain adds no empty cell for it.
                if (span == 1)
                    cell = CreaCellaConto(item);
            } else if (cashBook && column.idColonna != VirtualDescription) {
                // A cash book has no group column and keeps one currency.
            } else if (column.idColonna == VirtualAccountGroup) {
                cell = CreaCellaGruppo(item);
            } else if (column.idColonna == VirtualDescription) {
                cell = new TableCellNode(static_cast<quint16>(span));
                cell->SetText(item->GetDescrizione());
            } else if (column.idColonna == VirtualCurrency) {
                QString currency = GetDivisa(item);
                // The base currency is left out unless the style asks for it; foreign amounts
                // further down follow the same setting.
                if (!style.visualizzaImportiDivisaBase && currency == baseCurrency)
                    currency.clear();
                cell = new TableCellNode(1);
                cell->SetText(currency);
                cell->AddClass(QStringLiteral("description"));
            }
            if (cell) {
                AddClasses(cell, column.listaClassi);
                cell->SetTestNode(column.idColonna);
                rowNode->AddChild(cell);
            } else if (!(column.idColonna == VirtualAccount && span > 1)) {
                emptyCell();
            }
            continue;
        }
        if (column.gr2Colonna == KindText) {
            TipoDefCampo definition;
            // The column is unknown to the table's structure, so there is no data type to format
            // by.
            if (!definitions.GetDefCampo(column.ncd, definition)) {
                emptyCell();
                continue;
            }
            QString stored = GetTestoCella(row, column.ncd);
            const int type = definition.DatoCampo.Datatype;
            if (type == TipoDatoCampo::Amount || type == TipoDatoCampo::Number) {
                // Plain numbers share the amount format but keep their sign: inversion concerns
                // money.
                if (invertSign && type == TipoDatoCampo::Amount)
                    stored = Invertito(stored);
                if (TableCellNode *cell = Attaccata(CreaCellaImporto(rowNode, stored))) {
                    AddClasses(cell, column.listaClassi);
                    cell->SetTestNode(column.idColonna);
                }
            } else {
                KivCartella *file = m_documento ? m_documento->GetDocument() : nullptr;
                auto *cell = new TableCellNode(1);
                // Other types are converted to display text by their own field definition, with
                // the language settings of the file if there is one.
                cell->SetText(definition.DatoCampo.DisplayText(
                    stored, definition.Format, file ? file->GetLanguageInfo() : nullptr));
                cell->AddClass(QStringLiteral("description"));
                AddClasses(cell, column.listaClassi);
                cell->SetTestNode(column.idColonna);
                rowNode->AddChild(cell);
            }
            continue;
        }

        QString amount = GetTestoCella(row, column.ncd);
        TableCellNode *cell = nullptr;
        if (IsRowPercentage(column.idColonna) || IsDifferencePercentage(column.idColonna)) {
            // Row percentages are left alone here; see IsRowPercentage.
            if (invertSign && IsDifferencePercentage(column.idColonna))
                amount = Invertito(amount);
            if (dataRow)
                cell = CreaCellaPercentuale(rowNode, amount);
        } else {
            // The foreign currency column would repeat the base amount for an account kept in base
            // currency, and a group has no single currency to show. Both are cleared unless the
            // style shows base currency amounts.
            if (!cashBook && column.idColonna == ForeignCurrency &&
                !style.visualizzaImportiDivisaBase) {
                const QString currency = GetDivisa(item);
                if (currency.isEmpty() || currency == baseCurrency)
                    amount.clear();
            }
            if (invertSign)
                amount = Invertito(amount);
            if (dataRow)
                cell = Attaccata(CreaCellaImporto(rowNode, amount));
        }
        // The empty cell keeps the column in place and still gets the column's classes and test
        // name below.
        if (!dataRow) {
            cell = new TableCellNode(1);
            rowNode->AddChild(cell);
        }
        if (cell) {
            // The series id is part of the name because the same column id can occur once per
            // series: id ACTUAL_FOREIGNCURRENCY in series 2 gives ACTUAL_FOREIGNCURRENCY_2.
            cell->SetTestNode(column.idColonna + QLatin1Char('_') +
                              QString::number(column.idSerie));
            AddClasses(cell, column.listaClassi);
        }
    }
    return rowNode;
}

// Creates the table of a section: the column definitions, then a title row with the description of
// the item, then the row of column headings. Without report table the node is returned empty, but
// already attached to the parent.
BaseNode *ReportDatiSerie::CreaNodoSezione(BaseNode *parent, const IReportItem *item, int level)
{
    auto *table = new TableNode;
    if (parent)
        parent->AddChild(table);
    if (!GetTabella())
        return table;
    const ParametriReport *parameters = item ? item->GetParametri() : nullptr;
    if (parameters)
        table->SetTestSection(parameters->GetTestoTipo());
    for (const ColonnaReport &column : std::as_const(m_colonne)) {
        if (!column.visibile)
            continue;
        Report::TableColumnNode *node = table->AddColumn();
        AddClasses(node, column.listaClassi);
    }
    // The title row is left out without an item or when its parameters exclude the row; the column
    // headings below are added regardless.
    if (item && !(parameters && parameters->GetEscludiRiga().value)) {
        auto *header = new TableRowNode;
        header->SetTestSection(QStringLiteral("header"));
        // The span is at least 1 and is capped because the cell takes 16 bits: 65536 columns would
        // otherwise wrap round to 0.
        const int span = std::max(1, static_cast<int>(m_colonne.size()));
        auto *cell = new TableCellNode(static_cast<quint16>(std::min(span, 0xffff)));
        cell->SetText(item->GetDescrizione());
        cell->AddClass(QStringLiteral("description"));
        cell->SetDataIndex(level);
        cell->SetTestNode(QStringLiteral("descr"));
        cell->AddClass(QStringLiteral("thead-firstrow"));
        header->AddChild(cell);
        table->AddHeaderRow(header);
    }
    auto *headings = new TableRowNode;
    headings->SetTestSection(QStringLiteral("th"));
    // With -1, when there are no series options, none of the cases below applies and no segment
    // line is added.
    const int segmentHeading = m_serie ? m_serie->intestazioneSegmenti : -1;
    for (const ColonnaReport &column : std::as_const(m_colonne)) {
        if (!column.visibile)
            continue;
        auto *cell = new TableCellNode(1);
        // Each of the three lines is either a marker or literal text. One marker skips the line,
        // the others are replaced by the column's name or by its period heading.
        for (const QString *line :
             {&column.intestazione1, &column.intestazione2, &column.intestazione3}) {
            if (*line == ColonnaReport::MarcaNessuna)
                continue;
            if (*line == ColonnaReport::MarcaNomeColonna)
                cell->AddParagraph(column.nomeColonna);
            else if (*line == ColonnaReport::MarcaPeriodo)
                cell->AddParagraph(column.intestazionePeriodo);
            else
                cell->AddParagraph(*line);
        }
        // The calculator keeps a segment series' code in segmentoSerie.
        const QString segmentText = segmentHeading == 0   ? column.segmentoSerie
                                    : segmentHeading == 1 ? column.descrizioneSegmento
                                    : segmentHeading == 2 ? column.descrizioneSegmentoReport
                                                          : QString();
        // Comes after the three lines as a paragraph of its own; columns without segment text get
        // none.
        if (!segmentText.isEmpty())
            cell->AddParagraph(segmentText);
        AddClasses(cell, column.listaClassi);
        cell->AddClass(QStringLiteral("thead_row"));
        // Same form of name as the amount cells in CreaRigaSerie, so a heading and its amounts can
        // be matched.
        cell->SetTestNode(column.idColonna + QLatin1Char('_') + QString::number(column.idSerie));
        headings->AddChild(cell);
    }
    table->AddHeaderRow(headings);
    return table;
}

// The row for notes shows texts as they are stored, without number formatting, so neither sign nor
// base row matters. Cells are created for visible columns even if their text is empty, which keeps
// them aligned with the headings.
BaseNode *ReportDatiSerieNote::CreaNodoRiga(BaseNode *parent, const IReportItem *item,
                                            bool invertSign, int percentageBaseRow)
{
    Q_UNUSED(invertSign)
    Q_UNUSED(percentageBaseRow)
    auto *rowNode = new TableRowNode;
    if (parent)
        parent->AddChild(rowNode);
    ImpostaClassiRiga(rowNode, item);
    if (!item || !GetTabella())
        return rowNode;
    const int row = item->GetRiga();
    for (const ColonnaReport &column : std::as_const(m_colonne)) {
        if (!column.visibile)
            continue;
        auto *cell = new TableCellNode(1);
        // The description belongs to the item; the other columns read their own field of the table
        // row.
        cell->SetText(column.idColonna == QLatin1String("VIRTUAL_DESCRIPTION")
                          ? item->GetDescrizione()
                          : GetTestoCella(row, column.ncd));
        AddClasses(cell, column.listaClassi);
        rowNode->AddChild(cell);
        cell->SetTestNode(column.idColonna);
    }
    return rowNode;
}
