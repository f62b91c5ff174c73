/*
 * Turns a report tree into XHTML or plain text, and style rules into CSS text, written straight to
 * a QTextStream as a walk calls the visitors. The tree writers keep just enough state between
 * calls to place line breaks and separators: HtmlVisitor its depth and the kind of output written
 * last, TxtVisitor whether it is in a cell and whether a blank is due. Enter and leave calls must
 * come in pairs, or indentation and cell state drift.
 */
#include "htmlvisitor.h"

#include "basenode.h"
#include "icssstyle.h"

#include <QTextStream>

namespace Report {

// Reads the input once and never its own output, so the ampersand of an entity just written is not
// escaped again.
QString EscapeHtml(const QString &text, bool attribute)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (attribute && c == QLatin1Char('"'))
            escaped += QLatin1String("&quot;");
        else
            escaped += c;
    }
    return escaped;
}

HtmlVisitor::HtmlVisitor(QTextStream &stream, bool excel, bool layout, const QString &language)
    : m_layout(layout), m_language(language), m_stream(stream), m_excel(excel)
{
}

void HtmlVisitor::WriteIndent()
{
    if (!m_layout)
        return;
    for (int i = 0; i < m_level; ++i)
        m_stream << "   ";
}

void HtmlVisitor::WriteStartTag(BaseNode *node, bool empty)
{
    m_stream << '<' << node->GetTag();
    const QStringList &classes = node->GetClassList();
    if (!classes.isEmpty())
        m_stream << " class=\"" << EscapeHtml(classes.join(QLatin1Char(' ')), true) << '"';
    // A span of 1 is the HTML default and is left out.
    if (node->GetColSpan() > 1)
        m_stream << " colspan=\"" << node->GetColSpan() << '"';
    for (const QString &name : node->GetAttributeNames())
        m_stream << ' ' << name << "=\"" << EscapeHtml(node->GetAttribute(name), true) << '"';
    if (empty)
        m_stream << " /";
    m_stream << '>';
}

bool HtmlVisitor::VisitEnter(BaseNode *node)
{
    if (m_layout) {
        m_stream << '\n';
        WriteIndent();
    }
    WriteStartTag(node, false);
    const QString url = node->GetUrlLink();
    // The anchor opens inside the element; VisitLeave closes it by asking for the link again, so
    // the link must not change during the walk.
    if (!url.isEmpty())
        m_stream << "<a href=\"" << EscapeHtml(url, true) << "\">";
    ++m_level;
    m_last = StartTag;
    // Skipping the content does not skip VisitLeave, so the end tag is still written and the level
    // comes down again.
    return !(m_excel && node->GetClassList().contains(QLatin1String("zero")));
}

void HtmlVisitor::VisitText(BaseNode *node)
{
    const QString text = node->GetText();
    if (text.trimmed().isEmpty())
        m_stream << "&nbsp;";
    else
        m_stream << EscapeHtml(text);
    m_last = Text;
}

void HtmlVisitor::VisitLeave(BaseNode *node)
{
    // Lowered before indenting, so that an end tag on its own line stands under its start tag:
    // both at level 2, six blanks in.
    --m_level;
    if (m_layout && m_last == EndTag) {
        m_stream << '\n';
        WriteIndent();
    }
    if (!node->GetUrlLink().isEmpty())
        m_stream << "</a>";
    m_stream << "</" << node->GetTag() << '>';
    m_last = EndTag;
}

void HtmlVisitor::Visit(BaseNode *node)
{
    if (m_layout) {
        m_stream << '\n';
        WriteIndent();
    }
    WriteStartTag(node, true);
    // Counts as an end tag, so the parent's end tag goes on a new line; the level stays, as no
    // VisitLeave follows.
    m_last = EndTag;
}

void HtmlCssVisitor::WriteIndent()
{
    if (!m_layout)
        return;
    for (int i = 0; i < m_level; ++i)
        m_stream << "   ";
}

void HtmlCssVisitor::VisitStyleEnter(ICssStyle *style)
{
    WriteIndent();
    // The selector text ends in a blank after each element; the rule is written without it.
    QString selector = style->GetSelectorText();
    while (selector.endsWith(QLatin1Char(' ')))
        selector.chop(1);
    m_stream << selector << "{\n";
    ++m_level;
}

void HtmlCssVisitor::VisitProperty(const QString &name, const QString &text)
{
    WriteIndent();
    if (name == QLatin1String("content"))
        m_stream << name << ": pending(" << text << ");";
    else
        m_stream << name << ':' << text << ';';
    m_stream << '\n';
}

void HtmlCssVisitor::VisitStyleLeave(ICssStyle *)
{
    // Undoes the step of VisitStyleEnter first, so the brace lines up with the selector.
    --m_level;
    if (m_level > 0)
        WriteIndent();
    m_stream << "}\n";
}

bool TxtVisitor::VisitEnter(BaseNode *node)
{
    if (node->GetTag() == QLatin1String("td"))
        m_inCell = true;
    return true;
}

void TxtVisitor::VisitText(BaseNode *node)
{
    // A text of blanks only is an empty cell, as the HTML's "&nbsp;" shows it.
    const QString text = node->GetText();
    // Leaves before the separator is touched: "a", a blank text and "b" give "a b" with one blank.
    if (text.trimmed().isEmpty())
        return;
    if (m_separator)
        m_stream << ' ';
    m_stream << text;
    m_separator = true;
}

void TxtVisitor::VisitLeave(BaseNode *node)
{
    // A row of cells A and B becomes A, tab, B, tab, CR LF. Elements closed inside a cell write
    // nothing, which keeps the row on one line.
    if (node->GetTag() == QLatin1String("td")) {
        m_stream << '\t';
        m_inCell = false;
        m_separator = false;
    } else if (!m_inCell) {
        m_stream << "\r\n";
        m_separator = false;
    }
}

} // namespace Report
