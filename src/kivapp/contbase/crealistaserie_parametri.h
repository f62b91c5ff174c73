#pragma once

#include "datiselezionaperiodo.h"
#include "listacontcampo.h"
#include "parametridlgxml.h"

#include <QMap>
#include <QPair>
#include <QString>

#include <set>

class LangModuleInfo;
class QDebug;

// How a column report splits an accounting report into series: one series for the whole
// period, one per period of a chosen length, or one per segment of the chart of accounts;
// with the period the report covers and the overall period all series span. Value type;
// GUI thread only.
//
// Its XML form keeps neither the base record's texts and flags nor the table the list is
// made for; the "lastPage" it writes is not read back. Only lastPage, the table and the
// period have a numbered form.
class CreaListaSerie_Parametri : public ParametriDlgXML
{
public:
    static const QString Elemento; // "SuddivisioneSerie_Parametri"

    // A selected segment: its level as decimal text and its id. Ordered by the level text,
    // then by the id, both as texts.
    using Segmento = QPair<QString, QString>;

    CreaListaSerie_Parametri() { Reset(); }
    CreaListaSerie_Parametri(const CreaListaSerie_Parametri &) = default;
    CreaListaSerie_Parametri &operator=(const CreaListaSerie_Parametri &) = default;
    ~CreaListaSerie_Parametri() override = default;

    // "cmd_p1" "Accounts" or "Categories" (exactly so) picks the table; the period keys go
    // to the period.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    // Keys base+1, base+1001 (table) and the period from base+1100.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;
    // The segment selections keep their entries.
    void Reset() override;
    // Both segment collections are emptied before they are read, whatever the node holds.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const CreaListaSerie_Parametri &other) const;
    bool operator!=(const CreaListaSerie_Parametri &other) const { return !(*this == other); }

    // 0 one series for the period, 1 by periods, 2 by segments.
    int tipoSuddivisione = 0;
    // A period frequency: months when positive, -1 one day.
    int contiPeriodiNrMesi = 3;
    bool periodiAnnoCompleto = true;
    // 100 accounts, 101 categories, 0 not set.
    int idTabellaLista = 0;
    int maxNrPeriodi = 36;
    bool colonnaTotalePeriodi = true;
    QString csSegmentoPeriodi;
    int nrLivelloSegmento = 1;
    std::set<Segmento> listaSegmenti;
    bool colonnaTotaleSegmenti = true;
    // Per segment level: every segment of that level is selected.
    QMap<int, bool> listaSelezionaTuttiSegmenti;
    // An index into the segment header kinds the subdivision page offers.
    int intestazioneSegmenti = 0;
    DatiSelezionaPeriodo periodo;
    DatiSelezionaPeriodo periodoComplessivo;
};

QDebug operator<<(QDebug debug, const CreaListaSerie_Parametri &record);

// The period lengths a subdivision by periods offers, in the order offered: key 1 the
// frequency, key 3 its name.
[[nodiscard]] ListaContCampo CreaListaFrequenzeSuddivisione(
    const LangModuleInfo *language = nullptr);
