#pragma once

// A small double-entry book with VAT for the archive's tests, made by the document manager
// as a new file is (kind 100.130) and filled from a seed: ten accounts (two of them the VAT
// accounts), one recoverable and one due VAT code, fifty transactions in 2024 in francs,
// about one in four with a VAT code, and the header texts "Acme Ltd" and "2024". The same
// seed gives the same book.
#include "cdate.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <random>

namespace libroarchivio {

constexpr int Conti = 10;
constexpr int Movimenti = 50;

inline const QStringList &IdConti()
{
    static const QStringList ids = {QStringLiteral("1000"), QStringLiteral("1020"),
                                    QStringLiteral("1100"), QStringLiteral("1170"),
                                    QStringLiteral("2000"), QStringLiteral("2200"),
                                    QStringLiteral("2800"), QStringLiteral("3000"),
                                    QStringLiteral("4000"), QStringLiteral("6000")};
    return ids;
}

inline ListaRighe Righe(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

inline void Riempi(ContDoppia *logic, unsigned seed)
{
    std::mt19937 random(seed);
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    data.DataRegistrazioneObbligatoria = false;

    KivCartella *document = logic->GetDocument();
    DatiBaseCartella header = document->GetDatiBase();
    header.intestazione1 = QStringLiteral("Acme Ltd");
    header.intestazione2 = QStringLiteral("2024");
    document->SetDatiBase(header, nullptr);

    QVector<TipoRiga> codes;
    TipoRiga recoverable;
    recoverable.SetCampo(1011, QStringLiteral("V8"));
    recoverable.SetCampo(1016, QStringLiteral("8"));
    recoverable.SetCampo(1017, QStringLiteral("1170"));
    codes.append(recoverable);
    TipoRiga due;
    due.SetCampo(1011, QStringLiteral("D8"));
    due.SetCampo(1015, QStringLiteral("1"));
    due.SetCampo(1016, QStringLiteral("8"));
    due.SetCampo(1017, QStringLiteral("2200"));
    codes.append(due);
    if (logic->GetTabCodiciIva())
        logic->GetTabCodiciIva()->SetRighe(Righe(codes));

    // Classes: 1 assets, 2 liabilities, 3 expenses, 4 income.
    const int classes[Conti] = {1, 1, 1, 1, 2, 2, 2, 4, 3, 3};
    QVector<TipoRiga> chart;
    for (int a = 0; a < Conti; ++a) {
        TipoRiga row;
        row.SetCampo(1011, IdConti().at(a));
        row.SetCampo(1012, QStringLiteral("Account %1").arg(IdConti().at(a)));
        row.SetCampo(1013, QString::number(classes[a]));
        row.SetCampo(1050, QStringLiteral("CHF"));
        chart.append(row);
    }
    logic->GetTabConti()->SetRighe(Righe(chart));
    logic->RebuildAccountIndexes(true);

    std::uniform_int_distribution<int> account(0, Conti - 1);
    std::uniform_int_distribution<int> cents(100, 99999);
    std::uniform_int_distribution<int> day(0, 365);
    std::uniform_int_distribution<int> percent(0, 99);
    QVector<TipoRiga> moves;
    for (int t = 0; t < Movimenti; ++t) {
        int debit = account(random);
        int credit = account(random);
        if (credit == debit)
            credit = (credit + 1) % Conti;
        TipoRiga row;
        row.SetCampo(1010, CDate::AggiungiGiorni(QStringLiteral("20240101"), day(random)));
        row.SetCampo(1011, QString::number(t + 1));
        row.SetCampo(1012, QStringLiteral("Transaction %1").arg(t + 1));
        const int amount = cents(random);
        const QString text = QString::number(amount / 100) + QLatin1Char('.') +
                             QString::number(amount % 100).rightJustified(2, QLatin1Char('0'));
        const int kind = percent(random);
        if (kind < 13) {
            // A purchase: expense against the bank, recoverable VAT.
            debit = 9;
            credit = 1;
            row.SetCampo(1111, QStringLiteral("V8"));
        } else if (kind < 25) {
            // A sale: the bank against income, due VAT.
            debit = 1;
            credit = 7;
            row.SetCampo(1111, QStringLiteral("D8"));
        }
        row.SetCampo(1350, IdConti().at(debit));
        row.SetCampo(1351, IdConti().at(credit));
        row.SetCampo(1370, QStringLiteral("CHF"));
        row.SetCampo(1371, text);
        row.SetCampo(1352, text);
        moves.append(row);
    }
    logic->GetTabMovimenti()->SetRighe(Righe(moves));
}

// The book in a new document of the manager, rechecked; null when the manager makes no such
// document. The caller releases it.
inline ContDoppia *NuovoLibro(unsigned seed = 20240601)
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
    Riempi(logic, seed);
    logic->RecheckAll();
    return logic;
}

} // namespace libroarchivio
