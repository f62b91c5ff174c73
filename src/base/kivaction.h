#pragma once

#include "ipreferiti.h"

#include <QObject>
#include <QString>
#include <QVector>

class CmdExecute_param;
class InfoMessages;
class KDTabDati;
class KivCartella;
class KivDataUnit;
class KivPairModel;
class ListaRighe;
class TipoRiga;
class ParametriNuovoFile;
class RiassuntoIva_Parametri;
class StruFileInfo;
class TipoRiga;
struct StruEseguiMacro;

// The document kind's logic: every question of the document engine whose answer depends on
// the kind of document (which tables a new file has, what a row edit means for the totals,
// how typed input is adjusted, what a row's identifier is) is a virtual operation here. The
// base class answers as a document that has no rules of its own; each kind overrides what it
// needs. The engine never asks which kind it talks to.
//
// Owned by its document (created by the catalogue of kinds, deleted with the document);
// keeps the document pointer, not owned. No parent, GUI thread only.
//
// Row hooks: the column argument is a column id for one cell, -1 for a whole row inserted,
// deleted or put back by an undo, -2 for a whole row replaced by KDTabDati::SetRiga.
// RowLeaving runs BEFORE a change and may stop a cell or row edit; RowEntered runs AFTER it.
//
// Other code and older notes know some operations by other names. Map by meaning, never by
// the word: two of them swap before and after.
//   UpdateTotals       AutoRecalculate, RecalculateTotalsIfNeeded, Recalculate(bool)
//   RowEntered (after) CanChangeRows (accounting core), RowsChangeDone (accounting views)
//   RowLeaving (before) RowsChangeDone (accounting core), CanChangeRows (accounting views)
//   CallRowLeaving     CallRowsChangeDone / CallCanChangeRows, as above
//   CallRowEntered     CallCanChangeRows / CallRowsChangeDone, as above
//   KindQuery          CanAddAddressColumns
//   CopyPreferitiFrom  TakeSettingsFrom
//   ValidateCellInput  AcceptRenameValue
//   AddFileInfoRows    FillInfoList, AddFileStatistics
//   CheckCellEdit      ExecuteCellCommand
//   GetRowText         GetKeyActionHint, CellCommandText
//   GetOptions         GetCreationOptions
//   GetColumnKind      ColumnKind
//   IsSpecialColumn    HasSmartFill, IsSmartFillColumn, UsesSmartFill
//   HasParts           ColumnHasParts, HasColumnParts
//   HandleCellHook     GetSmartFill, FillSmartList, FillSmartFill
//   FillBoolValues     FillFieldTypeList
//   IsPartSeparator    IsPartsSeparator
//   GetFlag            UsesMinusSegmentSeparator, SegmentsUseMinus
//   CheckRowBeforeStore AcceptMergeRow
//   TakeDataFrom       PropertiesTakenOver, AfterMerge
//   CreateVatSummaryTable ComputeVatSummary
//   RecheckAll         RecheckAccounting, FullRecheck, RicontrollaTutto
//   CheckCellWithParts HasIdValue, CanRename, CanRenameCell
//   SetCellWithParts   Rename, RenameCell
//   SetArrotondaSu05   SetAmountRounding
class KivAction : public QObject
{
    Q_OBJECT
public:
    // The base ignores the new-file parameters; the kinds read their options from them.
    KivAction(KivCartella *document, const ParametriNuovoFile &params);
    // For a kind made without new-file parameters.
    explicit KivAction(KivCartella *document);
    ~KivAction() override;

    [[nodiscard]] KivCartella *GetDocument() const { return m_document; }

    // When the document's memorized-rows table shows the memorized rows of tableId, it takes
    // that table's structure and memorized rows again and is marked not modified; called by a
    // table after it received another table's data.
    void RefreshMemorizedTable(int tableId);

    virtual bool KindQuery();
    // Exports every table in the format the command names, through the exporter that the
    // export library installed (documentexporter.h). False without one, for a format name
    // it does not know, when the file cannot be written and when the export fails.
    virtual bool ExportWithParams(CmdExecute_param &params);
    // Calls NotifyRowChanged for every row, in list order.
    virtual void NotifyRowsChanged(int tableId, const QVector<int> &rows);
    // The completion of a row of the table as if it had been entered: the row form on a copy,
    // stored back through the table when it changed, so that its postings follow it.
    virtual void NotifyRowChanged(int tableId, int row);
    // The same completion on row objects that are in no table yet (imports), in list order.
    void NotifyRowsChanged(int tableId, ListaRighe &rows);
    // Completes one row of the table tableId in place; true when it changed. The base
    // completes nothing.
    virtual bool NotifyRowChanged(int tableId, TipoRiga &row);
    virtual void CopyPreferitiFrom(KivCartella *other, int flag);
    // A kind that creates no tables cannot make a new file: false.
    virtual bool CreateDataUnits();
    virtual void UpdateTotals(bool flag);
    virtual bool RowEntered(int tableId, int row, int column);
    virtual bool RowLeaving(int tableId, int row, int column);
    // Used by row deletions, insertions and undo, which ignore the answer.
    virtual bool CallRowLeaving(int tableId, int row, int column);
    virtual bool CallRowEntered(int tableId, int row, int column);
    virtual void AdjustCellInput(int tableId, int columnId, QString &text);
    // False refuses an edit; the kind reports its own message.
    virtual bool ValidateCellInput(int tableId, int columnId, const QString &text);
    virtual void HandleCommand(CmdExecute_param &command);
    // A new document of the parameters' kind, made with the new-file dialog from this
    // document's settings, holding its properties and data; one reference counted for the
    // caller, who gives it back to the open-documents manager. Null when cancelled or when
    // no manager exists.
    virtual KivCartella *CreateNewFileFrom(const ParametriNuovoFile &params);
    virtual bool ClearDataOfCopy(bool clearA, bool clearB, bool clearC);
    virtual void AddFileInfoRows(StruFileInfo &info);
    virtual bool ExecuteTableCommand(int command, int tableId, int a, int b);
    virtual bool CheckCellEdit(StruEseguiMacro &request);
    // out is emptied first.
    virtual bool GetRowText(QString &out, int tableId, int row, int columnId);
    virtual void GetOptions(ParametriNuovoFile &params);
    virtual int GetColumnKind(int tableId, int columnId);
    virtual bool IsSpecialColumn(int tableId, int row, int columnId);
    virtual bool HasParts(int tableId, int columnId);
    // Fills the completion list of a cell being typed into.
    virtual void HandleCellHook(int tableId, int row, int columnId, const QString &text,
                                int cursorPosition, bool filter, KivPairModel *model);
    // Switches the model to keys only and adds the true text, then the false text, in the
    // document's language.
    virtual void FillBoolValues(KivPairModel *model);
    // Default: the text unchanged and its length.
    virtual void FormatPartsText(int tableId, int row, int columnId, QString &out, int &length,
                                 const QString &text);
    virtual bool IsPartSeparator(int tableId, int row, int columnId, QChar c);
    virtual bool GetFlag();
    // The identifier of a row of the file-information table, built from its section and item
    // identifiers; false (out untouched) for any other table.
    virtual bool CheckFileInfoRow(KDTabDati *table, int row, const QString &baseText, QString &out);
    virtual bool CheckRowBeforeStore(KDTabDati *table, TipoRiga &row);
    virtual bool TakeDataFrom(KivCartella *other);
    // The compositions of a report or dialog id; the base knows no id: the empty store.
    virtual IPreferiti GetPreferiti(const QString &name);
    virtual KivDataUnit *CreateVatSummaryTable(const RiassuntoIva_Parametri &params);
    virtual KivDataUnit *CreateJournalTable(bool flag);
    virtual void Recalculate();
    virtual void RecheckAll();
    virtual bool CheckCellWithParts(int tableId, int row, int columnId);
    virtual bool SetCellWithParts(int tableId, int row, int columnId, const QString &text);
    virtual void AdjustColumnDefinitions();
    virtual void SetArrotondaSu05(int rounding);
    virtual void ReadPrintSettings();
    virtual void WritePrintSettings();
    virtual bool AcceptOpening(bool showMessages);
    // A kind that finds no tables cannot be loaded: false.
    virtual bool AttachDataUnits();
    virtual void UpgradeDocument();
    // Lines of the information panel for a cell; default none, false.
    virtual bool CollectRowInfo(InfoMessages &info, int tableId, int row, int columnId);
    // Called by the document manager once a file is opened, after its version conversions:
    // brings the values the logic computes up to date where the file may hold stale ones.
    // True when a value the file holds changed, so that the document counts as modified.
    // Default: nothing, false.
    virtual bool RecheckAfterOpening();

private:
    KivCartella *m_document = nullptr;
};
