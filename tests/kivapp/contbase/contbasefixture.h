#pragma once

#include "contbase.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "parametrinuovofile.h"

#include <memory>

// An accounting logic of a chosen kind over a real document, for the tests of what every
// accounting shares; the double-entry and cash-book logics set these flags the same way in
// their constructors.
class TestAccounting final : public ContBase
{
public:
    struct Kind
    {
        int accounting = ContaDatiBase::KindDoubleEntry;
        bool vat = false;
        bool multiCurrency = false;
        bool incomeExpense = false;
    };

    TestAccounting(KivCartella *document, const ParametriNuovoFile &creation, const Kind &kind)
        : ContBase(document, creation)
    {
        m_datiBase.TipoContabilita = kind.accounting;
        m_datiBase.ConIva = kind.vat;
        m_datiBase.MultiValuta = kind.multiCurrency;
        m_datiBase.EntrateUscite = kind.incomeExpense;
    }

    // Counts the calls, so tests see that attaching always adjusts the columns.
    void AdjustColumnDefinitions() override { ++adjustCalls; }

    int adjustCalls = 0;
};

// A document owning its test logic.
class TestAccountingFile
{
public:
    explicit TestAccountingFile(const TestAccounting::Kind &kind = {},
                                const ParametriNuovoFile &creation = DefaultCreation())
        : document(creation)
    {
        auto owned = std::make_unique<TestAccounting>(&document, creation, kind);
        logic = owned.get();
        document.SetAction(std::move(owned));
    }

    static ParametriNuovoFile DefaultCreation()
    {
        ParametriNuovoFile params;
        params.tipoFile = IdApplicazione(100, 100, 100);
        params.decimaliImporti = 2;
        params.arrotondamento = CArrotonda::ARROT_HALF_EVEN;
        return params;
    }

    // Adds an empty table with that id; the document owns it.
    KDTabDati *AddTable(int id)
    {
        auto *table = new KDTabDati(&document, id);
        document.AddDataUnit(table);
        return table;
    }

    KivCartella document;
    TestAccounting *logic = nullptr;
};
