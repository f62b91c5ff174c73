#pragma once

#include "dlgbase.h"
#include "ui_dlginputboxlista.h"

#include <QModelIndex>
#include <QString>

class KivPairModel;
class ListaContCampo;

// "Select value": the user picks one value from a list of key and text pairs and the caller
// reads back the key of the chosen row. The list comes as a pick list (the dialog builds its
// own model) or as a pair model the caller owns. Help opens the topic given, else the
// dialog's own. Built on the stack by the caller and run with exec(); GUI thread only.
class DlgInputBoxLista : public DlgBase, protected Ui::DlgInputBoxLista
{
    Q_OBJECT
public:
    // An empty message hides the message line.
    explicit DlgInputBoxLista(const QString &message, QWidget *parent = nullptr);
    // A non-empty title replaces "Select value".
    DlgInputBoxLista(const QString &title, const QString &message, const QString &helpId,
                     QWidget *parent = nullptr);

    void SetListaValori(const ListaContCampo &lista);
    // Not owned; null changes nothing.
    void SetModelloValori(KivPairModel *model);
    // A key no row has changes nothing.
    void SelezionaChiave(const QString &key);
    void SetValueEditVisible(bool visible);
    void SetValore(const QString &text);
    [[nodiscard]] QString GetValore() const;
    // Empty when no row is current.
    [[nodiscard]] QString GetChiaveSelezionata() const;

protected slots:
    void helpRequested() override;
    void ListaValoriCurrentChanged(const QModelIndex &current);
    void ListaValoriDoubleClick(const QModelIndex &current);

private:
    void Costruisci(const QString &message);
    void UsaModello(KivPairModel *model);

    KivPairModel *m_model = nullptr;
    QString m_helpId;
};
