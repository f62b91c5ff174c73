// The filter libraries: which installed filters are listed from the three script folders, the
// enabled list, installing and removing filters in the user folder, and the script list a
// document carries, with the input of others that must list nothing or a placeholder.
#include "kivtest.h"
#include "ordinaryuser.h"

#include "appglobals.h"
#include "filterlibrary.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "scriptfilter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Parent folders are made first, so a test can name a nested path such as user/sub/e.js directly.
// A failed open or a short write gives false, which the callers' QVERIFY turns into a failed test.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as "<missing>", so a comparison tells it apart from a file
// that is there but empty.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Builds a minimal filter script: header comments, then an exec function. The id and task headers
// are optional, which lets a test leave out just the one it is about.
QByteArray Script(const QString &id, const QString &description, const QString &task = QString())
{
    QString text;
    // The test is for null, not for empty: QString() drops the id line altogether, while an empty
    // string that is not null would still write an "@id" line without a value.
    if (!id.isNull())
        text += "// @id = " + id + "\n";
    text += "// @description = " + description + "\n";
    if (!task.isEmpty())
        text += "// @task = " + task + "\n";
    text += "function exec(inData) { return 'ok'; }\n";
    return text.toUtf8();
}

// Keeps the order of the list, so comparing the result checks the order of the filters as well as
// which ones are there.
QStringList Descriptions(const QList<ScriptFilter *> &filters)
{
    QStringList texts;
    for (ScriptFilter *filter : filters)
        texts << filter->GetDescrizione();
    return texts;
}

// Three script folders and a temporary one inside a temporary root, installed for the
// lifetime of the object.
struct Folders
{
    Folders()
    {
        for (const char *name : {"program", "shared", "user", "temp"})
            QDir(root.path()).mkpath(name);
        FilterFolders folders;
        // The lambda takes its own copy of the root path, so it does not depend on this object's
        // address.
        const QString base = root.path();
        folders.directory = [base](int index) -> QString {
            switch (index) {
            case FilterLibrary::ProgramFolder: return base + "/program/";
            case FilterLibrary::SharedFolder: return base + "/shared/";
            case FilterLibrary::UserFolder: return base + "/user/";
            case FilterLibrary::TempFolder: return base + "/temp/";
            default: return QString();
            }
        };
        // SetFilterFolders hands back the folders that were installed before; they are kept here
        // for the destructor.
        previous = kiv::SetFilterFolders(std::move(folders));
    }
    // The destructor body runs before the members are destroyed, so the earlier folders are back
    // in place before QTemporaryDir deletes the tree the lambda points to.
    ~Folders() { kiv::SetFilterFolders(std::move(previous)); }

    QString Path(const QString &name) const { return root.path() + "/" + name; }

    // Every file under the root, relative to it.
    QStringList AllFiles() const
    {
        QStringList files;
        // QDir::Hidden matters because an id made only of separators or dots can end up as the
        // file name ".js", which a plain listing would pass over.
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root.path()).relativeFilePath(it.next());
        // QDirIterator promises no order, so sorting makes the list the same from run to run.
        files.sort();
        return files;
    }

    QTemporaryDir root;
    FilterFolders previous;
};

} // namespace

// The application globals live for the whole run, and file list 3 in the settings, which holds the
// ids of the enabled filters, is shared by the tests. Script folders are set up by each test that
// needs them, through its own Folders object.
class TestFilterLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before everything else. The globals must exist first, since init() already reaches
    // for GetImpostazioniBase().
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
    }

    void cleanupTestCase() { DeleteAppGlobals(); }

    // Runs before every test function and every data row, so filters enabled by one test are not
    // still enabled in the next.
    void init() { GetImpostazioniBase()->ClearFileList(3); }

    // Program folder: a.js "x" and an id-less script; user folder (by name): b.js "x" again,
    // c.js and d.js without id, e.js "y". Listed: a (program), c (the first id-less one of the
    // other folders), e.
    void foldersHideByIdInTheirOrder()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("program/a.js"), Script("x", "program x")));
        QVERIFY(WriteFile(folders.Path("program/noid.js"), Script(QString(), "program no id")));
        QVERIFY(WriteFile(folders.Path("user/b.js"), Script("x", "user x")));
        QVERIFY(WriteFile(folders.Path("user/c.js"), Script(QString(), "user no id 1")));
        QVERIFY(WriteFile(folders.Path("user/d.js"), Script(QString(), "user no id 2")));
        QVERIFY(WriteFile(folders.Path("user/sub/e.js"), Script("y", "user y")));
        QVERIFY(WriteFile(folders.Path("shared/f.js"), Script("y", "shared y")));
        // Packages are never listed.
        QVERIFY(WriteFile(folders.Path("user/p.rcc"), "qres"));

        SystemFilterLibrary library;
        // Seven scripts were written and three come back. The shared folder goes before the user
        // folder, so f.js takes the id "y" and hides user/sub/e.js. The program folder's script
        // without id is not listed, and of the two in the user folder only the first by name is.
        QCOMPARE(Descriptions(library.GetAll()),
                 QStringList({"program x", "shared y", "user no id 1"}));
        QCOMPARE(library.FindById("y")->GetFilePath(), folders.Path("shared/f.js"));
        // Ids are matched with their letter case, and an unknown id gives a null pointer, not an
        // empty filter.
        QCOMPARE(library.FindById("Y"), nullptr);
    }

    // A script without task header is a transaction import.
    void filtersByTask()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("user/1.js"), Script("a", "no task")));
        QVERIFY(WriteFile(folders.Path("user/2.js"), Script("b", "export", "export.file")));
        QVERIFY(WriteFile(folders.Path("user/3.js"), Script("c", "import", "import.transactions")));
        SystemFilterLibrary library;
        // Asking for 0 puts no limit on the task, so all three scripts come back.
        QCOMPARE(Descriptions(library.GetFilters(0)), QStringList({"no task", "export", "import"}));
        QCOMPARE(Descriptions(library.GetFilters(4)), QStringList({"no task", "import"}));
        QCOMPARE(Descriptions(library.GetFilters(7)), QStringList({"export"}));
        QVERIFY(library.GetFilters(2).isEmpty());
    }

    void enabledList()
    {
        // Each newly enabled id goes to the front, so after the loop the list runs from f17 down
        // to f2.
        for (int i = 1; i <= 17; ++i)
            FilterLibrary::SetFilterEnabled(QString("f%1").arg(i), true);
        QStringList list = GetImpostazioniBase()->GetFileList(3);
        // 17 enabled, 16 kept: f1, enabled longest ago, is gone.
        QCOMPARE(list.size(), 16);
        QCOMPARE(list.first(), QString("f17"));
        QVERIFY(!FilterLibrary::IsFilterEnabled("f1"));
        QVERIFY(FilterLibrary::IsFilterEnabled("f2"));

        // Enabling an id that is already in the list moves it to the front. It is not entered
        // twice and pushes no other id out, so the size stays 16.
        FilterLibrary::SetFilterEnabled("f5", true);
        list = GetImpostazioniBase()->GetFileList(3);
        QCOMPARE(list.first(), QString("f5"));
        QCOMPARE(list.count("f5"), 1);
        QCOMPARE(list.size(), 16);

        // Removal ignores letter case, the question does not.
        QVERIFY(!FilterLibrary::IsFilterEnabled("F2"));
        // "F2" takes out the entry "f2", which leaves 16 - 1 = 15 ids.
        FilterLibrary::SetFilterEnabled("F2", false);
        QVERIFY(!FilterLibrary::IsFilterEnabled("f2"));
        QCOMPARE(GetImpostazioniBase()->GetFileList(3).size(), 15);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "ch.test.a" << "ch.test.a.js";
        // The separators and the pair of dots are dropped, and what is left, "ab", gets the
        // suffix.
        QTest::newRow("parent and slashes") << "../a/b" << "ab.js";
        QTest::newRow("backslashes") << "..\\..\\x" << "x.js";
        QTest::newRow("dots inside") << "a..b" << "ab.js";
        // Dots go in pairs: four dots are two pairs and leave nothing in front of ".js".
        QTest::newRow("only dots") << "...." << ".js";
        // Three dots are one pair and a single dot. The single one stays, as it does in
        // "ch.test.a", and stands before the suffix: "..js".
        QTest::newRow("odd dots") << "..." << "..js";
    }

    void fileName()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(FilterLibrary::FilterFileName(id), name);
    }

    void installAndUninstall()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("program/p.js"), Script("prog", "program")));
        // Written as given: line ends and UTF-8 bytes unchanged.
        const QByteArray bytes = "// @id = mine\r\n// @description = caf\xc3\xa9\r\n"
                                 "function exec(s) { return s; }\r\n";
        QVERIFY(FilterLibrary::InstallFilter("mine", bytes));
        QCOMPARE(ReadFile(folders.Path("user/mine.js")), bytes);
        // Enabled here so that the check after the uninstall can show that the id leaves the
        // enabled list together with the file.
        FilterLibrary::SetFilterEnabled("mine", true);

        // Only filters of the user folder can be uninstalled: for one of the program folder the
        // call returns false and the file stays.
        QVERIFY(!FilterLibrary::UninstallFilter("prog"));
        QVERIFY(QFile::exists(folders.Path("program/p.js")));
        QVERIFY(!FilterLibrary::UninstallFilter(""));
        QVERIFY(!FilterLibrary::UninstallFilter("nobody"));

        QVERIFY(FilterLibrary::UninstallFilter("mine"));
        QVERIFY(!QFile::exists(folders.Path("user/mine.js")));
        QVERIFY(!FilterLibrary::IsFilterEnabled("mine"));

        // Ids that differ only in separators share a file name: the second never takes the
        // place of the first, whose filter would be lost without a word.
        const QByteArray first = Script("ch/bank", "first");
        // The slash is dropped from the file name, so "ch/bank" and "chbank" both lead to
        // chbank.js. The id in the header of the file already there decides who may write it.
        QVERIFY(FilterLibrary::InstallFilter("ch/bank", first));
        QVERIFY(!FilterLibrary::InstallFilter("chbank", Script("chbank", "second")));
        QCOMPARE(ReadFile(folders.Path("user/chbank.js")), first);
        // The same id replaces its own file.
        const QByteArray newer = Script("ch/bank", "newer");
        QVERIFY(FilterLibrary::InstallFilter("ch/bank", newer));
        QCOMPARE(ReadFile(folders.Path("user/chbank.js")), newer);

        // A user folder that cannot be made (a file stands where it would go).
        QVERIFY(WriteFile(folders.Path("file"), "x"));
        FilterFolders blocked;
        // "file" is a regular file, so no folder can be made below it. The index is ignored, which
        // gives every folder this same impossible path.
        blocked.directory = [&folders](int) -> QString { return folders.Path("file/user"); };
        const FilterFolders before = kiv::SetFilterFolders(blocked);
        // The result is kept and checked only after the earlier folders are back, because a
        // failing QVERIFY leaves the function at once.
        const bool installed = FilterLibrary::InstallFilter("mine", bytes);
        kiv::SetFilterFolders(before);
        QVERIFY(!installed);
    }

    // Installed as an ordinary user, also when the test runs as root: for root the folder's
    // mode refuses nothing.
    void installIntoReadOnlyFolderKeepsTheOldFile()
    {
        Folders folders;
        // QTemporaryDir makes a folder that only its owner may enter, so the way in must be opened
        // before the test goes on as another user.
        QVERIFY(kivtest::OrdinaryUser::ReachableByOthers(folders.root.path()));
        QVERIFY(FilterLibrary::InstallFilter("keep", "old"));
        const QString kept = folders.Path("user/keep.js");
        // Adds reading for others and keeps the existing bits, so that the ordinary user can read
        // the old content below.
        QVERIFY(QFile::setPermissions(kept, QFile::permissions(kept) | QFile::ReadOther));
        // Read and execute without write: the folder can be listed and entered, but no file in it
        // can be created, renamed or removed.
        QFile::setPermissions(folders.Path("user"), QFile::ReadOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther);
        // Starts as true, so only a refusal reported by InstallFilter can satisfy the check at the
        // end.
        bool installed = true;
        {
            const kivtest::OrdinaryUser user;
            QVERIFY(user.Ok());
            // The folder is reached and its file read: what fails is the write alone.
            QCOMPARE(ReadFile(kept), QByteArray("old"));
            installed = FilterLibrary::InstallFilter("keep", "new bytes");
        }
        // The write bit must come back before the test ends, since QTemporaryDir needs it to
        // delete the files in this folder.
        QFile::setPermissions(folders.Path("user"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!installed);
        QCOMPARE(ReadFile(folders.Path("user/keep.js")), QByteArray("old"));
    }

    void idsNeverLeaveTheUserFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("slash") << "/";
        QTest::newRow("backslash") << "\\";
        QTest::newRow("parent") << "..";
        QTest::newRow("parents") << "../../../../escape";
        QTest::newRow("mixed") << "..\\../..//escape";
        QTest::newRow("absolute") << "/tmp/escape";
        // Far longer than the 255 characters or bytes that common file systems allow for one name.
        QTest::newRow("10000 characters") << QString(10000, QChar('a'));
        // 3333 times three characters and one more make 10,000 characters again, this time nearly
        // all of them steps to a parent folder.
        QTest::newRow("10000 parents") << QString("../").repeated(3333) + "x";
        // A C string would end at the NUL, so the part of the id behind it could be lost or
        // treated differently on the way to the file system.
        QTest::newRow("nul") << QString("a") + QChar(0) + "/../b";
    }

    void idsNeverLeaveTheUserFolder()
    {
        QFETCH(QString, id);
        Folders folders;
        // The result is left unchecked on purpose: an id may be refused or may give a file, as
        // long as that file lies in the user folder.
        FilterLibrary::InstallFilter(id, "// @id = x\n");
        // A path that starts with "user/" and has exactly one slash is a file directly in the user
        // folder, not in a folder below it. If nothing was written, the loop has nothing to check
        // and passes.
        for (const QString &file : folders.AllFiles())
            QVERIFY2(file.startsWith("user/") && file.count('/') == 1, qPrintable(file));
        // Nothing was written beside the root either.
        QVERIFY(!QFile::exists(folders.Path("escape")));
        // This path is next to the temporary root, where a single step too far up would put the
        // file.
        QVERIFY(!QFile::exists(QDir(folders.root.path()).absoluteFilePath("../escape.js")));
    }

    // Empty, garbled, 20 MB, unreadable files, a link loop and 5,000 files in the user folder.
    // Listed: the empty file (the first without id), the big one and the 5,000.
    void badFolders()
    {
        Folders folders;
        QVERIFY(WriteFile(folders.Path("user/empty.js"), QByteArray()));
        QByteArray garbled;
        // 7919 is odd, so each run of 256 steps yields every byte value once; the 4096 bytes hold
        // each value 16 times, NUL and line ends included.
        for (int i = 0; i < 4096; ++i)
            garbled += char((i * 7919) % 256);
        QVERIFY(WriteFile(folders.Path("user/garbled.js"), garbled));
        // The headers stand in front of the 20 MB of filler, so the script still has its id and
        // description.
        QByteArray big = Script("big", "big");
        big += QByteArray(20 * 1024 * 1024, 'x');
        QVERIFY(WriteFile(folders.Path("user/big.js"), big));
        QVERIFY(WriteFile(folders.Path("user/unreadable.js"), Script("hidden", "unreadable")));
        QFile::setPermissions(folders.Path("user/unreadable.js"), QFileDevice::Permissions());
        // The link points to the folder that contains it. A scan that followed it would meet the
        // same files again and again, one level deeper each time.
        QVERIFY(QFile::link(folders.Path("user"), folders.Path("user/loop")));
        QDir().mkpath(folders.Path("user/many"));
        for (int i = 0; i < 5000; ++i) {
            // File names are padded to four digits, m0000.js to m4999.js, but the ids are not: the
            // first is "m0".
            QVERIFY(WriteFile(folders.Path(QString("user/many/m%1.js").arg(i, 4, 10, QChar('0'))),
                              Script(QString("m%1").arg(i), QString("many %1").arg(i))));
        }

        // Read as an ordinary user, for whom the unreadable file is unreadable also when the
        // test runs as root.
        QVERIFY(kivtest::OrdinaryUser::ReachableByOthers(folders.root.path()));
        {
            const kivtest::OrdinaryUser user;
            QVERIFY(user.Ok());
            SystemFilterLibrary library;
            // The 2 are big.js and empty.js. The garbled and the unreadable file add nothing, and
            // neither do the same scripts seen through the link.
            QCOMPARE(library.GetAll().size(), 2 + 5000);
            QVERIFY(library.FindById("big"));
            QVERIFY(library.FindById("m4999"));
            // A script without id is found under the empty id, and empty.js comes before
            // garbled.js by name.
            QCOMPARE(library.FindById("")->GetFilePath(), folders.Path("user/empty.js"));
        }
        QFile::setPermissions(folders.Path("user/unreadable.js"),
                              QFile::ReadOwner | QFile::WriteOwner);
    }

    void updaterThroughTheProvider()
    {
        Folders folders;
        // Folders sets no createUpdater, and without one there is no updater to return.
        QCOMPARE(FilterLibrary::CreateAddOnsUpdater(), nullptr);

        // Stands in for the real updater and only records the folder it is given. QDir::path() has
        // no slash at the end, so one is added, and the comparison below expects it.
        struct FakeUpdater : AddOnsUpdaterBase
        {
            void setDirectory(const QDir &folder) override
            {
                directory = folder.path() + QLatin1Char('/');
            }
            void start() override {}
            void cancel() override {}
            int error() const override { return 0; }
            QString directory;
        };
        FilterFolders withUpdater;
        withUpdater.directory = [&folders](int index) -> QString {
            return index == FilterLibrary::UserFolder ? folders.Path("new user") : QString();
        };
        withUpdater.createUpdater = []() { return new FakeUpdater; };
        const FilterFolders before = kiv::SetFilterFolders(withUpdater);
        // The caller owns the updater it gets, hence the unique_ptr. No updaterAvailable is set
        // yet, and that counts as available.
        std::unique_ptr<AddOnsUpdaterBase> updater(FilterLibrary::CreateAddOnsUpdater());
        kiv::SetFilterFolders(before);
        QVERIFY(updater);
        QCOMPARE(static_cast<FakeUpdater *>(updater.get())->directory,
                 folders.Path("new user") + "/");
        // Nothing in the test makes this folder, so CreateAddOnsUpdater must have made it along
        // the way.
        QVERIFY(QFileInfo(folders.Path("new user")).isDir());

        // No add-on server at this moment (no site configured): no updater, and the dialog's
        // button says so by being off; a server configured later makes one again.
        bool server = false;
        // The flag is captured by reference and asked anew on each call, so changing it below
        // takes effect without installing the folders again.
        withUpdater.updaterAvailable = [&server] { return server; };
        const FilterFolders previous = kiv::SetFilterFolders(withUpdater);
        QVERIFY(!kiv::IsAddOnsUpdaterAvailable());
        QCOMPARE(FilterLibrary::CreateAddOnsUpdater(), nullptr);
        server = true;
        QVERIFY(kiv::IsAddOnsUpdaterAvailable());
        updater.reset(FilterLibrary::CreateAddOnsUpdater());
        kiv::SetFilterFolders(previous);
        QVERIFY(updater);
    }

    void compareByDescription()
    {
        ScriptFilter a(QString::fromUtf8(Script("1", "Apfel")), QString());
        ScriptFilter b(QString::fromUtf8(Script("2", "Birnen")), QString());
        QVERIFY(FilterLibrary::CompareByDescription(&a, &b));
        QVERIFY(!FilterLibrary::CompareByDescription(&b, &a));
        // A null pointer sorts before any filter, whichever side it is on, so the order stays
        // consistent for a sort.
        QVERIFY(FilterLibrary::CompareByDescription(nullptr, &a));
        QVERIFY(!FilterLibrary::CompareByDescription(&a, nullptr));
    }

    // Two scripts, one of whose files is then deleted: the list comes back unchanged after a
    // save and a load, and the missing one fails its run with the message of the missing file.
    void documentListSaveAndLoad()
    {
        QTemporaryDir dir;
        const QString present = dir.path() + "/present.js";
        const QString gone = dir.path() + "/sub/gone.js";
        QVERIFY(WriteFile(present, Script("p", "Present")));
        QVERIFY(WriteFile(gone, Script("g", "Gone")));
        KivCartella document;
        document.EnsureSystemTable();
        // Needed before filters are added and saved, because the stored paths are relative to this
        // folder.
        QVERIFY(document.SetDefaultDirectory(dir.path()));
        {
            // The inner block ends this library before a second one is created, so whatever the
            // second one knows comes from the text stored in the document.
            CartFilterLibrary library(&document);
            QVERIFY(library.GetAll().isEmpty());
            QVERIFY(library.AddFilter(present));
            QVERIFY(library.AddFilter(gone));
            QVERIFY(!library.AddFilter(dir.path() + "/none.js"));
            // A folder is refused like a file that does not exist, although the path itself is
            // there.
            QVERIFY(!library.AddFilter(dir.path()));
            library.SetEnabled(present, false);
            // The flag is cleared first, so that finding it set afterwards can only be the work of
            // Save().
            document.SetModified(false);
            library.Save();
            QVERIFY(document.IsModified());
        }
        QString stored;
        QVERIFY(document.GetSystemKey(stored, "CARTELLA", "SCRIPTS", ""));
        // Paths are kept relative to the document.
        QVERIFY(stored.contains("<path>sub/gone.js</path>"));
        QVERIFY(!stored.contains(dir.path()));
        QVERIFY(QFile::remove(gone));

        CartFilterLibrary library(&document);
        // "Gone" can only come from the stored description, since its file was deleted before this
        // load.
        QCOMPARE(Descriptions(library.GetAll()), QStringList({"Present", "Gone"}));
        QVERIFY(!library.IsEnabled(present));
        QVERIFY(library.IsEnabled(gone));
        QVERIFY(!library.IsEnabled(dir.path() + "/none.js"));
        ScriptFilter *placeholder = library.FindByPath(gone);
        QVERIFY(placeholder);
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!placeholder->Esegui(context));
        QCOMPARE(placeholder->GetErrorMsg(), "File not found: " + gone);

        // Saving a list with a missing file must give the same text again; otherwise opening and
        // saving a document elsewhere would lose entries.
        library.Save();
        QString again;
        QVERIFY(document.GetSystemKey(again, "CARTELLA", "SCRIPTS", ""));
        QCOMPARE(again, stored);

        QVERIFY(library.RemoveFilter(present));
        // The second removal finds nothing and says so with false.
        QVERIFY(!library.RemoveFilter(present));
        QCOMPARE(Descriptions(library.GetAll()), QStringList({"Gone"}));
    }

    void emptyListSavesAnEmptyRoot()
    {
        KivCartella document;
        document.EnsureSystemTable();
        CartFilterLibrary library(&document);
        // Saving without any filter still writes the key, with an empty root element, so the text
        // stays a complete XML document.
        library.Save();
        QString stored;
        QVERIFY(document.GetSystemKey(stored, "CARTELLA", "SCRIPTS", ""));
        QVERIFY(stored.contains("<scripts/>"));
        QVERIFY(stored.contains("<!DOCTYPE scripts>"));
    }

    // Stored lists of documents from others: what they hold is only ever a description, a
    // path and a flag.
    void storedLists_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // With 0 entries the whole list is expected to be dropped, and the path and description
        // columns are not looked at.
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("description");
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE scripts>\n";
        QTest::newRow("garbled") << QByteArray("<scripts><script><path>a</scr") << 0 << QString()
                                 << QString();
        QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe<") << 0 << QString() << QString();
        // Expanded, b would be ten times a, so 100 characters; each further level would multiply
        // that by ten. The list is refused whole, although the script entry in it is well formed.
        QTest::newRow("entity declarations")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE scripts [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
                          "<scripts><script><description>&b;</description><path>x.js</path>"
                          "</script></scripts>")
            << 0 << QString() << QString();
        // The line break is expected to come back as a space. Kept, it would put the second half
        // on a line of its own, outside a one-line header comment.
        const QByteArray breakIn = "Nice\nKivano.application.addMessage(\"x\")";
        QTest::newRow("code after a line break")
            << head + "<scripts><script><description>" + breakIn
                   + "</description><path>x.js</path><enabled>1</enabled></script></scripts>"
            << 1 << "x.js" << "Nice Kivano.application.addMessage(\"x\")";
        QTest::newRow("quote and line break in the path")
            << head + "<scripts><script><description>d</description><path>a\";"
                      " Kivano.application.addMessage(\"x\"); \"\nb.js</path></script></scripts>"
            << 1 << "a\"; Kivano.application.addMessage(\"x\"); \"\nb.js" << "d";
        QTest::newRow("headers in the description")
            << head + "<scripts><script><description>d // @task = export.file // @includejs = "
                      "x.js</description><path>x.js</path></script></scripts>"
            << 1 << "x.js" << "d // @task = export.file // @includejs = x.js";
        QTest::newRow("1 MB description")
            << head + "<scripts><script><description>" + QByteArray(1024 * 1024, 'd')
                   + "</description><path>x.js</path></script></scripts>"
            << 1 << "x.js" << QString(1024 * 1024, 'd');
        // The DOM recurses once per level when it frees the tree: this overflowed the stack.
        QTest::newRow("100,000 levels")
            << head + "<scripts><script><description>" + QByteArray("<a>").repeated(100000)
                   + QByteArray("</a>").repeated(100000)
                   + "</description><path>x.js</path></script></scripts>"
            << 0 << QString() << QString();
        // AddFilter refuses a folder, but a stored entry that names one is kept as a placeholder,
        // and its run fails like that of a missing file.
        QTest::newRow("path to a folder")
            << head + "<scripts><script><description>folder</description><path>sub</path>"
                      "</script></scripts>"
            << 1 << "sub" << "folder";
    }

    void storedLists()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, entries);
        QFETCH(QString, path);
        QFETCH(QString, description);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("sub");
        KivCartella document;
        document.EnsureSystemTable();
        QVERIFY(document.SetDefaultDirectory(dir.path()));
        // Latin-1 maps each byte to one character, so the binary row also arrives without any byte
        // being replaced.
        QVERIFY(document.SetSystemKey(QString::fromLatin1(xml), "CARTELLA", "SCRIPTS", ""));

        CartFilterLibrary library(&document);
        QCOMPARE(library.GetAll().size(), entries);
        if (entries == 0)
            return;
        ScriptFilter *filter = library.GetAll().first();
        const QString absolute = dir.path() + "/" + path;
        QCOMPARE(filter->GetFilePath(), absolute);
        QCOMPARE(filter->GetDescrizione(), description);
        // The task does not come from the stored text: the row with "@task = export.file" in its
        // description gives the same value as the others.
        QCOMPARE(filter->GetTask(), int(IFilter::TASK_APP_COMMAND));
        // The run reaches the placeholder's own message, so nothing stored ran as code.
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!filter->Esegui(context));
        QCOMPARE(filter->GetErrorMsg(), "File not found: " + absolute);
    }
};

QTEST_GUILESS_MAIN(TestFilterLibrary)
#include "tst_filterlibrary.moc"
