/*
 * Fills two combo boxes, one with the report's styles and one with the editable properties of the
 * chosen style, and writes edited property values straight into the style's parameters. Every
 * choice is a record whose field 1 holds the stored key and field 3 the text shown, and a selected
 * row is turned back into its key through the combo box's model. A change of style runs three
 * steps in a fixed order: find the builder and refill the properties, find the parameter and show
 * its value, then refresh the widgets from both. The two current pointers set by the first two
 * steps are what the later steps and the buttons work on.
 */
#include "tabstile.h"

#include "datistilereport.h"
#include "dlginputboxlista.h"
#include "istylebuilder.h"
#include "kivpairmodel.h"
#include "paramstyle.h"
#include "strucampichiavisort.h"
#include "styletext.h"

#include <QColorDialog>

namespace {

// The style's free-text parameters, never shown on the page.
constexpr int kParamOpzioni = 500;
constexpr int kParamStileInline = 700;

void Aggiungi(ListaContCampo &lista, const QString &key, const QString &text)
{
    ContCampo record;
    record.SetString(1, key);
    record.SetString(3, text);
    lista.Append(record);
}

// Sorts on field 3, the shown text, so a row number says nothing about an id; the way back is
// through the key in field 1.
void OrdinaPerTesto(ListaContCampo &lista)
{
    StruCampiChiaviSort keys;
    keys.SetChiave(0, 3, true);
    lista.Sort(keys);
}

// The display text of the first row with the key; empty when none has it.
QString TestoDiChiave(const ListaContCampo &lista, const QString &key)
{
    // The match is exact: "1px solid" finds its text in the border list, while a stored "3px
    // solid" has no row there and gives an empty text.
    for (int i = 0; i < lista.GetCount(); ++i) {
        if (lista.At(i).Valore(1) == key)
            return lista.At(i).Valore(3);
    }
    return QString();
}

// Returns an empty key when there is no model or no selected row (index -1). Callers that need an
// id apply toInt(), so an empty key reads as 0.
QString ChiaveSelezionata(const QComboBox *combo, const KivPairModel *model)
{
    QString key;
    QString text;
    const int row = combo->currentIndex();
    if (model && row >= 0 && row < model->rowCount())
        model->kivGetPair(row, key, text);
    return key;
}

} // namespace

TabStile::TabStile(DatiStileReport *stile, const QString &nomeFile, QWidget *parent)
    : TabWidgetBase(parent), stile(stile), nomeFile(nomeFile)
{
    setupUi(this);
    // The external style sheet and the free-text parameters are not offered here.
    for (QWidget *widget : {static_cast<QWidget *>(stileEsternoLabel),
                            static_cast<QWidget *>(stileEsternoLineEdit),
                            static_cast<QWidget *>(stileEsternoPushButton),
                            static_cast<QWidget *>(stileInlineLabel),
                            static_cast<QWidget *>(stileInlinePlainTextEdit),
                            static_cast<QWidget *>(opzioniLabel),
                            static_cast<QWidget *>(opzioniLineEdit)})
        widget->hide();
    // The sample stays hidden until a colour property with a value is loaded. A label does not
    // fill its background by itself, so auto-fill is needed for the palette colour to show.
    coloreLabel->hide();
    coloreLabel->setAutoFillBackground(true);
    coloreLabel->clear();

    // The value lists must exist before the first property is loaded, because its display text is
    // looked up in them.
    CreaListaParametri();
    CreaListaStili();
    modelStili = new KivPairModel(this);
    stileComboBox->setModel(modelStili);
    stileComboBox->setModelColumn(1);
    modelStili->kivFillListaCc(listaStili, nullptr);
    // A stored id of 3 looks for the row with key "3". An id with no row falls back to the first
    // row, and null settings count as id 0.
    const int id = stile ? stile->stileSelezionato : 0;
    // The style of id 0 has the empty key.
    const int row = modelStili->kivFindRowFromKey(id > 0 ? QString::number(id) : QString());
    stileComboBox->setCurrentIndex(row >= 0 ? row : 0);

    // Connected only after the style box has its model and row, so that setup does not run the
    // handlers; the three calls at the end do their work once.
    connect(cambiaProprietaPushButton, &QPushButton::clicked, this,
            &TabStile::CmButton_CambiaProprieta);
    connect(ripristinaProprietaPushButton, &QPushButton::clicked, this,
            &TabStile::CmButton_RipristinaProprieta);
    connect(stileComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabStile::EvSelChange_ListaStili);
    connect(proprietaComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TabStile::EvSelChange_ListaProprieta);
    ReloadDopoCambioStile();
    ReloadDopoCambioProprieta();
    AggiornaDatiDialog();
}

void TabStile::CreaListaParametri()
{
    listaAllineamento.Clear();
    listaBorder.Clear();
    listaFont.Clear();
    // The keys below are what a parameter stores and what is compared; the texts from StyleText
    // are for display only, so a changed text leaves stored values valid.
    const auto text = [](StyleText::Code code) { return StyleText(code).GetText(); };
    Aggiungi(listaAllineamento, QStringLiteral("center"), text(StyleText::ALLINEA_CENTRO));
    Aggiungi(listaAllineamento, QStringLiteral("left"), text(StyleText::ALLINEA_SIN));
    Aggiungi(listaAllineamento, QStringLiteral("right"), text(StyleText::ALLINEA_DES));
    Aggiungi(listaBorder, QStringLiteral("1px solid"), text(StyleText::BORDERSTYLE_SOLID_1PX));
    Aggiungi(listaBorder, QStringLiteral("2px solid"), text(StyleText::BORDERSTYLE_SOLID_2PX));
    Aggiungi(listaBorder, QStringLiteral("dashed"), text(StyleText::BORDERSTYLE_DASHED));
    Aggiungi(listaBorder, QStringLiteral("dotted"), text(StyleText::BORDERSTYLE_DOTTED));
    Aggiungi(listaBorder, QStringLiteral("double"), text(StyleText::BORDERSTYLE_DOUBLE));
    Aggiungi(listaBorder, QStringLiteral("double-strong"),
             text(StyleText::BORDERSTYLE_DOUBLE_STRONG));
    Aggiungi(listaBorder, QStringLiteral("none"), text(StyleText::BORDERSTYLE_NONE));
    Aggiungi(listaFont, QStringLiteral("arial, helvetica, sans-serif"),
             text(StyleText::FONTFAMILY_SSERIF));
    Aggiungi(listaFont, QStringLiteral("times, serif"), text(StyleText::FONTFAMILY_SERIF));
}

void TabStile::CreaListaStili()
{
    listaStili.Clear();
    if (!stile)
        return;
    const QMap<int, IStyleBuilder *> builders = stile->GetBuilders();
    for (auto it = builders.begin(); it != builders.end(); ++it) {
        if (!it.value())
            continue;
        ContCampo record;
        // The builder's map key becomes the row's key, which is how the selected row later leads
        // back to the same builder.
        record.SetInt(1, it.key());
        record.SetString(3, it.value()->GetName());
        listaStili.Append(record);
    }
    OrdinaPerTesto(listaStili);
}

// Works from builderCorrente, so that must be set first. Without a builder the list and the combo
// box end up empty. The caller blocks the combo box's signals and selects the row afterwards.
void TabStile::CreaListaProprieta()
{
    // The page keeps the model it replaces as a child until it goes.
    modelProprieta = new KivPairModel(this);
    proprietaComboBox->setModel(modelProprieta);
    proprietaComboBox->setModelColumn(1);
    listaProprieta.Clear();
    if (builderCorrente) {
        const QMap<int, ParamStyle *> parameters = builderCorrente->GetParameters();
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            const ParamStyle *parameter = it.value();
            if (!parameter)
                continue;
            // Only these four types are offered, matching the four dialogs that
            // CmButton_CambiaProprieta can open; a new editable type has to be added in both
            // places and in ReloadDopoCambioProprieta.
            switch (parameter->type) {
            case ParamStyle::BorderStyle:
            case ParamStyle::Color:
            case ParamStyle::FontFamily:
            case ParamStyle::Alignment: {
                ContCampo record;
                record.SetInt(1, it.key());
                record.SetString(3, parameter->name);
                listaProprieta.Append(record);
                break;
            }
            default:
                break;
            }
        }
        OrdinaPerTesto(listaProprieta);
    }
    modelProprieta->kivFillListaCc(listaProprieta, nullptr);
}

// Leaves proprietaCorrente still pointing at a parameter of the previous style. As the combo box's
// signal is blocked here, callers must run ReloadDopoCambioProprieta next.
void TabStile::ReloadDopoCambioStile()
{
    builderCorrente = nullptr;
    const int id = ChiaveSelezionata(stileComboBox, modelStili).toInt();
    // An id without a builder, such as the 0 read from an empty selection when no style has that
    // id, leaves builderCorrente null, which the other methods check for.
    if (stile && stile->GetBuilders().contains(id))
        builderCorrente = stile->GetBuilder(id);
    {
        // The property row is chosen just below; the model change is not the user's pick.
        const QSignalBlocker blocker(proprietaComboBox);
        CreaListaProprieta();
        proprietaValoreLineEdit->clear();
        proprietaComboBox->setCurrentIndex(0);
    }
}

// Sets the brush for the role the label uses as its background, in all colour groups, so the
// sample keeps its colour when the label is disabled too.
void TabStile::ColoraCampione(const QColor &colore)
{
    QPalette palette = coloreLabel->palette();
    palette.setBrush(QPalette::All, coloreLabel->backgroundRole(), QBrush(colore, Qt::SolidPattern));
    coloreLabel->setPalette(palette);
}

void TabStile::ReloadDopoCambioProprieta()
{
    // Cleared before the lookup, so the early return below leaves no parameter from an earlier
    // selection behind.
    proprietaCorrente = nullptr;
    proprietaValoreLineEdit->clear();
    // This is also the colour the colour dialog starts from when the property has no value yet.
    coloreCampione = Qt::transparent;
    if (builderCorrente) {
        const int id = ChiaveSelezionata(proprietaComboBox, modelProprieta).toInt();
        // value() gives null for an id the map does not hold, and the check below then ends the
        // method.
        proprietaCorrente = builderCorrente->GetParameters().value(id);
    }
    if (!proprietaCorrente)
        return;
    // A colour is stored as its own text and shown as it is. The other three types store a list
    // key, so a stored "center" is shown as the text listed for it.
    switch (proprietaCorrente->type) {
    case ParamStyle::Color:
        proprietaValoreLineEdit->setText(proprietaCorrente->value);
        if (!proprietaCorrente->value.isEmpty()) {
            coloreCampione = QColor(proprietaCorrente->value);
            ColoraCampione(coloreCampione);
            coloreLabel->setText(proprietaCorrente->value);
            coloreLabel->show();
        }
        break;
    case ParamStyle::FontFamily:
        coloreLabel->hide();
        proprietaValoreLineEdit->setText(TestoDiChiave(listaFont, proprietaCorrente->value));
        break;
    case ParamStyle::BorderStyle:
        coloreLabel->hide();
        proprietaValoreLineEdit->setText(TestoDiChiave(listaBorder, proprietaCorrente->value));
        break;
    case ParamStyle::Alignment:
        coloreLabel->hide();
        proprietaValoreLineEdit->setText(
            TestoDiChiave(listaAllineamento, proprietaCorrente->value));
        break;
    default:
        break;
    }
}

void TabStile::AggiornaDatiDialog()
{
    const bool conProprieta = proprietaCorrente != nullptr;
    stileComboBox->setEnabled(conProprieta);
    coloreLabel->setEnabled(conProprieta);
    cambiaProprietaPushButton->setEnabled(conProprieta);
    ripristinaProprietaPushButton->setEnabled(conProprieta);
    // A colour is shown by the sample label, so the text field is hidden for that type and visible
    // for the others or when no property is current.
    proprietaValoreLineEdit->setVisible(!conProprieta ||
                                        proprietaCorrente->type != ParamStyle::Color);
    if (!stile)
        return;
    noFormattazioneLineeCheckBox->setChecked(stile->rimuoviFormattazioneBase);
    stileEsternoLineEdit->setText(stile->csFileStileEsterno);
    // The hidden widgets carry the free texts of the current style until LeggiDatiDialog writes
    // them back to builderCorrente. They must be reloaded after each change of builder, or one
    // style's texts would be stored in another.
    if (builderCorrente) {
        opzioniLineEdit->setText(builderCorrente->GetParameterValue(kParamOpzioni));
        stileInlinePlainTextEdit->clear();
        stileInlinePlainTextEdit->setPlainText(builderCorrente->GetParameterValue(kParamStileInline));
    }
}

bool TabStile::LeggiDatiDialog()
{
    if (!stile)
        return true;
    // The row's key is turned back into an id; the empty key gives 0, the counterpart of the
    // lookup in the constructor.
    stile->stileSelezionato = ChiaveSelezionata(stileComboBox, modelStili).toInt();
    stile->rimuoviFormattazioneBase = noFormattazioneLineeCheckBox->isChecked();
    stile->csFileStileEsterno = stileEsternoLineEdit->text();
    if (builderCorrente) {
        builderCorrente->SetParameterValue(kParamOpzioni, opzioniLineEdit->text());
        builderCorrente->SetParameterValue(kParamStileInline,
                                           stileInlinePlainTextEdit->toPlainText());
    }
    return true;
}

void TabStile::EvSelChange_ListaStili()
{
    ReloadDopoCambioStile();
    ReloadDopoCambioProprieta();
    AggiornaDatiDialog();
}

// The builder stays the same, so the property list is not rebuilt; only the current parameter and
// its display change.
void TabStile::EvSelChange_ListaProprieta()
{
    ReloadDopoCambioProprieta();
    AggiornaDatiDialog();
}

void TabStile::CmButton_CambiaProprieta()
{
    if (!proprietaCorrente)
        return;
    // No reload follows the dialog, so each dialog method updates the shown value itself after
    // storing it.
    switch (proprietaCorrente->type) {
    case ParamStyle::BorderStyle:
        VisualizzaDialogBorder();
        break;
    case ParamStyle::Color:
        VisualizzaDialogColori();
        break;
    case ParamStyle::FontFamily:
        VisualizzaDialogFont();
        break;
    case ParamStyle::Alignment:
        VisualizzaDialogAllineamento();
        break;
    default:
        break;
    }
}

// Resets the current property alone; the style's other properties keep their values. The reload
// then shows the value again from the parameter.
void TabStile::CmButton_RipristinaProprieta()
{
    if (proprietaCorrente)
        proprietaCorrente->value = proprietaCorrente->defaultValue;
    ReloadDopoCambioProprieta();
    AggiornaDatiDialog();
}

// Shared by the three list-based types. Cancelling changes nothing; on acceptance the key goes
// into the parameter and only its text into the field, so "dashed" is stored while its listed text
// is shown.
void TabStile::VisualizzaDialogLista(const ListaContCampo &lista)
{
    if (!proprietaCorrente)
        return;
    DlgInputBoxLista dialog(proprietaCorrente->name, this);
    dialog.SetListaValori(lista);
    dialog.SelezionaChiave(proprietaCorrente->value);
    if (dialog.exec() != QDialog::Accepted)
        return;
    proprietaCorrente->value = dialog.GetChiaveSelezionata();
    proprietaValoreLineEdit->setText(dialog.GetValore());
}

void TabStile::VisualizzaDialogAllineamento()
{
    VisualizzaDialogLista(listaAllineamento);
}

void TabStile::VisualizzaDialogBorder()
{
    VisualizzaDialogLista(listaBorder);
}

void TabStile::VisualizzaDialogFont()
{
    VisualizzaDialogLista(listaFont);
}

void TabStile::VisualizzaDialogColori()
{
    const QColor colore = QColorDialog::getColor(coloreCampione, this);
    // Cancelling the colour dialog returns an invalid colour, which leaves the stored value and
    // the sample as they were.
    if (!colore.isValid())
        return;
    // Remembered so that opening the dialog again starts from the colour just picked.
    coloreCampione = colore;
    if (!proprietaCorrente)
        return;
    // name() gives the "#rrggbb" form, so pure red is stored as "#ff0000";
    // ReloadDopoCambioProprieta builds the colour again from this text.
    proprietaCorrente->value = colore.name();
    coloreLabel->setText(proprietaCorrente->value);
    proprietaValoreLineEdit->setText(proprietaCorrente->value);
    ColoraCampione(colore);
}
