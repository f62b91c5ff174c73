// A process that returns from main with a document still open: the program-wide globals close
// it at exit, before the message manager and the other services it reaches while closing are
// gone. The test opens a saved book, keeps it open and gives nothing back; the exit check runs
// after every static of the program has been destroyed and fails the process when the
// document was never closed. Run once under AddressSanitizer, the exit must be clean too.
#include "contdoppia.h"

#include "appglobals.h"
#include "columnids.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

bool g_opened = false;
bool g_closed = false;

// Registered before the globals exist, so it runs after they are destroyed.
void CheckClosedAtExit()
{
    if (g_opened && !g_closed) {
        std::fprintf(stderr, "the document left open was never closed at exit\n");
        std::_Exit(3);
    }
}

} // namespace

class TestTeardown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentLeftOpenAtExit();

private:
    // Outlives the test functions; its folder is removed before the globals close the
    // document, which must not matter.
    QTemporaryDir m_dir;
};

void TestTeardown::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QCOMPARE(std::atexit(CheckClosedAtExit), 0);
}

void TestTeardown::documentLeftOpenAtExit()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("open.ac2")));
    {
        ParametriNuovoFile params(IdApplicazione(100, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *created = manager->CreaKivCartella(params, false);
        QVERIFY(created);
        auto *logic = qobject_cast<ContDoppia *>(created->GetAction());
        QVERIFY(logic);
        TipoRiga account;
        account.SetCampo(kiv::col::Accounts::Account, QStringLiteral("1000"));
        account.SetCampo(kiv::col::Accounts::Description, QStringLiteral("Cash"));
        ListaRighe accounts;
        accounts.AppendRiga(account, true);
        logic->GetTabConti()->SetRighe(accounts);
        QVERIFY(FileCartella::SaveAs(*created, path, false, false));
        manager->Release(created, false);
    }

    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(opened);
    auto *openedLogic = qobject_cast<ContDoppia *>(opened->GetAction());
    QVERIFY(openedLogic);
    QCOMPARE(openedLogic->GetTabConti()->GetRowCount(), 1);
    connect(opened, &KivCartella::CartellaDeleted, [] { g_closed = true; });
    // The message manager holds a message of the document: closing it clears that message.
    ToolMgr::GetMsgMgr()->AddMessageText(QStringLiteral("left open"), opened);
    g_opened = true;
    // Neither Release nor DeleteAppGlobals: main returns with the document open.
}

QTEST_GUILESS_MAIN(TestTeardown)
#include "tst_teardown.moc"
