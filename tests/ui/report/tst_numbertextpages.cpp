// The number-format page (zero and negative formats, thousands and cents) and the texts page
// (keys and texts in parallel records, the key prompts and checks, removal, the change
// signal), garbled stored values included.
#include "kivtest.h"

#include "contcampo.h"
#include "datistilereport.h"
#include "modaldialogs.h"
#include "tabstilenumeri.h"
#include "tabtesti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

// Finds a widget below the page by its type and object name, searching nested children too. A miss
// only logs the name and returns null, and the tests dereference the result at once, so the object
// names set by the pages must match the strings used here.
template <typename T>
T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

QStringList Items(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Builds a record from entry number and text. Numbers left out of the map are never set, which is
// how the tests make gaps.
ContCampo Record(const QMap<int, QString> &entries)
{
    ContCampo record;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        record.SetString(it.key(), it.value());
    return record;
}

// A cell that has no item reads as a null string, which compares equal to "", so an expected ""
// covers a missing item as well as an empty one.
QStringList Column(QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Answers the next key prompt with text (or Cancel).
void AnswerPrompt(ModalDialogs &answers, const QString &label, const QString &text, bool ok,
                  const QString &shown = QString())
{
    // The handler runs only when the prompt opens, after this function has returned, so the
    // strings are captured by value.
    answers.Run<QInputDialog>([label, text, ok, shown](QInputDialog *prompt) {
        QCOMPARE(prompt->labelText(), label);
        // Null and empty differ here: the default argument is null and skips the check, while a
        // passed "" is not null and demands that the prompt opens empty.
        if (!shown.isNull())
            QCOMPARE(prompt->textValue(), shown);
        prompt->setTextValue(text);
        ModalDialogs::PressButton(prompt, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
}

} // namespace

// The tests build their own records first and then a page on pointers to them, so the records
// outlive the page. The constructor fills the widgets and LeggiDatiDialog writes them back, and
// most checks compare the record before or after that call. No state is shared between the tests,
// so each can run alone.
class TestNumberTextPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void numbersOfANewRecord();
    void zeroFormats_data();
    void zeroFormats();
    void zeroFormatTypedIsStoredAsTyped();
    void divideByThousandDisablesCents();
    void negativeFormatWrittenOnlyWhenPicked();

    void textsWithGaps();
    void textsFilledTwice();
    void garbledTexts();
    void addKeyChecked();
    void renameKey();
    void lockedKeys();
    void removeSelectedRows();
    void changeSignal();
};

void TestNumberTextPages::numbersOfANewRecord()
{
    DatiStileReport style;
    TabStileNumeri page(&style, nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Number Formats"));
    QVERIFY(!Child<QCheckBox>(&page, "dividi1000CheckBox")->isChecked());
    QVERIFY(Child<QCheckBox>(&page, "visualizzaCentesimiCheckBox")->isChecked());
    QVERIFY(Child<QCheckBox>(&page, "visualizzaImportiZeroCheckBox")->isChecked());
    QVERIFY(!Child<QCheckBox>(&page, "visualizzaRossoCheckBox")->isChecked());
    auto *zero = Child<QComboBox>(&page, "importiZeroComboBox");
    auto *negative = Child<QComboBox>(&page, "numeriNegativiComboBox");
    QVERIFY(zero->isEditable());
    QCOMPARE(Items(zero), (QStringList{"0.00", "-.-"}));
    QCOMPARE(zero->currentText(), QStringLiteral("-.-"));
    QCOMPARE(Items(negative), (QStringList{"-100.00", "(100.00)", "100.00-"}));
    QCOMPARE(negative->currentText(), QStringLiteral("-100.00"));
    // "Show zero amounts" unchecked disables the zero format.
    Child<QCheckBox>(&page, "visualizzaImportiZeroCheckBox")->setChecked(false);
    QVERIFY(!zero->isEnabled());
    Child<QCheckBox>(&page, "visualizzaRossoCheckBox")->setChecked(true);
    // Ticking a box leaves the record alone; the value arrives only with LeggiDatiDialog.
    QVERIFY(!style.visualizzaInRossoNegativi);
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(!style.visualizzaImportiZero);
    QVERIFY(style.visualizzaInRossoNegativi);
    // Disabling the zero format does not clear it: the record still holds "-.-" after the write.
    QCOMPARE(style.csFormatoZero, QStringLiteral("-.-"));
}

// Qt Test pairs this with zeroFormats by name and runs that test once per row. The two fixed
// formats have indexes 0 and 1, so a stored value that is neither of them is expected as an extra
// item at index 2, the empty string included.
void TestNumberTextPages::zeroFormats_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::newRow("0.00") << "0.00" << QStringList{"0.00", "-.-"} << 0;
    QTest::newRow("n/a") << "n/a" << QStringList{"0.00", "-.-", "n/a"} << 2;
    QTest::newRow("empty") << "" << QStringList{"0.00", "-.-", ""} << 2;
    const QString huge(10000, QLatin1Char('z'));
    QTest::newRow("10,000 characters") << huge << QStringList{"0.00", "-.-", huge} << 2;
}

// Filling the page and writing it back with no user action must leave the stored format exactly as
// it was, whatever its content or length.
void TestNumberTextPages::zeroFormats()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    DatiStileReport style;
    style.csFormatoZero = stored;
    TabStileNumeri page(&style, nullptr);
    auto *zero = Child<QComboBox>(&page, "importiZeroComboBox");
    QCOMPARE(Items(zero), items);
    QCOMPARE(zero->currentIndex(), selected);
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(style.csFormatoZero, stored);
}

void TestNumberTextPages::zeroFormatTypedIsStoredAsTyped()
{
    DatiStileReport style;
    TabStileNumeri page(&style, nullptr);
    auto *zero = Child<QComboBox>(&page, "importiZeroComboBox");
    // Setting the line edit stands for typing: the text is in no list item, and its outer spaces
    // must survive the write.
    zero->lineEdit()->setText(QStringLiteral(" nil "));
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(style.csFormatoZero, QStringLiteral(" nil "));
}

void TestNumberTextPages::divideByThousandDisablesCents()
{
    DatiStileReport style;
    TabStileNumeri page(&style, nullptr);
    auto *cents = Child<QCheckBox>(&page, "visualizzaCentesimiCheckBox");
    // A new record shows cents, so the box is cleared first; otherwise the stored value could not
    // be told from the default.
    cents->setChecked(false);
    Child<QCheckBox>(&page, "dividi1000CheckBox")->setChecked(true);
    QVERIFY(!cents->isEnabled());
    QVERIFY(!cents->isChecked());
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(style.dividiPerMille);
    // Stored from the disabled box as it stands.
    QVERIFY(!style.visualizzaCentesimi);
    // Filled from a record that divides: disabled at once.
    TabStileNumeri again(&style, nullptr);
    // No toggle happens on this second page: the box must be disabled by the fill itself, from
    // dividiPerMille written above.
    QVERIFY(!Child<QCheckBox>(&again, "visualizzaCentesimiCheckBox")->isEnabled());
    Child<QCheckBox>(&again, "dividi1000CheckBox")->setChecked(false);
    QVERIFY(Child<QCheckBox>(&again, "visualizzaCentesimiCheckBox")->isEnabled());
}

void TestNumberTextPages::negativeFormatWrittenOnlyWhenPicked()
{
    DatiStileReport style;
    style.csFormatoNumeroNegativo = QStringLiteral("x");
    TabStileNumeri page(&style, nullptr);
    auto *negative = Child<QComboBox>(&page, "numeriNegativiComboBox");
    // "x" is not in the list, so the first format is shown, but showing it must not count as a
    // choice. The record keeps "x" through both the fill and LeggiDatiDialog.
    QCOMPARE(negative->currentText(), QStringLiteral("-100.00"));
    QCOMPARE(style.csFormatoNumeroNegativo, QStringLiteral("x"));
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(style.csFormatoNumeroNegativo, QStringLiteral("x"));
    // Picked: written at once, before any OK.
    negative->setCurrentIndex(1);
    QCOMPARE(style.csFormatoNumeroNegativo, QStringLiteral("(100.00)"));
    // Index 0 was already current at the start, and setting the current index again would signal
    // no change. Going through index 1 first makes this a real pick.
    negative->setCurrentIndex(0);
    QCOMPARE(style.csFormatoNumeroNegativo, QStringLiteral("-100.00"));
    // A stored format of the list is selected.
    style.csFormatoNumeroNegativo = QStringLiteral("100.00-");
    TabStileNumeri again(&style, nullptr);
    QCOMPARE(Child<QComboBox>(&again, "numeriNegativiComboBox")->currentIndex(), 2);
}

// Row r of the table stands for entry r + 1, so entries 1 and 3 give three rows with an empty one
// at index 1.
void TestNumberTextPages::textsWithGaps()
{
    ContCampo keys = Record({{1, "Title"}, {3, "Footer"}});
    ContCampo texts = Record({{1, "Balance"}, {3, "Signed"}});
    TabTesti page(&keys, &texts, nullptr);
    auto *table = Child<QTableWidget>(&page, "textTable");
    QCOMPARE(page.windowTitle(), QStringLiteral("Texts"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
    QCOMPARE(Column(table, 0), (QStringList{"Title", "", "Footer"}));
    QCOMPARE(Column(table, 1), (QStringList{"Balance", "", "Signed"}));
    // 33 is ItemIsSelectable (1) plus ItemIsEnabled (32); 35 adds ItemIsEditable (2). Keys
    // therefore cannot be edited in place and change only through the prompt, while texts can.
    QCOMPARE(int(table->item(0, 0)->flags()), 33);
    QCOMPARE(int(table->item(0, 1)->flags()), 35);
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(keys.GetMaxColonna(), 3);
    QVERIFY(keys.Valore(2).isEmpty());
    QVERIFY(texts.Valore(2).isEmpty());
    // The highest entry is 3 but only two are counted: the empty row is not written back as an
    // empty entry.
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.Valore(3), QStringLiteral("Footer"));
    QCOMPARE(texts.Valore(3), QStringLiteral("Signed"));
}

// A refill replaces the rows and reads the record anew, so the key added after construction
// appears. Appending instead would give 2 + 3 + 3 = 8 rows.
void TestNumberTextPages::textsFilledTwice()
{
    ContCampo keys = Record({{1, "A"}, {2, "B"}});
    ContCampo texts = Record({{1, "a"}, {2, "b"}});
    TabTesti page(&keys, &texts, nullptr);
    keys.SetString(3, QStringLiteral("C"));
    page.AggiornaDatiDialog();
    page.AggiornaDatiDialog();
    QCOMPARE(Column(Child<QTableWidget>(&page, "textTable"), 0), (QStringList{"A", "B", "C"}));
}

void TestNumberTextPages::garbledTexts()
{
    // A highest entry of 32,700 gives 32,700 rows, every one but the last empty.
    ContCampo keys = Record({{32700, "Last"}});
    ContCampo texts = Record({{5, "orphan"}, {32700, "end"}});
    TabTesti page(&keys, &texts, nullptr);
    auto *table = Child<QTableWidget>(&page, "textTable");
    // The row count follows the highest entry number, not the number of entries, which is one for
    // the keys.
    QCOMPARE(table->rowCount(), 32700);
    QCOMPARE(table->item(32699, 0)->text(), QStringLiteral("Last"));
    // The text of an entry without key is shown and kept at its entry.
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("orphan"));
    QVERIFY(page.LeggiDatiDialog());
    // Writing back 32,700 rows must not create entries for the empty ones.
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.Valore(32700), QStringLiteral("Last"));
    QCOMPARE(texts.Valore(5), QStringLiteral("orphan"));

    // Keys holding line feeds are keys like any other and come back unchanged.
    ContCampo oddKeys = Record({{1, "two\nlines"}, {2, "\n"}});
    ContCampo oddTexts;
    TabTesti odd(&oddKeys, &oddTexts, nullptr);
    QVERIFY(odd.LeggiDatiDialog());
    QCOMPARE(oddKeys.Valore(1), QStringLiteral("two\nlines"));
    // A key made only of a line feed is not trimmed to an empty one.
    QCOMPARE(oddKeys.Valore(2), QStringLiteral("\n"));
}

void TestNumberTextPages::addKeyChecked()
{
    ContCampo keys = Record({{1, "Total"}});
    ContCampo texts;
    TabTesti page(&keys, &texts, nullptr);
    auto *table = Child<QTableWidget>(&page, "textTable");
    {
        // Empty: refused and asked again; Cancel then adds nothing.
        ModalDialogs answers;
        // The answers are queued in the order the dialogs will open, and before the click, because
        // click() returns only once the last modal dialog has closed. The final "" checks that the
        // first prompt starts empty.
        AnswerPrompt(answers, "Add key", "", true, "");
        answers.Run<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->text(), QStringLiteral("Key can't be empty"));
            ModalDialogs::PressButton(box, QMessageBox::Ok);
        });
        AnswerPrompt(answers, "Add key", "", false);
        Child<QPushButton>(&page, "addButton")->click();
    }
    QCOMPARE(table->rowCount(), 1);
    {
        // Used: refused, asked again with what was typed; another letter case is accepted.
        ModalDialogs answers;
        AnswerPrompt(answers, "Add key", "Total", true);
        answers.Run<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->text(), QStringLiteral("Key is already used"));
            ModalDialogs::PressButton(box, QMessageBox::Ok);
        });
        // The refused "Total" is offered again, and "total" passes because keys are compared with
        // case.
        AnswerPrompt(answers, "Add key", "total", true, "Total");
        Child<QPushButton>(&page, "addButton")->click();
    }
    QCOMPARE(Column(table, 0), (QStringList{"Total", "total"}));
    // An added key gets the same flags as a loaded one, so it cannot be edited in place either.
    QCOMPARE(int(table->item(1, 0)->flags()), 33);
    QVERIFY(page.LeggiDatiDialog());
    // The new row goes to the end, so the key is stored as entry 2, after "Total".
    QCOMPARE(keys.Valore(2), QStringLiteral("total"));
}

void TestNumberTextPages::renameKey()
{
    ContCampo keys = Record({{1, "A"}, {2, "B"}});
    ContCampo texts;
    TabTesti page(&keys, &texts, nullptr);
    auto *table = Child<QTableWidget>(&page, "textTable");
    QSignalSpy changed(&page, &TabTesti::testoChanged);
    {
        // The row's own key counts as used; then another row's key; then a free one.
        ModalDialogs answers;
        AnswerPrompt(answers, "Rename key", "A", true, "A");
        answers.Press<QMessageBox>(QMessageBox::Ok);
        AnswerPrompt(answers, "Rename key", "B", true, "A");
        answers.Press<QMessageBox>(QMessageBox::Ok);
        AnswerPrompt(answers, "Rename key", "C", true, "B");
        // The signal is emitted directly, so the page needs no window or mouse position. The
        // prompts start with the row's key "A", then with whatever was refused last: "A" again,
        // then "B".
        emit table->itemDoubleClicked(table->item(0, 0));
        // Prompts and message boxes share one list in the order they were answered: prompts at 0,
        // 2 and 4, refusals at 1 and 3.
        QCOMPARE(answers.Answered().at(1).text, QStringLiteral("Key is already used"));
        QCOMPARE(answers.Answered().at(3).text, QStringLiteral("Key is already used"));
    }
    QCOMPARE(Column(table, 0), (QStringList{"C", "B"}));
    // Two refusals and one accepted key give a single signal, so refused input reports no change.
    QCOMPARE(changed.count(), 1);
    {
        ModalDialogs answers;
        // "Z" is typed before Cancel, so the unchanged column shows that the typed text is
        // dropped.
        AnswerPrompt(answers, "Rename key", "Z", false);
        emit table->itemDoubleClicked(table->item(1, 0));
    }
    QCOMPARE(Column(table, 0), (QStringList{"C", "B"}));
}

void TestNumberTextPages::lockedKeys()
{
    ContCampo keys = Record({{1, "A"}});
    ContCampo texts = Record({{1, "a"}});
    TabTesti page(&keys, &texts, nullptr);
    // Locking the keys disables adding and removing, and turns the rename prompt into a message,
    // while the texts stay editable.
    page.SetChiaviModificabili(false);
    QVERIFY(!Child<QPushButton>(&page, "addButton")->isEnabled());
    QVERIFY(!Child<QPushButton>(&page, "removeButton")->isEnabled());
    auto *table = Child<QTableWidget>(&page, "textTable");
    page.show();
    // The table must be laid out on screen before item rectangles and mouse events mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    {
        ModalDialogs answers;
        answers.Run<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->text(), QStringLiteral("Key can't be changed"));
            ModalDialogs::PressButton(box, QMessageBox::Ok);
        });
        // visualItemRect gives viewport coordinates, which is why the clicks go to the viewport
        // and not to the table.
        const QRect key = table->visualItemRect(table->item(0, 0));
        // A double click is a press and release followed by the double-click event.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, key.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, key.center());
    }
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("A"));
    // A double click on a text edits it in place.
    const QRect text = table->visualItemRect(table->item(0, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, text.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, text.center());
    // The item view creates its cell editor as a child of the viewport while editing, so finding a
    // line edit there shows that editing began.
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("a"));
}

void TestNumberTextPages::removeSelectedRows()
{
    ContCampo keys = Record({{1, "K1"}, {2, "K2"}, {3, "K3"}, {4, "K4"}, {5, "K5"}});
    ContCampo texts = Record({{1, "t1"}, {2, "t2"}, {3, "t3"}, {4, "t4"}, {5, "t5"}});
    TabTesti page(&keys, &texts, nullptr);
    auto *table = Child<QTableWidget>(&page, "textTable");
    // Rows 2 and 4 counted from 1: indexes 1 and 3, both cells of row 1 selected.
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    // Row 1 has two selected cells but must be removed once; a second removal at index 1 would
    // take K3 as well. Row 3 must still mean K4: once K2 is gone K4 sits at index 2, and index 3
    // holds K5.
    table->item(1, 0)->setSelected(true);
    table->item(1, 1)->setSelected(true);
    table->item(3, 1)->setSelected(true);
    Child<QPushButton>(&page, "removeButton")->click();
    QCOMPARE(Column(table, 0), (QStringList{"K1", "K3", "K5"}));
    QVERIFY(page.LeggiDatiDialog());
    // The remaining rows close up when written: K3 moves from entry 3 to 2 and t5 from 5 to 3, so
    // texts stay with their keys. The old entries 4 and 5 are gone from the keys, as the highest
    // is now 3.
    QCOMPARE(keys.GetMaxColonna(), 3);
    QCOMPARE(keys.Valore(2), QStringLiteral("K3"));
    QCOMPARE(texts.Valore(3), QStringLiteral("t5"));
}

// Runs on TabKivCartellaTesti, which inherits the signal from TabTesti.
void TestNumberTextPages::changeSignal()
{
    ContCampo keys = Record({{1, "A"}});
    ContCampo texts = Record({{1, "a"}});
    TabKivCartellaTesti page(&keys, &texts, nullptr);
    QSignalSpy changed(&page, &TabTesti::testoChanged);
    // The spy exists only after the constructor's fill, so the page is filled again under watch:
    // setting the cells from the record must not count as a change.
    page.AggiornaDatiDialog();
    QCOMPARE(changed.count(), 0);
    Child<QTableWidget>(&page, "textTable")->item(0, 1)->setText(QStringLiteral("edited"));
    // A cell edit signals at once, before LeggiDatiDialog stores the text.
    QCOMPARE(changed.count(), 1);
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(texts.Valore(1), QStringLiteral("edited"));
}

// Generates main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestNumberTextPages)
#include "tst_numbertextpages.moc"
