#pragma once

// Column ids of the journal tables (kiv::tab::Journal and kiv::tab::PeriodJournal).
//
// A journal row carries the columns of the transaction row it comes from (ids below 2000,
// kiv::col::Transactions) and the journal's own columns below; the numbers are stored in the
// files and never change. Columns a later journal or report adds get their ids here, named
// after their XML names, in the change that adds them.

#include "columnids.h"

namespace kiv::col::Journal {
using namespace Transactions;
constexpr int TransactionDate = 1999;
constexpr int TransactionRowNumber = 2000;
constexpr int Group = 2001;
constexpr int Gr = 2002;
constexpr int AccountType = 2003;
constexpr int ValueOrigin = 2004;
constexpr int OperationType = 2005;
constexpr int FileOrigin = 2006;
constexpr int C1 = 2010;
constexpr int C2 = 2011;
constexpr int C3 = 2012;
constexpr int AccountId = 2013;
constexpr int AccountCurrency = 2014;
constexpr int AccountDes = 2015;
constexpr int AccountClass = 2016;
constexpr int AccountSection = 2017;
constexpr int AccountGrOriginal = 2018;
constexpr int AccountGrDes = 2019;
constexpr int AccountGr = 2020;
constexpr int Amount = 2022;
constexpr int AmountSection = 2024;
constexpr int ContraAccount = 2025;
constexpr int ContraAccountDes = 2026;
constexpr int ContraAccountClass = 2027;
constexpr int ContraAccountGr = 2028;
constexpr int Debit = 2030;
constexpr int Credit = 2031;
constexpr int RunningBalance = 2032; // account's balance after the row; a row field, no column
constexpr int Balance = 2034;
constexpr int AmountCurrency = 2035;
constexpr int DebitCurrency = 2036;
constexpr int CreditCurrency = 2037;
constexpr int BalanceCurrency = 2038;
constexpr int RunningBalanceCurrency = 2039; // the same in the account's currency
constexpr int InvoiceStatus = 2043;
constexpr int InvoiceDueDate = 2044;
constexpr int InvoiceDaysPastDue = 2045;
constexpr int InvoiceLastReminder = 2046;
constexpr int InvoiceIssueDate = 2047;
constexpr int InvoicePaymentDate = 2048;
constexpr int InvoiceDuePeriod = 2049;
constexpr int Segment1 = 2060;
constexpr int Segment2 = 2061;
constexpr int Segment3 = 2062;
constexpr int Segment4 = 2063;
constexpr int Segment5 = 2064;
constexpr int Segment6 = 2065;
constexpr int Segment7 = 2066;
constexpr int Segment8 = 2067;
constexpr int Segment9 = 2068;
constexpr int Segment10 = 2069;
constexpr int CashFlowAmount = 2080;
constexpr int CashFlowContraAccount = 2081;
constexpr int CashFlowBalance = 2082;
constexpr int PeriodYear = 2085;
constexpr int PeriodQuarter = 2086;
constexpr int PeriodMonth = 2087;
constexpr int VatIsVatOperation = 2100;
constexpr int VatCodWithoutSign = 2101;
constexpr int VatCodDescription = 2102;
constexpr int VatCodWithMinus = 2103;
constexpr int VatSignPostedNegative = 2114;
constexpr int VatTaxableSignPosted = 2115;

// Segment n (1 to 10) has id SegmentBase + n.
constexpr int SegmentBase = Segment1 - 1;
static_assert(Segment10 - Segment1 == 9, "the segment columns are consecutive");
static_assert(TransactionDate < TransactionRowNumber, "the date comes before the own columns");
} // namespace kiv::col::Journal
