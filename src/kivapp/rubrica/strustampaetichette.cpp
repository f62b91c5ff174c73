/*
 * Holds the settings of a label print, moves them between two stored forms and turns table rows
 * into label texts. LeggiDaXml and ScriviInXml handle the XML form, LeggiDaContCampo and
 * ScriviInContCampo the numbered one, which carries neither the label text nor the filling
 * direction. The text is testoLabel, which ConvertiCampiInTesto can build from the older field
 * list campiLabel; neither reader does that conversion, so the caller must ask for it after
 * reading. CreaListaEtichette passes the rows one by one to TrasformaRigaInCCTestoEtichetta and
 * collects the records, each tied to its table row by column 1.
 */
#include "strustampaetichette.h"

#include "appglobals.h"
#include "cdecimal.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "rubrmsg.h"
#include "tiporiga.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <limits>

const QString StruStampaEtichette::Elemento = QStringLiteral("StruStampaEtichette");

namespace {

// Offsets of the numbered form from the caller's base column.
enum Offset : int
{
    OffMargineFoglioDx = 10,
    OffMargineFoglioSx = 11,
    OffMargineFoglioAlto = 12,
    OffMargineFoglioBasso = 13,
    OffMargineLabelDx = 14,
    OffMargineLabelSx = 15,
    OffMargineLabelAlto = 16,
    OffMargineLabelBasso = 17,
    OffNrLabelOriz = 18,
    OffNrLabelVert = 19,
    // The offsets jump from 19 to 24, and this class neither writes nor reads the four between.
    // They are stored positions: moving one makes settings saved earlier load into the wrong
    // member.
    OffCenterTextOriz = 24,
    OffCenterTextVert = 25,
    OffCorpoAuto = 26,
    OffDefaultFontSize = 27,
    OffMinFontSize = 28,
    OffLandscape = 29,
    OffWarnError = 30,
};

// Both defaults also serve the two readers as the fallback for a stored size below 1.
constexpr int DefaultFontSize = 12;
constexpr int DefaultMinFontSize = 8;

// ScriviInXml writes under this name and LeggiDaXml looks it up, so a changed name loses the field
// list of existing files.
const QString kCampiLabel = QStringLiteral("campiLabel");

// Marker(1012) gives the number 1012 in angle brackets, the form that
// TrasformaRigaInCCTestoEtichetta takes apart again through MarkerColumn.
QString Marker(int columnId)
{
    return QLatin1Char('<') + QString::number(columnId) + QLatin1Char('>');
}

// A margin the user typed as 0.29 cm is held as 28.999999 hundredths: truncating would
// store 28 and move the margin on every save, so the nearest hundredth is stored.
// A value read from a file that is no number, or beyond what a margin can hold, is stored as
// no margin or the largest one rather than as an unspecified conversion.
int WholeHundredths(double margin)
{
    if (!std::isfinite(margin))
        return 0;
    constexpr double Largest = std::numeric_limits<int>::max();
    // The clamp has to come before the rounding, because lround returns a long, which has only 32
    // bits on Windows. Halves go away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    return static_cast<int>(std::lround(std::clamp(margin, -Largest, Largest)));
}

// Margins go out without the rounding of WholeHundredths, which only the numbered form applies.
void DoubleToXml(const QString &name, double value, QDomElement &parent)
{
    XmlSerialiser::DecimalToXml(name, CDecimal(value), parent);
}

} // namespace

// Inside a constructor the virtual call reaches this class's Reset, not an override in a derived
// class. Its values replace the member initialisers of the header, so a default has to be changed
// in both places to stay consistent.
StruStampaEtichette::StruStampaEtichette()
{
    Reset();
}

void StruStampaEtichette::Reset()
{
    isCenterTextOriz = true;
    isCenterTextVert = true;
    isCorpoAuto = true;
    defaultFontSize = DefaultFontSize;
    minFontSize = DefaultMinFontSize;
    isLandscape = false;
    nrLabelOriz = 3;
    nrLabelVert = 8;
    rigaInizio = 0;
    colonnaInizio = 0;
    nrCopie = 1;
    soloRigheSelezionate = false;
    // With both bounds at -1 no row index lies in the range, so switching soloRigheSelezionate on
    // without setting them yields no labels.
    rigaSelezionataDa = -1;
    rigaSelezionataA = -1;
    warnError = true;
    direzioneDiStampa = 0;
    margineFoglioDx = 0;
    margineFoglioSx = 0;
    margineFoglioAlto = 0;
    margineFoglioBasso = 0;
    // 10 hundredths of a centimetre, so 1 mm on each side of the label.
    margineLabelDx = 10;
    margineLabelSx = 10;
    margineLabelAlto = 10;
    margineLabelBasso = 10;
    campiLabel = ContCampo();
    preservaLineFeeds = false;
}

// The run-time fields, such as nrCopie and rigaInizio, are left out. Each name must stay the same
// as in LeggiDaXml, or the value is written but not found again.
QDomElement StruStampaEtichette::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    DoubleToXml(QStringLiteral("margineFoglioDx"), margineFoglioDx, element);
    DoubleToXml(QStringLiteral("margineFoglioSx"), margineFoglioSx, element);
    DoubleToXml(QStringLiteral("margineFoglioAlto"), margineFoglioAlto, element);
    DoubleToXml(QStringLiteral("margineFoglioBasso"), margineFoglioBasso, element);
    DoubleToXml(QStringLiteral("margineLabelDx"), margineLabelDx, element);
    DoubleToXml(QStringLiteral("margineLabelSx"), margineLabelSx, element);
    DoubleToXml(QStringLiteral("margineLabelAlto"), margineLabelAlto, element);
    DoubleToXml(QStringLiteral("margineLabelBasso"), margineLabelBasso, element);
    XmlSerialiser::LongToXml(QStringLiteral("nrLabelOriz"), nrLabelOriz, element);
    XmlSerialiser::LongToXml(QStringLiteral("nrLabelVert"), nrLabelVert, element);
    XmlSerialiser::LongToXml(QStringLiteral("direzioneDiStampa"), direzioneDiStampa, element);
    XmlSerialiser::BoolToXml(QStringLiteral("isCenterTextOriz"), isCenterTextOriz, element);
    XmlSerialiser::BoolToXml(QStringLiteral("isCenterTextVert"), isCenterTextVert, element);
    XmlSerialiser::BoolToXml(QStringLiteral("isCorpoAuto"), isCorpoAuto, element);
    XmlSerialiser::LongToXml(QStringLiteral("defaultFontSize"), defaultFontSize, element);
    XmlSerialiser::LongToXml(QStringLiteral("minFontSize"), minFontSize, element);
    XmlSerialiser::BoolToXml(QStringLiteral("isLandscape"), isLandscape, element);
    XmlSerialiser::BoolToXml(QStringLiteral("warnError"), warnError, element);
    // QDom nodes belong to a document, so the field list is created through the one that owns the
    // element.
    QDomDocument owner = element.ownerDocument();
    QDomElement fields = owner.createElement(kCampiLabel);
    fields.appendChild(campiLabel.ToXml(owner));
    element.appendChild(fields);
    XmlSerialiser::StringToXml(QStringLiteral("testoLabel"), testoLabel, element);
    XmlSerialiser::BoolToXml(QStringLiteral("preservaLineFeeds"), preservaLineFeeds, element);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    // The base class builds its own element, possibly in another document, hence the deep import
    // before it is appended. A null element adds nothing.
    if (!base.isNull())
        element.appendChild(owner.importNode(base, true));
    return element;
}

// Accepts either the element itself or a node that has it as a child. A null node changes nothing.
// Reset is not called, so the run-time fields keep the values they had.
void StruStampaEtichette::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);

    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineFoglioDx"), margineFoglioDx);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineFoglioSx"), margineFoglioSx);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineFoglioAlto"), margineFoglioAlto);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineFoglioBasso"), margineFoglioBasso);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineLabelDx"), margineLabelDx);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineLabelSx"), margineLabelSx);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineLabelAlto"), margineLabelAlto);
    XmlSerialiser::XmlToDouble(source, QStringLiteral("margineLabelBasso"), margineLabelBasso);
    XmlSerialiser::XmlToInt(source, QStringLiteral("nrLabelOriz"), nrLabelOriz);
    XmlSerialiser::XmlToInt(source, QStringLiteral("nrLabelVert"), nrLabelVert);
    XmlSerialiser::XmlToInt(source, QStringLiteral("direzioneDiStampa"), direzioneDiStampa);
    XmlSerialiser::XmlToBool(source, QStringLiteral("isCenterTextOriz"), isCenterTextOriz);
    XmlSerialiser::XmlToBool(source, QStringLiteral("isCenterTextVert"), isCenterTextVert);
    XmlSerialiser::XmlToBool(source, QStringLiteral("isCorpoAuto"), isCorpoAuto);
    XmlSerialiser::XmlToInt(source, QStringLiteral("defaultFontSize"), defaultFontSize);
    // A size of 0 or less falls back to 12 points. The two sizes are checked one by one, not
    // against each other.
    if (defaultFontSize < 1)
        defaultFontSize = DefaultFontSize;
    XmlSerialiser::XmlToInt(source, QStringLiteral("minFontSize"), minFontSize);
    if (minFontSize < 1)
        minFontSize = DefaultMinFontSize;
    XmlSerialiser::XmlToBool(source, QStringLiteral("isLandscape"), isLandscape);
    XmlSerialiser::XmlToBool(source, QStringLiteral("warnError"), warnError);
    XmlSerialiser::XmlToString(source, QStringLiteral("testoLabel"), testoLabel);
    XmlSerialiser::XmlToBool(source, QStringLiteral("preservaLineFeeds"), preservaLineFeeds);

    // Emptied first, so that an element without a field list does not leave the list of an earlier
    // read behind.
    campiLabel = ContCampo();
    const QDomElement fields = source.firstChildElement(kCampiLabel);
    if (!fields.isNull())
        campiLabel.FromXml(fields);
}

// Margins are rounded to whole hundredths and flags become 1 or 0. testoLabel, campiLabel,
// preservaLineFeeds and direzioneDiStampa have no number here, so this form does not carry them.
void StruStampaEtichette::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetInt(base + OffMargineFoglioDx, WholeHundredths(margineFoglioDx));
    fields.SetInt(base + OffMargineFoglioSx, WholeHundredths(margineFoglioSx));
    fields.SetInt(base + OffMargineFoglioAlto, WholeHundredths(margineFoglioAlto));
    fields.SetInt(base + OffMargineFoglioBasso, WholeHundredths(margineFoglioBasso));
    fields.SetInt(base + OffMargineLabelDx, WholeHundredths(margineLabelDx));
    fields.SetInt(base + OffMargineLabelSx, WholeHundredths(margineLabelSx));
    fields.SetInt(base + OffMargineLabelAlto, WholeHundredths(margineLabelAlto));
    fields.SetInt(base + OffMargineLabelBasso, WholeHundredths(margineLabelBasso));
    fields.SetInt(base + OffNrLabelOriz, nrLabelOriz);
    fields.SetInt(base + OffNrLabelVert, nrLabelVert);
    fields.SetInt(base + OffCenterTextOriz, isCenterTextOriz ? 1 : 0);
    fields.SetInt(base + OffCenterTextVert, isCenterTextVert ? 1 : 0);
    fields.SetInt(base + OffCorpoAuto, isCorpoAuto ? 1 : 0);
    fields.SetInt(base + OffDefaultFontSize, defaultFontSize);
    fields.SetInt(base + OffMinFontSize, minFontSize);
    fields.SetInt(base + OffLandscape, isLandscape ? 1 : 0);
    fields.SetInt(base + OffWarnError, warnError ? 1 : 0);
}

// Needs the same base that ScriviInContCampo was given. Members without a number, such as
// testoLabel, keep their former values.
void StruStampaEtichette::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    const auto integer = [&fields, base](int offset) {
        const long value = fields.GetLong(base + offset);
        // Where long has 64 bits, a stored 3000000000 becomes 2147483647 instead of an unrelated
        // int. The type is spelled out because the bounds are ints while the value is a long, and
        // clamp cannot deduce one type from both.
        return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
    };
    margineFoglioDx = fields.GetDouble(base + OffMargineFoglioDx);
    margineFoglioSx = fields.GetDouble(base + OffMargineFoglioSx);
    margineFoglioAlto = fields.GetDouble(base + OffMargineFoglioAlto);
    margineFoglioBasso = fields.GetDouble(base + OffMargineFoglioBasso);
    margineLabelDx = fields.GetDouble(base + OffMargineLabelDx);
    margineLabelSx = fields.GetDouble(base + OffMargineLabelSx);
    margineLabelAlto = fields.GetDouble(base + OffMargineLabelAlto);
    margineLabelBasso = fields.GetDouble(base + OffMargineLabelBasso);
    nrLabelOriz = integer(OffNrLabelOriz);
    nrLabelVert = integer(OffNrLabelVert);
    isCenterTextOriz = integer(OffCenterTextOriz) != 0;
    isCenterTextVert = integer(OffCenterTextVert) != 0;
    isCorpoAuto = integer(OffCorpoAuto) != 0;
    defaultFontSize = integer(OffDefaultFontSize);
    minFontSize = integer(OffMinFontSize);
    isLandscape = integer(OffLandscape) != 0;
    warnError = integer(OffWarnError) != 0;
    if (defaultFontSize <= 0)
        defaultFontSize = DefaultFontSize;
    if (minFontSize <= 0)
        minFontSize = DefaultMinFontSize;
}

// Markers 1011 and 1009 share a line, as do 1017 and 1018; the others stand alone. With
// preservaLineFeeds off, a row without a value for 1015 leaves no gap in its label, and one
// without 1011 gets no leading blank before 1009.
void StruStampaEtichette::ImpostaTestoIndirizzi()
{
    campiLabel = ContCampo();
    const QChar end = QLatin1Char('\n');
    const QChar space = QLatin1Char(' ');
    testoLabel = Marker(1024) + end + Marker(1011) + space + Marker(1009) + end + Marker(1012) +
                 end + Marker(1014) + end + Marker(1015) + end + Marker(1016) + end + Marker(1017) +
                 space + Marker(1018) + end + Marker(1020);
    preservaLineFeeds = false;
}

// Columns 1010 to 1018 give nine markers, each followed by a line end, the last one too. With
// preservaLineFeeds off that final line end adds nothing; switched on, it would add a blank line.
void StruStampaEtichette::ImpostaTestoCampi()
{
    campiLabel = ContCampo();
    testoLabel.clear();
    for (int column = 1010; column <= 1018; ++column)
        testoLabel += Marker(column) + QLatin1Char('\n');
    preservaLineFeeds = false;
}

// Codes 1011, 1300, 1009, 1310, 1012 at keys 1 to 5 become marker 1011, a blank, marker 1009, a
// line end and marker 1012. testoLabel is replaced in every case, so a list with no code at key 1
// empties it; campiLabel itself stays as it is.
void StruStampaEtichette::ConvertiCampiInTesto()
{
    QString text;
    const int last = campiLabel.GetMaxColonna();
    for (int key = 1; key <= last; ++key) {
        const long code = campiLabel.GetLong(key);
        // A zero ends the list even if later keys hold codes. A negative code matches none of the
        // cases below and is skipped.
        if (code == 0)
            break;
        if (code == CampoSpazio)
            text += QLatin1Char(' ');
        else if (code == CampoFineRiga || code == CampoFineRiga2)
            text += QLatin1Char('\n');
        else if (code > 0)
            text += Marker(static_cast<int>(code));
    }
    testoLabel = text;
}

// Compares the run-time fields too, so two layouts that differ only in nrCopie are unequal
// although they are saved alike. Margins are compared exactly: 28.999999 and 29 differ, though
// ScriviInContCampo stores both as 29. A new member has to be added here as well as in Reset.
bool StruStampaEtichette::operator==(const StruStampaEtichette &other) const
{
    return ParametriDlgXML::operator==(other) && isCenterTextOriz == other.isCenterTextOriz &&
           isCenterTextVert == other.isCenterTextVert && isCorpoAuto == other.isCorpoAuto &&
           defaultFontSize == other.defaultFontSize && minFontSize == other.minFontSize &&
           isLandscape == other.isLandscape && nrLabelOriz == other.nrLabelOriz &&
           nrLabelVert == other.nrLabelVert && rigaInizio == other.rigaInizio &&
           colonnaInizio == other.colonnaInizio && nrCopie == other.nrCopie &&
           soloRigheSelezionate == other.soloRigheSelezionate &&
           rigaSelezionataDa == other.rigaSelezionataDa &&
           rigaSelezionataA == other.rigaSelezionataA && warnError == other.warnError &&
           direzioneDiStampa == other.direzioneDiStampa &&
           margineFoglioDx == other.margineFoglioDx && margineFoglioSx == other.margineFoglioSx &&
           margineFoglioAlto == other.margineFoglioAlto &&
           margineFoglioBasso == other.margineFoglioBasso &&
           margineLabelDx == other.margineLabelDx && margineLabelSx == other.margineLabelSx &&
           margineLabelAlto == other.margineLabelAlto &&
           margineLabelBasso == other.margineLabelBasso && campiLabel == other.campiLabel &&
           testoLabel == other.testoLabel && preservaLineFeeds == other.preservaLineFeeds;
}

// Margins come out in the order Alto, Basso, Sx, Dx, which is not their order in the class. A
// fresh layout begins with 3x8 portrait and sheet margins 0/0/0/0.
QDebug operator<<(QDebug debug, const StruStampaEtichette &layout)
{
    // Restores the stream's settings on return, so nospace() does not affect what the caller
    // prints next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruStampaEtichette(" << layout.nrLabelOriz << 'x' << layout.nrLabelVert
                    << (layout.isLandscape ? " landscape" : " portrait") << ", sheet margins "
                    << layout.margineFoglioAlto << '/' << layout.margineFoglioBasso << '/'
                    << layout.margineFoglioSx << '/' << layout.margineFoglioDx << ", label margins "
                    << layout.margineLabelAlto << '/' << layout.margineLabelBasso << '/'
                    << layout.margineLabelSx << '/' << layout.margineLabelDx << ", fonts "
                    << layout.defaultFontSize << '/' << layout.minFontSize << ", text "
                    << layout.testoLabel << ')';
    return debug;
}

namespace {

// The marker text as a column id: a decimal number above 0, else 0 (no column).
int MarkerColumn(const QString &text)
{
    bool ok = false;
    // Base 10 is fixed, so 010 means column 10. Words, an empty marker, -5 and a number too large
    // for an int, such as 99999999999, all end as 0.
    const int id = text.toInt(&ok, 10);
    return ok && id > 0 ? id : 0;
}

} // namespace

// Walks testoLabel once, gathers characters in line and hands each finished line to endLine. Only
// the line ends of testoLabel split the text: one inside a field value does not start a new
// column.
bool StruStampaEtichette::TrasformaRigaInCCTestoEtichetta(const KDTabDati &table,
                                                          const TipoRiga &row, ContCampo &record,
                                                          bool &reportMissing) const
{
    record = ContCampo();
    const StruVista &columns = table.GetStruttura().GetColonne();
    KivCartella *document = table.GetDocument();
    const LangModuleInfo *language = document ? document->GetLanguageInfo() : nullptr;
    int nextColumn = NCD_BEGIN_TEXT;
    QString line;
    bool missing = false;

    // An empty line without preservaLineFeeds stores nothing: the line goes on and the next
    // trim takes its line end away, so empty lines vanish.
    auto endLine = [&](bool atEnd) {
        // With preservaLineFeeds off, the lines A, empty, B give A in column 10 and B in column
        // 11: the empty line leaves a line end in the buffer, and the trim of B removes it.
        if (!preservaLineFeeds)
            line = line.trimmed();
        if (!line.isEmpty()) {
            // Lines beyond the last column are dropped without a message, but the buffer is still
            // cleared for the next one.
            if (nextColumn <= ContCampo::MaxColonna)
                record.SetString(nextColumn++, line);
            line.clear();
        } else if (preservaLineFeeds) {
            // One blank stands for an empty line, the last one included, so a text that ends in a
            // line end gets one more stored line.
            if (nextColumn <= ContCampo::MaxColonna)
                record.SetString(nextColumn++, QStringLiteral(" "));
        } else if (!atEnd) {
            line = QStringLiteral("\n");
        }
    };

    const QString &text = testoLabel;
    const int length = text.size();
    // A "<" after the last ">" opens no marker: known up front, a text of many such
    // characters is read in one pass.
    const int lastClose = text.lastIndexOf(QLatin1Char('>'));
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            // A backslash makes a following angle bracket or backslash literal. In front of
            // another character, or at the end of the text, it is dropped and reading goes on as
            // usual.
            if (i + 1 < length) {
                const QChar next = text.at(i + 1);
                if (next == QLatin1Char('<') || next == QLatin1Char('>') ||
                    next == QLatin1Char('\\')) {
                    line += next;
                    ++i;
                }
            }
            continue;
        }
        if (c == QLatin1Char('>'))
            continue;
        if (c == QLatin1Char('<')) {
            // With the brackets at positions 0 and 5 the marker is the four characters between
            // them. If no closing bracket follows, only the opening one is dropped and the text
            // after it is read as usual.
            const int close = i < lastClose ? text.indexOf(QLatin1Char('>'), i + 1) : -1;
            if (close < 0)
                continue;
            const QString marker = text.mid(i + 1, close - i - 1);
            const int id = MarkerColumn(marker);
            TipoDefCampo definition;
            if (id > 0 && columns.GetDefCampo(id, definition)) {
                // An empty value still belongs to a known column: it adds nothing to the line and
                // posts no message.
                const QString value = row.GetCampo(id);
                if (!value.isEmpty())
                    line += definition.DatoCampo.DisplayText(value, QString(), language);
            } else {
                // The flag is cleared only after the loop, so all unknown markers of this row are
                // posted, not just the first.
                if (reportMissing) {
                    RubrMsg message(RubrMsg::ERR_CAMPONONTROVATO);
                    message.AddArg(marker);
                    ToolMgr::GetMsgMgr()->AddMsgRow(message, const_cast<KDTabDati *>(&table),
                                                    -1, 0);
                }
                missing = true;
                line += QLatin1Char('<') + marker + QLatin1Char('>');
            }
            // Moves to the closing bracket, which the loop's increment then steps over.
            i = close;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            endLine(false);
            continue;
        }
        line += c;
    }
    // The last line has no line end of its own to trigger storing, so it is stored here.
    endLine(true);
    if (missing && reportMissing)
        reportMissing = false;
    return true;
}

// With nrCopie 2 the list gets row 0, row 0, row 1, row 1. With nrCopie 0 or less nothing is
// appended and the result is still true. A row whose label has no lines keeps its record, holding
// column 1 alone.
bool StruStampaEtichette::CreaListaEtichette(const KDTabDati &table, ListaContCampo &labels) const
{
    if (testoLabel.isEmpty()) {
        ToolMgr::GetMsgMgr()->AddMsg(RubrMsg(RubrMsg::CAMPILABELVUOTO));
        return false;
    }
    // Shared by all rows of this call: every row uses the same text, so without the flag each
    // would post the same messages again.
    bool reportMissing = true;
    const int rowCount = table.GetRowCount();
    for (int i = 0; i < rowCount; ++i) {
        // Both bounds are included: 2 and 4 let rows 2, 3 and 4 through.
        if (soloRigheSelezionate && (i < rigaSelezionataDa || i > rigaSelezionataA))
            continue;
        TipoRiga row;
        if (!table.GetRiga(i, row) || row.IsEmpty())
            continue;
        ContCampo record;
        TrasformaRigaInCCTestoEtichetta(table, row, record, reportMissing);
        // Has to follow the transformation, which empties the record. The number is the row's
        // index in the table, not its place in the list, so skipped rows leave gaps.
        record.SetInt(1, i);
        for (int copy = 0; copy < nrCopie; ++copy)
            labels.Append(record);
    }
    return true;
}
