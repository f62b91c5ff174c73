// The completion popup of cell editors and of the edit bar, the pair combo box and the link
// label. The document logic of this file lists accounts 1000, 1010 and 2000 and the macro
// entry "=next" for the Account column (its second part lists "01" and "02" when the column
// has parts) and completes dates in the Date column.
#include "kivtest.h"

#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cstringw.h"
#include "kivcombobox.h"
#include "kivcompleter.h"
#include "kivlabel.h"
#include "kivlineedit.h"
#include "kivpairmodel.h"
#include "msgmgr.h"
#include "smartlistmodel.h"
#include "strueseguimacro.h"

#include <QLocale>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace kivtest;

namespace {

// Stands in for a document's own logic: it answers the completion requests of two columns from
// fixed lists and records what it was asked, so that the tests can check the requests as well as
// their results.
class CompletionKind final : public KivAction
{
public:
    explicit CompletionKind(KivCartella *document) : KivAction(document) {}

    bool IsSpecialColumn(int, int, int columnId) override
    {
        return columnId == KivTestKind::COL_ACCOUNT || columnId == KivTestKind::COL_DATE;
    }
    // Only the Account column can have parts, and only when a test switches them on before it
    // opens the editor.
    bool HasParts(int, int columnId) override
    {
        return withParts && columnId == KivTestKind::COL_ACCOUNT;
    }
    void HandleCellHook(int, int, int columnId, const QString &text, int cursorPosition, bool,
                        KivPairModel *model) override
    {
        // Recorded before the column is looked at, so requests that get no list are kept too.
        fills.append(qMakePair(text, cursorPosition));
        if (columnId != KivTestKind::COL_ACCOUNT)
            return;
        // The text up to the cursor decides which part is meant. In "1000:01" a cursor at 2 leaves
        // "10", which has no colon, so the accounts are listed; a cursor at 5 leaves "1000:", so
        // the second part's list is given.
        if (withParts && text.left(cursorPosition).contains(QLatin1Char(':'))) {
            model->kivAddPair(QStringLiteral("01"), QStringLiteral("Cash"));
            model->kivAddPair(QStringLiteral("02"), QStringLiteral("Bank"));
            return;
        }
        // This way hands over three rows, without the macro entry; adding pair by pair gives four.
        // The test of list changes expects exactly these counts.
        if (wholeList) {
            // As the kept lists of a book are handed over: in one piece.
            KivPairModel list;
            list.kivAddPair(QStringLiteral("1000"), QStringLiteral("Cash"));
            list.kivAddPair(QStringLiteral("1010"), QStringLiteral("Post"));
            list.kivAddPair(QStringLiteral("2000"), QStringLiteral("Debts"));
            model->kivSetPairs(list);
            return;
        }
        model->kivAddPair(QStringLiteral("1000"), QStringLiteral("Cash"));
        model->kivAddPair(QStringLiteral("1010"), QStringLiteral("Post"));
        model->kivAddPair(QStringLiteral("2000"), QStringLiteral("Debts"));
        model->kivAppendPair(QStringLiteral("=next"), QStringLiteral("Next free account"), 1);
    }
    bool CheckCellEdit(StruEseguiMacro &request) override
    {
        // The command is only noted and no cell is written, so a cell that stays empty after a
        // macro shows that the macro's text itself was not stored.
        commands.append(request.inputText);
        return true;
    }

    bool withParts = false;
    bool wholeList = false;
    // One entry for each request: the text passed and the cursor position in it.
    QVector<QPair<QString, int>> fills;
    QStringList commands;
};

// A table view and an edit bar in one shown window, over a document run by CompletionKind.
struct CompletionFixture
{
    // The single row has only its Doc cell filled, so an editor opened in the Account column
    // starts empty.
    explicit CompletionFixture(bool autoComplete = true)
        : view({RowValues{{KivTestKind::COL_DOC, QStringLiteral("1")}}})
    {
        view.settings.AutoCompleteEdit = autoComplete;
        auto logic = std::make_unique<CompletionKind>(&view.doc.document);
        // The plain pointer is taken before the ownership moves to the document. It stays valid
        // for as long as the document keeps this action.
        kind = logic.get();
        view.doc.document.SetAction(std::move(logic));
        // The view fixture's own pointer to an action is cleared, since the document now runs
        // another one.
        view.doc.kind = nullptr;
        auto *layout = new QVBoxLayout(&window);
        bar = new KivLineEdit(&window);
        layout->addWidget(bar);
        view.view->setParent(&window);
        layout->addWidget(view.view.get());
        view.view->bindEditBar(bar);
    }
    ~CompletionFixture()
    {
        // The bar is released while the view still exists: the view is destroyed before the
        // window, and the bar goes with the window as its child.
        view.view->releaseEditBar();
        view.view->setParent(nullptr);
    }

    // Opens the cell editor and answers it; null when none opened.
    KivLineEdit *Edit(int row, int column)
    {
        // The editor is found through the keyboard focus, so the window must be shown and active
        // first. A focus widget of another type makes the cast give null.
        view.SetCurrent(row, column);
        view.table()->edit(view.Index(row, column));
        return qobject_cast<KivLineEdit *>(QApplication::focusWidget());
    }
    static QString CurrentKey(const KivCompleter *completer)
    {
        // The popup's row is used directly as a row of the list, which holds as long as the popup
        // shows the list's rows in the same order.
        const QModelIndex current = completer->GetPopup()->currentIndex();
        return completer->GetListModel()->kivGetKey(current.row());
    }

    QWidget window;
    TableViewFixture view;
    KivLineEdit *bar = nullptr;
    CompletionKind *kind = nullptr;
};

} // namespace

class KivCompleterTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }

    void typingCompletesTheFirstKey()
    {
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor);
        KivCompleter *completer = editor->getCompleter();
        QVERIFY(completer);
        QTest::keyClicks(editor, QStringLiteral("10"));
        // After "1" and its completion, the "0" replaces the selected rest and the text is
        // completed anew: "10" is typed and "00" is added as a selection.
        QCOMPARE(editor->text(), QStringLiteral("1000"));
        QCOMPARE(editor->selectedText(), QStringLiteral("00"));
        // The cursor stays behind the typed part, before the selected rest, so the next key goes
        // on from there.
        QCOMPARE(editor->cursorPosition(), 2);
        QVERIFY(completer->GetPopup()->isVisible());
        QCOMPARE(CompletionFixture::CurrentKey(completer), QStringLiteral("1000"));
        QVERIFY(completer->GetPopup()->height() <= 150);
        QVERIFY(completer->GetPopup()->width() >= 40);
        // A further 0 replaces the selection and is completed again.
        QTest::keyClick(editor, Qt::Key_0);
        QCOMPARE(editor->text(), QStringLiteral("1000"));
        QCOMPARE(editor->selectedText(), QStringLiteral("0"));
        QCOMPARE(editor->cursorPosition(), 3);
        // The request carries the typed text "100" with the cursor at 3, not the completed "1000".
        QCOMPARE(f.kind->fills.last(), qMakePair(QStringLiteral("100"), 3));
    }

    // Each reset makes the popup's views set up every row again (its row header too): with
    // the descriptions of a large book that was most of the time of a key, and the list was
    // emptied and filled as two resets.
    void eachKeyChangesTheListOnce_data()
    {
        QTest::addColumn<bool>("wholeList");
        QTest::addColumn<int>("rows");
        // Four rows are the three accounts and the macro entry; the whole list has no macro entry.
        QTest::newRow("pairs one by one") << false << 4;
        QTest::newRow("a whole list") << true << 3;
    }
    void eachKeyChangesTheListOnce()
    {
        QFETCH(bool, wholeList);
        QFETCH(int, rows);
        CompletionFixture f;
        f.kind->wholeList = wholeList;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor && editor->getCompleter());
        const KivPairModel *list = editor->getCompleter()->GetListModel();
        // The spies start once the editor is open, so changes to the list made while it opened are
        // not counted.
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
        const QStringList keys{QStringLiteral("1"), QStringLiteral("0")};
        for (int k = 0; k < keys.size(); ++k) {
            QTest::keyClicks(editor, keys.at(k));
            // One more reset for each key, and below no single rows inserted or removed: the new
            // content has to arrive as one change, even when it is built pair by pair.
            QCOMPARE(resets.count(), k + 1);
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(removed.count(), 0);
            QCOMPARE(list->rowCount(), rows);
            QCOMPARE(editor->getCompleter()->GetPopup()->model()->rowCount(), rows);
        }
        QCOMPARE(editor->text(), QStringLiteral("1000"));
    }

    void withoutAutoCompleteTheTextIsNeverExtended()
    {
        CompletionFixture f(false);
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor && editor->getCompleter());
        QTest::keyClicks(editor, QStringLiteral("101"));
        // With completion on, "101" would have become "1010". Here the text stays as typed, while
        // the popup still marks the matching key.
        QCOMPARE(editor->text(), QStringLiteral("101"));
        QCOMPARE(CompletionFixture::CurrentKey(editor->getCompleter()), QStringLiteral("1010"));
    }

    // The completer watches the focus coming into its field but leaves it to the field: the
    // field's own focus handling is what shows its text cursor and announces the focus.
    void focusReachesTheFieldThroughItsCompleter()
    {
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        int announced = 0;
        bool withCompleter = false;
        // The handlers are attached as soon as the delegate reports the new editor, because by the
        // time Edit returns the focus has already come in. The search covers the table's viewport
        // only, so the edit bar is not counted.
        QObject::connect(f.view.view->itemDelegate(), &KivDelegate::editorCreated, [&] {
            for (KivLineEdit *field : f.view.table()->viewport()->findChildren<KivLineEdit *>())
                QObject::connect(field, &KivLineEdit::gotFocus, [&announced, &withCompleter,
                                                                 field] {
                    ++announced;
                    withCompleter = field->getCompleter() != nullptr;
                });
        });
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor && editor->getCompleter());
        // Exactly one announcement is expected: none would mean that the completer swallowed the
        // focus event, two that it was passed on twice.
        QTRY_COMPARE(announced, 1);
        QVERIFY(withCompleter);
    }

    void backspaceDoesNotCompleteAgain()
    {
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("10"));
        QCOMPARE(editor->text(), QStringLiteral("1000"));
        QTest::keyClick(editor, Qt::Key_Backspace);
        // The first Backspace removes just the selected "00". If the text were completed again
        // after a deletion, it would grow back to "1000" and could never be shortened.
        QCOMPARE(editor->text(), QStringLiteral("10"));
        QCOMPARE(editor->cursorPosition(), 2);
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Nothing is selected now, so the second Backspace takes a typed character.
        QCOMPARE(editor->text(), QStringLiteral("1"));
    }

    void partsFollowTheSeparatorAndTheCursor()
    {
        CompletionFixture f;
        // Set before the editor opens, so that the completer is set up with parts from the start.
        f.kind->withParts = true;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor);
        KivCompleter *completer = editor->getCompleter();
        QVERIFY(completer);
        QCOMPARE(completer->GetSeparator(), QLatin1Char(':'));
        QTest::keyClicks(editor, QStringLiteral("1000"));
        QTest::keyClick(editor, Qt::Key_Colon);
        // The first part is typed in full, so no selected rest is left for the colon to replace.
        QCOMPARE(editor->text(), QStringLiteral("1000:"));
        QCOMPARE(completer->GetPartIndex(), 1);
        // The request holds the whole text, first part included, with the cursor at 5, just behind
        // the colon.
        QCOMPARE(f.kind->fills.last(), qMakePair(QStringLiteral("1000:"), 5));
        QCOMPARE(completer->GetListModel()->kivGetKey(0), QStringLiteral("01"));
        // Typing in the second part completes that part only.
        QTest::keyClick(editor, Qt::Key_0);
        QCOMPARE(editor->text(), QStringLiteral("1000:01"));
        QCOMPARE(editor->selectedText(), QStringLiteral("1"));
        // Back into the first part: the list is that of the first part again.
        const int fills = f.kind->fills.size();
        editor->setCursorPosition(2);
        // Moving the cursor into the other part is enough for one new request, without any change
        // of the text.
        QCOMPARE(f.kind->fills.size(), fills + 1);
        QCOMPARE(completer->GetPartIndex(), 0);
        QCOMPARE(completer->GetListModel()->kivGetKey(0), QStringLiteral("1000"));
    }

    void dateSeparatorTyped()
    {
        // The expected text holds for this date order only, so under another locale the test is
        // skipped instead of failing.
        if (GetLocaleDateMask(true) != QLatin1String("dd.mm.yy"))
            QSKIP("the locale's date order here is not dd.mm.yy");
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_DATE);
        QVERIFY(editor && editor->getCompleter());
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("31/3,24"));
        // Both "/" and "," become the locale's point; the one-digit month is not padded.
        QCOMPARE(editor->text(), QStringLiteral("31.3.24"));
    }

    // The program's own locale record of the C locale, as main makes it, dates ISO: whatever
    // punctuation is typed between the parts of a date becomes the "-" of that form.
    void dateSeparatorTypedUnderTheCLocale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The digits stay as typed in each row, so "3" does not become "03"; what changes is the
        // punctuation.
        QTest::newRow("minus") << QStringLiteral("2024-3-31") << QStringLiteral("2024-3-31");
        QTest::newRow("slash and comma") << QStringLiteral("2024/3,31")
                                         << QStringLiteral("2024-3-31");
        QTest::newRow("point") << QStringLiteral("2024.03.31") << QStringLiteral("2024-03-31");
    }
    void dateSeparatorTypedUnderTheCLocale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Switches the program's locale record for the length of the test. The work is in the
        // constructor and destructor because a failing check returns at once, and the old state
        // has to come back then too.
        struct Record
        {
            // This has to be read before the record is created below; afterwards there is one in
            // any case.
            Record() : had(GetAppLocaleInfo() != nullptr)
            {
                AppLocaleInfo *info = CreateAppLocaleInfo();
                // The old content is saved before Leggi fills the record from the C locale.
                saved = *info;
                info->Leggi(QLocale::c());
            }
            ~Record()
            {
                // A record that was there before gets its content back; one made for this test is
                // deleted.
                if (had)
                    *GetAppLocaleInfo() = saved;
                else
                    DeleteAppLocaleInfo();
            }
            bool had;
            AppLocaleInfo saved;
        } record;
        QCOMPARE(GetLocaleDateMask(true), QStringLiteral("yyyy-mm-dd"));
        // Built after the locale switch and destroyed before it is undone, so the editor works
        // under the C locale throughout.
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_DATE);
        QVERIFY(editor && editor->getCompleter());
        editor->clear();
        QTest::keyClicks(editor, typed);
        QCOMPARE(editor->text(), shown);
    }

    void macroEntryAndEnterRunTheCommand()
    {
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        KivLineEdit *editor = f.Edit(0, C_ACCOUNT);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("="));
        QCOMPARE(editor->text(), QStringLiteral("=next"));
        // Completing to "=next" is not yet a choice; the Down key makes the entry the chosen one,
        // which the next check confirms before Enter is pressed.
        QTest::keyClick(editor, Qt::Key_Down);
        QVERIFY(editor->isMacroChosen());
        QTest::keyClick(editor, Qt::Key_Return);
        // The command has to arrive exactly once, with the entry's key as its text.
        QCOMPARE(f.kind->commands, QStringList({"=next"}));
        QCOMPARE(f.view.Cell(0, KivTestKind::COL_ACCOUNT), QString());
    }

    void editBarGetsTheSamePopup()
    {
        CompletionFixture f;
        QVERIFY(ShowActive(&f.window));
        f.view.SetCurrent(0, C_ACCOUNT);
        f.bar->setFocus();
        QTRY_VERIFY(f.bar->hasFocus());
        QVERIFY(f.bar->getCompleter());
        // Selecting everything lets the typed keys replace whatever the bar shows for the cell.
        f.bar->selectAll();
        QTest::keyClicks(f.bar, QStringLiteral("20"));
        QCOMPARE(f.bar->text(), QStringLiteral("2000"));
        QCOMPARE(f.bar->selectedText(), QStringLiteral("00"));
        QVERIFY(f.bar->getCompleter()->GetPopup()->isVisible());
    }

    void comboBoxOverPairs()
    {
        KivComboBox box;
        // The box has no pair model until the first pair is added.
        QVERIFY(!box.pairModel());
        box.addPair(QStringLiteral("A"), QStringLiteral("Alpha"));
        box.addPair(QStringLiteral("B"), QStringLiteral("Beta"));
        QVERIFY(box.pairModel());
        QCOMPARE(box.count(), 2);
        // The box shows the second half of a pair, while the key is what it is set and read by.
        QCOMPARE(box.itemText(1), QStringLiteral("Beta"));
        box.setCurrentKey(QStringLiteral("B"));
        QCOMPARE(box.currentText(), QStringLiteral("Beta"));
        QCOMPARE(box.currentKey(), QStringLiteral("B"));
        box.setCurrentKey(QStringLiteral("b")); // keys match exactly
        QCOMPARE(box.currentKey(), QStringLiteral("B"));
    }

    void labelKeysClickTheLink()
    {
        KivLabel label;
        label.showAsLink();
        QCOMPARE(label.getLinkState(), 1);
        QSignalSpy clicked(&label, &KivLabel::linkClicked);
        QTest::keyClick(&label, Qt::Key_Space);
        QTest::keyClick(&label, Qt::Key_Return);
        QTest::keyClick(&label, Qt::Key_Enter);
        QTest::keyClick(&label, Qt::Key_A);
        // Four keys were sent and three count: Space, Return and the keypad's Enter click the
        // link, the letter does not.
        QCOMPARE(clicked.size(), 3);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.size(), 4);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    // The tests run to their end between the creation and the deletion of the globals, and the
    // status is kept so that it can be returned after the cleanup.
    const int status = kivtest::RunTestClasses<KivCompleterTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_kivcompleter.moc"
