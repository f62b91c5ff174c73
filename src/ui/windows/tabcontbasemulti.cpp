/*
 * Builds three more pages of the accounting's properties: sales tax, second currency, and foreign
 * currency with its profit and loss accounts. Each fills its combo boxes through KivPairModel from
 * a list of entries, adds stored codes the list lacks, and remembers the row, text or number each
 * field showed. A picked row or typed number is written back only where it differs from that
 * memory. kiv::NumeroMostrato and kiv::NumeroLetto convert between stored numbers and the user's
 * form. Both currency pages write the same Divisa2 and its decimals, which take the document's
 * rounding when Divisa2 equals the basic currency.
 */
#include "tabcontbasemulti.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "contadatibase.h"
#include "contbase.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listaconti.h"
#include "storicocambi.h"
#include "tabcontbasebase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace kiv {

// Trims trailing zeros only when there is a decimal point: "1.2500" becomes "1.25", "3.000"
// becomes "3." and then "3", while "100" keeps its zeros. SetDecimalPoint has to come last,
// because the trimming looks for the stored point and would miss the user's own decimal character.
QString NumeroMostrato(const QString &stored)
{
    CStringW text(stored);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.SetDecimalPoint();
    return text;
}

// Goes from the user's form to the stored form, then to a decimal value, and writes that value
// rounded to the given decimals and method. The result can therefore have other digits than the
// text it came from, which is why the pages call it only for a field that was changed.
QString NumeroLetto(const QString &typed, int decimals, int method)
{
    CStringW text(typed);
    text.ConvNumToSNum();
    const CDecimal value = text.ConvToDecimal();
    CStringW out;
    out.SetDecimal(value, CArrotonda(decimals, method), false);
    return out;
}

} // namespace kiv

namespace {

// Places both the label and the field, so it suits rows with a single widget. The tax page lays
// out its rounding row by hand, as it needs a spacer beside the field.
QLabel *AddRow(QGridLayout *grid, int row, const QString &text, QWidget *field, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

// NoInsert keeps typed text out of the models, which several boxes may share and whose rows are
// used to look up keys. The pages here read back the current row, not the text, so a typed text
// that selects no entry is not stored.
QComboBox *NewComboBox(const QString &name, bool editable, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QLineEdit *NewNumberEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    auto *validator = new QDoubleValidator(edit);
    // Infinite bounds leave the size of the number free, so the validator restricts only its form;
    // 1000 is the largest count of decimals it lets through. The edit is the validator's parent
    // and deletes it.
    validator->setRange(-std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::infinity(), 1000);
    edit->setValidator(validator);
    return edit;
}

QSpinBox *NewDecimalsSpinBox(QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("decimalPointsSpinBox"));
    spin->setRange(0, 99);
    return spin;
}

// The document's own amount decimals and rounding method.
CArrotonda ArrotondamentoDocumento(const ContBase *cont)
{
    const KivCartella *document = cont ? cont->GetDocument() : nullptr;
    // Without an accounting or a document the answer is two decimals, rounded half up, so the
    // pages can call this without a null check of their own.
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    const DatiBaseCartella &base = document->GetDatiBase();
    return CArrotonda(base.decimaliImporto, base.arrotonda);
}

// The key of the combo's current row; empty without one.
QString ChiaveCorrente(const QComboBox *combo, const KivPairModel *model)
{
    // The row is only meaningful in the model that is set on this combo, so the two arguments have
    // to belong together. An index of -1, with nothing selected, gives an empty key.
    const int row = combo->currentIndex();
    return row >= 0 ? model->kivGetKey(row) : QString();
}

} // namespace

// ---- VAT/Sales tax -------------------------------------------------------------------

TabContBaseIva::TabContBaseIva(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent)
    : TabWidgetBase(parent), datiConta(datiConta), cont(cont)
{
    setObjectName(QStringLiteral("TabContBaseIva"));
    setWindowTitle(tr("VAT/Sales tax"));
    auto *grid = new QGridLayout(this);
    vatAccountComboBox = NewComboBox(QStringLiteral("vatAccountComboBox"), true, this);
    vatAccountComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    AddRow(grid, 0, tr("VAT Account"), vatAccountComboBox, this);
    vatRoundingLineEdit = NewNumberEdit(QStringLiteral("vatRoundingLineEdit"), this);
    auto *roundingLabel = new QLabel(tr("VAT/Sales tax rounding"), this);
    roundingLabel->setBuddy(vatRoundingLineEdit);
    auto *roundingLine = new QHBoxLayout;
    roundingLine->addWidget(vatRoundingLineEdit);
    roundingLine->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addWidget(roundingLabel, 1, 0);
    grid->addLayout(roundingLine, 1, 1);
    const QString ccLabels[] = {tr("Cost center 1 (CC1)"), tr("Cost center 2 (CC2)"),
                                tr("Cost center 3 (CC3)")};
    modelTipiCC = new KivPairModel(this);
    for (int i = 0; i < 3; ++i) {
        costCenterComboBox[i] =
            NewComboBox(QStringLiteral("costCenter%1ComboBox").arg(i + 1), false, this);
        AddRow(grid, 2 + i, ccLabels[i], costCenterComboBox[i], this);
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);

    const QString kinds[] = {tr("Use transaction amount"), tr("Use amount inclusive VAT/Sales tax"),
                             tr("Use amount without VAT/Sales tax")};
    // The position in kinds is the key, and the data store it as a number: 0 for the transaction
    // amount, 1 for the amount with tax, 2 for the amount without. Reordering the texts would
    // change the meaning of values already stored.
    for (int kind = 0; kind < 3; ++kind) {
        ContCampo entry;
        entry.SetString(1, QString::number(kind));
        entry.SetString(3, kinds[kind]);
        listaTipiCC.Append(entry);
    }
    modelTipiCC->kivFillListaCc(listaTipiCC, nullptr);
    // The three boxes share one model, yet each keeps its own current row.
    for (QComboBox *combo : costCenterComboBox) {
        combo->setModel(modelTipiCC);
        combo->setModelColumn(1);
    }

    // The same options are applied to the accounts and to the categories loaded below. Without
    // cont neither is loaded, and the list holds the empty entry and the stored account, if there
    // is one.
    OpzioniListaConti options;
    options.tabDopoId = false;
    options.soloBilancio = cont && cont->IsContDoppia();
    // Only where accounts have a currency of their own can they be picked by it.
    if (datiConta->MultiValuta)
        options.divisa = datiConta->DivisaBase;
    ListaConti accounts;
    // The empty entry goes in before any account. It lets the user choose no account at all, and
    // AggiornaDatiDialog falls back on the first row when the stored account is not found.
    accounts.AggiungiVoce(QString());
    if (cont) {
        accounts.CaricaConti(cont->GetTabConti(), options);
        accounts.CaricaConti(cont->GetTabCategorie(), options);
    }
    listaConti = accounts.GetEntries();
    // The options can leave out the stored account, for instance because of its currency. Adding
    // it here keeps it visible and selectable.
    TabContBaseBase::AggiungiSeManca(listaConti, datiConta->ContoIva);
    modelConti = new KivPairModel(this);
    modelConti->kivFillListaCc(listaConti, nullptr);
    vatAccountComboBox->setModel(modelConti);
    vatAccountComboBox->setModelColumn(1);
    // Has to run last: on this page it only looks up rows in the two models filled above and,
    // unlike the currency pages, does not fill them itself.
    AggiornaDatiDialog();
}

void TabContBaseIva::AggiornaDatiDialog()
{
    // The rounding does not pass through NumeroMostrato, so its trailing zeros are not trimmed
    // here. The text is remembered exactly as it is put into the field.
    CStringW rounding(datiConta->RoundingIva);
    arrotondamentoMostrato = rounding.SetDecimalPoint();
    vatRoundingLineEdit->setText(arrotondamentoMostrato);
    const int row = modelConti->kivFindRowFromKey(datiConta->ContoIva);
    // When the stored account is not found, the first row is shown and is also the row remembered
    // below. The fallback therefore does not count as a choice, and the stored code stays until
    // another row is picked.
    vatAccountComboBox->setCurrentIndex(row >= 0 ? row : 0);
    rigaContoMostrata = vatAccountComboBox->currentIndex();
    const int stored[] = {datiConta->CC1_RegIva_usaImporto, datiConta->CC2_RegIva_usaImporto,
                          datiConta->CC3_RegIva_usaImporto};
    for (int i = 0; i < 3; ++i) {
        // Keys are texts, so the stored number is converted for the lookup. A stored 7 matches
        // none of the three kinds: the box shows row 0, and 0 is remembered as the row shown.
        const int kind = modelTipiCC->kivFindRowFromKey(QString::number(stored[i]));
        costCenterComboBox[i]->setCurrentIndex(kind >= 0 ? kind : 0);
        rigaCCMostrata[i] = costCenterComboBox[i]->currentIndex();
    }
}

bool TabContBaseIva::LeggiDatiDialog()
{
    // Picking the empty entry stores an empty code, which is how an account is removed.
    if (vatAccountComboBox->currentIndex() != rigaContoMostrata)
        datiConta->ContoIva = ChiaveCorrente(vatAccountComboBox, modelConti).toUpper().trimmed();
    if (vatRoundingLineEdit->text() != arrotondamentoMostrato) {
        // The rounding step is kept to the document's amount decimals: with two of them, 0.05
        // stays as typed, while 0.005 is rounded to two places by the document's method.
        const CArrotonda document = ArrotondamentoDocumento(cont);
        datiConta->RoundingIva =
            kiv::NumeroLetto(vatRoundingLineEdit->text(), document.decimals, document.method);
    }
    // Pointers this time, so that the loop can write to the three members. Their order must match
    // the boxes and the rows remembered in AggiornaDatiDialog.
    int *stored[] = {&datiConta->CC1_RegIva_usaImporto, &datiConta->CC2_RegIva_usaImporto,
                     &datiConta->CC3_RegIva_usaImporto};
    for (int i = 0; i < 3; ++i) {
        // A kind the program does not know stays until the user picks one.
        if (costCenterComboBox[i]->currentIndex() != rigaCCMostrata[i])
            *stored[i] = ChiaveCorrente(costCenterComboBox[i], modelTipiCC).toInt();
    }
    return true;
}

// ---- Currency 2 ----------------------------------------------------------------------

TabContBaseMulti::TabContBaseMulti(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent)
    : TabWidgetBase(parent), datiConta(datiConta), cont(cont)
{
    setObjectName(QStringLiteral("TabContBaseMulti"));
    setWindowTitle(tr("Currency 2"));
    auto *grid = new QGridLayout(this);
    symbolComboBox = NewComboBox(QStringLiteral("symbolComboBox"), true, this);
    decimalPointsSpinBox = NewDecimalsSpinBox(this);
    multiplierLineEdit = NewNumberEdit(QStringLiteral("multiplierLineEdit"), this);
    exchangeRateLineEdit = NewNumberEdit(QStringLiteral("exchangeRateLineEdit"), this);
    AddRow(grid, 0, tr("Symbol"), symbolComboBox, this);
    AddRow(grid, 1, tr("Decimal points"), decimalPointsSpinBox, this);
    AddRow(grid, 2, tr("Multiplier"), multiplierLineEdit, this);
    AddRow(grid, 3, tr("Exchange rate"), exchangeRateLineEdit, this);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    modelDivise = new KivPairModel(this);
    symbolComboBox->setModel(modelDivise);
    symbolComboBox->setModelColumn(1);
    // Read once for the life of the page, and before the first filling, which adds the stored
    // currency to this list and then copies the list into the model.
    TabContBaseBase::CaricaListaDivise(listaDivise);
    AggiornaDatiDialog();
}

void TabContBaseMulti::AggiornaDatiDialog()
{
    // Without it in the list, an untouched OK would lose the stored currency.
    TabContBaseBase::AggiungiSeManca(listaDivise, datiConta->Divisa2);
    modelDivise->kivFillListaCc(listaDivise, nullptr);
    symbolComboBox->setCurrentIndex(modelDivise->kivFindRowFromKey(datiConta->Divisa2));
    // Comes after the row is selected and replaces the entry's text with the bare code. It changes
    // only the text and not the current row, so the row remembered next still stands for the
    // stored currency.
    symbolComboBox->setEditText(datiConta->Divisa2);
    rigaDivisaMostrata = symbolComboBox->currentIndex();
    decimalPointsSpinBox->setValue(datiConta->DecimaliImportiDivisa2.decimals);
    // Read back from the box rather than from the data, because the box limits its value to 0 to
    // 99. A stored number outside that range then does not look like an edit.
    decimaliMostrati = decimalPointsSpinBox->value();
    moltiplicatoreMostrato = kiv::NumeroMostrato(datiConta->Divisa2_Molt);
    cambioMostrato = kiv::NumeroMostrato(datiConta->Divisa2_Cambio);
    multiplierLineEdit->setText(moltiplicatoreMostrato);
    exchangeRateLineEdit->setText(cambioMostrato);
}

bool TabContBaseMulti::LeggiDatiDialog()
{
    // The currency and its decimals are written first, because the tests that follow compare the
    // resulting data and not the widgets.
    if (symbolComboBox->currentIndex() != rigaDivisaMostrata)
        datiConta->Divisa2 = ChiaveCorrente(symbolComboBox, modelDivise).toUpper();
    if (decimalPointsSpinBox->value() != decimaliMostrati)
        datiConta->DecimaliImportiDivisa2.decimals = decimalPointsSpinBox->value();
    // Applied on every reading, touched or not. Equal currencies share the document's rounding,
    // and two empty codes count as equal. Otherwise the second currency may not have more decimals
    // than DecimaliImportiDivisa: with 2 there and 4 entered, 2 is stored and shown. DivisaBase
    // comes from the data, so a change made on another page counts only once that page has been
    // read.
    if (datiConta->DivisaBase == datiConta->Divisa2) {
        datiConta->DecimaliImportiDivisa2 = ArrotondamentoDocumento(cont);
        decimalPointsSpinBox->setValue(datiConta->DecimaliImportiDivisa2.decimals);
    } else if (datiConta->DecimaliImportiDivisa2.decimals >
               datiConta->DecimaliImportiDivisa.decimals) {
        // Only the count of decimals is lowered and the method stays, whereas the branch for equal
        // currencies replaces the whole rounding.
        datiConta->DecimaliImportiDivisa2.decimals = datiConta->DecimaliImportiDivisa.decimals;
        decimalPointsSpinBox->setValue(datiConta->DecimaliImportiDivisa2.decimals);
    }
    // Only the method comes from the document. Multiplier and rate keep up to 12 decimals, since
    // amount decimals would be too coarse: a rate of 1.08345 rounded to two places would become
    // 1.08.
    const int method = ArrotondamentoDocumento(cont).method;
    if (multiplierLineEdit->text() != moltiplicatoreMostrato)
        datiConta->Divisa2_Molt = kiv::NumeroLetto(multiplierLineEdit->text(), 12, method);
    if (exchangeRateLineEdit->text() != cambioMostrato)
        datiConta->Divisa2_Cambio = kiv::NumeroLetto(exchangeRateLineEdit->text(), 12, method);
    return true;
}

// ---- Foreign currency ----------------------------------------------------------------

TabDoppiaBaseMulti::TabDoppiaBaseMulti(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent)
    : TabWidgetBase(parent), datiConta(datiConta), cont(cont)
{
    setObjectName(QStringLiteral("TabDoppiaBaseMulti"));
    setWindowTitle(tr("Foreign currency"));
    auto *layout = new QVBoxLayout(this);
    // Created without a parent, as the page already has its vertical layout; addLayout below gives
    // the grid to it.
    auto *grid = new QGridLayout;
    accountProfitComboBox = NewComboBox(QStringLiteral("accountProfitComboBox"), true, this);
    accountLossComboBox = NewComboBox(QStringLiteral("accountLossComboBox"), true, this);
    currency2ComboBox = NewComboBox(QStringLiteral("currency2ComboBox"), true, this);
    decimalPointsSpinBox = NewDecimalsSpinBox(this);
    AddRow(grid, 0, tr("Account for exch&ange rate profit"), accountProfitComboBox, this);
    AddRow(grid, 1, tr("Account for exchange rate &loss"), accountLossComboBox, this);
    AddRow(grid, 2, tr("Currency &2"), currency2ComboBox, this);
    AddRow(grid, 3, tr("&Decimal points Currency 2"), decimalPointsSpinBox, this);
    layout->addLayout(grid);
    validFromBasicCurrencyCheckBox =
        new QCheckBox(tr("E&xchange rate valid even from basic currency"), this);
    validFromBasicCurrencyCheckBox->setObjectName(QStringLiteral("validFromBasicCurrencyCheckBox"));
    layout->addWidget(validFromBasicCurrencyCheckBox);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    modelConti = new KivPairModel(this);
    modelDivise = new KivPairModel(this);
    // Profit and loss choose from the same accounts, so one model serves both boxes, each with its
    // own current row.
    for (QComboBox *combo : {accountProfitComboBox, accountLossComboBox}) {
        combo->setModel(modelConti);
        combo->setModelColumn(1);
    }
    currency2ComboBox->setModel(modelDivise);
    currency2ComboBox->setModelColumn(1);

    OpzioniListaConti options;
    options.tabDopoId = false;
    options.soloConto = true;
    if (datiConta->MultiValuta)
        options.divisa = datiConta->DivisaBase;
    // Unlike the tax page, this list takes no categories and gets no empty entry. An accounting
    // without these accounts shows a box with nothing selected, and that state is remembered like
    // any other row.
    ListaConti accounts;
    if (cont)
        accounts.CaricaConti(cont->GetTabConti(), options);
    listaConti = accounts.GetEntries();
    // If profit and loss use the same missing account, the first call adds it and the second finds
    // it, so it appears once.
    TabContBaseBase::AggiungiSeManca(listaConti, datiConta->ContoUtiliDiCambio);
    TabContBaseBase::AggiungiSeManca(listaConti, datiConta->ContoPerditeDiCambio);

    TabContBaseBase::CaricaListaDivise(listaDivise);
    // The currencies of the document's own exchange rates go into the same list as the program's.
    // Without cont or without a rates table, only the program's list is used.
    if (const KDTabDati *rates = cont ? cont->GetTabCambi() : nullptr)
        StoricoCambi::Cambio_ListaDivise(rates->GetRighe(), listaDivise);
    // Comes after both sources, so the bare code is appended only if neither of them supplied the
    // currency.
    TabContBaseBase::AggiungiSeManca(listaDivise, datiConta->Divisa2);

    AggiornaDatiDialog();
    // Only now: filling the page is no choice of a currency.
    connect(currency2ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabDoppiaBaseMulti::CmCurrency2Changed);
}

void TabDoppiaBaseMulti::AggiornaDatiDialog()
{
    // Both models are filled before any row is selected, because the lookups below search the
    // models and not the lists.
    modelConti->kivFillListaCc(listaConti, nullptr);
    modelDivise->kivFillListaCc(listaDivise, nullptr);
    currency2ComboBox->setCurrentIndex(modelDivise->kivFindRowFromKey(datiConta->Divisa2));
    accountProfitComboBox->setCurrentIndex(
        modelConti->kivFindRowFromKey(datiConta->ContoUtiliDiCambio));
    accountLossComboBox->setCurrentIndex(
        modelConti->kivFindRowFromKey(datiConta->ContoPerditeDiCambio));
    validFromBasicCurrencyCheckBox->setChecked(datiConta->CambioValidoDivisaBase);
    // Must stay after the currency is selected. Once the constructor has connected the signal, a
    // later filling that changes the row runs CmCurrency2Changed, which sets its own number of
    // decimals; this line puts the stored one back.
    decimalPointsSpinBox->setValue(datiConta->DecimaliImportiDivisa2.decimals);
    // Remembered at the end, from the widgets themselves, so that the later comparison is with
    // what the user really saw, including a row of -1 for a box with nothing selected.
    rigaDivisaMostrata = currency2ComboBox->currentIndex();
    rigaUtiliMostrata = accountProfitComboBox->currentIndex();
    rigaPerditeMostrata = accountLossComboBox->currentIndex();
    decimaliMostrati = decimalPointsSpinBox->value();
}

bool TabDoppiaBaseMulti::LeggiDatiDialog()
{
    // An account is written only if another row was picked. A stored code in lower case or with
    // spaces around it is therefore not normalised merely by confirming the dialog.
    if (accountProfitComboBox->currentIndex() != rigaUtiliMostrata)
        datiConta->ContoUtiliDiCambio =
            ChiaveCorrente(accountProfitComboBox, modelConti).toUpper().trimmed();
    if (accountLossComboBox->currentIndex() != rigaPerditeMostrata)
        datiConta->ContoPerditeDiCambio =
            ChiaveCorrente(accountLossComboBox, modelConti).toUpper().trimmed();
    if (currency2ComboBox->currentIndex() != rigaDivisaMostrata)
        datiConta->Divisa2 = ChiaveCorrente(currency2ComboBox, modelDivise).toUpper().trimmed();
    // Written without a comparison, because a check mark comes back exactly as it was set.
    datiConta->CambioValidoDivisaBase = validFromBasicCurrencyCheckBox->isChecked();
    // Also differs when CmCurrency2Changed has set the number, so picking a currency carries its
    // decimals into the data although the user never touched this box.
    if (decimalPointsSpinBox->value() != decimaliMostrati)
        datiConta->DecimaliImportiDivisa2.decimals = decimalPointsSpinBox->value();
    // Runs after the currency and the decimals are written and overrides both an entered and a
    // proposed number. Basic currency CHF and second currency CHF, for instance, end up with the
    // document's decimals and method whatever the box said.
    if (datiConta->DivisaBase == datiConta->Divisa2) {
        datiConta->DecimaliImportiDivisa2 = ArrotondamentoDocumento(cont);
        decimalPointsSpinBox->setValue(datiConta->DecimaliImportiDivisa2.decimals);
    }
    return true;
}

// Proposes the decimals for the newly selected currency, first from the document's exchange rates
// and otherwise from the program's defaults. Without a rates table the box keeps its number. Only
// the widget changes; LeggiDatiDialog carries the number into the data.
void TabDoppiaBaseMulti::CmCurrency2Changed()
{
    const KDTabDati *rates = cont ? cont->GetTabCambi() : nullptr;
    if (!rates)
        return;
    // With nothing selected the row is -1; the search is skipped and the default below applies.
    const int row = currency2ComboBox->currentIndex();
    if (row >= 0) {
        QString decimals;
        if (StoricoCambi::Cambio_TrovaDecimaliDivisa(rates->GetRighe(), modelDivise->kivGetKey(row),
                                                     decimals)) {
            const int number = CStringW::ToInt(decimals);
            // Zero is a valid answer, for a currency without decimals, and ends the search. A
            // negative number is treated as if the currency had not been found, and the default is
            // used.
            if (number >= 0) {
                decimalPointsSpinBox->setValue(number);
                return;
            }
        }
    }
    // The program's default for a currency the document knows nothing of, not the user's.
    ImpostazioniBase defaults;
    defaults.SetDefaults();
    decimalPointsSpinBox->setValue(defaults.DecimalAmountCurrency);
}
