#pragma once

#include "parametridlgxml.h"

#include <QMap>
#include <QString>

class IStyleBuilder;
class QDebug;

// The look of one report: the selected style among the registered ones and the parameter
// values of every registered style, the page orientation, the zoom, whether the document's
// row formatting and row exclusions apply, and how amounts are shown. Saved with the report's
// options as the element "datiStileReport", which also carries the parameters of every
// registered style.
//
// The settings own their styles. The report options register the standard set
// (RegistraStiliStandard); reading only updates the parameters of styles already registered,
// it never creates or removes one. The external style-sheet path is kept, saved and edited
// only: no report reads that file. Copies hold their own copies of the styles. GUI thread only.
class DatiStileReport : public ParametriDlgXML
{
public:
    static const QString Elemento; // "datiStileReport"

    DatiStileReport();
    DatiStileReport(const DatiStileReport &other);
    DatiStileReport &operator=(const DatiStileReport &other);
    ~DatiStileReport() override;

    // Deletes every registered style.
    void ClearBuilders();
    // Takes ownership; a style registered under the id before is deleted.
    void RegistraBuilder(int id, IStyleBuilder *builder);
    // The six predefined styles under ids 0 to 5, after removing any others; style 2 selected.
    void RegistraStiliStandard();
    // The style registered under id, or null; owned by the settings.
    [[nodiscard]] IStyleBuilder *GetBuilder(int id) const { return m_builders.value(id); }
    [[nodiscard]] QMap<int, IStyleBuilder *> GetBuilders() const { return m_builders; }

    // The base fields only, as for every parameter record.
    void Reset() override;
    // From the child "datiStileReport" of node, or node itself: each field whose element is
    // present, and the parameters of every registered style that the element lists. The base
    // fields are not read back. A null node changes nothing.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // Fields, base fields, and the same kinds of style under the same ids with equal
    // parameters.
    bool operator==(const DatiStileReport &other) const;
    bool operator!=(const DatiStileReport &other) const { return !(*this == other); }

    // Id of the selected style.
    int stileSelezionato = 0;
    QString csFileStileEsterno;
    // "&Ignore line formatting".
    bool rimuoviFormattazioneBase = true;
    bool rimuoviEsclusioneRighe = false;
    bool stampaMessaggiErrore = false;
    // "auto", "landscape" or "portrait".
    QString csOrientamento = QStringLiteral("auto");
    // What a report worked out for itself under "auto".
    QString csOrientamentoAuto = QStringLiteral("portrait");
    int nZoom = 100;
    bool visualizzaCentesimi = true;
    bool visualizzaImportiZero = true;
    bool visualizzaInRossoNegativi = false;
    bool dividiPerMille = false;
    // "-100.00", "(100.00)" or "100.00-".
    QString csFormatoNumeroNegativo = QStringLiteral("-100.00");
    QString csFormatoZero = QStringLiteral("-.-");
    bool visualizzaImportiDivisaBase = false;

private:
    void CopiaStili(const DatiStileReport &other);

    QMap<int, IStyleBuilder *> m_builders;
};

QDebug operator<<(QDebug debug, const DatiStileReport &record);
