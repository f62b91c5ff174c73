#include "langmoduleinfo.h"

#include "applocaleinfo.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// A translation file names its own language by translating these entries.
constexpr char kSelfContext[] = "LangModuleInfo";
constexpr char kLocaleSource[] = "en_US";
constexpr char kLocaleComment[] =
    "Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 "
    "language code, and country is an uppercase, two-letter ISO 3166 country code";
constexpr char kNameSource[] = "English";
constexpr char kNameLocalComment[] = "Language name in the locale language";
constexpr char kNameEnglishComment[] = "Language name in english";
constexpr char kCode3Source[] = "enu";
constexpr char kCode3Comment[] = "Language three characters abbreviation";
// Written by the build's translation tool, never by hand; kept in step with it.
constexpr char kCompleteSource[] = "complete";
constexpr char kCompleteComment[] =
    "Every text of the program is translated (written by the build)";

} // namespace

LangModuleInfo::LangModuleInfo() : locale(QString::fromLatin1(kLocaleSource)) {}

LangModuleInfo::LangModuleInfo(const QString &fileName, std::unique_ptr<QTranslator> translator)
    : fileName(fileName), translator(std::move(translator))
{
    // A file without the entry gives an empty name, hence the neutral C locale.
    locale = QLocale(LocaleName());
}

LangModuleInfo::~LangModuleInfo() = default;

QString LangModuleInfo::SelfDescription(const char *sourceText, const char *comment) const
{
    if (!translator)
        return QString::fromLatin1(sourceText);
    return translator->translate(kSelfContext, sourceText, comment);
}

QString LangModuleInfo::LocaleName() const
{
    return SelfDescription(kLocaleSource, kLocaleComment);
}

QString LangModuleInfo::GetLanguageNameLocal() const
{
    return SelfDescription(kNameSource, kNameLocalComment);
}

QString LangModuleInfo::GetLanguageNameEnglish() const
{
    return SelfDescription(kNameSource, kNameEnglishComment);
}

QString LangModuleInfo::GetLanguageCode3() const
{
    return SelfDescription(kCode3Source, kCode3Comment);
}

bool LangModuleInfo::IsComplete() const
{
    return !translator ||
           !translator->translate(kSelfContext, kCompleteSource, kCompleteComment).isEmpty();
}

QString LangModuleInfo::Translate(const char *context, const char *sourceText,
                                  const char *comment, int n) const
{
    if (!sourceText)
        return QString();
    if (translator) {
        QString text = translator->translate(context, sourceText, comment, n);
        if (!text.isEmpty()) {
            ReplacePercentN(text, n);
            return text;
        }
        // The application's lookup falls back to the source text and fills "%n" itself.
        return QCoreApplication::translate(context, sourceText, comment, n);
    }
    QString text = QString::fromLatin1(sourceText);
    ReplacePercentN(text, n);
    return text;
}
