/*
 * Holds a report's style choices: plain settings, and a map of style objects by id that the record
 * owns and deletes. One table of fields drives copying, assigning, reading, writing and comparing
 * the plain settings, while the styles go through their own parameter methods. Copies are deep, so
 * no two records share a style object. Reading XML fills styles that are already registered and
 * creates none, so RegistraStiliStandard or RegistraBuilder has to run before LeggiDaXml.
 */
#include "datistilereport.h"

#include "paramstyle.h"
#include "styleclassic1.h"
#include "stylecolor1.h"
#include "stylecolor2.h"
#include "stylecolor3.h"
#include "stylecolor4.h"
#include "styledefault.h"
#include "styletable.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <typeinfo>

const QString DatiStileReport::Elemento = QStringLiteral("datiStileReport");

namespace {

// Element names of the saved form, used for both writing and reading; renaming one cuts off the
// style parameters saved under the old name.
const QString kBuildersList = QStringLiteral("buildersList");
const QString kBuilder = QStringLiteral("builder");
const QString kId = QStringLiteral("id");
const QString kStyleBuilder = QStringLiteral("styleBuilder");

using Record = DatiStileReport;

// The fields in the order of the element; each kind is written with its own serialiser.
enum class Kind
{
    Int,
    Bool,
    Text
};
// Of the three member pointers a row sets the one its kind names and leaves the others null; using
// a null one is undefined, so kind must be tested first. A new kind needs a case in each switch
// over the table.
struct Field
{
    Kind kind;
    const char *name;
    int Record::*intMember;
    bool Record::*boolMember;
    QString Record::*textMember;
};

// A plain setting missing from this table is not copied, saved or compared, because the copy
// constructor and the other methods go through these rows instead of naming members. The names are
// also the XML element names.
const Field kFields[] = {
    {Kind::Int, "stileSelezionato", &Record::stileSelezionato, nullptr, nullptr},
    {Kind::Text, "csFileStileEsterno", nullptr, nullptr, &Record::csFileStileEsterno},
    {Kind::Bool, "rimuoviFormattazioneBase", nullptr, &Record::rimuoviFormattazioneBase, nullptr},
    {Kind::Bool, "rimuoviEsclusioneRighe", nullptr, &Record::rimuoviEsclusioneRighe, nullptr},
    {Kind::Text, "csOrientamento", nullptr, nullptr, &Record::csOrientamento},
    {Kind::Text, "csOrientamentoAuto", nullptr, nullptr, &Record::csOrientamentoAuto},
    {Kind::Bool, "stampaMessaggiErrore", nullptr, &Record::stampaMessaggiErrore, nullptr},
    {Kind::Int, "nZoom", &Record::nZoom, nullptr, nullptr},
    {Kind::Bool, "visualizzaCentesimi", nullptr, &Record::visualizzaCentesimi, nullptr},
    {Kind::Bool, "visualizzaImportiZero", nullptr, &Record::visualizzaImportiZero, nullptr},
    {Kind::Bool, "visualizzaInRossoNegativi", nullptr, &Record::visualizzaInRossoNegativi, nullptr},
    {Kind::Bool, "dividiPerMille", nullptr, &Record::dividiPerMille, nullptr},
    {Kind::Text, "csFormatoNumeroNegativo", nullptr, nullptr, &Record::csFormatoNumeroNegativo},
    {Kind::Text, "csFormatoZero", nullptr, nullptr, &Record::csFormatoZero},
    {Kind::Bool, "visualizzaImportiDivisaBase", nullptr, &Record::visualizzaImportiDivisaBase,
     nullptr},
};

// A new style of the same kind as source, with source's parameters; null for a kind these
// settings do not know.
IStyleBuilder *CopiaStile(const IStyleBuilder &source)
{
    IStyleBuilder *copy = nullptr;
    // Taken from a reference, typeid gives the object's actual class, and the comparisons match
    // that class exactly. A style derived from one of these is therefore an unknown kind, and the
    // order of the tests does not matter.
    const std::type_info &kind = typeid(source);
    if (kind == typeid(StyleDefault))
        copy = new StyleDefault;
    else if (kind == typeid(StyleColor1))
        copy = new StyleColor1;
    else if (kind == typeid(StyleColor2))
        copy = new StyleColor2;
    else if (kind == typeid(StyleClassic1))
        copy = new StyleClassic1;
    else if (kind == typeid(StyleColor3))
        copy = new StyleColor3;
    else if (kind == typeid(StyleColor4))
        copy = new StyleColor4;
    else if (kind == typeid(StyleBuilder))
        copy = new StyleBuilder;
    else if (kind == typeid(StyleTable))
        copy = new StyleTable(static_cast<const StyleTable &>(source).GetTable());
    if (!copy)
        return nullptr;
    // Through the saved form, which carries every parameter, also those added by reading.
    QDomDocument scratch;
    QDomElement root = scratch.createElement(QStringLiteral("copy"));
    scratch.appendChild(root);
    source.WriteParameters(root);
    copy->ReadParameters(root);
    return copy;
}

// Compares the parameters by value, not by address. The key sets are compared first, so each key
// of the first map is sure to have an entry in the second when it is looked up.
bool StessiParametri(const IStyleBuilder &a, const IStyleBuilder &b)
{
    const QMap<int, ParamStyle *> pa = a.GetParameters();
    const QMap<int, ParamStyle *> pb = b.GetParameters();
    if (pa.keys() != pb.keys())
        return false;
    for (auto it = pa.cbegin(); it != pa.cend(); ++it)
        if (*it.value() != *pb.value(it.key()))
            return false;
    return true;
}

} // namespace

DatiStileReport::DatiStileReport() = default;

DatiStileReport::DatiStileReport(const DatiStileReport &other) : ParametriDlgXML(other)
{
    for (const Field &field : kFields) {
        switch (field.kind) {
        case Kind::Int:
            this->*field.intMember = other.*field.intMember;
            break;
        case Kind::Bool:
            this->*field.boolMember = other.*field.boolMember;
            break;
        case Kind::Text:
            this->*field.textMember = other.*field.textMember;
            break;
        }
    }
    // The styles are duplicated rather than their pointers copied, since both records delete what
    // their maps hold.
    CopiaStili(other);
}

DatiStileReport &DatiStileReport::operator=(const DatiStileReport &other)
{
    // Assigning a record to itself would otherwise rebuild all its styles for nothing and
    // invalidate pointers to them held elsewhere.
    if (&other == this)
        return *this;
    // The full copy is made before anything here is changed, so the old styles are deleted only
    // once the new ones exist.
    DatiStileReport copy(other);
    ParametriDlgXML::operator=(copy);
    for (const Field &field : kFields) {
        switch (field.kind) {
        case Kind::Int:
            this->*field.intMember = copy.*field.intMember;
            break;
        case Kind::Bool:
            this->*field.boolMember = copy.*field.boolMember;
            break;
        case Kind::Text:
            this->*field.textMember = copy.*field.textMember;
            break;
        }
    }
    // Clearing must come before the swap, or it would delete the new styles. After the swap the
    // temporary copy holds an empty map, and its destructor deletes nothing.
    ClearBuilders();
    m_builders.swap(copy.m_builders);
    return *this;
}

DatiStileReport::~DatiStileReport()
{
    ClearBuilders();
}

// Expects an empty map, as in the copy constructor: inserting over an existing id would lose the
// old style without deleting it. Null entries and styles of an unknown kind are left out, so the
// copy can hold fewer ids than other.
void DatiStileReport::CopiaStili(const DatiStileReport &other)
{
    for (auto it = other.m_builders.cbegin(); it != other.m_builders.cend(); ++it) {
        if (IStyleBuilder *copy = it.value() ? CopiaStile(*it.value()) : nullptr)
            m_builders.insert(it.key(), copy);
    }
}

void DatiStileReport::ClearBuilders()
{
    // This deletes the objects but leaves their pointers in the map, so the map has to be emptied
    // straight after.
    qDeleteAll(m_builders);
    m_builders.clear();
}

// Takes ownership of builder and deletes the style registered under the id before. A null builder
// removes the id, so the map gets no null entries, which ScriviInXml and the comparison rely on
// when they dereference them.
void DatiStileReport::RegistraBuilder(int id, IStyleBuilder *builder)
{
    IStyleBuilder *old = m_builders.value(id);
    // Registering the same object again must not delete it. This also covers a null builder for an
    // id that is not registered.
    if (old == builder)
        return;
    delete old;
    if (builder)
        m_builders.insert(id, builder);
    else
        m_builders.remove(id);
}

// The ids are what the XML stores, so renumbering would give saved parameters to a different
// style. Earlier styles are deleted and the selection goes back to 2, StyleColor2, so a call after
// LeggiDaXml would discard what was read.
void DatiStileReport::RegistraStiliStandard()
{
    ClearBuilders();
    RegistraBuilder(0, new StyleDefault);
    RegistraBuilder(1, new StyleColor1);
    RegistraBuilder(2, new StyleColor2);
    RegistraBuilder(3, new StyleClassic1);
    RegistraBuilder(4, new StyleColor3);
    RegistraBuilder(5, new StyleColor4);
    stileSelezionato = 2;
}

void DatiStileReport::Reset()
{
    // Resets the base record's fields; the settings in kFields and the registered styles keep
    // their values.
    ParametriDlgXML::Reset();
}

void DatiStileReport::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // The node may be the record's own element or its parent; if no child has the name, the node
    // itself is read.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    for (const Field &field : kFields) {
        const QString name = QLatin1String(field.name);
        switch (field.kind) {
        case Kind::Int:
            XmlSerialiser::XmlToInt(source, name, this->*field.intMember);
            break;
        case Kind::Bool:
            XmlSerialiser::XmlToBool(source, name, this->*field.boolMember);
            break;
        case Kind::Text:
            XmlSerialiser::XmlToString(source, name, this->*field.textMember);
            break;
        }
    }
    const QDomElement list = source.firstChildElement(kBuildersList);
    for (QDomElement builder = list.firstChildElement(kBuilder); !builder.isNull();
         builder = builder.nextSiblingElement(kBuilder)) {
        const QDomElement parameters = builder.firstChildElement(kStyleBuilder);
        // An entry without an id has to be skipped, because id starts at 0 and its parameters
        // would otherwise go to the style registered as 0.
        if (builder.firstChildElement(kId).isNull() || parameters.isNull())
            continue;
        int id = 0;
        XmlSerialiser::XmlToInt(builder, kId, id);
        // Parameters saved under an id that is not registered here are passed over.
        if (IStyleBuilder *style = m_builders.value(id))
            style->ReadParameters(parameters);
    }
}

QDomElement DatiStileReport::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    for (const Field &field : kFields) {
        const QString name = QLatin1String(field.name);
        switch (field.kind) {
        case Kind::Int:
            XmlSerialiser::LongToXml(name, this->*field.intMember, element);
            break;
        case Kind::Bool:
            XmlSerialiser::BoolToXml(name, this->*field.boolMember, element);
            break;
        case Kind::Text:
            XmlSerialiser::StringToXml(name, this->*field.textMember, element);
            break;
        }
    }
    // Each style becomes one builder element holding its id and a styleBuilder element with its
    // parameters, the two children LeggiDaXml requires. The style's class is not written; the id
    // alone links the parameters to a style.
    QDomElement list = XmlSerialiser::AppendElement(element, kBuildersList, QString());
    for (auto it = m_builders.cbegin(); it != m_builders.cend(); ++it) {
        QDomElement builder = XmlSerialiser::AppendElement(list, kBuilder, QString());
        XmlSerialiser::LongToXml(kId, it.key(), builder);
        QDomElement outer = XmlSerialiser::AppendElement(builder, kStyleBuilder, QString());
        it.value()->WriteParameters(outer);
    }
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    // The base record's element, when there is one, has been copied into this element's document
    // with its whole subtree.
    return element;
}

bool DatiStileReport::operator==(const DatiStileReport &other) const
{
    if (!ParametriDlgXML::operator==(other))
        return false;
    for (const Field &field : kFields) {
        switch (field.kind) {
        case Kind::Int:
            if (this->*field.intMember != other.*field.intMember)
                return false;
            break;
        case Kind::Bool:
            if (this->*field.boolMember != other.*field.boolMember)
                return false;
            break;
        case Kind::Text:
            if (this->*field.textMember != other.*field.textMember)
                return false;
            break;
        }
    }
    // Equal key sets are required before the loop, which looks up each id in the other map and
    // dereferences the result.
    if (m_builders.keys() != other.m_builders.keys())
        return false;
    for (auto it = m_builders.cbegin(); it != m_builders.cend(); ++it) {
        const IStyleBuilder *mine = it.value();
        const IStyleBuilder *theirs = other.m_builders.value(it.key());
        // The class is compared too, so a StyleColor1 and a StyleColor2 under the same id differ
        // even if their parameters are equal.
        if (typeid(*mine) != typeid(*theirs) || !StessiParametri(*mine, *theirs))
            return false;
    }
    return true;
}

QDebug operator<<(QDebug debug, const DatiStileReport &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    // An indent of -1 makes Qt add no line breaks or spaces, which keeps the record compact in the
    // log.
    debug.nospace() << "DatiStileReport(" << document.toString(-1) << ')';
    return debug;
}
