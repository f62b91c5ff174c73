#pragma once

#include <QMetaType>
#include <QString>

class LangModuleInfo;
class MsgBase;
class QDebug;

// The four names of a table, view or column, built from a catalogue text of up to three
// ";"-separated parts (name, header, description). The XML name always comes from the
// untranslated text, so it stays English in every language. Plain value type.
class NomiCampo
{
public:
    NomiCampo() = default;

    // The entry's text in the module's language (the program's without one).
    [[nodiscard]] static NomiCampo FromCatalogue(const MsgBase &entry,
                                                 LangModuleInfo *language = nullptr);

    bool operator==(const NomiCampo &other) const
    {
        return Name == other.Name && XmlName == other.XmlName && Header == other.Header &&
               Description == other.Description;
    }
    bool operator!=(const NomiCampo &other) const { return !(*this == other); }

    QString Name;    // identifier form, in the given language
    QString XmlName; // identifier form of the untranslated first part
    QString Header;
    QString Description;
};

QDebug operator<<(QDebug debug, const NomiCampo &names);

Q_DECLARE_METATYPE(NomiCampo)
