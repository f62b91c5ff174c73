// Under a real X server: the main window's About and Favourites commands open the about box
// and the favourite-files dialog, answered by the modal helper. The favourites list the
// dialog applied is stored, and a double click opens its file. The user's guide opens the
// shipped help pages in the program's help window. The pictures of the dialogs and of the
// help window go to KIV_SCREENSHOT_DIR when it is set.
#include "kiv70.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "dlgabout.h"
#include "dlgfileslist.h"
#include "dlghelpviewer.h"
#include "helppages.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivanoportal.h"
#include "kivtest.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "shelltestdocument.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTextBrowser>
#include <QTemporaryDir>

#include <memory>

namespace {

QAction *ActionNamed(QWidget *window, const QString &textStart)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text().startsWith(textStart))
            return action;
    }
    return nullptr;
}

void Screenshot(QWidget *widget, const QString &name)
{
    const QImage shot = widget->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shot.save(QDir(folder).filePath(name), "PNG"));
    }
}

} // namespace

class TestPeripheryScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        settings->CheckForProgramUpdate = false;
        RegisterContDoppia();
        m_window = std::make_unique<kiv70>();
        m_window->initMainWindow();
        m_window->show();
    }

    void cleanup()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        DeleteAppGlobals();
    }

    // Without a web site (the program's default) the box names no home page.
    void aboutBox()
    {
        const QByteArray siteRoot = qgetenv("KIVANO_SITE_ROOT");
        qunsetenv("KIVANO_SITE_ROOT");
        QAction *about = ActionNamed(m_window.get(), QStringLiteral("&About"));
        QVERIFY(about);
        QWidget *parent = nullptr;
        QString text;
        ModalDialogs answers;
        answers.Run<DlgAbout>([&parent, &text](DlgAbout *shown) {
            parent = shown->parentWidget();
            text = shown->findChild<QLabel *>(QStringLiteral("productLabel"))->text();
            Screenshot(shown, QStringLiteral("about-box.png"));
            ModalDialogs::PressButton(shown, QDialogButtonBox::Close);
        });
        about->trigger();
        qputenv("KIVANO_SITE_ROOT", siteRoot);
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(parent, m_window.get());
        QVERIFY2(!text.contains(QLatin1String("Homepage")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String(".invalid")), qPrintable(text));
    }

    // The user's guide without a web site: the contents of the pages shipped with the program,
    // in the program's own help window over the main window; a link leads to the page of
    // double-entry accounting, which the picture shows.
    void helpViewer()
    {
        const QByteArray siteRoot = qgetenv("KIVANO_SITE_ROOT");
        qunsetenv("KIVANO_SITE_ROOT");
        const QString help = QDir::cleanPath(qEnvironmentVariable("KIV_TEST_DATA") +
                                             QLatin1String("/../../src/shell/help"));
        QVERIFY2(QFileInfo::exists(help + QLatin1String("/topics.map")), qPrintable(help));
        kiv::HelpPages::SetFolder(help);
        kiv::HelpPortal *portal = kiv::SetHelpPortal(KivanoPortal::instance());
        QAction *guide = ActionNamed(m_window.get(), QStringLiteral("&User's guide"));
        QVERIFY(guide);
        guide->trigger();
        auto *viewer = m_window->findChild<DlgHelpViewer *>();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QCOMPARE(viewer->Source(), QUrl::fromLocalFile(help + QLatin1String("/en/index.html")));
        emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("double-entry.html")));
        QCOMPARE(viewer->Source(),
                 QUrl::fromLocalFile(help + QLatin1String("/en/double-entry.html")));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Help - Double-entry accounting"));
        viewer->resize(760, 600);
        Screenshot(viewer, QStringLiteral("help-viewer.png"));
        viewer->close();
        kiv::SetHelpPortal(portal);
        kiv::HelpPages::SetFolder(QString());
        qputenv("KIVANO_SITE_ROOT", siteRoot);
    }

    void favoritesDialog()
    {
        const QString first = m_dir->filePath(QStringLiteral("first.ac2"));
        const QString second = m_dir->filePath(QStringLiteral("second.ac2"));
        QVERIFY(shelltest::WriteDoubleEntryFile(first));
        QVERIFY(shelltest::WriteDoubleEntryFile(second));
        const QString missing = m_dir->filePath(QStringLiteral("moved away.ac2"));
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->SetFileList(2, {first, missing, second});
        QAction *manage = ActionNamed(m_window.get(), QStringLiteral("&Edit list favorites"));
        QVERIFY(manage);
        ModalDialogs answers;
        // Apply, then Cancel: the applied list is stored all the same.
        answers.Run<DlgFilesList>([](DlgFilesList *shown) {
            auto *view = shown->findChild<QListView *>(QStringLiteral("filesListView"));
            view->setCurrentIndex(view->model()->index(1, 0));
            Screenshot(shown, QStringLiteral("favorites-dialog.png"));
            shown->findChild<QPushButton *>(QStringLiteral("removeFileButton"))->click();
            ModalDialogs::PressButton(shown, QDialogButtonBox::Apply);
            ModalDialogs::PressButton(shown, QDialogButtonBox::Cancel);
        });
        manage->trigger();
        QCOMPARE(settings->GetFileList(2), (QStringList{first, second}));
        QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
        // A double click opens the file.
        answers.Run<DlgFilesList>([](DlgFilesList *shown) {
            auto *view = shown->findChild<QListView *>(QStringLiteral("filesListView"));
            const QRect rect = view->visualRect(view->model()->index(1, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        });
        manage->trigger();
        QCOMPARE(answers.Remaining(), 0);
        const QVector<KivCartella *> documents = ToolMgr::GetCartMgr()->GetDocuments();
        QCOMPARE(documents.size(), 1);
        QCOMPARE(QFileInfo(documents.first()->GetFileName()).fileName(),
                 QStringLiteral("second.ac2"));
        QCOMPARE(settings->GetFileList(2), (QStringList{first, second}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<kiv70> m_window;
};

QTEST_MAIN(TestPeripheryScreens)
#include "tst_peripheryscreens_xvfb.moc"
