#pragma once

#include <QDebug>
#include <QString>

// One finding of the translation checker: whether it is an error, its type (1 unfinished,
// 2 empty but finished, 3 to 5 malformed field-name texts), the message's texts and where it
// was found. A plain value; the checker keeps findings in the order found.
class TranslationCheckResult
{
public:
    TranslationCheckResult() = default;
    // Context and file name stay empty; the checker sets them before storing the finding.
    TranslationCheckResult(int isError, int type, const QString &source, const QString &translation)
        : isError(isError), type(type), source(source), translation(translation)
    {
    }

    // The type's text; empty for a type outside 1 to 5.
    [[nodiscard]] QString TypeText() const;

    bool operator==(const TranslationCheckResult &other) const
    {
        return isError == other.isError && type == other.type && source == other.source &&
               translation == other.translation && context == other.context &&
               fileName == other.fileName;
    }
    bool operator!=(const TranslationCheckResult &other) const { return !(*this == other); }

    int isError = 0;
    int type = 0;
    QString source;
    QString translation;
    QString context;
    QString fileName;
};

QDebug operator<<(QDebug debug, const TranslationCheckResult &result);
