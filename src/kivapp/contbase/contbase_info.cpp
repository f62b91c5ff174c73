/*
 * Fills the document's information list with the accounting's basic data, account statistics and
 * VAT code table. AddBaseDataInfo comes with a question to the user and a possible full recheck
 * before it lists anything, and its false result means the user cancelled. AddAccountsInfo counts
 * rows and condenses balances into hashes, so two books can be compared without listing their
 * amounts. AddVatCodesInfo only chooses the columns and leaves the rows to the document. Both
 * table methods add nothing when their table is missing.
 */
#include "contbase.h"

#include "apptext.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contatext.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "strufileinfo.h"
#include "tiporiga.h"
#include "userdialogs.h"

using namespace kiv::col;

namespace {

// The information list shows account hashes in a fixed width so that the XML form keeps
// the same shape whether or not the book has amounts.
QString FitInfoHash(const QString &hash)
{
    // Cutting and padding together give exactly 32 characters, the length of an MD5 written in
    // hexadecimal; an empty hash becomes 32 blanks.
    return hash.left(32).leftJustified(32, QLatin1Char(' '));
}

} // namespace

// Returns false only when the user cancels, and then no item has been added and nothing rechecked.
bool ContBase::AddBaseDataInfo(StruFileInfo &info)
{
    // Flag1 asks for the question. Yes sets Flag2, while No leaves Flag2 as it was, so a
    // recalculation requested beforehand still takes place.
    if (info.GetFlag1()) {
        const int answer = kiv::GetUserDialogs().Ask(
            ContaText(ContaText::STAT_RICALCOLA).GetText(),
            kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel,
            kiv::UserDialogs::Yes);
        if (answer == kiv::UserDialogs::Cancel)
            return false;
        if (answer == kiv::UserDialogs::Yes)
            info.SetFlag2(true);
    }
    // IsRecheckDone prevents a second recheck when one has already been made for this list. The
    // list still reports a complete recalculation in that case, because it shows the flag and not
    // the call.
    const bool recalculated = info.GetFlag2();
    if (recalculated && !info.IsRecheckDone())
        RecheckAll();

    const ContaDatiBase &data = m_datiBase;
    const auto text = [&info](int code, const QString &value) {
        info.AddItem(ContaText(code), value, StruFileInfo::VALORE_TESTO, 0);
    };
    const auto date = [&info](int code, const QString &value) {
        info.AddItem(ContaText(code), value, StruFileInfo::VALORE_DATA, 0);
    };
    const auto yesNo = [&info](int code, bool value) {
        info.AddItemYesNo(ContaText(code), value);
    };

    info.SetSection(ContaText(ContaText::STAT_BASE_TITOLO));
    info.AddTitle(ContaText(ContaText::STAT_BASE_TITOLO), QString());
    yesNo(ContaText::STAT_BASE_RICALCOLOCOMPLETO, recalculated);
    text(ContaText::STAT_BASE_DIVISABASE, data.DivisaBase);
    date(ContaText::STAT_BASE_DATAINIZIO, data.DataInizio);
    date(ContaText::STAT_BASE_DATACHIUSURA, data.DataFine);
    yesNo(ContaText::STAT_BASE_DATAREGOBBLIGATORIA, data.DataRegistrazioneObbligatoria);
    yesNo(ContaText::STAT_BASE_SEGNOCCISSEGNOIMPORTO, data.segnoCCisSegnoImporto);
    text(ContaText::STAT_BASE_FILEANNOPREC, data.NomeFileAnnoPrecedente);

    // The VAT entries appear only in an accounting with VAT, so the number of items in this
    // section varies.
    if (data.ConIva) {
        text(ContaText::STAT_BASE_CONTOIVA, data.ContoIva);
        text(ContaText::STAT_BASE_ROUNGINGVAT, data.RoundingIva);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_CC1_VATAMOUNT),
                           data.CC1_RegIva_usaImporto);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_CC2_VATAMOUNT),
                           data.CC2_RegIva_usaImporto);
        info.AddItemNumber(ContaText(ContaText::STAT_BASE_CC3_VATAMOUNT),
                           data.CC3_RegIva_usaImporto);
    }

    text(ContaText::STAT_BASE_ADDR_COMPANY, data.csAddressCompany);
    text(ContaText::STAT_BASE_ADDR_NAME, data.csAddressName);
    text(ContaText::STAT_BASE_ADDR_STREET1, data.csAddressStreet1);
    text(ContaText::STAT_BASE_ADDR_STREET2, data.csAddressStreet2);
    text(ContaText::STAT_BASE_ADDR_ZIP, data.csAddressZip);
    text(ContaText::STAT_BASE_ADDR_CITY, data.csAddressCity);
    text(ContaText::STAT_BASE_ADDR_REGION, data.csAddressRegion);
    text(ContaText::STAT_BASE_ADDR_COUNTRY, data.csAddressCountry);
    text(ContaText::STAT_BASE_ADDR_WEB, data.csAddressWeb);
    text(ContaText::STAT_BASE_ADDR_EMAIL, data.csAddressEmail);
    text(ContaText::STAT_BASE_ADDR_PHONE, data.csAddressPhone);
    text(ContaText::STAT_BASE_ADDR_FAX, data.csAddressFax);
    text(ContaText::STAT_BASE_ADDR_FISCALNUMBER, data.csAddressFiscalNumber);
    text(ContaText::STAT_BASE_ADDR_VATNUMBER, data.csAddressVatNumber);
    return true;
}

// Serves more than one table: counts and the balance hash are added for whichever table is passed,
// the opening figures only for the Accounts table.
void ContBase::AddAccountsInfo(StruFileInfo &info, KDTabDati *table)
{
    if (!table)
        return;
    KivCartella *document = GetDocument();
    if (document)
        document->AddTableInfoRows(info, table, ContCampo());

    // The cash book has no account currency: its key repeats the base class instead, so a
    // cash book and a double-entry book with equal rows never share a hash.
    const bool doubleEntry = IsContDoppia();
    int groups = 0;
    int accounts = 0;
    int withBalance = 0;
    int withOpening = 0;
    QString hashBalance;
    QString hashOpening;
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        // Groups are counted before the account test, so a row holding both a group and an account
        // counts in both figures, and a pure group row ends here.
        if (!row.GetCampo(Accounts::Group).isEmpty())
            ++groups;
        const QString account = row.GetCampo(Accounts::Account);
        if (account.isEmpty())
            continue;
        ++accounts;
        const QString bClass = row.GetCampo(Accounts::BClass);
        const QString key = account + bClass
                            + (doubleEntry ? row.GetCampo(Accounts::Currency) : bClass);
        const QString opening = row.GetCampo(Accounts::Opening);
        const QString openingCurrency =
            doubleEntry ? row.GetCampo(Accounts::OpeningCurrency) : QString();
        // A row with neither amount is left out of both the count and the hash, so adding an
        // account without an opening amount changes neither.
        if (!opening.isEmpty() || !openingCurrency.isEmpty()) {
            // Each hash takes in the previous one: the first row gives MD5(key + amounts), the
            // second MD5(first hash + key + amounts). The result therefore depends on the order of
            // the rows, and sorting the table differently changes it.
            hashOpening = CStringW::HashMd5(hashOpening + key + opening + openingCurrency);
            ++withOpening;
        }
        const QString balance = row.GetCampo(Accounts::Balance);
        const QString balanceCurrency =
            doubleEntry ? row.GetCampo(Accounts::BalanceCurrency) : QString();
        if (!balance.isEmpty() || !balanceCurrency.isEmpty()) {
            // The balance hash is chained in the same way but kept apart from the opening hash, so
            // a changed balance leaves the opening hash equal.
            hashBalance = CStringW::HashMd5(hashBalance + key + balance + balanceCurrency);
            ++withBalance;
        }
    }

    info.AddItemNumber(ContaText(ContaText::STAT_CONTI_NUMGRUPPI), groups);
    info.AddItemNumber(ContaText(ContaText::STAT_CONTI_NUMCONTI_TOT), accounts);
    info.AddItemNumber(ContaText(ContaText::STAT_CONTI_NUMCONTI_SALDO), withBalance);
    info.AddItem(ContaText(ContaText::STAT_CONTI_HASHSALDO), FitInfoHash(hashBalance),
                 StruFileInfo::VALORE_TESTO, 0);
    // Other tables stop here, although their opening figures were gathered in the loop as well.
    if (table->GetId() != kiv::tab::Accounts)
        return;
    info.AddItemNumber(ContaText(ContaText::STAT_CONTI_NUMCONTI_SALDOAPER), withOpening);
    info.AddItem(ContaText(ContaText::STAT_CONTI_HASHSALDOAPER), FitInfoHash(hashOpening),
                 StruFileInfo::VALORE_TESTO, 0);
}

void ContBase::AddVatCodesInfo(StruFileInfo &info)
{
    KivCartella *document = GetDocument();
    if (!document || !m_tabCodiciIva)
        return;
    ContCampo columns;
    // The order of this list is the order of the keys: VatCode gets key 1 and VatRateOnGross key
    // 6, each holding the column's id as text.
    const int ids[] = {VatCodes::VatCode,    VatCodes::IsDue,      VatCodes::VatRate,
                       VatCodes::VatAccount, VatCodes::AmountType, VatCodes::VatRateOnGross};
    int key = 1;
    for (const int id : ids)
        columns.SetString(key++, QString::number(id));
    document->AddTableInfoRows(info, m_tabCodiciIva, columns);
}
