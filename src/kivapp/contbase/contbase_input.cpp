#include "contbase.h"

#include "appextention.h"
#include "calcoloivariga.h"
#include "carrotonda.h"
#include "cdate.h"
#include "cdecimal.h"
#include "contatext.h"
#include "cperiod.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "tipodatocampo.h"
#include "tiporiga.h"

#include <QCoreApplication>

namespace {

// Date key actions and proposals look this many rows up (the current one included).
constexpr int kDateSearchRows = 20;
constexpr int kKeyActionShortcut = 4;

bool IsTransactionLike(int tableId)
{
    return tableId == ContBase::TabMovimenti || tableId == ContBase::TabBudget;
}

bool IsAccountTable(int tableId)
{
    return tableId == ContBase::TabConti || tableId == ContBase::TabCategorie;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

void StripLeading(QString &text, const QString &characters)
{
    int i = 0;
    while (i < text.size() && characters.contains(text.at(i)))
        ++i;
    text.remove(0, i);
}

// The cell of that column in the nearest row above (limit rows looked at, current one
// included when includeCurrent; no limit for a negative one) that holds a value.
QString NearestAbove(const KDTabDati *table, int row, int columnId, int limit, bool includeCurrent)
{
    if (!table)
        return QString();
    int looked = 0;
    for (int i = includeCurrent ? row : row - 1; i >= 0; --i) {
        if (limit >= 0 && looked++ >= limit)
            break;
        QString text;
        if (table->GetCampo(i, columnId, text) && !text.isEmpty())
            return text;
    }
    return QString();
}

// The typed date by the mask, missing parts from the reference date; empty when it is no
// valid date.
QString ParseDate(const QString &typed, const QString &mask, const QString &reference)
{
    CStringW date(typed);
    if (!date.ConvDateToSNum(mask, CDate::GetAnno(reference), CDate::GetMese(reference),
                             CDate::GetGiorno(reference)))
        return QString();
    QString checked = date;
    if (checked.isEmpty() || !CDate::TestaData(checked))
        return QString();
    return checked;
}

// The display form shaped by what the user typed: the user's separators and no leading
// zeros the user left out.
QString ShapeLikeTyped(QString display, const QString &typed)
{
    int i = 0;
    while (i < display.size() && i < typed.size()) {
        const QChar d = display.at(i);
        const QChar t = typed.at(i);
        if (d == t) {
            ++i;
            continue;
        }
        if (d == QLatin1Char('0')) {
            display.remove(i, 1);
            continue;
        }
        if (d.isDigit() || t.isDigit())
            break;
        display[i] = t;
        ++i;
    }
    return display;
}

bool SetCellWithUndo(KDTabDati *table, int row, int columnId, const QString &text)
{
    TipoRiga values;
    if (!table || !table->GetRiga(row, values))
        return false;
    if (text.isEmpty())
        values.RemoveCampo(columnId);
    else
        values.SetCampo(columnId, text);
    KivCartella *document = table->GetDocument();
    return document ? document->ReplaceRow(table, row, values) : table->SetRiga(row, values);
}

} // namespace

QString CleanAccountIdText(const QString &text, bool negative)
{
    if (text.isEmpty())
        return text;
    QString clean = text;
    clean.remove(QLatin1Char('['));
    clean.remove(QLatin1Char(']'));
    StripLeading(clean, QStringLiteral(".,;-"));
    if (!clean.isEmpty() && negative)
        clean.prepend(QLatin1Char('-'));
    return clean;
}

void ContBase::NormalizeFullWidthText(QString &text)
{
    if (text.isEmpty())
        return;
    CStringW converted(text);
    converted.NormalizeFullWidth(QChar());
    text = converted;
    text.replace(QChar(0xFF0C), QLatin1Char(','));
    text.replace(QChar(0xFF1A), QLatin1Char(':'));
    text.replace(QChar(0xFF1B), QLatin1Char(';'));
    text.replace(QChar(0x3002), QLatin1Char('.'));
    text.replace(QChar(0xFF0E), QLatin1Char('.'));
}

bool ContBase::IsKindAccountColumn(int columnId) const
{
    if (IsContDoppia())
        return columnId == 1350 || columnId == 1351;
    if (IsTipoCassa())
        return columnId == 1350 || columnId == 1357;
    return false;
}

bool ContBase::IsUnsignedAmountColumn(int columnId) const
{
    return IsContDoppia() && (columnId == 1352 || columnId == 1371);
}

void ContBase::UpdateAmountsAfterVat(KDTabDati *, int, TipoRiga &) {}

void ContBase::AdjustCellInput(int tableId, int columnId, QString &text)
{
    QString lead;
    QString all;
    const bool transactions = IsTransactionLike(tableId);
    const bool accounts = IsAccountTable(tableId);

    const bool normalise =
        columnId == 4 ||
        (transactions &&
         (IsOneOf(columnId, {1111, 1114, 1020, 1021, 1022}) || IsKindAccountColumn(columnId))) ||
        (accounts && IsOneOf(columnId, {1010, 1011, 1013, 1014, 1015, 1016, 1042})) ||
        (tableId == TabCodiciIva && IsOneOf(columnId, {1010, 1011, 1013, 1017, 1022, 1023})) ||
        (tableId == TabCambi && IsOneOf(columnId, {1010, 1018}));
    if (normalise) {
        NormalizeFullWidthText(text);
        text = text.trimmed();
        all += QLatin1Char(' ');
    }
    if (accounts && columnId == 1011) {
        StripLeading(text, QStringLiteral("-"));
        StripLeading(text, QStringLiteral("["));
        for (const QChar prefix : {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')}) {
            while (text.size() > 1 && text.at(0) == prefix && text.at(1) == QLatin1Char('-'))
                text.remove(1, 1);
        }
        text = text.trimmed();
    }
    if (accounts && columnId == 1014)
        all += QLatin1Char(':');
    if (transactions) {
        if (IsOneOf(columnId, {1114, 1020, 1021, 1022}) || IsKindAccountColumn(columnId))
            lead += QStringLiteral(".,;");
        if (IsUnsignedAmountColumn(columnId))
            lead += QLatin1Char('-');
    }
    if (tableId == TabMovimenti && GetDatiBaseConta().segnoCCisSegnoImporto &&
        IsOneOf(columnId, {1020, 1021, 1022}))
        lead += QLatin1Char('-');
    if (tableId == TabCodiciIva) {
        if (IsOneOf(columnId, {1010, 1011, 1017})) {
            lead += QLatin1Char('-');
            all += QStringLiteral("][");
        } else if (columnId == 1013) {
            all += QLatin1Char(':');
        }
    }
    if (!lead.isEmpty())
        StripLeading(text, lead);
    for (const QChar c : qAsConst(all))
        text.remove(c, Qt::CaseSensitive);
}

bool ContBase::IsSpecialColumn(int tableId, int /*row*/, int columnId)
{
    const bool withVatCodes = GetTabCodiciIva() != nullptr;
    if (IsAccountTable(tableId)) {
        if (columnId == 1014 || columnId == 4)
            return true;
        if (columnId == 1042)
            return withVatCodes;
        return tableId == TabConti &&
               (columnId == 1040 || columnId == 1041 || (columnId >= 1100 && columnId <= 1110) ||
                columnId == 1116 || columnId == 1130);
    }
    if (tableId == TabBudget && columnId == 1061)
        return true;
    if (tableId == TabBudget || tableId == TabMovimenti || IsTransactionsMemorizedRows(tableId)) {
        if ((columnId == 1110 || columnId == 1111) && withVatCodes)
            return true;
        if (IsOneOf(columnId, {1010, 1011, 1012, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022,
                               1030, 1031, 1061, 1131}))
            return true;
        TipoDatoCampo type;
        const KDTabDati *transactions = GetTabMovimenti();
        return transactions && transactions->GetDatoCampo(columnId, type) &&
               type.Datatype == TipoDatoCampo::Text;
    }
    if (tableId == TabCodiciIva)
        return IsOneOf(columnId, {1013, 1017, 1018});
    if (tableId == TabCambi)
        return columnId == 1019;
    return false;
}

int ContBase::GetColumnKind(int tableId, int columnId)
{
    const KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    if (!table)
        return 0;
    const auto isSource = [](int id) {
        return id == TabConti || id == TabCategorie || id == TabMovimenti || id == TabCodiciIva;
    };
    if (isSource(table->GetMemorizedSourceId()))
        tableId = table->GetMemorizedSourceId();
    else if (isSource(table->GetExtractSourceId()))
        tableId = table->GetExtractSourceId();

    if (IsOneOf(tableId, {TabConti, TabCategorie, 151, 152}))
        return columnId == 1011 ? 1 : 0;
    if (IsOneOf(tableId, {TabMovimenti, TabBudget, TabRiassuntoIva, TabSchedaConto,
                          TabGiornalePeriodo, 162})) {
        switch (columnId) {
        case 1114:
            return 1;
        case 1020:
            return 2;
        case 1021:
            return 3;
        case 1022:
            return 4;
        case 1027:
            return 7;
        case 1111:
            return 5;
        case 1112:
            return 6;
        default:
            break;
        }
        if ((IsContDoppia() && IsOneOf(columnId, {1350, 1351, 1355})) ||
            (IsTipoCassa() && IsOneOf(columnId, {1350, 1357})))
            return 1;
        return 0;
    }
    if (tableId == TabCodiciIva) {
        switch (columnId) {
        case 1017:
            return 1;
        case 1011:
            return 5;
        case 1016:
            return 6;
        default:
            return 0;
        }
    }
    return 0;
}

bool ContBase::CheckCellWithParts(int tableId, int row, int columnId)
{
    const bool idCell = ((IsAccountTable(tableId) || tableId == TabCodiciIva) &&
                         (columnId == 1011 || columnId == 1010)) ||
                        (tableId == TabCambi && (columnId == 1010 || columnId == 1018));
    if (!idCell)
        return false;
    const KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    QString text;
    return table && table->GetCampo(row, columnId, text) && !text.isEmpty();
}

bool ContBase::GetRowText(QString &out, int tableId, int row, int columnId)
{
    out.clear();
    if (tableId != TabMovimenti)
        return false;
    int hint = -1;
    switch (columnId) {
    case 1010:
    case 1018:
        hint = ContaText::TXT_F6_COLDATA;
        break;
    case 1015:
        hint = ContaText::TXT_F6_COLDATADOC;
        break;
    case 1011:
        hint = ContaText::TXT_F6_COLDOC;
        break;
    case 1012:
        hint = ContaText::TXT_F6_COLDES;
        break;
    case 1111: {
        TipoRiga values;
        if (GetTabMovimenti())
            GetTabMovimenti()->GetRiga(row, values);
        CalcoloIvaRiga vat(this);
        vat.LeggiCodiceIva(values);
        if (vat.nTipoImporto == 1)
            hint = ContaText::TXT_F6_COLIVACOD_SUBTRACT;
        else if (vat.nTipoImporto == 0)
            hint = ContaText::TXT_F6_COLIVACOD;
        break;
    }
    default:
        break;
    }
    if (hint < 0)
        return false;
    ContaText text(hint);
    text.AddArg(GetShortcutText(kKeyActionShortcut));
    out = text.GetText();
    return true;
}

bool ContBase::CheckFileInfoRow(KDTabDati *table, int row, const QString &baseText, QString &out)
{
    if (KivAction::CheckFileInfoRow(table, row, baseText, out))
        return true;
    if (!table)
        return false;
    const QChar separator = QLatin1Char('_');
    const auto cell = [&](int column) {
        QString text;
        table->GetCampo(row, column, text);
        return text;
    };
    QString result;
    switch (table->GetId()) {
    case TabConti:
    case TabCategorie:
    case 151:
    case 152: {
        QString account = cell(1011);
        const QString group = cell(1010);
        if (account.isEmpty() && group.isEmpty())
            return false;
        result = baseText;
        if (!account.isEmpty()) {
            const int centre = QStringLiteral(".,;").indexOf(account.at(0));
            if (centre >= 0) {
                result += separator + QString::number(centre + 1);
                account.remove(0, 1);
            }
        }
        if (account.startsWith(QLatin1Char(':'))) {
            result += separator;
            while (account.startsWith(QLatin1Char(':'))) {
                result += QLatin1Char('4');
                account.remove(0, 1);
            }
        }
        if (!account.isEmpty())
            result += separator + account;
        if (!group.isEmpty())
            result += separator + QStringLiteral("Group") + separator + group;
        break;
    }
    case TabCodiciIva: {
        const QString code = cell(1011);
        const QString group = cell(1010);
        if (code.isEmpty() && group.isEmpty())
            return false;
        result = baseText;
        if (!code.isEmpty())
            result += separator + code;
        if (!group.isEmpty())
            result += separator + QStringLiteral("Group") + separator + group;
        break;
    }
    case TabCambi: {
        const QString currency = cell(1010);
        if (currency.isEmpty())
            return false;
        result = baseText;
        const QString reference = cell(1018);
        if (!reference.isEmpty())
            result += separator + reference;
        result += separator + currency;
        break;
    }
    case TabRiassuntoIva: {
        const QString key = cell(1135);
        if (key.isEmpty())
            return false;
        result = baseText + separator + key;
        break;
    }
    default:
        return false;
    }
    out = result;
    return true;
}

bool ContBase::InvertAmountSign(int tableId, int row, const QString &text, int columnId)
{
    KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    if (!table)
        return false;
    CStringW value(text);
    if (value.isEmpty()) {
        QString current;
        table->GetCampo(row, columnId, current);
        value = current;
    }
    value.InvertiSegno();
    SetCellWithUndo(table, row, columnId, value);
    return true;
}

bool ContBase::IncrementDate(KDTabDati *table, int row, int columnId, const QString &text)
{
    if (!table)
        return false;
    QString date;
    if (!text.isEmpty()) {
        date = ParseDate(text, QString(), CDate::Oggi());
    } else {
        date = NearestAbove(table, row, columnId, kDateSearchRows, true);
        if (!date.isEmpty() && !CDate::TestaData(date))
            date.clear();
    }
    if (date.isEmpty())
        return false;
    return SetCellWithUndo(table, row, columnId, CDate::AggiungiGiorni(date, 1));
}

bool ContBase::NextProgressiveNumber(KDTabDati *table, int row, int columnId, const QString &text)
{
    if (!table)
        return true;
    QString start = text.toUpper().trimmed();
    const bool typed = !start.isEmpty();
    if (!typed)
        start = NearestAbove(table, row, columnId, -1, false);
    QString next = AppExtention::GetNextValoreAlphaNum(table->GetRighe(), columnId, start);
    if (next.isEmpty() && start.isEmpty())
        next = QStringLiteral("1");
    SetCellWithUndo(table, row, columnId, next);
    return true;
}

bool ContBase::ApplyVatToAmount(KDTabDati *table, int row, const QString &vatCode)
{
    TipoRiga values;
    if (!table || !table->GetRiga(row, values))
        return false;
    const ContaDatiBase &data = GetDatiBaseConta();
    int amountColumn = 1352;
    if (IsContDoppia())
        amountColumn = data.MultiValuta ? 1371 : 1352;
    else if (IsTipoCassa())
        amountColumn = values.GetCampo(1351).isEmpty() ? 1352 : 1351;
    CStringW amount(values.GetCampo(amountColumn));
    const bool negative = amount.GetSegno() < 0;
    amount.SetPositivo();
    if (amount.isEmpty())
        return false;

    TipoRiga changed = values;
    changed.SetCampo(1111, vatCode.toUpper());
    CalcoloIvaRiga vat(this);
    if (!vat.LeggiCodiceIva(changed))
        return false;
    const KivCartella *document = GetDocument();
    int decimals = document ? document->GetDatiBase().decimaliImporto : 2;
    int rounding = document ? document->GetDatiBase().arrotonda : CArrotonda::ARROT_HALF_UP;
    if (amountColumn == 1371) {
        // An amount in the transaction's currency rounds as foreign-currency amounts do.
        decimals = data.DecimaliImportiDivisa.decimals;
        rounding = data.DecimaliImportiDivisa.method;
    }
    QString vatAmount;
    QString result;
    if (vat.nTipoImporto == 1) {
        CalcoloIvaRiga::calcolaIvaDaImporto(amount, vat.csEffectiveRate, vatAmount, result,
                                            decimals, rounding, vat.csRoundMin);
    } else if (vat.nTipoImporto == 0) {
        CalcoloIvaRiga::calcolaIvaDaImponibile(amount, vat.csEffectiveRate, vatAmount, result,
                                               decimals, rounding, vat.csRoundMin);
    } else {
        return false;
    }
    CStringW newAmount(result);
    if (negative)
        newAmount.SetNegativo();
    if (newAmount.isEmpty())
        changed.RemoveCampo(amountColumn);
    else
        changed.SetCampo(amountColumn, newAmount);
    if (IsContDoppia() && data.MultiValuta) {
        changed.RemoveCampo(1352);
        UpdateAmountsAfterVat(table, row, changed);
    }
    if (document)
        GetDocument()->ReplaceRow(table, row, changed);
    else
        table->SetRiga(row, changed);
    return true;
}

void ContBase::FillRepeatList(KivPairModel *list) const
{
    if (!list)
        return;
    const LangModuleInfo *language = Language();
    list->kivAddPair(QStringLiteral("M"), CPeriod::GetNomePeriodo(1, language));
    list->kivAddPair(QStringLiteral("3M"), CPeriod::GetNomePeriodo(3, language));
    list->kivAddPair(QStringLiteral("6M"), CPeriod::GetNomePeriodo(6, language));
    list->kivAddPair(QStringLiteral("Y"), CPeriod::GetNomePeriodo(12, language));
    list->kivAddPair(QStringLiteral("D"), CPeriod::GetNomePeriodo(-1, language));
    list->kivAddPair(QStringLiteral("W"), CPeriod::GetNomePeriodo(-7, language));
    list->kivAddPair(QString(), QCoreApplication::translate("ContBase", "Don't repeat"));
}

void ContBase::FillAmountTypeList(KivPairModel *list) const
{
    if (!list)
        return;
    list->kivSetKeyOnly(false);
    list->kivAddPair(QStringLiteral("0"),
                     ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_0).GetText());
    list->kivAddPair(QStringLiteral("1"),
                     ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_1).GetText());
    list->kivAddPair(QStringLiteral("2"),
                     ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_2).GetText());
}

void ContBase::FillSmartFillDate(KDTabDati *table, const ContaDatiBase &data, const QString &typed,
                                 int row, int columnId, KivPairModel *list) const
{
    if (!list)
        return;
    QString reference = NearestAbove(table, row, columnId, kDateSearchRows, false);
    if (reference.isEmpty())
        reference = data.DataInizio;
    if (reference.isEmpty())
        reference = CDate::Oggi();

    QString format = GetLocaleDateMask(false).toLower();
    format.replace(QLatin1String("mmm"), QLatin1String("mm"));
    format.replace(QLatin1String("ddd"), QLatin1String("dd"));
    const bool yearFirst = format.startsWith(QLatin1Char('y'));

    const auto display = [&format](const QString &date) {
        CStringW text(date);
        text.ConvSNumToDate(format);
        return QString(text);
    };
    const bool threeDigits = typed.size() >= 3 && typed.at(0).isDigit() && typed.at(1).isDigit() &&
                             typed.at(2).isDigit();
    if (yearFirst && !threeDigits) {
        const QString date = ParseDate(typed, QStringLiteral("ddmmyyyy"), reference);
        if (!date.isEmpty())
            list->kivAddKey(display(date));
    }
    const QString date = ParseDate(typed, format, reference);
    if (!date.isEmpty())
        list->kivAddKey(ShapeLikeTyped(display(date), typed));
    list->kivSetKeyOnly(true);
}
