// "Program options": the controls filled from the program settings and written back on OK, the
// language list of every program-language combo box, the language and the defaults that act at
// once, and the documents following the new undo maximum. The languages are the translation
// modules the build stages for the program.
#include "kivtest.h"

#include "appglobals.h"
#include "contcassa.h"
#include "dlgimpostazionibase.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "modaldialogs.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Flattens each list row into "key=text|text" from columns 1, 3 and 4, so that a single QCOMPARE
// checks content, order and row count together. The bar keeps the two texts apart, which matters
// for the default row: its column 4 starts with a blank and its column 3 does not.
QStringList Rows(const ListaContCampo &list)
{
    QStringList rows;
    for (int i = 0; i < list.GetCount(); ++i)
        rows << list.At(i)[1] + QLatin1Char('=') + list.At(i)[3] + QLatin1Char('|') + list.At(i)[4];
    return rows;
}

// Clicks the real button, so the dialog's own handling runs as it would for a user.
// QDialogButtonBox::button() gives null for a button the box does not have, so pass only buttons
// that the dialog shows.
void Press(DlgImpostazioniBase &dialog, QDialogButtonBox::StandardButton which)
{
    dialog.buttonBox->button(which)->click();
}

} // namespace

// All tests work on the one settings object behind m_settings and change it in place. Independence
// between them comes from init(), not from fresh objects, so a test that changes other shared
// state, such as the LanguageDll language, has to put it back itself.
class TestDlgImpostazioniBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        m_settings = GetImpostazioniBase();
        QVERIFY(m_settings);
        // Points the store into the temporary directory. mainWindowCommandLeavesStoreAlone() later
        // checks that this very file was never created.
        m_settings->SetStoreFile(m_dir.filePath("kivano.ini"));
        RegisterContCassa();
        // Starts from a new instance, so that the count of three below covers only the modules
        // loaded here.
        LanguageDll::DestroyInstance();
        // German, French and Italian ship with the program.
        QCOMPARE(LanguageDll::Instance()->LoadModules(QStringLiteral(KIV_PROGRAM_LANG_DIR)), 3);
        // The tests compare English texts such as "Program options", so the program language is
        // fixed instead of following the machine.
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
    }
    void cleanupTestCase()
    {
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
        // Replaces the logic registered in initTestCase() with an empty one under the same name.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
        DeleteAppGlobals();
    }
    // Qt Test calls this before each test function and, for the data-driven ones, before each data
    // row. Every row therefore starts from the defaults, whatever the previous one pressed or
    // typed.
    void init()
    {
        m_settings->SetDefaults();
        // The language is set on its own because languageActsAtOnce() ends with the C locale in
        // the settings, and the combo box would otherwise open on another row.
        m_settings->LangProgram = QLocale(QStringLiteral("en_US"));
    }

    void languageList_data();
    void languageList();
    void languageActsAtOnce();
    void fillsAndReads();
    void autosaveInterval_data();
    void autosaveInterval();
    void secureExtensions_data();
    void secureExtensions();
    void webSiteAddress_data();
    void webSiteAddress();
    void supportEmailAddress_data();
    void supportEmailAddress();
    void restoreDefaultsThenCancel();
    void okAnnouncesOnce();
    void badSettings();
    void mainWindowCommandLeavesStoreAlone();

private:
    QTemporaryDir m_dir;
    // Obtained in initTestCase(); the dialogs receive it by reference, so what they write shows up
    // here at once.
    ImpostazioniBase *m_settings = nullptr;
};

void TestDlgImpostazioniBase::languageList_data()
{
    // An empty defaultName means that no default row leads the list, and an empty current that no
    // row is asked for beyond the modules and English. The english flag adds the English name in
    // brackets: "Deutsch (German)" against plain "Deutsch".
    QTest::addColumn<QString>("defaultName");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("rows");

    // The modules in load order (German, French, Italian), the built-in English last.
    QTest::newRow("dialog") << "en_US"
                            << "" << true
                            << QStringList{
                                   "0=Default language [English]| Default language [English]",
                                   "de_DE=Deutsch (German)|Deutsch (German)",
                                   "fr_FR=Français (French)|Français (French)",
                                   "it_IT=Italiano (Italian)|Italiano (Italian)",
                                   "en_US=English|English"};
    // de_CH has no module of its own, so the default row takes its name from the German module:
    // "[Deutsch]". The key of that row stays 0 whatever the default language is.
    QTest::newRow("default German, no English names")
        << "de_CH"
        << "" << false
        << QStringList{"0=Default language [Deutsch]| Default language [Deutsch]",
                       "de_DE=Deutsch|Deutsch", "fr_FR=Français|Français",
                       "it_IT=Italiano|Italiano", "en_US=English|English"};
    // The document's language without a module of its own: its language's module names it,
    // else the locale itself.
    QTest::newRow("current of a module's language")
        << ""
        << "de_AT" << true
        << QStringList{"de_DE=Deutsch (German)|Deutsch (German)",
                       "fr_FR=Français (French)|Français (French)",
                       "it_IT=Italiano (Italian)|Italiano (Italian)", "en_US=English|English",
                       "de_AT=Deutsch (German)|Deutsch (German)"};
    // With no Dutch module the name comes from the locale, and the order turns round: the English
    // name first and the native one in brackets, unlike the module rows.
    QTest::newRow("current without module")
        << ""
        << "nl_NL" << true
        << QStringList{"de_DE=Deutsch (German)|Deutsch (German)",
                       "fr_FR=Français (French)|Français (French)",
                       "it_IT=Italiano (Italian)|Italiano (Italian)", "en_US=English|English",
                       "nl_NL=Dutch (Nederlands)|Dutch (Nederlands)"};
    // it_IT already has a row, so nothing is appended and the list ends with English after four
    // rows. This guards against a duplicate key.
    QTest::newRow("current is a module")
        << ""
        << "it_IT" << true
        << QStringList{"de_DE=Deutsch (German)|Deutsch (German)",
                       "fr_FR=Français (French)|Français (French)",
                       "it_IT=Italiano (Italian)|Italiano (Italian)", "en_US=English|English"};
}

void TestDlgImpostazioniBase::languageList()
{
    QFETCH(QString, defaultName);
    QFETCH(QString, current);
    QFETCH(bool, english);
    QFETCH(QStringList, rows);
    ListaContCampo list;
    BuildLanguageList(list, defaultName, current, english);
    QCOMPARE(Rows(list), rows);
}

void TestDlgImpostazioniBase::languageActsAtOnce()
{
    {
        DlgImpostazioniBase dialog(*m_settings);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Program options"));
        QCOMPARE(dialog.programLanguageComboBox->currentText(), QStringLiteral("English"));
        // The row is looked up by key, so the test does not depend on the order in which the
        // modules were loaded. A result above 0 also rules out the default row, which has index 0.
        const int german = dialog.GetLanguageModel()->kivFindRowFromKey("de_DE");
        QVERIFY(german > 0);
        // Choosing the row is enough: module, settings and the open dialog's own title have all
        // changed before any button is pressed.
        dialog.programLanguageComboBox->setCurrentIndex(german);
        QCOMPARE(LanguageDll::Instance()->CurrentModule()->LocaleName(), QStringLiteral("de_DE"));
        QCOMPARE(m_settings->LangProgram.name(), QStringLiteral("de_DE"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Programmoptionen"));
        Press(dialog, QDialogButtonBox::Cancel);
    }
    // Checked again once the dialog has been cancelled and destroyed: Cancel does not take the
    // language back.
    QCOMPARE(LanguageDll::Instance()->CurrentModule()->LocaleName(), QStringLiteral("de_DE"));
    QCOMPARE(m_settings->LangProgram.name(), QStringLiteral("de_DE"));

    // The default language: the C locale, which stands for the system's language.
    {
        DlgImpostazioniBase dialog(*m_settings);
        dialog.programLanguageComboBox->setCurrentIndex(0);
        QCOMPARE(m_settings->LangProgram, QLocale::c());
    }
    // init() resets the settings but not the LanguageDll instance, so without this line the
    // following tests would not start from English.
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
}

void TestDlgImpostazioniBase::fillsAndReads()
{
    // The values set here include ones away from the defaults (zoom 150 against 100, undo 5
    // against 20, backup off against on), so a control that the dialog failed to fill would show
    // up.
    m_settings->FontName = QStringLiteral("Courier New");
    m_settings->Zoom = 150;
    m_settings->ShowNegativeNumbersInRed = false;
    m_settings->CheckForProgramUpdate = false;
    m_settings->EditWithSingleClick = true;
    m_settings->MaxUndo = 5;
    m_settings->LimitSmartFill = 300;
    m_settings->CreateBackup = false;
    DlgImpostazioniBase dialog(*m_settings);
    QCOMPARE(dialog.tabWidget->currentWidget(), dialog.tabInterface);
    QCOMPARE(dialog.zoomSpinBox->value(), 150);
    QCOMPARE(dialog.zoomSpinBox->minimum(), 20);
    QCOMPARE(dialog.zoomSpinBox->maximum(), 400);
    // The largest value of a 32-bit int, which is as far as a QSpinBox can go, so the dialog sets
    // no tighter limit on the undo count.
    QCOMPARE(dialog.maxUndoOperationsSpinBox->maximum(), 2147483647);
    QCOMPARE(dialog.smartFillRowsLimitSpinBox->value(), 300);
    QVERIFY(!dialog.showNegativeNumbersRedCheckBox->isChecked());
    QVERIFY(!dialog.checkUpdatesCheckBox->isChecked());
    QVERIFY(dialog.tableEditWithSingleClick->isChecked());
    QVERIFY(!dialog.createBackupCheckBox->isChecked());

    // Only some controls are changed. The others, such as the limit of 300 and the single-click
    // editing, must survive OK with the values they were filled with.
    dialog.zoomSpinBox->setValue(90);
    dialog.maxUndoOperationsSpinBox->setValue(12);
    dialog.downloadNewsCheckBox->setChecked(false);
    dialog.addUpDuringSelectionCheckBox->setChecked(false);
    dialog.createBackupCheckBox->setChecked(true);
    Press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_settings->Zoom, 90);
    QCOMPARE(m_settings->MaxUndo, 12);
    QVERIFY(!m_settings->DownloadNews);
    QVERIFY(!m_settings->SumSelection);
    QVERIFY(m_settings->CreateBackup);
    QVERIFY(m_settings->EditWithSingleClick);
    QCOMPARE(m_settings->LimitSmartFill, 300);
    // Whatever font the system shows for it, an untouched choice keeps its name.
    QCOMPARE(m_settings->FontName, QStringLiteral("Courier New"));
}

// The expected values describe a range of 1 to 1440, and 1440 is 24 times 60, a day in minutes.
// Thus 0 and -5 are raised to 1, 5000 is cut to 1440 and 10 passes unchanged.
void TestDlgImpostazioniBase::autosaveInterval_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("ten") << 10 << 10;
    QTest::newRow("above a day") << 5000 << 1440;
}

void TestDlgImpostazioniBase::autosaveInterval()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    m_settings->SaveInterval = stored;
    DlgImpostazioniBase dialog(*m_settings);
    QCOMPARE(dialog.autoSaveSpinBox->value(), shown);
    QCOMPARE(dialog.autoSaveSpinBox->singleStep(), 5);
    // Automatic saving is off by default, so the interval starts disabled. Ticking the box enables
    // it at once, without waiting for OK.
    QVERIFY(!dialog.autoSaveSpinBox->isEnabled());
    dialog.autoSaveCheckBox->setChecked(true);
    QVERIFY(dialog.autoSaveSpinBox->isEnabled());
    Press(dialog, QDialogButtonBox::Ok);
    // OK stores the value shown, not the one that was read: a stored 5000 is 1440 afterwards,
    // although nobody touched the spin box.
    QCOMPARE(m_settings->SaveInterval, shown);
    QVERIFY(m_settings->SaveAutomatically);
}

void TestDlgImpostazioniBase::secureExtensions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The expected texts fit dots turned into blanks, capitals lowered and pairs of blanks halved
    // in one pass. ".HTML .PDF" gives " html  pdf" and then " html pdf", with the leading blank
    // kept; the four blanks of the next row become two.
    QTest::newRow("dots and capitals") << ".HTML .PDF"
                                       << " html pdf";
    QTest::newRow("four blanks") << "html    pdf"
                                 << "html  pdf";
    QTest::newRow("plain") << "txt png"
                           << "txt png";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDlgImpostazioniBase::secureExtensions()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    DlgImpostazioniBase dialog(*m_settings);
    // The field opens with the default list that init() restored, and the typed text then replaces
    // it as a whole.
    QCOMPARE(dialog.secureExtentionsLineEdit->text(),
             QStringLiteral("html pdf txt bmp gif jpg png"));
    dialog.secureExtentionsLineEdit->setText(typed);
    Press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_settings->SecureFileExt, stored);
}

void TestDlgImpostazioniBase::webSiteAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Blanks at both ends are dropped before storing. The next row shows that a plain folder path
    // is accepted as it stands, so no scheme is demanded.
    QTest::newRow("a site, blanks dropped") << "  https://books.example.org  "
                                            << "https://books.example.org";
    QTest::newRow("a folder of help pages") << "/srv/help" << "/srv/help";
    QTest::newRow("none") << "" << "";
}

void TestDlgImpostazioniBase::webSiteAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Starting from an old address makes the empty row meaningful: clearing the field must clear
    // the setting and not leave the old value behind.
    m_settings->WebSiteAddress = QStringLiteral("https://old.example.org");
    DlgImpostazioniBase dialog(*m_settings);
    QCOMPARE(dialog.webSiteLineEdit->text(), QStringLiteral("https://old.example.org"));
    dialog.webSiteLineEdit->setText(typed);
    Press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_settings->WebSiteAddress, stored);
}

// The address Help > Send feedback writes to sits beside the web site.
void TestDlgImpostazioniBase::supportEmailAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("an address, blanks dropped") << " help@books.example.org "
                                                << "help@books.example.org";
    QTest::newRow("none") << "" << "";
}

void TestDlgImpostazioniBase::supportEmailAddress()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // As with the web site, a stored address comes first, so that the empty row proves that the
    // field can erase it.
    m_settings->SupportEmailAddress = QStringLiteral("old@example.org");
    DlgImpostazioniBase dialog(*m_settings);
    QCOMPARE(dialog.supportEmailLineEdit->text(), QStringLiteral("old@example.org"));
    dialog.supportEmailLineEdit->setText(typed);
    Press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_settings->SupportEmailAddress, stored);
}

void TestDlgImpostazioniBase::restoreDefaultsThenCancel()
{
    // Each setting compared with its default below first gets another value, so a default that was
    // not restored cannot pass by chance.
    m_settings->FontName = QStringLiteral("Courier New");
    m_settings->Zoom = 250;
    m_settings->MaxUndo = 3;
    m_settings->CreateBackup = false;
    m_settings->SaveAutomatically = true;
    m_settings->SecureFileExt = QStringLiteral("exe");
    m_settings->WebSiteAddress = QStringLiteral("https://books.example.org");
    m_settings->SupportEmailAddress = QStringLiteral("help@books.example.org");
    m_settings->LangProgram = QLocale(QStringLiteral("it_IT"));
    {
        DlgImpostazioniBase dialog(*m_settings);
        // The button resets the controls and the settings together, so the Cancel that follows has
        // nothing to undo. The zoom goes from 250 to 100 and stays there.
        Press(dialog, QDialogButtonBox::RestoreDefaults);
        QCOMPARE(dialog.zoomSpinBox->value(), 100);
        QVERIFY(!dialog.autoSaveSpinBox->isEnabled());
        Press(dialog, QDialogButtonBox::Cancel);
    }
    QCOMPARE(m_settings->FontName, QStringLiteral("Arial"));
    QCOMPARE(m_settings->Zoom, 100);
    QCOMPARE(m_settings->MaxUndo, 20);
    QVERIFY(m_settings->CreateBackup);
    QVERIFY(!m_settings->SaveAutomatically);
    QCOMPARE(m_settings->SecureFileExt, QStringLiteral("html pdf txt bmp gif jpg png"));
    // No site by default: the shipped help and nothing fetched.
    QCOMPARE(m_settings->WebSiteAddress, QString());
    // Nor a support address: the program has none of its own.
    QCOMPARE(m_settings->SupportEmailAddress, QString());
    // The language is the exception: restoring the defaults keeps the user's it_IT.
    QCOMPARE(m_settings->LangProgram.name(), QStringLiteral("it_IT"));
}

void TestDlgImpostazioniBase::okAnnouncesOnce()
{
    ParametriNuovoFile params(IdApplicazione(130, 100, 100));
    // The document is created before the dialog opens, with the default undo maximum of 20 in
    // force; the test is about documents that are already open.
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    QVERIFY(document);
    const int before = document->GetStoriaUndo().GetMaxUndo();
    QSignalSpy changed(m_settings, &ImpostazioniBase::ImpostazioniChanged);
    {
        DlgImpostazioniBase dialog(*m_settings);
        dialog.maxUndoOperationsSpinBox->setValue(7);
        Press(dialog, QDialogButtonBox::Ok);
    }
    // One OK sends one signal for the whole set of settings, and the open document has gone from
    // 20 to 7 by then without being reopened.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(before, 20);
    QCOMPARE(document->GetStoriaUndo().GetMaxUndo(), 7);
    // Closed before the second dialog; the pointer is not used after this.
    ToolMgr::GetCartMgr()->Chiudi(document, false);
    // Cancel announces nothing.
    {
        DlgImpostazioniBase dialog(*m_settings);
        Press(dialog, QDialogButtonBox::Cancel);
    }
    QCOMPARE(changed.count(), 1);
}

void TestDlgImpostazioniBase::badSettings()
{
    // No Japanese module is loaded, so the combo box falls back to row 0. That is only what it
    // shows: the setting itself keeps ja_JP even after OK.
    m_settings->LangProgram = QLocale(QStringLiteral("ja_JP"));
    m_settings->FontName.clear();
    m_settings->SaveInterval = -5;
    m_settings->LimitSmartFill = -3;
    DlgImpostazioniBase dialog(*m_settings);
    QCOMPARE(dialog.programLanguageComboBox->currentIndex(), 0);
    QCOMPARE(dialog.autoSaveSpinBox->value(), 1);
    QCOMPARE(dialog.smartFillRowsLimitSpinBox->value(), 0);
    Press(dialog, QDialogButtonBox::Ok);
    QVERIFY(!m_settings->FontName.isEmpty());
    // An empty font name is replaced with the family the combo box shows. In fillsAndReads(), by
    // contrast, a stored name that was left untouched is kept as it was.
    QCOMPARE(m_settings->FontName, dialog.fontComboBox->currentFont().family());
    QCOMPARE(m_settings->LimitSmartFill, 0);
    // Filling the combo changed no language.
    QCOMPARE(m_settings->LangProgram.name(), QStringLiteral("ja_JP"));
}

void TestDlgImpostazioniBase::mainWindowCommandLeavesStoreAlone()
{
    // The dialog writes nothing to the store: only its owners save the settings.
    DlgImpostazioniBase dialog(*m_settings);
    dialog.zoomSpinBox->setValue(120);
    Press(dialog, QDialogButtonBox::Ok);
    // Qt Test runs the slots in the order of their declaration, so in a full run this last check
    // also covers the OK presses of the tests before it, which share the same store path.
    QVERIFY(!QFile::exists(m_dir.filePath("kivano.ini")));
}

QTEST_MAIN(TestDlgImpostazioniBase)
#include "tst_dlgimpostazionibase.moc"
