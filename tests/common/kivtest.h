#pragma once

// Included by every test class: the suite and the text forms that QCOMPARE prints for
// our own value types. Each value type adds its toString here beside the others.
#include "testsuite.h"

#include <QStandardPaths>
#include <QTest>

// Settings of a test never touch the user's store.
#define KIV_TEST_INIT() QStandardPaths::setTestModeEnabled(true)

// Every test fails on a warning about an invalid model index (modelindexwatch.h).
#include "modelindexwatch.h"

inline const bool kivtestModelIndexWatch = kivtest::WatchModelIndexWarnings();

// Catalogue entries, printed through their QDebug form.
#include "msgbase.h"

inline char *toString(const MsgBase &entry)
{
    QString text;
    QDebug(&text) << entry;
    return qstrdup(text.toUtf8().constData());
}

// Texts: an empty one prints as no value at all, any other as its UTF-8 form.
#include "cstringw.h"

namespace QTest {
template <>
inline char *toString(const CStringW &text)
{
    return text.isEmpty() ? nullptr : qstrdup(text.toUtf8().constData());
}
} // namespace QTest

// Progress levels and cell-edit requests, printed through their QDebug forms.
#include "strueseguimacro.h"
#include "waittoolentry.h"

inline char *toString(const WaitToolEntry &entry)
{
    QString text;
    QDebug(&text) << entry;
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const StruEseguiMacro &request)
{
    QString text;
    QDebug(&text) << request;
    return qstrdup(text.toUtf8().constData());
}

// Amounts and their rounding rules. An amount prints as the program prints it; zero
// and NaN give "" (not null), so a report shows an empty value instead of "(null)".
#include "carrotonda.h"
#include "cdecimal.h"

namespace QTest {
template <>
inline char *toString(const CDecimal &value)
{
    return qstrdup(value.ToQString(false).toUtf8().constData());
}

template <>
inline char *toString(const CArrotonda &rule)
{
    const QByteArray text = "CArrotonda(" + QByteArray::number(rule.decimals) + ", "
                            + QByteArray::number(rule.method) + ')';
    return qstrdup(text.constData());
}
} // namespace QTest

// File-dialog types and table page setups, printed through their QDebug forms.
#include "datideftabstampa.h"
#include "filetypefilter.h"

inline char *toString(const FileTypeFilter &type)
{
    QString text;
    QDebug(&text) << type;
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const DatiDefTabStampa &setup)
{
    QString text;
    QDebug(&text) << setup;
    return qstrdup(text.toUtf8().constData());
}

// Column-value maps, by ascending column, through their QDebug form.
#include "contcampo.h"

inline char *toString(const ContCampo &map)
{
    QString text;
    QDebug(&text) << map;
    return qstrdup(text.toUtf8().constData());
}

// Cell positions (row, column), through their QDebug form.
#include "posizione.h"

inline char *toString(const Posizione &position)
{
    QString text;
    QDebug(&text) << position;
    return qstrdup(text.toUtf8().constData());
}

// Messages of the message manager, through their QDebug form.
#include "msgmgrmessage.h"

inline char *toString(const MsgMgrMessage &message)
{
    QString text;
    QDebug(&text) << message;
    return qstrdup(text.toUtf8().constData());
}

// Field types, column definitions, style overrides and page margins of the document engine,
// through their QDebug forms; only where the test links that library.
#if __has_include("tipodefcampo.h")
#include "formatopagina.h"
#include "stileoverride.h"
#include "tipodefcampo.h"

inline char *toString(const TipoDatoCampo &type)
{
    QString text;
    QDebug(&text) << type;
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const TipoDefCampo &definition)
{
    QString text;
    QDebug(&text) << definition;
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const StileOverride &change)
{
    QString text;
    QDebug(&text) << change;
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const FormatoPagina::Margins &margins)
{
    QString text;
    QDebug(&text) << margins;
    return qstrdup(text.toUtf8().constData());
}
#endif

// Rows, row lists, extraction conditions, sort keys, names, views and table structures,
// through their QDebug forms; only where the test links the document engine.
#if __has_include("strutabella.h")
#include "listacontcampo.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "strucampichiavisort.h"
#include "strurigheestrai.h"
#include "strutabella.h"

template <typename T>
inline char *KivDebugText(const T &value)
{
    QString text;
    QDebug(&text) << value;
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const TipoRiga &row) { return KivDebugText(row); }
inline char *toString(const ListaRighe &list) { return KivDebugText(list); }
inline char *toString(const ListaContCampo &list) { return KivDebugText(list); }
inline char *toString(const NomiCampo &names) { return KivDebugText(names); }
inline char *toString(const StruCampiChiaviSort &keys) { return KivDebugText(keys); }
inline char *toString(const StruRigheEstrai &condition) { return KivDebugText(condition); }
inline char *toString(const StruVista &view) { return KivDebugText(view); }
inline char *toString(const StruTabella &structure) { return KivDebugText(structure); }
#endif

// Document file headers and record heads, through their QDebug forms; only where the test
// links the document engine.
#if __has_include("tipofileparsec.h")
#include "intestazionefile.h"
#include "tipofileparsec.h"

inline char *toString(const IntestazioneFile &header) { return KivDebugText(header); }
inline char *toString(const TipoFileParsec::Testata &testata) { return KivDebugText(testata); }
#endif

// A document's kind, base data and new-file parameters; only where the test links the
// document engine. The base data print no password.
#if __has_include("datibasecartella.h")
#include "datibasecartella.h"
#include "idapplicazione.h"
#include "parametrinuovofile.h"

inline char *toString(const IdApplicazione &id) { return KivDebugText(id); }
inline char *toString(const DatiBaseCartella &data) { return KivDebugText(data); }
inline char *toString(const ParametriNuovoFile &params) { return KivDebugText(params); }
#endif

// Parameter records, base fields only; only where the test links the accounting core.
#if __has_include("parametridlgxml.h")
#include "parametridlgcc.h"
#include "parametridlgxml.h"

inline char *toString(const ParametriDlgCC &record) { return KivDebugText(record); }
inline char *toString(const ParametriDlgXML &record) { return KivDebugText(record); }
#endif

// Lines of the information panel; only where the test links the document engine.
#if __has_include("infomessages.h")
#include "infomessages.h"

inline char *toString(const InfoMessageEntry &entry) { return KivDebugText(entry); }
#endif

// Selection areas; only where the test links the document engine.
#if __has_include("areaselezione.h")
#include "areaselezione.h"

inline char *toString(const AreaSelezione &area) { return KivDebugText(area); }
#endif

// Lists of ids (rows, accounts, transactions) print as "100 103 150" in a failed comparison.
#include <QStringList>
#include <QVector>

inline char *toString(const QVector<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return qstrdup(texts.join(QLatin1Char(' ')).toUtf8().constData());
}
