// Saving under faults: a failure injected at every raw step of a save, and saves killed at a
// random moment. Whatever happens, the file on disk is the previous one or the complete new
// one, nothing is left beside it after a failure, and the document stays modified until a
// save succeeds.
#include "filecartella.h"
#include "guastiprogrammati.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "librogenerato.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "rilasciofile.h"
#include "tipofile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using kiv::PassoFile;

namespace {

constexpr int kProprieta = 44;

QByteArray LeggiBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool ScriviBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Every entry of the folder, hidden ones included.
QStringList Voci(const QString &dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList Messaggi(const MsgMgr &manager)
{
    QStringList texts;
    for (qulonglong id : manager.GetMessageIds()) {
        const MsgMgrMessage message = manager.GetMessage(id);
        texts << message.msgId + QStringLiteral(" | ") + message.text + QStringLiteral(" | ") +
                     message.extraText;
    }
    return texts;
}

QString ErrnoName(int codice)
{
    switch (codice) {
    case ENOSPC:
        return QStringLiteral("ENOSPC");
    case EIO:
        return QStringLiteral("EIO");
    case EACCES:
        return QStringLiteral("EACCES");
    case EROFS:
        return QStringLiteral("EROFS");
    }
    return QString::number(codice);
}

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        kiv::SetDocumentMsgMgr(&m_msgMgr);
        m_msgMgr.SetMsgDisplay(false);
        m_settings = std::make_unique<ImpostazioniBase>();
        SetImpostazioniBase(m_settings.get());
    }
    void cleanup()
    {
        SetImpostazioniBase(nullptr);
        m_settings.reset();
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgMgr.ClearList();
    }

    void faultAtEachStep_data();
    void faultAtEachStep();
    void faultAtEveryWrite();
    void killedSave_data();
    void killedSave();
    void fileHeldByAnotherHolderIsNotReplaced();
    void backupsOfSavesRightAfterOneAnother();

private:
    // Saves the book under its name or as its automatic copy, as the row asks.
    static bool Salva(KivCartella &libro, bool copia);
    QString Cartella() const { return m_dir->path(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImpostazioniBase> m_settings;
    MsgMgr m_msgMgr;
};

bool TestSaveFaults::Salva(KivCartella &libro, bool copia)
{
    return copia ? FileCartella::SaveAutoCopy(libro)
                 : FileCartella::SaveAs(libro, libro.GetFileName(), true, false);
}

// The raw steps of one save, in their order: the temporary file beside the target is created,
// opened as the stream, written record by record, flushed, synced and closed, renamed over the
// target, and the folder is synced.
void TestSaveFaults::faultAtEachStep_data()
{
    QTest::addColumn<int>("passo");
    QTest::addColumn<int>("volta"); // 0: the last write of the save
    QTest::addColumn<int>("codice");
    QTest::addColumn<bool>("copia");

    struct Passo
    {
        const char *nome;
        PassoFile passo;
        int volta;
    };
    const Passo passi[] = {
        {"create the temporary file", PassoFile::AperturaScrittura, 1},
        {"open it as the stream", PassoFile::AperturaScrittura, 2},
        {"first write", PassoFile::Scrittura, 1},
        {"second write", PassoFile::Scrittura, 2},
        {"last write", PassoFile::Scrittura, 0},
        {"flush", PassoFile::Svuotamento, 1},
        {"fsync", PassoFile::Sincronizzazione, 1},
        {"close", PassoFile::Svuotamento, 2},
        {"rename over the target", PassoFile::Conferma, 1},
        {"folder sync", PassoFile::SincronizzazioneCartella, 1},
    };
    for (bool copia : {false, true}) {
        for (const Passo &passo : passi) {
            for (int codice : {ENOSPC, EIO, EACCES, EROFS}) {
                const QString nome =
                    QStringLiteral("%1, %2, %3")
                        .arg(copia ? QStringLiteral("automatic copy") : QStringLiteral("save"),
                             QLatin1String(passo.nome), ErrnoName(codice));
                QTest::newRow(qPrintable(nome))
                    << static_cast<int>(passo.passo) << passo.volta << codice << copia;
            }
        }
    }
}

void TestSaveFaults::faultAtEachStep()
{
    QFETCH(int, passo);
    QFETCH(int, volta);
    QFETCH(int, codice);
    QFETCH(bool, copia);

    auto libro = librogenerato::Genera(1, 40);
    const QString nome = TipoFile::NormalizzaPath(m_dir->filePath(QStringLiteral("book.ac2")));
    QVERIFY(FileCartella::SaveAs(*libro, nome, false, false));
    QString destinazione = nome;
    if (copia) {
        libro->SetModified(true);
        QVERIFY(FileCartella::SaveAutoCopy(*libro));
        destinazione = libro->GetAutoCopyName();
        QCOMPARE(destinazione, Cartella() + QStringLiteral("/auto_backupbook.ac2"));
    }
    const QByteArray prima = LeggiBytes(destinazione);
    QVERIFY(!prima.isEmpty());
    const QStringList voci = Voci(Cartella());
    const QStringList recenti = m_settings->GetFileList(1);

    // The change the failed save must not lose.
    libro->GetProperties().SetString(kProprieta, QStringLiteral("unsaved"));
    libro->SetModified(true);
    if (volta == 0) {
        QTemporaryDir altrove;
        GuastiProgrammati conta;
        QVERIFY(FileCartella::ScriviFile(*libro, altrove.filePath(QStringLiteral("book.ac2"))));
        volta = conta.Chiamate(PassoFile::Scrittura);
        QVERIFY(volta > 2);
    }
    m_msgMgr.ClearList();

    {
        GuastiProgrammati guasti;
        guasti.SoloPer(QFileInfo(destinazione).fileName());
        guasti.Fallisci(static_cast<PassoFile>(passo), volta, codice);
        QVERIFY(!Salva(*libro, copia));
        QCOMPARE(guasti.Inflitti(), 1);
    }
    QCOMPARE(LeggiBytes(destinazione), prima);
    QCOMPARE(Voci(Cartella()), voci);
    QVERIFY(libro->IsModified());
    QCOMPARE(libro->GetFileName(), nome);
    QCOMPARE(libro->GetAutoCopyName(), copia ? destinazione : QString());
    QCOMPARE(m_settings->GetFileList(1), recenti);
    // An automatic copy that cannot be opened fails without a message; a save always tells.
    const QStringList atteso =
        copia && static_cast<PassoFile>(passo) == PassoFile::AperturaScrittura
            ? QStringList()
            : QStringList(QStringLiteral("AppMsg::ERR_FILENONSCRIVE | Error: saving to disk not "
                                         "possible | ") +
                          destinazione);
    QCOMPARE(Messaggi(m_msgMgr), atteso);
    // The document holds its file again after the failed save, as before it.
    QVERIFY(TipoFile::IsFileBloccato(nome));

    // Once the fault is gone, the same save goes through and keeps the change.
    m_msgMgr.ClearList();
    QVERIFY(Salva(*libro, copia));
    QCOMPARE(Messaggi(m_msgMgr), QStringList());
    QCOMPARE(Voci(Cartella()), voci);
    QCOMPARE(libro->IsModified(), copia);
    const auto letto = librogenerato::Carica(destinazione);
    QVERIFY(letto);
    QCOMPARE(letto->GetProperties()[kProprieta], QStringLiteral("unsaved"));
    QCOMPARE(librogenerato::Righe(*letto), librogenerato::Righe(*libro));
}

// Every single write of a save failing, some after part of their bytes went out: the target
// is never touched and the temporary file never stays.
void TestSaveFaults::faultAtEveryWrite()
{
    auto libro = librogenerato::Genera(2, 25);
    const QString nome = m_dir->filePath(QStringLiteral("book.ac2"));
    QVERIFY(FileCartella::SaveAs(*libro, nome, false, false));
    const QByteArray prima = LeggiBytes(nome);
    const QStringList voci = Voci(Cartella());
    libro->GetProperties().SetString(kProprieta, QStringLiteral("unsaved"));
    libro->SetModified(true);

    int scritture = 0;
    {
        QTemporaryDir altrove;
        GuastiProgrammati conta;
        QVERIFY(FileCartella::ScriviFile(*libro, altrove.filePath(QStringLiteral("book.ac2"))));
        scritture = conta.Chiamate(PassoFile::Scrittura);
    }
    QVERIFY(scritture > 50);

    for (int volta = 1; volta <= scritture; ++volta) {
        m_msgMgr.ClearList();
        GuastiProgrammati guasti;
        guasti.SoloPer(QStringLiteral("book.ac2"));
        guasti.Fallisci(PassoFile::Scrittura, volta, ENOSPC, true, volta % 2);
        const QString caso = QStringLiteral("write %1 of %2").arg(volta).arg(scritture);
        QVERIFY2(!FileCartella::SaveAs(*libro, nome, true, false), qPrintable(caso));
        QVERIFY2(LeggiBytes(nome) == prima, qPrintable(caso));
        QVERIFY2(Voci(Cartella()) == voci, qPrintable(caso + Voci(Cartella()).join(u',')));
        QVERIFY2(libro->IsModified(), qPrintable(caso));
        QVERIFY2(m_msgMgr.GetMessageCount() == 1, qPrintable(caso));
    }
    m_msgMgr.ClearList();
    QVERIFY(FileCartella::SaveAs(*libro, nome, true, false));
    QVERIFY(!libro->IsModified());
    const auto letto = librogenerato::Carica(nome);
    QVERIFY(letto);
    QCOMPARE(letto->GetProperties()[kProprieta], QStringLiteral("unsaved"));
}

void TestSaveFaults::killedSave_data()
{
    QTest::addColumn<bool>("copia");
    QTest::newRow("save as over the book") << false;
    QTest::newRow("automatic copy over the previous copy") << true;
}

namespace {

// One child process of the kill test, started without Qt's process class so that several can
// run from threads of their own at once.
struct Figlio
{
    pid_t pid = -1;
    int uscita = -1; // read end of the child's standard output

    // Starts the child and waits for its "saving" line: the save has begun.
    bool Avvia(const std::vector<std::string> &argomenti, const std::vector<std::string> &ambiente)
    {
        int tubo[2];
        if (::pipe2(tubo, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
        std::vector<char *> argv;
        for (const std::string &a : argomenti)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (const std::string &e : ambiente)
            envp.push_back(const_cast<char *>(e.c_str()));
        envp.push_back(nullptr);
        const int esito = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&azioni);
        ::close(tubo[1]);
        uscita = tubo[0];
        if (esito != 0) {
            pid = -1;
            return false;
        }
        return Riga() == "saving";
    }

    // The next line the child prints; empty at its end.
    std::string Riga()
    {
        std::string riga;
        char c = 0;
        while (::read(uscita, &c, 1) == 1 && c != '\n')
            riga += c;
        return riga;
    }

    void Uccidi() { ::kill(pid, SIGKILL); }

    // Waits for the child's end; true when it ended by the kill or by itself.
    void Attendi()
    {
        int stato = 0;
        while (pid > 0 && ::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        if (uscita >= 0)
            ::close(uscita);
        uscita = -1;
    }

    ~Figlio()
    {
        if (pid > 0) {
            Uccidi();
            Attendi();
        }
    }
};

// What one killed run left: the target's bytes and the names beside it.
struct Corsa
{
    bool avviata = false;
    qint64 ritardo = 0;
    QByteArray bytes;
    bool esiste = false;
    QStringList voci;
};

} // namespace

// A child process saves a generated book of 3000 transactions over an older file and is
// killed after a random delay, seeded per run. The file is then the old one or the whole new
// one, never a mix and never missing. Four children run at a time, each in its own folder.
// KIV_SAVE_KILL_RUNS asks for more runs than the 50 of CI.
void TestSaveFaults::killedSave()
{
    QFETCH(bool, copia);
    constexpr quint32 kSeme = 77;
    constexpr int kRighe = 3000;
    constexpr int kParalleli = 4;
    const QString nomeDestinazione =
        copia ? QStringLiteral("auto_backupbook.ac2") : QStringLiteral("book.ac2");

    // The order of the entries of a record follows Qt's hashing, which is seeded anew in each
    // process unless fixed: with a fixed seed every child writes the same bytes.
    std::vector<std::string> ambiente;
    for (char **e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "QT_HASH_SEED=", 13) != 0)
            ambiente.emplace_back(*e);
    }
    ambiente.emplace_back("QT_HASH_SEED=0");
    const auto argomentiPer = [&](const QString &cartella) {
        const QString documento = cartella + QStringLiteral("/book.ac2");
        const QString destinazione = cartella + QLatin1Char('/') + nomeDestinazione;
        std::vector<std::string> argomenti{KIV_SAVECHILD};
        if (copia)
            argomenti.insert(argomenti.end(),
                             {"autocopy", QFile::encodeName(documento).toStdString(),
                              QFile::encodeName(destinazione).toStdString()});
        else
            argomenti.insert(argomenti.end(),
                             {"saveas", QFile::encodeName(destinazione).toStdString()});
        argomenti.push_back(std::to_string(kSeme));
        argomenti.push_back(std::to_string(kRighe));
        return argomenti;
    };

    QVector<QString> cartelle;
    for (int i = 0; i < kParalleli; ++i) {
        cartelle << m_dir->filePath(QStringLiteral("run%1").arg(i));
        QVERIFY(QDir().mkpath(cartelle.last()));
    }
    const QString destinazione0 = cartelle.at(0) + QLatin1Char('/') + nomeDestinazione;
    auto vecchio = librogenerato::Genera(5, 400);
    QVERIFY(FileCartella::ScriviFile(*vecchio, destinazione0));
    const QByteArray vecchi = LeggiBytes(destinazione0);

    // Saves that run to their end: how long one takes, and the file it writes.
    QVector<qint64> durate;
    QByteArray nuovi;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(ScriviBytes(destinazione0, vecchi));
        Figlio figlio;
        QVERIFY(figlio.Avvia(argomentiPer(cartelle.at(0)), ambiente));
        const std::string esito = figlio.Riga();
        figlio.Attendi();
        QVERIFY2(esito.rfind("saved ", 0) == 0, esito.c_str());
        durate << std::stoll(esito.substr(6));
        const QByteArray scritti = LeggiBytes(destinazione0);
        QVERIFY(nuovi.isEmpty() || scritti == nuovi);
        nuovi = scritti;
    }
    std::sort(durate.begin(), durate.end());
    const qint64 durata = std::max<qint64>(durate.at(1), 1000);
    QVERIFY(nuovi != vecchi);
    // The complete new file opens and is the book the child saved.
    const auto letto = librogenerato::Carica(destinazione0);
    QVERIFY(letto);
    const auto libro = librogenerato::Genera(kSeme, kRighe);
    QCOMPARE(librogenerato::Righe(*letto), librogenerato::Righe(*libro));

    const int corse = qEnvironmentVariableIsSet("KIV_SAVE_KILL_RUNS")
                          ? qEnvironmentVariableIntValue("KIV_SAVE_KILL_RUNS")
                          : 50;
    std::vector<Corsa> esiti(static_cast<size_t>(corse));
    const auto lavora = [&](int filo) {
        const QString cartella = cartelle.at(filo);
        const QString destinazione = cartella + QLatin1Char('/') + nomeDestinazione;
        for (int corsa = filo; corsa < corse; corsa += kParalleli) {
            Corsa &esito = esiti[static_cast<size_t>(corsa)];
            // Delays up to one and a half saves: most kills land inside the save, some after.
            std::mt19937 caso(20261214u + static_cast<quint32>(corsa) * 2u + (copia ? 1u : 0u));
            esito.ritardo = std::uniform_int_distribution<qint64>(0, durata * 3 / 2)(caso);
            // Saves running side by side on a busy machine take longer than the one measured
            // alone: every tenth run waits long enough for its save to end whatever the load.
            if (corsa % 10 == 9)
                esito.ritardo = durata * 20;
            if (!ScriviBytes(destinazione, vecchi))
                return;
            Figlio figlio;
            esito.avviata = figlio.Avvia(argomentiPer(cartella), ambiente);
            std::this_thread::sleep_for(std::chrono::microseconds(esito.ritardo));
            figlio.Uccidi();
            figlio.Attendi();
            esito.esiste = QFile::exists(destinazione);
            esito.bytes = LeggiBytes(destinazione);
            esito.voci = Voci(cartella);
            // Leftovers are checked below; they go so the next run starts clean.
            for (const QString &voce : qAsConst(esito.voci)) {
                if (voce != nomeDestinazione)
                    QFile::remove(cartella + QLatin1Char('/') + voce);
            }
        }
    };
    std::vector<std::thread> fili;
    for (int filo = 0; filo < kParalleli; ++filo)
        fili.emplace_back(lavora, filo);
    for (std::thread &filo : fili)
        filo.join();

    int restaVecchio = 0;
    int diventaNuovo = 0;
    int avanzi = 0;
    const QString prefissoAvanzi = nomeDestinazione + QLatin1Char('.');
    for (int corsa = 0; corsa < corse; ++corsa) {
        const Corsa &esito = esiti.at(static_cast<size_t>(corsa));
        const QString etichetta = QStringLiteral("run %1, kill after %2 us of a %3 us save")
                                      .arg(corsa + 1)
                                      .arg(esito.ritardo)
                                      .arg(durata);
        QVERIFY2(esito.avviata, qPrintable(etichetta));
        QVERIFY2(esito.esiste, qPrintable(etichetta + QStringLiteral(": the file is missing")));
        QVERIFY2(esito.bytes == vecchi || esito.bytes == nuovi,
                 qPrintable(etichetta + QStringLiteral(": a file of %1 bytes, neither the old "
                                                       "one (%2) nor the new one (%3)")
                                            .arg(esito.bytes.size())
                                            .arg(vecchi.size())
                                            .arg(nuovi.size())));
        ++(esito.bytes == vecchi ? restaVecchio : diventaNuovo);
        // A killed save may leave its temporary file (or the old file's second name) beside
        // the target, under the target's name and six letters; nothing else.
        for (const QString &voce : esito.voci) {
            if (voce == nomeDestinazione)
                continue;
            QVERIFY2(voce.startsWith(prefissoAvanzi) && voce.size() == prefissoAvanzi.size() + 6,
                     qPrintable(etichetta + QStringLiteral(": left ") + voce));
            ++avanzi;
        }
    }
    qInfo("%d runs: %d kept the old file, %d ended with the new one; %d left a temporary file",
          corse, restaVecchio, diventaNuovo, avanzi);
    // Both ends were reached, or the kills did not fall inside the save.
    QVERIFY2(restaVecchio > 0, "no kill landed before the new file took the old one's place");
    QVERIFY2(diventaNuovo > 0, "no save ran to its end");
}

QTEST_GUILESS_MAIN(TestSaveFaults)

// A second instance that opened the file keeps a lock on it; a document that saves onto that
// file (a read-only copy saved under its own name, or a save-as onto it) must not replace it,
// since both would then go on overwriting each other's saves.
void TestSaveFaults::fileHeldByAnotherHolderIsNotReplaced()
{
    auto primo = librogenerato::Genera(1, 20);
    const QString nome = TipoFile::NormalizzaPath(m_dir->filePath(QStringLiteral("held.ac2")));
    QVERIFY(FileCartella::SaveAs(*primo, nome, false, false));
    const QByteArray prima = LeggiBytes(nome);
    QVERIFY(!prima.isEmpty());

    // The other holder, as another instance would hold it.
    TipoFile altro(nome);
    QVERIFY(altro.Blocca());
    QVERIFY(TipoFile::IsTenutoDaAltri(nome));

    auto secondo = librogenerato::Genera(2, 30);
    secondo->SetModified(true);
    m_msgMgr.ClearList();
    QVERIFY(!FileCartella::SaveAs(*secondo, nome, true, false));
    QCOMPARE(LeggiBytes(nome), prima);
    QVERIFY(secondo->IsModified());
    QCOMPARE(Messaggi(m_msgMgr),
             QStringList(QStringLiteral("AppMsg::ERR_FILENONSCRIVE_LOCKED | Error: saving to disk "
                                        "not possible. File is open by another program or "
                                        "permission denied. | ") +
                         nome));

    // The holder's own save is not refused for its own lock, and once the other holder lets go
    // the file can be replaced.
    primo->SetModified(true);
    QVERIFY(altro.Sblocca());
    QVERIFY(FileCartella::SaveAs(*primo, nome, false, false));
    QVERIFY(!TipoFile::IsTenutoDaAltri(m_dir->filePath(QStringLiteral("missing.ac2"))));
}

// Saves with backups one right after another, each while the worker may still be giving back
// the blocks of the backup it replaced: after each, the file is that save's and the backup the
// one before it, and no other name is left in the folder.
void TestSaveFaults::backupsOfSavesRightAfterOneAnother()
{
    auto libro = librogenerato::Genera(3, 400);
    const QString nome = m_dir->filePath(QStringLiteral("book.ac2"));
    QVERIFY(FileCartella::SaveAs(*libro, nome, true, true));
    QByteArray precedente = LeggiBytes(nome);
    const QStringList voci{QStringLiteral("book.ac2"), QStringLiteral("book.ac2.bak")};
    for (int salvataggio = 1; salvataggio <= 6; ++salvataggio) {
        const QString caso = QStringLiteral("save %1").arg(salvataggio);
        libro->GetProperties().SetString(kProprieta, caso);
        libro->SetModified(true);
        QVERIFY2(FileCartella::Save(*libro), qPrintable(caso));
        QVERIFY2(LeggiBytes(nome + QStringLiteral(".bak")) == precedente, qPrintable(caso));
        QCOMPARE(Voci(Cartella()), voci);
        const auto letto = librogenerato::Carica(nome);
        QVERIFY2(letto, qPrintable(caso));
        QCOMPARE(letto->GetProperties()[kProprieta], caso);
        precedente = LeggiBytes(nome);
    }
    kiv::AttendiChiusure();
    QCOMPARE(Voci(Cartella()), voci);
    QCOMPARE(LeggiBytes(nome), precedente);
    QCOMPARE(Messaggi(m_msgMgr), QStringList());
}

#include "tst_savefaults.moc"

