#include "filecartella.h"

#include "appglobals.h"
#include "appmsg.h"
#include "cprogrversion.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "datideftabstampa.h"
#include "fileatomico.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "languagedll.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofileparsec.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <sys/mman.h>
#endif

namespace {

constexpr int kRecord1 = 1;
constexpr int kRecord2 = 2;
constexpr int kRecord3 = 3;
constexpr int kRecord4 = 4;
constexpr int kRecord5 = 5;

// Flags go through the integer setter like every other number: absent reads as false.
void SetFlag(ContCampo &campi, int colonna, bool flag)
{
    campi.SetInt(colonna, flag ? 1 : 0);
}

bool GetFlag(const ContCampo &campi, int colonna)
{
    return campi.GetInt(colonna) != 0;
}

QString GetTesto(const ContCampo &campi, int colonna)
{
    return campi[colonna];
}

// The table offers its structure only for reading, and assigning a structure keeps the
// target's properties (they belong to the table); the properties read from the file have no
// other way in, and dropping them would lose them at the next save.
void ImpostaProprietaStruttura(KDTabDati &tabella, const ContCampo &proprieta)
{
    const_cast<StruTabella &>(tabella.GetStruttura()).Properties = proprieta;
}

// A large book fills tens of megabytes of small blocks, and a new process pays a page fault
// for every 4 KB page of them the first time it is touched. The room the rows will take is
// taken from the heap beforehand and marked for huge pages, then given back: the rows then
// fill it with one fault per 2 MB. With the C library of GNU systems a block below its
// mapping threshold comes from the heap, and freeing one mapped block raises that threshold
// to the block's size (and the heap's trim threshold to twice that), which the two pieces
// below stay under; given back, the room stays with the heap for the rows. Elsewhere, or when
// the system offers no huge pages, nothing changes but a few calls.
void PreparaMemoriaPerRighe(qint64 dimensioneFile)
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr size_t kMega = size_t(1) << 20;
    constexpr size_t kPagina = 2 * kMega;
    constexpr size_t kPezzo = 30 * kMega;
    constexpr qint64 kMinimo = 8 * qint64(kMega);
    if (dimensioneFile < kMinimo)
        return;
    // Rows take about one and a half times the bytes of their file; two pieces at most.
    const size_t voluto = std::min<size_t>(size_t(dimensioneFile) * 3 / 2, 2 * kPezzo);
    // Through a volatile pointer: a compiler may otherwise drop the pair of calls.
    void *volatile mappato = std::malloc(kPezzo + kMega);
    std::free(mappato);
    std::vector<void *> pezzi;
    for (size_t preso = 0; preso < voluto; preso += kPezzo) {
        void *pezzo = std::malloc(kPezzo);
        if (pezzo == nullptr)
            break;
        pezzi.push_back(pezzo);
        const auto inizio = reinterpret_cast<std::uintptr_t>(pezzo);
        const std::uintptr_t primo = (inizio + kPagina - 1) & ~std::uintptr_t(kPagina - 1);
        const std::uintptr_t fine = (inizio + kPezzo) & ~std::uintptr_t(kPagina - 1);
        if (fine > primo)
            ::madvise(reinterpret_cast<void *>(primo), fine - primo, MADV_HUGEPAGE);
    }
    // The highest first, so that each joins the free top of the heap as it is given back.
    for (auto it = pezzi.rbegin(); it != pezzi.rend(); ++it)
        std::free(*it);
#else
    Q_UNUSED(dimensioneFile);
#endif
}

void AvanzaProgresso()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

} // namespace

FileCartella::FileCartella(KivCartella *cartella, TipoFileParsec *file)
    : m_cartella(cartella), m_file(file)
{
    if (m_cartella) {
        const IdApplicazione tipo = m_cartella->GetDatiBase().tipoFile;
        m_intestazione.gruppo = tipo.GetGroup();
        m_intestazione.applicazione = tipo.GetNumber();
        m_intestazione.versioneApplicazione = tipo.GetVersion();
    }
}

// ---- Record helpers --------------------------------------------------------------------------

bool FileCartella::Scrivi(const ContCampo &campi, int tipo)
{
    return m_file->ScriviRecord(campi, tipo);
}

bool FileCartella::ApriSezione(int tipo)
{
    if (!m_file->ApriSezione(tipo))
        return false;
    ++m_file->livelloScrittura;
    return true;
}

void FileCartella::ChiudiSezione()
{
    --m_file->livelloScrittura;
}

bool FileCartella::Avanza()
{
    const qint64 prima = m_file->GetPosizione();
    if (!m_file->LeggiRecord())
        return false;
    // The stream answers the end of the file with an all-zero record and does not move; a
    // real record always moves it by its head at least.
    m_fineFile = m_file->GetPosizione() == prima;
    return true;
}

void FileCartella::SegnaPosizione()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->SetActualCount(static_cast<long>(m_file->GetPosizione()));
}

template <typename Gestore>
bool FileCartella::LeggiSezione(int tipoApertura, Gestore &&gestore, bool *chiusa)
{
    if (chiusa)
        *chiusa = false;
    if (m_fineFile || m_file->record.tipo != tipoApertura)
        return true;
    const int livelloApertura = m_file->record.livello;
    if (!Avanza())
        return false;
    const int livello = m_file->record.livello;
    // A record no deeper than the opener is not its content: the section is empty and that
    // record belongs to the caller.
    if (livello <= livelloApertura)
        return true;
    while (!m_fineFile && m_file->record.livello >= livello) {
        Esito esito = Esito::Ignorato;
        if (m_file->record.livello == livello)
            esito = gestore(static_cast<int>(m_file->record.tipo));
        switch (esito) {
        case Esito::Errore:
            return false;
        case Esito::Fine:
            // The closing record ends the outermost section: nothing follows it to read.
            if (chiusa)
                *chiusa = true;
            return true;
        case Esito::Avanzato:
            break;
        case Esito::Ignorato:
        case Esito::Letto:
            if (!Avanza())
                return false;
            break;
        }
    }
    return true;
}

bool FileCartella::LeggiSezioneVecchia(int tipoApertura, const std::function<Esito(int)> &gestore,
                                       bool *chiusa)
{
    return LeggiSezione(tipoApertura, gestore, chiusa);
}

// ---- Load and save entries -------------------------------------------------------------------

bool FileCartella::Salva()
{
    if (!m_cartella || !m_file)
        return false;
    m_intestazione.versioneFormato = IntestazioneFile::VersioneFormatoCorrente;
    m_intestazione.sottoversioneFormato = 0;
    if (!IntestazioneFile::ScriviIntestazione(*m_file, m_intestazione))
        return false;
    return ScriviCartella();
}

bool FileCartella::Carica()
{
    if (!m_cartella || !m_file)
        return false;
    if (!IntestazioneFile::LeggiIntestazione(*m_file, m_intestazione))
        return false;
    // The state of the file as it is read: a save finds out from it whether another program
    // has changed the file since.
    const TipoFile::Impronta impronta = m_file->ImprontaAperta();
    const qint32 versione = m_intestazione.versioneFormato;
    const qint32 sottoversione = m_intestazione.sottoversioneFormato;
    const QString testoVersione =
        QString::number(versione) + QLatin1Char('.') + QString::number(sottoversione);
    MsgMgr *msgMgr = kiv::GetDocumentMsgMgr();

    m_file->SetVersioneFormato(versione);
    m_fineFile = false;
    if (!Avanza())
        return false;

    const qint64 dimensione = TipoFile::DimensioneFile(m_file->GetNomeFile());
    WaitToolOperation progresso(static_cast<long>(dimensione));
    PreparaMemoriaPerRighe(dimensione);
    bool letto = false;
    if (versione == IntestazioneFile::VersioneFormatoCorrente) {
        if (sottoversione != 0 && msgMgr)
            msgMgr->AddMsg(AppMsg(AppMsg::VERSIONEPIURECENTE).AddArg(testoVersione));
        // Contents that do not read are reported by the caller, which names the file.
        letto = LeggiCartella();
    }
    // Formats 0, 300 and 400 are read and converted by the converter the layer above
    // installed; without it they are refused like any other version this load cannot read.
    const bool vecchio300 = (versione == 0 || versione == 300) && sottoversione == 0;
    if (vecchio300 || versione == 400) {
        const KivCartMgr *manager = ToolMgr::GetCartMgr();
        if (manager && manager->GetOldFormatConverter()) {
            m_cartella->SetConverted(true);
            letto = manager->GetOldFormatConverter()(*this);
            // A converted document stays modified after opening, whatever became of it.
            if (m_cartella)
                m_cartella->SetModified(true);
        }
    }
    if (static_cast<quint32>(versione) >
            static_cast<quint32>(IntestazioneFile::VersioneFormatoCorrente) &&
        msgMgr)
        msgMgr->AddMsg(AppMsg(AppMsg::VERSIONEPIURECENTENUM).AddArg(testoVersione));
    if (!letto)
        return false;
    if (!CompletaCaricamento())
        return false;
    m_cartella->GetFile().SetImprontaLetta(impronta);
    return true;
}

bool FileCartella::CompletaCaricamento()
{
    if (!m_cartella)
        return false;
    if (!m_cartella->AttachSystemTable())
        return false;
    m_cartella->LeggiDatiBase();
    m_cartella->CompleteLoading();
    return true;
}

// ---- Writers ---------------------------------------------------------------------------------

namespace {

constexpr int kSogliaCodifica = 4096;
constexpr int kRighePerLottoCodifica = 256;
// Putting a row into bytes costs about twice what writing its bytes costs: more workers than
// this wait for the writing thread.
constexpr int kMaxLavoratoriCodifica = 3;
// Lots put together ahead of the one being written, for each worker: bounds the bytes held.
constexpr int kLottiAvantiPerLavoratore = 4;

struct ImpostazioneCodifica
{
    int lavoratori = -1;
    int soglia = kSogliaCodifica;
    int righePerLotto = kRighePerLottoCodifica;
};

ImpostazioneCodifica &Codifica()
{
    static ImpostazioneCodifica impostazione;
    return impostazione;
}

int LavoratoriCodifica(int righe)
{
    const ImpostazioneCodifica &impostazione = Codifica();
    if (righe < impostazione.soglia || impostazione.lavoratori == 0)
        return 0;
    if (impostazione.lavoratori > 0)
        return impostazione.lavoratori;
    // One worker per processor besides the writing thread's: on two processors the one worker
    // puts rows into bytes while the writing thread writes them (100,000 rows saved in 81 ms
    // instead of 180).
    const int processori = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(0, std::min(processori - 1, kMaxLavoratoriCodifica));
}

// The bytes ScriviRiga writes for the row with its opener at `livello`; `apertura` is the
// opener already put into bytes (the same for every row).
void CodificaRiga(QByteArray &out, const TipoRiga &riga, int livello, const QByteArray &apertura)
{
    out.append(apertura);
    // The row's numbers by column, as ScriviRiga sets them; put into bytes without a container
    // of texts, which cost more than the rest of the row.
    const int numeri[8] = {riga.GetIntero2(), riga.GetIntero3(), riga.GetProtezione(),
                           riga.GetFlag(),    riga.GetStile(),   riga.GetNumero(),
                           riga.GetStato(),   riga.GetIntero1()};
    const int contenuto = livello + 1;
    TipoFileParsec::CodificaRecordInteri(out, numeri, 8, kRecord1, contenuto);
    TipoFileParsec::CodificaRecord(out, riga.CampiValori(), kRecord2, contenuto);
    if (riga.CampiSecondari().count() > 0)
        TipoFileParsec::CodificaRecord(out, riga.CampiSecondari(), kRecord3, contenuto);
    if (riga.GetCampi3().count() > 0)
        TipoFileParsec::CodificaRecord(out, riga.GetCampi3(), kRecord4, contenuto);
    if (riga.GetCampi4().count() > 0)
        TipoFileParsec::CodificaRecord(out, riga.GetCampi4(), kRecord5, contenuto);
}

// Lots of rows put into bytes by workers, in order, at most a ring of lots ahead of the one
// the writing thread takes. The writing thread never waits for a lot no worker has taken: it
// puts that one together itself.
class CodificaLotti
{
public:
    CodificaLotti(int lavoratori, int lotti, int anello, std::function<void(int, QByteArray &)> codifica)
        : m_codifica(std::move(codifica)), m_lotti(lotti), m_anello(anello),
          m_pronto(size_t(anello), -1), m_byte(size_t(anello))
    {
        try {
            for (int w = 0; w < lavoratori; ++w)
                m_thread.emplace_back([this] { Lavora(); });
        } catch (const std::system_error &) {
            // Out of threads: those started work, or the writing thread does it all.
        }
    }
    ~CodificaLotti()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_fine = true;
        }
        m_sveglia.notify_all();
        for (std::thread &thread : m_thread)
            thread.join();
    }
    CodificaLotti(const CodificaLotti &) = delete;
    CodificaLotti &operator=(const CodificaLotti &) = delete;

    // The bytes of lot b, which the caller may take; the lots before it are done with.
    QByteArray Prendi(int b)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_scritto != b) {
            m_scritto = b;
            m_sveglia.notify_all();
        }
        const size_t posto = size_t(b % m_anello);
        if (b >= m_prossimo) {
            // No worker took it: put together here, outside the lock.
            m_prossimo = b + 1;
            lock.unlock();
            QByteArray byte;
            m_codifica(b, byte);
            return byte;
        }
        m_finito.wait(lock, [&] { return m_pronto[posto] == b; });
        m_pronto[posto] = -1;
        QByteArray byte;
        byte.swap(m_byte[posto]);
        m_sveglia.notify_all();
        return byte;
    }

private:
    void Lavora()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_sveglia.wait(lock, [this] {
                return m_fine || (m_prossimo < m_lotti && m_prossimo < m_scritto + m_anello &&
                                  m_pronto[size_t(m_prossimo % m_anello)] == -1);
            });
            if (m_fine)
                return;
            const int b = m_prossimo++;
            lock.unlock();
            QByteArray byte;
            m_codifica(b, byte);
            lock.lock();
            const size_t posto = size_t(b % m_anello);
            m_byte[posto].swap(byte);
            m_pronto[posto] = b;
            m_finito.notify_all();
        }
    }

    const std::function<void(int, QByteArray &)> m_codifica;
    const int m_lotti;
    const int m_anello;
    std::mutex m_mutex;
    std::condition_variable m_sveglia;
    std::condition_variable m_finito;
    // The next lot to be taken by a worker, the lot being written; per place of the ring the
    // lot whose bytes wait in it (-1: none).
    int m_prossimo = 0;
    int m_scritto = 0;
    bool m_fine = false;
    std::vector<int> m_pronto;
    std::vector<QByteArray> m_byte;
    std::vector<std::thread> m_thread;
};

} // namespace

void FileCartella::SetCodificaParallela(int lavoratori, int soglia, int righePerLotto)
{
    ImpostazioneCodifica &impostazione = Codifica();
    impostazione.lavoratori = lavoratori;
    impostazione.soglia = lavoratori >= 0 && soglia >= 0 ? soglia : kSogliaCodifica;
    impostazione.righePerLotto =
        lavoratori >= 0 && righePerLotto > 0 ? righePerLotto : kRighePerLottoCodifica;
}

bool FileCartella::ScriviRigheInParallelo(const ListaRighe &lista, int lavoratori,
                                          int righePerLotto)
{
    const int righe = lista.GetCount();
    const int livello = m_file->livelloScrittura;
    QByteArray apertura;
    TipoFileParsec::CodificaApertura(apertura, SEZ_RIGA, livello);
    const int lotti = (righe + righePerLotto - 1) / righePerLotto;
    // Workers read only the list, a copy no one else writes while they run.
    const auto codifica = [&](int b, QByteArray &byte) {
        const int fine = std::min(righe, (b + 1) * righePerLotto);
        byte.reserve(int(std::min<qint64>(qint64(fine - b * righePerLotto) * 512, 1 << 24)));
        for (int i = b * righePerLotto; i < fine; ++i)
            CodificaRiga(byte, lista.At(i), livello, apertura);
    };
    CodificaLotti codificati(lavoratori, lotti,
                             std::max(2, lavoratori * kLottiAvantiPerLavoratore), codifica);
    WaitTool *tool = WaitTool::Instance();
    for (int b = 0; b < lotti; ++b) {
        const QByteArray byte = codificati.Prendi(b);
        if (!m_file->ScriviBlocco(byte.constData(), byte.size()) || m_file->errore != 0)
            return false;
        if (tool)
            tool->Step(std::min(righe, (b + 1) * righePerLotto) - b * righePerLotto);
    }
    return true;
}

bool FileCartella::ScriviCartella()
{
    if (!m_cartella)
        return false;
    if (!ApriSezione(SEZ_CARTELLA))
        return false;

    ContCampo record;
    record.SetInt(1, m_cartella->GetMainTableId());
    record.SetInt(2, m_cartella->GetDocumentFlag());
    if (!Scrivi(record, kRecord1))
        return false;

    // A stored highest-writer text that reads as a plain number of 4901 or more is a build
    // number of an old program, not a version: ours replaces it.
    record = ContCampo();
    record.SetString(1, m_cartella->GetVersionCreated());
    record.SetString(2, GetProgramVersionString());
    record.SetString(3, GetHighestWriterVersion(m_cartella->GetVersionMaxSaved()));
    record.SetString(4, GetLowestReaderVersion(m_cartella->GetVersionMinReader()));
    if (!Scrivi(record, kRecord2))
        return false;

    // The VAT-report marker lives only until the document is first written.
    m_cartella->GetProperties().Cancella(2000);
    if (!Scrivi(m_cartella->GetProperties(), kRecord5))
        return false;

    if (!ScriviImpostazioni() || !ScriviSezioneVuota())
        return false;

    // The kind is what the reader places a list by: a list that lost it would be dropped.
    for (int tipo = 1; tipo <= NumeroListeCartella; ++tipo) {
        ListaRighe lista = *m_cartella->GetRowList(tipo);
        lista.SetTipo(tipo);
        if (!ScriviListaRighe(lista))
            return false;
    }

    {
        const int unita = m_cartella->GetDataUnitCount();
        WaitToolOperation progresso(
            AppMsg(AppMsg::SALVAFILE)
                .AddArg(m_nomeDestinazione.isEmpty() ? m_file->GetNomeFile() : m_nomeDestinazione)
                .GetText(),
            unita);
        for (int i = 0; i < unita; ++i) {
            const KivDataUnit *unit = m_cartella->DataUnitAt(i);
            if (unit && unit->IsTabDati() && (unit->IsPersistentRows() || unit->IsPersistent())) {
                if (!ScriviTabella(*static_cast<const KDTabDati *>(unit)))
                    return false;
            }
            AvanzaProgresso();
        }
    }

    if (!m_file->ScriviRecordVuoto(REC_FINE))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviImpostazioni()
{
    const DatiBaseCartella &dati = m_cartella->GetDatiBase();
    if (!ApriSezione(SEZ_IMPOSTAZIONI))
        return false;
    ContCampo record;
    record.SetString(10, dati.intestazione1);
    record.SetString(11, dati.intestazione2);
    record.SetInt(20, dati.decimaliImporto);
    record.SetString(21, dati.GetStoredPassword());
    record.SetInt(22, dati.arrotonda);
    record.SetInt(30, LangIdFromQLocale(dati.GetCurrentLocale()));
    const int creazione = LangIdFromQLocale(dati.GetCreationLocale());
    record.SetInt(31, creazione);
    record.SetInt(32, creazione);
    record.SetString(33, dati.GetCurrentLocale().name());
    record.SetString(34, dati.GetCreationLocale().name());
    record.SetString(35, dati.GetCreationLocale().name());
    if (!Scrivi(record, kRecord1))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviSezioneVuota()
{
    if (!m_file->ScriviRecordVuoto(SEZ_LOGICA))
        return false;
    ++m_file->livelloScrittura;
    const bool ok = Scrivi(ContCampo(), kRecord1);
    ChiudiSezione();
    return ok;
}

bool FileCartella::ScriviListaRighe(const ListaRighe &lista)
{
    if (!ApriSezione(SEZ_LISTARIGHE))
        return false;
    ContCampo record;
    record.SetInt(1, lista.GetCount());
    record.SetInt(2, lista.GetContatore());
    record.SetInt(3, lista.GetTipo());
    if (!Scrivi(record, kRecord1))
        return false;
    const int righe = lista.GetCount();
    WaitToolOperation progresso(righe);
    WaitTool *tool = WaitTool::Instance();
    const int lavoratori = LavoratoriCodifica(righe);
    if (lavoratori > 0) {
        if (!ScriviRigheInParallelo(lista, lavoratori, Codifica().righePerLotto))
            return false;
        ChiudiSezione();
        return true;
    }
    for (int i = 0; i < righe; ++i) {
        if (!ScriviRiga(lista.At(i)))
            return false;
        if (tool)
            tool->Step();
    }
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviRiga(const TipoRiga &riga)
{
    if (!ApriSezione(SEZ_RIGA))
        return false;
    ContCampo record;
    record.SetInt(8, riga.GetIntero1());
    record.SetInt(6, riga.GetNumero());
    record.SetInt(1, riga.GetIntero2());
    record.SetInt(2, riga.GetIntero3());
    record.SetInt(3, riga.GetProtezione());
    record.SetInt(7, riga.GetStato());
    record.SetInt(4, riga.GetFlag());
    record.SetInt(5, riga.GetStile());
    if (!Scrivi(record, kRecord1) || !Scrivi(riga.CampiValori(), kRecord2))
        return false;
    if (riga.CampiSecondari().count() > 0 && !Scrivi(riga.CampiSecondari(), kRecord3))
        return false;
    if (riga.GetCampi3().count() > 0 && !Scrivi(riga.GetCampi3(), kRecord4))
        return false;
    if (riga.GetCampi4().count() > 0 && !Scrivi(riga.GetCampi4(), kRecord5))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviTabella(const KDTabDati &tabella)
{
    if (!tabella.IsPersistentRows() && !tabella.IsPersistent())
        return true;
    if (!ApriSezione(SEZ_TABELLA) || !ScriviDataUnit(tabella))
        return false;
    ContCampo record;
    record.SetInt(1, tabella.GetKeyColumn2());
    SetFlag(record, 2, tabella.IsProtected());
    if (!Scrivi(record, kRecord1))
        return false;
    if (tabella.IsPersistentRows()) {
        // The kinds tell the reader which list is which; the table's own lists stay as they
        // are.
        ListaRighe memorizzate = tabella.GetRigheMemorizzate();
        memorizzate.SetTipo(ListaRighe::TIPO_RIGHEMEMORIZZATE);
        if (!ScriviListaRighe(memorizzate))
            return false;
        AvanzaProgresso();
        ListaRighe righe = tabella.GetRighe();
        righe.SetTipo(ListaRighe::TIPO_RIGHE);
        if (!ScriviListaRighe(righe))
            return false;
        AvanzaProgresso();
    }
    if (!ScriviStruttura(tabella.GetStruttura()))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviDataUnit(const KDTabDati &tabella)
{
    if (!ApriSezione(SEZ_DATAUNIT))
        return false;
    ContCampo record;
    record.SetInt(1, tabella.GetId());
    record.SetString(2, tabella.GetName());
    record.SetString(3, tabella.GetXmlName());
    record.SetString(4, tabella.GetHeaderName());
    record.SetString(5, tabella.GetDescription());
    SetFlag(record, 10, tabella.IsPersistentRows());
    SetFlag(record, 11, tabella.IsPersistent());
    SetFlag(record, 12, tabella.IsDerived());
    record.SetInt(21, tabella.GetFirstInteger());
    record.SetInt(22, tabella.GetExtractSourceId());
    record.SetInt(23, tabella.GetMemorizedSourceId());
    record.SetInt(24, tabella.GetDisplayGroup());
    if (!Scrivi(record, kRecord1) || !Scrivi(tabella.GetProperties(), kRecord5))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviStruttura(const StruTabella &struttura)
{
    if (!ApriSezione(SEZ_STRUTTURA))
        return false;
    ContCampo record;
    record.SetInt(1, struttura.GetCurrentView());
    record.SetInt(2, struttura.GetHeaderLines());
    if (!Scrivi(record, kRecord1) || !Scrivi(struttura.Properties, kRecord2))
        return false;
    for (int i = 0; i < struttura.GetViewCount(); ++i) {
        if (!ScriviVista(struttura.ViewAt(i)))
            return false;
    }
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviVista(const StruVista &vista)
{
    if (!ApriSezione(SEZ_VISTA))
        return false;
    ContCampo record;
    record.SetString(1, vista.Name);
    record.SetInt(2, vista.Number);
    SetFlag(record, 3, vista.Visible);
    record.SetString(4, vista.XmlName);
    SetFlag(record, 5, vista.System);
    if (!Scrivi(record, kRecord1) || !ScriviStampa(vista.DatiStampa))
        return false;
    for (int i = 0; i < vista.GetCount(); ++i) {
        if (!ScriviCampo(vista.At(i)))
            return false;
    }
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviStampa(const DatiDefTabStampa &stampa)
{
    if (!ApriSezione(SEZ_STAMPA))
        return false;
    ContCampo record;
    record.SetInt(1, stampa.nValore1);
    record.SetInt(2, stampa.nValore2);
    record.SetInt(3, stampa.nValore3);
    SetFlag(record, 4, stampa.stampaOrizzontale);
    record.SetInt(6, stampa.nZoom);
    record.SetInt(5, stampa.nValore4);
    if (!Scrivi(record, kRecord1))
        return false;

    record = ContCampo();
    record.SetInt(1, stampa.nMargineSinistro);
    record.SetInt(2, stampa.nMargineDestro);
    record.SetInt(3, stampa.nMargineSuperiore);
    record.SetInt(4, stampa.nMargineInferiore);
    if (!Scrivi(record, kRecord2))
        return false;

    // Keys 1 to 12 follow the flags after the shrink-to-printable-area flag, which is not
    // stored.
    record = ContCampo();
    for (int flag = DatiDefTabStampa::intestazioniFile; flag < DatiDefTabStampa::NumeroFlags;
         ++flag)
        SetFlag(record, flag, stampa.flags[static_cast<size_t>(flag)]);
    // An absent page-breaks key reads as true, so a cleared flag must be written as 0 or it
    // would come back set.
    if (!stampa.flags[DatiDefTabStampa::saltoPagina])
        record.SetString(DatiDefTabStampa::saltoPagina, QStringLiteral("0"));
    if (!Scrivi(record, kRecord3))
        return false;

    const auto testo = [&stampa](int indice) { return stampa.testi[static_cast<size_t>(indice)]; };
    record = ContCampo();
    record.SetString(1, testo(0));
    record.SetString(2, testo(1));
    if (!Scrivi(record, 10))
        return false;
    record = ContCampo();
    record.SetString(1, testo(2));
    record.SetString(2, testo(3));
    if (!Scrivi(record, 11))
        return false;
    record = ContCampo();
    record.SetString(1, testo(4));
    record.SetString(2, testo(5));
    if (!Scrivi(record, 12))
        return false;
    record = ContCampo();
    record.SetString(1, testo(6));
    if (!Scrivi(record, 13))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviCampo(const TipoDefCampo &campo)
{
    if (!ApriSezione(SEZ_CAMPO))
        return false;
    ContCampo record;
    record.SetString(1, campo.Name);
    record.SetString(16, campo.XmlName);
    record.SetString(2, campo.Header1);
    record.SetString(15, campo.Header2);
    record.SetString(3, campo.Description);
    record.SetString(4, campo.Format);
    record.SetInt(5, campo.Alignment);
    record.SetInt(14, campo.Style);
    SetFlag(record, 17, campo.ExcludeFromPrint);
    SetFlag(record, 6, campo.System);
    SetFlag(record, 7, campo.SystemProtected);
    record.SetInt(8, campo.WidthPx);
    record.SetInt(9, campo.Width);
    record.SetInt(10, campo.Number);
    SetFlag(record, 11, campo.Protected);
    SetFlag(record, 12, campo.Visible);
    SetFlag(record, 13, campo.WrapText);
    if (!Scrivi(record, kRecord1) || !Scrivi(campo.Properties, kRecord2) ||
        !ScriviTipoCampo(campo.DatoCampo))
        return false;
    ChiudiSezione();
    return true;
}

bool FileCartella::ScriviTipoCampo(const TipoDatoCampo &tipo)
{
    if (!ApriSezione(SEZ_TIPOCAMPO))
        return false;
    ContCampo record;
    record.SetString(1, tipo.MinValue);
    record.SetString(2, tipo.MaxValue);
    record.SetInt(3, tipo.Datatype);
    record.SetInt(4, tipo.MaxLength);
    record.SetInt(5, tipo.MinLength);
    record.SetInt(6, tipo.Decimals());
    SetFlag(record, 7, tipo.AllCaps);
    if (!Scrivi(record, kRecord1))
        return false;
    ChiudiSezione();
    return true;
}

// ---- Readers ---------------------------------------------------------------------------------

bool FileCartella::LeggiCartella()
{
    if (!m_cartella)
        return false;
    bool chiusa = false;
    // Each of the document's lists is written once; a second one would replace the first.
    std::array<bool, NumeroListeCartella + 1> liste{};
    const bool ok = LeggiSezione(
        SEZ_CARTELLA,
        [this, &liste](int tipo) {
            const ContCampo &campi = m_file->campi;
            switch (tipo) {
            case kRecord1:
                m_cartella->SetMainTableId(campi.GetInt(1));
                m_cartella->SetDocumentFlag(campi.GetInt(2));
                return Esito::Letto;
            case kRecord2:
                m_cartella->SetVersionCreated(GetTesto(campi, 1));
                m_cartella->SetVersionLastSaved(GetTesto(campi, 2));
                m_cartella->SetVersionMaxSaved(GetTesto(campi, 3));
                m_cartella->SetVersionMinReader(GetTesto(campi, 4));
                return Esito::Letto;
            case kRecord5: {
                ContCampo proprieta = campi;
                // Older files kept the writing version among the properties.
                if (m_cartella->GetVersionLastSaved().isEmpty() && !proprieta[1000].isEmpty())
                    m_cartella->SetVersionLastSaved(proprieta[1000]);
                proprieta.Cancella(1000);
                proprieta.Cancella(1001);
                m_cartella->GetProperties() = proprieta;
                return Esito::Letto;
            }
            case SEZ_LISTARIGHE: {
                ListaRighe lista;
                if (!LeggiListaRighe(lista))
                    return Esito::Errore;
                const int kind = lista.GetTipo();
                if (kind >= 1 && kind <= NumeroListeCartella) {
                    if (std::exchange(liste[static_cast<size_t>(kind)], true))
                        return Esito::Errore;
                    *m_cartella->GetRowList(kind) = lista;
                }
                return Esito::Avanzato;
            }
            case SEZ_IMPOSTAZIONI:
                return LeggiImpostazioni() ? Esito::Avanzato : Esito::Errore;
            case SEZ_LOGICA:
                return SaltaSezione() ? Esito::Avanzato : Esito::Errore;
            case SEZ_TABELLA: {
                auto tabella = std::make_unique<KDTabDati>(m_cartella, 0);
                if (!LeggiTabella(*tabella))
                    return Esito::Errore;
                m_cartella->AddDataUnit(tabella.release());
                return Esito::Avanzato;
            }
            case REC_FINE:
                return Esito::Fine;
            default:
                return Esito::Ignorato;
            }
        },
        &chiusa);
    // A document section that stops before its closing record is a file cut short: taking
    // it as complete would open a book with its last tables silently missing.
    return ok && chiusa;
}

bool FileCartella::LeggiImpostazioni()
{
    DatiBaseCartella dati = m_cartella->GetDatiBase();
    bool letto = false;
    const bool ok = LeggiSezione(SEZ_IMPOSTAZIONI, [this, &dati, &letto](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1:
            break;
        case kRecord5:
            dati.varLibereChiave = campi;
            letto = true;
            return Esito::Letto;
        case 6:
            dati.varLibereValore = campi;
            letto = true;
            return Esito::Letto;
        default:
            // Records 10 to 19 are the settings of older formats, kept for their conversion.
            if (tipo >= 10 && tipo < 10 + NumeroCampiVecchi) {
                m_campiVecchi[static_cast<size_t>(tipo - 10)] = campi;
                return Esito::Letto;
            }
            return Esito::Ignorato;
        }
        dati.intestazione1 = GetTesto(campi, 10);
        dati.intestazione2 = GetTesto(campi, 11);
        dati.decimaliImporto = campi.GetInt(20);
        dati.SetStoredPassword(GetTesto(campi, 21));
        dati.arrotonda = campi.GetInt(22);
        if (!GetTesto(campi, 33).isEmpty()) {
            dati.SetCurrentLocale(QLocale(GetTesto(campi, 33)));
            dati.SetCreationLocale(QLocale(GetTesto(campi, 34)));
            dati.SetDesiredLocale(QLocale(GetTesto(campi, 35)));
        } else {
            // Files written before locale names were stored carry only language ids.
            dati.SetCurrentLangId(campi.GetInt(30));
            dati.SetCreationLangId(campi.GetInt(31));
            const int desiderata = campi.GetInt(32);
            dati.SetDesiredLangId(desiderata != 0 ? desiderata : campi.GetInt(31));
        }
        letto = true;
        return Esito::Letto;
    });
    if (ok && letto)
        m_cartella->SetDatiBase(dati, nullptr);
    return ok;
}

bool FileCartella::SaltaSezione()
{
    const int tipo = m_file->record.tipo;
    return LeggiSezione(tipo, [](int) { return Esito::Ignorato; });
}

// ---- Cells of large lists decoded on other threads ------------------------------------------
//
// Turning a record's units into cells (a text and often an allocation per cell) is most of a
// large book's load. While the reading thread goes on through the file, workers decode the
// rows' cell records batch by batch; the rows are appended in file order once the list is
// read, each with the cells its records held, so the list is the same as a decoding read's.
// The records are checked before they are taken, so a damaged one fails the read as before.

namespace {

constexpr quint32 kTipiMappeRiga = (1u << kRecord2) | (1u << kRecord3) | (1u << kRecord4) |
                                   (1u << kRecord5);
constexpr int kSogliaDecodifica = 4096;
constexpr int kRighePerLotto = 512;
constexpr int kMaxLavoratori = 6;

struct ImpostazioneDecodifica
{
    int lavoratori = -1;
    int soglia = kSogliaDecodifica;
    int righePerLotto = kRighePerLotto;
};

ImpostazioneDecodifica &Decodifica()
{
    static ImpostazioneDecodifica impostazione;
    return impostazione;
}

int LavoratoriDecodifica()
{
    const int scelti = Decodifica().lavoratori;
    if (scelti >= 0)
        return scelti;
    // The reading thread keeps one processor busy; each other one takes a worker. On two
    // processors the one worker decoding while the thread reads opened 100,000 rows with their
    // table drawn in 219 ms instead of 303-324.
    const int processori = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(0, std::min(processori - 1, kMaxLavoratori));
}

} // namespace

void FileCartella::SetDecodificaParallela(int lavoratori, int soglia, int righePerLotto)
{
    ImpostazioneDecodifica &impostazione = Decodifica();
    impostazione.lavoratori = lavoratori;
    impostazione.soglia = lavoratori >= 0 && soglia >= 0 ? soglia : kSogliaDecodifica;
    impostazione.righePerLotto =
        lavoratori >= 0 && righePerLotto > 0 ? righePerLotto : kRighePerLotto;
}

class FileCartella::DecodificaRighe final : public TipoFileParsec::RaccoltaCampi
{
public:
    DecodificaRighe(int lavoratori, int righePerLotto)
        : m_lavoratori(lavoratori), m_righePerLotto(righePerLotto), m_corrente(new Lotto)
    {
    }

    ~DecodificaRighe() override { Ferma(); }

    DecodificaRighe(const DecodificaRighe &) = delete;
    DecodificaRighe &operator=(const DecodificaRighe &) = delete;

    void Prendi(int tipo, const quint16 *unita, int n) override
    {
        Lotto &lotto = *m_corrente;
        // A record taken and then skipped by the reader leaves nothing behind.
        lotto.unita.resize(m_inizioInSospeso);
        m_inizioInSospeso = lotto.unita.size();
        lotto.unita.insert(lotto.unita.end(), unita, unita + n);
        m_inSospeso = Voce{static_cast<int>(lotto.righe.size()), tipo, m_inizioInSospeso, n};
        m_haInSospeso = true;
    }

    void Usato() override
    {
        if (!m_haInSospeso)
            return;
        m_corrente->voci.push_back(m_inSospeso);
        m_haInSospeso = false;
        m_inizioInSospeso = m_corrente->unita.size();
    }

    // The row read, its cell records taken: it goes with its batch.
    void FineRiga(const TipoRiga &riga)
    {
        Lotto &lotto = *m_corrente;
        m_haInSospeso = false;
        lotto.unita.resize(m_inizioInSospeso);
        lotto.righe.push_back(riga);
        ++m_righe;
        if (static_cast<int>(lotto.righe.size()) >= m_righePerLotto)
            Invia();
    }

    [[nodiscard]] int Righe() const { return m_righe; }

    // Waits for every batch (the reading thread decodes those no worker has taken) and appends
    // the rows to lista in file order. False when a record does not decode.
    bool Consegna(ListaRighe &lista)
    {
        if (!m_corrente->righe.empty()) {
            // The last batch, never queued: no worker sees it.
            Decodifica(*m_corrente);
            m_corrente->fatto = true;
            m_lotti.push_back(std::move(m_corrente));
            m_corrente.reset(new Lotto);
        }
        for (;;) {
            Lotto *lotto = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_coda.empty())
                    break;
                lotto = m_coda.front();
                m_coda.pop_front();
            }
            Decodifica(*lotto);
            std::lock_guard<std::mutex> lock(m_mutex);
            lotto->fatto = true;
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_fatto.wait(lock, [this]() {
                return std::all_of(m_lotti.cbegin(), m_lotti.cend(),
                                   [](const std::unique_ptr<Lotto> &l) { return l->fatto; });
            });
        }
        Ferma();
        bool ok = true;
        for (const auto &lotto : m_lotti)
            ok = ok && lotto->ok;
        if (!ok)
            return false;
        lista.Reserve(lista.GetCount() + m_righe);
        for (const auto &lotto : m_lotti) {
            for (const TipoRiga &riga : lotto->righe)
                lista.AppendRiga(riga, false);
            lotto->righe.clear();
        }
        return true;
    }

private:
    struct Voce
    {
        int riga = 0;
        int tipo = 0;
        size_t inizio = 0;
        int n = 0;
    };

    struct Lotto
    {
        std::vector<TipoRiga> righe;
        std::vector<quint16> unita;
        std::vector<Voce> voci;
        std::vector<ContCampo> campi;
        bool fatto = false; // under the mutex once the batch is queued
        bool ok = true;
    };

    static void Decodifica(Lotto &lotto)
    {
        lotto.campi.resize(lotto.voci.size());
        std::vector<int> ultimoValori(lotto.righe.size(), -1);
        for (size_t i = 0; i < lotto.voci.size(); ++i) {
            const Voce &voce = lotto.voci[i];
            if (!lotto.campi[i].FromPackedArray(lotto.unita.data() + voce.inizio, voce.n))
                lotto.ok = false;
            if (voce.tipo == kRecord2)
                ultimoValori[static_cast<size_t>(voce.riga)] = static_cast<int>(i);
        }
        std::vector<quint16>().swap(lotto.unita);
        // Each row is made again here, around its main cells: its own data then lies beside
        // its cells, as a decoding read leaves them, instead of far from them in the reading
        // thread's heap; the walks over a book's rows (recheck, journal, save) read both.
        for (size_t r = 0; r < lotto.righe.size(); ++r) {
            TipoRiga &riga = lotto.righe[r];
            const int ultimo = ultimoValori[r];
            ContCampo valori = ultimo >= 0 ? lotto.campi[static_cast<size_t>(ultimo)]
                                           : riga.CampiValori();
            riga = TipoRiga(riga, std::move(valori));
        }
        for (size_t i = 0; i < lotto.voci.size(); ++i) {
            const Voce &voce = lotto.voci[i];
            TipoRiga &riga = lotto.righe[static_cast<size_t>(voce.riga)];
            const ContCampo &campi = lotto.campi[i];
            switch (voce.tipo) {
            case kRecord2:
                break; // the last one is the row's, set above
            case kRecord3:
                riga.SetCampiSecondari(campi);
                break;
            case kRecord4:
                riga.SetCampi3(campi);
                break;
            default:
                riga.SetCampi4(campi);
                break;
            }
        }
        std::vector<ContCampo>().swap(lotto.campi);
    }

    void Invia()
    {
        Lotto *lotto = m_corrente.get();
        m_lotti.push_back(std::move(m_corrente));
        m_corrente.reset(new Lotto);
        m_inizioInSospeso = 0;
        AvviaLavoratori();
        if (m_thread.empty()) {
            // No thread could be started: the batch is decoded at the end, here.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_coda.push_back(lotto);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_coda.push_back(lotto);
        }
        m_lavoro.notify_one();
    }

    void AvviaLavoratori()
    {
        if (m_avviati)
            return;
        m_avviati = true;
        for (int i = 0; i < m_lavoratori; ++i) {
            try {
                m_thread.emplace_back([this]() { Lavora(); });
            } catch (const std::system_error &) {
                break; // as many as the system gives
            }
        }
    }

    void Lavora()
    {
        for (;;) {
            Lotto *lotto = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_lavoro.wait(lock, [this]() { return m_stop || !m_coda.empty(); });
                if (m_coda.empty())
                    return;
                lotto = m_coda.front();
                m_coda.pop_front();
            }
            Decodifica(*lotto);
            {
                // Told under the lock: the reading thread may free the batch as soon as it
                // sees it done.
                std::lock_guard<std::mutex> lock(m_mutex);
                lotto->fatto = true;
                m_fatto.notify_all();
            }
        }
    }

    void Ferma()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            m_coda.clear();
        }
        m_lavoro.notify_all();
        for (std::thread &thread : m_thread)
            thread.join();
        m_thread.clear();
    }

    const int m_lavoratori;
    const int m_righePerLotto;
    std::unique_ptr<Lotto> m_corrente;
    std::vector<std::unique_ptr<Lotto>> m_lotti;
    Voce m_inSospeso;
    bool m_haInSospeso = false;
    size_t m_inizioInSospeso = 0;
    int m_righe = 0;
    bool m_avviati = false;

    std::mutex m_mutex;
    std::condition_variable m_lavoro;
    std::condition_variable m_fatto;
    std::deque<Lotto *> m_coda;
    bool m_stop = false;
    std::vector<std::thread> m_thread;
};

bool FileCartella::LeggiListaRighe(ListaRighe &lista)
{
    if (m_file->record.tipo == SEZ_LISTARIGHE)
        SegnaPosizione();
    std::unique_ptr<DecodificaRighe> decodifica;
    // The list states how many rows it holds; a row section written twice, or one missing,
    // reads without a fault of its own and would put rows in the book that were never there.
    int dichiarate = -1;
    const bool ok = LeggiSezione(SEZ_LISTARIGHE, [this, &lista, &decodifica,
                                                  &dichiarate](int tipo) {
        if (tipo == kRecord1) {
            if (dichiarate >= 0)
                return Esito::Errore;
            dichiarate = m_file->campi.GetInt(1);
            lista.SetContatore(m_file->campi.GetInt(2));
            lista.SetTipo(m_file->campi.GetInt(3));
            // The stored counter tells a large list before its rows come.
            const int lavoratori = LavoratoriDecodifica();
            if (!decodifica && lavoratori > 0 && lista.GetContatore() >= Decodifica().soglia &&
                m_file->GetVersioneFormato() >= TipoFileParsec::VersioneTestataCorrente)
                decodifica.reset(new DecodificaRighe(lavoratori, Decodifica().righePerLotto));
            return Esito::Letto;
        }
        if (tipo == SEZ_RIGA) {
            const int lette = lista.GetCount() + (decodifica ? decodifica->Righe() : 0);
            if (lette % 15 == 0)
                SegnaPosizione();
            TipoRiga riga;
            bool letta = false;
            if (decodifica) {
                // The row's own records are one level below its opener.
                m_decodifica = decodifica.get();
                m_file->SetRaccoltaCampi(decodifica.get(), m_file->record.livello + 1,
                                         kTipiMappeRiga);
                letta = LeggiRiga(riga);
                m_file->SetRaccoltaCampi(nullptr, -1, 0);
                m_decodifica = nullptr;
            } else {
                letta = LeggiRiga(riga);
            }
            if (!letta)
                return Esito::Errore;
            // Rows take fresh numbers from the stored counter on every load. The number goes
            // in before the list shares the row: set afterwards it would copy the row's data.
            lista.SetContatore(lista.GetContatore() + 1);
            riga.SetNumero(lista.GetContatore());
            if (decodifica)
                decodifica->FineRiga(riga);
            else
                lista.AppendRiga(riga, false);
            return Esito::Avanzato;
        }
        return Esito::Ignorato;
    });
    if (!ok)
        return false;
    if (decodifica && !decodifica->Consegna(lista)) {
        m_file->SegnalaErrore();
        return false;
    }
    // An opener the caller left current is no section here: nothing was read.
    if (dichiarate < 0 && lista.GetCount() == 0)
        return true;
    return dichiarate == lista.GetCount();
}

bool FileCartella::LeggiRiga(TipoRiga &riga)
{
    // Every row is written with its record 1 and its values (record 2), each once: a row
    // without its values would open as a row emptied of its amounts.
    const bool apertura = !m_fineFile && m_file->record.tipo == SEZ_RIGA;
    std::array<int, 6> letti{};
    const bool ok = LeggiSezione(SEZ_RIGA, [this, &riga, &letti](int tipo) {
        const ContCampo &campi = m_file->campi;
        if (tipo >= kRecord1 && tipo <= kRecord5 && ++letti[static_cast<size_t>(tipo)] > 1)
            return Esito::Errore;
        switch (tipo) {
        case kRecord1: {
            // Columns 1 to 8, read as GetInt reads them, in one walk over the record rather
            // than one search each: every row of a book has this record.
            std::array<int, 9> numeri{};
            for (const ContCampoVoce &voce : campi) {
                if (voce.colonna > 8)
                    break;
                numeri[static_cast<size_t>(voce.colonna)] = CStringW(voce.valore).ConvToi();
            }
            riga.SetIntero1(numeri[8]);
            riga.SetNumero(numeri[6]);
            riga.SetIntero2(numeri[1]);
            riga.SetIntero3(numeri[2]);
            riga.SetProtezione(numeri[3]);
            riga.SetStato(numeri[7]);
            riga.SetFlag(static_cast<quint8>(numeri[4]));
            riga.SetStile(numeri[5]);
            return Esito::Letto;
        }
        case kRecord2:
        case kRecord3:
        case kRecord4:
        case kRecord5:
            if (m_file->IsCampiRaccolti()) {
                // Decoded elsewhere and set in the row before it joins its list.
                if (m_decodifica)
                    m_decodifica->Usato();
                return Esito::Letto;
            }
            if (tipo == kRecord2)
                riga.SetCampiValori(campi);
            else if (tipo == kRecord3)
                riga.SetCampiSecondari(campi);
            else if (tipo == kRecord4)
                riga.SetCampi3(campi);
            else
                riga.SetCampi4(campi);
            return Esito::Letto;
        default:
            return Esito::Ignorato;
        }
    });
    return ok && (!apertura || (letti[kRecord1] == 1 && letti[kRecord2] == 1));
}

bool FileCartella::LeggiTabella(KDTabDati &tabella)
{
    // A table holds its rows and its memorized rows once each: a second list of either would
    // replace the first without a word.
    bool righe = false;
    bool memorizzate = false;
    const bool ok = LeggiSezione(SEZ_TABELLA, [this, &tabella, &righe, &memorizzate](int tipo) {
        switch (tipo) {
        case kRecord1:
            tabella.SetKeyColumn2(m_file->campi.GetInt(1));
            tabella.SetProtected(GetFlag(m_file->campi, 2));
            return Esito::Letto;
        case SEZ_LISTARIGHE: {
            ListaRighe lista;
            if (!LeggiListaRighe(lista))
                return Esito::Errore;
            if (lista.GetTipo() == ListaRighe::TIPO_RIGHE) {
                if (std::exchange(righe, true))
                    return Esito::Errore;
                tabella.SetRighe(lista);
            } else if (lista.GetTipo() == ListaRighe::TIPO_RIGHEMEMORIZZATE) {
                if (std::exchange(memorizzate, true))
                    return Esito::Errore;
                tabella.SetRigheMemorizzate(lista);
            }
            return Esito::Avanzato;
        }
        case SEZ_STRUTTURA: {
            StruTabella struttura;
            if (!LeggiStruttura(struttura))
                return Esito::Errore;
            tabella.SetStruttura(struttura);
            ImpostaProprietaStruttura(tabella, struttura.Properties);
            return Esito::Avanzato;
        }
        case SEZ_DATAUNIT:
            return LeggiDataUnit(tabella) ? Esito::Avanzato : Esito::Errore;
        default:
            return Esito::Ignorato;
        }
    });
    if (ok)
        tabella.RebuildKeyIndexes(true);
    return ok;
}

bool FileCartella::LeggiDataUnit(KDTabDati &tabella)
{
    SegnaPosizione();
    return LeggiSezione(SEZ_DATAUNIT, [this, &tabella](int tipo) {
        const ContCampo &campi = m_file->campi;
        if (tipo == kRecord1) {
            tabella.SetId(campi.GetInt(1));
            tabella.SetIdName(GetTesto(campi, 2));
            tabella.SetXmlName(GetTesto(campi, 3));
            tabella.SetName(GetTesto(campi, 4));
            tabella.SetDescription(GetTesto(campi, 5));
            tabella.SetPersistentRows(GetFlag(campi, 10));
            tabella.SetPersistent(GetFlag(campi, 11));
            // The mark follows the rows flag as files have always been read (key 12 is not
            // consulted); the document clears it on its system table when it attaches it.
            tabella.SetDerived(GetFlag(campi, 10));
            tabella.SetFirstInteger(campi.GetInt(21));
            tabella.SetExtractSourceId(campi.GetInt(22));
            tabella.SetMemorizedSourceId(campi.GetInt(23));
            tabella.SetDisplayGroup(campi.GetInt(24));
            return Esito::Letto;
        }
        if (tipo == kRecord5) {
            for (int c = campi.GetNextColonna(0); c != 0; c = campi.GetNextColonna(c))
                tabella.SetProperty(c, campi[c]);
            return Esito::Letto;
        }
        return Esito::Ignorato;
    });
}

bool FileCartella::LeggiStruttura(StruTabella &struttura)
{
    struttura = StruTabella();
    struttura.Properties = ContCampo();
    // The structure takes only a view it holds as current, and the views follow record 1.
    int vistaCorrente = 0;
    const bool ok = LeggiSezione(SEZ_STRUTTURA, [this, &struttura, &vistaCorrente](int tipo) {
        switch (tipo) {
        case kRecord1:
            vistaCorrente = m_file->campi.GetInt(1);
            struttura.SetHeaderLines(m_file->campi.GetInt(2));
            return Esito::Letto;
        case kRecord2:
            struttura.Properties = m_file->campi;
            return Esito::Letto;
        case SEZ_VISTA: {
            StruVista vista;
            if (!LeggiVista(vista))
                return Esito::Errore;
            struttura.StoreView(vista);
            return Esito::Avanzato;
        }
        default:
            return Esito::Ignorato;
        }
    });
    struttura.SetCurrentView(vistaCorrente);
    return ok;
}

bool FileCartella::LeggiVista(StruVista &vista)
{
    return LeggiSezione(SEZ_VISTA, [this, &vista](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1:
            vista.Name = GetTesto(campi, 1);
            vista.Number = campi.GetInt(2);
            vista.Visible = GetFlag(campi, 3);
            vista.XmlName = GetTesto(campi, 4);
            vista.System = GetFlag(campi, 5);
            return Esito::Letto;
        case SEZ_STAMPA:
            return LeggiStampa(vista.DatiStampa) ? Esito::Avanzato : Esito::Errore;
        case SEZ_CAMPO: {
            TipoDefCampo campo;
            if (!LeggiCampo(campo))
                return Esito::Errore;
            if (campo.Number >= 1 && !vista.HasColumn(campo.Number))
                vista.InsertColumn(campo, -1);
            return Esito::Avanzato;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

bool FileCartella::LeggiStampa(DatiDefTabStampa &stampa)
{
    return LeggiSezione(SEZ_STAMPA, [this, &stampa](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1:
            stampa.nValore1 = campi.GetInt(1);
            stampa.nValore2 = campi.GetInt(2);
            stampa.nValore3 = campi.GetInt(3);
            stampa.stampaOrizzontale = GetFlag(campi, 4);
            stampa.nZoom = campi.GetInt(6);
            stampa.nValore4 = campi.GetInt(5);
            return Esito::Letto;
        case kRecord2:
            stampa.nMargineSinistro = campi.GetInt(1);
            stampa.nMargineDestro = campi.GetInt(2);
            stampa.nMargineSuperiore = campi.GetInt(3);
            stampa.nMargineInferiore = campi.GetInt(4);
            return Esito::Letto;
        case kRecord3:
            for (int flag = DatiDefTabStampa::intestazioniFile;
                 flag < DatiDefTabStampa::NumeroFlags; ++flag)
                stampa.flags[static_cast<size_t>(flag)] = GetFlag(campi, flag);
            stampa.flags[DatiDefTabStampa::saltoPagina] =
                GetTesto(campi, DatiDefTabStampa::saltoPagina).isEmpty() ||
                GetFlag(campi, DatiDefTabStampa::saltoPagina);
            return Esito::Letto;
        case 10:
        case 11:
        case 12:
        case 13: {
            const size_t primo = static_cast<size_t>((tipo - 10) * 2);
            stampa.testi[primo] = GetTesto(campi, 1);
            if (primo + 1 < stampa.testi.size())
                stampa.testi[primo + 1] = GetTesto(campi, 2);
            return Esito::Letto;
        }
        default:
            return Esito::Ignorato;
        }
    });
}

bool FileCartella::LeggiCampo(TipoDefCampo &campo)
{
    return LeggiSezione(SEZ_CAMPO, [this, &campo](int tipo) {
        const ContCampo &campi = m_file->campi;
        switch (tipo) {
        case kRecord1:
            campo.Name = GetTesto(campi, 1);
            campo.XmlName = GetTesto(campi, 16);
            campo.Header1 = GetTesto(campi, 2);
            campo.Header2 = GetTesto(campi, 15);
            campo.Description = GetTesto(campi, 3);
            campo.Format = GetTesto(campi, 4);
            campo.Alignment = campi.GetInt(5);
            campo.Style = campi.GetInt(14);
            campo.ExcludeFromPrint = GetFlag(campi, 17);
            campo.System = GetFlag(campi, 6);
            campo.SystemProtected = GetFlag(campi, 7);
            campo.WidthPx = campi.GetInt(8);
            campo.Width = campi.GetInt(9);
            campo.Number = campi.GetInt(10);
            campo.Protected = GetFlag(campi, 11);
            campo.Visible = GetFlag(campi, 12);
            campo.WrapText = GetFlag(campi, 13);
            return Esito::Letto;
        case kRecord2:
            campo.Properties = campi;
            return Esito::Letto;
        case SEZ_TIPOCAMPO:
            return LeggiTipoCampo(campo.DatoCampo) ? Esito::Avanzato : Esito::Errore;
        default:
            return Esito::Ignorato;
        }
    });
}

bool FileCartella::LeggiTipoCampo(TipoDatoCampo &tipo)
{
    return LeggiSezione(SEZ_TIPOCAMPO, [this, &tipo](int record) {
        if (record != kRecord1)
            return Esito::Ignorato;
        const ContCampo &campi = m_file->campi;
        tipo.MinValue = GetTesto(campi, 1);
        tipo.MaxValue = GetTesto(campi, 2);
        tipo.Datatype = campi.GetInt(3);
        tipo.MaxLength = campi.GetInt(4);
        tipo.MinLength = campi.GetInt(5);
        tipo.SetDecimals(campi.GetInt(6));
        tipo.AllCaps = GetFlag(campi, 7);
        return Esito::Letto;
    });
}

// ---- Saving a document -----------------------------------------------------------------------

namespace {

// The file a name leads to, through links and "..": its canonical path, else the clean absolute
// path of the name; empty for an empty name.
QString IdentitaFile(const QString &nome)
{
    const QString n = TipoFile::NormalizzaPath(nome);
    if (n.isEmpty())
        return QString();
    const QFileInfo info(n);
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

bool StessoFile(const QString &a, const QString &b)
{
    const QString identita = IdentitaFile(a);
    return !identita.isEmpty() && identita == IdentitaFile(b);
}

void MostraErrore(KivCartella &cartella, int codice, const QString &nome, bool accendi)
{
    MsgMgr *msgMgr = kiv::GetDocumentMsgMgr();
    if (!msgMgr)
        return;
    if (accendi)
        msgMgr->SetMsgDisplay(true);
    msgMgr->AddMsgText(AppMsg(codice), nome, &cartella);
}

} // namespace

bool FileCartella::ScriviFile(KivCartella &cartella, const QString &fileName, TipoFile *blocco,
                              bool *nonAperto)
{
    if (nonAperto)
        *nonAperto = true;
    if (fileName.isEmpty())
        return false;
    // The stream writes a temporary file beside the target, which takes the target's place
    // only once it is whole and on the disk; the target is never written in place.
    FileAtomico uscita(fileName);
    if (!uscita.Prepara())
        return false;
    TipoFileParsec file(uscita.NomeTemporaneo());
    if (!file.Apri(4, false))
        return false;
    if (nonAperto)
        *nonAperto = false;
    FileCartella writer(&cartella, &file);
    writer.m_nomeDestinazione = fileName;
    const bool scritto = writer.Salva() && file.errore == 0 && file.Sincronizza();
    const bool chiuso = file.Chiudi();
    if (!scritto || !chiuso)
        return false;
    if (blocco) {
        // Held before the rename: a lock taken afterwards would leave the book free for a
        // moment, long enough for another writer to read it and later save over this save.
        if (!blocco->SetNomeFile(uscita.NomeTemporaneo()) || !blocco->BloccaScrittura())
            return false;
    }
    if (!uscita.Conferma()) {
        if (blocco)
            blocco->Sblocca();
        return false;
    }
    if (blocco)
        (void)blocco->SetNomeFile(uscita.NomeDestinazione());
    return true;
}

bool FileCartella::Save(KivCartella &cartella)
{
    return SaveAs(cartella, cartella.GetFileName(), true, true);
}

bool FileCartella::SaveAs(KivCartella &cartella, const QString &fileName, bool showMessages,
                          bool makeBackup)
{
    WaitToolOperation progresso(AppMsg(AppMsg::SALVAFILE).AddArg(fileName).GetText(), 0);
    cartella.CommitMemorizedTable();
    cartella.ScriviDatiBase();

    TipoFileParsec &file = cartella.GetFile();
    file.AzzeraErrore();
    const QString vecchioNome = file.GetNomeFile();
    const bool stessoFile = StessoFile(vecchioNome, fileName);
    // The document writes its own file under its writing lock, which it keeps throughout;
    // any other target is held for the write by a lock taken now.
    const bool proprio = stessoFile && file.IsBloccatoScrittura();
    // Its own marker must not count as another holder's; a failed save gives it back.
    const bool marcatore = stessoFile && !proprio && file.IsBloccato();
    if (marcatore)
        file.Sblocca();
    const auto ripristina = [&file, &vecchioNome, marcatore]() {
        file.SetNomeFile(vecchioNome);
        if (marcatore)
            file.Blocca();
    };
    const auto rifiuta = [&](int codice) {
        if (showMessages)
            MostraErrore(cartella, codice, fileName, true);
        ripristina();
        return false;
    };

    // A file another instance holds open (or another document here) is not replaced: the new
    // file would go in by rename all the same, and the other holder would then save over it.
    TipoFile bloccoDestinazione(fileName);
    if (proprio ? file.AltriTitolari()
                : TipoFile::Esiste(fileName) && !bloccoDestinazione.BloccaScrittura())
        return rifiuta(AppMsg::ERR_FILENONSCRIVE_LOCKED);

    // Nor is the document's own file when another program (one that takes no lock) has
    // changed it since the document read or last wrote it: those changes would go unseen.
    const TipoFile::Impronta &letta = file.GetImprontaLetta();
    if (stessoFile && letta.IsValida() && TipoFile::Esiste(fileName) &&
        TipoFile::ImprontaDi(fileName) != letta)
        return rifiuta(AppMsg::ERR_FILENONSCRIVE_LOCKED);

    ImpostazioniBase *impostazioni = GetImpostazioniBase();
    const bool vuoleBackup = impostazioni ? impostazioni->CreateBackup : true;
    // The target is held by this save now; its own lock must not stop the copy. Nor does a
    // holder of the file the book was read from: the copy keeps the file being replaced.
    if (makeBackup && vuoleBackup) {
        if (!TipoFile::CopiaBackup(fileName) && showMessages)
            MostraErrore(cartella, AppMsg::ERR_IMPOSSIBILECREAREBILEBAK,
                         fileName + QLatin1String(".bak"), true);
    }

    TipoFile bloccoNuovo;
    if (!ScriviFile(cartella, fileName, &bloccoNuovo))
        return rifiuta(AppMsg::ERR_FILENONSCRIVE);
    file.SetNomeFile(fileName);
    // The document holds its new file from here on; the lock of the one replaced goes.
    file.PrendiBlocco(bloccoNuovo);
    file.SetImprontaLetta(file.ImprontaBlocco());

    if (impostazioni && !vecchioNome.isEmpty() &&
        TipoFile::NormalizzaPath(vecchioNome) != TipoFile::NormalizzaPath(fileName)) {
        impostazioni->RemoveFileFromList(0, fileName);
        impostazioni->AddFileToList(0, vecchioNome);
    }
    cartella.SetModified(false);
    cartella.ClearReadOnly();
    cartella.SetConverted(false);
    DeleteAutoCopy(cartella);
    emit cartella.CartellaModified(cartella.IsModified());
    return true;
}

bool FileCartella::SaveAutoCopy(KivCartella &cartella)
{
    cartella.SetAutoCopyTime(kiv::GetMinutesSinceStart());
    cartella.CommitMemorizedTable();
    cartella.ScriviDatiBase();

    // The new copy takes the previous one's place in one step. Deleting the previous copy
    // first would leave none at all while the new one is written, and a failed or killed
    // write would lose the copy kept for exactly that case.
    const QString precedente = cartella.GetAutoCopyName();
    const QString nome =
        precedente.isEmpty() ? NomeCopiaAutomatica(cartella.GetFileName()) : precedente;
    if (nome.isEmpty())
        return false;
    // A copy that cannot even be opened fails quietly: it is tried again at every interval,
    // and a folder the user cannot write to would bring the same message each time.
    bool nonAperto = false;
    if (!ScriviFile(cartella, nome, nullptr, &nonAperto)) {
        if (!nonAperto)
            MostraErrore(cartella, AppMsg::ERR_FILENONSCRIVE, nome, false);
        return false;
    }
    if (precedente.isEmpty()) {
        cartella.SetAutoCopyName(nome);
        if (ImpostazioniBase *impostazioni = GetImpostazioniBase()) {
            impostazioni->AddFileToList(1, nome);
            impostazioni->Salva();
        }
    }
    return true;
}

bool FileCartella::DeleteAutoCopy(KivCartella &cartella)
{
    const QString nome = cartella.GetAutoCopyName();
    if (nome.isEmpty())
        return true;
    if (!TipoFile::CancellaFile(nome))
        return false;
    if (ImpostazioniBase *impostazioni = GetImpostazioniBase()) {
        impostazioni->RemoveFileFromList(1, nome);
        impostazioni->Salva();
    }
    cartella.SetAutoCopyName(QString());
    return true;
}

QString FileCartella::CartellaCopieAutomatiche()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        return QString();
    const QString cartella = base + QStringLiteral("/autobackup");
    if (!QDir().mkpath(cartella))
        return QString();
    // Copies of untitled books are nobody else's business.
    QFile::setPermissions(cartella,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return cartella;
}

QString FileCartella::NomeCopiaAutomatica(const QString &fileName)
{
    QString cartella = TipoFile::EstraiPath(fileName);
    QString nome;
    if (cartella.isEmpty()) {
        cartella = CartellaCopieAutomatiche();
        if (cartella.isEmpty())
            return QString();
        cartella += QLatin1Char('/');
        nome = QLatin1Char('.') + GetDocumentExtension();
    } else {
        nome = TipoFile::EstraiNomeFile(fileName);
    }
    const QString prefisso = cartella + GetAutoBackupName();
    QString candidato = prefisso + nome;
    if (!TipoFile::Esiste(candidato))
        return candidato;
    for (int n = 2; n <= 9; ++n) {
        candidato = prefisso + QStringLiteral("(%1) ").arg(n) + nome;
        if (!TipoFile::Esiste(candidato))
            return candidato;
    }
    return QString();
}
