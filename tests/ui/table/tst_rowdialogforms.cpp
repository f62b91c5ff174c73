// The forms of the row dialogs as the keyboard sees them: the order in which Tab walks the
// controls and the controls that the labels' mnemonics jump to. A control missing from the
// chain, a label without its field or two fields swapped are faults a mouse never notices.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appglobals.h"
#include "defstrutdatiexport.h"
#include "dlgdatitab.h"
#include "dlgfindandreplace.h"
#include "dlgnumerazionepagina.h"
#include "dlgordinarighe.h"
#include "dlgselezionarighe.h"
#include "strufindreplace.h"

#include <QLabel>

#include <memory>

namespace {

// Each value picks one dialog in Open(). It travels through the test's data table as an int, which
// needs no registration with Qt's meta-type system.
enum Kind { Sort, Extract, Find, Export, Import, Numbering };

// Everything a dialog is built from lives as long as the dialog.
struct Opened
{
    StruCampiChiaviSort keys;
    StruRigheEstrai criteria;
    StruFindReplace state;
    DefStrutDatiExport options;
    // Declared last, so it is destroyed first, while the records above still exist. A dialog may
    // write into its record when it is accepted.
    std::unique_ptr<QDialog> dialog;
};

void Open(Opened &opened, int kind)
{
    // No columns are needed here: the test reads object names, the focus chain and label buddies,
    // not what the combo boxes list.
    const StruVista noColumns;
    switch (kind) {
    case Sort:
        opened.dialog = std::make_unique<DlgOrdinaRighe>(opened.keys, noColumns);
        break;
    case Extract:
        opened.dialog =
            std::make_unique<DlgSelezionaRighe>(opened.criteria, nullptr, noColumns);
        break;
    case Find:
        // Opens the replace form of the dialog, since the expected chain includes
        // replaceWithComboBox and the replace buttons.
        opened.state.sostituisci = true;
        opened.dialog = std::make_unique<DlgFindAndReplace>(opened.state, nullptr);
        break;
    case Export:
        opened.dialog = std::make_unique<DlgDatiTabExport>(opened.options, QString());
        break;
    case Import:
        opened.dialog = std::make_unique<DlgDatiTabImport>(opened.options, QString());
        break;
    // Takes Numbering, and a value outside Kind too, so the dialog pointer is set on every path.
    default:
        opened.dialog = std::make_unique<DlgNumerazionePagina>();
        break;
    }
}

// The named controls in the order Tab reaches them, each once.
QStringList TabChain(QWidget *dialog, const QStringList &names)
{
    QStringList chain;
    // The focus chain is a ring through the widgets of the window, labels and inner widgets
    // included, so the walk ends when it comes back to the dialog. The names filter it: a chain of
    // label, edit, button with the names {edit, button} gives edit, button. A name that is not met
    // is missing from the result, and the comparison in the test then fails.
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
        if (names.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain.append(w->objectName());
    }
    return chain;
}

} // namespace

class RowDialogFormsTest : public QObject
{
    Q_OBJECT
private slots:
    // The tabs column is both the filter and the expected order, so a control left out of it may
    // stand anywhere in the chain.
    void tabOrderAndBuddies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("tabs");
        // "label>field" pairs.
        QTest::addColumn<QStringList>("buddies");

        QTest::newRow("sort") << int(Sort)
                              << QStringList{"fieldComboBox",
                                             "ascendingRadioButton",
                                             "descendingRadioButton",
                                             "compairAsNumberCheckBox",
                                             "fieldComboBox_2",
                                             "fieldComboBox_3",
                                             "compairAsNumberCheckBox_3",
                                             "selectionOnlyCheckBox",
                                             "buttonBox"}
                              << QStringList{};
        QTest::newRow("extract")
            << int(Extract)
            << QStringList{"allRowsRadioButton", "selectedRowsRadioButton",
                           "filterRowsRadioButton", "fieldComboBox",
                           "conditionComboBox", "valueLineEdit",
                           "matchCaseCheckBox", "invertResultCheckBox",
                           "buttonBox"}
            << QStringList{"fieldLabel>fieldComboBox", "conditionLabel>conditionComboBox",
                           "valueLabel>valueLineEdit"};
        // Label names are looked up exactly as written, so replaceWithLlabel has to match the
        // form's own spelling.
        QTest::newRow("find")
            << int(Find)
            << QStringList{"searchTextComboBox", "replaceWithComboBox", "wholeWordsOnlyCheckBox",
                           "matchCaseCheckBox", "selectedAreaOnlyCheckBox", "replaceAllButton",
                           "replaceButton", "findNextButton", "buttonBox"}
            << QStringList{"searchTextLabel>searchTextComboBox",
                           "replaceWithLlabel>replaceWithComboBox"};
        QTest::newRow("export")
            << int(Export)
            << QStringList{"fileNameEdit", "fileNameButton", "formatComboBox",
                           "displayFileImmediatelyCheckBox", "selectionOnlyCheckBox",
                           "visibleColumnsCheckBox", "columnHeaderCheckBox", "unicodeCheckBox",
                           "buttonBox"}
            << QStringList{"fileNameLabel>fileNameEdit", "fileNameLabel_2>formatComboBox"};
        QTest::newRow("import")
            << int(Import)
            << QStringList{"fileNameEdit", "fileNameButton", "formatComboBox",
                           "importFromClipboardCheckBox", "autocompleteValuesCheckBox",
                           "columnHeaderCheckBox", "unicodeCheckBox", "buttonBox"}
            << QStringList{"fileNameLabel>fileNameEdit", "fileNameLabel_2>formatComboBox"};
        QTest::newRow("numbering")
            << int(Numbering)
            << QStringList{"startPageNumberingSpinBox", "prefixPageNumberLineEdit", "buttonBox"}
            << QStringList{};
    }

    void tabOrderAndBuddies()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, buddies);
        Opened opened;
        Open(opened, kind);
        QCOMPARE(TabChain(opened.dialog.get(), tabs), tabs);
        for (const QString &pair : buddies) {
            // "fieldLabel>fieldComboBox" splits into the label's name at 0 and its field's name at
            // 1.
            const QStringList names = pair.split(QLatin1Char('>'));
            const auto *label = opened.dialog->findChild<QLabel *>(names.at(0));
            QVERIFY2(label, qPrintable(names.at(0)));
            // Checked before the buddy is used: a failed QVERIFY2 leaves the test function, so the
            // next line never sees a null buddy.
            QVERIFY2(label->buddy(), qPrintable(names.at(0)));
            QCOMPARE(label->buddy()->objectName(), names.at(1));
        }
    }

    // The numbering labels are the form's own: each mnemonic reaches its field.
    void numberingLabelsReachTheirFields()
    {
        DlgNumerazionePagina dialog;
        QStringList reached;
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            // Labels without a buddy have no field to jump to and are passed over.
            if (label->buddy())
                reached.append(label->text() + QLatin1Char('>') + label->buddy()->objectName());
        }
        // findChildren() follows the object tree; sorting makes the comparison independent of the
        // order in which the form creates its labels.
        reached.sort();
        // Comparing the whole list also catches an additional label with a buddy. The parentheses
        // keep the commas inside the braces from being read as separate macro arguments.
        QCOMPARE(reached, (QStringList{"&Add prefix>prefixPageNumberLineEdit",
                                       "&Start with>startPageNumberingSpinBox"}));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<RowDialogFormsTest>(argc, argv);
    // The status is kept in a variable so that the globals can go after the last test and before
    // the QApplication is destroyed.
    DeleteAppGlobals();
    return status;
}

#include "tst_rowdialogforms.moc"
