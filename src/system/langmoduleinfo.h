#pragma once

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

// One language module: a loaded translation file and the locale the file declares for
// itself, or the built-in English module (no file, no translator) that is always there.
// Owned by LanguageDll; owns its translator. GUI thread only.
class LangModuleInfo final
{
public:
    // The built-in English module.
    LangModuleInfo();
    // A module over a loaded translator; its locale is read from the translator.
    LangModuleInfo(const QString &fileName, std::unique_ptr<QTranslator> translator);
    ~LangModuleInfo();
    LangModuleInfo(const LangModuleInfo &) = delete;
    LangModuleInfo &operator=(const LangModuleInfo &) = delete;

    QLocale GetLocale() const { return locale; }
    QString GetFileName() const { return fileName; }
    QTranslator *GetTranslator() const { return translator.get(); }
    bool IsBuiltIn() const { return !translator; }

    // The file's description of itself; empty where the file lacks the entry.
    QString LocaleName() const;
    QString GetLanguageNameLocal() const;
    QString GetLanguageNameEnglish() const;
    QString GetLanguageCode3() const;
    // Whether the file translates every text of the program: the build adds a marker to a
    // translation source without gaps before compiling it. Always true for built-in English.
    bool IsComplete() const;

    // The text in this module's language; a text the file lacks comes in the program
    // language, else as the source. "%n" and "%Ln" receive n when n is 0 or more.
    [[nodiscard]] QString Translate(const char *context, const char *sourceText,
                                    const char *comment = nullptr, int n = -1) const;

private:
    QString SelfDescription(const char *sourceText, const char *comment) const;

    QString fileName;
    std::unique_ptr<QTranslator> translator;
    QLocale locale;
};
