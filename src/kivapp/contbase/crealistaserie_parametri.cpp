/*
 * Keeps the settings for dividing a list into series by period and by segment, and moves them
 * between their stored forms. Command parameters and ContCampo fields carry the list table and the
 * period, while the XML element carries the division settings, the two segment lists and both
 * periods. The XML reader and writer share their element names and must change together. A helper
 * at the end builds the list of period frequencies to choose from.
 */
#include "crealistaserie_parametri.h"

#include "contcampo.h"
#include "cperiod.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

const QString CreaListaSerie_Parametri::Elemento = QStringLiteral("SuddivisioneSerie_Parametri");

namespace {

// Offsets added to the caller's base, not absolute keys. The reader and the writer of the
// ContCampo form both use them, so a changed value makes fields stored earlier unreadable.
constexpr int KeyTable = 1001;
constexpr int KeyPeriod = 1100;

const QString kListaSegmenti = QStringLiteral("listaSegmenti");
const QString kSegmento = QStringLiteral("segmento");
const QString kNrLivello = QStringLiteral("nrLivello");
const QString kNome = QStringLiteral("nome");
const QString kListaSelezionaTutti = QStringLiteral("listaSelezionaTuttiSegmenti");
const QString kLivello = QStringLiteral("livello");
const QString kNr = QStringLiteral("nr");
const QString kSelezionaTutti = QStringLiteral("selezionaTutti");
const QString kPeriodo = QStringLiteral("periodo");
const QString kPeriodoComplessivo = QStringLiteral("periodoComplessivo");

// The period's own element inside a wrapper child of element.
void AppendPeriod(QDomElement &element, const QString &name, const DatiSelezionaPeriodo &period)
{
    // The period builds its element in a document of its own, so a deep copy is imported into this
    // one before it is appended. The wrapper carries the name that tells periodo from
    // periodoComplessivo; LeggiDaXml hands the same wrapper to the period's reader.
    QDomDocument document = element.ownerDocument();
    QDomElement wrapper = XmlSerialiser::AppendElement(element, name, QString()).toElement();
    wrapper.appendChild(document.importNode(period.ScriviInXml(), true));
}

} // namespace

// The table name is compared exactly, including case: "Accounts" gives 100 and "Categories" 101,
// while any other value leaves idTabellaLista as it was. Only periodo is read here, not
// periodoComplessivo.
void CreaListaSerie_Parametri::LeggiDaParametriComando(const ParametriComando &parameters)
{
    const QString table = parameters.value(QStringLiteral("cmd_p1"));
    if (table == QLatin1String("Accounts"))
        idTabellaLista = 100;
    else if (table == QLatin1String("Categories"))
        idTabellaLista = 101;
    periodo.LeggiDaParametriComando(parameters);
}

// With a base of 2000 the table is read from field 3001, and the period starts from base 3100. The
// base class reads its own fields from the unshifted base.
void CreaListaSerie_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    idTabellaLista = fields.GetInt(base + KeyTable);
    periodo.LeggiDaContCampo(fields, base + KeyPeriod);
}

// Mirror of LeggiDaContCampo: the same offsets, with the base class first.
void CreaListaSerie_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetInt(base + KeyTable, idTabellaLista);
    periodo.ScriviInContCampo(fields, base + KeyPeriod);
}

// Starting values: periods of 3 months, at most 36 of them, whole years, both total columns on and
// segment level 1. The table id 0 is neither of the two ids that a command can set.
void CreaListaSerie_Parametri::Reset()
{
    ParametriDlgXML::Reset();
    tipoSuddivisione = 0;
    contiPeriodiNrMesi = 3;
    periodiAnnoCompleto = true;
    idTabellaLista = 0;
    maxNrPeriodi = 36;
    colonnaTotalePeriodi = true;
    csSegmentoPeriodi.clear();
    nrLivelloSegmento = 1;
    colonnaTotaleSegmenti = true;
    intestazioneSegmenti = 0;
    periodo.Reset();
    periodoComplessivo.Reset();
}

// A null node changes nothing. Otherwise both lists are replaced, while a period missing from the
// XML keeps its present value. idTabellaLista is not part of this form; it travels through the
// ContCampo fields.
void CreaListaSerie_Parametri::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // The caller may pass the parent of the settings element or that element itself: when no child
    // has the expected name, the node is taken as the container.
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    // A node that is no element (a whole document) is read as its own container.
    const QDomNode from = source.isNull() ? node : QDomNode(source);

    XmlSerialiser::XmlToBool(from, QStringLiteral("colonnaTotalePeriodi"), colonnaTotalePeriodi);
    XmlSerialiser::XmlToBool(from, QStringLiteral("colonnaTotaleSegmenti"),
                             colonnaTotaleSegmenti);
    XmlSerialiser::XmlToInt(from, QStringLiteral("contiPeriodiNrMesi"), contiPeriodiNrMesi);
    XmlSerialiser::XmlToString(from, QStringLiteral("csSegmentoPeriodi"), csSegmentoPeriodi);
    XmlSerialiser::XmlToInt(from, QStringLiteral("maxNrPeriodi"), maxNrPeriodi);
    XmlSerialiser::XmlToInt(from, QStringLiteral("nrLivelloSegmento"), nrLivelloSegmento);
    XmlSerialiser::XmlToBool(from, QStringLiteral("periodiAnnoCompleto"), periodiAnnoCompleto);
    XmlSerialiser::XmlToInt(from, QStringLiteral("tipoSuddivisione"), tipoSuddivisione);
    XmlSerialiser::XmlToInt(from, QStringLiteral("intestazioneSegmenti"), intestazioneSegmenti);

    // The walk starts at the first "segmento" and takes every following sibling that holds
    // both parts, whatever its own name.
    listaSegmenti.clear();
    // If the list element is missing, this is a null element, the loop does not run and the list
    // stays empty.
    const QDomElement segments = from.firstChildElement(kListaSegmenti);
    for (QDomElement entry = segments.firstChildElement(kSegmento); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        // Both parts are required; an entry with only one of them is skipped and the walk goes on.
        const QDomElement level = entry.firstChildElement(kNrLivello);
        const QDomElement name = entry.firstChildElement(kNome);
        if (level.isNull() || name.isNull())
            continue;
        // The level is kept as text here, unlike in the map below, and ScriviInXml writes it back
        // as text.
        listaSegmenti.insert(Segmento(level.text(), name.text()));
    }

    // Read like the segments: the walk starts at the first "livello" and goes on over siblings of
    // any name, so the test for both children is what rejects foreign elements.
    listaSelezionaTuttiSegmenti.clear();
    const QDomElement levels = from.firstChildElement(kListaSelezionaTutti);
    for (QDomElement entry = levels.firstChildElement(kLivello); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        if (entry.firstChildElement(kNr).isNull() ||
            entry.firstChildElement(kSelezionaTutti).isNull())
            continue;
        // Starts below the valid range, so a level that is not filled in fails the test below.
        // Level 0 is accepted, negative levels are dropped.
        int level = -1;
        bool all = false;
        XmlSerialiser::XmlToInt(entry, kNr, level);
        XmlSerialiser::XmlToBool(entry, kSelezionaTutti, all);
        if (level >= 0)
            listaSelezionaTuttiSegmenti.insert(level, all);
    }

    // The test keeps the current period when the element is absent, instead of passing a null node
    // to its reader.
    const QDomElement period = from.firstChildElement(kPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
    const QDomElement overall = from.firstChildElement(kPeriodoComplessivo);
    if (!overall.isNull())
        periodoComplessivo.LeggiDaXml(overall);
}

// Writes values even when they equal their defaults, so the element does not depend on what Reset
// sets.
QDomElement CreaListaSerie_Parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::BoolToXml(QStringLiteral("colonnaTotalePeriodi"), colonnaTotalePeriodi,
                             element);
    XmlSerialiser::BoolToXml(QStringLiteral("colonnaTotaleSegmenti"), colonnaTotaleSegmenti,
                             element);
    XmlSerialiser::LongToXml(QStringLiteral("lastPage"), lastPage, element);
    XmlSerialiser::LongToXml(QStringLiteral("contiPeriodiNrMesi"), contiPeriodiNrMesi, element);
    XmlSerialiser::StringToXml(QStringLiteral("csSegmentoPeriodi"), csSegmentoPeriodi, element);
    XmlSerialiser::LongToXml(QStringLiteral("maxNrPeriodi"), maxNrPeriodi, element);
    XmlSerialiser::LongToXml(QStringLiteral("nrLivelloSegmento"), nrLivelloSegmento, element);
    XmlSerialiser::BoolToXml(QStringLiteral("periodiAnnoCompleto"), periodiAnnoCompleto,
                             element);
    XmlSerialiser::LongToXml(QStringLiteral("tipoSuddivisione"), tipoSuddivisione, element);
    XmlSerialiser::LongToXml(QStringLiteral("intestazioneSegmenti"), intestazioneSegmenti,
                             element);

    // The container is written even for an empty list; LeggiDaXml treats an empty container and a
    // missing one alike.
    QDomNode segments = XmlSerialiser::AppendElement(element, kListaSegmenti, QString());
    for (const Segmento &segment : listaSegmenti) {
        QDomNode entry = XmlSerialiser::AppendElement(segments, kSegmento, QString());
        XmlSerialiser::StringToXml(kNrLivello, segment.first, entry);
        XmlSerialiser::StringToXml(kNome, segment.second, entry);
    }

    // One "livello" per map entry, holding the level as "nr" and its flag as "selezionaTutti".
    // Both are written even when the flag is false, because the reader skips an entry that lacks
    // either.
    QDomNode levels = XmlSerialiser::AppendElement(element, kListaSelezionaTutti, QString());
    for (auto it = listaSelezionaTuttiSegmenti.cbegin(); it != listaSelezionaTuttiSegmenti.cend();
         ++it) {
        QDomNode entry = XmlSerialiser::AppendElement(levels, kLivello, QString());
        XmlSerialiser::LongToXml(kNr, it.key(), entry);
        XmlSerialiser::BoolToXml(kSelezionaTutti, it.value(), entry);
    }

    // Each period gets its own wrapper, as both write the same kind of element and could not be
    // told apart side by side.
    AppendPeriod(element, kPeriodo, periodo);
    AppendPeriod(element, kPeriodoComplessivo, periodoComplessivo);
    return element;
}

// The base part is compared first, then the fields of this class, including idTabellaLista, which
// the XML form leaves out. Two records that give the same XML can therefore still differ. A new
// setting has to be added here as well as to Reset and the XML pair.
bool CreaListaSerie_Parametri::operator==(const CreaListaSerie_Parametri &other) const
{
    return ParametriDlgXML::operator==(other) && tipoSuddivisione == other.tipoSuddivisione &&
           contiPeriodiNrMesi == other.contiPeriodiNrMesi &&
           periodiAnnoCompleto == other.periodiAnnoCompleto &&
           idTabellaLista == other.idTabellaLista && maxNrPeriodi == other.maxNrPeriodi &&
           colonnaTotalePeriodi == other.colonnaTotalePeriodi &&
           csSegmentoPeriodi == other.csSegmentoPeriodi &&
           nrLivelloSegmento == other.nrLivelloSegmento && listaSegmenti == other.listaSegmenti &&
           colonnaTotaleSegmenti == other.colonnaTotaleSegmenti &&
           listaSelezionaTuttiSegmenti == other.listaSelezionaTuttiSegmenti &&
           intestazioneSegmenti == other.intestazioneSegmenti && periodo == other.periodo &&
           periodoComplessivo == other.periodoComplessivo;
}

// For logs only. Of the segments just the number is printed, whereas the map of levels is written
// in full.
QDebug operator<<(QDebug debug, const CreaListaSerie_Parametri &record)
{
    // Restores the stream's settings on return, so nospace does not affect what the caller prints
    // next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "CreaListaSerie_Parametri(kind " << record.tipoSuddivisione
                    << ", months " << record.contiPeriodiNrMesi << ", whole years "
                    << record.periodiAnnoCompleto << ", table " << record.idTabellaLista
                    << ", max " << record.maxNrPeriodi << ", totals "
                    << record.colonnaTotalePeriodi << record.colonnaTotaleSegmenti
                    << ", segment " << record.csSegmentoPeriodi << ", level "
                    << record.nrLivelloSegmento << ", " << int(record.listaSegmenti.size())
                    << " segments, all " << record.listaSelezionaTuttiSegmenti << ", header "
                    << record.intestazioneSegmenti << ", " << record.periodo << ", "
                    << record.periodoComplessivo << ')';
    return debug;
}

// Returns one entry per frequency, with the number in field 1 and its name in the given language
// in field 3. The number is the value to store and the name the text to show.
ListaContCampo CreaListaFrequenzeSuddivisione(const LangModuleInfo *language)
{
    ListaContCampo list;
    // The positive values are exactly the divisors of 12, and the order here is the order of the
    // list. For 3, the entry holds 3 in field 1 and the name GetNomePeriodo gives for 3 in field
    // 3.
    for (const int frequency : {-1, 1, 2, 3, 4, 6, 12}) {
        ContCampo entry;
        entry.SetInt(1, frequency);
        entry.SetString(3, CPeriod::GetNomePeriodo(frequency, language));
        list.Append(entry);
    }
    return list;
}
