// The accounting window's compositions, exports and imports: a chosen composition reaching its
// command, the editors storing and renaming compositions, the export of the whole document
// through an export composition (never losing an existing file), and the import into the
// accounting with its temporary copies gone however it ends.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "classelistapreferiti.h"
#include "contabaseeditors.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "documentexporter.h"
#include "guastiprogrammati.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "menupreferitiapp.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametridlgxml.h"
#include "scripteddialogs.h"
#include "scriptfilter.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

// Records the account card and the chosen compositions instead of running them.
class RecordingWindow : public ContaBaseWindow
{
public:
    using ContaBaseWindow::ContaBaseWindow;
    using ContaBaseWindow::PreferitiVisualizza;

    // Returns true like the other two recorders, so the code under test goes on as if the view had
    // been shown.
    bool SchedaContoVisualizza(VisualizzaFlags flag) override
    {
        cards << flag;
        return true;
    }
    // Name and flag are joined into one string so that a single comparison checks both: "Q1" with
    // flag 3 is recorded as "Q1/3".
    bool RiassuntoIvaVisualizza(QString nome, VisualizzaFlags flag) override
    {
        summaries << nome + QLatin1Char('/') + QString::number(flag);
        return true;
    }
    // Declaring this two-argument override would hide the base class's other overloads, which is
    // why the class pulls them in with a using declaration. The tests start from the
    // three-argument overload.
    bool PreferitiVisualizza(QString id, QString nome) override
    {
        chosen << id + QLatin1Char('/') + nome;
        return true;
    }

    QList<int> cards;
    QStringList summaries;
    QStringList chosen;
};

// What the fake exporter saw and is to do.
struct ExportLog
{
    // Set by the test before the export. The fake exporter hands it out through GetNomeFile, so it
    // decides which file the window has to write.
    QString fileName;
    QByteArray content = "exported";
    // Makes the run write "half" and then report failure, which imitates an export that breaks off
    // after some output.
    bool fail = false;
    // Filled by the factory, one entry for each exporter created, while the two fields below are
    // filled by the exporter when it runs.
    QList<int> formats;
    // Counts the calls of Esegui, so a test can tell an export that never started from one that
    // ran and failed.
    int runs = 0;
    QString description; // of the options the export ran with
};

// Keeps only a reference to the log. The exporter itself is handed over as a unique_ptr and is
// gone by the time the test looks, so everything worth checking has to be written to the log,
// which must live longer.
class FakeExporter final : public kiv::DocumentExporter
{
public:
    explicit FakeExporter(ExportLog &log) : m_log(log) {}
    void ImpostaNomeFileDefault() override {}
    // Reports success without loading anything into m_options. A description found there during
    // the run was put there through the pointer that GetParametri returns.
    bool CaricaPreferito() override { return true; }
    void LeggiParametriComando(const CmdExecute_param &) override {}
    QString GetNomeFile() const override { return m_log.fileName; }
    // Writes only to the device it is given and never opens the file name itself. Where the bytes
    // end up, and what becomes of them after a failure, is therefore up to the window.
    bool Esegui(QFileDevice &file) override
    {
        ++m_log.runs;
        // Taken while the export runs, so it shows the options as they were at that moment, after
        // any editing that came first.
        m_log.description = m_options.csDescrizioneParametri;
        file.write(m_log.fail ? QByteArray("half") : m_log.content);
        return !m_log.fail;
    }
    bool IsApriDopoExport() const override { return false; }
    void SetApriDopoExport(bool) override {}
    // The pointer leads into this exporter and is valid only as long as the exporter is. The
    // caller must not delete it.
    ParametriDlgXML *GetParametri() override { return &m_options; }

private:
    ExportLog &m_log;
    ParametriDlgXML m_options;
};

class FakeFactory final : public kiv::DocumentExporterFactory
{
public:
    // Registers itself as the program's exporter factory. The log is held by reference, so tests
    // declare it before the factory.
    explicit FakeFactory(ExportLog &log) : m_log(log) { kiv::SetDocumentExporterFactory(this); }
    // Resets the registration to null instead of restoring an earlier factory, so two of these
    // objects must not overlap: the one destroyed first would also unregister the other.
    ~FakeFactory() override { kiv::SetDocumentExporterFactory(nullptr); }
    QString GetNomeFormato(const CmdExecute_param &) const override { return QString(); }
    bool HasParametro(const CmdExecute_param &, const QString &) const override { return false; }
    // Logging the format number here lets a test check which export was requested without looking
    // at the exported content.
    std::unique_ptr<kiv::DocumentExporter> CreaExporter(KivCartella *, int format) override
    {
        m_log.formats << format;
        return std::make_unique<FakeExporter>(m_log);
    }

private:
    ExportLog &m_log;
};

// Installs an option dialog answer for the lifetime of the object.
struct OptionsDialog
{
    // Setting a dialog returns the one it replaces. That one is kept so that objects in nested
    // scopes unwind in the right order. Answers usually capture local variables by reference, so
    // those must be declared before this object.
    explicit OptionsDialog(ContaBaseOptionsDialog answer)
        : previous(SetContaBaseOptionsDialog(std::move(answer)))
    {
    }
    ~OptionsDialog() { SetContaBaseOptionsDialog(std::move(previous)); }
    ContaBaseOptionsDialog previous;
};

// The import hooks for the lifetime of the object.
struct ImportHooks
{
    // An argument left empty is installed as an empty function; it does not keep the hook that was
    // there before. The tests use this to take the dialog or the importer away, and leaving out
    // the finder removes that one too.
    ImportHooks(ContaBaseWindow::ImportDialog dialog, ContaBaseWindow::Importer importer,
                ContaBaseWindow::FilterFinder finder = {})
    {
        // Each setter returns the hook it replaces, which is all the destructor needs to put the
        // former state back.
        previousDialog = ContaBaseWindow::SetImportDialog(std::move(dialog));
        previousImporter = ContaBaseWindow::SetImporter(std::move(importer));
        previousFinder = ContaBaseWindow::SetFilterFinder(std::move(finder));
    }
    // The hooks belong to the window class, not to one window, so without this the lambdas of a
    // finished test, with their dangling references, would stay installed for the next one.
    ~ImportHooks()
    {
        ContaBaseWindow::SetImportDialog(std::move(previousDialog));
        ContaBaseWindow::SetImporter(std::move(previousImporter));
        ContaBaseWindow::SetFilterFinder(std::move(previousFinder));
    }
    ContaBaseWindow::ImportDialog previousDialog;
    ContaBaseWindow::Importer previousImporter;
    ContaBaseWindow::FilterFinder previousFinder;
};

// Yields a marker for a file that cannot be opened, so that a missing file and an empty one do not
// compare equal.
QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces existing content, since opening with WriteOnly truncates. Compares the number of bytes
// written so that a short write counts as a failure too.
bool WriteAll(const QString &fileName, const QByteArray &data)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A plain tar archive of the given members, laid out as the format wants it.
QByteArray Tar(const QList<QPair<QByteArray, QByteArray>> &members)
{
    // The tar format works in blocks of 512 bytes: each member has a header of one block, followed
    // by its data filled up to a whole number of blocks.
    constexpr int Block = 512;
    QByteArray bytes;
    for (const auto &member : members) {
        // Starting from zeros leaves every field that is not set below empty and terminates names
        // shorter than their field.
        QByteArray h(Block, '\0');
        // The name field is 100 bytes long. The limit keeps a longer name from running into the
        // mode field that follows.
        std::memcpy(h.data(), member.first.constData(), size_t(qMin(member.first.size(), 100)));
        // Eight bytes are seven octal digits plus the terminating NUL of the literal. The two id
        // fields below are filled in the same way.
        std::memcpy(h.data() + 100, "0000644", 8);
        std::memcpy(h.data() + 108, "0001750", 8);
        std::memcpy(h.data() + 116, "0001750", 8);
        // The size is written as eleven octal digits. The 25 bytes of "<Document>camt</Document>"
        // become "00000000031", and copying twelve bytes takes the terminating NUL of the byte
        // array along.
        const QByteArray size = QByteArray::number(member.second.size(), 8).rightJustified(11, '0');
        std::memcpy(h.data() + 124, size.constData(), 12);
        // A fixed modification time, so the archive has the same bytes on every run.
        std::memcpy(h.data() + 136, "14537000000", 12);
        // Type '0' marks a regular file.
        h[156] = '0';
        // The literal is in two pieces because "\0" directly followed by "00" would be read as one
        // octal escape. The eight bytes are "ustar", a NUL and the version "00".
        std::memcpy(h.data() + 257, "ustar\0" "00", 8);
        // The checksum is defined over the header with its own field counted as eight spaces, so
        // the field is blanked before the sum is taken, and every other field has to be in place
        // by then.
        std::memset(h.data() + 148, ' ', 8);
        unsigned sum = 0;
        // The bytes are summed as unsigned, since plain char may be signed and a byte above 127
        // would then lower the sum.
        for (char c : qAsConst(h))
            sum += static_cast<unsigned char>(c);
        // Six octal digits, then the NUL set below at 154. The space left at 155 from the blanking
        // completes the eight bytes the format expects.
        const QByteArray checksum = QByteArray::number(sum, 8).rightJustified(6, '0');
        std::memcpy(h.data() + 148, checksum.constData(), 6);
        h[154] = '\0';
        bytes += h;
        bytes += member.second;
        // Pads the data to the next block: 25 bytes are followed by 487 zeros. The outer remainder
        // turns a full 512 into 0, so data that already ends on a block boundary gets no extra
        // block.
        bytes += QByteArray((Block - member.second.size() % Block) % Block, '\0');
    }
    // Two blocks of zeros mark the end of the archive.
    bytes += QByteArray(2 * Block, '\0');
    return bytes;
}

// Tests take this list before and after an import and expect both to be equal. Hidden files are
// included so that a leftover with a leading dot is noticed as well; subfolders are not listed.
QStringList TemporaryFolderEntries()
{
    return QDir(TipoFile::DirTemporanea()).entryList(QDir::Files | QDir::Hidden);
}

// Compares the whole text, including the ampersand of the shortcut, and looks only at the menu's
// own entries, not into submenus. Returns null if nothing matches.
QAction *FindAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Every test builds its own book and window, while init and cleanup swap the user dialogs around
// each test and each data row. Questions, notices and messages of one row therefore do not carry
// over into the next.
class TestContaBaseWindowCompositions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void accountCardCompositionShowsTheCard_data();
    void accountCardCompositionShowsTheCard();
    void vatSummaryCompositionShowsTheSummary();
    void reportMenusDeliverTheirChoiceQueued();
    void editorsByCompositionId();
    void editorStoresAndRenamesCompositions_data();
    void editorStoresAndRenamesCompositions();
    void defaultDialogShowsTheCompositionPage();
    void exportsRouteToTheirFormat();
    void exportUsesTheChosenComposition();
    void existingExportFileAsksOnce_data();
    void existingExportFileAsksOnce();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void exportWithoutExporterDoesNothing();
    void importNeedsDialogAndImporter();
    void statementFromArchive_data();
    void statementFromArchive();
    void failingScriptFilterImportsNothing();
    void scriptFilterResultIsImportedAndRemoved();
    void scriptFilterWithoutItsFileDoesNotRun();
    void cancelledImportChangesNothing();

private:
    // Lives from init to cleanup and is owned by this class. Tests announce on it the questions
    // and notices they expect.
    ScriptedDialogs *m_dialogs = nullptr;
    // The dialogs that were active before init; cleanup puts them back.
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

// The globals come first and the locale data after them; cleanupTestCase takes both down in the
// opposite order.
void TestContaBaseWindowCompositions::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
}

void TestContaBaseWindowCompositions::cleanupTestCase()
{
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestContaBaseWindowCompositions::init()
{
    // The display is turned off again before each test because an import switches it on. Messages
    // are then looked up in the manager's list, which the next line empties.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestContaBaseWindowCompositions::cleanup()
{
    // The former dialogs go back in before the scripted ones are deleted, so the program never
    // holds a pointer to a deleted object.
    kiv::SetUserDialogs(m_previousDialogs);
    // Copied before the deletion below, because the check comes last: a failing QVERIFY2 leaves
    // the function at once and would otherwise skip the deletion.
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// The row names tell what each flag means here: 1 opens the dialog first, 2 refreshes, 3 follows
// an edit. The names vary to show that the card is asked for whatever the composition is called,
// even with no name at all.
void TestContaBaseWindowCompositions::accountCardCompositionShowsTheCard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flag");
    QTest::newRow("default, dialog first") << QStringLiteral("__default__") << 1;
    QTest::newRow("any name, dialog first") << QStringLiteral("Quarter") << 1;
    QTest::newRow("no name, refreshed") << QString() << 2;
    QTest::newRow("edited") << QStringLiteral("Year") << 3;
}

void TestContaBaseWindowCompositions::accountCardCompositionShowsTheCard()
{
    QFETCH(QString, name);
    QFETCH(int, flag);
    cardtest::Accounting book;
    QVERIFY(book.document);
    RecordingWindow window(book.document);
    QVERIFY(window.PreferitiVisualizza(QStringLiteral("SchedaConto"), name, flag));
    // Exactly one card with the flag unchanged; a second call or an altered flag would fail here.
    QCOMPARE(window.cards, QList<int>({flag}));
}

// The VAT summary keeps compositions by name, unlike the account card: the name and the flag
// reach the summary as chosen.
void TestContaBaseWindowCompositions::vatSummaryCompositionShowsTheSummary()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    RecordingWindow window(book.document);
    // Calls the three-argument overload of the base class, which has to pick the summary by the id
    // and pass the name and flag on to the recorder.
    QVERIFY(window.PreferitiVisualizza(QStringLiteral("RiassuntoIva"), QStringLiteral("Q1"), 3));
    QCOMPARE(window.summaries, QStringList({QStringLiteral("Q1/3")}));
    // The id must lead to the summary alone and not to the account card as well.
    QVERIFY(window.cards.isEmpty());
}

// Choosing an entry must not run the report from inside the menu's own call. The test triggers one
// entry in each of three menus and looks at the record before and after the event loop has run.
void TestContaBaseWindowCompositions::reportMenusDeliverTheirChoiceQueued()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    RecordingWindow window(book.document);
    for (const char *id : {"ReportEnhancedSemplice", "AccountingReport", "RiassuntoIva"}) {
        auto *menu = qobject_cast<MenuPreferitiApp *>(window.GetPreferitiMenu(QLatin1String(id)));
        QVERIFY2(menu, id);
        QCOMPARE(menu->GetOwner(), book.document->GetAction());
        // Emitted by hand, since the menu is never popped up here, and done before the entry is
        // looked up.
        emit menu->aboutToShow();
        FindAction(menu, QStringLiteral("Default..."))->trigger();
    }
    // Still empty although all three entries were triggered: nothing was delivered directly.
    QVERIFY(window.chosen.isEmpty());
    // Runs the event loop until the three choices have arrived, and also checks that they come in
    // the order in which they were triggered.
    QTRY_COMPARE(window.chosen, QStringList({QStringLiteral("ReportEnhancedSemplice/__default__"),
                                             QStringLiteral("AccountingReport/__default__"),
                                             QStringLiteral("RiassuntoIva/__default__")}));
}

void TestContaBaseWindowCompositions::editorsByCompositionId()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);
    // Yields -1 both when there is no editor and when the editor is not one for exports, as a
    // dynamic_cast gives null in either case. The unique_ptr deletes the editor on return.
    const auto formatOf = [&](const char *id) {
        std::unique_ptr<IParametriEditor> editor(window.PreferitiGetEditor(QLatin1String(id)));
        auto *exportEditor = dynamic_cast<CovertToEditor *>(editor.get());
        return exportEditor ? exportEditor->GetFormato() : -1;
    };
    // These are the same format numbers that the exporter factory receives in
    // exportsRouteToTheirFormat.
    QCOMPARE(formatOf("ArchiviaHtml"), 1);
    QCOMPARE(formatOf("ArchiviaXml"), 2);
    QCOMPARE(formatOf("ArchiviaExcel"), 3);
    QCOMPARE(formatOf("ArchiviaPdf"), 5);
    std::unique_ptr<IParametriEditor> vat(window.PreferitiGetEditor(QStringLiteral("RiassuntoIva")));
    QVERIFY(dynamic_cast<ContaBaseRiassuntoIvaEditor *>(vat.get()));
    // The summary's editor must work on its own parameter type, not just on the common base.
    QVERIFY(dynamic_cast<RiassuntoIva_Parametri *>(vat->GetParametri()));
    std::unique_ptr<IParametriEditor> other(window.PreferitiGetEditor(QStringLiteral("SchedaConto")));
    // An id without an editor yields null, so callers have to check the result.
    QVERIFY(!other);

    // The PDF export's dialog offers its two page sizes.
    QList<QPair<QString, QString>> sizes;
    // Only notes the page sizes offered and returns false, which counts as cancelling.
    OptionsDialog dialog([&](ContaBaseOpzioniDialogo &run) {
        sizes = run.formatiPagina;
        return false;
    });
    std::unique_ptr<IParametriEditor> pdf(window.PreferitiGetEditor(QStringLiteral("ArchiviaPdf")));
    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("ArchiviaPdf"));
    // A variable and not a constant in the call, because ModificaPreferito takes the name by
    // reference and changes it when the composition is renamed.
    QString name = ClasseListaPreferiti::NomeDefault;
    QVERIFY(!pdf->ModificaPreferito(&store, name, &window));
    QCOMPARE(sizes, (QList<QPair<QString, QString>>{{QStringLiteral("A4"), QStringLiteral("A4")},
                                                    {QStringLiteral("letter"),
                                                     QStringLiteral("letter")}}));
}

// Column "name" is the composition opened, "typed" the name entered in the dialog, "openedOn" the
// description the dialog must start with, and "stored" the full list of names afterwards.
void TestContaBaseWindowCompositions::editorStoresAndRenamesCompositions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("openedOn");
    QTest::addColumn<QStringList>("stored");
    // The store holds "__default__" (described "kept") and "Quarter" ("quarterly") before each
    // row.
    QTest::newRow("default renamed keeps the default")
        << "RiassuntoIva" << "__default__" << "Year" << true << "kept"
        << QStringList({"Quarter", "Year", "__default__"});
    // Unlike the default in the row above, a named composition does not survive its renaming:
    // "Quarter" is gone and "Year" stands in its place.
    QTest::newRow("named renamed replaces it")
        << "ArchiviaExcel" << "Quarter" << "Year" << true << "quarterly"
        << QStringList({"Year", "__default__"});
    // Names differing only in case count as different, so "Quarter" must not remain beside
    // "quarter". The expected lists follow character codes: capitals come before the underscore
    // and small letters after it, which puts "quarter" behind "__default__".
    QTest::newRow("change of case only renames too")
        << "ArchiviaPdf" << "Quarter" << "quarter" << true << "quarterly"
        << QStringList({"__default__", "quarter"});
    QTest::newRow("same name stores in place")
        << "RiassuntoIva" << "Quarter" << "Quarter" << true << "quarterly"
        << QStringList({"Quarter", "__default__"});
    // "Month" is not in the store, so the dialog opens with an empty description and not with the
    // "kept" of the stored default.
    QTest::newRow("new name starts from the defaults")
        << "ArchiviaHtml" << "Month" << "Month" << true << ""
        << QStringList({"Month", "Quarter", "__default__"});
    // The dialog callback changes the name and description in this row too, but as it returns
    // false neither may reach the store.
    QTest::newRow("cancelled stores nothing")
        << "ArchiviaXml" << "Quarter" << "Year" << false << "quarterly"
        << QStringList({"Quarter", "__default__"});
}

void TestContaBaseWindowCompositions::editorStoresAndRenamesCompositions()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, openedOn);
    QFETCH(QStringList, stored);
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);
    std::unique_ptr<IParametriEditor> editor(window.PreferitiGetEditor(id));
    QVERIFY(editor);
    // The test keeps this store and passes its address to the editor, so what the editor saves can
    // be read back from the same object.
    IPreferiti store = book.logic->GetPreferiti(id);
    ParametriDlgXML plain;
    plain.csDescrizioneParametri = QStringLiteral("kept");
    QVERIFY(store.SalvaPreferito(ClasseListaPreferiti::NomeDefault, plain));
    plain.csDescrizioneParametri = QStringLiteral("quarterly");
    QVERIFY(store.SalvaPreferito(QStringLiteral("Quarter"), plain));
    // Page 2 has to come back as openedPage, and the callback then leaves the dialog on page 1,
    // which makes both directions visible.
    store.SetLastPageIndex(2);

    // This text and the page -5 occur in no row, so a dialog that never opened cannot pass for one
    // that opened correctly.
    QString opened = QStringLiteral("<not opened>");
    int openedPage = -5;
    // The argument works both ways: the callback first reads what the dialog would show and then
    // sets what a user would have entered.
    OptionsDialog dialog([&](ContaBaseOpzioniDialogo &run) {
        opened = run.parametri->csDescrizioneParametri;
        openedPage = run.pagina;
        run.parametri->csDescrizioneParametri = QStringLiteral("edited");
        run.nomePreferito = typed;
        run.pagina = 1;
        return accept;
    });
    QString inOut = name;
    // The return value follows the dialog's answer.
    QCOMPARE(editor->ModificaPreferito(&store, inOut, &window), accept);
    // Opened on the stored composition, on the store's last page; the page is kept either way.
    QCOMPARE(opened, openedOn);
    QCOMPARE(openedPage, 2);
    // Page 1 is expected in the cancelled row too: the page is a matter of the dialog, not of the
    // composition's content.
    QCOMPARE(store.GetLastPageIndex(), 1);
    QCOMPARE(store.GetListaPreferiti(), stored);
    // The caller learns the new name through the reference, and only if the dialog was accepted.
    QCOMPARE(inOut, accept ? typed : name);
    if (accept) {
        // Read into a fresh object, so the description can only come from the store.
        ParametriDlgXML read;
        QVERIFY(store.GetParametriPreferito(typed, read));
        QCOMPARE(read.csDescrizioneParametri, QStringLiteral("edited"));
        // The live parameters took the edit too.
        QCOMPARE(editor->GetParametri()->csDescrizioneParametri, QStringLiteral("edited"));
    }
}

// No answer is installed with OptionsDialog here, so the real dialog opens and its widgets are
// looked up by object name.
void TestContaBaseWindowCompositions::defaultDialogShowsTheCompositionPage()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);
    std::unique_ptr<IParametriEditor> editor(
        window.PreferitiGetEditor(QStringLiteral("RiassuntoIva")));
    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
    QVERIFY(store.SalvaPreferito(QStringLiteral("Quarter"), RiassuntoIva_Parametri()));

    ModalDialogs answers;
    // Outside a composition the VAT summary's own pages open; cancelled, nothing is taken.
    answers.Run<QDialog>([](QDialog *dialog) {
        // The page with the composition's name belongs only to editing a composition, so its field
        // must be missing here.
        QVERIFY(!dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit")));
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("OnlyCodeCheckBox")));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!editor->ModificaParametri(&window));

    // This time the dialog belongs to a composition, so the name and description fields exist and
    // can be filled in.
    answers.Run<QDialog>([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))
            ->setText(QStringLiteral("Year"));
        dialog->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))
            ->setText(QStringLiteral("annual"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString name = QStringLiteral("Quarter");
    QVERIFY(editor->ModificaPreferito(&store, name, &window));
    QCOMPARE(name, QStringLiteral("Year"));
    // "Quarter" was the only composition stored, so after the renaming "Year" is the only one
    // left.
    QCOMPARE(store.GetListaPreferiti(), QStringList({QStringLiteral("Year")}));
    RiassuntoIva_Parametri read;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("Year"), read));
    QCOMPARE(read.csDescrizioneParametri, QStringLiteral("annual"));
    // Makes sure that both dialogs really opened; a callback that never ran could not report
    // anything itself.
    QCOMPARE(answers.Answered().size(), 2);
}

void TestContaBaseWindowCompositions::exportsRouteToTheirFormat()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ExportLog log;
    log.fileName = folder.filePath(QStringLiteral("book.out"));
    FakeFactory factory(log);
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);
    // Empty name and flag 0 export straight away, without the option dialog.
    QVERIFY(window.EsportaFileHtml(QString(), 0));
    // Does two jobs: it proves that the export created the file, and it clears the way for the
    // next one, which would otherwise ask whether to overwrite.
    QVERIFY(QFile::remove(log.fileName));
    QVERIFY(window.EsportaFileXml(QString(), 0));
    QVERIFY(QFile::remove(log.fileName));
    QVERIFY(window.EsportaFileExcel(QString(), 0));
    QVERIFY(QFile::remove(log.fileName));
    QVERIFY(window.EsportaFilePdf(QString(), 0));
    QVERIFY(QFile::remove(log.fileName));
    QCOMPARE(log.formats, QList<int>({1, 2, 3, 5}));
    // Confirms that the file is gone, so the content compared at the end of the test must come
    // from the last export.
    QCOMPARE(ReadAll(log.fileName), QByteArray("<missing>"));

    // The PDF dossier of the main window opens the default composition's dialog first.
    QStringList opened;
    // Accepts without changes and notes which composition was opened.
    OptionsDialog dialog([&](ContaBaseOpzioniDialogo &run) {
        opened << run.nomePreferito;
        return true;
    });
    // The overload without arguments. Its outcome is read from the log and the file.
    window.EsportaFilePdf();
    QCOMPARE(opened, QStringList({ClasseListaPreferiti::NomeDefault}));
    QCOMPARE(log.formats.last(), 5);
    QCOMPARE(ReadAll(log.fileName), QByteArray("exported"));
}

void TestContaBaseWindowCompositions::exportUsesTheChosenComposition()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ExportLog log;
    log.fileName = folder.filePath(QStringLiteral("book.xls"));
    FakeFactory factory(log);
    cardtest::Accounting book;
    QVERIFY(book.document);
    // Exports look for their composition in the store with the export's own id, here the Excel
    // one.
    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("ArchiviaExcel"));
    ParametriDlgXML options;
    options.csDescrizioneParametri = QStringLiteral("monthly");
    QVERIFY(store.SalvaPreferito(QStringLiteral("Month"), options));
    // The window is given only the name "Month" and not this store, so the composition is saved
    // before the export has to find it.
    QVERIFY(store.Salva(false));
    ContaBaseWindow window(book.document);

    QVERIFY(window.EsportaFileExcel(QStringLiteral("Month"), 0));
    QCOMPARE(log.description, QStringLiteral("monthly"));
    // Fetched anew from the book, to see what the export recorded there as the last composition
    // selected.
    QCOMPARE(book.logic->GetPreferiti(QStringLiteral("ArchiviaExcel")).GetUltimoSelezionato(),
             QStringLiteral("Month"));

    // Edited first and renamed: the export runs with the edited options under the new name.
    QVERIFY(QFile::remove(log.fileName));
    QString editedName;
    {
        // The inner scope limits this answer to one export; the cancelling answer further down is
        // installed on its own.
        OptionsDialog dialog([&](ContaBaseOpzioniDialogo &run) {
            editedName = run.nomePreferito;
            run.parametri->csDescrizioneParametri = QStringLiteral("weekly");
            run.nomePreferito = QStringLiteral("Week");
            return true;
        });
        // Flag 1 opens the editor first, and the options and name it leaves behind are the ones to
        // be used.
        QVERIFY(window.EsportaFileExcel(QStringLiteral("Month"), 1));
    }
    QCOMPARE(editedName, QStringLiteral("Month"));
    QCOMPARE(log.description, QStringLiteral("weekly"));
    // Another fresh look at the store, since the one taken at the start dates from before the
    // renaming.
    const IPreferiti after = book.logic->GetPreferiti(QStringLiteral("ArchiviaExcel"));
    QCOMPARE(after.GetUltimoSelezionato(), QStringLiteral("Week"));
    QVERIFY(!after.EsistePreferito(QStringLiteral("Month")));

    // The editor cancelled: nothing is written.
    QVERIFY(QFile::remove(log.fileName));
    // Remembered so that the check after the cancelled editor does not depend on how many exports
    // ran before.
    const int runs = log.runs;
    {
        OptionsDialog dialog([](ContaBaseOpzioniDialogo &) { return false; });
        QVERIFY(!window.EsportaFileExcel(QStringLiteral("Week"), 1));
    }
    QCOMPARE(log.runs, runs);
    // The file was removed above, so its absence shows that the cancelled export created nothing,
    // not even an empty file.
    QVERIFY(!QFile::exists(log.fileName));
}

void TestContaBaseWindowCompositions::existingExportFileAsksOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Ok overwrites") << int(kiv::UserDialogs::Ok) << true;
    QTest::newRow("Cancel writes nothing") << int(kiv::UserDialogs::Cancel) << false;
}

void TestContaBaseWindowCompositions::existingExportFileAsksOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ExportLog log;
    log.fileName = folder.filePath(QStringLiteral("book.html"));
    // The file has to exist before the export starts, for that is what brings up the question.
    QVERIFY(WriteAll(log.fileName, "old"));
    FakeFactory factory(log);
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);
    // The question must name the file. If it is not asked, or another one is, the scripted dialogs
    // are there to notice.
    m_dialogs->ExpectAsk(answer, QStringLiteral("File already exists: Rewrite?\n") + log.fileName);
    QCOMPARE(window.EsportaFileHtml(QString(), 0), written);
    QCOMPARE(m_dialogs->Questions().size(), 1);
    QCOMPARE(ReadAll(log.fileName), written ? QByteArray("exported") : QByteArray("old"));
    // With Cancel the exporter has not run at all, so the question comes before any output is
    // produced.
    QCOMPARE(log.runs, written ? 1 : 0);
}

// The two rows fail at different points: in the first no file can be opened for writing, in the
// second the exporter has already written part of its output.
void TestContaBaseWindowCompositions::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("exporterFails");
    QTest::newRow("read-only folder") << false;
    QTest::newRow("export fails half-way") << true;
}

void TestContaBaseWindowCompositions::failedExportKeepsTheOldFile()
{
    QFETCH(bool, exporterFails);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ExportLog log;
    log.fileName = folder.filePath(QStringLiteral("book.xml"));
    log.fail = exporterFails;
    QVERIFY(WriteAll(log.fileName, "old"));
    FakeFactory factory(log);
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);

    // Ok in both rows: the user agreed to overwrite, and the old content must survive all the same
    // because the new one was never completed.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("File already exists"));
    // Declared outside the condition so that the injected fault is still in force when the export
    // runs.
    GuastiProgrammati faults;
    if (!exporterFails) {
        // Without write permission the folder accepts no new file, although the old one in it can
        // still be read.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        // As root the folder's mode refuses nothing: the refusal it causes is injected.
        faults.SoloPer(folder.path());
        faults.Fallisci(kiv::PassoFile::AperturaScrittura, 1, EACCES, true);
        m_dialogs->ExpectNotice(false, QStringLiteral("Error: saving to disk not possible"));
    }
    QVERIFY(!window.EsportaFileXml(QString(), 0));
    // Given back before the checks, so that the temporary folder can be deleted even if one of
    // them fails.
    QVERIFY(QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // In the second row "half" was written to the device, yet none of it shows here: the target is
    // not touched before the export has succeeded.
    QCOMPARE(ReadAll(log.fileName), QByteArray("old"));
    // Nothing else was left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("book.xml")}));
    const QString messages = ToolMgr::GetMsgMgr()->GetMessagesText();
    if (!exporterFails) {
        QVERIFY2(messages.contains(QStringLiteral("Error: saving to disk not possible")) &&
                     messages.contains(log.fileName),
                 qPrintable(messages));
        // The message is the book's: the messages panel of its window lists it.
        MsgMgr *manager = ToolMgr::GetMsgMgr();
        // Asks only for messages that belong to this document; the unfiltered text above would
        // also contain messages without an owner.
        const QVector<qulonglong> ofBook = manager->GetMessageIds(book.document);
        QVERIFY(!ofBook.isEmpty());
        QVERIFY2(manager->GetMessage(ofBook.last())
                     .GetFullText(false, false)
                     .contains(QStringLiteral("Error: saving to disk not possible")),
                 qPrintable(messages));
    }
}

// No factory is registered in this test, which is the state the destructor of FakeFactory leaves
// behind.
void TestContaBaseWindowCompositions::exportWithoutExporterDoesNothing()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    ContaBaseWindow window(book.document);
    QVERIFY(!window.EsportaFileExcel(QString(), 0));
    // With flag 1 the refusal has to come before the editor, as nothing here would answer its
    // dialog.
    QVERIFY(!window.EsportaFilePdf(QString(), 1));
    // And the export menus say so.
    for (QMenu *menu : window.fileMenuMenus())
        QVERIFY2(!menu->isEnabled(), qPrintable(menu->title()));
}

void TestContaBaseWindowCompositions::importNeedsDialogAndImporter()
{
    cardtest::Accounting book;
    QVERIFY(book.document);
    // FindAction compares the complete text, so the ampersand and the dots belong to it.
    const QString text = QStringLiteral("&Import to accounting...");
    {
        // The program's own dialog and importer are there from the start.
        ContaBaseWindow window(book.document);
        QAction *import = FindAction(window.GetMenuConta1(), text);
        QVERIFY(import);
        QVERIFY(import->isEnabled());
        QVERIFY(!window.PendingActions().contains(import));
    }
    {
        // Dialog empty, importer present. The hooks are in place before the window is built, in
        // this block and in those below.
        ImportHooks hooks({}, [](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &) {
            return true;
        });
        ContaBaseWindow window(book.document);
        QAction *import = FindAction(window.GetMenuConta1(), text);
        QVERIFY(import);
        QVERIFY(!import->isEnabled());
        // An import that cannot run is not only disabled but also listed among the pending
        // actions.
        QVERIFY(window.PendingActions().contains(import));
    }
    {
        // The opposite case: a dialog but no importer, which must not be enough either.
        ImportHooks hooks([](ContBase &, ContaBaseWindow::ImportaFileScelta &, QWidget *) {
            return false;
        }, {});
        ContaBaseWindow window(book.document);
        QVERIFY(!FindAction(window.GetMenuConta1(), text)->isEnabled());
    }
    int asked = 0;
    // With both present the action is enabled. The dialog then declines, which is sufficient to
    // show that triggering the action reaches it.
    ImportHooks hooks(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &, QWidget *) {
            ++asked;
            return false;
        },
        [](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &) { return true; });
    ContaBaseWindow window(book.document);
    QAction *import = FindAction(window.GetMenuConta1(), text);
    QVERIFY(import->isEnabled());
    QVERIFY(!window.PendingActions().contains(import));
    import->trigger();
    QCOMPARE(asked, 1);
}

void TestContaBaseWindowCompositions::statementFromArchive_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("importerSucceeds");
    QTest::addColumn<QByteArray>("imported"); // empty: the importer must not run
    const QByteArray statement = "<Document>camt</Document>";
    // Three members, of which the second is expected. The search skips the text file, accepts the
    // extension in capitals and inside a subfolder, and stops at the first match, so "second" is
    // not imported.
    QTest::newRow("archive with a statement")
        << "bank.tar"
        << Tar({{"readme.txt", "read me"}, {"2026/stmt.XML", statement}, {"b.xml", "second"}})
        << true << statement;
    // The importer receives the statement and refuses it, which checks that the extracted copy is
    // removed after a failure too.
    QTest::newRow("importer fails") << "bank.tar" << Tar({{"stmt.xml", statement}}) << false
                                    << statement;
    // The archive can be read but holds no statement: nothing is imported, and no message is
    // expected either.
    QTest::newRow("archive without a match")
        << "bank.tar" << Tar({{"readme.txt", "read me"}}) << true << QByteArray();
    // The content is no archive at all. Unlike the row above, this one has to be reported.
    QTest::newRow("broken archive") << "bank.tgz" << QByteArray("not a tar") << true
                                    << QByteArray();
    // A statement that is not packed goes to the importer under its own path, without a copy.
    QTest::newRow("plain statement") << "stmt.xml" << statement << true << statement;
}

void TestContaBaseWindowCompositions::statementFromArchive()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, file);
    QFETCH(bool, importerSucceeds);
    QFETCH(QByteArray, imported);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    QVERIFY(WriteAll(path, file));
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // Rows are counted from 0, so this count is also the index the first imported row will have.
    const int before = transactions->GetRowCount();
    const QStringList temporaryBefore = TemporaryFolderEntries();

    QList<ContaBaseWindow::ImportaFileRichiesta> requests;
    QByteArray read;
    bool privateCopy = false;
    ImportHooks hooks(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            // The choice is filled in through the reference, and returning true confirms it.
            choice.tipo = 113;
            choice.nomeFile = path;
            return true;
        },
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &request) {
            requests << request;
            // Has to be read in here: once the import has ended, an extracted copy no longer
            // exists.
            read = ReadAll(request.nomeFile);
            const QFileInfo info(request.nomeFile);
            // The copy must lie in the program's temporary folder and give no rights to group or
            // others, since it holds bank data.
            privateCopy = info.absolutePath() == QDir(TipoFile::DirTemporanea()).absolutePath() &&
                          !(QFile::permissions(request.nomeFile) &
                            (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                             QFile::WriteOther));
            // Leaves before the table is touched, so a failed import must not change the row
            // count.
            if (!importerSucceeds)
                return false;
            ListaRighe rows = transactions->GetRighe();
            rows.AppendRiga(cardtest::Row({{kiv::col::Transactions::Date, "20260301"},
                                           {kiv::col::Transactions::Description, "Bank"}}),
                            true);
            // The rows are fetched, extended and then handed back to the table as a whole.
            transactions->SetRighe(rows);
            return true;
        });
    // An archive that cannot be read is reported with its path; the import switched the
    // message display on.
    const bool unreadable = fileName == QLatin1String("bank.tgz");
    // The broken archive is the only row that expects a notice.
    if (unreadable)
        m_dialogs->ExpectNotice(false, path);
    // Emptied once more, because the count below must not include messages from filling the book.
    ToolMgr::GetMsgMgr()->ClearList();
    ContaBaseWindow window(book.document);
    window.ImportaFile();
    const QVector<qulonglong> reported = ToolMgr::GetMsgMgr()->GetMessageIds();
    QCOMPARE(reported.size(), unreadable ? 1 : 0);
    if (unreadable)
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessage(reported.first()).extraText, path);

    QCOMPARE(requests.size(), imported.isEmpty() ? 0 : 1);
    if (!imported.isEmpty()) {
        QCOMPARE(read, imported);
        QCOMPARE(requests.first().tipo, 113);
        QVERIFY(!requests.first().daFiltro);
        // Only a statement taken from an archive is a copy, so path and permissions are checked
        // for that case alone.
        if (fileName.endsWith(QLatin1String(".tar"))) {
            QVERIFY(requests.first().nomeFile != path);
            QVERIFY(privateCopy);
        } else {
            QCOMPARE(requests.first().nomeFile, path);
        }
        // Shown from the first imported row.
        QVERIFY(window.isCurrentCellOfTable(kiv::tab::Transactions, before, 0) ||
                !importerSucceeds);
    }
    // One row more only if the importer ran and succeeded; in every other case the table is as
    // long as before.
    QCOMPARE(transactions->GetRowCount(), before + (importerSucceeds && !imported.isEmpty() ? 1 : 0));
    // No copy of the statement is left behind, however the import ended.
    QCOMPARE(TemporaryFolderEntries(), temporaryBefore);
}

// The filter compares its input with the content of the chosen file and answers with a different
// error if they differ. The expected error therefore also proves that the file was passed in
// correctly.
void TestContaBaseWindowCompositions::failingScriptFilterImportsNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bank.csv"));
    QVERIFY(WriteAll(path, "a;b\n"));
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    const QStringList temporaryBefore = TemporaryFolderEntries();
    int imports = 0;
    QString filterId;
    ImportHooks hooks(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 51;
            // This id must arrive unchanged at the finder, which turns it into a script.
            choice.idFiltro = QStringLiteral("bank.filter");
            choice.nomeFile = path;
            return true;
        },
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &) {
            ++imports;
            return true;
        },
        [&](ContBase &, const QString &id) {
            filterId = id;
            // The filter fails, naming its input when it is not the chosen file's.
            return std::make_unique<ScriptFilter>(
                QStringLiteral("function exec(inData) {\n"
                               "  if (inData !== 'a;b\\n') return '@Error: input ' + inData;\n"
                               "  return '@Error: Line 3: unknown column \"Valuta\"';\n}"),
                folder.path());
        });
    ContaBaseWindow window(book.document);
    // The text after "@Error: " is what the user has to see. It is shown as a question whose only
    // button is Ok, as checked below.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("Line 3: unknown column \"Valuta\""));
    window.ImportaFile();
    QCOMPARE(filterId, QStringLiteral("bank.filter"));
    QCOMPARE(m_dialogs->Questions().size(), 1);
    QCOMPARE(m_dialogs->Questions().first().buttons, int(kiv::UserDialogs::Ok));
    // An error text returned by the filter must never be taken for data and passed to the
    // importer.
    QCOMPARE(imports, 0);
    QCOMPARE(TemporaryFolderEntries(), temporaryBefore);
}

void TestContaBaseWindowCompositions::scriptFilterResultIsImportedAndRemoved()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bank.csv"));
    QVERIFY(WriteAll(path, "raw"));
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    const QStringList temporaryBefore = TemporaryFolderEntries();
    QList<ContaBaseWindow::ImportaFileRichiesta> requests;
    QByteArray read;
    // Captured by reference and changed between the two imports, so the same finder first returns
    // a script that declares its output format and then one that does not.
    int outputKind = 3;
    ImportHooks hooks(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 51;
            choice.sottoTipo = 4;
            choice.nomeFile = path;
            return true;
        },
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &request) {
            requests << request;
            // Read during the import, because the file holding the filter's result is removed
            // afterwards.
            read = ReadAll(request.nomeFile);
            return true;
        },
        [&](ContBase &, const QString &) {
            // Without this header the script says nothing about its output, and the kind of data
            // follows from the choice made in the dialog.
            const QString header = outputKind == 3
                                       ? QStringLiteral("// @outputformat = transactions.simple\n")
                                       : QString();
            return std::make_unique<ScriptFilter>(
                header + QStringLiteral("function exec(inData) {\n"
                                        "  return inData === 'raw' ? "
                                        "'Date\\tDescription\\n20260301\\tZürich\\n' : 'other';\n}"),
                folder.path());
        });
    ContaBaseWindow window(book.document);
    window.ImportaFile();
    // From here on the script comes without the header.
    outputKind = 0;
    window.ImportaFile();
    QCOMPARE(requests.size(), 2);
    // Simple transactions, then the text table the dialog chose; both told they come from a
    // filter, both read the result in UTF-8.
    QCOMPARE(requests.at(0).tipo, 104);
    QCOMPARE(requests.at(1).tipo, 50);
    // The subtype from the dialog must be passed on together with the type.
    QCOMPARE(requests.at(1).sottoTipo, 4);
    QVERIFY(requests.at(0).daFiltro && requests.at(1).daFiltro);
    // The "ü" is what makes the encoding visible: UTF-8 stores it as two bytes, so a result
    // written in a single-byte encoding would not match.
    QCOMPARE(read, QStringLiteral("Date\tDescription\n20260301\tZürich\n").toUtf8());
    QCOMPARE(TemporaryFolderEntries(), temporaryBefore);
}

void TestContaBaseWindowCompositions::scriptFilterWithoutItsFileDoesNotRun()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    int imports = 0;
    // Empty for the first import and set before the second; the finder reads it each time it
    // builds a script.
    QString header;
    ImportHooks hooks(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = 51;
            choice.sottoTipo = 4;
            // The dialog is confirmed, but without a file name.
            choice.nomeFile.clear();
            return true;
        },
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &) {
            ++imports;
            return true;
        },
        [&](ContBase &, const QString &) {
            // The script ignores its input and returns a valid row, so if it did run, the importer
            // would be called and the counter would show it.
            return std::make_unique<ScriptFilter>(
                header + QStringLiteral("function exec(inData) {\n"
                                        "  return 'Date\\tDescription\\n20260301\\tmade up\\n';\n}"),
                folder.path());
        });
    ContaBaseWindow window(book.document);
    // The filter reads a chosen file (the default) and none was chosen: nothing is made up.
    window.ImportaFile();
    QCOMPARE(imports, 0);
    // A filter that needs no file runs without one.
    header = QStringLiteral("// @inputdatasource = none\n");
    window.ImportaFile();
    // The counter runs through both imports, so 1 means that only the second one got to the
    // importer.
    QCOMPARE(imports, 1);
}

void TestContaBaseWindowCompositions::cancelledImportChangesNothing()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // Filling the book may itself mark it as modified, so the flag is cleared to make the check at
    // the end meaningful.
    book.document->SetModified(false);
    int imports = 0;
    ImportHooks hooks(
        [](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            // A choice was already entered when the dialog was cancelled; the false below must
            // make the window ignore it.
            choice.tipo = 104;
            return false;
        },
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &) {
            ++imports;
            return true;
        });
    ContaBaseWindow window(book.document);
    window.ImportaFile();
    QCOMPARE(imports, 0);
    QVERIFY(!book.document->IsModified());
}

// Supplies the main function with an application object, which widgets need. The moc output is
// included after it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestContaBaseWindowCompositions)
#include "tst_contabasewindow_compositions.moc"
