// Builds the documents of the program's "Examples/" folder (the new-file templates and the
// currency list) from the readable tables beside this file, with the program's own document
// code, so a template always has the tables, columns and file format of the program that
// ships it. Run by the build:
//
//   kivano_makeexamples <source folder> <language folder> <output folder>
//
// The manifest "templates.ini" lists the documents: a section per family of templates, each
// made once per language it names. A family gives its kind ("100.110.100"), its languages,
// the locale of the documents ("{lang}_CH"), the tags that choose rows of the tables, the
// tables it fills (a table's XML name = a tab-separated file), the basic currency and a few
// accounting settings, and the page headers per language ("header1@de = ..."). A table file
// names the columns by their XML names in its first line; a column "Name@de" holds the
// German text of column Name; the column "Use" holds the tags of a row (a row without tags
// is in every document of the file, a row with tags only where the family has one of them);
// "Style" = "bold" prints the row in bold. A line of blanks is an empty row, "#" a comment.
//
// Every document is rechecked before it is written: a message of the accounting, a column
// that does not exist or a row the table refuses ends the build with the reason.
#include "appglobals.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "languagedll.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "stileriga.h"
#include "storicocambi.h"
#include "strutabella.h"
#include "tiporiga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

void Fail(const QString &text)
{
    std::fprintf(stderr, "kivano_makeexamples: %s\n", qPrintable(text));
}

std::optional<QStringList> ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QStringList lines;
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

// One family of templates from the manifest.
struct Family
{
    QString name;
    QMap<QString, QString> values;

    [[nodiscard]] QString Value(const QString &key, const QString &language = QString()) const
    {
        const QString localised = key + QLatin1Char('@') + language;
        if (!language.isEmpty() && values.contains(localised))
            return values.value(localised);
        return values.value(key);
    }
};

std::optional<QVector<Family>> ReadManifest(const QString &path)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return std::nullopt;
    QVector<Family> families;
    int number = 0;
    for (const QString &raw : *lines) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            families.append({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || families.isEmpty()) {
            Fail(QStringLiteral("%1:%2: not a key = value line").arg(path).arg(number));
            return std::nullopt;
        }
        families.last().values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return families;
}

// A table file: its header and its rows, split at tabs.
struct TableSource
{
    QStringList header;
    QVector<QStringList> rows; // an empty list is an empty row
    QVector<int> lines;
};

std::optional<TableSource> ReadTable(const QString &path)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return std::nullopt;
    TableSource source;
    int number = 0;
    for (const QString &line : *lines) {
        ++number;
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (source.header.isEmpty()) {
            if (line.trimmed().isEmpty())
                continue;
            source.header = line.split(QLatin1Char('\t'));
            for (QString &name : source.header)
                name = name.trimmed();
            continue;
        }
        QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() > source.header.size()) {
            Fail(QStringLiteral("%1:%2: %3 cells, the header names %4")
                     .arg(path)
                     .arg(number)
                     .arg(cells.size())
                     .arg(source.header.size()));
            return std::nullopt;
        }
        for (QString &cell : cells)
            cell = cell.trimmed();
        if (cells.join(QString()).isEmpty())
            cells.clear();
        source.rows.append(cells);
        source.lines.append(number);
    }
    return source;
}

QString Cell(const TableSource &source, const QStringList &row, const QString &column,
             const QString &language)
{
    for (const QString &name : {QString(column + QLatin1Char('@') + language), column}) {
        const int index = source.header.indexOf(name);
        if (index >= 0)
            return index < row.size() ? row.at(index) : QString();
    }
    return QString();
}

// The columns a document takes from the file: every header name, without its language, that
// holds a value in a row the document takes. A column only some documents have (the
// currency of an account) stays empty in the rows of the others.
QStringList ColumnNames(const TableSource &source, const QVector<int> &wanted)
{
    QStringList names;
    for (int i = 0; i < source.header.size(); ++i) {
        const QString column = source.header.at(i).section(QLatin1Char('@'), 0, 0);
        if (column == QLatin1String("Use") || column == QLatin1String("Style") ||
            names.contains(column))
            continue;
        for (int row : wanted) {
            const QStringList &cells = source.rows.at(row);
            if (i < cells.size() && !cells.at(i).isEmpty()) {
                names.append(column);
                break;
            }
        }
    }
    return names;
}

bool RowWanted(const QString &use, const QStringList &tags)
{
    const QStringList rowTags = use.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (rowTags.isEmpty())
        return true;
    for (const QString &tag : rowTags) {
        if (tags.contains(tag))
            return true;
    }
    return false;
}

bool FillTable(KivCartella &document, const QString &xmlName, const QString &path,
               const QStringList &tags, const QString &language)
{
    auto *table = dynamic_cast<KDTabDati *>(document.FindDataUnitByXmlName(xmlName, false));
    if (!table) {
        Fail(QStringLiteral("%1: the document has no table %2").arg(path, xmlName));
        return false;
    }
    const auto source = ReadTable(path);
    if (!source)
        return false;
    QVector<int> wanted;
    for (int i = 0; i < source->rows.size(); ++i) {
        if (RowWanted(Cell(*source, source->rows.at(i), QStringLiteral("Use"), language), tags))
            wanted.append(i);
    }
    QMap<QString, int> ids;
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (const QString &name : ColumnNames(*source, wanted)) {
        int id = 0;
        if (!columns.FindColumnByXmlName(name, id, false) || id == 0) {
            Fail(QStringLiteral("%1: table %2 has no column %3").arg(path, xmlName, name));
            return false;
        }
        ids.insert(name, id);
    }

    ListaRighe rows = table->GetRighe();
    // A table whose rows are fixed (the cash account of a cash book) takes values into its
    // rows of the same system code; it never gets new rows.
    const bool fixedRows = table->IsProtected();
    if (!fixedRows)
        rows.RemoveAll();
    for (int i : wanted) {
        const QStringList &cells = source->rows.at(i);
        TipoRiga row;
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            const QString value = Cell(*source, cells, it.key(), language);
            if (!value.isEmpty())
                row.SetCampo(it.value(), value);
        }
        if (Cell(*source, cells, QStringLiteral("Style"), language) == QLatin1String("bold"))
            row.SetStile(StileRiga::DefaultCode());
        if (!fixedRows) {
            rows.AppendRiga(row, true);
            continue;
        }
        const QString code = Cell(*source, cells, QStringLiteral("SysCod"), language);
        int found = -1;
        for (int r = 0; r < rows.GetCount() && !code.isEmpty(); ++r) {
            if (rows.At(r).GetCampo(ids.value(QStringLiteral("SysCod"))) == code)
                found = r;
        }
        if (found < 0) {
            Fail(QStringLiteral("%1:%2: table %3 takes no new rows")
                     .arg(path)
                     .arg(source->lines.at(i))
                     .arg(xmlName));
            return false;
        }
        TipoRiga existing = rows.At(found);
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            const QString value = Cell(*source, cells, it.key(), language);
            if (!value.isEmpty())
                existing.SetCampo(it.value(), value);
        }
        rows.SetRiga(found, existing);
    }
    // The row the user types into next.
    if (!fixedRows)
        rows.AppendRiga(TipoRiga(), true);
    table->SetRighe(rows);
    table->RebuildKeyIndexes(true);
    return true;
}

bool SetAccountingData(KivCartella &document, const Family &family)
{
    auto *accounting = dynamic_cast<ContBase *>(document.GetAction());
    if (!accounting)
        return true;
    ContaDatiBase &data = accounting->DatiBaseConta();
    data.DivisaBase = family.Value(QStringLiteral("currency"));
    data.ContoIva = family.Value(QStringLiteral("vatAccount"));
    data.ContoUtiliDiCambio = family.Value(QStringLiteral("exchangeProfit"));
    data.ContoPerditeDiCambio = family.Value(QStringLiteral("exchangeLoss"));
    return true;
}

// Every message of the document, one a line; empty when there is none.
QString Messages(KivCartella *document)
{
    QStringList lines;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        lines.append(QStringLiteral("  %1 (row %2): %3 %4")
                         .arg(message.msgId)
                         .arg(message.row + 1)
                         .arg(message.text, message.extraText));
    }
    return lines.join(QLatin1Char('\n'));
}

bool MakeDocument(const Family &family, const QString &language, const QString &sourceFolder,
                  const QString &file)
{
    const QStringList kind = family.Value(QStringLiteral("kind")).split(QLatin1Char('.'));
    if (kind.size() != 3) {
        Fail(QStringLiteral("%1: kind must be three numbers").arg(family.name));
        return false;
    }
    ParametriNuovoFile params(IdApplicazione(kind[0].toInt(), kind[1].toInt(), kind[2].toInt()));
    QString locale = family.Value(QStringLiteral("locale"), language);
    locale.replace(QLatin1String("{lang}"), language);
    params.locale = QLocale(locale.isEmpty() ? language : locale);
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    // Half up, the usual commercial rounding.
    params.arrotondamento = 3;
    params.opzioni = {};
    params.SetOpzione(2, family.Value(QStringLiteral("costCenters")) == QLatin1String("yes"));

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->CreaKivCartella(params, false);
    if (!document) {
        Fail(QStringLiteral("%1: cannot create a document of kind %2")
                 .arg(file, family.Value(QStringLiteral("kind"))));
        return false;
    }
    bool ok = true;
    const QStringList tags =
        family.Value(QStringLiteral("tags")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (auto it = family.values.cbegin(); it != family.values.cend() && ok; ++it) {
        if (!it.key().startsWith(QLatin1String("table.")))
            continue;
        ok = FillTable(*document, it.key().mid(6), sourceFolder + QLatin1Char('/') + it.value(),
                       tags, language);
    }
    if (ok) {
        ok = SetAccountingData(*document, family);
        DatiBaseCartella base = document->GetDatiBase();
        base.intestazione1 = family.Value(QStringLiteral("header1"), language);
        base.intestazione2 = family.Value(QStringLiteral("header2"), language);
        document->SetDatiBase(base, nullptr);
        ToolMgr::GetMsgMgr()->ClearList(document, nullptr, -1);
        if (KivAction *logic = document->GetAction())
            logic->RecheckAll();
        const QString messages = Messages(document);
        if (!messages.isEmpty()) {
            Fail(QStringLiteral("%1: the recheck reports\n%2").arg(file, messages));
            ok = false;
        }
    }
    if (ok && !FileCartella::SaveAs(*document, file, false, false)) {
        Fail(QStringLiteral("%1: not written").arg(file));
        ok = false;
    }
    manager->Release(document, false);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        Fail(QStringLiteral("usage: kivano_makeexamples <sources> <languages> <output>"));
        return 2;
    }
    const QString sources = arguments.at(1);
    const QString output = arguments.at(3);
    // The user's settings play no part in what the build writes.
    QStandardPaths::setTestModeEnabled(true);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    RegisterKivRubrica();
    // The documents name their tables and columns in their own language.
    if (QFileInfo(arguments.at(2)).isDir())
        LanguageDll::Instance()->LoadModules(arguments.at(2));

    int result = 0;
    const auto families = ReadManifest(sources + QLatin1String("/templates.ini"));
    if (!families || !QDir().mkpath(output))
        result = 1;
    for (const Family &family : families ? *families : QVector<Family>()) {
        const QStringList languages =
            family.Value(QStringLiteral("languages")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &language : languages.isEmpty() ? QStringList{QString()} : languages) {
            QString name = family.Value(QStringLiteral("file"));
            name.replace(QLatin1String("{lang}"), language);
            if (!MakeDocument(family, language.isEmpty() ? QStringLiteral("en") : language, sources,
                              output + QLatin1Char('/') + name))
                result = 1;
        }
    }
    DeleteAppGlobals();
    LanguageDll::DestroyInstance();
    return result;
}
