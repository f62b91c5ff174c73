/*
 * Builds a small two-table document for engine tests and records what the engine asks of it.
 * CreateDataUnits lays out the tables; the hooks write a text line to log before they act on their
 * input, so the order of calls shows even where a hook changes nothing. Leaving, entering and
 * validating answer with members that a test can switch beforehand. KivTestDocument hands the kind
 * to a document, has it create the tables and keeps plain pointers to them.
 */
#include "kivtestkind.h"

#include "cmdexecute_param.h"

bool KivTestKind::CreateDataUnits()
{
    auto *mov = new KDTabDati(GetDocument(), TAB_MOV);
    mov->SetIdName(QStringLiteral("Transactions"));
    mov->SetPersistentRows(true);
    mov->SetPersistent(true);
    StruVista columns;
    columns.InsertColumn(Column("Doc", COL_DOC, TipoDatoCampo::Text));
    // Amount asks for two decimals; the other columns keep the default of 0 from Column.
    columns.InsertColumn(Column("Amount", COL_AMOUNT, TipoDatoCampo::Amount, 2));
    columns.InsertColumn(Column("Date", COL_DATE, TipoDatoCampo::Date));
    columns.InsertColumn(Column("Notes", COL_NOTES, TipoDatoCampo::Text));
    columns.InsertColumn(Column("Account", COL_ACCOUNT, TipoDatoCampo::Text));
    StruTabella structure;
    structure.StoreView(columns);
    mov->SetStruttura(structure);
    mov->SetKeyColumn2(COL_DOC);
    mov->SetKeyColumn(COL_ACCOUNT);

    auto *conti = new KDTabDati(GetDocument(), TAB_CONTI);
    conti->SetIdName(QStringLiteral("Accounts"));
    StruVista accountColumns;
    accountColumns.InsertColumn(Column("Account", COL_ACCOUNT, TipoDatoCampo::Text));
    StruTabella accountStructure;
    accountStructure.StoreView(accountColumns);
    conti->SetStruttura(accountStructure);

    return GetDocument()->AddDataUnit(mov) && GetDocument()->AddDataUnit(conti);
}

bool KivTestKind::AttachDataUnits()
{
    // Creates nothing: the answer is true only if both tables can already be found by their ids.
    return GetDocument()->GetTabDati(TAB_MOV) && GetDocument()->GetTabDati(TAB_CONTI);
}

bool KivTestKind::RowLeaving(int tableId, int row, int column)
{
    log << Entry("leave", tableId, row, column);
    // The text is noted only for table 103 and a positive column, so seen can be shorter than log
    // and the two lists do not pair up by index.
    if (tableId == TAB_MOV && column > 0)
        seen << CellNow(row, column);
    return leaveAnswer;
}

bool KivTestKind::RowEntered(int tableId, int row, int column)
{
    log << Entry("enter", tableId, row, column);
    if (tableId == TAB_MOV && column > 0)
        seen << CellNow(row, column);
    return enterAnswer;
}

void KivTestKind::AdjustCellInput(int tableId, int columnId, QString &text)
{
    // This hook gets no row, so -1 holds its place: input for Amount logs "adjust 103 -1 1011".
    log << Entry("adjust", tableId, -1, columnId);
    if (trimInput)
        text = text.trimmed();
}

bool KivTestKind::ValidateCellInput(int tableId, int columnId, const QString &text)
{
    // The typed text is appended with + after the numbers are filled in, so a "%1" inside it stays
    // as typed.
    log << Entry("validate", tableId, -1, columnId) + QLatin1Char(' ') + text;
    return validateAnswer;
}

void KivTestKind::UpdateTotals(bool flag)
{
    log << QStringLiteral("totals %1").arg(flag ? 1 : 0);
}

void KivTestKind::NotifyRowChanged(int tableId, int row)
{
    log << Entry("changed", tableId, row, 0);
}

// Returns true only when it has changed the row. Without completedNotes, or with Notes already
// filled, the row stays as it was, but the call is logged all the same.
bool KivTestKind::NotifyRowChanged(int tableId, TipoRiga &row)
{
    QString doc;
    row.GetCampo(COL_DOC, doc);
    log << QStringLiteral("complete %1 %2").arg(tableId).arg(doc);
    QString notes;
    row.GetCampo(COL_NOTES, notes);
    if (completedNotes.isEmpty() || !notes.isEmpty())
        return false;
    row.SetCampo(COL_NOTES, completedNotes);
    return true;
}

void KivTestKind::HandleCommand(CmdExecute_param &command)
{
    log << QStringLiteral("command %1").arg(command.cmd);
}

QString KivTestKind::CellNow(int row, int column) const
{
    // The text stays empty when table 103 is not there.
    QString text;
    if (KDTabDati *table = GetDocument()->GetTabDati(TAB_MOV))
        table->GetCampo(row, column, text);
    return text;
}

TipoDefCampo KivTestKind::Column(const char *name, int id, int type, int decimals)
{
    TipoDatoCampo datatype(type);
    datatype.SetDecimals(decimals);
    return TipoDefCampo(QString::fromLatin1(name), id, datatype, 100);
}

QString KivTestKind::Entry(const char *what, int tableId, int row, int column)
{
    // Example: "leave", 103, 2, 1011 gives "leave 103 2 1011".
    return QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(what)).arg(tableId).arg(row).arg(column);
}

KivTestDocument::KivTestDocument()
{
    auto action = std::make_unique<KivTestKind>(&document);
    // The plain pointer is taken before the move, which leaves action empty.
    kind = action.get();
    document.SetAction(std::move(action));
    created = kind->CreateDataUnits();
    mov = document.GetTabDati(KivTestKind::TAB_MOV);
    conti = document.GetTabDati(KivTestKind::TAB_CONTI);
}

void KivTestDocument::SetColumnRows(int column, const QStringList &texts)
{
    // An empty list of texts hands over a list without rows. The other columns of each new row are
    // not set.
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const QString &text : texts) {
        TipoRiga row;
        row.SetCampo(column, text);
        rows.AppendRiga(row, true);
    }
    mov->SetRighe(rows);
}
