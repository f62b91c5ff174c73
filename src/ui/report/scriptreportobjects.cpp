/*
 * Lets a script build a report as a tree of nodes, style it and show it in a modal preview. A
 * ReportEngine makes the document and the style sheets; the document's ReportElement then grows
 * the tree, each add call creating a node, hanging it under the element's own node and returning a
 * new element for it, so that calls nest as the report does. Style sheets hand out ReportStyle
 * objects that write straight into a rule of the sheet. The script objects are thin wrappers: they
 * hold a raw node or rule pointer plus a shared pointer to the tree or sheet it lies in. The
 * preview unwraps both and passes them to a replaceable dialog function.
 */
#include "scriptreportobjects.h"

#include "boundedinput.h"
#include "cssstyle.h"
#include "cssselector.h"
#include "cssstylesheet.h"
#include "dlgprintpreview2.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "icssvisitor.h"
#include "imagenode.h"
#include "linebreaknode.h"
#include "paragraphnode.h"
#include "scriptmsg.h"
#include "sectionnode.h"
#include "tablecellnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"
#include "virtualnode.h"
#include "waittoolsuspend.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScriptContext>
#include <QScriptEngine>
#include <QTextCodec>

#include <utility>

namespace ScriptObjects {

namespace {

// A cell spans at least one column and at most MaxCellSpan: the layout's cost grows with the
// square of a table's columns, and one cell spanning tens of thousands held the preview for
// minutes.
constexpr int MaxCellSpan = 1000;

// Clamps before narrowing to 16 bits: 0 and -3 give 1, 5000 gives 1000. Without the clamp 65536
// would wrap to a span of 0.
quint16 CellSpan(int span)
{
    return quint16(qBound(1, span, MaxCellSpan));
}

// Finds an added rule by its selector, as the sheet writes selectors.
class RuleFinder final : public Report::ICssVisitor
{
public:
    explicit RuleFinder(const QString &selectorText) : m_selectorText(selectorText) {}
    void VisitProperty(const QString &, const QString &) override {}
    void VisitStyleEnter(Report::ICssStyle *style) override
    {
        // The first match is kept and later rules with the same selector are passed over. The cast
        // is needed because the visitor is handed the interface while callers edit the concrete
        // style.
        if (!m_found && style->GetSelectorText() == m_selectorText)
            m_found = dynamic_cast<Report::CssStyle *>(style);
    }
    void VisitSheetEnter(Report::ICssStyleSheet *) override {}
    void VisitStyleLeave(Report::ICssStyle *) override {}
    void VisitSheetLeave(Report::ICssStyleSheet *) override {}
    int GetStyleSet() override { return AddedRules; }

    Report::CssStyle *Found() const { return m_found; }

private:
    // Must already be in the sheet's own spelling, since the comparison is plain string equality;
    // FindOrAdd converts it before building the finder.
    QString m_selectorText;
    // Points at a rule inside the visited sheet and stays null when nothing matched. It is not
    // owned here, so it may be used only while that sheet lives.
    Report::CssStyle *m_found = nullptr;
};

// Both ways of making a sheet start here, so a sheet read from a file is parsed on top of these
// two rules rather than into an empty one.
std::shared_ptr<Report::CssStyleSheet> NewSheetWithDefaults()
{
    auto sheet = std::make_shared<Report::CssStyleSheet>();
    sheet->AddStyle(QStringLiteral("@page"))
        ->SetPropertyByName(QStringLiteral("margin"), QStringLiteral("20mm"));
    // This selector has to match the class getWatermark gives the section it creates; renaming one
    // without the other leaves the watermark unstyled by this rule.
    Report::CssStyle *watermark = sheet->AddStyle(QStringLiteral(".watermark"));
    watermark->SetPropertyByName(QStringLiteral("font-size"), QStringLiteral("16"));
    watermark->SetPropertyByName(QStringLiteral("font-weight"), QStringLiteral("bold"));
    watermark->SetPropertyByName(QStringLiteral("color"), QStringLiteral("#DDDDDD"));
    watermark->SetPropertyByName(QStringLiteral("text-align"), QStringLiteral("center"));
    watermark->SetPropertyByName(QStringLiteral("display"), QStringLiteral("inline"));
    return sheet;
}

} // namespace

// ---- ReportEngine ----------------------------------------------------------------------------

ReportEngine::ReportEngine(const QString &title, const QString &baseFolder, QScriptEngine *engine)
    : QObject(engine), m_title(title), m_baseFolder(baseFolder), m_engine(engine)
{
}

// Holds the one dialog function used by every engine object. It is set to the real print preview
// on the first call and returned by reference, which is what lets SetPreviewDialog replace it.
ReportEngine::PreviewDialog &ReportEngine::PreviewDialogHook()
{
    static PreviewDialog dialog = [](Report::DocumentNode *document,
                                     Report::CssStyleSheet *styleSheet, const QString &title) {
        DlgPrintPreview2 preview(document, styleSheet, QApplication::activeWindow(),
                                 Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        preview.SetReportTitle(title);
        preview.Exec();
    };
    return dialog;
}

// Returns the function that was in force, so a caller can put it back afterwards. The new one must
// be callable: preview invokes it without a test, and an empty std::function throws.
ReportEngine::PreviewDialog ReportEngine::SetPreviewDialog(PreviewDialog dialog)
{
    return std::exchange(PreviewDialogHook(), std::move(dialog));
}

QScriptValue ReportEngine::newReport(const QString &title)
{
    auto report = std::make_shared<Report::DocumentNode>(title);
    // Taken before the constructor call below: the order in which arguments are evaluated is
    // unspecified, so get() beside the move could already see an emptied pointer.
    Report::DocumentNode *node = report.get();
    return m_engine->newQObject(new ReportElement(std::move(report), node, m_baseFolder, m_engine),
                                QScriptEngine::ScriptOwnership);
}

QScriptValue ReportEngine::newStyleSheet()
{
    return m_engine->newQObject(new ReportStyleSheet(NewSheetWithDefaults(), m_engine),
                                QScriptEngine::ScriptOwnership);
}

// On failure the script receives the message as a string instead of a style sheet object, and
// nothing is thrown. A caller has to look at what it got before using it as a sheet.
QScriptValue ReportEngine::newStyleSheet(const QString &file)
{
    auto sheet = NewSheetWithDefaults();
    const QString path = m_baseFolder + QLatin1Char('/') + file;
    // Tested on the joined path before the file is opened. Two dots anywhere count, so a..b.css is
    // refused just as ../a.css is, and so is any file when the base folder itself contains them.
    if (path.contains(QLatin1String("..")))
        return QScriptValue(ScriptMsg(ScriptMsg::SECURITY_ERROR_PATH_WITH_PARENT_FOLDER).GetText());
    // Any character takes at most four bytes, so a file that may hold a sheet of the largest
    // size is read whole; the sheet then counts its characters.
    QByteArray data;
    const kiv::InputCheck read =
        kiv::ReadBoundedFile(path, 4 * qint64(Report::CssStyleSheet::MaxTextLength), data);
    if (read.GetOutcome() == kiv::InputCheck::Missing)
        return QScriptValue(ScriptMsg(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND).GetText().arg(path));
    if (!read.IsOk())
        return QScriptValue(kiv::NotReadText(read, path));
    // A byte order mark decides the encoding; without one the bytes are read as UTF-8. The parse
    // reports only success or failure, and a failure is shown as a text over the character limit.
    if (!sheet->ParseText(
            QTextCodec::codecForUtfText(data, QTextCodec::codecForName("UTF-8"))->toUnicode(data)))
        return QScriptValue(kiv::NotReadText(
            kiv::InputCheck(kiv::InputCheck::TooLong, Report::CssStyleSheet::MaxTextLength), path));
    return m_engine->newQObject(new ReportStyleSheet(std::move(sheet), m_engine),
                                QScriptEngine::ScriptOwnership);
}

// Objects of another type, or null, turn into null pointers that are passed on, so a replacement
// dialog has to cope with null for either argument.
void ReportEngine::preview(QObject *document, QObject *stylesheet)
{
    auto *element = qobject_cast<ReportElement *>(document);
    auto *sheet = qobject_cast<ReportStyleSheet *>(stylesheet);
    // The preview may outlive the script's last reference to its objects (a collection while
    // the window runs its event loop): hold both for its whole run.
    std::shared_ptr<Report::DocumentNode> report =
        element ? element->GetReport().lock() : std::shared_ptr<Report::DocumentNode>();
    // Only the element made by newReport wraps the document node. Passing a section or a table of
    // the report gives null here, not the report it belongs to.
    Report::DocumentNode *documentNode =
        element ? dynamic_cast<Report::DocumentNode *>(element->GetNode()) : nullptr;
    std::shared_ptr<Report::CssStyleSheet> styleSheet = sheet ? sheet->GetSharedSheet() : nullptr;
    // A named local, so that it lasts until the dialog function has returned.
    WaitToolSuspend pause;
    PreviewDialogHook()(documentNode, styleSheet.get(), m_title);
}

// ---- ReportElement ---------------------------------------------------------------------------

ReportElement::ReportElement(std::shared_ptr<Report::DocumentNode> report, Report::BaseNode *node,
                             const QString &baseFolder, QScriptEngine *engine)
    : QObject(engine), m_report(std::move(report)), m_node(node), m_baseFolder(baseFolder),
      m_engine(engine)
{
}

// A null node becomes the number 0, which a script can test as false. Each call makes a new
// wrapper, so asking twice for the same header gives two script objects over one node. With the
// default ownership the wrapper is not collected by the script; it goes with its parent, the
// engine.
QScriptValue ReportElement::Wrap(Report::BaseNode *node)
{
    if (!node)
        return QScriptValue(0);
    // Children of the engine, as the engine hands them out; each shares the report's tree.
    return m_engine->newQObject(new ReportElement(m_report, node, m_baseFolder, m_engine));
}

// Expects a freshly allocated node and gives it to the tree first; nothing here deletes it
// afterwards.
QScriptValue ReportElement::Append(Report::BaseNode *node)
{
    m_node->AddChild(node);
    return Wrap(node);
}

void ReportElement::addClass(const QString &strClass)
{
    m_node->AddClass(strClass);
}

QScriptValue ReportElement::addSection()
{
    return addSection(QString());
}

QScriptValue ReportElement::addSection(const QString &classes)
{
    return Append(new Report::SectionNode(classes));
}

QScriptValue ReportElement::addParagraph()
{
    return addParagraph(QString(), QString());
}

QScriptValue ReportElement::addParagraph(const QString &text)
{
    return addParagraph(text, QString());
}

// The shorter overloads end here with empty strings. Without text the paragraph is default
// constructed, and its class is added only if there is one.
QScriptValue ReportElement::addParagraph(const QString &text, const QString &classes)
{
    if (!text.isEmpty())
        return Append(new Report::ParagraphNode(text, classes));
    auto *paragraph = new Report::ParagraphNode;
    if (!classes.isEmpty())
        paragraph->AddClass(classes);
    return Append(paragraph);
}

QScriptValue ReportElement::addText(const QString &text)
{
    return addText(text, QString());
}

QScriptValue ReportElement::addText(const QString &text, const QString &classes)
{
    return Append(new Report::TextNode(text, classes));
}

QScriptValue ReportElement::addTable()
{
    return addTable(QString());
}

QScriptValue ReportElement::addTable(const QString &classes)
{
    return Append(new Report::TableNode(classes));
}

QScriptValue ReportElement::addColumn()
{
    return addColumn(QString());
}

// Does not go through Append because the table creates the column itself and returns it. On an
// element that is not a table the answer is 0.
QScriptValue ReportElement::addColumn(const QString &classes)
{
    auto *table = dynamic_cast<Report::TableNode *>(m_node);
    return Wrap(table ? table->AddColumn(classes) : nullptr);
}

QScriptValue ReportElement::addRow()
{
    return addRow(QString());
}

QScriptValue ReportElement::addRow(const QString &classes)
{
    return Append(new Report::TableRowNode(classes));
}

QScriptValue ReportElement::addCell()
{
    return addCell(1);
}

// The script's argument type picks the overload: addCell(3) makes an empty cell spanning three
// columns, addCell("3") a cell of one column with the text 3.
QScriptValue ReportElement::addCell(int span)
{
    return Append(new Report::TableCellNode(CellSpan(span)));
}

QScriptValue ReportElement::addCell(const QString &text)
{
    return addCell(text, QString(), 1);
}

QScriptValue ReportElement::addCell(const QString &text, const QString &classes)
{
    return addCell(text, classes, 1);
}

QScriptValue ReportElement::addCell(const QString &text, const QString &classes, int span)
{
    return Append(new Report::TableCellNode(text, classes, CellSpan(span)));
}

QScriptValue ReportElement::addLineBreak()
{
    return Append(new Report::LineBreakNode(QString()));
}

// The break is an empty section of its own, carrying the class that setPageBreakBefore puts on an
// existing element.
QScriptValue ReportElement::addPageBreak()
{
    return Append(new Report::SectionNode(QStringLiteral("pagebreakbefore")));
}

QScriptValue ReportElement::addImage(const QString &imagepath)
{
    return addImage(imagepath, QString());
}

// A relative path is resolved against the base folder, while an absolute one is kept as it is.
// Whether the file exists is not checked here.
QScriptValue ReportElement::addImage(const QString &imagepath, const QString &classes)
{
    return Append(new Report::ImageNode(QDir(m_baseFolder).absoluteFilePath(imagepath), classes));
}

QScriptValue ReportElement::addFieldPageNr()
{
    return addFieldPageNr(QString());
}

QScriptValue ReportElement::addFieldPageNr(const QString &classes)
{
    return Append(new Report::FieldNode(QStringLiteral("page-nr"), classes));
}

// The section is created on the first call and later calls wrap the same one, so a script can fill
// it in several steps. Only a document element has one; others answer 0.
QScriptValue ReportElement::getWatermark()
{
    auto *document = dynamic_cast<Report::DocumentNode *>(m_node);
    if (!document)
        return QScriptValue(0);
    if (!document->GetWatermark())
        document->SetWatermark(new Report::SectionNode(QStringLiteral("watermark")));
    return Wrap(document->GetWatermark());
}

// Documents and tables both have a header, so the node's type decides which is returned; any other
// node answers 0.
QScriptValue ReportElement::getHeader()
{
    if (auto *document = dynamic_cast<Report::DocumentNode *>(m_node))
        return Wrap(document->GetHeader());
    if (auto *table = dynamic_cast<Report::TableNode *>(m_node))
        return Wrap(table->GetHeader());
    return QScriptValue(0);
}

QScriptValue ReportElement::getFooter()
{
    if (auto *document = dynamic_cast<Report::DocumentNode *>(m_node))
        return Wrap(document->GetFooter());
    if (auto *table = dynamic_cast<Report::TableNode *>(m_node))
        return Wrap(table->GetFooter());
    return QScriptValue(0);
}

QScriptValue ReportElement::getCaption()
{
    auto *table = dynamic_cast<Report::TableNode *>(m_node);
    return Wrap(table ? table->GetCaption() : nullptr);
}

QString ReportElement::getTag() const
{
    return m_node->GetTag();
}

void ReportElement::setOutline(int level)
{
    m_node->SetOutlineLevel(level);
}

void ReportElement::setBookmark(const QString &bookmark)
{
    m_node->SetBookmark(bookmark);
}

void ReportElement::setLink(const QString &link)
{
    m_node->SetLink(link);
    // Gives style sheets a class to select linked elements by; setUrlLink adds none.
    m_node->AddClass(QStringLiteral("link"));
}

void ReportElement::setPageBreakBefore()
{
    m_node->AddClass(QStringLiteral("pagebreakbefore"));
}

void ReportElement::setUrlLink(const QString &link)
{
    m_node->SetUrlLink(link);
}

// ---- ReportStyleSheet and ReportStyle ------------------------------------------------------

ReportStyleSheet::ReportStyleSheet(std::shared_ptr<Report::CssStyleSheet> sheet,
                                   QScriptEngine *engine)
    : QObject(engine), m_sheet(std::move(sheet)), m_engine(engine)
{
}

// The selector is brought to the sheet's own spelling before the search; compared as typed, a
// differently spaced one would miss its rule and add a second. Asking again for a selector
// therefore edits the rule already there.
Report::CssStyle *ReportStyleSheet::FindOrAdd(const QString &selector)
{
    RuleFinder finder(Report::CssSelector(selector).ToText());
    m_sheet->Accept(&finder);
    return finder.Found() ? finder.Found() : m_sheet->AddStyle(selector);
}

QScriptValue ReportStyleSheet::addStyle(const QString &selector)
{
    return m_engine->newQObject(new ReportStyle(m_sheet, FindOrAdd(selector), m_engine));
}

// If the selector already has an added rule, the attributes are parsed into that rule, not into a
// new one.
QScriptValue ReportStyleSheet::addStyle(const QString &selector, const QString &attributes)
{
    Report::CssStyle *style = FindOrAdd(selector);
    style->ParseDeclarations(attributes);
    return m_engine->newQObject(new ReportStyle(m_sheet, style, m_engine));
}

void ReportStyleSheet::parse(const QString &text)
{
    // There is a script context only while a script is calling; called directly from C++, a
    // refused text is dropped without any error.
    if (!m_sheet->ParseText(text) && context()) {
        context()->throwError(
            kiv::NotReadMessage(kiv::InputCheck(kiv::InputCheck::TooLong,
                                                Report::CssStyleSheet::MaxTextLength))
                .GetText());
    }
}

ReportStyle::ReportStyle(std::shared_ptr<Report::CssStyleSheet> sheet, Report::CssStyle *style,
                         QScriptEngine *engine)
    : QObject(engine), m_sheet(std::move(sheet)), m_style(style)
{
}

// Writes into the sheet's own rule, so other style objects obtained for the same selector share
// the change.
void ReportStyle::setAttribute(const QString &attr_id, const QString &attr_value)
{
    m_style->SetPropertyByName(attr_id, attr_value);
}

} // namespace ScriptObjects
