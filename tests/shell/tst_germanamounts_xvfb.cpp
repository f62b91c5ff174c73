// A German-speaking user types amounts into the Transactions table of a double-entry book on a
// real display, key by key, with the program in German and the number settings German
// (decimal comma, point grouping). An amount written with a point that cannot group, as a
// user brings it from another program ("20000000.00", "1.5"), is that amount, never a hundred
// times more; one written with the decimal comma is read as ever.
#include "pr2app.h"

#include "applocaleinfo.h"
#include "appglobals.h"
#include "cardfixture.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "dlgavvisamessaggi.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "modaldialogs.h"
#include "tabdatiview.h"
#include "widgetuserdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QAction>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

using namespace kiv::col;

class TestGermanAmountsXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void amountsTypedInGerman();

private:
    void TypeAndCheck();

    QTemporaryDir m_dir;
    QStringList m_notices;
    bool m_checked = false;
};

void TestGermanAmountsXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // The program looks for its translations beside itself.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }
}

void TestGermanAmountsXvfb::TypeAndCheck()
{
    kiv70 *window = GetMainWindow();
    QVERIFY(window);
    // The program speaks German.
    QCOMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
    const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 1);
    KivDataWindow *documentWindow = windows.first();
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    KDTabDati *transactions = logic->GetTabMovimenti();
    TabDatiView *view = documentWindow->ShowKivDataUnit(transactions);
    QVERIFY(view);
    QVERIFY2(QTest::qWaitForWindowActive(window, 30000), "the window never became active");
    KivTableView *table = view->tableView();
    KivTableModel *model = view->tableModel();

    // Complete transactions of the book (cardfixture.h): 100.00, 50.00 and -20.00 before.
    const struct
    {
        int row;
        const char *keys;
        const char *stored;
    } amounts[] = {{0, "20000000.00", "20000000.00"},
                   {4, "12345678,90", "12345678.90"},
                   {7, "1.5", "1.50"}};
    for (const auto &amount : amounts) {
        const QModelIndex cell = model->IndexOfColumnId(amount.row, Transactions::Amount);
        QVERIFY(cell.isValid());
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(cell).center());
        QTRY_COMPARE(table->currentIndex(), cell);
        for (const char key : QByteArray(amount.keys)) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, key);
        }
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Return);
        QTRY_COMPARE(transactions->GetRighe().At(amount.row).GetCampo(Transactions::Amount),
                     QString::fromLatin1(amount.stored));
    }
    QCOMPARE(m_notices, QStringList());
    m_checked = true;
}

void TestGermanAmountsXvfb::amountsTypedInGerman()
{
    kiv::WidgetUserDialogs widgets;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&widgets);
    CreateAppLocaleInfo();
    Pr2App application;
    // After the program object, which installs the portal it replaces.
    HelpTopics help;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    ToolMgr::GetImpostazioni()->LangProgram = QLocale(QLocale::German, QLocale::Germany);
    LanguageDll::Instance()->SetProgramLanguage(QStringLiteral("de_DE"));
    // The number settings the German locale gives: decimal comma, point grouping.
    GetAppLocaleInfo()->Leggi(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(GetAppLocaleInfo()->decimalPoint, QLatin1Char(','));
    QCOMPARE(GetAppLocaleInfo()->groupSeparator, QLatin1Char('.'));
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();

    const QString file = m_dir.filePath(QStringLiteral("books.ac2"));
    {
        cardtest::Accounting accounting(100);
        QVERIFY(accounting.logic);
        QVERIFY(accounting.Fill());
        QVERIFY(FileCartella::SaveAs(*accounting.document, file, false, false));
    }
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});

    // A box of the book is read and closed; none is expected.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, this, [this] {
        if (auto *notice = qobject_cast<DlgAvvisaMessaggi *>(QApplication::activeModalWidget())) {
            const auto *label = notice->findChild<QLabel *>(QStringLiteral("messageLabel"));
            m_notices << (label ? label->text() : QStringLiteral("a box"));
            notice->accept();
        }
    });
    closer.start(50);

    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    std::function<void()> steps;
    steps = [&]() {
        kiv70 *window = GetMainWindow();
        if (QThread::currentThread()->loopLevel() == 0 || !window || !window->isVisible() ||
            window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).isEmpty() ||
            QApplication::activeModalWidget()) {
            QTimer::singleShot(20, qApp, steps);
            return;
        }
        m_notices.clear(); // those of the opening are not the typing's
        // As read at the start, whatever the window read since.
        GetAppLocaleInfo()->Leggi(QLocale(QLocale::German, QLocale::Germany));
        TypeAndCheck();
        if (kiv70 *window = GetMainWindow()) {
            // The typed amounts are not kept: closing must not ask to save them.
            for (KivDataWindow *document :
                 window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder))
                document->GetCartella()->SetModified(false);
            window->close();
        }
    };
    QTimer::singleShot(0, qApp, steps);
    QTimer::singleShot(240000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    closer.stop();
    kiv::SetUserDialogs(previousDialogs);
    QVERIFY(m_checked);
    QCOMPARE(result, 0);
}

QTEST_MAIN(TestGermanAmountsXvfb)
#include "tst_germanamounts_xvfb.moc"
