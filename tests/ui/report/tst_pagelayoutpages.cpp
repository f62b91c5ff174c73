// The report pages of the page's look: margins in centimetres stored as whole millimetres,
// font size and orientation of the style, and the colours of a report column chosen in the
// colour chooser; garbled stored values included.
#include "kivtest.h"

#include "colonnareport.h"
#include "dlgtabbase.h"
#include "formatopagina.h"
#include "modaldialogs.h"
#include "reportbilanciopergruppi_parametri.h"
#include "tabcolori.h"
#include "tablayout.h"
#include "tabmargini.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Searches the whole widget tree under parent by object name and by class T, so a widget of the
// right name but another class gives null as well. The warning prints the name that was looked
// for.
template <typename T>
T *Child(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Runs in parallel with kEntries: the same index gives the box and the entry of one margin. Index
// 3, for example, is the right margin, entry 4.
const char *const kSpinBoxes[] = {"topDoubleSpinBox",    "bottomDoubleSpinBox",
                                  "leftDoubleSpinBox",   "rightDoubleSpinBox",
                                  "headerDoubleSpinBox", "footerDoubleSpinBox"};
// Entry keys for GetInt and SetInt. They are not consecutive: header and footer are 7 and 8.
const int kEntries[] = {1, 2, 3, 4, 7, 8};

// Reads the boxes in the order of kSpinBoxes, so an expected list has to be top, bottom, left,
// right, header, footer.
QList<double> Shown(TabMargini &page)
{
    QList<double> values;
    for (const char *name : kSpinBoxes)
        values << Child<QDoubleSpinBox>(&page, name)->value();
    return values;
}

// Takes the colour from the label's palette and not from drawn pixels, so the page need not be
// shown. A label that was never coloured gives its default background.
QColor Swatch(QWidget *page, const char *name)
{
    QLabel *label = Child<QLabel>(page, name);
    return label->palette().color(label->backgroundRole());
}

// Holds one page, as the report dialogs do.
class Holder : public DlgTabBase
{
    Q_OBJECT
public:
    explicit Holder(QWidget *page)
    {
        // The tab takes its caption from the page's window title, so the page must already have
        // one when it is passed in.
        AddTab(page, page->windowTitle());
    }
    QString GetTitle() override { return QStringLiteral("Holder"); }
};

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once per row when a
// slot of the same name with _data exists. Each test builds its own record and page, so no test
// depends on what another stored.
class TestPageLayoutPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void marginsOfANewRecord();
    void marginsStored_data();
    void marginsStored();
    void marginsWidenedBoxRemovesItsEntry();

    void layoutOfANewRecord();
    void layoutStored_data();
    void layoutStored();

    void coloursUnpaintedWithoutColours();
    void colourChosenAndReset();
    void colourChooserCancelled();
    void colourKeptWhenHolderCancelled();
    void garbledColours_data();
    void garbledColours();
};

void TestPageLayoutPages::marginsOfANewRecord()
{
    FormatoPagina format;
    TabMargini page(&format, nullptr);
    // Entries 250, 200, 250, 200, 100, 100 tenths of a millimetre, / 100 in centimetres.
    QCOMPARE(Shown(page), (QList<double>{2.5, 2.0, 2.5, 2.0, 1.0, 1.0}));
    QVERIFY(Child<QCheckBox>(&page, "margAdattaCheckBox")->isChecked());
    QCOMPARE(page.windowTitle(), QStringLiteral("Margins"));
    QCOMPARE(Child<QDoubleSpinBox>(&page, "topDoubleSpinBox")->suffix(), QStringLiteral(" cm"));
}

void TestPageLayoutPages::marginsStored_data()
{
    // Since -1 means "type into the box", it cannot itself be a stored value under test; the
    // negative row uses -5.
    QTest::addColumn<int>("stored");   // entry before the page, -1: typed instead
    QTest::addColumn<double>("typed"); // centimetres typed when stored is -1
    QTest::addColumn<double>("shown"); // before OK
    QTest::addColumn<int>("written");
    // 0.75 cm = 7.5 mm, whole millimetres 7, stored 70; shown again 70 / 100 = 0.70.
    QTest::newRow("typed 0.75") << -1 << 0.75 << 0.75 << 70;
    // 1.25 cm = 12.5 mm -> 12 mm -> 120.
    QTest::newRow("typed 1.25") << -1 << 1.25 << 1.25 << 120;
    // 0 removes the entry, which reads back as 0.
    QTest::newRow("typed 0") << -1 << 0.0 << 0.0 << 0;
    // 255 tenths shows 2.55 cm = 25.5 mm -> 25 mm -> 250.
    QTest::newRow("stored 255") << 255 << 0.0 << 2.55 << 250;
    // Garbled: -5 shows clamped to 0.00 and is removed; 99999 shows 99.99 cm = 999.9 mm,
    // 999 mm -> 9990.
    QTest::newRow("stored -5") << -5 << 0.0 << 0.0 << 0;
    // 99999 / 100 = 999.99 is over the box's maximum, which cuts it to 99.99 before anything is
    // written.
    QTest::newRow("stored 99999") << 99999 << 0.0 << 99.99 << 9990;
}

// Takes each row through a full round: record to box when the page is built, box to record with
// LeggiDatiDialog, record to box again with AggiornaDatiDialog. The row is repeated for all six
// margins, each with a fresh record and page.
void TestPageLayoutPages::marginsStored()
{
    QFETCH(int, stored);
    QFETCH(double, typed);
    QFETCH(double, shown);
    QFETCH(int, written);
    for (int i = 0; i < 6; ++i) {
        FormatoPagina format;
        // The entry has to be set before the page is built, because the constructor fills the
        // boxes from the record.
        if (stored != -1)
            format.SetInt(kEntries[i], stored);
        TabMargini page(&format, nullptr);
        auto *spin = Child<QDoubleSpinBox>(&page, kSpinBoxes[i]);
        if (stored == -1)
            spin->setValue(typed);
        // The box still holds two decimals here; the cut to whole millimetres comes only with the
        // next step.
        QCOMPARE(spin->value(), shown);
        QVERIFY(page.LeggiDatiDialog());
        QCOMPARE(format.GetInt(kEntries[i]), written);
        // GetInt gives 0 both for a missing entry and for a stored 0, so only the empty text
        // proves that the entry was removed.
        QCOMPARE(format.Valore(kEntries[i]).isEmpty(), written == 0);
        // Refilling from the record makes the loss visible: a typed 1.25 was stored as 120 and now
        // shows as 1.20.
        page.AggiornaDatiDialog();
        QCOMPARE(spin->value(), written / 100.0);
        // The other entries are stored back as they were.
        for (int j = 0; j < 6; ++j) {
            // The expected values come from a new record, as only entry i was changed.
            if (j != i)
                QCOMPARE(format.GetInt(kEntries[j]), FormatoPagina().GetInt(kEntries[j]));
        }
    }
}

void TestPageLayoutPages::marginsWidenedBoxRemovesItsEntry()
{
    FormatoPagina format;
    TabMargini page(&format, nullptr);
    Child<QCheckBox>(&page, "margAdattaCheckBox")->setChecked(false);
    // Nothing is written before OK.
    QCOMPARE(format.GetInt(FormatoPagina::KeyFitPrintable), 1);
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(format.Valore(FormatoPagina::KeyFitPrintable).isEmpty());
    // The missing entry must read back as unchecked, although a new record starts with the box
    // checked.
    page.AggiornaDatiDialog();
    QVERIFY(!Child<QCheckBox>(&page, "margAdattaCheckBox")->isChecked());
    // Any value other than 0 checks it and comes back as 1.
    format.SetInt(FormatoPagina::KeyFitPrintable, 7);
    // The record was changed behind the page. Without this refill the box would still be
    // unchecked, and the next LeggiDatiDialog would remove the entry instead of writing 1.
    page.AggiornaDatiDialog();
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(format.Valore(FormatoPagina::KeyFitPrintable), QStringLiteral("1"));
}

// The combo box shows captions while the record holds lower-case keys, so "Landscape" on the page
// becomes "landscape" in the style.
void TestPageLayoutPages::layoutOfANewRecord()
{
    ReportBilancioPerGruppi_Parametri parameters;
    TabLayout page(&parameters, nullptr);
    auto *zoom = Child<QSpinBox>(&page, "zoomSpinBox");
    auto *orientation = Child<QComboBox>(&page, "orientamentoComboBox");
    QCOMPARE(zoom->value(), 100);
    QCOMPARE(zoom->suffix(), QStringLiteral(" %"));
    QCOMPARE(orientation->count(), 3);
    QCOMPARE(orientation->itemText(0), QStringLiteral("Auto"));
    QCOMPARE(orientation->itemText(1), QStringLiteral("Landscape"));
    QCOMPARE(orientation->itemText(2), QStringLiteral("Portrait"));
    QCOMPARE(orientation->currentText(), QStringLiteral("Auto"));
    // Index 1 is Landscape in the order checked above.
    orientation->setCurrentIndex(1);
    zoom->setValue(150);
    // Written only on OK.
    QCOMPARE(parameters.parametriStile.csOrientamento, QStringLiteral("auto"));
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(parameters.parametriStile.csOrientamento, QStringLiteral("landscape"));
    QCOMPARE(parameters.parametriStile.nZoom, 150);
}

// The zoom box runs from 20 to 400, so 10 and -1 show as 20 and 100000 as 400. The zoom shown is
// also the one expected in the record after OK.
void TestPageLayoutPages::layoutStored_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<int>("shownZoom");
    QTest::addColumn<QString>("shownOrientation");
    QTest::addColumn<QString>("storedOrientation");
    QTest::newRow("zoom 10") << 10 << "portrait" << 20 << "Portrait" << "portrait";
    QTest::newRow("zoom -1") << -1 << "landscape" << 20 << "Landscape" << "landscape";
    QTest::newRow("zoom 100000") << 100000 << "auto" << 400 << "Auto" << "auto";
    // Keys compare exactly: upper case is no key.
    QTest::newRow("LANDSCAPE") << 100 << "LANDSCAPE" << 100 << "Auto" << "auto";
    // An empty orientation is treated like an unknown key: Auto is shown, and OK replaces the
    // empty text with "auto".
    QTest::newRow("empty") << 100 << "" << 100 << "Auto" << "auto";
}

void TestPageLayoutPages::layoutStored()
{
    QFETCH(int, zoom);
    QFETCH(QString, orientation);
    ReportBilancioPerGruppi_Parametri parameters;
    parameters.parametriStile.nZoom = zoom;
    parameters.parametriStile.csOrientamento = orientation;
    // The page reads the parameters while it is built, so both fields are set first.
    TabLayout page(&parameters, nullptr);
    QTEST(Child<QSpinBox>(&page, "zoomSpinBox")->value(), "shownZoom");
    QTEST(Child<QComboBox>(&page, "orientamentoComboBox")->currentText(), "shownOrientation");
    // OK writes back what the page shows even if nobody touched it: a stored zoom of 10 becomes
    // 20.
    QVERIFY(page.LeggiDatiDialog());
    QTEST(parameters.parametriStile.nZoom, "shownZoom");
    QTEST(parameters.parametriStile.csOrientamento, "storedOrientation");
}

void TestPageLayoutPages::coloursUnpaintedWithoutColours()
{
    ColonnaReport column;
    TabColori page(&column, nullptr);
    // An untouched label serves as the reference for the default background, whatever the style in
    // use.
    QLabel plain;
    for (const char *name : {"textColorLabel2", "backgroundColorLabel2"}) {
        QLabel *swatch = Child<QLabel>(&page, name);
        QVERIFY(swatch->text().isEmpty());
        // Without automatic filling a label does not paint its background, and a colour set in the
        // palette would stay invisible.
        QVERIFY(swatch->autoFillBackground());
        QCOMPARE(Swatch(&page, name), plain.palette().color(plain.backgroundRole()));
    }
    QCOMPARE(page.windowTitle(), QStringLiteral("Colors"));
    // OK on an untouched page must leave both fields empty and not store the default background as
    // a colour.
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(column.coloreTesto.isEmpty());
    QVERIFY(column.coloreSfondo.isEmpty());
}

void TestPageLayoutPages::colourChosenAndReset()
{
    ColonnaReport column;
    column.coloreSfondo = QStringLiteral("#00FF00");
    TabColori page(&column, nullptr);
    QCOMPARE(Swatch(&page, "backgroundColorLabel2"), QColor(0, 255, 0));
    {
        // Both answers are queued before the clicks, since a click returns only when its modal
        // chooser has closed. They are used in order: the first for the text colour, the second
        // for the background.
        ModalDialogs answers;
        answers.Run<QColorDialog>([&page](QColorDialog *chooser) {
            // Empty title, the page as parent, the toolkit's own dialog.
            QVERIFY(chooser->windowTitle().isEmpty() ||
                    chooser->windowTitle() == QStringLiteral("Select Color"));
            QCOMPARE(chooser->parentWidget(), &page);
            QVERIFY(chooser->testOption(QColorDialog::DontUseNativeDialog));
            chooser->setCurrentColor(QColor(255, 0, 0));
            ModalDialogs::PressButton(chooser, QDialogButtonBox::Ok);
        });
        answers.Run<QColorDialog>([](QColorDialog *chooser) {
            // Opened on the stored colour.
            QCOMPARE(chooser->currentColor(), QColor(0, 255, 0));
            // This colour has the digits a to d, so the comparison below also checks that they are
            // written in lower case.
            chooser->setCurrentColor(QColor(0x12, 0xab, 0xcd));
            ModalDialogs::PressButton(chooser, QDialogButtonBox::Ok);
        });
        Child<QPushButton>(&page, "textColorPushButton")->click();
        Child<QPushButton>(&page, "backgroundColorPushButton")->click();
    }
    // Written at once, as # and six lower-case hexadecimal digits.
    QCOMPARE(column.coloreTesto, QStringLiteral("#ff0000"));
    QCOMPARE(column.coloreSfondo, QStringLiteral("#12abcd"));
    QCOMPARE(Swatch(&page, "textColorLabel2"), QColor(255, 0, 0));

    Child<QPushButton>(&page, "textColorResetPushButton")->click();
    QVERIFY(column.coloreTesto.isEmpty());
    // A reset leaves the swatch transparent, unlike a page opened without colours, whose swatch
    // keeps the default background.
    QCOMPARE(Swatch(&page, "textColorLabel2"), QColor(Qt::transparent));
    Child<QPushButton>(&page, "backgroundColorResetPushButton")->click();
    QVERIFY(column.coloreSfondo.isEmpty());
    QCOMPARE(Swatch(&page, "backgroundColorLabel2"), QColor(Qt::transparent));
}

// Another colour is picked in the chooser before Cancel, so the test shows that the pick itself
// changes neither the field nor the swatch.
void TestPageLayoutPages::colourChooserCancelled()
{
    ColonnaReport column;
    column.coloreTesto = QStringLiteral("#0000ff");
    TabColori page(&column, nullptr);
    ModalDialogs answers;
    answers.Run<QColorDialog>([](QColorDialog *chooser) {
        chooser->setCurrentColor(QColor(255, 0, 0));
        ModalDialogs::PressButton(chooser, QDialogButtonBox::Cancel);
    });
    Child<QPushButton>(&page, "textColorPushButton")->click();
    QCOMPARE(column.coloreTesto, QStringLiteral("#0000ff"));
    QCOMPARE(Swatch(&page, "textColorLabel2"), QColor(0, 0, 255));
}

// The chooser writes to the column as soon as it is accepted, so cancelling the surrounding dialog
// does not bring the old colour back.
void TestPageLayoutPages::colourKeptWhenHolderCancelled()
{
    // Declared before the holder so that it is destroyed after it; the page in the holder works on
    // this column.
    ColonnaReport column;
    auto *page = new TabColori(&column, nullptr);
    Holder holder(page);
    ModalDialogs answers;
    // The two answers nest: this one runs while the holder is open, and its click opens the
    // chooser, which the second answer closes before the holder is cancelled.
    answers.Run<Holder>([page](Holder *dialog) {
        Child<QPushButton>(page, "backgroundColorPushButton")->click();
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    answers.Run<QColorDialog>([](QColorDialog *chooser) {
        chooser->setCurrentColor(QColor(255, 0, 0));
        ModalDialogs::PressButton(chooser, QDialogButtonBox::Ok);
    });
    QCOMPARE(holder.exec(), int(QDialog::Rejected));
    QCOMPARE(column.coloreSfondo, QStringLiteral("#ff0000"));
}

void TestPageLayoutPages::garbledColours_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("painted");
    QTest::newRow("#12") << "#12" << false;
    QTest::newRow("notacolour") << "notacolour" << false;
    QTest::newRow("empty") << "" << false;
    // A colour name that Qt knows is readable too. It is painted, yet OK keeps the text "red" and
    // does not turn it into #ff0000.
    QTest::newRow("red") << "red" << true;
}

void TestPageLayoutPages::garbledColours()
{
    QFETCH(QString, stored);
    QFETCH(bool, painted);
    ColonnaReport column;
    column.coloreTesto = stored;
    column.coloreSfondo = stored;
    TabColori page(&column, nullptr);
    // The swatch is checked only for the readable value; the other rows check just that the stored
    // text survives.
    if (painted)
        QCOMPARE(Swatch(&page, "textColorLabel2"), QColor(255, 0, 0));
    // OK keeps whatever was stored, readable or not.
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(column.coloreTesto, stored);
    QCOMPARE(column.coloreSfondo, stored);
    // The chooser opens on an invalid colour for a field it cannot read; a cancelled chooser
    // leaves the field as it was.
    ModalDialogs answers;
    answers.Run<QColorDialog>([](QColorDialog *chooser) {
        ModalDialogs::PressButton(chooser, QDialogButtonBox::Cancel);
    });
    Child<QPushButton>(&page, "textColorPushButton")->click();
    QCOMPARE(column.coloreTesto, stored);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT classes are declared in this source and not in a header.
QTEST_MAIN(TestPageLayoutPages)
#include "tst_pagelayoutpages.moc"
