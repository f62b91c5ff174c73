#pragma once

#include <QObject>
#include <QScriptable>
#include <QScriptValue>
#include <QString>

#include <functional>
#include <memory>

class QScriptEngine;

namespace Report {
class BaseNode;
class CssStyle;
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// What a script uses to build a report of its own, style it and show it in the print preview.
// Nothing in the program hands these to a script yet: whoever exposes them constructs the
// engine object with the running script's title and folder.
//
// Lifetime: a report's tree belongs to the document made by newReport, and every element of
// that report shares it, so the tree goes with the last of its elements, whichever the script
// or the engine releases first; no element ever points into a freed tree. Style objects keep
// their sheet alive the same way. Slots that do not apply to an element's node answer 0.
namespace ScriptObjects {

class ReportEngine : public QObject
{
    Q_OBJECT
public:
    // Shows a finished report modally; tests replace it so that nothing blocks.
    using PreviewDialog = std::function<void(Report::DocumentNode *document,
                                             Report::CssStyleSheet *styleSheet,
                                             const QString &title)>;

    ReportEngine(const QString &title, const QString &baseFolder, QScriptEngine *engine);

    static PreviewDialog SetPreviewDialog(PreviewDialog dialog);

public slots:
    QScriptValue newReport(const QString &title);
    QScriptValue newStyleSheet();
    QScriptValue newStyleSheet(const QString &file);
    void preview(QObject *document, QObject *stylesheet);

private:
    static PreviewDialog &PreviewDialogHook();

    QString m_title;
    QString m_baseFolder;
    QScriptEngine *m_engine;
};

class ReportElement : public QObject
{
    Q_OBJECT
public:
    ReportElement(std::shared_ptr<Report::DocumentNode> report, Report::BaseNode *node,
                  const QString &baseFolder, QScriptEngine *engine);

    [[nodiscard]] Report::BaseNode *GetNode() const { return m_node; }
    [[nodiscard]] std::weak_ptr<Report::DocumentNode> GetReport() const { return m_report; }

public slots:
    void addClass(const QString &strClass);
    QScriptValue addSection();
    QScriptValue addSection(const QString &classes);
    QScriptValue addParagraph();
    QScriptValue addParagraph(const QString &text);
    QScriptValue addParagraph(const QString &text, const QString &classes);
    QScriptValue addText(const QString &text);
    QScriptValue addText(const QString &text, const QString &classes);
    QScriptValue addTable();
    QScriptValue addTable(const QString &classes);
    QScriptValue addColumn();
    QScriptValue addColumn(const QString &classes);
    QScriptValue addRow();
    QScriptValue addRow(const QString &classes);
    QScriptValue addCell();
    QScriptValue addCell(int span);
    QScriptValue addCell(const QString &text);
    QScriptValue addCell(const QString &text, const QString &classes);
    QScriptValue addCell(const QString &text, const QString &classes, int span);
    QScriptValue addLineBreak();
    QScriptValue addPageBreak();
    QScriptValue addImage(const QString &imagepath);
    QScriptValue addImage(const QString &imagepath, const QString &classes);
    QScriptValue addFieldPageNr();
    QScriptValue addFieldPageNr(const QString &classes);
    QScriptValue getWatermark();
    QScriptValue getHeader();
    QScriptValue getFooter();
    QScriptValue getCaption();
    QString getTag() const;
    void setOutline(int level);
    void setBookmark(const QString &bookmark);
    void setLink(const QString &link);
    void setPageBreakBefore();
    void setUrlLink(const QString &link);

private:
    QScriptValue Append(Report::BaseNode *node);
    QScriptValue Wrap(Report::BaseNode *node);

    std::shared_ptr<Report::DocumentNode> m_report;
    Report::BaseNode *m_node;
    QString m_baseFolder;
    QScriptEngine *m_engine;
};

class ReportStyleSheet : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ReportStyleSheet(std::shared_ptr<Report::CssStyleSheet> sheet, QScriptEngine *engine);

    [[nodiscard]] Report::CssStyleSheet *GetStyleSheet() const { return m_sheet.get(); }
    [[nodiscard]] std::shared_ptr<Report::CssStyleSheet> GetSharedSheet() const { return m_sheet; }

public slots:
    QScriptValue addStyle(const QString &selector);
    QScriptValue addStyle(const QString &selector, const QString &attributes);
    // A text longer than a style sheet may be adds nothing and throws.
    void parse(const QString &text);

private:
    Report::CssStyle *FindOrAdd(const QString &selector);

    std::shared_ptr<Report::CssStyleSheet> m_sheet;
    QScriptEngine *m_engine;
};

class ReportStyle : public QObject
{
    Q_OBJECT
public:
    ReportStyle(std::shared_ptr<Report::CssStyleSheet> sheet, Report::CssStyle *style,
                QScriptEngine *engine);

public slots:
    void setAttribute(const QString &attr_id, const QString &attr_value);

private:
    std::shared_ptr<Report::CssStyleSheet> m_sheet;
    Report::CssStyle *m_style;
};

} // namespace ScriptObjects
