#pragma once

// Small accountings built in code for the new-year and conversion tests, a scripted new-file
// dialog, and helpers that read messages and saved bytes.
//
// The double entry (kind 100.130, multi-currency with VAT; basic currency CHF, one foreign
// currency EUR, year 2023) before its recheck:
//   1000 Cash        BClass 1  CHF  opening 1000.00
//   1010 Bank EUR    BClass 1  EUR  opening EUR 100.00 (at the opening rate 1.5: 150.00)
//   2000 Payables    BClass 2  CHF
//   2800 Equity      BClass 2  CHF  opening -1150.00       (openings: 1000 + 150 - 1150 = 0)
//   3000 Costs       BClass 3  CHF
//   4000 Sales       BClass 4  CHF
//   3990 Exch. loss  BClass 3, 4990 Exch. profit BClass 4 (the basic data's exchange accounts)
//   .P1, ,P2, ;P3    one cost centre of each level
//   ExchangeRates: EUR undated (multiplier 1, rate 1.5, opening rate 1.5) and EUR dated
//   20231231 (rate 1.6): 1 EUR is worth 1.5 CHF. VAT code V8 (8 %), used by no transaction.
// Transactions:
//   20230110  1000 / 4000  800.00  Cc1 P1, Cc2 P2, Cc3 P3   "Sale"
//   20230120  3000 / 1000  300.00                          "Rent"
// Balances by hand: 1000: 1000 + 800 - 300 = 1500.00; 1010: 150.00 (EUR 100.00);
//   2800: -1150.00; 3000: 300.00; 4000: -800.00; each cost centre 800.00;
//   result (Totals "01"): 800 - 300 = 500.00 profit.
#include "appglobals.h"
#include "columnids.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace yeartest {

using Cells = std::initializer_list<std::pair<int, const char *>>;

inline TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

inline void Fill(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list = table->GetRighe();
    list.RemoveAll();
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
    table->RebuildKeyIndexes(true);
}

inline QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    if (table)
        table->GetCampo(row, column, text);
    return text;
}

// The row holding the id in the Account (Category) column, or -1.
inline int FindId(KDTabDati *table, const QString &id)
{
    for (int i = 0; table && i < table->GetRowCount(); ++i) {
        if (Cell(table, i, kiv::col::Accounts::Account) == id)
            return i;
    }
    return -1;
}

inline QString IdCell(KDTabDati *table, const QString &id, int column)
{
    const int row = FindId(table, id);
    return row < 0 ? QStringLiteral("<no %1>").arg(id) : Cell(table, row, column);
}

// The messages of the document: "Context::KEY extra" each, oldest first.
inline QStringList Messages(KivCartella *document)
{
    QStringList out;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        out << QString(message.msgId + QLatin1Char(' ') + message.extraText).trimmed();
    }
    return out;
}

inline bool HasMessage(KivCartella *document, const QString &key, const QString &extra = QString())
{
    for (const QString &text : Messages(document)) {
        const QString head = text.section(QLatin1Char(' '), 0, 0);
        if (head.endsWith(QLatin1String("::") + key) &&
            (extra.isEmpty() || text.section(QLatin1Char(' '), 1) == extra))
            return true;
    }
    return false;
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The outline dialog of a new file: records the kinds it was shown and accepts or cancels.
class NewFileDialog final : public KivCartMgr::NewFileDialogs
{
public:
    NewFileDialog() { m_previous = ToolMgr::GetCartMgr()->SetNewFileDialogs(this); }
    ~NewFileDialog() override { ToolMgr::GetCartMgr()->SetNewFileDialogs(m_previous); }
    NewFileDialog(const NewFileDialog &) = delete;
    NewFileDialog &operator=(const NewFileDialog &) = delete;

    bool ChooseNewFile(const ListaContCampo &, QString &, IdApplicazione &, QLocale &) override
    {
        return false;
    }
    bool EditNewFileParams(ParametriNuovoFile &params, bool) override
    {
        shown << params.tipoFile;
        return accept;
    }

    bool accept = true;
    QVector<IdApplicazione> shown;

private:
    KivCartMgr::NewFileDialogs *m_previous = nullptr;
};

// A new document of the manager, given back when the holder goes.
class Holder
{
public:
    explicit Holder(KivCartella *held = nullptr) : document(held) {}
    explicit Holder(const IdApplicazione &kind)
    {
        ParametriNuovoFile params(kind);
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    }
    ~Holder()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

    template <class Logic> [[nodiscard]] Logic *As() const
    {
        return document ? qobject_cast<Logic *>(document->GetAction()) : nullptr;
    }
    [[nodiscard]] KDTabDati *Table(int id) const { return document->GetTabDati(id); }

    KivCartella *document = nullptr;
};

// The double entry described above, rechecked; kind 100.100 to 100.130 (the currency and VAT
// parts only where the kind has them).
inline ContDoppia *FillDoubleEntry(ContDoppia *logic)
{
    using namespace kiv::col;
    if (!logic)
        return nullptr;
    ContaDatiBase &data = logic->DatiBaseConta();
    const bool multi = data.MultiValuta;
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20230101");
    data.DataFine = QStringLiteral("20231231");
    data.DecimaliImportiDivisa = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    if (multi) {
        data.ContoUtiliDiCambio = QStringLiteral("4990");
        data.ContoPerditeDiCambio = QStringLiteral("3990");
    }
    if (KDTabDati *rates = logic->GetTabCambi())
        Fill(rates, {Row({{ExchangeRates::Currency, "EUR"},
                          {ExchangeRates::Multiplier, "1"},
                          {ExchangeRates::Rate, "1.5"},
                          {ExchangeRates::RateOpening, "1.5"}}),
                     Row({{ExchangeRates::Currency, "EUR"},
                          {ExchangeRates::Date, "20231231"},
                          {ExchangeRates::Multiplier, "1"},
                          {ExchangeRates::Rate, "1.6"}})});
    if (KDTabDati *codes = logic->GetTabCodiciIva())
        Fill(codes, {Row({{VatCodes::VatCode, "V8"}, {VatCodes::VatRate, "8.00"}})});

    const auto account = [multi](const char *id, const char *description, const char *bClass,
                                 const char *currency, const char *opening) {
        TipoRiga row = Row({{Accounts::Account, id}, {Accounts::Description, description}});
        if (*bClass)
            row.SetCampo(Accounts::BClass, QString::fromLatin1(bClass));
        if (multi)
            row.SetCampo(Accounts::Currency, QString::fromLatin1(currency));
        if (*opening)
            row.SetCampo(multi ? Accounts::OpeningCurrency : Accounts::Opening,
                         QString::fromLatin1(opening));
        return row;
    };
    Fill(logic->GetTabConti(),
         {account("1000", "Cash", "1", "CHF", "1000.00"),
          account("1010", "Bank EUR", "1", multi ? "EUR" : "CHF", multi ? "100.00" : "150.00"),
          account("2000", "Payables", "2", "CHF", ""),
          account("2800", "Equity", "2", "CHF", "-1150.00"),
          account("3000", "Costs", "3", "CHF", ""), account("4000", "Sales", "4", "CHF", ""),
          account("3990", "Exchange loss", "3", "CHF", ""),
          account("4990", "Exchange profit", "4", "CHF", ""),
          account(".P1", "Project", "", "CHF", ""), account(",P2", "Branch", "", "CHF", ""),
          account(";P3", "Region", "", "CHF", "")});
    const auto move = [multi](const char *date, const char *debit, const char *credit,
                              const char *amount, const char *description) {
        TipoRiga row = Row({{Transactions::Date, date},
                            {Transactions::AccountDebit, debit},
                            {Transactions::AccountCredit, credit},
                            {Transactions::Amount, amount},
                            {Transactions::Description, description}});
        if (multi) {
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            row.SetCampo(Transactions::AmountCurrency, QString::fromLatin1(amount));
        }
        return row;
    };
    TipoRiga sale = move("20230110", "1000", "4000", "800.00", "Sale");
    sale.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
    sale.SetCampo(Transactions::Cc2, QStringLiteral("P2"));
    sale.SetCampo(Transactions::Cc3, QStringLiteral("P3"));
    Fill(logic->GetTabMovimenti(), {sale, move("20230120", "3000", "1000", "300.00", "Rent")});
    logic->RecheckAll();
    return logic;
}

// Saves the document under path; false when the save failed.
inline bool Save(KivCartella *document, const QString &path)
{
    if (auto *logic = qobject_cast<ContBase *>(document->GetAction()))
        logic->WritePrintSettings();
    return FileCartella::SaveAs(*document, path, false, false);
}

} // namespace yeartest
