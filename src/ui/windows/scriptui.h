#pragma once

#include "dlgbase.h"
#include "scriptobjectfactorydefault.h"

#include <QObject>
#include <QScriptable>
#include <QScriptValue>
#include <QString>
#include <QStringList>

#include <memory>

class DatiSelezionaPeriodo;
class QScriptEngine;

namespace ScriptObjects {

// The member Ui of a script's global object Kivano: input and message dialogs, a period
// dialog, a text viewer, the help and the forms a script brings along. Every dialog is modal
// over the active window and runs while the progress service is paused, so the time the user
// takes is not the script's. Forms come only from the script's own folder (or package); a
// cancelled input gives undefined. One per run, child of the run's engine; GUI thread only.
class ScriptUi : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // scriptFolder: the script file's folder, or the resource root of a package (":...");
    // documentFolder: where the viewer's save dialogs start.
    ScriptUi(const QString &scriptFolder, const QString &documentFolder, QScriptEngine *engine);
    ~ScriptUi() override;

public slots:
    QScriptValue createUi(const QString &name);
    QScriptValue createQml(const QString &name);

    QScriptValue getDouble(const QString &title, const QString &label);
    QScriptValue getDouble(const QString &title, const QString &label, double value);
    QScriptValue getDouble(const QString &title, const QString &label, double value, double min);
    QScriptValue getDouble(const QString &title, const QString &label, double value, double min,
                           double max);
    QScriptValue getDouble(const QString &title, const QString &label, double value, double min,
                           double max, int decimals);

    QScriptValue getInt(const QString &title, const QString &label);
    QScriptValue getInt(const QString &title, const QString &label, int value);
    QScriptValue getInt(const QString &title, const QString &label, int value, int min);
    QScriptValue getInt(const QString &title, const QString &label, int value, int min, int max);
    QScriptValue getInt(const QString &title, const QString &label, int value, int min, int max,
                        int steps);

    QScriptValue getItem(const QString &title, const QString &label, const QStringList &items);
    QScriptValue getItem(const QString &title, const QString &label, const QStringList &items,
                         int currentItem);
    QScriptValue getItem(const QString &title, const QString &label, const QStringList &items,
                         int currentItem, bool editable);

    QScriptValue getText(const QString &title, const QString &label);
    QScriptValue getText(const QString &title, const QString &label, const QString &text);

    QScriptValue getPeriod(const QString &title, const QScriptValue &startDate,
                           const QScriptValue &endDate);
    QScriptValue getPeriod(const QString &title, const QScriptValue &startDate,
                           const QScriptValue &endDate, const QScriptValue &selectionStartDate);
    QScriptValue getPeriod(const QString &title, const QScriptValue &startDate,
                           const QScriptValue &endDate, const QScriptValue &selectionStartDate,
                           const QScriptValue &selectionEndDate);
    QScriptValue getPeriod(const QString &title, const QScriptValue &startDate,
                           const QScriptValue &endDate, const QScriptValue &selectionStartDate,
                           const QScriptValue &selectionEndDate, bool selectionChecked);

    void showHelp(const QString &name);
    void showInformation(const QString &title, const QString &information);
    bool showQuestion(const QString &title, const QString &question);
    void showText(const QString &text);
    void showText(const QString &title, const QString &text);

private:
    QScriptValue Undefined() const;
    // Throws the catalogue message in the calling script; the value to return from the slot.
    QScriptValue Throw(int code, const QString &path = QString());
    void ShowText(const QString *title, const QString &text);

    QScriptEngine *m_engine; // not owned: the parent
    QString m_scriptFolder;
    QString m_documentFolder;
};

// The period dialog of getPeriod: the program's period page editing the selection within the
// limits, over OK and Cancel.
class DlgSelectPeriod : public DlgBase
{
    Q_OBJECT
public:
    DlgSelectPeriod(const DatiSelezionaPeriodo &limits, const DatiSelezionaPeriodo &selection,
                    QWidget *parent);
    ~DlgSelectPeriod() override;

    [[nodiscard]] const DatiSelezionaPeriodo &GetLimits() const { return *m_limits; }
    [[nodiscard]] const DatiSelezionaPeriodo &GetSelection() const { return *m_selection; }

private:
    std::unique_ptr<DatiSelezionaPeriodo> m_limits;
    std::unique_ptr<DatiSelezionaPeriodo> m_selection;
};

// What createQml gives a script of a package: a dialog without content. The program loads no
// QML, so its qmlObject is always the invalid value.
class DlgQmlViewer : public DlgBase
{
    Q_OBJECT
    Q_PROPERTY(QScriptValue qmlObject READ qmlObject)
public:
    DlgQmlViewer(const QString &path, QScriptEngine *engine, QWidget *parent = nullptr);

    [[nodiscard]] QScriptValue qmlObject() const { return QScriptValue(); }
    [[nodiscard]] QString GetPath() const { return m_path; }

private:
    QScriptEngine *m_engine; // not owned
    QString m_path;
};

// The objects of a run with the window layer's Ui object; the program installs it at start-up.
class UiObjectFactory : public DefaultObjectFactory
{
public:
    QObject *CreateUi(const QString &filterFolder, const QString &workingFolder,
                      QScriptEngine *engine) override;
};

} // namespace ScriptObjects
