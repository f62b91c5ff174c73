#pragma once

#include "contcampo.h"
#include "intestazionefile.h"
#include "listarighe.h"

#include <QSet>
#include <QString>

#include <array>
#include <functional>

class DatiDefTabStampa;
class KDTabDati;
class KivCartella;
class StruTabella;
class StruVista;
class TipoDatoCampo;
class TipoDefCampo;
class TipoFile;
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
    // A file that another holder keeps open, or the document's own file when another
    // program has changed it since the document read or last wrote it, is not replaced
    // ("File is open by another program"): its changes would be lost without a word.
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
    // The document as a file at fileName, atomically; nothing but the file changes. With
    // blocco, the new file is held for writing by blocco before it takes the target's place,
    // so that the book is never free between a save and the holder's next one; a new file
    // that cannot be held is not put in place. With nonAperto, it tells whether the failure
    // came before any byte was written: the file could not be created or opened.
    [[nodiscard]] static bool ScriviFile(KivCartella &cartella, const QString &fileName,
                                         TipoFile *blocco = nullptr, bool *nonAperto = nullptr);

    [[nodiscard]] KivCartella *GetCartella() const { return m_cartella; }
    [[nodiscard]] const IntestazioneFile &GetIntestazione() const { return m_intestazione; }

    // Writers.
    [[nodiscard]] bool ScriviCartella();
    [[nodiscard]] bool ScriviImpostazioni();
    [[nodiscard]] bool ScriviSezioneVuota();
    [[nodiscard]] bool ScriviListaRighe(const ListaRighe &lista);
    [[nodiscard]] bool ScriviRiga(const TipoRiga &riga);
    // How the rows of large lists are put into bytes for writing: by `lavoratori` threads
    // besides the writing one, for lists of `soglia` rows or more, in lots of `righePerLotto`
    // rows; the file is the same byte for byte. lavoratori -1 (the default) chooses from the
    // processor count and puts the rest back to their defaults; 0 writes every row on the
    // writing thread.
    static void SetCodificaParallela(int lavoratori, int soglia = -1, int righePerLotto = -1);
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
    // How the cells of large row lists are decoded: by `lavoratori` threads besides the
    // reading one, for lists whose stored counter reaches `soglia` rows, in batches of
    // `righePerLotto` rows. lavoratori -1 (the default) chooses from the processor count and
    // puts the rest back to their defaults; 0 decodes every list on the reading thread.
    static void SetDecodificaParallela(int lavoratori, int soglia = -1, int righePerLotto = -1);
    [[nodiscard]] bool LeggiRiga(TipoRiga &riga);
    [[nodiscard]] bool LeggiTabella(KDTabDati &tabella);
    [[nodiscard]] bool LeggiDataUnit(KDTabDati &tabella);
    [[nodiscard]] bool LeggiStruttura(StruTabella &struttura);
    [[nodiscard]] bool LeggiVista(StruVista &vista);
    [[nodiscard]] bool LeggiStampa(DatiDefTabStampa &stampa);
    [[nodiscard]] bool LeggiCampo(TipoDefCampo &campo);
    [[nodiscard]] bool LeggiTipoCampo(TipoDatoCampo &tipo);

    // ---- Files of the old formats 0, 300 ("3.00") and 400 ("4.00") ----------------------
    // (filecartella_vecchi.cpp) The same records as the current format with fewer keys and
    // older meanings; what each reader takes is written beside it. The converter that turns
    // the document read into a current one is installed by the layer above
    // (KivCartMgr::SetOldFormatConverter); without it these formats are refused.

    // The loader's document; a conversion may put a new one in its place (the caller
    // destroys the one handed in).
    void SetCartella(KivCartella *cartella) { m_cartella = cartella; }
    // The stream of the load, for the converter.
    [[nodiscard]] TipoFileParsec *GetFile() const { return m_file; }
    // The settings records of types 10 to 19 of an old settings section, one slot per type.
    [[nodiscard]] const ContCampo &GetCampiVecchi(int tipo) const;
    // The system-key rows an old settings section carried (the main window's placement).
    [[nodiscard]] const ListaRighe &GetRigheChiaviVecchie() const { return m_righe; }
    // Whether an old reader has already asked for and checked the document's password, so
    // the open does not ask a second time.
    [[nodiscard]] bool IsPasswordVerificata() const { return m_passwordVerificata; }

    [[nodiscard]] bool LeggiCartella300();
    [[nodiscard]] bool LeggiImpostazioni300();
    [[nodiscard]] bool LeggiTabella300(KDTabDati &tabella);
    [[nodiscard]] bool LeggiDataUnit300(KDTabDati &tabella);
    [[nodiscard]] bool LeggiListaRighe300(ListaRighe &lista);
    [[nodiscard]] bool LeggiRiga300(TipoRiga &riga);
    [[nodiscard]] bool LeggiStruttura300(StruTabella &struttura);
    [[nodiscard]] bool LeggiVista300(StruVista &vista);
    [[nodiscard]] bool LeggiCampo300(TipoDefCampo &campo);
    [[nodiscard]] bool LeggiStampa300(DatiDefTabStampa &stampa);
    [[nodiscard]] bool LeggiCartella400();
    [[nodiscard]] bool LeggiImpostazioni400();
    [[nodiscard]] bool LeggiTabella400(KDTabDati &tabella);
    [[nodiscard]] bool LeggiDataUnit400(KDTabDati &tabella);
    [[nodiscard]] bool LeggiListaRighe400(ListaRighe &lista);
    [[nodiscard]] bool LeggiRiga400(TipoRiga &riga);
    [[nodiscard]] bool LeggiStruttura400(StruTabella &struttura);
    [[nodiscard]] bool LeggiVista400(StruVista &vista);
    [[nodiscard]] bool LeggiCampo400(TipoDefCampo &campo);

    // The old column numbers of every table in the ranges of the current ones (10-49 by
    // 1000, 50-99 by 1300, 512-1023 by 3584), then the system table's own columns and its
    // current column list. The kind-specific renumbering is the converter's.
    static void RinumeraColonne(KivCartella &cartella);
    // The column numbers a table uses anywhere (column list, views, key columns, rows): a
    // renumbering walks every row, so it renames only these.
    [[nodiscard]] static QSet<int> ColonneUsate(const KDTabDati &tabella);
    // A VAT-report document (property 2000 "DICHIVA") had its marker in column 1350 of the
    // transactions; it moves to 1351 in both row lists of table 103.
    static void SpostaMarcaDichiva(KivCartella &cartella);
    // The row style code of an old style number 0 to 11 (size, bold, italic).
    [[nodiscard]] static int StileDaVecchio(int stileVecchio);
    // An old view number 2 to 29 is 10 higher today.
    [[nodiscard]] static int NumeroVistaDaVecchio(int numero);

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
    // The section loop above for the old readers, which live in another file.
    [[nodiscard]] bool LeggiSezioneVecchia(int tipoApertura, const std::function<Esito(int)> &gestore,
                                           bool *chiusa = nullptr);
    [[nodiscard]] bool LeggiCartellaVecchia(bool formato300);
    [[nodiscard]] bool LeggiTabellaVecchia(KDTabDati &tabella, bool formato300);
    [[nodiscard]] bool LeggiListaRigheVecchia(ListaRighe &lista, bool formato300);
    [[nodiscard]] bool LeggiVistaVecchia(StruVista &vista, bool formato300);
    [[nodiscard]] bool LeggiCampoVecchio(TipoDefCampo &campo, bool formato300);
    [[nodiscard]] bool LeggiStrutturaVecchia(StruTabella &struttura, bool formato300);
    [[nodiscard]] bool LeggiDataUnitVecchia(KDTabDati &tabella, bool formato300);
    [[nodiscard]] bool LeggiRigaVecchia(TipoRiga &riga, bool formato300);
    // Reads the next record; notes the end of the file, which the stream reads as an
    // all-zero record without moving.
    [[nodiscard]] bool Avanza();
    void SegnaPosizione();

    [[nodiscard]] bool Scrivi(const ContCampo &campi, int tipo);
    [[nodiscard]] bool ApriSezione(int tipo);
    void ChiudiSezione();

    class DecodificaRighe;
    [[nodiscard]] bool ScriviRigheInParallelo(const ListaRighe &lista, int lavoratori,
                                              int righePerLotto);

    KivCartella *m_cartella = nullptr;
    TipoFileParsec *m_file = nullptr;
    // The file the user is saving to, named in the progress text; the stream may write a
    // temporary file that takes its place only when whole. Empty: the stream's own file.
    QString m_nomeDestinazione;
    // While a large list is read: takes the rows' cells to decode them on other threads.
    DecodificaRighe *m_decodifica = nullptr;
    IntestazioneFile m_intestazione;
    ListaRighe m_righe;
    std::array<ContCampo, NumeroCampiVecchi> m_campiVecchi;
    bool m_fineFile = false;
    bool m_passwordVerificata = false;
};
