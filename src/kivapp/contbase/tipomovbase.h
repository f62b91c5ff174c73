#pragma once

#include <QString>
#include <QStringList>

class ContBase;
class TipoRiga;

// One transaction row as read before it is checked or posted: the columns both kinds of
// accounting share (date, VAT code, VAT account, cost centres) as text, where the ids were
// found, one flag per problem (named after its accounting message), whether the row is
// ignored and its final state. The kinds of accounting derive their own records and give the
// row's amount. Owned by whoever reads rows into it; reused across rows through Reset. GUI
// thread.
class TipoMovBase
{
public:
    // What a transaction row says about one of its three cost centres.
    struct CentroCosto
    {
        QString ccId;
        QString ccColumn;
        QString ccCurrency;
        QString ccAmount;
        QString ccAmountCurrency;
        bool ccNegative = false;
        int ccRow = -1;
        int ccTable = 0;
        bool ccValid = false;
        bool ccError = false;
    };

    TipoMovBase() = default;
    TipoMovBase(const TipoMovBase &) = default;
    TipoMovBase(TipoMovBase &&) = default;
    TipoMovBase &operator=(const TipoMovBase &) = default;
    TipoMovBase &operator=(TipoMovBase &&) = default;
    virtual ~TipoMovBase() = default;

    // Every text and list emptied, every flag false, every row -1, state 0.
    virtual void Reset(int index);
    // The row's signed amount in basic currency, as the kind's reader computes it.
    [[nodiscard]] virtual QString GetRowAmount() const = 0;

    // The two sides a single-entry row posts to, 0 its account and 1 its category: the id,
    // the signed amount registered there and the text with its segments. False, the texts
    // empty, for a side that posts nothing; always false for a double-entry row.
    virtual bool GetSidePosting(int side, QString &id, QString &amount, QString &text) const;

    // The shared columns; the caller has reset the record. Always true.
    bool ReadCommonColumns(const TipoRiga &row, const ContBase &logic);
    // Which of the VAT account and the cost centres receive amounts.
    void SetPostingFlags(const TipoRiga &row, bool vat);
    // Date checks and the final state; last step of every transaction reader.
    bool CompleteState(const TipoRiga &row, const ContBase &logic);

    // The amounts to post; false when nothing is posted there.
    bool GetVatAccountAmounts(QString &amount, QString &amountCurrency) const;
    bool GetCc1Amounts(QString &amount, QString &amountCurrency) const;
    bool GetCc2Amounts(QString &amount, QString &amountCurrency) const;
    bool GetCc3Amounts(QString &amount, QString &amountCurrency) const;
    // The same for cost centre k, 0 to 2.
    bool GetCcAmounts(int k, QString &amount, QString &amountCurrency) const;

    int state = 0;
    int rowIndex = -1;
    bool ignored = false;
    QString sysCod;
    QString date;
    bool hasContent = false;
    QString vatCode;
    QString vatCodeColumn;
    int vatCodeRow = -1;
    bool vatNoWarning = false;
    bool errCodiceIvaNonTrovato = false;
    bool errDatiIvaDiversiDaRigaCodice = false;
    QString vatAccount;
    QString vatAccountColumn;
    QString vatAccountText;
    QString vatAccountCurrency;
    QString vatPosted;
    QString vatPostedCurrency;
    QString amountWithVat;
    QString amountWithoutVat;
    QString vatContraAccount;
    int vatAccountRow = -1;
    int vatAccountTable = 0;
    bool vatAccountValid = false;
    bool vatOnCredit = false;
    bool errContoIvaNonTrovato = false;
    bool errContoIvaNonInDivisaBase = false;
    bool errRipartizioneContoIvaNonTrovata = false;
    QStringList vatAccountMissingSegments;
    bool errIvaMaggioreImportoReg = false;
    bool wrnPossibileErrRegIvaRecuperabile = false;
    bool wrnPossibileErrRegIvaDovuta = false;
    bool wrnContoIvaUsatoAncheNellaReg = false;
    bool vatAccountError = false;
    bool wrnPercCCNonUsata = false;
    bool wrnPercCCFunzioneDefunta = false;

    // Cost centres 1, 2 and 3 in this order ("Cc1", "Cc2", "Cc3").
    CentroCosto cc[3];
    bool errCC1NonTrovato = false;
    bool errCC2NonTrovato = false;
    bool errCC3NonTrovato = false;
    bool errCC1NonInDivisaReg = false;
    bool errCC2NonInDivisaReg = false;
    bool errCC3NonInDivisaReg = false;
    bool errCC1RegConIvaNonScomponibile = false;
    bool errCC2RegConIvaNonScomponibile = false;
    bool errCC3RegConIvaNonScomponibile = false;

    bool wrnCCSegnoMenoNonUsato = false;
    bool errDataInferioreDataInizioConta = false;
    bool errDataSuperioreDataFineConta = false;
    bool errNessunaDataRegistrazione = false;
    bool errDataInferioreDataBloccoConta = false;

private:
    // The negated VAT amounts, made once for the several readers of a row, with the texts
    // they were made from: a copy shares its text, so the same text data is the same value.
    mutable QString m_vatNegatedFrom;
    mutable QString m_vatNegated;
    mutable QString m_vatNegatedCurrencyFrom;
    mutable QString m_vatNegatedCurrency;

    bool &NotFoundFlag(int k);
    bool CcFlag(int k) const;
};
