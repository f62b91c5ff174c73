#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"

#include <QString>

class DatiBaseCartella;
class KivPairModel;
class QComboBox;
class QLabel;
class QLineEdit;

// The pages of a document's own properties that every properties dialog shows: the two header
// texts ("File properties"), the document's language ("Other") and its password ("Password").
// Each edits a copy of the document's base data (not owned) that its dialog's caller applies
// after OK. Children of their dialog; GUI thread only.

// "File properties": the left and right header texts, stored as typed.
class TabKivCartellaBase : public TabWidgetBase
{
    Q_OBJECT
public:
    TabKivCartellaBase(DatiBaseCartella *datiBase, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    DatiBaseCartella *datiBase;
    QLineEdit *headerLeftLineEdit = nullptr;
    QLineEdit *headerRightLineEdit = nullptr;
};

// "Other": the document's current language, chosen among the program's language modules (and
// the document's own language, which may have none), and the language the document was
// created in, shown only. Only a language the user picked is written back, so an untouched
// page leaves the stored locale exactly as it was.
class TabKivCartellaVaria : public TabWidgetBase
{
    Q_OBJECT
public:
    TabKivCartellaVaria(DatiBaseCartella *datiBase, QWidget *parent);

    // The program's language modules as pick-list rows (key 1 the locale name, keys 3 and 4
    // the label), plus a row for currentName when no module has exactly that name.
    static void ListaLingue(ListaContCampo &list, const QString &currentName);
    // A language's label: its module's own name with the English one in brackets when they
    // differ; without a module, the language's English and native names as Qt knows them.
    static QString NomeLingua(const QLocale &locale);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    DatiBaseCartella *datiBase;
    ListaContCampo listaLingue;
    KivPairModel *modelLingue = nullptr;
    QComboBox *currentLanguageComboBox = nullptr;
    QLineEdit *creationLanguageLineEdit = nullptr;
    int rigaMostrata = -1;
};

// "Password": the old password (needed only when the document has one), the new one and its
// confirmation. The record keeps only the password's hashed form, so the old one is checked
// through the record and the new one handed to it; the typed texts are never kept, logged or
// shown, and the fields are emptied whenever the page fills. A wrong old password or two
// different new ones make the page refuse the OK with its red message. With nothing typed the
// page stores nothing.
class TabKivCartellaPassword : public TabWidgetBase
{
    Q_OBJECT
public:
    TabKivCartellaPassword(DatiBaseCartella *datiBase, QWidget *parent);

    bool ValuesChanged() override;
    bool ValuesValid() override;
    QStringList ValuesErrors() override;

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void setPasswordEdited();

private:
    bool VerificaPassword();
    void SvuotaCampi();

    DatiBaseCartella *datiBase;
    QLineEdit *oldPasswordConfirmLineEdit = nullptr;
    QLineEdit *newPasswordLineEdit = nullptr;
    QLineEdit *newPasswordConfirmLineEdit = nullptr;
    QLabel *errorMessageLabel = nullptr;
    bool edited = false;
    bool valid = true;
    QString errorText;
    // The stored password's check is slow on purpose: it runs again only when the old
    // password's field has changed, not on every key in the other two.
    QString oldChecked;
    bool oldCheckedValid = false;
    bool oldMatches = false;
};
