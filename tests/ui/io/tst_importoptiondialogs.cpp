// The option dialogs of the imports of exchange rates, VAT codes, accounts and a cash book:
// what they show of the options handed in and what they hand back after OK.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contcampo.h"
#include "dlgimportacambi.h"
#include "dlgimportacodiva.h"
#include "dlgimportaconti.h"
#include "dlgimportamov.h"
#include "tiporiga.h"
#include "listarighe.h"
#include "kdtabdati.h"
#include "dlgdoppiariprendicassa.h"
#include "contdoppia.h"
#include "columnids.h"
#include "cd_riprendicassa_parametri.h"
#include "importamov.h"
#include "listacontcampo.h"
#include "modaldialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Three records, newest first: field 3 holds the text the list shows, field 1 the key handed back
// for it. Tests rely on this order: row 0 is 31.03.2026 and gives 20260331, row 2 gives 20260131.
ListaContCampo Dates()
{
    ListaContCampo dates;
    const QList<QPair<const char *, const char *>> entries = {
        {"20260331", "31.03.2026"}, {"20260228", "28.02.2026"}, {"20260131", "31.01.2026"}};
    for (const auto &entry : entries) {
        ContCampo record;
        record.SetString(1, QLatin1String(entry.first));
        record.SetString(3, QLatin1String(entry.second));
        dates.Append(record);
    }
    return dates;
}

// Matches on both widget type and object name, and findChild gives null if either differs. Callers
// use the result directly, so the names passed in must stay equal to the object names set in the
// dialogs.
template <typename T> T *Find(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// click() runs the connected slots before it returns, so the dialog already has its result and
// handed-back options on the next line. The lookup goes by type alone and so expects one button
// box per dialog, holding the requested button.
void Click(QDialog *dialog, QDialogButtonBox::StandardButton button)
{
    dialog->findChild<QDialogButtonBox *>()->button(button)->click();
}

} // namespace

// The direct tests build a dialog from a parameter struct, drive its widgets by object name and
// read GetParametri(), without ever showing the dialog. The last two tests instead go through the
// installed options seam, where the dialog runs modally and a prepared answer operates it.
class TestImportOptionDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. The globals come first and are checked, because a failure here
    // makes Qt Test skip the test functions instead of running them without globals.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
    }
    // Tears down in the reverse order of initTestCase: locale info first, then the globals.
    void cleanupTestCase()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, so both names must be changed together.
    void ratesPreselectTheFirstDate_data();
    void ratesPreselectTheFirstDate();
    void ratesWithBothFlagsOffCheckNeither();
    void ratesWithoutDatesGiveAnEmptyDate();
    void vatCodesFollowTheButtons();
    void accountsHandBackTheirBoxes();
    void hiddenOpeningBalanceKeepsItsFlag_data();
    void hiddenOpeningBalanceKeepsItsFlag();
    void cancelHandsNothingBack();
    void applicationShowsTheDialogs();
    void takeOverOffersTheNextNumbers();
};

// Three kinds of stored date: none, one that is in the list at row 2, and one the list lacks. The
// test expects the same outcome for each, so a stored date has no influence on the preselection.
void TestImportOptionDialogs::ratesPreselectTheFirstDate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("no date stored") << QString();
    QTest::newRow("the last date stored") << QStringLiteral("20260131");
    QTest::newRow("a date not in the file") << QStringLiteral("20251231");
}

void TestImportOptionDialogs::ratesPreselectTheFirstDate()
{
    QFETCH(QString, stored);
    ImportaCambi_Parametri params;
    params.nomeFile = QStringLiteral("/data/rates.txt");
    params.dataCambi = stored;
    DlgImportaCambi dialog(params, Dates());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import Exchange rates"));
    QCOMPARE(Find<QLabel>(&dialog, "fileNameLabel")->text(), QStringLiteral("/data/rates.txt"));
    auto *list = Find<QListView>(&dialog, "listaDateListView");
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("31.03.2026"));
    // The flags were not set above, so this also pins the struct's default: replacing is on and
    // adding is off, as the values read back after OK confirm.
    QVERIFY(Find<QRadioButton>(&dialog, "opSostCambiRadioButton")->isChecked());
    Click(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetParametri().dataCambi, QStringLiteral("20260331"));
    QCOMPARE(dialog.GetParametri().opSostCambi, true);
    QCOMPARE(dialog.GetParametri().opAddRighe, false);
}

// With both flags off the dialog must not fall back to a default choice, although exclusive radio
// buttons usually show one as checked.
void TestImportOptionDialogs::ratesWithBothFlagsOffCheckNeither()
{
    ImportaCambi_Parametri params;
    params.opSostCambi = false;
    params.opAddRighe = false;
    DlgImportaCambi dialog(params, Dates());
    auto *replace = Find<QRadioButton>(&dialog, "opSostCambiRadioButton");
    auto *add = Find<QRadioButton>(&dialog, "opAddRigheRadioButton");
    QVERIFY(!replace->isChecked());
    QVERIFY(!add->isChecked());
    // Choosing one still excludes the other.
    add->click();
    QVERIFY(add->isChecked());
    replace->click();
    QVERIFY(!add->isChecked());
    auto *list = Find<QListView>(&dialog, "listaDateListView");
    // Row 2 of Dates() is 31.01.2026. Moving there from the preselected row shows that OK reads
    // the list's current row: the result below is 20260131, not 20260331.
    list->setCurrentIndex(list->model()->index(2, 1));
    Click(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.GetParametri().opSostCambi, true);
    QCOMPARE(dialog.GetParametri().opAddRighe, false);
    QCOMPARE(dialog.GetParametri().dataCambi, QStringLiteral("20260131"));
}

// With no rows there is no current entry to read, so the stored 20260331 must not survive OK; a
// date is handed back only if the list offered it.
void TestImportOptionDialogs::ratesWithoutDatesGiveAnEmptyDate()
{
    ImportaCambi_Parametri params;
    params.dataCambi = QStringLiteral("20260331");
    DlgImportaCambi dialog(params, ListaContCampo());
    Click(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.GetParametri().dataCambi, QString());
}

void TestImportOptionDialogs::vatCodesFollowTheButtons()
{
    ImportaCodIva_Parametri params;
    params.nomeFile = QStringLiteral("codes.txt");
    DlgImportaCodIva dialog(params);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import VAT codes"));
    QVERIFY(Find<QRadioButton>(&dialog, "opAggNuoviRadioButton")->isChecked());
    // The ampersand marks the keyboard mnemonic and is part of what text() returns, so the
    // expected string has to contain it.
    QCOMPARE(Find<QRadioButton>(&dialog, "opAggNuoviRadioButton")->text(),
             QStringLiteral("&Add new codes and new groups"));
    Find<QRadioButton>(&dialog, "opRimpiazzaRigheRadioButton")->click();
    Click(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetParametri().opAggNuovi, false);
    QCOMPARE(dialog.GetParametri().opRimpiazzaRighe, true);
    // The file name is not edited in this test and has to pass through the dialog unchanged.
    QCOMPARE(dialog.GetParametri().nomeFile, QStringLiteral("codes.txt"));
}

// Unlike the radio buttons, these boxes are independent: two are switched off and the other two
// must come back still on. All four start checked from the struct's defaults; false as second
// argument keeps the opening balance box on offer.
void TestImportOptionDialogs::accountsHandBackTheirBoxes()
{
    ImportaConti_Parametri params;
    DlgImportaConti dialog(params, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import accounts"));
    for (const char *name : {"opCentriCostoCheckBox", "opAggNuoviCheckBox",
                             "opSostDescrizioneCheckBox", "opSostSaldoAperCheckBox"}) {
        QVERIFY2(Find<QCheckBox>(&dialog, name)->isChecked(), name);
        // isHidden() is used because the dialog is never shown: isVisible() would be false for
        // every child, while isHidden() is true only for a widget that was hidden explicitly.
        QVERIFY2(!Find<QCheckBox>(&dialog, name)->isHidden(), name);
    }
    Find<QCheckBox>(&dialog, "opAggNuoviCheckBox")->setChecked(false);
    Find<QCheckBox>(&dialog, "opCentriCostoCheckBox")->setChecked(false);
    Click(&dialog, QDialogButtonBox::Ok);
    const ImportaConti_Parametri &back = dialog.GetParametri();
    QCOMPARE(back.opAggNuovi, false);
    QCOMPARE(back.opCentriCosto, false);
    QCOMPARE(back.opSostDescrizione, true);
    QCOMPARE(back.opSostSaldoAper, true);
}

// Both values are needed: a dialog that forced the flag to one fixed value would still pass one of
// the rows.
void TestImportOptionDialogs::hiddenOpeningBalanceKeepsItsFlag_data()
{
    QTest::addColumn<bool>("flag");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// True as second argument hides the box, yet the incoming flag must come back as it was, so hiding
// the box must not reset the option.
void TestImportOptionDialogs::hiddenOpeningBalanceKeepsItsFlag()
{
    QFETCH(bool, flag);
    ImportaConti_Parametri params;
    params.opSostSaldoAper = flag;
    DlgImportaConti dialog(params, true);
    QVERIFY(Find<QCheckBox>(&dialog, "opSostSaldoAperCheckBox")->isHidden());
    Click(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.GetParametri().opSostSaldoAper, flag);
}

// Checks the caller's own structs rather than GetParametri(): after a changed widget and Cancel
// they must still hold their defaults, opAggNuovi true and opRimpiazzaRighe false.
void TestImportOptionDialogs::cancelHandsNothingBack()
{
    ImportaConti_Parametri accounts;
    DlgImportaConti accountsDialog(accounts, false);
    Find<QCheckBox>(&accountsDialog, "opAggNuoviCheckBox")->setChecked(false);
    Click(&accountsDialog, QDialogButtonBox::Cancel);
    QCOMPARE(accountsDialog.result(), int(QDialog::Rejected));
    QCOMPARE(accounts.opAggNuovi, true);

    ImportaCodIva_Parametri codes;
    DlgImportaCodIva codesDialog(codes);
    Find<QRadioButton>(&codesDialog, "opRimpiazzaRigheRadioButton")->click();
    Click(&codesDialog, QDialogButtonBox::Cancel);
    QCOMPARE(codesDialog.result(), int(QDialog::Rejected));
    QCOMPARE(codes.opRimpiazzaRighe, false);
}

// The importers reach these dialogs through the options seam the application installs.
void TestImportOptionDialogs::applicationShowsTheDialogs()
{
    cardtest::Accounting book;
    QVERIFY(book.document && book.logic);
    // The installed dialogs are shared by the whole process, so the previous ones are kept here
    // and put back at the end for the tests that follow.
    kiv::ImportOptionsDialogs *previous = kiv::GetImportOptionsDialogs();
    InstallImportOptionsDialogs();
    kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs();
    QVERIFY(dialogs);

    ModalDialogs answers;
    // Starts as true so that the check after the call fails if the answer never ran; only a dialog
    // with the box hidden turns it false.
    bool openingShown = true;
    // The answer has to be registered before the Edit call, which does not return until the dialog
    // closes. It captures a local by reference, so that local must live until the call is over.
    answers.Run<DlgImportaConti>([&openingShown](DlgImportaConti *dialog) {
        openingShown = !Find<QCheckBox>(dialog, "opSostSaldoAperCheckBox")->isHidden();
        Find<QCheckBox>(dialog, "opAggNuoviCheckBox")->setChecked(false);
        Click(dialog, QDialogButtonBox::Ok);
    });
    ImportaConti_Parametri accounts;
    // Categories: their opening balances are never replaced, the box is not offered.
    QVERIFY(dialogs->EditImportaConti(*book.logic, accounts, true));
    QVERIFY(!openingShown);
    QCOMPARE(accounts.opAggNuovi, false);
    // The flag stays on although the box was hidden: the dialog leaves it alone, and not replacing
    // opening balances for categories is not expressed through this option.
    QCOMPARE(accounts.opSostSaldoAper, true);

    answers.Run<DlgImportaCambi>(
        [](DlgImportaCambi *dialog) { Click(dialog, QDialogButtonBox::Ok); });
    ImportaCambi_Parametri rates;
    rates.dataCambi = QStringLiteral("20260131");
    QVERIFY(dialogs->EditImportaCambi(*book.logic, rates, Dates()));
    // The answer only clicks OK, so the preselected first date replaces the stored 20260131 in the
    // caller's struct.
    QCOMPARE(rates.dataCambi, QStringLiteral("20260331"));

    answers.Run<DlgImportaCodIva>(
        [](DlgImportaCodIva *dialog) { Click(dialog, QDialogButtonBox::Cancel); });
    ImportaCodIva_Parametri codes;
    QVERIFY(!dialogs->EditImportaCodIva(*book.logic, codes));
    // Zero remaining shows that each registered answer met its dialog; otherwise a call that
    // opened none could go unnoticed.
    QCOMPARE(answers.Remaining(), 0);
    kiv::SetImportOptionsDialogs(previous);
}

// The cash-book take-over offers as first document number what the document's number
// completion offers: the next number of every series of its documents, then an empty choice.
void TestImportOptionDialogs::takeOverOffersTheNextNumbers()
{
    cardtest::Accounting book;
    QVERIFY(book.document && book.logic && book.logic->GetTabMovimenti());
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    ListaRighe rows = transactions->GetRighe();
    // The list starts empty so that documents already in the book cannot add further series to the
    // expected choices.
    rows.RemoveAll();
    // Two series: B7 and B8 lead to B9, since the highest number counts, and the plain 12 leads to
    // 13.
    for (const char *doc : {"B7", "12", "B8"}) {
        TipoRiga row;
        row.SetCampo(kiv::col::Transactions::Date, QStringLiteral("20260105"));
        row.SetCampo(kiv::col::Transactions::Doc, QLatin1String(doc));
        rows.AppendRiga(row, true);
    }
    transactions->SetRighe(rows);
    kiv::ImportOptionsDialogs *previous = kiv::GetImportOptionsDialogs();
    InstallImportOptionsDialogs();
    kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs();
    QVERIFY(dialogs);

    ModalDialogs answers;
    QStringList offered;
    // Collects the entries while the dialog is open, then cancels, as only the offer matters here;
    // Cancel also makes the Edit call return false.
    answers.Run<DlgDoppiaRiprendiCassa>([&offered](DlgDoppiaRiprendiCassa *dialog) {
        auto *numbers = Find<QComboBox>(dialog, "startDocComboBox");
        for (int i = 0; i < numbers->count(); ++i)
            offered << numbers->itemText(i);
        Click(dialog, QDialogButtonBox::Cancel);
    });
    CD_RiprendiCassa_Parametri params;
    // As the take-over sets it: the highest whole number plus one.
    params.nextDoc = QStringLiteral("13");
    QVERIFY(!dialogs->EditRiprendiCassa(*book.logic, params));
    QCOMPARE(answers.Remaining(), 0);
    // Compares content and order: the empty choice first, then 13, then B9. The 13 appears once
    // although both nextDoc and the plain series yield it.
    QCOMPARE(offered, QStringList({QString(), QStringLiteral("13"), QStringLiteral("B9")}));
    kiv::SetImportOptionsDialogs(previous);
}

// Supplies main() with the application object that widgets need before they can be created, then
// runs the private slots of the class.
QTEST_MAIN(TestImportOptionDialogs)

#include "tst_importoptiondialogs.moc"
