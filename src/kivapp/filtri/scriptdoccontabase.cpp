/*
 * Answers a script's questions about an accounting: balances, account cards, VAT figures, reports
 * and period dates. Script arguments are first turned into query options or a period, and results
 * go back as maps, texts or table objects. Balances, VAT balances and cards share one journal and
 * one query, which GetJournal builds at the first request and keeps. The reports run their own
 * computation at each call and hand over a table of the document through Wrap. Without an
 * accounting behind the document, the methods answer with an empty map, an empty text, undefined
 * or a table object without table.
 */
#include "scriptdoccontabase.h"

#include "cdate.h"
#include "contbase.h"
#include "accountingreportvarianti.h"
#include "calcoloivariga.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "datibasecartella.h"
#include "columnids.h"
#include "contcampo.h"
#include "cstringw.h"
#include "appextention.h"
#include "contdoppia.h"
#include "tiporiga.h"
#include "prospettoparam.h"
#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"
#include "singleentryjournal.h"
#include "singleentryjournal_param.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "queryconti.h"
#include "scriptdataconvertionfunctions.h"
#include "struvista.h"
#include "waittool.h"

#include <QScriptEngine>
#include <QScriptValueIterator>

namespace ScriptObjects {

namespace {
// A date text of eight characters is the one length that is converted. Any other length, including
// the empty text of an unknown period, gives an empty text instead of a malformed date.
QString IsoOrEmpty(const QString &date)
{
    return date.size() == 8 ? CDate::ToIsoDate(date) : QString();
}

// A script's argument that should be a text. A number is taken as its text, as any text
// argument of a script call takes it (an account 1000 written without quotes is account
// "1000"); anything else (undefined, null, an object, a function) is no text at all.
QString ReadText(const QScriptValue &value)
{
    return value.isString() || value.isNumber() ? value.toString() : QString();
}

// Gathers the arguments of one call into the options that the balance, VAT and card queries share.
// An account that is no text leaves the selector empty, and a date that cannot be read is passed
// on as ReadScriptDate returns it. The origin is 0 for the transactions and 1 for the budget.
QueryContiOpzioni Options(const QScriptValue &account, const QScriptValue &startDate,
                          const QScriptValue &endDate, const QScriptValue &extraParam, int origin)
{
    QueryContiOpzioni options;
    options.dataInizio = ReadScriptDate(startDate);
    options.dataFine = ReadScriptDate(endDate);
    options.selettore = ReadText(account);
    options.origineValori = origin;
    options.origineFile = QStringLiteral("C");
    // Only a script object carries names and values; a Date or a function carries none.
    if (extraParam.isObject() && !extraParam.isFunction() && !extraParam.isDate() &&
        !extraParam.isQObject()) {
        // Each property of the object itself, not of its prototype, becomes one pair of texts: {A:
        // 100} puts the text 100 under the key A.
        QScriptValueIterator it(extraParam);
        while (it.hasNext()) {
            it.next();
            options.tabellaMappatura.insert(it.name(), it.value().toString());
        }
    }
    return options;
}

// Both dates into the period, or the whole accounting when neither is readable.
void SetPeriod(DatiSelezionaPeriodo &period, const QScriptValue &startDateValue,
               const QScriptValue &endDateValue)
{
    // One readable date is enough to set the period. The other end is then stored empty, and the
    // structure is still marked as specified. With neither date the structure keeps its defaults,
    // because the flag is not touched.
    const QString start = ReadScriptDate(startDateValue);
    const QString end = ReadScriptDate(endDateValue);
    if (start.isEmpty() && end.isEmpty())
        return;
    period.csPeriodo_DataInizio = start;
    period.csPeriodo_DataFine = end;
    period.periodoSpecificato = true;
}
} // namespace

// Construction computes nothing. The journal waits for the first balance or card, so a script that
// reads only tables does not pay for it.
DocContaBase::DocContaBase(KivCartella *document, const QString &scriptId, QScriptEngine *engine)
    : Document(document, scriptId, engine)
{
}

DocContaBase::~DocContaBase()
{
    // The query holds a plain pointer to the journal, so it must go first. The reverse order would
    // leave it pointing at a deleted journal.
    m_query.reset();
    m_journal.reset();
}

// Builds the journal once and returns the kept one afterwards. When it returns a journal, m_query
// exists too; Balance, VatBalance and Card rely on this and use m_query without testing it. The
// returned pointer stays owned by this object.
JournalTransactions *DocContaBase::GetJournal()
{
    if (m_journalTried)
        return m_journal.get();
    // Set before the work starts, so a failure is remembered as well. After a cancelled build,
    // each later call returns null at once instead of starting the long computation again for
    // every balance in the script.
    m_journalTried = true;
    ContBase *logic = GetContBase();
    if (!logic)
        return nullptr;
    // The journal is kept in a local pointer until it is complete. Leaving early on a cancel
    // deletes it, and the members never hold a partial one.
    auto journal = std::make_unique<JournalTransactions>(logic);
    // The parameters must be set before CreateJournal runs. One journal serves all later
    // questions, so it takes in openings, transactions, budget, segments and cost centres
    // together, and each query picks its share by origin and selector.
    JournalTransactionsParam &param = journal->Param();
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addBudget = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addAccountInfo = true;
    // One VAT row for every transaction that names a VAT code, also without a VAT account:
    // the VAT balances read them.
    param.addVatInfo = true;
    param.maxNrAnniPrecedenti = 1;
    journal->CreateJournal(logic);
    // The cancel state is read after the build, since CreateJournal is not asked for a result
    // here. With no wait tool the build counts as complete.
    const WaitTool *tool = WaitTool::Instance();
    if (tool && tool->IsCanceled())
        return nullptr;
    m_journal = std::move(journal);
    // Created only after the journal has moved into its member. The move does not change the
    // journal's address, so the query's pointer stays valid as long as m_journal is not replaced.
    m_query = std::make_unique<QueryConti>(m_journal.get());
    return m_journal.get();
}

// Common path of all the balance slots. It finds the journal rows of the account, sums them and
// names the sums for the script. The map is empty when there is no journal, so a script can tell
// this case from an account whose sums are zero.
QVariantMap DocContaBase::Balance(const QScriptValue &account, const QScriptValue &startDate,
                                  const QScriptValue &endDate, const QScriptValue &extraParam,
                                  int origin, bool currency)
{
    QVariantMap result;
    JournalTransactions *journal = GetJournal();
    if (!journal)
        return result;
    const QueryContiOpzioni options = Options(account, startDate, endDate, extraParam, origin);
    const QueryConti &query = *m_query;
    // The two ways of finding rows fill the same list. IndexedPositions leaves it untouched when
    // it declines, so the full query starts from an empty list.
    QVector<int> positions;
    if (!IndexedPositions(options, positions))
        query.queryAccountBalance(options, positions);
    // The index lookup is not given the dates. They reach the computation here, through the
    // options, so the options must be passed even though the rows are already chosen.
    const ContCampo sums = query.CalcolaSaldi(options, positions);
    // Both groups of columns must hold five neighbours in the order of kNames. With currency set,
    // "balance" (i = 3) is read from ColAperturaDivisa + 3. Reordering those column constants
    // would put sums under the wrong names without any error.
    const int first = currency ? QueryConti::ColAperturaDivisa : QueryConti::ColApertura;
    static const char *const kNames[] = {"opening", "debit", "credit", "balance", "total"};
    for (int i = 0; i < 5; ++i)
        result.insert(QLatin1String(kNames[i]), sums[first + i]);
    return result;
}

// Tries the quick way by the account index and returns false when the selector needs the full
// query. A true result with no positions is still an answer: the account has no rows for this
// origin.
bool DocContaBase::IndexedPositions(const QueryContiOpzioni &options, QVector<int> &positions)
{
    // Only a selector that names one account as it is written: anything with alternatives,
    // wildcards, segments, a contra filter, a prefix or a cost centre takes the full query.
    const QString id = options.selettore.trimmed();
    static const QString kSpecial = QStringLiteral("&|*?[:");
    // These prefixes contain none of the special characters tested below, so they need their own
    // test. Here "Gr=10" is refused, while "1000|1010" is refused in the loop because of its bar.
    if (id.isEmpty() || GetAccountIdKind(id) != 1 || id.startsWith(QLatin1String("Gr=")) ||
        id.startsWith(QLatin1String("BClass=")) || id.startsWith(QLatin1String("Map=")))
        return false;
    for (const QChar c : id) {
        if (kSpecial.contains(c))
            return false;
    }
    if (!m_journal || !m_query)
        return false;
    // The trimmed id is looked up, so " 1000 " written in a script finds the same rows as "1000".
    m_query->accountPositions(id, options.origineValori, options.origineFile, positions);
    return true;
}

// Builds a table object with the rows of one account card, including a carried-forward row and a
// totals row. Without a journal or a transactions table the script gets undefined, not an empty
// table.
QScriptValue DocContaBase::Card(const QScriptValue &account, const QScriptValue &startDate,
                                const QScriptValue &endDate, int origin)
{
    JournalTransactions *journal = GetJournal();
    ContBase *logic = GetContBase();
    if (!journal || !logic || !logic->GetTabMovimenti())
        return m_engine->undefinedValue();
    QueryContiOpzioni options = Options(account, startDate, endDate, QScriptValue(), origin);
    options.rigaRiporto = true;
    options.rigaTotali = true;
    const ListaRighe rows = m_query->SchedaConto(options);
    // The journal's own columns are appended after those of the transactions table, so the card's
    // rows can show both. The list is gathered in a local object for this card.
    StruVista columns = logic->GetTabMovimenti()->GetStruttura().GetColonne();
    columns.AppendAll(logic->DefineJournalColumns());
    // The name joins origin and account: account 1000 gives "CurrentCard_1000" for the
    // transactions and "BudgetCard_1000" for the budget.
    const QString name =
        (origin == 0 ? QStringLiteral("CurrentCard_") : QStringLiteral("BudgetCard_")) +
        ReadText(account);
    // With script ownership the engine deletes the object when no script value refers to it any
    // more. No pointer to it may be kept on this side.
    return m_engine->newQObject(new Table(m_document, name, columns, rows, m_engine),
                                QScriptEngine::ScriptOwnership);
}

// Defines the four overloads of one balance slot, so a script may leave out arguments from the
// end. A left-out argument is passed as an invalid script value, which Options reads as no date or
// no mapping. The declarations in the header are written by hand and must match these signatures.
#define KIV_BALANCE_SLOTS(slot, origin, currency)                                              \
    QVariantMap DocContaBase::slot(const QScriptValue &account, const QScriptValue &startDate,  \
                                   const QScriptValue &endDate, const QScriptValue &extraParam) \
    {                                                                                          \
        return Balance(account, startDate, endDate, extraParam, origin, currency);             \
    }                                                                                          \
    QVariantMap DocContaBase::slot(const QScriptValue &account, const QScriptValue &startDate,  \
                                   const QScriptValue &endDate)                                \
    {                                                                                          \
        return Balance(account, startDate, endDate, QScriptValue(), origin, currency);         \
    }                                                                                          \
    QVariantMap DocContaBase::slot(const QScriptValue &account, const QScriptValue &startDate)  \
    {                                                                                          \
        return Balance(account, startDate, QScriptValue(), QScriptValue(), origin, currency);  \
    }                                                                                          \
    QVariantMap DocContaBase::slot(const QScriptValue &account)                                \
    {                                                                                          \
        return Balance(account, QScriptValue(), QScriptValue(), QScriptValue(), origin,        \
                       currency);                                                              \
    }

// The second argument chooses transactions (0) or budget (1), the third the currency columns.
KIV_BALANCE_SLOTS(currentBalance, 0, false)
KIV_BALANCE_SLOTS(currentBalanceCurrency, 0, true)
KIV_BALANCE_SLOTS(budgetBalance, 1, false)
KIV_BALANCE_SLOTS(budgetBalanceCurrency, 1, true)
#undef KIV_BALANCE_SLOTS

QVariantMap DocContaBase::VatBalance(const QScriptValue &vatCode, const QScriptValue &startDate,
                                     const QScriptValue &endDate, int origin)
{
    QVariantMap result;
    ContBase *logic = GetContBase();
    // VAT is tested before GetJournal, so a book without VAT does not start the long journal build
    // just to return an empty map.
    if (!logic || !logic->GetDatiBaseConta().ConIva)
        return result;
    JournalTransactions *journal = GetJournal();
    if (!journal)
        return result;
    // The VAT figures of the code's transactions, not the sums of an account named like it.
    const QueryContiOpzioni options =
        Options(vatCode, startDate, endDate, QScriptValue(), origin);
    const ContCampo sums = m_query->CalcolaSaldiIva(options, *logic);
    result.insert(QStringLiteral("vatImposable"), sums[QueryConti::ColIvaImponibile]);
    result.insert(QStringLiteral("vatAmount"), sums[QueryConti::ColIvaImporto]);
    result.insert(QStringLiteral("vatCredit"), sums[QueryConti::ColIvaDovuta]);
    result.insert(QStringLiteral("vatDebit"), sums[QueryConti::ColIvaRecuperabile]);
    return result;
}

QVariantMap DocContaBase::vatCurrentBalance(const QScriptValue &vatCode,
                                            const QScriptValue &startDate,
                                            const QScriptValue &endDate, const QScriptValue &)
{
    return VatBalance(vatCode, startDate, endDate, 0);
}

QVariantMap DocContaBase::vatBudgetBalance(const QScriptValue &vatCode,
                                           const QScriptValue &startDate,
                                           const QScriptValue &endDate, const QScriptValue &)
{
    return VatBalance(vatCode, startDate, endDate, 1);
}

QScriptValue DocContaBase::currentCard(const QScriptValue &account, const QScriptValue &startDate,
                                       const QScriptValue &endDate)
{
    return Card(account, startDate, endDate, 0);
}

QScriptValue DocContaBase::currentCard(const QScriptValue &account, const QScriptValue &startDate)
{
    return Card(account, startDate, QScriptValue(), 0);
}

QScriptValue DocContaBase::currentCard(const QScriptValue &account)
{
    return Card(account, QScriptValue(), QScriptValue(), 0);
}

QScriptValue DocContaBase::budgetCard(const QScriptValue &account, const QScriptValue &startDate,
                                      const QScriptValue &endDate)
{
    return Card(account, startDate, endDate, 1);
}

QScriptValue DocContaBase::budgetCard(const QScriptValue &account, const QScriptValue &startDate)
{
    return Card(account, startDate, QScriptValue(), 1);
}

QScriptValue DocContaBase::budgetCard(const QScriptValue &account)
{
    return Card(account, QScriptValue(), QScriptValue(), 1);
}

// Looks up the accounting at each call instead of keeping a pointer. Null covers both no document
// and a document whose action is of another kind, so callers must test the result.
ContBase *DocContaBase::GetContBase() const
{
    return m_document ? qobject_cast<ContBase *>(m_document->GetAction()) : nullptr;
}

// A script always receives a Table object, even after a failure, so it can call its methods
// without testing for null first. Only a table that the document holds is wrapped; any other
// pointer is treated like null.
QScriptValue DocContaBase::Wrap(KDTabDati *table)
{
    Table *object = table && m_document && m_document->ContainsDataUnit(table)
                        ? new Table(table, m_engine)
                        : new Table(m_engine);
    return m_engine->newQObject(object, QScriptEngine::ScriptOwnership);
}

// Runs a separate single-entry journal for the period and does not use the one kept by GetJournal.
// The builder ends with this call, but Wrap accepts its table only if the document holds it.
QScriptValue DocContaBase::journal(const QScriptValue &startDateValue,
                                   const QScriptValue &endDateValue)
{
    ContBase *logic = GetContBase();
    if (!logic)
        return Wrap(nullptr);
    SingleEntryJournal_Param param;
    SetPeriod(param.periodo, startDateValue, endDateValue);
    SingleEntryJournal builder(logic, param);
    return Wrap(builder.Build());
}

QScriptValue DocContaBase::journal(const QScriptValue &startDateValue)
{
    return journal(startDateValue, QScriptValue());
}

QScriptValue DocContaBase::journal()
{
    return journal(QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::vatReport(const QScriptValue &startDateValue,
                                     const QScriptValue &endDateValue)
{
    ContBase *logic = GetContBase();
    if (!logic)
        return Wrap(nullptr);
    RiassuntoIva_Parametri options;
    SetPeriod(options.periodo, startDateValue, endDateValue);
    RiassuntoIva summary(logic, options, QString());
    // The summary must be computed first, because the table is then taken from the document by its
    // id. After a failure nothing is read, so an older report is not passed off as the new one.
    if (!summary.computeVatSummary())
        return Wrap(nullptr);
    return Wrap(m_document->GetTabDati(kiv::tab::VatReport));
}

QScriptValue DocContaBase::vatReport(const QScriptValue &startDateValue)
{
    return vatReport(startDateValue, QScriptValue());
}

QScriptValue DocContaBase::vatReport()
{
    return vatReport(QScriptValue(), QScriptValue());
}

QScriptValue DocContaBase::accountsReport(const QScriptValue &startDateValue,
                                          const QScriptValue &endDateValue)
{
    // The report computes over a double-entry accounting; a cash book has no such report.
    ContBase *logic = GetContBase();
    // The cast of a null pointer gives null, so this one test also covers a document without
    // accounting.
    if (!qobject_cast<ContDoppia *>(logic))
        return Wrap(nullptr);
    ProspettoParam param;
    SetPeriod(param.paramContiPeriodo.periodoComplessivo, startDateValue, endDateValue);
    AccountingReportDoppia report(logic, param);
    // The accounts table is asked for only after the report has run successfully.
    if (!report.Esegui())
        return Wrap(nullptr);
    return Wrap(report.GetTabellaConti());
}

QScriptValue DocContaBase::accountsReport(const QScriptValue &startDateValue)
{
    return accountsReport(startDateValue, QScriptValue());
}

QScriptValue DocContaBase::accountsReport()
{
    return accountsReport(QScriptValue(), QScriptValue());
}

// Splits one amount by a VAT code without writing a transaction. The code must be read first and
// the non-deductible share set before the amount is computed, since all three work on the same
// calculation object. An unknown code or a failed computation gives an empty map, never a partly
// filled one.
QVariantMap DocContaBase::vatAmountsCalc(const QString &vatCode, const QString &amountTransaction,
                                         const QString &VatPercentNonDeductible)
{
    QVariantMap result;
    ContBase *logic = GetContBase();
    if (!logic || !logic->GetDatiBaseConta().ConIva || !logic->GetTabCodiciIva())
        return result;
    CalcoloIvaRiga calculation(logic);
    if (!calculation.LeggiCodiceIvaDaCodice(vatCode))
        return result;
    // The non-deductible share of the VAT, as a transaction's column gives it: what is not a
    // number is no share.
    const QString share = VatPercentNonDeductible.trimmed();
    const CDecimal percent = CStringW(share).ConvToDecimal();
    // "50" sets the share, while an empty text and "0" leave the calculation's own value as it is.
    if (!share.isEmpty() && !percent.IsSpecial() && !percent.IsZero())
        calculation.csVatPercentNonDeductible = percent.ToQString(false);
    // Rounded as the computation rounds every amount: on a book that rounds half even,
    // 100.125 is 100.12.
    const QString amount = CDecimal::RoundedText(
        amountTransaction,
        CArrotonda(calculation.AmountDecimals(), calculation.AmountRounding()));
    if (!calculation.CalcolaImporto(amount))
        return result;
    result.insert(QStringLiteral("vatAmount"), calculation.csVatAmount);
    result.insert(QStringLiteral("vatTaxable"), calculation.csVatTaxable);
    result.insert(QStringLiteral("vatRate"), calculation.csVatRate);
    result.insert(QStringLiteral("vatPosted"), calculation.csVatPosted);
    result.insert(QStringLiteral("vatAccount"), calculation.csVatAccount);
    return result;
}

QVariantMap DocContaBase::vatAmountsCalc(const QString &vatCode, const QString &amountTransaction)
{
    return vatAmountsCalc(vatCode, amountTransaction, QString());
}

// An empty period is passed on as it is, and the accounting decides what it means. The result is
// an ISO date or an empty text, as for endPeriod.
QString DocContaBase::startPeriod(const QString &period)
{
    const ContBase *logic = GetContBase();
    return logic ? IsoOrEmpty(logic->GetStartPeriod(period)) : QString();
}

QString DocContaBase::startPeriod()
{
    return startPeriod(QString());
}

QString DocContaBase::endPeriod(const QString &period)
{
    const ContBase *logic = GetContBase();
    return logic ? IsoOrEmpty(logic->GetEndPeriod(period)) : QString();
}

QString DocContaBase::endPeriod()
{
    return endPeriod(QString());
}

} // namespace ScriptObjects
