// The JavaScripts menu, the filter management dialog and a document's script list: what the
// menu offers and remembers, how filters are enabled, deleted, imported and updated (with a
// fake updater), and how a document's scripts come and go with OK, Cancel and changed files.
#include "kivtest.h"

#include "cardfixture.h"
#include "modaldialogs.h"
#include "scripteddialogs.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "dlggestiscifiltri.h"
#include "dlggestiscifiltricartella.h"
#include "filterlibrary.h"
#include "impostazionibase.h"
#include "menufiltri.h"
#include "scriptfilter.h"
#include "scriptobjectfactory.h"
#include "scriptui.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Creates missing parent folders first, so a test can name a file in a script folder that does not
// exist yet. An existing file is replaced. The result is true only if the file opened and took all
// the bytes; an empty array leaves a file of 0 bytes and counts as success. The file is closed on
// return, so the caller can read it at once.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds a script as the library reads it: header comments, then exec(). Script("a", "A",
// "app.command") gives the lines "// @id = a", "// @description = A", "// @task = app.command" and
// "// @inputdatasource = none", then a function returning 'ok'. An empty id drops the whole @id
// line, which gives a script without an id. The body goes in unescaped, so it must be valid
// JavaScript.
QByteArray Script(const QString &id, const QString &description, const QString &task,
                  const QString &body = "return 'ok';")
{
    QString text;
    if (!id.isEmpty())
        text += "// @id = " + id + "\n";
    text += "// @description = " + description + "\n// @task = " + task
            + "\n// @inputdatasource = none\nfunction exec(inData) { " + body + " }\n";
    return text.toUtf8();
}

// Flattens the menu to its entry texts in menu order, with "--" for a separator, so that one
// comparison covers order, grouping and missing or doubled entries.
QStringList Texts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    return texts;
}

// Gives each row as its text plus "+" if checked and "-" if not, so "A+" is a checked row "A". A
// partly checked row would also read "-".
QStringList Entries(QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text()
                       + (list->item(row)->checkState() == Qt::Checked ? "+" : "-");
    return entries;
}

// Script folders in a temporary root, with an optional fake updater, for the object's life.
struct Folders
{
    explicit Folders(bool withUpdater = false)
    {
        // The lambda below takes its own copy of the path and so does not depend on this object.
        const QString base = root.path();
        FilterFolders folders;
        // The paths end in a slash, as Path("user/") does, which lets tests compare the two as
        // strings. The folders are not created here; one appears only when something is written to
        // it.
        folders.directory = [base](int index) -> QString {
            switch (index) {
            case FilterLibrary::ProgramFolder: return base + "/program/";
            case FilterLibrary::SharedFolder: return base + "/shared/";
            case FilterLibrary::UserFolder: return base + "/user/";
            default: return QString();
            }
        };
        // Without an updater the field stays unset, the case in which the dialog disables its
        // update button. The lambda keeps a pointer to this object, so a Folders must stay where
        // it was built while it is installed.
        if (withUpdater)
            folders.createUpdater = [this]() { return new Updater(this); };
        previous = kiv::SetFilterFolders(std::move(folders));
    }
    // Runs before the members are destroyed, so the earlier folders are back in place before the
    // temporary root is deleted.
    ~Folders() { kiv::SetFilterFolders(std::move(previous)); }

    // Plain joining: the path need not exist, and a trailing slash in the name is kept.
    QString Path(const QString &name) const { return root.path() + "/" + name; }

    // Finishes with the code set by the test; the files it "downloads" are written by it.
    class Updater : public AddOnsUpdaterBase
    {
    public:
        // Makes itself known to the owner, which is how a test reaches an updater that the dialog
        // had created.
        explicit Updater(Folders *owner) : m_owner(owner) { m_owner->updater = this; }
        ~Updater() override
        {
            // Only the updater that is still registered clears the pointer, so a late deletion of
            // an older one cannot hide a newer one. The owner must outlive its updaters, since it
            // is used here.
            if (m_owner->updater == this)
                m_owner->updater = nullptr;
        }
        void setDirectory(const QDir &folder) override
        {
            // QDir::path() has no trailing slash, so one is added to make the value comparable
            // with Path("user/").
            m_owner->directory = folder.path() + QLatin1Char('/');
        }
        // Only counts. The update then stays pending until the test calls Finish(), which leaves
        // time to look at the dialog in between.
        void start() override { ++m_owner->starts; }
        // Counts the call and sets a code but does not emit finished(), so a dialog that aborts
        // has to leave its updating state without waiting for the signal.
        void cancel() override
        {
            ++m_owner->cancels;
            m_code = 5;
        }
        int error() const override { return m_code; }
        void Finish(int code)
        {
            // Set before the signal, because a directly connected slot reads error() while
            // finished() is being emitted.
            m_code = code;
            emit finished();
        }

    private:
        Folders *m_owner;
        // -1 until Finish() or cancel() sets a code.
        int m_code = -1;
    };

    QTemporaryDir root;
    FilterFolders previous;
    // Not owned. Set and cleared by the Updater itself, so null means that none exists, before an
    // update or after the last one was deleted.
    Updater *updater = nullptr;
    // The folder last handed to an updater, with a trailing slash.
    QString directory;
    int starts = 0;
    int cancels = 0;
};

} // namespace

// Qt Test calls initTestCase() and cleanupTestCase() once, and init() and cleanup() around each
// test function and each data row. Dialog answers are therefore fresh for every row, while the
// settings and the script factory are shared by the whole run.
class TestScriptMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
        // Scripts get their Kivano.Ui from this factory; changedFileReloads() needs it for
        // getText(). The earlier factory is kept for cleanupTestCase().
        m_previousFactory = kiv::SetScriptObjectFactory(&m_factory);
    }

    // Undoes initTestCase() in reverse order, with the factory first while the globals still
    // exist.
    void cleanupTestCase()
    {
        kiv::SetScriptObjectFactory(m_previousFactory);
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    void init()
    {
        // The settings object outlives the single test, so this list is emptied to keep entries of
        // one test out of the next.
        GetImpostazioniBase()->ClearFileList(3);
        // A new object starts with no queued answers and no recorded questions, which
        // abortUpdate() relies on when it checks that nothing was asked.
        m_dialogs = new ScriptedDialogs;
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    }

    void cleanup()
    {
        // Restored before the delete, so the installed pointer never refers to a deleted object.
        kiv::SetUserDialogs(m_previousDialogs);
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    void menuWithoutWindow()
    {
        QWidget mainWindow;
        MenuFiltriCartella menu(&mainWindow);
        QCOMPARE(menu.title(), QString("JavaScripts"));
        // Emitted twice because the entries are built on this signal: a second opening must
        // replace them, not append to them. Without a window there are no document scripts and no
        // "Manage JavaScripts..." entry.
        emit menu.aboutToShow();
        emit menu.aboutToShow();
        QCOMPARE(Texts(&menu), QStringList({"Execute JavaScript..."}));
    }

    // The main window sets the title again when the language changes.
    void menuTitleFollowsTheLanguage()
    {
        // Marks only texts of the menu's own context with "Y:"; for others the null string makes
        // Qt fall back to the source text. A missing mark thus shows a text that was not
        // translated again.
        class Marking : public QTranslator
        {
        public:
            QString translate(const char *context, const char *source, const char *,
                              int) const override
            {
                return qstrcmp(context, "MenuFiltriCartella") == 0
                           ? "Y:" + QString::fromUtf8(source)
                           : QString();
            }
            // A QTranslator without loaded data counts as empty, and installTranslator() would
            // then return false.
            bool isEmpty() const override { return false; }
        } translator;
        QWidget mainWindow;
        MenuFiltriCartella menu(&mainWindow);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The menu was built before the translator was installed, so its title still holds the
        // plain text until this call.
        menu.Retranslate();
        emit menu.aboutToShow();
        // Title and texts are copied and the translator removed before the comparisons, because a
        // failing QCOMPARE returns from the function at once.
        const QString title = menu.title();
        const QStringList texts = Texts(&menu);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(title, QString("Y:JavaScripts"));
        QCOMPARE(texts, QStringList({"Y:Execute JavaScript..."}));
    }

    void menuRemembersTheLastScript()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/run.js";
        QVERIFY(WriteFile(path, Script("r", "Run", "app.command")));
        // A recognisable start value: it must be offered to the file dialog and survive a
        // cancelled selection.
        GetImpostazioniBase()->ScriptExecutedLast = "/start/here";
        QWidget mainWindow;
        MenuFiltriCartella menu(&mainWindow);

        // An empty path stands for a cancelled file dialog.
        m_dialogs->ExpectOpenFile(QString(), "Select script");
        menu.EseguiFiltro();
        QCOMPARE(m_dialogs->Questions().constLast().detail, QString("/start/here"));
        QCOMPARE(GetImpostazioniBase()->ScriptExecutedLast, QString("/start/here"));

        m_dialogs->ExpectOpenFile(path);
        menu.EseguiFiltro();
        QCOMPARE(GetImpostazioniBase()->ScriptExecutedLast, path);
        // Cancelled again; this opening only serves to show that the dialog now starts from the
        // script run before.
        m_dialogs->ExpectOpenFile(QString());
        menu.EseguiFiltro();
        QCOMPARE(m_dialogs->Questions().constLast().detail, path);
    }

    // A failing run shows its error; a package's main.js runs (and would show its failure).
    void menuRunsFilesAndPackages()
    {
        QTemporaryDir dir;
        const QString failing = dir.path() + "/fail.js";
        QVERIFY(WriteFile(failing, Script("f", "Fail", "app.command", "throw 'it broke';")));
        QWidget mainWindow;
        MenuFiltriCartella menu(&mainWindow);
        // Answers are queued in the order of the questions: first the file, then the message with
        // the text thrown by the script.
        m_dialogs->ExpectOpenFile(failing).ExpectAsk(kiv::UserDialogs::Ok, "it broke");
        menu.EseguiFiltro();

        const QString package = TestSuite::Instance()->GetTestDataPath()
                                + "unittest/scripts/dorvex.test.script.createqml.rcc";
        // Checked first, so that absent test data is not mistaken for a package that fails to run.
        QVERIFY(QFile::exists(package));
        m_dialogs->ExpectOpenFile(package);
        menu.EseguiFiltro();
        QCOMPARE(GetImpostazioniBase()->ScriptExecutedLast, package);
        // Nothing left over means that both files were asked for and the error of fail.js was
        // really shown.
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
    }

    void manageTitles()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("user/a.js"), Script("a", "Export A", "export.file")));
        QVERIFY(WriteFile(folders.Path("user/b.js"), Script("b", "Import B", "import.transactions")));
        // Type 0 lists filters of every task and leaves the title without an addition; type 4
        // below keeps only import.transactions, so "Export A" drops out.
        DlgGestisciFiltri all(0, nullptr);
        QCOMPARE(all.windowTitle(), QString("Manage filters"));
        QCOMPARE(Entries(all.filtersListWidget), QStringList({"Export A-", "Import B-"}));
        DlgGestisciFiltri imports(4, nullptr);
        QCOMPARE(imports.windowTitle(), QString("Manage filters (Import transactions)"));
        QCOMPARE(Entries(imports.filtersListWidget), QStringList({"Import B-"}));
        const QListWidgetItem *item = imports.filtersListWidget->item(0);
        // The row carries the script's id as data, since the visible text is only the description.
        QCOMPARE(item->data(Qt::UserRole).toString(), QString("b"));
        QVERIFY(item->toolTip().startsWith("Id: b\nPath: " + folders.Path("user/b.js")));
        // These folders have no updater, so there is nothing the button could start.
        QVERIFY(!imports.updateAllFiltersButton->isEnabled());
    }

    void checkingEnablesAtOnce()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("user/a.js"), Script("a", "A", "app.command")));
        {
            DlgGestisciFiltri dialog(0, nullptr);
            dialog.filtersListWidget->item(0)->setCheckState(Qt::Checked);
            QVERIFY(FilterLibrary::IsFilterEnabled("a"));
            // Rejecting does not take the change back: a check mark acts on the library when it is
            // set, not when the dialog is accepted.
            dialog.reject();
        }
        QVERIFY(FilterLibrary::IsFilterEnabled("a"));
        DlgGestisciFiltri dialog(0, nullptr);
        dialog.filtersListWidget->setCurrentRow(0);
        dialog.disableFilterButton->click();
        QVERIFY(!FilterLibrary::IsFilterEnabled("a"));
    }

    void deleteOnlyUserFilters()
    {
        Folders folders;
        // One filter in the program folder and one in the user folder. Deleting the first is
        // refused with a message and leaves the list alone; deleting the second removes both the
        // row and the file.
        QVERIFY(WriteFile(folders.Path("program/p.js"), Script("p", "Program", "app.command")));
        QVERIFY(WriteFile(folders.Path("user/u.js"), Script("u", "User", "app.command")));
        DlgGestisciFiltri dialog(0, nullptr);
        dialog.filtersListWidget->setCurrentRow(0); // "Program"
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok,
                             "Cannot delete the filter. Only user's filters can be deleted.");
        dialog.deleteFilterButton->click();
        QCOMPARE(dialog.filtersListWidget->count(), 2);
        dialog.filtersListWidget->setCurrentRow(1);
        dialog.deleteFilterButton->click();
        QCOMPARE(Entries(dialog.filtersListWidget), QStringList({"Program-"}));
        QVERIFY(!QFile::exists(folders.Path("user/u.js")));
    }

    void importRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("message");
        const QString noId = "Cannot import the filter. Only script files (.js) with an id can "
                             "be imported.";
        // The only row whose script has an id, so it gets as far as the check of the task and has
        // a message of its own.
        QTest::newRow("export filter for transaction imports")
            << "e.js" << Script("e", "Export", "export.file")
            << "Cannot import the filter. The filter can't be used to 'Import transactions'.";
        QTest::newRow("no id") << "n.js" << Script(QString(), "No id", "import.transactions")
                               << noId;
        // QByteArray("") is empty but not null, so a file of 0 bytes is written, unlike the null
        // array of "missing".
        QTest::newRow("0 bytes") << "z.js" << QByteArray("") << noId;
        // The length is given because the data starts with a zero byte; without it the array would
        // be empty. The package row needs its length for the same reason, or it would end after
        // "qres".
        QTest::newRow("binary") << "b.js" << QByteArray("\x00\x01\xff\xfe\x7f", 5) << noId;
        QTest::newRow("missing") << "m.js" << QByteArray() << noId;
        QTest::newRow("package") << "p.rcc" << QByteArray("qres\x00\x00", 6) << noId;
    }

    void importRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        Folders folders;
        QTemporaryDir source;
        const QString path = source.path() + "/" + name;
        if (!content.isNull())
            QVERIFY(WriteFile(path, content));
        DlgGestisciFiltri dialog(4, nullptr);
        m_dialogs->ExpectOpenFile(path, "Filter to import").ExpectAsk(kiv::UserDialogs::Ok, message);
        dialog.importFilterButton->click();
        // A refused import may leave the user folder uncreated or without files. Hidden files are
        // listed too, so a leftover would be noticed.
        QVERIFY(!QDir(folders.Path("user")).exists()
                || QDir(folders.Path("user")).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(dialog.filtersListWidget->count(), 0);
    }

    void importIsCurrentAndChecked()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("user/a.js"), Script("a", "A first", "import.transactions")));
        QTemporaryDir source;
        // The id differs from the file name on purpose: new.js must be installed as ch.new.js,
        // named after its id, with the same bytes. The filter that was already there stays
        // unchecked.
        const QByteArray bytes = Script("ch.new", "B new", "import.transactions");
        QVERIFY(WriteFile(source.path() + "/new.js", bytes));
        DlgGestisciFiltri dialog(4, nullptr);
        m_dialogs->ExpectOpenFile(source.path() + "/new.js");
        dialog.importFilterButton->click();
        QCOMPARE(Entries(dialog.filtersListWidget), QStringList({"A first-", "B new+"}));
        QCOMPARE(dialog.filtersListWidget->currentItem()->text(), QString("B new"));
        QFile installed(folders.Path("user/ch.new.js"));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), bytes);
    }

    void update_data()
    {
        // The user folder is a new temporary path for each row, so the message holds %1 and
        // update() fills it in.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message"); // %1: the user folder; empty: none
        QTest::newRow("success") << 0 << "The upgrade was successful.";
        QTest::newRow("folder") << 4
                                << "Update failed. Unable to save filters to '%1', check the "
                                   "access rights to the folder.";
        QTest::newRow("connection") << 1
                                    << "Update failed. Unable to connect to the update server, "
                                       "check the internet connection and retry later.";
    }

    // Into an empty list: every filter that came is enabled.
    void update()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        Folders folders(true);
        DlgGestisciFiltri dialog(0, nullptr);
        QVERIFY(dialog.updateAllFiltersButton->isEnabled());
        dialog.updateAllFiltersButton->click();
        // Set by the constructor of the fake, so this shows that the click really created an
        // updater.
        QVERIFY(folders.updater);
        QCOMPARE(folders.starts, 1);
        QCOMPARE(folders.directory, folders.Path("user/"));
        // While the update runs the dialog cannot be closed with its buttons or change filters.
        // Only the update button stays usable, now to abort.
        QVERIFY(!dialog.buttonBox->isEnabled());
        QVERIFY(!dialog.deleteFilterButton->isEnabled());
        QVERIFY(!dialog.importFilterButton->isEnabled());
        QCOMPARE(dialog.updateAllFiltersButton->text(), QString("A&bort update"));

        // Written while the update is pending, in place of the files a real updater would
        // download.
        QVERIFY(WriteFile(folders.Path("user/x.js"), Script("x", "X", "app.command")));
        QVERIFY(WriteFile(folders.Path("user/y.js"), Script("y", "Y", "app.command")));
        // Queued before Finish(), as the message is asked for during that call. arg() is used only
        // where %1 occurs, since QString warns about a missing place marker.
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok,
                             message.contains("%1") ? message.arg(folders.Path("user/")) : message);
        folders.updater->Finish(code);
        // Checked without waiting, so the list must be read again by the time Finish() returns.
        // Both filters are listed and enabled for the failure codes as well.
        QCOMPARE(Entries(dialog.filtersListWidget), QStringList({"X+", "Y+"}));
        QVERIFY(FilterLibrary::IsFilterEnabled("x"));
        QVERIFY(dialog.buttonBox->isEnabled());
        QCOMPARE(dialog.updateAllFiltersButton->text(), QString("&Update filters"));
        // Waits with the event loop running, which allows the dialog to delete its updater later
        // instead of inside the updater's own signal.
        QTRY_VERIFY(!folders.updater);
    }

    void abortUpdate()
    {
        Folders folders(true);
        // Present before the update and not enabled, so it must still read "X-" after the abort.
        QVERIFY(WriteFile(folders.Path("user/x.js"), Script("x", "X", "app.command")));
        DlgGestisciFiltri dialog(0, nullptr);
        dialog.updateAllFiltersButton->click();
        QVERIFY(folders.updater);
        // The same button now aborts. The fake sends no finished(), so the checks that follow show
        // what the dialog does by itself, and without asking anything.
        dialog.updateAllFiltersButton->click();
        QCOMPARE(folders.cancels, 1);
        QVERIFY(!dialog.IsUpdating());
        QVERIFY(dialog.buttonBox->isEnabled());
        QCOMPARE(Entries(dialog.filtersListWidget), QStringList({"X-"}));
        QTRY_VERIFY(!folders.updater);
        QVERIFY(m_dialogs->Questions().isEmpty());
    }

    void noUpdaterSaysSo()
    {
        Folders folders;
        DlgGestisciFiltri dialog(0, nullptr);
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, "Unable to connect to the update server");
        // Called directly, because the button is disabled when there is no updater.
        dialog.AggiornaFiltri();
        QVERIFY(!dialog.IsUpdating());
    }

    // The document's scripts: two enabled (listed by description), one not.
    void documentScripts()
    {
        QTemporaryDir dir;
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        QVERIFY(book.document->SetDefaultDirectory(dir.path()));
        ContaBaseWindow window(book.document);
        // Neither the order of writing nor the order of adding is alphabetical, so a sorted list
        // cannot come about by chance.
        for (const char *name : {"zulu", "alpha", "mike"})
            QVERIFY(WriteFile(dir.path() + "/" + name + ".js",
                              Script(name, QString(name).toUpper(), "app.command")));
        {
            // The menu and the dialog are not given this object, so what they show has to come
            // from what Save() stored. The disabled "mike" stays in the dialog as "MIKE-" but is
            // left out of the menu.
            CartFilterLibrary library(book.document);
            library.AddFilter(dir.path() + "/zulu.js");
            library.AddFilter(dir.path() + "/alpha.js");
            library.AddFilter(dir.path() + "/mike.js");
            library.SetEnabled(dir.path() + "/mike.js", false);
            library.Save();
        }
        QWidget mainWindow;
        MenuFiltriCartella menu(&mainWindow);
        menu.SetWindow(&window);
        emit menu.aboutToShow();
        QCOMPARE(Texts(&menu), QStringList({"ALPHA", "ZULU", "--", "Execute JavaScript...",
                                            "Manage JavaScripts..."}));

        // Unchecked and cancelled: stays; unchecked and OK: gone.
        for (bool ok : {false, true}) {
            // Cancel comes first, so the second round must find the same three entries and check
            // marks again before OK makes the change last.
            DlgGestisciFiltriCartella dialog(&window, nullptr);
            // isVisibleTo() is used because the dialog is never shown, and isVisible() would be
            // false for every button.
            QVERIFY(!dialog.debugFilterButton->isVisibleTo(&dialog));
            QCOMPARE(Entries(dialog.filtersListWidget), QStringList({"ALPHA+", "MIKE-", "ZULU+"}));
            dialog.filtersListWidget->item(0)->setCheckState(Qt::Unchecked);
            (ok ? dialog.buttonBox->button(QDialogButtonBox::Ok)
                : dialog.buttonBox->button(QDialogButtonBox::Cancel))
                ->click();
            // The menu reads the scripts when it opens, so it has to be opened again to show the
            // change.
            emit menu.aboutToShow();
            QCOMPARE(Texts(&menu).first(), QString(ok ? "ZULU" : "ALPHA"));
        }
    }

    // A listed file changes: the list is read again and the same entry stays current; during
    // a run only after it.
    void changedFileReloads()
    {
        QTemporaryDir dir;
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        QVERIFY(book.document->SetDefaultDirectory(dir.path()));
        ContaBaseWindow window(book.document);
        const QString a = dir.path() + "/a.js";
        const QString b = dir.path() + "/b.js";
        QVERIFY(WriteFile(a, Script("a", "A", "app.command")));
        QVERIFY(WriteFile(b, Script("b", "B", "app.command")));
        DlgGestisciFiltriCartella dialog(&window, nullptr);
        // One answer for each AggiungiFiltro() call below, in the same order.
        m_dialogs->ExpectOpenFile(a).ExpectOpenFile(b);
        dialog.AggiungiFiltro();
        dialog.AggiungiFiltro();
        // Row 1 is "B". After the reload the current entry must again be the one for b.js, now
        // under its new description.
        dialog.filtersListWidget->setCurrentRow(1);
        QVERIFY(WriteFile(b, Script("b", "B edited", "app.command")));
        QTRY_COMPARE(Entries(dialog.filtersListWidget), QStringList({"A+", "B edited+"}));
        QCOMPARE(dialog.filtersListWidget->currentItem()->text(), QString("B edited"));

        // The file changes while its script waits at a dialog: the list waits for the run.
        QVERIFY(WriteFile(a, Script("a", "A", "app.command",
                                    "Kivano.Ui.getText('T', 'L'); return 'ok';")));
        QTRY_COMPARE(dialog.filtersListWidget->item(0)->toolTip().isEmpty(), false);
        // The description is still "A", so the list text cannot tell when the new body was taken
        // in. The wait lets the event loop deal with the change before the script is run.
        QTest::qWait(200);
        dialog.filtersListWidget->setCurrentRow(0);
        QStringList duringRun;
        ModalDialogs answers(15000);
        // Set up before the click, because the click does not return while the script waits at its
        // input dialog. This code runs inside that wait.
        answers.Run<QInputDialog>([&](QInputDialog *input) {
            QVERIFY(WriteFile(a, Script("a", "A changed", "app.command")));
            // Long enough for the file change to be noticed; a list that was reloaded during the
            // run would show "A changed+" in the next line.
            QTest::qWait(500);
            // Only recorded here and compared after the click, since a failing QCOMPARE would
            // leave just this lambda and not the test.
            duringRun = Entries(dialog.filtersListWidget);
            input->accept();
        });
        dialog.executeFilterButton->click();
        QCOMPARE(duringRun, QStringList({"A+", "B edited+"}));
        // Compared without waiting: the postponed reload has to be done when the click returns.
        QCOMPARE(Entries(dialog.filtersListWidget), QStringList({"A changed+", "B edited+"}));
        QCOMPARE(dialog.filtersListWidget->currentItem()->text(), QString("A changed"));
    }

private:
    // A member of the test object, so it lives as long as it is installed.
    ScriptObjects::UiObjectFactory m_factory;
    ScriptObjectFactory *m_previousFactory = nullptr;
    // Owned, and valid only between init() and cleanup().
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

// Creates the application and runs the private slots. The moc file is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestScriptMenus)
#include "tst_scriptmenus.moc"
