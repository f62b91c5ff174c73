#pragma once

#include "contcampo.h"

#include <QString>

#include <array>

class ContBase;
class FileCartella;
class KDTabDati;
class KivCartella;
class KivCartMgr;
class ParametriNuovoFile;

// The conversions of document files written by the program's old versions: the formats 0 and
// 300 ("3.00") and 400 ("4.00"), read by the file layer's old readers (FileCartella), and the
// headerless version-2 files (LettoreVersione2). What the file layer cannot do without the
// document kinds is here: the steps that set the members of the accounting logics and the
// moves of the kinds' columns. The file layer reaches it through the two hooks Installa puts
// on the document manager.
//
// A converted document is marked converted and modified, so that closing it asks to save it;
// saving writes the current format under the old name. The old file is only ever read. Every
// failure makes the open fail (the manager reports "Invalid file format"), never crash; a
// document made here and not handed out is destroyed here.
//
// Stateless; GUI thread.
class ConversioneFileVecchi final
{
public:
    ConversioneFileVecchi() = delete;

    // Puts both hooks on the manager (the old-format converter of FileCartella::Carica and
    // the version-2 reader of the open sequence).
    static void Installa(KivCartMgr &manager);
    // The same on the program's document manager.
    static void Installa();
    // The old-format hook: by the header's format version.
    [[nodiscard]] static bool Converti(FileCartella &loader);

    // ---- "3.00" -------------------------------------------------------------------------
    [[nodiscard]] static bool Converti300(FileCartella &loader);
    [[nodiscard]] static bool TrasferisciDati300(KivCartella &nuova, KivCartella &vecchia,
                                                 const FileCartella &loader);

    // ---- "4.00" -------------------------------------------------------------------------
    [[nodiscard]] static bool Converti400(FileCartella &loader);
    [[nodiscard]] static bool ConvertiInPosto400(KivCartella &cartella, const FileCartella &loader);
    static void DatiBaseDaChiavi(KivCartella &cartella, const FileCartella &loader);
    static void NomiDaRiferimento(KivCartella &cartella, KivCartella &riferimento);
    static void TabellaCambiDaDatiBase(KivCartella &cartella, KivCartella &riferimento);

    // ---- Version 2 ----------------------------------------------------------------------
    // The converted document with one reference for the caller, or null.
    [[nodiscard]] static KivCartella *ConvertiVersione2(const QString &fileName);

    // ---- Shared steps -------------------------------------------------------------------
    // The accounting's own column renumbering after the engine's (FileCartella::
    // RinumeraColonne): the lock, VAT and credit-card columns of tables 103, 120 and 111, and
    // the currency columns of a double entry's accounts.
    static void RinumeraColonneConta(KivCartella &cartella);
    // Each transaction with a VAT code takes the code's amount type (VatCodes 1018 into
    // Transactions 1131), when the accounting does not let the user set it per transaction.
    static void CopiaAliquoteIva(ContBase *logica);
    // The settings records of types 11 to 14 of an old settings section into the address
    // book's four setting maps, in member order: the label layouts of print settings 0 and 1,
    // then their field arrangements. False when the document is not an address book.
    static bool ImpostaMappeRubrica(KivCartella &cartella, const std::array<ContCampo, 4> &mappe);
};
