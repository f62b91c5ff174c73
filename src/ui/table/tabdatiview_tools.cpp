// The table view's commands over whole tables and documents: undo and redo, the cell command,
// printing and preview, page and columns setup, rename, sorting and extracting rows, find and
// replace, document links and the jumps between tables.

#include "tabdatiview.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "apptext.h"
#include "areaselezione.h"
#include "csspagesize.h"
#include "cssstylesheet.h"
#include "dlgfindandreplace.h"
#include "dlglistacampi.h"
#include "dlgordinarighe.h"
#include "dlgprintpreview2.h"
#include "dlgselezionarighe.h"
#include "documentnode.h"
#include "filetypefilter.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivdelegate.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "printerpage.h"
#include "reportexportertool.h"
#include "righecopiate.h"
#include "savedbookguard.h"
#include "storiaundo.h"
#include "strucampichiavisort.h"
#include "strueseguimacro.h"
#include "strufindreplace.h"
#include "strurigheestrai.h"
#include "strutabella.h"
#include "struvista.h"
#include "systemmsg.h"
#include "tabreportcreator.h"
#include "tipofile.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringMatcher>
#include <QtPrintSupport/QPrinter>

#include <limits>
#include <memory>
#include <vector>

namespace {

// Carries out commands that start from the current cell or the selection of the table view.
// Positions on screen are turned into column ids before the table or the document is touched, and
// a changing command typically records an undo group and then has the document update its totals.
// Dialogs are reached through replaceable hooks, so the commands hold no dialog class themselves.
// The search methods pass one search state along, which holds the area, the start and the last
// match. Extractions and jumps leave the view as signals carrying a table id, a row and a column.
QString TrView(const char *text)
{
    return QCoreApplication::translate("TabDatiView", text);
}

QString Preparing()
{
    return AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText();
}

// Advances the running progress and tells whether to go on. With no wait tool the answer is yes,
// so a loop works the same without progress; on false the callers leave their loop or search
// early.
bool Step(long incr = 1L)
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(incr);
}

void Inform(const QString &text)
{
    (void)kiv::GetUserDialogs().Ask(text, kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, QString(),
                                    kiv::UserDialogs::Information);
}

// The table ids the link commands depend on: adding and removing a link need the first, opening
// one accepts all three.
constexpr int kTransactions = 103;
constexpr int kVatReport = 111;
constexpr int kAccountCard = 120;
// A column id, not a position in the view: it is used with GetCampo and SetCampo, and must go
// through IndexOfColumnId to reach a cell.
constexpr int kLinkColumn = 1027;
// Section and key of the document's system keys where LinkAdd keeps the folder of the last file
// chosen, as the starting point for a row that has no link yet.
const QString kLinkSection = QStringLiteral("CONTA");
const QString kLinkKey = QStringLiteral("LINKDOC_LASTDIR");

} // namespace

// ---- Dialog hooks --------------------------------------------------------------------------

TabDatiView::SortDialog &TabDatiView::SortDialogHook()
{
    // The handler is a local static, made at the first call and returned by reference, which is
    // what lets SetSortDialog put another in its place. The default one assigns the keys only
    // after an accepted dialog; on false the caller must drop the command.
    static SortDialog dialog = [](StruCampiChiaviSort &keys, const StruVista &view,
                                  QWidget *parent) {
        DlgOrdinaRighe dialog(keys, view, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        keys = dialog.GetChiaviSort();
        return true;
    };
    return dialog;
}

TabDatiView::SortDialog TabDatiView::SetSortDialog(SortDialog dialog)
{
    // The previous handler is returned so that the caller can put it back later. An empty handler
    // may be set as well: the commands test for one before calling it and then do nothing.
    return std::exchange(SortDialogHook(), std::move(dialog));
}

TabDatiView::ExtractDialog &TabDatiView::ExtractDialogHook()
{
    static ExtractDialog dialog = [](StruRigheEstrai &criteria, KDTabDati *table,
                                     const StruVista &view, bool selectedRowsEnabled,
                                     QWidget *parent) {
        DlgSelezionaRighe dialog(criteria, table, view, parent);
        // Set before the dialog runs, since the user must find the choice of the selected rows
        // already offered or blocked. RigheEstrai passes true when the selection spans more than
        // one row.
        dialog.EnableSelectedRows(selectedRowsEnabled);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        criteria = dialog.GetCriteri();
        return true;
    };
    return dialog;
}

TabDatiView::ExtractDialog TabDatiView::SetExtractDialog(ExtractDialog dialog)
{
    return std::exchange(ExtractDialogHook(), std::move(dialog));
}

TabDatiView::FindDialog &TabDatiView::FindDialogHook()
{
    // Unlike the sort, extract and columns handlers this one returns nothing: the dialog works on
    // the state and the view it is given, and OpenFindDialog has nothing left to do once it
    // closes.
    static FindDialog dialog = [](StruFindReplace &state, TabDatiView *view) {
        auto *shown = new DlgFindAndReplace(state, view);
        shown->exec();
        delete shown;
    };
    return dialog;
}

TabDatiView::FindDialog TabDatiView::SetFindDialog(FindDialog dialog)
{
    return std::exchange(FindDialogHook(), std::move(dialog));
}

TabDatiView::ColumnsDialog &TabDatiView::ColumnsDialogHook()
{
    static ColumnsDialog dialog = [](StruVista &columns, int currentPosition,
                                     const QString &tableName, bool fixedColumns, QWidget *parent) {
        DlgListaCampi dialog(columns, currentPosition, tableName, parent);
        // Passed on before the dialog runs; ListaCampiModifica sets it for a table with a
        // memorized source.
        dialog.SetColonneFisse(fixedColumns);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        columns = dialog.GetListaCampi();
        return true;
    };
    return dialog;
}

TabDatiView::ColumnsDialog TabDatiView::SetColumnsDialog(ColumnsDialog dialog)
{
    return std::exchange(ColumnsDialogHook(), std::move(dialog));
}

TabDatiView::PreviewDialog &TabDatiView::PreviewDialogHook()
{
    static PreviewDialog dialog = [](IReportCreator &creator, const QString &directory,
                                     QWidget *parent) {
        // The listed flags give the preview a window of its own with maximize and close buttons;
        // with the hints spelled out, Qt adds no minimize button.
        DlgPrintPreview2 preview(&creator, nullptr, parent,
                                 Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                                     Qt::WindowCloseButtonHint);
        preview.SetDirectory(directory);
        preview.Exec();
    };
    return dialog;
}

TabDatiView::PreviewDialog TabDatiView::SetPreviewDialog(PreviewDialog dialog)
{
    return std::exchange(PreviewDialogHook(), std::move(dialog));
}

// ---- Helpers ---------------------------------------------------------------------------------

int TabDatiView::ShownColumnOf(int ncd) const
{
    if (!model)
        return -1;
    // Looks the column id up among the model's columns and gives its position. The first column
    // with that id decides: hidden by its definition or hidden in the view, it gives -1 just like
    // an id that is missing, so callers need one test for both.
    for (int column = 0; column < model->columnCount(); ++column) {
        const TipoDefCampo definition = model->GetDefCampo(column);
        if (definition.Valid && definition.Number == ncd)
            return definition.Visible && !tbvVista->isColumnHidden(column) ? column : -1;
    }
    return -1;
}

QString TabDatiView::CardText() const
{
    if (!HasTable())
        return QString();
    const QModelIndex current = tbvVista->currentIndex();
    // With several rows selected no single cell speaks for the selection, so the text stays empty
    // and the signals that carry it pass an empty text.
    if (tbvVista->selectedRowNumbers().size() > 1)
        return QString();
    QString text;
    unit->GetCampo(current.row(), model->GetDefCampo(current.column()).Number, text);
    return text;
}

// ---- Undo and redo -----------------------------------------------------------------------------

void TabDatiView::Undo()
{
    UndoRedo(true);
}

void TabDatiView::Redo()
{
    UndoRedo(false);
}

// Shared body of Undo and Redo, which differ in the side of the history that is counted and
// stepped. Painting is suspended from before the step until the view and the cursor are set again,
// so that no state in between is drawn.
void TabDatiView::UndoRedo(bool undo)
{
    tbvVista->selectionModel()->clearSelection();
    if (!HasTable() || IsBusy())
        return;
    KivCartella *document = unit->GetDocument();
    StoriaUndo &history = document->GetStoriaUndo();
    if ((undo ? history.GetUndoCount() : history.GetRedoCount()) == 0)
        return;
    // Read before the step, because the step and the new setting of the view can move the cursor.
    // It holds the row and the column id that stand in where the history gives no position.
    const QPair<int, int> before = currentPosition();
    tbvVista->setUpdatesEnabled(false);
    if (undo)
        history.Undo();
    else
        history.Redo();
    document->UpdateTotals();
    // A step can bring back another table structure, as the undo operations of the page and
    // columns setup do, so the same view is set again to show the columns it now has.
    if (model)
        setVista(model->VistaId());
    // The cursor follows only a step whose last operation was on this table.
    if (model && history.LastTable() == unit.data()) {
        const Posizione position = history.LastPosition();
        // A negative row or a column id of 0 means that the history does not say, and the part
        // read before the step is used. With the cursor on row 4 and a last position of (-1, 0),
        // row 4 is asked for; if the model now has 3 rows, the bound makes it row 2. The inner
        // qMax keeps the upper bound at 0 for an empty model.
        const int row = position.riga < 0 ? before.first : position.riga;
        const int ncd = position.colonna == 0 ? before.second : position.colonna;
        gotoRigaColonna(qBound(0, row, qMax(0, model->rowCount() - 1)), ncd);
    }
    tbvVista->setUpdatesEnabled(true);
}

// Looks at the next step without taking it. The text is filled in both cases, with the step's
// caption or with the words for nothing to undo, so the caller can show it whatever the result.
bool TabDatiView::UndoEnabled(QString &text)
{
    KivCartella *document = unit ? unit->GetDocument() : nullptr;
    const GruppoUndo *step = document ? document->GetStoriaUndo().GetFirstUndo() : nullptr;
    if (!model || !step) {
        text = AppText(AppText::UNDO_NIENTE).GetText();
        return false;
    }
    const QString caption = step->GetCaption().GetText();
    // A group may have no caption; a general text then replaces the composed one, which would have
    // a gap where the caption goes.
    text = caption.isEmpty() ? AppText(AppText::UNDO_DEFAULT).GetText()
                             : AppText(AppText::UNDO_COMPOSE).AddArg(caption).GetText();
    return true;
}

// The counterpart of UndoEnabled on the redo side, with the same rule that the text is set also
// when the answer is false.
bool TabDatiView::RedoEnabled(QString &text)
{
    KivCartella *document = unit ? unit->GetDocument() : nullptr;
    const GruppoUndo *step = document ? document->GetStoriaUndo().GetFirstRedo() : nullptr;
    if (!model || !step) {
        text = AppText(AppText::REDO_NIENTE).GetText();
        return false;
    }
    const QString caption = step->GetCaption().GetText();
    text = caption.isEmpty() ? AppText(AppText::REDO_DEFAULT).GetText()
                             : AppText(AppText::REDO_COMPOSE).AddArg(caption).GetText();
    return true;
}

// ---- The cell command ------------------------------------------------------------------------

bool TabDatiView::EseguiMacro()
{
    if (!model)
        return false;
    QString text;
    // The command text comes from one of two places. An editor open in the cell has the focus and
    // is the source; the edit bar is of the same class, so it is excluded here and handled in the
    // other branch.
    auto *editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget());
    if (editor && editor != editBarEditor) {
        text = editor->text();
        // The typed text is a command and not the cell's new value. The editor is emptied and
        // closed without a commit, with the hint to revert, so the text does not end up in the
        // cell.
        editor->clear();
        // Taken before the editor is closed, because closing an editor may affect the view's
        // current cell, and the persistent editor to close belongs to this one.
        const QModelIndex current = tbvVista->currentIndex();
        if (delegate)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        tbvVista->closePersistentEditor(current);
        tbvVista->setFocus(Qt::OtherFocusReason);
    } else {
        // Without an edit bar the command text is what the current cell itself holds in its edit
        // form.
        text = editBarEditor ? editBarEditor->text()
                             : tbvVista->currentIndex().data(Qt::EditRole).toString();
        if (model->editBarIndex.isValid())
            tbvVista->update(model->editBarIndex);
    }
    return EseguiMacro(text);
}

// Runs the command on the current cell: it makes the row real if needed, lets the document's
// action work on the request, then moves the cursor where the action says. It returns false where
// the cell cannot take a command or the action declines, and the totals are then not updated.
bool TabDatiView::EseguiMacro(const QString &inputText)
{
    if (!HasTable())
        return false;
    const QModelIndex current = tbvVista->currentIndex();
    const TipoDefCampo definition = model->GetDefCampo(current.column());
    if (!current.isValid() || !definition.Valid || ShownColumnOf(definition.Number) < 0)
        return false;
    if (model->IsRowProtected(current.row())) {
        Refuse(AppMsg::ERR_RIGHEPROT);
        return false;
    }
    KivCartella *document = unit->GetDocument();
    const int row = current.row();
    const int column = current.column();
    // The append row is not yet a row of the table, so an empty one is added first and the action
    // finds a row under the index it is given. This is an undo step of its own; if no row was
    // added, the group is dropped with its pointer. A protected table gets no new row here.
    if (model->IsAppendRow(row)) {
        if (!unit->IsProtected()) {
            auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
            if (unit->AppendEmptyRowUndo(group.get(), definition.Number))
                document->GetStoriaUndo().AddGroup(group.release());
        }
        tbvVista->selectionModel()->clearSelection();
        tbvVista->setCurrentIndex(model->index(row, column));
    }
    KivAction *logic = document->GetAction();
    if (!logic)
        return false;
    // The request works in both directions: the cell and the text go in, and the action may set a
    // result row and column, which are read after CheckCellEdit.
    StruEseguiMacro request;
    request.kind = 1;
    request.tableId = unit->GetId();
    request.row = row;
    request.columnId = definition.Number;
    request.inputText = inputText;
    request.view = this;
    if (!logic->CheckCellEdit(request))
        return false;
    int newRow = row;
    int newColumn = column;
    // A result column of at least 1 or a result row of at least 0 moves the cursor; anything else
    // leaves that part where it was. From row 5, column 1, a result row of -1 and a result column
    // shown at position 3 lead to row 5, column 3. A result column that is not shown is passed
    // over.
    if (request.resultColumnId >= 1) {
        const int shown = ShownColumnOf(request.resultColumnId);
        if (shown >= 0)
            newColumn = shown;
    }
    if (request.resultRow >= 0)
        newRow = request.resultRow;
    if (newRow != row || newColumn != column) {
        // The row that comes back may lie outside the model. Its index is then invalid and the
        // cursor stays.
        const QModelIndex target = model->index(newRow, newColumn);
        if (target.isValid())
            tbvVista->selectionModel()->setCurrentIndex(target,
                                                        QItemSelectionModel::ClearAndSelect);
    }
    tbvVista->setFocus(Qt::OtherFocusReason);
    document->UpdateTotals();
    return true;
}

// Answers for the current cell without running anything. Row protection is not tested here;
// EseguiMacro refuses a protected row with a message.
bool TabDatiView::EseguiMacroEnabled(QString &macroText)
{
    macroText.clear();
    if (!HasTable())
        return false;
    const QModelIndex current = tbvVista->currentIndex();
    const TipoDefCampo definition = model->GetDefCampo(current.column());
    if (!current.isValid() || !definition.Valid || ShownColumnOf(definition.Number) < 0)
        return false;
    KivAction *logic = unit->GetDocument()->GetAction();
    return logic && logic->GetRowText(macroText, unit->GetId(), current.row(), definition.Number);
}

// ---- Printing, page and columns setup ----------------------------------------------------------

void TabDatiView::Stampa()
{
    if (!HasTable())
        return;
    // Printing reads the book: a saved one stays so.
    SavedBookGuard saved(unit->GetDocument());
    QPrinter printer(QPrinter::HighResolution);
    ApplyDefaultPrinter(&printer);
    // Without a printer the user learns why, and the print dialog still offers a PDF file.
    const bool noPrinter = printer.outputFormat() != QPrinter::NativeFormat;
    if (noPrinter)
        Refuse(AppMsg::STAMPANTE_NON_INSTALLATA);
    // An empty selection and a single cell both count as no selection, since one cell is merely
    // where the cursor stands. Only a larger block is offered for printing alone, and it is then
    // the preset choice.
    const AreaSelezione area = selectionArea();
    const bool part = !area.selezione.isEmpty() && !area.IsCellaSingola();
    TabReportCreator creator(unit.data(), printRange());
    const bool landscape = creator.GetOrientamentoPagina() == Report::CssPageSize::Landscape;
    // Filled with the proposals before the dialog and read back after it. The orientation is
    // passed as 1 for landscape and 2 for portrait.
    kiv::PrintChoice choice;
    choice.printerName = printer.printerName();
    choice.orientation = landscape ? 1 : 2;
    choice.offerSelection = part;
    choice.printSelection = part;
    choice.pdfOnly = noPrinter;
    if (!kiv::GetUserDialogs().ChoosePrint(choice))
        return;
    // Without a printer a PDF file is the one way out, so an empty file name ends the command. Nor
    // is a printer name remembered in this case.
    if (noPrinter) {
        if (choice.pdfFile.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.pdfFile);
    } else {
        printer.setPrinterName(choice.printerName);
        RememberPrinterName(&printer);
    }
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Both conditions are needed: the choice to print a selection counts only where there was a
    // part to print.
    creator.SetSoloSelezione(part && choice.printSelection);
    Report::DocumentNode document;
    Report::CssStyleSheet styleSheet;
    // Read after the printer or the PDF output is set, because the paper size and the margins
    // belong to that output. Read earlier they would describe the default printer, and the report
    // would be laid out for its page.
    const QPair<double, double> size =
        Report::PageSizeFromPrinter(&printer, creator.GetOrientamentoPagina()).GetOrientedSize();
    creator.CreaReport(&document, &styleSheet, QSizeF(size.first, size.second),
                       Report::PrinterMargin(&printer));
    document.SetTitle(creator.GetTitoloReport());
    // The exporter works on the document and style sheet filled by CreaReport, so both have to be
    // complete before it is made and stay alive until the printing ends.
    Report::ReportExporterTool tool(&document, &styleSheet);
    tool.Print(&printer);
}

void TabDatiView::Anteprima()
{
    if (!HasTable())
        return;
    PreviewDialog dialog = PreviewDialogHook();
    if (!dialog)
        return;
    // The preview reads the book; page settings changed in it are a change.
    SavedBookGuard saved(unit->GetDocument());
    TabReportCreator creator(unit.data(), printRange());
    dialog(creator, unit->GetDocument()->GetDirectory(), this);
    // The table is tested again because the preview ran its own event loop, in which the view can
    // have lost it. The settings are written back only if the creator reports a change.
    if (unit && creator.IsModificato())
        creator.SalvaInVista(true);
}

bool TabDatiView::FormatoPaginaModifica()
{
    if (!HasTable())
        return false;
    StruVista view;
    unit->GetStruttura().GetView(model->VistaId(), view);
    // The dialog edits copies of the page setup and of the black and white choice, so a cancel
    // leaves both as they were. The first belongs to this view of the table, the second to the
    // program's settings and so to other tables too; the undo step recorded below covers only the
    // table.
    DatiDefTabStampa setup = view.DatiStampa;
    ImpostazioniBase *settings = GetImpostazioniBase();
    bool blackAndWhite = settings && settings->PrintAllBW;
    if (!kiv::GetUserDialogs().EditPageSetup(setup, blackAndWhite, view.Name))
        return false;
    if (settings)
        settings->PrintAllBW = blackAndWhite;
    KivCartella *document = unit->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICAVISTA));
    OperazioneUndo *operation = group->AddOperation(OperazioneUndo::SISTEMA, unit.data());
    // The structure is saved while it is still the old one. After SetStruttura it would be the new
    // one, and an undo would restore what is already there.
    operation->SetSavedStructure(unit->GetStruttura());
    unit->SetModified(true);
    view.DatiStampa = setup;
    // The view is stored into a copy of the structure, which is then set as a whole, so that the
    // table receives the change through SetStruttura.
    StruTabella structure = unit->GetStruttura();
    structure.StoreView(view);
    unit->SetStruttura(structure);
    document->GetStoriaUndo().AddGroup(group.release());
    document->UpdateTotals();
    return true;
}

void TabDatiView::ListaCampiModifica()
{
    if (!HasTable()) {
        kiv::GetUserDialogs().Beep();
        return;
    }
    ColumnsDialog dialog = ColumnsDialogHook();
    if (!dialog)
        return;
    StruVista before;
    unit->GetStruttura().GetView(model->VistaId(), before);
    StruVista columns = before;
    // An index into the view's own list of columns, found by column id; -1 tells the dialog that
    // there is no current column to start on.
    int position = -1;
    const TipoDefCampo current = currentColumnDef();
    if (current.Valid) {
        for (int i = 0; i < before.GetCount(); ++i) {
            if (before.At(i).Number == current.Number)
                position = i;
        }
    }
    const bool fixedColumns = unit->GetMemorizedSourceId() != 0;
    if (!dialog(columns, position, unit->GetDisplayName(), fixedColumns, this))
        return;
    // Removed columns and changed types touch the rows: only then the whole table is kept.
    bool touchesData = false;
    // A changed header or width leaves the flag false and records the structure alone. A column
    // marked for removal or given another data type sets it, and the loop stops there, since one
    // such column is enough to keep the whole table.
    for (int i = 0; i < columns.GetCount() && !touchesData; ++i) {
        const TipoDefCampo &column = columns.At(i);
        TipoDefCampo old;
        if (column.ToRemove)
            touchesData = true;
        else if (before.GetDefCampo(column.Number, old) && old.DatoCampo != column.DatoCampo)
            touchesData = true;
    }
    KivCartella *document = unit->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICAVISTA));
    // The rows have to be recorded before RemoveColumn, which is given the list with the columns
    // still marked; recorded later, the copy could no longer bring back the removed values.
    if (touchesData)
        document->RecordTableForUndo(group.get(), unit.data(), false, false);
    OperazioneUndo *operation = group->AddOperation(OperazioneUndo::SISTEMA, unit.data());
    operation->SetSavedStructure(unit->GetStruttura());
    unit->SetModified(true);
    unit->RemoveColumn(columns);
    // The view is built anew without the columns marked for removal: from A, B and C with B
    // marked, it holds A and C. Its other fields are copied one by one, so a field added to
    // StruVista that the dialog can change must be copied here too, or it falls back to its
    // default.
    StruVista kept;
    kept.Number = columns.Number;
    kept.Name = columns.Name;
    kept.XmlName = columns.XmlName;
    kept.System = columns.System;
    kept.Visible = columns.Visible;
    kept.DatiStampa = columns.DatiStampa;
    for (int i = 0; i < columns.GetCount(); ++i) {
        if (!columns.At(i).ToRemove)
            kept.InsertColumn(columns.At(i));
    }
    StruTabella structure = unit->GetStruttura();
    structure.StoreView(kept);
    unit->SetStruttura(structure);
    document->GetStoriaUndo().AddGroup(group.release());
    document->UpdateTotals();
    unit->NotifyViewResetTable();
    // The model still shows the columns from before the dialog. The view is set again first; then
    // the marked clipboard area and the copied rows, which were taken with the old columns, are
    // dropped.
    setVista(model->VistaId());
    ClipboardAreaReset();
    if (RigheCopiate *store = GetClipboardRighe())
        store->Clear();
    AggiornaEditActions();
}

// ---- Rename
// --------------------------------------------------------------------------------------

void TabDatiView::CampoRinomina()
{
    if (!HasTable())
        return;
    const QModelIndex current = tbvVista->currentIndex();
    const TipoDefCampo definition = model->GetDefCampo(current.column());
    // The row test leaves out the append row, whose index lies past the last row of the table and
    // which has no value to rename.
    if (!current.isValid() || current.row() >= unit->GetRowCount() || !definition.Valid ||
        ShownColumnOf(definition.Number) < 0)
        return;
    KivCartella *document = unit->GetDocument();
    KivAction *logic = document->GetAction();
    const int tableId = unit->GetId();
    const int row = current.row();
    const int ncd = definition.Number;
    // The action decides whether this cell can be renamed at all. It is asked before the dialog,
    // so that the user does not type a name in vain.
    if (!logic || !logic->CheckCellWithParts(tableId, row, ncd))
        return;
    QString old;
    unit->GetCampo(row, ncd, old);
    if (old.isEmpty())
        return;
    const QString header = definition.Header1.isEmpty() ? definition.Name : definition.Header1;
    QString typed = old;
    if (!kiv::GetUserDialogs().AskText(TrView("Rename %1 %2 to").arg(header, old), typed))
        return;
    // The typed text goes through three stages: it is parsed to the stored form, adjusted by the
    // action, and then checked on a copy. The copy is what gets compared and written, as the
    // checks are handed that variable and may alter it.
    QString value = definition.DatoCampo.ParseInput(typed, document->GetLanguageInfo());
    logic->AdjustCellInput(tableId, ncd, value);
    QString checked = value;
    // A typed text that parses to nothing did not convert.
    const bool converted = typed.trimmed().isEmpty() || !value.isEmpty();
    // A text that parses to nothing is refused here. Typed blanks count as converted, so if the
    // checks accept the empty value they go on to the message below that a value cannot be empty.
    if (!converted || definition.DatoCampo.CheckValue(checked) != 0 ||
        !logic->ValidateCellInput(tableId, ncd, checked)) {
        Inform(TrView("New value not valid."));
        return;
    }
    if (checked == old) {
        Inform(TrView("New value same as precedent."));
        return;
    }
    if (checked.isEmpty()) {
        Inform(TrView("New value can't be empty."));
        return;
    }
    // The action makes the change, not the table directly, with the same row and column that
    // CheckCellWithParts approved.
    logic->SetCellWithParts(tableId, row, ncd, checked);
}

// ---- Sorting and extracting ------------------------------------------------------------------

void TabDatiView::RigheSort()
{
    if (!HasTable())
        return;
    if (unit->IsProtected()) {
        Refuse(AppMsg::ERR_TABPROT);
        return;
    }
    StruCampiChiaviSort keys;
    const QModelIndex current = tbvVista->currentIndex();
    const TipoDefCampo currentColumn = model->GetDefCampo(current.column());
    // The current column is the first proposal; the columns of a larger selection replace it
    // further down.
    if (currentColumn.Valid)
        keys.SetChiave(0, currentColumn.Number);
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    if (!area.selezione.isEmpty() && !area.IsCellaSingola()) {
        StruCampiChiaviSort selected;
        int count = 0;
        // Takes the first three columns of the selection that are shown, from left to right. With
        // columns 2 to 6 selected and column 3 hidden, the keys are columns 2, 4 and 5. If none is
        // shown, the key of the current column stays.
        for (int column = area.left; column <= area.right && count < 3; ++column) {
            const TipoDefCampo definition = model->GetDefCampo(column);
            if (!definition.Valid || !definition.Visible || tbvVista->isColumnHidden(column))
                continue;
            selected.SetChiave(count++, definition.Number);
        }
        if (count > 0)
            keys = selected;
        // The append row can be part of the selection but must not be sorted. In a table of 10
        // rows, a selection of rows 6 to 10 becomes 6 to 9. Whole columns, or a block with less
        // than two real rows, leave the sort on the entire table.
        const int lastRow = qMin(area.bottom, unit->GetRowCount() - 1);
        if (area.NumRighe() > 1 && !area.ColonneIntere() && lastRow > area.top) {
            keys.soloSelezionate = true;
            keys.primaRiga = area.top;
            keys.ultimaRiga = lastRow;
        }
    }
    SortDialog dialog = SortDialogHook();
    if (!dialog || !dialog(keys, currentViewColumns(), this))
        return;
    KivCartella *document = unit->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHESORT));
    if (document->GetStoriaUndo().IsRecording())
        document->RecordTableForUndo(group.get(), unit.data(), false, false);
    // Sorting changes what every row index means, so it is enclosed in a reset of the table for
    // the views that show it; keys and undo copy have to be ready before.
    unit->NotifyViewBeginResetTable();
    unit->Sort(keys);
    unit->NotifyViewEndResetTable();
    // While the history is not recording the group stays empty. It is then not added, which avoids
    // an undo step that does nothing.
    if (group->GetCount() > 0)
        document->GetStoriaUndo().AddGroup(group.release());
    document->UpdateTotals();
}

KDTabDati *TabDatiView::RigheEstrai()
{
    if (!HasTable())
        return nullptr;
    StruRigheEstrai criteria;
    const QModelIndex current = tbvVista->currentIndex();
    const TipoDefCampo definition = model->GetDefCampo(current.column());
    // A hidden column is not proposed, as the user could not see what the filter compares.
    if (definition.Valid && ShownColumnOf(definition.Number) >= 0)
        criteria.colonna = definition.Number;
    criteria.valore = current.data(Qt::EditRole).toString();
    criteria.operatore = StruRigheEstrai::OP_UGUALE;
    const AreaSelezione area = selectionArea();
    const bool severalRows = !area.selezione.isEmpty() && area.NumRighe() > 1;
    criteria.righeSelezionate = area.selezione.isEmpty() || area.RigheIntere();
    StruVista firstView;
    if (unit->GetStruttura().GetViewCount() > 0)
        firstView = unit->GetStruttura().ViewAt(0);
    ExtractDialog dialog = ExtractDialogHook();
    if (!dialog)
        return nullptr;
    {
        WaitToolOperation progress(Preparing(), 1);
        // The dialog opens on the selected rows, also where it cannot offer them (one row):
        // accepted as it opens, it keeps the row of the current cell; the value filter is
        // one click away, and "Extract rows" filters on the cell's value without a dialog.
        criteria.righeSelezionate = true;
        if (!dialog(criteria, unit.data(), firstView, severalRows, this))
            return nullptr;
    }
    // The row to return to is named by its place in the source table. A row that carries an origin
    // gives that one, so row 2 of an extraction taken from source row 17 gives 17; a row without
    // one gives its own index.
    int origin = current.row();
    if (current.isValid()) {
        const int source = model->GetRiga(current.row()).GetRigaOrigine();
        if (source >= 0)
            origin = source;
    }
    return RigheEstrai(criteria, origin);
}

// Extracts without a dialog. Whole selected rows are taken as they are; for any other selection
// the current cell's content becomes the filter.
KDTabDati *TabDatiView::RigheEstraiStessoContentuto()
{
    if (!HasTable())
        return nullptr;
    StruRigheEstrai criteria;
    const QModelIndex current = tbvVista->currentIndex();
    const AreaSelezione area = selectionArea();
    if (!area.selezione.isEmpty() && area.RigheIntere()) {
        criteria.righeSelezionate = true;
    } else {
        const TipoDefCampo definition = model->GetDefCampo(current.column());
        if (definition.Valid && ShownColumnOf(definition.Number) >= 0)
            criteria.colonna = definition.Number;
        criteria.operatore = StruRigheEstrai::OP_UGUALE;
        // The condition compares stored texts: the cell's stored text is the same content
        // whatever the column's display form.
        QString stored;
        // Without a shown column there is no cell to read, and the value stays empty.
        if (criteria.colonna > 0)
            unit->GetCampo(current.row(), criteria.colonna, stored);
        criteria.valore = stored;
    }
    int origin = current.row();
    if (current.isValid()) {
        const int source = model->GetRiga(current.row()).GetRigaOrigine();
        if (source >= 0)
            origin = source;
    }
    return RigheEstrai(criteria, origin);
}

KDTabDati *TabDatiView::RigheEstrai(StruRigheEstrai &criteria)
{
    // An origin of -1 switches off the search for the row to return to, so the signal goes out
    // with row and column -1.
    return RigheEstrai(criteria, -1);
}

// The other forms of RigheEstrai end here. The document supplies the extraction table, its rows
// are reduced to those wanted, and the window is asked to show it on the row the command started
// from.
KDTabDati *TabDatiView::RigheEstrai(StruRigheEstrai &criteria, int rigaOrigine)
{
    if (!HasTable())
        return nullptr;
    // The selection is read first: the extraction may be this very table.
    const AreaSelezione area = selectionArea();
    KivCartella *document = unit->GetDocument();
    KDTabDati *extract = document->GetExtractTable(unit->GetId());
    if (!extract)
        return nullptr;
    // Saved under the extraction's own name and before its rows are replaced, so that the state is
    // there when that table is shown.
    saveViewState(extract->GetDefaultName());
    if (!criteria.tutteLeRighe) {
        if (criteria.righeSelezionate) {
            // The same index is used for the extraction and for the selection of this view, so
            // this relies on the extraction arriving with its rows in the order shown here. The
            // kept rows go into a new list of the same type, which leaves the indexes unchanged
            // while the loop runs.
            const ListaRighe &all = extract->GetRighe();
            ListaRighe kept;
            kept.SetTipo(all.GetTipo());
            for (int i = 0; i < all.GetCount(); ++i) {
                if (area.IsRigaSelezionata(i))
                    kept.AppendRiga(all.At(i), false);
            }
            extract->NotifyViewBeginResetTable();
            extract->SetRighe(kept);
            extract->NotifyViewEndResetTable();
        } else {
            extract->ExtractRows(criteria);
        }
    }
    int row = -1;
    int column = -1;
    // Looks for the kept row that came from the starting one. If the filter dropped that row, both
    // values stay -1 and the signal names no cell.
    for (int i = 0; i < extract->GetRowCount() && rigaOrigine >= 0; ++i) {
        TipoRiga copy;
        extract->GetRiga(i, copy);
        if (copy.GetRigaOrigine() == rigaOrigine) {
            row = i;
            column = criteria.colonna;
            break;
        }
    }
    emit ShowKivDataUnitRequested(extract->GetId(), row, column);
    return extract;
}

// ---- Find and replace ------------------------------------------------------------------------

QString TabDatiView::SearchText(const StruFindReplace &state, int row, int column) const
{
    QString stored;
    model->GetCampoDati(row, column, stored);
    // Mode 0 searches the stored text, mode 1 the text as it is edited, and any other mode the
    // text as it is displayed. An empty cell needs no conversion.
    if (state.cercaIn == 0 || stored.isEmpty())
        return stored;
    const TipoDefCampo &definition = model->GetDefCampo(column);
    const LangModuleInfo *language = unit->GetDocument()->GetLanguageInfo();
    if (state.cercaIn == 1)
        return definition.DatoCampo.EditText(stored, language);
    return definition.DatoCampo.DisplayText(stored, definition.Format, language);
}

namespace {

// Tells from a cell's stored text whether its searched text may hold the searched one, without
// making that text where it can: a find over a large table made and folded the edit text of
// every cell. It never says no where the state's own test (FindText) would find the text; a
// yes is confirmed by that test on the cell's searched text.
class CellPrefilter
{
public:
    // How a column's searched text comes from the stored one.
    enum class Kind
    {
        Stored,    // the stored text itself
        Number,    // the edit text of a number: its stored characters and the decimal point
        Converted, // made from the stored text, few distinct (dates, times, true or false)
        Display    // the display text of a number, made for every cell
    };

    CellPrefilter(const StruFindReplace &state, const LangModuleInfo *language)
        : m_state(state), m_language(language),
          m_matcher(state.testoCerca,
                    state.caseSensitivity == 1 ? Qt::CaseSensitive : Qt::CaseInsensitive)
    {
        // Case folding of characters outside the basic plane is done on pairs of code units by
        // the search FindText uses and on single units by the matcher: such a searched text is
        // left to FindText alone.
        for (const QChar c : state.testoCerca) {
            if (c.isSurrogate())
                m_exactOnly = true;
        }
        // An edit text of a number holds only the characters of its stored text and the
        // decimal point; a searched text with a character no number text holds (a letter)
        // can only be in numbers whose stored text holds that character.
        QString numberCharacters = QStringLiteral("0123456789+-.");
        if (const AppLocaleInfo *info = GetAppLocaleInfo(); info && !info->decimalPoint.isNull())
            numberCharacters += info->decimalPoint;
        for (const QChar c : state.testoCerca) {
            // Searching 12a collects just the a, while 1.5 collects nothing. What is collected
            // here lets MayMatch refuse a plain number without converting it.
            if (!ContainsFolded(numberCharacters, c))
                m_outsideNumbers.append(c);
        }
    }

    // Sorts the columns by the cheapest way to test them. Text columns are tested on the stored
    // text in every mode, which rests on their edit and display texts being that same text.
    [[nodiscard]] Kind KindOf(const TipoDefCampo &definition) const
    {
        const int type = definition.DatoCampo.Datatype;
        if (m_state.cercaIn == 0 || type == TipoDatoCampo::Text)
            return Kind::Stored;
        if (type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount)
            return m_state.cercaIn == 1 ? Kind::Number : Kind::Display;
        return Kind::Converted;
    }

    // Whether the cell of that column and stored text (empty for none) may match; known
    // holds the answers for the column's texts already met.
    [[nodiscard]] bool MayMatch(const TipoDefCampo &definition, Kind kind, const QString &stored,
                                QHash<QString, bool> &known) const
    {
        // Neither an empty cell nor an empty searched text can give a match, so both are settled
        // before the column's kind is looked at.
        if (stored.isEmpty() || m_state.testoCerca.isEmpty())
            return false;
        if (m_exactOnly)
            return true;
        switch (kind) {
        case Kind::Stored:
            return m_matcher.indexIn(stored) >= 0;
        case Kind::Number:
            // For a search of abc, a stored 1234.50 is refused here, as turning it into its edit
            // text cannot bring in a letter. A stored text that does hold one of the collected
            // characters goes on to the matcher.
            if (!m_outsideNumbers.isEmpty() && OnlyNumberCharacters(stored))
                return false;
            return m_matcher.indexIn(definition.DatoCampo.EditText(stored, m_language)) >= 0;
        case Kind::Display:
            return m_matcher.indexIn(definition.DatoCampo.DisplayText(stored, definition.Format,
                                                                      m_language)) >= 0;
        case Kind::Converted:
            break;
        }
        // Each distinct stored text is converted once and its answer kept. The conversion depends
        // on the column's type and format, so the answers of one column must not be used for
        // another.
        const auto it = known.constFind(stored);
        if (it != known.constEnd())
            return it.value();
        const QString text =
            m_state.cercaIn == 1
                ? definition.DatoCampo.EditText(stored, m_language)
                : definition.DatoCampo.DisplayText(stored, definition.Format, m_language);
        // The matcher knows the text and the case option but not the whole words option. A yes
        // here can therefore still be turned down by FindText.
        const bool may = m_matcher.indexIn(text) >= 0;
        known.insert(stored, may);
        return may;
    }

private:
    [[nodiscard]] bool ContainsFolded(const QString &characters, QChar c) const
    {
        // Must fold case as the matcher does. If it were stricter, a searched character could be
        // taken for one no number holds, and a cell that matches would be skipped.
        if (m_state.caseSensitivity == 1)
            return characters.contains(c);
        for (const QChar allowed : characters) {
            if (allowed.toCaseFolded() == c.toCaseFolded())
                return true;
        }
        return false;
    }
    // Whether the stored text holds none of the searched characters that no number holds.
    [[nodiscard]] bool OnlyNumberCharacters(const QString &stored) const
    {
        for (const QChar c : stored) {
            const ushort u = c.unicode();
            // Digits, signs and the point are passed at once: they are among the number characters
            // of the constructor, so they are not in the collected list, and most numbers need no
            // further look.
            if ((u >= '0' && u <= '9') || u == '-' || u == '+' || u == '.')
                continue;
            if (ContainsFolded(m_outsideNumbers, c))
                return false;
        }
        return true;
    }

    // Held by reference, while the matcher and the collected characters are made once from it. The
    // state must outlive the filter, and its searched text and case option must not change during
    // the search.
    const StruFindReplace &m_state;
    const LangModuleInfo *m_language;
    QStringMatcher m_matcher;
    bool m_exactOnly = false;
    QString m_outsideNumbers;
};

// A column of the rectangle that is searched, read once for all its rows.
struct SearchedColumn
{
    int column = 0;
    // Points at the model's own definition, so the model must keep its columns in place while the
    // rectangle is searched.
    const TipoDefCampo *definition = nullptr;
    CellPrefilter::Kind kind = CellPrefilter::Kind::Stored;
    QHash<QString, bool> known;
};

} // namespace

// Searches row by row, and from left to right within a row, with both ends included. The limits
// are cut to the model's size, so callers may pass the largest integer as an open end, and a start
// past the end searches nothing. On a match its position goes into the state; false means either
// no match or a stop by the user.
bool TabDatiView::FindInRect(StruFindReplace &state, int fromRow, int fromColumn, int toRow,
                             int toColumn)
{
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    CellPrefilter prefilter(state, unit->GetDocument()->GetLanguageInfo());
    // Which columns may be searched is fixed for the whole rectangle.
    std::vector<SearchedColumn> searched;
    for (int column = qMax(fromColumn, 0); column <= toColumn && column < columns; ++column) {
        const TipoDefCampo &definition = model->GetDefCampo(column);
        if (definition.Valid && definition.Visible && !tbvVista->isColumnHidden(column))
            searched.push_back({column, &definition, prefilter.KindOf(definition), {}});
    }
    const long size = qMax(0, qMin(toRow, rows) - fromRow);
    WaitToolOperation progress(Preparing(), size);
    const ListaRighe &stored = unit->GetRighe();
    // Each step reads the clock, which costs as much as testing a row's cells: the rows are
    // counted in batches, still often enough for the progress and a cancel to come at once.
    constexpr long StepBatch = 256;
    long unstepped = 0;
    int lastRow = -1;
    for (int row = qMax(fromRow, 0); row <= toRow && row < rows; ++row) {
        // The append row below the table's rows holds nothing.
        if (stored.IsValidIndex(row)) {
            // The filter reads the value straight from the stored row. The model is asked for the
            // text only when the filter says yes, which keeps the loop short for the cells that
            // cannot match.
            const ContCampo &values = stored.At(row).CampiValori();
            for (SearchedColumn &cell : searched) {
                const TipoDefCampo &definition = *cell.definition;
                if (prefilter.MayMatch(definition, cell.kind, values.Valore(definition.Number),
                                       cell.known) &&
                    state.FindText(SearchText(state, row, cell.column))) {
                    state.trovato = Posizione(row, cell.column);
                    return true;
                }
            }
        }
        lastRow = row;
        // With 600 rows the progress moves at 256 and at 512, and the remaining 88 are counted
        // after the loop.
        if (++unstepped == StepBatch) {
            unstepped = 0;
            if (!Step(StepBatch))
                return false;
        }
    }
    if (unstepped > 0 && !Step(unstepped))
        return false;
    // The text a replacement works on stays the last cell's examined, as a test of every
    // cell leaves it.
    if (lastRow >= 0 && !searched.empty())
        state.FindText(SearchText(state, lastRow, searched.back().column));
    return false;
}

// Searches the area in up to four parts. With rows 0 to 9, columns 0 to 4 and the start at (3, 2),
// these are row 3 from column 2 to 4, rows 4 to 9, rows 0 to 2, and row 3 from column 0 to 2. The
// start cell comes again at the end, so a single match under the cursor is found once more.
bool TabDatiView::TestoFindNext(StruFindReplace &datiFiRe, bool Replace)
{
    if (!HasTable())
        return false;
    WaitToolOperation progress(Preparing(), 4);
    const Posizione from = datiFiRe.inizio;
    const Posizione to = datiFiRe.fine;
    const Posizione at = datiFiRe.corrente;
    if (FindInRect(datiFiRe, at.riga, at.colonna, at.riga, to.colonna))
        return true;
    if (!Step())
        return false;
    // The row is tested first because adding 1 to the largest integer would overflow.
    if (at.riga < std::numeric_limits<int>::max() &&
        FindInRect(datiFiRe, at.riga + 1, from.colonna, to.riga, to.colonna))
        return true;
    // A replacement does not wrap around to the beginning. Otherwise replacing a with aa in the
    // whole table would meet its own results again and not come to an end.
    if (Replace || !Step())
        return false;
    if (FindInRect(datiFiRe, from.riga, from.colonna, at.riga - 1, to.colonna))
        return true;
    if (!Step())
        return false;
    return FindInRect(datiFiRe, at.riga, from.colonna, at.riga, at.colonna);
}

void TabDatiView::TestoFindNext()
{
    if (!HasTable())
        return;
    StruFindReplace state = GetGlobalFindReplace();
    // An area from this same table is continued one column to the right of the last match, which
    // would otherwise be found again. If the match was in the last column, the first part of the
    // search is empty and it goes on in the next row.
    if (state.soloSelezione && state.tabellaId == unit->GetId()) {
        state.corrente = Posizione(state.trovato.riga, state.trovato.colonna + 1);
    } else {
        // The area of another table means nothing here: from now on the search belongs to
        // this table, so that a later Find next does not start from the other table's match.
        state.soloSelezione = false;
        state.tabellaId = unit->GetId();
        state.inizio = Posizione(0, 0);
        state.fine = Posizione(model->rowCount() - 1, model->columnCount() - 1);
        const QModelIndex current = tbvVista->currentIndex();
        // With no current cell the row and column are -1, and the search starts at (0, 0). From a
        // cell in column 2 it starts in column 3 of that row.
        state.corrente = Posizione(qMax(current.row(), 0), qMax(current.column(), -1) + 1);
    }
    if (TestoFindNext(state, false)) {
        const QModelIndex found = model->index(state.trovato.riga, state.trovato.colonna);
        tbvVista->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        tbvVista->scrollTo(found);
    } else if (MsgMgr *manager = ToolMgr::GetMsgMgr()) {
        manager->AddMsgText(AppMsg(AppMsg::ERR_TESTONONTROV), state.testoCerca,
                            unit->GetDocument());
    }
    // Stored after a miss as well, so that the next search starts with this table and area. Until
    // here the work was on a copy.
    SetGlobalFindReplace(state);
}

void TabDatiView::TestoFind()
{
    OpenFindDialog(false);
}

void TabDatiView::TestoReplace()
{
    OpenFindDialog(true);
}

void TabDatiView::OpenFindDialog(bool replace)
{
    if (!HasTable())
        return;
    FindDialog dialog = FindDialogHook();
    if (!dialog)
        return;
    const StruFindReplace global = GetGlobalFindReplace();
    // A fresh state for this table: from the global one come the options and the lists of earlier
    // texts, but not its area or last match, which may belong to another table.
    StruFindReplace state(unit->GetId(), replace);
    state.paroleIntere = global.paroleIntere;
    state.caseSensitivity = global.caseSensitivity;
    state.listaCerca = global.listaCerca;
    state.listaSostituisci = global.listaSostituisci;
    // The edit text is also the one form in which the replace methods write a cell, since it can
    // be parsed back to a stored value.
    state.cercaIn = 1;
    const QModelIndex current = tbvVista->currentIndex();
    const TipoDefCampo definition = model->GetDefCampo(current.column());
    if (definition.Valid && current.isValid()) {
        QString stored;
        model->GetCampoDati(current.row(), current.column(), stored);
        state.testoCerca =
            definition.DatoCampo.EditText(stored, unit->GetDocument()->GetLanguageInfo());
    }
    const QModelIndexList selected = tbvVista->selectionModel()->selectedIndexes();
    // A single selected cell is just the cursor, so the search then covers the whole table.
    if (selected.size() >= 2) {
        // The rectangle around every selected cell: cells picked one by one come in the
        // order they were picked, not corner first.
        int top = selected.first().row();
        int left = selected.first().column();
        int bottom = top;
        int right = left;
        for (const QModelIndex &index : selected) {
            top = qMin(top, index.row());
            left = qMin(left, index.column());
            bottom = qMax(bottom, index.row());
            right = qMax(right, index.column());
        }
        state.soloSelezione = true;
        state.inizio = Posizione(top, left);
        state.fine = Posizione(bottom, right);
    } else {
        state.inizio = Posizione(0, 0);
        // An open end that FindInRect cuts to the model's size at each search, so the area also
        // takes in rows added while the dialog is open.
        state.fine = Posizione(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    }
    // A find starts on the current cell, a replace one column after it: from cell (3, 2) the
    // starts are (3, 2) and (3, 3).
    state.corrente =
        Posizione(qMax(current.row(), 0), qMax(current.column(), 0) + (replace ? 1 : 0));
    dialog(state, this);
}

bool TabDatiView::TestoReplace(StruFindReplace &datiFiRe)
{
    if (!HasTable())
        return false;
    const int row = datiFiRe.corrente.riga;
    const int column = datiFiRe.corrente.colonna;
    // A rectangle of one cell checks that the cell still matches and at the same time leaves its
    // text in the state, where ReplaceText picks it up below.
    if (!FindInRect(datiFiRe, row, column, row, column))
        return false;
    const TipoDefCampo definition = model->GetDefCampo(column);
    if (isCellProtected(row, column)) {
        if (MsgMgr *manager = ToolMgr::GetMsgMgr())
            manager->AddMsgRow(AppMsg(AppMsg::ERR_CELLAPROT), unit.data(), row, definition.Number);
        return false;
    }
    KivCartella *document = unit->GetDocument();
    std::unique_ptr<GruppoUndo> group;
    if (document->GetStoriaUndo().IsRecording()) {
        group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_SOSTITUISCI));
        OperazioneUndo *operation = group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE,
                                                        unit.data(), row, 1, definition.Number);
        operation->SetTableModified(unit->IsModified());
        // The row and the table's modified mark are recorded before the cell is written; taken
        // afterwards they would hold the new value.
        TipoRiga saved;
        unit->GetRiga(row, saved);
        operation->AddSavedRow(saved, row);
    }
    bool changed = false;
    if (datiFiRe.cercaIn == 1) {
        QString before;
        model->GetCampoDati(row, column, before);
        QString replaced;
        datiFiRe.ReplaceText(replaced, datiFiRe.testoCella);
        // What was replaced is the edit text, so the result is parsed back to the stored form
        // before it goes into the cell.
        const QString stored =
            definition.DatoCampo.ParseInput(replaced, document->GetLanguageInfo());
        model->SetCampoDati(row, column, stored, false);
        QString after;
        model->GetCampoDati(row, column, after);
        // The cell is read again rather than compared with the text sent, so the test sees what
        // the model really kept. Without a difference the undo group is dropped, though the method
        // still returns true for the match.
        changed = after != before;
    }
    if (group && changed)
        document->GetStoriaUndo().AddGroup(group.release());
    document->UpdateTotals();
    return true;
}

bool TabDatiView::TestoReplaceAll(StruFindReplace &datiFiRe)
{
    if (!HasTable())
        return false;
    KivCartella *document = unit->GetDocument();
    KDTabDati *table = unit.data();
    const LangModuleInfo *language = document->GetLanguageInfo();
    std::unique_ptr<GruppoUndo> group;
    OperazioneUndo *operation = nullptr;
    if (document->GetStoriaUndo().IsRecording()) {
        group = std::make_unique<GruppoUndo>(document, AppText(AppText::UNDO_SOSTITUISCI));
        operation = group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table,
                                        qMax(datiFiRe.inizio.riga, 0), 1);
        operation->SetTableModified(table->IsModified());
    }
    // A row is saved once, before its first change. With two matches in one row, a second copy
    // would already hold the first replacement, and an undo could restore that half-changed row.
    QSet<int> savedRows;
    bool changed = false;
    {
        WaitToolOperation progress(Preparing(), table->GetRowCount());
        datiFiRe.corrente = datiFiRe.inizio;
        tbvVista->setUpdatesEnabled(false);
        // The replace flag makes the search end at the bottom of the area, and with it this loop.
        while (TestoFindNext(datiFiRe, true)) {
            const int row = datiFiRe.trovato.riga;
            const int column = datiFiRe.trovato.colonna;
            if (!isCellProtected(row, column)) {
                if (operation && !savedRows.contains(row)) {
                    TipoRiga saved;
                    table->GetRiga(row, saved);
                    operation->AddSavedRow(saved, row);
                    savedRows.insert(row);
                }
                if (datiFiRe.cercaIn == 1) {
                    QString before;
                    model->GetCampoDati(row, column, before);
                    QString replaced;
                    datiFiRe.ReplaceText(replaced, datiFiRe.testoCella);
                    model->SetCampoDati(
                        row, column,
                        model->GetDefCampo(column).DatoCampo.ParseInput(replaced, language), false);
                    QString after;
                    model->GetCampoDati(row, column, after);
                    changed = changed || after != before;
                }
            }
            // Goes on to the right of the match also when the cell was protected, so a refused
            // cell is not met forever and replaced text is not searched again.
            datiFiRe.corrente = Posizione(row, column + 1);
            // A stop by the user keeps the replacements already made. The undo group below covers
            // them, as their rows were saved along the way.
            if (!Step())
                break;
        }
        tbvVista->setUpdatesEnabled(true);
    }
    if (group && changed)
        document->GetStoriaUndo().AddGroup(group.release());
    document->UpdateTotals();
    return false;
}

// ---- Links and jumps ---------------------------------------------------------------------------

bool TabDatiView::LinkAddEnabled()
{
    if (!HasTable() || unit->GetId() != kTransactions)
        return false;
    const QModelIndex current = tbvVista->currentIndex();
    // The append row is no row yet: a link chosen there would have nowhere to go.
    return current.isValid() && !model->IsAppendRow(current.row()) &&
           model->GetRiga(current.row()).GetProtezione() == 0 &&
           !model->IsRowProtected(current.row());
}

// Opening is allowed where adding is not, as it changes nothing: protection is not asked, but the
// row must hold a link.
bool TabDatiView::LinkOpenEnabled()
{
    if (!HasTable())
        return false;
    const int id = unit->GetId();
    if (id != kTransactions && id != kVatReport && id != kAccountCard)
        return false;
    const QModelIndex current = tbvVista->currentIndex();
    if (!current.isValid())
        return false;
    QString link;
    unit->GetCampo(current.row(), kLinkColumn, link);
    return !link.isEmpty();
}

bool TabDatiView::LinkRemoveEnabled()
{
    // LinkOpenEnabled brings the test for an existing link; row protection is checked in
    // LinkRemove, where the user gets a message.
    return HasTable() && unit->GetId() == kTransactions && LinkOpenEnabled();
}

void TabDatiView::LinkAdd()
{
    if (!LinkAddEnabled())
        return;
    const QModelIndex current = tbvVista->currentIndex();
    // The link column may be absent from this view. The index is then invalid and the check of the
    // cell is skipped, while the link itself can still be set by column id.
    const QModelIndex cell = model->IndexOfColumnId(current.row(), kLinkColumn);
    if (cell.isValid() && !tableCheckBeforeEdit(cell))
        return;
    KivCartella *document = unit->GetDocument();
    const int row = current.row();
    TipoRiga copy = model->GetRiga(row);
    // The file dialog starts from the row's present link or, without one, from the folder
    // remembered from the last choice.
    QString start = copy.GetCampo(kLinkColumn);
    if (start.isEmpty())
        document->GetSystemKey(start, kLinkSection, kLinkKey, QString());
    start = document->AggiungiPathCartella(start);
    // Type 20: the files with the extensions the settings call secure.
    const QString filter = FileTypeFilterString(FileTypeFilter(20), false);
    const QString chosen = kiv::GetUserDialogs().ChooseOpenFile(QString(), start, filter);
    if (chosen.isEmpty())
        return;
    document->SetSystemKey(TipoFile::EstraiPath(chosen), kLinkSection, kLinkKey, QString());
    // The stored link goes through RimuoviPathCartella, and LinkOpen applies AggiungiPathCartella
    // before using it. The two belong together: a link stored differently would be resolved
    // differently when opened.
    copy.SetCampo(kLinkColumn, document->RimuoviPathCartella(chosen));
    if (row < unit->GetRowCount())
        document->ReplaceRow(unit.data(), row, copy);
    document->UpdateTotals();
}

void TabDatiView::LinkOpen()
{
    if (!LinkOpenEnabled())
        return;
    QString link;
    unit->GetCampo(tbvVista->currentIndex().row(), kLinkColumn, link);
    LinkOpen(link);
}

void TabDatiView::LinkOpen(const QString &filePath)
{
    const QString path = filePath.trimmed();
    if (path.isEmpty())
        return;
    // Web addresses are handed over before the document's folder is added to the path; the checks
    // of extension and existence below are for local files.
    if (path.startsWith(QLatin1String("http://")) || path.startsWith(QLatin1String("https://"))) {
        kiv::OpenUrl(path);
        return;
    }
    KivCartella *document = unit ? unit->GetDocument() : nullptr;
    const QString absolute = document ? document->AggiungiPathCartella(path) : path;
    const ImpostazioniBase *settings = GetImpostazioniBase();
    // The extension is judged on the full path and before the file is looked for, so a refused
    // type gives that message even if the file is missing. With no settings to ask, nothing is
    // opened.
    if (!settings || !settings->IsSecureFile(absolute)) {
        if (MsgMgr *manager = ToolMgr::GetMsgMgr())
            manager->AddMsgText(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), absolute, document);
        return;
    }
    if (!QFileInfo::exists(absolute)) {
        if (MsgMgr *manager = ToolMgr::GetMsgMgr())
            manager->AddMsgText(SystemMsg(SystemMsg::ERR_FILENONTROVATO), absolute, document);
        return;
    }
    kiv::OpenLocalFile(absolute);
}

void TabDatiView::LinkRemove()
{
    if (!LinkRemoveEnabled())
        return;
    const QModelIndex current = tbvVista->currentIndex();
    const QModelIndex cell = model->IndexOfColumnId(current.row(), kLinkColumn);
    if (cell.isValid() && !tableCheckBeforeEdit(cell))
        return;
    if (model->IsRowProtected(current.row())) {
        Refuse(AppMsg::ERR_RIGHEPROT);
        return;
    }
    KivCartella *document = unit->GetDocument();
    TipoRiga copy = model->GetRiga(current.row());
    // The value is taken out of a copy of the row, and ReplaceRow puts the copy in place of the
    // old row as a whole.
    copy.RemoveCampo(kLinkColumn);
    document->ReplaceRow(unit.data(), current.row(), copy);
    document->UpdateTotals();
}

void TabDatiView::VaiAllaRigaCollegata()
{
    VaiAllaRigaCollegata(-1);
}

void TabDatiView::VaiAllaRigaCollegata(int currentRiga)
{
    if (!HasTable())
        return;
    int column = -1;
    const QModelIndex current = tbvVista->currentIndex();
    // A negative row means the current one: its origin becomes the target and its column is kept.
    // When the caller names a row, it is taken as a row of the source table and no column goes
    // with it.
    if (currentRiga < 0 && current.isValid()) {
        const TipoDefCampo definition = model->GetDefCampo(current.column());
        if (definition.Valid)
            column = definition.Number;
        currentRiga = model->GetRiga(current.row()).GetRigaOrigine();
    }
    // The jump needs a row with an origin and a table that was extracted from another; lacking
    // either, no signal is sent.
    if (currentRiga >= 0 && unit->GetExtractSourceId() != 0)
        emit ShowKivDataUnitRequested(unit->GetExtractSourceId(), currentRiga, column);
}

void TabDatiView::tableHeaderDoubleClick(int rigaIndex)
{
    // The clicked row is only tested for an origin. Passing -1 then makes the jump read the row
    // and column from the current cell.
    if (model && model->GetRiga(rigaIndex).GetRigaOrigine() >= 0)
        VaiAllaRigaCollegata(-1);
}

void TabDatiView::setIndexAllaRigaCollegata(int row, int ncd)
{
    if (!HasTable())
        return;
    // The reverse of the jump: from a row of the source it finds the row here that came from it.
    // With origins 4, 9 and 17, source row 9 gives row 1, and source row 12, which is not here,
    // gives row 0.
    int target = 0;
    for (int i = 0; i < unit->GetRowCount(); ++i) {
        TipoRiga copy;
        unit->GetRiga(i, copy);
        if (copy.GetRigaOrigine() == row) {
            target = i;
            break;
        }
    }
    // A column id that is not shown here is replaced by the first visible column, so the cursor
    // still lands on a cell that can be seen.
    int column = ShownColumnOf(ncd);
    if (column < 0)
        column = FirstVisibleColumn();
    const QModelIndex index = model->index(target, column);
    if (!index.isValid())
        return;
    tbvVista->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    tbvVista->scrollTo(index);
}

void TabDatiView::creaSchedaContoTriggered()
{
    if (!HasTable())
        return;
    // The current cell is passed on as it is. Without one its row is -1, so the receiver has to
    // allow for that.
    const QModelIndex current = tbvVista->currentIndex();
    emit SchedaContoRequested(unit->GetId(), current.row(),
                              model->GetDefCampo(current.column()).Number, CardText());
}

void TabDatiView::apriDocInvoiceTriggered()
{
    if (!HasTable())
        return;
    const QModelIndex current = tbvVista->currentIndex();
    emit DocInvoiceOpenRequested(unit->GetId(), current.row(),
                                 model->GetDefCampo(current.column()).Number, CardText());
}
