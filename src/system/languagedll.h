#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class LangModuleInfo;

// The program-wide owner of the language modules: one per translation file loaded at start,
// plus the built-in English module that is always there as the fall-back. It finds the module
// for a locale and installs the translator of the program language into the application.
// Created on first use, destroyed by DestroyInstance when the application ends; owns every
// module. GUI thread only: the installed translators are the application's global state.
class LanguageDll final : public QObject
{
    Q_OBJECT
public:
    static LanguageDll *Instance();
    // The instance when one was created, else null; creates nothing.
    static LanguageDll *ExistingInstance();
    static void DestroyInstance();

    ~LanguageDll() override;

    // Loads one translation file (full path); false, and nothing added, when it is unreadable.
    bool LoadModule(const QString &fileName);
    // Loads every file of the folder matching the program's translation pattern, in name
    // order, as start-up does with the "Lang/" folder; returns how many loaded.
    int LoadModules(const QString &folder);
    // As LoadModules, but keeps only the files that translate every text of the program (the
    // build marks them, see LangModuleInfo::IsComplete): the languages the program offers.
    int LoadCompleteModules(const QString &folder);

    // The best module for the locale: same language and country first, then same language;
    // null when none. A C locale stands for the operating system's locale.
    LangModuleInfo *FindModule(const QLocale &locale) const;
    LangModuleInfo *GetModuleOrDefault(const QLocale &locale) const;
    // Installs the module of the named locale ("de_CH", "it") as the program language.
    void SetProgramLanguage(const QString &localeName);

    // The loaded modules in load order, the built-in module last.
    QVector<LangModuleInfo *> GetModules() const;
    LangModuleInfo *GetSystemModule() const;
    LangModuleInfo *CurrentModule() const { return current; }
    LangModuleInfo *DefaultModule() const { return builtIn.get(); }

private:
    LanguageDll();

    std::vector<std::unique_ptr<LangModuleInfo>> modules;
    LangModuleInfo *current = nullptr;
    std::unique_ptr<LangModuleInfo> builtIn;
};

// Windows language identifiers, which documents store as their language: primary language in
// the low 10 bits, sub-language in the high 6. Unknown languages give the C locale and 0.
QLocale QLocaleFromLangId(int langId);
int LangIdFromQLocale(const QLocale &locale);
