/*
 * Resets, reads, writes, compares and prints the options of a journal build. Writing and reading
 * share one set of keys, covering eight plain options and the period, with the base class handling
 * its own fields. VAT rows, budget openings, closing entries and the selected accounts have no
 * key, yet they count in the comparison, so a record written and read back into a new one can
 * differ from its source.
 */
#include "journaltransactionsparam.h"

#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString JournalTransactionsParam::Elemento = QStringLiteral("JournalTransactionsParam");

namespace {

// These texts are the stored format: after a change to one, records written before no longer
// supply that option, and its field keeps the value it had before reading.
const QString KeyAccountInfo = QStringLiteral("addAccountInfo");
const QString KeyBudget = QStringLiteral("addBudget");
const QString KeyOpening = QStringLiteral("addOpeningAmounts");
const QString KeyCostCenters = QStringLiteral("addSeparateLineForCostCenters");
const QString KeySegments = QStringLiteral("addSegmenti");
const QString KeyTransactions = QStringLiteral("addTransactions");
const QString KeyPreviousYear = QStringLiteral("includiAnnoPrecedente");
const QString KeyMaxYears = QStringLiteral("maxNrAnniPrecedenti");
const QString KeyPeriod = QStringLiteral("periodoComplessivo");

} // namespace

void JournalTransactionsParam::Reset()
{
    ParametriDlgXML::Reset();
    periodoComplessivo.Reset();
    addOpeningAmounts = false;
    addTransactions = false;
    addVatInfo = false;
    addSegmenti = false;
    addSeparateLineForCostCenters = false;
    addBudget = false;
    // Budget openings start switched on, unlike the other flags here. The values repeat the
    // initialisers in the class, so a changed default has to be changed in both places.
    addBudgetOpeningAmounts = true;
    addAccountInfo = false;
    addClosingEntries = false;
    includiAnnoPrecedente = false;
    maxNrAnniPrecedenti = 1;
}

void JournalTransactionsParam::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts either level: given a parent that holds the options element, source is that child;
    // given the options element itself, the search finds nothing and source stays node.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);
    XmlSerialiser::XmlToBool(source, KeyAccountInfo, addAccountInfo);
    XmlSerialiser::XmlToBool(source, KeyBudget, addBudget);
    XmlSerialiser::XmlToBool(source, KeyOpening, addOpeningAmounts);
    XmlSerialiser::XmlToBool(source, KeyCostCenters, addSeparateLineForCostCenters);
    XmlSerialiser::XmlToBool(source, KeySegments, addSegmenti);
    XmlSerialiser::XmlToBool(source, KeyTransactions, addTransactions);
    XmlSerialiser::XmlToBool(source, KeyPreviousYear, includiAnnoPrecedente);
    XmlSerialiser::XmlToInt(source, KeyMaxYears, maxNrAnniPrecedenti);
    // The element under this key is a wrapper around the period's own element, as ScriviInXml
    // builds it. Without it the period keeps its earlier value.
    const QDomElement period = source.firstChildElement(KeyPeriod);
    if (!period.isNull())
        periodoComplessivo.LeggiDaXml(period);
}

QDomElement JournalTransactionsParam::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::BoolToXml(KeyAccountInfo, addAccountInfo, element);
    XmlSerialiser::BoolToXml(KeyBudget, addBudget, element);
    XmlSerialiser::BoolToXml(KeyOpening, addOpeningAmounts, element);
    XmlSerialiser::BoolToXml(KeyCostCenters, addSeparateLineForCostCenters, element);
    XmlSerialiser::BoolToXml(KeySegments, addSegmenti, element);
    XmlSerialiser::BoolToXml(KeyTransactions, addTransactions, element);
    XmlSerialiser::BoolToXml(KeyPreviousYear, includiAnnoPrecedente, element);
    XmlSerialiser::LongToXml(KeyMaxYears, maxNrAnniPrecedenti, element);
    QDomDocument document = element.ownerDocument();
    QDomElement period = document.createElement(KeyPeriod);
    // The period builds its element without knowing this document, so importNode makes a copy that
    // belongs here; true takes the children along, without which the dates would be lost. The base
    // fields below go the same way.
    period.appendChild(document.importNode(periodoComplessivo.ScriviInXml(), true));
    element.appendChild(period);
    element.appendChild(document.importNode(ParametriDlgXML::ScriviInXml(), true));
    return element;
}

bool JournalTransactionsParam::operator==(const JournalTransactionsParam &other) const
{
    // Fields count even when another option makes them idle: with previous years off in both
    // records, maxima of 1 and 2 still compare unequal. A new option must be added here, or
    // records differing only in it pass as equal.
    return ParametriDlgXML::operator==(other) && periodoComplessivo == other.periodoComplessivo &&
           addOpeningAmounts == other.addOpeningAmounts &&
           addTransactions == other.addTransactions && addVatInfo == other.addVatInfo &&
           addSegmenti == other.addSegmenti &&
           addSeparateLineForCostCenters == other.addSeparateLineForCostCenters &&
           addBudget == other.addBudget &&
           addBudgetOpeningAmounts == other.addBudgetOpeningAmounts &&
           addAccountInfo == other.addAccountInfo && addClosingEntries == other.addClosingEntries &&
           includiAnnoPrecedente == other.includiAnnoPrecedente &&
           maxNrAnniPrecedenti == other.maxNrAnniPrecedenti &&
           selectedAccounts == other.selectedAccounts;
}

QDebug operator<<(QDebug debug, const JournalTransactionsParam &record)
{
    // Restores the caller's spacing on return, since nospace() changes the stream itself. The cast
    // at the end picks the base class's operator; without it this one would call itself endlessly.
    QDebugStateSaver saver(debug);
    debug.nospace() << "JournalTransactionsParam(opening " << record.addOpeningAmounts
                    << ", transactions " << record.addTransactions << ", vat " << record.addVatInfo
                    << ", segments " << record.addSegmenti << ", cost-centre rows "
                    << record.addSeparateLineForCostCenters << ", budget " << record.addBudget
                    << ", budget openings " << record.addBudgetOpeningAmounts << ", account info "
                    << record.addAccountInfo << ", closing entries " << record.addClosingEntries
                    << ", previous years " << record.includiAnnoPrecedente << " max "
                    << record.maxNrAnniPrecedenti << ", selected " << record.selectedAccounts
                    << ", period " << record.periodoComplessivo << ", "
                    << static_cast<const ParametriDlgXML &>(record) << ')';
    return debug;
}
