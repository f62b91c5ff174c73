#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"

#include <QString>
#include <QStringList>
#include <QVector>

class ContaDatiBase;
class ContBase;
class DatiBaseCartella;
class KivPairModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The pages of an accounting's properties dialog that edit the accounting itself: the headers,
// the period and the basic currency ("Accounting"), and the options ("Options"), and the
// company address ("Address"). Each edits copies of the document's base data and accounting
// data (not owned) that the window applies after OK. A field the user left as it was filled
// keeps its stored value exactly, whatever form the stored text has: the file's content never
// changes through a page the user only looked at. Children of their dialog; GUI thread only.

// "Accounting": the two header texts, the opening and closing date in the user's date form
// and the basic currency, chosen from the program's currency list or typed. A date that cannot
// be read makes the page refuse OK, naming each such date; an empty date is accepted.
class TabContBaseBase : public TabWidgetBase
{
    Q_OBJECT
public:
    TabContBaseBase(DatiBaseCartella *datiBase, ContaDatiBase *datiConta, QWidget *parent);

    // The program's currencies as pick-list entries (key 1 the code, key 3 its text); empty
    // when the program has no currency list.
    static void CaricaListaDivise(ListaContCampo &list);
    // Appends an entry showing code alone unless code is empty or already a key.
    static void AggiungiSeManca(ListaContCampo &list, const QString &code);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // The result of the last check of the dates, not a new one.
    bool ValuesValid() override;
    QStringList ValuesErrors() override;
    bool VerificaDate();

private:
    // A typed date in stored form; false when it is no date (out then holds what was read).
    static bool LeggiData(const QString &text, QString &out);

    DatiBaseCartella *datiBase;
    ContaDatiBase *datiConta;
    ListaContCampo listaDivise;
    KivPairModel *modelDivise = nullptr;
    bool valid = true;
    QString errorText;

    QLineEdit *headerLeftLineEdit = nullptr;
    QLineEdit *headerRightLineEdit = nullptr;
    QLineEdit *openingDateLineEdit = nullptr;
    QLineEdit *closingDateLineEdit = nullptr;
    QComboBox *basicCurrencyComboBox = nullptr;
    QLabel *basicCurrencyLabel = nullptr;

    QString inizioMostrato;
    QString fineMostrata;
    int rigaDivisaMostrata = -1;
    QString testoDivisaMostrato;
};

// "Options": whether transactions need a date, manual recalculation, the previous year's file
// and its smart fill, the minus as segment separator and, in a cash book, the cost centres'
// sign following the category.
class TabContBaseOpzioni : public TabWidgetBase
{
    Q_OBJECT
public:
    TabContBaseOpzioni(ContaDatiBase *datiConta, ContBase *cont, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void BrowsePreviousYear();

private:
    ContaDatiBase *datiConta;
    ContBase *cont;
    QCheckBox *dateRequiredCheckBox = nullptr;
    QCheckBox *recalculateManuallyCheckBox = nullptr;
    QLineEdit *previousYearFileLineEdit = nullptr;
    QPushButton *previousYearFileBrowseButton = nullptr;
    QCheckBox *previousYearSmartFillChekBox = nullptr;
    QCheckBox *minusAsSegmentSeparatorCheckBox = nullptr;
    QCheckBox *recordCostCentersAccordingToCategoryCheckBox = nullptr;
};

// "Address": the company's address, fourteen texts stored as typed.
class TabContBaseIndirizzi : public TabWidgetBase
{
    Q_OBJECT
public:
    // The base data are not used.
    TabContBaseIndirizzi(DatiBaseCartella *datiBase, ContaDatiBase *datiConta, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    struct Campo
    {
        QLineEdit *edit;
        QString ContaDatiBase::*field;
    };
    ContaDatiBase *datiConta;
    QVector<Campo> campi;
};
