/*
 * Shows the name, description and flags of one composition on a tab page and checks the name as it
 * is typed. The page compares the name field with the text it was opened with, so an untouched
 * field gives back the original name, and the reserved default name appears as an empty field.
 * Typing, ValuesValid and LeggiDatiDialog share one name check, which leaves its message in the
 * error label for ValuesErrors. LeggiDatiDialog writes the description and flags to the record but
 * not the name, which GetNome hands out separately.
 */
#include "tabpreferito.h"

#include "apptext.h"
#include "parametridlgxml.h"

#include <QCoreApplication>

const QString TabPreferito::NomeDefault = QStringLiteral("__default__");

namespace {

// The compositions store's check of a name typed for a composition.
// TODO(issue 23): ask the store's PreferitiNameValidator once it exists; these are its rules
// and texts, so that nothing changes for the user when it takes over.
bool VerificaNomePreferito(const QString &nome, const QStringList &nomiInUso,
                           const QString &nomeProprio, QString *errore)
{
    const QString minuscolo = nome.toLower();
    QString messaggio;
    // The own name is tested before the names in use, which may contain it. A page opened for
    // Sales accepts SALES, as both compare as sales. A page opened for the default entry has an
    // empty own name, so an empty field passes here and does not reach the empty check.
    if (minuscolo == nomeProprio)
        messaggio.clear();
    else if (nomiInUso.contains(minuscolo))
        messaggio = QCoreApplication::translate("PreferitiNameValidator", "Name is already used.");
    else if (nome.isEmpty())
        messaggio = QCoreApplication::translate("PreferitiNameValidator", "Name can't be empty.");
    else if (nome == TabPreferito::NomeDefault)
        messaggio = QCoreApplication::translate("PreferitiNameValidator",
                                                "Name can't be a reserved name.");
    if (errore)
        *errore = messaggio;
    return messaggio.isEmpty();
}

} // namespace

TabPreferito::TabPreferito(const QString &nome, ParametriDlgXML *parametri_,
                           const QStringList &nomi, QWidget *parent)
    : TabWidgetBase(parent), parametri(parametri_), nomeOriginale(nome)
{
    setupUi(this);
    nomeVisualizzato = nome == NomeDefault ? QString() : nome;
    // Lowered once here, because the check lowers only the typed name.
    for (const QString &altro : nomi)
        m_nomiInUso << altro.toLower();
    m_nomeProprio = nomeVisualizzato.toLower();
    // Runs before the connections, so this first fill triggers none of the slots below.
    AggiornaDatiDialog();
    connect(nameLineEdit, &QLineEdit::textEdited, this, &TabPreferito::VerificaNome);
    connect(resetButton, &QPushButton::clicked, this, &TabPreferito::ReimpostaFavorito);
    connect(readOnlyCheckBox, &QCheckBox::toggled, this, &TabPreferito::AggiornaSoloLettura);
}

QString TabPreferito::GetNome() const
{
    // For the default entry an untouched, empty field returns __default__; after typing Sales the
    // result is Sales.
    if (nameLineEdit->text() == nomeVisualizzato)
        return nomeOriginale;
    return nameLineEdit->text();
}

QString TabPreferito::GetTitolo() const
{
    if (nameLineEdit->text() != nomeVisualizzato)
        return nameLineEdit->text();
    if (nomeOriginale == NomeDefault)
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
    // Repeats the outcome of the last name check; after a valid name the list holds one empty
    // string, not zero entries.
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
    // Called directly because toggled is emitted only when the box changes, and setText does not
    // emit textEdited.
    AggiornaSoloLettura();
    (void)VerificaNome(nomeVisualizzato);
}

bool TabPreferito::LeggiDatiDialog()
{
    // The check also refreshes the error label. When it fails, the record is left untouched.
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
    if (VerificaNomePreferito(nome, m_nomiInUso, m_nomeProprio, &errore)) {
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
    // Taken before Reset and put back after it, so the description survives. The widgets are not
    // refilled here; the signal announces the change.
    const QString descrizione = parametri->csDescrizioneParametri;
    parametri->Reset();
    parametri->csDescrizioneParametri = descrizione;
    emit favoritoReimpostato();
}
