// The application singletons: creation and deletion, the find-and-replace parameters, the
// rows store and the choice of the printer for a print job.
#include "appglobals.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "righecopiate.h"
#include "strufindreplace.h"
#include "waittool.h"

#include <QSignalSpy>

namespace {

// A printer as the choice sees it: valid once it names one of the printers that work.
class FakePrinter final : public kiv::PrinterTarget
{
public:
    explicit FakePrinter(QStringList working, int dpi = 300)
        : m_working(std::move(working)), m_dpi(dpi)
    {
    }

    bool IsValid() const override { return m_working.contains(name); }
    QString GetPrinterName() const override { return name; }
    void SetPrinterName(const QString &n) override
    {
        name = n;
        names << n;
    }
    int LogicalDpiX() const override { return m_dpi; }
    int LogicalDpiY() const override { return m_dpi; }
    void SetPdfOutput() override { pdf = true; }

    QString name;
    QStringList names; // every name set, in order
    bool pdf = false;

private:
    QStringList m_working;
    int m_dpi;
};

} // namespace

class TestStruFindReplace : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void findAndReplace_data();
    void findAndReplace();
};

void TestStruFindReplace::construction()
{
    const StruFindReplace plain;
    QCOMPARE(plain.corrente, Posizione(0, 0));
    QCOMPARE(plain.caseSensitivity, 0);
    QCOMPARE(plain.sostituisci, false);
    QCOMPARE(plain.tabellaId, 0);
    QCOMPARE(plain.cercaIn, 0);

    const StruFindReplace find(103, false);
    QCOMPARE(find.tabellaId, 103);
    QCOMPARE(find.caseSensitivity, 0);
    QCOMPARE(find.sostituisci, false);

    // Replacing is case-sensitive from the start.
    const StruFindReplace replace(103, true);
    QCOMPARE(replace.caseSensitivity, 1);
    QCOMPARE(replace.sostituisci, true);
    StruFindReplace expected = plain;
    expected.tabellaId = 103;
    expected.caseSensitivity = 1;
    expected.sostituisci = true;
    QCOMPARE(replace, expected);
}

void TestStruFindReplace::findAndReplace_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("caseSensitivity");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("any case by default")
        << "bank"
        << "Cash" << 0 << false << "Bank fees" << true << "Cash fees";
    QTest::newRow("case 1 is exact") << "bank"
                                     << "Cash" << 1 << false << "Bank fees" << false << "Bank fees";
    QTest::newRow("whole words") << "fee"
                                 << "tax" << 0 << true << "fee and fees" << true << "tax and fees";
    // Only the first occurrence is tested for a whole word.
    QTest::newRow("first occurrence inside a word")
        << "fee"
        << "tax" << 0 << true << "fees and fee" << false << "fees and tax";
    QTest::newRow("empty search finds nothing") << ""
                                                << "x" << 0 << false << "Bank" << false << "Bank";
    QTest::newRow("empty cell") << "bank"
                                << "x" << 0 << false << "" << false << "";
}

void TestStruFindReplace::findAndReplace()
{
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(int, caseSensitivity);
    QFETCH(bool, wholeWords);
    QFETCH(QString, cell);
    QFETCH(bool, found);
    QFETCH(QString, replaced);
    StruFindReplace state;
    state.testoCerca = search;
    state.testoSostituisci = replacement;
    state.caseSensitivity = caseSensitivity;
    state.paroleIntere = wholeWords;
    QCOMPARE(state.FindText(cell), found);
    // The cell text is kept for the replacement, also when nothing was found.
    QCOMPARE(state.testoCella, cell);
    QString out = QStringLiteral("stale");
    state.ReplaceText(out, cell);
    QCOMPARE(out, replaced);
}

class TestAppGlobals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void cleanup() { DeleteAppGlobals(); }

    void minutesSinceStart();
    void nothingBeforeCreation();
    void createdAndPublished();
    void secondCreationKeepsObjectsAndRereadsSettings();
    void settingsChangeReachesDocuments();
    void deletionOrder();
    void findReplaceStoredByValue();
};

void TestAppGlobals::nothingBeforeCreation()
{
    QVERIFY(!ToolMgr::GetImpostazioni());
    QVERIFY(!ToolMgr::GetCartMgr());
    QVERIFY(!ToolMgr::GetMsgMgr());
    QVERIFY(!GetClipboardRighe());
    QVERIFY(!WaitTool::Instance());
    QVERIFY(!GetImpostazioniBase());
    QCOMPARE(GetGlobalFindReplace(), StruFindReplace());
}

void TestAppGlobals::createdAndPublished()
{
    QVERIFY(CreateAppGlobals());
    QVERIFY(ToolMgr::GetImpostazioni());
    QVERIFY(ToolMgr::GetCartMgr());
    QVERIFY(ToolMgr::GetMsgMgr());
    QVERIFY(WaitTool::Instance());
    QVERIFY(GetClipboardRighe());
    QVERIFY(GetClipboardRighe()->IsEmpty());
    QCOMPARE(GetClipboardRighe()->tabellaOrigine, 0);
    // The lower libraries reach the same objects.
    QCOMPARE(GetImpostazioniBase(), ToolMgr::GetImpostazioni());
    QCOMPARE(kiv::GetDocumentMsgMgr(), ToolMgr::GetMsgMgr());
    QCOMPARE(GetGlobalFindReplace(), StruFindReplace());
    QVERIFY(ToolMgr::GetCartMgr()->GetTimer().isActive());
    QCOMPARE(ToolMgr::GetCartMgr()->GetTimer().interval(), 60000);
    QCOMPARE(ToolMgr::GetCartMgr()->parent(), nullptr);
}

void TestAppGlobals::secondCreationKeepsObjectsAndRereadsSettings()
{
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    KivCartMgr *documents = ToolMgr::GetCartMgr();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    RigheCopiate *rows = GetClipboardRighe();
    settings->MaxUndo = 12;
    settings->Salva();
    settings->MaxUndo = 7;

    FakePrinter chosen({QStringLiteral("Office")});
    chosen.name = QStringLiteral("Office");
    kiv::RememberPrinterName(chosen);
    QCOMPARE(GetRememberedPrinterName(), QStringLiteral("Office"));

    QVERIFY(CreateAppGlobals());
    QCOMPARE(ToolMgr::GetImpostazioni(), settings);
    QCOMPARE(ToolMgr::GetCartMgr(), documents);
    QCOMPARE(ToolMgr::GetMsgMgr(), messages);
    QCOMPARE(GetClipboardRighe(), rows);
    QCOMPARE(settings->MaxUndo, 12);
    QCOMPARE(GetRememberedPrinterName(), QString());
}

void TestAppGlobals::settingsChangeReachesDocuments()
{
    QVERIFY(CreateAppGlobals());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    auto *document = new KivCartella();
    QVERIFY(manager->Aggiungi(document));
    ToolMgr::GetImpostazioni()->MaxUndo = 5;
    emit ToolMgr::GetImpostazioni()->ImpostazioniChanged();
    QCOMPARE(document->GetStoriaUndo().GetMaxUndo(), 5);
}

void TestAppGlobals::deletionOrder()
{
    QVERIFY(CreateAppGlobals());
    QStringList order;
    const auto record = [&order](const char *name) {
        return [&order, name]() { order << QLatin1String(name); };
    };
    connect(ToolMgr::GetCartMgr(), &QObject::destroyed, this, record("documents"));
    connect(ToolMgr::GetImpostazioni(), &QObject::destroyed, this, record("settings"));
    connect(ToolMgr::GetMsgMgr(), &QObject::destroyed, this, record("messages"));
    connect(WaitTool::Instance(), &QObject::destroyed, this, record("progress"));
    StruFindReplace state;
    state.testoCerca = QStringLiteral("kept until deletion");
    SetGlobalFindReplace(state);

    DeleteAppGlobals();
    QCOMPARE(order, QStringList({QStringLiteral("documents"), QStringLiteral("settings"),
                                 QStringLiteral("messages"), QStringLiteral("progress")}));
    QVERIFY(!ToolMgr::GetCartMgr());
    QVERIFY(!ToolMgr::GetImpostazioni());
    QVERIFY(!GetImpostazioniBase());
    QVERIFY(!ToolMgr::GetMsgMgr());
    QVERIFY(!kiv::GetDocumentMsgMgr());
    QVERIFY(!WaitTool::Instance());
    QVERIFY(!GetClipboardRighe());
    QCOMPARE(GetGlobalFindReplace(), StruFindReplace());
}

void TestAppGlobals::findReplaceStoredByValue()
{
    StruFindReplace state(100, true);
    state.testoCerca = QStringLiteral("EUR");
    // Without globals the first store creates the stored object.
    StruFindReplace *stored = SetGlobalFindReplace(state);
    QVERIFY(stored);
    QCOMPARE(GetGlobalFindReplace(), state);
    state.testoCerca = QStringLiteral("CHF");
    QCOMPARE(SetGlobalFindReplace(state), stored);
    QCOMPARE(GetGlobalFindReplace().testoCerca, QStringLiteral("CHF"));
    // A copy, not the stored object.
    StruFindReplace copy = GetGlobalFindReplace();
    copy.testoCerca = QStringLiteral("USD");
    QCOMPARE(GetGlobalFindReplace().testoCerca, QStringLiteral("CHF"));
    // Creation keeps a stored object that exists.
    QVERIFY(CreateAppGlobals());
    QCOMPARE(GetGlobalFindReplace().testoCerca, QStringLiteral("CHF"));
}

void TestAppGlobals::minutesSinceStart()
{
    const QDateTime now = QDateTime::currentDateTime();
    kiv::ScopedFixedClock base(now);
    // The first slot of the program to ask: the start is this moment.
    QCOMPARE(kiv::GetMinutesSinceStart(), 0);
    const QVector<QPair<int, int>> cases = {{59, 0}, {60, 1}, {119, 1}, {600, 10}};
    for (const auto &c : cases) {
        kiv::ScopedFixedClock later(now.addSecs(c.first));
        const int minutes = kiv::GetMinutesSinceStart();
        QVERIFY2(
            minutes == c.second,
            qPrintable(QStringLiteral("%1 s after the start gave %2").arg(c.first).arg(minutes)));
    }
}

class TestDefaultPrinter : public QObject
{
    Q_OBJECT

private slots:
    void init() { DeleteAppGlobals(); }
    void noPrinterGivesPdf();
    void rememberedPrinterChosen();
    void firstWorkingPrinter();
    void zeroResolutionGivesPdf();
    void rememberKeepsOnlyValidNamedPrinters();
};

void TestDefaultPrinter::noPrinterGivesPdf()
{
    FakePrinter printer({});
    kiv::ApplyDefaultPrinter(printer, {});
    QVERIFY(printer.pdf);
}

void TestDefaultPrinter::rememberedPrinterChosen()
{
    FakePrinter office({QStringLiteral("Office"), QStringLiteral("Lab")});
    office.name = QStringLiteral("Lab");
    kiv::RememberPrinterName(office);
    FakePrinter printer({QStringLiteral("Office"), QStringLiteral("Lab")});
    kiv::ApplyDefaultPrinter(printer, {QStringLiteral("Office"), QStringLiteral("Lab")});
    QCOMPARE(printer.name, QStringLiteral("Lab"));
    QCOMPARE(printer.names, QStringList({QStringLiteral("Lab")}));
    QVERIFY(!printer.pdf);
}

void TestDefaultPrinter::firstWorkingPrinter()
{
    QVERIFY(CreateAppGlobals()); // clears the remembered name
    FakePrinter printer({QStringLiteral("B"), QStringLiteral("C")});
    kiv::ApplyDefaultPrinter(printer,
                             {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QCOMPARE(printer.names, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(!printer.pdf);
    DeleteAppGlobals();
}

void TestDefaultPrinter::zeroResolutionGivesPdf()
{
    FakePrinter printer({QStringLiteral("A")}, 0);
    kiv::ApplyDefaultPrinter(printer, {QStringLiteral("A")});
    QVERIFY(printer.pdf);
}

void TestDefaultPrinter::rememberKeepsOnlyValidNamedPrinters()
{
    FakePrinter good({QStringLiteral("Office")});
    good.name = QStringLiteral("Office");
    kiv::RememberPrinterName(good);
    FakePrinter invalid({});
    invalid.name = QStringLiteral("Gone");
    kiv::RememberPrinterName(invalid);
    QCOMPARE(GetRememberedPrinterName(), QStringLiteral("Office"));
    FakePrinter unnamed({QString()});
    kiv::RememberPrinterName(unnamed);
    QCOMPARE(GetRememberedPrinterName(), QStringLiteral("Office"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestStruFindReplace, TestAppGlobals, TestDefaultPrinter>(argc,
                                                                                            argv);
}

#include "tst_appglobals.moc"
