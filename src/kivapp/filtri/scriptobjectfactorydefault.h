#pragma once

#include "scriptobjectfactory.h"

namespace ScriptObjects {

// The application and document objects of a run; the Ui object is left to the window layer
// (none here: the run gives scripts an empty one).
class DefaultObjectFactory : public ScriptObjectFactory
{
public:
    QObject *CreateApplication(const QString &filterId, const QString &documentFolder,
                               QScriptEngine *engine) override;
    QObject *CreateDocument(KivCartella *document, const FilterContext *cursor,
                            QObject *parent) override;
    QObject *CreateUi(const QString &filterFolder, const QString &workingFolder,
                      QScriptEngine *engine) override;
};

} // namespace ScriptObjects
