/*
 * Gives QCOMPARE the text it prints when two three-state values differ: each toString formats its
 * value, and TriText puts "unset" in its place if that flag is set.
 */
#pragma once

// How QCOMPARE prints three-state options, and their metatypes for data tables.
#include "ielementireport.h"
#include "tristate.h"

#include <QMetaType>
#include <QtGlobal>

namespace kivtest {
template <typename T>
char *TriText(const TriState<T> &value, const QString &shown)
{
    // QTest frees this text with delete[], so it has to come from qstrdup.
    return qstrdup(value.unset ? "unset" : shown.toUtf8().constData());
}
} // namespace kivtest

inline char *toString(const TriStateBool &v)
{
    return kivtest::TriText(v, v.value ? QStringLiteral("true") : QStringLiteral("false"));
}
inline char *toString(const TriStateInt &v)
{
    return kivtest::TriText(v, QString::number(v.value));
}
inline char *toString(const TriStateQString &v)
{
    // Cut first, quoted afterwards, so the closing quote is kept.
    return kivtest::TriText(v, QLatin1Char('"') + v.value.left(40) + QLatin1Char('"'));
}
inline char *toString(const TriState<ElementiReport::Visualizzazione> &v)
{
    return kivtest::TriText(v, QString::number(int(v.value)));
}

Q_DECLARE_METATYPE(TriStateBool)
Q_DECLARE_METATYPE(TriStateInt)
Q_DECLARE_METATYPE(TriStateQString)
Q_DECLARE_METATYPE(TriState<ElementiReport::Visualizzazione>)
