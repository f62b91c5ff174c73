#pragma once

#include "listacontcampo.h"

#include <QSet>
#include <QString>
#include <QStringList>

class KDTabDati;

// What a pick list of accounts, categories or groups takes from its table.
class OpzioniListaConti
{
public:
    OpzioniListaConti() = default;

    bool tabDopoId = true;
    // Rows whose table index lies from the first to the last (both included) are selected.
    int primaRigaSelezionata = -1;
    int ultimaRigaSelezionata = -1;
    QString idSelezionato;
    // Accounts of base class 1 or 2 only; groups holding such an account only.
    bool soloBilancio = false;
    // Accounts of base class 3 or 4 only; groups holding no account of class 1 or 2 only.
    bool soloConto = false;
    bool senzaCentriCosto = false;
    // Not empty: only rows in that currency.
    QString divisa;
};

class OpzioniListaSegmenti
{
public:
    enum Tipo : int
    {
        ValoriELivelli = 0,
        SoloValori = 5,
        SoloLivelli = 6,
    };

    OpzioniListaSegmenti() = default;

    bool tabDopoId = true;
    int primaRigaSelezionata = -1;
    int ultimaRigaSelezionata = -1;
    QString idSelezionato;
    int tipo = ValoriELivelli;
    // 0 or less: every level.
    int livello = 0;
    // One not-assigned entry per level of segment values.
    bool nonAssegnati = false;
};

// The pick list of accounts, categories, groups or segments that dialogs and reports fill.
// Entry keys: 1 the id; 2 the origin (1 Accounts, 2 Categories) or, for segments, the
// description; 3 the shown text; 4 the id-order key; 5 the table-order key ("1." or "2." and
// the row index); 6 "1" when selected. An empty key is absent. The id set keeps loading from
// listing an id twice. Value type, GUI thread only.
class ListaConti
{
public:
    enum Chiave : int
    {
        KeyId = 1,
        KeyOrigine = 2,
        KeyTesto = 3,
        KeyOrdineId = 4,
        KeyOrdineTabella = 5,
        KeySelezionato = 6,
    };

    ListaConti() = default;

    void CaricaConti(const KDTabDati *table, const OpzioniListaConti &options);
    void CaricaGruppi(const KDTabDati *table, const OpzioniListaConti &options);
    void CaricaSegmenti(const KDTabDati *table, const OpzioniListaSegmenti &options);
    void CaricaLivelliSegmenti(const KDTabDati *table, const OpzioniListaSegmenti &options);
    // An entry with the id alone; the id set is left as it is.
    void AggiungiVoce(const QString &id);

    void OrdinaPerId();
    void Ordina();
    // Type 0 every entry, 1 accounts, 2 categories, 3 cost centres; any other none.
    void SelezionaTipo(int type, bool select);
    void SelezionaDaLista(const ListaContCampo &entries, bool select);
    // Marks or unmarks the entry at index; nothing for an index outside the list.
    void SetSelezionato(int index, bool select);
    // Every id in entry order, without its leading characters that are in the set.
    void IdPerPrefisso(QStringList &out, const QString &characters) const;
    // The entries go; the id set stays.
    void Svuota();
    // Only the entries marked selected (key 6) stay; the id set stays as it is.
    void RimuoviNonSelezionati();

    void AggiornaIndice();
    [[nodiscard]] static bool HaContiBilancio(const KDTabDati *table, const QString &group);
    [[nodiscard]] static bool HaTitoloSegmento(const KDTabDati *table, int level);
    [[nodiscard]] static bool HaSegmentoNonAssegnato(const KDTabDati *table, int level);

    [[nodiscard]] int GetCount() const { return m_entries.GetCount(); }
    [[nodiscard]] const ListaContCampo &GetEntries() const { return m_entries; }
    [[nodiscard]] bool Contains(const QString &id) const { return m_ids.contains(id); }

    bool operator==(const ListaConti &other) const
    {
        return m_ids == other.m_ids && m_entries == other.m_entries;
    }

private:
    QSet<QString> m_ids;
    ListaContCampo m_entries;
};

// The two lists of the VAT options page: entries with key 1 the id, key 3 the shown text,
// key 4 the id and key 5 the sort text.
class ListaVoci
{
public:
    ListaVoci() = default;

    void SetTab(bool flag) { m_tab = flag; }
    void AggiungiVoce(const QString &id, const QString &description, const QString &sortText);
    // Every row with an id, in table order, sorted by the prefix and the row index.
    void CaricaDaTabella(const KDTabDati *table, int idColumn, int descriptionColumn,
                         const QString &prefix);

    [[nodiscard]] const ListaContCampo &GetEntries() const { return m_entries; }

private:
    ListaContCampo m_entries;
    bool m_tab = true;
};
