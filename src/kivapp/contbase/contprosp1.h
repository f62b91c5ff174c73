#pragma once

#include "kivaction.h"

#include <QString>

class KDTabDati;
class KivCartella;
class KivPairModel;
class ParametriNuovoFile;
class StruVista;

// The logic of the report-layout document (kind 100.500): one table, "Report" (id 100), of
// report groups, each with its description, the group it belongs to and three print
// options. A double-entry report can take its grouping from such a document.
//
// Typed values lose their surrounding blanks; Group and Gr are kept in capitals. Gr and
// Section offer completion lists, and a group id is renamed in every Gr that names it.
// Owns nothing: the table belongs to the document, which also owns this logic. GUI thread.
class ContProsp1 : public KivAction
{
    Q_OBJECT
public:
    static constexpr int TableId = 100;

    enum Colonna : int
    {
        Section = 4,
        Group = 1010,
        Description = 1012,
        Gr = 1014,
        ReportTotalsOnly = 1018,
        ReportKeepRows = 1019,
        ReportWithMovements = 1020,
    };

    // The document's start table becomes 100; the table itself comes later.
    ContProsp1(KivCartella *document, const ParametriNuovoFile &params);
    ~ContProsp1() override;

    [[nodiscard]] KDTabDati *GetTabella() const { return m_tabella; }

    // A new document: table 100 with one empty row, display position 1.
    bool CreateDataUnits() override;
    void AdjustCellInput(int tableId, int columnId, QString &text) override;
    // Gr and Section of table 100 have completion lists.
    bool IsSpecialColumn(int tableId, int row, int columnId) override;
    void HandleCellHook(int tableId, int row, int columnId, const QString &text, int cursorPosition,
                        bool filter, KivPairModel *model) override;
    // Only a Group cell of table 100 that holds an id can be renamed.
    bool CheckCellWithParts(int tableId, int row, int columnId) override;
    bool SetCellWithParts(int tableId, int row, int columnId, const QString &text) override;
    // An opened file: its table 100; false when it has none.
    bool AttachDataUnits() override;

    // The section elements whose id begins with filter (ignoring case; every element with an
    // empty filter), each as the pair id and description.
    virtual void FillSectionList(const QString &filter, int cursorPosition, int row,
                                 KivPairModel *model);

private:
    [[nodiscard]] KDTabDati *CreaTabellaReport();
    void CampiReport(StruVista &columns) const;
    // Group id of the row to newId, and every Gr that named it, as one undo step.
    bool RinominaGruppo(int row, const QString &newId);

    // Owned by the document, which deletes its tables before this logic.
    KDTabDati *m_tabella = nullptr;
};

// Installs the report-layout logic in the catalogue of document kinds. The program calls it
// once at start; calling it again changes nothing.
void RegisterContProsp1();
