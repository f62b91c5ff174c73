#pragma once

#include <QString>

class FilterContext;
class KivCartella;
class QObject;
class QScriptEngine;

// Makes the objects a script run puts into the global object Kivano: application, document
// and Ui. The program installs its factory at start-up (ScriptObjects::DefaultObjectFactory
// makes the application and document objects, the window layer's UiObjectFactory adds the Ui
// object); this library never creates widgets. Without one each member is an empty object.
//
// Every object returned has the given parent, the run's engine.
class ScriptObjectFactory
{
public:
    virtual ~ScriptObjectFactory() = default;

    virtual QObject *CreateApplication(const QString &filterId, const QString &documentFolder,
                                       QScriptEngine *engine) = 0;
    // The document object over the document, or over no document; with a context its cursor
    // and selection are set from it.
    virtual QObject *CreateDocument(KivCartella *document, const FilterContext *cursor,
                                    QObject *parent) = 0;
    virtual QObject *CreateUi(const QString &filterFolder, const QString &workingFolder,
                              QScriptEngine *engine) = 0;
};

namespace kiv {
// The installed factory (not owned), or null; returns the one installed before.
ScriptObjectFactory *SetScriptObjectFactory(ScriptObjectFactory *factory);
ScriptObjectFactory *GetScriptObjectFactory();
} // namespace kiv
