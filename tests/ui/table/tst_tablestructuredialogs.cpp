// The dialogs that shape a table: New column, New view, Columns setup, Page setup and Views
// setup, driven offscreen without their own modal loops; the dialogs opened inside the
// columns and views setup are answered by ModalDialogs.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"

#include "appglobals.h"
#include "dlgdeftabstampa.h"
#include "dlglistacampi.h"
#include "dlglistaviste.h"
#include "dlgnuovocampo.h"
#include "impostazionibase.h"
#include "kivcombobox.h"
#include "msgmgr.h"
#include "strutabella.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QValidator>

#include <memory>

namespace {

// The tests compare these texts with the whole list from Messages(), so a second, unexpected
// message makes the comparison fail as well as a missing one.
const QString kNameTaken = QStringLiteral("Name is empty or already exists");
const QString kXmlNameTaken = QStringLiteral("Name Xml is empty or already exists");

// The id is what tells columns apart in these tests, since names and positions change. View()
// numbers its columns from 1, and the New column tests pass 4096, the id that the columns setup
// gives to the first added column in columnsAddInsertsBeforeTheCurrentRow.
TipoDefCampo Column(const QString &name, int id, int type = TipoDatoCampo::Text)
{
    TipoDefCampo column(name, id, TipoDatoCampo(type), 300);
    return column;
}

// Name and XmlName start out equal, so a test that renames one of them can tell which was changed.
// Column ids are the starting position plus one: in a view of A to E, B has id 2 and keeps it
// after a move, which lets a test find it with GetDefCampo(2, ...).
StruVista View(const QString &name, int number, const QStringList &columns)
{
    StruVista view;
    view.Name = name;
    view.XmlName = name;
    view.Number = number;
    for (int i = 0; i < columns.size(); ++i)
        view.InsertColumn(Column(columns.at(i), i + 1));
    return view;
}

// Looks through the whole widget tree for a child with this object name and class. A wrong name or
// class ends the program through qFatal, so callers can use the pointer without a test for null.
// The widget still belongs to the dialog and must not be deleted or used after it.
template <typename T> T *Child(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// QLineEdit sends textEdited for user input only, not for setText, so the signal is sent by hand
// to reach slots that wait for real typing. Tests that call setText alone do so to leave a field
// changed without that signal.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

// Adds the signal a line edit sends on Return or on losing the focus. No focus moves in these
// tests, so without it the checks a dialog runs on leaving a field would not start.
void TypeAndLeave(QLineEdit *edit, const QString &text)
{
    Type(edit, text);
    emit edit->editingFinished();
}

// click() does nothing on a disabled button, so a test that expects no effect passes whether the
// button is disabled or its handler declines.
void Click(QWidget *dialog, const char *button)
{
    Child<QPushButton>(dialog, button)->click();
}

// Goes through the real button, so the dialog's own checks run before it closes. The dialogs are
// not started with exec(), so the outcome is read from result(), which stays at Rejected (0) until
// the dialog is accepted.
void PressOk(QWidget *dialog)
{
    Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Returns the texts queued since the last call and empties the queue, so each check sees only the
// messages of the step before it. Calling it twice in a row gives an empty second list.
QStringList Messages()
{
    QStringList texts;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        texts << messages->GetMessage(id).GetFullText(false, false);
    messages->ClearList(true);
    return texts;
}

QListView *List(QWidget *dialog, const char *name)
{
    return Child<QListView>(dialog, name);
}

// Gives access to the items themselves, whose check states and drag data the tests set directly.
// It relies on the dialogs using a QStandardItemModel, because the cast gives null for another
// model class.
QStandardItemModel *Items(QListView *list)
{
    return qobject_cast<QStandardItemModel *>(list->model());
}

// Reads the texts as shown, so in the views setup they include the "* " in front of the active
// view.
QStringList Listed(QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

// Goes through the selection model so that the dialog gets the same change signals as from a
// click. ClearAndSelect keeps the selected row and the current row the same.
void SetCurrentRow(QListView *list, int row)
{
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect);
}

// The -1 stands for no current row, as after the only column has been deleted.
int CurrentRow(QListView *list)
{
    const QModelIndex current = list->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Names of the columns in list order, deleted ones included as "(deleted)".
QStringList Order(const StruVista &columns)
{
    QStringList names;
    // At() counts stored positions, deleted columns included, while the list in the dialog leaves
    // them out. Comparing Order() with Listed() therefore shows where a deleted column ended up
    // after a move.
    for (int i = 0; i < columns.GetCount(); ++i)
        names << (columns.At(i).ToRemove ? QStringLiteral("(deleted)") : columns.At(i).Name);
    return names;
}

// Columns A to E with C deleted: the list holds five, the dialog lists four.
StruVista WithDeletedColumn()
{
    StruVista view = View(QStringLiteral("Main"), 1,
                          {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D"), QStringLiteral("E")});
    // This is a copy, so the changes reach the view only through SetDefCampo below. ToRemove with
    // empty names is the state columnsDelete finds after the delete button, and C keeps its place
    // at position 2 between B and D.
    TipoDefCampo c = view.At(2);
    c.ToRemove = true;
    c.Name.clear();
    c.XmlName.clear();
    view.SetDefCampo(c, false);
    return view;
}

// Views Main (1, system, active), Second (2) and Third (3, hidden).
StruTabella Views()
{
    const QStringList columns{QStringLiteral("Date"), QStringLiteral("Description"),
                              QStringLiteral("Amount")};
    StruTabella structure;
    StruVista main = View(QStringLiteral("Main"), 1, columns);
    main.System = true;
    structure.StoreView(main);
    structure.StoreView(View(QStringLiteral("Second"), 2, columns));
    StruVista third = View(QStringLiteral("Third"), 3, columns);
    third.Visible = false;
    structure.StoreView(third);
    // Takes a view number, not a list row: Main is number 1 and stands in row 0.
    structure.SetCurrentView(1);
    return structure;
}

// A QDialog can be neither copied nor moved, so the caller gets ownership through a unique_ptr.
// The second name, "Movimenti", is the one that comes back in the title of the columns setup
// opened from this dialog.
std::unique_ptr<DlgListaViste> ViewsDialog(const StruTabella &structure)
{
    return std::make_unique<DlgListaViste>(structure, QStringLiteral("Transactions"),
                                           QStringLiteral("Movimenti"),
                                           QStringLiteral("Transactions"));
}

} // namespace

// Each test builds its own StruVista or StruTabella, opens a dialog on it without exec(), and
// works the child widgets by object name. The New column and New view dialogs write into the
// object passed by pointer; the setup dialogs work on their own data, read back through their
// getters. Where a button opens a second dialog, its answer has to be registered with ModalDialogs
// before the click, because the click returns only when that dialog has closed. The message list
// is shared by the tests.
class TableStructureDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test. The messages still reach the manager's list, which is
    // where Messages() reads them.
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }
    // Runs before each test and each data row. A failed QCOMPARE leaves its test at once and may
    // leave messages unread, which would otherwise turn up in the next test.
    void init() { ToolMgr::GetMsgMgr()->ClearList(true); }

    // ---- New column ----------------------------------------------------------------------

    void newColumnFillsXmlNameOnce()
    {
        // The first real change of the name is copied to the Xml name, and later changes are not.
        // The steps are: unchanged name, no copy; "Net amount", copied; "Gross amount", no copy.
        StruVista columns = View(QStringLiteral("Main"), 1, {QStringLiteral("Date")});
        TipoDefCampo column = Column(QStringLiteral("NewColumn"), 4096);
        DlgNuovoCampo dialog(&column, &columns);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New column [Main]"));
        auto *name = Child<QLineEdit>(&dialog, "nameLineEdit");
        auto *xmlName = Child<QLineEdit>(&dialog, "xmlNameLineEdit");
        // The proposed name comes up fully selected, so the first key typed replaces it.
        QCOMPARE(name->selectedText(), QStringLiteral("NewColumn"));
        QCOMPARE(xmlName->text(), QStringLiteral("NewColumn"));
        // Leaving the field unchanged keeps the mark: the first real change still fills.
        emit name->editingFinished();
        // A marker value: had the unchanged name been copied on leaving the field, this would read
        // "NewColumn" again.
        xmlName->setText(QStringLiteral("Kept"));
        emit name->editingFinished();
        QCOMPARE(xmlName->text(), QStringLiteral("Kept"));
        // The copy replaces even a text already standing in the Xml field, here "Kept".
        TypeAndLeave(name, QStringLiteral("Net amount"));
        QCOMPARE(xmlName->text(), QStringLiteral("Net amount"));
        TypeAndLeave(name, QStringLiteral("Gross amount"));
        QCOMPARE(xmlName->text(), QStringLiteral("Net amount"));
    }

    void newColumnTypeDefaults_data()
    {
        // The type is both the key of the data type combo box and the number expected in Datatype.
        // The other three columns are the expected results and are read by name in the QTEST
        // lines.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("decimals");
        // Widths in hundredths of a cm; Number and Amount right-aligned with 2 decimals;
        // the others keep the prepared alignment (0) and decimals (0).
        QTest::newRow("Text") << 0 << 300 << 0 << 0;
        QTest::newRow("Number") << 1 << 250 << 1 << 2;
        QTest::newRow("Amount") << 2 << 250 << 1 << 2;
        QTest::newRow("Date") << 3 << 300 << 0 << 0;
        QTest::newRow("Time") << 4 << 100 << 0 << 0;
        QTest::newRow("True/False") << 5 << 100 << 0 << 0;
    }

    void newColumnTypeDefaults()
    {
        // Only the input is fetched here, since QTEST looks up the expected value of the current
        // row itself.
        QFETCH(int, type);
        StruVista columns = View(QStringLiteral("Main"), 1, {QStringLiteral("Date")});
        TipoDefCampo column = Column(QStringLiteral("NewColumn"), 4096);
        // Set before the dialog opens, to show that choosing a type and filling in its defaults
        // leaves the rounding method alone.
        column.DatoCampo.Rounding.method = CArrotonda::ARROT_HALF_EVEN;
        DlgNuovoCampo dialog(&column, &columns);
        TypeAndLeave(Child<QLineEdit>(&dialog, "nameLineEdit"), QStringLiteral("Net amount"));
        Child<KivComboBox>(&dialog, "dataTypeComboBox")->setCurrentKey(QString::number(type));
        PressOk(&dialog);
        // result() returns an int, and QCOMPARE needs both sides to have the same type, hence the
        // cast of the enum value.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // One typed text is stored in two forms. Name and XmlName get the identifier, without the
        // blank and with the next letter in upper case; header and description keep "Net amount"
        // as typed. The Xml name was never typed: it comes from the copy on the first name change.
        QCOMPARE(column.Name, QStringLiteral("NetAmount"));
        QCOMPARE(column.XmlName, QStringLiteral("NetAmount"));
        QCOMPARE(column.Header1, QStringLiteral("Net amount"));
        QCOMPARE(column.Description, QStringLiteral("Net amount"));
        QCOMPARE(column.DatoCampo.Datatype, type);
        QTEST(column.Width, "width");
        QTEST(column.Alignment, "alignment");
        QTEST(column.DatoCampo.Decimals(), "decimals");
        QCOMPARE(int(column.DatoCampo.Rounding.method), int(CArrotonda::ARROT_HALF_EVEN));
    }

    void newColumnRefusesNamesInTheirStoredForm_data()
    {
        // In each row just one of the two fields is wrong, so the message shows which check
        // refused it. The table already has a column NetAmount, and both names are compared after
        // conversion to an identifier.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("xmlName");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty Xml name") << "Gross amount" << "" << kXmlNameTaken;
        // "net amount" is stored as NetAmount, which a column has already.
        QTest::newRow("same identifier") << "net amount" << "Other" << kNameTaken;
        // Nothing is left of "- - -" once it is turned into an identifier, so it is refused like
        // an empty name although the field is not empty.
        QTest::newRow("no identifier") << "- - -" << "Other" << kNameTaken;
        QTest::newRow("same Xml identifier") << "Other" << "net amount" << kXmlNameTaken;
    }

    void newColumnRefusesNamesInTheirStoredForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, xmlName);
        QFETCH(QString, message);
        StruVista columns = View(QStringLiteral("Main"), 1, {QStringLiteral("NetAmount")});
        TipoDefCampo column = Column(QStringLiteral("NewColumn"), 4096);
        // The dialog holds a pointer to the caller's column. This copy shows that a refused OK has
        // written nothing into it, not even the field that was valid.
        const TipoDefCampo before = column;
        DlgNuovoCampo dialog(&column, &columns);
        // The fields are set without editingFinished, so the refusal has to come from OK itself
        // and not from leaving a field.
        Child<QLineEdit>(&dialog, "nameLineEdit")->setText(name);
        Child<QLineEdit>(&dialog, "xmlNameLineEdit")->setText(xmlName);
        PressOk(&dialog);
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(column, before);
    }

    void newColumnKeepsALongNameWhole()
    {
        StruVista columns = View(QStringLiteral("Main"), 1, {QStringLiteral("Date")});
        TipoDefCampo column = Column(QStringLiteral("NewColumn"), 4096);
        DlgNuovoCampo dialog(&column, &columns);
        // One "a" and 999 "b" make 1000 characters without a blank, so the identifier must be as
        // long as the text. Only its length is compared because the first letter can change case,
        // as "net amount" becomes NetAmount, while the header must match exactly.
        const QString name = QStringLiteral("a") + QString(999, QLatin1Char('b'));
        Child<QLineEdit>(&dialog, "nameLineEdit")->setText(name);
        Child<QLineEdit>(&dialog, "xmlNameLineEdit")->setText(name);
        PressOk(&dialog);
        QCOMPARE(column.Name.size(), 1000);
        QCOMPARE(column.Header1, name);
    }

    // ---- New view ------------------------------------------------------------------------

    void newViewNameAsTypedXmlNameAsIdentifier()
    {
        StruTabella structure = Views();
        // The view comes in already named Main and numbered 1000, as a copy of an existing view
        // would. The inner block destroys the dialog before the last checks, so the names they
        // read must be in the view itself.
        StruVista view = View(QStringLiteral("Main"), 1000, {QStringLiteral("Date")});
        {
            DlgNuovaVista dialog(&view, &structure);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("New view"));
            // The name of the copied view is not offered, so the user has to enter one.
            QVERIFY(Child<QLineEdit>(&dialog, "nameLineEdit")->text().isEmpty());
            // Another view has this name, ignoring case.
            Child<QLineEdit>(&dialog, "nameLineEdit")->setText(QStringLiteral("second"));
            Child<QLineEdit>(&dialog, "xmlNameLineEdit")->setText(QStringLiteral("x"));
            PressOk(&dialog);
            QCOMPARE(Messages(), QStringList{kNameTaken});
            // The outer blanks are deliberate: the copy into the Xml field takes the text as
            // typed, and the conversion to an identifier comes only with OK.
            TypeAndLeave(Child<QLineEdit>(&dialog, "nameLineEdit"), QStringLiteral(" Print view "));
            QCOMPARE(Child<QLineEdit>(&dialog, "xmlNameLineEdit")->text(), QStringLiteral(" Print view "));
            // The name change has just filled this field, so it is emptied to get an OK with a
            // valid name and no Xml name.
            Child<QLineEdit>(&dialog, "xmlNameLineEdit")->clear();
            PressOk(&dialog);
            QCOMPARE(Messages(), QStringList{kXmlNameTaken});
            // After two refused OKs the caller's view still has its old name.
            QCOMPARE(view.Name, QStringLiteral("Main"));
            Child<QLineEdit>(&dialog, "xmlNameLineEdit")->setText(QStringLiteral("Print view"));
            PressOk(&dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // View names differ from column names here: a view keeps its name exactly as typed, outer
        // blanks included, and only its Xml name becomes an identifier, PrintView.
        QCOMPARE(view.Name, QStringLiteral(" Print view "));
        QCOMPARE(view.XmlName, QStringLiteral("PrintView"));
    }

    // ---- Columns setup -------------------------------------------------------------------

    void columnsNamesAreCheckedAndStoredAsIdentifiers()
    {
        StruVista view = View(QStringLiteral("Main"), 1,
                              {QStringLiteral("Date"), QStringLiteral("Notes"),
                               QStringLiteral("Amount")});
        // The 1 selects the column shown on opening, Notes in the second row.
        DlgListaCampi dialog(view, 1, QStringLiteral("Transactions"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Columns setup [Transactions - Main]"));
        QListView *list = List(&dialog, "fieldsList");
        auto *name = Child<QLineEdit>(&dialog, "nameLineEdit");
        QCOMPARE(name->text(), QStringLiteral("Notes"));
        TypeAndLeave(name, QStringLiteral("net amount"));
        // The new name is in the list and in GetListaCampi() as soon as the field is left, before
        // any OK.
        QCOMPARE(Listed(list), (QStringList{"Date", "NetAmount", "Amount"}));
        QCOMPARE(dialog.GetListaCampi().At(1).Name, QStringLiteral("NetAmount"));
        QVERIFY(Messages().isEmpty());

        // Another column: "net amount" is the stored name of Notes now, "- - -" no name.
        SetCurrentRow(list, 2);
        // Both refusals have to undo the field: it goes back to the stored name Amount, and
        // neither the list nor the stored columns change.
        for (const QString &typed : {QStringLiteral("net amount"), QStringLiteral("- - -")}) {
            TypeAndLeave(name, typed);
            QCOMPARE(Messages(), QStringList{kNameTaken});
            QCOMPARE(name->text(), QStringLiteral("Amount"));
            QCOMPARE(Order(dialog.GetListaCampi()), (QStringList{"Date", "NetAmount", "Amount"}));
        }
        // The renamed column kept its Xml name.
        TypeAndLeave(Child<QLineEdit>(&dialog, "xmlNameLineEdit"), QStringLiteral("notes"));
        // The comparison ignores case, so "notes" collides with the Xml name Notes.
        QCOMPARE(Messages(), QStringList{kXmlNameTaken});
        QCOMPARE(dialog.GetListaCampi().At(2).XmlName, QStringLiteral("Amount"));
    }

    void columnsOkKeepsTheDialogOpenUntilTheEditsSave()
    {
        StruVista view = View(QStringLiteral("Main"), 1,
                              {QStringLiteral("Date"), QStringLiteral("Notes")});
        DlgListaCampi dialog(view, 1, QStringLiteral("Transactions"));
        // Neither edit in this test is followed by leaving the field, so both are still pending
        // when OK is pressed and OK has to save them. "date" collides with Date when case is
        // ignored, and the valid header must survive the refusal for the second try.
        Type(Child<QLineEdit>(&dialog, "headerLineEdit"), QStringLiteral("My notes"));
        Child<QLineEdit>(&dialog, "nameLineEdit")->setText(QStringLiteral("date"));
        PressOk(&dialog);
        QCOMPARE(Messages(), QStringList{kNameTaken});
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(Child<QLineEdit>(&dialog, "headerLineEdit")->text(), QStringLiteral("My notes"));
        Child<QLineEdit>(&dialog, "nameLineEdit")->setText(QStringLiteral("Remarks"));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const TipoDefCampo notes = dialog.GetListaCampi().At(1);
        QCOMPARE(notes.Name, QStringLiteral("Remarks"));
        QCOMPARE(notes.Header1, QStringLiteral("My notes"));
    }

    void columnsAddProposesAFreeName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("proposed");
        // The proposal starts from NewColumn and adds the first free number: NewColumn and
        // NewColumn1 are taken, so NewColumn2 is next.
        QTest::newRow("two taken") << QStringList{"Date", "NewColumn", "NewColumn1"} << "NewColumn2";
        // The check for a free name ignores case like the one in the dialog; otherwise the
        // proposed NewColumn would be refused on OK.
        QTest::newRow("lower case") << QStringList{"Date", "newcolumn"} << "NewColumn1";
    }

    void columnsAddProposesAFreeName()
    {
        QFETCH(QStringList, names);
        DlgListaCampi dialog(View(QStringLiteral("Main"), 1, names), 0, QStringLiteral("T"));
        QString proposed;
        ModalDialogs modal;
        // Registered before the click, and run while the click is still waiting for the New column
        // dialog. If that dialog did not open, proposed would stay empty and the comparison would
        // fail.
        modal.Run<DlgNuovoCampo>([&](DlgNuovoCampo *shown) {
            proposed = Child<QLineEdit>(shown, "nameLineEdit")->text();
            shown->reject();
        });
        Click(&dialog, "addFieldButton");
        QTEST(proposed, "proposed");
        // The rejected dialog must leave no column behind, so the count is still that of the names
        // given.
        QCOMPARE(dialog.GetListaCampi().GetCount(), names.size());
    }

    void columnsAddInsertsBeforeTheCurrentRow()
    {
        StruVista view = WithDeletedColumn();
        DlgListaCampi dialog(view, 2, QStringLiteral("T"));
        QListView *list = List(&dialog, "fieldsList");
        QCOMPARE(CurrentRow(list), 2); // D: rows skip the deleted C
        ModalDialogs modal;
        // OK is pressed without typing, so the proposed name NewColumn is accepted.
        modal.Press<DlgNuovoCampo>(QDialogButtonBox::Ok);
        Click(&dialog, "addFieldButton");
        // The new column takes row 2, pushes D down and becomes the current row. Its id is 4096
        // although the existing ids only run from 1 to 5.
        QCOMPARE(Listed(list), (QStringList{"A", "B", "NewColumn", "D", "E"}));
        QCOMPARE(CurrentRow(list), 2);
        QCOMPARE(Child<QLabel>(&dialog, "ncdLabelValue")->text(), QStringLiteral("4096"));

        // Without a current row there is nothing to insert before, so the next column goes to the
        // end of the list.
        list->selectionModel()->clearCurrentIndex();
        modal.Run<DlgNuovoCampo>([](DlgNuovoCampo *shown) {
            TypeAndLeave(Child<QLineEdit>(shown, "nameLineEdit"), QStringLiteral("Net amount"));
            Child<KivComboBox>(shown, "dataTypeComboBox")->setCurrentKey(QStringLiteral("2"));
            PressOk(shown);
        });
        Click(&dialog, "addFieldButton");
        QCOMPARE(Listed(list).last(), QStringLiteral("NetAmount"));
        TipoDefCampo added;
        // The second added column gets the next id, 4097. Its width of 250 is the default for key
        // 2, Amount, which shows that the values from the New column dialog reach the stored
        // column.
        QVERIFY(dialog.GetListaCampi().GetDefCampo(4097, added));
        QCOMPARE(added.Width, 250);
        QCOMPARE(added.Header1, QStringLiteral("Net amount"));
    }

    void columnsAddWithEveryIdUsedBeeps()
    {
        StruVista view = View(QStringLiteral("Main"), 1, {QStringLiteral("Date")});
        // The last id is included: leaving it out would keep one id free, and the New column
        // dialog would open.
        for (int id = StruVista::PrimaColonnaUtente; id <= StruVista::UltimaColonnaUtente; ++id)
            view.InsertColumn(Column(QStringLiteral("C%1").arg(id), id));
        DlgListaCampi dialog(view, 0, QStringLiteral("T"));
        ScriptedDialogs dialogs;
        Click(&dialog, "addFieldButton"); // no New column dialog may open
        QCOMPARE(dialogs.BeepCount(), 1);
        QCOMPARE(dialog.GetListaCampi().GetCount(), view.GetCount());
    }

    void columnsDelete()
    {
        StruVista view = View(QStringLiteral("Main"), 1,
                              {QStringLiteral("Date"), QStringLiteral("Notes"),
                               QStringLiteral("Amount")});
        // At() is copied into a local column here, so the System mark has to be stored back with
        // SetDefCampo before the dialog is built.
        TipoDefCampo date = view.At(0);
        date.System = true;
        view.SetDefCampo(date, false);
        DlgListaCampi dialog(view, 0, QStringLiteral("T"));
        QListView *list = List(&dialog, "fieldsList");
        Click(&dialog, "deleteFieldButton");
        QCOMPARE(Messages(), QStringList{QStringLiteral("System column: cannot delete")});
        QCOMPARE(Listed(list).size(), 3);

        // Deleting the last row leaves nothing below it, so the row above, Notes at 1, becomes
        // current.
        SetCurrentRow(list, 2);
        Click(&dialog, "deleteFieldButton");
        QCOMPARE(Listed(list), (QStringList{"Date", "Notes"}));
        QCOMPARE(CurrentRow(list), 1);
        const StruVista columns = dialog.GetListaCampi();
        // A deleted column leaves the list but not the stored columns: the count stays at 3, and
        // the entry is marked, unnamed and hidden. Code that walks the stored columns therefore
        // has to skip entries with ToRemove.
        QCOMPARE(columns.GetCount(), 3);
        QVERIFY(columns.At(2).ToRemove);
        QVERIFY(columns.At(2).Name.isEmpty());
        QVERIFY(!columns.At(2).Visible);

        // The only column may be deleted, unlike the only view in viewsLastViewStays. The list is
        // then empty and has no current row.
        DlgListaCampi single(View(QStringLiteral("Main"), 1, {QStringLiteral("Notes")}), 0,
                             QStringLiteral("T"));
        Click(&single, "deleteFieldButton");
        QVERIFY(Listed(List(&single, "fieldsList")).isEmpty());
        QCOMPARE(CurrentRow(List(&single, "fieldsList")), -1);
    }

    void columnsMovesCountListedColumns()
    {
        DlgListaCampi dialog(WithDeletedColumn(), 0, QStringLiteral("T"));
        QListView *list = List(&dialog, "fieldsList");
        ScriptedDialogs dialogs;
        // Moving up from the first row and down from the last must leave the order alone, and do
        // so without a beep.
        Click(&dialog, "moveUpButton"); // first row
        SetCurrentRow(list, 3);
        Click(&dialog, "moveDownButton"); // last row
        QCOMPARE(Listed(list), (QStringList{"A", "B", "D", "E"}));
        QCOMPARE(dialogs.BeepCount(), 0);

        // B stands at stored position 1, the deleted C at 2 and D at 3. One step down in the list
        // therefore passes two stored positions; a step of one would only swap B with C, and the
        // list would look unchanged.
        SetCurrentRow(list, 1);
        Click(&dialog, "moveDownButton");
        QCOMPARE(Listed(list), (QStringList{"A", "D", "B", "E"}));
        QCOMPARE(CurrentRow(list), 2);
        QCOMPARE(Order(dialog.GetListaCampi()), (QStringList{"A", "(deleted)", "D", "B", "E"}));
        // A step up passes over the deleted column in the same way, so B is back before D.
        Click(&dialog, "moveUpButton");
        QCOMPARE(Listed(list), (QStringList{"A", "B", "D", "E"}));
    }

    // A move, and the width box of a column wider than it, keep the edits typed.
    void columnsMoveAndWideColumnKeepEdits()
    {
        DlgListaCampi dialog(WithDeletedColumn(), 0, QStringLiteral("T"));
        QListView *list = List(&dialog, "fieldsList");
        auto *header = Child<QLineEdit>(&dialog, "headerLineEdit");
        SetCurrentRow(list, 1);
        // The header is typed but the field is not left, so the edit is still pending when the row
        // moves.
        Type(header, QStringLiteral("Bnew"));
        Click(&dialog, "moveUpButton");
        QCOMPARE(Listed(list), (QStringList{"B", "A", "D", "E"}));
        QCOMPARE(header->text(), QStringLiteral("Bnew"));
        // A second edit after the move. OK must store both in B, which now stands in row 0.
        Child<QCheckBox>(&dialog, "wrapTextCheckBox")->click();
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        TipoDefCampo b;
        // Looked up by id, because B is no longer at its old position; View() gave it id 2.
        QVERIFY(dialog.GetListaCampi().GetDefCampo(2, b));
        QCOMPARE(b.Header1, QStringLiteral("Bnew"));
        QVERIFY(b.WrapText);

        StruVista view = View(QStringLiteral("Main"), 1, {QStringLiteral("Amount")});
        TipoDefCampo amount = view.At(0);
        amount.Width = 15000; // 150 cm, beyond the box
        view.SetDefCampo(amount, false);
        DlgListaCampi wide(view, 0, QStringLiteral("T"));
        // Editing the header makes OK save the column while the width box shows a limited value.
        // If the box were written back, 15000 would become 9999.
        Type(Child<QLineEdit>(&wide, "headerLineEdit"), QStringLiteral("Sum"));
        PressOk(&wide);
        QCOMPARE(wide.GetListaCampi().At(0).Header1, QStringLiteral("Sum"));
        QCOMPARE(wide.GetListaCampi().At(0).Width, 15000);
    }

    void columnsDropCountsListedColumns()
    {
        DlgListaCampi dialog(WithDeletedColumn(), 0, QStringLiteral("T"));
        QListView *list = List(&dialog, "fieldsList");
        QStandardItemModel *items = Items(list);
        // As the view drives an internal move: a copy of A dropped before E (row 3), then
        // the original taken out.
        std::unique_ptr<QMimeData> data(items->mimeData({items->index(0, 0)}));
        // Row 3 counts the list before the original is removed: the copy goes in as A, B, D, A, E,
        // and taking out row 0 leaves B, D, A, E.
        QVERIFY(items->dropMimeData(data.get(), Qt::MoveAction, 3, 0, QModelIndex()));
        QVERIFY(items->removeRows(0, 1));
        // Lets events posted during the drop run before the list and the stored order are read.
        QCoreApplication::processEvents();
        QCOMPARE(Listed(list), (QStringList{"B", "D", "A", "E"}));
        // The stored order has to follow the list while the deleted C, which no row shows, keeps
        // its place between B and D.
        QCOMPARE(Order(dialog.GetListaCampi()), (QStringList{"B", "(deleted)", "D", "A", "E"}));
    }

    void columnsWidthVisibleAndSystemColumns()
    {
        StruVista view = View(QStringLiteral("Main"), 1,
                              {QStringLiteral("Date"), QStringLiteral("Notes"),
                               QStringLiteral("Amount")});
        TipoDefCampo date = view.At(0);
        date.System = true;
        date.SystemProtected = true;
        view.SetDefCampo(date, false);
        TipoDefCampo amount = view.At(2);
        amount.Width = 15000; // 150 cm, beyond the box
        view.SetDefCampo(amount, false);
        DlgListaCampi dialog(view, 0, QStringLiteral("T"));
        QListView *list = List(&dialog, "fieldsList");
        auto *width = Child<QDoubleSpinBox>(&dialog, "widthDoubleSpinBox");
        // For this system column only the base tab is closed; the display tab stays open, so its
        // width and visibility can still be changed.
        QVERIFY(!Child<QWidget>(&dialog, "tab_base")->isEnabled());
        QVERIFY(Child<QWidget>(&dialog, "tab_display")->isEnabled());
        QVERIFY(!Child<QCheckBox>(&dialog, "protectedCheckBox")->isEnabled());

        SetCurrentRow(list, 1);
        QVERIFY(Child<QWidget>(&dialog, "tab_base")->isEnabled());
        QVERIFY(Child<QCheckBox>(&dialog, "protectedCheckBox")->isEnabled());
        // Moving to another row saves this width. 1.15 times 100 gives slightly less than 115 in
        // double precision, so cutting off the decimals would store 114; the expected 115 needs
        // rounding.
        width->setValue(1.15);
        SetCurrentRow(list, 2);
        QCOMPARE(width->value(), 99.99); // shown clamped
        SetCurrentRow(list, 1);
        QCOMPARE(width->value(), 1.15);
        QCOMPARE(dialog.GetListaCampi().At(1).Width, 115);
        // Untouched, the wide column keeps its stored width.
        QCOMPARE(dialog.GetListaCampi().At(2).Width, 15000);

        // Unchecking the item in the list has to reach both the check box of the shown column and
        // the stored column at once.
        Items(list)->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(!Child<QCheckBox>(&dialog, "visibleCheckBox")->isChecked());
        QVERIFY(!dialog.GetListaCampi().At(1).Visible);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetListaCampi().At(2).Width, 15000);
    }

    void columnsBoundsAreStoredNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("state");
        QTest::newRow("plain") << "-12.5" << int(QValidator::Acceptable);
        // Invalid is stricter than Intermediate: a line edit refuses the key, so neither an
        // exponent nor a comma can be entered.
        QTest::newRow("exponent") << "1e5" << int(QValidator::Invalid);
        QTest::newRow("comma") << "1,5" << int(QValidator::Invalid);
    }

    void columnsBoundsAreStoredNumbers()
    {
        QFETCH(QString, typed);
        DlgListaCampi dialog(View(QStringLiteral("Main"), 1, {QStringLiteral("A")}), 0,
                             QStringLiteral("T"));
        for (const char *name : {"maxValueLineEdit", "minValueLineEdit"}) {
            // validate() takes text and position by reference and may change them, so each field
            // gets a fresh copy.
            QString text = typed;
            int position = text.size();
            QTEST(int(Child<QLineEdit>(&dialog, name)->validator()->validate(text, position)),
                  "state");
        }
    }

    // ---- Page setup ----------------------------------------------------------------------

    void pageSetupZoom_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("uncheck");
        QTest::addColumn<int>("written");
        // The sign of the stored zoom carries the shrink option and its size the percentage: -150
        // is shown as 150 with the box checked. Unchecking it writes 150, leaving it checked
        // writes -150 again.
        QTest::newRow("shrink unchecked") << -150 << true << 150 << true << 150;
        QTest::newRow("shrink kept") << -150 << true << 150 << false << -150;
        // Values outside the limits of the box are replaced even if nobody touches it: 0 is shown
        // and written as 20, 500 as 400.
        QTest::newRow("zero") << 0 << false << 20 << false << 20;
        QTest::newRow("too big") << 500 << false << 400 << false << 400;
    }

    void pageSetupZoom()
    {
        // Only the inputs are fetched; shrink, shown and written are expected results for QTEST.
        QFETCH(int, stored);
        QFETCH(bool, uncheck);
        DatiDefTabStampa setup;
        setup.nZoom = stored;
        DlgDefTabStampa dialog(setup, false, QStringLiteral("Accounts"));
        auto *shrink = Child<QCheckBox>(&dialog, "shrinkToPageWidthCheckBox");
        QTEST(shrink->isChecked(), "shrink");
        QTEST(Child<QSpinBox>(&dialog, "zoomSpinBox")->value(), "shown");
        if (uncheck)
            shrink->setChecked(false);
        PressOk(&dialog);
        QTEST(dialog.GetDatiDefTabStampa().nZoom, "written");
    }

    void pageSetupMargins_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("stored");
        // cm x 10 = mm, x 10 again = tenths of a mm, in single precision rounded up.
        QTest::newRow("2.5 cm") << 2.5 << 250;
        QTest::newRow("1.1 cm") << 1.1 << 110;
        // Zero is a valid margin and is not raised to a minimum.
        QTest::newRow("0 cm") << 0.0 << 0;
    }

    void pageSetupMargins()
    {
        QFETCH(double, typed);
        DlgDefTabStampa dialog(DatiDefTabStampa(), false, QString());
        // The names have to match the object names in the dialog letter for letter,
        // "marginBottonSpinBox" included, or Child() ends the program. All four boxes get the same
        // value here; pageSetupRoundTripAndCancel uses different ones for left and bottom.
        for (const char *name :
             {"marginLeftSpinBox", "marginRightSpinBox", "marginTopSpinBox", "marginBottonSpinBox"})
            Child<QDoubleSpinBox>(&dialog, name)->setValue(typed);
        PressOk(&dialog);
        const DatiDefTabStampa setup = dialog.GetDatiDefTabStampa();
        QTEST(setup.nMargineSinistro, "stored");
        QTEST(setup.nMargineDestro, "stored");
        QTEST(setup.nMargineSuperiore, "stored");
        QTEST(setup.nMargineInferiore, "stored");
    }

    void pageSetupRoundTripAndCancel()
    {
        DatiDefTabStampa setup;
        // 105 is shown as 1.05 cm and must come back as 105, so opening the dialog and pressing OK
        // does not shift a margin.
        setup.nMargineSinistro = 105;
        setup.nMargineInferiore = 250;
        setup.testi[DatiDefTabStampa::intestazioneSinistra] = QStringLiteral("left");
        setup.flags[DatiDefTabStampa::griglia] = true;
        setup.stampaOrizzontale = true;
        {
            // The second argument is the black and white setting. It is kept apart from the page
            // setup data, so it has its own getter and is not covered by the comparison with
            // setup.
            DlgDefTabStampa dialog(setup, true, QStringLiteral("Accounts"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Page Setup [Accounts]"));
            QCOMPARE(Child<QDoubleSpinBox>(&dialog, "marginLeftSpinBox")->value(), 1.05);
            QCOMPARE(Child<QDoubleSpinBox>(&dialog, "marginBottonSpinBox")->value(), 2.5);
            QVERIFY(Child<QCheckBox>(&dialog, "includeGridCheckBox")->isChecked());
            QVERIFY(Child<QCheckBox>(&dialog, "printLandscapeCheckBox")->isChecked());
            PressOk(&dialog);
            QCOMPARE(dialog.GetDatiDefTabStampa(), setup);
            QVERIFY(dialog.GetPrintAllBW());
        }
        DlgDefTabStampa dialog(setup, false, QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Page Setup"));
        // Two changes of different kinds, one in the setup data and one in the black and white
        // setting. Cancel must drop both, so the getters give back what was passed in.
        Child<QDoubleSpinBox>(&dialog, "marginLeftSpinBox")->setValue(3);
        Child<QCheckBox>(&dialog, "printInBlackAndWhiteCheckBox")->setChecked(true);
        Child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.GetDatiDefTabStampa(), setup);
        QVERIFY(!dialog.GetPrintAllBW());
    }

    // ---- Views setup ---------------------------------------------------------------------

    void viewsHidingTheActiveView()
    {
        auto dialog = ViewsDialog(Views());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Views setup"));
        QListView *list = List(dialog.get(), "viewsList");
        QCOMPARE(Listed(list), (QStringList{"* Main", "Second", "Third"}));
        QCOMPARE(CurrentRow(list), 0);
        // The shown view is Main, a system view, whose Xml name is locked.
        QVERIFY(!Child<QLineEdit>(dialog.get(), "xmlNameLineEdit")->isEnabled());
        // Hiding the active view makes another visible one active: Second is taken, since Third is
        // hidden. The shown view remains Main, so its check box has to follow the item.
        Items(list)->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(Listed(list), (QStringList{"Main", "* Second", "Third"}));
        QVERIFY(!Child<QCheckBox>(dialog.get(), "visibleCheckBox")->isChecked());
        QCOMPARE(dialog->GetStruttura().GetCurrentView(), 2);

        // The only visible view stays visible.
        ScriptedDialogs dialogs;
        // Second is now the only visible view. Hiding it is tried through the check box and then
        // through the list item; each try must beep, go back to checked and leave the stored view
        // visible.
        SetCurrentRow(list, 1);
        Child<QCheckBox>(dialog.get(), "visibleCheckBox")->click();
        QCOMPARE(dialogs.BeepCount(), 1);
        QVERIFY(Child<QCheckBox>(dialog.get(), "visibleCheckBox")->isChecked());
        QCOMPARE(Items(list)->item(1)->checkState(), Qt::Checked);
        Items(list)->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialogs.BeepCount(), 2);
        QCOMPARE(Items(list)->item(1)->checkState(), Qt::Checked);
        StruVista second;
        dialog->GetStruttura().GetView(2, second);
        QVERIFY(second.Visible);
    }

    void viewsOpensWithTheListFocused()
    {
        auto dialog = ViewsDialog(Views());
        dialog->show();
        // For a window, focusWidget() names the child that gets the focus once the window is
        // active, so the test does not need real activation. The cast gives QCOMPARE two pointers
        // of the same type.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(List(dialog.get(), "viewsList")));
    }

    void viewsAddCopiesTheActiveView()
    {
        StruTabella structure = Views();
        // The highest number in use is now 1000, so the added view is expected to get 1001. Old
        // has a single column, which makes it easy to see that the copy was not taken from it.
        structure.StoreView(View(QStringLiteral("Old"), 1000, {QStringLiteral("Date")}));
        structure.SetCurrentView(1);
        auto dialog = ViewsDialog(structure);
        QListView *list = List(dialog.get(), "viewsList");
        // With no row selected, the new view must still be copied from the active view.
        list->selectionModel()->clearSelection();
        ModalDialogs modal;
        modal.Run<DlgNuovaVista>([](DlgNuovaVista *shown) {
            TypeAndLeave(Child<QLineEdit>(shown, "nameLineEdit"), QStringLiteral("Print view"));
            PressOk(shown);
        });
        Click(dialog.get(), "addViewButton");
        QCOMPARE(Listed(list).last(), QStringLiteral("Print view"));
        QCOMPARE(Child<QLabel>(dialog.get(), "viewNrValue")->text(), QStringLiteral("1001"));
        StruVista added;
        QVERIFY(dialog->GetStruttura().HasView(1001));
        dialog->GetStruttura().GetView(1001, added);
        QCOMPARE(added.XmlName, QStringLiteral("PrintView"));
        // The copy must not take over the System mark of Main, because a system view cannot be
        // deleted.
        QVERIFY(!added.System);
        StruVista main;
        structure.GetView(1, main);
        QCOMPARE(Order(added), Order(main));
        // The active view's columns stay the structure's current list.
        QCOMPARE(dialog->GetStruttura().GetColonne(), main);
    }

    void viewsSelectAndDelete()
    {
        auto dialog = ViewsDialog(Views());
        QListView *list = List(dialog.get(), "viewsList");
        SetCurrentRow(list, 2);
        // Activating a hidden view also makes it visible, in the list and in the structure, so the
        // active view is never left hidden here.
        Click(dialog.get(), "activateViewButton");
        QCOMPARE(Listed(list), (QStringList{"Main", "Second", "* Third"}));
        QCOMPARE(Items(list)->item(2)->checkState(), Qt::Checked);
        StruVista third;
        dialog->GetStruttura().GetView(3, third);
        QVERIFY(third.Visible);
        QCOMPARE(dialog->GetStruttura().GetCurrentView(), 3);

        // The active view itself is deleted, and the mark goes back to Main, number 1.
        Click(dialog.get(), "deleteViewButton");
        QCOMPARE(Listed(list), (QStringList{"* Main", "Second"}));
        QCOMPARE(dialog->GetStruttura().GetCurrentView(), 1);
        // Main is refused as a system view, with a message and not a beep, and the two views
        // remain.
        SetCurrentRow(list, 0);
        Click(dialog.get(), "deleteViewButton");
        QCOMPARE(Messages(), QStringList{QStringLiteral("System view: cannot delete")});
        QCOMPARE(dialog->GetStruttura().GetViewCount(), 2);
    }

    // Deleting the shown view takes its pending edits with it: the next save must not store
    // it again, and the active view is shown in its place.
    void viewsDeletedShownViewStaysDeleted()
    {
        auto dialog = ViewsDialog(Views());
        QListView *list = List(dialog.get(), "viewsList");
        SetCurrentRow(list, 1);
        ModalDialogs modal;
        // Changes Second through the page setup, so the views setup has an edit of this view in
        // hand when it is deleted.
        modal.Run<DlgDefTabStampa>([](DlgDefTabStampa *shown) {
            Child<QDoubleSpinBox>(shown, "marginLeftSpinBox")->setValue(2.5);
            PressOk(shown);
        });
        Click(dialog.get(), "editPageFormatButton");
        Click(dialog.get(), "deleteViewButton");
        QCOMPARE(Listed(list), (QStringList{"* Main", "Third"}));
        QCOMPARE(CurrentRow(list), 0);
        QCOMPARE(Child<QLabel>(dialog.get(), "viewNrValue")->text(), QStringLiteral("1"));
        // Changing the row and pressing OK are both points where the shown view may be saved, and
        // neither may bring back view 2.
        SetCurrentRow(list, 1);
        PressOk(dialog.get());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const StruTabella result = dialog->GetStruttura();
        QVERIFY(!result.HasView(2));
        QCOMPARE(result.GetViewCount(), 2);
    }

    // A table keeps one view at least: deleting the last would leave it without columns,
    // and the opener would take every column as deleted.
    void viewsLastViewStays()
    {
        const QStringList columns{QStringLiteral("Date"), QStringLiteral("Amount")};
        StruTabella structure;
        // Neither view is a system view, so the refusal below can only come from the rule about
        // the last view.
        structure.StoreView(View(QStringLiteral("One"), 1, columns));
        structure.StoreView(View(QStringLiteral("Two"), 2, columns));
        structure.SetCurrentView(1);
        auto dialog = ViewsDialog(structure);
        QListView *list = List(dialog.get(), "viewsList");
        ScriptedDialogs dialogs;
        SetCurrentRow(list, 1);
        Click(dialog.get(), "deleteViewButton");
        QCOMPARE(dialog->GetStruttura().GetViewCount(), 1);
        // The first deletion passes in silence, and the second, with one view left, beeps and
        // changes nothing.
        QCOMPARE(dialogs.BeepCount(), 0);
        SetCurrentRow(list, 0);
        Click(dialog.get(), "deleteViewButton");
        QCOMPARE(dialogs.BeepCount(), 1);
        QCOMPARE(dialog->GetStruttura().GetViewCount(), 1);
        QCOMPARE(Listed(list), QStringList{"* One"});
    }

    // A column deleted in one columns setup keeps its id until OK: the rows still hold its
    // values, and a column added in a second setup must not show them.
    void viewsDeletedColumnIdIsNotTakenAgain()
    {
        StruTabella structure;
        StruVista main = View(QStringLiteral("Main"), 1, {QStringLiteral("Date")});
        // Note has the first user id, as if it had been added in an earlier session. An id search
        // that looked only at the remaining columns would hand out this same id again.
        main.InsertColumn(Column(QStringLiteral("Note"), StruVista::PrimaColonnaUtente));
        structure.StoreView(main);
        structure.SetCurrentView(1);
        auto dialog = ViewsDialog(structure);
        SetCurrentRow(List(dialog.get(), "viewsList"), 0);
        ModalDialogs modal;
        // First columns setup: deletes Note, which stands in row 1, and confirms.
        modal.Run<DlgListaCampi>([](DlgListaCampi *shown) {
            SetCurrentRow(List(shown, "fieldsList"), 1);
            Click(shown, "deleteFieldButton");
            PressOk(shown);
        });
        Click(dialog.get(), "editFieldsButton");
        QVERIFY(!dialog->GetStruttura().GetColonne().HasColumn(StruVista::PrimaColonnaUtente));
        // Second columns setup: the answer for the New column dialog is registered from inside the
        // running one, just before the click that opens it.
        modal.Run<DlgListaCampi>([&modal](DlgListaCampi *shown) {
            modal.Run<DlgNuovoCampo>([](DlgNuovoCampo *added) { PressOk(added); });
            Click(shown, "addFieldButton");
            PressOk(shown);
        });
        Click(dialog.get(), "editFieldsButton");
        // Shows that each registered answer was used, so every expected dialog did open.
        QCOMPARE(modal.Remaining(), 0);
        StruVista kept;
        dialog->GetStruttura().GetView(1, kept);
        // Date and the new column are left. The new one has the id after the first user id, since
        // the id of the deleted Note stays reserved.
        QCOMPARE(kept.GetCount(), 2);
        QVERIFY(!kept.HasColumn(StruVista::PrimaColonnaUtente));
        QVERIFY(kept.HasColumn(StruVista::PrimaColonnaUtente + 1));
    }

    void viewsNamesAndOk()
    {
        auto dialog = ViewsDialog(Views());
        QListView *list = List(dialog.get(), "viewsList");
        SetCurrentRow(list, 1);
        auto *xmlName = Child<QLineEdit>(dialog.get(), "xmlNameLineEdit");
        // "- - -" gives no identifier, and "main" matches Main when case is ignored. After either
        // one the field goes back to the stored "Second".
        for (const QString &typed : {QStringLiteral("- - -"), QStringLiteral("main")}) {
            TypeAndLeave(xmlName, typed);
            QCOMPARE(Messages(), QStringList{kXmlNameTaken});
            QCOMPARE(xmlName->text(), QStringLiteral("Second"));
        }
        // A refused name keeps the edits pending, and OK then stays open with them.
        auto *name = Child<QLineEdit>(dialog.get(), "nameLineEdit");
        // Set without leaving the field, so the name is first checked when the click on the
        // visible box saves the view. It collides with Main, and both the name and the hidden
        // state stay pending.
        name->setText(QStringLiteral("MAIN"));
        Child<QCheckBox>(dialog.get(), "visibleCheckBox")->click();
        QCOMPARE(Messages(), QStringList{kNameTaken});
        PressOk(dialog.get());
        QCOMPARE(Messages(), QStringList{kNameTaken});
        QVERIFY(dialog->result() != QDialog::Accepted);
        // With a valid name the same OK button now stores everything pending, the click on the
        // visible box included.
        name->setText(QStringLiteral("Second one"));
        PressOk(dialog.get());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        StruVista second;
        dialog->GetStruttura().GetView(2, second);
        QCOMPARE(second.Name, QStringLiteral("Second one"));
        QVERIFY(!second.Visible);

        // A long name from a document or the keyboard is kept whole.
        auto again = ViewsDialog(dialog->GetStruttura());
        SetCurrentRow(List(again.get(), "viewsList"), 1);
        // "View " has 5 characters, and 995 more make 1000. The name is kept with its blank, while
        // the Xml name loses it.
        const QString longName = QStringLiteral("View ") + QString(995, QLatin1Char('x'));
        TypeAndLeave(Child<QLineEdit>(again.get(), "nameLineEdit"), longName);
        TypeAndLeave(Child<QLineEdit>(again.get(), "xmlNameLineEdit"), longName);
        QVERIFY(Messages().isEmpty());
        again->GetStruttura().GetView(2, second);
        QCOMPARE(second.Name, longName);
        QCOMPARE(second.XmlName.size(), 999); // "View" and the x's without the blank
    }

    void viewsColumnsAndPageSetupInside()
    {
        // These settings are shared beyond this test, so it sets its own starting value here and
        // puts PrintAllBW back to false at the end.
        ImpostazioniBase *settings = GetImpostazioniBase();
        QVERIFY(settings);
        settings->PrintAllBW = false;
        const StruTabella structure = Views();
        auto dialog = ViewsDialog(structure);
        QListView *list = List(dialog.get(), "viewsList");
        SetCurrentRow(list, 1);
        ModalDialogs modal;
        // Checked after the click and not inside the answer, because a failed QCOMPARE in a lambda
        // leaves only the lambda. The -1 would also show that the dialog never opened.
        int startRow = -1;
        modal.Run<DlgListaCampi>([&](DlgListaCampi *shown) {
            QCOMPARE(shown->windowTitle(), QStringLiteral("Columns setup [Movimenti - Second]"));
            startRow = CurrentRow(List(shown, "fieldsList"));
            Type(Child<QLineEdit>(shown, "headerLineEdit"), QStringLiteral("When"));
            PressOk(shown);
        });
        Click(dialog.get(), "editFieldsButton");
        QCOMPARE(startRow, 0);
        // A page setup cancelled changes nothing.
        modal.Press<DlgDefTabStampa>(QDialogButtonBox::Cancel);
        Click(dialog.get(), "editPageFormatButton");
        QVERIFY(!settings->PrintAllBW);
        modal.Run<DlgDefTabStampa>([](DlgDefTabStampa *shown) {
            QCOMPARE(shown->windowTitle(), QStringLiteral("Page Setup [Second]"));
            Child<QDoubleSpinBox>(shown, "marginLeftSpinBox")->setValue(2.5);
            Child<QCheckBox>(shown, "printInBlackAndWhiteCheckBox")->setChecked(true);
            PressOk(shown);
        });
        Click(dialog.get(), "editPageFormatButton");
        // OK in the page setup changes the shared setting at once, without waiting for OK in the
        // views setup.
        QVERIFY(settings->PrintAllBW);
        StruVista second;
        // The margin of 2.5 cm is stored as 250 in view 2, and the header typed in the columns
        // setup is still there after the two page setups.
        dialog->GetStruttura().GetView(2, second);
        QCOMPARE(second.DatiStampa.nMargineSinistro, 250);
        QCOMPARE(second.At(0).Header1, QStringLiteral("When"));
        // Cancel: the opener takes nothing, the setting has changed already.
        Child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(settings->PrintAllBW);
        settings->PrintAllBW = false;
    }
};

// The globals are created before the tests, which use the message manager and the settings, and
// deleted while the QApplication still exists. The status is kept in a variable so that the
// clean-up runs before it is returned.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<TableStructureDialogsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tablestructuredialogs.moc"
