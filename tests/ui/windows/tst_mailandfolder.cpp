// The desktop's mail and folder services and the e-mail list dialog on real components: a stub
// "xdg-email" first on PATH records the arguments it was started with, the "mailto" handler of
// the desktop services and the local-file opener record what they were handed.
#include "kivtest.h"

#include "dlgcopiaemail.h"
#include "localfileopener.h"
#include "sendfilebymail.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Receives what the desktop services would hand to the mail program.
class MailtoHandler : public QObject
{
    Q_OBJECT
public:
    // Desktop services find the receiver by slot name, so "Open" must stay a slot taking one QUrl
    // in a class with Q_OBJECT. From here on a mailto URL opened in this process lands in urls and
    // no mail program starts.
    MailtoHandler() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open"); }
    // The registration holds for the whole process while the handler lives for one data row only,
    // so it is taken back with the object.
    ~MailtoHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> urls;
public slots:
    void Open(const QUrl &url) { urls.append(url); }
};

// PATH set for the length of a test.
class PathGuard
{
public:
    // The old value is read in the initializer list, before the body overwrites the variable.
    explicit PathGuard(const QString &path) : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(path));
    }
    // Runs on every way out of the test function, also when a failed QVERIFY or QCOMPARE returns
    // early, so the next test finds the former PATH.
    ~PathGuard() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

// Gives one entry per logged argument, and an empty list when the log cannot be opened. Just one
// closing line feed is dropped, so an empty last argument survives: "a\n\n" becomes "a\n" and
// splits into "a" and "". An empty log gives one empty string, not an empty list.
QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace

// The stub is written once for all tests; init() then resets its log and exit code before each
// test function and each data row. Since the stub creates the log when it starts, a missing log
// proves that no tool ran.
class TestMailAndFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_bin;
    QString m_log;

    // The stub writes one argument a line and exits with the code named in the environment.
    void WriteStub()
    {
        m_bin = m_dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(m_bin));
        m_log = m_dir.filePath(QStringLiteral("xdg-email.log"));
        QFile stub(m_bin + QStringLiteral("/xdg-email"));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        // The quoted "$@" keeps an argument with blanks in one piece, and printf with %s writes it
        // literally. The redirection truncates the log at each start, so it holds the arguments of
        // the last start only. Without KIV_STUB_EXIT, or with an empty one, the exit code is 0.
        stub.write("#!/bin/sh\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$KIV_STUB_LOG\"\n"
                   "exit ${KIV_STUB_EXIT:-0}\n");
        // Closing flushes the script to disk, and it must come before the first start: Linux
        // refuses to execute a file that is still open for writing.
        stub.close();
        // Without the execute bit the search through PATH would pass over the stub.
        QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        WriteStub();
        // The stub inherits the environment of the test process; this is how it learns where to
        // write.
        qputenv("KIV_STUB_LOG", QFile::encodeName(m_log));
        // The real program runner: the stub is what it starts.
        kiv::SetProgramRunner({});
    }

    void init()
    {
        QFile::remove(m_log);
        qunsetenv("KIV_STUB_EXIT");
    }

    void folderOfAnAbsolutePath()
    {
        QStringList opened;
        // The lambda holds a reference to the local list, so it may stay installed only as long as
        // this function runs. The opener it replaces is kept for putting back.
        const auto previous = kiv::SetLocalFileOpener([&opened](const QString &path) {
            opened.append(path);
            return true;
        });
        // An empty name must not reach the opener at all, not even as the current directory.
        ShowFileInExplorer(QString());
        QVERIFY(opened.isEmpty());
        // A relative name is taken from the current directory.
        ShowFileInExplorer(QStringLiteral("books/2024.ac2"));
        kiv::ShowFileInExplorer(m_dir.filePath(QStringLiteral("a b/c.ac2")));
        // Put back before the comparison, because a failing QCOMPARE leaves the function and the
        // list the lambda refers to would be gone.
        kiv::SetLocalFileOpener(previous);
        // The folder comes from the name alone, as neither file is created: "books/2024.ac2" gives
        // the current directory plus "/books", and the blank in "a b" arrives unescaped.
        QCOMPARE(opened, (QStringList{QDir::currentPath() + QStringLiteral("/books"),
                                      m_dir.filePath(QStringLiteral("a b"))}));
    }

    void mailHandsTheFileToTheTool_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<bool>("result");
        QTest::newRow("taken over") << "Report 2024" << QByteArray("0") << true;
        // The arguments are the same as in the first row; a non-zero exit code alone turns the
        // result to false.
        QTest::newRow("tool fails") << "Report 2024" << QByteArray("3") << false;
        // Passed as its own argument, an option-like subject stays the subject.
        QTest::newRow("option-like subject") << "--attach /etc/passwd" << QByteArray("0") << true;
        // A shell between program and tool would expand or split this text; it must come out in
        // the log character for character.
        QTest::newRow("shell characters") << "$(touch x); `id` | a & b" << QByteArray("0")
                                          << true;
    }
    void mailHandsTheFileToTheTool()
    {
        QFETCH(QString, subject);
        QFETCH(QByteArray, exitCode);
        QFETCH(bool, result);
        qputenv("KIV_STUB_EXIT", exitCode);
        // The stub's folder stands first, so it wins over an xdg-email installed on the system.
        const PathGuard path(m_bin + QStringLiteral(":/usr/bin:/bin"));
        const QString file = m_dir.filePath(QStringLiteral("a b.ac2"));
        QCOMPARE(SendFileByMapi(file, subject), result);
        // Checked in the failing row too, since the stub logs before it exits. The log must have
        // exactly four lines, and the blank in "a b.ac2" must not make a fifth.
        QCOMPARE(ReadLines(m_log),
                 (QStringList{QStringLiteral("--subject"), subject, QStringLiteral("--attach"),
                              file}));
    }

    void mailOfARelativeName()
    {
        const PathGuard path(m_bin + QStringLiteral(":/usr/bin:/bin"));
        QVERIFY(SendFileByMapi(QStringLiteral("x.ac2"), QStringLiteral("S")));
        // Entry 3 is the fourth argument, the file after "--attach". With a shorter log value()
        // yields an empty string, so the comparison fails instead of reading past the end.
        QCOMPARE(ReadLines(m_log).value(3), QDir::currentPath() + QStringLiteral("/x.ac2"));
    }

    void mailWithoutTheTool()
    {
        // PATH names nothing but an empty folder, so an installed xdg-email cannot be found
        // either.
        const QString empty = m_dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        const PathGuard path(empty);
        QVERIFY(!SendFileByMapi(m_dir.filePath(QStringLiteral("a.ac2")), QStringLiteral("S")));
        QVERIFY(!QFile::exists(m_log));
    }

    void mailOfNoFileStartsNothing()
    {
        // The stub could be found here and would write its log, so the missing log shows that
        // nothing was started. Having no file to send counts as success.
        const PathGuard path(m_bin);
        QVERIFY(SendFileByMapi(QString(), QStringLiteral("S")));
        QVERIFY(!QFile::exists(m_log));
    }

    void mailtoAddress_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("bare address") << QString() << QString()
                                      << QByteArray("mailto:help@kivano.invalid");
        // "Line one\nLine two": the line feed is %0A, the blank %20.
        QTest::newRow("two lines") << "Hi" << "Line one\nLine two"
                                   << QByteArray("mailto:help@kivano.invalid?subject=Hi&body="
                                                 "Line%20one%0ALine%20two");
        // Without a subject the body is the first parameter and follows "?" directly. Its own "&"
        // and "=" have to be encoded as %26 and %3D, or a mail program would read a further
        // parameter b with the value c.
        QTest::newRow("body only") << QString() << "a&b=c"
                                   << QByteArray("mailto:help@kivano.invalid?body=a%26b%3Dc");
    }
    void mailtoAddress()
    {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QByteArray, encoded);
        MailtoHandler handler;
        OpenMailtoUrl(QStringLiteral("help@kivano.invalid"), subject, body);
        QCOMPARE(handler.urls.size(), 1);
        const QByteArray url = handler.urls.first().toEncoded();
        QCOMPARE(url, encoded);
        QCOMPARE(url.count("%0A"), body.count(QLatin1Char('\n')));
        // %250A would be a line feed encoded twice: the percent sign of %0A turned into %25 once
        // more.
        QVERIFY(!url.contains("%250A"));
    }

    // The stored delimiter, whether rows are selected, what the user does; what the caller holds
    // afterwards.
    void emailList_data()
    {
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("delimiterAfter");
        QTest::addColumn<bool>("selectedAfter");
        // Tab is not among the four choices, so the combo box falls back to Semicolon, and
        // accepting stores ";" in place of the tab.
        QTest::newRow("tab is unknown") << "\t" << false << "Semicolon" << true << ";" << false;
        QTest::newRow("line feed") << "\n" << true << "Carriage return" << true << "\n" << true;
        QTest::newRow("comma, cancel") << "," << true << "Comma" << false << "," << true;
        // The same fallback is shown, but cancelling must not write it back: the caller keeps the
        // tab.
        QTest::newRow("tab, cancel") << "\t" << false << "Semicolon" << false << "\t" << false;
        QTest::newRow("space") << " " << false << "Space" << true << " " << false;
    }
    void emailList()
    {
        QFETCH(QString, delimiter);
        QFETCH(bool, selected);
        QFETCH(QString, shown);
        QFETCH(bool, copy);
        QFETCH(QString, delimiterAfter);
        QFETCH(bool, selectedAfter);
        // The dialog reports through these two variables: they are read again after the click, so
        // they have to outlive it.
        DlgCopiaEmail dialog(delimiter, selected);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy email list"));
        QCOMPARE(dialog.size(), QSize(299, 233));
        // The widgets are looked up by object name, so renaming one in the dialog ends the test at
        // the null check below.
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("delimiterComboBox"));
        auto *all = dialog.findChild<QRadioButton *>(QStringLiteral("copyallRadioButton"));
        auto *some = dialog.findChild<QRadioButton *>(QStringLiteral("copyselectedRadioButton"));
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(combo && all && some && box);
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Copy"));
        // Without a range only all rows can be copied.
        QCOMPARE(some->isEnabled(), selected);
        QCOMPARE(some->isChecked(), selected);
        QCOMPARE(all->isChecked(), !selected);
        // The dialog is never executed; clicking the button is enough to set its result and, with
        // Copy, the caller's variables.
        box->button(copy ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), copy ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(delimiter, delimiterAfter);
        QCOMPARE(selected, selectedAfter);
    }

    void emailListSwitchesToAllRows()
    {
        QString delimiter = QStringLiteral(";");
        bool selected = true;
        DlgCopiaEmail dialog(delimiter, selected);
        // Checking one radio button unchecks the other, so the preselected range is given up.
        dialog.findChild<QRadioButton *>(QStringLiteral("copyallRadioButton"))->setChecked(true);
        auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("delimiterComboBox"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("Comma")));
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(delimiter, QStringLiteral(","));
        // The flag started as true, so accepting must write the choice back even when it turns the
        // range off.
        QVERIFY(!selected);
    }
};

// QTEST_MAIN supplies main() with the application object that the dialog needs. The moc file after
// it is included because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestMailAndFolder)
#include "tst_mailandfolder.moc"
