#pragma once

#include "ireportitem.h"
#include "strutturagruppi.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class TriStateBool;

// The common item of a sections tree, and the root: it stands on a row (or none), owns its
// parameters and its children, and prints as a heading through its data provider. Created
// by the tree builder, which adds it to its parent; deleting an item deletes its subtree.
// GUI thread only.
class ReportItemBase : public IReportItem
{
public:
    // The root: no row, no provider, empty parameters, no parent.
    ReportItemBase();
    // Takes over the parameters (new empty ones for null); does not add itself to parent.
    ReportItemBase(IReportDati *dati, int row, ParametriReport *parameters, IReportItem *parent);
    ~ReportItemBase() override;
    ReportItemBase(const ReportItemBase &) = delete;
    ReportItemBase &operator=(const ReportItemBase &) = delete;

    void AddItem(IReportItem *item) override;
    [[nodiscard]] QString GetDescrizione() const override;
    [[nodiscard]] QString GetDescrizioneCompleta() const override;
    [[nodiscard]] IReportItem *GetItem(int index) const override;
    [[nodiscard]] IReportItem *TrovaItem(int row) const override;
    [[nodiscard]] bool InvertiSegno(const IReportItem *child) const override;
    // Empty rows, where some item up to the root says so.
    [[nodiscard]] bool EscludiItem(const IReportItem *child) const override;
    [[nodiscard]] IReportDati *GetDati() const override { return m_dati; }
    // Not when its own row is hidden; else when the parent shows and keeps it.
    [[nodiscard]] bool IsVisibile() const override;
    void LeggiParametri(const KDTabDati *table, int flagsColumn, int baseColumn) override;
    [[nodiscard]] bool GetFlagRiservato1() const override { return false; }
    [[nodiscard]] int GetNumeroItems() const override { return m_items.size(); }
    [[nodiscard]] ParametriReport *GetParametri() const override { return m_parametri; }
    [[nodiscard]] IReportItem *GetParent() const override { return m_parent; }
    [[nodiscard]] int GetRiga() const override { return m_riga; }
    void ScriviParametri(KDTabDati *table, int flagsColumn, int baseColumn) override;
    void ScriviRighePercentuale(KDTabDati *table, int column) override;
    void ScriviInversioneSegno(KDTabDati *table, int column) override;
    void ScriviInclusi(KDTabDati *table, int column) override;
    void SetDescrizione(const QString &text) override;
    // A heading: the section node of the provider, the own row when it is an account or a
    // group, then every visible child.
    Report::BaseNode *CreaNodo(Report::BaseNode *parent, int level) override;
    [[nodiscard]] int GetTipoItem() const override { return 1; }
    [[nodiscard]] bool IsVuoto() const override { return m_items.isEmpty(); }
    void CancellaItems() override;
    [[nodiscard]] bool GetFlagRiservato2() const override { return false; }
    void SetDati(IReportDati *dati) override { m_dati = dati; }

protected:
    // Some item from this one up to the root answers set and true.
    [[nodiscard]] bool QualcunoSopra(TriStateBool (ParametriReport::*getter)() const) const;
    // The rule of the empty rows, shared by headings and by sections for plain rows.
    [[nodiscard]] bool EscludiItemBase(const IReportItem *child) const;
    // Visible, with hide-section (headings, sections) or hide-row (rows) as own test.
    [[nodiscard]] bool VisibileCon(bool hidden) const;
    // The item's row of the table, or -1 when the table has no such row.
    [[nodiscard]] int RigaNellaTabella(const KDTabDati *table) const;

    int m_riga = -1;
    IReportDati *m_dati = nullptr;
    ParametriReport *m_parametri = nullptr;
    IReportItem *m_parent = nullptr;
    QList<IReportItem *> m_items;
};

// A heading ("*", "**", "***"): hiding it hides its subtree; hiding its row only its title
// line.
class ReportItemTitolo : public ReportItemBase
{
public:
    ReportItemTitolo(IReportDati *dati, int row, ParametriReport *parameters, IReportItem *parent);

    [[nodiscard]] bool EscludiItem(const IReportItem *child) const override;
    [[nodiscard]] bool IsVisibile() const override;
    // Null without provider.
    Report::BaseNode *CreaNodo(Report::BaseNode *parent, int level) override;
};

// A section of rows: it knows the group chains of its rows (column 1010 the group a row
// totals, 1014 the group it belongs to) and decides by them which rows print, at which
// level, with which percentage base and sign.
//
// The chains come from the document, which may nest groups very deep or loop where its own
// checks did not cut them: every walk up a chain is a loop that stops at a group met twice,
// never a recursion. While the section prints or writes its marks, the answers of the
// walks are kept, so a deep chain costs its depth once, not once per row.
class ReportItemSezione : public ReportItemBase
{
public:
    ReportItemSezione(IReportDati *dati, int row, ParametriReport *parameters, IReportItem *parent);

    // Also registers the child's row in the group chains.
    void AddItem(IReportItem *item) override;
    [[nodiscard]] bool InvertiSegno(const IReportItem *child) const override;
    // Rules of levels, groups, accounts and amounts; plain rows as the base.
    [[nodiscard]] bool EscludiItem(const IReportItem *child) const override;
    [[nodiscard]] bool IsVisibile() const override;
    void ScriviRighePercentuale(KDTabDati *table, int column) override;
    void ScriviInversioneSegno(KDTabDati *table, int column) override;
    void ScriviInclusi(KDTabDati *table, int column) override;
    Report::BaseNode *CreaNodo(Report::BaseNode *parent, int level) override;
    [[nodiscard]] int GetTipoItem() const override { return 2; }
    void CancellaItems() override;

    [[nodiscard]] virtual bool ContieneGruppo(const QString &groupId) const;
    // The row whose amount is the child's 100 %; -1 for none.
    [[nodiscard]] virtual int GetRigaPercentuale(const IReportItem *child) const;
    [[nodiscard]] virtual bool EscludiPerLivello(const IReportItem *child) const;
    // A group the child belongs to, or one above it, hides its members or shows as account.
    [[nodiscard]] virtual bool IsFiglioEscluso(const IReportItem *child) const;
    [[nodiscard]] virtual int GetLivello(const IReportItem *child) const;

    [[nodiscard]] const StrutturaGruppi &GetStrutturaGruppi() const { return m_gruppi; }

private:
    // The item of the group row the child belongs to in this section; null.
    [[nodiscard]] IReportItem *ItemGruppo(const IReportItem *child) const;
    // The chain from child up through the groups of this section, child first; it ends at
    // the first item for which done is true (included), at an item without group, or before
    // a group met twice.
    [[nodiscard]] QList<const IReportItem *>
    Catena(const IReportItem *child, const std::function<bool(const IReportItem *)> &done) const;

    // Keeps the walks' answers for as long as it lives.
    class CacheAttiva
    {
    public:
        explicit CacheAttiva(const ReportItemSezione *section);
        ~CacheAttiva();
        CacheAttiva(const CacheAttiva &) = delete;
        CacheAttiva &operator=(const CacheAttiva &) = delete;

    private:
        const ReportItemSezione *m_section;
        bool m_was;
    };

    StrutturaGruppi m_gruppi;
    mutable bool m_cache = false;
    mutable QHash<const IReportItem *, int> m_livelli;
    mutable QHash<const IReportItem *, int> m_esclusi;
    mutable QHash<const IReportItem *, int> m_percentuali;
};

// A row of the table: an account, a group, a text line or an empty line.
class ReportItemRiga : public ReportItemBase
{
public:
    ReportItemRiga(IReportDati *dati, int row, ParametriReport *parameters, IReportItem *parent);

    // The provider's row node; null without provider.
    Report::BaseNode *CreaNodo(Report::BaseNode *parent, int level) override;
    // 3 for a group row, else 4.
    [[nodiscard]] int GetTipoItem() const override;
    // True without provider.
    [[nodiscard]] bool IsVuoto() const override;
};
