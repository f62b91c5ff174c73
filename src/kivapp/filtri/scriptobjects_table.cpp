/*
 * Lets scripts read, search, extract and export table data. A Table and the Row objects it makes
 * share one KDTabDati and one ColumnNames through shared pointers; a Row keeps just a row number,
 * so it reads what stands at that number when it is asked. Names pass through FindColumn to become
 * column ids, and cell texts come out through GetCellText, or its faster counterpart in toTsv,
 * with dates and times in ISO form. Wrong names or numbers lead to undefined, an invalid Row or a
 * message without a position, not to an error.
 */
#include "scriptobjects.h"

#include "appglobals.h"
#include "cdate.h"
#include "contcampo.h"
#include "cstringw.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivctime.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QScriptEngine>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace ScriptObjects {

namespace {

// A static inside the function is made on first use, so the hook can be set during start-up in
// whatever order the files' own statics are built.
std::function<void(KivCartella *, KDTabDati *)> &ExtractHook()
{
    static std::function<void(KivCartella *, KDTabDati *)> hook;
    return hook;
}

bool FindColumn(const KDTabDati *table, const QString &colName, int &id)
{
    // Cleared first, so a null table or an empty name leaves 0, which the message methods pass on
    // as no column.
    id = 0;
    if (!table || colName.isEmpty())
        return false;
    return table->GetStruttura().GetColonne().FindColumnByName(colName, id, true) && id != 0;
}

} // namespace

// FindColumn's answers by name, kept: it compares names through the collator column after
// column, and a script reading a table cell by cell asks the same few names again for every
// row. The answers hold while the table's columns are the ones they were found in, which the
// copy kept here tells: it shares their storage until the table's structure changes.
class ColumnNames
{
public:
    bool Find(const KDTabDati *table, const QString &name, int &id)
    {
        id = 0;
        if (!table || name.isEmpty())
            return false;
        const StruVista &columns = table->GetStruttura().GetColonne();
        // Long names and a great many of them are asked of the table itself: nothing a
        // script passes grows this without bound.
        if (name.size() > kLongestName)
            return FindColumn(table, name, id);
        // Must come before the lookup, or ids of a former structure would be handed out. The copy
        // taken here also keeps that storage alive, so a new set of columns cannot turn up at the
        // same address and be taken for the old one.
        if (!SameColumns(columns)) {
            m_ids.clear();
            m_columns = columns;
        } else if (m_ids.size() >= kMostNames) {
            m_ids.clear();
        }
        auto found = m_ids.constFind(name);
        if (found == m_ids.cend()) {
            FindColumn(table, name, id);
            // Kept whether found or not, so a name the table lacks costs one search too, with 0 as
            // its answer.
            found = m_ids.insert(name, id);
        }
        id = found.value();
        return id != 0;
    }

private:
    static constexpr int kLongestName = 256;
    static constexpr int kMostNames = 1000;

    bool SameColumns(const StruVista &columns) const
    {
        // Comparing the address of the first column avoids comparing definitions on every cell.
        // The count test comes first because At(0) needs a column; a table without columns is
        // therefore not seen as the same.
        return columns.GetCount() > 0 && columns.GetCount() == m_columns.GetCount() &&
               &columns.At(0) == &m_columns.At(0);
    }

    StruVista m_columns;
    QHash<QString, int> m_ids;
};

namespace {

bool FindColumn(ColumnNames *names, const KDTabDati *table, const QString &colName, int &id)
{
    return names ? names->Find(table, colName, id) : FindColumn(table, colName, id);
}

// Tab, CR and LF would split a cell or a line of the text table.
QString TsvCell(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

// The text of a table as toTsv writes it, in one buffer written through a pointer: a table's
// text has millions of characters and as many cells, each appended without a call or check
// beyond the room left.
class TsvText
{
public:
    explicit TsvText(QString start) : m_text(std::move(start)), m_used(m_text.size()) {}

    int Size() const { return m_used; }
    // Room for about that many characters in all; none for an estimate beyond a text's size.
    void Reserve(qint64 characters)
    {
        // The estimate comes in 64 bits, since rows times characters can pass an int; one too
        // large is ignored and Room grows the text step by step instead.
        if (characters > m_text.size() && characters < qint64(INT_MAX / 2))
            m_text.resize(int(characters));
    }
    void Append(QChar c) { *Room(1) = c; ++m_used; }
    // A cell's text, with tab, CR and LF made spaces (TsvCell).
    void AppendCell(const QChar *text, int size)
    {
        // The pointer holds until the next Room or Reserve, which may move the buffer, so text
        // must not lie in the buffer itself. Each character is replaced by one, which keeps the
        // size.
        QChar *to = Room(size);
        for (int i = 0; i < size; ++i) {
            const char16_t c = text[i].unicode();
            to[i] = c == u'\t' || c == u'\r' || c == u'\n' ? QChar(u' ') : text[i];
        }
        m_used += size;
    }
    QString Take()
    {
        m_text.resize(m_used);
        return std::move(m_text);
    }

private:
    QChar *Room(int size)
    {
        // Grows by half of the text plus 256 or by the size asked, whichever is more: with 1000
        // characters used and no room for 10, the new size is 1000 + 756 = 1756. This keeps the
        // number of copies low for long texts.
        if (m_text.size() - m_used < size)
            m_text.resize(m_used + qMax(size, m_used / 2 + 256));
        return m_text.data() + m_used;
    }

    QString m_text;
    int m_used;
};

QString HtmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // One pass over the source, so the ampersand of an inserted entity is not escaped again.
    // Quotes stay as they are: the result suits text between tags, not attribute values.
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

} // namespace

void SetShowExtractHook(std::function<void(KivCartella *, KDTabDati *)> hook)
{
    ExtractHook() = std::move(hook);
}

// Takes whole numbers, also written as text: 12 and "12" give 12, while 2.5, "abc" and true are
// refused. Negative ones pass, so callers check the range against their table.
bool ReadRowNumber(const QScriptValue &value, int &rowNr)
{
    rowNr = -1;
    if (!value.isNumber() && !value.isString())
        return false;
    const double number = value.toNumber();
    if (!qIsFinite(number) || number != std::floor(number) || number < double(INT_MIN) ||
        number > double(INT_MAX))
        return false;
    rowNr = int(number);
    return true;
}

// True tells that the row exists, not that the cell holds something; text is empty after a
// failure. Stored dates such as 20240131 come out as 2024-01-31.
bool GetCellText(const KDTabDati *table, int rowNr, int columnId, QString &text)
{
    text.clear();
    if (!table || rowNr < 0 || rowNr >= table->GetRowCount())
        return false;
    table->GetCampo(rowNr, columnId, text);
    // Read in place: a copy of the column's definition per cell made a table's text slow.
    const StruVista &columns = table->GetStruttura().GetColonne();
    int index = -1;
    if (!text.isEmpty() && columns.FindColumn(columnId, index)) {
        const int type = columns.At(index).DatoCampo.Datatype;
        if (type == TipoDatoCampo::Date)
            text = CDate::ToIsoDate(text);
        else if (type == TipoDatoCampo::Time)
            text = CTime::ToIsoTime(text);
    }
    return true;
}

// ---- CursorPosition -----------------------------------------------------------------------

void CursorPosition::SetCursor(const QString &tableName, int rowNr, const QString &columnName)
{
    m_tableName = tableName;
    m_rowNr = rowNr;
    m_columnName = columnName;
    m_selectionTop = rowNr;
    m_selectionBottom = rowNr;
}

void CursorPosition::SetSelection(int top, int bottom)
{
    m_selectionTop = top;
    m_selectionBottom = bottom;
}

// ---- Table --------------------------------------------------------------------------------

Table::Table(QScriptEngine *engine)
    : QObject(engine), m_engine(engine), m_names(std::make_shared<ColumnNames>())
{
}

// Borrows the table: the empty deleter leaves it to its owner, so this object and its rows must
// not be used once the owner has destroyed it.
Table::Table(KDTabDati *table, QScriptEngine *engine)
    : QObject(engine), m_engine(engine), m_table(table, [](KDTabDati *) {}),
      m_names(std::make_shared<ColumnNames>())
{
    if (!table)
        m_table.reset();
}

Table::Table(KivCartella *document, const QString &xmlName, const StruVista &columns,
             const ListaRighe &rows, QScriptEngine *engine)
    : QObject(engine), m_engine(engine), m_names(std::make_shared<ColumnNames>())
{
    // This table belongs to the script objects: with the default deleter it is destroyed with the
    // last Table or Row that shares it.
    auto *table = new KDTabDati(document, 0);
    table->SetIdName(xmlName);
    StruTabella structure;
    structure.StoreView(columns);
    table->SetStruttura(structure);
    table->SetRighe(rows);
    m_table.reset(table);
}

Table::~Table() = default;

QString Table::name() const
{
    return m_table ? m_table->GetXmlName() : QString();
}

QStringList Table::columnNames() const
{
    QStringList names;
    if (!m_table)
        return names;
    const StruVista &columns = m_table->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i)
        names.append(columns.At(i).XmlName);
    return names;
}

int Table::rowCount() const
{
    return m_table ? m_table->GetRowCount() : 0;
}

QScriptValue Table::NewRow(int rowNr)
{
    // Number -1 makes a Row without table or names, on which isValid() is false. Other numbers are
    // not checked here, since a Row tests its own number on use.
    Row *row = rowNr == -1 ? new Row(nullptr, -1, m_engine)
                           : new Row(m_table, rowNr, m_engine, m_names);
    return m_engine->newQObject(row, QScriptEngine::ScriptOwnership);
}

// Makes one object per row up front. Each holds the number of the row, not its contents, so after
// rows are removed from the table it may show another one or be invalid.
QScriptValue Table::rows()
{
    const int count = rowCount();
    QScriptValue array = m_engine->newArray(uint(count));
    for (int i = 0; i < count; ++i)
        array.setProperty(quint32(i), NewRow(i));
    return array;
}

void Table::addMessage(const QString &idMsg, const QString &msg, int rowNr, const QString &colName)
{
    // Without a table or with a negative row the message is still sent, with row -1 and column 0.
    // An unknown column name keeps the row and leaves only the column at 0.
    int row = -1;
    int column = 0;
    if (m_table && rowNr >= 0) {
        row = rowNr;
        FindColumn(m_names.get(), m_table.get(), colName, column);
    }
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    if (!manager)
        return;
    if (!idMsg.isEmpty())
        manager->AddMsgTextRowId(idMsg, msg, QString(), m_table.get(), row, column);
    else
        manager->AddMessageTextRow(msg, m_table.get(), row, column);
}

void Table::addMessage(const QString &idMsg, const QString &msg, int rowNr)
{
    addMessage(idMsg, msg, rowNr, QString());
}

void Table::addMessage(const QString &msg, int rowNr, const QString &colName)
{
    addMessage(QString(), msg, rowNr, colName);
}

void Table::addMessage(const QString &msg, int rowNr)
{
    addMessage(QString(), msg, rowNr, QString());
}

QVector<int> Table::MatchingRows(const QScriptValue &callback)
{
    QVector<int> selected;
    if (!m_table || !callback.isFunction())
        return selected;
    const QScriptValue self = m_engine->newQObject(this, QScriptEngine::QtOwnership);
    // Count and table are read again on each round, as the callback is script code that may change
    // them.
    for (int i = 0; m_table && i < m_table->GetRowCount(); ++i) {
        const QScriptValue answer =
            QScriptValue(callback).call(m_engine->globalObject(),
                                        QScriptValueList() << NewRow(i) << QScriptValue(i) << self);
        // A throwing callback leaves out its own row only; the exception has to be cleared before
        // the next call.
        if (m_engine->hasUncaughtException()) {
            m_engine->clearExceptions();
            continue;
        }
        // A run stopped by the time limit or the user answers nothing: the loop must end.
        if (!answer.isValid())
            break;
        // Only a real true selects: a callback that answers 1 or a text selects nothing.
        if (answer.isBool() && answer.toBool())
            selected.append(i);
    }
    return selected;
}

QScriptValue Table::findRows(const QScriptValue &callback)
{
    const QVector<int> selected = MatchingRows(callback);
    // Positions count the matches, not the table's rows: matches in rows 2, 5 and 9 become
    // elements 0, 1 and 2.
    QScriptValue array = m_engine->newArray(uint(selected.size()));
    for (int i = 0; i < selected.size(); ++i)
        array.setProperty(quint32(i), NewRow(selected.at(i)));
    return array;
}

void Table::extractRows(const QScriptValue &callback, const QString &tableHeader)
{
    if (!m_table || !callback.isFunction())
        return;
    // The callback runs to its end before the extract table is fetched, so it cannot touch that
    // table while its rows are being replaced.
    const QVector<int> selected = MatchingRows(callback);
    KivCartella *document = m_table->GetDocument();
    // A result table of the queries belongs to no document's list: its id names another table.
    if (!document || !document->ContainsDataUnit(m_table.get()))
        return;
    // From here on the code relies on the extract table holding the source's rows in the same
    // order, as the selected source numbers index it.
    KDTabDati *extract = document->GetExtractTable(m_table->GetId());
    if (!extract)
        return;
    extract->NotifyViewBeginResetTable();
    // A reference into the extract table, so the kept rows are gathered in a list of their own and
    // put in after the loop. With rows 1 and 4 selected, they become rows 0 and 1; a number beyond
    // the extract's rows is skipped.
    const ListaRighe &current = extract->GetRighe();
    ListaRighe kept;
    kept.SetTipo(current.GetTipo());
    for (int i : selected) {
        if (i < current.GetCount())
            kept.AppendRiga(current.At(i), false);
    }
    extract->SetRighe(kept);
    extract->NotifyViewEndResetTable();
    if (!tableHeader.isEmpty())
        extract->SetName(tableHeader);
    if (ExtractHook())
        ExtractHook()(document, extract);
}

QScriptValue Table::findRowByValue(const QString &colName, const QString &findValue)
{
    int column = 0;
    if (!m_table || !FindColumn(m_names.get(), m_table.get(), colName, column))
        return NewRow(-1);
    QString text = findValue;
    TipoDefCampo definition;
    // The script passes dates and times in the ISO form it gets from value(); the search compares
    // stored texts, so they are turned back first.
    if (m_table->GetStruttura().GetColonne().GetDefCampo(column, definition)) {
        if (definition.DatoCampo.Datatype == TipoDatoCampo::Date)
            text = CDate::FromIsoDate(text);
        else if (definition.DatoCampo.Datatype == TipoDatoCampo::Time)
            text = CTime::FromIsoTime(text);
    }
    int found = -1;
    if (!m_table->FindRiga(column, text, found) || found < 0)
        return NewRow(-1);
    return NewRow(found);
}

QScriptValue Table::value(const QScriptValue &rowValue, const QString &colName)
{
    int column = 0;
    int rowNr = -1;
    QString text;
    if (!m_table || !ReadRowNumber(rowValue, rowNr) ||
        !FindColumn(m_names.get(), m_table.get(), colName, column) ||
        !GetCellText(m_table.get(), rowNr, column, text))
        return m_engine->undefinedValue();
    return QScriptValue(text);
}

QScriptValue Table::row(const QScriptValue &rowValue)
{
    int rowNr = -1;
    // A number past the end becomes the Row without a table; a negative one such as -5 keeps the
    // table, but isValid() is false for it as well.
    if (m_table && ReadRowNumber(rowValue, rowNr) && rowNr < m_table->GetRowCount())
        return NewRow(rowNr);
    return NewRow(-1);
}

QVector<int> Table::SelectColumns(const QStringList &colXmlNames) const
{
    QVector<int> ids;
    if (!m_table)
        return ids;
    const StruVista &columns = m_table->GetStruttura().GetColonne();
    // An empty list means all columns in the table's order. Otherwise the caller's order counts,
    // names not found are dropped and repeated ones stay: A, X, A without a column X gives the id
    // of A twice.
    if (colXmlNames.isEmpty()) {
        for (int i = 0; i < columns.GetCount(); ++i)
            ids.append(columns.At(i).Number);
        return ids;
    }
    for (const QString &name : colXmlNames) {
        int id = 0;
        if (FindColumn(m_names.get(), m_table.get(), name, id))
            ids.append(id);
    }
    return ids;
}

QString Table::toTsv(const QStringList &colXmlNames)
{
    if (!m_table)
        return QString();
    const QVector<int> ids = SelectColumns(colXmlNames);
    const StruVista &columns = m_table->GetStruttura().GetColonne();
    QStringList line;
    for (int id : ids)
        line.append(TsvCell(columns.GetDefCampoById(id).XmlName));
    TsvText out(line.join(QLatin1Char('\t')) + QLatin1Char('\n'));

    // The cells are read in place, as GetCellText reads them, with its date and time forms.
    struct Column
    {
        int id;
        int type;
    };
    QVector<Column> selected;
    selected.reserve(ids.size());
    for (int id : ids) {
        int index = -1;
        selected.append(
            {id, columns.FindColumn(id, index) ? columns.At(index).DatoCampo.Datatype : -1});
    }
    // A row's cells are found in one walk over its values (they come by rising column) beside
    // the selected columns in the same order, rather than by a search for each column.
    const int columnCount = selected.size();
    std::vector<int> slotById(static_cast<size_t>(columnCount));
    // Sorts positions, not the ids: selected ids 7, 3, 7 give slotById 1, 0, 2 and sortedIds 3, 7,
    // 7. The slots lead each value back to the place the caller asked for, repeated columns
    // included.
    std::iota(slotById.begin(), slotById.end(), 0);
    std::stable_sort(slotById.begin(), slotById.end(),
                     [&selected](int a, int b) { return selected.at(a).id < selected.at(b).id; });
    std::vector<int> sortedIds;
    for (int slot : slotById)
        sortedIds.push_back(selected.at(slot).id);
    static const QString kNone;
    std::vector<const QString *> cellOf(size_t(columnCount), &kNone);
    const ListaRighe &rows = m_table->GetRighe();
    const int count = rows.GetCount();
    const auto appendRow = [&](int row) {
        const ContCampo &cells = rows.At(row).CampiValori();
        size_t k = 0;
        const size_t n = size_t(columnCount);
        for (const ContCampoVoce &cell : cells) {
            // Selected columns below the cell's own have no value in this row. With sortedIds 3,
            // 7, 7 and cells in columns 2 and 7, the cell of 2 moves nothing; the cell of 7 first
            // sets 3 to empty and then fills both slots of 7.
            for (; k < n && sortedIds[k] < cell.colonna; ++k)
                cellOf[size_t(slotById[k])] = &kNone;
            for (; k < n && sortedIds[k] == cell.colonna; ++k)
                cellOf[size_t(slotById[k])] = &cell.valore;
            if (k == n)
                break;
        }
        // Columns after the last cell must be emptied too, or they would show the values of the
        // row before.
        for (; k < n; ++k)
            cellOf[size_t(slotById[k])] = &kNone;
        for (int i = 0; i < columnCount; ++i) {
            if (i > 0)
                out.Append(QLatin1Char('\t'));
            const QString &text = *cellOf[size_t(i)];
            // The tab is already written, so an empty cell keeps its place in the line.
            if (text.isEmpty())
                continue;
            switch (selected.at(i).type) {
            case TipoDatoCampo::Date:
                // CDate::ToIsoDate: yyyy-mm-dd of eight characters, nothing of any other text.
                if (text.size() == 8) {
                    const QChar *c = text.constData();
                    const QChar iso[10] = {c[0], c[1], c[2], c[3], QLatin1Char('-'), c[4], c[5],
                                           QLatin1Char('-'), c[6], c[7]};
                    out.AppendCell(iso, 10);
                }
                break;
            case TipoDatoCampo::Time: {
                const QString iso = CTime::ToIsoTime(text);
                out.AppendCell(iso.constData(), iso.size());
                break;
            }
            default:
                out.AppendCell(text.constData(), text.size());
                break;
            }
        }
        out.Append(QLatin1Char('\n'));
    };
    // Room for the whole text at once, estimated from the first rows: growing a text of
    // millions of characters step by step copies it again at every step.
    const int header = out.Size();
    const int sample = qMin(count, 64);
    for (int row = 0; row < sample; ++row)
        appendRow(row);
    if (sample > 0 && count > sample) {
        // Average length rounded up, plus an eighth as margin: 6400 characters in the first 64 of
        // 10064 rows give 100 per row, so room for 1125000 more. Longer rows later on are still
        // handled by Room. A table of up to 64 rows is complete already.
        const qint64 perRow = (qint64(out.Size() - header) + sample - 1) / sample;
        out.Reserve(qint64(out.Size()) + perRow * (count - sample) * 9 / 8);
    }
    for (int row = sample; row < count; ++row)
        appendRow(row);
    return out.Take();
}

QString Table::toTsv()
{
    return toTsv(QStringList());
}

// The flag formatValues chooses between a page for reading, with display name, headings and values
// shown by type and language, and a plain one with XML names and the forms GetCellText gives.
// Without a table the page has an empty body.
QString Table::toHtml(const QStringList &colXmlNames, bool formatValues)
{
    const bool blackAndWhite = GetImpostazioniBase() && GetImpostazioniBase()->PrintAllBW;
    QString out;
    const auto line = [&out](const QString &text) { out += text + QLatin1Char('\n'); };
    line(QStringLiteral("<html>"));
    line(QStringLiteral("<head>"));
    const QString title = !m_table ? QString()
                          : formatValues ? m_table->GetDisplayName()
                                         : m_table->GetXmlName();
    line(QStringLiteral("<title>") + HtmlEscaped(title) + QStringLiteral("</title>"));
    line(QStringLiteral("<style>"));
    line(QStringLiteral("td {padding-right:5px;}"));
    // Formatted negative numbers get the class anyway; this rule alone gives it colour, so black
    // and white printing leaves out just the rule.
    if (formatValues && !blackAndWhite)
        line(QStringLiteral(".negative {color:red;}"));
    line(QStringLiteral("</style>"));
    line(QStringLiteral("</head>"));
    line(QStringLiteral("<body>"));
    if (m_table) {
        const QVector<int> ids = SelectColumns(colXmlNames);
        const StruVista &columns = m_table->GetStruttura().GetColonne();
        QVector<TipoDefCampo> definitions;
        for (int id : ids)
            definitions.append(columns.GetDefCampoById(id));
        line(QStringLiteral("<table>"));
        QString header = QStringLiteral("<tr>");
        for (const TipoDefCampo &definition : definitions) {
            QString text = definition.XmlName;
            if (formatValues) {
                text = definition.Header1;
                // The two heading lines are escaped apart, because the break between them has to
                // stay markup.
                if (!definition.Header2.isEmpty())
                    text = HtmlEscaped(text) + QStringLiteral("<br />") +
                           HtmlEscaped(definition.Header2);
                else
                    text = HtmlEscaped(text);
            } else {
                text = HtmlEscaped(text);
            }
            header += QStringLiteral("<th>") + text + QStringLiteral("</th>");
        }
        line(header + QStringLiteral("</tr>"));
        KivCartella *document = m_table->GetDocument();
        const auto *language = document ? document->GetLanguageInfo() : nullptr;
        const int count = m_table->GetRowCount();
        QString text;
        for (int row = 0; row < count; ++row) {
            QString cells = QStringLiteral("<tr>");
            for (const TipoDefCampo &definition : definitions) {
                if (!formatValues) {
                    GetCellText(m_table.get(), row, definition.Number, text);
                    cells += QStringLiteral("<td>") + HtmlEscaped(text) + QStringLiteral("</td>");
                    continue;
                }
                m_table->GetCampo(row, definition.Number, text);
                const int type = definition.DatoCampo.Datatype;
                static const char *const kTypeClasses[] = {"text", "number", "amount",
                                                           "date", "time", "boolean"};
                QStringList classes;
                // Datatype is the index into the class names, so their order must follow
                // TipoDatoCampo; other values get no class.
                if (type >= 0 && type <= 5)
                    classes.append(QLatin1String(kTypeClasses[type]));
                // Tested on the stored text, as the shown one may mark a negative value
                // differently.
                if ((type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount) &&
                    text.startsWith(QLatin1Char('-')))
                    classes.append(QStringLiteral("negative"));
                const QString align = definition.Alignment == 1   ? QStringLiteral("right")
                                      : definition.Alignment == 2 ? QStringLiteral("center")
                                                                  : QStringLiteral("left");
                const QString shown =
                    text.isEmpty() ? QString()
                                   : definition.DatoCampo.DisplayText(text, definition.Format,
                                                                      language);
                // Both arguments are filled in one pass and the cell's text is joined on after, so
                // a text that holds %1 stays as it is.
                cells += QStringLiteral("<td class=\"%2\" align=\"%1\">")
                             .arg(align, classes.join(QLatin1Char(' '))) +
                         HtmlEscaped(shown) + QStringLiteral("</td>");
            }
            line(cells + QStringLiteral("</tr>"));
        }
        line(QStringLiteral("</table>"));
    }
    line(QStringLiteral("</body>"));
    line(QStringLiteral("</html>"));
    return out;
}

QString Table::toHtml(const QStringList &colXmlNames)
{
    return toHtml(colXmlNames, false);
}

QString Table::toHtml()
{
    return toHtml(QStringList(), false);
}

// ---- Row ----------------------------------------------------------------------------------

Row::Row(std::shared_ptr<KDTabDati> table, int rowNr, QScriptEngine *engine,
         std::shared_ptr<ColumnNames> names)
    : QObject(engine), m_engine(engine), m_table(std::move(table)), m_names(std::move(names)),
      m_rowNr(rowNr)
{
}

bool Row::isValid() const
{
    // Checked on each call, since the table can lose rows after this object was made.
    return m_table && m_rowNr >= 0 && m_rowNr < m_table->GetRowCount();
}

bool Row::isEmpty() const
{
    if (!isValid())
        return true;
    TipoRiga row;
    m_table->GetRiga(m_rowNr, row);
    return row.IsEmpty();
}

void Row::addMessage(const QString &msg, const QString &colName)
{
    int row = -1;
    int column = 0;
    // As in Table::addMessage, a Row without a table sends its message with row -1 and column 0;
    // an empty or unknown column name keeps the row and leaves column 0.
    if (m_table && m_rowNr >= 0) {
        row = m_rowNr;
        FindColumn(m_names.get(), m_table.get(), colName, column);
    }
    if (MsgMgr *manager = ToolMgr::GetMsgMgr())
        manager->AddMessageTextRow(msg, m_table.get(), row, column);
}

void Row::addMessage(const QString &msg)
{
    addMessage(msg, QString());
}

QScriptValue Row::value(const QString &colName)
{
    int column = 0;
    QString text;
    // No call of isValid() is needed here: GetCellText tests the row number itself.
    if (!m_table || !FindColumn(m_names.get(), m_table.get(), colName, column) ||
        !GetCellText(m_table.get(), m_rowNr, column, text))
        return m_engine->undefinedValue();
    return QScriptValue(text);
}

} // namespace ScriptObjects
