// The program opening a file of the old version 4.00 named on its command line: with the
// converters the shell installs, the book shows converted, its window title carrying the
// modified mark; without them the file is refused as "Invalid file format", as before.
#include "pr2app.h"

#include "vecchifixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "contdoppia.h"
#include "conversionefilevecchi.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtest.h"
#include "msgmgr.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

class TestOldFilesXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }

    void startedWithOldFile_data()
    {
        QTest::addColumn<bool>("converters");
        QTest::newRow("converters installed") << true;
        QTest::newRow("no converters") << false;
    }
    void startedWithOldFile()
    {
        QFETCH(bool, converters);
        Pr2App application;
        ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        ToolMgr::GetImpostazioni()->SetDefaults();
        RegisterContDoppia();
        if (converters)
            ConversioneFileVecchi::Installa();
        const QString file = m_dir.filePath(QStringLiteral("books400.ac2"));
        QVERIFY(vecchi::ScriviBytes(
            file, vecchi::File400(100, 130, vecchi::DoppiaVecchia(true),
                                  m_dir.filePath(QStringLiteral("header.tmp")))));
        application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});

        QApplication::setQuitOnLastWindowClosed(false);
        bool inspected = false;
        std::function<void()> inspect;
        inspect = [&]() {
            if (QThread::currentThread()->loopLevel() == 0) {
                QTimer::singleShot(0, qApp, inspect);
                return;
            }
            kiv70 *window = GetMainWindow();
            QVERIFY(window);
            const auto windows =
                window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
            if (converters) {
                QCOMPARE(windows.size(), 1);
                KivCartella *document = windows.first()->GetCartella();
                QVERIFY(document);
                QVERIFY(document->IsConverted());
                QVERIFY(document->IsModified());
                QVERIFY2(windows.first()->windowTitle().endsWith(QLatin1String(" (*)")),
                         qPrintable(windows.first()->windowTitle()));
                // The converted book is not to be closed without an answer: drop it here.
                ToolMgr::GetCartMgr()->ChiudiTutte(false);
            } else {
                QCOMPARE(windows.size(), 0);
                QStringList ids;
                const MsgMgr *messages = ToolMgr::GetMsgMgr();
                for (const qulonglong id : messages->GetMessageIds())
                    ids << messages->GetMessage(id).msgId;
                QVERIFY(ids.contains(AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId()));
            }
            inspected = true;
            QCoreApplication::exit(0);
        };
        QTimer::singleShot(0, qApp, inspect);
        QTimer::singleShot(60000, qApp, []() { QCoreApplication::exit(99); });
        const int result = application.Run();
        QVERIFY(inspected);
        QCOMPARE(result, 0);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestOldFilesXvfb)
#include "tst_oldfiles_xvfb.moc"
