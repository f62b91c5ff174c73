#pragma once

#include "dlgbase.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "ui_dlgimportafile.h"

#include <QModelIndex>
#include <QString>

class ContBase;
class KivCartella;
class KivPairModel;

// "Import to accounting": what to import (transactions, accounts, categories, VAT codes or
// exchange rates), the built-in format or an enabled import script, the file or the clipboard
// and the encoding. It imports nothing: after an accepted exec() the caller reads the results
// and runs the importer.
//
// The choices are remembered inside the accounting document (system keys of the section
// "DLG_IMPORTACONTA"), so they travel with the file. The dialog edits a copy of those rows; OK
// takes over only the combination confirmed, Cancel leaves the document as it was.
// Modal, on the stack of the accounting window's import command; GUI thread only.
class DlgImportaFile : public DlgBase, public Ui::DlgImportaFile
{
    Q_OBJECT
public:
    // What is imported: the task codes of the script filters.
    enum Tipo : int
    {
        TipoConti = 2,
        TipoCategorie = 3,
        TipoMovimenti = 4,
        TipoCambi = 5,
        TipoCodiciIva = 6,
    };
    // The format id of every script entry.
    static constexpr int FormatoScript = 51;

    DlgImportaFile(ContBase &cont, QWidget *parent = nullptr);
    ~DlgImportaFile() override;

    // Results, meaningful after exec() returned 1.
    [[nodiscard]] int GetTipo() const { return m_tipo; }
    [[nodiscard]] int GetIdFormato() const { return m_idFormato; }
    [[nodiscard]] QString GetIdVoce() const { return m_idVoce; }
    // Absolute; empty when the clipboard is used and no file was named.
    [[nodiscard]] QString GetNomeFile() const { return m_nomeFile; }
    [[nodiscard]] bool IsUtf8() const { return m_utf8; }
    [[nodiscard]] bool IsUseClipboard() const { return m_useClipboard; }
    [[nodiscard]] QString GetIdScript() const { return m_idScript; }
    [[nodiscard]] QString GetFiltroFile() const { return m_filtroFile; }
    // The format entries of the current kind, in the order shown.
    [[nodiscard]] const ListaContCampo &GetVoci() const { return m_voci; }

    // The system-key key under which a kind/format/script combination is remembered.
    [[nodiscard]] static QString ChiaveCombinazione(int tipo, int idFormato,
                                                    const QString &idScript);

public slots:
    virtual void AggiornaDatiDialog();

protected slots:
    void CmOk();
    void CmGestisciFiltri();
    void CmImportaCambi(bool checked);
    void CmImportaCat(bool checked);
    void CmImportaCodIva(bool checked);
    void CmImportaConti(bool checked);
    void CmImportaMovimenti(bool checked);
    void CmButtonSfoglia();
    void CmSelChangeTipo(const QModelIndex &index);
    void CmUseClipboard(int state);
    bool LeggiDatiDialog();
    void RiempiLista_Scripts();
    void RiempiLista_TipoCambi();
    void RiempiLista_TipoCat();
    void RiempiLista_TipoCodIva();
    void RiempiLista_TipoConti();
    void RiempiLista_TipoMov();

private:
    void CambiaTipo(int tipo, bool checked);
    void LeggiVoce(int row);
    [[nodiscard]] QString Chiave() const;
    [[nodiscard]] KivCartella *Documento() const;

    ContBase &m_cont;
    const QString m_sezione;
    int m_tipo = TipoMovimenti;
    int m_idFormato = 0;
    QString m_idVoce;
    QString m_filtroFile;
    QString m_nomeFile;
    bool m_utf8 = false;
    bool m_useClipboard = false;
    QString m_idScript;
    ListaContCampo m_voci;
    KivPairModel *m_model = nullptr;
    ListaRighe m_copia;
};
