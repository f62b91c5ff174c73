/*
 * Judges one message at a time and appends what it finds to results. An unfinished message yields
 * one finding and an obsolete one none. A finished message goes through the empty-translation
 * check and then, when its source holds a semicolon and does not start with "<", through the
 * field-name checks, so one message can yield several findings. Only the field-name findings are
 * marked as errors.
 */
#include "translationcheckvisitor.h"

#include "cstringw.h"

#include <QDomElement>
#include <QSet>

namespace {

// A translation part that names the same word twice (two runs of two blanks count too).
bool HasRepeatedWord(const QString &part)
{
    QSet<QString> words;
    // One run of two blanks still passes: "a  b" splits into "a", "" and "b", with a single empty
    // word.
    for (const QString &word : part.split(QLatin1Char(' '), Qt::KeepEmptyParts)) {
        if (words.contains(word))
            return true;
        words.insert(word);
    }
    return false;
}

} // namespace

bool TranslationCheckVisitor::IsValidFieldName(const QString &part)
{
    return CStringW::ToIdentifier(part, false) == part;
}

void TranslationCheckVisitor::VisitMessage(const QDomElement &message, const QString &context,
                                           const QString &fileName)
{
    const auto add = [&](int isError, int type, const QString &source, const QString &translation) {
        TranslationCheckResult result(isError, type, source, translation);
        result.context = context;
        result.fileName = fileName;
        results.append(result);
    };

    const QDomElement sourceElement = message.firstChildElement(QStringLiteral("source"));
    const QDomElement translationElement = message.firstChildElement(QStringLiteral("translation"));
    if (sourceElement.isNull())
        return;
    const QString kind = translationElement.attribute(QStringLiteral("type"));
    // A missing translation element counts as unfinished. The finding carries no translation text,
    // even when a draft exists.
    if (translationElement.isNull() || kind == QLatin1String("unfinished")) {
        add(0, 1, sourceElement.text(), QString());
        return;
    }
    if (kind == QLatin1String("obsolete"))
        return;

    const QString source = sourceElement.text();
    const QString translation = translationElement.text();
    // There is no return here: an empty translation still has its source name checked below, so
    // types 2 and 3 can both be reported.
    if (translation.isEmpty()) {
        const QDomElement comment = message.firstChildElement(QStringLiteral("extracomment"));
        const bool doNotTranslate =
            !comment.isNull() &&
            comment.text().contains(QLatin1String("DO NOT TRANSLATE"), Qt::CaseInsensitive);
        if (!doNotTranslate)
            add(0, 2, source, translation);
    }

    if (!source.contains(QLatin1Char(';')) || source.startsWith(QLatin1Char('<')))
        return;
    const QStringList sourceParts = source.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const QStringList translationParts = translation.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (!IsValidFieldName(sourceParts.first()))
        add(1, 3, source, translation);
    if (translation.isEmpty())
        return;
    if (!IsValidFieldName(translationParts.first()))
        add(1, 4, source, translation);
    // A different count alone is no finding. For the source "Amount;Value", "Importo;Valore;Somma"
    // passes, while "Importo,Valore" is a single part and is reported.
    if (translationParts.size() != sourceParts.size()) {
        bool differs = translationParts.size() < 2 || translation.contains(QLatin1Char(','));
        for (int i = 0; !differs && i < translationParts.size(); ++i)
            differs = HasRepeatedWord(translationParts.at(i));
        if (differs)
            add(1, 5, source, translation);
    }
}
