#pragma once

#include "translationcheckresult.h"
#include "translationvisitor.h"

#include <QList>

// Checks each message of the translation sources: unfinished messages, translations left
// empty although finished, and field-name texts (names separated by ";") whose first name is
// no identifier or whose translation changes the number of names. Collects the findings in
// the order found; only appends.
class TranslationCheckVisitor final : public TranslationVisitor
{
public:
    void VisitMessage(const QDomElement &message, const QString &context,
                      const QString &fileName) override;

    // Whether the text is its own identifier form: a valid field name.
    static bool IsValidFieldName(const QString &part);

    QList<TranslationCheckResult> results;
};
