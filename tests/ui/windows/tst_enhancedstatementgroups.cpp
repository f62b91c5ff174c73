// The cash book's enhanced statement with groups: the tree of pages, the sections written back
// as custom rows on OK (and read back from the composition), Cancel, the amounts computed
// once and again only after a change that needs it, the problems posted with the report
// still built, the orientation and the window's creators.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "applocaleinfo.h"
#include "cassabasewindow.h"
#include "classelistapreferiti.h"
#include "cssstylesheet.h"
#include "dlgprintpreview2.h"
#include "dlgreportsemplicegruppi.h"
#include "reportsezionimodelindex.h"
#include "tabdoppiabasestampaincludi.h"
#include "tabdoppiabasestampasezionijc.h"
#include "impostazionibase.h"
#include "documentnode.h"
#include "ipreferiti.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsemplicecreator.h"
#include "reportsemplicegruppicreator.h"
#include "reportsezionisemplicegruppi.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"
#include "userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>
#include <memory>
#include <utility>

using namespace kiv::col;
using namespace yeartest;

namespace {

// Each test that needs a book opens it with Holder and this kind, so no book is shared between
// tests. The orientation test does without one.
const IdApplicazione CashBookKind(130, 100, 100);
// The same key serves both ways into the stored compositions: the tests open the store with it
// through GetPreferiti, and windowCreators asks the window for its editor by it. The PDF test
// finds "Final" only if the window's command writes under this key too.
const QString GroupsId = QStringLiteral("ReportEnhancedSempliceGruppiJC");

// A cash book of 2024 with a chart in sections: accounts "*" Assets, section 1 Liquidity,
// 1000 Cash (opening 500.00) in LIQ, LIQ in TA; categories "*" Result, section 4 Income with
// 4000 Sales in IN, section 3 Expenses with 3000 Rent in EX, IN and EX into RES. Sales of
// 300.00 in January and 200.00 in May, rent of 100.00 in February. By hand: the year's
// income 300 + 200 = 500.00; the first quarter's 300.00.
ContCassa *FillBook(ContCassa *logic)
{
    // A null book is passed through so that the caller's QVERIFY(cont) reports it. QVERIFY cannot
    // stand here because it expands to a plain return, which a function with a result does not
    // allow.
    if (!logic)
        return nullptr;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    KDTabDati *accounts = logic->GetTabConti();
    // A cash account already in the book is copied and keeps its own id. The id 1000 is given only
    // when the search returns a negative row.
    const int cashRow = logic->FindCashAccountRow();
    TipoRiga cash =
        cashRow >= 0 ? accounts->GetRighe().At(cashRow) : Row({{Accounts::Account, "1000"}});
    cash.SetCampo(Accounts::Description, QStringLiteral("Cash"));
    cash.SetCampo(Accounts::Gr, QStringLiteral("LIQ"));
    cash.SetCampo(Accounts::Opening, QStringLiteral("500.00"));
    ListaRighe chart;
    // The order of the rows matters: the section headers come first, then the account, then the
    // groups it is added to. The account names LIQ in Gr and LIQ names TA, while TA names no
    // further group and ends the chain.
    for (const TipoRiga &row :
         {Row({{Accounts::Section, "*"}, {Accounts::Description, "Assets"}}),
          Row({{Accounts::Section, "1"}, {Accounts::Description, "Liquidity"}}), cash,
          Row({{Accounts::Group, "LIQ"}, {Accounts::Description, "Liquid"}, {Accounts::Gr, "TA"}}),
          Row({{Accounts::Group, "TA"}, {Accounts::Description, "Total assets"}})})
        chart.AppendRiga(row, true);
    accounts->SetRighe(chart);
    ListaRighe categories;
    for (const TipoRiga &row :
         {Row({{Categories::Section, "*"}, {Categories::Description, "Result"}}),
          Row({{Categories::Section, "4"}, {Categories::Description, "Income"}}),
          Row({{Categories::Category, "4000"},
               {Categories::Description, "Sales"},
               {Categories::Gr, "IN"}}),
          Row({{Categories::Group, "IN"},
               {Categories::Description, "Total income"},
               {Categories::Gr, "RES"}}),
          Row({{Categories::Section, "3"}, {Categories::Description, "Expenses"}}),
          Row({{Categories::Category, "3000"},
               {Categories::Description, "Rent"},
               {Categories::Gr, "EX"}}),
          Row({{Categories::Group, "EX"},
               {Categories::Description, "Total expenses"},
               {Categories::Gr, "RES"}}),
          Row({{Categories::Group, "RES"}, {Categories::Description, "Result"}})})
        categories.AppendRiga(row, true);
    logic->GetTabCategorie()->SetRighe(categories);
    // The id is read back from the row, not written as 1000, because the row may have come from
    // the book with another id.
    const QString cashId = cash.GetCampo(Accounts::Account);
    // The column decides whether an amount is income or expense; the amount itself is written
    // without a sign in both cases.
    const auto move = [&](const char *date, const char *category, int column, const char *amount) {
        TipoRiga row = Row(
            {{Transactions::Date, date}, {CashTransactions::Category, category}, {column, amount}});
        // In a simple cash book the movement is complete without an account. The other kind needs
        // the cash account on every movement, or the movement would name no account for the money.
        if (logic->IsCassaSemplice())
            return row;
        row.SetCampo(CashTransactions::Account, cashId);
        return row;
    };
    // With these movements the cash ends at 500 + 300 - 100 + 200 = 900.00 and the categories at
    // 500 - 100 = 400.00. The two sides agree, because 900 less the opening 500 is also 400. A
    // change to one amount here also changes the figures the tests look for.
    Fill(logic->GetTabMovimenti(), {move("20240110", "4000", CashTransactions::Income, "300.00"),
                                    move("20240210", "3000", CashTransactions::Expenses, "100.00"),
                                    move("20240510", "4000", CashTransactions::Income, "200.00")});
    // The recheck comes last so that it sees the accounts, categories and movements together.
    logic->RecheckAll();
    return logic;
}

// The first item of the tree, item before children, whose description is text.
IReportItem *FindItem(IReportItem *item, const QString &text)
{
    if (!item)
        return nullptr;
    // The comparison is exact, so "Income" does not stop at "Total income". When a text occurs
    // twice, as "Result" does in the categories, the one reached first is returned.
    if (item->GetDescrizione() == text)
        return item;
    for (int i = 0; i < item->GetNumeroItems(); ++i) {
        if (IReportItem *found = FindItem(item->GetItem(i), text))
            return found;
    }
    return nullptr;
}

// The state has three values: only one that is set and true counts as hidden. A null item, missing
// parameters and an unset state all give false, the same answer as an explicit false.
bool Hidden(IReportItem *item)
{
    const TriStateBool hidden =
        item && item->GetParametri() ? item->GetParametri()->GetEscludiSezione() : TriStateBool();
    return hidden.IsSet() && hidden.value;
}

// One filled cell in any row is enough; a null table gives false. The tests ask for column 15000,
// the number they also hand to ReportBilancioPerGruppi_Parametri.
bool HasColumn(const KDTabDati *table, int column)
{
    for (int i = 0; table && i < table->GetRowCount(); ++i) {
        if (!table->GetRighe().At(i).GetCampo(column).isEmpty())
            return true;
    }
    return false;
}

// The tree's texts, groups as "Group/Page".
QStringList TreeTexts(QWidget *dialog)
{
    QStringList texts;
    // The dialog's own page tree; the sections pages hold trees of their own.
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = tree ? qobject_cast<QStandardItemModel *>(tree->model()) : nullptr;
    // A std::function is used because the lambda calls itself by name. The prefix grows with each
    // level, so the child "Margins" under "Page" becomes "Page/Margins".
    std::function<void(QStandardItem *, const QString &)> walk = [&](QStandardItem *item,
                                                                     const QString &prefix) {
        for (int i = 0; i < item->rowCount(); ++i) {
            QStandardItem *child = item->child(i);
            const QString text = prefix + child->text();
            // Only items without children are listed; a group shows up just as the prefix of its
            // pages. "Subdivision" has no children and therefore stands without a slash.
            if (child->rowCount() > 0)
                walk(child, text + QLatin1Char('/'));
            else
                texts << text;
        }
    };
    // Without a tree or with another kind of model the list stays empty, and the caller's
    // comparison fails with a readable difference instead of a crash.
    if (model)
        walk(model->invisibleRootItem(), QString());
    return texts;
}

// The dates are typed as the de_CH locale set in initTestCase writes them, day first. A failed
// QVERIFY leaves only this helper and marks the test as failed; the calling code still runs on.
void ChoosePeriod(TabSelezionaPeriodo *page, const QString &start, const QString &end)
{
    QVERIFY(page);
    page->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton"))->setChecked(true);
    for (const auto &[name, text] : {std::pair<const char *, QString>{"startDateEdit", start},
                                     std::pair<const char *, QString>{"endDateEdit", end}}) {
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(edit, name);
        edit->setText(text);
        // setText does not emit editingFinished, which Qt sends when the user presses Enter or
        // leaves the field. It is emitted by hand so that the page takes the date as if it had
        // been typed.
        emit edit->editingFinished();
    }
}

// Every amount cell of the report table's row of the account or category.
QStringList Amounts(const KDTabDati *table, const QString &key)
{
    QStringList cells;
    for (int i = 0; table && i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        // The key is looked up in the Accounts::Account column for both tables; the caller passes
        // the category table with "4000" and finds the category there.
        if (row.GetCampo(Accounts::Account) != key)
            continue;
        // The whole range from 16000 to 19999 is searched, so a test need not know which column
        // holds the amount of its period. Empty cells are left out.
        for (int column = 16000; column < 20000; ++column) {
            const QString value = row.GetCampo(column);
            if (!value.isEmpty())
                cells << value;
        }
    }
    return cells;
}

// Runs a whole build into a document that is thrown away; what remains for the tests is the state
// of the creator and its report. A build that succeeds but leaves the document without children
// counts as failed. The size of 595 by 842 is A4 in points.
bool Build(ReportSempliceGruppiCreator &creator)
{
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    return creator.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF(10, 10, 10, 10)) &&
           !document.GetChildren().isEmpty();
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row. The
// members therefore hold the scripted dialogs of one run only, while the application globals and
// the locale live from initTestCase to cleanupTestCase.
class TestEnhancedStatementGroups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        RegisterContCassa();
    }
    // Undoes initTestCase in reverse order: the locale information goes before the globals that
    // were created ahead of it.
    void cleanupTestCase()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    void init()
    {
        // The message manager is shared by all tests, so its display is switched off and its list
        // emptied; otherwise a test would see messages left by the one before.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ToolMgr::GetMsgMgr()->ClearList();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        // From here on the program's notices and file questions go to the scripted object. The
        // previous handler is kept for cleanup to put back.
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs.get());
    }
    void cleanup()
    {
        // A test may leave the display on, as problemsArePostedAndTheReportBuilt does.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // The previous handler must be back before m_dialogs is reset, or the program would keep a
        // pointer to a deleted object.
        kiv::SetUserDialogs(m_previousDialogs);
        const QStringList errors = m_dialogs->Errors();
        m_dialogs.reset();
        // The errors were copied before the reset and are checked last, because a failing QVERIFY2
        // returns at once and would skip the restoring above.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void treeOfPages();
    void okStoresTheSections();
    void rowsOfEitherTreeReachTheReport_data();
    void rowsOfEitherTreeReachTheReport();
    void cancelLeavesTheStoreAlone();
    void amountsAreComputedAgainOnlyAfterAChange();
    void newPeriodReachesTheSubdivisionPage();
    void problemsArePostedAndTheReportBuilt();
    void orientation_data();
    void orientation();
    void refusals();
    void windowCreators();
    void windowCommandWritesAPdf();

private:
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Only borrowed: it is handed back to SetUserDialogs and not deleted here.
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestEnhancedStatementGroups::treeOfPages()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    ReportSempliceGruppiCreator creator(cont);
    // Crea runs before the dialog is constructed, because the dialog is given the roots of the
    // report's two item trees.
    QVERIFY(creator.GetReport()->Crea());
    DlgReportSempliceGruppi dialog(cont, &creator.GetParametriGruppi(),
                                   creator.GetReport()->GetRootConti(),
                                   creator.GetReport()->GetRootCategorie());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enhanced statement with groups"));
    QCOMPARE(
        TreeTexts(&dialog),
        (QStringList{"Page/Header And Footer", "Page/Layout", "Page/Margins", "Accounts/Sections",
                     "Accounts/Rows", "Accounts/Columns", "Categories/Sections", "Categories/Rows",
                     "Categories/Columns", "Subdivision", "Period", "Style/General",
                     "Style/Number Formats", "Texts"}));
    auto *stack = dialog.findChild<QStackedWidget *>();
    QVERIFY(stack);
    // One page for each entry without children in the list above: 3 + 3 + 3 + 1 + 1 + 2 + 1 = 14.
    // The groups have no page of their own.
    QCOMPARE(stack->count(), 14);
    QVERIFY(dialog.IsAggiornato());
    // Each tree has its own sections page over its own items.
    const QList<TabDoppiabaseStampaSezioniJC *> sections =
        dialog.findChildren<TabDoppiabaseStampaSezioniJC *>();
    QCOMPARE(sections.size(), 2);
    // A set makes the order of the two pages irrelevant. If both pages showed the same tree, it
    // would hold one root instead of two and the comparison below would fail.
    QSet<const IReportItem *> tops;
    for (TabDoppiabaseStampaSezioniJC *page : sections) {
        ReportSezioniModelIndex *model = page->GetModello();
        QVERIFY(model && model->rowCount() > 0);
        const IReportItem *top = model->GetItemDaIndice(model->index(0, 0));
        // The first row of the model need not be the root itself, so the parents are followed up
        // to the item that has none.
        while (top && top->GetParent())
            top = top->GetParent();
        tops.insert(top);
    }
    QCOMPARE(tops, (QSet<const IReportItem *>{creator.GetReport()->GetRootConti(),
                                              creator.GetReport()->GetRootCategorie()}));
    // A change on a sections page marks the amounts for computing again.
    emit sections.at(1)->listaColonneChanged();
    // No item was altered; the signal alone has to clear the state that was true after
    // construction.
    QVERIFY(!dialog.IsAggiornato());
}

// OK: each tree's item options become custom rows of its table ("tabId", "nrUnicoRiga",
// "opzioni"), the report tables keep no options column, and the composition read again
// shows the same sections.
void TestEnhancedStatementGroups::okStoresTheSections()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(GroupsId);
    ReportSempliceGruppiCreator creator(cont);
    ModalDialogs modal;
    // The script is handed over before ModificaPreferito is called, because that call opens the
    // dialog and returns only when the dialog is closed. A script set afterwards would come too
    // late.
    modal.Run<DlgReportSempliceGruppi>([&creator](DlgReportSempliceGruppi *dialog) {
        ReportSezioniSempliceGruppi *report = creator.GetReport();
        IReportItem *liquidity = FindItem(report->GetRootConti(), QStringLiteral("Liquidity"));
        IReportItem *expenses = FindItem(report->GetRootCategorie(), QStringLiteral("Expenses"));
        QVERIFY(liquidity && expenses);
        // The options are set on the items themselves, not by clicking on the sections page. The
        // test thus covers the way from the item trees into the store on OK.
        liquidity->GetParametri()->SetEscludiSezione(TriStateBool(true));
        expenses->GetParametri()->SetEscludiSezione(TriStateBool(true));
        // A root whose flags changed gives the report its flags.
        report->GetRootCategorie()->GetParametri()->SetEscludiConti(TriStateBool(true));
        dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))
            ->setText(QStringLiteral("Hidden"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // The name is passed by reference: it goes in as the default name and comes back as the one
    // typed in the dialog.
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("Hidden"));
    ReportCalcolaSerie *series = creator.GetReport()->GetSerie();
    QVERIFY(!HasColumn(series->GetTabellaConti(), 15000));
    QVERIFY(!HasColumn(series->GetTabellaCategorie(), 15000));

    // A new parameter object is filled from the store, so the checks below look at what was saved
    // and not at what the creator still holds in memory.
    ReportBilancioPerGruppi_Parametri stored(cont, 15000);
    QVERIFY(store.GetParametriPreferito(name, stored));
    QStringList entries;
    for (QDomElement entry = stored.customRigaList.documentElement().firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement()) {
        // The row number must be present, but its value is left open, as it depends on the rows of
        // the table.
        QVERIFY(!entry.firstChildElement(QStringLiteral("nrUnicoRiga")).text().isEmpty());
        entries << entry.firstChildElement(QStringLiteral("tabId")).text() + QLatin1Char(':') +
                       entry.firstChildElement(QStringLiteral("opzioni")).text();
    }
    // Exactly two entries, accounts first: "151:XS" for Liquidity and "152:XS" for Expenses. The
    // flag set on the categories' root adds no row here; it must turn up among the report's flags
    // instead.
    QCOMPARE(entries, (QStringList{"151:XS", "152:XS"}));
    // The report's own flags with "accounts excluded" added.
    QStringList flags = ReportBilancioPerGruppi_Parametri(cont, 15000)
                            .GetTestoFlagsReport()
                            .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The flags of untouched parameters are the starting point. XA must be missing from them, or
    // finding it in the stored flags would not show that the change on the root got there.
    QVERIFY(!flags.contains(QStringLiteral("XA")));
    flags << QStringLiteral("XA");
    // Both lists are sorted because only the set of flags matters, not their order in the text.
    flags.sort();
    QStringList storedFlags =
        stored.GetTestoFlagsReport().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    storedFlags.sort();
    QCOMPARE(storedFlags, flags);

    // A fresh creator on the stored composition shows the same sections.
    ReportSempliceGruppiCreator again(cont);
    QVERIFY(again.CaricaPreferito(&store, name));
    QVERIFY(Build(again));
    QVERIFY(Hidden(FindItem(again.GetReport()->GetRootConti(), QStringLiteral("Liquidity"))));
    QVERIFY(Hidden(FindItem(again.GetReport()->GetRootCategorie(), QStringLiteral("Expenses"))));
    // Income was not touched and serves as the counter-check that only the chosen section of its
    // tree was hidden.
    QVERIFY(!Hidden(FindItem(again.GetReport()->GetRootCategorie(), QStringLiteral("Income"))));
    QVERIFY(!HasColumn(again.GetReport()->GetSerie()->GetTabellaConti(), 15000));
    // The flag was set on the categories' root alone, yet after loading it must show on both
    // roots, since it belongs to the report and not to one tree.
    for (ReportItemBase *root :
         {again.GetReport()->GetRootConti(), again.GetReport()->GetRootCategorie()}) {
        const TriStateBool accounts = root->GetParametri()->GetEscludiConti();
        QVERIFY(accounts.IsSet() && accounts.value);
    }
}

// Both "Rows" pages edit the report's one set of row flags, each through its tree's root:
// what the user changes on either page, or on both, is what the stored composition holds,
// whichever page the dialog writes back last.
void TestEnhancedStatementGroups::rowsOfEitherTreeReachTheReport_data()
{
    // Pages in the tree of pages: 4 "Accounts/Rows", 7 "Categories/Rows". Each click is
    // (page, box); flags are those the stored composition must hold afterwards.
    using Click = QPair<int, QString>;
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<QStringList>("flags");
    // The four single clicks try each box on each page. In every one of them the other page still
    // holds the old value, which must not overwrite the change.
    QTest::newRow("accounts page: accounts off")
        << QList<Click>{{4, "accountsCheckBox"}} << QStringList{"XA"};
    QTest::newRow("accounts page: groups with zero balance on")
        << QList<Click>{{4, "groupsZeroCheckBox"}} << QStringList{"ZD0"};
    QTest::newRow("categories page: accounts off")
        << QList<Click>{{7, "accountsCheckBox"}} << QStringList{"XA"};
    QTest::newRow("categories page: groups with zero balance on")
        << QList<Click>{{7, "groupsZeroCheckBox"}} << QStringList{"ZD0"};
    // Both changes have to survive together. Taking the flags whole from either page would keep
    // one of XA and ZD0 and lose the other.
    QTest::newRow("one box on each page")
        << QList<Click>{{4, "accountsCheckBox"}, {7, "groupsZeroCheckBox"}}
        << QStringList{"XA", "ZD0"};
}

void TestEnhancedStatementGroups::rowsOfEitherTreeReachTheReport()
{
    using Click = QPair<int, QString>;
    QFETCH(QList<Click>, clicks);
    QFETCH(QStringList, flags);
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(GroupsId);
    ReportSempliceGruppiCreator creator(cont);
    ModalDialogs modal;
    modal.Run<DlgReportSempliceGruppi>([&clicks](DlgReportSempliceGruppi *dialog) {
        auto *stack = dialog->findChild<QStackedWidget *>();
        QVERIFY(stack);
        for (const Click &click : clicks) {
            // The number is the position in the stack, which follows the order of the pages listed
            // in treeOfPages. A page inserted before one of these shifts the numbers; the cast
            // then yields null unless it lands on another page of the same type.
            auto *rows = qobject_cast<TabDoppiabaseStampaIncludi *>(stack->widget(click.first));
            QVERIFY(rows);
            auto *check = rows->findChild<QCheckBox *>(click.second);
            QVERIFY(check);
            // Qt ignores click on a disabled box, so comparing the state before and after makes
            // sure that the box really changed.
            const bool before = check->isChecked();
            check->click();
            QCOMPARE(check->isChecked(), !before);
        }
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    ReportBilancioPerGruppi_Parametri stored(cont, 15000);
    QVERIFY(store.GetParametriPreferito(name, stored));
    const QStringList storedFlags =
        stored.GetTestoFlagsReport().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only the expected flags are looked for; the report's other flags may stand beside them.
    for (const QString &flag : flags)
        QVERIFY2(storedFlags.contains(flag), qPrintable(stored.GetTestoFlagsReport()));
    // Shown again on both pages when the composition is opened next.
    ReportSempliceGruppiCreator again(cont);
    QVERIFY(again.CaricaPreferito(&store, name));
    // Crea is enough here, as the roots' parameters are read and no document is needed.
    QVERIFY(again.GetReport()->Crea());
    for (ReportItemBase *root :
         {again.GetReport()->GetRootConti(), again.GetReport()->GetRootCategorie()}) {
        QVERIFY(root && root->GetParametri());
        const QStringList rootFlags = root->GetParametri()->GetTestoFlags().split(QLatin1Char(';'));
        for (const QString &flag : flags)
            QVERIFY2(rootFlags.contains(flag), qPrintable(root->GetParametri()->GetTestoFlags()));
    }
}

void TestEnhancedStatementGroups::cancelLeavesTheStoreAlone()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(GroupsId);
    {
        ReportBilancioPerGruppi_Parametri first(cont, 15000);
        // This text sets the stored composition apart from a default one, so replacing it with
        // defaults would show in the comparison.
        first.csIntestazione3 = QStringLiteral("Stored");
        QVERIFY(store.SalvaPreferito(QStringLiteral("Kept"), first));
    }
    // The whole composition is kept as XML text, so the later comparison covers every value that
    // is written, not just the two changed in the dialog. The node is imported first because it
    // belongs to another document.
    const QString before = [&store, cont] {
        ReportBilancioPerGruppi_Parametri read(cont, 15000);
        (void)store.GetParametriPreferito(QStringLiteral("Kept"), read);
        QDomDocument xml;
        xml.appendChild(xml.importNode(read.ScriviInXml(), true));
        return xml.toString();
    }();
    ReportSempliceGruppiCreator creator(cont);
    ModalDialogs modal;
    modal.Run<DlgReportSempliceGruppi>([&creator](DlgReportSempliceGruppi *dialog) {
        IReportItem *liquidity =
            FindItem(creator.GetReport()->GetRootConti(), QStringLiteral("Liquidity"));
        QVERIFY(liquidity);
        liquidity->GetParametri()->SetEscludiSezione(TriStateBool(true));
        ChoosePeriod(dialog->findChild<TabSelezionaPeriodo *>(), QStringLiteral("01.01.2024"),
                     QStringLiteral("31.03.2024"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    // The name of the existing composition is passed in, so a save in spite of Cancel would hit
    // "Kept" and be noticed.
    QString name = QStringLiteral("Kept");
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(store.GetListaPreferiti(), QStringList{QStringLiteral("Kept")});
    ReportBilancioPerGruppi_Parametri read(cont, 15000);
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Kept"), read));
    QDomDocument xml;
    xml.appendChild(xml.importNode(read.ScriviInXml(), true));
    QCOMPARE(xml.toString(), before);
}

// The series are computed once: an OK without changes keeps them, a new period on the period
// page has the next build compute the new period, the first quarter.
void TestEnhancedStatementGroups::amountsAreComputedAgainOnlyAfterAChange()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(GroupsId);
    ReportSempliceGruppiCreator creator(cont);
    QVERIFY(Build(creator));
    // The pointer is kept over both dialogs and all the builds, so the checks rely on the report
    // keeping this one object and changing its state in place.
    ReportCalcolaSerie *series = creator.GetReport()->GetSerie();
    QVERIFY(series->calcolato);
    const QString yearPeriod = creator.GetReport()->GetTestoPeriodo();
    // The table is read anew at each call, so the same lambda gives the year's amounts first and
    // the quarter's later.
    const auto sales = [series] {
        return Amounts(series->GetTabellaCategorie(), QStringLiteral("4000")).join(' ');
    };
    QVERIFY2(sales().contains(QLatin1String("500.00")), qPrintable(sales()));

    {
        ModalDialogs modal;
        modal.Press<DlgReportSempliceGruppi>(QDialogButtonBox::Ok);
        QString name = QStringLiteral("Plan");
        QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    }
    QVERIFY(series->calcolato);
    QVERIFY(Build(creator));
    QCOMPARE(creator.GetReport()->GetTestoPeriodo(), yearPeriod);

    {
        ModalDialogs modal;
        modal.Run<DlgReportSempliceGruppi>([](DlgReportSempliceGruppi *dialog) {
            ChoosePeriod(dialog->findChild<TabSelezionaPeriodo *>(), QStringLiteral("01.01.2024"),
                         QStringLiteral("31.03.2024"));
            // The chosen period first marks the dialog. After OK the mark has moved to the series,
            // whose calcolato is false until the next build computes them again.
            QVERIFY(!dialog->IsAggiornato());
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        QString name = QStringLiteral("Plan");
        QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    }
    QVERIFY(!series->calcolato);
    QVERIFY(Build(creator));
    QVERIFY(series->calcolato);
    QCOMPARE(creator.GetReport()->GetTestoPeriodo(), QStringLiteral("1. Quarter 2024"));
    // Of the two sales only January's 300.00 lies in the quarter; May's 200.00 drops out, and with
    // it the total of 500.00. This check also shows that the row was found, which the next one
    // alone would not, since an empty text contains no 500.00 either.
    QVERIFY2(sales().contains(QLatin1String("300.00")), qPrintable(sales()));
    QVERIFY2(!sales().contains(QLatin1String("500.00")), qPrintable(sales()));
    QVERIFY(creator.GetMessaggiReport().isEmpty());
}

// The subdivision page offers the whole-year option only for periods of months without a
// period: a period chosen hides it at once.
void TestEnhancedStatementGroups::newPeriodReachesTheSubdivisionPage()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    ReportSempliceGruppiCreator creator(cont);
    // Set before the dialog is constructed, so that the page starts with the option on display.
    // The first check on the box confirms this; without it the later one would prove nothing.
    creator.GetParametriGruppi().paramContiPeriodo.tipoSuddivisione = 1;
    QVERIFY(creator.GetReport()->Crea());
    DlgReportSempliceGruppi dialog(cont, &creator.GetParametriGruppi(),
                                   creator.GetReport()->GetRootConti(),
                                   creator.GetReport()->GetRootCategorie());
    auto *subdivision = dialog.findChild<TabSelezionaSuddivisionePeriodo *>();
    QVERIFY(subdivision);
    auto *wholeYear =
        subdivision->findChild<QCheckBox *>(QStringLiteral("periodoAnnoCompletocheckBox"));
    QVERIFY(wholeYear);
    // isHidden is asked because the dialog is never shown: isVisible would be false for every
    // widget in it, whatever the page had decided.
    QVERIFY(!wholeYear->isHidden());
    ChoosePeriod(dialog.findChild<TabSelezionaPeriodo *>(), QStringLiteral("01.01.2024"),
                 QStringLiteral("30.06.2024"));
    QVERIFY(wholeYear->isHidden());
    QVERIFY(!dialog.IsAggiornato());
}

// Income of 50.00 without a category moves the cash but no category: the accounts and the
// categories disagree. The builder's messages reach the message list with the display on, and
// the report is built all the same.
void TestEnhancedStatementGroups::problemsArePostedAndTheReportBuilt()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    KDTabDati *moves = cont->GetTabMovimenti();
    // With this row the cash ends at 950.00, which is 450.00 above the opening, while the
    // categories still come to 400.00. The difference of 50.00 is the problem the build has to
    // report.
    TipoRiga loose = Row({{Transactions::Date, "20240301"}, {CashTransactions::Income, "50.00"}});
    const TipoRiga first = moves->GetRighe().At(0);
    // The account is set only if the book's other movements carry one, the same distinction
    // FillBook makes for a simple cash book.
    if (!first.GetCampo(CashTransactions::Account).isEmpty())
        loose.SetCampo(CashTransactions::Account, first.GetCampo(CashTransactions::Account));
    moves->AppendEmptyRow();
    QVERIFY(moves->SetRiga(moves->GetRowCount() - 1, loose));
    cont->RecheckAll();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // Emptied after the recheck and with the display off, so that a display found on after the
    // build was switched on by the build.
    messages->ClearList();
    messages->SetMsgDisplay(false);
    ReportSempliceGruppiCreator creator(cont);
    // The notice appears while the report is being built, so it has to be announced beforehand.
    m_dialogs->ExpectNotice(false, QStringLiteral("Difference between accounts and categories"));
    QVERIFY(Build(creator));
    QVERIFY(creator.GetReport()->Errori());
    const QVector<MsgMgrMessage> problems = creator.GetReport()->GetErrori();
    QVERIFY(!problems.isEmpty());
    QVERIFY(messages->IsMsgDisplay());
    // The recheck of the build may add its own messages; the builder's are all there.
    QVERIFY(messages->GetMessageCount() >= problems.size());
    const QString listed = messages->GetMessagesText();
    for (const MsgMgrMessage &problem : problems)
        QVERIFY2(listed.contains(problem.text), qPrintable(problem.text + " / " + listed));
    // The problems go to the message list; the creator's own report messages stay empty.
    QVERIFY(creator.GetMessaggiReport().isEmpty());
}

// The rows expect 1 for landscape and 2 for everything else. The automatic value counts only when
// the orientation is "auto": with an empty orientation "landscape" is ignored and the result is 2.
// The comparison heeds upper and lower case.
void TestEnhancedStatementGroups::orientation_data()
{
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<int>("expected");
    QTest::newRow("landscape") << "landscape"
                               << "portrait" << 1;
    QTest::newRow("portrait") << "portrait"
                              << "landscape" << 2;
    QTest::newRow("empty") << ""
                           << "landscape" << 2;
    QTest::newRow("auto, landscape chosen") << "auto"
                                            << "landscape" << 1;
    QTest::newRow("auto, portrait chosen") << "auto"
                                           << "portrait" << 2;
    QTest::newRow("auto, nothing chosen") << "auto"
                                          << "" << 2;
    QTest::newRow("upper case is no landscape") << "LANDSCAPE"
                                                << "" << 2;
}

void TestEnhancedStatementGroups::orientation()
{
    QFETCH(QString, orientation);
    QFETCH(QString, automatic);
    QFETCH(int, expected);
    // No accounting is needed, as the answer comes from the two style parameters alone.
    ReportSempliceGruppiCreator creator(nullptr);
    creator.GetParametriGruppi().parametriStile.csOrientamento = orientation;
    creator.GetParametriGruppi().parametriStile.csOrientamentoAuto = automatic;
    QCOMPARE(creator.GetOrientamentoPagina(), expected);
}

// Without an accounting nothing is edited or stored; a missing composition loads nothing.
void TestEnhancedStatementGroups::refusals()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    IPreferiti store = cont->GetPreferiti(GroupsId);
    // The store passed to it is a working one, so the refusal can only come from the missing
    // accounting. No dialog is scripted because none is expected to open.
    ReportSempliceGruppiCreator orphan(nullptr);
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(!orphan.ModificaPreferito(&store, name, nullptr));
    QVERIFY(store.GetListaPreferiti().isEmpty());
    ReportSempliceGruppiCreator creator(cont);
    QVERIFY(Build(creator));
    QVERIFY(!creator.CaricaPreferito(&store, QStringLiteral("Missing")));
    // Nothing loaded: the amounts stay computed.
    QVERIFY(creator.GetReport()->GetSerie()->calcolato);
}

void TestEnhancedStatementGroups::windowCreators()
{
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    CassaBaseWindow window(book.document);
    // The caller owns the editor it gets, hence the unique_ptr.
    std::unique_ptr<IParametriEditor> plain(
        window.PreferitiGetEditor(QStringLiteral("ReportEnhancedSemplice")));
    QVERIFY(dynamic_cast<ReportSempliceCreator *>(plain.get()));
    std::unique_ptr<IParametriEditor> groups(window.PreferitiGetEditor(GroupsId));
    QVERIFY(dynamic_cast<ReportSempliceGruppiCreator *>(groups.get()));
    QVERIFY(window.GetBilancioAction()->isEnabled());
    QVERIFY(window.GetBilancioGruppiAction()->isEnabled());
}

// The window's command with the dialog (the composition "Final" typed on its page), through
// the preview to a PDF read back by outside programs.
void TestEnhancedStatementGroups::windowCommandWritesAPdf()
{
    // The tools are looked for before the global settings are replaced, so a skipped test leaves
    // nothing to put back.
    for (const char *tool : {"pdftotext", "qpdf", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("outside tools missing (scripts/install-deps.sh installs them)");
    }
    ImpostazioniBase settings;
    ImpostazioniBase *previousSettings = GetImpostazioniBase();
    SetImpostazioniBase(&settings);
    Holder book(CashBookKind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
    // Answers the question for the file: the PDF goes into the temporary directory, which is
    // removed with its object at the end of the test, and it is not opened for display.
    m_dialogs->ExpectSaveAndDisplay([&pdf](QString &fileName, bool &show) {
        fileName = pdf;
        show = false;
        return true;
    });
    bool shown = false;
    {
        CassaBaseWindow window(book.document);
        ModalDialogs modal(20000);
        // The two scripts stand in the order in which the dialogs appear: first the settings, then
        // the preview that the command opens after OK.
        modal.Run<DlgReportSempliceGruppi>([](DlgReportSempliceGruppi *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))
                ->setText(QStringLiteral("Final"));
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        modal.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) {
            if (auto *action = preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
                action->trigger();
            // The preview has to be closed as well, or the command would not return.
            preview->reject();
        });
        shown = window.BilancioConGruppiVisualizzaJC(ClasseListaPreferiti::NomeDefault, 3);
    }
    // The settings object is local to this test, so the previous one is put back before the checks
    // below, any of which may end the function. The window is already gone by then, as its block
    // has ended.
    SetImpostazioniBase(previousSettings);
    QVERIFY(shown);
    IPreferiti store = cont->GetPreferiti(GroupsId);
    QVERIFY(store.EsistePreferito(QStringLiteral("Final")));
    QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("Final"));
    const auto run = [](const QString &program, const QStringList &arguments, int *code) {
        QProcess process;
        process.start(program, arguments);
        // The wait has no time limit. It fails if the program could not be started; the text is
        // then empty and the exit code keeps its old value.
        if (!process.waitForFinished(-1))
            return QString();
        *code = process.exitCode();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // Starting from -1 makes a qpdf that never ran fail the comparison with 0.
    int code = -1;
    (void)run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
    QCOMPARE(code, 0);
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}, &code).contains(QLatin1String("Pages:")));
    // The dash makes pdftotext write to standard output, which run returns.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &code);
    // Sales 300 + 200; rent 100.
    QVERIFY2(text.contains(QLatin1String("Sales")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("500.00")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Rent")), qPrintable(text));
}

// Supplies main with a QApplication, which the widgets need. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestEnhancedStatementGroups)
#include "tst_enhancedstatementgroups.moc"
