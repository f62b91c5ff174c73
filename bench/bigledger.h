#pragma once

// A large multi-currency double-entry book with VAT, generated from a seeded random source:
// 1,000 accounts under a three-level group hierarchy (10 top groups, 50 subgroups), a few
// accounts in USD or EUR, four recoverable and four due VAT codes, and 100,000 transactions
// between random accounts, about one in ten in a foreign currency and one in five with a VAT
// code: half of those purchases with recoverable VAT, half sales with due VAT, and a few of
// each returned (the code written with a minus). Every row is complete and balances on its
// own, so a recheck must report no row problem and a debit-credit difference of 0. Nothing is
// stored: the same seed gives the same book.
#include "appglobals.h"
#include "cdate.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

#include <QString>

#include <random>
#include <utility>

namespace bigledger {

constexpr int Accounts = 1000;
constexpr int Transactions = 100000;
constexpr int TopGroups = 10;
constexpr int SubGroups = 50;

inline QString Amount(int cents)
{
    return QString::number(cents / 100) + QLatin1Char('.') +
           QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

// Accounts kept in dollars: assets and liabilities only (classes 1 and 2), as a bank account
// or a loan in a foreign currency; an income or expense account in a foreign currency is
// something the recheck rightly warns about.
inline bool Foreign(int a)
{
    return a % 100 == 32 || a % 100 == 57;
}

inline ListaRighe Rows(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// The indexes of the accounts of recoverable and due VAT in a chart of that many accounts.
inline int VatInIndex(int accounts)
{
    return accounts > 200 ? 170 : 70;
}
inline int VatDueIndex(int accounts)
{
    return VatInIndex(accounts) + 3;
}

// logic: a new document of kind 100.130 (VAT and currencies) with the basic currency CHF;
// a test may ask for fewer transactions, or for fewer accounts (a multiple of 100, at least
// 100: the dollar accounts sit at the same places in every hundred). The standard chart of
// 1,000 accounts keeps its book whatever smaller charts draw.
inline void Fill(ContDoppia *logic, unsigned seed = 20261213, int transactions = Transactions,
                 int accounts = Accounts)
{
    std::mt19937 random(seed);
    // The last two accounts take the exchange differences, 1170 (1070 in a chart of 200 or
    // fewer) the recoverable VAT and 1173 the due VAT: none of them is drawn for a transaction.
    const int vatIn = VatInIndex(accounts);
    const int vatDue = VatDueIndex(accounts);
    const QString vatInId = QString::number(1000 + vatIn);
    const QString vatDueId = QString::number(1000 + vatDue);
    std::uniform_int_distribution<int> account(0, accounts - 3);
    std::uniform_int_distribution<int> cents(1, 999999);
    std::uniform_int_distribution<int> day(0, 364);
    std::uniform_int_distribution<int> percent(0, 99);

    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    data.DataRegistrazioneObbligatoria = false;
    data.ContoUtiliDiCambio = QStringLiteral("1998");
    data.ContoPerditeDiCambio = QStringLiteral("1999");

    QVector<TipoRiga> rates;
    for (const auto &rate : {std::pair<const char *, const char *>{"USD", "0.90"},
                             std::pair<const char *, const char *>{"EUR", "0.95"}}) {
        TipoRiga row;
        row.SetCampo(1010, QString::fromLatin1(rate.first));
        row.SetCampo(1013, QStringLiteral("1"));
        row.SetCampo(1014, QString::fromLatin1(rate.second));
        row.SetCampo(1015, QString::fromLatin1(rate.second));
        rates.append(row);
    }
    if (logic->GetTabCambi())
        logic->GetTabCambi()->SetRighe(Rows(rates));

    QVector<TipoRiga> codes;
    for (int c = 0; c < 4; ++c) {
        TipoRiga row;
        row.SetCampo(1011, QStringLiteral("V%1").arg(c + 1));
        row.SetCampo(1016, QString::number(2 + c * 2));
        row.SetCampo(1017, vatInId);
        codes.append(row);
    }
    for (int c = 0; c < 4; ++c) {
        TipoRiga row;
        row.SetCampo(1011, QStringLiteral("D%1").arg(c + 1));
        row.SetCampo(1015, QStringLiteral("1"));
        row.SetCampo(1016, QString::number(2 + c * 2));
        row.SetCampo(1017, vatDueId);
        codes.append(row);
    }
    if (logic->GetTabCodiciIva())
        logic->GetTabCodiciIva()->SetRighe(Rows(codes));

    QVector<TipoRiga> chart;
    chart.reserve(accounts + SubGroups + TopGroups + 1);
    for (int a = 0; a < accounts; ++a) {
        TipoRiga row;
        const int id = a == accounts - 2 ? 1998 : a == accounts - 1 ? 1999 : 1000 + a;
        row.SetCampo(1011, QString::number(id));
        row.SetCampo(1012, QStringLiteral("Account %1").arg(a));
        row.SetCampo(1013, QString::number(a % 4 + 1));
        row.SetCampo(1014, QStringLiteral("G%1").arg(a % SubGroups));
        row.SetCampo(1050, Foreign(a) ? QStringLiteral("USD") : QStringLiteral("CHF"));
        if (a % 4 < 2)
            row.SetCampo(1051, Amount(cents(random)));
        chart.append(row);
    }
    for (int g = 0; g < SubGroups; ++g) {
        TipoRiga row;
        row.SetCampo(1010, QStringLiteral("G%1").arg(g));
        row.SetCampo(1014, QStringLiteral("T%1").arg(g % TopGroups));
        chart.append(row);
    }
    for (int g = 0; g < TopGroups; ++g) {
        TipoRiga row;
        row.SetCampo(1010, QStringLiteral("T%1").arg(g));
        row.SetCampo(1014, QStringLiteral("ALL"));
        chart.append(row);
    }
    TipoRiga all;
    all.SetCampo(1010, QStringLiteral("ALL"));
    chart.append(all);
    logic->GetTabConti()->SetRighe(Rows(chart));
    logic->RebuildAccountIndexes(true);

    QVector<TipoRiga> moves;
    moves.reserve(transactions);
    const QString start = QStringLiteral("20240101");
    for (int t = 0; t < transactions; ++t) {
        const int kind = percent(random);
        int debit = account(random);
        int credit = account(random);
        if (kind < 10) {
            // Between two accounts kept in dollars.
            debit = debit / 100 * 100 + (debit % 2 ? 32 : 57);
            credit = credit / 100 * 100 + (credit % 2 ? 32 : 57);
            if (credit == debit)
                credit = accounts >= 200 ? (credit + 100) % accounts
                                         : (credit % 100 == 32 ? credit + 25 : credit - 25);
        } else {
            // Francs between accounts kept in francs.
            debit += Foreign(debit) ? 1 : 0;
            credit += Foreign(credit) ? 1 : 0;
            if (credit == debit) {
                credit = credit + 2 < accounts - 2 ? credit + 2 : credit - 2;
                // Two accounts on: a dollar account there would get a francs posting, which
                // the recheck rightly refuses. Its neighbour keeps francs and is not the debit.
                credit += Foreign(credit) ? 1 : 0;
            }
        }
        if (debit == vatIn || debit == vatDue)
            ++debit;
        if (credit == vatIn || credit == vatDue)
            ++credit;
        TipoRiga row;
        row.SetCampo(1010, CDate::AggiungiGiorni(start, day(random)));
        row.SetCampo(1011, QString::number(t + 1));
        row.SetCampo(1012, QStringLiteral("Transaction %1").arg(t));
        row.SetCampo(1350, chart.at(debit).GetCampo(1011));
        row.SetCampo(1351, chart.at(credit).GetCampo(1011));
        const QString amount = Amount(cents(random));
        if (kind < 10) {
            // Rate, multiplier and the amount in francs are completed below from the rate
            // table, as an import completes the rows it brings in.
            row.SetCampo(1370, QStringLiteral("USD"));
            row.SetCampo(1371, amount);
        } else {
            row.SetCampo(1370, QStringLiteral("CHF"));
            row.SetCampo(1371, amount);
            row.SetCampo(1352, amount);
            if (kind < 30) {
                // Account a has base class a % 4 + 1. The account of class cls next to a
                // drawn one, kept in francs and off the VAT and exchange-difference accounts.
                const auto near = [accounts, vatIn, vatDue](int a, int cls) {
                    int at = a / 4 * 4 + cls - 1;
                    if (at >= accounts - 2)
                        at -= 4;
                    if (Foreign(at) || at == vatIn || at == vatDue)
                        at = at + 4 < accounts - 2 ? at + 4 : at - 4;
                    return at;
                };
                const bool sale = kind >= 20;
                const bool returned = kind % 10 >= 8;
                // Purchases: an expense (class 3) against an asset (class 1); sales: an asset
                // against income (class 4). A return swaps the sides and writes the code with
                // a minus, which turns the sign of its VAT.
                int to = sale ? near(debit, 1) : near(debit, 3);
                int from = sale ? near(credit, 4) : near(credit, 1);
                if (returned)
                    std::swap(to, from);
                const QString code =
                    (sale ? QStringLiteral("D%1") : QStringLiteral("V%1")).arg(kind % 4 + 1);
                row.SetCampo(1111, returned ? QLatin1Char('-') + code : code);
                row.SetCampo(1350, chart.at(to).GetCampo(1011));
                row.SetCampo(1351, chart.at(from).GetCampo(1011));
            }
        }
        if (kind < 10) {
            TipoMovDoppia record;
            logic->ReadTransactionRow(t, row, record);
            logic->CompleteCurrencyFields(row, record);
        }
        moves.append(row);
    }
    logic->GetTabMovimenti()->SetRighe(Rows(moves));
}

// The chart of a filled book arranged as the balance sheet by groups wants it, with the same
// accounts (and so the same transactions): the accounts of each base class under a section
// of their own ("1" to "4"), totalling into A, L, E and I; A and L into BAL, E and I into PL,
// both into the difference group 00; the headings "*" before the balance sheet and before the
// profit and loss statement. The three-level hierarchy of Fill is left out.
inline void SectionChart(ContDoppia *logic)
{
    const ListaRighe &current = logic->GetTabConti()->GetRighe();
    QVector<TipoRiga> byClass[4];
    for (int i = 0; i < current.GetCount(); ++i) {
        TipoRiga row = current.At(i);
        const int cls = row.GetCampo(1013).toInt();
        if (row.GetCampo(1011).isEmpty() || cls < 1 || cls > 4)
            continue;
        static const char *const groups[] = {"A", "L", "E", "I"};
        row.SetCampo(1014, QString::fromLatin1(groups[cls - 1]));
        byClass[cls - 1].append(row);
    }
    QVector<TipoRiga> chart;
    const auto text = [&chart](const char *section, const char *description) {
        TipoRiga row;
        row.SetCampo(4, QString::fromLatin1(section));
        row.SetCampo(1012, QString::fromLatin1(description));
        chart.append(row);
    };
    const auto group = [&chart](const char *id, const char *gr) {
        TipoRiga row;
        row.SetCampo(1010, QString::fromLatin1(id));
        row.SetCampo(1012, QStringLiteral("Group %1").arg(QLatin1String(id)));
        row.SetCampo(1014, QString::fromLatin1(gr));
        chart.append(row);
    };
    text("*", "Balance sheet");
    text("1", "Assets");
    chart += byClass[0];
    group("A", "BAL");
    text("2", "Liabilities");
    chart += byClass[1];
    group("L", "BAL");
    group("BAL", "00");
    text("*", "Profit and loss");
    text("3", "Expenses");
    chart += byClass[2];
    group("E", "PL");
    text("4", "Revenue");
    chart += byClass[3];
    group("I", "PL");
    group("PL", "00");
    group("00", "");
    logic->GetTabConti()->SetRighe(Rows(chart));
    logic->RebuildAccountIndexes(true);
}

// The book in a new document of the manager (multi-currency double entry with VAT, two
// decimals), filled; null when the manager makes no such document. The caller releases it.
inline ContDoppia *NewBook(unsigned seed = 20261213, int transactions = Transactions,
                           int accounts = Accounts)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return nullptr;
    ParametriNuovoFile params(IdApplicazione(100, 130, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    if (!logic) {
        if (document)
            manager->Release(document, false);
        return nullptr;
    }
    Fill(logic, seed, transactions, accounts);
    return logic;
}

} // namespace bigledger
