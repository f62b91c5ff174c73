// The test-run dialogs: the suffix and the proposed names of a test run, the compare flag,
// reading and writing the parameters, and the files of a comparison with the proposed output
// name and the save chooser for it.
#include "dlgtestcompare.h"
#include "dlgtestparam.h"
#include "kivclock.h"
#include "kivtest.h"
#include "parametritest.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Returns the entries in box order, with empty ones and duplicates included, so one comparison
// with an expected list covers content, order and count.
QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

class TestTestRunDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test runs the function with the _data ending first and then the plain one once for each
    // row, so the two names must change together.
    void suffix_data();
    void suffix();
    void proposals_data();
    void proposals();
    void compareFollowsTheSelection_data();
    void compareFollowsTheSelection();
    void parametersRoundTrip();
    void completeTestSelectsFirstEntries();
    void browseInputFolderAndCompareFile();
    void outputNameFollowsTheInput();
    void outputBrowsePicksAnExistingFile();
};

void TestTestRunDialogs::initTestCase()
{
    KIV_TEST_INIT();
}

void TestTestRunDialogs::suffix_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("suffix");
    // The closing "/;" of a key is dropped and the rest is lower-cased behind an underscore.
    QTest::newRow("one key") << "BASE/;" << "_base";
    QTest::newRow("complete") << "COMPLETE_TEST" << "_complete";
    QTest::newRow("complete with more") << "COMPLETE_TEST and more" << "_complete";
    // This run has a suffix word of its own; lower-casing the selection would give "_quick_test".
    QTest::newRow("quick") << "QUICK_TEST" << "_veloce";
    QTest::newRow("two keys") << "BASE/;DOPPIA/;" << "_base_doppia";
    // A slash within a key turns into a hyphen, unlike the one that ends a key, which disappears.
    QTest::newRow("slash inside a key") << "A/B;" << "_a-b";
    // In lower case the text is not taken for the complete run and goes through the general rule,
    // which keeps the whole of it.
    QTest::newRow("case counts for the named runs") << "complete_test" << "_complete_test";
}

void TestTestRunDialogs::suffix()
{
    QFETCH(QString, selection);
    QFETCH(QString, suffix);
    ParametriTest params;
    DlgTestParam dialog(&params, QString());
    dialog.comboTestSelection->setEditText(selection);
    QCOMPARE(dialog.SuffissoTest(), suffix);
}

void TestTestRunDialogs::proposals_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("names");
    // The names run from the most specific to the plainest: dated with the suffix, the same with
    // "_temp", undated with the suffix, the bare prefix, and last the name passed to the dialog.
    QTest::newRow("one key")
        << "BASE/;" << "mine"
        << QStringList{"WIN_7.0.6_20240315_base", "WIN_7.0.6_20240315_base_temp",
                       "WIN_7.0.6_base", "WIN_7.0.6", "mine"};
    QTest::newRow("complete")
        << "COMPLETE_TEST" << "mine"
        << QStringList{"WIN_7.0.6_20240315_complete", "WIN_7.0.6_20240315_complete_temp",
                       "WIN_7.0.6_complete", "WIN_7.0.6", "mine"};
    // The own name equals the third proposal and is not added again, which leaves four entries
    // instead of five.
    QTest::newRow("own name equal to a proposal")
        << "BASE/;" << "WIN_7.0.6_base"
        << QStringList{"WIN_7.0.6_20240315_base", "WIN_7.0.6_20240315_base_temp",
                       "WIN_7.0.6_base", "WIN_7.0.6"};
    // The check for duplicates is case-sensitive: "win_7.0.6_veloce" stays as a fifth entry beside
    // "WIN_7.0.6_veloce".
    QTest::newRow("own name differing in case")
        << "QUICK_TEST" << "win_7.0.6_veloce"
        << QStringList{"WIN_7.0.6_20240315_veloce", "WIN_7.0.6_20240315_veloce_temp",
                       "WIN_7.0.6_veloce", "WIN_7.0.6", "win_7.0.6_veloce"};
}

void TestTestRunDialogs::proposals()
{
    QFETCH(QString, selection);
    QFETCH(QString, own);
    QFETCH(QStringList, names);
    // The expected names contain 20240315, so the date is pinned to 15 March 2024 before the
    // dialog can build a proposal.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    ParametriTest params;
    DlgTestParam dialog(&params, own);
    // Typing the selection proposes the names at once.
    dialog.comboTestSelection->setEditText(selection);
    QCOMPARE(Items(dialog.comboTestName), names);
    QCOMPARE(dialog.comboTestName->currentText(), names.first());
}

void TestTestRunDialogs::compareFollowsTheSelection_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("compare");
    QTest::newRow("base alone") << "BASE/;" << false;
    QTest::newRow("base and more") << "BASE/;DOPPIA/;" << true;
    QTest::newRow("complete") << "COMPLETE_TEST" << true;
    QTest::newRow("empty") << "" << true;
}

void TestTestRunDialogs::compareFollowsTheSelection()
{
    QFETCH(QString, selection);
    QFETCH(bool, compare);
    ParametriTest params;
    // The flag starts as the opposite of the expected value, so the last check cannot pass unless
    // the edit changed it.
    params.confronta = !compare;
    // The start text differs from that of each row, so setting the row's text is a real change.
    // With an empty start the "empty" row would change nothing, and a line edit sends no change
    // signal then.
    params.selezioneTest = QStringLiteral("x");
    DlgTestParam dialog(&params, QString());
    // Both stored values occur with the same selection "x", so the constructor takes the flag from
    // the parameters and does not derive it from the selection.
    QCOMPARE(dialog.groupCompare->isChecked(), !compare);
    dialog.comboTestSelection->setEditText(selection);
    QCOMPARE(dialog.groupCompare->isChecked(), compare);
}

void TestTestRunDialogs::parametersRoundTrip()
{
    ParametriTest params;
    params.listaFileConfronto = QStringList{"c1.txt", "c2.txt"};
    params.listaOpzioni = QStringList{"-fast", "-slow"};
    params.cartellaInput = QStringLiteral("/in");
    params.selezioneTest = QStringLiteral("BASE/;");
    params.opzioni = QStringLiteral("-slow");
    params.argomenti = QStringLiteral("--all");
    params.nomeTest = QStringLiteral("run1");
    params.confronta = true;
    params.fileConfronto = QStringLiteral("c2.txt");
    params.fermaAllaPrimaDifferenza = true;
    params.conservaFileOutput = false;
    DlgTestParam dialog(&params, QStringLiteral("run1"));
    QCOMPARE(dialog.comboInputDir->currentText(), QStringLiteral("/in"));
    QCOMPARE(dialog.comboTestSelection->currentText(), QStringLiteral("BASE/;"));
    // An empty entry comes before the stored options, which makes "no option" selectable. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(Items(dialog.comboFifth), (QStringList{"", "-fast", "-slow"}));
    QCOMPARE(dialog.comboFifth->currentText(), QStringLiteral("-slow"));
    QCOMPARE(dialog.comboSixth->currentText(), QStringLiteral("--all"));
    // Loading "BASE/;" as the selection does not replace the name; the proposals take over when
    // the selection is edited, as proposals() shows.
    QCOMPARE(dialog.comboTestName->currentText(), QStringLiteral("run1"));
    QVERIFY(dialog.groupCompare->isChecked());
    QCOMPARE(Items(dialog.comboCompareFile), (QStringList{"", "c1.txt", "c2.txt"}));
    QCOMPARE(dialog.comboCompareFile->currentText(), QStringLiteral("c2.txt"));
    QVERIFY(dialog.checkFirst->isChecked());
    QVERIFY(!dialog.checkSecond->isChecked());

    dialog.comboInputDir->setEditText(QStringLiteral("/other"));
    dialog.comboSixth->setEditText(QStringLiteral("--none"));
    dialog.checkSecond->setChecked(true);
    // Unchecking a group box disables its children, yet the compare file must still be stored, as
    // "c2.txt" below.
    dialog.groupCompare->setChecked(false);
    dialog.accept();
    QCOMPARE(params.cartellaInput, QStringLiteral("/other"));
    QCOMPARE(params.argomenti, QStringLiteral("--none"));
    QCOMPARE(params.opzioni, QStringLiteral("-slow"));
    QCOMPARE(params.fileConfronto, QStringLiteral("c2.txt"));
    QVERIFY(!params.confronta);
    QVERIFY(params.conservaFileOutput);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestTestRunDialogs::completeTestSelectsFirstEntries()
{
    ParametriTest params;
    params.listaOpzioni = QStringList{"-fast"};
    params.opzioni = QStringLiteral("-fast");
    params.fermaAllaPrimaDifferenza = true;
    params.conservaFileOutput = true;
    params.listaFileConfronto = QStringList{"c1.txt"};
    params.fileConfronto = QStringLiteral("c1.txt");
    params.confronta = true;
    DlgTestParam dialog(&params, QString());
    dialog.comboInputDir->addItems({"/a", "/b"});
    dialog.comboInputDir->setCurrentIndex(1);
    // The call goes by name through the meta-object, so the method must stay a slot or be
    // invokable; after a rename this still compiles, but invokeMethod returns false.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "SetOptionsForCompleteTest"));
    QCOMPARE(dialog.comboInputDir->currentText(), QStringLiteral("/a"));
    QCOMPARE(dialog.comboFifth->currentText(), QString());
    QVERIFY(!dialog.checkFirst->isChecked());
    QVERIFY(!dialog.checkSecond->isChecked());
    // The compare box and the group stay.
    QCOMPARE(dialog.comboCompareFile->currentText(), QStringLiteral("c1.txt"));
    QVERIFY(dialog.groupCompare->isChecked());
}

void TestTestRunDialogs::browseInputFolderAndCompareFile()
{
    ParametriTest params;
    params.cartellaInput = QStringLiteral("/start");
    params.fileConfronto = QStringLiteral("/start/old.txt");
    params.confronta = true; // the compare box is usable only then
    DlgTestParam dialog(&params, QString());
    dialog.setWindowTitle(QStringLiteral("Test run"));
    ScriptedDialogs answers;
    // The answers are used in the order of the clicks below. An empty path stands for a cancelled
    // chooser, and the title expected is that of the dialog itself.
    answers.ExpectDirectory(QStringLiteral("/chosen"), QStringLiteral("Test run"))
        .ExpectDirectory(QString())
        .ExpectOpenFile(QStringLiteral("/chosen/new.txt"), QStringLiteral("Test run"));
    dialog.btnBrowseInputDir->click();
    QCOMPARE(dialog.comboInputDir->currentText(), QStringLiteral("/chosen"));
    // Cancelling changes nothing.
    dialog.btnBrowseInputDir->click();
    QCOMPARE(dialog.comboInputDir->currentText(), QStringLiteral("/chosen"));
    dialog.btnBrowseCompareFile->click();
    QCOMPARE(dialog.comboCompareFile->currentText(), QStringLiteral("/chosen/new.txt"));
    const auto asked = answers.Questions();
    QCOMPARE(asked.size(), 3);
    // Each chooser starts from the current text of its box: the second from "/chosen", which the
    // first answer put there, the third from the full path of the old compare file.
    QCOMPARE(asked.at(0).detail, QStringLiteral("/start"));
    QCOMPARE(asked.at(1).detail, QStringLiteral("/chosen"));
    QCOMPARE(asked.at(2).detail, QStringLiteral("/start/old.txt"));
    QVERIFY(answers.Errors().isEmpty());
}

void TestTestRunDialogs::outputNameFollowsTheInput()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DlgTestCompare dialog;
    // The output path is set first, because editing the input takes the folder from it and
    // replaces the file name.
    dialog.lineEditOutputFile->setText(dir.filePath(QStringLiteral("out/old.txt")));
    dialog.comboInputFile->setEditText(dir.filePath(QStringLiteral("run/bank.statement.txt")));
    // Only the last extension is split off: "bank.statement.txt" gives the base "bank.statement",
    // then "_diff" and ".txt" follow.
    QCOMPARE(dialog.lineEditOutputFile->text(),
             dir.filePath(QStringLiteral("out/bank.statement_diff.txt")));
}

void TestTestRunDialogs::outputBrowsePicksAnExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("run"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    DlgTestCompare dialog;
    dialog.setWindowTitle(QStringLiteral("Compare"));
    // The input is set before the output, since editing the input proposes a new output name and
    // would overwrite "../out/old.txt".
    dialog.comboInputFile->setEditText(dir.filePath(QStringLiteral("run/bank.txt")));
    dialog.lineEditOutputFile->setText(QStringLiteral("../out/old.txt"));
    ScriptedDialogs answers;
    // The browse button picks an existing file; a new output name is typed or proposed.
    answers.ExpectOpenFile(dir.filePath(QStringLiteral("out/new.txt")), QStringLiteral("Compare"))
        .ExpectOpenFile(dir.filePath(QStringLiteral("run/x.txt")))
        .ExpectOpenFile(dir.filePath(QStringLiteral("run/in2.txt")))
        .ExpectOpenFile(dir.filePath(QStringLiteral("cmp.txt")));
    dialog.btnBrowseOutputFile->click();
    // The output name is relative to the input's folder: from run, the chosen out/new.txt becomes
    // "../out/new.txt".
    QCOMPARE(dialog.lineEditOutputFile->text(), QStringLiteral("../out/new.txt"));
    // An output folder that does not exist starts the chooser in the input's folder.
    dialog.lineEditOutputFile->setText(QStringLiteral("../missing/old.txt"));
    dialog.btnBrowseOutputFile->click();
    QCOMPARE(dialog.lineEditOutputFile->text(), QStringLiteral("x.txt"));
    dialog.btnBrowseInputFile->click();
    QCOMPARE(dialog.comboInputFile->currentText(), dir.filePath(QStringLiteral("run/in2.txt")));
    dialog.btnBrowseCompareFile->click();
    QCOMPARE(dialog.comboCompareFile->currentText(), dir.filePath(QStringLiteral("cmp.txt")));
    const auto asked = answers.Questions();
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked.at(0).detail, QDir::cleanPath(dir.filePath(QStringLiteral("out"))));
    QCOMPARE(asked.at(1).detail, QDir::cleanPath(dir.filePath(QStringLiteral("run"))));
    QVERIFY(answers.Errors().isEmpty());
}

// The dialogs are widgets and need a QApplication, which this macro creates when the program is
// built with Qt Widgets.
QTEST_MAIN(TestTestRunDialogs)

#include "tst_testrundialogs.moc"
