// The creator of the double-entry balance sheet by groups and its tree dialog on a real book:
// the item options going into the composition on OK and staying out on Cancel, the amounts
// computed once and again only when the options ask for it, orientation, title, messages,
// and the window's command through the preview to a PDF read back by outside programs.
//
// The book "2024.ac2": 1000 Cash opening 1,000.00 and 2800 Equity -1,000.00; a sale 1000/3000
// of 500.00 on 20240115 and an expense 4000/1000 of 200.00 on 20240615. Cash 1,000 + 500 -
// 200 = 1,300.00; revenue 3000 -500, expenses 4000 200, so the profit is 300.00, and
// BAL = 1,300 - 1,000 = 300 = -PL.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cassafixture.h"
#include "cb_archiviato.h"
#include "cleanchart.h"
#include "cssstylesheet.h"
#include "datibasecartella.h"
#include "dlgdoppiabasestampa_2jc.h"
#include "dlgprintpreview2.h"
#include "basenode.h"
#include "documentnode.h"
#include "doppiabasestampa2jccreator.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "impostazionibase.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "reportsezionimodelindex.h"
#include "scripteddialogs.h"
#include "tabdoppiabasestampasezionijc.h"
#include "tabselezionaperiodo.h"
#include "userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDomElement>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTreeView>

#include <functional>
#include <memory>
#include <random>

using namespace cleanchart;

namespace {

// The key to the compositions of this report: Book::Store() asks the logic for them with it, and
// windowGivesTheCreator asks the window for the matching editor with it.
const QString Id = QStringLiteral("ReportEnhancedGruppiJC");
// The composition name the tests share. Calls that take the name as a changeable argument get a
// local copy of it.
const QString Final = QStringLiteral("Final");

// Positions from zero in BookChart, used to find items by GetRiga(). They hold for the plain chart
// only: with the extra account put in at 3, Equity moves from 5 to 6.
enum Row : int
{
    CashRow = 2,
    EquityRow = 5,
};

QList<TipoRiga> BookChart(bool withDifference = false)
{
    QList<TipoRiga> chart{
        SectionRow("*", "Balance sheet"),                                       // 0
        SectionRow("1", "Assets"),                                              // 1
        Cells({{Acc::Account, "1000"}, {Acc::Description, "Cash"}, {Acc::BClass, "1"},
               {Acc::Gr, "A"}, {Acc::Opening, "1000.00"}}),                     // 2
        GroupRow("A", "BAL"),                                                   // 3
        SectionRow("2", "Liabilities"),                                         // 4
        Cells({{Acc::Account, "2800"}, {Acc::Description, "Equity"}, {Acc::BClass, "2"},
               {Acc::Gr, "L"}, {Acc::Opening, "-1000.00"}}),                    // 5
        GroupRow("L", "BAL"),                                                   // 6
        GroupRow("BAL", "00"),                                                  // 7
        SectionRow("*", "Profit and loss"),                                     // 8
        SectionRow("3", "Expenses"),                                            // 9
        Cells({{Acc::Account, "4000"}, {Acc::Description, "Costs"}, {Acc::BClass, "3"},
               {Acc::Gr, "E"}}),                                                // 10
        GroupRow("E", "PL"),                                                    // 11
        SectionRow("4", "Revenue"),                                             // 12
        Cells({{Acc::Account, "3000"}, {Acc::Description, "Sales"}, {Acc::BClass, "4"},
               {Acc::Gr, "I"}}),                                                // 13
        GroupRow("I", "PL"),                                                    // 14
        GroupRow("PL", "00"),                                                   // 15
        GroupRow("00", ""),                                                     // 16
    };
    // An account straight into the difference group: balance sheet and profit and loss no
    // longer agree (00 = 300 - 300 + 50 = 50).
    if (withDifference)
        chart.insert(3, Cells({{Acc::Account, "1090"}, {Acc::Description, "Suspense"},
                               {Acc::BClass, "1"}, {Acc::Gr, "00"}, {Acc::Opening, "50.00"}}));
    return chart;
}

// One move falls before 31 March and one after it, so the cash amount tells which period was
// computed: 1,500.00 for the first quarter, 1,300.00 for the whole year.
QList<TipoRiga> BookMoves()
{
    return {journaltest::Transaction("20240115", "1000", "3000", "500.00"),
            journaltest::Transaction("20240615", "4000", "1000", "200.00")};
}

// The book saved as 2024.ac2 in a folder of its own.
struct Book
{
    // The chart and the moves go in first, then the system table and the locale, and the file is
    // written last so that it holds them all. A constructor cannot use QVERIFY, so the outcome is
    // left in saved for the tests that depend on the file.
    explicit Book(bool withDifference = false)
    {
        Fill(file.Logic(), BookChart(withDifference), BookMoves());
        file.document->EnsureSystemTable();
        DatiBaseCartella data = file.document->GetDatiBase();
        // The tests look for amounts as printed text, such as "1,300.00", which needs the
        // separators of en_US.
        data.SetCurrentLocale(QLocale(QStringLiteral("en_US")));
        file.document->SetDatiBase(data, nullptr);
        saved = folder.isValid() &&
                FileCartella::SaveAs(*file.document, folder.filePath(QStringLiteral("2024.ac2")),
                                     false, false);
    }
    IPreferiti Store() const { return file.Logic()->GetPreferiti(Id); }
    // Gives the stored composition as XML text, so that tests can search it or compare it whole
    // before and after an action. An empty string means that no composition has this name.
    QString Stored(const QString &name) const
    {
        ReportBilancioPerGruppi_Parametri parameters(file.Logic(), 15000);
        if (!Store().GetParametriPreferito(name, parameters))
            return QString();
        QString text;
        QTextStream out(&text);
        parameters.ScriviInXml().save(out, 0);
        out.flush();
        return text;
    }

    // Declared before file: members are destroyed in reverse order, so the document is gone before
    // the temporary folder is removed.
    QTemporaryDir folder;
    journaltest::JournalFile file;
    bool saved = false;
};

// Searches depth first, testing an item before its children, and compares the chart row the item
// comes from, not its position in the tree. An invalid index means that the row has no item in the
// model.
QModelIndex Of(const ReportSezioniModelIndex &model, int row,
               const QModelIndex &parent = QModelIndex())
{
    for (int i = 0; i < model.rowCount(parent); ++i) {
        const QModelIndex index = model.index(i, 0, parent);
        if (model.GetItemDaIndice(index)->GetRiga() == row)
            return index;
        const QModelIndex below = Of(model, row, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

TabDoppiabaseStampaSezioniJC *SectionsPage(QWidget *dialog)
{
    return dialog->findChild<TabDoppiabaseStampaSezioniJC *>();
}

// Makes the row current in the tree, so that the boxes and the text field of the page act on it.
// It has to come before the clicks, and the row must be in the model: for an unknown one Of()
// gives an invalid index and no item would be current.
void SelectRow(TabDoppiabaseStampaSezioniJC *page, int row)
{
    auto *tree = page->findChild<QTreeView *>(QStringLiteral("sectionListtreeView"));
    tree->setCurrentIndex(Of(*page->GetModello(), row));
}

// Finds a box by its object name. The result is null when the page has no such box, and the
// callers use it without a test, so a renamed widget stops them at once.
QCheckBox *Box(QWidget *page, const char *name)
{
    return page->findChild<QCheckBox *>(QString::fromLatin1(name));
}

// Collects the texts from the top down, a node before its children, and skips empty ones. It adds
// to the list without clearing it, so a caller that reuses a list must empty it first.
void AllTexts(const Report::BaseNode *node, QStringList &texts)
{
    if (!node->GetText().isEmpty())
        texts << node->GetText();
    for (const Report::BaseNode *child : node->GetChildren())
        AllTexts(child, texts);
}

// The texts of a build, or nothing when it failed.
QStringList Build(DoppiaBaseStampa2JCCreator &creator)
{
    // The output and the sheet are new for each call, so the texts of one build never mix with
    // those of an earlier one. What the creator itself keeps between builds is left alone, and
    // amountsComputedOnce relies on that.
    Report::DocumentNode output;
    Report::CssStyleSheet sheet;
    QStringList texts;
    if (creator.CreaReport(&output, &sheet, QSizeF(595, 842), QMarginsF(20, 20, 20, 20)))
        AllTexts(&output, texts);
    return texts;
}

// An empty start switches the period off, which the tests use for the whole year. Dates are
// written as yyyymmdd, for example 20240331.
void SetPeriod(DatiSelezionaPeriodo &period, const QString &start, const QString &end)
{
    period.periodoSpecificato = !start.isEmpty();
    period.csPeriodo_DataInizio = start;
    period.csPeriodo_DataFine = end;
}

// Waits for the program without a time limit. If it cannot be started the result is empty and
// exitCode keeps the value the caller gave it, so callers should start from a value that does not
// mean success.
QString RunTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test calls init and cleanup around each test function and each of its data rows, so a test
// starts with new application globals and nothing carries over from the one before.
class TestBalanceGroupsCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // Fixed to en_US so that the expected titles, dates and amounts do not depend on the
        // machine that runs the tests.
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("en_US")));
        // Switched off here, which lets problemsPostedAndReportStillBuilt see that a build with
        // errors switches it on again.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        // The cash logic is needed too: archiveBuildsTheBalanceSheet opens a cash document to see
        // it passed on to the other builder.
        RegisterContCassa();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init: the locale information goes before the globals
        // it was created after.
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        // Both keys are registered again with an empty value, so that the logics of one test do
        // not stay behind for the next.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void dialogPages();
    void hiddenRowStoredOnOk();
    void cancelKeepsTheComposition();
    void withoutAccountsTableRefused();
    void orientation_data();
    void orientation();
    void titleAndMessages();
    void amountsComputedOnce();
    void periodChangedInTheDialog();
    void optionsSurviveTheWriteBack_data();
    void optionsSurviveTheWriteBack();
    void problemsPostedAndReportStillBuilt();
    void windowGivesTheCreator();
    void archiveBuildsTheBalanceSheet();
    void endToEnd();
};

void TestBalanceGroupsCreator::dialogPages()
{
    Book book;
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    // Building first gives the creator its section tree, whose root the dialog is then opened on.
    QVERIFY(!Build(creator).isEmpty());
    DlgDoppiabaseStampa_2JC dialog(book.file.Logic(), &creator.GetParametriGruppi(),
                                   creator.GetSezioni()->GetRoot(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enhanced balance sheet per groups"));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Enhanced balance sheet per groups"));
    // The position in this list is the page index. Comparing class names through the meta object
    // makes the test fail when a page is added in between, removed or moved.
    const QStringList classes{"TabDoppiabaseStampaPagina", "TabLayout", "TabMargini",
                              "TabDoppiabaseStampaSezioniJC", "TabDoppiabaseStampaIncludi",
                              "TabDoppiabaseStampaColonneDefault",
                              "TabSelezionaSuddivisionePeriodo", "TabSelezionaPeriodo",
                              "TabStile", "TabStileNumeri", "TabTesti"};
    for (int index = 0; index < classes.size(); ++index) {
        dialog.SetCurrentTab(index);
        QCOMPARE(dialog.GetCurrentTab(), index);
        auto *stack = dialog.findChild<QStackedWidget *>();
        QVERIFY(stack);
        QCOMPARE(QString::fromLatin1(stack->currentWidget()->metaObject()->className()),
                 classes.at(index));
    }
    QVERIFY(dialog.IsColonneAggiornate());
    // A new period tells the subdivision page and marks the amounts as out of date.
    auto *period = dialog.findChild<TabSelezionaPeriodo *>();
    // The signal is sent by hand, without touching a date, so that only the dialog's reaction to
    // it is tested: the amounts count as current before it and as out of date after it.
    emit period->periodoChanged();
    QVERIFY(!dialog.IsColonneAggiornate());
}

void TestBalanceGroupsCreator::hiddenRowStoredOnOk()
{
    Book book;
    QVERIFY(book.saved);
    {
        DoppiaBaseStampa2JCCreator creator(book.file.Logic());
        IPreferiti store = book.Store();
        QString name = Final;
        ModalDialogs modals;
        // The script is queued before the call that opens the dialog, because ModificaPreferito
        // returns only once the dialog is closed. Remaining() at zero afterwards shows that the
        // dialog did open and the script was used.
        modals.Run<DlgDoppiabaseStampa_2JC>([](DlgDoppiabaseStampa_2JC *dialog) {
            TabDoppiabaseStampaSezioniJC *page = SectionsPage(dialog);
            SelectRow(page, EquityRow);
            Box(page, "hideRowCheckBox")->click();
            dialog->accept();
        });
        QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
        QCOMPARE(modals.Remaining(), 0);
        QCOMPARE(name, Final);
        QVERIFY(store.Salva(false));
        // XL is the option text that results from the one click on the hide row box; finding it in
        // the XML shows that the click went from the tree into the stored composition.
        QVERIFY(book.Stored(Final).contains(QLatin1String("<opzioni>XL</opzioni>")));
        // The options travelled through the work table and left nothing there.
        const KDTabDati *work = creator.GetSezioni()->GetSerie()->GetTabellaConti();
        QVERIFY(work);
        for (int i = 0; i < work->GetRowCount(); ++i)
            QCOMPARE(work->GetRighe().At(i).GetCampo(15000), QString());
    }
    // A new creator on the stored composition shows the row hidden again.
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    IPreferiti store = book.Store();
    // The first creator is gone by now, so the hidden row can only come from the composition
    // loaded here.
    QVERIFY(creator.CaricaPreferito(&store, Final));
    QString name = Final;
    bool hidden = false;
    ModalDialogs modals;
    modals.Run<DlgDoppiabaseStampa_2JC>([&hidden](DlgDoppiabaseStampa_2JC *dialog) {
        TabDoppiabaseStampaSezioniJC *page = SectionsPage(dialog);
        SelectRow(page, EquityRow);
        // The state is only noted inside the script and checked after the call: a QVERIFY in the
        // lambda would leave the lambda, not the test.
        hidden = Box(page, "hideRowCheckBox")->isChecked();
        dialog->reject();
    });
    // False because the dialog was rejected. The option must still be on the item afterwards, as
    // it came from the load and not from this dialog.
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    QVERIFY(hidden);
    QVERIFY(creator.GetSezioni()->GetRoot()->TrovaItem(EquityRow)->GetParametri()
                ->GetEscludiRiga().value);
    QVERIFY(!Build(creator).isEmpty());
    QVERIFY(creator.GetMessaggiReport().isEmpty());
}

void TestBalanceGroupsCreator::cancelKeepsTheComposition()
{
    Book book;
    IPreferiti store = book.Store();
    {
        // A composition with a heading of its own is stored first, so that Cancel has something it
        // could damage. Without it, two empty texts would compare as equal.
        ReportBilancioPerGruppi_Parametri first(book.file.Logic(), 15000);
        first.csIntestazione1 = QStringLiteral("Kept");
        QVERIFY(store.SalvaPreferito(Final, first));
    }
    const QString before = book.Stored(Final);
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    QString name = Final;
    ModalDialogs modals;
    modals.Run<DlgDoppiabaseStampa_2JC>([](DlgDoppiabaseStampa_2JC *dialog) {
        TabDoppiabaseStampaSezioniJC *page = SectionsPage(dialog);
        SelectRow(page, CashRow);
        Box(page, "hideRowCheckBox")->click();
        // Changing the page just before Cancel gives the store a page index to remember, which is
        // checked apart from the composition.
        dialog->SetCurrentTab(DlgDoppiabaseStampa_2JC::PaginaSezioni);
        dialog->reject();
    });
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(book.Stored(Final), before);
    // This creator never loaded the composition itself, so finding the heading here shows that
    // ModificaPreferito read it from the store before it opened the dialog.
    QCOMPARE(creator.GetParametriGruppi().csIntestazione1, QStringLiteral("Kept"));
    // Only the page shown last is remembered.
    QCOMPARE(store.GetLastPageIndex(), int(DlgDoppiabaseStampa_2JC::PaginaSezioni));
    // The click stays in the creator's tree until it is built again from the parameters.
    QVERIFY(creator.GetSezioni()->GetRoot()->TrovaItem(CashRow)->GetParametri()
                ->GetEscludiRiga().value);
}

void TestBalanceGroupsCreator::withoutAccountsTableRefused()
{
    Book book;
    IPreferiti store = book.Store();
    QString name = Final;
    // With no logic at all the edit has to be refused and the build has to end without messages.
    // The result of the build is not looked at, only that it returns.
    DoppiaBaseStampa2JCCreator none(nullptr);
    QVERIFY(!none.ModificaPreferito(&store, name, nullptr));
    Report::DocumentNode output;
    Report::CssStyleSheet sheet;
    (void)none.CreaReport(&output, &sheet, QSizeF(595, 842), QMarginsF());
    QVERIFY(none.GetMessaggiReport().isEmpty());

    // A double-entry document whose accounts table is gone.
    KivCartella *document = book.file.document;
    KDTabDati *accounts = book.file.Logic()->GetTabConti();
    QVERIFY(accounts);
    // Removing the table from the document is not the last step: the logic attaches its data units
    // again, and the next check makes sure that it no longer hands out an accounts table.
    QVERIFY(document->RemoveDataUnit(accounts));
    (void)book.file.Logic()->AttachDataUnits();
    QVERIFY(!book.file.Logic()->GetTabConti());
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    // No script is queued, unlike in the tests that expect the options dialog to open.
    ModalDialogs modals(500);
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    // The refused edit must not leave a composition behind under the name it was given.
    QCOMPARE(store.GetListaPreferiti().contains(Final), false);
}

void TestBalanceGroupsCreator::orientation_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<int>("result");
    // The expected result is 1 for landscape and 2 for portrait. The automatic value counts only
    // when the choice is "auto": "portrait" with an automatic "landscape" still gives 2. An empty
    // choice or an unknown automatic value falls back to 2.
    QTest::newRow("landscape") << "landscape" << "portrait" << 1;
    QTest::newRow("portrait") << "portrait" << "landscape" << 2;
    QTest::newRow("empty") << "" << "landscape" << 2;
    QTest::newRow("auto, landscape") << "auto" << "landscape" << 1;
    QTest::newRow("auto, portrait") << "auto" << "portrait" << 2;
    QTest::newRow("auto, garbage") << "auto" << "sideways" << 2;
}

void TestBalanceGroupsCreator::orientation()
{
    QFETCH(QString, chosen);
    QFETCH(QString, automatic);
    QFETCH(int, result);
    Book book;
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    creator.GetParametriGruppi().parametriStile.csOrientamento = chosen;
    creator.GetParametriGruppi().parametriStile.csOrientamentoAuto = automatic;
    QCOMPARE(creator.GetOrientamentoPagina(), result);
}

void TestBalanceGroupsCreator::titleAndMessages()
{
    Book book;
    QVERIFY(book.saved);
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    // The title starts with the file name without its extension, 2024.ac2 giving "2024", which is
    // why the test first checks that the book was saved. The description follows after a space
    // once it is set.
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("2024"));
    creator.SetDescrizioneParametri(Final);
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("2024 Final"));
    // The second round builds on amounts already computed, and that path must leave no messages
    // either.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!Build(creator).isEmpty());
        QVERIFY(creator.GetMessaggiReport().isEmpty());
    }
}

void TestBalanceGroupsCreator::amountsComputedOnce()
{
    Book book;
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    // The whole year: cash 1,300.00; up to 31 March only the sale: 1,000 + 500 = 1,500.00.
    const QStringList first = Build(creator);
    QVERIFY2(first.contains(QStringLiteral("1,300.00")), qPrintable(first.join(QLatin1Char('|'))));
    // A reference into the creator's own parameters, so the later calls of SetPeriod change what
    // the creator works with and not a copy.
    DatiSelezionaPeriodo &period = creator.GetParametriGruppi().paramContiPeriodo.periodo;
    SetPeriod(period, QStringLiteral("20240101"), QStringLiteral("20240331"));
    // The amounts once computed are kept: a changed period alone does not reach them.
    QStringList texts = Build(creator);
    QVERIFY2(texts.contains(QStringLiteral("1,300.00")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(!texts.contains(QStringLiteral("1,500.00")));

    // Loading a composition computes again.
    IPreferiti store = book.Store();
    // Stores the parameters with the period already changed to the first quarter. Loading them
    // back therefore gives 1,500.00 where the amounts kept so far say 1,300.00.
    QVERIFY(store.SalvaPreferito(Final, creator.GetParametriGruppi()));
    QVERIFY(creator.CaricaPreferito(&store, Final));
    QVERIFY(Build(creator).contains(QStringLiteral("1,500.00")));

    // An accepted dialog that changed only a row's page option keeps the amounts: its tree
    // is the one printed.
    QString name = Final;
    {
        ModalDialogs modals;
        modals.Run<DlgDoppiabaseStampa_2JC>([](DlgDoppiabaseStampa_2JC *dialog) {
            TabDoppiabaseStampaSezioniJC *page = SectionsPage(dialog);
            SelectRow(page, EquityRow);
            Box(page, "newPageCheckBox")->click();
            dialog->accept();
        });
        QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    }
    QVERIFY(creator.GetSezioni()->GetSerie()->calcolato);
    // Clearing the period makes the two outcomes differ: amounts computed again would show
    // 1,300.00 for the whole year, while the kept ones still show 1,500.00.
    SetPeriod(period, QString(), QString());
    QVERIFY(Build(creator).contains(QStringLiteral("1,500.00")));
    QVERIFY(creator.GetSezioni()->GetRoot()->TrovaItem(EquityRow)->GetParametri()
                ->GetNuovaPagina().value);

    // An alternative text typed on the sections page counts as a change.
    {
        ModalDialogs modals;
        modals.Run<DlgDoppiabaseStampa_2JC>([](DlgDoppiabaseStampa_2JC *dialog) {
            TabDoppiabaseStampaSezioniJC *page = SectionsPage(dialog);
            SelectRow(page, CashRow);
            auto *edit = page->findChild<QLineEdit *>(QStringLiteral("altTextLineEdit"));
            // setText does not emit textEdited, which Qt keeps for typing by the user, so the
            // signal is sent by hand for the page to notice the new text.
            edit->setText(QStringLiteral("Money"));
            emit edit->textEdited(edit->text());
            dialog->accept();
        });
        QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    }
    // The changed text clears the mark, so the next build computes again instead of printing the
    // kept amounts.
    QVERIFY(!creator.GetSezioni()->GetSerie()->calcolato);
    // Computed again on the composition's period (the dialog loaded it), with the text the
    // dialog stored.
    SetPeriod(period, QStringLiteral("20240101"), QStringLiteral("20241231"));
    texts = Build(creator);
    QVERIFY2(texts.contains(QStringLiteral("1,300.00")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("Money")));
    QVERIFY(!texts.contains(QStringLiteral("Cash")));
}

void TestBalanceGroupsCreator::periodChangedInTheDialog()
{
    Book book;
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    // The amounts for the whole year are computed before the dialog opens. If accepting a new
    // period did not make them out of date, the last build would still show 1,300.00.
    QVERIFY(Build(creator).contains(QStringLiteral("1,300.00")));
    IPreferiti store = book.Store();
    QString name = Final;
    ModalDialogs modals;
    modals.Run<DlgDoppiabaseStampa_2JC>([](DlgDoppiabaseStampa_2JC *dialog) {
        auto *period = dialog->findChild<TabSelezionaPeriodo *>();
        period->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton"))->click();
        // The dates are typed in the en_US form, month first, and come back as yyyymmdd: 3/31/2024
        // becomes 20240331.
        for (const auto &date : {std::pair<const char *, const char *>{"startDateEdit",
                                                                       "1/1/2024"},
                                 std::pair<const char *, const char *>{"endDateEdit",
                                                                       "3/31/2024"}}) {
            auto *edit = period->findChild<QLineEdit *>(QLatin1String(date.first));
            edit->setText(QLatin1String(date.second));
            // setText does not emit editingFinished either, so it is sent by hand for the period
            // page to take the date over.
            emit edit->editingFinished();
        }
        dialog->accept();
    });
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    const DatiSelezionaPeriodo &period = creator.GetParametriGruppi().paramContiPeriodo.periodo;
    QVERIFY(period.periodoSpecificato);
    QCOMPARE(period.GetDataFine(), QStringLiteral("20240331"));
    // Up to 31 March only the sale: 1,000 + 500.
    QVERIFY(Build(creator).contains(QStringLiteral("1,500.00")));
}

void TestBalanceGroupsCreator::optionsSurviveTheWriteBack_data()
{
    QTest::addColumn<unsigned>("seed");
    // std::mt19937 gives the same numbers for the same seed on every platform, so a failing row
    // can be run again with exactly the same clicks.
    for (unsigned seed : {1u, 7u, 2024u, 31337u, 99991u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Seeded clicks and texts on the sections page, then the write-back of an accepted dialog and
// a tree built again from the parameters alone: every item has the options it had.
void TestBalanceGroupsCreator::optionsSurviveTheWriteBack()
{
    QFETCH(unsigned, seed);
    Book book;
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    QVERIFY(!Build(creator).isEmpty());
    // The page stands alone, without its dialog, on the creator's own parameters and tree. The
    // clicks below therefore change the very items that the creator writes back later.
    TabDoppiabaseStampaSezioniJC page(book.file.Logic(), &creator.GetParametriGruppi(),
                                      creator.GetSezioni()->GetRoot(), nullptr);
    QVector<int> rows;
    // Notes the chart row of each item, a parent before its children. Rows are kept rather than
    // item pointers, because the tree is built again before the second look.
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int i = 0; i < page.GetModello()->rowCount(parent); ++i) {
            const QModelIndex index = page.GetModello()->index(i, 0, parent);
            rows << page.GetModello()->GetItemDaIndice(index)->GetRiga();
            walk(index);
        }
    };
    walk(QModelIndex());
    // Guards against an empty or nearly empty tree, on which the comparison at the end would pass
    // without having tested much.
    QVERIFY(rows.size() > 10);
    const char *const boxes[] = {"hideSectionCheckBox", "hideChildsCheckBox", "hideRowCheckBox",
                                 "rowShowAsAccountCheckBox", "newPageCheckBox"};
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("altTextLineEdit"));
    std::mt19937 random(seed);
    for (int step = 0; step < 60; ++step) {
        const int row = rows.at(int(random() % unsigned(rows.size())));
        SelectRow(&page, row);
        // Actions 0 to 4 pick a box by its place in the array, and 5 changes the alternative text.
        const unsigned action = random() % 6;
        if (action < 5) {
            QCheckBox *box = Box(&page, boxes[action]);
            // Only what the item shows can be clicked.
            if (!box->isHidden() && box->isEnabled())
                box->click();
        } else {
            // About one text in three is empty, so that taking a text away is tried as well. The
            // step number makes the others differ, as in "Text 12".
            const QString text =
                random() % 3 == 0 ? QString() : QStringLiteral("Text %1").arg(step);
            edit->setText(text);
            emit edit->textEdited(text);
        }
    }
    QMap<int, QStringList> expected;
    for (int row : std::as_const(rows)) {
        // The flags are split at the semicolons and sorted, so only the set of options counts and
        // not the order they are written in. An item without options gives an empty list.
        QStringList flags = creator.GetSezioni()->GetRoot()->TrovaItem(row)->GetParametri()
                                ->GetTestoFlags().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        flags.sort();
        expected.insert(row, flags);
    }
    // The options must be written into the parameters before the next build, which makes its tree
    // from the parameters alone: what is not written here would be lost.
    creator.SalvaOpzioniAlbero();
    // Forces the build to compute again. With the mark left set, the old tree would be kept and
    // then compared with itself.
    creator.GetSezioni()->GetSerie()->calcolato = false;
    // Every row may be hidden by now, so that nothing prints: only the build itself counts.
    Report::DocumentNode output;
    Report::CssStyleSheet sheet;
    QVERIFY(creator.CreaReport(&output, &sheet, QSizeF(595, 842), QMarginsF()));
    for (int row : std::as_const(rows)) {
        // Looked up again by row after the build, and checked for null first, since an item may
        // have got lost on the way.
        IReportItem *item = creator.GetSezioni()->GetRoot()->TrovaItem(row);
        QVERIFY2(item, qPrintable(QStringLiteral("seed %1 row %2").arg(seed).arg(row)));
        QStringList flags =
            item->GetParametri()->GetTestoFlags().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        flags.sort();
        QVERIFY2(flags == expected.value(row),
                 qPrintable(QStringLiteral("seed %1 row %2: %3 instead of %4")
                                .arg(seed)
                                .arg(row)
                                .arg(flags.join(QLatin1Char(';')),
                                     expected.value(row).join(QLatin1Char(';')))));
    }
}

void TestBalanceGroupsCreator::problemsPostedAndReportStillBuilt()
{
    Book book(true);
    DoppiaBaseStampa2JCCreator creator(book.file.Logic());
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messages->SetMsgDisplay(false);
    // Messages may have been posted before the build, so only the difference in the count is
    // compared.
    const int before = messages->GetMessageCount();
    Report::DocumentNode output;
    Report::CssStyleSheet sheet;
    QVERIFY(creator.CreaReport(&output, &sheet, QSizeF(595, 842), QMarginsF()));
    QVERIFY(messages->IsMsgDisplay());
    QVERIFY(messages->GetMessageCount() > before);
    QVERIFY(creator.GetSezioni()->Errori());
    // One message is posted for each error of the sections, no more and no fewer. They go to the
    // message manager, while the creator's own list of report messages stays empty.
    QCOMPARE(messages->GetMessageCount() - before, int(creator.GetSezioni()->GetErrori().size()));
    QVERIFY(creator.GetMessaggiReport().isEmpty());
    QVERIFY(!output.GetChildren().isEmpty());
}

void TestBalanceGroupsCreator::windowGivesTheCreator()
{
    // Declared before the window, so the settings are still there while the window is destroyed.
    ImpostazioniBase settings;
    ImpostazioniBase *previousSettings = GetImpostazioniBase();
    SetImpostazioniBase(&settings);
    Book book;
    DoppiaBaseWindow window(book.file.document);
    // The editor is owned here and deleted at the end of the test, before the window that gave it.
    std::unique_ptr<IParametriEditor> editor(window.PreferitiGetEditor(Id));
    QVERIFY(dynamic_cast<DoppiaBaseStampa2JCCreator *>(editor.get()));
    bool found = false;
    // The search goes on after a match, so if more than one action has this text, each of them
    // must be enabled.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == QLatin1String("En&hanced balance sheet with groups...")) {
            found = true;
            QVERIFY(action->isEnabled());
        }
    }
    // Put back before the last check, because a failing QVERIFY leaves the test at once.
    SetImpostazioniBase(previousSettings);
    QVERIFY(found);
}

// The archive of a double entry writes its balance sheet by groups with the composition it
// names; other accountings go to the builder installed before.
void TestBalanceGroupsCreator::archiveBuildsTheBalanceSheet()
{
    Book book;
    {
        ReportBilancioPerGruppi_Parametri parameters(book.file.Logic(), 15000);
        // The stored period makes the composition recognisable: 1,500.00 shows that it was used,
        // 1,300.00 that the build ran on new parameters.
        SetPeriod(parameters.paramContiPeriodo.periodo, QStringLiteral("20240101"),
                  QStringLiteral("20240331"));
        IPreferiti store = book.Store();
        QVERIFY(store.SalvaPreferito(Final, parameters));
        QVERIFY(store.Salva(false));
    }
    QStringList others;
    // Setting a builder returns the one it replaces. The recorder goes in first so that the
    // archive builder finds it as the one installed before; it only notes the names passed on to
    // it.
    const CB_ArchiviaTo::CreaReportBilancio before = CB_ArchiviaTo::SetCreaReportBilancio(
        [&others](ContBase &, const QString &composition, Report::DocumentNode *,
                  Report::CssStyleSheet *, const QSizeF &) {
            others << composition;
            return true;
        });
    InstallBilancioGruppiArchivio();
    // One call does two things: it puts back the builder from before the test and hands over the
    // archive builder, which is then called directly.
    const CB_ArchiviaTo::CreaReportBilancio installed = CB_ArchiviaTo::SetCreaReportBilancio(before);
    QVERIFY(installed);

    Report::DocumentNode report;
    Report::CssStyleSheet sheet;
    QVERIFY(installed(*book.file.Logic(), Final, &report, &sheet, QSizeF(595, 842)));
    QStringList texts;
    AllTexts(&report, texts);
    // The composition's period: up to 31 March, cash 1,000 + 500.
    QVERIFY2(texts.contains(QStringLiteral("1,500.00")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(others.isEmpty());
    // A composition the store lacks: the parameters as created.
    Report::DocumentNode other;
    Report::CssStyleSheet otherSheet;
    QVERIFY(installed(*book.file.Logic(), QStringLiteral("Missing"), &other, &otherSheet,
                      QSizeF(595, 842)));
    // AllTexts adds to the list, so the texts of the first report must go, or they would be
    // searched along with these.
    texts.clear();
    AllTexts(&other, texts);
    QVERIFY(texts.contains(QStringLiteral("1,300.00")));

    cassatest::NewDocument cash{cassatest::Params(130, 100)};
    auto *cashLogic = qobject_cast<ContBase *>(cash.document->GetAction());
    QVERIFY(cashLogic);
    Report::DocumentNode cashReport;
    // The logic of a cash document is not double entry, so the call must reach the recorder with
    // the composition name unchanged.
    QVERIFY(installed(*cashLogic, QStringLiteral("Cash"), &cashReport, &sheet, QSizeF()));
    QCOMPARE(others, QStringList{"Cash"});
}

void TestBalanceGroupsCreator::endToEnd()
{
    // The PDF is judged by independent programs. Without them the test is skipped and not failed,
    // and this is decided before any global state is changed.
    for (const char *tool : {"pdftotext", "qpdf", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("outside tools missing (scripts/install-deps.sh installs them)");
    }
    ImpostazioniBase settings;
    ImpostazioniBase *previousSettings = GetImpostazioniBase();
    SetImpostazioniBase(&settings);
    Book book;
    QVERIFY(book.saved);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
    ScriptedDialogs dialogs;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
    // Answers the save dialog in place of the user: it names the file in the temporary folder and
    // declines to open it afterwards.
    dialogs.ExpectSaveAndDisplay([&](QString &fileName, bool &show) {
        fileName = pdf;
        show = false;
        return true;
    });
    bool shown = false;
    {
        DoppiaBaseWindow window(book.file.document);
        ModalDialogs modal(20000);
        modal.Run<DlgDoppiabaseStampa_2JC>([](DlgDoppiabaseStampa_2JC *dialog) {
            TabDoppiabaseStampaSezioniJC *page = SectionsPage(dialog);
            SelectRow(page, EquityRow);
            Box(page, "hideRowCheckBox")->click();
            dialog->accept();
        });
        // The scripts follow the order in which the dialogs open, the options first and the
        // preview after OK.
        modal.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) {
            // If the preview lacks the action, nothing is exported here, and the check that the
            // PDF exists fails further on.
            if (auto *action = preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
                action->trigger();
            preview->reject();
        });
        // The result is only kept here and checked once the window is closed and the former
        // dialogs and settings are back in place.
        shown = window.BilancioConGruppiVisualizzaJC(Final, 3);
        QCOMPARE(modal.Remaining(), 0);
    }
    kiv::SetUserDialogs(previousDialogs);
    SetImpostazioniBase(previousSettings);
    QVERIFY(shown);
    QVERIFY2(book.Stored(Final).contains(QLatin1String("<opzioni>XL</opzioni>")),
             qPrintable(book.Stored(Final)));
    QVERIFY(QFileInfo::exists(pdf));
    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QLatin1String("Cash")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("1,300.00")), qPrintable(text));
    // The profit, not only the tail of the cash balance.
    QVERIFY2(QRegularExpression(QStringLiteral("(^|[^0-9,])300\\.00")).match(text).hasMatch(),
             qPrintable(text));
    // The hidden row is not printed.
    QVERIFY2(!text.contains(QLatin1String("Equity")), qPrintable(text));
    // Starts at -1 so that a qpdf that did not run is not taken for one that found no errors and
    // returned 0.
    int exitCode = -1;
    (void)RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // The first digit of the page count must not be zero, so a PDF without pages fails.
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+[1-9]")).match(info).hasMatch(),
             qPrintable(info));
}

// QTEST_MAIN sets up the application object that the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestBalanceGroupsCreator)
#include "tst_balancegroupscreator.moc"
