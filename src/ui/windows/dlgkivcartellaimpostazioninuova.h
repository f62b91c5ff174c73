#pragma once

#include "dlgbase.h"
#include "listacontcampo.h"
#include "parametrinuovofile.h"
#include "ui_dlgkivcartellaimpostazioninuova.h"

class KivPairModel;

// "Outline to create new file": the language, the decimals of amounts, the rounding method and
// the address columns of the accounts table of a new document. Edits its own copy of the
// parameters, read back with GetParametri() after acceptance. The converters of old files hide
// the decimals, which the converted file keeps.
// On the stack of its caller, run with exec(); GUI thread only.
class DlgKivCartellaImpostazioniNuova : public DlgBase, public Ui::DlgKivCartellaImpostazioniNuova
{
    Q_OBJECT
public:
    DlgKivCartellaImpostazioniNuova(const ParametriNuovoFile &params, QWidget *parent = nullptr);
    ~DlgKivCartellaImpostazioniNuova() override;

    [[nodiscard]] const ParametriNuovoFile &GetParametri() const { return m_params; }
    void NascondiDecimali(bool hide);

protected slots:
    bool LeggiDatiDialog();
    void AggiornaDatiDialog();

private:
    ParametriNuovoFile m_params;
    ListaContCampo m_lingue;
    ListaContCampo m_arrotondamenti;
    KivPairModel *m_modelLingue = nullptr;
    KivPairModel *m_modelArrotondamenti = nullptr;
};
