// A fresh document of the same kind and options, made through the open-documents manager.

#include "contbasefixture.h"

#include "appglobals.h"
#include "gruppiapplicazioni.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "msgmgr.h"

#include <QTest>

namespace {

// A logic that is not an accounting one.
class PlainLogic final : public KivAction
{
public:
    using KivAction::KivAction;
};

// Registers the factory that builds the logic of a double-entry document. The flag is captured by
// value because the factory runs later, after this function has returned.
void RegisterDoubleEntry(bool accounting)
{
    GruppiApplicazioni::RegisterLogic(
        QLatin1String(GruppiApplicazioni::ContDoppia),
        [accounting](KivCartella *document, const ParametriNuovoFile &params,
                     int) -> std::unique_ptr<KivAction> {
            if (!accounting)
                return std::make_unique<PlainLogic>(document, params);
            return std::make_unique<TestAccounting>(document, params, TestAccounting::Kind());
        });
}

} // namespace

class TestContBaseFreshDocument : public QObject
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
        // The registration is not part of the test file object, so it is replaced by an empty
        // function here. Otherwise the next test could start with this one's factory.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        DeleteAppGlobals();
    }
    void sameKindAndOptions();
    void otherLogicReleased();
};

void TestContBaseFreshDocument::sameKindAndOptions()
{
    RegisterDoubleEntry(true);
    TestAccountingFile file;
    // Two options are switched on and a third is left alone, so the checks show both that set
    // options are copied and that unset ones stay off.
    file.logic->DatiBaseConta().ConCentriDiCosto = true;
    file.logic->DatiBaseConta().ConTabBudget = true;

    ContBase *fresh = file.logic->CreateFreshDocument();
    QVERIFY(fresh);
    QVERIFY(fresh != file.logic);
    KivCartella *document = fresh->GetDocument();
    QVERIFY(ToolMgr::GetCartMgr()->IsDocumentOpen(document));
    QCOMPARE(document->GetIdApplicazione(), file.document.GetIdApplicazione());
    QCOMPARE(fresh->GetDatiBaseConta().ConCentriDiCosto, true);
    QCOMPARE(fresh->GetDatiBaseConta().ConTabBudget, true);
    QCOMPARE(fresh->GetDatiBaseConta().ConIndirizziInTabConti, false);
    // The fresh document is open in the manager and not owned by the local test file, so the test
    // has to release it.
    ToolMgr::GetCartMgr()->Release(document, false);
}

void TestContBaseFreshDocument::otherLogicReleased()
{
    RegisterDoubleEntry(false);
    TestAccountingFile file;
    // The document made for the attempt has to be gone again when the logic turns out not to be an
    // accounting one. The count before and after shows that none stays open.
    const int before = ToolMgr::GetCartMgr()->GetDocuments().size();
    QCOMPARE(file.logic->CreateFreshDocument(), static_cast<ContBase *>(nullptr));
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), before);
}

QTEST_GUILESS_MAIN(TestContBaseFreshDocument)
#include "tst_contbase_freshdocument.moc"
