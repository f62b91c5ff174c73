#pragma once

#include "contcampo.h"
#include "intestazionefile.h"
#include "listarighe.h"

#include <QString>

#include <array>

class DatiDefTabStampa;
class KDTabDati;
class KivCartella;
class StruTabella;
class StruVista;
class TipoDatoCampo;
class TipoDefCampo;
class TipoFileParsec;
class TipoRiga;

// One load or one save of a document file: the 100-byte header, then the document as nested
// sections of records (TipoFileParsec). Writers open a section, raise the stream's write level,
// write its content and lower the level; readers take the section's opener as the current
// record and return with the first record after the section current.
//
// Reading trusts nothing: a record that does not read fails the load at once, and a document
// whose closing record never comes (a file cut short) is refused, never taken as complete.
//
// Holds the document and the stream without owning either; one object per load or save, on
// the GUI thread.
class FileCartella final
{
public:
    // Record and section types.
    enum : int
    {
        SEZ_CARTELLA = 1102,
        SEZ_LISTARIGHE = 1102,
        SEZ_IMPOSTAZIONI = 1103,
        SEZ_RIGA = 1103,
        SEZ_VISTA = 1104,
        SEZ_CAMPO = 1105,
        SEZ_STRUTTURA = 1106,
        SEZ_DATAUNIT = 1110,
        SEZ_TIPOCAMPO = 1110,
        SEZ_TABELLA = 1111,
        SEZ_STAMPA = 1111,
        SEZ_LOGICA = 1115,
        REC_FINE = 9999
    };

    static constexpr int NumeroListeCartella = 5;
    static constexpr int NumeroCampiVecchi = 10;
    // Every document written tells older programs that they cannot read it.
    static constexpr const char *VersioneMinimaLettura = "5.0.11";

    FileCartella(KivCartella *cartella, TipoFileParsec *file);

    // The header from the document, then its contents. False at the first failing record;
    // what was written stays in the stream for the caller to discard.
    [[nodiscard]] bool Salva();
    // Reads the header and the contents of a version-500 file into the (new, empty)
    // document. A file of a later sub-version posts AppMsg 69 and is read; a later major
    // version posts AppMsg 70 and fails; older versions, which need a conversion this object
    // does not hold, fail without a message. Contents that do not read (a damaged record, a
    // file cut short) fail without a message too: the caller reports the file as invalid.
    [[nodiscard]] bool Carica();
    // The document's after-load steps; false, with the later steps skipped, when the document
    // has no system table.
    [[nodiscard]] bool CompletaCaricamento();

    // ---- Saving a document --------------------------------------------------------------
    // The document's save operations. Every write is atomic: the file is written beside a
    // temporary name, synced and renamed over the target, so a failure leaves the previous
    // file as it was and the document modified.

    // SaveAs under the document's own name, with messages and backup.
    [[nodiscard]] static bool Save(KivCartella &cartella);
    // Writes the document under fileName (keeping the file it replaces as ".bak" when asked
    // and the settings want backups); on success the document is bound and locked to that
    // name, not modified, not read-only, not converted, and its automatic copy is deleted.
    [[nodiscard]] static bool SaveAs(KivCartella &cartella, const QString &fileName,
                                     bool showMessages, bool makeBackup);
    // A separate copy under NomeCopiaAutomatica, or over the document's previous copy, which
    // stays as it was when the new one cannot be written; the document's state is not touched.
    [[nodiscard]] static bool SaveAutoCopy(KivCartella &cartella);
    // True when there is no automatic copy or it was deleted; else the name is kept for a
    // later attempt.
    static bool DeleteAutoCopy(KivCartella &cartella);
    // The first free name of an automatic copy of a document saved as fileName: "auto_backup"
    // before the file name in its folder, then "auto_backup(2) " to "auto_backup(9) ". A
    // document without folder gets "auto_backup.ac2" in CartellaCopieAutomatiche. Empty when
    // all nine names exist.
    [[nodiscard]] static QString NomeCopiaAutomatica(const QString &fileName);
    // The user's own folder for automatic copies of documents without a folder, created
    // readable by the user only; empty when it cannot be made.
    [[nodiscard]] static QString CartellaCopieAutomatiche();
    // The document as a file at fileName, atomically; nothing but the file changes.
    [[nodiscard]] static bool ScriviFile(KivCartella &cartella, const QString &fileName);

    [[nodiscard]] KivCartella *GetCartella() const { return m_cartella; }
    [[nodiscard]] const IntestazioneFile &GetIntestazione() const { return m_intestazione; }

    // Writers.
    [[nodiscard]] bool ScriviCartella();
    [[nodiscard]] bool ScriviImpostazioni();
    [[nodiscard]] bool ScriviSezioneVuota();
    [[nodiscard]] bool ScriviListaRighe(const ListaRighe &lista);
    [[nodiscard]] bool ScriviRiga(const TipoRiga &riga);
    [[nodiscard]] bool ScriviTabella(const KDTabDati &tabella);
    [[nodiscard]] bool ScriviDataUnit(const KDTabDati &tabella);
    [[nodiscard]] bool ScriviStruttura(const StruTabella &struttura);
    [[nodiscard]] bool ScriviVista(const StruVista &vista);
    [[nodiscard]] bool ScriviStampa(const DatiDefTabStampa &stampa);
    [[nodiscard]] bool ScriviCampo(const TipoDefCampo &campo);
    [[nodiscard]] bool ScriviTipoCampo(const TipoDatoCampo &tipo);

    // Readers: each expects its opener as the current record (else true, nothing read).
    [[nodiscard]] bool LeggiCartella();
    [[nodiscard]] bool LeggiImpostazioni();
    [[nodiscard]] bool SaltaSezione();
    [[nodiscard]] bool LeggiListaRighe(ListaRighe &lista);
    [[nodiscard]] bool LeggiRiga(TipoRiga &riga);
    [[nodiscard]] bool LeggiTabella(KDTabDati &tabella);
    [[nodiscard]] bool LeggiDataUnit(KDTabDati &tabella);
    [[nodiscard]] bool LeggiStruttura(StruTabella &struttura);
    [[nodiscard]] bool LeggiVista(StruVista &vista);
    [[nodiscard]] bool LeggiStampa(DatiDefTabStampa &stampa);
    [[nodiscard]] bool LeggiCampo(TipoDefCampo &campo);
    [[nodiscard]] bool LeggiTipoCampo(TipoDatoCampo &tipo);

private:
    // What a section reader's handler did with the current record.
    enum class Esito
    {
        Ignorato, // not the section's: the next record is read
        Letto,    // a plain record, used: the next record is read
        Avanzato, // a nested section, read: the record after it is already current
        Fine,     // the closing record: the section ends with success
        Errore
    };

    template <typename Gestore>
    [[nodiscard]] bool LeggiSezione(int tipoApertura, Gestore &&gestore, bool *chiusa = nullptr);
    // Reads the next record; notes the end of the file, which the stream reads as an
    // all-zero record without moving.
    [[nodiscard]] bool Avanza();
    void SegnaPosizione();

    [[nodiscard]] bool Scrivi(const ContCampo &campi, int tipo);
    [[nodiscard]] bool ApriSezione(int tipo);
    void ChiudiSezione();

    KivCartella *m_cartella = nullptr;
    TipoFileParsec *m_file = nullptr;
    IntestazioneFile m_intestazione;
    ListaRighe m_righe;
    std::array<ContCampo, NumeroCampiVecchi> m_campiVecchi;
    bool m_fineFile = false;
};
