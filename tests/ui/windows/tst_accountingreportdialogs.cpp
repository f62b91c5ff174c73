// The option dialogs of the accounting reports of a double entry and of a cash book, with
// real widgets: which controls a click enables, what reaches the parameters at once and what
// only on OK, the grouping column and the external report file of the double entry, and the
// editors running the dialogs on their own parameters or on a composition.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "applocaleinfo.h"
#include "cassabasewindow.h"
#include "classelistapreferiti.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "dlgcontcassaprospetto.h"
#include "dlgdoppiabaseprospetto.h"
#include "filecartella.h"
#include "ipreferiti.h"
#include "prospettoeditors.h"
#include "prospettoparam.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabcontcassaprospetto.h"
#include "tabdoppiabaseprospetto.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace yeartest;

namespace {

// Each test passes one of these kinds to Holder and works with the matching class: ContDoppia for
// DoubleKind, ContCassa for CashKind. LayoutKind is used only by WriteLayout, to build a report
// file.
const IdApplicazione DoubleKind(100, 100, 100);
const IdApplicazione CashKind(110, 100, 100);
const IdApplicazione LayoutKind(100, 500, 100);
// The key of the compositions. The editor tests and the window test must use the same one, because
// what a dialog saves on OK is read back through GetPreferiti with this id.
const QString ReportId = QStringLiteral("AccountingReport");

// Searches all descendants by object name, so a control on any page can be found from the dialog
// itself. Both the name and the type must match. Otherwise the result is null and the warning
// names the control, which helps because most callers use the pointer straight away.
template <typename T> T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// A missing widget counts as disabled, and only the warning from Child tells the two cases apart.
// isEnabled() is also false when a parent widget is disabled, so this gives the state the user
// meets, not just the widget's own flag.
bool Enabled(QWidget *parent, const char *name)
{
    auto *widget = Child<QWidget>(parent, name);
    return widget && widget->isEnabled();
}

QStringList ComboTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// A double entry of 2024 with a user text column "Cluster" (5000) and a number column
// "Weight" (5001) in its accounts table, saved as book.ac2 in folder.
ContDoppia *FillBook(ContDoppia *logic, const QString &folder)
{
    using namespace kiv::col;
    // A null logic is passed through, so callers can hand over book.As<ContDoppia>() unchecked and
    // test only the returned pointer.
    if (!logic)
        return nullptr;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    KDTabDati *accounts = logic->GetTabConti();
    // The columns are added to a local structure, which reaches the table through SetStruttura.
    // That has to happen before Fill, so that the rows are written to a table that already has its
    // final columns.
    StruTabella structure = accounts->GetStruttura();
    TipoDefCampo cluster(QStringLiteral("Cluster"), 5000, TipoDatoCampo(TipoDatoCampo::Text), 20);
    cluster.SetXmlName(QStringLiteral("Cluster"));
    TipoDefCampo weight(QStringLiteral("Weight"), 5001, TipoDatoCampo(TipoDatoCampo::Number), 20);
    weight.SetXmlName(QStringLiteral("Weight"));
    // The order of the two inserts matters, since the second names column 5000 as its anchor. The
    // result is Description, Cluster, Weight. vanishedGroupingColumn relies on Cluster coming
    // before the other grouping columns.
    structure.InsertColumnAfterAll(cluster, Accounts::Description);
    structure.InsertColumnAfterAll(weight, 5000);
    accounts->SetStruttura(structure);
    // The two openings, 1000.00 and -1000.00, add up to zero, so the book is balanced. Account
    // 1000 is also the one WriteLayout lists.
    Fill(accounts, {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"},
                         {Accounts::Opening, "1000.00"}}),
                    Row({{Accounts::Account, "2800"}, {Accounts::BClass, "2"},
                         {Accounts::Opening, "-1000.00"}})});
    logic->RecheckAll();
    // Saving gives the document a folder, which the external report file is relative to. A failed
    // save returns null like a missing logic, so the callers' single QVERIFY(cont) covers both.
    if (!Save(logic->GetDocument(), QDir(folder).filePath(QStringLiteral("book.ac2"))))
        return nullptr;
    return logic;
}

// A report layout file at path whose rows list account 1000 when withAccount, else only a
// group.
bool WriteLayout(const QString &path, bool withAccount)
{
    using namespace kiv::col;
    // The layout is a document of its own, separate from the book under test. The Holder ends with
    // this function, so the tests meet the layout only as a file on disk.
    Holder layout(LayoutKind);
    KDTabDati *table = layout.document ? layout.document->GetTabDati(ContProsp1::TableId) : nullptr;
    if (!table)
        return false;
    // The account row is the only difference between the two layouts. In
    // reportKindEnablesTheFileControls it decides whether the grouping list is enabled: disabled
    // with the row, enabled with the group alone.
    if (withAccount)
        Fill(table, {Row({{Accounts::Group, "L1"}}), Row({{Accounts::Account, "1000"}})});
    else
        Fill(table, {Row({{Accounts::Group, "L1"}})});
    return FileCartella::SaveAs(*layout.document, path, false, false);
}

// The cash book of tst_kindwindows: accounts 1000 and 1010, categories 3000 and 4000.
ContCassa *FillCash(ContCassa *logic)
{
    using namespace kiv::col;
    // Same null rule as FillBook. Unlike the double entry, the cash book is never saved: its
    // dialogs are tested here without any external file, so no folder is needed.
    if (!logic)
        return nullptr;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    Fill(logic->GetTabConti(),
         {Row({{CashAccounts::Account, "1000"}, {CashAccounts::Opening, "1000.00"}}),
          Row({{CashAccounts::Account, "1010"}})});
    Fill(logic->GetTabCategorie(),
         {Row({{Categories::Category, "3000"}}), Row({{Categories::Category, "4000"}})});
    logic->RecheckAll();
    return logic;
}

} // namespace

// Qt Test calls initTestCase and cleanupTestCase once, but init and cleanup around each test
// function and, for those with a _data slot, around each row. Every row therefore starts with
// fresh scripted dialogs and an empty message list.
class TestAccountingReportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void doubleEntryPages();
    void groupTotalsOnlyDisablesTheAccountOptions();
    void reportKindEnablesTheFileControls_data();
    void reportKindEnablesTheFileControls();
    void groupingColumnList();
    void vanishedGroupingColumn_data();
    void vanishedGroupingColumn();
    void browseStoresTheFileRelative_data();
    void browseStoresTheFileRelative();
    void typedFileOnlyWithTheExternalKind();

    void cashPages();
    void wholeYearBoxFollowsThePeriod_data();
    void wholeYearBoxFollowsThePeriod();
    void cashUnknownTableChecksNeither();
    void cashExcludeAccounts();
    void cashEditorOwnParameters();
    void cashEditorComposition_data();
    void cashEditorComposition();
    void doubleEditorComposition();
    void cashWindowRunsTheChosenTable();

private:
    // Shared by the tests that only need a saved book; each FillBook call writes the same book.ac2
    // again. Tests that put further files beside the book create their own QTemporaryDir, so a
    // layout left by one row cannot change the outcome of another.
    QTemporaryDir m_dir;
    // Owned by the fixture from init to cleanup. The pointer below is the handler that was
    // installed before and is put back in cleanup; it is not deleted here.
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestAccountingReportDialogs::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    // A fixed locale is read instead of the machine's, so the settings do not vary with the
    // computer running the tests.
    CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
    RegisterContDoppia();
    RegisterContCassa();
    RegisterContProsp1();
    QVERIFY(m_dir.isValid());
}

// Takes down what initTestCase created in reverse order, the locale information before the
// globals.
void TestAccountingReportDialogs::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestAccountingReportDialogs::init()
{
    // Messages are kept off the screen and the list is emptied, so that a test comparing
    // GetMessageCount() with 0 counts only its own messages.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestAccountingReportDialogs::cleanup()
{
    // The order matters here. The previous handler goes back first, so the installed pointer never
    // refers to a deleted object, and the errors are copied before the delete. The check comes
    // last because a failing QVERIFY2 returns from the function and would skip the clean-up.
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestAccountingReportDialogs::doubleEntryPages()
{
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
    QVERIFY(cont);
    ProspettoParam param;
    DlgDoppiabaseProspetto dialog(cont, &param);
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Accounting report"));
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    QStringList pages;
    // Each page becomes one text of class name and tab title, such as
    // "TabDoppiabaseProspetto/Base". For the second and third page only the part up to the slash
    // is compared, which leaves their titles open.
    for (int i = 0; i < tabs->count(); ++i)
        pages << QString::fromLatin1(tabs->widget(i)->metaObject()->className()) + QLatin1Char('/') +
                     tabs->tabText(i);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages.first(), QStringLiteral("TabDoppiabaseProspetto/Base"));
    QVERIFY(pages.at(1).startsWith(QLatin1String("TabSelezionaPeriodo/")));
    QVERIFY(pages.at(2).startsWith(QLatin1String("TabSelezionaSuddivisionePeriodo/")));
}

void TestAccountingReportDialogs::groupTotalsOnlyDisablesTheAccountOptions()
{
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
    QVERIFY(cont);
    ProspettoParam param;
    // Preset so that the box starts checked; only then can the later isChecked() test show that
    // disabling it does not clear it.
    param.opzioneConMovimento = true;
    TabDoppiabaseProspetto page(cont, &param, nullptr);
    QVERIFY(Enabled(&page, "conMovCheckBox") && Enabled(&page, "saldoZeroCheckBox"));
    Child<QCheckBox>(&page, "SoloTotCheckBox")->click();
    // At once, in the parameters and on the page; the boxes keep their states.
    QVERIFY(param.opzioneSoloTotali);
    QVERIFY(!Enabled(&page, "conMovCheckBox"));
    QVERIFY(!Enabled(&page, "saldoZeroCheckBox"));
    QVERIFY(Child<QCheckBox>(&page, "conMovCheckBox")->isChecked());
    Child<QCheckBox>(&page, "SoloTotCheckBox")->click();
    QVERIFY(!param.opzioneSoloTotali);
    QVERIFY(Enabled(&page, "conMovCheckBox") && Enabled(&page, "saldoZeroCheckBox"));
    // Disabled boxes are written with what they show.
    Child<QCheckBox>(&page, "saldoZeroCheckBox")->setChecked(true);
    // This click disables both boxes again, after saldoZeroCheckBox was checked. LeggiDatiDialog
    // then has to read two disabled boxes, and both options must come out true.
    Child<QCheckBox>(&page, "SoloTotCheckBox")->click();
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(param.opzioneSaldoZero && param.opzioneConMovimento && param.opzioneSoloTotali);
}

void TestAccountingReportDialogs::reportKindEnablesTheFileControls_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // "layout+", "layout-": a layout with or without account
    // "external" is expected of the file name, the browse button and mancaRagrCheckBox together.
    // "grouping" is expected of the column list alone, which also depends on what the file
    // contains.
    QTest::addColumn<bool>("external");
    QTest::addColumn<bool>("grouping");
    QTest::newRow("as on accounts") << "reportAccountsRadioButton" << 0 << "" << QByteArray() << false
                                    << false;
    QTest::newRow("by class") << "reportByClassRadioButton" << 1 << "" << QByteArray() << false
                              << false;
    // With the external kind the grouping list is enabled unless the file is a readable layout
    // that lists accounts. An empty name, a missing file and unreadable content therefore all
    // expect true, and only the "layout+" row expects false.
    QTest::newRow("external, no file") << "reportExternalRadioButton" << 2 << "" << QByteArray()
                                       << true << true;
    QTest::newRow("external, layout listing accounts")
        << "reportExternalRadioButton" << 2 << "listing.ac2" << QByteArray("layout+") << true
        << false;
    QTest::newRow("external, layout of groups only")
        << "reportExternalRadioButton" << 2 << "groups.ac2" << QByteArray("layout-") << true << true;
    QTest::newRow("external, missing file") << "reportExternalRadioButton" << 2 << "nothere.ac2"
                                            << QByteArray() << true << true;
    // The content is empty, so the test writes nothing outside its temporary folder; only the name
    // points there.
    QTest::newRow("external, outside the folder") << "reportExternalRadioButton" << 2 << "../x.ac2"
                                                  << QByteArray() << true << true;
    // The length is given explicitly: two control bytes, the four letters and the final byte make
    // 7.
    QTest::newRow("external, not a document")
        << "reportExternalRadioButton" << 2 << "junk.ac2" << QByteArray("\x01\x02junk\xff", 7)
        << true << true;
    // 1 << 20 is 1048576 bytes, a large file that is no layout; the page must treat it like any
    // other unreadable one.
    QTest::newRow("external, 1 MB of text") << "reportExternalRadioButton" << 2 << "big.ac2"
                                            << QByteArray(1 << 20, 'x') << true << true;
}

void TestAccountingReportDialogs::reportKindEnablesTheFileControls()
{
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, external);
    QFETCH(bool, grouping);
    QTemporaryDir folder;
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), folder.path());
    QVERIFY(cont);
    const QString path = QDir(folder.path()).filePath(file);
    // The "layout" prefix is a marker and is not written to the file: it asks WriteLayout for a
    // real document. Other non-empty content goes to disk byte for byte, and empty content creates
    // no file.
    if (content.startsWith("layout"))
        QVERIFY(WriteLayout(path, content == "layout+"));
    else if (!content.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    ProspettoParam param;
    // The page starts on another kind than the one clicked, because clicking a radio button that
    // is already checked changes nothing. Kind 0 starts from 2, kinds 1 and 2 start from 0.
    param.tipoProspetto = kind == 0 ? 2 : 0;
    param.csFileProsp = file;
    TabDoppiabaseProspetto page(cont, &param, nullptr);
    // The click alone must update the parameters and the controls; LeggiDatiDialog is not called
    // in this test.
    Child<QRadioButton>(&page, qPrintable(button))->click();
    QCOMPARE(param.tipoProspetto, kind);
    QCOMPARE(Enabled(&page, "fileProspettoLineEdit"), external);
    QCOMPARE(Enabled(&page, "fileProspettoButton"), external);
    QCOMPARE(Enabled(&page, "mancaRagrCheckBox"), external);
    QCOMPARE(Enabled(&page, "ncdContiComboBox"), grouping);
    // The check's work table does not stay in the document, and nothing reaches the messages.
    QVERIFY(!book.document->GetTabDati(1002));
    QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
}

void TestAccountingReportDialogs::groupingColumnList()
{
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
    QVERIFY(cont);
    ProspettoParam param;
    param.ncdGRConti = 1014;
    TabDoppiabaseProspetto page(cont, &param, nullptr);
    auto *combo = Child<QComboBox>(&page, "ncdContiComboBox");
    // The xml names of the grouping columns 1013-1017 the accounts table has, in its order,
    // and the user's text columns; the number column is left out.
    QStringList expected;
    // The expected list is built from the accounts table's own structure, so it follows the
    // table's column order and leaves out columns without an xml name. Of the two user columns
    // only 5000 is added, since 5001 holds numbers.
    const StruVista &columns = cont->GetTabConti()->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo column = columns.GetDefCampoAt(i);
        if (column.Number >= 1013 && column.Number <= 1017 && !column.XmlName.isEmpty())
            expected << column.XmlName;
        if (column.Number == 5000)
            expected << column.XmlName;
    }
    // Makes sure the expectation is not empty; otherwise an empty combo box would pass the
    // comparison below.
    QVERIFY(expected.contains(QStringLiteral("Gr")));
    QCOMPARE(ComboTexts(combo), expected);
    QVERIFY(!ComboTexts(combo).contains(QStringLiteral("Weight")));
    QCOMPARE(combo->currentText(), QStringLiteral("Gr"));
    // The list shows xml names, while the parameters hold column numbers: choosing "Cluster" must
    // store 5000. Changing the index is not expected to write by itself, so the value is read
    // after LeggiDatiDialog.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Cluster")));
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(param.ncdGRConti, 5000);
}

void TestAccountingReportDialogs::vanishedGroupingColumn_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("stored");
    // A column the accounts table no longer has shows the first entry: Cluster (5000), which
    // the fixture put right after the description, before BClass.
    QTest::newRow("accounts table") << 100 << 5000;
    // A double entry has no categories table: an empty list stores 1015.
    QTest::newRow("no such table") << 101 << 1015;
}

void TestAccountingReportDialogs::vanishedGroupingColumn()
{
    QFETCH(int, table);
    QFETCH(int, stored);
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
    QVERIFY(cont);
    ProspettoParam param;
    // Selects the table whose columns fill the list. With 100 the list starts with Cluster, so
    // 5000 is stored; with 101 the list is empty and the stored value is 1015. 4999 is no column
    // of the fixture, so neither result can be the old value kept.
    param.tabIdVisibile = table;
    param.ncdGRConti = 4999;
    TabDoppiabaseProspetto page(cont, &param, nullptr);
    auto *combo = Child<QComboBox>(&page, "ncdContiComboBox");
    // An empty combo box has no current entry and reports -1; a filled one must fall back to its
    // first entry.
    QCOMPARE(combo->currentIndex(), combo->count() > 0 ? 0 : -1);
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(param.ncdGRConti, stored);
}

void TestAccountingReportDialogs::browseStoresTheFileRelative_data()
{
    QTest::addColumn<QString>("chosen"); // relative to the book's folder; empty: cancelled
    QTest::addColumn<QString>("stored");
    QTest::newRow("in the folder") << "layout.ac2" << "layout.ac2";
    QTest::newRow("in a subfolder") << "sub/layout.ac2" << "sub/layout.ac2";
    QTest::newRow("cancelled") << "" << "old.ac2";
}

void TestAccountingReportDialogs::browseStoresTheFileRelative()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QTemporaryDir folder;
    // The subfolder has to exist before WriteLayout saves the second row's file into it.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), folder.path());
    QVERIFY(cont);
    if (!chosen.isEmpty())
        QVERIFY(WriteLayout(QDir(folder.path()).filePath(chosen), false));
    ProspettoParam param;
    // The external kind is needed here: with another kind the browse button is disabled, and
    // click() on a disabled button does nothing.
    param.tipoProspetto = 2;
    param.csFileProsp = QStringLiteral("old.ac2");
    TabDoppiabaseProspetto page(cont, &param, nullptr);
    // The answer is queued before the click, because the click asks for the file before it
    // returns. An empty name stands for a cancelled dialog. The scripted answer is a full path, so
    // "sub/layout.ac2" in the parameters shows that the page made it relative to the book's
    // folder.
    m_dialogs->ExpectOpenFile(chosen.isEmpty() ? QString() : QDir(folder.path()).filePath(chosen),
                              QStringLiteral("Open file"));
    Child<QPushButton>(&page, "fileProspettoButton")->click();
    // Checked without LeggiDatiDialog: the chosen file is stored at once, unlike a typed one.
    // After a cancel, both the parameters and the field still hold old.ac2.
    QCOMPARE(param.csFileProsp, stored);
    QCOMPARE(Child<QLineEdit>(&page, "fileProspettoLineEdit")->text(), stored);
}

void TestAccountingReportDialogs::typedFileOnlyWithTheExternalKind()
{
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
    QVERIFY(cont);
    // Parameters and page are new for each kind, so a name stored for one kind cannot carry over
    // to the next.
    for (const int kind : {0, 1, 2}) {
        ProspettoParam param;
        param.tipoProspetto = kind;
        param.csFileProsp = QStringLiteral("old.ac2");
        TabDoppiabaseProspetto page(cont, &param, nullptr);
        // setText also works on a disabled field, so with kinds 0 and 1 the field really holds
        // typed.ac2 and LeggiDatiDialog has to leave it aside.
        Child<QLineEdit>(&page, "fileProspettoLineEdit")->setText(QStringLiteral("typed.ac2"));
        QVERIFY(page.LeggiDatiDialog());
        QCOMPARE(param.csFileProsp,
                 kind == 2 ? QStringLiteral("typed.ac2") : QStringLiteral("old.ac2"));
    }
}

void TestAccountingReportDialogs::cashPages()
{
    Holder book(CashKind);
    ContCassa *cont = FillCash(book.As<ContCassa>());
    QVERIFY(cont);
    ProspettoParam param;
    DlgContCassaProspetto dialog(cont, &param);
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Accounting report"));
    auto *tabs = dialog.findChild<QTabWidget *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Report"));
    QVERIFY(qobject_cast<TabContCassaProspetto *>(tabs->widget(0)));
}

void TestAccountingReportDialogs::wholeYearBoxFollowsThePeriod_data()
{
    QTest::addColumn<bool>("cash");
    QTest::newRow("double entry") << false;
    QTest::newRow("cash book") << true;
}

// The subdivision page offers "whole year" only while the period page says All: switching
// the period there must reach the subdivision page at once, not at its next refill.
void TestAccountingReportDialogs::wholeYearBoxFollowsThePeriod()
{
    QFETCH(bool, cash);
    ProspettoParam param;
    param.paramContiPeriodo.tipoSuddivisione = 1;
    // The dialog opens on a chosen period, January to March 2024, so the box starts hidden and the
    // click on All is a real change.
    param.paramContiPeriodo.periodo.periodoSpecificato = true;
    param.paramContiPeriodo.periodo.csPeriodo_DataInizio = QStringLiteral("20240101");
    param.paramContiPeriodo.periodo.csPeriodo_DataFine = QStringLiteral("20240331");
    Holder book(cash ? CashKind : DoubleKind);
    // Declared after the book and the parameters, so it is destroyed before them; the dialog works
    // on pointers to both.
    std::unique_ptr<DlgTabBase> dialog;
    if (cash) {
        ContCassa *cont = FillCash(book.As<ContCassa>());
        QVERIFY(cont);
        dialog = std::make_unique<DlgContCassaProspetto>(cont, &param);
    } else {
        ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
        QVERIFY(cont);
        dialog = std::make_unique<DlgDoppiabaseProspetto>(cont, &param);
    }
    auto *wholeYear = Child<QCheckBox>(dialog.get(), "periodoAnnoCompletocheckBox");
    QVERIFY(wholeYear);
    // isHidden() is used because the dialog is never shown: isVisible() would be false for every
    // control, while isHidden() tells whether this box itself was hidden.
    QVERIFY(wholeYear->isHidden());
    Child<QRadioButton>(dialog.get(), "periodAllRadioButton")->click();
    QVERIFY(!param.paramContiPeriodo.periodo.periodoSpecificato);
    QVERIFY(!wholeYear->isHidden());
    Child<QRadioButton>(dialog.get(), "periodSelectionRadioButton")->click();
    QVERIFY(param.paramContiPeriodo.periodo.periodoSpecificato);
    QVERIFY(wholeYear->isHidden());
}

void TestAccountingReportDialogs::cashUnknownTableChecksNeither()
{
    Holder book(CashKind);
    ContCassa *cont = FillCash(book.As<ContCassa>());
    QVERIFY(cont);
    ProspettoParam param;
    // 102 is neither of the two tables the page offers, 100 for accounts and 101 for categories.
    // OK must leave it as it is instead of falling back to one of them.
    param.tabIdVisibile = 102;
    DlgContCassaProspetto dialog(cont, &param);
    QVERIFY(!Child<QRadioButton>(&dialog, "reportAccountsRadioButton")->isChecked());
    QVERIFY(!Child<QRadioButton>(&dialog, "reportCategoriesRadioButton")->isChecked());
    ModalDialogs::PressButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(param.tabIdVisibile, 102);

    // A click writes at once.
    ProspettoParam clicked;
    TabContCassaProspetto page(cont, &clicked, nullptr);
    QVERIFY(Child<QRadioButton>(&page, "reportAccountsRadioButton")->isChecked());
    Child<QRadioButton>(&page, "reportCategoriesRadioButton")->click();
    QCOMPARE(clicked.tabIdVisibile, 101);
    Child<QRadioButton>(&page, "reportAccountsRadioButton")->click();
    QCOMPARE(clicked.tabIdVisibile, 100);
}

void TestAccountingReportDialogs::cashExcludeAccounts()
{
    Holder book(CashKind);
    ContCassa *cont = FillCash(book.As<ContCassa>());
    QVERIFY(cont);
    ProspettoParam param;
    param.opzioneSaldoZero = true;
    TabContCassaProspetto page(cont, &param, nullptr);
    auto *zero = Child<QCheckBox>(&page, "saldoZeroCheckBox");
    auto *moves = Child<QCheckBox>(&page, "conMovCheckBox");
    QVERIFY(zero->isEnabled() && moves->isEnabled());
    Child<QCheckBox>(&page, "SoloTotCheckBox")->click();
    QVERIFY(param.opzioneSoloTotali);
    QVERIFY(!zero->isEnabled() && !moves->isEnabled());
    QVERIFY(zero->isChecked());
    // Nothing else was written yet; OK writes the disabled boxes as they show.
    moves->setChecked(true);
    Child<QCheckBox>(&page, "gruppiSenzaContiCheckBox")->setChecked(true);
    // Only the click on SoloTotCheckBox has reached the parameters so far. The two boxes set since
    // then wait for LeggiDatiDialog, even though one of them is disabled.
    QVERIFY(!param.opzioneConMovimento && !param.opzioneEscludiGruppiSenzaConti);
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(param.opzioneSaldoZero && param.opzioneConMovimento &&
            param.opzioneEscludiGruppiSenzaConti && param.opzioneSoloTotali);
}

void TestAccountingReportDialogs::cashEditorOwnParameters()
{
    Holder book(CashKind);
    ContCassa *cont = FillCash(book.As<ContCassa>());
    QVERIFY(cont);
    ContCassaProspettoEditor editor(cont);
    editor.ultimaPagina = 1;
    // No page has this index, so a dialog that never ran cannot pass the page comparison by
    // chance.
    int openedOn = -5;
    ModalDialogs answers;
    // The script is queued first, since ModificaParametri returns only when the dialog is closed.
    // It leaves the dialog with Cancel on page 2, after opening on 1 and passing through 0.
    answers.Run<DlgContCassaProspetto>([&](DlgContCassaProspetto *dialog) {
        openedOn = dialog->GetCurrentTab();
        dialog->SetCurrentTab(0);
        Child<QRadioButton>(dialog, "reportCategoriesRadioButton")->click();
        Child<QCheckBox>(dialog, "SoloTotCheckBox")->click();
        Child<QCheckBox>(dialog, "gruppiSenzaContiCheckBox")->setChecked(true);
        dialog->SetCurrentTab(2);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!editor.ModificaParametri(nullptr));
    QCOMPARE(openedOn, 1);
    // The last page is remembered even after Cancel, and the second run below opens on it: 1 on
    // the first opening, 2 on the next.
    QCOMPARE(editor.ultimaPagina, 2);
    // The clicked kind and "Exclude accounts" stay; the other options keep their values.
    QCOMPARE(editor.GetProspettoParam().tabIdVisibile, 101);
    QVERIFY(editor.GetProspettoParam().opzioneSoloTotali);
    QVERIFY(!editor.GetProspettoParam().opzioneEscludiGruppiSenzaConti);

    answers.Run<DlgContCassaProspetto>([&](DlgContCassaProspetto *dialog) {
        openedOn = dialog->GetCurrentTab();
        Child<QCheckBox>(dialog, "gruppiSenzaContiCheckBox")->setChecked(true);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // The same box that Cancel dropped in the first run is kept on OK, so the difference lies in
    // the button alone.
    QVERIFY(editor.ModificaParametri(nullptr));
    QCOMPARE(openedOn, 2);
    QVERIFY(editor.GetProspettoParam().opzioneEscludiGruppiSenzaConti);
}

void TestAccountingReportDialogs::cashEditorComposition_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("cancelled drops everything") << "Quarter" << "Year" << false
                                                << QStringList{"Quarter", "__default__"};
    // Renaming an ordinary composition leaves no copy under the old name: Quarter goes and Year
    // takes its place.
    QTest::newRow("renamed replaces") << "Quarter" << "Year" << true
                                      << QStringList{"Year", "__default__"};
    // The default composition cannot be renamed away. Year is added with the edited values, and
    // __default__ remains beside the untouched Quarter.
    QTest::newRow("the default renamed stays") << "__default__" << "Year" << true
                                               << QStringList{"Quarter", "Year", "__default__"};
}

void TestAccountingReportDialogs::cashEditorComposition()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QStringList, stored);
    Holder book(CashKind);
    ContCassa *cont = FillCash(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(ReportId);
    {
        ProspettoParam param;
        QVERIFY(store.SalvaPreferito(ClasseListaPreferiti::NomeDefault, param));
        // Quarter differs from the default only in this option. The state of saldoZeroCheckBox
        // when the dialog opens therefore tells which of the two was loaded.
        param.opzioneSaldoZero = true;
        QVERIFY(store.SalvaPreferito(QStringLiteral("Quarter"), param));
    }
    // The script moves to page 0, so finding 0 afterwards shows that the store keeps the last page
    // after Cancel as well as after OK.
    store.SetLastPageIndex(1);
    ContCassaProspettoEditor editor(cont);
    bool shownZero = false;
    ModalDialogs answers;
    answers.Run<DlgContCassaProspetto>([&](DlgContCassaProspetto *dialog) {
        shownZero = Child<QCheckBox>(dialog, "saldoZeroCheckBox")->isChecked();
        dialog->SetCurrentTab(0);
        Child<QRadioButton>(dialog, "reportCategoriesRadioButton")->click();
        Child<QCheckBox>(dialog, "SoloTotCheckBox")->click();
        Child<QLineEdit>(dialog, "nameLineEdit")->setText(typed);
        ModalDialogs::PressButton(dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    // The name goes in as the composition to edit and comes out as the one stored. After Cancel it
    // must be unchanged, although another name was typed.
    QString inOut = name;
    QCOMPARE(editor.ModificaPreferito(&store, inOut, nullptr), accept);
    QCOMPARE(shownZero, name == QLatin1String("Quarter"));
    QCOMPARE(store.GetLastPageIndex(), 0);
    QCOMPARE(store.GetListaPreferiti(), stored);
    const ProspettoParam &live = editor.GetProspettoParam();
    // Here Cancel also takes back the clicks that write at once, leaving table 100. In
    // cashEditorOwnParameters, where the editor runs on its own parameters, the clicked table 101
    // survives a Cancel.
    QCOMPARE(live.tabIdVisibile, accept ? 101 : 100);
    QCOMPARE(live.opzioneSoloTotali, accept);
    ProspettoParam read;
    QVERIFY(store.GetParametriPreferito(accept ? typed : name, read));
    QCOMPARE(read.tabIdVisibile, accept ? 101 : 100);
    QCOMPARE(read.opzioneSoloTotali, accept);
    QCOMPARE(inOut, accept ? typed : name);
}

void TestAccountingReportDialogs::doubleEditorComposition()
{
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>(), m_dir.path());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(ReportId);
    DoppiaBaseProspettoEditor editor(cont);
    ModalDialogs answers;
    answers.Run<DlgDoppiabaseProspetto>([&](DlgDoppiabaseProspetto *dialog) {
        dialog->SetCurrentTab(0);
        // The kind is chosen before the file is typed because the name is stored only with the
        // external kind. No layout.ac2 is created for this test; the text just has to be stored as
        // typed.
        Child<QRadioButton>(dialog, "reportExternalRadioButton")->click();
        Child<QLineEdit>(dialog, "fileProspettoLineEdit")->setText(QStringLiteral("layout.ac2"));
        Child<QLineEdit>(dialog, "nameLineEdit")->setText(QStringLiteral("External"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // Editing starts from the default composition and is saved under the typed name, so the new
    // name must reach the caller's variable, the store and the editor's nomePreferito alike.
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(editor.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("External"));
    ProspettoParam read;
    QVERIFY(store.GetParametriPreferito(name, read));
    QCOMPARE(read.tipoProspetto, 2);
    QCOMPARE(read.csFileProsp, QStringLiteral("layout.ac2"));
    QCOMPARE(editor.GetProspettoParam().csFileProsp, QStringLiteral("layout.ac2"));
    QCOMPARE(editor.nomePreferito, QStringLiteral("External"));
}

void TestAccountingReportDialogs::cashWindowRunsTheChosenTable()
{
    Holder book(CashKind);
    ContCassa *cont = FillCash(book.As<ContCassa>());
    QVERIFY(cont);
    QList<int> asked;
    // Replaces the calculation by a recorder that notes the table asked for and the one in the
    // parameters. One run adds two numbers, so {101, 101} proves both that there was a single run
    // and that the two agree.
    const AccountingReportRun previous =
        SetAccountingReportRun([&](ContBase &, const ProspettoParam &param, int tableId) {
            asked << tableId << param.tabIdVisibile;
            return static_cast<KDTabDati *>(nullptr);
        });
    {
        // The inner block destroys the window before the previous run function is put back, so the
        // window only ever works with the recorder.
        CassaBaseWindow window(book.document);
        ModalDialogs answers;
        answers.Run<DlgContCassaProspetto>([](DlgContCassaProspetto *dialog) {
            dialog->SetCurrentTab(0);
            Child<QRadioButton>(dialog, "reportCategoriesRadioButton")->click();
            Child<QLineEdit>(dialog, "nameLineEdit")->setText(QStringLiteral("Categories"));
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        // The run gives no table, which only beeps.
        QVERIFY(!window.PreferitiVisualizza(ReportId, ClasseListaPreferiti::NomeDefault, 3));
        // Nothing left in the queue means that the options dialog really came up and was answered.
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(m_dialogs->BeepCount(), 1);
    }
    // Put back before the comparisons below, which return from the test when they fail. The
    // recorder refers to the local list and must not outlive it.
    SetAccountingReportRun(previous);
    QCOMPARE(asked, (QList<int>{101, 101}));
    ProspettoParam stored;
    // The composition is looked up under the name typed in the dialog, which shows that it was
    // stored although the run gave no table.
    QVERIFY(cont->GetPreferiti(ReportId).GetParametriPreferito(QStringLiteral("Categories"), stored));
    QCOMPARE(stored.tabIdVisibile, 101);
}

// The main function creates an application object, which the widgets need. The moc output is
// included below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestAccountingReportDialogs)
#include "tst_accountingreportdialogs.moc"
