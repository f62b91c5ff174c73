/*
 * Edits the program-wide preferences and builds the list of program languages. AggiornaDatiDialog
 * copies the settings into the controls, at construction and after a restore of the defaults, and
 * LeggiDatiDialog copies them back once the dialog is accepted. The language takes another path:
 * ProgrammLanguageChanged applies and stores it as soon as it is picked, so LeggiDatiDialog leaves
 * it out. BuildLanguageList does not depend on the dialog and can serve other language boxes.
 */
#include "dlgimpostazionibase.h"

#include "impostazionibase.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "languagedll.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>

namespace {

// Column numbers shared by the rows of the list. The key column is what kivFindRowFromKey and
// kivGetPair work with later.
constexpr int kKey = 1;
constexpr int kText = 3;
constexpr int kSortText = 4;

void AppendLanguage(ListaContCampo &list, const QString &code, const QString &label,
                    const QString &sortText)
{
    ContCampo row;
    row.SetString(kKey, code);
    row.SetString(kText, label);
    row.SetString(kSortText, sortText);
    list.Append(row);
}

// The English name is added only where it says something new: "Deutsch" becomes "Deutsch
// (German)", while "English" stays as it is.
QString ModuleLabel(const LangModuleInfo *module, bool withEnglishName)
{
    QString label = module->GetLanguageNameLocal();
    const QString english = module->GetLanguageNameEnglish();
    if (withEnglishName && !english.isEmpty() && english != label)
        label += QStringLiteral(" (%1)").arg(english);
    return label;
}

} // namespace

// Rows are appended and the list is not cleared, so a caller that wants only these rows must pass
// an empty list.
void BuildLanguageList(ListaContCampo &list, const QString &defaultLocaleName,
                       const QString &currentLocaleName, bool withEnglishName)
{
    LanguageDll *languages = LanguageDll::Instance();
    if (!languages)
        return;
    if (!defaultLocaleName.isEmpty()) {
        if (LangModuleInfo *module = languages->GetModuleOrDefault(QLocale(defaultLocaleName))) {
            // arg() replaces the lowest-numbered marker present, so "%2" is filled although there
            // is no "%1".
            const QString label =
                QCoreApplication::translate("DlgImpostazioniBase", "Default language") +
                QStringLiteral(" [%2]").arg(module->GetLanguageNameLocal());
            // The leading blank sorts the row before every language name.
            AppendLanguage(list, QStringLiteral("0"), label, QLatin1Char(' ') + label);
        }
    }
    bool currentFound = false;
    for (LangModuleInfo *module : languages->GetModules()) {
        // Only an exact match of the locale name counts as found. A current locale that differs
        // from a module's name in its country alone still gets its own row below.
        if (!currentLocaleName.isEmpty() && module->LocaleName() == currentLocaleName)
            currentFound = true;
        const QString label = ModuleLabel(module, withEnglishName);
        AppendLanguage(list, module->LocaleName(), label, label);
    }
    if (currentLocaleName.isEmpty() || currentFound)
        return;
    const QLocale current(currentLocaleName);
    QString label;
    // A module that FindModule accepts for this locale supplies the label; otherwise Qt's names
    // do, as in "Swedish (svenska)". The key remains the name the caller passed, so a lookup by
    // that name finds the row.
    if (LangModuleInfo *module = languages->FindModule(current))
        label = ModuleLabel(module, withEnglishName);
    else
        label = QStringLiteral("%1 (%2)").arg(QLocale::languageToString(current.language()),
                                              current.nativeLanguageName());
    AppendLanguage(list, currentLocaleName, label, label);
}

DlgImpostazioniBase::DlgImpostazioniBase(ImpostazioniBase &settings, QWidget *parent)
    : DlgBase(parent), m_settings(settings)
{
    setupUi(this);
    m_languageModel = new KivPairModel(this);
    programLanguageComboBox->setModel(m_languageModel);
    programLanguageComboBox->setModelColumn(1);
    // No current locale is passed, so the list holds just the default row and the modules.
    BuildLanguageList(m_languages, QLocale().name(), QString(), true);
    m_languageModel->kivFillListaCc(m_languages, nullptr);
    // Loaded before the connections are made, so that showing the stored values triggers no
    // handler. The later call from RestoreDefault runs with the connections in place, which is why
    // AggiornaDatiDialog blocks the signals of two boxes.
    AggiornaDatiDialog();

    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImpostazioniBase::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImpostazioniBase::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImpostazioniBase::helpRequested);
    connect(buttonBox, &QDialogButtonBox::clicked, this, &DlgImpostazioniBase::ButtonBoxClicked);
    // Tied to the dialog's accepted signal rather than to the button, so a call of accept() from
    // elsewhere also writes the settings.
    connect(this, &QDialog::accepted, this, &DlgImpostazioniBase::LeggiDatiDialog);
    connect(programLanguageComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DlgImpostazioniBase::ProgrammLanguageChanged);
    connect(autoSaveCheckBox, &QCheckBox::toggled, autoSaveSpinBox, &QSpinBox::setEnabled);
    connect(fontComboBox, &QFontComboBox::currentFontChanged, this,
            [this](const QFont &font) { m_fontName = font.family(); });
}

DlgImpostazioniBase::~DlgImpostazioniBase() = default;

void DlgImpostazioniBase::AggiornaDatiDialog()
{
    showNegativeNumbersRedCheckBox->setChecked(m_settings.ShowNegativeNumbersInRed);
    checkUpdatesCheckBox->setChecked(m_settings.CheckForProgramUpdate);
    downloadNewsCheckBox->setChecked(m_settings.DownloadNews);
    webSiteLineEdit->setText(m_settings.WebSiteAddress);
    supportEmailLineEdit->setText(m_settings.SupportEmailAddress);
    showRecentFilesCheckBox->setChecked(m_settings.RecentUsedFileList);
    tableEditWithSingleClick->setChecked(m_settings.EditWithSingleClick);
    smartFillAutomaticSelectionCheckBox->setChecked(m_settings.AutoCompleteEdit);
    addUpDuringSelectionCheckBox->setChecked(m_settings.SumSelection);
    autoSaveCheckBox->setChecked(m_settings.SaveAutomatically);
    createBackupCheckBox->setChecked(m_settings.CreateBackup);
    autoSaveSpinBox->setSingleStep(5);
    // The range is set before the value, because setValue clamps to the range in force. A stored
    // interval of 0 is shown as 1, and OK then writes 1 back.
    autoSaveSpinBox->setRange(1, 1440);
    autoSaveSpinBox->setValue(m_settings.SaveInterval);
    // Set directly because toggled is emitted only on a change, and during construction it is not
    // connected yet.
    autoSaveSpinBox->setEnabled(autoSaveCheckBox->isChecked());

    if (!m_settings.FontName.isEmpty()) {
        // Without the blocker, currentFontChanged could put the name of a substituted font into
        // m_fontName.
        const QSignalBlocker blocker(fontComboBox);
        fontComboBox->setCurrentFont(QFont(m_settings.FontName));
    }
    m_fontName = m_settings.FontName;

    {
        const QSignalBlocker blocker(programLanguageComboBox);
        // The default language is stored as the C locale, whose name is "C" while its row has the
        // key "0". The lookup then finds nothing and row 0 is chosen, which BuildLanguageList
        // fills first, with the default language when there is one.
        const int row = m_languageModel->kivFindRowFromKey(m_settings.LangProgram.name());
        programLanguageComboBox->setCurrentIndex(row < 0 ? 0 : row);
    }

    secureExtentionsLineEdit->setText(m_settings.SecureFileExt);
    // Here too the range comes first: a stored zoom of 10 is shown as 20.
    zoomSpinBox->setRange(20, 400);
    zoomSpinBox->setValue(m_settings.Zoom);
    const int maximum = std::numeric_limits<int>::max();
    maxUndoOperationsSpinBox->setRange(0, maximum);
    maxUndoOperationsSpinBox->setValue(m_settings.MaxUndo);
    smartFillRowsLimitSpinBox->setRange(0, maximum);
    smartFillRowsLimitSpinBox->setValue(m_settings.LimitSmartFill);
}

void DlgImpostazioniBase::ProgrammLanguageChanged(int row)
{
    QString key;
    QString value;
    if (row >= 0)
        m_languageModel->kivGetPair(row, key, value);
    if (LanguageDll *languages = LanguageDll::Instance())
        languages->SetProgramLanguage(key);
    // Key "0" is stored as the C locale, a key such as "de_DE" as that locale. The setting changes
    // here, before OK, and this dialog does not put it back on Cancel.
    m_settings.LangProgram = key == QLatin1String("0") ? QLocale::c() : QLocale(key);
    // Keeps any change that retranslateUi causes in the language box from entering this slot
    // again.
    const QSignalBlocker blocker(programLanguageComboBox);
    retranslateUi(this);
}

void DlgImpostazioniBase::ButtonBoxClicked(QAbstractButton *button)
{
    // The clicked signal comes for every button of the box; OK, Cancel and Help have their own
    // connections and pass through here without effect.
    if (buttonBox->buttonRole(button) == QDialogButtonBox::ResetRole)
        RestoreDefault();
}

void DlgImpostazioniBase::RestoreDefault()
{
    m_settings.SetDefaults();
    AggiornaDatiDialog();
}

bool DlgImpostazioniBase::LeggiDatiDialog()
{
    m_settings.MaxUndo = maxUndoOperationsSpinBox->value();
    // The name is taken from the first source that has one: the stored or picked family, then the
    // font the box shows, then the default of a freshly built settings object.
    QString font = m_fontName;
    if (font.isEmpty())
        font = fontComboBox->currentFont().family();
    if (font.isEmpty())
        font = ImpostazioniBase().FontName;
    m_settings.FontName = font;
    m_settings.ShowNegativeNumbersInRed = showNegativeNumbersRedCheckBox->isChecked();
    m_settings.SaveAutomatically = autoSaveCheckBox->isChecked();
    m_settings.SaveInterval = autoSaveSpinBox->value();
    m_settings.CreateBackup = createBackupCheckBox->isChecked();
    m_settings.DownloadNews = downloadNewsCheckBox->isChecked();
    m_settings.CheckForProgramUpdate = checkUpdatesCheckBox->isChecked();
    m_settings.WebSiteAddress = webSiteLineEdit->text().trimmed();
    m_settings.SupportEmailAddress = supportEmailLineEdit->text().trimmed();
    m_settings.Zoom = zoomSpinBox->value();
    m_settings.SumSelection = addUpDuringSelectionCheckBox->isChecked();
    m_settings.AutoCompleteEdit = smartFillAutomaticSelectionCheckBox->isChecked();
    m_settings.RecentUsedFileList = showRecentFilesCheckBox->isChecked();
    m_settings.EditWithSingleClick = tableEditWithSingleClick->isChecked();
    m_settings.LimitSmartFill = qMax(0, smartFillRowsLimitSpinBox->value());

    // Reduces the extensions to lower-case words separated by blanks. ".PDF .txt" turns into " pdf
    // txt" when the dots become blanks, and into " pdf txt" when the double blank is merged; the
    // leading blank stays.
    QString extensions = secureExtentionsLineEdit->text().toLower();
    extensions.replace(QLatin1Char('.'), QLatin1Char(' '));
    extensions.replace(QStringLiteral("  "), QStringLiteral(" "));
    m_settings.SecureFileExt = extensions;

    // Emitted last, so that receivers find all the new values in place.
    emit m_settings.ImpostazioniChanged();
    return true;
}
