// One writer per book: the writing lock a document holds on its file, kept across its saves,
// and the save's check that the file on disk is still the one the document read or last
// wrote. A file another program changed is never overwritten.
#include "filecartella.h"
#include "guastifile.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "librogenerato.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "tipofile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

#include <sys/stat.h>
#include <utime.h>

namespace {

constexpr int kProprieta = 44;

QByteArray LeggiBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ScriviBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList Messaggi(const MsgMgr &manager)
{
    QStringList texts;
    for (qulonglong id : manager.GetMessageIds()) {
        const MsgMgrMessage message = manager.GetMessage(id);
        texts << message.msgId + QStringLiteral(" | ") + message.extraText;
    }
    return texts;
}

// The bytes of another book of the same size as bytes: its property text has the same length.
QByteArray AltroLibroStessaLunghezza(const QString &dir, const QString &testo)
{
    auto altro = librogenerato::Genera(1, 20);
    altro->GetProperties().SetString(kProprieta, testo);
    const QString nome = dir + QStringLiteral("/other.ac2");
    if (!FileCartella::SaveAs(*altro, nome, false, false))
        return QByteArray();
    return LeggiBytes(nome);
}

// A line the other process printed, waited for with a generous limit.
QByteArray Riga(QProcess &processo)
{
    while (!processo.canReadLine()) {
        if (!processo.waitForReadyRead(60000))
            return QByteArray();
    }
    return processo.readLine().trimmed();
}

// Holds the waiting writer once, between its open of the book and its lock, while the holder
// in the other process saves the book (a new file under the name) and, when asked, ends.
class SalvataggioNelFrattempo final : public kiv::GuastiFile
{
public:
    SalvataggioNelFrattempo(QProcess &titolare, QString nome, bool poiEsce)
        : m_titolare(titolare), m_nome(std::move(nome)), m_poiEsce(poiEsce),
          m_precedenti(kiv::ImpostaGuastiFile(this))
    {
    }
    ~SalvataggioNelFrattempo() override { kiv::ImpostaGuastiFile(m_precedenti); }
    SalvataggioNelFrattempo(const SalvataggioNelFrattempo &) = delete;
    SalvataggioNelFrattempo &operator=(const SalvataggioNelFrattempo &) = delete;

    int Guasto(kiv::PassoFile passo, const QString &nome, qint64, qint64 &) override
    {
        if (passo != kiv::PassoFile::BloccoScrittura || nome != m_nome || m_chiesto)
            return 0;
        m_chiesto = true;
        m_titolare.write("save\n");
        m_risposta = Riga(m_titolare);
        if (m_poiEsce)
            m_titolare.closeWriteChannel();
        return 0;
    }
    // What the holder answered to the save: "saved", or null when it was never asked.
    [[nodiscard]] QByteArray Risposta() const { return m_risposta; }

private:
    QProcess &m_titolare;
    QString m_nome;
    bool m_poiEsce;
    kiv::GuastiFile *m_precedenti;
    bool m_chiesto = false;
    QByteArray m_risposta;
};

ino_t Inode(const QString &nome)
{
    struct stat info;
    return ::stat(QFile::encodeName(nome).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class TestWriterLock : public QObject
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
        m_settings->CreateBackup = false;
        SetImpostazioniBase(m_settings.get());
    }
    void cleanup()
    {
        SetImpostazioniBase(nullptr);
        m_settings.reset();
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgMgr.ClearList();
    }

    void oneWriterAtATime();
    void writerWaitsForTheHolder();
    void lockFollowsTheSavedFile();
    void changedOnDiskIsNotOverwritten_data();
    void changedOnDiskIsNotOverwritten();
    void copyReadBeforeANewerSaveDoesNotOverwriteIt();
    void waiterMeetsTheFileTheHolderSavedMeanwhile_data();
    void waiterMeetsTheFileTheHolderSavedMeanwhile();

private:
    QString Nome(const char *name) const
    {
        return TipoFile::NormalizzaPath(m_dir->filePath(QString::fromLatin1(name)));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImpostazioniBase> m_settings;
    MsgMgr m_msgMgr;
};

// The writing lock goes to one holder; a marker of a document open here only for reading
// keeps writers out as well, while a writer leaves room for such markers.
void TestWriterLock::oneWriterAtATime()
{
    const QString nome = Nome("book.ac2");
    QVERIFY(ScriviBytes(nome, "not a book, but a file to lock"));
    TipoFile primo(nome);
    QVERIFY(primo.BloccaScrittura());
    QVERIFY(primo.IsBloccatoScrittura());
    QVERIFY(TipoFile::IsFileBloccato(nome));
    TipoFile secondo(nome);
    QVERIFY(!secondo.BloccaScrittura());
    QVERIFY(!secondo.IsBloccatoScrittura());
    TipoFile lettore(nome);
    QVERIFY(lettore.Blocca());
    QVERIFY(primo.AltriTitolari());
    QVERIFY(primo.Sblocca());
    QVERIFY(!primo.IsBloccatoScrittura());
    // The reader's marker alone still keeps a writer out.
    QVERIFY(!secondo.BloccaScrittura());
    QVERIFY(lettore.Sblocca());
    QVERIFY(secondo.BloccaScrittura());
    QVERIFY(!secondo.AltriTitolari());
}

// A writer asked to wait gets the file once its holder lets go within the wait, and gives up
// after the wait when the holder keeps it.
void TestWriterLock::writerWaitsForTheHolder()
{
    const QString nome = Nome("wait.ac2");
    QVERIFY(ScriviBytes(nome, "locked for a moment"));
    TipoFile titolare(nome);
    QVERIFY(titolare.BloccaScrittura());
    std::thread rilascio([&titolare]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        titolare.Sblocca();
    });
    TipoFile attesa(nome);
    const bool preso = attesa.BloccaScrittura(20000);
    rilascio.join();
    QVERIFY(preso);

    TipoFile tardi(nome);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!tardi.BloccaScrittura(200));
    QVERIFY(clock.elapsed() >= 200);
}

// A save puts a new file in the old one's place; the lock goes with it, so nobody can take the
// book between the save and the document's next one.
void TestWriterLock::lockFollowsTheSavedFile()
{
    auto libro = librogenerato::Genera(3, 15);
    const QString nome = Nome("held.ac2");
    QVERIFY(FileCartella::SaveAs(*libro, nome, false, false));
    QVERIFY(libro->GetFile().IsBloccatoScrittura());
    for (int volta = 0; volta < 3; ++volta) {
        const auto prima = QFileInfo(nome).fileTime(QFileDevice::FileModificationTime);
        libro->SetModified(true);
        QVERIFY(FileCartella::Save(*libro));
        QVERIFY(libro->GetFile().IsBloccatoScrittura());
        TipoFile altro(nome);
        QVERIFY2(!altro.BloccaScrittura(), qPrintable(QString::number(volta)));
        Q_UNUSED(prima)
    }
    libro.reset();
    TipoFile dopo(nome);
    QVERIFY(dopo.BloccaScrittura());
}

void TestWriterLock::changedOnDiskIsNotOverwritten_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("replaced by another file") << QStringLiteral("rename");
    QTest::newRow("rewritten in place") << QStringLiteral("rewrite");
    QTest::newRow("same size and time, other bytes") << QStringLiteral("sametime");
}

// Another program that takes no lock changes the book while it is open here: the next save is
// refused with a message naming the file, the other program's file stays, and the document
// stays modified (it can still be saved under another name).
void TestWriterLock::changedOnDiskIsNotOverwritten()
{
    QFETCH(QString, change);
    auto libro = librogenerato::Genera(1, 20);
    libro->GetProperties().SetString(kProprieta, QStringLiteral("mine-1"));
    const QString nome = Nome("book.ac2");
    QVERIFY(FileCartella::SaveAs(*libro, nome, false, false));
    const QByteArray altro = AltroLibroStessaLunghezza(m_dir->path(), QStringLiteral("them-1"));
    QVERIFY(!altro.isEmpty());
    QCOMPARE(altro.size(), LeggiBytes(nome).size());

    struct stat prima;
    QCOMPARE(::stat(QFile::encodeName(nome).constData(), &prima), 0);
    if (change == QLatin1String("rename")) {
        const QString accanto = Nome("book.ac2.new");
        QVERIFY(ScriviBytes(accanto, altro));
        QVERIFY(::rename(QFile::encodeName(accanto).constData(),
                         QFile::encodeName(nome).constData()) == 0);
    } else {
        QVERIFY(ScriviBytes(nome, change == QLatin1String("rewrite") ? altro + "more" : altro));
        if (change == QLatin1String("sametime")) {
            struct timespec tempi[2] = {prima.st_atim, prima.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(nome).constData(), tempi, 0), 0);
        }
    }
    const QByteArray suDisco = LeggiBytes(nome);

    libro->GetProperties().SetString(kProprieta, QStringLiteral("mine-2"));
    libro->SetModified(true);
    m_msgMgr.ClearList();
    QVERIFY(!FileCartella::SaveAs(*libro, nome, true, false));
    QCOMPARE(LeggiBytes(nome), suDisco);
    QVERIFY(libro->IsModified());
    QCOMPARE(Messaggi(m_msgMgr),
             QStringList(QStringLiteral("AppMsg::ERR_FILENONSCRIVE_LOCKED | ") + nome));

    // Under another name the document is saved as usual.
    const QString copia = Nome("mine.ac2");
    QVERIFY(FileCartella::SaveAs(*libro, copia, false, false));
    QVERIFY(!libro->IsModified());
    QCOMPARE(librogenerato::Carica(copia)->GetProperties()[kProprieta], QStringLiteral("mine-2"));
}

// A copy read while another document held the book for writing, saved after that document
// saved and closed: the newer save is not overwritten by the older copy.
void TestWriterLock::copyReadBeforeANewerSaveDoesNotOverwriteIt()
{
    const QString nome = Nome("shared.ac2");
    auto scrittore = librogenerato::Genera(5, 10);
    scrittore->GetProperties().SetString(kProprieta, QStringLiteral("first"));
    QVERIFY(FileCartella::SaveAs(*scrittore, nome, false, false));

    auto copia = librogenerato::Carica(nome);
    QVERIFY(copia);
    copia->GetFile().SetNomeFile(nome);
    copia->GetProperties().SetString(kProprieta, QStringLiteral("copy"));
    copia->SetModified(true);
    // While the writer holds the book, the copy cannot be saved over it.
    QVERIFY(!FileCartella::SaveAs(*copia, nome, true, false));

    scrittore->GetProperties().SetString(kProprieta, QStringLiteral("newer"));
    scrittore->SetModified(true);
    QVERIFY(FileCartella::Save(*scrittore));
    const QByteArray nuovo = LeggiBytes(nome);
    scrittore.reset();

    // The writer is gone, but the file is no longer the one the copy read.
    m_msgMgr.ClearList();
    QVERIFY(!FileCartella::SaveAs(*copia, nome, true, false));
    QCOMPARE(LeggiBytes(nome), nuovo);
    QCOMPARE(Messaggi(m_msgMgr),
             QStringList(QStringLiteral("AppMsg::ERR_FILENONSCRIVE_LOCKED | ") + nome));
    QCOMPARE(librogenerato::Carica(nome)->GetProperties()[kProprieta], QStringLiteral("newer"));
}

void TestWriterLock::waiterMeetsTheFileTheHolderSavedMeanwhile_data()
{
    QTest::addColumn<bool>("holderEnds");
    QTest::newRow("the holder keeps the book: refused") << false;
    QTest::newRow("the holder ends: the new file is ours") << true;
}

// Another process holds the book for writing; here a writer waits for it. Between our open of
// the file and our lock the holder saves: its new file takes the name and its lock, and the
// file we opened, replaced, is locked by nobody. A lock taken on that one would let both
// processes write the book: the waiter must go on to the file now under the name, held while
// the holder lives and ours once it has ended.
void TestWriterLock::waiterMeetsTheFileTheHolderSavedMeanwhile()
{
    QFETCH(bool, holderEnds);
    const QString nome = Nome("shared.ac2");
    QProcess titolare;
    titolare.start(QStringLiteral(KIV_SAVECHILD), {QStringLiteral("hold"), nome,
                                                   QStringLiteral("7"), QStringLiteral("12")});
    QVERIFY2(titolare.waitForStarted(60000), qPrintable(titolare.errorString()));
    QCOMPARE(Riga(titolare), QByteArray("held"));
    const ino_t letto = Inode(nome);
    QVERIFY(letto != 0);

    TipoFile attesa(nome);
    bool preso = false;
    QByteArray risposta;
    {
        SalvataggioNelFrattempo salvataggio(titolare, nome, holderEnds);
        // While the holder lives the wait runs out; once it ends, the lock comes within the
        // wait (a minute: the other process's exit, not a measure of speed).
        preso = attesa.BloccaScrittura(holderEnds ? 60000 : 300);
        risposta = salvataggio.Risposta();
    }
    QCOMPARE(risposta, QByteArray("saved"));
    const ino_t salvato = Inode(nome);
    // The save did put a new file under the name.
    QVERIFY(salvato != 0 && salvato != letto);
    if (!holderEnds) {
        QVERIFY(!preso);
        QVERIFY(!attesa.IsBloccatoScrittura());
        titolare.closeWriteChannel();
    }
    QVERIFY(titolare.waitForFinished(-1));
    QCOMPARE(titolare.exitStatus(), QProcess::NormalExit);
    QCOMPARE(titolare.exitCode(), 0);
    if (holderEnds) {
        QVERIFY(preso);
        QCOMPARE(attesa.ImprontaBlocco().inode, quint64(salvato));
    } else {
        QVERIFY(attesa.BloccaScrittura());
    }
    // What is under the name is the holder's save, and our lock is on it: nobody else
    // gets it now.
    QCOMPARE(librogenerato::Carica(nome)->GetProperties()[kProprieta], QStringLiteral("save 1"));
    TipoFile altro(nome);
    QVERIFY(!altro.BloccaScrittura());
    QCOMPARE(attesa.ImprontaBlocco().inode, quint64(Inode(nome)));
}

QTEST_GUILESS_MAIN(TestWriterLock)

#include "tst_writerlock.moc"
