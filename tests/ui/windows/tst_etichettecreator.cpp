// Address labels from the window: the creator (selection, default texts by kind, orientation,
// title), the three pages of the labels dialog (start and copies, margins in hundredths,
// counts and font sizes, field names in the label text), compositions edited, renamed and
// cancelled, and the whole road from the label menu to a PDF checked from outside.
#include "kivtest.h"

#include "appglobals.h"
#include "appmsg.h"
#include "classelistapreferiti.h"
#include "cssstylesheet.h"
#include "dlgprintpreview2.h"
#include "dlgrubricastampa.h"
#include "documentnode.h"
#include "etichettecreator.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "listarighe.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "rubrbasewindow.h"
#include "rubrmsg.h"
#include "scripteddialogs.h"
#include "tabdatiview.h"
#include "tiporiga.h"
#include "userdialogs.h"
#include "vistastampa.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

using R = KivRubrica;

// The default address label as the compose page shows it, with field names. The layout stores the
// same text with column ids, so "<Zip> <Town>" here is "<1017> <1018>" in testoLabel.
const QString kAddressText = QStringLiteral(
    "<Salutation>\n<FirstName> <LastName>\n<Company>\n<Address1>\n<Address2>\n<Address3>\n"
    "<Zip> <Town>\n<Country>");

// A new address book of the manager of the given kind with rows named N0, N1, ..., each living
// in Town<i>; given back when the holder goes.
struct Book
{
    // The kind goes into the second number of the application id, as 100 + 10 * kind. Rows are
    // filled in only for an address list; for another kind the count is ignored and the table
    // stays as created. Counting differs by one between the two fields: N0 lives in Town1, N24 in
    // Town25.
    explicit Book(int rows, int kind = R::ListaIndirizzi)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(
              ParametriNuovoFile(IdApplicazione(400, 100 + 10 * kind, 100)), false))
    {
        if (!document || kind != R::ListaIndirizzi)
            return;
        // The rows are gathered first and handed to the table in a single SetRighe.
        ListaRighe list;
        for (int i = 0; i < rows; ++i) {
            TipoRiga row;
            row.SetCampo(R::FirstName, QStringLiteral("N%1").arg(i));
            row.SetCampo(R::Town, QStringLiteral("Town%1").arg(i + 1));
            list.AppendRiga(row, true);
        }
        Table()->SetRighe(list);
    }
    ~Book()
    {
        // The document belongs to the cart manager, so it is released there and not deleted.
        // Creation can give null, hence the test.
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // Needs a document. The result is null when the document's action is not a KivRubrica.
    [[nodiscard]] KivRubrica *Logic() const
    {
        return qobject_cast<KivRubrica *>(document->GetAction());
    }
    [[nodiscard]] KDTabDati *Table() const { return document->GetTabDati(R::MainTableId); }

    KivCartella *document = nullptr;
};

// Finds a widget by type and object name at any depth, so a test need not know on which page of
// the dialog it sits. When there is none the result is null, and the warning puts the wanted name
// in the test log.
template <typename T>
T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// The texts come in the order of the message ids, so a test can compare the whole list at once.
QStringList MessageTexts()
{
    QStringList texts;
    for (const qulonglong id : ToolMgr::GetMsgMgr()->GetMessageIds())
        texts << ToolMgr::GetMsgMgr()->GetMessage(id).text;
    return texts;
}

// Only the answer of the lookup counts; the layout is there to receive the parameters and is
// dropped.
bool RubrBaseWindowStoreHas(KivCartella *document, const QString &name)
{
    auto *logic = qobject_cast<KivRubrica *>(document->GetAction());
    StruStampaEtichette layout;
    return logic && logic->GetPreferitiEtichette().GetParametriPreferito(name, layout);
}

// Runs a program to its end, without a time limit, and gives its exit code and output. Standard
// error is merged into the output so that a failed check can print the reason. A program that
// could not start or that crashed gives -1, which cannot be confused with the success code 0.
QPair<int, QString> Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(-1);
    return qMakePair(done && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                     QString::fromUtf8(process.readAll()));
}

} // namespace

// Each test gets its own application globals and scripted dialogs from init, and cleanup takes
// them down again. The functions ending in _data supply the rows with which Qt Test repeats the
// test of the same name.
class TestEtichetteCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init();
    void cleanup();

    void creatorFromTheView_data();
    void creatorFromTheView();
    void defaultTextByKind_data();
    void defaultTextByKind();
    void orientationAndTitle();
    void printPage();
    void startOutsideTheSheetKeepsTheChoices();
    void pageSettings();
    void composeLabelNames();
    void addField();
    void modificaParametriKeepsOrDropsTheCopy();
    void compositionRenamed_data();
    void compositionRenamed();
    void compositionCancelledStoresOnlyThePage();
    void labelMenuToPdf();
    void overflowingTextReportedAtItsRow();

private:
    ScriptedDialogs *m_dialogs = nullptr;
    // What was installed before init, put back by cleanup before m_dialogs is deleted.
    kiv::UserDialogs *m_previousDialogs = nullptr;
    // Lives as long as the test object, so files of one test are still there in the next; each
    // test uses file names of its own.
    QTemporaryDir m_dir;
};

// The globals come first because the message manager is reached through ToolMgr. The list is
// emptied so that tests comparing all messages see only their own.
void TestEtichetteCreator::init()
{
    QVERIFY(CreateAppGlobals());
    RegisterKivRubrica();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

// Undoes init in reverse. The dialog hook is static and may hold a lambda with references to
// locals of the finished test, so it is cleared first. The errors are copied before their owner is
// deleted, and checked last: a failing QVERIFY2 returns at once and would skip the rest of the
// teardown.
void TestEtichetteCreator::cleanup()
{
    EtichetteCreator::SetDialog({});
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    DeleteAppGlobals();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// -1 stands for no selection and is also the value the layout must then hold in both row fields.
void TestEtichetteCreator::creatorFromTheView_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("rows 4 to 9 selected") << 4 << 9;
    QTest::newRow("no selection") << -1 << -1;
}

void TestEtichetteCreator::creatorFromTheView()
{
    QFETCH(int, first);
    QFETCH(int, last);
    Book book(12);
    RubrBaseWindow window(book.document);
    TabDatiView *view = window.currentTabDatiView();
    QVERIFY(view);
    // Only column 0 is given; the Rows flag widens the selection to whole rows.
    if (first >= 0) {
        const KivTableModel *model = view->tableModel();
        view->tableView()->selectionModel()->select(
            QItemSelection(model->index(first, 0), model->index(last, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The window returns the editor through its interface and the test owns it; the cast below
    // shows that this favourites id leads to the label creator.
    std::unique_ptr<IParametriEditor> editor(
        window.PreferitiGetEditor(KivRubrica::PreferitiEtichetteId));
    auto *creator = dynamic_cast<EtichetteCreator *>(editor.get());
    QVERIFY(creator);
    const StruStampaEtichette &layout = creator->GetLayout();
    // The selection is stored as a first and a last row, both included, with a flag that limits
    // printing to them.
    QCOMPARE(layout.soloRigheSelezionate, first >= 0);
    QCOMPARE(layout.rigaSelezionataDa, first);
    QCOMPARE(layout.rigaSelezionataA, last);
    QCOMPARE(creator->GetColonne().GetCount(),
             book.Table()->GetStruttura().GetColonne().GetCount());

    // The creator gives its layout as a const reference while the dialog wants one it can write
    // to, so the dialog works on a copy.
    StruStampaEtichette copy = layout;
    DlgRubricaStampa dialog(&copy, creator->GetColonne(), nullptr);
    auto *selected = Child<QCheckBox>(&dialog, "selectedRowsOnlyCheckBox");
    QCOMPARE(selected->isChecked(), first >= 0);
    // Without a selection the box is not only unticked but disabled, so the user cannot ask for
    // rows that do not exist.
    QCOMPARE(selected->isEnabled(), first >= 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Labels"));

    // Labels of the selected rows only: N4 .. N9, six labels.
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(creator->CreaReport(&document, &sheet, QSizeF(595.2756, 841.8898), QMarginsF()));
    // Rows 4 to 9 make 9 - 4 + 1 = 6 labels, against all 12 without a selection. The row kept with
    // each label is the row of the table: the first selected label says 4, not 0. Messages about a
    // label depend on this to point at the right row.
    QCOMPARE(creator->GetMessaggiElementi().size(), first >= 0 ? 6 : 12);
    QCOMPARE(creator->GetMessaggiElementi().first().row, first >= 0 ? 4 : 0);
}

// The expected texts hold column ids. The label list puts each of its nine fields on a line and
// ends with a line break; the data list has no default text at all.
void TestEtichetteCreator::defaultTextByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("address list")
        << int(R::ListaIndirizzi)
        << "<1024>\n<1011> <1009>\n<1012>\n<1014>\n<1015>\n<1016>\n<1017> <1018>\n<1020>";
    QTest::newRow("label list") << int(R::ListaEtichette)
                                << "<1010>\n<1011>\n<1012>\n<1013>\n<1014>\n<1015>\n<1016>\n"
                                   "<1017>\n<1018>\n";
    QTest::newRow("data list") << int(R::ListaDati) << "";
}

void TestEtichetteCreator::defaultTextByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    // No rows are needed, since the default text depends on the kind alone.
    Book book(0, kind);
    QVERIFY(book.document);
    EtichetteCreator creator(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QCOMPARE(creator.GetLayout().testoLabel, text);
    QVERIFY(!creator.GetLayout().soloRigheSelezionate);

    // Without logic or table: no columns for the compose page.
    EtichetteCreator bare(nullptr, book.Table(), VistaStampa(StruVista()));
    // The table is given here, yet the missing logic is enough to leave the list of columns empty.
    QCOMPARE(bare.GetColonne().GetCount(), 0);
}

void TestEtichetteCreator::orientationAndTitle()
{
    Book book(1);
    EtichetteCreator creator(book.Logic(), book.Table(), VistaStampa(StruVista()));
    // 2 is the answer for an upright sheet and 1 for a landscape one, so the number must not be
    // read as a yes or no.
    QCOMPARE(creator.GetOrientamentoPagina(), 2);
    // GetParametri points at the creator's own layout, so what is written through it shows in the
    // next calls without another step.
    StruStampaEtichette *layout = static_cast<StruStampaEtichette *>(creator.GetParametri());
    layout->isLandscape = true;
    QCOMPARE(creator.GetOrientamentoPagina(), 1);

    // Unsaved, no description: nothing; description D alone: "D".
    QCOMPARE(creator.GetTitoloReport(), QString());
    layout->csDescrizioneParametri = QStringLiteral("D");
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("D"));
    // Naming the file is enough for the title; nothing is saved. The title takes the name without
    // folder and extension, then a space and the description if there is one.
    QVERIFY(book.document->GetFile().SetNomeFile(m_dir.filePath(QStringLiteral("rubrica.ac2"))));
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("rubrica D"));
    layout->csDescrizioneParametri.clear();
    QCOMPARE(creator.GetTitoloReport(), QStringLiteral("rubrica"));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    // Width and height are swapped against the upright sheet because the layout is still
    // landscape. The report adds the word "Labels" to the title, here right after the file name
    // since the description has been cleared.
    QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(841.8898, 595.2756), QMarginsF()));
    QCOMPARE(document.GetTitle(), QStringLiteral("rubrica Labels"));
}

void TestEtichetteCreator::printPage()
{
    Book book(1);
    StruStampaEtichette layout;
    // Values unlike the defaults, to show that the page ignores an earlier start and number of
    // copies. The warning choice, by contrast, is taken over from the layout.
    layout.rigaInizio = 2;
    layout.colonnaInizio = 1;
    layout.nrCopie = 4;
    layout.warnError = false;
    DlgRubricaStampa dialog(&layout, book.Table()->GetStruttura().GetColonne(), nullptr);
    auto *horizontal = Child<QSpinBox>(&dialog, "startPosHorizontalSpinBox");
    auto *vertical = Child<QSpinBox>(&dialog, "startPosVerticalSpinBox");
    auto *copies = Child<QSpinBox>(&dialog, "copiesCountSpinBox");
    // Every opening starts at the first label with one copy.
    QCOMPARE(horizontal->value(), 1);
    QCOMPARE(vertical->value(), 1);
    QCOMPARE(copies->value(), 1);
    // Zero is raised to 1 by the boxes themselves, so no page can hand over a start before the
    // first label or no copies.
    for (QSpinBox *box : {horizontal, vertical, copies}) {
        box->setValue(0);
        QCOMPARE(box->value(), 1);
    }
    QVERIFY(!Child<QCheckBox>(&dialog, "warnTextExceedLabelCheckBox")->isChecked());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The page counts from 1 and the layout from 0: the 1 on show is stored as 0. The number of
    // copies is stored as it is.
    QCOMPARE(layout.rigaInizio, 0);
    QCOMPARE(layout.colonnaInizio, 0);
    QCOMPARE(layout.nrCopie, 1);
    QVERIFY(MessageTexts().isEmpty());
}

void TestEtichetteCreator::startOutsideTheSheetKeepsTheChoices()
{
    Book book(1);
    StruStampaEtichette layout;
    // Row 0 alone counts as a selection, which makes the box for selected rows available although
    // it starts unticked.
    layout.rigaSelezionataDa = 0;
    layout.rigaSelezionataA = 0;
    layout.soloRigheSelezionate = false;
    layout.warnError = true;
    DlgRubricaStampa dialog(&layout, book.Table()->GetStruttura().GetColonne(), nullptr);
    Child<QSpinBox>(&dialog, "startPosVerticalSpinBox")->setValue(9);
    Child<QCheckBox>(&dialog, "selectedRowsOnlyCheckBox")->setChecked(true);
    Child<QCheckBox>(&dialog, "warnTextExceedLabelCheckBox")->setChecked(false);
    dialog.accept();
    // The dialog closes; the start is stored as typed and reported.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The 9 typed for the vertical start is stored as 9 - 1 = 8. It is neither corrected nor
    // refused, so code that uses the start must be ready for one outside the sheet.
    QCOMPARE(layout.rigaInizio, 8);
    QCOMPARE(MessageTexts(),
             QStringList{QStringLiteral("Value exceeding the number of existing labels")});
    // Both choices are kept although the start lies outside the sheet.
    QVERIFY(layout.soloRigheSelezionate);
    QVERIFY(!layout.warnError);
}

void TestEtichetteCreator::pageSettings()
{
    Book book(1);
    StruStampaEtichette layout;
    // Margins are stored in hundredths of a centimetre and shown in centimetres: 10 appears as
    // 0.10 and 125 as 1.25.
    layout.margineFoglioSx = 10;
    layout.margineLabelAlto = 125;
    layout.isCorpoAuto = true;
    DlgRubricaStampa dialog(&layout, book.Table()->GetStruttura().GetColonne(), nullptr);
    auto *pageLeft = Child<QDoubleSpinBox>(&dialog, "pageLeftMarginSpinBox");
    QCOMPARE(pageLeft->value(), 0.10);
    QCOMPARE(pageLeft->suffix(), QStringLiteral(" cm"));
    QCOMPARE(Child<QDoubleSpinBox>(&dialog, "labelTopMarginSpinBox")->value(), 1.25);
    // 0.29 is a telling value: in floating point 0.29 * 100 falls just below 29, so a conversion
    // that cut off the decimals would store 28. The result has to be rounded.
    pageLeft->setValue(0.29);
    Child<QDoubleSpinBox>(&dialog, "pageRightMarginSpinBox")->setValue(1.25);
    auto *across = Child<QSpinBox>(&dialog, "numberColumnsSpinBox");
    auto *down = Child<QSpinBox>(&dialog, "numberRowsSpinBox");
    // Zero and negative counts are both raised to 1, so a sheet has at least one label each way.
    // The 1 across is left in place and is what the layout stores below.
    across->setValue(0);
    down->setValue(-2);
    QCOMPARE(across->value(), 1);
    QCOMPARE(down->value(), 1);
    down->setValue(10);
    auto *base = Child<QDoubleSpinBox>(&dialog, "fontBaseSizeSpinBox");
    auto *minimum = Child<QDoubleSpinBox>(&dialog, "fontMinSizeSpinBox");
    base->setValue(0);
    QCOMPARE(base->value(), 1.0);
    base->setValue(14);
    minimum->setValue(6);
    auto *reduce = Child<QCheckBox>(&dialog, "fontSizeReduceToFitCheckBox");
    // The smallest font size matters only while text may shrink to fit, so its box follows the
    // reduce box.
    QVERIFY(minimum->isEnabled());
    reduce->setChecked(false);
    QVERIFY(!minimum->isEnabled());
    Child<QCheckBox>(&dialog, "arrangeLabelsRightToLeftCheckBox")->setChecked(true);
    Child<QCheckBox>(&dialog, "printLandscapeCheckBox")->setChecked(true);
    dialog.accept();
    QCOMPARE(layout.margineFoglioSx, 29.0);
    QCOMPARE(layout.margineFoglioDx, 125.0);
    QCOMPARE(layout.margineLabelAlto, 125.0);
    QCOMPARE(layout.nrLabelOriz, 1);
    QCOMPARE(layout.nrLabelVert, 10);
    QCOMPARE(layout.defaultFontSize, 14);
    // The 6 typed earlier is stored even though its box is disabled by now; switching the
    // reduction off does not lose the size.
    QCOMPARE(layout.minFontSize, 6);
    QVERIFY(!layout.isCorpoAuto);
    QCOMPARE(layout.direzioneDiStampa, 1);
    QVERIFY(layout.isLandscape);
}

void TestEtichetteCreator::composeLabelNames()
{
    Book book(1);
    StruStampaEtichette layout;
    layout.ImpostaTestoIndirizzi();
    // Two pieces that must not be translated: an id without a column, and a known id whose
    // brackets are escaped with a backslash.
    layout.testoLabel += QStringLiteral("\n<99999>\\<1011\\>");
    DlgRubricaStampa dialog(&layout, book.Table()->GetStruttura().GetColonne(), nullptr);
    auto *editor = Child<QPlainTextEdit>(&dialog, "labelCompositionTextEdit");
    // Unknown ids and escaped brackets are shown as stored.
    QCOMPARE(editor->toPlainText(), kAddressText + QStringLiteral("\n<99999>\\<1011\\>"));
    // Tab moves on to the next control instead of entering a character, and without wrapping a
    // line in the editor is a line of the label.
    QVERIFY(editor->tabChangesFocus());
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    // On accepting, names go back to ids: "<Town>" becomes "<1018>", while "<town>" differs in
    // case and stays. "<FirstName" has no closing bracket of its own and stays text too.
    editor->setPlainText(QStringLiteral("<Town> <town> <1011> <FirstName\n\\<Zip> <<Zip>"));
    Child<QCheckBox>(&dialog, "preserveLinesSpacesCheckBox")->setChecked(true);
    dialog.accept();
    // Names are compared exactly; a typed number stays a number; an escaped marker stays text;
    // "<<Zip>": the first "<" opens the marker "<Zip", no name, read on.
    QCOMPARE(layout.testoLabel,
             QStringLiteral("<1018> <town> <1011> <FirstName\n\\<Zip> <<1017>"));
    QVERIFY(layout.preservaLineFeeds);
}

void TestEtichetteCreator::addField()
{
    Book book(1);
    StruStampaEtichette layout;
    layout.testoLabel = QStringLiteral("ab");
    DlgRubricaStampa dialog(&layout, book.Table()->GetStruttura().GetColonne(), nullptr);
    TabDisponiCampiLabel *page = dialog.GetComposePage();
    QListView *list = page->GetFieldList();
    const QAbstractItemModel *model = list->model();
    // The row is looked up by the column id held under Qt::UserRole, so the test does not depend
    // on the order of the fields; the display role holds the name.
    int zipRow = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i, 0).data(Qt::UserRole).toInt() == R::Zip)
            zipRow = i;
    }
    QVERIFY(zipRow >= 0);
    QCOMPARE(model->index(zipRow, 0).data().toString(), QStringLiteral("Zip"));
    QPlainTextEdit *editor = page->GetEditor();
    QTextCursor cursor = editor->textCursor();
    // Position 1 lies between "a" and "b", which shows that the field goes in at the cursor and
    // not at the end.
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    list->setCurrentIndex(model->index(zipRow, 0));
    Child<QPushButton>(&dialog, "addFieldButton")->click();
    QCOMPARE(editor->toPlainText(), QStringLiteral("a<Zip>b"));
    // An invalid index, as when no field is current, leaves the text alone.
    page->CmAddCampoInLabel(QModelIndex());
    QCOMPARE(editor->toPlainText(), QStringLiteral("a<Zip>b"));
    dialog.accept();
    QCOMPARE(layout.testoLabel, QStringLiteral("a<1017>b"));
}

void TestEtichetteCreator::modificaParametriKeepsOrDropsTheCopy()
{
    Book book(1);
    EtichetteCreator creator(book.Logic(), book.Table(), VistaStampa(StruVista()));
    // The page on which the dialog opens. It is updated only when the dialog is accepted.
    creator.ultimaPagina = 2;
    // A value no page has, so the later check for 2 also proves that the hook ran.
    int shownPage = -5;
    // The hook takes the place of the dialog, and returning false means cancelled. It writes to a
    // working copy: the creator still has 3 labels across and page 2 afterwards, not 5 and 1.
    EtichetteCreator::SetDialog([&](EtichetteCreator::DialogRun &run) {
        shownPage = run.page;
        run.layout->nrLabelOriz = 5;
        run.page = 1;
        return false;
    });
    QVERIFY(!creator.ModificaParametri(nullptr));
    QCOMPARE(shownPage, 2);
    QCOMPARE(creator.GetLayout().nrLabelOriz, 3);
    QCOMPARE(creator.ultimaPagina, 2);

    // The real dialog, accepted on its "Page settings" page.
    EtichetteCreator::SetDialog({});
    ModalDialogs answers;
    // The answer is queued beforehand because ModificaParametri does not return until the modal
    // dialog is closed.
    answers.Run<DlgRubricaStampa>([](DlgRubricaStampa *dialog) {
        QCOMPARE(dialog->GetCurrentTab(), 2);
        dialog->SetCurrentTab(1);
        Child<QSpinBox>(dialog, "numberColumnsSpinBox")->setValue(4);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(creator.ModificaParametri(nullptr));
    QCOMPARE(creator.GetLayout().nrLabelOriz, 4);
    QCOMPARE(creator.ultimaPagina, 1);
}

// The names are expected in sorted order, as the test sorts the list before comparing.
void TestEtichetteCreator::compositionRenamed_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("A renamed B") << "A" << QStringList{"B"};
    QTest::newRow("default kept") << ClasseListaPreferiti::NomeDefault
                                  << QStringList{"B", ClasseListaPreferiti::NomeDefault};
}

void TestEtichetteCreator::compositionRenamed()
{
    QFETCH(QString, original);
    QFETCH(QStringList, after);
    Book book(1);
    IPreferiti store = book.Logic()->GetPreferitiEtichette();
    // Starts from an empty list, so that the names found at the end are exactly those this test
    // has stored.
    for (const QString &name : store.GetListaPreferiti())
        QVERIFY(store.EliminaPreferito(name));
    StruStampaEtichette stored;
    // 2 across instead of the creator's 3: seeing 2 in the dialog proves that it shows the stored
    // composition and not the creator's layout.
    stored.nrLabelOriz = 2;
    QVERIFY(store.SalvaPreferito(original, stored));
    // The dialog for a composition opens on the page remembered by the store, not on ultimaPagina.
    store.SetLastPageIndex(1);

    EtichetteCreator creator(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QString name = original;
    ModalDialogs answers;
    answers.Run<DlgRubricaStampa>([](DlgRubricaStampa *dialog) {
        QCOMPARE(dialog->GetCurrentTab(), 1);
        QCOMPARE(Child<QSpinBox>(dialog, "numberColumnsSpinBox")->value(), 2);
        Child<QSpinBox>(dialog, "numberRowsSpinBox")->setValue(5);
        // -1 is the page with the name. Being the last one open, it is also what the store
        // remembers at the end.
        dialog->SetCurrentTab(-1);
        Child<QLineEdit>(dialog, "nameLineEdit")->setText(QStringLiteral("B"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // The name goes in as the composition to edit and comes back as the one it was saved under.
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("B"));
    QStringList names = store.GetListaPreferiti();
    names.sort();
    QCOMPARE(names, after);
    // The old one is gone unless it was the default composition, which is never removed.
    StruStampaEtichette old;
    QCOMPARE(store.GetParametriPreferito(original, old),
             original == ClasseListaPreferiti::NomeDefault);
    StruStampaEtichette saved;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("B"), saved));
    // The 2 from the store and the 5 typed in the dialog are both in the new composition, and the
    // creator takes over the result as well.
    QCOMPARE(saved.nrLabelOriz, 2);
    QCOMPARE(saved.nrLabelVert, 5);
    QCOMPARE(creator.GetLayout().nrLabelVert, 5);
    QCOMPARE(store.GetLastPageIndex(), -1);
}

void TestEtichetteCreator::compositionCancelledStoresOnlyThePage()
{
    Book book(1);
    IPreferiti store = book.Logic()->GetPreferitiEtichette();
    StruStampaEtichette stored;
    QVERIFY(store.SalvaPreferito(QStringLiteral("A"), stored));
    const QStringList before = store.GetListaPreferiti();
    EtichetteCreator creator(book.Logic(), book.Table(), VistaStampa(StruVista()));
    // A copy, not a reference, since a reference would change along with the creator and the
    // comparison at the end would prove nothing.
    const StruStampaEtichette layoutBefore = creator.GetLayout();
    QString name = QStringLiteral("A");
    // The hook changes the layout, the name and the page and then cancels. Of the three only the
    // page survives, in the store.
    EtichetteCreator::SetDialog([](EtichetteCreator::DialogRun &run) {
        run.layout->nrLabelOriz = 7;
        run.compositionName = QStringLiteral("Z");
        run.page = 2;
        return false;
    });
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("A"));
    QCOMPARE(store.GetListaPreferiti(), before);
    QCOMPARE(store.GetLastPageIndex(), 2);
    QVERIFY(creator.GetLayout() == layoutBefore);
}

void TestEtichetteCreator::labelMenuToPdf()
{
    for (const char *tool : {"qpdf", "pdfinfo", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL("qpdf and poppler-utils are not installed: scripts/install-deps.sh installs them");
    }
    const QString path = m_dir.filePath(QStringLiteral("labels25.ac2"));
    {
        // The inner block releases the written document before the file is opened again, so what
        // follows works on what was read from disk.
        Book written(25);
        written.Logic()->WritePrintSettings();
        QVERIFY(FileCartella::SaveAs(*written.document, path, false, false));
    }
    KivCartella *reopened = ToolMgr::GetCartMgr()->Apri(path, QString(), false);
    QVERIFY(reopened);
    // A failing check returns from the test at once; the destructor releases the document on that
    // way out too. It is declared before the window, so the window goes first and never outlives
    // its document.
    struct Release
    {
        KivCartella *document;
        ~Release() { ToolMgr::GetCartMgr()->Release(document, false); }
    } release{reopened};
    QCOMPARE(reopened->GetTabDati(R::MainTableId)->GetRowCount(), 25);

    RubrBaseWindow window(reopened);
    QVERIFY(window.GetMenuStampaEtichette()->isEnabled());
    const QString pdf = m_dir.filePath(QStringLiteral("labels.pdf"));
    // Answers the question for the file name during the export: our path, no display of the
    // result, and true for accepted.
    m_dialogs->ExpectSaveAndDisplay([&](QString &fileName, bool &show) {
        fileName = pdf;
        show = false;
        return true;
    });
    QString shownTitle;
    ModalDialogs answers(30000);
    // Both answers are queued before the call that opens the dialogs, in the order in which they
    // appear: first the label settings, then the preview.
    answers.Run<DlgRubricaStampa>([&](DlgRubricaStampa *dialog) {
        shownTitle = dialog->windowTitle();
        // The default composition is stored under a name of its own.
        dialog->SetCurrentTab(-1);
        Child<QLineEdit>(dialog, "nameLineEdit")->setText(QStringLiteral("Sheet"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    answers.Run<DlgPrintPreview2>([&](DlgPrintPreview2 *preview) {
        QAction *exportPdf = preview->findChild<QAction *>(QStringLiteral("exportPdfAction"));
        QVERIFY(exportPdf);
        // The export is finished when trigger returns, so the preview can be closed right after
        // it.
        exportPdf->trigger();
        preview->reject();
    });
    QVERIFY(window.PreferitiVisualizza(KivRubrica::PreferitiEtichetteId,
                                       ClasseListaPreferiti::NomeDefault, 1));
    // Nothing left over means that both dialogs really appeared.
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(shownTitle, QStringLiteral("Labels [Default]"));
    // Storing the new composition changes the document, although no address was touched.
    QVERIFY(reopened->IsModified());
    QVERIFY(RubrBaseWindowStoreHas(reopened, QStringLiteral("Sheet")));
    QVERIFY(QFileInfo::exists(pdf));
    const auto check = Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    // qpdf ends with a code other than 0 for warnings as well as for errors, so either fails the
    // test.
    QVERIFY2(check.first == 0, qPrintable(check.second));
    // 3 x 8 labels a sheet: 24 on the first page, the 25th on the second.
    const auto info = Run(QStringLiteral("pdfinfo"), {pdf});
    // The line break after the 2 keeps a count such as 20 from matching.
    QVERIFY2(info.second.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
             qPrintable(info.second));
    const auto text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The first and the last row: N0 with Town1, and N24 with Town25, the label that stands alone
    // on the second page.
    for (const char *town : {"Town1", "Town25", "N0", "N24"})
        QVERIFY2(text.second.contains(QString::fromLatin1(town)), qPrintable(text.second));
}

void TestEtichetteCreator::overflowingTextReportedAtItsRow()
{
    Book book(3);
    // Two lines of one label too long: a message for each, both at its row.
    QString town(300, QLatin1Char('x'));
    QVERIFY(book.Table()->SetCampo(1, R::Town, town));
    QString name(300, QLatin1Char('y'));
    QVERIFY(book.Table()->SetCampo(1, R::FirstName, name));
    RubrBaseWindow window(book.document);
    EtichetteCreator::SetDialog([](EtichetteCreator::DialogRun &run) {
        // Without automatic font size the text is not shrunk to fit, so the overflow remains to be
        // reported. Returning true accepts the dialog.
        run.layout->isCorpoAuto = false;
        return true;
    });
    ModalDialogs answers(30000);
    answers.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) { preview->reject(); });
    window.AnteprimaEtichetta(ClasseListaPreferiti::NomeDefault, 1);
    QCOMPARE(answers.Remaining(), 0);
    int found = 0;
    for (const qulonglong id : ToolMgr::GetMsgMgr()->GetMessageIds()) {
        const MsgMgrMessage message = ToolMgr::GetMsgMgr()->GetMessage(id);
        // Other messages may be in the list; only those with the overflow text are counted, and
        // each must name row 1 of this table.
        if (message.text == AppMsg(AppMsg::LAYOUT_TEXT_EXCEEDS_SIZE).GetText()) {
            QCOMPARE(message.row, 1);
            // QCOMPARE wants the same type on both sides, hence the cast to the base class
            // pointer.
            QCOMPARE(message.table, static_cast<KivDataUnit *>(book.Table()));
            ++found;
        }
    }
    QVERIFY2(found == 2, qPrintable(MessageTexts().join('\n')));
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestEtichetteCreator)
#include "tst_etichettecreator.moc"
