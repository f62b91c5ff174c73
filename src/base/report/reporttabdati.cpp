#include "reporttabdati.h"

#include "cssselector.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "paragraphnode.h"
#include "sectionnode.h"
#include "tablebodynode.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tablerowsource.h"
#include "tableview.h"
#include "textformat.h"
#include "textnode.h"

#include "cdate.h"
#include "cstringw.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivctime.h"
#include "listarighe.h"
#include "stileriga.h"
#include "tiporiga.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

namespace Report {

namespace {

const QString kSectionHeader = QStringLiteral("SECTION_HEADER");
const QString kNoPrint = QStringLiteral("NOPRINT");
const QString kNoColumnHeaders = QStringLiteral("NO_INTCOLSEZ");

// The page break of a row is bit 0 of its flag byte.
bool HasPageBreak(const TipoRiga &row)
{
    return (row.GetFlag() & 0x01) != 0;
}

// The decimal text of a row's number, as QString::number writes it: written digit by digit,
// as every row of a long table needs one, instead of through the general number formatter.
QString RowNumberText(int number)
{
    if (number < 0)
        return QString::number(number);
    QChar digits[10];
    int first = 10;
    auto rest = unsigned(number);
    do {
        digits[--first] = QChar(ushort(u'0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    return QString(digits + first, 10 - first);
}

QString RowStyleClass(int styleCode)
{
    return QStringLiteral("rs%1").arg(styleCode);
}

QString PointSizeText(int styleCode)
{
    return QStringLiteral("font-size: %1pt").arg(StileRiga::PointSize(styleCode));
}

// A page margin in millimetres as the @page rule writes it: widened to the printer's
// unprintable margin when asked, in single precision, shortest of six digits.
QString MarginText(double millimetres, double printablePoints, bool atLeastPrintable)
{
    double points = millimetres * 72.0 / 25.4;
    if (atLeastPrintable)
        points = std::max(points, printablePoints);
    const float single = float(points);
    return QString::asprintf("%gmm", double(single) * 25.4 / 72.0);
}

std::atomic<quint64> g_rowWriters{0};
std::atomic<qint64> g_datesFormatted{0};

// A book of a year has a few hundred dates over many thousand rows, and a date's text from
// the locale costs more than the rest of its row: each thread keeps the texts of the dates
// it met for the writer it last wrote for, per printed column (each has its own format).
struct KeptDates
{
    quint64 writer = 0;
    std::vector<QHash<QString, QString>> columns;
};
thread_local KeptDates t_keptDates;
// Far more than the days of the years a book spans; past it the texts are kept anew.
constexpr int kMostKeptDates = 4096;

} // namespace

qint64 ReportTabDati::DatesFormatted()
{
    return g_datesFormatted.load();
}

// What the tables of one build need to write their rows, read when the report is built: the
// table's rows as they were then (a copy that shares them until the table is edited), the
// printed columns and the class lists their cells share. The tables' row sources share it;
// it lives as long as the last of them.
struct ReportTabDati::RowWriter
{
    // Class lists shared by every cell of a column and every row of a style, made once per
    // build: a long table holds one copy of each, not one per cell.
    struct CellClasses
    {
        QStringList plain;
        QStringList negative;
    };

    ListaRighe rows;
    QVector<TipoDefCampo> columns; // the printed ones, first to last
    QVector<CellClasses> cellClasses;
    QStringList rowNumberClasses;
    const LangModuleInfo *language = nullptr;
    // Tells this writer's kept dates from those of a writer gone before at the same address.
    const quint64 serial = ++g_rowWriters;
    // The class of each row style met in the rows, made while the report is built: rows are
    // made on several threads at once to be measured, and only read it.
    QHash<int, QString> rowStyleClasses;

    std::unique_ptr<TableRowNode> MakeRow(int index) const;
    // The text of the stored date in printed column c, as the column's type shows it.
    QString DateText(int c, const QString &stored) const;
};

QString ReportTabDati::RowWriter::DateText(int c, const QString &stored) const
{
    KeptDates &kept = t_keptDates;
    if (kept.writer != serial) {
        kept.writer = serial;
        kept.columns.assign(size_t(columns.size()), QHash<QString, QString>());
    }
    QHash<QString, QString> &dates = kept.columns[size_t(c)];
    auto found = dates.constFind(stored);
    if (found != dates.constEnd())
        return found.value();
    const TipoDefCampo &column = columns.at(c);
    const QString text = column.DatoCampo.DisplayText(stored, column.Format, language);
    ++g_datesFormatted;
    if (dates.size() >= kMostKeptDates)
        dates.clear();
    dates.insert(stored, text);
    return text;
}

std::unique_ptr<TableRowNode> ReportTabDati::RowWriter::MakeRow(int index) const
{
    auto rowNode = std::make_unique<TableRowNode>();
    if (!rows.IsValidIndex(index))
        return rowNode;
    const TipoRiga &row = rows.At(index);
    const int style = row.GetStile();
    if (style != 0) {
        const auto it = rowStyleClasses.constFind(style);
        rowNode->AddClass(it != rowStyleClasses.constEnd() ? it.value() : RowStyleClass(style));
    }
    bool empty = row.IsEmpty();
    if (empty)
        rowNode->AddClass(QStringLiteral("empty"));
    if (HasPageBreak(row))
        rowNode->AddClass(QStringLiteral("tablepagebreak"));
    // The row's list gets its room once; each cell is made with its text, not given it after.
    rowNode->ReserveChildren(1 + columns.size());
    auto *rowNumber = new TableCellNode(RowNumberText(index + 1), 1);
    rowNumber->SetClassList(rowNumberClasses);
    rowNode->AddChild(rowNumber);

    bool hasContent = false;
    for (int c = 0; c < columns.size(); ++c) {
        const TipoDefCampo &column = columns.at(c);
        const CellClasses &classes = cellClasses.at(c);
        const QString stored = row.GetCampo(column.Number);
        if (stored.isEmpty()) {
            auto *cell = new TableCellNode(1);
            cell->SetClassList(classes.plain);
            rowNode->AddChild(cell);
            continue;
        }
        const int type = column.DatoCampo.Datatype;
        const QString formatted =
            type == TipoDatoCampo::Date
                ? DateText(c, stored)
                : column.DatoCampo.DisplayText(stored, column.Format, language);
        const bool negative = (type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount) &&
                              formatted.startsWith(QLatin1Char('-'));
        TableCellNode *cell = nullptr;
        if (type == TipoDatoCampo::Text && !column.Format.isEmpty()) {
            const TextFormat format(column.Format);
            cell = new TableCellNode(1);
            TextNode *text = cell->SetText(format.Format(formatted));
            if (format.IsLink() && text) {
                text->SetUrlLink(formatted);
                text->AddClass(QStringLiteral("urllink"));
            }
        } else {
            cell = new TableCellNode(formatted, 1);
        }
        cell->SetClassList(negative ? classes.negative : classes.plain);
        rowNode->AddChild(cell);
        hasContent = true;
    }
    if (!hasContent && !empty)
        rowNode->AddClass(QStringLiteral("empty"));
    return rowNode;
}

namespace {

constexpr int kRowsToCountOnThreads = 16384;

// The rows of one printed table, made when the layout or an output asks for them.
class TabDatiRowSource final : public TableRowSource
{
public:
    TabDatiRowSource(std::shared_ptr<const ReportTabDati::RowWriter> writer, QVector<int> rows)
        : m_writer(std::move(writer)), m_rows(std::move(rows))
    {
    }

    int GetRowCount() const override { return m_rows.size(); }
    // The rows copied, the columns and class lists are only read; row styles' classes are
    // found under a lock.
    bool MakesRowsOnAnyThread() const override { return true; }
    std::unique_ptr<BaseNode> MakeRow(int index) const override
    {
        if (index < 0 || index >= m_rows.size())
            return nullptr;
        return m_writer->MakeRow(m_rows.at(index));
    }
    // The row-number cell and one cell per printed column, each of span 1.
    int GetWidestRow() const override
    {
        return m_rows.isEmpty() ? 0 : 1 + m_writer->columns.size();
    }
    // A row, its cells, and the two visits of each text: the row number's, and the value's
    // of every cell holding one (a value shown as an empty text counts too: progress only).
    int CountNodes() const override
    {
        const int perRow = 1 + 3 + m_writer->columns.size();
        auto count = [this, perRow](int first, int last) {
            int nodes = 0;
            for (int i = first; i < last; ++i) {
                nodes += perRow;
                const int index = m_rows.at(i);
                if (!m_writer->rows.IsValidIndex(index))
                    continue;
                const TipoRiga &row = m_writer->rows.At(index);
                for (const TipoDefCampo &column : m_writer->columns) {
                    if (!row.GetCampo(column.Number).isEmpty())
                        nodes += 2;
                }
            }
            return nodes;
        };
        // Read before a long table's first page is laid out: its rows are read on the
        // threads its body is measured on.
        const int rows = m_rows.size();
        const int threads = rows >= kRowsToCountOnThreads
                                ? std::min(TableView::MeasuringThreads(), rows / 1024)
                                : 1;
        if (threads <= 1)
            return count(0, rows);
        std::vector<int> counts(size_t(threads), 0);
        std::vector<std::thread> workers;
        for (int t = 1; t < threads; ++t) {
            workers.emplace_back([&counts, &count, rows, threads, t] {
                counts[size_t(t)] = count(int(qint64(rows) * t / threads),
                                          int(qint64(rows) * (t + 1) / threads));
            });
        }
        counts[0] = count(0, int(qint64(rows) / threads));
        for (std::thread &worker : workers)
            worker.join();
        return std::accumulate(counts.cbegin(), counts.cend(), 0);
    }

private:
    std::shared_ptr<const ReportTabDati::RowWriter> m_writer;
    QVector<int> m_rows;
};

} // namespace

ReportTabDati::ReportTabDati(KDTabDati *unit, const VistaStampa &selection,
                             const QString &fileHeaderLeft, const QString &fileHeaderRight,
                             const LangModuleInfo *language)
    : m_unit(unit), m_selection(selection), m_language(language),
      m_fileHeaderLeft(fileHeaderLeft), m_fileHeaderRight(fileHeaderRight)
{
}

ReportTabDati::~ReportTabDati() = default;

int ReportTabDati::GetOrientamento() const
{
    return m_pageSetup.CodiceOrientamento();
}

bool ReportTabDati::SetPrintOptions(const DatiDefTabStampa &pageSetup)
{
    m_pageSetup = pageSetup;
    m_caption = m_pageSetup.testi[DatiDefTabStampa::titoloTabella];
    if (m_caption.isEmpty() && m_unit)
        m_caption = m_unit->GetDisplayName();
    return true;
}

void ReportTabDati::SetRowOption(bool selectedRowsOnly)
{
    m_rowOption = selectedRowsOnly;
}

QString ReportTabDati::GetTitoloReport() const
{
    if (!m_unit)
        return QString();
    QStringList parts;
    const QString name = m_unit->GetDisplayName();
    if (!name.isEmpty())
        parts << name;
    const QString period = m_unit->GetProperty(8);
    if (!period.isEmpty())
        parts << QStringLiteral(" [") << period << QStringLiteral("]");
    return parts.join(QLatin1Char(' '));
}

bool ReportTabDati::Build(DocumentNode *document, CssStyleSheet *styleSheet, const QSizeF &,
                          const QMarginsF &printableMargins)
{
    if (!document || !styleSheet)
        return false;
    document->SetTitle(GetTitoloReport());
    AddPageHeader(document);
    AddPageFooter(document);
    AddRows(document);
    FillStyleSheet(styleSheet, printableMargins);
    return true;
}

void ReportTabDati::AddPageHeader(DocumentNode *document) const
{
    const auto addSection = [document](const QString &name, const QString &left,
                                       const QString &right) {
        auto *section = new SectionNode(name);
        if (!left.isEmpty() || !right.isEmpty())
            section->AddChild(new ParagraphNode(left, name + QLatin1Char('1')));
        if (!right.isEmpty())
            section->AddChild(new ParagraphNode(right, name + QLatin1Char('2')));
        document->AddToHeader(section);
    };
    const auto &texts = m_pageSetup.testi;
    if (m_pageSetup.flags[DatiDefTabStampa::intestazioniFile])
        addSection(QStringLiteral("hfile"), m_fileHeaderLeft, m_fileHeaderRight);
    if (m_pageSetup.flags[DatiDefTabStampa::nomeTabella])
        addSection(QStringLiteral("hcart"), texts[DatiDefTabStampa::intestazioneTabellaSinistra],
                   texts[DatiDefTabStampa::intestazioneTabellaDestra]);
    if (m_pageSetup.flags[DatiDefTabStampa::intestazioniPagina])
        addSection(QStringLiteral("htab"), texts[DatiDefTabStampa::intestazioneSinistra],
                   texts[DatiDefTabStampa::intestazioneDestra]);
}

void ReportTabDati::AddPageFooter(DocumentNode *document) const
{
    document->AddToFooter(new ParagraphNode(QString(), QStringLiteral("leftbox")));

    QString printed;
    if (m_pageSetup.flags[DatiDefTabStampa::dataStampa]) {
        CStringW date(CDate::Oggi());
        date.ConvSNumToDate4();
        printed = date + QLatin1Char(' ');
    }
    if (m_pageSetup.flags[DatiDefTabStampa::oraStampa]) {
        CStringW time(CTime::Adesso());
        time.ConvSNumToTime(QStringLiteral("hh:mm"));
        printed += time;
    }
    document->AddToFooter(new ParagraphNode(printed, QStringLiteral("printdate")));

    auto *pageNumber = new ParagraphNode(QString(), QStringLiteral("pagenr"));
    if (m_pageSetup.flags[DatiDefTabStampa::numeriPagina]) {
        pageNumber->AddText(QStringLiteral("-"));
        pageNumber->AddChild(new FieldNode(QStringLiteral("page-nr")));
        pageNumber->AddText(QStringLiteral("-"));
    }
    document->AddToFooter(pageNumber);
}

int ReportTabDati::FirstColumn() const
{
    return std::max(0, int(m_selection.PrimaColonna));
}

int ReportTabDati::LastColumn() const
{
    return std::min(int(m_selection.UltimaColonna), m_selection.Colonne.GetCount() - 1);
}

TableNode *ReportTabDati::CreateTable(DocumentNode *document) const
{
    auto *table = new TableNode;
    table->AddColumn(QStringLiteral("rownr"));
    for (int c = FirstColumn(); c <= LastColumn(); ++c)
        table->AddColumn(m_selection.Colonne.At(c).XmlName);
    document->AddChild(table);
    return table;
}

void ReportTabDati::AddColumnHeaders(TableNode *table) const
{
    auto *row = new TableRowNode(QStringLiteral("colheader"));
    row->AddCell(QString(), QStringLiteral("rownr"), 1);
    for (int c = FirstColumn(); c <= LastColumn(); ++c) {
        const TipoDefCampo &column = m_selection.Colonne.At(c);
        auto *cell = new TableCellNode(1);
        if (!column.Header1.isEmpty())
            cell->AddText(column.Header1, QStringLiteral("hcol1"));
        if (!column.Header2.isEmpty())
            cell->AddText(column.Header2, QStringLiteral("hcol2"));
        cell->AddClass(column.XmlName);
        row->AddChild(cell);
    }
    table->AddHeaderRow(row);
}

void ReportTabDati::AddRows(DocumentNode *document)
{
    if (!m_unit)
        return;
    if (!m_rowOption || m_selection.TuttaTabella) {
        m_firstRow = 0;
        m_lastRow = 0xFFFFFFFFu;
    } else {
        m_firstRow = quint32(m_selection.PrimaRiga);
        m_lastRow = quint32(m_selection.UltimaRiga);
    }

    // The classes a cell would take word by word from AddClass, in the same order.
    const auto words = [](const QString &text) {
        return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    auto writer = std::make_shared<RowWriter>();
    // A copy: the preview lays out while the table may be edited in its window.
    writer->rows = m_unit->GetRighe();
    writer->language = m_language;
    for (int c = FirstColumn(); c <= LastColumn(); ++c) {
        const TipoDefCampo &column = m_selection.Colonne.At(c);
        writer->columns.append(column);
        const QStringList plain = words(column.XmlName);
        writer->cellClasses.append({plain, QStringList(QStringLiteral("negative")) + plain});
    }
    writer->rowNumberClasses = QStringList(QStringLiteral("rownr"));
    std::shared_ptr<const RowWriter> shared = writer;
    // The body rows of each table are made when asked for, from the rows' indexes.
    QVector<int> tableRows;
    const auto giveRows = [&shared, &tableRows](TableNode *table) {
        if (table && !tableRows.isEmpty())
            table->GetBody()->SetRowSource(
                std::make_unique<TabDatiRowSource>(shared, std::move(tableRows)));
        tableRows = QVector<int>();
    };

    QString caption = m_caption;
    bool headersWanted = true;
    bool firstTable = true;
    bool sectionStart = false;
    bool sectionPageBreak = false;
    TableNode *table = nullptr;
    const ListaRighe &rows = writer->rows;
    const int count = m_unit->GetRowCount();
    const QString detail = m_unit->GetProperty(17);
    TipoRiga row;
    for (int i = 0; i < count; ++i) {
        if (!rows.GetRiga(i, row))
            break;
        const QString mark = row.GetCampo(CampoMarcatore);
        if (mark == kSectionHeader) {
            caption = row.GetCampo(CampoTitoloSezione);
            headersWanted = row.GetCampo(CampoNoIntestazioni) != kNoColumnHeaders;
            sectionPageBreak = HasPageBreak(row);
            sectionStart = true;
            continue;
        }
        if (quint32(i) < m_firstRow)
            continue;
        if (quint32(i) > m_lastRow)
            break;
        if (sectionStart || !table) {
            giveRows(table);
            table = CreateTable(document);
            if (!firstTable && sectionPageBreak)
                table->AddClass(QStringLiteral("tablepagebreak"));
            if (m_pageSetup.flags[DatiDefTabStampa::nomeTabella]) {
                auto *captionNode = new SectionNode(QStringLiteral("tablecaption"));
                if (!caption.isEmpty())
                    captionNode->AddChild(new ParagraphNode(caption, QStringLiteral("tablecaption1")));
                if (!detail.isEmpty())
                    captionNode->AddChild(new ParagraphNode(detail, QStringLiteral("tablecaption2")));
                if (sectionStart)
                    captionNode->SetOutlineLevel(1);
                table->SetCaption(captionNode);
            }
            sectionStart = false;
            firstTable = false;
        }
        if (m_pageSetup.flags[DatiDefTabStampa::intestazioniColonne] && headersWanted) {
            AddColumnHeaders(table);
            headersWanted = false;
        }
        if (mark != kNoPrint) {
            tableRows.append(i);
            const int style = row.GetStile();
            if (style != 0 && !writer->rowStyleClasses.contains(style))
                writer->rowStyleClasses.insert(style, RowStyleClass(style));
        }
    }
    giveRows(table);
}

void ReportTabDati::AddRule(CssStyleSheet *styleSheet, const QString &selector,
                            const QString &declarations)
{
    AddRule(styleSheet, CssSelector(selector), selector, declarations);
}

void ReportTabDati::AddRule(CssStyleSheet *styleSheet, const CssSelector &selector,
                            const QString &text, const QString &declarations)
{
    auto *style = new CssStyle(selector);
    style->ParseDeclarations(declarations);
    styleSheet->AddStyle(style);
    if (declarations.isEmpty())
        m_styleRules << QString(text + QStringLiteral(" { }"));
    else
        m_styleRules << QString(text + QStringLiteral(" { ") + declarations + QStringLiteral(" }"));
}

void ReportTabDati::FillStyleSheet(CssStyleSheet *styleSheet, const QMarginsF &printableMargins)
{
    m_styleRules.clear();
    const auto flag = [this](int index) { return m_pageSetup.flags[size_t(index)]; };

    float scale = flag(DatiDefTabStampa::caratteriGrandi) ? 1.3f : 1.0f;
    const int zoom = std::abs(m_pageSetup.nZoom);
    if (zoom != 100)
        scale *= float(zoom) / 100.0f;
    if (scale != 1.0f)
        styleSheet->SetScale(scale);

    if (m_pageSetup.nZoom < 0)
        AddRule(styleSheet, QStringLiteral("table"), QStringLiteral("max-width: 100%"));

    KivCartella *document = m_unit ? m_unit->GetDocument() : nullptr;
    const int defaultStyle = document ? document->GetDatiBase().stileDefault : 0;
    if (defaultStyle != 0)
        AddRule(styleSheet, QStringLiteral("body"), PointSizeText(defaultStyle));

    double left = 0, top = 0, right = 0, bottom = 0;
    m_pageSetup.GetMarginiMm(left, top, right, bottom);
    const bool atLeastPrintable = flag(DatiDefTabStampa::riduciAdAreaStampabile);
    AddRule(styleSheet, QStringLiteral("@page"),
            QStringLiteral("margin: %1 %2 %3 %4; size: %5")
                .arg(MarginText(top, printableMargins.top(), atLeastPrintable),
                     MarginText(right, printableMargins.right(), atLeastPrintable),
                     MarginText(bottom, printableMargins.bottom(), atLeastPrintable),
                     MarginText(left, printableMargins.left(), atLeastPrintable),
                     m_pageSetup.stampaOrizzontale ? QStringLiteral("landscape")
                                                   : QStringLiteral("portrait")));

    static const char *const kFixedRules[][2] = {
        {"phead", "margin-bottom: 1em; width: 100%"},
        {"pfoot", "margin-top: 1em; width: 100%"},
        {".hfile .hfile1", "width: 50%; display: inline; font-weight: bold"},
        {".hfile .hfile2", "text-align: right; width: 50%; display: inline; font-weight: bold"},
        {".hcart .hcart1", "width: 50%; display: inline; font-weight: bold"},
        {".hcart .hcart2", "width: 50%; text-align: right; display: inline; font-weight: bold"},
        {".htab .htab1", "width: 50%; display: inline; font-weight: bold"},
        {".htab .htab2", "width: 50%; text-align: right; display: inline; font-weight: bold"},
        {"pfoot .leftbox", "width: 33%; text-align: left; display: inline"},
        {"pfoot .printdate", "width: 34%; text-align: center; display: inline"},
        {"pfoot .pagenr", "width: 33%; text-align: right; display: inline"},
    };
    for (const auto &rule : kFixedRules)
        AddRule(styleSheet, QLatin1String(rule[0]), QLatin1String(rule[1]));

    // One pass over the rows finds the orphans number of the first section and the row
    // styles in order of first appearance.
    int orphans = 0;
    bool sectionSeen = false;
    QList<int> rowStyles;
    QSet<int> stylesSeen;
    if (m_unit) {
        const ListaRighe &rows = m_unit->GetRighe();
        TipoRiga row;
        for (int i = 0; i < m_unit->GetRowCount(); ++i) {
            if (!rows.GetRiga(i, row))
                break;
            if (!sectionSeen && row.GetCampo(CampoMarcatore) == kSectionHeader) {
                sectionSeen = true;
                orphans = row.GetCampoInt(CampoOrfani);
            }
            const int style = row.GetStile();
            if (style != 0 && !stylesSeen.contains(style)) {
                stylesSeen.insert(style);
                rowStyles << style;
            }
        }
    }
    AddRule(styleSheet, QStringLiteral("table"),
            QStringLiteral("margin-bottom: 0.5em; layout-sym: card; orphans: %1")
                .arg(orphans != 0 ? QString::number(orphans) : QString()));

    static const char *const kTableRules[][2] = {
        {"caption", "margin-top: 1.2em; margin-bottom: 0.2em"},
        {".tablecaption1", "font-size: 11pt; font-weight: bold"},
        {".tablecaption2", "font-size: 80%"},
        {".hcol1", "line-break-inside: avoid"},
        {".hcol2", "line-break-inside: avoid; line-break-before: always"},
        {"thead", "font-size: 80%"},
        {"thead .colheader", "padding-bottom: 0.6em"},
        {"col.Description", "flexible-width: always"},
        {"td.rownr", "font: small normal normal"},
        {".negative", "color: red"},
        {".urllink", "border-bottom: 1pt dashed black"},
    };
    for (const auto &rule : kTableRules)
        AddRule(styleSheet, QLatin1String(rule[0]), QLatin1String(rule[1]));

    if (!flag(DatiDefTabStampa::numeriRiga))
        AddRule(styleSheet, QStringLiteral(".empty"), QStringLiteral("height: 1em"));
    if (flag(DatiDefTabStampa::saltoPagina))
        AddRule(styleSheet, QStringLiteral(".tablepagebreak"),
                QStringLiteral("page-break-before: always"));
    else
        AddRule(styleSheet, QStringLiteral("br"), QStringLiteral("display: none"));
    const ImpostazioniBase *settings = GetImpostazioniBase();
    if (settings && settings->PrintAllBW)
        AddRule(styleSheet, QStringLiteral("* !important"), QStringLiteral("color: black"));
    if (flag(DatiDefTabStampa::griglia))
        AddRule(styleSheet, QStringLiteral("td"), QStringLiteral("border: solid black 0.25pt"));
    if (!flag(DatiDefTabStampa::numeriRiga))
        AddRule(styleSheet, QStringLiteral("col.rownr"),
                QStringLiteral("display: none; line-break-inside: avoid"));

    for (int style : std::as_const(rowStyles)) {
        QString declarations = PointSizeText(style);
        if (StileRiga::IsBold(style))
            declarations += QStringLiteral("; font-weight: bold");
        if (StileRiga::IsItalic(style))
            declarations += QStringLiteral("; font-style: italic");
        AddRule(styleSheet, QStringLiteral(".rs%1").arg(style), declarations);
    }

    // Column names come from the document file as they were stored there, so the column
    // selectors are built word by word: no character of a name is read as selector syntax.
    const bool asOnScreen = flag(DatiDefTabStampa::comeSchermo);
    const auto selectorFor = [](std::initializer_list<const char *> tags, const QString &name) {
        CssSelector selector;
        for (const char *tag : tags)
            selector.AddElement(QLatin1String(tag));
        selector.AddClass(name);
        return selector;
    };
    for (int c = 0; c < m_selection.Colonne.GetCount(); ++c) {
        const TipoDefCampo &column = m_selection.Colonne.At(c);
        const QString &name = column.XmlName;
        if (asOnScreen)
            AddRule(styleSheet, selectorFor({"col"}, name), QStringLiteral("col.") + name,
                    QStringLiteral("width: %1mm").arg(column.Width / 10));
        QString align;
        if (column.Alignment == 2)
            align = QStringLiteral("text-align: center");
        else if (column.Alignment == 1)
            align = QStringLiteral("text-align: right");
        AddRule(styleSheet, selectorFor({"td"}, name), QStringLiteral("td.") + name, align);

        QStringList body;
        if (column.WrapText)
            body << QStringLiteral("flexible-width: always");
        else if (asOnScreen)
            body << QStringLiteral("line-break-inside: avoid") << QStringLiteral("overflow: hidden");
        else if (column.DatoCampo.Datatype != TipoDatoCampo::Text)
            body << QStringLiteral("line-break-inside: avoid");
        if (column.Style != 0) {
            body << PointSizeText(column.Style);
            body << (StileRiga::IsBold(column.Style) ? QStringLiteral("font-weight: bold")
                                                      : QStringLiteral("font-weight: normal"));
            body << (StileRiga::IsItalic(column.Style) ? QStringLiteral("font-style: italic")
                                                        : QStringLiteral("font-style: normal"));
        }
        AddRule(styleSheet, selectorFor({"tbody", "td"}, name), QStringLiteral("tbody td.") + name,
                body.join(QStringLiteral("; ")));
    }
}

} // namespace Report
