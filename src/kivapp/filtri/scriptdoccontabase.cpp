#include "scriptdoccontabase.h"

#include "cdate.h"
#include "contbase.h"
#include "contcampo.h"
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
QString IsoOrEmpty(const QString &date)
{
    return date.size() == 8 ? CDate::ToIsoDate(date) : QString();
}

// A script's argument that should be a text: anything else (undefined, null, an object, a
// function) is no text at all.
QString ReadText(const QScriptValue &value)
{
    return value.isString() ? value.toString() : QString();
}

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
        QScriptValueIterator it(extraParam);
        while (it.hasNext()) {
            it.next();
            options.tabellaMappatura.insert(it.name(), it.value().toString());
        }
    }
    return options;
}
} // namespace

DocContaBase::DocContaBase(KivCartella *document, const QString &scriptId, QScriptEngine *engine)
    : Document(document, scriptId, engine)
{
}

DocContaBase::~DocContaBase()
{
    m_journal.reset();
}

JournalTransactions *DocContaBase::GetJournal()
{
    if (m_journalTried)
        return m_journal.get();
    m_journalTried = true;
    ContBase *logic = GetContBase();
    if (!logic)
        return nullptr;
    auto journal = std::make_unique<JournalTransactions>(logic);
    JournalTransactionsParam &param = journal->Param();
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addBudget = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addAccountInfo = true;
    param.maxNrAnniPrecedenti = 1;
    journal->CreateJournal(logic);
    const WaitTool *tool = WaitTool::Instance();
    if (tool && tool->IsCanceled())
        return nullptr;
    m_journal = std::move(journal);
    return m_journal.get();
}

QVariantMap DocContaBase::Balance(const QScriptValue &account, const QScriptValue &startDate,
                                  const QScriptValue &endDate, const QScriptValue &extraParam,
                                  int origin, bool currency)
{
    QVariantMap result;
    JournalTransactions *journal = GetJournal();
    if (!journal)
        return result;
    const QueryContiOpzioni options = Options(account, startDate, endDate, extraParam, origin);
    const QueryConti query(journal);
    QVector<int> positions;
    query.queryAccountBalance(options, positions);
    const ContCampo sums = query.CalcolaSaldi(options, positions);
    const int first = currency ? QueryConti::ColAperturaDivisa : QueryConti::ColApertura;
    static const char *const kNames[] = {"opening", "debit", "credit", "balance", "total"};
    for (int i = 0; i < 5; ++i)
        result.insert(QLatin1String(kNames[i]), sums[first + i]);
    return result;
}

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
    const ListaRighe rows = QueryConti(journal).SchedaConto(options);
    StruVista columns = logic->GetTabMovimenti()->GetStruttura().GetColonne();
    columns.AppendAll(logic->DefineJournalColumns());
    const QString name =
        (origin == 0 ? QStringLiteral("CurrentCard_") : QStringLiteral("BudgetCard_")) +
        ReadText(account);
    return m_engine->newQObject(new Table(m_document, name, columns, rows, m_engine),
                                QScriptEngine::ScriptOwnership);
}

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

KIV_BALANCE_SLOTS(currentBalance, 0, false)
KIV_BALANCE_SLOTS(currentBalanceCurrency, 0, true)
KIV_BALANCE_SLOTS(budgetBalance, 1, false)
KIV_BALANCE_SLOTS(budgetBalanceCurrency, 1, true)
#undef KIV_BALANCE_SLOTS

// The VAT figures of a code are not the account sums a query gives: naming an account's
// opening, debit, credit and balance as VAT amounts would hand a script wrong figures. Until
// they are defined the answer is the empty map, as for a code that found nothing; the VAT
// summary gives the figures.
QVariantMap DocContaBase::vatCurrentBalance(const QScriptValue &, const QScriptValue &,
                                            const QScriptValue &, const QScriptValue &)
{
    return QVariantMap();
}

QVariantMap DocContaBase::vatBudgetBalance(const QScriptValue &, const QScriptValue &,
                                           const QScriptValue &, const QScriptValue &)
{
    return QVariantMap();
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

ContBase *DocContaBase::GetContBase() const
{
    return m_document ? qobject_cast<ContBase *>(m_document->GetAction()) : nullptr;
}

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
