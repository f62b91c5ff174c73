#pragma once

#include "resocontoivach.h"
#include "resocontoivachasaldoparam.h"

class KDTabDati;
class MsgBase;

// The Swiss VAT return of 2011 by the net tax rate (flat-rate) method: the turnover, the tax
// at up to two flat rates (each with its value from 2011 and until 2010), the credits of forms
// 1050 and 1055 and the check against the accounting's own VAT, for the period and rates of
// its dialog, in German, French or Italian.
//
// The window runs the pre-check of the VAT codes (VerificaCodiciIva) before anything else:
// it tells whether the accounting books the flat tax itself (the rates then come from the
// codes and are locked) or the rates are typed in the dialog, and which figures any code
// names. ModificaParametri and Esegui rely on it.
class ResocontoIvaChASaldo2011 : public ResocontoIvaChBase
{
public:
    // The four figures, in the order every list of this class keeps them.
    enum Figura
    {
        Figura321 = 0,
        Figura331 = 1,
        Figura320 = 2,
        Figura330 = 3,
        NumeroFigure = 4
    };
    // "321", "331", "320", "330".
    [[nodiscard]] static QString CodiceFigura(int figura);

    // German texts, the three export parameters, default parameters, nothing checked yet.
    ResocontoIvaChASaldo2011();
    ~ResocontoIvaChASaldo2011() override;

    [[nodiscard]] QString GetId() const override;
    [[nodiscard]] QString GetDescrizione() const override;
    [[nodiscard]] QDomNode ScriviParametri() const override;
    // The dialog over a copy of parametri, taken over only when accepted; the exported bytes
    // are then emptied so that the host exports the new period.
    bool ModificaParametri(QWidget *parent) override;
    // The export follows the period read.
    bool LeggiParametri(const QDomNode &node) override;

    // The pre-check of the VatCodes table (columns Gr1, VatRate, AmountType, VatRateOnGross).
    // message (emptied first) gets at most one ContaMsg; row is the row index (-1 when the
    // message concerns no row), column the column id. False when the report must not run;
    // a table that names none of the figures gives a message but true.
    bool VerificaCodiciIva(KDTabDati *vatCodes, MsgBase &message, int &row, int &column);

    void ListaCifre() override;
    bool QueryCifra() override;
    void CalcolaImposte() override;
    void CalcolaTotali() override;
    bool VerificaCifra299() override;
    void BuildVatReport(Report::BaseNode *document) override;

    [[nodiscard]] double Aliquota(int figura) const;

    ResocontoIvaChASaldoParam parametri;
    // Results of the pre-check, in the order of Figura.
    bool cifraTrovata[NumeroFigure] = {false, false, false, false};
    bool aliquoteDaCodiciIva = false;
    double aliquotaCodici[NumeroFigure] = {0.0, 0.0, 0.0, 0.0};

protected:
    [[nodiscard]] QString PrefissoVersione() const override;
    void CaricaTabellaTesti(const QString &language) override;

private:
    void AzzeraVerifica();
};

// The flat-rate method's form texts of one language into texts: every key the form, the
// heading and the checks read, each with the text of the effective method except where the
// flat-rate method has its own. Existing entries are overwritten, none is removed.
void ResocontoIvaASaldoTestiItaliano(QMap<QString, QString> &texts);
void ResocontoIvaASaldoTestiFrancese(QMap<QString, QString> &texts);
void ResocontoIvaASaldoTestiTedesco(QMap<QString, QString> &texts);
// The keys those fill, in the order of their tables.
QStringList ResocontoIvaASaldoChiavi();
