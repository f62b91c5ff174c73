/*
 * Runs a script filter once, from a new engine to the text left in the context. Esegui fills the
 * engine's global object, evaluates the conversion library, the files named by "includejs" and the
 * filter's own text in that order, then evaluates exec(inData) and takes its value as outData. A
 * step that fails records why through SetError, SetException or SetAborted, and the run ends
 * there. The steps share the cancel flag and the guard of the run, both of which Esegui sets up
 * and resets. The factory is installed beforehand; without it scripts find empty objects.
 */
#include "boundedinput.h"
#include "interrompiscriptengine.h"
#include "kivcartella.h"
#include "scriptdataconvertionfunctions.h"
#include "scriptfilter.h"
#include "scriptmsg.h"
#include "scriptobjectfactory.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QScriptContext>
#include <QScriptEngine>
#include <QStandardPaths>
#include <QTextCodec>
#include <QtDebug>

#include <memory>

namespace {

ScriptObjectFactory *&InstalledFactory()
{
    static ScriptObjectFactory *factory = nullptr;
    return factory;
}

QScriptValue ScriptDebug(QScriptContext *context, QScriptEngine *engine)
{
    if (context->argumentCount() > 0)
        qDebug().noquote() << context->argument(0).toString();
    return engine->undefinedValue();
}

// Stored as a plain value in place of whatever the script defined: a setter of its own would
// run outside any evaluation, where nothing could stop it.
constexpr QScriptValue::PropertyFlags kPlainProperty = QScriptValue::PropertyFlags();

QObject *EmptyObject(QObject *parent)
{
    return new QObject(parent);
}

} // namespace

namespace kiv {
ScriptObjectFactory *SetScriptObjectFactory(ScriptObjectFactory *factory)
{
    ScriptObjectFactory *previous = InstalledFactory();
    InstalledFactory() = factory;
    return previous;
}

ScriptObjectFactory *GetScriptObjectFactory()
{
    return InstalledFactory();
}
} // namespace kiv

void ScriptFilter::SetException(QScriptEngine *engine)
{
    const QScriptValue exception = engine->uncaughtException();
    m_backtrace = engine->uncaughtExceptionBacktrace();
    m_errorLine = engine->uncaughtExceptionLineNumber();
    // The value, backtrace and line are read before this, as the engine drops them with the
    // exception.
    engine->clearExceptions();
    // An exception whose text never comes was thrown to outlast the limit.
    if (!ScriptValueText(engine, exception, m_errorText))
        m_errorText = ScriptMsg(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT).GetText();
}

// A cancel takes precedence over the limit when both occurred. The flag must still hold, so this
// is called before Esegui resets it.
void ScriptFilter::SetAborted()
{
    SetError(m_canceled ? ScriptMsg(ScriptMsg::SCRIPT_ABORTED_BY_USER).GetText()
                        : ScriptMsg(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT).GetText());
}

bool ScriptFilter::IsRunOver()
{
    if (!m_canceled && !(m_guard && m_guard->IsTimedOut()))
        return false;
    SetAborted();
    return true;
}

bool ScriptFilter::IncludiFile(QScriptEngine *engine, const QString &path)
{
    // The test is for the two characters anywhere, so "lib/a..b.js" is refused as well as
    // "../b.js".
    if (path.contains(QLatin1String(".."))) {
        SetError(ScriptMsg(ScriptMsg::SECURITY_ERROR_PATH_WITH_PARENT_FOLDER).GetText());
        return false;
    }
    QByteArray bytes;
    const kiv::InputCheck read = kiv::ReadBoundedFile(path, MaxScriptBytes, bytes);
    if (read.GetOutcome() == kiv::InputCheck::Missing) {
        ScriptMsg message(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND);
        message.AddArg(path);
        SetError(message.GetText());
        return false;
    }
    if (!read.IsOk()) {
        SetError(kiv::NotReadText(read, path));
        return false;
    }
    // A byte order mark selects the codec; bytes without one are read as UTF-8.
    const QString text =
        QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
    if (IsRunOver())
        return false;
    const QScriptValue result = engine->evaluate(text, path, 1);
    // Tested before the validity of the result, because a throwing script yields the thrown value,
    // which is valid.
    if (engine->hasUncaughtException()) {
        SetException(engine);
        return false;
    }
    // Cut short by the limit or the cancel: going on would run the filter with half its
    // definitions and no limit left.
    if (!result.isValid()) {
        SetAborted();
        return false;
    }
    return true;
}

// outData is emptied first and set only once exec's value has become text, so an earlier failure
// leaves it empty.
bool ScriptFilter::Esegui(FilterContext &context)
{
    SetError(QString());
    context.outData.clear();
    m_canceled = false;
    if (!m_readError.isEmpty()) {
        SetError(m_readError);
        return false;
    }

    // With m_noTimeout set the header is not consulted: a header of 5000 then gives -1, no limit,
    // instead of 5000 milliseconds.
    const int timeOut = m_noTimeout ? -1 : GetTimeout();
    ScriptObjectFactory *factory = InstalledFactory();
    // Becomes null by itself if the engine deletes the object, so the delete after the block
    // cannot free it twice.
    QPointer<QObject> inputDocument;
    bool success = false;
    {
        QScriptEngine engine;
        InterrompiScriptEngine guard(&engine, timeOut);
        m_guard = &guard;
        // Lets events through about every 500 ms of evaluation; otherwise a cancel could not
        // arrive while a script is running.
        engine.setProcessEventsInterval(500);

        WaitToolOperation operation(GetDescrizione(), 1);
        QMetaObject::Connection cancelConnection;
        if (WaitTool *tool = WaitTool::Instance()) {
            // The flag is set before the interruption so that the step cut short reports the user
            // and not the limit. As the context object, guard also ends the connection when
            // destroyed.
            cancelConnection = QObject::connect(tool, &WaitTool::canceled, &guard, [this, &guard]() {
                m_canceled = true;
                guard.InterrompiRitardato();
            });
        }
        // A lambda, so that each early return still reaches the disconnect, End and the reset of
        // m_guard below.
        success = [&]() {
            QScriptValue global = engine.globalObject();
            global.setProperty(QStringLiteral("qDebug"), engine.newFunction(ScriptDebug, 1));
            QObject *kivanoObject = new QObject(&engine);
            QScriptValue kivano = engine.newQObject(kivanoObject);
            global.setProperty(QStringLiteral("Kivano"), kivano);

            const QString documentFolder =
                context.document ? context.document->GetDirectory() : QString();
            // Made before any document object: the default factory finds the script's id through
            // the application among the engine's children.
            QObject *application =
                factory ? factory->CreateApplication(GetId(), documentFolder, &engine) : nullptr;
            kivano.setProperty(QStringLiteral("application"),
                               engine.newQObject(application ? application : EmptyObject(&engine)));
            kivano.setProperty(QStringLiteral("Converter"),
                               engine.newQObject(new ScriptObjects::ScriptDataConvertionFunctions(&engine)));

            kiv::RegisterFilterResources();
            if (!IncludiFile(&engine, QStringLiteral(":/kiv70/kivapp/filtri/scriptdataconv.js")))
                return false;

            QObject *document =
                factory ? factory->CreateDocument(context.document, &context, &engine) : nullptr;
            kivano.setProperty(QStringLiteral("document"),
                               engine.newQObject(document ? document : EmptyObject(&engine)));
            // Without a document, or with one that has no folder, the Ui object works from the
            // user's documents folder.
            const QString workingFolder =
                documentFolder.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                    : documentFolder;
            QObject *ui = factory ? factory->CreateUi(m_folder, workingFolder, &engine) : nullptr;
            kivano.setProperty(QStringLiteral("Ui"),
                               engine.newQObject(ui ? ui : EmptyObject(&engine)));

            // The files share one global object, so an include can use what earlier ones define.
            // With folder "/f" the header value "lib/a.js" gives "/f/lib/a.js".
            for (const QString &include : ReadScriptHeaderAll(QStringLiteral("includejs"))) {
                if (include.isEmpty())
                    continue;
                // Without a folder the name would be looked for from the root of the disk.
                if (m_folder.isEmpty()) {
                    ScriptMsg message(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND);
                    message.AddArg(include);
                    SetError(message.GetText());
                    return false;
                }
                if (!IncludiFile(&engine, m_folder + QLatin1Char('/') + include))
                    return false;
            }

            if (IsRunOver())
                return false;
            const QScriptValue scriptResult = engine.evaluate(m_scriptText, m_filePath, 1);
            if (engine.hasUncaughtException()) {
                SetException(&engine);
                return false;
            }
            // The flag is tested too, since a cancel can arrive when the evaluation still ends
            // with a valid value.
            if (m_canceled || !scriptResult.isValid()) {
                SetAborted();
                return false;
            }

            // Asked in the engine: a script's own getter of "exec" is bounded there.
            const QScriptValue hasExec =
                engine.evaluate(QStringLiteral("typeof exec === 'function'"), m_filePath, 1);
            if (engine.hasUncaughtException()) {
                SetException(&engine);
                return false;
            }
            if (m_canceled || !hasExec.isValid()) {
                SetAborted();
                return false;
            }
            // typeof gives "undefined" for an undeclared name instead of throwing, so a script
            // without exec ends here with its own message.
            if (!hasExec.toBool()) {
                SetError(ScriptMsg(ScriptMsg::ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND).GetText());
                return false;
            }
            if (GetInputFormat() == INPUT_FORMAT_AC2) {
                // The engine is its parent, so that it can answer with values of the engine;
                // the script owns it all the same.
                QObject *input =
                    factory ? factory->CreateDocument(context.inDocument, nullptr, &engine) : nullptr;
                inputDocument = input ? input : EmptyObject(nullptr);
                global.setProperty(QStringLiteral("inData"),
                                   engine.newQObject(inputDocument, QScriptEngine::ScriptOwnership),
                                   kPlainProperty);
            } else {
                global.setProperty(QStringLiteral("inData"), QScriptValue(context.inData),
                                   kPlainProperty);
            }

            if (IsRunOver())
                return false;
            const QScriptValue value = engine.evaluate(QStringLiteral("exec(inData)"), m_filePath, 1);
            if (engine.hasUncaughtException()) {
                SetException(&engine);
                return false;
            }
            if (m_canceled || !value.isValid()) {
                SetAborted();
                return false;
            }
            QString result;
            if (!ScriptValueText(&engine, value, result)) {
                SetError(ScriptMsg(ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT).GetText());
                return false;
            }
            context.outData = result;
            // A script reports a failure by its return value: "@Error: No rows" gives the error
            // "No rows", 7 being the length of the prefix. outData keeps the whole text.
            if (context.outData.startsWith(QLatin1String("@Error:"))) {
                const QString text = context.outData.mid(7).trimmed();
                const QByteArray key = text.toUtf8();
                const QString translated =
                    QCoreApplication::translate("ScriptFilter", key.constData());
                SetError(translated != QString::fromUtf8(key) ? translated : text);
                return false;
            }
            return true;
        }();
        QObject::disconnect(cancelConnection);
        operation.End();
        // Reset before the guard is destroyed at the end of the block, or IsRunOver would later
        // read a dead object.
        m_guard = nullptr;
    }
    // The engine is gone; an input document it did not collect goes too.
    delete inputDocument.data();
    m_canceled = false;
    return success;
}
