// Language modules: finding the module of a locale, the module's own description, the
// installed program language, and the Windows language identifiers documents store.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appmsg.h"
#include "langmoduleinfo.h"
#include "languagedll.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// What start-up does: every translation file of the language folder, then the program
// language of the system (the tests run under the C locale, so the built-in English).
void StartLanguages()
{
    // Destroying first leaves a registry that holds just the built-in module, so repeated calls do
    // not pile up modules. Loading has to come before the language is set, because the choice is
    // made among the modules loaded by then.
    LanguageDll::DestroyInstance();
    LanguageDll::Instance()->LoadModules(QStringLiteral(KIV_TEST_LANG_DIR));
    LanguageDll::Instance()->SetProgramLanguage(QLocale::system().name());
}

// Turns a module pointer into a short text that the tables below can compare: a marker for null, a
// marker for the built-in module, otherwise the file name without its folder, so that expectations
// do not depend on where the tests are installed.
QString ModuleName(const LangModuleInfo *module)
{
    if (!module)
        return QStringLiteral("<none>");
    // The built-in module is recognised by its address, before any file name is asked for.
    if (module == LanguageDll::Instance()->DefaultModule())
        return QStringLiteral("<built-in>");
    return QFileInfo(module->GetFileName()).fileName();
}

} // namespace

class TestLangDll : public QObject
{
    Q_OBJECT
private slots:
    void testGetLanguage()
    {
        // The list mixes exact locales, other countries and bare languages. The last entry is a
        // language for which no module is loaded, so it has to end at the built-in English.
        const QLocale locales[] = {
            QLocale(QStringLiteral("it_CH")), QLocale(QStringLiteral("it_IT")),
            QLocale(QStringLiteral("it")),    QLocale(QStringLiteral("de_CH")),
            QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("de")),
            QLocale(QLocale::Language(3), QLocale::Country(7)),
        };
        // Runs parallel to the locales above: entry i is the language expected for locale i, and
        // the loop bound of 7 must change together with both arrays.
        const char *const expected[] = {"it", "it", "it", "de", "de", "de", "en"};
        for (int i = 0; i < 7; ++i) {
            LangModuleInfo *langModule = LanguageDll::Instance()->GetModuleOrDefault(locales[i]);
            QVERIFY(langModule);
            // Two letters are enough here, because a lookup may answer with another country of the
            // same language: it_CH gets the module named it_IT, and both begin with "it".
            QCOMPARE(langModule->LocaleName().mid( 0, 2), QString::fromLatin1(expected[i]));
        }
        // Measures the cost of one lookup; QBENCHMARK may repeat the body, and the result is
        // deliberately not checked here.
        QBENCHMARK {
            LanguageDll::Instance()->GetModuleOrDefault(QLocale(QStringLiteral("it_IT")));
        }
    }

    void testGetLanguageStrict()
    {
        // FindModule also accepts a module of the same language for another country, so it_CH
        // succeeds with just an it_IT file present. What it leaves out is the fallback to the
        // default module.
        const char *const found[] = {"it_CH", "it_IT", "it", "de_CH", "de_DE", "de"};
        for (const char *name : found) {
            LangModuleInfo *langModule =
                LanguageDll::Instance()->FindModule(QLocale(QString::fromLatin1(name)));
            QVERIFY(langModule);
        }
        // The same locale that GetModuleOrDefault answers with English gives null here. The second
        // try with another country shows that the country alone does not produce a match.
        LangModuleInfo *langModule = LanguageDll::Instance()->FindModule(
            QLocale(QLocale::Language(3), QLocale::Country(7)));
        QVERIFY(!langModule);
        langModule = LanguageDll::Instance()->FindModule(
            QLocale(QLocale::Language(3), QLocale::Country(206)));
        QVERIFY(!langModule);
    }

    void testGetLanguageDescr()
    {
        QString langName = QLocale::languageToString(
            QLocale(QLocale::Language(3), QLocale::Country(7)).language());
        // Qt 5.15 names language 3 "Oromo"; older frameworks called it "Afan".
        QCOMPARE(langName, QString("Oromo"));
    }

    void testMissingTranslation()
    {
        // A text that no module knows comes back as its source text, both without and with a
        // disambiguation, so callers can show the result without testing for a miss.
        LangModuleInfo *currentLang = LanguageDll::Instance()->CurrentModule();
        QVERIFY(currentLang);
        QString trans = currentLang->Translate("dummycontext", "dummytext");
        QString dummyText = QStringLiteral("dummytext");
        QCOMPARE(trans, dummyText);
        trans = currentLang->Translate("dummycontext2", "dummytext2", "dummydisambiguation2");
        QString dummyText2 = QStringLiteral("dummytext2");
        QCOMPARE(trans, dummyText2);
    }

    void testSourceTranlator()
    {
        const char *const names[] = {"it", "de_CH", "de_DE", "de", "fr", "en"};
        const char *const expected[] = {"Annulla", "Abbrechen", "Abbrechen",
                                        "Abbrechen", "Annuler", "Cancel"};
        // Each module is asked directly while the program language stays as it is, so the answers
        // come from the modules themselves and not from the currently selected language. The "en"
        // entry reaches the built-in module, which returns the source text.
        for (int i = 0; i < 6; ++i) {
            LangModuleInfo *langModule = LanguageDll::Instance()->GetModuleOrDefault(
                QLocale(QString::fromLatin1(names[i])));
            QVERIFY(langModule);
            QString trans = langModule->Translate("QDialogButtonBox", "Cancel");
            QCOMPARE(trans, QString::fromUtf8(expected[i]));
        }

        // The locale name is kept instead of the pointer because SetProgramLanguage takes a name.
        // At start the current module is the built-in one, whose name en_US leads back to it.
        const QString kept = LanguageDll::Instance()->CurrentModule()->LocaleName();
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("it"));
        // With Italian selected, the default module must still answer in English. This would fail
        // if it passed the text on to the application's translators.
        LangModuleInfo *langModule = LanguageDll::Instance()->DefaultModule();
        QVERIFY(langModule);
        QString trans = langModule->Translate("QDialogButtonBox", "Cancel");
        QCOMPARE(trans, QString("Cancel"));
        // This class has no init slot, so a language left switched here would stay in force for
        // whatever uses the registry next.
        LanguageDll::Instance()->SetProgramLanguage(kept);
    }
};

// Beyond the self-checks: loading, the lookup order, the self-description, switching the
// program language and the end of the registry.
class TestLanguageRegistry : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so every case begins with
    // all files loaded and the start language set, whatever the previous case changed or
    // destroyed.
    void init() { StartLanguages(); }
    // The last test of this class destroys the registry; this rebuilds the start state after it.
    void cleanupTestCase() { StartLanguages(); }

    void modulesInLoadOrder()
    {
        const QVector<LangModuleInfo *> modules = LanguageDll::Instance()->GetModules();
        QStringList names;
        for (const LangModuleInfo *module : modules)
            names << ModuleName(module);
        // The files come in name order, with "de." before "dech", and the built-in module stays
        // last although it exists before any file is loaded. The order matters: lookups by
        // language alone take the first fitting module.
        QCOMPARE(names, (QStringList{"kiv7000de.qm", "kiv7000dech.qm", "kiv7000fr.qm",
                                     "kiv7000it.qm", "kiv7000zz.qm", "<built-in>"}));
        // Under the C locale no file is chosen, so the current, system and default modules are one
        // and the same object.
        QCOMPARE(LanguageDll::Instance()->CurrentModule(),
                 LanguageDll::Instance()->DefaultModule());
        QCOMPARE(LanguageDll::Instance()->GetSystemModule(),
                 LanguageDll::Instance()->DefaultModule());
    }

    void selfDescription_data()
    {
        // The file column selects the module by its ModuleName text. The columns localeName and
        // locale are separate because they can differ: the file without description has no locale
        // name, yet its QLocale reports "C".
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("nameLocal");
        QTest::addColumn<QString>("nameEnglish");
        QTest::addColumn<QString>("code3");
        QTest::addColumn<QString>("locale");
        QTest::newRow("Italian") << "kiv7000it.qm" << "it_IT" << "Italiano" << "Italian"
                                 << "ita" << "it_IT";
        QTest::newRow("Swiss German") << "kiv7000dech.qm" << "de_CH" << "Deutsch"
                                      << "German (Switzerland)" << "des" << "de_CH";
        QTest::newRow("French, non-ASCII name") << "kiv7000fr.qm" << "fr_FR" << "Français"
                                                << "French" << "fra" << "fr_FR";
        QTest::newRow("file without description") << "kiv7000zz.qm" << "" << "" << "" << ""
                                                  << "C";
        QTest::newRow("built-in") << "<built-in>" << "en_US" << "English" << "English"
                                  << "enu" << "en_US";
    }
    void selfDescription()
    {
        QFETCH(QString, file);
        QFETCH(QString, localeName);
        QFETCH(QString, nameLocal);
        QFETCH(QString, nameEnglish);
        QFETCH(QString, code3);
        QFETCH(QString, locale);
        // Stays null when no module bears the name, and the check after the loop then reports the
        // file that was looked for instead of dereferencing null.
        const LangModuleInfo *module = nullptr;
        for (const LangModuleInfo *candidate : LanguageDll::Instance()->GetModules()) {
            if (ModuleName(candidate) == file)
                module = candidate;
        }
        QVERIFY2(module, qPrintable(file));
        QCOMPARE(module->LocaleName(), localeName);
        QCOMPARE(module->GetLanguageNameLocal(), nameLocal);
        QCOMPARE(module->GetLanguageNameEnglish(), nameEnglish);
        QCOMPARE(module->GetLanguageCode3(), code3);
        QCOMPARE(module->GetLocale().name(), locale);
    }

    void lookupOrder_data()
    {
        // One locale is put to both lookups: found is the answer of FindModule, orDefault that of
        // GetModuleOrDefault. They differ just in the last two rows, where nothing fits and the
        // second lookup supplies the built-in module.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("orDefault");
        // kiv7000de.qm is loaded earlier and is German too, so a search that stopped at the first
        // module of the language would return the wrong file for de_CH.
        QTest::newRow("exact match beats an earlier same language")
            << "de_CH" << "kiv7000dech.qm" << "kiv7000dech.qm";
        // No Austrian module exists, so load order decides between the two German files.
        QTest::newRow("first of the language") << "de_AT" << "kiv7000de.qm" << "kiv7000de.qm";
        QTest::newRow("bare language") << "de" << "kiv7000de.qm" << "kiv7000de.qm";
        QTest::newRow("other country") << "it_CH" << "kiv7000it.qm" << "kiv7000it.qm";
        QTest::newRow("built-in exact") << "en_US" << "<built-in>" << "<built-in>";
        QTest::newRow("built-in by language") << "en_GB" << "<built-in>" << "<built-in>";
        QTest::newRow("no module") << "es_ES" << "<none>" << "<built-in>";
        // The system locale of the tests is C: a file that names no language is not chosen.
        QTest::newRow("C locale") << "C" << "<none>" << "<built-in>";
    }
    void lookupOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, found);
        QFETCH(QString, orDefault);
        QCOMPARE(ModuleName(LanguageDll::Instance()->FindModule(QLocale(locale))), found);
        QCOMPARE(ModuleName(LanguageDll::Instance()->GetModuleOrDefault(QLocale(locale))),
                 orDefault);
    }

    void unreadableFilesAreSkipped()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The name fits the pattern but the content is no translation, so the folder scan has to
        // try this file and go on after the failure.
        QFile garbage(dir.filePath(QStringLiteral("kiv7000bad.qm")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a translation");
        garbage.close();
        // The file name is joined to the folder macro as a string literal, so KIV_TEST_LANG_DIR
        // must end with a separator. The copy gets a new name that still fits the pattern.
        QVERIFY(QFile::copy(QStringLiteral(KIV_TEST_LANG_DIR "kiv7000it.qm"),
                            dir.filePath(QStringLiteral("kiv7000one.qm"))));
        // A valid translation under a name outside the pattern: if it were loaded, the count below
        // would be 2 instead of 1.
        QVERIFY(QFile::copy(QStringLiteral(KIV_TEST_LANG_DIR "kiv7000fr.qm"),
                            dir.filePath(QStringLiteral("other.qm"))));

        // The init slot has already loaded the regular files, so the counts below need a new
        // registry that starts with the built-in module alone.
        LanguageDll::DestroyInstance();
        LanguageDll *languages = LanguageDll::Instance();
        QVERIFY(!languages->LoadModule(garbage.fileName()));
        QVERIFY(!languages->LoadModule(dir.filePath(QStringLiteral("missing.qm"))));
        // Still 1 after two failed loads: a file that is corrupt or absent leaves no half-made
        // module in the list.
        QCOMPARE(languages->GetModules().size(), 1);
        // Only the names of the pattern count, and the bad file is passed over.
        QCOMPARE(languages->LoadModules(dir.path()), 1);
        // The built-in module plus the Italian copy. LoadModules returned 1 because it counts what
        // it loaded, not the size of the list.
        QCOMPARE(languages->GetModules().size(), 2);
        // The loaded module stands before the built-in one, and its locale comes from the content
        // of the file, since the name "kiv7000one.qm" says nothing about Italian.
        QCOMPARE(languages->GetModules().first()->LocaleName(), QStringLiteral("it_IT"));
    }

    void switchingTheProgramLanguage()
    {
        LanguageDll *languages = LanguageDll::Instance();
        // Built once, before any switch. Its text is looked up anew at each GetText call, so the
        // same object follows the program language while its argument "x" is kept.
        const MsgBase entry = AppMsg(53).AddArg(QStringLiteral("x"));
        // Both names lead to the same module. Selecting the module that is already current must
        // leave its translator working, which the Italian text below confirms.
        languages->SetProgramLanguage(QStringLiteral("it"));
        languages->SetProgramLanguage(QStringLiteral("it_IT"));
        QCOMPARE(ModuleName(languages->CurrentModule()), QStringLiteral("kiv7000it.qm"));
        QCOMPARE(entry.GetText(), QStringLiteral("File non trovato: x"));

        // The previous translator leaves the application, so nothing Italian remains.
        languages->SetProgramLanguage(QStringLiteral("de_CH"));
        QCOMPARE(ModuleName(languages->CurrentModule()), QStringLiteral("kiv7000dech.qm"));
        QCOMPARE(entry.GetText(), QStringLiteral("Datei nicht gefunden (Schweiz): x"));
        // Asks the application instead of a module, which shows that the translator is really
        // installed there and not merely recorded as current in the registry.
        QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"),
                 QStringLiteral("Abbrechen"));

        // A language without module falls back to English.
        languages->SetProgramLanguage(QStringLiteral("es"));
        QCOMPARE(languages->CurrentModule(), languages->DefaultModule());
        QCOMPARE(entry.GetText(), QStringLiteral("File not found: x"));
        // With the fallback in force, the application returns the source text, so the German
        // translator has been removed as well.
        QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"),
                 QStringLiteral("Cancel"));
    }

    void missingTextComesInTheProgramLanguage()
    {
        LanguageDll *languages = LanguageDll::Instance();
        LangModuleInfo *italian = languages->FindModule(QLocale(QStringLiteral("it")));
        QVERIFY(italian);
        // Only the German file knows this text.
        QCOMPARE(italian->Translate("AppMsg", "Invalid file format"),
                 QStringLiteral("Invalid file format"));
        languages->SetProgramLanguage(QStringLiteral("de"));
        // The same call on the same module now answers in German, because the fallback depends on
        // the program language at the time of the call. The pointer found earlier stays usable
        // across the switch.
        QCOMPARE(italian->Translate("AppMsg", "Invalid file format"),
                 QStringLiteral("Ungültiges Dateiformat"));
        // The default module does not take that way: it keeps to the source text even while German
        // is selected.
        QCOMPARE(languages->DefaultModule()->Translate("AppMsg", "Invalid file format"),
                 QStringLiteral("Invalid file format"));
        // A null source text is allowed and gives an empty string, from a file module and from the
        // built-in one alike.
        QCOMPARE(italian->Translate("AppMsg", nullptr), QString());
        QCOMPARE(languages->DefaultModule()->Translate("AppMsg", nullptr), QString());
    }

    void countFilledByModules()
    {
        LanguageDll *languages = LanguageDll::Instance();
        LangModuleInfo *italian = languages->FindModule(QLocale(QStringLiteral("it")));
        QVERIFY(italian);
        // The count 2 replaces the placeholder in the translated text, so the module does the
        // filling itself and callers must not do it again.
        QCOMPARE(italian->Translate("AppText", "Copy rows", nullptr, 2),
                 QStringLiteral("Copia di 2 righe"));
        // Every %n is replaced, not just the first: with 5, "%n of %n" becomes "5 of 5".
        QCOMPARE(languages->DefaultModule()->Translate("Fixture", "%n of %n", nullptr, 5),
                 QStringLiteral("5 of 5"));
        // Without a count the placeholders stay as they are, so leaving the argument out is not
        // the same as passing a number.
        QCOMPARE(languages->DefaultModule()->Translate("Fixture", "%n of %n"),
                 QStringLiteral("%n of %n"));
        // A text the module lacks goes through the application's lookup, which fills it too.
        QCOMPARE(italian->Translate("Fixture", "%n left", nullptr, 4), QStringLiteral("4 left"));
    }

    void destroyingRemovesTheTranslators()
    {
        // French is selected and checked first; otherwise the English answer after the destruction
        // would prove nothing.
        LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"),
                 QStringLiteral("Annuler"));
        // Destroying the registry must also take its translator out of the application, or lookups
        // would go on answering in French.
        LanguageDll::DestroyInstance();
        QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"),
                 QStringLiteral("Cancel"));
        // Instance builds a new registry on demand. It remembers neither the loaded files nor the
        // chosen language: one module, the built-in, which is also current.
        LanguageDll *fresh = LanguageDll::Instance();
        QCOMPARE(fresh->GetModules().size(), 1);
        QCOMPARE(fresh->CurrentModule(), fresh->DefaultModule());
    }
};

// Checks the two conversions between Windows language identifiers and QLocale. An identifier holds
// the primary language in its low ten bits and the sub-language above them: 1046 is 1 * 1024 + 22,
// Portuguese with sub-language 1, and 2070 is 2 * 1024 + 22. The conversions are not exact
// inverses, as the tables and the round trips show.
class TestLanguageIds : public QObject
{
    Q_OBJECT
private slots:
    void localeFromLangId_data()
    {
        QTest::addColumn<int>("langId");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("country");   // -1: whatever country the framework picks
        QTest::newRow("Portuguese of Brazil") << 1046 << int(QLocale::Portuguese)
                                              << int(QLocale::Brazil);
        QTest::newRow("Portuguese of Portugal") << 2070 << int(QLocale::Portuguese)
                                                << int(QLocale::Portugal);
        QTest::newRow("Spanish, sub-language 1") << 1034 << int(QLocale::Spanish)
                                                 << int(QLocale::Spain);
        // 0x0C0A is 3 * 1024 + 10, and 1034 is 1 * 1024 + 10. Both stand for Spanish of Spain, so
        // two identifiers share one locale.
        QTest::newRow("Spanish, sub-language 3") << 0x0C0A << int(QLocale::Spanish)
                                                 << int(QLocale::Spain);
        QTest::newRow("Spanish of Mexico") << 2058 << int(QLocale::Spanish)
                                           << int(QLocale::Mexico);
        QTest::newRow("Italian of Italy") << 0x0410 << int(QLocale::Italian) << -1;
        QTest::newRow("German of Switzerland") << 0x0807 << int(QLocale::German) << -1;
        QTest::newRow("Arabic") << 1 << int(QLocale::Arabic) << -1;
        QTest::newRow("Chinese") << 4 << int(QLocale::Chinese) << -1;
        QTest::newRow("Norwegian") << 20 << int(QLocale::NorwegianBokmal) << -1;
        QTest::newRow("Turkish") << 31 << int(QLocale::Turkish) << -1;
        // A primary language the conversion does not know gives the C locale instead of a guess;
        // zero is treated the same way.
        QTest::newRow("Bulgarian unknown") << 2 << int(QLocale::C) << -1;
        QTest::newRow("Czech unknown") << 5 << int(QLocale::C) << -1;
        QTest::newRow("zero") << 0 << int(QLocale::C) << -1;
    }
    void localeFromLangId()
    {
        QFETCH(int, langId);
        QFETCH(int, language);
        QFETCH(int, country);
        const QLocale locale = QLocaleFromLangId(langId);
        QCOMPARE(int(locale.language()), language);
        // Rows with -1 check the language alone, so the Swiss German row does not promise that the
        // country survives.
        if (country >= 0)
            QCOMPARE(int(locale.country()), country);
    }

    void langIdFromLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("langId");
        // Portuguese and Spanish keep the sub-language for the countries listed with one; pt_AO
        // and es_AR fall back to the bare primary numbers 22 and 10.
        QTest::newRow("pt_BR") << "pt_BR" << 1046;
        QTest::newRow("pt_PT") << "pt_PT" << 2070;
        QTest::newRow("pt_AO") << "pt_AO" << 22;
        QTest::newRow("es_ES") << "es_ES" << 1034;
        QTest::newRow("es_MX") << "es_MX" << 2058;
        QTest::newRow("es_AR") << "es_AR" << 10;
        // For the other languages the country is dropped: de_CH gives 7, not the 0x0807 accepted
        // in the other direction.
        QTest::newRow("de_CH") << "de_CH" << 7;
        QTest::newRow("it_IT") << "it_IT" << 16;
        QTest::newRow("nb_NO") << "nb_NO" << 20;
        QTest::newRow("sv_SE") << "sv_SE" << 29;
        QTest::newRow("he_IL") << "he_IL" << 13;
        // Zero is the answer for a language without a known identifier, so callers can tell it
        // from a real one.
        QTest::newRow("bg_BG unknown") << "bg_BG" << 0;
        QTest::newRow("C") << "C" << 0;
    }
    void langIdFromLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, langId);
        QCOMPARE(LangIdFromQLocale(QLocale(locale)), langId);
    }

    void roundTrips()
    {
        QCOMPARE(LangIdFromQLocale(QLocaleFromLangId(1046)), 1046);
        QCOMPARE(QLocaleFromLangId(0x0C0A).name(), QStringLiteral("es_ES"));
        // The way back is not lossless: 0x0C0A (3082) becomes es_ES, and es_ES is written as 1034.
        QCOMPARE(LangIdFromQLocale(QLocaleFromLangId(0x0C0A)), 1034);
        // Every known primary language other than Spanish and Portuguese maps back to itself.
        const int primaries[] = {1, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21,
                                 25, 29, 31};
        for (int primary : primaries)
            QCOMPARE(LangIdFromQLocale(QLocaleFromLangId(primary)), primary);
    }
};

int main(int argc, char **argv)
{
    // Translators are installed in the application object, so it must exist before the languages
    // are started and still exist when the registry is destroyed at the end.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // TestLangDll has no init slot of its own and relies on the modules loaded here.
    StartLanguages();
    // The result is kept in a variable so that the registry can be taken down before main returns
    // it.
    const int status =
        kivtest::RunTestClasses<TestLangDll, TestLanguageRegistry, TestLanguageIds>(argc, argv);
    LanguageDll::DestroyInstance();
    return status;
}

#include "tst_langdll.moc"
