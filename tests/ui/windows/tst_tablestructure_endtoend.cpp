// The table-structure dialogs end to end: a double-entry book written by our code, opened in
// its document window, its Transactions table reshaped through the columns and views setup
// commands with the real dialogs answered on screen, saved, reopened and undone.
#include "kivtest.h"

#include "cardfixture.h"
#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "testdocumentholder.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "dlgdeftabstampa.h"
#include "dlglistacampi.h"
#include "dlglistaviste.h"
#include "dlgnuovocampo.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcombobox.h"
#include "msgmgr.h"
#include "shortcutkeys.h"
#include "storiaundo.h"
#include "storicocambi.h"
#include "tabdatiview.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Looks the child up by type and object name at any depth below the dialog. A wrong name and a
// wrong type both end in qFatal, which aborts the whole test program, so callers use the result
// without a null check.
template <typename T> T *Find(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// Imitates a user typing in a field and leaving it. QLineEdit::setText emits textChanged but
// neither textEdited nor editingFinished, so both are emitted by hand, in the order real typing
// gives, to reach slots connected to either one.
void Leave(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->textEdited(text);
    emit edit->editingFinished();
}

// Clicks the real button instead of calling accept(), so whatever the dialog has connected to OK
// runs too. A disabled button ignores click(), and the dialog would then stay open.
void Ok(QWidget *dialog)
{
    Find<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Both tests drive a transactions table through the setup commands of its view and then check the
// table, the undo history and, in the first, the saved file. Each builds its own accounting book;
// what they share is the program-wide state that Qt Test sets up once through initTestCase and
// takes down through cleanupTestCase.
class TestTableStructureEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // The globals come first and the document types are registered before a test opens a book,
        // since the tests cast the document's action to ContDoppia.
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
        RegisterContCassa();
        RegisterStoricoCambi();
        ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }

    void cleanupTestCase()
    {
        // An empty function replaces the lambda before the globals go away, so no shortcut text is
        // requested through it during teardown.
        ContBase::SetShortcutTextProvider({});
        KDWindowMangager::ClearWindowClasses();
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    // Works as a chain: three accepted commands, each one undo step, with a copy of the structure
    // kept between them (start, withColumn, withView). The undos at the end walk back through
    // these copies, so an extra command or undo step added in between shifts the later
    // comparisons.
    void columnsAndViewsOfTheTransactions()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString written = dir.filePath(QStringLiteral("books.ac2"));
        {
            // The inner scope destroys the source book before its file is opened, so the rest of
            // the test works on what was read from disk.
            cardtest::Accounting book;
            QVERIFY(book.Fill());
            QVERIFY(FileCartella::SaveAs(*book.document, written, false, false));
        }
        TestDocumentHolder holder;
        KivCartella *document = holder.Open(written);
        QVERIFY(document);
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        KDTabDati *transactions = logic->GetTabMovimenti();
        QVERIFY(transactions);
        // Declared after the holder, so it is destroyed before the holder and the document it
        // shows.
        ContaBaseWindow window(document);
        auto *view =
            qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0));
        QVERIFY(view);
        StoriaUndo &history = document->GetStoriaUndo();
        const int stepsBefore = history.GetUndoCount();
        // A copy, not a reference: it must keep the old state while the table is changed below.
        const StruTabella start = transactions->GetStruttura();
        const int shownView = start.GetCurrentView();
        // A second view is needed, or the check below that the new column stays hidden in the
        // other views would test nothing.
        QVERIFY(start.GetViewCount() > 1);
        // 4096 is the number the added column is expected to get. It must be free now, so that
        // finding it later proves the dialog created it.
        QVERIFY(!start.GetColonne().HasColumn(4096));

        // Cancel leaves the table as it was, whatever was done in the dialogs; only the
        // page setup accepted inside has changed the program's setting.
        ImpostazioniBase *settings = GetImpostazioniBase();
        QVERIFY(settings);
        // Set to a known value, so that true afterwards can only come from the check box ticked in
        // the page setup.
        settings->PrintAllBW = false;
        {
            // The answers are queued before the command starts, because the command does not
            // return until its dialogs are closed. The outer dialog is listed first, then those
            // its buttons open. Remaining() at 0 shows that each expected dialog did appear.
            ModalDialogs modal;
            modal.Run<DlgListaCampi>([](DlgListaCampi *dialog) {
                Find<QPushButton>(dialog, "addFieldButton")->click();
                Find<QPushButton>(dialog, "deleteFieldButton")->click();
                dialog->reject();
            });
            modal.Press<DlgNuovoCampo>(QDialogButtonBox::Ok);
            view->ListaCampiModifica();
            modal.Run<DlgListaViste>([](DlgListaViste *dialog) {
                Find<QPushButton>(dialog, "addViewButton")->click();
                Find<QPushButton>(dialog, "editPageFormatButton")->click();
                dialog->reject();
            });
            modal.Run<DlgNuovaVista>([](DlgNuovaVista *dialog) {
                Leave(Find<QLineEdit>(dialog, "nameLineEdit"), QStringLiteral("Gone"));
                Ok(dialog);
            });
            modal.Run<DlgDefTabStampa>([](DlgDefTabStampa *dialog) {
                Find<QCheckBox>(dialog, "printInBlackAndWhiteCheckBox")->setChecked(true);
                Ok(dialog);
            });
            view->ListaVisteModifica();
            QCOMPARE(modal.Remaining(), 0);
        }
        QCOMPARE(transactions->GetStruttura(), start);
        QCOMPARE(history.GetUndoCount(), stepsBefore);
        QVERIFY(settings->PrintAllBW);
        // Back to the value set above, so the tick does not carry over into the page setup opened
        // later.
        settings->PrintAllBW = false;

        // Columns setup: Add "Net amount" of type Amount, OK.
        {
            ModalDialogs modal;
            modal.Run<DlgListaCampi>([](DlgListaCampi *dialog) {
                Find<QPushButton>(dialog, "addFieldButton")->click();
                Ok(dialog);
            });
            modal.Run<DlgNuovoCampo>([](DlgNuovoCampo *dialog) {
                Leave(Find<QLineEdit>(dialog, "nameLineEdit"), QStringLiteral("Net amount"));
                // Selects by the entry's key, not its displayed text; the Datatype check below
                // confirms that this key means Amount.
                Find<KivComboBox>(dialog, "dataTypeComboBox")->setCurrentKey(QStringLiteral("2"));
                Ok(dialog);
            });
            view->ListaCampiModifica();
            QCOMPARE(modal.Remaining(), 0);
        }
        // One step for the whole command, although the column is added to every view.
        QCOMPARE(history.GetUndoCount(), stepsBefore + 1);
        QCOMPARE(history.UndoCaption(), QStringLiteral("Edit view"));
        const StruTabella withColumn = transactions->GetStruttura();
        // The view keeps what the columns setup does not edit.
        StruVista shownBefore, shownAfter;
        start.GetView(shownView, shownBefore);
        withColumn.GetView(shownView, shownAfter);
        QCOMPARE(shownAfter.XmlName, shownBefore.XmlName);
        QCOMPARE(shownAfter.System, shownBefore.System);
        QCOMPARE(shownAfter.Visible, shownBefore.Visible);
        // The column exists in each view under the same number but is visible only in the one
        // being edited. The typed "Net amount" becomes the internal name "NetAmount": the space is
        // dropped and the next letter capitalised.
        for (int i = 0; i < withColumn.GetViewCount(); ++i) {
            const StruVista &each = withColumn.ViewAt(i);
            TipoDefCampo added;
            QVERIFY2(each.GetDefCampo(4096, added), qPrintable(each.Name));
            QCOMPARE(added.Name, QStringLiteral("NetAmount"));
            QCOMPARE(added.DatoCampo.Datatype, int(TipoDatoCampo::Amount));
            if (each.Number == shownView) {
                QVERIFY(added.Visible);
                QCOMPARE(added.Width, 250);
                QCOMPARE(added.DatoCampo.Decimals(), 2);
            } else {
                QVERIFY2(!added.Visible, qPrintable(each.Name));
            }
        }

        // Views setup: Add "Print view", its page setup with 2.5 cm margins, OK.
        {
            ModalDialogs modal;
            // The page setup is opened right after adding, with no selection in between, so it
            // applies to the new view; the margins read back from view 1000 confirm this.
            modal.Run<DlgListaViste>([](DlgListaViste *dialog) {
                Find<QPushButton>(dialog, "addViewButton")->click();
                Find<QPushButton>(dialog, "editPageFormatButton")->click();
                Ok(dialog);
            });
            modal.Run<DlgNuovaVista>([](DlgNuovaVista *dialog) {
                Leave(Find<QLineEdit>(dialog, "nameLineEdit"), QStringLiteral("Print view"));
                Ok(dialog);
            });
            modal.Run<DlgDefTabStampa>([](DlgDefTabStampa *dialog) {
                // The boxes take centimetres while the view stores hundredths of them: 2.5 is read
                // back below as 250. The strings must match the dialog's object names exactly, or
                // Find aborts.
                for (const char *name : {"marginLeftSpinBox", "marginRightSpinBox",
                                         "marginTopSpinBox", "marginBottonSpinBox"})
                    Find<QDoubleSpinBox>(dialog, name)->setValue(2.5);
                Ok(dialog);
            });
            view->ListaVisteModifica();
            QCOMPARE(modal.Remaining(), 0);
        }
        QCOMPARE(history.GetUndoCount(), stepsBefore + 2);
        QCOMPARE(history.UndoCaption(), QStringLiteral("Edit view"));
        const StruTabella withView = transactions->GetStruttura();
        // 1000 is the number of the added view, used below to find it in the reopened file.
        QVERIFY(withView.HasView(1000));

        // Saved and reopened.
        const QString saved = dir.filePath(QStringLiteral("saved.ac2"));
        QVERIFY(FileCartella::SaveAs(*document, saved, false, false));
        {
            // A second holder reads the copy while the first document stays open, because the undo
            // checks below still need its history.
            TestDocumentHolder reopened;
            KivCartella *again = reopened.Open(saved);
            QVERIFY(again);
            auto *againLogic = qobject_cast<ContDoppia *>(again->GetAction());
            QVERIFY(againLogic);
            StruVista print;
            againLogic->GetTabMovimenti()->GetStruttura().GetView(1000, print);
            QCOMPARE(print.Number, 1000);
            QCOMPARE(print.Name, QStringLiteral("Print view"));
            QCOMPARE(print.XmlName, QStringLiteral("PrintView"));
            QCOMPARE(print.DatiStampa.nMargineSinistro, 250);
            QCOMPARE(print.DatiStampa.nMargineDestro, 250);
            QCOMPARE(print.DatiStampa.nMargineSuperiore, 250);
            QCOMPARE(print.DatiStampa.nMargineInferiore, 250);
            TipoDefCampo added;
            // The view was added after the column, so this also shows that a new view receives the
            // existing columns, and that the width survives saving.
            QVERIFY(print.GetDefCampo(4096, added));
            QCOMPARE(added.Width, 250);
        }

        // Deleting the new column in a view's columns setup takes it out of every view and
        // its values out of the rows.
        QString value = QStringLiteral("12.50");
        // Written straight to the table, which adds no undo step: the second Undo below already
        // has to reach withColumn. The value gives the deletion something to remove and the undo
        // something to restore.
        QVERIFY(transactions->SetCampo(0, 4096, value));
        {
            ModalDialogs modal;
            modal.Run<DlgListaViste>([](DlgListaViste *dialog) {
                Find<QPushButton>(dialog, "editFieldsButton")->click();
                Ok(dialog);
            });
            modal.Run<DlgListaCampi>([](DlgListaCampi *dialog) {
                auto *list = Find<QListView>(dialog, "fieldsList");
                // The list shows internal names, so the search uses "NetAmount" and not the typed
                // text. It starts at the first row and stops after one exact hit.
                const QModelIndexList found = list->model()->match(
                    list->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("NetAmount"), 1,
                    Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                // Makes the row both current and selected, so that the delete button acts on this
                // column.
                list->selectionModel()->setCurrentIndex(found.first(),
                                                        QItemSelectionModel::ClearAndSelect);
                Find<QPushButton>(dialog, "deleteFieldButton")->click();
                Ok(dialog);
            });
            view->ListaVisteModifica();
            QCOMPARE(modal.Remaining(), 0);
        }
        const StruTabella withoutColumn = transactions->GetStruttura();
        for (int i = 0; i < withoutColumn.GetViewCount(); ++i)
            QVERIFY2(!withoutColumn.ViewAt(i).HasColumn(4096),
                     qPrintable(withoutColumn.ViewAt(i).Name));
        TipoRiga row;
        transactions->GetRiga(0, row);
        QVERIFY(row.GetCampo(4096).isEmpty());
        // A single undo must bring back both the column in the views and the 12.50 in the row. The
        // row is fetched again afterwards because the earlier GetRiga filled it with the emptied
        // state.
        QVERIFY(history.Undo());
        transactions->GetRiga(0, row);
        QCOMPARE(row.GetCampo(4096), value);
        QCOMPARE(transactions->GetStruttura(), withView);

        // One undo of each step restores the structure before it.
        QVERIFY(history.Undo());
        QCOMPARE(transactions->GetStruttura(), withColumn);
        QVERIFY(history.Undo());
        QCOMPARE(transactions->GetStruttura(), start);
    }

    // A header typed in the views setup is one undo step; undoing it brings back the header
    // the table had, not its internal name.
    void viewsSetupHeaderUndoes()
    {
        ScriptedDialogs dialogs;
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivCartella *document = book.document;
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        KDTabDati *transactions = logic->GetTabMovimenti();
        QVERIFY(transactions);
        transactions->SetName(QStringLiteral("Bookings"));
        // SetName changes the header and leaves GetName alone. The two must differ here, or the
        // undo check could not tell a restored header from the internal name.
        QVERIFY(transactions->GetName() != QStringLiteral("Bookings"));
        ContaBaseWindow window(document);
        auto *view =
            qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0));
        QVERIFY(view);
        {
            ModalDialogs modal;
            modal.Run<DlgListaViste>([](DlgListaViste *dialog) {
                auto *header = Find<QLineEdit>(dialog, "tableHeaderLineEdit");
                // The dialog has to start from the header, not the internal name, since this text
                // is what the user edits.
                QCOMPARE(header->text(), QStringLiteral("Bookings"));
                Leave(header, QStringLiteral("Entries"));
                Ok(dialog);
            });
            view->ListaVisteModifica();
            QCOMPARE(modal.Remaining(), 0);
        }
        QCOMPARE(transactions->GetDisplayName(), QStringLiteral("Entries"));
        StoriaUndo &history = document->GetStoriaUndo();
        QCOMPARE(history.UndoCaption(), QStringLiteral("Edit view"));
        QVERIFY(history.Undo());
        QCOMPARE(transactions->GetHeaderName(), QStringLiteral("Bookings"));
        // Redo must bring back the typed header, so the step has to hold both the old and the new
        // text.
        QVERIFY(history.Redo());
        QCOMPARE(transactions->GetHeaderName(), QStringLiteral("Entries"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestTableStructureEndToEnd)

#include "tst_tablestructure_endtoend.moc"
