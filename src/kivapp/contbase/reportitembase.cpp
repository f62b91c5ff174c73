/*
 * Keeps the rows of a report as a tree of items and turns it into report nodes or into marks in
 * table columns. An item owns its children and its parameters, but only points to its parent and
 * to the data provider, which must outlive it. Visibility is decided upwards: an item asks its
 * parent, which can leave it out or be hidden itself. A section keeps its rows as a flat list
 * beside a group structure, from which it works out levels, hidden members and percentage bases.
 * LeggiParametri belongs before any output, since the options it loads steer these decisions.
 */
#include "reportitembase.h"

#include "basenode.h"
#include "ireportdati.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "tristate.h"

#include <QSet>

#include <algorithm>

using Report::BaseNode;

namespace {

// Writes text into the row's cell through the table's row list; rows outside the table are
// left alone by the list.
void ScriviCellaItem(KDTabDati *table, int row, int column, const QString &text)
{
    // Column 0 stands for no column and a negative row for an item without a row, so callers can
    // pass both without testing.
    if (table && column > 0 && row >= 0)
        table->RigheInPlace().SetCampo(row, column, text);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ReportItemBase

ReportItemBase::ReportItemBase() : m_parametri(new ParametriReport) {}

// Takes over the parameters, or makes an empty set for null, so the other methods can use
// m_parametri without a test. The parent is only remembered: the item must also be handed to the
// parent's AddItem to be printed and deleted with it.
ReportItemBase::ReportItemBase(IReportDati *dati, int row, ParametriReport *parameters,
                               IReportItem *parent)
    : m_riga(row), m_dati(dati), m_parametri(parameters ? parameters : new ParametriReport),
      m_parent(parent)
{
}

// Items handed to AddItem are deleted here, so they must not be deleted elsewhere.
ReportItemBase::~ReportItemBase()
{
    qDeleteAll(m_items);
    m_items.clear();
    delete m_parametri;
}

// Takes ownership and ignores null. The parent of the item is not set here; it has to be given to
// its constructor.
void ReportItemBase::AddItem(IReportItem *item)
{
    if (item)
        m_items.append(item);
}

QString ReportItemBase::GetDescrizione() const
{
    const TriStateQString text = m_parametri->GetDescrizione();
    if (text.IsSet())
        return text.value;
    return m_dati ? m_dati->GetDescrizione(m_riga) : QString();
}

// Takes the text of the table, not one set in the parameters, and puts the account or group before
// it: account 1000 named Cash gives "1000 Cash". Other rows give the description alone.
QString ReportItemBase::GetDescrizioneCompleta() const
{
    if (!m_dati)
        return QString();
    QString id;
    if (m_dati->IsConto(m_riga))
        id = m_dati->GetConto(m_riga);
    else if (m_dati->IsGruppo(m_riga))
        id = m_dati->GetGruppo(m_riga);
    if (!id.isEmpty())
        id += QLatin1Char(' ');
    return id + m_dati->GetDescrizione(m_riga);
}

IReportItem *ReportItemBase::GetItem(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

// Searches depth first, starting with this item, so of two items with the same row the first one
// met is returned.
IReportItem *ReportItemBase::TrovaItem(int row) const
{
    if (m_riga == row)
        return const_cast<ReportItemBase *>(this);
    for (IReportItem *item : m_items) {
        if (IReportItem *found = item->TrovaItem(row))
            return found;
    }
    return nullptr;
}

bool ReportItemBase::InvertiSegno(const IReportItem *child) const
{
    Q_UNUSED(child)
    return false;
}

// Walks from this item up to the root and stops at the first item that has the option set to true.
// An option set to false does not end the walk, so a lower item cannot switch off what a higher
// one has switched on.
bool ReportItemBase::QualcunoSopra(TriStateBool (ParametriReport::*getter)() const) const
{
    for (const IReportItem *item = this; item; item = item->GetParent()) {
        const ParametriReport *parameters = item->GetParametri();
        if (!parameters)
            continue;
        const TriStateBool answer = (parameters->*getter)();
        if (answer.IsSet() && answer.value)
            return true;
    }
    return false;
}

// The rule shared by all kinds of parent: a null child is left out, and otherwise only an empty
// row is, provided that this item or one above it asks for that.
bool ReportItemBase::EscludiItemBase(const IReportItem *child) const
{
    if (!child)
        return true;
    if (!m_dati || !m_parametri)
        return false;
    // Kinds 3 and 4 are the rows, as ReportItemRiga::GetTipoItem gives them; other kinds are not
    // dropped for having an empty row.
    const int kind = child->GetTipoItem();
    if (kind != 3 && kind != 4)
        return false;
    return m_dati->IsRigaVuota(child->GetRiga()) &&
           QualcunoSopra(&ParametriReport::GetEscludiVuote);
}

bool ReportItemBase::EscludiItem(const IReportItem *child) const
{
    return EscludiItemBase(child);
}

// Common part of the IsVisibile methods, which differ in the option they pass as hidden. An item
// shows when its parent shows and does not leave it out, so the question climbs to the root, where
// only the item's own option counts.
bool ReportItemBase::VisibileCon(bool hidden) const
{
    if (hidden)
        return false;
    if (!m_parent)
        return true;
    return m_parent->IsVisibile() && !m_parent->EscludiItem(this);
}

bool ReportItemBase::IsVisibile() const
{
    return VisibileCon(m_parametri->GetEscludiRiga().value);
}

int ReportItemBase::RigaNellaTabella(const KDTabDati *table) const
{
    return table && table->GetRighe().IsValidIndex(m_riga) ? m_riga : -1;
}

// Loads the options of this item and of the whole tree below it. A column of 0 does not keep the
// old options: its text stays empty and is handed on like that. An item without a row keeps what
// it has, but its children are still read.
void ReportItemBase::LeggiParametri(const KDTabDati *table, int flagsColumn, int baseColumn)
{
    if (table && m_parametri && m_riga >= 0) {
        // A row beyond the table reads as empty texts.
        const ListaRighe &rows = table->GetRighe();
        QString own;
        QString base;
        if (flagsColumn != 0)
            rows.GetCampo(m_riga, flagsColumn, own);
        if (baseColumn != 0)
            rows.GetCampo(m_riga, baseColumn, base);
        m_parametri->SetTestoFlagsEBase(own, base);
    }
    for (IReportItem *item : std::as_const(m_items))
        item->LeggiParametri(table, flagsColumn, baseColumn);
}

// Counterpart of LeggiParametri: a column of 0 is skipped, and an item outside the table writes
// nothing while its children still do.
void ReportItemBase::ScriviParametri(KDTabDati *table, int flagsColumn, int baseColumn)
{
    const int row = RigaNellaTabella(table);
    if (row >= 0) {
        if (flagsColumn != 0)
            ScriviCellaItem(table, row, flagsColumn, m_parametri->GetTestoFlags());
        if (baseColumn != 0)
            ScriviCellaItem(table, row, baseColumn,
                            m_parametri->GetParametriBase()->GetTestoFlags());
    }
    for (IReportItem *item : std::as_const(m_items))
        item->ScriviParametri(table, flagsColumn, baseColumn);
}

// Nothing is written at this level; the call goes down the tree until it reaches the sections,
// which know the base of each row. ScriviInversioneSegno works the same way.
void ReportItemBase::ScriviRighePercentuale(KDTabDati *table, int column)
{
    for (IReportItem *item : std::as_const(m_items))
        item->ScriviRighePercentuale(table, column);
}

void ReportItemBase::ScriviInversioneSegno(KDTabDati *table, int column)
{
    for (IReportItem *item : std::as_const(m_items))
        item->ScriviInversioneSegno(table, column);
}

void ReportItemBase::ScriviInclusi(KDTabDati *table, int column)
{
    // A hidden item ends the walk, as the items below it are hidden with it. Its cells are not
    // cleared, so marks from an earlier run stay unless the column was emptied before.
    if (!IsVisibile())
        return;
    ScriviCellaItem(table, m_riga, column, QStringLiteral("1"));
    for (IReportItem *item : std::as_const(m_items))
        item->ScriviInclusi(table, column);
}

// An empty text removes the own description, and GetDescrizione goes back to the one in the table.
void ReportItemBase::SetDescrizione(const QString &text)
{
    if (text.isEmpty())
        m_parametri->SetDescrizione(TriStateQString());
    else
        m_parametri->SetDescrizione(TriStateQString(text));
}

// Builds the section node, then the visible children in order, numbering them through their test
// sections. Gives null without a provider or when the provider makes no section node.
BaseNode *ReportItemBase::CreaNodo(BaseNode *parent, int level)
{
    if (!m_dati)
        return nullptr;
    BaseNode *node = m_dati->CreaNodoSezione(parent, this, level);
    if (!node)
        return nullptr;
    if (m_parametri->GetNuovaPagina().value)
        node->AddClass(QStringLiteral("page-break"));
    int counter = 0;
    // A title that is itself an account or a group is also printed as row 0 of its section, which
    // moves the items to 1 and up. With two visible items the numbers are 0, 1 and 2, and NR_ITEMS
    // is 3; without the own row they are 0 and 1, and NR_ITEMS is 2.
    if (m_dati->IsConto(m_riga) || m_dati->IsGruppo(m_riga)) {
        if (BaseNode *own = m_dati->CreaNodoRiga(node, this, false, -1))
            own->SetTestSection(QStringLiteral("0"));
        counter = 1;
    }
    for (IReportItem *item : std::as_const(m_items)) {
        if (!item->IsVisibile())
            continue;
        // Kinds 1 and 2 build a subtree of their own one level deeper; the others are single rows
        // that the provider makes directly.
        const int kind = item->GetTipoItem();
        BaseNode *child = kind == 1 || kind == 2 ? item->CreaNodo(node, level + 1)
                                                 : m_dati->CreaNodoRiga(node, item, false, -1);
        if (child)
            child->SetTestSection(QString::number(counter));
        // Counts visible items even when no node was made, so a missing node leaves a gap in the
        // numbers.
        ++counter;
    }
    node->SetTestValue(QStringLiteral("NR_ITEMS"), QString::number(counter));
    return node;
}

// Pointers to the items, such as those from TrovaItem, are invalid after this.
void ReportItemBase::CancellaItems()
{
    qDeleteAll(m_items);
    m_items.clear();
}

// ---------------------------------------------------------------------------------------------
// ReportItemTitolo

ReportItemTitolo::ReportItemTitolo(IReportDati *dati, int row, ParametriReport *parameters,
                                   IReportItem *parent)
    : ReportItemBase(dati, row, parameters, parent)
{
}

bool ReportItemTitolo::EscludiItem(const IReportItem *child) const
{
    // Hiding the section takes all its children with it, whatever their own options say.
    if (m_parametri->GetEscludiSezione().value)
        return true;
    return EscludiItemBase(child);
}

// The option for the row is not asked here: it removes only the title paragraph in
// CreaNodoSezione, and the items below stay visible.
bool ReportItemTitolo::IsVisibile() const
{
    return VisibileCon(m_parametri->GetEscludiSezione().value);
}

BaseNode *ReportItemTitolo::CreaNodo(BaseNode *parent, int level)
{
    if (!m_dati)
        return nullptr;
    return ReportItemBase::CreaNodo(parent, level);
}

// ---------------------------------------------------------------------------------------------
// ReportItemSezione

ReportItemSezione::CacheAttiva::CacheAttiva(const ReportItemSezione *section)
    : m_section(section), m_was(section->m_cache)
{
    // Only the outermost guard empties the caches and switches them on. One created while another
    // is alive finds them on and leaves them alone, so nested calls share the answers.
    if (!m_was) {
        m_section->m_livelli.clear();
        m_section->m_esclusi.clear();
        m_section->m_percentuali.clear();
        m_section->m_cache = true;
    }
}

ReportItemSezione::CacheAttiva::~CacheAttiva()
{
    // The answers hold only while the options and the items stay as they are, so they are dropped
    // at the end of the pass instead of being kept for the next one.
    if (!m_was) {
        m_section->m_cache = false;
        m_section->m_livelli.clear();
        m_section->m_esclusi.clear();
        m_section->m_percentuali.clear();
    }
}

ReportItemSezione::ReportItemSezione(IReportDati *dati, int row, ParametriReport *parameters,
                                     IReportItem *parent)
    : ReportItemBase(dati, row, parameters, parent)
{
}

// Enters the row in the group structure as well as in the list. The group ids are read from the
// provider at this moment, so it must have its table before items are added.
void ReportItemSezione::AddItem(IReportItem *item)
{
    if (!item)
        return;
    ReportItemBase::AddItem(item);
    const int row = item->GetRiga();
    const QString group = m_dati ? m_dati->GetGruppo(row) : QString();
    const QString belongsTo = m_dati ? m_dati->GetGruppoDiAppartenenza(row) : QString();
    // The walks below guard against loops themselves.
    m_gruppi.AddGroupRowUnchecked(row, group, belongsTo, static_cast<void *>(item));
}

void ReportItemSezione::CancellaItems()
{
    // The group structure and the caches refer to the items by pointer, so they have to be emptied
    // together with the list.
    ReportItemBase::CancellaItems();
    m_gruppi = StrutturaGruppi();
    m_livelli.clear();
    m_esclusi.clear();
    m_percentuali.clear();
}

// Gives the item of the group that the child belongs to, or null when the child has no row or its
// group has no row in this section.
IReportItem *ReportItemSezione::ItemGruppo(const IReportItem *child) const
{
    if (!child || child->GetRiga() < 0)
        return nullptr;
    const int groupRow = m_gruppi.GetParentGroupRow(child->GetRiga());
    if (groupRow < 0)
        return nullptr;
    // The pointer was stored as an IReportItem *, so it must be cast back to exactly that type.
    return static_cast<IReportItem *>(m_gruppi.GetRowData(groupRow));
}

QList<const IReportItem *>
ReportItemSezione::Catena(const IReportItem *child,
                          const std::function<bool(const IReportItem *)> &done) const
{
    // Collects the child and the groups above it, nearest first, up to the item for which done is
    // true. Account 1000 in group 10 in group 1 gives 1000, 10, 1. A child that is not null makes
    // the chain at least one item long, which the callers need for last().
    QList<const IReportItem *> chain;
    QSet<const IReportItem *> seen;
    const IReportItem *current = child;
    while (current) {
        chain.append(current);
        seen.insert(current);
        if (done(current))
            break;
        const IReportItem *up = ItemGruppo(current);
        // Groups that belong to each other in a circle would keep the walk going for ever; it ends
        // before the first item met twice.
        if (!up || seen.contains(up))
            break;
        current = up;
    }
    return chain;
}

bool ReportItemSezione::ContieneGruppo(const QString &groupId) const
{
    return m_gruppi.FindGroup(groupId) >= 0;
}

int ReportItemSezione::GetLivello(const IReportItem *child) const
{
    if (!child)
        return 1;
    const auto own = [](const IReportItem *item) {
        const ParametriReport *parameters = item->GetParametri();
        return parameters ? parameters->GetLivello() : TriStateInt();
    };
    // The walk can stop at the first known level, because everything below it is counted from
    // there.
    const QList<const IReportItem *> chain = Catena(child, [&](const IReportItem *item) {
        return (m_cache && m_livelli.contains(item)) || own(item).IsSet();
    });
    // The last item of the chain has a known level: cached, its own, or 1 at the top of its
    // chain (or where the chain loops); each item below it is one deeper.
    const IReportItem *last = chain.last();
    // With no level set, group 1 has level 1, group 10 inside it 2 and an account of group 10 has
    // 3. If group 10 has level 4 set, the chain ends there and the account gets 5.
    int level = 1;
    if (m_cache && m_livelli.contains(last))
        level = m_livelli.value(last);
    else if (own(last).IsSet())
        level = own(last).value;
    for (int i = chain.size() - 1; i >= 0; --i, ++level) {
        // Each item passed is remembered, so the next member of the same group finds its answer
        // one step up.
        if (m_cache)
            m_livelli.insert(chain.at(i), level);
        if (i == 0)
            return level;
    }
    return level;
}

bool ReportItemSezione::IsFiglioEscluso(const IReportItem *child) const
{
    if (!child)
        return false;
    const QList<const IReportItem *> chain =
        Catena(child, [&](const IReportItem *item) { return m_cache && m_esclusi.contains(item); });
    // An item is left out when one of the groups above it hides its members or shows as an
    // account: the top of the chain (or a cached item) gives the start, each step down adds
    // the group just passed.
    const IReportItem *last = chain.last();
    bool excluded = m_cache && m_esclusi.contains(last) ? m_esclusi.value(last) != 0 : false;
    for (int i = chain.size() - 1; i >= 0; --i) {
        // Only the options of the group above count, not the item's own: a group that hides its
        // members stays in the report itself, while its accounts and subgroups are left out.
        if (i < chain.size() - 1) {
            const ParametriReport *group = chain.at(i + 1)->GetParametri();
            excluded = excluded ||
                       (group && (group->GetEscludiFigli().value || group->GetComeConto().value));
        }
        if (m_cache)
            m_esclusi.insert(chain.at(i), excluded ? 1 : 0);
    }
    return excluded;
}

int ReportItemSezione::GetRigaPercentuale(const IReportItem *child) const
{
    // A base group set for the section applies to all its rows, but only if the section contains
    // that group; otherwise each row looks for its base through its own groups.
    const TriStateQString base = m_parametri->GetGruppoPercentuale();
    if (base.IsSet()) {
        const int row = m_gruppi.FindGroup(base.value);
        if (row >= 0)
            return row;
    }
    if (!child)
        return -1;
    const auto levelOne = [](const IReportItem *item) {
        const ParametriReport *parameters = item->GetParametri();
        return parameters && parameters->GetLivello().value == 1;
    };
    const QList<const IReportItem *> chain = Catena(child, [&](const IReportItem *item) {
        return (m_cache && m_percentuali.contains(item)) || levelOne(item);
    });
    // Every item of the chain has the answer of its end: a cached one, the own row of a
    // level-1 item, else (top of the chain or a loop) the own row of a group row that has
    // no group-printing option, or none.
    const IReportItem *last = chain.last();
    int row = -1;
    if (m_cache && m_percentuali.contains(last)) {
        row = m_percentuali.value(last);
    } else if (levelOne(last)) {
        // The answer is a table row, not a group id: if a level-1 group stands in row 5, it and
        // the rows whose chain ends at it get 5.
        row = last->GetRiga();
    } else if (last->GetTipoItem() == 3) {
        const ParametriReport *parameters = last->GetParametri();
        row = parameters && parameters->GetFlagGP().IsSet() ? -1 : last->GetRiga();
    }
    if (m_cache) {
        for (const IReportItem *item : chain)
            m_percentuali.insert(item, row);
    }
    return row;
}

bool ReportItemSezione::EscludiPerLivello(const IReportItem *child) const
{
    if (m_riga < 0)
        return false;
    const TriStateInt limit = m_parametri->GetLivelloEscluso();
    return limit.IsSet() && GetLivello(child) >= limit.value;
}

bool ReportItemSezione::InvertiSegno(const IReportItem *child) const
{
    // A setting on the row wins over the section in both directions, so one row can keep its sign
    // in an inverted section.
    if (child && child->GetParametri()) {
        const TriStateBool own = child->GetParametri()->GetFlagLInvert();
        if (own.IsSet())
            return own.value;
    }
    return m_parametri->GetFlagSInvert();
}

bool ReportItemSezione::EscludiItem(const IReportItem *child) const
{
    if (!child)
        return true;
    if (!m_dati || !m_parametri)
        return false;
    const ParametriReport *parameters = child->GetParametri();
    // A row with level 1 set is kept before any other rule is asked, even when it is empty or its
    // group hides its members. The level must be set on the row; a computed level 1 does not
    // count.
    if (parameters && parameters->GetLivello().IsSet() && parameters->GetLivello().value == 1)
        return false;
    if (IsFiglioEscluso(child))
        return true;
    const int row = child->GetRiga();
    if (m_dati->IsConto(row)) {
        // The order decides here: leaving out accounts beats everything after it, then B0 keeps
        // every remaining account, and then an account with amounts stays.
        if (QualcunoSopra(&ParametriReport::GetEscludiConti))
            return true;
        if (QualcunoSopra(&ParametriReport::GetFlagB0))
            return false;
        if (m_dati->HasImporti(row))
            return false;
        // Reached only by accounts without amounts: they are dropped unless M0 is set, and with M0
        // they stay if they have movements.
        if (!QualcunoSopra(&ParametriReport::GetFlagM0))
            return true;
        return !m_dati->HasMovimenti(row);
    }
    if (m_dati->IsGruppo(row)) {
        // A group without amounts is shown only when D0 is set in this section or above it.
        if (!QualcunoSopra(&ParametriReport::GetFlagD0))
            return !m_dati->HasImporti(row);
        return false;
    }
    return EscludiItemBase(child);
}

bool ReportItemSezione::IsVisibile() const
{
    return VisibileCon(m_parametri->GetEscludiSezione().value);
}

void ReportItemSezione::ScriviRighePercentuale(KDTabDati *table, int column)
{
    if (!table || column == 0)
        return;
    const CacheAttiva cache(this);
    for (IReportItem *item : std::as_const(m_items)) {
        // Bases are written for hidden rows too, as visibility is not asked. A row without a base
        // keeps what its cell held.
        const int base = GetRigaPercentuale(item);
        if (base != -1)
            ScriviCellaItem(table, item->GetRiga(), column, QString::number(base));
    }
}

void ReportItemSezione::ScriviInversioneSegno(KDTabDati *table, int column)
{
    if (!table || column == 0 || !m_dati)
        return;
    for (IReportItem *item : std::as_const(m_items)) {
        const int row = item->GetRiga();
        // Text lines and empty rows are passed over; rows that keep their sign are not written, so
        // their cells stay as they were.
        if ((m_dati->IsConto(row) || m_dati->IsGruppo(row)) && InvertiSegno(item))
            ScriviCellaItem(table, row, column, QStringLiteral("-1"));
    }
}

void ReportItemSezione::ScriviInclusi(KDTabDati *table, int column)
{
    // The guard has to exist before the loop: IsVisibile of each item comes back to EscludiItem of
    // this section, which follows the groups upwards every time.
    const CacheAttiva cache(this);
    if (!IsVisibile())
        return;
    const QString mark = QStringLiteral("1");
    ScriviCellaItem(table, m_riga, column, mark);
    for (IReportItem *item : std::as_const(m_items)) {
        if (item->IsVisibile())
            ScriviCellaItem(table, item->GetRiga(), column, mark);
    }
}

BaseNode *ReportItemSezione::CreaNodo(BaseNode *parent, int level)
{
    if (!m_dati)
        return nullptr;
    const CacheAttiva cache(this);
    BaseNode *node = m_dati->CreaNodoSezione(parent, this, level);
    if (!node)
        return nullptr;
    if (m_parametri->GetNuovaPagina().value)
        node->AddClass(QStringLiteral("page-break"));
    // Holds the group of the row before, so that the class "first" marks each change of group.
    // Rows of groups 10, 10, 20 give "first" to the first and the third. A text line compares as
    // empty, so the row of group 10 after it is marked again.
    QString remembered;
    int counter = 0;
    for (IReportItem *item : std::as_const(m_items)) {
        if (!item->IsVisibile())
            continue;
        ++counter;
        BaseNode *rowNode =
            m_dati->CreaNodoRiga(node, item, InvertiSegno(item), GetRigaPercentuale(item));
        if (!rowNode)
            continue;
        const int row = item->GetRiga();
        int rowLevel = GetLivello(item);
        QString compared;
        if (m_dati->IsConto(row)) {
            compared = m_dati->GetGruppoDiAppartenenza(row);
        } else if (m_dati->IsGruppo(row)) {
            const ParametriReport *parameters = item->GetParametri();
            // A group that hides its members is treated like one without members and gets neither
            // of the two classes.
            const bool hidesMembers = parameters && parameters->GetEscludiFigli().value;
            if (!hidesMembers && m_gruppi.HasMembers(row)) {
                rowNode->AddClass(QStringLiteral("has-childs"));
                if (m_gruppi.HasMoreMembersBelow(row))
                    rowNode->AddClass(QStringLiteral("childs-after-total"));
            }
            compared = m_dati->GetGruppo(row);
        } else {
            // A text line is shown at the level of its group instead of one deeper, but not below
            // 1: level 3 becomes 2, and 1 stays 1.
            rowLevel = std::max(1, rowLevel - 1);
        }
        rowNode->AddClass(QStringLiteral("level") + QString::number(rowLevel));
        if (compared != remembered) {
            remembered = compared;
            rowNode->AddClass(QStringLiteral("first"));
        }
    }
    node->SetTestValue(QStringLiteral("NR_ITEMS"), QString::number(counter));
    return node;
}

// ---------------------------------------------------------------------------------------------
// ReportItemRiga

ReportItemRiga::ReportItemRiga(IReportDati *dati, int row, ParametriReport *parameters,
                               IReportItem *parent)
    : ReportItemBase(dati, row, parameters, parent)
{
}

// Made without sign inversion or percentage base; ReportItemSezione::CreaNodo goes to the provider
// directly, because it knows both.
BaseNode *ReportItemRiga::CreaNodo(BaseNode *parent, int level)
{
    Q_UNUSED(level)
    return m_dati ? m_dati->CreaNodoRiga(parent, this, false, -1) : nullptr;
}

// Asked of the provider at each call: 3 for a group row, 4 for any other row and also without a
// provider. EscludiItemBase and GetRigaPercentuale depend on these numbers.
int ReportItemRiga::GetTipoItem() const
{
    return m_dati && m_dati->IsGruppo(m_riga) ? 3 : 4;
}

bool ReportItemRiga::IsVuoto() const
{
    return !m_dati || m_dati->IsRigaVuota(m_riga);
}
