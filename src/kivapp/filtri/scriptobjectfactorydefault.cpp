/*
 * Makes the application and document objects of a script run and leaves the Ui object null.
 * CreateDocument relies on CreateApplication having been called with the same engine, as it takes
 * the script's id from there.
 */
#include "scriptobjectfactorydefault.h"

#include "ifilter.h"
#include "scriptobjects.h"

#include <QScriptEngine>

namespace ScriptObjects {

QObject *DefaultObjectFactory::CreateApplication(const QString &filterId,
                                                 const QString &documentFolder,
                                                 QScriptEngine *engine)
{
    return new Application(filterId, documentFolder, engine);
}

QObject *DefaultObjectFactory::CreateDocument(KivCartella *document, const FilterContext *cursor,
                                              QObject *parent)
{
    // The parent has to be the engine itself; another object or null gives no document object.
    auto *engine = qobject_cast<QScriptEngine *>(parent);
    if (!engine)
        return nullptr;
    // The run's application knows the script's id, which keys the script's settings.
    auto *application = engine->findChild<Application *>(QString(), Qt::FindDirectChildrenOnly);
    Document *object = application ? application->CreateDocument(document)
                                   : new Document(document, QString(), engine);
    // Null for the input document of exec, whose cursor and selection are then not set.
    if (cursor) {
        object->SetCursor(cursor->tableName, cursor->rowNr, cursor->columnName);
        object->SetSelection(cursor->selectionTop, cursor->selectionBottom);
    }
    return object;
}

QObject *DefaultObjectFactory::CreateUi(const QString &, const QString &, QScriptEngine *)
{
    // The Ui object shows dialogs: the window layer's factory makes it.
    return nullptr;
}

} // namespace ScriptObjects
