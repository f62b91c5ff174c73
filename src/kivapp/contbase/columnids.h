#pragma once

// Table and column ids of the accounting documents.
//
// Every table of an accounting document and every column of its rows is addressed by a number
// that is stored in the files, so the numbers never change. The same column number means
// different things in different tables (1011 is the account in Accounts and the code in
// VatCodes; 1010 is the group in Accounts and the date in Transactions): always take the id
// from the namespace of the table the row comes from, never write the number.
//
// A table added later (cash book, address book, report tables) gets its ids here, or beside
// its own library in the same form, in the same change that adds it; the names are the
// columns' XML names, and a column without an XML name gets a plain English name with its
// meaning in a comment.
//
// The journal's own columns are in doppiaba/journalcolumns.h, the engine's tables and base
// columns in base/engineids.h.

#include "engineids.h"

namespace kiv::tab {

constexpr int Accounts = 100;
constexpr int Categories = 101; // cash-book documents
constexpr int Transactions = 103;
constexpr int ExchangeRates = 105;
constexpr int Budget = 106;
constexpr int VatCodes = 110;
constexpr int VatReport = 111;
constexpr int AccountCard = 120;
constexpr int Totals = 150;
constexpr int AccountsReport = 151;   // report table of the accounts, made by the reports
constexpr int CategoriesReport = 152; // report table of the categories, made by the reports
constexpr int PeriodJournal = 160; // journal by period or single-entry journal, made on demand
constexpr int Journal = 161;       // made on demand
// A work table made on demand with the transaction columns; its cells complete and link as
// the transactions' do.
constexpr int TransactionWorkTable = 162;

} // namespace kiv::tab

namespace kiv::col {

// Accounts (100). Holds the address columns too.
namespace Accounts {
using namespace Base;
constexpr int Group = 1010;
constexpr int Account = 1011;
constexpr int Description = 1012;
constexpr int BClass = 1013;
constexpr int Gr = 1014;
constexpr int Gr1 = 1015;
constexpr int Gr2 = 1016;
constexpr int GrVat = 1017;
constexpr int ReportTotalsOnly = 1018;
constexpr int ReportKeepRows = 1019;
constexpr int ReportWithMovements = 1020;
constexpr int Disable = 1021;
constexpr int Opening = 1024;
constexpr int Balance = 1025;
constexpr int Debit = 1026;
constexpr int Credit = 1027;
constexpr int PeriodBegin = 1030;
constexpr int PeriodDebit = 1031;
constexpr int PeriodCredit = 1032;
constexpr int PeriodEnd = 1033;
constexpr int PeriodTotal = 1034;
constexpr int Budget = 1035;
constexpr int BudgetDifference = 1036;
constexpr int Prior = 1037;
constexpr int PriorDifference = 1038;
constexpr int VatNumber = 1040;
constexpr int FiscalNumber = 1041;
constexpr int VatCode = 1042;
constexpr int Currency = 1050;
constexpr int OpeningCurrency = 1051;
constexpr int BalanceCurrency = 1052;
constexpr int BalanceCalculated = 1053;
constexpr int ExchangeDifference = 1054;
constexpr int OpeningCurrency2 = 1055;
constexpr int DebitCurrency2 = 1056;
constexpr int CreditCurrency2 = 1057;
constexpr int BalanceCurrency2 = 1058;
constexpr int BalanceCalculatedCurrency2 = 1059;
constexpr int DebitCurrency = 1060;
constexpr int CreditCurrency = 1061;

// Address columns.
constexpr int Salutation = 1100;
constexpr int FirstName = 1101;
constexpr int Company = 1102;
constexpr int AddressReserved = 1103; // no definition; emptied with the address data
constexpr int Address1 = 1104;
constexpr int Address2 = 1105;
constexpr int Address3 = 1106;
constexpr int Zip = 1107;
constexpr int Town = 1108;
constexpr int Province = 1109;
constexpr int Country = 1110;
constexpr int Phone = 1111;
constexpr int Fax = 1112;
constexpr int MobilePhone = 1113;
constexpr int Email = 1114;
constexpr int Www = 1115;
constexpr int LastName = 1116;
constexpr int CountryCode = 1117;
constexpr int Language = 1118;
constexpr int Code = 1122;
constexpr int Notes = 1123;
constexpr int DateOfBirth = 1124;
constexpr int DateNotify = 1125;
constexpr int CreditLimit = 1126;
constexpr int RecurringAmount = 1127;
constexpr int BankName = 1130;
constexpr int BankAccount = 1131;
constexpr int BankClearing = 1132;

// The row's key in a grouping of rows (never stored).
constexpr int GroupingKey = 1999;

// The period columns, first and last.
constexpr int PeriodFirst = PeriodBegin;
constexpr int PeriodLast = PeriodTotal;
static_assert(PeriodLast - PeriodFirst == 4, "the period columns are 1030 to 1034");
} // namespace Accounts

// Report tables of accounts and categories (151, 152): the rows of Accounts or Categories
// with the series columns from 16000.
namespace AccountsReport {
using namespace Accounts;
constexpr int ReferenceRow = 15002; // row index of the reference row of row percentages
constexpr int FirstSeries = 16000;
} // namespace AccountsReport

// Accounts of a cash book: the account columns, with income and expenses in place of debit
// and credit.
namespace CashAccounts {
using namespace Accounts;
constexpr int Income = 1026;
constexpr int Expenses = 1027;
constexpr int PeriodIncome = 1031;
constexpr int PeriodExpenses = 1032;
constexpr int IncomeCurrency2 = 1056;
constexpr int ExpensesCurrency2 = 1057;
} // namespace CashAccounts

// Categories (101) of the cash book: the cash-book account columns.
namespace Categories {
using namespace CashAccounts;
constexpr int Category = 1011;
constexpr int Category2 = 1350;
} // namespace Categories

// Transactions (103) of a double-entry document, with the columns the logic computes.
namespace Transactions {
using namespace Base;
constexpr int Date = 1010;
constexpr int Doc = 1011;
constexpr int Description = 1012;
constexpr int DateDocument = 1015;
constexpr int DateExpiration = 1016;
constexpr int DatePayment = 1017;
constexpr int DateValue = 1018;
constexpr int DocProtocol = 1019;
constexpr int Cc1 = 1020;
constexpr int Cc2 = 1021;
constexpr int Cc3 = 1022;
constexpr int DocOriginal = 1024;
constexpr int Cc3Des = 1025;
constexpr int Notes = 1026;
constexpr int DocLink = 1027;
constexpr int Cc1Des = 1028;
constexpr int Cc2Des = 1029;
constexpr int DocType = 1030;
constexpr int DocInvoice = 1031;
constexpr int ExternalReference = 1032;

// Lock columns.
constexpr int LockNumber = 1050;
constexpr int LockProgressive = 1051;
constexpr int LockAmount = 1052;
constexpr int LockLine = 1053;

// VAT columns; the ones without an XML name carry intermediate values of the row's VAT
// calculation for the readers and reports and have no column definition.
constexpr int VatTaxable = 1100;
constexpr int VatExtraInfo = 1110;
constexpr int VatCode = 1111;
constexpr int VatRate = 1112;
constexpr int VatPercentCC = 1113; // credit-card percentage (old files)
constexpr int VatAccount = 1114;
constexpr int VatAmount = 1115;
constexpr int VatPercentNonDeductible = 1116;
constexpr int VatPosted = 1117;
constexpr int VatNumber = 1118;
constexpr int VatRateEffective = 1119;
constexpr int VatAccountDes = 1120;
constexpr int AmountWithVat = 1121;        // gross amount of the row
constexpr int AmountWithoutVat = 1122;     // gross amount minus VatPosted
constexpr int VatContraAccount = 1123;     // defined in account cards and the journal
constexpr int VatSignNegative = 1124;      // "1" when the VAT amounts were made negative (due)
constexpr int VatGreaterThanAmount = 1125; // "1" when the VAT exceeded the amount
constexpr int VatNonDeductible = 1126;
constexpr int VatIsDue = 1130; // the code's IsDue
constexpr int VatAmountType = 1131;
constexpr int VatRoundMin = 1141;     // the code's RoundMin, or the default rounding
constexpr int VatCommissionCC = 1142; // credit-card commission (old files)
constexpr int VatRateOnGross = 1144;  // the code's VatRateOnGross

// Calculated columns, never stored.
constexpr int ProbableIndexGroup = 1200;       // 1-based first row of the composite transaction
constexpr int ContraCalculated = 1201;         // probable contra account of the row
constexpr int VatAccountAmount = 1205;         // amount registered on the VAT account
constexpr int VatAccountAmountCurrency = 1206; // removed with the VAT data; no definition

constexpr int AccountDebit = 1350;
constexpr int AccountCredit = 1351;
constexpr int Amount = 1352;
constexpr int DebitAmountRegistered = 1353;  // amount registered on the debit account
constexpr int CreditAmountRegistered = 1354; // amount registered on the credit account
constexpr int AccountDebitDes = 1356;
constexpr int AccountCreditDes = 1357;
constexpr int ExchangeCurrency = 1370;
constexpr int AmountCurrency = 1371;
constexpr int ExchangeRate = 1372;
constexpr int ExchangeMultiplier = 1373;

// Columns that RemoveCalculatedFields removes from a row.
constexpr int CalculatedFirst = 1350;
constexpr int CalculatedLast = 1499;
static_assert(AccountDebit == CalculatedFirst && ExchangeMultiplier < CalculatedLast,
              "the debit and credit columns are calculated columns");
static_assert(LockNumber < LockLine && LockLine - LockNumber == 3, "lock columns are 1050-1053");
} // namespace Transactions

// Transactions and account cards of a cash book, where the calculated columns differ.
namespace CashTransactions {
using namespace Transactions;
constexpr int Category = 1350;
constexpr int Income = 1351;
constexpr int Expenses = 1352;
constexpr int Balance = 1353; // running balance of a plain cash book
constexpr int AccountAmount = 1354;  // amount registered on the account, calculated
constexpr int CategoryAmount = 1355; // amount registered on the category, calculated
constexpr int CategoryDes = 1356;
constexpr int Account = 1357;
constexpr int AccountDes = 1358;
// Income minus expenses, calculated. Hides Transactions::Amount: 1352 is Expenses here.
constexpr int Amount = 1359;
constexpr int AmountCurrency2 = 1360;
constexpr int BalanceCurrency2 = 1361;
} // namespace CashTransactions

// Budget (106): the transaction columns without the lock, plus the repetition.
namespace Budget {
using namespace Transactions;
constexpr int DateEnd = 1060;
constexpr int Repeat = 1061;
} // namespace Budget

// ExchangeRates (105).
namespace ExchangeRates {
using namespace Base;
constexpr int Currency = 1010;
constexpr int Description = 1011;
constexpr int Rounding = 1012;
constexpr int Multiplier = 1013;
constexpr int Rate = 1014;
constexpr int RateOpening = 1015;
constexpr int RateMin = 1016;
constexpr int RateMax = 1017;
constexpr int CurrencyReference = 1018;
constexpr int Date = 1019;
constexpr int IsFixed = 1020;
constexpr int Country = 1021;
constexpr int DecimalPoints = 1022;
// Only a computed cross rate carries these: the intermediate currency and its two rates.
constexpr int CrossCurrency = 1030;
constexpr int CrossRate1 = 1031;
constexpr int CrossRate2 = 1032;
constexpr int CrossRateOpening1 = 1033;
constexpr int CrossRateOpening2 = 1034;
} // namespace ExchangeRates

// VatCodes (110).
namespace VatCodes {
using namespace Base;
constexpr int Group = 1010;
constexpr int VatCode = 1011;
constexpr int Description = 1012;
constexpr int Gr = 1013;
constexpr int IsDue = 1015;
constexpr int VatRate = 1016;
constexpr int VatAccount = 1017;
constexpr int AmountType = 1018;
constexpr int VatRateOnGross = 1019;
constexpr int NoWarning = 1020;
constexpr int RoundMin = 1021;
constexpr int Gr1 = 1022;
constexpr int Gr2 = 1023;
constexpr int VatPercentNonDeductible = 1026;
constexpr int Disable = 1027;
} // namespace VatCodes

// VatReport (111): the transaction columns plus the report's amounts.
namespace VatReport {
using namespace Transactions;
constexpr int VatRecoverable = 1132;
constexpr int VatDue = 1133;
constexpr int VatBalance = 1134;
constexpr int Group = 1135;
constexpr int Gr = 1136;
constexpr int VatTaxableCurrency2 = 1137;
constexpr int VatRecoverableCurrency2 = 1138;
constexpr int VatDueCurrency2 = 1139;
constexpr int VatBalanceCurrency2 = 1140;
} // namespace VatReport

// AccountCard (120): the transaction columns plus the card's movements.
namespace AccountCard {
using namespace Transactions;
constexpr int Cc1Amount = 1207;
constexpr int Cc1AmountCurrency = 1208;
constexpr int Cc2Amount = 1209;
constexpr int Cc2AmountCurrency = 1210;
constexpr int Cc3Amount = 1211;
constexpr int Cc3AmountCurrency = 1212;
constexpr int ContraAccount = 1355;
constexpr int ContraAccountDes = 1358;
constexpr int Debit = 1360;
constexpr int Credit = 1361;
constexpr int Balance = 1362;
constexpr int DebitCurrency = 1375;
constexpr int CreditCurrency = 1376;
constexpr int BalanceCurrency = 1377;
constexpr int DebitCurrency2 = 1378;
constexpr int CreditCurrency2 = 1379;
constexpr int BalanceCurrency2 = 1380;
// Double entry.
constexpr int AccountDebitAmount = 1400;
constexpr int AccountDebitAmountCurrency = 1401;
constexpr int AccountCreditAmount = 1402;
constexpr int AccountCreditAmountCurrency = 1403;
// Cash book: the same ids as the first two above.
constexpr int AccountAmount = 1400;
constexpr int CategoryAmount = 1401;
// The date of a card row for ordering: the journal's transaction date.
constexpr int CardDate = 1999;
static_assert(ContraAccount > CalculatedFirst && AccountCreditAmountCurrency < CalculatedLast,
              "the card's movements are calculated columns");
} // namespace AccountCard

// Totals (150).
namespace Totals {
using namespace Base;
constexpr int Group = 1010;
constexpr int Description = 1012;
constexpr int Gr = 1014;
constexpr int ReportTotalsOnly = 1018;
constexpr int ReportKeepRows = 1019;
constexpr int ReportWithMovements = 1020;
constexpr int Opening = 1024;
constexpr int Balance = 1025;
// Held a value that only versions before 5.9 computed; the upgrade of older files removes it.
constexpr int ObsoleteComputed = 1350;
} // namespace Totals

} // namespace kiv::col
