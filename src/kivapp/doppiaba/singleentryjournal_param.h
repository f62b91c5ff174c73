#pragma once

#include "datiselezionaperiodo.h"
#include "parametridlgxml.h"

#include <QString>

class QDebug;
class QDomElement;
class QDomNode;

// The parameters of the single-entry journal: whether the opening balances are listed, the
// closing flag the dialog keeps, and the period of the listed movements. Stored in
// compositions through its XML form. Value type, GUI thread.
class SingleEntryJournal_Param : public ParametriDlgXML
{
public:
    static const QString Elemento; // "SingleEntryJournalParam"

    SingleEntryJournal_Param() = default;
    SingleEntryJournal_Param(const SingleEntryJournal_Param &) = default;
    SingleEntryJournal_Param &operator=(const SingleEntryJournal_Param &) = default;
    ~SingleEntryJournal_Param() override = default;

    // The base fields, both flags off and no period.
    void Reset() override;
    // Reads the child "SingleEntryJournalParam" of node, or node itself when it has none; a
    // missing key leaves its field as it was, a null node changes nothing.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const SingleEntryJournal_Param &other) const;
    bool operator!=(const SingleEntryJournal_Param &other) const { return !(*this == other); }

    bool includiApertura = false;
    // Kept and edited for the compositions; the journal itself does not use it.
    bool includiChiusura = false;
    DatiSelezionaPeriodo periodo;
};

QDebug operator<<(QDebug debug, const SingleEntryJournal_Param &record);
