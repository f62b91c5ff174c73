/*
 * Moves the options of a transaction import between plain fields and a numbered key map, and does
 * the balance arithmetic for a bank statement. Reading and writing go through the base class first
 * and then use one shared set of key offsets, so a stored set of options comes back unchanged. The
 * statement fields stay outside that round trip: they are cleared before a statement is read,
 * filled by the reader, and then used to derive an opening balance or a difference. Comparison
 * covers both groups.
 */
#include "importamov_parametri.h"

#include "carrotonda.h"
#include "contcampo.h"
#include "cstringw.h"

#include <QDebug>

const QString ImportaMov_Parametri::Sezione = QStringLiteral("IMPORTACONTA_MOV");

namespace {
// Offsets added to the caller's base. They identify options already stored, so changing a number
// would make earlier values unreadable, and reader and writer must use the same one.
constexpr int KeyDestAccount = 1000;
constexpr int KeyExcludeCopies = 1001;
constexpr int KeyUtf8 = 1002;
constexpr int KeyAutocompleteRows = 1003;
constexpr int KeyAutocompleteContraAccount = 1004;
constexpr int KeyGroupByInvoice = 1005;
constexpr int KeyRoundAccount = 1007;

// The subtraction works in place on a copy, so the caller's balance stays as it was. With 100 and
// 30 the result is 70.
QString Subtract(const QString &from, const QString &amount, int decimals, int rounding)
{
    CStringW result(from);
    result.ImportoSottrai(amount, CArrotonda(decimals, rounding));
    return result;
}
} // namespace

void ImportaMov_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    fields.GetString(base + KeyDestAccount, destAccount);
    // Any nonzero number counts as true and an absent key as false. Reading an empty map therefore
    // turns off utf8 and autocompleteRows, although a new object starts with both on.
    excludeCopies = fields.GetInt(base + KeyExcludeCopies) != 0;
    utf8 = fields.GetInt(base + KeyUtf8) != 0;
    autocompleteRows = fields.GetInt(base + KeyAutocompleteRows) != 0;
    autocompleteContraAccount = fields.GetInt(base + KeyAutocompleteContraAccount) != 0;
    groupByInvoice = fields.GetInt(base + KeyGroupByInvoice) != 0;
    fields.GetString(base + KeyRoundAccount, roundAccount);
}

void ImportaMov_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetString(base + KeyDestAccount, destAccount);
    // False is written too, as 0, so that an option switched off replaces a 1 already in the map.
    fields.SetInt(base + KeyExcludeCopies, excludeCopies ? 1 : 0);
    fields.SetInt(base + KeyUtf8, utf8 ? 1 : 0);
    fields.SetInt(base + KeyAutocompleteRows, autocompleteRows ? 1 : 0);
    fields.SetInt(base + KeyAutocompleteContraAccount, autocompleteContraAccount ? 1 : 0);
    fields.SetInt(base + KeyGroupByInvoice, groupByInvoice ? 1 : 0);
    fields.SetString(base + KeyRoundAccount, roundAccount);
}

void ImportaMov_Parametri::AzzeraDatiEstratto()
{
    numRows = 0;
    statementStatus = 0;
    // A statement text added to the class must also join this list, or a value from an earlier
    // statement would survive into the next import.
    for (QString *text : {&statementOpeningBalance, &statementOpeningDate,
                          &statementClosingBalance, &statementClosingDate, &statementEntriesTotal,
                          &statementCurrency, &statementAccountId, &statementIban,
                          &statementOwner, &statementCreationDate, &statementMessageId})
        text->clear();
}

QString ImportaMov_Parametri::DifferenzaSaldi(int decimals, int rounding) const
{
    // The sign follows the movement: opening 100 and closing 70 give -30.
    return Subtract(statementClosingBalance, statementOpeningBalance, decimals, rounding);
}

QString ImportaMov_Parametri::SaldoApertura(int decimals, int rounding) const
{
    // A date alone is enough: the statement then did state an opening balance, and its empty text
    // stands for zero, so nothing is derived. The text is returned as read, without rounding.
    if (!statementOpeningBalance.isEmpty() || !statementOpeningDate.isEmpty())
        return statementOpeningBalance;
    // Works back from the end: closing 150 with entries totalling 50 gives an opening of 100.
    if (!statementClosingBalance.isEmpty())
        return Subtract(statementClosingBalance, statementEntriesTotal, decimals, rounding);
    return QString();
}

bool ImportaMov_Parametri::operator==(const ImportaMov_Parametri &other) const
{
    // Amounts and dates are compared as text, so two spellings of the same amount count as
    // different.
    return ParametriDlgCC::operator==(other) && nomeFile == other.nomeFile &&
           numRows == other.numRows && destAccount == other.destAccount &&
           startDoc == other.startDoc && startDate == other.startDate &&
           endDate == other.endDate && excludeCopies == other.excludeCopies &&
           utf8 == other.utf8 && autocompleteRows == other.autocompleteRows &&
           groupByInvoice == other.groupByInvoice && roundAccount == other.roundAccount &&
           autocompleteContraAccount == other.autocompleteContraAccount &&
           statementOpeningBalance == other.statementOpeningBalance &&
           statementOpeningDate == other.statementOpeningDate &&
           statementClosingBalance == other.statementClosingBalance &&
           statementClosingDate == other.statementClosingDate &&
           statementEntriesTotal == other.statementEntriesTotal &&
           statementCurrency == other.statementCurrency &&
           statementAccountId == other.statementAccountId &&
           statementIban == other.statementIban && statementOwner == other.statementOwner &&
           statementCreationDate == other.statementCreationDate &&
           statementMessageId == other.statementMessageId &&
           statementStatus == other.statementStatus;
}

QDebug operator<<(QDebug debug, const ImportaMov_Parametri &record)
{
    // Restores the caller's stream settings on return, so nospace() does not affect what is
    // printed afterwards.
    QDebugStateSaver saver(debug);
    // The five flags print as words run together; a default object shows falsetruetruefalsefalse.
    debug.nospace() << "ImportaMov_Parametri(" << record.nomeFile << ", rows " << record.numRows
                    << ", account " << record.destAccount << ", doc " << record.startDoc << ", "
                    << record.startDate << ".." << record.endDate << ", flags "
                    << record.excludeCopies << record.utf8 << record.autocompleteRows
                    << record.groupByInvoice << record.autocompleteContraAccount
                    << ", differences " << record.roundAccount << ", statement "
                    << record.statementCurrency << ' ' << record.statementOpeningBalance << ".."
                    << record.statementClosingBalance << ", total "
                    << record.statementEntriesTotal << ')';
    return debug;
}
