/*
 * Times the main commands of the accounting program on one large book, with the book's window
 * open. initTestCase opens the book and shows its window, and the slots after it share that one
 * document and window through contaBase and kdWindow. Qt Test runs the slots in the order of their
 * declaration, so changes made by one, such as the account chosen for the card or the zoom, are
 * still there for the next. Each timed slot measures its work in milliseconds, hands the time to
 * Report and only then compares it with its limit. cleanupTestCase closes the window and puts the
 * changed settings back.
 */
#include "testbigdata.h"

#include "accountingreportvarianti.h"
#include "appglobals.h"
#include "contadatibase.h"
#include "contbase.h"
#include "datibasecartella.h"
#include "importaconti.h"
#include "importaconti_parametri.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivpairmodel.h"
#include "listaconti.h"
#include "prospettoparam.h"
#include "schedaconto_parametri.h"
#include "strufindreplace.h"
#include "tabdatiview.h"
#include "testsuite.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <climits>

namespace {

// The program's main window, which owns the window manager.
KDWindowMangager *WindowManager()
{
    // Takes the first top-level widget that is a kiv70. Without one the result is null, which
    // initTestCase turns into a failed check on kdWindow.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<kiv70 *>(widget))
            return main->GetWindowManager();
    }
    return nullptr;
}

} // namespace

QString TestBigData::FixturePath(const QString &suffix) const
{
    // The parts are joined with no separator added, so the test-data path must already end in one.
    // With the name "std" and the suffix ".ac2" the path ends in "unittest/test_bigdata_std.ac2".
    return TestSuite::Instance()->GetTestDataPath() + QStringLiteral("unittest/test_bigdata_") +
           m_name + suffix;
}

void TestBigData::Report(qint64 elapsed, const char *slot)
{
    emit addResult(QString::number(elapsed, 10), QStringLiteral("!INFO_TEST_TIME_ELAPSED"),
                   QStringLiteral("TestBigData::") + QLatin1String(slot));
}

void TestBigData::initTestCase()
{
    QElapsedTimer timer;
    timer.start();

    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    QVERIFY(settings);
    zoom = settings->Zoom;
    limitSmartFill = settings->LimitSmartFill;
    // Set once both values are read and before the first change, so cleanupTestCase restores them
    // even when a later step here fails: Qt Test calls it in that case too.
    m_settingsKept = true;
    settings->LimitSmartFill = LIMITE_SMART_FILL;

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(manager);
    KivCartella *kivCartella = manager->Apri(FixturePath(QStringLiteral(".ac2")), QString(), false);
    QVERIFY(kivCartella);

    // A failed QVERIFY returns from the function at once, so the reference from Apri has to be
    // released before the check, not after it.
    contaBase = qobject_cast<ContBase *>(kivCartella->GetAction());
    if (!contaBase)
        manager->Release(kivCartella, true);
    QVERIFY(contaBase);

    KDWindowMangager *windows = WindowManager();
    kdWindow = windows ? windows->showKivWindow(kivCartella) : nullptr;
    QTest::qWait(50);
    if (!kdWindow) {
        // Cleared before the release, so that cleanupTestCase does not reach for a document this
        // function has given up.
        contaBase = nullptr;
        manager->Release(kivCartella, true);
    }
    QVERIFY(kdWindow);

    // From here the window alone keeps the document open; the file stays in the recent list.
    manager->Release(kivCartella, true);

    // Kept in a member because testTimeToOpenFile reports it later. The time covers everything
    // since the start of this function, including the 50 ms wait for the window.
    timeToOpenFile = int(timer.restart());
}

void TestBigData::cleanupTestCase()
{
    // Must come before the window is deleted: the window holds the document open, and contaBase is
    // not to be used after that.
    if (contaBase && contaBase->GetDocument())
        contaBase->GetDocument()->SetModified(false);
    if (kdWindow) {
        // Deleting the parent widget deletes kdWindow with it, as Qt parents own their children;
        // kdWindow is deleted directly only when it has no parent.
        if (QWidget *container = kdWindow->parentWidget())
            delete container;
        else
            delete kdWindow;
    }
    kdWindow = nullptr;
    contaBase = nullptr;
    if (m_settingsKept) {
        // Needs no null check: m_settingsKept is true only if initTestCase found the settings.
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->LimitSmartFill = limitSmartFill;
        settings->Zoom = zoom;
        settings->notifyImpostazioniChange();
        m_settingsKept = false;
    }
}

void TestBigData::testTimeToOpenFile()
{
    Report(timeToOpenFile, "testTimeToOpenFile");
    // With the limits off the condition is true whatever the time. With them on, 5999 ms passes
    // and 6000 ms fails.
    QVERIFY2(!m_checkLimits || timeToOpenFile < 6000, "Time to open file excedded");
}

void TestBigData::testTimeToRecheckAccounting()
{
    QElapsedTimer timer;
    timer.start();
    kdWindow->RicontrollaContabilita();
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToRecheckAccounting");
    QVERIFY2(!m_checkLimits || elapsedTime < 8000, "Time to recheck accounting excedded");
}

void TestBigData::testTimeToAccountCard()
{
    QElapsedTimer timer;
    timer.start();
    // Works on a copy, cut down to the single account 330000 and written back before the card is
    // shown, because SchedaContoVisualizza is not given the parameters here.
    SchedaConto_Parametri params = contaBase->GetDatiBaseConta().schedaContoTutte;
    params.listaConti.Svuota();
    params.listaConti.AggiungiVoce(QStringLiteral("330000"));
    contaBase->DatiBaseConta().schedaContoTutte = params;
    kdWindow->SchedaContoVisualizza(0);
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToAccountCard");
    QVERIFY2(!m_checkLimits || elapsedTime < 6000, "Time to calculate account card excedded");
}

void TestBigData::testTimeToAccountingReport()
{
    QElapsedTimer timer;
    timer.start();
    ProspettoParam params;
    params.apriDialogoImpostazioni = false;
    params.tipoProspetto = 0;
    params.paramContiPeriodo.tipoSuddivisione = 1;
    params.paramContiPeriodo.contiPeriodiNrMesi = 3;
    params.paramContiPeriodo.colonnaTotalePeriodi = true;
    AccountingReportDoppia report(contaBase, params);
    (void)report.Esegui();
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToAccountingReport");
    QVERIFY2(!m_checkLimits || elapsedTime < 18000, "Time to calculate accounting report excedded");
}

void TestBigData::testTimeToFindText()
{
    QElapsedTimer timer;
    timer.start();
    // The time to show the transactions table counts too, not just the search.
    KDTabDati *tabMov = contaBase->GetTabMovimenti();
    QVERIFY(tabMov);
    auto *tabDatiView = qobject_cast<TabDatiView *>(kdWindow->ShowKivDataUnit(tabMov->GetId(), 0, 1010));
    QVERIFY(tabDatiView);
    StruFindReplace datiFiRe(tabMov->GetId(), false);
    datiFiRe.testoCerca = QStringLiteral("P-51128");
    datiFiRe.caseSensitivity = 0;
    datiFiRe.paroleIntere = true;
    datiFiRe.soloSelezione = false;
    // As the view's own find command searches: the text as edited.
    datiFiRe.cercaIn = 1;
    // From the first position to the largest possible one, so the range does not depend on the
    // number of rows in the book.
    datiFiRe.inizio = Posizione(0, 0);
    datiFiRe.fine = Posizione(INT_MAX, INT_MAX);
    QVERIFY(tabDatiView->TestoFindNext(datiFiRe, false));
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToFindText");
    QVERIFY2(!m_checkLimits || elapsedTime < 5000, "Time to find text excedded");
}

void TestBigData::testTimeToImportAccountBalances()
{
    QElapsedTimer timer;
    timer.start();
    ImportaConti_Parametri params;
    params.nomeFile = FixturePath(QStringLiteral("_aperture.txt"));
    params.opSostDescrizione = false;
    params.opSostSaldoAper = true;
    params.opAggNuovi = false;
    params.opCentriCosto = true;
    params.opzioneAggiuntiva = false;
    ImportaConti importaConti(contaBase, params);
    // If the import fails, the slot ends here and no time is reported.
    QVERIFY(importaConti.ImportaTxtColHeader(contaBase->GetTabConti()));
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToImportAccountBalances");
    QVERIFY2(!m_checkLimits || elapsedTime < 24000, "Time to import accounts open balances excedded");
}

void TestBigData::testTimeToGetSmartFillDescrMov()
{
    QElapsedTimer timer;
    timer.start();
    KivPairModel listaCc;
    for (const QString &text : {QString(), QStringLiteral("a"), QStringLiteral("!$#\u00A3")}) {
        // Emptied before each text, so that the row check below concerns the current text alone
        // and rows left from the previous one cannot count.
        listaCc.kivClear();
        contaBase->GetSmartFillDescription(text, &listaCc, -1);
        QVERIFY(listaCc.rowCount() <= LIMITE_SMART_FILL);
    }
    // One time for the three texts together: the limit of 400 ms leaves about 133 ms for each.
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToGetSmartFillDescrMov");
    QVERIFY2(!m_checkLimits || elapsedTime < 400, "Time to get smart fill for description excedded");
}

void TestBigData::testTimeToGetSmartFillAccount()
{
    QElapsedTimer timer;
    timer.start();
    KivPairModel listaCc;
    for (const QString &text : {QString(), QStringLiteral("0"), QStringLiteral("it"),
                                QStringLiteral("!$#\u00A3")}) {
        listaCc.kivClear();
        contaBase->GetSmartFillAccount(text, 0, true, false, &listaCc);
        QVERIFY(listaCc.rowCount() <= LIMITE_SMART_FILL);
    }
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToGetSmartFillAccount");
    // The limit covers all four texts, so about 50 ms for each.
    QVERIFY2(!m_checkLimits || elapsedTime < 200, "Time to get smart fill for account number");
}

void TestBigData::testTimeToChangeDefaultStyle()
{
    QElapsedTimer timer;
    timer.start();
    KivCartella *document = contaBase->GetDocument();
    DatiBaseCartella data = document->GetDatiBase();
    // Size 140 in italic (0x800).
    data.stileDefault = 2188;
    document->SetDatiBase(data, nullptr);
    document->EmitDefaultFontChanged();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The font and the zoom change are timed as one. From a zoom of 100 this gives 120, and
    // testTimeToChangeZoom then goes on to 160; cleanupTestCase returns to the value kept at the
    // start.
    settings->Zoom += 20;
    settings->notifyImpostazioniChange();
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToChangeDefaultStyle");
    QVERIFY2(!m_checkLimits || elapsedTime < 4000, "Time to change default style");
}

void TestBigData::testTimeToChangeZoom()
{
    QElapsedTimer timer;
    timer.start();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->Zoom += 40;
    settings->notifyImpostazioniChange();
    const int elapsedTime = int(timer.elapsed());
    Report(elapsedTime, "testTimeToChangeZoom");
    QVERIFY2(!m_checkLimits || elapsedTime < 2500, "Time to change zoom excedded");
}
