// The new-file dialogs: "Create new file" over template catalogues written here (groups, file
// types, countries and examples), "Outline to create new file" over new-file parameters, and
// the document manager's new-file command with both installed, making a document from an
// example or a blank one.
#include "kivtest.h"

#include "appglobals.h"
#include "appmsg.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "conversionefilevecchi.h"
#include "datibasecartella.h"
#include "dlgkivcartellacreanuova.h"
#include "dlgkivcartellaimpostazioninuova.h"
#include "dlgnuovofile.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tipofile.h"
#include "vecchifixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Replaces an existing file, since WriteOnly truncates it. A failed open and a short write both
// give false; the file is closed on return, so the caller can read it straight away.
bool WriteAll(const QString &name, const QByteArray &data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened and an empty one both give an empty array, so callers that compare
// contents check first that something was read.
QByteArray ReadAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue lines of every "*.cfg" file of the folder.
ListaContCampo Templates(const QString &folder)
{
    ListaContCampo list;
    GruppiApplicazioni::LeggiEsempi(list, folder);
    return list;
}

// The shown texts, from column 1 of the model, in row order. Column 0 holds the key of the same
// row, which Keys() reads, so the two lists match index by index.
QStringList Texts(QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 1).data().toString();
    return texts;
}

QStringList Keys(QAbstractItemModel *model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data().toString();
    return keys;
}

// The current index may stand in either column, so the key is fetched through its row from column
// 0. With no current row the result is an empty string.
QString CurrentKey(QListView *view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? view->model()->index(index.row(), 0).data().toString() : QString();
}

// Selects by key as a user would by clicking: the index is set in column 1, the one with the text,
// and the view's selection change then lets the dialog refresh the lists that depend on it.
void SelectKey(QListView *view, const QString &key)
{
    const QStringList keys = Keys(view->model());
    QVERIFY2(keys.contains(key), qPrintable(key));
    view->setCurrentIndex(view->model()->index(keys.indexOf(key), 1));
}

// The row that stands for no template. The dialog puts it after the examples, and GetFileEsempio()
// is empty while it is chosen.
const char *const kBlank = "New blank file (without data, without chart of accounts)";

// Sets the default locale for its lifetime.
struct DefaultLocale
{
    explicit DefaultLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(previous); }
    // Initialised before the constructor's body runs, and a default-made QLocale takes the default
    // of that moment; so this holds the old default even though the constructor then sets a new
    // one.
    QLocale previous;
};

} // namespace

// The slots share one temporary folder with two catalogues, the program's settings and the program
// language, which rests at en_US between tests. The dialog tests work on widgets that are built
// but not executed; the tests from newFromExample on go through the document manager with scripted
// modal dialogs.
class TestDlgNuovoFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        // The settings fetched next and the document manager used by later tests come with these
        // globals, so this has to succeed first.
        QVERIFY(CreateAppGlobals());
        m_settings = GetImpostazioniBase();
        QVERIFY(m_settings);
        // Makes the cash and double-entry logic known, which the manager needs to create documents
        // of those kinds; cleanupTestCase takes both out again.
        RegisterContCassa();
        RegisterContDoppia();
        // Drops modules that may have been loaded before, so the count of three below is exactly
        // what this folder supplies.
        LanguageDll::DestroyInstance();
        // German, French and Italian ship with the program.
        QCOMPARE(LanguageDll::Instance()->LoadModules(QStringLiteral(KIV_PROGRAM_LANG_DIR)), 3);
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
        m_countries = m_dir.filePath("countries");
        QVERIFY(QDir().mkpath(m_countries));
        // An example line gives group, type, an empty field, text, file and the country keys,
        // separated by semicolons. The space before DE_DE and the lower-case de_ch are deliberate:
        // later checks expect the trimmed key and expect the last line among the Swiss examples.
        QVERIFY(WriteAll(m_countries + "/list.cfg",
                         "COUNTRY, DE_DE, Germany\nCOUNTRY,DE_CH,Switzerland\n"
                         "110,100,,German example,de.ac2,DE_DE\n"
                         "110,100,,Swiss example,ch1.ac2,DE_CH\n"
                         "110,110,,Swiss VAT example,ch2.ac2,DE_CH;DE\n"
                         "110,100,,Second Swiss example,ch3.ac2,de_ch\n"));
        // The countries of the shipped catalogue, each with its association template.
        m_shipped = m_dir.filePath("shipped");
        QVERIFY(QDir().mkpath(m_shipped));
        // One country may stand for several locales, such as de_CH and de_LI, while its template
        // also lists the bare language. That is how "Deutsch (international)" and "Schweiz
        // (Deutsch)" both reach association-de.ac2.
        QVERIFY(WriteAll(m_shipped + "/kivano.cfg",
                         "COUNTRY, de_CH;de_LI, Schweiz (Deutsch)\n"
                         "COUNTRY, fr_CH, Suisse (français)\n"
                         "COUNTRY, it_CH, Svizzera (italiano)\n"
                         "COUNTRY, en_CH, Switzerland (English)\n"
                         "COUNTRY, de;de_DE;de_AT;de_LU;de_BE, Deutsch (international)\n"
                         "COUNTRY, fr;fr_FR;fr_BE;fr_LU;fr_CA, Français (international)\n"
                         "COUNTRY, it;it_IT;it_SM, Italiano (internazionale)\n"
                         "COUNTRY, en;en_US;en_GB;en_IE;en_AU;en_CA;en_NZ, "
                         "English (international)\n"
                         "110, 100, , Verein, association-de.ac2, de_CH;de_LI;de\n"
                         "110, 100, , Association, association-fr.ac2, fr_CH;fr\n"
                         "110, 100, , Associazione, association-it.ac2, it_CH;it\n"
                         "110, 100, , Association (English), association-en.ac2, en_CH;en\n"));
    }
    void cleanupTestCase()
    {
        // Registering an empty creator removes the logic of that name. It is done while the
        // globals still exist.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
        DeleteAppGlobals();
    }
    // Runs before each test and each data row. The dialog writes its country into CountryExamples,
    // so without the clearing the choice of one row would be the stored key of the next and hide
    // the effect of the locale.
    void init()
    {
        m_settings->SetDefaults();
        m_settings->CountryExamples.clear();
        ToolMgr::GetMsgMgr()->ClearList(true);
    }

    void countries_data();
    void countries();
    void programLanguageFirst_data();
    void programLanguageFirst();
    void countryChangeKeepsType();
    void typesAndExamples();
    void withoutTemplates();
    void doubleClickOnBlank();
    void localeOfCountry_data();
    void localeOfCountry();
    void badTemplates();
    void roundingMethods_data();
    void roundingMethods();
    void outlineRows();
    void outlineLanguage();
    void newFromExample();
    void newBlank();
    void newBlankNotAvailable();
    void conversionHidesDecimals();
    void exampleNotADocument();

private:
    QTemporaryDir m_dir;
    QString m_countries;
    QString m_shipped;
    // Borrowed from the program's globals and not deleted here; it is valid until cleanupTestCase
    // removes them.
    ImpostazioniBase *m_settings = nullptr;
};

void TestDlgNuovoFile::countries_data()
{
    // The column "stored" is the key in the settings before the dialog opens, empty for a first
    // use; "country" is the name that must be chosen.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("country");
    // The locale's own code comes before a country only sharing its language.
    QTest::newRow("Swiss German") << "de_CH"
                                  << ""
                                  << "Switzerland";
    // No country of the catalogue has de_AT, so the shared language decides and DE_DE wins.
    QTest::newRow("Austrian German") << "de_AT"
                                     << ""
                                     << "Germany";
    // The stored key beats the locale, which alone would give Switzerland, and it is matched
    // without regard to case.
    QTest::newRow("stored, any case") << "de_CH"
                                      << "de_de"
                                      << "Germany";
    // Neither country speaks Italian, so the first row of the sorted list is taken.
    QTest::newRow("nothing fits") << "it_IT"
                                  << ""
                                  << "Germany";
}

// The locale and the stored key are set before the dialog is built, because it picks its country
// in the constructor.
void TestDlgNuovoFile::countries()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, country);
    DefaultLocale defaultLocale(locale);
    m_settings->CountryExamples = stored;
    DlgKivCartellaCreaNuova dialog(Templates(m_countries));
    QCOMPARE(Texts(dialog.landsComboBox->model()), (QStringList{"Germany", "Switzerland"}));
    QCOMPARE(dialog.landsComboBox->currentText(), country);
    const QString key = country == QLatin1String("Germany") ? "DE_DE" : "DE_CH";
    QCOMPARE(dialog.GetChiaveNazione(), key);
    // Building the dialog is enough to store the choice, and in the catalogue's spelling: the
    // stored "de_de" comes back as "DE_DE".
    QCOMPARE(m_settings->CountryExamples, key);
}

void TestDlgNuovoFile::programLanguageFirst_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("firstTemplate");
    // The program's language comes first, in the system's country where the catalogue has the
    // pair, else in the language's own country; the countries are sorted by name, so a choice
    // by the system alone takes "Deutsch (international)" whenever nothing fits.
    QTest::newRow("English program, no regional settings")
        << "en_US" << "C" << "English (international)" << "association-en.ac2";
    // Language en and country CH form en_CH, which the catalogue has, so the Swiss English entry
    // wins over the Swiss German one that the system alone would suggest.
    QTest::newRow("English program, Swiss German system")
        << "en_US" << "de_CH" << "Switzerland (English)" << "association-en.ac2";
    QTest::newRow("English program, British system")
        << "en_US" << "en_GB" << "English (international)" << "association-en.ac2";
    // The C locale names no usable country, so the language's own entry is taken.
    QTest::newRow("German program, no regional settings")
        << "de_DE" << "C" << "Deutsch (international)" << "association-de.ac2";
    QTest::newRow("German program, Swiss German system")
        << "de_DE" << "de_CH" << "Schweiz (Deutsch)" << "association-de.ac2";
    // The language comes from the program and the country from the system: fr with CH gives fr_CH,
    // although the system itself speaks German.
    QTest::newRow("French program, Swiss German system")
        << "fr_FR" << "de_CH" << "Suisse (français)" << "association-fr.ac2";
    // it with US is in no line of the catalogue, so the choice falls back to the language's own
    // country, the entry with it_IT.
    QTest::newRow("Italian program, American system")
        << "it_IT" << "en_US" << "Italiano (internazionale)" << "association-it.ac2";
    QTest::newRow("Italian program, Swiss Italian system")
        << "it_IT" << "it_CH" << "Svizzera (italiano)" << "association-it.ac2";
}

void TestDlgNuovoFile::programLanguageFirst()
{
    QFETCH(QString, program);
    QFETCH(QString, system);
    QFETCH(QString, country);
    QFETCH(QString, firstTemplate);
    DefaultLocale defaultLocale(system);
    // The language is needed only while the dialog is being built, since the country is chosen
    // there. It is set back right after, before the first check that could return early and leave
    // it changed for later tests.
    LanguageDll::Instance()->SetProgramLanguage(program);
    DlgKivCartellaCreaNuova dialog(Templates(m_shipped));
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
    QCOMPARE(dialog.landsComboBox->currentText(), country);
    QCOMPARE(m_settings->CountryExamples, dialog.GetChiaveNazione());
    // The first group is the income & expense accountings, its first kind 110.100: the
    // country's association comes first.
    QCOMPARE(dialog.GetTipoFile().ToString(), QStringLiteral("110.100.100"));
    // Just the file name is compared, as the path in front of it is the temporary folder's and
    // differs from run to run.
    QCOMPARE(QFileInfo(dialog.GetFileEsempio()).fileName(), firstTemplate);
}

// Switching the country must rebuild the examples but keep the chosen kind of file. The test moves
// away from the default example first, so that a reset of the example can be told from a row that
// was simply left alone.
void TestDlgNuovoFile::countryChangeKeepsType()
{
    DefaultLocale defaultLocale("de_CH");
    DlgKivCartellaCreaNuova dialog(Templates(m_countries));
    SelectKey(dialog.fileListView, "110.110.100");
    QCOMPARE(Texts(dialog.examplesListView->model()), (QStringList{"Swiss VAT example", kBlank}));
    SelectKey(dialog.fileListView, "110.100.100");
    QCOMPARE(Texts(dialog.examplesListView->model()),
             (QStringList{"Swiss example", "Second Swiss example", kBlank}));
    // Row 1 is "Second Swiss example", so the file behind it is ch3.ac2. The expected path is
    // normalised in the same way as the dialog's own.
    dialog.examplesListView->setCurrentIndex(dialog.examplesListView->model()->index(1, 1));
    QCOMPARE(dialog.GetFileEsempio(), TipoFile::NormalizzaPath(m_countries + "/ch3.ac2"));

    // The countries are sorted by name, so index 0 is Germany.
    dialog.landsComboBox->setCurrentIndex(0);
    QCOMPARE(dialog.GetChiaveNazione(), QStringLiteral("DE_DE"));
    QCOMPARE(m_settings->CountryExamples, QStringLiteral("DE_DE"));
    QCOMPARE(CurrentKey(dialog.fileListView), QStringLiteral("110.100.100"));
    QCOMPARE(dialog.GetTipoFile().ToString(), QStringLiteral("110.100.100"));
    QCOMPARE(Texts(dialog.examplesListView->model()), (QStringList{"German example", kBlank}));
    // Row 1 was current before, and Germany has one example, so the old row would now be the blank
    // file. The selection goes back to the first example instead.
    QCOMPARE(dialog.examplesListView->currentIndex().row(), 0);
    QCOMPARE(dialog.GetFileEsempio(), TipoFile::NormalizzaPath(m_countries + "/de.ac2"));
}

// Walks down the chain of lists: the group decides the kinds of file, and the kind together with
// the country decides the examples. At each level the first row is chosen without a click.
void TestDlgNuovoFile::typesAndExamples()
{
    DefaultLocale defaultLocale("de_CH");
    DlgKivCartellaCreaNuova dialog(Templates(m_countries));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create new file"));
    QCOMPARE(Texts(dialog.groupsListView->model()),
             (QStringList{"Income & Expense accounting", "Double-entry accounting",
                          "Addresses / Labels"}));
    QCOMPARE(dialog.groupsListView->currentIndex().row(), 0);
    QCOMPARE(Keys(dialog.fileListView->model()),
             (QStringList{"110.100.100", "110.110.100", "130.100.100", "130.110.100"}));
    QCOMPARE(CurrentKey(dialog.fileListView), QStringLiteral("110.100.100"));
    // File order for the type and the country, then the blank file.
    QCOMPARE(Texts(dialog.examplesListView->model()),
             (QStringList{"Swiss example", "Second Swiss example", kBlank}));
    QCOMPARE(dialog.examplesListView->currentIndex().row(), 0);
    QCOMPARE(dialog.GetFileEsempio(), TipoFile::NormalizzaPath(m_countries + "/ch1.ac2"));

    // Choosing the double-entry group replaces the kinds and selects its first, 100.100.100. The
    // catalogue has no example line for it, so the blank file is the sole row and there is no
    // template path.
    SelectKey(dialog.groupsListView, "1");
    QCOMPARE(CurrentKey(dialog.fileListView), QStringLiteral("100.100.100"));
    QCOMPARE(dialog.GetTipoFile().ToString(), QStringLiteral("100.100.100"));
    QCOMPARE(Texts(dialog.examplesListView->model()), QStringList{kBlank});
    QCOMPARE(dialog.GetFileEsempio(), QString());
}

void TestDlgNuovoFile::withoutTemplates()
{
    m_settings->CountryExamples = QStringLiteral("CH");
    // The braces matter: with round ones this line would declare a function instead of building a
    // dialog with an empty catalogue.
    DlgKivCartellaCreaNuova dialog{ListaContCampo()};
    QCOMPARE(dialog.landsComboBox->count(), 0);
    // The stored key stays, and still chooses the examples.
    QCOMPARE(dialog.GetChiaveNazione(), QStringLiteral("CH"));
    QCOMPARE(Texts(dialog.examplesListView->model()), QStringList{kBlank});
    QCOMPARE(dialog.examplesListView->currentIndex().row(), 0);
    QCOMPARE(dialog.GetFileEsempio(), QString());
}

// A double click accepts the dialog with the clicked row, which need not be the current one.
void TestDlgNuovoFile::doubleClickOnBlank()
{
    DefaultLocale defaultLocale("de_CH");
    DlgKivCartellaCreaNuova dialog(Templates(m_countries));
    // The current row is a real example at this point, so an empty path after the double click can
    // only come from the clicked row.
    QCOMPARE(dialog.GetFileEsempio().isEmpty(), false);
    // Two Swiss examples take rows 0 and 1, which puts the blank file in row 2; the next check
    // confirms it.
    const QModelIndex blank = dialog.examplesListView->model()->index(2, 1);
    QCOMPARE(blank.data().toString(), QString::fromLatin1(kBlank));
    // Sending the signal by hand does not move the current index as a mouse would, so the dialog
    // has to use the index that comes with the signal.
    emit dialog.examplesListView->doubleClicked(blank);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetFileEsempio(), QString());
    QCOMPARE(dialog.GetTipoFile().ToString(), QStringLiteral("110.100.100"));
}

void TestDlgNuovoFile::localeOfCountry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("locale");
    // The key may hold several codes separated by semicolons. "program" in the second column is
    // not a locale name but a mark for the program's own language, resolved in the test.
    QTest::newRow("country and language") << "DE_CH;DE"
                                          << "de_CH";
    // A code with a country beats a bare language even if it comes later: FR stands first, yet
    // IT_CH gives it_CH.
    QTest::newRow("language first") << "FR;IT_CH"
                                    << "it_CH";
    // Empty parts are skipped, and the bare language DE is completed to de_DE.
    QTest::newRow("language") << ";;DE"
                              << "de_DE";
    QTest::newRow("no key") << ""
                            << "program";
    QTest::newRow("no usable code") << "XYZ"
                                    << "program";
}

void TestDlgNuovoFile::localeOfCountry()
{
    QFETCH(QString, key);
    QFETCH(QString, locale);
    m_settings->CountryExamples = key;
    // Built while the program language is still en_US. The language changes to it_IT only
    // afterwards, so a result of it_IT proves that the dialog asks for it at the call and does not
    // keep the value from its construction.
    DlgKivCartellaCreaNuova dialog{ListaContCampo()};
    // Without a usable code the language is the program's at the moment it is asked.
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it_IT"));
    const QString expected = locale == QLatin1String("program") ? QStringLiteral("it_IT") : locale;
    QCOMPARE(dialog.GetLocaleNazione().name(), expected);
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
}

void TestDlgNuovoFile::badTemplates()
{
    // Lines a user may have added to the program's folder: none of them may break the dialog,
    // the unusable ones offer nothing, and the blank file stays last.
    const QString folder = m_dir.filePath("bad");
    QVERIFY(QDir().mkpath(folder));
    // The data start with a UTF-8 byte order mark, so Switzerland appears below only if the mark
    // is not taken as part of the first field. Among the lines that follow, "Cut" has no file,
    // "Short" has no country, and "Far up" begins in a subfolder but ends above the templates'
    // folder: sub/../../up.ac2 comes down to ../up.ac2.
    QByteArray data = "\xEF\xBB\xBF"
                      "COUNTRY,CH,Switzerland\r\n"
                      "COUNTRY,,Nowhere\r\n"
                      "COUNTRY,;;,Semicolons\r\n"
                      "110,100,,Cut\r\n"
                      "110,100,,Short,short.ac2\r\n"
                      ",100,,Empty first,e.ac2,CH\r\n"
                      ";110,100,,Comment,c.ac2,CH\r\n"
                      "abc,100,,Letters,l.ac2,CH\r\n"
                      "110,xyz,,Letters type,t.ac2,CH\r\n"
                      "110,100,,Bad \xC3\x28 bytes,u.ac2,CH\r\n"
                      "110,100,,Up there,../up.ac2,CH\r\n"
                      "110,100,,No file,,CH\r\n"
                      "110,100,,Far up,sub/../../up.ac2,CH\r\n"
                      "110,100,,Below,sub/below.ac2,CH\r\n"
                      "110,100,,Good,good.ac2,CH\r\n";
    // A file name of one mebibyte. Like the line with the broken UTF-8 bytes it is in neither list
    // of expected texts below: it must not upset the dialog, whether or not it is offered.
    data += "110,100,,Long," + QByteArray(1024 * 1024, 'x') + ",CH\r\n";
    QVERIFY(WriteAll(folder + "/bad.cfg", data));
    m_settings->CountryExamples = QStringLiteral("CH");
    DlgKivCartellaCreaNuova dialog(Templates(folder));
    // Of the three COUNTRY lines just one has a usable code; an empty key and one made of
    // semicolons give no row.
    QCOMPARE(Texts(dialog.landsComboBox->model()), QStringList{"Switzerland"});
    const QStringList examples = Texts(dialog.examplesListView->model());
    QCOMPARE(examples.last(), QString::fromLatin1(kBlank));
    QVERIFY(examples.contains("Good"));
    QVERIFY(examples.contains("Below"));
    // An example is a file inside the templates' folder.
    for (const char *unusable : {"Cut", "Short", "Empty first", "Comment", "Letters",
                                 "Letters type", "Up there", "No file", "Far up"})
        QVERIFY2(!examples.contains(QLatin1String(unusable)), unusable);
    QCOMPARE(dialog.examplesListView->currentIndex().row(), 0);
}

void TestDlgNuovoFile::roundingMethods_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("current");
    // The expected keys are the methods in the order shown, and the last column is the row chosen.
    // The methods 1 and 0 are offered only to a file that already uses one of them: method 1 gives
    // the keys 3, 2, 1, 0 and row 2, while method 2 gives 3, 2 and row 1.
    QTest::newRow("old half-up") << 1 << QStringList{"3", "2", "1", "0"} << 2;
    QTest::newRow("old half-even") << 0 << QStringList{"3", "2", "1", "0"} << 3;
    QTest::newRow("half-even") << 2 << QStringList{"3", "2"} << 1;
    QTest::newRow("half-up") << 3 << QStringList{"3", "2"} << 0;
    // A number that is none of the methods falls to row 0, so OK turns 9 into 3.
    QTest::newRow("unknown") << 9 << QStringList{"3", "2"} << 0;
}

void TestDlgNuovoFile::roundingMethods()
{
    QFETCH(int, method);
    QFETCH(QStringList, keys);
    QFETCH(int, current);
    ParametriNuovoFile params(IdApplicazione(110, 100, 100));
    params.arrotondamento = method;
    DlgKivCartellaImpostazioniNuova dialog(params);
    QCOMPARE(Keys(dialog.roundingTypeComboBox->model()), keys);
    QCOMPARE(dialog.roundingTypeComboBox->currentIndex(), current);
    const QStringList texts = Texts(dialog.roundingTypeComboBox->model());
    QCOMPARE(texts.first(), QStringLiteral("Commercial/Arithmetic (Half up)"));
    QCOMPARE(texts.at(1), QStringLiteral("Banking (Half at even)"));
    // The two texts for version 4 exist only in the long list, so reading rows 2 and 3 without
    // this test would go past the end of the short one.
    if (keys.size() == 4) {
        QCOMPARE(texts.at(2), QStringLiteral("Commercial/Arithmetic (compatible Version 4)"));
        QCOMPARE(texts.at(3), QStringLiteral("Banking (compatible Version 4)"));
    }
    // OK is pressed without running the dialog; the parameters are read back from the widgets, and
    // the key of the chosen row must come out as the method.
    ModalDialogs::PressButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.GetParametri().arrotondamento, keys.at(current).toInt());
}

void TestDlgNuovoFile::outlineRows()
{
    {
        // A cash book without foreign currency: the foreign decimals follow the amounts'.
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        // Different from the amounts' decimals on purpose. After the amounts are set to 3, the
        // foreign value must be 3 as well and neither keep its 4 nor take the old 2.
        params.decimaliImportiDivisa = 4;
        DlgKivCartellaImpostazioniNuova dialog(params);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Outline to create new file"));
        // isHidden() and not isVisible(): the dialog is not shown, so no widget in it is visible,
        // while isHidden() still tells the rows that were taken out from those that would appear.
        QVERIFY(dialog.decimalsForeignCurrencySpinBox->isHidden());
        QVERIFY(dialog.decimalsForeignCurrencyLabel->isHidden());
        QVERIFY(!dialog.decimalsAmountsSpinBox->isHidden());
        QCOMPARE(dialog.decimalsAmountsSpinBox->maximum(), 6);
        dialog.decimalsAmountsSpinBox->setValue(3);
        ModalDialogs::PressButton(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.GetParametri().decimaliImporti, 3);
        QCOMPARE(dialog.GetParametri().decimaliImportiDivisa, 3);
    }
    {
        // The kind 110.140 does have the row for foreign currency, so its decimals are independent
        // here: 5 is typed and 5 comes back.
        ParametriNuovoFile params(IdApplicazione(110, 140, 100));
        params.decimaliImportiDivisa = 2;
        DlgKivCartellaImpostazioniNuova dialog(params);
        QVERIFY(!dialog.decimalsForeignCurrencySpinBox->isHidden());
        QVERIFY(!dialog.addressFieldsCheckBox->isHidden());
        dialog.decimalsForeignCurrencySpinBox->setValue(5);
        dialog.addressFieldsCheckBox->setChecked(true);
        ModalDialogs::PressButton(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.GetParametri().decimaliImportiDivisa, 5);
        // The check box for the address fields travels as option 1 of the parameters, with the
        // value 1 when it is ticked.
        QCOMPARE(dialog.GetParametri().GetOpzione(1), 1);
    }
    {
        // The address book keeps no accounts table.
        DlgKivCartellaImpostazioniNuova dialog{ParametriNuovoFile(IdApplicazione(400, 120, 100))};
        QVERIFY(dialog.addressFieldsCheckBox->isHidden());
    }
    {
        // A conversion: no decimals at all, the rest stays.
        ParametriNuovoFile params(IdApplicazione(100, 130, 100));
        params.decimaliImporti = 2;
        DlgKivCartellaImpostazioniNuova dialog(params);
        // Hides both rows of decimals, labels included, also for a kind of file that would
        // otherwise show the foreign one.
        dialog.NascondiDecimali(true);
        QVERIFY(dialog.decimalsAmountsSpinBox->isHidden());
        QVERIFY(dialog.decimalsAmountsLabel->isHidden());
        QVERIFY(dialog.decimalsForeignCurrencySpinBox->isHidden());
        QVERIFY(dialog.decimalsForeignCurrencyLabel->isHidden());
        QVERIFY(!dialog.languageComboBox->isHidden());
        QVERIFY(!dialog.roundingTypeComboBox->isHidden());
        QVERIFY(!dialog.addressFieldsCheckBox->isHidden());
        ModalDialogs::PressButton(&dialog, QDialogButtonBox::Cancel);
        // Cancel gives back the parameters exactly as they were passed in.
        QCOMPARE(dialog.GetParametri(), params);
    }
}

void TestDlgNuovoFile::outlineLanguage()
{
    DefaultLocale defaultLocale("en_US");
    ParametriNuovoFile params(IdApplicazione(110, 100, 100));
    params.locale = QLocale(QStringLiteral("it_IT"));
    DlgKivCartellaImpostazioniNuova dialog(params);
    // The default language first, then the languages by their names.
    QCOMPARE(Texts(dialog.languageComboBox->model()),
             (QStringList{"Default language [English]", "Deutsch (German)", "English",
                          "Français (French)", "Italiano (Italian)"}));
    QCOMPARE(dialog.languageComboBox->currentText(), QStringLiteral("Italiano (Italian)"));
    // Row 0 is the default language, so row 1 is German, and choosing it yields the full locale
    // de_DE.
    dialog.languageComboBox->setCurrentIndex(1);
    ModalDialogs::PressButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.GetParametri().locale.name(), QStringLiteral("de_DE"));

    // A locale without a row: the default language, which makes the C locale.
    params.locale = QLocale(QStringLiteral("ja_JP"));
    DlgKivCartellaImpostazioniNuova other(params);
    // Japanese has no row, so the default language is selected. After OK that row means the C
    // locale, so ja_JP is not kept.
    QCOMPARE(other.languageComboBox->currentIndex(), 0);
    ModalDialogs::PressButton(&other, QDialogButtonBox::Ok);
    QCOMPARE(other.GetParametri().locale, QLocale::c());
}

// Makes a real document, saves it as a template, then lets the manager create a new one from it
// through the dialog.
void TestDlgNuovoFile::newFromExample()
{
    const QString folder = m_dir.filePath("examples");
    QVERIFY(QDir().mkpath(folder + "/books"));
    {
        ParametriNuovoFile params(IdApplicazione(110, 100, 100));
        KivCartella *example = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        QVERIFY(example);
        // A mark inside the template: finding it again in the new document proves that the
        // contents came from the example and not from a blank file.
        example->SetSystemKey("kept", "TEST", "EXAMPLE", QString());
        QVERIFY(FileCartella::SaveAs(*example, folder + "/books/example.ac2", false, false));
        // Closed before the manager is asked for a new file, so the contents must be read from
        // disk.
        ToolMgr::GetCartMgr()->Chiudi(example, false);
    }
    QVERIFY(WriteAll(folder + "/list.cfg", "COUNTRY,CH;DE_CH,Switzerland\n"
                                           "110,100,,Club,books/example.ac2,CH\n"));
    // The bytes of the template before use, compared again at the end, since making a new document
    // must not alter its example.
    const QByteArray before = ReadAll(folder + "/books/example.ac2");
    QVERIFY(!before.isEmpty());
    const QString lastFolder = m_dir.filePath("last");
    QVERIFY(QDir().mkpath(lastFolder));
    // The new document's folder must be this one, not the "books" folder of the example, so the
    // two are kept apart.
    m_settings->OpenFileLastDirectory = lastFolder;

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    NewFileDialogsWidgets widgets;
    // The manager keeps a pointer to this local object, so the former dialogs are put back as soon
    // as the command has returned, before the first check on the document.
    KivCartMgr::NewFileDialogs *previous = manager->SetNewFileDialogs(&widgets);
    // Points the manager at the test's templates in place of the program's; the former provider is
    // returned and set again below.
    const auto previousProvider =
        manager->SetExamplesDirectoryProvider([folder] { return folder + "/"; });
    ModalDialogs modal;
    modal.Run<DlgKivCartellaCreaNuova>([](DlgKivCartellaCreaNuova *dialog) {
        QCOMPARE(dialog->examplesListView->currentIndex().data().toString(),
                 QStringLiteral("Club"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    KivCartella *document = manager->CreaNuovaKivCartella();
    QCOMPARE(modal.Remaining(), 0);
    manager->SetNewFileDialogs(previous);
    manager->SetExamplesDirectoryProvider(previousProvider);
    QVERIFY(document);
    // The document has no file name although it was read from example.ac2, so it counts as not yet
    // saved.
    QCOMPARE(document->GetFileName(), QString());
    QString kept;
    document->GetSystemKey(kept, "TEST", "EXAMPLE", QString());
    QCOMPARE(kept, QStringLiteral("kept"));
    // Both sides are cleaned, because one may end in a slash and the other not.
    QCOMPARE(QDir::cleanPath(document->GetDirectory()), QDir::cleanPath(lastFolder));
    QCOMPARE(ReadAll(folder + "/books/example.ac2"), before);
    manager->Chiudi(document, false);
}

void TestDlgNuovoFile::newBlank()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    NewFileDialogsWidgets widgets;
    KivCartMgr::NewFileDialogs *previous = manager->SetNewFileDialogs(&widgets);
    // An empty folder gives no countries and no examples, so the blank file is the only choice.
    const QString empty = m_dir.filePath("none");
    QVERIFY(QDir().mkpath(empty));
    const auto previousProvider =
        manager->SetExamplesDirectoryProvider([empty] { return empty + "/"; });
    // Start values that differ from what is chosen below, 3 decimals and method 2, so the checks
    // on the settings show a real change.
    m_settings->DecimalAmount = 2;
    m_settings->Round05Up = 3;
    ModalDialogs modal;
    // A blank file asks twice: the kind in the first dialog, then its outline in the second. The
    // actions are queued in that order, and the empty queue afterwards shows that both dialogs
    // came. newFromExample needs just the first.
    modal.Run<DlgKivCartellaCreaNuova>([](DlgKivCartellaCreaNuova *dialog) {
        SelectKey(dialog->fileListView, "130.100.100");
        QCOMPARE(Texts(dialog->examplesListView->model()), QStringList{kBlank});
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    modal.Run<DlgKivCartellaImpostazioniNuova>([](DlgKivCartellaImpostazioniNuova *dialog) {
        QVERIFY(!dialog->decimalsAmountsSpinBox->isHidden());
        dialog->decimalsAmountsSpinBox->setValue(3);
        // Chosen by its text; the key behind this row is 2, the value expected as arrotonda
        // further down.
        dialog->roundingTypeComboBox->setCurrentText(QStringLiteral("Banking (Half at even)"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    KivCartella *document = manager->CreaNuovaKivCartella();
    QCOMPARE(modal.Remaining(), 0);
    manager->SetNewFileDialogs(previous);
    manager->SetExamplesDirectoryProvider(previousProvider);
    QVERIFY(document);
    // The cast gives null for a document of another family, so it is checked before
    // IsCassaSemplice() is asked.
    auto *cont = qobject_cast<ContBase *>(document->GetAction());
    QVERIFY(cont);
    QVERIFY(cont->IsCassaSemplice());
    QCOMPARE(document->GetDatiBase().decimaliImporto, 3);
    QCOMPARE(document->GetDatiBase().arrotonda, 2);
    // The accepted outline also becomes the default in the settings: decimals go from 2 to 3 and
    // rounding from 3 to 2, the same values as in the document.
    QCOMPARE(m_settings->DecimalAmount, 3);
    QCOMPARE(m_settings->Round05Up, 2);
    manager->Chiudi(document, false);
}

void TestDlgNuovoFile::newBlankNotAvailable()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    NewFileDialogsWidgets widgets;
    KivCartMgr::NewFileDialogs *previous = manager->SetNewFileDialogs(&widgets);
    const QString empty = m_dir.filePath("none");
    QVERIFY(QDir().mkpath(empty));
    const auto previousProvider =
        manager->SetExamplesDirectoryProvider([empty] { return empty + "/"; });
    // An empty creator makes the cash book unavailable. The former one is returned and has to be
    // registered again, as other tests create cash books.
    const GruppiApplicazioni::LogicCreator cassa =
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    // Compared with the count afterwards, so a half-made document left in the manager's list would
    // be noticed.
    const int documents = manager->GetDocuments().size();
    ModalDialogs modal;
    modal.Run<DlgKivCartellaCreaNuova>([](DlgKivCartellaCreaNuova *dialog) {
        SelectKey(dialog->fileListView, "130.100.100");
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    // The outline is still asked for and accepted: the lack of the logic shows up when the
    // document is made, not in the dialogs.
    modal.Press<DlgKivCartellaImpostazioniNuova>(QDialogButtonBox::Ok);
    KivCartella *document = manager->CreaNuovaKivCartella();
    QCOMPARE(modal.Remaining(), 0);
    // Put back before the checks, so that a failure here does not leave the cash book out for the
    // tests that follow.
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), cassa);
    manager->SetNewFileDialogs(previous);
    manager->SetExamplesDirectoryProvider(previousProvider);
    QVERIFY(!document);
    QCOMPARE(manager->GetDocuments().size(), documents);
    QVERIFY2(ToolMgr::GetMsgMgr()->GetMessagesText().contains("File not available"),
             qPrintable(ToolMgr::GetMsgMgr()->GetMessagesText()));
}

void TestDlgNuovoFile::conversionHidesDecimals()
{
    // A file of format 3.00 asks for the new parameters; one of 4.00 keeps its own.
    const QString path = m_dir.filePath("old300.ac2");
    // Builds the bytes of a double-entry file in the old format; the path at the end is a scratch
    // file beside the one opened later, which is written separately.
    const QByteArray old =
        vecchi::File300(100, 120, vecchi::DoppiaVecchia(false), m_dir.filePath("old300.tmp"));
    QVERIFY(!old.isEmpty());
    QVERIFY(WriteAll(path, old));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Hooks the conversion into the manager, which otherwise could not open such a file. The
    // converter and the reader are both taken out again below, since the manager is shared.
    ConversioneFileVecchi::Installa(*manager);
    NewFileDialogsWidgets widgets;
    KivCartMgr::NewFileDialogs *previous = manager->SetNewFileDialogs(&widgets);
    ModalDialogs modal;
    // Opening an old file goes straight to the outline, without the dialog for a new file.
    // Decimals are hidden, while language and rounding may still be chosen.
    modal.Run<DlgKivCartellaImpostazioniNuova>([](DlgKivCartellaImpostazioniNuova *dialog) {
        QVERIFY(dialog->decimalsAmountsSpinBox->isHidden());
        QVERIFY(dialog->decimalsForeignCurrencySpinBox->isHidden());
        QVERIFY(!dialog->languageComboBox->isHidden());
        QVERIFY(!dialog->roundingTypeComboBox->isHidden());
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    KivCartella *document = manager->Apri(path, QString(), false);
    QCOMPARE(modal.Remaining(), 0);
    manager->SetNewFileDialogs(previous);
    manager->SetOldFormatConverter({});
    manager->SetOldFileReader({});
    QVERIFY(document);
    QVERIFY(document->IsConverted());
    manager->Chiudi(document, false);
}

// Two examples that cannot become a document: text.ac2 exists but holds plain text, and
// missing.ac2 is listed without being there. The dialog offers both, so the error has to be
// handled when the example is opened.
void TestDlgNuovoFile::exampleNotADocument()
{
    const QString folder = m_dir.filePath("notdoc");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(WriteAll(folder + "/text.ac2", "just some text, no document\n"));
    QVERIFY(WriteAll(folder + "/list.cfg", "COUNTRY,CH,Switzerland\n"
                                           "110,100,,Text,text.ac2,CH\n"
                                           "110,100,,Missing,missing.ac2,CH\n"));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    NewFileDialogsWidgets widgets;
    KivCartMgr::NewFileDialogs *previous = manager->SetNewFileDialogs(&widgets);
    const auto previousProvider =
        manager->SetExamplesDirectoryProvider([folder] { return folder + "/"; });
    const int documents = manager->GetDocuments().size();
    // The rows follow the order of the catalogue: 0 is the text file and 1 the absent one.
    for (int row : {0, 1}) {
        // Cleared in each turn, so that a message from the first example cannot satisfy the check
        // for the second.
        ToolMgr::GetMsgMgr()->ClearList(true);
        ModalDialogs modal;
        modal.Run<DlgKivCartellaCreaNuova>([row](DlgKivCartellaCreaNuova *dialog) {
            dialog->examplesListView->setCurrentIndex(
                dialog->examplesListView->model()->index(row, 1));
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        KivCartella *document = manager->CreaNuovaKivCartella();
        QCOMPARE(modal.Remaining(), 0);
        QVERIFY(!document);
        // Measured against the count before the loop: neither attempt may leave a document behind.
        QCOMPARE(manager->GetDocuments().size(), documents);
        QVERIFY(ToolMgr::GetMsgMgr()->GetMessageCount() > 0);
    }
    manager->SetNewFileDialogs(previous);
    manager->SetExamplesDirectoryProvider(previousProvider);
    // The failed attempt must not have written to the file that it could not read as a document.
    QCOMPARE(ReadAll(folder + "/text.ac2"), QByteArray("just some text, no document\n"));
}

QTEST_MAIN(TestDlgNuovoFile)
#include "tst_dlgnuovofile.moc"
