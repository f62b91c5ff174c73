#pragma once

#include "dlgbase.h"
#include "listacontcampo.h"

class KivPairModel;
class QComboBox;
class QRadioButton;

// "Copy email list": whether the addresses of all rows or of the selected rows are copied,
// and the delimiter put between them. Edits the caller's two values, which are written only
// when the user presses Copy (the delimiter only when it changed); a delimiter the list does
// not know shows, and becomes, the first one. Without a selected range the selected-rows
// choice is disabled. Built on the stack and run with exec(); GUI thread only.
class DlgCopiaEmail : public DlgBase
{
    Q_OBJECT
public:
    DlgCopiaEmail(QString &delimiter, bool &selectedOnly, QWidget *parent = nullptr);

protected slots:
    void AggiornaDatiDialog();
    void CaricaListaSeparatori();
    bool LeggiDatiDialog();

private:
    QString &m_delimiter;
    bool &m_selectedOnly;
    ListaContCampo m_separatori;
    KivPairModel *m_model = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_selected = nullptr;
    QComboBox *m_delimiters = nullptr;
};
