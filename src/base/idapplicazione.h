#pragma once

#include <QMetaType>
#include <QString>

class QDebug;

// The kind of a document: group, number and version, written as the three decimal numbers
// joined by "." ("100.110.100"). Two kinds are the same kind when group and number agree; the
// version only tells editions of one kind apart, so equality ignores it. Plain value type.
class IdApplicazione
{
public:
    IdApplicazione() = default;
    IdApplicazione(int group, int number, int version)
        : m_group(group), m_number(number), m_version(version)
    {
    }

    // Splits at "." and converts each of the first three parts; a missing or unreadable part
    // is 0, parts after the third are ignored.
    [[nodiscard]] static IdApplicazione FromString(const QString &text);
    [[nodiscard]] QString ToString() const;

    [[nodiscard]] int GetGroup() const { return m_group; }
    [[nodiscard]] int GetNumber() const { return m_number; }
    [[nodiscard]] int GetVersion() const { return m_version; }
    void SetGroup(int group) { m_group = group; }
    void SetNumber(int number) { m_number = number; }
    void SetVersion(int version) { m_version = version; }

    // All three parts equal, the version included.
    [[nodiscard]] bool IsIdentical(const IdApplicazione &other) const
    {
        return *this == other && m_version == other.m_version;
    }

    // Group and number only.
    bool operator==(const IdApplicazione &other) const
    {
        return m_group == other.m_group && m_number == other.m_number;
    }
    bool operator!=(const IdApplicazione &other) const { return !(*this == other); }

private:
    int m_group = 0;
    int m_number = 0;
    int m_version = 0;
};

QDebug operator<<(QDebug debug, const IdApplicazione &id);

Q_DECLARE_METATYPE(IdApplicazione)
