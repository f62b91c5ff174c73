// The row exports of a table view through their real option dialogs: the pages offered, the
// selected block exported or, unticked, the whole table, and the written workbook accepted by
// an outside XML checker. On the test kind's transactions table (view 1: Doc, Amount, Date,
// Notes, Account, Qty hidden).
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "dlgconverttoexcelbase.h"
#include "dlgconverttopdfbase.h"
#include "modaldialogs.h"
#include "msgmgr.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kivtest;

namespace {

// Six rows: Doc 1..6, Notes "n<i>".
QVector<RowValues> SixRows()
{
    // Only Doc and Notes are filled. Notes is the fourth visible column, outside a Doc to Date
    // block, so an "n" value in a file shows that the export went beyond such a block.
    QVector<RowValues> rows;
    for (int i = 1; i <= 6; ++i) {
        RowValues row;
        row.insert(KivTestKind::COL_DOC, QStringLiteral("d%1").arg(i));
        row.insert(KivTestKind::COL_NOTES, QStringLiteral("n%1").arg(i));
        rows.append(row);
    }
    return rows;
}

// A file that is missing or cannot be opened gives an empty string. Checks for absent text would
// pass on that, so a caller should first check for text that must be present.
QString ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Tabs(QWidget *dialog)
{
    // The dialog must own a child named "tabWidget", since the pointer is used unchecked. The
    // labels come back in page order, so a comparison also covers the sequence of the pages.
    auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->tabText(i);
    return labels;
}

// True when xmllint reads the file as well-formed XML; skipped without the tool.
bool WellFormed(const QString &fileName, QString &error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (tool.isEmpty()) {
        // The result is still true here. The callers in this file print the text only on failure,
        // so a machine without the tool passes silently.
        error = QStringLiteral("no xmllint");
        return true;
    }
    QProcess run;
    run.start(tool, {QStringLiteral("--noout"), fileName});
    // No time limit: the exit code and the error output are complete only once the process has
    // ended.
    run.waitForFinished(-1);
    error = QString::fromLocal8Bit(run.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash of the tool is tested
    // first. xmllint returns a nonzero code for malformed input.
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

} // namespace

// Each test builds its own table and document. Only the temporary folder is shared, so every test
// writes under its own file name.
class RowExportDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // A failure here makes Qt Test skip the test functions, which could not write their files
        // without the folder.
        QVERIFY(m_dir.isValid());
    }

    // A 2 x 3 block (rows 2-3, columns Doc to Date) goes out alone; the dialog shows one tab
    // with the selection box checked.
    void excelOfASelectedBlock()
    {
        TableViewFixture f(SixRows());
        f.doc.document.EnsureSystemTable();
        // Indexes count from zero: (1, 0) to (2, 2) covers d2 and d3 in Doc, with the Amount and
        // Date cells beside them.
        f.table()->selectionModel()->select(QItemSelection(f.Index(1, 0), f.Index(2, 2)),
                                            QItemSelectionModel::ClearAndSelect);
        const QString file = m_dir.filePath(QStringLiteral("block.xls"));
        ModalDialogs answers;
        QStringList tabs;
        bool checked = false;
        bool enabled = false;
        // The answer is registered before the export starts, because the call below returns only
        // after its dialog has closed. The lambda just copies the state out: a QCOMPARE inside it
        // would return from the lambda alone, leaving the dialog without its button press and the
        // test running on.
        answers.Run<DlgConvertToExcelBase>([&](DlgConvertToExcelBase *dialog) {
            tabs = Tabs(dialog);
            auto *selection =
                dialog->findChild<QCheckBox *>(QStringLiteral("exportSelectionOnlyCheckBox"));
            checked = selection->isChecked();
            enabled = selection->isEnabled();
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
            // Unticked so that the finished workbook is not opened in an outside program during
            // the run.
            dialog->findChild<QCheckBox *>(QStringLiteral("displayFileImmediatelyCheckBox"))
                ->setChecked(false);
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        f.view->RigheEsportaExcel();
        // Zero left means the dialog did appear and was answered. Otherwise the values below would
        // still be the initial ones.
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(tabs, QStringList({QStringLiteral("Base")}));
        QVERIFY(checked);
        QVERIFY(enabled);
        const QString workbook = ReadFile(file);
        // The leading ">" and the closing tag pin the whole cell value, so a longer text that
        // merely contains d2 does not match.
        QVERIFY(workbook.contains(QLatin1String(">d2</Data>")));
        QVERIFY(workbook.contains(QLatin1String(">d3</Data>")));
        // d1 and d4 are the rows just above and below the block. n2 and n3 share its rows but lie
        // one column past its right edge.
        for (const char *absent : {">d1</Data>", ">d4</Data>", ">n2</Data>", ">n3</Data>"})
            QVERIFY2(!workbook.contains(QLatin1String(absent)), absent);
        QString error;
        QVERIFY2(WellFormed(file, error), qPrintable(error));
    }

    // Unticking "Export selection only" exports the whole table.
    void untickedSelectionExportsEverything()
    {
        TableViewFixture f(SixRows());
        f.doc.document.EnsureSystemTable();
        // The same block as in the test above, so that the unticked box alone accounts for the
        // different result.
        f.table()->selectionModel()->select(QItemSelection(f.Index(1, 0), f.Index(2, 2)),
                                            QItemSelectionModel::ClearAndSelect);
        const QString file = m_dir.filePath(QStringLiteral("all.xls"));
        ModalDialogs answers;
        answers.Run<DlgConvertToExcelBase>([&](DlgConvertToExcelBase *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("exportSelectionOnlyCheckBox"))
                ->setChecked(false);
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
            dialog->findChild<QCheckBox *>(QStringLiteral("displayFileImmediatelyCheckBox"))
                ->setChecked(false);
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        f.view->RigheEsportaExcel();
        const QString workbook = ReadFile(file);
        // Notes lies outside the selected columns, and rows 1, 4, 5 and 6 outside the selected
        // rows. Finding n1 to n6 therefore proves that the export widened in both directions.
        for (int i = 1; i <= 6; ++i)
            QVERIFY2(workbook.contains(QStringLiteral(">n%1</Data>").arg(i)),
                     qPrintable(QString::number(i)));
    }

    // The Pdf dialog of rows: one page without the headers; a cancelled dialog writes nothing.
    void pdfDialogCancelledWritesNothing()
    {
        TableViewFixture f(SixRows());
        f.doc.document.EnsureSystemTable();
        const QString file = m_dir.filePath(QStringLiteral("cancelled.pdf"));
        ModalDialogs answers;
        QStringList tabs;
        bool headersHidden = false;
        answers.Run<DlgConvertToPdfBase>([&](DlgConvertToPdfBase *dialog) {
            tabs = Tabs(dialog);
            // isHidden() reports an explicit hide of the box itself. isVisible() would also be
            // false if just a parent were not on screen.
            headersHidden =
                dialog->findChild<QGroupBox *>(QStringLiteral("fileCreationGroupBox"))->isHidden();
            // A valid name is filled in before cancelling, so the missing file is due to Cancel
            // and not to an empty name.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
        });
        f.view->RigheEsportaPdf();
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(tabs, QStringList({QStringLiteral("Base")}));
        QVERIFY(headersHidden);
        QVERIFY(!QFile::exists(file));
    }

private:
    // The folder and the files in it are deleted when the test object is destroyed.
    QTemporaryDir m_dir;
};

int main(int argc, char **argv)
{
    // The application object must exist before any widget. It is declared first, so it also
    // outlives the globals deleted at the end.
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<RowExportDialogsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_rowexportdialogs.moc"
