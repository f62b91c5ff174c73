#pragma once

#include "datideftabstampa.h"
#include "tipodefcampo.h"

#include <QMetaType>
#include <QString>
#include <QVector>

class NomiCampo;
class QDebug;

// One view of a table, or a plain column list: the column definitions in display order
// with the view's names, number, print setup and flags. Copies are deep (every definition
// is a value), so each view orders, sizes, shows and hides its columns on its own. Column
// ids are unique within a list. Plain value type, GUI thread.
class StruVista
{
public:
    static constexpr int PrimaColonnaUtente = 4096;
    static constexpr int UltimaColonnaUtente = 8191;

    // Kinds of SortedCopy.
    enum Ordine : int
    {
        ORDINE_HEADER1 = 1,
        ORDINE_HEADER2 = 2,
        ORDINE_XMLNAME = 4,
        ORDINE_XMLNAME2 = 5,
        ORDINE_ID = 10
    };

    StruVista() = default;
    // A system view, visible, named from the names; its first print text is the header.
    explicit StruVista(const NomiCampo &names);

    // Naming. The XML name is always in identifier form.
    void SetNames(const NomiCampo &names, bool alsoPrintText);
    void SetName(const QString &text, bool alsoPrintText);
    void SetXmlName(const QString &text);

    [[nodiscard]] int GetCount() const { return m_colonne.size(); }
    // The definition at index without a copy; index must be valid.
    [[nodiscard]] const TipoDefCampo &At(int index) const;

    // Lookups; a column id is a definition's Number, indexes count from 0.
    [[nodiscard]] bool IsValidIndex(int index) const
    {
        return index >= 0 && index < m_colonne.size();
    }
    [[nodiscard]] bool HasColumn(int id) const { return IndexOf(id) >= 0; }
    bool FindColumn(int id, int &index) const;
    bool ColumnIdAt(int index, int &id) const;
    // First column whose Name (XmlName) equals the text; id 0 when none.
    bool FindColumnByName(const QString &text, int &id, bool caseSensitive) const;
    bool FindColumnByXmlName(const QString &text, int &id, bool caseSensitive) const;
    // False for an empty text and when a column other than exceptId has the name, without
    // regard to case.
    [[nodiscard]] bool IsNameFree(const QString &text, int exceptId) const;
    [[nodiscard]] bool IsXmlNameFree(const QString &text, int exceptId) const;
    // Smallest unused id from 4096 up; 0 when 4096 to 8191 are all used.
    [[nodiscard]] int NextFreeColumnId() const;
    bool GetDefCampo(int id, TipoDefCampo &definition) const;
    // A copy, or the placeholder definition (invalid, invisible) when absent.
    [[nodiscard]] TipoDefCampo GetDefCampoById(int id) const;
    [[nodiscard]] TipoDefCampo GetDefCampoAt(int index) const;
    bool GetDatoCampo(int id, TipoDatoCampo &type) const;
    bool GetDatoCampoAt(int index, TipoDatoCampo &type) const;

    // Changes of the list.
    // Refuses an id below 1 or already present; position -1 (or beyond the end) appends.
    bool InsertColumn(const TipoDefCampo &definition, int position = -1);
    // Right after afterId, at the end when afterId is absent.
    bool InsertColumnAfter(const TipoDefCampo &definition, int afterId);
    // Copies of the other's definitions; an id the list already has (or below 1) is
    // skipped, since two columns with one id would make every lookup ambiguous.
    void AppendAll(const StruVista &other);
    void RemoveAt(int index);
    bool RemoveColumn(int id);
    // Position in the list without the column; beyond the end appends.
    bool MoveColumn(int id, int position);
    // False when newId is in use (or below 1); else the column oldId, when present, takes it.
    bool ChangeColumnId(int oldId, int newId);
    // Replaces the definition with the same id; keepVisible keeps the old Visible.
    bool SetDefCampo(const TipoDefCampo &definition, bool keepVisible);
    // Present: names (identifier form) and field type taken over; absent: appended hidden.
    bool MergeDefinition(const TipoDefCampo &definition);
    // Present: display attributes taken over; absent: a copy appended.
    bool UpdateDisplayAttributes(const TipoDefCampo &definition, bool alsoVisible);
    // Header1, Header2, Format and Width of every column the other list also has.
    void CopyHeadersFrom(const StruVista &other);
    bool SetColumnVisible(int id, bool visible);
    void HideAll();
    void SetColumnAttribute(int id, int attribute, const QString &text);
    // Each column's share of the total width in whole percent (the shares may add up to
    // less than 100); 0 each when the total is not above 0.
    void ComputeWidthPercent();
    void RemoveHidden();
    void RemoveHiddenAndExcluded();
    // The columns in descending order of the kind's text (compared as numbers where they
    // are numbers), equal texts in list order; any other kind, or fewer than two columns,
    // gives the list as it is. Every column is in the copy.
    [[nodiscard]] StruVista SortedCopy(int kind) const;

    bool operator==(const StruVista &other) const;
    bool operator!=(const StruVista &other) const { return !(*this == other); }

    QString Name;
    QString XmlName;
    // Unique within a structure; where an operation takes a view number, 0 is the current.
    qint32 Number = 0;
    DatiDefTabStampa DatiStampa;
    bool System = false;
    bool Visible = true;
    // Copied with the view, not stored.
    qint32 nValore = 0;

private:
    [[nodiscard]] int IndexOf(int id) const;

    QVector<TipoDefCampo> m_colonne;
};

QDebug operator<<(QDebug debug, const StruVista &view);

Q_DECLARE_METATYPE(StruVista)
