#pragma once

#include "parametridlgxml.h"

#include <QDomDocument>
#include <QString>

class QDebug;

// The saved look of a report: the chosen style and the settings of every style.
// Stand-in until issue 46 (report styles) brings the style settings: it understands none of
// them and keeps the element "datiStileReport" it read whole, so that it is written back
// unchanged. Value type; GUI thread only.
class DatiStileReport : public ParametriDlgXML
{
public:
    static const QString Elemento; // "datiStileReport"

    DatiStileReport() = default;
    DatiStileReport(const DatiStileReport &) = default;
    DatiStileReport &operator=(const DatiStileReport &) = default;
    ~DatiStileReport() override = default;

    // Forgets the kept settings.
    void Reset() override;
    // Keeps the child "datiStileReport" of node, or the children of node itself when it has
    // none; a null node changes nothing.
    void LeggiDaXml(const QDomNode &node) override;
    // The kept element, or an empty "datiStileReport".
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const DatiStileReport &other) const;
    bool operator!=(const DatiStileReport &other) const { return !(*this == other); }

private:
    QDomDocument m_conservato;
};

QDebug operator<<(QDebug debug, const DatiStileReport &record);
