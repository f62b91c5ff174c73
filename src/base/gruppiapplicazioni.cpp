/*
 * Answers questions about document kinds from two fixed tables, creates the logic of a document
 * and fills the lists of the new-file dialog. CreaAction finds the row of a kind, takes its class
 * name and looks up the creator in a process-wide registry, which RegisterLogic must have filled
 * before. Templates take another path: LeggiEsempi finds the cfg files, LeggiFileCfg appends their
 * lines to a catalogue, and ListaNazioni and ListaEsempi pick rows from that catalogue. Dialog
 * rows hold a value in column 1 and a text in column 3.
 */
#include "gruppiapplicazioni.h"

#include "contcampo.h"
#include "idapplicazione.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "listacontcampo.h"
#include "parametrinuovofile.h"
#include "strucampichiavisort.h"
#include "tipofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

// These texts are the registry keys, so a creator must be registered under exactly the same
// spelling. They stand ahead of kKinds because that table copies the pointers, and objects in one
// source file are initialised in the order of their definitions.
const char *const GruppiApplicazioni::ContDoppia = "ContDoppia";
const char *const GruppiApplicazioni::ContCassa = "ContCassa";
const char *const GruppiApplicazioni::ContProsp1 = "ContProsp1";
const char *const GruppiApplicazioni::StoricoCambi = "StoricoCambi";
const char *const GruppiApplicazioni::KivRubrica = "KivRubrica";
const char *const GruppiApplicazioni::AppSystem = "AppSystem";

namespace {

// Third argument of each IdApplicazione built here. Table lookups compare only group and number,
// so it has no part in finding a kind.
constexpr int kVersion = 100;
constexpr int kValueKey = 1;
constexpr int kTextKey = 3;

// Columns of a template catalogue line.
constexpr int kCfgGroup = 1;
// The kind number on a template line, but the country code on a line whose first column is
// COUNTRY.
constexpr int kCfgKind = 2;
constexpr int kCfgCountryName = 3;
constexpr int kCfgDescription = 4;
constexpr int kCfgFile = 5;
constexpr int kCfgCountries = 6;

// The VAT report is made as this cash book and told apart by a document property.
constexpr int kVatReportGroup = 135;
constexpr int kVatReportKind = 100;
constexpr int kVatReportPropertyKey = 2000;

// One row per kind, keyed by group and number together. FindKind stops at the first match, so a
// second row with the same pair would never be found by it.
struct Kind
{
    int group;
    int number;
    // A kind without one can still be created, as 100/140 is; it is only left out of the rows of
    // AddTypeRow.
    const char *description; // null: the kind has no description
    const char *logic;       // null: the kind cannot be created or opened
    // Handed to the creator to tell apart kinds that share a class: the three KivRubrica rows use
    // 0, 1 and 2.
    int mode;
};

// clang-format off
const Kind kKinds[] = {
    {100, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry"), GruppiApplicazioni::ContDoppia, 0},
    {100, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry with VAT/Sales tax"), GruppiApplicazioni::ContDoppia, 0},
    {100, 120, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry with foreign currencies"), GruppiApplicazioni::ContDoppia, 0},
    {100, 130, QT_TRANSLATE_NOOP("ApplicationDescription", "Double-entry with foreign currencies and VAT/Sales tax"), GruppiApplicazioni::ContDoppia, 0},
    {100, 140, nullptr, GruppiApplicazioni::ContDoppia, 0},
    {100, 150, nullptr, GruppiApplicazioni::ContDoppia, 0},
    {100, 500, QT_TRANSLATE_NOOP("ApplicationDescription", "Accounting report"), GruppiApplicazioni::ContProsp1, 0},
    {100, 200, QT_TRANSLATE_NOOP("ApplicationDescription", "Exchange rate history"), GruppiApplicazioni::StoricoCambi, 0},
    {110, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting"), GruppiApplicazioni::ContCassa, 0},
    {110, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting with VAT/Sales tax"), GruppiApplicazioni::ContCassa, 0},
    {110, 140, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting with second currency"), GruppiApplicazioni::ContCassa, 0},
    {110, 150, QT_TRANSLATE_NOOP("ApplicationDescription", "Income & Expense accounting with second currency and VAT/Sales tax"), GruppiApplicazioni::ContCassa, 0},
    {130, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book"), GruppiApplicazioni::ContCassa, 0},
    {130, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book with VAT/Sales tax"), GruppiApplicazioni::ContCassa, 0},
    {130, 140, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book with second currency"), GruppiApplicazioni::ContCassa, 0},
    {130, 150, QT_TRANSLATE_NOOP("ApplicationDescription", "Cash book with second currency and VAT/Sales tax"), GruppiApplicazioni::ContCassa, 0},
    {135, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "VAT/Sales tax Report"), GruppiApplicazioni::ContCassa, 0},
    {400, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Labels to be composed"), GruppiApplicazioni::KivRubrica, 0},
    {400, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "Labels with progressive fields (1,2,3...)"), GruppiApplicazioni::KivRubrica, 1},
    {400, 120, QT_TRANSLATE_NOOP("ApplicationDescription", "Address book"), GruppiApplicazioni::KivRubrica, 2},
    {400, 200, QT_TRANSLATE_NOOP("ApplicationDescription", "Payroll"), nullptr, 0},
    {400, 300, QT_TRANSLATE_NOOP("ApplicationDescription", "Flex"), nullptr, 0},
    {410, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "Multi Language Doc"), nullptr, 0},
    {410, 110, QT_TRANSLATE_NOOP("ApplicationDescription", "RC Text"), nullptr, 0},
    {410, 120, QT_TRANSLATE_NOOP("ApplicationDescription", "Web Log"), nullptr, 0},
    {600, 100, QT_TRANSLATE_NOOP("ApplicationDescription", "App System"), GruppiApplicazioni::AppSystem, 0},
};

// The id is a numbering of its own, not the group number of a kind: group 3 here offers kinds
// 100/120 and 100/130.
struct Group
{
    int id;
    const char *name;
    // Each pair is the group and number of a kKinds row; a pair without such a row would be listed
    // with an empty text.
    QVector<QPair<int, int>> kinds; // offered by the new-file dialog, in this order
};

// Groups left out of kOfferedGroups can still be asked for by id through NomeGruppo and
// TipiDelGruppo; 4, 5 and 6 have a name but no kinds.
const Group kGroups[] = {
    {1, QT_TRANSLATE_NOOP("ApplicationGroup", "Double-entry accounting"), {{100, 100}, {100, 110}, {100, 120}, {100, 130}, {100, 500}}},
    {2, QT_TRANSLATE_NOOP("ApplicationGroup", "Income & Expense accounting"), {{110, 100}, {110, 110}, {130, 100}, {130, 110}}},
    {3, QT_TRANSLATE_NOOP("ApplicationGroup", "Multi-currency accounting"), {{100, 120}, {100, 130}}},
    {4, QT_TRANSLATE_NOOP("ApplicationGroup", "Cash book"), {}},
    {5, QT_TRANSLATE_NOOP("ApplicationGroup", "Database"), {}},
    {6, QT_TRANSLATE_NOOP("ApplicationGroup", "Other"), {}},
    {7, QT_TRANSLATE_NOOP("ApplicationGroup", "Development"), {{410, 100}, {410, 110}, {410, 120}}},
    {8, QT_TRANSLATE_NOOP("ApplicationGroup", "Addresses / Labels"), {{400, 120}, {400, 110}, {400, 100}}},
};
// clang-format on

// The groups the new-file dialog lists, in this order.
const int kOfferedGroups[] = {2, 1, 8};

// The result points into the static table, so it stays valid and nobody owns it. Null means an
// unknown kind, and callers test for it before reading the row.
const Kind *FindKind(int group, int number)
{
    for (const Kind &kind : kKinds) {
        if (kind.group == group && kind.number == number)
            return &kind;
    }
    return nullptr;
}

const Group *FindGroup(int id)
{
    for (const Group &group : kGroups) {
        if (group.id == id)
            return &group;
    }
    return nullptr;
}

// Context and source must be the same literals that QT_TRANSLATE_NOOP marks in the tables, since
// translations are looked up by both. A null language means the translators installed in the
// application; if they have no entry, the source text itself comes back.
QString Translate(const char *context, const char *source, const LangModuleInfo *language)
{
    if (language)
        return language->Translate(context, source);
    return QCoreApplication::translate(context, source);
}

// Built on first use, so a creator may be registered from a static initialiser in another source
// file, whatever the order in which the files are initialised. No lock guards the hash, so
// registration must not run while another thread looks something up.
QHash<QString, GruppiApplicazioni::LogicCreator> &Creators()
{
    static QHash<QString, GruppiApplicazioni::LogicCreator> creators;
    return creators;
}

std::unique_ptr<KivAction> CreateLogic(const char *className, KivCartella *document,
                                       const ParametriNuovoFile &params, int mode)
{
    const auto it = Creators().constFind(QLatin1String(className));
    // A class nobody registered yields null, which CreaAction passes on to its caller.
    if (it == Creators().constEnd() || !*it)
        return nullptr;
    return (*it)(document, params, mode);
}

// Codes separated by ";", each upper-cased and trimmed.
QStringList CountryCodes(const QString &text)
{
    // Empty parts are kept: "it; ch" gives IT and CH, and an empty text gives one empty code, not
    // an empty list. ListaEsempi compares these codes as they are.
    QStringList codes = text.toUpper().split(QLatin1Char(';'));
    for (QString &code : codes)
        code = code.trimmed();
    return codes;
}

} // namespace

GruppiApplicazioni::LogicCreator GruppiApplicazioni::RegisterLogic(const QString &className,
                                                                   LogicCreator creator)
{
    // Read before the hash changes, so that the caller can put the earlier state back by passing
    // the result to a second call. If there was no creator the result is empty, and passing an
    // empty one removes the entry.
    LogicCreator previous = Creators().value(className);
    if (creator)
        Creators().insert(className, std::move(creator));
    else
        Creators().remove(className);
    return previous;
}

bool GruppiApplicazioni::IsLogicRegistered(const QString &className)
{
    return Creators().contains(className);
}

QString GruppiApplicazioni::NomeGruppo(int groupId, const LangModuleInfo *language)
{
    const Group *group = FindGroup(groupId);
    return group ? Translate("ApplicationGroup", group->name, language) : QString();
}

QString GruppiApplicazioni::DescrizioneApplicazione(const IdApplicazione &kind,
                                                    const LangModuleInfo *language)
{
    const Kind *entry = FindKind(kind.GetGroup(), kind.GetNumber());
    // An unknown kind and a known one without a description, such as 100/150, both give an empty
    // string.
    if (!entry || !entry->description)
        return QString();
    return Translate("ApplicationDescription", entry->description, language);
}

std::unique_ptr<KivAction> GruppiApplicazioni::CreaAction(KivCartella *document,
                                                          const ParametriNuovoFile &params)
{
    if (!document)
        return nullptr;
    const IdApplicazione kind = params.tipoFile;
    // Set before the lookup, so the document carries the requested kind even when null is returned
    // below for an unknown kind or one without logic.
    document->SetIdApplicazione(kind);
    const Kind *entry = FindKind(kind.GetGroup(), kind.GetNumber());
    if (!entry || !entry->logic)
        return nullptr;
    // The creator never sees 135/100. It receives a copy of the parameters changed to 130/110, and
    // the caller's own parameters stay as they were.
    if (kind.GetGroup() == kVatReportGroup && kind.GetNumber() == kVatReportKind) {
        const IdApplicazione cashBook(130, 110, kVersion);
        ParametriNuovoFile copy(params);
        copy.tipoFile = cashBook;
        // Replaces the 135/100 set above before the creator runs, so that document and parameters
        // name the same kind during creation.
        document->SetIdApplicazione(cashBook);
        std::unique_ptr<KivAction> logic = CreateLogic(entry->logic, document, copy, 0);
        // Written after the creator returns, whether or not it produced a logic; with a null
        // result the document is still marked as 130/110 with this property.
        document->GetProperties().SetString(kVatReportPropertyKey, QStringLiteral("DICHIVA"));
        return logic;
    }
    return CreateLogic(entry->logic, document, params, entry->mode);
}

bool GruppiApplicazioni::HasForeignCurrency(const IdApplicazione &kind)
{
    const int group = kind.GetGroup();
    const int number = kind.GetNumber();
    // The number alone does not decide: 120 and 130 count only in group 100, while 140 and 150
    // count in all three groups.
    switch (group) {
    case 100:
        return number == 120 || number == 130 || number == 140 || number == 150;
    case 110:
    case 130:
        return number == 140 || number == 150;
    default:
        return false;
    }
}

bool GruppiApplicazioni::HasAddressColumnsOption(const IdApplicazione &kind)
{
    const int group = kind.GetGroup();
    const int number = kind.GetNumber();
    // Excludes the exchange rate history (200) and the accounting report (500). The table is not
    // consulted, so any other number in group 100 gives true; cash books of group 130 give false.
    if (group == 100)
        return number != 200 && number != 500;
    return group == 110;
}

void GruppiApplicazioni::ListaGruppi(ListaContCampo &list)
{
    list.Clear();
    for (const int id : kOfferedGroups) {
        ContCampo entry;
        // The group id goes in as an integer, ready for TipiDelGruppo, whereas rows of kinds carry
        // the text form of an IdApplicazione in this column.
        entry.SetInt(kValueKey, id);
        entry.SetString(kTextKey, NomeGruppo(id));
        list.Append(entry);
    }
}

void GruppiApplicazioni::TipiDelGruppo(int groupId, ListaContCampo &list)
{
    const Group *group = FindGroup(groupId);
    // An unknown group leaves the list untouched. Unlike ListaGruppi this method does not clear
    // it, so the kinds are added after whatever rows it already holds.
    if (!group)
        return;
    for (const auto &kind : group->kinds) {
        const IdApplicazione id(kind.first, kind.second, kVersion);
        ContCampo entry;
        entry.SetString(kValueKey, id.ToString());
        entry.SetString(kTextKey, DescrizioneApplicazione(id));
        list.Append(entry);
    }
}

void GruppiApplicazioni::AddTypeRow(ListaContCampo &list, const IdApplicazione &kind)
{
    // The kind only serves to find a logic class; the rows added are the described kinds sharing
    // that class, in table order. Given 100/140, the list gains 100/100 to 100/130, but not
    // 100/140 itself, which has no description.
    const Kind *own = FindKind(kind.GetGroup(), kind.GetNumber());
    if (!own || !own->logic)
        return;
    for (const Kind &other : kKinds) {
        if (!other.description || !other.logic || qstrcmp(other.logic, own->logic) != 0)
            continue;
        const IdApplicazione id(other.group, other.number, kVersion);
        ContCampo entry;
        entry.SetString(kValueKey, id.ToString());
        entry.SetString(kTextKey, DescrizioneApplicazione(id));
        list.Append(entry);
    }
}

bool GruppiApplicazioni::LeggiEsempi(ListaContCampo &list, const QString &directory)
{
    ContCampo files;
    TipoFile::TrovaFile(directory, QStringLiteral("*.cfg"), files, true);
    // The found files come back as the columns of one map, counted from 1, and empty columns are
    // skipped.
    const int last = files.GetMaxColonna();
    for (int column = 1; column <= last; ++column) {
        const QString file = files[column];
        if (!file.isEmpty())
            LeggiFileCfg(list, file);
    }
    // True whatever was found: a file that cannot be read adds no lines, and the lines of the
    // others stay in the list.
    return true;
}

bool GruppiApplicazioni::LeggiFileCfg(ListaContCampo &list, const QString &fileName)
{
    const QString name = TipoFile::NormalizzaPath(fileName);
    QString text;
    // Nothing has been appended at this point, so a false result leaves the list as it was.
    if (!TipoFile::LeggiFileTesto(name, text, true))
        return false;
    const QString directory = TipoFile::EstraiPath(name);
    // Alternatives are tried from left to right, so the pair must come first for a carriage return
    // and line feed to count as one line end.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (const QString &line : lines) {
        ContCampo fields;
        fields.FromDelimitedText(line, QLatin1Char(','), false);
        ContCampo trimmed;
        const int last = fields.GetMaxColonna();
        // Trimmed column by column into a second map under the same numbers, so that blanks around
        // the commas do not spoil the later comparisons.
        for (int column = 1; column <= last; ++column)
            trimmed.SetString(column, fields[column].trimmed());
        const QString first = trimmed[kCfgGroup];
        // Skips blank lines, lines with an empty first column and comment lines, which begin with
        // a semicolon.
        if (first.isEmpty() || first.startsWith(QLatin1Char(';')))
            continue;
        // An example is a file of this folder: a name that leads outside it keeps the folder
        // alone, as a line naming no file does, and neither is offered as an example.
        const QString file = trimmed[kCfgFile];
        // Both paths are cleaned first, so that ".." is resolved before comparing. The added slash
        // keeps a sibling out: from /data/cfg, "../cfg2/a" becomes /data/cfg2/a, which would match
        // /data/cfg but not /data/cfg/. An empty name fails as well, because cleaning drops the
        // folder's final slash.
        const bool inside = QDir::cleanPath(directory + file)
                                .startsWith(QDir::cleanPath(directory) + QLatin1Char('/'));
        // Folder and name are joined without a separator, so the folder must already end in a
        // slash. ListaEsempi also depends on that slash to recognise a line that names no file.
        trimmed.SetString(kCfgFile, inside ? directory + file : directory);
        list.Append(trimmed);
    }
    return true;
}

void GruppiApplicazioni::ListaNazioni(const ListaContCampo &lines, ListaContCampo &list)
{
    list.Clear();
    for (int i = 0; i < lines.GetCount(); ++i) {
        const ContCampo &line = lines.At(i);
        if (line[kCfgGroup].toUpper() != QLatin1String("COUNTRY"))
            continue;
        const QString code = line[kCfgKind].toUpper().trimmed();
        // The first line with a code wins; a country repeated in another catalogue file is dropped
        // even if its name differs.
        if (list.FindByValue(kValueKey, code) >= 0)
            continue;
        ContCampo entry;
        entry.SetString(kValueKey, code);
        entry.SetString(kTextKey, line[kCfgCountryName]);
        list.Append(entry);
    }
    // Rows so far follow the order of the catalogue lines; the single sort key is the country
    // name, not the code.
    StruCampiChiaviSort byName;
    byName.SetChiave(0, kTextKey);
    list.Sort(byName);
}

void GruppiApplicazioni::ListaEsempi(int groupNumber, int kindNumber, const QString &countryCodes,
                                     const ListaContCampo &lines, ListaContCampo &list)
{
    list.Clear();
    // Without a group or a kind the list stays empty and lacks even the blank file entry.
    if (groupNumber == 0 || kindNumber == 0)
        return;
    const QStringList wanted = CountryCodes(countryCodes.trimmed());
    for (int i = 0; i < lines.GetCount(); ++i) {
        const ContCampo &line = lines.At(i);
        if (line.GetInt(kCfgGroup) != groupNumber || line.GetInt(kCfgKind) != kindNumber)
            continue;
        const QStringList offered = CountryCodes(line[kCfgCountries]);
        // One shared code is enough: "IT;CH" fits a line offering "CH;DE". If no country is asked
        // for, the single empty code fits only lines that have an empty code themselves.
        bool fits = false;
        for (const QString &code : wanted)
            fits = fits || offered.contains(code);
        // A line naming no file of the folder keeps the folder alone.
        const QString &file = line[kCfgFile];
        if (!fits || file.isEmpty() || file.endsWith(QLatin1Char('/')))
            continue;
        ContCampo entry;
        entry.SetString(kTextKey, line[kCfgDescription]);
        entry.SetString(kValueKey, line[kCfgFile]);
        list.Append(entry);
    }
    // Added last, even when no template fits. It has no value in column 1, which sets it apart
    // from the templates, whose value is a file path.
    ContCampo blank;
    blank.SetString(kTextKey, tr(QT_TRANSLATE_NOOP(
                                  "GruppiApplicazioni",
                                  "New blank file (without data, without chart of accounts)")));
    list.Append(blank);
}

// The context is fixed and must equal the one named in QT_TRANSLATE_NOOP at the call, or the
// translation is not found and the source text is returned.
QString GruppiApplicazioni::tr(const char *text)
{
    return QCoreApplication::translate("GruppiApplicazioni", text);
}
