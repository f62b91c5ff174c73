#include "riassuntoiva.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "stileriga.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "strutotaligruppi.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipomovbase.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QSet>
#include <QStringList>

#include <memory>

using namespace kiv::col;

namespace {

const QString kDueKey = QStringLiteral("_due_");
const QString kRecoverableKey = QStringLiteral("_rec_");
const QString kTotalKey = QStringLiteral("_tot_");
const QString kCodePrefix = QStringLiteral("_c_");
const QString kAccountPrefix = QStringLiteral("_a_");
const QString kKeep = QStringLiteral("1");

// A row the program computed: row readers skip it.
constexpr int kComputedRowKind = 2;
constexpr int kKeepColumn = 204;
// Marks, during a run only, the member rows that stand for the transactions of one total.
constexpr int kMemberColumn = 32690;
constexpr quint8 kPageBreakBit = 0x01;
const int kTransactionStyle = StileRiga::MakeCode(100, false, false);

void SummaryStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

QString SummaryText(int entry)
{
    return ContaText(entry).GetText();
}

// A text as amounts are stored: an optional minus, digits without a leading zero (a single 0
// before the point), and at most decimals digits after a point. Such texts add up exactly, so
// rounding after every addition changes nothing.
bool IsPlainVatAmount(const QString &text, int decimals)
{
    int i = 0;
    const int size = text.size();
    if (i < size && text.at(i) == QLatin1Char('-'))
        ++i;
    const int digitsStart = i;
    while (i < size && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
        ++i;
    const int digits = i - digitsStart;
    if (digits == 0 || (digits > 1 && text.at(digitsStart) == QLatin1Char('0')))
        return false;
    if (i == size)
        return true;
    if (text.at(i) != QLatin1Char('.'))
        return false;
    ++i;
    const int fractionStart = i;
    while (i < size && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
        ++i;
    const int fraction = i - fractionStart;
    return i == size && fraction > 0 && fraction <= decimals;
}

// A plain amount of at most 18 digits as a whole number of 10^-decimals units; false for any
// other text. Sums of such numbers are exact, as the library's would be.
bool ParseScaled(const QString &text, int decimals, __int128 &out)
{
    if (text.isEmpty() || !IsPlainVatAmount(text, decimals))
        return false;
    const bool negative = text.at(0) == QLatin1Char('-');
    __int128 value = 0;
    int digits = 0, fraction = -1;
    for (int i = negative ? 1 : 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            fraction = 0;
            continue;
        }
        if (++digits > 18)
            return false;
        value = value * 10 + (c.unicode() - '0');
        if (fraction >= 0)
            ++fraction;
    }
    for (int f = fraction < 0 ? 0 : fraction; f < decimals; ++f)
        value *= 10;
    out = negative ? -value : value;
    return true;
}

// The text of such a number with exactly decimals digits after the point; empty for zero, as
// a stored amount.
QString ScaledText(__int128 value, int decimals)
{
    if (value == 0)
        return QString();
    const bool negative = value < 0;
    unsigned __int128 rest = negative ? static_cast<unsigned __int128>(-value)
                                      : static_cast<unsigned __int128>(value);
    char buffer[64];
    int at = 63;
    buffer[at] = '\0';
    int written = 0;
    while (rest != 0 || written <= decimals) {
        if (written == decimals && decimals > 0)
            buffer[--at] = '.';
        buffer[--at] = char('0' + int(rest % 10));
        rest /= 10;
        ++written;
    }
    if (negative)
        buffer[--at] = '-';
    return QString::fromLatin1(buffer + at);
}

bool IsZeroVatText(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('0') && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// The amount without its sign; empty for an empty text, a zero or a text that is no number,
// so that a row of an older file or an import counts as nothing instead of spoiling a sum.
QString UnsignedAmount(const QString &text)
{
    if (IsPlainVatAmount(text, 34))
        return IsZeroVatText(text) ? QString() : text.startsWith(QLatin1Char('-')) ? text.mid(1) : text;
    const CDecimal value(text);
    if (text.isEmpty() || value.IsSpecial() || value.IsZero())
        return QString();
    return value.Abs().ToQString();
}

QString Negated(const QString &text)
{
    if (text.isEmpty())
        return text;
    if (IsPlainVatAmount(text, 34) && !IsZeroVatText(text))
        return text.startsWith(QLatin1Char('-')) ? text.mid(1) : QLatin1Char('-') + text;
    return CDecimal(text).Negativo().ToQString();
}

// The rate's order among its siblings: the rate times 100, cut toward zero; "0" for a text
// that is no number. Exact, so that 0.29 gives 29.
QString RateOrder(const QString &rate)
{
    CDecimal value(rate);
    if (rate.isEmpty() || value.IsSpecial())
        return QStringLiteral("0");
    value *= CDecimal(100);
    const CDecimal whole = value.Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    // Rounding half up and stepping back toward zero when it went past the value gives the
    // truncation without a mode of its own.
    CDecimal truncated = whole;
    if (value.Segno() >= 0 && value < whole)
        truncated -= CDecimal(1);
    else if (value.Segno() < 0 && whole < value)
        truncated += CDecimal(1);
    if (truncated.IsZero())
        return QStringLiteral("0");
    return truncated.GetAsQStringInteger();
}

// start + recoverable - due as a stored amount: each step rounded by the rule, zero empty.
QString BalanceText(const QString &start, const QString &recoverable, const QString &due,
                    const CArrotonda &rule)
{
    __int128 a = 0, b = 0, c = 0;
    if ((start.isEmpty() || ParseScaled(start, rule.decimals, a)) &&
        (recoverable.isEmpty() || ParseScaled(recoverable, rule.decimals, b)) &&
        (due.isEmpty() || ParseScaled(due, rule.decimals, c)))
        return ScaledText(a + b - c, rule.decimals);
    CDecimal value;
    for (const QString *text : {&start, &recoverable, &due}) {
        if (text->isEmpty())
            continue;
        if (text == &due)
            value -= CDecimal(*text);
        else
            value += CDecimal(*text);
        value.ArrotondaInPlace(rule);
    }
    return value.GetAsQString(rule);
}

QStringList Parts(const QString &text)
{
    return text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
}

} // namespace

RiassuntoIva::RiassuntoIva(ContBase *document, const RiassuntoIva_Parametri &options,
                           const QString &code)
    : m_document(document), m_options(options)
{
    if (!code.isEmpty())
        m_options.csSingoloCodice = code;
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    m_arrotonda = file ? CArrotonda(file->GetDatiBase().decimaliImporto, file->GetDatiBase().arrotonda)
                       : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

RiassuntoIva::~RiassuntoIva() = default;

RiassuntoIva::RowKey RiassuntoIva::BuildRowKey(bool adjust, int level, const QString &code,
                                               const QString &account) const
{
    if (adjust) {
        if (level == 1 && !m_options.includiConti)
            level = 2;
        if (level == 2 && !m_options.includiCodici)
            level = 3;
        if (level == 3 && !m_options.includiPerc)
            level = 4;
    }
    QString group, rate, description;
    const int at = m_codeIndex.value(code, -1);
    if (at >= 0) {
        const TipoRiga &row = m_codiciIva.At(at);
        group = row.GetCampo(VatCodes::Gr);
        rate = row.GetCampo(VatCodes::VatRate);
        description = row.GetCampo(VatCodes::Description);
        if (rate.isEmpty())
            rate = QStringLiteral("0.0");
    }
    RowKey out;
    switch (level) {
    case 1: {
        out.key = kAccountPrefix + account + BuildRowKey(true, 2, code, account).key;
        QString accountDescription;
        int tableId = 0, row = -1;
        if (!account.isEmpty() && m_document->FindAccountOrCategory(account, tableId, row))
            m_document->GetAccountCell(tableId, row, Accounts::Description, accountDescription);
        out.description = SummaryText(ContaText::TXT_RIASIVA_TOTCONTO) + QLatin1Char(' ') + account +
                          QLatin1Char(' ') + accountDescription;
        break;
    }
    case 2:
        out.key = kCodePrefix + code;
        out.description = SummaryText(ContaText::TXT_RIASIVA_TOTCODICE) + QLatin1Char(' ') + code +
                          QLatin1Char(' ') + description;
        break;
    case 3:
        out.key = group + rate;
        out.description = SummaryText(ContaText::TXT_RIASIVA_TOTPERC) + rate + QLatin1Char('%');
        break;
    default:
        out.key = group;
        break;
    }
    return out;
}

void RiassuntoIva::AddTotalRow(const QString &key, const QString &description,
                               const QString &parentKey, bool keep, bool withBlank,
                               const QString &order)
{
    if (m_totalIndex.contains(key))
        return;
    TipoRiga base;
    base.SetIntero1(kComputedRowKind);
    base.SetProtezione(TipoRiga::PROT_PROTETTA);
    base.SetCampo(VatReport::Gr, parentKey);
    base.SetCampo(kKeepColumn, keep ? kKeep : QString());
    base.SetCampo(StruTotaliGruppi::OrderColumn, order);
    TipoRiga total = base;
    total.SetCampo(VatReport::Group, key);
    total.SetCampo(Transactions::Description, description);
    m_totalIndex.insert(key, m_nuoveRighe.GetCount());
    m_nuoveRighe.AppendRiga(total, true);
    if (withBlank)
        m_nuoveRighe.AppendRiga(base, true);
}

void RiassuntoIva::PhaseDone()
{
    m_phaseMs.append(double(m_clock.nsecsElapsed()) / 1e6);
    m_clock.restart();
}

bool RiassuntoIva::computeVatSummary()
{
    m_phaseMs.clear();
    m_clock.start();
    // 1. The tables, the second currency, a clean start.
    KDTabDati *moves = m_document ? m_document->GetTabMovimenti() : nullptr;
    KDTabDati *codes = m_document ? m_document->GetTabCodiciIva() : nullptr;
    KDTabDati *report = m_document ? m_document->GetTabRiassuntoIva() : nullptr;
    if (!moves || !codes || !report)
        return false;
    const ContaDatiBase &data = m_document->GetDatiBaseConta();
    m_currency2 = m_document->IsContDoppia() && data.ConDivisa2;
    if (m_document->IsContDoppia())
        m_document->RefreshCurrency2Info();
    m_movimenti.RemoveAll();
    m_codiciIva.RemoveAll();
    m_nuoveRighe.RemoveAll();
    m_codeIndex.clear();
    m_totalIndex.clear();
    m_members.clear();
    m_amounts.clear();
    m_selected.clear();
    m_order.clear();
    m_sums.clear();
    m_moveRows = &moves->GetRighe();
    m_ordinalsFromPlace = false;
    WaitToolOperation progress(6);

    // 2. The table, emptied and named. The views hear of the whole rebuild as one reset, so
    // none of them reads a row that is gone while the rows are made.
    report->NotifyViewBeginResetTable();
    ListaRighe rows = report->GetRighe();
    rows.RemoveAll();
    report->SetExtractSourceId(kiv::tab::Transactions);
    KivCartella *file = m_document->GetDocument();
    LangModuleInfo *language = file ? file->GetLanguageInfo() : nullptr;
    report->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), language));
    m_document->SetTableTitlePeriod(m_options.periodo, report, false);
    QString periodText = m_options.periodo.GetDescrizionePeriodo(false, language);
    if (periodText.isEmpty())
        periodText = m_options.periodo.GetTestoPeriodo();
    StruTabella structure = report->GetStruttura();
    for (int column : {int(VatReport::VatRecoverable), int(VatReport::VatDue),
                       int(VatReport::VatBalance)})
        structure.SetHeader2All(column, periodText);
    report->SetStruttura(structure);
    PhaseDone();

    // 3-4. The codes and the total rows above the transactions.
    SelectVatCodes(codes);
    if (!m_options.singoloCodice)
        AddTopRows(codes);
    PhaseDone();

    // 5-8. The transactions.
    SelectTransactions(moves, codes);
    SummaryStep();
    PhaseDone();
    FillVatNumbers();
    SummaryStep();
    PhaseDone();
    SetVatAmounts();
    SummaryStep();
    PhaseDone();
    AppendTransactionRows(rows);
    SummaryStep();

    // 9. The total rows after the transactions. A total without an order of its own (a user
    // group, an account total) sorts by its place in the table, which lies after every
    // transaction; the transactions reach the totaliser as one member row per total, so that
    // place is written as it would be with each of them in the table.
    const int transactions = m_selected.size();
    for (int i = 0; i < m_nuoveRighe.GetCount(); ++i) {
        if (m_nuoveRighe.At(i).GetCampo(StruTotaliGruppi::OrderColumn).isEmpty()) {
            TipoRiga row = m_nuoveRighe.At(i);
            row.SetCampo(StruTotaliGruppi::OrderColumn, QString::number(transactions + i));
            rows.AppendRiga(row, true);
        } else {
            rows.AppendRiga(m_nuoveRighe.At(i), true);
        }
    }
    PhaseDone();

    // 10-11.
    QVector<Block> blocks;
    Totals(rows, report, blocks);
    PhaseDone();
    RunningBalance(rows, blocks);
    SummaryStep();
    PhaseDone();

    // 12. Nothing of it is to be edited.
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetProtezione() != TipoRiga::PROT_PROTETTA) {
            TipoRiga row = rows.At(i);
            row.SetProtezione(TipoRiga::PROT_PROTETTA);
            rows.SetRiga(i, row);
        }
    }
    report->SetRighe(rows);
    report->SetModified(true);
    report->NotifyViewEndResetTable();
    progress.End();
    PhaseDone();
    return true;
}

void RiassuntoIva::SelectVatCodes(KDTabDati *codes)
{
    const ListaRighe &codeRows = codes->GetRighe();
    const QStringList singleCodes = Parts(m_options.csSingoloCodice);
    const QStringList singleGroups = Parts(m_options.csSingoloGruppo);
    for (int i = 0; i < codeRows.GetCount(); ++i) {
        const TipoRiga &row = codeRows.At(i);
        const QString code = row.GetCampo(VatCodes::VatCode);
        QString group = row.GetCampo(VatCodes::Gr);
        if (!m_options.gruppiUtente)
            group = row.GetCampo(VatCodes::IsDue).isEmpty() ? kRecoverableKey : kDueKey;
        bool taken = false;
        if (m_options.singoloCodice) {
            group.clear();
            // An empty part names no code.
            taken = !code.isEmpty() && singleCodes.contains(code);
        } else if (m_options.singoloGruppo) {
            for (const QString &part : singleGroups) {
                if (!part.isEmpty() &&
                    FindRowInGroupChainInRows(codeRows, i, part, VatCodes::Group, VatCodes::Gr) >= 0) {
                    taken = true;
                    break;
                }
            }
        } else {
            taken = !code.isEmpty();
        }
        if (!taken)
            continue;
        TipoRiga selected = row;
        selected.SetCampo(VatCodes::Gr, group);
        if (!code.isEmpty() && !m_codeIndex.contains(code))
            m_codeIndex.insert(code, m_codiciIva.GetCount());
        m_codiciIva.AppendRiga(selected, true);
        if (code.isEmpty())
            continue;
        if (m_options.includiPerc) {
            const RowKey rate = BuildRowKey(false, 3, code, QString());
            AddTotalRow(rate.key, rate.description, BuildRowKey(false, 4, code, QString()).key,
                        m_options.tieniGruppiVuoti, true,
                        RateOrder(row.GetCampo(VatCodes::VatRate)));
        }
        if (m_options.includiCodici) {
            const RowKey total = BuildRowKey(false, 2, code, QString());
            AddTotalRow(total.key, total.description, BuildRowKey(true, 3, code, QString()).key,
                        m_options.tieniGruppiVuoti, false, QString::number(i));
        }
    }
}

void RiassuntoIva::AddTopRows(KDTabDati *codes)
{
    // Without user groups the codes hang under due and recoverable, also when they were
    // chosen by a user group: those rows must exist, or every total above the rates is lost.
    if (!m_options.gruppiUtente) {
        AddTotalRow(kDueKey, SummaryText(ContaText::TXT_RIASIVA_TOTDOVUTO), kTotalKey, true, true,
                    QStringLiteral("1"));
        AddTotalRow(kRecoverableKey, SummaryText(ContaText::TXT_RIASIVA_TOTRECUPERO), kTotalKey, true,
                    true, QStringLiteral("2"));
        AddTotalRow(kTotalKey, SummaryText(ContaText::TXT_RIASIVA_TOTCOMPLESSIVO), QString(), true, true,
                    QStringLiteral("3"));
        return;
    }
    ListaRighe working = codes->GetRighe();
    const QStringList singleGroups = Parts(m_options.csSingoloGruppo);
    for (int i = 0; i < working.GetCount(); ++i) {
        const QString key = working.At(i).GetCampo(VatCodes::Group);
        if (key.isEmpty())
            continue;
        if (m_options.singoloGruppo) {
            bool matched = false;
            for (const QString &part : singleGroups) {
                if (part.isEmpty())
                    continue;
                const int root =
                    FindRowInGroupChainInRows(working, i, part, VatCodes::Group, VatCodes::Gr);
                if (root >= 0) {
                    // The chosen group becomes a root.
                    working.RemoveCampoAt(root, VatCodes::Gr);
                    matched = true;
                }
            }
            if (!matched)
                continue;
        }
        AddTotalRow(key, working.At(i).GetCampo(VatCodes::Description),
                    working.At(i).GetCampo(VatCodes::Gr), true, false, QString());
    }
}

void RiassuntoIva::SelectTransactions(KDTabDati *moves, KDTabDati *codes)
{
    const ListaRighe &moveRows = moves->GetRighe();
    QHash<QString, int> known;
    const ListaRighe &codeRows = codes->GetRighe();
    for (int i = 0; i < codeRows.GetCount(); ++i) {
        const QString code = codeRows.At(i).GetCampo(VatCodes::VatCode);
        if (!code.isEmpty())
            known.insert(code, i);
    }
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!m_options.csOrdinamento.isEmpty()) {
        const StruVista &columns = moves->GetStruttura().GetColonne();
        for (int i = 0; i < columns.GetCount(); ++i) {
            if (columns.At(i).Header1 == m_options.csOrdinamento) {
                m_options.periodo.ncdCampoPerSort = columns.At(i).Number;
                break;
            }
        }
    }
    const int sortColumn = m_options.periodo.ncdCampoPerSort;
    {
        WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), moveRows.GetCount());
        // Only the place of each row is kept, with its sort key, taken while the row is at
        // hand: its report row is made once, at the end.
        int number = m_movimenti.GetContatore();
        for (int i = 0; i < moveRows.GetCount(); ++i) {
            SummaryStep();
            const ContCampo &cells = moveRows.At(i).CampiValori();
            const QString &stored = cells.Valore(Transactions::VatCode);
            if (stored.isEmpty())
                continue;
            QString code = stored;
            StripMinusSign(code);
            if (code.isEmpty() || !m_options.periodo.DataNelPeriodo(cells.Valore(Transactions::Date)))
                continue;
            if (!known.contains(code)) {
                if (messages)
                    messages->AddMsgTextRow(ContaMsg(ContaMsg::CODIVANONTROVATO), code, moves, i,
                                            Transactions::VatCode);
                continue;
            }
            if (!m_codeIndex.contains(code))
                continue;
            Selected selected;
            selected.source = i;
            selected.number = ++number;
            selected.code = code;
            if (sortColumn > 0)
                selected.sortKey = cells.Valore(sortColumn);
            m_selected.append(selected);
        }
        m_movimenti.SetContatore(number);
    }
    m_order.resize(m_selected.size());
    for (int i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    if (sortColumn > 0)
        SortTransactions(sortColumn);
}

void RiassuntoIva::SortTransactions(int column)
{
    // Texts of digits of one length (dates) compare by value exactly as they compare code by
    // code, so such keys need not go through the comparison of numbers inside texts; up to
    // 18 digits they compare as whole numbers, an empty one first.
    const int count = m_selected.size();
    int width = -1;
    bool plain = true;
    for (int i = 0; i < count && plain; ++i) {
        const QString &key = m_selected.at(i).sortKey;
        if (key.isEmpty())
            continue;
        if (width < 0)
            width = key.size();
        plain = key.size() == width;
        for (const QChar c : key) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                plain = false;
                break;
            }
        }
    }
    QVector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    if (plain && width <= 18) {
        QVector<qint64> keys(count, -1);
        for (int i = 0; i < count; ++i) {
            const QString &key = m_selected.at(i).sortKey;
            qint64 value = 0;
            for (const QChar c : key)
                value = value * 10 + (c.unicode() - '0');
            if (!key.isEmpty())
                keys[i] = value;
        }
        std::stable_sort(order.begin(), order.end(),
                         [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
    } else if (plain) {
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return m_selected.at(a).sortKey < m_selected.at(b).sortKey;
        });
    } else {
        // The general comparison of rows, with their place as the last tie-break as a sort of
        // the rows themselves has it; the cells are shared, not copied.
        StruCampiChiaviSort sortKeys;
        sortKeys.SetChiave(0, column);
        QVector<ContCampo> maps(count);
        QVector<const ContCampo *> pointers(count);
        for (int i = 0; i < count; ++i) {
            maps[i] = m_moveRows->At(m_selected.at(i).source).CampiValori();
            maps[i].ordinale = i;
            pointers[i] = &maps.at(i);
        }
        order = sortKeys.SortOrder(pointers);
        m_ordinalsFromPlace = true;
    }
    m_order = order;
}

void RiassuntoIva::FillVatNumbers()
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), m_selected.size());
    const bool doubleEntry = m_document->IsContDoppia();
    QHash<QString, QString> numbers;
    const auto numberOf = [this, &numbers](const QString &account) {
        if (account.isEmpty())
            return QString();
        const auto known = numbers.constFind(account);
        if (known != numbers.constEnd())
            return known.value();
        QString number;
        int tableId = 0, row = -1;
        if (m_document->FindAccountOrCategory(account, tableId, row))
            m_document->GetAccountCell(tableId, row, Accounts::VatNumber, number);
        numbers.insert(account, number);
        return number;
    };
    for (Selected &selected : m_selected) {
        SummaryStep();
        const ContCampo &cells = m_moveRows->At(selected.source).CampiValori();
        if (!cells.Valore(Transactions::VatNumber).isEmpty())
            continue;
        QString number;
        if (doubleEntry) {
            number = numberOf(cells.Valore(Transactions::AccountDebit));
            if (number.isEmpty())
                number = numberOf(cells.Valore(Transactions::AccountCredit));
        }
        if (number.isEmpty()) {
            QString cc3 = cells.Valore(Transactions::Cc3);
            if (!cc3.isEmpty()) {
                StripMinusSign(cc3, QLatin1Char(';'));
                number = numberOf(cc3);
            }
        }
        selected.vatNumber = number;
    }
}

void RiassuntoIva::SetVatAmounts()
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), m_selected.size());
    std::unique_ptr<TipoMovBase> record = m_document->NewTipoMov();
    if (!record)
        return;
    // The readers leave a row out of the balances only when it is dated on or before a lock
    // date, or undated; without a lock date a dated row is counted, and reading it (its
    // accounts, amounts and checks) would only say so again.
    const bool lockSet = !m_document->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty();
    m_amounts.fill(VatAmounts(), m_selected.size());
    for (int i = 0; i < m_selected.size(); ++i) {
        SummaryStep();
        const int source = m_selected.at(i).source;
        const TipoRiga &row = m_moveRows->At(source);
        const ContCampo &cells = row.CampiValori();
        VatAmounts &out = m_amounts[i];
        if (lockSet || cells.Valore(Transactions::Date).isEmpty()) {
            m_document->DispatchReadTransactionRow(source, row, record.get());
            if (record->ignored) {
                out.excluded = true;
                continue;
            }
        }
        // Written with the row's other cells when its report row is made.
        out.amount = UnsignedAmount(cells.Valore(Transactions::VatPosted));
        out.taxable = UnsignedAmount(cells.Valore(Transactions::VatTaxable));
        const bool negative = cells.Valore(Transactions::VatCode).startsWith(QLatin1Char('-'));
        out.due = !cells.Valore(Transactions::VatIsDue).isEmpty();
        out.set = true;
        if (negative) {
            out.taxable = Negated(out.taxable);
            out.amount = Negated(out.amount);
        }
        // A taxable amount that is no number counts as nothing; otherwise the stored one stays.
        out.writeTaxable = negative || out.taxable.isEmpty();
        if (m_currency2) {
            m_document->BaseAmountToCurrency2(out.taxable, out.taxable2);
            m_document->BaseAmountToCurrency2(out.amount, out.amount2);
        }
    }
}

void RiassuntoIva::AppendTransactionRows(ListaRighe &rows)
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), m_selected.size());
    m_members.clear();
    m_sums.clear();
    m_memberParents.clear();
    m_blockBalances.clear();
    {
        const StruTotaliGruppi totals = Totaliser();
        m_sumColumns = totals.GetColumnIds();
        m_sumFormats.clear();
        for (const int column : m_sumColumns)
            m_sumFormats.append(totals.columns.value(column));
    }
    const int width = m_sumColumns.size();
    // The report's rows are numbered after the transactions.
    rows.SetContatore(m_movimenti.GetContatore());
    m_movimenti.Reserve(m_selected.size());
    // The transactions of one total go to the totaliser as one member carrying their sums,
    // and come back in its place: they are leaves, summed in the same order, and thousands
    // of them need not be keyed and sorted one by one. Without account totals the total of a
    // transaction depends on its code alone.
    QHash<QString, int> groupOf;
    QVector<QPair<QString, QString>> balances;
    // The member of each code (and account), so that a transaction needs one lookup.
    QHash<QString, int> memberOf;
    const QString keep = m_options.includiMov ? kKeep : QString();
    const VatAmounts unread;
    for (int k = 0; k < m_order.size(); ++k) {
        SummaryStep();
        const int i = m_order.at(k);
        const Selected &selected = m_selected.at(i);
        const TipoRiga &source = m_moveRows->At(selected.source);
        const QString &code = selected.code;
        const QString &account = source.CampiValori().Valore(Transactions::VatContraAccount);
        const QString pair = m_options.includiConti ? code + QLatin1Char('\n') + account : code;
        int group = memberOf.value(pair, -1);
        if (group < 0) {
            if (m_options.includiConti) {
                const RowKey total = BuildRowKey(false, 1, code, account);
                AddTotalRow(total.key, total.description,
                            BuildRowKey(true, 2, code, account).key, true, false, account);
            }
            const QString parent = BuildRowKey(true, 1, code, account).key;
            // The row's VAT amounts and, running over the transactions of its total from the
            // first, its balance: in the table a total row usually stands before them, which
            // starts the balance from nothing. Where none does (a group with transactions of
            // its own and subgroups), the walk over the table carries the balance on.
            group = groupOf.value(parent, -1);
            if (group < 0) {
                group = m_members.size();
                groupOf.insert(parent, group);
                m_members.append(QVector<int>());
                balances.append(qMakePair(QString(), QString()));
                m_sums.append(MemberSums{QVector<__int128>(width, 0), QVector<CDecimal>(width),
                                         QVector<bool>(width, true), QVector<bool>(width, false),
                                         QVector<bool>(width, false)});
                m_memberParents.append(parent);
                m_blockBalances.append(BlockBalance());
            }
            memberOf.insert(pair, group);
        }
        const QString &parent = m_memberParents.at(group);
        m_members[group].append(k);

        // Every cell the report changes, by rising column, written in one change of the row.
        ContCampoVoce cells[16];
        int count = 0;
        cells[count++] = {kKeepColumn, keep};
        const VatAmounts &amounts = i < m_amounts.size() ? m_amounts.at(i) : unread;
        if (amounts.excluded) {
            cells[count++] = {Transactions::VatTaxable, QString()};
            cells[count++] = {Transactions::VatAmount, QString()};
        } else if (amounts.set && amounts.writeTaxable) {
            cells[count++] = {Transactions::VatTaxable, amounts.taxable};
        }
        if (!selected.vatNumber.isEmpty())
            cells[count++] = {Transactions::VatNumber, selected.vatNumber};
        if (amounts.excluded) {
            cells[count++] = {VatReport::VatRecoverable, QString()};
            cells[count++] = {VatReport::VatDue, QString()};
            cells[count++] = {VatReport::Gr, parent};
            cells[count++] = {VatReport::VatTaxableCurrency2, QString()};
            cells[count++] = {VatReport::VatRecoverableCurrency2, QString()};
            cells[count++] = {VatReport::VatDueCurrency2, QString()};
        } else if (amounts.set) {
            const QString recoverable = amounts.due ? QString() : amounts.amount;
            const QString due = amounts.due ? amounts.amount : QString();
            cells[count++] = {VatReport::VatRecoverable, recoverable};
            cells[count++] = {VatReport::VatDue, due};
            QPair<QString, QString> &running = balances[group];
            if (!amounts.amount.isEmpty()) {
                running.first = BalanceText(running.first, recoverable, due, m_arrotonda);
                cells[count++] = {VatReport::VatBalance, running.first};
            }
            cells[count++] = {VatReport::Gr, parent};
            if (m_currency2) {
                cells[count++] = {VatReport::VatTaxableCurrency2, amounts.taxable2};
                const QString recoverable2 = amounts.due ? QString() : amounts.amount2;
                const QString due2 = amounts.due ? amounts.amount2 : QString();
                cells[count++] = {VatReport::VatRecoverableCurrency2, recoverable2};
                cells[count++] = {VatReport::VatDueCurrency2, due2};
                if (!amounts.amount.isEmpty()) {
                    running.second = BalanceText(running.second, recoverable2, due2,
                                                 m_document->GetDatiBaseConta().DecimaliImportiDivisa);
                    cells[count++] = {VatReport::VatBalanceCurrency2, running.second};
                }
            }
        } else {
            cells[count++] = {VatReport::Gr, parent};
        }

        AddToSums(m_sums[group], source.CampiValori(), cells, count);
        // Without the transactions in the report their rows are not made: the sums are all
        // the totals need of them.
        if (!m_options.includiMov)
            continue;

        // Everything of the report row is set here, in one copy: its number, the source row,
        // the protection and the style the totaliser gives a member that is no total.
        TipoRiga row = source;
        row.SetRigaOrigine(selected.source);
        if (row.GetFlag() & kPageBreakBit)
            row.SetFlag(quint8(row.GetFlag() & ~kPageBreakBit));
        row.SetNumero(selected.number);
        row.SetProtezione(TipoRiga::PROT_PROTETTA);
        row.SetStile(kTransactionStyle);
        row.SetCampi(cells, count);
        if (m_ordinalsFromPlace)
            row.SetOrdinale(selected.number - 1);
        // What the running balance would read of it, while the row is at hand.
        BlockBalance &block = m_blockBalances[group];
        if (!row.GetCampo(VatReport::Group).isEmpty()) {
            block.walk = true;
        } else if (row.HasCampo(VatReport::VatRecoverable, VatReport::VatDue)) {
            block.set = true;
            block.balance = row.GetCampo(VatReport::VatBalance);
            block.balance2 = row.GetCampo(VatReport::VatBalanceCurrency2);
        }
        m_movimenti.AppendRiga(row, false);
    }
    for (int g = 0; g < m_members.size(); ++g) {
        TipoRiga member;
        member.SetCampo(VatReport::Gr, m_memberParents.at(g));
        member.SetCampo(kKeepColumn, keep);
        member.SetCampo(kMemberColumn, QString::number(g));
        rows.AppendRiga(member, true);
    }
}

void RiassuntoIva::AddToSums(MemberSums &sums, const ContCampo &source,
                             const ContCampoVoce *cells, int count) const
{
    // The value of each totalled column as the report row has it: the report's own cell
    // (an empty one removes the value), else the transaction's. Both lists rise by column.
    int next = 0;
    for (int k = 0; k < m_sumColumns.size(); ++k) {
        const int column = m_sumColumns.at(k);
        while (next < count && cells[next].colonna < column)
            ++next;
        const QString &text = next < count && cells[next].colonna == column
                                  ? cells[next].valore
                                  : source.Valore(column);
        if (text.isEmpty())
            continue;
        const CArrotonda &format = m_sumFormats.at(k);
        if (sums.plain.at(k)) {
            __int128 amount = 0;
            if (ParseScaled(text, format.decimals, amount)) {
                sums.exact[k] += amount;
                sums.any[k] = true;
                continue;
            }
            // Plain amounts add up exactly, so the rounded sum of those before is their
            // exact sum; from here on every value is added as the totaliser adds it.
            sums.plain[k] = false;
            sums.added[k] = sums.any.at(k);
            if (sums.exact.at(k) != 0)
                sums.folded[k] = CDecimal(ScaledText(sums.exact.at(k), format.decimals));
        }
        sums.any[k] = true;
        const CDecimal amount(text);
        if (amount.IsSpecial())
            continue;
        CDecimal &sum = sums.folded[k];
        sum += amount;
        sums.added[k] = true;
        if (!sum.IsZero())
            sum.ArrotondaInPlace(format);
    }
}

StruTotaliGruppi RiassuntoIva::Totaliser() const
{
    const ContaDatiBase &data = m_document->GetDatiBaseConta();
    StruTotaliGruppi totals(m_arrotonda.decimals, m_arrotonda);
    if (m_document->IsTipoCassa()) {
        totals.AggiungiColonna(CashTransactions::Income);
        totals.AggiungiColonna(CashTransactions::Expenses);
    } else {
        totals.AggiungiColonna(Transactions::Amount);
    }
    for (int column : {int(Transactions::VatTaxable), int(Transactions::VatAmount),
                       int(Transactions::VatCommissionCC), int(VatReport::VatRecoverable),
                       int(VatReport::VatDue), int(Transactions::VatNonDeductible),
                       int(Transactions::VatPosted)})
        totals.AggiungiColonna(column);
    for (int column : {int(VatReport::VatTaxableCurrency2), int(VatReport::VatDueCurrency2),
                       int(VatReport::VatRecoverableCurrency2)})
        totals.AggiungiColonnaParam(column, data.DecimaliImportiDivisa2.decimals,
                                    data.DecimaliImportiDivisa2);
    totals.groupColumn = VatReport::Group;
    totals.parentColumn = VatReport::Gr;
    totals.signedParents = true;
    totals.reportMissingGroups = true;
    totals.flagsColumn = kKeepColumn;
    totals.sortByGroups = true;
    totals.styleRows = true;
    return totals;
}

void RiassuntoIva::Totals(ListaRighe &rows, KDTabDati *report, QVector<Block> &blocks) const
{
    blocks.clear();
    StruTotaliGruppi totals = Totaliser();
    // Each member row carries the sums of its transactions, added as the totaliser adds
    // members: in their order, rounded after each addition, a text that is no number as 0.
    // They were taken while the transactions were gone through.
    const QVector<int> &columns = m_sumColumns;
    const int width = columns.size();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString member = rows.At(i).GetCampo(kMemberColumn);
        if (member.isEmpty())
            continue;
        const int group = member.toInt();
        const MemberSums &sums = m_sums.at(group);
        for (int k = 0; k < width; ++k) {
            if (!sums.any.at(k))
                continue;
            const int column = columns.at(k);
            const CArrotonda &format = m_sumFormats.at(k);
            if (sums.plain.at(k)) {
                if (sums.exact.at(k) != 0)
                    rows.SetCampo(i, column, ScaledText(sums.exact.at(k), format.decimals));
            } else if (sums.added.at(k) && !sums.folded.at(k).IsZero()) {
                rows.SetCampo(i, column, sums.folded.at(k).GetAsQString(format));
            }
        }
    }
    // Each transaction counts as a member of its total. The member row that carries them says
    // once that their group has no row; the others say it here, so that there is one message
    // for each transaction that names the missing group.
    if (report && totals.reportMissingGroups) {
        QSet<QString> keys;
        for (int i = 0; i < rows.GetCount(); ++i) {
            const QString key = rows.At(i).GetCampo(VatReport::Group);
            if (!key.isEmpty())
                keys.insert(key);
        }
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        for (int i = 0; messages && i < rows.GetCount(); ++i) {
            const QString member = rows.At(i).GetCampo(kMemberColumn);
            if (member.isEmpty())
                continue;
            QString parent = rows.At(i).GetCampo(VatReport::Gr);
            if (parent.startsWith(QLatin1Char('-')))
                parent.remove(0, 1);
            if (parent.isEmpty() || keys.contains(parent))
                continue;
            for (int n = 1; n < m_members.at(member.toInt()).size(); ++n)
                messages->AddMsgTextRow(AppMsg(AppMsg::GRUPPOTOTNONTR), parent, report, i, 0);
        }
    }
    totals.Totalizza(rows, report);

    // The transactions back in place of their member row, with its style. Only the rows with
    // the keep mark stay: a total no transaction reached goes, and so do the transactions when
    // they are not to be shown (shown, each carries the mark).
    ListaRighe out;
    out.SetTipo(rows.GetTipo());
    out.SetContatore(rows.GetContatore());
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        const QString member = row.GetCampo(kMemberColumn);
        if (member.isEmpty()) {
            if (row.GetCampo(kKeepColumn).isEmpty())
                continue;
            if (row.IsCampoEqual(VatReport::Group, kTotalKey)) {
                TipoRiga total = row;
                total.RemoveCampo(Transactions::VatTaxable);
                if (m_currency2)
                    total.RemoveCampo(VatReport::VatTaxableCurrency2);
                out.AppendRiga(total, false);
            } else {
                out.AppendRiga(row, false);
            }
            continue;
        }
        if (!m_options.includiMov)
            continue;
        const int group = member.toInt();
        blocks.append(Block{out.GetCount(), m_members.at(group).size(), group});
        for (const int m : m_members.at(group)) {
            if (m_movimenti.At(m).GetStile() == row.GetStile()) {
                out.AppendRiga(m_movimenti.At(m), false);
            } else {
                TipoRiga styled = m_movimenti.At(m);
                styled.SetStile(row.GetStile());
                out.AppendRiga(styled, false);
            }
        }
    }
    rows = out;
}

void RiassuntoIva::RunningBalance(ListaRighe &rows, const QVector<Block> &blocks) const
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), rows.GetCount());
    const CArrotonda &base = m_document->GetDatiBaseConta().DecimaliImportiDivisa;
    // Each step rounds as a stored amount is rounded, and a zero leaves the cell empty.
    const auto step = [](CDecimal &value, const QString &text, bool add, const CArrotonda &rule) {
        if (text.isEmpty())
            return;
        const CDecimal amount(text);
        if (add)
            value += amount;
        else
            value -= amount;
        value.ArrotondaInPlace(rule);
    };
    QString balance, balance2;
    int nextBlock = 0;
    for (int i = 0; i < rows.GetCount(); ++i) {
        // The transactions of a total that start from nothing only hand on their last
        // balance, known since their rows were made: thousands of them need not be read
        // again. After rows with a balance and no total between, they are walked, and each
        // carries the balance on.
        if (nextBlock < blocks.size() && blocks.at(nextBlock).start == i) {
            const Block &block = blocks.at(nextBlock++);
            const BlockBalance &kept = m_blockBalances.at(block.member);
            if (!kept.walk && block.count > 0 && balance.isEmpty() && balance2.isEmpty()) {
                if (WaitTool *tool = WaitTool::Instance())
                    tool->Step(block.count);
                if (kept.set) {
                    balance = kept.balance;
                    balance2 = kept.balance2;
                }
                i += block.count - 1;
                continue;
            }
        }
        SummaryStep();
        const TipoRiga &row = rows.At(i);
        const bool isTotal = !row.GetCampo(VatReport::Group).isEmpty();
        if (isTotal) {
            balance.clear();
            balance2.clear();
        }
        if (!row.HasCampo(VatReport::VatRecoverable, VatReport::VatDue))
            continue;
        const QString &recoverable = row.CampiValori().Valore(VatReport::VatRecoverable);
        const QString &due = row.CampiValori().Valore(VatReport::VatDue);
        QString text;
        const int decimals = m_arrotonda.decimals;
        __int128 start = 0, plus = 0, minus = 0;
        if ((balance.isEmpty() || ParseScaled(balance, decimals, start)) &&
            (recoverable.isEmpty() || ParseScaled(recoverable, decimals, plus)) &&
            (due.isEmpty() || ParseScaled(due, decimals, minus))) {
            text = ScaledText(start + plus - minus, decimals);
        } else {
            CDecimal value;
            step(value, balance, true, m_arrotonda);
            step(value, recoverable, true, m_arrotonda);
            step(value, due, false, m_arrotonda);
            text = value.GetAsQString(m_arrotonda);
        }
        QString text2;
        if (m_currency2) {
            CDecimal value2;
            step(value2, balance2, true, base);
            step(value2, row.GetCampo(VatReport::VatRecoverableCurrency2), true, base);
            step(value2, row.GetCampo(VatReport::VatDueCurrency2), false, base);
            text2 = value2.GetAsQString(base);
        }
        if (row.GetCampo(VatReport::VatBalance) != text)
            rows.SetCampo(i, VatReport::VatBalance, text);
        if (m_currency2 && row.GetCampo(VatReport::VatBalanceCurrency2) != text2)
            rows.SetCampo(i, VatReport::VatBalanceCurrency2, text2);
        if (!isTotal) {
            balance = text;
            balance2 = text2;
        }
    }
}
