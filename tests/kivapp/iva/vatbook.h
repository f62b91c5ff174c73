#pragma once

// The accountings with VAT of the VAT summary tests, made by the document manager as a new file
// is and rechecked, so that the accounting's own VAT computation writes the taxable amount, the
// posted VAT and the due mark of every transaction.
//
// VatCodes: V1 due 8.0 "Sales 8%", M1 recoverable 8.0 "Purchases 8%"; amounts include VAT.
// Transactions (description, date, code, amount):
//   t0  2024-01-10  V1   1080.00   taxable 1000.00, VAT 80.00
//   t1  2024-01-15  M1    540.00   taxable  500.00, VAT 40.00
//   t2  2024-01-20  -V1   108.00   taxable  100.00, VAT  8.00 (counted negative)
//   t3  2024-01-25  ZZ     10.00   no such code
#include "appglobals.h"
#include "columnids.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace vattest {

using namespace kiv::col;
using Cells = std::initializer_list<std::pair<int, const char *>>;

inline TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

inline void Fill(KDTabDati *table, const QVector<TipoRiga> &rows)
{
    if (!table)
        return;
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
    table->RebuildKeyIndexes(true);
}

// Program-wide state of one test function.
class Globals
{
public:
    Globals()
    {
        ok = CreateAppGlobals();
        if (ok) {
            ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
            RegisterContDoppia();
            RegisterContCassa();
        }
    }
    ~Globals()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }
    Globals(const Globals &) = delete;
    Globals &operator=(const Globals &) = delete;

    bool ok = false;
};

// A new document of the manager, given back when the holder goes.
class Holder
{
public:
    explicit Holder(KivCartella *held) : document(held) {}
    explicit Holder(const IdApplicazione &kind)
    {
        ParametriNuovoFile params(kind);
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        params.arrotondamento = CArrotonda::ARROT_HALF_UP;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    }
    ~Holder()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

    [[nodiscard]] ContBase *Logic() const
    {
        return document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
    }

    KivCartella *document = nullptr;
};

inline QVector<TipoRiga> DefaultCodes()
{
    return {Row({{VatCodes::VatCode, "V1"},
                 {VatCodes::IsDue, "1"},
                 {VatCodes::VatRate, "8.0"},
                 {VatCodes::Description, "Sales 8%"},
                 {VatCodes::VatAccount, "2200"}}),
            Row({{VatCodes::VatCode, "M1"},
                 {VatCodes::VatRate, "8.0"},
                 {VatCodes::Description, "Purchases 8%"},
                 {VatCodes::VatAccount, "1170"}})};
}

inline TipoRiga DoubleEntryMove(const char *description, const char *date, const char *code,
                                const char *debit, const char *credit, const char *amount)
{
    TipoRiga row = Row({{Transactions::Description, description},
                        {Transactions::Date, date},
                        {Transactions::AccountDebit, debit},
                        {Transactions::AccountCredit, credit},
                        {Transactions::Amount, amount}});
    row.SetCampo(Transactions::VatCode, QString::fromUtf8(code));
    return row;
}

inline QVector<TipoRiga> DefaultMoves()
{
    return {DoubleEntryMove("t0", "20240110", "V1", "1000", "3000", "1080.00"),
            DoubleEntryMove("t1", "20240115", "M1", "4000", "1000", "540.00"),
            DoubleEntryMove("t2", "20240120", "-V1", "3000", "1000", "108.00"),
            DoubleEntryMove("t3", "20240125", "ZZ", "1000", "3000", "10.00")};
}

// A double entry with VAT (100.110), or multi-currency with VAT (100.130), filled and rechecked.
inline ContDoppia *FillDoubleEntry(ContBase *base, const QVector<TipoRiga> &codes = DefaultCodes(),
                                   const QVector<TipoRiga> &moves = DefaultMoves())
{
    auto *logic = qobject_cast<ContDoppia *>(base);
    if (!logic)
        return nullptr;
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    data.DecimaliImportiDivisa = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    data.DataRegistrazioneObbligatoria = false;
    const bool multi = data.MultiValuta;
    if (KDTabDati *rates = logic->GetTabCambi())
        Fill(rates, {Row({{ExchangeRates::Currency, "EUR"},
                          {ExchangeRates::Multiplier, "-1"},
                          {ExchangeRates::Rate, "1.25"},
                          {ExchangeRates::RateOpening, "1.25"}})});
    QVector<TipoRiga> accounts;
    for (const char *id : {"1000", "1170", "2200", "3000", "4000"}) {
        TipoRiga row = Row({{Accounts::Account, id}, {Accounts::Description, id}});
        row.SetCampo(Accounts::BClass, QString(QLatin1Char(id[0] == '1'   ? '1'
                                                           : id[0] == '2' ? '2'
                                                           : id[0] == '3' ? '4'
                                                                          : '3')));
        if (multi)
            row.SetCampo(Accounts::Currency, QStringLiteral("CHF"));
        accounts << row;
    }
    Fill(logic->GetTabConti(), accounts);
    Fill(logic->GetTabCodiciIva(), codes);
    QVector<TipoRiga> rows = moves;
    if (multi) {
        for (TipoRiga &row : rows) {
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            row.SetCampo(Transactions::AmountCurrency, row.GetCampo(Transactions::Amount));
        }
    }
    Fill(logic->GetTabMovimenti(), rows);
    logic->RecheckAll();
    return logic;
}

// One line per VatReport row: Group|Gr|Description|VatTaxable|VatDue|VatRecoverable|VatBalance.
inline QStringList Lines(KDTabDati *report)
{
    QStringList lines;
    const ListaRighe &rows = report->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        lines << QStringList{row.GetCampo(VatReport::Group),       row.GetCampo(VatReport::Gr),
                             row.GetCampo(Transactions::Description),
                             row.GetCampo(Transactions::VatTaxable), row.GetCampo(VatReport::VatDue),
                             row.GetCampo(VatReport::VatRecoverable),
                             row.GetCampo(VatReport::VatBalance)}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

// The table of the default options over the default book, worked out by hand: V1 holds t0
// (1000.00 / 80.00) and t2 (-100.00 / -8.00): 900.00 / 72.00; M1 holds t1: 500.00 / 40.00.
// Balances: t0 0 - 80 = -80.00, t2 -80 - (-8) = -72.00; every due total 0 - 72 = -72.00;
// t1 and the recoverable totals 40.00; overall 40 - 72 = -32.00, without taxable amount.
// The blank row made after "_tot_" has neither key nor parent and stands first; the blank rows
// after the rate rows go, those after "_due_" and "_rec_" stay.
inline QStringList DefaultTable()
{
    return {
        "||||||",
        "|_c_V1|t0|1000.00|80.00||-80.00",
        "|_c_V1|t2|-100.00|-8.00||-72.00",
        "_c_V1|_due_8.0|Total code: V1 Sales 8%|900.00|72.00||-72.00",
        "_due_8.0|_due_|Percentage total:8.0%|900.00|72.00||-72.00",
        "_due_|_tot_|Total due:|900.00|72.00||-72.00",
        "|_tot_|||||",
        "|_c_M1|t1|500.00||40.00|40.00",
        "_c_M1|_rec_8.0|Total code: M1 Purchases 8%|500.00||40.00|40.00",
        "_rec_8.0|_rec_|Percentage total:8.0%|500.00||40.00|40.00",
        "_rec_|_tot_|Total recoverable:|500.00||40.00|40.00",
        "|_tot_|||||",
        "_tot_||Overall total (Recoverable - Due):||72.00|40.00|-32.00",
    };
}

// The messages of a document as "KEY extra table row column".
inline QStringList Messages(KivCartella *document)
{
    QStringList out;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage m = messages->GetMessage(id);
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(m.msgId.section(QStringLiteral("::"), 1), m.extraText)
                   .arg(m.table ? m.table->GetId() : 0)
                   .arg(m.row)
                   .arg(m.column);
    }
    return out;
}

inline bool HasMessageKey(KivCartella *document, const QString &key)
{
    for (const QString &line : Messages(document)) {
        if (line.startsWith(key + QLatin1Char(' ')))
            return true;
    }
    return false;
}

} // namespace vattest
