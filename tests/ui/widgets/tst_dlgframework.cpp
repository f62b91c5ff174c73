/*
 * Runs the tabbed and the tree dialog container, and a plain dialog, through real clicks and modal
 * loops, and checks which page shows, what is refused and what is written back. StubPage objects
 * append to one QStringList owned by the test, so the write order across pages can be compared as
 * a single list. Container hides which of the two dialogs is in use, and the rows of containers()
 * run a test on both. Expected answers are queued in ModalDialogs before the step that opens a
 * dialog or box, because that step blocks until the window closes. The first answered entry is
 * then the dialog itself and the boxes follow it.
 */
#include "kivtest.h"

#include "datiselezionaperiodo.h"
#include "dlgbase.h"
#include "dlgtabbase.h"
#include "dlgtreetabbase.h"
#include "modaldialogs.h"
#include "parametridlgxml.h"
#include "tabpreferito.h"
#include "tabselezionaperiodo.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>

#include <memory>

namespace {

// A page whose validity the test sets; it logs its write-backs and counts its fills.
class StubPage : public TabWidgetBase
{
    Q_OBJECT
public:
    // The log is held by bare pointer and touched only in LeggiDatiDialog, so it has to be alive
    // whenever a write-back can happen. A null watched record is allowed and shortens the log
    // entry to the name.
    StubPage(const QString &name, QStringList *log, const ParametriDlgXML *watched = nullptr)
        : m_log(log), m_watched(watched)
    {
        // The object name identifies the page in the log: page "a", writing while the watched
        // description is "old", logs "a:old".
        setObjectName(name);
        setWindowTitle(name);
    }

    bool ValuesValid() override { return valid; }
    QStringList ValuesErrors() override { return errors; }
    void AggiornaDatiDialog() override { ++fills; }
    // Appends at each call, so a page written twice would show up twice and fail the exact list
    // comparisons.
    bool LeggiDatiDialog() override
    {
        // With a watched record, log what its description was when this page wrote.
        *m_log << (m_watched ? objectName() + QLatin1Char(':') + m_watched->csDescrizioneParametri
                             : objectName());
        return true;
    }

    bool valid = true;
    // The box shows the first text: {"B is wrong", "second text"} gives "B is wrong". An empty
    // list or an empty first text gives "Undefined error".
    QStringList errors;
    // Counts from construction on, so the 1 expected after a reset covers the adding of the page
    // as well as the click.
    int fills = 0;

private:
    QStringList *m_log;
    const ParametriDlgXML *m_watched;
};

// Opens up the inherited tab widget to the tests. The help topic expected of a container without
// pages is this class's name, so the two have to be renamed together.
class TabDialog : public DlgTabBase
{
    Q_OBJECT
public:
    // The base of the window title. A composition name follows in brackets: "Year end" makes it
    // "Caption [Year end]".
    QString GetTitle() override { return QStringLiteral("Caption"); }
    QTabWidget *Tabs() const { return tabWidget; }
};

// Opens up the three parts that have to stay in step: the tree's current item, the stacked page
// and the model behind the tree. Its class name is an expected help topic too.
class TreeDialog : public DlgTreeTabBase
{
    Q_OBJECT
public:
    QString GetTitle() override { return QStringLiteral("Caption"); }
    QTreeView *Tree() const { return treeView; }
    QStackedWidget *Stack() const { return stackedWidget; }
    QStandardItemModel *Model() const { return treeModel; }
};

// Adds nothing to DlgBase but a class name of its own, which the help test expects as the topic.
class PlainDialog : public DlgBase
{
    Q_OBJECT
};

// Either container behind one face, so that every rule is checked on both.
struct Container
{
    // Sets exactly one of tabDialog and treeDialog; the other stays null, and the helpers below
    // branch on that. The new object goes through a typed pointer first, because the owning
    // pointer knows it only as DlgBase.
    explicit Container(bool tree)
    {
        if (tree) {
            treeDialog = new TreeDialog;
            dialog.reset(treeDialog);
            tab = treeDialog;
        } else {
            tabDialog = new TabDialog;
            dialog.reset(tabDialog);
            tab = tabDialog;
        }
    }

    QWidget *Current() const
    {
        return treeDialog ? treeDialog->Stack()->currentWidget() : tabDialog->Tabs()->currentWidget();
    }
    int Count() const
    {
        return treeDialog ? treeDialog->Stack()->count() : tabDialog->Tabs()->count();
    }
    // As the user does it: a tab clicked, or the page's tree item.
    void UserShows(int index)
    {
        if (tabDialog) {
            tabDialog->Tabs()->setCurrentIndex(index);
            return;
        }
        // Page items carry their page index under Qt::UserRole, at whatever depth they sit, hence
        // the recursive search; -1 asks for all hits instead of the first.
        QStandardItemModel *model = treeDialog->Model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::UserRole, index, -1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        // On a failure QVERIFY returns from this helper alone, so the calling test runs on with
        // the failure recorded.
        QVERIFY(!found.isEmpty());
        // A group item carries its first page's index too, and match() lists a parent before its
        // children. The last hit is therefore the page's own item.
        treeDialog->Tree()->setCurrentIndex(found.last());
    }
    void PressOk() { ModalDialogs::PressButton(dialog.get(), QDialogButtonBox::Ok); }

    // The sole owner of the dialog. The three pointers below refer to the same object and must not
    // be deleted.
    std::unique_ptr<DlgBase> dialog;
    IDlgTab *tab = nullptr;
    TabDialog *tabDialog = nullptr;
    TreeDialog *treeDialog = nullptr;
};

} // namespace

// The dialog framework: validation on OK and on leaving a page, the read-back order, the
// composition page with its read-only rule, the tree of groups, help and the progress pause.
class TestDlgFramework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // Pins the default locale, so that results do not depend on the settings of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row. Slots without such a partner run once.
    void okWithValidPagesReadsBackInOrder_data();
    void okWithValidPagesReadsBackInOrder();
    void invalidPagesAreReportedLowestFirst_data() { containers(); }
    void invalidPagesAreReportedLowestFirst();
    void refusedPageWithoutTextSaysUndefinedError_data();
    void refusedPageWithoutTextSaysUndefinedError();
    void leavingARefusedPageBringsItBack_data() { containers(); }
    void leavingARefusedPageBringsItBack();
    void chiudiDialogActsAsOk_data() { containers(); }
    void chiudiDialogActsAsOk();
    void compositionPageIsAddedOnce_data() { containers(); }
    void compositionPageIsAddedOnce();
    void titleCarriesCompositionName_data();
    void titleCarriesCompositionName();
    void compositionNameIsChecked_data() { containers(); }
    void compositionNameIsChecked();
    void readOnlyDisablesOtherPages_data() { containers(); }
    void readOnlyDisablesOtherPages();
    void resetRefillsEveryPage_data() { containers(); }
    void resetRefillsEveryPage();
    void cancelAndEscapeReadNothingBack_data() { containers(); }
    void cancelAndEscapeReadNothingBack();
    void treeGroupShowsItsFirstPage();
    void treeSetCurrentTabSelectsItem();
    void treeFollowsPageAfterRefusal();
    void helpOpensTopicOfCurrentPage_data() { containers(); }
    void helpOpensTopicOfCurrentPage();
    void helpOfPlainDialogOpensItsClass();
    void dialogPausesTheProgressService();

private:
    // Not a slot, so Qt Test does not take it for a test. The column name has to match the one the
    // tests pass to QFETCH.
    static void containers()
    {
        QTest::addColumn<bool>("tree");
        QTest::newRow("tabs") << false;
        QTest::newRow("tree") << true;
    }
};

void TestDlgFramework::okWithValidPagesReadsBackInOrder_data()
{
    containers();
}

void TestDlgFramework::okWithValidPagesReadsBackInOrder()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    ParametriDlgXML params;
    params.csDescrizioneParametri = QStringLiteral("old");
    // Handing the record to the page makes its log entry tell whether the page wrote before or
    // after the composition page.
    c.tab->AddTab(new StubPage(QStringLiteral("a"), &log, &params), QStringLiteral("A"));
    c.tab->AddTab(new StubPage(QStringLiteral("b"), &log, &params), QStringLiteral("B"));
    c.tab->AddTabPreferito(QStringLiteral("Mine"), &params, QStringList());
    c.tab->AddTab(new StubPage(QStringLiteral("c"), &log, &params), QStringLiteral("C"));
    auto *composition = c.dialog->findChild<TabPreferito *>();
    QVERIFY(composition);
    // Changes the line edit but not yet the record. The record keeps "old" until the composition
    // page writes on OK, which is why a and b still log "old".
    composition->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))
        ->setText(QStringLiteral("new"));

    ModalDialogs answers;
    answers.Press<QDialog>(QDialogButtonBox::Ok);
    QCOMPARE(c.dialog->exec(), int(QDialog::Accepted));
    // Pages in the order added, each once; the composition page (added third) writes in its
    // turn, so page c already sees the new description.
    QCOMPARE(log, QStringList({"a:old", "b:old", "c:new"}));
    QCOMPARE(params.csDescrizioneParametri, QStringLiteral("new"));
    QCOMPARE(answers.Answered().size(), 1); // no box
}

void TestDlgFramework::invalidPagesAreReportedLowestFirst()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    auto *a = new StubPage(QStringLiteral("a"), &log);
    auto *b = new StubPage(QStringLiteral("b"), &log);
    auto *d = new StubPage(QStringLiteral("d"), &log);
    b->valid = false;
    b->errors = QStringList({"B is wrong", "second text"});
    d->valid = false;
    d->errors = QStringList({"D is wrong"});
    c.tab->AddTab(a, QStringLiteral("A"));
    c.tab->AddTab(b, QStringLiteral("B"));
    c.tab->AddTab(d, QStringLiteral("D"));

    ModalDialogs answers;
    // Runs while exec() is in progress. Each PressOk() opens a box on top, which a queued press
    // closes before PressOk() returns, so the text and the current page can be checked right after
    // it.
    answers.Run<QDialog>([&](QDialog *) {
        c.PressOk();
        QCOMPARE(answers.Answered().last().text, QStringLiteral("B is wrong"));
        QCOMPARE(c.Current(), b);
        b->valid = true;
        c.PressOk();
        QCOMPARE(answers.Answered().last().text, QStringLiteral("D is wrong"));
        QCOMPARE(c.Current(), d);
        // A refused OK leaves the dialog open, so the test has to end exec() itself.
        QVERIFY(c.dialog->isVisible());
        c.dialog->reject();
    });
    // One press for each expected refusal: first b, then d once b is valid.
    answers.Press<QMessageBox>(QMessageBox::Ok).Press<QMessageBox>(QMessageBox::Ok);
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    // The dialog and two boxes make three entries; index 1 below is the first box.
    QCOMPARE(answers.Answered().size(), 3);
    QCOMPARE(answers.Answered().at(1).parent, c.dialog.get());
    // Page a was valid throughout and still wrote nothing: write-back waits until no page refuses.
    QVERIFY(log.isEmpty());
}

void TestDlgFramework::refusedPageWithoutTextSaysUndefinedError_data()
{
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("no texts") << QStringList();
    // The later text must not stand in for the empty first one.
    QTest::newRow("first text empty") << QStringList({"", "later text"});
}

void TestDlgFramework::refusedPageWithoutTextSaysUndefinedError()
{
    QFETCH(QStringList, errors);
    // The rows here vary the error texts, not the container, so the tabbed dialog serves for both.
    Container c(false);
    QStringList log;
    auto *page = new StubPage(QStringLiteral("a"), &log);
    page->valid = false;
    page->errors = errors;
    c.tab->AddTab(page, QStringLiteral("A"));
    ModalDialogs answers;
    answers.Run<QDialog>([&](QDialog *dialog) {
        c.PressOk();
        dialog->reject();
    });
    answers.Press<QMessageBox>(QMessageBox::Ok);
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(answers.Answered().at(1).text, QStringLiteral("Undefined error"));
}

void TestDlgFramework::leavingARefusedPageBringsItBack()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    auto *a = new StubPage(QStringLiteral("a"), &log);
    auto *b = new StubPage(QStringLiteral("b"), &log);
    a->valid = false;
    a->errors = QStringList({"A is wrong"});
    c.tab->AddTab(a, QStringLiteral("A"));
    c.tab->AddTab(b, QStringLiteral("B"));
    // The tree has no current item until something is chosen, so page 0 is picked explicitly to
    // give both containers the same start.
    c.tab->SetCurrentTab(0);

    ModalDialogs answers;
    answers.Press<QMessageBox>(QMessageBox::Ok);
    // No exec() of the dialog is needed: the box runs its own modal loop inside this call, so the
    // page is already back when the call returns.
    c.UserShows(1);
    // Shows that the box really came up; an unused answer would still be counted here.
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Answered().last().text, QStringLiteral("A is wrong"));
    QCOMPARE(c.Current(), a);

    a->valid = true;
    c.UserShows(1);
    QCOMPARE(c.Current(), b);
    c.UserShows(0);
    QCOMPARE(c.Current(), a);
    QCOMPARE(answers.Answered().size(), 1); // leaving valid pages showed nothing
}

void TestDlgFramework::chiudiDialogActsAsOk()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    auto *a = new StubPage(QStringLiteral("a"), &log);
    a->valid = false;
    a->errors = QStringList({"A is wrong"});
    c.tab->AddTab(a, QStringLiteral("A"));
    ModalDialogs answers;
    answers.Run<QDialog>([&](QDialog *) {
        // Refused like a press on OK: the box opens and closes within the emit, and the dialog
        // stays visible.
        emit a->chiudiDialog();
        QVERIFY(c.dialog->isVisible());
        a->valid = true;
        // With the page valid the same signal accepts the dialog, so exec() returns Accepted and
        // the page has written once.
        emit a->chiudiDialog();
    });
    answers.Press<QMessageBox>(QMessageBox::Ok);
    QCOMPARE(c.dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(answers.Answered().at(1).text, QStringLiteral("A is wrong"));
    QCOMPARE(log, QStringList({"a"}));
}

void TestDlgFramework::compositionPageIsAddedOnce()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    ParametriDlgXML params;
    c.tab->AddTab(new StubPage(QStringLiteral("a"), &log), QStringLiteral("A"));
    c.tab->SetCurrentTab(-1); // no composition page yet: nothing happens
    QCOMPARE(c.tab->GetCurrentTab(), 0);
    c.tab->AddTabPreferito(QStringLiteral("First"), &params, QStringList());
    // The second call is ignored as a whole: the count stays at 2 and the name stays "First".
    c.tab->AddTabPreferito(QStringLiteral("Second"), &params, QStringList());
    QCOMPARE(c.Count(), 2);
    QCOMPARE(c.tab->GetNomePreferito(), QStringLiteral("First"));
    // The number -1 stands for the composition page wherever it was added. It sits second here,
    // yet GetCurrentTab() answers -1 and not 1.
    c.tab->SetCurrentTab(-1);
    QCOMPARE(c.tab->GetCurrentTab(), -1);
    QVERIFY(qobject_cast<TabPreferito *>(c.Current()));
    c.tab->SetCurrentTab(0);
    QCOMPARE(c.tab->GetCurrentTab(), 0);
}

void TestDlgFramework::titleCarriesCompositionName_data()
{
    QTest::addColumn<bool>("tree");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Two containers times three names give six rows, tagged for example "tabs, named" and "tree,
    // default".
    for (const bool tree : {false, true}) {
        // addRow() formats like printf, so %s needs a plain char pointer and not a QString.
        const char *kind = tree ? "tree, " : "tabs, ";
        QTest::addRow("%snamed", kind) << tree << "Year end" << "Caption [Year end]";
        QTest::addRow("%sno name", kind) << tree << "" << "Caption";
        // This reserved name is shown as "Default", while an empty name leaves out the brackets
        // altogether.
        QTest::addRow("%sdefault", kind) << tree << "__default__" << "Caption [Default]";
    }
}

void TestDlgFramework::titleCarriesCompositionName()
{
    QFETCH(bool, tree);
    QFETCH(QString, name);
    QFETCH(QString, title);
    Container c(tree);
    ParametriDlgXML params;
    // Adding the page is enough to set the title; the dialog is neither shown nor switched to
    // another page.
    c.tab->AddTabPreferito(name, &params, QStringList());
    QCOMPARE(c.dialog->windowTitle(), title);
}

void TestDlgFramework::compositionNameIsChecked()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    ParametriDlgXML params;
    c.tab->AddTab(new StubPage(QStringLiteral("a"), &log), QStringLiteral("A"));
    // The composition's own name is in the list of used names, and the page can still be left with
    // it.
    c.tab->AddTabPreferito(QStringLiteral("Mine"), &params, QStringList({"Mine", "Other"}));
    auto *name = c.dialog->findChild<TabPreferito *>()->findChild<QLineEdit *>(
        QStringLiteral("nameLineEdit"));
    c.tab->SetCurrentTab(-1);
    QCOMPARE(c.tab->GetNomePreferito(), QStringLiteral("Mine"));

    ModalDialogs answers;
    answers.Run<QDialog>([&](QDialog *) {
        // Another composition's name, in other letters: refused on OK, the page comes back.
        c.UserShows(0);
        // Typed while page 0 is showing, so no leaving check sees it and OK has to find it.
        // "OTHER" clashes with "Other" because case is ignored.
        name->setText(QStringLiteral("OTHER"));
        c.PressOk();
        QCOMPARE(answers.Answered().last().text, QStringLiteral("Name is already used."));
        QCOMPARE(c.tab->GetCurrentTab(), -1);
        QVERIFY(c.dialog->isVisible());
        name->setText(QStringLiteral("Year end"));
        c.UserShows(0); // the title follows the typed name
        QCOMPARE(c.dialog->windowTitle(), QStringLiteral("Caption [Year end]"));
        c.PressOk();
    });
    // A single box is expected, for the clash; the later name "Year end" has to pass without one.
    answers.Press<QMessageBox>(QMessageBox::Ok);
    QCOMPARE(c.dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(c.tab->GetNomePreferito(), QStringLiteral("Year end"));
    QCOMPARE(log, QStringList({"a"}));
}

void TestDlgFramework::readOnlyDisablesOtherPages()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    ParametriDlgXML params;
    auto *a = new StubPage(QStringLiteral("a"), &log);
    auto *b = new StubPage(QStringLiteral("b"), &log);
    c.tab->AddTab(a, QStringLiteral("A"));
    c.tab->AddTab(b, QStringLiteral("B"));
    c.tab->AddTabPreferito(QStringLiteral("Mine"), &params, QStringList());
    auto *composition = c.dialog->findChild<TabPreferito *>();
    // The composition page has to be current first, since the rule is applied when it is left.
    c.tab->SetCurrentTab(-1);
    composition->findChild<QCheckBox *>(QStringLiteral("readOnlyCheckBox"))->setChecked(true);
    QVERIFY(a->isEnabled()); // the rule runs on leaving the composition page
    c.UserShows(0);
    QVERIFY(!a->isEnabled());
    QVERIFY(!b->isEnabled());
    // It has to stay enabled, or the user could not clear the check box again.
    QVERIFY(composition->isEnabled());

    c.tab->SetCurrentTab(-1);
    composition->findChild<QCheckBox *>(QStringLiteral("readOnlyCheckBox"))->setChecked(false);
    // Leaves towards the other page this time; both pages are enabled again, not just the one now
    // shown.
    c.UserShows(1);
    QVERIFY(a->isEnabled());
    QVERIFY(b->isEnabled());
}

void TestDlgFramework::resetRefillsEveryPage()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    // A derived record with fields of its own, handed over as its base type, so the reset has to
    // reach the derived fields too.
    DatiSelezionaPeriodo params;
    params.csDescrizioneParametri = QStringLiteral("kept");
    params.periodoSpecificato = true;
    params.csPeriodo_DataInizio = QStringLiteral("20240101");
    params.soloLettura = false;
    // Set against the default so that the reset has something to change: the box starts unchecked
    // and ends checked.
    params.apriDialogoImpostazioni = false;
    auto *a = new StubPage(QStringLiteral("a"), &log);
    auto *b = new StubPage(QStringLiteral("b"), &log);
    c.tab->AddTab(a, QStringLiteral("A"));
    c.tab->AddTab(b, QStringLiteral("B"));
    c.tab->AddTabPreferito(QStringLiteral("Mine"), &params, QStringList());
    auto *composition = c.dialog->findChild<TabPreferito *>();
    auto *openBox = composition->findChild<QCheckBox *>(QStringLiteral("openDialogCheckBox"));
    QVERIFY(!openBox->isChecked());

    // click() works on a dialog that was never shown, so no modal loop is needed.
    composition->findChild<QPushButton *>(QStringLiteral("resetButton"))->click();
    QCOMPARE(a->fills, 1);
    QCOMPARE(b->fills, 1);
    // The record is back to its defaults but keeps its description; the page shows it.
    QVERIFY(!params.periodoSpecificato);
    QVERIFY(params.csPeriodo_DataInizio.isEmpty());
    QCOMPARE(params.csDescrizioneParametri, QStringLiteral("kept"));
    QVERIFY(openBox->isChecked());
}

void TestDlgFramework::cancelAndEscapeReadNothingBack()
{
    QFETCH(bool, tree);
    Container c(tree);
    QStringList log;
    ParametriDlgXML params;
    auto *a = new StubPage(QStringLiteral("a"), &log);
    a->valid = false; // neither way out validates
    c.tab->AddTab(a, QStringLiteral("A"));
    c.tab->AddTabPreferito(QStringLiteral("Mine"), &params, QStringList());
    auto *composition = c.dialog->findChild<TabPreferito *>();
    composition->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))
        ->setText(QStringLiteral("typed"));

    ModalDialogs answers;
    // The same dialog is run twice, first left by its Cancel button and then by a real Escape key
    // event.
    answers.Press<QDialog>(QDialogButtonBox::Cancel);
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    answers.Run<QDialog>([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(c.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(log.isEmpty());
    // The typed description stayed in the line edit and never reached the record.
    QVERIFY(params.csDescrizioneParametri.isEmpty());
    // Two runs of the dialog and no box, although page a would have been refused on OK.
    QCOMPARE(answers.Answered().size(), 2);
}

void TestDlgFramework::treeGroupShowsItsFirstPage()
{
    TreeDialog dialog;
    QStringList log;
    auto *p0 = new StubPage(QStringLiteral("p0"), &log);
    auto *p1 = new StubPage(QStringLiteral("p1"), &log);
    auto *p2 = new StubPage(QStringLiteral("p2"), &log);
    dialog.AddTab(p0, QStringLiteral("Top page"));
    // Whatever is added before the matching EndGroup() goes below the group. Outer thus gets Inner
    // as row 0 and "Outer page" as row 1, while p1 lies one level deeper in Inner.
    dialog.BeginGroup(QStringLiteral("Outer"));
    dialog.BeginGroup(QStringLiteral("Inner"));
    dialog.AddTab(p1, QStringLiteral("Inner page"));
    dialog.EndGroup();
    dialog.AddTab(p2, QStringLiteral("Outer page"));
    dialog.EndGroup();
    dialog.BeginGroup(QStringLiteral("Empty"));
    dialog.EndGroup();

    QStandardItemModel *model = dialog.Model();
    // Top page, Outer and Empty; nested groups and pages do not count here.
    QCOMPARE(model->rowCount(), 3);
    const QModelIndex outer = model->index(1, 0);
    QCOMPARE(outer.data().toString(), QStringLiteral("Outer"));
    // Until something is chosen the first page shows and no item is current.
    QCOMPARE(dialog.Stack()->currentWidget(), p0);
    QVERIFY(!dialog.Tree()->currentIndex().isValid());

    // The first page is sought in depth: Outer leads through Inner to p1, and the tree then moves
    // on from the group to that page's item.
    dialog.Tree()->setCurrentIndex(outer);
    QCOMPARE(dialog.Stack()->currentWidget(), p1);
    QCOMPARE(dialog.Tree()->currentIndex().data().toString(), QStringLiteral("Inner page"));

    // With no page to lead to, the page shown before stays.
    dialog.Tree()->setCurrentIndex(model->index(2, 0)); // the empty group
    QCOMPARE(dialog.Stack()->currentWidget(), p1);
    dialog.Tree()->setCurrentIndex(model->index(1, 0, outer));
    QCOMPARE(dialog.Stack()->currentWidget(), p2);

#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
    // One EndGroup too many leaves the tree as it is. Where asserts are compiled in (debug
    // builds and the test build) the slip stops the process instead, by design.
    dialog.EndGroup();
    dialog.AddTab(new StubPage(QStringLiteral("p3"), &log), QStringLiteral("Last page"));
    QCOMPARE(model->rowCount(), 4);
    // This 3 is the page number after p0, p1 and p2. The row is 3 as well, but that counts
    // top-level items, groups included.
    QCOMPARE(model->index(3, 0).data(Qt::UserRole).toInt(), 3);
#endif
}

void TestDlgFramework::treeSetCurrentTabSelectsItem()
{
    TreeDialog dialog;
    QStringList log;
    dialog.AddTab(new StubPage(QStringLiteral("p0"), &log), QStringLiteral("First"));
    dialog.BeginGroup(QStringLiteral("Group"));
    dialog.AddTab(new StubPage(QStringLiteral("p1"), &log), QStringLiteral("Second"));
    dialog.AddTab(new StubPage(QStringLiteral("p2"), &log), QStringLiteral("Third"));
    dialog.EndGroup();
    // Takes a page number, not a tree row: page 2 is row 1 below Group.
    dialog.SetCurrentTab(2);
    QCOMPARE(dialog.Stack()->currentIndex(), 2);
    QCOMPARE(dialog.Tree()->currentIndex().data().toString(), QStringLiteral("Third"));
    dialog.SetCurrentTab(1);
    QCOMPARE(dialog.Stack()->currentIndex(), 1);
    // The group carries its first page's index; choosing it shows that page's own item.
    QCOMPARE(dialog.Tree()->currentIndex().data().toString(), QStringLiteral("Second"));
    QCOMPARE(dialog.GetCurrentTab(), 1);
}

void TestDlgFramework::treeFollowsPageAfterRefusal()
{
    TreeDialog dialog;
    QStringList log;
    auto *p0 = new StubPage(QStringLiteral("p0"), &log);
    auto *p1 = new StubPage(QStringLiteral("p1"), &log);
    auto *p2 = new StubPage(QStringLiteral("p2"), &log);
    dialog.AddTab(p0, QStringLiteral("First"));
    dialog.AddTab(p1, QStringLiteral("Second"));
    dialog.AddTab(p2, QStringLiteral("Third"));
    dialog.SetCurrentTab(1);
    p1->valid = false;
    p1->errors = QStringList({"Second is wrong"});

    ModalDialogs answers;
    answers.Press<QMessageBox>(QMessageBox::Ok);
    // Chooses page 2 while page 1 refuses. The tree selection has already moved by then, so it has
    // to be taken back along with the page.
    dialog.Tree()->setCurrentIndex(dialog.Model()->index(2, 0));
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(dialog.Stack()->currentWidget(), p1);
    QCOMPARE(dialog.Tree()->currentIndex().data().toString(), QStringLiteral("Second"));

    // On OK the first refused page comes forward, in the tree too.
    p1->valid = true;
    p0->valid = false;
    answers.Press<QMessageBox>(QMessageBox::Ok);
    // Called directly, without exec(). Page 1 is current and valid, so the switch to page 0 comes
    // from the check on OK.
    dialog.accept();
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(dialog.Stack()->currentWidget(), p0);
    QCOMPARE(dialog.Tree()->currentIndex().data().toString(), QStringLiteral("First"));
    QVERIFY(log.isEmpty());
}

void TestDlgFramework::helpOpensTopicOfCurrentPage()
{
    QFETCH(bool, tree);
    HelpTopics help;
    {
        // A scope of its own, so that the container without pages is gone before the real one is
        // built.
        Container empty(tree);
        ModalDialogs::PressButton(empty.dialog.get(), QDialogButtonBox::Help);
    }
    Container c(tree);
    QStringList log;
    DatiSelezionaPeriodo period;
    c.tab->AddTab(new StubPage(QStringLiteral("a"), &log), QStringLiteral("A"));
    c.tab->AddTab(new TabSelezionaPeriodo(&period, DatiSelezionaPeriodo(), nullptr),
                  QStringLiteral("Period"));
    // Two presses on different pages show that the topic is looked up at each press and follows
    // the current page.
    c.tab->SetCurrentTab(1);
    ModalDialogs::PressButton(c.dialog.get(), QDialogButtonBox::Help);
    c.tab->SetCurrentTab(0);
    ModalDialogs::PressButton(c.dialog.get(), QDialogButtonBox::Help);
    // A container without pages has only its own topic.
    QCOMPARE(help.topics, QStringList({tree ? "TreeDialog" : "TabDialog",
                                       "TabSelezionaPeriodo", "StubPage"}));
}

void TestDlgFramework::helpOfPlainDialogOpensItsClass()
{
    HelpTopics help;
    PlainDialog dialog;
    // Calls the slot by name through the meta-object, which works whatever its access level, and
    // yields false if no such method exists.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "helpRequested"));
    QCOMPARE(help.topics, QStringList({"PlainDialog"}));
    // The mask picks out three flags; the title and the system menu must be set and the context
    // help button must not.
    QCOMPARE(dialog.windowFlags() & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                     | Qt::WindowContextHelpButtonHint),
             Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

void TestDlgFramework::dialogPausesTheProgressService()
{
    qint64 now = 10000;
    int cursors = 0;
    // The tool reads the test's own clock, so time passes only where the test adds to now. The two
    // cursor functions count up and down, so 1 means that the wait cursor is on.
    WaitTool tool([&now] { return now; });
    tool.SetCursorFunctions([&cursors] { ++cursors; }, [&cursors] { --cursors; });
    // Has to come after the tool: it is not handed one, yet it switches on that tool's cursor.
    WaitToolOperation operation(QStringLiteral("Working"), 10);
    QCOMPARE(cursors, 1);
    now += 1000;

    PlainDialog dialog;
    // A value the counter does not take here, so a callback that never ran would be noticed.
    int cursorsWhileOpen = -1;
    ModalDialogs answers;
    answers.Run<PlainDialog>([&](PlainDialog *shown) {
        cursorsWhileOpen = cursors;
        now += 3000; // the user takes three seconds
        shown->reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(cursorsWhileOpen, 0);
    // Closing the dialog brings the cursor back, since the operation is still running.
    QCOMPARE(cursors, 1);
    now += 500;
    // 1000 ms before the dialog + 500 ms after it; the 3000 ms it was open do not count.
    QCOMPARE(tool.TimeElapsed(), 1500);
}

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(TestDlgFramework)
#include "tst_dlgframework.moc"
