/*
 * Turns a finding into text: a fixed Italian description chosen by its type number, and a debug
 * form that puts its six fields on one line.
 */
#include "translationcheckresult.h"

QString TranslationCheckResult::TypeText() const
{
    switch (type) {
    case 1:
        return QStringLiteral("Traduzione non terminata");
    case 2:
        return QStringLiteral("Traduzione vuota marcata come terminata");
    case 3:
        return QStringLiteral("TipoNomeCampo con caratteri non validi");
    case 4:
        return QStringLiteral("Traduzione TipoNomeCampo con caratteri non validi");
    case 5:
        return QStringLiteral("Traduzione TipoNomeCampo con numero campi differente");
    default:
        return QString();
    }
}

QDebug operator<<(QDebug debug, const TranslationCheckResult &result)
{
    // The saver restores the caller's stream settings on return; without it nospace() would carry
    // over to whatever is streamed next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "TranslationCheckResult(" << result.isError << ", " << result.type << ", "
                    << result.source << ", " << result.translation << ", " << result.context
                    << ", " << result.fileName << ')';
    return debug;
}
