// The report creator interface: its defaults, the title of a report on a document and the
// composition flow the creators share (rename, the default composition kept, Cancel, the page
// remembered), over a real address book's compositions store saved and opened again.
#include "kivtest.h"

#include "appglobals.h"
#include "classelistapreferiti.h"
#include "cssstylesheet.h"
#include "dlgprintpreview2.h"
#include "dlgtabbase.h"
#include "documentnode.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "ireportcreator.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametridlgxml.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "tabwidgetbase.h"
#include "userdialogs.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The reopened book has to be read under the same id the compositions were saved under, so every
// store on a book takes it from here.
const QString kId = QStringLiteral("TestReport");

// One page editing the description of the parameters.
class DescriptionPage : public TabWidgetBase
{
    Q_OBJECT
public:
    // The line edit has to exist before the call that fills it. That call is virtual but made in a
    // constructor, so it runs this class's version even if a further class derives from the page.
    DescriptionPage(ParametriDlgXML *parameters, QWidget *parent)
        : TabWidgetBase(parent), m_parameters(parameters), edit(new QLineEdit(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(edit);
        AggiornaDatiDialog();
    }
    void AggiornaDatiDialog() override { edit->setText(m_parameters->csDescrizioneParametri); }
    // Writes into the parameters the page was given, which are the caller's working copy, and
    // accepts any text, the empty one too.
    bool LeggiDatiDialog() override
    {
        m_parameters->csDescrizioneParametri = edit->text();
        return true;
    }

private:
    // Not owned: the parameters must outlive the page, which reads and writes through this
    // pointer.
    ParametriDlgXML *m_parameters;

public:
    QLineEdit *edit;
};

// Gives the dialog a tab 1 beside the description on tab 0, so that a remembered page can be told
// from the first one. It holds no data, hence nothing to refresh or to refuse.
class BlankPage : public TabWidgetBase
{
    Q_OBJECT
public:
    using TabWidgetBase::TabWidgetBase;
    void AggiornaDatiDialog() override {}
    bool LeggiDatiDialog() override { return true; }
};

class TwoPageDialog : public DlgTabBase
{
    Q_OBJECT
public:
    TwoPageDialog(ParametriDlgXML *parameters, QWidget *parent) : DlgTabBase(parent)
    {
        // The page is kept in a member as it is added, so that a test can read and type in its
        // line edit. The tabs count from 0 in the order added here.
        AddTab(first = new DescriptionPage(parameters, this), QStringLiteral("First"));
        AddTab(new BlankPage(this), QStringLiteral("Second"));
    }
    QString GetTitle() override { return QStringLiteral("Test report"); }

    DescriptionPage *first = nullptr;
};

// The least creator: overrides only what it must and runs the shared composition flow.
class TestCreator : public IReportCreator
{
public:
    explicit TestCreator(KivCartella *document) : m_document(document) {}

    // The dialog edits a copy, and the creator takes it over only once the flow reports
    // acceptance. After Cancel m_parameters is as it was, not even holding the composition that
    // was loaded for the dialog.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override
    {
        ParametriDlgXML copy = m_parameters;
        // The flow asks for the dialog through a function and receives ownership of it. The
        // function captures the copy by reference, which holds because the copy lives until this
        // method returns.
        const bool accepted = ModificaPreferitoComune(
            store, name, copy,
            [&copy](QWidget *owner) -> std::unique_ptr<DlgBase> {
                return std::make_unique<TwoPageDialog>(&copy, owner);
            },
            parent);
        if (accepted)
            m_parameters = copy;
        return accepted;
    }
    // A non-null result is what makes loading and saving possible: BareCreator, which inherits the
    // default, is refused both.
    ParametriDlgXML *GetParametri() override { return &m_parameters; }
    bool CreaReport(Report::DocumentNode *, Report::CssStyleSheet *, const QSizeF &,
                    const QMarginsF &) override
    {
        return true;
    }
    // Joins the document's file name without its last suffix and the description: "2024.ac2" and
    // "Final" give "2024 Final".
    QString GetTitoloReport() override
    {
        return TitoloDocumento(m_document, m_parameters.csDescrizioneParametri);
    }

    // Public so that the tests can set a description before a call and read what is left after it.
    ParametriDlgXML m_parameters;

private:
    // Not owned: the fixture releases the document in cleanup(), after the creator on the test's
    // stack is gone.
    KivCartella *m_document;
};

// A creator that overrides nothing but what is pure.
class BareCreator : public IReportCreator
{
public:
    bool CreaReport(Report::DocumentNode *, Report::CssStyleSheet *, const QSizeF &,
                    const QMarginsF &) override
    {
        return true;
    }
    QString GetTitoloReport() override { return QStringLiteral("Bare"); }
};

// A creator whose option dialog has no composition page, so it gives back no name.
class NamelessCreator : public TestCreator
{
public:
    using TestCreator::TestCreator;
    // Uses the overload that takes a callback in place of a dialog factory, so no window opens.
    // The callback plays an accepted dialog: it edits the parameters in place, without a copy,
    // clears the name and returns true.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *) override
    {
        return ModificaPreferitoComune(store, name, m_parameters, [this](DialogoPreferito &run) {
            m_parameters.csDescrizioneParametri = QStringLiteral("edited");
            run.nome.clear();
            return true;
        });
    }
};

ParametriDlgXML Described(const QString &text)
{
    ParametriDlgXML parameters;
    parameters.csDescrizioneParametri = text;
    return parameters;
}

// A missing composition gives a text of its own, so that a failed comparison tells it from one
// stored with an empty description.
QString StoredDescription(const IPreferiti &store, const QString &name)
{
    ParametriDlgXML parameters;
    if (!store.GetParametriPreferito(name, parameters))
        return QStringLiteral("<missing>");
    return parameters.csDescrizioneParametri;
}

} // namespace

// Each test gets new globals, scripted dialogs and documents from init() and cleanup(). The
// temporary folder is shared by all of them, so files written there need names that do not clash.
class TestReportCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init();
    void cleanup();

    void defaults();
    void title_data();
    void title();
    void renameAndDefault_data();
    void renameAndDefault();
    void cancelKeepsStoreButPage();
    void noNameBackKeepsTheComposition();
    void storeSurvivesSaveAndReopen();
    void previewLaysOutPortraitByDefault();

private:
    KivCartella *NewBook();

    // Owned by the fixture, from init() to cleanup().
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
    // The documents to release after the test. NewBook() adds its own; one opened in another way
    // must be added by hand.
    QList<KivCartella *> m_documents;
    QTemporaryDir m_dir;
};

// The globals come first because the managers are reached through them, and the address book type
// is registered before a test asks NewBook() for one.
void TestReportCreator::init()
{
    QVERIFY(CreateAppGlobals());
    RegisterKivRubrica();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    // The dialogs replaced here are kept, to be put back in cleanup().
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

// The order matters: documents are released while the cart manager still exists, and the former
// dialogs are put back before the scripted ones are deleted. The errors are copied out before that
// deletion and checked last, because a failing QVERIFY2 returns at once and would skip the rest of
// the teardown.
void TestReportCreator::cleanup()
{
    for (KivCartella *document : m_documents)
        ToolMgr::GetCartMgr()->Release(document, false);
    m_documents.clear();
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    DeleteAppGlobals();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// Returns null if the book cannot be created. QVERIFY returns without a value and cannot be used
// in here, so each caller checks the result itself.
KivCartella *TestReportCreator::NewBook()
{
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(
        ParametriNuovoFile(IdApplicazione(400, 100 + 10 * KivRubrica::ListaIndirizzi, 100)),
        false);
    if (document)
        m_documents << document;
    return document;
}

void TestReportCreator::defaults()
{
    BareCreator creator;
    QString name = QStringLiteral("A");
    // A store without a document is enough, since a creator with the default behaviour turns down
    // every request made with it.
    IPreferiti store;
    QVERIFY(!creator.ModificaParametri(nullptr));
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    // The refused edit must leave the caller's name alone.
    QCOMPARE(name, QStringLiteral("A"));
    QVERIFY(!creator.GetParametri());
    QVERIFY(creator.GetMessaggiReport().isEmpty());
    QVERIFY(creator.GetMessaggiElementi().isEmpty());
    QCOMPARE(creator.GetOrientamentoPagina(), 2);
    // Without parameters nothing can be loaded or saved.
    QVERIFY(!creator.CaricaPreferito(&store, name));
    QVERIFY(!creator.SalvaPreferito(&store, name));
}

void TestReportCreator::title_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("title");
    QTest::newRow("with description") << "2024.ac2" << "Final" << "2024 Final";
    // An empty description must not leave a space at the end of the title, nor a missing file name
    // one at its start.
    QTest::newRow("without description") << "2024.ac2" << "" << "2024";
    // Only the last suffix goes.
    QTest::newRow("two suffixes") << "books.2024.ac2" << "" << "books.2024";
    QTest::newRow("no file") << "" << "Final" << "Final";
}

void TestReportCreator::title()
{
    QFETCH(QString, file);
    QFETCH(QString, description);
    KivCartella *document = NewBook();
    QVERIFY(document);
    if (!file.isEmpty())
        QVERIFY(document->GetFile().SetNomeFile(m_dir.filePath(file)));
    else
        QVERIFY(document->GetFile().SetNomeFile(QString()));
    TestCreator creator(document);
    creator.m_parameters.csDescrizioneParametri = description;
    // Compares with the "title" column of the current row.
    QTEST(creator.GetTitoloReport(), "title");
}

// The names in "after" must be given in sorted order, because the test sorts the store's list
// before comparing. A renamed composition disappears under its old name, except the default one,
// which stays beside the new.
void TestReportCreator::renameAndDefault_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("renamed") << "A" << "B" << QStringList{"B"};
    QTest::newRow("default kept")
        << ClasseListaPreferiti::NomeDefault << "Budget"
        << QStringList{"Budget", ClasseListaPreferiti::NomeDefault};
    QTest::newRow("same name") << "A" << "A" << QStringList{"A"};
}

void TestReportCreator::renameAndDefault()
{
    QFETCH(QString, original);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    KivCartella *document = NewBook();
    QVERIFY(document);
    IPreferiti store(document, kId, QStringLiteral("Test report"));
    QVERIFY(store.SalvaPreferito(original, Described(QStringLiteral("stored"))));
    // Page 1 differs from the page a new dialog would show first, so the check inside the dialog
    // proves that the index was used.
    store.SetLastPageIndex(1);

    TestCreator creator(document);
    QString name = original;
    ModalDialogs answers;
    // The answer is set up before the call below, which returns only when the dialog has been
    // closed.
    answers.Run<TwoPageDialog>([&typed](TwoPageDialog *dialog) {
        // Opened on the remembered page with the loaded composition.
        QCOMPARE(dialog->GetCurrentTab(), 1);
        // The creator's own parameters are still empty at this point, so "stored" can only have
        // come from the store, loaded into the copy before the dialog was built.
        QCOMPARE(dialog->first->edit->text(), QStringLiteral("stored"));
        // Index -1 selects the composition page, which lies outside the two tabs added by the
        // dialog. Accepting from there leaves -1 as the remembered page, checked at the end.
        dialog->SetCurrentTab(-1);
        // The composition page writes the description last.
        dialog->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))
            ->setText(QStringLiteral("edited"));
        QLineEdit *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(typed);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, typed);
    QStringList names = store.GetListaPreferiti();
    names.sort();
    QCOMPARE(names, after);
    QCOMPARE(StoredDescription(store, typed), QStringLiteral("edited"));
    // Concerns the row of the default composition alone: the edit went to the new name, and the
    // default keeps its former content.
    if (original != typed && original == ClasseListaPreferiti::NomeDefault)
        QCOMPARE(StoredDescription(store, original), QStringLiteral("stored"));
    QCOMPARE(creator.m_parameters.csDescrizioneParametri, QStringLiteral("edited"));
    QCOMPARE(store.GetLastPageIndex(), -1);
}

// A dialog that gives back no name stores the composition under its own name, never under
// an empty one.
void TestReportCreator::noNameBackKeepsTheComposition()
{
    KivCartella *document = NewBook();
    QVERIFY(document);
    IPreferiti store(document, kId, QStringLiteral("Test report"));
    QVERIFY(store.SalvaPreferito(QStringLiteral("A"), Described(QStringLiteral("stored"))));
    // The name goes in as "A" and is emptied by the callback. The flow must fall back to "A", both
    // for the caller's variable and for the entry that receives "edited".
    NamelessCreator creator(document);
    QString name = QStringLiteral("A");
    QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
    QCOMPARE(name, QStringLiteral("A"));
    QCOMPARE(store.GetListaPreferiti(), QStringList{QStringLiteral("A")});
    QCOMPARE(StoredDescription(store, QStringLiteral("A")), QStringLiteral("edited"));
}

void TestReportCreator::cancelKeepsStoreButPage()
{
    KivCartella *document = NewBook();
    QVERIFY(document);
    IPreferiti store(document, kId, QStringLiteral("Test report"));
    QVERIFY(store.SalvaPreferito(QStringLiteral("A"), Described(QStringLiteral("stored"))));
    // Starts on page 0 and cancels on page 1, so that the index found afterwards shows whether the
    // move was remembered.
    store.SetLastPageIndex(0);
    const QStringList before = store.GetListaPreferiti();

    TestCreator creator(document);
    QString name = QStringLiteral("A");
    {
        ModalDialogs answers;
        answers.Run<TwoPageDialog>([](TwoPageDialog *dialog) {
            QCOMPARE(dialog->GetCurrentTab(), 0);
            // Typed in order to be thrown away: neither the store nor the creator may show it
            // after Cancel.
            dialog->first->edit->setText(QStringLiteral("edited"));
            dialog->SetCurrentTab(1);
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
        });
        QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
    }
    QCOMPARE(name, QStringLiteral("A"));
    QCOMPARE(store.GetListaPreferiti(), before);
    QCOMPARE(StoredDescription(store, QStringLiteral("A")), QStringLiteral("stored"));
    // Empty rather than "stored": the creator does not take over even the loaded composition when
    // the dialog is cancelled.
    QCOMPARE(creator.m_parameters.csDescrizioneParametri, QString());
    QCOMPARE(store.GetLastPageIndex(), 1);

    // The next run opens on the page shown last.
    ModalDialogs answers;
    answers.Run<TwoPageDialog>([](TwoPageDialog *dialog) {
        QCOMPARE(dialog->GetCurrentTab(), 1);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!creator.ModificaPreferito(&store, name, nullptr));
}

// Edits and renames a composition through the dialog, writes the book to a file, opens that file
// as a second document and expects the new name, the description and the page there.
void TestReportCreator::storeSurvivesSaveAndReopen()
{
    const QString path = m_dir.filePath(QStringLiteral("compositions.ac2"));
    {
        KivCartella *document = NewBook();
        QVERIFY(document);
        IPreferiti store(document, kId, QStringLiteral("Test report"));
        QVERIFY(store.SalvaPreferito(QStringLiteral("A"), Described(QStringLiteral("stored"))));
        TestCreator creator(document);
        QString name = QStringLiteral("A");
        ModalDialogs answers;
        answers.Run<TwoPageDialog>([](TwoPageDialog *dialog) {
            dialog->SetCurrentTab(-1);
            dialog->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))
                ->setText(QStringLiteral("kept"));
            // Leaves the composition page before OK so that page 1 is the one remembered. The name
            // is typed after the move, as the field can be filled while its page is not shown.
            dialog->SetCurrentTab(1);
            dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))
                ->setText(QStringLiteral("B"));
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
        });
        QVERIFY(creator.ModificaPreferito(&store, name, nullptr));
        // Two steps, in this order: the store is saved first, then the document that carries it is
        // written to the file.
        QVERIFY(store.Salva(false));
        QVERIFY(FileCartella::SaveAs(*document, path, false, false));
    }
    KivCartella *reopened = ToolMgr::GetCartMgr()->Apri(path, QString(), false);
    QVERIFY(reopened);
    // Not made by NewBook(), so it is registered here for cleanup() to release.
    m_documents << reopened;
    IPreferiti store(reopened, kId, QStringLiteral("Test report"));
    QCOMPARE(store.GetListaPreferiti(), QStringList{QStringLiteral("B")});
    QCOMPARE(StoredDescription(store, QStringLiteral("B")), QStringLiteral("kept"));
    QCOMPARE(store.GetLastPageIndex(), 1);
    // A new creator with empty parameters: "kept" can only reach it through the load, which also
    // sets nomePreferito.
    TestCreator creator(reopened);
    QVERIFY(creator.CaricaPreferito(&store, QStringLiteral("B")));
    QCOMPARE(creator.nomePreferito, QStringLiteral("B"));
    QCOMPARE(creator.m_parameters.csDescrizioneParametri, QStringLiteral("kept"));
}

void TestReportCreator::previewLaysOutPortraitByDefault()
{
    // Declared before the preview, and so destroyed after it, as the preview is given a pointer to
    // it.
    BareCreator creator;
    DlgPrintPreview2 preview(&creator, nullptr);
    preview.show();
    // The creator leaves the orientation at its default, 2, which the preview must turn into
    // portrait on its printer.
    QCOMPARE(preview.GetPrinter()->pageLayout().orientation(), QPageLayout::Portrait);
}

QTEST_MAIN(TestReportCreator)
#include "tst_reportcreator.moc"
