#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDomElement;
class QDomNode;

// Base of the parameter records that dialogs and compositions keep: the fields every
// parameter dialog shares, and the XML form through which compositions store a record and
// records embed one another. Value type like its base; GUI thread only.
//
// These fields have no numbered form; only lastPage is kept there. The XML form is the
// element "ParametriDlgCC_default"; a subclass writes an element named after itself with
// its own fields and, as a rule, this element as its last child.
class ParametriDlgXML : public ParametriDlgCC
{
public:
    static const QString ElementoBase; // "ParametriDlgCC_default"

    ParametriDlgXML() = default;
    ParametriDlgXML(const ParametriDlgXML &) = default;
    ParametriDlgXML &operator=(const ParametriDlgXML &) = default;
    ~ParametriDlgXML() override = default;

    // Back to the defaults below.
    virtual void Reset();
    // Reads from the child "ParametriDlgCC_default" of node, or from node itself when it has
    // none. A missing child leaves its field as it was; a null node changes nothing.
    virtual void LeggiDaXml(const QDomNode &node);
    // The record as a free element of a scratch document; the caller appends it where it
    // belongs (importing it into its own document if it wishes).
    [[nodiscard]] virtual QDomElement ScriviInXml() const;

    bool operator==(const ParametriDlgXML &other) const;
    bool operator!=(const ParametriDlgXML &other) const { return !(*this == other); }

    QString csDescrizioneParametri;
    // Whether the settings dialog opens before the record is used.
    bool apriDialogoImpostazioni = true;
    bool soloLettura = false;

protected:
    // A new element named name in a scratch document of the same name. The scratch
    // documents live as long as the program, so a returned element never outlives the
    // document it was made in.
    [[nodiscard]] static QDomElement NuovoElemento(const QString &name);
};

QDebug operator<<(QDebug debug, const ParametriDlgXML &record);
