/*
 * Fills, reads and writes the options of one export. The constructor lays the defaults of a format
 * over the initialisers in the class; after that the parameters of an external command or a stored
 * XML element can overwrite single fields. Reading and writing the XML run over the same table of
 * keys and member pointers, so the two directions agree without further care. Fields that are not
 * in that table, such as the format code and the selected rows, are not stored by it and have to
 * be set again after a reload.
 */
#include "convertto_parametri.h"

#include "parseflagletter.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <initializer_list>
#include <utility>

const QString ConvertTo_Parametri::Elemento = QStringLiteral("ArchiviaOpzioni");

namespace {

using OpzioneLettera = std::pair<char, bool ConvertTo_Parametri::*>;

// Hands the same parameter value to ParseFlagLetter once per listed letter, together with the bool
// that the letter governs. An absent key returns before a flag is touched, so the defaults stand.
void ApplicaLettere(ConvertTo_Parametri &record, const ParametriDlgCC::ParametriComando &parameters,
                  const char *key, std::initializer_list<OpzioneLettera> letters)
{
    const auto it = parameters.constFind(QLatin1String(key));
    if (it == parameters.constEnd())
        return;
    for (const OpzioneLettera &letter : letters)
        kiv::ParseFlagLetter(it.value(), QLatin1Char(letter.first), record.*(letter.second));
}

// The stored fields in the order the element lists them.
enum class GenereOpzione
{
    Text,
    Flag,
    Number
};

// Exactly one of the three member pointers is set, the one that kind stands for. The other two are
// null, so kind has to be tested before one is used.
struct OpzioneSalvata
{
    const char *key;
    GenereOpzione kind;
    QString ConvertTo_Parametri::*text;
    bool ConvertTo_Parametri::*flag;
    int ConvertTo_Parametri::*number;
};

// The three makers tie kind to the matching pointer, which keeps the table below from pairing,
// say, Flag with a text field.
constexpr OpzioneSalvata OpzTesto(const char *key, QString ConvertTo_Parametri::*field)
{
    return {key, GenereOpzione::Text, field, nullptr, nullptr};
}
constexpr OpzioneSalvata OpzFlag(const char *key, bool ConvertTo_Parametri::*field)
{
    return {key, GenereOpzione::Flag, nullptr, field, nullptr};
}
constexpr OpzioneSalvata OpzNumero(const char *key, int ConvertTo_Parametri::*field)
{
    return {key, GenereOpzione::Number, nullptr, nullptr, field};
}

using OpzP = ConvertTo_Parametri;
// The order here is the order of the written elements. A new stored option needs a line here and
// nothing in the two XML methods. Changing a key makes values stored under the old one go unread.
const OpzioneSalvata OpzioniSalvate[] = {
    OpzTesto("csFileName", &OpzP::csFileName),
    OpzTesto("csIntestazione1", &OpzP::csIntestazione1),
    OpzTesto("csIntestazione2", &OpzP::csIntestazione2),
    OpzTesto("csIntestazione3", &OpzP::csIntestazione3),
    OpzFlag("shellExecute", &OpzP::shellExecute),
    OpzFlag("conTitoliColonne", &OpzP::conTitoliColonne),
    OpzFlag("conTableBorder", &OpzP::conTableBorder),
    OpzFlag("useStyleSheet", &OpzP::useStyleSheet),
    OpzFlag("useInternalStyleSheet", &OpzP::useInternalStyleSheet),
    OpzFlag("embedStyleSheet", &OpzP::embedStyleSheet),
    OpzTesto("csFileNameStyleSheet", &OpzP::csFileNameStyleSheet),
    OpzFlag("includiFieldList", &OpzP::includiFieldList),
    OpzFlag("soloColonneVisibili", &OpzP::soloColonneVisibili),
    OpzFlag("esportaComeDati", &OpzP::esportaComeDati),
    OpzFlag("conSaltoPagina", &OpzP::conSaltoPagina),
    OpzNumero("maxNrPeriodi", &OpzP::maxNrPeriodi),
    OpzFlag("includiStyleList", &OpzP::includiStyleList),
    OpzFlag("includiViewList", &OpzP::includiViewList),
    OpzFlag("creaNomiCelle", &OpzP::creaNomiCelle),
    OpzFlag("creaNomiTabelle", &OpzP::creaNomiTabelle),
    OpzFlag("usaNomiXML", &OpzP::usaNomiXML),
    OpzFlag("proteggiTabelle", &OpzP::proteggiTabelle),
    OpzFlag("numerazionePagineProgressiva", &OpzP::numerazionePagineProgressiva),
    OpzTesto("formatoPagina", &OpzP::formatoPagina),
    OpzFlag("conNumeroPagina", &OpzP::conNumeroPagina),
    OpzFlag("conData", &OpzP::conData),
    OpzFlag("includiStat", &OpzP::includiStat),
    OpzFlag("ricalcolaTutto", &OpzP::ricalcolaTutto),
};

} // namespace

// The member initialisers have already run, so each case lists just what differs from them. A code
// without a case keeps the common defaults.
ConvertTo_Parametri::ConvertTo_Parametri(int formato) : tipoFormato(formato)
{
    switch (formato) {
    case 1:
        conIndice = true;
        break;
    case 3:
        shellExecute = false;
        // Format 3 takes over all that format 2 sets: it ends with shellExecute,
        // soloColonneVisibili and useStyleSheet off and includiFieldList on, while format 2 leaves
        // shellExecute on.
        Q_FALLTHROUGH();
    case 2:
        includiFieldList = true;
        soloColonneVisibili = false;
        useStyleSheet = false;
        break;
    case 6:
        soloColonneVisibili = false;
        esportaComeDati = true;
        break;
    default:
        break;
    }
}

// The base reads its part first. Some fields are reachable through several keys:
// soloColonneVisibili is 'D' for HTML but 'A' for XML and text. The groups are applied in the
// order below, so when several keys are present a later one can overwrite what an earlier one set.
void ConvertTo_Parametri::LeggiDaParametriComando(const ParametriComando &parameters)
{
    ParametriDlgXML::LeggiDaParametriComando(parameters);
    auto it = parameters.constFind(QStringLiteral("cmd_p1"));
    if (it != parameters.constEnd())
        csFileName = it.value();
    it = parameters.constFind(QStringLiteral("export_ss"));
    if (it != parameters.constEnd())
        csFileNameStyleSheet = it.value();

    ApplicaLettere(*this, parameters, "export_include",
                 {{'A', &OpzP::ricalcolaTutto}, {'B', &OpzP::includiStat}});
    ApplicaLettere(*this, parameters, "export_op_html",
                 {{'A', &OpzP::useStyleSheet},
                  {'B', &OpzP::useInternalStyleSheet},
                  {'C', &OpzP::embedStyleSheet},
                  {'D', &OpzP::soloColonneVisibili},
                  {'E', &OpzP::conTableBorder},
                  {'F', &OpzP::conTitoliColonne},
                  {'G', &OpzP::conSaltoPagina},
                  {'H', &OpzP::esportaComeDati}});
    ApplicaLettere(*this, parameters, "export_op_excel",
                 {{'A', &OpzP::creaNomiCelle},
                  {'B', &OpzP::creaNomiTabelle},
                  {'C', &OpzP::usaNomiXML},
                  {'D', &OpzP::proteggiTabelle}});
    ApplicaLettere(*this, parameters, "export_op_xml",
                 {{'A', &OpzP::soloColonneVisibili},
                  {'B', &OpzP::includiViewList},
                  {'C', &OpzP::esportaComeDati}});
    ApplicaLettere(*this, parameters, "export_op_txt",
                 {{'A', &OpzP::soloColonneVisibili}, {'B', &OpzP::esportaComeDati}});
}

void ConvertTo_Parametri::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts the parent of the element as well as the element itself: if node has no direct child
    // of that name, node is taken as the source.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);
    for (const OpzioneSalvata &field : OpzioniSalvate) {
        const QString key = QLatin1String(field.key);
        switch (field.kind) {
        case GenereOpzione::Text:
            XmlSerialiser::XmlToString(source, key, this->*(field.text));
            break;
        case GenereOpzione::Flag:
            XmlSerialiser::XmlToBool(source, key, this->*(field.flag));
            break;
        case GenereOpzione::Number:
            XmlSerialiser::XmlToInt(source, key, this->*(field.number));
            break;
        }
    }
}

QDomElement ConvertTo_Parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    for (const OpzioneSalvata &field : OpzioniSalvate) {
        const QString key = QLatin1String(field.key);
        switch (field.kind) {
        case GenereOpzione::Text:
            XmlSerialiser::StringToXml(key, this->*(field.text), element);
            break;
        case GenereOpzione::Flag:
            XmlSerialiser::BoolToXml(key, this->*(field.flag), element);
            break;
        case GenereOpzione::Number:
            XmlSerialiser::LongToXml(key, this->*(field.number), element);
            break;
        }
    }
    // The base builds an element of its own. importNode makes a deep copy that belongs to the
    // document of this element, and that copy is appended.
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(element.ownerDocument().importNode(base, true));
    return element;
}

QDebug operator<<(QDebug debug, const ConvertTo_Parametri &record)
{
    // nospace() changes the caller's stream; the saver puts its settings back on return.
    QDebugStateSaver saver(debug);
    QDomDocument document;
    // The stored fields are shown through their XML form. Format and selection are not part of it
    // and are printed separately. The indent of -1 keeps the XML free of added line breaks.
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "ConvertTo_Parametri(format " << record.tipoFormato << ", selection "
                    << record.soloSelezione << ' ' << record.primaRiga << ".."
                    << record.ultimaRiga << ", " << document.toString(-1) << ')';
    return debug;
}
