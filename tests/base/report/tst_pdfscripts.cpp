// Text of every script in a report PDF, checked from outside: the file is sound (qpdf), every
// font is embedded (pdffonts) and the text comes back unchanged (pdftotext). The fonts are
// those scripts/install-deps.sh installs: Liberation (Latin, Greek, Cyrillic), DejaVu
// (Hebrew, Arabic, the rupee sign), Loma (Thai) and WenQuanYi Micro Hei (Chinese, Japanese,
// Korean). A character no installed font has is drawn as a replacement mark and posted once.
#include "kivtest.h"
#include "scripttexts.h"

#include "appglobals.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "msgmgr.h"
#include "reportpdfout.h"
#include "sectionnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Report;

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

Run RunTool(const QString &program, const QStringList &arguments, bool mergeErrors = true)
{
    QProcess process;
    if (mergeErrors)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(-1))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

const QString kLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString kWenQuanYi = QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");

struct TextAndFont
{
    const char *name;
    QString text;
    // The font file the text needs beside Liberation Sans; empty when Liberation has it all.
    QString needs;
};

QVector<TextAndFont> Texts()
{
    QVector<TextAndFont> texts;
    for (const kivtest::ScriptText &entry : kivtest::ScriptTexts()) {
        QString needs;
        if (qstrcmp(entry.name, "cjk") == 0)
            needs = kWenQuanYi;
        else if (qstrcmp(entry.name, "currencies") == 0)
            needs = kDejaVu + QStringLiteral("DejaVuSans.ttf"); // the rupee sign
        texts.append({entry.name, entry.text, needs});
    }
    return texts;
}

// pdftotext marks right-to-left runs with embedding controls; the letters are what counts.
QString WithoutDirectionMarks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E]")));
    return text;
}

bool Installed(const QString &file)
{
    return file.isEmpty() || QFileInfo::exists(file);
}

void RequireTools()
{
    for (const char *tool : {"qpdf", "pdffonts", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL("qpdf and poppler-utils are not installed: scripts/install-deps.sh installs "
                  "them for the tests");
    }
    if (!QFileInfo::exists(kLiberation + QStringLiteral("LiberationSans-Regular.ttf")))
        QSKIP("fonts-liberation2 is not installed");
}

// Every line of pdffonts after its two header lines, with its "emb" column.
QStringList FontLines(const QString &path)
{
    const Run fonts = RunTool(QStringLiteral("pdffonts"), {path}, false);
    QStringList lines = fonts.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2);
}

// The texts in a table of one column, one row each, as the table printouts make them.
DocumentNode *TableDocument(const QStringList &texts)
{
    auto *document = new DocumentNode;
    auto *table = new TableNode;
    for (const QString &text : texts) {
        auto *row = new TableRowNode;
        row->AddCell(text);
        table->AddChild(row);
    }
    document->AddChild(table);
    return document;
}

} // namespace

class PdfScriptsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(CreateAppGlobals()); }
    void cleanupTestCase() { DeleteAppGlobals(); }

    void everyScriptComesBack()
    {
        RequireTools();
        QStringList texts, missing;
        for (const TextAndFont &entry : Texts()) {
            if (Installed(entry.needs))
                texts << entry.text;
            else
                missing << QString::fromLatin1(entry.name);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scripts.pdf"));
        std::unique_ptr<DocumentNode> document(TableDocument(texts));
        CssStyleSheet sheet;
        ReportPdfOut out;
        out.SetTitle(texts.first() + QLatin1Char(' ') + texts.last());
        QVERIFY2(out.Write(document.get(), &sheet), qPrintable(out.GetErrorText()));
        QVERIFY2(out.SaveToFile(path), qPrintable(out.GetErrorText()));

        const Run check = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        const QStringList fonts = FontLines(path);
        QVERIFY(!fonts.isEmpty());
        for (const QString &line : fonts) {
            // name type encoding emb sub uni object generation: "yes" in emb and sub.
            QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+yes\\s+yes\\s"))),
                     qPrintable(line));
        }
        // pdftotext joins one-letter words of even spacing ("x y" reads "xy") unless asked
        // for the raw order, which in turn gives right-to-left text as drawn: each text must
        // come back from one of the two.
        const Run text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, false);
        const Run raw = RunTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-raw"), path, QStringLiteral("-")}, false);
        const QString back = WithoutDirectionMarks(text.output + raw.output);
        for (const QString &expected : texts)
            QVERIFY2(back.contains(expected), qPrintable(expected + QStringLiteral(" in ") + back));
        const Run info = RunTool(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.output.contains(texts.first() + QLatin1Char(' ') + texts.last()),
                 qPrintable(info.output));
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("fonts for these texts are not installed: ") +
                             missing.join(QStringLiteral(", "))));
    }

    // A subset can keep a character's code and width and still lose its outline (a composite
    // glyph without its components): each letter alone on a page must leave ink there.
    void everyCharacterHasInk()
    {
        RequireTools();
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QFAIL("poppler-utils is not installed");
        QVector<uint> letters;
        for (const TextAndFont &entry : Texts()) {
            if (!Installed(entry.needs))
                continue;
            for (uint code : entry.text.toUcs4()) {
                if (!QChar::isSpace(code) && !letters.contains(code))
                    letters.append(code);
            }
        }
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("div.h { height: 100; font-size: 40pt }"));
        DocumentNode document;
        for (uint code : letters) {
            auto *block = new SectionNode(QStringLiteral("h"));
            block->AddText(QString::fromUcs4(&code, 1));
            document.AddChild(block);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("letters.pdf"));
        ReportPdfOut out;
        out.SetPageSize(100, 100);
        QVERIFY(out.Write(&document, &sheet));
        QVERIFY(out.SaveToFile(path));
        QCOMPARE(out.GetPagesWritten(), letters.size());
        const QString prefix = dir.filePath(QStringLiteral("page"));
        QCOMPARE(RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"),
                                                      QStringLiteral("36"), path, prefix})
                     .exitCode,
                 0);
        const QStringList pages =
            QDir(dir.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name);
        QCOMPARE(pages.size(), letters.size());
        for (int i = 0; i < pages.size(); ++i) {
            QFile file(dir.filePath(pages[i]));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray data = file.readAll();
            // "P5", width, height, 255, then one byte per pixel: the last w × h bytes.
            const QList<QByteArray> header = data.left(40).split('\n');
            const QList<QByteArray> size = header.value(1).split(' ');
            const int pixels = size.value(0).toInt() * size.value(1).toInt();
            QVERIFY(pixels > 0 && pixels <= data.size());
            const QByteArray image = data.right(pixels);
            const auto ink =
                std::count_if(image.begin(), image.end(), [](char c) { return quint8(c) < 128; });
            QVERIFY2(ink > 0, qPrintable(QString::fromUcs4(&letters[i], 1) + QStringLiteral(" U+") +
                                         QString::number(letters[i], 16)));
        }
    }

    void oneReportWithEveryScriptStaysSmall()
    {
        RequireTools();
        if (!Installed(kWenQuanYi))
            QSKIP("fonts-wqy-microhei is not installed: the size is checked with CJK text");
        QStringList texts;
        for (const TextAndFont &entry : Texts())
            texts << entry.text;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("small.pdf"));
        std::unique_ptr<DocumentNode> document(TableDocument(texts));
        CssStyleSheet sheet;
        ReportPdfOut out;
        QVERIFY(out.Write(document.get(), &sheet));
        QVERIFY(out.SaveToFile(path));
        // Whole embedded fonts would be far larger (DejaVu Sans alone is 740 KB, WenQuanYi
        // Micro Hei 5 MB); subsets of a few dozen glyphs each stay small.
        QVERIFY2(QFileInfo(path).size() < 150 * 1024,
                 qPrintable(QString::number(QFileInfo(path).size())));
        QCOMPARE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
    }

    void characterWithoutFontIsMarkedAndPostedOnce()
    {
        RequireTools();
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        QVERIFY(messages);
        messages->ClearList(true);
        const int before = messages->GetMessageCount();
        // U+13000 (an Egyptian hieroglyph) and U+E000 (private use): no Debian font of the
        // chain has them. Two rows, two documents: still one notice.
        const QString hieroglyph = QString::fromUcs4(U"\U00013000");
        const QString privateUse = QStringLiteral("\uE000");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("marks.pdf"));
        CssStyleSheet sheet;
        ReportPdfOut out;
        std::unique_ptr<DocumentNode> first(
            TableDocument({QStringLiteral("a") + hieroglyph + QStringLiteral("b"), privateUse}));
        std::unique_ptr<DocumentNode> second(TableDocument({privateUse + QStringLiteral("c")}));
        QVERIFY(out.Write(first.get(), &sheet));
        QVERIFY(out.Write(second.get(), &sheet));
        QVERIFY2(out.SaveToFile(path), qPrintable(out.GetErrorText()));
        QCOMPARE(messages->GetMessageCount(), before + 1);
        const Run text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}, false);
        QVERIFY2(text.output.contains(QStringLiteral("a\uFFFDb")), qPrintable(text.output));
        QVERIFY2(text.output.contains(QStringLiteral("\uFFFDc")), qPrintable(text.output));
        QCOMPARE(RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(PdfScriptsTest)
#include "tst_pdfscripts.moc"
