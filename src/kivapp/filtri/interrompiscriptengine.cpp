#include "interrompiscriptengine.h"

#include "cdecimal.h"
#include "waittool.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <limits>

namespace {
// How often the guard reads its clock while events are processed.
constexpr int kReadingIntervalMs = 20;
// Within this many of the engine's intervals of a deadline it processes events at the reading
// interval. A new interval takes effect only after the engine's next processing of events, so
// one interval is not enough.
constexpr int kIntervalsBeforeDeadline = 2;
} // namespace

InterrompiScriptEngine::InterrompiScriptEngine(QScriptEngine *engine, int timeOut)
    : m_engine(engine), m_limit(timeOut)
{
    m_clock.start();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_modalAtStart = QGuiApplication::modalWindow();
    m_ticker = new QTimer(this);
    m_ticker->setInterval(kReadingIntervalMs);
    connect(m_ticker, &QTimer::timeout, this, &InterrompiScriptEngine::CountTime);
    if (timeOut >= 0)
        m_ticker->start();
}

InterrompiScriptEngine::~InterrompiScriptEngine()
{
    if (m_engine && m_engineInterval >= 0)
        m_engine->setProcessEventsInterval(m_engineInterval);
}

bool InterrompiScriptEngine::IsWaitingForDialog() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QWindow *modal = QGuiApplication::modalWindow();
    // A run started from a modal dialog keeps that dialog up all along: only a modal window
    // opened since is one the script waits for.
    if (!modal || modal == m_modalAtStart)
        return false;
    const WaitTool *tool = WaitTool::Instance();
    if (tool && tool->IsRunning() && tool->GetEntries().last().pause)
        return true;
    // A form the script runs modally itself: the engine waits inside that call (a slot of a
    // program object), unless script code connected to the form runs at this moment.
    return m_engine && m_engine->isEvaluating() && IsInProgramCall(m_engine);
}

bool InterrompiScriptEngine::IsInProgramCall(QScriptEngine *engine)
{
    // Only the watcher knows: the engine's current context is that of the last call into the
    // program, also while script code called back from there runs.
    const auto *watcher = dynamic_cast<const ScriptCallWatcher *>(engine->agent());
    return watcher && watcher->IsInProgramCall();
}

ScriptCallWatcher::ScriptCallWatcher(QScriptEngine *engine) : QScriptEngineAgent(engine) {}

ScriptCallWatcher::~ScriptCallWatcher() = default;

void ScriptCallWatcher::functionEntry(qint64 scriptId)
{
    m_calls.append(scriptId == -1);
}

void ScriptCallWatcher::functionExit(qint64, const QScriptValue &)
{
    if (!m_calls.isEmpty())
        m_calls.removeLast();
}

namespace kiv {
void WatchScriptCalls(QScriptEngine *engine)
{
    if (engine && !engine->agent())
        engine->setAgent(new ScriptCallWatcher(engine));
}
} // namespace kiv

void InterrompiScriptEngine::Tighten()
{
    if (!m_engine || m_engineInterval >= 0)
        return;
    m_engineInterval = m_engine->processEventsInterval();
    if (m_engineInterval > kReadingIntervalMs)
        m_engine->setProcessEventsInterval(kReadingIntervalMs);
}

void InterrompiScriptEngine::CountTime()
{
    const qint64 now = m_clock.elapsed();
    bool abort = false;
    qint64 remaining = std::numeric_limits<qint64>::max();
    if (m_limit >= 0 && !m_timedOut) {
        if (!IsWaitingForDialog())
            m_counted += now - m_lastReading;
        if (m_counted >= m_limit) {
            m_timedOut = true;
            abort = true;
        } else {
            remaining = m_limit - m_counted;
        }
    } else if (m_timedOut && m_engine && m_engine->isEvaluating() && !IsWaitingForDialog()) {
        // Past the limit, script code may still be started by a form the script left open
        // (its connections run as the user works it): every start is stopped again.
        abort = true;
    }
    m_lastReading = now;
    for (int i = m_aborts.size() - 1; i >= 0; --i) {
        if (m_aborts.at(i) <= now) {
            m_aborts.removeAt(i);
            abort = true;
        } else {
            remaining = qMin(remaining, m_aborts.at(i) - now);
        }
    }
    if (m_engine && remaining <= qint64(kIntervalsBeforeDeadline) * m_engine->processEventsInterval()
                                     + kReadingIntervalMs)
        Tighten();
    if (m_aborts.isEmpty() && m_limit < 0)
        m_ticker->stop();
    if (abort)
        Interrompi();
}

void InterrompiScriptEngine::Interrompi()
{
    if (m_engine)
        m_engine->abortEvaluation(QScriptValue());
}

void InterrompiScriptEngine::InterrompiRitardato(int timeOut)
{
    m_aborts.append(m_clock.elapsed() + qMax(0, timeOut));
    if (!m_ticker->isActive())
        m_ticker->start();
}

void InterrompiScriptEngine::InterrompiRitardato()
{
    InterrompiRitardato(2000);
}

KivScript::~KivScript() = default;

bool ScriptValueText(QScriptEngine *engine, const QScriptValue &value, QString &text)
{
    text.clear();
    if (!value.isObject()) {
        text = value.toString();
        return true;
    }
    static const QString name = QStringLiteral("__kivanoValueText");
    QScriptValue global = engine->globalObject();
    QScriptValue result;
    {
        InterrompiScriptEngine guard(engine, 2000);
        // Stored as a plain value: a setter the script put on the name would run here, in no
        // evaluation that the guard could stop.
        global.setProperty(name, value, QScriptValue::PropertyFlags());
        result = engine->evaluate(QStringLiteral("String(") + name + QLatin1Char(')'));
    }
    global.setProperty(name, QScriptValue(), QScriptValue::PropertyFlags());
    if (engine->hasUncaughtException()) {
        engine->clearExceptions();
        return false;
    }
    // A script may have replaced String: only a text is taken as it is.
    if (!result.isString())
        return false;
    text = result.toString();
    return true;
}

QString ValutaEspressione(QScriptEngine *engine, const QString &expression,
                          const CArrotonda &rounding)
{
    if (!engine)
        return QString();
    InterrompiScriptEngine guard(engine, 2000);
    engine->setProcessEventsInterval(500);
    const QScriptValue value = engine->evaluate(expression, QString(), 1);
    // An error's message is no amount.
    if (!value.isValid() || value.isError() || engine->hasUncaughtException()) {
        engine->clearExceptions();
        return QString();
    }
    QString text;
    if (!ScriptValueText(engine, value, text))
        return QString();
    return CDecimal(text).GetAsQString(rounding);
}
