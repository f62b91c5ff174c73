/*
 * Reads the date, VAT and cost centre columns of a transaction row into a record, checks them
 * against the VAT codes and the accounts, and hands out the amounts to post. The order of calls
 * matters: Reset, ReadCommonColumns, SetPostingFlags, CompleteState, then the amount getters.
 * SetPostingFlags turns the problems found into valid and error marks, CompleteState derives state
 * and ignored from them, and the getters give nothing without a valid mark or on an ignored row.
 * The amounts in currency and those of the cost centres are not filled by ReadCommonColumns and
 * must be set before the getters are called.
 */
#include "tipomovbase.h"

#include "appextention.h"
#include "columnids.h"
#include "contbase.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "rowcolumns.h"
#include "tiporiga.h"

#include <array>

using namespace kiv::col;

namespace {

// Takes the text by value, so the cell it came from keeps its sign: "-19.00" gives "19.00".
QString WithoutMinusSigns(QString text)
{
    text.remove(QLatin1Char('-'));
    return text;
}

// StripMinusSign changes its argument in place, hence the copy.
QString StrippedId(const QString &text)
{
    QString id = text;
    StripMinusSign(id);
    return id;
}

// Both arrays share the index k with cc: entry 0 is the first cost centre, with "." as its prefix.
// Changing the order of one means changing the others.
const int kCostCentreColumns[3] = {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3};
const QChar kCostCentrePrefixes[3] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};

} // namespace

// The texts cached by GetVatAccountAmounts are not cleared here: they are tied to the text they
// were made from and are made again when that changes.
void TipoMovBase::Reset(int index)
{
    state = 0;
    rowIndex = index;
    ignored = false;
    sysCod.clear();
    date.clear();
    hasContent = false;
    vatCode.clear();
    vatCodeColumn.clear();
    vatCodeRow = -1;
    vatNoWarning = false;
    errCodiceIvaNonTrovato = false;
    errDatiIvaDiversiDaRigaCodice = false;
    vatAccount.clear();
    vatAccountColumn.clear();
    vatAccountText.clear();
    vatAccountCurrency.clear();
    vatPosted.clear();
    vatPostedCurrency.clear();
    amountWithVat.clear();
    amountWithoutVat.clear();
    vatContraAccount.clear();
    vatAccountRow = -1;
    vatAccountTable = 0;
    vatAccountValid = false;
    vatOnCredit = false;
    errContoIvaNonTrovato = false;
    errContoIvaNonInDivisaBase = false;
    errRipartizioneContoIvaNonTrovata = false;
    vatAccountMissingSegments.clear();
    errIvaMaggioreImportoReg = false;
    wrnPossibileErrRegIvaRecuperabile = false;
    wrnPossibileErrRegIvaDovuta = false;
    wrnContoIvaUsatoAncheNellaReg = false;
    vatAccountError = false;
    wrnPercCCNonUsata = false;
    wrnPercCCFunzioneDefunta = false;
    for (CentroCosto &centre : cc)
        centre = CentroCosto();
    errCC1NonTrovato = errCC2NonTrovato = errCC3NonTrovato = false;
    errCC1NonInDivisaReg = errCC2NonInDivisaReg = errCC3NonInDivisaReg = false;
    errCC1RegConIvaNonScomponibile = false;
    errCC2RegConIvaNonScomponibile = false;
    errCC3RegConIvaNonScomponibile = false;
    wrnCCSegnoMenoNonUsato = false;
    errDataInferioreDataInizioConta = false;
    errDataSuperioreDataFineConta = false;
    errNessunaDataRegistrazione = false;
    errDataInferioreDataBloccoConta = false;
}

bool TipoMovBase::GetSidePosting(int /*side*/, QString &id, QString &amount, QString &text) const
{
    // The outputs are emptied even though there is no posting, so a caller reusing its strings
    // does not see those of an earlier row.
    id.clear();
    amount.clear();
    text.clear();
    return false;
}

bool TipoMovBase::ReadCommonColumns(const TipoRiga &row, const ContBase &logic)
{
    // These are positions in the value array, not column ids, and must follow the order of the
    // list below. CCc1 is 16 and stands for three cost centres in a row, which makes CCount 19.
    enum Column
    {
        CDate,
        CSysCod,
        CVatCode,
        CVatRate,
        CVatIsDue,
        CVatAmountType,
        CVatAccount,
        CVatRateOnGross,
        CVatRoundMin,
        CVatGreaterThanAmount,
        CVatPercentCC,
        CVatPosted,
        CAmountWithVat,
        CAmountWithoutVat,
        CVatContraAccount,
        CVatSignNegative,
        CCc1,
        CCount = CCc1 + 3
    };
    // Built on the first call and shared by all later ones, so it must not depend on the row or
    // the file.
    static const kiv::RowColumns<CCount> columns({
        Transactions::Date,
        2,
        Transactions::VatCode,
        Transactions::VatRate,
        Transactions::VatIsDue,
        Transactions::VatAmountType,
        Transactions::VatAccount,
        Transactions::VatRateOnGross,
        Transactions::VatRoundMin,
        Transactions::VatGreaterThanAmount,
        Transactions::VatPercentCC,
        Transactions::VatPosted,
        Transactions::AmountWithVat,
        Transactions::AmountWithoutVat,
        Transactions::VatContraAccount,
        Transactions::VatSignNegative,
        kCostCentreColumns[0],
        kCostCentreColumns[1],
        kCostCentreColumns[2],
    });
    // The array holds pointers to texts, so a cell is copied only where it is stored in the
    // record.
    std::array<const QString *, CCount> value;
    columns.Read(row.CampiValori(), value);
    const auto cell = [&value](Column c) -> const QString & { return *value[c]; };

    // Date and sysCod are stored before the test for generated rows, so those rows have them too.
    date = cell(CDate);
    sysCod = cell(CSysCod);
    // Rows the program generated are never read further: they carry no postings.
    if (ContBase::IsGeneratedRow(row))
        return true;

    // Most cells read here are empty on most rows: an empty cell leaves the reset record's
    // empty text and flags as they are, without the calls that would make them again.
    const ContaDatiBase &data = logic.GetDatiBaseConta();
    // In a file without VAT the fields below keep the values given by Reset.
    if (data.ConIva) {
        vatCodeColumn = cell(CVatCode);
        if (!vatCodeColumn.isEmpty())
            vatCode = ContBase::LookupId(vatCodeColumn);
        KDTabDati *codes = logic.GetTabCodiciIva();
        if (!vatCode.isEmpty() && codes) {
            int found = -1;
            // Read where it is: every row with the code reads it, on every thread that reads
            // rows, and a copy of the row or a text writes its count.
            if (!codes->FindRiga(VatCodes::VatCode, vatCode, found) ||
                !codes->GetRighe().IsValidIndex(found)) {
                errCodiceIvaNonTrovato = true;
            } else {
                const TipoRiga &code = codes->GetRighe().At(found);
                const ContCampo &codeCells = code.CampiValori();
                vatCodeRow = found;
                vatNoWarning = !codeCells.Valore(VatCodes::NoWarning).isEmpty();
                // A code without an account of its own falls back on the file's ContoIva, and the
                // rounding does the same with RoundingIva. With ContoIva "2200" and no account on
                // the code, a row holding "2200" therefore still agrees with its code.
                QString codeAccount = StrippedId(codeCells.Valore(VatCodes::VatAccount));
                if (codeAccount.isEmpty() && !data.ContoIva.isEmpty())
                    codeAccount = data.ContoIva;
                const QString &codeRounding = codeCells.Valore(VatCodes::RoundMin).isEmpty()
                                                  ? data.RoundingIva
                                                  : codeCells.Valore(VatCodes::RoundMin);
                // The row must still carry what its code says. The rate is compared without its
                // sign, so "-8.00" on the row agrees with "8.00" on the code; the amount type is
                // left out when utenteModificaIvaImportoBaseIs is set.
                const bool same =
                    code.IsCampoEqual(VatCodes::VatRate, WithoutMinusSigns(cell(CVatRate))) &&
                    code.IsCampoEqual(VatCodes::IsDue, cell(CVatIsDue)) &&
                    (data.utenteModificaIvaImportoBaseIs ||
                     code.IsCampoEqual(VatCodes::AmountType, cell(CVatAmountType))) &&
                    StrippedId(cell(CVatAccount)) == codeAccount &&
                    code.IsCampoEqual(VatCodes::VatRateOnGross, cell(CVatRateOnGross)) &&
                    cell(CVatRoundMin) == codeRounding;
                errDatiIvaDiversiDaRigaCodice = !same;
            }
        } else if (!vatCode.isEmpty()) {
            // A code was entered but there is no table of codes to look it up in.
            errCodiceIvaNonTrovato = true;
        }
        // The comparison of VAT and amount is not made here; the row's own column holds the
        // result.
        errIvaMaggioreImportoReg = cell(CVatGreaterThanAmount) == QLatin1String("1");

        const QString percentCC = cell(CVatPercentCC);
        const int amountType = CStringW(cell(CVatAmountType)).ConvToi();
        // With "50" in the column and amount type 1 both warnings are set; with type 0, or with a
        // code that was not found, only the second one is.
        if (!errCodiceIvaNonTrovato && !percentCC.isEmpty() && (amountType == 1 || amountType == 2))
            wrnPercCCNonUsata = true;
        if (!percentCC.isEmpty())
            wrnPercCCFunzioneDefunta = true;

        // The sign is dropped here because the side is kept in vatOnCredit; GetVatAccountAmounts
        // puts the minus back.
        const QString &posted = cell(CVatPosted);
        if (!posted.isEmpty())
            vatPosted = WithoutMinusSigns(posted);
        amountWithVat = cell(CAmountWithVat);
        amountWithoutVat = cell(CAmountWithoutVat);
        vatContraAccount = cell(CVatContraAccount);
        vatAccountColumn = cell(CVatAccount);
        if (!vatAccountColumn.isEmpty()) {
            // vatAccountText keeps the segments for the check further down, while vatAccount is
            // part 0 only. With ":" as separator, "2200:01" is looked up as "2200".
            vatAccountText = ContBase::GetTextNotBracketed(vatAccountColumn);
            vatAccount = logic.NewTipoCampoConto().GetPartByIndex(vatAccountText, 0);
        }
        if (!vatAccount.isEmpty()) {
            if (!logic.FindAccountOrCategory(vatAccount, vatAccountTable,
                                                       vatAccountRow))
                errContoIvaNonTrovato = true;
        } else if (!vatPosted.isEmpty()) {
            // VAT to post with nowhere to post it would vanish from the balances.
            errContoIvaNonTrovato = true;
        }
        // Segments of the VAT account that neither chart holds are reported; they leave the
        // row's state as it is.
        if (!vatAccountText.isEmpty())
            errRipartizioneContoIvaNonTrovata =
                logic.CheckAccountSegments(vatAccountText, vatAccountMissingSegments);
        // Any text in this cell counts as a minus; its content is not looked at.
        vatOnCredit = !cell(CVatSignNegative).isEmpty();
    }

    for (int k = 0; k < 3; ++k) {
        const QString &column = cell(Column(CCc1 + k));
        if (column.isEmpty())
            continue;
        CentroCosto &centre = cc[k];
        centre.ccColumn = column;
        QString id = ContBase::GetTextNotBracketed(centre.ccColumn);
        // The minus must come off before the lookup below, which needs the bare id; ccNegative
        // remembers it for GetCcAmounts.
        if (!id.isEmpty())
            centre.ccNegative = StripMinusSign(id, kCostCentrePrefixes[k]);
        centre.ccId = id;
        // Text that leaves no id is kept in ccColumn, but is neither looked up nor counted as
        // content.
        if (centre.ccId.isEmpty())
            continue;
        if (!logic.FindAccountOrCategory(centre.ccId, centre.ccTable,
                                                   centre.ccRow))
            NotFoundFlag(k) = true;
        if (data.segnoCCisSegnoImporto && centre.ccNegative)
            wrnCCSegnoMenoNonUsato = true;
        // Set even when the cost centre was not found, so CompleteState can still report a missing
        // date on such a row.
        hasContent = true;
    }
    return true;
}

// Must run after the lookups, whose rows and flags it reads, and before CompleteState, which reads
// ccError.
void TipoMovBase::SetPostingFlags(const TipoRiga &row, bool vat)
{
    Q_UNUSED(row)
    if (vat && !vatAccountValid && vatAccountRow >= 0) {
        // An account that was found but has a problem is marked as an error instead of valid,
        // which keeps its VAT from being posted.
        if (!errContoIvaNonTrovato && !errContoIvaNonInDivisaBase)
            vatAccountValid = true;
        else
            vatAccountError = true;
    }
    for (int k = 0; k < 3; ++k) {
        CentroCosto &centre = cc[k];
        // A cost centre without a row can only have the error of not being found; the currency and
        // VAT problems count once a row is known.
        centre.ccError = NotFoundFlag(k);
        if (centre.ccRow >= 0) {
            centre.ccError = CcFlag(k);
            centre.ccValid = !centre.ccError;
        }
    }
}

bool TipoMovBase::CompleteState(const TipoRiga &row, const ContBase &logic)
{
    const ContaDatiBase &data = logic.GetDatiBaseConta();
    const QString &lockDate = data.BloccoRegistrazioni_ActualDate;
    // Dates are compared as texts, so they must be in a form whose text order is the calendar
    // order. The first and last day of the period are accepted, while a row dated on the lock day
    // itself is already locked.
    if (!date.isEmpty()) {
        errDataInferioreDataInizioConta = !data.DataInizio.isEmpty() && data.DataInizio > date;
        errDataSuperioreDataFineConta = !data.DataFine.isEmpty() && data.DataFine < date;
        // Rows the transaction lock has sealed carry a lock number and stay counted.
        errDataInferioreDataBloccoConta =
            !lockDate.isEmpty() && date <= lockDate && !row.HasCampo(Transactions::LockNumber);
    } else {
        // A missing date matters only on a row with content, and then only if dates are required
        // or a lock date is set, since without a date the lock could not be checked.
        errNessunaDataRegistrazione =
            hasContent && (data.DataRegistrazioneObbligatoria || !lockDate.isEmpty());
    }

    // Warnings raise state to 1 but never lower a 2 set earlier. The errors below come afterwards,
    // so a row with both ends at 2.
    if (state != 2 &&
        (wrnPercCCNonUsata || wrnPercCCFunzioneDefunta || errDataInferioreDataInizioConta ||
         errDataSuperioreDataFineConta || wrnCCSegnoMenoNonUsato || wrnContoIvaUsatoAncheNellaReg ||
         wrnPossibileErrRegIvaRecuperabile || wrnPossibileErrRegIvaDovuta))
        state = 1;
    // These errors do not set ignored: if the first cost centre is not found, a valid second one
    // is still posted.
    if (errCodiceIvaNonTrovato || errContoIvaNonTrovato || errDatiIvaDiversiDaRigaCodice ||
        errContoIvaNonInDivisaBase || errIvaMaggioreImportoReg || cc[0].ccError || cc[1].ccError ||
        cc[2].ccError)
        state = 2;
    if (errDataInferioreDataBloccoConta || errNessunaDataRegistrazione) {
        state = 2;
        // A locked or undated row is dropped as a whole, since the amount getters return nothing
        // once this is set.
        ignored = true;
    }
    return true;
}

bool TipoMovBase::GetVatAccountAmounts(QString &amount, QString &amountCurrency) const
{
    amount.clear();
    amountCurrency.clear();
    if (!vatAccountValid || ignored)
        return false;
    // One filled text is enough; the other may go out empty.
    if (vatPosted.isEmpty() && vatPostedCurrency.isEmpty())
        return false;
    if (!vatOnCredit) {
        amount = vatPosted;
        amountCurrency = vatPostedCurrency;
        return true;
    }
    // Keeps the last negated text, so repeated calls for the same row do not convert it again.
    // Address and length are compared instead of characters; from holds a share of the text, so
    // its buffer cannot be reused for another one meanwhile. The cache is written from a const
    // method, so one record must not be asked by two threads at once.
    const auto negated = [](const QString &text, QString &from, QString &result) {
        if (from.constData() != text.constData() || from.size() != text.size()) {
            CStringW value(text);
            value.SetNegativo();
            result = value;
            from = text;
        }
        return result;
    };
    amount = negated(vatPosted, m_vatNegatedFrom, m_vatNegated);
    // A VAT account in the basic currency posts the very text of the basic amount.
    if (vatPostedCurrency.constData() == vatPosted.constData() &&
        vatPostedCurrency.size() == vatPosted.size())
        amountCurrency = amount;
    else
        amountCurrency =
            negated(vatPostedCurrency, m_vatNegatedCurrencyFrom, m_vatNegatedCurrency);
    return true;
}

bool TipoMovBase::GetCc1Amounts(QString &amount, QString &amountCurrency) const
{
    return GetCcAmounts(0, amount, amountCurrency);
}

bool TipoMovBase::GetCc2Amounts(QString &amount, QString &amountCurrency) const
{
    return GetCcAmounts(1, amount, amountCurrency);
}

bool TipoMovBase::GetCc3Amounts(QString &amount, QString &amountCurrency) const
{
    return GetCcAmounts(2, amount, amountCurrency);
}

// Returns a reference so that ReadCommonColumns can set the flag through it; any k other than 0
// and 1 means the third cost centre.
bool &TipoMovBase::NotFoundFlag(int k)
{
    return k == 0 ? errCC1NonTrovato : (k == 1 ? errCC2NonTrovato : errCC3NonTrovato);
}

// Joins the three problems that keep cost centre k from being posted: not found, wrong currency,
// or VAT that cannot be split.
bool TipoMovBase::CcFlag(int k) const
{
    switch (k) {
    case 0:
        return errCC1NonTrovato || errCC1NonInDivisaReg || errCC1RegConIvaNonScomponibile;
    case 1:
        return errCC2NonTrovato || errCC2NonInDivisaReg || errCC2RegConIvaNonScomponibile;
    default:
        return errCC3NonTrovato || errCC3NonInDivisaReg || errCC3RegConIvaNonScomponibile;
    }
}

// The shared body of the three getters; k must be 0 to 2, as it indexes cc directly.
bool TipoMovBase::GetCcAmounts(int k, QString &amount, QString &amountCurrency) const
{
    amount.clear();
    amountCurrency.clear();
    const CentroCosto &centre = cc[k];
    if (!centre.ccValid || ignored)
        return false;
    if (centre.ccAmount.isEmpty() && centre.ccAmountCurrency.isEmpty())
        return false;
    CStringW value(centre.ccAmount);
    CStringW valueCurrency(centre.ccAmountCurrency);
    // A minus in front of the cost centre id acts on both amounts, so the basic and the foreign
    // one stay on the same side.
    if (centre.ccNegative) {
        value.SetNegativo();
        valueCurrency.SetNegativo();
    }
    amount = value;
    amountCurrency = valueCurrency;
    return true;
}

