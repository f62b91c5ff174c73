// The accounting window's import runs a system filter by its id only while the user has it
// enabled: an installed filter the user switched off is as if it were not there.
#include "kivtest.h"

#include "appglobals.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "filterlibrary.h"
#include "ifilter.h"
#include "kivcartella.h"
#include "parametrinuovofile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestImportFilterFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init() { QVERIFY(CreateAppGlobals()); }
    void cleanup() { DeleteAppGlobals(); }

    void onlyEnabledFiltersRun()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // The folders of all four kinds lie below one temporary folder, so installing the test
        // filter does not touch the filters of the user running the test.
        for (const char *name : {"program", "shared", "user", "temp"})
            QVERIFY(QDir(root.path()).mkpath(QString::fromLatin1(name)));
        const QString base = root.path();
        FilterFolders folders;
        // The path is captured by value, because the function object is handed on and may be
        // called from elsewhere. An index without a folder gives an empty path.
        folders.directory = [base](int index) -> QString {
            switch (index) {
            case FilterLibrary::ProgramFolder: return base + "/program/";
            case FilterLibrary::SharedFolder: return base + "/shared/";
            case FilterLibrary::UserFolder: return base + "/user/";
            case FilterLibrary::TempFolder: return base + "/temp/";
            default: return QString();
            }
        };
        const FilterFolders previousFolders = kiv::SetFilterFolders(std::move(folders));
        QVERIFY(FilterLibrary::InstallFilter(
            QStringLiteral("bank.filter"),
            "// @id = bank.filter\n// @description = Bank\n// @task = import.transactions\n"
            "function exec(inData) { return inData; }\n"));

        // The program's own finder, put back as it was.
        ContaBaseWindow::FilterFinder finder = ContaBaseWindow::SetFilterFinder({});
        ContaBaseWindow::SetFilterFinder(finder);
        QVERIFY(finder);
        KivCartella document;
        document.SetAction(std::make_unique<ContDoppia>(&document, ParametriNuovoFile()));
        auto *cont = qobject_cast<ContBase *>(document.GetAction());
        QVERIFY(cont);

        // Installing alone does not enable a filter, so the finder returns null at first.
        QVERIFY(!finder(*cont, QStringLiteral("bank.filter")));
        FilterLibrary::SetFilterEnabled(QStringLiteral("bank.filter"), true);
        const std::unique_ptr<IFilter> found = finder(*cont, QStringLiteral("bank.filter"));
        QVERIFY(found);
        QCOMPARE(found->GetId(), QStringLiteral("bank.filter"));
        // An id that is not installed and an empty id both give null, even while another filter is
        // enabled.
        QVERIFY(!finder(*cont, QStringLiteral("other.filter")));
        QVERIFY(!finder(*cont, QString()));
        // The filter stays installed and is just switched off, so the null that follows comes from
        // the setting and not from a missing file.
        FilterLibrary::SetFilterEnabled(QStringLiteral("bank.filter"), false);
        QVERIFY(!finder(*cont, QStringLiteral("bank.filter")));
        kiv::SetFilterFolders(previousFolders);
    }
};

QTEST_MAIN(TestImportFilterFinder)
#include "tst_importfilterfinder.moc"
