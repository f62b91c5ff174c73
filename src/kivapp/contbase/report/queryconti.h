#pragma once

#include "contcampo.h"
#include "listarighe.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class ContBase;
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
// selector that names nothing selects nothing.
//
// The rows are found through an index by account, made at the first query on a journal's
// rows and kept while the journal's generation stays: any change of them (a rebuild, a
// reset, a written cell) makes the next query index them again. The index holds no share of
// the rows, so a journal rebuilt or emptied gives its old rows back at once; the index itself
// (a few dozen bytes per row) goes at the next query or with this object. Copies share the
// index. GUI thread only.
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

    // VAT sums columns: taxable amount, VAT amount, VAT due (posted to the credit of the VAT
    // account) and VAT recoverable (posted to its debit).
    enum ColonnaIva : int
    {
        ColIvaImponibile = 1,
        ColIvaImporto = 2,
        ColIvaDovuta = 3,
        ColIvaRecuperabile = 4,
    };

    explicit QueryConti(const JournalTransactions *journal);
    ~QueryConti();
    QueryConti(const QueryConti &other);
    QueryConti &operator=(const QueryConti &other);

    // Appends the journal positions of the selected rows, in journal order.
    void queryAccountBalance(const QueryContiOpzioni &options, QVector<int> &positions) const;
    // The journal positions of the rows of the account numbered exactly accountId (accounts,
    // not cost centres) with the given value and file origins, in journal order: what
    // queryAccountBalance appends for a selector that is that plain number, without a selector
    // to parse or groups to test. A script asks the balances of a thousand accounts this way.
    void accountPositions(const QString &accountId, int valueOrigin, const QString &fileOrigin,
                          QVector<int> &positions) const;
    // The same selection by testing every journal row in turn, without the index: the plain
    // reading the index must always agree with.
    void queryAccountBalanceFullScan(const QueryContiOpzioni &options,
                                     QVector<int> &positions) const;
    [[nodiscard]] ContCampo CalcolaSaldi(const QueryContiOpzioni &options,
                                         const QVector<int> &positions) const;
    [[nodiscard]] ContCampo GetSaldi(const QueryContiOpzioni &options) const;
    // The VAT of the transactions whose VAT code, without brackets and minus sign, matches the
    // selector's "|" alternatives of wildcard patterns: the journal's VAT rows (one for each
    // transaction that names a code, when the journal was made with its VAT option) of the
    // options' value and file origin, dated in the period (an undated one only when there is
    // no start date), each counted as the VAT summary counts a transaction. A transaction the
    // accounting leaves out of its balances counts nothing: accounting reads the rows for
    // that. A sum of zero is absent.
    [[nodiscard]] ContCampo CalcolaSaldiIva(const QueryContiOpzioni &options,
                                            ContBase &accounting) const;
    [[nodiscard]] ListaRighe SchedaConto(const QueryContiOpzioni &options) const;
    // The card of the given rows (journal positions in journal order).
    [[nodiscard]] ListaRighe SchedaConto(const QueryContiOpzioni &options,
                                         const QVector<int> &positions) const;

    // True at the first alternative that matches the whole text.
    [[nodiscard]] static bool Corrisponde(const QStringList &alternatives,
                                          WildcardMatcher &matcher, const QString &text);

private:
    struct Indice;
    [[nodiscard]] const Indice *IndiceCorrente() const;

    const JournalTransactions *m_journal;
    mutable std::shared_ptr<const Indice> m_indice;
};
