/*
 * Edits a private copy of the new-file parameters through two combo boxes, two spin boxes and a
 * check box. The constructor connects the buttons and prepares models and ranges, then
 * AggiornaDatiDialog fills the widgets from m_params. LeggiDatiDialog writes the widgets back when
 * OK is pressed, before the dialog closes. Combo box selections are found and read by key, so the
 * stored values do not depend on the order of the rows.
 */
#include "dlgkivcartellaimpostazioninuova.h"

#include "carrotonda.h"
#include "dlgimpostazionibase.h"
#include "gruppiapplicazioni.h"
#include "kivpairmodel.h"

#include <QLocale>

namespace {

constexpr int kKey = 1;
constexpr int kText = 3;
// The option byte of the address columns in the accounts table.
constexpr int kOpzioneIndirizzi = 1;

// The method number becomes the key as decimal text; AggiornaDatiDialog searches for the same form
// and LeggiDatiDialog turns it back with toInt.
void AggiungiMetodo(ListaContCampo &list, int method)
{
    ContCampo row;
    row.SetString(kKey, QString::number(method));
    row.SetString(kText, CArrotonda::GetMethodName(method));
    list.Append(row);
}

} // namespace

DlgKivCartellaImpostazioniNuova::DlgKivCartellaImpostazioniNuova(const ParametriNuovoFile &params,
                                                                 QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    setupUi(this);
    // Qt calls the slots of a signal in the order of connection, so the values are read into
    // m_params before accept ends exec.
    connect(buttonBox, &QDialogButtonBox::accepted, this,
            &DlgKivCartellaImpostazioniNuova::LeggiDatiDialog);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgKivCartellaImpostazioniNuova::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgKivCartellaImpostazioniNuova::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgKivCartellaImpostazioniNuova::helpRequested);
    m_modelLingue = new KivPairModel(this);
    m_modelArrotondamenti = new KivPairModel(this);
    languageComboBox->setModel(m_modelLingue);
    languageComboBox->setModelColumn(1);
    roundingTypeComboBox->setModel(m_modelArrotondamenti);
    roundingTypeComboBox->setModelColumn(1);
    // Set before the values, because a spin box clamps setValue to its range: a parameter of 8
    // decimals would show as 6.
    decimalsAmountsSpinBox->setRange(0, 6);
    decimalsForeignCurrencySpinBox->setRange(0, 6);
    AggiornaDatiDialog();
}

DlgKivCartellaImpostazioniNuova::~DlgKivCartellaImpostazioniNuova() = default;

void DlgKivCartellaImpostazioniNuova::AggiornaDatiDialog()
{
    const bool divisa = GruppiApplicazioni::HasForeignCurrency(m_params.tipoFile);
    decimalsForeignCurrencyLabel->setVisible(divisa);
    decimalsForeignCurrencySpinBox->setVisible(divisa);
    addressFieldsCheckBox->setVisible(
        GruppiApplicazioni::HasAddressColumnsOption(m_params.tipoFile));

    decimalsAmountsSpinBox->setValue(m_params.decimaliImporti);
    decimalsForeignCurrencySpinBox->setValue(m_params.decimaliImportiDivisa);
    addressFieldsCheckBox->setChecked(m_params.GetOpzione(kOpzioneIndirizzi) != 0);

    // Sorted on the texts as column 4 holds them, where the default language leads.
    m_lingue.Clear();
    BuildLanguageList(m_lingue, QLocale().name(), QString(), true);
    m_lingue.SortByKey(true);
    m_modelLingue->kivFillListaCc(m_lingue, nullptr);
    const QString nome = m_params.locale.name();
    // Tries the full name first, then the language alone: "de_CH" falls back to "de", and to the
    // first row if that is missing too.
    int row = m_modelLingue->kivFindRowFromKey(nome);
    if (row < 0)
        row = m_modelLingue->kivFindRowFromKey(nome.left(2));
    languageComboBox->setCurrentIndex(row < 0 ? 0 : row);

    m_arrotondamenti.Clear();
    AggiungiMetodo(m_arrotondamenti, CArrotonda::ARROT_HALF_UP);
    AggiungiMetodo(m_arrotondamenti, CArrotonda::ARROT_HALF_EVEN);
    // The methods of version 4 only for the parameters that still have one.
    if (m_params.arrotondamento == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4 ||
        m_params.arrotondamento == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4) {
        AggiungiMetodo(m_arrotondamenti, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
        AggiungiMetodo(m_arrotondamenti, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    }
    m_modelArrotondamenti->kivFillListaCc(m_arrotondamenti, nullptr);
    row = m_modelArrotondamenti->kivFindRowFromKey(QString::number(m_params.arrotondamento));
    roundingTypeComboBox->setCurrentIndex(row < 0 ? 0 : row);
}

// Call it after construction, which shows the decimals of amounts. The hidden spin boxes keep
// their values, and LeggiDatiDialog still reads them.
void DlgKivCartellaImpostazioniNuova::NascondiDecimali(bool hide)
{
    decimalsAmountsLabel->setVisible(!hide);
    decimalsAmountsSpinBox->setVisible(!hide);
    // Showing the decimals again brings back the foreign currency field only for a file type that
    // has one.
    const bool divisa = !hide && GruppiApplicazioni::HasForeignCurrency(m_params.tipoFile);
    decimalsForeignCurrencyLabel->setVisible(divisa);
    decimalsForeignCurrencySpinBox->setVisible(divisa);
}

bool DlgKivCartellaImpostazioniNuova::LeggiDatiDialog()
{
    QString key;
    QString text;
    // The index is -1 when nothing is selected; the key then stays empty and gives the default
    // language.
    if (languageComboBox->currentIndex() >= 0)
        m_modelLingue->kivGetPair(languageComboBox->currentIndex(), key, text);
    // The default language: the C locale, which the language service takes for the system's.
    m_params.locale = key.isEmpty() || key == QLatin1String("0") ? QLocale::c() : QLocale(key);
    m_params.decimaliImporti = decimalsAmountsSpinBox->value();
    // Without foreign currency the second figure follows the first: 2 decimals for amounts also
    // stores 2 here, whatever the hidden field holds.
    m_params.decimaliImportiDivisa = GruppiApplicazioni::HasForeignCurrency(m_params.tipoFile)
                                         ? decimalsForeignCurrencySpinBox->value()
                                         : decimalsAmountsSpinBox->value();
    m_params.arrotondamento =
        m_modelArrotondamenti->kivGetKey(roundingTypeComboBox->currentIndex()).toInt();
    m_params.SetOpzione(kOpzioneIndirizzi, addressFieldsCheckBox->isChecked() ? 1 : 0);
    return true;
}
