#pragma once

#include "dlgbase.h"

class KivComboBox;
class KivPairModel;
class QDialogButtonBox;
class QLineEdit;
class StruVista;
class TipoDefCampo;

// "New column [<view>]": names a prepared column definition and chooses its data type before
// the Columns setup adds it. The record changes only when OK passes the name checks, so a
// refused name keeps the dialog open and the record untouched. The pointers stay the
// caller's and must outlive the dialog. Run modally with exec(); GUI thread only.
class DlgNuovoCampo : public DlgBase
{
    Q_OBJECT
public:
    DlgNuovoCampo(TipoDefCampo *column, StruVista *columns, QWidget *parent = nullptr);

    virtual QString GetDlgTitle() const;

public slots:
    virtual void AggiornaDatiDialog();
    virtual bool LeggiDatiDialog();
    void NameChanged();

private:
    TipoDefCampo *m_column;
    StruVista *m_columns;
    // The Xml name follows the first changed name only.
    bool m_autoFill = true;
    KivPairModel *m_types = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_xmlName = nullptr;
    KivComboBox *m_type = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

class StruTabella;

// "New view": names a prepared copy of a view before the Views setup adds it. The view name
// is kept as typed, the Xml name in identifier form. Same lifetime rules as DlgNuovoCampo.
class DlgNuovaVista : public DlgBase
{
    Q_OBJECT
public:
    DlgNuovaVista(StruVista *view, StruTabella *table, QWidget *parent = nullptr);

    virtual QString GetDlgTitle() const;

public slots:
    virtual void AggiornaDatiDialog();
    virtual bool LeggiDatiDialog();
    void NameChanged();

private:
    StruVista *m_view;
    StruTabella *m_table;
    bool m_autoFill = true;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_xmlName = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
