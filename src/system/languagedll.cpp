/*
 * Keeps the loaded translation modules beside a built-in English one, finds the module that suits
 * a locale and makes its translator the application's. Files are loaded first; a language change
 * then looks a module up, installs its translator and removes the previous one. The single
 * instance is created on first request and lives until it is destroyed explicitly. Two free
 * functions convert between Windows language identifiers and locales through one shared table.
 */
#include "languagedll.h"

#include "cprogrversion.h"
#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

LanguageDll *g_instance = nullptr;

// Primary language numbers of the Windows language identifiers we know.
struct LangIdLanguage
{
    int primary;
    QLocale::Language language;
};

// Each number and each language occurs once, so a search from either side stops at the only
// possible entry.
constexpr LangIdLanguage kLangIdLanguages[] = {
    {1, QLocale::Arabic},     {4, QLocale::Chinese},    {6, QLocale::Danish},
    {7, QLocale::German},     {8, QLocale::Greek},      {9, QLocale::English},
    {10, QLocale::Spanish},   {11, QLocale::Finnish},   {12, QLocale::French},
    {13, QLocale::Hebrew},    {14, QLocale::Hungarian}, {16, QLocale::Italian},
    {17, QLocale::Japanese},  {18, QLocale::Korean},    {19, QLocale::Dutch},
    {20, QLocale::NorwegianBokmal},                     {21, QLocale::Polish},
    {22, QLocale::Portuguese}, {25, QLocale::Russian},  {29, QLocale::Swedish},
    {31, QLocale::Turkish},
};

constexpr int kPrimarySpanish = 10;
constexpr int kPrimaryPortuguese = 22;
constexpr int kSubLanguageShift = 10;

// The primary language fills the low ten bits and the sublanguage sits above them: primary 22 with
// sublanguage 1 gives 22 + 1024 = 1046.
constexpr int LangId(int primary, int subLanguage)
{
    return primary | (subLanguage << kSubLanguageShift);
}

bool SameLanguage(const QLocale &a, const QLocale &b) { return a.language() == b.language(); }

bool SameLocale(const QLocale &a, const QLocale &b)
{
    return a.language() == b.language() && a.country() == b.country();
}

} // namespace

LanguageDll::LanguageDll() : builtIn(std::make_unique<LangModuleInfo>())
{
    // Never null from here on: SetProgramLanguage() dereferences it without a check. It borrows a
    // module that this object owns.
    current = builtIn.get();
}

LanguageDll::~LanguageDll()
{
    // Without an application no translator is installed, and asking to remove one warns.
    if (!QCoreApplication::instance())
        return;
    for (const auto &module : modules) {
        if (QTranslator *translator = module->GetTranslator())
            QCoreApplication::removeTranslator(translator);
    }
}

LanguageDll *LanguageDll::Instance()
{
    if (!g_instance)
        g_instance = new LanguageDll;
    return g_instance;
}

// Null when nothing has asked for the instance yet; unlike Instance(), it creates none.
LanguageDll *LanguageDll::ExistingInstance()
{
    return g_instance;
}

void LanguageDll::DestroyInstance()
{
    delete g_instance;
    // Cleared so that a later Instance() builds a fresh object, with English alone, instead of
    // returning a dangling pointer.
    g_instance = nullptr;
}

bool LanguageDll::LoadModule(const QString &fileName)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName))
        return false;
    // The module takes over the translator and reads its locale from it, so the file must be
    // loaded before this step. A file that fails to load leaves the list as it was.
    modules.push_back(std::make_unique<LangModuleInfo>(fileName, std::move(translator)));
    return true;
}

int LanguageDll::LoadModules(const QString &folder)
{
    const QDir dir(folder);
    // Sorted by name because load order matters: FindModule() returns the first match, so of two
    // files for the same locale the earlier name wins.
    const QStringList names =
        dir.entryList(QStringList(GetTranslationFilePattern()), QDir::Files, QDir::Name);
    int loaded = 0;
    for (const QString &name : names) {
        if (LoadModule(dir.absoluteFilePath(name)))
            ++loaded;
    }
    return loaded;
}

int LanguageDll::LoadCompleteModules(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList(GetTranslationFilePattern()), QDir::Files, QDir::Name);
    int loaded = 0;
    for (const QString &name : names) {
        if (!LoadModule(dir.absoluteFilePath(name)))
            continue;
        // Never installed yet, so dropping it touches no application state.
        if (modules.back()->IsComplete())
            ++loaded;
        else
            modules.pop_back();
    }
    return loaded;
}

LangModuleInfo *LanguageDll::FindModule(const QLocale &locale) const
{
    // The C locale stands for "follow the system". QLocale also yields it for a name it cannot
    // parse, so SetProgramLanguage() with such a name picks the system's language.
    const QLocale wanted = locale.language() == QLocale::C ? QLocale::system() : locale;
    // A file that does not name its language has the C locale; it must never be chosen for
    // a locale, not even when the system locale itself is C.
    if (wanted.language() == QLocale::C)
        return nullptr;
    // Four passes, from exact to loose: language and country among the files, then in English,
    // then language alone in the same order. For en_US the built-in module beats an en_GB file,
    // but for en_AU that en_GB file beats the built-in one.
    for (const auto &module : modules) {
        if (SameLocale(module->GetLocale(), wanted))
            return module.get();
    }
    if (SameLocale(builtIn->GetLocale(), wanted))
        return builtIn.get();
    for (const auto &module : modules) {
        if (SameLanguage(module->GetLocale(), wanted))
            return module.get();
    }
    if (SameLanguage(builtIn->GetLocale(), wanted))
        return builtIn.get();
    return nullptr;
}

LangModuleInfo *LanguageDll::GetModuleOrDefault(const QLocale &locale) const
{
    LangModuleInfo *module = FindModule(locale);
    // English is the last resort, so callers get a module for any locale.
    return module ? module : builtIn.get();
}

void LanguageDll::SetProgramLanguage(const QString &localeName)
{
    LangModuleInfo *module = GetModuleOrDefault(QLocale(localeName));
    // Reinstalling the same translator would send every window a needless language change.
    if (module == current)
        return;
    // Install before removing, so the application is never left without the new language;
    // each change makes the framework tell every window.
    if (QTranslator *translator = module->GetTranslator())
        QCoreApplication::installTranslator(translator);
    // Built-in English has no translator: switching to it only removes the old one, and switching
    // from it only installs.
    if (QTranslator *previous = current->GetTranslator())
        QCoreApplication::removeTranslator(previous);
    current = module;
}

QVector<LangModuleInfo *> LanguageDll::GetModules() const
{
    QVector<LangModuleInfo *> list;
    list.reserve(int(modules.size()) + 1);
    for (const auto &module : modules)
        list.append(module.get());
    // English comes last, after the files in load order. The pointers remain owned by this object.
    list.append(builtIn.get());
    return list;
}

LangModuleInfo *LanguageDll::GetSystemModule() const
{
    return GetModuleOrDefault(QLocale(QLocale::system().name()));
}

QLocale QLocaleFromLangId(int langId)
{
    // Example: 2058 has 10 in its low ten bits and 2 above them, hence Spanish, Mexico. The 0x3F
    // mask drops bits beyond the six of the sublanguage.
    const int primary = langId & ((1 << kSubLanguageShift) - 1);
    const int subLanguage = (langId >> kSubLanguageShift) & 0x3F;
    for (const LangIdLanguage &entry : kLangIdLanguages) {
        if (entry.primary != primary)
            continue;
        QLocale::Country country = QLocale::AnyCountry;
        if (primary == kPrimarySpanish) {
            // Two sublanguages lead to Spain, so 1034 and 3082 both give es_ES, while the way back
            // yields 1034 only.
            if (subLanguage == 1 || subLanguage == 3)
                country = QLocale::Spain;
            else if (subLanguage == 2)
                country = QLocale::Mexico;
        } else if (primary == kPrimaryPortuguese) {
            if (subLanguage == 1)
                country = QLocale::Brazil;
            else if (subLanguage == 2)
                country = QLocale::Portugal;
        }
        // With AnyCountry QLocale chooses the language's usual country itself.
        return QLocale(entry.language, country);
    }
    return QLocale::c();
}

int LangIdFromQLocale(const QLocale &locale)
{
    for (const LangIdLanguage &entry : kLangIdLanguages) {
        if (entry.language != locale.language())
            continue;
        if (entry.primary == kPrimaryPortuguese) {
            if (locale.country() == QLocale::Brazil)
                return LangId(kPrimaryPortuguese, 1);
            if (locale.country() == QLocale::Portugal)
                return LangId(kPrimaryPortuguese, 2);
        } else if (entry.primary == kPrimarySpanish) {
            if (locale.country() == QLocale::Mexico)
                return LangId(kPrimarySpanish, 2);
            if (locale.country() == QLocale::Spain)
                return LangId(kPrimarySpanish, 1);
        }
        // Other languages and countries return the primary number without a sublanguage: German
        // read from 1031 goes back as 7, which still reads as German. A language outside the table
        // gives 0.
        return entry.primary;
    }
    return 0;
}
