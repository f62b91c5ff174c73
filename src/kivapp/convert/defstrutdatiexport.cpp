/*
 * Carries the options of text export and import, and turns text from a file or the clipboard into
 * table rows. LeggiRighe fetches and splits the text, MappaIntestazioni takes the header row off
 * and ties file columns to column ids, ConvertiInRighe copies the mapped texts into table rows,
 * and ConvertiValoriRighe brings the values into stored form and removes rows with refused
 * numbers. The order matters: without the header step the column names would be converted as data.
 * RilevaSeparatore and RilevaFormatoData only inspect text and leave it to the caller to apply
 * their answer.
 */
#include "defstrutdatiexport.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "boundedinput.h"
#include "cdecimal.h"
#include "formanumero.h"
#include "kdtabdati.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "systemmsg.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>

namespace {
// Offsets added to the caller's base. Reading and writing share them, so a changed number would
// make records stored earlier lose that field.
constexpr int KeyFileName = 1001;
constexpr int KeyFormato = 1002;
constexpr int KeyUnicode = 1003;
constexpr int KeySoloSelezione = 1004;
constexpr int KeySoloColonneVisibili = 1005;
constexpr int KeyConTitoli = 1006;
constexpr int KeyAutocompleta = 1007;
constexpr int KeyDaClipboard = 1008;
constexpr int KeyApriDopo = 1009;

// File-dialog types of the three text formats.
constexpr int FileTypeText = 3;
constexpr int FileTypeAscii = 4;
constexpr int FileTypeCsv = 5;

// A null character tells the callers that no list separator is known; each then applies its own
// fallback.
QChar LocaleListSeparator()
{
    const AppLocaleInfo *locale = GetAppLocaleInfo();
    return locale != nullptr ? locale->listSeparator : QChar();
}
} // namespace

// Of the fields declared here only the file name and autocompleta are touched; without either
// letter autocompleta keeps the value it had.
void DefStrutDatiExport::LeggiDaParametriComando(const ParametriComando &parameters)
{
    ParametriDlgCC::LeggiDaParametriComando(parameters);
    csFileName = parameters.value(QStringLiteral("cmd_p1"));
    const QString options = parameters.value(QStringLiteral("cmd_op"));
    if (options.contains(QLatin1Char('A')))
        autocompleta = true;
    if (options.contains(QLatin1Char('a')))
        autocompleta = false;
}

// Sets formato but not separatore: a record read with format 3 still splits at its previous
// separator until the caller assigns SeparatoreDaFormato(formato). Flags count any number other
// than 0 as on.
void DefStrutDatiExport::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    csFileName = fields[base + KeyFileName];
    formato = fields.GetInt(base + KeyFormato);
    unicode = fields.GetInt(base + KeyUnicode) != 0;
    soloSelezione = fields.GetInt(base + KeySoloSelezione) != 0;
    soloColonneVisibili = fields.GetInt(base + KeySoloColonneVisibili) != 0;
    conTitoliColonne = fields.GetInt(base + KeyConTitoli) != 0;
    autocompleta = fields.GetInt(base + KeyAutocompleta) != 0;
    daClipboard = fields.GetInt(base + KeyDaClipboard) != 0;
    apriDopoExport = fields.GetInt(base + KeyApriDopo) != 0;
}

void DefStrutDatiExport::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetString(base + KeyFileName, csFileName);
    fields.SetInt(base + KeyFormato, formato);
    fields.SetInt(base + KeyUnicode, unicode ? 1 : 0);
    fields.SetInt(base + KeySoloSelezione, soloSelezione ? 1 : 0);
    fields.SetInt(base + KeySoloColonneVisibili, soloColonneVisibili ? 1 : 0);
    fields.SetInt(base + KeyConTitoli, conTitoliColonne ? 1 : 0);
    fields.SetInt(base + KeyAutocompleta, autocompleta ? 1 : 0);
    fields.SetInt(base + KeyDaClipboard, daClipboard ? 1 : 0);
    fields.SetInt(base + KeyApriDopo, apriDopoExport ? 1 : 0);
}

QChar DefStrutDatiExport::SeparatoreDaFormato(int formato)
{
    switch (formato) {
    case 2:
        return QLatin1Char(',');
    case 3: {
        const QChar separator = LocaleListSeparator();
        return separator.isNull() ? QLatin1Char(';') : separator;
    }
    default:
        return QLatin1Char('\t');
    }
}

int DefStrutDatiExport::TipoFileDaFormato(int formato)
{
    switch (formato) {
    case 1:
        return FileTypeText;
    case 2:
        return FileTypeAscii;
    case 3:
        return FileTypeCsv;
    default:
        return 0;
    }
}

namespace {

bool IsLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Whether the text's last line, closed by its line end, holds no character. CR LF and LF CR
// are one line end each, as the rows are read.
bool EndsWithEmptyLine(const QString &text)
{
    const int end = text.size();
    if (end == 0 || !IsLineEnd(text.at(end - 1)))
        return false;
    // CR LF must be cut as one line end, or its CR would pass for the end of a preceding empty
    // line. "a\r\n" cuts two characters and finds "a", so the answer is false; "a\n\n" has two
    // equal characters, cuts one and finds another line end, so it is true.
    int cut = 1;
    if (end >= 2 && IsLineEnd(text.at(end - 2)) && text.at(end - 2) != text.at(end - 1))
        cut = 2;
    const int before = end - cut;
    // With nothing before the cut the text is a single line end, which closes an empty line too.
    return before == 0 || IsLineEnd(text.at(before - 1));
}

} // namespace

namespace {
// GUI thread only, as every import.
qint64 g_maxByteFile = kiv::MaxWholeFileBytes;
} // namespace

qint64 DefStrutDatiExport::MaxByteFile()
{
    return g_maxByteFile;
}

// Saves the limit in force, not the program's own, so guards may be nested as long as they end in
// reverse order of creation.
DefStrutDatiExport::LimiteByteFile::LimiteByteFile(qint64 bytes) : m_previous(g_maxByteFile)
{
    g_maxByteFile = bytes;
}

DefStrutDatiExport::LimiteByteFile::~LimiteByteFile()
{
    g_maxByteFile = m_previous;
}

bool DefStrutDatiExport::LeggiRighe(const DefStrutDatiExport &options, ListaContCampo &rows)
{
    // Cleared before anything can fail, so a false result leaves no rows of an earlier read
    // behind.
    rows.Clear();
    QString text;
    if (options.daClipboard) {
        // Without a GUI application (a headless command) there is no clipboard to read.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
            return false;
        text = QGuiApplication::clipboard()->text();
    } else {
        if (options.csFileName.isEmpty())
            return false;
        // A folder, a device or a file larger than a document may be is refused before a
        // byte of it is read, by a message that says which of them it is.
        if (const std::optional<SystemMsg> refusal =
                kiv::RefusedUnread(options.csFileName, MaxByteFile())) {
            if (MsgMgr *manager = ToolMgr::GetMsgMgr())
                manager->AddMsgText(*refusal, options.csFileName);
            return false;
        }
        if (!QFileInfo(options.csFileName).isFile()) {
            if (MsgMgr *manager = ToolMgr::GetMsgMgr())
                manager->AddMsg(SystemMsg(SystemMsg::ERR_FILENONTROVATO));
            return false;
        }
        if (!TipoFile::LeggiFileTesto(options.csFileName, text, options.unicode))
            return false;
    }
    // The separator is taken from the record as it stands; neither formato nor the content of the
    // text is consulted here, so it must be set before the call.
    rows.FromText(text, options.separatore, true);
    // The text export closes its lines with one more line feed: a last line without a single
    // character is no row (a line of separators alone still is one).
    const int last = rows.GetCount() - 1;
    // Both tests are needed: the first looks at the values the split produced, the second at the
    // characters of the text. Only the last row can go; empty rows before it stay.
    if (last >= 0 && rows.At(last).count() == 0 && EndsWithEmptyLine(text))
        rows.RemoveAt(last);
    // An empty text also ends here, so success does not promise that there are rows.
    return true;
}

// Compares the working state as well: a record written to numbered fields and read back into a new
// one can differ from its source in separatore or mappaColonne.
bool DefStrutDatiExport::operator==(const DefStrutDatiExport &other) const
{
    return ParametriDlgCC::operator==(other) && csFileName == other.csFileName &&
           formato == other.formato && daClipboard == other.daClipboard &&
           unicode == other.unicode && soloSelezione == other.soloSelezione &&
           soloColonneVisibili == other.soloColonneVisibili &&
           conTitoliColonne == other.conTitoliColonne && autocompleta == other.autocompleta &&
           separatore == other.separatore && mappaColonne == other.mappaColonne &&
           apriDopoExport == other.apriDopoExport;
}

QDebug operator<<(QDebug debug, const DefStrutDatiExport &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "DefStrutDatiExport(" << record.csFileName << ", format "
                    << record.formato << ", flags " << record.daClipboard << record.unicode
                    << record.soloSelezione << record.soloColonneVisibili
                    << record.conTitoliColonne << record.autocompleta << record.apriDopoExport
                    << ')';
    return debug;
}

// Gathers what occurs in all the sampled lines first and chooses afterwards, so the order of the
// candidates decides, not the position in the text.
QChar RilevaSeparatore(const QString &text)
{
    struct Candidate {
        QChar separator;
        bool seen = false;
        bool afterQuote = false;
    };
    QVector<Candidate> candidates;
    // TAB must stay the first entry: the choice below tests it through first() and starts its
    // loops at index 1.
    candidates.append({QLatin1Char('\t')});
    const QChar listSeparator = LocaleListSeparator();
    // A null separator must not become a candidate: next is null at the end of a line, so a
    // closing quote there would count as followed by it. When the locale's separator is ";" or ","
    // it stands in the list twice, which changes nothing because both entries get the same flags.
    if (!listSeparator.isNull())
        candidates.append({listSeparator});
    candidates.append({QLatin1Char(';')});
    candidates.append({QLatin1Char(',')});

    const QChar doubleQuote = QLatin1Char('"');
    const QStringList lines = SplitLines(text, 10);
    for (const QString &line : lines) {
        const int size = line.size();
        for (int i = 0; i < size; ++i) {
            const QChar c = line.at(i);
            const QChar next = i + 1 < size ? line.at(i + 1) : QChar();
            for (Candidate &candidate : candidates) {
                if (c == candidate.separator)
                    candidate.seen = true;
                else if (c == doubleQuote && next == candidate.separator)
                    candidate.afterQuote = true;
            }
        }
    }
    if (candidates.first().seen)
        return QLatin1Char('\t');
    // A separator right after a quote is stronger evidence than one merely seen, which may belong
    // to a field's text. With "," as the locale's separator, the line "a";"b,c" has both seen, but
    // only ";" follows a quote, so ";" is returned.
    for (int i = 1; i < candidates.size(); ++i) {
        if (candidates.at(i).afterQuote)
            return candidates.at(i).separator;
    }
    for (int i = 1; i < candidates.size(); ++i) {
        if (candidates.at(i).seen)
            return candidates.at(i).separator;
    }
    return QChar();
}

QString RilevaFormatoData(const ListaContCampo &rows, int column)
{
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    for (int index = 0; index < rows.GetCount(); ++index) {
        const QString text = rows.At(index)[column].trimmed();
        int leadingDigits = 0;
        while (leadingDigits < text.size() && isDigit(text.at(leadingDigits)))
            ++leadingDigits;
        // "20240131" ends the search with an empty format. A value such as "31.01.2024" has only
        // two leading digits and passes both tests by, so the next row is looked at.
        if (text.size() == 8 && leadingDigits == 8)
            return QString();
        if (text.size() == 10 && leadingDigits == 4)
            return QStringLiteral("yyyy-mm-dd");
    }
    const AppLocaleInfo *locale = GetAppLocaleInfo();
    if (locale == nullptr)
        return QStringLiteral("dd.mm.yy");
    // Lower case comes first because the replacements below match lower-case letters only:
    // "dd-MMM-yyyy" becomes "dd-mm-yyyy".
    QString format = locale->dateFormat.toLower();
    format.replace(QLatin1String("mmm"), QLatin1String("mm"));
    format.replace(QLatin1String("ddd"), QLatin1String("dd"));
    return format;
}

void MappaIntestazioni(KDTabDati *table, ListaContCampo &rows, ContCampo &mapping)
{
    // Emptied first, so entries of an earlier mapping never survive, not even when there is no
    // header row.
    mapping = ContCampo();
    if (rows.GetCount() == 0)
        return;
    // A copy, because the row leaves the list on the next line while its names are still needed.
    const ContCampo header = rows.At(0);
    rows.RemoveAt(0);
    const int columns = header.GetMaxColonna();
    for (int i = 1; i <= columns; ++i) {
        if (table == nullptr) {
            mapping.SetInt(i, i);
            continue;
        }
        const QString name = header[i];
        int id = 0;
        // An empty name is not looked up and takes the other branch, where it is reported like an
        // unknown one. An id that is not above 0 counts as not found, since ConvertiInRighe reads
        // such numbers as unmapped.
        if (!name.isEmpty() &&
            table->GetStruttura().GetColonne().FindColumnByXmlName(name, id, true) && id > 0) {
            mapping.SetInt(i, id);
        } else if (name != QLatin1String("$$$")) {
            if (MsgMgr *manager = ToolMgr::GetMsgMgr())
                manager->AddMsgText(AppMsg(AppMsg::ERR_CAMPONONTROVATO), name,
                                    table->GetDocument());
        }
    }
}

// Expects rows without their header. The texts are only trimmed here; numbers and dates are still
// in the file's form until ConvertiValoriRighe runs.
void ConvertiInRighe(const ListaContCampo &rows, const ContCampo &mapping, ListaRighe &list)
{
    const int columns = mapping.GetMaxColonna();
    for (int index = 0; index < rows.GetCount(); ++index) {
        const ContCampo &fields = rows.At(index);
        TipoRiga row;
        for (int j = 1; j <= columns; ++j) {
            const int id = mapping.GetInt(j);
            // Unmapped file columns are dropped here. If two file columns map to one id, both are
            // set in turn, the higher file column last.
            if (id > 0)
                row.SetCampo(id, fields[j].trimmed());
        }
        list.AppendRiga(row, false);
    }
}

namespace {

bool IsNumberColumn(const TipoDefCampo &definition)
{
    const int type = definition.DatoCampo.Datatype;
    return type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount;
}

// The name used in messages about refused values, so that it matches the header MappaIntestazioni
// looks for.
QString NomeColonna(const TipoDefCampo &definition)
{
    return definition.XmlName.isEmpty() ? definition.Name : definition.XmlName;
}

} // namespace

// Needs a table: the null check is in ConvertiValoriRighe. Only number and amount columns can make
// the result false; an empty text, an unknown or protected column, or another value the table
// refuses just drops out of the row.
bool ConvertiValoriRiga(KDTabDati *table, int mode, TipoRiga &row, QStringList *rifiutati,
                        QStringList *senzaSegno)
{
    // A reference into the row, so the row must not be changed while the loop runs; the results
    // are collected in accepted and put in at the end.
    const ContCampo &values = row.CampiValori();
    ContCampo accepted;
    bool whole = true;
    // Modes 0 and 1 carry numbers in the stored form, the others as the user writes them.
    const kiv::FormaNumero form =
        mode == 0 || mode == 1 ? kiv::FormaNumero() : kiv::FormaNumero::Locale();
    // Over the values the row holds: the column ids run into the thousands, a row holds few.
    for (const ContCampoVoce &value : values) {
        const int ncd = value.colonna;
        QString text = value.valore.trimmed();
        if (text.isEmpty())
            continue;
        TipoDefCampo definition;
        if (!table->GetStruttura().GetColonne().GetDefCampo(ncd, definition) ||
            definition.SystemProtected)
            continue;
        const bool number = IsNumberColumn(definition);
        // Reports value.valore rather than text, because text may already be converted or altered
        // by the table's check when the refusal comes.
        const auto refuse = [&](QStringList *list) {
            whole = false;
            if (list)
                list->append(NomeColonna(definition) + QLatin1String(": ") + value.valore);
        };
        if (number) {
            // The whole text or nothing: the typing conversions keep the number's first part
            // ("1,234.56" would go in as 1) and an import would store an amount no one wrote.
            QString stored;
            if (!form.Leggi(text, stored)) {
                refuse(rifiutati);
                continue;
            }
            text = stored;
        } else if (mode == 1) {
            text = definition.DatoCampo.ConvertStoredText(text);
        } else if (mode != 0) {
            text = definition.DatoCampo.ParseInput(text);
        }
        // Format 0 leaves every other text, times included, as it stands.
        const QString offered = text;
        // The check receives text itself and may rewrite it, and the rewritten text is what gets
        // stored. The copy in offered keeps the value as it was before, for the comparison below.
        if (!table->CheckCampoUtente(-1, ncd, text)) {
            if (number)
                refuse(rifiutati);
            continue;
        }
        if (number) {
            // The table may round a number to its column's decimals, nothing more: a column
            // that drops the minus sign (the double entry's amounts) would book the amount the
            // other way. Only numbers are compared so: a text column's value (a note reading
            // "1E12345678901") is no number and is never read as one.
            const CDecimal rounded = CDecimal(offered).Arrotonda(definition.DatoCampo.Rounding);
            const CDecimal taken = text.isEmpty() ? CDecimal() : CDecimal(text);
            // Rounding the offered number first lets a plain loss of decimals pass: with two
            // decimals 12.347 becomes 12.35, and a table that took 12.35 agrees. Any other
            // difference refuses the value, even though the check itself accepted it.
            if (rounded != taken) {
                // The number is fine there: only its sign is not.
                const bool sign = rounded.Segno() < 0 && taken == rounded.Negativo();
                // For -5 taken as 5, rounded is negative and its opposite equals taken, so the
                // value goes to senzaSegno. Without that list it goes to rifiutati, so the refusal
                // is still named.
                refuse(sign && senzaSegno ? senzaSegno : rifiutati);
                continue;
            }
        }
        accepted.SetString(ncd, text);
    }
    // Done even when a number was refused: the row then lacks that value, so a caller that gets
    // false should not store the row as complete.
    row.SetCampiValori(accepted);
    return whole;
}

QString TestoRigaRifiutata(const OrigineRighe &origine, int linea, const QStringList &rifiutati)
{
    QStringList parts;
    if (!origine.file.isEmpty())
        parts << origine.file;
    if (linea > 0)
        parts << QCoreApplication::translate("DefStrutDatiExport", "line %1").arg(linea);
    parts << rifiutati.join(QLatin1String("; "));
    return parts.join(QLatin1String(", "));
}

int ConvertiValoriRighe(KDTabDati *table, int mode, ListaRighe &list, const OrigineRighe &origine,
                        int first)
{
    if (table == nullptr)
        return 0;
    QVector<int> refused;
    for (int index = qMax(first, 0); index < list.GetCount(); ++index) {
        // Works on a copy, so a row with a refused number never reaches the list half converted.
        TipoRiga row = list.At(index);
        QStringList bad;
        QStringList signs;
        const bool whole = ConvertiValoriRiga(table, mode, row, &bad, &signs);
        if (whole) {
            list.SetRiga(index, row);
            continue;
        }
        // Only noted here. Removing the row at once would shift the following ones, and both the
        // loop and the line numbers below count on the original indexes.
        refused.append(index);
        const int linea = origine.primaLinea > 0 ? origine.primaLinea + index - first : 0;
        MsgMgr *manager = ToolMgr::GetMsgMgr();
        // One row can post both messages, as its signs and its other refusals are listed apart.
        // Without a message manager the row is still taken out, and only the returned count tells.
        if (manager && !signs.isEmpty())
            manager->AddMsgText(AppMsg(AppMsg::ERR_SENZANEGATIVI),
                                TestoRigaRifiutata(origine, linea, signs), table->GetDocument());
        if (manager && !bad.isEmpty())
            manager->AddMsgText(AppMsg(AppMsg::ERR_VALNUMERICO),
                                TestoRigaRifiutata(origine, linea, bad), table->GetDocument());
    }
    // From the highest index down, so the remaining ones stay valid: with 1 and 3 refused,
    // removing 1 first would move the other row to 2.
    for (int i = refused.size() - 1; i >= 0; --i)
        list.RemoveAt(refused.at(i));
    return refused.size();
}
