/*
 * Handles what the user types in table cells: cleaning the text, telling which columns offer help
 * or refer to another table, and running the key actions on dates, numbers, signs and VAT.
 * AdjustCellInput shapes typed text by table and column, while IsSpecialColumn and GetColumnKind
 * answer questions about a column without changing anything. The key actions read the row, work
 * out a value and write it through the document when there is one. Dates go through ParseDate,
 * which fills missing parts from a reference date. Several rules depend on IsContDoppia and
 * IsTipoCassa, since the two kinds of accounting use different account and amount columns.
 */
#include "contbase.h"

#include "appextention.h"
#include "calcoloivariga.h"
#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contatext.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "tipodatocampo.h"
#include "tiporiga.h"

#include <QCoreApplication>

using namespace kiv::col;

namespace {

// Date key actions and proposals look this many rows up (the current one included).
constexpr int kDateSearchRows = 20;
// The shortcut whose text GetRowText inserts into its hints.
constexpr int kKeyActionShortcut = 4;

// Budget rows share the transaction columns, so they follow the same input rules.
bool IsTransactionLike(int tableId)
{
    return tableId == kiv::tab::Transactions || tableId == kiv::tab::Budget;
}

bool IsAccountTable(int tableId)
{
    return tableId == kiv::tab::Accounts || tableId == kiv::tab::Categories;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

// Removes the whole leading run of the given characters in whatever order they stand: with ".,;-"
// the text "-.;1000" becomes "1000". Later occurrences stay.
void StripLeading(QString &text, const QString &characters)
{
    int i = 0;
    while (i < text.size() && characters.contains(text.at(i)))
        ++i;
    text.remove(0, i);
}

// The cell of that column in the nearest row above (limit rows looked at, current one
// included when includeCurrent; no limit for a negative one) that holds a value.
QString NearestAbove(const KDTabDati *table, int row, int columnId, int limit, bool includeCurrent)
{
    if (!table)
        return QString();
    int looked = 0;
    for (int i = includeCurrent ? row : row - 1; i >= 0; --i) {
        // Empty cells use up the limit too. With a limit of 20 from row 30, rows 30 to 11 are
        // looked at when the current row is included, and rows 29 to 10 when it is not.
        if (limit >= 0 && looked++ >= limit)
            break;
        QString text;
        if (table->GetCampo(i, columnId, text) && !text.isEmpty())
            return text;
    }
    return QString();
}

// The typed date by the mask, missing parts from the reference date; empty when it is no
// valid date.
QString ParseDate(const QString &typed, const QString &mask, const QString &reference)
{
    CStringW date(typed);
    // The year, month and day of the reference date are passed along to fill in what was not
    // typed.
    if (!date.ConvDateToSNum(mask, CDate::GetAnno(reference), CDate::GetMese(reference),
                             CDate::GetGiorno(reference)))
        return QString();
    // An empty conversion and a date that TestaData rejects both end as an empty string, so
    // callers have just one failure value to test.
    QString checked = date;
    if (checked.isEmpty() || !CDate::TestaData(checked))
        return QString();
    return checked;
}

// The display form shaped by what the user typed: the user's separators and no leading
// zeros the user left out.
QString ShapeLikeTyped(QString display, const QString &typed)
{
    // With display "05.03.2024" and typed "5/3/2024", the first zero is removed, the point becomes
    // a slash, the second zero goes and the next point becomes a slash, which gives "5/3/2024".
    int i = 0;
    while (i < display.size() && i < typed.size()) {
        const QChar d = display.at(i);
        const QChar t = typed.at(i);
        if (d == t) {
            ++i;
            continue;
        }
        // The position stays where it is after a removal, so the character that moves up is
        // compared with the same typed one.
        if (d == QLatin1Char('0')) {
            display.remove(i, 1);
            continue;
        }
        // Two different digits, or a digit against a separator, mean the forms no longer line up;
        // the rest keeps its display form so that no digit of the date is overwritten.
        if (d.isDigit() || t.isDigit())
            break;
        display[i] = t;
        ++i;
    }
    return display;
}

// Writes one cell by replacing its whole row. Empty text removes the field instead of storing an
// empty one, and a table without a document is written directly. False also covers a null table
// and a row that does not exist.
bool SetCellWithUndo(KDTabDati *table, int row, int columnId, const QString &text)
{
    TipoRiga values;
    if (!table || !table->GetRiga(row, values))
        return false;
    if (text.isEmpty())
        values.RemoveCampo(columnId);
    else
        values.SetCampo(columnId, text);
    KivCartella *document = table->GetDocument();
    return document ? document->ReplaceRow(table, row, values) : table->SetRiga(row, values);
}

} // namespace

// Reduces an account text to its bare id and puts the sign back on request: "[-1000]" becomes
// "1000", or "-1000" when negative is set. A text made up only of brackets and signs ends empty,
// without a lone minus.
QString CleanAccountIdText(const QString &text, bool negative)
{
    if (text.isEmpty())
        return text;
    QString clean = text;
    clean.remove(QLatin1Char('['));
    clean.remove(QLatin1Char(']'));
    StripLeading(clean, QStringLiteral(".,;-"));
    if (!clean.isEmpty() && negative)
        clean.prepend(QLatin1Char('-'));
    return clean;
}

void ContBase::NormalizeFullWidthText(QString &text)
{
    if (text.isEmpty())
        return;
    CStringW converted(text);
    converted.NormalizeFullWidth(QChar());
    text = converted;
    // The marks are also replaced one by one. The ideographic full stop U+3002 is a punctuation
    // sign of its own and not a full-width form, so it needs its own line to become a point.
    text.replace(QChar(0xFF0C), QLatin1Char(','));
    text.replace(QChar(0xFF1A), QLatin1Char(':'));
    text.replace(QChar(0xFF1B), QLatin1Char(';'));
    text.replace(QChar(0x3002), QLatin1Char('.'));
    text.replace(QChar(0xFF0E), QLatin1Char('.'));
}

// An accounting that is neither double-entry nor cash has no such column, so the answer is false.
bool ContBase::IsKindAccountColumn(int columnId) const
{
    if (IsContDoppia())
        return columnId == Transactions::AccountDebit || columnId == Transactions::AccountCredit;
    if (IsTipoCassa())
        return columnId == CashTransactions::Category || columnId == CashTransactions::Account;
    return false;
}

// In these columns AdjustCellInput drops a typed leading minus. Cash accountings have no such
// column here.
bool ContBase::IsUnsignedAmountColumn(int columnId) const
{
    return IsContDoppia() &&
           (columnId == Transactions::Amount || columnId == Transactions::AmountCurrency);
}

// Called by ApplyVatToAmount after it has removed the basic-currency amount from the row; this
// base version leaves that amount empty.
void ContBase::UpdateAmountsAfterVat(KDTabDati *, int, TipoRiga &) {}

// Two sets are collected along the way: lead holds the characters to strip from the start, all
// those to remove anywhere. Both are applied at the end, so one column can gather rules from
// several of the conditions.
void ContBase::AdjustCellInput(int tableId, int columnId, QString &text)
{
    QString lead;
    QString all;
    const bool transactions = IsTransactionLike(tableId);
    const bool accounts = IsAccountTable(tableId);

    // The section column counts in any table; the others are codes and ids. Descriptions and
    // amounts are not listed, so their inner blanks are kept.
    const bool normalise =
        columnId == Base::Section ||
        (transactions &&
         (IsOneOf(columnId, {Transactions::VatCode, Transactions::VatAccount, Transactions::Cc1,
                             Transactions::Cc2, Transactions::Cc3}) ||
          IsKindAccountColumn(columnId))) ||
        (accounts &&
         IsOneOf(columnId, {Accounts::Group, Accounts::Account, Accounts::BClass, Accounts::Gr,
                            Accounts::Gr1, Accounts::Gr2, Accounts::VatCode})) ||
        (tableId == kiv::tab::VatCodes &&
         IsOneOf(columnId, {VatCodes::Group, VatCodes::VatCode, VatCodes::Gr, VatCodes::VatAccount,
                            VatCodes::Gr1, VatCodes::Gr2})) ||
        (tableId == kiv::tab::ExchangeRates &&
         IsOneOf(columnId, {ExchangeRates::Currency, ExchangeRates::CurrencyReference}));
    if (normalise) {
        NormalizeFullWidthText(text);
        text = text.trimmed();
        // Trimming handles the ends only; this also removes blanks inside a code, so "10 00"
        // becomes "1000".
        all += QLatin1Char(' ');
    }
    if (accounts && columnId == Accounts::Account) {
        StripLeading(text, QStringLiteral("-"));
        StripLeading(text, QStringLiteral("["));
        // The prefix stays and only the minus behind it goes: ".-P1" becomes ".P1". The size test
        // comes first because the second character is read.
        for (const QChar prefix : {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')}) {
            while (text.size() > 1 && text.at(0) == prefix && text.at(1) == QLatin1Char('-'))
                text.remove(1, 1);
        }
        text = text.trimmed();
    }
    if (accounts && columnId == Accounts::Gr)
        all += QLatin1Char(':');
    if (transactions) {
        // In a transaction the column already tells what is meant, so ".P1" typed in Cc1 becomes
        // "P1".
        if (IsOneOf(columnId, {Transactions::VatAccount, Transactions::Cc1, Transactions::Cc2,
                               Transactions::Cc3}) ||
            IsKindAccountColumn(columnId))
            lead += QStringLiteral(".,;");
        if (IsUnsignedAmountColumn(columnId))
            lead += QLatin1Char('-');
    }
    // With this setting a minus typed before Cc1 to Cc3 is dropped; without it "-P1" keeps its
    // sign. The test is on the Transactions table alone, so budget rows are not affected by the
    // setting.
    if (tableId == kiv::tab::Transactions && GetDatiBaseConta().segnoCCisSegnoImporto &&
        IsOneOf(columnId, {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3}))
        lead += QLatin1Char('-');
    if (tableId == kiv::tab::VatCodes) {
        if (IsOneOf(columnId, {VatCodes::Group, VatCodes::VatCode, VatCodes::VatAccount})) {
            lead += QLatin1Char('-');
            all += QStringLiteral("][");
        } else if (columnId == VatCodes::Gr) {
            all += QLatin1Char(':');
        }
    }
    if (!lead.isEmpty())
        StripLeading(text, lead);
    for (const QChar c : qAsConst(all))
        text.remove(c, Qt::CaseSensitive);
}

// The answer depends on table and column, never on the row. VAT code columns count only when the
// accounting has a VAT code table.
bool ContBase::IsSpecialColumn(int tableId, int /*row*/, int columnId)
{
    const bool withVatCodes = GetTabCodiciIva() != nullptr;
    if (IsAccountTable(tableId)) {
        if (columnId == Accounts::Gr || columnId == Base::Section)
            return true;
        if (columnId == Accounts::VatCode)
            return withVatCodes;
        // Salutation to Country is tested as a range of ids, so a column whose id falls between
        // those two becomes special without being listed here.
        return tableId == kiv::tab::Accounts &&
               (columnId == Accounts::VatNumber || columnId == Accounts::FiscalNumber ||
                (columnId >= Accounts::Salutation && columnId <= Accounts::Country) ||
                columnId == Accounts::LastName || columnId == Accounts::BankName);
    }
    if (tableId == kiv::tab::Budget && columnId == Budget::Repeat)
        return true;
    if (tableId == kiv::tab::Budget || tableId == kiv::tab::Transactions ||
        IsTransactionsMemorizedRows(tableId)) {
        if ((columnId == Transactions::VatExtraInfo || columnId == Transactions::VatCode) &&
            withVatCodes)
            return true;
        if (IsOneOf(columnId,
                    {Transactions::Date, Transactions::Doc, Transactions::Description,
                     Transactions::DateDocument, Transactions::DateExpiration,
                     Transactions::DatePayment, Transactions::DateValue, Transactions::DocProtocol,
                     Transactions::Cc1, Transactions::Cc2, Transactions::Cc3, Transactions::DocType,
                     Transactions::DocInvoice, Budget::Repeat, Transactions::VatAmountType}))
            return true;
        // Beyond the fixed list, text columns count as special. The type is looked up in the
        // transactions table for budget and memorized rows too, so without that table the answer
        // is false.
        TipoDatoCampo type;
        const KDTabDati *transactions = GetTabMovimenti();
        return transactions && transactions->GetDatoCampo(columnId, type) &&
               type.Datatype == TipoDatoCampo::Text;
    }
    if (tableId == kiv::tab::VatCodes)
        return IsOneOf(columnId, {VatCodes::Gr, VatCodes::VatAccount, VatCodes::AmountType});
    if (tableId == kiv::tab::ExchangeRates)
        return columnId == ExchangeRates::Date;
    return false;
}

// The result is a code for what the column refers to: 1 account, 2 to 4 Cc1 to Cc3, 5 VAT code, 6
// VAT rate, 7 document link, and 0 for none or for a table that does not exist.
int ContBase::GetColumnKind(int tableId, int columnId)
{
    const KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    if (!table)
        return 0;
    const auto isSource = [](int id) {
        return id == kiv::tab::Accounts || id == kiv::tab::Categories ||
               id == kiv::tab::Transactions || id == kiv::tab::VatCodes;
    };
    // A table of memorized or extracted rows is judged as the table its rows come from; the
    // memorized source is asked first and wins if both apply.
    if (isSource(table->GetMemorizedSourceId()))
        tableId = table->GetMemorizedSourceId();
    else if (isSource(table->GetExtractSourceId()))
        tableId = table->GetExtractSourceId();

    if (IsOneOf(tableId, {kiv::tab::Accounts, kiv::tab::Categories, kiv::tab::AccountsReport,
                          kiv::tab::CategoriesReport}))
        return columnId == Accounts::Account ? 1 : 0;
    if (IsOneOf(tableId, {kiv::tab::Transactions, kiv::tab::Budget, kiv::tab::VatReport,
                          kiv::tab::AccountCard, kiv::tab::PeriodJournal,
                          kiv::tab::TransactionWorkTable})) {
        switch (columnId) {
        case Transactions::VatAccount:
            return 1;
        case Transactions::Cc1:
            return 2;
        case Transactions::Cc2:
            return 3;
        case Transactions::Cc3:
            return 4;
        case Transactions::DocLink:
            return 7;
        case Transactions::VatCode:
            return 5;
        case Transactions::VatRate:
            return 6;
        default:
            break;
        }
        // Tested after the switch because these columns hold accounts only in the matching kind of
        // accounting.
        if ((IsContDoppia() &&
             IsOneOf(columnId, {Transactions::AccountDebit, Transactions::AccountCredit,
                                AccountCard::ContraAccount})) ||
            (IsTipoCassa() &&
             IsOneOf(columnId, {CashTransactions::Category, CashTransactions::Account})))
            return 1;
        return 0;
    }
    if (tableId == kiv::tab::VatCodes) {
        switch (columnId) {
        case VatCodes::VatAccount:
            return 1;
        case VatCodes::VatCode:
            return 5;
        case VatCodes::VatRate:
            return 6;
        default:
            return 0;
        }
    }
    return 0;
}

// True only for a filled id cell, such as an account, group, VAT code or currency; an empty cell
// or an unknown table gives false.
bool ContBase::CheckCellWithParts(int tableId, int row, int columnId)
{
    const bool idCell =
        (IsAccountTable(tableId) &&
         (columnId == Accounts::Account || columnId == Accounts::Group)) ||
        (tableId == kiv::tab::VatCodes &&
         (columnId == VatCodes::VatCode || columnId == VatCodes::Group)) ||
        (tableId == kiv::tab::ExchangeRates &&
         (columnId == ExchangeRates::Currency || columnId == ExchangeRates::CurrencyReference));
    if (!idCell)
        return false;
    const KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    QString text;
    return table && table->GetCampo(row, columnId, text) && !text.isEmpty();
}

// Gives the hint for the key action of a transaction cell. The output is emptied first, so it
// holds no old text when there is no hint.
bool ContBase::GetRowText(QString &out, int tableId, int row, int columnId)
{
    out.clear();
    if (tableId != kiv::tab::Transactions)
        return false;
    int hint = -1;
    switch (columnId) {
    case Transactions::Date:
    case Transactions::DateValue:
        hint = ContaText::TXT_F6_COLDATA;
        break;
    case Transactions::DateDocument:
        hint = ContaText::TXT_F6_COLDATADOC;
        break;
    case Transactions::Doc:
        hint = ContaText::TXT_F6_COLDOC;
        break;
    case Transactions::Description:
        hint = ContaText::TXT_F6_COLDES;
        break;
    // The hint depends on the row's VAT code, read from the whole row because the column alone
    // does not tell the amount type. Any type other than 0 or 1 leaves the hint unset and the
    // method returns false.
    case Transactions::VatCode: {
        TipoRiga values;
        if (GetTabMovimenti())
            GetTabMovimenti()->GetRiga(row, values);
        CalcoloIvaRiga vat(this);
        vat.LeggiCodiceIva(values);
        if (vat.nTipoImporto == 1)
            hint = ContaText::TXT_F6_COLIVACOD_SUBTRACT;
        else if (vat.nTipoImporto == 0)
            hint = ContaText::TXT_F6_COLIVACOD;
        break;
    }
    default:
        break;
    }
    if (hint < 0)
        return false;
    ContaText text(hint);
    text.AddArg(GetShortcutText(kKeyActionShortcut));
    out = text.GetText();
    return true;
}

// Builds a name for the row by adding its ids to the base text, joined by underscores. The base
// class is asked first and its answer wins; a row without an id gives false.
bool ContBase::CheckFileInfoRow(KDTabDati *table, int row, const QString &baseText, QString &out)
{
    if (KivAction::CheckFileInfoRow(table, row, baseText, out))
        return true;
    if (!table)
        return false;
    const QChar separator = QLatin1Char('_');
    const auto cell = [&](int column) {
        QString text;
        table->GetCampo(row, column, text);
        return text;
    };
    QString result;
    switch (table->GetId()) {
    case kiv::tab::Accounts:
    case kiv::tab::Categories:
    case kiv::tab::AccountsReport:
    case kiv::tab::CategoriesReport: {
        QString account = cell(Accounts::Account);
        const QString group = cell(Accounts::Group);
        if (account.isEmpty() && group.isEmpty())
            return false;
        result = baseText;
        if (!account.isEmpty()) {
            // The prefix becomes a number by its position in the list: with base "X", the account
            // ".P1" gives "X_1_P1", while "," gives 2 and ";" gives 3.
            const int centre = QStringLiteral(".,;").indexOf(account.at(0));
            if (centre >= 0) {
                result += separator + QString::number(centre + 1);
                account.remove(0, 1);
            }
        }
        // Each leading colon adds one 4, so "::S1" gives "X_44_S1" and the depth can still be read
        // from the name.
        if (account.startsWith(QLatin1Char(':'))) {
            result += separator;
            while (account.startsWith(QLatin1Char(':'))) {
                result += QLatin1Char('4');
                account.remove(0, 1);
            }
        }
        if (!account.isEmpty())
            result += separator + account;
        // The word Group keeps a group apart from an account with the same id: group 10 gives
        // "X_Group_10", account 10 gives "X_10".
        if (!group.isEmpty())
            result += separator + QStringLiteral("Group") + separator + group;
        break;
    }
    case kiv::tab::VatCodes: {
        const QString code = cell(VatCodes::VatCode);
        const QString group = cell(VatCodes::Group);
        if (code.isEmpty() && group.isEmpty())
            return false;
        result = baseText;
        if (!code.isEmpty())
            result += separator + code;
        if (!group.isEmpty())
            result += separator + QStringLiteral("Group") + separator + group;
        break;
    }
    case kiv::tab::ExchangeRates: {
        const QString currency = cell(ExchangeRates::Currency);
        if (currency.isEmpty())
            return false;
        result = baseText;
        // The reference currency goes first and is left out when empty: reference EUR with
        // currency USD gives "X_EUR_USD".
        const QString reference = cell(ExchangeRates::CurrencyReference);
        if (!reference.isEmpty())
            result += separator + reference;
        result += separator + currency;
        break;
    }
    case kiv::tab::VatReport: {
        const QString key = cell(VatReport::Group);
        if (key.isEmpty())
            return false;
        result = baseText + separator + key;
        break;
    }
    default:
        return false;
    }
    out = result;
    return true;
}

bool ContBase::InvertAmountSign(int tableId, int row, const QString &text, int columnId)
{
    KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    if (!table)
        return false;
    CStringW value(text);
    // Text still being typed takes precedence; the stored cell is read only when there is none.
    if (value.isEmpty()) {
        QString current;
        table->GetCampo(row, columnId, current);
        value = current;
    }
    value.InvertiSegno();
    SetCellWithUndo(table, row, columnId, value);
    return true;
}

bool ContBase::IncrementDate(KDTabDati *table, int row, int columnId, const QString &text)
{
    if (!table)
        return false;
    QString date;
    if (!text.isEmpty()) {
        // Parts the user left out are taken from today, not from the rows above.
        date = ParseDate(text, QString(), CDate::Oggi());
    } else {
        // The current cell is looked at first, so using the action again moves its date on by
        // another day; an empty cell continues from the nearest date above.
        date = NearestAbove(table, row, columnId, kDateSearchRows, true);
        // An invalid text in the nearest filled cell ends the action; the search does not go on to
        // rows further up.
        if (!date.isEmpty() && !CDate::TestaData(date))
            date.clear();
    }
    if (date.isEmpty())
        return false;
    return SetCellWithUndo(table, row, columnId, CDate::AggiungiGiorni(date, 1));
}

bool ContBase::NextProgressiveNumber(KDTabDati *table, int row, int columnId, const QString &text)
{
    if (!table)
        return true;
    QString start = text.toUpper().trimmed();
    const bool typed = !start.isEmpty();
    // The search has no row limit and leaves out the current row, so the cell's own old number is
    // not taken as the start.
    if (!typed)
        start = NearestAbove(table, row, columnId, -1, false);
    QString next = AppExtention::GetNextValoreAlphaNum(table->GetRighe(), columnId, start);
    // With nothing typed and nothing above, the series begins at 1.
    if (next.isEmpty() && start.isEmpty())
        next = QStringLiteral("1");
    SetCellWithUndo(table, row, columnId, next);
    return true;
}

// Replaces the row's amount with the one calculated from the given VAT code and writes that code
// to the row. It returns false without touching the table when the row, the amount, the code or
// its amount type cannot be used.
bool ContBase::ApplyVatToAmount(KDTabDati *table, int row, const QString &vatCode)
{
    TipoRiga values;
    if (!table || !table->GetRiga(row, values))
        return false;
    const ContaDatiBase &data = GetDatiBaseConta();
    // Double entry works on the transaction currency amount when multi-currency is on. A cash row
    // uses its income if that is filled and its expenses otherwise.
    int amountColumn = Transactions::Amount;
    if (IsContDoppia())
        amountColumn = data.MultiValuta ? Transactions::AmountCurrency : Transactions::Amount;
    else if (IsTipoCassa())
        amountColumn = values.GetCampo(CashTransactions::Income).isEmpty()
                           ? CashTransactions::Expenses
                           : CashTransactions::Income;
    CStringW amount(values.GetCampo(amountColumn));
    // The calculation gets the amount without its sign, which is put back on the result: -100 is
    // calculated as 100 and the new amount is made negative again.
    const bool negative = amount.GetSegno() < 0;
    amount.SetPositivo();
    if (amount.isEmpty())
        return false;

    TipoRiga changed = values;
    // The code must be in the row before LeggiCodiceIva, which gets only the row. The work is done
    // on a copy, so a failure further down leaves the table as it was.
    changed.SetCampo(Transactions::VatCode, vatCode.toUpper());
    CalcoloIvaRiga vat(this);
    if (!vat.LeggiCodiceIva(changed))
        return false;
    const KivCartella *document = GetDocument();
    // Without a document, two decimals and half-up rounding apply.
    int decimals = document ? document->GetDatiBase().decimaliImporto : 2;
    int rounding = document ? document->GetDatiBase().arrotonda : CArrotonda::ARROT_HALF_UP;
    if (amountColumn == Transactions::AmountCurrency) {
        // An amount in the transaction's currency rounds as foreign-currency amounts do.
        decimals = data.DecimaliImportiDivisa.decimals;
        rounding = data.DecimaliImportiDivisa.method;
    }
    // Both calculations also return the VAT amount, but only the result goes into the row.
    QString vatAmount;
    QString result;
    // Type 1 and type 0 start from different bases and need different calculations; any other type
    // is refused before the row is written.
    if (vat.nTipoImporto == 1) {
        CalcoloIvaRiga::calcolaIvaDaImporto(amount, vat.csEffectiveRate, vatAmount, result,
                                            decimals, rounding, vat.csRoundMin);
    } else if (vat.nTipoImporto == 0) {
        CalcoloIvaRiga::calcolaIvaDaImponibile(amount, vat.csEffectiveRate, vatAmount, result,
                                               decimals, rounding, vat.csRoundMin);
    } else {
        return false;
    }
    CStringW newAmount(result);
    if (negative)
        newAmount.SetNegativo();
    if (newAmount.isEmpty())
        changed.RemoveCampo(amountColumn);
    else
        changed.SetCampo(amountColumn, newAmount);
    if (IsContDoppia() && data.MultiValuta) {
        // The old amount belongs to the currency amount just replaced, so it is removed and not
        // left beside a new one it no longer matches. UpdateAmountsAfterVat then gets the row
        // before it is written.
        changed.RemoveCampo(Transactions::Amount);
        UpdateAmountsAfterVat(table, row, changed);
    }
    if (document)
        GetDocument()->ReplaceRow(table, row, changed);
    else
        table->SetRiga(row, changed);
    return true;
}

// The empty key comes last and stands for no repetition, so clearing the cell and choosing that
// entry mean the same.
void ContBase::FillRepeatList(KivPairModel *list) const
{
    if (!list)
        return;
    const LangModuleInfo *language = Language();
    // The plain words of the units: the key already carries the count.
    list->kivAddPair(QStringLiteral("M"), CDate::GetNomeMese(0, language));
    list->kivAddPair(QStringLiteral("3M"), CDate::GetNomeTrimestre(0, language));
    list->kivAddPair(QStringLiteral("6M"), CDate::GetNomeSemestre(0, language));
    list->kivAddPair(QStringLiteral("Y"), CDate::GetNomeAnno(language));
    list->kivAddPair(QStringLiteral("D"), CDate::GetNomeGiorno(0, language));
    list->kivAddPair(QStringLiteral("W"), CDate::GetNomeSettimana(language));
    list->kivAddPair(QString(), QCoreApplication::translate("ContBase", "Don't repeat"));
}

void ContBase::FillAmountTypeList(KivPairModel *list) const
{
    if (!list)
        return;
    // The keys are bare digits, so their texts must be shown with them; FillSmartFillDate does the
    // opposite and offers keys alone.
    list->kivSetKeyOnly(false);
    list->kivAddPair(QStringLiteral("0"),
                     ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_0).GetText());
    list->kivAddPair(QStringLiteral("1"),
                     ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_1).GetText());
    list->kivAddPair(QStringLiteral("2"),
                     ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_2).GetText());
}

// Offers up to two readings of a partly typed date, day first and in the locale's order.
void ContBase::FillSmartFillDate(KDTabDati *table, const ContaDatiBase &data, const QString &typed,
                                 int row, int columnId, KivPairModel *list) const
{
    if (!list)
        return;
    // Missing parts come from the nearest date above, then from the start of the accounting
    // period, then from today. The current row is left out because it is the one being typed.
    QString reference = NearestAbove(table, row, columnId, kDateSearchRows, false);
    if (reference.isEmpty())
        reference = data.DataInizio;
    if (reference.isEmpty())
        reference = CDate::Oggi();

    // Month and day names in the mask are turned into numbers, so "dd mmm yyyy" becomes "dd mm
    // yyyy" and typed digits can be matched against it.
    QString format = GetLocaleDateMask(false).toLower();
    format.replace(QLatin1String("mmm"), QLatin1String("mm"));
    format.replace(QLatin1String("ddd"), QLatin1String("dd"));
    const bool yearFirst = format.startsWith(QLatin1Char('y'));

    const auto display = [&format](const QString &date) {
        CStringW text(date);
        text.ConvSNumToDate(format);
        return QString(text);
    };
    // Three leading digits in a year-first locale are taken as the beginning of a year, so the
    // day-first reading is not offered: "5.3" gets it, "2024" does not.
    const bool threeDigits = typed.size() >= 3 && typed.at(0).isDigit() && typed.at(1).isDigit() &&
                             typed.at(2).isDigit();
    if (yearFirst && !threeDigits) {
        const QString date = ParseDate(typed, QStringLiteral("ddmmyyyy"), reference);
        // This entry keeps the locale's own form: the text was typed day first and shown year
        // first, so their characters do not line up for ShapeLikeTyped.
        if (!date.isEmpty())
            list->kivAddKey(display(date));
    }
    const QString date = ParseDate(typed, format, reference);
    if (!date.isEmpty())
        list->kivAddKey(ShapeLikeTyped(display(date), typed));
    list->kivSetKeyOnly(true);
}
