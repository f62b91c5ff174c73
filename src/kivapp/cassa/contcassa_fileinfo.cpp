/*
 * Extends the file information with cash book data taken from m_datiBase and the book's tables.
 * The base part runs first and can stop the rest. Then come the second-currency settings, the
 * movements difference, both account tables, the lock data of Transactions if that table exists,
 * the VAT codes if ConIva is set, and a closing lock section.
 */
#include "contcassa.h"

#include "carrotonda.h"
#include "columnids.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "strufileinfo.h"

using namespace kiv::col;

void ContCassa::AddFileInfoRows(StruFileInfo &info)
{
    // A false result ends the list here; rows the base part has already added are not taken back.
    if (!AddBaseDataInfo(info))
        return;
    const ContaDatiBase &data = m_datiBase;
    const auto text = [&info](int code, const QString &value) {
        info.AddItem(ContaText(code), value, StruFileInfo::VALORE_TESTO, 0);
    };
    if (data.MultiValuta) {
        text(ContaText::STAT_BASE_DIVISA2, data.Divisa2);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_DECNONBASE),
                           data.DecimaliImportiDivisa.decimals);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_DECDIVISA2),
                           data.DecimaliImportiDivisa2.decimals);
        // The accounting keeps no fixed-exchange option, so the multiplier and the rate of
        // the second currency are always the ones in use.
        text(ContaText::STAT_BASE_DIVISA2MOLT, data.Divisa2_Molt);
        text(ContaText::STAT_BASE_DIVISA2CAMBIO, data.Divisa2_Cambio);
        info.AddItemYesNo(ContaText(ContaText::STAT_BASE_CAMBIOVALIDODIVISABASE),
                          data.CambioValidoDivisaBase);
    }
    text(ContaText::STAT_BASE_DIFFMOVIMENTI, data.DifferenzaMovimenti);

    AddAccountsInfo(info, m_tabConti);
    AddAccountsInfo(info, m_tabCategorie);
    if (m_tabMovimenti) {
        ContCampo columns;
        const int ids[] = {CashTransactions::Date,     CashTransactions::Description,
                           CashTransactions::Income,   CashTransactions::Expenses,
                           CashTransactions::Category, CashTransactions::VatCode};
        // Keys run from 1 in the order of ids: Date goes under 1, VatCode under 6, the value being
        // the column id as text. Reordering ids therefore changes what AddLockInfo receives under
        // each key.
        int key = 1;
        for (const int id : ids)
            columns.SetString(key++, QString::number(id));
        AddLockInfo(info, columns);
    }
    if (data.ConIva)
        AddVatCodesInfo(info);
    AddLockSection(info);
}
