#pragma once

#include "datiselezionaperiodo.h"
#include "parametridlgxml.h"

#include <QDomDocument>
#include <QString>

class KivCartella;
class QDebug;

// The options of the enhanced balance sheet (element "ReportBilancioOpzioni"), stored in the
// compositions "ReportEnhancedSemplice". Stand-in until issue 47 (balance sheet) brings the
// whole record: it knows the header texts, the column headings and the period, and keeps
// every other child of the element it read, so that a read and a write lose nothing.
// A text it knows but did not read is written only when not empty. Value type; GUI thread.
class ReportBilancioOpzioni : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportBilancioOpzioni"

    // The document's own defaults come with the whole record.
    explicit ReportBilancioOpzioni(const KivCartella *document = nullptr);
    ReportBilancioOpzioni(const ReportBilancioOpzioni &) = default;
    ReportBilancioOpzioni &operator=(const ReportBilancioOpzioni &) = default;
    ~ReportBilancioOpzioni() override = default;

    // Empty texts, no period, nothing kept.
    void Reset() override;
    // From the child "ReportBilancioOpzioni" of node, or from node itself; a missing child
    // leaves its member.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    QString csInt_CurrentBil;
    QString csInt_CurrentBilPeriodo;
    QString csInt_CurrentCE;
    QString csInt_CurrentCEPeriodo;
    QString csInt_PrecBil;
    QString csInt_PrecCE;
    DatiSelezionaPeriodo periodo;

private:
    QDomDocument m_conservato;
};

QDebug operator<<(QDebug debug, const ReportBilancioOpzioni &record);
