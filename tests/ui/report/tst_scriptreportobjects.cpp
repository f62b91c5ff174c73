/*
 * Runs small scripts against the report builder and checks the C++ objects they leave behind: the
 * node tree, the style rules and what the preview receives. A script is evaluated in an engine
 * that has the builder as a global, then its variables are fetched back as C++ objects and their
 * nodes or sheets are examined directly. Style rules are read by sending a recording visitor
 * through the sheet. Script globals survive from one evaluation to the next in the same engine, so
 * later checks can name earlier variables. The preview tests also swap process-wide state, which
 * they put back before their own objects go away.
 */
#include "kivtest.h"
#include "basenode.h"

#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "dlgprintpreview2.h"
#include "icssvisitor.h"
#include "impostazionibase.h"
#include "msgmgr.h"
#include "scriptreportobjects.h"
#include "tablenode.h"
#include "waittool.h"
#include "virtualnode.h"
#include "kivcartella.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using ScriptObjects::ReportElement;
using ScriptObjects::ReportEngine;
using ScriptObjects::ReportStyleSheet;

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Selector -> "name: value" lines of the rules a sheet was given.
class RuleDump final : public Report::ICssVisitor
{
public:
    // Files the property under the selector last entered, so it relies on the sheet entering a
    // style before visiting that style's properties.
    void VisitProperty(const QString &name, const QString &text) override
    {
        rules[current] << name + QStringLiteral(": ") + text;
    }
    void VisitStyleEnter(Report::ICssStyle *style) override
    {
        // Trimmed so that the tests can look a rule up by its bare selector, such as ".total".
        current = style->GetSelectorText().trimmed();
        order << current;
        // The bare index inserts an empty list, so a rule without properties still has an entry in
        // the map.
        rules[current];
    }
    void VisitSheetEnter(Report::ICssStyleSheet *) override {}
    void VisitStyleLeave(Report::ICssStyle *) override {}
    void VisitSheetLeave(Report::ICssStyleSheet *) override {}
    int GetStyleSet() override { return AddedRules; }

    QString current;
    // A selector entered twice appears twice here, while the map merges both under one key. Only
    // this list can therefore show whether a sheet holds a selector in two rules.
    QStringList order;
    QMap<QString, QStringList> rules;
};

// An engine with the report builder as the global "Report".
struct Builder
{
    // The engine must exist before the builder, which takes a pointer to it; the order of the two
    // members below guarantees that. The base folder is where relative image and style sheet names
    // are looked up.
    explicit Builder(const QString &baseFolder = QDir::tempPath())
        : engine(new QScriptEngine),
          report(new ReportEngine(QStringLiteral("Script report"), baseFolder, engine.get()))
    {
        // Wrapped with the default ownership, so the script engine's garbage collection does not
        // delete the builder through this wrapper.
        engine->globalObject().setProperty(QStringLiteral("Report"), engine->newQObject(report));
    }

    // Gives the value of the script's last expression, which is why many scripts here end in a
    // bare variable name. After an uncaught exception the engine returns the exception itself, so
    // a test can compare an error text whether it was returned or thrown. The failure is only
    // logged; a test that must have none asks the engine, before the next evaluation resets that
    // state.
    QScriptValue Run(const QString &code)
    {
        const QScriptValue result = engine->evaluate(code);
        if (engine->hasUncaughtException())
            qWarning() << "script error:" << result.toString();
        return result;
    }

    // Null when the script's value wraps no QObject or one of another type, so callers verify the
    // pointer before they use it.
    template <typename T> T *Object(const QString &code) { return qobject_cast<T *>(Run(code).toQObject()); }

    // Declared ahead of the builder pointer because members are initialised in declaration order
    // and the builder's constructor receives this engine.
    std::unique_ptr<QScriptEngine> engine;
    ReportEngine *report;
};

} // namespace

class TestScriptReportObjects : public QObject
{
    Q_OBJECT
private slots:
    void buildsTheTreeAsTheScriptAsks()
    {
        Builder b;
        // A cell takes text, class and span, or a number alone as its span: addCell(3) is a cell
        // over three columns, not one that reads "3". The spans 2, 3, -7, 70000 and 1e12 are
        // checked below as 2, 3, 1, 1000 and 1.
        b.Run(QStringLiteral(
            "var doc = Report.newReport('Title');"
            "var t = doc.addTable('grid'); t.addColumn('c1'); t.addColumn();"
            "var r = t.addRow('odd'); r.addCell('a', 'amount', 2); r.addCell(3); r.addCell(-7);"
            "r.addCell('x', 'y', 70000); r.addCell('x', 'y', 1e12);"
            "doc.addParagraph('', 'note'); doc.addParagraph('text');"
            "doc.addImage('logo.png'); doc.addPageBreak(); doc.addFieldPageNr('pg');"
            "var s = doc.addSection('box'); s.setLink('target'); s.setPageBreakBefore();"));
        auto *document = b.Object<ReportElement>(QStringLiteral("doc"));
        QVERIFY(document);
        auto *root = dynamic_cast<Report::DocumentNode *>(document->GetNode());
        QVERIFY(root);
        QCOMPARE(root->GetTitle(), QStringLiteral("Title"));
        const QList<Report::BaseNode *> &children = root->GetChildren();
        // One child for each add call made on the document itself: table, two paragraphs, image,
        // page break, page number and section. Columns, rows and cells belong to the table.
        QCOMPARE(children.size(), 7);
        QStringList tags;
        for (Report::BaseNode *child : children)
            tags << child->GetTag();
        QCOMPARE(tags, (QStringList{"table", "p", "p", "img", "div", "field", "div"}));

        auto *table = dynamic_cast<Report::TableNode *>(children[0]);
        QVERIFY(table);
        // Columns are kept apart from the table's children, so the two columns do not show up in
        // the child count that follows.
        QCOMPARE(table->GetColumns().size(), 2);
        QCOMPARE(table->GetChildren().size(), 1);  // the row, in the body
        const QList<Report::BaseNode *> &cells = table->GetChildren()[0]->GetChildren();
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells[0]->GetColSpan(), 2);
        QCOMPARE(cells[0]->GetClassList(), QStringList{"amount"});
        QCOMPARE(cells[1]->GetColSpan(), 3);
        // A span below one is one; a huge one is cut to 1000 columns, never wrapped round.
        QCOMPARE(cells[2]->GetColSpan(), 1);
        QCOMPARE(cells[3]->GetColSpan(), 1000);
        // 1e12 reaches the slot as the script's 32-bit conversion, -727379968 (1e12 - 233 * 2^32).
        QCOMPARE(cells[4]->GetColSpan(), 1);

        QCOMPARE(children[1]->GetClassList(), QStringList{"note"});
        // An empty text adds no text node, yet the class from the second argument is still set.
        QVERIFY(children[1]->GetChildren().isEmpty());
        // A relative image name is made absolute from the base folder, here the default temporary
        // folder.
        QCOMPARE(children[3]->GetText(), QDir(QDir::tempPath()).absoluteFilePath("logo.png"));
        // A page break has no tag of its own: it is a div recognised by this class.
        QVERIFY(children[4]->GetClassList().contains("pagebreakbefore"));
        QCOMPARE(children[5]->GetText(), QStringLiteral("page-nr"));
        QCOMPARE(children[6]->GetLink(), QStringLiteral("target"));
        // The comparison depends on order: the class given at creation comes first, then the ones
        // that setLink and setPageBreakBefore append in the order they were called.
        QCOMPARE(children[6]->GetClassList(), (QStringList{"box", "link", "pagebreakbefore"}));
    }

    // Each row calls a slot on a kind of element that has no such part, for instance a column on a
    // paragraph.
    void slotsThatDoNotApplyGiveZero_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("column on a paragraph") << "Report.newReport('x').addParagraph('p').addColumn()";
        QTest::newRow("watermark of a table") << "Report.newReport('x').addTable().getWatermark()";
        QTest::newRow("header of a row") << "Report.newReport('x').addTable().addRow().getHeader()";
        QTest::newRow("footer of a text") << "Report.newReport('x').addText('t').getFooter()";
        QTest::newRow("caption of the document") << "Report.newReport('x').getCaption()";
    }
    void slotsThatDoNotApplyGiveZero()
    {
        QFETCH(QString, code);
        Builder b;
        const QScriptValue result = b.Run(code);
        // Needed beside the comparison with 0, because undefined and null would also convert to 0.
        QVERIFY(result.isNumber());
        QCOMPARE(result.toInt32(), 0);
    }

    void framesAndWatermarkAreFoundOnce()
    {
        Builder b;
        b.Run(QStringLiteral("var doc = Report.newReport('x'); var w1 = doc.getWatermark();"
                             "var w2 = doc.getWatermark(); w1.addText('DRAFT');"
                             "doc.getHeader().addParagraph('head');"
                             "var t = doc.addTable(); t.getCaption().addText('cap');"));
        auto *w1 = b.Object<ReportElement>(QStringLiteral("w1"));
        auto *w2 = b.Object<ReportElement>(QStringLiteral("w2"));
        QVERIFY(w1 && w2);
        // Compares the nodes and not the script objects: what counts is that both calls reach the
        // same place in the tree, whatever wrapper each returned.
        QCOMPARE(w1->GetNode(), w2->GetNode());
        QCOMPARE(w1->GetNode()->GetClassList(), QStringList{"watermark"});
        // The text was added through the first element and is seen through the second.
        QCOMPARE(w2->GetNode()->GetChildren().size(), 1);
        auto *root = dynamic_cast<Report::DocumentNode *>(
            b.Object<ReportElement>(QStringLiteral("doc"))->GetNode());
        QCOMPARE(root->GetWatermark(), w1->GetNode());
        QCOMPARE(root->GetHeader()->GetChildren().size(), 1);
        QVERIFY(root->GetChildren().size() == 1);  // header and watermark are no children
        auto *table = dynamic_cast<Report::TableNode *>(root->GetChildren()[0]);
        // The caption holds its own content and is reached through the table, not through the
        // table's children.
        QCOMPARE(table->GetCaption()->GetChildren().size(), 1);
        QCOMPARE(b.Run(QStringLiteral("w1.getTag()")).toString(), QStringLiteral("div"));
    }

    void defaultSheetAndAddedRules()
    {
        Builder b;
        // The second addStyle for '.total' returns the rule made by the first, so the colour joins
        // the bold weight there. The sheet then has @page, .watermark, .total and .x, four rules
        // in all.
        auto *sheet = b.Object<ReportStyleSheet>(QStringLiteral(
            "var css = Report.newStyleSheet(); css.addStyle('.total', 'font-weight: bold');"
            "css.addStyle('.total').setAttribute('color', 'red');"
            "css.parse('.x { margin-left: 5mm }'); css"));
        QVERIFY(sheet);
        RuleDump dump;
        sheet->GetStyleSheet()->Accept(&dump);
        // The two default rules, then the added ones; a selector asked twice is one rule.
        QCOMPARE(dump.order.size(), 4);
        // The margin shorthand is kept as its four sides.
        QStringList page = dump.rules.value("@page");
        // Sorted because list equality depends on order, while the order of the four sides does
        // not matter here.
        page.sort();
        QCOMPARE(page, (QStringList{"margin-bottom: 20mm", "margin-left: 20mm", "margin-right: 20mm",
                                    "margin-top: 20mm"}));
        // Checked line by line with contains, so further properties in the default rule would not
        // fail the test.
        const QStringList watermark = dump.rules.value(".watermark");
        for (const char *line : {"font-size: 16", "font-weight: bold", "color: #DDDDDD",
                                 "text-align: center", "display: inline"})
            QVERIFY2(watermark.contains(QLatin1String(line)), line);
        QVERIFY(dump.rules.value(".total").contains("font-weight: bold"));
        QVERIFY(dump.rules.value(".total").contains("color: red"));
        QVERIFY(dump.rules.value(".x").contains("margin-left: 5mm"));
    }

    void styleFilesAreReadInsideTheBaseFolderOnly()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A UTF-16 file with its byte-order mark.
        QFile file(dir.filePath("report.css"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The selector has a letter outside ASCII, so reading the file in the wrong encoding would
        // change the rule's name and the lookup below would find nothing.
        const QString css = QStringLiteral(".äx { color: blue }");
        // The mark for little-endian order. The text after it is written in the host's own byte
        // order, so the two agree on a little-endian machine.
        file.write("\xFF\xFE");
        // The length is given in bytes, two per UTF-16 unit: 19 units make 38 bytes. Without it
        // the write would stop at the first zero byte, right after the leading dot.
        file.write(reinterpret_cast<const char *>(css.utf16()), css.size() * 2);
        file.close();

        Builder b(dir.path());
        auto *sheet = b.Object<ReportStyleSheet>(QStringLiteral("Report.newStyleSheet('report.css')"));
        QVERIFY(sheet);
        RuleDump dump;
        sheet->GetStyleSheet()->Accept(&dump);
        QCOMPARE(dump.rules.value(QStringLiteral(".äx")), QStringList{"color: blue"});

        const QString security = QStringLiteral("Security error: path contains '..'");
        QCOMPARE(b.Run("Report.newStyleSheet('../x.css')").toString(), security);
        // The message shows the full path that was tried, the name joined to the base folder.
        QCOMPARE(b.Run("Report.newStyleSheet('missing.css')").toString(),
                 QStringLiteral("File not found: ") + dir.path() + QStringLiteral("/missing.css"));
        // The name itself is harmless and the folder would resolve to the right one, but a '..' in
        // the base folder is refused as well. The check therefore looks at more than the script's
        // argument.
        Builder outside(dir.path() + QStringLiteral("/sub/.."));
        QCOMPARE(outside.Run("Report.newStyleSheet('report.css')").toString(), security);
    }

    // A style file that is a FIFO or a device, or larger than a sheet may be, is not read (a
    // FIFO would block, a device never end); a text longer than a sheet may be adds nothing
    // and throws. Each names why.
    void styleFilesAndTextsOverTheirBounds()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.css")).constData(), 0600), 0);
        // A link to a device: the answer must depend on what the link leads to, not on the link
        // being an ordinary directory entry.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.css")));
        QFile large(dir.filePath("large.css"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // 4 x 1,048,576 = 4,194,304 bytes may hold the largest sheet; one more may not.
        QVERIFY(large.resize(4 * 1024 * 1024 + 1));
        large.close();
        Builder b(dir.path());
        QCOMPARE(b.Run("Report.newStyleSheet('fifo.css')").toString(),
                 "Not read: Not a regular file: " + dir.filePath("fifo.css"));
        QCOMPARE(b.Run("Report.newStyleSheet('zero.css')").toString(),
                 "Not read: Not a regular file: " + dir.filePath("zero.css"));
        QCOMPARE(b.Run("Report.newStyleSheet('large.css')").toString(),
                 "Not read: Larger than 4194304 bytes: " + dir.filePath("large.css"));

        auto *sheet = b.Object<ReportStyleSheet>(QStringLiteral("var css = Report.newStyleSheet(); css"));
        QVERIFY(sheet);
        // Taken before the refused parse, as the baseline for showing that it added nothing and
        // that the accepted one added a single rule.
        const int rules = sheet->GetStyleSheet()->GetRuleCount();
        // 1,048,574 blanks and "p{}": 1,048,577 characters; one blank less is the largest.
        const QScriptValue thrown = b.Run(
            "var text = ' '; while (text.length < 1048574) text += text;"
            "text = text.substring(0, 1048574) + 'p{}';"
            "var caught = ''; try { css.parse(text); } catch (e) { caught = String(e); } caught");
        // The loop doubles one blank up to 1,048,576, then the text is cut to 1,048,574 before the
        // rule is appended. The "Error: " prefix shows that an Error object was thrown, unlike the
        // plain texts from newStyleSheet above.
        QCOMPARE(thrown.toString(), QStringLiteral("Error: Not read: Longer than 1048576 characters"));
        QCOMPARE(sheet->GetStyleSheet()->GetRuleCount(), rules);
        // Dropping the first blank leaves exactly 1,048,576 characters, the longest text accepted.
        // The variable is still there from the previous evaluation.
        QCOMPARE(b.Run("css.parse(text.substring(1)); 'read'").toString(), QStringLiteral("read"));
        QCOMPARE(sheet->GetStyleSheet()->GetRuleCount(), rules + 1);
    }

    void theTreeLivesAsLongAsAnElementAndNoLonger()
    {
        // Weak, so that the test itself does not keep the tree alive, and declared outside the
        // block so that it can be asked after the engine is gone.
        std::weak_ptr<Report::DocumentNode> tree;
        {
            Builder b;
            // The document is a local of the function, so once it returns the script can reach
            // only the cell.
            b.Run(QStringLiteral("var cell = (function() { var doc = Report.newReport('x');"
                                 " return doc.addTable().addRow().addCell('kept'); })();"));
            auto *cell = b.Object<ReportElement>(QStringLiteral("cell"));
            QVERIFY(cell);
            tree = cell->GetReport();
            // The document's own element is gone; the cell still reaches a living tree.
            b.engine->collectGarbage();
            QVERIFY(!tree.expired());
            QCOMPARE(b.Run(QStringLiteral("cell.addText('more'); cell.getTag()")).toString(),
                     QStringLiteral("td"));
            // The text given at creation and the one added after the collection.
            QCOMPARE(cell->GetNode()->GetChildren().size(), 2);
        }
        // With the engine destroyed no node of the report is left.
        QVERIFY(tree.expired());
    }

    void previewGetsTheReportTheSheetAndTheTitle()
    {
        Builder b;
        Report::DocumentNode *shownDocument = nullptr;
        Report::CssStyleSheet *shownSheet = nullptr;
        QString shownTitle;
        int calls = 0;
        // The replacement is static, so it holds for every engine, and it captures locals by
        // reference. The previous dialog must be put back before this test returns, or a later
        // preview would write through dangling references.
        const ReportEngine::PreviewDialog previous = ReportEngine::SetPreviewDialog(
            [&](Report::DocumentNode *document, Report::CssStyleSheet *sheet, const QString &title) {
                ++calls;
                shownDocument = document;
                shownSheet = sheet;
                shownTitle = title;
            });
        b.Run(QStringLiteral("var doc = Report.newReport('x'); var p = doc.addParagraph('a');"
                             "var css = Report.newStyleSheet(); Report.preview(doc, css);"));
        auto *doc = b.Object<ReportElement>(QStringLiteral("doc"));
        QCOMPARE(calls, 1);
        QCOMPARE(shownDocument, doc->GetNode());
        QCOMPARE(shownSheet, b.Object<ReportStyleSheet>(QStringLiteral("css"))->GetStyleSheet());
        // The title comes from the builder's constructor, not from the report, which is called
        // 'x'.
        QCOMPARE(shownTitle, QStringLiteral("Script report"));
        // An element that is no document and an object that is no sheet give neither.
        b.Run(QStringLiteral("Report.preview(p, doc);"));
        QCOMPARE(calls, 2);
        QVERIFY(!shownDocument);
        QVERIFY(!shownSheet);
        ReportEngine::SetPreviewDialog(previous);
    }

    // Script arguments are outside input: every slot with every kind of wrong value answers
    // without crashing, and the tree stays whole.
    void everySlotTakesBadArguments()
    {
        Builder b;
        // 7 targets, 22 slots and 16 values give 2464 rounds, and the style part adds 17 for the
        // same values plus the big text. The counter stands outside the try block, so a round that
        // throws still counts and the total proves that the loops ran to their end. The big text
        // has 1,048,576 characters, the joins between one more empty array entries.
        b.Run(QStringLiteral(
            "var big = new Array(1024 * 1024 + 1).join('x');\n"
            "var values = [undefined, null, 1, -1, 1e12, NaN, {}, function() {}, new Date(2014, 0, 1),"
            " '&&&', '|||', 'Gr=', '[', ':', '../../etc/passwd', [1, 2]];\n"
            "var doc = Report.newReport('x');\n"
            "var targets = [doc, doc.addTable(), doc.addParagraph('p'), doc.getHeader(),"
            " doc.addTable().addRow(), doc.addTable().getCaption(), doc.getWatermark()];\n"
            "var slots = ['addClass', 'addSection', 'addParagraph', 'addText', 'addTable', 'addColumn',"
            " 'addRow', 'addCell', 'addLineBreak', 'addPageBreak', 'addImage', 'addFieldPageNr',"
            " 'getWatermark', 'getHeader', 'getFooter', 'getCaption', 'getTag', 'setOutline',"
            " 'setBookmark', 'setLink', 'setPageBreakBefore', 'setUrlLink'];\n"
            "var calls = 0;\n"
            "targets.forEach(function(t) { slots.forEach(function(s) { values.forEach(function(v) {\n"
            "  try { t[s](v); t[s](v, v); t[s](v, v, v); } catch (e) {}\n"
            "  ++calls; }); }); });\n"
            // The 1 MB text once per slot: each node keeps its own copy.
            "slots.forEach(function(s) { try { doc[s](big); doc[s](big, big); } catch (e) {} });\n"
            "var css = Report.newStyleSheet();\n"
            "values.concat([big]).forEach(function(v) {\n"
            "  try { css.addStyle(v); css.addStyle(v, v); css.parse(v); css.addStyle('.a').setAttribute(v, v);"
            " Report.newStyleSheet(v); Report.newReport(v); } catch (e) {}\n"
            "  ++calls; });\n"
            "calls;"));
        // Asked before the next evaluation, which would reset the exception state.
        QVERIFY(!b.engine->hasUncaughtException());
        QCOMPARE(b.Run(QStringLiteral("calls")).toInt32(), 7 * 22 * 16 + 17);
        auto *document = b.Object<ReportElement>(QStringLiteral("doc"));
        QVERIFY(document);
        QVERIFY(!document->GetNode()->GetChildren().isEmpty());
    }

    // A tree a script put together in odd places (cells outside rows, rows in paragraphs,
    // content in columns, a cell spanning 70000 columns) is laid out without harm and soon.
    void oddTreesLayOut()
    {
        ImpostazioniBase settings;
        // The settings and the message manager are process-wide. The previous ones are kept here
        // and restored at the end, because the replacements are locals of this test.
        ImpostazioniBase *previousSettings = GetImpostazioniBase();
        SetImpostazioniBase(&settings);
        MsgMgr messages;
        MsgMgr *previousMessages = kiv::GetDocumentMsgMgr();
        kiv::SetDocumentMsgMgr(&messages);
        WaitTool tool;
        Builder b;
        bool laidOut = false;
        // The script call does not return while the preview is open, so the window has to be
        // closed from within its own event loop. The timer is started before the script and looks
        // for the window every 20 ms.
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *preview = qobject_cast<DlgPrintPreview2 *>(QApplication::activeModalWidget())) {
                // Read before the window is dismissed. If no preview ever opened, the flag stays
                // false and the test fails.
                laidOut = preview->GetOutput() != nullptr;
                preview->reject();
            }
        });
        closer.start();
        // No preview dialog is substituted here, so the real window lays the tree out. Spans are
        // bounded when the cell is made, as the first test shows: 70000 arrives as 1000 and 0 as
        // 1.
        b.Run(QStringLiteral(
            "var doc = Report.newReport('odd'); doc.addCell('loose', 'c', 5);"
            "doc.addParagraph('p').addRow().addCell('in a paragraph');"
            "var t = doc.addTable(); t.addColumn().addParagraph('in a column'); t.addCell(0);"
            "t.getCaption().addTable().addRow().addCell('nested', '', 70000);"
            "doc.getWatermark().addTable(); doc.addImage('missing.png'); doc.addFieldPageNr();"
            "doc.getFooter().addPageBreak(); doc.addRow().addRow().addText('deep');"
            "Report.preview(doc, Report.newStyleSheet());"));
        closer.stop();
        QVERIFY(!b.engine->hasUncaughtException());
        QVERIFY(laidOut);
        kiv::SetDocumentMsgMgr(previousMessages);
        SetImpostazioniBase(previousSettings);
    }

    void previewRunsTheRealWindowOffscreen()
    {
        ImpostazioniBase settings;
        ImpostazioniBase *previousSettings = GetImpostazioniBase();
        SetImpostazioniBase(&settings);
        MsgMgr messages;
        MsgMgr *previousMessages = kiv::GetDocumentMsgMgr();
        kiv::SetDocumentMsgMgr(&messages);
        WaitTool tool;

        Builder b;
        QString title;
        bool laidOut = false;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *preview = qobject_cast<DlgPrintPreview2 *>(QApplication::activeModalWidget())) {
                title = preview->windowTitle();
                laidOut = preview->GetOutput() != nullptr;
                preview->reject();
            }
        });
        closer.start();
        // A fallback against hanging: if another modal window is in the way, the closer does not
        // recognise it, and this closes it after ten seconds. It captures no locals because it can
        // still be pending when the test has returned.
        QTimer::singleShot(10000, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        b.Run(QStringLiteral("var doc = Report.newReport('Own title'); doc.addParagraph('Hello');"
                             "Report.preview(doc, Report.newStyleSheet());"));
        closer.stop();
        // The window carries the builder's title even though the report has one of its own.
        QCOMPARE(title, QStringLiteral("Script report"));
        QVERIFY(laidOut);

        // Put back before the local message manager and settings are destroyed, so that no later
        // code reaches them through the globals.
        kiv::SetDocumentMsgMgr(previousMessages);
        SetImpostazioniBase(previousSettings);
    }
};

// Supplies the QApplication that the preview windows and the timers' event loop depend on.
QTEST_MAIN(TestScriptReportObjects)
#include "tst_scriptreportobjects.moc"
