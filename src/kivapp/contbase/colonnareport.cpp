/*
 * Builds, stores and compares the description of one report column. A new column starts from a
 * kind and a row group: a table of known kinds supplies its name, header, family, style classes
 * and offset, while text columns take their name from the kind itself. The series and the final
 * table column stay at -1 in a column built this way, to be set later. Reading and writing XML use
 * the same tag names for the stored fields, and the segment texts take part in comparison but not
 * in storage.
 */
#include "colonnareport.h"

#include "langmoduleinfo.h"
#include "xmlserialiser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

const QString ColonnaReport::Elemento = QStringLiteral("colonna");
// The group decides two things in CreaColonna: the class "instant" or "duration", and which of a
// kind's two offsets applies. GruppoNote gets neither class and shares the offsets of the income
// group.
const QString ColonnaReport::GruppoBilancio = QStringLiteral("BALANCE");
const QString ColonnaReport::GruppoConto = QStringLiteral("PL");
const QString ColonnaReport::GruppoNote = QStringLiteral("NOTES");
// The kinds table below spells the families out as plain literals instead of using these
// constants, so a change to one of these texts must be made there too.
const QString ColonnaReport::FamigliaActual = QStringLiteral("ACTUAL");
const QString ColonnaReport::FamigliaBudget = QStringLiteral("BUDGET");
const QString ColonnaReport::FamigliaTesto = QStringLiteral("COLTEXT");
const QString ColonnaReport::FamigliaVirtual = QStringLiteral("COLVIRTUAL");
const QString ColonnaReport::MarcaNomeColonna = QStringLiteral("<columnname>");
const QString ColonnaReport::MarcaNessuna = QStringLiteral("<none>");
const QString ColonnaReport::MarcaPeriodo = QStringLiteral("<period>");
const QString ColonnaReport::PrefissoTesto = QStringLiteral("TEXT_COLUMN::");

namespace {

const QString kListaClassi = QStringLiteral("listaClassi");
// Used for writing alone: reading accepts child elements of whatever name inside the class list.
const QString kClasse = QStringLiteral("classe");

// One kind of column: its name and first header (translated, unless the header is the
// marker "<none>"), its family, whether the period text shows, the classes its cells get
// after the kind and the group's class, and its offset in the series' block of columns for
// the balance group and for the others (-1: no series column).
struct Kind
{
    // Matched as a whole and with case, so "ACTUAL" does not catch "ACTUAL_OPENING" and the order
    // of the entries does not matter as long as no kind appears twice.
    const char *kind;
    const char *name;
    const char *family;
    // Never null in the table, since CreaColonna converts it without a check. It is UTF-8, as
    // several headers contain the ± sign.
    const char *header;
    bool period;
    // Room for three classes. An entry that lists fewer leaves the remaining pointers null, and
    // CreaColonna skips those.
    const char *classes[3];
    // Offsets repeat between kinds: "ACTUAL" and "ACTUAL_PREVPERIOD" both have 3 for the balance
    // and 4 otherwise. The offset therefore does not identify a kind; columns that share one are
    // told apart by the series they are bound to.
    int offsetBalance;
    int offsetOther;
};

// Marks a text for the translation tools and leaves the literal as it is, so the table can be
// constant and the language is chosen at each call. The context must equal the one Traduci looks
// up, or the translations are not found.
#define TR(text) QT_TRANSLATE_NOOP("ColonnaReport", text)

// Compared in this order; the first equal kind applies.
// clang-format off
const Kind kKinds[] = {
    {"VIRTUAL_ACCOUNT", TR("Account"), "COLVIRTUAL", "<none>", false, {"accountnr"}, -1, -1},
    {"VIRTUAL_ACCOUNTGROUP", TR("Account/Group"), "COLVIRTUAL", "<none>", false, {"accountnr"},
     -1, -1},
    {"VIRTUAL_DESCRIPTION", TR("Description"), "COLVIRTUAL", "<none>", false, {"description"}, -1,
     -1},
    {"VIRTUAL_CURRENCY", TR("Currency"), "COLVIRTUAL", "<none>", false, {"description"}, -1, -1},
    {"ACTUAL", TR("Current"), "ACTUAL", "<none>", true, {"actual-amount"}, 3, 4},
    {"ACTUAL_ROWPERCENTAGE", TR("% Current (% of total row)"), "ACTUAL", TR("%"), false,
     {"actual-perc"}, 6, 7},
    {"ACTUAL_FOREIGNCURRENCY", TR("Amount in account currency"), "ACTUAL", TR("Acc. CY"), true,
     {"actual-amount", "foreign"}, 3, 4},
    {"ACTUAL_OPENING", TR("Opening"), "ACTUAL", "<none>", true, {"actual-amount", "opening"}, 0,
     0},
    {"ACTUAL_OPENING_ROWPERCENTAGE", TR("% Opening"), "ACTUAL", TR("%"), false,
     {"actual-perc", "opening"}, 5, 5},
    {"ACTUAL_PREVPERIOD", TR("Previous (period)"), "ACTUAL", "<none>", true,
     {"actual-amount", "previous"}, 3, 4},
    {"ACTUAL_PREVPERIOD_ROWPERCENTAGE", TR("% Previous"), "ACTUAL", TR("%"), false,
     {"actual-perc", "previous"}, 6, 7},
    {"ACTUAL_DIFF_PREVPERIOD", TR("± Current - Previous"), "ACTUAL", TR("±"), false,
     {"actual-amount", "previous", "difference"}, 0, 2},
    {"ACTUAL_DIFFPERC_PREVPERIOD", TR("±% Current - Previous"), "ACTUAL", TR("%±"), false,
     {"actual-perc", "previous", "difference"}, 1, 3},
    {"ACTUAL_PREVYEAR", TR("Previous Year"), "ACTUAL", "<none>", true,
     {"actual-amount", "previous-year"}, 3, 4},
    {"ACTUAL_PREVYEAR_ROWPERCENTAGE", TR("% Previous Year"), "ACTUAL", TR("%"), false,
     {"actual-perc", "previous-year"}, 6, 7},
    {"ACTUAL_DIFF_PREVYEAR", TR("± Current - Previous Year"), "ACTUAL", TR("±"), false,
     {"actual-amount", "previous-year", "difference"}, 0, 2},
    {"ACTUAL_DIFFPERC_PREVYEAR", TR("±% Current - Previous"), "ACTUAL", TR("%±"), false,
     {"actual-perc", "previous-year", "difference"}, 1, 3},
    {"ACTUAL_PREV2YEARS", TR("-2 Years"), "ACTUAL", "<none>", true,
     {"actual-amount", "previous-2years"}, 3, 4},
    {"ACTUAL_PREV2YEARS_ROWPERCENTAGE", TR("% -2 Years"), "ACTUAL", TR("%"), false,
     {"actual-perc", "previous-2years"}, 6, 7},
    {"ACTUAL_PREVYEAR_DIFF_PREV2YEARS", TR("± Previous Year - 2 Years"), "ACTUAL", TR("±"), false,
     {"actual-amount", "previous-2years", "difference"}, 0, 2},
    {"ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS", TR("%± Previous Year - 2 Years"), "ACTUAL", TR("%±"),
     false, {"actual-perc", "previous-2years", "difference"}, 1, 3},
    {"ACTUAL_YTD", TR("YTD (Year To Date)"), "ACTUAL", TR("YTD"), true, {"actual-amount", "ytd"},
     3, 4},
    {"BUDGET", TR("Budget (Current Period)"), "BUDGET", TR("Budget"), true, {"budget-amount"}, 3,
     4},
    {"BUDGET_DIFF_ACTUAL", TR("± Current - Budget"), "BUDGET", TR("± Budget"), false,
     {"budget-amount", "difference"}, 0, 2},
    {"BUDGET_DIFFPERC_ACTUAL", TR("±% Current - Budget"), "BUDGET", TR("±% Budget"), false,
     {"budget-perc", "difference"}, 1, 3},
    {"BUDGET_PREVPERIOD", TR("Budget Previous"), "BUDGET", TR("Budget"), true,
     {"budget-amount", "previous"}, 3, 4},
    {"BUDGET_DIFF_PREVPERIOD", TR("± Previous - Budget Previous"), "BUDGET", TR("± Previous"),
     false, {"budget-amount", "previous", "difference"}, 0, 2},
    {"BUDGET_DIFFPERC_PREVPERIOD", TR("±% Previous - Budget Previous"), "BUDGET",
     TR("±% Previous"), false, {"budget-perc", "previous", "difference"}, 1, 3},
    {"BUDGET_PREVYEAR", TR("Budget Previous Year"), "BUDGET", TR("Budget"), true,
     {"budget-amount", "previous-year"}, 3, 4},
    {"BUDGET_DIFF_PREVYEAR", TR("± Previous Year - Budget Prev.Year"), "BUDGET", TR("± Budget"),
     false, {"budget-amount", "previous-year", "difference"}, 0, 2},
    {"BUDGET_DIFFPERC_PREVYEAR", TR("%± Previous Year - Budget Prev.Year"), "BUDGET",
     TR("% Budget"), false, {"budget-perc", "previous-year", "difference"}, 1, 3},
};
// clang-format on

#undef TR

// Takes one of the table's source texts. With no language given, the application's installed
// translators are asked, and Qt returns the source text itself when none of them knows it.
QString Traduci(const char *text, const LangModuleInfo *language)
{
    if (language)
        return language->Translate("ColonnaReport", text);
    return QCoreApplication::translate("ColonnaReport", text);
}

} // namespace

// ncd stays -1, because the table column is known only once the series has its first column: a
// series starting at column 20 with offset 3 gives 23.
ColonnaReport::ColonnaReport(int serie, int offset, bool visible)
    : idSerie(serie), ncdIncrPeriodo(offset), visibile(visible)
{
}

// The series and the offset stay -1, which marks the column as not belonging to a series.
ColonnaReport::ColonnaReport(int column, bool visible) : ncd(column), visibile(visible) {}

// Fills in the general defaults first, then overrides them for a text column or a known kind. A
// kind that is neither still yields a usable object, but with an empty name and family, the name
// and period markers as headers, and an offset of -1.
ColonnaReport ColonnaReport::CreaColonna(const QString &kind, const QString &group,
                                         const LangModuleInfo *language, bool visible)
{
    ColonnaReport column;
    column.visibile = visible;
    column.idColonna = kind;
    column.grColonna = group;
    column.stampaSoloTotale = false;
    // The kind itself is the first class, the group's class follows and the table's classes come
    // last. "ACTUAL" in the group "PL" ends up with "ACTUAL", "duration", "actual-amount".
    column.listaClassi = QStringList{kind};
    column.intestazione1 = MarcaNomeColonna;
    column.intestazione2 = MarcaNessuna;
    column.intestazione3 = MarcaPeriodo;
    // Kept for the choice of offset further down, where every group other than the balance takes
    // the second value.
    const bool balance = group == GruppoBilancio;
    if (balance)
        column.listaClassi.append(QStringLiteral("instant"));
    else if (group == GruppoConto)
        column.listaClassi.append(QStringLiteral("duration"));

    // Tested before the table, since the text after the prefix is free and has no entry there.
    if (kind.startsWith(PrefissoTesto, Qt::CaseSensitive)) {
        // "TEXT_COLUMN::Remarks" is named "Remarks". The bare prefix has nothing after it, so the
        // whole kind serves as the name and the column is not left nameless.
        column.nomeColonna =
            kind.size() > PrefissoTesto.size() ? kind.mid(PrefissoTesto.size()) : kind;
        column.gr2Colonna = FamigliaTesto;
        column.visualizzaTestoPeriodo = false;
        column.intestazione3 = MarcaNessuna;
        // Leaves before the table search, so the first header keeps the column name marker and the
        // offset stays -1: a text column takes no values from a series.
        return column;
    }

    for (const Kind &entry : kKinds) {
        if (kind != QLatin1String(entry.kind))
            continue;
        column.nomeColonna = Traduci(entry.name, language);
        column.gr2Colonna = QString::fromLatin1(entry.family);
        const QString header = QString::fromUtf8(entry.header);
        // The marker must pass through untouched, because the report builders recognise it by its
        // text; only real headers are translated.
        column.intestazione1 = header == MarcaNessuna ? header : Traduci(entry.header, language);
        // Percentages, differences and the account columns show no period. The flag and the third
        // header are cleared together so that they agree; the other kinds keep the defaults set
        // above.
        if (!entry.period) {
            column.visualizzaTestoPeriodo = false;
            column.intestazione3 = MarcaNessuna;
        }
        for (const char *css : entry.classes) {
            if (css)
                column.listaClassi.append(QString::fromLatin1(css));
        }
        // "ACTUAL_DIFF_PREVPERIOD" gets 0 in the balance group and 2 in the others. The account
        // and description kinds have -1 in both places and so stay outside the series' block.
        column.ncdIncrPeriodo = balance ? entry.offsetBalance : entry.offsetOther;
        break;
    }
    return column;
}

// A null node leaves the column as it was. The base record's own reading is not called, in line
// with the XML form, which has no element for it.
void ColonnaReport::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts both the parent of a column element and the column element itself. Only the first
    // such child is read, so a caller with a list of columns must pass each element in turn.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;

    XmlSerialiser::XmlToString(source, QStringLiteral("idColonna"), idColonna);
    XmlSerialiser::XmlToString(source, QStringLiteral("grColonna"), grColonna);
    XmlSerialiser::XmlToString(source, QStringLiteral("gr2Colonna"), gr2Colonna);
    XmlSerialiser::XmlToInt(source, QStringLiteral("idSerie"), idSerie);
    XmlSerialiser::XmlToInt(source, QStringLiteral("ncd"), ncd);
    XmlSerialiser::XmlToInt(source, QStringLiteral("ncdIncrPeriodo"), ncdIncrPeriodo);
    XmlSerialiser::XmlToBool(source, QStringLiteral("visibile"), visibile);
    XmlSerialiser::XmlToBool(source, QStringLiteral("visualizzaTestoPeriodo"),
                             visualizzaTestoPeriodo);
    XmlSerialiser::XmlToBool(source, QStringLiteral("stampaSoloTotale"), stampaSoloTotale);
    XmlSerialiser::XmlToString(source, QStringLiteral("nomeColonna"), nomeColonna);
    XmlSerialiser::XmlToString(source, QStringLiteral("intestazione1"), intestazione1);
    XmlSerialiser::XmlToString(source, QStringLiteral("intestazione2"), intestazione2);
    XmlSerialiser::XmlToString(source, QStringLiteral("intestazione3"), intestazione3);
    XmlSerialiser::XmlToString(source, QStringLiteral("intestazionePeriodo"), intestazionePeriodo);
    XmlSerialiser::XmlToString(source, QStringLiteral("coloreSfondo"), coloreSfondo);
    XmlSerialiser::XmlToString(source, QStringLiteral("coloreTesto"), coloreTesto);

    // Stored classes are added to those held, whatever the entries are named; an entry
    // without text is no class.
    const QDomElement classes = source.firstChildElement(kListaClassi);
    // Without a stored class list the first entry is already null and the loop does not run.
    // Classes are appended without a check for duplicates: reading "A", "B" into a column that
    // holds "A", "B" gives four entries, so a fresh column is the right target for a full load.
    for (QDomElement entry = classes.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        if (entry.firstChild().isNull())
            continue;
        const QString text = entry.text();
        if (!text.isEmpty())
            listaClassi.append(text);
    }
}

// Writes the same names that LeggiDaXml reads; a field added to one must be added to the other.
// The segment texts are left out because they belong to a single run.
QDomElement ColonnaReport::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::StringToXml(QStringLiteral("idColonna"), idColonna, element);
    XmlSerialiser::StringToXml(QStringLiteral("grColonna"), grColonna, element);
    XmlSerialiser::StringToXml(QStringLiteral("gr2Colonna"), gr2Colonna, element);
    XmlSerialiser::LongToXml(QStringLiteral("idSerie"), idSerie, element);
    XmlSerialiser::LongToXml(QStringLiteral("ncd"), ncd, element);
    XmlSerialiser::LongToXml(QStringLiteral("ncdIncrPeriodo"), ncdIncrPeriodo, element);
    XmlSerialiser::BoolToXml(QStringLiteral("visibile"), visibile, element);
    XmlSerialiser::BoolToXml(QStringLiteral("visualizzaTestoPeriodo"), visualizzaTestoPeriodo,
                             element);
    XmlSerialiser::BoolToXml(QStringLiteral("stampaSoloTotale"), stampaSoloTotale, element);
    XmlSerialiser::StringToXml(QStringLiteral("nomeColonna"), nomeColonna, element);
    XmlSerialiser::StringToXml(QStringLiteral("intestazione1"), intestazione1, element);
    XmlSerialiser::StringToXml(QStringLiteral("intestazione2"), intestazione2, element);
    XmlSerialiser::StringToXml(QStringLiteral("intestazione3"), intestazione3, element);
    XmlSerialiser::StringToXml(QStringLiteral("intestazionePeriodo"), intestazionePeriodo, element);
    XmlSerialiser::StringToXml(QStringLiteral("coloreSfondo"), coloreSfondo, element);
    XmlSerialiser::StringToXml(QStringLiteral("coloreTesto"), coloreTesto, element);
    // The container is written even when there are no classes. Each class becomes a child of its
    // own, in list order, which reading preserves.
    QDomElement classes = XmlSerialiser::AppendElement(element, kListaClassi, QString());
    for (const QString &css : listaClassi)
        XmlSerialiser::StringToXml(kClasse, css, classes);
    return element;
}

bool ColonnaReport::operator==(const ColonnaReport &other) const
{
    // The segment texts count as well, so a column filled for a run differs from its stored copy
    // once any of them is set. The class list is compared in order: the same classes in another
    // sequence make the columns unequal.
    return ParametriDlgXML::operator==(other) && idColonna == other.idColonna &&
           grColonna == other.grColonna && gr2Colonna == other.gr2Colonna &&
           idSerie == other.idSerie && ncd == other.ncd && ncdIncrPeriodo == other.ncdIncrPeriodo &&
           visibile == other.visibile && visualizzaTestoPeriodo == other.visualizzaTestoPeriodo &&
           stampaSoloTotale == other.stampaSoloTotale && nomeColonna == other.nomeColonna &&
           intestazione1 == other.intestazione1 && intestazione2 == other.intestazione2 &&
           intestazione3 == other.intestazione3 &&
           intestazionePeriodo == other.intestazionePeriodo &&
           segmentoSerie == other.segmentoSerie &&
           descrizioneSegmento == other.descrizioneSegmento &&
           intestazioneSegmento == other.intestazioneSegmento &&
           descrizioneSegmentoReport == other.descrizioneSegmentoReport &&
           coloreTesto == other.coloreTesto && coloreSfondo == other.coloreSfondo &&
           listaClassi == other.listaClassi;
}

QDebug operator<<(QDebug debug, const ColonnaReport &column)
{
    // Restores the stream's spacing when the function returns, so nospace() does not affect what
    // the caller prints next.
    QDebugStateSaver saver(debug);
    // Prints a selection of the fields; two columns that differ only in headers, colours or
    // segment texts look the same in the log.
    debug.nospace() << "ColonnaReport(" << column.idColonna << ", " << column.grColonna << ", "
                    << column.gr2Colonna << ", series " << column.idSerie << ", ncd " << column.ncd
                    << ", offset " << column.ncdIncrPeriodo << ", visible " << column.visibile
                    << ", name " << column.nomeColonna << ", classes " << column.listaClassi << ')';
    return debug;
}
