#pragma once

#include "carrotonda.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QWindow>
#include <QObject>
#include <QScriptEngine>
#include <QScriptEngineAgent>
#include <QVector>

class QTimer;

// Aborts the evaluation running in a script engine after a delay. Scripts run on the GUI
// thread, so the guard's timers fire only while the engine processes events (its users set
// the engine's process-events interval); as a delay runs out the guard has the engine process
// events more often, so that the abort comes close to its time and not up to an interval late.
// The timers are the guard's children: a guard destroyed before its delay never aborts a later
// evaluation.
//
// The time limit counts working time only: while a modal dialog opened during the run waits for
// the user (the progress service suspended for it, or a form the script runs modally) the clock
// stands still, so a user who takes time to answer does not lose the script's work. Script code
// that such a dialog runs (a form's connections) counts, and once the limit has passed it is
// stopped whenever it starts. A pause of the progress service without a dialog still counts.
class InterrompiScriptEngine : public QObject
{
    Q_OBJECT
public:
    // A negative limit starts no timer.
    InterrompiScriptEngine(QScriptEngine *engine, int timeOut);
    ~InterrompiScriptEngine() override;

    // Whether the time limit has fired.
    [[nodiscard]] bool IsTimedOut() const { return m_timedOut; }

public slots:
    void Interrompi();
    void InterrompiRitardato(int timeOut);
    void InterrompiRitardato();

private slots:
    void CountTime();

private:
    bool IsWaitingForDialog() const;
    // Whether the engine is inside a call of a program object's slot or property.
    static bool IsInProgramCall(QScriptEngine *engine);
    void Tighten();

    QScriptEngine *m_engine; // not owned
    QTimer *m_ticker = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastReading = 0;
    qint64 m_counted = 0;
    int m_limit = -1;
    bool m_timedOut = false;
    // Moments (of m_clock) of the delayed aborts still to come.
    QList<qint64> m_aborts;
    // The modal window up when the guard started (the run's own surroundings), not owned.
    QPointer<QWindow> m_modalAtStart;
    // The engine's own interval, given back when the guard ends; -1 while unchanged.
    int m_engineInterval = -1;
};

// Follows the calls of a run: whether the innermost one is a call into the program (a slot of
// a program object, such as a form's exec) or script code. The guard above asks it while a
// modal window is up. Installed by kiv::WatchScriptCalls once a run can open windows of its own
// (it slows every call a little); owned by the engine.
class ScriptCallWatcher : public QScriptEngineAgent
{
public:
    explicit ScriptCallWatcher(QScriptEngine *engine);
    ~ScriptCallWatcher() override;

    void functionEntry(qint64 scriptId) override;
    void functionExit(qint64 scriptId, const QScriptValue &returnValue) override;

    [[nodiscard]] bool IsInProgramCall() const { return !m_calls.isEmpty() && m_calls.last(); }

private:
    // Per call, innermost last: whether it is a call into the program.
    QVector<bool> m_calls;
};

namespace kiv {
// Installs the call watcher on the engine unless it has an agent already.
void WatchScriptCalls(QScriptEngine *engine);
} // namespace kiv

// A script engine that carries, for the code that evaluates formulas in it, the context object
// it was made with and a reference to its user.
class KivScript : public QScriptEngine
{
    Q_OBJECT
public:
    explicit KivScript(QObject *contextObject) : m_contextObject(contextObject) {}
    ~KivScript() override;

    [[nodiscard]] QObject *GetContextObject() const { return m_contextObject; }
    [[nodiscard]] void *GetOwner() const { return m_owner; }
    void SetOwner(void *owner) { m_owner = owner; }

private:
    QObject *m_contextObject; // not owned
    void *m_owner = nullptr;  // not owned
};

// The text of a script value. A value that is an object has its text made by the script's own
// code (its toString), which may never return: the engine computes it under a limit of 2000 ms.
// False when that failed or was aborted; the text is then empty.
bool ScriptValueText(QScriptEngine *engine, const QScriptValue &value, QString &text);

// Evaluates one expression with a limit of 2000 ms and gives its value as a decimal text
// rounded by the rule; the empty text when the evaluation was aborted or raised an error.
QString ValutaEspressione(QScriptEngine *engine, const QString &expression,
                          const CArrotonda &rounding);
