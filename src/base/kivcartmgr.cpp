#include "kivcartmgr.h"

#include "appmsg.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "intestazionefile.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "systemmsg.h"
#include "tipofile.h"
#include "tipofileparsec.h"
#include "userdialogs.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The canonical path of an existing file, else the clean absolute path of the name; empty for
// an empty name.
QString FileIdentity(const QString &fileName)
{
    const QString name = TipoFile::NormalizzaPath(fileName);
    if (name.isEmpty())
        return QString();
    const QFileInfo info(name);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool g_openInProgress = false;
bool g_autosaveInProgress = false;

constexpr int kSystemCategory = 10;
constexpr int kAccessDenied = 13;
constexpr int kDefaultSaveInterval = 10;
const IdApplicazione kSystemKind(600, 100, 100);
const IdApplicazione kExchangeRateKind(100, 200, 100);
const IdApplicazione kCashBookKind(130, 100, 100);
// Files whose lowest readable version is not above this one open in every program since.
const QString kOldestCheckedVersion = QStringLiteral("5.0.11");

// Sets a flag for the lifetime of the guard, so every way out clears it.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

void Post(const MsgBase &message, const QString &fileName)
{
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->AddMsgText(message, fileName);
}

void RemoveFromRecent(const QString &fileName)
{
    if (ImpostazioniBase *settings = GetImpostazioniBase())
        settings->RemoveFileFromList(0, fileName);
}

// The folder the setting names. The dialogs keep it with a final separator, but until a
// file was chosen it holds the documents folder without one, whose directory part would be
// the folder above it.
QString LastFolder(const QString &setting)
{
    if (!setting.endsWith(QLatin1Char('/')) && !setting.endsWith(QLatin1Char('\\')) &&
        QFileInfo(setting).isDir())
        return TipoFile::NormalizzaPath(setting) + QLatin1Char('/');
    return TipoFile::EstraiPath(setting);
}

} // namespace

KivCartMgr::KivCartMgr()
{
    m_timer.setInterval(TimerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &KivCartMgr::SalvaAutomatico);
    m_timer.start();
}

KivCartMgr::~KivCartMgr()
{
    ChiudiTutte(true);
    m_timer.stop();
}

bool KivCartMgr::IsOpenInProgress()
{
    return g_openInProgress;
}

int KivCartMgr::SetAttesaScrittura(int ms)
{
    const int previous = m_attesaScrittura;
    m_attesaScrittura = qMax(ms, 0);
    return previous;
}

KivCartMgr::NewFileDialogs *KivCartMgr::SetNewFileDialogs(NewFileDialogs *dialogs)
{
    NewFileDialogs *previous = m_newFileDialogs;
    m_newFileDialogs = dialogs;
    return previous;
}

KivCartMgr::DirectoryProvider KivCartMgr::SetExamplesDirectoryProvider(DirectoryProvider provider)
{
    DirectoryProvider previous = std::move(m_examplesDirectory);
    m_examplesDirectory = std::move(provider);
    return previous;
}

KivCartMgr::OldFileReader KivCartMgr::SetOldFileReader(OldFileReader reader)
{
    OldFileReader previous = std::move(m_oldFileReader);
    m_oldFileReader = std::move(reader);
    return previous;
}

KivCartMgr::OldFormatConverter KivCartMgr::SetOldFormatConverter(OldFormatConverter converter)
{
    OldFormatConverter previous = std::move(m_oldFormatConverter);
    m_oldFormatConverter = std::move(converter);
    return previous;
}

KivCartMgr::StatementImporter KivCartMgr::SetStatementImporter(StatementImporter importer)
{
    StatementImporter previous = std::move(m_statementImporter);
    m_statementImporter = std::move(importer);
    return previous;
}

QString KivCartMgr::GetExamplesDirectory() const
{
    if (m_examplesDirectory)
        return m_examplesDirectory();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Examples/");
}

KivCartella *KivCartMgr::Apri(const QString &fileName, const QString &password, bool warnReadOnly)
{
    return ApriFile(fileName, password, warnReadOnly, true, false, true, true);
}

KivCartella *KivCartMgr::ApriFile(const QString &fileName, const QString &password,
                                  bool warnReadOnly, bool showMessages, bool allowSystemFile,
                                  bool updateRecentList, bool checkPassword)
{
    const QString name = TipoFile::NormalizzaPath(fileName);
    if (name.isEmpty())
        return nullptr;
    return OpenSequence(name, password, warnReadOnly, showMessages, allowSystemFile,
                        updateRecentList, checkPassword, true);
}

KivCartella *KivCartMgr::OpenSequence(const QString &name, const QString &password,
                                      bool warnReadOnly, bool showMessages, bool allowSystemFile,
                                      bool updateRecentList, bool checkPassword, bool reuseOpen)
{
    if (reuseOpen) {
        if (KivCartella *open = FindByFileName(name, false))
            return open;
    }
    if (g_openInProgress)
        return nullptr;
    FlagGuard guard(g_openInProgress);
    return ApriFileGuarded(name, password, warnReadOnly, showMessages, allowSystemFile,
                           updateRecentList, checkPassword);
}

KivCartella *KivCartMgr::ApriFileGuarded(const QString &name, const QString &password,
                                         bool warnReadOnly, bool showMessages, bool allowSystemFile,
                                         bool updateRecentList, bool checkPassword)
{
    WaitToolOperation progress(AppMsg(AppMsg::LETTURAFILE).AddArg(name).GetText(), 0);

    // Refused before a byte is read: a device or a pipe is no document (reading one never
    // ends, or never starts), and a file far beyond any book would not fit in memory.
    const QFileInfo info(name);
    if (info.exists() && !info.isDir() && !info.isFile()) {
        if (showMessages)
            Post(AppMsg(AppMsg::ERR_FILENONVALIDO), name);
        return nullptr;
    }
    if (info.isFile() && info.size() > MaxDocumentBytes) {
        // Said as what it is, with the size and the limit: no memory was asked for.
        if (showMessages) {
            if (const std::optional<SystemMsg> refusal = kiv::RefusedUnread(name, MaxDocumentBytes))
                Post(*refusal, name);
        }
        return nullptr;
    }

    // The book is held for writing before a byte of it is read: another writer that saved
    // between this read and a lock taken later would have its save overwritten by ours.
    TipoFile scrittura(name);
    const bool scrivibile = scrittura.BloccaScrittura(m_attesaScrittura);

    TipoFileParsec file(name);
    if (!file.Apri(0, false)) {
        if (showMessages) {
            if (file.errore == kAccessDenied) {
                Post(AppMsg(AppMsg::ERR_FILENONAPRE_LOCKED), name);
            } else {
                Post(SystemMsg(SystemMsg::ERR_FILENONTROVATO), name);
                RemoveFromRecent(name);
            }
        }
        return nullptr;
    }

    IntestazioneFile header;
    if (!IntestazioneFile::LeggiIntestazione(file, header)) {
        file.Chiudi();
        if (m_oldFileReader) {
            if (KivCartella *document = m_oldFileReader(name)) {
                // The converted book will be saved over the old file.
                if (scrivibile) {
                    document->GetFile().PrendiBlocco(scrittura);
                    document->GetFile().SetImprontaLetta(document->GetFile().ImprontaBlocco());
                }
                Aggiungi(document);
                if (updateRecentList)
                    RemoveFromRecent(name);
                return document;
            }
        }
        return ImportStatement(name, showMessages);
    }

    const IdApplicazione kind(header.gruppo, header.applicazione, header.versioneApplicazione);
    if (!allowSystemFile && kind == kSystemKind) {
        if (showMessages)
            Post(AppMsg(AppMsg::ERR_LANGFILECANTOPEN), name);
        return nullptr;
    }

    KivCartella *created = NuovaCartella(ParametriNuovoFile(kind));
    if (!created)
        return nullptr;

    FileCartella loader(created, &file);
    const bool loaded = loader.Carica();
    // A conversion may have put another document in place of the one handed in.
    KivCartella *document = loader.GetCartella();
    if (document != created)
        Discard(created);
    if (!loaded || !document) {
        if (showMessages)
            Post(AppMsg(AppMsg::ERR_FILENONVALIDO), name);
        Discard(document);
        return nullptr;
    }

    if (showMessages) {
        const CProgrVersionNum lowest(document->GetVersionMinReader());
        if (lowest > CProgrVersionNum(kOldestCheckedVersion) && lowest > GetProgramVersion()) {
            const int answer = kiv::GetUserDialogs().Ask(
                AppMsg(AppMsg::VERSIONEFILECHANGED_AGGIORNA).GetText(),
                kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel, kiv::UserDialogs::Cancel);
            if (answer != kiv::UserDialogs::Ok) {
                Discard(document);
                return nullptr;
            }
        }
        if (!document->GetAction() || !document->GetAction()->AcceptOpening(showMessages)) {
            Discard(document);
            return nullptr;
        }
    }

    const IdApplicazione loadedKind = document->GetDatiBase().tipoFile;
    if (loadedKind != kSystemKind && loadedKind != kExchangeRateKind) {
        if (!document->GetLanguageInfo()) {
            if (showMessages)
                Post(AppMsg(AppMsg::ERR_LANGFILECANTOPEN), name);
            Discard(document);
            return nullptr;
        }
    }

    file.Chiudi();
    document->GetFile().SetNomeFile(name);

    // An old file's reader may have asked for the password already.
    if (checkPassword && !loader.IsPasswordVerificata() && !document->CheckPassword(password)) {
        Discard(document);
        return nullptr;
    }

    if (scrivibile) {
        document->GetFile().PrendiBlocco(scrittura);
    } else {
        // Another holder has the book, or it may not be written: read here, it says it is open.
        if (!TipoFile::IsFileBloccato(name))
            (void)document->GetFile().Blocca();
        document->SetReadOnly();
        if (warnReadOnly && showMessages)
            Post(AppMsg(AppMsg::ERR_FILEREADONLY), name);
    }

    // A converted file was rechecked by its conversion and stays modified. Any other is
    // brought up to date by its logic where it may hold stale values, and counts as modified
    // only when that changed one of them.
    if (!document->IsConverted()) {
        KivAction *action = document->GetAction();
        document->SetModified(action && action->RecheckAfterOpening());
    }

    Aggiungi(document);
    if (updateRecentList)
        RemoveFromRecent(name);
    return document;
}

KivCartella *KivCartMgr::ImportStatement(const QString &name, bool showMessages)
{
    // Without a statement importer no new cash book is made only to be thrown away.
    KivCartella *cashBook =
        m_statementImporter ? CreaKivCartella(ParametriNuovoFile(kCashBookKind), false) : nullptr;
    if (!cashBook || !m_statementImporter(cashBook, name)) {
        if (cashBook)
            Chiudi(cashBook, false);
        if (showMessages)
            Post(AppMsg(AppMsg::ERR_FILENONVALIDO), name);
        return nullptr;
    }
    return cashBook;
}

KivCartella *KivCartMgr::FindByFileName(const QString &fileName, bool partial)
{
    // Names that differ only in letter case are different files here: the exact search
    // compares the files themselves, through links and "..", as the file system names them.
    const QString wanted = FileIdentity(fileName);
    for (KivCartella *document : std::as_const(m_documents)) {
        const QString own = FileIdentity(document->GetFileName());
        if (!own.isEmpty() && own == wanted) {
            document->IncRefCount();
            return document;
        }
    }
    if (!partial)
        return nullptr;
    // The external commands name a document by a part of its name, typed by a person.
    for (KivCartella *document : std::as_const(m_documents)) {
        const QString own = TipoFile::NormalizzaPath(document->GetFileName());
        if (own.contains(fileName, Qt::CaseInsensitive)) {
            document->IncRefCount();
            return document;
        }
    }
    return nullptr;
}

bool KivCartMgr::IsDocumentOpen(const KivCartella *document) const
{
    return document && m_documents.contains(const_cast<KivCartella *>(document));
}

bool KivCartMgr::IsDataUnitOpen(const KivDataUnit *unit) const
{
    if (!unit)
        return false;
    for (const KivCartella *document : m_documents) {
        if (document->ContainsDataUnit(unit))
            return true;
    }
    return false;
}

KivCartella *KivCartMgr::NuovaCartella(const ParametriNuovoFile &params)
{
    auto document = std::make_unique<KivCartella>(params);
    std::unique_ptr<KivAction> logic = GruppiApplicazioni::CreaAction(document.get(), params);
    if (!logic) {
        document.reset();
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
            manager->AddMsg(AppMsg(AppMsg::ERR_APPNONSUPPORTATA));
        return nullptr;
    }
    document->SetAction(std::move(logic));
    document->IncRefCount();
    return document.release();
}

KivCartella *KivCartMgr::CreaKivCartella(const ParametriNuovoFile &params, bool showDialog)
{
    ParametriNuovoFile copy(params);
    if (showDialog) {
        if (!m_newFileDialogs || !m_newFileDialogs->EditNewFileParams(copy, false))
            return nullptr;
        copy.ToSettings();
    }
    KivCartella *document = NuovaCartella(copy);
    if (!document)
        return nullptr;
    AddAsNew(document);
    return document;
}

void KivCartMgr::AddAsNew(KivCartella *document)
{
    (void)document->InitNewDocument();
    document->SetModified(false);
    Aggiungi(document);
}

KivCartella *KivCartMgr::CreaNuovaKivCartella()
{
    if (!m_newFileDialogs)
        return nullptr;
    ListaContCampo templates;
    GruppiApplicazioni::LeggiEsempi(templates, GetExamplesDirectory());

    QString templateFile;
    IdApplicazione kind;
    QLocale locale;
    if (!m_newFileDialogs->ChooseNewFile(templates, templateFile, kind, locale))
        return nullptr;

    KivCartella *document = nullptr;
    if (!templateFile.isEmpty()) {
        // Always read afresh: when the user has the template open, that document must stay
        // as it is instead of being turned into the untitled new file.
        const QString path = TipoFile::NormalizzaPath(templateFile);
        if (path.isEmpty())
            return nullptr;
        document = OpenSequence(path, QString(), false, true, false, true, true, false);
        if (!document)
            return nullptr;
    } else {
        ParametriNuovoFile params(kind);
        params.locale = locale;
        if (!m_newFileDialogs->EditNewFileParams(params, false))
            return nullptr;
        params.ToSettings();
        document = NuovaCartella(params);
        if (!document) {
            if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
                manager->SetMsgDisplay(true);
                manager->AddMsg(AppMsg(AppMsg::ERR_APPNONDISPONIBILE));
            }
            return nullptr;
        }
        AddAsNew(document);
    }

    document->ResetAsNew();
    if (ImpostazioniBase *settings = GetImpostazioniBase())
        document->SetDefaultDirectory(LastFolder(settings->OpenFileLastDirectory));
    document->UpdateTotals();
    return document;
}

bool KivCartMgr::Aggiungi(KivCartella *document)
{
    if (!document || m_documents.contains(document))
        return false;
    m_documents.append(document);
    return true;
}

void KivCartMgr::Release(KivCartella *document, bool rememberInRecentList)
{
    if (!document)
        return;
    document->DecRefCount();
    if (document->GetRefCount() <= 0)
        Chiudi(document, rememberInRecentList);
}

bool KivCartMgr::Chiudi(KivCartella *document, bool rememberInRecentList)
{
    if (!document)
        return false;
    const int index = m_documents.indexOf(document);
    if (index < 0)
        return false;
    m_documents.removeAt(index);
    if (rememberInRecentList && document->GetCategory() != kSystemCategory) {
        if (ImpostazioniBase *settings = GetImpostazioniBase())
            settings->AddFileToList(0, document->GetFileName());
    }
    std::unique_ptr<KivCartella> owned(document);
    return true;
}

void KivCartMgr::ChiudiTutte(bool rememberInRecentList)
{
    while (!m_documents.isEmpty())
        Chiudi(m_documents.first(), rememberInRecentList);
}

void KivCartMgr::Discard(KivCartella *document)
{
    if (!document)
        return;
    m_documents.removeAll(document);
    std::unique_ptr<KivCartella> owned(document);
}

bool KivCartMgr::SalvaAutomatico()
{
    if (g_autosaveInProgress)
        return false;
    FlagGuard guard(g_autosaveInProgress);
    const ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings || !settings->SaveAutomatically)
        return false;
    const int now = kiv::GetMinutesSinceStart();
    const int interval = settings->SaveInterval > 0 ? settings->SaveInterval : kDefaultSaveInterval;
    // A copy may run a nested event loop (a message notice); walk a snapshot and skip
    // documents closed meanwhile.
    const QVector<KivCartella *> documents = m_documents;
    for (KivCartella *document : documents) {
        if (!m_documents.contains(document))
            continue;
        const int lastCopy = document->GetAutoCopyTime();
        const int lastChange = document->GetModificationTime();
        const int reference = lastCopy != 0 ? lastCopy : lastChange;
        if (reference + interval <= now && document->IsModified() &&
            static_cast<unsigned>(lastChange) > static_cast<unsigned>(lastCopy))
            (void)FileCartella::SaveAutoCopy(*document);
    }
    return false;
}

void KivCartMgr::UpdateImpostazioniBaseChange()
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings)
        return;
    for (KivCartella *document : std::as_const(m_documents))
        document->GetStoriaUndo().SetMaxUndo(settings->MaxUndo);
}
