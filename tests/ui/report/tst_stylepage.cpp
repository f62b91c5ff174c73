// The style page over the predefined styles: styles by name, the style's editable properties
// (border, colour, font, alignment) changed at once in the style, defaults restored, the
// free-text parameters carried through, and garbled stored values.
#include "kivtest.h"

#include "datistilereport.h"
#include "dlginputboxlista.h"
#include "istylebuilder.h"
#include "modaldialogs.h"
#include "paramstyle.h"
#include "tabstile.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// Ids under which the standard set registers its styles.
constexpr int kShangai = 0;
// The ids do not follow the names: Berlin has id 5 but comes first in the list sorted by name,
// which the fallback tests rely on.
constexpr int kNewYork = 1;
constexpr int kBerlin = 5;
// Ids of parameters every style has.
constexpr int kFont = 100;
constexpr int kOptions = 500;
constexpr int kInline = 700;
// Parameters of "New York (Highlighted headers)".
constexpr int kHeaderBackground = 1;
constexpr int kGroupsBorder = 200;

const QString kNewYorkName = QStringLiteral("New York (Highlighted headers)");
const QString kHeaderBackgroundName = QStringLiteral("Table: Header: Background: Color");

// Finds a control by type and object name. The warning names a missing one, since the callers use
// the pointer without checking it.
template <typename T>
T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Returns a style set with the standard styles registered and the given id selected. The id is
// stored as it is, so a test can pass one that no style has, such as 99 or -3.
DatiStileReport Standard(int selected)
{
    DatiStileReport style;
    style.RegistraStiliStandard();
    style.stileSelezionato = selected;
    return style;
}

// Entries in the order in which the combo box lists them, so a comparison also checks the sorting.
QStringList Items(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Selects an entry by its full text; the resulting index change triggers the page as a user's
// choice would. A failed QVERIFY2 leaves just this helper, and the calling test continues with the
// old selection.
void Pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

QString Value(const DatiStileReport &style, int styleId, int parameter)
{
    // Reads the value from the style, not from the page, and so shows whether a change was really
    // stored. The style id must be registered, because the builder is used without a check.
    return style.GetBuilder(styleId)->GetParameterValue(parameter);
}

// Picks the row of the list dialog that shows text, then OK.
void ChooseInList(ModalDialogs &answers, const QString &message, const QString &text)
{
    // Call this before the click that opens the dialog: the click does not return until the modal
    // dialog is closed, so the answer has to be waiting already.
    answers.Run<DlgInputBoxLista>([message, text](DlgInputBoxLista *dialog) {
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("messageLabel"))->text() == message);
        auto *view = dialog->findChild<QListView *>(QStringLiteral("valuesListView"));
        // Looks for one exact match from the first row on, in the column the view displays. The
        // text is the label, for example "solid 2px", and not the stored key "2px solid".
        const QModelIndexList found = view->model()->match(
            view->model()->index(0, view->modelColumn()), Qt::DisplayRole, text, 1,
            Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        // The current row decides which key the dialog returns, so it must be set before OK is
        // pressed.
        view->setCurrentIndex(found.first());
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
}

} // namespace

class TestStylePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void stylesByName();
    void storedStyle_data();
    void storedStyle();
    void storedStyleFromComposition_data();
    void storedStyleFromComposition();
    void propertiesOfTheStyle();
    void colourChangedDefaultedAndKeptAcrossStyles();
    void borderChosenFromItsList();
    void valueEditFollowsTheKind();
    void freeTextParametersCarriedThrough();
    void garbledPropertyValues_data();
    void garbledPropertyValues();
    void noStyles();
};

void TestStylePage::stylesByName()
{
    DatiStileReport style = Standard(2);
    TabStile page(&style, QString(), nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Style"));
    // Sorted by name, not by id: Shangai has id 0 and stands last.
    QCOMPARE(Items(Child<QComboBox>(&page, "stileComboBox")),
             (QStringList{"Berlin (Coloured columns)", "Corvessa (Highlighted groups)",
                          "London (Double underlined totals)", kNewYorkName,
                          "Paris (Box & Grid)", "Shangai (Black & White)"}));
    // The selected id 2 is found as the second entry, so an id cannot be used as a position in the
    // list.
    QCOMPARE(Child<QComboBox>(&page, "stileComboBox")->currentText(),
             QStringLiteral("Corvessa (Highlighted groups)"));
    // Never shown.
    page.show();
    // Showing the page also shows its children except those hidden explicitly, so a control that
    // is still hidden afterwards was hidden by the page itself.
    for (const char *name : {"stileEsternoLineEdit", "stileEsternoPushButton", "opzioniLineEdit",
                             "stileInlineLabel", "opzioniLabel", "stileEsternoLabel"})
        QVERIFY2(Child<QWidget>(&page, name)->isHidden(), name);
    QVERIFY(Child<QWidget>(&page, "stileInlinePlainTextEdit")->isHidden());
    // The edit is a display only; values are changed through the button and its dialogs.
    QVERIFY(!Child<QLineEdit>(&page, "proprietaValoreLineEdit")->isEnabled());
}

void TestStylePage::storedStyle_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("written");
    // Id 0 is a real style and must not be mistaken for "nothing selected".
    QTest::newRow("id 0") << kShangai << "Shangai (Black & White)" << kShangai;
    QTest::newRow("id 1") << kNewYork << kNewYorkName << kNewYork;
    // Not registered: the first style in name order, whose id is then stored.
    QTest::newRow("id 99") << 99 << "Berlin (Coloured columns)" << kBerlin;
    // 0 or less is the style with the empty key, id 0.
    QTest::newRow("id -3") << -3 << "Shangai (Black & White)" << kShangai;
}

void TestStylePage::storedStyle()
{
    QFETCH(int, stored);
    DatiStileReport style = Standard(stored);
    TabStile page(&style, QString(), nullptr);
    // QTEST fetches the expected value from the named column itself, so only the stored id needs a
    // QFETCH.
    QTEST(Child<QComboBox>(&page, "stileComboBox")->currentText(), "shown");
    // Writes the id of the style shown back into the data. For the stored id 99 the page shows
    // Berlin, and 5 replaces 99.
    QVERIFY(page.LeggiDatiDialog());
    QTEST(style.stileSelezionato, "written");
}

void TestStylePage::storedStyleFromComposition_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("written");
    // A text that is no number reads as 0: the style of id 0.
    QTest::newRow("abc") << "abc" << "Shangai (Black & White)" << kShangai;
    QTest::newRow("-3") << "-3" << "Shangai (Black & White)" << kShangai;
    QTest::newRow("not registered") << "42" << "Berlin (Coloured columns)" << kBerlin;
}

void TestStylePage::storedStyleFromComposition()
{
    QFETCH(QString, stored);
    // Starts from New York, id 1, so a result of 0 can only come from the text that was read and
    // not from a value left over.
    DatiStileReport style = Standard(kNewYork);
    QDomDocument xml;
    QVERIFY(xml.setContent(QStringLiteral("<datiStileReport><stileSelezionato>%1"
                                          "</stileSelezionato></datiStileReport>")
                               .arg(stored)));
    // The selected id now comes from the document element; the registered styles must survive the
    // reading, as the page needs them for its list.
    style.LeggiDaXml(xml.documentElement());
    TabStile page(&style, QString(), nullptr);
    QTEST(Child<QComboBox>(&page, "stileComboBox")->currentText(), "shown");
    QVERIFY(page.LeggiDatiDialog());
    QTEST(style.stileSelezionato, "written");
}

void TestStylePage::propertiesOfTheStyle()
{
    DatiStileReport style = Standard(kNewYork);
    TabStile page(&style, QString(), nullptr);
    // Types 2, 5, 6 and 7 only, sorted by label; options and inline style are not listed.
    auto *properties = Child<QComboBox>(&page, "proprietaComboBox");
    // New York has six editable properties. The order is by label, so it says nothing about the
    // parameter ids.
    QCOMPARE(Items(properties),
             (QStringList{"Accounts and groups: Bottom border: Style",
                          "Final totals: Bottom border: Style", "Report: Bottom border: Color",
                          "Report: Font name", "Report: Header: Alignment",
                          kHeaderBackgroundName}));
    QCOMPARE(properties->currentIndex(), 0);
    // "1px solid" shows as "solid 1px".
    QCOMPARE(Child<QLineEdit>(&page, "proprietaValoreLineEdit")->text(),
             QStringLiteral("solid 1px"));
    Pick(properties, QStringLiteral("Report: Header: Alignment"));
    QCOMPARE(Child<QLineEdit>(&page, "proprietaValoreLineEdit")->text(), QStringLiteral("Left"));
    // A change of style lists the new style's properties from the first.
    Pick(Child<QComboBox>(&page, "stileComboBox"), QStringLiteral("Shangai (Black & White)"));
    // Shangai has just two of them, so the list must be rebuilt and not merely reselected.
    QCOMPARE(Items(properties),
             (QStringList{"Report: Font name", "Report: Header: Alignment"}));
    QCOMPARE(properties->currentIndex(), 0);
    // The value must follow the new list as well: it changes from "Left" to the font of the new
    // style.
    QCOMPARE(Child<QLineEdit>(&page, "proprietaValoreLineEdit")->text(),
             QStringLiteral("arial, helvetica, sans-serif"));
}

void TestStylePage::colourChangedDefaultedAndKeptAcrossStyles()
{
    DatiStileReport style = Standard(kNewYork);
    TabStile page(&style, QString(), nullptr);
    // isVisible is true only if the parents are visible too, so the swatch check needs the page to
    // be shown.
    page.show();
    auto *styles = Child<QComboBox>(&page, "stileComboBox");
    auto *properties = Child<QComboBox>(&page, "proprietaComboBox");
    auto *swatch = Child<QLabel>(&page, "coloreLabel");
    Pick(properties, kHeaderBackgroundName);
    QVERIFY(swatch->isVisible());
    QCOMPARE(swatch->text(), QStringLiteral("#E0EFF6"));
    {
        ModalDialogs answers;
        // The answer is registered before the click below, because the chooser blocks the click
        // until it is closed.
        answers.Run<QColorDialog>([](QColorDialog *chooser) {
            // Opened on the swatch's colour.
            QCOMPARE(chooser->currentColor(), QColor(0xE0, 0xEF, 0xF6));
            chooser->setCurrentColor(QColor(255, 0, 0));
            ModalDialogs::PressButton(chooser, QDialogButtonBox::Ok);
        });
        Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    }
    // Stored at once, in lower case.
    QCOMPARE(Value(style, kNewYork, kHeaderBackground), QStringLiteral("#ff0000"));
    QCOMPARE(swatch->text(), QStringLiteral("#ff0000"));
    // The colour is checked in the palette as well as in the text, since the two are set
    // separately on the label.
    QCOMPARE(swatch->palette().color(swatch->backgroundRole()), QColor(255, 0, 0));

    // Another style and back: the change lives in the style.
    Pick(styles, QStringLiteral("Paris (Box & Grid)"));
    Pick(styles, kNewYorkName);
    // Changing the style goes back to the first property in the list, so the colour has to be
    // picked again before the swatch can be compared.
    Pick(properties, kHeaderBackgroundName);
    QCOMPARE(swatch->text(), QStringLiteral("#ff0000"));

    Child<QPushButton>(&page, "ripristinaProprietaPushButton")->click();
    // Restoring brings back the style's original text, upper case included, and not a newly
    // formatted colour.
    QCOMPARE(Value(style, kNewYork, kHeaderBackground), QStringLiteral("#E0EFF6"));
    QCOMPARE(swatch->text(), QStringLiteral("#E0EFF6"));

    // A cancelled chooser changes nothing.
    ModalDialogs answers;
    // Cancel must leave the value restored above untouched, down to the case of its letters.
    answers.Press<QColorDialog>(QDialogButtonBox::Cancel);
    Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    QCOMPARE(Value(style, kNewYork, kHeaderBackground), QStringLiteral("#E0EFF6"));
}

void TestStylePage::borderChosenFromItsList()
{
    DatiStileReport style = Standard(kNewYork);
    TabStile page(&style, QString(), nullptr);
    auto *value = Child<QLineEdit>(&page, "proprietaValoreLineEdit");
    // Row 0: "Accounts and groups: Bottom border: Style", "1px solid".
    {
        ModalDialogs answers;
        answers.Run<DlgInputBoxLista>([](DlgInputBoxLista *dialog) {
            // Preselected on the stored key, the seven borders in their order.
            QCOMPARE(dialog->GetChiaveSelezionata(), QStringLiteral("1px solid"));
            auto *view = dialog->findChild<QListView *>(QStringLiteral("valuesListView"));
            QCOMPARE(view->model()->rowCount(), 7);
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
        });
        Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    }
    QCOMPARE(Value(style, kNewYork, kGroupsBorder), QStringLiteral("1px solid"));
    {
        ModalDialogs answers;
        // The dialog's message is the label of the property, so this also checks that the list
        // opened for the right one.
        ChooseInList(answers, QStringLiteral("Accounts and groups: Bottom border: Style"),
                     QStringLiteral("solid 2px"));
        Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    }
    // The two lines check both forms of one value: the key is stored, and the label with its words
    // the other way round is shown.
    QCOMPARE(Value(style, kNewYork, kGroupsBorder), QStringLiteral("2px solid"));
    QCOMPARE(value->text(), QStringLiteral("solid 2px"));
    {
        ModalDialogs answers;
        // The property must be current before the button is clicked, because the button opens the
        // dialog for whatever property is selected.
        Pick(Child<QComboBox>(&page, "proprietaComboBox"), QStringLiteral("Report: Font name"));
        ChooseInList(answers, QStringLiteral("Report: Font name"), QStringLiteral("times, serif"));
        Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    }
    QCOMPARE(Value(style, kNewYork, kFont), QStringLiteral("times, serif"));
    {
        ModalDialogs answers;
        Pick(Child<QComboBox>(&page, "proprietaComboBox"),
             QStringLiteral("Report: Header: Alignment"));
        ChooseInList(answers, QStringLiteral("Report: Header: Alignment"), QStringLiteral("Center"));
        Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    }
    // Here the stored key is "center" in lower case and the label "Center".
    QCOMPARE(Value(style, kNewYork, 50), QStringLiteral("center"));
    QCOMPARE(value->text(), QStringLiteral("Center"));
}

void TestStylePage::valueEditFollowsTheKind()
{
    DatiStileReport style = Standard(kNewYork);
    TabStile page(&style, QString(), nullptr);
    page.show();
    auto *value = Child<QLineEdit>(&page, "proprietaValoreLineEdit");
    auto *swatch = Child<QLabel>(&page, "coloreLabel");
    Pick(Child<QComboBox>(&page, "proprietaComboBox"), kHeaderBackgroundName);
    // The edit and the swatch take turns: a colour shows the swatch, any other kind shown here
    // brings the edit back.
    QVERIFY(!value->isVisible());
    QVERIFY(swatch->isVisible());
    Pick(Child<QComboBox>(&page, "proprietaComboBox"), QStringLiteral("Report: Font name"));
    QVERIFY(value->isVisible());
    QVERIFY(!swatch->isVisible());
    // Both buttons stay usable for a font just as for a colour; only the display differs.
    QVERIFY(Child<QPushButton>(&page, "cambiaProprietaPushButton")->isEnabled());
    QVERIFY(Child<QPushButton>(&page, "ripristinaProprietaPushButton")->isEnabled());
}

void TestStylePage::freeTextParametersCarriedThrough()
{
    DatiStileReport style = Standard(kNewYork);
    // The builder belongs to the style set, so values written through it are those the page finds
    // and those read back at the end.
    IStyleBuilder *builder = style.GetBuilder(kNewYork);
    QVERIFY(builder->SetParameterValue(kOptions, QStringLiteral("nohead")));
    // The text holds a line break, which must come back unchanged.
    QVERIFY(builder->SetParameterValue(kInline, QStringLiteral("td { color: red }\np {}")));
    style.csFileStileEsterno = QStringLiteral("/tmp/own.css");
    style.rimuoviFormattazioneBase = false;
    TabStile page(&style, QStringLiteral("books.ac2"), nullptr);
    QVERIFY(!Child<QCheckBox>(&page, "noFormattazioneLineeCheckBox")->isChecked());
    Child<QCheckBox>(&page, "noFormattazioneLineeCheckBox")->setChecked(true);
    // Unlike the properties, which are stored at once, the check box has no effect on the data
    // until LeggiDatiDialog is called.
    QVERIFY(!style.rimuoviFormattazioneBase);
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(style.rimuoviFormattazioneBase);
    // The controls for these values are hidden, so the user cannot have changed them, and reading
    // the dialog must not replace them with empty or shortened text.
    QCOMPARE(style.csFileStileEsterno, QStringLiteral("/tmp/own.css"));
    QCOMPARE(Value(style, kNewYork, kOptions), QStringLiteral("nohead"));
    QCOMPARE(Value(style, kNewYork, kInline), QStringLiteral("td { color: red }\np {}"));
}

void TestStylePage::garbledPropertyValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Fonts, borders and alignments are looked up in a list, and a value it does not hold is shown
    // as empty. Colours are shown as stored, even if they are not valid.
    QTest::newRow("font not listed") << "Report: Font name" << kFont << "comic sans" << "";
    // Differs from a listed border by its case at most, which is enough for the lookup to find
    // nothing.
    QTest::newRow("border other case")
        << "Accounts and groups: Bottom border: Style" << kGroupsBorder << "DASHED" << "";
    QTest::newRow("alignment empty") << "Report: Header: Alignment" << 50 << "" << "";
    QTest::newRow("colour #12") << kHeaderBackgroundName << kHeaderBackground << "#12" << "#12";
    QTest::newRow("colour notacolour")
        << kHeaderBackgroundName << kHeaderBackground << "notacolour" << "notacolour";
    QTest::newRow("colour red") << kHeaderBackgroundName << kHeaderBackground << "red" << "red";
}

void TestStylePage::garbledPropertyValues()
{
    QFETCH(QString, property);
    QFETCH(int, id);
    QFETCH(QString, stored);
    DatiStileReport style = Standard(kNewYork);
    // Written before the page is built, so the page meets the value as if it had been loaded.
    QVERIFY(style.GetBuilder(kNewYork)->SetParameterValue(id, stored));
    TabStile page(&style, QString(), nullptr);
    Pick(Child<QComboBox>(&page, "proprietaComboBox"), property);
    QTEST(Child<QLineEdit>(&page, "proprietaValoreLineEdit")->text(), "shown");
    // "red" is a colour name QColor understands, so the swatch is painted although the text is not
    // in hexadecimal form.
    if (stored == QLatin1String("red")) {
        auto *swatch = Child<QLabel>(&page, "coloreLabel");
        QCOMPARE(swatch->palette().color(swatch->backgroundRole()), QColor(255, 0, 0));
    }
    QVERIFY(page.LeggiDatiDialog());
    // Showing a value the page does not know and reading the dialog must not correct or clear it:
    // "comic sans" is shown as empty but stays stored.
    QCOMPARE(Value(style, kNewYork, id), stored);
    // The colour properties end in "Color" and open the colour chooser instead of a list, so they
    // are left out here.
    if (!property.endsWith(QLatin1String("Color"))) {
        // The list opens without a preselected row; Cancel keeps the value.
        ModalDialogs answers;
        answers.Run<DlgInputBoxLista>([](DlgInputBoxLista *dialog) {
            QVERIFY(dialog->GetChiaveSelezionata().isEmpty());
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
        });
        Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
        QCOMPARE(Value(style, kNewYork, id), stored);
    }
}

void TestStylePage::noStyles()
{
    DatiStileReport style;
    // Makes sure that no style is registered, whatever a new object starts with. The selected id 3
    // then has nothing to refer to.
    style.ClearBuilders();
    style.stileSelezionato = 3;
    TabStile page(&style, QString(), nullptr);
    QCOMPARE(Child<QComboBox>(&page, "stileComboBox")->count(), 0);
    QCOMPARE(Child<QComboBox>(&page, "proprietaComboBox")->count(), 0);
    QVERIFY(!Child<QComboBox>(&page, "stileComboBox")->isEnabled());
    QVERIFY(!Child<QPushButton>(&page, "cambiaProprietaPushButton")->isEnabled());
    QVERIFY(!Child<QPushButton>(&page, "ripristinaProprietaPushButton")->isEnabled());
    // click() does nothing on a disabled button, so no dialog opens and no answer has to be
    // registered.
    Child<QPushButton>(&page, "cambiaProprietaPushButton")->click();
    QVERIFY(page.LeggiDatiDialog());
    // With no entry to take an id from, 0 replaces the stored 3.
    QCOMPARE(style.stileSelezionato, 0);
}

// Supplies main with the application object the widgets need; the moc include must follow because
// the test class is declared in this source file.
QTEST_MAIN(TestStylePage)
#include "tst_stylepage.moc"
