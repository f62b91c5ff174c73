#pragma once

// Helpers shared by the conversions of old document files (conversione*.cpp).

#include "appglobals.h"
#include "appmsg.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <functional>
#include <memory>

namespace kiv::conv {

// A document made by a conversion and not (yet) handed out; deleting it is the conversion's.
using CartellaPropria = std::unique_ptr<KivCartella>;

inline ContBase *Conta(KivCartella &cartella)
{
    return dynamic_cast<ContBase *>(cartella.GetAction());
}

// The rows of the table (and its memorized rows), each changed by f.
inline void ModificaRighe(KDTabDati *tabella, bool anche_memorizzate,
                          const std::function<void(TipoRiga &)> &f)
{
    if (!tabella)
        return;
    ListaRighe righe = tabella->GetRighe();
    for (int i = 0; i < righe.GetCount(); ++i) {
        TipoRiga riga = righe.At(i);
        f(riga);
        righe.SetRiga(i, riga);
    }
    tabella->SetRighe(righe);
    if (!anche_memorizzate)
        return;
    ListaRighe memorizzate = tabella->GetRigheMemorizzate();
    for (int i = 0; i < memorizzate.GetCount(); ++i) {
        TipoRiga riga = memorizzate.At(i);
        f(riga);
        memorizzate.SetRiga(i, riga);
    }
    tabella->SetRigheMemorizzate(memorizzate);
}

inline void RimuoviColonnaDalleRighe(KDTabDati *tabella, int colonna)
{
    if (!tabella)
        return;
    ListaRighe righe = tabella->GetRighe();
    righe.RemoveCampoAll(colonna);
    tabella->SetRighe(righe);
    ListaRighe memorizzate = tabella->GetRigheMemorizzate();
    memorizzate.RemoveCampoAll(colonna);
    tabella->SetRigheMemorizzate(memorizzate);
}

// "File conversion from version: %1", with the message display switched on.
inline void AnnunciaConversione(const QString &versione, KivCartella *cartella)
{
    if (MsgMgr *msgMgr = kiv::GetDocumentMsgMgr()) {
        msgMgr->SetMsgDisplay(true);
        msgMgr->AddMsg(AppMsg(AppMsg::CONVERSIONE_VER).AddArg(versione), cartella);
    }
}

// The outline dialog in its conversion mode (no decimals fields); without the dialogs of the
// widget layer the conversion counts as cancelled.
inline bool ChiediParametri(ParametriNuovoFile &parametri)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartMgr::NewFileDialogs *dialoghi = manager ? manager->GetNewFileDialogs() : nullptr;
    return dialoghi && dialoghi->EditNewFileParams(parametri, true);
}

inline CartellaPropria NuovaCartella(const ParametriNuovoFile &parametri)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    return CartellaPropria(manager ? manager->NuovaCartella(parametri) : nullptr);
}

// The cash book's cost-centre VAT options when any transaction carries a cost-centre value
// (columns 1020 to 1022).
void AttivaOpzioniIvaCassa(ContBase *logica, const KDTabDati *movimenti);
// The double entry's three setting maps from the old settings records of types 14, 12 and 13.
void ImpostaMappeDoppia(ContBase *logica, const FileCartella &loader);
// The amount columns rounded to the document's decimals, then the currency headers renewed.
void ArrotondaImporti(KivCartella &cartella, ContBase *logica);
// The old address book's setting maps (types 11, 13, 12, 14) with keys 27 and 28 of the first
// two set to the default and minimum font sizes and the old column numbers of the other two
// renumbered.
void MappeRubrica(KivCartella &cartella, const FileCartella &loader);
// Exchange rates of the old sign convention: a zero rate becomes "-1", any other changes sign;
// a double entry's column 1019 goes from these rows.
void ConvertiCambi(KivCartella &cartella, bool doppia);

} // namespace kiv::conv
