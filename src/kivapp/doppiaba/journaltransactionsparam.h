#pragma once

#include "datiselezionaperiodo.h"
#include "parametridlgxml.h"

#include <QSet>
#include <QString>

class QDebug;
class QDomElement;
class QDomNode;

// The options of one journal build: which kinds of rows the builder makes, how many previous
// years it takes, the period that limits its dated extra rows and an optional selection of
// accounts. Embedded as a value in every journal builder; the callers set the fields directly
// before a build. Only some of the options have an XML form (those a stored composition
// keeps); the others keep their values when a record is read from XML. Value type, GUI
// thread.
class JournalTransactionsParam : public ParametriDlgXML
{
public:
    static const QString Elemento; // "JournalTransactionsParam"

    JournalTransactionsParam() = default;
    JournalTransactionsParam(const JournalTransactionsParam &) = default;
    JournalTransactionsParam &operator=(const JournalTransactionsParam &) = default;
    ~JournalTransactionsParam() override = default;

    // Every option and the base fields back to their initial values, the period reset; the
    // selected accounts are kept.
    void Reset() override;
    // Reads the child "JournalTransactionsParam" of node, or node itself when it has none; a
    // missing key leaves its field as it was, a null node changes nothing.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const JournalTransactionsParam &other) const;
    bool operator!=(const JournalTransactionsParam &other) const { return !(*this == other); }

    // When set: the date of the opening rows is its start, the budget repetitions end at its
    // end and the yearly budgets are spread over its months.
    DatiSelezionaPeriodo periodoComplessivo;
    bool addOpeningAmounts = false;
    bool addTransactions = false;
    bool addVatInfo = false;
    bool addSegmenti = false;
    bool addSeparateLineForCostCenters = false;
    bool addBudget = false;
    bool addBudgetOpeningAmounts = true;
    bool addAccountInfo = false;
    bool addClosingEntries = false;
    bool includiAnnoPrecedente = false;
    int maxNrAnniPrecedenti = 1;
    // When not empty, only rows of these account ids (and only these cost centres) are kept.
    QSet<QString> selectedAccounts;
};

QDebug operator<<(QDebug debug, const JournalTransactionsParam &record);
