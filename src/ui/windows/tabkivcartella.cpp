/*
 * Builds three pages of a document's properties and moves values between their widgets and one
 * shared data record. Each constructor creates its widgets and ends by calling its own
 * AggiornaDatiDialog, which fills them; LeggiDatiDialog carries the values back. The header page
 * writes on every read, and the language page only when the selected row differs from the one
 * recorded at filling. The password page works from edits: setPasswordEdited refreshes the flags
 * and the error text, and the later queries and the store rely on that last result.
 */
#include "tabkivcartella.h"

#include "appmsg.h"
#include "datibasecartella.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "languagedll.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSpacerItem>

namespace {

// The expanding row takes the surplus height, so the fields above it stay together at the top of
// the page. It must come after the last used row.
void AddSpacer(QGridLayout *grid, int row)
{
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

// The caption and the field belong to parent, so the returned pointer must not be deleted by the
// caller. The buddy link lets a shortcut in the caption move the focus to the field.
QLineEdit *AddField(QGridLayout *grid, int row, const QString &labelName, const QString &label,
                    const QString &fieldName, QWidget *parent)
{
    auto *caption = new QLabel(label, parent);
    caption->setObjectName(labelName);
    auto *field = new QLineEdit(parent);
    field->setObjectName(fieldName);
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

// A language module's own name, then its English name in brackets when that differs.
QString EtichettaModulo(const LangModuleInfo &module)
{
    QString label = module.GetLanguageNameLocal();
    const QString english = module.GetLanguageNameEnglish();
    // For example, the names Italiano and Italian give "Italiano (Italian)", while a module naming
    // itself English in both gives just "English".
    if (!english.isEmpty() && english != label)
        label += QStringLiteral(" (%1)").arg(english);
    return label;
}

} // namespace

// ---- File properties -------------------------------------------------------------------

TabKivCartellaBase::TabKivCartellaBase(DatiBaseCartella *datiBase, QWidget *parent)
    : TabWidgetBase(parent), datiBase(datiBase)
{
    setObjectName(QStringLiteral("TabKivCartellaBase"));
    setWindowTitle(tr("File properties"));
    auto *grid = new QGridLayout(this);
    headerLeftLineEdit = AddField(grid, 0, QStringLiteral("headerLeftLabel"), tr("Header left"),
                                  QStringLiteral("headerLeftLineEdit"), this);
    headerRightLineEdit = AddField(grid, 1, QStringLiteral("headerRightLabel"), tr("Header right"),
                                   QStringLiteral("headerRightLineEdit"), this);
    AddSpacer(grid, 2);
    // Filling comes last because it writes into the two fields created above.
    AggiornaDatiDialog();
}

void TabKivCartellaBase::AggiornaDatiDialog()
{
    headerLeftLineEdit->setText(datiBase->intestazione1);
    headerRightLineEdit->setText(datiBase->intestazione2);
}

// Both texts are written without a check or a comparison, so this page never refuses and an
// untouched field writes back the text it was filled with.
bool TabKivCartellaBase::LeggiDatiDialog()
{
    datiBase->intestazione1 = headerLeftLineEdit->text();
    datiBase->intestazione2 = headerRightLineEdit->text();
    return true;
}

// ---- Other -------------------------------------------------------------------------------

TabKivCartellaVaria::TabKivCartellaVaria(DatiBaseCartella *datiBase, QWidget *parent)
    : TabWidgetBase(parent), datiBase(datiBase)
{
    setObjectName(QStringLiteral("TabKivCartellaVaria"));
    setWindowTitle(tr("Other"));
    auto *grid = new QGridLayout(this);
    auto *currentLabel = new QLabel(tr("Current language"), this);
    currentLabel->setObjectName(QStringLiteral("curretnLanguageLabel"));
    currentLanguageComboBox = new QComboBox(this);
    currentLanguageComboBox->setObjectName(QStringLiteral("currentLanguageComboBox"));
    currentLabel->setBuddy(currentLanguageComboBox);
    grid->addWidget(currentLabel, 0, 0);
    grid->addWidget(currentLanguageComboBox, 0, 1);
    auto *creationLabel = new QLabel(tr("Creation language"), this);
    creationLabel->setObjectName(QStringLiteral("creationLanguageLabel"));
    creationLanguageLineEdit = new QLineEdit(this);
    creationLanguageLineEdit->setObjectName(QStringLiteral("creationLanguageLineEdit"));
    // Read-only rather than disabled, so the text can still be selected and copied.
    creationLanguageLineEdit->setReadOnly(true);
    grid->addWidget(creationLabel, 1, 0);
    grid->addWidget(creationLanguageLineEdit, 1, 1);
    AddSpacer(grid, 2);

    modelLingue = new KivPairModel(this);
    // The choices are gathered once, for the locale the record holds now; a later
    // AggiornaDatiDialog searches these rows and doesn't rebuild them.
    ListaLingue(listaLingue, datiBase->GetCurrentLocale().name());
    modelLingue->kivFillListaCc(listaLingue, nullptr);
    // Sorted by the column the combo box shows, and before the first filling: rigaMostrata keeps a
    // row number of the sorted model, so sorting again later would make it point to another
    // language.
    modelLingue->sort(1, Qt::AscendingOrder);
    currentLanguageComboBox->setModel(modelLingue);
    currentLanguageComboBox->setModelColumn(1);
    AggiornaDatiDialog();
}

QString TabKivCartellaVaria::NomeLingua(const QLocale &locale)
{
    const LanguageDll *languages = LanguageDll::Instance();
    // A missing LanguageDll instance and a locale without a module both lead to Qt's names below;
    // for it_IT these give "Italian (italiano)".
    if (const LangModuleInfo *module = languages ? languages->FindModule(locale) : nullptr)
        return EtichettaModulo(*module);
    return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()),
                                         locale.nativeLanguageName());
}

// Appends to list without clearing it. When there is no LanguageDll instance it adds nothing, not
// even the row for currentName.
void TabKivCartellaVaria::ListaLingue(ListaContCampo &list, const QString &currentName)
{
    const LanguageDll *languages = LanguageDll::Instance();
    if (!languages)
        return;
    const auto append = [&list](const QString &key, const QString &label) {
        ContCampo row;
        row.SetString(1, key);
        row.SetString(3, label);
        row.SetString(4, label);
        list.Append(row);
    };
    bool currentListed = false;
    for (const LangModuleInfo *module : languages->GetModules()) {
        // The names must be equal in full, territory included: with a module for de_DE and a
        // document in de_CH, the flag stays false and de_CH gets a row of its own.
        const QString name = module->GetLocale().name();
        if (name == currentName)
            currentListed = true;
        append(name, EtichettaModulo(*module));
    }
    // The document's own language stays selectable even where no module translates it.
    if (!currentName.isEmpty() && !currentListed)
        append(currentName, NomeLingua(QLocale(currentName)));
}

void TabKivCartellaVaria::AggiornaDatiDialog()
{
    // The search goes by locale name. If no row has it, the first row is shown instead, so the box
    // is blank only when the model is empty.
    int row = modelLingue->kivFindRowFromKey(datiBase->GetCurrentLocale().name());
    if (row < 0 && modelLingue->rowCount() > 0)
        row = 0;
    currentLanguageComboBox->setCurrentIndex(row);
    // The fallback row is recorded as well. If the name isn't found and row 0 is shown, an OK with
    // row 0 still selected is no choice of the user's and leaves the locale alone.
    rigaMostrata = row;

    creationLanguageLineEdit->setText(NomeLingua(datiBase->GetCreationLocale()));
}

bool TabKivCartellaVaria::LeggiDatiDialog()
{
    const int row = currentLanguageComboBox->currentIndex();
    // The row shown at filling may stand for a locale the file holds in another form (or no
    // row may match it at all): only a choice of the user's changes the language.
    if (row < 0 || row == rigaMostrata)
        return true;
    // The row's key is a locale name, so QLocale can be built straight from it.
    datiBase->SetCurrentLocale(QLocale(modelLingue->kivGetKey(row)));
    return true;
}

// ---- Password ----------------------------------------------------------------------------

TabKivCartellaPassword::TabKivCartellaPassword(DatiBaseCartella *datiBase, QWidget *parent)
    : TabWidgetBase(parent), datiBase(datiBase)
{
    setObjectName(QStringLiteral("TabKivCartellaPassword"));
    setWindowTitle(tr("Password"));
    auto *grid = new QGridLayout(this);
    oldPasswordConfirmLineEdit =
        AddField(grid, 0, QStringLiteral("oldPasswordLabel"), tr("Confirm old password"),
                 QStringLiteral("oldPasswordConfirmLineEdit"), this);
    newPasswordLineEdit = AddField(grid, 1, QStringLiteral("newPasswordLabel"), tr("New password"),
                                   QStringLiteral("newPasswordLineEdit"), this);
    newPasswordConfirmLineEdit =
        AddField(grid, 2, QStringLiteral("newPasswordConfirmLabel"), tr("Confirm new password"),
                 QStringLiteral("newPasswordConfirmLineEdit"), this);
    for (QLineEdit *field :
         {oldPasswordConfirmLineEdit, newPasswordLineEdit, newPasswordConfirmLineEdit}) {
        field->setEchoMode(QLineEdit::Password);
        // textEdited is emitted for the user's typing but not for clear() or setText(), so
        // emptying the fields from code doesn't start a password check.
        connect(field, &QLineEdit::textEdited, this, &TabKivCartellaPassword::setPasswordEdited);
    }
    errorMessageLabel = new QLabel(QStringLiteral("ErrorMsg"), this);
    errorMessageLabel->setObjectName(QStringLiteral("errorMessageLabel"));
    QPalette palette = errorMessageLabel->palette();
    // Each colour group is set on its own: the message stays red when the window loses the focus
    // and turns grey only when disabled.
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    errorMessageLabel->setPalette(palette);
    grid->addWidget(errorMessageLabel, 3, 1);
    AddSpacer(grid, 4);

    errorMessageLabel->hide();
    errorMessageLabel->clear();
    edited = false;
    valid = true;
    AggiornaDatiDialog();
}

bool TabKivCartellaPassword::ValuesChanged()
{
    return edited;
}

// Gives the result of the check made at the last edit; nothing is verified again here.
bool TabKivCartellaPassword::ValuesValid()
{
    return valid;
}

// The list has exactly one entry, an empty string while the check passes, so its size doesn't tell
// whether there is an error.
QStringList TabKivCartellaPassword::ValuesErrors()
{
    return QStringList{errorText};
}

void TabKivCartellaPassword::SvuotaCampi()
{
    oldPasswordConfirmLineEdit->clear();
    newPasswordLineEdit->clear();
    newPasswordConfirmLineEdit->clear();
}

void TabKivCartellaPassword::AggiornaDatiDialog()
{
    // Without a stored password there is nothing to confirm. The disabled field stays empty, and
    // VerificaPassword checks that empty text against the record.
    oldPasswordConfirmLineEdit->setEnabled(datiBase->HasPassword());
    SvuotaCampi();
    // The cached answer is dropped, since the record may hold another password by the time the
    // page is filled again.
    oldChecked.clear();
    oldCheckedValid = false;
}

void TabKivCartellaPassword::setPasswordEdited()
{
    // Worked out from the contents each time: typing a letter and deleting it again makes the page
    // unedited.
    edited = !oldPasswordConfirmLineEdit->text().isEmpty() ||
             !newPasswordLineEdit->text().isEmpty() ||
             !newPasswordConfirmLineEdit->text().isEmpty();
    // Runs at every edit, so the message also shows halfway through typing: a new password "AB"
    // with "A" confirmed so far already counts as different.
    valid = VerificaPassword();
    if (valid) {
        errorMessageLabel->hide();
        errorMessageLabel->clear();
    } else {
        errorMessageLabel->setText(errorText);
        errorMessageLabel->show();
    }
}

bool TabKivCartellaPassword::VerificaPassword()
{
    // Upper and lower case count as the same here. LeggiDatiDialog converts the new password in
    // the same way before storing it; the two must stay alike, or a password just set would no
    // longer match when typed again.
    const QString oldText = oldPasswordConfirmLineEdit->text().toUpper();
    const QString newText = newPasswordLineEdit->text().toUpper();
    const QString confirmation = newPasswordConfirmLineEdit->text().toUpper();
    if (oldText.isEmpty() && newText.isEmpty() && confirmation.isEmpty()) {
        errorText.clear();
        return true;
    }
    // The record holds only the password's hashed form: it tells whether a text is the
    // password (an empty text is, for a file without one).
    if (!oldCheckedValid || oldText != oldChecked) {
        oldMatches = datiBase->MatchesPassword(oldText);
        oldChecked = oldText;
        oldCheckedValid = true;
    }
    // The old password is judged first, so its error hides a difference between the two new ones
    // until it is corrected.
    if (!oldMatches) {
        errorText = AppMsg(AppMsg::ERR_PASSWORDERRATA).GetText();
        return false;
    }
    // Two empty new fields agree too: the right old password alone passes, and LeggiDatiDialog
    // then hands SetPassword an empty text.
    if (newText == confirmation) {
        errorText.clear();
        return true;
    }
    errorText = AppMsg(AppMsg::ERR_NUOVAPASSWORDDIVERSA).GetText();
    return false;
}

bool TabKivCartellaPassword::LeggiDatiDialog()
{
    // False means that nothing was stored, for an untouched page as well as for a failed check.
    if (!edited || !valid)
        return false;
    datiBase->SetPassword(newPasswordLineEdit->text().toUpper());
    return true;
}
