// The document logic's default answers that reach other parts of the program: the true/false
// completion list in a pair model, the whole-document export through an installed exporter,
// and the empty compositions store.
#include "guastiprogrammati.h"
#include "kivtest.h"
#include "kivtestkind.h"
#include "kivtestrunner.h"
#include "scripteddialogs.h"

#include "appglobals.h"
#include "cmdexecute_param.h"
#include "datibasecartella.h"
#include "documentexporter.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <cerrno>
#include <memory>

namespace {

// The keys a pair model shows in column 0, top to bottom.
QStringList Keys(const QAbstractItemModel &model)
{
    // Reading column 0 works in both modes of the model, since a key-only model drops column 1 and
    // keeps the keys.
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys << model.data(model.index(row, 0)).toString();
    return keys;
}

// The true/false texts of a German document.
class GermanYesNo final : public QTranslator
{
public:
    // A QTranslator with no file loaded calls itself empty. This one has its texts in code, so it
    // must say otherwise to be taken as a usable translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *comment,
                      int n) const override
    {
        Q_UNUSED(comment)
        Q_UNUSED(n)
        if (qstrcmp(context, "TipoDefCampo") != 0)
            return QString();
        if (qstrcmp(sourceText, "Yes") == 0)
            return QStringLiteral("Ja");
        if (qstrcmp(sourceText, "No") == 0)
            return QStringLiteral("Nein");
        // A null string is the translator's way to say it has no text for this source. Other
        // contexts get the same answer, so only the two words of TipoDefCampo change.
        return QString();
    }
};

// Everything the export was asked, in order, shared by the factory and its exporters.
struct ExportScript
{
    // Both the factory and the exporter append here, which gives one sequence across the two
    // objects for the tests to compare.
    QStringList calls;
    KivCartella *document = nullptr;
    // Stays at -1 until the factory is asked for an exporter, so an untouched script can be told
    // from a real format code.
    int format = -1;
    // What the exporter is built with and what its steps do.
    bool createExporter = true;
    // On by default, so that a result opened without being asked for would show: ExportWithParams
    // has to switch it off itself.
    bool openAfterByDefault = true;
    bool storedOpenAfter = false;
    QString defaultName;
    // Left empty, it stands for stored options without a file name, and the default name is kept.
    QString storedName;
    QByteArray bytes = "<export/>";
    bool exportSucceeds = true;
};

// Plays an exporter that records its steps and keeps a file name and an open-afterwards flag.
// Later steps overwrite what earlier ones set, so the order in which ExportWithParams calls them
// decides the outcome.
class FakeExporter final : public kiv::DocumentExporter
{
public:
    explicit FakeExporter(ExportScript &script)
        : m_script(script), m_openAfter(script.openAfterByDefault)
    {
    }

    void ImpostaNomeFileDefault() override
    {
        m_script.calls << QStringLiteral("ImpostaNomeFileDefault");
        m_name = m_script.defaultName;
    }
    bool CaricaPreferito() override
    {
        m_script.calls << QStringLiteral("CaricaPreferito");
        m_name = m_script.defaultName;
        if (!m_script.storedName.isEmpty())
            m_name = m_script.storedName;
        // Stored options can only turn opening on. When they do not ask for it, the flag keeps
        // what SetApriDopoExport gave it before.
        if (m_script.storedOpenAfter)
            m_openAfter = true;
        return true;
    }
    void LeggiParametriComando(const CmdExecute_param &params) override
    {
        m_script.calls << QStringLiteral("LeggiParametriComando");
        // A missing key reads as an empty text, so a command without a name leaves the default or
        // stored one in place.
        const QString name = params.options.value(QStringLiteral("cmd_p1"));
        if (!name.isEmpty())
            m_name = name;
    }
    QString GetNomeFile() const override
    {
        // Recording from a const method works because the script is held by reference, and the
        // constness of the exporter does not extend to it.
        m_script.calls << QStringLiteral("GetNomeFile");
        return m_name;
    }
    bool Esegui(QFileDevice &file) override
    {
        m_script.calls << QStringLiteral("Esegui");
        // The caller has to open the device for writing. The exporter refuses a closed or
        // read-only one instead of opening it.
        if (!file.isOpen() || !file.isWritable())
            return false;
        // The bytes are written before the scripted answer is given, so a failing export has
        // already left content in the device. Write errors are not reported by this step, so the
        // caller must find them on the device.
        file.write(m_script.bytes);
        return m_script.exportSucceeds;
    }
    // Asking for the flag is not recorded, which is why the expected call lists do not mention it.
    bool IsApriDopoExport() const override { return m_openAfter; }
    void SetApriDopoExport(bool on) override
    {
        m_script.calls << QStringLiteral("SetApriDopoExport %1").arg(on ? 1 : 0);
        m_openAfter = on;
    }

private:
    ExportScript &m_script;
    QString m_name;
    bool m_openAfter;
};

// Installs itself for as long as it lives and leaves no factory installed afterwards. It keeps a
// reference to the script, so the script must be declared before it, and two of these must not
// overlap because the destructor sets null, not the previous factory.
class FakeFactory final : public kiv::DocumentExporterFactory
{
public:
    explicit FakeFactory(ExportScript &script) : m_script(script)
    {
        kiv::SetDocumentExporterFactory(this);
    }
    ~FakeFactory() override { kiv::SetDocumentExporterFactory(nullptr); }

    // The name is passed on exactly as the command holds it, without trimming or changing case, so
    // odd spellings reach the format lookup.
    QString GetNomeFormato(const CmdExecute_param &params) const override { return params.cmd_p2; }
    bool HasParametro(const CmdExecute_param &params, const QString &key) const override
    {
        // Being present is enough: "export_use_param" with an empty value counts as given.
        return params.options.contains(key);
    }
    std::unique_ptr<kiv::DocumentExporter> CreaExporter(KivCartella *document, int format) override
    {
        // Recorded before the refusal below, so a factory that makes no exporter still leaves one
        // line in the script.
        m_script.calls << QStringLiteral("CreaExporter %1").arg(format);
        m_script.document = document;
        m_script.format = format;
        if (!m_script.createExporter)
            return nullptr;
        return std::make_unique<FakeExporter>(m_script);
    }

private:
    ExportScript &m_script;
};

// An unreadable file gives a marker text, since an empty result could be mistaken for a file that
// exists with no content.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not readable>");
    return file.readAll();
}

// A kind with one table of texts whose rows a copy of the document takes over.
class OneTableKind final : public KivAction
{
public:
    static constexpr int Table = 103;
    static constexpr int Column = 1010;

    // The parameters go straight to the base class. This constructor adds no table; that is left
    // to CreateDataUnits.
    OneTableKind(KivCartella *document, const ParametriNuovoFile &params)
        : KivAction(document, params)
    {
    }

    bool CreateDataUnits() override
    {
        auto *table = new KDTabDati(GetDocument(), Table);
        table->SetIdName(QStringLiteral("Transactions"));
        table->SetPersistent(true);
        table->SetPersistentRows(true);
        StruVista columns;
        // The table has a single text column, with the same id that MakeSource fills and
        // Descriptions reads.
        columns.InsertColumn(TipoDefCampo(QStringLiteral("Description"), Column,
                                          TipoDatoCampo(TipoDatoCampo::Text), 100));
        StruTabella structure;
        structure.StoreView(columns);
        table->SetStruttura(structure);
        // The document owns the table from here on, and its answer to the adding is the answer of
        // the whole step.
        return GetDocument()->AddDataUnit(table);
    }

    // Makes nothing: it only succeeds when the document already has the table.
    bool AttachDataUnits() override { return GetDocument()->GetTabDati(Table) != nullptr; }
};

// The texts of the one table, top to bottom.
QStringList Descriptions(KivCartella *document)
{
    QStringList texts;
    KDTabDati *table = document ? document->GetTabDati(OneTableKind::Table) : nullptr;
    // A null document and a missing table both give the marker, so neither can pass for a table
    // that has no rows.
    if (!table)
        return {QStringLiteral("<no table>")};
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QString text;
        table->GetCampo(row, OneTableKind::Column, text);
        texts << text;
    }
    return texts;
}

// The outline dialog of a new file: records what it was shown and accepts or cancels.
class OutlineDialog final : public KivCartMgr::NewFileDialogs
{
public:
    bool ChooseNewFile(const ListaContCampo &, QString &, IdApplicazione &, QLocale &) override
    {
        // Counted and cancelled: a caller that already knows the kind of file has no reason to ask
        // for it, and the tests expect a count of 0.
        ++chooseCount;
        return false;
    }
    bool EditNewFileParams(ParametriNuovoFile &params, bool) override
    {
        shown << params;
        return accept;
    }

    bool accept = true;
    QVector<ParametriNuovoFile> shown;
    int chooseCount = 0;
};

} // namespace

// Checks the two-column list behind a completion: what it shows, and that each change of rows or
// columns is announced once, with the right range, since attached views rely on those signals.
class KivPairModelTest : public QObject
{
    Q_OBJECT
private slots:
    void keysAndValuesInTwoColumns()
    {
        KivPairModel model;
        // The tester follows the model's signals and checks its consistency at each change. In
        // this mode a violation counts as a failure of the running test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.kivAddPair(QStringLiteral("EUR"), QStringLiteral("Euro"));
        model.kivAddKey(QStringLiteral("CHF"));

        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(inserted.count(), 2);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. The second key went in
        // as row 1 alone, so both are 1.
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(inserted.at(1).at(2).toInt(), 1);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("EUR"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Euro"));
        QCOMPARE(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("Euro"));
        // A key added alone is its own value.
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("CHF"));
        QVERIFY2(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid(),
                 "only the display and edit roles carry the texts");
        // The model is a flat list, so an item has no rows below it.
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    }

    void keyOnlyAnnouncesTheValueColumn()
    {
        KivPairModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The pair is added first, so that hiding and showing the column has a value to keep.
        model.kivAddPair(QStringLiteral("1"), QStringLiteral("Yes"));
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::columnsInserted);

        model.kivSetKeyOnly(true);
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(removed.count(), 1);
        // An invalid parent means the top level, and first and last are both 1: just the value
        // column goes away, and the keys stay in column 0.
        QCOMPARE(removed.at(0).at(0).value<QModelIndex>(), QModelIndex());
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
        QVERIFY2(!model.index(0, 1).isValid(), "a key-only model has no value column");

        // The same mode again must not announce a column that does not change.
        model.kivSetKeyOnly(true);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 0);

        model.kivSetKeyOnly(false);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(inserted.count(), 1);
        // Showing the values again announces the same single column 1 as inserted.
        QCOMPARE(inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        // The values were kept while hidden.
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Yes"));
        model.kivSetKeyOnly(false);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
    }
};

// Follows FillBoolValues into a pair model: which texts it adds, in which language, and that it
// adds to the list and leaves the mode consistent.
class FillBoolValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void trueThenFalseAsKeysOnly()
    {
        KivCartella document;
        KivAction action(&document);
        KivPairModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);

        // The call adds two keys and then needs only the key column. The model starts with two
        // columns, so one columnsRemoved signal is expected.
        action.FillBoolValues(&model);
        QCOMPARE(Keys(model), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(model.columnCount(), 1);
        QCOMPARE(removed.count(), 1);
    }

    void textsInTheDocumentsLanguage()
    {
        KivCartella document;
        // The module takes over the translator. The object itself stays with the test, and the
        // document only gets its address.
        LangModuleInfo german(QStringLiteral("kiv7000de.qm"), std::make_unique<GermanYesNo>());
        document.SetLanguageInfo(&german);
        KivAction action(&document);
        KivPairModel model;

        action.FillBoolValues(&model);
        QCOMPARE(Keys(model), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        // The module was declared after the document and is destroyed before it, so the document
        // has to let go of the pointer first.
        document.SetLanguageInfo(nullptr);
    }

    void addsAfterWhatTheListHolds()
    {
        KivCartella document;
        KivAction action(&document);
        KivPairModel model;
        model.kivAddKey(QStringLiteral("1"));
        // The model is already key-only, so FillBoolValues must not announce the column's removal
        // a second time.
        model.kivSetKeyOnly(true);
        QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        action.FillBoolValues(&model);
        QCOMPARE(Keys(model),
                 (QStringList{QStringLiteral("1"), QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(removed.count(), 0);
        // One signal for each added key; the entry that was there keeps its place at the top.
        QCOMPARE(inserted.count(), 2);

        action.FillBoolValues(nullptr); // a cell without a completion list
    }
};

// Runs ExportWithParams against the scripted factory and a temporary folder, and judges it by four
// traces: the recorded calls, the files on disk, the messages and the paths given to the opener.
// init and cleanup swap the global opener and message manager around each test.
class ExportWithParamsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_opened.clear();
        // The replacement records the path and reports success, so no program is started. The
        // previous opener is kept for cleanup to put back.
        m_previousOpener = kiv::SetLocalFileOpener([this](const QString &path) {
            m_opened << path;
            return true;
        });
        m_msgs = std::make_unique<MsgMgr>();
        kiv::SetDocumentMsgMgr(m_msgs.get());
        // Each test gets a fresh folder, which is what lets tests compare the complete list of
        // files in it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        // Withdrawn before the manager is destroyed, so the global pointer does not outlive its
        // object.
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgs.reset();
        kiv::SetLocalFileOpener(m_previousOpener);
    }

    void formatCodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("excel") << "excel" << 3;
        QTest::newRow("html") << "html" << 1;
        QTest::newRow("xml") << "xml" << 2;
        QTest::newRow("pdf") << "pdf" << 5;
        // The lookup compares names exactly: a change of case or a blank gives 0, the code for a
        // format that is not known.
        QTest::newRow("upper case is another name") << "PDF" << 0;
        QTest::newRow("capitalised") << "Excel" << 0;
        QTest::newRow("blank around") << " xml" << 0;
        QTest::newRow("text export has no document form") << "txt" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void formatCodes()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(kiv::TipoFormatoDaNome(name), code);
    }

    void unknownFormatWritesNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("csv") << "csv";
        QTest::newRow("HTML") << "HTML";
        QTest::newRow("none") << "";
    }

    void unknownFormatWritesNothing()
    {
        QFETCH(QString, format);
        KivTestDocument doc;
        ExportScript script;
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = format;
        params.options.insert(QStringLiteral("cmd_p1"), Target());

        QVERIFY(!doc.kind->ExportWithParams(params));
        // An empty list means the factory was not asked at all: the name is turned into a code
        // first, and 0 ends the export there.
        QCOMPARE(script.calls, QStringList());
        QVERIFY2(!QFile::exists(Target()), qPrintable(Target()));
        QCOMPARE(m_msgs->GetMessageCount(), 0);
    }

    void nothingInstalledNothingWritten()
    {
        KivTestDocument doc;
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("xml");
        params.options.insert(QStringLiteral("cmd_p1"), Target());
        // No factory is installed at this point, because each FakeFactory removes itself when its
        // test ends.
        QVERIFY(!doc.kind->ExportWithParams(params));
        QVERIFY(!QFile::exists(Target()));
        QCOMPARE(m_msgs->GetMessageCount(), 0);

        // A factory that cannot export the format is the same as none.
        ExportScript script;
        script.createExporter = false;
        FakeFactory factory(script);
        QVERIFY(!doc.kind->ExportWithParams(params));
        // "xml" has code 2, so this is the one request made. No exporter comes back, and the
        // export stops before a file is created.
        QCOMPARE(script.calls, QStringList{QStringLiteral("CreaExporter 2")});
        QVERIFY(!QFile::exists(Target()));
    }

    void stepsInOrder_data()
    {
        QTest::addColumn<bool>("useParam");
        QTest::addColumn<QStringList>("calls");
        // Opening is switched off right after the default name and before any stored options, so
        // that the stored options can switch it on again.
        const QStringList head{"CreaExporter 5", "ImpostaNomeFileDefault", "SetApriDopoExport 0"};
        // The command's own parameters are read after the stored options, and the name is asked
        // for only then, so the command has the last word on where the file goes.
        const QStringList tail{"LeggiParametriComando", "GetNomeFile", "Esegui"};
        QTest::newRow("defaults") << false << head + tail;
        QTest::newRow("export_use_param: the stored options")
            << true << head + QStringList{"CaricaPreferito"} + tail;
    }

    void stepsInOrder()
    {
        QFETCH(bool, useParam);
        QFETCH(QStringList, calls);
        KivTestDocument doc;
        ExportScript script;
        script.defaultName = Target();
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("pdf");
        if (useParam)
            params.options.insert(QStringLiteral("export_use_param"), QString());

        QVERIFY(doc.kind->ExportWithParams(params));
        QCOMPARE(script.calls, calls);
        // The factory gets the very document the kind belongs to, not a copy of it.
        QCOMPARE(script.document, &doc.document);
        QCOMPARE(script.format, 5);
        QCOMPARE(FileBytes(Target()), QByteArray("<export/>"));
    }

    // Walks through the sources of the file name, from weakest to strongest: the default, the
    // stored name, the name in the command.
    void outputNameChosenLast_data()
    {
        QTest::addColumn<bool>("useParam");
        QTest::addColumn<QString>("commandName");
        QTest::addColumn<QString>("written");
        // The script always has a stored name, yet without export_use_param it is not loaded, so
        // the file is written under the default name.
        QTest::newRow("default name") << false << ""
                                      << "default.html";
        QTest::newRow("stored name with export_use_param") << true << ""
                                                           << "stored.html";
        QTest::newRow("the command's name wins") << true << "command.html"
                                                 << "command.html";
        QTest::newRow("the command's name over the stored one") << false << "command.html"
                                                                << "command.html";
    }

    void outputNameChosenLast()
    {
        QFETCH(bool, useParam);
        QFETCH(QString, commandName);
        QFETCH(QString, written);
        KivTestDocument doc;
        ExportScript script;
        script.defaultName = m_dir->filePath(QStringLiteral("default.html"));
        script.storedName = m_dir->filePath(QStringLiteral("stored.html"));
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("html");
        if (useParam)
            params.options.insert(QStringLiteral("export_use_param"), QStringLiteral("1"));
        if (!commandName.isEmpty())
            params.options.insert(QStringLiteral("cmd_p1"), m_dir->filePath(commandName));

        QVERIFY(doc.kind->ExportWithParams(params));
        // The full listing is compared, so a file under one of the other names, or a temporary one
        // left behind, would fail the test.
        const QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
        QCOMPARE(files, QStringList{written});
        QCOMPARE(FileBytes(m_dir->filePath(written)), QByteArray("<export/>"));
    }

    void replacesAnOlderFile()
    {
        KivTestDocument doc;
        {
            QFile old(Target());
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old content is longer than the new one on purpose: writing over it without
            // shortening the file would leave a tail of old bytes that the comparison catches.
            old.write("an older and much longer export of the same document");
        }
        ExportScript script;
        script.defaultName = Target();
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("xml");

        QVERIFY(doc.kind->ExportWithParams(params));
        QCOMPARE(FileBytes(Target()), QByteArray("<export/>"));
    }

    // The export is written beside the target and replaces it only when complete: an
    // exporter that fails after writing part of its bytes, or a disk that fails, leaves the
    // previous file as it was and no other file behind.
    void failedExportKeepsThePreviousFile_data()
    {
        QTest::addColumn<int>("passo");
        // -1 plans no disk fault and makes the exporter itself report failure. The other rows hold
        // a step of writing the file, turned back from a number below.
        QTest::newRow("the exporter fails") << -1;
        QTest::newRow("the disk refuses a write") << int(kiv::PassoFile::Scrittura);
        QTest::newRow("the replacement fails") << int(kiv::PassoFile::Conferma);
    }

    void failedExportKeepsThePreviousFile()
    {
        QFETCH(int, passo);
        KivTestDocument doc;
        const QByteArray old("an older and much longer export of the same document");
        {
            QFile previous(Target());
            QVERIFY(previous.open(QIODevice::WriteOnly));
            previous.write(old);
        }
        ExportScript script;
        script.defaultName = Target();
        // In the disk rows the exporter claims success, so the failure can only come from the file
        // handling around it.
        script.exportSucceeds = passo >= 0;
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("xml");
        ScriptedDialogs dialogs;
        GuastiProgrammati guasti;
        if (passo >= 0) {
            // The notice is expected for disk faults only. When the exporter itself fails, no such
            // notice is planned.
            dialogs.ExpectNotice(false, QStringLiteral("saving to disk not possible"));
            // Must match the file name that Target() builds, otherwise the planned fault would not
            // concern this export.
            guasti.SoloPer(QStringLiteral("out.export"));
            guasti.Fallisci(static_cast<kiv::PassoFile>(passo), 1, EIO, true);
        }
        QVERIFY(!doc.kind->ExportWithParams(params));
        QCOMPARE(FileBytes(Target()), old);
        // The file written beside the target must be gone after a failure, so the previous export
        // is the only entry.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"out.export"});
        QCOMPARE(m_opened, QStringList());
    }

    void opensTheResultOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("formatDefault");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("opened");
        // The format wants to open, ExportWithParams sets the flag to 0, and the stored options
        // leave it there, so nothing is opened.
        QTest::newRow("the format's default does not open") << true << false << true << false;
        QTest::newRow("nothing asks") << false << false << true << false;
        // The flag is first set to 0, then the stored options raise it to true, and the finished
        // file is opened.
        QTest::newRow("the stored options ask") << false << true << true << true;
        QTest::newRow("a failed export is not opened") << false << true << false << false;
    }

    void opensTheResultOnlyWhenAsked()
    {
        QFETCH(bool, formatDefault);
        QFETCH(bool, stored);
        QFETCH(bool, succeeds);
        QFETCH(bool, opened);
        KivTestDocument doc;
        ExportScript script;
        script.defaultName = Target();
        script.openAfterByDefault = formatDefault;
        script.storedOpenAfter = stored;
        script.exportSucceeds = succeeds;
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("excel");
        // The stored options come in only when the command asks for them.
        params.options.insert(QStringLiteral("export_use_param"), QString());

        // The return value follows the exporter's answer. The opener is checked separately, as a
        // successful export may well open nothing.
        QCOMPARE(doc.kind->ExportWithParams(params), succeeds);
        QCOMPARE(m_opened, opened ? QStringList{Target()} : QStringList());
    }

    void unwritableFileIsReported()
    {
        KivTestDocument doc;
        // The folder in this path does not exist, so the file cannot be created even though the
        // temporary folder is writable.
        const QString target = m_dir->filePath(QStringLiteral("no such folder/out.xml"));
        ExportScript script;
        script.defaultName = target;
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("xml");
        // Notices are turned off first, so that finding them on again below proves the export
        // switched them back on for its message.
        m_msgs->SetMsgDisplay(false);
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(false, QStringLiteral("saving to disk not possible"));

        QVERIFY(!doc.kind->ExportWithParams(params));
        QVERIFY2(!script.calls.contains(QStringLiteral("Esegui")), "nothing to export into");
        QVERIFY2(m_msgs->IsMsgDisplay(), "the message is shown even when notices were off");
        CheckNotWrittenMessage(target);
        // No planned answer is left over, so the notice really was shown.
        QCOMPARE(dialogs.RemainingAnswers(), 0);
        QCOMPARE(m_opened, QStringList());
    }

    // A full disk or a failing one refuses small exports only when the file's buffer is
    // written out at the end, and large ones while the exporter writes; closing the file
    // afterwards succeeds and forgets that error. Neither may be reported as written.
    void fullDiskIsAFailedExport_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("size");
        // Nine bytes fit in the file's buffer, so the exporter's write succeeds and the error
        // appears only when the buffer is flushed.
        QTest::newRow("still buffered, disk full")
            << int(kiv::PassoFile::Svuotamento) << ENOSPC << 9;
        QTest::newRow("still buffered, I/O error")
            << int(kiv::PassoFile::Svuotamento) << EIO << 9;
        // 256 * 1024 = 262144 bytes do not stay in the buffer, so the disk is reached, and
        // refuses, while the exporter is still writing.
        QTest::newRow("refused while written, disk full")
            << int(kiv::PassoFile::Scrittura) << ENOSPC << 256 * 1024;
        QTest::newRow("refused while written, I/O error")
            << int(kiv::PassoFile::Scrittura) << EIO << 256 * 1024;
    }

    void fullDiskIsAFailedExport()
    {
        QFETCH(int, passo);
        QFETCH(int, codice);
        QFETCH(int, size);
        KivTestDocument doc;
        ExportScript script;
        script.bytes = QByteArray(size, 'x');
        script.defaultName = Target();
        script.storedOpenAfter = true;
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("html");
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(false, QStringLiteral("saving to disk not possible"));

        GuastiProgrammati guasti;
        guasti.SoloPer(QStringLiteral("out.export"));
        guasti.Fallisci(static_cast<kiv::PassoFile>(passo), 1, codice, true);
        QVERIFY(!doc.kind->ExportWithParams(params));
        // Exactly one fault was delivered, which shows that the export failed for the planned
        // reason and not for some earlier one.
        QCOMPARE(guasti.Inflitti(), 1);
        CheckNotWrittenMessage(Target());
        QCOMPARE(m_opened, QStringList());
    }

    void noManagerNoMessage()
    {
        // Takes back what init installed. The manager object still exists, so its count of 0 shows
        // that nothing reached it another way.
        kiv::SetDocumentMsgMgr(nullptr);
        KivTestDocument doc;
        ExportScript script;
        script.defaultName = m_dir->filePath(QStringLiteral("missing/out.xml"));
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("xml");
        QVERIFY(!doc.kind->ExportWithParams(params));
        QCOMPARE(m_msgs->GetMessageCount(), 0);
    }

private:
    // Built anew at each call, because the folder changes from test to test.
    QString Target() const { return m_dir->filePath(QStringLiteral("out.export")); }

    // Expects exactly one message, with the file's path as its extra text. A failing QCOMPARE in
    // here leaves only this helper; the calling test goes on with its next line.
    void CheckNotWrittenMessage(const QString &fileName)
    {
        QCOMPARE(m_msgs->GetMessageCount(), 1);
        const MsgMgrMessage message = m_msgs->GetMessage(m_msgs->GetMessageIds().constFirst());
        QCOMPARE(message.msgId, QStringLiteral("AppMsg::ERR_FILENONSCRIVE"));
        QCOMPARE(message.text, QStringLiteral("Error: saving to disk not possible"));
        QCOMPARE(message.extraText, fileName);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_opened;
    kiv::LocalFileOpener m_previousOpener;
    // This class owns the manager, while the global setting only borrows its address. A test can
    // therefore detach it and still read its messages.
    std::unique_ptr<MsgMgr> m_msgs;
};

class GetPreferitiTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyStoreForEveryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("an export") << "ArchiviaPdf";
        QTest::newRow("a report") << "AccountingReport";
        QTest::newRow("labels") << "RubricaStampaEtichette";
        QTest::newRow("no name") << "";
    }

    void emptyStoreForEveryName()
    {
        QFETCH(QString, name);
        KivCartella document;
        KivAction action(&document);
        // The store comes back by value, so the caller holds it independently of the name it was
        // asked with.
        const IPreferiti store = action.GetPreferiti(name);
        QCOMPARE(store.GetId(), QString());
        QCOMPARE(store.GetTitolo(), QString());
        QCOMPARE(store.GetListaPreferiti(), QStringList());
        // Copying an empty store must work as well and give another empty one.
        const IPreferiti copy = store;
        QCOMPARE(copy.GetListaPreferiti().size(), 0);
    }
};

// Tests making a new file out of an open one, with the real application globals and document
// manager but a one-table logic and a scripted dialog. init opens the source document; each test
// releases the documents it still holds before the globals go.
class CreateNewFileFromTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Comes first, because the managers used below are reached through these globals.
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // Both groups get the same simple logic, since the source is of one kind and a test asks
        // for a new document of another.
        for (const char *name : {GruppiApplicazioni::ContDoppia, GruppiApplicazioni::ContCassa}) {
            GruppiApplicazioni::RegisterLogic(
                QLatin1String(name),
                [](KivCartella *document, const ParametriNuovoFile &params,
                   int) -> std::unique_ptr<KivAction> {
                    return std::make_unique<OneTableKind>(document, params);
                });
        }
        ToolMgr::GetCartMgr()->SetNewFileDialogs(&m_dialog);
        // Assigning resets the dialog in place. Its address stays the same, so the pointer given
        // to the manager above remains valid.
        m_dialog = OutlineDialog();
        // Has to follow the registration, because the source document needs the table that
        // OneTableKind creates.
        m_source = MakeSource();
        QVERIFY(m_source);
    }

    void cleanup()
    {
        // The manager may be gone already: one test deletes the globals itself, and this cleanup
        // still runs after it.
        if (KivCartMgr *manager = ToolMgr::GetCartMgr())
            manager->SetNewFileDialogs(nullptr);
        // An empty function takes the test logic out again, so it does not stay registered after
        // the test.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
        m_source = nullptr;
        DeleteAppGlobals();
    }

    void newDocumentOfTheGivenKind()
    {
        ParametriNuovoFile asked;
        asked.tipoFile = IdApplicazione(130, 100, 100);
        asked.decimaliImporti = 5; // only the kind is taken from what the caller asks

        KivCartella *created = m_source->GetAction()->CreateNewFileFrom(asked);
        QVERIFY(created);
        QVERIFY(created != m_source);

        // The outline dialog starts from this document's settings, of the asked kind.
        QCOMPARE(m_dialog.shown.size(), 1);
        QCOMPARE(m_dialog.shown.at(0).tipoFile, IdApplicazione(130, 100, 100));
        // The source has 3 decimals and the request says 5. Seeing 3 shows that the dialog is
        // filled from the source, with only the kind replaced.
        QCOMPARE(m_dialog.shown.at(0).decimaliImporti, 3);
        QCOMPARE(m_dialog.shown.at(0).nazione, 41);
        QCOMPARE(m_dialog.chooseCount, 0);

        QCOMPARE(created->GetIdApplicazione(), IdApplicazione(130, 100, 100));
        QCOMPARE(created->GetDatiBase().intestazione1, QStringLiteral("Bakery Ltd"));
        QCOMPARE(created->GetDatiBase().intestazione2, QStringLiteral("Accounts 2024"));
        // The rows went across because both kinds use the same table and column, and their order
        // is kept.
        QCOMPARE(Descriptions(created),
                 (QStringList{QStringLiteral("Flour"), QStringLiteral("Rent")}));
        // The open document keeps what it had.
        QCOMPARE(Descriptions(m_source),
                 (QStringList{QStringLiteral("Flour"), QStringLiteral("Rent")}));
        QCOMPARE(m_source->GetIdApplicazione(), IdApplicazione(100, 100, 100));

        // Listed, with the one reference the caller gives back.
        QVERIFY(ToolMgr::GetCartMgr()->GetDocuments().contains(created));
        // One reference belongs to the caller, so a single Release is enough to close the document
        // and take it off the manager's list.
        QCOMPARE(created->GetRefCount(), 1);
        ToolMgr::GetCartMgr()->Release(created, false);
        QVERIFY(!ToolMgr::GetCartMgr()->IsDocumentOpen(created));
        ToolMgr::GetCartMgr()->Release(m_source, false);
    }

    void cancelledOutlineMakesNothing()
    {
        m_dialog.accept = false;
        ParametriNuovoFile asked;
        asked.tipoFile = IdApplicazione(100, 110, 100);
        QCOMPARE(m_source->GetAction()->CreateNewFileFrom(asked), nullptr);
        // The dialog was shown once and declined. After that the manager lists only the source, so
        // no half-made document remains.
        QCOMPARE(m_dialog.shown.size(), 1);
        QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments(), QVector<KivCartella *>{m_source});
        ToolMgr::GetCartMgr()->Release(m_source, false);
    }

    void withoutManagerNothingIsMade()
    {
        // The source belongs to the manager, so it is released while the manager still exists, and
        // the member is cleared because it would point to a closed document.
        ToolMgr::GetCartMgr()->Release(m_source, false);
        m_source = nullptr;
        DeleteAppGlobals();
        // This document is built directly, without the manager, so its logic can be asked after
        // the globals are gone.
        KivCartella document;
        KivAction action(&document);
        ParametriNuovoFile asked;
        asked.tipoFile = IdApplicazione(100, 100, 100);
        QCOMPARE(action.CreateNewFileFrom(asked), nullptr);
        // The missing manager is noticed before the user is asked anything.
        QCOMPARE(m_dialog.shown.size(), 0);
    }

private:
    // An open double entry with three decimals, a country, two headers and two rows.
    static KivCartella *MakeSource()
    {
        ParametriNuovoFile params;
        params.tipoFile = IdApplicazione(100, 100, 100);
        KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        // Null is passed on to init, whose check then stops the test.
        if (!document)
            return nullptr;
        // The basic data is changed in a copy and has no effect until SetDatiBase writes it back.
        DatiBaseCartella data = document->GetDatiBase();
        data.decimaliImporto = 3;
        data.nazione = 41;
        data.intestazione1 = QStringLiteral("Bakery Ltd");
        data.intestazione2 = QStringLiteral("Accounts 2024");
        document->SetDatiBase(data, nullptr);
        ListaRighe rows;
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const char *text : {"Flour", "Rent"}) {
            TipoRiga row;
            row.SetCampo(OneTableKind::Column, QString::fromLatin1(text));
            rows.AppendRiga(row, true);
        }
        // The table is there because the registered logic created it along with the document.
        // SetRighe gives it both rows at once.
        document->GetTabDati(OneTableKind::Table)->SetRighe(rows);
        return document;
    }

    // A member, so that it is still alive whenever the manager calls it; cleanup withdraws it from
    // the manager after each test.
    OutlineDialog m_dialog;
    KivCartella *m_source = nullptr;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<KivPairModelTest, FillBoolValuesTest, ExportWithParamsTest,
                                   GetPreferitiTest, CreateNewFileFromTest>(argc, argv);
}

#include "tst_kivaction_defaults.moc"
