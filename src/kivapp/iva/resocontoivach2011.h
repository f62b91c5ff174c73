#pragma once

#include "datiselezionaperiodo.h"
#include "resocontoivach.h"

// The Swiss VAT return of 2011 by the effective method: turnover, tax by rate, input tax,
// the amount to pay or the credit and the check against the accounting's own VAT balance,
// for the period chosen in its dialog, in German, French or Italian.
class ResocontoIvaCh2011 : public ResocontoIvaChBase
{
public:
    // German texts, the three export parameters, no period.
    ResocontoIvaCh2011();
    ~ResocontoIvaCh2011() override;

    [[nodiscard]] QString GetId() const override;
    [[nodiscard]] QString GetDescrizione() const override;
    [[nodiscard]] QDomNode ScriviParametri() const override;
    // The period's accepted values are taken over only when the dialog is accepted; the
    // exported bytes are then emptied so that the host exports the new period.
    bool ModificaParametri(QWidget *parent) override;
    bool LeggiParametri(const QDomNode &node) override;

    void ListaCifre() override;
    bool QueryCifra() override;
    void CalcolaTotali() override;
    bool VerificaCifra299() override;
    void BuildVatReport(Report::BaseNode *document) override;

    DatiSelezionaPeriodo selezionePeriodo;

protected:
    [[nodiscard]] QString PrefissoVersione() const override;
    void CaricaTabellaTesti(const QString &language) override;
};

// The effective method's form texts of one language ("de", "fr", "it"), key and text; any
// other code gives the German ones.
struct TestoChiave
{
    const char16_t *key;
    const char16_t *text;
};
const TestoChiave *ResocontoIvaCh2011Testi(const QString &language, int &count);
