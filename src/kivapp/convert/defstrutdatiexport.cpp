#include "defstrutdatiexport.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "kdtabdati.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "systemmsg.h"
#include "tipofile.h"

#include <QClipboard>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>

namespace {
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

QChar LocaleListSeparator()
{
    const AppLocaleInfo *locale = GetAppLocaleInfo();
    return locale != nullptr ? locale->listSeparator : QChar();
}
} // namespace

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

bool DefStrutDatiExport::LeggiRighe(const DefStrutDatiExport &options, ListaContCampo &rows)
{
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
        if (!QFileInfo(options.csFileName).isFile()) {
            if (MsgMgr *manager = ToolMgr::GetMsgMgr())
                manager->AddMsg(SystemMsg(SystemMsg::ERR_FILENONTROVATO));
            return false;
        }
        if (!TipoFile::LeggiFileTesto(options.csFileName, text, options.unicode))
            return false;
    }
    rows.FromText(text, options.separatore, true);
    return true;
}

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

QChar RilevaSeparatore(const QString &text)
{
    struct Candidate {
        QChar separator;
        bool seen = false;
        bool afterQuote = false;
    };
    QVector<Candidate> candidates;
    candidates.append({QLatin1Char('\t')});
    const QChar listSeparator = LocaleListSeparator();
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
        if (text.size() == 8 && leadingDigits == 8)
            return QString();
        if (text.size() == 10 && leadingDigits == 4)
            return QStringLiteral("yyyy-mm-dd");
    }
    const AppLocaleInfo *locale = GetAppLocaleInfo();
    if (locale == nullptr)
        return QStringLiteral("dd.mm.yy");
    QString format = locale->dateFormat.toLower();
    format.replace(QLatin1String("mmm"), QLatin1String("mm"));
    format.replace(QLatin1String("ddd"), QLatin1String("dd"));
    return format;
}

void MappaIntestazioni(KDTabDati *table, ListaContCampo &rows, ContCampo &mapping)
{
    mapping = ContCampo();
    if (rows.GetCount() == 0)
        return;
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

void ConvertiInRighe(const ListaContCampo &rows, const ContCampo &mapping, ListaRighe &list)
{
    const int columns = mapping.GetMaxColonna();
    for (int index = 0; index < rows.GetCount(); ++index) {
        const ContCampo &fields = rows.At(index);
        TipoRiga row;
        for (int j = 1; j <= columns; ++j) {
            const int id = mapping.GetInt(j);
            if (id > 0)
                row.SetCampo(id, fields[j].trimmed());
        }
        list.AppendRiga(row, false);
    }
}

void ConvertiValoriRiga(KDTabDati *table, int mode, TipoRiga &row)
{
    const ContCampo &values = row.CampiValori();
    ContCampo accepted;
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
        if (mode == 1)
            text = definition.DatoCampo.ConvertStoredText(text);
        else if (mode != 0)
            text = definition.DatoCampo.ParseInput(text);
        // Format 0 leaves every text, times included, as it stands.
        if (table->CheckCampoUtente(-1, ncd, text))
            accepted.SetString(ncd, text);
    }
    row.SetCampiValori(accepted);
}

void ConvertiValoriRighe(KDTabDati *table, int mode, ListaRighe &list)
{
    if (table == nullptr)
        return;
    for (int index = 0; index < list.GetCount(); ++index) {
        TipoRiga row = list.At(index);
        ConvertiValoriRiga(table, mode, row);
        list.SetRiga(index, row);
    }
}
