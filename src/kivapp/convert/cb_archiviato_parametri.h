#pragma once

#include "convertto_parametri.h"
#include "datiselezionaperiodo.h"
#include "listacontcampo.h"
#include "riassuntoiva_parametri.h"

#include <QString>

#include <vector>

class IPreferiti;
class KDTabDati;
class KivCartella;
class QDebug;

// What one archive of a whole accounting produces, in one output format (1 XHTML, 2 XML,
// 3 SpreadsheetML, 5 PDF): the export options, the months per period of the accounts and
// categories reports and of the VAT report periods, the period, the VAT summary's options and
// one export item per table or report block of the document, each switched on or off with
// its view (or, for the enhanced balance sheets, its composition). Stored as the element
// "ArchiviaOpzioniCB" in the compositions "ArchiviaHtml", "ArchiviaXml", "ArchiviaExcel" and
// "ArchiviaPdf". The item list always reflects the document at construction: stored settings
// only switch and choose among the items it has. Value type; GUI thread only.
class CB_ArchiviaTo_parametri : public ConvertTo_Parametri
{
public:
    static const QString Elemento; // "ArchiviaOpzioniCB"

    // Block ids; table items carry their table's id.
    enum : int
    {
        ID_INFOFILE = 10000,
        ID_CONTIPERIODO = 10001,
        ID_CATEGORIEPERIODO = 10002,
        ID_SCHEDECONTO = 10003,
        ID_SCHEDECATEGORIA = 10004,
        ID_IVAPERIODI = 10005,
        ID_BILANCIO1 = 10006,
        ID_BILANCIO2 = 10007
    };

    // One entry of the item list. listaViste holds the choices (key 3 the shown text, key 1
    // the value); it is rebuilt from the document and never stored.
    class Item : public ParametriDlgXML
    {
    public:
        static const QString Elemento; // "ExportItem"

        Item() = default;
        // The table's id and display name, its visible views and its current view.
        explicit Item(const KDTabDati *table);
        Item(int itemId, const QString &description, const KDTabDati *table);
        // The compositions of the store, "Default" first, and its last-selected one.
        Item(int itemId, const QString &description, const IPreferiti &store);
        Item(const Item &) = default;
        Item &operator=(const Item &) = default;
        ~Item() override = default;

        void LeggiDaXml(const QDomNode &node) override;
        [[nodiscard]] QDomElement ScriviInXml() const override;

        void CaricaViste(const KDTabDati *table);
        void CaricaPreferiti(const IPreferiti &store);

        int id = -1;
        QString descr;
        bool print = false;
        QString viewSelected;
        int type = 1;
        ListaContCampo listaViste;
    };

    // The document's tables, names and compositions make the items; without fileInfoTable
    // the document's file-information table is prepared (and created when missing).
    CB_ArchiviaTo_parametri(int format, KivCartella *document,
                            KDTabDati *fileInfoTable = nullptr);
    CB_ArchiviaTo_parametri(const CB_ArchiviaTo_parametri &) = default;
    CB_ArchiviaTo_parametri &operator=(const CB_ArchiviaTo_parametri &) = default;
    ~CB_ArchiviaTo_parametri() override = default;

    // The archive's own options back to their defaults and the items rebuilt.
    void ImpostaElementi(int format, KivCartella *document, KDTabDati *fileInfoTable);

    [[nodiscard]] int GetNrElementi() const { return static_cast<int>(exportItemList.size()); }
    // Null beyond the list.
    [[nodiscard]] Item *GetElemento(int index);
    [[nodiscard]] const Item *GetElemento(int index) const;
    // The first item with that id, or null.
    [[nodiscard]] Item *TrovaElemento(int itemId);
    [[nodiscard]] const Item *TrovaElemento(int itemId) const;

    Item &AggiungiTabella(const KDTabDati *table, bool on);
    Item &AggiungiElemento(int itemId, const QString &description, const KDTabDati *table);
    Item &AggiungiElementoPreferiti(int itemId, const QString &description,
                                    const IPreferiti &store);

    // The base keys, then "export_include" (letters per item, every item off first; 106 has
    // none), "export_include_ma", "_mv" and "_mm", then the period's and the VAT options' own.
    void LeggiDaParametriComando(const ParametriComando &parameters) override;
    // Stored items switch and choose among the items of the list, matched by id; stored ids
    // the list lacks are ignored.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    [[nodiscard]] int GetFormato() const { return tipoFormato; }

    int contiPeriodiNrMesi = 1;
    int ivaPeriodiNrMesi = 3;
    bool periodiAnnoCompleto = true;
    DatiSelezionaPeriodo periodo;
    RiassuntoIva_Parametri parametriIva;
    std::vector<Item> exportItemList;
};

QDebug operator<<(QDebug debug, const CB_ArchiviaTo_parametri &record);
