#pragma once

#include "dlgbase.h"
#include "idapplicazione.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "parametrinuovofile.h"

#include <QLocale>
#include <QString>

class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;

// TODO(issue 62): the new-file dialogs in their full form (countries, languages, the
// template preview); these first versions offer what a new document needs.
//
// "Create new file": the document kind by group, and for it the templates of the catalogue
// (the lines of the "*.cfg" files of the templates folder) plus the entry for a blank file.
// After acceptance either GetTemplateFile() names the chosen template, or it is empty and
// GetKind() and GetLocale() give the blank document to make. Owned by its parent.
class DlgKivCartellaCreaNuova : public DlgBase
{
    Q_OBJECT
public:
    DlgKivCartellaCreaNuova(const ListaContCampo &templates, QWidget *parent = nullptr);

    [[nodiscard]] QString GetTemplateFile() const;
    [[nodiscard]] IdApplicazione GetKind() const;
    [[nodiscard]] QLocale GetLocale() const { return QLocale(); }

private slots:
    void groupChanged();
    void kindChanged();

private:
    ListaContCampo m_lines;
    ListaContCampo m_kinds;
    ListaContCampo m_templates;
    QString m_countries;
    QComboBox *m_group = nullptr;
    QComboBox *m_kind = nullptr;
    QListWidget *m_templateList = nullptr;
};

// "Outline to create new file": the decimals of the amounts (hidden in the conversion mode;
// the foreign-currency decimals only for kinds with a foreign currency) and the address
// columns of the accounts table for the kinds that offer them. Edits its own copy of the
// parameters, read back with GetParams() after acceptance.
class DlgKivCartellaImpostazioniNuova : public DlgBase
{
    Q_OBJECT
public:
    DlgKivCartellaImpostazioniNuova(const ParametriNuovoFile &params, QWidget *parent = nullptr,
                                    bool hideDecimals = false);

    [[nodiscard]] ParametriNuovoFile GetParams() const { return m_params; }

public slots:
    void accept() override;

private:
    ParametriNuovoFile m_params;
    QSpinBox *m_decimals = nullptr;
    QSpinBox *m_foreignDecimals = nullptr;
    QCheckBox *m_addressColumns = nullptr;
};

// The document manager's new-file dialogs shown over the active window.
class NewFileDialogsWidgets final : public KivCartMgr::NewFileDialogs
{
public:
    bool ChooseNewFile(const ListaContCampo &templates, QString &templateFile,
                       IdApplicazione &kind, QLocale &locale) override;
    bool EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals) override;
};
