/*
 * Offers completion values for document types, document numbers and recurring transactions, and
 * pastes a recurring transaction into the table. Suggestions and paste both read the memorized
 * rows of the transactions table after committing them, and compare codes trimmed and in upper
 * case. A paste gathers the rows of one code, works out one document number for them, puts the
 * first over the current row and inserts the others below it. The document is told of each row
 * once it stands in the table, and the whole paste becomes one undo group.
 */
#include "contbase.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "smartfillinfo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <memory>

using namespace kiv::col;

namespace {

// Negative values take the place of a column id. ClearProtectedValues acts on these two alone and
// returns at once for a real column.
constexpr int RecurringWholeRow = -1;
constexpr int RecurringReplacedRow = -2;
// The pairs of recurring transactions carry this tag, the numbers none.
constexpr int RecurringTag = 1;

// A memorized row with this code carries a numbering rule in its description. The paste reads the
// rule, and the suggestion list leaves the row out.
const QString &DocNumMarker()
{
    static const QString marker = QStringLiteral("DOCNUM");
    return marker;
}

// Text typed by the user must be put in upper case too before it is compared with this result, as
// both callers do.
QString RecurringCode(const TipoRiga &row)
{
    return row.GetCampo(Transactions::Doc).trimmed().toUpper();
}

void RecurringProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// The order here is the order in which the types are added to the list. Each text is split at
// semicolons into a code and a description.
constexpr int DocumentTypeTexts[] = {
    ContaText::DOCTYPE_TXT_01, ContaText::DOCTYPE_TXT_02, ContaText::DOCTYPE_TXT_10,
    ContaText::DOCTYPE_TXT_11, ContaText::DOCTYPE_TXT_12, ContaText::DOCTYPE_TXT_13,
    ContaText::DOCTYPE_TXT_14, ContaText::DOCTYPE_TXT_15, ContaText::DOCTYPE_TXT_16,
    ContaText::DOCTYPE_TXT_19, ContaText::DOCTYPE_TXT_20, ContaText::DOCTYPE_TXT_21,
    ContaText::DOCTYPE_TXT_22, ContaText::DOCTYPE_TXT_23, ContaText::DOCTYPE_TXT_24,
    ContaText::DOCTYPE_TXT_25, ContaText::DOCTYPE_TXT_26, ContaText::DOCTYPE_TXT_29,
};

} // namespace

void ContBase::GetSmartFillDocType(const QString &text, KivPairModel *model) const
{
    if (!model)
        return;
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const int code : DocumentTypeTexts) {
        // Read at each use: the program language may have changed.
        const QStringList parts = ContaText(code).GetText().split(QLatin1Char(';'));
        // A text without a semicolon or with an empty code gives no entry. Parts after the second
        // are ignored, so "A;B;C" gives code A with description B.
        if (parts.size() < 2 || parts.at(0).isEmpty())
            continue;
        TipoRiga row;
        row.SetCampo(1, parts.at(0));
        row.SetCampo(2, parts.at(1));
        rows.AppendRiga(row, true);
    }
    // Columns 1 and 2 must stay the ones filled in the loop above. The rows are local, so the info
    // that points to them serves only within this call.
    SmartFillInfo info(&rows, text, 1, 2);
    RiempiSmartFill(info, model);
}

void ContBase::GetSmartFillNextNumber(const QString &text, int columnId, KivPairModel *model) const
{
    if (!model || !m_tabMovimenti)
        return;
    const QString typed = text.toUpper();
    const QString caption = ContaText(ContaText::TXT_INS_NUMPROGRESSIVO).GetText();
    for (const QString &value : AppExtention::GetMaxValoriAlphaNum(m_tabMovimenti, columnId)) {
        if (value.isEmpty())
            continue;
        const QString next = AppExtention::GetNextValoreAlphaNum(value);
        // The typed text is matched against the next number, not the stored one: if A-19 is
        // followed by A-20, typing "A-2" offers A-20.
        if (typed.isEmpty() || next.startsWith(typed, Qt::CaseInsensitive))
            model->kivAddPair(next, caption);
    }
}

void ContBase::AddSmartFillRecurring(const QString &text, bool withRecurring, KivPairModel *model)
{
    if (!model || !m_tabMovimenti)
        return;
    // The commit comes before the reference to the memorized rows is taken, so the list is built
    // from the rows as the commit leaves them.
    if (KivCartella *document = GetDocument())
        document->CommitMemorizedTable();
    const QString typed = text.toUpper();
    GetSmartFillNextNumber(typed, Transactions::Doc, model);
    if (!withRecurring)
        return;
    QString lastCode;
    bool titled = false;
    const ListaRighe &memorized = m_tabMovimenti->GetRigheMemorizzate();
    for (int i = 0; i < memorized.GetCount(); ++i) {
        const TipoRiga &row = memorized.At(i);
        QString code = RecurringCode(row);
        // An emptied code is skipped before lastCode is touched, so a marker row between two rows
        // of one code does not start a new group.
        if (code == DocNumMarker())
            code.clear();
        if (code.isEmpty() || !code.startsWith(typed))
            continue;
        const QString description = row.GetCampo(Transactions::Description);
        // Only neighbouring rows are compared. Two rows A with "*Rent" and "Bank" give one entry,
        // while "Rent" and "Bank" give two.
        if (code != lastCode) {
            // A code whose first row is a title is listed once, by its title.
            titled = description.startsWith(QLatin1Char('*'));
            lastCode = code;
        } else if (titled) {
            continue;
        }
        model->kivAppendPair(code, description, RecurringTag);
    }
}

// Returns true only when rows were written or the next number was set for an empty code. All
// checks and the search for rows come before the first write, so a failure there leaves the table
// as it was.
bool ContBase::PasteRecurringTransaction(KDTabDati *table, int row, const QString &text)
{
    KivCartella *document = GetDocument();
    if (!table || !document)
        return false;
    TipoRiga current;
    if (!table->GetRiga(row, current))
        return false;
    // A protected or locked row is never replaced: a locked one would break the lock.
    if (table->IsProtected() || table->IsRigaProtetta(row)) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(
                AppMsg(table->IsProtected() ? AppMsg::ERR_TABPROT : AppMsg::ERR_RIGHEPROT),
                QString(), document);
        return false;
    }
    // An empty code asks for the next document number instead of a transaction.
    const QString code = text.toUpper().trimmed();
    if (code.isEmpty())
        return NextProgressiveNumber(table, row, Transactions::Doc, code);

    document->CommitMemorizedTable();
    const ListaRighe &memorized = table->GetRigheMemorizzate();
    WaitToolOperation progress(memorized.GetCount());
    QString rule;
    bool matched = false;
    QVector<TipoRiga> copies;
    for (int i = 0; i < memorized.GetCount(); ++i) {
        RecurringProgressStep();
        const TipoRiga &source = memorized.At(i);
        const QString key = RecurringCode(source);
        const QString description = source.GetCampo(Transactions::Description);
        // The last marker row above the first row of the code sets the rule; later ones are
        // ignored. With markers "0" and "100" above the code, the rule is "100".
        if (!matched && key == DocNumMarker())
            rule = description;
        if (key != code)
            continue;
        matched = true;
        // Rows starting with "**" are never copied but still count as a match, so they end the
        // search for a rule. A code with no other rows is reported as not found.
        if (description.startsWith(QLatin1String("**")))
            continue;
        TipoRiga copy = source;
        // One leading character is dropped: "*Rent" becomes "Rent", and "\*Rent" becomes "*Rent",
        // which lets a description begin with an asterisk.
        if (description.startsWith(QLatin1Char('*')) ||
            description.startsWith(QLatin1String("\\*")))
            copy.SetCampo(Transactions::Description, description.mid(1));
        copies.append(copy);
    }
    if (copies.isEmpty()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI), code, document);
        return false;
    }

    QString number;
    // Rule "0" leaves the document number empty. Without a rule, the nearest number above the row
    // is continued. Any other rule is itself the starting value, used as it stands when no
    // successor comes back.
    if (rule == QLatin1String("0")) {
        number.clear();
    } else if (rule.isEmpty()) {
        for (int i = row - 1; i >= 0 && number.isEmpty(); --i)
            table->GetCampo(i, Transactions::Doc, number);
        number = AppExtention::GetNextValoreAlphaNum(table->GetRighe(), Transactions::Doc, number);
    } else {
        number = AppExtention::GetNextValoreAlphaNum(table->GetRighe(), Transactions::Doc, rule);
        if (number.isEmpty())
            number = rule;
    }

    // What the user typed into the row before the key action stays where the recurring
    // transaction has nothing of its own.
    QVector<int> typedColumns;
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &definition = columns.At(i);
        if (!definition.SystemProtected && !definition.Protected && !definition.AppProtected &&
            current.HasCampo(definition.Number))
            typedColumns.append(definition.Number);
    }
    const QString date = current.GetCampo(Transactions::Date);
    for (TipoRiga &copy : copies) {
        // The values go into every copy, not just the first, and a value of the copy's own wins.
        for (const int column : qAsConst(typedColumns)) {
            if (copy.GetCampo(column).isEmpty())
                copy.SetCampo(column, current.GetCampo(column));
        }
        // Date and number are set last and replace whatever the copies hold, the recurring code
        // included. An empty date in the current row empties theirs.
        copy.SetCampo(Transactions::Date, date);
        copy.SetCampo(Transactions::Doc, number);
        copy.SetStato(0);
        // A recurring transaction kept from a locked row must not enter the table locked.
        copy.SetProtezione(TipoRiga::PROT_NESSUNA);
        // The fields are removed, not emptied, because RemoveLockValues in contbase_rows.cpp tests
        // for their presence.
        copy.RemoveCampo(Transactions::LockNumber);
        copy.RemoveCampo(Transactions::LockProgressive);
        copy.RemoveCampo(Transactions::LockAmount);
        copy.RemoveCampo(Transactions::LockLine);
        copy.RemoveCampo(Base::SysCod);
    }

    StoriaUndo &history = document->GetStoriaUndo();
    // Both states are read before the first write, since the undo operations must store the
    // table's modified state from before the paste.
    const bool recording = history.IsRecording();
    const bool wasModified = table->IsModified();
    auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHECOPIA));
    for (int i = 0; i < copies.size(); ++i) {
        const int at = row + i;
        // The first copy takes over the current row and its number. Three copies pasted at row 7
        // end up in rows 7, 8 and 9.
        if (i == 0) {
            copies[0].SetNumero(current.GetNumero());
            if (recording) {
                OperazioneUndo *operation =
                    step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, at, 1);
                operation->AddSavedRow(current, at);
                operation->SetTableModified(wasModified);
            }
            table->SetRiga(at, copies.at(i));
        } else {
            if (recording)
                step->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, at, 1)
                    ->SetTableModified(wasModified);
            table->InsertRighe(at, copies.at(i), true);
            CallRowEntered(table->GetId(), at, RecurringWholeRow);
        }
        // The row in place, the document completes it (VAT code of its accounts, currency).
        NotifyRowChanged(table->GetId(), at);
    }
    table->SetModified(true);
    progress.End();
    // The group is handed over only when complete. Without recording it is never filled and is
    // freed on return.
    if (recording)
        history.AddGroup(step.release());
    return true;
}

// Cleans a whole row of its system-protected values and its lock.
void ContBase::ClearProtectedValues(int tableId, int row, int columnId)
{
    KivCartella *document = GetDocument();
    KDTabDati *table = document ? document->GetTabDati(tableId) : nullptr;
    if (!table || (columnId != RecurringWholeRow && columnId != RecurringReplacedRow))
        return;
    TipoRiga values;
    if (!table->GetRiga(row, values))
        return;
    const StruVista &columns = table->GetStruttura().GetColonne();
    bool changed = false;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &definition = columns.At(i);
        // Both conditions must hold, and the range includes 1000 and 1999.
        if (!definition.SystemProtected || definition.Number < 1000 || definition.Number > 1999)
            continue;
        if (values.HasCampo(definition.Number)) {
            values.RemoveCampo(definition.Number);
            changed = true;
        }
    }
    // Only the locked state is lifted; another protection of the row stays.
    if (values.GetProtezione() == TipoRiga::PROT_BLOCCATA) {
        values.SetProtezione(TipoRiga::PROT_NESSUNA);
        changed = true;
    }
    // A row that carries no such value is not written: the write would call this again.
    if (!changed)
        return;
    table->SetRiga(row, values);
}
