#pragma once

// A multi-currency double-entry book in CHF with VAT, made by the document manager as a new
// file is, and filled with rows written here. Amounts are kept at two decimals, rounded half
// up, in both the basic and the foreign currencies, so that every expected value can be
// computed on paper.
//
// Rates (multiplier m > 0: m foreign units are worth the rate in francs; m < 0: |m| francs
// are worth the rate in the foreign currency):
//   USD  m 1, 0.80 (opening 0.75); from 2024-03-01 0.90 (opening 0.90)
//   EUR  m -1, 1.25 (opening 1.20)
//   GBP  m 1, 2.00, fixed
//   AUD  m 1, 2.00
//   JPY  m 100, 0.60 (at least 0.55, at most 0.65)
//   CAD  m 1, 1.00, no opening rate
#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgbase.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace readertest {

using Cells = std::initializer_list<std::pair<int, const char *>>;

inline TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

inline ParametriNuovoFile Params(int number)
{
    ParametriNuovoFile params(IdApplicazione(100, number, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    params.arrotondamento = CArrotonda::ARROT_HALF_UP;
    return params;
}

// Program-wide state for one test function: the globals, quiet messages and the
// double-entry kind in the catalogue. Construct in init(), destroy in cleanup().
class Globals
{
public:
    Globals()
    {
        ok = CreateAppGlobals();
        if (ok) {
            ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
            RegisterContDoppia();
        }
    }
    ~Globals()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }
    Globals(const Globals &) = delete;
    Globals &operator=(const Globals &) = delete;

    bool ok = false;
};

class Book
{
public:
    explicit Book(int number = 130)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(Params(number), false))
    {
        logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
        if (!logic)
            return;
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DivisaBase = QStringLiteral("CHF");
        data.DecimaliImportiDivisa = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        data.DataRegistrazioneObbligatoria = false;
        SetRows(logic->GetTabCambi(), DefaultRates());
        SetRows(logic->GetTabConti(), DefaultAccounts());
        SetRows(logic->GetTabMovimenti(), {});
    }
    ~Book()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    static QVector<TipoRiga> DefaultRates()
    {
        return {
            Row({{kiv::col::ExchangeRates::Currency, "USD"},
                 {kiv::col::ExchangeRates::Multiplier, "1"},
                 {kiv::col::ExchangeRates::Rate, "0.80"},
                 {kiv::col::ExchangeRates::RateOpening, "0.75"}}),
            Row({{kiv::col::ExchangeRates::Currency, "USD"},
                 {kiv::col::ExchangeRates::Multiplier, "1"},
                 {kiv::col::ExchangeRates::Rate, "0.90"},
                 {kiv::col::ExchangeRates::RateOpening, "0.90"},
                 {kiv::col::ExchangeRates::Date, "20240301"}}),
            Row({{kiv::col::ExchangeRates::Currency, "EUR"},
                 {kiv::col::ExchangeRates::Multiplier, "-1"},
                 {kiv::col::ExchangeRates::Rate, "1.25"},
                 {kiv::col::ExchangeRates::RateOpening, "1.20"}}),
            Row({{kiv::col::ExchangeRates::Currency, "GBP"},
                 {kiv::col::ExchangeRates::Multiplier, "1"},
                 {kiv::col::ExchangeRates::Rate, "2.00"},
                 {kiv::col::ExchangeRates::IsFixed, "1"}}),
            Row({{kiv::col::ExchangeRates::Currency, "AUD"},
                 {kiv::col::ExchangeRates::Multiplier, "1"},
                 {kiv::col::ExchangeRates::Rate, "2.00"},
                 {kiv::col::ExchangeRates::RateOpening, "2.00"}}),
            Row({{kiv::col::ExchangeRates::Currency, "JPY"},
                 {kiv::col::ExchangeRates::Multiplier, "100"},
                 {kiv::col::ExchangeRates::Rate, "0.60"},
                 {kiv::col::ExchangeRates::RateOpening, "0.60"},
                 {kiv::col::ExchangeRates::RateMin, "0.55"},
                 {kiv::col::ExchangeRates::RateMax, "0.65"}}),
            Row({{kiv::col::ExchangeRates::Currency, "CAD"},
                 {kiv::col::ExchangeRates::Multiplier, "1"},
                 {kiv::col::ExchangeRates::Rate, "1.00"}}),
        };
    }

    static QVector<TipoRiga> DefaultAccounts()
    {
        return {
            Row({{kiv::col::Accounts::Account, "1000"},
                 {kiv::col::Accounts::BClass, "1"},
                 {kiv::col::Accounts::Currency, "CHF"}}),
            Row({{kiv::col::Accounts::Account, "1020"},
                 {kiv::col::Accounts::BClass, "1"},
                 {kiv::col::Accounts::Currency, "USD"}}),
            Row({{kiv::col::Accounts::Account, "1030"},
                 {kiv::col::Accounts::BClass, "1"},
                 {kiv::col::Accounts::Currency, "EUR"}}),
            Row({{kiv::col::Accounts::Account, "2000"},
                 {kiv::col::Accounts::BClass, "2"},
                 {kiv::col::Accounts::Currency, "CHF"}}),
            Row({{kiv::col::Accounts::Account, "3000"},
                 {kiv::col::Accounts::BClass, "3"},
                 {kiv::col::Accounts::Currency, "CHF"}}),
            Row({{kiv::col::Accounts::Account, "4000"},
                 {kiv::col::Accounts::BClass, "4"},
                 {kiv::col::Accounts::Currency, "CHF"}}),
            Row({{kiv::col::Accounts::Account, "1090"}, {kiv::col::Accounts::Currency, "CHF"}}),
        };
    }

    // Replaces every row of the table.
    static void SetRows(KDTabDati *table, const QVector<TipoRiga> &rows)
    {
        if (!table)
            return;
        ListaRighe list;
        for (const TipoRiga &row : rows)
            list.AppendRiga(row, true);
        table->SetRighe(list);
        table->RebuildKeyIndexes(true);
    }

    static void AppendRow(KDTabDati *table, const TipoRiga &row)
    {
        ListaRighe list = table->GetRighe();
        list.AppendRiga(row, true);
        table->SetRighe(list);
        table->RebuildKeyIndexes(true);
    }

    KivCartella *document = nullptr;
    ContDoppia *logic = nullptr;
};

// The messages of one row as "id column type [text]", in the order posted.
inline QStringList RowMessages(KivCartella *document, KDTabDati *table, int row)
{
    QStringList out;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage m = messages->GetMessage(id);
        if (m.table != table || m.row != row)
            continue;
        QString line = m.msgId + QLatin1Char(' ') + QString::number(m.column) + QLatin1Char(' ') +
                       QString::number(m.type);
        if (!m.extraText.isEmpty())
            line += QLatin1Char(' ') + m.extraText;
        out << line;
    }
    return out;
}

inline QString Expected(const MsgBase &msg, int column, int type, const QString &text = {})
{
    QString line = msg.GetMsgId() + QLatin1Char(' ') + QString::number(column) + QLatin1Char(' ') +
                   QString::number(type);
    if (!text.isEmpty())
        line += QLatin1Char(' ') + text;
    return line;
}

} // namespace readertest
