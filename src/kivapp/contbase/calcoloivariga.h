#pragma once

#include <QString>

class ContBase;
class TipoRiga;

// The VAT of one transaction row: reads the row's VAT code and the code's row, computes the
// taxable amount, the VAT, the part posted on the VAT account and the gross amount from the
// row's amount, and writes them into the row's VAT columns. All arithmetic is exact decimal.
// One object serves one row: its flags are never reset. Built on the stack by whoever reads or
// computes a row; the logic is not owned and may be null (then every operation fails).
// GUI thread only.
class CalcoloIvaRiga
{
public:
    explicit CalcoloIvaRiga(ContBase *logic);

    // The row's VAT code (1111) and the code's row; false for a missing, bracketed or unknown
    // code, or without a VatCodes table.
    bool LeggiCodiceIva(const TipoRiga &row);
    // The same from a code text, without a transaction row.
    bool LeggiCodiceIvaDaCodice(const QString &code);
    // The computation on the values read; the sign of the amount takes no part in it.
    bool CalcolaImporto(const QString &amount);
    // The amount format of the computation: the document's amount decimals and rounding.
    [[nodiscard]] int AmountDecimals() const { return m_decimals; }
    [[nodiscard]] int AmountRounding() const { return m_rounding; }
    // Read, compute and write the row's VAT columns; on failure the columns are cleared.
    bool Calcola(TipoRiga &row, const QString &amount);
    // True when the row changed.
    bool ScriviColonne(TipoRiga &row);
    bool CancellaColonne(TipoRiga &row);

    // Formula helpers on amount texts; decimals and rounding name the result's format and the
    // minimum text, when positive, the step the VAT is rounded to. Negative rates and
    // percentages count by their absolute value.
    static void calcolaCommissioneCC(const QString &amount, const QString &percentage, QString &net,
                                     QString &commission, int decimals, int rounding);
    static void calcolaIvaDaImporto(const QString &gross, const QString &rate, QString &vat,
                                    QString &taxable, int decimals, int rounding,
                                    const QString &minimum);
    static void calcolaIvaDaImponibile(const QString &taxable, const QString &rate, QString &vat,
                                       QString &gross, int decimals, int rounding,
                                       const QString &minimum);
    static void calcolaImponibileDaIva(const QString &vat, const QString &rate, QString &taxable,
                                       QString &gross, int decimals, int rounding,
                                       const QString &minimum);
    static void calcolaIvaContabilizzata(const QString &vat, const QString &nonDeductible,
                                         QString &posted, int decimals, int rounding,
                                         const QString &minimum);
    // amount - less in the amount format (empty texts count as zero).
    static void calcolaDifferenza(const QString &amount, const QString &less, QString &difference,
                                  int decimals, int rounding);
    // amount + plus, the same way.
    static void calcolaSomma(const QString &amount, const QString &plus, QString &sum,
                             int decimals, int rounding);
    // The rate the VAT makes of the taxable amount, in percent with two decimals; the taxable
    // amount is not zero.
    static void calcolaPercentualeRisultante(const QString &vat, const QString &taxable,
                                             QString &percentage, int rounding);
    // Empty for a rate of 100 or more (or 0 or less) on gross; full precision.
    static void calcolaPercentualeEffettiva(const QString &onGross, const QString &rate,
                                            QString &effective);

    // The values written, by column.
    QString csVatRate;                 // Transactions::VatRate
    QString csVatRateEffective;        // Transactions::VatRateEffective
    QString csVatTaxable;              // Transactions::VatTaxable
    QString csVatAmount;               // Transactions::VatAmount
    QString csVatPosted;               // Transactions::VatPosted
    QString csVatNonDeductible;        // Transactions::VatNonDeductible
    QString csVatAccount;              // Transactions::VatAccount
    QString csVatPercentNonDeductible; // Transactions::VatPercentNonDeductible
    QString csVatAmountType;           // Transactions::VatAmountType
    QString csGross;                   // Transactions::AmountWithVat
    QString csGrossMinusPosted;        // Transactions::AmountWithoutVat
    QString csVatNegated;              // Transactions::VatSignNegative
    QString csVatGreater;              // Transactions::VatGreaterThanAmount
    QString csIsDue;                   // Transactions::VatIsDue
    QString csRoundMin;                // Transactions::VatRoundMin
    QString csCommission;              // Transactions::VatCommissionCC
    QString csRateOnGross;             // Transactions::VatRateOnGross

    // The values read.
    QString csVatCode; // brackets and minus sign removed
    QString csAmount;
    QString csCreditCardPercent;
    QString csEffectiveRate; // the rate the computation uses
    int nRowCodice = -1;
    int nTipoImporto = 0;
    bool bCodiceNonTrovato = false;
    bool bIvaMaggioreImporto = false;
    bool bSegnoMeno = false;
    bool bIvaDovuta = false;
    bool bIvaNegata = false;
    bool bRigaModificata = false;

private:
    bool ReadCode(const QString &code, const TipoRiga *row);

    ContBase *m_logic;
    int m_decimals = 2;
    int m_rounding = 3;
};
