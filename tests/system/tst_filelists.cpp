// The four file lists of the settings (normalised names, case-insensitive replacement, at
// most 16, announcements) and the file-type table of the file dialogs.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cprogrversion.h"
#include "filetypefilter.h"
#include "impostazionibase.h"

#include <QSignalSpy>

namespace {

// Puts each number from first to last, both included, in place of %1. If last is below first, the
// list is empty.
QStringList Names(const QString &pattern, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names.append(pattern.arg(n));
    return names;
}

} // namespace

// Lists are numbered 0 to 3 and hold their newest name first. Each test works on its own settings
// object, so no names carry over, and a signal spy counts the announcements.
class TestFileLists : public QObject
{
    Q_OBJECT
private slots:
    void addNormalisesAndReplacesIgnoringCase()
    {
        ImpostazioniBase s;
        // A spy counts from the moment it is created, so it has to stand before the first call
        // whose signal matters.
        QSignalSpy changed(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        QVERIFY(s.AddFileToList(0, QStringLiteral("C:\\Data\\a.ac2")));
        QCOMPARE(s.GetFileList(0), QStringList{QStringLiteral("C:/Data/a.ac2")});
        QVERIFY(s.AddFileToList(0, QStringLiteral("/data/b.ac2")));
        // The drive letter and the file name differ in case from the first entry, yet count as the
        // same file. The old entry goes, and the new spelling takes the first place.
        QVERIFY(s.AddFileToList(0, QStringLiteral("c:/data/A.AC2")));
        QCOMPARE(s.GetFileList(0),
                 (QStringList{QStringLiteral("c:/data/A.AC2"), QStringLiteral("/data/b.ac2")}));
        // Three additions, three announcements: replacing an entry is announced like a new one.
        QCOMPARE(changed.count(), 3);
    }

    void seventeenthDropsTheOldest()
    {
        ImpostazioniBase s;
        for (int n = 1; n <= 17; ++n)
            QVERIFY(s.AddFileToList(0, QStringLiteral("/f%1.ac2").arg(n)));
        const QStringList list = s.GetFileList(0);
        // After 17 additions the newest name, /f17.ac2, stands first and the list ends with
        // /f2.ac2.
        QCOMPARE(list.size(), 16);
        QCOMPARE(list.first(), QStringLiteral("/f17.ac2"));
        QCOMPARE(list.last(), QStringLiteral("/f2.ac2"));
        QVERIFY(!list.contains(QStringLiteral("/f1.ac2")));
    }

    // Re-adding a name already in a full list moves it first and drops nothing else.
    void readdingInFullListKeepsSixteen()
    {
        ImpostazioniBase s;
        // SetFileList() keeps the given order, so /f1.ac2 starts as the first entry and /f16.ac2
        // as the last.
        s.SetFileList(2, Names(QStringLiteral("/f%1.ac2"), 1, 16));
        // The old /f16.ac2 leaves as /F16.AC2 comes in, so the count stays 16 and the others move
        // down one place, with /f15.ac2 now last.
        QVERIFY(s.AddFileToList(2, QStringLiteral("/F16.AC2")));
        const QStringList list = s.GetFileList(2);
        QCOMPARE(list.size(), 16);
        QCOMPARE(list.first(), QStringLiteral("/F16.AC2"));
        QCOMPARE(list.at(1), QStringLiteral("/f1.ac2"));
        QCOMPARE(list.last(), QStringLiteral("/f15.ac2"));
    }

    void emptyNameRefusedButAnnounced()
    {
        ImpostazioniBase s;
        // The list is filled before the spy exists, so this call's own announcement is not
        // counted.
        s.SetFileList(0, {QStringLiteral("/a.ac2")});
        QSignalSpy changed(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        // The false result tells that nothing was added. The signal comes all the same, so a
        // receiver must not take it as proof of a change.
        QVERIFY(!s.AddFileToList(0, QString()));
        QCOMPARE(s.GetFileList(0), QStringList{QStringLiteral("/a.ac2")});
        QCOMPARE(changed.count(), 1);
    }

    void removeEveryMatchKeepingOrder()
    {
        ImpostazioniBase s;
        s.SetFileList(1, {QStringLiteral("/a.ac2"), QStringLiteral("/B.ac2"),
                          QStringLiteral("/c.ac2"), QStringLiteral("/b.AC2")});
        QSignalSpy changed(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        // The name is normalised before the search, so "\b.ac2" finds "/B.ac2" as well as
        // "/b.AC2". Both leave in one call, with one announcement.
        s.RemoveFileFromList(1, QStringLiteral("\\b.ac2"));
        QCOMPARE(s.GetFileList(1),
                 (QStringList{QStringLiteral("/a.ac2"), QStringLiteral("/c.ac2")}));
        QCOMPARE(changed.count(), 1);
    }

    void clearEmptiesOnlyThatList()
    {
        ImpostazioniBase s;
        s.SetFileList(0, {QStringLiteral("/a.ac2")});
        // A second list is filled so that a clearing that reached beyond list 0 would show.
        s.SetFileList(2, {QStringLiteral("/b.ac2")});
        QSignalSpy changed(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        s.ClearFileList(0);
        QVERIFY(s.GetFileList(0).isEmpty());
        QCOMPARE(s.GetFileList(2), QStringList{QStringLiteral("/b.ac2")});
        QCOMPARE(changed.count(), 1);
    }

    void setFileList_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // The surplus is cut from the end, which keeps the names that were given first.
        QTest::newRow("20 names keep the first 16")
            << Names(QStringLiteral("/f%1"), 1, 20) << Names(QStringLiteral("/f%1"), 1, 16);
        // The cut to 16 comes before the empty names are dropped, so the two empty ones use up
        // places and 14 names remain. Dropping them first would have kept names 3 to 18.
        QTest::newRow("18 names, first two empty: names 3 to 16")
            << (QStringList{QString(), QString()} + Names(QStringLiteral("/f%1"), 3, 18))
            << Names(QStringLiteral("/f%1"), 3, 16);
        // Unlike AddFileToList(), this call does not look for names that differ only in case.
        QTest::newRow("duplicates kept, names normalised")
            << QStringList{"C:\\x\\a.ac2", "c:/x/A.ac2"} << QStringList{"C:/x/a.ac2", "c:/x/A.ac2"};
        // Normalising changes the separators but does not turn the name into an absolute path.
        QTest::newRow("relative name stays relative")
            << QStringList{"sub\\a.ac2"} << QStringList{"sub/a.ac2"};
    }
    void setFileList()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        ImpostazioniBase s;
        // An earlier entry is put in to show that the new names replace the list and are not added
        // to it.
        s.SetFileList(0, {QStringLiteral("/old.ac2")});
        QSignalSpy changed(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        s.SetFileList(0, names);
        QCOMPARE(s.GetFileList(0), expected);
        QCOMPARE(changed.count(), 1);
    }

    void listNumberOutOfRange_data()
    {
        QTest::addColumn<int>("list");
        // -1 and 4 are the nearest numbers outside the valid range 0 to 3.
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
    }
    void listNumberOutOfRange()
    {
        QFETCH(int, list);
        ImpostazioniBase s;
        for (int n = 0; n < 4; ++n)
            s.SetFileList(n, {QStringLiteral("/keep.ac2")});
        QSignalSpy changed(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        QVERIFY(!s.AddFileToList(list, QStringLiteral("/a.ac2")));
        // This name is present in all four lists, so a wrong number that was bent to a valid one
        // would be noticed in the last loop.
        s.RemoveFileFromList(list, QStringLiteral("/keep.ac2"));
        s.ClearFileList(list);
        s.SetFileList(list, {QStringLiteral("/b.ac2")});
        QVERIFY(s.GetFileList(list).isEmpty());
        // A wrong list number gives no announcement, in contrast to an empty name in a valid list.
        QCOMPARE(changed.count(), 0);
        for (int n = 0; n < 4; ++n)
            QCOMPARE(s.GetFileList(n), QStringList{QStringLiteral("/keep.ac2")});
    }
};

// Covers the type table by number, the filter text for file dialogs, filters built from a text,
// and the matching and changing of file names.
class TestFileTypeFilter : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("extensions");
        QTest::newRow("0") << 0 << "All files" << QStringList{"*"};
        // The name comes from GetAppName() and not from a fixed text, so the row follows the
        // application's name. Type 2 shares this name but leaves out "skv".
        QTest::newRow("1") << 1 << GetAppName() << QStringList{"ac2", "skv"};
        QTest::newRow("2") << 2 << GetAppName() << QStringList{"ac2"};
        QTest::newRow("3") << 3 << "Text" << QStringList{"txt"};
        QTest::newRow("4") << 4 << "Ascii" << QStringList{"txt", "csv"};
        QTest::newRow("5") << 5 << "Csv" << QStringList{"csv", "txt"};
        QTest::newRow("6") << 6 << "Html" << QStringList{"html"};
        QTest::newRow("7") << 7 << "Xml" << QStringList{"xml"};
        QTest::newRow("8") << 8 << "Css" << QStringList{"css"};
        QTest::newRow("9") << 9 << "Xslt" << QStringList{"xslt", "xsl"};
        QTest::newRow("10") << 10 << "Pdf" << QStringList{"pdf"};
        QTest::newRow("11") << 11 << "Excel" << QStringList{"xls"};
        QTest::newRow("12") << 12 << "Odf" << QStringList{"odf"};
        QTest::newRow("13") << 13 << "JavaScript" << QStringList{"js"};
        QTest::newRow("14") << 14 << "Tar" << QStringList{"tar", "tar.gz", "tgz"};
        QTest::newRow("15") << 15 << "Zip" << QStringList{"zip"};
        // This type has a name of its own but the same "*" as type 0, so the extension does not
        // tell the two apart.
        QTest::newRow("16") << 16 << "MT940" << QStringList{"*"};
        QTest::newRow("17") << 17 << "ISO 20022" << QStringList{"xml", "tar", "tar.gz", "tgz"};
        QTest::newRow("18") << 18 << "JavaScript" << QStringList{"js", "rcc"};
        QTest::newRow("19") << 19 << "Archive" << QStringList{"tar", "tar.gz", "tgz", "zip"};
        QTest::newRow("20, default setting")
            << 20 << "Files with secure extention"
            << QStringList{"html", "pdf", "txt", "bmp", "gif", "jpg", "png"};
        // An unknown number, too high or negative, gives the same entry as type 0 and no error.
        QTest::newRow("21 unknown") << 21 << "All files" << QStringList{"*"};
        QTest::newRow("-1 unknown") << -1 << "All files" << QStringList{"*"};
    }
    void table()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QStringList, extensions);
        const FileTypeFilter filter(type);
        QCOMPARE(filter.name, name);
        QCOMPARE(filter.GetExtensions(), extensions);
        // The first extension is the leading entry of the list, so the order in the table above
        // matters: type 4 gives "txt" and type 5 "csv".
        QCOMPARE(filter.GetFirstExtension(), extensions.first());
    }

    void secureTypeFollowsTheSetting()
    {
        ImpostazioniBase s;
        // The settings are handed over as a pointer to a local object, so it must be withdrawn
        // with nullptr before this function ends.
        SetImpostazioniBase(&s);
        // The two blanks must not produce an empty extension between them, and the order of the
        // setting is kept, not sorted.
        s.SecureFileExt = QStringLiteral("png  pdf");
        // The extensions are fetched before the setting is cleared in the next step; otherwise
        // both results could come from the empty setting.
        const QStringList ordered = FileTypeFilter(20).GetExtensions();
        s.SecureFileExt.clear();
        const FileTypeFilter empty(20);
        // The withdrawal comes before the comparisons, because a failed one returns at once and
        // would leave a pointer to a destroyed object behind.
        SetImpostazioniBase(nullptr);
        QCOMPARE(ordered, (QStringList{QStringLiteral("png"), QStringLiteral("pdf")}));
        // An empty setting means no extensions at all: type 20 does not fall back to its default
        // list or to "*".
        QVERIFY(empty.GetExtensions().isEmpty());
        QCOMPARE(empty.GetFirstExtension(), QString());
        QCOMPARE(empty.GetPatterns(), QString());
    }

    void filterString_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withAllFiles");
        QTest::addColumn<QString>("text");
        // Each pattern is followed by a blank, the last one too, which explains the blank before
        // the closing bracket.
        QTest::newRow("4 alone") << 4 << false << "Ascii (*.txt *.csv )";
        // Qt's file dialogs split their filters at ";;". The extension "*" appears as the pattern
        // "*.*".
        QTest::newRow("4 with all files") << 4 << true << "Ascii (*.txt *.csv );;All files (*.* )";
        QTest::newRow("14 alone") << 14 << false << "Tar (*.tar *.tar.gz *.tgz )";
        // The entry for all files is appended without a check, so with type 0 it stands there
        // twice.
        QTest::newRow("0 with all files") << 0 << true << "All files (*.* );;All files (*.* )";
    }
    void filterString()
    {
        QFETCH(int, type);
        QFETCH(bool, withAllFiles);
        QFETCH(QString, text);
        QCOMPARE(FileTypeFilterString(type, withAllFiles), text);
    }

    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QString>("patterns");
        // The name is the given text with its first letter raised, the rest lowered and the double
        // blank kept. The extensions are lowered and split, with no empty part from the second
        // blank.
        QTest::newRow("mixed case, double blank")
            << "TXT  Csv"
            << "Txt  csv" << QStringList{"txt", "csv"} << "*.txt *.csv ";
        QTest::newRow("one extension") << "js"
                                       << "Js" << QStringList{"js"} << "*.js ";
        QTest::newRow("empty") << ""
                               << "" << QStringList{} << "";
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QStringList, extensions);
        QFETCH(QString, patterns);
        const FileTypeFilter filter(text);
        QCOMPARE(filter.name, name);
        QCOMPARE(filter.GetExtensions(), extensions);
        QCOMPARE(filter.GetPatterns(), patterns);
    }

    void match_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("matches");
        // An extension may contain a point: "tar.gz" belongs to type 14 and is matched as a whole
        // at the end of the name.
        QTest::newRow("archive.tar.gz is tar") << "/x/archive.tar.gz" << 14 << true;
        // Case is ignored, and the earlier ".old" does not disturb the match.
        QTest::newRow("notes.old.TXT is text") << "notes.old.TXT" << 3 << true;
        QTest::newRow("no suffix") << "/x/README" << 3 << false;
        // "*" is not treated as a wildcard in matching, so this call cannot be used with type 0 to
        // accept every file.
        QTest::newRow("type 0 matches no ordinary file") << "a.txt" << 0 << false;
        QTest::newRow("type 16 matches no ordinary file") << "a.sta" << 16 << false;
        // A point in a folder name is no extension. The next row asks the same of a path with
        // backslashes, which must be recognised as separators too.
        QTest::newRow("dot in folder only") << "/x.txt/README" << 3 << false;
        QTest::newRow("windows folder with dot") << "C:\\x.txt\\README" << 3 << false;
        QTest::newRow("pdf is not text") << "a.pdf" << 3 << false;
        QTest::newRow("ISO statement in tgz") << "camt.053.TGZ" << 17 << true;
    }
    void match()
    {
        QFETCH(QString, fileName);
        QFETCH(int, type);
        QFETCH(bool, matches);
        QCOMPARE(MatchFileTypeFilter(fileName, type), matches);
    }

    void changeExtension_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("result");
        // The result is a bare file name: the folder is dropped, and a caller who needs it must
        // put it back. The last part alone is exchanged, so ".2013" stays.
        QTest::newRow("pdf, last dot only") << 10 << "C:/x/report.2013.txt"
                                            << "report.2013.pdf";
        QTest::newRow("no extension yet") << 6 << "/x/report"
                                          << "report.html";
        QTest::newRow("windows separators") << 11 << "C:\\x\\y.csv"
                                            << "y.xls";
        // Type 14 has several extensions; the first of them, "tar", is the one that gets written.
        QTest::newRow("first of several") << 14 << "data.zip"
                                          << "data.tar";
    }
    void changeExtension()
    {
        QFETCH(int, type);
        QFETCH(QString, fileName);
        QFETCH(QString, result);
        QCOMPARE(FileTypeFilter::ChangeExtension(type, fileName), result);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // Both classes run in one process and share the global settings pointer, so a test that sets
    // it has to reset it.
    return kivtest::RunTestClasses<TestFileLists, TestFileTypeFilter>(argc, argv);
}

#include "tst_filelists.moc"
