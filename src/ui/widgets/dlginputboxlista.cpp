/*
 * Lets the user choose a row of a key and value list, and shows the value of the current row in a
 * line edit that can also be set and read by itself. Both constructors build the form through
 * Costruisci; the list is then supplied as data or as a ready model, and both ways end in
 * UsaModello. SelezionaChiave works only after that.
 */
#include "dlginputboxlista.h"

#include "contexthelp.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"

DlgInputBoxLista::DlgInputBoxLista(const QString &message, QWidget *parent) : DlgBase(parent)
{
    Costruisci(message);
}

DlgInputBoxLista::DlgInputBoxLista(const QString &title, const QString &message,
                                   const QString &helpId, QWidget *parent)
    : DlgBase(parent), m_helpId(helpId)
{
    Costruisci(message);
    // Set after the form is built, so that it replaces the form's title; an empty title leaves
    // that one in place.
    if (!title.isEmpty())
        setWindowTitle(title);
}

void DlgInputBoxLista::Costruisci(const QString &message)
{
    setupUi(this);
    messageLabel->setText(message);
    messageLabel->setVisible(!message.isEmpty());
    connect(valuesListView, &QListView::doubleClicked, this,
            &DlgInputBoxLista::ListaValoriDoubleClick);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgInputBoxLista::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgInputBoxLista::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgInputBoxLista::helpRequested);
}

void DlgInputBoxLista::SetListaValori(const ListaContCampo &lista)
{
    auto *model = new KivPairModel(this);
    model->kivFillListaCc(lista, nullptr);
    UsaModello(model);
}

void DlgInputBoxLista::SetModelloValori(KivPairModel *model)
{
    // A null model is ignored and the list stays as it was. The view takes no ownership of a
    // model, so the caller's must outlive its use here.
    if (model)
        UsaModello(model);
}

void DlgInputBoxLista::UsaModello(KivPairModel *model)
{
    m_model = model;
    valuesListView->setModel(model);
    valuesListView->setModelColumn(1);
    // Marks the current row as chosen (none): otherwise the view makes the first row current
    // when it takes the focus, and OK would hand back a key the user never chose.
    valuesListView->setCurrentIndex(QModelIndex());
    // Each setModel gives the view a new selection model, so the connection is made here for every
    // model.
    connect(valuesListView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DlgInputBoxLista::ListaValoriCurrentChanged);
}

void DlgInputBoxLista::SelezionaChiave(const QString &key)
{
    if (!m_model)
        return;
    const int row = m_model->kivFindRowFromKey(key);
    // Making the row current also copies its value into the line edit, so a text of the caller's
    // own must be set after this call. An unknown key changes nothing.
    if (row >= 0)
        valuesListView->setCurrentIndex(m_model->index(row, 1));
}

void DlgInputBoxLista::SetValueEditVisible(bool visible)
{
    valueLineEdit->setVisible(visible);
}

void DlgInputBoxLista::SetValore(const QString &text)
{
    valueLineEdit->setText(text);
}

QString DlgInputBoxLista::GetValore() const
{
    return valueLineEdit->text();
}

// The key follows the current row alone; text typed into the line edit does not alter it.
QString DlgInputBoxLista::GetChiaveSelezionata() const
{
    const QModelIndex current = valuesListView->currentIndex();
    if (!m_model || !current.isValid())
        return QString();
    return m_model->kivGetKey(current.row());
}

void DlgInputBoxLista::helpRequested()
{
    if (m_helpId.isEmpty())
        DlgBase::helpRequested();
    else
        OpenHelpTopic(m_helpId);
}

void DlgInputBoxLista::ListaValoriCurrentChanged(const QModelIndex &current)
{
    if (m_model && current.isValid())
        valueLineEdit->setText(m_model->kivGetValue(current.row()));
}

void DlgInputBoxLista::ListaValoriDoubleClick(const QModelIndex &)
{
    accept();
}
