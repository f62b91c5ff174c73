#pragma once

#include <QString>

// The large book of the timing tests, written as files under a test-data folder: bench/
// bigledger.h's multi-currency book with VAT, in which one expense account is renamed
// "330000" and carries exactly 500 transactions, and the transaction numbered 51128 (the
// last one in a smaller book) has the document number "P-51128", the only place that text
// appears. Beside the book goes a text table of opening balances for every account, with
// the header "Account", "Opening", "OpeningCurrency" (the Accounts table's Xml names), which
// the accounts import reads. The same seed and counts give byte-identical files.
namespace bigdatabook {

struct Counts
{
    unsigned seed = 20261213;
    // A multiple of 100, at least 100.
    int accounts = 1000;
    // At least 500: the account "330000" needs that many.
    int transactions = 100000;
};

constexpr const char *Account = "330000";
constexpr int AccountTransactions = 500;
constexpr const char *DocumentText = "P-51128";
constexpr int DocumentTransaction = 51128;

// "unittest/test_bigdata_<name>.ac2" and its "_aperture.txt", relative to a test-data folder.
QString BookName(const QString &name);
QString OpeningsName(const QString &name);

// Writes both files under folder (which must exist; its "unittest" subfolder is made when
// missing). Needs the application globals and the double-entry kinds registered. Returns an
// empty text on success, else what went wrong; on failure neither file is left behind nor
// replaced by a partial one.
QString Write(const QString &folder, const QString &name, const Counts &counts);

} // namespace bigdatabook
