// The report plug-in adapter with a recording plug-in over the real export of a double-entry
// book: when it exports and with which parameters, the plug-in's dialog and compositions,
// plug-in compositions read from bad content, and a failed export that must keep the
// plug-in from running on partial data.
#include "kivtest.h"

#include "yearfixture.h"

#include "applocaleinfo.h"
#include "appmsg.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "ipreferiti.h"
#include "ireportplugin.h"
#include "msgmgr.h"
#include "reportpluginadapter.h"
#include "waittool.h"

#include <QDomDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace yeartest;

namespace {

const IdApplicazione DoubleKind(100, 100, 100);

// Records every call the adapter makes; its only parameter is a text stored as
// <FakePlugin><value>...</value></FakePlugin>.
class RecordingPlugin final : public IReportPlugin
{
public:
    bool Esegui(Report::DocumentNode *document, Report::CssStyleSheet *, const QSizeF &size,
                const QMarginsF &margins) override
    {
        calls << QStringLiteral("Esegui");
        seenSize = size;
        seenMargins = margins;
        bytesAtRun = datiXml ? *datiXml : QByteArray();
        if (document)
            document->AddParagraph(QStringLiteral("report"));
        return true;
    }
    QString GetId() const override { return QStringLiteral("FAKEPLUGIN"); }
    QString GetDescrizione() const override { return QStringLiteral("Fake return"); }
    QDomNode ScriviParametri() const override
    {
        QDomDocument xml;
        QDomElement root = xml.createElement(QStringLiteral("FakePlugin"));
        QDomElement text = xml.createElement(QStringLiteral("value"));
        text.appendChild(xml.createTextNode(value));
        root.appendChild(text);
        xml.appendChild(root);
        return root;
    }
    QMap<QString, QString> GetParametri() const override { return exportParameters; }
    bool ModificaParametri(QWidget *) override
    {
        calls << QStringLiteral("ModificaParametri");
        if (dialogAnswer)
            value = dialogValue;
        return dialogAnswer;
    }
    int GetOrientamento() const override { return 2; }
    bool IsDisponibile() const override { return true; }
    void SetDatiXml(QByteArray *data) override
    {
        datiXml = data;
        if (data)
            handed << *data;
    }
    void CaricaTesti(const QString &) override {}
    bool LeggiParametri(const QDomNode &node) override
    {
        const QDomElement own = node.firstChildElement(QStringLiteral("FakePlugin"));
        if (own.isNull())
            return false;
        value = own.firstChildElement(QStringLiteral("value")).text();
        return true;
    }

    QStringList calls;
    QByteArray *datiXml = nullptr;
    QVector<QByteArray> handed;
    QByteArray bytesAtRun;
    QSizeF seenSize;
    QMarginsF seenMargins;
    QString value = QStringLiteral("start");
    QString dialogValue;
    bool dialogAnswer = false;
    QMap<QString, QString> exportParameters{
        {QStringLiteral("export_include"), QStringLiteral("aBcdefghilmn")},
        {QStringLiteral("export_op_xml"), QStringLiteral("abC")}};
};

// A store that records its saves.
class RecordingStore final : public IPreferiti
{
public:
    using IPreferiti::IPreferiti;
    bool Salva(bool withUndo) override
    {
        saves << withUndo;
        return IPreferiti::Salva(withUndo);
    }
    QVector<bool> saves;
};

bool Build(ReportPluginAdapter &adapter)
{
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    return adapter.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF(1, 2, 3, 4));
}

} // namespace

class TestReportPluginAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
    }
    void cleanupTestCase()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    void init()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ToolMgr::GetMsgMgr()->ClearList();
    }

    void exportsOnceThenBeforeTheFirstReport();
    void cancelledDialogStoresNothing();
    void confirmedDialogSavesAndExportsAgain();
    void compositionReadsBack();
    void compositionFromBadContent_data();
    void compositionFromBadContent();
    void failedExportKeepsThePluginFromRunning();
    void withoutDocument();
};

// Construction exports the whole book once for the plug-in; the first report exports again
// (with the plug-in's parameters) and the second does not. The arguments reach the plug-in
// unchanged and the XML it reads is well formed.
void TestReportPluginAdapter::exportsOnceThenBeforeTheFirstReport()
{
    Holder book(DoubleKind);
    QVERIFY(FillDoubleEntry(book.As<ContDoppia>()));
    RecordingPlugin plugin;
    ReportPluginAdapter adapter(book.document, &plugin);
    QCOMPARE(adapter.GetNumeroEsportazioni(), 1);
    QVERIFY(adapter.IsEsportazioneScaduta());
    QCOMPARE(plugin.handed.size(), 1);
    QVERIFY(plugin.handed.first().contains("<AC2"));
    QVERIFY(plugin.calls.isEmpty());
    QCOMPARE(adapter.GetTitoloReport(), QStringLiteral("Fake return"));
    QCOMPARE(adapter.GetOrientamentoPagina(), 2);

    QVERIFY(Build(adapter));
    QCOMPARE(adapter.GetNumeroEsportazioni(), 2);
    QVERIFY(!adapter.IsEsportazioneScaduta());
    QCOMPARE(plugin.calls, QStringList{QStringLiteral("Esegui")});
    QCOMPARE(plugin.seenSize, QSizeF(595, 842));
    QCOMPARE(plugin.seenMargins, QMarginsF(1, 2, 3, 4));
    QVERIFY(Build(adapter));
    QCOMPARE(adapter.GetNumeroEsportazioni(), 2);
    QCOMPARE(plugin.calls.size(), 2);

    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QSKIP("xmllint missing (scripts/install-deps.sh installs it)");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("input.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plugin.bytesAtRun);
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
    QVERIFY(lint.waitForFinished(-1));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
}

void TestReportPluginAdapter::cancelledDialogStoresNothing()
{
    Holder book(DoubleKind);
    QVERIFY(FillDoubleEntry(book.As<ContDoppia>()));
    RecordingPlugin plugin;
    ReportPluginAdapter adapter(book.document, &plugin);
    QVERIFY(Build(adapter));
    RecordingStore store(book.document, plugin.GetId(), plugin.GetDescrizione());
    plugin.dialogAnswer = false;
    QString name = QStringLiteral("__default__");
    QVERIFY(!adapter.ModificaPreferito(&store, name, nullptr));
    QVERIFY(store.GetListaPreferiti().isEmpty());
    QVERIFY(store.saves.isEmpty());
    QVERIFY(!adapter.IsEsportazioneScaduta());
    QVERIFY(Build(adapter));
    QCOMPARE(adapter.GetNumeroEsportazioni(), 2);
}

// Confirmed: the composition is stored under the same name, the store saved with undo, and
// the next report exports first.
void TestReportPluginAdapter::confirmedDialogSavesAndExportsAgain()
{
    Holder book(DoubleKind);
    QVERIFY(FillDoubleEntry(book.As<ContDoppia>()));
    RecordingPlugin plugin;
    ReportPluginAdapter adapter(book.document, &plugin);
    QVERIFY(Build(adapter));
    RecordingStore store(book.document, plugin.GetId(), plugin.GetDescrizione());
    plugin.dialogAnswer = true;
    plugin.dialogValue = QStringLiteral("second quarter");
    QString name = QStringLiteral("Q2");
    QVERIFY(adapter.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("Q2"));
    QCOMPARE(store.GetListaPreferiti(), QStringList{QStringLiteral("Q2")});
    QCOMPARE(store.saves, QVector<bool>{true});
    QVERIFY(adapter.IsEsportazioneScaduta());
    QCOMPARE(adapter.GetNumeroEsportazioni(), 2);
    QVERIFY(Build(adapter));
    QCOMPARE(adapter.GetNumeroEsportazioni(), 3);
    // Changed export parameters (as a composition read in the preview changes them) export
    // once more.
    plugin.exportParameters.insert(QStringLiteral("period_end"), QStringLiteral("20230630"));
    QVERIFY(Build(adapter));
    QVERIFY(Build(adapter));
    QCOMPARE(adapter.GetNumeroEsportazioni(), 4);
}

// Stored by the adapter, the composition reads back into equal plug-in parameters: the
// element named by the id holds the plug-in's node, then the common fields.
void TestReportPluginAdapter::compositionReadsBack()
{
    Holder book(DoubleKind);
    QVERIFY(FillDoubleEntry(book.As<ContDoppia>()));
    RecordingPlugin plugin;
    plugin.value = QStringLiteral("2023 <all> & more");
    ParametriDlgAdapter written(&plugin);
    written.csDescrizioneParametri = QStringLiteral("Year");
    const QDomElement element = written.ScriviInXml();
    QCOMPARE(element.tagName(), QStringLiteral("FAKEPLUGIN"));
    QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("FakePlugin"));
    QCOMPARE(element.lastChildElement().tagName(), QStringLiteral("ParametriDlgCC_default"));

    IPreferiti store(book.document, plugin.GetId(), plugin.GetDescrizione());
    QVERIFY(store.SalvaPreferito(QStringLiteral("Year"), written));
    RecordingPlugin other;
    ParametriDlgAdapter read(&other);
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Year"), read));
    QCOMPARE(other.value, plugin.value);
    QCOMPARE(read.csDescrizioneParametri, QStringLiteral("Year"));
}

void TestReportPluginAdapter::compositionFromBadContent_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("value"); // what the plug-in holds afterwards
    QTest::newRow("no child named by the id: read from the element itself")
        << "<Stored><FakePlugin><value>itself</value></FakePlugin></Stored>"
        << "itself";
    QTest::newRow("the child named by the id")
        << "<Stored><FAKEPLUGIN><FakePlugin><value>child</value></FakePlugin></FAKEPLUGIN>"
           "<FakePlugin><value>outer</value></FakePlugin></Stored>"
        << "child";
    QTest::newRow("wrong root, nothing of the plug-in") << "<Other><value>x</value></Other>"
                                                        << "start";
    QTest::newRow("cut in the middle") << "<Stored><FakePlugin><val"
                                       << "start";
    QTest::newRow("empty") << ""
                           << "start";
    QTest::newRow("1 MB of text") << "<Stored><FakePlugin><value>" +
                                         QString(1 << 20, QLatin1Char('x')) +
                                         "</value></FakePlugin></Stored>"
                                  << QString(1 << 20, QLatin1Char('x'));
}

// Composition content is file content: nothing crashes, a document that does not parse
// leaves the parameters alone.
void TestReportPluginAdapter::compositionFromBadContent()
{
    QFETCH(QString, xml);
    QFETCH(QString, value);
    RecordingPlugin plugin;
    ParametriDlgAdapter parameters(&plugin);
    // As the store reads its compositions: content that does not parse gives no node.
    QDomDocument document;
    const QDomElement element =
        document.setContent(xml) ? document.documentElement() : QDomElement();
    parameters.LeggiDaXml(element);
    QCOMPARE(plugin.value, value);
}

// Regression: the export wrote straight into the bytes the plug-in reads and its failure went
// unnoticed, so the return was computed from a truncated or stale export and printed as if
// all was well. A failed export (here: cancelled through the progress) now leaves the bytes
// of the last good export whole, the plug-in unrun, the report refused and a numbered
// message in the list.
void TestReportPluginAdapter::failedExportKeepsThePluginFromRunning()
{
    Holder book(DoubleKind);
    QVERIFY(FillDoubleEntry(book.As<ContDoppia>()));
    RecordingPlugin plugin;
    ReportPluginAdapter adapter(book.document, &plugin);
    QVERIFY(plugin.datiXml);
    const QByteArray good = *plugin.datiXml;
    WaitTool *progress = WaitTool::Instance();
    QVERIFY(progress);
    const QMetaObject::Connection cancel =
        connect(progress, &WaitTool::started, progress, [progress] { progress->Cancel(); });
    const bool built = Build(adapter);
    disconnect(cancel);
    QVERIFY(!built);
    QVERIFY(plugin.calls.isEmpty());
    QVERIFY(adapter.IsEsportazioneScaduta());
    QVERIFY(plugin.datiXml);
    QCOMPARE(*plugin.datiXml, good);
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QVERIFY(messages->IsMsgDisplay());
    QVERIFY(messages->GetMessageCount() >= 1);
    QVERIFY2(messages->GetMessagesText().contains(QLatin1String("Undefined error")),
             qPrintable(messages->GetMessagesText()));
    QVERIFY2(messages->GetMessagesText().contains(QLatin1String("Fake return")),
             qPrintable(messages->GetMessagesText()));

    // The next report exports again and runs.
    QVERIFY(Build(adapter));
    QCOMPARE(plugin.calls, QStringList{QStringLiteral("Esegui")});
    QVERIFY(!adapter.IsEsportazioneScaduta());
}

void TestReportPluginAdapter::withoutDocument()
{
    RecordingPlugin plugin;
    ReportPluginAdapter adapter(nullptr, &plugin);
    QCOMPARE(adapter.GetNumeroEsportazioni(), 0);
    QVERIFY(!plugin.datiXml);
    plugin.dialogAnswer = true;
    QVERIFY(!adapter.ModificaParametri(nullptr));
    QVERIFY(!plugin.calls.contains(QStringLiteral("ModificaParametri")));
    IPreferiti store;
    QString name = QStringLiteral("__default__");
    QVERIFY(!adapter.ModificaPreferito(&store, name, nullptr));
    QVERIFY(!adapter.EsportaDocumento());
    QVERIFY(!Build(adapter));
    QVERIFY(!plugin.calls.contains(QStringLiteral("Esegui")));
}

QTEST_MAIN(TestReportPluginAdapter)
#include "tst_reportpluginadapter.moc"
