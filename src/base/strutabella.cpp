/*
 * Keeps a table's views in one list and, beside it, m_colonne, a separate column list that edits
 * have to keep in step. Views are found by Number with a linear search, and StoreView and
 * InsertViewAt keep the numbers unique, one by replacing and the other by refusing. Methods ending
 * in All change m_colonne first and then the views, while those for particular views leave
 * m_colonne alone. StoreView and RemoveView replace m_colonne outright, but SetCurrentView changes
 * only the current number, so the two can refer to different views.
 */
#include "strutabella.h"

#include "cstringtesto.h"
#include "cstringw.h"
#include "kivassert.h"

#include <QDebug>

namespace {

// Where NextFreeViewNumber starts counting; it does not hand out a smaller number.
constexpr int kFirstUserView = 1000;

bool SameTextIgnoringCase(const QString &a, const QString &b)
{
    return CStringTesto::compareString(a, b, false) == 0;
}

} // namespace

// Properties is left out of the list on purpose of the copy rule, so it starts empty. A new data
// member has to be added both here and in the assignment operator, or copies silently lose it.
StruTabella::StruTabella(const StruTabella &other)
    : m_viste(other.m_viste), m_vistaCorrente(other.m_vistaCorrente),
      m_righeIntestazione(other.m_righeIntestazione), m_colonne(other.m_colonne)
{
}

StruTabella &StruTabella::operator=(const StruTabella &other)
{
    m_viste = other.m_viste;
    m_vistaCorrente = other.m_vistaCorrente;
    m_righeIntestazione = other.m_righeIntestazione;
    m_colonne = other.m_colonne;
    return *this;
}

const StruVista &StruTabella::ViewAt(int index) const
{
    // Static, so that the reference returned for a bad index stays valid after the call. For a
    // good index the reference points into m_viste and lasts only until that list changes.
    static const StruVista empty;
    KIV_ASSERT(index >= 0 && index < m_viste.size(), return empty);
    return m_viste.at(index);
}

// Returns a position in m_viste, not a view number, and -1 when no view matches. The position is
// good only until a view is inserted or removed.
int StruTabella::IndexOfView(int number) const
{
    for (int i = 0; i < m_viste.size(); ++i) {
        if (m_viste.at(i).Number == number)
            return i;
    }
    return -1;
}

bool StruTabella::StoreView(const StruVista &view)
{
    // Happens for whichever view is stored, current or not, and m_vistaCorrente stays as it was.
    m_colonne = view;
    const int index = IndexOfView(view.Number);
    if (index >= 0)
        m_viste[index] = view;
    else
        m_viste.append(view);
    return true;
}

bool StruTabella::InsertViewAt(int index, const StruVista &view)
{
    if (IndexOfView(view.Number) >= 0)
        return false;
    // Inserting at the list's size appends. With three views, index -1 becomes 0 and index 99
    // becomes 3, the end.
    m_viste.insert(qBound(0, index, m_viste.size()), view);
    return true;
}

void StruTabella::GetView(int number, StruVista &view) const
{
    // m_vistaCorrente may name a view that is gone, since RemoveView does not reset it; the
    // fallbacks below then still fill view.
    const int index = IndexOfView(number == 0 ? m_vistaCorrente : number);
    if (index >= 0)
        view = m_viste.at(index);
    else if (!m_viste.isEmpty())
        view = m_viste.first();
    else
        view = m_colonne;
}

bool StruTabella::GetViewName(int number, QString &name) const
{
    // Cleared first, so a caller that ignores the result gets an empty name rather than an old
    // one. Number 0 does not stand for the current view here.
    name.clear();
    const int index = IndexOfView(number);
    if (index < 0)
        return false;
    name = m_viste.at(index).Name;
    return true;
}

int StruTabella::ViewNumberAt(int index, bool onlyVisible) const
{
    if (index < 0)
        return 0;
    // Counts only the views that pass the filter. For views visible, hidden, visible, index 1
    // gives the third view with onlyVisible and the second without it.
    int position = 0;
    for (const StruVista &view : m_viste) {
        if (onlyVisible && !view.Visible)
            continue;
        if (position == index)
            return view.Number;
        ++position;
    }
    return 0;
}

int StruTabella::NextFreeViewNumber() const
{
    // Gaps are reused: with 1000, 1001 and 1003 taken the result is 1002.
    int number = kFirstUserView;
    while (HasView(number))
        ++number;
    return number;
}

// exceptNumber leaves out the view being edited, so it can keep its own name. Case is ignored, so
// "MAIN" is taken once another view is called "Main", and an empty name is never free.
bool StruTabella::IsViewNameFree(const QString &text, int exceptNumber) const
{
    if (text.isEmpty())
        return false;
    for (const StruVista &view : m_viste) {
        if (view.Number != exceptNumber && SameTextIgnoringCase(view.Name, text))
            return false;
    }
    return true;
}

// Same rule as IsViewNameFree, checked against XmlName alone; a text may be free as one kind of
// name and taken as the other.
bool StruTabella::IsViewXmlNameFree(const QString &text, int exceptNumber) const
{
    if (text.isEmpty())
        return false;
    for (const StruVista &view : m_viste) {
        if (view.Number != exceptNumber && SameTextIgnoringCase(view.XmlName, text))
            return false;
    }
    return true;
}

bool StruTabella::SetCurrentView(int number)
{
    if (!HasView(number))
        return false;
    // Only the number changes; m_colonne is not reloaded from the view chosen.
    m_vistaCorrente = number;
    return true;
}

bool StruTabella::RemoveView(int number)
{
    const int index = IndexOfView(number);
    if (index >= 0)
        m_viste.remove(index);
    // Reloaded whether or not a view was removed, so any state held only in m_colonne is lost even
    // when the result is false.
    m_colonne = m_viste.isEmpty() ? StruVista() : m_viste.first();
    return index >= 0;
}

void StruTabella::InsertColumnAfterAll(const TipoDefCampo &definition, int afterId)
{
    m_colonne.InsertColumnAfter(definition, afterId);
    for (StruVista &view : m_viste)
        view.InsertColumnAfter(definition, afterId);
}

void StruTabella::AppendColumnsAll(const StruVista &columns)
{
    m_colonne.AppendAll(columns);
    for (StruVista &view : m_viste)
        view.AppendAll(columns);
}

void StruTabella::SetDefCampoAll(const TipoDefCampo &definition, bool keepVisibleInViews)
{
    // m_colonne is not a view the user shows or hides columns in, so false is passed here and the
    // caller's choice reaches the views only.
    m_colonne.SetDefCampo(definition, false);
    for (StruVista &view : m_viste)
        view.SetDefCampo(definition, keepVisibleInViews);
}

void StruTabella::RemoveColumnAll(int id)
{
    m_colonne.RemoveColumn(id);
    for (StruVista &view : m_viste)
        view.RemoveColumn(id);
}

void StruTabella::SetColumnAttributeAll(int id, int attribute, const QString &text)
{
    m_colonne.SetColumnAttribute(id, attribute, text);
    for (StruVista &view : m_viste)
        view.SetColumnAttribute(id, attribute, text);
}

void StruTabella::SetHeader2All(int id, const QString &text)
{
    SetColumnAttributeAll(id, TipoDefCampo::AttrHeader2, text);
}

void StruTabella::SetColumnAttributeInView(int viewNumber, int id, int attribute,
                                           const QString &text)
{
    // Tested before any view is looked up, so a name change is dropped without a signal to the
    // caller.
    if (attribute == TipoDefCampo::AttrName || attribute == TipoDefCampo::AttrXmlName)
        return;
    const int number = viewNumber == 0 ? m_vistaCorrente : viewNumber;
    for (StruVista &view : m_viste) {
        if (view.Number == number)
            view.SetColumnAttribute(id, attribute, text);
    }
}

bool StruTabella::SetColumnVisibleInView(int viewNumber, int id, bool visible)
{
    // Number 0 is looked up as it stands, unlike in SetColumnAttributeInView, where it means the
    // current view.
    const int index = IndexOfView(viewNumber);
    if (index < 0)
        return false;
    return m_viste[index].SetColumnVisible(id, visible);
}

void StruTabella::UpdateDisplayAttributesInViews(const StruVista &columns, bool alsoVisible)
{
    for (StruVista &view : m_viste) {
        // View numbers are unique, so at most one view is updated; m_colonne keeps its own display
        // attributes.
        if (view.Number != columns.Number)
            continue;
        for (int i = 0; i < columns.GetCount(); ++i)
            view.UpdateDisplayAttributes(columns.At(i), alsoVisible);
    }
}

void StruTabella::MergeColumns(const StruVista &columns)
{
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &definition = columns.At(i);
        // The continue matters: merging after the removal would put the column back.
        if (definition.ToRemove) {
            RemoveColumnAll(definition.Number);
            continue;
        }
        m_colonne.MergeDefinition(definition);
        for (StruVista &view : m_viste)
            view.MergeDefinition(definition);
    }
}

bool StruTabella::ChangeColumnIdAll(int oldId, int newId)
{
    // The current list is tried first because its refusal has to stop the change before any view
    // is touched.
    if (!m_colonne.ChangeColumnId(oldId, newId))
        return false;
    // A view built with a column of its own under newId keeps oldId rather than losing a
    // column to a duplicate id.
    for (StruVista &view : m_viste)
        view.ChangeColumnId(oldId, newId);
    return true;
}

void StruTabella::SetPrintTitlesAll(const QString &title, const QString &text)
{
    // One function for both kinds of target, so that the current list and the views cannot end up
    // with different titles.
    const auto apply = [&](StruVista &view) {
        view.DatiStampa.testi[DatiDefTabStampa::titoloTabella] = title;
        view.DatiStampa.testi[DatiDefTabStampa::testo5] = text;
    };
    apply(m_colonne);
    for (StruVista &view : m_viste)
        apply(view);
}

bool StruTabella::operator==(const StruTabella &other) const
{
    // Properties takes part although copying leaves it out, so a copy of a structure that has
    // properties need not equal its source.
    return m_viste == other.m_viste && m_vistaCorrente == other.m_vistaCorrente &&
           m_righeIntestazione == other.m_righeIntestazione && m_colonne == other.m_colonne &&
           Properties.IsEqual(other.Properties);
}

QDebug operator<<(QDebug debug, const StruTabella &structure)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruTabella(current " << structure.GetCurrentView() << ", header lines "
                    << structure.GetHeaderLines() << ", columns " << structure.GetColonne();
    for (int i = 0; i < structure.GetViewCount(); ++i)
        debug << ", " << structure.ViewAt(i);
    debug << ')';
    return debug;
}
