/*
 * Holds the choices for one archive run and moves them to and from command parameters and XML.
 * ImpostaElementi reads the document and fixes which items exist and in what order; both readers
 * then find items by id through TrovaElemento and change their switch and, from XML, their view.
 * The list must therefore be built before settings are read. Items copy the names and views they
 * need from a table or a store and keep no pointer to either.
 */
#include "cb_archiviato_parametri.h"

#include "apptext.h"
#include "contatext.h"
#include "contbase.h"
#include "contcampo.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "parseflagletter.h"
#include "reportbilanciotext.h"
#include "strufileinfo.h"
#include "strutabella.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <algorithm>

const QString CB_ArchiviaTo_parametri::Elemento = QStringLiteral("ArchiviaOpzioniCB");
const QString CB_ArchiviaTo_parametri::Item::Elemento = QStringLiteral("ExportItem");

namespace {

// The value kept for the standard composition. The text shown for it comes from AppText, so a
// stored choice does not depend on the program's language.
const QString NomePreferitoDefault = QStringLiteral("__default__");

QString Intestazione(int code, KivCartella *document)
{
    return NomiCampo::FromCatalogue(ContaText(code), document ? document->GetLanguageInfo()
                                                              : nullptr)
        .Header;
}

// The child named name of node, or node itself when it has none.
QDomElement ElementoOFiglio(const QDomNode &node, const QString &name)
{
    // Lets a reader be given either the element itself or a wrapper around it, such as the
    // "exportItem" node that encloses each "ExportItem".
    QDomElement element = node.firstChildElement(name);
    return element.isNull() ? node.toElement() : element;
}

// A missing key reads as 0, as a text that is no number does.
int LeggiIntero(const ParametriDlgCC::ParametriComando &parameters, const char *key, int value)
{
    // An absent key leaves the value passed in. A key that is present but holds no whole number
    // gives 0, which the callers' lower limits then replace: "abc" for the VAT months reads as 0
    // and ends as 3.
    const auto it = parameters.constFind(QLatin1String(key));
    if (it == parameters.constEnd())
        return value;
    bool ok = false;
    const int read = it.value().trimmed().toInt(&ok);
    return ok ? read : 0;
}

} // namespace

// ---- Item -----------------------------------------------------------------------------------

CB_ArchiviaTo_parametri::Item::Item(const KDTabDati *table)
{
    CaricaViste(table);
}

CB_ArchiviaTo_parametri::Item::Item(int itemId, const QString &description,
                                    const KDTabDati *table)
{
    // The views are loaded first because CaricaViste also sets id and descr from the table. In the
    // other order the item ID_IVAPERIODI, built on table 111, would end up with id 111 and the
    // table's own name.
    CaricaViste(table);
    id = itemId;
    descr = description;
}

// The initialiser list is enough here, since CaricaPreferiti leaves id and descr alone.
CB_ArchiviaTo_parametri::Item::Item(int itemId, const QString &description,
                                    const IPreferiti &store)
    : id(itemId), descr(description)
{
    CaricaPreferiti(store);
}

// Can be called again on a filled item: the choices and the selection are emptied first. With a
// null table they stay empty, and id and descr keep their values.
void CB_ArchiviaTo_parametri::Item::CaricaViste(const KDTabDati *table)
{
    listaViste.Clear();
    viewSelected.clear();
    if (!table)
        return;
    id = table->GetId();
    descr = table->GetDisplayName();
    const StruTabella &structure = table->GetStruttura();
    const int current = structure.GetCurrentView();
    bool matched = false;
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        const StruVista &view = structure.ViewAt(i);
        if (view.Visible) {
            ContCampo entry;
            entry.SetString(3, view.Name);
            entry.SetString(1, view.XmlName);
            listaViste.Append(entry);
        }
        // Hidden views too: the table may show one the list does not offer.
        if (!matched && view.Number == current) {
            viewSelected = view.XmlName;
            matched = true;
        }
    }
    // When no view carries the current number, the first view is selected, visible or not. A table
    // without views leaves the selection empty, as happens for the two periods items.
    if (!matched && structure.GetViewCount() > 0)
        viewSelected = structure.ViewAt(0).XmlName;
}

void CB_ArchiviaTo_parametri::Item::CaricaPreferiti(const IPreferiti &store)
{
    listaViste.Clear();
    ContCampo standard;
    standard.SetString(3, AppText(AppText::PREFERITI_DEFAULT).GetText());
    standard.SetString(1, NomePreferitoDefault);
    listaViste.Append(standard);
    QStringList names = store.GetListaPreferiti();
    // Only the stored names are sorted; the standard entry is already in the list and so stays on
    // top.
    names.sort();
    for (const QString &name : std::as_const(names)) {
        // The standard entry was added above under its translated text; a store that lists the
        // same name must not make it appear twice.
        if (name == NomePreferitoDefault)
            continue;
        ContCampo entry;
        entry.SetString(3, name);
        entry.SetString(1, name);
        listaViste.Append(entry);
    }
    viewSelected = store.GetUltimoSelezionato();
}

void CB_ArchiviaTo_parametri::Item::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomElement source = ElementoOFiglio(node, Elemento);
    ParametriDlgXML::LeggiDaXml(source);
    XmlSerialiser::XmlToInt(source, QStringLiteral("id"), id);
    XmlSerialiser::XmlToString(source, QStringLiteral("descr"), descr);
    XmlSerialiser::XmlToBool(source, QStringLiteral("print"), print);
    XmlSerialiser::XmlToInt(source, QStringLiteral("type"), type);
    XmlSerialiser::XmlToString(source, QStringLiteral("viewSelected"), viewSelected);
}

// Writes the scalar fields and, as a child, whatever the base class stores. listaViste is left out
// because it is rebuilt from the document.
QDomElement CB_ArchiviaTo_parametri::Item::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::LongToXml(QStringLiteral("id"), id, element);
    XmlSerialiser::StringToXml(QStringLiteral("descr"), descr, element);
    XmlSerialiser::BoolToXml(QStringLiteral("print"), print, element);
    XmlSerialiser::LongToXml(QStringLiteral("type"), type, element);
    XmlSerialiser::StringToXml(QStringLiteral("viewSelected"), viewSelected, element);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    // The base's element belongs to another DOM document, so a deep copy owned by this one is
    // appended.
    if (!base.isNull())
        element.appendChild(element.ownerDocument().importNode(base, true));
    return element;
}

// ---- Parameters -----------------------------------------------------------------------------

CB_ArchiviaTo_parametri::CB_ArchiviaTo_parametri(int format, KivCartella *document,
                                                 KDTabDati *fileInfoTable)
    : ConvertTo_Parametri(format)
{
    ImpostaElementi(format, document, fileInfoTable);
}

// Can be run again, but it rebuilds the list, so item pointers and references taken earlier become
// invalid. The period is not reset, and formats other than 2 and 3 leave parametriIva as it is.
void CB_ArchiviaTo_parametri::ImpostaElementi(int format, KivCartella *document,
                                              KDTabDati *fileInfoTable)
{
    exportItemList.clear();
    contiPeriodiNrMesi = 1;
    ivaPeriodiNrMesi = 3;
    periodiAnnoCompleto = true;
    formatoPagina = QStringLiteral("A4");
    numerazionePagineProgressiva = true;
    if (format == 2) {
        parametriIva.includiPerc = false;
    } else if (format == 3) {
        parametriIva.includiMov = false;
        parametriIva.includiPerc = false;
    }
    // Without a document the options above are set and the item list stays empty.
    if (!document)
        return;
    LangModuleInfo *language = document->GetLanguageInfo();

    // The cast gives null for a document whose logic is not an accounting; such a document gets no
    // balance sheet items.
    auto *cont = dynamic_cast<ContBase *>(document->GetAction());
    if (format == 5 && cont && (cont->IsContDoppia() || cont->IsTipoCassa())) {
        const IPreferiti store =
            cont->GetPreferiti(cont->IsContDoppia() ? QStringLiteral("ReportEnhancedGruppiJC")
                                                    : QStringLiteral("ReportEnhancedSemplice"));
        // The report's name as its own dialog shows it, in the program's language.
        const QString text =
            ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION).GetText();
        AggiungiElementoPreferiti(ID_BILANCIO1, text, store);
        // A second balance sheet is offered only when the store lists at least two compositions.
        // Both items stay switched off here, unlike the others, which matches the false standard
        // of the letters O and P.
        if (store.GetListaPreferiti().size() >= 2)
            AggiungiElementoPreferiti(ID_BILANCIO2, text, store);
    }

    // This sequence, not the numeric order, is the order of the table items in the list. Tables
    // the document lacks are passed over.
    for (const int tableId : {100, 101, 103, 150, 110, 105, 106}) {
        if (const KDTabDati *table = document->GetTabDati(tableId))
            AggiungiTabella(table, true);
    }

    if (const KDTabDati *vat = document->GetTabDati(111)) {
        AggiungiElemento(111, Intestazione(ContaText::RIASSUNTO_IVA_NOMETAB, document), vat)
            .print = true;
        // Shares table 111 and its views with the item before it; only the id and the heading tell
        // the two apart.
        AggiungiElemento(ID_IVAPERIODI, Intestazione(ContaText::IVACODPERIODO_NOMETAB, document),
                         vat)
            .print = true;
    }

    // The periods reports have no views of their own: a work table shaped on the source,
    // named after the block, gives the item and goes again.
    const auto periodi = [&](int sourceId, int itemId, int textCode) {
        if (!document->GetTabDati(sourceId))
            return;
        KDTabDati *work = document->GetDerivedTable(1002, sourceId);
        if (!work)
            return;
        work->SetNames(NomiCampo::FromCatalogue(ContaText(textCode), language));
        // This is a copy, so removing views has no effect on the work table until SetStruttura.
        // That must come before the item is added, because CaricaViste reads the table's structure
        // then.
        StruTabella structure = work->GetStruttura();
        // The first view is removed each time, so the loop does not depend on positions that shift
        // with every removal.
        while (structure.GetViewCount() > 0)
            structure.RemoveView(structure.ViewAt(0).Number);
        work->SetStruttura(structure);
        const QString name = work->GetDisplayName();
        // The item has to be made while the work table still exists. The reference points into
        // exportItemList, not into the table, so it can still be used after the table is gone.
        Item &item = AggiungiElemento(itemId, name, work);
        // The document owns the table and destroys it as it lets it go.
        (void)document->RemoveDataUnit(work);
        item.print = true;
    };
    periodi(100, ID_CONTIPERIODO, ContaText::CONTIPERIODO_NOMETAB);
    periodi(101, ID_CATEGORIEPERIODO, ContaText::CATEGORIEPERIODO_NOMETAB);

    // The card items offer the views of the accounts and categories tables, under ids of their own
    // that keep them apart from the items 100 and 101.
    if (const KDTabDati *accounts = document->GetTabDati(100))
        AggiungiElemento(ID_SCHEDECONTO, Intestazione(ContaText::SCHEDECONTO_NOMETAB, document),
                         accounts)
            .print = true;
    if (const KDTabDati *categories = document->GetTabDati(101))
        AggiungiElemento(ID_SCHEDECATEGORIA,
                         Intestazione(ContaText::SCHEDECATEGORIA_NOMETAB, document), categories)
            .print = true;

    // A table handed in by the caller is used as it is; the document is asked for one only when
    // there is none.
    KDTabDati *info = fileInfoTable;
    if (!info) {
        // Only the table is prepared here: none of the record's options is wanted, and the
        // third would mark the table as a derived one.
        StruFileInfo record(document);
        record.SetFlag1(false);
        record.SetFlag2(false);
        record.SetFlag3(false);
        info = document->GetFileInfoTable(record);
    }
    if (!info)
        return;
    AggiungiElemento(ID_INFOFILE, info->GetDisplayName(), info).print = true;
}

CB_ArchiviaTo_parametri::Item *CB_ArchiviaTo_parametri::GetElemento(int index)
{
    // The vector's operator[] checks nothing, so negative and too large indexes are stopped here.
    // The pointer holds only until the list grows or is rebuilt.
    return index >= 0 && index < GetNrElementi() ? &exportItemList[static_cast<size_t>(index)]
                                                 : nullptr;
}

const CB_ArchiviaTo_parametri::Item *CB_ArchiviaTo_parametri::GetElemento(int index) const
{
    return index >= 0 && index < GetNrElementi() ? &exportItemList[static_cast<size_t>(index)]
                                                 : nullptr;
}

CB_ArchiviaTo_parametri::Item *CB_ArchiviaTo_parametri::TrovaElemento(int itemId)
{
    // A linear search, so with a repeated id the earliest item wins. Both readers rely on the null
    // result to pass over items this document does not have.
    const auto it = std::find_if(exportItemList.begin(), exportItemList.end(),
                                 [itemId](const Item &item) { return item.id == itemId; });
    return it == exportItemList.end() ? nullptr : &*it;
}

const CB_ArchiviaTo_parametri::Item *CB_ArchiviaTo_parametri::TrovaElemento(int itemId) const
{
    const auto it = std::find_if(exportItemList.begin(), exportItemList.end(),
                                 [itemId](const Item &item) { return item.id == itemId; });
    return it == exportItemList.end() ? nullptr : &*it;
}

CB_ArchiviaTo_parametri::Item &CB_ArchiviaTo_parametri::AggiungiTabella(const KDTabDati *table,
                                                                        bool on)
{
    // The reference returned by this and the next two methods points into the vector. Use it at
    // once: the next addition may move the items.
    exportItemList.emplace_back(table);
    exportItemList.back().print = on;
    return exportItemList.back();
}

CB_ArchiviaTo_parametri::Item &
CB_ArchiviaTo_parametri::AggiungiElemento(int itemId, const QString &description,
                                          const KDTabDati *table)
{
    // The new item is switched off until the caller sets print.
    exportItemList.emplace_back(itemId, description, table);
    return exportItemList.back();
}

CB_ArchiviaTo_parametri::Item &
CB_ArchiviaTo_parametri::AggiungiElementoPreferiti(int itemId, const QString &description,
                                                   const IPreferiti &store)
{
    exportItemList.emplace_back(itemId, description, store);
    return exportItemList.back();
}

// Replaces the switches of the whole list rather than adding to them: an item without a letter,
// such as table 106, ends up off even if it was on before. Views and compositions keep their
// selection.
void CB_ArchiviaTo_parametri::LeggiDaParametriComando(const ParametriComando &parameters)
{
    ConvertTo_Parametri::LeggiDaParametriComando(parameters);

    const QString letters = parameters.value(QStringLiteral("export_include"));
    for (Item &item : exportItemList)
        item.print = false;
    struct Lettera
    {
        char letter;
        bool standard;
        // An initializer_list does not own its values. They live as long as the local table below,
        // so a Lettera must not be kept beyond this function.
        std::initializer_list<int> ids;
    };
    // One letter may drive several items: H switches 110 and 111 together. The standard is the
    // flag's value before the letters are parsed.
    const Lettera table[] = {
        {'B', true, {ID_INFOFILE}},
        {'C', true, {103}},
        {'D', true, {100}},
        {'E', true, {101}},
        {'F', true, {150}},
        {'G', true, {105}},
        {'H', true, {110, 111}},
        {'I', true, {ID_CONTIPERIODO, ID_CATEGORIEPERIODO}},
        {'N', true, {ID_SCHEDECONTO, ID_SCHEDECATEGORIA}},
        {'L', true, {ID_IVAPERIODI}},
        {'O', false, {ID_BILANCIO1}},
        {'P', false, {ID_BILANCIO2}},
    };
    for (const Lettera &entry : table) {
        bool flag = entry.standard;
        kiv::ParseFlagLetter(letters, QLatin1Char(entry.letter), flag);
        for (const int itemId : entry.ids) {
            // A letter whose item the document did not yield has no effect.
            if (Item *item = TrovaElemento(itemId))
                item->print = flag;
        }
    }
    // M stands outside the table because it sets an option, not an item; it starts from the
    // option's present value.
    kiv::ParseFlagLetter(letters, QLatin1Char('M'), periodiAnnoCompleto);

    // No number of months below one makes a period: those fall back to the defaults too.
    contiPeriodiNrMesi = LeggiIntero(parameters, "export_include_ma", contiPeriodiNrMesi);
    if (contiPeriodiNrMesi < 1)
        contiPeriodiNrMesi = 1;
    ivaPeriodiNrMesi = LeggiIntero(parameters, "export_include_mv", ivaPeriodiNrMesi);
    if (ivaPeriodiNrMesi < 1)
        ivaPeriodiNrMesi = 3;
    // maxNrPeriodi is inherited, and ImpostaElementi does not reset it. Values below one become
    // 36.
    maxNrPeriodi = LeggiIntero(parameters, "export_include_mm", maxNrPeriodi);
    if (maxNrPeriodi < 1)
        maxNrPeriodi = 36;

    periodo.LeggiDaParametriComando(parameters);
    parametriIva.LeggiDaParametriComando(parameters);
}

// A null node changes nothing. Otherwise the scalar options are read first, then the items, then
// the two nested option blocks.
void CB_ArchiviaTo_parametri::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    const QDomElement source = ElementoOFiglio(node, Elemento);
    ParametriDlgXML::LeggiDaXml(source);
    ConvertTo_Parametri::LeggiDaXml(source);
    XmlSerialiser::XmlToInt(source, QStringLiteral("contiPeriodiNrMesi"), contiPeriodiNrMesi);
    XmlSerialiser::XmlToBool(source, QStringLiteral("periodiAnnoCompleto"), periodiAnnoCompleto);
    XmlSerialiser::XmlToInt(source, QStringLiteral("ivaPeriodiNrMesi"), ivaPeriodiNrMesi);

    // Without this element the loop has nothing to walk, and the items keep the switches and views
    // they have.
    const QDomElement items = source.firstChildElement(QStringLiteral("exportItemList"));
    QList<int> seen;
    for (QDomNode child = items.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        // A fresh Item for each entry, so nothing carries over from the one before.
        Item stored;
        stored.LeggiDaXml(child);
        // The first stored entry of an id counts; later copies are leftovers.
        if (seen.contains(stored.id))
            continue;
        seen.append(stored.id);
        // Only the switch and the choice are taken over. Description, type and the list of choices
        // stay those built from the document, so a table renamed since then shows its present
        // name.
        if (Item *item = TrovaElemento(stored.id)) {
            item->print = stored.print;
            item->viewSelected = stored.viewSelected;
        }
    }

    // The period and the VAT options are replaced only when their wrapper is there; older values
    // stay otherwise.
    const QDomElement period = source.firstChildElement(QStringLiteral("periodo"));
    if (!period.isNull())
        periodo.LeggiDaXml(period);
    const QDomElement vat = source.firstChildElement(QStringLiteral("parametriIva"));
    if (!vat.isNull())
        parametriIva.LeggiDaXml(vat);
}

QDomElement CB_ArchiviaTo_parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument owner = element.ownerDocument();
    XmlSerialiser::LongToXml(QStringLiteral("contiPeriodiNrMesi"), contiPeriodiNrMesi, element);
    XmlSerialiser::BoolToXml(QStringLiteral("periodiAnnoCompleto"), periodiAnnoCompleto, element);
    XmlSerialiser::LongToXml(QStringLiteral("ivaPeriodiNrMesi"), ivaPeriodiNrMesi, element);
    QDomElement items = owner.createElement(QStringLiteral("exportItemList"));
    for (const Item &item : exportItemList) {
        // The names of this wrapper and of the two below are the ones LeggiDaXml searches for, so
        // both methods must change together.
        QDomElement wrapper = owner.createElement(QStringLiteral("exportItem"));
        wrapper.appendChild(owner.importNode(item.ScriviInXml(), true));
        items.appendChild(wrapper);
    }
    element.appendChild(items);
    QDomElement period = owner.createElement(QStringLiteral("periodo"));
    period.appendChild(owner.importNode(periodo.ScriviInXml(), true));
    element.appendChild(period);
    QDomElement vat = owner.createElement(QStringLiteral("parametriIva"));
    vat.appendChild(owner.importNode(parametriIva.ScriviInXml(), true));
    element.appendChild(vat);
    // Appended without a wrapper, because LeggiDaXml passes the whole element to
    // ConvertTo_Parametri.
    element.appendChild(owner.importNode(ConvertTo_Parametri::ScriviInXml(), true));
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(owner.importNode(base, true));
    return element;
}

QDebug operator<<(QDebug debug, const CB_ArchiviaTo_parametri &record)
{
    // Puts the caller's stream settings back on return, so nospace() does not leak into later
    // output.
    QDebugStateSaver saver(debug);
    QDomDocument document;
    // Turning XML into text with a chosen indent is a method of the document, so the element is
    // copied into a temporary one. The indent of -1 adds no white space and keeps the record on
    // one line.
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "CB_ArchiviaTo_parametri(format " << record.GetFormato() << ", "
                    << document.toString(-1) << ')';
    return debug;
}
