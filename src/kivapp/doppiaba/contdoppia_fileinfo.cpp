/*
 * Fills the file information table of a double-entry document, in the order AddFileInfoRows sets:
 * base data, currency settings, differences, accounts, locks, VAT codes and rates. HasImbalances
 * and HasExchangeDifferences decide whether a yes/no row appears at all. Both work from the texts
 * in m_datiBase and in the tables, where an empty text means there is nothing to report.
 */
#include "contdoppia.h"

#include "carrotonda.h"
#include "columnids.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "strufileinfo.h"
#include "tipocontidoppia.h"
#include "tiporiga.h"

using namespace kiv::col;

bool ContDoppia::HasImbalances()
{
    // Without a totals table, or without its group 00 row, the balance cannot be confirmed, so the
    // answer is the cautious one: true.
    if (!m_tabTotali)
        return true;
    int row = -1;
    if (!m_tabTotali->FindRiga(Totals::Group, QStringLiteral("00"), row) || row < 0)
        return true;
    const TipoRiga &totals = m_tabTotali->GetRighe().At(row);
    // The test is on text, not on value: a cell holding a written zero would also count as an
    // imbalance.
    return !totals.GetCampo(Totals::Balance).isEmpty()
           || !totals.GetCampo(Totals::Opening).isEmpty()
           || !m_datiBase.DifferenzaDareAvere.isEmpty()
           || !m_datiBase.DifferenzaSaldiIniziali.isEmpty();
}

bool ContDoppia::HasExchangeDifferences()
{
    if (!m_datiBase.MultiValuta || !m_tabConti)
        return false;
    if (m_tabCambi)
        m_tabCambi->RebuildKeyIndexes(true);
    const ListaRighe &rows = m_tabConti->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoContiDoppia record;
        ReadAccountRow(m_tabConti, i, rows.At(i), record);
        // Group rows have no account and are skipped, as are classes outside 1 to 4. The first row
        // with a difference ends the search.
        if (!record.account.isEmpty() && record.bClassNumber >= 1 && record.bClassNumber <= 4
            && !record.exchangeDifference.isEmpty())
            return true;
    }
    return false;
}

void ContDoppia::AddExchangeRatesInfo(StruFileInfo &info)
{
    KivCartella *document = GetDocument();
    if (document && m_tabCambi)
        document->AddTableInfoRows(info, m_tabCambi, ContCampo());
}

void ContDoppia::AddFileInfoRows(StruFileInfo &info)
{
    // If the base data cannot be added, none of the later rows are added either.
    if (!AddBaseDataInfo(info))
        return;
    const ContaDatiBase &data = m_datiBase;
    if (data.MultiValuta) {
        info.AddItem(ContaText(ContaText::STAT_BASE_DIVISA2), data.Divisa2,
                     StruFileInfo::VALORE_TESTO, 0);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_DECNONBASE),
                           data.DecimaliImportiDivisa.decimals);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_DECDIVISA2),
                           data.DecimaliImportiDivisa2.decimals);
        info.AddItem(ContaText(ContaText::STAT_BASE_CAMBIOUTILE), data.ContoUtiliDiCambio,
                     StruFileInfo::VALORE_TESTO, 0);
        info.AddItem(ContaText(ContaText::STAT_BASE_CAMBIOPERDITE), data.ContoPerditeDiCambio,
                     StruFileInfo::VALORE_TESTO, 0);
        info.AddItemYesNo(ContaText(ContaText::STAT_BASE_CAMBIOVALIDODIVISABASE),
                          data.CambioValidoDivisaBase);
    }
    // The row is left out when the books balance; it never appears with a "no".
    if (HasImbalances())
        info.AddItemYesNo(ContaText(ContaText::STAT_BASE_SILANCI), true);
    info.AddItem(ContaText(ContaText::STAT_BASE_DIFFSALDIINIZIALE), data.DifferenzaSaldiIniziali,
                 StruFileInfo::VALORE_NUMERO, 0);
    info.AddItem(ContaText(ContaText::STAT_BASE_DIFFDAREAVERE), data.DifferenzaDareAvere,
                 StruFileInfo::VALORE_NUMERO, 0);
    if (data.MultiValuta && HasExchangeDifferences())
        info.AddItemYesNo(ContaText(ContaText::STAT_BASE_DIFFCAMBIO), true);

    AddAccountsInfo(info, m_tabConti);
    if (m_tabMovimenti) {
        ContCampo columns;
        const int ids[] = {Transactions::Date,          Transactions::Description,
                           Transactions::Amount,        Transactions::AccountDebit,
                           Transactions::AccountCredit, Transactions::ExchangeCurrency,
                           Transactions::AmountCurrency, Transactions::VatCode};
        // Keys count from 1 in the order of ids: the date column gets key 1, the VAT code column
        // key 8. The value is the column id as text.
        int key = 1;
        for (const int id : ids)
            columns.SetString(key++, QString::number(id));
        AddLockInfo(info, columns);
    }
    if (data.ConIva)
        AddVatCodesInfo(info);
    AddExchangeRatesInfo(info);
    AddLockSection(info);
}
