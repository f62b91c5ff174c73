/*
 * Edits the name, description and options of one stored composition. The constructor fills the
 * controls from the parameter object and only then connects them; LeggiDatiDialog writes them back
 * once the name is valid. The name takes its own path: nomeVisualizzato is what the field first
 * shows, and comparing the field with it decides whether GetNome answers nomeOriginale or the
 * typed text.
 */
#include "tabpreferito.h"

#include "apptext.h"
#include "classelistapreferiti.h"
#include "parametridlgxml.h"

TabPreferito::TabPreferito(const QString &nome, ParametriDlgXML *parametri_,
                           const QStringList &nomi, QWidget *parent)
    : TabWidgetBase(parent), parametri(parametri_), nomeOriginale(nome)
{
    setupUi(this);
    // The default composition's internal name is not shown: its field starts empty, and an empty
    // field then counts as unchanged.
    nomeVisualizzato = nome == ClasseListaPreferiti::NomeDefault ? QString() : nome;
    m_validatore.SetNomi(nomi, nomeVisualizzato);
    AggiornaDatiDialog();
    connect(nameLineEdit, &QLineEdit::textEdited, this, &TabPreferito::VerificaNome);
    connect(resetButton, &QPushButton::clicked, this, &TabPreferito::ReimpostaFavorito);
    connect(readOnlyCheckBox, &QCheckBox::toggled, this, &TabPreferito::AggiornaSoloLettura);
}

QString TabPreferito::GetNome() const
{
    // Compares texts and not edits, so typing a name and then restoring the shown one counts as
    // untouched.
    if (nameLineEdit->text() == nomeVisualizzato)
        return nomeOriginale;
    return nameLineEdit->text();
}

QString TabPreferito::GetTitolo() const
{
    if (nameLineEdit->text() != nomeVisualizzato)
        return nameLineEdit->text();
    if (nomeOriginale == ClasseListaPreferiti::NomeDefault)
        return AppText(AppText::PREFERITI_DEFAULT).GetText();
    return nomeOriginale;
}

bool TabPreferito::IsSoloLettura() const
{
    return readOnlyCheckBox->isChecked();
}

bool TabPreferito::ValuesChanged()
{
    if (nameLineEdit->text() != nomeVisualizzato)
        return true;
    return parametri && descriptionLineEdit->text() != parametri->csDescrizioneParametri;
}

bool TabPreferito::ValuesValid()
{
    return VerificaNome(nameLineEdit->text());
}

QStringList TabPreferito::ValuesErrors()
{
    // The label keeps the message of the last VerificaNome call; after a passed check its text is
    // empty.
    return QStringList(nameErrorLabel->text());
}

void TabPreferito::AggiornaDatiDialog()
{
    nameLineEdit->setText(nomeVisualizzato);
    if (parametri) {
        descriptionLineEdit->setText(parametri->csDescrizioneParametri);
        openDialogCheckBox->setChecked(parametri->apriDialogoImpostazioni);
        readOnlyCheckBox->setChecked(parametri->soloLettura);
    }
    // Called directly because toggled fires only on a change and is not yet connected during the
    // first fill. The name is checked by hand too, as setText does not emit textEdited.
    AggiornaSoloLettura();
    (void)VerificaNome(nomeVisualizzato);
}

bool TabPreferito::LeggiDatiDialog()
{
    // An invalid name stops the whole write, so the parameters stay untouched.
    if (!parametri || !ValuesValid())
        return false;
    parametri->csDescrizioneParametri = descriptionLineEdit->text();
    parametri->apriDialogoImpostazioni = openDialogCheckBox->isChecked();
    parametri->soloLettura = readOnlyCheckBox->isChecked();
    return true;
}

void TabPreferito::AggiornaSoloLettura()
{
    // The box itself stays enabled, so that the lock can be taken off again.
    const bool enabled = !readOnlyCheckBox->isChecked();
    nameLineEdit->setEnabled(enabled);
    descriptionLineEdit->setEnabled(enabled);
    openDialogCheckBox->setEnabled(enabled);
    resetButton->setEnabled(enabled);
}

bool TabPreferito::VerificaNome(const QString &nome)
{
    QString errore;
    // The untouched field keeps the composition's own name, also the empty field of the
    // default composition, which is stored again under "__default__" (GetNome).
    const bool proprio = nome == nomeVisualizzato && !nomeOriginale.isEmpty();
    if (proprio || m_validatore.VerificaNome(nome, &errore)) {
        nameErrorLabel->clear();
        nameErrorLabel->hide();
        return true;
    }
    nameErrorLabel->setText(errore);
    nameErrorLabel->show();
    return false;
}

void TabPreferito::ReimpostaFavorito()
{
    if (!parametri)
        return;
    // The description is carried across Reset. The controls still show the old settings until
    // favoritoReimpostato makes the pages refill.
    const QString descrizione = parametri->csDescrizioneParametri;
    parametri->Reset();
    parametri->csDescrizioneParametri = descrizione;
    emit favoritoReimpostato();
}
