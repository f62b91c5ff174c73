#pragma once

#include "icssvisitor.h"
#include "idocvisitor.h"

#include <QString>

class QTextStream;

namespace Report {

class BaseNode;

// XHTML text escaping: "&" and "<" everywhere, the double quote too inside attributes.
QString EscapeHtml(const QString &text, bool attribute = false);

// Writes a document tree as XHTML elements: each start tag on a new line at its level, a
// text right after its start tag, an end tag on a new line only after another end tag or an
// empty element. In Excel mode the content of elements of class "zero" is left out.
class HtmlVisitor : public IDocVisitor
{
public:
    HtmlVisitor(QTextStream &stream, bool excel, bool layout = true,
                const QString &language = QStringLiteral("en"));

    bool VisitFrames() override { return false; }
    void Visit(BaseNode *node) override;
    bool VisitEnter(BaseNode *node) override;
    void VisitLeave(BaseNode *node) override;
    void VisitText(BaseNode *node) override;

    int GetLevel() const { return m_level; }
    QString GetLanguage() const { return m_language; }
    void WriteIndent();

private:
    void WriteStartTag(BaseNode *node, bool empty);

    enum LastWrite { Nothing = 0, StartTag = 1, Text = 2, EndTag = 3 };

    int m_level = 0;
    bool m_layout;
    QString m_language;
    QTextStream &m_stream;
    bool m_excel;
    int m_last = Nothing;
};

// Writes the rules of a style sheet as CSS text, one property per line.
class HtmlCssVisitor : public ICssVisitor
{
public:
    HtmlCssVisitor(QTextStream &stream, int level, bool layout = true)
        : m_level(level), m_layout(layout), m_stream(stream)
    {
    }

    void VisitProperty(const QString &name, const QString &text) override;
    void VisitStyleEnter(ICssStyle *style) override;
    void VisitSheetEnter(ICssStyleSheet *) override {}
    void VisitStyleLeave(ICssStyle *style) override;
    void VisitSheetLeave(ICssStyleSheet *) override {}
    // The rules the report's author added; the computed styles of a layout are not rules.
    int GetStyleSet() override { return AddedRules; }

    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }

private:
    void WriteIndent();

    int m_level;
    bool m_layout;
    QTextStream &m_stream;
};

// Writes a document tree as plain text: cells end with a tab, texts within a cell are
// joined by blanks, every other element ends a line with CR LF.
class TxtVisitor : public IDocVisitor
{
public:
    explicit TxtVisitor(QTextStream &stream) : m_stream(stream) {}

    bool VisitFrames() override { return false; }
    void Visit(BaseNode *) override {}
    bool VisitEnter(BaseNode *node) override;
    void VisitLeave(BaseNode *node) override;
    void VisitText(BaseNode *node) override;

private:
    QTextStream &m_stream;
    bool m_inCell = false;
    bool m_separator = false;
};

} // namespace Report
