#pragma once

#include "scriptobjects.h"

#include <QVariantMap>
#include <QVector>

#include <memory>

class ContBase;
class KDTabDati;
class JournalTransactions;
class QueryConti;
class QueryContiOpzioni;

namespace ScriptObjects {

// The document object of an accounting: the plain document's reading and, over the
// accounting's own computations, balances, cards, the journal, the VAT figures and the dates
// of its periods.
class DocContaBase : public Document
{
    Q_OBJECT
public:
    DocContaBase(KivCartella *document, const QString &scriptId, QScriptEngine *engine);
    ~DocContaBase() override;

    ContBase *GetContBase() const;
    // Null when there is no accounting or the user cancelled the build (half a journal would
    // give wrong balances).
    JournalTransactions *GetJournal();

public slots:
    QScriptValue journal(const QScriptValue &startDateValue, const QScriptValue &endDateValue);
    QScriptValue journal(const QScriptValue &startDateValue);
    QScriptValue journal();
    QScriptValue vatReport(const QScriptValue &startDateValue, const QScriptValue &endDateValue);
    QScriptValue vatReport(const QScriptValue &startDateValue);
    QScriptValue vatReport();
    QScriptValue accountsReport(const QScriptValue &startDateValue,
                                const QScriptValue &endDateValue);
    QScriptValue accountsReport(const QScriptValue &startDateValue);
    QScriptValue accountsReport();
    QVariantMap vatAmountsCalc(const QString &vatCode, const QString &amountTransaction,
                               const QString &VatPercentNonDeductible);
    QVariantMap vatAmountsCalc(const QString &vatCode, const QString &amountTransaction);
    QVariantMap currentBalance(const QScriptValue &account, const QScriptValue &startDate,
                               const QScriptValue &endDate, const QScriptValue &extraParam);
    QVariantMap currentBalance(const QScriptValue &account, const QScriptValue &startDate,
                               const QScriptValue &endDate);
    QVariantMap currentBalance(const QScriptValue &account, const QScriptValue &startDate);
    QVariantMap currentBalance(const QScriptValue &account);
    QVariantMap currentBalanceCurrency(const QScriptValue &account, const QScriptValue &startDate,
                                       const QScriptValue &endDate, const QScriptValue &extraParam);
    QVariantMap currentBalanceCurrency(const QScriptValue &account, const QScriptValue &startDate,
                                       const QScriptValue &endDate);
    QVariantMap currentBalanceCurrency(const QScriptValue &account, const QScriptValue &startDate);
    QVariantMap currentBalanceCurrency(const QScriptValue &account);
    QVariantMap budgetBalance(const QScriptValue &account, const QScriptValue &startDate,
                              const QScriptValue &endDate, const QScriptValue &extraParam);
    QVariantMap budgetBalance(const QScriptValue &account, const QScriptValue &startDate,
                              const QScriptValue &endDate);
    QVariantMap budgetBalance(const QScriptValue &account, const QScriptValue &startDate);
    QVariantMap budgetBalance(const QScriptValue &account);
    QVariantMap budgetBalanceCurrency(const QScriptValue &account, const QScriptValue &startDate,
                                      const QScriptValue &endDate, const QScriptValue &extraParam);
    QVariantMap budgetBalanceCurrency(const QScriptValue &account, const QScriptValue &startDate,
                                      const QScriptValue &endDate);
    QVariantMap budgetBalanceCurrency(const QScriptValue &account, const QScriptValue &startDate);
    QVariantMap budgetBalanceCurrency(const QScriptValue &account);
    // The VAT of the transactions (the budget) whose VAT code vatCode names, by the patterns an
    // account selector takes, as the VAT summary counts it: "vatImposable" the taxable amount,
    // "vatAmount" the VAT amount, "vatCredit" the VAT due (credited to the VAT account) and
    // "vatDebit" the VAT recoverable (debited). extraParam is not used.
    QVariantMap vatCurrentBalance(const QScriptValue &vatCode, const QScriptValue &startDate,
                                  const QScriptValue &endDate, const QScriptValue &extraParam);
    QVariantMap vatBudgetBalance(const QScriptValue &vatCode, const QScriptValue &startDate,
                                 const QScriptValue &endDate, const QScriptValue &extraParam);
    QScriptValue currentCard(const QScriptValue &account, const QScriptValue &startDate,
                             const QScriptValue &endDate);
    QScriptValue currentCard(const QScriptValue &account, const QScriptValue &startDate);
    QScriptValue currentCard(const QScriptValue &account);
    QScriptValue budgetCard(const QScriptValue &account, const QScriptValue &startDate,
                            const QScriptValue &endDate);
    QScriptValue budgetCard(const QScriptValue &account, const QScriptValue &startDate);
    QScriptValue budgetCard(const QScriptValue &account);

    QString startPeriod(const QString &period);
    QString startPeriod();
    QString endPeriod(const QString &period);
    QString endPeriod();

private:
    // Over a table of the document, or a table object without table.
    QScriptValue Wrap(KDTabDati *table);
    QVariantMap Balance(const QScriptValue &account, const QScriptValue &startDate,
                        const QScriptValue &endDate, const QScriptValue &extraParam, int origin,
                        bool currency);
    // The VAT figures of the transactions (origin 0) or the budget (1) whose VAT code the
    // selector names; the empty map without VAT.
    QVariantMap VatBalance(const QScriptValue &vatCode, const QScriptValue &startDate,
                           const QScriptValue &endDate, int origin);
    QScriptValue Card(const QScriptValue &account, const QScriptValue &startDate,
                      const QScriptValue &endDate, int origin);

    // The journal positions of one account's rows, from the query's index by account: a
    // plain account id needs no selector and no test of the index's groups.
    bool IndexedPositions(const QueryContiOpzioni &options, QVector<int> &positions);

    std::unique_ptr<JournalTransactions> m_journal;
    // One query for the object's journal: its index by account is made once, at the first
    // balance or card, not again for every one (a script asks them by the thousand). Declared
    // after the journal it reads, so it goes first.
    std::unique_ptr<QueryConti> m_query;
    bool m_journalTried = false;
};

} // namespace ScriptObjects
