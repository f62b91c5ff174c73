// Clipboard copy and paste of blocks of cells of a table model.

#include "kivtablemodel.h"

#include "apptext.h"
#include "areaselezione.h"
#include "cstringw.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "operazioneundo.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "tableresetguard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextDocument>

#include <initializer_list>
#include <limits>
#include <memory>

namespace {

const QString kFormatAppName = QStringLiteral("kivAppName");
const QString kFormatAppPid = QStringLiteral("kivAppPid");
const QString kFormatTableId = QStringLiteral("kivTableId");
const QString kFormatFullColumns = QStringLiteral("FullColumns");
const QString kFormatInternal = QStringLiteral("kivanoInternal");
const QString kFormatRtf = QStringLiteral("text/rtf");

constexpr int kWeightNormal = 50;

// Backslashes doubled first; characters 1 to 255 as they are, every other one as \uN?.
QString RtfEscape(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    QString out;
    out.reserve(doubled.size());
    for (const QChar c : qAsConst(doubled)) {
        const ushort code = c.unicode();
        if (code >= 1 && code <= 255)
            out.append(c);
        else
            out.append(QStringLiteral("\\u") + QString::number(code) + QLatin1Char('?'));
    }
    return out;
}

// A fragment of an HTML cell as plain text, the way the rich-text document reads it: tags
// dropped, entities decoded, white space folded. A fragment with nothing to convert is taken
// as it is, which keeps large pastes fast.
QString HtmlFragmentToPlain(const QString &fragment)
{
    bool plain = !fragment.startsWith(QLatin1Char(' ')) && !fragment.endsWith(QLatin1Char(' '));
    for (int i = 0; plain && i < fragment.size(); ++i) {
        const QChar c = fragment.at(i);
        if (c == QLatin1Char('<') || c == QLatin1Char('&') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r') || c == QLatin1Char('\t') || c.unicode() == 0xA0 ||
            (c == QLatin1Char(' ') && i > 0 && fragment.at(i - 1) == QLatin1Char(' ')))
            plain = false;
    }
    if (plain)
        return fragment;
    QTextDocument document;
    document.setHtml(fragment);
    return document.toPlainText();
}

// A cell of pasted text that opens with a double quote: from the opening quote at start to its
// closing quote, which must be followed by a tab, a line feed (an optional carriage return
// before it) or the end. Pairs of quotes inside become one. Returns the position after the
// closing quote, or -1 when the cell is not quoted that way and is read as it stands.
int ReadQuotedCell(const QString &text, int start, QString &cell)
{
    QString content;
    const int size = text.size();
    for (int j = start + 1; j < size; ++j) {
        const QChar c = text.at(j);
        if (c != QLatin1Char('"')) {
            content.append(c);
            continue;
        }
        if (j + 1 < size && text.at(j + 1) == QLatin1Char('"')) {
            content.append(c);
            ++j;
            continue;
        }
        int after = j + 1;
        if (after < size && text.at(after) == QLatin1Char('\r') && after + 1 < size &&
            text.at(after + 1) == QLatin1Char('\n'))
            ++after;
        if (after == size || text.at(after) == QLatin1Char('\t') ||
            text.at(after) == QLatin1Char('\n')) {
            cell = content;
            return j + 1;
        }
        return -1;
    }
    return -1;
}

} // namespace

// ---- Copy -------------------------------------------------------------------------------

void KivTableModel::CopyAreaToClipboard(const AreaSelezione &area)
{
    CopyToClipboard(area.top, area.bottom, area.left, area.right);
}

void KivTableModel::CopyToClipboard(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    KDTabDati *table = m_tabella.data();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!table || !clipboard)
        return;
    auto mime = std::make_unique<QMimeData>();
    mime->setData(kFormatAppName, QCoreApplication::applicationName().toLatin1());
    mime->setData(kFormatAppPid, QByteArray::number(QCoreApplication::applicationPid()));
    mime->setData(kFormatTableId, ClipboardId().toLatin1());

    bool skipAppendRow = false;
    if (firstRow <= NextRow(-1) && lastRow >= getLastVisibleRow()) {
        mime->setData(kFormatFullColumns, QByteArray("1"));
        skipAppendRow = true;
    }

    QString internal;
    QString html;
    QString text;
    QString rtf;
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const int zoom = settings ? settings->Zoom : 100;
    lastColumn = qMin(lastColumn, columnCount() - 1);
    // The HTML and RTF openings of a cell depend only on its font: made once per style code.
    struct CellOpenings
    {
        QString html;    // up to the cell's text
        QString rtf;     // before a text that is not empty
        QString rtfEnd;  // after it
    };
    QHash<int, CellOpenings> openings;
    // Appended piece by piece: a chain of + appended at once reserves the exact length each
    // time, which copies the whole text again for every cell.
    const auto add = [](QString &to, std::initializer_list<QStringView> pieces) {
        for (const QStringView piece : pieces)
            to.append(piece.data(), int(piece.size()));
    };
    const QString tr = QStringLiteral("<tr>");
    const QString trEnd = QStringLiteral("</tr>");
    const QString td = QStringLiteral("<td>");
    const QString tdEnd = QStringLiteral("</td>");
    const QString quote = QStringLiteral("\"");
    const QString tab = QStringLiteral("\t");
    const QString lineFeed = QStringLiteral("\n");
    const QString htmlStart = QStringLiteral("<html><body><table>");
    const QString rtfStart = QLatin1String("{\\rtf1 \\ansi {\\fonttbl {\\f0 ") +
                             StileRiga::MakeFont(0, 100).family() + QLatin1String(";}}\n");
    // The openings go first rather than being put in front at the end, which would copy the
    // whole of each text once more; they are taken off again when no row was copied.
    html.append(htmlStart);
    rtf.append(rtfStart);
    const int first = qMax(firstRow, 0);
    const int end = qMin(lastRow + 1, rowCount());
    bool reserved = false;
    for (int r = first; r < end; ++r) {
        if (skipAppendRow && IsAppendRow(r))
            continue;
        internal.append(tr);
        html.append(tr);
        rtf.append(QLatin1String("\\trowd \n"));
        for (int c = qMax(firstColumn, 0); c <= lastColumn; ++c) {
            if (!DefAt(c).Visible)
                continue;
            const QModelIndex cell = index(r, c);
            const QString display = data(cell, Qt::DisplayRole).toString();
            const QString edit = data(cell, Qt::EditRole).toString();
            const int style = CellStyle(r, c);
            auto opening = openings.constFind(style);
            if (opening == openings.constEnd()) {
                // The font of the cell (the font role's).
                const QFont font = StileRiga::MakeFont(style, zoom);
                const bool bold = font.weight() > kWeightNormal;
                const bool italic = font.style() != QFont::StyleNormal;
                CellOpenings made;
                made.html = QStringLiteral("<td style='font-family:") + font.family() +
                            QStringLiteral(";font-size:") + QString::number(font.pointSize());
                if (bold)
                    made.html.append(QLatin1String(";font-weight:bold;"));
                if (italic)
                    made.html.append(QLatin1String(";font-style:italic;"));
                made.html.append(QLatin1String("'>"));
                made.rtf = QStringLiteral("\\fs") + QString::number(2 * font.pointSize()) +
                           QLatin1Char(' ');
                if (bold)
                    made.rtf.append(QLatin1String("\\b "));
                if (italic)
                    made.rtf.append(QLatin1String("\\i "));
                made.rtfEnd = QStringLiteral(" ");
                if (bold)
                    made.rtfEnd.append(QLatin1String("\\b0 "));
                if (italic)
                    made.rtfEnd.append(QLatin1String("\\i0 "));
                opening = openings.insert(style, made);
            }

            add(internal, {td, CStringW::XmlEscapeText(edit), tdEnd});

            if (display.contains(QLatin1Char('\n')))
                add(text, {quote, display, quote});
            else
                text.append(display);
            if (c < lastColumn)
                text.append(tab);

            add(html, {opening->html, CStringW::XmlEscapeText(display), tdEnd});

            rtf.append(QLatin1String("\\intbl "));
            if (!display.isEmpty())
                add(rtf, {opening->rtf, RtfEscape(display), opening->rtfEnd});
            rtf.append(QLatin1String("\\cell \n"));
        }
        internal.append(trEnd);
        html.append(trEnd);
        text.append(lineFeed);
        rtf.append(QLatin1String("\\row \n"));
        if (!reserved) {
            // Room for the rest by the first row's size, with some to spare: the texts grow
            // to hundreds of megabytes for a large table, and every step of growth that
            // cannot stay in place copies all of it. Room not written to costs no memory.
            reserved = true;
            const qint64 rows = end - r;
            const auto reserve = [rows](QString &to, int already) {
                const qint64 wanted = already + (to.size() - already) * rows * 5 / 4;
                if (wanted < std::numeric_limits<int>::max() / 2)
                    to.reserve(int(wanted));
            };
            reserve(internal, 0);
            reserve(html, htmlStart.size());
            reserve(text, 0);
            reserve(rtf, rtfStart.size());
        }
    }
    if (!text.isEmpty())
        text.chop(1);
    if (html.size() == htmlStart.size())
        html.clear();
    else
        html.append(QLatin1String("</table></body></html>"));
    if (rtf.size() == rtfStart.size())
        rtf.clear();
    else
        rtf.append(QLatin1Char('}'));

    mime->setData(kFormatInternal, internal.toUtf8());
    mime->setText(text);
    mime->setHtml(html);
    mime->setData(kFormatRtf, rtf.toLatin1());
    clipboard->setMimeData(mime.release(), QClipboard::Clipboard);
}

// ---- Readers ----------------------------------------------------------------------------

QList<QStringList> KivTableModel::ParseClipboardHtml(const QString &html)
{
    static const QRegularExpression rowExpression(
        QStringLiteral("<tr.*?>(.*?)</tr>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellExpression(
        QStringLiteral("<td.*?>(.*?)</td>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    const auto cellsOf = [](const QString &text) {
        QStringList cells;
        QRegularExpressionMatchIterator it = cellExpression.globalMatch(text);
        while (it.hasNext())
            cells.append(HtmlFragmentToPlain(it.next().captured(1)));
        return cells;
    };

    QList<QStringList> rows;
    QRegularExpressionMatchIterator it = rowExpression.globalMatch(html);
    if (!it.hasNext()) {
        const QStringList cells = cellsOf(html);
        if (!cells.isEmpty())
            rows.append(cells);
        return rows;
    }
    while (it.hasNext())
        rows.append(cellsOf(it.next().captured(1)));
    return rows;
}

QList<QStringList> KivTableModel::ParseClipboardText(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool pending = false;    // the current row has something, if only an empty cell
    bool atCellStart = true; // nothing of the current cell read yet
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\t')) {
            row.append(cell);
            cell.clear();
            pending = true;
            atCellStart = true;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            pending = false;
            atCellStart = true;
            continue;
        }
        // Text from programs that end their lines with CR LF reads as with LF alone.
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (atCellStart && c == QLatin1Char('"')) {
            QString quoted;
            const int after = ReadQuotedCell(text, i, quoted);
            if (after > 0) {
                cell = quoted;
                pending = true;
                atCellStart = false;
                i = after - 1;
                continue;
            }
        }
        cell.append(c);
        pending = true;
        atCellStart = false;
    }
    if (pending) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

// ---- Paste ------------------------------------------------------------------------------

int KivTableModel::PasteFromClipboard(const QModelIndex &current, const AreaSelezione &area,
                                      QModelIndex *lastPasted, bool insertRows)
{
    KDTabDati *table = m_tabella.data();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!table || !clipboard)
        return pasteOk;
    const QMimeData *mime = clipboard->mimeData(QClipboard::Clipboard);
    if (!mime)
        return pasteOk;

    // 1. Where the entry came from.
    const bool sameProgram = QString::fromLatin1(mime->data(kFormatAppName)) ==
                             QCoreApplication::applicationName();
    const bool sameProcess = QString::fromLatin1(mime->data(kFormatAppPid)) ==
                             QString::number(QCoreApplication::applicationPid());
    const QString sourceModel = QString::fromLatin1(mime->data(kFormatTableId));
    const bool fullColumns = sameProgram && !mime->data(kFormatFullColumns).isEmpty();

    // 2, 3. The block: the internal text first, then HTML, then plain text.
    const QString plain = mime->text();
    QString html = mime->html();
    html.remove(QStringLiteral("&nbsp;"));
    const QString internal = QString::fromUtf8(mime->data(kFormatInternal));
    if (plain.isEmpty() && html.isEmpty() && internal.isEmpty())
        return pasteOk;
    QList<QStringList> block;
    if (!internal.isEmpty())
        block = ParseClipboardHtml(internal);
    if (block.isEmpty() && !html.isEmpty())
        block = ParseClipboardHtml(html);
    if (block.isEmpty())
        block = ParseClipboardText(plain);
    if (block.isEmpty())
        return pasteOk;
    const int blockRows = block.size();
    const int blockColumns = block.first().size();

    // 4. Target cell and whether the block is repeated over the area.
    bool rowsOnce = true;
    bool columnsOnce = true;
    int targetRow = current.row();
    int targetColumn = current.column();
    if (!area.IsCellaSingola()) {
        targetColumn = area.RigheIntere() ? NextVisibleColumn(-1) : area.left;
        targetRow = area.top;
        if (area.TopLeft() != area.BottomRight()) {
            int rowSteps = 0;
            for (int row = area.top; row < area.bottom;) {
                if (IsRowProtected(row))
                    return protectedRow;
                ++rowSteps;
                const int next = NextRow(row);
                row = next != row ? next : row + 1;
            }
            rowsOnce = rowSteps < blockRows;
            int columnSteps = 0;
            for (int column = area.left; column < area.right;) {
                ++columnSteps;
                const int next = NextVisibleColumn(column);
                column = next != column ? next : column + 1;
            }
            columnsOnce = columnSteps < blockColumns;
        }
    }
    if (targetRow < 0 || targetColumn < 0)
        return pasteOk;

    // 5. Whole columns of this very model go back only where they came from.
    if (fullColumns) {
        if (sameProcess && sourceModel == ClipboardId() && targetRow > NextRow(-1))
            return beyondTableLimits;
        rowsOnce = true;
    }

    // 6. Rows the block needs. Inserting rows is adding rows: a table protected against it
    // refuses, wherever the block lands.
    if (insertRows && table->IsProtected())
        return protectedTable;
    bool mayAppend = insertRows;
    for (int i = 0; i < blockRows; ++i) {
        const int row = targetRow + i;
        if (row >= table->GetRowCount()) {
            if (table->IsProtected())
                return protectedTable;
            mayAppend = true;
            break;
        }
        if (IsRowProtected(row))
            return protectedRow;
    }
    if (!rowsOnce && area.bottom >= table->GetRowCount())
        mayAppend = true;

    // 7. One step; the views hold still until the end. Rows added on the way are announced
    // as a reset, so that every view of the table learns the new row count.
    KivCartella *document = table->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_INCOLLA));
    kiv::TableResetGuard bracket(table, mayAppend ? kiv::TableResetGuard::Kind::Reset
                                                  : kiv::TableResetGuard::Kind::AllData);
    const bool modified = table->IsModified();
    auto *languageInfo = document ? document->GetLanguageInfo() : nullptr;

    // 8. The block, once or repeated.
    const int lastVisible = LastVisibleColumn();
    bool pasted = false;
    QVector<int> appended; // rows inserted, in order, for taking them out again
    int P = targetRow;
    int M = targetColumn;
    bool done = false;
    do {
        for (const QStringList &cells : qAsConst(block)) {
            if (insertRows || P >= table->GetRowCount()) {
                group->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, P, 1);
                table->InsertEmptyRows(qMin(P, table->GetRowCount()), 1);
                appended.append(P);
            }
            TipoRiga saved;
            table->GetRiga(P, saved);
            // The row's values are checked one by one and stored together: the document
            // logic sees the row change once, not once per cell.
            TipoRiga work = saved;
            M = targetColumn;
            bool rowChanged = false;
            do {
                for (QString text : cells) {
                    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                    if (M <= lastVisible && (flags(index(P, M)) & Qt::ItemIsEditable) &&
                        (columnsOnce || M <= area.right)) {
                        const TipoDefCampo &definition = DefAt(M);
                        if (definition.Valid) {
                            const QString value =
                                definition.DatoCampo.ParseInput(text, languageInfo);
                            // A refused value is reported by the table; the paste goes on.
                            if (table->SetCampoInRiga(work, definition.Number, value)) {
                                work.SetCampoSecondario(definition.Number, QString());
                                rowChanged = true;
                            }
                        }
                    }
                    const int next = NextVisibleColumn(M);
                    M = next != M ? next : M + 1;
                    if (!columnsOnce && M > area.right)
                        break;
                }
            } while (!columnsOnce && M <= area.right);
            if (rowChanged && work != saved) {
                // Stored unless the document logic refused the row before the change.
                table->SetRiga(P, work);
                TipoRiga now;
                table->GetRiga(P, now);
                rowChanged = now != saved;
                pasted = pasted || rowChanged;
            } else {
                rowChanged = false;
            }
            if (rowChanged) {
                OperazioneUndo *operation =
                    group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, P, 1);
                operation->SetTableModified(modified);
                operation->AddSavedRow(saved, P);
            }
            const int next = NextRow(P);
            P = next != P ? next : P + 1;
            if (!rowsOnce && P > area.bottom) {
                done = true;
                break;
            }
        }
    } while (!done && !rowsOnce && P <= area.bottom);

    // 9. The step, or nothing at all when no value went in.
    if (pasted) {
        int lastColumn = M;
        for (int c = M - 1; c >= 0; --c) {
            if (c < columnCount() && DefAt(c).Visible) {
                lastColumn = c;
                break;
            }
        }
        bracket.End();
        if (lastPasted)
            *lastPasted = index(PreviousRow(P), lastColumn);
        if (document)
            document->GetStoriaUndo().AddGroup(group.release());
        RecalculateTotals();
        return pasteOk;
    }
    // Rows added for values that were all refused go again, so that the table and the history
    // agree: the table is as it was and no step is left.
    for (int i = appended.size() - 1; i >= 0; --i)
        table->RemoveRighe(appended.at(i), 1);
    if (!appended.isEmpty())
        table->SetModified(modified);
    bracket.End();
    return pasteOk;
}
