// The report behind a table view's print commands: where its selection, title and page
// setup come from, what the page setup dialog changes, and that writing the page setup back
// into the view is one undoable step.
#include "kivtest.h"

#include "kivtestkind.h"
#include "scripteddialogs.h"
#include "kivlineedit.h"
#include "tableviewfixture.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "impostazionibase.h"
#include "storiaundo.h"
#include "tabdatiview.h"
#include "tablenode.h"
#include "virtualnode.h"
#include "tabreportcreator.h"
#include "tipofileparsec.h"

#include <QTemporaryDir>

namespace {

// Takes the table's own view 0 as the base, so the tests set only the fields they care about, and
// gives it the number 1 under which StoreView files it and GetView later reads it back.
StruVista View(KivTestDocument &doc, const QString &name)
{
    StruVista view;
    doc.mov->GetStruttura().GetView(0, view);
    view.Name = name;
    view.Number = 1;
    return view;
}

// Stores the view under number 1 so that the creator finds it again.
void StoreView(KivTestDocument &doc, const StruVista &view)
{
    // The structure is edited as a local copy. Until SetStruttura hands it back, the table knows
    // nothing of the added view.
    StruTabella structure = doc.mov->GetStruttura();
    structure.StoreView(view);
    doc.mov->SetStruttura(structure);
}

} // namespace

// Every test runs against a fresh settings object, because the page setup dialog writes PrintAllBW
// into the global settings and one test's choice would otherwise reach the next.
class TestTabReportCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        // The global pointer is remembered before it is replaced, so cleanup can put it back.
        m_previous = GetImpostazioniBase();
        m_settings = std::make_unique<ImpostazioniBase>();
        SetImpostazioniBase(m_settings.get());
    }
    void cleanup()
    {
        // The old settings are reinstalled before the test's own are destroyed, so the global
        // pointer never refers to a deleted object.
        SetImpostazioniBase(m_previous);
        m_settings.reset();
    }

    void selectionOnlyFollowsTheRange()
    {
        KivTestDocument doc;
        const StruVista view = View(doc, QStringLiteral("Base"));
        // With rows 2 and 4 given the creator counts as selection only. The same view without rows
        // means the whole table.
        QVERIFY(TabReportCreator(doc.mov, VistaStampa(view, 2, 4)).IsSoloSelezione());
        QVERIFY(!TabReportCreator(doc.mov, VistaStampa(view)).IsSoloSelezione());
        // A creator without a table builds nothing and has no title.
        TabReportCreator none(nullptr, VistaStampa(view));
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(!none.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
        QCOMPARE(none.GetTitoloReport(), QString());
        QVERIFY(!none.SalvaInVista(true));
    }

    void startsFromTheViewsPrintRange()
    {
        kivtest::TableViewFixture f(kivtest::NumberedRows(6));
        QVERIFY(kivtest::ShowActive(f.view.get()));
        // A current cell alone is no selection, so the range taken from the view still stands for
        // the whole table.
        f.SetCurrent(2, 1);
        QVERIFY(!TabReportCreator(f.doc.mov, f.view->printRange()).IsSoloSelezione());

        // The range names column 0 only. The Rows flag widens it to full rows, and ClearAndSelect
        // drops what SetCurrent had selected.
        f.table()->selectionModel()->select(QItemSelection(f.Index(2, 0), f.Index(4, 0)),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
        TabReportCreator creator(f.doc.mov, f.view->printRange());
        QVERIFY(creator.IsSoloSelezione());
        // Rows 2 to 4 print, numbered 3 to 5.
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
        // The table is the first child of the document. If there is none, or it is another kind of
        // node, the pointer is null and the check below stops the test before it is used.
        auto *table = dynamic_cast<Report::TableNode *>(document.GetChildren().value(0));
        QVERIFY(table);
        QStringList numbers;
        for (Report::BaseNode *row : table->GetBody()->GetChildren())
            numbers << row->GetChildren().value(0)->GetChildren().value(0)->GetText();
        QCOMPARE(numbers, (QStringList{"3", "4", "5"}));
    }

    void title_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("title");
        QTest::newRow("view Base") << QStringLiteral("Base")
                                   << QStringLiteral("books2020 Accounts Base");
        QTest::newRow("view named as the table") << QStringLiteral("Accounts")
                                                 << QStringLiteral("books2020 Accounts");
        QTest::newRow("no view name") << QString() << QStringLiteral("books2020 Accounts");
    }
    // The title joins the file name without its extension, the table name and the view name. A
    // view name that is empty or equal to the table name is left out, so "Accounts" gives
    // "books2020 Accounts" and not the name twice.
    void title()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, title);
        KivTestDocument doc;
        QTemporaryDir dir;
        QVERIFY(doc.document.GetFile().SetNomeFile(dir.filePath(QStringLiteral("books2020.ac2"))));
        doc.mov->SetName(QStringLiteral("Accounts"));
        TabReportCreator creator(doc.mov, VistaStampa(View(doc, viewName)));
        QCOMPARE(creator.GetTitoloReport(), title);
    }

    void pageSetupDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }
    // The scripted dialog changes its arguments in both rows and differs only in what it returns.
    // A cancelled run must therefore discard edits that were really made.
    void pageSetupDialog()
    {
        QFETCH(bool, accept);
        KivTestDocument doc;
        StruVista view = View(doc, QStringLiteral("Base"));
        view.DatiStampa.nZoom = 90;
        TabReportCreator creator(doc.mov, VistaStampa(view));
        QCOMPARE(creator.GetDatiStampa().nZoom, 90);
        // Starts as false so that the true set in the dialog shows whether the choice reached the
        // settings.
        m_settings->PrintAllBW = false;

        ScriptedDialogs dialogs;
        QString asked;
        dialogs.ExpectPageSetup([&](DatiDefTabStampa &setup, bool &blackAndWhite) {
            // Read before the zoom is overwritten, which proves that the dialog opens on the
            // view's 90.
            asked = QString::number(setup.nZoom);
            setup.nZoom = -150;
            setup.stampaOrizzontale = true;
            blackAndWhite = true;
            return accept;
        });
        QCOMPARE(creator.ModificaParametri(nullptr), accept);
        QCOMPARE(asked, QStringLiteral("90"));
        QCOMPARE(dialogs.Questions().value(0).text, QStringLiteral("Base"));
        QCOMPARE(creator.IsModificato(), accept);
        QCOMPARE(m_settings->PrintAllBW, accept);
        // The negative zoom passes through unchanged: nothing clamps it or takes its absolute
        // value on the way.
        QCOMPARE(creator.GetDatiStampa().nZoom, accept ? -150 : 90);
        // An accepted run has stampaOrizzontale on and yields 1. A cancelled one keeps the view's
        // setup and yields 2.
        QCOMPARE(creator.GetOrientamentoPagina(), accept ? 1 : 2);
    }

    void saveIntoViewIsOneUndoStep()
    {
        KivTestDocument doc;
        StruVista view = View(doc, QStringLiteral("Base"));
        view.DatiStampa.nZoom = 90;
        // The view has to be in the table before the snapshot is taken, since undo is expected to
        // lead back to exactly this state.
        StoreView(doc, view);
        const StruTabella before = doc.mov->GetStruttura();
        // Cleared after the setup, so that the later IsModified check cannot succeed because of
        // StoreView.
        doc.document.SetModified(false);

        TabReportCreator creator(doc.mov, VistaStampa(view));
        ScriptedDialogs dialogs;
        dialogs.ExpectPageSetup([](DatiDefTabStampa &setup, bool &) {
            setup.nZoom = 120;
            setup.flags[DatiDefTabStampa::griglia] = true;
            return true;
        });
        QVERIFY(creator.ModificaParametri(nullptr));
        // Counted after the dialog, so the difference of one belongs to SalvaInVista alone,
        // although two fields of the setup changed.
        const int stepsBefore = doc.document.GetStoriaUndo().GetUndoCount();
        QVERIFY(creator.SalvaInVista(true));

        StruVista stored;
        doc.mov->GetStruttura().GetView(1, stored);
        QCOMPARE(stored.DatiStampa.nZoom, 120);
        QVERIFY(stored.DatiStampa.flags[DatiDefTabStampa::griglia]);
        QVERIFY(doc.document.IsModified());
        QCOMPARE(doc.document.GetStoriaUndo().GetUndoCount(), stepsBefore + 1);

        QVERIFY(doc.document.GetStoriaUndo().Undo());
        doc.mov->GetStruttura().GetView(1, stored);
        QCOMPARE(stored.DatiStampa.nZoom, 90);
        QVERIFY(!stored.DatiStampa.flags[DatiDefTabStampa::griglia]);
        // Comparing the whole structure shows that undo brings back everything, not just the zoom
        // and the grid flag.
        QCOMPARE(doc.mov->GetStruttura(), before);
    }

    // The view is never stored here: the creator works from the setup it was handed. The
    // large-characters flag brings the factor 1.3, which the zoom of 80 then reduces.
    void reportFollowsTheWorkingPageSetup()
    {
        KivTestDocument doc;
        StruVista view = View(doc, QStringLiteral("Base"));
        view.DatiStampa.nZoom = 80;
        view.DatiStampa.flags[DatiDefTabStampa::caratteriGrandi] = true;
        TabReportCreator creator(doc.mov, VistaStampa(view));
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
        // 1.3 * 80 / 100
        QCOMPARE(sheet.GetScale(), 1.04f);
    }

private:
    // Borrowed from the application for the length of one test and never deleted here.
    ImpostazioniBase *m_previous = nullptr;
    std::unique_ptr<ImpostazioniBase> m_settings;
};

QTEST_MAIN(TestTabReportCreator)

#include "tst_tabreportcreator.moc"
