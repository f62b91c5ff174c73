/*
 * Takes the movements of a plain cash book into the transactions of another accounting. Esegui
 * opens the source, prepares and asks the options, checks the destination account and calls
 * Registra, which filters the movements by date. They then go through the shared list righe in two
 * passes: PrendiRighe or PrendiRigheRaggruppate fills it with rows still in the source's column
 * numbers, and ConvertiInDoppia or ConvertiInCassa replaces it with rows in the destination's. The
 * passes read sorgente, which is set only while Esegui holds the file open, so they cannot run
 * outside that span.
 */
#include "riprendicassa.h"

#include "appglobals.h"
#include "apptext.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contamsg.h"
#include "contatext.h"
#include "contbase.h"
#include "contcassa.h"
#include "cstringtesto.h"
#include "doppiamsg.h"
#include "importamov.h"
#include "importamov_parametri.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "tipocampoconparti.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "waittoolsuspend.h"

#include <QHash>
#include <QVector>

#include <algorithm>

namespace {

using namespace kiv::col;

// Fields of a row during the take-over; never stored.
constexpr int CampoOrdine = 201;
// Holds the group's key. Only grouped rows carry it, and ConvertiInDoppia tells a group total from
// a single movement by it, so it has to survive until that conversion.
constexpr int CampoGruppo = 203;
constexpr int CampoMembro = 204;

// The options are kept in the destination document under the source's file name, so two cash books
// taken into the same accounting keep separate settings.
QString ChiaveParametri(const QString &nomeFile)
{
    return QStringLiteral("FILENAME_") + nomeFile;
}

// Removes the fields numbered first to last, both ends included. The walk over the filled columns
// starts from 0 and ends when 0 comes back.
void RimuoviColonne(TipoRiga &row, int first, int last)
{
    const ContCampo &values = row.CampiValori();
    // The numbers are collected before anything is removed, because the walk asks the same row for
    // the next column after the current one.
    QVector<int> ids;
    for (int id = values.GetNextColonna(0); id != 0; id = values.GetNextColonna(id)) {
        if (id >= first && id <= last)
            ids.append(id);
    }
    for (int id : ids)
        row.RemoveCampo(id);
}

// A VAT code as a lookup takes it: none when it begins with "[", else without brackets and
// leading minus.
QString CodiceIvaPulito(QString code)
{
    // A code that opens with a bracket counts as no code: "[V80]" gives an empty text, while
    // "-V80" gives "V80".
    if (code.startsWith(QLatin1Char('[')))
        return QString();
    code.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    while (code.startsWith(QLatin1Char('-')))
        code.remove(0, 1);
    return code;
}

// One step of the operation the caller started for the rows of one pass.
void Passo()
{
    // Without a wait tool this does nothing. The result of Step is dropped, so a pass runs through
    // all its rows whatever the tool answers.
    if (WaitTool *steps = WaitTool::Instance())
        (void)steps->Step();
}

QString TestoAttesa()
{
    return AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText();
}

} // namespace

RiprendiCassa::RiprendiCassa(ContBase *documento_, const QString &nomeFile_)
    : ImportaConta(documento_, nomeFile_, false)
{
}

// After the file is open, the paths out of here release it, and sorgente is reset first because it
// points into that file.
bool RiprendiCassa::Esegui()
{
    KDTabDati *table = documento ? documento->GetTabMovimenti() : nullptr;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!table || !manager)
        return false;
    KivCartella *file = manager->Apri(nomeFile, QString(), false);
    if (!file)
        return false;
    sorgente = qobject_cast<ContCassa *>(file->GetAction());
    // The cast gives null when the file holds another kind of accounting, so the null test must
    // come first. A cash book that is not plain, or has no movements table, is turned down with
    // the same message.
    if (!sorgente || !sorgente->IsCassaSemplice() || !sorgente->GetTabMovimenti()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_LIBROCASSA), nomeFile,
                                 documento->GetDocument());
        sorgente = nullptr;
        manager->Release(file, true);
        return false;
    }
    KivCartella *cartella = documento->GetDocument();
    (void)parametri.LeggiDaDocumento(cartella, ImportaMov_Parametri::Sezione,
                                     ChiaveParametri(nomeFile));
    // Finds the highest document number in the destination. Only whole numbers count, so an empty
    // text or "12a" is passed over.
    CDecimal highest;
    bool anyDoc = false;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        QString doc;
        table->GetCampo(i, Transactions::Doc, doc);
        bool number = false;
        (void)doc.toLongLong(&number);
        if (!number)
            continue;
        // Compared as numbers, not as texts: with "9" and "10" in the table the highest is 10 and
        // nextDoc becomes 11, whereas a text comparison would stop at "9". Without any numeric
        // document nextDoc is 1.
        const CDecimal value(doc);
        if (!anyDoc || highest < value)
            highest = value;
        anyDoc = true;
    }
    parametri.nextDoc = (anyDoc ? highest + CDecimal(QStringLiteral("1")) : CDecimal(QStringLiteral("1")))
                            .ToQString();
    // Worked out again on each run, after the saved options are read, so that the date range
    // describes the file as it is now. Both stay empty when no movement has a date.
    parametri.fileDateMin.clear();
    parametri.fileDateMax.clear();
    KDTabDati *movements = sorgente->GetTabMovimenti();
    for (int i = 0; i < movements->GetRowCount(); ++i) {
        QString date;
        movements->GetCampo(i, Transactions::Date, date);
        if (date.isEmpty())
            continue;
        // The dates are compared as texts, which follows the calendar only while they are written
        // year first and with a fixed width.
        if (parametri.fileDateMin.isEmpty() || date < parametri.fileDateMin)
            parametri.fileDateMin = date;
        if (parametri.fileDateMax.isEmpty() || date > parametri.fileDateMax)
            parametri.fileDateMax = date;
    }
    // The dialog edits a copy, so what the user entered reaches parametri and the document only
    // once it is accepted and the destination account has been found.
    CD_RiprendiCassa_Parametri copia = parametri;
    bool accepted = true;
    // Where no dialogs are installed, accepted stays true and the run goes on with the options
    // read from the document.
    if (kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs()) {
        const WaitToolSuspend pause;
        accepted = dialogs->EditRiprendiCassa(*documento, copia);
    }
    bool result = false;
    // Every transaction goes between the destination and another account: without one the
    // book holds, each would be one-sided.
    if (accepted) {
        int row = -1;
        KDTabDati *accounts = documento->GetTabConti();
        // This also catches saved options whose account has since been removed from the
        // destination, which matters when no dialog was shown.
        if (copia.destAccount.isEmpty() || !accounts ||
            !accounts->FindRiga(Accounts::Account, copia.destAccount, row)) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsgText(ContaMsg(ContaMsg::CONTONONTR), copia.destAccount,
                                     documento->GetDocument());
            accepted = false;
        }
    }
    if (accepted) {
        parametri = copia;
        // Saved before the take-over, so the options are kept even if Registra then appends
        // nothing.
        if (parametri.SalvaInDocumento(cartella, ImportaMov_Parametri::Sezione,
                                       ChiaveParametri(nomeFile)))
            cartella->SetModified(true);
        result = Registra();
    }
    sorgente = nullptr;
    manager->Release(file, true);
    return result;
}

// The three steps of the progress are the rows taken, the rows converted and the change notified.
// The result is false when nothing is left to append, for instance when every group came out at
// zero.
bool RiprendiCassa::Registra()
{
    KDTabDati *table = documento ? documento->GetTabMovimenti() : nullptr;
    if (!table || !sorgente)
        return false;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->ClearList(sorgente->GetDocument());
        messages->SetMsgDisplay(true);
    }
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(), 3);
    WaitTool *steps = WaitTool::Instance();
    ListaRighe movimenti;
    KDTabDati *source = sorgente->GetTabMovimenti();
    for (int i = 0; i < source->GetRowCount(); ++i) {
        TipoRiga row;
        (void)source->GetRiga(i, row);
        const QString date = row.GetCampo(Transactions::Date);
        // Both bounds belong to the period, and an empty bound leaves that side open. A row
        // without date sorts before any start date, so it is left out when a start is set, but an
        // end date alone lets it through.
        if (!parametri.startDate.isEmpty() && date < parametri.startDate)
            continue;
        if (!parametri.endDate.isEmpty() && date > parametri.endDate)
            continue;
        // A movement without amount still carries its text: only a row holding nothing is
        // left behind.
        if (row.IsEmpty())
            continue;
        // Dropped before the grouping, not after: otherwise movements differing only in VAT would
        // form separate groups although the destination shows no VAT.
        if (!documento->GetDatiBaseConta().ConIva) {
            row.RemoveCampo(Transactions::VatCode);
            row.RemoveCampo(Transactions::VatPercentCC);
            row.RemoveCampo(Transactions::VatPercentNonDeductible);
        }
        movimenti.AppendRiga(row, false);
    }
    // Starts from an empty list, since the passes below append to righe.
    righe.RemoveAll();
    if (parametri.groupMonths < 1)
        PrendiRighe(movimenti);
    else
        PrendiRigheRaggruppate(movimenti);
    if (steps)
        steps->Step();
    if (documento->IsContDoppia())
        ConvertiInDoppia();
    else
        ConvertiInCassa();
    if (steps)
        steps->Step();
    if (righe.GetCount() == 0)
        return false;
    documento->NotifyRowsChanged(table->GetId(), righe);
    if (steps)
        steps->Step();
    return documento->GetDocument()->AppendRows(table, righe, true,
                                                ContaText(ContaText::UNDO_RIPRENDIDATICASSA));
}

// Both row and description must point to a variable; only id may be null. The index refers to
// whichever table held the match, and the caller is not told which one.
QString RiprendiCassa::ContoDiCategoria(const QString &category, int *row, QString *description,
                                        QString *id) const
{
    *row = -1;
    // The category is the first part of what the row holds, as the cash book reads it (a
    // bracketed text is none); its segments go with the account it names.
    const QString written = ContBase::GetTextNotBracketed(category);
    const QString first =
        ContBase::GetTextNotBracketed(sorgente->NewTipoCampoConto().GetPartByIndex(written, 0));
    if (id)
        *id = first.isEmpty() ? category : first;
    // An empty or bracketed category names no account: it is returned as written and row stays -1.
    if (first.isEmpty())
        return category;
    // The categories are searched before the accounts and the first exact match ends the search,
    // so a category hides an account of the same name.
    for (KDTabDati *table : {sorgente->GetTabCategorie(), sorgente->GetTabConti()}) {
        if (!table)
            continue;
        for (int i = 0; i < table->GetRowCount(); ++i) {
            QString cell;
            table->GetCampo(i, Accounts::Account, cell);
            if (cell != first)
                continue;
            *row = i;
            table->GetCampo(i, Accounts::Description, *description);
            QString other;
            table->GetCampo(i, Categories::Category2, other);
            // A match without a linked account still sets row and description, so the caller can
            // describe it even though the text comes back unchanged.
            if (other.isEmpty())
                return category;
            // With "FOOD:P1" and 4000 as Category2 of FOOD, first is "FOOD" and the rest ":P1",
            // which gives "4000:P1".
            return written.startsWith(first) ? other + written.mid(first.size()) : other;
        }
    }
    return category;
}

void RiprendiCassa::PrendiRighe(ListaRighe &movimenti)
{
    WaitToolOperation progress(TestoAttesa(), movimenti.GetCount());
    for (int i = 0; i < movimenti.GetCount(); ++i) {
        Passo();
        const TipoRiga &movement = movimenti.At(i);
        // An expense of 50 becomes an Income of -50. The conversions subtract Expenses from Income
        // again, so Expenses is removed below to keep it from being counted twice.
        const CDecimal net = CDecimal(movement.GetCampo(CashTransactions::Income)) -
                             CDecimal(movement.GetCampo(CashTransactions::Expenses));
        // The row keeps the cash book's column numbers: the conversion that follows maps the
        // user's columns by name once (mapping them here too read each from the wrong number).
        TipoRiga row = movement;
        row.RemoveCampo(CashTransactions::Expenses);
        row.SetCampo(CashTransactions::Income, net.ToQString());
        int index = -1;
        QString description;
        // The account found travels in the Category column, where ConvertiInDoppia picks it up.
        row.SetCampo(CashTransactions::Category,
                     ContoDiCategoria(movement.GetCampo(CashTransactions::Category), &index,
                                      &description));
        righe.AppendRiga(row, false);
    }
}

// Gathers the movements by key in the order they are met, then sorts the groups. Income and
// expenses are summed apart and set against each other only in the conversion.
void RiprendiCassa::PrendiRigheRaggruppate(ListaRighe &movimenti)
{
    const QString total = ContaText(ContaText::TXT_TOTALEDACASSA)
                              .GetText(documento->GetDocument()->GetLanguageInfo());
    const bool vat = sorgente->GetDatiBaseConta().ConIva;
    struct Gruppo
    {
        TipoRiga row;
        CDecimal income;
        CDecimal expenses;
    };
    QVector<Gruppo> groups;
    QHash<QString, int> byKey;
    const QString sep = QStringLiteral("$");
    WaitToolOperation progress(TestoAttesa(), movimenti.GetCount());
    for (int i = 0; i < movimenti.GetCount(); ++i) {
        Passo();
        const TipoRiga &movement = movimenti.At(i);
        const QString category = movement.GetCampo(CashTransactions::Category);
        // The end of the period serves as the date of the total and as part of the key, so
        // movements of different periods are not merged.
        const QString end =
            CDate::GetFinePeriodo(movement.GetCampo(Transactions::Date), parametri.groupMonths);
        int index = -1;
        QString categoryText;
        QString categoryId;
        const QString account = ContoDiCategoria(category, &index, &categoryText, &categoryId);
        QString description = total;
        // If FOOD and DRINK both lead to account 4000, this option keeps two totals, since the
        // category also enters the key, and the text names each one. Without it they share one
        // total with the plain text.
        if (parametri.oneTransactionPerAccount && index >= 0)
            description += QLatin1Char(' ') + categoryId + QLatin1Char(' ') + categoryText;
        const QString vatCode = movement.GetCampo(Transactions::VatCode);
        const QString nonDeductible = movement.GetCampo(Transactions::VatPercentNonDeductible);
        const QString cc = movement.GetCampo(Transactions::VatPercentCC);
        const QString cc1 = movement.GetCampo(Transactions::Cc1);
        const QString cc2 = movement.GetCampo(Transactions::Cc2);
        const QString cc3 = movement.GetCampo(Transactions::Cc3);
        // The VAT code is taken as written, so "V80" and "-V80" form two groups, although the sort
        // text below treats them alike.
        const QString key = account + sep +
                            (parametri.oneTransactionPerAccount ? categoryId : QString()) + sep +
                            vatCode + sep + nonDeductible + sep + cc + sep + cc1 + sep + cc2 +
                            sep + cc3 + sep + end;
        // For category index 2, code V80 and no cost centres this gives "20240131.A.2.V80....":
        // period first, then the category's place in its table, then VAT and cost centres.
        const QString sortText = end + QStringLiteral(".A.") + QString::number(index) +
                                 QLatin1Char('.') + (vat ? CodiceIvaPulito(vatCode) : QString()) +
                                 QLatin1Char('.') + nonDeductible + QLatin1Char('.') + cc1 +
                                 QLatin1Char('.') + cc2 + QLatin1Char('.') + cc3;
        auto found = byKey.constFind(key);
        int at = found == byKey.constEnd() ? -1 : found.value();
        if (at < 0) {
            // The first movement of a group lends it the remaining fields. Its own amounts are
            // replaced by the totals after the sort, and its document number is dropped because it
            // does not stand for the others.
            TipoRiga row = movement;
            row.SetCampo(Transactions::Date, end);
            row.SetCampo(CashTransactions::Category, account);
            row.SetCampo(Transactions::Description, description);
            row.RemoveCampo(Transactions::Doc);
            row.SetCampo(CampoOrdine, sortText);
            row.SetCampo(CampoGruppo, key);
            // Groups are addressed by index, as appending may move the vector's elements. The
            // index is taken before the append, so it is that of the new group.
            at = groups.size();
            byKey.insert(key, at);
            groups.append({row, CDecimal(), CDecimal()});
        }
        groups[at].income += CDecimal(movement.GetCampo(CashTransactions::Income));
        groups[at].expenses += CDecimal(movement.GetCampo(CashTransactions::Expenses));
    }
    // Groups with an equal sort text keep the order in which they were first met, so a repeated
    // run gives the same sequence.
    std::stable_sort(groups.begin(), groups.end(), [](const Gruppo &a, const Gruppo &b) {
        return CStringTesto::compareStringAlphaNumeric(a.row.GetCampo(CampoOrdine),
                                                       b.row.GetCampo(CampoOrdine)) < 0;
    });
    for (Gruppo &group : groups) {
        // The sort text has done its work, but the group key stays in the row for
        // ConvertiInDoppia.
        group.row.RemoveCampo(CampoOrdine);
        // Rounded once on the total rather than per movement, so that rounding differences do not
        // add up.
        group.row.SetCampo(CashTransactions::Income,
                           documento->RoundAmountToString(group.income.ToQString()));
        group.row.SetCampo(CashTransactions::Expenses,
                           documento->RoundAmountToString(group.expenses.ToQString()));
        righe.AppendRiga(group.row, false);
    }
}

// The cost centres are not emptied: those with a text are rewritten as CleanAccountIdText returns
// them, and empty ones are left alone.
void RiprendiCassa::CancellaColonneCc(TipoRiga &row) const
{
    for (int id : {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3}) {
        const QString cc = row.GetCampo(id);
        if (!cc.isEmpty())
            row.SetCampo(id, CleanAccountIdText(cc, true));
    }
}

// The sign of the net amount decides the sides and the amount itself is written positive. An
// income of 100 debits the destination account and credits the category's account; an expense of
// 40 debits the category's account and credits the destination with 40.
void RiprendiCassa::ConvertiInDoppia()
{
    KDTabDati *source = sorgente->GetTabMovimenti();
    KDTabDati *target = documento->GetTabMovimenti();
    ListaRighe converted;
    WaitToolOperation progress(TestoAttesa(), righe.GetCount());
    for (int i = 0; i < righe.GetCount(); ++i) {
        Passo();
        TipoRiga row = righe.At(i);
        const QString account = row.GetCampo(CashTransactions::Category);
        const CDecimal net = CDecimal(row.GetCampo(CashTransactions::Income)) -
                             CDecimal(row.GetCampo(CashTransactions::Expenses));
        // The account, the net amount and this mark have to be read before the removals below take
        // fields out of the row.
        const bool group = !row.GetCampo(CampoGruppo).isEmpty();
        const bool hasCc = row.HasCampo(Transactions::Cc1, Transactions::Cc2, Transactions::Cc3);
        RimuoviColonne(row, 1300, 1999);
        row.RemoveCampo(CampoGruppo);
        row.RemoveCampo(CampoMembro);
        TipoRiga out;
        CopiaRigaPerNomeColonna(source, row, target, out, false);
        // Every row of the run gets this same number. When it is empty, a single movement keeps
        // its own document and a group total has none.
        if (!parametri.startDoc.isEmpty())
            out.SetCampo(Transactions::Doc, parametri.startDoc);
        // Rounded before the test for zero: with two decimals a net of 0.004 becomes 0.00 and
        // counts as no amount.
        QString amount = documento->RoundAmountToString(net.Abs().ToQString());
        if (CDecimal(amount).IsZero())
            amount.clear();
        const bool negative = net.Segno() < 0;
        if (negative && hasCc && sorgente->GetDatiBaseConta().segnoCCisSegnoImporto)
            CancellaColonneCc(out);
        // A row without amount gets no accounts either and remains a line of text.
        if (!amount.isEmpty()) {
            out.SetCampo(Transactions::AccountDebit, negative ? account : parametri.destAccount);
            out.SetCampo(Transactions::AccountCredit, negative ? parametri.destAccount : account);
        }
        // With several currencies the amount is taken to be in the destination account's currency.
        // If the account gives none, the currency stays empty.
        if (documento->GetDatiBaseConta().MultiValuta) {
            QString currency;
            if (KDTabDati *accounts = documento->GetTabConti())
                (void)accounts->GetCampoByKey(Accounts::Account, parametri.destAccount,
                                              Accounts::Currency, currency);
            out.SetCampo(Transactions::ExchangeCurrency, currency);
            out.SetCampo(Transactions::AmountCurrency, amount);
        } else {
            out.SetCampo(Transactions::Amount, amount);
        }
        // A group with 50 income and 50 expenses leaves nothing to book and is dropped, while a
        // single movement without amount is kept for its text.
        if (group && amount.isEmpty())
            continue;
        converted.AppendRiga(out, false);
    }
    // From here on righe holds the destination's column numbers, so a second conversion would read
    // the wrong fields.
    righe = converted;
}

// Here the direction is kept by the column instead of by debit and credit, and the destination
// account goes into the row's Account.
void RiprendiCassa::ConvertiInCassa()
{
    KDTabDati *source = sorgente->GetTabMovimenti();
    KDTabDati *target = documento->GetTabMovimenti();
    ListaRighe converted;
    WaitToolOperation progress(TestoAttesa(), righe.GetCount());
    for (int i = 0; i < righe.GetCount(); ++i) {
        Passo();
        TipoRiga row = righe.At(i);
        const CDecimal net = CDecimal(row.GetCampo(CashTransactions::Income)) -
                             CDecimal(row.GetCampo(CashTransactions::Expenses));
        const bool hasCc = row.HasCampo(Transactions::Cc1, Transactions::Cc2, Transactions::Cc3);
        row.RemoveCampo(CampoGruppo);
        row.RemoveCampo(CampoMembro);
        TipoRiga out;
        CopiaRigaPerNomeColonna(source, row, target, out, false);
        if (!parametri.startDoc.isEmpty())
            out.SetCampo(Transactions::Doc, parametri.startDoc);
        QString amount = documento->RoundAmountToString(net.Abs().ToQString());
        // A movement without amount gets none.
        if (CDecimal(amount).IsZero())
            amount.clear();
        const bool negative = net.Segno() < 0;
        // One side is written and the other removed, since the copy may have brought both: a group
        // with income 100 and expenses 140 ends as expenses 40 alone.
        out.SetCampo(negative ? CashTransactions::Expenses : CashTransactions::Income, amount);
        out.RemoveCampo(negative ? CashTransactions::Income : CashTransactions::Expenses);
        out.SetCampo(CashTransactions::Account, parametri.destAccount);
        // Unlike in double entry, the cost centres stay as they are when the destination has the
        // same sign setting as the source.
        if (negative && hasCc && sorgente->GetDatiBaseConta().segnoCCisSegnoImporto &&
            !documento->GetDatiBaseConta().segnoCCisSegnoImporto)
            CancellaColonneCc(out);
        converted.AppendRiga(out, false);
    }
    righe = converted;
}
