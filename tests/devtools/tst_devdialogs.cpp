// The script dialog's two choosers and the file-or-folder dialog's mode.
#include "dlgapplicascript.h"
#include "dlgopendirext.h"
#include "kivtest.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// Drives the script dialog and the file dialog without a user. Replies to the choosers are queued
// before the clicks, and the questions asked are read back afterwards to check the title, the
// starting path and the filter. An empty reply plays the part of a cancelled chooser and must
// leave the line edit as it was. The last test switches the file dialog between folder and file
// mode, through its slot and then through its signal.
class TestDevDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void browseScript();
    void browseFolder();
    void fileOrFolderMode();
};

void TestDevDialogs::initTestCase()
{
    KIV_TEST_INIT();
}

void TestDevDialogs::browseScript()
{
    DlgApplicaScript dialog;
    dialog.lineEditScript->setText(QStringLiteral("/scripts/old.js"));
    ScriptedDialogs answers;
    answers.ExpectOpenFile(QStringLiteral("/scripts/new.rcc"), QStringLiteral("Select script"))
        .ExpectOpenFile(QString());
    dialog.btnBrowseScript->click();
    // The chosen path replaces old.js; the second click gets the empty reply, so the same text
    // must still be there afterwards.
    QCOMPARE(dialog.lineEditScript->text(), QStringLiteral("/scripts/new.rcc"));
    dialog.btnBrowseScript->click();
    QCOMPARE(dialog.lineEditScript->text(), QStringLiteral("/scripts/new.rcc"));
    const auto asked = answers.Questions();
    QCOMPARE(asked.first().detail, QStringLiteral("/scripts/old.js"));
    // Scripts only: no entry for all files.
    QCOMPARE(asked.first().filter, QStringLiteral("JavaScript (*.js *.rcc )"));
    QVERIFY(answers.Errors().isEmpty());
}

void TestDevDialogs::browseFolder()
{
    DlgApplicaScript dialog;
    ScriptedDialogs answers;
    answers.ExpectDirectory(QStringLiteral("/data"), QStringLiteral("Select folder"))
        .ExpectDirectory(QString(), QStringLiteral("Select folder"));
    dialog.btnBrowseFolder->click();
    QCOMPARE(dialog.lineEditFolder->text(), QStringLiteral("/data"));
    dialog.btnBrowseFolder->click();
    QCOMPARE(dialog.lineEditFolder->text(), QStringLiteral("/data"));
    const auto asked = answers.Questions();
    // An empty folder starts in the user's documents.
    QCOMPARE(asked.at(0).detail,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The second chooser starts from the folder that the first click wrote into the line edit.
    QCOMPARE(asked.at(1).detail, QStringLiteral("/data"));
    QVERIFY(answers.Errors().isEmpty());
}

void TestDevDialogs::fileOrFolderMode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    QFile touch(file);
    // Opening for writing creates the empty file, so the path names a real entry on disk.
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();
    DlgOpenDirExt dialog(nullptr, QStringLiteral("Open"), dir.path());
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    // The slot is looked up by name at run time: a renamed slot makes invokeMethod return false
    // here, not a compile error.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "currentFileChanged", Q_ARG(QString, dir.path())));
    QCOMPARE(dialog.fileMode(), QFileDialog::Directory);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "currentFileChanged", Q_ARG(QString, file)));
    QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
    // The dialog's own signal drives the mode.
    emit dialog.currentChanged(dir.path());
    // The mode was AnyFile just before, so Directory can only come from the emitted signal.
    QCOMPARE(dialog.fileMode(), QFileDialog::Directory);
}

QTEST_MAIN(TestDevDialogs)

#include "tst_devdialogs.moc"
