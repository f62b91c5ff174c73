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
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "strutotaligruppi.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipomovbase.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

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
constexpr quint8 kPageBreakBit = 0x01;

void Step()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

QString Text(int entry)
{
    return ContaText(entry).GetText();
}

// The amount without its sign; empty for an empty text, a zero or a text that is no number,
// so that a row of an older file or an import counts as nothing instead of spoiling a sum.
QString UnsignedAmount(const QString &text)
{
    const CDecimal value(text);
    if (text.isEmpty() || value.IsSpecial() || value.IsZero())
        return QString();
    return value.Abs().ToQString();
}

QString Negated(const QString &text)
{
    if (text.isEmpty())
        return text;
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
        out.description = Text(ContaText::TXT_RIASIVA_TOTCONTO) + QLatin1Char(' ') + account +
                          QLatin1Char(' ') + accountDescription;
        break;
    }
    case 2:
        out.key = kCodePrefix + code;
        out.description = Text(ContaText::TXT_RIASIVA_TOTCODICE) + QLatin1Char(' ') + code +
                          QLatin1Char(' ') + description;
        break;
    case 3:
        out.key = group + rate;
        out.description = Text(ContaText::TXT_RIASIVA_TOTPERC) + rate + QLatin1Char('%');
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
    Step();
    PhaseDone();
    FillVatNumbers();
    Step();
    PhaseDone();
    SetVatAmounts();
    Step();
    PhaseDone();
    AppendTransactionRows(rows);
    Step();

    // 9. The total rows after the transactions.
    for (int i = 0; i < m_nuoveRighe.GetCount(); ++i)
        rows.AppendRiga(m_nuoveRighe.At(i), true);
    PhaseDone();

    // 10-11.
    Totals(rows, report);
    PhaseDone();
    RunningBalance(rows);
    Step();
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
        AddTotalRow(kDueKey, Text(ContaText::TXT_RIASIVA_TOTDOVUTO), kTotalKey, true, true,
                    QStringLiteral("1"));
        AddTotalRow(kRecoverableKey, Text(ContaText::TXT_RIASIVA_TOTRECUPERO), kTotalKey, true,
                    true, QStringLiteral("2"));
        AddTotalRow(kTotalKey, Text(ContaText::TXT_RIASIVA_TOTCOMPLESSIVO), QString(), true, true,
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
    {
        WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), moveRows.GetCount());
        for (int i = 0; i < moveRows.GetCount(); ++i) {
            Step();
            const TipoRiga &row = moveRows.At(i);
            QString code = row.GetCampo(Transactions::VatCode);
            StripMinusSign(code);
            if (code.isEmpty() || !m_options.periodo.DataNelPeriodo(row.GetCampo(Transactions::Date)))
                continue;
            if (!known.contains(code)) {
                if (messages)
                    messages->AddMsgTextRow(ContaMsg(ContaMsg::CODIVANONTROVATO), code, moves, i,
                                            Transactions::VatCode);
                continue;
            }
            if (!m_codeIndex.contains(code))
                continue;
            TipoRiga selected = row;
            selected.SetRigaOrigine(i);
            if (selected.GetFlag() & kPageBreakBit)
                selected.SetFlag(quint8(selected.GetFlag() & ~kPageBreakBit));
            m_movimenti.AppendRiga(selected, false);
        }
    }
    if (!m_options.csOrdinamento.isEmpty()) {
        const StruVista &columns = moves->GetStruttura().GetColonne();
        for (int i = 0; i < columns.GetCount(); ++i) {
            if (columns.At(i).Header1 == m_options.csOrdinamento) {
                m_options.periodo.ncdCampoPerSort = columns.At(i).Number;
                break;
            }
        }
    }
    if (m_options.periodo.ncdCampoPerSort > 0) {
        StruCampiChiaviSort keys;
        keys.SetChiave(0, m_options.periodo.ncdCampoPerSort);
        m_movimenti.Sort(keys);
    }
}

void RiassuntoIva::FillVatNumbers()
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), m_movimenti.GetCount());
    const bool doubleEntry = m_document->IsContDoppia();
    const auto numberOf = [this](const QString &account) {
        QString number;
        int tableId = 0, row = -1;
        if (!account.isEmpty() && m_document->FindAccountOrCategory(account, tableId, row))
            m_document->GetAccountCell(tableId, row, Accounts::VatNumber, number);
        return number;
    };
    for (int i = 0; i < m_movimenti.GetCount(); ++i) {
        Step();
        const TipoRiga &row = m_movimenti.At(i);
        if (!row.GetCampo(Transactions::VatNumber).isEmpty())
            continue;
        QString number;
        if (doubleEntry) {
            number = numberOf(row.GetCampo(Transactions::AccountDebit));
            if (number.isEmpty())
                number = numberOf(row.GetCampo(Transactions::AccountCredit));
        }
        if (number.isEmpty()) {
            QString cc3 = row.GetCampo(Transactions::Cc3);
            if (!cc3.isEmpty()) {
                StripMinusSign(cc3, QLatin1Char(';'));
                number = numberOf(cc3);
            }
        }
        if (!number.isEmpty())
            m_movimenti.SetCampo(i, Transactions::VatNumber, number);
    }
}

void RiassuntoIva::SetVatAmounts()
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), m_movimenti.GetCount());
    std::unique_ptr<TipoMovBase> record = m_document->NewTipoMov();
    if (!record)
        return;
    for (int i = 0; i < m_movimenti.GetCount(); ++i) {
        Step();
        TipoRiga row = m_movimenti.At(i);
        m_document->DispatchReadTransactionRow(row.GetRigaOrigine(), row, record.get());
        if (record->ignored) {
            for (int column :
                 {int(Transactions::VatTaxable), int(Transactions::VatAmount), int(VatReport::VatDue),
                  int(VatReport::VatRecoverable), int(VatReport::VatTaxableCurrency2),
                  int(VatReport::VatDueCurrency2), int(VatReport::VatRecoverableCurrency2)})
                row.RemoveCampo(column);
            m_movimenti.SetRiga(i, row);
            continue;
        }
        QString amount = UnsignedAmount(row.GetCampo(Transactions::VatPosted));
        QString taxable = UnsignedAmount(row.GetCampo(Transactions::VatTaxable));
        const bool negative = row.GetCampo(Transactions::VatCode).startsWith(QLatin1Char('-'));
        if (negative) {
            taxable = Negated(taxable);
            amount = Negated(amount);
            row.SetCampo(Transactions::VatTaxable, taxable);
        } else if (taxable.isEmpty()) {
            // A taxable amount that is no number counts as nothing.
            row.RemoveCampo(Transactions::VatTaxable);
        }
        const bool due = !row.GetCampo(Transactions::VatIsDue).isEmpty();
        row.SetCampo(due ? int(VatReport::VatDue) : int(VatReport::VatRecoverable), amount);
        if (m_currency2) {
            QString taxable2, amount2;
            m_document->BaseAmountToCurrency2(taxable, taxable2);
            m_document->BaseAmountToCurrency2(amount, amount2);
            row.SetCampo(VatReport::VatTaxableCurrency2, taxable2);
            row.SetCampo(due ? int(VatReport::VatDueCurrency2) : int(VatReport::VatRecoverableCurrency2),
                         amount2);
        }
        m_movimenti.SetRiga(i, row);
    }
}

void RiassuntoIva::AppendTransactionRows(ListaRighe &rows)
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), m_movimenti.GetCount());
    for (int i = 0; i < m_movimenti.GetCount(); ++i) {
        Step();
        TipoRiga row = m_movimenti.At(i);
        QString code = row.GetCampo(Transactions::VatCode);
        StripMinusSign(code);
        const QString account = row.GetCampo(Transactions::VatContraAccount);
        if (m_options.includiConti) {
            const RowKey total = BuildRowKey(false, 1, code, account);
            AddTotalRow(total.key, total.description, BuildRowKey(true, 2, code, account).key, true,
                        false, account);
        }
        row.SetCampo(VatReport::Gr, BuildRowKey(true, 1, code, account).key);
        row.SetCampo(kKeepColumn, m_options.includiMov ? kKeep : QString());
        rows.AppendRiga(row, true);
    }
}

void RiassuntoIva::Totals(ListaRighe &rows, KDTabDati *report) const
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
    totals.Totalizza(rows, report);

    int total = -1;
    if (rows.FindValue(VatReport::Group, kTotalKey, total)) {
        rows.RemoveCampoAt(total, Transactions::VatTaxable);
        if (m_currency2)
            rows.RemoveCampoAt(total, VatReport::VatTaxableCurrency2);
    }
    // Only the rows with the keep mark stay: a total no transaction reached goes, and so do
    // the transactions when they are not to be shown.
    for (int i = rows.GetCount() - 1; i >= 0; --i) {
        if (rows.At(i).GetCampo(kKeepColumn).isEmpty())
            rows.RemoveAt(i);
    }
}

void RiassuntoIva::RunningBalance(ListaRighe &rows) const
{
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), rows.GetCount());
    const CArrotonda &base = m_document->GetDatiBaseConta().DecimaliImportiDivisa;
    QString balance, balance2;
    for (int i = 0; i < rows.GetCount(); ++i) {
        Step();
        const TipoRiga &row = rows.At(i);
        const bool isTotal = !row.GetCampo(VatReport::Group).isEmpty();
        if (isTotal) {
            balance.clear();
            balance2.clear();
        }
        if (!row.HasCampo(VatReport::VatRecoverable, VatReport::VatDue))
            continue;
        QString recoverable = row.GetCampo(VatReport::VatRecoverable);
        QString due = row.GetCampo(VatReport::VatDue);
        QString start = balance;
        rows.SetCampoNumero(i, VatReport::VatBalance, start, m_arrotonda.decimals,
                            m_arrotonda.method, 0);
        rows.SetCampoNumero(i, VatReport::VatBalance, recoverable, m_arrotonda.decimals,
                            m_arrotonda.method, 1);
        rows.SetCampoNumero(i, VatReport::VatBalance, due, m_arrotonda.decimals,
                            m_arrotonda.method, 2);
        if (m_currency2) {
            QString start2 = balance2;
            QString recoverable2 = rows.At(i).GetCampo(VatReport::VatRecoverableCurrency2);
            QString due2 = rows.At(i).GetCampo(VatReport::VatDueCurrency2);
            rows.SetCampoNumero(i, VatReport::VatBalanceCurrency2, start2, base.decimals,
                                base.method, 0);
            rows.SetCampoNumero(i, VatReport::VatBalanceCurrency2, recoverable2, base.decimals,
                                base.method, 1);
            rows.SetCampoNumero(i, VatReport::VatBalanceCurrency2, due2, base.decimals,
                                base.method, 2);
        }
        if (!isTotal) {
            balance = rows.At(i).GetCampo(VatReport::VatBalance);
            balance2 = rows.At(i).GetCampo(VatReport::VatBalanceCurrency2);
        }
    }
}
