#pragma once

#include "variabileflags.h"

#include <QString>

// The report-wide options of the double-entry enhanced reports, kept as one flag text.
// Stand-in until issue 46 (report element parameters) brings the element parameters with
// their tri-state options and parent chain: this one holds the flags of its own text only,
// which is all that the records storing it read and write. Plain value type.
class ParametriReportSezioniDoppia
{
public:
    ParametriReportSezioniDoppia() = default;

    // All flags as one text.
    [[nodiscard]] QString GetTestoFlags() const { return m_flags.GetTesto(); }
    // Replaces every flag with those of the text.
    void SetTestoFlags(const QString &text) { m_flags.SetFlags(text, true); }
    // "Exclude empty rows" set (XE) or cleared (ZE) as the report's own option.
    void SetEscludiVuote(bool value);

    bool operator==(const ParametriReportSezioniDoppia &other) const
    {
        return GetTestoFlags() == other.GetTestoFlags();
    }
    bool operator!=(const ParametriReportSezioniDoppia &other) const { return !(*this == other); }

private:
    VariabileFlags m_flags;
};
