// "Create new file" over the catalogue the program ships: the countries and languages, the
// templates each offers for a file kind, and the template chosen becoming the file to open.
// A picture of the dialog goes to KIV_SCREENSHOT_DIR when it is set.
#include "appglobals.h"
#include "dlgkivcartellacreanuova.h"
#include "gruppiapplicazioni.h"
#include "impostazionibase.h"
#include "kivtest.h"
#include "languagedll.h"
#include "listacontcampo.h"
#include "tipofile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>

namespace {

const QString ShippedExamples = QStringLiteral(KIVANO_EXAMPLES_DIR "/");

QStringList ListTexts(QAbstractItemModel *model)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 1).data().toString();
    return texts;
}

QStringList ListKeys(QAbstractItemModel *model)
{
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data().toString();
    return keys;
}

void SelectListKey(QListView *view, const QString &key)
{
    const QStringList keys = ListKeys(view->model());
    QVERIFY2(keys.contains(key), qPrintable(key));
    view->setCurrentIndex(view->model()->index(keys.indexOf(key), 1));
}

bool PictureHasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

const char *const BlankFile = "New blank file (without data, without chart of accounts)";

} // namespace

class TestNewFileDialogXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void templatesByCountryAndLanguage_data();
    void templatesByCountryAndLanguage();
    void swissGermanDefaultAndPicture();

private:
    QTemporaryDir m_dir;
    QLocale m_locale;
};

void TestNewFileDialogXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    m_locale = QLocale();
}

void TestNewFileDialogXvfb::cleanupTestCase()
{
    QLocale::setDefault(m_locale);
    DeleteAppGlobals();
}

void TestNewFileDialogXvfb::templatesByCountryAndLanguage_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("examples");
    QTest::newRow("Swiss German, double entry with VAT")
        << "Schweiz (Deutsch)"
        << "100.110.100"
        << QStringList{"KMU mit MWST (effektive Methode)", "KMU mit MWST (Saldosteuersatzmethode)",
                       BlankFile};
    QTest::newRow("Swiss French, double entry")
        << "Suisse (français)"
        << "100.100.100" << QStringList{"PME sans TVA", BlankFile};
    QTest::newRow("Swiss Italian, foreign currencies")
        << "Svizzera (italiano)"
        << "100.120.100" << QStringList{"PMI con valute estere (CHF EUR USD)", BlankFile};
    QTest::newRow("Swiss English, income and expense")
        << "Switzerland (English)"
        << "110.100.100" << QStringList{"Association", BlankFile};
    QTest::newRow("international German, double entry")
        << "Deutsch (international)"
        << "100.100.100" << QStringList{"Kleinunternehmen", BlankFile};
    // VAT templates belong to Switzerland: elsewhere only the blank file.
    QTest::newRow("international English, double entry with VAT")
        << "English (international)"
        << "100.110.100" << QStringList{BlankFile};
    QTest::newRow("international Italian, cash book")
        << "Italiano (internazionale)"
        << "130.100.100" << QStringList{"Cassa di casa", BlankFile};
    QTest::newRow("international French, address book")
        << "Français (international)"
        << "400.120.100" << QStringList{"Carnet d'adresses", BlankFile};
}

void TestNewFileDialogXvfb::templatesByCountryAndLanguage()
{
    QFETCH(QString, country);
    QFETCH(QString, kind);
    QFETCH(QStringList, examples);
    ListaContCampo templates;
    QVERIFY(GruppiApplicazioni::LeggiEsempi(templates, ShippedExamples));
    DlgKivCartellaCreaNuova dialog(templates);
    const int index = dialog.landsComboBox->findText(country);
    QVERIFY2(index >= 0, qPrintable(country));
    dialog.landsComboBox->setCurrentIndex(index);
    const QString group = kind.startsWith(QLatin1String("100"))   ? QStringLiteral("1")
                          : kind.startsWith(QLatin1String("400")) ? QStringLiteral("8")
                                                                  : QStringLiteral("2");
    SelectListKey(dialog.groupsListView, group);
    SelectListKey(dialog.fileListView, kind);
    QCOMPARE(ListTexts(dialog.examplesListView->model()), examples);
    // The first entry is chosen; a template is the file the manager opens.
    const QString chosen = dialog.GetFileEsempio();
    if (examples.size() > 1) {
        QVERIFY2(QFileInfo(chosen).isFile(), qPrintable(chosen));
        QVERIFY(chosen.startsWith(TipoFile::NormalizzaPath(ShippedExamples)));
    } else {
        QCOMPARE(chosen, QString());
    }
}

void TestNewFileDialogXvfb::swissGermanDefaultAndPicture()
{
    // A Swiss German user finds the Swiss German templates without choosing: the system is
    // Swiss German and so is the program, which takes the system's language at its first start.
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
    QVERIFY(LanguageDll::Instance()->LoadModules(QStringLiteral(KIVANO_LANG_DIR)) >= 3);
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("de_CH"));
    ToolMgr::GetImpostazioni()->CountryExamples.clear();
    ListaContCampo templates;
    QVERIFY(GruppiApplicazioni::LeggiEsempi(templates, ShippedExamples));
    DlgKivCartellaCreaNuova dialog(templates);
    QCOMPARE(dialog.landsComboBox->currentText(), QStringLiteral("Schweiz (Deutsch)"));
    QCOMPARE(dialog.landsComboBox->count(), 8);
    SelectListKey(dialog.groupsListView, QStringLiteral("1"));
    SelectListKey(dialog.fileListView, QStringLiteral("100.110.100"));
    dialog.resize(640, 480);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QImage shot;
    QTRY_VERIFY2((shot = dialog.grab().toImage(), PictureHasContent(shot)),
                 "the dialog shows nothing");
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("new-file-dialog.png")), "PNG"));
    }
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("en_US"));
}

QTEST_MAIN(TestNewFileDialogXvfb)
#include "tst_newfiledialog_xvfb.moc"
