#pragma once

#include "dlgbase.h"
#include "listacontcampo.h"
#include "ui_dlgimpostazionibase.h"

#include <QString>

class ImpostazioniBase;
class KivPairModel;
class QAbstractButton;

// Appends the program languages for a combo box: column 1 the locale name, columns 3 and 4 the
// label. With a default locale name, first a row "0" standing for the default language (the
// language module of that locale); then one row per language module; then, when a current
// locale name is given that no module has, a row for it. Nothing without the language service.
void BuildLanguageList(ListaContCampo &list, const QString &defaultLocaleName,
                       const QString &currentLocaleName, bool withEnglishName);

// "Program options": the user's program-wide preferences, edited in place in the settings
// object. A language chosen and Restore Defaults act at once, OK writes the other controls
// back and announces the change; nothing is written to the settings store here.
// Modal, on the stack of the main window's command; GUI thread only.
class DlgImpostazioniBase : public DlgBase, public Ui::DlgImpostazioniBase
{
    Q_OBJECT
public:
    DlgImpostazioniBase(ImpostazioniBase &settings, QWidget *parent = nullptr);
    ~DlgImpostazioniBase() override;

    [[nodiscard]] KivPairModel *GetLanguageModel() const { return m_languageModel; }

protected slots:
    void ButtonBoxClicked(QAbstractButton *button);
    void ProgrammLanguageChanged(int row);
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void RestoreDefault();

private:
    ListaContCampo m_languages;
    ImpostazioniBase &m_settings;
    KivPairModel *m_languageModel = nullptr;
    // The font family as the settings hold it: a font the system substitutes is shown under
    // another name, and keeps its own unless the user picks another one.
    QString m_fontName;
};
