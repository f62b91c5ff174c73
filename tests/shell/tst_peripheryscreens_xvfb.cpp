// Under a real X server: the main window's About and Favourites commands open the about box
// and the favourite-files dialog, answered by the modal helper. The favourites list the
// dialog applied is stored, and a double click opens its file. The pictures of both dialogs
// go to KIV_SCREENSHOT_DIR when it is set.
#include "kiv70.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "dlgabout.h"
#include "dlgfileslist.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "shelltestdocument.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QPushButton>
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

    void aboutBox()
    {
        QAction *about = ActionNamed(m_window.get(), QStringLiteral("&About"));
        QVERIFY(about);
        QWidget *parent = nullptr;
        ModalDialogs answers;
        answers.Run<DlgAbout>([&parent](DlgAbout *shown) {
            parent = shown->parentWidget();
            Screenshot(shown, QStringLiteral("about-box.png"));
            ModalDialogs::PressButton(shown, QDialogButtonBox::Close);
        });
        about->trigger();
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(parent, m_window.get());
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
