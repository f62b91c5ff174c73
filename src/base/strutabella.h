#pragma once

#include "contcampo.h"
#include "struvista.h"

#include <QMetaType>
#include <QString>
#include <QVector>

class QDebug;

// The structure of a table: its views and the current column list, the copy of the view
// last stored, which the table consults for the definition of a column id. A change that
// concerns all views is applied to the current list and to every view. Value type; copying
// starts with an empty property map and assigning keeps the target's, since the properties
// belong to the table that holds the structure. GUI thread.
class StruTabella
{
public:
    StruTabella() = default;
    StruTabella(const StruTabella &other);
    StruTabella &operator=(const StruTabella &other);

    [[nodiscard]] int GetViewCount() const { return m_viste.size(); }
    // The view at index without a copy; index must be valid.
    [[nodiscard]] const StruVista &ViewAt(int index) const;
    [[nodiscard]] const StruVista &GetColonne() const { return m_colonne; }
    [[nodiscard]] int GetCurrentView() const { return m_vistaCorrente; }
    [[nodiscard]] int GetHeaderLines() const { return m_righeIntestazione; }

    // The current column list becomes a copy of the view, which replaces the view with its
    // number or is appended.
    bool StoreView(const StruVista &view);
    // Number 0 is the current view; an unknown number gives the first view, and without
    // views the current column list.
    void GetView(int number, StruVista &view) const;
    [[nodiscard]] bool HasView(int number) const { return IndexOfView(number) >= 0; }
    bool GetViewName(int number, QString &name) const;
    // 0 when out of range; with onlyVisible only views with Visible set are counted.
    [[nodiscard]] int ViewNumberAt(int index, bool onlyVisible) const;
    // Smallest number from 1000 up that no view uses.
    [[nodiscard]] int NextFreeViewNumber() const;
    [[nodiscard]] bool IsViewNameFree(const QString &text, int exceptNumber) const;
    [[nodiscard]] bool IsViewXmlNameFree(const QString &text, int exceptNumber) const;
    bool SetCurrentView(int number);
    void SetHeaderLines(int lines) { m_righeIntestazione = lines; }
    // Then the current column list becomes a copy of the first remaining view, or empty.
    bool RemoveView(int number);
    // The view at index (clamped to the list) without touching the current column list;
    // false, changing nothing, when a view with its number exists.
    bool InsertViewAt(int index, const StruVista &view);

    // Changes applied to the current list and to every view.
    void InsertColumnAfterAll(const TipoDefCampo &definition, int afterId);
    void AppendColumnsAll(const StruVista &columns);
    // The current list takes the definition whole; views keep Visible when asked.
    void SetDefCampoAll(const TipoDefCampo &definition, bool keepVisibleInViews);
    void RemoveColumnAll(int id);
    void SetColumnAttributeAll(int id, int attribute, const QString &text);
    void SetHeader2All(int id, const QString &text);
    // Views with that number only (0 the current); names (attributes 4 and 5) are ignored,
    // since a view must not rename a column the others know by its name.
    void SetColumnAttributeInView(int viewNumber, int id, int attribute, const QString &text);
    // False when the view or the column is absent.
    bool SetColumnVisibleInView(int viewNumber, int id, bool visible);
    // Each definition of the list in the views whose number is the list's.
    void UpdateDisplayAttributesInViews(const StruVista &columns, bool alsoVisible);
    // A kind redefining its columns: definitions marked ToRemove are removed everywhere,
    // the others merged into the current list and every view (appended hidden to a view
    // that lacks them).
    void MergeColumns(const StruVista &columns);
    // False when newId is in use in the current list (or below 1), with nothing changed;
    // else the column takes newId in the current list and in every view that can take it.
    bool ChangeColumnIdAll(int oldId, int newId);
    // The title and the following print text of the current list and of every view.
    void SetPrintTitlesAll(const QString &title, const QString &text);

    bool operator==(const StruTabella &other) const;
    bool operator!=(const StruTabella &other) const { return !(*this == other); }

    // Further properties, stored with the structure.
    ContCampo Properties;

private:
    [[nodiscard]] int IndexOfView(int number) const;

    QVector<StruVista> m_viste;
    qint32 m_vistaCorrente = 0;
    qint32 m_righeIntestazione = 1;
    StruVista m_colonne;
};

QDebug operator<<(QDebug debug, const StruTabella &structure);

Q_DECLARE_METATYPE(StruTabella)
