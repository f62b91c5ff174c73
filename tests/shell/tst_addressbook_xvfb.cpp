// Address books and report layouts in the whole program: started with an address book on its
// command line, the program shows its main table in a plain document window; the real
// executable opens and saves both kinds from its command line.
#include "pr2app.h"

#include "appglobals.h"
#include "contprosp1.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivrubrica.h"
#include "kivtest.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

// A document of the kind with one row whose column holds text, saved as path and closed.
bool WriteFile(const QString &path, const IdApplicazione &kind, int column, const QString &text)
{
    // A missing manager and a failed creation both give a null document, so they leave together
    // before there is anything to release.
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document =
        manager ? manager->CreaKivCartella(ParametriNuovoFile(kind), false) : nullptr;
    if (!document)
        return false;
    KDTabDati *table = document->GetTabDati(100);
    ListaRighe rows;
    TipoRiga row;
    row.SetCampo(column, text);
    rows.AppendRiga(row, true);
    if (table)
        table->SetRighe(rows);
    // When table 100 is missing, the && skips SaveAs and saved is false, but the release below
    // still runs, so no path leaves the document open in the manager.
    const bool saved = table && FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return saved;
}

// Compares a grid of every third pixel with the top left one: a 7 x 4 image is sampled at x 0, 3,
// 6 and y 0, 3. A window painted in one colour answers false, and so would one whose only other
// colour falls between the samples.
bool HasContent(const QImage &image)
{
    // A null image has no pixel at 0, 0 to compare with.
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

// The documents are written in this process, then opened through a Pr2App run here or through the
// real executable. The tests share only the temporary folder, so their file names must differ.
class TestAddressBookXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    void showsMainTableInPlainWindow();
    void programOpensBothKinds_data();
    void programOpensBothKinds();

private:
    QTemporaryDir m_dir;
};

void TestAddressBookXvfb::showsMainTableInPlainWindow()
{
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    // Comes before WriteFile creates the document, whose action is checked below to be a
    // KivRubrica.
    RegisterKivRubrica();
    const QString file = m_dir.filePath(QStringLiteral("addresses.ac2"));
    QVERIFY(WriteFile(file, IdApplicazione(400, 120, 100), KivRubrica::LastName,
                      QStringLiteral("Rossi")));
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});

    // With the automatic quit off, the connection below is what ends Run() when the main window
    // closes. It is dropped after Run(), because qApp outlives this test.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    // A check that fails inside the lambda returns from the lambda alone. This flag stays false
    // then, and the test function can tell that the checks did not reach their end.
    bool inspected = false;
    std::function<void()> inspect;
    inspect = [&]() {
        // The timer can fire while the start still processes events, before the main loop runs. A
        // quit() at level 0 would be lost, so the inspection queues itself again until a loop is
        // running.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, inspect);
            return;
        }
        kiv70 *window = GetMainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 1);
        KivDataWindow *documentWindow = windows.first();
        QVERIFY(documentWindow->isVisible());
        // Compares the exact class name, since a qobject_cast would also accept a class derived
        // from KivDataWindow.
        QCOMPARE(QString::fromLatin1(documentWindow->metaObject()->className()),
                 QStringLiteral("KivDataWindow"));
        QVERIFY(qobject_cast<KivRubrica *>(documentWindow->GetCartella()->GetAction()));
        QVERIFY(documentWindow->currentDataUnit());
        QCOMPARE(documentWindow->currentDataUnit()->GetId(), 100);
        QCOMPARE(documentWindow->currentDataUnit()->GetRighe().At(0).GetCampo(KivRubrica::LastName),
                 QStringLiteral("Rossi"));
        // Grabs again until the picture has more than one colour, with events processed in
        // between, so a slow first paint does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(HasContent(documentWindow->grab().toImage()), 30000);
        inspected = true;
        // Closing the last window emits lastWindowClosed, which quits the loop and lets Run()
        // return 0. After a failed check this line is not reached, and the 60 second timer ends
        // the loop with 99.
        window->close();
    };
    QTimer::singleShot(0, qApp, inspect);
    // A window that does not close must not hang the test run.
    QTimer::singleShot(60000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    // Closing the window must also have released the document opened from the command line.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

void TestAddressBookXvfb::programOpensBothKinds_data()
{
    // The first two values form the IdApplicazione, the third is the column that carries the text.
    // The int() casts keep the cells of the type the columns declare and QFETCH asks for.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::newRow("address list") << 400 << 120 << int(KivRubrica::LastName);
    QTest::newRow("label list") << 400 << 110 << int(KivRubrica::Field1);
    QTest::newRow("data list") << 400 << 100 << int(KivRubrica::Code1);
    QTest::newRow("report layout") << 100 << 500 << int(ContProsp1::Description);
}

// The program carries both logics: it opens each kind and saves a copy (a kind it could not
// open would end with code 5 and no copy).
void TestAddressBookXvfb::programOpensBothKinds()
{
    QFETCH(int, group);
    QFETCH(int, kind);
    QFETCH(int, column);
    // The rows share one folder, so the names come from the identifiers: 400 and 120 give
    // 400-120.ac2 and 400-120-copy.ac2.
    const QString name = QStringLiteral("%1-%2").arg(group).arg(kind);
    const QString file = m_dir.filePath(name + QStringLiteral(".ac2"));
    const QString copy = m_dir.filePath(name + QStringLiteral("-copy.ac2"));
    {
        // The block ends this Pr2App before the program starts and before the reader below is
        // made. Each of the two gets its own registrations.
        Pr2App writer;
        RegisterKivRubrica();
        RegisterContProsp1();
        QVERIFY(WriteFile(file, IdApplicazione(group, kind, 100), column, QStringLiteral("Kept")));
    }
    QProcess program;
    // Starts from the inherited environment, which the child needs to find the display. The XDG
    // variables are replaced along with HOME because they take precedence over it, and the user's
    // own settings would be read otherwise.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/data"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KIVANO_EXE),
                  {QStringLiteral("-nonetwork"), QStringLiteral("-cmd=file_saveas"),
                   QLatin1String("-cmd_file=") + file, QLatin1String("-cmd_p1=") + copy,
                   QStringLiteral("-cmd_exit=1")});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    const bool finished = program.waitForFinished(-1);
    if (!finished)
        program.kill();
    // Read before the checks, so that the child's messages appear with a failure.
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(finished, qPrintable(error));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(QFileInfo::exists(copy), qPrintable(error));

    // The copy is read back from disk by a new Pr2App, so the identifiers and the text must have
    // survived the program's own load and save.
    Pr2App reader;
    RegisterKivRubrica();
    RegisterContProsp1();
    KivCartella *opened =
        ToolMgr::GetCartMgr()->ApriFile(copy, QString(), false, false, false, false, true);
    QVERIFY(opened);
    QCOMPARE(opened->GetIdApplicazione().GetGroup(), group);
    QCOMPARE(opened->GetIdApplicazione().GetNumber(), kind);
    QVERIFY(opened->GetTabDati(100));
    QCOMPARE(opened->GetTabDati(100)->GetRighe().At(0).GetCampo(column), QStringLiteral("Kept"));
    ToolMgr::GetCartMgr()->Release(opened, false);
}

QTEST_MAIN(TestAddressBookXvfb)
#include "tst_addressbook_xvfb.moc"
