// The about box and the notice of a new message on real widgets (offscreen), answered by the
// modal helper: what the about box says, how it closes and the boxes it opens over itself;
// the notice's help and how its "don't warn" box switches the message display; the busy
// cursor of the program's progress service around them.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"

#include "appglobals.h"
#include "appmsg.h"
#include "cprogrversion.h"
#include "dlgabout.h"
#include "dlgavvisamessaggi.h"
#include "impostazionibase.h"
#include "msgmgr.h"
#include "waittool.h"
#include "waittoolblocksignals.h"
#include "waittooloperation.h"
#include "widgetuserdialogs.h"

#include <hpdf.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

class TestAboutAndNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // The home page line names the web site the settings hold, and is left out without one:
    // the program has no address of its own to show.
    void aboutText_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("versionLines");
        QTest::newRow("no web site") << ""
                                     << "<p>Version %1</p>";
        QTest::newRow("a web site") << "https://books.example.org"
                                    << "<p>Version %1<br />Homepage https://books.example.org</p>";
        QTest::newRow("a local help folder is no web site") << "/usr/share/kivano/help"
                                                            << "<p>Version %1</p>";
    }
    void aboutText()
    {
        QFETCH(QString, site);
        QFETCH(QString, versionLines);
        QTemporaryDir dir;
        const QByteArray siteRoot = qgetenv("KIVANO_SITE_ROOT");
        qunsetenv("KIVANO_SITE_ROOT");
        QVERIFY(CreateAppGlobals());
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->SetStoreFile(dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        settings->WebSiteAddress = site;
        DlgAbout about;
        DeleteAppGlobals();
        qputenv("KIVANO_SITE_ROOT", siteRoot);
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about.windowModality(), Qt::ApplicationModal);
        auto *image = about.findChild<QLabel *>(QStringLiteral("imageLabel"));
        QVERIFY(image && !image->pixmap(Qt::ReturnByValue).isNull());
        const QString text = about.findChild<QLabel *>(QStringLiteral("productLabel"))->text();
        QVERIFY(text.startsWith(QLatin1String("<p>") + GetProgramVersionText() +
                                QLatin1String("</p>")));
        QVERIFY2(text.contains(versionLines.arg(GetProgramVersionString())), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String(".invalid")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Qt Framework %1 under the terms of the GNU LGPL "
                                             "license version 2.1, ")
                                  .arg(QLatin1String(qVersion()))));
        QVERIFY(text.contains(
            QStringLiteral("LibHaru %1 under the terms of the ZLIB/LIBPNG license, ")
                .arg(QLatin1String(HPDF_GetVersion()))));
        QVERIFY(text.contains(DlgAbout::RightsNotice()));
    }

    // A press on the picture, on the text or on Close ends the box accepted.
    void aboutCloses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("picture") << "imageLabel";
        QTest::newRow("text") << "productLabel";
        QTest::newRow("close") << "buttonBox";
    }
    void aboutCloses()
    {
        QFETCH(QString, target);
        QWidget parent;
        DlgAbout about(&parent);
        ModalDialogs answers;
        answers.Run<DlgAbout>([&target](DlgAbout *shown) {
            if (target == QLatin1String("buttonBox")) {
                ModalDialogs::PressButton(shown, QDialogButtonBox::Close);
                return;
            }
            QWidget *widget = shown->findChild<QWidget *>(target);
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QCOMPARE(answers.Answered().value(0).title, QStringLiteral("About"));
    }

    void aboutBoxesOverIt()
    {
        DlgAbout about;
        QStringList shownTexts;
        bool stillUp = false;
        ModalDialogs answers;
        answers.Run<DlgAbout>([&](DlgAbout *shown) {
            shown->findChild<QPushButton *>(QStringLiteral("patentsButton"))->click();
            shown->findChild<QPushButton *>(QStringLiteral("creditsButton"))->click();
            stillUp = shown->isVisible();
            ModalDialogs::PressButton(shown, QDialogButtonBox::Close);
        });
        answers.Press<QMessageBox>(QMessageBox::Close).Press<QMessageBox>(QMessageBox::Close);
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QVERIFY(stillUp);
        const auto seen = answers.Answered();
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen.at(1).parent, &about);
        QCOMPARE(seen.at(2).parent, &about);
        QCOMPARE(seen.at(1).buttons, QStringList{QStringLiteral("Close")});
        QVERIFY(seen.at(1).text.contains(DlgAbout::PatentNotice()));
        QVERIFY(seen.at(1).text.contains(DlgAbout::TrademarkNotice()));
        QVERIFY(seen.at(1).text.contains(QLatin1String(HPDF_GetVersion())));
        QVERIFY(seen.at(2).text.contains(QLatin1String("We would like to thank our employees")));
        QVERIFY(seen.at(2).text.contains(DlgAbout::Contributors().join(QLatin1String(", "))));
    }

    void noticeHelp()
    {
        ScriptedDialogs dialogs; // counts the beeps
        HelpTopics topics;
        DlgAvvisaMessaggi plain(QStringLiteral("Accounts, row 3\r\nThe text"), QString());
        QCOMPARE(plain.windowTitle(), QStringLiteral("Message"));
        QCOMPARE(plain.findChild<QLabel *>(QStringLiteral("messageLabel"))->text(),
                 QStringLiteral("Accounts, row 3\nThe text"));
        DlgAvvisaMessaggi withHelp(QStringLiteral("x"), QStringLiteral("AppMsg::ERR_X"));
        bool stayedOpen = false;
        ModalDialogs answers;
        const auto helpThenOk = [&stayedOpen](DlgAvvisaMessaggi *shown) {
            ModalDialogs::PressButton(shown, QDialogButtonBox::Help);
            stayedOpen = shown->isVisible();
            ModalDialogs::PressButton(shown, QDialogButtonBox::Ok);
        };
        answers.Run<DlgAvvisaMessaggi>(helpThenOk);
        QCOMPARE(plain.exec(), int(QDialog::Accepted));
        QVERIFY(stayedOpen);
        QCOMPARE(dialogs.BeepCount(), 1);
        QVERIFY(topics.topics.isEmpty());
        stayedOpen = false;
        answers.Run<DlgAvvisaMessaggi>(helpThenOk);
        QCOMPARE(withHelp.exec(), int(QDialog::Accepted));
        QVERIFY(stayedOpen);
        QCOMPARE(dialogs.BeepCount(), 1);
        QCOMPARE(topics.topics, QStringList{QStringLiteral("AppMsg::ERR_X")});
    }

    // While the notice is up the busy cursor goes away and its time is not counted as work.
    void noticePausesTheProgressService()
    {
        qint64 now = 10000;
        int cursors = 0;
        WaitTool tool([&now] { return now; });
        tool.SetCursorFunctions([&cursors] { ++cursors; }, [&cursors] { --cursors; });
        WaitToolOperation operation(QStringLiteral("Working"), 10);
        now += 1000;
        DlgAvvisaMessaggi notice(QStringLiteral("x"), QString());
        int cursorsWhileOpen = -1;
        ModalDialogs answers;
        answers.Run<DlgAvvisaMessaggi>([&](DlgAvvisaMessaggi *shown) {
            cursorsWhileOpen = cursors;
            now += 3000;
            ModalDialogs::PressButton(shown, QDialogButtonBox::Ok);
        });
        QCOMPARE(notice.exec(), int(QDialog::Accepted));
        QCOMPARE(cursorsWhileOpen, 0);
        QCOMPARE(cursors, 1);
        // 1000 ms before the notice; the 3000 ms it was up do not count.
        QCOMPARE(tool.TimeElapsed(), 1000);
    }

    // The program's own progress service, as the application globals make it: the busy
    // cursor is up while an operation runs (once, however deep the operations nest), gone
    // while a dialog of the operation is open, back afterwards and gone at the end; work with
    // the service silenced leaves the cursor alone.
    void busyCursorOfTheProgramService()
    {
        const auto cleanup = qScopeGuard([] {
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
            DeleteAppGlobals();
        });
        QVERIFY(CreateAppGlobals());
        QVERIFY(WaitTool::Instance());
        QVERIFY(!QApplication::overrideCursor());
        {
            WaitToolOperation operation(QStringLiteral("Working"), 10);
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                WaitToolOperation inner(QStringLiteral("Inner"), 2);
                QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            }
            DlgAvvisaMessaggi notice(QStringLiteral("x"), QString());
            bool cursorWhileOpen = true;
            ModalDialogs answers;
            answers.Run<DlgAvvisaMessaggi>([&cursorWhileOpen](DlgAvvisaMessaggi *shown) {
                cursorWhileOpen = QApplication::overrideCursor() != nullptr;
                ModalDialogs::PressButton(shown, QDialogButtonBox::Ok);
            });
            QCOMPARE(notice.exec(), int(QDialog::Accepted));
            QVERIFY(!cursorWhileOpen);
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
        {
            const WaitToolBlockSignals silent;
            WaitToolOperation quiet(QStringLiteral("Quiet"), 1);
            QVERIFY(!QApplication::overrideCursor());
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    // Through the message manager and the program's own dialogs: a checked "&Don't warn"
    // switches the display off, so the next message comes without a notice; unchecked, every
    // message brings one.
    void noticeOfTheManager()
    {
        kiv::WidgetUserDialogs widgets;
        kiv::UserDialogs *previous = kiv::SetUserDialogs(&widgets);
        MsgMgr manager{[] { return qint64(0); }};
        QSignalSpy display(&manager, &MsgMgr::MsgDisplayChanged);
        QString shownText;
        ModalDialogs answers;
        const auto answer = [&shownText](bool dontWarn) {
            return [&shownText, dontWarn](DlgAvvisaMessaggi *shown) {
                shownText = shown->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
                shown->findChild<QCheckBox *>(QStringLiteral("dontWarnCheckBox"))
                    ->setChecked(dontWarn);
                ModalDialogs::PressButton(shown, QDialogButtonBox::Ok);
            };
        };
        answers.Run<DlgAvvisaMessaggi>(answer(false)).Run<DlgAvvisaMessaggi>(answer(true));
        manager.AddMsg(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        QVERIFY(shownText.contains(QLatin1String("There is no default printer selected.")));
        QCOMPARE(display.size(), 0);
        manager.AddMsg(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        QCOMPARE(display.size(), 1);
        QCOMPARE(display.first().first().toBool(), false);
        // No notice now: an unanswered modal would fail the test.
        manager.AddMsg(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(manager.GetMessageCount(), 3);
        manager.SetMsgDisplay(true);
        answers.Run<DlgAvvisaMessaggi>(answer(false));
        manager.AddMsg(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        QCOMPARE(answers.Remaining(), 0);
        kiv::SetUserDialogs(previous);
    }
};

QTEST_MAIN(TestAboutAndNotice)
#include "tst_aboutandnotice.moc"
