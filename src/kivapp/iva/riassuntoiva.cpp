#include "riassuntoiva.h"

#include "appextention.h"
#include "appglobals.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "contbase.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "stileriga.h"
#include "tipomovbase.h"
#include "tiporiga.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <memory>

using namespace kiv::col;

namespace {

const QString kDueKey = QStringLiteral("_due_");
const QString kRecoverableKey = QStringLiteral("_rec_");
const QString kTotalKey = QStringLiteral("_tot_");
const QString kCodePrefix = QStringLiteral("_c_");

// The summed columns of a total row.
const int kSummedColumns[] = {Transactions::Amount,   CashTransactions::Income,
                              Transactions::VatTaxable, Transactions::VatAmount,
                              Transactions::VatPosted,  Transactions::VatNonDeductible,
                              VatReport::VatRecoverable, VatReport::VatDue};

void AddSummaryAmount(TipoRiga &total, const TipoRiga &member, int column, const CArrotonda &rounding)
{
    const QString value = member.GetCampo(column);
    if (value.isEmpty())
        return;
    CStringW sum(total.GetCampo(column));
    sum.ImportoOperazione(value, rounding, 1);
    total.SetCampo(column, sum);
}

void AddSummaryTotals(TipoRiga &total, const TipoRiga &member, const CArrotonda &rounding)
{
    for (int column : kSummedColumns)
        AddSummaryAmount(total, member, column, rounding);
}

// Recoverable minus due, written into VatBalance (empty for zero).
void SetSummaryBalance(TipoRiga &row, const QString &start, const CArrotonda &rounding)
{
    CStringW balance(start);
    balance.ImportoOperazione(row.GetCampo(VatReport::VatRecoverable), rounding, 1);
    balance.ImportoOperazione(row.GetCampo(VatReport::VatDue), rounding, 2);
    row.SetCampo(VatReport::VatBalance, balance);
}

TipoRiga SummaryTotalRow(const QString &key, const QString &parent, const QString &description)
{
    TipoRiga row;
    row.SetCampo(VatReport::Group, key);
    if (!parent.isEmpty())
        row.SetCampo(VatReport::Gr, parent);
    row.SetCampo(Transactions::Description, description);
    row.SetStile(StileRiga::DefaultCode());
    return row;
}

QString UnsignedAmount(const QString &amount)
{
    CStringW text(amount);
    text.SetPositivo();
    return text;
}

QString NegativeAmount(const QString &amount)
{
    CStringW text(amount);
    if (!text.isEmpty())
        text.SetNegativo();
    return text;
}

} // namespace

RiassuntoIva::RiassuntoIva(ContBase *document, const RiassuntoIva_Parametri &options,
                           const QString &code)
    : m_document(document), m_options(options)
{
    if (!code.isEmpty())
        m_options.csSingoloCodice = code;
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    m_rounding = file ? CArrotonda(file->GetDatiBase().decimaliImporto, file->GetDatiBase().arrotonda)
                      : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

RiassuntoIva::~RiassuntoIva() = default;

bool RiassuntoIva::computeVatSummary()
{
    KDTabDati *moves = m_document ? m_document->GetTabMovimenti() : nullptr;
    KDTabDati *codes = m_document ? m_document->GetTabCodiciIva() : nullptr;
    KDTabDati *report = m_document ? m_document->GetTabRiassuntoIva() : nullptr;
    if (!moves || !codes || !report)
        return false;

    // The codes in table order, each with its side.
    struct Code
    {
        QString id;
        QString description;
        bool due = false;
        QVector<TipoRiga> rows;
    };
    QVector<Code> selected;
    QHash<QString, int> byId;
    const ListaRighe &codeRows = codes->GetRighe();
    for (int i = 0; i < codeRows.GetCount(); ++i) {
        const TipoRiga &row = codeRows.At(i);
        const QString id = row.GetCampo(VatCodes::VatCode);
        if (id.isEmpty() || byId.contains(id))
            continue;
        byId.insert(id, selected.size());
        selected.append({id, row.GetCampo(VatCodes::Description),
                         !row.GetCampo(VatCodes::IsDue).isEmpty(), {}});
    }

    // The transactions of the period with a known code, by date (equal dates keep their order).
    struct Move
    {
        int index;
        QString date;
        int code;
        bool negative;
    };
    QVector<Move> found;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const ListaRighe &moveRows = moves->GetRighe();
    for (int i = 0; i < moveRows.GetCount(); ++i) {
        const TipoRiga &row = moveRows.At(i);
        QString code = row.GetCampo(Transactions::VatCode);
        const bool negative = StripMinusSign(code);
        const QString date = row.GetCampo(Transactions::Date);
        if (code.isEmpty() || !m_options.periodo.DataNelPeriodo(date))
            continue;
        const auto at = byId.constFind(code);
        if (at == byId.constEnd()) {
            if (messages)
                messages->AddMsgTextRow(ContaMsg(ContaMsg::CODIVANONTROVATO), code, moves, i,
                                        Transactions::VatCode);
            continue;
        }
        found.append({i, date, at.value(), negative});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Move &a, const Move &b) { return a.date < b.date; });

    std::unique_ptr<TipoMovBase> record = m_document->NewTipoMov();
    for (const Move &move : found) {
        TipoRiga row = moveRows.At(move.index);
        Code &code = selected[move.code];
        if (record) {
            m_document->DispatchReadTransactionRow(move.index, row, record.get());
            if (record->ignored) {
                for (int column : {int(Transactions::VatTaxable), int(Transactions::VatAmount),
                                   int(VatReport::VatDue), int(VatReport::VatRecoverable)})
                    row.RemoveCampo(column);
                code.rows.append(row);
                continue;
            }
        }
        QString amount = UnsignedAmount(row.GetCampo(Transactions::VatPosted));
        if (move.negative) {
            amount = NegativeAmount(amount);
            row.SetCampo(Transactions::VatTaxable,
                         NegativeAmount(UnsignedAmount(row.GetCampo(Transactions::VatTaxable))));
        }
        row.SetCampo(row.HasCampo(Transactions::VatIsDue) ? int(VatReport::VatDue)
                                                          : int(VatReport::VatRecoverable),
                     amount);
        row.SetCampo(VatReport::Gr, kCodePrefix + code.id);
        code.rows.append(row);
    }

    // Per side its codes (transactions, then the code's total), then the side's total.
    ListaRighe out;
    out.SetTipo(ListaRighe::TIPO_RIGHE);
    TipoRiga overall = SummaryTotalRow(kTotalKey, QString(),
                                ContaText(ContaText::TXT_RIASIVA_TOTCOMPLESSIVO).GetText());
    for (bool due : {true, false}) {
        const QString sideKey = due ? kDueKey : kRecoverableKey;
        TipoRiga side = SummaryTotalRow(sideKey, kTotalKey,
                                 ContaText(due ? ContaText::TXT_RIASIVA_TOTDOVUTO
                                               : ContaText::TXT_RIASIVA_TOTRECUPERO)
                                     .GetText());
        for (const Code &code : selected) {
            if (code.due != due || code.rows.isEmpty())
                continue;
            TipoRiga total = SummaryTotalRow(kCodePrefix + code.id, sideKey,
                                      ContaText(ContaText::TXT_RIASIVA_TOTCODICE).GetText() +
                                          QLatin1Char(' ') + code.id + QLatin1Char(' ') +
                                          code.description);
            QString running;
            for (TipoRiga row : code.rows) {
                AddSummaryTotals(total, row, m_rounding);
                if (!m_options.includiMov)
                    continue;
                if (row.HasCampo(VatReport::VatRecoverable) || row.HasCampo(VatReport::VatDue)) {
                    SetSummaryBalance(row, running, m_rounding);
                    running = row.GetCampo(VatReport::VatBalance);
                }
                out.AppendRiga(row, true);
            }
            SetSummaryBalance(total, QString(), m_rounding);
            AddSummaryTotals(side, total, m_rounding);
            out.AppendRiga(total, true);
        }
        SetSummaryBalance(side, QString(), m_rounding);
        AddSummaryTotals(overall, side, m_rounding);
        out.AppendRiga(side, true);
        out.AppendRiga(TipoRiga(), true);
    }
    overall.RemoveCampo(Transactions::VatTaxable);
    SetSummaryBalance(overall, QString(), m_rounding);
    out.AppendRiga(overall, true);

    for (int i = 0; i < out.GetCount(); ++i) {
        TipoRiga row = out.At(i);
        row.SetProtezione(1);
        out.SetRiga(i, row);
    }
    report->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB),
                                              m_document->GetDocument()
                                                  ? m_document->GetDocument()->GetLanguageInfo()
                                                  : nullptr));
    report->SetRighe(out);
    report->SetModified(true);
    return true;
}
