/*
 * Resets, stores, reads back and compares the flat-rate parameters. The four rates are handled
 * through one table that pairs each element name with its field, so the loops for resetting,
 * reading, writing and comparing cannot drift apart. The base class and the period object handle
 * their own parts, called from the same methods.
 */
#include "resocontoivachasaldoparam.h"

#include "cdecimal.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <iterator>

const QString ResocontoIvaChASaldoParam::Elemento = QStringLiteral("resocontoIvaChASaldoParam");

namespace {

const QString kPeriodo = QStringLiteral("periodo");

// The rates in the order of the stored element.
struct Aliquota
{
    const char *name;
    double ResocontoIvaChASaldoParam::*field;
};

// The position is also the figure index of GetAliquota and SetAliquota: index 1 is
// percentualeAliquota2, figure 331. Reordering the rows would hand out the wrong rates, and
// renaming one would lose the value in stored files.
const Aliquota kAliquote[] = {
    {"percentualeAliquota1", &ResocontoIvaChASaldoParam::percentualeAliquota1},
    {"percentualeAliquota2", &ResocontoIvaChASaldoParam::percentualeAliquota2},
    {"percentualeAliquota1_2010", &ResocontoIvaChASaldoParam::percentualeAliquota1_2010},
    {"percentualeAliquota2_2010", &ResocontoIvaChASaldoParam::percentualeAliquota2_2010},
};

} // namespace

ResocontoIvaChASaldoParam::ResocontoIvaChASaldoParam()
{
    Reset();
}

void ResocontoIvaChASaldoParam::Reset()
{
    ParametriDlgXML::Reset();
    for (const Aliquota &rate : kAliquote)
        this->*rate.field = 0.0;
    periodo.Reset();
}

void ResocontoIvaChASaldoParam::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts both the parent of the stored element and the element itself, so the result of
    // ScriviInXml can be passed straight back.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);
    for (const Aliquota &rate : kAliquote)
        XmlSerialiser::XmlToDouble(source, QString::fromLatin1(rate.name), this->*rate.field);
    const QDomElement period = source.firstChildElement(kPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
}

QDomElement ResocontoIvaChASaldoParam::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument owner = element.ownerDocument();
    for (const Aliquota &rate : kAliquote)
        XmlSerialiser::DecimalToXml(QString::fromLatin1(rate.name), CDecimal(this->*rate.field),
                                    element);
    QDomElement period = owner.createElement(kPeriodo);
    // The period builds its element in a document of its own, so a deep copy is imported into this
    // one before it is appended; the base element below is treated alike.
    period.appendChild(owner.importNode(periodo.ScriviInXml(), true));
    element.appendChild(period);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(owner.importNode(base, true));
    return element;
}

double ResocontoIvaChASaldoParam::GetAliquota(int figura) const
{
    // The cast keeps the comparison between signed integers; with four rows the valid indexes are
    // 0 to 3.
    if (figura < 0 || figura >= int(std::size(kAliquote)))
        return 0.0;
    return this->*kAliquote[figura].field;
}

void ResocontoIvaChASaldoParam::SetAliquota(int figura, double value)
{
    if (figura >= 0 && figura < int(std::size(kAliquote)))
        this->*kAliquote[figura].field = value;
}

bool ResocontoIvaChASaldoParam::operator==(const ResocontoIvaChASaldoParam &other) const
{
    // Rates are compared exactly, with no tolerance, so even a tiny difference makes two records
    // unequal.
    for (const Aliquota &rate : kAliquote) {
        if (this->*rate.field != other.*rate.field)
            return false;
    }
    return periodo == other.periodo && ParametriDlgXML::operator==(other);
}

QDebug operator<<(QDebug debug, const ResocontoIvaChASaldoParam &record)
{
    // Restores the caller's spacing on return, which nospace would otherwise leave switched off.
    QDebugStateSaver saver(debug);
    debug.nospace() << "ResocontoIvaChASaldoParam(" << record.percentualeAliquota1 << ", "
                    << record.percentualeAliquota2 << ", " << record.percentualeAliquota1_2010
                    << ", " << record.percentualeAliquota2_2010 << ", " << record.periodo << ')';
    return debug;
}
