#pragma once

#include "contcampo.h"
#include "listarighe.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class JournalTransactions;
class WildcardMatcher;

// What a balance or card query asks: the period (eight-digit dates, empty for an open end),
// the selector of the accounts, which rows count (transactions 0 or budget 1, and the file
// code of the journal) and, for "Map=" selectors, account number to codes separated by ";".
class QueryContiOpzioni
{
public:
    QueryContiOpzioni() = default;

    QString dataInizio;
    QString dataFine;
    QString selettore;
    int origineValori = 0;
    QString origineFile = QStringLiteral("C");
    QMap<QString, QString> tabellaMappatura;
    bool rigaRiporto = false;
    bool rigaTotali = false;
};

// Balances and account cards of the accounts a selector names, read from a journal the caller
// built and keeps alive. Selectors: an account number, a cost centre (".", "," or ";"), a
// segment (":A", "::B"), "Gr=" a group anywhere in the account's group path, "BClass=" a base
// class or "Map=" a mapping code; each with "|" alternatives of wildcard patterns, ":" segment
// parts that each restrict their level, and after "&" a filter on the contra account. A
// selector that names nothing selects nothing. GUI thread only.
class QueryConti
{
public:
    // Sums columns: opening, debit, credit, balance, movement; 6 to 10 the same in the
    // account currency.
    enum Colonna : int
    {
        ColApertura = 1,
        ColDare = 2,
        ColAvere = 3,
        ColSaldo = 4,
        ColMovimento = 5,
        ColAperturaDivisa = 6,
        ColDareDivisa = 7,
        ColAvereDivisa = 8,
        ColSaldoDivisa = 9,
        ColMovimentoDivisa = 10,
    };

    explicit QueryConti(const JournalTransactions *journal);

    // Appends the journal positions of the selected rows, in journal order.
    void queryAccountBalance(const QueryContiOpzioni &options, QVector<int> &positions) const;
    [[nodiscard]] ContCampo CalcolaSaldi(const QueryContiOpzioni &options,
                                         const QVector<int> &positions) const;
    [[nodiscard]] ContCampo GetSaldi(const QueryContiOpzioni &options) const;
    [[nodiscard]] ListaRighe SchedaConto(const QueryContiOpzioni &options) const;

    // True at the first alternative that matches the whole text.
    [[nodiscard]] static bool Corrisponde(const QStringList &alternatives,
                                          WildcardMatcher &matcher, const QString &text);

private:
    const JournalTransactions *m_journal;
};
