#pragma once

#include "dlgbase.h"
#include "idapplicazione.h"
#include "listacontcampo.h"
#include "ui_dlgkivcartellacreanuova.h"

#include <QLocale>
#include <QModelIndex>
#include <QString>

class KivPairModel;

// "Create new file": a group of file types, a file type, a country and either one of the
// example files the template catalogues offer for them or a blank file. The catalogue lines
// are those read from the "*.cfg" files of the program's examples folder.
// On the stack of the new-file command, run with exec(); GUI thread only.
class DlgKivCartellaCreaNuova : public DlgBase, public Ui::DlgKivCartellaCreaNuova
{
    Q_OBJECT
public:
    DlgKivCartellaCreaNuova(const ListaContCampo &templates, QWidget *parent = nullptr);
    ~DlgKivCartellaCreaNuova() override;

    // The chosen example's file; empty for a blank file.
    [[nodiscard]] QString GetFileEsempio() const { return m_fileEsempio; }
    [[nodiscard]] IdApplicazione GetTipoFile() const { return m_tipoFile; }
    // The language of a blank file: from the country's codes, else the program's language.
    [[nodiscard]] QLocale GetLocaleNazione() const;
    [[nodiscard]] QString GetChiaveNazione() const { return m_chiaveNazione; }

protected slots:
    void AggiornaListBoxApp();
    void AggiornaListBoxGruppi();
    void AggiornaListBoxEsempi();
    void AggiornaListBoxNazioni();
    void CmDblClickListaEsempi(const QModelIndex &index);
    void CmSelChangeListaGruppi(const QModelIndex &index);
    void CmSelChangeListaNazioni(int row);
    void CmSelChangeListaApp(const QModelIndex &index);
    void CmSelChangeListaEsempi(const QModelIndex &index);

private:
    IdApplicazione m_tipoFile;
    int m_gruppo = 0;
    QString m_chiaveNazione;
    QString m_fileEsempio;
    ListaContCampo m_modelli;
    ListaContCampo m_gruppi;
    ListaContCampo m_applicazioni;
    ListaContCampo m_nazioni;
    ListaContCampo m_esempi;
    KivPairModel *m_modelGruppi = nullptr;
    KivPairModel *m_modelApplicazioni = nullptr;
    KivPairModel *m_modelNazioni = nullptr;
    KivPairModel *m_modelEsempi = nullptr;
};
