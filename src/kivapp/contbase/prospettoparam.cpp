/*
 * Holds the report options and carries them between the object and three outside forms: command
 * parameters, numbered fields and XML. Each reader and writer also calls its counterpart in the
 * base class, so the options common to all such parameters travel with these. The readers
 * overwrite members in place and do not call Reset, so an option that a form lacks can keep its
 * earlier value. A new option has to be added to the two store forms, Reset, the comparison and
 * the debug output together, or it is lost in one of them.
 */
#include "prospettoparam.h"

#include "contcampo.h"
#include "parseflagletter.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

const QString ProspettoParam::Elemento = QStringLiteral("ProspettoParam");

namespace {

// LeggiDaXml and ScriviInXml share these names, which makes the texts part of the stored format:
// with a changed text, the value in XML written earlier is no longer found.
const QString kTipoProspetto = QStringLiteral("tipoProspetto");
const QString kTabIdVisibile = QStringLiteral("tabIdVisibile");
const QString kCsIndex = QStringLiteral("csIndex");
const QString kNcdGRConti = QStringLiteral("ncdGRConti");
const QString kSaldoZero = QStringLiteral("opzioneSaldoZero");
const QString kConMovimento = QStringLiteral("opzioneConMovimento");
const QString kSoloTotali = QStringLiteral("opzioneSoloTotali");
const QString kSegnalaMancaRagr = QStringLiteral("opzioneSegnalaMancaRagr");
const QString kEscludiGruppi = QStringLiteral("opzioneEscludiGruppiSenzaConti");
const QString kCsFileProsp = QStringLiteral("csFileProsp");
const QString kParamContiPeriodo = QStringLiteral("paramContiPeriodo");

// Numbered keys, counted from the caller's base.
enum Key {
    // With base 2000 the keys run from 3001 for KeyIndex to 3011 for KeyLastPage. The values count
    // up by position, so a new key belongs at the end; one inserted in the middle would shift all
    // later keys and make stored fields land in the wrong members.
    KeyIndex = 1001,
    KeyGrouping,
    KeyBalanceZero,
    KeyWithMovements,
    KeyTotalsOnly,
    KeyMissingGrouping,
    KeyExcludeGroups,
    KeyLayoutFile,
    KeyReportType,
    KeyVisibleTable,
    KeyLastPage,
};

} // namespace

void ProspettoParam::LeggiDaParametriComando(const ParametriComando &parameters)
{
    ParametriDlgXML::LeggiDaParametriComando(parameters);
    const QString letters = parameters.value(QStringLiteral("cmd_op"));
    kiv::ParseFlagLetter(letters, QLatin1Char('A'), opzioneSaldoZero);
    kiv::ParseFlagLetter(letters, QLatin1Char('B'), opzioneConMovimento);
    kiv::ParseFlagLetter(letters, QLatin1Char('C'), opzioneSoloTotali);
    kiv::ParseFlagLetter(letters, QLatin1Char('D'), opzioneSegnalaMancaRagr);
    kiv::ParseFlagLetter(letters, QLatin1Char('E'), opzioneEscludiGruppiSenzaConti);
    // The current value is handed over as the default, so a command without this parameter leaves
    // the file set earlier in place.
    csFileProsp = parameters.value(QStringLiteral("cmd_p1"), csFileProsp);
    csCmdParam2 = parameters.value(QStringLiteral("cmd_p2"), csCmdParam2);
}

// The period series and csCmdParam2 are not touched here and keep what the object held before. For
// a result that depends on the fields alone, read into a new object or call Reset first.
void ProspettoParam::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgXML::LeggiDaContCampo(fields, base);
    fields.GetString(base + KeyIndex, csIndex);
    // Numbers and flags are assigned outright, so whatever GetInt returns replaces the earlier
    // value, whereas GetString is given the member itself to fill.
    ncdGRConti = fields.GetInt(base + KeyGrouping);
    // Any number other than 0 switches a flag on; a stored 2 is read as true and written back as
    // 1.
    opzioneSaldoZero = fields.GetInt(base + KeyBalanceZero) != 0;
    opzioneConMovimento = fields.GetInt(base + KeyWithMovements) != 0;
    opzioneSoloTotali = fields.GetInt(base + KeyTotalsOnly) != 0;
    opzioneSegnalaMancaRagr = fields.GetInt(base + KeyMissingGrouping) != 0;
    opzioneEscludiGruppiSenzaConti = fields.GetInt(base + KeyExcludeGroups) != 0;
    fields.GetString(base + KeyLayoutFile, csFileProsp);
    tipoProspetto = fields.GetInt(base + KeyReportType);
    tabIdVisibile = fields.GetInt(base + KeyVisibleTable);
    // The copy of lastPage under KeyLastPage is for older readers; the base's key holds.
}

void ProspettoParam::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgXML::ScriviInContCampo(fields, base);
    fields.SetString(base + KeyIndex, csIndex);
    fields.SetInt(base + KeyGrouping, ncdGRConti);
    fields.SetInt(base + KeyBalanceZero, opzioneSaldoZero ? 1 : 0);
    fields.SetInt(base + KeyWithMovements, opzioneConMovimento ? 1 : 0);
    fields.SetInt(base + KeyTotalsOnly, opzioneSoloTotali ? 1 : 0);
    fields.SetInt(base + KeyMissingGrouping, opzioneSegnalaMancaRagr ? 1 : 0);
    fields.SetInt(base + KeyExcludeGroups, opzioneEscludiGruppiSenzaConti ? 1 : 0);
    fields.SetString(base + KeyLayoutFile, csFileProsp);
    fields.SetInt(base + KeyReportType, tipoProspetto);
    fields.SetInt(base + KeyVisibleTable, tabIdVisibile);
    fields.SetInt(base + KeyLastPage, lastPage);
}

// The constructor calls this too. A virtual call there runs this version, so the Reset of a class
// derived from this one does not take part in construction. The values here run after the
// initialisers in the header and win over them, so keep both in step.
void ProspettoParam::Reset()
{
    ParametriDlgXML::Reset();
    csIndex.clear();
    csFileProsp.clear();
    csCmdParam2.clear();
    ncdGRConti = 0;
    opzioneConMovimento = false;
    opzioneSaldoZero = false;
    opzioneEscludiGruppiSenzaConti = false;
    opzioneSoloTotali = false;
    // The only flag that starts switched on.
    opzioneSegnalaMancaRagr = true;
    tipoProspetto = 0;
    tabIdVisibile = 100;
    paramContiPeriodo.Reset();
}

void ProspettoParam::LeggiDaXml(const QDomNode &node)
{
    // A null node leaves all options as they are, the base's included.
    if (node.isNull())
        return;
    // Both the parent of the element and the element itself are accepted: an element that
    // ScriviInXml returned has no child of its own name, so it is read directly.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);
    XmlSerialiser::XmlToInt(source, kTipoProspetto, tipoProspetto);
    XmlSerialiser::XmlToInt(source, kTabIdVisibile, tabIdVisibile);
    XmlSerialiser::XmlToString(source, kCsIndex, csIndex);
    XmlSerialiser::XmlToInt(source, kNcdGRConti, ncdGRConti);
    XmlSerialiser::XmlToBool(source, kSaldoZero, opzioneSaldoZero);
    XmlSerialiser::XmlToBool(source, kConMovimento, opzioneConMovimento);
    XmlSerialiser::XmlToBool(source, kSoloTotali, opzioneSoloTotali);
    XmlSerialiser::XmlToBool(source, kSegnalaMancaRagr, opzioneSegnalaMancaRagr);
    XmlSerialiser::XmlToBool(source, kEscludiGruppi, opzioneEscludiGruppiSenzaConti);
    XmlSerialiser::XmlToString(source, kCsFileProsp, csFileProsp);
    // Without this element the series keeps its earlier value. The node passed on is the wrapper,
    // and the element the series wrote itself lies one level below it, as ScriviInXml nests it.
    const QDomElement series = source.firstChildElement(kParamContiPeriodo);
    if (!series.isNull())
        paramContiPeriodo.LeggiDaXml(series);
}

QDomElement ProspettoParam::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::LongToXml(kTipoProspetto, tipoProspetto, element);
    XmlSerialiser::LongToXml(kTabIdVisibile, tabIdVisibile, element);
    XmlSerialiser::StringToXml(kCsIndex, csIndex, element);
    XmlSerialiser::LongToXml(kNcdGRConti, ncdGRConti, element);
    XmlSerialiser::BoolToXml(kSaldoZero, opzioneSaldoZero, element);
    XmlSerialiser::BoolToXml(kConMovimento, opzioneConMovimento, element);
    XmlSerialiser::BoolToXml(kSoloTotali, opzioneSoloTotali, element);
    XmlSerialiser::BoolToXml(kSegnalaMancaRagr, opzioneSegnalaMancaRagr, element);
    XmlSerialiser::BoolToXml(kEscludiGruppi, opzioneEscludiGruppiSenzaConti, element);
    XmlSerialiser::StringToXml(kCsFileProsp, csFileProsp, element);
    // This is a handle to the document that owns the element, not a copy of it. Nodes made by the
    // series and by the base class are imported into it before they are appended, and true takes
    // their children along.
    QDomDocument document = element.ownerDocument();
    QDomNode series = XmlSerialiser::AppendElement(element, kParamContiPeriodo, QString());
    series.appendChild(document.importNode(paramContiPeriodo.ScriviInXml(), true));
    // The base's element is nested inside this one, which is why LeggiDaXml passes the same source
    // node to the base. A base that returns no element adds nothing.
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

// The series and csCmdParam2 count as well, although not each form carries them. An object with
// csCmdParam2 set, written to XML and read into a new object, therefore compares unequal to the
// original.
bool ProspettoParam::operator==(const ProspettoParam &other) const
{
    return ParametriDlgXML::operator==(other) && csIndex == other.csIndex &&
           csFileProsp == other.csFileProsp && csCmdParam2 == other.csCmdParam2 &&
           ncdGRConti == other.ncdGRConti && opzioneConMovimento == other.opzioneConMovimento &&
           opzioneSaldoZero == other.opzioneSaldoZero &&
           opzioneEscludiGruppiSenzaConti == other.opzioneEscludiGruppiSenzaConti &&
           opzioneSoloTotali == other.opzioneSoloTotali &&
           opzioneSegnalaMancaRagr == other.opzioneSegnalaMancaRagr &&
           tipoProspetto == other.tipoProspetto && tabIdVisibile == other.tabIdVisibile &&
           paramContiPeriodo == other.paramContiPeriodo;
}

QDebug operator<<(QDebug debug, const ProspettoParam &record)
{
    // Restores the caller's stream settings on return, so that nospace does not leak into what is
    // printed next.
    QDebugStateSaver saver(debug);
    // The five flags are printed without separators, in the order A to E of the command letters;
    // the defaults give "falsefalsefalsetruefalse".
    debug.nospace() << "ProspettoParam(type " << record.tipoProspetto << ", table "
                    << record.tabIdVisibile << ", index " << record.csIndex << ", grouping "
                    << record.ncdGRConti << ", flags " << record.opzioneSaldoZero
                    << record.opzioneConMovimento << record.opzioneSoloTotali
                    << record.opzioneSegnalaMancaRagr << record.opzioneEscludiGruppiSenzaConti
                    << ", file " << record.csFileProsp << ", p2 " << record.csCmdParam2 << ", "
                    << record.paramContiPeriodo << ')';
    return debug;
}
