#pragma once

#include "parametridlgxml.h"

#include <QString>
#include <QStringList>

class LangModuleInfo;
class QDebug;

// One column of a column report (balance and income by periods, by segments, with budget and
// previous years): the kind of value it shows, the row group it belongs to, the series whose
// values it shows and where they lie in the report table, its three header lines, colours and
// the style classes of its cells. Lists of columns keep these by value; the series calculator
// binds them to a series and a report-table column. Value type; GUI thread only.
//
// The XML form is the element "colonna" without the base record's element. The segment texts
// are filled by the calculator for one run and never stored. Reading adds the stored classes
// to those already held.
class ColonnaReport : public ParametriDlgXML
{
public:
    static const QString Elemento; // "colonna"

    // Row groups.
    static const QString GruppoBilancio; // "BALANCE"
    static const QString GruppoConto;    // "PL"
    static const QString GruppoNote;     // "NOTES"
    // Kind families.
    static const QString FamigliaActual;  // "ACTUAL"
    static const QString FamigliaBudget;  // "BUDGET"
    static const QString FamigliaTesto;   // "COLTEXT"
    static const QString FamigliaVirtual; // "COLVIRTUAL"
    // Header markers, rendered by the report builders.
    static const QString MarcaNomeColonna; // "<columnname>"
    static const QString MarcaNessuna;     // "<none>"
    static const QString MarcaPeriodo;     // "<period>"
    // A kind with this prefix is a fixed text column named by the rest of the kind.
    static const QString PrefissoTesto; // "TEXT_COLUMN::"

    ColonnaReport() = default;
    // A column of a series: the series and the offset within its block of columns.
    ColonnaReport(int serie, int offset, bool visible);
    // A fixed column of the report table.
    ColonnaReport(int column, bool visible);
    ColonnaReport(const ColonnaReport &) = default;
    ColonnaReport &operator=(const ColonnaReport &) = default;
    ~ColonnaReport() override = default;

    // The column of a kind in a row group, named, headed and classed for that kind; language
    // may be null (the program's translation then applies).
    [[nodiscard]] static ColonnaReport CreaColonna(const QString &kind, const QString &group,
                                                   const LangModuleInfo *language, bool visible);

    // Reads the first child "colonna" of node, or node itself when it has none.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // Every field, the unstored texts included.
    bool operator==(const ColonnaReport &other) const;
    bool operator!=(const ColonnaReport &other) const { return !(*this == other); }

    QString idColonna;
    QString grColonna;
    QString gr2Colonna;
    int idSerie = -1;
    // The report-table column holding the values: the series' first column plus the offset.
    int ncd = -1;
    int ncdIncrPeriodo = -1;
    bool visibile = true;
    bool visualizzaTestoPeriodo = true;
    // Taken only by the series that totals several periods.
    bool stampaSoloTotale = false;
    QString nomeColonna;
    QString intestazione1;
    QString intestazione2;
    QString intestazione3;
    QString intestazionePeriodo;
    // Filled for one run, not stored.
    QString segmentoSerie;
    QString descrizioneSegmento;
    QString intestazioneSegmento;
    // The text of the segment's row as the report shows it (its alternative text when the
    // user gave one); filled for one run, not stored.
    QString descrizioneSegmentoReport;
    QString coloreTesto;
    QString coloreSfondo;
    QStringList listaClassi;
};

QDebug operator<<(QDebug debug, const ColonnaReport &column);
