#pragma once

#include "datiselezionaperiodo.h"
#include "parametridlgxml.h"

#include <QDomDocument>
#include <QString>

class QDebug;

// The options of the cash book's income and expense report (element
// "ReportSempliceOpzioni"), stored in the compositions "ReportEnhancedSemplice".
// TODO(issue 47): stand-in for the whole record of the balance-sheet reports. It knows the
// header texts, the column headings and the period, and keeps every other child of the
// element it read, so that a read and a write lose nothing. A text it knows but did not read
// is written only when not empty. Value type; GUI thread.
class ReportSempliceOpzioni : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportSempliceOpzioni"

    ReportSempliceOpzioni() { Reset(); }
    ReportSempliceOpzioni(const ReportSempliceOpzioni &) = default;
    ReportSempliceOpzioni &operator=(const ReportSempliceOpzioni &) = default;
    ~ReportSempliceOpzioni() override = default;

    // Empty texts, no period, nothing kept.
    void Reset() override;
    // From the child "ReportSempliceOpzioni" of node, or from node itself; a missing child
    // leaves its member.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    QString csInt_Conti_Importo1;
    QString csInt_Conti_Importo2;
    QString csInt_Conti_Importo1Periodo;
    QString csInt_Conti_Importo2Periodo;
    QString csInt_Cat_Prec;
    DatiSelezionaPeriodo periodo;

private:
    QDomDocument m_conservato;
};

QDebug operator<<(QDebug debug, const ReportSempliceOpzioni &record);
