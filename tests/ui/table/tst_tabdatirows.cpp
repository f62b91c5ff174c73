// The export of a table view's rows to a text file and the import of rows into it: what the
// selection decides, the question before a file is replaced, a file that cannot be written,
// and an import without column names. On the test kind's transactions table (view 1: Doc,
// Amount, Date, Notes, Account, Qty hidden), real widgets, dialogs scripted.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "defstrutdatiexport.h"
#include "msgmgr.h"
#include "righetestoreader.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

#include <climits>

using namespace kivtest;

namespace {

// Six rows: Doc 1..6, Amount i.50 on the odd ones, Notes "n<i>", Qty 7 (hidden).
QVector<RowValues> SixRows()
{
    QVector<RowValues> rows;
    for (int i = 1; i <= 6; ++i) {
        RowValues row;
        row.insert(KivTestKind::COL_DOC, QString::number(i));
        if (i % 2 == 1)
            row.insert(KivTestKind::COL_AMOUNT, QString::number(i) + QLatin1String(".50"));
        row.insert(KivTestKind::COL_NOTES, QStringLiteral("n%1").arg(i));
        row.insert(1020, QStringLiteral("7"));
        rows.append(row);
    }
    return rows;
}

// The text line of row i (from 1) of SixRows with the five shown columns.
QString Line(int i)
{
    const QString amount = i % 2 == 1 ? QString::number(i) + QLatin1String(".50") : QString();
    return QStringLiteral("%1\t%2\t\tn%1\t\r\n").arg(i).arg(amount);
}

const QString Header = QStringLiteral("Doc\tAmount\tDate\tNotes\tAccount\r\n");

QString ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList MessageIds()
{
    QStringList ids;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        ids.append(messages->GetMessage(id).msgId);
    return ids;
}

// Installs a text-export dialog that records what it was offered and answers with a file and
// the format 1; restores the previous one when it goes.
struct ExportAnswer
{
    explicit ExportAnswer(const QString &file)
    {
        previous = TabDatiView::SetTxtExportDialog(
            [this, file](DefStrutDatiExport &options, TabDatiView *) {
                ++shown;
                offeredSelection = options.soloSelezione;
                options.csFileName = file;
                options.formato = 1;
                return true;
            });
    }
    ~ExportAnswer() { TabDatiView::SetTxtExportDialog(previous); }
    ExportAnswer(const ExportAnswer &) = delete;
    ExportAnswer &operator=(const ExportAnswer &) = delete;

    TabDatiView::TxtExportDialog previous;
    int shown = 0;
    bool offeredSelection = false;
};

} // namespace

class TabDatiRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        QVERIFY(m_dir.isValid());
    }
    void init() { ToolMgr::GetMsgMgr()->ClearList(true); }

    // One selected cell: the option is offered off and the whole table is written, visible
    // columns only, with the XML names as header.
    void oneCellExportsTheWholeTable()
    {
        TableViewFixture f(SixRows());
        const QString file = m_dir.filePath(QStringLiteral("one cell.txt"));
        ExportAnswer answer(file);
        f.SetCurrent(2, C_NOTES);
        f.view->RigheEsportaTxt();
        QCOMPARE(answer.shown, 1);
        QVERIFY(!answer.offeredSelection);
        QString expected = Header;
        for (int i = 1; i <= 6; ++i)
            expected += Line(i);
        // One line feed closes the text.
        QCOMPARE(ReadFile(file), expected + QLatin1Char('\n'));
    }

    // Rows 3 to 5 selected whole: those rows, every shown column.
    void wholeRowsExportThoseRows()
    {
        TableViewFixture f(SixRows());
        const QString file = m_dir.filePath(QStringLiteral("rows.txt"));
        ExportAnswer answer(file);
        f.table()->setFocus();
        f.table()->selectionModel()->select(
            QItemSelection(f.Index(2, 0), f.Index(4, f.model()->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        f.view->RigheEsportaTxt();
        QVERIFY(answer.offeredSelection);
        QCOMPARE(ReadFile(file), Header + Line(3) + Line(4) + Line(5) + QLatin1Char('\n'));
    }

    // A block of Amount..Notes in rows 2 and 3 with Date excluded from print: the selected
    // shown columns without Date.
    void blockWithAnExcludedColumn()
    {
        StruTabella structure = MakeStructure();
        structure.SetColumnAttributeAll(KivTestKind::COL_DATE, TipoDefCampo::AttrExcludeFromPrint,
                                        QStringLiteral("1"));
        TableViewFixture f(SixRows(), structure);
        const QString file = m_dir.filePath(QStringLiteral("block.txt"));
        ExportAnswer answer(file);
        f.table()->setFocus();
        f.table()->selectionModel()->select(QItemSelection(f.Index(1, C_AMOUNT), f.Index(2, C_NOTES)),
                                            QItemSelectionModel::ClearAndSelect);
        f.view->RigheEsportaTxt();
        QVERIFY(answer.offeredSelection);
        QCOMPARE(ReadFile(file), QStringLiteral("Amount\tNotes\r\n\tn2\r\n3.50\tn3\r\n\n"));
    }

    // Two blocks: the message, no dialog, no file.
    void twoBlocksRefused()
    {
        TableViewFixture f(SixRows());
        const QString file = m_dir.filePath(QStringLiteral("blocks.txt"));
        ExportAnswer answer(file);
        QItemSelection blocks(f.Index(0, C_DOC), f.Index(1, C_DOC));
        blocks.select(f.Index(3, C_NOTES), f.Index(4, C_NOTES));
        f.table()->selectionModel()->select(blocks, QItemSelectionModel::ClearAndSelect);
        f.view->RigheEsportaTxt();
        QCOMPARE(answer.shown, 0);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(MessageIds(), QStringList{QStringLiteral("AppMsg::ERR_SELEZIONENONCONTIGUA")});
        QVERIFY(ToolMgr::GetMsgMgr()->GetMessagesText().contains(
            QStringLiteral("That command cannot be used on multiple selections")));
    }

    // An existing file and Cancel: nothing is written; Ok replaces it.
    void existingFileAsked()
    {
        TableViewFixture f(SixRows());
        const QString file = m_dir.filePath(QStringLiteral("existing.txt"));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ExportAnswer answer(file);
        f.SetCurrent(0, C_DOC);
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel,
                              QStringLiteral("\n\r  File already exists: Rewrite?"));
            f.view->RigheEsportaTxt();
            QCOMPARE(dialogs.Questions().size(), 1);
            QVERIFY(dialogs.Questions().first().text.startsWith(file));
        }
        QCOMPARE(ReadFile(file), QStringLiteral("old"));
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Ok);
            f.view->RigheEsportaTxt();
        }
        QVERIFY(ReadFile(file).startsWith(Header));
    }

    // A file that cannot be written is reported (the folder does not exist: no user can write
    // there).
    void unwritableFileReported()
    {
        TableViewFixture f(SixRows());
        const QString file = m_dir.filePath(QStringLiteral("no such folder/out.txt"));
        ExportAnswer answer(file);
        f.SetCurrent(0, C_DOC);
        f.view->RigheEsportaTxt();
        QCOMPARE(MessageIds(), QStringList{QStringLiteral("AppMsg::ERR_FILENONSCRIVE")});
        const MsgMgr *messages = ToolMgr::GetMsgMgr();
        QCOMPARE(messages->GetMessage(messages->GetMessageIds().first()).extraText, file);
        QVERIFY(!QFile::exists(file));
    }

    // Without column names the text fields go to the shown columns in order, whatever their
    // names; the rows are appended and the import is enabled only with the reader installed.
    void importWithoutHeaders()
    {
        TableViewFixture f(SixRows());
        f.view->AggiornaDataActions();
        QVERIFY(!f.view->action(QStringLiteral("RigheImporta"))->isEnabled());
        RigheTestoReader::Installa();
        f.view->AggiornaDataActions();
        QVERIFY(f.view->action(QStringLiteral("RigheImporta"))->isEnabled());
        // Every row export has its writer.
        for (const char *name :
             {"RigheEsportaExcel", "RigheEsportaHtml", "RigheEsportaXml", "RigheEsportaPdf"})
            QVERIFY2(f.view->action(QString::fromLatin1(name))->isEnabled(), name);

        const QString file = m_dir.filePath(QStringLiteral("import.txt"));
        {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("x\t12.5\t2023-03-04\r\ny\t\t\tnote\r\n");
        }
        const TabDatiView::TxtImportDialog previous = TabDatiView::SetTxtImportDialog(
            [file](DefStrutDatiExport &options, TabDatiView *) {
                options.csFileName = file;
                options.formato = 1;
                options.conTitoliColonne = false;
                return true;
            });
        f.view->RigheImporta();
        TabDatiView::SetTxtImportDialog(previous);
        RigheTestoReader::Disinstalla();
        QCOMPARE(f.doc.mov->GetRowCount(), 8);
        QCOMPARE(f.Cell(6, KivTestKind::COL_DOC), QStringLiteral("x"));
        QCOMPARE(f.Cell(6, KivTestKind::COL_AMOUNT), QStringLiteral("12.50"));
        QCOMPARE(f.Cell(6, KivTestKind::COL_DATE), QStringLiteral("20230304"));
        QCOMPARE(f.Cell(7, KivTestKind::COL_DOC), QStringLiteral("y"));
        QCOMPARE(f.Cell(7, KivTestKind::COL_NOTES), QStringLiteral("note"));
    }

    // The preparation of the other file exports: selection rules, its dialog on a copy of
    // the options, the question before an existing file is replaced.
    void prepareOtherExports()
    {
        TableViewFixture f(SixRows());
        const QString existing = m_dir.filePath(QStringLiteral("prepared.xml"));
        {
            QFile old(existing);
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        int shown = 0;
        bool accept = true;
        QString answerFile;
        TabDatiView::RigheExportOpzioni offered;
        const TabDatiView::ConvertOptionsDialog previous = TabDatiView::SetConvertOptionsDialog(
            [&](TabDatiView::RigheExportOpzioni &options, TabDatiView *) {
                ++shown;
                offered = options;
                options.nomeFile = answerFile;
                return accept;
            });

        // Rows 2 and 3 whole: the area is those rows, every column.
        f.table()->selectionModel()->select(
            QItemSelection(f.Index(1, 0), f.Index(2, f.model()->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        TabDatiView::RigheExportOpzioni options;
        options.formato = 2;
        options.nomeFile = QStringLiteral("proposed.xml");
        answerFile = m_dir.filePath(QStringLiteral("new.xml"));
        QVERIFY(f.view->RigheEsportaPrepara(options));
        QVERIFY(offered.conArea);
        QCOMPARE(offered.primaRiga, 1);
        QCOMPARE(offered.ultimaRiga, 2);
        QCOMPARE(offered.primaColonna, 0);
        QCOMPARE(offered.ultimaColonna, INT_MAX);
        QCOMPARE(options.nomeFile, answerFile);

        // Cancelled: false, the options as they were.
        accept = false;
        TabDatiView::RigheExportOpzioni kept;
        kept.nomeFile = QStringLiteral("kept.xml");
        QVERIFY(!f.view->RigheEsportaPrepara(kept));
        QCOMPARE(kept.nomeFile, QStringLiteral("kept.xml"));

        // An existing file and Cancel in the question.
        accept = true;
        answerFile = existing;
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("File already exists"));
            QVERIFY(!f.view->RigheEsportaPrepara(kept));
        }

        // Two blocks: the message, no dialog.
        const int before = shown;
        QItemSelection blocks(f.Index(0, C_DOC), f.Index(0, C_DOC));
        blocks.select(f.Index(3, C_NOTES), f.Index(3, C_NOTES));
        f.table()->selectionModel()->select(blocks, QItemSelectionModel::ClearAndSelect);
        QVERIFY(!f.view->RigheEsportaPrepara(kept));
        QCOMPARE(shown, before);
        QCOMPARE(MessageIds(), QStringList{QStringLiteral("AppMsg::ERR_SELEZIONENONCONTIGUA")});
        TabDatiView::SetConvertOptionsDialog(previous);
    }

    // The XML export of the view's rows: the last options of the table offered, the selected
    // rows written in the document's XML form, the options kept for the next export.
    void xmlExportOfSelectedRows()
    {
        TableViewFixture f(SixRows());
        f.doc.document.EnsureSystemTable();
        const QString file = m_dir.filePath(QStringLiteral("rows.xml"));
        QStringList offered;
        const TabDatiView::ConvertOptionsDialog previous = TabDatiView::SetConvertOptionsDialog(
            [&](TabDatiView::RigheExportOpzioni &options, TabDatiView *) {
                offered << options.nomeFile;
                options.nomeFile = file;
                options.apriDopoExport = false;
                return true;
            });
        f.table()->selectionModel()->select(
            QItemSelection(f.Index(1, 0), f.Index(2, f.model()->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        f.view->RigheEsportaXml();
        QCOMPARE(offered.size(), 1);
        QVERIFY2(offered.first().endsWith(QLatin1String(".Transactions.xml")),
                 qPrintable(offered.first()));
        const QString xml = ReadFile(file);
        QVERIFY(xml.startsWith(QLatin1String("<?xml version=\"1.0\"?>\n<AC2 version=\"1.0\">\n")));
        QCOMPARE(xml.count(QLatin1String("<Row ID=")), 2);
        QVERIFY(xml.contains(QLatin1String("<Row ID=\"2\">")));
        QVERIFY(xml.contains(QLatin1String("<Notes>n3</Notes>")));
        QVERIFY(xml.endsWith(QLatin1String("</AC2>")));
        QVERIFY(f.doc.document.IsModified());

        // The next export offers the name kept; Cancel in the question keeps the file.
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("File already exists"));
            f.view->RigheEsportaXml();
        }
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.at(1), file);
        QCOMPARE(ReadFile(file), xml);
        TabDatiView::SetConvertOptionsDialog(previous);
    }

    // The workbook and page exports of rows 3 to 5: those rows only; a cancelled options
    // dialog writes nothing.
    void workbookAndPageOfSelectedRows()
    {
        TableViewFixture f(SixRows());
        f.doc.document.EnsureSystemTable();
        QString file;
        bool accept = true;
        const TabDatiView::ConvertOptionsDialog previous = TabDatiView::SetConvertOptionsDialog(
            [&](TabDatiView::RigheExportOpzioni &options, TabDatiView *) {
                options.nomeFile = file;
                options.apriDopoExport = false;
                return accept;
            });
        f.table()->selectionModel()->select(
            QItemSelection(f.Index(2, 0), f.Index(4, f.model()->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);

        file = m_dir.filePath(QStringLiteral("rows.xls"));
        f.view->RigheEsportaExcel();
        const QString workbook = ReadFile(file);
        QVERIFY(workbook.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                  "<?mso-application progid=\"Excel.Sheet\"?>")));
        QCOMPARE(workbook.count(QLatin1String("<Worksheet ")), 1);
        // Rows 3, 4 and 5 on sheet rows 12, 13 and 14, each with its own row number.
        QCOMPARE(workbook.count(QLatin1String("ss:StyleID=\"\">")), 3);
        for (int row = 3; row <= 5; ++row) {
            QVERIFY(workbook.contains(QStringLiteral("<Row ss:Index=\"%1\" ss:StyleID=\"\">\n"
                                                     "<Cell ss:Index=\"2\"><Data ss:Type="
                                                     "\"Number\">%2</Data>")
                                          .arg(row + 9)
                                          .arg(row)));
        }
        QVERIFY(workbook.contains(QLatin1String(">n3</Data>")));
        QVERIFY(!workbook.contains(QLatin1String(">n2</Data>")));
        QVERIFY(workbook.endsWith(QLatin1String("</Workbook>")));

        file = m_dir.filePath(QStringLiteral("rows.html"));
        f.view->RigheEsportaHtml();
        const QString page = ReadFile(file);
        QVERIFY(page.startsWith(QLatin1String("<!DOCTYPE html PUBLIC")));
        QCOMPARE(page.count(QLatin1String("<tr class=\"")), 3 + 1);
        QVERIFY(page.contains(QLatin1String(">n3</div>")));
        QVERIFY(!page.contains(QLatin1String(">n2</div>")));
        QVERIFY(page.endsWith(QLatin1String("</body></html>")));

        accept = false;
        file = m_dir.filePath(QStringLiteral("cancelled.html"));
        f.view->RigheEsportaHtml();
        f.view->RigheEsportaExcel();
        QVERIFY(!QFile::exists(file));
        TabDatiView::SetConvertOptionsDialog(previous);
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<TabDatiRowsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tabdatirows.moc"
