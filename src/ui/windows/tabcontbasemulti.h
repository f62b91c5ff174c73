#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"

#include <QString>

class ContaDatiBase;
class ContBase;
class KivPairModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The VAT and second-currency pages of an accounting's properties dialog. Each edits the copy
// of the accounting data (not owned) and reads the document (not owned) for its accounts,
// exchange rates and amount settings. A stored account or currency that the page's list lacks
// is offered as an entry of its own, and a control left as it was filled keeps its stored
// value exactly, so an OK on an untouched page changes nothing. Numbers are shown and read in
// the user's number form. The pages never refuse OK. Children of their dialog; GUI thread only.

// "VAT/Sales tax": the VAT account, the VAT rounding and how the three cost centres take the
// amount of a VAT transaction.
class TabContBaseIva : public TabWidgetBase
{
    Q_OBJECT
public:
    TabContBaseIva(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ContaDatiBase *datiConta;
    ContBase *cont;
    ListaContCampo listaConti;
    ListaContCampo listaTipiCC;
    KivPairModel *modelConti = nullptr;
    KivPairModel *modelTipiCC = nullptr;
    QComboBox *vatAccountComboBox = nullptr;
    QLineEdit *vatRoundingLineEdit = nullptr;
    QComboBox *costCenterComboBox[3] = {};

    int rigaContoMostrata = -1;
    QString arrotondamentoMostrato;
    int rigaCCMostrata[3] = {-1, -1, -1};
};

// "Currency 2" of a cash book or income and expense file: the second currency, its decimals,
// multiplier and exchange rate.
class TabContBaseMulti : public TabWidgetBase
{
    Q_OBJECT
public:
    TabContBaseMulti(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    ContaDatiBase *datiConta;
    ContBase *cont;
    ListaContCampo listaDivise;
    KivPairModel *modelDivise = nullptr;
    QComboBox *symbolComboBox = nullptr;
    QSpinBox *decimalPointsSpinBox = nullptr;
    QLineEdit *multiplierLineEdit = nullptr;
    QLineEdit *exchangeRateLineEdit = nullptr;

    int rigaDivisaMostrata = -1;
    int decimaliMostrati = 0;
    QString moltiplicatoreMostrato;
    QString cambioMostrato;
};

// "Foreign currency" of a double-entry file: the accounts of exchange-rate profit and loss,
// the second currency and its decimals, and whether rates hold from the basic currency too.
class TabDoppiaBaseMulti : public TabWidgetBase
{
    Q_OBJECT
public:
    TabDoppiaBaseMulti(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // The decimals of the chosen currency: the document's exchange-rate table's, else the
    // program's default for foreign currencies.
    virtual void CmCurrency2Changed();

private:
    ContaDatiBase *datiConta;
    ContBase *cont;
    ListaContCampo listaConti;
    ListaContCampo listaDivise;
    KivPairModel *modelConti = nullptr;
    KivPairModel *modelDivise = nullptr;
    QComboBox *accountProfitComboBox = nullptr;
    QComboBox *accountLossComboBox = nullptr;
    QComboBox *currency2ComboBox = nullptr;
    QSpinBox *decimalPointsSpinBox = nullptr;
    QCheckBox *validFromBasicCurrencyCheckBox = nullptr;

    int rigaUtiliMostrata = -1;
    int rigaPerditeMostrata = -1;
    int rigaDivisaMostrata = -1;
    int decimaliMostrati = 0;
};

namespace kiv {

// A stored decimal number as the pages show it: without the zeros ending its decimals and
// without a point left at the end, with the user's decimal point.
[[nodiscard]] QString NumeroMostrato(const QString &stored);
// A number typed in the user's form, written with rounding's decimals and method.
[[nodiscard]] QString NumeroLetto(const QString &typed, int decimals, int method);

} // namespace kiv
