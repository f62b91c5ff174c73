// The "App System" document: its two tables, attaching them after a load, and its kind
// registered with the catalogue of document kinds.

#include "appglobals.h"
#include "appsystem.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"

#include <QTest>

namespace {

ParametriNuovoFile SystemParams()
{
    return ParametriNuovoFile(IdApplicazione(600, 100, 100));
}

// The ids of the document's own tables, in the document's order (the engine's system-key
// table left out).
QVector<int> TableIds(const KivCartella *document)
{
    QVector<int> ids;
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        const int id = document->DataUnitAt(i)->GetId();
        if (id != KivDataUnit::ID_SYSTEMTABLE)
            ids << id;
    }
    return ids;
}

} // namespace

class TestAppSystem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::AppSystem), {});
    }

    // Refused before the kind is registered; afterwards a new document holds the data table
    // and the file-information table, in that order, without rows, and counts as a system
    // document.
    void newDocument()
    {
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *refused = manager->CreaKivCartella(SystemParams(), false);
        QVERIFY(!refused);

        RegisterAppSystem();
        RegisterAppSystem();
        KivCartella *document = manager->CreaKivCartella(SystemParams(), false);
        QVERIFY(document);
        auto *logic = qobject_cast<AppSystem *>(document->GetAction());
        QVERIFY(logic);
        QCOMPARE(TableIds(document), (QVector<int>{100, 101}));
        QCOMPARE(document->GetTabDati(100)->GetRowCount(), 0);
        QCOMPARE(document->GetTabDati(101)->GetRowCount(), 0);
        QCOMPARE(logic->GetTabData(), document->GetTabDati(100));
        QCOMPARE(logic->GetTabFileInfo(), document->GetTabDati(101));
        QCOMPARE(document->GetCategory(), 10);
        QCOMPARE(document->GetMainTableId(), 100);
        // The data table has the four columns of the system keys.
        const StruVista &columns = document->GetTabDati(100)->GetStruttura().GetColonne();
        for (int id : {int(ListaRighe::SYSKEY_SEZIONE), int(ListaRighe::SYSKEY_CHIAVE),
                       int(ListaRighe::SYSKEY_SOTTOCHIAVE), int(ListaRighe::SYSKEY_VALORE)})
            QVERIFY2(columns.HasColumn(id), qPrintable(QString::number(id)));
        // A stored value may be of any length.
        TipoDefCampo value;
        QVERIFY(columns.GetDefCampo(ListaRighe::SYSKEY_VALORE, value));
        QCOMPARE(value.DatoCampo.MaxLength, 0);
        manager->Release(document, false);
    }

    // After a load: both tables attach; either one missing fails.
    void attach_data()
    {
        QTest::addColumn<bool>("withData");
        QTest::addColumn<bool>("withInfo");
        QTest::newRow("both") << true << true;
        QTest::newRow("no data table") << false << true;
        QTest::newRow("no information table") << true << false;
        QTest::newRow("none") << false << false;
    }

    void attach()
    {
        QFETCH(bool, withData);
        QFETCH(bool, withInfo);
        KivCartella document(SystemParams());
        AppSystem maker(&document, SystemParams());
        if (withData)
            document.AddDataUnit(maker.CreateTabDataTable());
        if (withInfo)
            document.AddDataUnit(maker.CreateFileInfoTable());
        AppSystem loaded(&document, SystemParams());
        QCOMPARE(loaded.AttachDataUnits(), withData && withInfo);
        QCOMPARE(loaded.GetTabData() != nullptr, withData);
        QCOMPARE(loaded.GetTabFileInfo() != nullptr, withInfo);
    }
};

QTEST_MAIN(TestAppSystem)

#include "tst_appsystem.moc"
