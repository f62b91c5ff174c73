// The compositions machinery a user meets: the drop-down menu of a set, the manager with its
// commands, the editor's flow through the option dialog with its composition page, and
// stored lists that came damaged with a document from elsewhere.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "classelistapreferiti.h"
#include "contdoppia.h"
#include "dlgpreferiti.h"
#include "dlgtabbase.h"
#include "idapplicazione.h"
#include "iparametrieditor.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "menupreferiti.h"
#include "modaldialogs.h"
#include "parametridlgxml.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "tabpreferito.h"
#include "widgetpreferiti.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

namespace {

// Runs the compositions interface against a real document. An IPreferiti store is built over one
// stored text, the menu, manager or option dialog works on that store, and the outcome is read
// from the widgets, the store and the document. Edits stay in the store until Apply or Salva
// writes them, so several tests compare the stored text as well as the list. An option dialog
// blocks the click that opens it, so its answers are queued in ModalDialogs before that click.
const QString kSection = QStringLiteral("PREFERITI");
const QString kId = QStringLiteral("Budget");

// Owns one new document for a scope. Declare it before the stores and dialogs built on it: locals
// are destroyed in reverse order, so the document then goes last.
struct Document
{
    // When creation fails the pointer stays null and nothing is reported here. The probe in
    // initTestCase catches that, and Qt Test runs no test function after a failed initTestCase.
    Document()
    {
        ParametriNuovoFile params(IdApplicazione(100, 100, 100));
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        if (document)
            document->EnsureSystemTable();
    }
    // The document goes back through the manager that created it, not through delete. The null
    // check covers a creation that failed.
    ~Document()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would hold the same pointer, and both destructors would then release the same
    // document.
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // Reads the text from the document itself, past any IPreferiti object. This lets a test tell
    // what was really written from what a store only holds in memory.
    QString Stored() const
    {
        QString text;
        document->GetSystemKey(text, kSection, kId, QString());
        return text;
    }
    // Writes under the same section and key that Stored reads, so a test can plant any text, even
    // a broken one, without going through SalvaPreferito.
    void Store(const QString &text) { document->SetSystemKey(text, kSection, kId, QString()); }

    KivCartella *document = nullptr;
};

// The description serves as a mark that tells one record from another after a load or copy. The
// flag shows in the menu: "beta" saved with true is listed as "beta...", "Alpha" saved with false
// as plain "Alpha".
ParametriDlgXML Params(const QString &description, bool openDialog = true)
{
    ParametriDlgXML params;
    params.csDescrizioneParametri = description;
    params.apriDialogoImpostazioni = openDialog;
    return params;
}

// An option dialog with nothing but the composition page.
class BareDialog final : public DlgTabBase
{
public:
    explicit BareDialog(QWidget *parent) : DlgTabBase(parent) {}
    QString GetTitle() override { return QStringLiteral("Bare"); }
};

// A feature whose parameters are the plain record, edited through the common flow.
class Editor final : public IParametriEditor
{
public:
    // The dialog works on a separate record, and the live one is replaced only after acceptance. A
    // cancelled edit therefore leaves params as it was, which cancelledEditStoresOnlyThePage
    // checks.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override
    {
        ParametriDlgXML copy;
        // The common flow asks for its dialog through this factory and receives ownership in the
        // unique_ptr. The factory gets the parent widget as its argument and captures nothing.
        const bool accepted = ModificaPreferitoComune(
            store, name, copy,
            [](QWidget *owner) { return std::unique_ptr<DlgBase>(new BareDialog(owner)); }, parent);
        if (accepted)
            params = copy;
        return accepted;
    }
    // Hands out the address of the member itself, so what the base class loads or resets through
    // it can be read directly in params.
    ParametriDlgXML *GetParametri() override { return &params; }

    // "live" marks a record that no load, reset or accepted edit has replaced yet.
    ParametriDlgXML params = Params(QStringLiteral("live"));
};

// The menu is never popped up, so the signal that makes it refresh its entries is sent by hand.
// Calling this again after a change to the store gives the new list. Separators come back as "--".
QStringList EntryTexts(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

// Compares with the raw action text, so an ampersand must be given doubled and a trailing "..."
// included. Call EntryTexts first, because the entries come from that refresh. The result is null
// when nothing matches.
QAction *Entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// findChild searches all descendants, so the argument may be the whole dialog or just its
// composition page.
QLineEdit *NameField(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
}

// Looks the control up by object name and gives null when there is none. A control renamed in its
// form has to be renamed in these tests too.
QPushButton *Button(QWidget *widget, const char *name)
{
    return widget->findChild<QPushButton *>(QLatin1String(name));
}

// A check box is hit on its box, not in the empty width beside its text.
void ClickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
}

// Reads the model rather than painted cells. Column 0 is the stored name, column 1 the shown name
// and column 2 the description: the default composition gives "__default__", "Default" and its own
// description.
QStringList Column(const WidgetPreferiti &widget, int column)
{
    auto *view = widget.findChild<QTableView *>(QStringLiteral("favoritesList"));
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}

// Moving the current index goes through the view's selection model, so the widget reacts as it
// does to a user's selection, and the store's GetUltimoSelezionato follows.
void SelectRow(WidgetPreferiti &widget, int row)
{
    auto *view = widget.findChild<QTableView *>(QStringLiteral("favoritesList"));
    view->setCurrentIndex(view->model()->index(row, 1));
}

// The dialog shown on its composition page, so that the clicks reach the controls as a user's
// do; null when the window never came up.
TabPreferito *ShowCompositionPage(BareDialog &dialog, ParametriDlgXML &params)
{
    // The page keeps working on the caller's record through this address, as the reset test shows,
    // so params has to outlive the dialog's use. "Mine" is both the edited name and the only name
    // in use.
    dialog.AddTabPreferito(QStringLiteral("Mine"), &params, {"Mine"});
    // The composition page has index -1, apart from a feature's own pages.
    dialog.SetCurrentTab(-1);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    return dialog.findChild<TabPreferito *>();
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, with initTestCase before and
// cleanupTestCase after all others. A slot ending in _data is not a test: it fills the table of
// rows for the slot of the same name without the suffix, which then runs once for each row.
class TestDlgPreferiti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void menuListsDefaultNamesAndManage();
    void menuShowsNamesAsTyped();
    void menuDeliversItsChoiceQueued();
    void menuWithoutStoreShowsTheFixedEntries();

    void captionNamesTheStore();
    void deleteSelectsTheFollowingRow();
    void duplicateProposesCopyNames();
    void cancelledDuplicateLeavesNoCopy();
    void newThenCancelResetsOnlyTheEditor();
    void applyAndOpenWriteOneUndoStep();
    void cancelLeavesTheStoredTextAlone();

    void editorAfterResetIsNamedDefault();
    void editorRenames_data();
    void editorRenames();
    void cancelledEditStoresOnlyThePage();
    void compositionPageOnTheDefault();
    void compositionPageChecksNames_data();
    void compositionPageChecksNames();
    void compositionPageIndexSurvivesSaving();
    void compositionPageReadOnlyLocksItsOwnControls();
    void compositionPageResetKeepsOnlyTheDescription();
    void compositionPageChangesCountNameAndDescriptionOnly();

    void damagedStoredListsNeverReachTheDocument_data();
    void damagedStoredListsNeverReachTheDocument();
};

void TestDlgPreferiti::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
    // One trial document shows that the globals above are enough to create one. The tests that
    // follow use doc.document without checking it.
    Document probe;
    QVERIFY(probe.document);
}

// Takes down in reverse order what initTestCase set up: locale data first, then the globals.
void TestDlgPreferiti::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestDlgPreferiti::menuListsDefaultNamesAndManage()
{
    Document doc;
    // The second argument is the key of the stored text, the third the title used in captions and
    // proposed names. Most tests pass the same word for both.
    IPreferiti store(doc.document, kId, kId);
    QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), Params("d")));
    QVERIFY(store.SalvaPreferito(QStringLiteral("beta"), Params("b", true)));
    QVERIFY(store.SalvaPreferito(QStringLiteral("Alpha"), Params("a", false)));
    MenuPreferiti menu(&store);
    // "__default__" is not listed among the names: it is the fixed first entry. The names are
    // sorted although beta was saved before Alpha, and "..." follows those whose record opens the
    // dialog.
    QCOMPARE(EntryTexts(&menu),
             QStringList({"Default...", "--", "Alpha", "beta...", "--", "Manage compositions..."}));

    // Compared by character code: every capital before every small letter.
    QVERIFY(store.SalvaPreferito(QStringLiteral("alpha"), Params("x", false)));
    QVERIFY(store.SalvaPreferito(QStringLiteral("Zeta"), Params("z", false)));
    // The first letters have the codes A 65, Z 90, a 97 and b 98, which gives this order. "Alpha"
    // and "alpha" are two separate compositions here.
    QCOMPARE(EntryTexts(&menu), QStringList({"Default...", "--", "Alpha", "Zeta", "alpha",
                                             "beta...", "--", "Manage compositions..."}));
}

void TestDlgPreferiti::menuShowsNamesAsTyped()
{
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    QVERIFY(store.SalvaPreferito(QStringLiteral("R&D"), Params("r", false)));
    MenuPreferiti menu(&store);
    const QStringList texts = EntryTexts(&menu);
    // Index 2 is the first name, after "Default..." and a separator. Qt takes a single ampersand
    // in an action text as a mnemonic mark, so the menu has to double it.
    QCOMPARE(texts.at(2), QStringLiteral("R&&D"));
    // Shown without a mnemonic: the visible text is the name as typed.
    QAction *entry = Entry(&menu, QStringLiteral("R&&D"));
    QVERIFY(entry);
    // With no icon text set, Qt derives it from the text by removing the mnemonic marks, so "R&&D"
    // gives "R&D".
    QCOMPARE(entry->iconText(), QStringLiteral("R&D"));
    QSignalSpy chosen(&menu, &MenuPreferiti::PreferitoClicked);
    entry->trigger();
    QCOMPARE(chosen.count(), 1);
    // Argument 1 is the composition's name. It must be the stored one: "R&&D" taken from the
    // action text would match nothing in the store.
    QCOMPARE(chosen.at(0).at(1).toString(), QStringLiteral("R&D"));
}

namespace {

// Stands in for the window that reacts to the menu. The slots carry the names and parameters that
// ConnectReceiver connects to, so they can't be renamed freely. The class stands outside the test
// function because Q_OBJECT is not possible in a local class.
class Receiver final : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    // Set by the test while it triggers the actions, so a slot can tell whether it runs inside the
    // trigger or later.
    bool inside = false;
    // Grows together with calls: element i holds the value of inside at the moment of call i.
    QList<bool> insideEmit;
public slots:
    void PreferitiVisualizza(const QString &id, const QString &nome)
    {
        calls << id + QLatin1Char('/') + nome;
        insideEmit << inside;
    }
    void PreferitiGestisci(const QString &id)
    {
        calls << QStringLiteral("manage ") + id;
        insideEmit << inside;
    }
};

} // namespace

void TestDlgPreferiti::menuDeliversItsChoiceQueued()
{
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    MenuPreferiti menu(&store);
    Receiver receiver;
    menu.ConnectReceiver(&receiver);
    // A null receiver must be accepted and must not undo the connection made before it. The
    // comparison below still expects both calls, once each.
    menu.ConnectReceiver(nullptr);
    EntryTexts(&menu);
    // A direct connection would run the slots between here and the reset of the flag and record
    // true.
    receiver.inside = true;
    Entry(&menu, QStringLiteral("Default..."))->trigger();
    Entry(&menu, QStringLiteral("Manage compositions..."))->trigger();
    receiver.inside = false;
    // Nothing before the event loop turns.
    QVERIFY(receiver.calls.isEmpty());
    // QTRY_COMPARE runs the event loop until the lists match or its time is up. Comparing the
    // whole list also checks the order of the calls and that none came twice.
    QTRY_COMPARE(receiver.calls, QStringList({QStringLiteral("Budget/__default__"),
                                              QStringLiteral("manage Budget")}));
    QCOMPARE(receiver.insideEmit, QList<bool>({false, false}));
}

void TestDlgPreferiti::menuWithoutStoreShowsTheFixedEntries()
{
    MenuPreferiti menu(nullptr);
    // The two separators stand side by side because the block of names between them is empty.
    QCOMPARE(EntryTexts(&menu), QStringList({"Default...", "--", "--", "Manage compositions..."}));
    QSignalSpy manage(&menu, &MenuPreferiti::GestisciClicked);
    Entry(&menu, QStringLiteral("Manage compositions..."))->trigger();
    QCOMPARE(manage.count(), 1);
    // The signal still comes without a store, but carries an empty id, since there is nothing to
    // take one from.
    QCOMPARE(manage.at(0).at(0).toString(), QString());
}

void TestDlgPreferiti::captionNamesTheStore()
{
    Document doc;
    IPreferiti store(doc.document, kId, QStringLiteral("Budget"));
    Editor editor;
    DlgPreferiti dialog(&store, &editor);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Compositions Budget"));
    // The manager must also open on a null store. The caption then keeps its fixed part with
    // nothing after the space, and there is nothing to apply or open.
    DlgPreferiti none(nullptr, &editor);
    QCOMPARE(none.windowTitle(), QStringLiteral("Compositions "));
    auto *buttons = none.findChild<QDialogButtonBox *>();
    QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!buttons->button(QDialogButtonBox::Open)->isEnabled());
}

void TestDlgPreferiti::deleteSelectsTheFollowingRow()
{
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    for (const char *name : {"A", "B", "C"})
        QVERIFY(store.SalvaPreferito(QLatin1String(name), Params(QLatin1String(name))));
    QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), Params("default")));
    Editor editor;
    DlgPreferiti dialog(&store, &editor);
    WidgetPreferiti &widget = *dialog.GetWidget();
    // The underscore has code 95, after the capitals (65 to 90) and before the small letters, so
    // "__default__" comes last here.
    QCOMPARE(Column(widget, 0), QStringList({"A", "B", "C", "__default__"}));
    QCOMPARE(Column(widget, 1), QStringList({"A", "B", "C", "Default"}));
    QCOMPARE(Column(widget, 2), QStringList({"A", "B", "C", "default"}));
    // Nothing is selected after a fill.
    QCOMPARE(widget.LeggiNomeSelezionato(), QString());
    QVERIFY(!Button(&widget, "editButton")->isEnabled());

    // Row 1 is B. Selecting it in the view also makes it the store's last selected composition.
    SelectRow(widget, 1);
    QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("B"));
    Button(&widget, "deleteButton")->click();
    // C moves up from row 2 to row 1, the row that B left, and the selection stays on that row.
    QCOMPARE(Column(widget, 0), QStringList({"A", "C", "__default__"}));
    // The row that was third is now selected, and it is what the store acts on.
    QCOMPARE(widget.LeggiNomeSelezionato(), QStringLiteral("C"));
    QCOMPARE(store.GetUltimoSelezionato(), QStringLiteral("C"));

    // Row 2 is now "__default__", the last one. No row follows it, so after the deletion nothing
    // is selected and the commands that need a composition are disabled.
    SelectRow(widget, 2);
    Button(&widget, "deleteButton")->click();
    QCOMPARE(Column(widget, 0), QStringList({"A", "C"}));
    QCOMPARE(widget.LeggiNomeSelezionato(), QString());
    for (const char *name : {"editButton", "deleteButton", "renameButton", "duplicateButton"})
        QVERIFY2(!Button(&widget, name)->isEnabled(), name);
    // New needs no selected composition, so it stays available.
    QVERIFY(Button(&widget, "newButton")->isEnabled());
    QVERIFY(!dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->isEnabled());
}

void TestDlgPreferiti::duplicateProposesCopyNames()
{
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), Params("base")));
    Editor editor;
    DlgPreferiti dialog(&store, &editor);
    WidgetPreferiti &widget = *dialog.GetWidget();
    QStringList proposed;
    ModalDialogs answers;
    for (int i = 0; i < 2; ++i) {
        // The answer is queued in each round before the click, because the click returns only once
        // the option dialog has closed.
        answers.Run<DlgTabBase>([&proposed](DlgTabBase *options) {
            // The copy opens on its composition page.
            QCOMPARE(options->GetCurrentTab(), -1);
            proposed << NameField(options)->text();
            ModalDialogs::PressButton(options, QDialogButtonBox::Ok);
        });
        // After the first round the new copy is selected, so the default has to be chosen again.
        // Its row is looked up by stored name, because the copies change the list.
        widget.findChild<QTableView *>()->setCurrentIndex(
            widget.findChild<QTableView *>()->model()->index(
                Column(widget, 0).indexOf(QStringLiteral("__default__")), 1));
        Button(&widget, "duplicateButton")->click();
    }
    // The first copy gets no number. In the second round "__default__ - copy" is taken, so the
    // number 2 is added.
    QCOMPARE(proposed, QStringList({QStringLiteral("__default__ - copy"),
                                    QStringLiteral("__default__ - copy2")}));
    QCOMPARE(store.GetListaPreferiti(),
             QStringList({"__default__", "__default__ - copy", "__default__ - copy2"}));
    ParametriDlgXML copy;
    // The copy carries the parameters of its source, seen by the description "base".
    QVERIFY(store.GetParametriPreferito(QStringLiteral("__default__ - copy2"), copy));
    QCOMPARE(copy.csDescrizioneParametri, QStringLiteral("base"));
    // The last command's composition is selected.
    QCOMPARE(widget.LeggiNomeSelezionato(), QStringLiteral("__default__ - copy2"));
}

void TestDlgPreferiti::cancelledDuplicateLeavesNoCopy()
{
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    QVERIFY(store.SalvaPreferito(QStringLiteral("Year"), Params("y")));
    Editor editor;
    DlgPreferiti dialog(&store, &editor);
    WidgetPreferiti &widget = *dialog.GetWidget();
    SelectRow(widget, 0);
    ModalDialogs answers;
    answers.Press<DlgTabBase>(QDialogButtonBox::Cancel);
    Button(&widget, "duplicateButton")->click();
    // No answer left over means the option dialog did open and was cancelled. Without this the
    // checks below would also pass if the button had done nothing.
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(store.GetListaPreferiti(), QStringList({QStringLiteral("Year")}));
    QCOMPARE(Column(widget, 0), QStringList({QStringLiteral("Year")}));
}

void TestDlgPreferiti::newThenCancelResetsOnlyTheEditor()
{
    Document doc;
    IPreferiti store(doc.document, kId, QStringLiteral("Budget"));
    QVERIFY(store.SalvaPreferito(QStringLiteral("Year"), Params("y")));
    Editor editor;
    // The editor starts as if "Year" were loaded, with the record marked "live", so a reset shows
    // in both the name and the description.
    editor.nomePreferito = QStringLiteral("Year");
    DlgPreferiti dialog(&store, &editor);
    WidgetPreferiti &widget = *dialog.GetWidget();
    ModalDialogs answers;
    QString proposed;
    answers.Run<DlgTabBase>([&proposed](DlgTabBase *options) {
        proposed = NameField(options)->text();
        ModalDialogs::PressButton(options, QDialogButtonBox::Cancel);
    });
    Button(&widget, "newButton")->click();
    QCOMPARE(answers.Remaining(), 0);
    // The store's title is the base of a new name.
    QCOMPARE(proposed, QStringLiteral("Budget"));
    QCOMPARE(Column(widget, 0), QStringList({QStringLiteral("Year")}));
    QCOMPARE(store.GetListaPreferiti(), QStringList({QStringLiteral("Year")}));
    // New resets the editor before the option dialog opens, and Cancel doesn't bring the earlier
    // state back: the name is "Default" and the description "live" is gone. The stored composition
    // "Year" is untouched.
    QCOMPARE(editor.nomePreferito, QStringLiteral("Default"));
    QCOMPARE(editor.params.csDescrizioneParametri, QString());
}

void TestDlgPreferiti::applyAndOpenWriteOneUndoStep()
{
    Document doc;
    {
        // This store writes the starting text and ends with the block. The store under test is
        // built afterwards and so begins from what the document holds.
        IPreferiti first(doc.document, kId, QStringLiteral("Budget"));
        QVERIFY(first.SalvaPreferito(QStringLiteral("Year"), Params("y")));
        QVERIFY(first.Salva(false));
    }
    const QString before = doc.Stored();
    // Counted after the preparation, so whatever the first Salva added to the history is not
    // mistaken for the effect of Apply.
    const int undoSteps = doc.document->GetStoriaUndo().GetUndoCount();
    IPreferiti store(doc.document, kId, QStringLiteral("Budget"));
    Editor editor;
    DlgPreferiti dialog(&store, &editor);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
    ModalDialogs answers;
    answers.Run<DlgTabBase>([](DlgTabBase *options) {
        NameField(options)->setText(QStringLiteral("Month"));
        ModalDialogs::PressButton(options, QDialogButtonBox::Ok);
    });
    Button(dialog.GetWidget(), "newButton")->click();
    // The accepted composition is in the store at once and enables Apply, while the document still
    // has the old text.
    QCOMPARE(store.GetListaPreferiti(), QStringList({"Month", "Year"}));
    QVERIFY(buttons->button(QDialogButtonBox::Apply)->isEnabled());
    // Nothing reaches the document before Apply.
    QCOMPARE(doc.Stored(), before);

    buttons->button(QDialogButtonBox::Apply)->click();
    QVERIFY(!buttons->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(doc.Stored().contains(QStringLiteral("Month")));
    // However much was changed in the manager, Apply adds a single step. Its caption ends with the
    // store's title, and undoing it gives back exactly the earlier text.
    QCOMPARE(doc.document->GetStoriaUndo().GetUndoCount(), undoSteps + 1);
    QCOMPARE(doc.document->GetStoriaUndo().UndoCaption(), QStringLiteral("Edit parameters Budget"));
    QVERIFY(doc.document->GetStoriaUndo().Undo());
    QCOMPARE(doc.Stored(), before);
}

void TestDlgPreferiti::cancelLeavesTheStoredTextAlone()
{
    Document doc;
    {
        IPreferiti first(doc.document, kId, kId);
        QVERIFY(first.SalvaPreferito(QStringLiteral("Year"), Params("y")));
        QVERIFY(first.SalvaPreferito(QStringLiteral("Old"), Params("o")));
        QVERIFY(first.Salva(false));
    }
    const QString before = doc.Stored();
    IPreferiti store(doc.document, kId, kId);
    Editor editor;
    DlgPreferiti dialog(&store, &editor);
    // Row 0 is "Old", because O sorts before Y, although "Year" was saved first.
    SelectRow(*dialog.GetWidget(), 0);
    Button(dialog.GetWidget(), "deleteButton")->click();
    // The deletion is already done in the store. Cancel only has to keep it from reaching the
    // document.
    QCOMPARE(store.GetListaPreferiti(), QStringList({QStringLiteral("Year")}));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(doc.Stored(), before);
}

void TestDlgPreferiti::editorAfterResetIsNamedDefault()
{
    Editor editor;
    editor.nomePreferito = QStringLiteral("Year");
    editor.params.apriDialogoImpostazioni = false;
    // The reset gives the editor the shown name "Default", not the stored "__default__", and turns
    // opening the dialog back on.
    editor.ReimpostaParametri();
    QCOMPARE(editor.nomePreferito, QStringLiteral("Default"));
    QCOMPARE(editor.params.apriDialogoImpostazioni, true);

    Document doc;
    IPreferiti store(doc.document, kId, kId);
    // A name that isn't stored makes the load fail, and the editor's name stays as it was.
    QVERIFY(!editor.CaricaPreferito(&store, QStringLiteral("Missing")));
    QCOMPARE(editor.nomePreferito, QStringLiteral("Default"));
}

void TestDlgPreferiti::editorRenames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    // The default can't be renamed away: a new name typed on it creates "Year" and keeps
    // "__default__".
    QTest::newRow("default given a new name stays beside it")
        << QStringLiteral("__default__") << QStringLiteral("Year")
        << QStringList({"A", "Year", "__default__"});
    // For an ordinary composition the old name disappears. "A" is stored by the test before the
    // edit, so its absence from the expected list is the point.
    QTest::newRow("A renamed B") << QStringLiteral("A") << QStringLiteral("B")
                                 << QStringList({"B", "__default__"});
    // A change of case only is still a rename. "a" (code 97) now sorts after "__default__" (code
    // 95), where "A" came before it.
    QTest::newRow("A renamed a") << QStringLiteral("A") << QStringLiteral("a")
                                 << QStringList({"__default__", "a"});
    // The null typed text means that the name field is left as the dialog filled it.
    QTest::newRow("a name not stored is created")
        << QStringLiteral("New") << QString() << QStringList({"A", "New", "__default__"});
}

void TestDlgPreferiti::editorRenames()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), Params("d")));
    QVERIFY(store.SalvaPreferito(QStringLiteral("A"), Params("a")));
    Editor editor;
    ModalDialogs answers;
    answers.Run<DlgTabBase>([typed](DlgTabBase *options) {
        // Null and empty differ here: null means don't touch the field, while an empty string
        // would be typed as a name.
        if (!typed.isNull())
            NameField(options)->setText(typed);
        ModalDialogs::PressButton(options, QDialogButtonBox::Ok);
    });
    QString inOut = name;
    QVERIFY(editor.ModificaPreferito(&store, inOut, nullptr));
    // The name is passed by reference and comes back as the one under which the composition was
    // stored, so a caller can go on with it after a rename.
    QCOMPARE(inOut, typed.isNull() ? name : typed);
    QCOMPARE(store.GetListaPreferiti(), stored);
}

void TestDlgPreferiti::cancelledEditStoresOnlyThePage()
{
    Document doc;
    IPreferiti store(doc.document, kId, kId);
    QVERIFY(store.SalvaPreferito(QStringLiteral("A"), Params("a")));
    // Starts from page 0, so that the -1 checked below can only come from the page left open in
    // the dialog.
    store.SetLastPageIndex(0);
    Editor editor;
    ModalDialogs answers;
    answers.Run<DlgTabBase>([](DlgTabBase *options) {
        NameField(options)->setText(QStringLiteral("B"));
        options->SetCurrentTab(-1);
        ModalDialogs::PressButton(options, QDialogButtonBox::Cancel);
    });
    QString name = QStringLiteral("A");
    QVERIFY(!editor.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("A"));
    QCOMPARE(store.GetListaPreferiti(), QStringList({QStringLiteral("A")}));
    // The last page is remembered even on Cancel, while the name passed in, the stored list and
    // the editor's live record stay as they were.
    QCOMPARE(store.GetLastPageIndex(), -1);
    QCOMPARE(editor.params.csDescrizioneParametri, QStringLiteral("live"));
}

void TestDlgPreferiti::compositionPageOnTheDefault()
{
    ParametriDlgXML params = Params("kept");
    BareDialog dialog(nullptr);
    dialog.AddTabPreferito(QStringLiteral("__default__"), &params, {"__default__", "A"});
    // The default shows an empty name field in place of its reserved name, and the caption carries
    // "[Default]". GetNomePreferito still gives the stored name.
    QCOMPARE(NameField(&dialog)->text(), QString());
    QVERIFY(dialog.windowTitle().endsWith(QStringLiteral(" [Default]")));
    QCOMPARE(dialog.GetNomePreferito(), QStringLiteral("__default__"));
    auto *page = dialog.findChild<TabPreferito *>();
    // An empty name is valid here because the page edits the default. On any other composition it
    // is an error, as the "empty" row of the next test shows.
    QVERIFY(page->ValuesValid());
}

void TestDlgPreferiti::compositionPageChecksNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");
    // Names in use are compared without regard to case, so "OTHER" collides with "Other". "MINE"
    // is accepted because the name it matches is the composition's own.
    QTest::newRow("another's name in another case")
        << QStringLiteral("OTHER") << QStringLiteral("Name is already used.");
    QTest::newRow("own name in another case") << QStringLiteral("MINE") << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("Name can't be empty.");
    QTest::newRow("reserved") << QStringLiteral("__default__")
                              << QStringLiteral("Name can't be a reserved name.");
}

void TestDlgPreferiti::compositionPageChecksNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    ParametriDlgXML params = Params("mine");
    BareDialog dialog(nullptr);
    dialog.AddTabPreferito(QStringLiteral("Mine"), &params, {"Mine", "Other"});
    // Real key presses clear the field and then type, as a user would. In the "empty" row
    // keyClicks sends nothing, so the text is already final after Delete.
    QTest::keyClick(NameField(&dialog), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(NameField(&dialog), Qt::Key_Delete);
    QTest::keyClicks(NameField(&dialog), typed);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("nameErrorLabel"));
    QCOMPARE(label->text(), error);
    // isHidden tells whether the label itself was hidden. isVisible would be false in either case,
    // because this dialog is never shown.
    QCOMPARE(label->isHidden(), error.isEmpty());
    if (error.isEmpty())
        return;
    // OK stays blocked, with the text in an information box.
    ModalDialogs answers;
    QString shown;
    // Queued before accept, since the message box blocks until it is closed. The same text must
    // appear in the label and in the box.
    answers.Run<QMessageBox>([&shown](QMessageBox *box) {
        shown = box->text();
        box->accept();
    });
    dialog.accept();
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(shown, error);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(params.csDescrizioneParametri, QStringLiteral("mine"));
}

void TestDlgPreferiti::compositionPageReadOnlyLocksItsOwnControls()
{
    ParametriDlgXML params = Params("mine");
    BareDialog dialog(nullptr);
    TabPreferito *page = ShowCompositionPage(dialog, params);
    QVERIFY(page);
    auto *readOnly = page->findChild<QCheckBox *>(QStringLiteral("readOnlyCheckBox"));
    // These controls follow the lock. The read-only box is left out of the list because it has to
    // stay usable.
    const QList<QWidget *> locked = {
        NameField(page), page->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit")),
        page->findChild<QCheckBox *>(QStringLiteral("openDialogCheckBox")),
        Button(page, "resetButton")};
    // Round 0 sets the lock and round 1 takes it off, so each control is seen both disabled and
    // enabled again.
    for (int round = 0; round < 2; ++round) {
        const bool lock = round == 0;
        ClickBox(readOnly);
        QCOMPARE(readOnly->isChecked(), lock);
        QCOMPARE(page->IsSoloLettura(), lock);
        // The lock can always be taken off again.
        QVERIFY(readOnly->isEnabled());
        for (QWidget *control : locked)
            QVERIFY2(control->isEnabled() != lock, qPrintable(control->objectName()));
    }
}

void TestDlgPreferiti::compositionPageResetKeepsOnlyTheDescription()
{
    // The dialog flag, the last page and the read-only mark start with values other than those a
    // reset gives, so each shows whether it was reset.
    ParametriDlgXML params = Params("mine", false);
    params.lastPage = 2;
    params.soloLettura = true;
    BareDialog dialog(nullptr);
    TabPreferito *page = ShowCompositionPage(dialog, params);
    QVERIFY(page);
    auto *openBox = page->findChild<QCheckBox *>(QStringLiteral("openDialogCheckBox"));
    auto *readOnly = page->findChild<QCheckBox *>(QStringLiteral("readOnlyCheckBox"));
    QVERIFY(readOnly->isChecked());
    QVERIFY(!Button(page, "resetButton")->isEnabled());
    // A read-only composition has its Reset button disabled, so the lock comes off first.
    ClickBox(readOnly);
    QTest::keyClicks(NameField(page), QStringLiteral(" typed"));
    QTest::mouseClick(Button(page, "resetButton"), Qt::LeftButton);
    // The reset works on the caller's record at once, without OK. The description is the one field
    // carried over.
    QCOMPARE(params.csDescrizioneParametri, QStringLiteral("mine"));
    QCOMPARE(params.lastPage, 0);
    QVERIFY(params.apriDialogoImpostazioni);
    QVERIFY(!params.soloLettura);
    // The page refilled itself from the reset record: a name typed before is gone.
    QCOMPARE(NameField(page)->text(), QStringLiteral("Mine"));
    QVERIFY(openBox->isChecked());
    QVERIFY(!readOnly->isChecked());
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))->text(),
             QStringLiteral("mine"));
}

void TestDlgPreferiti::compositionPageChangesCountNameAndDescriptionOnly()
{
    ParametriDlgXML params = Params("mine");
    BareDialog dialog(nullptr);
    TabPreferito *page = ShowCompositionPage(dialog, params);
    QVERIFY(page);
    QVERIFY(!page->ValuesChanged());
    // Both boxes change state here, yet neither counts as a change of the page's values.
    ClickBox(page->findChild<QCheckBox *>(QStringLiteral("openDialogCheckBox")));
    ClickBox(page->findChild<QCheckBox *>(QStringLiteral("readOnlyCheckBox")));
    QVERIFY(!page->ValuesChanged());
    // The lock is taken off again, because it disables the description field typed into next.
    ClickBox(page->findChild<QCheckBox *>(QStringLiteral("readOnlyCheckBox")));
    QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit")),
                     QStringLiteral("!"));
    QVERIFY(page->ValuesChanged());
}

// Reopened, an option dialog of the set opens again on its composition page: the index -1
// is kept by the stored list like any other page.
void TestDlgPreferiti::compositionPageIndexSurvivesSaving()
{
    Document doc;
    {
        // The first store is gone before the second is built, so the index can only come back
        // through the document's text.
        IPreferiti store(doc.document, kId, kId);
        QVERIFY(store.SalvaPreferito(QStringLiteral("A"), Params("a")));
        store.SetLastPageIndex(-1);
        QVERIFY(store.Salva(false));
    }
    IPreferiti reread(doc.document, kId, kId);
    QCOMPARE(reread.GetLastPageIndex(), -1);
    ClasseListaPreferiti list;
    // Parses the stored text with the list class alone, to show that the index is in the text and
    // not supplied by the store.
    list.FromString(doc.Stored());
    QCOMPARE(list.GetLastPageIndex(), -1);
}

void TestDlgPreferiti::damagedStoredListsNeverReachTheDocument_data()
{
    const QString head = QStringLiteral("<?xml version=\"1.0\" ?>\n");
    // "entries" holds what the menu must show between its two separators. The fixed entries are
    // added by the test.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("cut XML") << head + QStringLiteral("<listaPreferiti><preferito><nomePrefe")
                             << QStringList();
    // Well-formed XML with a usable composition inside, but under another root element, gives no
    // entries.
    QTest::newRow("wrong root") << head + QStringLiteral(
                                              "<other><preferito><nomePreferito>A</nomePreferito>"
                                              "</preferito></other>")
                                << QStringList();
    // A composition with no parameter record is still listed. Its "..." shows that it is treated
    // as one that opens the option dialog.
    QTest::newRow("composition without parameters")
        << head + QStringLiteral("<listaPreferiti><preferito><nomePreferito>Bare</nomePreferito>"
                                 "</preferito></listaPreferiti>")
        << QStringList({QStringLiteral("Bare...")});
    // The parameter element belongs to a different kind of record than the one the editor holds.
    // The name is listed all the same.
    QTest::newRow("parameters of another feature")
        << head + QStringLiteral("<listaPreferiti><preferito><nomePreferito>Other</nomePreferito>"
                                 "<ArchiviaOpzioni><csFileName>x</csFileName></ArchiviaOpzioni>"
                                 "</preferito></listaPreferiti>")
        << QStringList({QStringLiteral("Other...")});
    // The name must come through whole, with neither the stored list nor the menu shortening it.
    const QString longName(10000, QLatin1Char('n'));
    QTest::newRow("name of 10000 characters")
        << head + QStringLiteral("<listaPreferiti><preferito><nomePreferito>") + longName +
               QStringLiteral("</nomePreferito></preferito></listaPreferiti>")
        << QStringList({longName + QStringLiteral("...")});
    // The entities are decoded before sorting: the quote has code 34, "<" 60 and "A" 65. Only the
    // ampersand is changed for display, to "&&".
    QTest::newRow("names with markup characters")
        << head +
               QStringLiteral("<listaPreferiti>"
                              "<preferito><nomePreferito>&quot;Q&quot;</nomePreferito></preferito>"
                              "<preferito><nomePreferito>A&amp;B</nomePreferito></preferito>"
                              "<preferito><nomePreferito>&lt;x</nomePreferito></preferito>"
                              "</listaPreferiti>")
        << QStringList(
               {QStringLiteral("\"Q\"..."), QStringLiteral("<x..."), QStringLiteral("A&&B...")});
    // Neither copy may turn up among the names, since the default has its own fixed entry.
    QTest::newRow("default stored twice")
        << head + QStringLiteral("<listaPreferiti>"
                                 "<preferito><nomePreferito>__default__</nomePreferito></preferito>"
                                 "<preferito><nomePreferito>__default__</nomePreferito></preferito>"
                                 "</listaPreferiti>")
        << QStringList();
}

void TestDlgPreferiti::damagedStoredListsNeverReachTheDocument()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    Document doc;
    doc.Store(text);
    // Read back from the document rather than taken from text, so the comparison at the end is
    // between two results of the same read.
    const QString before = doc.Stored();
    IPreferiti store(doc.document, kId, kId);

    MenuPreferiti menu(&store);
    QStringList expected({QStringLiteral("Default..."), QStringLiteral("--")});
    expected << entries << QStringLiteral("--") << QStringLiteral("Manage compositions...");
    QCOMPARE(EntryTexts(&menu), expected);

    Editor editor;
    {
        DlgPreferiti dialog(&store, &editor);
        WidgetPreferiti &widget = *dialog.GetWidget();
        // Only loads happen inside the loop, so the number of rows taken once stays right.
        const int rows = Column(widget, 0).size();
        for (int row = 0; row < rows; ++row) {
            SelectRow(widget, row);
            // Loading a damaged entry keeps whatever the editor held.
            (void)editor.CaricaPreferito(&store, widget.LeggiNomeSelezionato());
        }
        ModalDialogs answers;
        answers.Press<DlgTabBase>(QDialogButtonBox::Cancel);
        // Each data row must open one option dialog for the queued Cancel: by Edit when the
        // damaged text gave a row, otherwise by New, which needs none.
        if (rows > 0) {
            SelectRow(widget, 0);
            Button(&widget, "editButton")->click();
        } else {
            Button(&widget, "newButton")->click();
        }
        QCOMPARE(answers.Remaining(), 0);
        dialog.reject();
    }
    // Reading, selecting, loading and a cancelled edit must not write a repaired or emptied list
    // over the text that came with the document.
    QCOMPARE(doc.Stored(), before);
}

// Supplies main with a QApplication, which widgets need. The .moc include after it is required
// because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestDlgPreferiti)

#include "tst_dlgpreferiti.moc"
