#pragma once

#include <QObject>
#include <QScriptValue>
#include <QString>

class ListaContCampo;
class QScriptEngine;

namespace ScriptObjects {

// A date value a script passed: a Date gives its local date, a text "yyyy-mm-dd" or
// "yyyyMMdd" is taken as such; anything else gives the empty text. Result "yyyyMMdd".
QString ReadScriptDate(const QScriptValue &value);

// Kivano.Converter: dates, times and numbers between the program's internal texts and the
// user's (locale) forms, and MT940 statements as tables. The conversion library script adds its
// own functions to the same object. A value a slot cannot use gives the empty text; no slot
// raises a script error. Each shorter form is a slot of its own, as scripts pick by the
// number of arguments.
class ScriptDataConvertionFunctions : public QObject
{
    Q_OBJECT
public:
    explicit ScriptDataConvertionFunctions(QScriptEngine *engine);
    ~ScriptDataConvertionFunctions() override;

public slots:
    QString toInternalDateFormat(const QScriptValue &date, const QString &inputFormat);
    QString toInternalDateFormat(const QScriptValue &date);
    QString toInternalTimeFormat(const QString &string);
    QString toInternalNumberFormat(const QScriptValue &value, const QString &decimalSeparator);
    QString toInternalNumberFormat(const QScriptValue &value);
    QString toInternalAmountFormat(const QScriptValue &value, const QString &decimalSeparator);
    QString toInternalAmountFormat(const QScriptValue &value);
    QString toLocaleDateFormat(const QScriptValue &date, const QString &format);
    QString toLocaleDateFormat(const QScriptValue &date);
    QString toLocaleTimeFormat(const QString &string, const QString &format);
    QString toLocaleTimeFormat(const QString &string);
    QString toLocaleNumberFormat(const QScriptValue &value, int decimalCount, bool convZeroValues);
    QString toLocaleNumberFormat(const QScriptValue &value, int decimalCount);
    QString toLocaleNumberFormat(const QScriptValue &value);
    QScriptValue mt940ToTable(const QString &data);

private:
    QScriptEngine *m_engine; // the parent
};

// The rows of an MT940 statement read without document: false, with "Invalid file format"
// posted, when the text holds no entry.
bool LeggiMt940(const QString &data, ListaContCampo &rows);

} // namespace ScriptObjects
