/*
 * Brings transactions from text tables, receipt and payment lists, statement rows and other
 * accounting files into the transactions table. The entry methods collect rows in righe, derive
 * period and count, may ask for the options, and finish in Registra, which filters, completes,
 * groups, balances and appends. List and statement rows take a longer path: PreparaRigheEstratto
 * parks their amounts and accounts in helper fields, and RegistraRigheDoppia or RegistraRigheCassa
 * must turn these into real columns before Registra runs. The options and the two VAT completion
 * flags are shared by these steps through the object.
 */
#include "importamov.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contamsg.h"
#include "contatext.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "defstrutdatiexport.h"
#include "doppiamsg.h"
#include "formanumero.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "tipomovbase.h"
#include "tipomovcassa.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "waittoolsuspend.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <memory>

namespace {

using namespace kiv::col;

// One process-wide pointer, null until dialogs are installed. Returning a reference lets the
// setter and the getter below share the same static. The hook does not own the object, so whoever
// installs it must keep it alive while it is installed.
kiv::ImportOptionsDialogs *&DialogsHook()
{
    static kiv::ImportOptionsDialogs *dialogs = nullptr;
    return dialogs;
}

QString ChiaveParametri(const QString &nomeFile)
{
    return QStringLiteral("FILENAME_") + nomeFile;
}

// Null for a missing folder and for one whose action is no accounting, so callers need a single
// test for both.
ContBase *LogicaDi(KivCartella *cartella)
{
    return cartella ? qobject_cast<ContBase *>(cartella->GetAction()) : nullptr;
}

// Sorted by date, then invoice number; rows of equal keys keep their order, so a balancing
// row appended after its group stays after it.
void OrdinaPerDataFattura(ListaRighe &righe)
{
    // The rows are sorted in a copy and then put back, so righe is emptied and refilled. Dates and
    // invoice numbers are compared as text: invoice "10" comes before "9". That is enough to bring
    // equal keys together, which is what BilanciaFatture needs.
    QVector<TipoRiga> rows;
    rows.reserve(righe.GetCount());
    for (int i = 0; i < righe.GetCount(); ++i)
        rows.append(righe.At(i));
    std::stable_sort(rows.begin(), rows.end(), [](const TipoRiga &a, const TipoRiga &b) {
        const QString dateA = a.GetCampo(Transactions::Date);
        const QString dateB = b.GetCampo(Transactions::Date);
        if (dateA != dateB)
            return dateA < dateB;
        return a.GetCampo(Transactions::DocInvoice) < b.GetCampo(Transactions::DocInvoice);
    });
    righe.RemoveAll();
    for (const TipoRiga &row : rows)
        righe.AppendRiga(row, false);
}

// The leading digits of a text as a number; 0 without them.
long NumeroIniziale(const QString &text)
{
    // "12a" gives 12, and "A12" gives 0 because the first character already ends the loop.
    long value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > 999999999L)
            break;
    }
    return value;
}

} // namespace

namespace kiv {

// The former pointer is returned so that a caller can put it back when its own dialogs go away.
ImportOptionsDialogs *SetImportOptionsDialogs(ImportOptionsDialogs *dialogs)
{
    ImportOptionsDialogs *previous = DialogsHook();
    DialogsHook() = dialogs;
    return previous;
}

ImportOptionsDialogs *GetImportOptionsDialogs()
{
    return DialogsHook();
}

} // namespace kiv

ImportaMov::ImportaMov(ContBase *documento_, const QString &nomeFile_, bool daAppunti_)
    : ImportaConta(documento_, nomeFile_, daAppunti_)
{
    if (documento)
        (void)parametri.LeggiDaDocumento(documento->GetDocument(), ImportaMov_Parametri::Sezione,
                                         ChiaveParametri(nomeFile));
    // The name is not stored with the options and has to be filled in after the load.
    parametri.nomeFile = nomeFile;
}

// A non-null result also proves that documento is set; several methods below test this table and
// then use documento without a further check.
KDTabDati *ImportaMov::TabellaMovimenti() const
{
    return documento ? documento->GetTabMovimenti() : nullptr;
}

// Describes the rows collected so far, so it has to run after empty rows are removed and before
// the dialog. The dialog may change the two dates, and Registra then filters by them.
void ImportaMov::PeriodoEConteggio()
{
    parametri.startDate = GetMinColumnValue(righe, Transactions::Date, true);
    parametri.endDate = GetMaxColumnValue(righe, Transactions::Date);
    parametri.numRows = righe.GetCount();
}

void ImportaMov::RimuoviRigheVuote()
{
    // Runs backwards, so that a removal does not shift the rows still to be visited. A row holding
    // nothing but helper fields is not empty here.
    for (int i = righe.GetCount() - 1; i >= 0; --i) {
        if (righe.At(i).CampiValori().count() == 0)
            righe.RemoveAt(i);
    }
}

bool ImportaMov::DialogoParametri(bool conCompletamento)
{
    if (!documento)
        return false;
    // Tells the dialog whether at least one row has an invoice number, the basis of the grouping
    // by invoice.
    const bool conFatture = righe.AnyRowHasCampo(Transactions::DocInvoice);
    // Edited as a copy, so a cancelled dialog leaves parametri untouched. With no dialogs
    // installed the options count as accepted and are saved all the same.
    ImportaMov_Parametri copia = parametri;
    if (kiv::ImportOptionsDialogs *dialogs = kiv::GetImportOptionsDialogs()) {
        const WaitToolSuspend pause;
        if (!dialogs->EditImportaMov(*documento, copia, conCompletamento, conFatture))
            return false;
    }
    // Taken over before the currency check, which has to see the account just chosen.
    parametri = copia;
    // An account chosen in another currency than the statement's refuses the import; its
    // options are then not stored either, so the book stays as it was.
    if (m_estratto && !ControllaDivisaConto())
        return false;
    KivCartella *cartella = documento->GetDocument();
    (void)parametri.SalvaInDocumento(cartella, ImportaMov_Parametri::Sezione,
                                     ChiaveParametri(nomeFile));
    if (KDTabDati *keys = cartella ? cartella->GetSystemTable() : nullptr)
        keys->NotifyViewResetTable();
    return true;
}

// ---- Text tables -------------------------------------------------------------------------

bool ImportaMov::ImportaMovimenti(bool mostraDialogo)
{
    KDTabDati *table = TabellaMovimenti();
    if (!table)
        return false;
    // Has to be set before LeggiTesto, which uses it to decode a file without byte-order mark.
    utf8 = parametri.utf8;
    ListaContCampo righeTesto;
    if (!LeggiTesto(righeTesto))
        return false;

    // Files written by older versions name some columns as they were then called; a table
    // that still has those columns takes the header as it is.
    const StruVista &columns = table->GetStruttura().GetColonne();
    int id = 0;
    if (righeTesto.GetCount() > 0 &&
        !columns.FindColumnByXmlName(QStringLiteral("VatPercExempt"), id, true) &&
        !columns.FindColumnByXmlName(QStringLiteral("AcctDebit"), id, true)) {
        ContCampo header = righeTesto.At(0);
        // Both old names of the exempt percentage lead to the same current column. The account and
        // exchange names are translated only for a double entry, so there a header "AcctDebit" is
        // read as "AccountDebit".
        QVector<QPair<QString, QString>> renames = {
            {QStringLiteral("VatPercExempt"), QStringLiteral("VatPercentNonDeductible")},
            {QStringLiteral("VatPercentExempt"), QStringLiteral("VatPercentNonDeductible")}};
        if (documento->IsContDoppia()) {
            renames.append({QStringLiteral("AcctDebit"), QStringLiteral("AccountDebit")});
            renames.append({QStringLiteral("AcctCredit"), QStringLiteral("AccountCredit")});
            renames.append({QStringLiteral("ExchRate"), QStringLiteral("ExchangeRate")});
            renames.append({QStringLiteral("ExchCurrency"), QStringLiteral("ExchangeCurrency")});
        }
        for (const auto &rename : renames) {
            // Header columns count from 1, and 0 means that the name does not occur.
            const int column = header.FindValue(rename.first);
            if (column > 0)
                header.SetString(column, rename.second);
        }
        righeTesto.SetAt(0, header);
    }

    ContCampo mapping;
    MappaIntestazioni(table, righeTesto, mapping);
    // Rows already in righe stay as they are; the conversion to stored forms starts at the first
    // new one.
    const int first = righe.GetCount();
    ConvertiInRighe(righeTesto, mapping, righe);
    (void)ConvertiValoriRighe(table, 1, righe, Origine(2), first);
    // Comes before the count, so numRows does not include blank lines.
    RimuoviRigheVuote();
    PeriodoEConteggio();
    if (mostraDialogo && !DialogoParametri(false))
        return false;
    return Registra();
}

// ---- Receipt/payment lists and statement rows ----------------------------------------------

ContCampo ImportaMov::IntestazioneEstratto()
{
    // The layout assumed for a list without a header: the first cell is the date, the third the
    // income, the fourth the expenses. The order of the names therefore fixes how such a list is
    // read.
    ContCampo header;
    const char *names[] = {"Date",          "Description", "Income",           "Expenses",
                           "DescrOriginal", "DateValue",   "ExternalReference"};
    for (int i = 0; i < 7; ++i)
        header.SetString(i + 1, QString::fromLatin1(names[i]));
    return header;
}

void ImportaMov::ConvertiColonnaData(ListaContCampo &righeTesto, int colonna,
                                     const QString &formato)
{
    for (int i = 1; i < righeTesto.GetCount(); ++i) {
        ContCampo row = righeTesto.At(i);
        CStringW text(row[colonna].trimmed());
        if (!text.isEmpty()) {
            QString date;
            // The typed-date reading fills missing parts with today's: a text without a single
            // digit would become today's date instead of no date.
            const bool digits = std::any_of(text.cbegin(), text.cend(),
                                            [](QChar c) { return c.isDigit(); });
            if (digits && text.ConvDateToSNum(formato)) {
                date = text;
                if (!CDate::TestaData(date))
                    date.clear();
            }
            // A text that could not be read as a date, or did not pass the date test, leaves an
            // empty cell instead of its original text.
            text = CStringW(date);
        }
        row.SetString(colonna, text);
        righeTesto.SetAt(i, row);
    }
}

bool ImportaMov::LeggiMovimentiSemplici(ListaContCampo &righeTesto)
{
    utf8 = parametri.utf8;
    m_primaLineaTesto = 0;
    if (!LeggiTesto(righeTesto))
        return false;
    const QString date = QStringLiteral("Date");
    // The first data row is line 2 of a list with its own header, line 1 of one without.
    m_primaLineaTesto = 2;
    // The word "Date" in the first line decides. Without it the line counts as data, and the
    // standard header is put in front.
    if (righeTesto.GetCount() == 0 || righeTesto.At(0).FindValue(date) == 0) {
        m_primaLineaTesto = 1;
        ListaContCampo withHeader;
        withHeader.Append(IntestazioneEstratto());
        withHeader.AppendAll(righeTesto);
        righeTesto = withHeader;
    }
    // Looked up again, since the list may have received its header just above.
    const int column = righeTesto.At(0).FindValue(date);
    const QString formato = RilevaFormatoData(righeTesto, column);
    if (!formato.isEmpty())
        ConvertiColonnaData(righeTesto, column, formato);
    return true;
}

bool ImportaMov::ImportaMovimentiSemplici()
{
    ListaContCampo righeTesto;
    if (!LeggiMovimentiSemplici(righeTesto))
        return false;
    (void)PreparaRigheEstratto(righeTesto, Origine(m_primaLineaTesto));
    return ImportaRigheEstratto(true);
}

// Converts a list with a header into rows of righe. Columns the table must not take directly go
// into helper fields, and rows with an unreadable number or a forbidden sign are reported and
// removed. The list is passed by value, so the header changes made here do not reach the caller.
bool ImportaMov::PreparaRigheEstratto(ListaContCampo righeTesto, const OrigineRighe &origine)
{
    if (righeTesto.GetCount() == 0)
        return true;
    ContCampo header = righeTesto.At(0);
    struct Speciale
    {
        const char *name;
        int field; // 0: hidden only
        // Stays 0 when the list has no such column, and the loops below then pass over it.
        int column = 0;
    };
    Speciale specials[] = {{"Income", CampoEntrate},
                           {"Expenses", CampoUscite},
                           {"Account", CampoConto},
                           {"ContraAccount", CampoContropartita},
                           {"DetailAmount", CampoImportoDettaglio},
                           {"IsDetail", CampoDettaglio},
                           {"DescrOriginal", 0}};
    for (Speciale &special : specials) {
        special.column = header.FindValue(QString::fromLatin1(special.name));
        // The name is masked so that the mapping finds no table column for it; otherwise "Income"
        // would go straight into a cash table instead of the helper field. DescrOriginal is masked
        // and copied nowhere.
        if (special.column > 0)
            header.SetString(special.column, QStringLiteral("$$$"));
    }
    righeTesto.SetAt(0, header);
    // A file that brings its own VAT amount types or non-deductible percentages keeps them;
    // one that brings the non-deductible amounts was made with its own percentages too.
    if (header.FindValue(QStringLiteral("VatAmountType")) > 0)
        completaTipoImportoIva = false;
    if (header.FindValue(QStringLiteral("VatNonDeductible")) > 0 ||
        header.FindValue(QStringLiteral("VatPercentNonDeductible")) > 0)
        completaNonDeducibileIva = false;

    KDTabDati *table = TabellaMovimenti();
    ContCampo mapping;
    MappaIntestazioni(table, righeTesto, mapping);
    const int first = righe.GetCount();
    ConvertiInRighe(righeTesto, mapping, righe);
    // A list read from a text carries its amounts as the file writes them: they must be whole
    // numbers of the stored form, or the line gives no row at all. The statement readers make
    // their amounts themselves.
    const bool daTesto = origine.primaLinea > 0;
    const kiv::FormaNumero form;
    const int importi[] = {CampoEntrate, CampoUscite, CampoImportoDettaglio};
    QVector<int> refused;
    for (int i = 0; i < righeTesto.GetCount(); ++i) {
        TipoRiga row = righe.At(first + i);
        QStringList bad;
        QStringList signs;
        // Without a table, as when no document is given, the ordinary columns are not converted,
        // but the helper fields are still filled.
        if (table)
            (void)ConvertiValoriRiga(table, 1, row, &bad, &signs);
        const ContCampo &texts = righeTesto.At(i);
        for (const Speciale &special : specials) {
            if (special.column > 0 && special.field > 0) {
                QString text = texts[special.column].trimmed();
                const bool importo = std::find(std::begin(importi), std::end(importi),
                                               special.field) != std::end(importi);
                if (daTesto && importo && !text.isEmpty()) {
                    QString stored;
                    // The message gets the text as the file has it, with the column name in front,
                    // for example "Income: 12x".
                    if (!form.Leggi(text, stored))
                        bad << QString::fromLatin1(special.name) + QLatin1String(": ") +
                                   texts[special.column];
                    text = stored;
                }
                if (!text.isEmpty())
                    row.SetCampo(special.field, text);
            }
        }
        if (!bad.isEmpty() || !signs.isEmpty()) {
            // Only noted here, since removing the row now would break the pairing of text lines
            // and rows. A row with both kinds of error gets two messages but is noted once.
            refused.append(first + i);
            const int linea = daTesto ? origine.primaLinea + i : 0;
            KivCartella *cartella = documento ? documento->GetDocument() : nullptr;
            MsgMgr *messages = ToolMgr::GetMsgMgr();
            if (messages && !signs.isEmpty())
                messages->AddMsgText(AppMsg(AppMsg::ERR_SENZANEGATIVI),
                                     TestoRigaRifiutata(origine, linea, signs), cartella);
            if (messages && !bad.isEmpty())
                messages->AddMsgText(AppMsg(AppMsg::ERR_VALNUMERICO),
                                     TestoRigaRifiutata(origine, linea, bad), cartella);
        }
        righe.SetRiga(first + i, row);
    }
    // From the last index to the first, so the indexes still to come remain valid.
    for (int i = refused.size() - 1; i >= 0; --i)
        righe.RemoveAt(refused.at(i));
    return true;
}

// Takes rows prepared by PreparaRigheEstratto through the options, turns their helper fields into
// accounts and amounts for the kind of book, and passes them to Registra. With m_estratto set, an
// empty list or a wrong account currency stops it before anything is stored.
bool ImportaMov::ImportaRigheEstratto(bool mostraDialogo)
{
    if (!TabellaMovimenti())
        return false;
    // A blank line of a list is no transaction: it would only take a document number.
    RimuoviRigheVuote();
    PeriodoEConteggio();
    // A statement that would post nothing, or post its amounts into an account kept in
    // another currency, is refused before the options are asked for and stored.
    if (m_estratto) {
        if (righe.GetCount() == 0) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
                messages->SetMsgDisplay(true);
                messages->AddMsgText(ContaMsg(ContaMsg::ESTRATTO_VUOTO), nomeFile,
                                     CartellaMessaggi());
            }
            return false;
        }
        // In several currencies the account, and with it the currency, may still be chosen.
        const bool accountToChoose = mostraDialogo && documento->IsContDoppia() &&
                                     documento->GetDatiBaseConta().MultiValuta &&
                                     parametri.destAccount.isEmpty();
        // When the account is still to be chosen, DialogoParametri makes the same check after the
        // choice, before saving the options.
        if (!accountToChoose && !ControllaDivisaConto())
            return false;
    }
    if (mostraDialogo && !DialogoParametri(!documento->IsCassaSemplice()))
        return false;
    // Both methods remove the helper fields from the rows, which have to be gone before the rows
    // reach the table.
    if (documento->IsContDoppia())
        RegistraRigheDoppia();
    else
        RegistraRigheCassa();
    ConvertiValoriRighe(TabellaMovimenti(), 0, righe);
    // A row that held nothing but helper fields may have become empty in the step before.
    RimuoviRigheVuote();
    return Registra();
}

namespace {

// A signed decimal as the amount columns store it.
bool ImportoLeggibile(const QString &text)
{
    // Accepts "12.50", "-3", "7." and ".5"; refuses "1e5" and "1,200". At least one digit is
    // required, and each side of the point may have 30 at most.
    static const QRegularExpression pattern(
        QStringLiteral("^[-+]?([0-9]{1,30}(\\.[0-9]{0,30})?|\\.[0-9]{1,30})$"));
    return pattern.match(text).hasMatch();
}

// The amounts are read as numbers whatever their text ("1e5" as 100000, "abc" as nothing):
// a text that is no amount is said with the row's date and kept out; the row stays.
void ScartaImportiIllegibili(const TipoRiga &row, QString &income, QString &expenses,
                             KivCartella *document)
{
    // Each amount is judged on its own, so an unreadable income does not cost the row its
    // expenses. Empty texts pass without a message.
    for (QString *amount : {&income, &expenses}) {
        if (amount->isEmpty() || ImportoLeggibile(*amount))
            continue;
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(AppMsg(AppMsg::ERR_VALNUMERICO),
                                 row.GetCampo(Transactions::Date) + QLatin1Char(' ') + *amount,
                                 document);
        amount->clear();
    }
}

} // namespace

void ImportaMov::RegistraRigheCassa()
{
    auto *cassa = qobject_cast<ContCassa *>(documento);
    KDTabDati *table = TabellaMovimenti();
    if (!cassa || !table)
        return;
    const StruVista &columns = table->GetStruttura().GetColonne();
    TipoDefCampo definition;
    // Notes which amount columns the table has, because SplitIncomeExpense is told where it may
    // put the amounts.
    const bool incomeShown = columns.GetDefCampo(CashTransactions::Income, definition);
    const bool expensesShown = columns.GetDefCampo(CashTransactions::Expenses, definition);
    const bool plain = cassa->IsCassaSemplice();
    // A cash book counts up from the leading digits: a start of "15" gives 15, 16, 17. Rows
    // bringing their own document number keep it and use none of the sequence.
    long counter = NumeroIniziale(parametri.startDoc);
    for (int i = 0; i < righe.GetCount(); ++i) {
        TipoRiga row = righe.At(i);
        if (row.GetCampo(Transactions::Doc).isEmpty() && !parametri.startDoc.isEmpty())
            row.SetCampo(Transactions::Doc, QString::number(counter++));
        QString income = row.GetCampo(CampoEntrate);
        QString expenses = row.GetCampo(CampoUscite);
        QString account = row.GetCampo(CampoConto);
        const QString contra = row.GetCampo(CampoContropartita);
        const QString detailAmount = row.GetCampo(CampoImportoDettaglio);
        const QString detailMark = row.GetCampo(CampoDettaglio);
        // The values were read out above, so the helper fields can go now. The loop relies on
        // their ids being consecutive from CampoEntrate to CampoDettaglio.
        for (int field = CampoEntrate; field <= CampoDettaglio; ++field)
            row.RemoveCampo(field);
        const bool detail = !detailMark.isEmpty() || !detailAmount.isEmpty();
        // A detail amount takes the place of both amounts, so an income or expense on the same
        // line is ignored.
        if (!detailAmount.isEmpty()) {
            income = detailAmount;
            expenses.clear();
        }
        // An account given by the list wins; the one from the options fills the gaps.
        if (account.isEmpty() && !parametri.destAccount.isEmpty())
            account = parametri.destAccount;
        ScartaImportiIllegibili(row, income, expenses, documento->GetDocument());
        row.SetCampo(CashTransactions::Category, contra);
        // A detail row gets no account of its own, just the category set above; a simple cash book
        // gets no account on any row.
        if (!plain && !detail)
            row.SetCampo(CashTransactions::Account, account);
        (void)cassa->SplitIncomeExpense(row, income, expenses, incomeShown, expensesShown);
        righe.SetRiga(i, row);
    }
}

void ImportaMov::RegistraRigheDoppia()
{
    if (!documento || !documento->IsContDoppia())
        return;
    const bool multi = documento->GetDatiBaseConta().MultiValuta;
    // Kept as text, unlike in the cash book: the next number is derived alphanumerically from the
    // one just used, so the start need not be a plain number.
    QString number = parametri.startDoc;
    for (int i = 0; i < righe.GetCount(); ++i) {
        TipoRiga row = righe.At(i);
        if (row.GetCampo(Transactions::Doc).isEmpty() && !number.isEmpty()) {
            row.SetCampo(Transactions::Doc, number);
            number = AppExtention::GetNextValoreAlphaNum(number);
        }
        QString income = row.GetCampo(CampoEntrate);
        QString expenses = row.GetCampo(CampoUscite);
        QString account = row.GetCampo(CampoConto);
        const QString contra = row.GetCampo(CampoContropartita);
        const QString detailAmount = row.GetCampo(CampoImportoDettaglio);
        const QString detailMark = row.GetCampo(CampoDettaglio);
        // Removed after the values were taken out; the ids from CampoEntrate to CampoDettaglio
        // have to be consecutive for this loop.
        for (int field = CampoEntrate; field <= CampoDettaglio; ++field)
            row.RemoveCampo(field);
        const bool detail = !detailAmount.isEmpty() || !detailMark.isEmpty();
        // The detail amount replaces income and expenses together, before the amounts are checked
        // for readability.
        if (!detailAmount.isEmpty()) {
            income = detailAmount;
            expenses.clear();
        }
        ScartaImportiIllegibili(row, income, expenses, documento->GetDocument());
        // Income counts as positive and expenses as negative. With no income and expenses of 80
        // the amount is -80; it is stored as 80, the account moves to credit and the contra
        // account to debit.
        CDecimal amount = CStringW(income).ConvToDecimal() - CStringW(expenses).ConvToDecimal();
        if (account.isEmpty() && !parametri.destAccount.isEmpty())
            account = parametri.destAccount;
        int accountSide = Transactions::AccountDebit;
        int contraSide = Transactions::AccountCredit;
        if (amount.Segno() < 0) {
            amount.NegativoInPlace();
            std::swap(accountSide, contraSide);
        }
        // A detail row carries its contra account and amount but leaves the account's own side
        // empty.
        if (!detail)
            row.SetCampo(accountSide, account);
        row.SetCampo(contraSide, contra);
        if (multi)
            row.SetCampo(Transactions::AmountCurrency,
                         documento->RoundCurrencyAmountToString(amount.ToQString()));
        else
            row.SetCampo(Transactions::Amount, documento->RoundAmountToString(amount.ToQString()));
        righe.SetRiga(i, row);
    }
}

// ---- Other accounting files --------------------------------------------------------------

bool ImportaMov::ApriSorgente(KivCartella *&sorgente) const
{
    // A source handed in by the caller gets one more reference, and one opened here comes with its
    // own. RilasciaSorgente can therefore be called in the same way for both, and the caller's
    // folder stays open.
    if (sorgente) {
        sorgente->IncRefCount();
        return true;
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    sorgente = manager ? manager->Apri(nomeFile, QString(), false) : nullptr;
    return sorgente != nullptr;
}

// Has to be called once for each successful ApriSorgente, also when the source turns out to be the
// wrong kind of file.
void ImportaMov::RilasciaSorgente(KivCartella *sorgente) const
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(sorgente, true);
    else
        sorgente->DecRefCount();
}

// The common end of the imports from accounting files. The source is already released at this
// point; what follows works on the copies in righe.
bool ImportaMov::ConcludiDaFile(bool mostraDialogo)
{
    PeriodoEConteggio();
    if (mostraDialogo && !DialogoParametri(false))
        return false;
    return Registra();
}

bool ImportaMov::ImportaDaDoppia(bool mostraDialogo, KivCartella *sorgente)
{
    // The target is tested first, so that a missing table leaves no opened source behind.
    if (!TabellaMovimenti() || !ApriSorgente(sorgente))
        return false;
    ContBase *source = LogicaDi(sorgente);
    if (!source || !source->IsContDoppia() || !source->GetTabMovimenti()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_DOPPIA), nomeFile,
                                 documento->GetDocument());
        RilasciaSorgente(sorgente);
        return false;
    }
    TipoDefCampo definition;
    // A source without the VAT amount type column switches off both completions, and Registra then
    // leaves the VAT fields of these rows as they were copied.
    if (!source->GetTabMovimenti()->GetStruttura().GetColonne().GetDefCampo(
            Transactions::VatAmountType, definition)) {
        completaTipoImportoIva = false;
        completaNonDeducibileIva = false;
    }
    // Copies the rows, so the source can be released before the dialog opens.
    PrendiRigheTabella(source->GetTabMovimenti(), TabellaMovimenti());
    RilasciaSorgente(sorgente);
    return ConcludiDaFile(mostraDialogo);
}

bool ImportaMov::ConvertiDaEntrateUscite(bool mostraDialogo, KivCartella *sorgente)
{
    if (!TabellaMovimenti() || !ApriSorgente(sorgente))
        return false;
    // The cast to ContCassa is needed beyond the type test: PrendiRigheEntrateUscite uses its
    // reading of a transaction row.
    auto *source = qobject_cast<ContCassa *>(LogicaDi(sorgente));
    if (!source || !source->IsEntrateUscite() || !source->GetTabMovimenti()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_SEMPLICE), nomeFile,
                                 documento->GetDocument());
        RilasciaSorgente(sorgente);
        return false;
    }
    TipoDefCampo definition;
    if (!source->GetTabMovimenti()->GetStruttura().GetColonne().GetDefCampo(
            Transactions::VatAmountType, definition)) {
        completaTipoImportoIva = false;
        completaNonDeducibileIva = false;
    }
    PrendiRigheEntrateUscite(*source);
    RilasciaSorgente(sorgente);
    return ConcludiDaFile(mostraDialogo);
}

// Takes income and expense rows as they are, column by column. ConvertiDaEntrateUscite is the way
// that turns them into debit and credit.
bool ImportaMov::ImportaDaEntrateUscite(bool mostraDialogo, KivCartella *sorgente)
{
    if (!TabellaMovimenti() || !ApriSorgente(sorgente))
        return false;
    ContBase *source = LogicaDi(sorgente);
    if (!source || !source->IsEntrateUscite() || !source->GetTabMovimenti()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_SEMPLICE), nomeFile,
                                 documento->GetDocument());
        RilasciaSorgente(sorgente);
        return false;
    }
    PrendiRigheTabella(source->GetTabMovimenti(), TabellaMovimenti());
    RilasciaSorgente(sorgente);
    return ConcludiDaFile(mostraDialogo);
}

// Builds one double-entry row per cash row: the shared columns are copied first, then the
// accounts, the amount and the cost centres are set over them from the source row and its
// interpreted record.
void ImportaMov::PrendiRigheEntrateUscite(ContCassa &sorgente)
{
    KDTabDati *sourceTable = sorgente.GetTabMovimenti();
    KDTabDati *table = TabellaMovimenti();
    if (!sourceTable || !table || !documento)
        return;
    const ListaRighe &rows = sourceTable->GetRighe();
    const int centres[3] = {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3};
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &source = rows.At(i);
        TipoRiga row;
        CopiaRigaPerNomeColonna(sourceTable, source, table, row, false);
        ContBase::RemoveCalculatedFields(row);
        TipoMovCassa record;
        sorgente.ReadTransactionRow(i, source, record);
        QString debit = ContBase::GetTextNotBracketed(source.GetCampo(CashTransactions::Account));
        QString credit = ContBase::GetTextNotBracketed(source.GetCampo(CashTransactions::Category));
        CDecimal amount = CStringW(record.amount).ConvToDecimal();
        // The account starts on debit and the category on credit. An amount of -50 swaps the two
        // and is stored as 50, so no negative amount reaches the row.
        if (amount.Segno() < 0) {
            std::swap(debit, credit);
            amount.NegativoInPlace();
        }
        row.SetCampo(Transactions::AccountDebit, debit);
        row.SetCampo(Transactions::AccountCredit, credit);
        row.SetCampo(Transactions::Amount, documento->RoundAmountToString(amount.ToQString()));
        for (int k = 0; k < 3; ++k) {
            // The sign of a cost centre comes from the interpreted record and is passed on with
            // the text, since the row's amount has lost its own sign by now.
            const QString text = source.GetCampo(centres[k]);
            row.SetCampo(centres[k], text.isEmpty()
                                         ? QString()
                                         : CleanAccountIdText(text, record.cc[k].ccNegative));
        }
        righe.AppendRiga(row, false);
    }
}

// ---- Finishing -------------------------------------------------------------------------------

bool ImportaMov::Registra()
{
    KDTabDati *table = TabellaMovimenti();
    KivCartella *cartella = documento ? documento->GetDocument() : nullptr;
    if (!table || !cartella)
        return false;
    (void)FilterRowsByRange(righe, parametri.startDate, parametri.endDate, Transactions::Date);

    const ContaDatiBase &data = documento->GetDatiBaseConta();
    // Runs if at least one of the two completions is still wanted; both flags are passed on, so
    // one can be off while the other works.
    if (data.ConIva && data.utenteModificaIvaImportoBaseIs &&
        (completaTipoImportoIva || completaNonDeducibileIva)) {
        for (int i = 0; i < righe.GetCount(); ++i) {
            TipoRiga row = righe.At(i);
            (void)documento->ReadVatCodeRow(row, completaTipoImportoIva, completaNonDeducibileIva);
            righe.SetRiga(i, row);
        }
    }
    // Without a single invoice number the grouping is skipped, since it would merge unrelated rows
    // that agree in date and accounts.
    if (parametri.groupByInvoice && righe.AnyRowHasCampo(Transactions::DocInvoice))
        RaggruppaPerFattura();
    if (parametri.autocompleteRows)
        documento->NotifyRowsChanged(table->GetId(), righe);
    // Needs an account to post the differences to; without one the groups stay as they are.
    if (parametri.groupByInvoice && !parametri.roundAccount.isEmpty())
        BilanciaFatture();
    // The period may have filtered out all rows, so the test comes this late.
    if (righe.GetCount() == 0)
        return false;
    return cartella->AppendRows(table, righe, true, ContaText(ContaText::UNDO_IMPORTAMOVIMENTI));
}

// Merges rows that agree in every key column into one: two rows of 100 and 50 with the same
// invoice, accounts, VAT fields, cost centres and date become one of 150. Fields outside the key,
// such as the description, come from the first row of the group.
void ImportaMov::RaggruppaPerFattura()
{
    const bool doppia = documento->IsContDoppia();
    const int account1 = doppia ? Transactions::AccountDebit : CashTransactions::Account;
    const int account2 = doppia ? Transactions::AccountCredit : CashTransactions::Category;
    const int keyColumns[] = {Transactions::DocInvoice,
                              account1,
                              account2,
                              Transactions::VatCode,
                              Transactions::VatPercentNonDeductible,
                              Transactions::VatPercentCC,
                              Transactions::Cc1,
                              Transactions::Cc2,
                              Transactions::Cc3,
                              Transactions::Date};
    QVector<int> amountColumns;
    if (doppia)
        amountColumns = {Transactions::Amount, Transactions::AmountCurrency};
    else
        amountColumns = {CashTransactions::Income, CashTransactions::Expenses};

    struct Gruppo
    {
        TipoRiga first;
        QVector<CDecimal> sums;
        // Tells a sum of zero from a column that no row filled; the latter is left empty in the
        // merged row.
        QVector<bool> present;
    };
    QVector<Gruppo> groups;
    // Maps a key to a position in groups, not to a pointer, because the vector may move its
    // contents as it grows. The merged rows keep the order in which their keys first appear.
    QHash<QString, int> index;
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(),
                               righe.GetCount());
    WaitTool *steps = WaitTool::Instance();
    for (int i = 0; i < righe.GetCount(); ++i) {
        if (steps)
            (void)steps->Step();
        const TipoRiga &row = righe.At(i);
        QStringList parts;
        for (int column : keyColumns)
            parts << row.GetCampo(column);
        const QString key = parts.join(QLatin1Char('$'));
        auto found = index.constFind(key);
        int g = 0;
        if (found == index.constEnd()) {
            g = groups.size();
            index.insert(key, g);
            groups.append({row, QVector<CDecimal>(amountColumns.size()),
                           QVector<bool>(amountColumns.size(), false)});
        } else {
            g = found.value();
        }
        for (int c = 0; c < amountColumns.size(); ++c) {
            const QString value = row.GetCampo(amountColumns.at(c));
            if (value.isEmpty())
                continue;
            // Summed unrounded; rounding is applied once to the final sum below.
            groups[g].sums[c] += CStringW(value).ConvToDecimal();
            groups[g].present[c] = true;
        }
    }
    // Safe for the groups, which hold their own copy of each first row.
    righe.RemoveAll();
    for (Gruppo &group : groups) {
        for (int c = 0; c < amountColumns.size(); ++c) {
            if (!group.present.at(c))
                continue;
            const int column = amountColumns.at(c);
            const QString sum = group.sums.at(c).ToQString();
            group.first.SetCampo(column, column == Transactions::AmountCurrency && doppia
                                             ? documento->RoundCurrencyAmountToString(sum)
                                             : documento->RoundAmountToString(sum));
        }
        righe.AppendRiga(group.first, false);
    }
}

// Builds the row that takes up a group's difference, with date and invoice number of its last row
// so that sorting puts it into that group. A total of 0.05 puts the account on credit, or into
// income in a cash book; -0.05 uses debit or expenses, again with 0.05 as the amount.
TipoRiga ImportaMov::RigaArrotondamento(const TipoRiga &ultima, const CDecimal &totale) const
{
    TipoRiga row;
    row.SetCampo(Transactions::Date, ultima.GetCampo(Transactions::Date));
    row.SetCampo(Transactions::DateValue, ultima.GetCampo(Transactions::DateValue));
    row.SetCampo(Transactions::DocInvoice, ultima.GetCampo(Transactions::DocInvoice));
    row.SetCampo(Transactions::Description,
                 ContaText(ContaText::TXT_DIFFERENZA_ARROTONDAMENTO)
                     .GetText(documento->GetDocument()->GetLanguageInfo()));
    const QString amount = totale.Abs().ToQString();
    const bool positive = totale.Segno() > 0;
    if (documento->IsContDoppia()) {
        if (documento->GetDatiBaseConta().MultiValuta)
            row.SetCampo(Transactions::AmountCurrency,
                         documento->RoundCurrencyAmountToString(amount));
        else
            row.SetCampo(Transactions::Amount, documento->RoundAmountToString(amount));
        row.SetCampo(positive ? Transactions::AccountCredit : Transactions::AccountDebit,
                     parametri.roundAccount);
    } else {
        row.SetCampo(CashTransactions::Category, parametri.roundAccount);
        row.SetCampo(positive ? CashTransactions::Income : CashTransactions::Expenses,
                     documento->RoundAmountToString(amount));
    }
    return row;
}

// Adds up what each group of equal date and invoice number leaves open and creates a rounding row
// for every total that is not zero. Groups are recognised by comparing neighbouring rows, which is
// why the sort has to come first.
void ImportaMov::BilanciaFatture()
{
    OrdinaPerDataFattura(righe);
    std::unique_ptr<TipoMovBase> record = documento->NewTipoMov();
    if (!record)
        return;
    ListaRighe balancing;
    CDecimal total;
    QString date;
    QString invoice;
    for (int i = 0; i < righe.GetCount(); ++i) {
        const TipoRiga &row = righe.At(i);
        const QString rowDate = row.GetCampo(Transactions::Date);
        const QString rowInvoice = row.GetCampo(Transactions::DocInvoice);
        // A change of date or invoice closes the group before; its last row is i - 1. The first
        // row has no predecessor and closes nothing.
        if (i > 0 && (rowDate != date || rowInvoice != invoice)) {
            if (!total.IsZero())
                balancing.AppendRiga(RigaArrotondamento(righe.At(i - 1), total), false);
            total = CDecimal();
        }
        date = rowDate;
        invoice = rowInvoice;
        // What the row leaves unbalanced, in the basic currency; empty when it balances itself.
        // A double entry reads its sides from the amounts it registers on the accounts (with
        // the VAT), which rows not yet in the table have not been given.
        if (auto *doppia = qobject_cast<ContDoppia *>(documento)) {
            // A copy, so the account amounts worked out for this sum do not end up in the row
            // being imported.
            TipoRiga completed = row;
            doppia->UpdateAccountAmountColumns(completed, -1);
            (void)documento->DispatchReadTransactionRow(i, completed, record.get());
        } else {
            (void)documento->DispatchReadTransactionRow(i, row, record.get());
        }
        const QString amount = record->GetRowAmount();
        if (!amount.isEmpty())
            total += CStringW(amount).ConvToDecimal();
    }
    // The last group has no following row to close it, so it is settled after the loop.
    if (righe.GetCount() > 0 && !total.IsZero())
        balancing.AppendRiga(RigaArrotondamento(righe.At(righe.GetCount() - 1), total), false);
    if (balancing.GetCount() == 0)
        return;
    // The new rows are completed separately; the imported ones have already been through this step
    // if the options asked for it.
    documento->NotifyRowsChanged(TabellaMovimenti()->GetId(), balancing);
    righe.AppendAll(balancing, false);
    // Sorting again moves each rounding row from the end of the list to just behind its group.
    OrdinaPerDataFattura(righe);
}
