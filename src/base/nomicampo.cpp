/*
 * Splits a catalogue text into a column's names, with fallbacks for short texts, and prints them
 * for debugging.
 */
#include "nomicampo.h"

#include "cstringtesto.h"
#include "cstringw.h"
#include "msgbase.h"

#include <QDebug>
#include <QStringList>

NomiCampo NomiCampo::FromCatalogue(const MsgBase &entry, LangModuleInfo *language)
{
    const QStringList parts = entry.GetText(language).split(QLatin1Char(';'));
    // A missing part reads as an empty string, so "Amount" alone gives header "Amount" and no
    // description.
    const QString first = parts.value(0);
    const QString second = parts.value(1);

    NomiCampo names;
    names.Header = second.isEmpty() ? first : second;
    names.Description = parts.value(2);
    names.Name = CStringW::ToIdentifier(first);
    names.XmlName =
        CStringW::ToIdentifier(CStringTesto::GetToken(entry.GetSourceText(), 0, QLatin1Char(';')));
    return names;
}

QDebug operator<<(QDebug debug, const NomiCampo &names)
{
    // Restores the caller's spacing on return, which nospace() would otherwise leave changed.
    QDebugStateSaver saver(debug);
    debug.nospace() << "NomiCampo(" << names.Name << ", " << names.XmlName << ", " << names.Header
                    << ", " << names.Description << ')';
    return debug;
}
